// Footing design: one spread footing under every support of the calculation list,
// sized for the soil pressure, shifted for eccentric columns with foundation beams
// taking the eccentric moment, overlapping ones combined and designed for their
// bending, reinforced both ways, grouped into types and drawn
// on the footing window's sheets (type table, one plan per story, quantities).
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>
#include <limits>
#include <map>
#include <vector>

// One load case of a footing: N = R3, Mx = R4, My = R5 of its support (kN, kNm);
// for a footing along a continuous support, the sum over its supports with the
// moments taken about its centre.
struct CasoSapata {
  double N = 0, Mx = 0, My = 0;
};

// The load of one support on a footing that carries several: its point and its
// reaction in every case.
struct CargaApoio {
  Ponto P;
  std::vector<CasoSapata> casos;
};

// Largest bending moments of a footing along one plan direction over its cases,
// for its whole width (kNm): sagging bends the base in tension, hogging the top.
struct MomentosFlexao {
  double positivo = 0, negativo = 0;  // largest sagging, largest hogging (both >= 0)
};

// One footing of a run. F uses the record's slots: Pontos1 the centre, Pontos2 the
// far end of a merged continuous support, Texto[1] the support kind, Texto[2] the
// type name, Texto[4] the story, Texto[5] the labels of the bars on it, Int[1..6]
// the reaction over the cases (Int[3] the most compressive N, the others each the
// value of largest magnitude with its sign), Int[7..9] bx, by, h, Int[10] the
// largest edge pressure of the cases, Int[11..14] diameter and spacing of the bars
// along bx and along by, Int[15..16] ex, ey. A footing of a continuous support
// runs along it: bx along the support, by across, its centre at the middle.
struct SapataCalculo {
  Apontar F;
  double bmin = 100, hmin = 100;  // smallest b and h of the bars at the support (m)
  const Apontar* apoio = nullptr;  // the support it stands on
  int numeroApoio = 0;             // its ordinal among the supports (the Reactions list's [k])
  std::vector<CasoSapata> casos;   // the single case, or every combination and state
  double traccao = 0;              // most tensile N of the cases (kN), 0 when none pulls
  double ux = 1, uy = 0;           // plan direction of bx
  double comprimento = 0;          // length of the continuous support it covers (m)
  bool continua = false;           // merged along a continuous support
  bool combinada = false;          // one footing for the supports of footings that overlapped
  std::vector<Ponto> pontosApoio;  // the support points it carries (both ends of a continuous support)
  QString nomesApoios;             // a combined footing's supports, as the messages name them
  // The supports' own loads of a footing carrying several (empty for one support:
  // its reaction at its centre).
  std::vector<CargaApoio> cargas;
  double fcd = 0;  // design strength of the weakest concrete standing on it (MPa), 0 when none says
  // The plan corners of the sections of the columns standing on it (four a column,
  // turned and offset as drawn): every one lies on the footing, or it is named.
  std::vector<Ponto> cantosPilares;
  // Property lines: a footing whose column stands at its edge (the support's
  // eccentricity flags) keeps that edge; a combined footing stays within the
  // outermost of its members' lines on each side (the line passes at the face of the
  // column reaching furthest out).
  double linhaX0 = -std::numeric_limits<double>::infinity(), linhaX1 = std::numeric_limits<double>::infinity();
  double linhaY0 = -std::numeric_limits<double>::infinity(), linhaY1 = std::numeric_limits<double>::infinity();
  // A combined footing's bending along x and along y, and its top bars (diameter in
  // mm and spacing in m, 0 when none) along x and along y.
  MomentosFlexao flexaoX, flexaoY;
  double DsupX = 0, sSupX = 0, DsupY = 0, sSupY = 0;
  bool flexaoInsuficiente = false;  // its bending needs more than the deepest section
  QStringList avisos;               // what a combined footing has to say once it is final
};

// Largest and smallest edge pressure (kPa) of one case under a footing bx (along
// u) x by x h with eccentric moments mu, mv (kNm, about the footing's axes) added
// to the case's own: (25 h A + N)/A +- 6 Mu/(A bx) +- 6 Mv/(A by).
struct PressoesBordo {
  double maxima = 0, minima = 0;
  double Mu = 0, Mv = 0;  // the moments taken, eccentric parts included
  double su = 0, sv = 0;  // 6 Mu/(A bx), 6 Mv/(A by)
};
PressoesBordo PressoesCaso(const CasoSapata& c, double ux, double uy, double bx, double by, double h,
                           double mu = 0, double mv = 0);

