// The strip design and the slab window's design run: added bars over a peak and
// where they stop, standard bars of a strip, the joist check, the sheets of the
// floor planes, skipped strips and floors without materials, repeated presses.
#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DivisaoLaje.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/SeccaoBetao.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/PlantasPlacas.h"
#include "support/PlacasTeste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <cmath>
#include <numbers>
#include <unordered_map>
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

TEST_F(DimPlacas, AddedBarsOfAZoneLieBetweenTheStandardBarsAndJoinAlongTheirLine) {
  // A strip 0.5 m wide in the middle of a 4 m floor with bottom bars of 10 mm at
  // 0.2 m: the floor's bars at -1.9 + 0.2 k give the strip two (y = -0.1, 0.1,
  // 1.571 cm2) with neighbours at -0.3 and 0.3. The peak of 6 cm2 over five samples
  // {3, 5, 6, 5, 3}: 10 mm would take 6 bars and 12 mm 4, which only fit a third of
  // a gap apart (clear 0.067 - d < 75 mm); 16 mm takes 3 (7.60 cm2), one in the middle
  // of each gap: y = -0.2, 0, 0.2, 0.087 m clear of the standard bars.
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
  z.Camada = CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, -0.075);
  ASSERT_EQ(z.Camada.Base.size(), 2u);
  EXPECT_NEAR(z.Camada.Base[0], -0.1, 1e-12);
  EXPECT_NEAR(z.Camada.Base[1], 0.1, 1e-12);
  z.c = 0.025;
  z.NS = 3;
  z.Tipo = T_P3;
  z.Largura = 0.5;
  z.Extremo = EN3;
  ColocaArmaduraReforco("L1", Z, ultimo, A, z, 6e-4);
  const auto v = Barras(ListaArmadurasCorrente);
  // At 5 cm2 two bars would do (an odd difference): all three run on to the first
  // and last samples, the strip's ends, which need 3 cm2: the standard 1.571 and one
  // 16 mm bar (3.58 cm2). The outer pair is not needed there, yet a bar stopped a
  // step short of a strip's end would have no room left to anchor before the
  // support: all three run to the strip's ends (0.001 and 0.5), where they are
  // anchored. Backward: from Z's end (0.3); forward: from Z's start (0.201). Outer
  // pair first.
  ASSERT_EQ(v.size(), 6u);
  const double y[3] = {-0.2, 0.2, 0};
  const double Ap = (std::numbers::pi * 100 * 2 / 4 + std::numbers::pi * 256 * 3 / 4) / 100;  // 7.603 cm2
  for (int i = 0; i < 6; ++i) {
    const bool atras = i < 3;
    EXPECT_NEAR(v[i]->P1.x, atras ? 0.3 : 0.201, 1e-12) << i;
    EXPECT_NEAR(v[i]->P2.x, atras ? 0.001 : 0.5, 1e-12) << i;
    EXPECT_NEAR(v[i]->P1.y, y[i % 3], 1e-12) << i;
    EXPECT_NEAR(v[i]->P1.z, -0.1 + 0.025 + 0.008, 1e-12);  // the cover to the bar's surface
    EXPECT_EQ(v[i]->Dn, 16);
    EXPECT_EQ(v[i]->Tipo2, T_Calculo);
    EXPECT_NEAR(v[i]->As_Calc_Efc1, 6 / Ap, 1e-12);
    EXPECT_NEAR(v[i]->As_Calc_Efc2, 3 / Ap, 1e-12);
  }
  // The two halves of each bar join into one bar over the zone.
  JuntaBarrasFaixa(A);
  const auto juntas = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(juntas.size(), 3u);
  for (Armadura a : juntas) {
    EXPECT_NEAR(std::min(a->P1.x, a->P2.x), 0.001, 1e-12);
    EXPECT_NEAR(std::max(a->P1.x, a->P2.x), 0.5, 1e-12);
  }
}

// Where the added bars of a layer go: (standard bars of the strip, neighbours,
// added count and diameter) -> centres, or none. Clear distances are to the bar
// surfaces; the floor's minimum spacing (75 mm) holds on a grid layer.
TEST_F(DimPlacas, AddedBarsKeepClearOfEveryStandardBar) {
  struct Caso {
    CamadaFaixa camada;
    int r, d;
    std::vector<double> esperado;  // empty: does not fit
  };
  const std::vector<Caso> casos = {
      // 10 mm at 0.2 on a 0.5 m strip in a wide floor: one bar mid-gap each.
      {CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, 0.075), 2, 12, {-0.2, 0.2}},
      {CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, 0.075), 3, 12, {-0.2, 0, 0.2}},
      // four would need thirds of a gap: 0.0667 - 0.011 < 0.075.
      {CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, 0.075), 4, 12, {}},
      // 10 mm at 0.15: the gap leaves 0.075 - 0.0115 = 0.0635 < 0.075, nothing fits.
      {CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.15, 0.075), 1, 12, {}},
      // An outer strip (line 0.5 m from the floor's edge at 0): its share reaches the
      // edge; bars 0.1, 0.3, 0.5, 0.7; added bars mid-gap from 0.2 on, inside 0.75.
      {CamadaGrelhaLaje(0.5, 0, 4, 0.5, 0.025, 10, 0.2, 0.075), 2, 12, {-0.3, 0.1}},
      // A rib 0.15 m wide, two 10 mm bars at +-0.045: one 20 mm bar in the middle,
      // 0.045 - 0.005 - 0.010 = 0.030 m clear (>= 20 mm, no grid spacing in a rib).
      {CamadaNervura(0.15, 0.025, 2, 10, -0.1), 1, 20, {0}},
      // two would stand at thirds of the gap, 0.0317 - 0.015 < 0.02 from the bars.
      {CamadaNervura(0.15, 0.025, 2, 10, -0.1), 2, 20, {}},
  };
  for (std::size_t i = 0; i < casos.size(); ++i) {
    std::vector<double> p;
    const bool cabe = PosicoesReforco(casos[i].camada, casos[i].r, casos[i].d, p);
    EXPECT_EQ(cabe, !casos[i].esperado.empty()) << i;
    if (!cabe) continue;
    ASSERT_EQ(p.size(), casos[i].esperado.size()) << i;
    for (std::size_t k = 0; k < p.size(); ++k) EXPECT_NEAR(p[k], casos[i].esperado[k], 1e-9) << i << " " << k;
  }
}

// A standard bar and an added bar 4 mm apart along one strip are two bars: the join
// keeps both, and still joins the two halves of one added bar.
TEST_F(DimPlacas, JoinNeverMergesBarsLaidSideBySide) {
  NovaListaArmadurasCorrente();
  MTX3D A;
  Eixos3D(A, 0, 0, 0);
  NovaArmaduraFaixa({0, 0.1, -0.07}, {5, 0.1, -0.07}, 1, T_P3, T_Construtiva, 10);
  NovaArmaduraFaixa({2.6, 0.104, -0.07}, {1.0, 0.104, -0.07}, 1, T_P3, T_Calculo, 10);
  NovaArmaduraFaixa({2.4, 0.104, -0.07}, {4.0, 0.104, -0.07}, 1, T_P3, T_Calculo, 10);
  JuntaBarrasFaixa(A);
  const auto v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0]->P1.x, 0, 1e-12);
  EXPECT_NEAR(v[0]->P2.x, 5, 1e-12);
  EXPECT_NEAR(std::min(v[1]->P1.x, v[1]->P2.x), 1.0, 1e-12);
  EXPECT_NEAR(std::max(v[1]->P1.x, v[1]->P2.x), 4.0, 1e-12);
  EXPECT_NEAR(v[1]->P1.y, 0.104, 1e-12);
}

