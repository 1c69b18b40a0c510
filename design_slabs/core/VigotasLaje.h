// Joist and ribbed floors: the floor's product, the joist catalogue, the joists
// laid along a strip, and the outlines of the blocks between the ribs.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <vector>

// Texto[4] of the first floor edge named Nome; empty when there is none.
QString TipoDeLaje(const QString& Nome);

// Resisting moment (kNm), joist spacing (m) and joists per rib of a joist
// designation (cut to 25 characters); unknown: 0, 1.0 and 1.
void DadosVigota(const QString& Designacao, double& Mrd, double& Espacamento, int& PorNervura);

// The direction the joists or ribs of floor Nome span: in the floor's plane, the
// direction of the grillage bars of a one-way floor (Int[2] = 1: the second of its
// two global axes, the first when marked "Other Direction", Int[4] = 1); on a
// two-way mesh the first axis, or the second when marked "Other Direction".
Ponto DireccaoVaoLaje(const QString& Nome);

// Offsets across a strip (m along row 2 of its axes, from its line at u0) of the
// joists that fall to it: the floor [Min, Max] holds max(1, floor(W / Delta))
// joists Delta apart, centred in its width W; a strip takes those within its width
// b (from b/2 - Desvio before its line to b/2 + Desvio after it: a strip beside an
// edge off the grid is not centred on its line), the outer strips also those out to
// the floor's edge.
std::vector<double> PosicoesVigotas(double u0, double Min, double Max, double b, double Delta, double Desvio = 0.0);
// Lays one joist at each offset across the strip from Pont0 to PontF, at depth -H/2.
void DesenhaVigotasFaixa(double H, const std::vector<double>& Posicoes, const Ponto& Pont0, const Ponto& PontF,
                         const MTX3D& EixosPont, int Ordem, const QString& VigotaTipo);

// Block steps across (Passo3) and along (Passo2, from Delta) the strip from the
// floor axes F and the rib spacing Delta.
void ReparteMomento(const MTX3D& F, double& Passo3, double& Delta);

// One block side: from Q - h/2 A3 + b2 A1 - a2 A2 to Q - h/2 A3 + b1 A1 - a1 A2.
void InsereContornoBloco(const MTX3D& A, const Ponto& Q, int NS, const QString& Designacao, double a1, double b1,
                         double a2, double b2, double h);
// Block outlines from P while (PE - Q) . A1 exceeds s + 0.01, one cell of s along
// and t across the strip when its three inner sides are interior bars. A step that
// is not a positive number lays nothing.
void DesenhaBlocos(const Ponto& P, const Ponto& PE, const MTX3D& A, const QString& Designacao, int NS, double t,
                   double s, double bw, double h);

// Rib width bw and spacing Delta of the floor of the strip bar S: bw starts as S's b
// and the floor's product (its first edge's Texto[4]) gives the rib geometry.
void VerificaDeltaFaixa(const Apontar& S, double& bw, double& Delta);
