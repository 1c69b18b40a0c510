// Fixed-end forces, load vectors, single-case efforts and the polynomial listing
// against beam-table and hand results.
#include "analysis/core/CargasAnalise.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/ListagemPolinomio.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Rigidez.h"
#include "support/CalculoTeste.h"
#include "support/GeraPortico.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Restraint flags for Apoio_, with 1 on all six degrees of freedom: a fully fixed support. The
// cantilevers below, rooted on it, give the hand value -PL at the root.
const double Fixo[6] = {1, 1, 1, 1, 1, 1};
// Section of the hand calculations: EA = 4.5e6, EI2 = 93750, EI3 = 33750, GJ = 156250.
const double A = 0.15, I2 = 0.003125, I3 = 0.001125, J = 0.0125;

// Int[1..2] hold the first pair of intensities (start, end), Int[3..4] the second pair and
// Int[5..6] the torque. Int[7] and Int[8] are the angles of the two pairs, 90 by default. The
// tests that write Int directly rely on this layout.
Apontar Carga(Ponto a, Ponto b, std::initializer_list<double> v, double ang1 = 90, double ang2 = 90) {
  return CargaDistribuida(a, b, "L1", "Live", v, ang1, ang2);
}

Apontar Nodal(Ponto p, std::initializer_list<double> v) { return CargaNodal(p, "", "", v); }

class Esforcos : public CalculoTeste {
 protected:
  // Appends a bar at the end of the calculation list with the hand-calculation section. ang is the
  // roll about the bar axis, in degrees.
  void Barra(Ponto a, Ponto b, double ang = 0) { AcrescentaBarra(Fim(), a, b, A, I2, I3, J, ang); }
  // Rigidity must succeed before the single case is solved. The first failure stops the run and
  // returns false.
  bool Analisa() {
    if (!ExecutaRigidez()) return false;
    return CalculaEsforcosCasoUnico();
  }
  // Polynomials of the single case. Bars are counted from 1 in list order, and slot 0 is left
  // unused.
  const Equacoes& Eq(int bar) { return TabelaEquacoes[1][1][static_cast<size_t>(bar)]; }
};