// Five strips' bars on one line, as at two floors' shared edges off the mesh: a
// floor's bar, the short strip between its edge and the next grid line, the next
// floor's bar reaching back past that edge by its anchorage, and so on. The pieces
// meet and are joined so that the line holds one bar at every point: none laid over
// another, the whole extent kept.
TEST_F(DimPlacas, BarsOfStripsOnOneLineAreLaidOnceAlongIt) {
  NovaListaArmadurasCorrente();
  const double tramos[5][2] = {{-0.121, 5.087}, {4.447, 5.12}, {4.48, 9.854}, {9.214, 14.422}, {9.214, 9.92}};
  for (int i = 0; i < 5; ++i)
    NovaArmaduraFaixa({tramos[i][0], 0.217, 6.196}, {tramos[i][1], 0.217, 6.196}, 10 * (i + 1), T_N3, T_Construtiva, 8);
  JuntaBarrasSobrepostas(ListaArmadurasCorrente);
  std::vector<std::pair<double, double>> v;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) v.emplace_back(std::min(a->P1.x, a->P2.x), std::max(a->P1.x, a->P2.x));
  std::sort(v.begin(), v.end());
  ASSERT_FALSE(v.empty());
  EXPECT_NEAR(v.front().first, -0.121, 1e-9);
  double fim = v.front().second;
  for (std::size_t i = 1; i < v.size(); ++i) {
    EXPECT_NEAR(v[i].first, fim, 0.0015) << i;  // end to end: neither a gap nor a bar over another
    fim = std::max(fim, v[i].second);
  }
  EXPECT_NEAR(fim, 14.422, 1e-9);
}

// Two strips' top bars meet on one line over a support, 10 mm (strip 1, 0 to 2.3)
// and 12 mm (strip 2, 2.0 to 4.0): joined, the line is 12 mm, and strip 1's piece
// now stands 0.0307 - 0.006 - 0.005 = 19.7 mm clear of strip 1's other 10 mm bar
// beside it, short of 20 mm. With a bar of the layer 0.092 m on its other side, the
// joined bar moves away by the 0.3 mm it lacks; with
// none there (it may be the floor's outermost, at the cover) it stays.
TEST_F(DimPlacas, ALineTheJoinMadeThickerKeepsItsClearDistance) {
  for (bool outroLado : {true, false}) {
    SCOPED_TRACE(outroLado ? "a bar on the other side" : "no bar on the other side");
    NovaListaArmadurasCorrente();
    const double z = 0.07;
    NovaArmaduraFaixa({0, 0.1, z}, {2.3, 0.1, z}, 1, T_N3, T_Calculo, 10);
    NovaArmaduraFaixa({2.0, 0.1, z}, {4.0, 0.1, z}, 2, T_N3, T_Calculo, 12);
    Armadura vizinha = NovaArmaduraFaixa({1.0, 0.0693, z}, {2.0, 0.0693, z}, 1, T_N3, T_Calculo, 10);
    if (outroLado) NovaArmaduraFaixa({0, 0.192, z}, {2.3, 0.192, z}, 1, T_N3, T_Construtiva, 10);
    std::unordered_map<const ArmaduraP*, int> antes;
    for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) antes.emplace(a, a->Dn);
    JuntaBarrasSobrepostas(ListaArmadurasCorrente);
    // One 12 mm bar over the whole line, whichever record carries it.
    Armadura junta = nullptr;
    for (Armadura a : Barras(ListaArmadurasCorrente))
      if (std::fabs(a->P1.y - 0.1) < 1e-9 && a->Dn == 12) junta = a;
    ASSERT_TRUE(junta);
    EXPECT_NEAR(std::min(junta->P1.x, junta->P2.x), 0, 1e-9);
    EXPECT_NEAR(std::max(junta->P1.x, junta->P2.x), 4.0, 1e-9);
    EXPECT_EQ(AfastaBarrasEngrossadas(ListaArmadurasCorrente, antes), outroLado ? 1 : 0);
    const double y = outroLado ? 0.1003 : 0.1;
    EXPECT_NEAR(junta->P1.y, y, 2e-6);
    EXPECT_NEAR(junta->P2.y, y, 2e-6);
    EXPECT_NEAR(vizinha->P1.y, 0.0693, 1e-12);
    if (outroLado) {
      EXPECT_GE(junta->P1.y - vizinha->P1.y - 0.011, 0.02);
    }
  }
}

