// The analysis buttons of the main window: stage gate, flag afterwards, and the
// commands that keep the flags.
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DesenhoInfluencia.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/ui/Combinacoes.h"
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

class BotoesAnalise : public ::testing::Test {
 protected:
  // The windows are made before the scripted boxes of a test are installed.
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelas();
    ReiniciaPassosAnalise();
    // The structure check (tested on its own) passes these bare test frames through.
    passosAnalise().VerificaEstrutura = [] { return true; };
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  void Modelo(const double apoio[6]) {
    Aponta f = AcrescentaBarra(FimListaModelo, {0, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
    f = AcrescentaApoio(f, {0, 0, 0}, apoio);
    Apontar p;
    p.Tipos = Pontual;
    p.Pontos1 = p.Pontos2 = {3, 0, 0};
    p.Int[3] = -10;
    FimListaModelo = AcrescentaNoFim(f, p);
  }
  CaixasTeste caixas;
  QTemporaryDir dir;
};

TEST_F(BotoesAnalise, FloorDivisionDrawsTheInfluencePiecesOverTheView) {
  // A 3 x 2 m floor on four beams that only allocates its loads.
  const Ponto c[4] = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};
  Aponta f = FimListaModelo;
  for (int i = 0; i < 4; ++i) f = AcrescentaBarra(f, c[i], c[(i + 1) % 4], 0.15, 0.003125, 0.001125, 0.0125);
  for (int i = 0; i < 4; ++i) {
    Apontar e;
    e.Tipos = Lajes;
    e.Visivel = true;
    e.Pontos1 = c[i];
    e.Pontos2 = c[(i + 1) % 4];
    e.Texto[1] = "L1";
    if (i == 0) {
      e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[8] = 3e7;
      e.Texto[5] = "1";
    }
    f = AcrescentaNoFim(f, e);
  }
  FimListaModelo = f;
  CopiaEstrutura();
  Form1->ImagemDesenho.fill(Qt::white);
  caixas.RespondeEntrada("0.5");
  bool Comte = false;
  Form1->DividirLajeClick(nullptr, Comte);
  EXPECT_TRUE(Comte);
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The plate L1 is completed!", "Check influence area!"}));
  int pintados = 0;
  const QImage& img = Form1->ImagemDesenho;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      for (int k = 1; k <= 4; ++k) pintados += QColor(img.pixel(x, y)) == CorInfluencia(k);
  EXPECT_GT(pintados, 0);
}

TEST_F(BotoesAnalise, ToolbarRunsInStageOrderAndSetsItsFlags) {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  Modelo(fixo);
  Form1->RigidezButtonClick();
  Form1->EsforcosButtonClick();
  Form1->M3ButtonClick();
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"Please Press Prepare Structure!", "Please Press Rigidity!",
                                             "Please Press Effort or Envelope!"}));
  EXPECT_FALSE(RigidezCalculada);
  caixas.Limpa();

  Form1->PrepareButtonClick();
  EXPECT_TRUE(EstruturaPreparada);
  Form1->RigidezButtonClick();
  EXPECT_TRUE(RigidezCalculada);
  EXPECT_TRUE(Form1->isEnabled());
  Form1->PesoButtonClick();  // flags as before
  EXPECT_TRUE(EstruturaPreparada);
  EXPECT_TRUE(RigidezCalculada);
  Form1->EsforcosButtonClick();
  EXPECT_TRUE(EsforcosCalculados);
  EXPECT_NEAR(TabelaEquacoes[1][1][1].Flector.Dir3.c, -30, 1e-5);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"The Self Loads are not visible!"});

  // The menu items run without a gate and set no flag.
  ReiniciaEstadoAnalise();
  caixas.Limpa();
  Form1->RigidezClick();  // from the menu: runs on the empty calculation list
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  EXPECT_FALSE(RigidezCalculada);
  Form1->Esforcos1Click();
  EXPECT_FALSE(EsforcosCalculados);
}

TEST_F(BotoesAnalise, UnstableStructureLeavesTheRigidityFlagClear) {
  const double rotula[6] = {1, 1, 1, 0, 0, 0};
  Modelo(rotula);
  AcrescentaApoio(FimListaModelo, {3, 0, 0}, rotula);
  FimListaModelo = FimDaLista(ListaModelo);
  Form1->PrepareButtonClick();
  Form1->RigidezButtonClick();
  EXPECT_FALSE(RigidezCalculada);
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains("direction rx"));
  EXPECT_TRUE(Form1->isEnabled());
  // "Effort" after a refused "Rigidity" from the menu: no flag either.
  RigidezCalculada = true;
  caixas.Limpa();
  Form1->EsforcosButtonClick();
  EXPECT_FALSE(EsforcosCalculados);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
}

TEST_F(BotoesAnalise, EarthquakeButtonLeavesLateralLoadsAndOpensTheCombinations) {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  Modelo(fixo);
  FimListaModelo->Last->Int[3] = -100;
  FimListaModelo->Last->Texto[2] = "Dead";
  Form1->SismoButtonClick();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Rigidity!"});
  Form1->PrepareButtonClick();
  Form1->RigidezButtonClick();
  caixas.Limpa();
  for (int i = 0; i < 4; ++i) caixas.RespondeEntrada(std::nullopt);
  Form1->SismoButtonClick();
  EXPECT_TRUE(caixas.SemRespostas());
  // The combination dialog opens with its reminder about the earthquake loads.
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The Loads of Earthquake are not visible!",
                                             "Should PRESS ENVELOPE for the calculation with earthquake!"}));
  EXPECT_TRUE(RigidezCalculada);
  EXPECT_TRUE(Form6->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  // The 3 m cantilever along x: stiff in x (axial, PL/EA), PL^3/3EI3 in y; with one
  // mass either way the force is c a W/(q g) = 0.3 x 1.84 x 100/(2.5 x 9.8).
  Aponta s = nullptr;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    if (e->Tipos == Pontual && e->Texto[1] == "Sism~1") s = e;
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(s->Int[1], 2.25306, 1e-4);
  EXPECT_NEAR(s->Int[2], 2.25306, 1e-4);
}

TEST_F(BotoesAnalise, PickedBarListsItsPolynomial) {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  Modelo(fixo);
  Form1->PrepareButtonClick();
  Form1->RigidezButtonClick();
  Form1->EsforcosButtonClick();
  TipoDiagrama = 5;
  Form1->ListBox1->clear();
  Form1->ListaEquacoesElemento(*ListaModelo);
  ASSERT_EQ(Form1->ListBox1->count(), 1);
  EXPECT_EQ(Form1->ListBox1->item(0)->text().toStdString(),
            "[1,Dir=3]:=0.000x5',0.000x4',0.000x3',0.000x2',10.000x',-30.000 [kNm]");
}

}  // namespace
