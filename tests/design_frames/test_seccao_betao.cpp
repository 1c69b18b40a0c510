// Required reinforcement of rectangular concrete sections, their shear and torsion
// steel and the envelopes over the result store, against hand calculations.
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/SeccaoBetao.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Apontar Seccao(double b, double h, double fcd, double fsyd, const char* funcao = "RC Beam") {
  Apontar r;
  r.Int[2] = b;
  r.Int[3] = h;
  r.Int[11] = fsyd;
  r.Int[12] = fcd;
  r.Texto[2] = funcao;
  return r;
}

void Perto(double esperado, double obtido, const char* caso) {
  EXPECT_NEAR(obtido, esperado, std::fabs(esperado) * 1e-4 + 1e-12) << caso;
}

// b = h = 0.5 m, fcd = 10 MPa, fsyd = 400 MPa: b h fcd / fsyd = 0.00625 m2,
// nu = N / 2500, mu = |M| / 1250, g = 0.46, bound on |nu| 0.1 x 10 x 0.25 = 0.25.
struct CasoSeccao {
  const char* nome;
  const char* funcao;
  double M, N, As, Asc;
  bool insuficiente;
};

TEST(SeccaoBetao, BendingAndAxialCasesMatchHandValues) {
  const CasoSeccao casos[] = {
      // mu = 0.1: 0.1 x 1.1 x 0.00625
      {"bending mu 0.1", "RC Beam", 125, 0, 0.0006875, 0, false},
      // mu = 0.31 stays in mu (1 + mu): 0.31 x 1.31 x 0.00625
      {"bending mu 0.31", "RC Beam", 387.5, 0, 0.002538125, 0, false},
      // mu = 0.4: w' = 0.09 / (1 - 0.02/0.45) = 0.0941860; (0.41 + w') 0.00625, w' 0.00625
      {"bending mu 0.4", "RC Beam", 500, 0, 0.0031511628, 0.00058866279, false},
      // mu = 1.2 overloaded: w' = 0.89 / 0.955556 = 0.931395
      {"overloaded", "RC Beam", 1500, 0, 0.0083837209, 0.0058212209, true},
      // nu = 0.3 tension: w = 0.3 + 0.1 / 0.46; each face w x 0.00625 / 2
      {"axial tension", "RC Beam", 125, 750, 0.0016168478, 0.0016168478, false},
      // nu = -0.3: w = (0.1 + 0.55 x 0.3 x 0.55) / 0.46
      {"axial compression", "RC Beam", 125, -750, 0.0012958560, 0.0012958560, false},
      // nu = -1 overloaded: w = 0.1 / 0.46 + 0.15
      {"axial beyond 0.85", "RC Beam", 125, -2500, 0.0011480978, 0.0011480978, true},
      // |nu| = 0.25 exactly on the bound: bending branch, N ignored
      {"on the bound", "RC Beam", 125, -625, 0.0006875, 0, false},
      // |nu| = 0.252 just above: w = (0.1 + 0.55 x 0.252 x 0.598) / 0.46
      {"above the bound", "RC Beam", 125, -630, 0.0012424103, 0.0012424103, false},
  };
  for (const CasoSeccao& c : casos) {
    const Apontar barra = Seccao(0.5, 0.5, 10, 400, c.funcao);
    double As = 0, Asc = 0;
    bool insuficiente = false;
    DimensionaSeccaoPilar(barra, As, Asc, c.M, c.N, 0.5, 0.5, insuficiente);
    Perto(c.As, As, c.nome);
    Perto(c.Asc, Asc, c.nome);
    EXPECT_EQ(insuficiente, c.insuficiente) << c.nome;
  }
}

