// Results of the analysis that the diagrams, reactions and design read: the
// fixed-end forces and load vector of the last solve, the displacements, the
// bars' end forces and displacements, and the store of effort polynomials.
// One place, with a reset for tests.
#pragma once

#include "libraries/Mat.h"

#include <vector>

// c + a1 x + a2 x^2 + a3 x^3 + a4 x^4 + a5 x^5, x in metres from Pontos1 (the
// coefficients only: the store holds eleven per bar, case and column).
struct Polinomio {
  double a1 = 0.0;
  double a2 = 0.0;
  double a3 = 0.0;
  double a4 = 0.0;
  double a5 = 0.0;
  double c = 0.0;
  double Valor(double x) const { return c + x * (a1 + x * (a2 + x * (a3 + x * (a4 + x * a5)))); }
  double Derivada(double x) const { return a1 + x * (2 * a2 + x * (3 * a3 + x * (4 * a4 + x * 5 * a5))); }
};

struct Direccao {
  Polinomio Dir1;
  Polinomio Dir2;
  Polinomio Dir3;
};

// The eleven polynomials of one bar (Transv.Dir1 and Flector.Dir1 stay zero).
struct Equacoes {
  Polinomio Axial;     // tension positive
  Direccao Transv;     // shears along local 2 and 3
  Direccao Flector;    // Dir3: about local 2 with the shear along 3 (EI2); Dir2: about local 3 (EI3)
  Polinomio Torcao;
  Direccao Deform;     // displacements along local 1, 2, 3
};

// [0..NumCasos][0..NumColunas][0..bars]; index 0 unused at every level.
extern std::vector<std::vector<std::vector<Equacoes>>> TabelaEquacoes;
extern int NumCasos;
extern int NumColunas;

extern MTRZ_Type2 ForcasFixasLocais;   // rows 0..bars; row 0 collects loads of no bar
extern MTRZ_Type2 ForcasFixasGlobais;
extern MTRZ_Type3 VectorCargas;        // slots 0..NumEquacoes: minus the nodal loads
extern MTRZ_Type3 Deslocamentos;       // solution of the last solve, slots 0..NumEquacoes
extern MTRZ_Type2 EsforcosBarras;      // local end forces F1..F12 per bar
extern MTRZ_Type2 DeslocamentosBarras; // local end displacements D1..D12 per bar

// The envelope over the load combinations: per combination c (1..) and state s
// (1 dead loads alone, 2 the combination) the local end forces and end
// displacements of every bar, [0..combinations][0..2][0..bars].
extern std::vector<std::vector<MTRZ_Type2>> EsforcosCombinacoes;
extern std::vector<std::vector<MTRZ_Type2>> DeslocamentosCombinacoes;
// [0..2][0..positions]: 1.0 in row 1 and 2.0 in row 2; the value selects the
// rule of FactorCombinacao for a load at that position.
extern std::vector<std::vector<double>> EstadosCombinacao;

void ReiniciaEstadoEsforcos();
