// The explanatory pictures of the loads dialogs are drawn by our own code.
#include "properties/core/Figuras.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
int ContaPixeis(const QImage& img, const std::function<bool(QColor)>& teste) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (teste(img.pixelColor(x, y))) ++n;
  return n;
}

TEST(Figuras, BothPicturesHaveTheirSizeAndCarryArrowsOfEachKind) {
  const QImage figuras[] = {DesenhaFiguraCarga(380, 230), DesenhaFiguraPontual(300, 240)};
  EXPECT_EQ(figuras[0].size(), QSize(380, 230));
  EXPECT_EQ(figuras[1].size(), QSize(300, 240));
  for (const QImage& f : figuras) {
    // Blue force or load arrows, red moment or torque arrows, black lines and text.
    EXPECT_GT(ContaPixeis(f, [](QColor c) { return c.blue() > 150 && c.red() < 90; }), 100);
    EXPECT_GT(ContaPixeis(f, [](QColor c) { return c.red() > 150 && c.green() < 90; }), 50);
    EXPECT_GT(ContaPixeis(f, [](QColor c) { return c.lightness() < 60; }), 50);
  }
  EXPECT_FALSE(DesenhaFiguraCarga(0, 0).isNull());  // degenerate sizes still give an image
}
}  // namespace
