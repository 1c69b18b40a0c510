// A small hand-built entity list for tests: owns its records and frees them.
#pragma once

#include "workspace/core/Registos.h"

#include <initializer_list>

class ListaTeste {
 public:
  ListaTeste() : cabeca(NovaLista()), fim(cabeca) {}
  ~ListaTeste() { LibertaLista(cabeca); }
  ListaTeste(const ListaTeste&) = delete;
  ListaTeste& operator=(const ListaTeste&) = delete;

  // Appends a record and returns it (it stays owned by the list).
  Aponta Junta(Def_Car tipo, Ponto p1, Ponto p2, std::initializer_list<const char*> textos = {}) {
    Apontar r;
    r.Tipos = tipo;
    r.Pontos1 = p1;
    r.Pontos2 = p2;
    int i = 1;
    for (const char* t : textos) r.Texto[i++] = Strng(t);
    Aponta novo = fim;
    fim = AcrescentaNoFim(fim, r);
    return novo;
  }
  Aponta Junta(const Apontar& r) {
    Aponta novo = fim;
    fim = AcrescentaNoFim(fim, r);
    return novo;
  }

  Aponta cabeca;
  Aponta fim;
};

// A loose record with the given kind and ends.
inline Apontar Registo(Def_Car tipo, Ponto p1, Ponto p2) {
  Apontar r;
  r.Tipos = tipo;
  r.Pontos1 = p1;
  r.Pontos2 = p2;
  return r;
}

// A record as the dialogs and the mouse write it into the model: the three flags
// set and the name in Texto[1].
inline Apontar RegistoModelo(Def_Car tipo, Ponto p1, Ponto p2, const char* nome = "") {
  Apontar r;
  r.Tipos = tipo;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = p1;
  r.Pontos2 = p2;
  r.Texto[1] = Strng(nome);
  return r;
}
