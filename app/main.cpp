// Program entry: makes the windows and runs the message loop.
#include "app/Intro.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Trelix");
  ReiniciaEstadoWorkspace();
  Form15 = new TForm15();
  Form1 = new TForm1();
  Form1->show();
  return app.exec();
}
