// Spatial index of list records by their end points.
#include "workspace/core/IndiceExtremos.h"

#include <bit>
#include <stdexcept>

void IndiceExtremos::Junta(Aponta r) {
  if (!r || !Finito(r->Pontos1) || !Finito(r->Pontos2)) return;
  if (ordem == Nenhuma) throw std::length_error("IndiceExtremos: too many records");
  const Entrada e{r, ordem++, Nenhuma};
  const Chave c1{Celula(r->Pontos1.x), Celula(r->Pontos1.y), Celula(r->Pontos1.z)};
  const Chave c2{Celula(r->Pontos2.x), Celula(r->Pontos2.y), Celula(r->Pontos2.z)};
  Acrescenta(c1, e);
  if (!(c2 == c1)) Acrescenta(c2, e);
}

void IndiceExtremos::Acrescenta(const Chave& c, const Entrada& e) {
  if (entradas.size() >= std::size_t(Nenhuma)) throw std::length_error("IndiceExtremos: too many records");
  if (2 * (ocupadas + 1) > casas.size()) {
    // Twice the slots, every cell placed again.
    std::vector<Casa> antigas(casas.empty() ? 64 : 2 * casas.size());
    antigas.swap(casas);
    desvio = 64 - std::countr_zero(casas.size());
    const std::size_t mascara = casas.size() - 1;
    for (const Casa& a : antigas) {
      if (a.primeira == Nenhuma) continue;
      std::size_t h = Posicao(a.chave);
      while (casas[h].primeira != Nenhuma) h = (h + 1) & mascara;
      casas[h] = a;
    }
  }
  const auto n = std::uint32_t(entradas.size());
  entradas.push_back(e);
  const std::size_t mascara = casas.size() - 1;
  std::size_t h = Posicao(c);
  while (casas[h].primeira != Nenhuma && !(casas[h].chave == c)) h = (h + 1) & mascara;
  Casa& casa = casas[h];
  if (casa.primeira == Nenhuma) {
    casa.chave = c;
    casa.primeira = n;
    ++ocupadas;
  } else {
    entradas[casa.ultima].seguinte = n;
  }
  casa.ultima = n;
}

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
