// Numbering, element stiffness and the out-of-core solver against hand results
// and a plain in-memory elimination.
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "support/MatrizTeste.h"
#include "support/MontaMatriz.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Ordenacao.h"
#include "analysis/core/Rigidez.h"
#include "libraries/FicheiroReais.h"
#include "libraries/Mat.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <suitesparse/amd.h>
#include <suitesparse/cholmod.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <csignal>
#include <sys/resource.h>

namespace {

const double Fixo[6] = {1, 1, 1, 1, 1, 1};
const double Rotula[6] = {1, 1, 1, 0, 0, 0};
const double Livre[6] = {0, 0, 0, 0, 0, 0};

class Rigidez : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ASSERT_TRUE(dir.isValid());
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  Aponta Fim() { return FimDaLista(ListaCalculo); }
  // The cantilever of the hand calculation: (0,0,0)->(3,0,0) fixed at the origin.
  void Consola() {
    Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
    AcrescentaApoio(f, {0, 0, 0}, Fixo);
  }
  bool Rigidity() {
    DeterminaT(MatrizesT);
    return CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT);
  }
  std::vector<double> LeFicheiro(const QString& nome) {
    QFile f(PastaTemporaria + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QByteArray b = f.readAll();
    std::vector<double> v(static_cast<size_t>(b.size()) / 8);
    if (!v.empty()) std::memcpy(v.data(), b.constData(), v.size() * 8);
    return v;
  }
  void EscreveFicheiro(const QString& nome, const std::vector<double>& v) {
    QFile f(PastaTemporaria + nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (!v.empty()) f.write(reinterpret_cast<const char*>(v.data()), static_cast<qint64>(v.size() * 8));
  }
  std::array<int, 13> Codigos(int bar) { return NumerosCodigo[static_cast<size_t>(bar)]; }
  CaixasTeste caixas;
  QTemporaryDir dir;
};

std::array<int, 13> Linha(std::initializer_list<int> v) {
  std::array<int, 13> a{};
  int k = 1;
  for (int x : v) a[static_cast<size_t>(k++)] = x;
  return a;
}

TEST_F(Rigidez, NumberingSupportsFirstThenNodesInOrderOfAppearance) {
  // Cantilever: the free end takes 1..6.
  Consola();
  NumeraEquacoes(ListaCalculo);
  EXPECT_EQ(Codigos(1), Linha({0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(NumEquacoes, 6);

  // A pinned support at the second node drawn: its rotations come first.
  ReiniciaEstadoAnalise();
  Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 1, 1, 1, 1);
  f = AcrescentaBarra(f, {3, 0, 0}, {6, 0, 0}, 1, 1, 1, 1);
  AcrescentaApoio(f, {3, 0, 0}, Rotula);
  NumeraEquacoes(ListaCalculo);
  EXPECT_EQ(Codigos(1), Linha({4, 5, 6, 7, 8, 9, 0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(Codigos(2), Linha({0, 0, 0, 1, 2, 3, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(NumEquacoes, 15);

  // A support with nothing ticked is numbered in the support pass; a support at
  // no bar end numbers nothing.
  ReiniciaEstadoAnalise();
  f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 1, 1, 1, 1);
  f = AcrescentaApoio(f, {9, 9, 9}, Fixo);
  AcrescentaApoio(f, {3, 0, 0}, Livre);
  EXPECT_EQ(NumeraNos(ListaCalculo), 2);
  NumeraEquacoes(ListaCalculo);
  EXPECT_EQ(Codigos(1), Linha({7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Rigidez, BarEndsMergeStrictlyCloserThanOneMillimetre) {
  struct Caso {
    double folga;
    int nos;
  } casos[] = {{0.0009, 3}, {0.0011, 4}};
  for (const auto& c : casos) {
    ReiniciaEstadoAnalise();
    Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 1, 1, 1, 1);
    AcrescentaBarra(f, {3 + c.folga, 0, 0}, {6, 0, 0}, 1, 1, 1, 1);
    EXPECT_EQ(NumeraNos(ListaCalculo), c.nos) << c.folga;
  }
  // Both ends of a bar tested before either is added.
  ReiniciaEstadoAnalise();
  Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 1, 1, 1, 1);
  AcrescentaBarra(f, {5, 0, 0}, {5.0005, 0, 0}, 1, 1, 1, 1);
  EXPECT_EQ(NumeraNos(ListaCalculo), 4);
}

TEST_F(Rigidez, ElementStiffnessIsSymmetricAndFreeOfRigidBodyForces) {
  struct Barra {
    Ponto a, b;
    double ang;
  } barras[] = {{{0, 0, 0}, {3, 0, 0}, 0},      {{1, 2, 0}, {1, 2, 4}, 30},   {{0, 0, 0}, {-2, 3, 1.5}, 75},
                {{2, 1, 5}, {-1, -1, 1}, -120}, {{0, 0, 3}, {4, 0, 0}, 0},    {{0, 0, 0}, {0, -4, 0}, 200}};
  Aponta f = Fim();
  for (const auto& b : barras) f = AcrescentaBarra(f, b.a, b.b, 0.15, 0.003125, 0.001125, 0.0125, b.ang);
  DeterminaT(MatrizesT);
  MTRZ w1, w2;
  int i = 0;
  for (const auto& b : barras) {
    ++i;
    const double L = std::hypot(b.b.x - b.a.x, b.b.y - b.a.y, b.b.z - b.a.z);
    ASSERT_TRUE(RGDELM(i, MatrizesT, NumerosCodigo, 0.15, 30, 0.003125, 0.001125, 12.5, 0.0125, L, w1, w2, ""));
    double Ke[13][13];
    ASSERT_TRUE(RigidezElementoGlobal(i, Ke));
    double escala = 0.0;
    for (int r = 1; r <= 12; ++r)
      for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(Ke[r][c], Ke[c][r]);
        escala = std::max(escala, std::fabs(Ke[r][c]));
      }
    // u = t + w x (P - Pontos1) at each end, rotations w at both ends.
    const double movs[6][6] = {{1, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0},
                               {0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 1, 0}, {0.3, -0.2, 0.5, 0.7, -0.4, 0.9}};
    for (const auto& m : movs) {
      const double w[3] = {m[3], m[4], m[5]};
      const double d[3] = {b.b.x - b.a.x, b.b.y - b.a.y, b.b.z - b.a.z};
      const double u2[3] = {m[0] + w[1] * d[2] - w[2] * d[1], m[1] + w[2] * d[0] - w[0] * d[2],
                            m[2] + w[0] * d[1] - w[1] * d[0]};
      const double u[13] = {0, m[0], m[1], m[2], w[0], w[1], w[2], u2[0], u2[1], u2[2], w[0], w[1], w[2]};
      for (int r = 1; r <= 12; ++r) {
        double s = 0.0;
        for (int c = 1; c <= 12; ++c) s += Ke[r][c] * u[c];
        EXPECT_NEAR(s, 0.0, 1e-9 * escala) << "bar " << i << " row " << r;
      }
    }
  }
}

TEST_F(Rigidez, PositiveRollTurnsAxisTwoTowardsAxisThree) {
  AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 1, 1, 1, 1, 90.0);
  DeterminaT(MatrizesT);
  const auto& t = MatrizesT[1];
  // Level bar along x: axis 2 is y at roll 0 and z after +90 degrees; axis 3 turns to -y.
  EXPECT_NEAR(EntradaT(t, 2, 3), 1.0, 1e-12);
  EXPECT_NEAR(EntradaT(t, 3, 2), -1.0, 1e-12);
  EXPECT_NEAR(EntradaT(t, 11, 12), 1.0, 1e-12);  // same block on the rotations at end 2
}

TEST_F(Rigidez, CantileverMatchesHandCalculation) {
  Consola();
  ASSERT_TRUE(Rigidity());
  ASSERT_EQ(NumEquacoes, 6);
  // One free node: its six equations eliminated together, the pivots those of
  // the hand condensation and two multipliers (dz with ry, dy with rz).
  const auto K = LeFicheiro("Tempsas.tmp");
  ASSERT_EQ(K.size(), 3u + 18u);
  int pos[7] = {};  // elimination position of each equation
  for (int k = 1; k <= 6; ++k) pos[static_cast<int>(K[static_cast<size_t>(1 + k)])] = k;
  for (int e = 1; e <= 6; ++e) ASSERT_GE(pos[e], 1) << e;
  // EA/L, 12EI3/L^3, 12EI2/L^3, GJ/L, 4EI2/L - (6EI2/L^2)^2/(12EI2/L^3), the same with EI3.
  const double diag[6] = {1.5e6, 15000, 41666.666667, 52083.333333, 31250, 11250};
  FicheiroReais f;
  ASSERT_TRUE(f.Abre(PastaTemporaria + "Tempsas.tmp", false));
  for (int e = 1; e <= 6; ++e) {
    double v = 0;
    ASSERT_TRUE(LerCoeficiente(f, pos[e], pos[e], 6, v));
    EXPECT_NEAR(v, diag[e - 1], 1e-6 * diag[e - 1]) << e;
  }
  double l53 = 0, l62 = 0, u35 = 0, l41 = 1;
  ASSERT_LT(pos[3], pos[5]);
  ASSERT_LT(pos[2], pos[6]);
  ASSERT_TRUE(LerCoeficiente(f, pos[5], pos[3], 6, l53));
  ASSERT_TRUE(LerCoeficiente(f, pos[6], pos[2], 6, l62));
  ASSERT_TRUE(LerCoeficiente(f, pos[3], pos[5], 6, u35));
  ASSERT_TRUE(LerCoeficiente(f, pos[4], pos[1], 6, l41));
  EXPECT_NEAR(l53, 1.5, 1e-12);   // (6EI2/L^2) / (12EI2/L^3) = L/2
  EXPECT_NEAR(l62, -1.5, 1e-12);  // -L/2
  EXPECT_NEAR(u35, 1.5 * 41666.666667, 1e-3);
  EXPECT_EQ(l41, 0.0);
  EXPECT_EQ(LeFicheiro("TempsKM.tmp").size(), 4u);  // the two multipliers, nothing else
  MTRZ_Type3 F = {0, 0, 0, 10, 0, 0, 0}, X;
  ASSERT_TRUE(ReduzTermoIndependente(6, F));
  ASSERT_TRUE(RetroSubstituicao(6, F, X));
  EXPECT_NEAR(X[3], -0.00096, 1e-5 * 0.00096);  // -PL^3/3EI2
  EXPECT_NEAR(X[5], 0.00048, 1e-5 * 0.00048);   // PL^2/2EI2
  MTRZ_Type2 fixas(2), esf(2), desl(2);
  bool falta = true;
  ESFORCOS(6, 1, 1, NumerosCodigo, MatrizesT, fixas, X, esf, desl, falta, PastaTemporaria);
  EXPECT_FALSE(falta);
  EXPECT_NEAR(esf[1][3], 10, 1e-4);
  EXPECT_NEAR(esf[1][5], -30, 3e-4);
  EXPECT_NEAR(esf[1][9], -10, 1e-4);
  EXPECT_NEAR(esf[1][11], 0, 1e-6);
  EXPECT_NEAR(desl[1][9], -0.00096, 1e-8);
  // A bar that has no stiffness from the last "Rigidity": flag and zero rows, no overrun.
  MTRZ_Type2 esf3(3), desl3(3);
  esf3[2].fill(7);
  ESFORCOS(6, 2, 2, NumerosCodigo, MatrizesT, fixas, X, esf3, desl3, falta, PastaTemporaria);
  EXPECT_TRUE(falta);
  EXPECT_EQ(esf3[2][3], 0.0);
  ESFORCOS(6, 5, 5, NumerosCodigo, MatrizesT, fixas, X, esf3, desl3, falta, PastaTemporaria);
  EXPECT_TRUE(falta);
}

TEST_F(Rigidez, HandMadeMatrixSolvesInMemoryAndStreamed) {
  // det = 631; K (1, -1, 2, 0.5) = (4, -2, 11.5, 7.5).
  const std::vector<double> a = {4, 1, 0, 2, 1, 5, 1, 0, 0, 1, 6, 1, 2, 0, 1, 7};
  for (std::int64_t orcamento : {OrcamentoMemoriaInicial, std::int64_t{2000}}) {
    OrcamentoMemoriaSolver() = orcamento;
    PoeMatriz(4, a);
    ASSERT_TRUE(TriangularizaRigidez(4)) << orcamento;
    EXPECT_EQ(FactorEmMemoria(), orcamento == OrcamentoMemoriaInicial);
    FicheiroReais f;
    ASSERT_TRUE(f.Abre(PastaTemporaria + "Tempsas.tmp", false));
    double det = 1;
    for (int i = 1; i <= 4; ++i) {
      double d = 0;
      ASSERT_TRUE(LerCoeficiente(f, i, i, 4, d));
      det *= d;
    }
    EXPECT_NEAR(det, 631, 1e-10) << orcamento;
    MTRZ_Type3 B = {0, 4, -2, 11.5, 7.5}, X;
    ASSERT_TRUE(ReduzTermoIndependente(4, B));
    ASSERT_TRUE(RetroSubstituicao(4, B, X));
    const double esperado[] = {-1, 1, -2, -0.5};
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(X[static_cast<size_t>(i)], esperado[i - 1], 1e-14) << orcamento;
  }
  // A budget that cannot hold even the rows in use: a message, no files.
  OrcamentoMemoriaSolver() = 100;
  PoeMatriz(4, a);
  EXPECT_FALSE(TriangularizaRigidez(4));
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains("budget")) << caixas.Mensagens()[0].toStdString();
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "Tempsas.tmp"));
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "TempsKM.tmp"));
}

TEST_F(Rigidez, NodeOrderFollowsTheGraphItIsAskedFor) {
  // Eight single-equation nodes: a path 1-2-...-8, and a star around node 4. Minimum
  // degree takes the star's leaves first, so its centre comes among the last two.
  std::vector<double> caminho(64, 0.0), estrela(64, 0.0);
  for (int i = 0; i < 8; ++i) caminho[static_cast<size_t>(9 * i)] = estrela[static_cast<size_t>(9 * i)] = 10;
  for (int i = 0; i + 1 < 8; ++i) caminho[static_cast<size_t>(8 * i + i + 1)] = caminho[static_cast<size_t>(8 * (i + 1) + i)] = 1;
  for (int i = 0; i < 8; ++i)
    if (i != 3) estrela[static_cast<size_t>(8 * i + 3)] = estrela[static_cast<size_t>(8 * 3 + i)] = 1;
  std::vector<int> grupo(9);
  for (int e = 1; e <= 8; ++e) grupo[static_cast<size_t>(e)] = e - 1;
  const auto ordem = [&](const std::vector<double>& a) {
    PoeMatriz(8, a);
    return OrdemMenorCusto(MatrizGlobal(), grupo);
  };
  // Asked in turns, each graph gets its own order every time.
  const auto a1 = ordem(caminho), b1 = ordem(estrela), a2 = ordem(caminho), b2 = ordem(estrela);
  EXPECT_EQ(a1, a2);
  EXPECT_EQ(b1, b2);
  ASSERT_EQ(b1.size(), 8u);
  EXPECT_TRUE(b1[6] == 4 || b1[7] == 4);
  EXPECT_NE(a1, b1);
  std::vector<int> visto = a1;
  std::sort(visto.begin(), visto.end());
  EXPECT_EQ(visto, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  MatrizGlobal() = MatrizEsparsa{};
}

// The node graph of a grid of a x b x c single-equation nodes, each tied to its
// neighbours along the three axes, as MatrizGlobal.
void GrelhaNos(int a, int b, int c) {
  const int n = a * b * c;
  auto id = [&](int i, int j, int k) { return 1 + i + a * (j + b * k); };
  MatrizEsparsa& K = MatrizGlobal();
  K = MatrizEsparsa{};
  K.n = n;
  K.inicio.assign(static_cast<size_t>(n) + 1, 0);
  for (int k = 0; k < c; ++k)
    for (int j = 0; j < b; ++j)
      for (int i = 0; i < a; ++i) {
        const int e = id(i, j, k);
        // Rows above the diagonal first, in increasing order: the neighbours behind.
        if (k > 0) K.linha.push_back(id(i, j, k - 1));
        if (j > 0) K.linha.push_back(id(i, j - 1, k));
        if (i > 0) K.linha.push_back(id(i - 1, j, k));
        const size_t fora = K.linha.size() - K.valor.size();
        K.valor.insert(K.valor.end(), fora, -1.0);
        K.linha.push_back(e);
        K.valor.push_back(7.0);
        K.inicio[static_cast<size_t>(e)] = static_cast<std::int64_t>(K.linha.size());
      }
}

// Floating-point work of the factor of MatrizGlobal's pattern in the order given
// (equations 1..n), as CHOLMOD counts it.
double TrabalhoFactor(const std::vector<int>& ordem) {
  const MatrizEsparsa& K = MatrizGlobal();
  cholmod_common c;
  cholmod_start(&c);
  cholmod_sparse* A = cholmod_allocate_sparse(K.n, K.n, K.linha.size(), 1, 1, 1, CHOLMOD_PATTERN, &c);
  for (int j = 0; j <= K.n; ++j) static_cast<int*>(A->p)[j] = static_cast<int>(K.inicio[static_cast<size_t>(j)]);
  for (size_t e = 0; e < K.linha.size(); ++e) static_cast<int*>(A->i)[e] = K.linha[e] - 1;
  std::vector<int> P(ordem.size());
  for (size_t k = 0; k < ordem.size(); ++k) P[k] = ordem[k] - 1;
  c.nmethods = 1;
  c.method[0].ordering = CHOLMOD_GIVEN;
  c.supernodal = CHOLMOD_SIMPLICIAL;
  cholmod_factor* L = cholmod_analyze_p(A, P.data(), nullptr, 0, &c);
  const double fl = L ? c.fl : -1.0;
  cholmod_free_factor(&L, &c);
  cholmod_free_sparse(&A, &c);
  cholmod_finish(&c);
  return fl;
}

TEST_F(Rigidez, TheNodeOrderDissectsWhereItSavesWorkAndNeverCostsMore) {
  enum Espera { Dissecada, AMaisBarata, MinimoGrau };
  struct Caso {
    int a, b, c;
    Espera espera;
  };
  // A cube of nodes (a 3D frame's joints), where a dissection needs well under
  // minimum degree's work; a wide floor, where either may be the cheaper; and a
  // slender tower of 2 x 2 nodes a storey, nearly a band, where minimum degree is
  // taken as it is.
  for (const Caso& k : {Caso{14, 14, 14, Dissecada}, Caso{40, 40, 2, AMaisBarata}, Caso{2, 2, 400, MinimoGrau}}) {
    SCOPED_TRACE(testing::Message() << k.a << " x " << k.b << " x " << k.c);
    GrelhaNos(k.a, k.b, k.c);
    const int n = k.a * k.b * k.c;
    std::vector<int> grupo(static_cast<size_t>(n) + 1);
    for (int e = 1; e <= n; ++e) grupo[static_cast<size_t>(e)] = e - 1;
    const std::vector<int> ordem = OrdemMenorCusto(MatrizGlobal(), grupo);
    std::vector<int> visto = ordem;
    std::sort(visto.begin(), visto.end());
    ASSERT_EQ(visto.size(), static_cast<size_t>(n));
    for (int e = 1; e <= n; ++e) ASSERT_EQ(visto[static_cast<size_t>(e) - 1], e);
    // Minimum degree alone, the equations in its node order.
    std::vector<int> inicio, viz;
    {
      const MatrizEsparsa& K = MatrizGlobal();
      std::vector<std::vector<int>> adj(static_cast<size_t>(n));
      for (int cc = 1; cc <= n; ++cc)
        for (std::int64_t e = K.inicio[static_cast<size_t>(cc) - 1]; e < K.inicio[static_cast<size_t>(cc)]; ++e) {
          const int r = K.linha[static_cast<size_t>(e)];
          if (r == cc) continue;
          adj[static_cast<size_t>(r) - 1].push_back(cc - 1);
          adj[static_cast<size_t>(cc) - 1].push_back(r - 1);
        }
      inicio.push_back(0);
      for (auto& l : adj) {
        std::sort(l.begin(), l.end());
        viz.insert(viz.end(), l.begin(), l.end());
        inicio.push_back(static_cast<int>(viz.size()));
      }
    }
    std::vector<int> P(static_cast<size_t>(n));
    ASSERT_GE(amd_order(n, inicio.data(), viz.data(), P.data(), nullptr, nullptr), AMD_OK);
    std::vector<int> amd(static_cast<size_t>(n));
    for (int q = 0; q < n; ++q) amd[static_cast<size_t>(q)] = P[static_cast<size_t>(q)] + 1;
    const double dado = TrabalhoFactor(ordem), minimo = TrabalhoFactor(amd);
    ASSERT_GT(minimo, 0.0);
    EXPECT_LE(dado, minimo);
    if (k.espera == Dissecada) {
      EXPECT_LT(dado, 0.9 * minimo) << dado << " of " << minimo;
    }
    if (k.espera == MinimoGrau) {
      EXPECT_EQ(ordem, amd);
    }
  }
  MatrizGlobal() = MatrizEsparsa{};
}

TEST_F(Rigidez, OneAndZeroEquationsAndFullPrecisionReadBack) {
  PoeMatriz(1, {1.23456789});
  ASSERT_TRUE(TriangularizaRigidez(1));
  EXPECT_TRUE(LeFicheiro("TempsKM.tmp").empty());
  FicheiroReais f;
  ASSERT_TRUE(f.Abre(PastaTemporaria + "Tempsas.tmp", false));
  double v = 0;
  ASSERT_TRUE(LerCoeficiente(f, 1, 1, 1, v));
  EXPECT_DOUBLE_EQ(v, 1.23456789);
  ASSERT_TRUE(LerCoeficiente(f, 1, 1, 0, v));
  EXPECT_EQ(v, 1e17);
  MTRZ_Type3 B = {0, 1.23456789}, X;
  ASSERT_TRUE(ReduzTermoIndependente(1, B));
  ASSERT_TRUE(RetroSubstituicao(1, B, X));
  EXPECT_DOUBLE_EQ(X[1], -1.0);  // to the last bits: the reals go to the file unchanged

  ASSERT_TRUE(TriangularizaRigidez(0));
  MTRZ_Type3 B0 = {5}, X0 = {3, 9};
  ASSERT_TRUE(RetroSubstituicao(0, B0, X0));
  EXPECT_EQ(X0[0], 5 / 1e17);
  EXPECT_EQ(X0[1], 9);
}

TEST_F(Rigidez, PinnedBarIsReportedUnstableAndLeavesNoFiles) {
  Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
  f = AcrescentaApoio(f, {0, 0, 0}, Rotula);
  AcrescentaApoio(f, {3, 0, 0}, Rotula);
  for (std::int64_t orcamento : {OrcamentoMemoriaInicial, std::int64_t{10000}}) {  // in memory, streamed
    caixas.Limpa();
    OrcamentoMemoriaSolver() = orcamento;
    EXPECT_FALSE(Rigidity());
    ASSERT_EQ(caixas.Mensagens().size(), 1);
    // The twist of the bar about its axis is free: whichever end is eliminated
    // last is named.
    const QString m = caixas.Mensagens()[0];
    EXPECT_TRUE(m == "Unstable structure at node (3.000,0.000,0.000), direction rx: check supports and bar properties!" ||
                m == "Unstable structure at node (0.000,0.000,0.000), direction rx: check supports and bar properties!")
        << m.toStdString();
    EXPECT_FALSE(QFile::exists(PastaTemporaria + "Tempsas.tmp"));
    EXPECT_FALSE(QFile::exists(PastaTemporaria + "TempsKM.tmp"));
  }
}

TEST_F(Rigidez, BarWithoutGeometryOrPropertiesStopsRigidity) {
  Aponta f = AcrescentaBarra(Fim(), {0, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
  f = AcrescentaBarra(f, {3, 0, 0}, {3, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
  AcrescentaApoio(f, {0, 0, 0}, Fixo);
  EXPECT_FALSE(Rigidity());
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_EQ(caixas.Mensagens()[0].toStdString(), "Element 2 with no properties or undifined geometry!");
  caixas.Limpa();
  ReiniciaEstadoAnalise();
  Consola();
  ListaCalculo->Int[6] = std::nan("");
  EXPECT_FALSE(Rigidity());
  EXPECT_EQ(caixas.Mensagens().value(0).toStdString(), "Element 1 with no properties or undifined geometry!");
}

TEST_F(Rigidez, FailedRigidityLeavesNoFactorAndClearsItsFlag) {
  // A 0.5 mm bar at the tip: both its ends merge into the tip node.
  Consola();
  ASSERT_TRUE(ExecutaRigidez());
  RigidezCalculada = true;
  AcrescentaBarra(Fim(), {3, 0, 0}, {3.0005, 0, 0}, 0.15, 0.003125, 0.001125, 0.0125);
  EXPECT_FALSE(ExecutaRigidez());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Element 2 with no properties or undifined geometry!"});
  EXPECT_FALSE(RigidezCalculada);
  EXPECT_FALSE(NumeracaoDaLista(ListaCalculo));
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "Tempsas.tmp"));
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "TempsKM.tmp"));
  double Ke[13][13];
  EXPECT_FALSE(RigidezElementoGlobal(1, Ke));  // no stiffness was built

  // A missing working folder on a second "Rigidity".
  caixas.Limpa();
  ReiniciaEstadoAnalise();
  Consola();
  ASSERT_TRUE(ExecutaRigidez());
  RigidezCalculada = true;
  PastaTemporaria = dir.path() + "/nao-existe/";
  EXPECT_FALSE(ExecutaRigidez());
  EXPECT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_FALSE(RigidezCalculada);
  EXPECT_FALSE(NumeracaoDaLista(ListaCalculo));
}

TEST_F(Rigidez, FrameSolvesInMemoryAndStreamedAlike) {
  GeraPortico(ListaCalculo, 2, 1, 6, 5.0, 3.0);  // 6 free nodes a story, 216 equations
  // Some rolls and a leaning brace so that every dof couples.
  int k = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next)
    if (e->Tipos == Elmnt) e->Ang = (k++ % 3) * 35.0;
  AcrescentaBarra(Fim(), {0, 0, 0}, {10, 5, 6}, 0.01, 1e-5, 1e-5, 2e-5);
  std::vector<double> solucao[2];
  std::vector<double> original;
  int n = 0;
  for (int via = 0; via < 2; ++via) {
    OrcamentoMemoriaSolver() = via == 0 ? OrcamentoMemoriaInicial : 200000;  // the second streams
    ASSERT_TRUE(Rigidity());
    EXPECT_EQ(FactorEmMemoria(), via == 0);
    n = NumEquacoes;
    ASSERT_GE(n, 200);
    if (via == 0) {
      // The assembled matrix, dense, for the residual.
      ASSERT_TRUE(MontaMatrizGlobal());
      const MatrizEsparsa& K = MatrizGlobal();
      original.assign(static_cast<size_t>(n) * n, 0.0);
      for (int c = 1; c <= n; ++c)
        for (std::int64_t e = K.inicio[static_cast<size_t>(c) - 1]; e < K.inicio[static_cast<size_t>(c)]; ++e) {
          const int r = K.linha[static_cast<size_t>(e)];
          original[static_cast<size_t>((r - 1) * n + (c - 1))] = original[static_cast<size_t>((c - 1) * n + (r - 1))] =
              K.valor[static_cast<size_t>(e)];
        }
    }
    MTRZ_Type3 B(static_cast<size_t>(n) + 1), X;
    for (int i = 1; i <= n; ++i) B[static_cast<size_t>(i)] = std::sin(i * 0.7) * 10;
    ASSERT_TRUE(ReduzTermoIndependente(n, B));
    ASSERT_TRUE(RetroSubstituicao(n, B, X));
    solucao[via] = X;
    // The solution really solves K x = -B.
    for (int i = 1; i <= n; ++i) {
      double s = 0, escala = 0;
      for (int j = 1; j <= n; ++j) {
        const double t = original[static_cast<size_t>((i - 1) * n + (j - 1))] * X[static_cast<size_t>(j)];
        s += t;
        escala = std::max(escala, std::fabs(t));
      }
      EXPECT_NEAR(s, -std::sin(i * 0.7) * 10, 1e-8 * std::max(escala, 1.0)) << via << " " << i;
    }
  }
  double dif = 0, norma = 0;
  for (int i = 1; i <= n; ++i) {
    dif += std::pow(solucao[0][static_cast<size_t>(i)] - solucao[1][static_cast<size_t>(i)], 2);
    norma += std::pow(solucao[0][static_cast<size_t>(i)], 2);
  }
  EXPECT_LE(std::sqrt(dif), 1e-10 * std::sqrt(norma));
}

TEST_F(Rigidez, FileFailuresAreReportedNotTakenForResults) {
  // Working folder missing.
  Consola();
  PastaTemporaria = dir.path() + "/nao-existe/";
  EXPECT_FALSE(Rigidity());
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains("nao-existe/Tempsas.tmp")) << caixas.Mensagens()[0].toStdString();
  EXPECT_TRUE(caixas.Mensagens()[0].contains("No such file or directory"));
  caixas.Limpa();

  // Disk full (the file size limit stands in for it).
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, 1, 1, 2);
  struct rlimit antes {};
  getrlimit(RLIMIT_FSIZE, &antes);
  auto sinal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &limite);
  const bool ok = Rigidity();
  setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, sinal);
  EXPECT_FALSE(ok);
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].startsWith("File " + PastaTemporaria)) << caixas.Mensagens()[0].toStdString();
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "Tempsas.tmp"));
  caixas.Limpa();

  // Damaged or vanished files after "Rigidity": the solve fails, X stays.
  ReiniciaEstadoAnalise();
  Consola();
  ASSERT_TRUE(Rigidity());
  MTRZ_Type3 B = {0, 0, 0, 10, 0, 0, 0}, X = {0, 1, 2, 3, 4, 5, 6};
  QFile::resize(PastaTemporaria + "TempsKM.tmp", 3 * 8);  // cut inside the multipliers
  EXPECT_FALSE(RetroSubstituicao(6, B, X));
  EXPECT_EQ(X[3], 3.0);
  EXPECT_TRUE(caixas.Mensagens().value(0).contains("TempsKM.tmp: the file is shorter than expected (damaged)")) << caixas.Mensagens().value(0).toStdString();
  QFile::remove(PastaTemporaria + "TempsKM.tmp");
  EXPECT_FALSE(ReduzTermoIndependente(6, B));
  EXPECT_TRUE(caixas.Mensagens().value(1).contains("TempsKM.tmp"));
  // A header that does not describe the factor of 6 equations.
  QFile::resize(PastaTemporaria + "Tempsas.tmp", 10 * 8);
  EXPECT_FALSE(RetroSubstituicao(6, B, X));
  EXPECT_TRUE(caixas.Mensagens().value(2).contains("Tempsas.tmp: the file is shorter than expected (damaged)"));
  EXPECT_FALSE(ReduzTermoIndependente(7, B));
  EXPECT_TRUE(caixas.Mensagens().value(3).contains("Tempsas.tmp"));
  EXPECT_EQ(X[3], 3.0);
}

}  // namespace

