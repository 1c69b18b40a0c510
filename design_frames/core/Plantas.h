// Framing plans of the frame design (one top view per story of its concrete beams
// and columns, labelled) and the bill of quantities of concrete, formwork and steel.
#pragma once

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"

#include <QString>

// One plan per story (the exact Texto[4] text), in the order of the story's first
// beam ("RC Beam" bar, not "N Contorno", still "Not Dim") in `lista`. A plan shows
// every "RC Beam" and "RC Column" of the story that is not "N Contorno", in list
// order, as the outline of its section prism seen from above, labelled "Beam " +
// number at the middle of each run of bars that share a number and with the column
// group label beside the first end of each column; each member drawn is marked
// "Dim". The plan is drawn on the current sheet (its title emptied) and a new sheet
// numbered ++NumFolha follows each plan. Stories without a beam get no plan.
void DesenhaPlantas(int& NumFolha, ListaFolhas& Folhas, Aponta lista = ListaCalculo);

// The quantity table on the current sheet: for "RC Column" and "RC Beam" records of
// `lista` (not the interior grillage bars of a floor, which are its slab), section sum, concrete volume, formwork and the mass of longitudinal and
// transverse steel of the bars of `barras` (the design's bar list, may be null),
// followed by a new empty sheet numbered ++NumFolha. `escala` is the window's scale
// in pixels per metre: rows are 25 pixels high, texts 15 pixels above their row's
// lower ruling.
// A beam of `modelo` (the model list) that the calculation copy cut into pieces
// counts its section once.
void MapaQuantidades(int& NumFolha, double escala, ListaFolhas& Folhas, Aponta lista = ListaCalculo,
                     Armadura barras = ListaArmaduras, Aponta modelo = ListaModelo);

// The sums of the table.
struct Quantidades {
  double Seccoes = 0, Volume = 0, Cofragem = 0, AcoLongitudinal = 0, AcoTransversal = 0;
};
struct MapaDeQuantidades {
  Quantidades Pilares, Vigas;
};
// The sums alone, without drawing. A bar record whose number is outside the bars of
// `lista` is left out; so is any contribution that is not a finite number.
MapaDeQuantidades CalculaQuantidades(Aponta lista, Armadura barras, Aponta modelo = nullptr);
// Mass in kg of one reinforcing bar: its length with both anchorage polylines, at
// 7700 kg/m3 with pi taken as 3.14.
double MassaArmadura(const ArmaduraP& a);