TEST(SeccaoBetao, AColumnRoundsEachFaceWithItsOwnShareOfTheSection) {
  // b = 0.3, h = 0.5, fcd 10, fsyd 400, N = -450: nu = -0.3 > bound 0.15; mu = 0;
  // w = 0.55 x 0.3 x 0.55 / 0.46 = 0.197283; each face w x 0.00375 / 2 = 0.000369905.
  double As = 0, Asc = 0;
  bool insuficiente = false;
  DimensionaSeccaoPilar(Seccao(0.3, 0.5, 10, 400, "RC Beam"), As, Asc, 0, -450, 0.3, 0.5, insuficiente);
  Perto(0.000369905, As, "beam");
  Perto(0.000369905, Asc, "beam");
  As = Asc = 0;
  DimensionaSeccaoPilar(Seccao(0.3, 0.5, 10, 400, "RC Column"), As, Asc, 0, -450, 0.3, 0.5, insuficiente);
  // tension face s(k) = k 0.3^2 0.5 / 0.8: s(0.01) = 0.0005625;
  // compression face s(k) = k 0.5^2 0.3 / 0.8: s(0.01) = 0.0009375.
  Perto(0.0005625, As, "column tension face");
  Perto(0.0009375, Asc, "column compression face");
  EXPECT_FALSE(insuficiente);
}

TEST(SeccaoBetao, ColumnRoundingSteps) {
  const double P = 0.3, Q = 0.5;
  const auto s = [&](double k) { return k * P * P * Q / (P + Q); };
  const struct {
    double antes, depois;
  } casos[] = {
      {0.00005, 0.00005},        // below s(0.001) = 0.00005625: left alone
      {0.0001, s(0.01)},         // first step above
      {s(0.015), s(0.02)},       // exactly on a step: the next one
      {0.0016, s(0.03)},         // between s(0.02) = 0.001125 and s(0.03) = 0.0016875
      {s(0.04), s(0.04)},        // at the top step: unchanged
      {0.003, 0.003},            // above it: unchanged
  };
  for (const auto& c : casos) {
    double a = c.antes;
    ArredondaArmaduraPilar(a, P, Q);
    EXPECT_DOUBLE_EQ(a, c.depois) << c.antes;
  }
}

TEST(SeccaoBetao, AreasOnlyGrowAndTheMarkIsNeverCleared) {
  const Apontar barra = Seccao(0.5, 0.5, 10, 400);
  double As = 0, Asc = 0;
  bool insuficiente = true;
  DimensionaSeccaoPilar(barra, As, Asc, 500, 0, 0.5, 0.5, insuficiente);  // mu 0.4
  DimensionaSeccaoPilar(barra, As, Asc, 125, 0, 0.5, 0.5, insuficiente);  // mu 0.1: smaller
  Perto(0.0031511628, As, "kept");
  Perto(0.00058866279, Asc, "kept");
  EXPECT_TRUE(insuficiente);
}

TEST(SeccaoBetao, NoSectionOrStrengthGivesTheMarkAndNoNumberLeaks) {
  const struct {
    const char* nome;
    double b, h, fcd, fsyd;
  } casos[] = {{"zero b", 0, 0.5, 10, 400},   {"zero fsyd", 0.5, 0.5, 10, 0}, {"zero fcd", 0.5, 0.5, 0, 400},
               {"h 0.04", 0.5, 0.04, 10, 400}, {"NaN b", std::nan(""), 0.5, 10, 400}};
  for (const auto& c : casos) {
    const Apontar barra = Seccao(c.b, c.h, c.fcd, c.fsyd);
    double As = 0, Asc = 0;
    bool insuficiente = false;
    DimensionaSeccaoPilar(barra, As, Asc, 100, -100, c.b, c.h, insuficiente);
    EXPECT_EQ(As, 0) << c.nome;
    EXPECT_EQ(Asc, 0) << c.nome;
    EXPECT_TRUE(insuficiente) << c.nome;
    ArmaduraFlexaoComposta(barra, As, Asc, 100, -100);
    EXPECT_EQ(As, 0) << c.nome;
    if (c.h == 0.04) continue;  // shear needs no lever-arm guard
    double Asw = -1, Asl = -1;
    VerificaCorteTorcaoPilar(barra, true, 100, 10, Asw, Asl);
    EXPECT_EQ(Asw, 0) << c.nome;
    EXPECT_EQ(Asl, 0) << c.nome;
    ArmaduraTransversal(barra, false, 100, 10, Asw, Asl);
    EXPECT_EQ(Asw, 0) << c.nome;
  }
  // An effort that is not a number marks the section and leaves the areas.
  double As = 0, Asc = 0;
  bool insuficiente = false;
  DimensionaSeccaoPilar(Seccao(0.5, 0.5, 10, 400), As, Asc, INFINITY, 0, 0.5, 0.5, insuficiente);
  EXPECT_EQ(As, 0);
  EXPECT_TRUE(insuficiente);
}

