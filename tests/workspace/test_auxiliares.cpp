// Geometry and number helpers against hand-computed values.
#include "workspace/core/Auxiliares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;
// inf and nan drive the guarded and the throwing paths below; a NaN never compares equal to
// itself, so NaN results are checked with std::isnan.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Distancia, GuardedAndPlain) {
  // The difference (3, 4, 12) gives sqrt(9 + 16 + 144) = sqrt(169) = 13.
  EXPECT_DOUBLE_EQ(DeterminaDistancia({0, 0, 0}, {3, 4, 12}), 13.0);
  // DeterminaDistancia and DeterminaDistancia7 read a NaN coordinate as distance 0.
  EXPECT_EQ(DeterminaDistancia({nan, 0, 0}, {3, 4, 12}), 0.0);
  EXPECT_EQ(DeterminaDistancia({0, 0, 0}, {3, 4, nan}), 0.0);
  // DeterminaDistancia returns 0.000001 when the points are infinite or the squared sum overflows
  // (1.5e308 squared is beyond double), while DeterminaDistancia1 and DeterminaDistancia15 throw
  // FalhaNumerica for the same input.
  EXPECT_EQ(DeterminaDistancia({inf, 0, 0}, {inf, 0, 0}), 0.000001);
  EXPECT_EQ(DeterminaDistancia({0, 0, 0}, {1.5e308, 1.5e308, 0}), 0.000001);
  EXPECT_EQ(DeterminaDistancia7({nan, 0, 0}, {1, 1, 1}), 0.0);
  EXPECT_THROW(DeterminaDistancia1({inf, 0, 0}, {inf, 0, 0}), FalhaNumerica);
  EXPECT_THROW(DeterminaDistancia15({0, 0, 0}, {1.5e308, 1.5e308, 0}), FalhaNumerica);
  EXPECT_DOUBLE_EQ(DistanciaPontos({1, 1, 1}, {4, 5, 1}), 5.0);
  // DistanciaPontos lets NaN pass through but throws on an infinite coordinate.
  EXPECT_TRUE(std::isnan(DistanciaPontos({nan, 0, 0}, {0, 0, 0})));
  EXPECT_THROW(DistanciaPontos({inf, 0, 0}, {0, 0, 0}), FalhaNumerica);
}

TEST(Angulos, PlanAndElevation) {
  struct Caso {
    Ponto p;
    double a1, a2;
  } casos[] = {
      {{1, 1, 0}, pi / 4, 0},           {{-1, -1, 0}, 5 * pi / 4, 0},      {{1, -1, 0}, -pi / 4, 0},
      {{0, 2, 0}, pi / 2, 0},           {{0, -2, 0}, 3 * pi / 2, 0},       {{0, 0, 3}, 3 * pi / 2, -pi / 2},
      {{0, 0, -3}, 3 * pi / 2, pi / 2}, {{3, 0, 4}, 0, std::atan(-4.0 / 3.0)}, {{0, 0, 0}, 3 * pi / 2, 0},
  };
  for (const auto& c : casos) {
    // Both outputs start at 99, so a case that leaves one unwritten fails the 1e-15 check.
    double a1 = 99, a2 = 99;
    DeterminaAng({0, 0, 0}, c.p, a1, a2);
    EXPECT_NEAR(a1, c.a1, 1e-15) << c.p.x << "," << c.p.y << "," << c.p.z;
    EXPECT_NEAR(a2, c.a2, 1e-15) << c.p.x << "," << c.p.y << "," << c.p.z;
  }
  double a1, a2;
  // A NaN in the first point throws FalhaNumerica before either angle is used.
  EXPECT_THROW(DeterminaAng({nan, 0, 0}, {1, 0, 0}, a1, a2), FalhaNumerica);
}

