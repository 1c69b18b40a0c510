// Lookups of one design press: grids of bar boxes and stirrup mid-points.
#include "design_frames/core/IndicesDimensionamento.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QStringBuilder>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// The innermost live IndicesDimensionamento: each constructor pushes itself here and its
// destructor restores the one before, so nested presses form a stack and the static lookups always
// see the newest.
IndicesDimensionamento* activos = nullptr;

// Coordinates beyond this, and boxes over more cells than this, stay out of the grid.
constexpr double LimiteGrelha = 1e9;
constexpr std::int64_t MaximoCelulas = 100000;

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

Ponto Menor(const Ponto& a, const Ponto& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Ponto Maior(const Ponto& a, const Ponto& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
Ponto Alarga(const Ponto& p, double m) { return {p.x + m, p.y + m, p.z + m}; }

}  // namespace

// Maps a box to its first and last cell by flooring each coordinate over celula. With celula 1.0,
// lo.x = -0.5 gives -1 and hi.x = 2.3 gives 2, so four cells along x. The negated comparison also
// rejects NaN.
bool GrelhaCaixas::Indices(const Ponto& lo, const Ponto& hi, Chave& a, Chave& b) const {
  const double v[6] = {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
  for (double x : v)
    if (!(std::fabs(x) <= LimiteGrelha)) return false;
  const auto indice = [&](double x) { return std::int64_t(std::floor(x / celula)); };
  a = {indice(lo.x), indice(lo.y), indice(lo.z)};
  b = {indice(hi.x), indice(hi.y), indice(hi.z)};
  return (b.x - a.x + 1) * (b.y - a.y + 1) * (b.z - a.z + 1) <= MaximoCelulas;
}

// An item that fails Indices goes to globais and is tried by every query; otherwise it gets one
// entry per cell of its box.
void GrelhaCaixas::Junta(int n, const Ponto& lo, const Ponto& hi) {
  Chave a, b;
  if (!Indices(lo, hi, a, b)) {
    globais.push_back(n);
    return;
  }
  for (std::int64_t i = a.x; i <= b.x; ++i)
    for (std::int64_t j = a.y; j <= b.y; ++j)
      for (std::int64_t k = a.z; k <= b.z; ++k) entradas.push_back({{i, j, k}, n});
}

std::size_t GrelhaCaixas::Posicao(const Chave& c) const {
  // The cell hash spread over the high bits, which the table's size keeps.
  return std::size_t((std::uint64_t(DispersaoCelula{}(c)) * 0x9E3779B97F4A7C15ULL) >> desvio);
}

void GrelhaCaixas::Arruma() {
  // By cell, each cell's items in the order they came (ascending).
  const auto menor = [](const std::pair<Chave, int>& p, const std::pair<Chave, int>& q) {
    const Chave &a = p.first, &b = q.first;
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
  };
  // The sort is stable, so within a cell the items keep their entry order. Junta is called with
  // growing n, so each cell's run comes out ascending, which Primeira relies on to stop early.
  std::stable_sort(entradas.begin(), entradas.end(), menor);
  std::size_t celulas = 0;
  for (std::size_t e = 0; e < entradas.size(); ++e)
    if (e == 0 || !(entradas[e].first == entradas[e - 1].first)) ++celulas;
  // The table size is the smallest power of two, at least 16, that is at least twice the cell
  // count, so probing always reaches an empty slot. Example: 20 cells gives 16, 32 and then 64.
  std::size_t tamanho = 16;
  while (tamanho < 2 * celulas) tamanho *= 2;
  casas.assign(tamanho, Casa{});
  // For 64 slots desvio is 58, so Posicao keeps the top 6 bits of the product, always below the
  // table size.
  desvio = 64 - std::countr_zero(tamanho);
  itens.resize(entradas.size());
  const std::size_t mascara = tamanho - 1;
  for (std::size_t e = 0; e < entradas.size();) {
    std::size_t f = e;
    for (; f < entradas.size() && entradas[f].first == entradas[e].first; ++f) itens[f] = entradas[f].second;
    std::size_t h = Posicao(entradas[e].first);
    while (casas[h].fim != casas[h].inicio) h = (h + 1) & mascara;
    casas[h] = Casa{entradas[e].first, std::uint32_t(e), std::uint32_t(f)};
    e = f;
  }
  // Frees the staging entries; every Junta must come before Arruma.
  entradas = {};
}

// Before Arruma the table is empty and every cell answers with no items. Probing stops at the key
// or at an empty slot.
std::span<const int> GrelhaCaixas::DaCelula(const Chave& c) const {
  if (casas.empty()) return {};
  const std::size_t mascara = casas.size() - 1;
  for (std::size_t h = Posicao(c);; h = (h + 1) & mascara) {
    const Casa& casa = casas[h];
    if (casa.fim == casa.inicio) return {};
    if (casa.chave == c) return std::span<const int>(itens.data() + casa.inicio, casa.fim - casa.inicio);
  }
}

// A point is treated as a box of zero size; a point out of range gets only globais.
void GrelhaCaixas::NoPonto(const Ponto& P, std::span<const int>& sempre, std::span<const int>& daCelula) const {
  sempre = globais;
  daCelula = {};
  Chave a, b;
  if (!Indices(P, P, a, b)) return;
  daCelula = DaCelula(a);
}

bool GrelhaCaixas::NaCaixa(const Ponto& lo, const Ponto& hi, std::vector<int>& saida) const {
  saida.clear();
  Chave a, b;
  // The 64-cell cap (for example 4 x 4 x 4) is tighter than MaximoCelulas; false tells the caller
  // to walk its list instead.
  if (!Indices(lo, hi, a, b) || (b.x - a.x + 1) * (b.y - a.y + 1) * (b.z - a.z + 1) > 64) return false;
  saida = globais;
  for (std::int64_t i = a.x; i <= b.x; ++i)
    for (std::int64_t j = a.y; j <= b.y; ++j)
      for (std::int64_t k = a.z; k <= b.z; ++k) {
        const std::span<const int> c = DaCelula({i, j, k});
        saida.insert(saida.end(), c.begin(), c.end());
      }
  // An item in several cells, or in globais, appears more than once; sorting and unique leave each
  // item number once, ascending, which is list order.
  std::sort(saida.begin(), saida.end());
  saida.erase(std::unique(saida.begin(), saida.end()), saida.end());
  return true;
}

// Walks up to the list's last node (the one with no Next). elementos gets every Elmnt record, but
// the grid gets only bars with finite ends and length.
IndiceBarrasCalculo::IndiceBarrasCalculo(Aponta Primeiro) : primeiro(Primeiro), grelha(1.0), numeros(Primeiro) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos == Elmnt) elementos.push_back({r->Pontos1, r->Pontos2, r, 0, 0});
    // A bar with an end that is not a number is met by no search.
    if (r->Tipos != Elmnt || !Finito(r->Pontos1) || !Finito(r->Pontos2)) continue;
    const double L = Distancia(r->Pontos1, r->Pontos2);
    if (!std::isfinite(L)) continue;
    // The segment tests accept points whose two distances to the ends exceed the
    // length by up to 1.2 mm: an ellipsoid of half-width sqrt(0.0006 L) about.
    const double margem = 0.002 + std::sqrt(0.0012 * L);
    // The item number is barras.size() before the push, so grid numbers equal positions in barras
    // and grow in list order.
    grelha.Junta(int(barras.size()), Alarga(Menor(r->Pontos1, r->Pontos2), -margem),
                 Alarga(Maior(r->Pontos1, r->Pontos2), margem));
    barras.push_back(r);
  }
  grelha.Arruma();
  // The nodes, by the bits of their coordinates.
  struct Bits {
    // Raw bit patterns, so ends merge only when their coordinates are bitwise identical; 0.0 and
    // -0.0 give two nodes.
    std::uint64_t v[3];
    bool operator==(const Bits&) const = default;
  };
  struct DispersaoBits {
    std::size_t operator()(const Bits& b) const noexcept {
      return std::size_t((b.v[0] * 0x9E3779B97F4A7C15ULL) ^ (b.v[1] * 0xC2B2AE3D27D4EB4FULL) ^ (b.v[2] * 0x165667B19E3779F9ULL));
    }
  };
  std::unordered_map<Bits, std::uint32_t, DispersaoBits> numero;
  // Each element adds at most two nodes.
  numero.reserve(2 * elementos.size());
  const auto no = [&](const Ponto& p) {
    Bits b;
    std::memcpy(&b.v[0], &p.x, 8);
    std::memcpy(&b.v[1], &p.y, 8);
    std::memcpy(&b.v[2], &p.z, 8);
    // The first sighting takes the next number. Example: bars A-B and B-C give A=0, B=1, then B
    // returns 1 and C gets 2.
    const auto [it, novo] = numero.try_emplace(b, std::uint32_t(nos.size()));
    if (novo) nos.push_back(p);
    return it->second;
  };
  for (Elemento& e : elementos) {
    e.No1 = no(e.P1);
    e.No2 = no(e.P2);
  }
}

