// Floor dialog (Form7): the controls, their events and the hand-over to the main window.
#include "properties/ui/Laje.h"

#include "properties/core/TiposLaje.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

TForm7* Form7 = nullptr;

// Function-local static hook, empty until someone assigns it; FechaLajeDialogo calls it only when
// set, so closing works with no hook installed.
std::function<void()>& SoltaFerramentaLaje() {
  static std::function<void()> f;
  return f;
}

// Closes the dialog through FechaLaje first and only then runs the hook, so the hook sees the
// dialog already closed.
void FechaLajeDialogo() {
  FechaLaje();
  if (SoltaFerramentaLaje()) SoltaFerramentaLaje()();
}

// Does nothing before Form7 exists; otherwise goes the same way as the Exit button, message
// included.
void SaiLaje() {
  if (Form7) Form7->FormClose();
}

// ---------------------------------------------------------------- simple list box

CaixaListaSimples::CaixaListaSimples(QWidget* parent) : QWidget(parent) {
  // Zero margins and spacing make the edit and the list below it read as one control.
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  Edicao = new QLineEdit(this);
  Lista = new QListWidget(this);
  l->addWidget(Edicao);
  l->addWidget(Lista);
  // Typing selects the list entry that matches exactly, or clears the selection when none does,
  // and then re-emits the text to listeners.
  connect(Edicao, &QLineEdit::textChanged, this, [this](const QString& t) {
    // Exact, case-sensitive match; with duplicate entries the first one is selected.
    const QList<QListWidgetItem*> iguais = Lista->findItems(t, Qt::MatchExactly);
    {
      // Blocks the list's own signals while the current item moves, so only this widget's
      // textChanged reports the change.
      const QSignalBlocker b(Lista);
      Lista->setCurrentItem(iguais.isEmpty() ? nullptr : iguais.first());
    }
    emit textChanged(t);
  });
  // A click copies the item into the edit, which runs the textChanged path above, so listeners see
  // clicks and typing alike.
  connect(Lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) {
    if (i) Edicao->setText(i->text());
  });
}

// Goes through the edit, so the list selection is synced; the outer textChanged is suppressed only
// when the caller blocks this widget.
void CaixaListaSimples::setText(const QString& t) { Edicao->setText(t); }

QStringList CaixaListaSimples::items() const {
  QStringList l;
  for (int i = 0; i < Lista->count(); ++i) l.append(Lista->item(i)->text());
  return l;
}

// An identical list is left untouched, so its current item and scroll position survive a rewrite
// with the same entries.
void CaixaListaSimples::setItems(const QStringList& l) {
  if (items() == l) return;
  Lista->clear();
  Lista->addItems(l);
}

// ---------------------------------------------------------------- the window

namespace {

// Item texts in box order; an empty box gives an empty list.
QStringList Entradas(const QComboBox* c) {
  QStringList l;
  for (int i = 0; i < c->count(); ++i) l.append(c->itemText(i));
  return l;
}

// Signals stay blocked for the whole call, so filling a box never runs its change handler. Items
// are rebuilt only when the list differs. Example: text "X" not in the entries shows "X" with no
// item selected in an editable box, and an empty box otherwise.
void PoeCaixa(QComboBox* c, const QStringList& entradas, const QString& texto) {
  const QSignalBlocker b(c);
  if (Entradas(c) != entradas) {
    c->clear();
    c->addItems(entradas);
  }
  const int i = entradas.indexOf(texto);
  if (i >= 0) {
    c->setCurrentIndex(i);
  } else if (c->isEditable()) {
    c->setCurrentIndex(-1);
    c->setEditText(texto);
  } else {
    c->setCurrentIndex(-1);
  }
}

// NoInsert keeps Enter from adding typed text as an item, so the item lists stay exactly those the
// code sets.
QComboBox* Caixa(QWidget* pai, const char* nome, bool editavel, const QStringList& entradas = {}) {
  auto* c = new QComboBox(pai);
  c->setObjectName(QLatin1String(nome));
  c->setEditable(editavel);
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(entradas);
  return c;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto, const char* dica = nullptr) {
  auto* b = new QPushButton(QString::fromLatin1(texto), pai);
  b->setObjectName(QLatin1String(nome));
  if (dica) b->setToolTip(QString::fromLatin1(dica));
  b->setAutoDefault(false);
  return b;
}

QLabel* Rotulo(QWidget* pai, const char* texto, const char* dica = nullptr) {
  auto* l = new QLabel(QString::fromLatin1(texto), pai);
  if (dica) l->setToolTip(QString::fromLatin1(dica));
  return l;
}

// Boxes whose typed keys are filtered, and the boxes checked when left.
constexpr int EditsFiltrados[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16};

}  // namespace

