// The calculation copy brought to one distance before the floors are divided and
// the structure checked (see ToleranciaGeometria.h).
#include "analysis/core/ToleranciaGeometria.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "workspace/core/CelulaGrelha.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The distance with a margin for the rounding of typed coordinates: 1 mm apart is
// still one point.
constexpr double kTol = ToleranciaGeometria + 1e-9;
// Points this close are one already: nothing to move.
constexpr double kMesmo = 1e-9;
// Coordinates beyond this are left as they are (no cell holds them).
constexpr double kLimite = 1e12;

bool Finito(const Ponto& p) {
  return std::fabs(p.x) < kLimite && std::fabs(p.y) < kLimite && std::fabs(p.z) < kLimite;
}

// A point by its exact coordinates (a negative zero is a zero).
struct Chave {
  double x, y, z;
  explicit Chave(const Ponto& p) : x(p.x + 0.0), y(p.y + 0.0), z(p.z + 0.0) {}
  bool operator==(const Chave&) const = default;
};
struct DispersaoChave {
  std::size_t operator()(const Chave& c) const noexcept {
    const auto h = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    std::uint64_t s = h(c.x) * 0x9E3779B97F4A7C15ULL;
    s ^= h(c.y) + 0x9E3779B97F4A7C15ULL + (s << 6) + (s >> 2);
    s ^= h(c.z) + 0x9E3779B97F4A7C15ULL + (s << 6) + (s >> 2);
    return std::size_t(s);
  }
};

// One end of a record.
struct Ponta {
  Ponto* p;
  Aponta r;
};

// A distinct point of the list: the ends there, how many of them are ends of bars,
// supports or nodal loads, and the floors it is a corner of.
struct PontoUnico {
  Ponto p;
  std::vector<int> pontas;
  int nos = 0, apoios = 0;
  int ordem = 0;
  std::vector<int> lajes;
  // The bars ending here (the first two of them, towards their other ends).
  int barras = 0;
  Ponto para[2];
};

// Every end the geometry holds: bars, supports, continuous supports, distributed
// and nodal loads, floor edges. A support or nodal load has one point (its second,
// when it repeats the first, goes with it). Floor loads only give a pressure's
// direction and stay.
std::vector<Ponta> Pontas(std::unordered_map<std::string, int>& lajes) {
  std::vector<Ponta> v;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    switch (r->Tipos) {
      case Elmnt:
      case ApoC:
      case Cargas:
      case Lajes:
        v.push_back({&r->Pontos1, r});
        v.push_back({&r->Pontos2, r});
        if (r->Tipos == Lajes) lajes.try_emplace(r->Texto[1].latin1(), int(lajes.size()));
        break;
      case Apoio:
      case Pontual:
        v.push_back({&r->Pontos1, r});
        if (Chave(r->Pontos2) == Chave(r->Pontos1)) v.push_back({&r->Pontos2, r});
        break;
      default: break;
    }
  }
  return v;
}

bool No(const Apontar& r) { return r.Tipos == Elmnt || r.Tipos == Apoio || r.Tipos == Pontual; }

// The distinct points of the ends, in the order first met.
std::vector<PontoUnico> Unicos(const std::vector<Ponta>& pontas, const std::unordered_map<std::string, int>& lajes) {
  std::vector<PontoUnico> v;
  std::unordered_map<Chave, int, DispersaoChave> qual;
  qual.reserve(pontas.size());
  for (std::size_t i = 0; i < pontas.size(); ++i) {
    const Ponta& e = pontas[i];
    if (!Finito(*e.p)) continue;
    const auto [it, novo] = qual.try_emplace(Chave(*e.p), int(v.size()));
    if (novo) {
      v.emplace_back();
      v.back().p = *e.p;
      v.back().ordem = int(v.size()) - 1;
    }
    PontoUnico& u = v[std::size_t(it->second)];
    u.pontas.push_back(int(i));
    if (No(*e.r)) ++u.nos;
    if (e.r->Tipos == Apoio) ++u.apoios;
    if (e.r->Tipos == Elmnt && u.barras < 2) u.para[u.barras] = Menos(e.p == &e.r->Pontos1 ? e.r->Pontos2 : e.r->Pontos1, *e.p);
    if (e.r->Tipos == Elmnt) ++u.barras;
    if (e.r->Tipos == Lajes) {
      const int l = lajes.at(e.r->Texto[1].latin1());
      if (std::find(u.lajes.begin(), u.lajes.end(), l) == u.lajes.end()) u.lajes.push_back(l);
    }
  }
  return v;
}

