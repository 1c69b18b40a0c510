// The envelope over the combinations, support reactions and the diagram samples,
// against hand results: a simply supported beam, a column under its self weight,
// cantilevers and a rafter on a roller; and every combination of a braced frame
// and a gable frame against the factored sum of its single load cases.
#include "analysis/core/CargasAnalise.h"
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Diagramas.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Rigidez.h"
#include "properties/core/CargasLajePP.h"
#include "support/CalculoTeste.h"
#include "support/GeraPortico.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

const double Fixo[6] = {1, 1, 1, 1, 1, 1};
// EA = 4.5e6, EI2 = 93750 (0.3 x 0.5, E 30 GPa), EI3 = 33750.
const double A = 0.15, I2 = 0.003125, I3 = 0.001125, J = 0.0125;

class Envolventes : public CalculoTeste {
 protected:
  void Barra(Ponto a, Ponto b, double area = A) { AcrescentaBarra(Fim(), a, b, area, I2, I3, J); }
  void Comb(const char* nome, const char* d, const char* l, const char* w, const char* viva, const char* vento = "") {
    GravaCombinacao({}, Combinacao{nome, {d, l, w, "0"}, {viva, vento, ""}});
  }
  const Equacoes& Eq(int c, int s, int bar = 1) {
    return TabelaEquacoes[static_cast<size_t>(c)][static_cast<size_t>(s)][static_cast<size_t>(bar)];
  }
  std::vector<LinhaReaccao> Unico() { return ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras); }
};

TEST_F(Envolventes, BeamCombinationsSelectAndScaleTheirLoads) {
  const double esquerdo[6] = {1, 1, 1, 1, 0, 0}, direito[6] = {0, 1, 1, 0, 0, 0};
  Barra({0, 0, 0}, {6, 0, 0});
  Apoio_({0, 0, 0}, esquerdo);
  Apoio_({6, 0, 0}, direito);
  Junta(CargaDistribuida({0, 0, 0}, {6, 0, 0}, "G", "Dead", {10, 10}));
  Junta(CargaDistribuida({0, 0, 0}, {6, 0, 0}, "Q", "Live", {5, 5}));
  Junta(CargaDistribuida({0, 0, 0}, {6, 0, 0}, "Q2", "Live", {100, 100}));  // named by no combination
  Junta(CargaDistribuida({0, 0, 0}, {6, 0, 0}, "WL", "Wind", {2, 2}));
  Comb("C1", "1.35", "1.50", "0", "Q");
  Comb("C2", "0", "1.0", "0", "Q");
  Comb("C3", "1", "2", "3", "WL");  // a wind load in the live slot takes the wind factor
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 3);
  EXPECT_EQ(NumCasos, 3);
  EXPECT_EQ(NumColunas, 2);
  // Midspan moments: qL^2/8 = 45 (G), 22.5 (Q), 9 (WL).
  const double esperado[4][3] = {{}, {0, 45, 94.5}, {0, 45, 22.5}, {0, 45, 72}};
  for (int c = 1; c <= 3; ++c)
    for (int s = 1; s <= 2; ++s) {
      EXPECT_NEAR(Eq(c, s).Flector.Dir3.Valor(3), esperado[c][s], 1e-6) << c << "," << s;
      EXPECT_NEAR(Eq(c, s).Flector.Dir3.Valor(0), 0, 1e-6);
      EXPECT_NEAR(Eq(c, s).Transv.Dir3.Valor(3), 0, 1e-6);  // shear zero at midspan
    }
  EXPECT_NEAR(Eq(1, 2).Transv.Dir3.c, 63, 1e-6);
  EXPECT_NEAR(Eq(1, 2).Transv.Dir3.a1, -21, 1e-9);
  // 5 q L^4 / 384 EI2 for q = 21.
  EXPECT_NEAR(Eq(1, 2).Deform.Dir3.Valor(3), -5 * 21 * 1296 / (384 * 93750.0), 1e-8);

  const auto R = ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes);
  ASSERT_EQ(R.size(), 3u);
  EXPECT_EQ(LinhaReaccoes(1, R[1], 3), "[1]:= 0.000, 0.000, 63.000, 0.000, 0.000, 0.000,");
  EXPECT_EQ(LinhaReaccoes(2, R[2], 3), "[2]:= 0.000, 0.000, 63.000, 0.000, 0.000, 0.000,");

  // Combinations added since: the envelope no longer belongs to the list.
  EXPECT_TRUE(EnvolventeActual());
  EXPECT_TRUE(TabelaActual());
  Comb("C4", "1", "0", "0", "");
  EXPECT_FALSE(EnvolventeActual());
  EXPECT_FALSE(TabelaActual());
}

