// Bar joints, node classes, anchorages, the smoothing walk of the stirrup demand
// and the crossing of member edges, against hand-worked geometry.
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/Armaduras.h"
#include "design_frames/core/DimPilares.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/VistaRegistos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

void PontoIgual(const Ponto& p, double x, double y, double z, const char* onde = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << onde;
  EXPECT_NEAR(p.y, y, 1e-9) << onde;
  EXPECT_NEAR(p.z, z, 1e-9) << onde;
}

// The points of a chain before its empty end node.
std::vector<Ponto> Pontos(Amarracao a) {
  std::vector<Ponto> r;
  for (; a && a->Next; a = a->Next) r.push_back(a->P);
  return r;
}

void CadeiaIgual(Amarracao a, std::initializer_list<Ponto> esperado, const char* onde = "") {
  const auto p = Pontos(a);
  ASSERT_EQ(p.size(), esperado.size()) << onde;
  std::size_t i = 0;
  for (const Ponto& e : esperado) {
    PontoIgual(p[i], e.x, e.y, e.z, onde);
    ++i;
  }
}

MTX3D Eixos(double A1, double A2, double alfa = 0) {
  MTX3D M;
  Eixos3D(M, A1, A2, alfa);
  return M;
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

TEST_F(LigacoesVaroes, APieceOverlappingAnEndByAMillimetreLengthensTheBar) {
  // A run's last sample starts 1 mm past its end and the face walk lays it back:
  // 2.001 -> 1.92 over the end of 0-2. p's second end lies on it and goes to 2.001,
  // the piece's end farther from p's first end (taking its first ratio), not to
  // 1.92, the end farther from p's second end, which cut 80 mm of steel off a
  // brace's last sample. The same on p's first end: -0.001 -> 0.08 makes 0-2 on a line
  // 1 m aside start at -0.001.
  Armadura cabeca = Barra({9, 9, 9}, {9, 9, 10});
  Armadura p = Barra({0, 0, 0}, {2, 0, 0}, 0.5, 0.6);
  Barra({2.001, 0, 0}, {1.92, 0, 0}, 0.7, 0.8);
  Armadura p2 = Barra({0, 1, 0}, {2, 1, 0}, 0.5, 0.6);
  Barra({-0.001, 1, 0}, {0.08, 1, 0}, 0.7, 0.8);
  JuntaBarrasColineares();
  ASSERT_EQ(Barras(), (std::vector<Armadura>{cabeca, p, p2}));
  PontoIgual(p->P1, 0, 0, 0);
  PontoIgual(p->P2, 2.001, 0, 0);
  EXPECT_DOUBLE_EQ(p->As_Calc_Efc2, 0.7);
  PontoIgual(p2->P1, -0.001, 1, 0);
  PontoIgual(p2->P2, 2, 1, 0);
}

TEST_F(LigacoesVaroes, ABarInsideALongerOneGoesAndTheHeadCanGo) {
  // The head 1-2 lies inside 0-3: the head goes and the list starts at the long bar.
  Armadura curta = Barra({1, 0, 0}, {2, 0, 0});
  Armadura longa = Barra({0, 0, 0}, {3, 0, 0});
  // Another line: a long bar with a short one inside it, the short one after it.
  Armadura longa2 = Barra({0, 1, 0}, {0, 5, 0});
  Barra({0, 2, 0}, {0, 3, 0});
  // The two walks from one maximum: 5 -> 4.6 backward, and 4.9 -> 5 forward inside
  // it with an end in common; the long bar keeps both its ends.
  Armadura longa3 = Barra({5, 0, 1}, {4.6, 0, 1});
  Barra({4.9, 0, 1}, {5, 0, 1});
  JuntaBarrasColineares();
  EXPECT_EQ(ListaArmadurasCorrente, longa);
  EXPECT_EQ(longa->Last, nullptr);
  ASSERT_EQ(Barras(), (std::vector<Armadura>{longa, longa2, longa3}));
  PontoIgual(longa3->P1, 5, 0, 1);
  PontoIgual(longa3->P2, 4.6, 0, 1);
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
  // The bar of no length is no bar: it goes.
  EXPECT_EQ(Barras(), (std::vector<Armadura>{nan, a}));
  (void)zero;
  // An empty list is fine too.
  NovaListaArmadurasCorrente();
  JuntaBarrasColineares();
  EXPECT_EQ(ListaArmadurasCorrente, FimListaArmadurasCorrente);
}

TEST_F(LigacoesVaroes, PiecesOfOneFaceBarBecomeOneBar) {
  // A column face bar laid in pieces by the face walks: 0-2.999 and 3.0-6 (1 mm
  // apart at the node), and 5.0-9 drawn downwards over the second: one bar 0-9,
  // its end ratios those of the pieces' outer ends. A piece 0.15 m further on
  // (more than the 0.1 m step) and one of another diameter on a line 40 mm away
  // stay as they are.
  const auto barra = [&](Ponto a, Ponto b, int Dn, double r1, double r2) {
    Armadura x = Barra(a, b, r1, r2);
    x->Dn = Dn;
    return x;
  };
  Armadura p1 = barra({0.1, 0.1, 0}, {0.1, 0.1, 2.999}, 16, 0.2, 0.3);
  barra({0.1, 0.1, 3.0}, {0.1, 0.1, 6}, 16, 0.4, 0.5);
  barra({0.1, 0.1, 9}, {0.1, 0.1, 5.0}, 16, 0.6, 0.7);
  Armadura longe = barra({0.1, 0.1, 9.15}, {0.1, 0.1, 10}, 16, 0, 0);
  Armadura outro = barra({0.06, 0.1, 2.95}, {0.06, 0.1, 3.05}, 20, 0, 0);
  JuntaBarrasColineares();
  EXPECT_EQ(Barras(), (std::vector<Armadura>{p1, longe, outro}));
  PontoIgual(p1->P1, 0.1, 0.1, 0);
  PontoIgual(p1->P2, 0.1, 0.1, 9);
  EXPECT_EQ(p1->As_Calc_Efc1, 0.2);
  EXPECT_EQ(p1->As_Calc_Efc2, 0.6);
}

// The join compared with a plain pairwise walk of the same rules (each bar in list
// order against every live bar but the head, the first that joins wins) on random
// sets of bars along a few lines: overlapping, nested, repeated, reversed and off
// by hairs either side of the join tolerances.
struct BarraRef {
  Ponto P1, P2;
  double r1, r2;
  bool viva = true;
};

// Unit direction from a to b, the length taken as at least 0.001 m (as the join does).
Ponto Direccao(const Ponto& a, const Ponto& b) { return Vezes(Menos(b, a), 1.0 / std::max(Distancia(a, b), 0.001)); }

void JuntaReferencia(std::vector<BarraRef>& v) {
  const auto cabeca = [&] {
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].viva) return i;
    return v.size();
  };
  for (std::size_t ip = 0; ip < v.size(); ++ip) {
    if (!v[ip].viva) continue;
    BarraRef& p = v[ip];
    const Ponto up = Direccao(p.P1, p.P2);
    const std::size_t h = cabeca();
    for (std::size_t iq = 0; iq < v.size(); ++iq) {
      if (iq == ip || iq == h || !v[iq].viva) continue;
      BarraRef& q = v[iq];
      if (!(std::fabs(Escalar(up, Direccao(q.P1, q.P2))) > 0.99)) continue;
      const double Lq = Distancia(q.P1, q.P2), Lp = Distancia(p.P1, p.P2);
      const double d11 = Distancia(q.P1, p.P1), d21 = Distancia(q.P2, p.P1);
      const double d12 = Distancia(q.P1, p.P2), d22 = Distancia(q.P2, p.P2);
      const double e1 = std::fabs(Lq - d11 - d21), e2 = std::fabs(Lq - d12 - d22);
      if (e1 < 1e-5 && e2 < 1e-5) {
        (Lp <= Lq ? p : q).viva = false;
      } else if (std::fabs(Lp - d11 - d12) < 1e-5 && std::fabs(Lp - d21 - d22) < 1e-5) {
        q.viva = false;
      } else if (e1 < 1e-4) {
        p.P1 = d12 > d22 ? q.P1 : q.P2;
        p.r1 = q.r2;
        q.viva = false;
      } else if (e2 < 1e-4) {
        p.P2 = d21 >= d11 ? q.P2 : q.P1;
        p.r2 = d21 >= d11 ? q.r2 : q.r1;
        q.viva = false;
      } else {
        continue;
      }
      break;
    }
  }
}

