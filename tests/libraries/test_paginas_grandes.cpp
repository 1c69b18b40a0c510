// Arrays mapped in huge pages and the heap readied for an analysis.
#include "libraries/PaginasGrandes.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The flags of the mapping holding p ("hg": huge pages asked for), from /proc.
std::string FlagsDaMemoria(const void* p) {
  std::ifstream f("/proc/self/smaps");
  const auto a = reinterpret_cast<std::uintptr_t>(p);
  std::string l;
  bool dentro = false;
  while (std::getline(f, l)) {
    unsigned long ini = 0, fim = 0;
    if (std::sscanf(l.c_str(), "%lx-%lx ", &ini, &fim) == 2 && l.find('-') < 17) {
      dentro = a >= ini && a < fim;
      continue;
    }
    if (dentro && l.rfind("VmFlags:", 0) == 0) return l.substr(8) + " ";
  }
  return "";
}

// The anonymous mappings of `bytes` or more: start -> whether huge pages were asked for.
std::map<std::uintptr_t, bool> MapeamentosGrandes(std::size_t bytes) {
  std::map<std::uintptr_t, bool> r;
  std::ifstream f("/proc/self/smaps");
  std::string l;
  std::uintptr_t actual = 0;
  while (std::getline(f, l)) {
    unsigned long ini = 0, fim = 0, desvio = 0, inode = 1;
    char perm[8] = {}, disp[32] = {};
    if (std::sscanf(l.c_str(), "%lx-%lx %7s %lx %31s %lu", &ini, &fim, perm, &desvio, disp, &inode) == 6) {
      actual = inode == 0 && fim - ini >= bytes ? ini : 0;
      continue;
    }
    if (actual && l.rfind("VmFlags:", 0) == 0) r[actual] = (l + " ").find(" hg ") != std::string::npos;
  }
  return r;
}

bool SobAddressSanitizer() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#endif
#endif
  return false;
}

TEST(PaginasGrandes, VectorsKeepTheirValuesAcrossBothKindsOfRoom) {
  // From a few bytes through the 1 MB where the room becomes a mapping of its own,
  // growing one entry at a time: every value kept, the large room on a 2 MB boundary.
  std::vector<std::array<double, 145>, AlocadorPaginasGrandes<std::array<double, 145>>> v;
  for (int i = 0; i < 3000; ++i) {
    std::array<double, 145> a{};
    a[0] = i;
    a[144] = -i;
    v.push_back(a);
  }
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(v[static_cast<size_t>(i)][0], i);
    ASSERT_EQ(v[static_cast<size_t>(i)][144], -i);
  }
  ASSERT_GE(v.capacity() * sizeof(v[0]), std::size_t{1} << 20);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % (std::uintptr_t{2} << 20), 0u);
  // Whole 2 MB pages in huge pages; a tail under 1 MB past them is left in small ones.
  EXPECT_NE(FlagsDaMemoria(v.data()).find(" hg "), std::string::npos) << FlagsDaMemoria(v.data());
  void* p = AlocaPaginasGrandes((std::size_t{2} << 20) + 4096);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(FlagsDaMemoria(static_cast<char*>(p) + (std::size_t{2} << 20)).find(" hg "), std::string::npos);
  LibertaPaginasGrandes(p, (std::size_t{2} << 20) + 4096);
  std::vector<int, AlocadorPaginasGrandes<int>> pequeno(10, 7);
  EXPECT_EQ(pequeno[9], 7);
}

TEST(PaginasGrandes, TheReadiedHeapGivesItsBlocksInHugePages) {
  if (SobAddressSanitizer()) GTEST_SKIP() << "the sanitizer's allocator is not glibc's heap";
  PreparaMonteGrande();
  EXPECT_GE(mallinfo2().keepcost, std::size_t{16} << 20);
  // A block under 32 MB comes from the heap's readied room, beyond its first 2 MB page.
  std::vector<char> bloco(std::size_t{6} << 20, 1);
  EXPECT_NE(FlagsDaMemoria(bloco.data() + (std::size_t{4} << 20)).find(" hg "), std::string::npos);
  // Asked again with room enough: nothing changes.
  const std::size_t antes = mallinfo2().arena;
  PreparaMonteGrande();
  EXPECT_EQ(mallinfo2().arena, antes);
}