TEST_F(Envolventes, ColumnAxialForceVanishesAtItsFreeTopInBothColumns) {
  AcrescentaBarra(Fim(), {0, 0, 0}, {0, 0, 3}, 0.09, I2, I3, J);
  ListaCalculo->Int[10] = 25;  // w = 2.25 kN/m
  Apoio_({0, 0, 0}, Fixo);
  GeraCargasPesoProprio();
  // A wind pair along the axis and across it (local 2).
  Junta(CargaDistribuida({0, 0, 0}, {0, 0, 3}, "V", "Wind", {2, 2, 4, 4}, 0, 90));
  Comb("D", "1.35", "0", "0", "");
  Comb("Wp", "0", "0", "1.50", "", "V");
  Comb("Wm", "0", "0", "-1.50", "", "V");
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 3);
  const Polinomio& n1 = Eq(1, 1).Axial;
  const Polinomio& n2 = Eq(1, 2).Axial;
  EXPECT_NEAR(n1.c, -6.75, 1e-6);
  EXPECT_NEAR(n1.a1, 2.25, 1e-9);
  EXPECT_NEAR(n1.Valor(3), 0, 1e-6);
  EXPECT_NEAR(n2.c, -9.1125, 1e-6);
  EXPECT_NEAR(n2.a1, 3.0375, 1e-9);
  EXPECT_NEAR(n2.Valor(3), 0, 1e-6);
  // Reversed wind: the opposite of the wind, its axial share included (1.5 x 2 x 3 = 9 kN).
  for (int c : {2, 3}) {
    EXPECT_NEAR(Eq(c, 2).Axial.c, c == 2 ? -9 : 9, 1e-6) << c;
    EXPECT_NEAR(Eq(c, 2).Axial.Valor(3), 0, 1e-6) << c;
    EXPECT_NEAR(std::fabs(Eq(c, 2).Transv.Dir2.c), 18, 1e-6) << c;
    EXPECT_NEAR(Eq(c, 2).Transv.Dir2.Valor(3), 0, 1e-6) << c;
  }
  EXPECT_NEAR(Eq(2, 2).Transv.Dir2.c, -Eq(3, 2).Transv.Dir2.c, 1e-9);
  EXPECT_NEAR(Eq(2, 1).Axial.c, -6.75, 1e-6);  // column 1 always the dead load at 1.0
}

TEST_F(Envolventes, NoCombinationLeavesTheStoreAndAStaleNumberingIsRefused) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(CargaNodal({3, 0, 0}, "G", "Dead", {0, 0, -10}));
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(Envolvente(), 0);
  EXPECT_EQ(NumCasos, 0);
  EXPECT_NEAR(TabelaEquacoes[1][1][1].Flector.Dir3.c, -30, 1e-6);
  Comb("C", "1", "0", "0", "");
  Barra({3, 0, 0}, {6, 0, 0});
  EXPECT_EQ(Envolvente(), -1);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_TRUE(EsforcosCombinacoes.empty());
  EXPECT_FALSE(EsforcosActuais());
}

