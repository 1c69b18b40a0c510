// Longitudinal bars of a face: the layout rule of the choosers, the diameter range,
// the corner bars of a run and the intermediate bars stopped around a maximum.
#include "design_frames/core/EscolhaVaroes.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "support/ListaTeste.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Configuracao.h"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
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

TEST_F(EscolhaVaroes, CornerBarsLieInsideTheStirrupCorner) {
  Gama(10, 25);
  // Two samples from x = 0 to 0.2, offsets Db = 0.05, Dh = -0.1; b 0.3, h 0.5,
  // 10 mm bars inside an 8 mm stirrup with 25 mm cover: centres 0.025 + 0.008 +
  // 0.005 from both faces, y = +-(0.15 - 0.038) = +-0.112, z = +-(0.25 - 0.038) = +-0.212
  // about the offsets: each bar's surface 33 mm from the faces, on the stirrup.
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
  const double y = 0.112, z = 0.212;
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

// Samples i = 0.. of 0.1 m along x (PontoSeccao 0.1 i, PontoFim 0.1 (i + 1)) on a
// 0.3 x 0.5 section, with the given areas of face T_P3 (or T_P2) and its min marks.
PontoDimensionamento* Amostras(const std::vector<double>& areas, const std::vector<int>& minimos, bool faceH,
                               PontoDimensionamento*& ultimo) {
  PontoDimensionamento* p = ListaPontosDimensionamento;
  PontoDimensionamento* primeiro = p;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    p->PontoSeccao = {0.1 * double(i), 0, 0};
    p->PontoFim = {0.1 * double(i + 1), 0, 0};
    p->BBarra = 0.3;
    p->HBarra = 0.5;
    (faceH ? p->AsP2 : p->AsP3) = areas[i];
    ultimo = p;
    PontoDimensionamento* n = NovoPontoDimensionamento();
    p->Next = n;
    n->Last = p;
    p = n;
  }
  FimListaPontosDimensionamento = p;
  for (int i : minimos) {
    PontoDimensionamento* q = primeiro;
    for (int k = 0; k < i; ++k) q = q->Next;
    (faceH ? q->MarcaMinP2 : q->MarcaMinP3) = true;
  }
  return primeiro;
}

PontoDimensionamento* Amostra(PontoDimensionamento* primeiro, int i) {
  while (i-- > 0) primeiro = primeiro->Next;
  return primeiro;
}

