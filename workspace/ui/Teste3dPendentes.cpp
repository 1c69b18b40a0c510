// Main-window commands not built yet: empty handlers, grouped by the module that
// builds them, and the list of their menu items and buttons, kept disabled until
// then. A module that builds a command deletes its stub and its names here.
#include "workspace/ui/Teste3d.h"

#include <QAction>

namespace {
const char* const kPendentes[] = {
    // Analysis
    "Reaccoes1", "Envolvente1", "EnvolventeButton", "ReaccoesButton", "EsforcoAxial1",
    "EsforcoTransverso2", "EsforcoTransverso3", "MomentoFlector2", "MomentoFlector3", "MomentoTorsor1",
    "Deformada1", "M3Button", "M2Button", "DeformadaButton",
};
}  // namespace

void TForm1::DesactivaPendentes() {
  for (const char* nome : kPendentes) {
    const QString n = QLatin1String(nome);
    if (auto* a = findChild<QAction*>(n)) a->setEnabled(false);
    if (auto* w = findChild<QWidget*>(n)) w->setEnabled(false);
  }
}

// Analysis
void TForm1::Reaccoes1Click(QObject*) {}
void TForm1::Envolvente1Click(QObject*) {}
void TForm1::EnvolventeButtonClick(QObject*) {}
void TForm1::EsforcoTransverso2Click(QObject* Sender) {
  if (Sender == EstabilidadeAco1) VerificaEstabilidadeAco();
}

