// Bar properties dialog (Form2): the window, its handlers and the four writers.
// The computations live in properties/core; this file moves texts in and out.
#include "properties/ui/Geometria.h"

#include "properties/core/CatalogoPerfis.h"
#include "properties/core/FigurasPerfis.h"
#include "properties/core/TabelasMateriais.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

namespace {
// Cinza is both the colour PoeCor paints and the colour Cinzento compares against. The test only
// works while the two use this same value.
const QColor Cinza(128, 128, 128);
// This is kept as one constant because ComboBox4Change both looks up and adds this exact line in
// ListBox1.
const QString LinhaAjudaJ = QStringLiteral("J - value by formula I=1/3xSum(ei^3xhi)");

// This is the full function list. With a catalogue family chosen, ComboBox4Change offers only the
// two steel entries instead.
QStringList QuatroFuncoes() {
  return {QStringLiteral("RC Beam"), QStringLiteral("RC Column"), QStringLiteral("Steel Beam"),
          QStringLiteral("Steel Column")};
}

// Reads a field for the formulas: a text that is not a number gives 0 and the
// field shows "0.0".
double LeOuZera(QLineEdit* e) {
  double v = 0;
  if (LeCampo(e->text(), v)) return v;
  e->setText(QStringLiteral("0.0"));
  return 0;
}

// Redraw of the main view after "Ok".
void RedesenhaPrincipal() {
  if (Form1) Form1->ProjectaPontos();
}

// Only the OK answer counts as yes; any other answer gives false.
bool Pergunta(const QString& texto) {
  return caixas().Pergunta(IconeCaixa::Informacao, QString(), texto, BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
}
}  // namespace

// The main window's Geometry command: the dialog over the main window for the
// selected bars.
void TForm1::GeometriaButtonClick(QObject*) {
  // A null list, or one whose Next is null, counts as no selection.
  if (!ListaSeleccao || !ListaSeleccao->Next) {
    caixas().Mensagem(IconeCaixa::Nenhum, QString(), QStringLiteral("Select elements first!"));
    return;
  }
  AbreJanelaA(Form2);
  if (GeometriaButton) GeometriaButton->setAutoRaise(false);
}

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  ConstroiJanela();
  setWindowTitle(TitulosForms[2]);
}

// Maps k = 1..17 to the named fields so loops can index them. Any other k gives nullptr, so
// callers must stay in range.
QLineEdit* TForm2::Edit(int k) const {
  QLineEdit* const e[18] = {nullptr, Edit1,  Edit2,  Edit3,  Edit4,  Edit5,  Edit6,  Edit7,  Edit8,
                            Edit9,   Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, Edit16, Edit17};
  return (k >= 1 && k <= 17) ? e[k] : nullptr;
}

// Does the same for the pictures, k = 1..11.
QLabel* TForm2::Image(int k) const {
  QLabel* const i[12] = {nullptr, Image1, Image2, Image3, Image4,  Image5,
                         Image6,  Image7, Image8, Image9, Image10, Image11};
  return (k >= 1 && k <= 11) ? i[k] : nullptr;
}