TEST(SeccaoBetao, SlabBendingHasNoRoundingAndNoMark) {
  double As = 0, Asc = 0;
  ArmaduraFlexaoComposta(Seccao(0.5, 0.5, 10, 400, "RC Column"), As, Asc, 1500, 0);
  Perto(0.0083837209, As, "slab overloaded");
  Perto(0.0058212209, Asc, "slab overloaded");
}

// b = 0.3, h = 0.5, fcd = 20, fsyd = 400: fctd = (0.041548129 x 20 + 0.49313782) 1000
// = 1324.1004 kPa, tau1 = 794.46024. True: d = 0.45, bw = 0.3; False: d = 0.27,
// bw = 0.5; both give Aef = 0.1215, uef = 1.44, hef = 0.05.
TEST(SeccaoBetao, ShearAndTorsionOfFrameAndSlabRoutines) {
  const Apontar barra = Seccao(0.3, 0.5, 20, 400);
  const struct {
    const char* nome;
    bool laje, direccao;
    double V, T, Asw, Asl;
  } casos[] = {
      // tV = 740.74 < tau1: the concrete takes V (VRc = 100).
      {"frame below tau1", false, true, 100, 0, 0, 0},
      // tV = 1481.5 > tau1: VRc = tau1 x 0.135 = 107.252; (200 - 107.252) / (0.9 x 0.45 x 400000)
      {"frame above tau1, True", false, true, 200, 0, 0.00057251770, 0},
      // VRc = tau1 x 0.5 x 0.27 = 107.252; (200 - 107.252) / (0.9 x 0.27 x 400000)
      {"frame above tau1, False", false, false, 200, 0, 0.00095419617, 0},
      // s = 740.74 + 823.05 > tau1: VRc = 107.25 >= 100, TRc = 0;
      // 10 / (2 x 0.1215 x 400000) and 10 / 0.243 x 1.44 / 400000
      {"frame torsion", false, true, 100, 10, 0.00010288066, 0.00014814815},
      // slab always splits: VRc = 740.74 / 1563.79 x 107.252 = 50.8036, TRc = 5.08036;
      // (100 - 50.8036) / 162000 + (10 - 5.08036) / 97200; (10 - 5.08036) / 0.243 / 1.44 / 400000
      {"slab torsion", true, true, 100, 10, 0.00035429476, 0.000035148290},
      // negative efforts work on magnitudes
      {"frame negative", false, true, -200, 0, 0.00057251770, 0},
      // no effort: nothing
      {"nothing", false, true, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    double Asw = -1, Asl = -1;
    if (c.laje)
      ArmaduraTransversal(barra, c.direccao, c.V, c.T, Asw, Asl);
    else
      VerificaCorteTorcaoPilar(barra, c.direccao, c.V, c.T, Asw, Asl);
    Perto(c.Asw, Asw, c.nome);
    Perto(c.Asl, Asl, c.nome);
  }
}

class EnvolventeBetao : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstadoEsforcos(); }
  void TearDown() override { ReiniciaEstadoEsforcos(); }
  // A store of `casos` cases, one column, `barras` bars, all zero.
  void Loja(int casos, int barras) {
    NumCasos = casos;
    NumColunas = 1;
    TabelaEquacoes.assign(std::size_t(casos + 1),
                          std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(std::size_t(barras + 1))));
  }
  Equacoes& Eq(int caso, int barra) { return TabelaEquacoes[std::size_t(caso)][1][std::size_t(barra)]; }
};

