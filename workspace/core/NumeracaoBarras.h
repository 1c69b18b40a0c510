// Bar numbers of a whole list at once, for the redraw: the same numbers as
// IndiceEntidade(Primeiro, bar, Elmnt), found through a grid of the first ends
// instead of a walk of the list per bar.
#pragma once

#include "workspace/core/CelulaGrelha.h"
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
  // The bar of number n of that list, nullptr outside 1..count.
  int Quantas() const { return int(barras.size()); }
  const Apontar* Barra(int n) const {
    return n >= 1 && std::size_t(n) <= barras.size() ? barras[std::size_t(n) - 1] : nullptr;
  }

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

// The number the main view shows for a bar of the calculation list, the one name
// every list, message and sheet gives a bar: the number of the model bar with the
// same ends, else of the model bar it is a piece of (the division of a floor cuts
// the beams along its edges, and "Prepare Structure" then drops the whole beams, so
// the two lists number apart); a bar the model does not hold (a grillage bar)
// keeps its calculation number. Never throws: 0 for a bar with neither number.
class NumeracaoVista {
 public:
  NumeracaoVista(Aponta Modelo, Aponta Calculo) : modelo(Modelo), calculo(Calculo) {}
  int Numero(const Apontar* barra) const;
  // The same for the bar of calculation number n (n itself when the model does not
  // hold it).
  int NumeroDoCalculo(int n) const;
  // The number of the model bar that holds the bar: the same ends, else the first
  // model bar in list order whose segment holds both its ends within 0.001 m; 0
  // when none does.
  int NumeroNoModelo(const Apontar* barra) const;

 private:
  void IndexaPecas() const;
  NumeracaoBarras modelo, calculo;
  // The model bars by the cells of a grid their boxes touch, built at the first
  // piece looked up; bars too long or too far out for it are tried every time.
  mutable bool pecasIndexadas = false;
  mutable std::unordered_map<CelulaGrelha, std::vector<int>, DispersaoCelula> celulas;
  mutable std::vector<int> globais;
};
// One look-up against ListaModelo and ListaCalculo (a loop keeps a NumeracaoVista).
int NumeroVistaBarra(const Apontar* barra);
