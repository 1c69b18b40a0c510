// Drawing library: local axes of a bar or of the view (Eixos3D), the projection of
// model records onto the view plane, and the node and bar searches on that plane.
#pragma once

#include "workspace/core/Registos.h"

#include <cstdint>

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
// Local axes of a bar (or of a load on it): Eixos3D of the plan and elevation
// angles of its ends and of its roll Ang (degrees). A NaN end throws FalhaNumerica.
MTX3D EixosLocais(const Apontar& r);

// A record lies in the work plane when both its ends are closer to it than this
// (metres, measured along the line of sight).
inline constexpr double ToleranciaPlano = 0.001;

// Projection of R onto the view plane of the angles H, V (radians): with e1, e2, e3
// the rows of Eixos3D(H, V, 0), an end p goes to x = e2.p, y = -e3.p (metres, y
// downward on the screen) and its depth is d = e1.(p - W), W = OrigemVista +
// (PlanoX, PlanoY, PlanoZ). So W + x e2 - y e3 + d e1 gives p back. InPlane: both
// |d1| and |d2| are below ToleranciaPlano. The view vectors VectorVista1/3/4 are
// taken for the caller's convenience; the axes come from H and V alone.
void InvertTo2D1(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
                 const Ponto& VectorVista4, const Apontar* R, double H, double V, double PlanoX,
                 double PlanoY, double PlanoZ, double& x1, double& x2, double& y1, double& y2,
                 double& d1, double& d2, bool& InPlane);

// The same x and y, without depth or plane test.
void InvertTo2D2(const Ponto& VectorVista1, const Ponto& OrigemVista, const Apontar* R, double H,
                 double V, double& x1, double& x2, double& y1, double& y2);

// Largest distance, in pixels, at which a node is found under the cursor.
inline constexpr double RaioProcuraNo = 6.0;

// Node under the view-plane point (u, v) (metres, v downward). The candidates are
// Pontos1 then Pontos2 of every record before the end record of the list that
// starts at Primeiro, in list order; with flag 1 only ends that lie in the work
// plane. The first whose projection is at most RaioProcuraNo pixels from (u, v) is
// written to x, y, z and the result is true. Otherwise x, y, z stay as they were
// and the result is false. The record being drawn is always the last one, so its
// free end never wins over a node drawn before it.
bool ProcuraNo(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
               const Ponto& VectorVista4, Aponta Primeiro, double H, double V, double PlanoX,
               double PlanoY, double PlanoZ, double u, double v, double EscalaDesenho, double& x,
               double& y, double& z, int flag);

// The bar pick rule on the view plane: (u, v) is on the projected bar (x1, y1) -
// (x2, y2) when the detour |L - d1 - d2| is below 0.001 m.
bool PontoSobreBarraProjectada(double x1, double y1, double x2, double y2, double u, double v);

// Bar under (u, v): the first bar (kind Elmnt) of the list in list order that
// satisfies PontoSobreBarraProjectada and, unless flag is 0, whose InPlane answer
// equals flag. Its projected ends go to o1 = x1, o2 = x2, o3 = y1, o4 = y2, a copy
// of it (kind, flags, points, angle, values, texts) fills the end record
// FimListaSeleccao, a fresh end record is linked behind it and becomes
// FimListaSeleccao, and the result is true. Otherwise the four outputs are 0,
// nothing is appended and the result is false. The pick with "Projecting" on is
// this same search with flag 0.
bool ProcuraElmnt(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
                  const Ponto& VectorVista4, Aponta Primeiro, double H, double V, double PlanoX,
                  double PlanoY, double PlanoZ, double u, double v, double& o1, double& o2,
                  double& o3, double& o4, Aponta& FimListaSeleccao, std::uint8_t flag);

// How a model offset d from the point P moves P's projection for the view angles
// H, V (radians): the projection of P + d minus that of P, through InvertTo2D2.
// Drawings placed around a projected point (section outlines, offsets, diagram
// ordinates) use it so that they land where the model itself is drawn.
void ProjectaDeslocamento(double H, double V, const Ponto& P, const Ponto& d, double& dx, double& dy);
