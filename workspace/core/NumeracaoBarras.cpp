// Bar numbers through a grid of first ends.
#include "workspace/core/NumeracaoBarras.h"

#include "libraries/FalhaNumerica.h"
#include "workspace/core/ComparaDistancias.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double Tolerancia = 0.001;  // as IndiceEntidade
// Twice the tolerance, so that two points closer than the tolerance always lie in
// the same or in neighbouring cells whatever the rounding of the division.
constexpr double Lado = 0.002;
// Coordinates beyond this are not indexed: 1e12 / Lado = 5e14 cells, well inside the range of
// int64.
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

// Floors the division, so negative coordinates fall in the cell below: x = -0.001 gives cell -1,
// and x = 0.003 gives cell 1.
NumeracaoBarras::Chave NumeracaoBarras::Celula(const Ponto& p) {
  return Chave{static_cast<std::int64_t>(std::floor(p.x / Lado)), static_cast<std::int64_t>(std::floor(p.y / Lado)),
               static_cast<std::int64_t>(std::floor(p.z / Lado))};
}

NumeracaoBarras::NumeracaoBarras(Aponta Primeiro) : primeiro(Primeiro) {
  indexada = true;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt) continue;
    barras.push_back(p);
    // One bar that is not indexable turns the grid off for the whole list, and Numero then walks
    // the list as IndiceEntidade does.
    if (!Indexavel(p->Pontos1) || !Indexavel(p->Pontos2)) indexada = false;  // NaN fails too
  }
  if (!indexada || barras.empty()) return;
  // The cell of every bar, sorted by cell and then by number: each cell's numbers
  // come out ascending and contiguous.
  std::vector<std::pair<Chave, int>> celulas(barras.size());
  for (std::size_t n = 0; n < barras.size(); ++n) celulas[n] = {Celula(barras[n]->Pontos1), static_cast<int>(n + 1)};
  std::sort(celulas.begin(), celulas.end(), [](const auto& a, const auto& b) {
    if (a.first.i != b.first.i) return a.first.i < b.first.i;
    if (a.first.j != b.first.j) return a.first.j < b.first.j;
    if (a.first.k != b.first.k) return a.first.k < b.first.k;
    return a.second < b.second;
  });
  // There are at least twice as many slots as bars, and never more cells than bars, so at most
  // half the slots fill and every probe reaches an empty one; 20 bars give 64 slots.
  std::size_t tamanho = 16;
  while (tamanho < 2 * celulas.size()) tamanho *= 2;
  casas.assign(tamanho, Casa{});
  numeros.resize(celulas.size());
  const Dispersao dispersao;
  // Each run of equal cells in the sorted list takes one slot, which points at its numbers
  // numeros[a..b-1]; a collision moves on to the next slot.
  for (std::size_t a = 0; a < celulas.size();) {
    std::size_t b = a;
    for (; b < celulas.size() && celulas[b].first == celulas[a].first; ++b)
      numeros[b] = celulas[b].second;
    std::size_t h = dispersao(celulas[a].first) & (tamanho - 1);
    while (casas[h].quantos != 0) h = (h + 1) & (tamanho - 1);
    casas[h] = Casa{celulas[a].first, static_cast<int>(a), static_cast<int>(b - a)};
    a = b;
  }
}

const NumeracaoBarras::Casa* NumeracaoBarras::Procura(const Chave& c) const {
  if (casas.empty()) return nullptr;
  const std::size_t mascara = casas.size() - 1;
  // Probes as the constructor placed the keys: an empty slot ends the search.
  for (std::size_t h = Dispersao{}(c) & mascara;; h = (h + 1) & mascara) {
    const Casa& casa = casas[h];
    if (casa.quantos == 0) return nullptr;
    if (casa.chave == c) return &casa;
  }
}

int NumeracaoBarras::Numero(const Apontar* barra) const {
  if (!barra) return 0;
  if (!indexada || !Indexavel(barra->Pontos1) || !Indexavel(barra->Pontos2))
    return IndiceEntidade(primeiro, barra, Elmnt);
  // Only the cells that a point within the tolerance can fall in: at most two along
  // each axis (the margin covers the rounding of the subtraction and the division).
  constexpr double Margem = 1.5 * Tolerancia;
  const Ponto& p = barra->Pontos1;
  // The margin is smaller than a cell side, so the box spans at most two cells per axis, eight
  // cells in all.
  const Chave baixo = Celula(Ponto{p.x - Margem, p.y - Margem, p.z - Margem});
  const Chave alto = Celula(Ponto{p.x + Margem, p.y + Margem, p.z + Margem});
  // melhor is the smallest matching number so far. Numbers ascend within a cell, so a cell's first
  // match is its smallest, and once n reaches melhor nothing later in that cell can beat it.
  int melhor = 0;
  for (std::int64_t i = baixo.i; i <= alto.i; ++i)
    for (std::int64_t j = baixo.j; j <= alto.j; ++j)
      for (std::int64_t k = baixo.k; k <= alto.k; ++k) {
        const Casa* casa = Procura(Chave{i, j, k});
        if (!casa) continue;
        for (int m = casa->inicio; m < casa->inicio + casa->quantos; ++m) {
          const int n = numeros[static_cast<std::size_t>(m)];
          if (melhor != 0 && n >= melhor) break;
          const Apontar& r = *barras[static_cast<std::size_t>(n - 1)];
          // Pontos1 must match Pontos1 and Pontos2 must match Pontos2, so a bar drawn the other
          // way does not match.
          if (DistMenor(r.Pontos1, barra->Pontos1, Tolerancia) && DistMenor(r.Pontos2, barra->Pontos2, Tolerancia)) {
            melhor = n;
            break;
          }
        }
      }
  return melhor;
}

