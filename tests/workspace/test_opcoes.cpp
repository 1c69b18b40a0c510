// The options window: its pages and labels, the values shown on opening, the checks
// made when an edit is left, and the key filter of the numeric edits.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Opcoes.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Each test gets its own temporary folder as the program folder, with a scratch subfolder as the
// temporary-files setting. The folder check made on opening then finds an existing directory, so
// no box is raised. The members are destroyed in reverse order: the window goes first and the
// temporary folder last.
class Opcoes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ReiniciaEstadoWorkspace();
    // The trailing slash matters: Edit8 is later compared with this exact text, slash included.
    PastaPrograma = dir.path() + "/";
    scratch = dir.path() + "/scratch/";
    ASSERT_TRUE(QDir().mkpath(scratch));
    PastaTemporaria = scratch;
  }
  // The window is hidden before the shared settings are reset, so a later test starts from default
  // values and a closed window.
  void TearDown() override {
    janela.hide();
    ReiniciaEstadoWorkspace();
  }

  // Processing events after making the window active lets its activation handling run. That
  // handling checks the settings and fills the edits, and the opening test relies on it.
  void Abre() {
    janela.show();
    QApplication::setActiveWindow(&janela);
    QApplication::processEvents();
  }

  // Types texto into edit (on its page) and leaves it by Tab for "Exit".
  void Deixa(QLineEdit* edit, const QString& texto) {
    // A widget on a hidden page cannot take focus, so the page holding the edit is made current
    // first. The assertion below then proves the edit really has focus.
    for (int i = 0; i < janela.PageControl1->count(); ++i)
      if (janela.PageControl1->widget(i)->isAncestorOf(edit)) janela.PageControl1->setCurrentIndex(i);
    QApplication::processEvents();
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    // The text is set while the edit holds focus, so the only check it meets is the one made when
    // focus leaves it.
    edit->setText(texto);
    // Tab is a reason that counts as leaving the edit. Focus lost to another window or to a popup
    // does not count, as the focus-reason test shows.
    janela.SairButton->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  QTemporaryDir dir;
  QString scratch;
  CaixasTeste cx;
  TForm14 janela;
};

TEST_F(Opcoes, PagesLabelsAndControls) {
  Abre();
  EXPECT_EQ(janela.windowTitle(), "Options");
  ASSERT_EQ(janela.PageControl1->count(), 4);
  EXPECT_EQ(janela.PageControl1->tabText(0), "Files");
  EXPECT_EQ(janela.PageControl1->tabText(1), "Canvas");
  EXPECT_EQ(janela.PageControl1->tabText(2), "Bars");
  EXPECT_EQ(janela.PageControl1->tabText(3), "Calculation");
  // The window opens on the Canvas page, not on the first tab.
  EXPECT_EQ(janela.PageControl1->currentWidget(), janela.TabCanvas);
  EXPECT_EQ(janela.GroupBox1->title(), " Beams And Column Bars ");
  EXPECT_EQ(janela.GroupBox2->title(), " Floor Bars ");
  EXPECT_EQ(janela.GroupBox3->title(), " Foundation Bars ");
  EXPECT_EQ(janela.GroupBox4->title(), "Backup");
  EXPECT_FALSE(janela.GroupBox4->isEnabled());
  EXPECT_EQ(janela.SairButton->text(), "Exit");

  // Each label stands beside the control the settings table gives it.
  const auto rotulo = [](QWidget* w) {
    // Finds a label whose buddy is the control. An empty string comes back when no label points to
    // it, so a missing buddy fails the comparison.
    for (auto* l : w->window()->findChildren<QLabel*>())
      if (l->buddy() == w) return l->text();
    return QString();
  };
  // Label texts are compared exactly as the window shows them, spelling included.
  EXPECT_EQ(rotulo(janela.Edit8), "Tempory Files");
  EXPECT_EQ(rotulo(janela.Edit9), "Delay Between Saves");
  EXPECT_EQ(rotulo(janela.Edit4), "Maximun Dimension of Distribuited Load");
  EXPECT_EQ(rotulo(janela.Edit7), "Scale of Canvas");
  EXPECT_EQ(rotulo(janela.Edit24), "Diagrams Xmax");
  EXPECT_EQ(rotulo(janela.Edit14), "Minimium Sapce of Stirrup [mm]");
  EXPECT_EQ(rotulo(janela.Edit18), "Cover [mm]");
  EXPECT_EQ(rotulo(janela.Edit22), "Maximum Spacing [mm]");
  EXPECT_EQ(rotulo(janela.Edit10), "Spacing of Surface/Floor Mesh [m]");
  EXPECT_EQ(rotulo(janela.Edit5), "Decimal of Reactions");
  EXPECT_TRUE(janela.GroupBox1->isAncestorOf(janela.Edit14));
  EXPECT_TRUE(janela.GroupBox2->isAncestorOf(janela.Edit17));
  EXPECT_TRUE(janela.GroupBox3->isAncestorOf(janela.Edit22));
  EXPECT_TRUE(janela.TabCalculation->isAncestorOf(janela.Edit10));
  EXPECT_TRUE(janela.TabCanvas->isAncestorOf(janela.CheckBox3));
  EXPECT_EQ(janela.CheckBox1->text(), "Show Axe and Floor Reference");
  EXPECT_EQ(janela.CheckBox3->text(), "Show Hints of Buttons");
}

