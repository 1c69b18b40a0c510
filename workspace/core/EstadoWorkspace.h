// Global state of the structure model and workspace: the model and selection
// lists, the undo journal and the window titles. One place, with a reset for tests.
#pragma once

#include "workspace/core/Desfazer.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <cstdint>

extern Aponta ListaModelo;
extern Aponta FimListaModelo;
extern Aponta ListaSeleccao;
extern Aponta FimListaSeleccao;
// The calculation list: the copy of the model the analysis numbers, loads and
// solves. An empty list until the first "Prepare Structure"; the analysis fills
// and resets it.
extern Aponta ListaCalculo;
extern RegistoDesfazer* ListaDesfazer;
extern RegistoDesfazer* FimListaDesfazer;
extern std::int32_t NivelDesfazer;
extern bool ModoSeleccao;
// The floor being drawn: its name (set by the floor dialog's "Insert", cut to 25)
// and the model record that became its first edge when the floor tool went down.
extern Strng NomeNovaLaje;
// The properties the floor dialog showed at "Insert" (Int[1..16], Texto[2..5]):
// every edge drawn for the floor takes them.
extern Apontar PropriedadesNovaLaje;
extern Aponta InicioLaje;
// Window captions, slots 1..16 (slot 0 unused).
extern QString TitulosForms[17];

// Fills TitulosForms with the sixteen window captions.
void PreencheTitulos();
// Frees everything and starts from empty lists, an empty journal and the start values.
void ReiniciaEstadoWorkspace();
// Replaces the model by an empty list (keeps the journal).
void EsvaziaModelo();
// Empties the selection list.
void EsvaziaSeleccao();
