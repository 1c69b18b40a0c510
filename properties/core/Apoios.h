// Supports: the simple support at a node and the continuous supports along floor
// edges, and what the supports dialog does with its tick boxes, as plain values.
#pragma once

#include "workspace/core/Registos.h"

// The dialog's node and mode, kept between openings.
extern Ponto PontoApoio;
extern bool ModoApoioContinuo;
void IndicaValorApoio(double xa1, double ya1, double za1, bool ApoioCont);
void ReiniciaEstadoApoios();

// The tick boxes CheckBox1..CheckBox10: Caixa[1..6] the restraints dx..rz
// (Int[1..6]); Caixa[7], Caixa[8] "( + )", "( - )" of direction 1 (Int[9], Int[10]);
// Caixa[9], Caixa[10] those of direction 2 (Int[11], Int[12]).
struct DialogoApoio {
  bool Caixa[11] = {};
};
// The slot of a support that box k shows.
int SlotCaixaApoio(int k);

// The support at PontoApoio: the first Apoio of the model whose Pontos1 differs from
// it by less than 0.001 in each of x, y and z; PontAp := the model record.
bool ProcuraApoioNo(Aponta& PontAp);
// A selected bar lying on a floor edge: true with a copy of the edge in bordo.
bool BarraDeBordo(const Apontar* seleccionado, Apontar& bordo);
// The continuous support on a floor-edge bar (ends within 1e-4, either
// orientation); PontAp := the model record itself.
bool ApoioContinuoDaBarra(const Apontar* barra, Aponta& PontAp);

// Activation: the restraints ticked, the eccentricity boxes as last used, then the
// values of the support at the node, or of the last floor-edge bar with one.
void ActivaApoio(DialogoApoio& d);
// After a user click on box k (7..10): both boxes of its direction ticked is an
// error; both are unticked. False when that happened.
bool VerificaDireccao(DialogoApoio& d, int k);
// OK: changes the supports found in place and adds the missing ones, one undo
// group each.
void OkApoio(const DialogoApoio& d);
// Erase: the support at the node (undoable), or the continuous supports of the
// selected floor-edge bars.
void ApagaApoio();
