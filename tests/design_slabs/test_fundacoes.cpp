// Footing design against hand calculations: sizing, bar choice, eccentricity,
// foundation beams, continuous supports, names and the footing sheets.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Rigidez.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/Recorte.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "support/CalculoTeste.h"
#include "support/ModeloDimensionamento.h"
#include "support/LeitorDxf.h"
#include "support/TextosSobrepostosDxf.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

const double Fixo[6] = {1, 1, 1, 1, 1, 1};

class Fundacoes : public CalculoTeste {
 protected:
  void SetUp() override {
    CalculoTeste::SetUp();
    ReiniciaEstadoPlacas();
    DiametroMinimoSapata = 10;
    DiametroMaximoSapata = 25;
    RecobrimentoSapata = 25;
  }
  void TearDown() override {
    ReiniciaEstadoPlacas();
    CalculoTeste::TearDown();
  }
  // A 0.3 x 0.3 concrete column standing on p, 3 m high.
  Aponta Pilar(Ponto p, const char* rotulo = "Colmn 1", const char* piso = "Floor 1") {
    Aponta fim = AcrescentaBarra(Fim(), p, {p.x, p.y, p.z + 3}, 0.09, 0.000675, 0.000675, 0.00114);
    Aponta b = fim->Last;
    b->Texto[2] = "RC Column";
    b->Int[2] = b->Int[3] = 0.3;
    b->Texto[4] = piso;
    b->Texto[5] = rotulo;
    return b;
  }
  Aponta Viga(Ponto a, Ponto b, const char* rotulo = "1", const char* piso = "Floor 1") {
    Aponta fim = AcrescentaBarra(Fim(), a, b, 0.15, 0.0054, 0.001125, 0.0016);
    Aponta v = fim->Last;
    v->Int[2] = 0.3;
    v->Int[3] = 0.5;
    v->Texto[4] = piso;
    v->Texto[5] = rotulo;
    return v;
  }
  Aponta Apoio(Ponto p) {
    Apoio_(p, Fixo);
    return Fim()->Last;
  }
  void Carga(Ponto p, std::initializer_list<double> v, const char* tipo = "Dead") {
    Junta(CargaNodal(p, "G", tipo, v));
  }
  void Analisa() {
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_TRUE(CalculaEsforcosCasoUnico());
  }
  // One run: soil default, ratio 1.5 for all, bar stress default.
  bool Corre(QStringList& m) {
    caixas.RespondeEntrada(std::nullopt);
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    caixas.RespondeEntrada(std::nullopt);
    return DimensionaFundacoes(150, m);
  }
  static int ContaBarras(double y0, bool aoLongoX) {
    int n = 0;
    for (Armadura a = ListaArmadurasFundacoes; a && a->Next; a = a->Next)
      if ((std::fabs(a->P1.y - a->P2.y) < 1e-9) == aoLongoX) ++n;
    (void)y0;
    return n;
  }
  static int ContaSapatas() {
    int n = 0;
    for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) n += e->Tipos == Sapata;
    return n;
  }
};

TEST_F(Fundacoes, CentredAndBentFootingsSizedAndReinforcedAsByHand) {
  // N 500 kN: bx grows first until bx >= 1.5 by, then in turn; ends at 2.0 x 1.4
  // with h = max(0.3, (2.0 - 0.3)/4) = 0.425 and 500/2.8 + 25 x 0.425 = 189.196 kPa.
  // Tie x: (2.0 - 0.3) x 189.196 x 2.8 / 8 = 112.57 kN, d = 0.4 m, 6.47 cm2 over
  // 1.4 m: 9 bars of 10 mm, s = (1.4 - 0.05 - 0.016 - 0.09)/8 = 0.1555 m.
  // Tie y: 72.84 kN, 4.19 cm2 over 2.0 m: 6 bars give s 0.375 > 0.25, so s 0.25 and
  // n = trunc(1.874/0.25) + 2 = 9; laid from -0.965 m every 0.25 m below 1.0: 8.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  EXPECT_TRUE(caixas.SemRespostas());
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const Apontar& F = ListaSapatas[0].F;
  EXPECT_NEAR(F.Int[3], 500, 1e-6);
  EXPECT_NEAR(F.Int[7], 2.0, 1e-9);
  EXPECT_NEAR(F.Int[8], 1.4, 1e-9);
  EXPECT_NEAR(F.Int[9], 0.425, 1e-9);
  EXPECT_NEAR(F.Int[10], 500 / 2.8 + 25 * 0.425, 1e-6);
  EXPECT_EQ(F.Int[11], 10);
  EXPECT_NEAR(F.Int[12], 0.1555, 1e-9);
  EXPECT_EQ(F.Int[13], 10);
  EXPECT_NEAR(F.Int[14], 0.25, 1e-12);
  EXPECT_EQ(ContaBarras(0, true), 9);
  EXPECT_EQ(ContaBarras(0, false), 8);
  EXPECT_EQ(F.Texto[2], "1");
  EXPECT_EQ(F.Texto[5], "Colmn 1");
  // The bars along x lie on the cover: their axis at z = 0 - 0.425/2 + 0.025 + 0.005.
  EXPECT_NEAR(ListaArmadurasFundacoes->P1.z, -0.425 / 2 + 0.025 + 0.005, 1e-12);
  const QStringList avisos = caixas.Mensagens();
  EXPECT_TRUE(avisos.contains("The program calculates only vertical reactions on foundations!"));
  EXPECT_EQ(ContaSapatas(), 1);

  // N 400 kN with My 80 kNm: e1 = 0.2 m, sizes 2.2 x 1.5 reached from 2.1 x 1.5
  // (400/3.15 + 25 x 0.45 + 480/(3.15 x 2.1) = 210.8 kPa): h = (2.2 - 0.3)/4 = 0.475
  // and 400/3.3 + 25 x 0.475 + 6 x 400 x 0.2 / (3.3 x 2.2) = 199.203 kPa.
  ReiniciaEstadoAnalise();
  ReiniciaEstadoPlacas();
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -400, 0, 80, 0});
  Analisa();
  ASSERT_TRUE(Corre(m));
  const Apontar& G = ListaSapatas[0].F;
  EXPECT_NEAR(std::fabs(G.Int[5]), 80, 1e-6);
  EXPECT_NEAR(G.Int[7], 2.2, 1e-9);
  EXPECT_NEAR(G.Int[8], 1.5, 1e-9);
  EXPECT_NEAR(G.Int[9], 0.475, 1e-9);
  EXPECT_NEAR(G.Int[10], 400 / 3.3 + 25 * 0.475 + 6 * 400 * 0.2 / (3.3 * 2.2), 1e-6);
}

TEST_F(Fundacoes, BarChoiceTable) {
  struct Caso {
    const char* nome;
    int dMin, dMax;
    double B, As;
    int n, D;
    double s;
  } casos[] = {
      // 2 bars of 10 mm would be 1.814 m apart: capped at 0.25, n = trunc(1.834/0.25) + 2.
      {"little steel", 10, 25, 2.0, 0.5, 9, 10, 0.25},
      // 40 cm2 over 1 m: 10 and 12 mm leave no room; 16 mm: 20 bars at 0.0396 < 0.072;
      // 20 mm: 13 bars, s = (1 - 0.066 - 0.26)/12 = 0.05617 < 0.072; 25 mm: 9 bars,
      // s = (1 - 0.066 - 0.225)/8 = 0.0886, 44.2 cm2 > 40.
      {"heavy steel", 10, 25, 1.0, 40, 9, 25, 0.088625},
      // Nothing fits: the last diameter tried stands, with a negative spacing.
      {"nothing fits", 10, 12, 0.3, 40, 36, 12, (0.3 - 0.066 - 36 * 0.012) / 35},
      // No diameter in the range.
      {"empty range", 25, 10, 2.0, 5, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    DiametroMinimoSapata = c.dMin;
    DiametroMaximoSapata = c.dMax;
    int n = -1, D = -1;
    double s = -1;
    EscolheArmaduraSapata(8, n, D, s, c.B, c.As, 0.025, 0.25);
    EXPECT_EQ(n, c.n);
    EXPECT_EQ(D, c.D);
    EXPECT_NEAR(s, c.s, 1e-9);
  }
  EXPECT_EQ(MaiorRealFundacoes(1, 2), 2);
  EXPECT_EQ(MaiorRealFundacoes(3, 2), 3);
}

TEST_F(Fundacoes, EccentricityFromTheSupportFlagsAndTheColumnOffsets) {
  // Direction 1 (-) under a vertical 0.3 x 0.3 column (local 2 along x): the column
  // stands at the footing's -x edge, ex = -(1.2/2 - 0.15) = -0.45.
  Aponta p = Pilar({0, 0, 0});
  Aponta a = Apoio({0, 0, 0});
  a->Int[10] = 1;
  Apontar F;
  F.Pontos1 = {0, 0, 0};
  F.Int[7] = 1.2;
  F.Int[8] = 1.0;
  QStringList m;
  double ex = 9, ey = 9;
  DeterminaExcentricidade(ex, ey, F, m);
  EXPECT_NEAR(ex, -0.45, 1e-12);
  EXPECT_NEAR(ey, 0, 1e-12);
  // Flag (+) in direction 2 and a section offset of 0.1 along local 2 (global x).
  a->Int[10] = 0;
  a->Int[11] = 1;
  p->Int[13] = 0.1;
  DeterminaExcentricidade(ex, ey, F, m);
  EXPECT_NEAR(ex, 0.1, 1e-12);
  EXPECT_NEAR(ey, 0.5 - 0.15, 1e-12);
  EXPECT_TRUE(m.isEmpty());
  // No support at the centre.
  F.Pontos1 = {7, 7, 0};
  DeterminaExcentricidade(ex, ey, F, m);
  EXPECT_EQ(ex, 0);
  EXPECT_EQ(m, QStringList{"Erro na procura de apoio!"});
}

TEST_F(Fundacoes, FoundationBeamTakesTheEccentricMoment) {
  // One beam along +x, L 5, E 30 GPa, I2 0.0054, footing at end 1 with ex 0.2 and
  // N 500: My = -N ex = -100 kNm at end 1; shears -M/L = +20; rotation
  // 2 M L / (6 E 1e6 I2) = -1000 / 972000.
  Viga({0, 0, 0}, {5, 0, 0});
  EsforcosBarras.assign(2, {});
  DeslocamentosBarras.assign(2, {});
  NumCasos = NumColunas = 1;
  Apontar F;
  F.Pontos1 = {0, 0, 0};
  bool fx = false, fy = true;
  QStringList m;
  EXPECT_TRUE(VigasDeEquilibrio(F, fx, fy, 0, 500 * 0.2, true, m));
  EXPECT_TRUE(fx);
  EXPECT_FALSE(fy);
  EXPECT_NEAR(EsforcosBarras[1][5], -100, 1e-9);
  EXPECT_NEAR(EsforcosBarras[1][11], 0, 1e-12);
  EXPECT_NEAR(EsforcosBarras[1][3], 20, 1e-9);
  EXPECT_NEAR(EsforcosBarras[1][9], 20, 1e-9);
  EXPECT_NEAR(DeslocamentosBarras[1][5], -1000.0 / 972000.0, 1e-12);
  // The polynomials were rebuilt from the corrected end forces.
  ASSERT_EQ(TabelaEquacoes.size(), 2u);
  EXPECT_NE(TabelaEquacoes[1][1][1].Flector.Dir3.c, 0.0);
  // The same beam drawn towards -x with the footing at its end 2: the share flips
  // sign and goes to F[11]; the rotation takes -M L / (6 E 1e6 I2).
  ReiniciaEstadoAnalise();
  Viga({5, 0, 0}, {0, 0, 0});
  EsforcosBarras.assign(2, {});
  DeslocamentosBarras.assign(2, {});
  NumCasos = NumColunas = 1;
  VigasDeEquilibrio(F, fx, fy, 0, 500 * 0.2, true, m);
  EXPECT_NEAR(EsforcosBarras[1][11], 100, 1e-9);
  EXPECT_NEAR(EsforcosBarras[1][3], -20, 1e-9);
  EXPECT_NEAR(DeslocamentosBarras[1][5], -500.0 / 972000.0, 1e-12);
  // A beam with a vertical local axis 2 is reported and left out.
  ReiniciaEstadoAnalise();
  Viga({0, 0, 0}, {5, 0, 0})->Ang = 90;
  EsforcosBarras.assign(2, {});
  DeslocamentosBarras.assign(2, {});
  m.clear();
  VigasDeEquilibrio(F, fx, fy, 0, 100, true, m);
  EXPECT_EQ(m, QStringList{"Found a beam 1 with the axis 2 with vertical direction, not considered!"});
  EXPECT_EQ(EsforcosBarras[1][5], 0);
}

TEST_F(Fundacoes, RepeatedRunsCorrectTheAnalysisOnceAndReplaceTheirFootings) {
  // A column at the -x edge of its footing, tied back by a beam to a second support.
  Aponta a = Apoio({0, 0, 0});
  a->Int[10] = 1;
  Pilar({0, 0, 0});
  Viga({0, 0, 0}, {5, 0, 0}, "1", "Floor 0");
  Apoio({5, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500});
  Analisa();
  const MTRZ_Type2 antes = EsforcosBarras;
  QStringList m;
  ASSERT_TRUE(Corre(m));
  const MTRZ_Type2 depois = EsforcosBarras;
  const double ex = ListaSapatas[0].F.Int[15];
  EXPECT_LT(ex, -0.1);
  // The beam (bar 2) carries -N ex at its end 1 on top of the analysis.
  const double N = ListaSapatas[0].F.Int[3];
  EXPECT_NEAR(depois[2][5] - antes[2][5], -N * ex, 1e-6);
  EXPECT_EQ(ContaSapatas(), 2);
  const int barras = ContaBarras(0, true) + ContaBarras(0, false);
  EXPECT_TRUE(caixas.Mensagens().contains(
      "In case of excentricity of foundations will be necessary recalculate the reinforcement! (The deflection of "
      "foundation beams couldnt be identical to structure for excentricity)!"));

  ASSERT_TRUE(Corre(m));
  EXPECT_EQ(EsforcosBarras, depois);
  EXPECT_EQ(ListaSapatas[0].F.Int[3], N);
  EXPECT_EQ(ContaSapatas(), 2);
  EXPECT_EQ(ContaBarras(0, true) + ContaBarras(0, false), barras);

  // A new analysis is corrected from its own end forces.
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(EsforcosBarras, antes);
  ASSERT_TRUE(Corre(m));
  EXPECT_EQ(EsforcosBarras, depois);
}

TEST_F(Fundacoes, EnvelopeReactionsTakeTheLargestValueAndCorrectEveryCombination) {
  // Dead 500 and live 100 kN: state 1 gives 500, the combination 1.35 x 500 + 1.5 x 100 = 825.
  Aponta a = Apoio({0, 0, 0});
  a->Int[10] = 1;
  Pilar({0, 0, 0});
  Viga({0, 0, 0}, {5, 0, 0});
  Apoio({5, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500}, "Dead");
  Junta(CargaNodal({0, 0, 3}, "Q", "Live", {0, 0, -100}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  const auto antes = EsforcosCombinacoes;
  QStringList m;
  ASSERT_TRUE(Corre(m));
  EXPECT_TRUE(caixas.Mensagens().contains("Reactions from envelope (only maximum values)"));
  EXPECT_NEAR(ListaSapatas[0].F.Int[3], 825, 1e-6);
  EXPECT_EQ(NumColunas, 2);  // the store keeps its combinations
  const auto depois = EsforcosCombinacoes;
  const double ex = ListaSapatas[0].F.Int[15];
  EXPECT_NEAR(depois[1][2][2][5] - antes[1][2][2][5], -825 * ex, 1e-6);
  EXPECT_NEAR(depois[1][1][2][5] - antes[1][1][2][5], -825 * ex, 1e-6);
  ASSERT_TRUE(Corre(m));
  EXPECT_EQ(EsforcosCombinacoes, depois);
}

// A load applied at the support node itself reaches the footing once, through the
// reaction: 300 kN at the column's top and 200 kN at its base carry the 500 kN footing
// above (2.0 x 1.4); in the envelope, dead 500 kN at the top and live 100 kN at the base
// give at most 1.35 x 500 + 1.5 x 100 = 825.
TEST_F(Fundacoes, LoadAtTheSupportNodeReachesTheFootingOnce) {
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -300});
  Carga({0, 0, 0}, {0, 0, -200});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  EXPECT_NEAR(ListaSapatas[0].F.Int[3], 500, 1e-6);
  EXPECT_NEAR(ListaSapatas[0].F.Int[7], 2.0, 1e-9);
  EXPECT_NEAR(ListaSapatas[0].F.Int[8], 1.4, 1e-9);

  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoPlacas();
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500});
  Junta(CargaNodal({0, 0, 0}, "Q", "Live", {0, 0, -100}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  EXPECT_NEAR(ListaSapatas[0].F.Int[3], 825, 1e-6);
}

TEST_F(Fundacoes, ContinuousSupportFootingsMergeIntoOneAndTakeAStandardType) {
  // Three point supports of one continuous support along x under 300, 600 and 300
  // kN: one footing, centred on the support, labels joined, 1200 kN without moment.
  // 4.4 long (margins 0.2), widened to 1.5: 1200/6.6 + 25 x 0.3 = 189.3 kPa (1.4:
  // 202.3); a new standard type adds 0.5, 0.5, 0.2: 4.9 x 2.0 x 0.5, 1200/9.8 + 12.5.
  Apontar c;
  c.Tipos = ApoC;
  c.Pontos1 = {0, 0, 0};
  c.Pontos2 = {4, 0, 0};
  Junta(c);
  for (double x : {0.0, 2.0, 4.0}) {
    Apoio({x, 0, 0})->Texto[1] = "ApoioContinuo";
    Pilar({x, 0, 0}, x == 2.0 ? "Colmn 2" : x == 0 ? "Colmn 1" : "Colmn 3");
    Carga({x, 0, 3}, {0, 0, x == 2.0 ? -600.0 : -300.0});
  }
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const Apontar& F = ListaSapatas[0].F;
  EXPECT_NEAR(F.Pontos1.x, 2.0, 1e-12);
  EXPECT_NEAR(F.Pontos2.x, 4.0, 1e-12);
  EXPECT_EQ(F.Texto[5], "Colmn 1, Colmn 2, Colmn 3");
  EXPECT_NEAR(F.Int[3], 1200, 1e-6);
  EXPECT_NEAR(F.Int[5], 0, 1e-6);
  EXPECT_NEAR(F.Int[7], 4.9, 1e-9);
  EXPECT_NEAR(F.Int[8], 2.0, 1e-9);
  EXPECT_NEAR(F.Int[9], 0.5, 1e-9);
  EXPECT_NEAR(F.Int[10], 1200 / 9.8 + 12.5, 1e-9);
  EXPECT_EQ(F.Texto[2], "1");
  EXPECT_EQ(ContaSapatas(), 1);
  EXPECT_TRUE(m.isEmpty());
}

TEST_F(Fundacoes, EqualFootingsShareTheFirstName) {
  std::vector<SapataCalculo> S(4);
  const double medidas[4][3] = {{2, 1.4, 0.425}, {1.5, 1.5, 0.3}, {2.0005, 1.4, 0.425}, {2, 1.4, 0.4254}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 3; ++j) S[static_cast<size_t>(i)].F.Int[7 + j] = medidas[i][j];
    S[static_cast<size_t>(i)].F.Texto[2] = QString::number(i + 1);
  }
  QString nome;
  EXPECT_FALSE(ProcuraSapataIgual(S, 0, nome));
  EXPECT_FALSE(ProcuraSapataIgual(S, 1, nome));
  ASSERT_TRUE(ProcuraSapataIgual(S, 2, nome));
  EXPECT_EQ(nome, "1");
  ASSERT_TRUE(ProcuraSapataIgual(S, 3, nome));
  EXPECT_EQ(nome, "1");
}

