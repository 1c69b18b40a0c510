// Test helper: the boxes of the texts of a DXF sheet file (each from its insertion
// point, along its rotation, a character 0.9 of its height wide) and which of them
// overlap another, to measure whether a plan can be read.
#pragma once

#include "support/LeitorDxf.h"

#include <string>
#include <vector>

struct CaixaTextoDxf {
  std::string texto;
  double x = 0, y = 0;      // insertion point (the baseline's start)
  double ux = 1, uy = 0;    // direction of the text
  double comprimento = 0;   // along the text
  double altura = 0;        // across it
};

// Width of one character as a fraction of the text height.
inline constexpr double LarguraCaracterDxf = 0.9;

std::vector<CaixaTextoDxf> CaixasTextosDxf(const FicheiroDxf& f);
// Whether two boxes overlap by more than `folga` (m) across every side.
bool CaixasSobrepostas(const CaixaTextoDxf& a, const CaixaTextoDxf& b, double folga = 1e-6);

struct SobreposicaoTextos {
  int textos = 0;       // texts of the file
  int sobrepostos = 0;  // texts whose box overlaps another's
  int pares = 0;        // pairs of overlapping boxes
  int repetidos = 0;    // texts equal to an earlier one at the same point
  double alturaMinima = 0, alturaMaxima = 0;
};
SobreposicaoTextos SobreposicaoTextosDxf(const FicheiroDxf& f);