TEST_F(Opcoes, OpeningValidatesAndShowsTheSettings) {
  DimensaoApoio = 600;
  EscalaDesenho = 40;
  DeltaLaje = 0.3;
  MostraEixos = false;
  janela.Edit9->setText("12");
  Abre();
  EXPECT_TRUE(cx.Chamadas().empty());
  // An out-of-range size is replaced on opening: 600 becomes 30. Yet the size edit itself accepts
  // 600, as the edit test shows.
  EXPECT_EQ(DimensaoApoio, 30);
  EXPECT_EQ(janela.Edit1->text(), "30");
  // Texts are compared character for character: 40 is shown with a leading space, while the
  // replacement scale below is shown as plain "100".
  EXPECT_EQ(janela.Edit7->text(), " 40");
  EXPECT_EQ(janela.Edit10->text(), "0.30");
  EXPECT_EQ(janela.Edit8->text(), scratch);
  // Whatever Edit9 held before opening is cleared.
  EXPECT_EQ(janela.Edit9->text(), "");
  EXPECT_EQ(janela.Edit22->text(), "250");
  EXPECT_FALSE(janela.CheckBox1->isChecked());
  EXPECT_TRUE(janela.CheckBox3->isChecked());

  janela.hide();
  // Scales of 600, 0 and -5 are all reset to 100 on opening, while 40 above was kept.
  for (double e : {600.0, 0.0, -5.0}) {
    EscalaDesenho = e;
    Abre();
    EXPECT_DOUBLE_EQ(EscalaDesenho, 100.0);
    EXPECT_EQ(janela.Edit7->text(), "100");
    janela.hide();
  }

  // Called at start with another sender: validation and folder check only.
  EscalaDesenho = 600;
  DimensaoEixos = 0;
  janela.Edit2->setText("x");
  // With a null sender, DimensaoEixos is still corrected from 0 to 30. The out-of-range scale
  // stays at 600 and Edit2 keeps "x", so neither the scale reset nor the refilling of edits runs
  // on this path.
  janela.FormActivate(nullptr);
  EXPECT_EQ(DimensaoEixos, 30);
  EXPECT_DOUBLE_EQ(EscalaDesenho, 600.0);
  EXPECT_EQ(janela.Edit2->text(), "x");
}

