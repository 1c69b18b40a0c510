// Arrays mapped in huge pages and the heap readied for an analysis.
#include "libraries/PaginasGrandes.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <fstream>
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

}  // namespace