TEST_F(Envolventes, ReactionsOfCantileversAndTheirEnvelope) {
  // One bar meeting the support at its first end, one at its second end.
  Barra({0, 0, 0}, {3, 0, 0});
  Barra({0, 3, 0}, {0, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(CargaNodal({3, 0, 0}, "G", "Dead", {0, 0, -10}));
  Junta(CargaNodal({0, 3, 0}, "G", "Dead", {0, 0, -5}));
  Junta(CargaNodal({0, 0, 0}, "G", "Dead", {0, 0, -100}));  // on the support itself: in its reaction
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  ASSERT_TRUE(EsforcosActuais());
  EXPECT_EQ(LinhaReaccoes(1, Unico()[1], 3), "[1]:= 0.000, 0.000, 115.000, 15.000, -30.000, 0.000,");

  // State 1 gives +20, state 2 gives -30: -30 is kept.
  ReiniciaEstadoAnalise();
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(CargaNodal({3, 0, 0}, "G", "Dead", {0, 0, -20}));
  Junta(CargaNodal({3, 0, 0}, "Q", "Live", {0, 0, 50}));
  Comb("C", "1", "1", "0", "Q");
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(LinhaReaccoes(1, Unico()[1], 3), "[1]:= 0.000, 0.000, -30.000, 0.000, 90.000, 0.000,");
  EXPECT_FALSE(EnvolventeActual());
  ASSERT_EQ(Envolvente(), 1);
  const auto R = ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes);
  EXPECT_NEAR(R[1][3], -30, 1e-6);
  EXPECT_NEAR(R[1][5], 90, 1e-6);
  EXPECT_EQ(TextoReaccao(-0.0004, 3), "0.000");
  EXPECT_EQ(TextoReaccao(-0.0006, 3), "-0.001");
}

TEST_F(Envolventes, RafterOnARollerKeepsTheAxialShareOfItsVerticalReaction) {
  const double pe[6] = {1, 1, 1, 1, 0, 1}, topo[6] = {0, 1, 1, 0, 0, 0};
  Barra({0, 0, 0}, {4, 0, 3});
  Apoio_({0, 0, 0}, pe);
  Apoio_({4, 0, 3}, topo);
  // 12.5 kN/m vertical: 0.6 of it along -a1 (cos a), 0.8 along -a3 (sin a).
  Junta(CargaDistribuida({0, 0, 0}, {4, 0, 3}, "G", "Dead", {12.5, 12.5}, std::atan2(0.8, 0.6) * 180 / M_PI));
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const auto R = Unico();
  EXPECT_EQ(LinhaReaccoes(1, R[1], 3), "[1]:= 0.000, 0.000, 31.250, 0.000, 0.000, 0.000,");
  EXPECT_EQ(LinhaReaccoes(2, R[2], 3), "[2]:= 0.000, 0.000, 31.250, 0.000, 0.000, 0.000,");
}

TEST_F(Envolventes, LoadPositionsAndFactorsByStateAndType) {
  Junta(CargaDistribuida({0, 0, 0}, {3, 0, 0}, "G", "Dead", {1, 1}));
  Junta(CargaDistribuida({0, 0, 0}, {3, 0, 0}, "Q", "Live", {1, 1}));
  Junta(CargaDistribuida({3, 0, 0}, {0, 0, 0}, "Q", "Live", {1, 1}));
  Junta(CargaNodal({0, 0, 0}, "W", "Wind", {1}));
  Junta(CargaNodal({0, 0, 0}, "E", "Seismic", {1}));
  EXPECT_EQ(ListaPosicoesCargas(ListaCalculo), 3);
  std::vector<int> posicoes;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) {
    int p = -1;
    IndicePosicaoCarga(*e, p);
    posicoes.push_back(p);
  }
  EXPECT_EQ(posicoes, (std::vector<int>{1, 1, 2, 3, 3}));
  EstadosCombinacao.assign(3, std::vector<double>(4, 0.0));
  IniciaEstadosCombinacao(3);

  Apontar c;
  c.Tipos = Def_Car::Comb;
  c.Int[1] = 1.35;
  c.Int[2] = 1.5;
  c.Int[3] = 0.6;
  c.Int[4] = -1.5;
  c.Texto[4] = "Q";
  c.Texto[6] = "E";
  struct Caso {
    const char* nome;
    const char* tipo;
    bool participa;
    double estado1, estado2;
  } casos[] = {{"G", "Dead", true, 1, 1.35},     {"Q", "Live", true, 0, 1.5},  {"E", "Seismic", true, 0, -1.5},
               {"W", "Wind", false, 0, 0.6},     {"Q", "Wind", true, 0, 0.6},  {"Q", "Other", true, 0, 0},
               {"", "Live", false, 0, 1.5}};
  for (const auto& k : casos) {
    Apontar g = CargaDistribuida({0, 0, 0}, {3, 0, 0}, k.nome, k.tipo, {1, 1});
    EXPECT_EQ(ParticipaCombinacao(g, c), k.participa) << k.nome << " " << k.tipo;
    EXPECT_DOUBLE_EQ(FactorCombinacao(g, c, 1, 1), k.estado1) << k.tipo;
    EXPECT_DOUBLE_EQ(FactorCombinacao(g, c, 2, 1), k.estado2) << k.tipo;
  }
}

