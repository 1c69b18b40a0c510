// Stirrups of a run: the diameter and spacing chosen from the shear steel, the hoop
// rhythm along the samples, the hoop corners and the column ties.
#include "design_frames/core/Estribos.h"
#include "design_frames/core/ResultadosPilares.h"
#include "workspace/core/Configuracao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

const char* const SemPar = "Section of beam cant absorve Transverse Effort";

class Estribos : public ::testing::Test {
 protected:
  void SetUp() override {
    d0 = DiametroMinimoEstribo;
    s0 = EspacamentoMinimoEstribo;
    DiametroMinimoEstribo = 6;
    EspacamentoMinimoEstribo = 75;
    ReiniciaEstadoDimensionamento();
    IniciaDimensionamentoPortico();
  }
  void TearDown() override {
    DiametroMinimoEstribo = d0;
    EspacamentoMinimoEstribo = s0;
    ReiniciaEstadoDimensionamento();
  }
  // Axes of a column standing on the origin: e1 = z, e2 = y, e3 = -x.
  static MTX3D Vertical() {
    MTX3D E;
    E[1][3] = 1;
    E[2][2] = 1;
    E[3][1] = -1;
    return E;
  }
  // k samples of 0.1 m up the z axis with the shear steel asw, bar number 7.
  static PontoDimensionamento* Amostras(int k, double asw) {
    PontoDimensionamento* cabeca = ListaPontosDimensionamento;
    PontoDimensionamento* s = cabeca;
    for (int i = 0; i < k; ++i) {
      s->PontoSeccao = {0, 0, 0.1 * i};
      s->PontoFim = {0, 0, 0.1 * (i + 1)};
      s->AswReq = asw;
      s->NumBarra = 7;
      PontoDimensionamento* n = NovoPontoDimensionamento();
      n->Last = s;
      s->Next = n;
      s = n;
    }
    return cabeca;
  }
  static std::vector<Armadura> Aros() {
    std::vector<Armadura> v;
    for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) v.push_back(a);
    return v;
  }
  static std::vector<Ponto> Cadeia(Armadura a) {
    std::vector<Ponto> v;
    for (Amarracao c = a->AmarrarP2; c && c->Next; c = c->Next) v.push_back(c->P);
    return v;
  }
  int d0 = 0, s0 = 0;
};

// Bar area per metre of one leg, as the choice computes it.
double Area(int d, double s) { return std::numbers::pi * (d / 1000.0) * (d / 1000.0) / 4 / s; }

TEST_F(Estribos, ChoiceTakesTheSmallestDiameterAndForItTheLargestSpacing) {
  struct Caso {
    double Asw, smax;
    int espMin;
    bool ok;
    int d;
    double s;
  };
  const Caso casos[] = {
      {1e-6, 0.3, 75, true, 6, 0.25},     // tiny demand
      {1e-6, 0.18, 75, true, 6, 0.15},    // 0.2 m deep beam: smax 0.18
      {5e-4, 0.25, 75, true, 8, 0.1},     // 6 mm tops out at 3.77e-4; 8 mm/0.1 gives 5.03e-4
      {3.5e-4, 0.25, 75, true, 6, 0.075}, // 6 mm at 0.075 m: 3.77e-4
      {3.5e-4, 0.25, 100, true, 8, 0.125},  // 100 mm option: 0.075 m not offered
      {Area(6, 0.25), 0.3, 75, true, 6, 0.2},  // equal is not enough
      {0.005, 0.25, 75, false, 0, 0},     // 20 mm at 0.075 m gives 4.19e-3
  };
  for (const Caso& c : casos) {
    int d = 0;
    double s = 0;
    EXPECT_EQ(EscolheEstribo(c.Asw, c.smax, 6, c.espMin, d, s), c.ok) << c.Asw;
    if (!c.ok) continue;
    EXPECT_EQ(d, c.d) << c.Asw;
    EXPECT_DOUBLE_EQ(s, c.s) << c.Asw;
  }
  int d = 0;
  double s = 0;
  // 0.05 m is never taken; minimum diameters outside the table give nothing.
  EXPECT_FALSE(EscolheEstribo(Area(20, 0.075), 0.3, 20, 50, d, s));
  EXPECT_FALSE(EscolheEstribo(1e-6, 0.3, 25, 75, d, s));
  EXPECT_FALSE(EscolheEstribo(1e-6, 0.3, 32, 75, d, s));
  EXPECT_FALSE(EscolheEstribo(NAN, 0.3, 6, 75, d, s));
}

