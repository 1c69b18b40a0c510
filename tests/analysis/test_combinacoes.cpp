// Load combinations: the standard set, saving by hand and from the generator, deleting,
// and the combination dialog filled from the calculation list.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/ui/Combinacoes.h"
#include "support/CalculoTeste.h"
#include "support/Janelas16.h"
#include "support/ModeloTeste.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <cmath>
#include <string>

namespace {

// "name D/L/W/E live,wind,seismic" of every Comb record of the calculation list.
std::vector<std::string> Combs() {
  std::vector<std::string> v;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Comb) continue;
    char b[200];
    std::snprintf(b, sizeof b, "%s %.2f/%.2f/%.2f/%.2f %s,%s,%s", e->Texto[1].latin1().c_str(), e->Int[1], e->Int[2],
                  e->Int[3], e->Int[4], e->Texto[4].latin1().c_str(), e->Texto[5].latin1().c_str(),
                  e->Texto[6].latin1().c_str());
    v.push_back(b);
    EXPECT_TRUE(e->Gravar && !e->Visivel && e->Calcular);
  }
  return v;
}

class Combinacoes : public CalculoTeste {};

TEST_F(Combinacoes, StandardSetFollowsTheLoadsPresent) {
  struct Caso {
    QStringList L, W, E;
    std::vector<std::string> esperado;
  } casos[] = {
      {{}, {}, {}, {"Base0 1.35/0.00/0.00/0.00 ,,"}},
      {{"L"}, {}, {}, {"Base00 1.35/1.50/0.00/0.00 L,,"}},
      {{"L"}, {"W"}, {},
       {"Base00 1.35/1.50/0.60/0.00 L,W,", "Wind001 1.35/0.70/1.50/0.00 L,W,", "Wind002 1.35/0.70/-1.50/0.00 L,W,",
        "Wind0N2 1.35/0.00/-1.50/0.00 L,W,", "WindU001 1.00/0.70/1.50/0.00 L,W,", "WindU002 1.00/0.70/-1.50/0.00 L,W,",
        // Uplift under either sign of the wind with no live load holding it down.
        "WindU0N2 1.00/0.00/-1.50/0.00 L,W,", "WindU0N1 1.00/0.00/1.50/0.00 L,W,"}},
      {{},
       {"W"},
       {},
       {"Wind001 1.35/0.00/1.50/0.00 ,W,", "Wind002 1.35/0.00/-1.50/0.00 ,W,", "WindU001 1.00/0.00/1.50/0.00 ,W,",
        "WindU002 1.00/0.00/-1.50/0.00 ,W,"}},
      {{"L"}, {}, {"E"},
       {"Base00 1.35/1.50/0.00/0.00 L,,", "Earth001 1.35/0.70/0.00/1.50 L,,E", "Earth002 1.35/0.70/0.00/-1.50 L,,E",
        "Earth0N2 1.35/0.00/0.00/-1.50 L,,E", "EarthU001 1.00/0.70/0.00/1.50 L,,E",
        "EarthU002 1.00/0.70/0.00/-1.50 L,,E", "EarthU0N2 1.00/0.00/0.00/-1.50 L,,E",
        "EarthU0N1 1.00/0.00/0.00/1.50 L,,E"}},
      // Wind and earthquake together: the rows at 1.00 follow all those at 1.35.
      {{},
       {"W"},
       {"E"},
       {"Wind001 1.35/0.00/1.50/0.00 ,W,", "Wind002 1.35/0.00/-1.50/0.00 ,W,", "Earth001 1.35/0.00/0.00/1.50 ,W,E",
        "Earth002 1.35/0.00/0.00/-1.50 ,W,E", "WindU001 1.00/0.00/1.50/0.00 ,W,", "WindU002 1.00/0.00/-1.50/0.00 ,W,",
        "EarthU001 1.00/0.00/0.00/1.50 ,W,E", "EarthU002 1.00/0.00/0.00/-1.50 ,W,E"}},
      {{"L0", "L1"}, {"W0", "W1"}, {},
       {"Base00 1.35/1.50/0.60/0.00 L0,W0,", "Base01 1.35/1.50/0.60/0.00 L0,W1,", "Base10 1.35/1.50/0.60/0.00 L1,W0,",
        "Base11 1.35/1.50/0.60/0.00 L1,W1,", "Wind001 1.35/0.70/1.50/0.00 L0,W0,", "Wind002 1.35/0.70/-1.50/0.00 L0,W0,",
        "Wind011 1.35/0.70/1.50/0.00 L1,W0,", "Wind012 1.35/0.70/-1.50/0.00 L1,W0,", "Wind0N2 1.35/0.00/-1.50/0.00 L1,W0,",
        "Wind101 1.35/0.70/1.50/0.00 L0,W1,", "Wind102 1.35/0.70/-1.50/0.00 L0,W1,", "Wind111 1.35/0.70/1.50/0.00 L1,W1,",
        "Wind112 1.35/0.70/-1.50/0.00 L1,W1,", "Wind1N2 1.35/0.00/-1.50/0.00 L1,W1,",
        "WindU001 1.00/0.70/1.50/0.00 L0,W0,", "WindU002 1.00/0.70/-1.50/0.00 L0,W0,",
        "WindU011 1.00/0.70/1.50/0.00 L1,W0,", "WindU012 1.00/0.70/-1.50/0.00 L1,W0,",
        "WindU0N2 1.00/0.00/-1.50/0.00 L1,W0,", "WindU101 1.00/0.70/1.50/0.00 L0,W1,",
        "WindU102 1.00/0.70/-1.50/0.00 L0,W1,", "WindU111 1.00/0.70/1.50/0.00 L1,W1,",
        "WindU112 1.00/0.70/-1.50/0.00 L1,W1,", "WindU1N2 1.00/0.00/-1.50/0.00 L1,W1,",
        "WindU0N1 1.00/0.00/1.50/0.00 L1,W0,", "WindU1N1 1.00/0.00/1.50/0.00 L1,W1,"}},
  };
  for (const auto& c : casos) {
    ReiniciaEstadoAnalise();
    RigidezCalculada = EstruturaPreparada = true;
    GeraCombinacoesPadrao({}, c.L, c.W, c.E);
    EXPECT_EQ(Combs(), c.esperado) << c.L.join(',').toStdString() << "|" << c.W.join(',').toStdString();
    // New combinations change neither the structure nor its stiffness.
    EXPECT_TRUE(RigidezCalculada);
    EXPECT_TRUE(EstruturaPreparada);
  }
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_EQ(NomesCombinacoes(ListaCalculo).size(), 26);  // each record a name of its own
}

