// Lookups of one design press, built once per press so that the press grows with
// the size of the frame: the bars of the calculation list by place, their numbers,
// and the reinforcement bars and stirrups of the design list by place. Every lookup
// gives the same answer as the walk of the list it replaces; the searches use them
// while they are active and walk the lists otherwise.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/CelulaGrelha.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/Registos.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// Items (numbered 0, 1, ... in list order) by the cells of a grid their boxes
// touch; items too large or too far out for the grid are tried by every query.
// Entered first, then laid out once in flat arrays (Arruma) before any query.
class GrelhaCaixas {
 public:
  explicit GrelhaCaixas(double celula) : celula(celula) {}
  // Enters item n (n grows by one with each call) with the box lo..hi.
  void Junta(int n, const Ponto& lo, const Ponto& hi);
  // After the last Junta: each cell's items in one run of a flat array.
  void Arruma();
  // Items whose box may contain P, ascending; the "everywhere" items come first
  // in `sempre`, the ones of P's cell in `daCelula` (each ascending).
  void NoPonto(const Ponto& P, std::span<const int>& sempre, std::span<const int>& daCelula) const;
  // Items whose box may meet the box lo..hi, ascending and without repeats; false
  // when the box is too large or too far out (the caller then walks its list).
  bool NaCaixa(const Ponto& lo, const Ponto& hi, std::vector<int>& saida) const;

 private:
  using Chave = CelulaGrelha;
  bool Indices(const Ponto& lo, const Ponto& hi, Chave& a, Chave& b) const;
  // The items of cell c.
  std::span<const int> DaCelula(const Chave& c) const;
  std::size_t Posicao(const Chave& c) const;
  struct Casa {
    Chave chave;
    std::uint32_t inicio = 0, fim = 0;  // its items in `itens`; none when equal
  };
  double celula;
  std::vector<std::pair<Chave, int>> entradas;  // until Arruma
  // The cells that hold items, open-addressed: a power of two, never more than half full.
  std::vector<Casa> casas;
  int desvio = 64;
  std::vector<int> itens;
  std::vector<int> globais;
};

// The bars of a press's calculation list by place, and their numbers.
class IndiceBarrasCalculo {
 public:
  explicit IndiceBarrasCalculo(Aponta Primeiro);
  Aponta Lista() const { return primeiro; }
  // The first Elmnt bar of the list (in list order) with finite ends whose box,
  // widened by the reach of the segment tests, holds P and that passes serve(bar).
  template <class F>
  Aponta Primeira(const Ponto& P, F serve) const {
    std::span<const int> sempre, daCelula;
    grelha.NoPonto(P, sempre, daCelula);
    int melhor = -1;
    for (int n : sempre)
      if (serve(*barras[std::size_t(n)])) {
        melhor = n;
        break;
      }
    for (int n : daCelula) {
      if (melhor >= 0 && n >= melhor) break;
      if (serve(*barras[std::size_t(n)])) {
        melhor = n;
        break;
      }
    }
    return melhor < 0 ? nullptr : barras[std::size_t(melhor)];
  }
  const NumeracaoBarras& Numeros() const { return numeros; }
  // Every Elmnt record of the list, in list order, with its two ends: walked
  // without touching the records. No1, No2: the numbers of its ends among Nos().
  struct Elemento {
    Ponto P1, P2;
    Aponta registo;
    std::uint32_t No1 = 0, No2 = 0;
  };
  const std::vector<Elemento>& Elementos() const { return elementos; }
  // The ends of the elements, each point once (the same bits of its coordinates):
  // a question asked of every end is asked once per node.
  const std::vector<Ponto>& Nos() const { return nos; }

 private:
  Aponta primeiro;
  std::vector<Aponta> barras;
  std::vector<Elemento> elementos;
  std::vector<Ponto> nos;
  GrelhaCaixas grelha;
  NumeracaoBarras numeros;
};

// The reinforcement bars of a design list by place: the longitudinal bars by the
// box of their segment, the stirrups by the mid-point between their first end and
// the first node of their second anchorage.
class IndiceArmaduras {
 public:
  explicit IndiceArmaduras(Armadura Primeira);
  Armadura Lista() const { return primeira; }
  // The longitudinal bars (T_P3, T_N3, T_P2, T_N2) whose segment may meet the box
  // lo..hi, in list order; false when the box is too large for the grid.
  bool Longitudinais(const Ponto& lo, const Ponto& hi, std::vector<Armadura>& saida) const;
  // The stirrups whose mid-point may lie in the box lo..hi, in list order; false
  // when the box is too large for the grid.
  bool Estribos(const Ponto& lo, const Ponto& hi, std::vector<Armadura>& saida) const;

 private:
  Armadura primeira;
  std::vector<Armadura> longitudinais, estribos;
  GrelhaCaixas grelhaLongitudinais, grelhaEstribos;
  mutable std::vector<int> indices;
};

// While one lives, the frame design's bar searches over its list (the runs' end
// connections among them), the bar numbers of the sampling and the section drawings
// over its design list use the indexes above. The design list is indexed only when asked (IndexaArmaduras), at a step
// that no longer appends to it; a later step that changes it drops the index.
class IndicesDimensionamento {
 public:
  explicit IndicesDimensionamento(Aponta Calculo);
  ~IndicesDimensionamento();
  IndicesDimensionamento(const IndicesDimensionamento&) = delete;
  IndicesDimensionamento& operator=(const IndicesDimensionamento&) = delete;

  static IndicesDimensionamento* Activos();
  // The bar index when it indexes the list that starts at Primeiro.
  static const IndiceBarrasCalculo* Barras(Aponta Primeiro);
  // The design list index when it indexes the list that starts at Primeira.
  static const IndiceArmaduras* Armaduras(Armadura Primeira);

  void IndexaArmaduras(Armadura Primeira);
  void LargaArmaduras();
  // The view numbers of the bars of the indexed list, built at the first call.
  const NumeracaoVista& NumerosVista() const;

 private:
  IndiceBarrasCalculo barras;
  BarrasNosExtremos extremos;
  mutable std::optional<NumeracaoVista> vista;
  std::unique_ptr<IndiceArmaduras> armaduras;
  IndicesDimensionamento* anterior;
};

// The number of a bar of the calculation list (its position among the bars, as
// IndiceEntidade gives it), 0 when it has none; from the active indexes when they
// index the calculation list.
int NumeroBarraDimensionamento(const Apontar* barra);
// The number the main view shows for a bar of the calculation list (NumeracaoVista),
// the name a design press gives a bar in its messages and sheets; from the active
// indexes when they index the calculation list.
int NumeroVistaDimensionamento(const Apontar* barra);
// The same for the bar of calculation number n.
int NumeroVistaDimensionamento(int n);
// The bar of calculation number n (its 1-based place among the Elmnt records of
// the calculation list), nullptr when there is none.
const Apontar* BarraDimensionamento(int n);
// How a design message names the member of calculation number n: its view number
// and its storey, "12 (Story[2])" ("12 (Story[])" when the storey text is not a
// whole number), so that a message points at the member that is short and not
// only at the run it belongs to.
QString NomeMembroDimensionamento(int n);
