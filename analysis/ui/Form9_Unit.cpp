// Progress window of the analysis (Form9).
#include "analysis/ui/Form9_Unit.h"

#include "workspace/core/EstadoWorkspace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <climits>
#include <cmath>

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QWidget(parent) {
  setWindowTitle(TitulosForms[9]);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(419, 166);
  auto rotulo = [this](int x, int y) {
    auto* l = new QLabel(this);
    l->move(x, y);
    l->resize(140, 17);
    return l;
  };
  Label1 = rotulo(104, 56);
  Label2 = rotulo(272, 56);
  Label3 = rotulo(104, 104);
  Label4 = rotulo(272, 136);
  Label3->resize(200, 17);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setGeometry(104, 80, 201, 17);
  ProgressBar1->setTextVisible(false);
  PararButton = new QPushButton(QStringLiteral("Stop"), this);
  PararButton->setObjectName(QStringLiteral("PararButton"));
  PararButton->setGeometry(320, 76, 75, 25);
  PararButton->hide();
  connect(PararButton, &QPushButton::clicked, this, [this] {
    parar = true;
    PararButton->setEnabled(false);
  });
  // While it shows, the other windows take no input (the work runs inside the
  // event handler that started it).
  setWindowModality(Qt::ApplicationModal);
  anterior = DefineProgresso(this);
}

TForm9::~TForm9() {
  if (&progresso() == this) DefineProgresso(anterior);
}

void TForm9::FormActivate() { setWindowTitle(QStringLiteral("Calculating ...")); }

void TForm9::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QWidget::changeEvent(e);
}

void TForm9::closeEvent(QCloseEvent* e) { e->ignore(); }

void TForm9::Inicia(double total, const QString& tamanho) {
  parar = false;
  PararButton->hide();
  PararButton->setEnabled(true);
  FormActivate();
  escalaBarra = total > INT_MAX / 2 ? total / (INT_MAX / 2) : 1.0;
  ProgressBar1->setVisible(true);
  ProgressBar1->setRange(0, static_cast<int>(std::lround(total / escalaBarra)));
  ProgressBar1->setValue(0);
  Label1->setText(QString());
  Label2->setText(tamanho);
  Label3->setText(QString());
  Label4->setText(QString());
  // Above the window that started the job; that window and the main window stay
  // where they are.
  QWidget* dono = QApplication::activeWindow();
  if (!dono || dono == this || !dono->isVisible()) {
    // No active window shown (the desktop gave the focus elsewhere): the one shown.
    dono = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->isVisible() && w->isWindow() && !(w->windowFlags() & Qt::Popup)) {
        if (dono) {  // more than one: none is sure to be the one that started the job
          dono = nullptr;
          break;
        }
        dono = w;
      }
  }
  // Centred over that window (over the screen when there is none sure), never left
  // where the window system first puts it.
  QRect sobre = dono ? dono->frameGeometry() : QRect();
  if (sobre.isEmpty())
    if (QScreen* ecra = dono && dono->screen() ? dono->screen() : QGuiApplication::primaryScreen())
      sobre = ecra->availableGeometry();
  show();  // before the owner is set: showing a dialog picks a transient parent of its own
  if (dono) {
    dono->winId();
    if (windowHandle() && dono->windowHandle()) windowHandle()->setTransientParent(dono->windowHandle());
  }
  if (!sobre.isEmpty()) {
    QRect r = frameGeometry();
    r.moveCenter(sobre.center());
    move(r.topLeft());
  }
  raise();
  activateWindow();
  // Painted now, before the work holds the event loop.
  repaint();
  QCoreApplication::processEvents();
}

void TForm9::OfereceParar() {
  PararButton->show();
  repaint();
}

void TForm9::Mensagens(int n, int k, double n_oper, double /*n_oper0*/, double t0) {
  const TemposProgresso t = CalculaTempos(n, k, n_oper, t0, AgoraDias());
  if (t.mostra) {
    Label3->setText(t.resta);
    Label4->setText(t.tempo);
    ProgressBar1->setValue(static_cast<int>(std::lround(t.feito / escalaBarra)));
  }
  Label1->setText(QString::number(k));
  QCoreApplication::processEvents();
}

void TForm9::MensagensEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0) {
  const TemposProgresso t = CalculaTemposEnvolvente(n_oper_k_faltam, n_oper_totais, t0, AgoraDias());
  Label3->setText(t.resta);
  Label4->setText(t.tempo);
  ProgressBar1->setValue(static_cast<int>(std::lround(t.feito / escalaBarra)));
  Label1->setText(QString::number(std::llround(t.feito)));
  QCoreApplication::processEvents();
}

void TForm9::Termina() {
  ProgressBar1->setVisible(false);
  PararButton->hide();
  hide();
  if (QWindow* w = windowHandle()) w->setTransientParent(nullptr);
}
