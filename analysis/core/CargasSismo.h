// Equivalent static earthquake loads: dead loads and a fifth of the live loads
// lumped at the nodes as weights, a lateral solve with the factorised stiffness,
// the Rayleigh frequencies in x and y, the user's coefficients, and the nodal
// loads "Sism~1" of type "Seismic" that the combinations take as the earthquake.
#pragma once

#include "libraries/Mat.h"
#include "workspace/core/Registos.h"

#include <vector>

struct NoEstrutura;

// Load factor of a load type: "Dead" 1.0, "Live" 0.2, any other 0.
double FactorSismo(const Strng& tipo);

// A weight (kN) lumped at a point.
struct PesoNodal {
  Ponto P;
  double W = 0.0;
};
// The weights of one record, by the downward vertical component of the load as
// the analysis applies it (so they add up to the vertical load): a distributed
// load gives one at each end (its vertical end forces, axial part included,
// whatever its angles, signs or shape), a nodal load -Fz at its point. Weights of
// 0 are left out; so are records with a coordinate that is not finite.
std::vector<PesoNodal> PesosCarga(const Apontar& carga);
// The same with the load read in the axes of `barra` (its roll), the bar it lies on.
std::vector<PesoNodal> PesosCarga(const Apontar& carga, const Apontar& barra);
// The weights of every load of the list in list order, each distributed load read
// in the axes of the bar the analysis puts it on (the first with its ends in its
// orientation), as the analysis reads it; in its own where there is none.
std::vector<PesoNodal> PesosLista(Aponta Lista);

// Rayleigh estimate from A = sum W d and B = sum W d^2 (d in m, g = 9.8 m/s2):
// sqrt(|A| 9.8 / |B|) / 2 pi in Hz, and 0 when B is 0.
double FrequenciaRayleigh(double A, double B);
// Whether a direction has no lateral flexibility: its masses (total |W|, B as
// above) do not move, their weighted mean displacement sqrt(B / W) being zero to
// rounding against the model's size Tamanho (m). True when there is no mass.
bool DireccaoRigida(double B, double W, double Tamanho);
// Diagonal of the box holding the nodes of the list (m); 0 without nodes.
double TamanhoModelo(const NoEstrutura* Nos);

// Removes every nodal load named "Sism~1" from the list (the head moves when it
// goes); clears the stage flags when one was removed. True when one was removed.
bool RemoveCargasSismo(Aponta& Lista);

// The earthquake loads of the calculation list, replacing those of an earlier
// run. Asks the earthquake coefficient, the behaviour factor and the two
// accelerations. Without a factorised stiffness of the present bars (or when the
// solve fails) it reports and leaves no "Sism~1" load in the list. T is not used:
// the lateral solve needs no transformation.
void CalculaSismo(Aponta& Lista, const MTRZ_Type4& T);
