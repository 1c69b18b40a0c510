// Floor area, centroid and first edge lengths against hand calculations.
#include "workspace/core/MedidaLaje.h"

#include "support/ListaTeste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A closed boundary through the given corners, in that order.
void JuntaLaje(ListaTeste& l, const char* nome, const std::vector<Ponto>& cantos) {
  for (std::size_t i = 0; i < cantos.size(); ++i) l.Junta(Lajes, cantos[i], cantos[(i + 1) % cantos.size()], {nome});
}

std::vector<Ponto> Invertido(std::vector<Ponto> v) { return {v.rbegin(), v.rend()}; }

TEST(MedidaLaje, AreaCentroidAndEdges) {
  const std::vector<Ponto> quadrado{{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}};
  const std::vector<Ponto> rectangulo{{1, 1, 0}, {5, 1, 0}, {5, 3, 0}, {1, 3, 0}};
  const std::vector<Ponto> vertical{{2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {2, 0, 1}};  // plane x = 2
  const std::vector<Ponto> emY{{0, 2, 0}, {1, 2, 0}, {1, 2, 1}, {0, 2, 1}};      // plane y = 2
  const std::vector<Ponto> inclinado{{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};  // plane z = x
  const double r2 = std::sqrt(2.0);
  struct Caso {
    const char* nome;
    std::vector<Ponto> cantos;
    double area, xg, yg, zg, l1, l2;
  } casos[] = {
      {"square at z 3", quadrado, 1, 0.5, 0.5, 3, 1, 1},
      {"square reversed", Invertido(quadrado), -1, 0.5, 0.5, 3, 1, 1},
      {"rectangle", rectangulo, 8, 3, 2, 0, 4, 2},
      {"square in x = 2", vertical, 1, 2, 0.5, 0.5, 1, 1},
      {"square in y = 2", emY, 1, 0.5, 2, 0.5, 1, 1},  // XG and ZG from the xz projection
      {"square in z = x", inclinado, r2, 0.5, 0.5, 0.5, r2, 1},
      {"square in z = x reversed", Invertido(inclinado), r2, 0.5, 0.5, 0.5, r2, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ListaTeste l;
    l.Junta(Lajes, {9, 9, 9}, {8, 8, 8}, {"Other"});
    l.Junta(Elmnt, {0, 0, 0}, {7, 7, 7}, {"F"});
    JuntaLaje(l, "F", c.cantos);
    double a = 0, xg = 0, yg = 0, zg = 0, l1 = 0, l2 = 0;
    DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F");
    EXPECT_NEAR(a, c.area, 1e-12);
    EXPECT_NEAR(xg, c.xg, 1e-12);
    EXPECT_NEAR(yg, c.yg, 1e-12);
    EXPECT_NEAR(zg, c.zg, 1e-12);
    EXPECT_NEAR(l1, c.l1, 1e-12);
    EXPECT_NEAR(l2, c.l2, 1e-12);
    // The floors' edges gathered once measure the same, to the last bit.
    const LadosDasLajes lados(l.cabeca);
    ASSERT_EQ(lados.Lados("F").size(), c.cantos.size());
    double b[6] = {};
    DeterminaXGYG(lados.Lados("F"), b[0], b[1], b[2], b[3], b[4], b[5]);
    EXPECT_EQ(b[0], a);
    EXPECT_EQ(b[1], xg);
    EXPECT_EQ(b[2], yg);
    EXPECT_EQ(b[3], zg);
    EXPECT_EQ(b[4], l1);
    EXPECT_EQ(b[5], l2);
    EXPECT_TRUE(lados.Lados("G").empty());
    EXPECT_TRUE(lados.Lados("a name far longer than any record holds").empty());
    // While the edges of the list are in use, measuring by name reads them: the same bits; another list
    // is still walked.
    ListaTeste outra;
    JuntaLaje(outra, "F", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    {
      const LadosDasLajesEmUso emUso(l.cabeca);
      double u[6] = {};
      DeterminaXGYG(l.cabeca, u[0], u[1], u[2], u[3], u[4], u[5], "F");
      for (int k = 0; k < 6; ++k) EXPECT_EQ(u[k], b[k]);
      DeterminaXGYG(outra.cabeca, u[0], u[1], u[2], u[3], u[4], u[5], "F");
      EXPECT_EQ(u[0], 4.0);
      EXPECT_EQ(u[1], 1.0);
      double n = 0.5;
      DeterminaXGYG(l.cabeca, n, u[1], u[2], u[3], u[4], u[5], "G");
      EXPECT_EQ(n, 1e-7);
    }
  }
}

TEST(MedidaLaje, NoAreaLeavesTheOutValues) {
  struct Caso {
    const char* nome;
    std::vector<Ponto> cantos;
  } casos[] = {
      {"no edges", {}},
      {"collinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"sliver", {{0, 0, 0}, {1000, 0, 0}, {0, 0.000000004, 0}}},  // twice its area is 4e-6
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ListaTeste l;
    JuntaLaje(l, "F", c.cantos);
    double a = 5, xg = 6, yg = 7, zg = 8, l1 = 9, l2 = 10;
    DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F");
    EXPECT_EQ(a, 1e-7);
    EXPECT_EQ(xg, 6);
    EXPECT_EQ(yg, 7);
    EXPECT_EQ(zg, 8);
    EXPECT_EQ(l1, 9);
    EXPECT_EQ(l2, 10);
  }
}

// Sums between 0.00001 and 0.0005 give an area but do not count for the
// centroid, which then falls back to the last edge's first point.
TEST(MedidaLaje, SmallSumsFallBackToTheLastEdge) {
  ListaTeste l;
  // Triangle in the plane z = 1: Sxy = 0.02 * 0.02 = 0.0004; the xz and yz cross
  // terms cancel edge by edge (-0.02 + 0.02), so Sxz = Syz = 0.
  JuntaLaje(l, "F", {{0, 0, 1}, {0.02, 0, 1}, {0, 0.02, 1}});
  double a = 0, xg = 0, yg = 0, zg = 0, l1 = 0, l2 = 0;
  DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F");
  EXPECT_NEAR(a, 0.0002, 1e-15);
  EXPECT_EQ(xg, 0);     // last edge starts at (0, 0.02, 1)
  EXPECT_EQ(yg, 0.02);
  EXPECT_EQ(zg, 1);
  EXPECT_NEAR(l1, 0.02, 1e-15);
  EXPECT_NEAR(l2, 0.02 * std::sqrt(2.0), 1e-15);
}

TEST(MedidaLaje, OneEdgeAndBadCoordinates) {
  {
    ListaTeste l;  // a single edge from the origin, no closing edge: Sxy = 1*2 - 0 = 2
    l.Junta(Lajes, {1, 0, 0}, {0, 2, 0}, {"F"});
    double a = 0, xg = 0, yg = 0, zg = 0, l1 = 0, l2 = 7;
    DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F");
    EXPECT_DOUBLE_EQ(a, 1);
    EXPECT_DOUBLE_EQ(l1, std::sqrt(5.0));
    EXPECT_EQ(l2, 0);
  }
  {
    ListaTeste l;
    JuntaLaje(l, "F", {{0, 0, 0}, {1, 0, 0}, {1, nan, 0}});
    double a = 3, xg = 0, yg = 0, zg = 0, l1 = 0, l2 = 0;
    EXPECT_THROW(DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F"), FalhaNumerica);
    EXPECT_EQ(a, 3);
  }
  {
    ListaTeste l;
    JuntaLaje(l, "F", {{0, 0, 0}, {1e300, 0, 0}, {0, 1e300, 0}});
    double a = 3, xg = 0, yg = 0, zg = 0, l1 = 0, l2 = 0;
    EXPECT_THROW(DeterminaXGYG(l.cabeca, a, xg, yg, zg, l1, l2, "F"), FalhaNumerica);
  }
}
}  // namespace
