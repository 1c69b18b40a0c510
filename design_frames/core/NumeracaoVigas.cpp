// Beam numbers of the frame design. The walk along a beam line gives the labels of
// a probe moved in 1 cm steps, but it is computed from the interval of steps each
// bar covers, found through a grid of the bars, so that long lines and big frames
// cost no more than the bars near each line.
#include "design_frames/core/NumeracaoVigas.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/PontosDimensionamento.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <queue>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

const Strng& TextoVigaBetao() {
  static const Strng t("RC Beam");
  return t;
}
const Strng& TextoNContorno() {
  static const Strng t("N Contorno");
  return t;
}

bool EVigaBetao(const Apontar& r) { return r.Texto[2] == TextoVigaBetao() && !(r.Texto[3] == TextoNContorno()); }

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Ponto Passo(const Ponto& Q0, const Ponto& d, std::int64_t k) {
  const double t = double(k);
  return {Q0.x + t * d.x, Q0.y + t * d.y, Q0.z + t * d.z};
}

struct Chave {
  std::int64_t i, j, k;
  bool operator==(const Chave&) const = default;
};
struct Dispersao {
  std::size_t operator()(const Chave& c) const noexcept {
    std::uint64_t h = std::uint64_t(c.i) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(c.j) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= std::uint64_t(c.k) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return std::size_t(h);
  }
};

// Coordinates beyond this stay out of the grid: the bars that have them are tried
// at every probe.
constexpr double LimiteGrelha = 1e9;

// The bars a probe can find (kind Elmnt, not "N Contorno", longer than 1e-4 m),
// in list order, with a grid of 1 m cells. A bar is entered in every cell within
// half a cell (plus the reach of the 1.2 mm detour) of its box, so that the cell of
// a probe holds every bar that contains a point up to half a cell further on.
class GrelhaBarras {
 public:
  static constexpr double Celula = 1.0;
  static constexpr std::int64_t PassosPorTroco = 50;  // half a cell of 1 cm steps

  explicit GrelhaBarras(Aponta Primeiro) {
    for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
      if (r->Tipos != Elmnt || r->Texto[3] == TextoNContorno()) continue;
      if (!Finito(r->Pontos1) || !Finito(r->Pontos2)) continue;
      const double L = Distancia(r->Pontos1, r->Pontos2);
      if (!(L > 1e-4)) continue;
      const int n = int(barras.size());
      barras.push_back({r, L});
      const double margem = Celula / 2 + 0.002 + std::sqrt(0.0012 * L);
      const Ponto& a = r->Pontos1;
      const Ponto& b = r->Pontos2;
      const double lo[3] = {std::min(a.x, b.x) - margem, std::min(a.y, b.y) - margem, std::min(a.z, b.z) - margem};
      const double hi[3] = {std::max(a.x, b.x) + margem, std::max(a.y, b.y) + margem, std::max(a.z, b.z) + margem};
      bool global = false;
      for (int c = 0; c < 3; ++c) global = global || std::fabs(lo[c]) > LimiteGrelha || std::fabs(hi[c]) > LimiteGrelha;
      std::int64_t i0 = 0, i1 = 0, j0 = 0, j1 = 0, k0 = 0, k1 = 0;
      if (!global) {
        i0 = Indice(lo[0]), i1 = Indice(hi[0]);
        j0 = Indice(lo[1]), j1 = Indice(hi[1]);
        k0 = Indice(lo[2]), k1 = Indice(hi[2]);
        global = (i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > 100000;
      }
      if (global) {
        globais.push_back(n);
        continue;
      }
      for (std::int64_t i = i0; i <= i1; ++i)
        for (std::int64_t j = j0; j <= j1; ++j)
          for (std::int64_t k = k0; k <= k1; ++k) celulas[{i, j, k}].push_back(n);
    }
  }

  template <class F>
  void ParaCadaPerto(const Ponto& Q, F f) const {
    for (int n : globais) f(n);
    if (std::fabs(Q.x) > LimiteGrelha || std::fabs(Q.y) > LimiteGrelha || std::fabs(Q.z) > LimiteGrelha) return;
    const auto it = celulas.find({Indice(Q.x), Indice(Q.y), Indice(Q.z)});
    if (it == celulas.end()) return;
    for (int n : it->second) f(n);
  }

