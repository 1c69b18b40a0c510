// The result commands from the main window: "Envelope", "Reactions" and the
// Diagrams menu with their questions, refusals and what they leave on screen.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/ui/Combinacoes.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "support/Janelas16.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ResultadosJanela : public TesteAnaliseJanela {
 protected:
  // The structure check (tested on its own) passes these bare test frames through.
  void SetUp() override {
    TesteAnaliseJanela::SetUp();
    passosAnalise().VerificaEstrutura = [] { return true; };
  }
  void TearDown() override {
    ReiniciaPassosAnalise();
    TesteAnaliseJanela::TearDown();
  }
  // Cantilever along y with a 10 kN load down at its tip, prepared and stiffened.
  void Modelo() {
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    Aponta f = AcrescentaBarra(FimListaModelo, {0, 0, 0}, {0, 3, 0}, 0.15, 0.003125, 0.001125, 0.0125);
    f = AcrescentaApoio(f, {0, 0, 0}, fixo);
    Apontar p;
    p.Tipos = Pontual;
    p.Pontos1 = p.Pontos2 = {0, 3, 0};
    p.Int[3] = -10;
    p.Texto[1] = "G";
    p.Texto[2] = "Dead";
    FimListaModelo = AcrescentaNoFim(f, p);
    Form1->PrepareButtonClick();
    Form1->RigidezButtonClick();
    ASSERT_TRUE(RigidezCalculada);
  }
  QStringList Linhas() {
    QStringList l;
    for (int i = 0; i < Form1->ListBox1->count(); ++i) l << Form1->ListBox1->item(i)->text();
    return l;
  }
  int Vermelhos() {
    int n = 0;
    for (int y = 0; y < ImagemDesenho.height(); ++y)
      for (int x = 0; x < ImagemDesenho.width(); ++x) n += ImagemDesenho.pixel(x, y) == qRgb(255, 0, 0);
    return n;
  }
  CaixasTeste caixas;
};

TEST_F(ResultadosJanela, CommandsAreEnabledAndRefuseResultsOfAnotherList) {
  for (QAction* a : {Form1->Reaccoes1, Form1->Envolvente1, Form1->EsforcoAxial1, Form1->MomentoFlector3,
                     Form1->Deformada1})
    EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(Form1->M3Button->isEnabled());
  Modelo();
  caixas.Limpa();
  Form1->EsforcoTransverso2Click(Form1->MomentoFlector3);  // nothing computed yet
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form1->Reaccoes1Click();
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"Please Press Effort or Envelope!", "Please Press Effort or Envelope!"}));
  EXPECT_EQ(Form1->ListBox1->count(), 0);

  // The envelope choice without an envelope.
  Form1->EsforcosButtonClick();
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form1->Reaccoes1Click();
  EXPECT_EQ(caixas.Mensagens(),
            (QStringList{"Envelope Reactions (Only Maximum Value)", "Please Press Effort or Envelope!"}));
}

TEST_F(ResultadosJanela, EnvelopeButtonReactionsAndDiagrams) {
  Modelo();
  // "Envelope" without combinations opens the dialog and says what to do.
  Form1->EsforcosButtonClick();
  caixas.Limpa();
  Form1->EnvolventeButtonClick();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"After introduce combinations press Envelope again!"});
  EXPECT_TRUE(Form6->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_TRUE(EnvolventeCalculada);
  EXPECT_EQ(NumCasos, 0);
  Form6->OkButtonClick();
  EXPECT_TRUE(Form1->isEnabled());
  caixas.Limpa();
  Form1->EsforcoTransverso2Click(Form1->EsforcoAxial1);  // NumCasos 0: nothing to draw
  EXPECT_EQ(TipoDiagrama, 0);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());

  GravaCombinacao("C1", "1.35", "0", "0", "0", "", "", "", "");
  caixas.Limpa();
  Form1->Envolvente1Click();  // from the menu: no gate (the new record cleared the flags)
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  EXPECT_EQ(NumCasos, 1);
  EXPECT_EQ(NumColunas, 2);

  caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form1->Reaccoes1Click();
  EXPECT_EQ(Linhas(), (QStringList{"[i]:=R1, R2, R3, M1, M2, M3",
                                   "[1]:= 0.000, 0.000, 13.500, 40.500, 0.000, 0.000,"}));

  // "No" with an empty selection draws nothing; "Yes" draws both columns.
  Form1->ProjectaPontos();
  const int antes = Vermelhos();
  caixas.RespondePergunta(RespostaCaixa::No);
  Form1->EsforcoTransverso2Click(Form1->MomentoFlector2);
  EXPECT_EQ(TipoDiagrama, 0);
  EXPECT_EQ(Vermelhos(), antes);
  EXPECT_EQ(Form1->ListBox1->count(), 0);

  // The factor is asked again until it converts; Cancel ends the command.
  caixas.RespondeEntrada(QString("1,5"));
  caixas.RespondeEntrada(std::nullopt);
  Form1->EsforcoTransverso2Click(Form1->Deformada1);
  EXPECT_EQ(TipoDiagrama, 0);
  caixas.RespondeEntrada(QString("abc"));
  caixas.RespondeEntrada(QString("50"));
  caixas.RespondePergunta(RespostaCaixa::Yes);
  Form1->EsforcoTransverso2Click(Form1->Deformada1);
  EXPECT_EQ(TipoDiagrama, 7);
  EXPECT_GT(Vermelhos(), antes);
  int entradas = 0;
  for (const auto& c : caixas.Chamadas())
    if (c.tipo == ChamadaCaixa::Entrada) {
      ++entradas;
      EXPECT_EQ(c.titulo, "Deformed");
      EXPECT_EQ(c.texto, "Deformed factor");
    }
  EXPECT_EQ(entradas, 4);
  EXPECT_TRUE(caixas.SemRespostas());

  // After "Effort" the store holds the single case; the envelope's reactions make
  // the envelope the results again, polynomials included, for what reads them next.
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  ASSERT_EQ(NumColunas, 1);
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form1->Reaccoes1Click();
  EXPECT_EQ(NumCasos, 1);
  EXPECT_EQ(NumColunas, 2);
  EXPECT_TRUE(TabelaActual());
  EXPECT_EQ(Form1->ListBox1->count(), 2);
}

}  // namespace

namespace {
// With a diagram on screen, picking a bar lists the polynomial of that diagram for it.
TEST_F(ResultadosJanela, PickingABarUnderADiagramListsItsPolynomial) {
  Modelo();
  Form1->EsforcosButtonClick();
  EscalaDesenho = 40.0;
  Form1->Dispoe(877, 809);  // start view: column = 200 + 40 y, row = 200 - 40 z
  caixas.RespondePergunta(RespostaCaixa::Yes);
  Form1->EsforcoTransverso2Click(Form1->MomentoFlector3);
  ASSERT_NE(TipoDiagrama, 0);
  Form1->ListBox1->clear();
  Form1->Image1MouseDown(Qt::LeftButton, {}, 260, 200);
  std::cerr << "after diag " << int(TipoDiagrama) << " count " << Form1->ListBox1->count() << "\n";  // the middle of the cantilever
  Form1->Image1MouseUp(Qt::LeftButton, {}, 260, 200);
  const QStringList l = Linhas();
  ASSERT_FALSE(l.isEmpty());
  EXPECT_TRUE(l.first().startsWith("[1,Dir=")) << l.first().toStdString();
}
}  // namespace