// Two floors' top bars over the beam they share, as each floor's strip lays them:
// (strip, diameter, across, from, to, straight anchorage on along the line to) ->
// the bars left, each (diameter, across, from, to) with the stretch booked to each
// strip (up to the middle of the overlap). Bars of two strips closer than bars of
// a layer may lie (clear below the larger diameter and 20 mm) are laid on one line,
// the thinner (else the later) on the other's, and joined; a bar's straight
// anchorage along its line is part of it.
TEST_F(DimPlacas, TwoFloorsBarsOverTheirBeamBecomeOneBar) {
  struct Peca {
    int n, Dn;
    double y, x0, x1, perna = 0;  // perna: a one-point anchorage at x1 + perna
  };
  struct Barra {
    int Dn;
    double y, x0, x1;
    std::vector<std::pair<int, double>> porFaixa;
  };
  struct Caso {
    const char* nome;
    std::vector<Peca> pecas;
    std::vector<Barra> esperadas;
  };
  const std::vector<Caso> casos = {
      {"on one line, overlapping 5.1 .. 5.9",
       {{10, 10, 1.3404, 4.67, 5.9}, {20, 10, 1.3404, 5.1, 6.739}},
       {{10, 1.3404, 4.67, 6.739, {{10, 0.83}, {20, 1.239}}}}},
      {"27.5 mm apart (17.5 mm clear)",
       {{10, 10, 1.3404, 4.67, 5.9}, {20, 10, 1.3129, 5.1, 6.739}},
       {{10, 1.3404, 4.67, 6.739, {{10, 0.83}, {20, 1.239}}}}},
      {"32 mm apart (22 mm clear)",
       {{10, 10, 1.3404, 4.67, 5.9}, {20, 10, 1.3084, 5.1, 6.739}},
       {{10, 1.3404, 4.67, 5.9, {}}, {10, 1.3084, 5.1, 6.739, {}}}},
      {"a 10 mm bar 25 mm from a 12 mm one (14 mm clear) goes onto its line",
       {{10, 12, 1.30, 4.67, 5.9}, {20, 10, 1.325, 5.1, 6.739}},
       {{12, 1.30, 4.67, 6.739, {{10, 0.83}, {20, 1.239}}}}},
      // Two floors' 16 mm bars on one line, each 30.3 mm beside the 20 mm bar of the
      // short strip between the first floor's edge and its grid line: one 20 mm bar
      // on the short strip's line, booked to the floors up to the middle of their
      // overlap, (7.36 + 8.629) / 2 = 7.9945.
      {"a short strip's bar between two floors' bars beside it",
       {{10, 16, 4.06468, 5.9, 8.629}, {20, 20, 4.03434, 7.989, 8.8}, {30, 16, 4.06468, 7.36, 10.067}},
       {{20, 4.03434, 5.9, 10.067, {{10, 2.0945}, {30, 2.0725}}}}},
      // A floor's 8 mm bar with the other floor's 10 mm bar within it: one 10 mm bar,
      // all of it the first floor's.
      {"a thicker bar within a thinner one",
       {{10, 8, 1.3404, 4.67, 6.739}, {20, 10, 1.3404, 5.1, 5.9}},
       {{10, 1.3404, 4.67, 6.739, {{10, 2.069}}}}},
      {"a straight anchorage 5.5 .. 5.9 over the other bar",
       {{10, 10, 1.3404, 4.67, 5.5, 0.4}, {20, 10, 1.3404, 5.1, 6.739}},
       {{10, 1.3404, 4.67, 6.739, {{10, 0.83}, {20, 1.239}}}}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    NovaListaArmadurasCorrente();
    for (const Peca& p : k.pecas) {
      Armadura a = NovaArmaduraFaixa({p.x0, p.y, 0.06}, {p.x1, p.y, 0.06}, p.n, T_N3, T_Calculo, p.Dn);
      if (p.perna > 0) {
        a->AmarrarP2 = NovaAmarracao();
        a->AmarrarP2->P = {p.x1 + p.perna, p.y, 0.06};
        a->AmarrarP2->Next = NovaAmarracao();
      }
    }
    JuntaBarrasSobrepostas(ListaArmadurasCorrente);
    const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
    ASSERT_EQ(v.size(), k.esperadas.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      const Barra& e = k.esperadas[i];
      EXPECT_EQ(v[i]->Dn, e.Dn) << i;
      EXPECT_NEAR(v[i]->P1.y, e.y, 1e-9) << i;
      EXPECT_NEAR(v[i]->P2.y, e.y, 1e-9) << i;
      EXPECT_NEAR(std::min(v[i]->P1.x, v[i]->P2.x), e.x0, 1e-9) << i;
      EXPECT_NEAR(std::max(v[i]->P1.x, v[i]->P2.x), e.x1, 1e-9) << i;
      EXPECT_NEAR(ComprimentoAmarracaoLaje(v[i]->P1, v[i]->AmarrarP1) + ComprimentoAmarracaoLaje(v[i]->P2, v[i]->AmarrarP2), 0, 1e-12);
      ASSERT_EQ(v[i]->PorFaixa.size(), e.porFaixa.size()) << i;
      for (std::size_t j = 0; j < e.porFaixa.size(); ++j) {
        EXPECT_EQ(v[i]->PorFaixa[j].first, e.porFaixa[j].first);
        EXPECT_NEAR(v[i]->PorFaixa[j].second, e.porFaixa[j].second, 1e-9);
      }
    }
  }
}

// A floor's 20 mm top bar (strip 10, x 0 .. 5.9) at the cover of a 0.17 m slab, 0.085
// - 0.025 - 0.010 = 0.050 above the level, and the other floor's 8 mm bar (strip 20,
// x 5.1 .. 8.0) at 0.085 - 0.025 - 0.004 = 0.056, 6 mm beside it (less than a
// diameter: on one line), hooked at 8.0: on 0.12 m, down 0.104 m and back 0.15 m.
// Joined, the 20 mm bar runs 0 .. 8.0 and takes the hook on its own line (y 1.000,
// not 1.006), the hook's top leg at its own level (0.050: 6 mm lower, its cover
// kept), the leg's foot where it was.
TEST_F(DimPlacas, AJoinedBarTakesTheHookOfTheBarItJoinsOnItsLineAndCover) {
  NovaListaArmadurasCorrente();
  NovaArmaduraFaixa({0, 1.000, 0.050}, {5.9, 1.000, 0.050}, 10, T_N3, T_Calculo, 20);
  Armadura fina = NovaArmaduraFaixa({5.1, 1.006, 0.056}, {8.0, 1.006, 0.056}, 20, T_N3, T_Construtiva, 8);
  fina->AmarrarP2 = NovaAmarracao();
  Amarracao m = fina->AmarrarP2;
  for (const Ponto& P : {Ponto{8.12, 1.006, 0.056}, Ponto{8.12, 1.006, -0.048}, Ponto{7.97, 1.006, -0.048}}) {
    m->P = P;
    m->Next = NovaAmarracao();
    m->Next->Last = m;
    m = m->Next;
  }
  JuntaBarrasSobrepostas(ListaArmadurasCorrente, [](int, Ponto& n) {
    n = {0, 0, 1};
    return true;
  });
  const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 1u);
  Armadura a = v[0];
  EXPECT_EQ(a->Dn, 20);
  const Ponto& alto = a->P2.x > a->P1.x ? a->P2 : a->P1;
  const Amarracao gancho = a->P2.x > a->P1.x ? a->AmarrarP2 : a->AmarrarP1;
  EXPECT_NEAR(alto.x, 8.0, 1e-9);
  EXPECT_NEAR(alto.y, 1.000, 1e-9);
  EXPECT_NEAR(alto.z, 0.050, 1e-9);
  std::vector<Ponto> pontos;
  for (Amarracao k = gancho; k && k->Next; k = k->Next) pontos.push_back(k->P);
  const Ponto esperados[3] = {{8.12, 1.000, 0.050}, {8.12, 1.000, -0.048}, {7.97, 1.000, -0.048}};
  ASSERT_EQ(pontos.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pontos[std::size_t(i)].x, esperados[i].x, 1e-9) << i;
    EXPECT_NEAR(pontos[std::size_t(i)].y, esperados[i].y, 1e-9) << i;
    EXPECT_NEAR(pontos[std::size_t(i)].z, esperados[i].z, 1e-9) << i;
  }
}

