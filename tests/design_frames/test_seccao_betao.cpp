// Required reinforcement of rectangular concrete sections, their shear and torsion
// steel and the envelopes over the result store, against hand calculations.
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/SeccaoBetao.h"
#include "workspace/core/Configuracao.h"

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

// The bars' centres lie at a = cover 25 + stirrup 6 + half the largest bar 25 / 2 =
// 43.5 mm from the faces; fcd = 13.3 MPa, fsyd = 348 MPa.
struct CasoSeccao {
  const char* nome;
  const char* funcao;
  double b, h, M, N, As, Asc;
  bool insuficiente;
};

class SeccaoEmD : public ::testing::Test {
 protected:
  void SetUp() override {
    Recobrimento = 25;
    DiametroMinimoEstribo = 6;
    DiametroMaximo = 25;
    RecobrimentoLaje = 25;
    DiametroMaximoLaje = 12;
  }
  void TearDown() override { ReiniciaConfiguracao(); }
};

TEST_F(SeccaoEmD, ARunOfThickerHoopsIsDesignedOnTheDepthItsBarsKeep) {
  // Beam 0.2 x 0.5, M 100 kNm. With 6 mm hoops a = 43.5 mm, d = 0.4565:
  // mu = 100 / (0.2 x 0.4565^2 x 13300) = 0.180400, As = mu (1 + mu) 0.2 d 13.3 / 348
  // = 7.4303 cm2. Its bars inside 8 mm hoops: a = 45.5 mm, d = 0.4545, mu = 0.181991,
  // As = 7.4731 cm2. A hoop no thicker than the option's changes nothing, and the
  // depth comes back when the run is done.
  const Apontar B = Seccao(0.2, 0.5, 13.3, 348);
  const auto area = [&] {
    double As = 0, Asc = 0;
    bool insuficiente = false;
    DimensionaSeccaoPilar(B, As, Asc, 100, 0, 0.2, 0.5, insuficiente);
    return As * 1e4;
  };
  Perto(7.4303, area(), "6 mm hoops");
  {
    const EstriboDaCorrida oito(8);
    EXPECT_DOUBLE_EQ(RecobrimentoMecanico(), 0.0455);
    Perto(7.4731, area(), "8 mm hoops");
    const EstriboDaCorrida seis(6);
    Perto(7.4303, area(), "6 mm inside");
  }
  Perto(7.4303, area(), "after the run");
  EXPECT_DOUBLE_EQ(RecobrimentoMecanico(), 0.0435);
}

