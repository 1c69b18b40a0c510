// Point arithmetic of the floor division and the local axes of a bar with its roll.
#pragma once

#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Registos.h"

#include <cmath>
#include <numbers>

inline Ponto Menos(const Ponto& a, const Ponto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Ponto Mais(const Ponto& a, const Ponto& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Ponto Vezes(const Ponto& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
inline double Escalar(const Ponto& a, const Ponto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Ponto Vectorial(const Ponto& a, const Ponto& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norma(const Ponto& a) { return std::sqrt(Escalar(a, a)); }
// Plain distance (NaN stays NaN; callers test finiteness themselves).
inline double Distancia(const Ponto& a, const Ponto& b) { return Norma(Menos(a, b)); }

// Local axes of a bar from its ends and its roll Ang (degrees).
inline MTX3D EixosBarra(const Apontar& r) {
  double A1 = 0, A2 = 0;
  DeterminaAng(r.Pontos1, r.Pontos2, A1, A2);
  MTX3D M;
  Eixos3D(M, A1, A2, RadianosRolo(r.Ang));
  return M;
}
// Row i of M as a point.
inline Ponto Linha(const MTX3D& M, int i) { return {M[i][1], M[i][2], M[i][3]}; }