// A floor's 12 mm top bar over the beam (y 5.961 .. 8.48) between the next floor's
// three 10 mm bars 46.75 mm apart (y 7.6 .. 10.7), 28.45 mm from one and 18.3 mm from
// another: on the thick bar's line the joined 12 mm bar would lie 18.3 - 11 = 7.3 mm
// clear of the other; on the thin bar's line it keeps 46.75 - 11 = 35.75 mm from both
// neighbours. With the slab's thickness along z the 12 mm bar moves across only,
// keeping its depth (its cover).
TEST_F(DimPlacas, AJoinedBarTakesTheLineThatKeepsClearOfTheOtherBars) {
  NovaListaArmadurasCorrente();
  NovaArmaduraFaixa({16.31188, 5.961, 0.054}, {16.31188, 8.48, 0.054}, 10, T_N3, T_Calculo, 12);
  for (double x : {16.34033, 16.29358, 16.38707})
    NovaArmaduraFaixa({x, 7.6, 0.055}, {x, 10.7, 0.055}, 20, T_N3, T_Calculo, 10);
  JuntaBarrasSobrepostas(ListaArmadurasCorrente, [](int, Ponto& n) {
    n = {0, 0, 1};
    return true;
  });
  std::vector<std::tuple<double, int, double, double, double>> v;  // x, Dn, y0, y1, z
  for (Armadura a : Barras(ListaArmadurasCorrente))
    v.emplace_back(a->P1.x, a->Dn, std::min(a->P1.y, a->P2.y), std::max(a->P1.y, a->P2.y), a->P1.z);
  std::sort(v.begin(), v.end());
  ASSERT_EQ(v.size(), 3u);
  const std::tuple<double, int, double, double, double> esperadas[3] = {
      {16.29358, 10, 7.6, 10.7, 0.055}, {16.34033, 12, 5.961, 10.7, 0.054}, {16.38707, 10, 7.6, 10.7, 0.055}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(std::get<0>(v[i]), std::get<0>(esperadas[i]), 1e-9) << i;
    EXPECT_EQ(std::get<1>(v[i]), std::get<1>(esperadas[i])) << i;
    EXPECT_NEAR(std::get<2>(v[i]), std::get<2>(esperadas[i]), 1e-9) << i;
    EXPECT_NEAR(std::get<3>(v[i]), std::get<3>(esperadas[i]), 1e-9) << i;
    EXPECT_NEAR(std::get<4>(v[i]), std::get<4>(esperadas[i]), 1e-9) << i;
  }
}

// Over the beam at x = 5.5 between a 0.20 m floor (strip 10, x < 5.5) and a 0.16 m
// one (strip 20): the thick floor's 10 mm top bar at the cover, 0.1 - 0.025 - 0.005
// = 0.070 m above the level, is cranked 0.02 m down over 0.02 m to 0.050 and runs on
// to 5.82; the thin floor's 12 mm bar lies at 0.08 - 0.025 - 0.006 = 0.049 from
// 5.5 to 9, with a straight anchorage back to 5.18 under the thick bar. They are one
// 12 mm bar, bent at the crank: the larger of the two (1.131 cm2 where the floors
// ask for 0.785 and 1.131 through it), its thick piece 1 mm lower, at the 12 mm
// bar's cover (0.069), the thin one's anchorage into the thick floor gone. The
// longer piece (5.52 .. 9, against 3 .. 5.5) stays the bar; the thick piece is its
// anchorage, booked to strip 10. A 10 mm bar cranked where no bar of the other floor lies keeps its leg.
TEST_F(DimPlacas, ABarCrankedIntoAThinnerFloorJoinsThatFloorsBar) {
  NovaListaArmadurasCorrente();
  Armadura grossa = NovaArmaduraFaixa({3.0, 0.3, 0.070}, {5.5, 0.3, 0.070}, 10, T_N3, T_Construtiva, 10);
  grossa->AmarrarP2 = NovaAmarracao();
  grossa->AmarrarP2->P = {5.52, 0.3, 0.050};
  grossa->AmarrarP2->Next = NovaAmarracao();
  grossa->AmarrarP2->Next->P = {5.82, 0.3, 0.050};
  grossa->AmarrarP2->Next->Next = NovaAmarracao();
  Armadura fina = NovaArmaduraFaixa({9.0, 0.3, 0.049}, {5.5, 0.3, 0.049}, 20, T_N3, T_Construtiva, 12);
  fina->AmarrarP2 = NovaAmarracao();
  fina->AmarrarP2->P = {5.18, 0.3, 0.049};
  fina->AmarrarP2->Next = NovaAmarracao();
  // Beside them, 0.5 m across: a cranked bar with no bar on its leg.
  Armadura so = NovaArmaduraFaixa({1.0, 0.8, 0.070}, {5.5, 0.8, 0.070}, 10, T_N3, T_Construtiva, 10);
  so->AmarrarP2 = NovaAmarracao();
  so->AmarrarP2->P = {5.52, 0.8, 0.050};
  so->AmarrarP2->Next = NovaAmarracao();
  so->AmarrarP2->Next->P = {5.82, 0.8, 0.050};
  so->AmarrarP2->Next->Next = NovaAmarracao();
  EXPECT_EQ(JuntaBarrasDobradas(ListaArmadurasCorrente), 1);
  const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 2u);
  Armadura a = v[0] == so ? v[1] : v[0];
  ASSERT_EQ(a, fina);
  EXPECT_EQ(a->Dn, 12);
  const auto perto = [](const Ponto& P, double x, double z) { return std::fabs(P.x - x) < 1e-9 && std::fabs(P.z - z) < 1e-9; };
  EXPECT_TRUE(perto(a->P1, 9.0, 0.049) && perto(a->P2, 5.52, 0.049)) << a->P1.x << " " << a->P2.x;
  std::vector<Ponto> cadeia;
  for (Amarracao m = a->AmarrarP2; m && m->Next; m = m->Next) cadeia.push_back(m->P);
  ASSERT_EQ(cadeia.size(), 2u);
  EXPECT_TRUE(perto(cadeia[0], 5.5, 0.069)) << cadeia[0].x << " " << cadeia[0].z;
  EXPECT_TRUE(perto(cadeia[1], 3.0, 0.069)) << cadeia[1].x << " " << cadeia[1].z;
  EXPECT_EQ(ComprimentoAmarracaoLaje(a->P1, a->AmarrarP1), 0);
  ASSERT_EQ(a->PorFaixa.size(), 3u);
  EXPECT_EQ(a->PorFaixa[0].first, 20);
  EXPECT_EQ(a->PorFaixa[1].first, 20);
  EXPECT_EQ(a->PorFaixa[2].first, 10);
  EXPECT_NEAR(a->PorFaixa[1].second, 3.48, 1e-9);
  // The lone one keeps its crank and leg.
  int pontos = 0;
  for (Amarracao m = so->AmarrarP2; m && m->Next; m = m->Next) ++pontos;
  EXPECT_EQ(pontos, 2);
  EXPECT_EQ(so->Dn, 10);
}

// The thick floor's 10 mm bar of the case above at y = 0.300 and the thin floor's
// 12 mm bar 2 mm across it, at y = 0.302 (within a diameter: the leg lies on it).
// The joined bar lies on one line in plan, the kept bar's (the thin floor's, the
// longer piece): every point of it and of its anchorages at y = 0.302, the crank
// going straight down along the line, with no 2 mm jog across where they met.
TEST_F(DimPlacas, ABarCrankedIntoAThinnerFloorJoinsOnOneLineInPlan) {
  NovaListaArmadurasCorrente();
  Armadura grossa = NovaArmaduraFaixa({3.0, 0.300, 0.070}, {5.5, 0.300, 0.070}, 10, T_N3, T_Construtiva, 10);
  grossa->AmarrarP2 = NovaAmarracao();
  grossa->AmarrarP2->P = {5.52, 0.300, 0.050};
  grossa->AmarrarP2->Next = NovaAmarracao();
  grossa->AmarrarP2->Next->P = {5.82, 0.300, 0.050};
  grossa->AmarrarP2->Next->Next = NovaAmarracao();
  Armadura fina = NovaArmaduraFaixa({9.0, 0.302, 0.049}, {5.5, 0.302, 0.049}, 20, T_N3, T_Construtiva, 12);
  EXPECT_EQ(JuntaBarrasDobradas(ListaArmadurasCorrente), 1);
  const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 1u);
  ASSERT_EQ(v[0], fina);
  std::vector<Ponto> p{fina->P1, fina->P2};
  for (Amarracao c : {fina->AmarrarP1, fina->AmarrarP2})
    for (Amarracao m = c; m && m->Next; m = m->Next) p.push_back(m->P);
  ASSERT_EQ(p.size(), 4u);  // 9.0 .. 5.52, then 5.5 at 0.069 and 3.0
  for (const Ponto& P : p) EXPECT_NEAR(P.y, 0.302, 1e-12) << P.x << " " << P.z;
}

