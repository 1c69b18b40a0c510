// Undo journal record and its list.
#pragma once

#include "workspace/core/Registos.h"

#include <QStringList>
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
  // Deleted records: their place in the model list (0 = head) when deleted, so
  // that undo puts them back where they were.
  std::int32_t Posicao = -1;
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
// Unlinks and frees the newest journal record (nothing when the journal is empty).
void RetiraUltimoDesfazer();

// Takes back the newest group (the toolbar "Undo"): empties the selection, puts
// deleted records back, removes inserted ones and lowers NivelDesfazer when it is
// above 1. Returns the message-list lines ("1:=" + level, then "1:=" + the newest
// group) and whether the view must be redrawn (false when NivelDesfazer is 0).
struct ResultadoDesfazer {
  QStringList linhas;
  bool redesenhar = false;
};
ResultadoDesfazer DesfazerUltimoGrupo();
