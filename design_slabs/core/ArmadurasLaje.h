// Bars of a slab strip: the floor's standard bottom and top bars along the whole
// strip, the added bars over each peak of required steel and where they stop, and
// the record that every strip bar becomes.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <functional>
#include <vector>

// One strip bar from P0 to PE moved by t3 = X1/2 - X3 - Y1/1000 along row 3 of A and
// t2 = X2/2 - X4 - Y2/1000 along row 2; efficiencies A1/A3 and A2/A3, at most 1,
// both 0 when |A3| < 0.001.
Armadura InsereArmaduraPlacas(const Ponto& P0, const Ponto& PE, int NS, const MTX3D& A, double X1, double X2,
                              double X3, double X4, double Y1, double Y2, TipoA1 Tipo1, TipoA2 Tipo2, int Dn,
                              double A1, double A2, double A3);

// The standard bar of one layer of floor Nome (Int[13], Int[14] bottom; Int[15],
// Int[16] top); outputs unchanged when the floor has no edge.
void LeArmaduraBase(bool Inferior, const QString& Nome, double& Diametro, double& Espacamento);
// Count n = L/S + 1 rounded half to even, diameter Dn and clear spacing s of one
// layer over the width L with cover c (m) and d0 (mm). A spacing that is not a
// positive number shows "No base bars on slab, please insert slab " + Nome and
// returns false with the outputs unchanged. A layer of one bar has spacing 0.
bool CalculaArmaduraBase(bool Inferior, const QString& Nome, int& n, double L, double c, double d0, int& Dn,
                         double& s);
// One layer of a strip across its width, in metres along row 2 of the strip axes
// from the strip's line: its standard bars, the standard bars of the neighbouring
// strips next to it, and the room the bars of the layer may take.
struct CamadaFaixa {
  int n = 0, Dn = 0;             // standard bars of the strip and their diameter (mm)
  bool Nervura = false;          // a rib's bottom layer (else a layer on the floor's grid)
  std::vector<double> Base;      // centres of the strip's standard bars, ascending
  std::vector<double> Vizinhas;  // the nearest standard bars beyond the strip on either side
  double Inicio = 0, Fim = 0;    // the strip's share of the layer: centres in [Inicio, Fim)
  double FaceMin = 0, FaceMax = 0;  // no bar surface beyond these (the concrete less the cover)
  double Face = 0;               // along row 3: the layer's face less the cover, with its sign
  // Added bars of the strip's other zones that run beside this zone: centre and
  // diameter (mm); new added bars keep clear of them as of the standard bars.
  std::vector<std::pair<double, int>> Ocupadas;
  // Depth along row 3 of the centre of a bar of Dn mm touching the cover.
  double Profundidade(int Diametro) const;
};

// Extent [Min, Max] of floor Nome along the direction d (its edges' ends); false
// when the floor has no edge.
bool ExtensaoLaje(const QString& Nome, const Ponto& d, double& Min, double& Max);

// The layer of the floor's standard bars of Dn mm at centre spacing S that falls to
// a strip whose line lies at u0 across the floor [Min, Max] and whose width is b,
// its middle Desvio off the line (a strip beside an edge off the grid): the
// floor-wide bars, max(1, floor(W / S)) of them S apart centred in the floor's
// width W, whose centres lie in the strip's share (from b/2 - Desvio before the
// line to b/2 + Desvio after it, reaching the floor's edge on a side where the
// edge lies within twice that) and at least the cover c plus half a bar inside the
// floor; the nearest floor bars beyond the share are its neighbours. Face: the
// signed distance along row 3 from the strip's line to the layer's face less the
// cover.
CamadaFaixa CamadaGrelhaLaje(double u0, double Min, double Max, double b, double c, int Dn, double S, double Face,
                             double Desvio = 0.0);
// A rib's bottom layer: n bars of Dn mm spread evenly between the rib's sides less
// the cover (one bar in the middle), the rib's middle Centro from the strip's line.
CamadaFaixa CamadaNervura(double bw, double c, int n, int Dn, double Face, double Centro = 0.0);
// Where a rib of width bw stands across a strip whose line lies at u0 in the floor
// [Min, Max], b wide with its middle Desvio off the line: on the line, unless the
// floor's edge (or the end of the strip's share) lies nearer than half the rib,
// where it stands against it inside the floor.
double CentroNervura(double u0, double Min, double Max, double b, double Desvio, double bw);

// Centres of r added bars of d mm in a layer, between its standard bars: the gaps
// are split into 1 to 4 parts and the r places are spread over those inside the
// strip's share and the cover; every added bar keeps a clear distance of at least
// max(d, Dn, 20 mm) from every standard bar and from the other added bars, and, on
// a floor grid, the minimum spacing option. Ascending; false when none fits.
bool PosicoesReforco(const CamadaFaixa& Camada, int r, int d, std::vector<double>& Posicoes);

// Forgets which floors have been told that they have no standard bars (once per
// floor and design run).
void EsqueceAvisosArmaduraBase();