IndiceArmaduras::IndiceArmaduras(Armadura Primeira)
    : primeira(Primeira), grelhaLongitudinais(1.0), grelhaEstribos(1.0) {
  // Only the four longitudinal kinds and stirrups with a second anchorage are indexed; other
  // records are left out.
  for (Armadura a = Primeira; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_P3 || a->Tipo1 == T_N3 || a->Tipo1 == T_P2 || a->Tipo1 == T_N2) {
      if (!Finito(a->P1) || !Finito(a->P2)) continue;  // never cut
      grelhaLongitudinais.Junta(int(longitudinais.size()), Menor(a->P1, a->P2), Maior(a->P1, a->P2));
      longitudinais.push_back(a);
    } else if (a->Tipo1 == T_T && a->AmarrarP2) {
      const Ponto& Q = a->AmarrarP2->P;
      const Ponto m{(a->P1.x + Q.x) / 2, (a->P1.y + Q.y) / 2, (a->P1.z + Q.z) / 2};
      if (!Finito(m)) continue;  // never the nearest
      // A stirrup is entered as a zero-size box at its mid-point, so it lands in exactly one cell.
      grelhaEstribos.Junta(int(estribos.size()), m, m);
      estribos.push_back(a);
    }
  }
  grelhaLongitudinais.Arruma();
  grelhaEstribos.Arruma();
}

