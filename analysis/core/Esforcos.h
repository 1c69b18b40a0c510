// Single-case efforts: one solve for all loads of the calculation list, the end
// forces of every bar and its eleven polynomials (axial force, shears, moments,
// torsion, displacements) in the result store.
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "workspace/core/Registos.h"

#include <vector>

void ZeraPolinomio(Polinomio& p);
void ZeraEquacoes(int caso, int coluna, int barra);

// Load intensities of one bar at its two ends, summed over its distributed loads:
// axial (towards -1 for positive values, as the fixed-end forces take them),
// along -2 and -3, and torques about 1.
struct IntensidadesBarra {
  double N1 = 0, N2 = 0;
  double Q21 = 0, Q22 = 0;
  double Q31 = 0, Q32 = 0;
  double T1 = 0, T2 = 0;
};
// Adds the load's intensities times f (linear in its values, like its fixed-end forces).
void SomaIntensidades(const Apontar& carga, IntensidadesBarra& s, double f = 1.0);
// Intensities of every bar of the list (index = bar number; row 0 unused): each
// distributed load counted once, on the bar with its ends in the same orientation.
std::vector<IntensidadesBarra> IntensidadesDasBarras(Aponta Lista);

// The polynomials of a bar from its local end forces F[1..12], end displacements
// D[1..12] and load intensities. E of the bar in GPa. A bar shorter than 1e-9 m
// (or without EA, EI2, EI3) keeps only the terms that do not divide by them.
Equacoes PolinomiosBarra(const Apontar& barra, const std::array<double, 13>& F, const std::array<double, 13>& D,
                         const IntensidadesBarra& q);

// True when every coefficient of the eleven polynomials is finite.
bool EquacoesFinitas(const Equacoes& e);
// True when every value of the rows is finite.
bool ValoresFinitos(const MTRZ_Type2& m);
bool ValoresFinitos(const MTRZ_Type3& v);
// The error box of a solve whose numbers overflowed.
void AvisaTransbordo();

// One solve with the present ForcasFixasGlobais and VectorCargas; end forces and
// displacements of every bar. False after an error box (nothing changed beyond
// the load vector; a solve that overflowed leaves the displacements and end
// forces at zero).
bool CalculaEsforcosElementos(Aponta Lista, const MTRZ_Type4& T, MTRZ_Type2& Resultado);
// VectorCargasNodais, ForcasFixasCargas, then CalculaEsforcosElementos.
bool CalculaEsforcos(Aponta Lista, const MTRZ_Type4& T, MTRZ_Type2& Resultado);

// Store [1][1] rebuilt from the present end forces, displacements and loads
// (NumCasos = NumColunas = 1); no solve.
void CalculaEqu();

// "Efforts": refuses with "Calculate First the Rigidity!" when the numbering is
// not that of the present calculation list; else solves and fills the store.
// True when the store was filled; an overflowing result empties the store and
// clears EsforcosCalculados.
bool CalculaEsforcosCasoUnico();
