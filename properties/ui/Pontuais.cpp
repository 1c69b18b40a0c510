// Nodal-load dialog (Form5): reads and fills its controls; the work is done by the
// nodal loads module of properties/core.
#include "properties/ui/Pontuais.h"

#include "properties/ui/NomeTipoCarga.h"

#include "properties/core/Carga.h"
#include "properties/core/Figuras.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>

// Global instance; AbrePontual does nothing while it is null.
TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent) {
  setWindowTitle(TitulosForms[5]);
  CriaNomeTipoCarga(ComboBox1, ComboBox2);
  for (int k = 1; k <= 6; ++k) {
    Edit[k] = new QLineEdit;
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
  }
  OkButton = BotaoDialogo("Ok", "OkButton");
  CancelButton = BotaoDialogo("Cancel", "CancelButton");
  ApagarButton = BotaoDialogo("Erase", "ApagarButton");
  ApagarTdButton = BotaoDialogo("Erase All", "ApagarTdButton");
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  // The figure beside the fields is drawn once, at 300 x 240, and never redrawn.
  Image1->setPixmap(QPixmap::fromImage(DesenhaFiguraPontual(300, 240)));

  auto* campos = new QGridLayout;
  campos->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
  campos->addWidget(ComboBox1, 0, 1, 1, 2);
  campos->addWidget(new QLabel(QStringLiteral("Type")), 1, 0);
  campos->addWidget(ComboBox2, 1, 1, 1, 2);
  for (int k = 1; k <= 6; ++k) {
    auto* rotulo = new QLabel(RotuloCampoPontual(k));
    if (k == 1) {
      Label1 = rotulo;
      Label1->setObjectName(QStringLiteral("Label1"));
    }
    // Fields go three to a row, each label above its edit: for k = 5, linha = 2 + 2 * (4 / 3) = 4
    // and coluna = 4 % 3 = 1, so the label sits at row 4, column 1 and Edit5 below it at row 5.
    const int linha = 2 + 2 * ((k - 1) / 3), coluna = (k - 1) % 3;
    campos->addWidget(rotulo, linha, coluna);
    campos->addWidget(Edit[k], linha + 1, coluna);
  }
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(OkButton);
  botoes->addWidget(CancelButton);
  botoes->addWidget(ApagarButton);
  botoes->addWidget(ApagarTdButton);
  auto* esquerda = new QVBoxLayout;
  esquerda->addLayout(campos);
  esquerda->addStretch();
  esquerda->addLayout(botoes);
  auto* principal = new QHBoxLayout(this);
  principal->addLayout(esquerda);
  principal->addWidget(Image1);

  QWidget* ordem[] = {ComboBox1, ComboBox2, Edit[1],      Edit[2],      Edit[3],     Edit[4],
                      Edit[5],   Edit[6],   OkButton,     CancelButton, ApagarButton, ApagarTdButton};
  // Chains each widget to the next, starting from the second, so Tab runs name, type,
  // Edit1..Edit6, then the four buttons.
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

  // Picking a name from the list is a choice; the event filters installed next also make leaving
  // the box one and keep typing out of the type box.
  Liga(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
  ComboBox1->installEventFilter(this);
  ComboBox2->installEventFilter(this);
  Liga(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  Liga(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  Liga(ApagarButton, &QPushButton::clicked, this, [this] { ApagarButtonClick(); });
  Liga(ApagarTdButton, &QPushButton::clicked, this, [this] { ApagarTdButtonClick(); });
}

bool TForm5::eventFilter(QObject* alvo, QEvent* e) {
  // The shared filter may swallow the event; anything it lets through goes on to the default
  // handling.
  if (FiltraNomeTipo(alvo, e, ComboBox1, ComboBox2, [this] { ComboBox1Click(); })) return true;
  return QWidget::eventFilter(alvo, e);
}

// Label1's text is read too, because the core may change it and MostraControlos writes it back.
DialogoPontual TForm5::LeControlos() const {
  DialogoPontual d;
  LeNomeTipo(ComboBox1, ComboBox2, d);
  for (int k = 1; k <= 6; ++k) d.Edit[k] = Edit[k]->text();
  d.RotuloLabel1 = Label1->text();
  return d;
}

void TForm5::MostraControlos(const DialogoPontual& d) {
  MostraNomeTipo(ComboBox1, ComboBox2, d);
  for (int k = 1; k <= 6; ++k) Edit[k]->setText(d.Edit[k]);
  Label1->setText(d.RotuloLabel1);
}

void TForm5::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Only shows the program asks for run the activation, not ones the window system reports.
  if (!e->spontaneous()) Guarda([this] { FormActivate(); });
}

void TForm5::FormActivate() {
  setWindowTitle(TitulosForms[5]);
  // Every edit's text is set back to black on activation.
  for (int k = 1; k <= 6; ++k) {
    QPalette pal = Edit[k]->palette();
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    Edit[k]->setPalette(pal);
  }
  // The core works on the boxes' current values and its result is written back to the boxes.
  DialogoPontual d = LeControlos();
  ActivaPontual(d);
  MostraControlos(d);
}

void TForm5::ComboBox1Click() {
  // The guard is restored by the rollback on every return, so a later choice is never blocked.
  if (aEscolher) return;  // a message box must not start a second choice
  const QScopedValueRollback<bool> escolhendo(aEscolher, true);
  DialogoPontual d = LeControlos();
  EscolheNomePontual(d);
  MostraControlos(d);
}

void TForm5::OkButtonClick() {
  // The dialog stays open when OkPontual refuses the values.
  if (!OkPontual(LeControlos())) return;
  FechaPontual();
  if (Form1) Form1->ProjectaPontos();
}

void TForm5::ApagarButtonClick() {
  DialogoPontual d = LeControlos();
  ApagaPontual(d);
  // Only the label is taken back from the erase before the dialog closes.
  Label1->setText(d.RotuloLabel1);
  FechaPontual();
  if (Form1) Form1->ProjectaPontos();
}

void TForm5::ApagarTdButtonClick() {
  ApagaTodosPontual(LeControlos());
  FechaPontual();
}

void TForm5::CancelButtonClick() { FechaPontual(); }

void AbrePontual(double x, double y, double z) {
  if (!Form5) return;
  Form5->IndicaValor(x, y, z);
  AbreJanelaA(Form5);
  // The main window's Node Load button is unpressed once the dialog is open.
  if (Form1) DefineFlat(Form1->PontuaisButton, false);  // the Node Load tool has done its work
}
