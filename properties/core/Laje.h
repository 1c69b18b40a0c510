// Floors and floor loads: what the floor dialog does with its boxes (activation,
// choosing a floor or a load, saving, inserting and erasing loads, erasing a
// floor, the field checks and the key filter) over plain values, the slab type
// and product handlers, and the search of the bars that cover a segment.
#pragma once

#include "workspace/core/Registos.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The floor dialog's controls as plain values. Edit[1]..Edit[16] are Edit1..Edit16.
struct DialogoLaje {
  QStringList Nomes;             // ComboBox1, "Name"
  QString Nome;
  QStringList Cargas;            // ComboBox2, "Load"
  QString Carga;
  QString TipoCarga;             // ComboBox3, "Type" of the load (editable)
  bool TipoCargaActivo = true;
  QString Tipo;                  // ComboBox6, slab type (shown name)
  QStringList Produtos;          // ComboBox7, product list
  QString Produto;
  QString Edit[17];
  bool Edit14Activo = true;      // fcd box
  QString DiametroPos;           // ComboBox4
  QString DiametroNeg;           // ComboBox5
  bool OutraDireccao = false;    // CheckBox1, "Other Direction"
  bool OutraDireccaoActiva = true;
  bool SoCargas = false;         // CheckBox2, "Allocate Loads Only"
  QString Mrd;                   // Label24
};

// Entries of the diameter boxes and of the load type box.
const QStringList& DiametrosLaje();
const QStringList& TiposCargaLaje();

// A stored property as the dialog shows it: `decimais` decimals, unless that text
// does not read back to the value; then the shortest fixed-point text that does.
QString MostraValorLaje(double v, int decimais);
// Fixed point, 3 decimals, right-aligned in 10 characters.
QString FormataLaje(double v);

// First CargasLaje record of ListaModelo whose Texto[2] is NomeCarga and, unless
// Qualquer, whose Texto[1] is NomeLaje (names cut to 25 before comparing).
bool LocalizaCargaLaje(const QString& NomeLaje, const QString& NomeCarga, Aponta& Registo, bool Qualquer);
// The floor's first edge in ListaModelo, or nullptr.
Aponta PrimeiraArestaLaje(const QString& NomeLaje);

// Activation: defaults into the property boxes, the load boxes cleared, the
// points kept when they read as a point or a number, "Solid Slab" selected
// without touching the products, the name list refilled, the load list extended.
void ActivaLaje(DialogoLaje& d);
// "Insert": false after an error box (also when a property box is not a number, or
// h or E is not above zero). When accepted, NomeNovaLaje := the name cut to 25,
// PropriedadesNovaLaje := the property boxes read (every edge drawn takes them) and
// InicioLaje := the model list's end record (the next edge goes there).
bool InserirLaje(const DialogoLaje& d);
// "Save Properties" into the floor's first edge. False after an error box (no
// boundary, or a property box that is not a number) with nothing written.
bool GuardaPropriedadesLaje(const DialogoLaje& d);
// Choosing a floor in the name box.
void EscolheLaje(DialogoLaje& d);
// Choosing or leaving the load box.
void EscolheCargaLaje(DialogoLaje& d);
// "Insert Load": false after an error box or a declined replacement.
bool InsereCargaLaje(DialogoLaje& d);
// "Erase Load": the loads of the name box's floor with the load box's name.
void ApagaCargaLaje(DialogoLaje& d);
// "erase": asks unless Pergunta is false; removes the floor's edges, its loads
// named in the load box and the "Laje" bars named after it. False when declined.
bool ApagaLaje(const DialogoLaje& d, bool Pergunta);

// Field checks run on leaving (or, for the diameters, changing) a box: an error
// box and the box's reset text when refused.
void VerificaDireccoes(DialogoLaje& d);      // Edit2
void VerificaLigacao(DialogoLaje& d);        // Edit3
void VerificaEspacamento(QString& texto);    // Edit15, Edit16
void VerificaDiametro(QString& texto);       // ComboBox4, ComboBox5
// "Allocate Loads Only" going from unchecked to checked shows its notice.
void MudaSoCargas(DialogoLaje& d, bool marcado);

// Key filter of Edit1..Edit9, Edit15, Edit16: whether the typed character goes
// into box `edit` that now holds `texto`.
bool AceitaTeclaLaje(int edit, QChar c, const QString& texto);

// Slab type changed (the type box's text is d.Tipo).
void MudaTipoLaje(DialogoLaje& d);
// Product text changed: the product of that name shows its values.
void MudaProdutoLaje(DialogoLaje& d);
// A product's values into the boxes.
void MostraProdutoLaje(DialogoLaje& d, bool Absoluto, double h, double Direccoes, double Peso, double Rigidez,
                       double Mrd);

// Whether P is an end (closer than 0.0001 m) of an edge of the floor NomeLaje:
// the load point picked in the main window must be a node of the floor.
bool PontoDaLaje(const QString& NomeLaje, const Ponto& P);

// The bars of ListaModelo that together cover the segment of Ponto: True with
// PontAp := a new list (the caller frees it) of their ends and Ang, Int[1] +1
// when a bar runs along the segment, -1 against it.
bool ProcuraElmnt_NoElmnt(Aponta Ponto, Aponta& PontAp);
