// Tests that work on the program's own model, selection and journal: appending,
// inserting as one operation, selecting, listing, counting the journal and
// marking the stage flags.
#pragma once

#include "support/ListaTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <cmath>
#include <cstdio>
#include <string>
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

// Puts records into the model as one editing operation (a new undo group).
inline void InsereGrupo(std::vector<Apontar> rs) {
  ++NivelDesfazer;
  for (auto& r : rs) InsertPontos(ListaModelo, &r, NivelDesfazer, false);
}

// "x,y,z" in the shortest form, a coordinate within 1e-9 of 0 shown as 0.
inline std::string PontoCurto(const Ponto& p) {
  char b[80];
  std::snprintf(b, sizeof b, "%g,%g,%g", std::abs(p.x) < 1e-9 ? 0.0 : p.x, std::abs(p.y) < 1e-9 ? 0.0 : p.y,
                std::abs(p.z) < 1e-9 ? 0.0 : p.z);
  return b;
}

// The model as "kind:name@x1,y1,z1-x2,y2,z2" lines, in list order.
inline std::vector<std::string> Modelo() {
  std::vector<std::string> v;
  for (Aponta p = ListaModelo; p->Next; p = p->Next)
    v.push_back(std::to_string(int(p->Tipos)) + ":" + p->Texto[1].latin1() + "@" + PontoCurto(p->Pontos1) + "-" +
                PontoCurto(p->Pontos2));
  return v;
}
