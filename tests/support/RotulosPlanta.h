// Headless checks of the bar labels of laid-out plan sheets: a label over the outline
// of a support, or on the other side of one from the bar it names.
#pragma once

#include "design_frames/core/Folhas.h"

#include <QString>
#include <vector>

struct RotulosPlanta {
  int rotulos = 0;       // bar labels written
  int sobreContorno = 0;  // whose box a support outline runs through
  int outroLado = 0;      // not inside the floor of its bar's point nearest it
  int fora = 0;           // either
  int longe = 0;          // whose box lies more than DistanciaRotuloBarra from every bar line of its length and layer
  int foraOuLonge = 0;    // any of these
  std::vector<QString> exemplos;  // the first few of either, with their sheet
};
// The bar labels (texts of bar lines with a length) of every sheet of L but the last:
// each label's box as the file writes it (its baseline from TexPos along TexAng, the
// sheet's text height high, 0.9 of it a character long) against the lines marked Apoio
// and the floors the sheet names (FolhaDesenho::Lajes): a floor that holds the bar's
// point nearest the label's middle must hold the whole box; and the box's distance
// from the bar lines of its length and layer.
RotulosPlanta VerificaRotulosPlanta(const ListaFolhas& L);
