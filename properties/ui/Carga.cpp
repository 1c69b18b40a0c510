// Distributed-load dialog (Form4): reads and fills its controls; the work is done
// by the loads module of properties/core.
#include "properties/ui/Carga.h"

#include "properties/ui/NomeTipoCarga.h"

#include "properties/core/Figuras.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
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

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QWidget(parent) {
  setWindowTitle(TitulosForms[4]);
  // The name and type boxes come from a helper shared by the load dialogs. It runs first so both
  // boxes exist before the layout below places them.
  CriaNomeTipoCarga(ComboBox1, ComboBox2);
  for (int k = 1; k <= 8; ++k) {
    Edit[k] = new QLineEdit;
    Edit[k]->setObjectName(QStringLiteral("Edit%1").arg(k));
  }
  OkButton = BotaoDialogo("Ok", "OkButton");
  CancelButton = BotaoDialogo("Cancel", "CancelButton");
  ApagaButton = BotaoDialogo("Erase", "ApagaButton");
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  // The load figure is drawn once, at 380 by 230 pixels, when the dialog is built.
  Image1->setPixmap(QPixmap::fromImage(DesenhaFiguraCarga(380, 230)));

  auto* campos = new QGridLayout;
  auto rotulo = [](const QString& t) { return new QLabel(t); };
  campos->addWidget(rotulo(QStringLiteral("Name")), 0, 0);
  campos->addWidget(ComboBox1, 0, 1, 1, 2);
  campos->addWidget(rotulo(QStringLiteral("Type")), 1, 0);
  campos->addWidget(ComboBox2, 1, 1, 1, 2);
  // Rows of the pairs: q3 with its angle, q2 with its angle, q4.
  const int linhas[3][3] = {{1, 2, 7}, {3, 4, 8}, {5, 6, 0}};
  for (int l = 0; l < 3; ++l) {
    for (int c = 0; c < 3; ++c) {
      const int k = linhas[l][c];
      if (!k) continue;
      // Labels go on even grid rows with their fields on the row beneath. Row l=0 uses grid rows 2
      // and 3, l=1 uses 4 and 5, and l=2 uses 6 and 7, below the name and type rows 0 and 1.
      campos->addWidget(rotulo(RotuloCampoCarga(k)), 2 + 2 * l, c);
      campos->addWidget(Edit[k], 3 + 2 * l, c);
    }
  }
  auto* botoes = new QHBoxLayout;
  botoes->addWidget(OkButton);
  botoes->addWidget(CancelButton);
  botoes->addWidget(ApagaButton);
  auto* esquerda = new QVBoxLayout;
  esquerda->addLayout(campos);
  esquerda->addStretch();
  esquerda->addLayout(botoes);
  auto* principal = new QHBoxLayout(this);
  principal->addLayout(esquerda);
  principal->addWidget(Image1);

  QWidget* ordem[] = {ComboBox1, ComboBox2, Edit[1], Edit[2], Edit[7], Edit[3], Edit[4],
                      Edit[8],   Edit[5],   Edit[6], OkButton, CancelButton, ApagaButton};
  // The tab order follows the visual rows rather than the order Edit1..Edit8.
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

  Liga(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });
  // These filters route both boxes' events through eventFilter and on to FiltraNomeTipo.
  ComboBox1->installEventFilter(this);
  ComboBox2->installEventFilter(this);
  Liga(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  Liga(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  Liga(ApagaButton, &QPushButton::clicked, this, [this] { ApagaButtonClick(); });
}

bool TForm4::eventFilter(QObject* alvo, QEvent* e) {
  // A swallowed event stops here; every other event goes on to QWidget's default filtering.
  if (FiltraNomeTipo(alvo, e, ComboBox1, ComboBox2, [this] { ComboBox1Click(); })) return true;
  return QWidget::eventFilter(alvo, e);
}

DialogoCarga TForm4::LeControlos() const {
  DialogoCarga d;
  LeNomeTipo(ComboBox1, ComboBox2, d);
  for (int k = 1; k <= 8; ++k) {
    d.Edit[k] = Edit[k]->text();
    // The grey state is kept in the dynamic "cinzento" property, set by MostraControlos. It is
    // read back from there rather than from the palette.
    d.Cinzento[k] = Edit[k]->property("cinzento").toBool();
  }
  return d;
}

void TForm4::MostraControlos(const DialogoCarga& d) {
  MostraNomeTipo(ComboBox1, ComboBox2, d);
  for (int k = 1; k <= 8; ++k) {
    Edit[k]->setText(d.Edit[k]);
    Edit[k]->setProperty("cinzento", d.Cinzento[k]);
    QPalette pal = Edit[k]->palette();
    // Grey or black text mirrors the stored flag, so what the user sees matches what LeControlos
    // reads back.
    pal.setColor(QPalette::Text, d.Cinzento[k] ? QColor(128, 128, 128) : QColor(0, 0, 0));
    Edit[k]->setPalette(pal);
  }
}

void TForm4::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) Guarda([this] { FormActivate(); });
}

void TForm4::FormActivate() {
  setWindowTitle(TitulosForms[4]);
  DialogoCarga d = LeControlos();
  ActivaCarga(d);
  MostraControlos(d);
}

void TForm4::ComboBox1Click() {
  if (aEscolher) return;  // the warning box must not start a second choice
  // The rollback restores aEscolher on every exit from this method, so later choices are not
  // blocked.
  const QScopedValueRollback<bool> escolhendo(aEscolher, true);
  DialogoCarga d = LeControlos();
  EscolheNomeCarga(d);
  MostraControlos(d);
}

// When OkCarga returns false, the dialog stays open and the user's texts remain in the fields.
void TForm4::OkButtonClick() {
  if (!OkCarga(LeControlos())) return;
  FechaCarga();
  if (Form1) Form1->ProjectaPontos();
}

// Erase closes and redraws whatever ApagaCarga does with the controls.
void TForm4::ApagaButtonClick() {
  ApagaCarga(LeControlos());
  FechaCarga();
  if (Form1) Form1->ProjectaPontos();
}

void TForm4::CancelButtonClick() { FechaCarga(); }

void TForm1::CargaButtonClick(QObject*) {
  // With an empty selection, only the message is shown and the dialog is not opened.
  if (ListaVazia(ListaSeleccao)) {
    caixas().Mensagem(IconeCaixa::Nenhum, QString(), QStringLiteral("Select elements first!"));
    return;
  }
  AbreJanelaA(Form4);
  // Auto-raise is turned off on the Load button after the dialog opens.
  if (CargaButton) CargaButton->setAutoRaise(false);
}
