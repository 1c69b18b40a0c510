// Drawing of the influence pieces of the floors that only allocate their loads
// over the main view, each in the colour of the bar it was given to.
#pragma once

#include "analysis/core/DivisaoLaje.h"
#include "workspace/core/EstadoVista.h"

#include <QColor>
#include <QImage>
#include <vector>

// Colour of bar k: red (50 k), green (100 k), blue (10 k), each mod 256.
QColor CorInfluencia(int k);
// Draws each piece on the view's projection with a pen 2 pixels wide: k > 0 the
// whole piece in its bar's colour, k < 0 the first half blue and the second half
// green, k = 0 nothing.
void DesenhaInfluencia(QImage& imagem, const EstadoVista& vista, const std::vector<TracoInfluencia>& tracos);
