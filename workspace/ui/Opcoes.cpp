// Options window (Form14): the pages "Files", "Canvas", "Bars" and "Calculation".
#include "workspace/ui/Opcoes.h"

#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

// Starts null; Teste3d.cpp's Opcoes1Click passes it to AbreJanelaB, and the window is reached
// through it from then on.
TForm14* Form14 = nullptr;

namespace {
// The only bar diameters, in mm, that EditExit accepts for the seven diameter edits; a value
// outside this set is refused with MsgDiametro.
const int Diametros[] = {6, 8, 10, 12, 16, 20, 25, 32};
// The only spacings, in mm, that EditExit accepts for Edit14, Edit17 and Edit22; for example 60 is
// refused and 75 is stored.
const int Espacamentos[] = {50, 75, 100, 125, 150, 200, 250};

// Linear search of the half-open range [inicio, fim); true when v equals one of its elements.
bool NoConjunto(int v, const int* inicio, const int* fim) { return std::find(inicio, fim, v) != fim; }

const QString MsgZero = QStringLiteral("Value must be bigger then zero!");
const QString MsgDiametro = QStringLiteral("Diameter Value Invalid!");
const QString MsgEspacamento = QStringLiteral("Value must be at range of [300,250,200,150,125,100,75,50]mm");
// Matches the inclusive check in EditExit: 15 and 50 are taken, 14 and 51 are refused.
const QString MsgRecobrimento = QStringLiteral("Value must be at range of [15 a 50]mm!");
// Matches the inclusive check on Edit10: 0.30 and 1.0 are taken, 0.25 is refused.
const QString MsgMalha = QStringLiteral("Value must be at range of [0.30 a 1]mm!");
}  // namespace

// Every edit is built here, so each one reports to this window's eventFilter, which validates it
// on focus loss and filters its keys. The "numerica" property tells eventFilter whether to drop
// non-numeric characters; only Edit8, the folder path, is made without it, so letters and '/' can
// be typed there.
QLineEdit* TForm14::NovaEdicao(const char* nome, bool numerica) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::fromLatin1(nome));
  e->installEventFilter(this);
  e->setProperty("numerica", numerica);
  return e;
}

