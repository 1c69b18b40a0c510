// Slab strips: the walk and its samples, the slab envelopes, the zone marks, the
// standard and added bars, and joists, checked against hand calculations.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"
#include "support/ModeloDimensionamento.h"
#include "support/PlacasTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

class FaixasLaje : public TestePlacas {};

// On the depth to the bars d = 0.2 - (25 + 25 / 2) mm = 0.1625: mu = M / (b d^2 fcd 1000),
// As = mu (1 + mu) b d fcd / fsyd: M = 10 on 0.5 x 0.2, fcd 20, fsyd 435 gives
// mu = 0.0378698 and As = 1.46825 cm2.
constexpr double Mu10 = 10 / (0.5 * 0.1625 * 0.1625 * 20000);
constexpr double As10 = Mu10 * (1 + Mu10) * 0.5 * 0.1625 * 20 / 435 * 10000;

TEST_F(FaixasLaje, OneBarStripGivesElevenSamplesTheLastSnappingBackToTheFarEnd) {
  Aponta S = Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  const auto v = Percorre(S);
  ASSERT_EQ(v.size(), 11u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_NEAR(v[k]->PontoSeccao.x, 0.001 + 0.1 * double(k), 1e-9);
    EXPECT_NEAR(v[k]->PontoFim.x, 0.1 * double(k + 1), 1e-9);
  }
  EXPECT_NEAR(v[10]->PontoSeccao.x, 1.001, 1e-9);
  EXPECT_NEAR(v[10]->PontoFim.x, 1.0, 1e-12);
  EXPECT_EQ(v[0]->NumBarra, 1);
  EXPECT_DOUBLE_EQ(v[0]->BBarra, 0.5);
  EXPECT_DOUBLE_EQ(v[0]->Passo, 0.1);
  EXPECT_EQ(S->Texto[6], "Dim");
  EXPECT_TRUE(EstadoJanelaPlacas.ListBox1.isEmpty());
}

TEST_F(FaixasLaje, StripEndsAtABarOfAnotherDepthWhichWaitsForItsOwnStrip) {
  Aponta S = Interior({0, 0, 0}, {1, 0, 0});
  Aponta outra = Interior({1, 0, 0}, {2, 0, 0}, 0.25);
  Resultados();
  const auto v = Percorre(S);
  // The eleventh step already starts on the other bar, sees it go on with another
  // h and snaps back to the node.
  ASSERT_EQ(v.size(), 11u);
  EXPECT_NEAR(v.back()->PontoFim.x, 1.0, 1e-12);
  EXPECT_EQ(outra->Texto[6], "Not Dim");
  Aponta proxima = nullptr;
  ASSERT_TRUE(ProcuraFaixa("L1", proxima));
  EXPECT_EQ(proxima, outra);
}

TEST_F(FaixasLaje, StripRunsToTheSupportOverAShortLastPiece) {
  // The grid's last node lies 0.137 m before the support: the last sample starts on
  // that short piece and the strip ends at the support, not at the node.
  Aponta S = Interior({0, 0, 0}, {0.5, 0, 0});
  Interior({0.5, 0, 0}, {1, 0, 0});
  Aponta curta = Interior({1, 0, 0}, {1.137, 0, 0});
  // The same with the short piece drawn the other way.
  Aponta T = Interior({0, 2, 0}, {1, 2, 0});
  Interior({1.137, 2, 0}, {1, 2, 0});
  Resultados();
  for (const auto& [inicio, fim] : {std::pair{S, 1.137}, std::pair{T, 1.137}}) {
    const auto v = Percorre(inicio);
    ASSERT_EQ(v.size(), 12u);  // 0.001-0.1, ..., 1.001-1.1, 1.101-1.137
    EXPECT_NEAR(v[10]->PontoFim.x, 1.1, 1e-9);
    EXPECT_NEAR(v.back()->PontoFim.x, fim, 1e-12);
  }
  EXPECT_EQ(curta->Texto[6], "Dim");
}

