// Structural steel grades, reinforcing steel grades and concrete classes.
#include "properties/core/TabelasMateriais.h"

#include <array>

namespace {
// ProcuraGrauAco searches this structural list before the reinforcing one. An entry present in
// both lists would therefore be found here first. Values are kept as texts so they can be written
// into the dialog's fields unchanged.
constexpr std::array<GrauAco, 3> Estrutural = {{
    {"Steel - S235", "215.0"},
    {"Steel - S275", "255.0"},
    {"Steel - S355", "355.0"},
}};

constexpr std::array<GrauAco, 6> Armaduras = {{
    {"Reinf Bar - A235", "204.0"},
    {"Reinf Bar - A400", "348.0"},
    {"Reinf Bar - A500", "435.0"},
    {"ACI Reinf Bar - G40", "275.0"},
    {"ACI Reinf Bar - G60", "415.0"},
    {"ACI Reinf Bar - G75", "515.0"},
}};

// Each row holds the entry, the design strength, E and G, all as texts in the field order of
// ClasseBetao. ComboBox3Change in the bar dialog copies the last three into its fields.
constexpr std::array<ClasseBetao, 12> Betoes = {{
    {"C12:15-8.0", "8.0", "26.000", "11.0"},
    {"C16:20-10.7", "10.7", "28.000", "12.0"},
    {"C20:25-13.3", "13.3", "30.000", "13.0"},
    {"C25:30-16.7", "16.7", "30.000", "13.0"},
    {"C30:37-20.0", "20.0", "32.000", "14.0"},
    {"C35:45-23.3", "23.3", "34.000", "15.0"},
    {"C40:50-26.7", "26.7", "35.000", "15.0"},
    {"PSI 3000-21", "21.0", "32.000", "16.0"},
    {"PSI 4000-28", "28.0", "38.000", "17.0"},
    {"PSI 6000-41", "41.0", "49.000", "21.0"},
    {"PSI 8000-55", "55.0", "60.000", "26.0"},
    {"PSI 10000-69", "69.0", "69.000", "30.0"},
}};
}  // namespace

// The spans view static arrays, so callers may keep them for the whole program run and never own
// the data.
std::span<const GrauAco> GrausAcoEstrutural() { return Estrutural; }
std::span<const GrauAco> GrausAcoArmaduras() { return Armaduras; }
std::span<const ClasseBetao> ClassesBetao() { return Betoes; }

// The comparison is exact and case-sensitive. For example, "steel - s235" matches nothing and
// gives std::nullopt.
std::optional<GrauAco> ProcuraGrauAco(const QString& texto) {
  for (const auto& lista : {GrausAcoEstrutural(), GrausAcoArmaduras()})
    for (const GrauAco& g : lista)
      if (texto == QLatin1String(g.Entrada)) return g;
  return std::nullopt;
}

std::optional<ClasseBetao> ProcuraClasseBetao(const QString& texto) {
  for (const ClasseBetao& c : Betoes)
    if (texto == QLatin1String(c.Entrada)) return c;
  return std::nullopt;
}
