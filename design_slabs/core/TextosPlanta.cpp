// Lays out the texts of a plan sheet so that none lies over another.
#include "design_slabs/core/TextosPlanta.h"

#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

double AlturaTextoPlanta(double lado) {
  if (!std::isfinite(lado) || lado < 0) lado = 0;
  return std::max(0.05, std::ceil(lado / 150 * 100 - 1e-9) / 100);
}

namespace {

// A text box in the written file's axes (y up): centre, direction u, half sides a
// along u and b across.
struct Caixa {
  double cx = 0, cy = 0, ux = 1, uy = 0, a = 0, b = 0;
  double x0() const { return cx - std::fabs(ux) * a - std::fabs(uy) * b; }
  double x1() const { return cx + std::fabs(ux) * a + std::fabs(uy) * b; }
  double y0() const { return cy - std::fabs(uy) * a - std::fabs(ux) * b; }
  double y1() const { return cy + std::fabs(uy) * a + std::fabs(ux) * b; }
};

double Raio(const Caixa& c, double nx, double ny) {
  return c.a * std::fabs(c.ux * nx + c.uy * ny) + c.b * std::fabs(-c.uy * nx + c.ux * ny);
}

bool Sobrepoem(const Caixa& p, const Caixa& q) {
  const double dx = q.cx - p.cx, dy = q.cy - p.cy;
  const double eixos[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
  for (const auto& n : eixos)
    if (std::fabs(dx * n[0] + dy * n[1]) >= Raio(p, n[0], n[1]) + Raio(q, n[0], n[1])) return false;
  return true;
}

// A raster of square cells in the axes of one text direction u (s along u, t across
// it) whose bits mark the cells that lie wholly inside a placed box shrunk by a margin.
// A text along u whose box holds some of such a cell surely meets a placed box: the
// places along one line are turned down by a few words of bits instead of the boxes
// about them. Cells off the raster count as not known.
class MapaCheio {
 public:
  // The raster over the sheet's extents (x0, y0)-(x1, y1), cells of side `lado`.
  MapaCheio(double ux, double uy, double x0, double y0, double x1, double y1, double lado, double margem)
      : ux(ux), uy(uy), lado(lado), margem(margem) {
    if (!(lado > 0) || !std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    double smin = HUGE_VAL, smax = -HUGE_VAL, tmin = HUGE_VAL, tmax = -HUGE_VAL;
    for (double x : {x0, x1})
      for (double y : {y0, y1}) {
        smin = std::min(smin, S(x, y));
        smax = std::max(smax, S(x, y));
        tmin = std::min(tmin, T(x, y));
        tmax = std::max(tmax, T(x, y));
      }
    const double ns = std::ceil((smax - smin) / lado) + 1, nt = std::ceil((tmax - tmin) / lado) + 1;
    // A raster too large for its plan (bad extents) is not made: every look-up then
    // answers "not known" and the boxes decide alone.
    if (!(ns >= 1 && nt >= 1 && ns * nt <= 64e6)) return;
    s0 = smin;
    t0 = tmin;
    nx = static_cast<long long>(ns);
    ny = static_cast<long long>(nt);
    palavras = (nx + 63) / 64 + 1;  // one spare word: reads of two words never leave a row
    bits.assign(static_cast<std::size_t>(palavras * ny), 0);
  }
  bool Feito() const { return !bits.empty(); }
  bool Direccao(double vx, double vy) const { return std::fabs(vx - ux) <= 1e-9 && std::fabs(vy - uy) <= 1e-9; }
  // Marks the cells wholly inside box c shrunk by the margin: row by row, a cell is
  // inside when its four corners are, that is when it lies within the stretch of s
  // that the box covers both at the row's lower side and at its upper side.
  void Marca(const Caixa& c) {
    if (!Feito()) return;
    const double a = c.a - margem, b = c.b - margem;
    if (!(a > 0 && b > 0)) return;
    // The box in the raster's axes.
    const double cs = S(c.cx, c.cy), ct = T(c.cx, c.cy), du = c.ux * ux + c.uy * uy, dv = -c.ux * uy + c.uy * ux;
    const double rt = std::fabs(dv) * a + std::fabs(du) * b;
    const long long j0 = std::max(0LL, Celula(ct - rt, t0)), j1 = std::min(ny - 1, Celula(ct + rt, t0));
    for (long long j = j0; j <= j1; ++j) {
      const double tb = t0 + double(j) * lado, tt = tb + lado;
      double sa, sb, sc, sd;
      if (!Corda(cs, ct, du, dv, a, b, tb, sa, sb) || !Corda(cs, ct, du, dv, a, b, tt, sc, sd)) continue;
      const double sl = std::max(sa, sc), sr = std::min(sb, sd);
      // Cells [s, s + lado] with sl <= s and s + lado <= sr.
      const long long i0 = std::max(0LL, static_cast<long long>(std::ceil((sl - s0) / lado)));
      const long long i1 = std::min(nx - 1, static_cast<long long>(std::floor((sr - s0) / lado)) - 1);
      std::uint64_t* linha = &bits[static_cast<std::size_t>(j * palavras)];
      for (long long i = i0; i <= i1; ++i) linha[i >> 6] |= std::uint64_t(1) << (i & 63);
    }
  }
  // The cells of one line of places: boxes along u of half height b about the line
  // t = tc, moved along it over s from sA to sB (their ends). Each bit of `linha`
  // (from column `primeira` on) says whether some full cell of that column reaches
  // well inside the box's height.
  void Linha(double tc, double b, double sA, double sB, std::vector<std::uint64_t>& linha, long long& primeira) const {
    linha.clear();
    primeira = 0;
    if (!Feito() || !(sB >= sA)) return;
    const double m = 2 * margem;
    const long long j0 = std::max(0LL, Celula(tc - b + m, t0)), j1 = std::min(ny - 1, Celula(tc + b - m, t0));
    const long long c0 = std::max(0LL, Celula(sA, s0)), c1 = std::min(nx - 1, Celula(sB, s0));
    if (j0 > j1 || c0 > c1) return;
    primeira = c0;
    const long long n = (c1 - c0) / 64 + 1;
    // The rows' words ORed as they lie (from the word of c0 on, one more than the
    // line needs, the row's spare word keeping that read inside the row), then
    // shifted once to start at c0.
    const long long w0 = c0 >> 6, desvio = c0 & 63, lidas = std::min(n + 1, palavras - w0);
    linha.resize(static_cast<std::size_t>(lidas));
    std::uint64_t* l = linha.data();
    std::copy_n(&bits[static_cast<std::size_t>(j0 * palavras + w0)], lidas, l);
    for (long long j = j0 + 1; j <= j1; ++j) {
      const std::uint64_t* r = &bits[static_cast<std::size_t>(j * palavras + w0)];
      for (long long k = 0; k < lidas; ++k) l[k] |= r[k];
    }
    if (desvio)
      for (long long k = 0; k < lidas; ++k) l[k] = (l[k] >> desvio) | (k + 1 < lidas ? l[k + 1] << (64 - desvio) : 0);
    linha.resize(static_cast<std::size_t>(n));
  }
  // True when the box along the line from s = sLo to sHi surely meets a placed box:
  // a marked column reaches well inside it.
  bool Tapada(const std::vector<std::uint64_t>& linha, long long primeira, double sLo, double sHi) const {
    if (linha.empty()) return false;
    const long long ultima = primeira + 64 * static_cast<long long>(linha.size()) - 1;
    const long long c0 = std::max(primeira, Celula(sLo + 2 * margem, s0));
    const long long c1 = std::min(ultima, Celula(sHi - 2 * margem, s0));
    for (long long c = c0; c <= c1;) {
      const long long k = (c - primeira) >> 6, bit = (c - primeira) & 63;
      std::uint64_t w = linha[static_cast<std::size_t>(k)] >> bit;
      const long long resto = c1 - c + 1;
      if (resto < 64 - bit) w &= (std::uint64_t(1) << resto) - 1;
      if (w) return true;
      c += 64 - bit;
    }
    return false;
  }
  // False when no box of length `comprimento` along the line read by Linha (over s
  // from sA to sB, the whole sweep on the raster) can miss every marked column: no
  // run of clear columns is as long as the fewest columns such a box reaches.
  bool CabeAlguma(const std::vector<std::uint64_t>& linha, long long primeira, double sA, double sB,
                  double comprimento) const {
    if (linha.empty() || Celula(sA, s0) != primeira || Celula(sB, s0) > nx - 1) return true;
    const long long n = Celula(sB, s0) - primeira + 1;
    const double minimo = std::floor((comprimento - 4 * margem) / lado);  // columns, one fewer than it reaches
    if (!(minimo >= 1)) return true;
    // The clear columns; then, doubling, the columns that begin a clear run of 2, 4,
    // ... columns, and last of `minimo` columns: some is left when such a run is.
    const std::size_t m = linha.size();
    const std::uint64_t resto = n % 64 ? (std::uint64_t(1) << (n % 64)) - 1 : ~std::uint64_t(0);
    // Fewer clear columns in all than the run needs: the usual answer on a crowded line.
    long long marcadas = 0;
    for (std::size_t k = 0; k + 1 < m; ++k) marcadas += std::popcount(linha[k]);
    marcadas += std::popcount(linha[m - 1] & resto);
    if (double(n - marcadas) < minimo) return false;
    livres.resize(m);
    for (std::size_t k = 0; k < m; ++k) livres[k] = ~linha[k];
    livres[m - 1] &= resto;
    const auto desloca = [&](long long passo) {  // livres[i] &= livres[i + passo], column by column
      const std::size_t q = static_cast<std::size_t>(passo >> 6);
      const int r = static_cast<int>(passo & 63);
      bool resta = false;
      for (std::size_t k = 0; k < m; ++k) {
        std::uint64_t w = k + q < m ? livres[k + q] >> r : 0;
        if (r && k + q + 1 < m) w |= livres[k + q + 1] << (64 - r);
        livres[k] &= w;
        resta = resta || livres[k];
      }
      return resta;
    };
    long long corrida = 1;
    const long long alvo = static_cast<long long>(minimo);
    bool resta = true;
    while (resta && 2 * corrida <= alvo) {
      resta = desloca(corrida);
      corrida *= 2;
    }
    if (resta && corrida < alvo) resta = desloca(alvo - corrida);
    return resta;
  }
  double S(double x, double y) const { return x * ux + y * uy; }
  double T(double x, double y) const { return -x * uy + y * ux; }

 private:
  long long Celula(double v, double origem) const {
    const double k = std::floor((v - origem) / lado);
    if (!(k >= -1)) return -1;  // also not a number
    return k > 4e18 ? static_cast<long long>(4e18) : static_cast<long long>(k);
  }
  // The stretch [sa, sb] of the line at height t inside the box of centre (cs, ct),
  // direction (du, dv) and half sides a and b; false when the line misses it.
  static bool Corda(double cs, double ct, double du, double dv, double a, double b, double t, double& sa,
                    double& sb) {
    sa = -HUGE_VAL;
    sb = HUGE_VAL;
    // |(s - cs) du + (t - ct) dv| <= a and |-(s - cs) dv + (t - ct) du| <= b.
    const double dt = t - ct;
    const auto faixa = [&](double k, double resto, double r) {
      if (std::fabs(k) < 1e-12) return std::fabs(resto) <= r;
      double p = (-r - resto) / k, q = (r - resto) / k;
      if (p > q) std::swap(p, q);
      sa = std::max(sa, p);
      sb = std::min(sb, q);
      return true;
    };
    if (!faixa(du, dt * dv, a) || !faixa(-dv, dt * du, b)) return false;
    sa += cs;
    sb += cs;
    return sa < sb;
  }
  double ux, uy, lado, margem;
  mutable std::vector<std::uint64_t> livres;  // work room of CabeAlguma
  double s0 = 0, t0 = 0;
  long long nx = 0, ny = 0, palavras = 0;
  std::vector<std::uint64_t> bits;
};

// The boxes placed so far, under every square cell their box covers. Cells of a few
// characters keep a free-place test to the few boxes about it, however large the plan.
class Ocupacao {
 public:
  // Cells of side `lado` for the boxes; rasters of cells of side `ladoMapa` over the
  // sheet's extents (x0, y0)-(x1, y1).
  Ocupacao(double lado, double x0, double y0, double x1, double y1, double ladoMapa, double margem)
      : lado(std::max(lado, 0.01)), extensao{x0, y0, x1, y1}, ladoMapa(ladoMapa), margemMapa(margem) {
    mapas.reserve(8);
  }
  // The raster of the texts along (ux, uy), made when first asked for and marked with
  // every box placed so far; none once a sheet has texts in too many directions.
  const MapaCheio* Mapa(double ux, double uy) {
    for (const MapaCheio& m : mapas)
      if (m.Direccao(ux, uy)) return m.Feito() ? &m : nullptr;
    if (mapas.size() >= 8) return nullptr;
    mapas.emplace_back(ux, uy, extensao[0], extensao[1], extensao[2], extensao[3], ladoMapa, margemMapa);
    for (const Caixa& c : caixas) mapas.back().Marca(c);
    return mapas.back().Feito() ? &mapas.back() : nullptr;
  }
  long long Testadas() const { return testadas; }
  bool Livre(const Caixa& c) {
    if (!Finita(c)) return false;
    bool livre = true;
    Percorre(c.x0(), c.x1(), c.y0(), c.y1(), [&](std::size_t k) { return !(livre = !Sobrepoem(c, caixas[k])); });
    return livre;
  }
  void Junta(const Caixa& c) {
    if (!Finita(c)) return;
    const auto k = static_cast<std::uint32_t>(caixas.size());
    caixas.push_back(c);
    envolventes.push_back({c.x0(), c.x1(), c.y0(), c.y1()});
    visto.push_back(0);
    for (MapaCheio& m : mapas) m.Marca(c);
    for (long long i = Celula(c.x0()); i <= Celula(c.x1()); ++i)
      for (long long j = Celula(c.y0()); j <= Celula(c.y1()); ++j) celulas[Chave(i, j)].push_back(k);
  }
  // The stretches of s, box c moved by s along (ux, uy) for s from s0 to s1, where
  // it surely lies over a placed box: each placed box near that sweep takes an
  // interval of s (the boxes are convex, so their overlap is one interval), narrowed
  // by a margin so that a place inside one needs no exact test. Sorted and merged.
  void Tapados(const Caixa& c, double ux, double uy, double s0, double s1, std::vector<std::pair<double, double>>& r) {
    r.clear();
    if (!Finita(c) || !(s1 >= s0) || !std::isfinite(s0) || !std::isfinite(s1)) return;
    const double x0 = std::min(c.x0() + ux * s0, c.x0() + ux * s1), x1 = std::max(c.x1() + ux * s0, c.x1() + ux * s1);
    const double y0 = std::min(c.y0() + uy * s0, c.y0() + uy * s1), y1 = std::max(c.y1() + uy * s0, c.y1() + uy * s1);
    const double margem = 1e-7 * (1 + lado + std::fabs(s0) + std::fabs(s1));
    Percorre(x0, x1, y0, y1, [&](std::size_t k) {
      const Caixa& q = caixas[k];
      const double eixos[4][2] = {{c.ux, c.uy}, {-c.uy, c.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
      double a = -HUGE_VAL, b = HUGE_VAL;
      for (const auto& n : eixos) {
        // Over this axis the boxes meet while |D - s B| < R.
        const double D = (q.cx - c.cx) * n[0] + (q.cy - c.cy) * n[1], B = ux * n[0] + uy * n[1];
        const double R = Raio(c, n[0], n[1]) + Raio(q, n[0], n[1]);
        if (std::fabs(B) < 1e-3) {
          // Nearly across the sweep: taken only when it holds all along it.
          if (std::max(std::fabs(D - s0 * B), std::fabs(D - s1 * B)) >= R - margem) return false;
          continue;
        }
        const double e0 = (D - R) / B, e1 = (D + R) / B;
        a = std::max(a, std::min(e0, e1));
        b = std::min(b, std::max(e0, e1));
      }
      if (b - a > 2 * margem) r.emplace_back(a + margem, b - margem);
      return false;
    });
    std::sort(r.begin(), r.end());
    std::size_t m = 0;
    for (const auto& i : r) {
      if (m > 0 && i.first <= r[m - 1].second)
        r[m - 1].second = std::max(r[m - 1].second, i.second);
      else
        r[m++] = i;
    }
    r.resize(m);
  }

 private:
  struct Envolvente {
    double x0, x1, y0, y1;
  };
  // Calls f(k) once for every placed box k whose extents meet (x0, x1) x (y0, y1),
  // until f gives true.
  template <class F>
  void Percorre(double x0, double x1, double y0, double y1, F&& f) {
    if (++consulta == 0) {  // the marks wrapped round: start them again
      std::fill(visto.begin(), visto.end(), 0u);
      consulta = 1;
    }
    const long long i0 = Celula(x0), i1 = Celula(x1), j0 = Celula(y0), j1 = Celula(y1);
    // A sweep over more cells than there are boxes looks at the boxes themselves.
    if (double(i1 - i0 + 1) * double(j1 - j0 + 1) > double(caixas.size()) + 16) {
      for (std::size_t k = 0; k < caixas.size(); ++k) {
        const Envolvente& e = envolventes[k];
        if (e.x1 <= x0 || e.x0 >= x1 || e.y1 <= y0 || e.y0 >= y1) continue;
        ++testadas;
        if (f(k)) return;
      }
      return;
    }
    for (long long i = i0; i <= i1; ++i)
      for (long long j = j0; j <= j1; ++j) {
        const auto it = celulas.find(Chave(i, j));
        if (it == celulas.end()) continue;
        for (std::uint32_t k : it->second) {
          if (visto[k] == consulta) continue;  // met in another cell
          visto[k] = consulta;
          const Envolvente& e = envolventes[k];
          if (e.x1 <= x0 || e.x0 >= x1 || e.y1 <= y0 || e.y0 >= y1) continue;
          ++testadas;
        if (f(k)) return;
        }
      }
  }
  static bool Finita(const Caixa& c) {
    return std::isfinite(c.cx) && std::isfinite(c.cy) && std::isfinite(c.a) && std::isfinite(c.b) &&
           std::fabs(c.cx) < 1e9 && std::fabs(c.cy) < 1e9 && c.a < 1e6 && c.b < 1e6;
  }
  long long Celula(double v) const { return static_cast<long long>(std::floor(v / lado)); }
  static long long Chave(long long i, long long j) { return i * 4000000007LL + j; }
  double lado;
  std::vector<Caixa> caixas;
  std::vector<Envolvente> envolventes;
  std::vector<std::uint32_t> visto;  // per box: the last search that met it
  long long testadas = 0;            // placed boxes met by the searches so far
  std::uint32_t consulta = 0;
  std::unordered_map<long long, std::vector<std::uint32_t>> celulas;
  double extensao[4];
  double ladoMapa, margemMapa;
  std::vector<MapaCheio> mapas;  // at most eight: pointers to them stay valid
};

// The outlines of the supports on a plan, cut into pieces no longer than a cell and
// kept under the square cells they reach: whether a short segment crosses one is
// asked of the few pieces about it, however large the plan.
class Contornos {
 public:
  explicit Contornos(double lado) : lado(std::max(lado, 0.01)) {}
  bool Vazio() const { return pecas.empty(); }
  // A piece of outline from (x1, y1) to (x2, y2), in the written file's axes.
  void Junta(double x1, double y1, double x2, double y2) {
    const auto k = static_cast<std::uint32_t>(pecas.size());
    pecas.push_back({x1, y1, x2, y2});
    visto.push_back(0);
    for (long long i = Celula(std::min(x1, x2)); i <= Celula(std::max(x1, x2)); ++i)
      for (long long j = Celula(std::min(y1, y2)); j <= Celula(std::max(y1, y2)); ++j) celulas[Chave(i, j)].push_back(k);
  }
  // True when the segment from (x1, y1) to (x2, y2) crosses or touches a piece.
  bool Cruza(double x1, double y1, double x2, double y2) {
    if (pecas.empty()) return false;
    if (++consulta == 0) {
      std::fill(visto.begin(), visto.end(), 0u);
      consulta = 1;
    }
    const long long i0 = Celula(std::min(x1, x2)), i1 = Celula(std::max(x1, x2));
    const long long j0 = Celula(std::min(y1, y2)), j1 = Celula(std::max(y1, y2));
    if (double(i1 - i0 + 1) * double(j1 - j0 + 1) > double(pecas.size()) + 16) {
      for (const Peca& p : pecas)
        if (Cortam(p, x1, y1, x2, y2)) return true;
      return false;
    }
    for (long long i = i0; i <= i1; ++i)
      for (long long j = j0; j <= j1; ++j) {
        const auto it = celulas.find(Chave(i, j));
        if (it == celulas.end()) continue;
        for (std::uint32_t k : it->second) {
          if (visto[k] == consulta) continue;
          visto[k] = consulta;
          if (Cortam(pecas[k], x1, y1, x2, y2)) return true;
        }
      }
    return false;
  }

 private:
  struct Peca {
    double x1, y1, x2, y2;
  };
  static double Lado(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  }
  static bool Cortam(const Peca& p, double x1, double y1, double x2, double y2) {
    const double d1 = Lado(p.x1, p.y1, p.x2, p.y2, x1, y1), d2 = Lado(p.x1, p.y1, p.x2, p.y2, x2, y2);
    const double d3 = Lado(x1, y1, x2, y2, p.x1, p.y1), d4 = Lado(x1, y1, x2, y2, p.x2, p.y2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Ends on the other segment.
    const auto sobre = [](double ax, double ay, double bx, double by, double cx, double cy, double d) {
      return d == 0 && std::min(ax, bx) <= cx && cx <= std::max(ax, bx) && std::min(ay, by) <= cy &&
             cy <= std::max(ay, by);
    };
    return sobre(p.x1, p.y1, p.x2, p.y2, x1, y1, d1) || sobre(p.x1, p.y1, p.x2, p.y2, x2, y2, d2) ||
           sobre(x1, y1, x2, y2, p.x1, p.y1, d3) || sobre(x1, y1, x2, y2, p.x2, p.y2, d4);
  }
  long long Celula(double v) const { return static_cast<long long>(std::floor(v / lado)); }
  static long long Chave(long long i, long long j) { return i * 4000000007LL + j; }
  double lado;
  std::vector<Peca> pecas;
  std::vector<std::uint32_t> visto;
  std::uint32_t consulta = 0;
  std::unordered_map<long long, std::vector<std::uint32_t>> celulas;
};

// The floors of a plan, each as its edges (in the written file's axes) with their box:
// which floor holds a point, and whether a text box lies wholly inside one.
class Regioes {
 public:
  explicit Regioes(const std::vector<std::vector<Ponto2D>>& lajes) {
    for (const auto& l : lajes) {
      Regiao r;
      for (const Ponto2D& e : l) {
        const Peca p{e.x1, -e.y1, e.x2, -e.y2};
        if (!std::isfinite(p.x1) || !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2)) continue;
        r.arestas.push_back(p);
        r.x0 = std::min({r.x0, p.x1, p.x2});
        r.x1 = std::max({r.x1, p.x1, p.x2});
        r.y0 = std::min({r.y0, p.y1, p.y2});
        r.y1 = std::max({r.y1, p.y1, p.y2});
      }
      if (r.arestas.size() >= 3) regioes.push_back(std::move(r));
    }
    // The floors under square cells of about a floor's size: a point is looked up
    // among the few floors about it, however many the plan has.
    double soma = 0;
    for (const Regiao& r : regioes) soma += std::max(r.x1 - r.x0, r.y1 - r.y0);
    if (regioes.empty() || !(soma > 0) || !std::isfinite(soma)) return;
    lado = soma / double(regioes.size());
    for (std::size_t k = 0; k < regioes.size(); ++k) {
      const Regiao& r = regioes[k];
      const long long i0 = Celula(r.x0), i1 = Celula(r.x1), j0 = Celula(r.y0), j1 = Celula(r.y1);
      // A floor over very many cells (a thin floor among large ones) is kept apart.
      if (double(i1 - i0 + 1) * double(j1 - j0 + 1) > 64) {
        grandes.push_back(static_cast<std::uint32_t>(k));
        continue;
      }
      for (long long i = i0; i <= i1; ++i)
        for (long long j = j0; j <= j1; ++j) celulas[i * 4000000007LL + j].push_back(static_cast<std::uint32_t>(k));
    }
  }
  bool Vazio() const { return regioes.empty(); }
  // Whether a floor that holds (x, y) holds box c wholly: 1 when one does, 0 when
  // floors hold the point and none the box, -1 when no floor holds the point (floors
  // drawn over each other each count).
  int Guarda(double x, double y, const Caixa& c) const {
    int r = -1;
    const auto olha = [&](std::uint32_t k) {
      if (!Dentro(regioes[k], x, y)) return false;
      if (Contem(static_cast<int>(k), c)) return true;
      r = 0;
      return false;
    };
    if (!(lado > 0)) {
      for (std::size_t k = 0; k < regioes.size(); ++k)
        if (olha(static_cast<std::uint32_t>(k))) return 1;
      return r;
    }
    for (std::uint32_t k : grandes)
      if (olha(k)) return 1;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e12 || std::fabs(y) > 1e12) return r;
    const auto i = celulas.find(Celula(x) * 4000000007LL + Celula(y));
    if (i != celulas.end())
      for (std::uint32_t k : i->second)
        if (olha(k)) return 1;
    return r;
  }
  // True when box c lies wholly inside floor k: its corners inside, no edge across it.
  bool Contem(int k, const Caixa& c) const {
    const Regiao& r = regioes[static_cast<std::size_t>(k)];
    if (c.x0() < r.x0 || c.x1() > r.x1 || c.y0() < r.y0 || c.y1() > r.y1) return false;
    const double vx = -c.uy, vy = c.ux;
    double q[4][2];
    const double sa[4] = {-1, 1, 1, -1}, sb[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      q[i][0] = c.cx + sa[i] * c.a * c.ux + sb[i] * c.b * vx;
      q[i][1] = c.cy + sa[i] * c.a * c.uy + sb[i] * c.b * vy;
      if (!Dentro(r, q[i][0], q[i][1])) return false;
    }
    for (const Peca& e : r.arestas)
      for (int i = 0; i < 4; ++i)
        if (Cruzam(e, q[i][0], q[i][1], q[(i + 1) % 4][0], q[(i + 1) % 4][1])) return false;
    return true;
  }

 private:
  struct Peca {
    double x1, y1, x2, y2;
  };
  struct Regiao {
    std::vector<Peca> arestas;
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
  };
  // A point inside by the parity of the edges a ray along +x from it crosses (the
  // edges need not be in order).
  static bool Dentro(const Regiao& r, double x, double y) {
    if (x < r.x0 || x > r.x1 || y < r.y0 || y > r.y1) return false;
    bool dentro = false;
    for (const Peca& e : r.arestas)
      if ((e.y1 > y) != (e.y2 > y) && x < (e.x2 - e.x1) * (y - e.y1) / (e.y2 - e.y1) + e.x1) dentro = !dentro;
    return dentro;
  }
  static bool Cruzam(const Peca& p, double x1, double y1, double x2, double y2) {
    const auto lado = [](double ax, double ay, double bx, double by, double cx, double cy) {
      return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    };
    const double d1 = lado(p.x1, p.y1, p.x2, p.y2, x1, y1), d2 = lado(p.x1, p.y1, p.x2, p.y2, x2, y2);
    const double d3 = lado(x1, y1, x2, y2, p.x1, p.y1), d4 = lado(x1, y1, x2, y2, p.x2, p.y2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
  }
  long long Celula(double v) const { return static_cast<long long>(std::floor(v / lado)); }
  std::vector<Regiao> regioes;
  double lado = 0;
  std::vector<std::uint32_t> grandes;
  std::unordered_map<long long, std::vector<std::uint32_t>> celulas;
};

// A sheet line with a text: a bar's label (the line is the bar) or a text of no length.
struct TextoFolha {
  LineApo2D linha;
};

bool SemComprimento(const LineAponta2D& l) { return l.Pontos.x1 == l.Pontos.x2 && l.Pontos.y1 == l.Pontos.y2; }

void Retira(FolhaDesenho& f, LineApo2D l) {
  if (l->Last) l->Last->Next = l->Next;
  if (l->Next) l->Next->Last = l->Last;
  if (f.PrimeiraLinha == l) f.PrimeiraLinha = l->Next;
  delete l;
}

// A bar's direction in the file, turned to read from left to right (or upwards).
void DireccaoLeitura(const LineAponta2D& l, double& ux, double& uy, double& L) {
  ux = l.Pontos.x2 - l.Pontos.x1;
  uy = -(l.Pontos.y2 - l.Pontos.y1);
  L = std::hypot(ux, uy);
  if (!(L > 1e-9) || !std::isfinite(L)) {
    ux = 1;
    uy = 0;
    L = 0;
    return;
  }
  ux /= L;
  uy /= L;
  if (ux < -1e-9 || (std::fabs(ux) <= 1e-9 && uy < 0)) {
    ux = -ux;
    uy = -uy;
  }
}

// The box of a text n characters long of height H with its baseline centred on
// (x, y), along u, raised by `acima` across it.
Caixa CaixaTexto(double x, double y, double ux, double uy, int n, double H, double acima, double folga) {
  Caixa c;
  const double vx = -uy, vy = ux;
  c.ux = ux;
  c.uy = uy;
  c.a = LarguraCaracterPlanta * H * n / 2 + folga;
  c.b = H / 2 + folga;
  c.cx = x + vx * (acima + H / 2);
  c.cy = y + vy * (acima + H / 2);
  return c;
}

// Writes a placed text back: its baseline start on the y-down sheet and its angle.
void Coloca(LineAponta2D& l, const Caixa& c, double H, double folga) {
  const double vx = -c.uy, vy = c.ux;
  const double a = c.a - folga, b = H / 2;
  const double x = c.cx - c.ux * a - vx * b, y = c.cy - c.uy * a - vy * b;
  l.TexPos = {x, -y};
  const double ang = std::atan2(c.uy, c.ux) * 180 / std::numbers::pi;
  l.TexAng = std::fabs(ang) < 1e-9 ? 0.0 : ang;
}

// True when s lies inside one of the sorted, disjoint stretches.
bool Tapado(const std::vector<std::pair<double, double>>& r, double s) {
  auto i = std::upper_bound(r.begin(), r.end(), s, [](double v, const std::pair<double, double>& p) {
    return v < p.first;
  });
  return i != r.begin() && s < std::prev(i)->second;
}

double DistanciaPontoSegmento(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, L2 = dx * dx + dy * dy;
  const double t = L2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / L2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// How far the written box of a text (c less the clearance folga around it) lies from
// the segment A-B: nil when they meet.
double DistanciaCaixaSegmento(const Caixa& c, double folga, double ax, double ay, double bx, double by) {
  const double a = std::max(0.0, c.a - folga), b = std::max(0.0, c.b - folga);
  const double vx = -c.uy, vy = c.ux;
  // The segment in the box's axes: the box is [-a, a] x [-b, b].
  const auto s = [&](double x, double y) { return (x - c.cx) * c.ux + (y - c.cy) * c.uy; };
  const auto t = [&](double x, double y) { return (x - c.cx) * vx + (y - c.cy) * vy; };
  const double s1 = s(ax, ay), t1 = t(ax, ay), s2 = s(bx, by), t2 = t(bx, by);
  // Clipped to the box (Liang-Barsky): any part inside means they meet.
  double u0 = 0, u1 = 1;
  const double ds = s2 - s1, dt = t2 - t1;
  bool dentro = true;
  for (const auto& [p, q] : {std::pair{-ds, s1 + a}, std::pair{ds, a - s1}, std::pair{-dt, t1 + b}, std::pair{dt, b - t1}}) {
    if (p == 0) {
      if (q < 0) dentro = false;
    } else {
      const double u = q / p;
      if (p < 0) u0 = std::max(u0, u);
      else u1 = std::min(u1, u);
    }
  }
  if (dentro && u0 <= u1) return 0;
  const double k[4][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
  double d = HUGE_VAL;
  for (int i = 0; i < 4; ++i) {
    const double* p = k[i];
    const double* q = k[(i + 1) % 4];
    d = std::min({d, DistanciaPontoSegmento(p[0], p[1], s1, t1, s2, t2), DistanciaPontoSegmento(s1, t1, p[0], p[1], q[0], q[1]),
                  DistanciaPontoSegmento(s2, t2, p[0], p[1], q[0], q[1])});
  }
  return d;
}

void Alarga(LimitesFolha& lim, const Caixa& c) {
  // The extents keep the sheet's y (down).
  lim.XMin = std::min(lim.XMin, c.x0());
  lim.XMax = std::max(lim.XMax, c.x1());
  lim.YMin = std::min(lim.YMin, -c.y1());
  lim.YMax = std::max(lim.YMax, -c.y0());
}

}  // namespace

ArranjoTextos ArrumaTextosPlanta(FolhaDesenho& f, LimitesFolha& limites, bool comMapa) {
  ArranjoTextos r;
  if (!f.PrimeiraLinha) return r;
  const double lado = std::max(limites.XMax - limites.XMin, limites.YMax - limites.YMin);
  const double H = AlturaTextoPlanta(lado);
  const double folga = 0.1 * H;  // kept clear around every text

  // 1. Texts of no length repeated at the same point go.
  std::vector<TextoFolha> fixos, barras;
  std::map<std::tuple<QString, long long, long long>, bool> vistos;
  std::vector<LineApo2D> apoios;
  for (LineApo2D l = f.PrimeiraLinha; l && l->Next;) {
    LineApo2D seguinte = l->Next;
    if (l->Apoio && !SemComprimento(*l)) apoios.push_back(l);
    if (!l->Texto.isEmpty()) {
      if (SemComprimento(*l)) {
        const auto chave = std::make_tuple(l->Texto, std::llround(l->TexPos.x * 1e4), std::llround(l->TexPos.y * 1e4));
        if (vistos.count(chave)) {
          ++r.repetidos;
          Retira(f, l);
        } else {
          vistos[chave] = true;
          fixos.push_back({l});
        }
      } else {
        barras.push_back({l});
      }
    }
    l = seguinte;
  }
  f.AlturaTexto = H;
  // Cells of four characters; the raster of full cells, a quarter of the text height,
  // reaches well past the plan, where labels of its edges go.
  const double alem = 80 * H;
  Ocupacao ocupado(4 * LarguraCaracterPlanta * H, limites.XMin - alem, -limites.YMax - alem, limites.XMax + alem,
                   -limites.YMin + alem, H / 4, 1e-7 * (1 + lado));

  // 2. Titles and member labels: centred on their point, or the nearest free line
  // above or below it.
  for (const TextoFolha& t : fixos) {
    LineAponta2D& l = *t.linha;
    const int n = static_cast<int>(l.Texto.size());
    const double x = l.TexPos.x, y = -l.TexPos.y;
    bool posto = false;
    for (int k = 0; k <= 40 && !posto; ++k) {
      for (int s : {1, -1}) {
        if (k == 0 && s < 0) continue;
        const Caixa c = CaixaTexto(x, y - H / 2, 1, 0, n, H, s * k * 1.3 * H, folga);
        if (!ocupado.Livre(c)) continue;
        ocupado.Junta(c);
        Coloca(l, c, H, folga);
        Alarga(limites, c);
        posto = true;
        break;
      }
    }
    if (!posto) {
      ++r.semLugar;
      l.Texto.clear();
    }
  }

  // 3. The supports' outlines, which the titles and member labels above may lie over
  // (a beam's label stands on its band): no bar label lies over one, and each stays on
  // its bar's side of every one, inside the floor its bar is in. Each outline is cut
  // into pieces of a cell, kept as boxes of no height, apart from the placed texts.
  const double ladoContorno = 4 * LarguraCaracterPlanta * H;
  Contornos contornos(ladoContorno);
  Ocupacao linhasApoio(ladoContorno, 0, 0, 0, 0, 0, 0);
  const Regioes regioes(f.Lajes);
  for (LineApo2D l : apoios) {
    const double x1 = l->Pontos.x1, y1 = -l->Pontos.y1, x2 = l->Pontos.x2, y2 = -l->Pontos.y2;
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!std::isfinite(L) || !(L > 0) || L > 1e6) continue;
    const int n = static_cast<int>(std::ceil(L / ladoContorno));
    const double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    for (int k = 0; k < n; ++k) {
      const double a = L * k / n, b = L * (k + 1) / n;
      const double ax = x1 + ux * a, ay = y1 + uy * a, bx = x1 + ux * b, by = y1 + uy * b;
      Caixa c;
      c.cx = (ax + bx) / 2;
      c.cy = (ay + by) / 2;
      c.ux = ux;
      c.uy = uy;
      c.a = (b - a) / 2;
      c.b = 0;
      linhasApoio.Junta(c);
      contornos.Junta(ax, ay, bx, by);
    }
  }

  // 4. Bars with the same label, kind and stretch, side by side: one label for the run.
  struct Barra {
    LineApo2D l;
    double ux, uy, L, s0, s1, t;  // direction, length, stretch along u, offset across
  };
  std::map<std::tuple<QString, int, int, long long, long long, long long, long long>, std::vector<Barra>> grupos;
  for (const TextoFolha& t : barras) {
    Barra b{t.linha, 1, 0, 0, 0, 0, 0};
    DireccaoLeitura(*b.l, b.ux, b.uy, b.L);
    const double x1 = b.l->Pontos.x1, y1 = -b.l->Pontos.y1, x2 = b.l->Pontos.x2, y2 = -b.l->Pontos.y2;
    const double p1 = x1 * b.ux + y1 * b.uy, p2 = x2 * b.ux + y2 * b.uy;
    b.s0 = std::min(p1, p2);
    b.s1 = std::max(p1, p2);
    b.t = -x1 * b.uy + y1 * b.ux;
    const auto chave = std::make_tuple(b.l->Texto, int(b.l->LineType), int(b.l->LajeType), std::llround(b.ux * 1e4),
                                       std::llround(b.uy * 1e4), std::llround(b.s0 * 100), std::llround(b.s1 * 100));
    grupos[chave].push_back(b);
  }
  static const QRegularExpression contagem(QStringLiteral("^1f"));
  std::vector<std::vector<Barra>> corridas;
  for (auto& [chave, v] : grupos) {
    std::sort(v.begin(), v.end(), [](const Barra& a, const Barra& b) { return a.t < b.t; });
    std::vector<Barra> corrida;
    for (const Barra& b : v) {
      // Bars more than a metre apart are not side by side.
      if (!corrida.empty() && b.t - corrida.back().t > 1.0) {
        corridas.push_back(std::move(corrida));
        corrida.clear();
      }
      corrida.push_back(b);
    }
    if (!corrida.empty()) corridas.push_back(std::move(corrida));
  }
  // The longest labels first, where there is most room.
  std::sort(corridas.begin(), corridas.end(), [](const std::vector<Barra>& a, const std::vector<Barra>& b) {
    return a.front().L > b.front().L;
  });  // Places along a bar, from its middle towards its ends and on past them by half
  // its length; beside it, then line by line further off: eight lines each side,
  // and where a crowded corner (a column with bars of four floors around it) has
  // none free, on out to forty lines before the label is left off.
  std::vector<double> fraccoes{0.5};
  for (int k = 1; k <= 20; ++k) {
    fraccoes.push_back(0.5 - 0.05 * k);
    fraccoes.push_back(0.5 + 0.05 * k);
  }
  std::vector<double> afastamentos;
  for (int k = 0; k < 40; ++k) {
    afastamentos.push_back((0.15 + 1.3 * k) * H);
    afastamentos.push_back(-(1.15 + 1.3 * k) * H);
  }
  // The places are tried in stages, the nearest to the bar first, each on its bar's
  // side of every support outline and over none: along the bar (its middle within
  // the bar) on the eight lines each side; then past its ends on those lines (a top
  // bar over a beam is often shorter on each side than its label, and its label
  // slides along it into a floor); then the far lines. Only a label that finds no
  // such place (a corner crowded with the labels of short bars) is written over the
  // outlines, and counted: inside its floor where it can, else anywhere, rather than
  // left off.
  enum Fase { Ao, Alem, Longe, Dentro, Qualquer };
  struct Etapa {
    Fase fase;
    std::size_t a0, a1;
  };
  std::vector<Etapa> etapas;
  if (contornos.Vazio()) {
    etapas.push_back({Qualquer, 0, afastamentos.size()});
  } else {
    etapas.push_back({Ao, 0, 16});
    etapas.push_back({Alem, 0, 16});
    etapas.push_back({Longe, 16, afastamentos.size()});
    etapas.push_back({Dentro, 0, 16});
    etapas.push_back({Qualquer, 0, afastamentos.size()});
  }
  std::vector<std::pair<double, double>> tapados;
  std::vector<std::uint64_t> linha;
  // The places along one bar of a run for the stage being tried, as fractions of its
  // length, and their span.
  struct Lugares {
    int fase = -1;
    std::vector<double> fs;
    double fa = 0, fb = 0;
  };
  std::vector<Lugares> lugares;
  long long primeira = 0;
  // Each run's label, counting its bars.
  std::vector<QString> textos(corridas.size());
  for (std::size_t ic = 0; ic < corridas.size(); ++ic) {
    std::vector<Barra>& c = corridas[ic];
    textos[ic] = c.front().l->Texto;
    if (c.size() > 1 && textos[ic].contains(contagem))
      textos[ic].replace(contagem, QString::number(c.size()) + QStringLiteral("f"));
    r.agrupados += static_cast<int>(c.size()) - 1;
    for (const Barra& b : c) b.l->Texto.clear();
  }
  // The stages in two rounds over all the labels: every label is tried on the lines
  // beside its bar before any goes on to the far lines or over the outlines, so that
  // a label crowded out of its near lines takes none from the labels after it.
  std::vector<std::vector<Etapa>> rodadas;
  for (const Etapa& e : etapas) {
    if (rodadas.empty() || (rodadas.size() < 2 && (e.fase == Longe || e.fase == Qualquer))) rodadas.emplace_back();
    rodadas.back().push_back(e);
  }
  std::vector<char> postas(corridas.size(), 0);
  // The lines the raster showed with no room for a label over the widest stretch
  // tried on them: texts only join the sheet, so such a line has none later over the
  // same stretch or a part of it. Per run, the near lines of each bar, tried past the
  // ends in the first round and again in the second; per try, the far lines of its
  // middle bar.
  std::vector<std::vector<char>> cheias(corridas.size());
  std::vector<char> cheiasLonge(afastamentos.size());
  // Each round goes over every run not yet placed.
  for (std::size_t vez = 0; vez < rodadas.size() * corridas.size(); ++vez) {
    const std::vector<Etapa>& rodada = rodadas[vez / corridas.size()];
    const std::size_t ic = vez % corridas.size();
    if (postas[ic]) continue;
    const std::vector<Barra>& c = corridas[ic];
    const QString& texto = textos[ic];
    const int n = static_cast<int>(texto.size());
    if (lugares.size() < c.size()) lugares.resize(c.size());
    // The bars from the middle outwards; along each, from its middle towards its ends.
    std::vector<size_t> ordem;
    const size_t meio = c.size() / 2;
    ordem.push_back(meio);
    for (size_t k = 1; k <= c.size(); ++k) {
      if (meio + k < c.size()) ordem.push_back(meio + k);
      if (k <= meio) ordem.push_back(meio - k);
    }
    bool posto = false;
    for (std::size_t k = 0; k < c.size(); ++k) lugares[k].fase = -1;
    std::vector<char>& cheia = cheias[ic];
    if (cheia.empty()) cheia.assign(16 * c.size(), 0);
    std::fill(cheiasLonge.begin(), cheiasLonge.end(), 0);
    for (const Etapa& e : rodada) {
      const bool regras = e.fase != Qualquer;
      for (size_t a = e.a0; a < e.a1 && !posto; ++a) {
        const double acima = afastamentos[a];
        // Beyond the eight lines each side only the middle bar of the run, and the
        // middle half of it, is tried: a label that far off is a crowded corner's,
        // and the tries stay bounded.
        const size_t barras = a < 16 ? ordem.size() : 1;
        for (size_t j = 0; j < barras && !posto; ++j) {
          const size_t i = ordem[j];
          const Barra& b = c[i];
          const double x1 = b.l->Pontos.x1, y1 = -b.l->Pontos.y1;
          const double p1 = x1 * b.ux + y1 * b.uy;
          // Along the bar the places lie on one line, the box `base` moved along it by
          // f0 d: the full cells of the raster under that line are read once for all
          // of them, and on a crowded line they turn every place down.
          const double d = b.s1 - b.s0;
          // Past its ends a short bar's label also starts right at an end, in line
          // with the bar: a bar shorter than its label across a beam has its label
          // nowhere else in a floor.
          const double meia = LarguraCaracterPlanta * H * n / 2 + folga;
          // A bar shorter than its label: far off its label is still slid along it or
          // past its ends, where a place in line with its middle would cross the beam
          // it spans.
          const bool curta = d > 1e-9 && d < 2 * meia;
          const bool fora = d > 1e-9 && (e.fase == Alem || e.fase == Dentro || (e.fase == Longe && curta));
          // The places off the bar's stretch depend on the bar and the stage alone:
          // found once for all the lines of the stage.
          Lugares& lg = lugares[i];
          if (fora && lg.fase != int(e.fase)) {
            lg.fase = int(e.fase);
            lg.fs.clear();
            if (e.fase != Longe) lg.fs = fraccoes;
            // Slid along the bar: the label starts on the bar and runs on past one of
            // its ends, into the floor there, still beside the bar (a top bar across a
            // beam is shorter than its label, and the beam's band is in its middle).
            // Its near end from the bar's far end towards the end it runs past, both
            // ways in turn.
            const double lo = std::max(b.s0, b.s1 - 2 * meia), hi = std::min(b.s1, b.s0 + 2 * meia);
            for (int k = 0; k <= 8; ++k) {
              const double inicio = lo + (b.s1 - lo) * k / 8, fim = hi - (hi - b.s0) * k / 8;
              if (inicio + meia > b.s1 + 1e-9) lg.fs.push_back((inicio + meia - b.s0) / d);
              if (fim - meia < b.s0 - 1e-9) lg.fs.push_back((fim - meia - b.s0) / d);
            }
            // Starting at the end, then a quarter of the label further at a time, up
            // to a label's length off.
            for (int k = 0; k <= 4; ++k) {
              const double alem = (meia + 0.5 * H + 0.5 * meia * k) / d;
              lg.fs.push_back(1 + alem);
              lg.fs.push_back(-alem);
            }
            lg.fa = *std::min_element(lg.fs.begin(), lg.fs.end());
            lg.fb = *std::max_element(lg.fs.begin(), lg.fs.end());
          }
          const std::vector<double>& fs = fora ? lg.fs : fraccoes;
          const double fa = fora ? lg.fa : a >= 16 ? 0.25 : e.fase == Ao ? 0.0 : -0.5;
          const double fb = fora ? lg.fb : a >= 16 ? 0.75 : e.fase == Ao ? 1.0 : 1.5;
          const Caixa base =
              CaixaTexto(x1 + (b.s0 - p1) * b.ux, y1 + (b.s0 - p1) * b.uy, b.ux, b.uy, n, H, acima, folga);
          const MapaCheio* mapa = comMapa ? ocupado.Mapa(b.ux, b.uy) : nullptr;
          const double sBase = mapa ? mapa->S(base.cx, base.cy) : 0;
          if (mapa) {
            // Past the ends the stretch holds those of the places over the outlines; on
            // the far lines, that of the places anywhere.
            char* semLugar = a < 16 ? &cheia[a * c.size() + i] : &cheiasLonge[a];
            const bool larga = a < 16 ? e.fase == Alem : e.fase == Longe;
            if (*semLugar && !larga) continue;
            const double sA = sBase + fa * d - base.a, sB = sBase + fb * d + base.a;
            mapa->Linha(mapa->T(base.cx, base.cy), base.b, sA, sB, linha, primeira);
            if (!mapa->CabeAlguma(linha, primeira, sA, sB, 2 * base.a)) {
              if (larga) *semLugar = 1;
              continue;
            }
          }
          // The placed boxes that surely cover a place are found once for the line,
          // when a place is first not turned down by the raster.
          bool procurados = false;
          for (double f0 : fs) {
            if (posto) break;
            if (f0 < fa - 1e-9 || f0 > fb + 1e-9) continue;
            const bool ao = f0 >= -1e-9 && f0 <= 1 + 1e-9;
            if ((e.fase == Ao && !ao) || (e.fase == Alem && ao)) continue;
            if (mapa && mapa->Tapada(linha, primeira, sBase + f0 * d - base.a, sBase + f0 * d + base.a)) continue;
            if (!procurados) {
              ocupado.Tapados(base, b.ux, b.uy, fa * d, fb * d, tapados);
              procurados = true;
            }
            if (Tapado(tapados, f0 * d)) continue;
            const double s = b.s0 + f0 * (b.s1 - b.s0);
            const double x = x1 + (s - p1) * b.ux, y = y1 + (s - p1) * b.uy;
            const Caixa cx = CaixaTexto(x, y, b.ux, b.uy, n, H, acima, folga);
            if (regras) {
              // Inside the floor that holds the bar's point across from the label (its
              // nearest end for a place past it), a millimetre in from the bar's ends,
              // which often lie on a floor's edge; on a plan that names no floors, on
              // the bar's side of every outline. Asked first: a place off the floor is
              // turned down by the floor's box alone.
              const double dentro = std::min(0.5 * (b.s1 - b.s0), 1e-3);
              const double sb = std::clamp(s, b.s0 + dentro, b.s1 - dentro);
              const double px = x1 + (sb - p1) * b.ux, py = y1 + (sb - p1) * b.uy;
              const int k = regioes.Vazio() ? -1 : regioes.Guarda(px, py, cx);
              if (k >= 0 ? k == 0 : contornos.Cruza(px, py, cx.cx, cx.cy)) continue;
            }
            if (!ocupado.Livre(cx)) continue;
            // Over no outline.
            if (regras && e.fase != Dentro && !linhasApoio.Livre(cx)) continue;
            const bool sobre = !contornos.Vazio() && (e.fase == Dentro || e.fase == Qualquer);
            // Beside its bars: near one of the run's bars.
            double perto = HUGE_VAL;
            for (const Barra& o : c)
              perto = std::min(perto, DistanciaCaixaSegmento(cx, folga, o.l->Pontos.x1, -o.l->Pontos.y1, o.l->Pontos.x2,
                                                             -o.l->Pontos.y2));
            const bool longe = perto > DistanciaRotuloBarra;
            r.sobreContornos += sobre;
            r.longe += longe;
            r.foraDoLugar += sobre || longe;
            ocupado.Junta(cx);
            b.l->Texto = texto;
            Coloca(*b.l, cx, H, folga);
            Alarga(limites, cx);
            posto = true;
          }
        }
      }
      if (posto) break;
    }
    postas[ic] = posto;
  }
  for (char p : postas) r.semLugar += !p;
  r.caixasTestadas = ocupado.Testadas() + linhasApoio.Testadas();
  return r;
}

ArranjoTextos ArrumaTextosFolhas(ListaFolhas& L) {
  ArranjoTextos total;
  for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) {
    LimitesFolha* lim = ProcuraLimites(L, f->NumFolha);
    if (!lim || lim->XMin > lim->XMax) continue;
    const ArranjoTextos r = ArrumaTextosPlanta(*f, *lim);
    total.repetidos += r.repetidos;
    total.agrupados += r.agrupados;
    total.semLugar += r.semLugar;
    total.sobreContornos += r.sobreContornos;
    total.longe += r.longe;
    total.foraDoLugar += r.foraDoLugar;
    total.caixasTestadas += r.caixasTestadas;
  }
  return total;
}
