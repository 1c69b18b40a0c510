// Single-case efforts and the effort polynomials.
#include "analysis/core/Esforcos.h"

#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Rigidez.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void ZeraPolinomio(Polinomio& p) { p = Polinomio{}; }

// Any index outside the store's three levels makes this a no-op rather than growing the store;
// otherwise that bar's polynomials go back to their default values.
void ZeraEquacoes(int caso, int coluna, int barra) {
  if (caso < 0 || static_cast<size_t>(caso) >= TabelaEquacoes.size()) return;
  auto& c = TabelaEquacoes[static_cast<size_t>(caso)];
  if (coluna < 0 || static_cast<size_t>(coluna) >= c.size()) return;
  auto& b = c[static_cast<size_t>(coluna)];
  if (barra < 0 || static_cast<size_t>(barra) >= b.size()) return;
  b[static_cast<size_t>(barra)] = Equacoes{};
}

// Int[7] and Int[8] are angles in degrees, converted to radians. The pair Int[1..2] acts at angle
// a and Int[3..4] at angle b. For example, with a = 90° the cosine is 0, so the pair gives no
// axial part, and the sine is 1, so Q31 and Q32 take Int[1] and Int[2] whole. The torques
// Int[5..6] are added without any angle.
void SomaIntensidades(const Apontar& g, IntensidadesBarra& s, double f) {
  const double rad = std::numbers::pi / 180.0;
  const double a = g.Int[7] * rad, b = g.Int[8] * rad;
  // Linear in the values, as the fixed-end forces: the pair giving the axial part
  // is chosen on the values as given, before the factor.
  if (std::fabs(g.Int[1]) < 0.001 && std::fabs(g.Int[2]) < 0.001) {
    s.N1 += f * (std::cos(b) * Sinal(b) * g.Int[3]);
    s.N2 += f * (std::cos(b) * Sinal(b) * g.Int[4]);
  } else {
    s.N1 += f * (std::cos(a) * Sinal(a) * g.Int[1]);
    s.N2 += f * (std::cos(a) * Sinal(a) * g.Int[2]);
  }
  s.Q31 += f * (std::sin(std::fabs(a)) * g.Int[1]);
  s.Q32 += f * (std::sin(std::fabs(a)) * g.Int[2]);
  s.Q21 += f * (std::sin(std::fabs(b)) * g.Int[3]);
  s.Q22 += f * (std::sin(std::fabs(b)) * g.Int[4]);
  s.T1 += f * g.Int[5];
  s.T2 += f * g.Int[6];
}

// The vector has one slot per list element plus one, so the index is the bar number. Only records
// of type Cargas are summed, and numbers outside 1..size-1 are skipped. The loop stops before the
// last record, the one with no Next.
std::vector<IntensidadesBarra> IntensidadesDasBarras(Aponta Lista) {
  std::vector<IntensidadesBarra> q(static_cast<size_t>(ContaElementos(Lista)) + 1);
  const NumeracaoBarras numeros(Lista);
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Cargas) continue;
    const int i = numeros.Numero(e);
    if (i >= 1 && static_cast<size_t>(i) < q.size()) SomaIntensidades(*e, q[static_cast<size_t>(i)]);
  }
  return q;
}

