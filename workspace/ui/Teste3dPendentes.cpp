// Main-window commands not built yet: empty handlers, grouped by the module that
// builds them, and the list of their menu items and buttons, kept disabled until
// then. A module that builds a command deletes its stub and its names here.
#include "workspace/ui/Teste3d.h"

#include <QAction>
#include <array>

namespace {
// Every command of the window is built: nothing is pending.
constexpr std::array<const char*, 0> kPendentes{};
}  // namespace

void TForm1::DesactivaPendentes() {
  for (const char* nome : kPendentes) {
    const QString n = QLatin1String(nome);
    if (auto* a = findChild<QAction*>(n)) a->setEnabled(false);
    if (auto* w = findChild<QWidget*>(n)) w->setEnabled(false);
  }
}
