// Matrix library: element stiffness, global assembly to disk, load vectors and
// bar end forces.
#include "libraries/Mat.h"

#include "libraries/PaginasGrandes.h"

#include <algorithm>
#include <cmath>

namespace {

// Its values are written whole by RGDELM before valido turns true: making room
// for many bars does not clear them first. The local k is made again from the
// bar's values when it is needed (the same numbers).
struct Elemento {
  Elemento() {}  // NOLINT: not = default, so that a vector's new room is left as it is
  bool valido = false;
  double A, E, I2, I3, G, J, L;
  void Local(double k[13][13]) const { RigidezLocal(A, E, I2, I3, G, J, L, k); }
};

// Ke of a bar as its upper triangle, (a, c) with 1 <= a <= c <= 12 row by row at
// Triangulo[a][c]: kept from RGDELM until the assembly has read it.
struct TrianguloKe {
  TrianguloKe() {}  // NOLINT: as Elemento
  double v[78];
};

// Place of (a, c) of a symmetric 12 x 12 matrix in its upper triangle kept row by row.
struct IndicesTriangulo {
  int i[13][13] = {};
  constexpr IndicesTriangulo() {
    int p = 0;
    for (int a = 1; a <= 12; ++a)
      for (int c = a; c <= 12; ++c) i[a][c] = i[c][a] = p++;
  }
};
constexpr IndicesTriangulo Triangulo;

std::vector<Elemento>& Elementos() {
  static std::vector<Elemento> e;
  return e;
}

// In a mapping of their own from 1 MB on: given back whole once assembled.
std::vector<TrianguloKe, AlocadorPaginasGrandes<TrianguloKe>>& Triangulos() {
  static std::vector<TrianguloKe, AlocadorPaginasGrandes<TrianguloKe>> t;
  return t;
}

// Room up to index i, grown by doubling (a bar at a time stays linear).
template <class V>
void ChegaA(V& v, int i) {
  const size_t n = static_cast<size_t>(i) + 1;
  if (v.size() >= n) return;
  if (v.capacity() < n) v.reserve(std::max<size_t>(2 * v.capacity(), n + 1023));
  v.resize(n);
}

}  // namespace

MatrizEsparsa& MatrizGlobal() {
  static MatrizEsparsa m;
  return m;
}

void RigidezLocal(double A, double E, double I2, double I3, double G, double J, double L, double k[13][13]) {
  for (int r = 0; r < 13; ++r)
    for (int c = 0; c < 13; ++c) k[r][c] = 0.0;
  const double Ek = E * 1e6, Gk = G * 1e6;
  const double ea = Ek * A / L, gj = Gk * J / L;
  const double a = Ek * I3, b = Ek * I2;
  const double L2 = L * L, L3 = L2 * L;
  auto poe = [&](int r, int c, double v) {
    k[r][c] = v;
    k[c][r] = v;
  };
  poe(1, 1, ea);
  poe(7, 7, ea);
  poe(1, 7, -ea);
  poe(4, 4, gj);
  poe(10, 10, gj);
  poe(4, 10, -gj);
  // bending in the 1-2 plane (v, th3), EI3
  poe(2, 2, 12 * a / L3);
  poe(8, 8, 12 * a / L3);
  poe(2, 8, -12 * a / L3);
  poe(2, 6, 6 * a / L2);
  poe(2, 12, 6 * a / L2);
  poe(6, 8, -6 * a / L2);
  poe(8, 12, -6 * a / L2);
  poe(6, 6, 4 * a / L);
  poe(12, 12, 4 * a / L);
  poe(6, 12, 2 * a / L);
  // bending in the 1-3 plane (w, th2), EI2
  poe(3, 3, 12 * b / L3);
  poe(9, 9, 12 * b / L3);
  poe(3, 9, -12 * b / L3);
  poe(3, 5, -6 * b / L2);
  poe(3, 11, -6 * b / L2);
  poe(5, 9, 6 * b / L2);
  poe(9, 11, 6 * b / L2);
  poe(5, 5, 4 * b / L);
  poe(11, 11, 4 * b / L);
  poe(5, 11, 2 * b / L);
}

void LimpaRigidezElementos() {
  Elementos().clear();
  Elementos().shrink_to_fit();
  LargaRigidezesGlobais();
}

