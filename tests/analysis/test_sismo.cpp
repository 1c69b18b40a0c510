// Earthquake loads: lumped weights by hand, the Rayleigh frequency and lateral
// force of a cantilever column, the prompts, and the runs that must leave no
// lateral load behind.
#include "analysis/core/CargasSismo.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Rigidez.h"
#include "properties/core/CargasLajePP.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "support/ModeloTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// q3 pair at angulo (q2 pair, if any, of value q2 at the same angle).
Apontar Distribuida(Ponto a, Ponto b, double q31, double q32, const char* tipo, double ang = 0, double angulo = 90,
                    double q2 = 0) {
  Apontar c;
  c.Tipos = Cargas;
  c.Pontos1 = a;
  c.Pontos2 = b;
  c.Ang = ang;
  c.Int[1] = q31;
  c.Int[2] = q32;
  c.Int[3] = c.Int[4] = q2;
  c.Int[7] = c.Int[8] = angulo;
  c.Texto[1] = "Q";
  c.Texto[2] = tipo;
  return c;
}

Apontar Nodal(Ponto p, double Fz, const char* tipo) {
  Apontar c;
  c.Tipos = Pontual;
  c.Pontos1 = c.Pontos2 = p;
  c.Int[3] = Fz;
  c.Texto[1] = "F";
  c.Texto[2] = tipo;
  return c;
}

TEST(PesosSismo, LumpedWeightsOfLoads) {
  struct Caso {
    const char* que;
    Apontar carga;
    std::vector<double> pesos;
  } casos[] = {
      // 10 x 6 / 20 x (7 + 3) x 10 = 30 at each end (a3z = +1 on a level bar).
      {"uniform dead q3", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 10, "Dead"), {30, 30}},
      // 0.3 x (70 + 60) = 39 and 0.3 x (30 + 140) = 51.
      {"trapezoid", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 20, "Dead"), {39, 51}},
      {"live: a fifth", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 10, "Live"), {6, 6}},
      // Rolled half a turn, local 3 points down: the weights take its sign.
      {"rolled 180", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 10, "Dead", 180), {-30, -30}},
      // A triangle: 0.3 x 70 = 21 and 0.3 x 30 = 9.
      {"q3,2 = 0", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 0, "Dead"), {21, 9}},
      // At 60 degrees only the vertical part, 10 sin 60 x 3 = 25.98, is a weight.
      {"60 degrees", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 10, "Dead", 0, 60),
       {15 * std::sqrt(3.0), 15 * std::sqrt(3.0)}},
      // A column's self weight, stored negative at the supplement of its angle: 2.25 x 3 / 2 at each end.
      {"column self weight", Distribuida({0, 0, 0}, {0, 0, 3}, -2.25, -2.25, "Dead", 0, 180, -2.25), {3.375, 3.375}},
      {"column drawn downwards", Distribuida({0, 0, 3}, {0, 0, 0}, -2.25, -2.25, "Dead", 0, 0, -2.25),
       {3.375, 3.375}},
      // The same values at 0 degrees push up the rising column.
      {"negative along the axis", Distribuida({0, 0, 0}, {0, 0, 3}, -2.25, -2.25, "Dead", 0, 0, -2.25),
       {-3.375, -3.375}},
      {"wind", Distribuida({0, 0, 0}, {6, 0, 0}, 10, 10, "Wind"), {}},
      {"live nodal", Nodal({1, 2, 3}, -50, "Live"), {10}},
      {"upward nodal", Nodal({1, 2, 3}, 50, "Dead"), {-50}},
      {"zero nodal", Nodal({1, 2, 3}, 0, "Dead"), {}},
      {"not a number", Nodal({NAN, 0, 0}, -50, "Dead"), {}},
  };
  for (const auto& c : casos) {
    const auto p = PesosCarga(c.carga);
    ASSERT_EQ(p.size(), c.pesos.size()) << c.que;
    for (size_t k = 0; k < p.size(); ++k) EXPECT_NEAR(p[k].W, c.pesos[k], 1e-9) << c.que;
  }
  EXPECT_NEAR(FrequenciaRayleigh(5, 0.00009), std::sqrt(5 * 9.8 / 0.00009) / (2 * M_PI), 1e-9);
  EXPECT_EQ(FrequenciaRayleigh(5, 0), 0.0);
  EXPECT_NEAR(FrequenciaRayleigh(-9.8, 9.8), 1 / (2 * M_PI) * std::sqrt(9.8), 1e-12);
  // Rigid only when the masses do not move, to rounding, against the model's size.
  EXPECT_TRUE(DireccaoRigida(0, 30, 2));
  EXPECT_TRUE(DireccaoRigida(30 * 1e-30, 30, 2));
  EXPECT_FALSE(DireccaoRigida(30 * 1e-20, 30, 2));  // 1e-10 m on a 2 m model
  EXPECT_TRUE(DireccaoRigida(5, 0, 2));             // no mass
}

