// The pictures of the opening and credits windows, drawn by the program itself.
#pragma once

#include <QImage>

// Picture n (1..8) of the opening sequence, 350 x 320 pixels.
QImage DesenhoIntro(int n);
// The credits picture, 641 x 480 pixels.
QImage DesenhoCreditos();
