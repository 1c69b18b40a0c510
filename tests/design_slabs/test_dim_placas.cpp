// The strip design and the slab window's design run: added bars over a peak and
// where they stop, standard bars of a strip, the joist check, the sheets of the
// floor planes, skipped strips and floors without materials, repeated presses.
#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DivisaoLaje.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/DimPlacas.h"
#include "support/PlacasTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

class DimPlacas : public TestePlacas {
 protected:
  static std::vector<Armadura> Barras(Armadura lista) {
    std::vector<Armadura> v;
    for (Armadura a = lista; a && a->Next; a = a->Next) v.push_back(a);
    return v;
  }
  // A floor square x0..x0+1, y 0..1 at height z with one interior bar across it.
  static Aponta Laje(const char* nome, double x0, double z, double fcd = 20) {
    Aresta({x0, 0, z}, {x0 + 1, 0, z}, nome);
    Aresta({x0 + 1, 0, z}, {x0 + 1, 1, z}, nome);
    Aresta({x0 + 1, 1, z}, {x0, 1, z}, nome);
    Aresta({x0, 1, z}, {x0, 0, z}, nome);
    Aponta b = Interior({x0, 0.5, z}, {x0 + 1, 0.5, z}, 0.2, nome);
    b->Int[12] = fcd;
    return b;
  }
};

TEST_F(DimPlacas, AddedBarsOfAZoneStopInPairsAndLieOnOneLineBothWays) {
  // AsN3 along five samples of 0.1 m; the peak of 6 cm2 over 4 bars of 10 mm
  // (3.14 cm2) on 0.5 m takes 2 x 16 mm. At 5 cm2 one added bar would do, an odd
  // difference, so both bars run on until the strip's ends.
  Amostras({3, 5, 6, 5, 3});
  PontoDimensionamento* ultimo = nullptr;
  double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
  MarcaZonasMomento(ListaPontosDimensionamento, ultimo, EN3, EP3, EN2, EP2);
  PontoDimensionamento* Z = ListaPontosDimensionamento->Next->Next;
  ASSERT_TRUE(Z->MarcaMaxN3);
  NovaListaArmadurasCorrente();
  MTX3D A;
  Eixos3D(A, 0, 0, 0);
  ZonaReforco z;
  z.nb = 4;
  z.Db = 10;
  z.y = -1;
  z.c = -0.025;
  z.NS = 3;
  z.Tipo = T_P3;
  z.Largura = -0.5;
  z.Altura = -0.2;
  z.Extremo = EN3;
  ColocaArmaduraReforco("L1", Z, ultimo, A, z, 6e-4);
  const auto v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 4u);
  // Backward: from Z's end (0.3) to the start of the sample after the first (0.101);
  // forward: from Z's start (0.201) to the end of the sample before the last (0.4).
  const double s = (0.5 - 0.05 - 0.002 - 0.032) / 3;  // clear spacing of 2 x 16 mm
  const double y1 = -0.25 + 0.001 + 0.025 + s + 0.008;  // centre of bar 1
  const double Ap = (std::numbers::pi * 100 * 4 / 4 + std::numbers::pi * 256 * 2 / 4) / 100;
  for (int i = 0; i < 4; ++i) {
    const bool atras = i < 2;
    EXPECT_NEAR(v[i]->P1.x, atras ? 0.3 : 0.201, 1e-12) << i;
    EXPECT_NEAR(v[i]->P2.x, atras ? 0.101 : 0.4, 1e-12) << i;
    EXPECT_NEAR(v[i]->P1.y, i % 2 == 0 ? y1 : -y1, 1e-12) << i;
    EXPECT_NEAR(v[i]->P1.z, -0.1 + 0.025 + 0.001, 1e-12);
    EXPECT_EQ(v[i]->Dn, 16);
    EXPECT_EQ(v[i]->Tipo1, T_P3);
    EXPECT_EQ(v[i]->Tipo2, T_Calculo);
    EXPECT_NEAR(v[i]->As_Calc_Efc1, 6 / Ap, 1e-12);
    EXPECT_NEAR(v[i]->As_Calc_Efc2, 3 / Ap, 1e-12);
  }
  // The two halves of each bar lie on one line and join into one bar over the zone.
  JuntaBarrasColinearesPlacas();
  const auto juntas = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(juntas.size(), 2u);
  for (Armadura a : juntas) {
    EXPECT_NEAR(std::min(a->P1.x, a->P2.x), 0.101, 1e-12);
    EXPECT_NEAR(std::max(a->P1.x, a->P2.x), 0.4, 1e-12);
  }
}

