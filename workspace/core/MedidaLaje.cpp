// Signed area and centroid of a floor from the cross terms of its edges projected
// on the three coordinate planes.
#include "workspace/core/MedidaLaje.h"

#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"

#include <cmath>

namespace {
// A sum is taken as non-zero when 1000 times it rounds (halves to even) to a
// non-zero integer, so |S| <= 0.0005 counts as zero.
bool Conta(double S) { return std::nearbyint(1000.0L * S) != 0; }

// Throws FalhaNumerica labelled with onde when v is NaN or infinite; every sum and result of Mede
// passes through here.
void ExigeFinito(double v, const char* onde) {
  if (!std::isfinite(v)) throw FalhaNumerica(onde);
}

// Stops at the record without Next, the list's end record, so that record is never measured; edges
// come in list order, as the two passes of Mede need.
template <typename F>
void ParaCadaLado(Aponta Primeiro, const TextoProcurado& Nome, F f) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes && Nome.Igual(p->Texto[1])) f(*p);
}
}  // namespace

namespace {
// Calls cadaLado twice, so it must yield the same edges in the same order both times. The first
// pass sums twice the signed areas of the floor projected on the xy, xz and yz planes: for the
// unit square (0,0)-(1,0)-(1,1)-(0,1) on z = 0, Sxy = 0+1+1+0 = 2 and the other two sums are 0.
template <typename CadaLado>
void Mede(CadaLado cadaLado, double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2) {
  double Sxy = 0, Sxz = 0, Syz = 0;
  double comp1 = 0, comp2 = 0;
  int lados = 0;
  Ponto ultimo;
  cadaLado([&](const Apontar& r) {
    const long double x1 = r.Pontos1.x, y1 = r.Pontos1.y, z1 = r.Pontos1.z;
    const long double x2 = r.Pontos2.x, y2 = r.Pontos2.y, z2 = r.Pontos2.z;
    // Each product is taken in long double, but the running sum is rounded back to double at every
    // edge.
    Sxy = static_cast<double>(Sxy + (x1 * y2 - x2 * y1));
    Sxz = static_cast<double>(Sxz + (x1 * z2 - x2 * z1));
    Syz = static_cast<double>(Syz + (y1 * z2 - y2 * z1));
    ++lados;
    if (lados == 1) comp1 = DeterminaDistancia(r.Pontos1, r.Pontos2);
    if (lados == 2) comp2 = DeterminaDistancia(r.Pontos1, r.Pontos2);
    // The first end of the last edge is the fallback for a centroid coordinate that no projection
    // with area can give.
    ultimo = r.Pontos1;
  });
  ExigeFinito(Sxy, "floor area");
  ExigeFinito(Sxz, "floor area");
  ExigeFinito(Syz, "floor area");

  const bool cXY = Conta(Sxy), cXZ = Conta(Sxz), cYZ = Conta(Syz);
  double Mx = 0, My = 0, Mz = 0;
  cadaLado([&](const Apontar& r) {
    const long double x1 = r.Pontos1.x, y1 = r.Pontos1.y, z1 = r.Pontos1.z;
    const long double x2 = r.Pontos2.x, y2 = r.Pontos2.y, z2 = r.Pontos2.z;
    const long double Axy = x1 * y2 - x2 * y1;
    const long double Axz = x1 * z2 - x2 * z1;
    const long double Ayz = y1 * z2 - y2 * z1;
    // First moments on a projection that has area: x uses xy, else xz; y uses xy, else yz; z uses
    // yz, else xz. For the unit square Mx = 0+2+1+0 = 3, so xg = 3/3/2 = 0.5.
    Mx = static_cast<double>(Mx + (x1 + x2) * (cXY ? Axy : Axz));
    My = static_cast<double>(My + (y1 + y2) * (cXY ? Axy : Ayz));
    Mz = static_cast<double>(Mz + (z1 + z2) * (cYZ ? Ayz : Axz));
  });
  ExigeFinito(Mx, "floor centroid");
  ExigeFinito(My, "floor centroid");
  ExigeFinito(Mz, "floor centroid");

  // Returns before any output but Area is written.
  if (std::fabs(Sxy) + std::fabs(Sxz) + std::fabs(Syz) < 0.00001) {
    Area = 0.0000001;
    return;
  }
  // Half the length of the vector of the three projected sums, so a tilted floor gets its true
  // area. The sign follows the sum of the three, so the square walked clockwise has Sxy = -2 and
  // Area = -1.
  double a = static_cast<double>(0.5L * std::sqrt(static_cast<long double>(Sxy) * Sxy +
                                                   static_cast<long double>(Sxz) * Sxz +
                                                   static_cast<long double>(Syz) * Syz));
  const long double soma = static_cast<long double>(Sxy) + Sxz + Syz;
  if (soma < 0) a = -a;

  double xg, yg, zg;
  // For a floor in a plane x = c, Sxy and Sxz are both zero, so xg falls back to ultimo.x, which
  // is c.
  if (cXY) xg = static_cast<double>(Mx / 3.0L / Sxy);
  else if (cXZ) xg = static_cast<double>(Mx / 3.0L / Sxz);
  else xg = ultimo.x;
  if (cXY) yg = static_cast<double>(My / 3.0L / Sxy);
  else if (cYZ) yg = static_cast<double>(My / 3.0L / Syz);
  else yg = ultimo.y;
  if (cYZ) zg = static_cast<double>(Mz / 3.0L / Syz);
  else if (cXZ) zg = static_cast<double>(Mz / 3.0L / Sxz);
  else zg = ultimo.z;
  ExigeFinito(a, "floor area");
  ExigeFinito(xg, "floor centroid");
  ExigeFinito(yg, "floor centroid");
  ExigeFinito(zg, "floor centroid");

  Area = a;
  XG = xg;
  YG = yg;
  ZG = zg;
  L1 = comp1;
  L2 = comp2;
}
}  // namespace