  struct Barra {
    Aponta r;
    double L;
  };
  std::vector<Barra> barras;

 private:
  static std::int64_t Indice(double v) { return std::int64_t(std::floor(v / Celula)); }
  std::unordered_map<Chave, std::vector<int>, Dispersao> celulas;
  std::vector<int> globais;
};

// The steps k >= 0 at which the probe Q0 + k d lies on bar `b` (the segment test of
// the bar searches); an interval, since the test is convex along a line. Empty
// when first > last.
struct Intervalo {
  std::int64_t primeiro = 1, ultimo = 0;
};

Intervalo PassosNaBarra(const GrelhaBarras::Barra& b, const Ponto& Q0, const Ponto& d) {
  const Ponto& A = b.r->Pontos1;
  const Ponto& B = b.r->Pontos2;
  const auto dentro = [&](std::int64_t k) { return PontoNoSegmento(A, B, Passo(Q0, d, k)); };
  const auto desvio = [&](std::int64_t k) {
    const Ponto Q = Passo(Q0, d, k);
    return Distancia(Q, A) + Distancia(Q, B);
  };
  // A point on the bar projects within 0.6 mm of its ends along the bar.
  const double ex = (B.x - A.x) / b.L, ey = (B.y - A.y) / b.L, ez = (B.z - A.z) / b.L;
  const double s0 = (Q0.x - A.x) * ex + (Q0.y - A.y) * ey + (Q0.z - A.z) * ez;
  const double ds = d.x * ex + d.y * ey + d.z * ez;
  if (!(std::fabs(ds) > 1e-9)) return {};
  double t1 = (-0.001 - s0) / ds, t2 = (b.L + 0.001 - s0) / ds;
  if (t1 > t2) std::swap(t1, t2);
  if (!(t2 >= 0) || !std::isfinite(t1) || !std::isfinite(t2) || t2 > 4e15) return {};
  std::int64_t lo = std::max<std::int64_t>(0, std::int64_t(std::floor(t1)) - 1);
  std::int64_t hi = std::int64_t(std::ceil(t2)) + 1;
  // The step nearest to the bar: the detour is convex along the probe's line.
  std::int64_t a = lo, z = hi;
  while (z - a > 2) {
    const std::int64_t m1 = a + (z - a) / 3, m2 = z - (z - a) / 3;
    if (desvio(m1) <= desvio(m2)) z = m2;
    else a = m1;
  }
  std::int64_t k = -1;
  for (std::int64_t c = std::max(lo, a - 1); c <= std::min(hi, z + 1); ++c)
    if (dentro(c)) {
      k = c;
      break;
    }
  if (k < 0) return {};
  Intervalo r;
  std::int64_t f = lo, v = k;  // first step inside: in (f, v] or f itself
  if (dentro(f)) v = f;
  while (v - f > 1) {
    const std::int64_t m = f + (v - f) / 2;
    (dentro(m) ? v : f) = m;
  }
  r.primeiro = v;
  f = k, v = hi;  // last step inside: in [f, v)
  if (dentro(v)) f = v;
  while (v - f > 1) {
    const std::int64_t m = f + (v - f) / 2;
    (dentro(m) ? f : v) = m;
  }
  r.ultimo = f;
  return r;
}

// The probe walk from Q0 in steps d while a bar along u (either sense, cosine
// above 0.998 in magnitude) holds the probe: the bars that are the first in list order at some step.
class Caminhada {
 public:
  explicit Caminhada(const GrelhaBarras& g) : grelha(g), marca(g.barras.size(), 0), passos(g.barras.size()) {}

