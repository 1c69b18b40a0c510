// The point grid against a plain walk of every point: the same items found, in the
// same order, at the tolerance's edge, on cell borders and far from the origin.
#include "analysis/core/GrelhaPontos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct Caso {
  const char* nome;
  double tol;
  bool inclusive;
  Ponto origem;  // where the points gather
};

class GrelhaPontosCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(GrelhaPontosCasos, FindsWhatAWalkOfEveryPointFinds) {
  const Caso c = GetParam();
  std::mt19937 g(7);
  std::uniform_int_distribution<int> passo(-6, 6);
  std::vector<Ponto> pontos;
  // Points on a lattice of half the tolerance, so that many lie exactly at tol of
  // each other or on a cell border, and a few put at random.
  for (int k = 0; k < 400; ++k)
    pontos.push_back({c.origem.x + passo(g) * c.tol / 2, c.origem.y + passo(g) * c.tol / 2,
                      c.origem.z + passo(g) * c.tol / 2});
  std::uniform_real_distribution<double> u(-3 * c.tol, 3 * c.tol);
  for (int k = 0; k < 100; ++k) pontos.push_back({c.origem.x + u(g), c.origem.y + u(g), c.origem.z + u(g)});

  GrelhaPontos<int> grelha(c.tol, c.inclusive);
  for (size_t i = 0; i < pontos.size(); ++i) grelha.Junta(pontos[i], static_cast<int>(i));
  const auto perto = [&](const Ponto& a, const Ponto& b) {
    const double d = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
    return d < c.tol || (c.inclusive && d == c.tol);
  };
  for (const Ponto& P : pontos) {
    std::vector<int> todos;
    for (size_t i = 0; i < pontos.size(); ++i)
      if (perto(pontos[i], P)) todos.push_back(static_cast<int>(i));
    ASSERT_FALSE(todos.empty());
    const int* primeiro = grelha.Procura(P);
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(*primeiro, todos.front());
    const int* comPerto = grelha.ProcuraCom(P, [&](const Ponto& Q) { return perto(Q, P); });
    ASSERT_NE(comPerto, nullptr);
    EXPECT_EQ(*comPerto, todos.front());
    std::vector<int> vistos;
    grelha.ParaCada(P, [&](int i) { vistos.push_back(i); });
    std::sort(vistos.begin(), vistos.end());
    EXPECT_EQ(vistos, todos);
  }
  EXPECT_EQ(grelha.Procura(Ponto{c.origem.x + 10 * c.tol, c.origem.y, c.origem.z}), nullptr);
  EXPECT_EQ(grelha.Procura(Ponto{NAN, 0, 0}), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GrelhaPontosCasos,
    ::testing::Values(Caso{"Millimetre", 0.001, false, {0, 0, 0}}, Caso{"MillimetreInclusive", 0.001, true, {0, 0, 0}},
                      Caso{"SiteCoordinates", 0.001, true, {512345.125, 4298765.25, 312.5}},
                      Caso{"Centimetre", 0.01, true, {-3.7, 12.01, -0.005}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