namespace {
// Top of a stack of the live LadosDasLajesEmUso, newest first, chained through anterior.
LadosDasLajesEmUso* ladosEmUso = nullptr;
}  // namespace

void DeterminaXGYG(Aponta Primeiro, double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2,
                   const TextoProcurado& Nome) {
  // The newest live one made for this same list head is used; without one the list is walked.
  for (const LadosDasLajesEmUso* u = ladosEmUso; u; u = u->anterior)
    if (u->lista == Primeiro) {
      DeterminaXGYG(u->lados.Lados(Nome), Area, XG, YG, ZG, L1, L2);
      return;
    }
  Mede([&](auto f) { ParaCadaLado(Primeiro, Nome, f); }, Area, XG, YG, ZG, L1, L2);
}

Ponto VectorAreaLaje(const std::vector<const Apontar*>& Lados) {
  if (Lados.empty()) return {0, 0, 0};
  // Corners are taken from the first corner, which keeps the products small for floors far from
  // the origin; edges touching O add nothing. For the unit square, z = 2 and the result is 1.
  const Ponto O = Lados.front()->Pontos1;
  long double x = 0, y = 0, z = 0;
  for (const Apontar* r : Lados) {
    const long double ax = r->Pontos1.x - O.x, ay = r->Pontos1.y - O.y, az = r->Pontos1.z - O.z;
    const long double bx = r->Pontos2.x - O.x, by = r->Pontos2.y - O.y, bz = r->Pontos2.z - O.z;
    x += ay * bz - az * by;
    y += az * bx - ax * bz;
    z += ax * by - ay * bx;
  }
  return {double(x / 2), double(y / 2), double(z / 2)};
}

Ponto VectorAreaLaje(Aponta Primeiro, const TextoProcurado& Nome) {
  for (const LadosDasLajesEmUso* u = ladosEmUso; u; u = u->anterior)
    if (u->lista == Primeiro) return VectorAreaLaje(u->lados.Lados(Nome));
  std::vector<const Apontar*> lados;
  ParaCadaLado(Primeiro, Nome, [&](const Apontar& r) { lados.push_back(&r); });
  return VectorAreaLaje(lados);
}

bool PrimeiroLadoEmUso(Aponta Primeiro, const TextoProcurado& Nome, const Apontar*& Lado) {
  for (const LadosDasLajesEmUso* u = ladosEmUso; u; u = u->anterior)
    if (u->lista == Primeiro) {
      const std::vector<const Apontar*>& lados = u->lados.Lados(Nome);
      Lado = lados.empty() ? nullptr : lados.front();
      return true;
    }
  return false;
}

// Walks the list once to group the edges, then pushes itself; the destructor pops by restoring
// anterior, so these must end in the reverse order of their making, as scoped objects do.
LadosDasLajesEmUso::LadosDasLajesEmUso(Aponta Primeiro) : lista(Primeiro), lados(Primeiro), anterior(ladosEmUso) {
  ladosEmUso = this;
}

LadosDasLajesEmUso::~LadosDasLajesEmUso() { ladosEmUso = anterior; }

void DeterminaXGYG(const std::vector<const Apontar*>& Lados, double& Area, double& XG, double& YG, double& ZG,
                   double& L1, double& L2) {
  Mede(
      [&](auto f) {
        for (const Apontar* r : Lados) f(*r);
      },
      Area, XG, YG, ZG, L1, L2);
}

LadosDasLajes::LadosDasLajes(Aponta Primeiro) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes) lados[p->Texto[1].latin1()].push_back(p);
}

const std::vector<const Apontar*>& LadosDasLajes::Lados(const TextoProcurado& Nome) const {
  // A name that is not valid, or that no floor carries, gives the shared empty vector.
  if (!Nome.Valido()) return nenhum;
  const auto it = lados.find(Nome.Texto().latin1());
  return it == lados.end() ? nenhum : it->second;
}
