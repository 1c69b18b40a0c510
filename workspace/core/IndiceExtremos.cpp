// Spatial index of list records by their end points.
#include "workspace/core/IndiceExtremos.h"

#include <stdexcept>

// Records that are null or have a non-finite end are dropped before they take a rank. The same
// entry, with one rank, goes into each distinct end cell, so a record whose ends share a cell is
// chained there only once.
void IndiceExtremos::Junta(Aponta r) {
  if (!r || !Finito(r->Pontos1) || !Finito(r->Pontos2)) return;
  if (ordem == Nenhuma) throw std::length_error("IndiceExtremos: too many records");
  const Entrada e{r, ordem++, Nenhuma};
  const Chave c1{Celula(r->Pontos1.x), Celula(r->Pontos1.y), Celula(r->Pontos1.z)};
  const Chave c2{Celula(r->Pontos2.x), Celula(r->Pontos2.y), Celula(r->Pontos2.z)};
  Acrescenta(c1, e);
  if (!(c2 == c1)) Acrescenta(c2, e);
}

// The entry Liga returns, the previous one in the cell's chain, is pointed at the new index, which
// keeps each chain in join order.
void IndiceExtremos::Acrescenta(const Chave& c, const Entrada& e) {
  if (entradas.size() >= std::size_t(Nenhuma)) throw std::length_error("IndiceExtremos: too many records");
  const auto n = std::uint32_t(entradas.size());
  entradas.push_back(e);
  const std::uint32_t anterior = cadeias.Liga(c, n);
  if (anterior != Nenhuma) entradas[anterior].seguinte = n;
}

// Only the cells about A are searched; B is then checked on each candidate found there.
Aponta IndiceExtremos::Segmento(const Ponto& A, const Ponto& B, Def_Car Tipo, double tol, bool Ambas) const {
  return Primeiro(A, tol, [&](const Apontar& r) {
    if (r.Tipos != Tipo) return false;
    if (Perto(r.Pontos1, A, tol) && Perto(r.Pontos2, B, tol)) return true;
    return Ambas && Perto(r.Pontos2, A, tol) && Perto(r.Pontos1, B, tol);
  });
}

Aponta IndiceExtremos::NoPonto(const Ponto& P, Def_Car Tipo, double tol) const {
  return Primeiro(P, tol, [&](const Apontar& r) { return r.Tipos == Tipo; });
}