// Each case resets the state, draws one 6 m bar along x and writes the load straight into Int. For
// q = 10 uniform at 90 degrees, the expected values are end shears qL/2 = 30 and end moments -/+
// qL²/12 = -/+30, on local dofs 3, 9, 5 and 11.
TEST_F(Esforcos, FixedEndForcesOfTheBeamTables) {
  const double q = 10, t = 4, L = 6;
  struct Caso {
    const char* nome;
    std::vector<double> v;
    double a1, a2;
    std::map<int, double> esperado;  // local dof -> value; the others 0
  } casos[] = {
      {"uniform q3 at 90", {q, q}, 90, 90, {{3, q * L / 2}, {9, q * L / 2}, {5, -q * L * L / 12}, {11, q * L * L / 12}}},
      {"uniform q3 at -90", {q, q}, -90, 90, {{3, q * L / 2}, {9, q * L / 2}, {5, -q * L * L / 12}, {11, q * L * L / 12}}},
      {"triangular q3", {0, q}, 90, 90,
       {{3, 3 * q * L / 20}, {9, 7 * q * L / 20}, {5, -q * L * L / 30}, {11, q * L * L / 20}}},
      {"uniform q2 at 90", {0, 0, q, q}, 90, 90,
       {{2, q * L / 2}, {8, q * L / 2}, {6, q * L * L / 12}, {12, -q * L * L / 12}}},
      {"uniform torque", {0, 0, 0, 0, t, t}, 90, 90, {{4, -t * L / 2}, {10, -t * L / 2}}},
      {"falling torque", {0, 0, 0, 0, t, 0}, 90, 90, {{4, -7 * t * L / 20}, {10, -3 * t * L / 20}}},
      {"axial at 0", {0, q}, 0, 90, {{1, q * L / 6}, {7, q * L / 3}}},
      // Both pairs inclined: only the first pair's axial share counts.
      {"both pairs", {q, q, q, q}, 30, 60,
       {{1, std::cos(M_PI / 6) * q * L / 2}, {7, std::cos(M_PI / 6) * q * L / 2}, {3, 0.5 * q * L / 2},
        {9, 0.5 * q * L / 2}, {5, -0.5 * q * L * L / 12}, {11, 0.5 * q * L * L / 12},
        {2, std::sin(M_PI / 3) * q * L / 2}, {8, std::sin(M_PI / 3) * q * L / 2},
        {6, std::sin(M_PI / 3) * q * L * L / 12}, {12, -std::sin(M_PI / 3) * q * L * L / 12}}},
  };
  for (const auto& c : casos) {
    ReiniciaEstadoAnalise();
    Barra({0, 0, 0}, {L, 0, 0});
    Apontar g = Carga({0, 0, 0}, {L, 0, 0}, {});
    for (size_t k = 0; k < c.v.size(); ++k) g.Int[k + 1] = c.v[k];
    g.Int[7] = c.a1;
    g.Int[8] = c.a2;
    Junta(g);
    // The transformation matrices must exist before ForcasFixasCargas, since the global row is
    // built from the local one through them.
    DeterminaT(MatrizesT);
    ForcasFixasCargas(ListaCalculo, MatrizesT);
    for (int k = 1; k <= 12; ++k) {
      const double e = c.esperado.count(k) ? c.esperado.at(k) : 0.0;
      EXPECT_NEAR(ForcasFixasLocais[1][static_cast<size_t>(k)], e, 1e-9) << c.nome << " FL" << k;
      // A level bar at roll 0 has local = global axes.
      EXPECT_NEAR(ForcasFixasGlobais[1][static_cast<size_t>(k)], e, 1e-9) << c.nome << " FG" << k;
    }
  }
  // The axial remainder of cos(+-90 deg) takes the sign of the angle.
  ReiniciaEstadoAnalise();
  Barra({0, 0, 0}, {L, 0, 0});
  Junta(Carga({0, 0, 0}, {L, 0, 0}, {q, q}, -90));
  DeterminaT(MatrizesT);
  ForcasFixasCargas(ListaCalculo, MatrizesT);
  // With -90 degrees the axial share is not exactly zero. It must be negative and smaller than
  // 1e-12 in size.
  EXPECT_LT(ForcasFixasLocais[1][1], 0.0);
  EXPECT_GT(ForcasFixasLocais[1][1], -1e-12);
}

