// The supports, loads and node loads windows: controls, activation when shown,
// clicks bound to the user's action, and closing.
#include "support/ModeloTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Pontuais.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"

#include <QKeyEvent>
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Every test starts from fresh windows and cleared supports and node-load state, and TearDown
// restores the windows and clears workspace and analysis state, so no window or model record
// carries into the next test.
class Dialogos : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelas();
    ReiniciaEstadoApoios();
    ReiniciaEstadoPontuais();
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  // Collects the texts of the message boxes the dialogs raise; tests read them with Mensagens and
  // clear them with Limpa.
  CaixasTeste cx;
};

TEST_F(Dialogos, SupportsWindowActivatesOnShowAndChecksOnlyUserClicks) {
  TForm3* f = Form3;
  EXPECT_EQ(f->BoxXOZ->title(), "  RESTRICTION   ");
  EXPECT_EQ(f->GroupBox1->title(), "Excentricity");
  EXPECT_EQ(f->findChild<QCheckBox*>("CheckBox4")->text(), "rx");
  EXPECT_EQ(f->findChild<QCheckBox*>("CheckBox10")->text(), "( - )");
  EXPECT_EQ(f->ApagarButton->text(), "Erase");

  // Stored values with both flags of direction 1 load without a check.
  Apontar a = RegistoModelo(Apoio, {1, 1, 0}, {1, 1, 0});
  // Int[9] and Int[10] are the "( + )" and "( - )" flags of direction 1, shown in CheckBox[7] and
  // CheckBox[8]; both are set here.
  a.Int[1] = a.Int[2] = 1.0;
  a.Int[9] = a.Int[10] = 1.0;
  Poe(a);
  AbreApoio(false, 1, 1, 0);
  EXPECT_TRUE(f->isVisible());
  // The main form stays disabled while the supports window is open.
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(f->windowTitle(), "Supports");
  EXPECT_TRUE(f->CheckBox[1]->isChecked());
  EXPECT_FALSE(f->CheckBox[3]->isChecked());
  EXPECT_TRUE(f->CheckBox[7]->isChecked() && f->CheckBox[8]->isChecked());
  // Loading the stored values, even with both flags of one direction set, raises no message: the
  // check runs only on user clicks.
  EXPECT_TRUE(cx.Mensagens().isEmpty());

  // A user click: the error, both of direction 1 unticked, the rest as the user left it.
  f->CheckBox[2]->click();  // unticks dy
  f->CheckBox[7]->click();  // unticks "( + )": no conflict
  EXPECT_TRUE(cx.Mensagens().isEmpty());
  f->CheckBox[7]->click();  // ticks it again beside "( - )"
  // Ticking "( + )" again beside "( - )" is the conflict: one message, and both boxes of that
  // direction end unticked.
  EXPECT_EQ(cx.Mensagens(), QStringList{"Not possible to check both on same direction!"});
  EXPECT_FALSE(f->CheckBox[7]->isChecked() || f->CheckBox[8]->isChecked());
  EXPECT_FALSE(f->CheckBox[2]->isChecked());
  EXPECT_TRUE(f->isVisible());

  f->OKButton->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  const Apontar& guardado = *ListaModelo;
  // OK writes the boxes as left: dy stays unticked, so Int[2] is 0, and both direction-1 flags are
  // cleared.
  EXPECT_EQ(guardado.Int[1], 1.0);
  EXPECT_EQ(guardado.Int[2], 0.0);
  EXPECT_EQ(guardado.Int[9], 0.0);
  EXPECT_EQ(guardado.Int[10], 0.0);

  // Cancel writes nothing.
  AbreApoio(false, 5, 5, 5);
  f->CancelButton->click();
  EXPECT_FALSE(f->isVisible());
  // Cancel adds no record: the list still holds only the support stored at the start.
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
}