namespace {

// K x = -B to 1e-8 of the largest term of each row, on the assembled matrix.
void ResolveOSistema(const MatrizEsparsa& K, const MTRZ_Type3& B, const MTRZ_Type3& X) {
  const int n = K.n;
  std::vector<double> s(static_cast<size_t>(n) + 1, 0.0), escala(static_cast<size_t>(n) + 1, 0.0);
  for (int c = 1; c <= n; ++c)
    for (std::int64_t e = K.inicio[static_cast<size_t>(c) - 1]; e < K.inicio[static_cast<size_t>(c)]; ++e) {
      const int r = K.linha[static_cast<size_t>(e)];
      const double v = K.valor[static_cast<size_t>(e)];
      const auto soma = [&](int i, int j) {
        const double t = v * X[static_cast<size_t>(j)];
        s[static_cast<size_t>(i)] += t;
        escala[static_cast<size_t>(i)] = std::max(escala[static_cast<size_t>(i)], std::fabs(t));
      };
      soma(r, c);
      if (r != c) soma(c, r);
    }
  for (int i = 1; i <= n; ++i)
    ASSERT_NEAR(s[static_cast<size_t>(i)], -B[static_cast<size_t>(i)], 1e-8 * std::max(escala[static_cast<size_t>(i)], 1.0))
        << i;
}

}  // namespace

