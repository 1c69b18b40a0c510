// Stirrups of a beam or column run: the diameter and spacing chosen stretch by
// stretch from the required shear steel, laid as closed hoops (with the cross ties
// of a column's intermediate bars in column mode).
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"

#include <memory>
#include <utility>
#include <vector>

// The hoop spacings (m) and diameters (mm) offered, from index 1.
inline constexpr double EspacamentosEstribo[8] = {0, 0.25, 0.2, 0.15, 0.125, 0.1, 0.075, 0.05};
inline constexpr int DiametrosEstribo[7] = {0, 6, 8, 10, 12, 16, 20};

// The first pair, diameters from the one equal to DiamMin (mm) upward and for each
// the spacings from 0.25 m down to the smallest not below EspMin (mm) by 1 mm or
// more, whose bar area per metre exceeds Asw (m2/m) with s < smax and s > 0.07 m.
// False when none qualifies (also for a minimum diameter not in the table).
bool EscolheEstribo(double Asw, double smax, int DiamMin, int EspMin, int& d, double& s);

// A hoop point: Base + O Direccao + (e3/2 + Dh - c3 - d3/1000) E3 + (e2/2 + Db - c2 -
// d2/1000) E2. A point over 100 m from the origin adds "Reinforcement point with
// error!" to the message list (the point is kept).
void VerificaPontoArmadura(const Ponto& Base, const MTX3D& Eixos, Ponto& P, double c3, double d3, double c2,
                           double d2, double O, double dx, double dy, double dz, double e3, double e2, double Dh,
                           double Db);

// The largest hoop diameter (mm) the stirrup choice takes along the run whose
// samples start at Primeiro (the option's minimum at least): the main bars of the
// run are laid inside it.
int DiametroEstriboCorrida(PontoDimensionamento* Primeiro, double fcd, double fsyd, double b, double h);

// Places of the hoops over Inicio..Fim (m along a run) whose stretches Trocos (in
// order, contiguous) ask for the spacings Espacamentos. At an end that is a face
// (FaceInicio, FaceFim) the first hoop stands off it by half the spacing asked
// there, at most 0.05 m and at least the cover c; between the two end hoops each
// stretch of one spacing is divided evenly, never wider than that spacing, with a
// hoop at every change of spacing. A stretch too short for two hoops gets one in
// its middle. Indices (when given) receives the stretch each hoop takes its
// spacing and diameter from (the closer spacing at a change).
std::vector<double> PosicoesEstribos(const std::vector<std::pair<double, double>>& Trocos,
                                     const std::vector<double>& Espacamentos, double Inicio, double Fim,
                                     bool FaceInicio, bool FaceFim, double c, std::vector<int>* Indices = nullptr);

// Lays the hoops of the run whose samples start at Primeiro into the bar list
// Lista (after its end record), from the required shear steel AswReq of each
// sample. Lengths in m, Ost and OL in mm, fcd and fsyd in MPa. Ost is the largest
// hoop of the run: the main bars lie inside it and every hoop wraps them, its
// centre line at c + Ost - d/2 from the faces for its own diameter d. The hoops
// are laid over each stretch of Vaos (m along the run from the first sample's
// PontoSeccao, between the faces of the members the run meets), the whole run
// when Vaos is empty, and end where a sample no pair serves. In column mode each
// hoop carries the ties of the intermediate bars, counted from the run's column
// result or, without one, from nb, nh with OL as their diameter.
void DimensionaEstribos(const MTX3D& Eixos, PontoDimensionamento* Primeiro, Armadura Lista, double Dh, double Db,
                        double c, double Ost, double fcd, double fsyd, double b, double h, bool Pilar, double nb,
                        double nh, int OL, const std::vector<std::pair<double, double>>& Vaos = {});

// While one lives, the column hoops find the press's column results
// (ListaResultadosPilares, which must not change meanwhile) by the place of their
// ends instead of walking the list; the same result as the walk.
struct ResultadosPorLugar;
class IndiceResultadosPilares {
 public:
  IndiceResultadosPilares();
  ~IndiceResultadosPilares();
  IndiceResultadosPilares(const IndiceResultadosPilares&) = delete;
  IndiceResultadosPilares& operator=(const IndiceResultadosPilares&) = delete;

 private:
  std::unique_ptr<ResultadosPorLugar> indice;
  ResultadosPorLugar* anterior = nullptr;
};
