// A cell of a uniform grid in space and its hash, shared by the spatial indexes
// that find records, bars and points near one another.
#pragma once

#include <cstddef>
#include <cstdint>

struct CelulaGrelha {
  std::int64_t x = 0, y = 0, z = 0;
  bool operator==(const CelulaGrelha&) const = default;
};

struct DispersaoCelula {
  std::size_t operator()(const CelulaGrelha& c) const noexcept {
    // Unsigned products wrap instead of overflowing: a cell far from the origin
    // (a coordinate of 2e8 m in a 1 mm grid) still hashes.
    return std::size_t(std::uint64_t(c.x) * 73856093ULL) ^ std::size_t(std::uint64_t(c.y) * 19349663ULL) ^
           std::size_t(std::uint64_t(c.z) * 83492791ULL);
  }
};
