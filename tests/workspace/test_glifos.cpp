// Marks of the main view, drawn one at a time on a white picture and checked pixel
// by pixel against the exact colours of the view.
#include "workspace/core/Glifos.h"

#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <set>

namespace {
Apontar Registo(Def_Car t, Ponto a, Ponto b) {
  Apontar r;
  r.Tipos = t;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  return r;
}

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
