// Slab types (shown in English, stored in Portuguese) and the catalogue of precast
// joist and ribbed slab products with their thickness, weight and stiffness.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The six slab types in the order of the type box.
struct TipoLaje {
  const char* ecra;     // shown name
  const char* interno;  // stored word (UTF-8 here; stored as single-byte text)
};
const std::vector<TipoLaje>& TiposLaje();
QStringList NomesTiposLaje();  // the shown names, in order

// Stored word of a shown type name; "" for any other text.
QString TipoLajeInterno(const QString& ecra);
// Shown name of a stored word; "" for any other text.
QString TipoLajeEcra(const QString& interno);

// One product of the catalogue. Joists and double joists carry a bending
// stiffness per metre EI and a resisting moment; ribbed slabs carry a second
// moment of area per metre (multiplied by E when shown) and no resisting moment.
struct ProdutoLaje {
  const char* nome;
  const char* tipo;  // shown name of its slab type
  double h;          // m
  double direccoes;
  double peso;       // kN/m2
  double rigidez;    // EI [kN m2/m] when absoluto, else second moment [m4/m]
  double mrd;        // kN/m
  bool absoluto;
};
// The 48 products: 19 joists, 10 double joists, 4 ribbed on lost blocks, 15 ribbed
// on removable moulds.
const std::vector<ProdutoLaje>& ProdutosLaje();
// Names of the products of a shown type, in catalogue order (none for the others).
QStringList ProdutosDoTipo(const QString& ecra);
// The product of that exact name, or nullptr.
const ProdutoLaje* ProcuraProdutoLaje(const QString& nome);
