// Node and equation numbering of the calculation list: distinct nodes in order of
// first appearance of the bar ends, equation numbers (supports first) and the
// bars' code numbers.
#pragma once

#include "analysis/core/EstadoRigidez.h"
#include "workspace/core/Registos.h"
#include "workspace/core/VistaRegistos.h"

#include <QString>

// Rebuilds ListaNos from the bars of the list; returns the number of nodes.
int NumeraNos(Aponta Lista);
// NumeraNos, equation numbers, NumerosCodigo and NumEquacoes.
void NumeraEquacoes(Aponta Lista);
// For the k-th bar (1-based, list order) of the list last numbered: whether both
// its ends found the same node (-1 when that numbering did not reach it).
int ExtremosNoMesmoNo(int k);
// Node search: the first node at most 0.001 m from P; nullptr when none.
NoEstrutura* ProcuraNo(const Ponto& P);
// Node and direction (1..6) of equation eq; nullptr when no node holds it.
NoEstrutura* NoDaEquacao(int eq, int& direccao);
// "dx", "dy", "dz", "rx", "ry", "rz".
QString NomeDireccao(int direccao);
