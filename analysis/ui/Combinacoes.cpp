// Load combinations dialog (Form6): fills and reads its controls; the work is done
// by the combinations module of analysis/core.
#include "analysis/ui/Combinacoes.h"

#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/ui/NomeTipoCarga.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

// Stays null until a window is made; the main window opens it through AbreJanelaA(Form6).
TForm6* Form6 = nullptr;

namespace {
// Made with no parent; adding it to a layout of the dialog gives it the dialog as parent, which
// then owns it.
QLineEdit* Campo(const char* nome) {
  auto* e = new QLineEdit;
  e->setObjectName(QLatin1String(nome));
  return e;
}
QComboBox* Lista(const char* nome) {
  auto* c = new QComboBox;
  c->setObjectName(QLatin1String(nome));
  return c;
}
}  // namespace

// The grid has one column for the name and one for each of the four factors: labels in row 0,
// factor fields in row 1 and, under live load, wind and earthquake, that type's loads in row 2.
TForm6::TForm6(QWidget* parent) : QWidget(parent) {
  setWindowTitle(TitulosForms[6]);
  ListBox1 = new QListWidget;
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ComboBox1 = Lista("ComboBox1");
  Edit1 = Campo("Edit1");
  Edit2 = Campo("Edit2");
  Edit3 = Campo("Edit3");
  Edit4 = Campo("Edit4");
  ComboBox2 = Lista("ComboBox2");
  ComboBox3 = Lista("ComboBox3");
  ComboBox4 = Lista("ComboBox4");
  NewButton = BotaoDialogo("New", "NewButton");
  DeleteButton = BotaoDialogo("Delete", "DeleteButton");
  GravarButton = BotaoDialogo("Save", "GravarButton");
  FundametalButton = BotaoDialogo("Standard Cb", "FundametalButton");
  OkButton = BotaoDialogo("Ok", "OkButton");

  auto* campos = new QGridLayout;
  campos->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
  campos->addWidget(ComboBox1, 1, 0);
  const char* rotulos[] = {"Dead Load", "Live Load", "Wind", "Earthquake"};
  QLineEdit* edits[] = {Edit1, Edit2, Edit3, Edit4};
  // Dead load has no load to pick, so its column gets no combo box in row 2.
  QComboBox* cargas[] = {nullptr, ComboBox2, ComboBox3, ComboBox4};
  for (int k = 0; k < 4; ++k) {
    campos->addWidget(new QLabel(QLatin1String(rotulos[k])), 0, k + 1);
    campos->addWidget(edits[k], 1, k + 1);
    if (cargas[k]) campos->addWidget(cargas[k], 2, k + 1);
  }
  auto* botoes = new QHBoxLayout;
  for (QPushButton* b : {NewButton, DeleteButton, GravarButton, FundametalButton, OkButton}) botoes->addWidget(b);
  auto* direita = new QVBoxLayout;
  direita->addLayout(campos);
  direita->addStretch();
  direita->addLayout(botoes);
  auto* principal = new QHBoxLayout(this);
  principal->addWidget(ListBox1);
  principal->addLayout(direita);

  Liga(NewButton, &QPushButton::clicked, this, [this] { NewButtonClick(); });
  Liga(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButtonClick(); });
  Liga(GravarButton, &QPushButton::clicked, this, [this] { GravarButtonClick(); });
  Liga(FundametalButton, &QPushButton::clicked, this, [this] { FundametalButtonClick(); });
  Liga(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  Liga(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
}

// Spontaneous shows, such as a restore from minimised, come from the window system, so only a show
// made by the program reloads the lists.
void TForm6::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) Guarda([this] { FormActivate(); });
}

void TForm6::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // A hide made by the program ends the opening, so the next opening may show the earthquake
  // reminder again.
  if (!e->spontaneous()) lembreteMostrado = false;
}

void TForm6::ActivaEdicao(bool activa) {
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, ComboBox2, ComboBox3, ComboBox4})
    w->setEnabled(activa);
}

void TForm6::LimpaEdicao() {
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
  for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox4}) c->clear();
}

QStringList TForm6::Listados() const {
  QStringList l;
  for (int i = 0; i < ListBox1->count(); ++i) l << ListBox1->item(i)->text();
  return l;
}

