// Regular 3D frames for the analysis tests and benchmarks, appended to a list
// story by story as a user draws them (one floor, then copies upwards): the
// columns of a story, then its beams along x, then along y; fixed supports at
// the base.
#pragma once

#include "workspace/core/Registos.h"

#include <cmath>

inline Aponta AcrescentaBarra(Aponta fim, Ponto a, Ponto b, double A, double I2, double I3, double J,
                              double ang = 0.0) {
  Apontar e;
  e.Tipos = Elmnt;
  e.Pontos1 = a;
  e.Pontos2 = b;
  e.Ang = ang;
  e.Int[4] = A;
  e.Int[5] = I2;
  e.Int[6] = I3;
  e.Int[7] = 30.0;
  e.Int[8] = 12.5;
  e.Int[9] = J;
  e.Texto[2] = "RC Beam";
  return AcrescentaNoFim(fim, e);
}

inline Aponta AcrescentaApoio(Aponta fim, Ponto p, const double r[6]) {
  Apontar s;
  s.Tipos = Apoio;
  s.Pontos1 = s.Pontos2 = p;
  for (int k = 0; k < 6; ++k) s.Int[k + 1] = r[k];
  s.Texto[1] = "ApoioSimples";
  return AcrescentaNoFim(fim, s);
}

// nx x ny bays of `vao` metres, `andares` stories of `altura` metres.
inline void GeraPortico(Aponta lista, int nx, int ny, int andares, double vao = 5.0, double altura = 3.0) {
  Aponta fim = FimDaLista(lista);
  const double col[4] = {0.09, 0.000675, 0.000675, 0.00114};
  const double viga[4] = {0.15, 0.003125, 0.001125, 0.0016};
  for (int s = 1; s <= andares; ++s) {
    const double z0 = (s - 1) * altura, z1 = s * altura;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i)
        fim = AcrescentaBarra(fim, {i * vao, j * vao, z0}, {i * vao, j * vao, z1}, col[0], col[1], col[2], col[3]);
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i < nx; ++i)
        fim = AcrescentaBarra(fim, {i * vao, j * vao, z1}, {(i + 1) * vao, j * vao, z1}, viga[0], viga[1], viga[2],
                              viga[3]);
    for (int i = 0; i <= nx; ++i)
      for (int j = 0; j < ny; ++j)
        fim = AcrescentaBarra(fim, {i * vao, j * vao, z1}, {i * vao, (j + 1) * vao, z1}, viga[0], viga[1], viga[2],
                              viga[3]);
  }
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (int j = 0; j <= ny; ++j)
    for (int i = 0; i <= nx; ++i) fim = AcrescentaApoio(fim, {i * vao, j * vao, 0.0}, fixo);
}