class Sismo : public TesteAnalise {
 protected:
  void Junta(const Apontar& r) { AcrescentaNoFim(FimDaLista(ListaCalculo), r); }
  // A 3 m fixed column 0.3 x 0.3 m (E 30 GPa): lateral stiffness 3EI/L^3 = 2250 kN/m.
  void Coluna() {
    const double s = 0.3 * 0.3 * 0.3 * 0.3 / 12;
    AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 0}, {0, 0, 3}, 0.09, s, s, 0.00114);
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    AcrescentaApoio(FimDaLista(ListaCalculo), {0, 0, 0}, fixo);
  }
  std::vector<Aponta> Sismos() {
    std::vector<Aponta> v;
    for (Aponta e = ListaCalculo; e->Next; e = e->Next)
      if (e->Tipos == Pontual && e->Texto[1] == "Sism~1") v.push_back(e);
    return v;
  }
  void Cancela(int n) {
    for (int i = 0; i < n; ++i) caixas.RespondeEntrada(std::nullopt);
  }
  CaixasTeste caixas;
};

TEST_F(Sismo, EveryDeadLoadAndTheLiveShareAreLumpedByTheirVerticalPart) {
  // Portal: 3 m columns 0.3 x 0.3 (2.25 kN/m), a 6 m beam 0.3 x 0.5 (3.75 kN/m),
  // a dead triangle 0 -> 10 and 5 kN/m live on the beam:
  // 2 x 6.75 + 22.5 + 30 + 0.2 x 30 = 72 kN, all of the vertical load.
  AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 0}, {0, 0, 3}, 0.09, 1e-3, 1e-3, 1e-3);
  AcrescentaBarra(FimDaLista(ListaCalculo), {6, 0, 3}, {6, 0, 0}, 0.09, 1e-3, 1e-3, 1e-3);  // drawn downwards
  AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 3}, {6, 0, 3}, 0.15, 1e-3, 1e-3, 1e-3);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25;
  GeraCargasPesoProprio();
  Junta(Distribuida({0, 0, 3}, {6, 0, 3}, 0, 10, "Dead"));
  Junta(Distribuida({0, 0, 3}, {6, 0, 3}, 5, 5, "Live"));
  double soma = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    for (const PesoNodal& p : PesosCarga(*e)) soma += p.W;
  EXPECT_NEAR(soma, 72, 1e-9);
}

TEST_F(Sismo, LoadsOfARemovedReversedDuplicateWeighWhatTheAnalysisApplies) {
  // Portal of 6 x 3 m; the beam drawn twice, the second time reversed and rolled
  // 30 degrees, with the dead loads on the second one (in its own axes). Prepare
  // removes it and moves its loads to the first: the lumped weights are the
  // vertical load that the analysis then applies, which the reactions carry.
  const auto barra = [](Ponto a, Ponto b, double ang) {
    Apontar e = RegistoModelo(Elmnt, a, b);
    e.Ang = ang;
    e.Int[2] = 0.3, e.Int[3] = 0.5, e.Int[4] = 0.15, e.Int[5] = 0.003125, e.Int[6] = 0.001125;
    e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = 25;
    e.Texto[2] = "RC Beam";
    e.Texto[4] = "1";
    Poe(e);
  };
  for (double x : {0.0, 6.0}) {
    barra({x, 0, 0}, {x, 0, 3}, 0);
    Apontar s = RegistoModelo(Apoio, {x, 0, 0}, {x, 0, 0});
    for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
    Poe(s);
  }
  barra({0, 0, 3}, {6, 0, 3}, 0);
  barra({6, 0, 3}, {0, 0, 3}, 30);
  Apontar q = Distribuida({6, 0, 3}, {0, 0, 3}, 10, 20, "Dead", 30, 90, 4);
  q.Int[4] = 2;
  Poe(q);
  Poe(Distribuida({6, 0, 3}, {0, 0, 3}, 12, 12, "Dead", 30, 60));
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected bars
  ASSERT_TRUE(PreparaEstrutura());
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras));
  double vertical = 0;
  for (const auto& r : ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false)) vertical += r[3];
  double pesos = 0;
  for (const PesoNodal& p : PesosLista(ListaCalculo)) pesos += p.W;
  ASSERT_GT(vertical, 100);
  EXPECT_NEAR(pesos, vertical, 1e-9 * vertical);
}

