// Self weight of the bars of the calculation list as "PP" "Dead" distributed loads:
// the weight per metre is resolved into the q3 and q2 pairs with their angles.
#pragma once

#include "workspace/core/Registos.h"

#include <functional>
#include <string>
#include <unordered_map>

// The part of the weight w of one bar that each load pair carries, and how it is
// turned from the bar axis.
struct PesoBarraPP {
  double c1 = 0.0;          // z component of local axis 1
  double c3 = 0.0;          // z component of local axis 3 (roll 0)
  double gama1 = 0.0;       // angle of the q3 pair, radians, in [-pi/2, pi/2]
  double gama2 = 0.0;       // angle of the q2 pair
  double f13 = 0.0;         // share of the weight in the plane of local axes 1 and 3
  double f12 = 0.0;         // share in the plane of local axes 1 and 2
  double s1 = -1.0;         // +1 when gama1 > 0, else -1
  double s2 = -1.0;
};

// The shares and angles of a bar from its ends and roll Ang (degrees).
// Throws FalhaNumerica for a NaN coordinate.
PesoBarraPP AnalisaPesoBarra(const Ponto& P1, const Ponto& P2, double AngGraus);

// Writes the four load values of Carga: from zero divided by D when Nova, else
// added to the values it holds (divisor 1).
void ComponentesCargaPP(Apontar& Carga, const PesoBarraPP& p, double w, double D, bool Nova);
// Angles Int[7], Int[8] (degrees) of a new load: |gamma| on a bar that rises or is
// level, -|gamma| (180 for a gamma of 0) on one that descends by any amount; a pair
// of negative values (s1 or s2 of -1) takes the supplement, on the same side. A q3
// pair that the analysis reads as empty (values below 0.001, not 0) keeps only its
// transverse share at 90 degrees: its axial share is the q2 pair's.
void AngulosCargaPP(Apontar& Carga, const PesoBarraPP& p);

// The self weight of the meshed floors on their grillage bars: per floor the factor
// of its interior strips' own weight, and per bar the weight of the strips it
// stands for (kN/m), so that each floor weighs its area times its weight.
struct PesoProprioLajes {
  std::unordered_map<std::string, double> factorInterior;  // floor name -> factor
  std::unordered_map<const Apontar*, double> bordo;        // bar -> kN/m
};
// Works out PesoProprioLajes from a bar's own weight per length (pesoBarra).
using CalculoPesoLajes = PesoProprioLajes (*)(const std::function<double(const Apontar&)>& pesoBarra);
// The floor division, which knows the grillage, installs how floors share their
// weight; until it does, the floors add no weight of their own.
void RegistaPesoLajes(CalculoPesoLajes f);

// Gives every bar of ListaCalculo (but those named "Laje") its self weight: a new
// "PP" load appended to ListaCalculo, or the weight added to the "PP" load already
// on the bar's ends. Advances NivelDesfazer by 2. Does nothing on an empty list.
void GeraCargasPesoProprio();