// The texts of the sheet numbered n, in order (a bar's label on its line).
QStringList Textos(int n) {
  QStringList t;
  FolhaDesenho* f = ProcuraFolha(FolhasFundacoes, n);
  for (LineApo2D l = f ? f->PrimeiraLinha : nullptr; l && l->Next; l = l->Next)
    if (l->LineType == Dados || !l->Texto.isEmpty()) t << l->Texto;
  return t;
}

// Each text of a table sheet's file inside its cell: no line of the file crosses
// the box the text may take there (from the start of its baseline, 0.9 of its height
// a character long as a viewer's font may draw it, its capitals above the baseline
// and a third of its height below). Answers how many texts were checked.
int TextosDentroDasCelulas(int n) {
  const FolhaDesenho* f = ProcuraFolha(FolhasFundacoes, n);
  if (!f) return 0;
  QString camada;
  int omitidas = 0;
  const FicheiroDxf d = LeDxf(DxfFolha(*f, JanelaDxf::Fundacoes, camada, LarguraTextoDxfPadrao, omitidas));
  EXPECT_TRUE(d.erro.isEmpty());
  std::vector<std::array<double, 4>> linhas;
  for (const EntidadeDxf& e : d.entidades)
    if (e.tipo == "LINE") linhas.push_back({e.Real(10), e.Real(20), e.Real(11), e.Real(21)});
  int textos = 0;
  for (const EntidadeDxf& e : d.entidades) {
    if (e.tipo != "TEXT" || e.Texto(1).empty()) continue;
    ++textos;
    const double x = e.Real(10), y = e.Real(20), h = e.Real(40);
    const double x0 = x, x1 = x + 0.9 * h * double(e.Texto(1).size()), y0 = y - h / 3, y1 = y + h;
    for (const auto& l : linhas) {
      const bool vertical = std::fabs(l[0] - l[2]) < 1e-9, horizontal = std::fabs(l[1] - l[3]) < 1e-9;
      const bool corta =
          (vertical && l[0] > x0 && l[0] < x1 && std::max(l[1], l[3]) > y0 && std::min(l[1], l[3]) < y1) ||
          (horizontal && l[1] > y0 && l[1] < y1 && std::max(l[0], l[2]) > x0 && std::min(l[0], l[2]) < x1);
      EXPECT_FALSE(corta) << "sheet " << n << ": \"" << e.Texto(1) << "\" at (" << x << ", " << y << "), " << h
                          << " high, crossed by the line (" << l[0] << ", " << l[1] << ")-(" << l[2] << ", " << l[3]
                          << ")";
    }
  }
  return textos;
}

TEST_F(Fundacoes, SheetsHoldTheTypeTableOnePlanPerStoryAndTheQuantities) {
  // Three identical footings at positions 1, 3 and 4, another size at 2: types "1",
  // "2", "1", "1" and two table rows.
  for (double x : {0.0, 5.0, 10.0, 15.0}) {
    Pilar({x, 0, 0}, "Colmn", "Floor 1");
    Apoio({x, 0, 0});
    Carga({x, 0, 3}, {0, 0, x == 5.0 ? -900.0 : -500.0});
  }
  // A story standing on nothing gets no plan.
  Viga({10, 0, 3}, {15, 0, 3}, "7", "Floor 2");  // equal loads at both ends: carries nothing
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 4u);
  QStringList nomes;
  for (const SapataCalculo& s : ListaSapatas) nomes << s.F.Texto[2].toQString();
  EXPECT_EQ(nomes, (QStringList{"1", "2", "1", "1"}));
  EXPECT_EQ(FolhasListadas(FolhasFundacoes), (QStringList{"1", "2", "3"}));
  // A header row, then one row per type with all six columns.
  const QStringList tabela = Textos(1);
  ASSERT_EQ(tabela.size(), 18);
  EXPECT_EQ(tabela.mid(0, 6), (QStringList{"FOUNDATION", "bx x by x h [m]", "PRESSURE", "BARS ALONG bx",
                                           "BARS ALONG by", "ON IT"}));
  EXPECT_EQ(tabela[6], "Foundation 1");
  EXPECT_EQ(tabela[7], "2.000 x 1.400 x 0.425");
  EXPECT_EQ(tabela[8], "t [kPa] = 189");
  EXPECT_EQ(tabela[9], "Dn  10 // 0.155");
  EXPECT_EQ(tabela[10], "Dn  10 // 0.250");
  EXPECT_EQ(tabela[11], "Colmn");
  EXPECT_EQ(tabela[12], "Foundation 2");
  // The plan of Floor 1: the four footings and one label for the run of columns.
  const QStringList planta = Textos(2);
  EXPECT_EQ(planta.count("Foundation 1"), 3);
  EXPECT_EQ(planta.count("Foundation 2"), 1);
  EXPECT_EQ(planta.count("Colmn"), 1);
  // Quantities: 3 x (2.8 m2, 2.89 m2 formwork, 1.19 m3, 17.663 kg) plus footing 2.
  const QStringList q = Textos(3);
  ASSERT_EQ(q.size(), 12);
  EXPECT_EQ(q[0], "FOUNDATIONS ");
  EXPECT_EQ(q[6], "Total");
  EXPECT_EQ(q[7], "  4 un");
  const Apontar& G = ListaSapatas[1].F;
  const double kg = [](double D1, double s1, double D2, double s2) {
    return (D1 * D1 / 1e6 * std::numbers::pi / 4 * 7700 / s1 + D2 * D2 / 1e6 * std::numbers::pi / 4 * 7700 / s2);
  }(G.Int[11], G.Int[12], G.Int[13], G.Int[14]) * G.Int[7] * G.Int[8];
  EXPECT_EQ(q[8], QString::number(3 * 2.8 + G.Int[7] * G.Int[8], 'f', 3) + " m2");
  EXPECT_EQ(q[9], QString::number(3 * 2.89 + 2 * (G.Int[7] + G.Int[8]) * G.Int[9], 'f', 3) + " m2");
  EXPECT_EQ(q[11], QString::number(3 * 17.66296 + kg, 'f', 3) + " kg");
  // Both tables read whole, on screen as in their files: no text crosses a line.
  EXPECT_EQ(TextosDentroDasCelulas(1), 18);
  EXPECT_EQ(TextosDentroDasCelulas(3), 12);
  // Every bar was marked and the plan's story "Dim".
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) {
      EXPECT_EQ(e->Texto[6], e->Texto[4] == "Floor 1" ? "Dim" : "Not Dim");
    }
}

TEST_F(Fundacoes, SteelOfTheQuantityTable) {
  // 12 mm at 0.15 m both ways on 1.5 x 1.5: 2 x (0.012^2 pi/4 x 7700 / 0.15) x 2.25 = 26.125 kg.
  std::vector<SapataCalculo> S(1);
  Apontar& F = S[0].F;
  F.Int[7] = F.Int[8] = 1.5;
  F.Int[9] = 0.4;
  F.Int[11] = F.Int[13] = 12;
  F.Int[12] = F.Int[14] = 0.15;
  F.Texto[2] = "1";
  DesenhaFolhasFundacoes(FolhasFundacoes, S, 150);
  const QStringList q = Textos(2);  // no story: the quantities follow the table
  ASSERT_EQ(q.size(), 12);
  EXPECT_EQ(q[8], "2.250 m2");
  EXPECT_EQ(q[9], "2.400 m2");
  EXPECT_EQ(q[10], "0.900 m3");
  EXPECT_EQ(q[11], "26.125 kg");
}

TEST_F(Fundacoes, SheetsSayNoBarsAndDrawTheEdgeBeamsAFloorReplaced) {
  // A column on a support, and beam 3 replaced by the floor division with two edge
  // pieces; an interior grillage bar of the floor is slab, not drawn.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  for (double x : {0.0, 2.5}) Viga({x, 0, 3}, {x + 2.5, 0, 3}, "3")->Texto[3] = "Contorno";
  Viga({0, 1, 3}, {5, 1, 3}, "9")->Texto[3] = "N Contorno";
  // A footing whose bars along x did not fit (spacing -0.025).
  std::vector<SapataCalculo> S(1);
  Apontar& F = S[0].F;
  F.Pontos1 = F.Pontos2 = {0, 0, 0};
  F.Int[7] = F.Int[8] = 1.0;
  F.Int[9] = 0.3;
  F.Int[11] = F.Int[13] = 25;
  F.Int[12] = -0.025;
  F.Int[14] = 0.15;
  F.Texto[2] = "1";
  F.Texto[4] = "Floor 1";
  DesenhaFolhasFundacoes(FolhasFundacoes, S, 150);
  const QStringList tabela = Textos(1);
  ASSERT_EQ(tabela.size(), 11);  // the footing carries no label: its cell is empty
  EXPECT_EQ(tabela[9], "no bars");
  EXPECT_EQ(tabela[10], "Dn  25 // 0.150");
  const QStringList planta = Textos(2);
  EXPECT_EQ(planta.count("Beam 3"), 1);
  EXPECT_EQ(planta.count("Beam 9"), 0);
  EXPECT_EQ(planta.count("Foundation 1"), 1);
}

