// Bar numbers of a whole list at once, for the redraw: the same numbers as
// IndiceEntidade(Primeiro, bar, Elmnt), found through a grid of the first ends
// instead of a walk of the list per bar.
#pragma once

#include "workspace/core/Registos.h"

#include <cstdint>
#include <vector>

class NumeracaoBarras {
 public:
  // Indexes the bars of the list from Primeiro (up to its end record).
  explicit NumeracaoBarras(Aponta Primeiro);
  // The number of a bar of that list: the 1-based position among the bars of the
  // first bar whose ends are within 0.001 m of its own, same orientation.
  // Throws FalhaNumerica where IndiceEntidade would.
  int Numero(const Apontar* barra) const;

 private:
  struct Chave {
    std::int64_t i, j, k;
    bool operator==(const Chave&) const = default;
  };
  struct Dispersao {
    std::size_t operator()(const Chave& c) const noexcept;
  };
  // A cell of the grid and where its numbers start in `numeros` (open addressing;
  // `quantos` 0 marks an empty slot).
  struct Casa {
    Chave chave{};
    int inicio = 0, quantos = 0;
  };
  static Chave Celula(const Ponto& p);
  const Casa* Procura(const Chave& c) const;

  Aponta primeiro;
  bool indexada = false;  // false: a coordinate is not finite or too large; walk the list
  std::vector<const Apontar*> barras;  // in list order, number = index + 1
  std::vector<Casa> casas;             // size a power of two, at least twice the cells
  std::vector<int> numeros;            // bar numbers grouped by cell, ascending within one
};
