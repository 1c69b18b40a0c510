// Check and repair of the calculation list before any stiffness is formed:
// duplicate, covered, unconnected and absurd bars, doubled supports, missing
// restraints, impossible offsets and floor edges without bars.
#pragma once

#include "workspace/core/Registos.h"

#include <array>

// Runs the checks over ListaCalculo, talking to the user through the message
// boxes; ListaModelo is never touched. True when it ran to its end, false when
// the user chose Abort on a description message (at any depth of the re-runs
// after new connections): the list then stays as the checks left it.
bool VerificaEstrutura1Click();

// The six load values Int[1..6] (q3, q2 and q4 pairs, end 1 then end 2) that a
// load with values q[1..6], lying on `origem` in its orientation, gives to the
// bar `destino` lying on it: each pair is read linearly at the distances of
// destino's ends from origem's Pontos1 and turned from origem's local axes to
// destino's (the pair angles are taken as 90 degrees). Slot 0 is unused.
// Throws FalhaNumerica when either bar has a NaN end.
std::array<double, 7> ValoresCargaTransferida(const Apontar& origem, const double q[7], const Apontar& destino);