// A 14 cm floor's 8 mm top bar (strip 10, 3.0 .. 5.5, at 0.07 - 0.025 - 0.004 =
// 0.041) cranked at the beam into the 12 cm floor beyond, to 0.06 - 0.029 = 0.031,
// and on to 5.82; a 10 mm bar of another strip of the 14 cm floor on its line (4.0 ..
// 5.4, at 0.040: the same face), 0.3 mm across it (y = 0.3003, within a diameter).
// Joined, the 10 mm bar takes the 8 mm bar's crank: at its own cover in the thin
// floor, 0.06 - 0.025 - 0.005 = 0.030, 1 mm below where the crank was laid for the
// 8 mm bar, and on its line (y = 0.3003, no jog across at the crank); the bar itself
// at 0.040 from 3.0 to 5.5.
TEST_F(DimPlacas, ACrankTakenOnByAThickerBarKeepsItsCover) {
  NovaListaArmadurasCorrente();
  Armadura oito = NovaArmaduraFaixa({3.0, 0.3, 0.041}, {5.5, 0.3, 0.041}, 10, T_N3, T_Construtiva, 8);
  oito->AmarrarP2 = NovaAmarracao();
  oito->AmarrarP2->P = {5.51, 0.3, 0.031};
  oito->AmarrarP2->Next = NovaAmarracao();
  oito->AmarrarP2->Next->P = {5.82, 0.3, 0.031};
  oito->AmarrarP2->Next->Next = NovaAmarracao();
  NovaArmaduraFaixa({4.0, 0.3003, 0.040}, {5.4, 0.3003, 0.040}, 20, T_N3, T_Calculo, 10);
  JuntaBarrasSobrepostas(ListaArmadurasCorrente, [](int, Ponto& n) {
    n = {0, 0, 1};
    return true;
  });
  const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 1u);
  Armadura a = v[0];
  EXPECT_EQ(a->Dn, 10);
  EXPECT_NEAR(std::min(a->P1.x, a->P2.x), 3.0, 1e-9);
  EXPECT_NEAR(std::max(a->P1.x, a->P2.x), 5.5, 1e-9);
  EXPECT_NEAR(a->P1.z, 0.040, 1e-9);
  EXPECT_NEAR(a->P2.z, 0.040, 1e-9);
  std::vector<Ponto> crank;
  for (Amarracao c : {a->AmarrarP1, a->AmarrarP2})
    for (Amarracao m = c; m && m->Next; m = m->Next) crank.push_back(m->P);
  ASSERT_EQ(crank.size(), 2u);
  EXPECT_NEAR(crank[0].x, 5.51, 1e-9);
  EXPECT_NEAR(crank[1].x, 5.82, 1e-9);
  for (const Ponto& P : crank) {
    EXPECT_NEAR(P.z, 0.030, 1e-9);
    EXPECT_NEAR(P.y, 0.3003, 1e-12);
  }
  EXPECT_NEAR(a->P1.y, 0.3003, 1e-12);
  EXPECT_NEAR(a->P2.y, 0.3003, 1e-12);
}

// Two floors' 16 mm top bars over their beam, the 0.18 m floor's (strip 10, 6.08 ..
// 7.9857, at 0.09 - 0.025 - 0.008 = 0.057) and the 0.16 m one's (strip 20, 7.3457 ..
// 9.31, at 0.047), 10 mm apart in depth (less than the 16 mm of their radii: one
// layer) and dy apart across. 35.46 mm across is 19.46 mm clear, short of 20: one
// 16 mm bar from 6.08 to 9.31 on the first bar's line, at the thinner floor's level,
// 0.047 (inside both floors' concrete). 36.5 mm across (20.5 mm clear) leaves them two.
TEST_F(DimPlacas, TopBarsOfFloorsOfDifferentThicknessAreCloseByTheirDistanceAcross) {
  for (const double dy : {0.03546, 0.0365}) {
    SCOPED_TRACE(dy);
    NovaListaArmadurasCorrente();
    NovaArmaduraFaixa({6.08, 1.3728, 0.057}, {7.9857, 1.3728, 0.057}, 10, T_N3, T_Calculo, 16);
    NovaArmaduraFaixa({7.3457, 1.3728 - dy, 0.047}, {9.31, 1.3728 - dy, 0.047}, 20, T_N3, T_Calculo, 16);
    JuntaBarrasSobrepostas(ListaArmadurasCorrente, [](int, Ponto& n) {
      n = {0, 0, 1};
      return true;
    });
    const std::vector<Armadura> v = Barras(ListaArmadurasCorrente);
    if (dy > 0.036) {
      EXPECT_EQ(v.size(), 2u);
      continue;
    }
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->Dn, 16);
    EXPECT_NEAR(std::min(v[0]->P1.x, v[0]->P2.x), 6.08, 1e-9);
    EXPECT_NEAR(std::max(v[0]->P1.x, v[0]->P2.x), 9.31, 1e-9);
    for (const Ponto& P : {v[0]->P1, v[0]->P2}) {
      EXPECT_NEAR(P.y, 1.3728, 1e-9);
      EXPECT_NEAR(P.z, 0.047, 1e-9);
    }
  }
}

TEST_F(DimPlacas, SolidStripGetsItsStandardLayersAndReportsThem) {
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  Barra(1).Flector.Dir3.c = 10;  // a flat demand of 1.178 cm2: no peak, no added bar
  EXPECT_EQ(DimensionaPlacas(150), QStringList({"1", "2"}));
  const auto v = Barras(ListaArmadurasPlacas);
  // A floor no wider than the strip (0.5 m): 10 mm at 0.2 m gives it floor(0.5 / 0.2)
  // = 2 bars a layer, centred (y = -0.1, 0.1; 1.571 cm2, the user's spacing), their
  // surfaces at the 25 mm cover: z = +-(0.1 - 0.025 - 0.005).
  ASSERT_EQ(v.size(), 4u);
  // The strip is the whole floor: every base bar runs its 1 m less the cover and half
  // the bar at each end (0.025 + 0.005), exactly (not a millimetre off).
  for (Armadura a : v) {
    EXPECT_NEAR(a->P1.x, 0.03, 1e-12);
    EXPECT_NEAR(a->P2.x, 0.97, 1e-12);
  }
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(v[i]->Tipo1, T_N3);
    EXPECT_EQ(v[i]->Tipo2, T_Construtiva);
    EXPECT_NEAR(v[i]->P1.y, -0.1 + i * 0.2, 1e-9);
    EXPECT_NEAR(v[i]->P1.z, 0.07, 1e-12);
    EXPECT_NEAR(v[i]->As_Calc_Efc1, 1, 1e-12);
    EXPECT_EQ(v[2 + i]->Tipo1, T_P3);
    EXPECT_NEAR(v[2 + i]->P1.y, -0.1 + i * 0.2, 1e-9);
    EXPECT_NEAR(v[2 + i]->P1.z, -0.07, 1e-12);
  }
  EXPECT_TRUE(EstadoJanelaPlacas.ListBox1.contains(QStringLiteral("Elemento=1, N.º de Armaduras=4")));
}