CelulaGrelha Celula(const Ponto& p, double h) {
  return {std::int64_t(std::floor(p.x / h)), std::int64_t(std::floor(p.y / h)), std::int64_t(std::floor(p.z / h))};
}

// The distinct points by the cells of a grid of side h.
struct Grelha {
  double h;
  std::unordered_map<CelulaGrelha, std::vector<int>, DispersaoCelula> celulas;
  Grelha(const std::vector<PontoUnico>& v, double h) : h(h) {
    for (std::size_t i = 0; i < v.size(); ++i) celulas[Celula(v[i].p, h)].push_back(int(i));
  }
  // f(index) for every point of the cells the box [lo, hi] meets.
  template <class F>
  void Caixa(const Ponto& lo, const Ponto& hi, F f) const {
    const CelulaGrelha a = Celula(lo, h), b = Celula(hi, h);
    for (std::int64_t x = a.x; x <= b.x; ++x)
      for (std::int64_t y = a.y; y <= b.y; ++y)
        for (std::int64_t z = a.z; z <= b.z; ++z) {
          const auto it = celulas.find({x, y, z});
          if (it != celulas.end())
            for (int i : it->second) f(i);
        }
  }
};

// 1. Points within the distance of one another become one: each point in turn
// takes those still free near it, nodes first (the most ends of bars, supports and
// nodal loads first, then list order). The points kept are then farther apart.
void UnePontos(std::vector<Ponta>& pontas, std::vector<PontoUnico>& v, const std::vector<char>& sobreBarra) {
  std::vector<int> ordem(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) ordem[i] = int(i);
  // Nodes that are floor corners too first (the floors keep their shape), then the
  // other nodes but the joints of a straight beam (two bars on one line and no
  // support: a load at the joint goes where the joint goes), then those joints, then
  // the points of nothing but floor edges (or loads); within each, the most ends of
  // bars and supports first, then the nearest to a floor corner drawn off the nodes
  // (the floor keeps its shape as nearly as the nodes allow).
  const Grelha g(v, 0.01);
  const Ponto m{kTol, kTol, kTol};
  std::vector<double> aoCanto(v.size(), HUGE_VAL);
  for (const PontoUnico& X : v) {
    if (X.nos != 0 || X.lajes.empty()) continue;
    g.Caixa(Menos(X.p, m), Mais(X.p, m), [&](int j) {
      const double d = Distancia(X.p, v[std::size_t(j)].p);
      if (v[std::size_t(j)].nos > 0 && d <= kTol) aoCanto[std::size_t(j)] = std::min(aoCanto[std::size_t(j)], d);
    });
  }
  const auto recta = [](const PontoUnico& X) {
    if (X.barras != 2 || X.apoios != 0) return false;
    const double a = Norma(X.para[0]), b = Norma(X.para[1]);
    return a > 0 && b > 0 && Escalar(X.para[0], X.para[1]) < -0.999 * a * b;
  };
  const auto classe = [&](const PontoUnico& X) {
    // A floor corner drawn on a bar that runs on past it is a node (the bar is split
    // there) as a bar's end is: a joint beside it goes to it, it to a column beside it.
    if (sobreBarra[std::size_t(X.ordem)]) return 2;
    return X.nos == 0 ? 0 : !X.lajes.empty() ? 3 : recta(X) ? 1 : 2;
  };
  std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
    const PontoUnico &A = v[std::size_t(a)], &B = v[std::size_t(b)];
    if (classe(A) != classe(B)) return classe(A) > classe(B);
    if (A.barras + A.apoios != B.barras + B.apoios) return A.barras + A.apoios > B.barras + B.apoios;
    if (aoCanto[std::size_t(a)] != aoCanto[std::size_t(b)]) return aoCanto[std::size_t(a)] < aoCanto[std::size_t(b)];
    return A.nos > B.nos;
  });
  std::vector<int> rep(v.size(), -1);
  for (int i : ordem) {
    if (rep[std::size_t(i)] >= 0) continue;
    rep[std::size_t(i)] = i;
    const Ponto& P = v[std::size_t(i)].p;
    g.Caixa(Menos(P, m), Mais(P, m), [&](int j) {
      if (rep[std::size_t(j)] < 0 && Distancia(P, v[std::size_t(j)].p) <= kTol) rep[std::size_t(j)] = i;
    });
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    const int r = rep[i];
    if (r == int(i)) continue;
    for (int k : v[i].pontas) *pontas[std::size_t(k)].p = v[std::size_t(r)].p;
  }
}

