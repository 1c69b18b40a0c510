// Required reinforcement of a rectangular concrete section: bending with axial
// force, the column rounding, shear with torsion, and the envelopes over every
// result case at one abscissa of a bar. Areas in m2 (envelopes: faces in cm2),
// stirrup steel in m2 per metre; fsyd = Int[11], fcd = Int[12] in MPa.
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "workspace/core/Registos.h"

#include <functional>

// Distance from a face to the centre of the longitudinal bars as they are laid:
// the cover option, the stirrup and half the largest bar the choice may take, m.
// Frames; and slabs (no stirrup), for the strip variant.
double RecobrimentoMecanico();
double RecobrimentoMecanicoLaje();

// While one lives, the frame section design takes the bars of the run being
// designed to lie inside hoops of d mm, when thicker than the option's minimum
// (RecobrimentoMecanico grows by the difference); the one before is restored after.
class EstriboDaCorrida {
 public:
  explicit EstriboDaCorrida(int d);
  ~EstriboDaCorrida();
  EstriboDaCorrida(const EstriboDaCorrida&) = delete;
  EstriboDaCorrida& operator=(const EstriboDaCorrida&) = delete;

 private:
  int anterior;
};

// Raises As (tension) and Asc (compression) to the areas the section needs for M
// (kNm) and N (kN, tension positive) when those are strictly larger; the section is
// designed on its effective depth d = h - RecobrimentoMecanico(), and a tension is
// taken whole by the steel (As the face on the moment's tension side). Sets
// Insuficiente for an overloaded section or one without section, strengths or room
// for two layers of bars (b, h, fcd, fsyd not above 0, h - 2 a under 0.02 m), never
// clears it.
void DimensionaSeccaoPilar(const Apontar& Barra, double& As, double& Asc, double M, double N, double b, double h,
                           bool& Insuficiente);
// Column face area to the next step of steel ratio of the section P x Q.
void ArredondaArmaduraPilar(double& Area, double P, double Q);
// Shear V (kN) with torsion T (kNm); Direccao true: shear along local 3.
void VerificaCorteTorcaoPilar(const Apontar& Barra, bool Direccao, double V, double T, double& Asw, double& AslTorcao);

// Envelopes of bar number n at x metres from Pontos1 over every case and column of
// the result store. Dir2: bending in the local 1-3 plane, faces T_N3 and T_P3;
// Dir3: the local 1-2 plane, faces T_N2 and T_P2. Each moment extreme is designed
// with no axial force and with the whole largest and smallest axial force. Traccao:
// a tension at x that the section cannot carry.
void EnvolventePilarDir2(int n, const Apontar& Barra, double x, double& AsN3, double& AsP3, double& Asw,
                         bool& Traccao, bool& Insuficiente);
void EnvolventePilarDir3(int n, const Apontar& Barra, double x, double& AsN2, double& AsP2, double& Asw,
                         bool& Insuficiente);
// Both of them, the cases read once: Dir2's results, then Dir3's.
void EnvolventePilar(int n, const Apontar& Barra, double x, double& AsN3, double& AsP3, double& Asw2, bool& Traccao,
                     double& AsN2, double& AsP2, double& Asw3, bool& Insuficiente);

// Slab strip variants: b, h from the strip bar, d = h - RecobrimentoMecanicoLaje();
// no mark, no rounding; the shear
// always splits the concrete share and divides the torsion steel by the perimeter.
void ArmaduraFlexaoComposta(const Apontar& Barra, double& As, double& Asc, double M, double N);
// The same, setting Insuficiente (never clearing it) when a moment or force that is
// not nil finds an overloaded section (bending beyond the singly reinforced limit,
// mu above 0.31 on d, as a slab has no compression bars) or one without room for
// its bars.
void ArmaduraFlexaoComposta(const Apontar& Barra, double& As, double& Asc, double M, double N, bool& Insuficiente);
void ArmaduraTransversal(const Apontar& Barra, bool Direccao, double V, double T, double& Asw, double& AslTorcao);

// Calls f with the polynomials of bar n in every case and column of the result
// store; nothing for a bar the store does not hold.
void ParaCadaCasoBarra(int n, const std::function<void(const Equacoes&)>& f);

// Effort values at x of one bar's polynomials: the moment to x^3 with its sign
// turned, the others to x^2. Zero for a value that is not a finite number.
double MomentoEm(const Polinomio& p, double x);
double EsforcoEm(const Polinomio& p, double x);
