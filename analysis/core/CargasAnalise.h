// Loads of the calculation list turned into one right-hand side: fixed-end
// forces of the distributed bar loads (local and global), the nodal load vector
// and their assembly by code numbers.
#pragma once

#include "libraries/Mat.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/Registos.h"

// 1 when x >= 0, else -1.
int Sinal(double x);

// Adds the fixed-end forces of a distributed load times Factor, in the local axes
// of the bar it lies on (slots 1..12: forces and moments at end 1, then at end 2),
// into FL. An applied load is minus these forces; they are what every stage reads
// a load's pairs, angles and torque as. They are linear in the load's values (a
// load of negative values is the opposite of the positive one, axial share
// included), and the factor scales the load as given.
void SomaForcasFixasLocais(const Apontar& Carga, std::array<double, 13>& FL, double Factor = 1.0);

// Adds the load's share into its bar's row of ForcasFixasLocais (row 0 when no
// bar has its ends in the same orientation) and rebuilds that bar's global row
// as T' x the local row.
void ForcasFixasCarga(int NumeroBarras, Aponta Lista, const Apontar* Carga, const MTRZ_Type4& T);
// The same with the bar numbers of the list indexed once (for a pass over every load).
void ForcasFixasCarga(int NumeroBarras, const NumeracaoBarras& numeros, const Apontar* Carga, const MTRZ_Type4& T);
// The same for a load whose bar number i is known (0: no bar), times Factor.
void ForcasFixasCargaBarra(int i, const Apontar* Carga, const MTRZ_Type4& T, double Factor = 1.0);
// Sizes both arrays to the bars of the list, zero, then every Cargas record in order.
void ForcasFixasCargas(Aponta Lista, const MTRZ_Type4& T);

// VectorCargas (slots 0..NumEquacoes) := minus every nodal load at its node's
// equation numbers; a load at no node is skipped.
void VectorCargasNodais(Aponta Lista);
// The same from the earthquake loads only (Pontual records named "Sism~1").
void VectorCargasSismo(Aponta Lista);

// F[code] += FG[i][k] for codes != 0, then F[j] += V[j], j = 1..n.
void AssemblaCargas(const MTRZ_Type2& FG, const MTRZ_Type3& V, int NumeroBarras, int n, const MTRZ_Type1& Codigos,
                    MTRZ_Type3& F);
