// View arithmetic of the design windows: fit to extents, wheel and scale limits,
// angle texts, and offsets projected through the drawing library.
#include "design_frames/core/VistaDimensionamento.h"
#include "libraries/Desenho.h"
#include "support/GeraPortico.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

TEST(VistaDimensionamento, FitToExtents) {
  const struct {
    const char* caso;
    double xmin, xmax, ymin, ymax;
    double escala, panX, panY;  // expected, starting from scale 150
  } casos[] = {
      // 0.9 x 800 / 8 = 90 beats 0.9 x 600 / 4 = 135; centre (2, 1).
      {"box", -2, 6, -1, 3, 90, 400 - 2 * 90, 300 - 1 * 90},
      // No height: the width decides (0.9 x 800 / 4).
      {"flat", 0, 4, 1, 1, 180, 400 - 2 * 180, 300 - 180},
      // No width: the height decides (0.9 x 600 / 2).
      {"upright", 3, 3, 0, 2, 270, 400 - 3 * 270, 300 - 270},
      // A point: the scale stays and the point is centred.
      {"point", 1, 1, 2, 2, 150, 400 - 150, 300 - 2 * 150},
      // Nothing drawn (extents at their reset values): scale kept, origin centred.
      {"empty", 1000, -1000, 1000, -1000, 150, 400, 300},
  };
  for (const auto& c : casos) {
    double escala = 150, px = 0, py = 0;
    AjustaExtensao(c.xmin, c.xmax, c.ymin, c.ymax, 800, 600, escala, px, py);
    EXPECT_DOUBLE_EQ(escala, c.escala) << c.caso;
    EXPECT_DOUBLE_EQ(px, c.panX) << c.caso;
    EXPECT_DOUBLE_EQ(py, c.panY) << c.caso;
  }
  // A picture without size keeps a positive scale.
  double escala = 150, px = 0, py = 0;
  AjustaExtensao(-2, 6, -1, 3, 0, 0, escala, px, py);
  EXPECT_EQ(escala, 150);
}

TEST(VistaDimensionamento, ScalePromptWheelAndAngleTexts) {
  double e = 150;
  for (const char* mau : {"abc", "5", "501", "9.99", "", "nan", "1e3"}) EXPECT_FALSE(LeEscalaDimensionamento(mau, e)) << mau;
  EXPECT_EQ(e, 150);
  EXPECT_TRUE(LeEscalaDimensionamento("10", e));
  EXPECT_TRUE(LeEscalaDimensionamento("500", e));
  EXPECT_TRUE(LeEscalaDimensionamento("200.5", e));
  EXPECT_EQ(e, 200.5);

  // Ten steps down from 20 stop at 10; up stops at 500.
  e = 20;
  for (int i = 0; i < 10; ++i) e = EscalaRoda(e, -1);
  EXPECT_EQ(e, 10);
  EXPECT_EQ(EscalaRoda(499, 1), 500);
  // One step per 120 units; fine-grained deltas add up.
  int resto = 0;
  EXPECT_EQ(PassosRoda(resto, 240), 2);
  EXPECT_EQ(PassosRoda(resto, 60), 0);
  EXPECT_EQ(PassosRoda(resto, 60), 1);
  EXPECT_EQ(PassosRoda(resto, -120), -1);
  EXPECT_EQ(resto, 0);

  int g = 7;
  EXPECT_TRUE(LeAnguloEdit("-45", g));
  EXPECT_EQ(g, -45);
  for (const char* mau : {"1.5", "x", "", "99999999999"}) EXPECT_FALSE(LeAnguloEdit(mau, g)) << mau;
  EXPECT_DOUBLE_EQ(AnguloEditRadianos("90"), std::numbers::pi / 2);
  EXPECT_EQ(AnguloEditRadianos("ten"), 0.0);
}

TEST(VistaDimensionamento, OffsetsMoveAsTheLibraryProjectsTheModel) {
  // The main view maps a point p to (e2.p, -e3.p): an offset d moves it by
  // (e2.d, -e3.d). Seen from angles (0, 0) the axes are e2 = y, e3 = z.
  double dx, dy;
  ProjectaDeslocamento(0, 0, {5, 5, 5}, {0, 1, 2}, dx, dy);
  EXPECT_NEAR(dx, 1, 1e-12);
  EXPECT_NEAR(dy, -2, 1e-12);
  // At other angles the same rule, through the library's own axes.
  const double H = 0.7, V = -0.4;
  MTX3D M;
  Eixos3D(M, H, V, 0);
  const Ponto d{0.3, -1.2, 0.8};
  ProjectaDeslocamento(H, V, {2, -1, 3}, d, dx, dy);
  EXPECT_NEAR(dx, M[2][1] * d.x + M[2][2] * d.y + M[2][3] * d.z, 1e-12);
  EXPECT_NEAR(dy, -(M[3][1] * d.x + M[3][2] * d.y + M[3][3] * d.z), 1e-12);
}

TEST(VistaDimensionamento, StructureLinesWidenTheExtents) {
  Aponta lista = NovaLista();
  AcrescentaBarra(lista, {0, 0, 0}, {0, 4, 3}, 0.15, 0.003125, 0.001125, 0.0125);
  QImage im(100, 100, QImage::Format_RGB32);
  im.fill(Qt::white);
  ExtensaoVista ext;
  // From angles (0, 0): x = y, y = -z; at 10 px/m from (20, 80) the bar runs to (60, 50).
  DesenhaEstrutura3D(im, lista, 0, 0, 10, 20, 80, ext);
  EXPECT_EQ(ext.XMin, 0);
  EXPECT_EQ(ext.XMax, 4);
  EXPECT_EQ(ext.YMin, -3);
  EXPECT_EQ(ext.YMax, 0);
  EXPECT_EQ(im.pixel(20, 80), qRgb(0, 0, 0));
  EXPECT_EQ(im.pixel(60, 50), qRgb(0, 0, 0));
  LibertaLista(lista);
}

}  // namespace