// Bar 1 runs from the origin to (3,4,2), rolled 30 degrees, so L = sqrt(9+16+4) = sqrt(29). Bar 2
// carries no load and must stay all zeros.
TEST_F(Esforcos, LoadsFindTheirBarAndNodeOrFallAside) {
  // An inclined, rolled bar with two loads: global row = T' (sum of both local rows).
  Barra({0, 0, 0}, {3, 4, 2}, 30);
  Barra({3, 4, 2}, {6, 4, 2});
  Junta(Carga({0, 0, 0}, {3, 4, 2}, {5, 5}));
  Junta(Carga({0, 0, 0}, {3, 4, 2}, {0, 0, 2, 6, 1, 1}, 90, 45));
  // This load's ends are in the opposite order to bar 2, so no bar matches it.
  Junta(Carga({6, 4, 2}, {3, 4, 2}, {7, 7}));  // ends in the opposite order: no bar
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({0, 0, 0}, {100, 100, 100, 1, 1, 1}));  // on a fixed node
  Junta(Nodal({6, 4, 2}, {1, 2, 3, 4, 5, 6}));
  Junta(Nodal({9, 9, 9}, {1, 1, 1, 1, 1, 1}));  // at no node
  NumeraEquacoes(ListaCalculo);
  DeterminaT(MatrizesT);
  ForcasFixasCargas(ListaCalculo, MatrizesT);
  const double L = std::sqrt(29.0);
  std::array<double, 13> soma{};
  // Local row by hand: q3 = 5 uniform; q2 2 -> 6 at 45 deg (axial counted: first pair empty); torque 1.
  const double s45 = std::sin(M_PI / 4);
  // Uniform q3 = 5 gives end shears 5L/2 and end moments -/+5L²/12.
  soma[3] = 5 * L / 2;
  soma[9] = 5 * L / 2;
  soma[5] = -5 * L * L / 12;
  soma[11] = 5 * L * L / 12;
  soma[1] = s45 * (4 * L / 6 + L);      // cos 45 x (|6-2| L/6 + 2 L/2)
  soma[7] = s45 * (4 * L / 3 + L);
  // The trapezoid runs from qa = 2 to qb = 6 and is scaled by sin 45. The end shears are
  // (7qa+3qb)L/20 and (3qa+7qb)L/20. The end moments are (3qa+2qb)L²/60 and (2qa+3qb)L²/60.
  soma[2] = s45 * (7 * 2 + 3 * 6) * L / 20;
  soma[8] = s45 * (3 * 2 + 7 * 6) * L / 20;
  soma[6] = s45 * (3 * 2 + 2 * 6) * L * L / 60;
  soma[12] = -s45 * (2 * 2 + 3 * 6) * L * L / 60;
  // The uniform torque of 1 gives -tL/2 at each end.
  soma[4] = -L / 2;
  soma[10] = -L / 2;
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(ForcasFixasLocais[1][static_cast<size_t>(k)], soma[static_cast<size_t>(k)], 1e-9) << k;
  DeterminaT(MatrizesT);
  // Global component c is the sum over r of T(r,c) times local row r, which is the transpose of T
  // applied to the local row.
  for (int c = 1; c <= 12; ++c) {
    double g = 0;
    for (int r = 1; r <= 12; ++r) g += EntradaT(MatrizesT[1], r, c) * soma[static_cast<size_t>(r)];
    EXPECT_NEAR(ForcasFixasGlobais[1][static_cast<size_t>(c)], g, 1e-9) << c;
  }
  // The unmatched load of 7 over 3 m lands in row 0 as 7 × 3 / 2.
  EXPECT_NEAR(ForcasFixasLocais[0][3], 7 * 3 / 2.0, 1e-9);  // the reversed load went to row 0
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(ForcasFixasLocais[2][static_cast<size_t>(k)], 0.0);

  NumeraEquacoes(ListaCalculo);
  VectorCargasNodais(ListaCalculo);
  // The vector holds slot 0 plus one entry per equation.
  ASSERT_EQ(static_cast<int>(VectorCargas.size()), NumEquacoes + 1);
  // The vector stores the applied load with its sign reversed. The fixed node's six components sum
  // to 100+100+100+1+1+1 = 303, and all of it goes to slot 0 because a restrained dof has no
  // equation.
  EXPECT_EQ(VectorCargas[0], -303.0);  // the fixed node's load, all in slot 0
  const NoEstrutura* no = ProcuraNo({6, 4, 2});
  // Each component k of the free node's load goes to that node's equation NumEq[k] as -k.
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(VectorCargas[static_cast<size_t>(no->NumEq[k])], -k);
  double total = 0;
  for (size_t s = 1; s < VectorCargas.size(); ++s) total += VectorCargas[s];
  // Only the free node's -(1+2+...+6) = -21 is counted. The load at (9,9,9) matches no node and is
  // dropped.
  EXPECT_EQ(total, -21.0);  // the load at no node is skipped

  // VectorCargasSismo takes only the loads named "Sism~1". Dof 1 of the node, which held -1 from
  // the ordinary loads, reads 0 afterwards.
  Apontar sismo = Nodal({6, 4, 2}, {0, 0, 0, 0, 0, 9});
  sismo.Texto[1] = "Sism~1";
  Junta(sismo);
  VectorCargasSismo(ListaCalculo);
  EXPECT_EQ(VectorCargas[static_cast<size_t>(no->NumEq[6])], -9.0);
  EXPECT_EQ(VectorCargas[static_cast<size_t>(no->NumEq[1])], 0.0);
}

