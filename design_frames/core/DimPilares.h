// Reinforced-concrete column runs: the slenderness check, the design of a run into
// one result per bar, and the bars, anchorage and stirrups of a run after grouping.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Vista3D.h"

#include <QImage>

// End-force envelope of a bar for the slenderness check (kN, kNm).
struct EsforcosPilar {
  double N = 0.001, M2 = 0.001, M3 = 0.001;
  double M2a = 0.001, M2b = 0.001, M3a = 0.001, M3b = 0.001;
};
// The envelope of bar n from the result store: the one case after a single-case
// analysis, every combination and state after the envelope. A bar past the rows
// reads zero.
EsforcosPilar EsforcosExtremosPilar(int n);

// The slenderness rule, each direction on its own: a direction fails when its
// slenderness exceeds its limit 50 - 15 Mb/Ma and then it reaches 140 or its
// eccentricity test fails. Direction 2: lambda2 = L / sqrt(I2 / A) with h and M2;
// direction 3: lambda3 with b and M3. L length, A area, I2, I3 inertias, b, h the
// section (m). No section fails both.
struct FalhaEsbeltezaPilar {
  bool Dir2 = false, Dir3 = false;
};
FalhaEsbeltezaPilar FalhasEsbelteza(double L, double A, double I2, double I3, double b, double h,
                                    const EsforcosPilar& e);

// Designs the column run that starts at Barra (a bar continuing a run below it is
// left to that run): sample points, the slenderness of every bar of the run, bar count and diameter of the run, face bars,
// and one result per bar in ListaResultadosPilares. The list ends, the sheet
// counter and the sheet are not used. With a picture, the run's steel areas of
// direction 3 (AreaAco3) and of direction 2 (AreaAco2) are drawn on it through Vista.
void DimensionaPilar(Aponta& Barra, Armadura& Lista, Armadura& Fim, int& Contador, FolhaDesenho*& Folha,
                     QImage* Imagem = nullptr, const VistaEstrutura3D* Vista = nullptr, bool AreaAco3 = false,
                     bool AreaAco2 = false);
// Lays the bars of the run that starts at Barra from its group's steel, joins,
// anchors them, adds the stirrups and ties, draws them on Imagem (when given, seen
// through Vista) and appends them to Lista/Fim (the design bar list).
void ArmaPilar(Aponta& Barra, Armadura& Lista, Armadura& Fim, int& Contador, FolhaDesenho*& Folha,
               QImage* Imagem = nullptr, const VistaEstrutura3D* Vista = nullptr);

// Group steel at a sample of a column: its area As (cm2) raised to the provided area
// of its group's bars less 0.3 cm2, so that the bar choice finds the group's bars
// again; an area already above that keeps its own value.
void ElevaAreaAoGrupo(double& As, double Provida);

// The node rule of a face of width w (m): when the intermediate bars chosen for As
// (cm2) beside nc corner bars of D1 are fewer than trunc(w / 0.3), As becomes the
// area of trunc(w / 0.3) + 2 bars of the diameter chosen (10 mm when none fits),
// unless As is larger.
void MinimoBarrasNo(double& As, double w, int nc, int D1, double c, double dst);

// The stirrup demand of the samples Primeiro..Ultimo smoothed forward and then
// backward (AjustaComprimentos between consecutive samples).
void SuavizaEsforcoTransverso(PontoDimensionamento* Primeiro, PontoDimensionamento* Ultimo);
