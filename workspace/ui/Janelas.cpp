// The window protocol: opening and handing back windows, and their close routines.
#include "workspace/ui/Janelas.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/Caixas.h"
#include "analysis/core/EstadoAnalise.h"

#include "analysis/ui/Combinacoes.h"
#include "app/Creditos.h"
#include "app/Intro.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/ui/Dim_Betao.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Geometria.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Opcoes.h"
#include "workspace/ui/Teste3d.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>

namespace {
// The dialog becomes a window of the main window's own: the window manager keeps it
// above the main window (a click on the disabled main window cannot bury it), and
// it opens centred on it.
void PoeSobreForm1(QWidget* dialogo) {
  if (!Form1 || dialogo == Form1) return;
  if (dialogo->parentWidget() != Form1) {
    const Qt::WindowFlags f = (dialogo->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
    dialogo->setParent(Form1, f);
  }
  // Disabling the main window disables its child windows too: the dialog is
  // enabled on its own.
  dialogo->setEnabled(true);
  if (!dialogo->testAttribute(Qt::WA_Resized)) dialogo->adjustSize();  // its size as first shown
  QRect r = dialogo->frameGeometry();
  r.moveCenter(Form1->frameGeometry().center());
  dialogo->move(r.topLeft());
}
}  // namespace

void AbreJanelaA(QWidget* dialogo) {
  if (Form1) Form1->setEnabled(false);
  if (!dialogo) return;
  PoeSobreForm1(dialogo);
  dialogo->show();
  dialogo->raise();
  dialogo->activateWindow();
}

void DevolveJanelaA(QWidget* dialogo) {
  if (dialogo) dialogo->hide();
  if (!Form1) return;
  Form1->setEnabled(true);
  Form1->raise();
  Form1->activateWindow();
  Form1->setFocus();
}

namespace {
// A design window has been opened since the designs were last forgotten: only then
// has a change of the model anything to drop (the notice comes with every record
// appended, so the common case must cost nothing).
bool haDimensionamento = false;

void AoAlterarModelo() {
  if (haDimensionamento) EsqueceDimensionamentos();
}
const bool ouveModelo = (RegistaOuvinteModelo(AoAlterarModelo), true);
}  // namespace

void AbreJanelaB(QWidget* janela) {
  for (QWidget* d : std::initializer_list<QWidget*>{Form10, Form11, Form12, Form13})
    if (janela && janela == d) haDimensionamento = true;
  if (Form1) {
    Form1->setEnabled(false);
    Form1->hide();
  }
  if (!janela) return;
  janela->show();
  janela->raise();
  janela->activateWindow();
}

void DevolveJanelaB(QWidget* janela) {
  if (janela) janela->hide();
  if (!Form1) return;
  Form1->setEnabled(true);
  Form1->showMaximized();
  Form1->raise();
  Form1->activateWindow();
  Form1->setFocus();
}

void FechaGeometria() { DevolveJanelaA(Form2); }
void FechaApoio() { DevolveJanelaA(Form3); }
void FechaCarga() { DevolveJanelaA(Form4); }
void FechaPontual() { DevolveJanelaA(Form5); }
void FechaCombinacoes() { DevolveJanelaA(Form6); }

void FechaLaje() {
  DevolveJanelaA(Form7);
  // The floor tool's button is released by the floor dialog's own code.
  if (Form1) Form1->ProjectaPontos();
}

void FechaIntro() { DevolveJanelaB(Form15); }

void FechaOpcoes() {
  DevolveJanelaB(Form14);
  if (Form1) Form1->ProjectaPontos();
}

void FechaCreditos() { DevolveJanelaB(Form16); }
void FechaDimensionamento() { DevolveJanelaB(Form10); }
void FechaDimensionamentoPlacas() { DevolveJanelaB(Form11); }
void FechaDimensionamentoPilares() { DevolveJanelaB(Form12); }
void FechaDimensionamentoFundacoes() { DevolveJanelaB(Form13); }

namespace {
class FechoEncaminhado : public QObject {
 public:
  FechoEncaminhado(QWidget* janela, void (*rotina)()) : QObject(janela), rotina_(rotina) {}

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    if (e->type() == QEvent::Close && alvo == parent()) {
      e->ignore();
      Guarda(rotina_);
      return true;
    }
    return false;
  }

 private:
  void (*rotina_)();
};
}  // namespace

void EncaminhaFecho(QWidget* janela, void (*rotina)()) {
  if (!janela) return;
  const auto filhos = janela->children();
  for (QObject* filho : filhos)
    if (auto* antigo = dynamic_cast<FechoEncaminhado*>(filho)) {
      janela->removeEventFilter(antigo);
      delete antigo;
    }
  janela->installEventFilter(new FechoEncaminhado(janela, rotina));
}

void LigaFechos() {
  EncaminhaFecho(Form2, FechaGeometria);
  EncaminhaFecho(Form3, FechaApoio);
  EncaminhaFecho(Form4, FechaCarga);
  EncaminhaFecho(Form5, FechaPontual);
  EncaminhaFecho(Form6, FechaCombinacoes);
  EncaminhaFecho(Form7, SaiLaje);
  EncaminhaFecho(Form10, [] {
    if (Form10) Form10->FormClose();
  });
  EncaminhaFecho(Form11, FechaDimensionamentoPlacas);
  EncaminhaFecho(Form12, FechaDimensionamentoPilares);
  EncaminhaFecho(Form13, FechaDimensionamentoFundacoes);
  EncaminhaFecho(Form14, FechaOpcoes);
  EncaminhaFecho(Form16, FechaCreditos);
}

void EsqueceDimensionamentos() {
  haDimensionamento = false;
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoPlacas();
  for (JanelaDimensionamento* j : std::initializer_list<JanelaDimensionamento*>{Form10, Form11, Form12, Form13})
    if (j) j->Esvazia();
}

bool DimensionamentoTemResultados() {
  if (EsforcosCalculados || EnvolventeCalculada) return true;
  EsqueceDimensionamentos();
  MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
  return false;
}

bool ProgramaTerminado = false;

void TerminaPrograma() {
  ProgramaTerminado = true;
  // exit(), not quit(): quit() would first try to close every window.
  QCoreApplication::exit(0);
}