// The written plan shows the building from above, x to the right and y up: a model
// point (x, y) at (x, y) in the file.
TEST_F(Fundacoes, WrittenPlanHasTheBeamCornersWhereTheyBelong) {
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Viga({0, 0, 3}, {4, 0, 3}, "1");  // along x, 0.3 wide
  Viga({0, 0, 3}, {0, 2, 3}, "2");  // along y
  std::vector<SapataCalculo> S(1);
  Apontar& F = S[0].F;
  F.Pontos1 = F.Pontos2 = {0, 0, 0};
  F.Int[7] = F.Int[8] = 1.0;
  F.Int[9] = 0.3;
  F.Int[11] = F.Int[13] = 12;
  F.Int[12] = F.Int[14] = 0.15;
  F.Texto[2] = "1";
  F.Texto[4] = "Floor 1";
  DesenhaFolhasFundacoes(FolhasFundacoes, S, 150);
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Fundacoes, ListaCalculo, FolhasFundacoes, {}, mensagens);
  // The command says what it wrote.
  ASSERT_FALSE(mensagens.isEmpty());
  EXPECT_TRUE(mensagens.back().startsWith("Written: " + PastaTemporaria +
                                          "FileProject01_Fund_2D_1.dxf to FileProject01_Fund_2D_"))
      << mensagens.back().toStdString();
  QFile ficheiro(PastaTemporaria + "FileProject01_Fund_2D_2.dxf");
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  const FicheiroDxf f = LeDxf(ficheiro.readAll());
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  // Beam 1's side y = 0.15 runs to its corner (4, 0.15); beam 2's side x = 0.15 to
  // its corner (0.15, 2).
  EXPECT_TRUE(TemLinhaDxf(f, 0, 0.15, 4, 0.15));
  EXPECT_TRUE(TemLinhaDxf(f, 0.15, 0, 0.15, 2));
  EXPECT_FALSE(TemLinhaDxf(f, 0.15, 0, 0.15, 4));  // turned a quarter
  // The footing's outline, 1 x 1 around the support.
  EXPECT_TRUE(TemLinhaDxf(f, -0.5, -0.5, 0.5, -0.5));
}

TEST_F(Fundacoes, BadInputIsRefusedOrAskedAgain) {
  QStringList m;
  // No results.
  EXPECT_FALSE(DimensionaFundacoes(150, m));
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
  // A support without bars: 100.1 x 100.1 m and the 20 m message, at once.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Apoio({9, 9, 0});
  Carga({0, 0, 3}, {0, 0, 500});  // uplift on the column
  Analisa();
  caixas.Limpa();
  // Soil: text, zero, then 150; ratio asked for each footing: 3 refused, then 1.2.
  for (const char* t : {"abc", "0", "150"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  caixas.RespondePergunta(RespostaCaixa::Ok);
  for (const char* t : {"3", "1.2", "1"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  for (const char* t : {"-5", "400"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  ASSERT_TRUE(DimensionaFundacoes(150, m));
  EXPECT_TRUE(caixas.SemRespostas());
  const auto& ch = caixas.Chamadas();
  ASSERT_GE(ch.size(), 6u);
  EXPECT_EQ(ch[1].texto, "Maximum Soil Compression [kPa] :");
  EXPECT_EQ(ch[1].defeito, "200");
  const auto relacao = std::find_if(ch.begin(), ch.end(), [](const ChamadaCaixa& c) { return c.defeito == "1"; });
  ASSERT_NE(relacao, ch.end());
  EXPECT_EQ(relacao->titulo, "Define relation on foundation between bx and by, value accepted between [1,2] ?");
  EXPECT_EQ(relacao->texto, "N(500.000 kN) relation between Mx(0.000 kNm) and My(0.000 kNm) ");
  // Zero soil stress and a negative bar stress are each answered before the prompt returns.
  EXPECT_EQ(caixas.Mensagens().count("Maximum Soil Compression must be positive!"), 1);
  EXPECT_EQ(caixas.Mensagens().count("Reinforcement bar tension must be positive!"), 1);
  EXPECT_EQ(m.filter("Found one foundation with negative load or zero, please correct! Support [").size(), 2);
  EXPECT_TRUE(m.contains("Found one foundation with negative load or zero, please correct! Support [1] (0.000, 0.000, "
                         "0.000): N = -500.000 kN"));
  EXPECT_EQ(m.count("Found foundation with excentricity impossible, maximum dimension is 20m!"), 1);
  ASSERT_EQ(ListaSapatas.size(), 2u);
  // The uplifted footing grows until its weight balances 500 kN; the pressure stays finite.
  const Apontar& F = ListaSapatas[0].F;
  EXPECT_GE(25 * F.Int[9] * F.Int[7] * F.Int[8] - 500, -1e-9);
  EXPECT_NEAR(ListaSapatas[1].F.Int[7], 100.1, 1e-9);
  EXPECT_NEAR(ListaSapatas[1].F.Int[8], 100.1, 1e-9);
  for (const SapataCalculo& s : ListaSapatas)
    for (int j = 1; j <= 16; ++j) EXPECT_TRUE(std::isfinite(s.F.Int[j]));
}

TEST_F(Fundacoes, NoBarFitsLaysNoBarsAndSaysWhere) {
  // Only 6 mm bars on a 0.4 m wide footing whose tie needs far more than fits.
  DiametroMinimoSapata = DiametroMaximoSapata = 6;
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500});
  Analisa();
  QStringList m;
  caixas.RespondeEntrada(QStringLiteral("100000"));  // soil: the first size passes
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondeEntrada(QStringLiteral("1"));  // fs 1 MPa: a huge area
  ASSERT_TRUE(DimensionaFundacoes(150, m));
  const Apontar& F = ListaSapatas[0].F;
  EXPECT_LE(F.Int[12], 0);
  EXPECT_TRUE(m.contains("Foundation 1: no bar fits along x, no bars laid!"));
  EXPECT_EQ(ContaBarras(0, true), 0);
}


// Edge pressures of a case (N, Mx, My about the centre) under a footing bx x by x h
// with bx along x: (25 h A + N)/A +- 6 |My|/(A bx) +- 6 |Mx|/(A by).
std::pair<double, double> Bordos(double N, double Mx, double My, double bx, double by, double h) {
  const double A = bx * by, s0 = (25 * h * A + N) / A, m = 6 * std::fabs(My) / (A * bx) + 6 * std::fabs(Mx) / (A * by);
  return {s0 + m, s0 - m};
}

TEST_F(Fundacoes, EnvelopeFootingIsSizedForEveryCombinationWhateverTheMomentSign) {
  // Dead 400 kN; the live moments +10 and +20 kNm give reactions Mx -15, My -30 in
  // C1 (1.35 G + 1.5 Q: N 540) and -10, -20 in C2 (G + Q: N 400); state 1: 400.
  // Sized for N 540 alone (moments dropped) the footing was 2.1 x 1.4 x 0.45 with
  // 245.9 kPa under C1. For every case: bx first to 2.3 x 1.5 (C1: 209.1 kPa), then
  // 2.3 x 1.6, h = (2.3 - 0.3)/4 = 0.5: C1 gives 12.5 + 540/3.68 + 180/8.464 +
  // 90/5.888 = 195.79 kPa.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -400}, "Dead");
  Junta(CargaNodal({0, 0, 3}, "Q", "Live", {0, 0, 0, 10, 20, 0}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  ASSERT_EQ(s.casos.size(), 4u);
  EXPECT_NEAR(F.Int[3], 540, 1e-6);
  EXPECT_NEAR(F.Int[4], -15, 1e-6);  // the largest moments keep their sign
  EXPECT_NEAR(F.Int[5], -30, 1e-6);
  EXPECT_NEAR(F.Int[7], 2.3, 1e-9);
  EXPECT_NEAR(F.Int[8], 1.6, 1e-9);
  EXPECT_NEAR(F.Int[9], 0.5, 1e-9);
  EXPECT_NEAR(F.Int[10], 12.5 + 540 / 3.68 + 180 / 8.464 + 90 / 5.888, 1e-6);
  const double casos[][3] = {{400, 0, 0}, {540, -15, -30}, {400, -10, -20}};
  for (const auto& c : casos) {
    const auto [maxima, minima] = Bordos(c[0], c[1], c[2], 2.3, 1.6, 0.5);
    EXPECT_LE(maxima, 200);
    EXPECT_GE(minima, 0);
  }
  EXPECT_GT(Bordos(540, -15, -30, 2.3, 1.5, 0.5).first, 200);  // one size less fails
}

TEST_F(Fundacoes, OneCombinationIsTheSingleCaseAndEnvelopeReactionsTakeTheEnvelope) {
  // With one combination the store holds one case: the footing reads the last
  // solve (the combination, 1.35 x 500 + 1.5 x 100 = 825) and asks nothing of the
  // envelope; after a second combination the envelope's reactions make it the
  // store again, polynomials and all.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500}, "Dead");
  Junta(CargaNodal({0, 0, 3}, "Q", "Live", {0, 0, -100}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 1);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  EXPECT_FALSE(caixas.Mensagens().contains("Reactions from envelope (only maximum values)"));
  EXPECT_NEAR(ListaSapatas[0].F.Int[3], 825, 1e-6);
  EXPECT_EQ(NumCasos, 1);

  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_EQ(Envolvente(), 2);
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(NumCasos, 1);
  ASSERT_TRUE(TomaEnvolvente());
  EXPECT_EQ(NumCasos, 2);
  EXPECT_EQ(NumColunas, 2);
  ASSERT_EQ(TabelaEquacoes.size(), 3u);
  // The column's axial force polynomial of C2 (G + Q): -600 kN.
  EXPECT_NEAR(std::fabs(TabelaEquacoes[2][2][1].Axial.c), 600, 1e-6);
  caixas.Limpa();
  ASSERT_TRUE(Corre(m));
  EXPECT_TRUE(caixas.Mensagens().contains("Reactions from envelope (only maximum values)"));
  EXPECT_NEAR(ListaSapatas[0].F.Int[3], 825, 1e-6);
}

TEST_F(Fundacoes, ContinuousSupportFootingCarriesTheSumOfItsReactionsAlongItsWholeLength) {
  // Columns of 100, 200 and 300 kN at x = 0, 2 and 4 of a continuous support: 600 kN
  // with My = -(100 x -2 + 300 x 2) = -400 kNm about the middle. The footing runs
  // from x = -0.2 to 4.2 (margins 0.2): 4.4 long, widened to 1.4 (h 0.3): 97.40 +
  // 7.5 + 2400/(6.16 x 4.4) = 193.45 kPa (1.3 wide: 207.76). Its standard type adds
  // 0.5, 0.5, 0.2: 4.9 x 1.9 x 0.5, 600/9.31 + 12.5 + 2400/(9.31 x 4.9) = 129.56 kPa.
  // Before: one 300 kN footing centred at x = 2, under neither end column.
  Apontar c;
  c.Tipos = ApoC;
  c.Pontos1 = {0, 0, 0};
  c.Pontos2 = {4, 0, 0};
  Junta(c);
  const double cargas[] = {100, 200, 300};
  for (int i = 0; i < 3; ++i) {
    const double x = 2.0 * i;
    Apoio({x, 0, 0})->Texto[1] = "ApoioContinuo";
    Pilar({x, 0, 0}, "Colmn");
    Carga({x, 0, 3}, {0, 0, -cargas[i]});
  }
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  EXPECT_TRUE(s.continua);
  EXPECT_NEAR(F.Int[3], 600, 1e-6);
  EXPECT_NEAR(F.Int[5], -400, 1e-6);
  EXPECT_NEAR(F.Pontos1.x, 2.0, 1e-12);
  EXPECT_NEAR(F.Int[7], 4.9, 1e-9);
  EXPECT_NEAR(F.Int[8], 1.9, 1e-9);
  EXPECT_NEAR(F.Int[9], 0.5, 1e-9);
  EXPECT_NEAR(F.Int[10], 600 / 9.31 + 12.5 + 2400 / (9.31 * 4.9), 1e-6);
  EXPECT_NEAR(Bordos(600, 0, -400, 4.4, 1.3, 0.3).first, 207.76, 0.01);
  // The Sapata record spans the support and its margins.
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Sapata) {
      EXPECT_NEAR(e->Pontos1.x, -0.45, 1e-9);
      EXPECT_NEAR(e->Pontos2.x, 4.45, 1e-9);
    }
  // The same support along y: the footing turns with it, its bars too.
  ReiniciaEstadoAnalise();
  ReiniciaEstadoPlacas();
  c.Pontos2 = {0, 4, 0};
  Junta(c);
  for (int i = 0; i < 3; ++i) {
    const double y = 2.0 * i;
    Apoio({0, y, 0})->Texto[1] = "ApoioContinuo";
    Pilar({0, y, 0}, "Colmn");
    Carga({0, y, 3}, {0, 0, -cargas[i]});
  }
  Analisa();
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  EXPECT_NEAR(ListaSapatas[0].F.Int[7], 4.9, 1e-9);
  EXPECT_NEAR(ListaSapatas[0].F.Int[8], 1.9, 1e-9);
  int aoLongo = 0;
  for (Armadura a = ListaArmadurasFundacoes; a && a->Next; a = a->Next) {
    const bool longitudinal = std::fabs(a->P1.x - a->P2.x) < 1e-9;  // along y, the support
    aoLongo += longitudinal;
    const double r = longitudinal ? a->Dn / 2000.0 : 0.0;
    for (const Ponto& P : {a->P1, a->P2}) {
      EXPECT_LE(std::fabs(P.x) + r, 0.95 - 0.025 + 1e-9);
      EXPECT_LE(std::fabs(P.y - 2), 2.45 - 0.025 + 1e-9);
    }
  }
  EXPECT_GT(aoLongo, 0);
  // The plan lies as the framing plans do (a model point (x, y) at (x, y) in the
  // file): the support (0, 0)-(0, 4) runs along the file's y, and so do the
  // footing's long sides, 4.9 long at x = -+0.95.
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Fundacoes, ListaCalculo, FolhasFundacoes, {}, mensagens);
  QFile ficheiro(PastaTemporaria + "FileProject01_Fund_2D_2.dxf");
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  const FicheiroDxf f = LeDxf(ficheiro.readAll());
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  EXPECT_TRUE(TemLinhaDxf(f, -0.95, -0.45, -0.95, 4.45));
  EXPECT_TRUE(TemLinhaDxf(f, 0.95, -0.45, 0.95, 4.45));
  EXPECT_TRUE(TemLinhaDxf(f, -0.95, -0.45, 0.95, -0.45));
}

TEST_F(Fundacoes, UpliftIsNamedAndHeldByTheFootingsOwnWeight) {
  // A column pulled up by 100 kN of dead load, 10 kN of live load down: N -100 in
  // state 1, -120 in C1 (1.35, 1.5), -90 in C2. Before, the envelope kept 0 and
  // laid the smallest footing. Now it grows (ratio 1.5) until its weight holds
  // 120 kN: 3.1 x 2.1 x 0.7 weighs 113.9 kN, 3.2 x 2.1 x 0.725 weighs 121.8 kN.
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, 100}, "Dead");
  Junta(CargaNodal({0, 0, 3}, "Q", "Live", {0, 0, -10}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  const SapataCalculo& s = ListaSapatas[0];
  EXPECT_NEAR(s.traccao, -120, 1e-6);
  EXPECT_NEAR(s.F.Int[3], -90, 1e-6);
  EXPECT_EQ(m, QStringList{"Found one foundation with negative load or zero, please correct! Support [1] (0.000, "
                           "0.000, 0.000): N = -120.000 kN"});
  EXPECT_NEAR(s.F.Int[7], 3.2, 1e-9);
  EXPECT_NEAR(s.F.Int[8], 2.1, 1e-9);
  EXPECT_NEAR(s.F.Int[9], 0.725, 1e-9);

  // 100,000 kN of tension: the footing stops at 20 m and says its weight does not hold.
  ReiniciaEstadoAnalise();
  ReiniciaEstadoPlacas();
  Pilar({0, 0, 0});
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, 100000});
  Analisa();
  m.clear();
  ASSERT_TRUE(Corre(m));
  const Apontar& G = ListaSapatas[0].F;
  EXPECT_GT(G.Int[7], 20);
  const double peso = 25 * G.Int[7] * G.Int[8] * G.Int[9];
  EXPECT_LT(peso, 100000);
  EXPECT_TRUE(m.contains("Support [1] (0.000, 0.000, 0.000): the foundation's own weight " + ValorToStr(peso) +
                         " kN does not hold the tension 100000.000 kN!"));
}

TEST_F(Fundacoes, EveryFootingOfAFrameStandsWithinTheSoilStressAndHoldsItsBarsInside) {
  // A portal on two columns with a side load, and a wall of three columns on a
  // continuous support, under two combinations: every case of every footing, from
  // the analysis's own end forces, within 0 and 200 kPa; every bar inside its
  // footing with the cover.
  Pilar({0, 0, 0}, "Colmn 1");
  Pilar({5, 0, 0}, "Colmn 2");
  Viga({0, 0, 3}, {5, 0, 3}, "1");
  Apoio({0, 0, 0});
  Apoio({5, 0, 0});
  Apontar c;
  c.Tipos = ApoC;
  c.Pontos1 = {0, 6, 0};
  c.Pontos2 = {6, 6, 0};
  Junta(c);
  for (double x : {0.0, 3.0, 6.0}) {
    Apoio({x, 6, 0})->Texto[1] = "ApoioContinuo";
    Pilar({x, 6, 0}, "Colmn 3");
    Carga({x, 6, 3}, {0, 0, x == 6.0 ? -350.0 : -120.0}, "Dead");
    Junta(CargaNodal({x, 6, 3}, "W", "Wind", {0, 20, 0}));
  }
  Carga({0, 0, 3}, {0, 0, -300}, "Dead");
  Carga({5, 0, 3}, {0, 0, -200}, "Dead");
  Junta(CargaNodal({0, 0, 3}, "W", "Wind", {40, -25, 0}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "0", "1.5", "0"}, {"W", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "0", "-1.5", "0"}, {"W", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 3u);
  int k = 0;
  for (const SapataCalculo& s : ListaSapatas) {
    SCOPED_TRACE(s.numeroApoio);
    const Apontar& F = s.F;
    for (size_t cb = 1; cb <= 2; ++cb)
      for (size_t e = 1; e <= 2; ++e) {
        const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[cb][e], false);
        // Sum of the supports under the footing, moments about its centre.
        double N = 0, Mx = 0, My = 0;
        int a = 0;
        for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
          if (r->Tipos != ::Apoio) continue;
          ++a;
          const bool sob = s.continua ? std::fabs(r->Pontos1.y - 6) < 1e-9 : a == s.numeroApoio;
          if (!sob) continue;
          const auto& q = R[static_cast<size_t>(a)];
          N += q[3];
          Mx += q[4] + q[3] * (r->Pontos1.y - F.Pontos1.y);
          My += q[5] - q[3] * (r->Pontos1.x - F.Pontos1.x);
        }
        const auto [maxima, minima] = Bordos(N, Mx, My, F.Int[7], F.Int[8], F.Int[9]);
        EXPECT_LE(maxima, 200 + 1e-9);
        EXPECT_GE(minima, -1e-9);
      }
    ++k;
  }
  // Bars: inside the outline less the cover, each layer on the base's cover.
  for (Armadura b = ListaArmadurasFundacoes; b && b->Next; b = b->Next) {
    const double r = b->Dn / 2000.0;
    bool dentro = false;
    for (const SapataCalculo& s : ListaSapatas) {
      const Apontar& F = s.F;
      const double ax = F.Int[7] / 2 - 0.025, ay = F.Int[8] / 2 - 0.025;
      auto cabe = [&](const Ponto& P) {
        return std::fabs(P.x - F.Pontos1.x) <= ax + 1e-9 && std::fabs(P.y - F.Pontos1.y) <= ay + 1e-9;
      };
      const bool aoLongoX = std::fabs(b->P1.y - b->P2.y) < 1e-9;
      const double lado = aoLongoX ? std::fabs(b->P1.y - F.Pontos1.y) + r : std::fabs(b->P1.x - F.Pontos1.x) + r;
      if (cabe(b->P1) && cabe(b->P2) && lado <= (aoLongoX ? ay : ax) + 1e-9 &&
          b->P1.z - r >= F.Pontos1.z - F.Int[9] / 2 + 0.025 - 1e-9)
        dentro = true;
    }
    EXPECT_TRUE(dentro) << b->P1.x << "," << b->P1.y << " - " << b->P2.x << "," << b->P2.y;
  }
}


TEST_F(Fundacoes, WindUpliftIsDesignedWithTheDeadLoadsAtOne) {
  // A portal 6 m wide, 3 m high, free to turn about y at its bases: 100 kN of dead
  // load on each column, 300 kN of wind at the left top. The wind's overturning
  // 300 x 3 / 6 = 150 kN pulls the windward base: 1.35 x 100 - 1.5 x 150 = -90 kN,
  // and with the dead loads at 1.00, 100 - 225 = -125 kN. Reversed, the right base.
  const double pe[6] = {1, 1, 1, 1, 0, 1};
  Pilar({0, 0, 0}, "Colmn 1");
  Pilar({6, 0, 0}, "Colmn 2");
  Viga({0, 0, 3}, {6, 0, 3});
  Apoio_({0, 0, 0}, pe);
  Apoio_({6, 0, 0}, pe);
  Carga({0, 0, 3}, {0, 0, -100});
  Carga({6, 0, 3}, {0, 0, -100});
  Junta(CargaNodal({0, 0, 3}, "W", "Wind", {300}));
  QStringList L, W, E;
  NomesCargasPorTipo(ListaCalculo, L, W, E);
  GeraCombinacoesPadrao({}, L, W, E);
  ASSERT_TRUE(ExecutaRigidez());
  const int nC = Envolvente();
  ASSERT_GE(nC, 2);
  EXPECT_EQ(nC, 4);  // Wind001, Wind002, WindU001, WindU002
  // The least vertical reaction of each base over the combinations.
  double menor[3] = {0, 0, 0};
  for (int c = 1; c <= nC; ++c) {
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[c][2]);
    for (int a = 1; a <= 2; ++a) menor[a] = std::min(menor[a], R[a][3]);
  }
  EXPECT_NEAR(menor[1], -125, 1e-6);
  EXPECT_NEAR(menor[2], -125, 1e-6);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 2u);
  for (const SapataCalculo& s : ListaSapatas) {
    EXPECT_NEAR(s.traccao, -125, 1e-6);
    EXPECT_NEAR(s.F.Int[3], 1.35 * 100 + 1.5 * 150, 1e-6);  // the leeward base of the other rows
  }
  EXPECT_EQ(m.filter("please correct!").size(), 2);
  EXPECT_TRUE(m.contains("Found one foundation with negative load or zero, please correct! Support [1] (0.000, "
                         "0.000, 0.000): N = -125.000 kN"));
}

