// Transparent huge pages asked for over a large array, and arrays mapped in them.
#include "libraries/PaginasGrandes.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr std::uintptr_t Pagina = std::uintptr_t{2} << 20;
constexpr std::size_t Mapeado = std::size_t{1} << 20;  // the smallest array mapped on its own
// x rounded up and down to a whole 2 MB page.
constexpr std::uintptr_t Acima(std::uintptr_t x) { return (x + Pagina - 1) / Pagina * Pagina; }
constexpr std::uintptr_t Abaixo(std::uintptr_t x) { return x / Pagina * Pagina; }
}  // namespace

void AconselhaPaginasGrandes(const void* p, std::size_t bytes) {
  if (!p || bytes < 2 * Pagina) return;
  const auto ini = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t a = Acima(ini), b = Abaixo(ini + bytes);
  if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

void* MapeiaPaginasGrandes(std::size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX - 2 * Pagina) return nullptr;
  const std::size_t t = Acima(bytes);
  void* m = ::mmap(nullptr, t + Pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  // On a 2 MB boundary, the slack on both sides given back.
  const auto ini = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t alinhado = Acima(ini);
  if (alinhado > ini) ::munmap(m, alinhado - ini);
  const std::uintptr_t fim = ini + t + Pagina, usado = alinhado + t;
  if (fim > usado) ::munmap(reinterpret_cast<void*>(usado), fim - usado);
  // A huge page is zeroed whole at its first touch: a small last one is left out.
  const std::size_t cauda = bytes % Pagina;
  const std::size_t grandes = cauda == 0 || cauda >= Pagina / 2 ? t : t - Pagina;
  if (grandes > 0) ::madvise(reinterpret_cast<void*>(alinhado), grandes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(alinhado);
}

void* AlocaPaginasGrandes(std::size_t bytes) {
  return bytes < Mapeado ? std::malloc(bytes ? bytes : 1) : MapeiaPaginasGrandes(bytes);
}

void LibertaPaginasGrandes(void* p, std::size_t bytes) {
  if (!p) return;
  if (bytes < Mapeado) {
    std::free(p);
    return;
  }
  ::munmap(p, Acima(bytes));
}

namespace {
bool& MonteComoEsta() {
  static bool b = false;
  return b;
}
}  // namespace

void DeixaMonteComoEsta() { MonteComoEsta() = true; }

void PreparaMonteGrande() {
  if (MonteComoEsta()) return;
  constexpr std::size_t Folga = std::size_t{256} << 20;  // the room asked for at a time
  constexpr std::size_t Minimo = std::size_t{16} << 20;  // less free room at the top asks for more
  constexpr std::size_t Limiar = std::size_t{32} << 20;  // blocks from this size on are mapped apart
  static std::mutex trinco;
  const std::lock_guard<std::mutex> l(trinco);
  static bool limiares = false;
  if (!limiares) {
    limiares = true;
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(Limiar));
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  }
  const struct mallinfo2 info = ::mallinfo2();
  const std::size_t livre = info.keepcost;
  if (livre >= Minimo) return;
  // A block larger than all the free room together (no free block holds it) makes
  // the heap grow, by the block and the padding: the new room is wholly the
  // heap's, and its whole 2 MB pages are asked for in huge pages. When the free
  // room is too large for such a block to come from the heap, that room serves
  // first. Under an allocator that is not glibc's the break does not move and
  // nothing is asked.
  const std::size_t sondado = std::max(info.fordblks, livre) + (std::size_t{64} << 10);
  if (sondado >= Limiar) return;
  const auto antes = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  ::mallopt(M_TOP_PAD, static_cast<int>(Folga));
  void* sonda = std::malloc(sondado);
  const auto depois = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  ::mallopt(M_TOP_PAD, 128 << 10);
  if (sonda && antes != static_cast<std::uintptr_t>(-1) && depois > antes) {
    const std::uintptr_t a = Acima(antes), b = Abaixo(depois);
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
  }
  std::free(sonda);
}

namespace {
// The private anonymous read-write mappings of 4 MB or more, as [start, end).
std::set<std::pair<std::uintptr_t, std::uintptr_t>> MapeamentosAnonimos() {
  std::set<std::pair<std::uintptr_t, std::uintptr_t>> r;
  std::ifstream f("/proc/self/maps");
  std::string l;
  while (std::getline(f, l)) {
    unsigned long a = 0, b = 0, desvio = 0, inode = 0;
    char perm[8] = {}, disp[32] = {};
    int fim = 0;
    if (std::sscanf(l.c_str(), "%lx-%lx %7s %lx %31s %lu%n", &a, &b, perm, &desvio, disp, &inode, &fim) != 6) continue;
    // Named ones ([heap], [stack], files) are left out.
    if (inode != 0 || l.find_first_not_of(' ', static_cast<size_t>(fim)) != std::string::npos) continue;
    if (std::string(perm).rfind("rw-p", 0) == 0 && b - a >= 2 * Pagina) r.insert({a, b});
  }
  return r;
}
}  // namespace

std::size_t PreparaTrabalhoBlas(bool grande) {
  static std::mutex trinco;
  const std::lock_guard<std::mutex> l(trinco);
  static bool mapeado = false, aconselhado = false;
  static std::vector<std::pair<std::uintptr_t, std::uintptr_t>> buffer;
  if (!mapeado) {
    mapeado = true;
    using Dgemm = void (*)(const char*, const char*, const int*, const int*, const int*, const double*,
                           const double*, const int*, const double*, const int*, const double*, double*, const int*);
    const auto dgemm = reinterpret_cast<Dgemm>(::dlsym(RTLD_DEFAULT, "dgemm_"));
    if (!dgemm) return 0;
    const auto antes = MapeamentosAnonimos();
    // C := A B' with no inner dimension: C is only scaled, the work buffer is not touched.
    const int n = 8, k = 0;
    double a[64] = {}, c[64] = {};
    const double um = 1.0, zero = 0.0;
    dgemm("N", "T", &n, &n, &k, &um, a, &n, a, &n, &zero, c, &n);
    for (const auto& m : MapeamentosAnonimos())
      if (!antes.count(m)) buffer.push_back(m);
  }
  if (grande && !aconselhado) {
    aconselhado = true;
    for (const auto& [ini, fim] : buffer) AconselhaPaginasGrandes(reinterpret_cast<const void*>(ini), fim - ini);
  }
  std::size_t bytes = 0;
  for (const auto& [ini, fim] : buffer) bytes += fim - ini;
  return bytes;
}