void LargaRigidezesGlobais() {
  Triangulos().clear();
  Triangulos().shrink_to_fit();
}

void ComecaRigidezElementos(int nbars) {
  auto& els = Elementos();
  auto& kes = Triangulos();
  const size_t precisa = static_cast<size_t>(std::max(nbars, 0)) + 1;
  els.clear();
  kes.clear();
  if (els.capacity() < precisa || els.capacity() > 2 * precisa) els.shrink_to_fit();
  if (kes.capacity() < precisa || kes.capacity() > 2 * precisa) kes.shrink_to_fit();
  ReservaRigidezElementos(nbars);
}

void ReservaRigidezElementos(int nbars) {
  if (nbars <= 0) return;
  Elementos().reserve(static_cast<size_t>(nbars) + 1);
  Triangulos().reserve(static_cast<size_t>(nbars) + 1);
}

bool RGDELM(int i, const MTRZ_Type4& MatrizesT, const MTRZ_Type1& /*NumerosCodigo*/, double A, double E, double I2,
            double I3, double G, double J, double L, MTRZ& Trabalho1, MTRZ& Trabalho2, const QString& /*pasta*/) {
  auto& els = Elementos();
  auto& kes = Triangulos();
  if (i < 1) return false;
  ChegaA(els, i);
  ChegaA(kes, i);
  Elemento& e = els[static_cast<size_t>(i)];
  double* const Ke = kes[static_cast<size_t>(i)].v;
  e.valido = false;
  const double v[] = {A, E, I2, I3, G, J, L};
  for (double x : v)
    if (!std::isfinite(x)) return false;
  if (!(L > 0.0) || static_cast<size_t>(i) >= MatrizesT.size()) return false;
  double k[13][13];
  RigidezLocal(A, E, I2, I3, G, J, L, k);
  e.A = A;
  e.E = E;
  e.I2 = I2;
  e.I3 = I3;
  e.G = G;
  e.J = J;
  e.L = L;
  const auto& t = MatrizesT[static_cast<size_t>(i)];
  // Ke = T' k T, computed on and above the diagonal and mirrored so that it is
  // exactly symmetric.
  // T is made of four 3 x 3 blocks on its diagonal: the sums then run over the
  // block alone (the products left out are exact zeros).
  bool blocos = true;
  for (int m = 1; m <= 12 && blocos; ++m)
    for (int c = 1; c <= 12; ++c)
      if ((m - 1) / 3 != (c - 1) / 3 && EntradaT(t, m, c) != 0.0) {
        blocos = false;
        break;
      }
  const auto bloco = [&](int j, int& m0, int& m1) {
    m0 = blocos ? 3 * ((j - 1) / 3) + 1 : 1;
    m1 = blocos ? m0 + 2 : 12;
  };
  double kt[13][13] = {};
  for (int a = 1; a <= 12; ++a)
    for (int c = 1; c <= 12; ++c) {
      int m0, m1;
      bloco(c, m0, m1);
      double s = 0.0;
      for (int m = m0; m <= m1; ++m) s += k[a][m] * EntradaT(t, m, c);
      kt[a][c] = s;
    }
  bool finito = true;
  for (int a = 1; a <= 12; ++a) {
    int m0, m1;
    bloco(a, m0, m1);
    for (int c = a; c <= 12; ++c) {
      double s = 0.0;
      for (int m = m0; m <= m1; ++m) s += EntradaT(t, m, a) * kt[m][c];
      Ke[Triangulo.i[a][c]] = s;
      finito = finito && std::isfinite(s);
    }
  }
  if (!finito) return false;
  e.valido = true;
  // The work matrices keep their rows from one bar to the next: row and column 0
  // are zero, the rest is written below.
  for (MTRZ* w : {&Trabalho1, &Trabalho2}) {
    w->resize(13);
    for (auto& linha : *w) {
      if (linha.size() != 13) linha.assign(13, 0.0);
      linha[0] = 0.0;
    }
    std::fill((*w)[0].begin(), (*w)[0].end(), 0.0);
  }
  for (int a = 1; a <= 12; ++a)
    for (int c = 1; c <= 12; ++c) {
      Trabalho1[a][c] = k[a][c];
      Trabalho2[a][c] = Ke[Triangulo.i[a][c]];
    }
  return true;
}