// P = 10 at the tip of a 3 m cantilever with EI2 = 93750. The moment is -30 + 10x. The deflection
// polynomial has a2 = -PL/2EI = -1.6e-4 and a3 = P/6EI = 1.7778e-5. At the tip this gives
// -270/281250 = -0.00096.
TEST_F(Esforcos, CantileverWithTipLoad) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({3, 0, 0}, {0, 0, -10, 0, 0, 0}));
  ASSERT_TRUE(Analisa());
  EXPECT_EQ(NumCasos, 1);
  EXPECT_EQ(NumColunas, 1);
  const Equacoes& e = Eq(1);
  EXPECT_NEAR(e.Transv.Dir3.c, 10, 1e-6);
  EXPECT_NEAR(e.Flector.Dir3.c, -30, 1e-5);  // -PL
  EXPECT_NEAR(e.Flector.Dir3.a1, 10, 1e-6);
  EXPECT_NEAR(e.Deform.Dir3.a2, -1.6e-4, 1e-9);
  EXPECT_NEAR(e.Deform.Dir3.a3, 1.7778e-5, 1e-9);
  EXPECT_NEAR(e.Deform.Dir3.Valor(3), -0.00096, 1e-8);  // -PL^3/3EI2
  EXPECT_EQ(e.Transv.Dir1.c, 0.0);
  EXPECT_EQ(e.Flector.Dir1.a1, 0.0);

  // The listings of the moment and of the deformed shape.
  TipoDiagrama = 5;
  Apontar b = *ListaCalculo;
  EXPECT_EQ(ListaEquacoesElemento(b),
            QStringList{"[1,Dir=3]:=0.000x5',0.000x4',0.000x3',0.000x2',10.000x',-30.000 [kNm]"});
  TipoDiagrama = 7;
  const QStringList d = ListaEquacoesElemento(b);
  ASSERT_FALSE(d.isEmpty());
  EXPECT_EQ(d.last().toStdString(), "Max[0.000,Dir=3]:=0.000 [m]");
  // The deformed-shape coefficients appear in millimetres: a2 = -1.6e-4 m prints as -0.160 and a3
  // = 1.78e-5 m as 0.018.
  EXPECT_EQ(d.value(2).toStdString(), "[1,Dir=3]:=0.000x5',0.000x4',0.018x3',-0.160x2',0.000x',0.000 [mm]");
}

TEST_F(Esforcos, SimplySupportedBeamUnderUniformLoad) {
  // The left support restrains dofs 1 to 4 and the right one dofs 2 and 3, so both ends rotate
  // freely about the loaded bending axis.
  const double esquerdo[6] = {1, 1, 1, 1, 0, 0}, direito[6] = {0, 1, 1, 0, 0, 0};
  Barra({0, 0, 0}, {6, 0, 0});
  Apoio_({0, 0, 0}, esquerdo);
  Apoio_({6, 0, 0}, direito);
  Junta(Carga({0, 0, 0}, {6, 0, 0}, {10, 10}));
  ASSERT_TRUE(Analisa());
  // With q = 10 and L = 6, the moment is 30x - 5x² and the shear is 30 - 10x. The deflection terms
  // are a1 = -qL³/24EI = -0.00096, a3 = qL/12EI = 5.333e-5 and a4 = -q/24EI = -4.444e-6.
  const Equacoes& e = Eq(1);
  EXPECT_NEAR(e.Flector.Dir3.c, 0, 1e-6);
  EXPECT_NEAR(e.Flector.Dir3.a1, 30, 1e-6);
  EXPECT_NEAR(e.Flector.Dir3.a2, -5, 1e-12);
  EXPECT_NEAR(e.Flector.Dir3.Valor(3), 45, 1e-6);  // qL^2/8
  EXPECT_NEAR(e.Transv.Dir3.c, 30, 1e-6);
  EXPECT_NEAR(e.Transv.Dir3.a1, -10, 1e-12);
  EXPECT_NEAR(e.Transv.Dir3.a2, 0, 1e-12);
  EXPECT_NEAR(e.Deform.Dir3.a1, -0.00096, 1e-9);  // qL^3/24EI2
  EXPECT_NEAR(e.Deform.Dir3.a3, 5.3333e-5, 1e-9);
  EXPECT_NEAR(e.Deform.Dir3.a4, -4.4444e-6, 1e-10);
  EXPECT_NEAR(e.Deform.Dir3.Valor(3), -0.0018, 1e-8);  // 5qL^4/384EI2

  // Moment listing: the vertex is found within one step before x = 3.
  TipoDiagrama = 5;
  const QStringList l = ListaEquacoesElemento(*ListaCalculo);
  ASSERT_GE(l.size(), 2);
  // 45 - 5 x 0.01^2 at 2.99
  EXPECT_TRUE(l[1] == "Max[2.990,Dir=3]:=44.999 [kNm]" || l[1] == "Max[2.990,Dir=3]:=45.000 [kNm]" ||
              l[1] == "Max[3.000,Dir=3]:=45.000 [kNm]")
      << l[1].toStdString();
}