// Whether two footings of a run's list (ListaSapatas: their centres already moved
// by their eccentricity) overlap by more than a touch.
bool SapatasSobrepostas(const SapataCalculo& a, const SapataCalculo& b);

// A footing that could not be sized alone within 20 m is first combined with the
// nearest footing it overlaps with which it fits on one footing. Footings whose
// outlines overlap become one combined footing carrying all their supports, case by
// case, centred on the load of the most loaded case, sized until every case stands
// within the soil pressure (`solo`, kPa); repeated until no two footings overlap. A group that no footing within 20 m and its property lines can
// carry is combined in nearest pairs instead, pass by pass; a pair that cannot be
// combined is named in `mensagens` and its footings stay as they are (the run names
// them again as overlapping once they are final). True when any footing was combined.
// Each combined footing is designed for the bending of its soil pressure along x
// and along y (bars of tension fs, MPa, cover c, m): its depth grows 0.05 m at a
// time, its plan with it while the soil needs, until every section carries its
// moment with the bars that fit; one that cannot is named with its moment.
bool CombinaSapatasSobrepostas(std::vector<SapataCalculo>& S, double solo, QStringList& mensagens, double fs = 435,
                               double c = 0.025);

// Largest sagging and hogging of a footing bx x by centred on C, along x (porX) or
// along y, over the cases of its supports' loads: the net soil pressure (a plane
// in equilibrium with the loads) against the loads at their points.
MomentosFlexao MomentosSapata(const std::vector<CargaApoio>& cargas, const Ponto& C, double bx, double by,
                              bool porX);

// The footings of the last run, in support order (merged ones removed).
extern std::vector<SapataCalculo> ListaSapatas;
// The footing bars of the last run (a list of its own, rebuilt by every run).
extern Armadura ListaArmadurasFundacoes;

// b when b >= a, else a.
double MaiorRealFundacoes(double a, double b);

// Bar choice across a width B (m) for a required area As (cm2), cover c (m), an
// allowance of a mm per side and spacing at most smax (m): count n, diameter D (mm)
// and spacing s (m). The first diameter of the footing range that fits is taken;
// when none fits the last one tried stands; with no diameter in the range n = D = 0
// and s = 0.
void EscolheArmaduraSapata(int a, int& n, int& D, double& s, double B, double As, double c, double smax);

// An earlier footing of `lista` (before index i) with bx, by and h each within
// 0.001 m of footing i's: its name into Nome.
bool ProcuraSapataIgual(const std::vector<SapataCalculo>& lista, size_t i, QString& Nome);

// Eccentricity (global x, y; m) of footing F's centre from the support point under
// it, from the support's eccentricity flags and the column's section and offsets.
// Without a support at the centre "Erro na procura de apoio!" goes to `mensagens`
// and both are 0.
void DeterminaExcentricidade(double& ex, double& ey, const Apontar& F, QStringList& mensagens);

// Foundation beams ("RC Beam" bars with an end at F's centre): fx when one runs
// along x, fy when one has a component along y; true when any was found. With
// Final the eccentric moments Mex = N ex and Mey = N ey are handed to them in the
// result store (end forces, end rotations and polynomials).
bool VigasDeEquilibrio(const Apontar& F, bool& fx, bool& fy, double Mey, double Mex, bool Final,
                       QStringList& mensagens);

// The footing design run: prompts, sizing, continuous supports, reinforcement,
// types, the Sapata records, the footing bars and the sheets of the footing window
// (drawn at `escala` pixels per metre). False, with an error box and nothing
// changed, when the results of the present calculation list are missing. Warnings
// go to `mensagens` in the order met.
bool DimensionaFundacoes(double escala, QStringList& mensagens);

// The sheets of a run: the type table, the plans and the quantity table, ending in
// an empty sheet. Marks every bar of the calculation list "Not Dim" before the plans.
void DesenhaFolhasFundacoes(ListaFolhas& L, const std::vector<SapataCalculo>& sapatas, double escala);
// One plan per story having a bar with a support at an end, each followed by a new
// sheet; `nFolha` is the number of the current sheet and grows with them. The
// combined footings drawn on each plan (their indices, by sheet number) go to
// `combinadasPorFolha` when given: their bars are drawn once the plan's texts are
// laid out.
void DesenhaPlantaFundacoes(ListaFolhas& L, const std::vector<SapataCalculo>& sapatas, int& nFolha,
                            std::map<int, std::vector<size_t>>* combinadasPorFolha = nullptr);

// Back to the state before any footing design (footings, bars, saved end forces).
void ReiniciaEstadoFundacoes();