TEST_F(Envolventes, DiagramSamplesSitOnTheBarAxes) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(CargaNodal({3, 0, 0}, "G", "Dead", {0, 0, -10}));
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const EixosBarra e = EixosDaBarra(MatrizesT, 1);
  const Equacoes& q = TabelaEquacoes[1][1][1];
  const double v = ValorDiagrama(q, DiagramaMomentoFlector3, 0);  // -M: the hogging -30 drawn upward
  EXPECT_NEAR(v, 30, 1e-6);
  const Ponto m = PontoDiagrama({0, 0, 0}, e, EixoDiagrama(DiagramaMomentoFlector3), 0, v, 50);
  EXPECT_NEAR(m.x, 0, 1e-9);
  EXPECT_NEAR(m.y, 0, 1e-9);
  EXPECT_NEAR(m.z, 0.6, 1e-7);
  const Ponto d = PontoDeformada({0, 0, 0}, e, 3, q.Deform.Dir1.Valor(3), q.Deform.Dir2.Valor(3),
                                 q.Deform.Dir3.Valor(3), 100);
  EXPECT_NEAR(d.x, 3, 1e-9);
  EXPECT_NEAR(d.y, 0, 1e-9);
  EXPECT_NEAR(d.z, -0.096, 1e-7);  // PL^3 / 3EI2 x 100

  struct Caso {
    double L, p;
    size_t n;
  } casos[] = {{3, 0.5, 7}, {0.004, 0.01, 1}, {0, 0.01, 1}, {NAN, 0.01, 0}, {3, 0, 0}, {1e9, 1e-3, MaxAmostras + 1}};
  for (const auto& c : casos) {
    const auto xs = AbscissasDiagrama(c.L, c.p);
    EXPECT_EQ(xs.size(), c.n) << c.L;
    if (!xs.empty()) {
      EXPECT_LE(xs.back(), c.L);
    }
  }
}

