// Checks of the bar labels of plan sheets against the supports' outlines.
#include "support/RotulosPlanta.h"

#include "design_slabs/core/TextosPlanta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
struct Segmento {
  double x1, y1, x2, y2;
};
double Lado(double ax, double ay, double bx, double by, double cx, double cy) {
  return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}
// Inside a floor given by its edges in any order: the parity of the edges a ray along
// +x crosses.
// The y taken as the written file has it (upwards), as the layout takes it: a point
// level with a corner is then on the same side of it for both.
bool Dentro(const std::vector<Ponto2D>& arestas, double x, double y) {
  bool d = false;
  y = -y;
  for (const Ponto2D& e : arestas) {
    const double y1 = -e.y1, y2 = -e.y2;
    if ((y1 > y) != (y2 > y) && x < (e.x2 - e.x1) * (y - y1) / (y2 - y1) + e.x1) d = !d;
  }
  return d;
}
bool Cortam(const Segmento& p, const Segmento& q) {
  const double d1 = Lado(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1), d2 = Lado(p.x1, p.y1, p.x2, p.y2, q.x2, q.y2);
  const double d3 = Lado(q.x1, q.y1, q.x2, q.y2, p.x1, p.y1), d4 = Lado(q.x1, q.y1, q.x2, q.y2, p.x2, p.y2);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}
double DistanciaPonto(double px, double py, const Segmento& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, L2 = dx * dx + dy * dy;
  const double t = L2 > 0 ? std::clamp(((px - s.x1) * dx + (py - s.y1) * dy) / L2, 0.0, 1.0) : 0.0;
  return std::hypot(px - s.x1 - t * dx, py - s.y1 - t * dy);
}
// The least distance between a convex quadrilateral k and a segment: nil when the
// segment has an end inside it or crosses a side.
double DistanciaCaixa(const double k[4][2], const Segmento& s) {
  const auto dentro = [&](double x, double y) {
    int mais = 0, menos = 0;
    for (int i = 0; i < 4; ++i) {
      const double l = Lado(k[i][0], k[i][1], k[(i + 1) % 4][0], k[(i + 1) % 4][1], x, y);
      mais += l >= 0;
      menos += l <= 0;
    }
    return mais == 4 || menos == 4;
  };
  if (dentro(s.x1, s.y1) || dentro(s.x2, s.y2)) return 0;
  double d = INFINITY;
  for (int i = 0; i < 4; ++i) {
    const Segmento lado{k[i][0], k[i][1], k[(i + 1) % 4][0], k[(i + 1) % 4][1]};
    if (Cortam(lado, s)) return 0;
    d = std::min({d, DistanciaPonto(k[i][0], k[i][1], s), DistanciaPonto(s.x1, s.y1, lado), DistanciaPonto(s.x2, s.y2, lado)});
  }
  return d;
}
}  // namespace

RotulosPlanta VerificaRotulosPlanta(const ListaFolhas& L) {
  RotulosPlanta r;
  for (const FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) {
    const double H = f->AlturaTexto;
    if (!(H > 0)) continue;
    std::vector<Segmento> apoios;
    std::vector<const LineAponta2D*> barrasDaFolha;
    for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
      if (!l->Apoio && !(l->Pontos.x1 == l->Pontos.x2 && l->Pontos.y1 == l->Pontos.y2)) barrasDaFolha.push_back(l);
    for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
      if (l->Apoio) apoios.push_back({l->Pontos.x1, l->Pontos.y1, l->Pontos.x2, l->Pontos.y2});
    for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next) {
      const Ponto2D& p = l->Pontos;
      if (l->Texto.isEmpty() || (p.x1 == p.x2 && p.y1 == p.y2) || l->Apoio) continue;
      ++r.rotulos;
      // The box on the y-down sheet: along the text and its up side.
      const double ang = l->TexAng * std::numbers::pi / 180, ux = std::cos(ang), uy = -std::sin(ang);
      const double vx = uy, vy = -ux;
      const double c = LarguraCaracterPlanta * H * double(l->Texto.size());
      const double x0 = l->TexPos.x, y0 = l->TexPos.y;
      const double k[4][2] = {{x0, y0}, {x0 + ux * c, y0 + uy * c}, {x0 + ux * c + vx * H, y0 + uy * c + vy * H},
                              {x0 + vx * H, y0 + vy * H}};
      const double mx = (k[0][0] + k[2][0]) / 2, my = (k[0][1] + k[2][1]) / 2;
      // The bar's point nearest the label's middle.
      const double bx = p.x2 - p.x1, by = p.y2 - p.y1;
      // A millimetre in from the bar's ends, as the layout takes them.
      const double bl = std::hypot(bx, by), e = std::min(0.5, 1e-3 / bl);
      const double t = std::clamp(((mx - p.x1) * bx + (my - p.y1) * by) / (bl * bl), e, 1 - e);
      const double px = p.x1 + t * bx, py = p.y1 + t * by;
      bool sobre = false, outro = false;
      for (const Segmento& a : apoios) {
        for (int i = 0; i < 4 && !sobre; ++i) sobre = Cortam(a, {k[i][0], k[i][1], k[(i + 1) % 4][0], k[(i + 1) % 4][1]});
        if (sobre) break;
      }
      // A bar's point on the edge between two floors is in either.
      bool numa = false, contida = false;
      for (const std::vector<Ponto2D>& laje : f->Lajes) {
        if (contida || !Dentro(laje, px, py)) continue;
        numa = true;
        bool fora = false;
        for (int i = 0; i < 4; ++i) fora = fora || !Dentro(laje, k[i][0], k[i][1]);
        for (const Ponto2D& e : laje)
          for (int i = 0; i < 4 && !fora; ++i)
            fora = Cortam({e.x1, e.y1, e.x2, e.y2}, {k[i][0], k[i][1], k[(i + 1) % 4][0], k[(i + 1) % 4][1]});
        contida = !fora;
      }
      outro = numa && !contida;
      // Beside a bar line of its length (to 2 cm) and layer.
      double perto = INFINITY;
      const double comprimento = std::hypot(p.x2 - p.x1, p.y2 - p.y1);
      for (const LineAponta2D* o : barrasDaFolha)
        if (o->LineType == l->LineType && std::fabs(std::hypot(o->Pontos.x2 - o->Pontos.x1, o->Pontos.y2 - o->Pontos.y1) - comprimento) < 0.02)
          perto = std::min(perto, DistanciaCaixa(k, {o->Pontos.x1, o->Pontos.y1, o->Pontos.x2, o->Pontos.y2}));
      const bool longe = perto > DistanciaRotuloBarra + 1e-6;
      r.longe += longe;
      r.foraOuLonge += sobre || outro || longe;
      r.sobreContorno += sobre;
      r.outroLado += outro;
      r.fora += sobre || outro;
      if ((sobre || outro || longe) && r.exemplos.size() < 5)
        r.exemplos.push_back(QStringLiteral("sheet %1: \"%2\" at (%3, %4)%5%6")
                                 .arg(f->NumFolha)
                                 .arg(l->Texto)
                                 .arg(x0)
                                 .arg(y0)
                                 .arg(sobre ? " over an outline" : "")
                                 .arg(outro ? " outside its bar's floor" : "") +
                             (longe ? QStringLiteral(" more than %1 m off its bar").arg(DistanciaRotuloBarra) : QString()));
    }
  }
  return r;
}
