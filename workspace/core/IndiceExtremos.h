// Spatial index of the records of a list by both their end points, so that the
// searches "a record with these ends" and "a record with an end near this point"
// look only at the records near the point instead of walking the whole list.
#pragma once

#include "workspace/core/Registos.h"
#include "workspace/core/CelulaGrelha.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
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
    std::size_t n = 0;  // room for both ends of each at once: no copy as it fills
    for (Aponta p = Primeiro; p && p->Next; p = p->Next) n += passa(*p) ? 1 : 0;
    entradas.reserve(entradas.size() + 2 * n);
    for (Aponta p = Primeiro; p && p->Next; p = p->Next)
      if (passa(*p)) Junta(p);
  }

  // The earliest joined record with an end strictly closer than tol to P for which
  // aceita(record) holds; nullptr when none.
  template <typename F>
  Aponta Primeiro(const Ponto& P, double tol, F aceita) const {
    const Entrada* melhor = nullptr;
    Percorre(P, tol, [&](const Entrada& e) {
      if (!(melhor && melhor->ordem <= e.ordem) && aceita(*e.registo)) melhor = &e;
    });
    return melhor ? melhor->registo : nullptr;
  }

  // Every joined record with an end strictly closer than tol to P for which
  // aceita(record) holds, each once, in the order joined.
  template <typename F>
  std::vector<Aponta> Todos(const Ponto& P, double tol, F aceita) const {
    std::vector<const Entrada*> achadas;
    Percorre(P, tol, [&](const Entrada& e) {
      if (aceita(*e.registo)) achadas.push_back(&e);
    });
    std::sort(achadas.begin(), achadas.end(), [](const Entrada* a, const Entrada* b) { return a->ordem < b->ordem; });
    std::vector<Aponta> v;
    for (const Entrada* e : achadas)
      if (v.empty() || v.back() != e->registo) v.push_back(e->registo);
    return v;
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
  static constexpr std::uint32_t Nenhuma = CadeiasCelulas::Nenhuma;
  // A record in one cell; the records of a cell are chained in the order joined.
  struct Entrada {
    Aponta registo;
    std::uint32_t ordem, seguinte;
  };
  // The cell edges lie off the round coordinates models are drawn on (0.377 of a
  // cell past each multiple), so that a point and its tolerance mostly fit one cell.
  std::int64_t Celula(double v) const {
    const double c = std::floor(v / celula - 0.377);
    return c > 4e18 ? std::int64_t(4e18) : c < -4e18 ? std::int64_t(-4e18) : std::int64_t(c);
  }
  // The cells along one axis that can hold a coordinate within tol of v: those
  // from v - tol to v + tol, widened by far more than the rounding of the distance
  // test and of v -/+ tol, never beyond r cells from v's own.
  void Alcance(double v, double tol, std::int64_t r, std::int64_t& de, std::int64_t& ate) const {
    const std::int64_t c = Celula(v);
    const double folga = 1.001 * tol + 1e-12 * std::fabs(v);
    de = std::max(Celula(v - folga), c - r);
    ate = std::min(Celula(v + folga), c + r);
  }
  // f(entry) for every entry of the cells about P with an end strictly closer than
  // tol to P (a record with its ends in two such cells comes twice).
  template <typename F>
  void Percorre(const Ponto& P, double tol, F f) const {
    if (!Finito(P)) return;
    const std::int64_t r = tol > celula ? std::int64_t(std::ceil(tol / celula)) : 1;
    std::int64_t de[3], ate[3];
    Alcance(P.x, tol, r, de[0], ate[0]);
    Alcance(P.y, tol, r, de[1], ate[1]);
    Alcance(P.z, tol, r, de[2], ate[2]);
    for (std::int64_t i = de[0]; i <= ate[0]; ++i)
      for (std::int64_t j = de[1]; j <= ate[1]; ++j)
        for (std::int64_t k = de[2]; k <= ate[2]; ++k)
          for (std::uint32_t n = cadeias.Cabeca(Chave{i, j, k}); n != Nenhuma; n = entradas[n].seguinte) {
            const Entrada& e = entradas[n];
            if (Perto(e.registo->Pontos1, P, tol) || Perto(e.registo->Pontos2, P, tol)) f(e);
          }
  }
  void Acrescenta(const Chave& c, const Entrada& e);
  double celula;
  std::uint32_t ordem = 0;
  std::vector<Entrada> entradas;
  CadeiasCelulas cadeias;
};
