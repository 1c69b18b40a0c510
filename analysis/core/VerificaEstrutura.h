// Check and repair of the calculation list before any stiffness is formed:
// duplicate, covered, unconnected and absurd bars, doubled supports, missing
// restraints, impossible offsets and floor edges without bars.
#pragma once

#include "workspace/core/Registos.h"

#include <array>
#include <utility>
#include <vector>

// Bars of ListaCalculo on which a floor corner lies (in the bar, farther than
// 0.0001 m from its ends, off its line by less than 0.0001 m), or which, lying in a
// floor's plane, cross one of its edges there, are split there, each into the
// stretches between those points, and so are the distributed loads lying on them:
// a beam running past a floor's corner then has a bar along the floor's edge, and a
// beam running out of a floor past its edge a bar ending on the edge. The first
// stretch stays in the bar's record, the others are appended. Answers how many bars
// were split.
int DivideBarrasNosCantosLaje();
// Each bar given split at its abscissas (from its Pontos1; those within 0.001 m of
// an end or of one another count once), with the distributed loads lying on it, as
// above. Answers how many bars were split.
int DivideBarrasNosPontos(const std::vector<std::pair<Aponta, std::vector<double>>>& cortes);

// Runs the checks over ListaCalculo, talking to the user through the message
// boxes; ListaModelo is never touched. While the search for bars met in mid-span
// appends pieces the checks before it run again, each piece appended once and the
// passes bounded (a message when the bound stops them). True when it ran to its
// end, false when the user chose Abort on a description message (in any pass):
// the list then stays as the checks left it.
bool VerificaEstrutura1Click();

// The values Int[1..8] of a distributed load (slot 0 unused).
using ValoresCarga = std::array<double, 9>;

// What the load `carga`, lying on `origem` in its orientation, puts on the bar
// `destino` lying on it, as the values of one or two loads on destino: each pair
// is read linearly at the distances of destino's ends from origem's Pontos1, so
// that the force and torque the analysis applies over destino are those of the
// load over that stretch. Where both bars have the same axes the load keeps its
// angles; otherwise the force of each pair, axial part included, is turned into
// destino's axes (a q3 pair at the angle that carries it and a q2 pair at 90).
// Throws FalhaNumerica when either bar has a NaN end.
std::vector<ValoresCarga> CargasTransferidas(const Apontar& origem, const Apontar& carga, const Apontar& destino);
// Whether the analysis reads the load with values a + b (slots 1..6, angles of a)
// as the loads a and b apart: same angles, and the q2 pair's axial part counted
// in all three or in none.
bool SomaEquivalente(const ValoresCarga& a, const ValoresCarga& b);