// The edge pressures of footing s under state e of combination cb, from the
// analysis's own support reactions summed over the supports the footing carries,
// with their moments about its centre: (largest, smallest).
std::pair<double, double> BordosReaccoes(const SapataCalculo& s, size_t cb, size_t e) {
  const Apontar& F = s.F;
  const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[cb][e], false);
  double N = 0, Mx = 0, My = 0;
  int a = 0;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != ::Apoio) continue;
    ++a;
    bool sob = false;
    for (const Ponto& P : s.pontosApoio) sob = sob || DeterminaDistancia(P, r->Pontos1) < 1e-9;
    if (!sob) continue;
    const auto& q = R[static_cast<size_t>(a)];
    N += q[3];
    Mx += q[4] + q[3] * (r->Pontos1.y - F.Pontos1.y);
    My += q[5] - q[3] * (r->Pontos1.x - F.Pontos1.x);
  }
  return Bordos(N, Mx, My, F.Int[7], F.Int[8], F.Int[9]);
}

// Every case of every footing within 0 and `solo` kPa; the footings of the run taken
// pair by pair overlap nowhere.
void VerificaSapatas(double solo, size_t combinacoes) {
  for (const SapataCalculo& s : ListaSapatas) {
    SCOPED_TRACE(s.numeroApoio);
    for (size_t cb = 1; cb <= combinacoes; ++cb)
      for (size_t e = 1; e <= 2; ++e) {
        const auto [maxima, minima] = BordosReaccoes(s, cb, e);
        EXPECT_LE(maxima, solo + 1e-9);
        EXPECT_GE(minima, -1e-9);
      }
  }
  int sobrepostas = 0;
  for (size_t i = 0; i < ListaSapatas.size(); ++i)
    for (size_t j = i + 1; j < ListaSapatas.size(); ++j)
      sobrepostas += SapatasSobrepostas(ListaSapatas[i], ListaSapatas[j]);
  EXPECT_EQ(sobrepostas, 0);
}

TEST_F(Fundacoes, OverlappingFootingsBecomeOneCombinedFootingCarryingAllTheirColumns) {
  // Two columns 1.5 m apart, 900 and 300 kN: alone 2.6 x 1.8 and 1.6 x 1.1, which
  // overlap. Together 1200 kN, centred on the load at x = 1.5 x 300/1200 = 0.375
  // (the 900 kN column at 0): both columns on it and 1200/A + 25 h <= 200 kPa.
  Pilar({0, 0, 0}, "Colmn 1");
  Pilar({1.5, 0, 0}, "Colmn 2");
  Apoio({0, 0, 0});
  Apoio({1.5, 0, 0});
  Carga({0, 0, 3}, {0, 0, -900});
  Carga({1.5, 0, 3}, {0, 0, -300});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  EXPECT_TRUE(s.combinada);
  EXPECT_NEAR(F.Int[3], 1200, 1e-6);
  EXPECT_NEAR(F.Pontos1.x, 0.375, 1e-9);
  EXPECT_NEAR(F.Int[5], 0, 1e-6);
  EXPECT_GE(F.Pontos1.x + F.Int[7] / 2, 1.5 + 0.15);
  EXPECT_LE(F.Pontos1.x - F.Int[7] / 2, -0.15);
  EXPECT_LE(1200 / (F.Int[7] * F.Int[8]) + 25 * F.Int[9], 200 + 1e-9);
  EXPECT_NEAR(F.Int[10], 1200 / (F.Int[7] * F.Int[8]) + 25 * F.Int[9], 1e-9);
  EXPECT_EQ(F.Texto[5], "Colmn 1, Colmn 2");
  EXPECT_EQ(ContaSapatas(), 1);
  EXPECT_TRUE(m.contains("Overlapping foundations combined into one: Support [1] (0.000, 0.000, 0.000), Support [2] "
                         "(1.500, 0.000, 0.000)"));
  // The quantity table counts it once.
  EXPECT_EQ(Textos(3).value(7), "  1 un");
}

TEST_F(Fundacoes, NoFootingsOfAWindFrameOverlapAndEachStandsWithinTheSoilStress) {
  // A 2 x 1 bay, 3-storey frame (5 m bays) in strong wind both ways, dead and live
  // load on every beam: under the wind the corner footings reach across the bays.
  GeraPorticoBetao(ListaCalculo, 2, 1, 3);
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) {
      e->Texto[4] = QString::number(std::round(std::max(e->Pontos1.z, e->Pontos2.z) / 3));
      e->Texto[5] = e->Texto[2] == "RC Column" ? "Colmn 1" : "1";
      if (e->Texto[2] == "RC Beam") {
        Junta(CargaDistribuida(e->Pontos1, e->Pontos2, "G", "Dead", {40, 40}));
        Junta(CargaDistribuida(e->Pontos1, e->Pontos2, "Q", "Live", {25, 25}));
      }
    }
  for (int andar = 1; andar <= 3; ++andar)
    for (double x : {0.0, 5.0, 10.0})
      for (double y : {0.0, 5.0}) Junta(CargaNodal({x, y, 3.0 * andar}, "W", "Wind", {35, 55, 0}));
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1", "0", "1.5", "0"}, {"", "W", ""}});
  GravaCombinacao({}, Combinacao{"C3", {"1", "0", "-1.5", "0"}, {"", "W", ""}});
  GravaCombinacao({}, Combinacao{"C4", {"1.35", "1.05", "1.5", "0"}, {"Q", "W", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 4);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  EXPECT_LT(ListaSapatas.size(), 6u);
  VerificaSapatas(200, 4);
  // Each footing's concrete counted once: the table's area is the sum of the plan areas.
  double area = 0;
  for (const SapataCalculo& s : ListaSapatas) area += s.F.Int[7] * s.F.Int[8];
  const QStringList folhas = FolhasListadas(FolhasFundacoes);
  EXPECT_EQ(Textos(static_cast<int>(folhas.size())).value(8), QString::number(area, 'f', 3) + " m2");
  // The type table: its header and six columns for every type, and a row of three
  // (name, top bars both ways) under a combined footing's.
  QSet<QString> tipos, topos;
  for (const SapataCalculo& s : ListaSapatas) {
    tipos.insert(s.F.Texto[2].toQString());
    if (s.combinada && (s.sSupX > 0 || s.sSupY > 0)) topos.insert(s.F.Texto[2].toQString());
  }
  EXPECT_EQ(Textos(1).size(), 6 * (tipos.size() + 1) + 3 * topos.size());
  // The plans as written: no text over another.
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Fundacoes, ListaCalculo, FolhasFundacoes, {}, mensagens);
  for (qsizetype n = 2; n < folhas.size(); ++n) {
    QFile ficheiro(PastaTemporaria + NomeDxfFolha(JanelaDxf::Fundacoes, static_cast<int>(n)));
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
    const SobreposicaoTextos t = SobreposicaoTextosDxf(LeDxf(ficheiro.readAll()));
    EXPECT_GT(t.textos, 0) << n;
    EXPECT_EQ(t.pares, 0) << n;
    EXPECT_EQ(t.repetidos, 0) << n;
  }
}

