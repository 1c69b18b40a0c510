// Force and moment about the origin that a load record applies to the structure,
// for the load-balance tests: a distributed load's pairs along their angles
// (q3 in the plane of local axes 1-3, q2 in 1-2, values varying linearly), its
// torque, and a nodal load's six components.
#pragma once

#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"
#include "workspace/core/VistaRegistos.h"

#include <array>
#include <cmath>
#include <numbers>

struct Torsor {
  std::array<double, 3> F{}, M{};
  Torsor& operator+=(const Torsor& o) {
    for (int k = 0; k < 3; ++k) F[k] += o.F[k], M[k] += o.M[k];
    return *this;
  }
  Torsor operator*(double f) const {
    Torsor t = *this;
    for (int k = 0; k < 3; ++k) t.F[k] *= f, t.M[k] *= f;
    return t;
  }
};

inline std::array<double, 3> Vec(const Ponto& p) { return {p.x, p.y, p.z}; }
inline std::array<double, 3> Cruz(const std::array<double, 3>& a, const std::array<double, 3>& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// A force F at P.
inline Torsor ForcaEm(const Ponto& P, const std::array<double, 3>& F) {
  Torsor t;
  t.F = F;
  t.M = Cruz(Vec(P), F);
  return t;
}

// A positive value of a pair pushes against its direction (cos a along axis 1, sin a
// along the pair's transverse axis): 10 kN/m at 90 degrees on a level beam is a
// downward load. A negative angle is read as its own sign gives it, and a negative
// value pushes the other way along both parts; the q2 pair's axial part counts only
// when the q3 pair is empty.
inline Torsor ResultanteCarga(const Apontar& c) {
  Torsor t;
  if (c.Tipos == Pontual) {
    t = ForcaEm(c.Pontos1, {c.Int[1], c.Int[2], c.Int[3]});
    for (int k = 0; k < 3; ++k) t.M[k] += c.Int[4 + k];
    return t;
  }
  const MTX3D e = EixosLocais(c);
  const auto eixo = [&](int i) { return std::array<double, 3>{e[i][1], e[i][2], e[i][3]}; };
  const double L = std::hypot(c.Pontos2.x - c.Pontos1.x, c.Pontos2.y - c.Pontos1.y, c.Pontos2.z - c.Pontos1.z);
  const bool q3Vazio = std::fabs(c.Int[1]) < 0.001 && std::fabs(c.Int[2]) < 0.001;
  // Force per length at each end.
  std::array<double, 3> f[2] = {};
  for (int par = 0; par < 2; ++par) {
    const double a = c.Int[7 + par] * std::numbers::pi / 180.0;
    const auto transversal = eixo(par == 0 ? 3 : 2);
    const auto axial = eixo(1);
    for (int j = 0; j < 2; ++j) {
      const double q = c.Int[1 + 2 * par + j];
      const double ax = (par == 0 || q3Vazio) ? std::cos(a) * (a >= 0 ? 1 : -1) * q : 0.0;
      const double tr = std::sin(std::fabs(a)) * q;
      for (int k = 0; k < 3; ++k) f[j][k] -= ax * axial[k] + tr * transversal[k];
    }
  }
  const auto e1 = eixo(1);
  std::array<double, 3> F{}, S{};
  for (int k = 0; k < 3; ++k) {
    F[k] = (f[0][k] + f[1][k]) * L / 2;
    S[k] = (f[0][k] + 2 * f[1][k]) * L * L / 6;  // first moment from Pontos1
  }
  t = ForcaEm(c.Pontos1, F);
  const auto m = Cruz(e1, S);
  for (int k = 0; k < 3; ++k) t.M[k] += m[k] + e1[k] * (c.Int[5] + c.Int[6]) * L / 2;
  return t;
}