  void Caminha(const Ponto& Q0, const Ponto& d, const Ponto& u, std::vector<Aponta>& achadas) {
    ++volta;
    std::priority_queue<std::pair<std::int64_t, std::int64_t>, std::vector<std::pair<std::int64_t, std::int64_t>>,
                        std::greater<>>
        porInicio;
    std::vector<int> encontradas;
    std::int64_t fim = 0;  // first step not covered by the bars found so far
    for (std::int64_t troco = 0;; troco += GrelhaBarras::PassosPorTroco) {
      const Ponto Q = Passo(Q0, d, troco);
      if (!Finito(Q)) break;
      grelha.ParaCadaPerto(Q, [&](int n) {
        if (marca[n] == volta) return;
        marca[n] = volta;
        const GrelhaBarras::Barra& b = grelha.barras[n];
        const Ponto& A = b.r->Pontos1;
        const Ponto& B = b.r->Pontos2;
        const double c = ((B.x - A.x) * u.x + (B.y - A.y) * u.y + (B.z - A.z) * u.z) / b.L;
        if (!(std::fabs(c) > 0.998)) return;
        const Intervalo i = PassosNaBarra(b, Q0, d);
        if (i.primeiro > i.ultimo) return;
        passos[n] = i;
        encontradas.push_back(n);
        porInicio.push({i.primeiro, i.ultimo});
      });
      while (!porInicio.empty() && porInicio.top().first <= fim) {
        fim = std::max(fim, porInicio.top().second + 1);
        porInicio.pop();
      }
      if (fim < troco + GrelhaBarras::PassosPorTroco) break;
    }
    if (fim == 0) return;
    // Sweep of the steps 0 .. fim - 1: the first bar in list order holding each step.
    struct Evento {
      std::int64_t k;
      bool entra;
      int n;
    };
    std::vector<Evento> eventos;
    for (int n : encontradas) {
      const std::int64_t a = passos[n].primeiro, b = std::min(passos[n].ultimo, fim - 1);
      if (a > b) continue;
      eventos.push_back({a, true, n});
      eventos.push_back({b + 1, false, n});
    }
    std::sort(eventos.begin(), eventos.end(), [](const Evento& x, const Evento& y) { return x.k < y.k; });
    std::set<int> activas;
    std::size_t e = 0;
    while (e < eventos.size()) {
      const std::int64_t k = eventos[e].k;
      for (; e < eventos.size() && eventos[e].k == k; ++e) {
        if (eventos[e].entra) activas.insert(eventos[e].n);
        else activas.erase(eventos[e].n);
      }
      if (!activas.empty() && k < fim) achadas.push_back(grelha.barras[*activas.begin()].r);
    }
  }

 private:
  const GrelhaBarras& grelha;
  std::vector<std::uint32_t> marca;
  std::vector<Intervalo> passos;
  std::uint32_t volta = 0;
};

bool ValorEtiqueta(const Strng& s, long long& v) {
  bool ok = false;
  v = s.toQString().trimmed().toLongLong(&ok);
  return ok;
}

}  // namespace

void NumeraVigasAlinhamentos(Aponta Primeiro) {
  const GrelhaBarras grelha(Primeiro);
  Caminhada caminhada(grelha);
  std::vector<Aponta> achadas;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (!EVigaBetao(*p) || !Finito(p->Pontos1) || !Finito(p->Pontos2)) continue;
    const double L = Distancia(p->Pontos1, p->Pontos2);
    if (!(L > 0) || !std::isfinite(L)) continue;  // no direction
    const Ponto u{(p->Pontos2.x - p->Pontos1.x) / L, (p->Pontos2.y - p->Pontos1.y) / L,
                  (p->Pontos2.z - p->Pontos1.z) / L};
    const Ponto d{0.01 * u.x, 0.01 * u.y, 0.01 * u.z};
    const Ponto menosD{-d.x, -d.y, -d.z};
    achadas.clear();
    caminhada.Caminha({p->Pontos2.x + d.x, p->Pontos2.y + d.y, p->Pontos2.z + d.z}, d, u, achadas);
    caminhada.Caminha({p->Pontos2.x - d.x, p->Pontos2.y - d.y, p->Pontos2.z - d.z}, menosD, u, achadas);
    for (Aponta e : achadas) e->Texto[5] = p->Texto[5];
  }
}

