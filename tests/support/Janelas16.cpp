// Test helper: the sixteen windows of the program.
#include "Janelas16.h"

#include "app/Formularios.h"
#include "app/Intro.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

void CriaJanelas() {
  if (Form1) return;
  // The main window reads and writes its configuration: keep it in a folder of its own.
  static QTemporaryDir pasta;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path() + "/config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, pasta.path() + "/system");
  qputenv("XDG_DATA_HOME", (pasta.path() + "/data").toUtf8());
  ReiniciaEstadoWorkspace();
  CriaFormularios();
}

void RepoeJanelas() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  if (Form1) Form1->setEnabled(true);
  ProgramaTerminado = false;
  QApplication::processEvents();
}

bool EsperaActiva(QWidget* w, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents();
    if (QApplication::activeWindow() == w) return true;
    QThread::msleep(5);
  }
  return QApplication::activeWindow() == w;
}
