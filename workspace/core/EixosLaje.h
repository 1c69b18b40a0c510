// Axes of a floor: row 1 is the unit normal of the floor plane, used to draw the
// floor's normal mark and by the floor loads.
#pragma once

#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>

#include <vector>

// The normal of a floor whose first edge is Lado, centroid G and area vector Area
// (VectorAreaLaje): the area vector, turned to the side of (Pontos1 - G) x
// (Pontos2 - G) where that product is well defined (the centroid off the first
// edge's line by more than a twentieth of the floor's area over the edge's length);
// (Pontos1 - G) x (Pontos2 - G) itself for a floor of no area.
Ponto NormalLaje(const Apontar& Lado, const Ponto& G, const Ponto& Area);

// The first Lajes record named Nome in the list from Primeiro gives the edge; G is
// the floor centroid of DeterminaXGYG (measured on that list, starting from the
// edge's first point, which stays when the floor encloses no area); the normal
// n = NormalLaje (the area vector from that list) gives Eixos = Eixos3D(DeterminaAng(0 -> n), 0).
// A zero normal gives the axes of a zero segment without fault; a name with no edge
// gives the identity. A NaN coordinate throws FalhaNumerica.
void DeterminaEixosLaje(Aponta Primeiro, const QString& Nome, MTX3D& Eixos);
// The same from the floor's first edge Lado (not null) and the floor's edges in
// a list (in list order), found beforehand.
void DeterminaEixosLaje(const Apontar& Lado, const std::vector<const Apontar*>& LadosModelo, MTX3D& Eixos);