void NumeraVigasAndares(Aponta Primeiro) {
  // Records by the plan cell (2 mm) of their first end.
  constexpr double celula = 0.002;
  std::unordered_map<Chave, std::vector<Aponta>, Dispersao> grelha;
  std::vector<Aponta> globais;
  const auto planoGrande = [](const Ponto& p) { return std::fabs(p.x) > LimiteGrelha || std::fabs(p.y) > LimiteGrelha; };
  for (Aponta o = Primeiro; o && o->Next; o = o->Next) {
    if (!Finito(o->Pontos1) || !Finito(o->Pontos2)) continue;
    if (planoGrande(o->Pontos1)) globais.push_back(o);
    else grelha[{std::int64_t(std::floor(o->Pontos1.x / celula)), std::int64_t(std::floor(o->Pontos1.y / celula)), 0}]
            .push_back(o);
  }
  const auto plano = [](const Ponto& a, const Ponto& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.001; };
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (!EVigaBetao(*p) || !Finito(p->Pontos1) || !Finito(p->Pontos2)) continue;
    // The same plan ends in either sense: a beam drawn the other way is the same beam.
    const auto toma = [&](Aponta o) {
      if ((plano(o->Pontos1, p->Pontos1) && plano(o->Pontos2, p->Pontos2)) ||
          (plano(o->Pontos1, p->Pontos2) && plano(o->Pontos2, p->Pontos1)))
        o->Texto[5] = p->Texto[5];
    };
    for (Aponta o : globais) toma(o);
    for (const Ponto* extremo : {&p->Pontos1, &p->Pontos2}) {
      if (planoGrande(*extremo)) continue;
      const std::int64_t i = std::int64_t(std::floor(extremo->x / celula));
      const std::int64_t j = std::int64_t(std::floor(extremo->y / celula));
      for (std::int64_t a = i - 1; a <= i + 1; ++a)
        for (std::int64_t b = j - 1; b <= j + 1; ++b) {
          const auto it = grelha.find({a, b, 0});
          if (it == grelha.end()) continue;
          for (Aponta o : it->second) toma(o);
        }
    }
  }
}

void NumeraVigasConsecutivas(Aponta Primeiro) {
  // Beams by the value of their label; a value is renumbered once, all its beams
  // at the same time, so later beams of the value are then left alone.
  std::unordered_map<long long, std::vector<Aponta>> porValor;
  const auto vigaElemento = [](const Apontar& r) { return r.Tipos == Elmnt && EVigaBetao(r); };
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    long long v = 0;
    if (vigaElemento(*p) && ValorEtiqueta(p->Texto[5], v)) porValor[v].push_back(p);
  }
  long long k = 0;
  std::vector<char> feito;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    long long v = 0;
    if (!vigaElemento(*p) || !ValorEtiqueta(p->Texto[5], v) || v <= k) continue;
    ++k;
    const Strng novo(QString::number(k));
    auto it = porValor.find(v);
    if (it != porValor.end()) {
      for (Aponta o : it->second) o->Texto[5] = novo;
      porValor.erase(it);
    }
    p->Texto[5] = novo;
  }
}

std::array<long long, 6> ChaveLugar(const Ponto& p1, const Ponto& p2) {
  const auto mm = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e12 ? std::llround(v * 1000) : 0LL; };
  std::array<long long, 3> a{mm(p1.z), mm(p1.y), mm(p1.x)};
  std::array<long long, 3> b{mm(p2.z), mm(p2.y), mm(p2.x)};
  if (b < a) std::swap(a, b);
  return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

std::array<long long, 6> ChaveLugar(const Apontar& r) { return ChaveLugar(r.Pontos1, r.Pontos2); }

