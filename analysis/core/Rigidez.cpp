// "Rigidity" and the out-of-core solver.
#include "analysis/core/Rigidez.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Progresso.h"
#include "libraries/Desenho.h"
#include "libraries/FicheiroReais.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const QString NomeRigidez = QStringLiteral("Tempsas.tmp");
const QString NomeMultiplicadores = QStringLiteral("TempsKM.tmp");

// What the last elimination learnt about the reduced matrix and the multipliers,
// so that the solves read only the spans that are not zero.
struct PerfilFactor {
  bool valido = false;
  int n = 0;
  QString pasta;
  std::vector<int> ultima;  // last non-zero column of reduced row r
  std::vector<int> kmIni;   // first and last row with a non-zero multiplier of pivot p (0: none)
  std::vector<int> kmFim;
};

PerfilFactor& Factor() {
  static PerfilFactor f;
  return f;
}

const PerfilFactor* FactorDe(int n) {
  const PerfilFactor& f = Factor();
  return f.valido && f.n == n && f.pasta == PastaTemporaria ? &f : nullptr;
}

QString Danificado(const QString& caminho) {
  return QStringLiteral("File %1: the file is shorter than expected (damaged)").arg(caminho);
}

QString MensagemInstavel(int eq) {
  int d = 0;
  const NoEstrutura* no = NoDaEquacao(eq, d);
  if (!no) return QStringLiteral("Unstable structure at equation %1: check supports and bar properties!").arg(eq);
  return QStringLiteral("Unstable structure at node (%1,%2,%3), direction %4: check supports and bar properties!")
      .arg(ValorToStr(no->x), ValorToStr(no->y), ValorToStr(no->z), NomeDireccao(d));
}

}  // namespace

std::int64_t RegistoMultiplicador(int n, int p, int r) {
  const std::int64_t q = p - 1;
  return (r - 2) + q * n - q * p / 2;
}

std::int64_t RegistosMultiplicadores(int n) {
  if (n < 2) return 0;
  return RegistoMultiplicador(n, n - 1, n) + 1;
}

void ApagaFicheirosRigidez() {
  QFile::remove(PastaTemporaria + NomeRigidez);
  QFile::remove(PastaTemporaria + NomeMultiplicadores);
  Factor() = PerfilFactor{};
}

void DeterminaT(MTRZ_Type4& T) {
  const int nbars = ContaElementos(ListaCalculo);
  T.assign(static_cast<size_t>(nbars) + 1, std::array<double, 145>{});
  int i = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    double a1 = 0.0, a2 = 0.0;
    DeterminaAng(e->Pontos1, e->Pontos2, a1, a2);
    MTX3D M;
    Eixos3D(M, a1, a2, e->Ang * std::numbers::pi / 180.0);
    auto& t = T[static_cast<size_t>(i)];
    for (int b = 0; b < 4; ++b)
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EntradaT(t, r + 3 * b, c + 3 * b) = M[r][c];
  }
}

bool CalculaRigidez(int NumeroBarras, MTRZ_Type4& T) {
  Factor() = PerfilFactor{};
  RigidezConcluida = false;
  ExtremosNumerados.clear();
  NumeraEquacoes(ListaCalculo);
  MTRZ w1(13, std::vector<double>(13, 0.0)), w2(13, std::vector<double>(13, 0.0));
  LimpaRigidezElementos();
  auto semGeometria = [](int i) {
    ApagaFicheirosRigidez();
    LimpaRigidezElementos();
    MensagemErro(QStringLiteral("Element ") + QString::number(i) +
                 QStringLiteral(" with no properties or undifined geometry!"));
    return false;
  };
  // A bar whose two ends merged into one node would tie the node to itself.
  int i = 0;
  for (Aponta e = ListaCalculo; e && e->Next && i < NumeroBarras; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    if (ProcuraNo(e->Pontos1) == ProcuraNo(e->Pontos2)) return semGeometria(i);
  }
  i = 0;
  for (Aponta e = ListaCalculo; e && e->Next && i < NumeroBarras; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    bool ok = false;
    try {
      const double L = DistanciaPontos(e->Pontos1, e->Pontos2);
      ok = RGDELM(i, T, NumerosCodigo, e->Int[4], e->Int[7], e->Int[5], e->Int[6], e->Int[8], e->Int[9], L, w1, w2,
                  PastaTemporaria);
    } catch (const FalhaNumerica&) {
      ok = false;
    }
    if (!ok) return semGeometria(i);
  }
  QString erro;
  if (!RGDGLOBAL(NumEquacoes, i, NumerosCodigo, RigidezGlobal, PastaTemporaria, &erro)) {
    ApagaFicheirosRigidez();
    MensagemErro(erro);
    return false;
  }
  RigidezConcluida = FactorizaRigidez();
  if (RigidezConcluida) GuardaExtremosFactorizados(ListaCalculo);
  return RigidezConcluida;
}

