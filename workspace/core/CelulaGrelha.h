// A cell of a uniform grid in space and its hash, shared by the spatial indexes
// that find records, bars and points near one another.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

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

// The cells of a grid that hold something, each with a chain of entries whose links
// the caller keeps: an open-addressed table, a power of two never more than half full.
class CadeiasCelulas {
 public:
  static constexpr std::uint32_t Nenhuma = UINT32_MAX;
  // The first entry of cell c's chain, Nenhuma when the cell holds none.
  std::uint32_t Cabeca(const CelulaGrelha& c) const {
    if (casas.empty()) return Nenhuma;
    const std::size_t mascara = casas.size() - 1;
    for (std::size_t h = Posicao(c);; h = (h + 1) & mascara) {
      const Casa& casa = casas[h];
      if (casa.primeira == Nenhuma) return Nenhuma;
      if (casa.chave == c) return casa.primeira;
    }
  }
  // Entry n goes to the end of cell c's chain; returns the entry it follows, whose
  // link the caller sets to n (Nenhuma when n starts the chain).
  std::uint32_t Liga(const CelulaGrelha& c, std::uint32_t n) {
    if (2 * (ocupadas + 1) > casas.size()) {
      // Twice the slots, every cell placed again.
      std::vector<Casa> antigas(casas.empty() ? 64 : 2 * casas.size());
      antigas.swap(casas);
      desvio = 64 - std::countr_zero(casas.size());
      const std::size_t mascara = casas.size() - 1;
      for (const Casa& a : antigas) {
        if (a.primeira == Nenhuma) continue;
        std::size_t h = Posicao(a.chave);
        while (casas[h].primeira != Nenhuma) h = (h + 1) & mascara;
        casas[h] = a;
      }
    }
    const std::size_t mascara = casas.size() - 1;
    std::size_t h = Posicao(c);
    while (casas[h].primeira != Nenhuma && !(casas[h].chave == c)) h = (h + 1) & mascara;
    Casa& casa = casas[h];
    std::uint32_t anterior = Nenhuma;
    if (casa.primeira == Nenhuma) {
      casa.chave = c;
      casa.primeira = n;
      ++ocupadas;
    } else {
      anterior = casa.ultima;
    }
    casa.ultima = n;
    return anterior;
  }
  // Cells that hold an entry.
  std::size_t Ocupadas() const { return ocupadas; }

 private:
  struct Casa {
    CelulaGrelha chave;
    std::uint32_t primeira = Nenhuma, ultima = Nenhuma;
  };
  std::size_t Posicao(const CelulaGrelha& c) const {
    // The cell hash spread over the high bits, which the table's size keeps.
    return std::size_t((std::uint64_t(DispersaoCelula{}(c)) * 0x9E3779B97F4A7C15ULL) >> desvio);
  }
  std::vector<Casa> casas;
  std::size_t ocupadas = 0;
  int desvio = 64;
};