TEST_F(Envolventes, DiagramsDrawClosedCurvesAndTheDeformedShapeWithoutConnectors) {
  // A cantilever along y seen at angles 0: y to the right, z up, 100 pixels per metre.
  const double escala = EscalaDesenho;
  EscalaDesenho = 100;
  Barra({0, 0, 0}, {0, 3, 0});
  Barra({0, 3, 0}, {0, 3.004, 0});  // shorter than one pixel
  Apoio_({0, 0, 0}, Fixo);
  Junta(CargaNodal({0, 3.004, 0}, "G", "Dead", {0, 0, -10}));
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EstadoVista vista;
  vista.DeslocamentoX = vista.DeslocamentoY = 200;
  auto desenha = [&](int tipo, double k) {
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    ContextoDiagrama ctx{p, vista, MatrizesT};
    ctx.pixel = 0.01;
    EXPECT_EQ(DesenhaDiagramas(ctx, tipo, true, k), 2);
    p.end();
    return img;
  };
  const QRgb vermelho = qRgb(255, 0, 0);
  // -M = 30.04 - 10 x at x = 0 and 0.5 m: 0.6008 and 0.5008 m above the bar.
  QImage m = desenha(DiagramaMomentoFlector3, 0);
  EXPECT_EQ(m.pixel(200, 140), vermelho);
  EXPECT_EQ(m.pixel(200, 170), vermelho);  // the connector from end 1
  EXPECT_EQ(m.pixel(250, 150), vermelho);
  EXPECT_EQ(m.pixel(250, 200), vermelho);  // the minimum curve, 0 from the start
  EXPECT_EQ(TipoDiagrama, DiagramaMomentoFlector3);

  QImage d = desenha(DiagramaDeformadaBarra, 100);
  EXPECT_EQ(d.pixel(200, 200), vermelho);
  EXPECT_NE(d.pixel(200, 170), vermelho);
  EXPECT_EQ(d.pixel(250, 200), vermelho);  // 0.038 mm x 100 at 0.5 m: under half a pixel
  EXPECT_EQ(TipoDiagrama, DiagramaDeformadaBarra);
  EscalaDesenho = escala;
}

// A combination whose solve overflows leaves no envelope: the overflow box, no
// flag, and nothing that is not finite in the store or the combination results.
TEST_F(Envolventes, AnOverflowingCombinationLeavesNoEnvelope) {
  const double dead[] = {1e308, -1e308, 1e307};
  for (double f : dead) {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    Barra({0, 0, 0}, {0, 0, 3});
    Barra({5, 0, 0}, {5, 0, 3});
    Barra({0, 0, 3}, {5, 0, 3});
    Apoio_({0, 0, 0}, Fixo);
    Apoio_({5, 0, 0}, Fixo);
    Junta(CargaDistribuida({0, 0, 3}, {5, 0, 3}, "G", "Dead", {10, 10}));
    Junta(CargaDistribuida({0, 0, 3}, {5, 0, 3}, "Q", "Live", {5, 5}));
    Comb("K1", "1.35", "1.5", "0", "Q");
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_EQ(Envolvente(), 1);
    EnvolventeCalculada = true;
    // The record is changed in place, as a listed name is.
    Aponta k = nullptr;
    ASSERT_TRUE(ProcuraCombinacao(k, "K1"));
    k->Int[1] = f;
    caixas.Limpa();
    EXPECT_EQ(Envolvente(), -1) << f;
    EXPECT_EQ(caixas.Mensagens(), QStringList{"Numerical overflow: check loads and bar properties!"}) << f;
    EXPECT_FALSE(EnvolventeCalculada) << f;
    for (const auto& caso : TabelaEquacoes)
      for (const auto& coluna : caso)
        for (const Equacoes& e : coluna) EXPECT_TRUE(EquacoesFinitas(e)) << f;
    for (const auto& caso : EsforcosCombinacoes)
      for (const auto& estado : caso) EXPECT_TRUE(ValoresFinitos(estado)) << f;
    EXPECT_TRUE(ValoresFinitos(EsforcosBarras));
  }
}


