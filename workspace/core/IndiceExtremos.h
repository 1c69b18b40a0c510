// Spatial index of the records of a list by both their end points, so that the
// searches "a record with these ends" and "a record with an end near this point"
// look only at the records near the point instead of walking the whole list.
#pragma once

#include "workspace/core/Registos.h"
#include "workspace/core/CelulaGrelha.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class IndiceExtremos {
 public:
  // Cell edge in metres; searches take tolerances up to this.
  explicit IndiceExtremos(double celula = 0.01) : celula(celula) {}

  // Indexes r by both ends. Records are ranked in the order they are joined, which
  // is list order when the list is joined from its head and appended to as it grows.
  // A record with a coordinate that is not finite matches nothing and is left out.
  void Junta(Aponta r);
  // Joins every record of the list from Primeiro (end record excluded) that passes.
  template <typename F>
  void JuntaLista(Aponta Primeiro, F passa) {
    for (Aponta p = Primeiro; p && p->Next; p = p->Next)
      if (passa(*p)) Junta(p);
  }

  // The earliest joined record with an end strictly closer than tol to P for which
  // aceita(record) holds; nullptr when none.
  template <typename F>
  Aponta Primeiro(const Ponto& P, double tol, F aceita) const {
    if (!Finito(P)) return nullptr;
    const Entrada* melhor = nullptr;
    const std::int64_t cx = Celula(P.x), cy = Celula(P.y), cz = Celula(P.z);
    const std::int64_t r = tol > celula ? std::int64_t(std::ceil(tol / celula)) : 1;
    for (std::int64_t i = -r; i <= r; ++i)
      for (std::int64_t j = -r; j <= r; ++j)
        for (std::int64_t k = -r; k <= r; ++k) {
          const auto it = celulas.find(Chave{cx + i, cy + j, cz + k});
          if (it == celulas.end()) continue;
          for (const Entrada& e : it->second) {
            if (melhor && melhor->ordem <= e.ordem) continue;
            if (Perto(e.registo->Pontos1, P, tol) || Perto(e.registo->Pontos2, P, tol))
              if (aceita(*e.registo)) melhor = &e;
          }
        }
    return melhor ? melhor->registo : nullptr;
  }

  // The earliest record of kind Tipo whose ends are A and B (each strictly closer
  // than tol), in the same orientation, or also reversed when Ambas.
  Aponta Segmento(const Ponto& A, const Ponto& B, Def_Car Tipo, double tol, bool Ambas) const;
  // The earliest record of kind Tipo with an end strictly closer than tol to P.
  Aponta NoPonto(const Ponto& P, Def_Car Tipo, double tol) const;

  static bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
  static bool Perto(const Ponto& a, const Ponto& b, double tol) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < tol * tol;
  }

 private:
  using Chave = CelulaGrelha;
  using Hash = DispersaoCelula;
  struct Entrada {
    std::int64_t ordem;
    Aponta registo;
  };
  std::int64_t Celula(double v) const {
    const double c = std::floor(v / celula);
    return c > 4e18 ? std::int64_t(4e18) : c < -4e18 ? std::int64_t(-4e18) : std::int64_t(c);
  }
  double celula;
  std::int64_t ordem = 0;
  std::unordered_map<Chave, std::vector<Entrada>, Hash> celulas;
};
