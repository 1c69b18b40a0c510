// Points in space: degrees to radians and the angles of a segment.
#include "libraries/Geometria.h"

#include "libraries/FalhaNumerica.h"

#include <cmath>
#include <numbers>

namespace {
bool AlgumNaN(const Ponto& a, const Ponto& b) {
  return std::isnan(a.x) || std::isnan(a.y) || std::isnan(a.z) || std::isnan(b.x) || std::isnan(b.y) ||
         std::isnan(b.z);
}
}  // namespace

double Radianos(double graus) {
  return static_cast<double>(static_cast<long double>(graus) * std::numbers::pi_v<long double> / 180.0L);
}

double RadianosRolo(double graus) {
  const double r = graus * std::numbers::pi / 180.0;
  // A finite product, or an infinite or NaN input, is returned as it is. Only a huge finite angle
  // such as 1e308 overflows, and it is reduced by whole turns with fmod first.
  if (std::isfinite(r) || !std::isfinite(graus)) return r;
  return Radianos(std::fmod(graus, 360.0));
}

void DeterminaAng(const Ponto& p1, const Ponto& p2, double& Ang1, double& Ang2) {
  if (AlgumNaN(p1, p2)) throw FalhaNumerica("angle");
  const long double dx = static_cast<long double>(p2.x) - p1.x;
  const long double dy = static_cast<long double>(p2.y) - p1.y;
  const long double dz = static_cast<long double>(p2.z) - p1.z;
  const long double pi = std::numbers::pi_v<long double>;
  if (std::isnan(dx) || std::isnan(dy) || std::isnan(dz)) throw FalhaNumerica("angle");
  long double a1;
  // Within 0.0001 of vertical in plan, the angle is pi/2 when y grows and 3pi/2 otherwise, equal
  // points included.
  if (std::fabs(dx) < 0.0001L)
    a1 = p2.y > p1.y ? pi / 2 : 3 * pi / 2;
  else if (dx > 0)
    a1 = std::atan(dy / dx);
  else
    a1 = std::atan(dy / dx) + pi;
  const double h = static_cast<double>(std::sqrt(dx * dx + dy * dy));
  long double a2 = 0;
  if (std::isnan(h)) throw FalhaNumerica("angle");
  // A vertical segment gets -pi/2 when rising, pi/2 when falling and 0 when the two z are equal.
  if (h < 0.001) {
    if (p2.z > p1.z)
      a2 = -pi / 2;
    else if (p2.z < p1.z)
      a2 = pi / 2;
  } else {
    // The sign is flipped so that a rising segment is negative: dx = 1 and dz = 1 give -pi/4.
    a2 = std::atan(-dz / static_cast<long double>(h));
  }
  Ang1 = static_cast<double>(a1);
  Ang2 = static_cast<double>(a2);
}
