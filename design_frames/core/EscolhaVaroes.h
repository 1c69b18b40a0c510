// Longitudinal bars of a beam or column run: the choice of bars for one face, the
// spacing check, the corner bars of the run and the intermediate bars laid and
// stopped face by face around the local maxima of the required steel.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"

#include <array>
#include <span>
#include <vector>

// Bar diameters offered, mm, ascending.
inline constexpr int DiametrosVaroes[] = {6, 8, 10, 12, 16, 20, 25, 32};

// The diameters searched: from DiametroMinimo to DiametroMaximo, taken lower to
// higher whichever way round the two options are. An option that is not a listed
// diameter is moved to the next listed one inside the range; the range always
// holds at least one diameter.
std::span<const int> GamaDiametros();

// Layout rule of a face of width W (m) with cover c (m), stirrups dst (mm), nc
// corner bars of D1 and intermediate bars of D2 (mm), for a required area As (m2):
//   ni = trunc((|As| - nc pi D1^2/4) / (pi D2^2/4) + 1), 0 when negative;
//   s  = (W - 2c - 2 dst/1000 - nc D1 - ni D2) / (nc + ni - 1), the whole clear
//        width when there is a single gap or none;
//   it fits when s > max(D1, D2, 0.02 m) and nc pi D1^2/4 + ni pi D2^2/4 > |As|.

// Corner and intermediate bars for one face: nc = 2, D1 outer and D2 inner loop
// over GamaDiametros ascending, the first layout that fits with D1 >= D2. Uses |c|
// and |dst|. When none fits: false, D1 = D2 = the largest diameter tried and ni,
// s of that last trial.
bool EscolheVaroesFace(int& nc, int& D1, int& ni, double As, double W, double c, double dst, int& D2, double& s);
// Intermediate bars for the given corner bars: D2 ascending, the first layout that
// fits (any D2). c and dst are used with the signs given. When none fits: false
// with ni, D2 and s of the last trial.
bool EscolheVaroesFace2(int nc, int D1, int& ni, double As, double W, double c, double dst, int& D2, double& s);
// Intermediate bars of the given diameter D2 that the area needs (ni = 0 when D2
// is 0); true when that layout fits, else false with ni = nFallback. s is the
// layout's clear spacing either way. Uses |c| and |dst|.
bool VerificaEspacamento(int nc, int D1, int nFallback, double As, double W, double c, double dst, int& ni, int D2,
                         double& s);

// Corner bars of the two opposite faces of a run. The first face is T_N3 or T_N2,
// the second T_P3 or T_P2; their widths are b for T_N3/T_P3 and h for T_N2/T_P2.
// Each face's bars come from EscolheVaroesFace with its area (cm2) whatever the
// outcome; without Independente both faces take the larger corner diameter. With
// Coloca, four T_Construtiva bars are inserted from the first sample's PontoSeccao
// to the last sample's PontoFim, offset by the first sample's DbBarra and DhBarra,
// their centres at c + dst/1000 + D1/2000 from both faces (inside the stirrup, in
// its corner), all three areas equal to the face's corner area pi (D1/10)^2 nc / 4
// (cm2).
void ArmaduraLongitudinal(PontoDimensionamento* Primeiro, PontoDimensionamento* Ultimo, const MTX3D& Eixos, bool Coloca,
                          bool Independente, int& D1Primeira, int& ncPrimeira, int& D1Segunda, int& ncSegunda,
                          double b, double h, int nB, double dst, double c, double AsSegunda, double AsPrimeira,
                          TipoA1 TipoSegunda, TipoA1 TipoPrimeira);