TForm7::TForm7(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(TitulosForms[7]);

  // Fields are indexed from 1, the same numbers used by DialogoLaje::Edit and EditsFiltrados;
  // index 0 is not created.
  for (int k = 1; k <= 16; ++k) {
    Edit[k] = new QLineEdit(this);
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
  }
  ComboBox1 = Caixa(this, "ComboBox1", true);
  ComboBox2 = Caixa(this, "ComboBox2", true);
  // These lists are the same ones Escreve passes to PoeCaixa, so writing the dialog back does not
  // rebuild them.
  ComboBox3 = Caixa(this, "ComboBox3", true, TiposCargaLaje());
  ComboBox4 = Caixa(this, "ComboBox4", true, DiametrosLaje());
  ComboBox5 = Caixa(this, "ComboBox5", true, DiametrosLaje());
  ComboBox6 = Caixa(this, "ComboBox6", true, NomesTiposLaje());
  // Product picker: a line edit over a plain list, not a QComboBox.
  ComboBox7 = new CaixaListaSimples(this);
  ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
  CheckBox1 = new QCheckBox(QStringLiteral("Other Direction"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2 = new QCheckBox(QStringLiteral("Allocate Loads Only"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setToolTip(QStringLiteral("If Checked Slab Not Assumed "));
  Label24 = new QLabel(this);
  Label24->setObjectName(QStringLiteral("Label24"));

  InserirButton = Botao(this, "InserirButton", "Insert");
  ApagarButton = Botao(this, "ApagarButton", "erase");
  ExitButton = Botao(this, "ExitButton", "Exit");
  GuardarPropButton = Botao(this, "GuardarPropButton", "Save Properties");
  InserirCargaButton1 = Botao(this, "InserirCargaButton1", "Insert Load");
  ApagarCargaButton = Botao(this, "ApagarCargaButton", "Erase Load");
  Ponto1Button = Botao(this, "Ponto1Button", "Ponto1", "First Point - P1");
  Ponto2Button = Botao(this, "Ponto2Button", "Ponto2", "Second Point - P2");

  // The analysis's one distance, said where the floor's corners are drawn.
  InserirButton->setToolTip(QStringLiteral("The analysis takes points within 1 mm as one node: a corner within 1 mm "
                                           "of a node, a bar or another floor's edge lies on it"));
  Edit1->setToolTip(QStringLiteral("[ m ]"));
  Edit2->setToolTip(QStringLiteral("1 - Only One Direction, 2 - Both Directions"));
  Edit3->setToolTip(QStringLiteral("1- Full Connected; 0 - No Flection; 0-1 Parcial"));
  Edit6->setToolTip(QStringLiteral("Same Reference As Beam or Column Story"));
  Edit4->setToolTip(QStringLiteral("Insert Load At P1"));
  Edit9->setToolTip(QStringLiteral("Insert  Load At P2"));

  // ---- Layout ----
  auto* principal = new QVBoxLayout(this);
  auto* topo = new QGridLayout;
  topo->addWidget(Rotulo(this, "Name"), 0, 0);
  topo->addWidget(ComboBox1, 0, 1);
  topo->addWidget(InserirButton, 0, 2);
  topo->addWidget(ApagarButton, 0, 3);
  principal->addLayout(topo);

  auto* propriedades = new QGroupBox(QStringLiteral("Properties"), this);
  auto* g = new QGridLayout(propriedades);
  g->addWidget(Rotulo(this, "Type"), 0, 0);
  g->addWidget(ComboBox6, 0, 1, 1, 3);
  // The product list spans four rows and two columns beside the h, directions and other-direction
  // controls.
  g->addWidget(ComboBox7, 1, 0, 4, 2);
  g->addWidget(Rotulo(this, "Other Info :"), 1, 2);
  g->addWidget(Label24, 1, 3);
  g->addWidget(Rotulo(this, "h [m]", "[ m ]"), 2, 2);
  g->addWidget(Edit1, 2, 3);
  g->addWidget(Rotulo(this, "Directions", "1 ou 2"), 3, 2);
  g->addWidget(Edit2, 3, 3);
  g->addWidget(CheckBox1, 4, 2, 1, 2);
  g->addWidget(Rotulo(this, "Connection"), 5, 0);
  g->addWidget(Edit3, 5, 1);
  g->addWidget(Rotulo(this, "Weigth [kN/m2]"), 5, 2);
  g->addWidget(Edit5, 5, 3);
  g->addWidget(Rotulo(this, "Story"), 6, 0);
  g->addWidget(Edit6, 6, 1);
  g->addWidget(Rotulo(this, "E I [kN m2 / m]"), 6, 2);
  g->addWidget(Edit7, 6, 3);
  g->addWidget(Rotulo(this, "E [kN/m2]"), 7, 0);
  g->addWidget(Edit8, 7, 1);
  g->addWidget(Rotulo(this, "Steel [Mpa]"), 7, 2);
  g->addWidget(Edit13, 7, 3);
  g->addWidget(Rotulo(this, "Concrete, fcd [Mpa]"), 8, 0);
  g->addWidget(Edit14, 8, 1);
  g->addWidget(CheckBox2, 8, 2, 1, 2);
  g->addWidget(Rotulo(this, "Standard Bars Pos"), 9, 0);
  g->addWidget(ComboBox4, 9, 1);
  g->addWidget(Rotulo(this, "m"), 9, 2);
  g->addWidget(Edit15, 9, 3);
  g->addWidget(Rotulo(this, "Standard Bars Neg"), 10, 0);
  g->addWidget(ComboBox5, 10, 1);
  g->addWidget(Rotulo(this, "m"), 10, 2);
  g->addWidget(Edit16, 10, 3);
  g->addWidget(GuardarPropButton, 11, 3);
  principal->addWidget(propriedades);

  auto* cargas = new QGroupBox(QStringLiteral("Loads"), this);
  auto* c = new QGridLayout(cargas);
  c->addWidget(Rotulo(this, "Load"), 0, 0);
  c->addWidget(ComboBox2, 0, 1);
  c->addWidget(Rotulo(this, "Type"), 0, 2);
  c->addWidget(ComboBox3, 0, 3);
  c->addWidget(Rotulo(this, "q sd [kN/m2] "), 1, 1);
  c->addWidget(Rotulo(this, "First Node"), 2, 0);
  c->addWidget(Edit4, 2, 1);
  c->addWidget(Ponto1Button, 2, 2);
  c->addWidget(Edit11, 2, 3);
  c->addWidget(Rotulo(this, "Last Node"), 3, 0);
  c->addWidget(Edit9, 3, 1);
  c->addWidget(Ponto2Button, 3, 2);
  c->addWidget(Edit12, 3, 3);
  c->addWidget(Rotulo(this, "Direction"), 4, 0);
  c->addWidget(Edit10, 4, 1);
  c->addWidget(InserirCargaButton1, 4, 2);
  c->addWidget(ApagarCargaButton, 4, 3);
  principal->addWidget(cargas);

  auto* fundo = new QHBoxLayout;
  fundo->addStretch();
  fundo->addWidget(ExitButton);
  principal->addLayout(fundo);

  // ---- Events ----
  connect(InserirButton, &QPushButton::clicked, this, [this] { InserirButtonClick(InserirButton); });
  connect(GuardarPropButton, &QPushButton::clicked, this, [this] { GuardarPropButtonClick(GuardarPropButton); });
  connect(InserirCargaButton1, &QPushButton::clicked, this, [this] { InserirCargaButton1Click(InserirCargaButton1); });
  connect(ApagarCargaButton, &QPushButton::clicked, this, [this] { ApagarCargaButtonClick(ApagarCargaButton); });
  connect(ApagarButton, &QPushButton::clicked, this, [this] { ApagarButtonClick(ApagarButton); });
  connect(ExitButton, &QPushButton::clicked, this, [this] { ExitButtonClick(ExitButton); });
  connect(Ponto1Button, &QPushButton::clicked, this, [this] { Ponto1ButtonClick(Ponto1Button); });
  // Both point buttons share one handler, which tells them apart by the sender.
  connect(Ponto2Button, &QPushButton::clicked, this, [this] { Ponto1ButtonClick(Ponto2Button); });
  // A pick in the list, not leaving the box.
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(ComboBox1); });
  connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Click(ComboBox2); });
  // In an editable box this fires on every typed character as well as on a pick.
  connect(ComboBox4, &QComboBox::currentTextChanged, this, [this] { ComboBox4Change(); });
  connect(ComboBox5, &QComboBox::currentTextChanged, this, [this] { ComboBox5Change(); });
  connect(ComboBox6, &QComboBox::currentTextChanged, this, [this] { ComboBox6Change(ComboBox6); });
  // Fires on each keystroke in the product edit and on each click in its list.
  connect(ComboBox7, &CaixaListaSimples::textChanged, this, [this] { ComboBox7Change(ComboBox7); });
  connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
  // Only these fields get key filtering and focus-out checks; Edit10 to Edit14 are typed freely.
  for (int k : EditsFiltrados) Edit[k]->installEventFilter(this);
  // Both the box and its line edit are watched, since keys and focus reach either one.
  for (QObject* o : {static_cast<QObject*>(ComboBox2), static_cast<QObject*>(ComboBox2->lineEdit())})
    o->installEventFilter(this);
}