// A slab strip has no compression bars: a section bent beyond the singly reinforced
// limit (mu 0.31) is named whatever its bars. 0.5 x 0.12 m, fcd 20 MPa, bars' centres
// 0.025 + 0.025 / 2 from the faces: d = 0.0825, mu = M / (0.5 x 0.0825^2 x 20000) =
// M / 68.06 under a flat moment M (kNm) along the strip.
TEST_F(DimPlacas, AStripBeyondTheSinglyReinforcedLimitIsNamed) {
  struct Caso {
    double M;
    bool nomeada;
  };
  for (const Caso& k : {Caso{17, false}, Caso{-17, false}, Caso{30, true}, Caso{-41.5, true}, Caso{80, true}}) {
    SCOPED_TRACE(k.M);  // mu 0.25, 0.25, 0.44, 0.61, 1.18
    Limpa();
    caixas.Limpa();
    DiametroMinimoLaje = 10, DiametroMaximoLaje = 25, EspacamentoMinimoLaje = 75, RecobrimentoLaje = 25;
    Aresta({0, 0, 0}, {1, 0, 0});
    Interior({0, 0, 0}, {1, 0, 0}, 0.12);
    Resultados();
    Barra(1).Flector.Dir3.c = k.M;
    DimensionaPlacas(150);
    EXPECT_EQ(caixas.Mensagens().count(QStringLiteral("Slab L1 element 1 with insufficient section!")),
              k.nomeada ? 1 : 0)
        << caixas.Mensagens().join('\n').toStdString();
  }
}

// The joists of a strip carry the strip's moment shared over them: moment per
// joist = strip moment x joist spacing / strip width. A 2 x 1 m floor of
// "V1-48x12-15" (Mrd 7.6 kNm, 0.6 m) with one strip 0.5 m wide along x: one joist
// (floor(1 / 0.6) = 1, in the middle). The joists are marked " Insuficiente" by a
// peak of either face beyond Mrd, and the end of the press names the floor with the
// sense of that peak. (peak strip moment, sagging or hogging over x = 1, "Other
// Direction") -> joists, designation, the box's line.
TEST_F(DimPlacas, JoistCheckUsesTheMomentPerJoistAndJoistsSpanOneWay) {
  struct Caso {
    double M;
    bool hogging;
    double outra;
    int joists;
    const char* designacao;
    const char* mensagem;
  };
  const QString laje = QStringLiteral("Slab L1 joists V1-48x12-15");
  const std::vector<Caso> casos = {
      // 6.0 x 0.6 / 0.5 = 7.2 <= 7.6
      {6.0, false, 0, 1, "V1-48x12-15", ""},
      // 8.4 > 7.6 (the strip's 7.0 is below Mrd)
      {7.0, false, 0, 1, "V1-48x12-15 Insuficiente", " insufficient in sagging: 8.4 kNm per joist, Mrd 7.6 kNm!"},
      // over the middle support the joists hog, with no top bars
      {6.0, true, 0, 1, "V1-48x12-15", ": 7.2 kNm per joist hogging over the supports, top bars not designed!"},
      {7.0, true, 0, 1, "V1-48x12-15 Insuficiente",
       " insufficient in hogging over the supports: 8.4 kNm per joist, Mrd 7.6 kNm, carried by no top bars!"},
      // the floor spans along y: no joist along x
      {7.0, false, 1, 0, "", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.M << (k.hogging ? " hogging" : " sagging"));
    Limpa();
    caixas.Limpa();
    DiametroMinimoLaje = 10, DiametroMaximoLaje = 25, EspacamentoMinimoLaje = 75, RecobrimentoLaje = 25;
    Aresta({0, 0, 0}, {2, 0, 0}, "L1", "V1-48x12-15")->Int[4] = k.outra;
    Aresta({2, 0, 0}, {2, 1, 0}, "L1");
    Aresta({2, 1, 0}, {0, 1, 0}, "L1");
    Aresta({0, 1, 0}, {0, 0, 0}, "L1");
    Interior({0, 0.5, 0}, {1, 0.5, 0});
    Interior({1, 0.5, 0}, {2, 0.5, 0});
    Resultados();
    if (k.hogging) {
      // -M x^2 and -M (1 - x)^2: M over the middle, nothing at the ends.
      Barra(1).Flector.Dir3.a2 = -k.M;
      Barra(2).Flector.Dir3.c = -k.M;
      Barra(2).Flector.Dir3.a1 = 2 * k.M;
      Barra(2).Flector.Dir3.a2 = -k.M;
    } else {
      // 4 M x (1 - x) on each bar: a peak of M in the middle of each.
      for (int n : {1, 2}) {
        Barra(n).Flector.Dir3.a1 = 4 * k.M;
        Barra(n).Flector.Dir3.a2 = -4 * k.M;
      }
    }
    DimensionaPlacas(150);
    const auto v = Barras(ListaArmadurasPlacas);
    ASSERT_EQ(int(v.size()), k.joists) << k.M;
    for (Armadura a : v) {
      EXPECT_EQ(a->Tipo1, T_VG);
      EXPECT_EQ(a->LajeTipo.toQString().trimmed(), k.designacao);
      EXPECT_NEAR(a->P1.y, 0.5, 1e-12);
      EXPECT_NEAR(a->P2.x, 2, 1e-12);
    }
    for (const QString& l : EstadoJanelaPlacas.ListBox1) EXPECT_FALSE(l.startsWith("Elemento="));
    const QStringList esperadas = *k.mensagem ? QStringList{laje + QLatin1String(k.mensagem)} : QStringList{};
    EXPECT_EQ(caixas.Mensagens(), esperadas) << caixas.Mensagens().join(QLatin1Char(10)).toStdString();
  }
}

