// The store of records of one size (see ArmazemFixo.h).
#include "workspace/core/ArmazemFixo.h"

#include "libraries/PaginasGrandes.h"

#include <new>

#include <sys/mman.h>

namespace {
// Tens of megabytes of small records taken one at a time would cost a page fault
// every few dozen records, more than the records' own filling: a block's pages are
// filled in one request. Blocks stay for the run of the program.
constexpr std::size_t Bloco = std::size_t(2) << 20;
}  // namespace

ArmazemFixo::ArmazemFixo(std::size_t tamanho) : tamanho(tamanho < sizeof(Livre) ? sizeof(Livre) : tamanho) {}

void* ArmazemFixo::Toma() {
  if (livres) {
    Livre* l = livres;
    livres = l->seguinte;
    return l;
  }
  if (restam == 0 && !NovoBloco()) return ::operator new(tamanho);  // its room joins the list when freed
  void* p = proximo;
  proximo += tamanho;
  --restam;
  return p;
}

void ArmazemFixo::Devolve(void* p) noexcept {
  Livre* l = static_cast<Livre*>(p);
  l->seguinte = livres;
  livres = l;
}

bool ArmazemFixo::NovoBloco() {
  // On a 2 MB boundary in a huge page where the system gives one (one fault and one
  // translation for the block), its memory handed over at once either way.
  void* b = MapeiaPaginasGrandes(Bloco);
  if (b && ::madvise(b, Bloco, MADV_POPULATE_WRITE) != 0) {
    LibertaPaginasGrandes(b, Bloco);
    b = nullptr;
  }
  if (!b) b = mmap(nullptr, Bloco, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (b == MAP_FAILED || !b) return false;
  proximo = static_cast<char*>(b);
  restam = Bloco / tamanho;
  return true;
}
