// Stirrups of a run: the diameter and spacing chosen from the shear steel, the hoop
// rhythm along the samples and between faces, the hoop corners and the column ties.
#include "design_frames/core/Armaduras.h"
#include "design_frames/core/Estribos.h"
#include "design_frames/core/ResultadosPilares.h"
#include "workspace/core/Configuracao.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // The run 0 .. 0.6 with free ends: the end hoops stand half the spacing off
  // each end, at most 0.05 m (0.05, 0.55), and the 0.5 m between them takes two
  // spacings of 0.25: hoops at 0.05, 0.3 and 0.55.
  ASSERT_EQ(aros.size(), 3u);
  EXPECT_EQ(FimListaArmadurasCorrente, aros.back()->Next);
  const double z[] = {0.05, 0.3, 0.55};
  // Offsets: a 6 mm hoop, the largest of the run, keeps the 25 mm cover: its centre
  // line 28 mm from the faces, e3 0.25 - 0.028 = 0.222, e2 0.15 - 0.028 = 0.122.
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

TEST_F(Estribos, AHoopIsOfTheBarItStandsIn) {
  // A run 0 .. 0.7 of two bars that meet at 0.4 with nothing else there (a beam
  // drawn in two pieces): one zone of 6 mm at 0.25 m, hoops at 0.05, 0.25, 0.45 and
  // 0.65 (0.6 m in three spacings of 0.2). The two past 0.4 are of the second bar;
  // they were all given the first, and the second bar had no hoop of its own.
  PontoDimensionamento* p = Amostras(7, 1e-6);
  int k = 0;
  for (PontoDimensionamento* s = p; s && s->Next; s = s->Next) s->NumBarra = k++ < 4 ? 7 : 8;
  DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
  const auto aros = Aros();
  ASSERT_EQ(aros.size(), 4u);
  const double z[] = {0.05, 0.25, 0.45, 0.65};
  const int n[] = {7, 7, 8, 8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(aros[std::size_t(i)]->P1.z, z[i], 1e-12) << i;
    EXPECT_EQ(aros[std::size_t(i)]->n, n[i]) << i;
  }
}