// Every record "Standard Cb" adds has a name of its own, so the dialog's list shows
// each, and the count it answers is the records added. The factors, counted by hand
// from the rules: per wind load j, with nL live loads, 1.35 / 0.70 / +-1.50 once per
// live load and sign, 1.35 / 0 / -1.50 once, 1.35 / 0 / +1.50 only without live
// loads, 1.00 / 0.70 / +-1.50 once per live load and sign and 1.00 / 0 / +-1.50 once
// per sign; per live load 1.35 / 1.50 / 0.60 once per wind load (no wind: 0).
TEST_F(Combinacoes, StandardCbNamesEveryRecordOnceAndCountsWhatItAdds) {
  const auto nomes = [](const char* p, int n) {
    QStringList l;
    for (int k = 0; k < n; ++k) l << QStringLiteral("%1%2").arg(QLatin1String(p)).arg(k);
    return l;
  };
  // live, wind and seismic loads; 11 and 12 of two kinds make "1" "11" and "11" "1".
  const int casos[][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 2}, {2, 3, 1},
                          {3, 0, 2}, {12, 12, 0}, {11, 2, 11}, {12, 12, 12}};
  for (const auto& c : casos) {
    ReiniciaEstadoAnalise();
    const int nL = c[0], nW = c[1], nE = c[2];
    const CombinacoesGravadas feito = GeraCombinacoesPadrao({}, nomes("L", nL), nomes("W", nW), nomes("S", nE));
    const std::string caso = std::to_string(nL) + "/" + std::to_string(nW) + "/" + std::to_string(nE);
    const int registos = ContaCombinacoes(ListaCalculo);
    EXPECT_EQ(NomesCombinacoes(ListaCalculo).size(), registos) << caso;
    EXPECT_EQ(feito.novas, registos) << caso;
    EXPECT_EQ(feito.alteradas, 0) << caso;
    // Counts of each row of factors (D, L, W, E), and the loads named where they act.
    std::map<std::array<double, 4>, int> linhas;
    std::set<std::string> pares;
    for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
      if (e->Tipos != Comb) continue;
      EXPECT_LE(e->Texto[1].size(), 12) << caso;
      ++linhas[{e->Int[1], e->Int[2], e->Int[3], e->Int[4]}];
      std::string accao;
      for (int k = 1; k <= 4; ++k) accao += std::to_string(e->Int[k]) + " ";
      for (int k = 2; k <= 4; ++k) accao += (e->Int[k] != 0 ? e->Texto[k + 2].latin1() : std::string()) + ",";
      pares.insert(accao);
    }
    EXPECT_EQ(int(pares.size()), registos) << caso << ": two records act alike";
    std::map<std::array<double, 4>, int> esperado;
    const auto soma = [&](std::array<double, 4> f, int n) {
      if (n > 0) esperado[f] += n;
    };
    if (nL + nW + nE == 0) soma({1.35, 0, 0, 0}, 1);
    soma({1.35, 1.5, nW > 0 ? 0.6 : 0, 0}, nL * std::max(nW, 1));
    for (int k = 0; k < 2; ++k) {
      const int n = k == 0 ? nW : nE;
      const auto f = [&](double d, double l, double a) {
        return k == 0 ? std::array<double, 4>{d, l, a, 0} : std::array<double, 4>{d, l, 0, a};
      };
      for (double a : {1.5, -1.5}) {
        soma(f(1.35, 0.7, a), n * nL);
        soma(f(1.0, 0.7, a), n * nL);
        soma(f(1.0, 0, a), n);
      }
      soma(f(1.35, 0, -1.5), n);
      soma(f(1.35, 0, 1.5), nL == 0 ? n : 0);
    }
    EXPECT_EQ(linhas, esperado) << caso;
  }
}

