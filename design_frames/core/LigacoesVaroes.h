// Finishing the bars of a member run or slab strip: joining collinear overlapping
// bars, classifying the members met at the run's end nodes, anchoring every bar
// end, the smoothing walk of the stirrup demand and two plane-geometry helpers of
// the detail drawings.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <array>
#include <utility>
#include <vector>

// ---- Joining -------------------------------------------------------------------

// Joins the bars of the working list ListaArmadurasCorrente that lie on one line
// and overlap: a bar inside another goes, a bar with one end on another takes
// over that bar's far end (and its area ratio there) and the other goes. Removed
// records are unlinked, never freed (the head moves on when the head goes).
void JuntaBarrasColineares();
void JuntaBarrasColinearesPlacas();
// After the anchorage: pieces of one face bar (same kind, diameter and line) whose
// straight lengths, anchorage included, now overlap become one bar from the near
// end of the first to the far end of the last, with the chains of those two ends.
// Two pieces stopped a sample or two apart are each anchored past the gap, and
// would otherwise lie on one another.
void JuntaBarrasAmarradas();
// Unlinks a bar of the working list (never its end record); the record stays
// valid in the arena and keeps its own links.
void RetiraArmadura(Armadura a);
// Moves a's far end (its P2 when fimEmP2, else its P1) to b's far end (P2 when
// fimDeBEmP2), with b's area ratio there: a takes over the length b runs on beyond it.
void EstendeAteFimDe(Armadura a, bool fimEmP2, Armadura b, bool fimDeBEmP2);

// ---- Node connections ------------------------------------------------------------

// Angles in degrees between the run axes E and the axes T of bar NumBarra (its
// block in MatrizesT): a11 = E1.T1, a21 = E2.T1, a31 = E3.T1, a33 = E3.T3. A bar
// without usable axes gives a11 = a21 = a31 = 0 and a33 = 180, which classify
// nothing.
void AngulosConcorrencia(const MTX3D& Eixos, int NumBarra, double& a11, double& a21, double& a31, double& a33);
void AngulosConcorrenciaPlacas(const MTX3D& Eixos, int NumBarra, double& a11, double& a21, double& a31,
                               double& a33);
// The same with the axes of the concurrent bar as its line is read (BarraNaLeitura):
// a member met drawn from its other end classifies the node as it does drawn in
// its line's sense (a collinear neighbour is one the run continues into, never one
// turned against it).
void AngulosConcorrenciaNaLeitura(const MTX3D& Eixos, const Apontar& Concorrente, int NumBarra, double& a11,
                                  double& a21, double& a31, double& a33);
// A node record filled with the run's own section (an end that no member met
// classifies) keeps the axes of the member it names as that member's line is read,
// so that the run's offsets go the same way whichever end that member was drawn from.
void EixosNaLeitura(ConcorreNo& R, const Apontar& Membro);

// Fills R with the concurrent bar whose ends are PA, PB meeting at No: Existe,
// its section H, B, offsets Dh, Db, length |PA PB|, number, axes and class Tipo.
void PreencheConcorreNo(ConcorreNo& R, const Ponto& PA, const Ponto& PB, const Ponto& No, double H, double B,
                        double Dh, double Db, int NumBarra, const Strng& Tipo);
// The same, leaving R's Dh and Db as they are.
void PreencheConcorreNoPlacas(ConcorreNo& R, const Ponto& PA, const Ponto& PB, const Ponto& No, double H,
                              double B, int NumBarra, const Strng& Tipo);

// Classifies how Concorrente (bar NumBarra, offsets Db, Dh, section b, h; angles
// of AngulosConcorrencia) meets the run of Barra at No, and fills R when a class
// applies: "Terminal", "Continuo 1", "Continuo 2" or "Perpendicular". A later
// bar of the same node may overwrite the class; R is left alone otherwise.
void ClassificaConcorrencia(const Apontar& Barra, const Apontar& Concorrente, const Ponto& No, ConcorreNo& R,
                            int NumBarra, double Db, double Dh, double b, double h, double a11, double a21,
                            double a31, double a33);
// Slab strips: no offsets, and a bar square to both strip axes 2 and 3 always
// gives "Continuo 1".
void ClassificaConcorrenciaPlacas(const Apontar& Barra, const Apontar& Concorrente, const Ponto& No,
                                  ConcorreNo& R, int NumBarra, double b, double h, double a11, double a21,
                                  double a31, double a33);

// ---- Anchorage -------------------------------------------------------------------

// Records in R the run's outward direction at its node No (Outro: the run's other
// end) and the members met there (Membros with their bar numbers, the run's own
// pieces left out): a bar end keeps the cover inside their concrete.
void MedeAlcanceNo(ConcorreNo& R, const Ponto& No, const Ponto& Outro,
                   const std::vector<std::pair<Apontar, int>>& Membros);

// Anchors every bar of the working list at the run's start node (PA, record R1)
// and end node (PB, record R2): a straight extension by the required length lb
// when the support offers it, else the bent chain of the node's class. h, b, Dh,
// Db: the run's section and offsets (m); Comprimento: the run length (m); fsyd,
// fcd in MPa; nB the member number; Eixos the run axes.
void AmarracaoVaroes(const Ponto& PA, const Ponto& PB, const ConcorreNo& R1, const ConcorreNo& R2, double h,
                     double b, double Dh, double Db, double Comprimento, double fsyd, double fcd, int nB,
                     const MTX3D& Eixos);
