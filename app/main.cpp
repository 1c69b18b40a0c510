// Program entry: one running copy, the windows made in order, the message loop.
#include "analysis/ui/Combinacoes.h"
#include "analysis/ui/Form9_Unit.h"
#include "analysis/ui/Sismo.h"
#include "app/Creditos.h"
#include "app/InstanciaUnica.h"
#include "app/Intro.h"
#include "design_frames/ui/Dim_Betao.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Geometria.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/CaixasQt.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Opcoes.h"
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
  Form15 = new TForm15();
  Form1 = new TForm1();
  Form2 = new TForm2();
  Form3 = new TForm3();
  Form4 = new TForm4();
  Form5 = new TForm5();
  Form6 = new TForm6();
  Form7 = new TForm7();
  Form8 = new TForm8();
  Form9 = new TForm9();
  Form10 = new TForm10();
  Form11 = new TForm11();
  Form12 = new TForm12();
  Form13 = new TForm13();
  Form14 = new TForm14();
  Form16 = new TForm16();
  LigaFechos();

  // The opening window's activation runs the picture sequence; the run ends when it closes.
  Form15->show();
  const int r = app.exec();
  DefineCaixas(nullptr);
  return r;
}
