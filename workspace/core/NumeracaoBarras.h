// Bar numbers of a whole list at once, for the redraw: the same numbers as
// IndiceEntidade(Primeiro, bar, Elmnt), found through a grid of the first ends
// instead of a walk of the list per bar.
#pragma once

#include "workspace/core/Registos.h"

#include <cstdint>
#include <unordered_map>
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
  static Chave Celula(const Ponto& p);

  Aponta primeiro;
  bool indexada = false;  // false: a coordinate is not finite or too large; walk the list
  std::vector<const Apontar*> barras;  // in list order, number = index + 1
  std::unordered_map<Chave, std::vector<int>, Dispersao> grelha;  // cell of Pontos1 -> numbers
};
