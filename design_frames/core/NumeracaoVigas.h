// Beam numbers of the frame design: the running numbers of the beams become one
// number per beam line, shared across stories, then consecutive from 1.
#pragma once

#include "workspace/core/Registos.h"

#include <array>

// Where a member stands, whatever the order and the sense it was drawn in: its
// lower end and then its upper end, each as (z, y, x) in mm, the lower end the one
// with the smaller (z, y, x). Members sort storey by storey from the bottom, then
// by y and x; at one node a line along x comes before a line along y.
std::array<long long, 6> ChaveLugar(const Apontar& r);
// The same for a member from a to b.
std::array<long long, 6> ChaveLugar(const Ponto& a, const Ponto& b);

// Numbers the beams of ListaCalculo (Texto[5]): one number per beam, shared by the
// bars of one beam line (found by the probe walk of NumeraVigasAlinhamentos) and
// by the runs of other stories that are the same in plan bar by bar (either
// sense); the beams numbered from 1 in the order of ChaveLugar of their first bar,
// so that the numbers do not depend on the order or the sense the bars were drawn
// in. Separate runs of one story never share a number. Another member continuing
// a beam line (not a column) and the distributed loads on a beam take its number.
void NumeraVigas();

// The three passes on their own, for tests and benchmarks.
void NumeraVigasAlinhamentos(Aponta Primeiro);
void NumeraVigasAndares(Aponta Primeiro);
void NumeraVigasConsecutivas(Aponta Primeiro);
