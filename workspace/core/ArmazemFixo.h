// A store of records of one size: blocks of many whose memory the system hands
// over at once, a freed record's room serving the next. Not for threads.
#pragma once

#include <cstddef>
#include <new>

// 1 in a build with AddressSanitizer: g++ defines __SANITIZE_ADDRESS__, clang
// answers __has_feature(address_sanitizer) only.
#if defined(__SANITIZE_ADDRESS__)
#define TRELIX_SOB_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELIX_SOB_ASAN 1
#endif
#endif
#ifndef TRELIX_SOB_ASAN
#define TRELIX_SOB_ASAN 0
#endif

class ArmazemFixo {
 public:
  // Records of `tamanho` bytes (a multiple of their alignment, which a page holds).
  explicit ArmazemFixo(std::size_t tamanho);
  ArmazemFixo(const ArmazemFixo&) = delete;
  ArmazemFixo& operator=(const ArmazemFixo&) = delete;
  // Room for one record; throws std::bad_alloc when there is none.
  void* Toma();
  void Devolve(void* p) noexcept;
  // For a type's own operator new and delete: records of the store's size come
  // from it while it is on, any other size (a derived type) from the heap.
  void* Novo(std::size_t n) { return Activo && n == tamanho ? Toma() : ::operator new(n); }
  void Apaga(void* p, std::size_t n) noexcept {
    if (!p) return;
    if (Activo && n == tamanho) Devolve(p);
    else ::operator delete(p);
  }
  // Off under AddressSanitizer: each record is then its own allocation, so that
  // misuse is caught and the leak check reads what the records point to;
  // Toma and Devolve must not be called.
  static constexpr bool Activo = !TRELIX_SOB_ASAN;

 private:
  struct Livre {
    Livre* seguinte;
  };
  bool NovoBloco();
  std::size_t tamanho;
  Livre* livres = nullptr;
  char* proximo = nullptr;
  std::size_t restam = 0;
};