namespace {
constexpr double CelulaPecas = 2.0;      // m
constexpr std::int64_t MaximoCelulas = 512;  // per bar; a longer one is tried every time

std::int64_t IndicePeca(double x) { return std::int64_t(std::floor(x / CelulaPecas)); }

// P on the segment A-B within 0.001 m.
bool NoSegmento(const Ponto& A, const Ponto& B, const Ponto& P) {
  const double dx = B.x - A.x, dy = B.y - A.y, dz = B.z - A.z;
  const double wx = P.x - A.x, wy = P.y - A.y, wz = P.z - A.z;
  const double dd = dx * dx + dy * dy + dz * dz;
  // t is the projection of P clamped to the segment, so the distance is to the segment's nearest
  // point; a zero-length segment measures from A. With A = (0,0,0), B = (2,0,0) and P = (3,0,0), t
  // clamps to 1 and the distance is 1.
  const double t = dd > 0 ? std::clamp((wx * dx + wy * dy + wz * dz) / dd, 0.0, 1.0) : 0.0;
  const double ex = wx - t * dx, ey = wy - t * dy, ez = wz - t * dz;
  return ex * ex + ey * ey + ez * ez < Tolerancia * Tolerancia;
}
}  // namespace

// Lists each model bar under every 2 m cell its box touches once widened by 0.002 m: the bar
// (0,0,0)-(10,0,0) spans i -1..5 and j, k -1..0, which is 28 cells. A bar needing more than 512
// cells goes to globais; a bar with an end that is not indexable goes nowhere.
void NumeracaoVista::IndexaPecas() const {
  pecasIndexadas = true;
  for (int n = 1; n <= modelo.Quantas(); ++n) {
    const Apontar& r = *modelo.Barra(n);
    const Ponto &a = r.Pontos1, &b = r.Pontos2;
    if (!Indexavel(a) || !Indexavel(b)) continue;  // NaN ends hold nothing
    const double m = 2 * Tolerancia;
    const std::int64_t i0 = IndicePeca(std::min(a.x, b.x) - m), i1 = IndicePeca(std::max(a.x, b.x) + m);
    const std::int64_t j0 = IndicePeca(std::min(a.y, b.y) - m), j1 = IndicePeca(std::max(a.y, b.y) + m);
    const std::int64_t k0 = IndicePeca(std::min(a.z, b.z) - m), k1 = IndicePeca(std::max(a.z, b.z) + m);
    if ((i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > MaximoCelulas) {
      globais.push_back(n);
      continue;
    }
    for (std::int64_t i = i0; i <= i1; ++i)
      for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t k = k0; k <= k1; ++k) celulas[CelulaGrelha{i, j, k}].push_back(n);
  }
}

int NumeracaoVista::NumeroNoModelo(const Apontar* barra) const {
  if (!barra) return 0;
  try {
    // An exact match wins; a FalhaNumerica here gives 0 without any search for pieces.
    if (const int n = modelo.Numero(barra); n > 0) return n;
  } catch (const FalhaNumerica&) {
    return 0;
  }
  if (!Indexavel(barra->Pontos1) || !Indexavel(barra->Pontos2)) return 0;
  if (!pecasIndexadas) IndexaPecas();
  // If both ends lie within 0.001 m of a model segment, so does their midpoint, which then lies
  // inside that bar's box widened by 0.002 m: the midpoint's cell lists every model bar that can
  // hold this bar.
  const Ponto meio{(barra->Pontos1.x + barra->Pontos2.x) / 2, (barra->Pontos1.y + barra->Pontos2.y) / 2,
                   (barra->Pontos1.z + barra->Pontos2.z) / 2};
  int melhor = 0;
  // Both lists ascend and share melhor, so after globais and the cell the result is the smallest
  // number of a model bar that holds both ends.
  const auto tenta = [&](const std::vector<int>& candidatos) {
    for (int n : candidatos) {  // ascending
      if (melhor != 0 && n >= melhor) return;
      const Apontar& r = *modelo.Barra(n);
      if (NoSegmento(r.Pontos1, r.Pontos2, barra->Pontos1) && NoSegmento(r.Pontos1, r.Pontos2, barra->Pontos2)) {
        melhor = n;
        return;
      }
    }
  };
  tenta(globais);
  const auto it = celulas.find(CelulaGrelha{IndicePeca(meio.x), IndicePeca(meio.y), IndicePeca(meio.z)});
  if (it != celulas.end()) tenta(it->second);
  return melhor;
}

int NumeracaoVista::Numero(const Apontar* barra) const {
  // Model number first, else the calculation list's own; a FalhaNumerica from that list gives 0.
  if (const int n = NumeroNoModelo(barra); n > 0) return n;
  try {
    return calculo.Numero(barra);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

int NumeracaoVista::NumeroDoCalculo(int n) const {
  const Apontar* barra = calculo.Barra(n);
  // A number outside the calculation list comes back unchanged.
  if (!barra) return n;
  const int m = NumeroNoModelo(barra);
  return m > 0 ? m : n;
}

// Builds both indexes, walking both lists, on every call.
int NumeroVistaBarra(const Apontar* barra) { return NumeracaoVista(ListaModelo, ListaCalculo).Numero(barra); }
