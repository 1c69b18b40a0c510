// Credits window (Form16).
#include "app/Creditos.h"

#include "app/Desenhos.h"
#include "app/Intro.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"

#include <QEvent>
#include <QPixmap>

TForm16* Form16 = nullptr;

// A dialog window of fixed size, holding the 641 x 480 picture at (16, 16) with the Ok button
// centred under it.
TForm16::TForm16(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("Form16"));
  setWindowTitle(TitulosForms[16]);
  setFixedSize(676, 555);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(16, 16, 641, 480);
  Image1->setScaledContents(true);
  // DesenhoCreditos draws at exactly the label's 641 x 480 size, so scaled contents does not
  // stretch it.
  Image1->setPixmap(QPixmap::fromImage(DesenhoCreditos()));
  OkButton = new QPushButton(QStringLiteral("Ok"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setGeometry(300, 512, 75, 25);
  Liga(OkButton, &QPushButton::clicked, this, [this] { OkButtonClick(); });
}

bool TForm16::event(QEvent* e) {
  // On every activation, FormActivate runs through Guarda; the event is still handed on to
  // QWidget.
  if (e->type() == QEvent::WindowActivate) Guarda([this] { FormActivate(); });
  return QWidget::event(e);
}

void TForm16::FormActivate() {
  setWindowTitle(TitulosForms[16]);
  CentraNoEcra(this);
}

// Ok only calls FechaCreditos; closing is handled there.
void TForm16::OkButtonClick() { FechaCreditos(); }
