// Huge-page blocks for CHOLMOD during the in-memory factorisation.
#include "analysis/core/MemoriaSolver.h"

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

// The live large blocks (a few at a time).
std::vector<Bloco>& Blocos() {
  static std::vector<Bloco> b;
  return b;
}

void* Mapeia(size_t n) {
  if (n > SIZE_MAX - 2 * Pagina) return nullptr;
  const size_t t = (n + Pagina - 1) / Pagina * Pagina;
  void* m = ::mmap(nullptr, t + Pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  // Aligned on a huge page, the slack on both sides given back.
  const auto ini = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t alinhado = (ini + Pagina - 1) / Pagina * Pagina;
  if (alinhado > ini) ::munmap(m, alinhado - ini);
  const std::uintptr_t fim = ini + t + Pagina, usado = alinhado + t;
  if (fim > usado) ::munmap(reinterpret_cast<void*>(usado), fim - usado);
  void* p = reinterpret_cast<void*>(alinhado);
  ::madvise(p, t, MADV_HUGEPAGE);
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
  ::munmap(it->p, it->tamanho);
  Blocos().erase(it);
}

void* Aloca(size_t n) { return n >= Grande ? Mapeia(n) : std::malloc(n); }

void* AlocaZeros(size_t n, size_t s) {
  if (s != 0 && n > SIZE_MAX / s) return nullptr;
  // A fresh mapping reads as zeros.
  return n * s >= Grande ? Mapeia(n * s) : std::calloc(n, s);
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