// Every polynomial closes on the end values of its bar at x = L.
void VerificaFecho(int i, const Apontar& barra) {
  // The tolerances scale with the largest end force, at least 1, and the largest end displacement,
  // at least 1e-6. This keeps the checks relative on heavy and light bars alike.
  const double L = std::sqrt(std::pow(barra.Pontos2.x - barra.Pontos1.x, 2) + std::pow(barra.Pontos2.y - barra.Pontos1.y, 2) +
                             std::pow(barra.Pontos2.z - barra.Pontos1.z, 2));
  const Equacoes& e = TabelaEquacoes[1][1][static_cast<size_t>(i)];
  const auto& F = EsforcosBarras[static_cast<size_t>(i)];
  const auto& D = DeslocamentosBarras[static_cast<size_t>(i)];
  double escalaF = 1, escalaD = 1e-6;
  for (int k = 1; k <= 12; ++k) {
    escalaF = std::max(escalaF, std::fabs(F[static_cast<size_t>(k)]));
    escalaD = std::max(escalaD, std::fabs(D[static_cast<size_t>(k)]));
  }
  const double tf = 1e-7 * escalaF, td = 1e-6 * escalaD;
  // The sign rules at x = L are fixed. Axial and minor-axis moment equal F[7] and F[12]. Both
  // shears, the torque and the major-axis moment equal minus F[8] to F[11]. Deflections equal D[7]
  // to D[9].
  EXPECT_NEAR(e.Axial.Valor(L), F[7], tf) << "bar " << i;
  EXPECT_NEAR(e.Transv.Dir2.Valor(L), -F[8], tf) << "bar " << i;
  EXPECT_NEAR(e.Transv.Dir3.Valor(L), -F[9], tf) << "bar " << i;
  EXPECT_NEAR(e.Torcao.Valor(L), -F[10], tf) << "bar " << i;
  EXPECT_NEAR(e.Flector.Dir3.Valor(L), -F[11], tf) << "bar " << i;
  EXPECT_NEAR(e.Flector.Dir2.Valor(L), F[12], tf) << "bar " << i;
  EXPECT_NEAR(e.Deform.Dir1.Valor(L), D[7], td) << "bar " << i;
  EXPECT_NEAR(e.Deform.Dir2.Valor(L), D[8], td) << "bar " << i;
  EXPECT_NEAR(e.Deform.Dir3.Valor(L), D[9], td) << "bar " << i;
}

