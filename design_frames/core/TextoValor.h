// The texts of the values written on the frame design's sheets and messages, each made
// once: the same lengths, spacings and areas come back many times over a press.
#pragma once

#include <QString>

// ValorToStr(v), taken from a small store of the values written before when it holds v.
QString TextoValor(double v);
