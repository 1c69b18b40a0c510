// Bar numbers through a grid of first ends.
#include "workspace/core/NumeracaoBarras.h"

#include "workspace/core/ComparaDistancias.h"
#include "workspace/core/Consultas.h"

#include <cmath>

namespace {
constexpr double Tolerancia = 0.001;  // as IndiceEntidade
// Twice the tolerance, so that two points closer than the tolerance always lie in
// the same or in neighbouring cells whatever the rounding of the division.
constexpr double Lado = 0.002;
constexpr double MaiorCoordenada = 1e12;

bool Indexavel(const Ponto& p) {
  return std::fabs(p.x) <= MaiorCoordenada && std::fabs(p.y) <= MaiorCoordenada && std::fabs(p.z) <= MaiorCoordenada;
}
}  // namespace

std::size_t NumeracaoBarras::Dispersao::operator()(const Chave& c) const noexcept {
  std::uint64_t h = static_cast<std::uint64_t>(c.i) * 0x9E3779B97F4A7C15ULL;
  h ^= static_cast<std::uint64_t>(c.j) + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
  h ^= static_cast<std::uint64_t>(c.k) + 0x94D049BB133111EBULL + (h << 6) + (h >> 2);
  return static_cast<std::size_t>(h);
}

NumeracaoBarras::Chave NumeracaoBarras::Celula(const Ponto& p) {
  return Chave{static_cast<std::int64_t>(std::floor(p.x / Lado)), static_cast<std::int64_t>(std::floor(p.y / Lado)),
               static_cast<std::int64_t>(std::floor(p.z / Lado))};
}

NumeracaoBarras::NumeracaoBarras(Aponta Primeiro) : primeiro(Primeiro) {
  indexada = true;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt) continue;
    barras.push_back(p);
    if (!Indexavel(p->Pontos1) || !Indexavel(p->Pontos2)) indexada = false;  // NaN fails too
  }
  if (!indexada) return;
  for (std::size_t n = 0; n < barras.size(); ++n)
    grelha[Celula(barras[n]->Pontos1)].push_back(static_cast<int>(n + 1));
}

int NumeracaoBarras::Numero(const Apontar* barra) const {
  if (!barra) return 0;
  if (!indexada || !Indexavel(barra->Pontos1) || !Indexavel(barra->Pontos2))
    return IndiceEntidade(primeiro, barra, Elmnt);
  const Chave c = Celula(barra->Pontos1);
  int melhor = 0;
  for (std::int64_t di = -1; di <= 1; ++di)
    for (std::int64_t dj = -1; dj <= 1; ++dj)
      for (std::int64_t dk = -1; dk <= 1; ++dk) {
        const auto it = grelha.find(Chave{c.i + di, c.j + dj, c.k + dk});
        if (it == grelha.end()) continue;
        for (int n : it->second) {  // numbers ascending within a cell
          if (melhor != 0 && n >= melhor) break;
          const Apontar& r = *barras[static_cast<std::size_t>(n - 1)];
          if (DistMenor(r.Pontos1, barra->Pontos1, Tolerancia) && DistMenor(r.Pontos2, barra->Pontos2, Tolerancia)) {
            melhor = n;
            break;
          }
        }
      }
  return melhor;
}
