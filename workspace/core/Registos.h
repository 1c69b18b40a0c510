// Entity record of every model object (bar, support, load, floor edge...) and the
// linked entity lists that end in an empty end record.
#pragma once

#include "libraries/Geometria.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A text of at most 25 single-byte (Latin-1) characters with its length byte.
struct Strng {
  static constexpr int Max = 25;
  std::uint8_t len = 0;
  char c[Max] = {};

  Strng() = default;
  Strng(const char* utf8) { assignUtf8(utf8); }           // NOLINT: literals read as UTF-8
  Strng(const std::string& utf8) { assignUtf8(utf8); }    // NOLINT
  Strng(const QString& s) { assign(s); }                   // NOLINT

  // Cuts to 25 characters; each character outside Latin-1 becomes one "?".
  void assign(const QString& s);
  void assignUtf8(std::string_view utf8) { assign(QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))); }
  // Raw Latin-1 bytes, cut to 25.
  void assignLatin1(std::string_view bytes);

  QString toQString() const { return QString::fromLatin1(c, len); }
  std::string latin1() const { return std::string(c, len); }
  std::string utf8() const { return toQString().toStdString(); }
  bool empty() const { return len == 0; }
  int size() const { return len; }

  friend bool operator==(const Strng& a, const Strng& b) {
    return a.len == b.len && std::string_view(a.c, a.len) == std::string_view(b.c, b.len);
  }
  // A text of ASCII characters that fits is compared byte for byte, with no text
  // made (what reading it as UTF-8 would give); any other goes through the reading.
  friend bool operator==(const Strng& a, const char* utf8) {
    for (int i = 0; i <= Max; ++i) {
      const unsigned char b = static_cast<unsigned char>(utf8[i]);
      if (b == 0) return a.len == i && std::string_view(a.c, a.len) == std::string_view(utf8, std::size_t(i));
      if (b >= 0x80) break;
    }
    return a == Strng(utf8);
  }
  friend bool operator==(const Strng& a, const QString& s) { return a == Strng(s); }
};

// Kind of an entity, one byte.
enum Def_Car : std::uint8_t {
  Elmnt = 0,
  Apoio = 1,
  ApoC = 2,
  Cargas = 3,
  Pontual = 4,
  Comb = 5,
  Lajes = 6,
  CargasLaje = 7,
  Versao = 8,
  Sapata = 9,
};

// The one entity record. Texto and Int are indexed from 1 as everywhere in the
// program (index 0 is unused and stays empty/zero).
struct Apontar {
  Def_Car Tipos = Elmnt;
  bool Gravar = false;
  bool Visivel = false;
  bool Calcular = false;
  Ponto Pontos1;
  Ponto Pontos2;
  Strng Texto[7];
  double Ang = 0.0;
  double Int[17] = {};
  Apontar* Next = nullptr;
  Apontar* Last = nullptr;

  // A record made by new comes from the store of records (Registos.cpp): blocks of
  // many whose memory the system hands over at once, a freed record's room serving
  // the next.
  static void* operator new(std::size_t n);
  static void operator delete(void* p, std::size_t n) noexcept;
  static void* operator new(std::size_t, void* onde) noexcept { return onde; }  // in place, as usual
  static void operator delete(void*, void*) noexcept {}
};
using Aponta = Apontar*;

// Copies kind, flags, points, texts, angle and values; never the links. Serves any
// two records with those fields (a model record and an undo journal record).
template <class Destino, class Origem>
void CopiaDados(Destino& d, const Origem& o) {
  d.Tipos = o.Tipos;
  d.Gravar = o.Gravar;
  d.Visivel = o.Visivel;
  d.Calcular = o.Calcular;
  d.Pontos1 = o.Pontos1;
  d.Pontos2 = o.Pontos2;
  for (int i = 1; i <= 6; ++i) d.Texto[i] = o.Texto[i];
  d.Ang = o.Ang;
  for (int i = 1; i <= 16; ++i) d.Int[i] = o.Int[i];
}
inline void CopiaDadosEntidade(Apontar& destino, const Apontar& origem) { CopiaDados(destino, origem); }

// Every number the record stores is finite: both ends, the angle and Int[1..16].
bool DadosFinitos(const Apontar& r);

// Entity lists: a chain linked by Next/Last whose last record is an empty end
// record with Next == nullptr. A list is empty when its head's Next is nullptr.
Aponta NovaLista();                       // a new empty list (just its end record)
Aponta FimDaLista(Aponta cabeca);         // the end record of the list that holds cabeca
// The end record of the list headed by cabeca, walking on from the end found by the
// last call for the same head (constant time for repeated appends). Only for a
// list whose records are freed through LibertaLista or RemoveRegisto.
Aponta FimLembrado(Aponta cabeca);
void EsqueceFimLembrado();
void LibertaLista(Aponta& cabeca);        // frees every record; cabeca := nullptr
void EsvaziaLista(Aponta& cabeca, Aponta& fim);  // frees and replaces by an empty list
bool ListaVazia(Aponta cabeca);
int ContaRegistos(Aponta cabeca);         // records before the end record
// Writes a copy into the end record `fim`, links a fresh end record behind it and
// returns that new end record.
Aponta AcrescentaNoFim(Aponta fim, const Apontar& dados);
// Unlinks and frees one record that is not the end record; the head moves when it
// is the head. Returns the record that followed it.
Aponta RemoveRegisto(Aponta& cabeca, Aponta registo);
