// Random concrete buildings for the frame design checks: spans, storeys and
// sections drawn from a seed, with missing beams, X-braced bays, band beams,
// cantilevers, rolled columns, setbacks, secondary beams on beams, a transfer beam
// under a planted column and short spans beside long ones, drawn on the calculation
// list in one of three orders (the same building each time).
#pragma once

#include <QString>

// How a building is drawn: storey by storey (columns, then beams along x, then
// along y, then braces), every column before every beam, or shuffled with about
// half of the bars drawn from their second end.
enum class OrdemDesenho { PorAndar, PilaresPrimeiro, BaralhadaInvertida };

struct LimitesPortico {
  int maxVaosX = 3, maxVaosY = 2, maxAndares = 4;
  // The shapes added later (setbacks, secondary beams, a transfer beam, a short span
  // beside a long one) are drawn from a second generator of the seed, so that a
  // seed that draws none of them is the building it always was; false leaves
  // them out of every seed.
  bool formasIrregulares = true;
};

// What the seed drew, for the messages of a check.
struct PorticoSorteado {
  int nx = 0, ny = 0, andares = 0;
  int barras = 0, vigasRetiradas = 0, travamentos = 0, consolas = 0;
  bool rodados = false, faixa = false;
  int recuo = 0;            // the storey from which the last bay along x is gone (0: none)
  int secundarias = 0;      // beams carried at mid-span of two beams (either way)
  int transicao = 0;        // the level of the transfer girders under a planted top storey (0: none)
  bool vaoCurto = false;    // a bay along x of 1.5-2.5 m beside one of 8-9 m
  int recuoY = 0;           // the same along y
  bool vaoCurtoY = false;
  QString Texto() const;
};

// Draws the building of `semente` on ListaCalculo (which should be empty) in the
// given order: concrete columns and beams (fsyd 348, fcd 13.3 MPa), fixed supports
// under every column at the base, a vertical load on every horizontal beam and a
// horizontal nodal load in x and y at every node of the floors' grid that a bar
// reaches. Braces are "RC Beam" members with no load of
// their own. Rolled columns keep one orientation whichever end they are drawn from.
PorticoSorteado GeraPorticoAleatorio(unsigned semente, OrdemDesenho ordem, const LimitesPortico& limites = {});
