// Floor dialog window: controls, activation on showing, events wired to the
// floor code, and the hand-over to the main window.
#include "support/CaixasTeste.h"
#include "properties/ui/Laje.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture shared by the dialog tests below. Each test builds its own dialog, and the global Form7
// points at it only while the test runs. The floor tool release hook is replaced by a counter, so
// a test can tell how often the dialog let go of the tool.
class JanelaLaje : public ::testing::Test {
 protected:
  // The workspace is reset before the dialog is built, so the dialog never sees records left by an
  // earlier test.
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    janela = std::make_unique<TForm7>();
    Form7 = janela.get();
    SoltaFerramentaLaje() = [this] { ++soltas; };
  }
  // Teardown runs in reverse order. The hook and Form7 are cleared before the dialog is destroyed,
  // so Form7 never points at a freed window, and the workspace is reset last.
  void TearDown() override {
    SoltaFerramentaLaje() = nullptr;
    Form7 = nullptr;
    janela.reset();
    ReiniciaEstadoWorkspace();
  }
  // Appends one floor-edge record (type Lajes), named in Texto[1] and running from a to b, after
  // the current end of the model list, and keeps FimListaModelo on the new end. Calling it twice
  // with the same name gives one floor with two edges.
  void Aresta(const char* nome, Ponto a, Ponto b) {
    Apontar r;
    r.Tipos = Lajes;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[1] = nome;
    FimListaModelo = AcrescentaNoFim(FimDaLista(ListaModelo), r);
  }
  // The key event carries only text (key code 0, no modifier) and goes straight to the widget. The
  // widget's key filter therefore sees each character as typed, without the widget needing the
  // focus.
  void Tecla(QWidget* w, QChar c) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &e);
  }
  // The ASSERT fails the test, showing the missing text, when the item is absent. In that case
  // only this helper returns. setCurrentIndex does not emit activated in Qt, so the signal is
  // emitted by hand to run the dialog's choice handler as a user pick would.
  void Escolhe(QComboBox* c, const QString& texto) {
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  }

  // Collects the text of each message box shown and gives the answer set by RespondePergunta to
  // any question box. Tests compare and clear it through Mensagens and Limpa.
  CaixasTeste caixas;
  std::unique_ptr<TForm7> janela;
  int soltas = 0;
};

// Each listed control must be found by its object name, and the button captions, the list sizes
// and the three hand-over flags (all false) are checked as the dialog starts.
TEST_F(JanelaLaje, ControlosComOsSeusNomes) {
  EXPECT_EQ(janela->windowTitle(), "Surfaces, Floor, Walls");
  const char* nomes[] = {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox7",
                         "Edit1", "Edit16", "CheckBox1", "CheckBox2", "Label24", "InserirButton", "ApagarButton",
                         "ExitButton", "GuardarPropButton", "InserirCargaButton1", "ApagarCargaButton",
                         "Ponto1Button", "Ponto2Button"};
  for (const char* n : nomes) EXPECT_NE(janela->findChild<QWidget*>(QLatin1String(n)), nullptr) << n;
  EXPECT_EQ(janela->InserirButton->text(), "Insert");
  EXPECT_EQ(janela->ApagarButton->text(), "erase");
  EXPECT_EQ(janela->GuardarPropButton->text(), "Save Properties");
  EXPECT_EQ(janela->InserirCargaButton1->text(), "Insert Load");
  EXPECT_EQ(janela->ApagarCargaButton->text(), "Erase Load");
  EXPECT_EQ(janela->ComboBox6->count(), 6);
  EXPECT_EQ(janela->ComboBox4->count(), 7);
  EXPECT_FALSE(janela->InsertNoCarga || janela->ButtonP1 || janela->ButtonP2);
}

// Showing the dialog runs its activation. Edit1 goes back to its default even though 9 was typed,
// Edit11 keeps its text while Edit12 is emptied, and the single stored floor gives ComboBox1 one
// entry with nothing chosen.
TEST_F(JanelaLaje, MostrarActivaEPoeOsValoresIniciais) {
  Aresta("L1", {0, 0, 0}, {4, 0, 0});
  janela->Edit1->setText("9");
  janela->Edit11->setText("1,2,3");
  janela->Edit12->setText("x");
  janela->show();
  EXPECT_EQ(janela->Edit1->text(), "0.15");
  EXPECT_EQ(janela->Edit8->text(), "27500000");
  EXPECT_EQ(janela->Edit11->text(), "1,2,3");
  EXPECT_EQ(janela->Edit12->text(), "");
  EXPECT_EQ(janela->ComboBox6->currentText(), "Solid Slab");
  EXPECT_EQ(janela->ComboBox4->currentText(), "8");
  EXPECT_EQ(janela->ComboBox1->count(), 1);
  EXPECT_EQ(janela->ComboBox1->currentText(), "");
  // Activation with one plain floor raises no message box.
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  janela->hide();
}