bool FactorizaRigidez() { return TriangularizaRigidez(NumEquacoes); }

bool TriangularizaRigidez(int n) {
  if (n < 0) n = 0;
  Factor() = PerfilFactor{};
  const QString pasta = PastaTemporaria;
  FicheiroReais fk, fm;
  bool mostrado = false;
  auto falha = [&](const QString& msg) {
    fk.Fecha();
    fm.Fecha();
    if (mostrado) progresso().Termina();
    ApagaFicheirosRigidez();
    PerfilGlobal().valido = false;
    MensagemErro(msg);
    return false;
  };
  const std::int64_t nn = static_cast<std::int64_t>(n) * n;
  if (!fk.Abre(pasta + NomeRigidez, true)) return falha(fk.Erro());
  const std::int64_t tamanho = fk.Registos();
  if (tamanho < 0) return falha(fk.Erro());
  if (tamanho < nn) return falha(Danificado(fk.Caminho()));

  // Profile of the matrix: first and last non-zero column of every row (always
  // spanning the diagonal) and the original diagonal.
  std::vector<int> f(static_cast<size_t>(n) + 1), lo(static_cast<size_t>(n) + 1);
  std::vector<double> diag0(static_cast<size_t>(n) + 1);
  const PerfilRigidez& pg = PerfilGlobal();
  if (pg.valido && pg.n == n && pg.pasta == pasta) {
    f = pg.primeira;
    lo = pg.ultima;
    diag0 = pg.diagonal;
  } else {
    std::vector<double> linha(static_cast<size_t>(std::max(n, 1)));
    for (int r = 1; r <= n; ++r) {
      if (!fk.Le(static_cast<std::int64_t>(r - 1) * n, linha.data(), n)) return falha(fk.Erro());
      int a = 1, b = n;
      while (a <= n && linha[static_cast<size_t>(a) - 1] == 0.0) ++a;
      while (b >= 1 && linha[static_cast<size_t>(b) - 1] == 0.0) --b;
      f[static_cast<size_t>(r)] = std::min(a, r);
      lo[static_cast<size_t>(r)] = std::max(b, r);
      diag0[static_cast<size_t>(r)] = linha[static_cast<size_t>(r) - 1];
    }
  }
  PerfilGlobal().valido = false;  // the file is about to change

  // Bound of the last non-zero column of each reduced row.
  std::vector<int> U(static_cast<size_t>(n) + 1);
  for (int r = 1; r <= n; ++r) {
    int u = lo[static_cast<size_t>(r)];
    for (int p = f[static_cast<size_t>(r)]; p < r; ++p) u = std::max(u, U[static_cast<size_t>(p)]);
    U[static_cast<size_t>(r)] = u;
  }

  if (!fm.Cria(pasta + NomeMultiplicadores, RegistosMultiplicadores(n))) return falha(fm.Erro());

  const double W = static_cast<double>(n) * (n + 1) / 2.0;
  progresso().Inicia(W, QString::number(n));
  mostrado = true;
  const double t0 = AgoraDias();

  // Four rows of n reals: three hold the spans of a block of rows being reduced,
  // one the pivot row read back from disk. The rest is O(n) bookkeeping.
  const size_t capacidade = 3 * static_cast<size_t>(std::max(n, 1));
  std::vector<double> bloco(capacidade), pivoDisco(static_cast<size_t>(std::max(n, 1)));
  std::vector<double> mult(static_cast<size_t>(n) + 1, 0.0), pivo(static_cast<size_t>(n) + 1, 0.0);
  std::vector<size_t> pos(static_cast<size_t>(n) + 1, 0);
  std::vector<int> ult(static_cast<size_t>(n) + 1, 0), kmIni(static_cast<size_t>(n) + 1, 0),
      kmFim(static_cast<size_t>(n) + 1, 0);
  auto fr = [&](int r) { return f[static_cast<size_t>(r)]; };
  auto el = [&](int r, int j) -> double& { return bloco[pos[static_cast<size_t>(r)] + static_cast<size_t>(j - fr(r))]; };

  int r0 = 1, reportado = 0;
  while (r0 <= n) {
    // Rows r0..r1-1 whose spans [f, U] fit in the block.
    size_t usado = 0;
    int r1 = r0;
    while (r1 <= n) {
      const size_t len = static_cast<size_t>(U[static_cast<size_t>(r1)] - fr(r1) + 1);
      if (r1 > r0 && usado + len > capacidade) break;
      pos[static_cast<size_t>(r1)] = usado;
      usado += len;
      ++r1;
    }
    int pmin = r0;
    for (int r = r0; r < r1; ++r) {
      const int l = lo[static_cast<size_t>(r)];
      if (!fk.Le(static_cast<std::int64_t>(r - 1) * n + (fr(r) - 1), &el(r, fr(r)), l - fr(r) + 1))
        return falha(fk.Erro());
      std::fill(&el(r, fr(r)) + (l - fr(r) + 1), &el(r, fr(r)) + (U[static_cast<size_t>(r)] - fr(r) + 1), 0.0);
      pmin = std::min(pmin, fr(r));
    }
    for (int p = pmin; p < r1; ++p) {
      const double* fonte = nullptr;  // pivot row entries p+1 .. ult[p]
      if (p >= r0) {
        const double d = el(p, p);
        if (!std::isfinite(d) || d == 0.0 || std::fabs(d) < 1e-12 * std::fabs(diag0[static_cast<size_t>(p)]))
          return falha(MensagemInstavel(p));
        pivo[static_cast<size_t>(p)] = d;
        int u = U[static_cast<size_t>(p)];
        while (u > p && el(p, u) == 0.0) --u;
        ult[static_cast<size_t>(p)] = u;
        if (u > p) fonte = &el(p, p + 1);
      }
      const int up = ult[static_cast<size_t>(p)];
      const double d = pivo[static_cast<size_t>(p)];
      int prim = 0, ultm = 0;
      for (int r = std::max(r0, p + 1); r < r1; ++r) {
        mult[static_cast<size_t>(r)] = 0.0;
        if (fr(r) > p) continue;
        double& a = el(r, p);
        if (a == 0.0) continue;
        if (!fonte && up > p) {
          if (!fk.Le(static_cast<std::int64_t>(p - 1) * n + p, pivoDisco.data(), up - p)) return falha(fk.Erro());
          fonte = pivoDisco.data();
        }
        const double m = -a / d;
        mult[static_cast<size_t>(r)] = m;
        if (!prim) prim = r;
        ultm = r;
        double* __restrict dst = &a + 1;
        const double* __restrict src = fonte;
        const int len = up - p;
        for (int k = 0; k < len; ++k) dst[k] = m * src[k] + dst[k];
        a = 0.0;
      }
      if (prim) {
        if (!fm.Escreve(RegistoMultiplicador(n, p, prim), &mult[static_cast<size_t>(prim)], ultm - prim + 1))
          return falha(fm.Erro());
        int& ki = kmIni[static_cast<size_t>(p)];
        ki = ki ? std::min(ki, prim) : prim;
        kmFim[static_cast<size_t>(p)] = std::max(kmFim[static_cast<size_t>(p)], ultm);
      }
    }
    for (int r = std::max(r0, 2); r < r1; ++r) {
      const int fim = std::max(ult[static_cast<size_t>(r)], lo[static_cast<size_t>(r)]);
      if (!fk.Escreve(static_cast<std::int64_t>(r - 1) * n + (fr(r) - 1), &el(r, fr(r)), fim - fr(r) + 1))
        return falha(fk.Erro());
    }
    for (int k = reportado + 1; k <= std::min(r1 - 1, n - 1); ++k) progresso().Mensagens(n, k, W, 0.0, t0);
    reportado = std::max(reportado, std::min(r1 - 1, n - 1));
    r0 = r1;
  }
  fk.Fecha();
  fm.Fecha();
  progresso().Termina();
  PerfilFactor& fac = Factor();
  fac.valido = true;
  fac.n = n;
  fac.pasta = pasta;
  fac.ultima = std::move(ult);
  fac.kmIni = std::move(kmIni);
  fac.kmFim = std::move(kmFim);
  return true;
}

