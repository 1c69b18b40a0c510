// Nodal loads: the search at a node and what the node loads dialog does with its
// fields (activation, name choice, Ok, Erase, Erase All) as plain values.
#pragma once

#include "workspace/core/Consultas.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>

// The node of the dialog, set before each opening.
extern Ponto PontoPontual;
void IndicaValorPontual(double xa1, double ya1, double za1);
void ReiniciaEstadoPontuais();

// The controls of the node loads dialog as plain values. Edit[1]..Edit[6] are Edit1..Edit6.
struct DialogoPontual {
  QStringList Nomes;       // ComboBox1's list
  QString Nome;            // ComboBox1's text
  QString Tipo;            // ComboBox2's text
  bool TipoActivo = true;  // ComboBox2 enabled
  QString Edit[7];
  QString RotuloLabel1 = QStringLiteral("Load 1");  // caption of Label1
};

QString RotuloCampoPontual(int k);  // "Load 1".."Load 6"

void ZeraCamposPontual(DialogoPontual& d);   // Edit1..Edit6 := "0.000"
void LimpaCamposPontual(DialogoPontual& d);  // Edit1..Edit6 emptied
void MostraPontual(const Apontar& carga, DialogoPontual& d);
// The six edits into v[1..6]; on a bad field false with its label in errado.
bool LeValoresPontual(const DialogoPontual& d, double v[7], QString& errado);
void LeCamposPontual(const double v[7], const DialogoPontual& d, Apontar& r);

// Activation: the name box cleared and its list filled; values and type kept.
void ActivaPontual(DialogoPontual& d);
// A name picked or the name box left.
void EscolheNomePontual(DialogoPontual& d);
// Ok: false (after an error box) when refused; true when the load was written.
bool OkPontual(const DialogoPontual& d);
// Erase: the loads of the name within 0.001 m of the node, without undo.
void ApagaPontual(DialogoPontual& d);
// Erase All: the loads of the name at every node, without undo.
void ApagaTodosPontual(const DialogoPontual& d);
