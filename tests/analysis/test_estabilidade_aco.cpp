// Steel member stability: an IPE-200 column worked by hand, a table of the
// other checks (tension, shear, web, torsion, bad values), the section class
// and imperfection rules, the sampling of the efforts and the colour bands.
#include "analysis/core/EstabilidadeAco.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "support/CaixasTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// IPE-200 as the catalogue gives it (b 0.1, h 0.2, tf 8.5 mm, tw 5.6 mm), 3 m tall,
// fy 235 MPa, E 210 GPa, buckling lengths 3 m.
Apontar Ipe200(const char* funcao = "Steel Column") {
  Apontar e;
  e.Tipos = Elmnt;
  e.Pontos1 = {0, 0, 0};
  e.Pontos2 = {0, 0, 3};
  e.Int[2] = 0.1;
  e.Int[3] = 0.2;
  e.Int[4] = 0.00285;
  e.Int[5] = 1.943e-05;
  e.Int[6] = 1.42e-06;
  e.Int[7] = 210;
  e.Int[8] = 81;
  e.Int[9] = 6.98e-08;
  e.Int[11] = 235;
  e.Int[15] = e.Int[16] = 3;
  e.Texto[2] = funcao;
  return e;
}

class EstabilidadeAco : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoAnalise();
    Store(1, 1, 2);
  }
  void TearDown() override { ReiniciaEstadoAnalise(); }
  void Store(int casos, int colunas, int barras) {
    NumCasos = casos;
    NumColunas = colunas;
    TabelaEquacoes.assign(static_cast<size_t>(casos) + 1,
                          std::vector<std::vector<Equacoes>>(static_cast<size_t>(colunas) + 1,
                                                             std::vector<Equacoes>(static_cast<size_t>(barras) + 1)));
  }
  Equacoes& Eq(int barra, int caso = 1) { return TabelaEquacoes[static_cast<size_t>(caso)][1][static_cast<size_t>(barra)]; }
  CaixasTeste caixas;
};

TEST_F(EstabilidadeAco, Ipe200ColumnInCompressionAndBending) {
  // N = -150 kN; M3 = 20 kNm once the sign of the store is turned.
  Eq(1).Axial.c = -150;
  Eq(1).Flector.Dir3.c = -20;
  CorridaAco corrida;
  const ResultadoAco r = VerificaBarraAco(Ipe200(), 1, 0.02, corrida);
  // Class 1. NtRd = A fy = 669.75. Flexural buckling about the weak axis: lambda =
  // 3/0.02232 = 134.4, lambda-bar 1.431, curve 0.34, chi 0.369, NbRd = 224.52.
  // Wpl = 2.0966e-4 m3, lambdaLT 82.55, chiLT 0.695, MbRd3 = 31.15; weak axis
  // Wplz = 4.3935e-5 m3, MbRd2 = 9.29. u = 150/224.519 + 20/31.152 = 1.3101.
  ASSERT_TRUE(r.Verificada);
  EXPECT_TRUE(r.Colorir);
  EXPECT_EQ(r.Linhas, (QStringList{"ELEMENT (1)", "Nsd | Nbrd | Ntrd = -150.000 | 224.519 | 669.750",
                                   "Msd3-2| Mbrd3-2 = 20.000 - 0.000 | 31.152 - 9.290",
                                   "Conditional Action/Comb = 1 | Nsd/Nrd+Msd/Mrd | Valor % = 131.011"}));
  EXPECT_EQ(r.R.classe, 1.0);
  EXPECT_EQ(CorUtilizacao(100, 100 * r.u), (CorRGB{200, 0, 0}));
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_TRUE(FechoVerificacaoAco(corrida).isEmpty());
}