TEST_F(LigacoesVaroes, IndexedJoinGivesTheBarsOfThePairwiseWalk) {
  std::mt19937 g(40);
  const auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const Ponto origens[] = {{0, 0, 0}, {0, 0.03, 0}, {0, 0, 0.5}, {1, 1, 1}};
  const Ponto direccoes[] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.6, 0.8, 0}};
  int juntas = 0;
  for (int caso = 0; caso < 3000; ++caso) {
    Limpa();
    std::vector<BarraRef> ref;
    const int linhas = I(1, 3), n = I(2, 14);
    for (int k = 0; k < n; ++k) {
      BarraRef b;
      const int l = I(0, linhas);
      const double s1 = 0.25 * I(0, 20);
      double s2 = 0.25 * I(0, 20);
      if (s2 == s1) s2 += 0.25;
      const double desvio[] = {0, 0, 0, 3e-6, 5e-5, 2e-4, -3e-6, -5e-5};
      const double t = desvio[I(0, 7)];
      const Ponto o = origens[l], d = direccoes[l];
      b.P1 = {o.x + d.x * s1, o.y + d.y * s1, o.z + d.z * s1};
      b.P2 = {o.x + d.x * (s2 + t), o.y + d.y * (s2 + t), o.z + d.z * (s2 + t)};
      if (I(0, 5) == 0 && !ref.empty()) b = ref[std::size_t(I(0, int(ref.size()) - 1))];  // drawn twice
      b.r1 = U(0, 1);
      b.r2 = U(0, 1);
      ref.push_back(b);
      Barra(b.P1, b.P2, b.r1, b.r2);
    }
    JuntaReferencia(ref);
    // The plain join (the slabs'); the frames' then also joins the pieces of a face bar.
    JuntaBarrasColinearesPlacas();
    std::vector<BarraRef> vivas;
    for (const BarraRef& b : ref)
      if (b.viva) vivas.push_back(b);
    juntas += int(ref.size() - vivas.size());
    const std::vector<Armadura> r = Barras();
    ASSERT_EQ(r.size(), vivas.size()) << "case " << caso;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_TRUE(r[i]->P1.x == vivas[i].P1.x && r[i]->P1.y == vivas[i].P1.y && r[i]->P1.z == vivas[i].P1.z &&
                  r[i]->P2.x == vivas[i].P2.x && r[i]->P2.y == vivas[i].P2.y && r[i]->P2.z == vivas[i].P2.z)
          << "case " << caso << " bar " << i;
      EXPECT_EQ(r[i]->As_Calc_Efc1, vivas[i].r1) << "case " << caso << " bar " << i;
      EXPECT_EQ(r[i]->As_Calc_Efc2, vivas[i].r2) << "case " << caso << " bar " << i;
    }
  }
  EXPECT_GT(juntas, 3000);  // the sets did join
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