TEST_F(JanelaLaje, TiposProdutosETeclas) {
  janela->FormActivate();
  janela->ComboBox6->setCurrentText("One Sided Prestressed");
  // After the product type is chosen, the product list holds 19 entries.
  EXPECT_EQ(janela->ComboBox7->items().size(), 19);
  // Row 0 is chosen and itemClicked is emitted as a click would. Applying the product fills the
  // thickness, the stiffness and the Mrd label, all in a 10-wide field with 3 decimals.
  janela->ComboBox7->Lista->setCurrentRow(0);
  emit janela->ComboBox7->Lista->itemClicked(janela->ComboBox7->Lista->item(0));
  EXPECT_EQ(janela->ComboBox7->text(), "V1-48x12-15");
  EXPECT_EQ(janela->Edit1->text(), "     0.150");
  EXPECT_EQ(janela->Edit7->text(), "  3323.000");
  EXPECT_EQ(janela->Label24->text(), "Mrd=      7.600 kN/m");

  // Steel Plate disables Edit14 but leaves the product text in place.
  janela->ComboBox6->setCurrentText("Steel Plate");
  EXPECT_FALSE(janela->Edit14->isEnabled());
  EXPECT_EQ(janela->ComboBox7->text(), "V1-48x12-15");

  // Typed into the product line: every change is looked up.
  janela->ComboBox6->setCurrentText("One Sided Rib No Block");
  EXPECT_TRUE(janela->Edit14->isEnabled());
  // Typing a full product name into the line edit is looked up at once and fills Edit7, with no
  // click needed.
  janela->ComboBox7->Edicao->setText("Nervurada BA68x20xN12xH25");
  EXPECT_EQ(janela->Edit7->text(), " 11082.500");

  janela->Edit1->clear();
  // The key filter drops a second point and any letter: "0.1.5a" becomes "0.15". In Edit6 the
  // point is dropped but the minus is kept, so "-2.5" becomes "-25". Edit11 keeps its commas.
  for (QChar c : QStringLiteral("0.1.5a")) Tecla(janela->Edit1, c);
  EXPECT_EQ(janela->Edit1->text(), "0.15");
  janela->Edit6->clear();
  for (QChar c : QStringLiteral("-2.5")) Tecla(janela->Edit6, c);
  EXPECT_EQ(janela->Edit6->text(), "-25");
  janela->Edit11->clear();
  for (QChar c : QStringLiteral("1,2,3")) Tecla(janela->Edit11, c);
  EXPECT_EQ(janela->Edit11->text(), "1,2,3");

  // Leaving a box checks it; a message box taking the focus does not.
  janela->Edit15->setText("0.31");
  // Losing focus to another window (ActiveWindowFocusReason, as when a message box opens) skips
  // the check. A Tab focus-out checks the field: 0.31 lies outside [0.05,0.30], so the message is
  // shown and the field resets to 0.20.
  QFocusEvent fora(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(janela->Edit15, &fora);
  EXPECT_EQ(janela->Edit15->text(), "0.31");
  QFocusEvent deixa(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(janela->Edit15, &deixa);
  EXPECT_EQ(janela->Edit15->text(), "0.20");
  // Direction 1 enables CheckBox1. Direction 3 is refused and replaced by 2, and with direction 2
  // CheckBox1 is disabled.
  janela->Edit2->setText("1");
  QApplication::sendEvent(janela->Edit2, &deixa);
  EXPECT_TRUE(janela->CheckBox1->isEnabled());
  janela->Edit2->setText("3");
  QApplication::sendEvent(janela->Edit2, &deixa);
  EXPECT_EQ(janela->Edit2->text(), "2");
  EXPECT_FALSE(janela->CheckBox1->isEnabled());
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Out of range of [0.05,0.30]", "Olnly directions 1 or 2!"}));
  caixas.Limpa();

  // A diameter is checked at every change of its text.
  janela->ComboBox4->setEditText("1");
  // The diameter is checked on each edit. 1 lies outside [8,25], so the previous value 8 comes
  // back and a message is shown.
  EXPECT_EQ(janela->ComboBox4->currentText(), "8");
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Diameter out of range [8,25]"}));
}

TEST_F(JanelaLaje, EscolherLajeGuardadaNaoAplicaOProduto) {
  Aresta("L1", {0, 0, 0}, {4, 0, 0});
  janela->FormActivate();
  janela->ComboBox1->setEditText("L1");
  janela->ComboBox6->setCurrentText("One Sided Prestressed");
  janela->ComboBox7->setText("V1-48x12-15");
  janela->Edit7->setText("5000");  // the engineer's own stiffness
  janela->Edit14->setText("13.3");
  // Checking CheckBox2 shows its warning at once, before anything is saved.
  janela->CheckBox2->click();
  ASSERT_EQ(caixas.Mensagens(), QStringList({"If allocate loads only, no self weight - Insert as a load!"}));
  // Saving writes the product name into Texto[4] and the type's stored name into Texto[3] of the
  // floor's first model record.
  janela->GuardarPropButtonClick();
  EXPECT_EQ(ListaModelo->Texto[4], "V1-48x12-15");
  EXPECT_EQ(ListaModelo->Texto[3], "Vigota Simples");

  caixas.Limpa();
  janela->FormActivate();
  // Loading the saved floor puts back its stored values rather than the product's own. Edit7 shows
  // the saved 5000 (with 9 decimals), not the product stiffness, and the CheckBox2 warning appears
  // again as the box is checked on load.
  Escolhe(janela->ComboBox1, "L1");
  EXPECT_EQ(janela->ComboBox6->currentText(), "One Sided Prestressed");
  EXPECT_EQ(janela->ComboBox7->text(), "V1-48x12-15");
  EXPECT_EQ(janela->Edit7->text(), "5000.000000000");
  EXPECT_EQ(janela->Edit14->text(), "13.3");
  EXPECT_TRUE(janela->CheckBox2->isChecked());
  EXPECT_EQ(caixas.Mensagens(), QStringList({"If allocate loads only, no self weight - Insert as a load!"}));
}

TEST_F(JanelaLaje, PassagemAJanelaPrincipal) {
  janela->show();
  janela->ComboBox1->setEditText("L2");
  // Insert hides the dialog and passes the typed name to the main window through NomeNovaLaje,
  // with a warning first.
  janela->InserirButton->click();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_EQ(NomeNovaLaje, Strng("L2"));
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Warning : Insert all the Nodes of boundary elements!"}));

  caixas.Limpa();
  janela->show();
  janela->ComboBox1->setEditText("L2");
  // Ponto2Button hides the dialog and sets InsertNoCarga and ButtonP2 but not ButtonP1, so the
  // point picked next goes to the second load point.
  janela->Ponto2Button->click();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_TRUE(janela->InsertNoCarga);
  EXPECT_FALSE(janela->ButtonP1);
  EXPECT_TRUE(janela->ButtonP2);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Warning : After select a point of plane/floor press Enter!"}));
  janela->Edit11->setText("0,0,0");
  // VoltaDoPontoCarga shows the dialog again and clears all three flags. The returned text goes
  // only into Edit12: Edit11 and the floor name stay as they were.
  janela->VoltaDoPontoCarga("4.000,0.000,3.000");
  EXPECT_TRUE(janela->isVisible());
  EXPECT_FALSE(janela->InsertNoCarga || janela->ButtonP1 || janela->ButtonP2);
  EXPECT_EQ(janela->Edit11->text(), "0,0,0");
  EXPECT_EQ(janela->Edit12->text(), "4.000,0.000,3.000");
  EXPECT_EQ(janela->ComboBox1->currentText(), "L2");

  // The close box ends like "Exit".
  caixas.Limpa();
  janela->show();
  // ModoSeleccao is set false first, so the assertions show that closing the window turns it back
  // on and releases the floor tool exactly once.
  ModoSeleccao = false;
  janela->close();
  EXPECT_FALSE(janela->isVisible());
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_EQ(soltas, 1);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"The reference of the floor should coincide with the elements!"}));
}