TEST_F(EstabilidadeAco, OtherChecksAndBadValues) {
  struct Caso {
    const char* que;
    std::function<void(Apontar&, Equacoes&)> prepara;
    std::vector<RespostaCaixa> respostas;
    QStringList linhas;  // lines before the last (summary) line, or all lines
    QString resumo;      // the last line; empty: no summary expected
  } casos[] = {
      // Tension: only the first check; 150/669.75.
      {"tension", [](Apontar&, Equacoes& q) { q.Axial.c = 150; }, {},
       {"ELEMENT (1)"}, "Conditional Action/Comb = 1 | Nsd/Nrd+Msd/Mrd | Valor % = 22.396"},
      // Av3 = A - 2 b tf + tw tf = 1.1976e-3 m2; VplRd = Av fy/sqrt 3 = 162.487.
      {"shear 3", [](Apontar&, Equacoes& q) { q.Transv.Dir3.c = 200; }, {},
       {"ELEMENT (1)", "Vsd3 > VplRd = 200.000 > 162.487", "ELEMENT (1)"},
       "Conditional Action/Comb = 1 | EC-5.4.6-Dir.3 | Valor % = 123.087"},
      // tau = tf T/J = 0.0085 x 3/6.98e-8.
      {"torsion", [](Apontar&, Equacoes& q) { q.Torcao.c = 3; }, {},
       {"ELEMENT (1)", "Tau > fy = 365329.513 > 235000.000", "ELEMENT (1)"},
       "Conditional Action/Comb = 1 | Instability by Torsion | Valor % = 155.459"},
      // fy 1100: e = 0.4622, hw/tw = 32.68 > 69 e = 31.89.
      {"web, continue", [](Apontar& b, Equacoes&) { b.Int[11] = 1100; }, {RespostaCaixa::Yes},
       {"ELEMENT (1)"}, "Conditional Action/Comb = 1 | EC-5.4.6(7) | Valor % = 102.465"},
      {"web, not counted", [](Apontar& b, Equacoes&) { b.Int[11] = 1100; }, {RespostaCaixa::No},
       {"ELEMENT (1)"}, "Conditional Action/Comb = 1 |  | Valor % = 0.000"},
      {"no fy", [](Apontar& b, Equacoes& q) { b.Int[11] = 0; q.Axial.c = -150; }, {},
       {"ELEMENT (1)", "Missing value: fy"}, {}},
      {"no E nor J", [](Apontar& b, Equacoes&) { b.Int[7] = -1; b.Int[9] = 0; }, {},
       {"ELEMENT (1)", "Missing value: E, J"}, {}},
  };
  for (const auto& c : casos) {
    Store(1, 1, 2);
    Apontar barra = Ipe200();
    c.prepara(barra, Eq(1));
    for (auto a : c.respostas) caixas.RespondePergunta(a);
    caixas.Limpa();
    CorridaAco corrida;
    const ResultadoAco r = VerificaBarraAco(barra, 1, 0.02, corrida);
    EXPECT_TRUE(caixas.SemRespostas()) << c.que;
    EXPECT_EQ(r.Colorir, !c.resumo.isEmpty()) << c.que;
    QStringList l = r.Linhas;
    if (!c.resumo.isEmpty()) {
      ASSERT_GE(l.size(), 4) << c.que;
      EXPECT_EQ(l.takeLast(), c.resumo) << c.que;
      l = l.mid(0, l.size() - 2);  // the two resistance lines
    }
    EXPECT_EQ(l, c.linhas) << c.que;
    for (const QString& s : r.Linhas) EXPECT_FALSE(s.contains("nan") || s.contains("inf") || s.contains("1000000000")) << c.que;
  }
}

TEST_F(EstabilidadeAco, RunQuestionsAreAskedOnceAndWebBarsListedOnce) {
  Store(2, 1, 3);
  Apontar a = Ipe200("Steel Beam"), b = Ipe200();
  a.Int[11] = b.Int[11] = 1100;
  caixas.RespondePergunta(RespostaCaixa::Yes);
  CorridaAco corrida;
  VerificaBarraAco(a, 1, 0.02, corrida);
  VerificaBarraAco(b, 2, 0.02, corrida);
  ASSERT_EQ(caixas.Chamadas().size(), 1u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, QStringLiteral("Elements with web instability, continue with analysis?"));
  EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::YesNo);
  EXPECT_EQ(FechoVerificacaoAco(corrida), (QStringList{"", "Bars with Web Instability :", " | 1 | 2"}));

  // Not steel, and a section not in the catalogue: nothing listed, nothing asked.
  caixas.Limpa();
  Apontar betao = Ipe200("RC Column"), fora = Ipe200();
  fora.Int[4] = 0.003;
  EXPECT_FALSE(VerificaBarraAco(betao, 1, 0.02, corrida).Verificada);
  const ResultadoAco f = VerificaBarraAco(fora, 1, 0.02, corrida);
  EXPECT_FALSE(f.Verificada);
  EXPECT_TRUE(f.Linhas.isEmpty());
  EXPECT_TRUE(caixas.Chamadas().empty());
}