TEST_F(FaixasLaje, StripRunsToTheSupportOverALastPieceItsLastStepStartsPast) {
  // The last node lies 0.0807 m before the support at 1.0007: the tenth step ends at
  // 1.0 on the short piece, the eleventh starts 1.001, past the piece's end, and the
  // strip still ends at the support, not at the node 0.92 (either way the short
  // piece is drawn).
  Aponta S = Interior({0, 0, 0}, {0.92, 0, 0});
  Aponta curta = Interior({0.92, 0, 0}, {1.0007, 0, 0});
  Aponta T = Interior({0, 2, 0}, {0.92, 2, 0});
  Interior({1.0007, 2, 0}, {0.92, 2, 0});
  Resultados();
  for (Aponta inicio : {S, T}) {
    const auto v = Percorre(inicio);
    ASSERT_EQ(v.size(), 11u);
    EXPECT_NEAR(v[9]->PontoFim.x, 1.0, 1e-9);
    EXPECT_NEAR(v.back()->PontoSeccao.x, 1.001, 1e-9);
    EXPECT_NEAR(v.back()->PontoFim.x, 1.0007, 1e-12);
    EXPECT_EQ(v.back()->NumBarra, inicio == S ? 2 : 4);
  }
  EXPECT_EQ(curta->Texto[6], "Dim");
}

TEST_F(FaixasLaje, StripStopsAtTheEdgeOfItsFloor) {
  // L2 continues L1's line in the same plane with the same section: it is another
  // floor, so L1's strip ends at x = 1 and L2's bar waits for its own strip.
  Aponta S = Interior({0, 0, 0}, {1, 0, 0});
  Aponta vizinha = Interior({1, 0, 0}, {2, 0, 0}, 0.2, "L2");
  Resultados();
  const auto v = Percorre(S);
  ASSERT_EQ(v.size(), 11u);
  EXPECT_NEAR(v.back()->PontoFim.x, 1.0, 1e-12);
  for (const PontoDimensionamento* p : v) EXPECT_EQ(p->NumBarra, 1);
  EXPECT_EQ(vizinha->Texto[6], "Not Dim");
}

TEST_F(FaixasLaje, ShortFirstBarWarnsAtEveryStep) {
  Aponta S = Interior({0, 0, 0}, {0.05, 0, 0});
  Interior({0.05, 0, 0}, {0.25, 0, 0});
  Resultados();
  const auto v = Percorre(S);
  ASSERT_EQ(v.size(), 3u);  // 0.001-0.1, 0.101-0.2, 0.201-0.25
  EXPECT_EQ(EstadoJanelaPlacas.ListBox1.count("Founded slab elements with 0,10m, can produce error on element!"), 3);
  EXPECT_EQ(S->Texto[6], "Dim");
}