// The points near a line (a bar or floor edge of the list passing `linha`), off it
// and away from its ends, with the nearest such line: f(point, record, abscissa
// from its Pontos1, distance); with every such line, in list order, for the points
// `todas` asks so of. A floor's corner is never near its own edges.
template <class P, class F>
void PertoDasLinhas(const std::vector<PontoUnico>& v, const std::unordered_map<std::string, int>& lajes, P linha,
                    F f, bool (*todas)(const PontoUnico&) = nullptr, double dMinimo = kMesmo) {
  const Grelha g(v, 1.0);
  struct Melhor {
    double d = HUGE_VAL, t = 0;
    Aponta r = nullptr;
  };
  std::vector<Melhor> melhor(v.size());
  std::vector<std::vector<Melhor>> varias(todas ? v.size() : 0);
  const Ponto m{kTol, kTol, kTol};
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (!linha(*r)) continue;
    const Ponto A = r->Pontos1, B = r->Pontos2;
    if (!Finito(A) || !Finito(B)) continue;
    const double L = Distancia(A, B);
    if (!(L > 2 * kTol) || !(L < 2000)) continue;  // longer ones are refused later
    const Ponto u = Vezes(Menos(B, A), 1.0 / L);
    const int laje = r->Tipos == Lajes ? lajes.at(r->Texto[1].latin1()) : -1;
    const int trocos = int(std::ceil(L));
    for (int k = 0; k < trocos; ++k) {
      const Ponto a = Mais(A, Vezes(u, L * k / trocos)), b = Mais(A, Vezes(u, L * (k + 1) / trocos));
      const Ponto lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
      const Ponto hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
      g.Caixa(Menos(lo, m), Mais(hi, m), [&](int i) {
        const PontoUnico& X = v[std::size_t(i)];
        const double t = Escalar(Menos(X.p, A), u);
        // Beside an end it goes onto the line too, and then into that end.
        if (!(t > kMesmo && t < L - kMesmo)) return;
        if (laje >= 0 && std::find(X.lajes.begin(), X.lajes.end(), laje) != X.lajes.end()) return;
        const double d = Distancia(Mais(A, Vezes(Menos(B, A), t / L)), X.p);
        if (!(d > dMinimo && d <= kTol)) return;
        if (todas && todas(X)) {
          std::vector<Melhor>& w = varias[std::size_t(i)];
          if (w.empty() || w.back().r != r) w.push_back({d, t, r});  // one bar in several cells
        } else if (d < melhor[std::size_t(i)].d) {
          melhor[std::size_t(i)] = {d, t, r};
        }
      });
    }
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (melhor[i].r) f(v[i], melhor[i].r, melhor[i].t, melhor[i].d);
    if (todas)
      for (const Melhor& m : varias[i]) f(v[i], m.r, m.t, m.d);
  }
}

