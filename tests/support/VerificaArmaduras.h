// Whole-frame check of a frame design: at every sample of every beam and column run,
// on each of the four faces, the longitudinal steel laid through the sample against
// the area the section design asks there; and regular frames to run it on.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <vector>

// One face of one sample with less steel laid than it needs (areas in cm2).
struct AmostraCurta {
  int barra = 0;        // number of the bar under the sample
  Ponto ponto{};        // start of the sample's stretch
  const char* face = "";  // "P3", "N3", "P2", "N2", in the axes of that bar
  double requerida = 0, colocada = 0;
  QString Texto() const;
};

struct VerificacaoArmaduras {
  int amostras = 0;      // samples checked (each on four faces)
  bool insuficiente = false;  // some section could not carry its efforts
  std::vector<AmostraCurta> curtas;
  double PiorRazao() const;  // smallest laid / required over the short faces, 1 when none
};

// Runs the beam and column runs as a design press forms them (columns first, then
// beams, in list order, each from its first bar) over the result store, and checks
// every sample against the bars of the design bar list ListaArmaduras. The steel
// of a sample is that of the run's own longitudinal bars whose centre lies on a
// face (corner bars on both their faces) and which pass through the middle of the
// sample's stretch. The requirement of a sample is the section design's area at its
// start and, unless it is the run's last, at its end, each read in the axes of the
// bar found there, which also places the bars on that bar's faces. The design
// states, the sample list and the window's message list are left as found.
VerificacaoArmaduras VerificaArmaduras();

// A frame of nx x ny bays of `vao` m and `andares` stories of `altura` m on
// fixed supports, concrete columns b x h = 0.4 x 0.4 and beams 0.3 x 0.5, each
// beam with a vertical load and a horizontal one across it, and a horizontal
// load in x and in y at every node of every floor. With Baralha the bars go in
// a shuffled order (else story by story, columns first, then the beams along x,
// then along y); a fraction Inverte of the bars (by the seed) is drawn from its
// second end to its first.
struct PorticoGerado {
  int nx = 3, ny = 2, andares = 4;
  double vao = 5.0, altura = 3.0;
  bool Baralha = false;
  double Inverte = 0.4;
  unsigned semente = 1;
  double cargaVertical = 20, cargaLateralVigas = 8, forcaNos = 12;  // kN/m, kN/m, kN
};
void GeraPorticoBetao(const PorticoGerado& g);