TEST_F(DimPlacas, SolidStripGetsItsStandardLayersAndReportsThem) {
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  Barra(1).Flector.Dir3.c = 10;  // a flat demand of 1.178 cm2: no peak, no added bar
  EXPECT_EQ(DimensionaPlacas(150), QStringList({"1", "2"}));
  const auto v = Barras(ListaArmadurasPlacas);
  ASSERT_EQ(v.size(), 8u);
  // Top layer over bw = b = 0.5: 4 bars of 10 mm, clear spacing 0.136, from -b/2.
  // Every base bar runs the strip's whole 1 m, from its very end (not 1 mm in).
  for (Armadura a : v) {
    EXPECT_NEAR(a->P1.x, 0, 1e-12);
    EXPECT_NEAR(a->P2.x, 1, 1e-12);
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(v[i]->Tipo1, T_N3);
    EXPECT_EQ(v[i]->Tipo2, T_Construtiva);
    EXPECT_NEAR(v[i]->P1.y, -0.25 + 0.026 + i * 0.146, 1e-9);
    EXPECT_NEAR(v[i]->P1.z, 0.074, 1e-12);
    EXPECT_NEAR(v[i]->As_Calc_Efc1, 1, 1e-12);
    EXPECT_EQ(v[4 + i]->Tipo1, T_P3);
    EXPECT_NEAR(v[4 + i]->P1.y, 0.25 - 0.026 - i * 0.146, 1e-9);
    EXPECT_NEAR(v[4 + i]->P1.z, -0.074, 1e-12);
  }
  EXPECT_TRUE(EstadoJanelaPlacas.ListBox1.contains(QStringLiteral("Elemento=1, N.º de Armaduras=8")));
}

TEST_F(DimPlacas, JoistFloorIsMarkedInsufficientOncePerPeakAboveItsMoment) {
  Aresta({0, 0, 0}, {2, 0, 0}, "L1", "V1-48x12-15");
  Interior({0, 0, 0}, {1, 0, 0});
  Interior({1, 0, 0}, {2, 0, 0});
  Resultados();
  // 40 x (1 - x) on each bar: a peak of 10 kNm (> 7.6) in the middle of each.
  for (int n : {1, 2}) {
    Barra(n).Flector.Dir3.a1 = 40;
    Barra(n).Flector.Dir3.a2 = -40;
  }
  DimensionaPlacas(150);
  const auto v = Barras(ListaArmadurasPlacas);
  ASSERT_EQ(v.size(), 2u);  // 0.6 m apart: two joists per metre of floor
  for (Armadura a : v) {
    EXPECT_EQ(a->Tipo1, T_VG);
    EXPECT_EQ(a->LajeTipo, "V1-48x12-15 Insuficiente ");
    EXPECT_NEAR(a->P2.x, 2, 1e-12);
  }
  // No bar report for a joist strip.
  for (const QString& l : EstadoJanelaPlacas.ListBox1) EXPECT_FALSE(l.startsWith("Elemento="));
}

TEST_F(DimPlacas, FloorsOfOnePlaneShareASheetAndEachPlaneStartsANewOne) {
  // L1 and L2 at z = 0, L3 at z = 3 listed between them: L2 joins L1's sheet, L3
  // is found by the next pass.
  Laje("L1", 0, 0);
  Laje("L3", 0, 3);
  Laje("L2", 2, 0);
  Resultados();
  EXPECT_EQ(DimensionaPlacas(150), QStringList({"1", "2", "3"}));
  QStringList linhas;
  for (const QString& l : EstadoJanelaPlacas.ListBox1)
    if (l.startsWith("Elemento=")) linhas << l;
  // Bars 1 (L1), 3 (L2), then 2 (L3) on the second sheet.
  EXPECT_EQ(linhas, QStringList({"Elemento=1, N.º de Armaduras=0", "Elemento=3, N.º de Armaduras=0",
                                 "Elemento=2, N.º de Armaduras=0"}));
  for (Aponta r = ListaCalculo; r->Next; r = r->Next) EXPECT_EQ(r->Texto[6], "Dim");
  int folhas = 0;
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f; f = f->Next) ++folhas;
  EXPECT_EQ(folhas, 4);
}