void TForm2::ConstroiJanela() {
  // Each field is parented to the dialog and limited to 170 pixels wide.
  auto campo = [this](const char* nome, const QString& dica = QString()) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(nome));
    e->setToolTip(dica);
    e->setMaximumWidth(170);
    return e;
  };
  auto caixa = [this](const char* nome, bool editavel = true) {
    auto* c = new QComboBox(this);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(editavel);
    // NoInsert stops typed text from being added to the list as a new entry.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(150);
    return c;
  };
  auto botao = [this](const char* nome, const QString& texto, const QString& dica = QString()) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    // Auto-default is off so that Enter in a field does not press one of these buttons.
    b->setAutoDefault(false);
    return b;
  };
  const QString dicaFormula = QStringLiteral("Formula for rectangular sections");
  Edit1 = campo("Edit1");
  Edit2 = campo("Edit2", QStringLiteral("base"));
  Edit3 = campo("Edit3", QStringLiteral("high"));
  Edit4 = campo("Edit4", dicaFormula);
  Edit5 = campo("Edit5", dicaFormula);
  Edit6 = campo("Edit6", dicaFormula);
  Edit7 = campo("Edit7", QStringLiteral("Steel 200 Gpa - Concrete [27.0-37.0] Gpa"));
  Edit8 = campo("Edit8", QStringLiteral("Steel 80 Gpa - Concrete [10-14] Gpa"));
  Edit9 = campo("Edit9", dicaFormula);
  Edit10 = campo("Edit10", QStringLiteral("Steel 77kN/m3 - Concrete 25kN/m3"));
  Edit11 = campo("Edit11");
  QStringList classes;
  for (const ClasseBetao& c : ClassesBetao()) classes << QLatin1String(c.Entrada);
  // The concrete field's tooltip lists every concrete class entry, one per line.
  Edit12 = campo("Edit12", classes.join(QLatin1Char('\n')));
  Edit13 = campo("Edit13");
  Edit14 = campo("Edit14");
  Edit15 = campo("Edit15", QString::fromUtf8("\u00eenteger number, same as surface/floor defined"));
  Edit16 = campo("Edit16", QStringLiteral("Le - Length Equivalent Dir. 2"));
  Edit17 = campo("Edit17", QStringLiteral("Le - Length Equivalent Dir. 3"));
  Edit16->setMinimumWidth(60);
  Edit17->setMinimumWidth(60);
  ComboBox1 = caixa("ComboBox1");
  ComboBox2 = caixa("ComboBox2");
  ComboBox3 = caixa("ComboBox3");
  ComboBox4 = caixa("ComboBox4");
  ComboBox5 = caixa("ComboBox5");
  OkButton = botao("OkButton", QStringLiteral("Ok"));
  CancelButton = botao("CancelButton", QStringLiteral("Cancel"));
  GravPropButton = botao("GravPropButton", QStringLiteral("Save Properties"));
  GravEstruButton = botao("GravEstruButton", QStringLiteral("Save Structure"));
  DgButton = botao("DgButton", QStringLiteral("DG"));
  ReduzButton = botao("ReduzButton", QStringLiteral("Rd"));
  CalculateL = botao("CalculateL", QStringLiteral("Calculate L"), QStringLiteral("Calculate distance between points"));
  Info = botao("Info", QStringLiteral("Info"), QStringLiteral("Calculate distance between points"));
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setMaximumHeight(110);

  // The pictures all lie at one spot; Image11 is stretched and starts hidden.
  auto* pictures = new QGridLayout;
  // Picture k is stored through imagens[k-1], so this array is 0-based while k runs from 1 to 11.
  QLabel** imagens[11] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6,
                          &Image7, &Image8, &Image9, &Image10, &Image11};
  for (int k = 1; k <= 11; ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Image%1").arg(k));
    l->setFixedSize(200, 200);
    l->setPixmap(QPixmap::fromImage(DesenhaFiguraPerfil(k, 200, 200)));
    l->setScaledContents(k == 11);
    l->setFrameShape(QFrame::Box);
    pictures->addWidget(l, 0, 0);
    *imagens[k - 1] = l;
    // Visibility alone decides which picture shows, since all share one cell. ComboBox4Change,
    // ComboBox5Change and InfoClick switch them later.
    l->setVisible(k == 1);
  }

  auto* g = new QGridLayout;
  int linha = 0;
  auto rotulo = [this](const QString& t, const QString& dica = QString()) {
    auto* l = new QLabel(t, this);
    l->setToolTip(dica);
    return l;
  };
  // Adds a label, its widget and an optional third widget on the current grid row, then advances
  // linha.
  auto par = [&](const QString& t, QWidget* w, QWidget* extra = nullptr, const QString& dica = QString()) {
    g->addWidget(rotulo(t, dica), linha, 0);
    g->addWidget(w, linha, 1);
    if (extra) g->addWidget(extra, linha, 2);
    ++linha;
  };
  auto* alfa = rotulo(QString::fromUtf8("\u03b1 [\u00ba]"));
  g->addWidget(alfa, linha, 0);
  g->addWidget(Edit1, linha++, 1);
  par(QStringLiteral("b [m] - (Dir 2)"), Edit2);
  par(QStringLiteral("h [m] - (Dir 3)"), Edit3);
  auto* desvios = new QHBoxLayout;
  desvios->addWidget(rotulo(QStringLiteral("Db [m]")));
  desvios->addWidget(Edit13);
  desvios->addWidget(rotulo(QStringLiteral("Dh [m]")));
  desvios->addWidget(Edit14);
  // The Db/Dh pair spans all three grid columns on its own row.
  g->addLayout(desvios, linha++, 0, 1, 3);
  par(QStringLiteral("Profil"), ComboBox4);
  par(QStringLiteral("Section"), ComboBox5);
  par(QStringLiteral("Area [m2]"), Edit4);
  par(QStringLiteral("Inercia, I2 [m4]"), Edit5);
  par(QStringLiteral("Inercia, I3 [m4]"), Edit6);
  auto* funcao = rotulo(QStringLiteral("FUNCTION"), QStringLiteral("Introduzir valores seguintes apenas para betao armado"));
  g->addWidget(funcao, linha++, 0);
  par(QStringLiteral("Function"), ComboBox1);
  par(QStringLiteral("E [Gpa]"), Edit7);
  par(QStringLiteral("G [Gpa]"), Edit8);
  par(QStringLiteral("J [m4]"), Edit9, ReduzButton);
  par(QStringLiteral("g [kN/m3]"), Edit10);
  auto* estabilidade = new QHBoxLayout;
  estabilidade->addWidget(rotulo(QStringLiteral("STABILITY")));
  estabilidade->addWidget(rotulo(QStringLiteral("Le  2 | 3")));
  estabilidade->addWidget(Edit16);
  estabilidade->addWidget(Edit17);
  estabilidade->addWidget(CalculateL);
  estabilidade->addWidget(Info);
  g->addLayout(estabilidade, linha++, 0, 1, 3);
  g->addWidget(rotulo(QStringLiteral("Steel, grade [Mpa]")), linha, 0);
  g->addWidget(ComboBox2, linha, 1);
  g->addWidget(Edit11, linha++, 2);
  g->addWidget(rotulo(QStringLiteral("Concrete, grade [Mpa]")), linha, 0);
  g->addWidget(ComboBox3, linha, 1);
  g->addWidget(Edit12, linha++, 2);
  par(QStringLiteral("Description/Story"), Edit15, DgButton);

  auto* direita = new QVBoxLayout;
  direita->addLayout(pictures);
  direita->addWidget(ListBox1);
  direita->addStretch();
  auto* corpo = new QHBoxLayout;
  corpo->addLayout(g);
  corpo->addLayout(direita);
  auto* botoes = new QHBoxLayout;
  // DgButton, ReduzButton, CalculateL and Info sit in the grid; only these four go in the bottom
  // row.
  for (QPushButton* b : {OkButton, CancelButton, GravPropButton, GravEstruButton}) botoes->addWidget(b);
  auto* tudo = new QVBoxLayout(this);
  tudo->addLayout(corpo);
  tudo->addLayout(botoes);

  connect(OkButton, &QPushButton::clicked, this, &TForm2::OkButtonClick);
  connect(CancelButton, &QPushButton::clicked, this, &TForm2::CancelButtonClick);
  connect(GravPropButton, &QPushButton::clicked, this, &TForm2::GravPropButtonClick);
  connect(GravEstruButton, &QPushButton::clicked, this, &TForm2::GravEstruButtonClick);
  connect(DgButton, &QPushButton::clicked, this, &TForm2::DgButtonClick);
  connect(ReduzButton, &QPushButton::clicked, this, &TForm2::ReduzButtonClick);
  connect(CalculateL, &QPushButton::clicked, this, &TForm2::CalculateLClick);
  connect(Info, &QPushButton::clicked, this, &TForm2::InfoClick);
  // textEdited fires only when the user types, so setEditText calls elsewhere never reach
  // ComboBox1Change.
  connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, &TForm2::ComboBox1Change);
  connect(ComboBox1, &QComboBox::activated, this, &TForm2::ComboBox1Select);
  // currentTextChanged also fires on changes made by code. That is why the refills in this file
  // block these boxes' signals.
  connect(ComboBox2, &QComboBox::currentTextChanged, this, &TForm2::ComboBox2Change);
  connect(ComboBox3, &QComboBox::currentTextChanged, this, &TForm2::ComboBox3Change);
  connect(ComboBox4, &QComboBox::currentTextChanged, this, &TForm2::ComboBox4Change);
  connect(ComboBox5, &QComboBox::currentTextChanged, this, &TForm2::ComboBox5Change);
  // Every field, and the function box's line edit, goes through eventFilter for key filtering and
  // exit handling.
  for (int k = 1; k <= 17; ++k) Edit(k)->installEventFilter(this);
  ComboBox1->installEventFilter(this);
  ComboBox1->lineEdit()->installEventFilter(this);

  // Start state: no family, rectangular section, stability inputs off.
  Info->setEnabled(false);
  CalculateL->setEnabled(false);
  Edit16->setEnabled(false);
  Edit17->setEnabled(false);
  Image11->setVisible(false);
}

