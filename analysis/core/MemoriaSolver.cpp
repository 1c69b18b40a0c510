// Huge-page blocks for CHOLMOD during the in-memory factorisation.
#include "analysis/core/MemoriaSolver.h"

#include "libraries/PaginasGrandes.h"

#include <suitesparse/SuiteSparse_config.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

constexpr size_t Grande = size_t{4} << 20;
constexpr size_t Pagina = size_t{2} << 20;

struct Bloco {
  void* p;
  size_t tamanho;  // mapped bytes, a multiple of Pagina
};

// The live large blocks (a few at a time). This list and the kept ones below are
// never destroyed: arrays of static storage made before them (the kept factor)
// give their blocks back while the process ends, after any local static made
// later would already be gone.
std::vector<Bloco>& Blocos() {
  static auto* b = new std::vector<Bloco>;
  return *b;
}

// Freed large blocks kept mapped for the next factorisation, their pages given
// to the kernel to take back whenever it needs them (MADV_FREE): a block not
// taken back is reused with no fault and no zeroing of its pages.
constexpr size_t MaximoLivres = size_t{512} << 20;
std::vector<Bloco>& Livres() {
  static auto* b = new std::vector<Bloco>;
  return *b;
}
size_t& TotalLivres() {
  static size_t t = 0;
  return t;
}

// A kept block of t to 2t bytes (the smallest), moved to the live ones.
void* Reutiliza(size_t t) {
  auto& l = Livres();
  auto melhor = l.end();
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->tamanho >= t && it->tamanho / 2 <= t && (melhor == l.end() || it->tamanho < melhor->tamanho)) melhor = it;
  if (melhor == l.end()) return nullptr;
  const Bloco b = *melhor;
  try {
    Blocos().push_back(b);
  } catch (...) {
    return nullptr;
  }
  l.erase(melhor);
  TotalLivres() -= b.tamanho;
  return b.p;
}

void Guarda(const Bloco& b) {
  auto& l = Livres();
  bool guardado = false;
  if (b.tamanho <= MaximoLivres && ::madvise(b.p, b.tamanho, MADV_FREE) == 0) {
    try {
      l.push_back(b);
      TotalLivres() += b.tamanho;
      guardado = true;
    } catch (...) {
    }
  }
  if (!guardado) ::munmap(b.p, b.tamanho);
  // Over the limit: the oldest go first.
  while (TotalLivres() > MaximoLivres && !l.empty()) {
    ::munmap(l.front().p, l.front().tamanho);
    TotalLivres() -= l.front().tamanho;
    l.erase(l.begin());
  }
}

void* Mapeia(size_t n, bool* reutilizado = nullptr) {
  if (n > SIZE_MAX - 2 * Pagina) return nullptr;
  const size_t t = (n + Pagina - 1) / Pagina * Pagina;
  if (void* p = Reutiliza(t)) {
    if (reutilizado) *reutilizado = true;
    return p;
  }
  void* p = MapeiaPaginasGrandes(n);
  if (!p) return nullptr;
  try {
    Blocos().push_back(Bloco{p, t});
  } catch (...) {
    ::munmap(p, t);
    return nullptr;
  }
  return p;
}

std::vector<Bloco>::iterator Procura(void* p) {
  auto& b = Blocos();
  return std::find_if(b.begin(), b.end(), [p](const Bloco& x) { return x.p == p; });
}

void Liberta(void* p) {
  if (!p) return;
  const auto it = Procura(p);
  if (it == Blocos().end()) {
    std::free(p);
    return;
  }
  const Bloco b = *it;
  Blocos().erase(it);
  Guarda(b);
}

void* Aloca(size_t n) { return n >= Grande ? Mapeia(n) : std::malloc(n); }

void* AlocaZeros(size_t n, size_t s) {
  if (s != 0 && n > SIZE_MAX / s) return nullptr;
  if (n * s < Grande) return std::calloc(n, s);
  // A fresh mapping reads as zeros, a kept one is cleared.
  bool reutilizado = false;
  void* p = Mapeia(n * s, &reutilizado);
  if (p && reutilizado) std::memset(p, 0, n * s);
  return p;
}

void* Realoca(void* p, size_t n) {
  if (!p) return Aloca(n);
  const auto it = Procura(p);
  if (it == Blocos().end() && n < Grande) return std::realloc(p, n);
  const size_t antes = it == Blocos().end() ? malloc_usable_size(p) : it->tamanho;
  if (it != Blocos().end() && n <= antes) return p;
  void* q = Aloca(n);
  if (!q) return nullptr;
  std::memcpy(q, p, std::min(antes, n));
  Liberta(p);
  return q;
}

}  // namespace

void* AlocaGrande(size_t bytes) { return Aloca(bytes); }

void LibertaGrande(void* p) { Liberta(p); }

MemoriaGrandeCholmod::MemoriaGrandeCholmod()
    : malloc_(SuiteSparse_config.malloc_func),
      calloc_(SuiteSparse_config.calloc_func),
      realloc_(SuiteSparse_config.realloc_func),
      free_(SuiteSparse_config.free_func) {
  SuiteSparse_config.malloc_func = Aloca;
  SuiteSparse_config.calloc_func = AlocaZeros;
  SuiteSparse_config.realloc_func = Realoca;
  SuiteSparse_config.free_func = Liberta;
}

MemoriaGrandeCholmod::~MemoriaGrandeCholmod() {
  SuiteSparse_config.malloc_func = malloc_;
  SuiteSparse_config.calloc_func = calloc_;
  SuiteSparse_config.realloc_func = realloc_;
  SuiteSparse_config.free_func = free_;
}
