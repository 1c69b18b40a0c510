// Axes of a floor from its centroid and its first edge.
#include "workspace/core/EixosLaje.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"

namespace {
// The normal (Pontos1 - G) x (Pontos2 - G) of the edge gives the axes.
void EixosPeloCentro(const Apontar& lado, const Ponto& G, MTX3D& Eixos) {
  const Ponto a{lado.Pontos1.x - G.x, lado.Pontos1.y - G.y, lado.Pontos1.z - G.z};
  const Ponto b{lado.Pontos2.x - G.x, lado.Pontos2.y - G.y, lado.Pontos2.z - G.z};
  const Ponto n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  double A1, A2;
  DeterminaAng(Ponto{}, n, A1, A2);
  Eixos3D(Eixos, A1, A2, 0);
}
}  // namespace

void DeterminaEixosLaje(Aponta Primeiro, const QString& Nome, MTX3D& Eixos) {
  const TextoProcurado nome(Nome);
  const Apontar* lado = nullptr;
  if (!PrimeiroLadoEmUso(Primeiro, nome, lado))
    for (Aponta p = Primeiro; p && p->Next; p = p->Next)
      if (p->Tipos == Lajes && nome.Igual(p->Texto[1])) {
        lado = p;
        break;
      }
  if (!lado) {
    Eixos3D(Eixos, 0, 0, 0);
    return;
  }
  double Area = 0, L1 = 0, L2 = 0;
  Ponto G = lado->Pontos1;
  DeterminaXGYG(ListaModelo, Area, G.x, G.y, G.z, L1, L2, nome);
  EixosPeloCentro(*lado, G, Eixos);
}

void DeterminaEixosLaje(const Apontar& Lado, const std::vector<const Apontar*>& LadosModelo, MTX3D& Eixos) {
  double Area = 0, L1 = 0, L2 = 0;
  Ponto G = Lado.Pontos1;
  DeterminaXGYG(LadosModelo, Area, G.x, G.y, G.z, L1, L2);
  EixosPeloCentro(Lado, G, Eixos);
}
