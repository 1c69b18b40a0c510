// Global state of the structure model and workspace, and the undo journal list.
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Rato.h"

#include "workspace/core/Configuracao.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"

Aponta ListaModelo = nullptr;
Aponta FimListaModelo = nullptr;
Aponta ListaSeleccao = nullptr;
Aponta FimListaSeleccao = nullptr;
Aponta ListaCalculo = NovaLista();
RegistoDesfazer* ListaDesfazer = nullptr;
RegistoDesfazer* FimListaDesfazer = nullptr;
std::int32_t NivelDesfazer = 0;
bool ModoSeleccao = true;
Strng NomeNovaLaje;
Apontar PropriedadesNovaLaje;
Aponta InicioLaje = nullptr;
QString TitulosForms[17];

namespace {
// Walks the Next links, deleting each record, then clears both ends so that no pointer is left
// dangling.
void LibertaDesfazer() {
  RegistoDesfazer* p = ListaDesfazer;
  while (p) {
    RegistoDesfazer* s = p->Next;
    delete p;
    p = s;
  }
  ListaDesfazer = FimListaDesfazer = nullptr;
}

void IniciaTitulos() {
  const char* t[17] = {"",        "Trelix",      "Geometry", "Supports",
                       "Loads",   "Node Loads",  "Combination", "Surfaces, Floor, Walls",
                       "Trelix",  "Trelix",      "Reinforcement Elements", "Reinforcement Surfaces",
                       "Trelix",  "Foundation",  "Options",  "Intro", "Creditos"};
  for (int i = 0; i < 17; ++i) TitulosForms[i] = QString::fromUtf8(t[i]);
}
}  // namespace

void ReiniciaDesfazer() {
  LibertaDesfazer();
  // The journal always ends in one empty record. FimListaDesfazer points at that empty tail, so
  // the newest real entry is the tail's Last.
  ListaDesfazer = FimListaDesfazer = new RegistoDesfazer();
  NivelDesfazer = 0;
}

// Fills the empty tail with dados, appends a fresh empty tail and returns the filled record. For
// example, after a reset the journal is [T0]; one call gives [R1, T1] and returns R1, which
// UltimoDesfazer then yields. A journal that was never reset is started here.
RegistoDesfazer* AcrescentaDesfazer(const RegistoDesfazer& dados) {
  if (!FimListaDesfazer) ReiniciaDesfazer();
  RegistoDesfazer* r = FimListaDesfazer;
  RegistoDesfazer* anterior = r->Last;
  *r = dados;
  r->Last = anterior;
  RegistoDesfazer* novo = new RegistoDesfazer();
  r->Next = novo;
  novo->Last = r;
  FimListaDesfazer = novo;
  return r;
}

// Gives nullptr before any reset, and also right after one, because the lone tail has no Last.
RegistoDesfazer* UltimoDesfazer() { return FimListaDesfazer ? FimListaDesfazer->Last : nullptr; }

void EsvaziaModelo() { EsvaziaLista(ListaModelo, FimListaModelo); }

void EsvaziaSeleccao() { EsvaziaLista(ListaSeleccao, FimListaSeleccao); }

void ReiniciaEstadoWorkspace() {
  EsvaziaModelo();
  EsvaziaSeleccao();
  ReiniciaDesfazer();
  ModoSeleccao = true;
  NomeNovaLaje = Strng();
  PropriedadesNovaLaje = Apontar();
  // InicioLaje points into the model that was just freed, so it has to be cleared.
  InicioLaje = nullptr;
  IniciaTitulos();
  ReiniciaConfiguracao();
  ReiniciaEstadoVista();
  ReiniciaEstadoEdicao();
  ReiniciaEstadoRato();
}

void PreencheTitulos() { IniciaTitulos(); }
