// The model's records on the view plane, through the drawing library's projection.
#include "workspace/core/VistaRegistos.h"

#include <cmath>
#include <cstdint>
#include <cstring>

MTX3D EixosLocais(const Apontar& r) {
  // A design asks the axes of one bar at each of its samples: the last few bars'
  // axes are kept, by the exact bits of the ends and the angle they come from.
  struct Chave {
    double v[7];
  };
  struct Guardado {
    Chave chave;
    MTX3D eixos;
    bool cheio = false;
  };
  thread_local Guardado guardados[8];
  const Chave k{{r.Pontos1.x, r.Pontos1.y, r.Pontos1.z, r.Pontos2.x, r.Pontos2.y, r.Pontos2.z, r.Ang}};
  std::uint64_t h = 0;
  for (double v : k.v) {
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    h = (h ^ b) * 0x9E3779B97F4A7C15ULL;
  }
  Guardado& g = guardados[h >> 61];
  if (g.cheio && std::memcmp(&g.chave, &k, sizeof k) == 0) return g.eixos;
  double A1, A2;
  DeterminaAng(r.Pontos1, r.Pontos2, A1, A2);  // throws for an end not a number
  MTX3D L;
  Eixos3D(L, A1, A2, Radianos(r.Ang));
  g.chave = k;
  g.eixos = L;
  g.cheio = true;
  return L;
}

void InvertTo2D1(const Ponto&, const Ponto& OrigemVista, const Ponto&, const Ponto&, const Apontar* R,
                 double H, double V, double PlanoX, double PlanoY, double PlanoZ, double& x1, double& x2,
                 double& y1, double& y2, double& d1, double& d2, bool& InPlane) {
  const ParametrosVista vista{H, V, OrigemVista, PlanoX, PlanoY, PlanoZ};
  ProjectaPonto(vista, R->Pontos1, x1, y1, d1);
  ProjectaPonto(vista, R->Pontos2, x2, y2, d2);
  InPlane = NoPlanoTrabalho(d1) && NoPlanoTrabalho(d2);
}

void InvertTo2D2(const Ponto&, const Ponto&, const Apontar* R, double H, double V, double& x1, double& x2,
                 double& y1, double& y2) {
  ProjectaPonto(H, V, R->Pontos1, x1, y1);
  ProjectaPonto(H, V, R->Pontos2, x2, y2);
}

bool ProcuraNo(const Ponto&, const Ponto& OrigemVista, const Ponto&, const Ponto&, Aponta Primeiro, double H,
               double V, double PlanoX, double PlanoY, double PlanoZ, double u, double v, double EscalaDesenho,
               double& x, double& y, double& z, int flag) {
  // A scale that is not a positive number finds nothing (and is never divided by).
  if (!(EscalaDesenho > 0.0) || !std::isfinite(EscalaDesenho)) return false;
  const ParametrosVista vista{H, V, OrigemVista, PlanoX, PlanoY, PlanoZ};
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    for (const Ponto* p : {&r->Pontos1, &r->Pontos2}) {
      double px, py, d;
      ProjectaPonto(vista, *p, px, py, d);
      if (flag == 1 && !NoPlanoTrabalho(d)) continue;
      if (PontoProximo(px, py, u, v, EscalaDesenho)) {
        x = p->x;
        y = p->y;
        z = p->z;
        return true;
      }
    }
  }
  return false;
}

bool ProcuraElmnt(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
                  const Ponto& VectorVista4, Aponta Primeiro, double H, double V, double PlanoX, double PlanoY,
                  double PlanoZ, double u, double v, double& o1, double& o2, double& o3, double& o4,
                  Aponta& FimListaSeleccao, std::uint8_t flag) {
  o1 = o2 = o3 = o4 = 0.0;
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    double x1, x2, y1, y2, d1, d2;
    bool noPlano;
    InvertTo2D1(VectorVista1, OrigemVista, VectorVista3, VectorVista4, r, H, V, PlanoX, PlanoY, PlanoZ, x1, x2,
                y1, y2, d1, d2, noPlano);
    if (!PontoSobreBarraProjectada(x1, y1, x2, y2, u, v)) continue;
    if (flag != 0 && (noPlano ? 1 : 0) != flag) continue;
    o1 = x1;
    o2 = x2;
    o3 = y1;
    o4 = y2;
    if (FimListaSeleccao) FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *r);
    return true;
  }
  return false;
}
