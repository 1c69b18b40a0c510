// "Rigidity": bar transformation matrices, element and global stiffness, and the
// out-of-core elimination of "Tempsas.tmp" (multipliers in "TempsKM.tmp"); the
// reduction and back substitution of every later solve.
//
// Both files are n x n / multiplier layouts of 8-byte reals in PastaTemporaria.
// The elimination writes, value for value, what a dense row-by-row Gaussian
// elimination writes, but skips the work that changes nothing (rows whose
// entry in the pivot column is 0, columns past a row's last non-zero), so its
// cost follows the profile of the matrix; zero spans stay holes in the files.
// Memory holds four rows of n reals plus O(n) bookkeeping.
#pragma once

#include "libraries/Mat.h"

#include <QString>
#include <cstdint>

// Fills T (rows 0..bars of ListaCalculo) with the block-diagonal axis matrices.
void DeterminaT(MTRZ_Type4& T);

// Numbering, element stiffness, assembly and elimination. False (after an error
// box, with both files deleted) when anything stops it.
bool CalculaRigidez(int NumeroBarras, MTRZ_Type4& T);
bool FactorizaRigidez();
bool TriangularizaRigidez(int n);

// B (slots 0..n) := B reduced with the stored multipliers. False after an error box.
bool ReduzTermoIndependente(int n, MTRZ_Type3& B);
// X (slots 0..n) := -(solution of the reduced system); X[n] := 1e16 before the
// negation when the last diagonal coefficient is 0. False after an error box
// (X left as it was).
bool RetroSubstituicao(int n, const MTRZ_Type3& B, MTRZ_Type3& X);

class FicheiroReais;
// Coefficient a[i][j] of the n x n matrix of the open file, as stored (8-byte
// real); 1e17 when n = 0. False with the file's error when it cannot be read.
bool LerCoeficiente(FicheiroReais& f, int i, int j, int n, double& valor);

// Record of the multiplier of pivot p and row r in "TempsKM.tmp" and its length.
std::int64_t RegistoMultiplicador(int n, int p, int r);
std::int64_t RegistosMultiplicadores(int n);

// Deletes "Tempsas.tmp" and "TempsKM.tmp" from PastaTemporaria.
void ApagaFicheirosRigidez();