TEST_F(Estribos, AnImpossibleSampleEndsTheHoopsAndAShortRunStillGetsOne) {
  PontoDimensionamento* p = Amostras(5, 1e-6);
  // The fourth sample needs more than 20 mm at 0.075 m: the hoops end at 0.3,
  // where the choice failed (not a face): at 0.05 and 0.3 only.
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

TEST_F(Estribos, HoopsReachEveryFaceWithTheSpacingAskedThere) {
  // A 3.0 m run of 0.1 m stretches: 0.075 m asked over the first and last 0.7 m,
  // 0.2 m between. Faces at 0.3 and 2.7 (two columns 0.6 wide at the ends).
  std::vector<std::pair<double, double>> trocos;
  std::vector<double> esp;
  for (int i = 0; i < 30; ++i) {
    trocos.push_back({0.1 * i, 0.1 * (i + 1)});
    esp.push_back(i < 7 || i >= 23 ? 0.075 : 0.2);
  }
  std::vector<int> qual;
  const std::vector<double> x = PosicoesEstribos(trocos, esp, 0.3, 2.7, true, true, 0.025, &qual);
  ASSERT_GE(x.size(), 2u);
  // First and last hoop half of 0.075 off the faces.
  EXPECT_NEAR(x.front(), 0.3375, 1e-12);
  EXPECT_NEAR(x.back(), 2.6625, 1e-12);
  // 0.3375 .. 0.7 (0.3625 m) at 0.075 needs 5 spacings of 0.0725; 0.7 .. 2.3 (1.6 m)
  // at 0.2 needs 8; 2.3 .. 2.6625 again 5: 1 + 5 + 8 + 5 hoops.
  EXPECT_EQ(x.size(), 19u);
  for (std::size_t i = 1; i < x.size(); ++i) {
    const double asked = x[i] <= 0.7 + 1e-9 || x[i - 1] >= 2.3 - 1e-9 ? 0.075 : 0.2;
    EXPECT_LE(x[i] - x[i - 1], asked + 1e-12) << i;
    EXPECT_GT(x[i] - x[i - 1], 0.05) << i;
  }
  // A hoop stands at each change of spacing and takes the closer one.
  for (double limite : {0.7, 2.3}) {
    const auto it = std::find_if(x.begin(), x.end(), [&](double v) { return std::fabs(v - limite) < 1e-9; });
    ASSERT_NE(it, x.end()) << limite;
    EXPECT_DOUBLE_EQ(esp[std::size_t(qual[std::size_t(it - x.begin())])], 0.075) << limite;
  }
  // Half of 0.25 is more than 50 mm: 0.05 off the face; a stretch too short for two
  // hoops gets one in its middle; a free end is not approached nearer than the cover.
  EXPECT_NEAR(PosicoesEstribos({{0, 1}}, {0.25}, 0.2, 1.0, true, true, 0.025).front(), 0.25, 1e-12);
  const auto curto = PosicoesEstribos({{0, 1}}, {0.25}, 0.4, 0.46, true, true, 0.025);
  ASSERT_EQ(curto.size(), 1u);
  EXPECT_NEAR(curto[0], 0.43, 1e-12);
  EXPECT_NEAR(PosicoesEstribos({{0, 1}}, {0.075}, 0, 1, true, false, 0.045).front(), 0.045, 1e-12);
  EXPECT_NEAR(PosicoesEstribos({{0, 1}}, {0.075}, 0, 1, true, false, 0.045).back(), 1.0, 1e-12);
  // A face on the end of a stretch, 0.075 m up to 0.3 and 0.1 m past it, as one
  // drawing order or another rounds it: the hoops past the face are at 0.1 m, the
  // first 0.05 m off it either way (it stood 0.0375 off when the face fell a
  // rounding short of 0.3), and so at the end face a rounding past 0.3.
  for (double face : {std::nextafter(0.3, 0.0), 0.3, std::nextafter(0.3, 1.0)}) {
    const auto x = PosicoesEstribos({{0, 0.3}, {0.3, 0.6}}, {0.075, 0.1}, face, 0.6, true, true, 0.025);
    EXPECT_NEAR(x.front(), 0.35, 1e-12) << face - 0.3;
    const auto y = PosicoesEstribos({{0, 0.3}, {0.3, 0.6}}, {0.1, 0.075}, 0.0, face, true, true, 0.025);
    EXPECT_NEAR(y.back(), 0.25, 1e-12) << face - 0.3;
  }
}

TEST_F(Estribos, HoopsGiveTheSteelAskedUnderThemAndNoGapWiderThanTheirSpacing) {
  // Ten samples of 0.1 m, b 0.3, h 0.5 (smax 0.25). Asked 6.0e-4 m2/m: 8 mm at 0.075
  // (6.70e-4); 4.5e-4: 8 at 0.1 (5.03e-4); 9.0e-4: 10 at 0.075 (1.05e-3).
  // A: a 0.1 m stretch at 0.1 between two at 0.075 would lay its one step of 0.1
  // between hoops of 0.075; B: 8 and 10 mm both at 0.075 side by side are one zone,
  // which must carry the 10 mm where they are asked.
  const std::vector<double> casos[] = {{6e-4, 6e-4, 6e-4, 6e-4, 4.5e-4, 9e-4, 9e-4, 9e-4, 9e-4, 9e-4},
                                       {6e-4, 6e-4, 6e-4, 6e-4, 6e-4, 9e-4, 9e-4, 9e-4, 9e-4, 9e-4}};
  for (const std::vector<double>& asw : casos) {
    ReiniciaEstadoDimensionamento();
    IniciaDimensionamentoPortico();
    PontoDimensionamento* p = Amostras(10, 0);
    int i = 0;
    for (PontoDimensionamento* q = p; q && q->Next; q = q->Next) q->AswReq = asw[std::size_t(i++)];
    DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 10, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
    const auto aros = Aros();
    ASSERT_GE(aros.size(), 13u) << asw[4];
    for (std::size_t k = 0; k < aros.size(); ++k) {
      const double z = aros[k]->P1.z;
      // Each sample a hoop stands in (both at a sample's end) gets its steel.
      for (double lado : {-1e-9, 1e-9}) {
        const double pedida = asw[std::size_t(std::clamp(int(std::floor((z + lado) / 0.1)), 0, 9))];
        EXPECT_GE(Area(int(aros[k]->Dn), aros[k]->SarmT), pedida) << asw[4] << " hoop at " << z;
      }
      if (k == 0) continue;
      const double vao = z - aros[k - 1]->P1.z;
      EXPECT_LE(vao, std::max(aros[k]->SarmT, aros[k - 1]->SarmT) + 1e-9) << asw[4] << " hoop at " << z;
      EXPECT_LE(vao, 0.1 + 1e-9) << asw[4] << " hoop at " << z;
    }
  }
}

TEST_F(Estribos, EveryHoopWrapsTheBarsOfTheLargestHoop) {
  // Largest hoop of the run 8 mm, c = 25 mm: the bars' line 33 mm from the faces.
  // An 8 mm hoop has its centre line 29 mm from the faces (cover 25), a 6 mm one
  // 30 mm (cover 27), both touching the bars. b 0.3, h 0.5 (e3 along -x, e2 along y).
  PontoDimensionamento* p = Amostras(6, 1e-6);
  p->Next->Next->Next->AswReq = 4.5e-4;  // 6 mm tops out at 3.77e-4: 8 mm at 0.1 there
  EXPECT_EQ(DiametroEstriboCorrida(p, 13.3, 348, 0.3, 0.5), 8);
  DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 8, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
  bool oito = false, seis = false;
  for (Armadura a : Aros()) {
    const double face = a->Dn == 8 ? 0.029 : 0.030;
    oito = oito || a->Dn == 8;
    seis = seis || a->Dn == 6;
    EXPECT_NEAR(a->P1.x, -(0.25 - face), 1e-12) << a->Dn;
    EXPECT_NEAR(a->P1.y, 0.15 - face, 1e-12) << a->Dn;
  }
  EXPECT_TRUE(oito && seis);
  EXPECT_EQ(DiametroEstriboCorrida(Amostras(2, 1e-6), 13.3, 348, 0.3, 0.5), 6);
}

TEST_F(Estribos, StretchesOfOneSpacingKeepTheDiameterEachAsks) {
  // 0 .. 0.3 asks 3.0e-4 m2/m: 6 mm at 0.075 (2.83e-5 / 0.075 = 3.77e-4; 0.1 gives
  // only 2.83e-4); 0.3 .. 0.6 asks 5.5e-4: 6 mm falls short even at 0.075, 8 mm at
  // 0.1 gives 5.03e-4, at 0.075 6.70e-4. One spacing over the whole run, two
  // diameters asked: the run is laid as one zone of the larger, so every gap
  // between two hoops carries, with the thinner of the two, what each sample it
  // spans asks, and the hoops over the upper half are 8 mm.
  PontoDimensionamento* p = Amostras(6, 3.0e-4);
  for (PontoDimensionamento* s = p->Next->Next->Next; s && s->Next; s = s->Next) s->AswReq = 5.5e-4;
  ASSERT_EQ(DiametroEstriboCorrida(p, 13.3, 348, 0.3, 0.5), 8);
  DimensionaEstribos(Vertical(), p, ListaArmadurasCorrente, 0, 0, 0.025, 8, 13.3, 348, 0.3, 0.5, false, 0, 0, 16);
  const auto aros = Aros();
  ASSERT_GE(aros.size(), 8u);
  EXPECT_EQ(aros.front()->Dn, 8);
  for (std::size_t i = 0; i + 1 < aros.size(); ++i) {
    const double z0 = aros[i]->P1.z, z1 = aros[i + 1]->P1.z;
    const int d = std::min(aros[i]->Dn, aros[i + 1]->Dn);
    const double pedida = z1 > 0.3 + 1e-9 ? 5.5e-4 : 3.0e-4;
    EXPECT_GT(std::numbers::pi * (d / 1000.0) * (d / 1000.0) / 4 / (z1 - z0), pedida) << z0 << " .. " << z1;
    if (z0 >= 0.3) {
      EXPECT_EQ(aros[i]->Dn, 8) << z0;
    }
  }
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

TEST_F(Estribos, TieLegsWrapTheIntermediateBarsLaid) {
  // b 0.8, h 0.5, D20 bars at the corners (e2 +-0.359, e3 +-0.209) and one in the
  // middle of each face along b (e2 0). The count of two ties puts its legs at
  // e2 +-0.1343, clear of every bar; both go onto the middle bar, touching it on
  // the inner side: e2 = (20 + 6) / 2 mm = 0.013, legs from face to face on the
  // hoop's line e3 = +-((0.5 + 0.006) / 2 - 0.031) = +-0.222 (x = -e3).
  // A second column whose faces along b hold no middle bar gets no width legs.
  for (bool meio : {true, false}) {
    IniciaDimensionamentoPortico();
    for (double v : {-0.359, 0.0, 0.359})
      for (double w : {-0.209, 0.209})
        if (v != 0 || meio)
          InsereArmadura({0, 0, -0.05}, {0, 0, 0.5}, 7, Vertical(), 0, 0, 0, 0, 0, 0, 2 * v, 2 * w, T_Calculo,
                         w > 0 ? T_P3 : T_N3, 20, 1, 1, 1);
    DimensionaEstribos(Vertical(), Amostras(1, 1e-6), ListaArmadurasCorrente, 0, 0, 0.025, 6, 13.3, 348, 0.8, 0.5,
                       true, 2, 0, 20);
    std::vector<Armadura> aros;
    for (Armadura a : Aros())
      if (a->Tipo1 == T_T) aros.push_back(a);
    ASSERT_EQ(aros.size(), 1u) << meio;
    const auto c = Cadeia(aros[0]);
    if (!meio) {
      ASSERT_EQ(c.size(), 4u);  // the hoop and the closing point
      continue;
    }
    ASSERT_EQ(c.size(), 6u);
    EXPECT_NEAR(c[3].x, -0.222, 1e-12);
    EXPECT_NEAR(c[3].y, 0.013, 1e-12);
    EXPECT_NEAR(c[4].x, 0.222, 1e-12);
    EXPECT_NEAR(c[4].y, 0.013, 1e-12);
    EXPECT_NEAR(c[5].y, 0.372, 1e-12);
  }
}

TEST_F(Estribos, FarPointsAreReportedAndKept) {
  Ponto P;
  VerificaPontoArmadura({150, 0, 0}, Vertical(), P, 0.025, 6, 0.025, 6, 0, 0, 0, 1, 0.5, 0.3, 0, 0);
  EXPECT_NEAR(P.x, 150 - 0.219, 1e-12);
  EXPECT_NEAR(P.y, 0.119, 1e-12);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{"Reinforcement point with error!"});
}

}  // namespace
