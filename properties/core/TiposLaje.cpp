// Slab types and the slab product catalogue.
#include "properties/core/TiposLaje.h"

namespace {
// These four names are shared by the type table and the product catalogue. ProdutosDoTipo matches
// products to a type by comparing these same texts, so changing one here changes both sides
// together.
constexpr const char* Vigota = "One Sided Prestressed";
constexpr const char* VigotaDupla = "Double One Sided Prestressed";
constexpr const char* BlocoPerdido = "One Sided Rib Block";
constexpr const char* BlocoAmovivel = "One Sided Rib No Block";
}  // namespace

const std::vector<TipoLaje>& TiposLaje() {
  // The vector is built once, on the first call, as a function-local static and returned by
  // reference. Its order is the order of the type box.
  static const std::vector<TipoLaje> tipos = {
      {"Steel Plate", "Chapa Metalica"},
      {"Solid Slab", "Maci\xc3\xa7" "a"},
      {Vigota, "Vigota Simples"},
      {VigotaDupla, "Vigota Dupla"},
      {BlocoPerdido, "Nervurada Bloco Perdido"},
      {BlocoAmovivel, "Nervurada Bloco Amovivel"},
  };
  return tipos;
}

QStringList NomesTiposLaje() {
  QStringList l;
  // Shown names are decoded as UTF-8, the same way TipoLajeInterno and TipoLajeEcra decode them
  // before comparing.
  for (const TipoLaje& t : TiposLaje()) l.append(QString::fromUtf8(t.ecra));
  return l;
}

// This is a linear search over the six types. Text that matches no shown name, including an empty
// text, gives a null QString.
QString TipoLajeInterno(const QString& ecra) {
  for (const TipoLaje& t : TiposLaje())
    if (ecra == QString::fromUtf8(t.ecra)) return QString::fromUtf8(t.interno);
  return QString();
}

// This is the inverse of TipoLajeInterno. The stored word is decoded from UTF-8 before comparing,
// so the caller's QString must already hold decoded text and not raw single-byte text.
QString TipoLajeEcra(const QString& interno) {
  for (const TipoLaje& t : TiposLaje())
    if (interno == QString::fromUtf8(t.interno)) return QString::fromUtf8(t.ecra);
  return QString();
}