TEST_F(EscolhaVaroes, IntermediateBarsStopInSymmetricPairsAndBothHalvesShareALine) {
  Gama(16, 16);
  // Corners 2 x 16 = 4.02 cm2; one bar of 16 per 2.01 cm2 more. At the maximum
  // (sample 2, 9 cm2) ni = trunc(4.98 / 2.01 + 1) = 3, s = (0.234 - 0.032 - 0.048) / 4
  // = 0.0385. Needs: sample 1 (5 cm2) 1, sample 3 (7 cm2) 2, sample 4 (5 cm2) 1; the
  // first sample and the min mark at 5 need none.
  PontoDimensionamento* ultimo = nullptr;
  PontoDimensionamento* p = Amostras({0.5, 5, 9, 7, 5, 0.5}, {0, 5}, false, ultimo);
  PontoDimensionamento* S = Amostra(p, 2);
  const TermosPosicao T = TermosPosicaoFace(T_P3, 0.3, 0.5, 0.025, 8);
  int ni = 0, D2 = 0;
  double s = 0;
  ArmaduraFaceB(S, ultimo, T_P3, true, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  EXPECT_EQ(ni, 3);
  EXPECT_EQ(D2, 16);
  EXPECT_NEAR(s, 0.0385, 1e-12);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());

  // Bar j from the negative edge of axis 2: -0.15 + 0.025 + 0.016 + j (0.016 + 0.0385)
  // - 0.008 + 0.008, so -0.0545, 0, 0.0545; across, on the stirrup with the cover:
  // 0.25 - 0.025 - 0.008 - 0.016 / 2 = 0.209.
  struct Esperada {
    double x1, x2, y, AsCur;
  };
  const Esperada esperadas[] = {
      // backward: two edge bars stop at sample 1 (need 1), the middle one at the first sample
      {0.3, 0.2, -0.0545, 5}, {0.3, 0.2, 0.0545, 5}, {0.3, 0.1, 0.0, 0.5},
      // forward: none at sample 3 (need 2, odd difference), the edge pair at sample 4,
      // the middle one at the min mark
      {0.2, 0.4, -0.0545, 5}, {0.2, 0.4, 0.0545, 5}, {0.2, 0.5, 0.0, 0.5},
  };
  const auto barras = Barras();
  ASSERT_EQ(barras.size(), std::size(esperadas));
  const double Ap = 5 * A(16);
  for (std::size_t i = 0; i < barras.size(); ++i) {
    const Armadura a = barras[i];
    const Esperada& e = esperadas[i];
    EXPECT_NEAR(a->P1.x, e.x1, 1e-12) << i;
    EXPECT_NEAR(a->P2.x, e.x2, 1e-12) << i;
    EXPECT_NEAR(a->P1.y, e.y, 1e-12) << i;
    EXPECT_NEAR(a->P2.y, e.y, 1e-12) << i;
    EXPECT_NEAR(a->P1.z, 0.209, 1e-12) << i;
    EXPECT_NEAR(a->P2.z, 0.209, 1e-12) << i;
    EXPECT_EQ(a->Tipo1, T_P3);
    EXPECT_EQ(a->Tipo2, T_Calculo);
    EXPECT_EQ(a->Dn, 16);
    EXPECT_EQ(a->n, 4);
    EXPECT_NEAR(a->As_Calc_Efc1, 9 / Ap, 1e-12) << i;
    EXPECT_NEAR(a->As_Calc_Efc2, e.AsCur / Ap, 1e-12) << i;
  }

  // Each backward half meets its forward half on one line: joined, three bars remain,
  // the edge pair over 0.2..0.4 and the middle bar over 0.1..0.5.
  JuntaBarrasColineares();
  struct Junta {
    double y, x1, x2;
  };
  std::vector<Junta> juntas;
  for (const Armadura a : Barras()) juntas.push_back({a->P1.y, std::min(a->P1.x, a->P2.x), std::max(a->P1.x, a->P2.x)});
  std::sort(juntas.begin(), juntas.end(), [](const Junta& a, const Junta& b) { return a.y < b.y; });
  const Junta esperadasJuntas[] = {{-0.0545, 0.2, 0.4}, {0.0, 0.1, 0.5}, {0.0545, 0.2, 0.4}};
  ASSERT_EQ(juntas.size(), std::size(esperadasJuntas));
  for (std::size_t i = 0; i < juntas.size(); ++i) {
    EXPECT_NEAR(juntas[i].y, esperadasJuntas[i].y, 1e-9) << i;
    EXPECT_NEAR(juntas[i].x1, esperadasJuntas[i].x1, 1e-9) << i;
    EXPECT_NEAR(juntas[i].x2, esperadasJuntas[i].x2, 1e-9) << i;
  }

  // Choosing only: the same layout, nothing inserted.
  NovaListaArmadurasCorrente();
  ArmaduraFaceB(S, ultimo, T_P3, false, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  EXPECT_EQ(ni, 3);
  EXPECT_TRUE(Barras().empty());
}

TEST_F(EscolhaVaroes, BarsGoOnOverAStretchOfEqualMinimaThatNeedsThem) {
  Gama(16, 16);
  // As a brace's face at its first node: the first two samples are equal minima of
  // 5 cm2, each needing trunc((5 - 4.02) / 2.01 + 1) = 1 bar of 16 beside the
  // corners; the maximum (9 cm2, 3 bars) is the last sample. Walking back from it
  // the edge pair stops at sample 2 (6 cm2, 1 bar), and the middle bar runs on over
  // both minima to the run's start: no sample is left with the corners alone.
  PontoDimensionamento* ultimo = nullptr;
  Amostras({5, 5, 6, 7, 9}, {0, 1}, false, ultimo);
  const TermosPosicao T = TermosPosicaoFace(T_P3, 0.3, 0.5, 0.025, 8);
  int ni = 0, D2 = 0;
  double s = 0;
  ArmaduraFaceB(ultimo, ultimo, T_P3, true, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  ASSERT_EQ(ni, 3);
  std::vector<std::pair<double, double>> xs;  // each bar's stretch, from its low end
  for (const Armadura a : Barras()) xs.push_back({std::min(a->P1.x, a->P2.x), std::max(a->P1.x, a->P2.x)});
  std::sort(xs.begin(), xs.end());
  ASSERT_EQ(xs.size(), 6u);  // three back to the start or sample 2, three over the last sample
  EXPECT_NEAR(xs[0].first, 0.0, 1e-12);
  EXPECT_NEAR(xs[0].second, 0.5, 1e-12);
  for (int i : {1, 2}) {
    EXPECT_NEAR(xs[std::size_t(i)].first, 0.3, 1e-12) << i;
    EXPECT_NEAR(xs[std::size_t(i)].second, 0.5, 1e-12) << i;
  }

  // Two equal minima between two maxima: each maximum's bars go on over the
  // minimum next to them only (0.2 m from each end), and joined they make three
  // bars over the run, none lost to an overlap.
  ReiniciaEstadoDimensionamento();
  PontoDimensionamento* p = Amostras({9, 5, 5, 9}, {1, 2}, false, ultimo);
  for (PontoDimensionamento* S : {p, ultimo})
    ArmaduraFaceB(S, ultimo, T_P3, true, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  JuntaBarrasColineares();
  ASSERT_EQ(Barras().size(), 3u);
  for (const Armadura a : Barras()) {
    EXPECT_NEAR(std::min(a->P1.x, a->P2.x), 0.0, 1e-12);
    EXPECT_NEAR(std::max(a->P1.x, a->P2.x), 0.4, 1e-12);
  }
}

TEST_F(EscolhaVaroes, FaceHBarsRunAlongAxis3OnTheNegativeSideOfAxis2) {
  Gama(16, 16);
  // Face T_P2 (width h = 0.5) at its last-but-one sample: 9 cm2 gives 3 x 16,
  // s = (0.5 - 0.066 - 0.032 - 0.048) / 4 = 0.0885; the forward walk stops all three
  // one step past the last sample. Along axis 3: -0.25 + 0.041 + j 0.1045 - 0.008
  // + 0.008; across axis 2 at -(0.15 - 0.025 - 0.008 - 0.008) = -0.109.
  PontoDimensionamento* ultimo = nullptr;
  PontoDimensionamento* p = Amostras({0.5, 9, 9}, {0}, true, ultimo);
  const TermosPosicao T = TermosPosicaoFace(T_P2, 0.3, 0.5, 0.025, 8);
  int ni = 0, D2 = 0;
  double s = 0;
  ArmaduraFaceH(Amostra(p, 1), ultimo, T_P2, true, false, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  ASSERT_EQ(ni, 3);
  const auto barras = Barras();
  ASSERT_EQ(barras.size(), 3u);
  const double z[] = {-0.25 + 0.041 + 0.1045, -0.25 + 0.041 + 3 * 0.1045, -0.25 + 0.041 + 2 * 0.1045};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(barras[i]->P1.x, 0.1, 1e-12);
    EXPECT_NEAR(barras[i]->P2.x, 0.3, 1e-12);
    EXPECT_NEAR(barras[i]->P1.y, -0.109, 1e-12);
    EXPECT_NEAR(barras[i]->P2.z, z[i], 1e-12) << i;
  }
  // A maximum at the last sample is laid like any other: the backward walk from it
  // and the three bars over the last sample itself.
  NovaListaArmadurasCorrente();
  ArmaduraFaceH(ultimo, ultimo, T_P2, true, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4, 9.0 / 10000, 9.0);
  int sobreUltima = 0;
  for (Armadura a : Barras())
    if (std::fabs(a->P1.x - ultimo->PontoSeccao.x) < 1e-12 && std::fabs(a->P2.x - ultimo->PontoFim.x) < 1e-12)
      ++sobreUltima;
  EXPECT_EQ(sobreUltima, 3);
}

TEST_F(EscolhaVaroes, AStretchOfAColumnRunLaysItsBarsOnTheRunsLines) {
  Gama(16, 16);
  // The run's largest area, 9 cm2, lays 3 bars of 16 at s = 0.0385 (lines at
  // -0.0545, 0 and 0.0545 along axis 2). A stretch needing 7 cm2 lays
  // trunc(2.98 / 2.01 + 1) = 2 of them, on the edge lines; by its own layout
  // (s = (0.234 - 0.032 - 0.032) / 3 = 0.0567) they would lie at -0.0367 and
  // 0.0367, 18 mm beside the bars of a stretch laid on the run's lines. 5 cm2 lays one.
  const GrelhaFace grelha{16, 3, 0.0385};
  const TermosPosicao T = TermosPosicaoFace(T_P3, 0.3, 0.5, 0.025, 8);
  struct Caso {
    double area;
    std::vector<double> y;
  } casos[] = {{7, {-0.0545, 0.0545}}, {5, {-0.0545}}};
  for (const Caso& c : casos) {
    NovaListaArmadurasCorrente();
    PontoDimensionamento* ultimo = nullptr;
    PontoDimensionamento* p = Amostras({0.5, c.area, c.area}, {0}, false, ultimo);
    int ni = 0, D2 = 0;
    double s = 0;
    ArmaduraFaceB(Amostra(p, 1), ultimo, T_P3, true, false, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 4,
                  c.area / 10000, 9.0, &grelha);
    EXPECT_EQ(ni, int(c.y.size())) << c.area;
    EXPECT_EQ(D2, 16);
    const auto barras = Barras();
    ASSERT_EQ(barras.size(), c.y.size()) << c.area;
    for (std::size_t i = 0; i < barras.size(); ++i) {
      EXPECT_NEAR(barras[i]->P1.x, 0.1, 1e-12);
      EXPECT_NEAR(barras[i]->P2.x, 0.3, 1e-12);
      EXPECT_NEAR(barras[i]->P1.y, c.y[i], 1e-12) << c.area << " " << i;
      EXPECT_NEAR(barras[i]->P1.z, 0.209, 1e-12);
    }
  }
}

TEST_F(EscolhaVaroes, AFaceKeepsOneSetOfLinesWhileItsBarsKeepTheirRoom) {
  // A 0.25 m face, cover 25 mm, 8 mm hoops: 0.25 - 0.05 - 0.016 = 0.184 m between
  // the hoop's legs. A face's lines come from its largest area; a layout tighter
  // than the clear spacing still gives them while no two centres come closer than
  // max(D1, D2, 20 mm), so the stretches of a run never lay bars on lines of their own.
  struct Caso {
    int gama, D1;
    double area;  // cm2
    bool linhas;
    int D2, ni;
    double s;
    bool curta = false;
    double W = 0.25;
  } casos[] = {
      // 15 - 9.817 = 5.183 cm2: 16 mm needs 3 (s = 0.086 / 4 = 21.5 mm < 25), 20 mm
      // needs 2, s = (0.134 - 0.040) / 3 = 31.3 mm: fits.
      {25, 25, 15, true, 20, 2, 0.094 / 3},
      // 22 cm2: 25 mm needs trunc(12.183 / 4.909 + 1) = 3, s = (0.134 - 0.075) / 4 =
      // 14.75 mm: too tight, but centres 39.75 mm apart.
      {25, 25, 22, true, 25, 3, 0.01475},
      // 30 cm2: 5 bars of 25, s = (0.134 - 0.125) / 6 = 1.5 mm, centres 26.5 mm apart.
      {25, 25, 30, true, 25, 5, 0.0015},
      // 35 cm2: 6 bars of 25 need 0.150 m of the 0.134: no room. The face is short
      // and gets the most steel that keeps the clear spacing: 25 mm, 2 bars, s =
      // (0.134 - 0.050) / 3 = 28 mm > 25 (3 would leave 9.75 mm): 9.82 cm2, more
      // than 20 mm (2 bars, 6.28), 16 mm (2) or 10 mm (3).
      {25, 25, 35, true, 25, 2, 0.084 / 3, true},
      // 10 mm only, 0.184 - 0.020 = 0.164 m: 6 cm2 lays 6 bars, s = 0.104 / 7 =
      // 14.9 mm, centres 24.9 mm apart; 8 cm2 lays 9, s = 0.074 / 10, centres 17.4 mm.
      {10, 10, 6, true, 10, 6, 0.104 / 7},
      // 8 cm2 on 10 mm only: the most that keeps 20 mm clear is 4, s = 0.124 / 5.
      {10, 10, 8, true, 10, 4, 0.124 / 5, true},
      // Not one bar beside two corner bars of 32 mm on a 0.09 m face.
      {32, 32, 30, false, 0, 0, 0, false, 0.09},
  };
  for (const Caso& c : casos) {
    Gama(10, c.gama);
    GrelhaFace g{99, 99, 99};
    EXPECT_EQ(GrelhaDaFace(2, c.D1, c.area / 10000, c.W, -0.025, -8, g), c.linhas) << c.area;
    EXPECT_EQ(g.curta, c.curta) << c.area;
    EXPECT_EQ(g.D2, c.D2) << c.area;
    EXPECT_EQ(g.ni, c.ni) << c.area;
    EXPECT_NEAR(g.s, c.s, 1e-12) << c.area;
  }
}

TEST_F(EscolhaVaroes, TightLayoutsWarnWithTheElementSectionAndLayout) {
  Gama(16, 16);
  // 15 cm2 needs trunc(10.98 / 2.01 + 1) = 6 bars of 16: on 0.3 m s = (0.234 - 0.032
  // - 0.096) / 7 = 0.01514, below 20 mm; on 0.5 m s = 0.306 / 7 = 0.0437 fits.
  const QString detalheB = "[bxh] 0.300x0.500, Bar 2Dn 16 + 6Dn 16, s = 0.015, AsMax=15.000";
  struct Caso {
    bool faceH;
    double area;
    QStringList linhas;
  };
  const Caso casos[] = {
      {false, 15,
       {"The element, 12 (Story[]), at face b, without regulamentary spacing bar!", detalheB,
        "The element, 12 (Story[]), at face b, without regulamentary bar spacing!", detalheB}},
      // 28 cm2 needs 12 bars of 16 on h: s = (0.434 - 0.032 - 0.192) / 13 = 0.01615.
      {true, 28,
       {"The element, 12 (Story[]), at face h, with main bar without correct spacing!",
        "[bxh] 0.300x0.500, Bars 2Dn 16 + 12Dn 16, s = 0.016, AsMax=28.000",
        "The element, 12 (Story[]), at face h, with main bar without correct spacing!",
        "[bxh] 0.300x0.500, Bars 2Dn 16 + 12Dn 16, s = 0.016, AsMax=28.000"}},
      {true, 15, {}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstadoDimensionamento();
    PontoDimensionamento* ultimo = nullptr;
    PontoDimensionamento* p = Amostras({c.area, c.area, c.area}, {}, c.faceH, ultimo);
    const TipoA1 tipo = c.faceH ? T_P2 : T_P3;
    const TermosPosicao T = TermosPosicaoFace(tipo, 0.3, 0.5, 0.025, 8);
    int ni = 0, D2 = 0;
    double s = 0;
    if (c.faceH)
      ArmaduraFaceH(Amostra(p, 1), ultimo, tipo, false, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 12,
                    c.area / 10000, c.area);
    else
      ArmaduraFaceB(Amostra(p, 1), ultimo, tipo, false, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 12,
                    c.area / 10000, c.area);
    EXPECT_EQ(EstadoJanelaDim.ListBox1, c.linhas) << c.faceH << " " << c.area;
  }

  // A backward walk from the first sample checks nothing: no warning, s kept.
  ReiniciaEstadoDimensionamento();
  PontoDimensionamento* ultimo = nullptr;
  PontoDimensionamento* p = Amostras({15, 15}, {}, false, ultimo);
  double s = 0.0151;
  VerificaFaceB_Espacamento(0, p, ultimo, true, true, EixosGlobais(), TermosPosicaoFace(T_P3, 0.3, 0.5, 0.025, 8), 16,
                            6, 16, 2, 12, T_P3, s, 15);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());
  EXPECT_EQ(s, 0.0151);
  EXPECT_TRUE(Barras().empty());
}

TEST_F(EscolhaVaroes, AFaceShortOfSectionIsNamedAndGetsTheMostSteelThatFits) {
  Gama(16, 16);
  // 60 cm2 on face b of 0.3 x 0.5 (cover 25, hoop 8): trunc(55.98 / 2.01 + 1) = 28
  // bars of 16 where 0.234 - 0.032 = 0.202 m holds 12 side by side. The most that
  // keeps 20 mm clear: 5, s = (0.202 - 0.080) / 6 = 20.3 mm (6 would leave 14.3).
  PontoDimensionamento* ultimo = nullptr;
  PontoDimensionamento* p = Amostras({60, 60, 60}, {}, false, ultimo);
  const TermosPosicao T = TermosPosicaoFace(T_P3, 0.3, 0.5, 0.025, 8);
  int ni = 0, D2 = 0;
  double s = 0;
  ArmaduraFaceB(Amostra(p, 1), ultimo, T_P3, true, true, 0, EixosGlobais(), 2, 16, ni, D2, s, T, 12, 60.0 / 10000,
                60.0);
  ASSERT_FALSE(EstadoJanelaDim.ListBox1.isEmpty());
  EXPECT_EQ(EstadoJanelaDim.ListBox1.front(), "The element, 12 (Story[]), at face b, with not enought section!");
  EXPECT_EQ(ni, 5);
  EXPECT_EQ(D2, 16);
  EXPECT_NEAR(s, 0.122 / 6, 1e-12);
  // Five lines of 16 mm, each covered over the whole run by the two walks.
  std::map<long, double> lineas;
  for (Armadura a : Barras()) {
    EXPECT_EQ(a->Dn, 16);
    lineas[std::lround(a->P1.y * 1e5)] += std::fabs(a->P2.x - a->P1.x);
  }
  EXPECT_EQ(lineas.size(), 5u);
}

// Two bars along a member of storey 3 (samples over 0..0.3 m): the clear space
// between them, centres less the two half diameters, must reach max(D, 20 mm); a
// pair with less names the member under the cut and its storey, once.
TEST_F(EscolhaVaroes, BarsWithLessClearSpaceThanTheRuleNameTheirMemberAndStorey) {
  struct Caso {
    int D;
    double centros;  // m
    bool nomeado;
  } casos[] = {
      {25, 0.040, true},    // 15 mm clear < 25 (though the centres are 40 mm apart)
      {25, 0.0505, false},  // 25.5 mm clear
      {10, 0.029, true},    // 19 mm clear < 20
      {10, 0.0305, false},  // 20.5 mm clear
      {12, 0.0, true},      // one on the other
  };
  ListaTeste l;
  Apontar r = Registo(Elmnt, {0, 0, 0}, {0.3, 0, 0});
  r.Texto[4] = "3";
  l.Junta(r);
  const Aponta antes = ListaCalculo;
  ListaCalculo = l.cabeca;
  for (const Caso& c : casos) {
    ReiniciaEstadoDimensionamento();
    PontoDimensionamento* ultimo = nullptr;
    PontoDimensionamento* p = Amostras({1, 1, 1}, {}, false, ultimo);
    Armadura lista = NovaArmadura(), fim = lista;
    for (double y : {0.0, c.centros}) {
      fim->P1 = {0, y, 0};
      fim->P2 = {0.3, y, 0};
      fim->Tipo1 = T_P3;
      fim->Dn = c.D;
      Armadura n = NovaArmadura();
      fim->Next = n;
      n->Last = fim;
      fim = n;
    }
    EXPECT_EQ(VerificaFolgaBarras(p, lista, 1), !c.nomeado) << c.D << " " << c.centros;
    EXPECT_EQ(EstadoJanelaDim.ListBox1,
              c.nomeado ? QStringList{"The element, 1 (Story[3]), with bars not fitting its section!"} : QStringList{})
        << c.D << " " << c.centros;
  }
  ListaCalculo = antes;
}

}  // namespace
