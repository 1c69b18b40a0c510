// Full redraw of the main view: the model list projected with the current view
// state into a fresh picture, with the layer list completed on the way.
#pragma once

#include "workspace/core/Registos.h"

#include <QImage>

// Replaces Imagem by a new white RGB32 picture of Largura x Altura (at least 1 x 1)
// and draws ListaModelo onto it as seen with Vista: supports, continuous supports,
// distributed loads, nodal loads, then bars and floor edges with their node discs,
// numbers and marks. Adds the missing keys to Vista's layer list. Records with a
// coordinate that is not finite are skipped.
void ProjectaPontos(QImage& Imagem, int Largura, int Altura);

// The node whose disc the redraw puts under pixel (X, Y), whatever was drawn over
// the disc afterwards (the line that follows the cursor, a number, a highlight).
// Where discs overlap, the one drawn last. The end that follows the cursor while
// drawing has no disc. False, with P unchanged, when no disc covers the pixel.
bool NoDoDisco(int X, int Y, Ponto& P);