bool IndiceArmaduras::Longitudinais(const Ponto& lo, const Ponto& hi, std::vector<Armadura>& saida) const {
  saida.clear();
  if (!grelhaLongitudinais.NaCaixa(lo, hi, indices)) return false;
  // The grid returns ascending item numbers, and these were given in walk order, so saida keeps
  // list order.
  for (int n : indices) saida.push_back(longitudinais[std::size_t(n)]);
  return true;
}

bool IndiceArmaduras::Estribos(const Ponto& lo, const Ponto& hi, std::vector<Armadura>& saida) const {
  saida.clear();
  if (!grelhaEstribos.NaCaixa(lo, hi, indices)) return false;
  for (int n : indices) saida.push_back(estribos[std::size_t(n)]);
  return true;
}

IndicesDimensionamento::IndicesDimensionamento(Aponta Calculo)
    : barras(Calculo), extremos(Calculo), anterior(activos) {
  activos = this;
}

// Restoring anterior assumes the objects are destroyed in the reverse order of their construction.
IndicesDimensionamento::~IndicesDimensionamento() { activos = anterior; }

IndicesDimensionamento* IndicesDimensionamento::Activos() { return activos; }

const IndiceBarrasCalculo* IndicesDimensionamento::Barras(Aponta Primeiro) {
  // Answers only for the same list head; a null head gives nullptr.
  return activos && Primeiro && activos->barras.Lista() == Primeiro ? &activos->barras : nullptr;
}

const IndiceArmaduras* IndicesDimensionamento::Armaduras(Armadura Primeira) {
  // Also needs IndexaArmaduras to have run and LargaArmaduras not to have run since.
  return activos && Primeira && activos->armaduras && activos->armaduras->Lista() == Primeira
             ? activos->armaduras.get()
             : nullptr;
}

void IndicesDimensionamento::IndexaArmaduras(Armadura Primeira) {
  // Replaces any earlier design-list index.
  armaduras = std::make_unique<IndiceArmaduras>(Primeira);
}

void IndicesDimensionamento::LargaArmaduras() { armaduras.reset(); }

int NumeroBarraDimensionamento(const Apontar* barra) {
  try {
    // With no matching index it walks the list through IndiceEntidade; a FalhaNumerica from either
    // path gives 0, like a bar without a number.
    if (const IndiceBarrasCalculo* i = IndicesDimensionamento::Barras(ListaCalculo)) return i->Numeros().Numero(barra);
    return IndiceEntidade(ListaCalculo, barra, Elmnt);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

const NumeracaoVista& IndicesDimensionamento::NumerosVista() const {
  // Built once, from ListaModelo as it stands at the first call, and never rebuilt while this
  // object lives.
  if (!vista) vista.emplace(ListaModelo, barras.Lista());
  return *vista;
}

int NumeroVistaDimensionamento(const Apontar* barra) {
  if (const IndicesDimensionamento* i = IndicesDimensionamento::Activos();
      i && IndicesDimensionamento::Barras(ListaCalculo))
    return i->NumerosVista().Numero(barra);
  return NumeroVistaBarra(barra);
}

int NumeroVistaDimensionamento(int n) {
  if (const IndicesDimensionamento* i = IndicesDimensionamento::Activos();
      i && IndicesDimensionamento::Barras(ListaCalculo))
    return i->NumerosVista().NumeroDoCalculo(n);
  // Without active indexes, a fresh NumeracaoVista is built on every call.
  return NumeracaoVista(ListaModelo, ListaCalculo).NumeroDoCalculo(n);
}

const Apontar* BarraDimensionamento(int n) {
  // Numbers are 1-based, so n below 1 has no bar.
  if (n < 1) return nullptr;
  if (const IndiceBarrasCalculo* i = IndicesDimensionamento::Barras(ListaCalculo)) return i->Numeros().Barra(n);
  int k = 0;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt && ++k == n) return r;
  return nullptr;
}

QString NomeMembroDimensionamento(int n) {
  QString piso;
  if (const Apontar* barra = BarraDimensionamento(n)) {
    bool ok = false;
    // The storey is the fifth text, trimmed; " 2 " gives 2, while non-numeric text leaves piso
    // empty.
    const int p = barra->Texto[4].toQString().trimmed().toInt(&ok);
    if (ok) piso = QString::number(p);
  }
  // For example "12 (Story[2])".
  return QString::number(NumeroVistaDimensionamento(n)) % QStringLiteral(" (Story[") % piso % QStringLiteral("])");
}