// Snapshot of every control, enabled states included, that the model-side functions read and
// change.
DialogoLaje TForm7::Le() const {
  DialogoLaje d;
  d.Nomes = Entradas(ComboBox1);
  d.Nome = ComboBox1->currentText();
  d.Cargas = Entradas(ComboBox2);
  d.Carga = ComboBox2->currentText();
  d.TipoCarga = ComboBox3->currentText();
  d.TipoCargaActivo = ComboBox3->isEnabled();
  d.Tipo = ComboBox6->currentText();
  d.Produtos = ComboBox7->items();
  d.Produto = ComboBox7->text();
  for (int k = 1; k <= 16; ++k) d.Edit[k] = Edit[k]->text();
  d.Edit14Activo = Edit14->isEnabled();
  d.DiametroPos = ComboBox4->currentText();
  d.DiametroNeg = ComboBox5->currentText();
  d.OutraDireccao = CheckBox1->isChecked();
  d.OutraDireccaoActiva = CheckBox1->isEnabled();
  d.SoCargas = CheckBox2->isChecked();
  d.Mrd = Label24->text();
  return d;
}

// Inverse of Le. Each write has signals blocked, so putting values back never re-enters a handler
// and Aplica cannot recurse.
void TForm7::Escreve(const DialogoLaje& d) {
  PoeCaixa(ComboBox1, d.Nomes, d.Nome);
  PoeCaixa(ComboBox2, d.Cargas, d.Carga);
  PoeCaixa(ComboBox3, TiposCargaLaje(), d.TipoCarga);
  ComboBox3->setEnabled(d.TipoCargaActivo);
  PoeCaixa(ComboBox6, NomesTiposLaje(), d.Tipo);
  {
    // Blocking the product widget stops ComboBox7Change, while its inner list still follows the
    // new text.
    const QSignalBlocker b(ComboBox7);
    ComboBox7->setItems(d.Produtos);
    ComboBox7->setText(d.Produto);
  }
  for (int k = 1; k <= 16; ++k) {
    // Unchanged fields are skipped, so the cursor in the field being edited is not reset.
    if (Edit[k]->text() == d.Edit[k]) continue;
    const QSignalBlocker b(Edit[k]);
    Edit[k]->setText(d.Edit[k]);
  }
  Edit14->setEnabled(d.Edit14Activo);
  PoeCaixa(ComboBox4, DiametrosLaje(), d.DiametroPos);
  PoeCaixa(ComboBox5, DiametrosLaje(), d.DiametroNeg);
  {
    const QSignalBlocker b1(CheckBox1), b2(CheckBox2);
    CheckBox1->setChecked(d.OutraDireccao);
    CheckBox1->setEnabled(d.OutraDireccaoActiva);
    CheckBox2->setChecked(d.SoCargas);
  }
  Label24->setText(d.Mrd);
}