bool LerCoeficiente(FicheiroReais& f, int i, int j, int n, double& valor) {
  if (n == 0) {
    valor = 1e17;
    return true;
  }
  valor = 0.0;
  return f.Le(static_cast<std::int64_t>(i - 1) * n + (j - 1), &valor, 1);
}

bool ReduzTermoIndependente(int n, MTRZ_Type3& B) {
  if (n < 0) n = 0;
  if (static_cast<int>(B.size()) < n + 1) B.resize(static_cast<size_t>(n) + 1, 0.0);
  FicheiroReais fm;
  if (!fm.Abre(PastaTemporaria + NomeMultiplicadores, false)) {
    MensagemErro(fm.Erro());
    return false;
  }
  const std::int64_t t = fm.Registos();
  if (t < 0) {
    MensagemErro(fm.Erro());
    return false;
  }
  if (t < RegistosMultiplicadores(n)) {
    MensagemErro(Danificado(fm.Caminho()));
    return false;
  }
  const PerfilFactor* fac = FactorDe(n);
  std::vector<double> m(static_cast<size_t>(std::max(n, 1)));
  for (int p = 1; p < n; ++p) {
    const double bp = B[static_cast<size_t>(p)];
    if (bp == 0.0) continue;  // every term would add m x 0
    int a = p + 1, b = n;
    if (fac) {
      a = fac->kmIni[static_cast<size_t>(p)];
      b = fac->kmFim[static_cast<size_t>(p)];
      if (!a) continue;
    }
    if (!fm.Le(RegistoMultiplicador(n, p, a), m.data(), b - a + 1)) {
      MensagemErro(fm.Erro());
      return false;
    }
    for (int r = a; r <= b; ++r) B[static_cast<size_t>(r)] = m[static_cast<size_t>(r - a)] * bp + B[static_cast<size_t>(r)];
  }
  return true;
}

