// The model's records on the view plane: local axes of a bar, the projection of a
// record's ends, and the node and bar picks of the main view over an entity list.
#pragma once

#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <cstdint>

// Local axes of a bar (or of a load on it): Eixos3D of the plan and elevation
// angles of its ends and of its roll Ang (degrees). A NaN end throws FalhaNumerica.
MTX3D EixosLocais(const Apontar& r);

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