TEST_F(LigacoesVaroes, SmoothingTakesARoundingDropForNoDrop) {
  // A beam's demand rising to 0.922 mm2/mm over 4 m, then nothing over a 1.5 m
  // cantilever, where the efforts leave 1e-19 of rounding that another drawing
  // order of the same building rounds otherwise (values of two such orders). The
  // walks both ways give both the same smoothed demand.
  const auto suaviza = [](const std::vector<double>& cauda) {
    std::vector<PontoDimensionamento> s(41 + cauda.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      s[i].PontoSeccao = {0.1 * double(i), 0, 0};
      s[i].PontoFim = {0.1 * double(i + 1), 0, 0};
      s[i].AswReq = i < 40 ? 1.2644e-4 + 2.0399e-5 * double(i) : cauda[i - 40];
      if (i + 1 < s.size()) s[i].Next = &s[i + 1];
      if (i > 0) s[i].Last = &s[i - 1];
    }
    SuavizaEsforcoTransverso(&s[0], &s[s.size() - 2]);  // the last record is the end record
    std::vector<double> r;
    for (const PontoDimensionamento& p : s) r.push_back(p.AswReq);
    return r;
  };
  std::vector<double> a(14, 5.2305e-19), b(15, 4.7894e-19);
  a.insert(a.end(), {1.2919e-18, 5.3565e-19});
  b.push_back(5.0415e-19);
  const std::vector<double> ra = suaviza(a), rb = suaviza(b);
  for (std::size_t i = 0; i + 1 < ra.size(); ++i) EXPECT_NEAR(ra[i], rb[i], 1e-12) << "sample " << i;
  // By hand: the top of the rise, 0.126 + 39 x 0.0204 = 0.922 mm2/mm, is held
  // on past the drop while the held length is at most 0.5 m (five samples), and
  // the sixth restarts at 1.2 times the rounding.
  for (std::size_t i = 40; i < 45; ++i) EXPECT_NEAR(ra[i], 9.22001e-4, 1e-12) << "sample " << i;
  EXPECT_LT(ra[45], 1e-12);
}

// ---- Node classes ---------------------------------------------------------------------

// A beam run along x from (0,0,0) to (4,0,0), b 0.3, h 0.5, classified at (4,0,0)
// with one concurrent bar; the concurrent bar's axes are its block of MatrizesT.
struct CasoClasse {
  const char* nome;
  Ponto P1, P2;
  double Ang;  // roll, degrees
  double b, h;
  const char* esperado;
};

Apontar BarraModelo(Ponto P1, Ponto P2, double b, double h, double Ang = 0) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Pontos1 = P1;
  r.Pontos2 = P2;
  r.Ang = Ang;
  r.Int[2] = b;
  r.Int[3] = h;
  return r;
}