bool RigidezElementoGlobal(int i, double Ke[13][13]) {
  const auto& els = Elementos();
  const auto& kes = Triangulos();
  if (i < 1 || i >= static_cast<int>(els.size()) || i >= static_cast<int>(kes.size()) ||
      !els[static_cast<size_t>(i)].valido)
    return false;
  for (int a = 0; a < 13; ++a)
    for (int c = 0; c < 13; ++c) Ke[a][c] = a && c ? kes[static_cast<size_t>(i)].v[Triangulo.i[a][c]] : 0.0;
  return true;
}

bool RGDGLOBAL(int n, int nbars, const MTRZ_Type1& NumerosCodigo, MTRZ& RigidezGlobal, const QString& /*pasta*/,
               QString* /*erro*/) {
  RigidezGlobal.clear();
  MatrizEsparsa& K = MatrizGlobal();
  K = MatrizEsparsa{};
  if (n < 0) n = 0;
  const auto& els = Elementos();
  const int nb = std::min<int>(nbars, static_cast<int>(NumerosCodigo.size()) - 1);

  // For every equation, the (bar, local dof) pairs that land on it, bars in order.
  std::vector<std::int64_t> inicio(static_cast<size_t>(n) + 2, 0);
  auto codigo = [&](int bar, int a) { return NumerosCodigo[static_cast<size_t>(bar)][static_cast<size_t>(a)]; };
  const auto& kes = Triangulos();
  auto temRigidez = [&](int bar) {
    return bar < static_cast<int>(els.size()) && bar < static_cast<int>(kes.size()) && els[static_cast<size_t>(bar)].valido;
  };
  for (int bar = 1; bar <= nb; ++bar) {
    if (!temRigidez(bar)) continue;
    for (int a = 1; a <= 12; ++a) {
      const int c = codigo(bar, a);
      if (c >= 1 && c <= n) ++inicio[static_cast<size_t>(c) + 1];
    }
  }
  for (int c = 1; c <= n; ++c) inicio[static_cast<size_t>(c) + 1] += inicio[static_cast<size_t>(c)];
  std::vector<std::pair<int, int>> entradas(static_cast<size_t>(inicio[static_cast<size_t>(n) + 1]));
  {
    std::vector<std::int64_t> pos(inicio.begin(), inicio.end());
    for (int bar = 1; bar <= nb; ++bar) {
      if (!temRigidez(bar)) continue;
      for (int a = 1; a <= 12; ++a) {
        const int c = codigo(bar, a);
        if (c >= 1 && c <= n) entradas[static_cast<size_t>(pos[static_cast<size_t>(c)]++)] = {bar, a};
      }
    }
  }

  // Column by column: the rows r <= c summed in a scatter vector, bars in order.
  K.n = n;
  K.inicio.assign(static_cast<size_t>(n) + 1, 0);
  // Room for every entry the bars can give (each of a column's pairs gives at most
  // 12 rows): the arrays never move while they fill, and the pages of the room they
  // do not fill are never touched.
  {
    const size_t cota = 12 * static_cast<size_t>(inicio[static_cast<size_t>(n) + 1]) + static_cast<size_t>(n);
    K.linha.reserve(cota);
    K.valor.reserve(cota);
    AconselhaPaginasGrandes(K.linha.data(), cota * sizeof(int));
    AconselhaPaginasGrandes(K.valor.data(), cota * sizeof(double));
  }
  std::vector<double> coluna(static_cast<size_t>(n) + 1, 0.0);
  std::vector<char> marcada(static_cast<size_t>(n) + 1, 0);
  std::vector<int> linhas;
  for (int c = 1; c <= n; ++c) {
    linhas.clear();
    linhas.push_back(c);
    marcada[static_cast<size_t>(c)] = 1;
    for (std::int64_t e = inicio[static_cast<size_t>(c)]; e < inicio[static_cast<size_t>(c) + 1]; ++e) {
      const auto [bar, a] = entradas[static_cast<size_t>(e)];
      const double* Ke = kes[static_cast<size_t>(bar)].v;
      for (int b = 1; b <= 12; ++b) {
        const int r = codigo(bar, b);
        if (r < 1 || r > c) continue;
        coluna[static_cast<size_t>(r)] += Ke[Triangulo.i[b][a]];
        if (!marcada[static_cast<size_t>(r)]) {
          marcada[static_cast<size_t>(r)] = 1;
          linhas.push_back(r);
        }
      }
    }
    std::sort(linhas.begin(), linhas.end());
    for (int r : linhas) {
      const double v = coluna[static_cast<size_t>(r)];
      if (v != 0.0 || r == c) {
        K.linha.push_back(r);
        K.valor.push_back(v);
      }
      coluna[static_cast<size_t>(r)] = 0.0;
      marcada[static_cast<size_t>(r)] = 0;
    }
    K.inicio[static_cast<size_t>(c)] = static_cast<std::int64_t>(K.linha.size());
  }
  return true;
}

