// Memory of the in-memory factorisation: CHOLMOD's large blocks (the factor and
// its workspaces) taken in huge pages, so that a first touch costs one fault per
// 2 MB instead of one per 4 KB.
#pragma once

#include <cstddef>

// While one lives, CHOLMOD allocates through it: blocks of 4 MB and more are
// mapped on their own and asked for transparent huge pages, smaller ones come
// from malloc. Every CHOLMOD object made while it lives must be freed before it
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