TEST_F(Sismo, StiffPostGetsItsFrequencyAndForce) {
  // 2 m post 0.5 x 0.5, E 30 GPa: k = 3EI/L^3 = 58594 kN/m; under 30 kN
  // f = sqrt(k g / W) / 2 pi = 22.019 Hz and F = c a W / (q g) = 0.676 kN.
  const double s = 0.5 * 0.5 * 0.5 * 0.5 / 12;
  AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 0}, {0, 0, 2}, 0.25, s, s, 0.0088);
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  AcrescentaApoio(FimDaLista(ListaCalculo), {0, 0, 0}, fixo);
  Junta(Nodal({0, 0, 2}, -30, "Dead"));
  ASSERT_TRUE(ExecutaRigidez());
  Cancela(4);
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  ASSERT_EQ(caixas.Chamadas().size(), 4u);
  EXPECT_TRUE(caixas.Chamadas()[2].texto.contains("frequency 22.019,"));
  EXPECT_TRUE(caixas.Chamadas()[3].texto.contains("frequency 22.019,"));
  const auto v = Sismos();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_NEAR(v[0]->Int[1], 0.3 * 1.84 * 30 / (9.8 * 2.5), 1e-6);
  EXPECT_NEAR(v[0]->Int[2], 0.3 * 1.84 * 30 / (9.8 * 2.5), 1e-6);
}

TEST_F(Sismo, ADirectionWithoutLateralFlexibilityIsReported) {
  // The column's top held along x only: no sway along x, the cantilever along y.
  Coluna();
  const double soX[6] = {1, 0, 0, 0, 0, 0};
  AcrescentaApoio(FimDaLista(ListaCalculo), {0, 0, 3}, soX);
  Junta(Nodal({0, 0, 3}, -100, "Dead"));
  ASSERT_TRUE(ExecutaRigidez());
  Cancela(4);
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"The structure has no lateral flexibility along x: no earthquake force is "
                                            "applied in that direction!"});
  EXPECT_TRUE(caixas.Chamadas()[3].texto.contains("frequency 0.000,"));
  EXPECT_TRUE(caixas.Chamadas()[4].texto.contains("frequency 2.363,"));
  const auto v = Sismos();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0]->Int[1], 0.0);
  EXPECT_NEAR(v[0]->Int[2], 2.25306, 1e-4);
}

// A coefficient or behaviour factor outside its physical range is refused with a
// box naming it and asked again; the loads then come from the answers accepted.
TEST_F(Sismo, OutOfRangeCoefficientsAreAskedAgain) {
  Coluna();
  Junta(Nodal({0, 0, 3}, -100, "Dead"));
  ASSERT_TRUE(ExecutaRigidez());
  for (const char* t : {"-0.5", "2", "0.3", "1e-300", "-2.5", "11", "2.5", "-1", "1.84"}) caixas.RespondeEntrada(QString(t));
  Cancela(1);
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_TRUE(caixas.SemRespostas());
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The earthquake coefficient must lie between 0 and 1!",
                                             "The earthquake coefficient must lie between 0 and 1!",
                                             "The structure behaviour factor must lie between 1 and 10!",
                                             "The structure behaviour factor must lie between 1 and 10!",
                                             "The structure behaviour factor must lie between 1 and 10!",
                                             "The acceleration on Xx must lie between 0 and 100!"}));
  // F = c a W / (q g) = 0.3 x 1.84 x 100 / (2.5 x 9.8).
  auto s = Sismos();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0]->Int[1], 2.25306, 1e-4);
}