// Signed terms that place the intermediate bars of one face. Along the face (local
// axis 2 on the faces of width b, local axis 3 on those of width h) bar j, counted
// from the edge eFace points at, has its centre at
//   eFace/2 + offset + (|c| + D1 + j (D2 + |s|) - D2/2) - dFace/1000;
// across it (the other local axis), at
//   eLado/2 + offset - (c + dD/2000) - dLado/1000,  dD = D2 - D1 (mm), negated when c < 0,
// with the run's offsets Db (axis 2) and Dh (axis 3) of the sample and s the clear
// spacing of the layout chosen at the maximum. |eFace| is the face width.
struct TermosPosicao {
  double eFace = 0;  // face width, m, signed towards the edge the bars are counted from
  double eLado = 0;  // section side across the face, m, signed towards the face
  double c = 0;      // cover, m, signed like eLado
  double dFace = 0;  // stirrup diameter, mm, signed like eFace
  double dLado = 0;  // stirrup diameter, mm, signed like eLado
};
// The terms of one face of a b x h section: bars counted from the negative edge
// (eFace = -width, dFace = -dst), and eLado, c, dLado = (side, c, dst) on a face on
// the positive side of its axis (T_P3, T_N2), their negatives on the other (T_N3,
// T_P2).
TermosPosicao TermosPosicaoFace(TipoA1 Tipo, double b, double h, double c, double dst);

// Intermediate bars of one face at a sample S marked as a local maximum of it.
// EscolheVaroesFace2 with the face's corner bars, the area at S (m2), the width
// |eFace|, |c| and |dFace| chooses ni and D2 (s: its clear spacing); when ni > 0
// the walks stop the bars pair by pair where fewer are needed and, with Coloca,
// insert them. Lado 0 is the positive face of the pair (AsP3/AsP2), 1 the negative
// one (AsN3/AsN2). Recua asks for the backward walk and for the areas of each
// sample (otherwise AsMax holds everywhere). AsMax is the face's largest area, cm2.
// A face whose chosen layout does not fit and needs more intermediate bars than
// its clear width holds side by side (no gap left at all) gets the line "The
// element, " nB ", at face b" (or h) ", with not enought section!" and still the
// most steel that keeps the clear spacing (ni = 0 only when not one bar fits);
// so does a maximum needing more than a face's lines of that kind. Both faces: the backward walk (with Recua), then the forward walk,
// which at the last sample lays the bars over that sample, so a maximum there is
// covered too.
// With Grelha (a beam or column face's layout for its whole run) the face bars keep its
// diameter and lie on its lines, as many as AsS needs, from the edges in; the
// stretches of a run so lay their bars on shared lines, never a few mm apart.
struct GrelhaFace {
  int D2 = 0;     // mm
  int ni = 0;     // lines
  double s = 0;   // clear spacing, m
  bool curta = false;  // the most that fits: the face needs more than it holds
};
// The lines of one face for its whole run, from its largest area As (m2): the
// layout EscolheVaroesFace2 chooses (|c|, |dst|). When no layout keeps the clear
// spacing, the one the choice ends on (the largest diameter, as many bars as the
// area needs) still gives the lines when its bars keep their room: no two centres,
// corner bars included, closer than max(D1, D2, 20 mm). When even that layout has
// no room, the lines of the most steel that keeps the clear spacing (marked curta:
// a maximum needing more is named "with not enought section!"); false, with no
// lines, when not one bar fits beside the corner bars.
bool GrelhaDaFace(int nc, int D1, double As, double W, double c, double dst, GrelhaFace& Grelha);
void ArmaduraFaceB(PontoDimensionamento* S, PontoDimensionamento* Ultimo, TipoA1 Tipo, bool Coloca, bool Recua, int Lado,
                   const MTX3D& Eixos, int nc, int D1, int& ni, int& D2, double& s, const TermosPosicao& T, int nB,
                   double AsS, double AsMax, const GrelhaFace* Grelha = nullptr);
void ArmaduraFaceH(PontoDimensionamento* S, PontoDimensionamento* Ultimo, TipoA1 Tipo, bool Coloca, bool Recua, int Lado,
                   const MTX3D& Eixos, int nc, int D1, int& ni, int& D2, double& s, const TermosPosicao& T, int nB,
                   double AsS, double AsMax, const GrelhaFace* Grelha = nullptr);

