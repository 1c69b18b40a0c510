// Full redraw of the main view: the model list projected with the current view
// state into a fresh picture, with the layer list completed on the way.
#pragma once

#include <QImage>

// Replaces Imagem by a new white RGB32 picture of Largura x Altura (at least 1 x 1)
// and draws ListaModelo onto it as seen with Vista: supports, continuous supports,
// distributed loads, nodal loads, then bars and floor edges with their node discs,
// numbers and marks. Adds the missing keys to Vista's layer list. Records with a
// coordinate that is not finite are skipped.
void ProjectaPontos(QImage& Imagem, int Largura, int Altura);