void PoeEixos(int k, const MTX3D& E) {
  if (MatrizesT.size() <= std::size_t(k)) MatrizesT.resize(std::size_t(k) + 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EntradaT(MatrizesT[std::size_t(k)], i, j) = E[i][j];
}

TEST_F(LigacoesVaroes, ConcurrentBarsAreClassifiedByTheirAngles) {
  const Apontar viga = BarraModelo({0, 0, 0}, {4, 0, 0}, 0.3, 0.5);
  const MTX3D A = EixosLocais(viga);
  const Ponto No{4, 0, 0};
  const CasoClasse casos[] = {
      {"column below", {4, 0, -3}, {4, 0, 0}, 0, 0.4, 0.4, "Terminal"},
      {"column above", {4, 0, 0}, {4, 0, 3}, 0, 0.4, 0.4, "Terminal"},
      {"level beam, axes 3 up", {4, 0, 0}, {4, 3, 0}, 0, 0.3, 0.5, "Perpendicular"},
      {"level beam, its axis 3 down", {4, 0, 0}, {4, 3, 0}, 180, 0.3, 0.5, "Nada"},
      {"same beam on", {4, 0, 0}, {8, 0, 0}, 0, 0.3, 0.5, "Continuo 1"},
      {"narrower beam on", {4, 0, 0}, {8, 0, 0}, 0, 0.25, 0.5, "Terminal"},
      {"beam coming back", {8, 0, 0}, {4, 0, 0}, 0, 0.3, 0.5, "Terminal"},
      {"rising beam", {4, 0, 0}, {8, 0, 3}, 0, 0.3, 0.5, "Continuo 2"},
  };
  for (const auto& c : casos) {
    const Apontar C = BarraModelo(c.P1, c.P2, c.b, c.h, c.Ang);
    PoeEixos(7, EixosLocais(C));
    ConcorreNo R;
    double a11, a21, a31, a33;
    AngulosConcorrencia(A, 7, a11, a21, a31, a33);
    ClassificaConcorrencia(viga, C, No, R, 7, 0.01, 0.02, c.b, c.h, a11, a21, a31, a33);
    EXPECT_EQ(R.Tipo.utf8(), std::string(c.esperado)) << c.nome;
    if (std::string(c.esperado) == "Nada") {
      EXPECT_FALSE(R.Existe) << c.nome;
      continue;
    }
    EXPECT_TRUE(R.Existe) << c.nome;
    EXPECT_EQ(R.B, c.b) << c.nome;
    EXPECT_EQ(R.H, c.h) << c.nome;
    EXPECT_EQ(R.Db, 0.01) << c.nome;
    EXPECT_EQ(R.Dh, 0.02) << c.nome;
    EXPECT_EQ(R.Ordem, 7) << c.nome;
    EXPECT_NEAR(R.L, DeterminaDistancia(c.P1, c.P2), 1e-12) << c.nome;
    PontoIgual(R.P, 4, 0, 0, c.nome);
    EXPECT_NEAR(R.Eixos[1][1], EntradaT(MatrizesT[7], 1, 1), 1e-15) << c.nome;
  }
  // A slab strip: a narrower bar carrying it on is still "Continuo 1", and the
  // record's offsets are left alone.
  const Apontar C = BarraModelo({4, 0, 0}, {8, 0, 0}, 0.25, 0.5);
  PoeEixos(7, EixosLocais(C));
  ConcorreNo R;
  R.Dh = 0.3;
  double a11, a21, a31, a33;
  AngulosConcorrenciaPlacas(A, 7, a11, a21, a31, a33);
  ClassificaConcorrenciaPlacas(viga, C, No, R, 7, 0.25, 0.5, a11, a21, a31, a33);
  EXPECT_EQ(R.Tipo, "Continuo 1");
  EXPECT_EQ(R.Dh, 0.3);
}

// A member met is classified by its axes as its line is read: drawn from its other
// end (its roll turned, the same section) it gives the node the same class, and a
// collinear member that the run continues into is never one turned against it.
TEST_F(LigacoesVaroes, AMemberMetClassifiesTheNodeAlikeDrawnFromEitherEnd) {
  struct Caso {
    const char* nome;
    bool pilar;  // run: column (0,0,3)-(0,0,6) 0.3 x 0.4 met at (0,0,3), else the beam of CasoClasse
    Ponto P1, P2;
    double Ang, b, h;
    const char* esperado;
  };
  const Caso casos[] = {
      {"same beam on", false, {4, 0, 0}, {8, 0, 0}, 0, 0.3, 0.5, "Continuo 1"},
      {"narrower beam on", false, {4, 0, 0}, {8, 0, 0}, 0, 0.25, 0.5, "Terminal"},
      {"level beam across", false, {4, 0, 0}, {4, 3, 0}, 0, 0.3, 0.5, "Perpendicular"},
      {"rising beam", false, {4, 0, 0}, {8, 0, 3}, 0, 0.3, 0.5, "Continuo 2"},
      {"column below the beam", false, {4, 0, -3}, {4, 0, 0}, 0, 0.4, 0.4, "Terminal"},
      {"wider column below", true, {0, 0, 0}, {0, 0, 3}, 0, 0.4, 0.5, "Continuo 1"},
      {"wider column below, rolled", true, {0, 0, 0}, {0, 0, 3}, 30, 0.4, 0.5, "Continuo 1"},
      {"narrower column below", true, {0, 0, 0}, {0, 0, 3}, 0, 0.25, 0.4, "Terminal"},
      {"beam along y at the column", true, {0, 0, 3}, {0, 4, 3}, 0, 0.3, 0.5, "Terminal"},
      {"beam along x at the column", true, {0, 0, 3}, {4, 0, 3}, 0, 0.3, 0.5, "Nada"},
  };
  const Apontar viga = BarraModelo({0, 0, 0}, {4, 0, 0}, 0.3, 0.5);
  const Apontar pilar = BarraModelo({0, 0, 3}, {0, 0, 6}, 0.3, 0.4);
  for (const Caso& c : casos) {
    const Apontar& corrida = c.pilar ? pilar : viga;
    const Ponto No = c.pilar ? Ponto{0, 0, 3} : Ponto{4, 0, 0};
    for (bool invertida : {false, true}) {
      const Apontar C = invertida ? BarraModelo(c.P2, c.P1, c.b, c.h, -c.Ang) : BarraModelo(c.P1, c.P2, c.b, c.h, c.Ang);
      PoeEixos(7, EixosLocais(C));
      ConcorreNo R;
      double a11, a21, a31, a33;
      AngulosConcorrenciaNaLeitura(EixosLocais(corrida), C, 7, a11, a21, a31, a33);
      ClassificaConcorrencia(corrida, C, No, R, 7, 0, 0, c.b, c.h, a11, a21, a31, a33);
      EXPECT_EQ(R.Tipo.utf8(), std::string(c.esperado)) << c.nome << (invertida ? ", drawn from its other end" : "");
      // The record keeps the member's own axes and ends for the shapes.
      if (R.Existe) {
        EXPECT_EQ(R.Eixos[1][3], EntradaT(MatrizesT[7], 1, 3)) << c.nome;
      }
    }
  }
}

TEST_F(LigacoesVaroes, AnglesOfUnitAxesJustAboveOneStillClassify) {
  // A dot product that rounds to just beyond -1 would give no angle at all; it
  // counts as -1 (180 degrees), so the bar coming back is still "Terminal".
  const Apontar viga = BarraModelo({0, 0, 0}, {4, 0, 0}, 0.3, 0.5);
  MTX3D T = EixosLocais(viga);
  for (int j = 1; j <= 3; ++j) T[1][j] *= -(1 + 4e-16);
  PoeEixos(2, T);
  double a11, a21, a31, a33;
  AngulosConcorrencia(EixosLocais(viga), 2, a11, a21, a31, a33);
  EXPECT_EQ(a11, 180);
  ConcorreNo R;
  ClassificaConcorrencia(viga, viga, {4, 0, 0}, R, 2, 0, 0, 0.3, 0.5, a11, a21, a31, a33);
  EXPECT_EQ(R.Tipo, "Terminal");
  // A bar number with no matrix classifies nothing.
  AngulosConcorrencia(EixosLocais(viga), 99, a11, a21, a31, a33);
  ConcorreNo R2;
  ClassificaConcorrencia(viga, viga, {4, 0, 0}, R2, 99, 0, 0, 0.3, 0.5, a11, a21, a31, a33);
  EXPECT_EQ(R2.Tipo, "Nada");
}

// ---- Available length ------------------------------------------------------------------

TEST_F(LigacoesVaroes, AvailableLengthSlidesAcrossTheSection) {
  // Run (0,0,0)-(4,0,0), axes x, y, z; node (4,0,0); b 0.3, h 0.5: offsets 0.225
  // across h and 0.135 across b. A bar ending 0.35 m short of the node, 0.005 m off
  // the sliding line: the slide in 0.01 m steps passes the point level with the end
  // (distance 0.35) and stops one step later, at sqrt(0.35^2 + 0.01^2), which is F.
  const MTX3D A = Eixos(0, 0);
  ConcorreNo R;
  R.P = {4, 0, 0};
  R.Eixos = Eixos(0, 0);
  const double esperado = std::sqrt(0.35 * 0.35 + 0.01 * 0.01);
  struct Caso {
    TipoA1 tipo;
    double y, z;
  } casos[] = {{T_P3, 0.005, 0.225}, {T_N3, 0.005, -0.225}, {T_N2, 0.135, 0.005}, {T_P2, -0.135, 0.005}};
  for (const auto& c : casos) {
    double F = -1;
    CalculaAmarracao({0, 0, 0}, {4, 0, 0}, {0.5, c.y, c.z}, {3.65, c.y, c.z}, c.tipo, R, 0.225, 0.135, 0, 0, F, A);
    EXPECT_NEAR(F, esperado, 1e-9) << int(c.tipo);
  }
  // Offsets shift the corner: the node's member by 0.05 along its axis 3 and the
  // run by 0.1 along its own, 0.15 up in all; the bar sits 0.15 higher too.
  ConcorreNo R2 = R;
  R2.Dh = 0.05;
  R2.Eixos = Eixos(0, 0);
  double F = -1;
  CalculaAmarracao({0, 0, 0}, {4, 0, 0}, {0.5, 0.005, 0.375}, {3.65, 0.005, 0.375}, T_P3, R2, 0.225, 0.135, 0.1, 0,
                   F, A);
  EXPECT_NEAR(F, esperado, 1e-9);
  // A node strictly inside the run offers nothing; the slab copy keeps its length.
  R.P = {2, 0, 0};
  CalculaAmarracao({0, 0, 0}, {4, 0, 0}, {0.5, 0.005, 0.225}, {1.65, 0.005, 0.225}, T_P3, R, 0.225, 0.135, 0, 0, F,
                   A);
  EXPECT_EQ(F, 0);
  ProlongaBarras({0, 0, 0}, {4, 0, 0}, {0.5, 0.005, 0.225}, {1.65, 0.005, 0.225}, T_P3, R, 0.225, 0.135, 0, 0, F,
                 A);
  EXPECT_NEAR(F, esperado, 1e-9);
}

// ---- Anchorage shapes ---------------------------------------------------------------------

// The column met at the end (4,0,0) of a beam run along x: its axis 2 along x, its
// axis 3 along y, B 0.4, H 0.6, so the bend offset is N = 0.9 x 0.4 / 2 = 0.18.
ConcorreNo Pilar() {
  ConcorreNo R;
  R.Existe = true;
  R.Tipo = "Terminal";
  R.P = {4, 0, 0};
  R.B = 0.4;
  R.H = 0.6;
  R.Eixos[1][3] = 1;
  R.Eixos[2][1] = 1;
  R.Eixos[3][2] = 1;
  return R;
}

TEST_F(LigacoesVaroes, PlainHookBendsAcrossAndReturnsOnlyPastOneDecimetre) {
  // E at the end node (s1 = +1), h 0.5: leg 0.81 h = 0.405. With F = 0.25:
  // A = E + (0.25 + 0.18) x, B = A + s3 0.405 z. The missing length a = lb - F - 0.405
  // is exactly 0.1 for lb = 0.755 (no return leg) and 0.145 for lb = 0.8, where
  // C = E - (0.145 - 0.25) x + s3 0.405 z.
  const MTX3D A = Eixos(0, 0);
  const ConcorreNo R = Pilar();
  const Ponto E{4, 0, 0.2};
  ArmaduraP barra;
  barra.Tipo1 = T_P3;  // s3 = -1
  Amarracao c = nullptr;
  PontoAmarracao(R, barra, c, false, A, 0.755, 4, 0.25, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0});
  CadeiaIgual(c, {{4.43, 0, 0.2}, {4.43, 0, -0.205}}, "a = 0.1");
  PontoAmarracao(R, barra, c, false, A, 0.8, 4, 0.25, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0});
  CadeiaIgual(c, {{4.43, 0, 0.2}, {4.43, 0, -0.205}, {4.105, 0, -0.205}}, "a = 0.145");
  // At the start node (s1 = -1), for a T_N3 bar (s3 = +1) and F = 0 (so N = 0):
  // A = E, B = E + 0.405 z, a = 0.6 - 0.405 = 0.195, C = E + 0.195 x + 0.405 z.
  barra.Tipo1 = T_N3;
  PontoAmarracao(R, barra, c, true, A, 0.6, 4, 0, 0.3, 0.5, {0, 0, -0.2}, {0, 0, 0}, {4, 0, 0});
  CadeiaIgual(c, {{0, 0, -0.2}, {0, 0, 0.205}, {0.195, 0, 0.205}}, "start node");
  // A T_N2 bar bends along axis 2 at 0.81 b = 0.243 (s3 = -1), N = 0.18 again.
  barra.Tipo1 = T_N2;
  PontoAmarracao(R, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, {4, 0.1, 0}, {4, 0, 0}, {0, 0, 0});
  CadeiaIgual(c, {{4.28, 0.1, 0}, {4.28, -0.143, 0}, {4 - 0.057, -0.143, 0}}, "face h");
  // Slab hook: sides the other way (s3 = +1 for T_P3), leg h - 2c - 2 Dn/1000 =
  // 0.2 - 0.04 - 0.02 = 0.14, N kept at F = 0; a = 0.3 - 0.14 = 0.16 > 0.1.
  barra.Tipo1 = T_P3;
  barra.Dn = 10;
  PontoAmarracaoPlacas(R, barra, c, false, A, 0.3, 4, 0, 1, 0.2, E, {4, 0, 0}, {0, 0, 0}, 0.02);
  CadeiaIgual(c, {{4.18, 0, 0.2}, {4.18, 0, 0.34}, {3.84, 0, 0.34}}, "slab");
}