TEST_F(FaixasLaje, EnvelopesTurnMomentsAndTorsionIntoSlabAreas) {
  Aponta C = Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  double B = 0, A = 0, Asw = 0, M = 0;
  // Direction 3 takes Flector.Dir3 as stored: +10 is the A face.
  Barra(1).Flector.Dir3.c = 10;
  EnvolventeFaixa3(1, *C, 0.3, B, A, Asw, M);
  EXPECT_NEAR(A, As10, 1e-9);
  EXPECT_NEAR(A, 1.46825, 5e-5);
  EXPECT_DOUBLE_EQ(B, 0);
  EXPECT_DOUBLE_EQ(M, 10);
  // Direction 2 turns Flector.Dir2: +10 is the minimum, again the A face.
  Barra(1) = Equacoes{};
  Barra(1).Flector.Dir2.c = 10;
  EnvolventeFaixa2(1, *C, 0.3, B, A, Asw, M);
  EXPECT_NEAR(A, As10, 1e-9);
  EXPECT_DOUBLE_EQ(B, 0);
  EXPECT_DOUBLE_EQ(M, 10);
  // A tension of 50 kN with the 10 kNm is taken whole by the steel: the moment about
  // the tension bars 10 - 50 x (0.1 - 0.0375) = 6.875 in bending on d, plus 50 / fsyd.
  Barra(1) = Equacoes{};
  Barra(1).Flector.Dir3.c = 10;
  Barra(1).Axial.c = 50;
  EnvolventeFaixa3(1, *C, 0.3, B, A, Asw, M);
  {
    const double mu = 6.875 / (0.5 * 0.1625 * 0.1625 * 20000);
    EXPECT_NEAR(A, (mu * (1 + mu) * 0.5 * 0.1625 * 20 / 435 + 50 / 435000.0) * 10000, 1e-9);
  }
  // Torsion 6 alone: d 0.18, bw 0.5, hef 0.2/6, Aef 0.081, uef 1.26;
  // tau1 = 0.6 (0.041548129 x 20 + 0.49313782) 1000; TRc = 2 tau1 hef Aef;
  // L = (6 - TRc) / (2 Aef) / uef / 435000, times b = 0.5, in cm2.
  Barra(1) = Equacoes{};
  Barra(1).Torcao.c = 6;
  const double tau1 = 0.6 * (0.041548129 * 20 + 0.49313782) * 1000;
  const double TRc = 2 * tau1 * (0.2 / 6) * 0.081;
  const double L = (6 - TRc) / (2 * 0.081) / 1.26 / 435000 * 0.5 * 10000;
  EnvolventeFaixa3(1, *C, 0.3, B, A, Asw, M);
  EXPECT_NEAR(A, L, 1e-9);
  EXPECT_NEAR(B, L, 1e-9);
  EXPECT_NEAR(A, 0.0963, 5e-5);
  EXPECT_DOUBLE_EQ(M, 0);
  // No result case: everything zero.
  NumCasos = 0;
  EnvolventeFaixa3(1, *C, 0.3, B, A, Asw, M);
  EXPECT_EQ(A + B + Asw + M, 0);
}

TEST_F(FaixasLaje, SampleKeepsTheLargerValueOfItsTwoEnds) {
  Aponta S = Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  // M = 20 x along the bar (direction 3): sample k is worth M at 0.1 (k + 1).
  Barra(1).Flector.Dir3.a1 = 20;
  const auto v = Percorre(S);
  ASSERT_EQ(v.size(), 11u);
  EXPECT_NEAR(v[2]->MomentoFaixa3(), 6, 1e-9);
  EXPECT_NEAR(v[10]->MomentoFaixa3(), 20.02, 1e-9);  // 1.001 beats 1.000
}

TEST_F(FaixasLaje, ZoneMarksFollowSignedSlopes) {
  const auto marca = [](std::vector<double> valores, std::vector<int>& max, std::vector<int>& min) {
    PontoDimensionamento* t = Amostras(valores);
    PontoDimensionamento* ultimo = nullptr;
    double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
    MarcaZonasMomento(ListaPontosDimensionamento, ultimo, EN3, EP3, EN2, EP2);
    max.clear();
    min.clear();
    int k = 1;
    for (PontoDimensionamento* p = ListaPontosDimensionamento; p->Next; p = p->Next, ++k) {
      if (p->MarcaMaxN3) max.push_back(k);
      if (p->MarcaMinN3) min.push_back(k);
    }
    EXPECT_EQ(ultimo, t->Last);
    return EN3;
  };
  std::vector<int> max, min;
  EXPECT_DOUBLE_EQ(marca({0, 0.5, 1.2, 0.8, 0.3, 0.6, 0}, max, min), 1.2);
  EXPECT_EQ(max, (std::vector<int>{3, 6}));
  EXPECT_EQ(min, (std::vector<int>{1, 5, 7}));
  marca({0, 0.005, 0}, max, min);
  EXPECT_TRUE(max.empty());
  marca({0.4}, max, min);  // one sample: compared with the end record's zero
  EXPECT_EQ(max, (std::vector<int>{1}));
  EXPECT_TRUE(min.empty());
}

