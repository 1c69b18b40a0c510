// Floors turned into grillages at "Prepare Structure": the grid spacing prompt,
// the cutting of floor edges and interior grid lines at the grid crossings, the
// strip properties of the grillage bars and the turning of their sections.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <functional>
#include <vector>

// ---- Grid crossings ----

// First-crossing distance and step, along a segment, of the grid lines u = k Delta
// (family 1) and v = k Delta (family 2), for a segment starting at (U, V) with unit
// direction components (DU, DV). A start on a grid line never counts as a
// crossing. Both steps zero (the segment crosses neither family) shows the error
// box when Avisa and gives First1 = First2 = 0.
void DeterminaPassoMalha(double& First1, double& First2, double& Step1, double& Step2, double U, double V,
                         double DU, double DV, double Delta, bool Avisa = true);

// Projection plane of a floor by the dominant component of its normal (A, B, C):
// XY (u = x, v = y), YZ (u = y, v = z) or XZ (u = x, v = z); ties in that order.
enum class PlanoLaje { XY, YZ, XZ };
PlanoLaje PlanoDaNormal(double A, double B, double C);
void CoordenadasPlano(PlanoLaje plano, const Ponto& P, double& u, double& v);

// The first bar of Primeiro with both ends on the floor edge (detour below
// 0.001 m): entity copy into Copy.
bool ProcuraPropriedadesContorno(Aponta Primeiro, const Apontar& Edge, Apontar& Copy);

// Cuts the segment Pont at the grid crossings of the floor whose normal is
// (A, B, C) and appends one piece per stretch to ListaGrelha. A floor edge
// (Contorno) takes the properties, orientation and angle of the bar lying on it; an
// interior line its own values, with Int[10] divided by Int[3] and by N_Malha.
// One-direction floors (N_Malha 1) keep only the family across the bars when the
// segment crosses it. PontLast ends at Pont's Pontos2. False when the edge has no
// usable bar (after its error boxes) or the segment has no length.
bool DivideElementos(const Apontar& Pont, double A, double B, double C, double Delta, const QString& NomeLaje,
                     Ponto& PontLast, bool Contorno, double N_Malha, bool Troca_Dir, bool AreaInf);

// ---- Interior lines and strip properties ----

// Oriented area of the triangle Pa Pb Pc from its projections on the three
// coordinate planes; signed when the projected sums do not cancel. Valid is False
// when the area is not a number.
double AreaOrientada(const Ponto& Pa, const Ponto& Pb, const Ponto& Pc, bool& Valid);
// Grid directions of a floor: both for two directions, one of them for one.
void DireccoesMalha(const Apontar& Floor, double& D1, double& D2, double Delta);
// Section and material of a floor strip of width Delta (Tipo: the function text of
// the contour piece the line starts from).
void PropriedadesGrelha(const Apontar& Floor, const QString& Tipo, Apontar& Bar, double Delta);
// The section of a floor strip of width b: b, h, area, inertias and (for a known
// material) torsion constant.
void SeccaoFaixa(const Apontar& Floor, Apontar& Bar, double b, bool Material);

// ---- The floor of a name ----

struct DadosLaje {
  bool existe = false;
  Apontar lado;         // first edge in the calculation list
  double Delta = 0.0;   // the prompted spacing, or the rib spacing of a ribbed floor
  Ponto G;              // centroid
  Ponto N;              // (P2 - P1) x (G - P1) of the first edge, not normalised
  double Area = 1e-7;   // signed area
  int N_Malha = 0;      // 1 or 2 mesh directions
  bool Troca_Dir = false;
  bool AreaInf = false;  // allocates its loads only
};
DadosLaje LeLaje(const Strng& Nome, double DeltaPedido);
// Unit normal of the floor for its loads: row 1 of the floor axes, turned to point
// upward when it points down (a floor drawn clockwise); a vertical floor as drawn.
Ponto NormalCargasLaje(const Strng& Nome);

// ---- The division ----

// One influence piece to draw: its ends and the bar it was given to (Texto[5]).
struct TracoInfluencia {
  Ponto P1, P2;
  int k = 0;
};
using DesenhoInfluencia = std::function<void(const std::vector<TracoInfluencia>&)>;

// Steps of the division, each on ListaGrelha and ListaCalculo (tests). The whole
// division with the floor loads is DividirLaje (CargasGrelha.h).
// The spacing prompt; false when it ends the command.
bool PedeDelta(double& Delta);
// The values of every floor that the division divides by or builds its bars from,
// checked before anything is added: a zero (or not a number), a thickness, EI or E
// below zero, an E beyond any material (1e10 kN/m2), a number of directions other
// than 1 or 2, or a weight below zero stops the division with a message naming the
// floor and the value ("Error on plate L1, EI = -6000 !").
bool VerificaDivisores();
// The shape of every floor, checked before anything is added: an edge longer than
// 1000 m or with a coordinate that is not a number, a floor without area, or a grid
// too fine for its size stops the division with a message naming the floor.
bool VerificaGeometriaLajes(double DeltaPedido);
void NovaListaGrelha();
// A joint of the bars along a floor edge (a bar end inside the edge) lying off a
// grid crossing of that edge by no more than the node merge distance (0.001 m) but
// not on it is moved onto the crossing, with every record end at the
// joint, so that no contour piece is shorter than that distance. Answers how many
// joints moved.
int AjustaJuntasNaGrelha(double DeltaPedido);
// A bar end lying off a floor corner by no more than the node merge distance
// (0.001 m), and not itself a floor corner, is moved onto the corner (onto the
// nearest, near two), with every record end at it: a beam drawn in pieces joined
// beside a floor's corner, or running past it, then has its joint at the corner,
// and no piece of it is shorter than a node. Answers how many joints moved.
int AjustaJuntasNosCantos();
// A bar along the edges of two floors or more (an edge beam they share) is split at
// the grid crossings of each of them along it: every floor's contour is then cut
// at all of them, and the floors' pieces on the shared line coincide and stand
// once. Answers how many bars were split.
int DivideVigasPartilhadas(double DeltaPedido);
// The contour division; answers the floors with an edge that could not be cut
// (no bar along it), in list order.
std::vector<QString> DivisaoContorno(double DeltaPedido);
// Interior lines of every floor into a new list (caller frees it).
Aponta LinhasInteriores(double DeltaPedido);
// Every interior line of a meshed floor stands for its true strip (FaixasLinhas):
// its section takes the strip's width (Int[2] and the values that follow from it)
// and Int[1] where the strip's middle lies off the line, along normal x line, which
// OrientaSeccoes turns to the piece's axis 2. Lines beside an edge off the grid are
// narrower or wider than the spacing and not centred on themselves.
void LargurasLinhasInteriores(Aponta Interior, double DeltaPedido);
void DivisaoInterior(Aponta Interior, double DeltaPedido);
void OrientaSeccoes();
void InsereGrelha();