// A warning that a floor's strips repeat is listed once per floor with its count: a
// strip whose first bar is 0.05 m long warns at each of its 11 steps (0.001-0.1 ..
// 1.001-1.05).
TEST_F(DimPlacas, ARepeatedWarningIsListedOncePerFloorWithItsCount) {
  for (const char* nome : {"L1", "L2"}) {
    const double y0 = nome[1] == '1' ? 0 : 2;
    Aresta({0, y0, 0}, {1.05, y0, 0}, nome);
    Aresta({1.05, y0, 0}, {1.05, y0 + 1, 0}, nome);
    Aresta({1.05, y0 + 1, 0}, {0, y0 + 1, 0}, nome);
    Aresta({0, y0 + 1, 0}, {0, y0, 0}, nome);
    Interior({0, y0 + 0.5, 0}, {0.05, y0 + 0.5, 0}, 0.2, nome);
    Interior({0.05, y0 + 0.5, 0}, {1.05, y0 + 0.5, 0}, 0.2, nome);
  }
  Resultados();
  DimensionaPlacas(150);
  const QString aviso = QStringLiteral("Founded slab elements with 0,10m, can produce error on element!");
  const QStringList& l = EstadoJanelaPlacas.ListBox1;
  EXPECT_EQ(l.count(aviso), 0);
  EXPECT_EQ(l.count(aviso + QStringLiteral(" (11 times on slab L1)")), 1) << l.join('\n').toStdString();
  EXPECT_EQ(l.count(aviso + QStringLiteral(" (11 times on slab L2)")), 1);
  // A line that came once stays as it was.
  EXPECT_EQ(l.count(QStringLiteral("Elemento=1, N.º de Armaduras=0")), 1);
}

// The same layer and peak 0.9 m from the strip's start, the strip 2.5 m long. The
// three 16 mm bars stop where the samples need fewer: backwards two at 0.801 and one
// at 0.701. With the 40 diameters (0.64 m) they get past a stop, the two end 0.16 m
// before the support at 0.001 and stay; the third would end 0.06 m before it, with
// no room to anchor, so it runs to the strip's start. Forwards they stop at 1.1 and
// 1.2, far from the end at 2.5.
TEST_F(DimPlacas, AddedBarsStoppingNearAStripEndRunToIt) {
  std::vector<double> perfil(25, 0.0);
  const double pico[] = {3, 5, 6, 5, 3};
  for (int i = 0; i < 5; ++i) perfil[std::size_t(7 + i)] = pico[i];
  Amostras(perfil);
  PontoDimensionamento* ultimo = nullptr;
  double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
  MarcaZonasMomento(ListaPontosDimensionamento, ultimo, EN3, EP3, EN2, EP2);
  PontoDimensionamento* Z = ListaPontosDimensionamento;
  for (int i = 0; i < 9; ++i) Z = Z->Next;
  ASSERT_TRUE(Z->MarcaMaxN3);
  NovaListaArmadurasCorrente();
  MTX3D A;
  Eixos3D(A, 0, 0, 0);
  ZonaReforco z;
  z.Camada = CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, -0.075);
  z.c = 0.025, z.NS = 3, z.Tipo = T_P3, z.Largura = 0.5, z.Extremo = EN3;
  ColocaArmaduraReforco("L1", Z, ultimo, A, z, 6e-4);
  const auto v = Barras(ListaArmadurasCorrente);
  ASSERT_EQ(v.size(), 6u);
  std::vector<double> atras, frente;
  for (Armadura a : v) {
    ASSERT_EQ(a->Dn, 16);
    (a->P1.x > 0.95 ? atras : frente).push_back(a->P2.x);  // backwards from Z's end
  }
  std::sort(atras.begin(), atras.end());
  std::sort(frente.begin(), frente.end());
  ASSERT_EQ(atras.size(), 3u);
  EXPECT_NEAR(atras[0], 0.001, 1e-12);
  EXPECT_NEAR(atras[1], 0.801, 1e-12);
  EXPECT_NEAR(atras[2], 0.801, 1e-12);
  ASSERT_EQ(frente.size(), 3u);
  EXPECT_NEAR(frente[0], 1.1, 1e-12);
  EXPECT_NEAR(frente[1], 1.1, 1e-12);
  EXPECT_NEAR(frente[2], 1.2, 1e-12);
}

// A strip 1.0 m long walks eleven samples, the last from 1.001 back to the support
// at 1.0. A need of 2 cm2 there alone takes, over the zone's peak (1 cm2 before it,
// under the two standard 10 mm bars' 1.571), one 10 mm bar (2.356 cm2 in all); for
// the run left short when no bar is laid, three (2.356 cm2). Either way the bars
// cover a whole step from the support inwards, 0.9 to 1.0, not the millimetre past
// it, where they would stop, and be anchored, on the support.
TEST_F(DimPlacas, BarsOverTheLastMillimetreSampleCoverAStepInsideTheSupport) {
  MTX3D A;
  Eixos3D(A, 0, 0, 0);
  ZonaReforco z;
  z.Camada = CamadaGrelhaLaje(0, -2, 2, 0.5, 0.025, 10, 0.2, -0.075);
  z.c = 0.025, z.NS = 3, z.Tipo = T_P3, z.Largura = 0.5;
  const auto ultimaAmostra = [](double antes) {
    std::vector<double> perfil(11, antes);
    perfil.back() = 2;
    Amostras(perfil);
    PontoDimensionamento* u = FimListaPontosDimensionamento->Last;
    u->PontoSeccao.x = 1.001;
    u->PontoFim.x = 1.0;
    return u;
  };
  const auto extensao = [](double& lo, double& hi) {
    lo = 1e9, hi = -1e9;
    int n = 0;
    for (Armadura a : Barras(ListaArmadurasCorrente)) {
      EXPECT_EQ(a->Dn, 10);
      lo = std::min({lo, a->P1.x, a->P2.x});
      hi = std::max({hi, a->P1.x, a->P2.x});
      ++n;
    }
    return n;
  };
  double lo = 0, hi = 0;
  {
    SCOPED_TRACE("the zone of the last sample");
    PontoDimensionamento* Z = ultimaAmostra(1);
    PontoDimensionamento* ultimo = nullptr;
    double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
    MarcaZonasMomento(ListaPontosDimensionamento, ultimo, EN3, EP3, EN2, EP2);
    ASSERT_EQ(ultimo, Z);
    ASSERT_TRUE(Z->MarcaMaxN3);
    NovaListaArmadurasCorrente();
    z.Extremo = EN3;
    ColocaArmaduraReforco("L1", Z, ultimo, A, z, 2e-4);
    EXPECT_EQ(extensao(lo, hi), 1);
    EXPECT_NEAR(lo, 0.9, 1e-12);
    EXPECT_NEAR(hi, 1.0, 1e-12);
  }
  {
    SCOPED_TRACE("the run the standard bars leave short");
    ultimaAmostra(0);
    NovaListaArmadurasCorrente();
    z.Extremo = 2;
    EXPECT_EQ(CompletaFaceFaixa("L1", ListaPontosDimensionamento, A, z), 3);
    EXPECT_EQ(extensao(lo, hi), 3);
    EXPECT_NEAR(lo, 0.9, 1e-12);
    EXPECT_NEAR(hi, 1.0, 1e-12);
  }
}

