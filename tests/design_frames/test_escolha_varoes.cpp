// Longitudinal bars of a face: the layout rule of the choosers, the diameter range,
// the corner bars of a run and the intermediate bars stopped around a maximum.
#include "design_frames/core/EscolhaVaroes.h"
#include "workspace/core/Configuracao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
// Area of one bar, cm2.
double A(int D) { return Pi * D * D / 400.0; }

class EscolhaVaroes : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaConfiguracao();
    ReiniciaEstadoDimensionamento();
  }
  void TearDown() override {
    ReiniciaConfiguracao();
    ReiniciaEstadoDimensionamento();
  }
  static void Gama(int minimo, int maximo) {
    DiametroMinimo = minimo;
    DiametroMaximo = maximo;
  }
  // The bars of the working list, end record excluded.
  static std::vector<Armadura> Barras() {
    std::vector<Armadura> v;
    for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) v.push_back(a);
    return v;
  }
};

TEST_F(EscolhaVaroes, DiameterRangeRunsLowToHighWhicheverWayTheOptionsAre) {
  struct Caso {
    int minimo, maximo;
    std::vector<int> gama;
  };
  const Caso casos[] = {
      {10, 25, {10, 12, 16, 20, 25}},
      {25, 10, {10, 12, 16, 20, 25}},  // minimum above maximum
      {16, 16, {16}},
      {7, 9, {8}},                     // between listed diameters
      {0, 0, {6}},
      {40, 50, {32}},
  };
  for (const Caso& c : casos) {
    Gama(c.minimo, c.maximo);
    const auto g = GamaDiametros();
    EXPECT_EQ(std::vector<int>(g.begin(), g.end()), c.gama) << c.minimo << ".." << c.maximo;
  }
}

TEST_F(EscolhaVaroes, EmptyFaceTakesTheSmallestPairAndNoIntermediateBar) {
  // s = (0.3 - 2 x 0.025 - 2 x 0.008 - 2 x 0.010) / 1 = 0.214.
  for (auto [minimo, maximo] : {std::pair{10, 25}, std::pair{25, 10}}) {
    Gama(minimo, maximo);
    int nc = 0, D1 = 0, ni = -1, D2 = 0;
    double s = 0;
    EXPECT_TRUE(EscolheVaroesFace(nc, D1, ni, 0.0, 0.3, -0.025, -8, D2, s));  // |c|, |dst|
    EXPECT_EQ(nc, 2);
    EXPECT_EQ(D1, 10);
    EXPECT_EQ(D2, 10);
    EXPECT_EQ(ni, 0);
    EXPECT_NEAR(s, 0.214, 1e-12);
  }
}

TEST_F(EscolhaVaroes, AnAreaEqualToTheProvidedAreaTakesOneMoreBar) {
  Gama(10, 25);
  // 2 corners of 10 and two bars of 10 provide 4 A(10): that area needs a third bar,
  // s = (0.3 - 0.05 - 0.016 - 0.02 - 0.03) / 4 = 0.046.
  int ni = 0, D2 = 0;
  double s = 0;
  EXPECT_TRUE(EscolheVaroesFace2(2, 10, ni, 4 * A(10) / 10000, 0.3, 0.025, 8, D2, s));
  EXPECT_EQ(D2, 10);
  EXPECT_EQ(ni, 3);
  EXPECT_NEAR(s, 0.046, 1e-12);
  // A little less area is carried by two.
  EXPECT_TRUE(EscolheVaroesFace2(2, 10, ni, (4 * A(10) - 1e-4) / 10000, 0.3, 0.025, 8, D2, s));
  EXPECT_EQ(ni, 2);
  // EscolheVaroesFace2 keeps the signs: a negative cover and stirrup widen the face,
  // s = 0.3 + 0.05 + 0.016 - 0.02 = 0.346.
  EXPECT_TRUE(EscolheVaroesFace2(2, 10, ni, 0.0, 0.3, -0.025, -8, D2, s));
  EXPECT_NEAR(s, 0.346, 1e-12);
}

TEST_F(EscolhaVaroes, ClearSpacingMustExceedTheBarAnd20mm) {
  // 2 corners + 1 bar of D on W: s = (W - 0.05 - 0.016 - 3 D) / 2.
  struct Caso {
    int D;
    double W;
    bool cabe;
    double s;
  };
  const Caso casos[] = {
      {20, 0.166, false, 0.020},   // exactly 20 mm with 20 mm bars
      {20, 0.167, true, 0.0205},
      {16, 0.154, false, 0.020},   // exactly 20 mm with 16 mm bars
      {25, 0.181, false, 0.020},   // 20 mm but below the 25 mm bar
      {25, 0.1911, true, 0.02505},
  };
  for (const Caso& c : casos) {
    const double As = 2.5 * A(c.D) / 10000;  // one intermediate bar: trunc(0.5 + 1)
    int ni = 0;
    double s = 0;
    EXPECT_EQ(VerificaEspacamento(2, c.D, 7, As, c.W, 0.025, 8, ni, c.D, s), c.cabe) << c.D << " " << c.W;
    EXPECT_EQ(ni, c.cabe ? 1 : 7);
    EXPECT_NEAR(s, c.s, 1e-12);
  }
  // No intermediate bar of diameter 0; a single bar spans the whole clear width.
  int ni = -1;
  double s = 0;
  EXPECT_TRUE(VerificaEspacamento(1, 10, 5, 0.0, 0.3, -0.025, -8, ni, 0, s));
  EXPECT_EQ(ni, 0);
  EXPECT_NEAR(s, 0.3 - 0.05 - 0.016 - 0.01, 1e-12);
}

