// A dense symmetric matrix handed to the solver as RGDGLOBAL would leave it.
#pragma once

#include "libraries/Mat.h"

#include <vector>

// MatrizGlobal := the upper triangle of the n x n row-major matrix a (zeros off
// the diagonal left out).
inline void PoeMatriz(int n, const std::vector<double>& a) {
  MatrizEsparsa& K = MatrizGlobal();
  K = MatrizEsparsa{};
  K.n = n;
  K.inicio.assign(static_cast<size_t>(n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= c; ++r) {
      const double v = a[static_cast<size_t>((r - 1) * n + (c - 1))];
      if (v == 0.0 && r != c) continue;
      K.linha.push_back(r);
      K.valor.push_back(v);
    }
    K.inicio[static_cast<size_t>(c)] = static_cast<std::int64_t>(K.linha.size());
  }
}