TEST_F(Combinacoes, SecondStandardRunAsksOncePerNameAndUpdatesThatRecord) {
  GeraCombinacoesPadrao({}, {"L"}, {"W"}, {});
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[1] = e->Int[2] = e->Int[3] = 9;
  for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Ok);
  const CombinacoesGravadas feito = GeraCombinacoesPadrao(NomesCombinacoes(ListaCalculo), {"L"}, {"W"}, {});
  EXPECT_EQ(feito.novas, 0);
  EXPECT_EQ(feito.alteradas, 8);
  int perguntas = 0;
  for (const auto& c : caixas.Chamadas())
    if (c.tipo == ChamadaCaixa::Pergunta && c.texto == "The combinatian already exists, change it?") ++perguntas;
  EXPECT_EQ(perguntas, 8);
  EXPECT_EQ(Combs(), (std::vector<std::string>{"Base00 1.35/1.50/0.60/0.00 L,W,", "Wind001 1.35/0.70/1.50/0.00 L,W,",
                                               "Wind002 1.35/0.70/-1.50/0.00 L,W,",
                                               "Wind0N2 1.35/0.00/-1.50/0.00 L,W,", "WindU001 1.00/0.70/1.50/0.00 L,W,",
                                               "WindU002 1.00/0.70/-1.50/0.00 L,W,",
                                               "WindU0N2 1.00/0.00/-1.50/0.00 L,W,",
                                               "WindU0N1 1.00/0.00/1.50/0.00 L,W,"}));
  // Cancel keeps the record as it was.
  ListaCalculo->Int[1] = 9;
  for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Cancel);
  const CombinacoesGravadas nada = GeraCombinacoesPadrao(NomesCombinacoes(ListaCalculo), {"L"}, {"W"}, {});
  EXPECT_EQ(nada.novas + nada.alteradas, 0);
  EXPECT_EQ(ListaCalculo->Int[1], 9.0);
  EXPECT_EQ(Combs().size(), 8u);
}

