// State of the slab design, footing design and column windows.
#include "design_slabs/core/EstadoPlacas.h"

ListaFolhas FolhasPlacas{ConvencaoFolha::Placas};
ListaFolhas FolhasFundacoes{ConvencaoFolha::Placas};
ListaFolhas FolhasPilares{ConvencaoFolha::Placas};
Armadura ListaArmadurasPlacas = nullptr;
Armadura FimListaArmadurasPlacas = nullptr;

void ReiniciaEstadoPlacas() {
  LibertaFolhas(FolhasPlacas);
  LibertaFolhas(FolhasFundacoes);
  LibertaFolhas(FolhasPilares);
  LibertaArmaduras(ListaArmadurasPlacas);
  FimListaArmadurasPlacas = nullptr;
}