TEST_F(EnvolventeBetao, MomentsOfBothSignsGoToOppositeFaces) {
  Loja(2, 1);
  // Case 1 at x = 1: M = -(-50 - 50 - 20 - 5) = 125 (a4, a5 ignored); case 2: M = -250.
  Polinomio& m1 = Eq(1, 1).Flector.Dir3;
  m1.c = -50, m1.a1 = -50, m1.a2 = -20, m1.a3 = -5, m1.a4 = 1000, m1.a5 = 1000;
  Eq(2, 1).Flector.Dir3.c = 250;
  Eq(1, 1).Transv.Dir3.c = 200;
  const Apontar barra = Seccao(0.5, 0.5, 10, 400);
  double N3 = -1, P3 = -1, Asw = -1;
  bool traccao = true, insuficiente = false;
  EnvolventePilarDir2(1, barra, 1.0, N3, P3, Asw, traccao, insuficiente);
  // Mmax 125: mu 0.1 -> 6.875 cm2 on T_P3; Mmin -250: mu 0.2 -> 0.2 x 1.2 x 0.00625 = 15 cm2 on T_N3.
  Perto(6.875, P3, "T_P3");
  Perto(15.0, N3, "T_N3");
  // tau1 (fcd 10) = 545.1715; VRc = tau1 x 0.5 x 0.45 = 122.66; (200 - 122.66) / 162000
  Perto(0.00047738531, Asw, "stirrups");
  EXPECT_FALSE(traccao);
  EXPECT_FALSE(insuficiente);

  // Direction 3 reads Flector.Dir2: a stored -125 is M = 125 on T_N2.
  Eq(1, 1).Flector.Dir2.c = -125;
  double N2 = -1, P2 = -1;
  EnvolventePilarDir3(1, barra, 0.0, N2, P2, Asw, insuficiente);
  Perto(6.875, N2, "T_N2");
  EXPECT_EQ(P2, 0);
  EXPECT_EQ(Asw, 0);  // Transv.Dir2 is zero
}

TEST_F(EnvolventeBetao, StoredNegativeMomentPutsItsSteelOnTP3) {
  Loja(1, 1);
  Eq(1, 1).Flector.Dir3.c = -100;
  double N3, P3, Asw;
  bool traccao = false, insuficiente = false;
  // b 0.3, h 0.5, fcd 20: mu = 100 / 1500; (mu + mu^2) x 0.0075 x 10000 = 5.3333 cm2
  EnvolventePilarDir2(1, Seccao(0.3, 0.5, 20, 400), 0.5, N3, P3, Asw, traccao, insuficiente);
  Perto(5.3333333, P3, "T_P3");
  EXPECT_EQ(N3, 0);
}

TEST_F(EnvolventeBetao, TorsionAddsLongitudinalSteelToBothFacesAndTensionIsMarked) {
  Loja(2, 1);
  Eq(1, 1).Torcao.c = 20;
  Eq(2, 1).Axial.c = 100;  // last case evaluated in tension; N+ = 50: nu 0.02, bending branch
  double N3, P3, Asw;
  bool traccao = false, insuficiente = false;
  EnvolventePilarDir2(1, Seccao(0.5, 0.5, 10, 400), 0, N3, P3, Asw, traccao, insuficiente);
  // hef = 0.08333, Aef = 0.2025, uef = 1.8; tT = 592.6 > tau1: TRc = 0.
  // stirrups 20 / (2 x 0.2025 x 400000); L = 20 / 0.405 x 1.8 / 400000 = 0.000222222;
  // faces 0.9 x 0.5 x L x 10000 = 1 cm2.
  Perto(0.00012345679, Asw, "torsion stirrups");
  Perto(1.0, P3, "T_P3");
  Perto(1.0, N3, "T_N3");
  EXPECT_TRUE(traccao);
}

TEST_F(EnvolventeBetao, ABarOutsideTheStoreOrNoCaseReadsAsZeroEfforts) {
  Loja(1, 1);
  Eq(1, 1).Flector.Dir3.c = -100;
  const Apontar barra = Seccao(0.3, 0.5, 20, 400);
  for (int n : {0, 2, 5000}) {
    double N3 = -1, P3 = -1, Asw = -1;
    bool traccao = true, insuficiente = false;
    EnvolventePilarDir2(n, barra, 0, N3, P3, Asw, traccao, insuficiente);
    EXPECT_EQ(P3, 0) << n;
    EXPECT_EQ(Asw, 0) << n;
    EXPECT_FALSE(traccao) << n;
    EXPECT_FALSE(insuficiente) << n;
  }
  NumCasos = 0;
  double N3 = -1, P3 = -1, Asw = -1;
  bool traccao = true, insuficiente = false;
  EnvolventePilarDir2(1, barra, 0, N3, P3, Asw, traccao, insuficiente);
  EXPECT_EQ(P3, 0);
  // A bar without section: the mark, zero areas.
  EnvolventePilarDir3(1, Seccao(0, 0.5, 20, 400), 0, N3, P3, Asw, insuficiente);
  EXPECT_EQ(N3, 0);
  EXPECT_TRUE(insuficiente);
}

}  // namespace