// A load of negative values is the exact opposite of the positive one, axial
// share included, and the shares keep the bar in equilibrium.
TEST(CargasLineares, ANegativeLoadIsTheOppositeOfThePositiveOne) {
  // {q3,1, q3,2, q2,1, q2,2, t1, t2, angle 1, angle 2} on a 3 m bar.
  const std::vector<std::array<double, 8>> casos = {
      {-4, 2, 0, 0, 0, 0, 0, 90},     // axial trapezoid changing sign
      {5, 5, 0, 0, 0, 0, 60, 90},     // uniform at 60 degrees
      {2, -3, 1, 4, 0, 0, -30, 45},   // negative angle, both pairs
      {0, 0, -2, 6, 0, 0, 90, -120},  // the q2 pair alone, with its axial part
      {0, 0, 0, 0, 3, -1, 90, 90},    // torque
  };
  for (const auto& c : casos) {
    Apontar g = CargaDistribuida({0, 0, 0}, {3, 0, 0}, "G", "Dead", {c[0], c[1], c[2], c[3], c[4], c[5]}, c[6], c[7]);
    std::array<double, 13> positiva{}, negativa{}, factorada{};
    SomaForcasFixasLocais(g, positiva);
    SomaForcasFixasLocais(g, factorada, -1.2);
    for (int k = 1; k <= 6; ++k) g.Int[k] = -g.Int[k];
    SomaForcasFixasLocais(g, negativa);
    for (size_t k = 1; k <= 12; ++k) {
      EXPECT_EQ(negativa[k], -positiva[k]) << c[0] << " slot " << k;
      EXPECT_NEAR(factorada[k], -1.2 * positiva[k], 1e-12) << c[0] << " slot " << k;
    }
  }
  // -4 -> 2 kN/m along the axis over 3 m: (2u + v) L / 6 = -3 at end 1,
  // (u + 2v) L / 6 = 0 at end 2, together the load's -3 kN.
  std::array<double, 13> FL{};
  SomaForcasFixasLocais(CargaDistribuida({0, 0, 0}, {3, 0, 0}, "G", "Dead", {-4, 2}, 0), FL);
  EXPECT_NEAR(FL[1], -3, 1e-12);
  EXPECT_NEAR(FL[7], 0, 1e-12);
}

// Frames for the superposition checks: bars, fixed supports and named loads, with
// or without self weight ("PP").
struct PorticoTeste {
  std::vector<std::pair<Ponto, Ponto>> barras;
  std::vector<Ponto> apoios;
  std::vector<Apontar> cargas;
};

// A frame in the x-z plane with a diagonal brace; loads along and across the
// inclined brace, negative values and angles, trapezoids, point loads, a torque.
PorticoTeste Contraventado() {
  PorticoTeste p;
  p.barras = {{{0, 0, 0}, {0, 0, 4}}, {{6, 0, 0}, {6, 0, 4}}, {{0, 0, 4}, {6, 0, 4}}, {{0, 0, 0}, {6, 0, 4}}};
  p.apoios = {{0, 0, 0}, {6, 0, 0}};
  const Ponto a{0, 0, 0}, b{6, 0, 4}, t1{0, 0, 4}, t2{6, 0, 4};
  p.cargas = {
      CargaDistribuida(t1, t2, "G", "Dead", {8, 12}),
      CargaNodal(t2, "G", "Dead", {0, 0, -20}),
      CargaDistribuida(a, b, "B", "Live", {5, 5}, 56.31),
      CargaDistribuida(t1, t2, "B", "Live", {-2, 3}, 45),
      CargaDistribuida(a, t1, "W", "Wind", {0, 0, 2, 3}, 90, 80),
      CargaDistribuida(a, b, "W", "Wind", {-4, -2}, -30),
      CargaNodal(t1, "W", "Wind", {15, 0, 0}),
      CargaNodal(t1, "E", "Seismic", {10, 2, 0, 0, 0, 1}),
      CargaDistribuida(t1, t2, "E", "Seismic", {0, 0, 0, 0, 1, 2}),
  };
  return p;
}