// The point of the line r at the abscissa t from its Pontos1.
Ponto NaLinha(const Apontar& r, double t) {
  const Ponto A = r.Pontos1, B = r.Pontos2;
  return Mais(A, Vezes(Menos(B, A), t / Distancia(A, B)));
}

// 0. A floor corner drawn off the nodes beside two bars that cross there without a
// node (beams running on past it) goes to their crossing: the corner is where
// they cross, and both are split there later. Answers how many corners moved.
int PoeCantosNosCruzamentos(std::vector<Ponta>& pontas, const std::unordered_map<std::string, int>& lajes) {
  const std::vector<PontoUnico> v = Unicos(pontas, lajes);
  std::unordered_map<int, std::vector<Aponta>> perto;
  PertoDasLinhas(
      v, lajes, [](const Apontar& r) { return r.Tipos == Elmnt; },
      [&](const PontoUnico& X, Aponta r, double, double) {
        if (X.nos == 0 && !X.lajes.empty()) perto[X.ordem].push_back(r);
      },
      [](const PontoUnico& X) { return X.nos == 0 && !X.lajes.empty(); });
  int movidos = 0;
  for (const auto& [i, barras] : perto) {
    const PontoUnico& X = v[std::size_t(i)];
    bool feito = false;
    for (std::size_t a = 0; a < barras.size() && !feito; ++a)
      for (std::size_t b = a + 1; b < barras.size() && !feito; ++b) {
        const Ponto P = barras[a]->Pontos1, Q = barras[b]->Pontos1;
        const double Lp = Distancia(P, barras[a]->Pontos2), Lq = Distancia(Q, barras[b]->Pontos2);
        const Ponto u = Vezes(Menos(barras[a]->Pontos2, P), 1.0 / Lp), w = Vezes(Menos(barras[b]->Pontos2, Q), 1.0 / Lq);
        const double c = Escalar(u, w);
        if (!(1.0 - c * c > 1e-6)) continue;  // in line
        const Ponto d = Menos(P, Q);
        const double sp = (c * Escalar(d, w) - Escalar(d, u)) / (1.0 - c * c), sq = Escalar(d, w) + sp * c;
        const Ponto A = Mais(P, Vezes(u, sp)), B = Mais(Q, Vezes(w, sq));
        // Lines that meet, on both bars (or within the distance past an end), within
        // the distance of the corner.
        if (!(Distancia(A, B) < 1e-7 && sp > -kTol && sp < Lp + kTol && sq > -kTol && sq < Lq + kTol &&
              Distancia(A, X.p) <= kTol))
          continue;
        for (int k : X.pontas) *pontas[std::size_t(k)].p = A;
        feito = true;
        ++movidos;
      }
  }
  return movidos;
}

// 2. The ends of bars, supports and loads near a floor edge go onto it: the floor
// stays as drawn. Answers how many points moved.
int PoeNosBordos(std::vector<Ponta>& pontas, const std::unordered_map<std::string, int>& lajes) {
  const std::vector<PontoUnico> v = Unicos(pontas, lajes);
  int movidos = 0;
  PertoDasLinhas(v, lajes, [](const Apontar& r) { return r.Tipos == Lajes; },
                 [&](const PontoUnico& X, Aponta r, double t, double) {
                   const Ponto alvo = NaLinha(*r, t);
                   for (int k : X.pontas) *pontas[std::size_t(k)].p = alvo;
                   ++movidos;
                 });
  return movidos;
}

