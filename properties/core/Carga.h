// Distributed loads of bars: the searches by ends and name, and what the loads
// dialog does with its fields (activation, name choice, Ok, Erase) as plain values.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>

// The four load types of the type box, in its order.
const QStringList& TiposCarga();
bool TipoCargaValido(const QString& tipo);

// A number as the load dialogs show it: 6 decimals, right-aligned in 10 characters.
QString FormataValorCarga(double v);

// Reads a typed value: blanks around it are ignored and an empty text is 0.
// False when the text is not a finite number.
bool LeValorCampo(const QString& texto, double& valor);

// A name as it is stored and compared: cut to 25 characters.
Strng NomeGuardado(const QString& nome);

// Distinct Texto[1] of the records of kind tipo in lista, in list order.
QStringList NomesDistintos(Aponta lista, Def_Car tipo);

// First distributed load of ListaModelo whose ends lie within 0.001 m of Ponto's ends
// (same orientation) and whose name is Text (cut to 25); PontAp := the model record.
bool ProcuraCarga(Aponta Ponto, const QString& Text, Aponta& PontAp);
// From PontoFirst on, the first distributed load with exactly Ponto's ends and name Text.
bool ProcuraOutraCarga(Aponta PontoFirst, Aponta Ponto, const QString& Text, Aponta& PontAp);

// The controls of the loads dialog as plain values. Edit[1]..Edit[8] are Edit1..Edit8.
struct DialogoCarga {
  QStringList Nomes;       // ComboBox1's list
  QString Nome;            // ComboBox1's text
  QString Tipo;            // ComboBox2's text ("" for no entry)
  bool TipoActivo = true;  // ComboBox2 enabled
  QString Edit[9];
  bool Cinzento[9] = {};   // edit shown in grey
};

// Labels of Edit1..Edit8.
QString RotuloCampoCarga(int k);

// Edit1..Edit6 := 0 and Edit7, Edit8 := 90 in the number format.
void LimpaCamposCarga(DialogoCarga& d);
// A load's values into the edits, its name and type into the boxes (empty when
// not among their entries).
void MostraCarga(const Apontar& carga, DialogoCarga& d);
// The eight edits into v[1..8]; on a bad field false with its label in errado.
bool LeValoresCarga(const DialogoCarga& d, double v[9], QString& errado);
// v[1..8] into Int[1..8], name and type (cut to 25) into Texto[1], Texto[2].
void LeCamposCarga(const double v[9], const DialogoCarga& d, Apontar& r);

// Activation: fills the name list, empties the values and shows the loads on the
// selected records; an edit whose value differs from the first load shown is grey.
void ActivaCarga(DialogoCarga& d);
// A name picked or the name box left: type lock, the load of that name on the first
// selected record that has one, and a warning when that record carries it twice.
void EscolheNomeCarga(DialogoCarga& d);
// Ok: false (after an error box) when refused and nothing was written; true when
// the loads were updated or added and the dialog can close.
bool OkCarga(const DialogoCarga& d);
// Erase: the loads of the name on the selected records' ends.
void ApagaCarga(const DialogoCarga& d);
