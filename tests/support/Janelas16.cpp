// Test helper: the sixteen windows of the program.
#include "Janelas16.h"

#include "support/CaixasTeste.h"
#include "app/Formularios.h"
#include "app/Intro.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/ui/Laje.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

void CriaJanelas() {
  // Form1 being set means the windows already exist, so later calls return before touching the
  // settings paths, the environment or the workspace state; all of this runs once per test
  // program.
  if (Form1) return;
  // The main window reads and writes its configuration: keep it in a folder of its own.
  static QTemporaryDir pasta;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pasta.path() + "/config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, pasta.path() + "/system");
  qputenv("XDG_DATA_HOME", (pasta.path() + "/data").toUtf8());
  ReiniciaEstadoWorkspace();
  // The first start asks about the working folder: the default answer.
  CaixasTeste criacao;
  // The answer is given before CriaFormularios runs, since the folder question is asked while the
  // windows are made.
  criacao.RespondePergunta(RespostaCaixa::Ok);
  CriaFormularios();
}

void RepoeJanelas() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  if (Form1) Form1->setEnabled(true);
  ProgramaTerminado = false;
  // Lets the hides and the re-enable take effect before the next test looks at the windows.
  QApplication::processEvents();
}

void RecomecaJanelas() {
  CriaJanelas();
  RepoeJanelas();
  // The state is reset after CriaJanelas, so a test starts with fresh workspace and analysis state
  // whether or not the windows were just made.
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
}

void RecomecaJanelaPrincipal() {
  RecomecaJanelas();
  TForm1& f = *Form1;
  for (QToolButton* b : BotoesFerramenta()) DefineFlat(b, false);
  DefineFlat(f.LajeButton, false);
  DefineFlat(f.Move_Tela_Button, false);
  f.CheckListBox1->clear();
  f.LayerButton->setChecked(false);
  f.Projectar->setChecked(true);
  f.ScrollBar1->setValue(0);
  f.ScrollBar2->setValue(0);
  f.ListBox1->clear();
  f.ComboBox1->clear();
  f.ComboBox1->clearEditText();
  f.AutoPopup = false;
  // Form7 is checked because it may be null here, unlike Form1, which CriaJanelas has made.
  if (Form7) Form7->InsertNoCarga = Form7->ButtonP1 = Form7->ButtonP2 = false;
}

bool EsperaActiva(QWidget* w, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents();
    if (QApplication::activeWindow() == w) return true;
    QThread::msleep(5);
  }
  // Checked once more after the time runs out, so an activation during the last 5 ms sleep still
  // counts.
  return QApplication::activeWindow() == w;
}