// Read, change, write back: f works only on the snapshot, and every control is then rewritten from
// it.
void TForm7::Aplica(const std::function<void(DialogoLaje&)>& f) {
  DialogoLaje d = Le();
  f(d);
  Escreve(d);
}

// Without a main window nothing happens; otherwise it is re-enabled, raised and given focus, its
// first box focused when it exists.
void TForm7::EntregaJanelaPrincipal() {
  if (!Form1) return;
  Form1->setEnabled(true);
  Form1->raise();
  Form1->activateWindow();
  if (Form1->ComboBox1) Form1->ComboBox1->setFocus();
}

void TForm7::DeterminaXGYG(double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2,
                           const TextoProcurado& Nome) {
  ::DeterminaXGYG(ListaModelo, Area, XG, YG, ZG, L1, L2, Nome);
}

void TForm7::InsertLaje() {
  // All measures start at zero and are discarded afterwards; the call only checks that the
  // boundary can be measured.
  double Area = 0.0, XG = 0.0, YG = 0.0, ZG = 0.0, L1 = 0.0, L2 = 0.0;
  try {
    DeterminaXGYG(Area, XG, YG, ZG, L1, L2, ComboBox1->currentText());
  } catch (const FalhaNumerica&) {
    // Nothing is kept of the measure, so a boundary that has none changes nothing.
  }
}