TEST_F(Rigidez, KeptFactorAndItsFilesSolveAlike) {
  // 300 free nodes: 1,800 equations, a factor kept in memory.
  GeraPortico(ListaCalculo, 4, 4, 12, 5.0, 3.0);
  ASSERT_TRUE(Rigidity());
  const int n = NumEquacoes;
  ASSERT_EQ(n, 1800);
  ASSERT_TRUE(MontaMatrizGlobal());
  const MatrizEsparsa K = MatrizGlobal();
  MTRZ_Type3 B0(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) B0[static_cast<size_t>(i)] = std::sin(i * 0.7) * 10;
  const auto resolve = [&] {
    MTRZ_Type3 B = B0, X;
    EXPECT_TRUE(ReduzTermoIndependente(n, B));
    EXPECT_TRUE(RetroSubstituicao(n, B, X));
    return X;
  };
  EXPECT_TRUE(FactorGuardadoEmUso(n));
  const MTRZ_Type3 guardado = resolve();
  ResolveOSistema(K, B0, guardado);
  // The files alone give the very same numbers.
  EsqueceFactorGuardado();
  EXPECT_FALSE(FactorGuardadoEmUso(n));
  EXPECT_EQ(resolve(), guardado);

  // A file written again (even with the same bytes) is read, not the memory.
  ASSERT_TRUE(Rigidity());
  ASSERT_TRUE(FactorGuardadoEmUso(n));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // file times move by clock ticks
  EscreveFicheiro("TempsKM.tmp", LeFicheiro("TempsKM.tmp"));
  EXPECT_FALSE(FactorGuardadoEmUso(n));
  EXPECT_EQ(resolve(), guardado);

  // A smaller frame in the same folder: the multipliers file is cut to its new
  // length, and memory and files agree.
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, 1, 1, 2, 5.0, 3.0);
  ASSERT_TRUE(Rigidity());
  const int m = NumEquacoes;
  const std::vector<double> cabecalho = LeFicheiro("Tempsas.tmp");
  ASSERT_GE(cabecalho.size(), 2u);
  EXPECT_EQ(LeFicheiro("TempsKM.tmp").size(), static_cast<size_t>(2 * cabecalho[1]));
  MTRZ_Type3 B(static_cast<size_t>(m) + 1, 1.0), X1, X2;
  MTRZ_Type3 B2 = B;
  ASSERT_TRUE(FactorGuardadoEmUso(m));
  ASSERT_TRUE(ReduzTermoIndependente(m, B));
  ASSERT_TRUE(RetroSubstituicao(m, B, X1));
  EsqueceFactorGuardado();
  ASSERT_TRUE(ReduzTermoIndependente(m, B2));
  ASSERT_TRUE(RetroSubstituicao(m, B2, X2));
  EXPECT_EQ(X1, X2);
}

