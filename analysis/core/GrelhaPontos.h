// Points indexed by a grid of cells twice the search tolerance wide, so that the
// first item near a point is found without walking every item: each item is
// looked for in the few cells its tolerance reaches.
#pragma once

#include "workspace/core/Registos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class T>
class GrelhaPontos {
 public:
  // Items closer than tol (or at tol when inclusive) are found.
  explicit GrelhaPontos(double tol, bool inclusive = false) : tol_(tol), lado_(2 * tol), inclusive_(inclusive) {}

  // Adds an item at P; a point with a coordinate that is not finite is never found.
  void Junta(const Ponto& P, T item) {
    if (!Finito(P)) return;
    celulas_[Celula(P)].push_back(Entrada{ordem_++, P, item});
  }

  // The first item added whose point lies within the tolerance of P, or nullptr.
  const T* Procura(const Ponto& P) const {
    const Entrada* melhor = nullptr;
    Vizinhos(P, [&](const Entrada& e) {
      if (!melhor || e.ordem < melhor->ordem) melhor = &e;
    });
    return melhor ? &melhor->item : nullptr;
  }

  // The first item added, among those in P's cell and the 26 around it, whose
  // point passes perto(point); nullptr when none. perto must accept only points
  // within the tolerance of P (it lets a caller keep its own distance).
  template <class F>
  const T* ProcuraCom(const Ponto& P, F perto) const {
    const Entrada* melhor = nullptr;
    Celulas(P, [&](const auto& entradas) {
      for (const Entrada& e : entradas) {
        if (melhor && melhor->ordem < e.ordem) break;  // entries of a cell are in order
        if (perto(e.P)) melhor = &e;
      }
    });
    return melhor ? &melhor->item : nullptr;
  }

  // Calls f(ordem, point, item) for every item of the cells a search about P looks
  // in (a superset of those within the tolerance), ordem counting additions from 0.
  template <class F>
  void ParaCadaCandidato(const Ponto& P, F f) const {
    Celulas(P, [&](const auto& entradas) {
      for (const Entrada& e : entradas) f(e.ordem, e.P, e.item);
    });
  }

  // Calls f(item) for every item whose point lies within the tolerance of P (cell by cell).
  template <class F>
  void ParaCada(const Ponto& P, F f) const {
    Vizinhos(P, [&](const Entrada& e) { f(e.item); });
  }

 private:
  struct Chave {
    std::int64_t i, j, k;
    bool operator==(const Chave&) const = default;
  };
  struct Dispersao {
    std::size_t operator()(const Chave& c) const noexcept {
      std::uint64_t h = static_cast<std::uint64_t>(c.i) * 0x9E3779B97F4A7C15ULL;
      h ^= static_cast<std::uint64_t>(c.j) + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
      h ^= static_cast<std::uint64_t>(c.k) + 0x94D049BB133111EBULL + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h);
    }
  };
  struct Entrada {
    std::uint64_t ordem;
    Ponto P;
    T item;
  };
  // Calls f with the entries of the cells, among P's own and the 26 around it, that
  // meet the box of half side tol about P (the only ones that can hold a point
  // within tol), in the same order as a walk of all 27.
  template <class F>
  void Celulas(const Ponto& P, F f) const {
    if (!Finito(P)) return;
    const Chave c = Celula(P);
    const auto faixa = [&](double v, std::int64_t centro, std::int64_t& lo, std::int64_t& hi) {
      // A hair wider than tol, so that rounding cannot leave out a point at tol.
      const double r = tol_ + 1e-9 * (tol_ + std::fabs(v));
      lo = std::max(centro - 1, Indice(v - r));
      hi = std::min(centro + 1, Indice(v + r));
    };
    std::int64_t i0, i1, j0, j1, k0, k1;
    faixa(P.x, c.i, i0, i1);
    faixa(P.y, c.j, j0, j1);
    faixa(P.z, c.k, k0, k1);
    for (std::int64_t i = i0; i <= i1; ++i)
      for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t k = k0; k <= k1; ++k) {
          const auto it = celulas_.find(Chave{i, j, k});
          if (it != celulas_.end()) f(it->second);
        }
  }
  // Every entry within the tolerance of P.
  template <class F>
  void Vizinhos(const Ponto& P, F f) const {
    Celulas(P, [&](const auto& entradas) {
      for (const Entrada& e : entradas) {
        const double d = std::hypot(e.P.x - P.x, e.P.y - P.y, e.P.z - P.z);
        if (d < tol_ || (inclusive_ && d == tol_)) f(e);
      }
    });
  }
  static bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
  std::int64_t Indice(double v) const {
    const double c = std::floor(v / lado_);
    if (c > 4e15) return std::int64_t(4e15);
    if (c < -4e15) return -std::int64_t(4e15);
    return static_cast<std::int64_t>(c);
  }
  Chave Celula(const Ponto& p) const { return Chave{Indice(p.x), Indice(p.y), Indice(p.z)}; }

  double tol_, lado_;
  bool inclusive_;
  std::uint64_t ordem_ = 0;
  std::unordered_map<Chave, std::vector<Entrada>, Dispersao> celulas_;
};
