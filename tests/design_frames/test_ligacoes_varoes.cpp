// Bar joints, node classes, anchorages, the smoothing walk of the stirrup demand
// and the crossing of member edges, against hand-worked geometry.
#include "analysis/core/EstadoRigidez.h"
#include "design_frames/core/Armaduras.h"
#include "design_frames/core/LigacoesVaroes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

void PontoIgual(const Ponto& p, double x, double y, double z, const char* onde = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << onde;
  EXPECT_NEAR(p.y, y, 1e-9) << onde;
  EXPECT_NEAR(p.z, z, 1e-9) << onde;
}

// The bars of the working list before its end record.
std::vector<Armadura> Barras() {
  std::vector<Armadura> r;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) r.push_back(a);
  return r;
}

class LigacoesVaroes : public ::testing::Test {
 protected:
  void SetUp() override { Limpa(); }
  void TearDown() override { Limpa(); }
  static void Limpa() {
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoRigidez();
  }
  // A bar on the working list with both ends as given (no offsets) and its ratios.
  static Armadura Barra(Ponto P1, Ponto P2, double r1 = 1, double r2 = 1, TipoA1 tipo = T_P3, int Dn = 16) {
    MTX3D I;
    Eixos3D(I, 0, 0, 0);
    Armadura a = InsereArmadura(P1, P2, 1, I, 0, 0, 0, 0, 0, 0, 0, 0, T_Calculo, tipo, Dn, 1, 1, 1);
    a->As_Calc_Efc1 = r1;
    a->As_Calc_Efc2 = r2;
    return a;
  }
};

// ---- Joining -------------------------------------------------------------------

TEST_F(LigacoesVaroes, OverlappingCollinearBarsBecomeOneTakingTheFarEndsRatio) {
  // p 0-2 and q 1.5-4 on the x axis: p's second end lies on q, so p runs to 4 and
  // takes q's ratio at that end; q goes.
  Armadura p = Barra({0, 0, 0}, {2, 0, 0}, 0.5, 0.6);
  Armadura q = Barra({1.5, 0, 0}, {4, 0, 0}, 0.7, 0.8);
  JuntaBarrasColineares();
  ASSERT_EQ(Barras(), std::vector<Armadura>{p});
  PontoIgual(p->P1, 0, 0, 0);
  PontoIgual(p->P2, 4, 0, 0);
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc1, 0.5);
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc2, 0.8);
  EXPECT_EQ(p->Next, FimListaArmadurasCorrente);
  EXPECT_EQ(FimListaArmadurasCorrente->Last, p);
  // The removed record stays readable.
  PontoIgual(q->P2, 4, 0, 0);
}

TEST_F(LigacoesVaroes, JoiningFollowsTheSenseOfTheOtherBar) {
  // q runs the other way (4 -> 1.5): p's second end goes to q.P1, taking q's first ratio.
  Armadura p = Barra({0, 0, 0}, {2, 0, 0}, 0.5, 0.6);
  Barra({4, 0, 0}, {1.5, 0, 0}, 0.7, 0.8);
  // A third bar, parallel but 0.1 m aside, and a crossing one: both left alone.
  Armadura aparte = Barra({1, 0.1, 0}, {3, 0.1, 0});
  Armadura cruza = Barra({1, -1, 0}, {1, 1, 0});
  JuntaBarrasColineares();
  ASSERT_EQ(Barras(), (std::vector<Armadura>{p, aparte, cruza}));
  PontoIgual(p->P2, 4, 0, 0);
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc2, 0.7);
}

TEST_F(LigacoesVaroes, FirstEndOnTheOtherBarTakesItsFarEnd) {
  // The backward half of a face walk (1.5 -> 2.5) meets the forward half (0 -> 2):
  // p's first end lies on q, so it moves to q's end farther away, 0.
  Armadura q0 = Barra({9, 9, 9}, {9, 9, 10});  // head, never a q
  Armadura p = Barra({1.5, 0, 0}, {2.5, 0, 0}, 0.4, 0.3);
  Barra({0, 0, 0}, {2, 0, 0}, 0.9, 0.2);
  JuntaBarrasColineares();
  ASSERT_EQ(Barras(), (std::vector<Armadura>{q0, p}));
  PontoIgual(p->P1, 0, 0, 0);
  PontoIgual(p->P2, 2.5, 0, 0);
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc1, 0.2);  // q's second ratio, as the rule states
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc2, 0.3);
}

