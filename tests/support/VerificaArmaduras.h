// Whole-frame check of a frame design: at every sample of every beam and column run,
// on each of the four faces, the longitudinal steel laid through the sample against
// the area the section design asks there; and regular frames to run it on.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <set>
#include <string>
#include <vector>

// One face of one sample with less steel laid than it needs (areas in cm2).
struct AmostraCurta {
  int barra = 0;        // number of the bar the requirement was read on (at the sample's start or end)
  int barraAmostra = 0;  // number of the bar the sample lies on (under its start)
  Ponto ponto{};        // start of the sample's stretch
  const char* face = "";  // "P3", "N3", "P2", "N2", in the axes of that bar
  double requerida = 0, colocada = 0;
  // One more bar of the largest diameter laid on the face keeps the clear spacing
  // (max(D, 20 mm)) between the hoop's legs: the face was not full.
  bool cabeMais = false;
  QString Texto() const;
};
// The line a design names a face short of section with: "The element, n (Story[k]),
// at face b" (faces P3, N3) or "at face h" (P2, N2) ", with not enought section!".
QString AvisoFaceCurta(int barra, const char* face);
// Whether the design window's messages name the short face c: on the bar the
// requirement was read on or on the bar the sample lies on.
bool FaceCurtaNomeada(const AmostraCurta& c, const QStringList& mensagens);

struct VerificacaoArmaduras {
  int amostras = 0;      // samples checked (each on four faces)
  bool insuficiente = false;  // some section could not carry its efforts
  std::vector<AmostraCurta> curtas;
  double PiorRazao() const;  // smallest laid / required over the short faces, 1 when none
};

// The bars of a frame design against its concrete, from the design bar list
// ListaArmaduras and the members of ListaCalculo (each a prism b x h about its
// axis moved by Db, Dh, lengthened at each end node by the half width, seen along
// its axis, of the widest other member there: the joint's concrete; by the whole
// length of a member going on along its axis whose section holds its own).
struct GeometriaArmaduras {
  // Every bar point (ends, and the points of the anchorage chains and hoops)
  // at least the cover option inside some member's concrete.
  int pontos = 0;
  std::vector<QString> foraDoBetao;  // the points with less, worst first
  double menorProfundidade = 1e9;    // m
  // Cuts of every member every 0.1 m (between the samples): two straight bars of
  // the section with less clear space between them than max(D, 20 mm), neither
  // ending within 0.01 m of the cut (a joint); a node stands on its footing where a
  // support is.
  int cortes = 0;
  std::vector<QString> juntas;
  std::vector<QString> sobrepostas;  // of those, two bars in one place (centres under 1 mm apart)
  // The members of the cuts with those pairs, as the design names one with bars
  // not fitting: "The element, n (Story[k]), with bars not fitting its section!".
  std::set<QString> membrosApertados;
  // Members whose mid-length cut crosses bars of more than one run.
  std::vector<QString> duplicados;
  // Longitudinal bars whose surface, at their mid-point, lies nearer a face of their
  // member than the cover plus the largest hoop laid on that member (in the cover,
  // or across the hoop); hoop points whose outer surface lies in the cover.
  int barrasVistas = 0;
  std::vector<QString> foraDoAro;
  std::vector<QString> arosNoRecobrimento;
  // Beam ends at the face of a column or of a member across the beam there (the
  // beam's axis leaving its section, e.g. a band beam's): the first hoop of the beam farther from the face than max(50 mm, half
  // its spacing), or none; and two consecutive hoops of a beam between its faces
  // further apart than the larger of their two spacings.
  int faces = 0;
  std::vector<QString> facesSemAro;
  std::vector<QString> arosAfastados;
  // Cross-tie legs (the legs of a hoop's chain that run across the section inside
  // the hoop): each touches a longitudinal bar of its member, its centre line
  // (D + d) / 2 from the bar's within 3 mm, at a face it crosses.
  int pernas = 0;
  std::vector<QString> pernasSoltas;
  // Every hooked end of a longitudinal bar (a chain of two points or more): the
  // chain's length against the anchorage the bar needs there, Dn |ratio| fsyd /
  // (4 fbd) + 0.9 max(b, h) of its run, at most 40 Dn; short by more than the
  // 0.1 m a plain hook may lack without its leg back.
  int ganchos = 0;
  std::vector<QString> ganchosCurtos;
  // Every bar as "ends|Dn|length with its chains", ends in mm in a fixed order,
  // the list sorted: the same building gets the same list.
  std::vector<std::string> barras;
};
GeometriaArmaduras VerificaGeometriaArmaduras();

// Every bar of the design bar list ListaArmaduras as numbers: its kind, origin and
// diameter, then its straight part and its two anchorage chains (the count of
// points, then the points), read from its lower end (by z, x, y to the
// millimetre); the list sorted.
std::vector<std::vector<double>> BarrasEmNumeros();
// The bars of one such list that the other lacks, every number compared within
// `tolerancia`: how many on each side, and the first of each written out.
struct DiferencaBarras {
  std::size_t so1 = 0, so2 = 0;
  std::string primeira1, primeira2;
};
DiferencaBarras ComparaBarras(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b,
                              double tolerancia = 1e-9);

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

// A frame of nx x ny bays of `vao` m and `andares` stories of `altura` m (story
// texts "1", "2", ...) on fixed supports, concrete columns bPilar x hPilar and beams bViga x hViga, each
// beam with a vertical load and a horizontal one across it, and a horizontal
// load in x and in y at every node of every floor. With Baralha the bars go in
// a shuffled order, with PilaresPrimeiro every column before every beam (else
// story by story, columns first, then the beams along x, then along y); a
// fraction Inverte of the bars (by the seed) is drawn from its second end to its
// first.
struct PorticoGerado {
  int nx = 3, ny = 2, andares = 4;
  double vao = 5.0, altura = 3.0;
  double bPilar = 0.4, hPilar = 0.4, bViga = 0.3, hViga = 0.5;
  bool Baralha = false, PilaresPrimeiro = false;
  double Inverte = 0.4;
  unsigned semente = 1;
  double cargaVertical = 20, cargaLateralVigas = 8, forcaNos = 12;  // kN/m, kN/m, kN
};
void GeraPorticoBetao(const PorticoGerado& g);
