// Whether a sheet segment enters an axis-aligned box (Liang-Barsky clip): the test the
// sheet and plan layouts use to keep their texts off the drawing's lines.
#pragma once

#include <algorithm>
#include <array>

// s = {x1, y1, x2, y2}; the box is [x0, x1] x [y0, y1].
inline bool SegmentoEntraCaixa(double x0, double y0, double x1, double y1, const std::array<double, 4>& s) {
  double t0 = 0, t1 = 1;
  const double dx = s[2] - s[0], dy = s[3] - s[1];
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s[0] - x0, x1 - s[0], s[1] - y0, y1 - s[1]};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 > t1) return false;
  }
  return true;
}
