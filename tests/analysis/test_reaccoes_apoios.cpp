// Support reactions against the statics of small frames: loads applied at the
// support node itself, in the single case and in every combination state, and the
// self weight of a column out of plumb.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "properties/core/CargasLajePP.h"
#include "support/CalculoTeste.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double Fixo[6] = {1, 1, 1, 1, 1, 1};

class ReaccoesApoio : public CalculoTeste {
 protected:
  // A 0.3 x 0.3 column (A 0.09, 25 kN/m3) from a to b, fixed at the support p.
  void Pilar(Ponto a, Ponto b, Ponto p) {
    Aponta fim = AcrescentaBarra(Fim(), a, b, 0.09, 0.000675, 0.000675, 0.00114);
    fim->Last->Int[10] = 25;
    Apoio_(p, Fixo);
  }
  static void ExpectLinha(const LinhaReaccao& r, std::array<double, 6> esperado, const char* que) {
    for (size_t j = 1; j <= 6; ++j) EXPECT_NEAR(r[j], esperado[j - 1], 1e-9) << que << " R" << j;
  }
};

// A column 3 m high fixed at its base; (5, 0, -20) kN at the base node and -10 kN
// at the top. The base takes the top load through the column and the base load
// directly: R = -(sum of the loads) = (-5, 0, 30); no moment (both loads act on the
// column's line).
TEST_F(ReaccoesApoio, LoadAtTheSupportNodeIsInItsReaction) {
  Pilar({0, 0, 0}, {0, 0, 3}, {0, 0, 0});
  Junta(CargaNodal({0, 0, 0}, "G0", "Dead", {5, 0, -20}));
  Junta(CargaNodal({0, 0, 3}, "G1", "Dead", {0, 0, -10}));
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  for (bool soPresas : {true, false}) {
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, soPresas);
    ASSERT_EQ(R.size(), 2u);
    ExpectLinha(R[1], {-5, 0, 30, 0, 0, 0}, soPresas ? "restrained directions" : "every direction");
  }
}

// The same column with the base load a live load Q and one combination K1 of 1.35
// dead and 1.50 Q: state 1 holds the dead load alone (0, 0, 10); state 2 holds
// 1.35 x 10 + 1.50 x 20 = 43.5 up and -1.5 x 5 = -7.5 along x. A pinned support
// (moments free) gives no moment whatever moment is applied at it.
TEST_F(ReaccoesApoio, EveryCombinationStateBalancesItsFactoredLoads) {
  Pilar({0, 0, 0}, {0, 0, 3}, {0, 0, 0});
  // A second column, pinned at its base, with a moment applied there: free directions
  // take nothing.
  AcrescentaBarra(Fim(), {4, 0, 0}, {4, 0, 3}, 0.09, 0.000675, 0.000675, 0.00114);
  AcrescentaBarra(Fim(), {0, 0, 3}, {4, 0, 3}, 0.09, 0.000675, 0.000675, 0.00114);
  const double rotula[6] = {1, 1, 1, 0, 0, 0};
  Apoio_({4, 0, 0}, rotula);
  Junta(CargaNodal({0, 0, 0}, "Q", "Live", {5, 0, -20}));
  Junta(CargaNodal({0, 0, 3}, "G", "Dead", {0, 0, -10}));
  Junta(CargaNodal({4, 0, 0}, "G", "Dead", {0, 0, 0, 0, 7, 0}));
  GravaCombinacao({}, Combinacao{"K1", {"1.35", "1.50", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 1);
  const auto combinacoes = CombinacoesDaLista(ListaCalculo);
  ASSERT_EQ(combinacoes.size(), 2u);
  struct {
    int estado;
    double fx, fz;  // of the whole structure, by hand
  } estados[] = {{1, 0, 10}, {2, -7.5, 43.5}};
  for (const auto& e : estados) {
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[1][static_cast<size_t>(e.estado)], true,
                                  combinacoes[1], e.estado);
    ASSERT_EQ(R.size(), 3u);
    EXPECT_NEAR(R[1][1] + R[2][1], e.fx, 1e-9) << e.estado;
    EXPECT_NEAR(R[1][2] + R[2][2], 0, 1e-9) << e.estado;
    EXPECT_NEAR(R[1][3] + R[2][3], e.fz, 1e-9) << e.estado;
    for (size_t j = 4; j <= 6; ++j) EXPECT_EQ(R[2][j], 0.0) << "pinned, state " << e.estado;
    // Moments about the base of the fixed column: the pinned base's forces at x = 4
    // and the applied moment 7 kNm about y balance the fixed base's moments.
    EXPECT_NEAR(R[1][5] + 7 * (e.estado == 1 ? 1 : 1.35) - 4 * R[2][3], 0, 1e-9) << e.estado;
  }
  // The envelope's extremes: the state of largest magnitude.
  const auto E = ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes);
  const auto R2 = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[1][2], true, combinacoes[1], 2);
  for (size_t j = 1; j <= 6; ++j) EXPECT_EQ(E[1][j], R2[1][j]) << j;
}

// A column from (0.05, 0, 3) down to (0, 0, 0), 0.95 degrees out of plumb, under its
// own weight w L = 0.09 x 25 x 3.000417 = 6.75094 kN: the base holds it straight up,
// and the weight's lever 0.025 m about y: My = -0.025 x 6.75094.
TEST_F(ReaccoesApoio, OwnWeightOfAColumnDrawnDownOutOfPlumbIsVertical) {
  Pilar({0.05, 0, 3}, {0, 0, 0}, {0, 0, 0});
  GeraCargasPesoProprio();
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const double P = 0.09 * 25 * std::hypot(0.05, 3.0);
  const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras);
  ExpectLinha(R[1], {0, 0, P, 0, -0.025 * P, 0}, "self weight");
}

}  // namespace
