// Transparent huge pages asked for over a large array, and arrays mapped in them.
#include "libraries/PaginasGrandes.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace {
constexpr std::uintptr_t Pagina = std::uintptr_t{2} << 20;
constexpr std::size_t Mapeado = std::size_t{1} << 20;  // the smallest array mapped on its own
}  // namespace

void AconselhaPaginasGrandes(const void* p, std::size_t bytes) {
  if (!p || bytes < 2 * Pagina) return;
  const auto ini = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t a = (ini + Pagina - 1) / Pagina * Pagina, b = (ini + bytes) / Pagina * Pagina;
  if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}

void* MapeiaPaginasGrandes(std::size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX - 2 * Pagina) return nullptr;
  const std::size_t t = (bytes + Pagina - 1) / Pagina * Pagina;
  void* m = ::mmap(nullptr, t + Pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (m == MAP_FAILED) return nullptr;
  // On a 2 MB boundary, the slack on both sides given back.
  const auto ini = reinterpret_cast<std::uintptr_t>(m);
  const std::uintptr_t alinhado = (ini + Pagina - 1) / Pagina * Pagina;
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
  ::munmap(p, (bytes + Pagina - 1) / Pagina * Pagina);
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
  static std::mutex trinco;
  const std::lock_guard<std::mutex> l(trinco);
  static bool limiares = false;
  if (!limiares) {
    limiares = true;
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
  }
  const std::size_t livre = ::mallinfo2().keepcost;
  if (livre >= Minimo) return;
  // A block just larger than the free top makes the heap grow, by the block and
  // the padding: the new room is wholly the heap's, and its whole 2 MB pages are
  // asked for in huge pages. Under an allocator that is not glibc's the break
  // does not move and nothing is asked.
  const auto antes = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  ::mallopt(M_TOP_PAD, static_cast<int>(Folga));
  void* sonda = std::malloc(livre + (std::size_t{64} << 10));
  const auto depois = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  ::mallopt(M_TOP_PAD, 128 << 10);
  if (sonda && antes != static_cast<std::uintptr_t>(-1) && depois > antes) {
    const std::uintptr_t a = (antes + Pagina - 1) / Pagina * Pagina, b = depois / Pagina * Pagina;
    if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
  }
  std::free(sonda);
}