TEST_F(LigacoesVaroes, ABarInsideALongerOneGoesAndTheHeadCanGo) {
  // The head 1-2 lies inside 0-3: the head goes and the list starts at the long bar.
  Armadura curta = Barra({1, 0, 0}, {2, 0, 0});
  Armadura longa = Barra({0, 0, 0}, {3, 0, 0});
  // Another line: a long bar with a short one inside it, the short one after it.
  Armadura longa2 = Barra({0, 1, 0}, {0, 5, 0});
  Barra({0, 2, 0}, {0, 3, 0});
  JuntaBarrasColineares();
  EXPECT_EQ(ListaArmadurasCorrente, longa);
  EXPECT_EQ(longa->Last, nullptr);
  ASSERT_EQ(Barras(), (std::vector<Armadura>{longa, longa2}));
  PontoIgual(longa->P1, 0, 0, 0);
  PontoIgual(longa->P2, 3, 0, 0);
  PontoIgual(longa2->P2, 0, 5, 0);
  PontoIgual(curta->P2, 2, 0, 0);
}

TEST_F(LigacoesVaroes, JoiningToleratesDegenerateAndNonFiniteBars) {
  Armadura zero = Barra({1, 0, 0}, {1, 0, 0});
  Armadura nan = Barra({NAN, 0, 0}, {2, 0, 0});
  Armadura a = Barra({0, 0, 0}, {2, 0, 0});
  JuntaBarrasColineares();
  EXPECT_EQ(Barras(), (std::vector<Armadura>{zero, nan, a}));
  // An empty list is fine too.
  NovaListaArmadurasCorrente();
  JuntaBarrasColineares();
  EXPECT_EQ(ListaArmadurasCorrente, FimListaArmadurasCorrente);
}

// ---- Smoothing walk ------------------------------------------------------------------

TEST_F(LigacoesVaroes, SmoothingHoldsTheCarriedValueThenRestartsLower) {
  // The beam driver's forward walk over samples 0.1 m apart with a falling demand.
  // By hand: the first step keeps 10; it is carried while L <= 0.5 (six steps,
  // 0.6 m); at the seventh L = 0.6 > 0.5 and 1 < 10 x 0.8 / 1.2, so the carried
  // value restarts at 1.2 x 1 = 1.2. The last sample is not visited.
  std::vector<double> w{10, 8, 6, 4, 3, 2, 1, 0};
  double V = w[0], K = w[0], L = 0;
  for (std::size_t i = 0; i + 1 < w.size(); ++i) {
    const Ponto A{0.1 * double(i), 0, 0}, B{0.1 * double(i + 1), 0, 0};
    AjustaComprimentos(V, w[i], K, A, B, L, w[i + 1]);
    V = w[i];
  }
  const std::vector<double> esperado{10, 10, 10, 10, 10, 10, 1.2, 0};
  for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], esperado[i], 1e-12) << i;
  EXPECT_NEAR(K, 1.2, 1e-12);
  EXPECT_NEAR(L, 0.1, 1e-12);
}

TEST_F(LigacoesVaroes, SmoothingOnARisingStretchHoldsOnlyUnderHalfAMetre) {
  // Not falling (V <= x): with 0 < L < 0.5 the kept value still stands and L grows;
  // from L = 0.5 on, or with L = 0, nothing is held and L returns to 0.
  struct Caso {
    double L0, Lfim, Wfim;
  } casos[] = {{0.2, 0.3, 7}, {0.5, 0, 3}, {0, 0, 3}};
  for (const auto& c : casos) {
    double V = 1, W = 3, K = 7, L = c.L0;
    AjustaComprimentos(V, W, K, {0, 0, 0}, {0, 0.1, 0}, L, 2);
    EXPECT_NEAR(L, c.Lfim, 1e-12) << c.L0;
    EXPECT_EQ(W, c.Wfim) << c.L0;
    EXPECT_EQ(K, 7) << c.L0;
  }
}

// ---- Plane geometry ---------------------------------------------------------------------

TEST_F(LigacoesVaroes, LineCrossingIsTheTrueCrossing) {
  double x = -1, y = -1;
  bool achou = false;
  // y = 0 from (0,0)-(2,0) and x = 1 from (1,-1)-(1,3): they cross at (1, 0).
  InterseccaoRectas(x, y, achou, 0, 0, 2, 0, 1, -1, 1, 3);
  ASSERT_TRUE(achou);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  // y = x, (0,0)-(1,1), with y = 3 - x/2, (0,3)-(3,1.5): x = 3 - x/2, so x = y = 2.
  InterseccaoRectasPlacas(x, y, achou, 0, 0, 1, 1, 0, 3, 3, 1.5);
  ASSERT_TRUE(achou);
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_NEAR(y, 2, 1e-12);
  // Parallel, and nearly so (|den| = 0.0009 < 0.001): not found, outputs untouched.
  InterseccaoRectas(x, y, achou, 0, 0, 1, 0, 0, 1, 1, 1);
  EXPECT_FALSE(achou);
  InterseccaoRectas(x, y, achou, 0, 0, 1, 0, 0, 1, 1, 1.0009);
  EXPECT_FALSE(achou);
  EXPECT_NEAR(x, 2, 1e-12);
}

}  // namespace
