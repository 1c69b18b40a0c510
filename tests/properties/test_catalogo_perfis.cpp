// Steel profile catalogue: order, names, the values the dialog and lookup rely
// on, consistency of every row with its own dimensions, and the section lookup.
#include "properties/core/CatalogoPerfis.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <numbers>

namespace {
// Every helper and test reads the catalogue through this accessor; rows are indexed with
// std::size_t and walked in catalogue order, so a test that depends on position also depends on
// the order checked in OrdemFamiliasENomes.
const auto& cat() { return CatalogoPerfis(); }

// Scans the rows in order and compares whole Latin-1 names, so "HEA-100" never matches "HEA-1000";
// returns the first matching index, or -1 when no row carries the name.
int Indice(const char* nome) {
  for (int i = 0; i < NumPerfis; ++i)
    if (QLatin1String(cat()[static_cast<std::size_t>(i)].Nome) == QLatin1String(nome)) return i;
  return -1;
}
// A missing name records a non-fatal failure that quotes the name, then falls back to row 0 so the
// caller still gets a valid reference; the field checks that follow then fail against that row
// instead of crashing.
const PerfilAco& Linha(const char* nome) {
  const int i = Indice(nome);
  EXPECT_GE(i, 0) << nome;
  return cat()[static_cast<std::size_t>(i < 0 ? 0 : i)];
}
// Exact comparison of the family text; a partial text such as "LNP" matches neither angle family.
bool Familia(const PerfilAco& p, const char* f) { return QLatin1String(p.Familia) == QLatin1String(f); }
// Groups the equal-leg and unequal-leg angle families, which share the "LNP" code and the rules
// for single-thickness sections.
bool Cantoneira(const PerfilAco& p) { return Familia(p, "LNP-Le") || Familia(p, "LNP-Ld"); }
// The four flanged families, the only ones whose web and flange thicknesses differ and whose L3
// repeats the width b.
bool PerfilIHU(const PerfilAco& p) {
  return Familia(p, "UNP") || Familia(p, "IPE") || Familia(p, "HEA") || Familia(p, "HEB");
}

// Section names per family, in catalogue order.
const char* const NomesEsperados[] = {
    // UNP
    "UNP-80 UNP-100 UNP-120 UNP-140 UNP-160 UNP-180 UNP-200 UNP-220 UNP-240 UNP-260 UNP-280 UNP-300 "
    "UNP-320 UNP-350 UNP-380 UNP-400 ",
    // IPE
    "IPE-80 IPE-100 IPE-120 IPE-140 IPE-160 IPE-180 IPE-200 IPE-220 IPE-240 IPE-270 IPE-300 IPE-330 "
    "IPE-360 IPE-400 IPE-450 IPE-500 IPE-550 IPE-600 ",
    // HEA
    "HEA-100 HEA-120 HEA-140 HEA-160 HEA-180 HEA-200 HEA-220 HEA-240 HEA-260 HEA-280 HEA-300 HEA-320 "
    "HEA-340 HEA-360 HEA-400 HEA-450 HEA-500 HEA-550 HEA-600 HEA-650 HEA-700 HEA-800 HEA-900 "
    "HEA-1000 ",
    // HEB
    "HEB-100 HEB-120 HEB-140 HEB-160 HEB-180 HEB-200 HEB-220 HEB-240 HEB-260 HEB-280 HEB-300 HEB-320 "
    "HEB-340 HEB-360 HEB-400 HEB-450 HEB-500 HEB-550 HEB-600 HEB-650 HEB-700 HEB-800 HEB-900 "
    "HEB-1000 ",
    // LNP-Le
    "LNP-20x20x3 LNP-25x25x3 LNP-25x25x4 LNP-30x30x3 LNP-30x30x4 LNP-35x35x4 LNP-40x40x4 LNP-40x40x5 "
    "LNP-45x45x4.5 LNP-50x50x4 LNP-50x50x5 LNP-50x50x6 LNP-60x60x5 LNP-60x60x6 LNP-60x60x8 "
    "LNP-65x65x7 LNP-70x70x6 LNP-70x70x7 LNP-75x75x6 LNP-75x75x8 LNP-80x80x8 LNP-80x80x10 "
    "LNP-90x90x7 LNP-90x90x8 LNP-90x90x9 LNP-90x90x10 LNP-100x100x8 LNP-100x100x10 LNP-100x100x12 "
    "LNP-120x120x10 LNP-120x120x12 LNP-130x130x12 LNP-150x150x10 LNP-150x150x12 LNP-150x150x15 "
    "LNP-160x160x15 LNP-180x180x16 LNP-180x180x18 LNP-200x200x16 LNP-200x200x18 LNP-200x200x20 "
    "LNP-200x200x24 LNP-250x250x28 LNP-250x250x35 ",
    // LNP-Ld
    "LNP-30x20x3 LNP-30x20x4 LNP-40x20x4 LNP-40x25x4 LNP-45x30x4 LNP-50x30x5 LNP-60x30x5 LNP-60x40x5 "
    "LNP-60x40x6 LNP-65x50x5 LNP-70x50x6 LNP-75x50x6 LNP-75x50x8 LNP-80x40x6 LNP-80x40x8 LNP-80x60x7 "
    "LNP-100x50x6 LNP-100x50x8 LNP-100x65x7 LNP-100x65x8 LNP-100x65x10 LNP-100x75x8 LNP-100x75x10 "
    "LNP-100x75x12 LNP-120x80x8 LNP-120x80x10 LNP-120x80x12 LNP-125x75x8 LNP-125x75x10 LNP-125x75x12 "
    "LNP-135x65x8 LNP-135x65x10 LNP-150x75x9 LNP-150x75x10 LNP-150x75x12 LNP-150x75x15 LNP-150x90x10 "
    "LNP-150x90x12 LNP-150x90x15 LNP-150x100x10 LNP-150x100x12 LNP-200x100x10 LNP-200x100x12 "
    "LNP-200x100x15 LNP-200x150x12 LNP-200x150x15 ",
    // DN-TUBE
    "DN-21.3x2.3 DN-21.3x3.2 DN-26.9x2.3 DN-26.9x3.2 DN-33.7x2.3 DN-33.7x3.2 DN-42.4x2.6 DN-42.4x3.2 "
    "DN-42.4x4.0 DN-48.3x2.9 DN-48.3x3.2 DN-48.3x4.0 DN-48.3x5.0 DN-60.3x2.9 DN-60.3x3.2 DN-60.3x4.0 "
    "DN-60.3x5.0 DN-76.1x2.9 DN-76.1x3.2 DN-76.1x4.0 DN-76.1x5.0 DN-88.9x3.2 DN-88.9x4.0 DN-88.9x5.0 "
    "DN-88.9x6.3 DN-101.6x3.6 DN-101.6x5.0 DN-101.6x6.3 DN-101.6x8.0 DN-101.6x10.0 DN-114.3x3.6 "
    "DN-114.3x5.0 DN-114.3x6.3 DN-114.3x8.0 DN-114.3x10.0 DN-139.7x4.0 DN-139.7x5.0 DN-139.7x6.3 "
    "DN-139.7x8.0 DN-139.7x10.0 DN-139.7x12.5 DN-160.3x4.5 DN-160.3x5.0 DN-160.3x6.3 DN-160.3x8.0 "
    "DN-160.3x10.0 DN-160.3x12.5 DN-193.7x5.4 DN-193.7x6.3 DN-193.7x8.0 DN-193.7x10.0 DN-193.7x12.5 "
    "DN-193.7x16.0 DN-219.1x5.9 DN-219.1x6.3 DN-219.1x8.0 DN-219.1x10.0 DN-219.1x12.5 DN-219.1x16.0 "
    "DN-219.1x20.0 DN-244.5x6.3 DN-244.5x8.0 DN-244.5x10.0 DN-244.5x12.5 DN-244.5x16.0 DN-244.5x20.0 "
    "DN-273.0x6.3 DN-273.0x8.0 DN-273.0x10.0 DN-273.0x12.5 DN-273.0x16.0 DN-273.0x20.0 DN-273.0x25.0 "
    "DN-323.9x7.1 DN-323.9x8.0 DN-323.9x10.0 DN-323.9x12.5 DN-323.9x16.0 DN-323.9x20.0 DN-323.9x25.0 "
    "DN-355.6x8.0 DN-355.6x10.0 DN-355.6x12.5 DN-355.6x16.0 DN-355.6x20.0 DN-355.6x25.0 DN-406.4x8.0 "
    "DN-406.4x10.0 DN-406.4x12.5 DN-406.4x16.0 DN-406.4x20.0 DN-406.4x25.0 DN-406.4x32.0 "
    "DN-457.0x10.0 DN-457.0x12.5 DN-457.0x16.0 DN-457.0x20.0 DN-457.0x25.0 DN-457.0x32.0 "
    "DN-457.0x40.0 ",
    // Z-C
    "Z-140x60x1.5 Z-170x60x2.0 Z-200x65x2.0 Z-240x65x2.0 Z-270x75x2.0 Z-300x80x2.5 "
    "C-140x60x1.5 C-170x60x2.0 C-200x65x2.0 C-240x65x2.0 C-270x75x2.0 C-300x80x2.5 ",
};
// Parallel to NomesEsperados: index f pairs a family with its string of names, in catalogue order.
const char* const FamiliasEsperadas[] = {"UNP", "IPE", "HEA", "HEB", "LNP-Le", "LNP-Ld", "DN-TUBE", "Z-C"};
}  // namespace

