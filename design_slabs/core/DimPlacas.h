// The slab design: each strip of a floor designed from its samples (joists,
// ribbed-floor blocks, standard and added bars, joints and anchorage), and the
// "Calculate" run of the slab window over every floor of the calculation list.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Registos.h"

#include <QStringList>
#include <unordered_map>

// True when the result store holds an Effort or Envelope for every bar of the
// calculation list.
bool ResultadosPlacasDisponiveis();

// Designs the strip whose first bar is S and appends its bars to the slab-wide
// list (Lista, Fim); di_VG is the joist carry of the run.
void DimensionaFaixa(Aponta S, Armadura& Lista, Armadura& Fim, double& di_VG);

// Bars of the slab-wide list from Primeira that the joins of two strips' bars made
// thicker (Antes: each bar's diameter before the joins), or joined from several
// strips' bars, and that now lie nearer a
// bar of their layer beside them than the clear distance (the larger diameter,
// 20 mm): the bars of that line move across, away from it, by what they lack, when
// a bar of the layer stands beside them on the other side with the room to spare.
// Returns how many lines moved.
int AfastaBarrasEngrossadas(Armadura Primeira, const std::unordered_map<const ArmaduraP*, int>& Antes);

// The run of "Calculate" after the window has drawn the structure: new sheets and
// bar list, every design mark reset, all floors designed strip by strip, the
// quantity sheet. Returns the numbers of the sheets to list (all but the trailing
// empty one). Escala: the window's scale, for the quantity table.
QStringList DimensionaPlacas(double Escala);

