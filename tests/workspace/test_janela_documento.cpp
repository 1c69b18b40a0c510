// Main window File commands and Undo: caption, recent items, message list.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/ui/CaixasQt.h"
#include "workspace/ui/Teste3d.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// From the document commands (their header's JanelaDocumento would clash with the
// fixture's name).
bool AlteracoesPorGuardar();
void MarcaModeloGuardado();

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
    MarcaModeloGuardado();  // the empty model: nothing unsaved from an earlier test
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

  caixa.RespondePergunta(RespostaCaixa::No);  // the bar left is not saved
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

// Unsaved work is asked about before New, Open and the exit replace it; Yes writes
// the current document (no file dialog); only a change makes the question come.
TEST_F(JanelaDocumento, UnsavedWorkIsAskedAboutAndYesSavesToTheCurrentFile) {
  const QString a = dir.filePath("a.trx");
  Barra(0);
  caixa.RespondeFicheiro(a);
  ASSERT_TRUE(Form1->GuardarAs1Click(nullptr));
  EXPECT_FALSE(AlteracoesPorGuardar());

  // Cancel keeps everything.
  Barra(1);
  EXPECT_TRUE(AlteracoesPorGuardar());
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  Form1->Novo1Click(Form1->Novo1);
  ASSERT_EQ(caixa.Chamadas().size(), 2u);
  EXPECT_EQ(caixa.Chamadas().back().texto, "Save changes to the current file first?");
  EXPECT_EQ(caixa.Chamadas().back().botoes, BotoesCaixa::YesNoCancel);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  EXPECT_EQ(Form1->windowTitle(), a);

  // Yes writes a (header and two bars), then New goes on with its own dialog.
  caixa.RespondePergunta(RespostaCaixa::Yes);
  caixa.RespondeFicheiro(dir.filePath("n.trx"));
  Form1->Novo1Click(Form1->Novo1);
  EXPECT_EQ(QFile(a).size(), 3 * 360);
  EXPECT_EQ(Form1->windowTitle(), dir.filePath("n.trx"));
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);

  // No discards: Open reads a; the bar drawn in n is neither saved nor kept.
  Barra(7);
  caixa.RespondePergunta(RespostaCaixa::No);
  caixa.RespondeFicheiro(a);
  Form1->LoadButtonClick(Form1->OpenButton);
  EXPECT_EQ(Form1->windowTitle(), a);
  EXPECT_EQ(ContaRegistos(ListaModelo), 3);  // the header read in and two bars
  EXPECT_EQ(QFile(dir.filePath("n.trx")).size(), 0);

  // A value written in place by a dialog is a change too; unchanged, Open asks nothing.
  caixa.Limpa();
  ListaModelo->Next->Int[7] = 30.0;
  EXPECT_TRUE(AlteracoesPorGuardar());
  ListaModelo->Next->Int[7] = 0.0;
  caixa.RespondeFicheiro(a);
  Form1->LoadButtonClick(Form1->OpenButton);
  ASSERT_EQ(caixa.Chamadas().size(), 1u);

  // Save As onto an existing file asks first; Cancel writes nothing.
  Barra(2);
  const QString b = dir.filePath("b.trx");
  QFile f(b);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  caixa.RespondeFicheiro(b);
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_FALSE(Form1->GuardarAs1Click(nullptr));
  EXPECT_EQ(caixa.Chamadas().back().texto, "Replace File " + b + " !");
  EXPECT_EQ(QFile(b).size(), 1);
  EXPECT_EQ(Form1->windowTitle(), a);

  // Exit: Yes writes the current document, no dialog, and the run ends.
  caixa.RespondePergunta(RespostaCaixa::Yes);
  EXPECT_TRUE(Form1->FormClose());
  EXPECT_EQ(caixa.Chamadas().back().texto, "Save file before exit?");
  EXPECT_EQ(QFile(a).size(), 4 * 360);
  EXPECT_TRUE(ProgramaTerminado);
}

namespace {
// A document of two bars cut inside its last record: it opens with one bar and the
// information box; the first Save over it asks before shortening the file on disk.
TEST_F(JanelaDocumento, TheFirstSaveOverADocumentReadWithIgnoredBytesAsksFirst) {
  Barra(0);
  Barra(1);
  const QString a = dir.filePath("cut.trx");
  caixa.RespondeFicheiro(a);
  ASSERT_TRUE(Form1->GuardarAs1Click(Form1->GuardarAs1));
  {
    QFile f(a);
    ASSERT_TRUE(f.resize(3 * 360 - 180));  // header, one whole bar, 180 bytes of the second
  }
  ReiniciaEstadoWorkspace();
  MarcaModeloGuardado();  // nothing unsaved: Open asks nothing before its dialog
  caixa.RespondeFicheiro(a);
  caixa.Limpa();
  Form1->LoadButtonClick(Form1->Abrir1);
  ASSERT_EQ(ContaRegistos(ListaModelo), 2);  // the header and the whole bar
  ASSERT_EQ(caixa.Mensagens(), QStringList{"The last 180 bytes of the file, an incomplete record, were ignored."});

  // Save: "Confirm Saving File", then the question; Cancel writes nothing.
  caixa.Limpa();
  caixa.RespondePergunta(RespostaCaixa::Ok);
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  Form1->SaveButtonClick(Form1->SaveButton);
  ASSERT_EQ(caixa.Chamadas().size(), 2u);
  EXPECT_EQ(caixa.Chamadas()[1].botoes, BotoesCaixa::YesNoCancel);
  EXPECT_TRUE(caixa.Chamadas()[1].texto.startsWith(a + " was read without its last 180 bytes"));
  EXPECT_EQ(QFile(a).size(), 3 * 360 - 180);

  // No offers Save As: the model goes to another file, the damaged one stays.
  const QString b = dir.filePath("mended.trx");
  caixa.RespondePergunta(RespostaCaixa::Ok);
  caixa.RespondePergunta(RespostaCaixa::No);
  caixa.RespondeFicheiro(b);
  Form1->SaveButtonClick(Form1->SaveButton);
  EXPECT_EQ(QFile(b).size(), 2 * 360);
  EXPECT_EQ(QFile(a).size(), 3 * 360 - 180);
  EXPECT_EQ(Form1->windowTitle(), b);

  // Back on the damaged file, Yes replaces it; the next Save asks no more.
  Form1->setWindowTitle(a);
  caixa.RespondePergunta(RespostaCaixa::Ok);
  caixa.RespondePergunta(RespostaCaixa::Yes);
  Form1->SaveButtonClick(Form1->SaveButton);
  EXPECT_EQ(QFile(a).size(), 2 * 360);
  caixa.Limpa();
  caixa.RespondePergunta(RespostaCaixa::Ok);
  Form1->SaveButtonClick(Form1->SaveButton);
  EXPECT_EQ(caixa.Chamadas().size(), 1u);
}
}  // namespace
