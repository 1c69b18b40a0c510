// Design samples along a member run: the point tests and comparisons of the frame
// design, the bar searches that follow a run, the preparation of a run, the walk
// that samples it every step with the required steel, and the marks of the extremes.
#pragma once

#include <vector>

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

// The local axes of a bar; zero axes for a bar whose end is not a number.
MTX3D EixosOuZero(const Apontar& r);

// P on the line through A and B: the largest of d(A,B), d(P,A), d(P,B) equals the
// sum of the other two within 0.0012 m.
bool PontosAlinhados(const Ponto& A, const Ponto& B, const Ponto& P);
// P on the segment A-B: d(A,B) at least d(P,A) and d(P,B), and d(A,B) - d(P,A) -
// d(P,B) below 0.0012 m in magnitude.
bool PontoNoSegmento(const Ponto& A, const Ponto& B, const Ponto& P);
inline bool PontosAlinhadosPlacas(const Ponto& A, const Ponto& B, const Ponto& P) { return PontosAlinhados(A, B, P); }
inline bool PontoNoSegmentoPlacas(const Ponto& A, const Ponto& B, const Ponto& P) { return PontoNoSegmento(A, B, P); }

// The smaller (larger) of two values, a when they are equal.
double MenorRealBetao(double a, double b);
double MaiorRealBetao(double a, double b);
double MaiorRealPlacas(double a, double b);
int MaiorInteiroBetao(int a, int b);

// Bar searches: the first bar (kind Elmnt, longer than 1e-4 m, P on its segment)
// of the list whose unit axis u meets the direction d; Barra is left alone when
// none is found. Paralelo: |u.d| > 0.998 from Primeiro; Contiguo: u.d > 0.998 over
// the calculation list, "N Contorno" bars skipped; Seguinte: the same from Primeiro.
bool ProcuraElementoParalelo(Aponta Primeiro, const Ponto& P, Aponta& Barra, double dx, double dy, double dz);
bool ProcuraElementoContiguo(const Ponto& P, Aponta& Barra, double dx, double dy, double dz);
bool ProcuraElementoSeguinte(Aponta Primeiro, const Ponto& P, Aponta& Barra, double dx, double dy, double dz);
// The first bar whose ends A, B give ||AB| - |PA| - |PB|| < 0.001 m.
bool ProcuraElementoNoPonto(Aponta Primeiro, const Ponto& P, Aponta& Barra);

// The run through a bar. A run is formed along a member line whatever the sense in
// which its bars were drawn: the collinear bars that continue one another
// (ContinuaCorrida) make one run, read from the end its direction leaves upwards
// (else towards +x, else towards +y), so that the same building drawn in any order
// and sense gets the same runs. A bar already designed ("Dim") ends the search.
struct InicioCorrida {
  Aponta Barra = nullptr;     // the run's first bar (nullptr for no bar)
  bool Invertida = false;     // drawn against the run's direction
  Aponta Anterior = nullptr;  // the collinear bar before the run that does not continue it
};
InicioCorrida ProcuraInicioCorrida(Aponta B);
// N continues the run of C: same b, h, Db and Dh, and sections not turned (axes 2
// parallel in either sense).
bool ContinuaCorrida(const Apontar& C, const Apontar& N);
// Whether Anterior lies in the first bar's own sense (the bars behind a run that
// are compared by their section angle).
bool AnteriorMesmoSentido(const InicioCorrida& I);
// The first bar as the run reads it: a copy with its ends exchanged when it was
// drawn against the run's direction.
Apontar PrimeiraBarraCorrida(const InicioCorrida& I);
// Marks "Dim" the first bar and every bar that continues the run after it.
void MarcaCorrida(const InicioCorrida& I);
// Whether bar r was drawn against the sense its line is read in (upwards, else
// towards +x, else towards +y); a bar of no length is not.
bool ContraALeitura(const Apontar& r);
// The bar as its line is read: a copy with its ends exchanged and its roll turned
// when it was drawn the other way, so that its axes are those of the same member
// drawn in the line's sense.
Apontar BarraNaLeitura(const Apontar& r);

// Orders the members met at a run end by their place (lower end first, then the
// other end, each by z, x, y): the classification of the node, where a later
// member may overwrite an earlier one, then comes out the same whatever order and
// sense the members were drawn in.
bool AntesNoNo(const Apontar& a, const Apontar& b);

// Whether bar m lies on the run from A to B, drawn in either sense: a piece of the
// run itself, not a member met at its ends (the node search passes over the pieces
// drawn with the run, this also those drawn against it).
bool PecaDaCorrida(const Apontar& m, const Ponto& A, const Ponto& B);

// A run prepared for sampling and drawing.
struct Alinhamento {
  MTX3D Eixos{};          // the first bar's axes
  double Ang1 = 0, Ang2 = 0;  // its plan and elevation angles, radians
  double AnguloH = 0, AnguloV = 0;  // the window's view angles, radians
  MTX3D Vista{};          // Eixos3D(AnguloH, AnguloV, 0)
  MTX3D Vista2{};         // the same again
  MTX3D EixosBarra{};     // the first bar's axes from a copy of the bar
  double Cossenos[6] = {};  // -(E2.V3), E2.V2, E3.V3, E3.V2, E1.V3, E1.V2
};
// Reads the view angles from the window (Edit1, Edit2, degrees; a box that holds
// no number reads 0) and sets its VistaDim and OrigemDim = (8, 0, 0).
Alinhamento PreparaAlinhamento(const Apontar& PrimeiraBarra);

// Samples the run that starts at E0 every Passo metres along row 1 of A into the
// sample list from Sentinela on (one sample per step, a new end record after each);
// Insuficiente is raised by the section design, never cleared. A sample's areas are
// on the run's faces (the axes A): a bar whose axis 2 or 3 points against the run's
// (drawn the other way, or turned half round) has that pair of faces swapped.
// Curtas, when given, gets each bar whose section cannot carry its efforts (once,
// in the order met).
void CalculaPontosSeccao(Aponta E0, PontoDimensionamento*& Sentinela, const MTX3D& A, double Passo,
                         const MTX3D& A2, bool& Insuficiente, std::vector<Aponta>* Curtas = nullptr);
// An error box for each short member of a run, named where it is short: "Element "
// + its number + " (Story[" + its storey + "])" + Texto (" with not enought
// section!"); the run's first bar Primeira when no member is known.
void AvisaSeccaoCurta(const std::vector<Aponta>& Curtas, const Apontar* Primeira, const QString& Texto);

// Marks each face's local maxima and minima (or zeros) over the samples from
// Primeiro to the end record and returns each face's largest-magnitude area with
// its sign, and the last sample (nullptr for an empty list).
void MarcaExtremosArea(PontoDimensionamento* Primeiro, PontoDimensionamento*& Ultimo, double& MaxP3, double& MaxN3,
                       double& MaxP2, double& MaxN2);
