// Event filter shared by the load dialogs: the type box takes no typing, and
// leaving the name box by the user counts as choosing the name.
#pragma once

#include "workspace/ui/Guarda.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

// Returns true when the event is swallowed.
template <class Escolhe>
bool FiltraNomeTipo(QObject* alvo, QEvent* e, QComboBox* nome, QComboBox* tipo, Escolhe escolhe) {
  // The type box takes no typing (ComboBox2KeyPress).
  if (alvo == tipo && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (!k->text().isEmpty() && k->text().at(0).isPrint()) return true;
  }
  // Leaving the name box counts as a choice; losing the focus to a message box or
  // the box's own list does not.
  if (alvo == nome && e->type() == QEvent::FocusOut) {
    const auto r = static_cast<QFocusEvent*>(e)->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::ShortcutFocusReason || r == Qt::OtherFocusReason)
      Guarda(escolhe);
  }
  return false;
}