TEST_F(Opcoes, LeavingAnEditStoresOrRefuses) {
  // Each case names the edit by member pointer, the text typed, and the expected error message
  // (null when the text is accepted). It also gives the integer or double setting to check and its
  // value after leaving.
  struct Caso {
    QLineEdit* TForm14::*edit;
    const char* texto;
    const char* mensagem;  // nullptr: taken
    int* inteiro;
    double* real;
    double valor;  // the setting afterwards
  };
  // The same wording is reused for Edit17, except that Edit17's message ends in "!", so the two
  // texts differ.
  const char* espacamento = "Value must be at range of [300,250,200,150,125,100,75,50]mm";
  const Caso casos[] = {
      {&TForm14::Edit14, "300", espacamento, &EspacamentoMinimoEstribo, nullptr, 75},
      {&TForm14::Edit17, "300", "Value must be at range of [300,250,200,150,125,100,75,50]mm!", &EspacamentoMinimoLaje, nullptr, 75},
      {&TForm14::Edit22, "125", nullptr, &EspacamentoMaximoSapata, nullptr, 125},
      {&TForm14::Edit11, "7", "Diameter Value Invalid!", &DiametroMaximo, nullptr, 25},
      {&TForm14::Edit21, "32", nullptr, &DiametroMinimoSapata, nullptr, 32},
      {&TForm14::Edit1, "600", nullptr, &DimensaoApoio, nullptr, 600},
      {&TForm14::Edit1, "", "Value must be bigger then zero!", &DimensaoApoio, nullptr, 20},
      {&TForm14::Edit6, "-5", "Value must be bigger then zero!", &FactorDeformada, nullptr, 100},
      {&TForm14::Edit24, "12abc", nullptr, &EscalaDiagrama, nullptr, 12},
      {&TForm14::Edit18, "14", "Value must be at range of [15 a 50]mm!", &Recobrimento, nullptr, 25},
      {&TForm14::Edit23, "50", nullptr, &RecobrimentoSapata, nullptr, 50},
      {&TForm14::Edit10, "0.25", "Value must be at range of [0.30 a 1]mm!", nullptr, &DeltaLaje, 1.0},
      {&TForm14::Edit10, "0.3", nullptr, nullptr, &DeltaLaje, 0.3},
      {&TForm14::Edit7, "55.5", nullptr, nullptr, &EscalaDesenho, 55.5},
      {&TForm14::Edit7, "9999999", "Value Error!", nullptr, &EscalaDesenho, 40},
      {&TForm14::Edit7, "0", "Value must be bigger then zero!", nullptr, &EscalaDesenho, 40},
  };
  Abre();
  for (const auto& c : casos) {
    // The trace names the edit and the typed text, so a failure points to its case.
    SCOPED_TRACE(testing::Message() << (janela.*c.edit)->objectName().toStdString() << " \"" << c.texto << "\"");
    ReiniciaEstadoWorkspace();
    PastaTemporaria = scratch;
    // Passing the window itself as sender takes the full path that refills every edit, unlike the
    // null sender in the opening test.
    janela.FormActivate(&janela);  // valid texts again: a refused edit does not let go
    QLineEdit* edit = janela.*c.edit;
    Deixa(edit, c.texto);
    // A refused text gives exactly one message, with the error icon, and focus is pulled back to
    // the edit. An accepted text raises no box and lets focus reach Exit.
    if (c.mensagem) {
      EXPECT_EQ(cx.Mensagens(), QStringList{c.mensagem});
      EXPECT_EQ(cx.Chamadas()[0].icone, IconeCaixa::Erro);
      EXPECT_EQ(QApplication::focusWidget(), edit);
    } else {
      EXPECT_TRUE(cx.Chamadas().empty());
      EXPECT_EQ(QApplication::focusWidget(), janela.SairButton);
    }
    // Integer settings are compared with valor truncated. For example, Edit24 "12abc" is accepted
    // and stores 12, since only the leading number is read.
    if (c.inteiro) {
      EXPECT_EQ(*c.inteiro, static_cast<int>(c.valor));
    } else {
      EXPECT_DOUBLE_EQ(*c.real, c.valor);
    }
    cx.Limpa();
  }

  // A refused edit keeps the focus at every further attempt to leave it.
  janela.SairButton->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(cx.Mensagens(), QStringList{"Value must be bigger then zero!"});
  EXPECT_EQ(QApplication::focusWidget(), janela.Edit7);
  cx.Limpa();

  // A size of 600 passed its edit; the next opening puts 30 in its place.
  ReiniciaEstadoWorkspace();
  PastaTemporaria = scratch;
  janela.FormActivate(&janela);
  Deixa(janela.Edit1, "600");
  EXPECT_TRUE(cx.Chamadas().empty());  // " 40" left in Edit7 is its own value
  EXPECT_EQ(DimensaoApoio, 600);
  janela.hide();
  // Reopening after hiding runs the full activation again, which replaces 600 with 30 as on the
  // first opening.
  Abre();
  EXPECT_EQ(DimensaoApoio, 30);
  EXPECT_EQ(janela.Edit1->text(), "30");
}

