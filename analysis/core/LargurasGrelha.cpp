// Tributary strips of grillage lines by a sweep across each family of lines.
#include "analysis/core/LargurasGrelha.h"

#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/Vectores.h"

#include <algorithm>
#include <cmath>

namespace {

// Two levels closer than this are one level of the sweep (m).
constexpr double kNivel = 1e-10;
// Two lines closer than this across a cut lie on one another (m).
constexpr double kMesmaLinha = 1e-9;

struct Acumula {
  double F = 0.0, M = 0.0;
  Ponto FX{0, 0, 0}, MX{0, 0, 0}, D{0, 0, 0};
};

// A line seen by a sweep: its levels (the coordinate along it) in ascending order,
// with its position across at each, its 3D points there and its abscissas from
// its Pontos1.
struct Traco {
  double l0, l1, p0, p1;
  Ponto A, B;
  double s0, s1;
  std::size_t linha;
};

struct Aresta2D {
  double la, pa, lb, pb;
};

// One family: cuts at constant level, lines crossing them. `transposta` swaps the
// roles of u and v (the family of lines along u).
void Familia(const std::vector<SegmentoLaje>& linhas, const std::vector<SegmentoLaje>& arestas, PlanoLaje plano,
             const Ponto& normal, bool transposta, double factor, std::vector<Acumula>& acc) {
  // A step across the lines on the plan (along the position), lifted into the
  // floor's plane.
  Ponto eixo{0, 0, 0}, vertical{0, 0, 0};
  switch (plano) {
    case PlanoLaje::XY: (transposta ? eixo.y : eixo.x) = 1, vertical.z = 1; break;
    case PlanoLaje::YZ: (transposta ? eixo.z : eixo.y) = 1, vertical.x = 1; break;
    case PlanoLaje::XZ: (transposta ? eixo.z : eixo.x) = 1, vertical.y = 1; break;
  }
  const Ponto atravessa3D = Menos(eixo, Vezes(vertical, Escalar(normal, eixo) / Escalar(normal, vertical)));
  const auto coords = [&](const Ponto& P, double& nivel, double& pos) {
    double u, v;
    CoordenadasPlano(plano, P, u, v);
    nivel = transposta ? u : v;
    pos = transposta ? v : u;
  };
  std::vector<Traco> tracos;
  std::vector<double> niveis;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const SegmentoLaje& s = linhas[i];
    double la, pa, lb, pb;
    coords(s.P1, la, pa);
    coords(s.P2, lb, pb);
    if (!(std::fabs(lb - la) > kNivel) || !std::isfinite(la) || !std::isfinite(lb)) continue;
    const double L = Distancia(s.P1, s.P2);
    Traco t{la, lb, pa, pb, s.P1, s.P2, 0.0, L, i};
    if (lb < la) t = {lb, la, pb, pa, s.P2, s.P1, L, 0.0, i};
    tracos.push_back(t);
    niveis.push_back(t.l0);
    niveis.push_back(t.l1);
  }
  if (tracos.empty()) return;
  std::vector<Aresta2D> bordos;
  for (const SegmentoLaje& a : arestas) {
    Aresta2D e;
    coords(a.P1, e.la, e.pa);
    coords(a.P2, e.lb, e.pb);
    if (!std::isfinite(e.la) || !std::isfinite(e.lb) || !std::isfinite(e.pa) || !std::isfinite(e.pb)) continue;
    bordos.push_back(e);
    niveis.push_back(e.la);
    niveis.push_back(e.lb);
  }
  std::sort(niveis.begin(), niveis.end());
  std::vector<double> cortes;
  for (double l : niveis)
    if (cortes.empty() || l - cortes.back() > kNivel) cortes.push_back(l);
  std::sort(tracos.begin(), tracos.end(), [](const Traco& a, const Traco& b) { return a.l0 < b.l0; });

