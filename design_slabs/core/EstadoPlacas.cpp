// State of the slab design, footing design and column windows.
#include "design_slabs/core/EstadoPlacas.h"

#include "design_slabs/core/DimFundacoes.h"

ListaFolhas FolhasPlacas{ConvencaoFolha::Placas};
ListaFolhas FolhasFundacoes{ConvencaoFolha::Placas};
ListaFolhas FolhasPilares{ConvencaoFolha::Placas};
Armadura ListaArmadurasPlacas = nullptr;
Armadura FimListaArmadurasPlacas = nullptr;
Armadura ListaArmadurasPilares = nullptr;

void ReiniciaEstadoPlacas() {
  LibertaFolhas(FolhasPlacas);
  LibertaFolhas(FolhasFundacoes);
  LibertaFolhas(FolhasPilares);
  LibertaArmaduras(ListaArmadurasPlacas);
  FimListaArmadurasPlacas = nullptr;
  LibertaArmaduras(ListaArmadurasPilares);
  ReiniciaEstadoFundacoes();
}