// A distributed load lying on a bar, split with it at the points `cortes` (by their
// abscissas along the bar): each stretch reads the pairs linearly at its ends.
void DivideCarga(Aponta c, const Ponto& A, const Ponto& B, const std::vector<std::pair<double, Ponto>>& cortes,
                 Aponta& fim) {
  const Apontar original = *c;
  const double L = Distancia(A, B);
  const bool directa = Chave(c->Pontos1) == Chave(A);
  std::vector<std::pair<double, Ponto>> s = {{0.0, A}};
  s.insert(s.end(), cortes.begin(), cortes.end());
  s.push_back({L, B});
  const auto valor = [&](int k, double t) {
    const double u = directa ? t / L : 1.0 - t / L;
    return original.Int[2 * k - 1] + (original.Int[2 * k] - original.Int[2 * k - 1]) * u;
  };
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    Apontar parte = original;
    const auto& [t1, P1] = s[i];
    const auto& [t2, P2] = s[i + 1];
    parte.Pontos1 = directa ? P1 : P2;
    parte.Pontos2 = directa ? P2 : P1;
    for (int k = 1; k <= 3; ++k) {
      parte.Int[2 * k - 1] = valor(k, directa ? t1 : t2);
      parte.Int[2 * k] = valor(k, directa ? t2 : t1);
    }
    if (i == 0) {
      CopiaDados(*c, parte);
    } else {
      fim = AcrescentaNoFim(fim, parte);
    }
  }
}

// 3. A bar passing near a floor's corner is split there, the corner staying where
// it is drawn (the bar bends by less than the distance); the ends of other bars,
// supports and loads near a bar go onto it. Answers how many points moved or split.
int PoeNasBarras(std::vector<Ponta>& pontas, const std::unordered_map<std::string, int>& lajes) {
  const std::vector<PontoUnico> v = Unicos(pontas, lajes);
  std::unordered_map<Aponta, std::vector<std::pair<double, Ponto>>> cortes;
  std::vector<Aponta> ordem;
  std::vector<std::pair<const PontoUnico*, Ponto>> mover;
  // A floor corner near two bars that cross (beams running on past it) splits both.
  PertoDasLinhas(
      v, lajes, [](const Apontar& r) { return r.Tipos == Elmnt; },
      [&](const PontoUnico& X, Aponta r, double t, double) {
        if (X.lajes.empty()) {
          mover.emplace_back(&X, NaLinha(*r, t));
          return;
        }
        auto& c = cortes[r];
        if (c.empty()) ordem.push_back(r);
        if (c.empty() || c.back().second.x != X.p.x || c.back().second.y != X.p.y || c.back().second.z != X.p.z)
          c.emplace_back(t, X.p);
      },
      [](const PontoUnico& X) { return !X.lajes.empty(); });
  for (const auto& [X, alvo] : mover)
    for (int k : X->pontas) *pontas[std::size_t(k)].p = alvo;
  if (ordem.empty()) return int(mover.size());
  // The loads lying on each bar, either way.
  std::unordered_map<Aponta, std::vector<Aponta>> cargas;
  {
    std::unordered_multimap<Chave, Aponta, DispersaoChave> porPonto;
    for (Aponta b : ordem) porPonto.emplace(Chave(b->Pontos1), b);
    for (Aponta c = ListaCalculo; c && c->Next; c = c->Next) {
      if (c->Tipos != Cargas) continue;
      for (const Ponto& P : {c->Pontos1, c->Pontos2}) {
        const auto [a, z] = porPonto.equal_range(Chave(P));
        for (auto it = a; it != z; ++it) {
          const Aponta b = it->second;
          const bool sobre = (Chave(c->Pontos1) == Chave(b->Pontos1) && Chave(c->Pontos2) == Chave(b->Pontos2)) ||
                             (Chave(c->Pontos1) == Chave(b->Pontos2) && Chave(c->Pontos2) == Chave(b->Pontos1));
          if (sobre && (cargas[b].empty() || cargas[b].back() != c)) cargas[b].push_back(c);
        }
      }
    }
  }
  Aponta fim = FimDaLista(ListaCalculo);
  int feitos = int(mover.size());
  for (Aponta b : ordem) {
    std::vector<std::pair<double, Ponto>>& c = cortes[b];
    std::sort(c.begin(), c.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const Ponto A = b->Pontos1, B = b->Pontos2;
    for (Aponta q : cargas[b]) DivideCarga(q, A, B, c, fim);
    const Apontar original = *b;
    b->Pontos2 = c.front().second;
    for (std::size_t i = 0; i < c.size(); ++i) {
      Apontar peca = original;
      peca.Pontos1 = c[i].second;
      peca.Pontos2 = i + 1 < c.size() ? c[i + 1].second : B;
      fim = AcrescentaNoFim(fim, peca);
    }
    feitos += int(c.size());
  }
  return feitos;
}

}  // namespace

