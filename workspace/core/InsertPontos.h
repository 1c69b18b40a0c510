// The one insertion routine through which records enter a list (with its undo
// journal record when the list is the model list).
#pragma once

#include "workspace/core/Registos.h"

// Cleans Pont in place (Ang NaN or beyond +-10000 -> 0; each Int NaN, infinite or
// beyond +-1e10 -> 0), appends a copy to the list headed by Primeiro_Aux, leaves
// FimListaModelo at that list's end record, journals an insertion for the model
// list and clears the stage flags.
void InsertPontos(Aponta Primeiro_Aux, Apontar* Pont, int NumUndo, bool InsertOnlyUndo);
// Cleaning step alone.
void LimpaValores(Apontar& r);
