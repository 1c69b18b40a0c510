// The records of one kind of a list, numbered in list order, by the cells of a 1 m
// grid that hold their ends: the searches near a point, a record or a segment look
// at the records of the cells around it instead of walking the whole list.
#pragma once

#include "workspace/core/CelulaGrelha.h"
#include "workspace/core/Registos.h"

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <vector>

class IndiceRegistos {
 public:
  // The records of kind tipo of the list from Primeiro (up to its end record).
  IndiceRegistos(Aponta Primeiro, Def_Car tipo);
  // A record appended to the list after the index was made: the next number.
  void Junta(Aponta r);
  int Tamanho() const { return static_cast<int>(registos.size()); }
  Aponta Registo(int i) const { return registos[static_cast<std::size_t>(i)]; }

  // Numbers, ascending, of the records with an end in the cells of the box of the
  // points `pontos` widened by `margem` (never fewer than those with an end within
  // `margem` of the box), and of every record with an end not finite or beyond
  // 1e12 m; every record when the box is not finite or holds many cells.
  std::vector<int> Candidatos(std::initializer_list<Ponto> pontos, double margem) const;

 private:
  using Chave = CelulaGrelha;
  static constexpr std::uint32_t Nenhum = CadeiasCelulas::Nenhuma;
  // A record number in one cell; a cell's numbers are chained in ascending order.
  struct Elo {
    int numero;
    std::uint32_t seguinte;
  };
  static bool Celula(const Ponto& p, Chave& k);
  void Acrescenta(const Chave& c, int numero);

  std::vector<Aponta> registos;
  std::vector<int> fora;  // an end not finite or far: always a candidate
  std::vector<Elo> elos;
  CadeiasCelulas cadeias;
};