TEST_F(DimPlacas, SideBySideFloorsGetTheirOwnStripsAndSteel) {
  // L1 on x 0..1 and L2 on x 1..2, one interior bar each on one line, the same
  // flat demand: two strips of 1 m, the same steel booked to each floor.
  Laje("L1", 0, 0);
  Laje("L2", 1, 0);
  Resultados();
  for (int n : {1, 2}) Barra(n).Flector.Dir3.c = 10;
  DimensionaPlacas(150);
  QStringList linhas;
  for (const QString& l : EstadoJanelaPlacas.ListBox1)
    if (l.startsWith("Elemento=")) linhas << l;
  EXPECT_EQ(linhas, QStringList({"Elemento=1, N.º de Armaduras=8", "Elemento=2, N.º de Armaduras=8"}));
  for (Armadura a : Barras(ListaArmadurasPlacas)) {
    const double x0 = a->n == 1 ? 0.0 : 1.0;
    EXPECT_GE(std::min(a->P1.x, a->P2.x), x0 - 1e-9) << a->n;
    EXPECT_LE(std::max(a->P1.x, a->P2.x), x0 + 1 + 1e-9) << a->n;
  }
  // The quantity rows of L1 and L2 carry the same longitudinal steel.
  const FolhaDesenho* q = FolhasPlacas.PrimeiraFolha;
  while (q->Next && q->Next->Next) q = q->Next;
  QStringList textos;
  for (LineApo2D l = q->PrimeiraLinha; l; l = l->Next)
    if (!l->Texto.isEmpty()) textos << l->Texto;
  const qsizetype i1 = textos.indexOf("L1"), i2 = textos.indexOf("L2");
  ASSERT_GE(i1, 0);
  ASSERT_GE(i2, 0);
  EXPECT_EQ(textos[i1 + 4], textos[i2 + 4]);
  EXPECT_NE(textos[i1 + 4], "0.00 kg");
}

TEST_F(DimPlacas, AFloorWithoutStripsIsNamed) {
  // L2's edges are on the list but the division gave it no interior bars.
  Laje("L1", 0, 0);
  for (const auto& [a, b] : std::vector<std::pair<Ponto, Ponto>>{
           {{0, 0, 3}, {1, 0, 3}}, {{1, 0, 3}, {1, 1, 3}}, {{1, 1, 3}, {0, 1, 3}}, {{0, 1, 3}, {0, 0, 3}}})
    Aresta(a, b, "L2");
  Resultados();
  DimensionaPlacas(150);
  const QStringList& m = EstadoJanelaPlacas.ListBox1;
  EXPECT_EQ(m.count("Slab L2 has no strips, not designed!"), 1);
  EXPECT_EQ(m.count("Slab L1 has no strips, not designed!"), 0);
}

TEST_F(DimPlacas, WithoutFloorsOnlyTheQuantitySheetIsListed) {
  Resultados();
  EXPECT_EQ(DimensionaPlacas(150), QStringList({"1"}));
  ASSERT_NE(ListaArmadurasPlacas, nullptr);
  EXPECT_TRUE(Barras(ListaArmadurasPlacas).empty());
}

TEST_F(DimPlacas, SkippedStripsAndFloorsWithoutMaterialsEndThePress) {
  // L1's strip continues an edge bar of the same depth: passed over, and the press ends.
  Laje("L1", 0, 0);
  Apontar bordo;
  bordo.Tipos = Elmnt;
  bordo.Pontos1 = {-1, 0.5, 0};
  bordo.Pontos2 = {0, 0.5, 0};
  bordo.Texto[3] = "Contorno";
  bordo.Int[3] = 0.2;
  AcrescentaNoFim(FimDaLista(ListaCalculo), bordo);
  // L2 is a steel-deck floor: fcd 0.
  Laje("L2", 0, 3, 0);
  Resultados();
  DimensionaPlacas(150);
  QStringList linhas;
  for (const QString& l : EstadoJanelaPlacas.ListBox1)
    if (l.startsWith("Elemento=") || (l.startsWith("Slab ") && l != "Slab not found")) linhas << l;
  EXPECT_EQ(linhas, QStringList{"Slab L2 has elements without section or materials, not designed!"});
  for (Aponta r = ListaCalculo; r->Next; r = r->Next)
    if (r->Tipos == Elmnt && r->Texto[3] == "N Contorno") {
      EXPECT_EQ(r->Texto[6], "Dim");
    }
}