TEST_F(Esforcos, PolynomialsCloseOnTheEndValuesOfPortalAndCantilevers) {
  // Portal frame with a rolled beam, loads in every direction, a lateral load.
  Barra({0, 0, 0}, {0, 0, 4});
  Barra({0, 0, 4}, {6, 0, 4}, 20);
  Barra({6, 0, 0}, {6, 0, 4});
  Apoio_({0, 0, 0}, Fixo);
  Apoio_({6, 0, 0}, Fixo);
  Junta(Carga({0, 0, 4}, {6, 0, 4}, {12, 4, 3, 8, 2, 5}, 75, 100));
  Junta(Carga({0, 0, 0}, {0, 0, 4}, {0, 0, 2, 6}, 90, 60));
  Junta(Carga({6, 0, 0}, {6, 0, 4}, {0, 3, 0, 0, 1, 0}, -30));
  Junta(Nodal({0, 0, 4}, {5, 2, -3, 1, 0.5, 2}));
  ASSERT_TRUE(Analisa());
  // Only Elmnt records are counted, so i is the bar's index in the equation table.
  int i = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    if (e->Tipos == Elmnt) VerificaFecho(++i, *e);

  // Cantilevers with a rising torque and a rising axial pair.
  struct Caso {
    std::vector<double> v;
    double ang;
  } casos[] = {{{0, 0, 0, 0, 0, 6}, 90}, {{0, 6}, 0}};
  for (const auto& c : casos) {
    ReiniciaEstadoAnalise();
    Barra({0, 0, 0}, {3, 0, 0});
    Apoio_({0, 0, 0}, Fixo);
    Apontar g = Carga({0, 0, 0}, {3, 0, 0}, {});
    for (size_t k = 0; k < c.v.size(); ++k) g.Int[k + 1] = c.v[k];
    g.Int[7] = c.ang;
    Junta(g);
    ASSERT_TRUE(Analisa());
    VerificaFecho(1, *ListaCalculo);
    const Polinomio& p = c.ang == 0 ? Eq(1).Axial : Eq(1).Torcao;  // -9 + x^2 either way
    EXPECT_NEAR(p.c, -9, 1e-6);
    EXPECT_NEAR(p.a1, 0, 1e-9);
    EXPECT_NEAR(p.a2, 1, 1e-9);
    EXPECT_NEAR(p.Valor(3), 0, 1e-6);
  }
}

// The bar runs from (0,0,3) to (4,0,0), so it is 5 m long. At -53.13 degrees, 2.5 per metre splits
// in magnitude into 1.5 axial (cos 0.6) and 2 transverse (sin 0.8). The ends then carry 1.5 × 5/2
// = 3.75 and 2 × 5/2 = 5, and the end moment is 2 × 25/12 = 4.1667. The moment polynomial is
// -4.1667 + 5x - x².
TEST_F(Esforcos, SelfWeightOfALeaningBarFixedAtBothEnds) {
  Barra({0, 0, 3}, {4, 0, 0});
  Apoio_({0, 0, 3}, Fixo);
  Apoio_({4, 0, 0}, Fixo);
  Apontar g = Carga({0, 0, 3}, {4, 0, 0}, {2.5, 2.5}, -53.130102);
  g.Texto[1] = "PP";
  Junta(g);
  // Two fixed ends: nothing to solve; the end forces are the fixed-end forces.
  ASSERT_TRUE(Analisa());
  const auto& F = EsforcosBarras[1];
  EXPECT_NEAR(F[1], -3.75, 1e-5);
  EXPECT_NEAR(F[7], -3.75, 1e-5);
  EXPECT_NEAR(F[3], 5, 1e-5);
  EXPECT_NEAR(F[9], 5, 1e-5);
  EXPECT_NEAR(F[5], -4.1667, 1e-4);
  const Equacoes& e = Eq(1);
  EXPECT_NEAR(e.Axial.c, 3.75, 1e-5);
  EXPECT_NEAR(e.Axial.a1, -1.5, 1e-6);
  EXPECT_NEAR(e.Axial.a2, 0, 1e-9);
  EXPECT_NEAR(e.Flector.Dir3.c, -4.1667, 1e-4);
  EXPECT_NEAR(e.Flector.Dir3.a1, 5, 1e-5);
  EXPECT_NEAR(e.Flector.Dir3.a2, -1, 1e-6);
}