// A gable frame: two columns and two rafters, the second one running down to the eave.
PorticoTeste DuasAguas() {
  PorticoTeste p;
  const Ponto b1{0, 0, 0}, b2{8, 0, 0}, e1{0, 0, 4}, e2{8, 0, 4}, c{4, 0, 6};
  p.barras = {{b1, e1}, {b2, e2}, {e1, c}, {c, e2}};
  p.apoios = {b1, b2};
  p.cargas = {
      CargaDistribuida(e1, c, "G", "Dead", {3, 3}, 63.43),
      CargaDistribuida(c, e2, "G", "Dead", {3, 3}, -63.43),
      CargaDistribuida(e1, c, "S", "Live", {2, 4}, 63.43),
      CargaDistribuida(c, e2, "S", "Live", {4, 2}, 116.57),
      CargaNodal(c, "S", "Live", {0, 0, -10}),
      CargaDistribuida(e1, c, "W", "Wind", {-3, -3}),
      CargaDistribuida(c, e2, "W", "Wind", {-1.5, -2.5}, -70),
      CargaDistribuida(b1, e1, "W", "Wind", {0, 0, 4, 4}, 90, 90),
      CargaNodal(c, "E", "Seismic", {5, 0, 0}),
  };
  return p;
}

// One solution: local end forces and displacements, polynomials and reactions.
struct Solucao {
  MTRZ_Type2 F, D;
  std::vector<Equacoes> eq;
  std::vector<LinhaReaccao> R;
};

