// The explanatory pictures of the loads dialogs, drawn by our own code.
#pragma once

#include <QImage>

// A bar with its local axes 1, 2, 3, the q3 pair as a trapezoid in the plane of
// axis 3, the q2 pair in the plane of axis 2 and the torques q4 as curved arrows.
QImage DesenhaFiguraCarga(int largura, int altura);
// A node with the forces 1, 2, 3 along the global axes, the moments 4, 5, 6 about
// them, and a triad of the global axes x, y, z.
QImage DesenhaFiguraPontual(int largura, int altura);