TEST_F(SeccaoEmD, SectionsAreDesignedOnTheDepthToTheBars) {
  EXPECT_DOUBLE_EQ(RecobrimentoMecanico(), 0.0435);
  const CasoSeccao casos[] = {
      // Beam 0.3 x 0.6: d = 0.5565; b d^2 fcd = 0.3 x 0.5565^2 x 13300 = 1235.672 kNm;
      // b d fcd / fsyd = 0.3 x 0.5565 x 13.3 / 348 = 0.00638056 m2.
      // M 200: mu = 0.161855; As = 0.161855 x 1.161855 x 0.00638056.
      {"beam", "RC Beam", 0.3, 0.6, 200, 0, 0.00119988, 0, false},
      // M 450: mu = 0.364174; w' = 0.054174 / (1 - 0.0435 / 0.5565) = 0.058768;
      // As = (0.41 + w') x 0.00638056, Asc = w' x 0.00638056.
      {"beam, compression steel", "RC Beam", 0.3, 0.6, 450, 0, 0.00299100, 0.00037497, false},
      // M 1300: mu = 1.052059 > 1; w' = 0.742059 / 0.921833 = 0.804982.
      {"beam, overloaded", "RC Beam", 0.3, 0.6, 1300, 0, 0.00775227, 0.00513624, true},
      // 300 kN tension with M 100: zs = 0.3 - 0.0435 = 0.2565, N zs = 76.95 < 100, so
      // the moment about the tension bars 23.05 gives mu = 0.0186538, and
      // As = 0.0186538 x 1.0186538 x 0.00638056 + 300 / 348000 = 0.00012124 + 0.00086207.
      {"beam in tension", "RC Beam", 0.3, 0.6, 100, 300, 0.00098331, 0, false},
      // Brace 0.2 x 0.3, N 79, M 6.5: zs = 0.1065, N zs = 8.4135 >= 6.5, all in tension:
      // As = (39.5 + 6.5 / 0.213) / 348000, Asc = (39.5 - 30.5164) / 348000.
      {"brace in tension", "RC Beam", 0.2, 0.3, 6.5, 79, 0.00020120, 0.0000258149, false},
      // M 20: 20 - 8.4135 = 11.5865 about the bars; d = 0.2565, b d^2 fcd = 175.0074,
      // mu = 0.0662058; As = 0.0662058 x 1.0662058 x 0.0019606 + 79 / 348000.
      {"brace, large eccentricity", "RC Beam", 0.2, 0.3, 20, 79, 0.00036541, 0, false},
      // Column 0.4 x 0.4, 400 kN tension: 200 / 348000 = 0.00057471 a face, rounded
      // to s(0.01) = 0.01 x 0.4^2 x 0.4 / 0.8 = 0.0008 (both faces).
      {"column in tension", "RC Column", 0.4, 0.4, 0, 400, 0.0008, 0.0008, false},
      // N -800, M 80: nu = -0.375940, mu = 0.0939850, g = 0.5 - 0.0435 / 0.4 = 0.39125,
      // w = 0.474060; omega = (0.093985 + 0.55 x 0.37594 x 0.47406) / 0.39125 = 0.490747;
      // a face omega x 0.16 x 13.3 / 348 / 2.
      {"compression", "RC Beam", 0.4, 0.4, 80, -800, 0.00150045, 0.00150045, false},
      // The column rounds it past s(0.015) = 0.0012 to s(0.02) = 0.0016.
      {"column in compression", "RC Column", 0.4, 0.4, 80, -800, 0.0016, 0.0016, false},
      // N -212: nu = -0.0996, under the bound 0.1: bending on d = 0.3565, mu = 50 /
      // (0.4 x 0.3565^2 x 13300) = 0.0739502; As = mu (1 + mu) 0.4 x 0.3565 x 13.3 / 348.
      {"small compression", "RC Beam", 0.4, 0.4, 50, -212, 0.00043283, 0, false},
  };
  for (const CasoSeccao& c : casos) {
    const Apontar barra = Seccao(c.b, c.h, 13.3, 348, c.funcao);
    double As = 0, Asc = 0;
    bool insuficiente = false;
    DimensionaSeccaoPilar(barra, As, Asc, c.M, c.N, c.b, c.h, insuficiente);
    Perto(c.As, As, c.nome);
    Perto(c.Asc, Asc, c.nome);
    EXPECT_EQ(insuficiente, c.insuficiente) << c.nome;
    // The sign of the moment does not change the areas.
    double As2 = 0, Asc2 = 0;
    DimensionaSeccaoPilar(barra, As2, Asc2, -c.M, c.N, c.b, c.h, insuficiente);
    EXPECT_DOUBLE_EQ(As2, As) << c.nome;
  }
  // Slab strip 1.0 x 0.2 with bars of at most 12 mm under 25 mm: a = 0.031, d = 0.169;
  // mu = 30 / (1 x 0.169^2 x 13300) = 0.0789762; As = mu (1 + mu) x 0.169 x 13.3 / 348.
  double As = 0, Asc = 0;
  ArmaduraFlexaoComposta(Seccao(1.0, 0.2, 13.3, 348), As, Asc, 30, 0);
  Perto(0.00055039, As, "slab strip");
  EXPECT_EQ(Asc, 0);
  // A larger cover option moves the bars in and asks for more steel: 35 mm,
  // d = 0.159, mu = 30 / (0.159^2 x 13300) = 0.0892227; As = mu (1 + mu) 0.159 x 13.3 / 348.
  RecobrimentoLaje = 35;
  As = Asc = 0;
  ArmaduraFlexaoComposta(Seccao(1.0, 0.2, 13.3, 348), As, Asc, 30, 0);
  Perto(0.00059056, As, "slab strip, cover 35");
}