// A field counts as grey only when its text colour equals Cinza exactly.
bool TForm2::Cinzento(const QWidget* campo) { return campo->palette().color(QPalette::Text) == Cinza; }

void TForm2::PoeCor(QWidget* campo, bool cinzento) {
  QPalette p = campo->palette();
  p.setColor(QPalette::Text, cinzento ? Cinza : QColor(Qt::black));
  campo->setPalette(p);
}

// Signals are blocked so that clearing and refilling run no change handler. The box is left with
// no selection and empty text.
void TForm2::EnchoLista(QComboBox* caixa, const QStringList& entradas) {
  const QSignalBlocker bloqueio(caixa);
  caixa->clear();
  caixa->addItems(entradas);
  caixa->setCurrentIndex(-1);
  caixa->setEditText(QString());
}

// Refills the function box and puts back the text it showed, in the list or not.
void TForm2::EnchoFuncoes(const QStringList& funcoes) {
  const QString antes = ComboBox1->currentText();
  const QSignalBlocker bloqueio(ComboBox1);
  ComboBox1->clear();
  ComboBox1->addItems(funcoes);
  // If the old text is not in the new list, index -1 clears the selection and setEditText puts the
  // old text back. For example, "RC Beam" keeps showing after a refill with only the two steel
  // entries.
  const int i = ComboBox1->findText(antes, Qt::MatchExactly);
  ComboBox1->setCurrentIndex(i);
  ComboBox1->setEditText(antes);
}