TEST(ClasseSeccao, ClassRulesPerFamily) {
  CaixasTeste caixas;
  struct Caso {
    const char* familia;
    double inicio, h, b, tf, tw;
    double esperado;
  } casos[] = {
      {"IPE", 1, 0.2, 0.1, 0.0085, 0.0056, 1},   // d/tw = 31.2, c/tf = 5.9
      {"HEB", 1, 0.2, 0.2, 0.0095, 0.0056, 2},   // c/tf = 0.1/0.0095 = 10.5
      {"HEB", 1, 0.2, 0.2, 0.008, 0.0056, 3},    // c/tf = 12.5
      {"HEB", 1, 0.2, 0.2, 0.005, 0.0056, 4},    // c/tf = 20
      {"HEA", 1, 0.5, 0.2, 0.01, 0.006, 2},      // d/tw = 0.47/0.006 = 78.3
      {"HEA", 1, 0.5, 0.2, 0.01, 0.0045, 3},     // 104.4
      {"HEA", 1, 0.5, 0.2, 0.01, 0.003, 4},      // 156.7
      {"UNP", 1, 0.2, 0.075, 0.0115, 0.0085, 1}, // no rule: the starting class
      {"UNP", 3, 0.2, 0.075, 0.0115, 0.0085, 3},
      {"LNP", 1, 0.05, 0.05, 0.005, 0.005, 3},   // h/tf = 10, (b + h)/2tf = 10
      {"LNP", 1, 0.05, 0.05, 0.003, 0.003, 4},   // h/tf = 16.7
      {"DN", 1, 0.1, 0.1, 0.004, 0.004, 1},      // d/tf = 0.088/0.004 = 22
      {"DN", 1, 0.1, 0.1, 0.0015, 0.0015, 2},    // 0.0955/0.0015 = 63.7
  };
  for (const auto& c : casos) {
    CorridaAco corrida;
    double classe = c.inicio;
    ClasseSeccao(c.familia, classe, c.h, c.b, c.tf, c.tw, c.h - 3 * c.tf, 235, corrida);
    EXPECT_EQ(classe, c.esperado) << c.familia << " tf " << c.tf << " tw " << c.tw;
  }
  // C: web d/tw = 0.094/0.002 = 47 (class 1); flange 20 mm: c/tf = 10 (class 1), else b/tf = 25 (class 4).
  for (auto [resposta, esperado] : {std::pair{RespostaCaixa::Yes, 1.0}, std::pair{RespostaCaixa::No, 4.0}}) {
    caixas.Limpa();
    caixas.RespondePergunta(resposta);
    CorridaAco corrida;
    double classe = 4;
    ClasseSeccao("C", classe, 0.1, 0.05, 0.002, 0.002, 0.094, 235, corrida);
    EXPECT_EQ(classe, esperado);
    ClasseSeccao("Z", classe, 0.1, 0.05, 0.002, 0.002, 0.094, 235, corrida);  // not asked again
    EXPECT_EQ(classe, esperado);
    ASSERT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_EQ(caixas.Chamadas()[0].texto, QStringLiteral("C or Z bar with flange reforced [c=20mm]?"));
  }
}

