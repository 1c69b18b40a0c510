// Matrix library of the analysis: element stiffness of a bar (RGDELM), assembly
// of the sparse global stiffness (RGDGLOBAL), load-vector assembly
// (FFIX) and bar end forces and displacements after a solve (ESFORCOS).
// Units: m, kN, kNm; E and G arrive in GPa and are multiplied by 10^6.
#pragma once

#include "libraries/PaginasGrandes.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Per-bar code numbers: row = bar number (row 0 unused), entries 1..12.
using MTRZ_Type1 = std::vector<std::array<int, 13>>;
// Per-bar 12-vectors: row = bar number, entries 1..12.
using MTRZ_Type2 = std::vector<std::array<double, 13>>;
// Vector indexed from 0 (slot 0 collects restrained components).
using MTRZ_Type3 = std::vector<double>;
// Per-bar 12 x 12 transformation matrix: entry (r, c) at (r - 1) * 12 + c (in huge
// pages from 1 MB on: a first analysis fills it at once).
using MTRZ_Type4 = std::vector<std::array<double, 145>, AlocadorPaginasGrandes<std::array<double, 145>>>;
// General matrix.
using MTRZ = std::vector<std::vector<double>>;

inline double& EntradaT(std::array<double, 145>& t, int r, int c) { return t[(r - 1) * 12 + c]; }
inline double EntradaT(const std::array<double, 145>& t, int r, int c) { return t[(r - 1) * 12 + c]; }

// Local stiffness of a straight bar (Euler-Bernoulli, no shear deformation), dofs
// u1 u2 u3 th1 th2 th3 at end 1 then end 2; k[1..12][1..12]. E and G in GPa.
void RigidezLocal(double A, double E, double I2, double I3, double G, double J, double L, double k[13][13]);

// Forgets every element stiffness (start of a new "Rigidity").
void LimpaRigidezElementos();
// Room for the stiffness of bars 1..nbars at once, so that RGDELM never moves the
// ones already made.
void ReservaRigidezElementos(int nbars);
// Both at the start of a "Rigidity": the room of the last one is kept when it
// fits this one (a repeated analysis does not take its memory afresh).
void ComecaRigidezElementos(int nbars);

// Element stiffness of bar i: keeps Ke = T' k T and the values k is made from. The
// two work matrices are resized to 13 x 13 and receive k and Ke. False, and no
// stiffness kept, when L is not a positive finite length or a value is not finite.
bool RGDELM(int i, const MTRZ_Type4& MatrizesT, const MTRZ_Type1& NumerosCodigo, double A, double E, double I2,
            double I3, double G, double J, double L, MTRZ& Trabalho1, MTRZ& Trabalho2, const QString& pasta);

// Ke of bar i as kept by RGDELM; false when bar i has none (or no longer: see
// LargaRigidezesGlobais).
bool RigidezElementoGlobal(int i, double Ke[13][13]);
// Gives back the memory of every bar's Ke once the assembly has read them (a
// factorisation then has it): the values that k is made from stay for the bars'
// end forces.
void LargaRigidezesGlobais();

// The global stiffness as RGDGLOBAL assembles it: the upper triangle of the
// n x n symmetric matrix by columns (equations 1..n in the user's numbering;
// column c holds rows r <= c in increasing order, its diagonal always present).
struct MatrizEsparsa {
  int n = 0;
  std::vector<std::int64_t> inicio;  // [0..n]: column c (1..n) is entries inicio[c-1] .. inicio[c]-1
  std::vector<int> linha;            // row of each entry (1..n)
  std::vector<double> valor;
};
// The matrix of the last RGDGLOBAL, kept until the factorisation has read it.
MatrizEsparsa& MatrizGlobal();

// Assembles Ke of bars 1..nbars into K(code a, code b) for codes != 0 and keeps
// the upper triangle in MatrizGlobal. RigidezGlobal is cleared (the dense form
// is never made). Answers true; `pasta` and `erro` stay for the callers that
// pass them.
bool RGDGLOBAL(int n, int nbars, const MTRZ_Type1& NumerosCodigo, MTRZ& RigidezGlobal, const QString& pasta,
               QString* erro = nullptr);

// F (slots 0..n, zero on entry) += every fixed-end force of every bar at its code
// number when that is not 0, then + VectorCargas term by term.
void FFIX(const MTRZ_Type2& ForcasFixasGlobais, const MTRZ_Type3& VectorCargas, int nbars, int n,
          const MTRZ_Type1& NumerosCodigo, MTRZ_Type3& F);

// End displacements (local) and end forces (local) of bar i after a solve:
// d = T * (solution at the codes, 0 at code 0); F = k * d + T * FFG[i].
// SemRigidez := true, and both rows zero, when bar i has no stiffness from the
// last "Rigidity" or an array is too short for it.
void ESFORCOS(int n, int nbars, int i, const MTRZ_Type1& NumerosCodigo, const MTRZ_Type4& MatrizesT,
              const MTRZ_Type2& ForcasFixasGlobais, const MTRZ_Type3& Deslocamentos, MTRZ_Type2& EsforcosBarras,
              MTRZ_Type2& DeslocamentosBarras, bool& SemRigidez, const QString& pasta);