// The pages and group boxes are made without a parent and are adopted by the tab widget and the
// layouts. The edits are made with this window as parent and are moved into the form rows by
// addRow.
TForm14::TForm14(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form14"));
  // FormActivate sets the caption again each time the window is opened, so a caption filled into
  // TitulosForms later still shows.
  setWindowTitle(TitulosForms[14]);

  CheckBox1 = new QCheckBox(QStringLiteral("Show Axe and Floor Reference"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2 = new QCheckBox(QStringLiteral("Save Backup file"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox3 = new QCheckBox(QStringLiteral("Show Hints of Buttons"), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  Edit1 = NovaEdicao("Edit1", true);
  Edit2 = NovaEdicao("Edit2", true);
  Edit3 = NovaEdicao("Edit3", true);
  Edit4 = NovaEdicao("Edit4", true);
  Edit5 = NovaEdicao("Edit5", true);
  Edit6 = NovaEdicao("Edit6", true);
  Edit7 = NovaEdicao("Edit7", true);
  // The temporary-folder path: the one edit that accepts any character.
  Edit8 = NovaEdicao("Edit8", false);
  Edit9 = NovaEdicao("Edit9", true);
  Edit10 = NovaEdicao("Edit10", true);
  Edit11 = NovaEdicao("Edit11", true);
  Edit12 = NovaEdicao("Edit12", true);
  Edit13 = NovaEdicao("Edit13", true);
  Edit14 = NovaEdicao("Edit14", true);
  Edit15 = NovaEdicao("Edit15", true);
  Edit16 = NovaEdicao("Edit16", true);
  Edit17 = NovaEdicao("Edit17", true);
  Edit18 = NovaEdicao("Edit18", true);
  Edit19 = NovaEdicao("Edit19", true);
  Edit20 = NovaEdicao("Edit20", true);
  Edit21 = NovaEdicao("Edit21", true);
  Edit22 = NovaEdicao("Edit22", true);
  Edit23 = NovaEdicao("Edit23", true);
  Edit24 = NovaEdicao("Edit24", true);

  // Adds a row with a Latin-1 label; addRow reparents the widget into the row.
  const auto linha = [](QFormLayout* f, const char* rotulo, QWidget* w) {
    f->addRow(QString::fromLatin1(rotulo), w);
  };

  // Files
  TabFiles = new QWidget;
  TabFiles->setObjectName(QStringLiteral("TabFiles"));
  {
    auto* v = new QVBoxLayout(TabFiles);
    auto* f = new QFormLayout;
    linha(f, "Tempory Files", Edit8);
    v->addLayout(f);
    // The Backup group is disabled with both its controls. Edit9 is also skipped by the focus-out
    // check and cleared on each opening, so no backup setting is ever read or written here.
    GroupBox4 = new QGroupBox(QStringLiteral("Backup"));
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto* g = new QFormLayout(GroupBox4);
    g->addRow(CheckBox2);
    linha(g, "Delay Between Saves", Edit9);
    GroupBox4->setEnabled(false);
    v->addWidget(GroupBox4);
    v->addStretch();
  }

  // Canvas
  TabCanvas = new QWidget;
  TabCanvas->setObjectName(QStringLiteral("TabCanvas"));
  {
    auto* v = new QVBoxLayout(TabCanvas);
    v->addWidget(CheckBox1);
    v->addWidget(CheckBox3);
    auto* f = new QFormLayout;
    linha(f, "Support Dimension", Edit1);
    linha(f, "Axe Dimension", Edit2);
    linha(f, "Maximum Dimension of Pontual Load", Edit3);
    linha(f, "Maximun Dimension of Distribuited Load", Edit4);
    linha(f, "Scale of Canvas", Edit7);
    linha(f, "Diagrams Xmax", Edit24);
    v->addLayout(f);
    v->addStretch();
  }

  // Bars
  TabBars = new QWidget;
  TabBars->setObjectName(QStringLiteral("TabBars"));
  {
    auto* v = new QVBoxLayout(TabBars);
    GroupBox1 = new QGroupBox(QStringLiteral(" Beams And Column Bars "));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* f1 = new QFormLayout(GroupBox1);
    linha(f1, "Maximum Diameter [mm]", Edit11);
    linha(f1, "Minimum Diameter [mm]", Edit12);
    linha(f1, "Minimum Stirrup Diameter [mm]", Edit13);
    linha(f1, "Minimium Sapce of Stirrup [mm]", Edit14);
    linha(f1, "Cover [mm]", Edit18);
    GroupBox2 = new QGroupBox(QStringLiteral(" Floor Bars "));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* f2 = new QFormLayout(GroupBox2);
    linha(f2, "Maximum Diameter [mm]", Edit15);
    linha(f2, "Minimum Diameter [mm]", Edit16);
    linha(f2, "Minimum Spacing [mm]", Edit17);
    linha(f2, "Cover [mm]", Edit19);
    GroupBox3 = new QGroupBox(QStringLiteral(" Foundation Bars "));
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* f3 = new QFormLayout(GroupBox3);
    linha(f3, "Maximum Diameter [mm]", Edit20);
    linha(f3, "Minimum Diameter [mm]", Edit21);
    linha(f3, "Maximum Spacing [mm]", Edit22);
    linha(f3, "Cover [mm]", Edit23);
    v->addWidget(GroupBox1);
    v->addWidget(GroupBox2);
    v->addWidget(GroupBox3);
    v->addStretch();
  }

  // Calculation
  TabCalculation = new QWidget;
  TabCalculation->setObjectName(QStringLiteral("TabCalculation"));
  {
    auto* v = new QVBoxLayout(TabCalculation);
    auto* f = new QFormLayout;
    linha(f, "Decimal of Reactions", Edit5);
    linha(f, "Deformation Scale", Edit6);
    linha(f, "Spacing of Surface/Floor Mesh [m]", Edit10);
    v->addLayout(f);
    v->addStretch();
  }

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->addTab(TabFiles, QStringLiteral("Files"));
  PageControl1->addTab(TabCanvas, QStringLiteral("Canvas"));
  PageControl1->addTab(TabBars, QStringLiteral("Bars"));
  PageControl1->addTab(TabCalculation, QStringLiteral("Calculation"));
  // The Canvas page is the one shown first.
  PageControl1->setCurrentWidget(TabCanvas);

  SairButton = new QPushButton(QStringLiteral("Exit"), this);
  SairButton->setObjectName(QStringLiteral("SairButton"));

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(PageControl1);
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(SairButton);
  principal->addLayout(botoes);

  // Only the two check boxes and Exit are connected here. The edits are handled through
  // eventFilter, and CheckBox2 has no handler.
  Liga(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  Liga(CheckBox3, &QCheckBox::clicked, this, [this] { CheckBox3Click(); });
  Liga(SairButton, &QPushButton::clicked, this, [this] { SairButtonClick(); });
}

// The scope qualifier calls the free function of the same name rather than this member, which
// would recurse.
void TForm14::TestarVariaveis() { ::TestarVariaveis(); }

// Caption, validation and folder check run on every call. Only when the window itself is the
// sender are the controls refilled from the settings, so a refused edit is not overwritten by
// another call.
void TForm14::FormActivate(QObject* Sender) {
  setWindowTitle(TitulosForms[14]);
  TestarVariaveis();
  TestarPath(PastaTemporaria);
  if (Sender != this) return;

  const auto n = [](int v) { return QString::number(v); };
  Edit1->setText(n(DimensaoApoio));
  Edit2->setText(n(DimensaoEixos));
  Edit3->setText(n(DimensaoMaxPontual));
  Edit4->setText(n(DimensaoMaxDistribuida));
  Edit5->setText(n(NumDecimais));
  Edit6->setText(n(FactorDeformada));
  // Two decimals in a field at least 3 wide; for example 0.5 is shown as "0.50".
  Edit10->setText(QStringLiteral("%1").arg(DeltaLaje, 3, 'f', 2));
  // A scale outside (0, 500], or a NaN, which fails both comparisons, is reset to 100 before it is
  // shown.
  if (!(EscalaDesenho > 0.0 && EscalaDesenho <= 500.0)) EscalaDesenho = 100.0;
  // Rounded and shown with no decimals, padded with spaces to width 3; for example 7.6 is shown as
  // "  8".
  Edit7->setText(QStringLiteral("%1").arg(std::round(EscalaDesenho), 3, 'f', 0));
  // Runs after TestarPath at the top of this method, so the check sees the empty path, while the
  // edit shows "/".
  if (PastaTemporaria.isEmpty()) PastaTemporaria = QStringLiteral("/");
  Edit8->setText(PastaTemporaria);
  // The backup delay has no setting, so its edit always opens empty.
  Edit9->clear();
  Edit11->setText(n(DiametroMaximo));
  Edit12->setText(n(DiametroMinimo));
  Edit13->setText(n(DiametroMinimoEstribo));
  Edit14->setText(n(EspacamentoMinimoEstribo));
  Edit15->setText(n(DiametroMaximoLaje));
  Edit16->setText(n(DiametroMinimoLaje));
  Edit17->setText(n(EspacamentoMinimoLaje));
  Edit18->setText(n(Recobrimento));
  Edit19->setText(n(RecobrimentoLaje));
  Edit20->setText(n(DiametroMaximoSapata));
  Edit21->setText(n(DiametroMinimoSapata));
  Edit22->setText(n(EspacamentoMaximoSapata));
  Edit23->setText(n(RecobrimentoSapata));
  Edit24->setText(n(EscalaDiagrama));
  CheckBox1->setChecked(MostraEixos);
  CheckBox3->setChecked(MostraDicas);
}

// Each edit belongs to at most one table or named case below. Edits that match none (Edit9) store
// nothing and return true. Edit8 never produces a message, so it always returns true.
bool TForm14::EditExit(QLineEdit* Edit) {
  const QString texto = Edit->text();
  QString mensagem;

  // Sizes and scales refused only at 0.
  struct Inteiro {
    QLineEdit* edit;
    int* valor;
  };
  // Any value other than 0 that LerInteiroEdicao reads is stored.
  const Inteiro positivos[] = {{Edit1, &DimensaoApoio},   {Edit2, &DimensaoEixos},      {Edit3, &DimensaoMaxPontual},
                               {Edit4, &DimensaoMaxDistribuida}, {Edit5, &NumDecimais}, {Edit6, &FactorDeformada},
                               {Edit24, &EscalaDiagrama}};
  const Inteiro diametros[] = {{Edit11, &DiametroMaximo},     {Edit12, &DiametroMinimo},
                               {Edit13, &DiametroMinimoEstribo}, {Edit15, &DiametroMaximoLaje},
                               {Edit16, &DiametroMinimoLaje}, {Edit20, &DiametroMaximoSapata},
                               {Edit21, &DiametroMinimoSapata}};
  const Inteiro espacamentos[] = {{Edit14, &EspacamentoMinimoEstribo}, {Edit17, &EspacamentoMinimoLaje},
                                  {Edit22, &EspacamentoMaximoSapata}};
  const Inteiro recobrimentos[] = {{Edit18, &Recobrimento}, {Edit19, &RecobrimentoLaje}, {Edit23, &RecobrimentoSapata}};

  // Returns the setting tied to Edit in the given table, or null when Edit is not in it, so that
  // the if-chain picks the rule of the edit's table.
  const auto procura = [Edit](const auto& tabela) -> int* {
    for (const auto& t : tabela)
      if (t.edit == Edit) return t.valor;
    return nullptr;
  };

  if (int* v = procura(positivos)) {
    // A failed read is refused like zero only if LerInteiroEdicao yields 0 for it.
    const int i = LerInteiroEdicao(texto);
    if (i == 0)
      mensagem = MsgZero;
    else
      *v = i;
  } else if (int* v = procura(diametros)) {
    const int i = LerInteiroEdicao(texto);
    if (!NoConjunto(i, std::begin(Diametros), std::end(Diametros)))
      mensagem = MsgDiametro;
    else
      *v = i;
  } else if (int* v = procura(espacamentos)) {
    const int i = LerInteiroEdicao(texto);
    if (!NoConjunto(i, std::begin(Espacamentos), std::end(Espacamentos)))
      mensagem = Edit == Edit14 ? MsgEspacamento : MsgEspacamento + QLatin1Char('!');
    else
      *v = i;
  } else if (int* v = procura(recobrimentos)) {
    const int i = LerInteiroEdicao(texto);
    if (i < 15 || i > 50)
      mensagem = MsgRecobrimento;
    else
      *v = i;
  } else if (Edit == Edit7) {
    // Zero is tested first and gets MsgZero; only a nonzero scale goes to EscalaValida, and only a
    // scale passing both checks replaces EscalaDesenho.
    const double r = LerRealEdicao(texto);
    if (r == 0.0)
      mensagem = MsgZero;
    else if (!EscalaValida(r))  // a scale the view cannot draw or pick with
      mensagem = QStringLiteral("Value Error!");
    else
      EscalaDesenho = r;
  } else if (Edit == Edit10) {
    const double r = LerRealEdicao(texto);
    if (r < 0.30 || r > 1.0)
      mensagem = MsgMalha;
    else
      DeltaLaje = r;
  } else if (Edit == Edit8) {
    // An emptied edit asks the folder question rather than naming the root.
    QString pasta = texto;
    // A trailing '/' is added only to a non-empty path; for example "tmp" becomes "tmp/", and
    // "tmp/" is left as is.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
    // The path passes through TestarPath before it is stored, and the edit is rewritten with the
    // stored text.
    TestarPath(pasta);
    PastaTemporaria = pasta;
    Edit8->setText(pasta);
  }

  // An empty message means the value was stored, or that the edit needs no check.
  if (mensagem.isEmpty()) return true;
  MensagemErro(mensagem);
  // Back into the edit once the focus change that left it is over.
  QTimer::singleShot(0, Edit, [Edit] { Edit->setFocus(Qt::OtherFocusReason); });
  return false;
}

// Stored on the click itself, without waiting for Exit.
void TForm14::CheckBox1Click() { MostraEixos = CheckBox1->isChecked(); }

void TForm14::CheckBox3Click() { MostraDicas = CheckBox3->isChecked(); }

// Closing goes through FechaOpcoes rather than close().
void TForm14::SairButtonClick() { FechaOpcoes(); }

bool TForm14::eventFilter(QObject* alvo, QEvent* e) {
  // Only the edits made by NovaEdicao install this filter. Any other object goes straight to the
  // base class.
  auto* edit = qobject_cast<QLineEdit*>(alvo);
  if (!edit) return QWidget::eventFilter(alvo, e);
  if (e->type() == QEvent::FocusOut) {
    // The window losing activation or a popup (a message box among them) is not
    // leaving the edit.
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    // Edit9 is never validated. EditExit's result is not used here; the focus event still passes
    // on, and a refused value regains the focus through EditExit's timer.
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && edit != Edit9)
      Guarda([this, edit] { EditExit(edit); });
  } else if (e->type() == QEvent::KeyPress && edit->property("numerica").toBool()) {
    // Digits, the point and Backspace pass; other characters are dropped. Keys
    // without a character (arrows, Delete, Tab) and shortcuts still work.
    const auto* k = static_cast<QKeyEvent*>(e);
    const QString t = k->text();
    // Keys that carry Control or Meta pass unfiltered, so shortcuts such as Ctrl+V and Ctrl+A keep
    // working.
    if (!t.isEmpty() && !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
      const QChar c = t.at(0);
      // Control characters below 0x20, which include Backspace, Tab and Enter, and 0x7f pass as
      // well. '-' and ',' are dropped, so a minus sign or a comma cannot be typed.
      const bool passa = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                         c == QLatin1Char('\b') || c.unicode() < 0x20 || c.unicode() == 0x7f;
      // Returning true consumes the key, so the edit never receives it.
      if (!passa) return true;
    }
  }
  return QWidget::eventFilter(alvo, e);
}

void TForm14::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only shows asked for by the program refill the controls. A spontaneous show from the window
  // system, such as restoring a minimised window, keeps what is being edited.
  if (!e->spontaneous()) Guarda([this] { FormActivate(this); });
}