TEST_F(LigacoesVaroes, ConnectionShapesAndTheirFallBackToTheHook) {
  const MTX3D A = Eixos(0, 0);
  const Ponto E{3.9, 0.1, 0.2};
  ArmaduraP barra;
  barra.Tipo1 = T_P3;
  Amarracao c = nullptr;
  const ConcorreNo pilar = Pilar();
  // The plain hook the same record and bar would give.
  const auto gancho = [&](const ConcorreNo& R, const ArmaduraP& s) {
    Amarracao g = nullptr;
    PontoAmarracao(R, s, g, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0});
    const auto p = Pontos(g);
    EXPECT_EQ(p.size(), 2u);  // a = 0.5 - 0.1 - 0.405 < 0.1: no return leg
    return p;
  };
  const auto iguais = [](const std::vector<Ponto>& a, const std::vector<Ponto>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) PontoIgual(a[i], b[i].x, b[i].y, b[i].z);
  };

  // "Continuo 1": the same beam on (axes as the run, b 0.3, h 0.5): straight on by
  // lb along the bar's outward direction.
  ConcorreNo seguinte = pilar;
  seguinte.Eixos = A;
  seguinte.B = 0.3;
  seguinte.H = 0.5;
  AmarracaoTerminal(seguinte, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0}, {1, 0, 0});
  CadeiaIgual(c, {{4.4, 0.1, 0.2}}, "straight on");
  // A deeper next beam sends face-b bars to the hook, not face-h bars.
  seguinte.H = 0.6;
  AmarracaoTerminal(seguinte, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0}, {1, 0, 0});
  iguais(Pontos(c), gancho(seguinte, barra));
  ArmaduraP lateral;
  lateral.Tipo1 = T_P2;
  AmarracaoTerminal(seguinte, lateral, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0}, {1, 0, 0});
  CadeiaIgual(c, {{4.4, 0.1, 0.2}}, "face h straight on");

  // "Perpendicular": a level beam along y from the node, b 0.3, h 0.5. w = +y;
  // g = F + 0.9 b / 4 = 0.1 + 0.0675; A = E + g x, B = A + lb w.
  ConcorreNo transversal = pilar;
  transversal.Tipo = "Perpendicular";
  transversal.B = 0.3;
  transversal.H = 0.5;
  transversal.PA = {4, 0, 0};
  transversal.PB = {4, 3, 0};
  AmarracaoPerpendicular(transversal, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0});
  CadeiaIgual(c, {{4.0675, 0.1, 0.2}, {4.0675, 0.6, 0.2}}, "perpendicular");
  // Its ends both at the node give no bend direction: the plain hook.
  transversal.PB = {4, 0.005, 0};
  AmarracaoPerpendicular(transversal, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0});
  iguais(Pontos(c), gancho(transversal, barra));
  // So does a wider run.
  transversal.PB = {4, 3, 0};
  AmarracaoPerpendicular(transversal, barra, c, false, A, 0.5, 4, 0.1, 0.4, 0.5, E, {4, 0, 0}, {0, 0, 0});
  iguais(Pontos(c), gancho(transversal, barra));

  // "Continuo 2": a beam rising from the node towards (8,0,3): C1 = (0.8, 0, 0.6),
  // theta = acos 0.8, d = h/2 + Dh = 0.25. x1 = 0.9 |2 d cos/sin| = 0.6 and
  // x2 = 0.9 |d tan(theta/2)| = 0.9 x 0.25 / 3 = 0.075; w = C1 (w.A1 > 0 at the
  // end node, w.A3 > 0: no exchange). T_P3 takes x1, T_N3 x2, face h the smaller.
  ConcorreNo inclinada = pilar;
  inclinada.Tipo = "Continuo 2";
  inclinada.B = 0.3;
  inclinada.H = 0.5;
  inclinada.Eixos = Eixos(0, std::atan(-0.75));
  inclinada.PA = {4, 0, 0};
  inclinada.PB = {8, 0, 3};
  struct Caso {
    TipoA1 tipo;
    double x;
  } casos[] = {{T_P3, 0.6}, {T_N3, 0.075}, {T_P2, 0.075}};
  for (const auto& k : casos) {
    barra.Tipo1 = k.tipo;
    AmarracaoContinuo(inclinada, barra, c, false, A, 0.5, 4, 0.1, 0.3, 0.5, E, {4, 0, 0}, {0, 0, 0}, 0, 0);
    CadeiaIgual(c, {{3.9 + k.x, 0.1, 0.2}, {3.9 + k.x + 0.4, 0.1, 0.5}}, "inclined");
  }
  // Seen from the start node the bend points along the run, so x1 and x2 change places.
  barra.Tipo1 = T_P3;
  // Outward there is -x: A = E - 0.075 x, B = A + 0.5 w.
  AmarracaoContinuo(inclinada, barra, c, true, A, 0.5, 4, 0.1, 0.3, 0.5, {0.1, 0.1, 0.2}, {0, 0, 0}, {4, 0, 0}, 0, 0);
  CadeiaIgual(c, {{0.025, 0.1, 0.2}, {0.425, 0.1, 0.5}}, "inclined, start node");
}