TEST_F(Rigidez, LargeFactorIsKeptAndSolvesLikeItsFiles) {
  // 20,280 equations: some 6.6 million multipliers, far more than a small factor.
  GeraPortico(ListaCalculo, 12, 12, 20, 5.0, 3.0);
  ASSERT_TRUE(Rigidity());
  const int n = NumEquacoes;
  ASSERT_EQ(n, 20280);
  EXPECT_GT(QFile(PastaTemporaria + "TempsKM.tmp").size(), std::int64_t{64} << 20);
  EXPECT_TRUE(FactorGuardadoEmUso(n));
  MTRZ_Type3 B0(static_cast<size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) B0[static_cast<size_t>(i)] = std::cos(i * 0.3) * 10;
  const auto resolve = [&] {
    MTRZ_Type3 B = B0, X;
    EXPECT_TRUE(ReduzTermoIndependente(n, B));
    EXPECT_TRUE(RetroSubstituicao(n, B, X));
    return X;
  };
  const MTRZ_Type3 guardado = resolve();
  ASSERT_TRUE(MontaMatrizGlobal());
  ResolveOSistema(MatrizGlobal(), B0, guardado);
  EsqueceFactorGuardado();
  EXPECT_FALSE(FactorGuardadoEmUso(n));
  EXPECT_EQ(resolve(), guardado);
}

