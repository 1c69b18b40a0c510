// The strip of a floor that each grillage line stands for: from halfway to the
// neighbouring line (or to the floor's edge) on each side, for any floor plan.
#pragma once

#include "workspace/core/Registos.h"

#include <vector>

// What one line of a floor carries for a unit pressure: the area of its strip
// (m2, along the floor's slope, times the part of the pressure its family
// carries) with that area's centroid, and the first moment of the area about the
// line's Pontos1 measured along the line (m3) with its own centroid. For a
// pressure p varying linearly over the floor the line takes the force
// Area p(CentroArea) with the moment Momento p(CentroMomento). Desvio: where the
// strip's middle lies off the line, across it in the floor's plane (m, averaged
// over the strip's area); 0 for a strip as wide on both sides.
struct FaixaLinha {
  double Area = 0.0;
  Ponto CentroArea{0, 0, 0};
  double Momento = 0.0;
  Ponto CentroMomento{0, 0, 0};
  Ponto Desvio{0, 0, 0};
};

// A segment: a grillage line of the floor or one of its edges.
struct SegmentoLaje {
  Ponto P1, P2;
};

// The strips of the lines of one floor whose edges are `arestas` (a closed run in
// any order). Lines running along v (at u = k Delta) carry the pressure across u,
// lines along u carry it across v; a two-direction floor (Malha 2) gives each
// family half the pressure, a one-direction floor the whole of it to the family of
// its bars (along v unless TrocaDir). Along each cut across a family the floor
// between two neighbouring lines goes half to each; a piece of the contour takes
// the half next to it. Lines that lie on one another count once (the first).
std::vector<FaixaLinha> FaixasLinhas(const std::vector<SegmentoLaje>& linhas, const std::vector<SegmentoLaje>& arestas,
                                     int Malha, bool TrocaDir);

// The trapezoidal pair (per metre at Pontos1 and Pontos2) on a line of length L
// that gives the force F with the moment M about Pontos1: q1 = 4F/L - 6M/L^2,
// q2 = 6M/L^2 - 2F/L.
void ParTrapezio(double F, double M, double L, double& q1, double& q2);