Equacoes PolinomiosBarra(const Apontar& barra, const std::array<double, 13>& F, const std::array<double, 13>& D,
                         const IntensidadesBarra& q) {
  // The bar's E is read from Int[7] and multiplied by 1e6 before it forms EA, EI2 and EI3.
  const double L = DeterminaDistancia(barra.Pontos1, barra.Pontos2);
  const double E = barra.Int[7] * 1e6;
  const double EA = E * barra.Int[4], EI2 = E * barra.Int[5], EI3 = E * barra.Int[6];
  // x / y, or 0 when y cannot divide (a bar without length or section).
  auto div = [](double x, double y) {
    const double r = x / y;
    return std::isfinite(r) && std::isfinite(y) && y != 0.0 ? r : 0.0;
  };
  // Lv set to 0 for very short bars sends every term divided by the length through div to 0. The
  // constant and linear terms stay.
  const double Lv = L >= 1e-9 ? L : 0.0;
  Equacoes e;
  // The axial force is -F[1] + N1·x + (N2-N1)/(2L)·x², the integral of a linearly varying load.
  // For example, N1 = N2 gives a2 = 0, a straight line.
  e.Axial.c = -F[1];
  e.Axial.a1 = q.N1;
  e.Axial.a2 = div(q.N2 - q.N1, 2 * Lv);
  e.Transv.Dir2.c = F[2];
  e.Transv.Dir2.a1 = -q.Q21;
  e.Transv.Dir2.a2 = div(q.Q21 - q.Q22, 2 * Lv);
  e.Transv.Dir3.c = F[3];
  e.Transv.Dir3.a1 = -q.Q31;
  e.Transv.Dir3.a2 = div(q.Q31 - q.Q32, 2 * Lv);
  // The moment is the shear integrated once more. For example, with L = 2 and Q21 = Q22 = 10: a2 =
  // -5, a3 = 0, and the moment is -F[6] + F[2]·x - 5x². The a2 term is not divided, so it stays
  // for a zero-length bar.
  e.Flector.Dir2.c = -F[6];
  e.Flector.Dir2.a1 = F[2];
  e.Flector.Dir2.a2 = -q.Q21 / 2;
  e.Flector.Dir2.a3 = div(q.Q21 - q.Q22, 6 * Lv);
  e.Flector.Dir3.c = F[5];
  e.Flector.Dir3.a1 = F[3];
  e.Flector.Dir3.a2 = -q.Q31 / 2;
  e.Flector.Dir3.a3 = div(q.Q31 - q.Q32, 6 * Lv);
  e.Torcao.c = F[4];
  e.Torcao.a1 = q.T1;
  e.Torcao.a2 = div(q.T2 - q.T1, 2 * Lv);
  // Each displacement takes its end value D and the moment terms over the stiffness. Direction 2
  // uses EI3 and direction 3 uses EI2, with the rotation D[5] entering direction 3 with its sign
  // flipped.
  e.Deform.Dir1.c = D[1];
  e.Deform.Dir1.a1 = div(-F[1], EA);
  e.Deform.Dir1.a2 = div(q.N1, 2 * EA);
  e.Deform.Dir1.a3 = div(q.N2 - q.N1, 6 * Lv * EA);
  e.Deform.Dir2.c = D[2];
  e.Deform.Dir2.a1 = D[6];
  e.Deform.Dir2.a2 = div(-F[6], 2 * EI3);
  e.Deform.Dir2.a3 = div(F[2], 6 * EI3);
  e.Deform.Dir2.a4 = div(-q.Q21, 24 * EI3);
  e.Deform.Dir2.a5 = div(q.Q21 - q.Q22, 120 * Lv * EI3);
  e.Deform.Dir3.c = D[3];
  e.Deform.Dir3.a1 = -D[5];
  e.Deform.Dir3.a2 = div(F[5], 2 * EI2);
  e.Deform.Dir3.a3 = div(F[3], 6 * EI2);
  e.Deform.Dir3.a4 = div(-q.Q31, 24 * EI2);
  e.Deform.Dir3.a5 = div(q.Q31 - q.Q32, 120 * Lv * EI2);
  return e;
}

namespace {

bool Finitos(const MTRZ_Type2& m) {
  for (const auto& linha : m)
    for (double v : linha)
      if (!std::isfinite(v)) return false;
  return true;
}

bool Finito(const Polinomio& p) {
  return std::isfinite(p.c) && std::isfinite(p.a1) && std::isfinite(p.a2) && std::isfinite(p.a3) &&
         std::isfinite(p.a4) && std::isfinite(p.a5);
}

bool Finito(const Direccao& d) { return Finito(d.Dir1) && Finito(d.Dir2) && Finito(d.Dir3); }

// The displacements and end forces of a solve that overflowed are dropped, so
// that nothing reads them as results.
bool transbordou = false;

// Sets the file flag, zeroes the global displacements and every bar's end forces and
// displacements, then shows the box. It returns false so callers can write `return Transbordo();`.
bool Transbordo() {
  transbordou = true;
  std::fill(Deslocamentos.begin(), Deslocamentos.end(), 0.0);
  for (auto& l : EsforcosBarras) l.fill(0.0);
  for (auto& l : DeslocamentosBarras) l.fill(0.0);
  AvisaTransbordo();
  return false;
}

}  // namespace

void AvisaTransbordo() { MensagemErro(QStringLiteral("Numerical overflow: check loads and bar properties!")); }

bool ValoresFinitos(const MTRZ_Type2& m) { return Finitos(m); }

