// Entity record texts and the basic operations of the entity lists.
#include "workspace/core/Registos.h"

#include <algorithm>
#include <cmath>

void Strng::assign(const QString& s) {
  len = 0;
  std::fill(std::begin(c), std::end(c), '\0');
  for (QChar ch : s) {
    if (len >= Max) break;
    const char16_t u = ch.unicode();
    c[len++] = u <= 0xFF ? static_cast<char>(u) : '?';
  }
}

void Strng::assignLatin1(std::string_view bytes) {
  len = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), Max));
  std::fill(std::begin(c), std::end(c), '\0');
  std::copy_n(bytes.data(), len, c);
}

Aponta NovaLista() { return new Apontar(); }

Aponta FimDaLista(Aponta cabeca) {
  if (!cabeca) return nullptr;
  while (cabeca->Next) cabeca = cabeca->Next;
  return cabeca;
}

void LibertaLista(Aponta& cabeca) {
  Aponta p = cabeca;
  while (p) {
    Aponta seguinte = p->Next;
    delete p;
    p = seguinte;
  }
  cabeca = nullptr;
}

void EsvaziaLista(Aponta& cabeca, Aponta& fim) {
  LibertaLista(cabeca);
  cabeca = fim = NovaLista();
}

bool ListaVazia(Aponta cabeca) { return !cabeca || !cabeca->Next; }

int ContaRegistos(Aponta cabeca) {
  int n = 0;
  for (Aponta p = cabeca; p && p->Next; p = p->Next) ++n;
  return n;
}

Aponta AcrescentaNoFim(Aponta fim, const Apontar& dados) {
  CopiaDadosEntidade(*fim, dados);
  Aponta novo = new Apontar();
  fim->Next = novo;
  novo->Last = fim;
  return novo;
}

Aponta RemoveRegisto(Aponta& cabeca, Aponta r) {
  if (!r || !r->Next) return r;  // the end record stays
  Aponta seguinte = r->Next;
  if (r->Last) r->Last->Next = seguinte;
  seguinte->Last = r->Last;
  if (cabeca == r) cabeca = seguinte;
  delete r;
  return seguinte;
}

bool DadosFinitos(const Apontar& r) {
  for (const Ponto* p : {&r.Pontos1, &r.Pontos2})
    if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->z)) return false;
  if (!std::isfinite(r.Ang)) return false;
  for (int i = 1; i <= 16; ++i)
    if (!std::isfinite(r.Int[i])) return false;
  return true;
}