TextosGeometria TForm2::LeTextos() const {
  TextosGeometria t;
  // Fields 1..17 go into t.Edit at the same indices; Edit[0] is not set here.
  for (int k = 1; k <= 17; ++k) t.Edit[k] = Edit(k)->text();
  t.Funcao = ComboBox1->currentText();
  return t;
}

void TForm2::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Loaded when shown, never on a mere return of the focus: Qt reactivates the
  // window after every message box, and a reload would wipe what was typed.
  if (!e->spontaneous()) FormActivate();
}

void TForm2::closeEvent(QCloseEvent* e) {
  // The close box closes without writing, like "Cancel".
  e->ignore();
  CancelButtonClick();
}

bool TForm2::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    auto* le = qobject_cast<QLineEdit*>(o);
    int k = 0;
    for (int i = 1; i <= 17; ++i)
      if (le && le == Edit(i)) k = i;
    // Fields 1..11, 13 and 14 have their keys checked; fields 12, 15, 16 and 17 accept any key.
    const bool filtrado = (k >= 1 && k <= 11) || k == 13 || k == 14;
    const QString t = ke->text();
    // Keys held with Ctrl, Meta or Alt pass unchecked, so shortcuts such as copy and paste keep
    // working.
    const bool atalho = ke->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (filtrado && !atalho && t.size() == 1 && t[0].isPrint()) {
      // Db and Dh (13 and 14) pass true as the last argument of TeclaNumericaAceite; the other
      // checked fields pass false.
      const bool aceite = (k == 13 || k == 14) ? Edit14KeyPress(le, t[0]) : Edit1KeyPress(le, t[0]);
      // A refused key is swallowed; an accepted key goes on to the field.
      if (!aceite) return true;
    }
  } else if (e->type() == QEvent::FocusOut) {
    // Leaving a field for another control of this window; a popup or another
    // window taking the focus is not leaving it.
    const auto razao = static_cast<QFocusEvent*>(e)->reason();
    if (razao != Qt::PopupFocusReason && razao != Qt::ActiveWindowFocusReason) {
      // Leaving either b or h recomputes the rectangle values and checks Db and Dh.
      if (o == Edit2 || o == Edit3) Edit2Exit();
      if (o == Edit13) Edit13Exit();
      if (o == ComboBox1->lineEdit()) ComboBox1Exit();
    }
  }
  return QWidget::eventFilter(o, e);
}

namespace {
// The field's text as it will be once the selection is replaced by the key.
QString TextoSemSeleccao(const QLineEdit* campo) {
  QString t = campo->text();
  // For example, "12.5" with "2.5" selected becomes "1", which is the text the typed key will
  // extend.
  if (campo->hasSelectedText()) t.remove(campo->selectionStart(), campo->selectedText().size());
  return t;
}
}  // namespace

bool TForm2::Edit1KeyPress(const QLineEdit* campo, QChar tecla) const {
  return TeclaNumericaAceite(tecla, TextoSemSeleccao(campo), false);
}

bool TForm2::Edit14KeyPress(const QLineEdit* campo, QChar tecla) const {
  return TeclaNumericaAceite(tecla, TextoSemSeleccao(campo), true);
}

namespace {
// The material family of a function: "Steel", "RC" or none.
QString MaterialDe(const QString& funcao) {
  // "Steel" is tested first, so a function text containing both words counts as steel.
  if (funcao.contains(QLatin1String("Steel"))) return QStringLiteral("Steel");
  if (funcao.contains(QLatin1String("RC"))) return QStringLiteral("RC");
  return QString();
}
}  // namespace

