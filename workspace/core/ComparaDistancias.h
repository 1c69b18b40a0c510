// Comparisons of plain distances for the list queries: a NaN on either side is an
// invalid operation and throws FalhaNumerica instead of quietly failing the test.
#pragma once

#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"

#include <cmath>

inline void ExigeComparavel(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) throw FalhaNumerica("comparison of a distance");
}
inline bool Menor(double a, double b) {
  ExigeComparavel(a, b);
  return a < b;
}
inline bool MenorOuIgual(double a, double b) {
  ExigeComparavel(a, b);
  return a <= b;
}
inline bool Maior(double a, double b) {
  ExigeComparavel(a, b);
  return a > b;
}
// DistanciaPontos(a, b) strictly below tol.
inline bool DistMenor(const Ponto& a, const Ponto& b, double tol) { return Menor(DistanciaPontos(a, b), tol); }
