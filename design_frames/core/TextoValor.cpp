// A store of the texts ValorToStr made, by the bits of their value.
#include "design_frames/core/TextoValor.h"

#include "workspace/core/Auxiliares.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

QString TextoValor(double v) {
  // A value that is not a number gets ValorToStr's own answer, never a stored one.
  if (std::isnan(v)) return ValorToStr(v);
  struct Casa {
    std::uint64_t bits = 0;
    bool cheia = false;
    QString texto;
  };
  thread_local std::array<Casa, 4096> casas;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  Casa& c = casas[std::size_t((bits * 0x9e3779b97f4a7c15ULL) >> 52)];
  if (!c.cheia || c.bits != bits) {
    c.texto = ValorToStr(v);
    c.bits = bits;
    c.cheia = true;
  }
  return c.texto;
}
