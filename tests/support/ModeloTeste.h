// Tests that work on the program's own model, selection and journal: appending,
// selecting, listing by kind, counting the journal and marking the stage flags.
#pragma once

#include "support/ListaTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/EstadoWorkspace.h"

#include <vector>

// Appends a copy of r to ListaModelo (no journal) and returns the new record.
inline Aponta Poe(const Apontar& r) {
  Aponta fim = FimDaLista(ListaModelo);
  FimListaModelo = AcrescentaNoFim(fim, r);
  return fim;
}

// Appends a copy of r to the selection.
inline void Selecciona(const Apontar& r) { FimListaSeleccao = AcrescentaNoFim(FimDaLista(ListaSeleccao), r); }

// The model's records of one kind, in list order.
inline std::vector<Aponta> Registos(Def_Car tipo) {
  std::vector<Aponta> v;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p->Tipos == tipo) v.push_back(p);
  return v;
}

// How many records the undo journal holds.
inline int RegistosDiario() {
  int n = 0;
  for (RegistoDesfazer* j = ListaDesfazer; j && j->Next; j = j->Next) ++n;
  return n;
}

// Marks every analysis stage as done, so that a test can see a change clear them.
inline void MarcaFlags() { EstruturaPreparada = RigidezCalculada = EsforcosCalculados = EnvolventeCalculada = true; }