TEST_F(DimPlacas, TwoPressesGiveTheSameBars) {
  Laje("L1", 0, 0);
  Resultados();
  // 160 x (1 - x) - 2: 38 kNm in the middle (4.8 cm2, above the 3.14 of the base).
  Barra(1).Flector.Dir3.a1 = 160;
  Barra(1).Flector.Dir3.a2 = -160;
  Barra(1).Flector.Dir3.c = -2;  // top steel at the ends
  const auto foto = [] {
    std::vector<double> v;
    for (Armadura a : Barras(ListaArmadurasPlacas))
      for (double x : {a->P1.x, a->P1.y, a->P1.z, a->P2.x, a->P2.y, a->P2.z, double(a->Dn), double(a->Tipo1)})
        v.push_back(x);
    return v;
  };
  // The frame design's bars live on through slab presses.
  ListaArmaduras = FimListaArmaduras = NovaArmadura();
  ListaArmaduras->Dn = 99;
  const std::size_t armadurasPortico = Arena.Armaduras.size();
  DimensionaPlacas(150);
  const auto primeira = foto();
  EXPECT_GT(primeira.size(), 8u * 8u);  // standard layers and added bars
  DimensionaPlacas(150);
  EXPECT_EQ(foto(), primeira);
  EXPECT_EQ(Arena.Armaduras.size(), armadurasPortico);
  EXPECT_EQ(&Arena.Armaduras.back(), ListaArmaduras);
  EXPECT_EQ(ListaArmaduras->Dn, 99);
}

TEST_F(DimPlacas, APressNeedsResultsForEveryBar) {
  Laje("L1", 0, 0);
  EXPECT_FALSE(ResultadosPlacasDisponiveis());
  Resultados();
  EXPECT_TRUE(ResultadosPlacasDisponiveis());
  Interior({0, 2, 0}, {1, 2, 0});  // a bar the store does not hold
  EXPECT_FALSE(ResultadosPlacasDisponiveis());
}

}  // namespace

// A 3 x 2 m floor on four beams divided at 0.5 m by "Prepare Structure": each
// interior grid line is one strip of 0.5 x 0.2 with its two standard layers.
TEST_F(DimPlacas, GrillageOfADividedFloorIsDesignedLineByLine) {
  const std::vector<Ponto> c = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    Apontar b;
    b.Tipos = Elmnt;
    b.Gravar = b.Visivel = b.Calcular = true;
    b.Pontos1 = c[i];
    b.Pontos2 = c[(i + 1) % 4];
    b.Int[2] = 0.3, b.Int[3] = 0.5, b.Int[4] = 0.15, b.Int[7] = 30, b.Int[8] = 12.5, b.Int[10] = 25;
    b.Texto[2] = "RC Beam";
    AcrescentaNoFim(FimDaLista(ListaModelo), b);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    Apontar e;
    e.Tipos = Lajes;
    e.Gravar = e.Visivel = e.Calcular = true;
    e.Pontos1 = c[i];
    e.Pontos2 = c[(i + 1) % 4];
    e.Texto[1] = "L1";
    if (i == 0) {
      e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3e7;
      e.Int[11] = 435, e.Int[12] = 20, e.Int[13] = 10, e.Int[14] = 0.2, e.Int[15] = 10, e.Int[16] = 0.2;
      e.Texto[3] = "Maciça";
      e.Texto[5] = "0";
    }
    AcrescentaNoFim(FimDaLista(ListaModelo), e);
  }
  CopiaEstrutura();
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  ASSERT_TRUE(DividirLaje());
  Resultados();
  for (std::size_t n = 1; n < TabelaEquacoes[1][1].size(); ++n) Barra(int(n)).Flector.Dir3.c = 10;
  DimensionaPlacas(150);
  QStringList linhas;
  for (const QString& l : EstadoJanelaPlacas.ListBox1)
    if (l.startsWith("Elemento=")) linhas << l.section(',', 1);
  // Lines x = 0.5 .. 2.5 and y = 0.5 .. 1.5.
  EXPECT_EQ(linhas, QStringList(8, QStringLiteral(" N.º de Armaduras=8")));
  for (Aponta r = ListaCalculo; r->Next; r = r->Next)
    if (r->Tipos == Elmnt && r->Texto[3] == "N Contorno") {
      EXPECT_EQ(r->Texto[6], "Dim");
    }
}
