// State of the slab design, footing design and column windows: their sheet lists
// and the slab-wide bar list.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"

extern ListaFolhas FolhasPlacas;      // slab design window
extern ListaFolhas FolhasFundacoes;   // footing design window
extern ListaFolhas FolhasPilares;     // column window
// The bars of the whole slab design; null until a slab design has run.
extern Armadura ListaArmadurasPlacas;
extern Armadura FimListaArmadurasPlacas;
// The column window's bars; null until its first "Dimensiona".
extern Armadura ListaArmadurasPilares;

// Back to the state before any slab, footing or column design (footings included).
void ReiniciaEstadoPlacas();