bool TForm7::ProcuraElmnt_NoElmnt(Aponta Ponto, Aponta& PontAp) { return ::ProcuraElmnt_NoElmnt(Ponto, PontAp); }

void TForm7::VoltaDoPontoCarga(const QString& TextoPonto) {
  // The dialog comes back as the user left it: only the point picked changes.
  DialogoLaje d = Le();
  // An empty point text keeps both point fields as they were.
  if (!TextoPonto.isEmpty()) {
    if (ButtonP1) d.Edit[11] = TextoPonto;
    if (ButtonP2) d.Edit[12] = TextoPonto;
  }
  // All three flags are cleared whether or not a point came back.
  InsertNoCarga = ButtonP1 = ButtonP2 = false;
  // Over the disabled main window, enabled itself (as a window of the main window's
  // own it would otherwise be disabled with it). Its activation refills the boxes
  // from the model, so what was typed and not yet saved is put back after it.
  AbreJanelaA(this);
  Escreve(d);
}

// Resets the title and lets ActivaLaje refill the controls from the snapshot.
void TForm7::FormActivate() {
  setWindowTitle(TitulosForms[7]);
  Aplica([](DialogoLaje& d) { ActivaLaje(d); });
}

void TForm7::InserirButtonClick(QObject*) {
  // When the insert is refused the dialog stays open with its values; on success it hides so the
  // nodes can be picked in the main window.
  if (!InserirLaje(Le())) return;
  hide();
  MensagemInfo(QStringLiteral("Warning : Insert all the Nodes of boundary elements!"));
  EntregaJanelaPrincipal();
}

void TForm7::GuardarPropButtonClick(QObject*) { GuardaPropriedadesLaje(Le()); }

void TForm7::ComboBox1Click(QObject*) {
  Aplica([](DialogoLaje& d) { EscolheLaje(d); });
}

void TForm7::ComboBox2Click(QObject*) {
  Aplica([](DialogoLaje& d) { EscolheCargaLaje(d); });
}

void TForm7::InserirCargaButton1Click(QObject*) {
  Aplica([](DialogoLaje& d) { InsereCargaLaje(d); });
}

// Exactly one of the two flags is set when called from a point button; with any other sender both
// stay false.
void TForm7::Ponto1ButtonClick(QObject* Sender) {
  hide();
  InsertNoCarga = true;
  ButtonP1 = Sender == Ponto1Button;
  ButtonP2 = Sender == Ponto2Button;
  MensagemInfo(QStringLiteral("Warning : After select a point of plane/floor press Enter!"));
  EntregaJanelaPrincipal();
}

void TForm7::ApagarButtonClick(QObject* Sender) {
  // Only a call made with the main window as sender deletes without asking; a null sender or the
  // dialog's own button asks first.
  const bool pergunta = !(Sender && Sender == Form1);
  if (!ApagaLaje(Le(), pergunta)) return;
  // The dialog closes only when ApagaLaje reports the deletion done.
  FechaLajeDialogo();
  ModoSeleccao = true;
}

