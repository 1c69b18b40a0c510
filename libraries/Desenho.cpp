// Drawing library: axis matrices, projection onto the view plane and the node and
// bar searches of the main view.
#include "libraries/Desenho.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/EstadoVista.h"

#include <cmath>

void Eixos3D(MTX3D& M, double A1, double A2, double alfa) {
  const double c1 = std::cos(A1), s1 = std::sin(A1), c2 = std::cos(A2), s2 = std::sin(A2);
  const double r1[3] = {c1 * c2, s1 * c2, -s2};
  const double r2[3] = {-s1, c1, 0.0};
  const double r3[3] = {r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
  const double ca = std::cos(alfa), sa = std::sin(alfa);
  M = MTX3D{};
  for (int j = 0; j < 3; ++j) {
    M[1][j + 1] = r1[j];
    M[2][j + 1] = ca * r2[j] + sa * r3[j];
    M[3][j + 1] = -sa * r2[j] + ca * r3[j];
  }
}

MTX3D EixosLocais(const Apontar& r) {
  double A1, A2;
  DeterminaAng(r.Pontos1, r.Pontos2, A1, A2);
  MTX3D L;
  Eixos3D(L, A1, A2, Radianos(r.Ang));
  return L;
}

namespace {
double Linha(const MTX3D& M, int i, const Ponto& p) { return M[i][1] * p.x + M[i][2] * p.y + M[i][3] * p.z; }

// View-plane point and depth of p for the view axes M and the plane point W.
void Projecta(const MTX3D& M, const Ponto& W, const Ponto& p, double& x, double& y, double& d) {
  x = Linha(M, 2, p);
  y = -Linha(M, 3, p);
  d = Linha(M, 1, Ponto{p.x - W.x, p.y - W.y, p.z - W.z});
}

Ponto PontoPlano(const Ponto& OrigemVista, double PlanoX, double PlanoY, double PlanoZ) {
  return Ponto{OrigemVista.x + PlanoX, OrigemVista.y + PlanoY, OrigemVista.z + PlanoZ};
}

bool NoPlano(double d) { return std::fabs(d) < ToleranciaPlano; }

// The view axes of the angles H, V. A redraw projects every record with the same
// angles, so the last matrix is kept and given again while the angles stay the same
// (compared bit for bit: the same matrix Eixos3D would give).
const MTX3D& EixosVista(double H, double V) {
  thread_local double ultimoH = std::nan(""), ultimoV = std::nan("");
  thread_local MTX3D M;
  if (!(H == ultimoH && V == ultimoV && std::signbit(H) == std::signbit(ultimoH) &&
        std::signbit(V) == std::signbit(ultimoV))) {
    Eixos3D(M, H, V, 0.0);
    ultimoH = H;
    ultimoV = V;
  }
  return M;
}
}  // namespace

void InvertTo2D1(const Ponto&, const Ponto& OrigemVista, const Ponto&, const Ponto&, const Apontar* R,
                 double H, double V, double PlanoX, double PlanoY, double PlanoZ, double& x1, double& x2,
                 double& y1, double& y2, double& d1, double& d2, bool& InPlane) {
  const MTX3D& M = EixosVista(H, V);
  const Ponto W = PontoPlano(OrigemVista, PlanoX, PlanoY, PlanoZ);
  Projecta(M, W, R->Pontos1, x1, y1, d1);
  Projecta(M, W, R->Pontos2, x2, y2, d2);
  InPlane = NoPlano(d1) && NoPlano(d2);
}

void InvertTo2D2(const Ponto&, const Ponto&, const Apontar* R, double H, double V, double& x1, double& x2,
                 double& y1, double& y2) {
  const MTX3D& M = EixosVista(H, V);
  x1 = Linha(M, 2, R->Pontos1);
  y1 = -Linha(M, 3, R->Pontos1);
  x2 = Linha(M, 2, R->Pontos2);
  y2 = -Linha(M, 3, R->Pontos2);
}

bool ProcuraNo(const Ponto&, const Ponto& OrigemVista, const Ponto&, const Ponto&, Aponta Primeiro, double H,
               double V, double PlanoX, double PlanoY, double PlanoZ, double u, double v, double EscalaDesenho,
               double& x, double& y, double& z, int flag) {
  // A scale that is not a positive number finds nothing (and is never divided by).
  if (!(EscalaDesenho > 0.0) || !std::isfinite(EscalaDesenho)) return false;
  const double raio = RaioProcuraNo / EscalaDesenho;  // metres on the view plane
  const MTX3D& M = EixosVista(H, V);
  const Ponto W = PontoPlano(OrigemVista, PlanoX, PlanoY, PlanoZ);
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    for (const Ponto* p : {&r->Pontos1, &r->Pontos2}) {
      double px, py, d;
      Projecta(M, W, *p, px, py, d);
      if (flag == 1 && !NoPlano(d)) continue;
      // NaN or overflowing coordinates fail this test and are passed over.
      if (std::hypot(px - u, py - v) <= raio) {
        x = p->x;
        y = p->y;
        z = p->z;
        return true;
      }
    }
  }
  return false;
}

bool PontoSobreBarraProjectada(double x1, double y1, double x2, double y2, double u, double v) {
  const double L = std::hypot(x2 - x1, y2 - y1);
  const double d1 = std::hypot(u - x1, v - y1);
  const double d2 = std::hypot(x2 - u, y2 - v);
  return std::fabs(L - d1 - d2) < 0.001;  // false for NaN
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

void ProjectaDeslocamento(double H, double V, const Ponto& P, const Ponto& d, double& dx, double& dy) {
  Apontar r;
  r.Pontos1 = P;
  r.Pontos2 = Ponto{P.x + d.x, P.y + d.y, P.z + d.z};
  const Ponto zero{};
  double x1, x2, y1, y2;
  InvertTo2D2(zero, zero, &r, H, V, x1, x2, y1, y2);
  dx = x2 - x1;
  dy = y2 - y1;
}