TEST_F(SeccaoEmD, AColumnRoundsEachFaceWithItsOwnShareOfTheSection) {
  // b = 0.3, h = 0.5, fcd 10, fsyd 400, N = -450: nu = -0.3, beyond 0.1; mu = 0;
  // g = 0.5 - 0.0435 / 0.5 = 0.413; w = 0.55 x 0.3 x 0.55 / 0.413 = 0.219734; each
  // face w x 0.00375 / 2 = 0.000412001.
  double As = 0, Asc = 0;
  bool insuficiente = false;
  DimensionaSeccaoPilar(Seccao(0.3, 0.5, 10, 400, "RC Beam"), As, Asc, 0, -450, 0.3, 0.5, insuficiente);
  Perto(0.000412001, As, "beam");
  Perto(0.000412001, Asc, "beam");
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

TEST_F(SeccaoEmD, AreasOnlyGrowAndTheMarkIsNeverCleared) {
  const Apontar barra = Seccao(0.5, 0.5, 10, 400);
  double As = 0, Asc = 0;
  bool insuficiente = true;
  // d = 0.4565, b d^2 fcd = 1041.961, b d fcd / fsyd = 0.00570625. M 500: mu = 0.479864,
  // w' = 0.169864 / (1 - 0.0435 / 0.4565) = 0.187755; (0.41 + w') and w' x 0.00570625.
  DimensionaSeccaoPilar(barra, As, Asc, 500, 0, 0.5, 0.5, insuficiente);
  DimensionaSeccaoPilar(barra, As, Asc, 125, 0, 0.5, 0.5, insuficiente);  // mu 0.12: smaller
  Perto(0.00341094, As, "kept");
  Perto(0.00107138, Asc, "kept");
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

TEST_F(SeccaoEmD, SlabBendingHasNoRoundingAndNoMark) {
  // Bars of at most 25 mm under 25 mm: a = 0.0375, d = 0.4625; mu = 1500 / (0.5 x
  // 0.4625^2 x 10000) = 1.402484; w' = 1.092484 / (1 - 0.0375 / 0.4625) = 1.188880;
  // b d fcd / fsyd = 0.00578125.
  DiametroMaximoLaje = 25;
  double As = 0, Asc = 0;
  ArmaduraFlexaoComposta(Seccao(0.5, 0.5, 10, 400, "RC Column"), As, Asc, 1500, 0);
  Perto(0.00924352, As, "slab overloaded");
  Perto(0.00687321, Asc, "slab overloaded");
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
  // d = 0.4565, b d^2 fcd = 1041.961, b d fcd / fsyd = 0.00570625. Mmax 125: mu 0.119966
  // -> 7.66680 cm2 on T_P3; Mmin -250: mu 0.239932 -> 16.97607 cm2 on T_N3.
  Perto(7.66680, P3, "T_P3");
  Perto(16.97607, N3, "T_N3");
  // tau1 (fcd 10) = 545.1715; VRc = tau1 x 0.5 x 0.45 = 122.66; (200 - 122.66) / 162000
  Perto(0.00047738531, Asw, "stirrups");
  EXPECT_FALSE(traccao);
  EXPECT_FALSE(insuficiente);

  // Direction 3 reads Flector.Dir2: a stored -125 is M = 125 on T_N2.
  Eq(1, 1).Flector.Dir2.c = -125;
  double N2 = -1, P2 = -1;
  EnvolventePilarDir3(1, barra, 0.0, N2, P2, Asw, insuficiente);
  Perto(7.66680, N2, "T_N2");
  EXPECT_EQ(P2, 0);
  EXPECT_EQ(Asw, 0);  // Transv.Dir2 is zero
}

TEST_F(EnvolventeBetao, StoredNegativeMomentPutsItsSteelOnTP3) {
  Loja(1, 1);
  Eq(1, 1).Flector.Dir3.c = -100;
  double N3, P3, Asw;
  bool traccao = false, insuficiente = false;
  // b 0.3, h 0.5, fcd 20: d = 0.4565, mu = 100 / (0.3 x 0.4565^2 x 20000) = 0.0799774;
  // (mu + mu^2) x 0.3 x 0.4565 x 20 / 400 x 10000 = 5.91444 cm2
  EnvolventePilarDir2(1, Seccao(0.3, 0.5, 20, 400), 0.5, N3, P3, Asw, traccao, insuficiente);
  Perto(5.91444, P3, "T_P3");
  EXPECT_EQ(N3, 0);
}

TEST_F(EnvolventeBetao, TorsionSteelAndTheWholeTensionGoToBothFaces) {
  Loja(2, 1);
  Eq(1, 1).Torcao.c = 20;
  Eq(2, 1).Axial.c = 100;  // the whole 100 kN, all in the steel: 50 / 400000 a face
  double N3, P3, Asw;
  bool traccao = true, insuficiente = false;
  EnvolventePilarDir2(1, Seccao(0.5, 0.5, 10, 400), 0, N3, P3, Asw, traccao, insuficiente);
  // hef = 0.08333, Aef = 0.2025, uef = 1.8; tT = 592.6 > tau1: TRc = 0.
  // stirrups 20 / (2 x 0.2025 x 400000); L = 20 / 0.405 x 1.8 / 400000 = 0.000222222;
  // faces 1.25 + 0.9 x 0.5 x L x 10000 = 1.25 + 1 cm2.
  Perto(0.00012345679, Asw, "torsion stirrups");
  Perto(2.25, P3, "T_P3");
  Perto(2.25, N3, "T_N3");
  EXPECT_FALSE(traccao);  // designed, nothing to report
  EXPECT_FALSE(insuficiente);

  // With 1200 kNm as well, the moment about the tension bars 1200 - 100 x 0.2065 is
  // above b d^2 fcd = 1041.96: a tension the section cannot carry.
  Eq(2, 1).Flector.Dir3.c = -1200;
  EnvolventePilarDir2(1, Seccao(0.5, 0.5, 10, 400), 0, N3, P3, Asw, traccao, insuficiente);
  EXPECT_TRUE(traccao);
  EXPECT_TRUE(insuficiente);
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
