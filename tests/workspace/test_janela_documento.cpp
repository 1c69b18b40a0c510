// Main window File commands and Undo: caption, recent items, message list.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/ui/CaixasQt.h"
#include "workspace/ui/Teste3d.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class JanelaDocumento : public ::testing::Test {
 protected:
  // The windows are made before any scripted boxes: making them reads the configuration.
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelas();
    Form1->setWindowTitle(TitulosForms[1]);
    Form1->Ler1->setText("1.");
    Form1->Ler2->setText("2.");
    Form1->ListBox1->clear();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override {
    EXPECT_TRUE(caixa.SemRespostas());
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  static void Barra(double x) {
    Apontar r;
    r.Tipos = Elmnt;
    r.Gravar = r.Visivel = r.Calcular = true;
    r.Pontos1 = {x, 0, 0};
    r.Pontos2 = {x, 0, 3};
    InsertPontos(ListaModelo, &r, ++NivelDesfazer, false);
  }
  QStringList Mensagens() const {
    QStringList l;
    for (int i = 0; i < Form1->ListBox1->count(); ++i) l << Form1->ListBox1->item(i)->text();
    return l;
  }

  QTemporaryDir dir{QDir::tempPath() + "/docXXXXXX"};
  CaixasTeste caixa;
};

TEST_F(JanelaDocumento, SaveAsOpenAndRecentItemsThroughTheWindow) {
  Barra(0);
  const QString a = dir.filePath("a & b.trx");
  caixa.RespondeFicheiro(a);
  EXPECT_TRUE(Form1->GuardarAs1Click(Form1->GuardarAs1));
  EXPECT_EQ(Form1->windowTitle(), a);
  EXPECT_EQ(QFile(a).size(), 720);

  Barra(1);
  const QString b = dir.filePath("b");
  caixa.RespondeFicheiro(b);
  EXPECT_TRUE(Form1->GuardarAs1Click(nullptr));
  caixa.RespondeFicheiro(std::nullopt);
  EXPECT_FALSE(Form1->GuardarAs1Click(nullptr));
  EXPECT_EQ(Form1->windowTitle(), b + ".trx");

  Form1->ListBox1->addItem("old");
  caixa.RespondeFicheiro(a);
  Form1->LoadButtonClick(Form1->OpenButton);
  caixa.RespondeFicheiro(b + ".trx");
  Form1->LoadButtonClick(Form1->Abrir1);
  EXPECT_EQ(Form1->windowTitle(), b + ".trx");
  EXPECT_EQ(Mensagens(), QStringList{});
  EXPECT_EQ(ContaRegistos(ListaModelo), 3);

  caixa.RespondePergunta(RespostaCaixa::Ok);
  Form1->Ler1Click(Form1->Ler2);
  EXPECT_EQ(Form1->windowTitle(), a);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  EXPECT_EQ(caixa.Chamadas().back().texto, "Read File " + a + " ?");
  EXPECT_EQ(Form1->Ler2->text(), "2." + QString(a).replace("&", "&&"));

  // Save asks, then writes over the current document.
  caixa.RespondePergunta(RespostaCaixa::Ok);
  Form1->SaveButtonClick(Form1->SaveButton);
  EXPECT_EQ(QFile(a).size(), 720);
}

TEST_F(JanelaDocumento, NewEmptiesAndUndoWritesTheLevelLines) {
  Form1->UndoButtonClick(Form1->UndoButton);
  EXPECT_EQ(Mensagens(), QStringList{"1:=0"});
  Barra(0);
  Barra(1);
  Form1->UndoButtonClick(Form1->UndoButton);
  EXPECT_EQ(Mensagens(), (QStringList{"1:=2", "1:=2"}));
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);

  caixa.RespondeFicheiro(dir.filePath("novo"));
  Form1->Novo1Click(Form1->Novo1);
  EXPECT_EQ(Form1->windowTitle(), dir.filePath("novo.trx"));
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
  EXPECT_EQ(Mensagens(), QStringList{});
  EXPECT_EQ(QFile(dir.filePath("novo.trx")).size(), 0);
}
TEST(DialogoFicheiro, OwnLabels) {
  for (bool gravar : {false, true}) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    RotulaDialogoFicheiro(d, gravar);
    EXPECT_EQ(d.labelText(QFileDialog::Accept), gravar ? "&Save" : "&Open");
    EXPECT_EQ(d.labelText(QFileDialog::Reject), "&Cancel");
    EXPECT_EQ(d.labelText(QFileDialog::FileType), " Files Types");
    EXPECT_EQ(d.labelText(QFileDialog::FileName), " Files");
    EXPECT_EQ(d.labelText(QFileDialog::LookIn), " Drives");
  }
}
}  // namespace
