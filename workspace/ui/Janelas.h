// How the other windows are shown and handed back to the main window, and the
// close routines of each window.
//
// Variant A, a dialog over the main window: AbreJanelaA disables Form1 and shows the
// dialog; DevolveJanelaA hides it, enables Form1 and gives it the focus.
// Variant B, a window in place of the main window: AbreJanelaB disables and hides
// Form1 and shows the window; DevolveJanelaB hides it, enables Form1 and shows it
// maximised with the focus.
// A window's OK/Cancel/Exit and its close box all end in its Fecha... routine.
// EncaminhaFecho makes a window's close box run its routine (and keeps the window);
// LigaFechos does that for every window of the program once they are all made.
#pragma once

#include <QWidget>

void AbreJanelaA(QWidget* dialogo);
void DevolveJanelaA(QWidget* dialogo);
void AbreJanelaB(QWidget* janela);
void DevolveJanelaB(QWidget* janela);

// Variant A.
void FechaGeometria();
void FechaApoio();
void FechaCarga();
void FechaPontual();
void FechaCombinacoes();
void FechaLaje();
// Variant B.
void FechaIntro();
void FechaOpcoes();
void FechaCreditos();
void FechaDimensionamento();
void FechaDimensionamentoPlacas();
void FechaDimensionamentoPilares();
void FechaDimensionamentoFundacoes();

// A close request on janela (close box, close()) runs rotina, through the error-box
// guard, instead of closing; the routine hides the window itself.
void EncaminhaFecho(QWidget* janela, void (*rotina)());
// Routes the close box of Form2..Form7 and Form10..Form14, Form16 to their routines.
// Form15's own close ends the program (TForm15); Form1 runs FormClose.
void LigaFechos();

// A new document (New, Open, a recent document, Restart), a new calculation copy
// ("Prepare Structure") or any change of the model or the calculation list: every
// design made before is forgotten, its lists, sheets, messages and the design
// windows' pictures. The change notice calls it once a design window has been open.
void EsqueceDimensionamentos();

// A design window opened for design without efforts or an envelope of the present
// model: whatever an earlier design left is forgotten and the analysis is asked
// for ("Please Press Effort or Envelope!"). True when the results are there.
bool DimensionamentoTemResultados();

// Ends the run: the message loop returns and the program exits with status 0.
// Recorded in ProgramaTerminado (tests read it; no loop runs there).
void TerminaPrograma();
extern bool ProgramaTerminado;
