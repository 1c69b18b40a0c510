// Beam numbers of the frame design: the running numbers of the beams become one
// number per beam line, shared across stories, then consecutive from 1.
#pragma once

#include "workspace/core/Registos.h"

// Renumbers the labels Texto[5] of the beams of ListaCalculo. Along each beam's
// line a probe point moves in 1 cm steps from 1 cm past its end forward, then from
// 1 cm inside its end backward, and every bar along the line it finds, drawn in
// either sense, takes the beam's label; then bars with the same plan ends (either
// sense) take the label of the beam; finally the beam labels become consecutive from 1.
void NumeraVigas();

// The three passes on their own, for tests and benchmarks.
void NumeraVigasAlinhamentos(Aponta Primeiro);
void NumeraVigasAndares(Aponta Primeiro);
void NumeraVigasConsecutivas(Aponta Primeiro);
