// Rib geometry of ribbed floors with block formers: the rib width and spacing that
// the product name of a floor gives, used to space the floor grillage and by the
// slab strips.
#pragma once

#include "workspace/core/Registos.h"

// S is a floor's first edge (Lajes) or a bar carrying the floor's values. b starts
// as S's Int[2]; a product text (Texto[4]) longer than 8 characters is tested in
// this order, a later match overriding an earlier one:
//   "BP" -> b 0.10, Delta 0.80;  "BA" and "N12" -> 0.12, 0.80;
//   "BA" and "N15" -> 0.15, 0.83;  "BA" and "N20" -> 0.20, 0.88.
// Delta stays as given when nothing matches.
void VerificaDeltaLaje(const Apontar& S, double& Delta, double& b);
// The same, the rib width not wanted.
double VerificaDeltaLaje(const Apontar& S, double Delta);