  std::vector<const Traco*> activos;
  std::size_t proximo = 0;
  struct Entrada {
    const Traco* t;
    double pos[3];
    double antes[3], depois[3];  // the strip's width below and above the line
  };
  std::vector<Entrada> entradas;
  std::vector<double> atravessa;
  for (std::size_t k = 0; k + 1 < cortes.size(); ++k) {
    const double lv[3] = {cortes[k], 0.5 * (cortes[k] + cortes[k + 1]), cortes[k + 1]};
    const double lm = lv[1], h = lv[2] - lv[0];
    for (; proximo < tracos.size() && tracos[proximo].l0 < lm; ++proximo) activos.push_back(&tracos[proximo]);
    activos.erase(std::remove_if(activos.begin(), activos.end(), [lm](const Traco* t) { return t->l1 <= lm; }),
                  activos.end());
    if (activos.size() < 2) continue;
    // Where the floor's edges cross this cut: the floor lies between the first and
    // second crossing, the third and fourth, ...
    atravessa.clear();
    for (const Aresta2D& e : bordos)
      if ((e.la < lm) != (e.lb < lm)) atravessa.push_back(e.pa + (e.pb - e.pa) * (lm - e.la) / (e.lb - e.la));
    std::sort(atravessa.begin(), atravessa.end());
    const auto dentro = [&](double p) {
      const auto n = std::upper_bound(atravessa.begin(), atravessa.end(), p) - atravessa.begin();
      return n % 2 == 1;
    };
    entradas.clear();
    for (const Traco* t : activos) {
      Entrada e{t, {}, {0, 0, 0}, {0, 0, 0}};
      for (int j = 0; j < 3; ++j) e.pos[j] = t->p0 + (t->p1 - t->p0) * (lv[j] - t->l0) / (t->l1 - t->l0);
      entradas.push_back(e);
    }
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
      return a.pos[1] < b.pos[1] || (a.pos[1] == b.pos[1] && a.t->linha < b.t->linha);
    });
    // Lines on one another: the first stands for all.
    std::size_t n = 0;
    for (std::size_t j = 0; j < entradas.size(); ++j)
      if (n == 0 || entradas[j].pos[1] - entradas[n - 1].pos[1] > kMesmaLinha) entradas[n++] = entradas[j];
    entradas.resize(n);
    for (std::size_t j = 0; j + 1 < n; ++j) {
      Entrada& a = entradas[j];
      Entrada& b = entradas[j + 1];
      if (!dentro(0.5 * (a.pos[1] + b.pos[1]))) continue;
      for (int i = 0; i < 3; ++i) {
        const double meio = 0.5 * (b.pos[i] - a.pos[i]);
        a.depois[i] += meio;
        b.antes[i] += meio;
      }
    }
    // Simpson's rule over the cut's band: exact, since the width, the pressure
    // and the abscissa each vary linearly across it.
    for (const Entrada& e : entradas) {
      const double w[3] = {e.antes[0] + e.depois[0], e.antes[1] + e.depois[1], e.antes[2] + e.depois[2]};
      if (w[0] == 0.0 && w[1] == 0.0 && w[2] == 0.0) continue;
      const Traco& t = *e.t;
      Acumula& a = acc[t.linha];
      static constexpr double simpson[3] = {1.0, 4.0, 1.0};
      for (int i = 0; i < 3; ++i) {
        const double r = (lv[i] - t.l0) / (t.l1 - t.l0);
        const Ponto X = Mais(t.A, Vezes(Menos(t.B, t.A), r));
        const double s = t.s0 + (t.s1 - t.s0) * r;
        const double c = simpson[i] * h / 6.0 * factor * w[i];
        a.F += c;
        a.FX = Mais(a.FX, Vezes(X, c));
        a.M += c * s;
        a.MX = Mais(a.MX, Vezes(X, c * s));
        // The first moment of the cut's strip about the line, across it.
        const double desvio = 0.5 * (e.depois[i] * e.depois[i] - e.antes[i] * e.antes[i]);
        a.D = Mais(a.D, Vezes(atravessa3D, simpson[i] * h / 6.0 * factor * desvio));
      }
    }
  }
}

}  // namespace

std::vector<FaixaLinha> FaixasLinhas(const std::vector<SegmentoLaje>& linhas, const std::vector<SegmentoLaje>& arestas,
                                     int Malha, bool TrocaDir) {
  std::vector<FaixaLinha> r(linhas.size());
  if (Malha != 1 && Malha != 2) return r;
  // The plane and slope of the floor from its edges: the sum of P1 x P2 is twice
  // its area along its normal.
  Ponto S{0, 0, 0};
  if (arestas.empty()) return r;
  const Ponto O = arestas.front().P1;
  for (const SegmentoLaje& a : arestas) S = Mais(S, Vectorial(Menos(a.P1, O), Menos(a.P2, O)));
  const PlanoLaje plano = PlanoDaNormal(S.x, S.y, S.z);
  const double dominante = plano == PlanoLaje::XY ? std::fabs(S.z) : plano == PlanoLaje::YZ ? std::fabs(S.x) : std::fabs(S.y);
  if (!(dominante > 0.0) || !std::isfinite(Norma(S))) return r;
  const double inclinacao = Norma(S) / dominante;

  std::vector<Acumula> acc(linhas.size());
  const double parte = inclinacao / Malha;
  if (Malha == 2 || !TrocaDir) Familia(linhas, arestas, plano, S, false, parte, acc);
  if (Malha == 2 || TrocaDir) Familia(linhas, arestas, plano, S, true, parte, acc);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const Acumula& a = acc[i];
    FaixaLinha& f = r[i];
    f.Area = a.F;
    f.Momento = a.M;
    const Ponto meio = Vezes(Mais(linhas[i].P1, linhas[i].P2), 0.5);
    f.CentroArea = a.F > 0.0 ? Vezes(a.FX, 1.0 / a.F) : meio;
    f.CentroMomento = a.M > 0.0 ? Vezes(a.MX, 1.0 / a.M) : meio;
    if (a.F > 0.0) f.Desvio = Vezes(a.D, 1.0 / a.F);
  }
  return r;
}

void ParTrapezio(double F, double M, double L, double& q1, double& q2) {
  if (!(L > 0.0) || !std::isfinite(L)) {
    q1 = q2 = 0.0;
    return;
  }
  q1 = 4.0 * F / L - 6.0 * M / (L * L);
  q2 = 6.0 * M / (L * L) - 2.0 * F / L;
}