// The program ends cleanly after a Rigidity whose kept factor sits in the solver's
// large blocks (5,832 and 10,890 equations): a fresh process runs it and returns from
// main, so every kept block is given back during the end of the process.
namespace {
constexpr const char* PastaDoFilho = "TRELIX_RIGIDEZ_NO_FILHO";

// No fixture: the factor stays kept when the test ends, as in the program at its close.
TEST(RigidezProcesso, ChildRunOfTheEndOfProcessCase) {
  const QByteArray pasta = qgetenv(PastaDoFilho);
  if (pasta.isEmpty()) GTEST_SKIP() << "run by ProcessEndsCleanlyAfterALargeRigidity";
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  PastaTemporaria = QString::fromLocal8Bit(pasta) + "/";
  const int vaos = qEnvironmentVariableIntValue("TRELIX_RIGIDEZ_VAOS");
  GeraPortico(ListaCalculo, vaos, vaos, vaos == 8 ? 12 : 15, 5.0, 3.0);
  DeterminaT(MatrizesT);
  ASSERT_TRUE(CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT));
  ASSERT_TRUE(FactorGuardadoEmUso(NumEquacoes));
  std::printf("equations %d\n", NumEquacoes);
  std::fflush(stdout);
}

TEST(RigidezProcesso, ProcessEndsCleanlyAfterALargeRigidity) {
  for (int vaos : {8, 10}) {
    QTemporaryDir d;
    QProcess filho;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(PastaDoFilho, d.path());
    e.insert("TRELIX_RIGIDEZ_VAOS", QString::number(vaos));
    filho.setProcessEnvironment(e);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RigidezProcesso.ChildRunOfTheEndOfProcessCase"});
    ASSERT_TRUE(filho.waitForFinished(120000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    EXPECT_TRUE(saida.contains(vaos == 8 ? "equations 5832" : "equations 10890")) << saida.toStdString();
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
  }
}
}  // namespace
