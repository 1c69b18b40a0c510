// Queries over the entity lists: counts by kind, the number of a record among its
// kind, copies of the n-th record, searches by both ends and searches near a point.
//
// Every query starts at the record it is given (a list head or any record of a
// list), follows Next and stops at the end record without examining it. None of
// them links, unlinks, allocates or frees a record. Distances compared with a
// tolerance are DistanciaPontos unless said otherwise: a NaN coordinate that
// reaches such a comparison throws FalhaNumerica.
#pragma once

#include "libraries/FalhaNumerica.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <string>

// A name looked for in a record text, compared exactly (case and length). A name
// that no stored text can hold (longer than 25 characters, or outside Latin-1)
// matches nothing.
class TextoProcurado {
 public:
  TextoProcurado(const Strng& s) : texto(s), valido(true) {}       // NOLINT: implicit on purpose
  TextoProcurado(const QString& s) { Define(s); }                  // NOLINT
  TextoProcurado(const char* utf8) { Define(QString::fromUtf8(utf8)); }  // NOLINT
  TextoProcurado(const std::string& utf8) { Define(QString::fromStdString(utf8)); }  // NOLINT

  bool Igual(const Strng& s) const { return valido && s == texto; }
  bool Valido() const { return valido; }
  const Strng& Texto() const { return texto; }

 private:
  void Define(const QString& s);
  Strng texto;
  bool valido = false;
};

// The entity copy: writes Tipos := Tipo, Pontos1, Pontos2, Ang, Int[1..16] and
// Texto[1..6] of `origem` into `destino`; its flags, Next and Last stay, so the
// destination may be a list's end record.
void CopiaEntidade(Apontar& destino, const Apontar& origem, Def_Car Tipo);

// Counts of the records of the walk.
int ContaElementos(Aponta Primeiro);     // bars
int ContaPilaresBetao(Aponta Primeiro);  // bars whose Texto[2] is "RC Column"
int ContaApoios(Aponta Primeiro);
int ContaCombinacoes(Aponta Primeiro);
int ContaLajes(Aponta Primeiro);         // floor edges, not floors
int ContaCargas(Aponta Primeiro);        // distributed and nodal loads
// Floors: runs of Lajes records with one name (the first compared with the empty name).
int ContaNomesLaje(Aponta Primeiro);

// 1-based position among the records of kind Tipo of the first one whose ends are
// those of Pont in the same orientation (0.001 m); 0 when none. With the
// calculation list and Elmnt this is the bar number.
int IndiceEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo);
// Entity copy of the n-th record of kind Tipo into *PontAp. When n is outside
// 1..count nothing is copied and PontAp := the end record of the walk.
void CopiaEntidadeN(Aponta Primeiro, int n, Def_Car Tipo, Aponta& PontAp);

// Searches by both end points (strictly closer than the tolerance).
// Either orientation, 0.001 m, entity copy into *PontAp.
bool ProcuraCopiaEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp);
// Either orientation, 0.001 m, PontAp := the record found.
bool ProcuraEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp);
// Same orientation, 0.0001 m, entity copy into *PontAp.
bool ProcuraCopiaEntidadeExacta(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp);
// Same orientation, 0.001 m, PontAp := the record found.
bool ProcuraEntidadeIgual(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp);
// Continuous support (ApoC) on the edge Pont, either orientation, 0.0001 m by
// DeterminaDistancia (a NaN coordinate counts as distance 0); the copy also takes
// the record's kind and its three flags.
bool ProcuraCopiaApoioContinuo(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp);

// Searches near a point: a record passes when an end is strictly closer than Dist.
bool ExisteEntidadeNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist);
// PontAp := the first record that passes.
bool ProcuraEntidadeNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist, Aponta& PontAp);
// Walks the whole list: PontAp := the last passing "RC Column", else the last
// passing record.
bool ProcuraPilarNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist, Aponta& PontAp);
// PontAp := the first support whose Pontos1 is closer than Dist to either end of the bar Pont.
bool ProcuraApoioNaBarra(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp, double Dist);
// PontAp := the first support whose Pontos1 is closer than Dist to Pont's Pontos1.
bool ProcuraApoioNoPonto(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp, double Dist);
// For each bar whose Texto[4] is Nome, a support at one of its ends (0.001 m);
// PontAp := the first support found.
bool ProcuraApoioDaBarra(Aponta Primeiro, const TextoProcurado& Nome, Aponta& PontAp);

// First record of kind Tipo whose Texto[1] is Nome: entity copy into *Pont2 and
// True; False writes nothing.
bool ProcuraLaje(Aponta Primeiro, Def_Car Tipo, Aponta& Pont2, const TextoProcurado& Nome);

// First nodal load of ListaModelo whose Pontos1 lies within 1e-4 m of P and whose
// name is Text (cut to 25); PontAp := the model record.
bool ProcuraPontual(const Ponto& P, const QString& Text, Aponta& PontAp);
