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

// The name box's list and text, and the type box's choice and state, into a
// dialog's values (DialogoCarga, DialogoPontual: Nomes, Nome, Tipo, TipoActivo).
template <class Dialogo>
void LeNomeTipo(const QComboBox* nome, const QComboBox* tipo, Dialogo& d) {
  for (int i = 0; i < nome->count(); ++i) d.Nomes << nome->itemText(i);
  d.Nome = nome->currentText();
  d.Tipo = tipo->currentIndex() >= 0 ? tipo->currentText() : QString();
  d.TipoActivo = tipo->isEnabled();
}

// And back: the name list is refilled only when it changed.
template <class Dialogo>
void MostraNomeTipo(QComboBox* nome, QComboBox* tipo, const Dialogo& d) {
  QStringList actuais;
  for (int i = 0; i < nome->count(); ++i) actuais << nome->itemText(i);
  if (actuais != d.Nomes) {
    nome->clear();
    nome->addItems(d.Nomes);
  }
  nome->setCurrentIndex(d.Nomes.indexOf(d.Nome));
  nome->setEditText(d.Nome);
  tipo->setCurrentIndex(TiposCarga().indexOf(d.Tipo));
  tipo->setEnabled(d.TipoActivo);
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
