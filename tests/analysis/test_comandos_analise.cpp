// Stage gate of the analysis toolbar, the calculation copy, "Prepare Structure",
// "Calculate Self Weight" and the progress reports of the elimination.
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Rigidez.h"
#include "analysis/ui/Form9_Unit.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "support/MatrizTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QFile>
#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

class ComandosAnalise : public TesteAnalise {
 protected:
  // The base fixture's SetUp runs first, and the structure check is replaced afterwards, so the
  // always-passing check is what each test starts with.
  void SetUp() override {
    TesteAnalise::SetUp();
    SemVerificacao();
  }
  // The structure check (tested on its own) passes these bare test frames through.
  static void SemVerificacao() { passosAnalise().VerificaEstrutura = [] { return true; }; }
  // Counts records of one kind in the calculation list, and only those whose Texto[1] equals nome
  // when a name is given. The walk stops at the record with no Next, so that closing record is
  // never counted. ListaCalculo must hold at least that record.
  int Conta(Def_Car tipo, const char* nome = nullptr) {
    int n = 0;
    for (Aponta e = ListaCalculo; e->Next; e = e->Next)
      if (e->Tipos == tipo && (!nome || e->Texto[1] == nome)) ++n;
    return n;
  }
  // Records every message box the commands show. Tests read it through Mensagens and Chamadas, and
  // empty it with Limpa between steps.
  CaixasTeste caixas;
};

// Each toolbar button with no flag set is refused with exactly one error box naming the stage it
// lacks. Then setting the flags one at a time opens the gate stage by stage.
TEST_F(ComandosAnalise, ToolbarGateRefusesUntilItsStage) {
  struct Caso {
    BotaoAnalise b;
    const char* antes;
  } casos[] = {{BotaoAnalise::Rigidez, "Please Press Prepare Structure!"},
               {BotaoAnalise::Sismo, "Please Press Rigidity!"},
               {BotaoAnalise::Esforcos, "Please Press Rigidity!"},
               {BotaoAnalise::Envolvente, "Please Press Rigidity!"},
               {BotaoAnalise::Reaccoes, "Please Press Effort or Envelope!"},
               {BotaoAnalise::M3, "Please Press Effort or Envelope!"},
               {BotaoAnalise::M2, "Please Press Effort or Envelope!"},
               {BotaoAnalise::Deformada, "Please Press Effort or Envelope!"},
               {BotaoAnalise::Betao, "Please Press Effort or Envelope!"},
               {BotaoAnalise::Placa, "Please Press Effort or Envelope!"},
               {BotaoAnalise::Fundacao, "Please Press Effort or Envelope!"}};
  for (const auto& c : casos) {
    // Clearing before each button keeps the one-call assertion about that button's own box alone.
    caixas.Limpa();
    EXPECT_FALSE(PortaoBotao(c.b));
    ASSERT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Erro);
    EXPECT_EQ(caixas.Chamadas()[0].texto.toStdString(), c.antes);
  }
  EstruturaPreparada = true;
  EXPECT_TRUE(RecusaBotao(BotaoAnalise::Rigidez).isEmpty());
  RigidezCalculada = true;
  EXPECT_TRUE(RecusaBotao(BotaoAnalise::Esforcos).isEmpty());
  // Rigidity alone does not open Reactions. Either Envelope or Effort must be calculated, as the
  // next two blocks show.
  EXPECT_FALSE(RecusaBotao(BotaoAnalise::Reaccoes).isEmpty());
  EnvolventeCalculada = true;
  EXPECT_TRUE(RecusaBotao(BotaoAnalise::Reaccoes).isEmpty());
  EnvolventeCalculada = false;
  EsforcosCalculados = true;
  EXPECT_TRUE(RecusaBotao(BotaoAnalise::Fundacao).isEmpty());
}

TEST_F(ComandosAnalise, PrepareNeedsBarsAndItsStepsToSucceed) {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  AcrescentaApoio(FimListaModelo, {0, 0, 0}, fixo);
  FimListaModelo = FimDaLista(ListaModelo);
  // A support with no bar is not a structure, so Prepare refuses before copying anything to the
  // calculation list.
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Create structure!"});
  EXPECT_TRUE(ListaVazia(ListaCalculo));  // no copy made
  EXPECT_FALSE(EstruturaPreparada);

  caixas.Limpa();
  GeraPortico(ListaModelo, 1, 1, 1);
  FimListaModelo = FimDaLista(ListaModelo);
  // A floor division that reports failure makes Prepare fail with the retry message. The copy
  // already made to the calculation list is left in place.
  passosAnalise().DividirLaje = [] { return false; };
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Process incomplete...try again!"});
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_EQ(ContaRegistos(ListaCalculo), ContaRegistos(ListaModelo));  // the copy stays

  caixas.Limpa();
  passosAnalise().DividirLaje = [] { return true; };
  // A failing structure check also refuses. No message is asserted here, so only the flag is
  // checked.
  passosAnalise().VerificaEstrutura = [] { return false; };
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_FALSE(EstruturaPreparada);
  SemVerificacao();
  EXPECT_TRUE(PreparaEstrutura());
  EXPECT_TRUE(EstruturaPreparada);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  // Same records in the same order, whatever their kind.
  Aponta m = ListaModelo, c = ListaCalculo;
  // Compares record by record up to the model's closing record. The final check on c->Next proves
  // the calculation list is neither shorter nor longer.
  for (; m->Next; m = m->Next, c = c->Next) {
    ASSERT_TRUE(c->Next);
    EXPECT_EQ(c->Tipos, m->Tipos);
    EXPECT_EQ(c->Pontos2.z, m->Pontos2.z);
    EXPECT_EQ(c->Int[4], m->Int[4]);
  }
  EXPECT_FALSE(c->Next);
}