TEST_F(FaixasLaje, BaseLayerCountsRoundHalfToEven) {
  Aresta({0, 0, 0}, {1, 0, 0});
  struct Caso {
    double L, S;
    int n;
    double s;
  } casos[] = {{0.5, 0.2, 4, 0.136}, {0.75, 0.5, 2, 0.678}, {0.3, 1.0, 1, 0.0}};
  for (const Caso& c : casos) {
    ListaCalculo->Int[14] = c.S;
    int n = 0, Dn = 0;
    double s = -1;
    ASSERT_TRUE(CalculaArmaduraBase(true, "L1", n, c.L, 0.025, 1, Dn, s)) << c.L;
    EXPECT_EQ(n, c.n) << c.L;
    EXPECT_EQ(Dn, 10);
    EXPECT_NEAR(s, c.s, 1e-9) << c.L;
  }
  ListaCalculo->Int[14] = 0;
  int n = 7, Dn = 7;
  double s = 7;
  EXPECT_FALSE(CalculaArmaduraBase(true, "L1", n, 0.5, 0.025, 1, Dn, s));
  EXPECT_EQ(n, 7);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"No base bars on slab, please insert slab L1"});
}

TEST_F(FaixasLaje, AddedBarCountOverTheBase) {
  double s = 0;
  // Demand along the zone: 2 x 16 over no base for 4 cm2 on 0.5 m: r = 2,
  // s' = (0.5 - 0.05 - 0.002 - 0.032) / 3.
  int m = 9;
  EXPECT_TRUE(NumeroBarrasReforco(0, 0, 16, 1, 0.025, 0.5, 4e-4, m, s));
  EXPECT_EQ(m, 2);
  EXPECT_NEAR(s, 0.416 / 3, 1e-12);
}

// Added bars over four standard 10 mm bars at 0.125 m on a 0.5 m strip: 6 cm2 is
// met (3.14 cm2 of base plus the added bars), 50 cm2 cannot be laid between them
// (ten 25 mm bars more), which names the slab once.
TEST_F(FaixasLaje, AddedBarsBetweenTheStandardOnesOrTheInsufficientLine) {
  DiametroMinimoLaje = 10, DiametroMaximoLaje = 25, EspacamentoMinimoLaje = 0;
  CamadaFaixa c;
  c.n = 4, c.Dn = 10;
  c.Base = {-0.1875, -0.0625, 0.0625, 0.1875};
  c.Inicio = -0.25, c.Fim = 0.25, c.FaceMin = -0.225, c.FaceMax = 0.225;
  int d = 0, r = 0;
  std::vector<double> p;
  ASSERT_TRUE(EscolheReforcoCamada("L1", c, 6e-4, d, r, p));
  EXPECT_GE(4 * 0.785398e-4 + r * 3.14159265 * d * d / 4e6, 6e-4);
  ASSERT_EQ(int(p.size()), r);
  for (double x : p)
    for (double b : c.Base) EXPECT_GE(std::fabs(x - b), std::max(d, 20) / 1000.0 - 1e-12) << x;
  EXPECT_TRUE(EstadoJanelaPlacas.ListBox1.isEmpty());
  EXPECT_FALSE(EscolheReforcoCamada("L1", c, 50e-4, d, r, p));
  EXPECT_EQ(EstadoJanelaPlacas.ListBox1, QStringList{"Slab L1 with insufficient refinforcement!"});
}

TEST_F(FaixasLaje, JoistCatalogue) {
  // Catalogue: a known joist and an unknown designation.
  double Mrd = 0, e = 0;
  int t = 0;
  DadosVigota("2V4-13x25-30", Mrd, e, t);
  EXPECT_EQ(Mrd, 161.4);
  EXPECT_EQ(e, 0.37);
  EXPECT_EQ(t, 2);
  DadosVigota("V9-99", Mrd, e, t);
  EXPECT_EQ(Mrd, 0);
  EXPECT_EQ(e, 1.0);
  EXPECT_EQ(t, 1);
}