// The four walks from S, the maximum where the layout nc D1 + ni D2 was chosen.
// On entry s is that layout's clear spacing, which places the bars; on return it
// is the spacing of the last sample checked, and when that is below 0.02 m or the
// larger diameter two warning lines go to the design window. A walk that checks
// no sample leaves s and writes nothing. At each sample q, VerificaEspacamento
// (with PorAmostra the area of q, else AsMax; width BBarra or HBarra of q) gives
// the bars needed there, 0 at the first sample, at a minimum mark and one step
// past the last sample (a forward walk from the last sample so lays its bars over
// that sample alone); when fewer are needed by an even number (or none), the
// bars not yet stopped up to that number stop at q, odd ones from the first edge
// and even ones from the other, so that they stop in symmetric pairs.
//   B_Espacamento: backward, bars from S's PontoFim to the end of q.
//   B_Varoes:      forward, bars from S's PontoSeccao to the start of q.
//   H_Varoes:      backward, bars from S's PontoSeccao to the end of q; stops at a
//                  minimum mark only with PorAmostra.
//   H_Varoes2:     forward, as B_Varoes on the face h.
// niLinhas (when above ni) is the number of lines the spacing s is laid out for.
void VerificaFaceB_Espacamento(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca,
                               bool PorAmostra, const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1,
                               int nc, int nB, TipoA1 Tipo, double& s, double AsMax, int niLinhas = 0);
void VerificaFaceB_Varoes(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca, bool PorAmostra,
                          const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc, int nB,
                          TipoA1 Tipo, double& s, double AsMax, int niLinhas = 0);
void VerificaFaceH_Varoes(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca, bool PorAmostra,
                          const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc, int nB,
                          TipoA1 Tipo, double& s, double AsMax, int niLinhas = 0);
void VerificaFaceH_Varoes2(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca,
                           bool PorAmostra, const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc,
                           int nB, TipoA1 Tipo, double& s, double AsMax, int niLinhas = 0);

// The room of the longitudinal bars laid for a run (bar list Lista, from its head to
// its end record): cut across the run four times along every sample's stretch, two
// bars with less clear space between them than max(D1, D2, 20 mm), neither ending
// within 0.01 m of the cut (a joint or lap), name the member under the cut once in
// the design window's messages ("The element, " n " (Story[" storey "]), with bars
// not fitting its section!", n its view number). True when every cut has room.
bool VerificaFolgaBarras(const PontoDimensionamento* Primeiro, Armadura Lista, int nB);

// The areas each sample of a run asks, cm2, on its faces in the run's axes (P3, N3,
// P2, N2), as the section design gave them: taken before the areas are raised for
// side bars, symmetry, node minima or a column group.
using AreasFaces = std::array<double, 4>;
std::vector<AreasFaces> AreasPedidas(const PontoDimensionamento* Primeiro);
// The steel laid for a run against what its samples ask: at the middle of every
// sample's stretch, the run's longitudinal bars of list Lista whose surface lies on
// the inner line of the hoop (cover c, m, and hoop dst, mm; 3 mm tolerance) of a
// face, corner bars on both their faces (a bar with the legs of its anchorage that
// go on along its line). A member with a sample whose face holds
// less than Pedidas asks there (aligned with the samples) is named once per face
// kind, "The element, " n " (Story[" storey "]), at face b" (or h) ", with not
// enought section!", n the member the sample lies on (the run's nB when the sample
// knows none), unless the lines from DesdeLinha of the design window's messages
// already name it so. True when nothing is short.
bool VerificaAcoColocado(const PontoDimensionamento* Primeiro, const std::vector<AreasFaces>& Pedidas,
                         Armadura Lista, const MTX3D& Eixos, double c, int dst, int nB, qsizetype DesdeLinha);