TEST_F(EscolhaVaroes, AnAreaNoLayoutCarriesReturnsTheLargestDiameterAndItsLastTrial) {
  Gama(10, 25);
  // 100 cm2 on 0.3 m: 25/25 needs trunc((100 - 2 A25) / A25 + 1) = 19 bars,
  // s = (0.3 - 0.066 - 0.05 - 19 x 0.025) / 20 = -0.01455.
  int nc = 0, D1 = 0, ni = 0, D2 = 0;
  double s = 0;
  EXPECT_FALSE(EscolheVaroesFace(nc, D1, ni, 0.01, 0.3, 0.025, 8, D2, s));
  EXPECT_EQ(nc, 2);
  EXPECT_EQ(D1, 25);
  EXPECT_EQ(D2, 25);
  EXPECT_EQ(ni, 19);
  EXPECT_NEAR(s, -0.01455, 1e-12);
  EXPECT_FALSE(EscolheVaroesFace2(2, 16, ni, 0.01, 0.3, 0.025, 8, D2, s));
  EXPECT_EQ(D2, 25);

  // Areas and widths that are not numbers fail with finite outputs.
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  for (auto [As, W] : {std::pair{inf, 0.3}, std::pair{-inf, 0.3}, std::pair{nan, 0.3}, std::pair{0.0, nan},
                       std::pair{1e300, 0.3}}) {
    EXPECT_FALSE(EscolheVaroesFace(nc, D1, ni, As, W, 0.025, 8, D2, s)) << As << " " << W;
    EXPECT_TRUE(std::isfinite(s));
    EXPECT_GE(ni, 0);
    EXPECT_FALSE(VerificaEspacamento(2, 16, 3, As, W, 0.025, 8, ni, 16, s));
    EXPECT_EQ(ni, 3);
    EXPECT_TRUE(std::isfinite(s));
  }
}

MTX3D EixosGlobais() {
  MTX3D E;
  E[1][1] = E[2][2] = E[3][3] = 1;
  return E;
}

TEST_F(EscolhaVaroes, CornerBarsTakeTheLargerDiameterUnlessTheFacesAreIndependent) {
  Gama(16, 20);
  // 0 cm2 takes 16. 15 cm2 on 0.3 m: 16 corners carry at most 7 A16 = 14.07 cm2;
  // 20 + 5 x 16 has s = 0.019; 20 + 3 x 20 has s = 0.0335 and 15.71 cm2.
  for (bool independente : {true, false}) {
    int D1a = 0, nca = 0, D1b = 0, ncb = 0;
    ArmaduraLongitudinal(nullptr, nullptr, EixosGlobais(), false, independente, D1a, nca, D1b, ncb, 0.3, 0.5, 1, 8,
                         0.025, 15.0, 0.0, T_P3, T_N3);
    EXPECT_EQ(D1a, independente ? 16 : 20);
    EXPECT_EQ(D1b, 20);
    EXPECT_EQ(nca, 2);
    EXPECT_EQ(ncb, 2);
  }
  EXPECT_EQ(Barras().size(), 0u);
}

TEST_F(EscolhaVaroes, CornerBarsLieAtCoverPlusStirrupFromBothFaces) {
  Gama(10, 25);
  // Two samples from x = 0 to 0.2, offsets Db = 0.05, Dh = -0.1; b 0.3, h 0.5,
  // k = 0.025 + 0.008: centres at y = +-0.117, z = +-0.217 about the offsets.
  PontoDimensionamento* p0 = ListaPontosDimensionamento;
  PontoDimensionamento* p1 = NovoPontoDimensionamento();
  p0->Next = p1;
  p1->Last = p0;
  p0->PontoSeccao = {0.001, 0, 0};
  p0->PontoFim = {0.1, 0, 0};
  p1->PontoSeccao = {0.1, 0, 0};
  p1->PontoFim = {0.2, 0, 0};
  p0->DbBarra = p1->DbBarra = 0.05;
  p0->DhBarra = p1->DhBarra = -0.1;

  struct Caso {
    TipoA1 primeira, segunda;
    double yz[4][2];
  };
  const double y = 0.117, z = 0.217;
  const Caso casos[] = {
      {T_N3, T_P3, {{y, -z}, {-y, -z}, {-y, z}, {y, z}}},
      {T_N2, T_P2, {{y, -z}, {y, z}, {-y, z}, {-y, -z}}},
  };
  for (const Caso& c : casos) {
    NovaListaArmadurasCorrente();
    int D1a = 0, nca = 0, D1b = 0, ncb = 0;
    ArmaduraLongitudinal(p0, p1, EixosGlobais(), true, true, D1a, nca, D1b, ncb, 0.3, 0.5, 9, 8, 0.025, 0.0, 0.0,
                         c.segunda, c.primeira);
    const auto barras = Barras();
    ASSERT_EQ(barras.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      const Armadura a = barras[i];
      const double Y = 0.05 + c.yz[i][0], Z = -0.1 + c.yz[i][1];
      EXPECT_NEAR(a->P1.x, 0.001, 1e-12);
      EXPECT_NEAR(a->P2.x, 0.2, 1e-12);
      for (const Ponto& p : {a->P1, a->P2}) {
        EXPECT_NEAR(p.y, Y, 1e-12) << i;
        EXPECT_NEAR(p.z, Z, 1e-12) << i;
      }
      EXPECT_EQ(a->Tipo1, i < 2 ? c.primeira : c.segunda);
      EXPECT_EQ(a->Tipo2, T_Construtiva);
      EXPECT_EQ(a->Dn, 10);
      EXPECT_EQ(a->n, 9);
      EXPECT_DOUBLE_EQ(a->As_Calc_Efc1, 1.0);
      EXPECT_DOUBLE_EQ(a->As_Calc_Efc2, 1.0);
    }
  }
}

}  // namespace