TEST_F(Esforcos, EffortsNeedTheRigidityOfThePresentListAndAWholeSolve) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({3, 0, 0}, {0, 0, -10, 0, 0, 0}));
  // Without a rigidity run the solve is refused, and no polynomial table is created.
  EXPECT_FALSE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_TRUE(TabelaEquacoes.empty());

  ASSERT_TRUE(Analisa());
  const double antes = Eq(1).Flector.Dir3.c;
  caixas.Limpa();
  // The list now differs from the one whose rigidity was computed. The refusal leaves the earlier
  // table untouched: slot 0 plus bar 1.
  Barra({3, 0, 0}, {6, 0, 0});  // a bar added since "Rigidity"
  EXPECT_FALSE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  EXPECT_EQ(TabelaEquacoes[1][1].size(), 2u);
  EXPECT_EQ(Eq(1).Flector.Dir3.c, antes);

  // A vanished stiffness file: the solve fails, nothing is stored.
  ReiniciaEstadoAnalise();
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({3, 0, 0}, {0, 0, -10, 0, 0, 0}));
  ASSERT_TRUE(ExecutaRigidez());
  caixas.Limpa();
  // Deleting the stiffness file from the temporary folder makes the solve fail. The one message it
  // shows names the file.
  QFile::remove(PastaTemporaria + "Tempsas.tmp");
  EXPECT_FALSE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens().value(0).contains("Tempsas.tmp"));
  EXPECT_TRUE(TabelaEquacoes.empty());
}

TEST_F(Esforcos, OverflowingResultsStopTheEffortsAndKeepNothing) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({3, 0, 0}, {0, 0, -1e308, 0, 0, 0}));
  ASSERT_TRUE(ExecutaRigidez());
  // Both flags are set by hand, as if left over from a successful earlier run. The failed solve
  // must clear EsforcosCalculados and keep only finite values.
  RigidezCalculada = true;
  EsforcosCalculados = true;  // from an earlier load case
  EXPECT_FALSE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Numerical overflow: check loads and bar properties!"});
  EXPECT_FALSE(EsforcosCalculados);
  EXPECT_TRUE(TabelaEquacoes.empty());
  for (double v : Deslocamentos) EXPECT_TRUE(std::isfinite(v));
  for (const auto* m : {&EsforcosBarras, &DeslocamentosBarras})
    for (const auto& l : *m)
      for (double v : l) EXPECT_TRUE(std::isfinite(v));
  // The same structure with a sound load still gives the hand result.
  caixas.Limpa();
  // The last record is the tip load. Setting its Int[3] back to -10 reuses the rigidity already on
  // disk and gives -PL³/3EI2 = -0.00096.
  FimDaLista(ListaCalculo)->Last->Int[3] = -10;
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EXPECT_NEAR(Eq(1).Deform.Dir3.Valor(3), -0.00096, 1e-8);  // -PL^3/3EI2
}

TEST_F(Esforcos, EffortsRefuseAFactorOfAnEarlierStructureNumberedAgain) {
  Barra({0, 0, 0}, {3, 0, 0});
  Apoio_({0, 0, 0}, Fixo);
  Junta(Nodal({3, 0, 0}, {0, 0, -10, 0, 0, 0}));
  ASSERT_TRUE(ExecutaRigidez());
  // The end and its load move to (4,0,0); numbering again (as the combination
  // and earthquake commands do) does not vouch for the 3 m factor on disk.
  ListaCalculo->Pontos2 = {4, 0, 0};
  // Both the bar end and the nodal load move to 4 m. Only renumbering follows, and no new rigidity
  // run.
  FimDaLista(ListaCalculo)->Last->Pontos1 = FimDaLista(ListaCalculo)->Last->Pontos2 = {4, 0, 0};
  NumeraEquacoes(ListaCalculo);
  EXPECT_FALSE(CalculaEsforcosCasoUnico());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Calculate First the Rigidity!"});
  caixas.Limpa();
  ASSERT_TRUE(Analisa());
  // After a full run, the tip deflection is -10 × 64 / (3 × 93750) ≈ -0.002276.
  EXPECT_NEAR(Eq(1).Deform.Dir3.Valor(4), -10 * 64 / (3 * 93750.0), 1e-8);  // -PL^3/3EI2 at 4 m
}

