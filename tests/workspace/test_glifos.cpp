// Marks of the main view, drawn one at a time on a white picture and checked pixel
// by pixel against the exact colours of the view.
#include "support/ListaTeste.h"
#include "workspace/core/Glifos.h"

#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <array>
#include <numbers>
#include <set>

namespace {

class Glifos : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    img = QImage(640, 480, QImage::Format_RGB32);
    img.fill(Qt::white);
  }
  // Draws with a prepared painter, as the redraw does.
  template <typename F>
  void Desenha(F f) {
    QPainter p(&img);
    PreparaPintor(p);
    f(p);
  }
  QRgb Cor(int x, int y) const { return img.pixel(x, y) & 0xFFFFFF; }
  std::set<QRgb> Cores() const {
    std::set<QRgb> s;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) s.insert(Cor(x, y));
    return s;
  }
  QImage img;
};

constexpr QRgb Branco = 0xFFFFFF, Preto = 0x000000, Vermelho = 0xFF0000, Azul = 0x0000FF, Verde = 0x005000;
}  // namespace

TEST_F(Glifos, NoNumeroELinhaSoComCoresExactas) {
  Desenha([&](QPainter& p) {
    DesenhaElmnt(p, Vista, 0, 5, 0, 0, Cores::Preto, true, 1234);
    DesenhaNo(p, Vista, 0, 0);
    EXPECT_EQ(p.brush().color(), Cores::Branco);
    EXPECT_EQ(p.pen().color(), Cores::Preto);
  });
  EXPECT_EQ(Cor(250, 200), Preto);
  EXPECT_EQ(Cor(200, 200), Vermelho);
  EXPECT_EQ(Cor(200, 194), Branco);  // outside the radius-5 disc
  EXPECT_EQ(Cores(), (std::set<QRgb>{Branco, Preto, Vermelho}));
}

TEST_F(Glifos, ApoioContinuoCincoCopiasUmDiscoEUmNumero) {
  // dz restraint: a line from the node 20 px to the left in the start view. The
  // segment (0,0,0)-(0,4,0) runs from column 200 to 360: copies at 200, 240, ..., 360.
  Apontar r = RegistoModelo(ApoC, {0, 0, 0}, {0, 4, 0});
  r.Int[3] = 1;
  Desenha([&](QPainter& p) {
    DesenhaApoioC(p, Vista, r, 0, 4, 0, 0, Cores::Azul, 3, 5);
    EXPECT_EQ(p.pen().color(), Cores::Preto);
    EXPECT_EQ(p.pen().width(), 1);
  });
  for (int c : {190, 230, 270, 310, 350}) EXPECT_EQ(Cor(c, 200), Azul) << c;
  EXPECT_EQ(Cor(365, 200), Branco);
  EXPECT_EQ(Cor(200, 200), Vermelho);
  EXPECT_EQ(Cor(360, 200), Azul);  // no disc at the other copies
}

TEST_F(Glifos, CargaPontualGuardaACorEEscalaComOZoom) {
  // Fx = 50 along x is the line of sight; Fy = 25 is 0.5 m along y: 20 px at scale
  // 40, 40 px at scale 80. The dy support symbol keeps its 20 px at any scale.
  Apontar carga = RegistoModelo(Pontual, {0, 0, 0}, {0, 0, 0});
  carga.Int[2] = 25;
  Apontar apoio = RegistoModelo(Apoio, {0, 0, 0}, {0, 0, 0});
  apoio.Int[2] = 1;
  for (double escala : {40.0, 80.0}) {
    img.fill(Qt::white);
    EscalaDesenho = escala;
    Desenha([&](QPainter& p) {
      DesenhaApoio(p, Vista, apoio, 0, 0, 0, 0, Cores::Azul, 1);
      DesenhaCargaPontual(p, Vista, carga, Cores::VerdeEscuro);
      EXPECT_EQ(p.pen().color(), Cores::VerdeEscuro);
      EXPECT_EQ(p.pen().width(), 1);
    });
    const int ponta = 200 + static_cast<int>(escala / 2);
    EXPECT_EQ(Cor(ponta - 2, 200), Verde) << escala;
    EXPECT_EQ(Cor(ponta + 4, 195), Branco) << escala;
    EXPECT_EQ(Cor(180, 210), Azul) << escala;
  }
}

TEST_F(Glifos, TabelaDaCargaPontual) {
  // ax = 0.6 along x with My = 0.2 (sigma 1); az = -0.3 along z with Mz = -7
  // (sigma -1); Mx = 0.1 is not beyond 0.1 and gives no arc.
  TabelaCargaPontual T;
  SetaCarga(T, 0.6, 0.2, 0, 0.1, -0.3, -7);
  auto coluna = [&](int c, std::array<double, 3> e) {
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(T[i][c], e[i - 1], 1e-15) << "column " << c << " row " << i;
  };
  coluna(2, {0.6, 0, 0});
  coluna(3, {0.4, 0.15, 0});  // 2a/3 along x, a/4 along y
  coluna(5, {0.4, 0, 0.15});  // a/4 along z
  coluna(6, {1, 0, 0.25});    // arc in the x-z plane
  coluna(10, {9.0 / 8, 0, 2.0 / 3});
  for (int c = 16; c <= 20; ++c) coluna(c, {0, 0, 0});
  coluna(23, {0, -0.075, -0.2});  // group 3: 2a/3 along z, a/4 along y
  coluna(26, {-1, -0.25, 0});     // arc plane p = y, q = x
  coluna(30, {-9.0 / 8, -2.0 / 3, 0});
}

TEST(EixosCarga, ArcoDoLadoPositivoDeL3) {
  // Bar along +y (l1 = y, l2 = -x, l3 = z), start view, s = 1, q = 0.5.
  const double pi = std::numbers::pi;
  SetaTorsor t;
  EixosCarga(t, pi / 2, 0, 0, 0, 0, 1, 0.5);
  const double w[7] = {0, 0, 0, 0.75, 0.75, 0, 0.25};
  for (int j = 1; j <= 6; ++j) {
    EXPECT_NEAR(t[1][j], 1, 1e-12) << j;
    EXPECT_NEAR(t[2][j], w[j], 1e-12) << j;
  }
  EixosCarga(t, pi / 2, 0, 0, 0, 0, 1, -0.5);
  EXPECT_NEAR(t[2][3], -0.75, 1e-12);
  EXPECT_NEAR(t[2][6], -0.25, 1e-12);
}