bool RetroSubstituicao(int n, const MTRZ_Type3& B, MTRZ_Type3& X) {
  if (n < 0) n = 0;
  if (static_cast<int>(X.size()) < n + 1) X.resize(static_cast<size_t>(n) + 1, 0.0);
  auto b = [&](int i) { return static_cast<size_t>(i) < B.size() ? B[static_cast<size_t>(i)] : 0.0; };
  FicheiroReais fk;
  if (!fk.Abre(PastaTemporaria + NomeRigidez, false)) {
    MensagemErro(fk.Erro());
    return false;
  }
  const std::int64_t t = fk.Registos();
  if (t < 0 || t < static_cast<std::int64_t>(n) * n) {
    MensagemErro(t < 0 ? fk.Erro() : Danificado(fk.Caminho()));
    return false;
  }
  std::vector<double> x(X.begin(), X.begin() + n + 1);
  double d = 0.0;
  if (!LerCoeficiente(fk, n, n, n, d)) {
    MensagemErro(fk.Erro());
    return false;
  }
  x[static_cast<size_t>(n)] = d == 0.0 ? 1e16 : b(n) / d;
  const PerfilFactor* fac = FactorDe(n);
  std::vector<double> linha(static_cast<size_t>(std::max(n, 1)));
  for (int i = n - 1; i >= 1; --i) {
    const int fim = fac ? fac->ultima[static_cast<size_t>(i)] : n;
    if (!fk.Le(static_cast<std::int64_t>(i - 1) * n + (i - 1), linha.data(), fim - i + 1)) {
      MensagemErro(fk.Erro());
      return false;
    }
    double s = 0.0;
    for (int j = i + 1; j <= fim; ++j) s += linha[static_cast<size_t>(j - i)] * x[static_cast<size_t>(j)];
    x[static_cast<size_t>(i)] = (b(i) - s) / linha[0];
  }
  for (int i = 1; i <= n; ++i) x[static_cast<size_t>(i)] = -x[static_cast<size_t>(i)];
  std::copy(x.begin(), x.end(), X.begin());
  return true;
}