// A ribbed floor "Nervurada BA68x25xN15xH30" (ribs 0.15 m every 0.83 m), h 0.30,
// 2 x 2 m, one strip on the rib at y = 1 (b 0.83): the bottom bars lie in the rib,
// round(0.15 / 0.2 + 1) = 2 of 10 mm at 1 +- (0.075 - 0.025 - 0.005) = +-0.045; the top
// bars in the topping across b on the floor's 0.2 m spacing: the floor's 10 bars
// at 0.1 .. 1.9 give the strip's share (1 +- 0.415) those at 0.7, 0.9, 1.1, 1.3.
TEST_F(DimPlacas, RibbedStripHasItsBottomBarsInTheRibAndTopBarsAcrossTheTopping) {
  const char* produto = "Nervurada BA68x25xN15xH30";
  Aresta({0, 0, 0}, {2, 0, 0}, "L1", produto);
  Aresta({2, 0, 0}, {2, 2, 0}, "L1");
  Aresta({2, 2, 0}, {0, 2, 0}, "L1");
  Aresta({0, 2, 0}, {0, 0, 0}, "L1");
  Aponta S = Interior({0, 1, 0}, {2, 1, 0}, 0.30);
  S->Int[2] = 0.83;
  Resultados();
  Barra(1).Flector.Dir3.c = 10;  // flat sagging: standard bars only
  DimensionaPlacas(150);
  std::vector<double> topo, fundo;
  for (Armadura a : Barras(ListaArmadurasPlacas)) {
    if (a->Tipo1 == T_N3) {
      topo.push_back(a->P1.y);
      EXPECT_NEAR(a->P1.z, 0.15 - 0.025 - 0.005, 1e-12);
    } else if (a->Tipo1 == T_P3) {
      fundo.push_back(a->P1.y);
      EXPECT_NEAR(a->P1.z, -0.12, 1e-12);
    }
  }
  std::sort(topo.begin(), topo.end());
  std::sort(fundo.begin(), fundo.end());
  ASSERT_EQ(topo.size(), 4u);
  ASSERT_EQ(fundo.size(), 2u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(topo[i], 0.7 + 0.2 * double(i), 1e-9);
  EXPECT_NEAR(fundo[0], 1 - 0.045, 1e-9);
  EXPECT_NEAR(fundo[1], 1 + 0.045, 1e-9);
}

// The hogging moment of a ribbed floor is carried by the rib: its top steel is the
// section design of the rib (0.15 x 0.30), more than that of a solid 0.83 x 0.30
// strip; the sagging steel stays that of the strip width, whose topping is in
// compression.
TEST_F(DimPlacas, RibbedHoggingIsDesignedOnTheRibWidth) {
  Aresta({0, 0, 0}, {2, 0, 0}, "L1", "Nervurada BA68x25xN15xH30");
  Aponta S = Interior({0, 1, 0}, {2, 1, 0}, 0.30);
  S->Int[2] = 0.83;
  Resultados();
  double B = 0, A = 0, Asw = 0, M = 0;
  Apontar nervura = *S, macica = *S;
  nervura.Int[2] = 0.15;
  double t = 0, cmp = 0, tm = 0, cm = 0;
  Barra(1).Flector.Dir3.c = -20;  // hogging
  EnvolventeFaixa3(1, *S, 0.5, B, A, Asw, M);
  ArmaduraFlexaoComposta(nervura, t, cmp, -20, 0);
  ArmaduraFlexaoComposta(macica, tm, cm, -20, 0);
  EXPECT_NEAR(B, t * 1e4, 1e-9);
  EXPECT_GT(t, tm);
  EXPECT_EQ(A, cmp * 1e4);
  Barra(1).Flector.Dir3.c = 20;  // sagging
  EnvolventeFaixa3(1, *S, 0.5, B, A, Asw, M);
  ArmaduraFlexaoComposta(macica, tm, cm, 20, 0);
  EXPECT_NEAR(A, tm * 1e4, 1e-9);
}

// A floor without standard spacings tells it once per press, not once per strip
// and layer.
TEST_F(DimPlacas, AFloorWithoutStandardBarsIsToldOnce) {
  Aponta e = Aresta({0, 0, 0}, {2, 0, 0});
  e->Int[14] = e->Int[16] = 0;
  Aresta({2, 0, 0}, {2, 2, 0});
  Aresta({2, 2, 0}, {0, 2, 0});
  Aresta({0, 2, 0}, {0, 0, 0});
  for (double y : {0.5, 1.0, 1.5}) Interior({0, y, 0}, {2, y, 0});
  Resultados();
  for (int n : {1, 2, 3}) Barra(n).Flector.Dir3.c = 10;
  const QString texto = QStringLiteral("No base bars on slab, please insert slab L1");
  for (int vez = 1; vez <= 2; ++vez) {
    DimensionaPlacas(150);
    EXPECT_EQ(caixas.Mensagens().count(texto), vez);
  }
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
  // Each 1 m floor: 5 bars a layer at 0.2 m (0.1 .. 0.9 across).
  EXPECT_EQ(linhas, QStringList({"Elemento=1, N.º de Armaduras=10", "Elemento=2, N.º de Armaduras=10"}));
  // The bars of the two floors on one line are one bar over their common edge, from
  // L1's far end to L2's (the cover and half the bar in from each), booked to each
  // floor up to the joint.
  const std::vector<Armadura> v = Barras(ListaArmadurasPlacas);
  EXPECT_EQ(v.size(), 10u);
  for (Armadura a : v) {
    EXPECT_NEAR(std::min(a->P1.x, a->P2.x), 0.03, 1e-9) << a->n;
    EXPECT_NEAR(std::max(a->P1.x, a->P2.x), 1.97, 1e-9) << a->n;
    ASSERT_EQ(a->PorFaixa.size(), 2u);
    for (const auto& [n, l] : a->PorFaixa) EXPECT_NEAR(l, 0.97, 1e-9) << n;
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
  // Each floor: ten 10 mm bars of 0.97 m, each with the hook at the floor's outer
  // edge, a leg of h - 2 c - 2 D = 0.2 - 0.05 - 0.02 = 0.13 m: 11.0 m at
  // 0.01^2 x 3.14 / 4 x 7700 = 0.60445 kg/m (pi taken as 3.14), 6.65 kg.
  for (Armadura a : v) {
    EXPECT_NEAR(ComprimentoAmarracaoLaje(a->P1, a->AmarrarP1), 0.13, 1e-9);
    EXPECT_NEAR(ComprimentoAmarracaoLaje(a->P2, a->AmarrarP2), 0.13, 1e-9);
  }
  EXPECT_EQ(textos[i1 + 4], QStringLiteral("6.65 kg"));
  EXPECT_EQ(textos[i2 + 4], QStringLiteral("6.65 kg"));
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
// interior grid line is one strip of 0.5 x 0.2 with its share of the floor's two
// standard layers.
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
  // Lines y = 0.5, 1, 1.5 share the floor's 10 bars a layer at 0.2 m (0.1 .. 1.9):
  // 4, 2, 4; lines x = 0.5 .. 2.5 its 15 (0.1 .. 2.9): 4, 2, 3, 2, 4; the outer
  // strips out to the floor's edges.
  QStringList esperado;
  for (int n : {8, 4, 8, 8, 4, 6, 4, 8}) esperado << QStringLiteral(" N.º de Armaduras=%1").arg(n);
  EXPECT_EQ(linhas, esperado);
  for (Aponta r = ListaCalculo; r->Next; r = r->Next)
    if (r->Tipos == Elmnt && r->Texto[3] == "N Contorno") {
      EXPECT_EQ(r->Texto[6], "Dim");
    }
}