void NumeraVigas() {
  // The beams, and the sets of them that share a number (joined as they are found).
  std::vector<Aponta> vigas;
  std::unordered_map<const Apontar*, int> indice;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt || !EVigaBetao(*p) || !Finito(p->Pontos1) || !Finito(p->Pontos2)) continue;
    const double L = Distancia(p->Pontos1, p->Pontos2);
    if (!(L > 0) || !std::isfinite(L)) continue;
    indice[p] = int(vigas.size());
    vigas.push_back(p);
  }
  const auto conjuntos = [](std::size_t n) {
    std::vector<int> pai(n);
    for (std::size_t i = 0; i < n; ++i) pai[i] = int(i);
    return pai;
  };
  const auto raizDe = [](std::vector<int>& pai, int i) {
    while (pai[std::size_t(i)] != i) i = pai[std::size_t(i)] = pai[std::size_t(pai[std::size_t(i)])];
    return i;
  };
  const auto juntaEm = [&](std::vector<int>& pai, int i, int j) {
    i = raizDe(pai, i);
    j = raizDe(pai, j);
    if (i != j) pai[std::size_t(std::max(i, j))] = std::min(i, j);
  };
  // `linha`: the beams of one run (one line of bars that continue one another);
  // `pai`: the beams that share a number.
  std::vector<int> linha = conjuntos(vigas.size()), pai = conjuntos(vigas.size());
  const auto raiz = [&](int i) { return raizDe(pai, i); };
  // Beam lines: the bars the probe walk meets along each beam. Another member on
  // the line (a steel beam continuing it) takes the beam's number.
  const GrelhaBarras grelha(ListaCalculo);
  Caminhada caminhada(grelha);
  std::vector<Aponta> achadas;
  std::vector<std::pair<Aponta, int>> continuacoes;
  for (std::size_t i = 0; i < vigas.size(); ++i) {
    const Aponta p = vigas[i];
    const double L = Distancia(p->Pontos1, p->Pontos2);
    const Ponto u{(p->Pontos2.x - p->Pontos1.x) / L, (p->Pontos2.y - p->Pontos1.y) / L,
                  (p->Pontos2.z - p->Pontos1.z) / L};
    const Ponto d{0.01 * u.x, 0.01 * u.y, 0.01 * u.z};
    achadas.clear();
    caminhada.Caminha({p->Pontos2.x + d.x, p->Pontos2.y + d.y, p->Pontos2.z + d.z}, d, u, achadas);
    caminhada.Caminha({p->Pontos2.x - d.x, p->Pontos2.y - d.y, p->Pontos2.z - d.z}, {-d.x, -d.y, -d.z}, u, achadas);
    for (Aponta e : achadas) {
      if (const auto it = indice.find(e); it != indice.end()) {
        juntaEm(linha, int(i), it->second);
        juntaEm(pai, int(i), it->second);
      } else if (!(e->Texto[2] == "RC Column")) {
        continuacoes.push_back({e, int(i)});
      }
    }
  }
  // Stories: beams with the same plan ends, either sense, by the plan cell (2 mm)
  // of their first end. Two runs share a number only when they are the same in
  // plan bar by bar: a run with a bar more or less (a beam missing on one story)
  // is another beam, with bars of its own.
  constexpr double celula = 0.002;
  const auto celulaDe = [](const Ponto& p) {
    return Chave{std::int64_t(std::floor(p.x / celula)), std::int64_t(std::floor(p.y / celula)), 0};
  };
  const auto planoGrande = [](const Ponto& p) { return std::fabs(p.x) > LimiteGrelha || std::fabs(p.y) > LimiteGrelha; };
  std::unordered_map<Chave, std::vector<int>, Dispersao> planta;
  std::vector<int> globais;
  for (std::size_t i = 0; i < vigas.size(); ++i) {
    if (planoGrande(vigas[i]->Pontos1)) globais.push_back(int(i));
    else planta[celulaDe(vigas[i]->Pontos1)].push_back(int(i));
  }
  const auto plano = [](const Ponto& a, const Ponto& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.001; };
  const auto mesmasPontas = [&](const Ponto& a1, const Ponto& a2, const Ponto& b1, const Ponto& b2) {
    return (plano(a1, b1) && plano(a2, b2)) || (plano(a1, b2) && plano(a2, b1));
  };
  // Calls f(j) for every beam j with the plan ends a, b (either sense).
  const auto paraCadaNoPlano = [&](const Ponto& a, const Ponto& b, auto f) {
    for (int j : globais)
      if (mesmasPontas(vigas[std::size_t(j)]->Pontos1, vigas[std::size_t(j)]->Pontos2, a, b)) f(j);
    for (const Ponto* extremo : {&a, &b}) {
      if (planoGrande(*extremo) || !Finito(*extremo)) continue;
      const Chave c = celulaDe(*extremo);
      for (std::int64_t x = c.i - 1; x <= c.i + 1; ++x)
        for (std::int64_t y = c.j - 1; y <= c.j + 1; ++y) {
          const auto it = planta.find({x, y, 0});
          if (it == planta.end()) continue;
          for (int j : it->second)
            if (mesmasPontas(vigas[std::size_t(j)]->Pontos1, vigas[std::size_t(j)]->Pontos2, a, b)) f(j);
        }
    }
  };
  // Each run in plan: its bars' plan ends in mm, each bar's ends in order, sorted.
  std::unordered_map<int, std::vector<std::array<long long, 4>>> emPlanta;
  const auto mm = [](double v) { return std::isfinite(v) && std::fabs(v) < 1e12 ? std::llround(v * 1000) : 0LL; };
  for (std::size_t i = 0; i < vigas.size(); ++i) {
    std::array<long long, 2> a{mm(vigas[i]->Pontos1.x), mm(vigas[i]->Pontos1.y)};
    std::array<long long, 2> b{mm(vigas[i]->Pontos2.x), mm(vigas[i]->Pontos2.y)};
    if (b < a) std::swap(a, b);
    emPlanta[raizDe(linha, int(i))].push_back({a[0], a[1], b[0], b[1]});
  }
  for (auto& [r, v] : emPlanta) std::sort(v.begin(), v.end());
  const auto mesmaPlanta = [&](int i, int j) {
    const auto& a = emPlanta[raizDe(linha, i)];
    const auto& b = emPlanta[raizDe(linha, j)];
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      for (int c = 0; c < 4; ++c)
        if (std::llabs(a[k][std::size_t(c)] - b[k][std::size_t(c)]) > 1) return false;
    return true;
  };
  for (std::size_t i = 0; i < vigas.size(); ++i) {
    const int li = raizDe(linha, int(i));
    paraCadaNoPlano(vigas[i]->Pontos1, vigas[i]->Pontos2, [&](int j) {
      if (raizDe(linha, j) != li && mesmaPlanta(int(i), j)) juntaEm(pai, int(i), j);
    });
  }
  // Each set numbered in the order of the place of its first bar.
  std::unordered_map<int, std::array<long long, 6>> lugar;
  for (std::size_t i = 0; i < vigas.size(); ++i) {
    const auto k = ChaveLugar(*vigas[i]);
    const auto [it, novo] = lugar.emplace(raiz(int(i)), k);
    if (!novo && k < it->second) it->second = k;
  }
  std::vector<std::pair<std::array<long long, 6>, int>> ordem;
  for (const auto& [r, k] : lugar) ordem.push_back({k, r});
  std::sort(ordem.begin(), ordem.end());
  std::unordered_map<int, int> numero;
  for (std::size_t n = 0; n < ordem.size(); ++n) numero[ordem[n].second] = int(n) + 1;
  for (std::size_t i = 0; i < vigas.size(); ++i) vigas[i]->Texto[5] = Strng(QString::number(numero[raiz(int(i))]));
  // The other members of a beam line, and the distributed loads of a beam (its own
  // ends, else another story's beam with its plan ends), take the beam's number;
  // the lowest when several beams give one.
  std::unordered_map<Aponta, int> dados;
  const auto da = [&](Aponta o, int n) {
    const auto [it, novo] = dados.emplace(o, n);
    if (!novo) it->second = std::min(it->second, n);
  };
  for (const auto& [e, i] : continuacoes) da(e, numero[raiz(i)]);
  for (Aponta o = ListaCalculo; o && o->Next; o = o->Next) {
    if (o->Tipos != Cargas || !Finito(o->Pontos1) || !Finito(o->Pontos2)) continue;
    int propria = 0, outra = 0;
    paraCadaNoPlano(o->Pontos1, o->Pontos2, [&](int j) {
      const Apontar& v = *vigas[std::size_t(j)];
      const int n = numero[raiz(j)];
      const bool mesma = (Distancia(v.Pontos1, o->Pontos1) < 0.001 && Distancia(v.Pontos2, o->Pontos2) < 0.001) ||
                         (Distancia(v.Pontos1, o->Pontos2) < 0.001 && Distancia(v.Pontos2, o->Pontos1) < 0.001);
      int& alvo = mesma ? propria : outra;
      if (alvo == 0 || n < alvo) alvo = n;
    });
    if (propria || outra) da(o, propria ? propria : outra);
  }
  for (const auto& [o, n] : dados) o->Texto[5] = Strng(QString::number(n));
}