void TForm6::FormActivate() {
  // The reminder comes at most once per opening, however often the lists are reloaded while the
  // dialog stays open.
  if (!lembreteMostrado && TemCargasSismo(ListaCalculo)) {
    lembreteMostrado = true;
    MensagemInfo(QStringLiteral("Should PRESS ENVELOPE for the calculation with earthquake!"));
  }
  setWindowTitle(TitulosForms[6]);
  ListBox1->clear();
  LimpaEdicao();
  ComboBox1->clear();
  ComboBox1->setEnabled(false);
  ActivaEdicao(false);
  // Everything is refilled from ListaCalculo, so names saved or deleted since the last load show
  // up; editing stays off until New is pressed.
  ListBox1->addItems(NomesCombinacoes(ListaCalculo));
  QStringList vivas, vento, sismo;
  NomesCargasPorTipo(ListaCalculo, vivas, vento, sismo);
  ComboBox2->addItems(vivas);
  ComboBox3->addItems(vento);
  ComboBox4->addItems(sismo);
  // No load is preselected, so a save made without a pick stores empty text for that load type.
  for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox4}) c->setCurrentIndex(-1);
}

void TForm6::NewButtonClick() { ActivaEdicao(true); }

void TForm6::ListBox1Click() {
  QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;
  Aponta r = nullptr;
  if (!ProcuraCombinacao(r, item->text())) return;
  QLineEdit* edits[] = {Edit1, Edit2, Edit3, Edit4};
  // Int[1..4] are the dead, live, wind and earthquake factors, shown with three decimals; for
  // example 1.35 is shown as "1.350".
  for (int k = 0; k < 4; ++k) edits[k]->setText(QString::number(r->Int[k + 1], 'f', 3));
  QComboBox* cargas[] = {ComboBox2, ComboBox3, ComboBox4};
  // Texto[4..6] hold the names of the live, wind and seismic loads; a name no longer offered gives
  // findText -1, which leaves that combo with nothing chosen.
  for (int k = 0; k < 3; ++k) cargas[k]->setCurrentIndex(cargas[k]->findText(r->Texto[4 + k].toQString()));
}

void TForm6::GravarButtonClick() {
  // Cancel gives no value, and the combination is then saved under "Base", the same as the default
  // answer.
  const std::optional<QString> nome =
      caixas().Entrada(QStringLiteral("Combination"), QStringLiteral("Name"), QStringLiteral("Base"));
  Combinacao c;
  c.Nome = nome.value_or(QStringLiteral("Base"));
  c.Factores[0] = Edit1->text();
  c.Factores[1] = Edit2->text();
  c.Factores[2] = Edit3->text();
  c.Factores[3] = Edit4->text();
  c.Cargas[0] = ComboBox2->currentText();
  c.Cargas[1] = ComboBox3->currentText();
  c.Cargas[2] = ComboBox4->currentText();
  // The names now listed go with the record to the combinations module.
  GravaCombinacaoDialogo(Listados(), c);
  LimpaEdicao();
  // Reloading after the save lists the new name, clears the load choices and turns editing off
  // again.
  FormActivate();
}

void TForm6::DeleteButtonClick() {
  QListWidgetItem* item = ListBox1->currentItem();
  // A current item can remain after its selection is cleared, so the selection is checked as well.
  if (!item || !item->isSelected()) {
    MensagemErro(QStringLiteral("Select one combination, please!"));
    return;
  }
  ApagaCombinacao(item->text());
  FormActivate();
}

void TForm6::FundametalButtonClick() {
  QStringList vivas, vento, sismo;
  // The standard set is built from every load offered in each combo box, not only the one chosen.
  for (int i = 0; i < ComboBox2->count(); ++i) vivas << ComboBox2->itemText(i);
  for (int i = 0; i < ComboBox3->count(); ++i) vento << ComboBox3->itemText(i);
  for (int i = 0; i < ComboBox4->count(); ++i) sismo << ComboBox4->itemText(i);
  // feito counts the combinations added and changed; the counts are reported after the reload.
  const CombinacoesGravadas feito = GeraCombinacoesPadrao(Listados(), vivas, vento, sismo);
  ActivaEdicao(false);
  FormActivate();
  // Said in the main window's message list, beside the stages' lines.
  if (Form1)
    Form1->ListBox1->addItem(QStringLiteral("Standard Cb: %1 combinations added, %2 changed.")
                                 .arg(feito.novas)
                                 .arg(feito.alteradas));
}

// Ok and closing the window both end the dialog through the same call.
void TForm6::OkButtonClick() { FechaCombinacoes(); }
void TForm6::FormClose() { FechaCombinacoes(); }