// A portal 6 m wide and 3 m high, its bases free to turn about y: dead 100 kN and
// live 50 kN on each column, wind 300 kN at the left top. The wind's overturning
// 300 x 3 / 6 = 150 kN lifts the windward base: with the dead loads at 1.00 and no
// live load, 100 - 1.5 x 150 = -125 kN under either sign of the wind (with 0.70 of
// the live load it would be 100 + 35 - 225 = -90).
TEST_F(Combinacoes, StandardSetLiftsEitherBaseWithoutTheLiveLoad) {
  const double pe[6] = {1, 1, 1, 1, 0, 1};
  const double A = 0.09, I = 0.000675, J = 0.00114;
  AcrescentaBarra(Fim(), {0, 0, 0}, {0, 0, 3}, A, I, I, J);
  AcrescentaBarra(Fim(), {6, 0, 0}, {6, 0, 3}, A, I, I, J);
  AcrescentaBarra(Fim(), {0, 0, 3}, {6, 0, 3}, 0.15, 0.0054, 0.001125, 0.0016);
  Apoio_({0, 0, 0}, pe);
  Apoio_({6, 0, 0}, pe);
  for (double x : {0.0, 6.0}) {
    Junta(CargaNodal({x, 0, 3}, "G", "Dead", {0, 0, -100}));
    Junta(CargaNodal({x, 0, 3}, "Q", "Live", {0, 0, -50}));
  }
  Junta(CargaNodal({0, 0, 3}, "W", "Wind", {300}));
  QStringList L, W, E;
  NomesCargasPorTipo(ListaCalculo, L, W, E);
  GeraCombinacoesPadrao({}, L, W, E);
  ASSERT_TRUE(ExecutaRigidez());
  const int nC = Envolvente();
  ASSERT_EQ(nC, ContaCombinacoes(ListaCalculo));
  double menor[3] = {0, 0, 0};
  for (int c = 1; c <= nC; ++c) {
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[static_cast<size_t>(c)][2]);
    for (size_t a = 1; a <= 2; ++a) menor[a] = std::min(menor[a], R[a][3]);
  }
  EXPECT_NEAR(menor[1], -125, 1e-6);
  EXPECT_NEAR(menor[2], -125, 1e-6);
}

TEST_F(Combinacoes, SaveConvertsEveryFactorBeforeChangingAnything) {
  EstruturaPreparada = RigidezCalculada = EsforcosCalculados = true;
  Combinacao c{"C1", {"1.35", "1.5", "", "0"}, {"Q", "", ""}};
  GravaCombinacaoDialogo({}, c);
  EXPECT_EQ(Combs(), std::vector<std::string>{"C1 1.35/1.50/0.00/0.00 Q,,"});
  EXPECT_TRUE(EstruturaPreparada && RigidezCalculada);
  EXPECT_FALSE(EsforcosCalculados);
  const int nivel = NivelDesfazer;

  // A decimal comma: an error box and nothing changed, new or listed.
  Combinacao errada{"C2", {"1,5", "1", "1", "1"}, {"Q", "W", "E"}};
  GravaCombinacaoDialogo({"C1"}, errada);
  errada.Nome = "C1";
  errada.Factores[0] = "2";
  errada.Factores[3] = "x";
  caixas.RespondePergunta(RespostaCaixa::Ok);
  GravaCombinacaoDialogo({"C1"}, errada);
  EXPECT_EQ(caixas.Mensagens(), (QStringList{TextoFactorInvalido, TextoFactorInvalido}));
  EXPECT_EQ(Combs(), std::vector<std::string>{"C1 1.35/1.50/0.00/0.00 Q,,"});
  EXPECT_EQ(NivelDesfazer, nivel);

  // A listed name answered OK: factors and load names replaced.
  caixas.RespondePergunta(RespostaCaixa::Ok);
  GravaCombinacaoDialogo({"C1"}, Combinacao{"C1", {"1", "0", "-1.5", "0.3"}, {"", "W", "E"}});
  EXPECT_EQ(Combs(), std::vector<std::string>{"C1 1.00/0.00/-1.50/0.30 ,W,E"});
  double v;
  for (const char* t : {"inf", "nan", "1e400", "abc"}) EXPECT_FALSE(ConverteFactor(t, v)) << t;

  // Delete removes every record of the name; the flags stay.
  GeraCombinacoesPadrao({}, {"L"}, {"W"}, {});
  Combinacao segunda{"Wind002", {"1", "0", "0", "0"}, {"", "", ""}};
  GravaCombinacao({}, segunda);  // a second record of a listed name, from code
  MarcaFlags();
  ApagaCombinacao("Wind002");
  EXPECT_EQ(NomesCombinacoes(ListaCalculo),
            (QStringList{"C1", "Base00", "Wind001", "Wind0N2", "WindU001", "WindU002", "WindU0N2", "WindU0N1"}));
  EXPECT_TRUE(EstruturaPreparada && RigidezCalculada && EsforcosCalculados && EnvolventeCalculada);
}


