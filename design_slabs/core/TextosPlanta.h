// Readable texts on the plan sheets of the slab and footing windows: repeated texts
// dropped, one text height for the sheet chosen from its size, and every text put
// where it meets no other, a bar's label along its bar.
#pragma once

#include "design_frames/core/Folhas.h"

// Width of one character of a written text as a fraction of its height.
inline constexpr double LarguraCaracterPlanta = 0.9;
// A bar's label stands beside its bar when its box comes within this (m) of the bar.
inline constexpr double DistanciaRotuloBarra = 0.5;

// The height of a plan's texts for a plan whose larger side is `lado` metres: a
// hundred and fiftieth of it, never below 0.05 m, rounded up to the centimetre.
double AlturaTextoPlanta(double lado);

// What laying out one sheet did.
struct ArranjoTextos {
  int repetidos = 0;   // texts equal to one already at the same point, dropped
  int agrupados = 0;   // bar labels that joined the label of equal bars beside them
  int semLugar = 0;   // labels that found no free place, left off
  int sobreContornos = 0;  // labels with no place clear of the support outlines, written as if they were not there
  int longe = 0;      // bar labels written more than DistanciaRotuloBarra from every bar they name
  int foraDoLugar = 0;  // bar labels over the outlines or that far off, each once
  long long caixasTestadas = 0;  // placed boxes met by the box-against-box tests
};

// Lays out the texts of sheet f (drawn y down) whose extents are `limites`: a text
// of no length (a title, a beam or column label) stays at its point, centred on it,
// or moves up or down by whole lines to the nearest free place; equal bars side by
// side (same label, kind and stretch) share one label that counts them ("12f10
// L(Lt)=..."), written along the middle one of them, beside it, where it meets no
// other text, else along another of them, else up to forty lines off them; a label
// with no free place is left off. A label lies over no support outline (a line marked
// Apoio) and on its bar's side of each, so inside the floor its bar is in, along the
// bar before past its ends (a bar shorter than its label has it slid along it, from
// the bar on into a floor), every label on the lines beside its bar before any on
// lines further off; only a label with no such place is written over the outlines
// (counted), inside its floor where it can, rather than left off. A label written
// further than DistanciaRotuloBarra from every bar it names is counted too.
// Gives the sheet its text height; the extents grow to hold every text. The places
// along a bar are first looked up in rasters of the cells that placed texts fill;
// without them (`comMapa` false) every place is tested against the placed boxes,
// which lays out the same texts at the same places, only slower.
ArranjoTextos ArrumaTextosPlanta(FolhaDesenho& f, LimitesFolha& limites, bool comMapa = true);

// Every sheet of the list but the last (empty) one.
ArranjoTextos ArrumaTextosFolhas(ListaFolhas& L);
