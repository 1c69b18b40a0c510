// Pictures of the bar properties dialog, drawn by our own code: the rectangular
// section, the outline of each profile family and the buckling-length sketch.
#pragma once

#include <QImage>

// n = 1 rectangle with b, h, Db, Dh and the local axes 2 and 3; 2 UNP; 3 IPE;
// 4 HEA; 5 HEB; 6 equal-leg angle; 7 unequal-leg angle; 8 tube; 9 C; 10 Z;
// 11 buckling lengths Le of a column about directions 2 and 3.
QImage DesenhaFiguraPerfil(int n, int largura, int altura);
