// Global state of the structural analysis that the other subsystems read: the
// calculation list, the four stage flags and the diagram now on screen.
#pragma once

#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Registos.h"

#include <cstdint>
#include <vector>

// The grillage pieces of the last floor division (contour pieces, then interior
// ones) and its end record; made anew at every division.
extern Aponta ListaGrelha;
extern Aponta FimListaGrelha;
// The own weight of the floors that only allocate their loads, as the latest
// division shared it: kN/m along the bars lying from P1 to P2 (the bars of its
// shares, whatever pieces the division cut them into).
struct PesoAlocado {
  Ponto P1, P2;
  double q;
};
extern std::vector<PesoAlocado> PesoLajesAlocadas;
extern bool EstruturaPreparada;
extern bool RigidezCalculada;
extern bool EsforcosCalculados;
extern bool EnvolventeCalculada;
extern std::uint8_t TipoDiagrama;  // 0 none, 1 axial ... 6 torsion, 7 deformed shape

// Clears the four stage flags: the analysis must be redone from "Prepare Structure".
void InvalidaCalculo();

// The four flags, saved before and restored after the analysis appends records.
struct FlagsCalculo {
  bool preparada, rigidez, esforcos, envolvente;
};
FlagsCalculo GuardaFlags();
void RepoeFlags(const FlagsCalculo& f);

// Frees the calculation list and starts from the start values.
void ReiniciaEstadoAnalise();
