// Column detail drawings: the cross-section of each storey of a column stack on
// the current sheet, one section per column group on the group sheet, and the
// section routine that the beam details use as well.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"

#include <QStringList>

#include <map>

// Area of the 3D triangle A, B, C.
double AreaTriangulo(const Ponto& A, const Ponto& B, const Ponto& C);
// P inside the quadrilateral C1..C4 (in order) of sides b and h: the four triangles
// from P to its sides add up to b h within 0.001 m2.
bool PontoDentroQuadrilatero(const Ponto& P, const Ponto& C1, const Ponto& C2, const Ponto& C3, const Ponto& C4,
                             double b, double h);
// Sheet position (x, y) of the section point u/2 along local axis 3 and v/2 along
// local axis 2: a section is seen along its axis, axis 2 across the sheet, axis 3 up.
void ProjectaPontoFolha(const MTX3D& Eixos, double& x, double& y, double Ang1, double Ang2, double u, double v);
// Another bar of kind Tipo and function "RC Column" (not Barra: not both ends on
// Barra's) with an end within 0.001 m of P and axis 1 parallel to Eixos' (|cos| > 0.99).
bool ProcuraPilarAcima(Aponta Primeiro, const Ponto& P, const Apontar& Barra, Def_Car Tipo, const MTX3D& Eixos);

// What the cut of a section met.
struct BarrasCortadas {
  int nC = 0, DMaxC = 0, DUltC = 0;  // construction bars: count, largest, last diameter
  int n3 = 0, D3 = 0;                // calculation bars T_P3 / T_N3
  int n2 = 0, D2 = 0;                // calculation bars T_P2 / T_N2
  // Every bar cut, by diameter (mm -> count): construction, T_P3 / T_N3, T_P2 / T_N2.
  std::map<int, int> porDiametro[3];
};
// The bars label of a section: "C=", "P3=", "P2=" each followed by the count and
// diameter of the bars of every diameter cut ("C=4 Dn25+2 Dn20"), joined by ",";
// empty when nothing was cut. Lines of at most 40 characters, broken at a ",".
QStringList RotuloBarrasCortadas(const BarrasCortadas& c);
// Where the points of one section go on the sheet: ox + x, Y + oy + y.
struct PosicaoSeccao {
  double ox = 0, oy = 0, Y = 0;
};

// Draws every longitudinal bar of Lista cut by the plane normal to the member at
// Corte (m from Pontos1) inside its section as a CFlex line on the current sheet
// and counts them: a section shows what is laid through it.
BarrasCortadas DesenhaSeccaoPilar(Armadura Lista, const Apontar& Membro, const MTX3D& Eixos, bool Viga,
                                  double Corte, double Ang1, double Ang2, const PosicaoSeccao& pos);
// Draws the stirrup of Lista nearest to the member's mid-point as Transv lines;
// false (nothing drawn) when none lies within max(b, h) of it.
bool DesenhaEstribosPilar(Armadura Lista, const Apontar& Membro, const MTX3D& Eixos, double Corte, double Ang1,
                          double Ang2, double b, double h, const PosicaoSeccao& pos, Armadura& Estribo);

// One cross-section on FolhasDimensionamento's current sheet: cut at half length
// (column mode) or at P (beam mode), placed from P and the vertical offset Y, with
// its bars, its stirrup, its outline and the bars, stirrup, name and dimension
// labels (the outline and labels only when a stirrup is found). nBarra is the
// member's bar number for the name label (0: looked up). Gives how far right of
// the section's centre its outline and texts reach (m; 0 when nothing is drawn).
double DesenhaPilar(const Ponto& P, int Grupo, Armadura Lista, bool ComPiso, bool Viga, const MTX3D& EixosMembro,
                    const MTX3D& EixosPilar, const Apontar& Membro, double Ang1, double Ang2, double Y,
                    int nBarra = 0);
// How much lower than 0.95 h under the centre the texts of a column piece's
// section go (its bars label taking several lines), m.
double DescidaTextosPilar(Armadura Lista, const Apontar& Membro, const MTX3D& Eixos);

// For the bottom bar of a column stack: every storey's section on the current
// sheet, h + 0.5 m above the one below, and each group not drawn yet on
// FolhaPilares, X m to the side (X grows by b + 1.0 per group). Desenhado tells
// whether a stack was drawn (the caller then starts a new sheet).
void DesenhaPilares(Aponta Barra, const MTX3D& Eixos, Armadura Lista, bool& Desenhado, int& NaoUsado,
                    int& GruposContados, double& X);
