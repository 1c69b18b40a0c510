// Test helper: the sixteen windows of the program.
#include "Janelas16.h"

#include "analysis/ui/Combinacoes.h"
#include "analysis/ui/Form9_Unit.h"
#include "analysis/ui/Sismo.h"
#include "app/Creditos.h"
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
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Opcoes.h"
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