std::vector<int> UneGeometria() {
  std::unordered_map<std::string, int> lajes;
  std::vector<Ponta> pontas = Pontas(lajes);
  // The records whose two ends were drawn together (left to the checks).
  std::unordered_set<Aponta> juntas;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (Chave(r->Pontos1) == Chave(r->Pontos2)) juntas.insert(r);
  const auto une = [&] {
    std::vector<PontoUnico> v = Unicos(pontas, lajes);
    // The floor corners drawn on a bar (as typed: within a ten-thousandth of a
    // millimetre of it) and nowhere else a node.
    std::vector<char> sobreBarra(v.size(), 0);
    PertoDasLinhas(
        v, lajes, [](const Apontar& r) { return r.Tipos == Elmnt; },
        [&](const PontoUnico& X, Aponta, double, double d) {
          if (X.nos == 0 && !X.lajes.empty() && d <= 1e-7) sobreBarra[std::size_t(X.ordem)] = 1;
        },
        nullptr, -1.0);
    UnePontos(pontas, v, sobreBarra);
  };
  PoeCantosNosCruzamentos(pontas, lajes);
  une();
  // A point moved onto a line may land within the distance of another: merged
  // again; and a move can bring a point near another line: a few passes.
  for (int passo = 0; passo < 3 && PoeNosBordos(pontas, lajes) > 0; ++passo) une();
  if (PoeNasBarras(pontas, lajes) > 0) {
    pontas = Pontas(lajes);  // the pieces split off too
    une();
  }

  // 3. What the merge closed up goes: bars, the loads on them, floor edges (the
  // first edge's values pass to the floor's next edge).
  std::vector<int> fundidas;
  int numero = 0;
  // The first edge of each floor (it holds the floor's values).
  std::unordered_map<std::string, Aponta> primeiroLado;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes) primeiroLado.try_emplace(r->Texto[1].latin1(), r);
  for (Aponta r = ListaCalculo; r && r->Next;) {
    if (r->Tipos == Elmnt) ++numero;
    const bool fechada = (r->Tipos == Elmnt || r->Tipos == Cargas || r->Tipos == Lajes) && !juntas.count(r) &&
                         Chave(r->Pontos1) == Chave(r->Pontos2);
    if (!fechada) {
      r = r->Next;
      continue;
    }
    if (r->Tipos == Elmnt) fundidas.push_back(numero);
    if (r->Tipos == Lajes) {
      Aponta s = r->Next;
      while (s && s->Next && !(s->Tipos == Lajes && s->Texto[1] == r->Texto[1])) s = s->Next;
      Aponta& primeiro = primeiroLado[r->Texto[1].latin1()];
      if (primeiro == r && s && s->Next) {
        const Ponto p1 = s->Pontos1, p2 = s->Pontos2;
        CopiaDados(*s, *r);
        s->Pontos1 = p1, s->Pontos2 = p2;
        primeiro = s;
      }
    }
    r = RemoveRegisto(ListaCalculo, r);
  }
  return fundidas;
}
