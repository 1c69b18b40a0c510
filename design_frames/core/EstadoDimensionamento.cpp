// Working lists of the reinforced-concrete frame design.
#include "design_frames/core/EstadoDimensionamento.h"

PontoDimensionamento* ListaPontosDimensionamento = nullptr;
PontoDimensionamento* FimListaPontosDimensionamento = nullptr;
Armadura ListaArmadurasCorrente = nullptr;
Armadura FimListaArmadurasCorrente = nullptr;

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
  for (Armadura a = ListaArmadurasCorrente; a;) {
    Armadura s = a->Next;
    LibertaAmarracao(a->AmarrarP1);
    LibertaAmarracao(a->AmarrarP2);
    delete a;
    a = s;
  }
  ListaPontosDimensionamento = FimListaPontosDimensionamento = new PontoDimensionamento();
  ListaArmadurasCorrente = FimListaArmadurasCorrente = new ArmaduraP();
}