TEST_F(Estribos, HoopsFollowTheStretchesAndSitAtTheCornerOffsets) {
  // b 0.3, h 0.5, fcd 13.3, fsyd 348: Vc = 0.6 x 1045.7 x 0.15 = 94.1 kN below
  // tau2 b h / 6 = 99.75, so smax = min(0.3, 0.45, 0.5) = 0.3 and 6 mm at 0.25 m.
  PontoDimensionamento* p = Amostras(6, 1e-6);
  DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
  const auto aros = Aros();
  // Stretches end at 0.1 ... 0.6: hoops at 0, 0.25 and 0.5.
  ASSERT_EQ(aros.size(), 3u);
  EXPECT_EQ(FimListaArmadurasCorrente, aros.back()->Next);
  const double z[] = {0, 0.25, 0.5};
  // Offsets: the hoop reaches out round the 16 mm bars by no more than its own 6 mm,
  // so its centre line stays 28 mm from the faces: e3 0.506/2 - 0.025 - 0.006 =
  // 0.222, e2 0.306/2 - 0.031 = 0.122.
  for (int i = 0; i < 3; ++i) {
    const Armadura a = aros[i];
    EXPECT_EQ(a->Tipo1, T_T);
    EXPECT_EQ(a->Tipo2, T_Calculo);
    EXPECT_EQ(a->Dn, 6);
    EXPECT_DOUBLE_EQ(a->SarmT, 0.25);
    EXPECT_EQ(a->n, 7);
    EXPECT_NEAR(a->P1.x, -0.222, 1e-12);
    EXPECT_NEAR(a->P1.y, 0.122, 1e-12);
    EXPECT_NEAR(a->P1.z, z[i], 1e-12);
    EXPECT_NEAR(a->P2.x, 0.222, 1e-12);
    EXPECT_NEAR(a->P2.y, 0.122, 1e-12);
    const auto c = Cadeia(a);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].x, 0.222, 1e-12);
    EXPECT_NEAR(c[0].y, -0.122, 1e-12);
    EXPECT_NEAR(c[1].x, -0.222, 1e-12);
    EXPECT_NEAR(c[1].y, -0.122, 1e-12);
    EXPECT_NEAR(c[2].x, -0.222, 1e-12);
    EXPECT_NEAR(c[2].y, 0.122, 1e-12);
    ASSERT_TRUE(a->AmarrarP1);
    EXPECT_FALSE(a->AmarrarP1->Next);
  }
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());
}

TEST_F(Estribos, AnImpossibleSampleEndsTheHoopsAndAShortRunStillGetsOne) {
  PontoDimensionamento* p = Amostras(5, 1e-6);
  // The fourth sample needs more than 20 mm at 0.075 m: hoops at 0 and 0.25 only.
  p->Next->Next->Next->AswReq = 0.01;
  DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
  EXPECT_EQ(Aros().size(), 2u);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{SemPar});

  IniciaDimensionamentoPortico();
  EstadoJanelaDim.ListBox1.clear();
  DiametroMinimoEstribo = 25;  // an option the table does not hold: the message, no hoop
  DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.3, 0.5,
                     false, 0, 0, 16);
  EXPECT_TRUE(Aros().empty());
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{SemPar});

  IniciaDimensionamentoPortico();
  DiametroMinimoEstribo = 6;
  DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.3, 0.5,
                     false, 0, 0, 16);
  EXPECT_EQ(Aros().size(), 1u);
}

TEST_F(Estribos, WideColumnsGetWidthTiesFromTheirResult) {
  // b 0.5, h 0.3, one intermediate bar of 16 mm on the faces along b:
  // W = 0.5 - 0.05 - 0.006 - 0.032 = 0.412, g = 0.206 (m = 1), nt = 1;
  // y = 0.206 + 0.016 - 0.016, leg at e2 = 0.044 - 0.031 = 0.013; 0.032 is not
  // below 0.25 - 0.025 - 0.206 = 0.019, so no mirrored tie; the closing point
  // goes back to the corner (e3 -0.122, e2 0.222: the hoop 28 mm from the faces).
  Apontar coluna;
  coluna.Pontos2 = {0, 0, 3};
  GuardaResultadoPilar(coluna, 1, 4, 16, 1, 16, 0, 16, 0, 16, 0, 16);
  DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.5, 0.3,
                     true, 5, 5, 16);
  auto aros = Aros();
  ASSERT_EQ(aros.size(), 1u);
  const auto c = Cadeia(aros[0]);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_NEAR(c[3].x, -0.122, 1e-12);
  EXPECT_NEAR(c[3].y, 0.013, 1e-12);
  EXPECT_NEAR(c[4].x, 0.122, 1e-12);
  EXPECT_NEAR(c[4].y, 0.013, 1e-12);
  EXPECT_NEAR(c[5].x, 0.122, 1e-12);
  EXPECT_NEAR(c[5].y, 0.222, 1e-12);

  // 0.4 m wide: no ties at all, whatever the counts.
  IniciaDimensionamentoPortico();
  DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.4, 0.4,
                     true, 3, 3, 16);
  aros = Aros();
  ASSERT_EQ(aros.size(), 1u);
  EXPECT_EQ(Cadeia(aros[0]).size(), 3u);
  // Absurd counts without a result lay no ties and never divide by zero.
  IniciaDimensionamentoPortico();
  DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.9, 0.9,
                     true, NAN, 1e300, 16);
  aros = Aros();
  ASSERT_EQ(aros.size(), 1u);
  EXPECT_EQ(Cadeia(aros[0]).size(), 3u);
}

TEST_F(Estribos, FarPointsAreReportedAndKept) {
  Ponto P;
  VerificaPontoArmadura({150, 0, 0}, Vertical(), P, 0.025, 6, 0.025, 6, 0, 0, 0, 1, 0.5, 0.3, 0, 0);
  EXPECT_NEAR(P.x, 150 - 0.219, 1e-12);
  EXPECT_NEAR(P.y, 0.119, 1e-12);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{"Reinforcement point with error!"});
}

}  // namespace
