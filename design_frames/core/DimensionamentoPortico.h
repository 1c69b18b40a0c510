// The frame design press: every reinforced-concrete column and beam of the
// calculation list designed and drawn on a fresh list of sheets, with the beam
// numbers, the framing plans and the quantity table, headless.
#pragma once

#include "design_frames/core/DimensionamentoViga.h"

#include <QStringList>

// The result store holds the efforts or the envelope of the bars of ListaCalculo.
bool ResultadosDimensionamento();

struct ResultadoDimensionamentoPortico {
  bool recusado = false;   // no results: nothing was changed
  QStringList folhas;      // the sheet numbers to list, the last (empty) sheet left out
};

// One press of "Calculate": the view angles are read from EstadoJanelaDim (Edit1,
// Edit2, degrees; a text that is not a number reads 0), the window's 3D picture
// and boxes from `janela`. Refuses with "Please Press Effort or Envelope!" when
// the result store does not hold results for the bars of ListaCalculo.
ResultadoDimensionamentoPortico DimensionaPortico(JanelaPortico& janela);

// Every Elmnt record (only those whose function is `funcao` when given) takes the
// design state "Not Dim".
void MarcaNaoDimensionados(Aponta Primeiro, const char* funcao = nullptr);
