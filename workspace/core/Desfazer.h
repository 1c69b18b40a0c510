// Undo journal record and its list.
#pragma once

#include "workspace/core/Registos.h"

#include <cstdint>

struct RegistoDesfazer {
  std::uint8_t Operacao = 0;  // 0 deleted (undo puts it back), 1 inserted (undo removes it)
  Def_Car Tipos = Elmnt;
  bool Gravar = false;
  bool Visivel = false;
  bool Calcular = false;
  std::int32_t NumUndo = 0;
  Ponto Pontos1;
  Ponto Pontos2;
  Strng Texto[7];
  double Ang = 0.0;
  double Int[17] = {};
  RegistoDesfazer* Next = nullptr;
  RegistoDesfazer* Last = nullptr;
};

constexpr std::uint8_t OperacaoApagado = 0;
constexpr std::uint8_t OperacaoInserido = 1;

// Appends a journal record into the journal's end record and links a new end.
// Returns the filled record.
RegistoDesfazer* AcrescentaDesfazer(const RegistoDesfazer& dados);
// Empties the journal and sets NivelDesfazer to 0.
void ReiniciaDesfazer();
// The newest journal record (the one before the end record), or nullptr.
RegistoDesfazer* UltimoDesfazer();