void FFIX(const MTRZ_Type2& ForcasFixasGlobais, const MTRZ_Type3& VectorCargas, int nbars, int n,
          const MTRZ_Type1& NumerosCodigo, MTRZ_Type3& F) {
  if (static_cast<int>(F.size()) < n + 1) F.resize(static_cast<size_t>(n) + 1, 0.0);
  const int nb = std::min({nbars, static_cast<int>(ForcasFixasGlobais.size()) - 1,
                           static_cast<int>(NumerosCodigo.size()) - 1});
  for (int i = 1; i <= nb; ++i)
    for (int k = 1; k <= 12; ++k) {
      const int c = NumerosCodigo[static_cast<size_t>(i)][static_cast<size_t>(k)];
      if (c >= 1 && c <= n) F[static_cast<size_t>(c)] += ForcasFixasGlobais[static_cast<size_t>(i)][static_cast<size_t>(k)];
    }
  const int nv = std::min(n, static_cast<int>(VectorCargas.size()) - 1);
  for (int c = 1; c <= nv; ++c) F[static_cast<size_t>(c)] += VectorCargas[static_cast<size_t>(c)];
}

void ESFORCOS(int n, int /*nbars*/, int i, const MTRZ_Type1& NumerosCodigo, const MTRZ_Type4& MatrizesT,
              const MTRZ_Type2& ForcasFixasGlobais, const MTRZ_Type3& Deslocamentos, MTRZ_Type2& EsforcosBarras,
              MTRZ_Type2& DeslocamentosBarras, bool& SemRigidez, const QString& /*pasta*/) {
  const size_t si = static_cast<size_t>(i);
  const bool linhasExistem = i >= 0 && si < EsforcosBarras.size() && si < DeslocamentosBarras.size();
  if (linhasExistem) {
    EsforcosBarras[si].fill(0.0);
    DeslocamentosBarras[si].fill(0.0);
  }
  const auto& els = Elementos();
  SemRigidez = !linhasExistem || i < 1 || si >= els.size() || !els[si].valido || si >= NumerosCodigo.size() ||
               si >= MatrizesT.size();
  if (SemRigidez) return;
  const auto& codigos = NumerosCodigo[si];
  double g[13] = {};
  for (int k = 1; k <= 12; ++k) {
    const int c = codigos[static_cast<size_t>(k)];
    if (c < 0 || c > n || static_cast<size_t>(c) >= Deslocamentos.size()) {
      SemRigidez = true;
      return;
    }
    g[k] = c == 0 ? 0.0 : Deslocamentos[static_cast<size_t>(c)];
  }
  const auto& t = MatrizesT[si];
  double d[13] = {}, fl[13] = {};
  const bool temFixas = si < ForcasFixasGlobais.size();
  for (int r = 1; r <= 12; ++r) {
    double s = 0.0, sf = 0.0;
    for (int c = 1; c <= 12; ++c) {
      s += EntradaT(t, r, c) * g[c];
      if (temFixas) sf += EntradaT(t, r, c) * ForcasFixasGlobais[si][static_cast<size_t>(c)];
    }
    d[r] = s;
    fl[r] = sf;
  }
  double k[13][13];
  els[si].Local(k);
  for (int r = 1; r <= 12; ++r) {
    double s = 0.0;
    for (int c = 1; c <= 12; ++c) s += k[r][c] * d[c];
    EsforcosBarras[si][static_cast<size_t>(r)] = s + fl[r];
    DeslocamentosBarras[si][static_cast<size_t>(r)] = d[r];
  }
}