const std::vector<ProdutoLaje>& ProdutosLaje() {
  // For rows with absoluto true, rigidez is EI; for the ribbed rows it is a second moment and mrd
  // is 0. For example, "V1-48x12-15" is a joist 0.15 m thick, weighing 2.01 kN/m2, with EI 3323
  // and Mrd 7.6.
  static const std::vector<ProdutoLaje> produtos = {
      // name, type, h, directions, weight, EI or second moment, Mrd, absolute
      {"V1-48x12-15", Vigota, 0.15, 1, 2.01, 3323, 7.6, true},
      {"V2-48x12-15", Vigota, 0.15, 1, 2.02, 3357, 13.2, true},
      {"V3-48x12-15", Vigota, 0.15, 1, 2.02, 3392, 18.5, true},
      {"V4-48x12-15", Vigota, 0.15, 1, 2.03, 3411, 22.7, true},
      {"V2-28x12-15", Vigota, 0.15, 1, 2.26, 4357, 19.3, true},
      {"V3-28x12-15", Vigota, 0.15, 1, 2.27, 4400, 27, true},
      {"V4-28x12-15", Vigota, 0.15, 1, 2.28, 4422, 32.6, true},
      {"V1-21x16-20", Vigota, 0.2, 1, 3.05, 11267, 20.3, true},
      {"V2-21x16-20", Vigota, 0.2, 1, 3.07, 11365, 34, true},
      {"V3-21x16-20", Vigota, 0.2, 1, 3.08, 11463, 47.1, true},
      {"V4-21x16-20", Vigota, 0.2, 1, 3.09, 11524, 57.7, true},
      {"V1-13x20-25", Vigota, 0.25, 1, 4.31, 25622, 35.5, true},
      {"V2-13x20-25", Vigota, 0.25, 1, 4.33, 25818, 58.5, true},
      {"V3-13x20-25", Vigota, 0.25, 1, 4.34, 26013, 80.5, true},
      {"V4-13x20-25", Vigota, 0.25, 1, 4.36, 26148, 99, true},
      {"V1-13x25-30", Vigota, 0.3, 1, 5.13, 43296, 44.4, true},
      {"V2-13x25-30", Vigota, 0.3, 1, 5.14, 43591, 72.9, true},
      {"V3-13x25-30", Vigota, 0.3, 1, 5.16, 43884, 100.4, true},
      {"V4-13x25-30", Vigota, 0.3, 1, 5.17, 44104, 124.4, true},
      {"2V3-38x12-15", VigotaDupla, 0.15, 1, 2.4, 5184, 33.6, true},
      {"2V4-38x12-15", VigotaDupla, 0.15, 1, 2.42, 5206, 38.6, true},
      {"2V3-28x12-15", VigotaDupla, 0.15, 1, 2.61, 5752, 38.2, true},
      {"2V4-28x12-15", VigotaDupla, 0.15, 1, 2.62, 5776, 42.9, true},
      {"2V3-21x16-20", VigotaDupla, 0.2, 1, 3.57, 14613, 66.1, true},
      {"2V4-21x16-20", VigotaDupla, 0.2, 1, 3.59, 14681, 77, true},
      {"2V3-13x20-25", VigotaDupla, 0.25, 1, 4.92, 31639, 105.6, true},
      {"2V4-13x20-25", VigotaDupla, 0.25, 1, 4.94, 31787, 124.9, true},
      {"2V3-13x25-30", VigotaDupla, 0.3, 1, 5.86, 53685, 132.6, true},
      {"2V4-13x25-30", VigotaDupla, 0.3, 1, 5.88, 53930, 161.4, true},
      {"Nervurada BP70x20xN10xH25", BlocoPerdido, 0.25, 2, 2.25, 0.000354, 0, false},
      {"Nervurada BP70x20xN10xH30", BlocoPerdido, 0.3, 2, 3.5, 0.000617, 0, false},
      {"Nervurada BP70x25xN10xH30", BlocoPerdido, 0.3, 2, 2.41, 0.000606, 0, false},
      {"Nervurada BP70x25xN10xH35", BlocoPerdido, 0.35, 2, 3.66, 0.000975, 0, false},
      {"Nervurada BA68x20xN12xH25", BlocoAmovivel, 0.25, 2, 2, 0.000403, 0, false},
      {"Nervurada BA68x25xN12xH30", BlocoAmovivel, 0.3, 2, 2.19, 0.000687, 0, false},
      {"Nervurada BA68x30xN12xH35", BlocoAmovivel, 0.35, 2, 2.38, 0.001073, 0, false},
      {"Nervurada BA68x35xN12xH40", BlocoAmovivel, 0.4, 2, 2.56, 0.00157, 0, false},
      {"Nervurada BA68x40xN12xH45", BlocoAmovivel, 0.45, 2, 2.75, 0.002191, 0, false},
      {"Nervurada BA68x20xN15xH25", BlocoAmovivel, 0.25, 2, 2.15, 0.000459, 0, false},
      {"Nervurada BA68x25xN15xH30", BlocoAmovivel, 0.3, 2, 2.38, 0.00078, 0, false},
      {"Nervurada BA68x30xN15xH35", BlocoAmovivel, 0.35, 2, 2.61, 0.001214, 0, false},
      {"Nervurada BA68x35xN15xH40", BlocoAmovivel, 0.4, 2, 2.83, 0.001773, 0, false},
      {"Nervurada BA68x40xN15xH45", BlocoAmovivel, 0.45, 2, 3.06, 0.002471, 0, false},
      {"Nervurada BA68x20xN20xH25", BlocoAmovivel, 0.25, 2, 2.39, 0.000534, 0, false},
      {"Nervurada BA68x25xN20xH30", BlocoAmovivel, 0.3, 2, 2.67, 0.000904, 0, false},
      {"Nervurada BA68x30xN20xH35", BlocoAmovivel, 0.35, 2, 2.95, 0.001405, 0, false},
      {"Nervurada BA68x35xN20xH40", BlocoAmovivel, 0.4, 2, 3.23, 0.00205, 0, false},
      {"Nervurada BA68x40xN20xH45", BlocoAmovivel, 0.45, 2, 3.52, 0.002856, 0, false},
  };
  return produtos;
}

// The comparison uses QLatin1String against the type texts. "Steel Plate" and "Solid Slab" have no
// products, so they give an empty list, as does any unknown text.
QStringList ProdutosDoTipo(const QString& ecra) {
  QStringList l;
  for (const ProdutoLaje& p : ProdutosLaje())
    if (ecra == QLatin1String(p.tipo)) l.append(QLatin1String(p.nome));
  return l;
}

// The pointer points into the static vector and stays valid for the whole program run. The first
// matching name wins, and a name not in the catalogue gives nullptr.
const ProdutoLaje* ProcuraProdutoLaje(const QString& nome) {
  for (const ProdutoLaje& p : ProdutosLaje())
    if (nome == QLatin1String(p.nome)) return &p;
  return nullptr;
}
