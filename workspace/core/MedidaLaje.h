// Measure of a floor from its boundary edges: signed area, centroid and the
// lengths of its first two edges.
#pragma once

#include "workspace/core/Consultas.h"
#include "workspace/core/Registos.h"

// The floor is the Lajes records from Primeiro whose Texto[1] is Nome, in list
// order. When its edges enclose no area (or there are none) Area := 1e-7 and the
// other out values keep what they had. A floor with fewer than two edges gets 0
// for the missing length. A NaN or infinite sum or result throws FalhaNumerica.
void DeterminaXGYG(Aponta Primeiro, double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2,
                   const TextoProcurado& Nome);
