// State of the stiffness step that the load vectors, solves, combinations and
// earthquake loads read until the next "Rigidity": the node list with its
// equation numbers, the bars' code numbers, the number of equations and the bar
// transformation matrices. One place, with a reset for tests.
#pragma once

#include "libraries/Mat.h"
#include "workspace/core/Registos.h"

#include <utility>
#include <vector>

// One node of the structure: its point and the equation numbers of dx, dy, dz,
// rx, ry, rz (NumEq[1..6]; -1 not yet numbered, 0 restrained, k >= 1 equation k).
struct NoEstrutura {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  int NumEq[7] = {-1, -1, -1, -1, -1, -1, -1};
  NoEstrutura* Next = nullptr;
  NoEstrutura* Last = nullptr;
};

// Node list, ending in an empty sentinel node (Next == nullptr, NumEq all -1).
extern NoEstrutura* ListaNos;
// End of the node list while it is built; the cursor of node searches elsewhere.
extern NoEstrutura* FimListaNos;
// Rows 0..bars of 12 code numbers (entries 1..12); row 0 all zero.
extern MTRZ_Type1 NumerosCodigo;
extern int NumEquacoes;
// Rows 0..bars of 12 x 12 transformation matrices (local = T * global).
extern MTRZ_Type4 MatrizesT;
// The matrix argument of RGDGLOBAL; the matrix itself lives on disk.
extern MTRZ RigidezGlobal;
// Number of bars of the calculation list when NumerosCodigo was made (the
// numbering belongs to the present list only while this still matches).
extern int BarrasNumeradas;
// Ends of bars 1..n of the last factorisation that ran to its end (taken only
// then: numbering again does not vouch for the factor on disk), and whether it did.
extern std::vector<std::pair<Ponto, Ponto>> ExtremosNumerados;
extern bool RigidezConcluida;

// True when the last "Rigidity" ran to its end on a list whose bars, in order,
// had the ends that the bars of `Lista` have now.
bool NumeracaoDaLista(Aponta Lista);
// Notes the bars of `Lista` as those of the factor now on disk.
void GuardaExtremosFactorizados(Aponta Lista);

// Frees the node list and empties the arrays and the element stiffness.
void ReiniciaEstadoRigidez();
