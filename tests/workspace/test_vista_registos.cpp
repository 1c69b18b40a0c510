// The model's records on the view plane: projection, node and bar search.
#include "workspace/core/VistaRegistos.h"

#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

Apontar Barra(Ponto a, Ponto b) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Pontos1 = a;
  r.Pontos2 = b;
  return r;
}

const Ponto Zero{};
}  // namespace

TEST(InvertTo2D1, VistaInicialEInversaDoPontoDeEcra) {
  const Ponto e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
  double x1, x2, y1, y2, d1, d2;
  bool plano;
  Apontar r = Barra({0, 5, 0}, {0, 0, 3});
  InvertTo2D1(e1, Zero, e2, e3, &r, 0, 0, 0, 0, 0, x1, x2, y1, y2, d1, d2, plano);
  EXPECT_DOUBLE_EQ(x1, 5);
  EXPECT_DOUBLE_EQ(y1, 0);
  EXPECT_DOUBLE_EQ(x2, 0);
  EXPECT_DOUBLE_EQ(y2, -3);
  EXPECT_TRUE(plano);

  // Any view: the screen point with its depth gives the model point back, as the
  // rotation tool turns it back: W + U e2 + V e3 + D e1 with U = x, V = -y. The
  // view commands keep the origin and the work-plane point on the line of sight.
  const double H = 37 * pi / 180, V = -61 * pi / 180;
  MTX3D M;
  Eixos3D(M, H, V, 0);
  const Ponto origem{2.5 * M[1][1], 2.5 * M[1][2], 2.5 * M[1][3]};
  const double px = -4 * M[1][1], py = -4 * M[1][2], pz = -4 * M[1][3];
  r = Barra({3.25, -1.75, 8}, {-4, 2.5, -0.125});
  InvertTo2D1({M[1][1], M[1][2], M[1][3]}, origem, {M[2][1], M[2][2], M[2][3]}, {M[3][1], M[3][2], M[3][3]}, &r,
              H, V, px, py, pz, x1, x2, y1, y2, d1, d2, plano);
  EXPECT_FALSE(plano);
  for (auto [x, y, d, p] : {std::tuple{x1, y1, d1, r.Pontos1}, std::tuple{x2, y2, d2, r.Pontos2}}) {
    const double U = x, Vv = -y;
    const double volta[3] = {px + origem.x + U * M[2][1] + Vv * M[3][1] + d * M[1][1],
                             py + origem.y + U * M[2][2] + Vv * M[3][2] + d * M[1][2],
                             pz + origem.z + U * M[2][3] + Vv * M[3][3] + d * M[1][3]};
    EXPECT_NEAR(volta[0], p.x, 1e-9);
    EXPECT_NEAR(volta[1], p.y, 1e-9);
    EXPECT_NEAR(volta[2], p.z, 1e-9);
  }

  // InvertTo2D2 gives the same view-plane points and ignores the view blocks.
  double u1, u2, v1, v2;
  InvertTo2D2(Zero, Ponto{9, 9, 9}, &r, H, V, u1, u2, v1, v2);
  EXPECT_DOUBLE_EQ(u1, x1);
  EXPECT_DOUBLE_EQ(u2, x2);
  EXPECT_DOUBLE_EQ(v1, y1);
  EXPECT_DOUBLE_EQ(v2, y2);
}

TEST(InvertTo2D1, PlanoDeTrabalhoComTolerancia) {
  // Start view: the work plane is x = OrigemVista.x + PlanoX = 2.
  const Ponto origem{1.5, 0, 0};
  struct Caso {
    double x1, x2;
    bool plano;
  } casos[] = {{2, 2, true}, {2.0009, 1.9991, true}, {2, 2.0011, false}, {0, 0, false}};
  for (const auto& c : casos) {
    Apontar r = Barra({c.x1, 1, 1}, {c.x2, -4, 7});
    double x1, x2, y1, y2, d1, d2;
    bool plano;
    InvertTo2D1({1, 0, 0}, origem, {0, 1, 0}, {0, 0, 1}, &r, 0, 0, 0.5, 0, 0, x1, x2, y1, y2, d1, d2, plano);
    EXPECT_EQ(plano, c.plano) << c.x1 << " " << c.x2;
    EXPECT_NEAR(d1, c.x1 - 2, 1e-12);
  }
}