void TForm2::FormActivate() {
  // 1. Family list.
  {
    // Signals are blocked so refilling the family list does not run ComboBox4Change before the
    // fields are loaded.
    const QSignalBlocker bloqueio(ComboBox4);
    const QString antes = ComboBox4->currentText();
    ComboBox4->clear();
    // The empty first entry means no family, which is the rectangular-section case of step 7.
    ComboBox4->addItem(QString());
    for (const char* f : {"IPE", "UNP", "HEA", "HEB", "LNP-Le", "LNP-Ld", "DN-TUBE", "Z-C"})
      ComboBox4->addItem(QLatin1String(f));
    ComboBox4->setEditText(antes);
  }
  // 2. Caption. 3. Reference record.
  setWindowTitle(TitulosForms[2]);
  // ref may be null. In that case step 6, the blank fill and the section preselection are all
  // skipped.
  const Aponta ref = RegistoReferencia(ListaSeleccao, ListaModelo);
  // 4. Function list (keeping the text when no bar refills it).
  EnchoFuncoes(QuatroFuncoes());
  // 5. Black text.
  for (int k = 1; k <= 17; ++k) PoeCor(Edit(k), false);
  PoeCor(ComboBox1, false);
  // 6. Fields from every matching bar; grey where a bar differs from the reference.
  bool semPropriedades = false;  // every bar shown was drawn without properties
  if (ref) {
    semPropriedades = true;
    // The body runs once per matching bar, and each bar overwrites the fields. The last bar's
    // texts remain, while any field that differs from ref on any bar stays grey.
    ParaCadaIgual(ListaSeleccao, ListaModelo, Elmnt, [&](Aponta barra) {
      semPropriedades = semPropriedades && BarraSemPropriedades(*barra);
      const TextosGeometria t = TextosDaBarra(*barra);
      for (int k = 1; k <= 17; ++k) Edit(k)->setText(t.Edit[k]);
      {
        const QSignalBlocker bloqueio(ComboBox1);
        const int i = ComboBox1->findText(t.Funcao, Qt::MatchFixedString);  // case-insensitive
        ComboBox1->setCurrentIndex(i);
        // A function not in the list leaves the box empty rather than showing text the list cannot
        // select.
        if (i < 0) ComboBox1->setEditText(QString());
      }
      const auto dif = CamposDiferentes(*barra, *ref);
      for (int k = 1; k <= 17; ++k)
        if (dif[static_cast<std::size_t>(k)]) PoeCor(Edit(k), true);
      // dif[0] stands for the function, and dif[1..17] for the fields with the same index.
      if (dif[0]) PoeCor(ComboBox1, true);
    });
  }
  // Bars as drawn, without section or material: the fields start blank with the
  // material of their function (concrete when none), not with an earlier use's values.
  if (ref && semPropriedades && BarraSemPropriedades(*ref)) {
    // This record has only the element type and texts 2 and 4 copied from ref, so TextosDaBarra
    // gives the texts of a bar with nothing else set.
    Apontar branco;
    branco.Tipos = Elmnt;
    branco.Texto[2] = ref->Texto[2];
    branco.Texto[4] = ref->Texto[4];
    const TextosGeometria t = TextosDaBarra(branco);
    for (int k = 1; k <= 17; ++k) Edit(k)->setText(t.Edit[k]);
    for (QComboBox* c : {ComboBox2, ComboBox3}) {
      const QSignalBlocker bloqueio(c);
      c->setEditText(QString());
    }
    // With no function shown, the "RC" material values are used.
    PoeMaterial(ComboBox1->currentText().isEmpty() ? QStringLiteral("RC") : ComboBox1->currentText());
  }
  // 7. Catalogue: reset the family, then preselect the reference bar's section.
  {
    const QSignalBlocker bloqueio(ComboBox4);
    // Index 0 is the empty family. With signals blocked, ComboBox4Change is called by hand just
    // below so it runs once, after the fields are filled.
    ComboBox4->setCurrentIndex(0);
    ComboBox4->setEditText(QString());
  }
  ComboBox4Change();
  if (ref) {
    // A negative result means no catalogue row fits ref's Int[4], Int[5] and Int[6], and the
    // section stays unset.
    const int linha = ProcuraPerfil(ref->Int[4], ref->Int[5], ref->Int[6]);
    if (linha >= 0) {
      {
        const QSignalBlocker bloqueio(ComboBox4);
        ComboBox4->setEditText(FamiliaDoPerfil(linha));
      }
      ComboBox4Change();
      // The entry named by the row found, not the last one of a similar area.
      const QString nome = QString::fromLatin1(CatalogoPerfis()[static_cast<std::size_t>(linha)].Nome);
      {
        const QSignalBlocker bloqueio(ComboBox5);
        const int i = ComboBox5->findText(nome, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Falls back to index 0 when the row's name is not in the section list.
        ComboBox5->setCurrentIndex(i < 0 ? 0 : i);
      }
      ComboBox5Change();
    }
  }
  // 8. Concrete grade only for non-steel functions.
  Edit12->setEnabled(!ComboBox1->currentText().contains(QLatin1String("Steel")));
  // MaterialMostrado records the material the fields were last filled for. ComboBox1Select and
  // ComboBox1Exit use it to tell a change of material from a change within one material.
  MaterialMostrado = MaterialDe(ComboBox1->currentText());
  // 9. Help lines.
  ListBox1->clear();
  ListBox1->addItems({QStringLiteral("a - Rotation angle"), QStringLiteral("b - Dir2 | h - Dir3 |"),
                      QStringLiteral("E - Young Modulus"), QStringLiteral("G - Distortion Modulus"),
                      QStringLiteral("J - Torsion Inertia"), QStringLiteral("g - Self Weight")});
}

void TForm2::FechaGeometria() { DevolveJanelaA(this); }

void TForm2::CancelButtonClick() { FechaGeometria(); }

void TForm2::OkButtonClick() {
  // Declining closes without writing, like Cancel, but still redraws the main view.
  if (!Pergunta(QStringLiteral("Gravar Propriedade e Estrutura dos elementos seleccionados!"))) {
    FechaGeometria();
    RedesenhaPrincipal();
    return;
  }
  const TextosGeometria t = LeTextos();
  // The checks run in order: function, integer description, then field parsing. The first failure
  // shows its message and leaves the dialog open.
  if (t.Funcao.isEmpty()) {
    MensagemErro(QStringLiteral("Escolha funcao do elemento!"));
    return;
  }
  if (!NumeroInteiro(t.Edit[15])) {
    MensagemErro(QString::fromUtf8("Introduza um numero inteiro para a Designa\u00e7ao (Piso ou como Refer\u00eancia)!"));
    return;
  }
  ValoresGeometria v;
  // A returned error text means a field did not parse; otherwise v holds the values to write.
  if (const auto erro = LeCamposGravacao(Gravacao::Tudo, t, v)) {
    MensagemErro(*erro);
    return;
  }
  GravaBarras(Gravacao::Tudo, v, ListaSeleccao, ListaModelo);
  FechaGeometria();
  RedesenhaPrincipal();
}

// Unlike Ok, this leaves the dialog open after saving. Declining reloads the fields from the bars
// through FormActivate, so unsaved edits are dropped.
void TForm2::GravPropButtonClick() {
  if (!Pergunta(QStringLiteral("Save properties of bars selected!"))) {
    FormActivate();
    return;
  }
  ValoresGeometria v;
  if (const auto erro = LeCamposGravacao(Gravacao::Propriedades, LeTextos(), v)) {
    MensagemErro(*erro);
    return;
  }
  GravaBarras(Gravacao::Propriedades, v, ListaSeleccao, ListaModelo);
}

// Here the fields are checked before the question, so invalid input is reported without asking
// first.
void TForm2::GravEstruButtonClick() {
  const TextosGeometria t = LeTextos();
  if (!NumeroInteiro(t.Edit[15])) {
    MensagemErro(QStringLiteral("Choose an integer number for Description (Story or a reference)!"));
    return;
  }
  ValoresGeometria v;
  if (const auto erro = LeCamposGravacao(Gravacao::Estrutura, t, v)) {
    MensagemErro(*erro);
    return;
  }
  if (!Pergunta(QStringLiteral("Save Description of Structure Elements Selected!"))) {
    FormActivate();
    return;
  }
  GravaBarras(Gravacao::Estrutura, v, ListaSeleccao, ListaModelo);
}

void TForm2::DgButtonClick() {
  if (!Pergunta(QStringLiteral("Save only the Description of Element?"))) return;
  const TextosGeometria t = LeTextos();
  if (!NumeroInteiro(t.Edit[15])) {
    MensagemErro(QStringLiteral("Choose an integer number for Description (Story or a reference)!"));
    return;
  }
  ValoresGeometria v;
  // The error result of LeCamposGravacao is not checked in this mode.
  LeCamposGravacao(Gravacao::Descricao, t, v);
  GravaBarras(Gravacao::Descricao, v, ListaSeleccao, ListaModelo);
}

void TForm2::Edit2Exit() {
  // A b or h that does not parse becomes 0 and its field shows "0.0". The area, inertias and J are
  // then computed with that side at zero.
  const double b = LeOuZera(Edit2);
  const double h = LeOuZera(Edit3);
  const Rectangulo r = PropriedadesRectangulo(b, h);
  Edit4->setText(FormataCampo(r.A, 10, 6));
  Edit5->setText(FormataCampo(r.I2, 18, 14));
  Edit6->setText(FormataCampo(r.I3, 18, 14));
  Edit9->setText(FormataCampo(r.J, 18, 14));
  const double Db = LeOuZera(Edit13);
  const double Dh = LeOuZera(Edit14);
  // Result 1 rejects Db and result 2 rejects Dh; any other value is accepted. Only the rejected
  // field is reset to "0.0".
  switch (VerificaDesvios(b, h, Db, Dh, false)) {
    case 1:
      MensagemErro(QStringLiteral("Db has to be less then half of b!"));
      Edit13->setText(QStringLiteral("0.0"));
      break;
    case 2:
      MensagemErro(QStringLiteral("Dh has to be less then half of h!"));
      Edit14->setText(QStringLiteral("0.0"));
      break;
    default: break;
  }
}

// b and h are read without being zeroed here. A missing side stops the check with a message and
// resets the deviation field.
void TForm2::Edit13Exit() {
  const double Db = LeOuZera(Edit13);
  const double Dh = LeOuZera(Edit14);
  double b = 0, h = 0;
  if (!LeCampo(Edit2->text(), b)) {
    MensagemErro(QStringLiteral("Insert first the width b!"));
    Edit13->setText(QStringLiteral("0.0"));
    return;
  }
  if (!LeCampo(Edit3->text(), h)) {
    MensagemErro(QStringLiteral("Insert first the height h!"));
    Edit14->setText(QStringLiteral("0.0"));
    return;
  }
  // This call passes true, unlike Edit2Exit's false, and its messages ask for half rather than
  // less than half.
  switch (VerificaDesvios(b, h, Db, Dh, true)) {
    case 1:
      MensagemErro(QStringLiteral("Db has to be half of b!"));
      Edit13->setText(QStringLiteral("0.0"));
      break;
    case 2:
      MensagemErro(QStringLiteral("Dh has to be half of h!"));
      Edit14->setText(QStringLiteral("0.0"));
      break;
    default: break;
  }
}

void TForm2::ReduzButtonClick() {
  if (!Pergunta(QStringLiteral("Reduce Element Torsion (Aply Only on Concrete Elements)?"))) return;
  double b = 0, h = 0;
  // An unreadable b falls back to 0, but an unreadable h stops with a message.
  if (!LeCampo(Edit2->text(), b)) b = 0;
  if (!LeCampo(Edit3->text(), h)) {
    MensagemErro(QStringLiteral("Insert First the Torsion Value!"));
    return;
  }
  // The torsion value is divided by 1000 before it is written into J.
  Edit9->setText(FormataCampo(TorcaoRectangulo(b, h) / 1000, 10, 9));
}

void TForm2::CalculateLClick() {
  if (!ListaSeleccao || !ListaSeleccao->Next) return;
  // Only the first selected element's two point sets are measured. The same length goes into both
  // directions.
  const QString L = ValorToStr(DeterminaDistancia(ListaSeleccao->Pontos1, ListaSeleccao->Pontos2));
  Edit16->setText(L);
  Edit17->setText(L);
}

// Toggles the info picture each time the button is pressed.
void TForm2::InfoClick() { Image11->setVisible(Image11->isHidden()); }

void TForm2::ComboBox1Change() {
  // A function can only be chosen from the list.
  ComboBox1->lineEdit()->clear();
}

void TForm2::ComboBox1Select(int indice) {
  const QString funcao = ComboBox1->itemText(indice);
  const QString material = MaterialDe(funcao);
  // For example, "RC Beam" to "RC Column" keeps the user's grades and values. "RC Beam" to "Steel
  // Beam" clears the grades and refills E, G and g.
  if (!material.isEmpty() && material == MaterialMostrado) {
    // Another function of the same material: the grades, E, G and weight stay as
    // the user left them.
    ListBox1->addItem(funcao + QStringLiteral(": Ok writes the grades, E, G and g shown."));
    return;
  }
  MaterialMostrado = material;
  Edit11->clear();
  Edit12->clear();
  ComboBox2->setEditText(QString());
  ComboBox3->setEditText(QString());
  // The material of the function chosen, so that no bar is left without E or weight.
  PoeMaterial(funcao);
  ListBox1->addItem(funcao + QStringLiteral(": E ") + Edit7->text() + QStringLiteral(", G ") + Edit8->text() +
                    QStringLiteral(", g ") + Edit10->text() +
                    QStringLiteral(" of its material and no grade: choose the grades; Ok writes the values shown."));
  // Steel functions disable the concrete class and offer only structural steel grades.
  if (funcao.contains(QLatin1String("Steel"))) {
    Edit12->setEnabled(false);
    ComboBox3->setEnabled(false);
    QStringList graus;
    for (const GrauAco& g : GrausAcoEstrutural()) graus << QLatin1String(g.Entrada);
    EnchoLista(ComboBox2, graus);
    return;
  }
  Edit12->setEnabled(true);
  ComboBox3->setEnabled(true);
  QStringList graus, classes;
  for (const GrauAco& g : GrausAcoArmaduras()) graus << QLatin1String(g.Entrada);
  for (const ClasseBetao& c : ClassesBetao()) classes << QLatin1String(c.Entrada);
  EnchoLista(ComboBox2, graus);
  EnchoLista(ComboBox3, classes);
  // For concrete functions, the torsion reduction question is asked at once.
  ReduzButtonClick();
}

void TForm2::PoeMaterial(const QString& funcao) {
  // When the function has no known material, E, G and g keep their texts.
  if (const auto m = MaterialDaFuncao(funcao)) {
    Edit7->setText(m->E);
    Edit8->setText(m->G);
    Edit10->setText(m->Peso);
  }
}

void TForm2::ComboBox1Exit() {
  // Only a change of material puts the material's values in place of the user's.
  const QString material = MaterialDe(ComboBox1->currentText());
  // Families are compared, not texts, so leaving "RC Beam" as "RC Column" changes nothing.
  if (material == MaterialMostrado) return;
  MaterialMostrado = material;
  PoeMaterial(ComboBox1->currentText());
}

void TForm2::ComboBox2Change() {
  if (const auto g = ProcuraGrauAco(ComboBox2->currentText())) {
    // A reinforcing grade only sets the strength field.
    Edit11->setText(QLatin1String(g->Valor));
    // A structural steel grade is the member's material; a reinforcing one is not.
    if (ComboBox1->currentText().contains(QLatin1String("Steel"))) PoeMaterial(ComboBox1->currentText());
  }
}

void TForm2::ComboBox3Change() {
  if (const auto c = ProcuraClasseBetao(ComboBox3->currentText())) {
    Edit12->setText(QLatin1String(c->Valor));
    Edit7->setText(QLatin1String(c->E));
    Edit8->setText(QLatin1String(c->G));
    // The weight comes from the "RC" material for every concrete class.
    Edit10->setText(MaterialDaFuncao(QStringLiteral("RC"))->Peso);
  }
}

void TForm2::ComboBox4Change() {
  const QString familia = ComboBox4->currentText();
  // 1-3. Section list and family pictures.
  const ListaFamilia lista = SeccoesDaFamilia(familia);
  {
    const QSignalBlocker bloqueio(ComboBox5);
    ComboBox5->clear();
    // With no family chosen, an empty first entry stands for no section.
    if (familia.isEmpty()) ComboBox5->addItem(QString());
    ComboBox5->addItems(lista.Seccoes);
  }
  // Pictures 1..10 are hidden and the family's pictures are shown; Image11 is left as it is.
  for (int k = 1; k <= 10; ++k) Image(k)->setVisible(false);
  for (int k : lista.Imagens) Image(k)->setVisible(true);
  // 4. Enabled state and the functions offered.
  if (familia.isEmpty()) {
    for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit9, Edit13, Edit14}) e->setEnabled(true);
    Image1->setVisible(true);
    Info->setEnabled(false);
    Image11->setVisible(false);
    CalculateL->setEnabled(false);
    Edit16->setEnabled(false);
    Edit17->setEnabled(false);
    EnchoFuncoes(QuatroFuncoes());
  } else {
    EnchoFuncoes({QStringLiteral("Steel Beam"), QStringLiteral("Steel Column")});
    Info->setEnabled(true);
    CalculateL->setEnabled(true);
    Edit16->setEnabled(true);
    Edit17->setEnabled(true);
  }
  // 5. Second entry, without running the section handler yet.
  {
    const QSignalBlocker bloqueio(ComboBox5);
    // Index 1 picks the entry after the blank when no family is chosen. With a family the list has
    // no blank, so it picks the family's second section.
    if (ComboBox5->count() >= 2) {
      ComboBox5->setCurrentIndex(1);
    } else {
      ComboBox5->setCurrentIndex(-1);
      ComboBox5->setEditText(QString());
    }
  }
  // 6. Concrete class again.
  ComboBox3Change();
  // 7. Help line of the angles.
  const bool angulo = familia == QLatin1String("LNP-Le") || familia == QLatin1String("LNP-Ld");
  // Deleting a found QListWidgetItem removes it from the list, so the help line shows only for
  // angle families.
  const auto achados = ListBox1->findItems(LinhaAjudaJ, Qt::MatchExactly);
  if (angulo && achados.isEmpty()) ListBox1->addItem(LinhaAjudaJ);
  if (!angulo) qDeleteAll(achados);
  // 8. Z section picture.
  if (ComboBox5->currentText().contains(QLatin1Char('Z'))) {
    Image9->setVisible(false);
    Image10->setVisible(true);
  }
  // 9. Section values.
  ComboBox5Change();
}

// Every catalogue section whose name is contained in the shown text writes the fields, so the last
// match in catalogue order wins.
void TForm2::ComboBox5Change() {
  const QString seccao = ComboBox5->currentText();
  for (const PerfilAco& p : CatalogoPerfis()) {
    if (!seccao.contains(QLatin1String(p.Nome))) continue;
    Edit2->setText(FormataDecimais(p.b, 6));
    Edit3->setText(FormataDecimais(p.h, 6));
    Edit4->setText(FormataDecimais(p.A, 6));
    Edit5->setText(FormataDecimais(p.I2, 9));
    Edit6->setText(FormataDecimais(p.I3, 9));
    Edit9->setText(FormataDecimais(p.J, 12));
  }
  // The section values are locked while a section is shown and editable when the section text is
  // empty.
  for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit5, Edit6, Edit9}) e->setEnabled(seccao.isEmpty());
  // 'C' is checked before 'Z', so a text holding both ends with the Z picture showing.
  if (seccao.contains(QLatin1Char('C'))) {
    Image9->setVisible(true);
    Image10->setVisible(false);
  }
  if (seccao.contains(QLatin1Char('Z'))) {
    Image9->setVisible(false);
    Image10->setVisible(true);
  }
}