TEST_F(Dialogos, LoadsWindowShowsTheSelectedBarsLoadsAndRefusesBadNumbers) {
  TForm4* f = Form4;
  Apontar b1 = RegistoModelo(Elmnt, {0, 0, 0}, {4, 0, 0});
  Apontar b2 = RegistoModelo(Elmnt, {4, 0, 0}, {8, 0, 0});
  Poe(b1);
  Poe(b2);
  Apontar c1 = RegistoModelo(Cargas, b1.Pontos1, b1.Pontos2);
  c1.Texto[1] = "G";
  c1.Texto[2] = "Dead";
  c1.Int[1] = -10.0;
  c1.Int[7] = c1.Int[8] = 90.0;
  Apontar c2 = c1;
  c2.Pontos1 = b2.Pontos1;
  c2.Pontos2 = b2.Pontos2;
  c2.Int[1] = -12.0;
  Poe(c1);
  Poe(c2);
  // Without a selection the window is refused with a message and stays hidden.
  Form1->CargaButtonClick();
  EXPECT_EQ(cx.Mensagens(), QStringList{"Select elements first!"});
  EXPECT_FALSE(f->isVisible());
  cx.Limpa();
  Selecciona(b1);
  Selecciona(b2);
  Form1->CargaButtonClick();
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(f->windowTitle(), "Loads");
  // Both loads share case "G", so the case box lists it once.
  EXPECT_EQ(f->ComboBox1->count(), 1);
  EXPECT_EQ(f->ComboBox1->currentText(), "G");
  EXPECT_EQ(f->ComboBox2->currentText(), "Dead");
  EXPECT_EQ(f->Edit[1]->text(), "-12.000000");
  EXPECT_EQ(f->Edit[7]->text(), " 90.000000");
  // q1 differs between the two bars, -10 and -12, so its box is grey; q2 is equal and stays black.
  EXPECT_EQ(f->Edit[1]->palette().color(QPalette::Text), QColor(128, 128, 128));
  EXPECT_EQ(f->Edit[2]->palette().color(QPalette::Text), QColor(0, 0, 0));

  // The type box takes no typing.
  QKeyEvent tecla(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("L"));
  QApplication::sendEvent(f->ComboBox2, &tecla);
  EXPECT_EQ(f->ComboBox2->currentText(), "Dead");

  f->Edit[3]->setText(QStringLiteral("x1"));
  f->OkButton->click();
  EXPECT_EQ(cx.Mensagens(), QStringList{"Value is not a number: q2,1"});
  EXPECT_TRUE(f->isVisible());
  // The list runs b1, b2, c1, c2, so Next->Next is c1; the refused number left its q1 at -10.
  EXPECT_EQ(ListaModelo->Next->Next->Int[1], -10.0);

  f->Edit[3]->setText(QString());
  f->Edit[1]->setText(QStringLiteral("-15"));
  f->OkButton->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(ListaModelo->Next->Next->Int[1], -15.0);
  // One Ok writes the typed q1 to the loads of both selected bars.
  EXPECT_EQ(ListaModelo->Next->Next->Next->Int[1], -15.0);
}

TEST_F(Dialogos, NodeLoadsWindowKeepsTheErasedNameOnItsFirstLabel) {
  TForm5* f = Form5;
  Apontar p = RegistoModelo(Pontual, {0, 0, 3}, {0, 0, 3});
  p.Texto[1] = "W";
  p.Texto[2] = "Wind";
  p.Int[1] = 5.0;
  Poe(p);
  AbrePontual(0, 0, 3);
  EXPECT_EQ(f->windowTitle(), "Node Loads");
  EXPECT_EQ(f->Label1->text(), "Load 1");
  f->ComboBox1->setCurrentIndex(0);
  f->ComboBox1Click();
  EXPECT_EQ(f->Edit[1]->text(), "  5.000000");
  EXPECT_FALSE(f->ComboBox2->isEnabled());
  // Erasing the only node load empties the model list and closes the window.
  f->ApagarButton->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(ListaVazia(ListaModelo));
  AbrePontual(1, 1, 1);
  // Reopened on another node, the first label still shows the erased case name and the case box is
  // empty.
  EXPECT_EQ(f->Label1->text(), "W");
  EXPECT_EQ(f->ComboBox1->count(), 0);
  f->ApagarTdButton->click();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Form1->isEnabled());

  // The close box ends it like Cancel.
  AbrePontual(1, 1, 1);
  f->close();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

}  // namespace
