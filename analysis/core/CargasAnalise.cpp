// Fixed-end forces, nodal load vector and assembly.
#include "analysis/core/CargasAnalise.h"

#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Numeracao.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Sinal(0) is 1, so an angle of exactly 0 keeps the axial share positive (cos 0 × 1).
int Sinal(double x) { return x >= 0 ? 1 : -1; }

namespace {

// Axial shares of a linearly varying pair u (end 1), v (end 2) over L: those of a
// simply held bar, signed as the values are.
void PartesAxiais(double u, double v, double L, double& N1, double& N2) {
  // Example: u = 2, v = 0, L = 6 gives N1 = 4 and N2 = 2, summing to the whole load (2 + 0) / 2 ×
  // 6 = 6.
  N1 = (2 * u + v) * L / 6;
  N2 = (u + 2 * v) * L / 6;
}

void Cresce(MTRZ_Type2& m, size_t linhas) {
  // Only grows: existing rows keep their sums and new rows start at zero.
  if (m.size() < linhas) m.resize(linhas, std::array<double, 13>{});
}

}  // namespace

void ForcasFixasCarga(int NumeroBarras, Aponta Lista, const Apontar* Carga, const MTRZ_Type4& T) {
  ForcasFixasCarga(NumeroBarras, NumeracaoBarras(Lista), Carga, T);
}

void ForcasFixasCarga(int NumeroBarras, const NumeracaoBarras& numeros, const Apontar* Carga, const MTRZ_Type4& T) {
  int i = numeros.Numero(Carga);
  // A bar number outside 0..NumeroBarras sends the load to row 0.
  if (i < 0 || i > NumeroBarras) i = 0;
  ForcasFixasCargaBarra(i, Carga, T);
}

void SomaForcasFixasLocais(const Apontar& Carga, std::array<double, 13>& FL, double Factor) {
  const double L = DistanciaPontos(Carga.Pontos1, Carga.Pontos2);
  const double rad = std::numbers::pi / 180.0;
  const double a = Carga.Int[7] * rad, b = Carga.Int[8] * rad;
  // The load as given, then times the factor: every share is linear in the values,
  // and which pair gives the axial share is decided on the values as given.
  std::array<double, 13> f{};
  double N1 = 0, N2 = 0;

  double u = Carga.Int[1], v = Carga.Int[2];
  PartesAxiais(u, v, L, N1, N2);
  // cos(a) × Sinal(a) is even in magnitude but carries the angle's sign: a = −30° gives a negative
  // axial share, and a = 90° gives almost none.
  f[1] += std::cos(a) * Sinal(a) * N1;
  f[7] += std::cos(a) * Sinal(a) * N2;
  const double sa = std::sin(std::fabs(a));
  // For u = v = q these give end shears qL/2 and end moments qL²/12.
  f[3] += sa * (7 * u + 3 * v) * L / 20;
  f[5] -= sa * (3 * u + 2 * v) * L * L / 60;
  f[9] += sa * (3 * u + 7 * v) * L / 20;
  f[11] += sa * (2 * u + 3 * v) * L * L / 60;

  // The second pair adds an axial share only when the first pair is about zero (both below 0.001),
  // so at most one pair feeds slots 1 and 7.
  const bool primeiroVazio = std::fabs(u) < 0.001 && std::fabs(v) < 0.001;
  u = Carga.Int[3];
  v = Carga.Int[4];
  if (primeiroVazio) {
    PartesAxiais(u, v, L, N1, N2);
    f[1] += std::cos(b) * Sinal(b) * N1;
    f[7] += std::cos(b) * Sinal(b) * N2;
  }
  const double sb = std::sin(std::fabs(b));
  f[2] += sb * (7 * u + 3 * v) * L / 20;
  f[6] += sb * (3 * u + 2 * v) * L * L / 60;
  f[8] += sb * (3 * u + 7 * v) * L / 20;
  f[12] -= sb * (2 * u + 3 * v) * L * L / 60;

  u = Carga.Int[5];
  v = Carga.Int[6];
  // Int[5..6] go to slots 4 and 10 whatever the angles are.
  f[4] -= (7 * u + 3 * v) * L / 20;
  f[10] -= (3 * u + 7 * v) * L / 20;
  for (size_t k = 1; k <= 12; ++k) FL[k] += Factor * f[k];
}

void ForcasFixasCargaBarra(int i, const Apontar* Carga, const MTRZ_Type4& T, double Factor) {
  const size_t si = static_cast<size_t>(std::max(i, 0));
  Cresce(ForcasFixasLocais, si + 1);
  Cresce(ForcasFixasGlobais, si + 1);
  auto& FL = ForcasFixasLocais[si];
  SomaForcasFixasLocais(*Carga, FL, Factor);

  auto& FG = ForcasFixasGlobais[si];
  // FL keeps adding over loads on the same bar, but FG is rebuilt from the whole FL each time.
  // Without a row of T it stays zero.
  FG.fill(0.0);
  if (si < T.size()) {
    for (int c = 1; c <= 12; ++c) {
      double s = 0.0;
      // Sums down column c of T, so FG is T transposed times FL.
      for (int r = 1; r <= 12; ++r) s += EntradaT(T[si], r, c) * FL[static_cast<size_t>(r)];
      FG[static_cast<size_t>(c)] = s;
    }
  }
}

void ForcasFixasCargas(Aponta Lista, const MTRZ_Type4& T) {
  const int nb = ContaElementos(Lista);
  // Resetting both arrays first keeps shares from an earlier pass from adding up.
  ForcasFixasLocais.assign(static_cast<size_t>(nb) + 1, std::array<double, 13>{});
  ForcasFixasGlobais.assign(static_cast<size_t>(nb) + 1, std::array<double, 13>{});
  const NumeracaoBarras numeros(Lista);
  // The last record, which has no Next, is never read as a load.
  for (Aponta e = Lista; e && e->Next; e = e->Next)
    if (e->Tipos == Cargas) ForcasFixasCarga(nb, numeros, e, T);
}

namespace {
void VectorCargasDe(Aponta Lista, bool soSismo) {
  const int n = std::max(NumEquacoes, 0);
  // With NumEquacoes negative, only slot 0 exists.
  VectorCargas.assign(static_cast<size_t>(n) + 1, 0.0);
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Pontual) continue;
    if (soSismo && !(e->Texto[1] == "Sism~1")) continue;
    const NoEstrutura* no = ProcuraNo(e->Pontos1);
    if (!no) continue;  // a nodal load at no node
    for (int k = 1; k <= 6; ++k) {
      const int eq = no->NumEq[k];
      // Equation numbers outside 0..n are skipped. The load is subtracted, so the vector holds
      // minus the nodal values.
      if (eq >= 0 && eq <= n) VectorCargas[static_cast<size_t>(eq)] -= e->Int[k];
    }
  }
}
}  // namespace

void VectorCargasNodais(Aponta Lista) { VectorCargasDe(Lista, false); }
void VectorCargasSismo(Aponta Lista) { VectorCargasDe(Lista, true); }

void AssemblaCargas(const MTRZ_Type2& FG, const MTRZ_Type3& V, int NumeroBarras, int n, const MTRZ_Type1& Codigos,
                    MTRZ_Type3& F) {
  FFIX(FG, V, NumeroBarras, n, Codigos, F);
}