class Superposicao : public Envolventes {
 protected:
  // The frame with the loads named `so` only (all when empty); self weight when
  // `so` is empty or "PP".
  void Monta(const PorticoTeste& p, const std::string& so) {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    for (const auto& [a, b] : p.barras) {
      Barra(a, b);
      FimDaLista(ListaCalculo)->Last->Int[10] = 25;
    }
    for (const Ponto& q : p.apoios) Apoio_(q, Fixo);
    for (const Apontar& g : p.cargas)
      if (so.empty() || g.Texto[1].latin1() == so) Junta(g);
    if (so.empty() || so == "PP") GeraCargasPesoProprio();
  }
  Solucao CasoUnico(const PorticoTeste& p, const std::string& nome) {
    Monta(p, nome);
    EXPECT_TRUE(ExecutaRigidez());
    EXPECT_TRUE(CalculaEsforcosCasoUnico());
    return {EsforcosBarras, DeslocamentosBarras, TabelaEquacoes[1][1], Unico()};
  }
  // Largest difference between every combination and state of the envelope and
  // the factored sum of the single cases; `onde` tells where it is.
  double Compara(const PorticoTeste& p, std::string& onde) {
    std::map<std::string, std::string> tipos{{"PP", "Dead"}};
    for (const Apontar& g : p.cargas) tipos[g.Texto[1].latin1()] = g.Texto[2].latin1();
    std::map<std::string, Solucao> casos;
    for (const auto& [nome, tipo] : tipos) casos[nome] = CasoUnico(p, nome);

    Monta(p, "");
    // By hand, as in the issue's braced frame, a negative dead factor and a
    // negative live one; then the standard set (wind and earthquake at -1.50).
    Comb("C", "0.9", "-1.2", "0", tipos.count("B") ? "B" : "S");
    Comb("N", "-0.8", "-0.5", "-1.5", tipos.count("B") ? "B" : "S", "W");
    GravaCombinacao({}, Combinacao{"K", {"1", "0", "0", "-2"}, {"", "", "E"}});
    QStringList L, W, E;
    NomesCargasPorTipo(ListaCalculo, L, W, E);
    GeraCombinacoesPadrao(NomesCombinacoes(ListaCalculo), L, W, E);
    const int nC = ContaCombinacoes(ListaCalculo);
    EXPECT_GE(nC, 10);
    EXPECT_TRUE(ExecutaRigidez());
    EXPECT_EQ(Envolvente(), nC);
    std::vector<const Apontar*> combinacoes;
    for (Aponta e = ListaCalculo; e->Next; e = e->Next)
      if (e->Tipos == Def_Car::Comb) combinacoes.push_back(e);

    double pior = 0;
    auto compara = [&](double obtido, double esperado, const std::string& o) {
      const double d = std::fabs(obtido - esperado);
      if (!(d <= pior)) {
        pior = d;
        onde = o + ": " + std::to_string(obtido) + " against " + std::to_string(esperado);
      }
    };
    const size_t nb = p.barras.size();
    for (int c = 1; c <= nC; ++c)
      for (int s = 1; s <= 2; ++s) {
        const Apontar& C = *combinacoes[static_cast<size_t>(c) - 1];
        // The factor of each load name: the dead loads always, others when named.
        auto factor = [&](const std::string& nome) {
          const std::string& tipo = tipos[nome];
          if (tipo == "Dead") return s == 1 ? 1.0 : C.Int[1];
          if (s == 1) return 0.0;
          bool nomeada = false;
          for (int k = 4; k <= 6; ++k) nomeada = nomeada || C.Texto[k].latin1() == nome;
          if (!nomeada) return 0.0;
          return tipo == "Live" ? C.Int[2] : tipo == "Wind" ? C.Int[3] : C.Int[4];
        };
        const std::string quem = C.Texto[1].latin1() + "/" + std::to_string(s);
        const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[c][s]);
        for (size_t i = 1; i <= nb; ++i) {
          const Equacoes& q = TabelaEquacoes[c][s][i];
          const double L = DeterminaDistancia(p.barras[i - 1].first, p.barras[i - 1].second);
          for (size_t k = 1; k <= 12; ++k) {
            double F = 0, D = 0;
            for (const auto& [nome, u] : casos) {
              F += factor(nome) * u.F[i][k];
              D += factor(nome) * u.D[i][k];
            }
            compara(EsforcosCombinacoes[c][s][i][k], F, quem + " bar " + std::to_string(i) + " F" + std::to_string(k));
            compara(DeslocamentosCombinacoes[c][s][i][k] * 1000, D * 1000,
                    quem + " bar " + std::to_string(i) + " D" + std::to_string(k) + " (mm)");
          }
          const Polinomio Equacoes::*unicos[] = {&Equacoes::Axial, &Equacoes::Torcao};
          const Direccao Equacoes::*direccoes[] = {&Equacoes::Transv, &Equacoes::Flector, &Equacoes::Deform};
          for (double x : {0.0, 0.3 * L, 0.71 * L, L}) {
            auto soma = [&](auto&& escolhe) {
              double v = 0;
              for (const auto& [nome, u] : casos) v += factor(nome) * escolhe(u.eq[i]).Valor(x);
              return v;
            };
            const std::string aqui = quem + " bar " + std::to_string(i) + " x " + std::to_string(x);
            for (auto m : unicos)
              compara((q.*m).Valor(x), soma([&](const Equacoes& e) -> const Polinomio& { return e.*m; }),
                      aqui + " axial/torsion");
            for (auto d : direccoes)
              for (auto dir : {&Direccao::Dir1, &Direccao::Dir2, &Direccao::Dir3}) {
                const double escala = d == &Equacoes::Deform ? 1000 : 1;  // displacements in mm
                compara(escala * (q.*d.*dir).Valor(x),
                        escala * soma([&](const Equacoes& e) -> const Polinomio& { return e.*d.*dir; }),
                        aqui + " shear/moment/displacement");
              }
          }
        }
        for (size_t a = 1; a <= p.apoios.size(); ++a)
          for (size_t j = 1; j <= 6; ++j) {
            double r = 0;
            for (const auto& [nome, u] : casos) r += factor(nome) * u.R[a][j];
            compara(R[a][j], r, quem + " support " + std::to_string(a) + " R" + std::to_string(j));
          }
      }
    return pior;
  }
};

TEST_F(Superposicao, EveryCombinationIsTheFactoredSumOfItsSingleCases) {
  for (const PorticoTeste& p : {Contraventado(), DuasAguas()}) {
    std::string onde;
    EXPECT_LT(Compara(p, onde), 1e-9) << onde;
  }
}

}  // namespace
