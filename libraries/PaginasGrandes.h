// Large arrays in 2 MB pages, so that the first touch faults once per 2 MB instead
// of once per 4 KB (on a virtual machine a fault costs as much as zeroing 150 KB).
#pragma once

#include <cstddef>
#include <new>

// Asks for transparent huge pages over the whole 2 MB pages inside [p, p + bytes)
// (nothing below 4 MB); only a hint, harmless when the system has none.
void AconselhaPaginasGrandes(const void* p, std::size_t bytes);

// Room for `bytes`: from 1 MB on a mapping of its own on a 2 MB boundary, in huge
// pages over its whole 2 MB pages and over its last, partial one when that holds
// 1 MB or more (a smaller tail stays in 4 KB pages: it would not pay for the memory
// a huge page takes); from malloc below. Not initialised beyond what the system
// gives; nullptr when there is no memory. LibertaPaginasGrandes takes the same size.
void* AlocaPaginasGrandes(std::size_t bytes);
void LibertaPaginasGrandes(void* p, std::size_t bytes);
// The mapping itself, of `bytes` rounded up to 2 MB, whatever its size (munmap
// gives it back); nullptr when there is no memory.
void* MapeiaPaginasGrandes(std::size_t bytes);

// Readies the heap for an analysis: what is allocated below 32 MB comes from
// glibc's heap and what is freed stays there for what follows (a later pass or
// analysis reuses pages already touched), and the heap has at least 16 MB of room
// at its top, grown 256 MB at a time in huge pages (of which only what gets
// touched is memory).
// Cheap when the room is already there; does nothing under another allocator.
void PreparaMonteGrande();
// Leaves glibc's heap as it is from now on: PreparaMonteGrande does nothing (for
// measuring against a program that does not ready its heap).
void DeixaMonteComoEsta();

// The BLAS's work buffer: OpenBLAS maps a buffer of 128 MB at its first product,
// in 4 KB pages, of which a factorisation touches some megabytes. The first call
// makes it map the buffer without touching it; the first with `grande` asks for
// huge pages over what got mapped (from then on, for a large factorisation: on a
// small one the 2 MB pages would take more memory than they save time). Answers
// the bytes the buffer's mappings take (0 when the BLAS mapped nothing).
std::size_t PreparaTrabalhoBlas(bool grande);

// The same as a standard allocator, for the vectors of the analysis that reach megabytes.
template <class T>
struct AlocadorPaginasGrandes {
  using value_type = T;
  AlocadorPaginasGrandes() = default;
  template <class U>
  AlocadorPaginasGrandes(const AlocadorPaginasGrandes<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* p = AlocaPaginasGrandes(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { LibertaPaginasGrandes(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const AlocadorPaginasGrandes<U>&) const noexcept {
    return true;
  }
};