// ---- Anchoring a run ---------------------------------------------------------------------

TEST_F(LigacoesVaroes, RunBarsExtendStraightWhereTheSupportOffersTheLength) {
  // Run (0,0,0)-(4,0,0), b 0.3, h = 1/3 (so 0.9 max(b, h) = 0.3), fsyd 400, fcd 20:
  // fbd = 2.25 (0.041548129 x 20 + 0.49313782) = 2.9792259 MPa.
  const MTX3D A = Eixos(0, 0);
  const double h = 1.0 / 3;
  ConcorreNo R1, R2;  // both "Nada": only straight extensions happen
  R1.P = {0, 0, 0};
  R2.P = {4, 0, 0};
  const double z = 0.45 * h;
  // Ratio 0: lb = 0.3 at both ends. The end 0.35 m short of the node has
  // F = sqrt(0.35^2 + 0.01^2) >= 0.3 and runs on by 0.3; the start end, 0.5 m short,
  // too.
  Armadura a = Barra({0.5, 0.005, z}, {3.65, 0.005, z}, 0, 0, T_P3, 10);
  // The same bar laid the other way: its first end belongs to the end node.
  Armadura b = Barra({3.65, 0.005, z}, {0.5, 0.005, z}, 0, 0, T_P3, 10);
  // Dn 16, ratio 1: 0.016 x 400 / (4 x 2.9792259) + 0.3 = 0.837 > 40 x 0.016 = 0.64,
  // so lb = 0.64; 1 m is available at the end node, 0.5 m at the start (not enough:
  // with the start record "Nada" that end stays as it is).
  Armadura c = Barra({0.5, -0.005, z}, {3.0, -0.005, z}, 1, 1, T_P3, 16);
  // A ratio of a face area stored negative needs the same length.
  Armadura d = Barra({0.5, 0.015, z}, {3.0, 0.015, z}, -1, -1, T_P3, 16);
  AmarracaoVaroes({0, 0, 0}, {4, 0, 0}, R1, R2, h, 0.3, 0, 0, 4, 400, 20, 1, A);
  PontoIgual(d->P1, 0.5, 0.015, z, "d.P1");
  PontoIgual(d->P2, 3.64, 0.015, z, "d.P2");
  PontoIgual(a->P1, 0.2, 0.005, z, "a.P1");
  PontoIgual(a->P2, 3.95, 0.005, z, "a.P2");
  PontoIgual(b->P1, 3.95, 0.005, z, "b.P1");
  PontoIgual(b->P2, 0.2, 0.005, z, "b.P2");
  PontoIgual(c->P1, 0.5, -0.005, z, "c.P1");
  PontoIgual(c->P2, 3.64, -0.005, z, "c.P2");
  for (Armadura s : {a, b, c, d}) {
    EXPECT_TRUE(Pontos(s->AmarrarP1).empty());
    EXPECT_TRUE(Pontos(s->AmarrarP2).empty());
    EXPECT_NE(s->AmarrarP1, s->AmarrarP2);
  }
}