bool ValoresFinitos(const MTRZ_Type3& v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

bool EquacoesFinitas(const Equacoes& e) {
  return Finito(e.Axial) && Finito(e.Transv) && Finito(e.Flector) && Finito(e.Torcao) && Finito(e.Deform);
}

bool CalculaEsforcosElementos(Aponta Lista, const MTRZ_Type4& T, MTRZ_Type2& Resultado) {
  const int nb = ContaElementos(Lista);
  // A negative NumEquacoes counts as 0. The arrays below are indexed from 1 and only ever grow,
  // never shrink.
  const int n = std::max(NumEquacoes, 0);
  if (static_cast<int>(Deslocamentos.size()) < n + 1) Deslocamentos.resize(static_cast<size_t>(n) + 1, 0.0);
  MTRZ_Type3 F(static_cast<size_t>(n) + 1, 0.0);
  if (static_cast<int>(EsforcosBarras.size()) < nb + 1) EsforcosBarras.resize(static_cast<size_t>(nb) + 1);
  if (static_cast<int>(DeslocamentosBarras.size()) < nb + 1) DeslocamentosBarras.resize(static_cast<size_t>(nb) + 1);
  // The right-hand side comes from the fixed-end forces and the load vector. It is reduced and
  // back-substituted against the factorisation already stored, so the rigidity step must have run
  // first.
  FFIX(ForcasFixasGlobais, VectorCargas, nb, n, NumerosCodigo, F);
  if (!ReduzTermoIndependente(n, F)) return false;
  if (!RetroSubstituicao(n, F, Deslocamentos)) return false;
  // The displacements are checked before any bar's forces are derived, so a non-finite value never
  // reaches the end forces.
  for (double v : Deslocamentos)
    if (!std::isfinite(v)) return Transbordo();
  bool falta = false, algumaFalta = false;
  for (int i = 1; i <= nb; ++i) {
    ESFORCOS(n, nb, i, NumerosCodigo, T, ForcasFixasGlobais, Deslocamentos, EsforcosBarras, DeslocamentosBarras,
             falta, PastaTemporaria);
    algumaFalta = algumaFalta || falta;
  }
  if (!Finitos(EsforcosBarras) || !Finitos(DeslocamentosBarras)) return Transbordo();
  // Resultado is filled even when some bar reported missing data, so the caller gets those forces
  // together with false.
  Resultado = EsforcosBarras;
  if (algumaFalta) {
    MensagemErro(QStringLiteral("Calculate First the Rigidity!"));
    return false;
  }
  return true;
}

bool CalculaEsforcos(Aponta Lista, const MTRZ_Type4& T, MTRZ_Type2& Resultado) {
  VectorCargasNodais(Lista);
  ForcasFixasCargas(Lista, T);
  return CalculaEsforcosElementos(Lista, T, Resultado);
}

// Replaces the whole store with a 2×2 table of nb+1 bars but fills only [1][1]. The i-th Elmnt
// record in list order becomes bar i, and a bar with no row of end forces or displacements uses
// zeros.
void CalculaEqu() {
  const int nb = ContaElementos(ListaCalculo);
  const auto q = IntensidadesDasBarras(ListaCalculo);
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(static_cast<size_t>(nb) + 1)));
  if (static_cast<int>(MatrizesT.size()) < nb + 1) MatrizesT.resize(static_cast<size_t>(nb) + 1);
  int i = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    const size_t si = static_cast<size_t>(i);
    const std::array<double, 13> zero{};
    const auto& F = si < EsforcosBarras.size() ? EsforcosBarras[si] : zero;
    const auto& D = si < DeslocamentosBarras.size() ? DeslocamentosBarras[si] : zero;
    TabelaEquacoes[1][1][si] = PolinomiosBarra(*e, F, D, q[si]);
  }
}

bool CalculaEsforcosCasoUnico() {
  if (!NumeracaoDaLista(ListaCalculo)) {
    MensagemErro(QStringLiteral("Calculate First the Rigidity!"));
    return false;
  }
  try {
    MTRZ_Type4 T;
    DeterminaT(T);
    MTRZ_Type2 resultado;
    // An overflow leaves no results: the store and its flag go with them.
    auto semResultados = [] {
      TabelaEquacoes.clear();
      NumCasos = NumColunas = 0;
      EsforcosCalculados = false;
      return false;
    };
    // The flag is file-static and outlives earlier calls, so it must be cleared before this solve
    // can be judged.
    transbordou = false;
    // Only an overflow empties the store. Other failures return with the store as it was.
    if (!CalculaEsforcos(ListaCalculo, T, resultado)) return transbordou ? semResultados() : false;
    // The transformation matrices are kept only after a solve that succeeded.
    MatrizesT = std::move(T);
    CalculaEqu();
    // The end forces passed their own check, but the load intensities and E are not checked. A
    // non-finite coefficient can therefore still appear here, and it is treated as an overflow.
    for (const auto& e : TabelaEquacoes[1][1])
      if (!EquacoesFinitas(e)) {
        Transbordo();
        return semResultados();
      }
    return true;
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return false;
  }
}