TEST_F(FaixasLaje, RibbedStepsAndBlocksOnlyInsideTheFloor) {
  MTX3D F;
  F[1][3] = 1;  // normal z, axes 2 and 3 along y and x
  F[2][2] = 1;
  F[3][1] = 1;
  double passo3 = 0, delta = 0.8;
  ReparteMomento(F, passo3, delta);
  EXPECT_DOUBLE_EQ(passo3, 0.8);
  EXPECT_DOUBLE_EQ(delta, 0.8);
  // A grid of 0.8 m: interior bars along y at x = 0, 0.8, 1.6 between y 0 and 0.8,
  // and along x at y = 0.8 from 0 to 1.6; the cell from x 1.6 lacks its sides.
  for (double x : {0.0, 0.8, 1.6}) Interior({x, 0, 0}, {x, 0.8, 0});
  Interior({0, 0.8, 0}, {0.8, 0.8, 0});
  Interior({0.8, 0.8, 0}, {1.6, 0.8, 0});
  NovaListaArmadurasCorrente();
  MTX3D A;
  Eixos3D(A, 0, 0, 0);
  DesenhaBlocos({0, 0, 0}, {3.2, 0, 0}, A, "Nervurada BP70x20xN10xH25", 5, 0.8, 0.8, 0.1, 0.2);
  std::vector<Armadura> lados;
  for (Armadura a = ListaArmadurasCorrente; a->Next; a = a->Next) lados.push_back(a);
  ASSERT_EQ(lados.size(), 8u);  // two cells, four sides each
  EXPECT_EQ(lados[0]->LajeTipo, "Nervurada BP70x20xN10xH25");
  EXPECT_TRUE(lados[1]->LajeTipo.empty());
  EXPECT_EQ(lados[0]->Tipo1, T_NR);
  // First side from (m, m) to (r, m): m = 0.05, r = 0.75, at depth -0.1.
  EXPECT_NEAR(lados[0]->P1.x, 0.05, 1e-12);
  EXPECT_NEAR(lados[0]->P1.y, 0.05, 1e-12);
  EXPECT_NEAR(lados[0]->P2.x, 0.75, 1e-12);
  EXPECT_NEAR(lados[0]->P1.z, -0.1, 1e-12);
  EXPECT_NEAR(lados[4]->P1.x, 0.85, 1e-12);
  // A step of 0 (a product without a rib code) lays nothing and ends.
  DesenhaBlocos({0, 0, 0}, {3.2, 0, 0}, A, "Nervurada", 5, 0.8, 0.0, 0.1, 0.2);
  DesenhaBlocos({0, 0, 0}, {3.2, 0, 0}, A, "Nervurada", 5, NAN, 0.8, 0.1, 0.2);
  int n = 0;
  for (Armadura a = ListaArmadurasCorrente; a->Next; a = a->Next) ++n;
  EXPECT_EQ(n, 8);
}