TEST(PaginasGrandes, TheHeapIsReadiedPastAFreeBlockInItsMiddle) {
  if (SobAddressSanitizer()) GTEST_SKIP() << "the sanitizer's allocator is not glibc's heap";
  // 1 MB of free blocks below a block still in use (all three carved from the top,
  // under the size glibc maps apart): a block of the free top's size and a little
  // more would come from them, and the heap would not grow.
  if (mallinfo2().keepcost >= std::size_t{16} << 20) GTEST_SKIP() << "the heap was readied before in this process";
  std::vector<void*> blocos;
  for (int i = 0; i < 10; ++i) blocos.push_back(std::malloc(std::size_t{100} << 10));
  void* acima = std::malloc(std::size_t{100} << 10);
  // Written through, so that the compiler keeps every block.
  for (void* b : blocos) *static_cast<volatile char*>(b) = 1;
  *static_cast<volatile char*>(acima) = 1;
  for (void* b : blocos) std::free(b);
  ASSERT_LT(mallinfo2().keepcost + (std::size_t{64} << 10), std::size_t{1000} << 10);
  ASSERT_GE(mallinfo2().fordblks, std::size_t{1000} << 10);
  PreparaMonteGrande();
  EXPECT_GE(mallinfo2().keepcost, std::size_t{16} << 20);
  std::vector<char> bloco(std::size_t{6} << 20, 1);
  EXPECT_NE(FlagsDaMemoria(bloco.data() + (std::size_t{4} << 20)).find(" hg "), std::string::npos);
  std::free(acima);
}

TEST(PaginasGrandes, TheBlasWorkBufferIsMappedUntouchedAndInHugePagesForALargeFactor) {
  // The system's BLAS, as the solver has it (this program does not link it).
  if (!dlopen("libblas.so.3", RTLD_NOW | RTLD_GLOBAL)) GTEST_SKIP() << "no libblas.so.3";
  const auto antes = MapeamentosGrandes(std::size_t{8} << 20);
  const std::size_t bytes = PreparaTrabalhoBlas(false);
  if (bytes == 0) GTEST_SKIP() << "this BLAS maps no work buffer";
  // Mapped, and not yet asked for in huge pages.
  std::vector<std::uintptr_t> novos;
  for (const auto& [ini, hg] : MapeamentosGrandes(std::size_t{8} << 20))
    if (!antes.count(ini)) {
      novos.push_back(ini);
      EXPECT_FALSE(hg);
    }
  ASSERT_FALSE(novos.empty());
  EXPECT_EQ(PreparaTrabalhoBlas(true), bytes);
  const auto depois = MapeamentosGrandes(std::size_t{8} << 20);
  for (std::uintptr_t ini : novos) EXPECT_TRUE(depois.at(ini)) << std::hex << ini;
  // The BLAS works in the buffer as before: C = A A' with A all ones of 600 x 300.
  using Dgemm = void (*)(const char*, const char*, const int*, const int*, const int*, const double*,
                         const double*, const int*, const double*, const int*, const double*, double*, const int*);
  const auto dgemm = reinterpret_cast<Dgemm>(dlsym(RTLD_DEFAULT, "dgemm_"));
  ASSERT_NE(dgemm, nullptr);
  const int m = 600, k = 300;
  std::vector<double> a(static_cast<size_t>(m) * k, 1.0), c(static_cast<size_t>(m) * m, -1.0);
  const double um = 1.0, zero = 0.0;
  dgemm("N", "T", &m, &m, &k, &um, a.data(), &m, a.data(), &m, &zero, c.data(), &m);
  for (double v : c) ASSERT_EQ(v, 300.0);
}

}  // namespace