TEST(ValorToStr, RoundsHalvesAwayOnTheDecimalExpansion) {
  struct Caso {
    long double v;
    const char* texto;
  } casos[] = {
      {2.5L, "2.500"},      {0.000009L, "0.000"},  {-0.000009L, "0.000"}, {-0.0004L, "-0.000"},
      {-2.25L, "-2.250"},   {12.3456L, "12.346"},  {0.0625L, "0.063"},    {-0.0625L, "-0.063"},
      {1e19L, "1000000000.000"}, {-2e18L, "1000000000.000"}, {1e18L, "1000000000000000000.000"},
      {12.3455L, "12.346"}, {0.0L, "0.000"},       {999.9995L, "1000.000"}, {-0.0L, "0.000"},
      {std::numeric_limits<long double>::infinity(), "1000000000.000"}, {40.0L, "40.000"},
  };
  // Three decimals, with halves rounded away from zero on the decimal expansion: 12.3455 gives
  // 12.346 and -0.0625 gives -0.063. 1e19, -2e18 and infinity all give 1000000000.000, while 1e18
  // is written out in full. -0.0004 keeps its sign but -0.000009 and -0.0 do not.
  for (const auto& c : casos) EXPECT_EQ(ValorToStr(c.v).toStdString(), c.texto) << static_cast<double>(c.v);
  EXPECT_THROW(ValorToStr(std::numeric_limits<long double>::quiet_NaN()), FalhaNumerica);
}

TEST(LerString, PointsNumbersAndRefusals) {
  double v = 0, x = 0, y = 0, z = 0;
  // The return value is 1 for three comma-separated coordinates written into x, y and z, and 2 for
  // one number written into v.
  EXPECT_EQ(LerString("1.5,2,-3", v, x, y, z), 1);
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(y, 2.0);
  EXPECT_EQ(z, -3.0);
  EXPECT_EQ(LerString(" 1, 2,-3", v, x, y, z), 1);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(LerString("4.2", v, x, y, z), 2);
  EXPECT_EQ(v, 4.2);
  EXPECT_EQ(LerString("2e3", v, x, y, z), 2);
  EXPECT_EQ(v, 2000.0);
  EXPECT_EQ(LerString("+.5e-1", v, x, y, z), 2);
  EXPECT_EQ(v, 0.05);
  // Each of these gives 0: a space before a comma or at the end, an empty field, two or four
  // fields, inf, nan, hex, an incomplete exponent, overflow and non-ASCII text.
  for (const char* mau : {"1 ,2,3", "1,,3", "1,2,3,4", "", "inf", "nan", "0x10", "1,2", "1e", "1.2.3", ".", "-",
                          "1e999", "4,5,6 ", "3,5", "1.5a", "\xc3\xa9"})
    EXPECT_EQ(LerString(QString::fromUtf8(mau), v, x, y, z), 0) << mau;
}

TEST(MenorMaior, FirstArgumentOnTiesAndNaNThrows) {
  EXPECT_EQ(MenorReal(2, 3), 2);
  EXPECT_EQ(MenorReal(3, 2), 2);
  EXPECT_EQ(MaiorReal(2, 3), 3);
  double zero = 0.0, menos = -0.0;
  // On a tie the first argument is returned, which shows in the sign bit of zero.
  EXPECT_FALSE(std::signbit(MenorReal(zero, menos)));
  EXPECT_TRUE(std::signbit(MaiorReal(menos, zero)));
  EXPECT_THROW(MenorReal(nan, 1), FalhaNumerica);
  EXPECT_THROW(MaiorReal(1, nan), FalhaNumerica);
}

TEST(Segmentos, PointOnSegmentAndInside) {
  const Ponto a{0, 0, 0}, b{10, 0, 0};
  EXPECT_TRUE(PontoEntrePontos(a, b, a));
  EXPECT_TRUE(PontoEntrePontos(a, b, b));
  // Points 0.02 from the middle of the segment count as on it, while 0.03 does not; both ends
  // count.
  EXPECT_TRUE(PontoEntrePontos(a, b, {5, 0.02, 0}));
  EXPECT_FALSE(PontoEntrePontos(a, b, {5, 0.03, 0}));
  Apontar A, B;
  A.Pontos1 = a;
  A.Pontos2 = b;
  B = A;
  // An identical segment is not inside. A reversed one within the ends (7 to 2) is inside, while
  // one reaching to 11 is not.
  EXPECT_FALSE(SegmentoDentroSegmento(&A, &B));
  B.Pontos1 = {7, 0, 0};
  B.Pontos2 = {2, 0, 0};
  EXPECT_TRUE(SegmentoDentroSegmento(&A, &B));
  B.Pontos2 = {11, 0, 0};
  EXPECT_FALSE(SegmentoDentroSegmento(&A, &B));
}
}  // namespace
