// Program entry: one running copy, the windows made in order, the message loop.
#include "app/InstanciaUnica.h"
#include "app/Formularios.h"
#include "app/Intro.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/CaixasQt.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <cstdio>

namespace {
// Last line of defence: an exception that escaped a handler ends in the error box
// and the program goes on.
class AplicacaoTrelix : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* alvo, QEvent* e) override {
    bool r = false;
    Guarda([&] { r = QApplication::notify(alvo, e); });
    return r;
  }
};
}  // namespace

int main(int argc, char** argv) {
  AplicacaoTrelix app(argc, argv);
  QApplication::setApplicationName("Trelix");
  QApplication::setApplicationDisplayName("Trelix");
  QApplication::setOrganizationName("Trelix");

  // A second start shows the first copy's window and ends, making no window; it
  // prints the caption of that window (the document open there).
  // TRELIX_LOCK_DIR moves the lock (tests run copies side by side).
  InstanciaUnica instancia(qEnvironmentVariable("TRELIX_LOCK_DIR"));
  if (!instancia.Primeira()) {
    const QString r = instancia.RespostaDaPrimeira();
    if (!r.isEmpty()) std::printf("Trelix is already running: %s\n", r.toLocal8Bit().constData());
    return 0;
  }
  instancia.AoPedido = [] {
    // Asked for while the opening pictures still run: the main window comes at once.
    if (Form15 && Form15->isVisible() && Form1 && !Form1->isVisible()) FechaIntro();
    MostraJanelaVisivel();
  };
  instancia.Resposta = [] {
    if (Form1 && Form1->isVisible()) return Form1->windowTitle();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) return w->windowTitle();
    return QString();
  };
  // The session's end or a kill closes the program as the close box does: unsaved
  // changes are asked about and the configuration is written.
  PedidoDeFimPorSinal([] {
    if (Form1) Form1->FormClose();
    else TerminaPrograma();
  });

  CaixasQt caixasQt;
  DefineCaixas(&caixasQt);
  QApplication::setQuitOnLastWindowClosed(false);
  ArgumentosPrograma = QCoreApplication::arguments().mid(1);
  ReiniciaEstadoWorkspace();

  // Every window is made once, hidden, in this order; Form1's creation reads the
  // configuration and the document named on the command line.
  CriaFormularios();
  // Ended while the windows were being made (a signal during the first start's
  // folder question): the question's own loop was left, and the run ends here
  // without starting another loop, with nothing written.
  if (ProgramaTerminado) {
    DefineCaixas(nullptr);
    return 0;
  }

  // The opening window's activation runs the picture sequence; the run ends when it closes.
  Form15->show();
  const int r = app.exec();
  DefineCaixas(nullptr);
  return r;
}