void TForm7::ApagarCargaButtonClick(QObject*) {
  Aplica([](DialogoLaje& d) { ApagaCargaLaje(d); });
}

void TForm7::ExitButtonClick(QObject*) {
  MensagemInfo(QStringLiteral("The reference of the floor should coincide with the elements!"));
  FechaLajeDialogo();
  ModoSeleccao = true;
}

// Routes every close, including the title-bar one, through Exit, so the message and the hook
// always run.
void TForm7::FormClose() { ExitButtonClick(this); }

// A refused key comes back as a null QChar, which the caller treats as eaten. Senders outside
// EditsFiltrados keep their key.
void TForm7::Edit1KeyPress(QObject* Sender, QChar& Key) {
  for (int n : EditsFiltrados)
    if (Sender == Edit[n] && !AceitaTeclaLaje(n, Key, Edit[n]->text())) Key = QChar();
}

void TForm7::Edit2Exit() {
  Aplica([](DialogoLaje& d) { VerificaDireccoes(d); });
}

void TForm7::Edit3Exit() {
  Aplica([](DialogoLaje& d) { VerificaLigacao(d); });
}

// Each spacing field checks only its own value.
void TForm7::Edit15Exit() {
  Aplica([](DialogoLaje& d) { VerificaEspacamento(d.Edit[15]); });
}

void TForm7::Edit16Exit() {
  Aplica([](DialogoLaje& d) { VerificaEspacamento(d.Edit[16]); });
}

// Runs while typing too, so the diameter is checked at each character.
void TForm7::ComboBox4Change() {
  Aplica([](DialogoLaje& d) { VerificaDiametro(d.DiametroPos); });
}

void TForm7::ComboBox5Change() {
  Aplica([](DialogoLaje& d) { VerificaDiametro(d.DiametroNeg); });
}

void TForm7::CheckBox2Click() {
  // clicked arrives after the toggle, so this is the new state. Example: ticking an unticked box
  // gives marcado true, and d.SoCargas is set to false, the state before.
  const bool marcado = CheckBox2->isChecked();
  Aplica([marcado](DialogoLaje& d) {
    d.SoCargas = !marcado;  // the box has already changed: report the change itself
    MudaSoCargas(d, marcado);
  });
}

void TForm7::ComboBox6Change(QObject*) {
  Aplica([](DialogoLaje& d) { MudaTipoLaje(d); });
}

void TForm7::ComboBox7Change(QObject*) {
  Aplica([](DialogoLaje& d) { MudaProdutoLaje(d); });
}

void TForm7::showEvent(QShowEvent* e) {
  // Base handling first, then the refill.
  QWidget::showEvent(e);
  // Shown again after being hidden: not on return from one of its own boxes.
  if (!e->spontaneous()) FormActivate();
}

void TForm7::closeEvent(QCloseEvent* e) {
  // Qt does not close the widget itself; FormClose hides it through FechaLajeDialogo.
  e->ignore();
  FormClose();
}

bool TForm7::eventFilter(QObject* alvo, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    // The printable text of the key, empty for keys such as arrows.
    const QString t = static_cast<QKeyEvent*>(e)->text();
    // Keys without a printable character (arrows, Delete, Backspace) always pass.
    if (t.size() == 1 && t[0].isPrint()) {
      QChar tecla = t[0];
      // Targets that are not filtered edits, such as ComboBox2 and its line edit, leave the key
      // unchanged.
      Edit1KeyPress(alvo, tecla);
      // Returning true drops the key before it reaches the field.
      if (tecla.isNull()) return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    // A box of its own or another window taking the focus is not leaving the box.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    if (r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) return false;
    // The field's check runs once it loses focus; leaving the load box counts as picking a load.
    if (alvo == Edit2) Edit2Exit();
    else if (alvo == Edit3) Edit3Exit();
    else if (alvo == Edit15) Edit15Exit();
    else if (alvo == Edit16) Edit16Exit();
    else if (alvo == ComboBox2 || alvo == ComboBox2->lineEdit()) ComboBox2Click(ComboBox2);
  }
  // The base filter returns false, so the event still reaches its target.
  return QWidget::eventFilter(alvo, e);
}
