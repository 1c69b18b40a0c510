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

  // A second start shows the first copy's window and ends, making no window.
  // TRELIX_LOCK_DIR moves the lock (tests run copies side by side).
  InstanciaUnica instancia(qEnvironmentVariable("TRELIX_LOCK_DIR"));
  if (!instancia.Primeira()) return 0;
  instancia.AoPedido = MostraJanelaVisivel;

  CaixasQt caixasQt;
  DefineCaixas(&caixasQt);
  QApplication::setQuitOnLastWindowClosed(false);
  ArgumentosPrograma = QCoreApplication::arguments().mid(1);
  ReiniciaEstadoWorkspace();

  // Every window is made once, hidden, in this order; Form1's creation reads the
  // configuration and the document named on the command line.
  CriaFormularios();

  // The opening window's activation runs the picture sequence; the run ends when it closes.
  Form15->show();
  const int r = app.exec();
  DefineCaixas(nullptr);
  return r;
}