TEST_F(Fundacoes, BendingOfAFootingByTheStaticsOfItsSoilPressure) {
  // Whole-width moments of the net soil pressure (a plane in equilibrium with the
  // loads) against the loads, by hand:
  // - 2 x 500 kN at 1 m and 5 m on a 6 m footing: w = 1000/6; between the columns
  //   wL^2/8 - w 1^2/2 = 333.33 - 83.33 = 250 hogging; under a column 83.33 sagging;
  // - 600 kN at the middle of 2 m: NL/8 = 150 sagging;
  // - the same with a reaction moment of 60 kNm: w from 390 to 210 kN/m, at the
  //   column's near side 1^2 (2 x 390 + 300)/6 = 180 sagging.
  struct Caso {
    std::vector<CargaApoio> cargas;
    Ponto C;
    double bx, by;
    bool porX;
    double positivo, negativo;
  };
  const Caso casos[] = {
      {{{{1, 0, 0}, {{500, 0, 0}}}, {{5, 0, 0}, {{500, 0, 0}}}}, {3, 0, 0}, 6, 1, true, 500.0 / 6, 250},
      {{{{0, 1, 0}, {{500, 0, 0}}}, {{0, 5, 0}, {{500, 0, 0}}}}, {0, 3, 0}, 1, 6, false, 500.0 / 6, 250},
      {{{{1, 0, 0}, {{600, 0, 0}}}}, {1, 0, 0}, 2, 1.5, true, 150, 0},
      {{{{1, 0, 0}, {{600, 0, 60}}}}, {1, 0, 0}, 2, 1.5, true, 180, 0},
      {{{{0, 1, 0}, {{600, -60, 0}}}}, {0, 1, 0}, 1.5, 2, false, 180, 0},
  };
  for (const Caso& c : casos) {
    const MomentosFlexao m = MomentosSapata(c.cargas, c.C, c.bx, c.by, c.porX);
    EXPECT_NEAR(m.positivo, c.positivo, 1e-9);
    EXPECT_NEAR(m.negativo, c.negativo, 1e-9);
  }
}

TEST_F(Fundacoes, RefusesAContinuousSupportBeyondAllReasonAtOnce) {
  // A continuous support out to x = 1e308 along a row of supports: the run is
  // refused naming it, before anything changes.
  Pilar({0, 0, 0});
  Pilar({3, 0, 0});
  for (double x : {0.0, 3.0}) {
    Apoio({x, 0, 0})->Texto[1] = "ApoioContinuo";
    Carga({x, 0, 3}, {0, 0, -200});
  }
  Apontar c;
  c.Tipos = ApoC;
  c.Pontos1 = {0, 0, 0};
  c.Pontos2 = {1e308, 0, 0};
  c.Texto[1] = "ApoioCont";
  Junta(c);
  Analisa();
  QStringList m;
  EXPECT_FALSE(DimensionaFundacoes(150, m));
  EXPECT_EQ(caixas.Mensagens().value(0),
            "The continuous support \"ApoioCont\" (record 7 of the calculation list) is longer than 1000 m: correct "
            "it! No foundation is designed.");
  EXPECT_EQ(ContaSapatas(), 0);
  EXPECT_TRUE(ListaSapatas.empty());
}

// The bending of a footing carrying several supports, by the statics of the test:
// for every combination and state, the supports' own reactions against the net
// soil pressure plane under the footing; at every cut between the covers, the
// moment within the resisting moment of the bars crossing it on its tension face
// (rectangular block 0.8 x at 0.85 fcd; fs 435 MPa). Returns the worst M / Mrd.
double VerificaFlexao(const SapataCalculo& s, double fcd, size_t combinacoes, long& cortes) {
  const Apontar& F = s.F;
  const double bx = F.Int[7], by = F.Int[8], h = F.Int[9], A = bx * by, c = 0.025, fs = 435;
  const double Cx = F.Pontos1.x, Cy = F.Pontos1.y, base = F.Pontos1.z - h / 2, topo = base + h;
  // The bars of the footing, by direction.
  struct Varao {
    double a0, a1, z, area;
  };
  std::vector<Varao> porX, porY;
  for (Armadura b = ListaArmadurasFundacoes; b && b->Next; b = b->Next) {
    const bool dentro = std::fabs(b->P1.x - Cx) <= bx / 2 && std::fabs(b->P2.x - Cx) <= bx / 2 &&
                        std::fabs(b->P1.y - Cy) <= by / 2 && std::fabs(b->P2.y - Cy) <= by / 2 &&
                        b->P1.z > base && b->P1.z < topo;
    if (!dentro) continue;
    const double area = std::numbers::pi * std::pow(b->Dn / 1000.0, 2) / 4;
    if (std::fabs(b->P1.y - b->P2.y) < 1e-9)
      porX.push_back({std::min(b->P1.x, b->P2.x), std::max(b->P1.x, b->P2.x), b->P1.z, area});
    else
      porY.push_back({std::min(b->P1.y, b->P2.y), std::max(b->P1.y, b->P2.y), b->P1.z, area});
  }
  const auto resistente = [&](const std::vector<Varao>& v, double corte, bool inferior, double B) {
    double As = 0, Ad = 0;
    for (const Varao& b : v)
      if (b.a0 <= corte + 1e-9 && corte <= b.a1 + 1e-9 && (b.z < F.Pontos1.z) == inferior) {
        As += b.area;
        Ad += b.area * (inferior ? topo - b.z : b.z - base);
      }
    if (As == 0) return 0.0;
    const double x = As * fs / (0.68 * fcd * B);
    return As * fs * 1000 * (Ad / As - 0.4 * x);
  };
  double pior = 0;
  for (size_t cb = 1; cb <= combinacoes; ++cb)
    for (size_t e = 1; e <= 2; ++e) {
      const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[cb][e], false);
      struct Pilar {
        double x, y, N, Mx, My;
      };
      std::vector<Pilar> P;
      int a = 0;
      for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
        if (r->Tipos != ::Apoio) continue;
        ++a;
        bool sob = false;
        for (const Ponto& Q : s.pontosApoio) sob = sob || DeterminaDistancia(Q, r->Pontos1) < 1e-9;
        const auto& q = R[static_cast<size_t>(a)];
        if (sob) P.push_back({r->Pontos1.x, r->Pontos1.y, q[3], q[4], q[5]});
      }
      double N = 0, Mx = 0, My = 0;
      for (const Pilar& p : P) {
        N += p.N;
        Mx += p.Mx + p.N * (p.y - Cy);
        My += p.My - p.N * (p.x - Cx);
      }
      const double Ix = bx * by * by * by / 12, Iy = by * bx * bx * bx / 12;
      for (const bool aoLongoX : {true, false}) {
        const double L = aoLongoX ? bx : by, B = aoLongoX ? by : bx, inicio = aoLongoX ? Cx - bx / 2 : Cy - by / 2;
        // The soil's line load at a coordinate t along the direction.
        const auto w = [&](double t) {
          return aoLongoX ? by * (N / A - My * (t - Cx) / Iy) : bx * (N / A + Mx * (t - Cy) / Ix);
        };
        // Sagging positive: the moment of everything before the cut.
        const auto momento = [&](double t, bool inclui) {
          const double l = t - inicio;
          double m = l * l * (2 * w(inicio) + w(t)) / 6;
          for (const Pilar& p : P) {
            const double tp = aoLongoX ? p.x : p.y;
            if (tp < t || (inclui && tp == t)) m -= p.N * (t - tp) + (aoLongoX ? p.My : -p.Mx);
          }
          return m;
        };
        EXPECT_NEAR(momento(inicio + L, true), 0, 1e-6 * (std::fabs(N) * L + 1));
        std::vector<double> ts;
        for (double t = inicio + c; t <= inicio + L - c; t += 0.01) ts.push_back(t);
        for (const Pilar& p : P) ts.push_back(aoLongoX ? p.x : p.y);
        for (double t : ts)
          for (bool inclui : {false, true}) {
            const double m = momento(t, inclui);
            const double Mrd = resistente(aoLongoX ? porX : porY, t, m > 0, B);
            ++cortes;
            if (std::fabs(m) < 1e-6) continue;
            const double razao = Mrd > 0 ? std::fabs(m) / Mrd : std::numeric_limits<double>::infinity();
            pior = std::max(pior, razao);
            EXPECT_LE(std::fabs(m), Mrd * (1 + 1e-9)) << (aoLongoX ? "x " : "y ") << t << " combination " << cb;
          }
      }
    }
  return pior;
}

