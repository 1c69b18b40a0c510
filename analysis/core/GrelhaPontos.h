// Points indexed by a grid of cells twice the search tolerance wide, so that the
// first item near a point is found without walking every item: each item is
// looked for in its own cell and the 26 around it.
#pragma once

#include "workspace/core/Registos.h"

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
  // Calls f with the entries of P's own cell and of each of the 26 around it.
  template <class F>
  void Celulas(const Ponto& P, F f) const {
    if (!Finito(P)) return;
    const Chave c = Celula(P);
    for (std::int64_t i = -1; i <= 1; ++i)
      for (std::int64_t j = -1; j <= 1; ++j)
        for (std::int64_t k = -1; k <= 1; ++k) {
          const auto it = celulas_.find(Chave{c.i + i, c.j + j, c.k + k});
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
