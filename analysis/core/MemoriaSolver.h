// Memory of the in-memory factorisation: CHOLMOD's large blocks (the factor and
// its workspaces) taken in huge pages, so that a first touch costs one fault per
// 2 MB instead of one per 4 KB, and kept for the next factorisation when freed.
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <utility>

// A block of `bytes` (huge pages from 4 MB on, else malloc), not initialised;
// nullptr when there is no memory. LibertaGrande takes either kind (and nullptr).
void* AlocaGrande(std::size_t bytes);
void LibertaGrande(void* p);

// An array of a trivial type in such a block: grows keeping its first entries,
// never initialises the room it adds (the factor's copy is written over it).
template <class T>
class ArrayGrande {
 public:
  ArrayGrande() = default;
  ~ArrayGrande() { LibertaGrande(p_); }
  ArrayGrande(const ArrayGrande&) = delete;
  ArrayGrande& operator=(const ArrayGrande&) = delete;
  ArrayGrande(ArrayGrande&& o) noexcept : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)) {}
  ArrayGrande& operator=(ArrayGrande&& o) noexcept {
    std::swap(p_, o.p_);
    std::swap(n_, o.n_);
    return *this;
  }
  T* data() { return p_; }
  const T* data() const { return p_; }
  std::size_t size() const { return n_; }
  // Room for m entries, the first `guardar` kept; false (and unchanged) without memory.
  bool Cresce(std::size_t m, std::size_t guardar) {
    if (m <= n_) return true;
    T* q = static_cast<T*>(AlocaGrande(m * sizeof(T)));
    if (!q) return false;
    if (p_ && guardar) std::memcpy(q, p_, std::min(guardar, n_) * sizeof(T));
    LibertaGrande(p_);
    p_ = q;
    n_ = m;
    return true;
  }
  void Liberta() {
    LibertaGrande(std::exchange(p_, nullptr));
    n_ = 0;
  }
  // Takes over p, a block of m entries from AlocaGrande or from CHOLMOD's
  // allocation under MemoriaGrandeCholmod, in place of its own.
  void Adopta(T* p, std::size_t m) {
    LibertaGrande(p_);
    p_ = p;
    n_ = p ? m : 0;
  }

 private:
  T* p_ = nullptr;
  std::size_t n_ = 0;
};

// While one lives, CHOLMOD allocates through it: blocks of 4 MB and more are
// mapped on their own and asked for transparent huge pages, smaller ones come
// from malloc. A freed large block stays mapped (up to 512 MB of them) with its
// pages left for the kernel to reclaim under pressure (MADV_FREE), and serves
// the next request of half its size or more. Every CHOLMOD object made while it lives must be freed before it
// ends (it puts CHOLMOD's own allocator back).
class MemoriaGrandeCholmod {
 public:
  MemoriaGrandeCholmod();
  ~MemoriaGrandeCholmod();
  MemoriaGrandeCholmod(const MemoriaGrandeCholmod&) = delete;
  MemoriaGrandeCholmod& operator=(const MemoriaGrandeCholmod&) = delete;

 private:
  void* (*malloc_)(std::size_t);
  void* (*calloc_)(std::size_t, std::size_t);
  void* (*realloc_)(void*, std::size_t);
  void (*free_)(void*);
};