TEST_F(Fundacoes, CombinedFootingCarriesItsBendingWithTopBarsAndStaysInsideTheLine) {
  // Two columns 1.8 m apart, 900 kN each, the left one against a property line
  // (direction 1 (+): its footing stands on its +x side, its edge at the column's
  // face x = -0.15). Their footings overlap: the combined footing keeps that edge,
  // hogs between the columns (top bars) and is designed for it.
  Aponta p1 = Pilar({0, 0, 0}, "Colmn 1");
  Aponta p2 = Pilar({1.8, 0, 0}, "Colmn 2");
  p1->Int[12] = p2->Int[12] = 20;
  Apoio({0, 0, 0})->Int[9] = 1;
  Apoio({1.8, 0, 0});
  Carga({0, 0, 3}, {0, 0, -900});
  Carga({1.8, 0, 3}, {0, 0, -900});
  GravaCombinacao({}, Combinacao{"C1", {"1", "0", "0", "0"}, {"", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 1);
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  ASSERT_TRUE(s.combinada);
  EXPECT_FALSE(s.flexaoInsuficiente);
  EXPECT_GE(F.Pontos1.x - F.Int[7] / 2, -0.15 - 1e-9);
  EXPECT_GE(F.Pontos1.x + F.Int[7] / 2, 1.8 + 0.15);
  EXPECT_GT(s.flexaoX.negativo, 0);
  EXPECT_GT(s.sSupX, 0);
  long cortes = 0;
  EXPECT_LE(VerificaFlexao(s, 20, 1, cortes), 1.0);
  EXPECT_GT(cortes, 100);
  // The table: the type's row, then its top row; the quantities count both layers.
  const QStringList t = Textos(1);
  ASSERT_EQ(t.size(), 6 * 2 + 3);
  EXPECT_EQ(t[12], "Foundation 1 top");
  EXPECT_EQ(t[13], "Dn " + QString("%1").arg(s.DsupX, 3, 'f', 0) + " // " + QString("%1").arg(s.sSupX, 3, 'f', 3));
  const double kg = std::numbers::pi / 4 * 7700 * F.Int[7] * F.Int[8];
  double aco = 0;
  for (auto [D, e] : {std::pair{F.Int[11], F.Int[12]}, {F.Int[13], F.Int[14]}, {s.DsupX, s.sSupX}, {s.DsupY, s.sSupY}})
    if (e > 0) aco += kg * std::pow(D / 1000, 2) / e;
  const QStringList folhas = FolhasListadas(FolhasFundacoes);
  EXPECT_EQ(Textos(static_cast<int>(folhas.size())).value(11), QString::number(aco, 'f', 3) + " kg");
  // The plan shows both layers.
  const QStringList plano = Textos(2);
  EXPECT_TRUE(plano.filter(QRegularExpression("^Top Dn")).size() >= 1) << plano.join(" | ").toStdString();
  EXPECT_TRUE(plano.filter(QRegularExpression("^Bottom Dn")).size() >= 2);
}

// A footing holds a corner (x, y) of a column's section: its outline along x and y.
bool SapataContem(const Apontar& F, double x, double y) {
  return std::fabs(x - F.Pontos1.x) <= F.Int[7] / 2 + 1e-8 && std::fabs(y - F.Pontos1.y) <= F.Int[8] / 2 + 1e-8;
}

TEST_F(Fundacoes, TurnedColumnsStandWholeOnTheirFootingsWithinThePropertyLine) {
  // A 0.3 x 0.6 column turned 30 degrees on (0, 0): b along (cos 30, sin 30) =
  // (0.8660254, 0.5), h along (-0.5, 0.8660254). Its corners, +-0.15 along b and +-0.3
  // along h, with 0.15 x 0.8660254 = 0.12990381 and 0.3 x 0.8660254 = 0.25980762:
  // (-0.15, -0.3) -> (-0.12990381 + 0.15, -0.075 - 0.25980762) = (0.02009619,
  // -0.33480762); (-0.15, 0.3) -> (-0.27990381, 0.18480762); (0.15, -0.3) ->
  // (0.27990381, -0.18480762); (0.15, 0.3) -> (-0.02009619, 0.33480762). It stands
  // against a property line (direction 1 (+)): the line passes at its face x =
  // -0.27990381, 0.080 m past a footing starting 0.2 m from the column's axis.
  const double cantos30[4][2] = {{0.02009619, -0.33480762}, {-0.27990381, 0.18480762}, {0.27990381, -0.18480762},
                                 {-0.02009619, 0.33480762}};
  const auto turned = [&](Ponto p, double ang, const char* rotulo) {
    Aponta b = Pilar(p, rotulo);
    b->Int[3] = 0.6;
    b->Ang = ang;
    return b;
  };
  // 1. With a square column 1.0 m away, 500 kN each, both on one combined footing
  // centred between them. Its first length, 1.0 + 0.4, would start 0.2 m before the
  // turned column's axis; holding its corners it is 2 x max(0.5 + 0.27990381, 1.15 -
  // 0.5) + 0.1 = 1.65980762 long, moved off the line to start at it: every corner on it.
  {
    turned({0, 0, 0}, 30, "Colmn 1");
    Pilar({1.0, 0, 0}, "Colmn 2");
    Apoio({0, 0, 0})->Int[9] = 1;
    Apoio({1.0, 0, 0});
    Carga({0, 0, 3}, {0, 0, -500});
    Carga({1.0, 0, 3}, {0, 0, -500});
    Analisa();
    QStringList m;
    ASSERT_TRUE(Corre(m));
    ASSERT_EQ(ListaSapatas.size(), 1u) << m.join('\n').toStdString();
    const Apontar& F = ListaSapatas[0].F;
    EXPECT_TRUE(ListaSapatas[0].combinada);
    EXPECT_NEAR(F.Pontos1.x - F.Int[7] / 2, -0.27990381, 1e-8);
    for (const auto& c : cantos30) EXPECT_TRUE(SapataContem(F, c[0], c[1])) << c[0] << ", " << c[1];
    EXPECT_TRUE(SapataContem(F, 1.15, 0.15));
    EXPECT_TRUE(m.filter("whole section").isEmpty()) << m.join('\n').toStdString();
  }
  // 2. Alone at the line, 150 kN: its edge at the face, the far corner 0.279904 on it.
  {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoPlacas();
    turned({0, 0, 0}, 30, "Colmn 1");
    Apoio({0, 0, 0})->Int[9] = 1;
    Carga({0, 0, 3}, {0, 0, -150});
    Analisa();
    QStringList m;
    ASSERT_TRUE(Corre(m));
    ASSERT_EQ(ListaSapatas.size(), 1u);
    const Apontar& F = ListaSapatas[0].F;
    EXPECT_NEAR(F.Pontos1.x - F.Int[7] / 2, -0.27990381, 1e-8);
    for (const auto& c : cantos30) EXPECT_TRUE(SapataContem(F, c[0], c[1])) << c[0] << ", " << c[1];
  }
  // 3. Turned 90 degrees (h along -x), centred, 50 kN: its corners at x = +-0.3, y =
  // +-0.15, 0.3 wide across by. From 0.4 x 0.5, bx grows to 0.6 to hold it, then the
  // sizing's first pass (no moment: bx while 1.5 by > bx) to 0.7: 50/0.35 + 25 x 0.3
  // = 150.357 kPa.
  {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoPlacas();
    turned({0, 0, 0}, 90, "Colmn 1");
    Apoio({0, 0, 0});
    Carga({0, 0, 3}, {0, 0, -50});
    Analisa();
    QStringList m;
    ASSERT_TRUE(Corre(m));
    ASSERT_EQ(ListaSapatas.size(), 1u);
    const Apontar& F = ListaSapatas[0].F;
    EXPECT_NEAR(F.Int[7], 0.7, 1e-9);
    EXPECT_NEAR(F.Int[8], 0.5, 1e-9);
    EXPECT_NEAR(F.Int[10], 50 / 0.35 + 25 * 0.3, 1e-6);
    EXPECT_TRUE(SapataContem(F, -0.3, 0.15));
  }
  // 4. Beside a square column 1.0 m along the same line (faces at -0.27990381 and
  // -0.15), 300 kN each, with 900 kN on a column 1.0 m in: one combined footing, the
  // line passing at the outermost face.
  {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoPlacas();
    turned({0, 0, 0}, 30, "Colmn 1");
    Pilar({0, 1.0, 0}, "Colmn 2");
    Pilar({1.0, 0.5, 0}, "Colmn 3");
    Apoio({0, 0, 0})->Int[9] = 1;
    Apoio({0, 1.0, 0})->Int[9] = 1;
    Apoio({1.0, 0.5, 0});
    Carga({0, 0, 3}, {0, 0, -300});
    Carga({0, 1.0, 3}, {0, 0, -300});
    Carga({1.0, 0.5, 3}, {0, 0, -900});
    Analisa();
    QStringList m;
    ASSERT_TRUE(Corre(m));
    ASSERT_EQ(ListaSapatas.size(), 1u) << m.join('\n').toStdString();
    const Apontar& F = ListaSapatas[0].F;
    EXPECT_GE(F.Pontos1.x - F.Int[7] / 2, -0.27990381 - 1e-8);
    for (const auto& c : cantos30) EXPECT_TRUE(SapataContem(F, c[0], c[1])) << c[0] << ", " << c[1];
    EXPECT_TRUE(SapataContem(F, -0.15, 1.15));
    EXPECT_TRUE(SapataContem(F, 1.15, 0.65));
  }
  // 5. A second column on the same support, 0.4 m off its axis towards the line (x
  // from -0.55 to -0.25), beyond the edge the line keeps at the first one's face
  // (-0.15): no footing there holds it, and the footing is named.
  {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoPlacas();
    Pilar({0, 0, 0}, "Colmn 2")->Int[13] = -0.4;
    Pilar({0, 0, 0}, "Colmn 1");
    Apoio({0, 0, 0})->Int[9] = 1;
    Carga({0, 0, 3}, {0, 0, -300});
    Analisa();
    QStringList m;
    ASSERT_TRUE(Corre(m));
    ASSERT_EQ(ListaSapatas.size(), 1u);
    EXPECT_NEAR(ListaSapatas[0].F.Pontos1.x - ListaSapatas[0].F.Int[7] / 2, -0.15, 1e-9);
    EXPECT_TRUE(m.contains("Found foundation that cannot hold the whole section of its columns within its property "
                           "lines: Foundation 1 on Support [1] (0.000, 0.000, 0.000)"))
        << m.join('\n').toStdString();
  }
}

TEST_F(Fundacoes, TurnedColumnsFacesGovernTheDepthAndTies) {
  // A 0.3 x 0.6 column turned 90 degrees under 500 kN is 0.6 along x and 0.3 across
  // by: from the face 0.3 wide the footing grows as under a 0.3 x 0.3 column (the
  // first test): 2.0 x 1.4, h = max(0.3, (2.0 - 0.3)/4) = 0.425, 189.196 kPa. Across
  // by the tie spans the overhang (1.4 - 0.3)/2 on each side: Ty = (1.4 - 0.3) x
  // 189.196 x 2.8 / 8 = 72.84 kN, 4.19 cm2, D10 every 0.25 m. Measured from the
  // section's h = 0.6, as if the column stood square, the tie would span 0.3 m less.
  Aponta p = Pilar({0, 0, 0});
  p->Int[3] = 0.6;
  p->Ang = 90;
  Apoio({0, 0, 0});
  Carga({0, 0, 3}, {0, 0, -500});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  EXPECT_NEAR(s.hmin, 0.3, 1e-9);
  EXPECT_NEAR(s.bmin, 0.3, 1e-9);
  EXPECT_NEAR(F.Int[7], 2.0, 1e-9);
  EXPECT_NEAR(F.Int[8], 1.4, 1e-9);
  EXPECT_NEAR(F.Int[9], 0.425, 1e-9);
  const double t = 500 / 2.8 + 25 * 0.425;
  EXPECT_NEAR(F.Int[10], t, 1e-6);
  EXPECT_EQ(F.Int[13], 10);
  EXPECT_NEAR(F.Int[14], 0.25, 1e-12);
  // The steel laid across by: 9 bars of 10 mm (n = trunc(1.874/0.25) + 2) against
  // Ty / d / fs = 72.84 / 0.4 / 435 = 4.19 cm2.
  const double Ty = (1.4 - 0.3) * t * 2.8 / 8;
  EXPECT_NEAR(Ty, 72.84, 0.01);
  EXPECT_GT(9 * std::numbers::pi * 0.01 * 0.01 / 4 * 1e4, Ty / 0.4 / 435 / 1000 * 1e4);
}

// The bar labels of the combined footings on plan sheet n, as the layout left them:
// each must read along its bar line (the line it stands on, or the nearest of its
// layer), lie beside it (within a text height and a half of it, along its length),
// inside the footing that line lies in, and
// cross no outline of the sheet. Returns the labels seen; `mal` counts those that
// break a rule (each also reported).
int VerificaRotulosBarras(int n, const std::vector<SapataCalculo>& S, int& mal, bool reporta = true) {
  FolhaDesenho* f = ProcuraFolha(FolhasFundacoes, n);
  if (!f) return 0;
  const double H = f->AlturaTexto;
  struct Segmento {
    double x1, y1, x2, y2;
  };
  std::vector<Segmento> contornos;
  for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
    if (l->LineType == Contorno) contornos.push_back({l->Pontos.x1, -l->Pontos.y1, l->Pontos.x2, -l->Pontos.y2});
  // Segment against an axis-parallel box, its sides less a hair.
  const auto corta = [](const Segmento& g, double x0, double y0, double x1, double y1) {
    return SegmentoEntraCaixa(x0 + 1e-6, y0 + 1e-6, x1 - 1e-6, y1 - 1e-6, {g.x1, g.y1, g.x2, g.y2});
  };
  int vistos = 0;
  for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next) {
    const bool naBarra = l->LineType == FlexaoLN || l->LineType == FlexaoLP;
    if (!l->Texto.startsWith("Top ") && !l->Texto.startsWith("Bottom ") && !(naBarra && l->Texto.startsWith("Dn ")))
      continue;
    ++vistos;
    // Its bar: the line it stands on, or for a text of its own the nearest bar line
    // of its layer.
    LineApo2D barra = l;
    if (!naBarra) {
      const LinhaTipo tipo = l->Texto.startsWith("Top ") ? FlexaoLN : FlexaoLP;
      double perto = HUGE_VAL;
      for (LineApo2D k = f->PrimeiraLinha; k && k->Next; k = k->Next) {
        if (k->LineType != tipo) continue;
        const double d = std::hypot((k->Pontos.x1 + k->Pontos.x2) / 2 - l->TexPos.x,
                                    (k->Pontos.y1 + k->Pontos.y2) / 2 - l->TexPos.y);
        if (d < perto) perto = d, barra = k;
      }
    }
    const double lx1 = barra->Pontos.x1, ly1 = -barra->Pontos.y1, lx2 = barra->Pontos.x2, ly2 = -barra->Pontos.y2;
    const bool aoLongoX = std::fabs(ly1 - ly2) < 1e-9;
    const double ang = l->TexAng;
    const double len = 0.9 * H * static_cast<double>(l->Texto.size());
    // The box from the baseline's start along the text, the height to its left.
    const double x = l->TexPos.x, y = -l->TexPos.y;
    double x0, y0, x1, y1;
    bool ok = true;
    QString porque;
    if (std::fabs(ang) < 1e-6) {
      x0 = x, x1 = x + len, y0 = y, y1 = y + H;
      if (!aoLongoX) ok = false, porque += " not along its bar";
    } else if (std::fabs(ang - 90) < 1e-6) {
      x0 = x - H, x1 = x, y0 = y, y1 = y + len;
      if (aoLongoX) ok = false, porque += " not along its bar";
    } else {
      x0 = x1 = x, y0 = y1 = y;
      ok = false, porque += " turned";
    }
    // Beside the line: across, within 1.5 H of it; along, within its length.
    if (aoLongoX) {
      const double d = std::max(std::fabs(y0 - ly1), std::fabs(y1 - ly1));
      if (d > 1.5 * H || x0 < std::min(lx1, lx2) - 1e-9 || x1 > std::max(lx1, lx2) + 1e-9)
        ok = false, porque += " away from its bar";
    } else {
      const double d = std::max(std::fabs(x0 - lx1), std::fabs(x1 - lx1));
      if (d > 1.5 * H || y0 < std::min(ly1, ly2) - 1e-9 || y1 > std::max(ly1, ly2) + 1e-9)
        ok = false, porque += " away from its bar";
    }
    // Inside the footing its line lies in.
    bool dentro = false;
    for (const SapataCalculo& s : S) {
      const Apontar& F = s.F;
      const double a = F.Int[7] / 2, b = F.Int[8] / 2, cx = F.Pontos1.x, cy = F.Pontos1.y;
      const bool linhaDentro = std::min(lx1, lx2) >= cx - a && std::max(lx1, lx2) <= cx + a &&
                               std::min(ly1, ly2) >= cy - b && std::max(ly1, ly2) <= cy + b;
      if (linhaDentro && x0 >= cx - a - 1e-9 && x1 <= cx + a + 1e-9 && y0 >= cy - b - 1e-9 && y1 <= cy + b + 1e-9)
        dentro = true;
    }
    if (!dentro) ok = false, porque += " outside its footing";
    for (const Segmento& g : contornos)
      if (corta(g, x0, y0, x1, y1)) {
        ok = false;
        porque += " over an outline " + QString("[%1,%2 - %3,%4]").arg(g.x1).arg(g.y1).arg(g.x2).arg(g.y2);
        break;
      }
    if (!ok) {
      ++mal;
      if (reporta) ADD_FAILURE() << l->Texto.toStdString() << porque.toStdString() << " (" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
    }
  }
  return vistos;
}

TEST_F(Fundacoes, BarLabelsOfAFourColumnFootingLieBesideTheirBarsInsideIt) {
  // Four columns 1.2 m apart, 900 kN each, tied by beams: their footings overlap and
  // become one. On the plan each of its layers shows one bar line with its label
  // along it, beside it, inside the footing, over no column or beam outline.
  const Ponto P[4] = {{0, 0, 0}, {1.2, 0, 0}, {0, 1.2, 0}, {1.2, 1.2, 0}};
  for (int i = 0; i < 4; ++i) {
    Aponta p = Pilar(P[i], "Colmn 1");
    p->Int[12] = 20;
    Apoio(P[i]);
    Carga({P[i].x, P[i].y, 3}, {0, 0, -900});
  }
  Viga({0, 0, 3}, {1.2, 0, 3});
  Viga({0, 1.2, 3}, {1.2, 1.2, 3});
  Viga({0, 0, 3}, {0, 1.2, 3}, "2");
  Viga({1.2, 0, 3}, {1.2, 1.2, 3}, "2");
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  ASSERT_TRUE(s.combinada);
  int camadas = 0;
  for (double e : {s.F.Int[12], s.F.Int[14], s.sSupX, s.sSupY}) camadas += e > 0;
  EXPECT_GE(camadas, 2);
  int mal = 0;
  EXPECT_EQ(VerificaRotulosBarras(2, ListaSapatas, mal), camadas);
  EXPECT_EQ(mal, 0);
}

TEST_F(Fundacoes, AFootingThatCannotStandAloneIsCombinedWithItsNearestNeighbour) {
  // A column of 1500 kN at the corner of two property lines (its footing at its +x
  // and +y sides) with no foundation beam: alone, its eccentric moment N e lifts an
  // edge or crushes the soil at every size up to 20 m. With the column at (5, 5)
  // (1500 kN) it stands on one footing about their loads' centre (2.5, 2.5), kept
  // within the lines: 3000 kN and the moments of both loads about its centre give
  // its edge pressures, within 0 and 200 kPa.
  Pilar({0, 0, 0}, "Colmn 1");
  Pilar({5, 5, 0}, "Colmn 2");
  Aponta a = Apoio({0, 0, 0});
  a->Int[9] = a->Int[11] = 1;
  Apoio({5, 5, 0});
  Carga({0, 0, 3}, {0, 0, -1500});
  Carga({5, 5, 3}, {0, 0, -1500});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  EXPECT_TRUE(m.contains("Found foundation with excentricity impossible, maximum dimension is 20m!"));
  ASSERT_EQ(ListaSapatas.size(), 1u) << m.join('\n').toStdString();
  const SapataCalculo& s = ListaSapatas[0];
  const Apontar& F = s.F;
  EXPECT_TRUE(s.combinada);
  EXPECT_EQ(s.pontosApoio.size(), 2u);
  EXPECT_GE(F.Pontos1.x - F.Int[7] / 2, -0.15 - 1e-9);
  EXPECT_GE(F.Pontos1.y - F.Int[8] / 2, -0.15 - 1e-9);
  const double My = -1500 * (0 - F.Pontos1.x) - 1500 * (5 - F.Pontos1.x);
  const double Mx = 1500 * (0 - F.Pontos1.y) + 1500 * (5 - F.Pontos1.y);
  const auto [maxima, minima] = Bordos(3000, Mx, My, F.Int[7], F.Int[8], F.Int[9]);
  EXPECT_NEAR(maxima, F.Int[10], 1e-6);
  EXPECT_LE(maxima, 200 + 1e-9);
  EXPECT_GE(minima, -1e-9);
  EXPECT_TRUE(m.contains("Overlapping foundations combined into one: Support [1] (0.000, 0.000, 0.000), Support [2] "
                         "(5.000, 5.000, 0.000)"))
      << m.join('\n').toStdString();
  EXPECT_TRUE(m.filter("overlapping other").isEmpty());
  EXPECT_TRUE(m.filter("over the maximum").isEmpty());
}

TEST_F(Fundacoes, CombinedFootingThatCannotCarryItsBendingIsNamedWithItsMoment) {
  // The same two columns on concrete of 0.05 MPa: no depth up to 3 m carries the
  // bending singly reinforced; the footing is named with its largest moment.
  Aponta p1 = Pilar({0, 0, 0}, "Colmn 1");
  Aponta p2 = Pilar({1.8, 0, 0}, "Colmn 2");
  p1->Int[12] = p2->Int[12] = 0.05;
  Apoio({0, 0, 0});
  Apoio({1.8, 0, 0});
  Carga({0, 0, 3}, {0, 0, -900});
  Carga({1.8, 0, 3}, {0, 0, -900});
  Analisa();
  QStringList m;
  ASSERT_TRUE(Corre(m));
  ASSERT_EQ(ListaSapatas.size(), 1u);
  const SapataCalculo& s = ListaSapatas[0];
  EXPECT_TRUE(s.flexaoInsuficiente);
  const double M = std::max({s.flexaoX.positivo, s.flexaoX.negativo, s.flexaoY.positivo, s.flexaoY.negativo});
  EXPECT_GT(M, 100);
  EXPECT_TRUE(m.contains("Found combined foundation whose bars cannot carry its bending (M = " + ValorToStr(M) +
                         " kNm) at depths up to 3m: Support [1] (0.000, 0.000, 0.000), Support [2] (1.800, 0.000, "
                         "0.000)"))
      << m.join('\n').toStdString();
}

// What the generated buildings showed.
struct ResumoEdificios {
  int edificios = 0, arrancados = 0, combinadas = 0, insuficientes = 0, naLinha = 0;
  // Buildings with clustered columns; pairs of footings named as not combined; footings
  // named as overlapping others; footings named as over the soil pressure.
  int densos = 0, naoCombinadas = 0, sobrepostas = 0, sobreSolo = 0;
  // Bar lines of combined footings on the plans; their labels; those out of place.
  int linhasBarras = 0, rotulos = 0, rotulosMal = 0;
  // Buildings with turned columns; columns turned at property lines; footings that do
  // not hold their columns' sections or reach past their property lines, named and not.
  int rodados = 0, pilaresRodados = 0, pilaresNaLinha = 0, foraNomeadas = 0, foraCaladas = 0;
  double piorFora = 0;     // furthest a corner or side stood out on a footing not named (m)
  long cortes = 0;
  double pior = 0;         // largest M / Mrd of a cut
  double piorSolo = 0;     // largest edge pressure / soil of a footing not named
};

// A footing as the run's messages name it: its type and the supports it carries.
QString NomeSapataMensagem(const SapataCalculo& s) {
  QString apoios = s.nomesApoios;
  if (apoios.isEmpty()) {
    const Ponto P = s.apoio->Pontos1;
    apoios = "Support [" + QString::number(s.numeroApoio) + "] (" + ValorToStr(P.x) + ", " + ValorToStr(P.y) + ", " +
             ValorToStr(P.z) + ")";
  }
  return "Foundation " + s.F.Texto[2].toQString() + " on " + apoios;
}

// A generated building (bays 3-8 m, 1-3 stories, extra columns 1.0-1.2 m from a
// column so that their footings combine, property lines along x = 0 or y = 0,
// strong wind both ways) through the analysis and the footing design: every
// combined footing carries its bending with the bars on its tension face, or is
// named; every footing of a property line stays inside it. One building in three
// is dense: 3 stories of rows 4-6 m apart whose columns stand alone, in pairs 0.9 m
// apart or in threes 1.0 m apart, 4-6 m between them, walls of 8 kN/m on every
// beam, a fifth of the wind, property lines along both x = 0 and y = 0, on soil of 150 kPa: groups
// whose footings cannot all be combined. In every building each support stands on
// one footing, no footing is over the soil pressure (by its own figure and by the
// analysis's reactions) and none overlaps another, unless the messages name it.
// A column's section: b along its local axis 2, turned `ang` degrees from x about the
// vertical, h along axis 3, offset Db and Dh from its axis along them.
struct SeccaoPilar {
  double b = 0.3, h = 0.3, ang = 0, Db = 0, Dh = 0;
  // Its four corners on the plan standing on P: for an upright column turned by ang,
  // axis 2 is (cos ang, sin ang) and axis 3 (-sin ang, cos ang).
  std::array<std::pair<double, double>, 4> Cantos(const Ponto& P) const {
    const double a = ang * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::array<std::pair<double, double>, 4> r;
    int k = 0;
    for (double sb : {-1.0, 1.0})
      for (double sh : {-1.0, 1.0}) {
        const double w = Db + sb * b / 2, u = Dh + sh * h / 2;
        r[static_cast<size_t>(k++)] = {P.x + w * c - u * s, P.y + w * s + u * c};
      }
    return r;
  }
};

class EdificiosGerados : public Fundacoes {
 protected:
  void Recomeca() {
    TearDown();
    SetUp();
  }
  Aponta Barra(Ponto a, Ponto b, bool pilar, int piso, const SeccaoPilar& sp = {}) {
    Aponta e = nullptr;
    if (pilar) {
      // b along the local axis 2, h along axis 3; St Venant's torsion of a rectangle.
      const double B = std::min(sp.b, sp.h), H = std::max(sp.b, sp.h);
      const double J = B * B * B * H * (1.0 / 3 - 0.21 * B / H * (1 - std::pow(B / H, 4) / 12));
      if (sp.b == 0.3 && sp.h == 0.3)
        e = AcrescentaBarra(Fim(), a, b, 0.09, 0.000675, 0.000675, 0.00114, sp.ang)->Last;
      else
        e = AcrescentaBarra(Fim(), a, b, sp.b * sp.h, sp.b * sp.h * sp.h * sp.h / 12, sp.h * sp.b * sp.b * sp.b / 12,
                            J, sp.ang)
                ->Last;
      e->Int[13] = sp.Db;
      e->Int[14] = sp.Dh;
    } else {
      e = AcrescentaBarra(Fim(), a, b, 0.15, 0.003125, 0.001125, 0.0016)->Last;
    }
    e->Texto[2] = pilar ? "RC Column" : "RC Beam";
    e->Int[2] = pilar ? sp.b : 0.3;
    e->Int[3] = pilar ? sp.h : 0.5;
    e->Int[11] = 400;
    e->Int[12] = 20;
    e->Texto[4] = QString::number(piso);
    e->Texto[5] = pilar ? "Colmn 1" : "1";
    return e;
  }
  // One run on soil `solo`: ratio 1.5 for all, bar stress default.
  bool CorreSolo(QStringList& m, double solo) {
    caixas.RespondeEntrada(QString::number(solo));
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    caixas.RespondeEntrada(std::nullopt);
    return DimensionaFundacoes(150, m);
  }
  // The checks every run passes whatever its footings: each support on one footing;
  // a footing over the soil pressure named with it, the others within it under every
  // combination by the analysis's reactions; every pair that overlaps named from
  // both sides.
  void VerificaSoloESobreposicoes(const QStringList& m, double solo, size_t combinacoes, ResumoEdificios& r) {
    for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
      if (a->Tipos != ::Apoio) continue;
      int sob = 0;
      for (const SapataCalculo& s : ListaSapatas)
        for (const Ponto& P : s.pontosApoio) sob += DeterminaDistancia(P, a->Pontos1) < 1e-9;
      EXPECT_EQ(sob, 1) << a->Pontos1.x << ", " << a->Pontos1.y;
    }
    for (const SapataCalculo& s : ListaSapatas) {
      const Apontar& F = s.F;
      const QString nome = NomeSapataMensagem(s);
      if (F.Int[10] > solo) {
        ++r.sobreSolo;
        EXPECT_FALSE(s.combinada) << "a combined footing is kept only where it fits";
        EXPECT_TRUE(m.contains("Found foundation with soil pressure over the maximum (t = " + ValorToStr(F.Int[10]) +
                               " kPa > " + ValorToStr(solo) + " kPa): " + nome))
            << nome.toStdString() << "\n" << m.join('\n').toStdString();
        continue;
      }
      for (size_t cb = 1; cb <= combinacoes; ++cb)
        for (size_t e = 1; e <= 2; ++e) {
          const double maxima = BordosReaccoes(s, cb, e).first;
          r.piorSolo = std::max(r.piorSolo, maxima / solo);
          EXPECT_LE(maxima, solo * (1 + 1e-9)) << nome.toStdString() << " combination " << cb;
        }
    }
    for (size_t i = 0; i < ListaSapatas.size(); ++i) {
      const QString prefixo = "Found foundation overlapping other foundations: " +
                              NomeSapataMensagem(ListaSapatas[i]) + " overlaps ";
      const QStringList dela = m.filter(prefixo);
      bool sobreposta = false;
      for (size_t j = 0; j < ListaSapatas.size(); ++j) {
        if (j == i || !SapatasSobrepostas(ListaSapatas[i], ListaSapatas[j])) continue;
        sobreposta = true;
        ASSERT_EQ(dela.size(), 1) << prefixo.toStdString() << "\n" << m.join('\n').toStdString();
        EXPECT_TRUE(dela[0].startsWith(prefixo));
        EXPECT_TRUE(dela[0].mid(prefixo.size()).split("; ").contains(NomeSapataMensagem(ListaSapatas[j])))
            << dela[0].toStdString();
      }
      r.sobrepostas += sobreposta;
      if (!sobreposta) {
        EXPECT_TRUE(dela.isEmpty()) << dela.join('\n').toStdString();
      }
    }
    r.naoCombinadas += static_cast<int>(m.filter("that cannot be combined").size());
  }
  void Edificio(unsigned semente, ResumoEdificios& r) {
    SCOPED_TRACE(semente);
    std::mt19937 g(semente);
    const auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    // Dense or not from a stream of its own: the other buildings stay as they were.
    std::mt19937 gd(semente * 2654435761u + 17u);
    const bool denso = std::uniform_int_distribution<int>(0, 2)(gd) == 0;
    int nx = I(1, 3), ny = I(1, 2), andares = I(1, 3);
    std::vector<double> xs{0}, ys{0};
    for (int i = 0; i < nx; ++i) xs.push_back(xs.back() + std::round(U(3, 8) * 10) / 10);
    for (int j = 0; j < ny; ++j) ys.push_back(ys.back() + std::round(U(3, 8) * 10) / 10);
    bool linhaY = I(0, 1) == 1, linhaX = I(0, 1) == 1;
    double vento[2] = {U(10, 50), U(10, 50)};
    if (denso) {
      // Wind a fifth as strong: the columns 0.9 m apart would take it as a couple.
      vento[0] /= 5;
      vento[1] /= 5;
      ++r.densos;
      andares = 3;
      linhaX = linhaY = true;
      ys = {0};
      for (int j = I(1, 3); j > 0; --j) ys.push_back(ys.back() + std::round(U(4, 6) * 10) / 10);
      xs.clear();
      double x = 0;
      for (int k = I(3, 5); k > 0; --k) {
        const int n = I(1, 3);
        for (int i = 0; i < n; ++i) xs.push_back(x + i * (n == 2 ? 0.9 : 1.0));
        x = xs.back() + std::round(U(4, 6) * 10) / 10;
      }
      nx = static_cast<int>(xs.size()) - 1;
      ny = static_cast<int>(ys.size()) - 1;
    }
    // Turned columns from a stream of their own, in half the buildings: the columns at
    // the property lines (a line along x = 0 or y = 0 drawn where there was none) turn
    // 0-90 degrees, some 0.3 x 0.45 or 0.3 x 0.6, some off their axis; one in five of
    // the others turns too. The other buildings stay as they were.
    std::mt19937 gr(semente * 2246822519u + 101u);
    const auto Ur = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gr); };
    const auto Ir = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gr); };
    const bool rodados = Ir(0, 1) == 1;
    if (rodados) {
      ++r.rodados;
      if (!linhaX && !linhaY) (Ir(0, 1) ? linhaX : linhaY) = true;
    }
    std::map<std::pair<double, double>, SeccaoPilar> seccoes;
    const auto seccao = [&](double x, double y) -> const SeccaoPilar& {
      const auto [it, nova] = seccoes.try_emplace({x, y});
      if (!nova || !rodados) return it->second;
      const bool naLinha = (linhaX && std::fabs(x) < 1e-9) || (linhaY && std::fabs(y) < 1e-9);
      if (!naLinha && Ir(0, 4) != 0) return it->second;
      SeccaoPilar& sp = it->second;
      const int k = Ir(0, 5);
      sp.ang = k == 0 ? 0.0 : k == 1 ? 90.0 : k == 2 ? 30.0 : std::round(Ur(0, 90) * 10) / 10;
      sp.h = std::array<double, 3>{0.3, 0.45, 0.6}[static_cast<size_t>(Ir(0, 2))];
      if (Ir(0, 3) == 0) {
        sp.Db = std::round(Ur(-0.1, 0.1) * 100) / 100;
        sp.Dh = std::round(Ur(-0.1, 0.1) * 100) / 100;
      }
      r.pilaresRodados += naLinha;
      return sp;
    };
    const double solo = denso ? 150 : 200;
    const auto barra = [&](Ponto a, Ponto b, bool pilar, int piso) {
      Barra(a, b, pilar, piso, pilar ? seccao(a.x, a.y) : SeccaoPilar{});
      if (!pilar) {
        const double q = denso ? 8 + U(15, 25) : U(20, 40), v = denso ? U(5, 10) : U(10, 20);
        Junta(CargaDistribuida(a, b, "G", "Dead", {q, q}));
        Junta(CargaDistribuida(a, b, "Q", "Live", {v, v}));
      }
    };
    const auto apoio = [&](Ponto p) {
      Aponta a = Apoio(p);
      if (linhaY && std::fabs(p.y) < 1e-9) a->Int[11] = 1;
      if (linhaX && std::fabs(p.x) < 1e-9) a->Int[9] = 1;
    };
    for (int k = 1; k <= andares; ++k) {
      const double z0 = 3.0 * (k - 1), z1 = 3.0 * k;
      for (double y : ys)
        for (double x : xs) {
          barra({x, y, z0}, {x, y, z1}, true, k);
          Junta(CargaNodal({x, y, z1}, "W", "Wind", {vento[0], vento[1], 0}));
        }
      for (double y : ys)
        for (size_t i = 0; i + 1 < xs.size(); ++i) barra({xs[i], y, z1}, {xs[i + 1], y, z1}, false, k);
      for (double x : xs)
        for (size_t j = 0; j + 1 < ys.size(); ++j) barra({x, ys[j], z1}, {x, ys[j + 1], z1}, false, k);
    }
    for (double y : ys)
      for (double x : xs) apoio({x, y, 0});
    // Columns 1.0-1.2 m from a column of the grid, one story high, tied to it.
    for (int k = denso ? 0 : I(1, 2); k > 0; --k) {
      const double x = xs[static_cast<size_t>(I(0, nx))], y = ys[static_cast<size_t>(I(0, ny))];
      const double d = U(1.0, 1.2);
      const bool porX = I(0, 1) == 1;
      const Ponto P{porX ? x + d : x, porX ? y : y + d, 0};
      bool ocupado = false;
      for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
        ocupado = ocupado || (e->Tipos == ::Apoio && DeterminaDistancia(e->Pontos1, P) < 0.5);
      if (ocupado) continue;
      barra(P, {P.x, P.y, 3}, true, 1);
      barra({P.x, P.y, 3}, {x, y, 3}, false, 1);
      Carga({P.x, P.y, 3}, {0, 0, -U(300, 800)});
      Junta(CargaNodal({P.x, P.y, 3}, "W", "Wind", {vento[0], vento[1], 0}));
      apoio(P);
    }
    GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    GravaCombinacao({}, Combinacao{"C2", {"1", "0", "1.5", "0"}, {"", "W", ""}});
    GravaCombinacao({}, Combinacao{"C3", {"1", "0", "-1.5", "0"}, {"", "W", ""}});
    GravaCombinacao({}, Combinacao{"C4", {"1.35", "1.05", "1.5", "0"}, {"Q", "W", ""}});
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_EQ(Envolvente(), 4);
    QStringList m;
    ASSERT_TRUE(CorreSolo(m, solo));
    ++r.edificios;
    if (!m.filter("negative load or zero").isEmpty()) ++r.arrancados;
    VerificaSoloESobreposicoes(m, solo, 4, r);
    // The plans (sheets 2 up to the quantities): every bar label in its place.
    const int folhas = static_cast<int>(FolhasListadas(FolhasFundacoes).size());
    for (int n = 2; n < folhas; ++n) {
      r.rotulos += VerificaRotulosBarras(n, ListaSapatas, r.rotulosMal);
      FolhaDesenho* f = ProcuraFolha(FolhasFundacoes, n);
      for (LineApo2D l = f ? f->PrimeiraLinha : nullptr; l && l->Next; l = l->Next)
        r.linhasBarras += l->LineType == FlexaoLN || l->LineType == FlexaoLP;
    }
    // The property lines pass at the face of the column on them that reaches furthest
    // out (-0.15 for square columns on their axes).
    double linha[2] = {0, 0};
    for (const auto& [p, sp] : seccoes)
      for (const auto& [x, y] : sp.Cantos({p.first, p.second, 0})) {
        if (linhaX && std::fabs(p.first) < 1e-9) linha[0] = std::min(linha[0], x);
        if (linhaY && std::fabs(p.second) < 1e-9) linha[1] = std::min(linha[1], y);
      }
    for (const SapataCalculo& s : ListaSapatas) {
      const Apontar& F = s.F;
      // Every corner of every column it carries on it, and no side past a line it carries
      // a support of; or the footing named.
      double fora = -1;
      for (const Ponto& P : s.pontosApoio) {
        const auto it = seccoes.find({P.x, P.y});
        if (it != seccoes.end())
          for (const auto& [x, y] : it->second.Cantos(P)) {
            const double dx = x - F.Pontos1.x, dy = y - F.Pontos1.y;
            fora = std::max({fora, std::fabs(dx * s.ux + dy * s.uy) - F.Int[7] / 2,
                             std::fabs(-dx * s.uy + dy * s.ux) - F.Int[8] / 2});
          }
        if (linhaY && std::fabs(P.y) < 1e-9) {
          ++r.naLinha;
          fora = std::max(fora, linha[1] - (F.Pontos1.y - F.Int[8] / 2));
        }
        if (linhaX && std::fabs(P.x) < 1e-9) {
          ++r.naLinha;
          fora = std::max(fora, linha[0] - (F.Pontos1.x - F.Int[7] / 2));
        }
      }
      if (fora > 1e-9) {
        const bool nomeada = m.contains("Found foundation that cannot hold the whole section of its columns within its "
                                        "property lines: " +
                                        NomeSapataMensagem(s));
        ++(nomeada ? r.foraNomeadas : r.foraCaladas);
        if (!nomeada) r.piorFora = std::max(r.piorFora, fora);
        EXPECT_TRUE(nomeada) << NomeSapataMensagem(s).toStdString() << ": " << fora << " m out";
      }
      if (!s.combinada) continue;
      ++r.combinadas;
      EXPECT_LE(F.Int[7], 20.0) << s.nomesApoios.toStdString();
      EXPECT_LE(F.Int[8], 20.0) << s.nomesApoios.toStdString();
      if (s.flexaoInsuficiente) {
        ++r.insuficientes;
        EXPECT_EQ(m.filter("cannot carry its bending").filter(s.nomesApoios).size(), 1) << m.join('\n').toStdString();
        continue;
      }
      r.pior = std::max(r.pior, VerificaFlexao(s, 20, 4, r.cortes));
    }
  }
};