// A load beyond all reason is refused by name, never analysed nor dropped on its way
// (a floor load's share of a bar was cleared to 0 beyond 1e10): the structure is not
// prepared. Loads at the bound are taken.
TEST_F(ComandosAnalise, AbsurdLoadsAreRefusedNamingTheRecord) {
  struct Caso {
    Def_Car tipo;
    int campo;
    double valor;
    // An empty message marks a case expected to prepare without any box: the bounds themselves,
    // -1e8 and 1e8.
    const char* mensagem;  // empty: prepared
  } casos[] = {
      {Pontual, 3, -1e308,
       "The node load \"Q\" (record 6 of the calculation list) holds -1e+308, beyond 1e+08 kN: check its values! "
       "The structure is not prepared."},
      {Pontual, 5, 2e8,
       "The node load \"Q\" (record 6 of the calculation list) holds 2e+08, beyond 1e+08 kN: check its values! "
       "The structure is not prepared."},
      {Cargas, 2, -1.5e8,
       "The load \"Q\" (record 6 of the calculation list) holds -1.5e+08, beyond 1e+08 kN/m: check its values! "
       "The structure is not prepared."},
      {CargasLaje, 1, 1.2e12,
       "The floor load \"Q\" on the floor \"F1\" (record 6 of the calculation list) holds 1.2e+12, beyond 1e+06 kN/m2: check its "
       "values! The structure is not prepared."},
      {Pontual, 3, -1e8, ""},
      {Cargas, 1, 1e8, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    // Every case starts from reset workspace and analysis state, so no records or flags from an
    // earlier case carry over.
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    caixas.Limpa();
    // Five records, so the added load is record 6, the number the expected messages quote.
    GeraPortico(ListaModelo, 1, 0, 1);  // 2 columns, their supports and a beam
    Apontar q;
    q.Tipos = c.tipo;
    q.Gravar = q.Visivel = q.Calcular = true;
    q.Pontos1 = {0, 0, 3};
    q.Pontos2 = c.tipo == Pontual ? Ponto{0, 0, 3} : Ponto{5, 0, 3};
    q.Texto[1] = c.tipo == CargasLaje ? "F1" : "Q";  // a floor load: its floor, then its name and type
    q.Texto[2] = c.tipo == CargasLaje ? "Q" : "Live";
    // Only the chosen Int field carries the value. Every other field of the load keeps its
    // default.
    q.Int[c.campo] = c.valor;
    AcrescentaNoFim(FimDaLista(ListaModelo), q);
    FimListaModelo = FimDaLista(ListaModelo);
    ASSERT_EQ(ContaRegistos(ListaModelo), 6);
    const bool preparada = PreparaEstrutura();
    // !*c.mensagem is true only for the empty message, so the expected return follows the table.
    EXPECT_EQ(preparada, !*c.mensagem);
    EXPECT_EQ(EstruturaPreparada, preparada);
    if (*c.mensagem) {
      EXPECT_EQ(caixas.Mensagens(), QStringList{c.mensagem});
    } else {
      EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caixas.Mensagens().join("\n").toStdString();
    }
  }
}

TEST_F(ComandosAnalise, SelfWeightTwiceLeavesOnePPLoadPerBarAndTheFlags) {
  GeraPortico(ListaModelo, 1, 1, 2);
  FimListaModelo = FimDaLista(ListaModelo);
  ASSERT_TRUE(PreparaEstrutura());
  // Setting the rigidity flag first shows that self weight leaves it as it was, while Effort stays
  // cleared.
  RigidezCalculada = true;
  // A second run replaces the "PP" loads rather than adding more, so there is still one per bar.
  // Each run shows its own information box.
  CalculaPesoProprio();
  CalculaPesoProprio();
  const int barras = ContaElementos(ListaCalculo);
  EXPECT_EQ(Conta(Cargas, "PP"), barras);
  EXPECT_TRUE(EstruturaPreparada);
  EXPECT_TRUE(RigidezCalculada);
  EXPECT_FALSE(EsforcosCalculados);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The Self Loads are not visible!", "The Self Loads are not visible!"}));
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Informacao);

  // A second Prepare starts again from the model: no "PP" loads, no combinations.
  Apontar comb;
  comb.Tipos = Comb;
  // The combination goes straight into the calculation list and not the model. A second Prepare
  // copies from the model again, so it vanishes along with the "PP" loads.
  InsertPontos(ListaCalculo, &comb, 0, false);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(Conta(Cargas), 0);
  EXPECT_EQ(Conta(Comb), 0);
}