TEST_F(FaixasLaje, RunSearchesCoverSegmentsAsTheListWalkDoes) {
  ASSERT_TRUE(GeraPorticoComLajes(2, 2, 3, 1, 2, "1.0"));
  // A brace lying along a floor edge's line, one cut in two, and one far out.
  Aponta fim = FimDaLista(ListaCalculo);
  Aponta brace = fim;
  for (Aponta r = ListaCalculo; r->Next; r = r->Next)
    if (r->Tipos == Lajes) {
      brace = r;
      break;
    }
  ASSERT_NE(brace, fim);
  const Ponto a = brace->Pontos1, b = brace->Pontos2;
  const Ponto m{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
  Apontar barra;
  barra.Tipos = Elmnt;
  // Within the cover's tolerance of the line though 3 mm off it, on the side where
  // the edge's line is a cell border.
  const bool aoLongoX = std::fabs(b.x - a.x) > std::fabs(b.y - a.y);
  const auto fora = [&](const Ponto& e) {
    const Ponto p{m.x + 0.3 * (e.x - m.x), m.y + 0.3 * (e.y - m.y), m.z + 0.3 * (e.z - m.z)};
    return Ponto{p.x - (aoLongoX ? 0 : 0.003), p.y - (aoLongoX ? 0.003 : 0), p.z};
  };
  for (auto [p, q] : {std::pair{a, m}, std::pair{m, b}, std::pair{fora(a), fora(b)},
                      std::pair{Ponto{1e10, 0, 0}, Ponto{1e10, 1, 0}}}) {
    barra.Pontos1 = p;
    barra.Pontos2 = q;
    fim = AcrescentaNoFim(fim, barra);
  }

  std::vector<std::pair<Ponto, Ponto>> segmentos;
  std::vector<Aponta> arestas;
  std::vector<Ponto> pontos;
  for (Aponta r = ListaCalculo; r->Next; r = r->Next) {
    if (r->Tipos == Lajes) {
      segmentos.emplace_back(r->Pontos1, r->Pontos2);
      arestas.push_back(r);
    }
    if (r->Tipos == Elmnt) pontos.push_back(r->Pontos1);
  }
  std::mt19937 g(3);
  std::uniform_int_distribution<size_t> qual(0, pontos.size() - 1);
  for (int k = 0; k < 300; ++k) segmentos.emplace_back(pontos[qual(g)], pontos[qual(g)]);
  segmentos.emplace_back(Ponto{0, 0, 0}, Ponto{0, 0, 0});
  segmentos.emplace_back(Ponto{1e10, -1, 0}, Ponto{1e10, 2, 0});

  const auto deitada = [](const Ponto& p, const Ponto& q, const Apontar& r) {
    const double L = DeterminaDistancia(p, q);
    return std::fabs(DeterminaDistancia(p, r.Pontos1) + DeterminaDistancia(q, r.Pontos1) - L) < 0.0001 &&
           std::fabs(DeterminaDistancia(p, r.Pontos2) + DeterminaDistancia(q, r.Pontos2) - L) < 0.0001;
  };
  ContextoFaixas contexto(ListaCalculo);
  std::vector<Aponta> sobre;
  int usados = 0;
  for (const auto& [p, q] : segmentos) {
    if (!contexto.BarrasSobre(p, q, sobre)) continue;  // the caller then walks the list
    ++usados;
    // Every bar lying on the segment is there, in list order.
    std::vector<Aponta> todas;
    for (Aponta r = ListaCalculo; r->Next; r = r->Next)
      if (r->Tipos == Elmnt && deitada(p, q, *r)) todas.push_back(r);
    std::vector<Aponta> achadas;
    for (Aponta r : sobre)
      if (deitada(p, q, *r)) achadas.push_back(r);
    EXPECT_EQ(achadas, todas);
    Apontar seg;
    seg.Pontos1 = p;
    seg.Pontos2 = q;
    Aponta pelaLista = nullptr, pelasCelulas = nullptr;
    EXPECT_EQ(DecompoeEmElementos2(&seg, pelaLista), DecompoeEmElementos2Entre(&seg, sobre, pelasCelulas));
    EXPECT_EQ(pelaLista, pelasCelulas);
  }
  EXPECT_GT(usados, 250);
  EXPECT_FALSE(contexto.BarrasSobre(Ponto{0, 0, 0}, Ponto{0, 0, 0}, sobre));
  EXPECT_FALSE(contexto.BarrasSobre(Ponto{1e10, -1, 0}, Ponto{1e10, 2, 0}, sobre));
  // The edge the two halves cover is completed by the second half either way.
  Aponta cobre = nullptr;
  ASSERT_TRUE(contexto.BarrasSobre(a, b, sobre));
  ASSERT_TRUE(DecompoeEmElementos2Entre(brace, sobre, cobre));
}

TEST_F(FaixasLaje, RunFloorAxesAreTheWalksAxes) {
  ASSERT_TRUE(GeraPorticoComLajes(2, 2, 3, 1, 2, "1.0"));
  std::vector<QString> nomes;
  for (Aponta r = ListaCalculo; r->Next; r = r->Next)
    if (r->Tipos == Lajes && (nomes.empty() || nomes.back() != r->Texto[1].toQString()))
      nomes.push_back(r->Texto[1].toQString());
  ASSERT_EQ(nomes.size(), 8u);
  nomes.push_back("no such floor");
  std::vector<MTX3D> semContexto;
  for (const QString& n : nomes) semContexto.push_back(EixosLajeFaixa(n));
  ContextoFaixas contexto(ListaCalculo);
  for (size_t i = 0; i < nomes.size(); ++i) {
    const MTX3D M = EixosLajeFaixa(nomes[i]);
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) EXPECT_EQ(M[r][c], semContexto[i][r][c]) << nomes[i].toStdString();
  }
}

}  // namespace