// Slab strips: available lengths from ProlongaBarras with the offsets Fator h/2
// and Fator b/2 (1 for a strip), no run offsets, hooks across the slab depth less
// two covers c and two bar diameters.
void AmarracaoVaroesPlacas(const Ponto& PA, const Ponto& PB, const ConcorreNo& R1, const ConcorreNo& R2,
                           const MTX3D& Eixos, int NS, double Fator, double c, double fcd, double fsyd,
                           double Comprimento, double b, double h);

// Available length F (m) at the node of R for the bar P1-P2 of kind Tipo1: the
// distance from the nearer bar end to the node's corner of the section (offsets
// u3, u2 across it), slid across the width; 0 when the node lies strictly inside
// the run PA-PB.
void CalculaAmarracao(const Ponto& PA, const Ponto& PB, const Ponto& P1, const Ponto& P2, TipoA1 Tipo1,
                      const ConcorreNo& R, double u3, double u2, double Dh, double Db, double& F,
                      const MTX3D& Eixos);
// The same without the inside-the-run rule.
void ProlongaBarras(const Ponto& PA, const Ponto& PB, const Ponto& P1, const Ponto& P2, TipoA1 Tipo1,
                    const ConcorreNo& R, double u3, double u2, double Dh, double Db, double& F, const MTX3D& Eixos);

// Chain builders for the end E of Barra at the node of R. NoInicial: E lies at the
// run's start node. ExtremoNo is the run end at that node, OutroExtremo the other.
// Each makes a new chain (points after E, then the empty end node) in Cadeia.
// Plain hook: on through the support, across the section at 0.81 h, and back
// along the bar when more than 0.1 m is still missing.
void PontoAmarracao(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                    const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h, const Ponto& E,
                    const Ponto& ExtremoNo, const Ponto& OutroExtremo);
// "Continuo 1": straight on by lb along the bar's outward direction u when the
// next member carries the same section, else the plain hook.
void AmarracaoTerminal(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                       const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                       const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, const Ponto& u);
// "Continuo 2": on past the end and turned into the inclined member, else the
// plain hook.
void AmarracaoContinuo(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                       const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                       const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, double Db, double Dh);
// "Perpendicular": on along the run and turned into the perpendicular member for
// the whole lb, else the plain hook.
void AmarracaoPerpendicular(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                            const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                            const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo);

// Slab builders: the hook's leg across the slab is h - 2c - 2 Dn/1000, its sides
// the other way round, and its offset kept when F = 0.
void PontoAmarracaoPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                          const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                          const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, double c);
void AmarracaoTerminalPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                             const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                             const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, const Ponto& u,
                             double c);
void AmarracaoContinuoPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                             const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                             const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, double c);
void AmarracaoPerpendicularPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                                  const MTX3D& Eixos, double lb, double Comprimento, double F, double b, double h,
                                  const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, double c);

// P := P + t (ux, uy, uz).
void AvancaPonto(double ux, double uy, double uz, double t, Ponto& P);
void SomaVectorPlacas(double ux, double uy, double uz, double t, Ponto& P);

// ---- Smoothing walk ----------------------------------------------------------------

// One step between consecutive samples A and B of a walk over a demand W (V the
// previous value, x the next one): on a falling stretch the kept value K is
// carried (at least 0.5 m; restarted at 1.2 |W| once W drops below two thirds of
// it), L accumulates the length carried.
void AjustaComprimentos(double& V, double& W, double& K, const Ponto& A, const Ponto& B, double& L, double x);
void AjustaComprimentosPlacas(double& V, double& W, double& K, const Ponto& A, const Ponto& B, double& L,
                              double x);

// ---- Plane geometry of the detail drawings ------------------------------------------

// Crossing (x, y) of the line through (a, b)-(c, d) with the line through
// (e, f)-(g, h); Encontrado is false (x, y untouched) for lines closer to
// parallel than |den| < 0.001.
void InterseccaoRectas(double& x, double& y, bool& Encontrado, double a, double b, double c, double d, double e,
                       double f, double g, double h);
void InterseccaoRectasPlacas(double& x, double& y, bool& Encontrado, double a, double b, double c, double d,
                             double e, double f, double g, double h);

// Trims where the long edge A-B of member a (A on a's first end outline, B on its
// second; marks MarcaA, MarcaB) crosses the four long edges of member o (corner u
// of Face1 to corner u of Face2; marks MinF1, MinF2). Pa2D and Po2D: the two
// members' projected axes. X, Y: the crossing taken; Encontrado: whether any.
void CruzamentoVaroes(Ponto2D_1& A, Ponto2D_1& B, std::array<Ponto2D_1, 4>& Face1, std::array<Ponto2D_1, 4>& Face2,
                      const Ponto2D& Pa2D, const Ponto2D& Po2D, double& X, double& Y, bool& Encontrado,
                      bool& MarcaA, bool& MarcaB, std::array<bool, 4>& MinF1, std::array<bool, 4>& MinF2);
void CruzamentoVaroesPlacas(Ponto2D_1& A, Ponto2D_1& B, std::array<Ponto2D_1, 4>& Face1,
                            std::array<Ponto2D_1, 4>& Face2, const Ponto2D& Pa2D, const Ponto2D& Po2D, double& X,
                            double& Y, bool& Encontrado, bool& MarcaA, bool& MarcaB, std::array<bool, 4>& MinF1,
                            std::array<bool, 4>& MinF2);