TEST_F(EdificiosGerados, CombinedFootingsCarryTheirBendingAndKeepThePropertyLines) {
  ResumoEdificios r;
  for (unsigned semente : {1u, 2u, 3u, 4u, 5u, 6u}) {
    Recomeca();
    Edificio(semente, r);
  }
  EXPECT_GE(r.combinadas, 4);
  EXPECT_GT(r.naLinha, 0);
  EXPECT_GE(r.densos, 1);
  EXPECT_GE(r.pilaresRodados, 1);
  EXPECT_LE(r.pior, 1.0);
  // TRELIX_SOAK_FUNDACOES=n runs n further buildings and prints what they showed
  // (TRELIX_SOAK_FUNDACOES_DE: the first seed, 1000 unless given).
  const int n = qEnvironmentVariableIntValue("TRELIX_SOAK_FUNDACOES");
  const unsigned de = qEnvironmentVariableIsSet("TRELIX_SOAK_FUNDACOES_DE")
                          ? static_cast<unsigned>(qEnvironmentVariableIntValue("TRELIX_SOAK_FUNDACOES_DE"))
                          : 1000u;
  ResumoEdificios soak;
  for (int k = 0; k < n; ++k) {
    Recomeca();
    Edificio(de + static_cast<unsigned>(k), soak);
  }
  if (n > 0)
    std::printf("soak: %d buildings (%d with uplift, %d dense, %d with turned columns: %d at property lines), %d "
                "combined footings (%d named as not carrying their bending), %ld cuts, largest M/Mrd %.4f, %d "
                "supports on property lines; named: %d pairs not combined, %d footings overlapping others, %d over "
                "the soil, %d not holding their columns within their lines; largest pressure/soil of the others "
                "%.4f; %d bar lines, %d labels, %d out of place; %d footings not holding their columns unnamed "
                "(furthest %.4f m out)\n",
                soak.edificios, soak.arrancados, soak.densos, soak.rodados, soak.pilaresRodados, soak.combinadas,
                soak.insuficientes, soak.cortes, soak.pior, soak.naLinha, soak.naoCombinadas, soak.sobrepostas,
                soak.sobreSolo, soak.foraNomeadas, soak.piorSolo, soak.linhasBarras, soak.rotulos, soak.rotulosMal,
                soak.foraCaladas, soak.piorFora);
}