class ProcuraNaLista : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstadoWorkspace(); }
  void Junta(Ponto a, Ponto b, Def_Car t = Elmnt) {
    Apontar r = Barra(a, b);
    r.Tipos = t;
    r.Texto[4] = "7";
    FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
  }
  const Ponto e1{1, 0, 0}, e2{0, 1, 0}, e3{0, 0, 1};
};

TEST_F(ProcuraNaLista, NoDentroDeSeisPixelsEPrimeiroNaOrdemDaLista) {
  Junta({0, 0, 0}, {0, 5, 0});
  Junta({0, 5, 0}, {0, 5.05, 0.2}, Apoio);  // second end 2 px from the first bar's end
  double x = -1, y = -1, z = -1;
  // Scale 40: a node 5 px away (0.125 m) is found.
  EXPECT_TRUE(ProcuraNo(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 5 + 0.075, -0.1, 40, x, y, z, 0));
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 5);
  EXPECT_DOUBLE_EQ(z, 0);
  // 6.5 px from every end: nothing, and x, y, z keep their values.
  x = y = z = -1;
  EXPECT_FALSE(ProcuraNo(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 2.5, 6.5 / 40, 40, x, y, z, 0));
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -1);
  EXPECT_EQ(z, -1);
  // A scale that is not positive finds nothing.
  EXPECT_FALSE(ProcuraNo(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 0, 0, 0, x, y, z, 0));
}

TEST_F(ProcuraNaLista, NoComFlagUmSoNoPlano) {
  Junta({3, 1, 1}, {0, 1, 1});  // first end out of the plane x = 0
  double x = 9, y = 9, z = 9;
  EXPECT_TRUE(ProcuraNo(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 1, -1, 40, x, y, z, 1));
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_TRUE(ProcuraNo(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 1, -1, 40, x, y, z, 0));
  EXPECT_DOUBLE_EQ(x, 3);
}

TEST_F(ProcuraNaLista, BarraDentroDoDesvioEPrimeiraNaOrdem) {
  Junta({0, 0, 0}, {0, 0, 0}, Pontual);
  Junta({0, 0, 0}, {0, 5, 0});
  Junta({0, 0, 0}, {0, 5, 0.0001});  // overlaps the first on the screen
  double o1 = 7, o2 = 7, o3 = 7, o4 = 7;
  Aponta inicio = FimListaSeleccao;
  // (2.5, 0.04): d1 = d2 = 2.500320, detour 0.00064 < 0.001.
  ASSERT_TRUE(ProcuraElmnt(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 2.5, 0.04, o1, o2, o3, o4,
                           FimListaSeleccao, 1));
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 1);
  EXPECT_NE(FimListaSeleccao, inicio);
  EXPECT_DOUBLE_EQ(ListaSeleccao->Pontos2.z, 0);  // the first bar, not the nearest
  EXPECT_EQ(ListaSeleccao->Texto[4], "7");
  EXPECT_DOUBLE_EQ(o1, 0);
  EXPECT_DOUBLE_EQ(o2, 5);
  EXPECT_DOUBLE_EQ(o3, 0);
  EXPECT_DOUBLE_EQ(o4, 0);
  // (2.5, 0.06): detour 0.00144, no bar; outputs 0 and the selection unchanged.
  EXPECT_FALSE(ProcuraElmnt(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 2.5, 0.06, o1, o2, o3, o4,
                            FimListaSeleccao, 1));
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 1);
  EXPECT_EQ(o2, 0);
}

TEST_F(ProcuraNaLista, BarraForaDoPlanoSoComFlagZero) {
  Junta({1, 0, 0}, {1, 5, 0});
  double o1, o2, o3, o4;
  EXPECT_FALSE(ProcuraElmnt(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 2.5, 0, o1, o2, o3, o4,
                            FimListaSeleccao, 1));
  EXPECT_TRUE(ProcuraElmnt(e1, Zero, e2, e3, ListaModelo, 0, 0, 0, 0, 0, 2.5, 0, o1, o2, o3, o4,
                           FimListaSeleccao, 0));
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 1);
}
