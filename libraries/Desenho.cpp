// Drawing library: axis matrices.
#include "libraries/Desenho.h"

#include <cmath>

void Eixos3D(MTX3D& M, double A1, double A2, double alfa) {
  const double c1 = std::cos(A1), s1 = std::sin(A1), c2 = std::cos(A2), s2 = std::sin(A2);
  const double r1[3] = {c1 * c2, s1 * c2, -s2};
  const double r2[3] = {-s1, c1, 0.0};
  const double r3[3] = {r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
  const double ca = std::cos(alfa), sa = std::sin(alfa);
  M = MTX3D{};
  for (int j = 0; j < 3; ++j) {
    M[1][j + 1] = r1[j];
    M[2][j + 1] = ca * r2[j] + sa * r3[j];
    M[3][j + 1] = -sa * r2[j] + ca * r3[j];
  }
}