TEST_F(Opcoes, FocusLostToAnotherWindowOrAPopupIsNotLeaving) {
  Abre();
  janela.Edit11->setText("7");
  // Focus-out events are sent straight to the edit. Holding the invalid diameter "7", it raises
  // nothing for these two reasons; only the mouse reason below triggers the check.
  for (auto r : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
    QFocusEvent fora(QEvent::FocusOut, r);
    QApplication::sendEvent(janela.Edit11, &fora);
  }
  EXPECT_TRUE(cx.Chamadas().empty());
  QFocusEvent fora(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(janela.Edit11, &fora);
  EXPECT_EQ(cx.Mensagens(), QStringList{"Diameter Value Invalid!"});
}

TEST_F(Opcoes, FolderEdit) {
  Abre();
  // A folder typed without a trailing slash is accepted and shown with one added.
  Deixa(janela.Edit8, dir.path() + "/scratch");
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(PastaTemporaria, scratch);
  EXPECT_EQ(janela.Edit8->text(), scratch);

  // Emptied: the folder question, not the root.
  cx.RespondePergunta(RespostaCaixa::Ok);
  Deixa(janela.Edit8, "");
  ASSERT_EQ(cx.Chamadas().size(), 1u);
  EXPECT_EQ(cx.Chamadas()[0].tipo, ChamadaCaixa::Pergunta);
  EXPECT_EQ(PastaTemporaria, PastaPrograma + "Tempfiles/");
  EXPECT_EQ(janela.Edit8->text(), PastaPrograma + "Tempfiles/");
  EXPECT_TRUE(QFileInfo(PastaPrograma + "Tempfiles").isDir());
}

TEST_F(Opcoes, NumericEditsTakeDigitsAndPointOnly) {
  Abre();
  janela.Edit3->setFocus();
  janela.Edit3->clear();
  const auto tecla = [&](int k, const QString& t, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent p(QEvent::KeyPress, k, m, t);
    QApplication::sendEvent(janela.Edit3, &p);
  };
  // Trace: "1" is kept; "a", "-" and space are dropped; "." and "5" are kept; "e" is dropped. The
  // text is then "1.5".
  tecla(Qt::Key_1, "1");
  tecla(Qt::Key_A, "a");
  tecla(Qt::Key_Minus, "-");
  tecla(Qt::Key_Space, " ");
  tecla(Qt::Key_Period, ".");
  tecla(Qt::Key_5, "5");
  tecla(Qt::Key_E, "e");
  EXPECT_EQ(janela.Edit3->text(), "1.5");
  tecla(Qt::Key_Backspace, "\b");
  EXPECT_EQ(janela.Edit3->text(), "1.");
  // Two Left presses move the cursor before "1", so Delete removes "1" and leaves ".".
  tecla(Qt::Key_Left, "");
  tecla(Qt::Key_Left, "");
  tecla(Qt::Key_Delete, "\x7f");
  EXPECT_EQ(janela.Edit3->text(), ".");

  // The folder edit takes any character.
  janela.Edit8->setFocus();
  // Edit8 has no key filter, so the letter goes in.
  janela.Edit8->clear();
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(janela.Edit8, &a);
  EXPECT_EQ(janela.Edit8->text(), "a");
}

TEST_F(Opcoes, CheckBoxesSetTheirSwitches) {
  Abre();
  // After the reset both switches start on, so the first click on each turns it off and a second
  // click on CheckBox1 turns MostraEixos back on.
  janela.CheckBox1->click();
  EXPECT_FALSE(MostraEixos);
  janela.CheckBox3->click();
  EXPECT_FALSE(MostraDicas);
  janela.CheckBox1->click();
  EXPECT_TRUE(MostraEixos);
}
// The window as the program uses it: opened by "Option", handed back by "Exit".
TEST(OpcoesNoPrograma, ExitGivesBackTheMainWindowRedrawn) {
  CriaJanelas();
  RepoeJanelas();
  CaixasTeste cx;
  Form1->showMaximized();
  ASSERT_TRUE(EsperaActiva(Form1));
  // While the options window is open, the main window is hidden. The options window opens on the
  // Canvas page with the current footing spacing shown.
  Form1->Opcoes1->trigger();
  EXPECT_TRUE(Form14->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(Form14->PageControl1->currentWidget(), Form14->TabCanvas);
  EXPECT_EQ(Form14->Edit22->text(), QString::number(EspacamentoMaximoSapata));

  // A picture the view does not show yet: only a redraw brings it to the view.
  Form1->ImagemDesenho.fill(Qt::black);
  Form14->SairButton->click();
  QApplication::processEvents();
  EXPECT_FALSE(Form14->isVisible());
  // Exit shows the main window again, enabled and still maximized, with no box raised.
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_TRUE(Form1->isMaximized());
  EXPECT_EQ(Form1->Image1->Imagem(), Form1->ImagemDesenho);
  EXPECT_TRUE(cx.Chamadas().empty());
  // The shared windows are put back for the tests that follow.
  RepoeJanelas();
}

TEST(OpcoesNoPrograma, Button1WritesTheFile) {
  CriaJanelas();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString antes = PastaPrograma;
  // The program folder is pointed at a temporary folder for this test only, so config.ini is
  // written there. The file's bytes must equal TextoConfig() exactly.
  PastaPrograma = dir.path() + "/";
  Form1->Button1Click();
  QFile f(PastaPrograma + "config.ini");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), TextoConfig());
  PastaPrograma = antes;
}
}  // namespace
