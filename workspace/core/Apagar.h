// Deletion of the records whose ends coincide with a selected record's ends.
#pragma once

#include "workspace/core/Registos.h"

#include <cstdint>

#include <QString>

// Deletes from the list whose head variable is Primeiro_Aux, for every record of
// the selection, the records whose ends lie within 0.0001 m of the selected
// record's ends (either orientation) and that pass the kind rule: kind == Tipo or
// Todos; a Cargas record also needs Texto[1] == TextCarga or Todos; any other
// kind needs Tipo != Cargas. The head variable (and ListaModelo / ListaCalculo
// when it held their head) moves when the head goes. On the model list with a
// non-empty selection NivelDesfazer rises by one and every deleted record is
// journaled under it. Always clears the stage flags; the selection stays.
void Apagar(Aponta& Primeiro_Aux, Def_Car Tipo, bool Todos, const QString& TextCarga);
// The deletion's matching rule: p's ends lie within 0.0001 m of s's, either orientation.
bool ExtremosCoincidem(const Apontar& p, const Apontar& s);

// Journals the deletion of model record p, which stands at position posicao of the
// model list (0 for the head), under undo group grupo; Undo puts it back there.
void JournalApagado(const Apontar& p, std::int32_t grupo, std::int32_t posicao);