TEST_F(EdificiosGerados, ColumnsInClustersWhoseFootingsCannotAllBeCombinedAreNamed) {
  // Three stories on rows 5 m apart, columns in pairs 0.9 m apart and in threes
  // 1.0 m apart along the rows; walls of 8 kN/m and floors of 20 kN/m dead and 10
  // live on every beam (1.35 x 28 + 1.5 x 10 = 52.8 kN/m); property lines along the
  // row y = 0 and the column line x = 0; soil 150 kPa.
  // - 11.9 m long: the footings of the first two rows cannot be combined within
  //   20 m, but those of the whole building can: one footing carries all 21
  //   columns, 3 x 105.7 m of beams x 52.8 = 16742.88 kN, within the soil.
  // - 22.9 m long: no footing within 20 m carries the building. Its footings are
  //   combined as far as they can be, none is left over the soil pressure or longer
  //   than 20 m, and those that still overlap are named with the supports they carry.
  struct Caso {
    std::vector<double> xs;
    size_t sapatas;  // 0: as many as it takes
  };
  const Caso casos[] = {{{0, 0.9, 5, 6, 7, 11, 11.9}, 1},
                        {{0, 0.9, 5, 6, 7, 11, 11.9, 16, 17, 18, 22, 22.9}, 0}};
  const std::vector<double> ys{0, 5, 10};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.xs.size());
    Recomeca();
    const std::vector<double>& xs = caso.xs;
    for (int k = 1; k <= 3; ++k) {
      const double z0 = 3.0 * (k - 1), z1 = 3.0 * k;
      const auto viga = [&](Ponto a, Ponto b) {
        Barra(a, b, false, k);
        Junta(CargaDistribuida(a, b, "G", "Dead", {8 + 20, 8 + 20}));
        Junta(CargaDistribuida(a, b, "Q", "Live", {10, 10}));
      };
      for (double y : ys)
        for (double x : xs) Barra({x, y, z0}, {x, y, z1}, true, k);
      for (double y : ys)
        for (size_t i = 0; i + 1 < xs.size(); ++i) viga({xs[i], y, z1}, {xs[i + 1], y, z1});
      for (double x : xs)
        for (size_t j = 0; j + 1 < ys.size(); ++j) viga({x, ys[j], z1}, {x, ys[j + 1], z1});
    }
    for (double y : ys)
      for (double x : xs) {
        Aponta a = Apoio({x, y, 0});
        if (y == 0) a->Int[11] = 1;
        if (x == 0) a->Int[9] = 1;
      }
    GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_EQ(Envolvente(), 1);
    QStringList m;
    ASSERT_TRUE(CorreSolo(m, 150));
    ResumoEdificios r;
    VerificaSoloESobreposicoes(m, 150, 1, r);
    EXPECT_EQ(r.sobreSolo, 0);
    for (const SapataCalculo& s : ListaSapatas) {
      EXPECT_LE(s.F.Int[7], 20);
      EXPECT_LE(s.F.Int[8], 20);
    }
    if (caso.sapatas == 1) {
      ASSERT_EQ(ListaSapatas.size(), 1u) << m.join('\n').toStdString();
      const SapataCalculo& s = ListaSapatas[0];
      EXPECT_NEAR(s.F.Int[3], 3 * (3 * 11.9 + 7 * 10) * 52.8, 1e-6);
      EXPECT_EQ(s.pontosApoio.size(), 21u);
      EXPECT_TRUE(m.filter("cannot be combined").isEmpty()) << m.join('\n').toStdString();
      EXPECT_TRUE(m.filter("overlapping other").isEmpty());
      long cortes = 0;
      EXPECT_LE(VerificaFlexao(s, 20, 1, cortes), 1.0);
    } else {
      EXPECT_GE(r.sobrepostas, 2);
      EXPECT_GE(r.naoCombinadas, 1);
      const QStringList razoes =
          m.filter("Found overlapping foundations that cannot be combined within 20m: Support [");
      EXPECT_EQ(razoes.size(), r.naoCombinadas) << m.join('\n').toStdString();
    }
  }
}

}  // namespace