TEST_F(Sismo, CantileverColumnFrequencyAndForce) {
  Coluna();
  // 60 dead + a fifth of 200 live = 100 kN at the top; the load off the structure
  // keeps its weight.
  Junta(Nodal({0, 0, 3}, -60, "Dead"));
  Junta(Nodal({0, 0, 3}, -200, "Live"));
  Junta(Nodal({9, 9, 9}, -7, "Dead"));
  ASSERT_TRUE(ExecutaRigidez());
  // Text that does not convert and a zero behaviour factor are asked again; Cancel takes the default.
  caixas.RespondeEntrada(QStringLiteral("abc"));
  caixas.RespondeEntrada(QStringLiteral("0.3"));
  caixas.RespondeEntrada(QStringLiteral("0"));
  Cancela(3);
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_TRUE(caixas.SemRespostas());
  ASSERT_EQ(caixas.Chamadas().size(), 6u);
  const auto& x = caixas.Chamadas()[4];
  // d = PL^3/3EI = 100/2250 m; f = sqrt(9.8/d)/2pi = 2.363 Hz.
  EXPECT_EQ(x.titulo, QStringLiteral("Earthquake"));
  EXPECT_EQ(x.texto, QString::fromUtf8("Insert Acceleration Sismic on Xx\u00B4s direction, for structure frequency 2.363, [m/s2] ?"));
  EXPECT_EQ(x.defeito, QStringLiteral("1.84"));
  EXPECT_EQ(caixas.Chamadas()[2].titulo, QStringLiteral("earthquake"));
  EXPECT_EQ(caixas.Chamadas()[2].texto, QStringLiteral("Structure Behavior [Gantry-2.5|Main Wall-1.5|Wall-Gantry-2.0] ?"));
  EXPECT_EQ(caixas.Chamadas()[3].texto, caixas.Chamadas()[2].texto);
  EXPECT_TRUE(caixas.Chamadas()[5].texto.contains(QString::fromUtf8("Yy\u00B4s direction, for structure frequency 2.363,")));

  // One mass: F = c a W / (q g) = 0.3 x 1.84 x 100 / (2.5 x 9.8) = 2.253 kN.
  auto s = Sismos();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[0]->Int[1], 2.25306, 1e-4);
  EXPECT_NEAR(s[0]->Int[2], 2.25306, 1e-4);
  EXPECT_EQ(s[0]->Int[3], 0.0);
  EXPECT_EQ(s[0]->Texto[2], "Seismic");
  EXPECT_TRUE(s[0]->Gravar && s[0]->Visivel && s[0]->Calcular);
  EXPECT_EQ(s[1]->Int[1], 7.0);
  EXPECT_EQ(s[1]->Int[2], 7.0);

  // A second run replaces the loads of the first.
  caixas.Limpa();
  Cancela(4);
  CalculaSismo(ListaCalculo, MatrizesT);
  s = Sismos();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NEAR(s[0]->Int[1], 2.25306, 1e-4);
  EXPECT_TRUE(caixas.Chamadas()[2].texto.contains("frequency 2.363,"));
}

TEST_F(Sismo, NoWeightGivesZeroFrequenciesAndNoLoads) {
  Coluna();
  ASSERT_TRUE(ExecutaRigidez());
  Cancela(4);
  CalculaSismo(ListaCalculo, MatrizesT);
  ASSERT_EQ(caixas.Chamadas().size(), 4u);
  EXPECT_TRUE(caixas.Chamadas()[2].texto.contains("frequency 0.000,"));
  EXPECT_TRUE(caixas.Chamadas()[3].texto.contains("frequency 0.000,"));
  EXPECT_TRUE(Sismos().empty());
}

TEST_F(Sismo, WithoutAFactorisationNoLateralLoadIsLeft) {
  Coluna();
  Junta(Nodal({0, 0, 3}, -100, "Dead"));
  // Never factorised.
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_TRUE(Sismos().empty());

  // Factorised, then the bars changed.
  ASSERT_TRUE(ExecutaRigidez());
  AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 3}, {4, 0, 3}, 0.09, 1e-3, 1e-3, 1e-3);
  caixas.Limpa();
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_TRUE(Sismos().empty());

  // Factorised, then a support freed: the same bars, another numbering.
  ReiniciaEstadoAnalise();
  Coluna();
  Junta(Nodal({0, 0, 3}, -100, "Dead"));
  ASSERT_TRUE(ExecutaRigidez());
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    if (e->Tipos == Apoio) e->Int[6] = 0;
  caixas.Limpa();
  CalculaSismo(ListaCalculo, MatrizesT);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_TRUE(Sismos().empty());
  EXPECT_FALSE(NumeracaoDaLista(ListaCalculo));  // "Efforts" refuses too
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    if (e->Tipos == Apoio) e->Int[6] = 1;

  // Factorised, then the working files lost: the solver reports.
  ASSERT_TRUE(ExecutaRigidez());
  ApagaFicheirosRigidez();
  caixas.Limpa();
  CalculaSismo(ListaCalculo, MatrizesT);
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(Sismos().empty());
  for (const auto& c : caixas.Chamadas()) EXPECT_NE(c.tipo, ChamadaCaixa::Entrada);
}

TEST_F(Sismo, MenuCommandRunsTheEarthquakeStep) {
  Coluna();
  Junta(Nodal({0, 0, 3}, -100, "Dead"));
  RigidezCalculada = true;
  CalculaSismos();
  EXPECT_EQ(caixas.Mensagens(),
            (QStringList{"The Loads of Earthquake are not visible!", "Calculate First the Rigidity!"}));
  EXPECT_TRUE(RigidezCalculada);
  EXPECT_TRUE(Sismos().empty());
}

}  // namespace