TEST(FactorImperfeicao, CurvesPerFamilyAndAxis) {
  struct Caso {
    const char* familia;
    int eixo;
    double h, b, tf, alfa;
  } casos[] = {
      {"IPE", 3, 0.2, 0.1, 0.0085, 0.21}, {"IPE", 2, 0.2, 0.1, 0.0085, 0.34}, {"IPE", 3, 0.2, 0.1, 0.05, 0.34},
      {"IPE", 2, 0.2, 0.1, 0.05, 0.49},   {"HEB", 3, 0.2, 0.2, 0.015, 0.34},  {"HEB", 2, 0.2, 0.2, 0.015, 0.49},
      {"HEB", 3, 0.2, 0.2, 0.11, 0.76},   {"HEB", 2, 0.2, 0.2, 0.11, 0.76},   {"HEA", 2, 0.12, 0.1, 0.01, 0.34},
      {"DN", 2, 0.1, 0.1, 0.004, 0.21},   {"LNP", 3, 0.05, 0.05, 0.005, 0.49}, {"UNP", 2, 0.2, 0.075, 0.01, 0.49},
      {"C", 2, 0.1, 0.05, 0.002, 0.49},   {"IPE", 3, 0.2, 0.0, 0.0085, 0.21},  // b = 0: h/b large
  };
  for (const auto& c : casos) {
    double alfa = 0;
    FactorImperfeicao(c.familia, alfa, c.eixo, c.h, c.b, c.tf);
    EXPECT_EQ(alfa, c.alfa) << c.familia << " axis " << c.eixo << " h " << c.h << " b " << c.b << " tf " << c.tf;
  }
}

TEST_F(EstabilidadeAco, ExtremesSampleBeforeTheEndAndKeepTheFirstOfEqualMagnitudes) {
  // L = 2, step 0.5: x = 0, 0.5, 1, 1.5.
  Apontar barra = Ipe200();
  barra.Pontos2 = {0, 0, 2};
  Eq(1).Axial.a1 = 1;             // 0 .. 1.5 (2 is not sampled)
  Eq(1).Flector.Dir3.c = 10;      // -(10 - 40x/3): -10 at 0, +10 at 1.5
  Eq(1).Flector.Dir3.a1 = -40.0 / 3;
  Eq(1).Flector.Dir2 = Eq(1).Flector.Dir3;
  Eq(1).Transv.Dir2.c = -4;       // -4 + 4x^2: -4, -3, 0, 5
  Eq(1).Transv.Dir2.a2 = 4;
  const ExtremosAco x = ExtremosCaso(1, 1, 1, 0.5, 2);
  EXPECT_DOUBLE_EQ(x.N, 1.5);
  EXPECT_DOUBLE_EQ(x.M3, 10);   // largest of max and min on a tie
  EXPECT_DOUBLE_EQ(x.M2, -10);  // the first of equal magnitudes
  EXPECT_DOUBLE_EQ(x.V2, 5);
  // Outside the store, or a bar without length: 0.
  EXPECT_EQ(ExtremosCaso(2, 1, 1, 0.5, 2).N, 0.0);
  EXPECT_EQ(ExtremosCaso(1, 1, 1, 0.5, 0).N, 0.0);
  EXPECT_EQ(ExtremosCaso(1, 1, 1, 0.0, 2).N, 0.0);  // no step: the end 1 value only
}

TEST(CorUtilizacao, Bands) {
  struct Caso {
    double v;
    CorRGB cor;
  } casos[] = {
      {131.0, {200, 0, 0}},  {100.0, {250, 150, 0}}, {90.0, {250, 150, 0}}, {70.0, {0, 120, 0}},
      {60.0, {0, 120, 0}},   {50.0, {0, 100, 0}},    {30.0, {0, 140, 0}},   {25.0, {0, 150, 113}},
      {0.0, {0, 200, 150}},
  };
  for (const auto& c : casos) EXPECT_EQ(CorUtilizacao(100, c.v), c.cor) << c.v;
}

TEST(DesenhaUtilizacao, BarDrawnInItsColourWithAWidePen) {
  ReiniciaEstadoVista();
  const double escala = EscalaDesenho;
  EscalaDesenho = 50;
  QImage img(400, 400, QImage::Format_RGB32);
  img.fill(Qt::white);
  Apontar barra;
  barra.Pontos1 = {0, 0, 0};
  barra.Pontos2 = {0, 1, 0};  // at view angles 0: pixels (200, 200) to (250, 200)
  QPainter p(&img);
  DesenhaUtilizacao(p, barra, 100, 30);
  EXPECT_EQ(p.pen().width(), 1);
  p.end();
  EscalaDesenho = escala;
  EXPECT_EQ(img.pixel(225, 200), qRgb(0, 140, 0));
  EXPECT_EQ(img.pixel(225, 199) == qRgb(0, 140, 0) || img.pixel(225, 201) == qRgb(0, 140, 0), true);
  EXPECT_EQ(img.pixel(225, 205), qRgb(255, 255, 255));
}

}  // namespace
