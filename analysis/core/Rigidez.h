// "Rigidity": bar transformation matrices, element and global stiffness, and the
// factorisation K(P,P) = L D L' into the working folder; the reduction and back
// substitution of every later solve.
//
// The elimination order P keeps the six equations of a node together: minimum
// degree on the node graph for a factor that fits the memory budget (supernodal,
// in memory, then written out), reverse Cuthill-McKee with a row-by-row profile
// elimination that holds only the rows still reached when it does not. The
// equation numbers that the user and the other commands see never change.
//
// Files (8-byte reals in PastaTemporaria):
//   "Tempsas.tmp": n; the number of entries m of L; the equation eliminated at
//     positions 1..n; the pivots D_1..D_n; the n + 1 starts of the columns of L
//     (in entries of "TempsKM.tmp").
//   "TempsKM.tmp": the multipliers: for each column j of L in turn, the pairs
//     (row position i > j, L_ij), 2m reals.
#pragma once

#include "libraries/Mat.h"

#include <QString>
#include <cstdint>

// Fills T (rows 0..bars of ListaCalculo) with the block-diagonal axis matrices.
void DeterminaT(MTRZ_Type4& T);

// Numbering, element stiffness, assembly and factorisation. False (after an error
// box, with both files deleted) when anything stops it. TriangularizaRigidez
// factorises the matrix that RGDGLOBAL left in MatrizGlobal (and frees it).
bool CalculaRigidez(int NumeroBarras, MTRZ_Type4& T);
bool FactorizaRigidez();
bool TriangularizaRigidez(int n);

// B (slots 1..n) := B reduced with the stored multipliers (an intermediate that
// only RetroSubstituicao reads). False after an error box.
bool ReduzTermoIndependente(int n, MTRZ_Type3& B);
// X (slots 1..n) := -(solution of the reduced system); with n = 0, X[0] :=
// B[0] / 1e17. False after an error box (X left as it was).
bool RetroSubstituicao(int n, const MTRZ_Type3& B, MTRZ_Type3& X);

class FicheiroReais;
// Coefficient (i, j) of the factor whose "Tempsas.tmp" is open in f, in
// elimination positions: the pivot D_i when i == j, the multiplier L_ij below
// the diagonal, the reduced row D_i L_ji above it (0 where none is stored);
// 1e17 when n = 0. False when a file cannot be read.
bool LerCoeficiente(FicheiroReais& f, int i, int j, int n, double& valor);

// Memory the factorisation may hold, in bytes (a setting; 1 GB at start).
inline constexpr std::int64_t OrcamentoMemoriaInicial = std::int64_t{1} << 30;
std::int64_t& OrcamentoMemoriaSolver();
// Whether the last factorisation that ran to its end was made in memory (else
// it streamed through the files).
bool FactorEmMemoria();

// Holds the factorisation to one thread in the calling thread: CHOLMOD's OpenMP
// regions and the BLAS under it (OpenBLAS when it is the system's BLAS; the
// reference BLAS has no threads of its own). Called before every
// factorisation, so that a plain start never waits on threads spinning for work
// on a busy machine; no environment variable is needed or read.
void UmFioNoSolver();

// Deletes "Tempsas.tmp" and "TempsKM.tmp" from PastaTemporaria.
void ApagaFicheirosRigidez();

// A factor made in memory is also kept there after it is written (in the room the
// factorisation made it in, so that keeping it takes no memory of its own), and the
// solves read it there while both files are still the ones written (same inode,
// size and modification time); otherwise they read the files. Bytes a kept factor
// may hold.
inline constexpr std::int64_t FactorGuardadoMaximo = std::int64_t{512} << 20;
// Whether the solves would now read the factor from memory.
bool FactorGuardadoEmUso(int n);
// Forgets the kept factor (the files stay).
void EsqueceFactorGuardado();
