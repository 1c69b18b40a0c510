// What a floor brings to its grillage besides bars: floor loads as distributed
// loads on the grillage bars, loads of the floors that only allocate them shared
// among their supporting bars, and continuous supports turned into point supports.
#pragma once

#include "analysis/core/DivisaoLaje.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// Pressure of a floor load at X: linear along Q1 -> Q2, q1 + (q2 - q1) t with
// t = (X - Q1).(Q2 - Q1) / |Q2 - Q1|^2; uniform q1 when the two points are within
// 0.001 m of each other.
double PressaoLaje(const Ponto& Q1, const Ponto& Q2, double q1, double q2, const Ponto& X);

// A distributed load of ListaCalculo named Nome with Pontos1 within 0.001 m of A
// and Pontos2 within 0.001 m of B.
bool ExisteCargaSegmento(const Ponto& A, const Ponto& B, const QString& Nome);
bool ProcuraCargaSegmento(const Ponto& A, const Ponto& B, const QString& Nome, Aponta& Carga);

// Floor loads of the meshed floors onto the bars standing for the pieces of
// ListaGrelha: each piece carries the pressure over its true strip (FaixasLinhas),
// as the trapezoid of the same force and moment. False when the user chose to
// abort on a piece without a bar.
bool CargasLajeGrelha(double DeltaPedido);

// Point supports "ApoioContinuo" along every continuous support at the grillage
// nodes. Each support walks with the spacing of the floor whose edge it lies on,
// DeltaDefeito when it lies on none.
void InsereApoioContinuo(Apontar& Pont, Apontar& ApC, const Ponto& P);
void ApoiosContinuos(double DeltaPedido, double DeltaDefeito);

// The self weight of the meshed floors on their grillage bars, whatever their
// connection factor: every line of the latest division (ListaGrelha), interior or
// along an edge, carries the floor's weight over its true strip (FaixasLinhas), as
// kN/m on the bars standing for it (bordo, summed over the floors a bar serves);
// the interior bars' own weight gives way to it (factorInterior 0). The bar's own
// weight per length (the argument) is not needed. Floors that only allocate their
// loads give their weight as their division shared it (PesoLajesAlocadas).
PesoProprioLajes PesoLajesGrelha(const std::function<double(const Apontar&)>& pesoBarra);

// ---- Floors that only allocate their loads ----

double DistanciaPontoSegmento(const Ponto& A, const Ponto& B, const Ponto& P);
double IntersectaRectas3D(const Ponto& A, const Ponto& B, const Ponto& C, const Ponto& D);
double DivisorNaoNulo(double x);
// The (j + 1)-th record of kind Tipo named Nome, copied into *Pont2.
bool ProcuraCargaLaje(Aponta Primeiro, Def_Car Tipo, Apontar* Pont2, const QString& Nome, int j);

// One row of the share table: per bar number the pieces of the floor given to it.
struct AreaElmn {
  QString NomeLaje;
  std::map<int, int> N_Elm_Ar;  // column (bar number, 0 = no bar) -> pieces
  std::map<int, Ponto> Centros; // column -> sum of the midpoints of its pieces
  double Area = 0.0;            // pieces in the columns 1 and up
  double AreaR = 0.0;           // |area of the floor|
  Ponto G;                      // centroid of the floor
};

// Assigns the pieces of the allocating floors to bars (Texto[5], Texto[6]) and
// returns the influence pieces to draw.
std::vector<TracoInfluencia> AtribuiInfluencia();
// The share table of the allocating floors from the assignment in ListaGrelha.
std::vector<AreaElmn> TabelaAreas();
// Their floor loads onto the bars by their shares: each bar takes the pressure
// over its share of the area (read at its pieces, about the floor's centroid, so
// that the shares add up to the pressure over the floor), along the bar as the
// pressure varies there. The floor's own weight by the same shares goes to
// PesoLajesAlocadas, for the self weight, on the bars in the floor's plane.
void CargasAreaInfluencia(const std::vector<AreaElmn>& tabela);
// Steps above in order, with the drawing and "Check influence area!".
void AreasInfluencia(const DesenhoInfluencia& desenha);

// ---- The whole floor division ----

// The floor division of "Prepare Structure" on ListaCalculo, with its loads and
// point supports. Comte is True when there is no floor or every step ran to its
// end; False when the spacing prompt was cancelled or refused, a floor holds a
// zero divisor, the user aborted on a floor without bars or a numeric fault
// stopped it (records already appended stay). desenha, when given, shows the influence pieces of the floors that only
// allocate their loads before "Check influence area!".
void DividirLajeClick(bool& Comte, const DesenhoInfluencia& desenha = {});
// Same, answering Comte (the Prepare step).
bool DividirLaje(const DesenhoInfluencia& desenha = {});
