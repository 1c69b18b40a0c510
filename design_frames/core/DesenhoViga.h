// Beam detail sheet: the elevation of a designed beam run with the members that
// meet its line, its bars grouped and labelled, their anchorages, dimension lines
// from the nearest support, the stirrup zones and a cross-section of every bar of
// the run; and the small geometry routines of that drawing and of the section cut.
#pragma once

#include "design_frames/core/Armaduras.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <vector>

// Draws the detail of the run that starts at bar B and ends at `Fim` (run number
// nB, its bars from `barras` up to the end record) on the current sheet of the frame
// design window, widening its extents. `escala` is the window's drawing scale in
// pixels per metre (the dimension lines stand 15 pixels off their bar group).
void DesenhaViga(const Apontar& B, const Ponto& Fim, int nB, Armadura barras, double escala);

// Q = P + x row 1 of the axes.
void SomaVector(const MTX3D& Eixos, const Ponto& P, Ponto& Q, double x);
// The cosine between A->B and Q->S; a pair closer than 0.01 m reports "Error on
// calculation design!" and counts both lengths as 1.
double VerificaPontoCalculo(const Ponto& A, const Ponto& B, const Ponto& Q, const Ponto& S);
// With d1 = |A P1|, d2 = |A P2|, L = |P1 P2|: 0 when L < 0.001 m; otherwise
// c = (d1^2 - d2^2 - L^2) / 2L, e = sqrt(max(d2,c)^2 - min(d2,c)^2), k = 0.45 x and
// r = sqrt(max(e,k)^2 - min(e,k)^2). Round-off below 0 reads as 0.
void PontoMedioVao(const Ponto& A, const Ponto& P1, const Ponto& P2, double& r, double x);
// For the support point nearest to an end of the bar: which end (1.0 or 2.0, the
// second winning a tie), the cosine between the run and the end-to-support
// direction, and the distance of the dimension line. x is the run's depth.
void VerificaPontosCalculo(const std::vector<Ponto>& apoios, const Apontar& B, const ArmaduraP& barra,
                           double& distancia, double& cosseno, double& extremo, double x);
// L = |P1 P2|; A1, A2 = the lengths of the anchorage polylines from P1 and P2.
void ComprimentoArmadura(const ArmaduraP& barra, double& L, double& A1, double& A2);
// Walking back from `inicio` (not reaching the chain's head `primeira`), unlinks
// the first line of L's kind whose ends agree with L's within 0.001 m; nothing when
// L is shorter than 0.001 m or no line matches. An unlinked line is handed to
// `soltas` (the caller frees it); the sheet's append line moves back when it is
// the one unlinked.
void FundeLinhas2D(FolhaDesenho& folha, LineApo2D inicio, const LineAponta2D& L, std::vector<LineApo2D>& soltas);
// Corners of a d x c rectangle centred at (a, b) in the plane of rows 3 and 2,
// after a move of e along row 1: Q + s row 3 + t row 2 for (s, t) = (a - d/2,
// b - c/2), (a + d/2, b - c/2), (a + d/2, b + c/2), (a - d/2, b + c/2).
void RectanguloCentrado(const Ponto& P, const MTX3D& Eixos, Ponto& V1, Ponto& V2, Ponto& V3, Ponto& V4, double a,
                        double b, double c, double d, double e);
void CopiaSegmento(const Ponto& P, const Ponto& Q, Ponto& A, Ponto& B);
// Determinant of the 4 x 4 matrix whose rows are the values four at a time.
void Determinante4(double& r, double a11, double a12, double a13, double a14, double a21, double a22, double a23,
                   double a24, double a31, double a32, double a33, double a34, double a41, double a42, double a43,
                   double a44);
// The dimension line of a bar group: from the bar's end (P1 when `extremo` is 1.0,
// P2 otherwise) moved by distancia x cosseno along row 1 of B's axes back to that
// end, projected on the elevation (AnguloPlanta, Elevacao), moved by the group's
// sheet offset (cx, cy) and 15 pixels back towards the beam; a Cotas line labelled
// with the distance.
void DesenhaValorArea(const MTX3D& Eixos, const Ponto& P1, const Ponto& P2, double AnguloPlanta, double Elevacao,
                      double cx, double cy, double distancia, double cosseno, double extremo, double escala);
