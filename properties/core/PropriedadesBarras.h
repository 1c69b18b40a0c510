// Headless part of the bar properties dialog: field formats and reading, the
// rectangle formulas, which bars and loads a selection reaches, the grey test of
// disagreeing fields and the four writers that store the fields in the bars.
#pragma once

#include "workspace/core/Registos.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// "w:d": fixed point with d decimals, right-aligned with leading blanks to at
// least w characters. Never locale dependent.
QString FormataCampo(double v, int largura, int decimais);
// Fixed point with d decimals, no padding, no exponent.
QString FormataDecimais(double v, int decimais);

// Strict number of a field: leading blanks, optional sign, digits with at most
// one point, optional exponent. An empty (or all blank) field reads as 0. Returns
// false for anything else, including values beyond the range of a double.
bool LeCampo(const QString& texto, double& valor);
// The story test: optional sign followed by at least one decimal digit, nothing else.
bool NumeroInteiro(const QString& texto);

// Key filter of the numeric fields: may the printable character c be typed into
// a field that holds `texto`? Digits always; a point only when there is none yet;
// a minus sign only when `aceitaMenos`.
bool TeclaNumericaAceite(QChar c, const QString& texto, bool aceitaMenos);

struct Rectangulo {
  double A = 0, I2 = 0, I3 = 0, J = 0;
};
// Solid rectangle b (along local axis 2) by h (along local axis 3).
Rectangulo PropriedadesRectangulo(double b, double h);
// Torsion constant of a solid rectangle: a c^3 (1/3 - 0.21 (c/a) (1 - c^4/(12 a^4)))
// with a the longer and c the shorter side; 0 when the longer side is 0.
double TorcaoRectangulo(double b, double h);

// Offsets of the section: 0 fine, 1 Db too large, 2 Dh too large. With
// `magnitudes` the absolute offsets are compared, otherwise the signed ones.
int VerificaDesvios(double b, double h, double Db, double Dh, bool magnitudes);

// Same end points, coordinate by coordinate and in the same orientation.
bool MesmasExtremidades(const Apontar& a, const Apontar& b);

// Calls f(registo) for every record of `modelo` of kind `tipo` whose ends equal
// those of a record of `seleccao`: selected records in list order, and for each
// the model records in list order (a bar reached twice is visited twice). A
// selected floor edge reaches nothing, even where it runs along a bar.
template <class F>
void ParaCadaIgual(Aponta seleccao, Aponta modelo, Def_Car tipo, F f) {
  for (Aponta s = seleccao; s && s->Next; s = s->Next)
    if (s->Tipos != Lajes && s->Tipos != CargasLaje)
      for (Aponta m = modelo; m && m->Next; m = m->Next)
      if (m->Tipos == tipo && MesmasExtremidades(*s, *m)) f(m);
}

// The record the dialog compares the bars with and recognises the catalogue
// section by: the first model bar that the first selected record reaches, so
// that values written since the selection was made count; the selected record
// itself when it reaches no bar; nullptr for an empty selection.
Aponta RegistoReferencia(Aponta seleccao, Aponta modelo);

// The dialog's fields as texts: Edit[1]..Edit[17] (Edit[0] unused) and the function.
struct TextosGeometria {
  QString Edit[18];
  QString Funcao;
};

// The fields as a bar fills them.
TextosGeometria TextosDaBarra(const Apontar& barra);
// A bar that was never given a section or a material (as drawn): no side, area or E.
bool BarraSemPropriedades(const Apontar& barra);
// E [GPa], G [GPa] and the unit weight [kN/m3] of a function's material as the
// dialog's fields show them: a "Steel" function 200.0, 80.0, 78.5; an "RC" one
// 32.000, 12.000, 25.0; any other function none.
struct TextosMaterial {
  QString E, G, Peso;
};
std::optional<TextosMaterial> MaterialDaFuncao(const QString& funcao);

// Which fields show a value of `barra` that differs from the reference record:
// [1]..[17] for Edit1..Edit17, [0] for the function box.
std::array<bool, 18> CamposDiferentes(const Apontar& barra, const Apontar& referencia);

// The four writers.
enum class Gravacao {
  Tudo,          // "Ok": angle, section, materials, buckling lengths, grades, function, story
  Propriedades,  // "Save Properties": angle, section, materials, offsets, buckling lengths
  Estrutura,     // "Save Structure": grades, function, story
  Descricao,     // "DG": story only
};

struct ValoresGeometria {
  double Ang = 0;
  double Int[17] = {};
  QString Funcao;
  QString Piso;
};

// Reads the fields that writer g stores. On a non-empty field that is not a
// number, or a number outside the field's physical range, returns the error text
// naming the field, and `v` is not to be used. Ranges (0 always allowed, meaning
// not given): b and h 0.01 to 20 m, steel 100 to 1000 MPa, concrete 5 to 120 MPa;
// area, inertias, E, G, J, g, Le 2 and Le 3 not negative (at most 1e12).
std::optional<QString> LeCamposGravacao(Gravacao g, const TextosGeometria& t, ValoresGeometria& v);

// Stores v in every bar (and, for Tudo and Propriedades, the angle in every load)
// that the selection reaches, in place: no undo record, no stage flag touched.
// Returns the number of records written.
int GravaBarras(Gravacao g, const ValoresGeometria& v, Aponta seleccao, Aponta modelo);

// Label of field Edit<k> as named in messages.
QString NomeCampo(int k);

// --- catalogue side of the dialog ---

// Section names the family text lists (substring test per family, catalogue
// order) and the picture (2..8) of each family found.
struct ListaFamilia {
  QStringList Seccoes;
  QList<int> Imagens;
};
ListaFamilia SeccoesDaFamilia(const QString& familia);
// Index of the last catalogue row whose name occurs in the text, or -1.
int PerfilDaSeccao(const QString& seccao);
// Family box entry for a row found by the lookup.
QString FamiliaDoPerfil(int indice);
