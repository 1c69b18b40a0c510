// Working lists of the reinforced-concrete frame design.
#include "design_frames/core/EstadoDimensionamento.h"

PontoDimensionamento* ListaPontosDimensionamento = nullptr;
PontoDimensionamento* FimListaPontosDimensionamento = nullptr;
Armadura ListaArmadurasCorrente = nullptr;
Armadura FimListaArmadurasCorrente = nullptr;
Armadura ListaArmaduras = nullptr;
Armadura FimListaArmaduras = nullptr;
ListaFolhas FolhasDimensionamento{ConvencaoFolha::Portico};

namespace {
void LibertaAmarracao(Amarracao a) {
  while (a) {
    Amarracao s = a->Next;
    delete a;
    a = s;
  }
}
}  // namespace

void IniciaListasDimensionamento() {
  for (PontoDimensionamento* p = ListaPontosDimensionamento; p;) {
    PontoDimensionamento* s = p->Next;
    delete p;
    p = s;
  }
  LibertaArmaduras(ListaArmadurasCorrente);
  ListaPontosDimensionamento = FimListaPontosDimensionamento = new PontoDimensionamento();
  ListaArmadurasCorrente = FimListaArmadurasCorrente = new ArmaduraP();
}

void LibertaArmaduras(Armadura& lista) {
  for (Armadura a = lista; a;) {
    Armadura s = a->Next;
    LibertaAmarracao(a->AmarrarP1);
    LibertaAmarracao(a->AmarrarP2);
    delete a;
    a = s;
  }
  lista = nullptr;
}

void ReiniciaEstadoDimensionamento() {
  LibertaArmaduras(ListaArmaduras);
  FimListaArmaduras = nullptr;
  LibertaFolhas(FolhasDimensionamento);
}