// The standard layers of the strip S between the first and last samples: the top
// layer (T_N3) on the floor's grid across the strip width b; the bottom layer
// (T_P3) on the grid across b, or in the rib of a ribbed floor (rib width bw < b).
// Bars lie at the cover from the faces. The layers are returned for the added bars.
void ColocaArmaduraBase(const Apontar& S, const QString& Nome, const PontoDimensionamento* Primeiro,
                        const PontoDimensionamento* Ultimo, const MTX3D& A, double c, int NS, double b, double bw,
                        double h, CamadaFaixa& Superior, CamadaFaixa& Inferior);

// Added bars m of diameter d that the area As (m2) needs; false leaves m.
bool NumeroBarrasReforco(int nb, int Db, int d, double d0, double c, double w, double As, int& m, double& s);

// The added bars of the zone whose peak is Z. Positiva: the bottom face (AsN3,
// MarcaMinN3), otherwise the top face (AsP3, MarcaMinP3).
struct ZonaReforco {
  bool Positiva = true;
  CamadaFaixa Camada;       // the standard layer under the added bars
  double c = 0;             // cover (m)
  int NS = 0;
  TipoA1 Tipo = T_P3;
  double Largura = 0;       // width of the section the zone's demand is read on
  double Extremo = 0;       // the strip's extreme of the face, cm2
  std::vector<double> Posicoes;  // set by ColocaArmaduraReforco: the added bars' centres, outer pairs first
};
// Chooses the added diameter d and count r over the layer for the area As (m2) and
// the bars' centres (PosicoesReforco); false, with the insufficient line, when none fits.
bool EscolheReforcoCamada(const QString& Nome, const CamadaFaixa& Camada, double As, int& d, int& r,
                          std::vector<double>& Posicoes);
void ColocaArmaduraReforco(const QString& Nome, PontoDimensionamento* Z, PontoDimensionamento* Ultimo,
                           const MTX3D& A, ZonaReforco zona, double As);
// The two halves of one zone with d, r chosen: towards the strip's start and end.
void ColocaReforcoPositivo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r);
void ColocaReforcoNegativo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r);

// What the zones left short on one face of the strip (zona: the face, its layer,
// cover, number and kind): every run of samples whose required area exceeds the
// steel of the strip's bars laid through their whole stretch gets added bars over
// the run, clear of the standard bars and of the added bars beside it, chosen for
// the run's largest shortfall; a run that reaches the strip's end (or stops within
// an anchorage and a step and a half of it) runs to the end, to be anchored there.
// A shortfall no bars fit is named like a peak. Returns how many bars were laid.
int CompletaFaceFaixa(const QString& Nome, PontoDimensionamento* Primeiro, const MTX3D& A, const ZonaReforco& zona);

// Joins the bars of the strip's list (ListaArmadurasCorrente) that lie on one line
// along the strip (same kind, origin and diameter, within 1e-7 m across and through
// the depth) and overlap or touch, the first of them taking the far end of the
// others; bars laid side by side in a layer are never joined.
void JuntaBarrasFaixa(const MTX3D& A);

// The unit direction of a slab strip bar (bottom or top, of a diameter, not of nil
// length), one sense per direction: its first non-nil component positive. False for
// any other bar.
bool DireccaoBarraLaje(Armadura a, Ponto& d);

// Bars of the slab-wide list from Primeira that lie one on the other: the same face,
// on one line (their axes closer than the smaller diameter), overlapping or meeting
// end to end along it, as the bars of two strips that end at one support and run on
// into each other's floor; bars of two strips that run on into each other beside one
// another, closer than bars of a layer may lie, are first put on one line (the
// thickest one's, or another's of them when the joined bar would lie there against
// a third bar). They become one bar of the larger diameter over their
// whole extent with the outer anchorages: over a support two floors share, their top
// bars pass over it as one bar, with no joint at its axis. A bar joined from two or
// more strips' bars is booked to each of them (PorFaixa) up to the middle of their
// overlap. Each bar's steel is then laid and counted once. Returns how many bars were
// taken out. Normal, when given, tells the thickness direction of strip n's slab (false
// when unknown): bars of two strips put on one line then move across it only, and two
// floors' bars of one face at different levels joined on one line (their axes closer
// than the smaller diameter) lie at the level nearer the slab's middle, the thinner
// floor's, with the larger diameter at its cover.
int JuntaBarrasSobrepostas(Armadura& Primeira, const std::function<bool(int, Ponto&)>& Normal = {});

// Bars of the slab-wide list cranked over a support into a thinner floor (an
// anchorage whose first leg turns through the depth at 45 degrees and whose second
// runs on along the bar's line) whose leg lies on a bar of that floor's same face
// running from there on (their axes closer than the smaller diameter): each such pair is one bar, bent at
// the crank, of the larger diameter, every bar of a chain of such pairs in one. The
// longest straight piece stays the bar, the others become its anchorages, each with
// the anchorage of the bar it ends; the bar is booked to the strips at its two ends
// for those. Returns how many bars were taken out.
int JuntaBarrasDobradas(Armadura& Primeira);