TEST_F(ComandosAnalise, EarthquakeKeepsRigidityFlag) {
  GeraPortico(ListaModelo, 1, 1, 1);
  FimListaModelo = FimDaLista(ListaModelo);
  ASSERT_TRUE(PreparaEstrutura());
  RigidezCalculada = true;
  // The earthquake step is replaced by one that only inserts a node load named "Sism~1", so the
  // test checks just the flags and the visibility message.
  passosAnalise().CalculaSismo = [] {
    Apontar p;
    p.Tipos = Pontual;
    p.Texto[1] = "Sism~1";
    InsertPontos(ListaCalculo, &p, 0, false);
  };
  CalculaSismos();
  EXPECT_TRUE(RigidezCalculada);
  EXPECT_FALSE(EstruturaPreparada);  // "Rigidity" asks for "Prepare Structure" again
  EXPECT_EQ(caixas.Mensagens(), QStringList{"The Loads of Earthquake are not visible!"});
}

// The bar lies along x, and both supports hold only the first three of six components. Nothing
// holds the twist about the bar's own axis, which is the direction the refusal names.
TEST_F(ComandosAnalise, UnstableStructureLeavesRigidityUndone) {
  const double rotula[6] = {1, 1, 1, 0, 0, 0};
  Aponta f = AcrescentaBarra(FimListaModelo, {0, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
  f = AcrescentaApoio(f, {0, 0, 0}, rotula);
  FimListaModelo = AcrescentaApoio(f, {3, 0, 0}, rotula);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_FALSE(ExecutaRigidez());
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains("direction rx"));
}

// Records every report of the elimination.
class ProgressoRegistado : public TForm9 {
 public:
  // Label3 is blanked before the base report runs. If it is non-empty afterwards, this report
  // wrote a time, and its pivot goes into comTempo. Label1 gives the pivot number.
  void Mensagens(int n, int k, double a, double b, double t0) override {
    Label3->setText(QString());
    TForm9::Mensagens(n, k, a, b, t0);
    passos.push_back(Label1->text().toInt());
    if (!Label3->text().isEmpty()) comTempo.push_back(k);
  }
  std::vector<int> passos, comTempo;
};

// A 25 x 25 tridiagonal matrix with 4 on the diagonal and -1 beside it is diagonally dominant, so
// elimination succeeds. It reports pivots 1 to 24, and times only at 1, 10 and 20. The run takes
// under a minute, so it reads 0 minutes.
TEST_F(ComandosAnalise, ProgressReportsEveryPivotAndTimesAtOneAndEveryTenth) {
  const int n = 25;
  std::vector<double> a(static_cast<size_t>(n) * n, 0.0);
  for (int i = 0; i < n; ++i) {
    // Row-major storage: element (i, j) sits at i * n + j.
    a[static_cast<size_t>(i * n + i)] = 4;
    if (i + 1 < n) a[static_cast<size_t>(i * n + i + 1)] = a[static_cast<size_t>((i + 1) * n + i)] = -1;
  }
  PoeMatriz(n, a);
  ProgressoRegistado janela;
  ASSERT_TRUE(TriangularizaRigidez(n));
  std::vector<int> esperado;
  for (int k = 1; k < n; ++k) esperado.push_back(k);
  EXPECT_EQ(janela.passos, esperado);
  EXPECT_EQ(janela.comTempo, (std::vector<int>{1, 10, 20}));
  EXPECT_EQ(janela.Label4->text().toStdString(), "Time = 0 minute(s)...");
  // After the elimination the window is hidden, but it keeps its fixed size.
  EXPECT_FALSE(janela.isVisible());
  EXPECT_EQ(janela.width(), 419);
  EXPECT_EQ(janela.height(), 166);
}

// The progress window stands centred over the window whose press started it, and
// speaks English.
TEST(Progresso, WindowStandsCentredOverTheWindowThatStartedTheWork) {
  QWidget dono;
  dono.setWindowTitle("owner");
  dono.setGeometry(300, 200, 800, 600);
  // The owner is shown, activated and given an event pass, so it is the active window when the
  // progress window opens and centres over it. Eight pixels of Manhattan distance allow for
  // frames.
  dono.show();
  dono.activateWindow();
  QCoreApplication::processEvents();
  TForm9 janela;
  janela.Inicia(100, "100");
  EXPECT_EQ(janela.windowTitle().toStdString(), "Calculating ...");
  const QPoint d = janela.frameGeometry().center() - dono.frameGeometry().center();
  EXPECT_LE(d.manhattanLength(), 8) << d.x() << ", " << d.y();
  // A report of 40 remaining out of 100 fills both the remaining-time and the elapsed-time labels.
  janela.MensagensEnvolvente(40, 100, AgoraDias());
  EXPECT_TRUE(janela.Label3->text().startsWith("Remaining ")) << janela.Label3->text().toStdString();
  EXPECT_TRUE(janela.Label4->text().startsWith("Time = ")) << janela.Label4->text().toStdString();
  janela.Termina();
}

TEST(Progresso, TimesExtrapolateTheWorkDone) {
  // 25 equations, total 325: after pivot 10, (16 x 15)/2 = 120 left, 205 done.
  const double t0 = 1.0, agora = t0 + 41.0 / (24 * 60);  // 41 minutes later
  // Times are in days, so 41 minutes is 41 / 1440. The work left after pivot k is (n - k + 1)(n -
  // k) / 2. Pivot 11 is neither 1 nor a multiple of 10, so nothing is shown. At pivot 1 the done
  // work is 325 - 300 = 25.
  const TemposProgresso t = CalculaTempos(25, 10, 325, t0, agora);
  ASSERT_TRUE(t.mostra);
  EXPECT_EQ(t.feito, 205);
  EXPECT_EQ(t.resta.toStdString(), "Remaining 24 minute(s)...");  // 41 / 205 x 120 = 24
  EXPECT_EQ(t.tempo.toStdString(), "Time = 41 minute(s)...");
  EXPECT_FALSE(CalculaTempos(25, 11, 325, t0, agora).mostra);
  EXPECT_EQ(CalculaTempos(25, 1, 325, t0, t0).feito, 25);  // never zero at the first report
}

// Records the reports a press makes, without a window.
class ProgressoGravado : public ProgressoCalculo {
 public:
  // The constructor installs this recorder as the progress sink and keeps the one it replaced. The
  // destructor puts that one back, even when an assertion ends the test early.
  ProgressoGravado() : anterior(DefineProgresso(this)) {}
  ~ProgressoGravado() override { DefineProgresso(anterior); }
  void Inicia(double total, const QString&) override { inicios.push_back(total); }
  void Mensagens(int, int, double, double, double) override {}
  // Records the work done, total minus remaining, rather than the remaining count.
  void MensagensEnvolvente(double faltam, double total, double) override { feitos.push_back(total - faltam); }
  void Termina() override { ++fins; }
  std::vector<double> inicios, feitos;
  int fins = 0;
  ProgressoCalculo* anterior;
};

TEST(Progresso, PressReportsOnlyAfterTheDelayRisingAndClosesOnce) {
  // The rhythm is global, so it is saved here and restored at the end for later tests.
  const RitmoProgresso antes = RitmoPrensas();
  ProgressoGravado p;
  // A press shorter than the delay shows nothing, not even the closing.
  RitmoPrensas() = RitmoProgresso{3600.0, 0.0};
  {
    ProgressoPrensa prensa(5);
    for (int i = 0; i < 5; ++i) prensa.Passo();
    EXPECT_FALSE(prensa.Mostrado());
  }
  EXPECT_TRUE(p.inicios.empty());
  EXPECT_EQ(p.fins, 0);
  // Past the delay: opened once, values never fall, NaN and overshoot stay in 0..total.
  RitmoPrensas() = RitmoProgresso{0.0, 0.0};
  {
    ProgressoPrensa prensa(5);
    prensa.Avanca(2);
    prensa.Avanca(1);
    prensa.Avanca(std::nan(""));
    prensa.Passo();
    prensa.Avanca(9);
    EXPECT_EQ(p.fins, 0);
  }
  EXPECT_EQ(p.inicios, std::vector<double>{5});
  EXPECT_EQ(p.feitos, (std::vector<double>{2, 2, 2, 3, 5}));
  EXPECT_EQ(p.fins, 1);
  // The interval spaces the reports: the first only, within an hour.
  RitmoPrensas() = RitmoProgresso{0.0, 3600.0};
  p.feitos.clear();
  {
    ProgressoPrensa prensa(100);
    for (int i = 0; i < 100; ++i) prensa.Passo();
  }
  EXPECT_EQ(p.feitos, std::vector<double>{1});
  EXPECT_EQ(p.fins, 2);
  RitmoPrensas() = antes;
}

}  // namespace