TEST_F(Esforcos, BarWithoutLengthOrSectionKeepsFiniteTerms) {
  // The bar has zero length and no section, with only Int[7] set. The end values are just 1 to 12.
  Apontar b;
  b.Tipos = Elmnt;
  b.Pontos1 = b.Pontos2 = {1, 1, 1};
  b.Int[7] = 30;
  std::array<double, 13> F{}, D{};
  for (int k = 1; k <= 12; ++k) F[static_cast<size_t>(k)] = D[static_cast<size_t>(k)] = k;
  IntensidadesBarra q;
  q.N1 = 1;
  q.N2 = 2;
  q.Q21 = q.Q31 = 3;
  q.Q22 = q.Q32 = 4;
  q.T1 = 5;
  q.T2 = 6;
  const Equacoes e = PolinomiosBarra(b, F, D, q);
  for (const Polinomio* p : {&e.Axial, &e.Transv.Dir2, &e.Transv.Dir3, &e.Flector.Dir2, &e.Flector.Dir3, &e.Torcao,
                             &e.Deform.Dir1, &e.Deform.Dir2, &e.Deform.Dir3})
    for (double v : {p->a1, p->a2, p->a3, p->a4, p->a5, p->c}) EXPECT_TRUE(std::isfinite(v));
  // Axial.c is the end value F[1] = 1 with its sign flipped. With no EI2, every term that would
  // divide by it comes out as 0.
  EXPECT_EQ(e.Axial.c, -1.0);
  EXPECT_EQ(e.Axial.a2, 0.0);
  EXPECT_EQ(e.Deform.Dir3.a1, -5.0);
  EXPECT_EQ(e.Deform.Dir3.a2, 0.0);  // no EI2
}

// Each list holds the equation line followed by one line per extreme found along the bar. A
// constant has no extreme; x² has one at x = 0.
TEST(Listagem, ExtremesOfThePolynomialAlongTheBar) {
  ReiniciaEstadoAnalise();
  TipoDiagrama = 1;
  Polinomio constante;
  constante.c = 5;
  EXPECT_EQ(ListaPolinomio(constante, 4, 1, 3).size(), 1);
  Polinomio parabola;  // a1 = 0: slope exactly zero at x = 0
  parabola.a2 = 1;
  const QStringList l = ListaPolinomio(parabola, 4, 1, 3);
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[1].toStdString(), "Max[0.000,Dir=1]:=0.000 [kN]");
  EXPECT_EQ(ListaPolinomio(parabola, 4, 1, 0.005).size(), 2);  // scanned at x = 0 only
  // Two extremes inside the bar.
  Polinomio onda;
  onda.a5 = 1;
  onda.a3 = -5;
  // The roots of p' have x² = (15 ± sqrt(145))/10, which gives x ≈ 0.544 and 1.644. Both lie
  // inside the 3 m bar.
  onda.a1 = 4;  // p' = 5x^4 - 15x^2 + 4: two extremes in (0, 3)
  EXPECT_EQ(ListaPolinomio(onda, 1, 1, 3).size(), 3);
  Polinomio plano;  // p' = 5x^4: zero only at x = 0
  plano.a5 = 1;
  EXPECT_EQ(ListaPolinomio(plano, 1, 1, 3).size(), 2);  // x = 0 only
  // TipoDiagrama and the other analysis globals are reset so that later tests start from the
  // defaults.
  ReiniciaEstadoAnalise();
}

}  // namespace
