// Entity record texts and the basic operations of the entity lists.
#include "workspace/core/Registos.h"

#include "workspace/core/ArmazemFixo.h"

#include <algorithm>
#include <cmath>

void Strng::assign(const QString& s) {
  len = 0;
  std::fill(std::begin(c), std::end(c), '\0');
  // Character by character, not by UTF-16 unit: a surrogate pair is one "?".
  for (qsizetype i = 0; i < s.size() && len < Max; ++i) {
    const char16_t u = s[i].unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) ++i;
    c[len++] = u <= 0xFF ? static_cast<char>(u) : '?';
  }
}

void Strng::assignLatin1(std::string_view bytes) {
  len = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), Max));
  std::fill(std::begin(c), std::end(c), '\0');
  std::copy_n(bytes.data(), len, c);
}

namespace {
static_assert(sizeof(Apontar) % alignof(Apontar) == 0 && alignof(Apontar) <= 4096);

// Never destroyed: records freed by the destructors of other statics still return here.
ArmazemFixo& armazem() {
  static ArmazemFixo* a = new ArmazemFixo(sizeof(Apontar));
  return *a;
}
}  // namespace

void* Apontar::operator new(std::size_t n) { return armazem().Novo(n); }

void Apontar::operator delete(void* p, std::size_t n) noexcept { armazem().Apaga(p, n); }

Aponta NovaLista() { return new Apontar(); }

Aponta FimDaLista(Aponta cabeca) {
  if (!cabeca) return nullptr;
  while (cabeca->Next) cabeca = cabeca->Next;
  return cabeca;
}

namespace {
// The end last found by FimLembrado and the head of its list. Forgotten when
// either record is freed, so that it never points at freed memory.
Aponta cabecaLembrada = nullptr;
Aponta fimLembrado = nullptr;
}  // namespace

Aponta FimLembrado(Aponta cabeca) {
  Aponta p = cabeca && cabeca == cabecaLembrada && fimLembrado ? fimLembrado : cabeca;
  while (p && p->Next) p = p->Next;
  cabecaLembrada = cabeca;
  fimLembrado = p;
  return p;
}

void EsqueceFimLembrado() { cabecaLembrada = fimLembrado = nullptr; }

void LibertaLista(Aponta& cabeca) {
  // Only the freeing of the remembered records forgets them: a scratch list freed between the
  // appends to another list leaves that list's end remembered.
  Aponta p = cabeca;
  while (p) {
    Aponta seguinte = p->Next;
    if (p == cabecaLembrada || p == fimLembrado) EsqueceFimLembrado();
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
  if (r == cabecaLembrada || r == fimLembrado) EsqueceFimLembrado();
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
