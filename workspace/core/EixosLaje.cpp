// Axes of a floor from its centroid and its first edge.
#include "workspace/core/EixosLaje.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"

#include <cmath>

// The cross product n = a x b has a length of twice the area of the triangle G, Pontos1, Pontos2,
// which is the edge length times the centroid's distance from the edge's line. Example: a 4 x 4
// floor (area 16) with a 4 m first edge and its centroid 2 m off gives |n| = 8 > 0.8, so the sign
// comes from the dot product.
Ponto NormalLaje(const Apontar& lado, const Ponto& G, const Ponto& Area) {
  const Ponto a{lado.Pontos1.x - G.x, lado.Pontos1.y - G.y, lado.Pontos1.z - G.z};
  const Ponto b{lado.Pontos2.x - G.x, lado.Pontos2.y - G.y, lado.Pontos2.z - G.z};
  const Ponto n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  const double area = std::sqrt(Area.x * Area.x + Area.y * Area.y + Area.z * Area.z);
  // A zero, NaN or infinite area returns the raw cross product without normalising it.
  if (!(area > 1e-9) || !std::isfinite(area)) return n;
  const double produto = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  const double sinal = produto > 0.05 * area && n.x * Area.x + n.y * Area.y + n.z * Area.z < 0 ? -1.0 : 1.0;
  return {sinal * Area.x, sinal * Area.y, sinal * Area.z};
}

namespace {
void EixosPeloCentro(const Apontar& lado, const Ponto& G, const Ponto& Area, MTX3D& Eixos) {
  const Ponto n = NormalLaje(lado, G, Area);
  double A1, A2;
  // The angles of the direction from the origin to n set the first axis, and the third angle is
  // zero.
  DeterminaAng(Ponto{}, n, A1, A2);
  Eixos3D(Eixos, A1, A2, 0);
}
}  // namespace

void DeterminaEixosLaje(Aponta Primeiro, const QString& Nome, MTX3D& Eixos) {
  const TextoProcurado nome(Nome);
  const Apontar* lado = nullptr;
  // When there is no fast answer, the scan takes the first Lajes record whose Texto[1] matches,
  // ignoring the list's last record.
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
  DeterminaXGYG(Primeiro, Area, G.x, G.y, G.z, L1, L2, nome);
  EixosPeloCentro(*lado, G, VectorAreaLaje(Primeiro, nome), Eixos);
}

// This overload does no search: the caller supplies the edge and the floor's edge list.
void DeterminaEixosLaje(const Apontar& Lado, const std::vector<const Apontar*>& LadosModelo, MTX3D& Eixos) {
  double Area = 0, L1 = 0, L2 = 0;
  Ponto G = Lado.Pontos1;
  DeterminaXGYG(LadosModelo, Area, G.x, G.y, G.z, L1, L2);
  EixosPeloCentro(Lado, G, VectorAreaLaje(LadosModelo), Eixos);
}