TEST_F(JanelaLaje, ApagarPelaJanelaPrincipalNaoPergunta) {
  Aresta("L1", {0, 0, 0}, {4, 0, 0});
  Aresta("L1", {4, 0, 0}, {4, 4, 0});
  janela->show();
  janela->ComboBox1->setEditText("L1");
  ModoSeleccao = false;
  // A plain QObject stands for a sender that is not the main window. With Cancel, both edges stay
  // and the dialog stays open.
  QObject principal;
  // Any sender but the main window asks first.
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  janela->ApagarButtonClick(&principal);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  EXPECT_TRUE(janela->isVisible());
  caixas.RespondePergunta(RespostaCaixa::Ok);
  // A click on the button also counts as a sender other than the main window, so the question is
  // asked. Ok removes both records named L1, hides the dialog, turns selection mode on and
  // releases the tool once.
  janela->ApagarButton->click();
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
  EXPECT_FALSE(janela->isVisible());
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_EQ(soltas, 1);
}

TEST_F(JanelaLaje, CargaPelaJanela) {
  Aresta("L1", {0, 0, 0}, {4, 0, 0});
  janela->FormActivate();
  Escolhe(janela->ComboBox1, "L1");
  janela->ComboBox2->setEditText("Sobrecarga");
  janela->ComboBox3->setCurrentText("Live");
  janela->Edit4->setText("2");
  janela->Edit9->setText("2");
  janela->Edit10->setText("1");
  janela->Edit11->setText("0,0,0");
  janela->Edit12->setText("4,0,0");
  // Inserting a load adds one record, lists it in ComboBox2 and clears Edit4 for the next load.
  janela->InserirCargaButton1->click();
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  EXPECT_EQ(janela->ComboBox2->count(), 1);
  EXPECT_EQ(janela->Edit4->text(), "");
  // Choosing the stored load shows its value in a 10-wide field with 3 decimals and its point with
  // 3 decimals per coordinate. ComboBox3 is locked while an existing load is shown, and erasing
  // removes only that load's record.
  Escolhe(janela->ComboBox2, "Sobrecarga");
  EXPECT_EQ(janela->Edit4->text(), "     2.000");
  EXPECT_EQ(janela->Edit12->text(), "4.000,0.000,0.000");
  EXPECT_FALSE(janela->ComboBox3->isEnabled());
  janela->ApagarCargaButton->click();
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
}

}  // namespace