// A factor beyond any load case is refused the same way whether the name is new or
// listed: nothing stored (not zeroed, not kept as typed) and nothing journaled.
TEST_F(Combinacoes, AHugeFactorIsRefusedOnBothRoutes) {
  GravaCombinacaoDialogo({}, Combinacao{"K1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  const std::vector<std::string> antes{"K1 1.35/1.50/0.00/0.00 Q,,"};
  ASSERT_EQ(Combs(), antes);
  const int nivel = NivelDesfazer;
  for (const char* t : {"1e11", "1e200", "1e308", "-1e308", "1000.5", "-2000"}) {
    for (int k = 0; k < 4; ++k) {
      caixas.Limpa();
      Combinacao nova{"K2", {"1", "1", "1", "1"}, {"Q", "", ""}};
      nova.Factores[k] = t;
      GravaCombinacaoDialogo({"K1"}, nova);
      Combinacao listada = nova;
      listada.Nome = "K1";
      caixas.RespondePergunta(RespostaCaixa::Ok);
      GravaCombinacaoDialogo({"K1"}, listada);
      EXPECT_EQ(caixas.Mensagens(), (QStringList{TextoFactorInvalido, TextoFactorInvalido})) << t << " factor " << k;
      EXPECT_EQ(Combs(), antes) << t << " factor " << k;
    }
  }
  EXPECT_EQ(NivelDesfazer, nivel);
  EXPECT_TRUE(TextoFactorInvalido.contains("1000"));
  // The bound itself is a factor.
  double v = 0;
  EXPECT_TRUE(ConverteFactor("-1000", v));
  EXPECT_EQ(v, -1000.0);
}

class DialogoCombinacoes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override { RecomecaJanelas(); }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  void Carga(Def_Car tipo, const char* nome, const char* t) {
    Apontar r;
    r.Tipos = tipo;
    r.Texto[1] = nome;
    r.Texto[2] = t;
    AcrescentaNoFim(FimDaLista(ListaCalculo), r);
  }
  CaixasTeste caixas;
};

TEST_F(DialogoCombinacoes, ListsNamesOfferedLoadsAndRemindsOncePerOpening) {
  Carga(Cargas, "Q", "Live");
  Carga(Pontual, "W1", "Wind");
  Carga(Cargas, "Q", "Live");
  Carga(Pontual, "P", "Live");
  Carga(Cargas, "G", "Dead");
  Carga(Pontual, "Sism~1", "Seismic");
  Form6->show();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Should PRESS ENVELOPE for the calculation with earthquake!"});
  ASSERT_EQ(Form6->ComboBox2->count(), 2);
  EXPECT_EQ(Form6->ComboBox2->itemText(1), "P");
  EXPECT_EQ(Form6->ComboBox3->count(), 1);
  EXPECT_EQ(Form6->ComboBox4->itemText(0), "Sism~1");
  EXPECT_FALSE(Form6->Edit1->isEnabled());
  EXPECT_FALSE(Form6->ComboBox1->isEnabled());

  Form6->NewButtonClick();
  EXPECT_TRUE(Form6->Edit1->isEnabled());
  Form6->Edit1->setText("1.35");
  Form6->Edit2->setText("1.5");
  Form6->ComboBox2->setCurrentIndex(0);
  caixas.RespondeEntrada(QString("C1"));
  Form6->GravarButtonClick();
  ASSERT_EQ(Form6->ListBox1->count(), 1);
  Form6->ListBox1->setCurrentRow(0);
  Form6->ListBox1Click();
  EXPECT_EQ(Form6->Edit1->text(), "1.350");
  EXPECT_EQ(Form6->Edit3->text(), "0.000");
  EXPECT_EQ(Form6->ComboBox2->currentText(), "Q");
  EXPECT_EQ(Form6->ComboBox3->currentIndex(), -1);

  Form6->ListBox1->clearSelection();
  Form6->ListBox1->setCurrentRow(-1);
  Form6->DeleteButtonClick();
  EXPECT_EQ(caixas.Mensagens().last(), "Select one combination, please!");
  EXPECT_EQ(caixas.Mensagens().count("Should PRESS ENVELOPE for the calculation with earthquake!"), 1);

  // Closing and opening again shows the reminder again.
  Form6->OkButtonClick();
  EXPECT_FALSE(Form6->isVisible());
  Form6->show();
  EXPECT_EQ(caixas.Mensagens().count("Should PRESS ENVELOPE for the calculation with earthquake!"), 2);
}

}  // namespace
