// Finding bars by number or by section area, the green highlight of the selected
// bars, and the text of a record put on the clipboard.
#pragma once

#include "workspace/core/Registos.h"

#include <QImage>
#include <QString>
#include <QStringList>

// A bar is on visible layers when both its function (Texto[2]) and its story
// (Texto[4]) are.
bool BarraEmCamadasVisiveis(const Apontar& r);
// A typed bar number: a whole number (strict number reader). False otherwise.
bool LeNumeroBarra(const QString& texto, int& n);
// Full copy (flags too) of the n-th bar of ListaModelo, numbered from 1 in list
// order as drawn; false when there is no such bar (nothing written).
bool CopiaBarraN(int n, Apontar& copia);
// The four message lines of a found bar: its two ends, its function, b and h.
QStringList LinhasBarra(const Apontar& r);
// Appends to the selection a copy of every bar on visible layers whose area Int[4]
// lies strictly within 1e-7 of v; returns how many.
int SeleccionaPorSeccao(double v);
// Draws every bar of the selection in green (0, 128, 0), unnumbered, over Imagem.
void DesenhaSeleccaoVerde(QImage& Imagem);

// One number in 23 characters: sign place, d.dddddddddddddd, "E", exponent sign and
// four digits (0 and -0 give " 0.00000000000000E+0000"); non-finite values as text.
QString NumeroCientifico(double v);
// The clipboard text of a record: one item a line, the kind as a whole number, the
// six coordinates, then Int[1]..Int[16].
QString TextoRegisto(const Apontar& r);
