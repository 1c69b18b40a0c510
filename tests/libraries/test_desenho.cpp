// Drawing library: axis frames.
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

// Dot product of rows i and j over columns 1 to 3; the matrix is read with 1-based rows and
// columns, so index 0 is never touched.
double Escalar(const MTX3D& M, int i, int j) {
  return M[i][1] * M[j][1] + M[i][2] * M[j][2] + M[i][3] * M[j][3];
}
}  // namespace

// With all three angles zero the frame is the global one, so every entry is checked exactly rather
// than within a tolerance.
TEST(Eixos3D, IdentidadeComAngulosNulos) {
  MTX3D M;
  Eixos3D(M, 0, 0, 0);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(M[i][j], i == j ? 1.0 : 0.0) << i << "," << j;
}

// The cases include bars straight up, straight down, along negative axes and skew. For each one,
// the angles from DeterminaAng must give row 1 equal to the unit vector from a to b for every
// alfa. The rows must also be orthonormal, and row 3 must equal row 1 cross row 2, so the frame is
// right-handed.
TEST(Eixos3D, LinhaUmEADireccaoDaBarraEOTriedroEDirecto) {
  struct Caso {
    Ponto a, b;
  } casos[] = {
      {{0, 0, 0}, {3, 0, 0}},  {{0, 0, 0}, {0, 4, 0}},  {{1, 1, 0}, {-2, 1, 0}}, {{0, 0, 0}, {0, -2, 0}},
      {{0, 0, 0}, {0, 0, 3}},  {{0, 0, 5}, {0, 0, 1}},  {{1, 2, 3}, {4, 6, 15}}, {{0, 0, 0}, {-1, -1, -1}},
  };
  for (const auto& c : casos) {
    double A1, A2;
    DeterminaAng(c.a, c.b, A1, A2);
    for (double alfa : {0.0, 0.3, -2.0}) {
      MTX3D M;
      Eixos3D(M, A1, A2, alfa);
      const double L = DistanciaPontos(c.a, c.b);
      EXPECT_NEAR(M[1][1], (c.b.x - c.a.x) / L, 1e-9);
      EXPECT_NEAR(M[1][2], (c.b.y - c.a.y) / L, 1e-9);
      EXPECT_NEAR(M[1][3], (c.b.z - c.a.z) / L, 1e-9);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(Escalar(M, i, j), i == j ? 1.0 : 0.0, 1e-12);
      // row 1 x row 2 = row 3
      EXPECT_NEAR(M[1][2] * M[2][3] - M[1][3] * M[2][2], M[3][1], 1e-12);
      EXPECT_NEAR(M[1][3] * M[2][1] - M[1][1] * M[2][3], M[3][2], 1e-12);
      EXPECT_NEAR(M[1][1] * M[2][2] - M[1][2] * M[2][1], M[3][3], 1e-12);
    }
  }
}

TEST(Eixos3D, RotacaoPelaRegraDaMaoDireitaEmTornoDaLinhaUm) {
  // Bar along +y: at alfa 0, l2 = (-1, 0, 0) and l3 = (0, 0, 1); a quarter turn
  // about +y carries l2 onto the old l3.
  double A1, A2;
  DeterminaAng({0, 0, 0}, {0, 5, 0}, A1, A2);
  MTX3D M;
  Eixos3D(M, A1, A2, 90 * pi / 180);
  // The new l3 is l1 x l2 = (0,1,0) x (0,0,1) = (1,0,0).
  const double l2[3] = {0, 0, 1}, l3[3] = {1, 0, 0};
  for (int j = 1; j <= 3; ++j) {
    EXPECT_NEAR(M[2][j], l2[j - 1], 1e-12);
    EXPECT_NEAR(M[3][j], l3[j - 1], 1e-12);
  }
}
