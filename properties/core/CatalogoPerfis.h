// Built-in catalogue of rolled and cold-formed steel profiles and the lookup that
// recognises a catalogue section from a bar's area and inertias.
#pragma once

#include <QString>
#include <array>

// One catalogue row. Lengths in m, areas in m2, inertias in m4.
struct PerfilAco {
  const char* Familia;  // family box entry: "UNP", "IPE", "HEA", "HEB", "LNP-Le", "LNP-Ld", "DN-TUBE", "Z-C"
  const char* Nome;     // section name, e.g. "IPE-200"
  const char* Codigo;   // type code: "UNP", "IPE", "HEA", "HEB", "LNP", "DN", "Z", "C"
  double b;             // width along local axis 2
  double h;             // depth along local axis 3
  double A;
  double I2;            // about local axis 2 (the larger one for I, H, U and unequal angles)
  double I3;            // about local axis 3
  double J;             // torsion constant
  double L1;            // overall depth (= h)
  double L2;            // width (= b)
  double L3;            // lip length of Z and C, flange width of I, H, U, 0 for angles and tubes
  double Tw;            // web thickness (the one thickness for angles, tubes, Z and C)
  double Tf;            // flange thickness (= Tw for angles, tubes, Z and C)
  double r;             // root radius of rolled sections, 0 for tubes, Z and C
};

constexpr int NumPerfis = 284;

// The rows in catalogue order: UNP, IPE, HEA, HEB, equal-leg angles, unequal-leg
// angles, tubes, Z, C.
const std::array<PerfilAco, NumPerfis>& CatalogoPerfis();

// Family box entries in catalogue order (the order in which the family handler
// appends section lists).
inline constexpr const char* FamiliasCatalogo[] = {"UNP", "IPE", "HEA", "HEB", "LNP-Le", "LNP-Ld", "DN-TUBE", "Z-C"};

// Index of the last row whose A, I2 and I3 each lie strictly within 1e-8 of the
// arguments, or -1. A NaN argument matches nothing.
int ProcuraPerfil(double A, double I1, double I2);

// Recovers a catalogue section from a bar's area A and inertias I1 (about local
// axis 2) and I2 (about local axis 3). On a match: Tipo gets the type code and
// L1, L2, L3, Tf, Tw the row's dimensions, and the result is true. Without a
// match Tipo is empty, the dimensions keep what the caller put in them, and the
// result is false.
bool FindSectionSteel(double A, double I1, double I2, QString& Tipo, double& L1, double& L2, double& L3, double& Tf,
                      double& Tw);