TEST_F(LigacoesVaroes, RunBarsEndingAtAColumnGetTheHook) {
  // Beam (0,0,0)-(4,0,0), b 0.3, h 0.5, on the column of Pilar() at its end. A T_P3
  // bar ending at x = 4: F = the distance at the stop of the slide, sqrt(0.025^2 +
  // 0.01^2) (the bar lies 0.025 m below the sliding line z = 0.225, level with
  // t = 0.005); lb = 0.64 (Dn 16, capped). Hook: the bend at F + 0.9 x 0.2 =
  // 0.207 past the node would lie beyond the column's far face (0.2 m): it is
  // shortened to keep the cover (25 mm) to the bar's side, 0.2 - 0.025 - 0.008 =
  // 0.167, so A = E + 0.167 x; B = A - 0.405 z (0.012 m above the beam's bottom
  // face less 0.033 = 0.417 of room); a = 0.64 - F - 0.405 > 0.1, so
  // C = E - (a - F) x - 0.405 z.
  const MTX3D A = Eixos(0, 0);
  ConcorreNo R1;
  R1.P = {0, 0, 0};
  const ConcorreNo R2 = Pilar();
  Armadura s = Barra({0.5, 0.005, 0.2}, {4, 0.005, 0.2}, 0, 1, T_P3, 16);
  AmarracaoVaroes({0, 0, 0}, {4, 0, 0}, R1, R2, 0.5, 0.3, 0, 0, 4, 400, 20, 1, A);
  const double F = std::sqrt(0.025 * 0.025 + 0.01 * 0.01);
  const double a = 0.64 - F - 0.405;
  PontoIgual(s->P2, 4, 0.005, 0.2);
  CadeiaIgual(s->AmarrarP2, {{4.167, 0.005, 0.2}, {4.167, 0.005, -0.205}, {4 - (a - F), 0.005, -0.205}});
  // A shallower beam, 0.3 deep (bar at 0.1): the leg across, 0.81 x 0.3 = 0.243,
  // would end 0.043 from the bottom face; it stops 0.033 short of it: 0.1 + 0.15 -
  // 0.033 = 0.217.
  Armadura t = Barra({0.5, 0.005, 0.1}, {4, 0.005, 0.1}, 0, 1, T_P3, 16);
  ListaArmadurasCorrente = t;
  AmarracaoVaroes({0, 0, 0}, {4, 0, 0}, R1, R2, 0.3, 0.3, 0, 0, 4, 400, 20, 1, A);
  const std::vector<Ponto> q = Pontos(t->AmarrarP2);
  ASSERT_GE(q.size(), 2u);
  PontoIgual(q[0], 4.167, 0.005, 0.1);
  PontoIgual(q[1], 4.167, 0.005, 0.1 - 0.217);
  // The start end (ratio 0, lb = 0.45 <= 0.5 m available) ran on straight.
  PontoIgual(s->P1, 0.05, 0.005, 0.2);
  EXPECT_TRUE(Pontos(s->AmarrarP1).empty());
}