TEST(CatalogoPerfis, OrdemFamiliasENomes) {
  // 284 is the sum of the per-family counts below: 16+18+24+24+44+46+100+12.
  ASSERT_EQ(cat().size(), 284u);
  int i = 0;
  // Checking each split list against its own count catches a name lost or doubled in the strings
  // above, independently of what the catalogue holds.
  const int contagens[] = {16, 18, 24, 24, 44, 46, 100, 12};
  for (int f = 0; f < 8; ++f) {
    // Each string ends with a space; SkipEmptyParts drops the empty piece that trailing space
    // would leave.
    const QStringList nomes = QString::fromLatin1(NomesEsperados[f]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    EXPECT_EQ(nomes.size(), contagens[f]) << FamiliasEsperadas[f];
    for (const QString& n : nomes) {
      // Fatal, so a longer expected list stops the test instead of indexing past the last row.
      ASSERT_LT(i, NumPerfis);
      const PerfilAco& p = cat()[static_cast<std::size_t>(i++)];
      EXPECT_EQ(QString::fromLatin1(p.Nome), n);
      EXPECT_STREQ(p.Familia, FamiliasEsperadas[f]) << n.toStdString();
    }
  }
  // Reaching exactly 284 confirms the expected lists cover every row, leaving none unnamed at the
  // end.
  EXPECT_EQ(i, 284);
}

// The published values of one or more rows per family, including both ends of HEA and the smallest
// angle.
TEST(CatalogoPerfis, ValoresPublicadosDasLinhasCaracteristicas) {
  struct Caso {
    const char* nome;
    double b, h, A, I2, I3, J;
  };
  // Compared with EXPECT_EQ, so each literal must be written as the catalogue writes it; an equal
  // value spelled with other digits, such as 2.85e-3 for 0.00285, converts to the same double, but
  // a rounded one does not.
  const Caso casos[] = {
      {"IPE-200", 0.1, 0.2, 0.00285, 1.943e-5, 1.42e-6, 6.98e-8},
      {"UNP-200", 0.075, 0.2, 0.00322, 1.91e-5, 1.48e-6, 1.19e-7},
      {"HEA-200", 0.2, 0.19, 0.00538, 3.692e-5, 1.336e-5, 2.09e-7},
      {"HEB-200", 0.2, 0.2, 0.00781, 5.696e-5, 2.003e-5, 5.92e-7},
      {"HEA-100", 0.1, 0.096, 0.00212, 3.49e-6, 1.35e-6, 5.24e-8},
      {"HEA-1000", 0.3, 0.99, 0.03468, 0.00553846, 0.00014004, 8.22e-6},
      {"LNP-100x100x10", 0.1, 0.1, 0.00192, 1.77e-6, 1.77e-6, 7.33e-8},
      {"LNP-100x50x8", 0.05, 0.1, 0.00114, 1.16e-6, 1.97e-7, 2.8e-8},
      {"DN-219.1x8.0", 0.2191, 0.2191, 0.00531, 2.96e-5, 2.96e-5, 5.919e-5},
      {"LNP-20x20x3", 0.02, 0.02, 0.000112, 3.92e-9, 3.92e-9, 3.33e-10},
      {"Z-140x60x1.5", 0.06, 0.14, 0.000441, 1.38e-6, 3.98e-7, 3.3e-10},
      {"Z-170x60x2.0", 0.06, 0.17, 0.000644, 2.85e-6, 5.16e-7, 8.6e-10},
      {"Z-200x65x2.0", 0.065, 0.2, 0.000724, 4.37e-6, 6.35e-7, 9.7e-10},
      {"Z-240x65x2.0", 0.065, 0.24, 0.000804, 6.73e-6, 6.35e-7, 1.07e-9},
      {"Z-270x75x2.0", 0.075, 0.27, 0.000904, 9.63e-6, 9.24e-7, 1.21e-9},
      {"Z-300x80x2.5", 0.08, 0.3, 0.00123, 1.588e-5, 1.34e-6, 2.55e-9},
      {"C-140x60x1.5", 0.06, 0.14, 0.000441, 1.38e-6, 2.34e-7, 3.3e-10},
      {"C-170x60x2.0", 0.06, 0.17, 0.000644, 2.85e-6, 3.23e-7, 8.6e-10},
      {"C-200x65x2.0", 0.065, 0.2, 0.000724, 4.37e-6, 4.12e-7, 9.7e-10},
      {"C-240x65x2.0", 0.065, 0.24, 0.000804, 6.73e-6, 4.34e-7, 1.07e-9},
      {"C-270x75x2.0", 0.075, 0.27, 0.000904, 9.63e-6, 6.33e-7, 1.21e-9},
      {"C-300x80x2.5", 0.08, 0.3, 0.00123, 1.588e-5, 9.34e-7, 2.55e-9},
  };
  for (const Caso& c : casos) {
    const PerfilAco& p = Linha(c.nome);
    EXPECT_EQ(p.b, c.b) << c.nome;
    EXPECT_EQ(p.h, c.h) << c.nome;
    EXPECT_EQ(p.A, c.A) << c.nome;
    EXPECT_EQ(p.I2, c.I2) << c.nome;
    EXPECT_EQ(p.I3, c.I3) << c.nome;
    EXPECT_EQ(p.J, c.J) << c.nome;
  }
  // Rows that share an area are told apart by their inertias.
  EXPECT_EQ(Linha("IPE-300").A, 0.00538);
}

// The lookup columns returned to callers: the short code, the three lengths and the two
// thicknesses, spot-checked for each family.
TEST(CatalogoPerfis, ColunasDaProcura) {
  struct Caso {
    const char* nome;
    const char* codigo;
    double L1, L2, L3, Tw, Tf;
  };
  // Angles and tubes carry L3 = 0 and one thickness in both Tw and Tf; Z and C sections carry L3 =
  // 0.02.
  const Caso casos[] = {
      {"IPE-200", "IPE", 0.2, 0.1, 0.1, 0.0056, 0.0085},
      {"UNP-200", "UNP", 0.2, 0.075, 0.075, 0.0085, 0.0115},
      {"HEA-200", "HEA", 0.19, 0.2, 0.2, 0.0065, 0.01},
      {"HEB-200", "HEB", 0.2, 0.2, 0.2, 0.009, 0.015},
      {"HEA-1000", "HEA", 0.99, 0.3, 0.3, 0.0165, 0.031},
      {"LNP-100x100x10", "LNP", 0.1, 0.1, 0, 0.01, 0.01},
      {"LNP-100x50x8", "LNP", 0.1, 0.05, 0, 0.008, 0.008},
      {"DN-219.1x8.0", "DN", 0.2191, 0.2191, 0, 0.008, 0.008},
      {"Z-140x60x1.5", "Z", 0.14, 0.06, 0.02, 0.0015, 0.0015},
      {"Z-170x60x2.0", "Z", 0.17, 0.06, 0.02, 0.002, 0.002},
      {"Z-200x65x2.0", "Z", 0.2, 0.065, 0.02, 0.002, 0.002},
      {"Z-240x65x2.0", "Z", 0.24, 0.065, 0.02, 0.002, 0.002},
      {"Z-270x75x2.0", "Z", 0.27, 0.075, 0.02, 0.002, 0.002},
      {"Z-300x80x2.5", "Z", 0.3, 0.08, 0.02, 0.0025, 0.0025},
      {"C-140x60x1.5", "C", 0.14, 0.06, 0.02, 0.0015, 0.0015},
      {"C-170x60x2.0", "C", 0.17, 0.06, 0.02, 0.002, 0.002},
      {"C-200x65x2.0", "C", 0.2, 0.065, 0.02, 0.002, 0.002},
      {"C-240x65x2.0", "C", 0.24, 0.065, 0.02, 0.002, 0.002},
      {"C-270x75x2.0", "C", 0.27, 0.075, 0.02, 0.002, 0.002},
      {"C-300x80x2.5", "C", 0.3, 0.08, 0.02, 0.0025, 0.0025},
  };
  for (const Caso& c : casos) {
    const PerfilAco& p = Linha(c.nome);
    EXPECT_STREQ(p.Codigo, c.codigo);
    EXPECT_EQ(p.L1, c.L1) << c.nome;
    EXPECT_EQ(p.L2, c.L2) << c.nome;
    EXPECT_EQ(p.L3, c.L3) << c.nome;
    EXPECT_EQ(p.Tw, c.Tw) << c.nome;
    EXPECT_EQ(p.Tf, c.Tf) << c.nome;
  }
}

// Rules every row keeps: the lookup columns repeat the dialog columns, codes
// follow the family, angles and tubes are symmetric where they must be, and an
// area survives the dialog's 6-decimal text.
TEST(CatalogoPerfis, RegrasDasLinhas) {
  // SCOPED_TRACE puts the row name on every failure inside the loop, since the rows are not listed
  // one by one.
  for (const PerfilAco& p : cat()) {
    SCOPED_TRACE(p.Nome);
    EXPECT_EQ(p.L1, p.h);
    EXPECT_EQ(p.L2, p.b);
    EXPECT_TRUE(p.A > 0 && p.I2 > 0 && p.I3 > 0 && p.J > 0 && p.b > 0 && p.h > 0);
    // The area times 1e6 must be a whole number: 0.00285 gives 2850, so writing it with 6 decimals
    // and reading it back loses nothing.
    EXPECT_LT(std::fabs(p.A * 1e6 - std::round(p.A * 1e6)), 1e-6) << "area with more than 6 decimals";
    const QString nome = QString::fromLatin1(p.Nome);
    const QString codigo = QString::fromLatin1(p.Codigo);
    // The code plus a dash starts the name: "LNP" for "LNP-20x20x3", "Z" for "Z-140x60x1.5".
    EXPECT_TRUE(nome.startsWith(codigo + QLatin1Char('-')));
    if (PerfilIHU(p)) {
      EXPECT_EQ(codigo, QString::fromLatin1(p.Familia));
      EXPECT_EQ(p.L3, p.b);
      // For these families I2 is the strong-axis inertia, larger than I3; IPE-200 has 1.943e-5
      // against 1.42e-6.
      EXPECT_GT(p.I2, p.I3);
      EXPECT_GT(p.Tf, 0.0);
      EXPECT_GT(p.Tw, 0.0);
    } else {
      EXPECT_EQ(p.Tw, p.Tf);
      // The last x-separated piece of the name is the thickness in millimetres: "DN-219.1x8.0"
      // gives 8.0, so Tw = 0.008; "Z-140x60x1.5" gives 0.0015.
      const double t = nome.section(QLatin1Char('x'), -1).toDouble() / 1000;  // thickness in the name
      EXPECT_NEAR(p.Tw, t, 1e-12);
    }
    if (Cantoneira(p)) {
      EXPECT_EQ(codigo, QStringLiteral("LNP"));
      EXPECT_EQ(p.L3, 0.0);
      // h is the first leg of the name, b the second.
      const QStringList pernas = nome.mid(4).split(QLatin1Char('x'));
      EXPECT_NEAR(p.h, pernas[0].toDouble() / 1000, 1e-12);
      EXPECT_NEAR(p.b, pernas[1].toDouble() / 1000, 1e-12);
      if (Familia(p, "LNP-Le")) {
        EXPECT_EQ(p.L1, p.L2);
        EXPECT_EQ(p.I2, p.I3);
      } else {
        // Unequal angles are named long leg first, so L1 exceeds L2 and I2 exceeds I3.
        EXPECT_GT(p.L1, p.L2);
        EXPECT_GT(p.I2, p.I3);
      }
    }
    if (Familia(p, "DN-TUBE")) {
      EXPECT_EQ(codigo, QStringLiteral("DN"));
      EXPECT_EQ(p.L3, 0.0);
      EXPECT_EQ(p.b, p.h);
      EXPECT_EQ(p.I2, p.I3);
      // mid(3) drops "DN-"; the first x-separated piece is the outside diameter, 219.1 giving
      // 0.2191.
      EXPECT_NEAR(p.h, nome.mid(3).section(QLatin1Char('x'), 0, 0).toDouble() / 1000, 1e-12);
    }
    if (Familia(p, "Z-C")) {
      // Z and C rows share this lookup length, as ColunasDaProcura shows for each size.
      EXPECT_EQ(p.L3, 0.02);
    }
  }
}

// Typing slips in the transcribed rows: area and inertias recomputed from each
// row's own dimensions.
TEST(CatalogoPerfis, CoerenciaComAsDimensoes) {
  constexpr double pi = std::numbers::pi;
  for (const PerfilAco& p : cat()) {
    SCOPED_TRACE(p.Nome);
    // Works from the lookup columns, which RegrasDasLinhas ties to h and b, so a slip in either
    // copy shows here.
    const double h = p.L1, b = p.L2;
    if (Familia(p, "IPE") || Familia(p, "HEA") || Familia(p, "HEB")) {
      // Two flanges, web and four root fillets of radius r.
      const double hw = h - 2 * p.Tf, af = (1 - pi / 4) * p.r * p.r;
      const double c = p.r * (10 - 3 * pi) / (12 - 3 * pi);  // fillet centroid from the corner
      const double A = 2 * b * p.Tf + hw * p.Tw + 4 * af;
      // Outer rectangle minus the two voids beside the web, plus the four fillets moved to their
      // centroids; the fillets' own inertia is left out.
      const double I2 = (b * h * h * h - (b - p.Tw) * hw * hw * hw) / 12 + 4 * af * (hw / 2 - c) * (hw / 2 - c);
      // Flanges and web about the web's axis, plus the fillets, whose centroids lie Tw/2 + c off
      // that axis.
      const double I3 = (2 * p.Tf * b * b * b + hw * p.Tw * p.Tw * p.Tw) / 12 +
                        4 * af * (p.Tw / 2 + c) * (p.Tw / 2 + c);
      EXPECT_NEAR(p.A / A, 1, 0.01);
      EXPECT_NEAR(p.I2 / I2, 1, 0.01);
      // I3 gets 2% instead of 1%, leaving room for the fillet terms kept only approximately.
      EXPECT_NEAR(p.I3 / I3, 1, 0.02);
    } else if (Familia(p, "UNP")) {
      // Tapered flanges taken at their mean thickness, fillets neglected.
      const double hw = h - 2 * p.Tf;
      // 3% covers the tapered flanges read at their mean thickness; no I3 check is made for this
      // family.
      EXPECT_NEAR(p.A / (2 * b * p.Tf + hw * p.Tw), 1, 0.03);
      EXPECT_NEAR(p.I2 / ((b * h * h * h - (b - p.Tw) * hw * hw * hw) / 12), 1, 0.03);
    } else if (Cantoneira(p)) {
      const double t = p.Tw;
      // Two legs minus the t by t square they share; LNP-20x20x3 gives 0.003 x 0.037 = 0.000111
      // against the 0.000112 stored, inside the 4%.
      const double A = t * (b + h - t);
      EXPECT_NEAR(p.A / A, 1, 0.04);
      // Inertia about the axis parallel to the short leg, fillets neglected.
      const double yc = (h * h * t + (b - t) * t * t) / (2 * A);
      // Both legs about that outer face, moved to the centroid with the parallel-axis term A times
      // yc squared.
      const double I2 = t * h * h * h / 3 + (b - t) * t * t * t / 3 - A * yc * yc;
      EXPECT_NEAR(p.I2 / I2, 1, 0.05);
    } else if (Familia(p, "DN-TUBE")) {
      const double d = h - 2 * p.Tw;
      const double A = pi / 4 * (h * h - d * d);
      const double I = pi / 64 * (h * h * h * h - d * d * d * d);
      EXPECT_NEAR(p.A / A, 1, 0.01);
      EXPECT_NEAR(p.I2 / I, 1, 0.01);
      // A circular tube's J is its polar moment, twice I; DN-219.1x8.0 stores 5.919e-5 against I2
      // = 2.96e-5, inside the 0.1%.
      EXPECT_NEAR(p.J / (2 * I), 1, 0.001);
    }
  }
}

// Every row is recognised from its own triple, also after the dialog's rounding
// to 6, 9 and 9 decimals, and by no other row.
TEST(FindSectionSteel, CadaLinhaReconhecidaSoPorSi) {
  // arred rounds to d decimals; the dialog writes A with 6 and both inertias with 9.
  auto arred = [](double v, int d) { return std::round(v * std::pow(10.0, d)) / std::pow(10.0, d); };
  for (int i = 0; i < NumPerfis; ++i) {
    const PerfilAco& p = cat()[static_cast<std::size_t>(i)];
    SCOPED_TRACE(p.Nome);
    for (bool arredonda : {false, true}) {
      const double A = arredonda ? arred(p.A, 6) : p.A;
      const double I2 = arredonda ? arred(p.I2, 9) : p.I2;
      const double I3 = arredonda ? arred(p.I3, 9) : p.I3;
      int coincidencias = 0;
      for (const PerfilAco& q : cat())
        if (std::fabs(A - q.A) < 1e-8 && std::fabs(I2 - q.I2) < 1e-8 && std::fabs(I3 - q.I3) < 1e-8) ++coincidencias;
      EXPECT_EQ(coincidencias, 1);
      QString tipo;
      double L1 = -1, L2 = -1, L3 = -1, Tf = -1, Tw = -1;
      // Fatal, so a failed lookup does not go on to compare outputs it never wrote.
      ASSERT_TRUE(FindSectionSteel(A, I2, I3, tipo, L1, L2, L3, Tf, Tw));
      // ProcuraPerfil must return this row's own index for the same triple.
      EXPECT_EQ(ProcuraPerfil(A, I2, I3), i);
      EXPECT_EQ(tipo, QString::fromLatin1(p.Codigo));
      EXPECT_EQ(L1, p.L1);
      EXPECT_EQ(L2, p.L2);
      EXPECT_EQ(L3, p.L3);
      EXPECT_EQ(Tf, p.Tf);
      EXPECT_EQ(Tw, p.Tw);
    }
  }
}

// The published triple of IPE-200, then the same section as read from the dialog's texts.
TEST(FindSectionSteel, Ipe200) {
  QString tipo = QStringLiteral("x");
  double L1 = 0, L2 = 0, L3 = 0, Tf = 0, Tw = 0;
  // tipo starts as "x" so the test shows it is overwritten on success.
  ASSERT_TRUE(FindSectionSteel(0.00285, 1.943e-5, 1.42e-6, tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(tipo, QStringLiteral("IPE"));
  EXPECT_EQ(L1, 0.2);
  EXPECT_EQ(L2, 0.1);
  EXPECT_EQ(L3, 0.1);
  EXPECT_EQ(Tf, 0.0085);
  EXPECT_EQ(Tw, 0.0056);
  // The dialog's texts of the same section read back.
  ASSERT_TRUE(FindSectionSteel(QStringLiteral("0.002850").toDouble(), QStringLiteral("0.000019430").toDouble(),
                               QStringLiteral("0.000001420").toDouble(), tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(tipo, QStringLiteral("IPE"));
}

// Each triple must miss every row: false is returned, tipo is cleared, and the numeric outputs
// keep their earlier values.
TEST(FindSectionSteel, SemCoincidenciaDeixaSaidasIntactas) {
  struct Caso {
    const char* que;
    double A, I1, I2;
  };
  const Caso casos[] = {
      {"inertias swapped", 0.00285, 1.42e-6, 1.943e-5},
      {"rectangle 0.3 x 0.5", 0.15, 0.003125, 0.001125},
      {"area off by 2e-8", 0.00285 + 2e-8, 1.943e-5, 1.42e-6},
      {"NaN area", std::nan(""), 1.943e-5, 1.42e-6},
  };
  for (const Caso& c : casos) {
    QString tipo = QStringLiteral("old");
    double L1 = 1, L2 = 2, L3 = 3, Tf = 4, Tw = 5;
    EXPECT_FALSE(FindSectionSteel(c.A, c.I1, c.I2, tipo, L1, L2, L3, Tf, Tw)) << c.que;
    // The text output is emptied even though the numbers are left as they were.
    EXPECT_TRUE(tipo.isEmpty()) << c.que;
    EXPECT_EQ(L1, 1);
    EXPECT_EQ(L2, 2);
    EXPECT_EQ(L3, 3);
    EXPECT_EQ(Tf, 4);
    EXPECT_EQ(Tw, 5);
  }
}

TEST(FindSectionSteel, FamiliasProximas) {
  QString tipo;
  double L1 = 0, L2 = 0, L3 = 0, Tf = 0, Tw = 0;
  // Z and C of one size differ only in I3.
  ASSERT_TRUE(FindSectionSteel(0.000441, 1.38e-6, 3.98e-7, tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(tipo, QStringLiteral("Z"));
  ASSERT_TRUE(FindSectionSteel(0.000441, 1.38e-6, 2.34e-7, tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(tipo, QStringLiteral("C"));
  // HEA-1000, not HEA-100.
  const PerfilAco& p = Linha("HEA-1000");
  // HEA-1000 must return its own L1 of 0.99, not the dimensions of HEA-100, whose name it begins
  // with.
  ASSERT_TRUE(FindSectionSteel(p.A, p.I2, p.I3, tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(L1, 0.99);
  // A bar that received "LNP-20x20x3" through the dialog stores 4e-9 m4.
  ASSERT_TRUE(FindSectionSteel(0.000112, 4e-9, 4e-9, tipo, L1, L2, L3, Tf, Tw));
  EXPECT_EQ(tipo, QStringLiteral("LNP"));
  EXPECT_EQ(L1, 0.02);
  EXPECT_EQ(L2, 0.02);
}
