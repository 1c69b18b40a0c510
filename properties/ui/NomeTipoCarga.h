// What the two load dialogs share: their name and type boxes, with the event
// filter by which the type box takes no typing and leaving the name box counts as
// choosing the name, and their push buttons.
#pragma once

#include "properties/core/Carga.h"
#include "workspace/ui/Guarda.h"

#include <QComboBox>
#include <QPushButton>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

// The editable name box and the type box with the load types, none chosen.
inline void CriaNomeTipoCarga(QComboBox*& nome, QComboBox*& tipo) {
  nome = new QComboBox;
  nome->setObjectName(QStringLiteral("ComboBox1"));
  nome->setEditable(true);
  nome->setInsertPolicy(QComboBox::NoInsert);
  tipo = new QComboBox;
  tipo->setObjectName(QStringLiteral("ComboBox2"));
  tipo->addItems(TiposCarga());
  tipo->setCurrentIndex(-1);
}

inline QPushButton* BotaoDialogo(const char* texto, const char* nome) {
  auto* b = new QPushButton(QString::fromLatin1(texto));
  b->setObjectName(QString::fromLatin1(nome));
  return b;
}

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
