// Drawing library: axis matrices (Eixos3D) and the projection of points onto the
// view plane of given view parameters. It knows points only: the model's records
// are drawn and picked through it by the workspace (VistaRegistos.h).
#pragma once

#include "libraries/Geometria.h"

// 3 x 3 matrix whose row i (1..3) is local axis i in global coordinates; index 0
// of each dimension is unused so that M[i][j] reads as in the formulas.
struct MTX3D {
  double m[4][4] = {};
  double* operator[](int i) { return m[i]; }
  const double* operator[](int i) const { return m[i]; }
};

// Rows of M for the plan angle A1, elevation A2 and roll alfa (radians).
// Row 1 = (cos A1 cos A2, sin A1 cos A2, -sin A2). At alfa = 0 row 2 =
// (-sin A1, cos A1, 0) and row 3 = row 1 x row 2. A positive alfa turns the frame
// right-handedly about row 1, carrying row 2 towards row 3:
//   row2' = cos alfa row2 + sin alfa row3,  row3' = -sin alfa row2 + cos alfa row3.
void Eixos3D(MTX3D& M, double A1, double A2, double alfa);

// A point lies in the work plane when it is closer to it than this (metres,
// measured along the line of sight); a record when both its ends do.
inline constexpr double ToleranciaPlano = 0.001;

// The view a point is projected with, as a value: the angles H, V (radians) and
// the work-plane point W = OrigemVista + (PlanoX, PlanoY, PlanoZ).
struct ParametrosVista {
  double H = 0.0, V = 0.0;
  Ponto OrigemVista;
  double PlanoX = 0.0, PlanoY = 0.0, PlanoZ = 0.0;
};

// The view axes of the angles H, V: Eixos3D(H, V, 0). A redraw projects every
// point with the same angles, so the last matrix is kept (per thread) and given
// again while the angles stay the same bit for bit.
const MTX3D& EixosVista(double H, double V);
// With e1, e2, e3 the rows of EixosVista(H, V), p goes to x = e2.p, y = -e3.p
// (metres, y downward on the screen) and its depth is d = e1.(p - W). So
// W + x e2 - y e3 + d e1 gives p back.
void ProjectaPonto(const ParametrosVista& vista, const Ponto& p, double& x, double& y, double& d);
// The same x and y for the angles alone, without depth.
void ProjectaPonto(double H, double V, const Ponto& p, double& x, double& y);
// A depth within ToleranciaPlano (false for NaN).
bool NoPlanoTrabalho(double d);

// Largest distance, in pixels, at which a node is found under the cursor.
inline constexpr double RaioProcuraNo = 6.0;
// Whether the view-plane point (px, py) lies within RaioProcuraNo pixels of (u, v)
// at the zoom EscalaDesenho (a positive number; NaN points are never near).
bool PontoProximo(double px, double py, double u, double v, double EscalaDesenho);

// The bar pick rule on the view plane: (u, v) is on the projected bar (x1, y1) -
// (x2, y2) when the detour |L - d1 - d2| is below 0.001 m.
bool PontoSobreBarraProjectada(double x1, double y1, double x2, double y2, double u, double v);

// How a model offset d from the point P moves P's projection for the view angles
// H, V (radians): the projection of P + d minus that of P.
// Drawings placed around a projected point (section outlines, offsets, diagram
// ordinates) use it so that they land where the model itself is drawn.
void ProjectaDeslocamento(double H, double V, const Ponto& P, const Ponto& d, double& dx, double& dy);
