// The column window's empty design.
#include "design_slabs/core/DimPilares.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_slabs/core/EstadoPlacas.h"

void IniciaDimensionamentoPilares() {
  LibertaFolhas(FolhasPilares);
  NovaFolha(FolhasPilares, 1, QString());
  LibertaArmaduras(ListaArmadurasPilares);
  // The fresh record alone reads as an empty list, since the walks stop at the record whose Next
  // is null.
  ListaArmadurasPilares = new ArmaduraP();
  // Skips the closing record and marks only Elmnt records.
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) e->Texto[6] = "Not Dim";
}