TEST_F(LigacoesVaroes, AHookShortenedAtAFreeEndStillAnchorsItsRequiredLength) {
  // Beam (0,0,0)-(4,0,0), b 0.3, h 0.5, nothing beyond its end node (the node's
  // record is the run's own, measured: a free end). A T_P3 bar of 16 ending the
  // cover (25 mm) and its radius inside the free end, at x = 3.967, needs lb = 0.64
  // (capped at 40 Dn). The bend cannot go on past the end (no concrete): it stands
  // at E; the leg across is 0.81 h = 0.405; the 0.64 - 0.405 = 0.235 m still missing
  // run back along the run, so the hook anchors 0 + 0.405 + 0.235 = 0.64 m, where
  // the hook drawn from the available length (F, about 0.04 m) returned only
  // a - F = 0.64 - 2F - 0.405 and anchored 2F less.
  const MTX3D A = Eixos(0, 0);
  ConcorreNo R1;
  R1.P = {0, 0, 0};
  ConcorreNo R2;
  R2.Existe = true;
  R2.Tipo = "Terminal";
  R2.P = {4, 0, 0};
  R2.B = 0.3;
  R2.H = 0.5;
  R2.L = 4;
  R2.Eixos = A;
  R2.Medido = true;
  R2.Saida = {1, 0, 0};
  const double x = 4 - 0.025 - 0.008;
  Armadura s = Barra({0.5, 0.005, 0.2}, {x, 0.005, 0.2}, 0, 1, T_P3, 16);
  AmarracaoVaroes({0, 0, 0}, {4, 0, 0}, R1, R2, 0.5, 0.3, 0, 0, 4, 400, 20, 1, A);
  PontoIgual(s->P2, x, 0.005, 0.2);
  CadeiaIgual(s->AmarrarP2, {{x, 0.005, 0.2}, {x, 0.005, -0.205}, {x - 0.235, 0.005, -0.205}});
}

TEST_F(LigacoesVaroes, ABarPastAFreeEndIsDrawnBackToTheCover) {
  // Beam (0,0,0)-(4,0,0) with nothing beyond x = 4 (a column top at the roof with no
  // beam on it). A bar laid to the node, or a millimetre or five past it, stops
  // the cover (25 mm) inside the end face: x = 3.975 in every case.
  const MTX3D A = Eixos(0, 0);
  ConcorreNo R1;
  R1.P = {0, 0, 0};
  ConcorreNo R2;
  R2.Existe = true;
  R2.Tipo = "Terminal";
  R2.P = {4, 0, 0};
  R2.B = 0.3;
  R2.H = 0.5;
  R2.L = 4;
  R2.Eixos = A;
  R2.Medido = true;
  R2.Saida = {1, 0, 0};
  for (double fim : {4.0, 4.001, 4.005}) {
    Armadura s = Barra({0.5, 0.005, 0.2}, {fim, 0.005, 0.2}, 0, 1, T_P3, 10);
    ListaArmadurasCorrente = s;
    AmarracaoVaroes({0, 0, 0}, {4, 0, 0}, R1, R2, 0.5, 0.3, 0, 0, 4, 400, 20, 1, A);
    EXPECT_NEAR(s->P2.x, 3.975, 1e-9) << "laid to " << fim;
    for (const Ponto& q : Pontos(s->AmarrarP2)) EXPECT_LE(q.x, 3.975 + 1e-9) << "laid to " << fim;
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

TEST_F(LigacoesVaroes, CrossingTrimsTheBeamEdgeAndTheColumnEdges) {
  // Elevation: beam a on the axis (0,0)-(4,0), its top edge A (0,0.25) - B (4,0.25);
  // column o on the axis (4,-3)-(4,3), 0.4 wide: long edges x = 3.8 (corners 1, 4)
  // and x = 4.2 (corners 2, 3). At x = 3.8 the check point on the beam axis lies on
  // the column edge (e1 = 0) but the one on the column axis lies past the crossing
  // (e2 = 3.8 - 4 - 0.2 = -0.4): refused. At x = 4.2 both lie between (e1 = e2 = 0):
  // taken. B, the nearer end, moves to (4.2, 0.25); corner 2 of Face1 is farther
  // from it than that of Face2, so the x = 4.2 edges end there at their Face2 side.
  Ponto2D_1 A{0, 0.25}, B{4, 0.25};
  std::array<Ponto2D_1, 4> F1{{{3.8, -3}, {4.2, -3}, {4.2, -3}, {3.8, -3}}};
  std::array<Ponto2D_1, 4> F2{{{3.8, 3}, {4.2, 3}, {4.2, 3}, {3.8, 3}}};
  std::array<bool, 4> M1{}, M2{};
  bool mA = false, mB = false, achou = false;
  double X = 0, Y = 0;
  CruzamentoVaroes(A, B, F1, F2, {0, 0, 4, 0}, {4, -3, 4, 3}, X, Y, achou, mA, mB, M1, M2);
  ASSERT_TRUE(achou);
  EXPECT_NEAR(X, 4.2, 1e-12);
  EXPECT_NEAR(Y, 0.25, 1e-12);
  EXPECT_FALSE(mA);
  EXPECT_TRUE(mB);
  EXPECT_NEAR(A.x, 0, 1e-12);
  EXPECT_NEAR(B.x, 4.2, 1e-12);
  EXPECT_EQ(M1, (std::array<bool, 4>{}));
  EXPECT_EQ(M2, (std::array<bool, 4>{false, true, true, false}));
  for (std::size_t u : {1u, 2u}) {
    EXPECT_NEAR(F2[u].x, 4.2, 1e-12);
    EXPECT_NEAR(F2[u].y, 0.25, 1e-12);
  }
  EXPECT_NEAR(F2[0].y, 3, 1e-12);
  EXPECT_NEAR(F1[1].y, -3, 1e-12);
  // An edge parallel to the column's edges crosses nothing: nothing moves.
  Ponto2D_1 C{1, 0}, D{1, 2};
  const auto F2antes = F2;
  CruzamentoVaroesPlacas(C, D, F1, F2, {1, 0, 1, 2}, {4, -3, 4, 3}, X, Y, achou, mA, mB, M1, M2);
  EXPECT_FALSE(achou);
  EXPECT_NEAR(D.y, 2, 1e-12);
  EXPECT_NEAR(F2[1].y, F2antes[1].y, 1e-12);
}

}  // namespace
