// Supports dialog (Form3): reads and fills its tick boxes; the work is done by the
// supports module of properties/core.
#include "properties/ui/Apoios.h"

#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

// AbreApoio does nothing while this pointer is null.
TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent) {
  setWindowTitle(TitulosForms[3]);
  // Index 0 is a placeholder so that rotulos[k] lines up with CheckBox[k]. Entries 1..6 are the
  // restraints, and 7..10 are the plus/minus pairs of the two eccentricity directions.
  const char* rotulos[11] = {"", "dx", "dy", "dz", "rx", "ry", "rz", "( + )", "( - )", "( + )", "( - )"};
  for (int k = 1; k <= 10; ++k) {
    CheckBox[k] = new QCheckBox(QString::fromLatin1(rotulos[k]));
    CheckBox[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k));
  }

  BoxXOZ = new QGroupBox(QStringLiteral("  RESTRICTION   "));
  BoxXOZ->setObjectName(QStringLiteral("BoxXOZ"));
  auto* grelha = new QGridLayout(BoxXOZ);
  // Row (k-1)%3 and column (k-1)/3 put dx, dy, dz in the first column and rx, ry, rz in the
  // second. For example, k=5 (ry) lands at row 1, column 1.
  for (int k = 1; k <= 6; ++k) grelha->addWidget(CheckBox[k], (k - 1) % 3, (k - 1) / 3);

  GroupBox2 = new QGroupBox(QStringLiteral("Direction 1"));
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* d1 = new QVBoxLayout(GroupBox2);
  d1->addWidget(CheckBox[7]);
  d1->addWidget(CheckBox[8]);
  GroupBox3 = new QGroupBox(QStringLiteral("Direction 2"));
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* d2 = new QVBoxLayout(GroupBox3);
  d2->addWidget(CheckBox[9]);
  d2->addWidget(CheckBox[10]);
  GroupBox1 = new QGroupBox(QStringLiteral("Excentricity"));
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* exc = new QHBoxLayout(GroupBox1);
  exc->addWidget(GroupBox2);
  exc->addWidget(GroupBox3);

  OKButton = new QPushButton(QStringLiteral("OK"));
  OKButton->setObjectName(QStringLiteral("OKButton"));
  CancelButton = new QPushButton(QStringLiteral("Cancel"));
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  ApagarButton = new QPushButton(QStringLiteral("Erase"));
  ApagarButton->setObjectName(QStringLiteral("ApagarButton"));
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(OKButton);
  botoes->addWidget(CancelButton);
  botoes->addWidget(ApagarButton);

  auto* principal = new QVBoxLayout(this);
  principal->addWidget(BoxXOZ);
  principal->addWidget(GroupBox1);
  principal->addLayout(botoes);

  // Bound to the user's click only, so filling the boxes runs no check.
  Liga(CheckBox[7], &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
  // Both boxes of a direction run the same check, keyed by the first index of the pair (7 or 9).
  Liga(CheckBox[8], &QCheckBox::clicked, this, [this] { CheckBox7Click(); });
  Liga(CheckBox[9], &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
  Liga(CheckBox[10], &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
  Liga(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
  Liga(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  Liga(ApagarButton, &QPushButton::clicked, this, [this] { ApagarButtonClick(); });
}

void TForm3::IndicaValor(double xa1, double ya1, double za1, bool ApoioCont) {
  IndicaValorApoio(xa1, ya1, za1, ApoioCont);
}

// Only indices 1..10 are copied; d.Caixa[0] is left as DialogoApoio sets it.
DialogoApoio TForm3::LeCaixas() const {
  DialogoApoio d;
  for (int k = 1; k <= 10; ++k) d.Caixa[k] = CheckBox[k]->isChecked();
  return d;
}

void TForm3::MostraCaixas(const DialogoApoio& d) {
  for (int k = 1; k <= 10; ++k) CheckBox[k]->setChecked(d.Caixa[k]);
}

// Runs when the dialog is shown, not when it gets the focus back from a message box.
void TForm3::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) Guarda([this] { FormActivate(); });
}

// The current boxes are read, passed through ActivaApoio and written back, in this order. Writing
// before the call would show the boxes without ActivaApoio's changes.
void TForm3::FormActivate() {
  setWindowTitle(TitulosForms[3]);
  DialogoApoio d = LeCaixas();
  ActivaApoio(d);
  MostraCaixas(d);
}

// The boxes are rewritten from d only when VerificaDireccao returns false for the pair starting at
// k.
void TForm3::VerificaCaixa(int k) {
  DialogoApoio d = LeCaixas();
  if (!VerificaDireccao(d, k)) MostraCaixas(d);
}

void TForm3::CheckBox7Click() { VerificaCaixa(7); }
void TForm3::CheckBox9Click() { VerificaCaixa(9); }

// The boxes are written before the dialog closes. The main view is projected again afterwards so
// the new support appears.
void TForm3::OKButtonClick() {
  OkApoio(LeCaixas());
  FechaApoio();
  if (Form1) Form1->ProjectaPontos();
}

// Erase ignores the boxes entirely; it removes the support and then closes and redraws like OK.
void TForm3::ApagarButtonClick() {
  ApagaApoio();
  FechaApoio();
  if (Form1) Form1->ProjectaPontos();
}

// Cancel only closes; nothing from the boxes is written.
void TForm3::CancelButtonClick() { FechaApoio(); }

// The node and mode are handed over before AbreJanelaA opens the dialog. The dialog's show event
// is what runs FormActivate.
void AbreApoio(bool ApoioCont, double x, double y, double z) {
  if (!Form3) return;
  Form3->IndicaValor(x, y, z, ApoioCont);
  AbreJanelaA(Form3);
  // Auto-raise is turned off on the Support tool's button.
  if (Form1) DefineFlat(Form1->ApoioButton, false);  // the Support tool has done its work
}
