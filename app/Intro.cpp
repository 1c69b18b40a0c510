// Opening window (Form15) and its picture sequence.
#include "app/Intro.h"

#include "app/Desenhos.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTime>
#include <cfenv>
#include <cmath>
#include <cstdlib>

TForm15* Form15 = nullptr;
// Pausa is a swappable function pointer that PausaMeioSegundo fills by default; the sequence waits
// through it between pictures.
void (*TForm15::Pausa)() = PausaMeioSegundo;

// Halves round to even: 348.5 gives 348, and 2.5 gives 2.
int ArredondaPar(double v) {
  const double r = std::nearbyint(v);  // default rounding mode: to nearest, ties to even
  return static_cast<int>(r);
}

void CentraNoEcra(QWidget* w) {
  QScreen* ecra = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!ecra) return;
  const QRect g = ecra->geometry();
  const QSize s = w->frameGeometry().size();
  // frameGeometry counts the window's frame. For example, a 1080-high screen and a 383-high window
  // give 540 - 191.5 = 348.5, so topo is 348.
  const int topo = ArredondaPar(g.height() / 2.0 - s.height() / 2.0);
  const int esquerda = ArredondaPar(g.width() / 2.0 - s.width() / 2.0);
  w->move(g.x() + esquerda, g.y() + topo);
}

void PausaMeioSegundo() {
  const QTime inicio = QTime::currentTime();
  const int segundo = inicio.second();
  const int ms = inicio.msec();
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QTime agora = QTime::currentTime();
    // The wait ends after 500 ms or at the next change of second, whichever comes first. Starting
    // at .800, it returns after about 200 ms. User input is held back meanwhile.
    if (std::abs(agora.msec() - ms) > 500 || agora.second() != segundo) break;
    QThread::msleep(2);
  }
}

TForm15::TForm15(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form15"));
  setWindowTitle(TitulosForms[15]);
  setFixedSize(381, 383);
  // All eight labels share one rectangle and start hidden; each is raised as it is shown, so the
  // latest lies on top.
  QLabel** imagens[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
  for (int i = 0; i < 8; ++i) {
    QLabel* l = new QLabel(this);
    l->setObjectName(QStringLiteral("Image%1").arg(i + 1));
    l->setGeometry(15, 15, 350, 320);
    l->setScaledContents(true);
    l->setPixmap(QPixmap::fromImage(DesenhoIntro(i + 1)));
    l->hide();
    *imagens[i] = l;
  }
  ContinuarButton = new QPushButton(QStringLiteral("Continue"), this);
  ContinuarButton->setObjectName(QStringLiteral("ContinuarButton"));
  ContinuarButton->setGeometry(153, 345, 75, 25);
  ContinuarButton->hide();
  Liga(ContinuarButton, &QPushButton::clicked, this, [this] { ContinuarButtonClick(); });
}

QLabel* TForm15::Imagem(int i) const {
  QLabel* const imagens[] = {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8};
  // Outside 1..8 the result is nullptr.
  return (i >= 1 && i <= 8) ? imagens[i - 1] : nullptr;
}

bool TForm15::event(QEvent* e) {
  // A desktop without a window manager never activates the window: the first
  // showing starts the pictures too (FormActivate runs once either way).
  if ((e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) && !activado_)
    QMetaObject::invokeMethod(this, [this] { Guarda([this] { FormActivate(); }); }, Qt::QueuedConnection);
  return QWidget::event(e);
}

void TForm15::FormActivate() {
  // Show and WindowActivate can each queue a call; this flag lets the sequence run only once.
  if (activado_) return;
  activado_ = true;
  setWindowTitle(TitulosForms[15]);
  show();
  CentraNoEcra(this);
  Image1->show();
  // fechado_ is checked after every pause because the events processed inside Pausa may deliver
  // the close.
  for (int i = 1; i <= 8 && !fechado_; ++i) {
    Pausa();
    if (fechado_) break;
    QLabel* l = Imagem(i);
    l->show();
    l->raise();
    l->repaint();
    repaint();
  }
  if (fechado_) return;
  // Input that arrived during the pictures is dropped on the pictures, not on the button.
  QCoreApplication::processEvents();
  if (fechado_) return;
  ContinuarButton->show();
  ContinuarButton->raise();
  ContinuarButton->setFocus();
}

void TForm15::ContinuarButtonClick() { FechaIntro(); }

void TForm15::closeEvent(QCloseEvent* e) {
  // Closing the opening window, by its owner or mid-sequence, ends the program.
  e->accept();
  // Setting fechado_ first lets a FormActivate loop that is still running stop at its next check.
  fechado_ = true;
  TerminaPrograma();
}
