// Transparent huge pages asked for over a large array.
#include "libraries/PaginasGrandes.h"

#include <sys/mman.h>

#include <cstdint>

void AconselhaPaginasGrandes(const void* p, std::size_t bytes) {
  constexpr std::uintptr_t Pagina = std::uintptr_t{2} << 20;
  if (!p || bytes < 2 * Pagina) return;
  const auto ini = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t a = (ini + Pagina - 1) / Pagina * Pagina, b = (ini + bytes) / Pagina * Pagina;
  if (b > a) ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}
