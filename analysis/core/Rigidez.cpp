// "Rigidity" and the out-of-core solver.
#include "analysis/core/Rigidez.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/MemoriaSolver.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Ordenacao.h"
#include "analysis/core/Progresso.h"
#include "libraries/Desenho.h"
#include "libraries/FicheiroReais.h"
#include "libraries/PaginasGrandes.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/VistaRegistos.h"

#include <QFile>
#include <dlfcn.h>
#include <suitesparse/cholmod.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

const QString NomeRigidez = QStringLiteral("Tempsas.tmp");
const QString NomeMultiplicadores = QStringLiteral("TempsKM.tmp");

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

void ApagaFicheirosRigidez() {
  EsqueceFactorGuardado();
  QFile::remove(PastaTemporaria + NomeRigidez);
  QFile::remove(PastaTemporaria + NomeMultiplicadores);
}

void DeterminaT(MTRZ_Type4& T) {
  PreparaMonteGrande();
  const int nbars = ContaElementos(ListaCalculo);
  if (T.capacity() < static_cast<size_t>(nbars) + 1) {
    MTRZ_Type4().swap(T);
    T.reserve(static_cast<size_t>(nbars) + 1);
  }
  T.assign(static_cast<size_t>(nbars) + 1, std::array<double, 145>{});
  int i = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    double a1 = 0.0, a2 = 0.0;
    DeterminaAng(e->Pontos1, e->Pontos2, a1, a2);
    MTX3D M;
    Eixos3D(M, a1, a2, RadianosRolo(e->Ang));
    auto& t = T[static_cast<size_t>(i)];
    for (int b = 0; b < 4; ++b)
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) EntradaT(t, r + 3 * b, c + 3 * b) = M[r][c];
  }
}

bool CalculaRigidez(int NumeroBarras, MTRZ_Type4& T) {
  PreparaMonteGrande();
  RigidezConcluida = false;
  ExtremosNumerados.clear();
  NumeraEquacoes(ListaCalculo);
  MTRZ w1(13, std::vector<double>(13, 0.0)), w2(13, std::vector<double>(13, 0.0));
  ComecaRigidezElementos(NumeroBarras);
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
    const int mesmo = ExtremosNoMesmoNo(i);
    if (mesmo == 1 || (mesmo == -1 && ProcuraNo(e->Pontos1) == ProcuraNo(e->Pontos2))) return semGeometria(i);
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
  LargaRigidezesGlobais();
  RigidezConcluida = FactorizaRigidez();
  if (RigidezConcluida) GuardaExtremosFactorizados(ListaCalculo);
  return RigidezConcluida;
}

bool FactorizaRigidez() { return TriangularizaRigidez(NumEquacoes); }

void UmFioNoSolver() {
  // Looked up at run time: the BLAS is whichever the system's libblas.so.3 is,
  // and the OpenMP runtime is the one CHOLMOD was built with.
  using FixaInt = void (*)(int);
  struct Funcoes {
    FixaInt niveisOmp = nullptr, openblas = nullptr;
  };
  static const Funcoes f = [] {
    Funcoes r;
    r.niveisOmp = reinterpret_cast<FixaInt>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"));
    r.openblas = reinterpret_cast<FixaInt>(dlsym(RTLD_DEFAULT, "openblas_set_num_threads"));
    return r;
  }();
  // No active parallel level: every OpenMP region of this thread runs on the
  // thread itself, whatever number of threads it asks for.
  if (f.niveisOmp) f.niveisOmp(0);
  if (f.openblas) f.openblas(1);
}

namespace {
bool emMemoria = false;
}

bool FactorEmMemoria() { return emMemoria; }

std::int64_t& OrcamentoMemoriaSolver() {
  static std::int64_t orcamento = OrcamentoMemoriaInicial;
  return orcamento;
}

namespace {

std::int64_t RegistosCabecalho(int n) { return 3 + 3 * static_cast<std::int64_t>(n); }

// What "Tempsas.tmp" holds besides its first two records.
struct Cabecalho {
  std::vector<int> ordem;             // [1..n] equation eliminated at position k
  std::vector<double> pivo;           // [1..n] D_k
  std::vector<std::int64_t> coluna;   // [0..n] column k of L is entries coluna[k-1] .. coluna[k]-1
};

// A file as it was left: which file it is, its size and when it last changed.
struct Identidade {
  bool existe = false;
  dev_t dispositivo = 0;
  ino_t no = 0;
  off_t tamanho = 0;
  std::int64_t segundos = 0, nanos = 0;
  bool operator==(const Identidade&) const = default;
};

Identidade IdentidadeDe(const QString& caminho) {
  Identidade r;
  struct stat s {};
  if (::stat(QFile::encodeName(caminho).constData(), &s) != 0) return r;
  r.existe = true;
  r.dispositivo = s.st_dev;
  r.no = s.st_ino;
  r.tamanho = s.st_size;
  r.segundos = s.st_mtim.tv_sec;
  r.nanos = s.st_mtim.tv_nsec;
  return r;
}

// The last factor written, kept while it fits FactorGuardadoMaximo: the header of
// "Tempsas.tmp" and the multipliers of "TempsKM.tmp" in the supernodes the
// factorisation made them in, with the identities of both files as written.
// Supernode k holds the positions super[k] .. super[k+1]-1 as dense columns of
// pi[k+1]-pi[k] rows (row positions, 0-based, in linhas from pi[k]); the column
// of position j at offset c of its supernode starts at valor[px[k] + c * rows]
// and its multipliers are the entries below its diagonal (zeros included, which
// the file leaves out).
struct FactorGuardado {
  bool valido = false;
  int n = 0;
  QString pasta;
  Identidade rigidez, multiplicadores;
  Cabecalho cab;
  std::vector<int> super, pi, px;
  ArrayGrande<int> linhas;
  ArrayGrande<double> valor;
  void Esquece() {
    valido = false;
    cab = Cabecalho{};
    std::vector<int>().swap(super);
    std::vector<int>().swap(pi);
    std::vector<int>().swap(px);
    linhas.Liberta();
    valor.Liberta();
  }
};

FactorGuardado& Guardado() {
  static FactorGuardado g;
  return g;
}

// The buffer of the writes to "TempsKM.tmp", kept from one factor to the next
// (fresh pages cost more than the writes through them).
std::vector<double>& BufferEscrita() {
  static std::vector<double> b;
  return b;
}

// Appends (row, multiplier) pairs to "TempsKM.tmp" through a buffer. One at a time.
class Escritor {
 public:
  explicit Escritor(FicheiroReais& f) : f(f) {
    if (buf.size() < 2 * Tam) buf.resize(2 * Tam);
  }
  bool Poe(int linha, double v) {
    if (!Cabe(1)) return false;
    buf[usado] = linha;
    buf[usado + 1] = v;
    usado += 2;
    ++conta;
    return usado >= Tam ? Esvazia() : true;
  }
  // The multipliers x[q] / d of one column (rows linhas[q] + 1), its zeros left out;
  // false when one is not finite (finito := false) or the file cannot be written.
  // With `emLugar`, x[q] := x[q] / d (zeros included).
  bool PoeColuna(const int* linhas, double* x, int m, double d, bool& finito, bool emLugar) {
    if (!Cabe(std::max(m, 0))) return false;
    double* b = buf.data() + usado;
    // Every entry written at the next place, the place kept only for a nonzero
    // (no branch on the zeros the supernodes carry); the room is there for all m.
    int postos = 0;
    bool certo = true;
    if (emLugar) {
      for (int q = 0; q < m; ++q) {
        const double l = x[q] / d;
        certo &= std::isfinite(l);
        b[2 * postos] = linhas[q] + 1;
        b[2 * postos + 1] = l;
        postos += x[q] != 0.0;
        x[q] = l;
      }
    } else {
      for (int q = 0; q < m; ++q) {
        const double l = x[q] / d;
        certo &= std::isfinite(l);
        b[2 * postos] = linhas[q] + 1;
        b[2 * postos + 1] = l;
        postos += x[q] != 0.0;
      }
    }
    finito = finito && certo;
    if (!finito) return false;
    usado += 2 * static_cast<size_t>(postos);
    conta += postos;
    return usado >= Tam ? Esvazia() : true;
  }
  bool Esvazia() {
    if (usado == 0) return true;
    if (!f.Escreve(pos, buf.data(), static_cast<std::int64_t>(usado))) return false;
    pos += static_cast<std::int64_t>(usado);
    usado = 0;
    return true;
  }
  std::int64_t Entradas() const { return conta; }

 private:
  // 1 MB a write: fewer calls into the kernel (the room comes from the heap readied
  // in huge pages).
  static constexpr size_t Tam = size_t{1} << 17;
  // Room for m more pairs in the buffer.
  bool Cabe(int m) {
    const size_t k = static_cast<size_t>(m);
    if (usado + 2 * k > buf.size()) {
      if (!Esvazia()) return false;
      if (2 * k > buf.size()) buf.resize(2 * k);
    }
    return true;
  }
  FicheiroReais& f;
  std::vector<double>& buf = BufferEscrita();
  size_t usado = 0;  // doubles of buf not yet written
  std::int64_t pos = 0, conta = 0;
};

enum class Via { Feito, Falhou, Orcamento };

// Reports of the elimination: one per position 1..n-1.
struct Relatorio {
  int n = 0;
  double W = 0.0, t0 = 0.0;
  void Passo(int k) const {
    if (k >= 1 && k < n) progresso().Mensagens(n, k, W, 0.0, t0);
  }
};

double Diagonal(const MatrizEsparsa& K, int eq) { return K.valor[static_cast<size_t>(K.inicio[static_cast<size_t>(eq)] - 1)]; }

bool PivoAceite(double d, double diagonal) { return std::isfinite(d) && d > 0.0 && d >= 1e-12 * std::fabs(diagonal); }

// A factor from this size on has the BLAS's work buffer in huge pages.
constexpr double FactorGrande = 8.0 * 1048576.0;

// Supernodal Cholesky in memory in the order given (a post-order of its
// elimination tree may follow); written to the files as L D L'. With `guardaEm`,
// the factor's own room is handed to it when it fits FactorGuardadoMaximo
// (true in `guardado`), its columns scaled to the multipliers as they are written.
Via FactorMemoria(MatrizEsparsa& K, const std::vector<int>& ordem, std::int64_t orcamento, Escritor& w,
                  Cabecalho& cab, QString& msg, const Relatorio& rel, FactorGuardado* guardaEm, bool& guardado) {
  guardado = false;
  const int n = K.n;
  const size_t nnz = K.valor.size();
  if (nnz >= static_cast<size_t>(std::numeric_limits<int>::max()) / 2) return Via::Orcamento;
  UmFioNoSolver();
  const MemoriaGrandeCholmod memoria;
  cholmod_common c;
  cholmod_start(&c);
  c.print = 0;
  c.error_handler = nullptr;
  c.nmethods = 1;
  c.method[0].ordering = CHOLMOD_GIVEN;
  c.postorder = 1;
  c.supernodal = CHOLMOD_SUPERNODAL;
  // Supernodes merged twice as readily as CHOLMOD's default: the nodes' six
  // equations come in small supernodes that the dense kernels run slowly on; the
  // zeros this adds are not written.
  c.nrelax[0] = 8;
  c.nrelax[1] = 32;
  c.nrelax[2] = 96;
  struct Liberta {
    cholmod_common* c;
    cholmod_sparse* A = nullptr;  // not CHOLMOD's own
    cholmod_factor* L = nullptr;
    ~Liberta() {
      if (L) cholmod_free_factor(&L, c);
      cholmod_finish(c);
    }
  } r{&c};
  // CHOLMOD reads K where it lies (no copy of it to touch afresh): its rows counted
  // from 0 while it does, and from 1 again when this ends.
  struct LinhasDeZero {
    std::vector<int>& linha;
    explicit LinhasDeZero(std::vector<int>& l) : linha(l) {
      for (int& i : linha) --i;
    }
    ~LinhasDeZero() {
      for (int& i : linha) ++i;
    }
  } deZero(K.linha);
  std::vector<int> Ap(static_cast<size_t>(n) + 1);
  for (int j = 0; j <= n; ++j) Ap[static_cast<size_t>(j)] = static_cast<int>(K.inicio[static_cast<size_t>(j)]);
  cholmod_sparse A{};
  A.nrow = A.ncol = static_cast<size_t>(n);
  A.nzmax = nnz;
  A.p = Ap.data();
  A.i = K.linha.data();
  A.x = K.valor.data();
  A.stype = 1;
  A.itype = CHOLMOD_INT;
  A.xtype = CHOLMOD_REAL;
  A.dtype = CHOLMOD_DOUBLE;
  A.sorted = 1;
  A.packed = 1;
  r.A = &A;
  std::vector<int> P(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) P[static_cast<size_t>(k)] = ordem[static_cast<size_t>(k)] - 1;
  r.L = cholmod_analyze_p(r.A, P.data(), nullptr, 0, &c);
  if (!r.L || c.status < CHOLMOD_OK) return Via::Orcamento;
  // The factor, its indices, the matrix twice over and CHOLMOD's own workspace.
  const double estimativa = 8.0 * static_cast<double>(r.L->xsize) + 4.0 * static_cast<double>(r.L->ssize) +
                            24.0 * static_cast<double>(nnz) + 64.0 * n + 1048576.0;
  if (estimativa > static_cast<double>(orcamento)) return Via::Orcamento;
  PreparaTrabalhoBlas(8.0 * static_cast<double>(r.L->xsize) >= FactorGrande);
  cholmod_factorize(r.A, r.L, &c);
  if (c.status == CHOLMOD_OUT_OF_MEMORY || !r.L->is_super) return Via::Orcamento;
  const size_t menor = c.status == CHOLMOD_NOT_POSDEF ? r.L->minor : static_cast<size_t>(n);
  const int* Perm = static_cast<const int*>(r.L->Perm);
  const int* super = static_cast<const int*>(r.L->super);
  const int* pi = static_cast<const int*>(r.L->pi);
  const int* px = static_cast<const int*>(r.L->px);
  const int* Ls = static_cast<const int*>(r.L->s);
  double* const Lx = static_cast<double*>(r.L->x);
  const bool guarda = guardaEm && 8.0 * static_cast<double>(r.L->xsize) + 4.0 * static_cast<double>(r.L->ssize) <=
                                      static_cast<double>(FactorGuardadoMaximo);
  for (size_t s = 0; s < r.L->nsuper; ++s) {
    const int k1 = super[s], k2 = super[s + 1];
    const int psi = pi[s], nsrow = pi[s + 1] - psi, psx = px[s];
    for (int cc = 0; cc < k2 - k1; ++cc) {
      const int j = k1 + cc;  // position, 0-based
      const int eq = Perm[j] + 1;
      double* col = Lx + psx + static_cast<std::ptrdiff_t>(cc) * nsrow;
      const double ljj = col[cc], d = ljj * ljj;
      if (static_cast<size_t>(j) >= menor || !PivoAceite(d, Diagonal(K, eq))) {
        msg = MensagemInstavel(eq);
        return Via::Falhou;
      }
      cab.ordem[static_cast<size_t>(j) + 1] = eq;
      cab.pivo[static_cast<size_t>(j) + 1] = d;
      cab.coluna[static_cast<size_t>(j)] = w.Entradas();
      bool finito = true;
      if (!w.PoeColuna(Ls + psi + cc + 1, col + cc + 1, nsrow - cc - 1, ljj, finito, guarda)) {
        if (!finito) msg = MensagemInstavel(eq);
        return Via::Falhou;
      }
      rel.Passo(j + 1);
    }
  }
  cab.coluna[static_cast<size_t>(n)] = w.Entradas();
  if (guarda) {
    // The kept factor takes the factor's own room.
    const size_t ns = r.L->nsuper;
    guardaEm->super.assign(super, super + ns + 1);
    guardaEm->pi.assign(pi, pi + ns + 1);
    guardaEm->px.assign(px, px + ns + 1);
    guardaEm->linhas.Adopta(static_cast<int*>(r.L->s), r.L->ssize);
    guardaEm->valor.Adopta(Lx, r.L->xsize);
    r.L->s = nullptr;
    r.L->x = nullptr;
    guardado = true;
  }
  return Via::Feito;
}

double Produto(const double* __restrict a, const double* __restrict b, int m) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  int k = 0;
  for (; k + 4 <= m; k += 4) {
    s0 += a[k] * b[k];
    s1 += a[k + 1] * b[k + 1];
    s2 += a[k + 2] * b[k + 2];
    s3 += a[k + 3] * b[k + 3];
  }
  for (; k < m; ++k) s0 += a[k] * b[k];
  return (s0 + s1) + (s2 + s3);
}

// Profile L D L' in a narrow-profile order, row by row: only the rows that a
// later row still reaches stay in memory; every column of L goes to the file as
// soon as no later row reaches it.
Via FactorPerfil(const MatrizEsparsa& K, const std::vector<int>& ordem, std::int64_t orcamento, Escritor& w,
                 Cabecalho& cab, QString& msg, const Relatorio& rel) {
  const int n = K.n;
  std::vector<int> q(static_cast<size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) q[static_cast<size_t>(ordem[static_cast<size_t>(k) - 1])] = k;
  // Rows of the permuted lower triangle.
  std::vector<std::int64_t> ini(static_cast<size_t>(n) + 2, 0);
  std::vector<double> diag(static_cast<size_t>(n) + 1, 0.0);
  for (int c = 1; c <= n; ++c)
    for (std::int64_t e = K.inicio[static_cast<size_t>(c) - 1]; e < K.inicio[static_cast<size_t>(c)]; ++e) {
      const int r = K.linha[static_cast<size_t>(e)];
      if (r == c) continue;
      ++ini[static_cast<size_t>(std::max(q[static_cast<size_t>(r)], q[static_cast<size_t>(c)])) + 1];
    }
  for (int k = 1; k <= n; ++k) ini[static_cast<size_t>(k) + 1] += ini[static_cast<size_t>(k)];
  std::vector<int> colA(static_cast<size_t>(ini[static_cast<size_t>(n) + 1]));
  std::vector<double> valA(colA.size());
  {
    std::vector<std::int64_t> pos(ini.begin(), ini.end());
    for (int c = 1; c <= n; ++c)
      for (std::int64_t e = K.inicio[static_cast<size_t>(c) - 1]; e < K.inicio[static_cast<size_t>(c)]; ++e) {
        const int r = K.linha[static_cast<size_t>(e)];
        const int a = q[static_cast<size_t>(r)], b = q[static_cast<size_t>(c)];
        if (r == c) {
          diag[static_cast<size_t>(a)] = K.valor[static_cast<size_t>(e)];
          continue;
        }
        const size_t p = static_cast<size_t>(pos[static_cast<size_t>(std::max(a, b))]++);
        colA[p] = std::min(a, b);
        valA[p] = K.valor[static_cast<size_t>(e)];
      }
  }
  std::vector<int> f(static_cast<size_t>(n) + 2, 0), sm(static_cast<size_t>(n) + 2, n + 1);
  for (int k = 1; k <= n; ++k) {
    int m = k;
    for (std::int64_t e = ini[static_cast<size_t>(k)]; e < ini[static_cast<size_t>(k) + 1]; ++e)
      m = std::min(m, colA[static_cast<size_t>(e)]);
    f[static_cast<size_t>(k)] = m;
  }
  for (int k = n; k >= 1; --k) sm[static_cast<size_t>(k)] = std::min(f[static_cast<size_t>(k)], sm[static_cast<size_t>(k) + 1]);
  // The largest set of rows held at once must fit the budget.
  {
    std::vector<std::int64_t> soma(static_cast<size_t>(n) + 1, 0);
    double maior = 0.0;
    for (int k = 1; k <= n; ++k) {
      soma[static_cast<size_t>(k)] = soma[static_cast<size_t>(k) - 1] + (k - f[static_cast<size_t>(k)]);
      maior = std::max(maior, static_cast<double>(soma[static_cast<size_t>(k)] - soma[static_cast<size_t>(sm[static_cast<size_t>(k)]) - 1]));
    }
    const double precisa = 8.0 * maior + 12.0 * static_cast<double>(colA.size()) + 80.0 * n;
    if (precisa > static_cast<double>(orcamento)) {
      msg = QStringLiteral("The factorisation needs %1 MB of memory, more than the solver's budget of %2 MB!")
                .arg(std::ceil(precisa / 1048576.0))
                .arg(static_cast<double>(orcamento) / 1048576.0);
      return Via::Falhou;
    }
  }
  std::vector<std::vector<double>> fila(static_cast<size_t>(n) + 1);
  std::vector<double>& D = cab.pivo;
  int wAnt = 1;
  for (int k = 1; k <= n; ++k) {
    const int fk = f[static_cast<size_t>(k)];
    std::vector<double>& row = fila[static_cast<size_t>(k)];
    row.assign(static_cast<size_t>(k - fk), 0.0);
    for (std::int64_t e = ini[static_cast<size_t>(k)]; e < ini[static_cast<size_t>(k) + 1]; ++e)
      row[static_cast<size_t>(colA[static_cast<size_t>(e)] - fk)] += valA[static_cast<size_t>(e)];
    for (int l = fk; l < k; ++l) {
      const int fl = f[static_cast<size_t>(l)], m0 = std::max(fk, fl);
      row[static_cast<size_t>(l - fk)] -=
          Produto(row.data() + (m0 - fk), fila[static_cast<size_t>(l)].data() + (m0 - fl), l - m0);
    }
    double d = diag[static_cast<size_t>(k)];
    for (int l = fk; l < k; ++l) {
      const double u = row[static_cast<size_t>(l - fk)], lkl = u / D[static_cast<size_t>(l)];
      d -= u * lkl;
      row[static_cast<size_t>(l - fk)] = lkl;
    }
    const int eq = ordem[static_cast<size_t>(k) - 1];
    if (!PivoAceite(d, diag[static_cast<size_t>(k)])) {
      msg = MensagemInstavel(eq);
      return Via::Falhou;
    }
    D[static_cast<size_t>(k)] = d;
    cab.ordem[static_cast<size_t>(k)] = eq;
    // Columns that no later row reaches are complete.
    const int wNovo = k < n ? sm[static_cast<size_t>(k) + 1] : n + 1;
    for (int j = wAnt; j < wNovo; ++j) {
      cab.coluna[static_cast<size_t>(j) - 1] = w.Entradas();
      for (int i = j + 1; i <= k; ++i) {
        const int fi = f[static_cast<size_t>(i)];
        if (fi > j) continue;
        const double v = fila[static_cast<size_t>(i)][static_cast<size_t>(j - fi)];
        if (v == 0.0) continue;
        if (!std::isfinite(v)) {
          msg = MensagemInstavel(cab.ordem[static_cast<size_t>(j)]);
          return Via::Falhou;
        }
        if (!w.Poe(i, v)) return Via::Falhou;
      }
    }
    for (int r = wAnt; r < wNovo; ++r) std::vector<double>().swap(fila[static_cast<size_t>(r)]);
    wAnt = std::max(wAnt, wNovo);
    rel.Passo(k);
  }
  cab.coluna[static_cast<size_t>(n)] = w.Entradas();
  return Via::Feito;
}

}  // namespace

bool TriangularizaRigidez(int n) {
  if (n < 0) n = 0;
  const QString pasta = PastaTemporaria;
  FicheiroReais fk, fm;
  bool mostrado = false;
  auto falha = [&](const QString& msg) {
    Guardado().Esquece();
    fk.Fecha();
    fm.Fecha();
    if (mostrado) progresso().Termina();
    ApagaFicheirosRigidez();
    MensagemErro(msg);
    return false;
  };
  MatrizEsparsa& K = MatrizGlobal();
  if (n == 0) {
    K = MatrizEsparsa{};
    K.inicio.assign(1, 0);
  }
  if (K.n != n || K.inicio.size() != static_cast<size_t>(n) + 1)
    return falha(QStringLiteral("The stiffness matrix of %1 equations is missing: press Rigidity again!").arg(n));
  if (!fk.Cria(pasta + NomeRigidez, 0)) return falha(fk.Erro());
  // Written whole from its start and cut to its length at the end.
  if (!fm.Reescreve(pasta + NomeMultiplicadores)) return falha(fm.Erro());

  Relatorio rel;
  rel.n = n;
  rel.W = static_cast<double>(n) * (n + 1) / 2.0;
  progresso().Inicia(rel.W, QString::number(n));
  mostrado = true;
  rel.t0 = AgoraDias();

  // The last kept factor's room goes back to the solver's blocks, for this one to take.
  FactorGuardado& guardado = Guardado();
  guardado.Esquece();
  Cabecalho cab;
  cab.ordem.assign(static_cast<size_t>(n) + 1, 0);
  cab.pivo.assign(static_cast<size_t>(n) + 1, 0.0);
  cab.coluna.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<Ponto> pontos;
  const std::vector<int> grupo = GruposDasEquacoes(n, &pontos);
  QString msg;
  Via via = Via::Orcamento;
  bool copiado = false;
  {
    Escritor w(fm);
    via = FactorMemoria(K, OrdemMenorCusto(K, grupo, pontos), OrcamentoMemoriaSolver(), w, cab, msg, rel, &guardado, copiado);
    if (via == Via::Feito && !w.Esvazia()) via = Via::Falhou;
    copiado = copiado && via == Via::Feito;
  }
  if (!copiado) guardado.Esquece();
  const bool emMemoriaAgora = via != Via::Orcamento;
  if (via == Via::Orcamento) {
    Escritor w(fm);
    via = FactorPerfil(K, OrdemCuthillMcKee(K, grupo), OrcamentoMemoriaSolver(), w, cab, msg, rel);
    if (via == Via::Feito && !w.Esvazia()) via = Via::Falhou;
  }
  if (via == Via::Feito && !fm.Trunca(2 * cab.coluna[static_cast<size_t>(n)])) via = Via::Falhou;
  if (via != Via::Feito) return falha(msg.isEmpty() ? fm.Erro() : msg);
  emMemoria = emMemoriaAgora;

  std::vector<double> h;
  h.reserve(static_cast<size_t>(RegistosCabecalho(n)));
  h.push_back(n);
  h.push_back(static_cast<double>(cab.coluna[static_cast<size_t>(n)]));
  for (int k = 1; k <= n; ++k) h.push_back(cab.ordem[static_cast<size_t>(k)]);
  for (int k = 1; k <= n; ++k) h.push_back(cab.pivo[static_cast<size_t>(k)]);
  for (int k = 0; k <= n; ++k) h.push_back(static_cast<double>(cab.coluna[static_cast<size_t>(k)]));
  if (!fk.Escreve(0, h.data(), static_cast<std::int64_t>(h.size()))) return falha(fk.Erro());
  fk.Fecha();
  fm.Fecha();
  if (copiado) {
    guardado.n = n;
    guardado.pasta = pasta;
    guardado.cab = std::move(cab);
    guardado.rigidez = IdentidadeDe(pasta + NomeRigidez);
    guardado.multiplicadores = IdentidadeDe(pasta + NomeMultiplicadores);
    guardado.valido = guardado.rigidez.existe && guardado.multiplicadores.existe;
    if (!guardado.valido) guardado.Esquece();
  }
  progresso().Termina();
  K = MatrizEsparsa{};
  return true;
}

namespace {

// The factor as the solves read it: the header of "Tempsas.tmp" checked, and
// "TempsKM.tmp" open for its entries, or the kept factor. False after an error box.
struct FactorLido {
  int n = 0;
  std::int64_t entradas = 0;
  Cabecalho cab;
  const Cabecalho* c = &cab;  // the kept factor's header when it is read
  FicheiroReais fm;
  const FactorGuardado* guardado = nullptr;
  std::vector<double> buf;
  std::vector<int> linhas;
  std::vector<double> valores;
  std::int64_t bufIni = 0, bufFim = 0;
  // The entries a .. b-1 (rows and multipliers), read and checked in blocks going
  // forwards or backwards.
  bool Entradas(std::int64_t a, std::int64_t b, bool frente, const int*& linha, const double*& v) {
    if (a < bufIni || b > bufFim) {
      const std::int64_t B = std::max<std::int64_t>(std::int64_t{1} << 15, b - a);
      bufIni = frente ? a : std::max<std::int64_t>(0, b - B);
      bufFim = frente ? std::min(entradas, a + B) : b;
      const size_t m = static_cast<size_t>(bufFim - bufIni);
      buf.resize(2 * m);
      linhas.resize(m);
      valores.resize(m);
      if (!fm.Le(2 * bufIni, buf.data(), 2 * (bufFim - bufIni))) {
        bufIni = bufFim = 0;
        MensagemErro(fm.Erro());
        return false;
      }
      bool certo = true;
      for (size_t k = 0; k < m; ++k) {
        const double r = buf[2 * k], x = buf[2 * k + 1];
        certo = certo && r >= 1 && r <= n && r == std::floor(r) && std::isfinite(x);
        linhas[k] = certo ? static_cast<int>(r) : 1;
        valores[k] = x;
      }
      if (!certo) {
        bufIni = bufFim = 0;
        MensagemErro(Danificado(fm.Caminho()));
        return false;
      }
    }
    linha = linhas.data() + (a - bufIni);
    v = valores.data() + (a - bufIni);
    return true;
  }
};

bool GuardadoServe(int n) {
  const FactorGuardado& g = Guardado();
  return g.valido && g.n == n && g.pasta == PastaTemporaria && g.cab.coluna.size() == static_cast<size_t>(n) + 1 &&
         !g.super.empty() && g.super.back() == n &&
         IdentidadeDe(PastaTemporaria + NomeRigidez) == g.rigidez &&
         IdentidadeDe(PastaTemporaria + NomeMultiplicadores) == g.multiplicadores;
}

bool LeFactor(int n, FactorLido& F) {
  F.n = n;
  if (GuardadoServe(n)) {
    F.guardado = &Guardado();
    F.c = &Guardado().cab;
    F.entradas = F.c->coluna[static_cast<size_t>(n)];
    return true;
  }
  FicheiroReais fk;
  if (!fk.Abre(PastaTemporaria + NomeRigidez, false)) {
    MensagemErro(fk.Erro());
    return false;
  }
  const std::int64_t t = fk.Registos();
  if (t < 0) {
    MensagemErro(fk.Erro());
    return false;
  }
  const std::int64_t nh = RegistosCabecalho(n);
  std::vector<double> h(static_cast<size_t>(nh));
  if (t < nh) {
    MensagemErro(Danificado(fk.Caminho()));
    return false;
  }
  if (!fk.Le(0, h.data(), nh)) {
    MensagemErro(fk.Erro());
    return false;
  }
  auto inteiro = [](double x, double lo, double hi) { return x >= lo && x <= hi && x == std::floor(x); };
  bool certo = h[0] == n && inteiro(h[1], 0, 9e15);
  F.entradas = certo ? static_cast<std::int64_t>(h[1]) : 0;
  Cabecalho& c = F.cab;
  c.ordem.assign(static_cast<size_t>(n) + 1, 0);
  c.pivo.assign(static_cast<size_t>(n) + 1, 0.0);
  c.coluna.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<char> vista(static_cast<size_t>(n) + 1, 0);
  for (int k = 1; certo && k <= n; ++k) {
    const double e = h[static_cast<size_t>(1 + k)], d = h[static_cast<size_t>(1 + n + k)];
    certo = inteiro(e, 1, n) && !vista[static_cast<size_t>(e)] && std::isfinite(d) && d != 0.0;
    if (!certo) break;
    vista[static_cast<size_t>(e)] = 1;
    c.ordem[static_cast<size_t>(k)] = static_cast<int>(e);
    c.pivo[static_cast<size_t>(k)] = d;
  }
  for (int k = 0; certo && k <= n; ++k) {
    const double x = h[static_cast<size_t>(2 + 2 * n + k)];
    certo = inteiro(x, 0, static_cast<double>(F.entradas)) && (k == 0 ? x == 0 : x >= static_cast<double>(c.coluna[static_cast<size_t>(k) - 1]));
    c.coluna[static_cast<size_t>(k)] = static_cast<std::int64_t>(x);
  }
  certo = certo && c.coluna[static_cast<size_t>(n)] == F.entradas;
  if (!certo) {
    MensagemErro(Danificado(fk.Caminho()));
    return false;
  }
  if (!F.fm.Abre(PastaTemporaria + NomeMultiplicadores, false)) {
    MensagemErro(F.fm.Erro());
    return false;
  }
  const std::int64_t tm = F.fm.Registos();
  if (tm < 0 || tm < 2 * F.entradas) {
    MensagemErro(tm < 0 ? F.fm.Erro() : Danificado(F.fm.Caminho()));
    return false;
  }
  return true;
}

}  // namespace

bool LerCoeficiente(FicheiroReais& f, int i, int j, int n, double& valor) {
  if (n == 0) {
    valor = 1e17;
    return true;
  }
  valor = 0.0;
  double d = 0.0;
  const int p = std::min(i, j), r = std::max(i, j);
  if (!f.Le(2 + n + (p - 1), &d, 1)) return false;
  if (i == j) {
    valor = d;
    return true;
  }
  double lim[2] = {0, 0};
  if (!f.Le(2 + 2 * n + (p - 1), lim, 2)) return false;
  QString km = f.Caminho();
  km.replace(km.size() - NomeRigidez.size(), NomeRigidez.size(), NomeMultiplicadores);
  FicheiroReais m;
  if (!m.Abre(km, false)) return false;
  const std::int64_t a = static_cast<std::int64_t>(lim[0]), b = static_cast<std::int64_t>(lim[1]);
  std::vector<double> e(static_cast<size_t>(2 * std::max<std::int64_t>(b - a, 0)));
  if (b > a && !m.Le(2 * a, e.data(), 2 * (b - a))) return false;
  for (size_t k = 0; k + 1 < e.size(); k += 2)
    if (e[k] == r) valor = i > j ? e[k + 1] : e[k + 1] * d;
  return true;
}

bool ReduzTermoIndependente(int n, MTRZ_Type3& B) {
  if (n < 0) n = 0;
  if (static_cast<int>(B.size()) < n + 1) B.resize(static_cast<size_t>(n) + 1, 0.0);
  FactorLido F;
  if (!LeFactor(n, F)) return false;
  const auto& ordem = F.c->ordem;
  const auto& coluna = F.c->coluna;
  std::vector<double> y(static_cast<size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) y[static_cast<size_t>(k)] = B[static_cast<size_t>(ordem[static_cast<size_t>(k)])];
  if (const FactorGuardado* g = F.guardado) {
    // The kept factor's columns in the same order, with the zeros the file leaves out.
    double* const y1 = y.data() + 1;  // by 0-based position
    const int* const Ls = g->linhas.data();
    const double* const Lx = g->valor.data();
    for (size_t s = 0; s + 1 < g->super.size(); ++s) {
      const int k1 = g->super[s], k2 = g->super[s + 1], psi = g->pi[s], nsrow = g->pi[s + 1] - psi;
      for (int cc = 0; cc < k2 - k1; ++cc) {
        const double yj = y1[k1 + cc];
        if (yj == 0.0) continue;
        const int* linha = Ls + psi + cc + 1;
        const double* v = Lx + g->px[s] + static_cast<std::ptrdiff_t>(cc) * nsrow + cc + 1;
        for (int q = 0; q < nsrow - cc - 1; ++q) y1[linha[q]] -= v[q] * yj;
      }
    }
  }
  for (int j = 1; !F.guardado && j <= n; ++j) {
    const double yj = y[static_cast<size_t>(j)];
    const std::int64_t a = coluna[static_cast<size_t>(j) - 1], b = coluna[static_cast<size_t>(j)];
    if (yj == 0.0 || b <= a) continue;  // every term would subtract L x 0
    const int* linha = nullptr;
    const double* v = nullptr;
    if (!F.Entradas(a, b, true, linha, v)) return false;
    for (std::int64_t e = 0; e < b - a; ++e) y[static_cast<size_t>(linha[e])] -= v[e] * yj;
  }
  for (int k = 1; k <= n; ++k) B[static_cast<size_t>(ordem[static_cast<size_t>(k)])] = y[static_cast<size_t>(k)];
  return true;
}

bool RetroSubstituicao(int n, const MTRZ_Type3& B, MTRZ_Type3& X) {
  if (n < 0) n = 0;
  auto b = [&](int i) { return static_cast<size_t>(i) < B.size() ? B[static_cast<size_t>(i)] : 0.0; };
  FactorLido F;
  if (!LeFactor(n, F)) return false;
  if (static_cast<int>(X.size()) < n + 1) X.resize(static_cast<size_t>(n) + 1, 0.0);
  if (n == 0) {
    X[0] = b(0) / 1e17;
    return true;
  }
  const auto& ordem = F.c->ordem;
  const auto& coluna = F.c->coluna;
  std::vector<double> x(static_cast<size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) x[static_cast<size_t>(k)] = b(ordem[static_cast<size_t>(k)]) / F.c->pivo[static_cast<size_t>(k)];
  if (const FactorGuardado* g = F.guardado) {
    // The kept factor's columns from the last, each from its last entry.
    double* const x1 = x.data() + 1;  // by 0-based position
    const int* const Ls = g->linhas.data();
    const double* const Lx = g->valor.data();
    for (size_t s = g->super.size() - 1; s-- > 0;) {
      const int k1 = g->super[s], k2 = g->super[s + 1], psi = g->pi[s], nsrow = g->pi[s + 1] - psi;
      for (int cc = k2 - k1 - 1; cc >= 0; --cc) {
        const int* linha = Ls + psi + cc + 1;
        const double* v = Lx + g->px[s] + static_cast<std::ptrdiff_t>(cc) * nsrow + cc + 1;
        double soma = x1[k1 + cc];
        for (int q = nsrow - cc - 2; q >= 0; --q) soma -= v[q] * x1[linha[q]];
        x1[k1 + cc] = soma;
      }
    }
  }
  for (int j = n; !F.guardado && j >= 1; --j) {
    double s = x[static_cast<size_t>(j)];
    const std::int64_t a = coluna[static_cast<size_t>(j) - 1], e1 = coluna[static_cast<size_t>(j)];
    if (e1 > a) {
      const int* linha = nullptr;
      const double* v = nullptr;
      if (!F.Entradas(a, e1, false, linha, v)) return false;
      for (std::int64_t e = e1 - a - 1; e >= 0; --e) s -= v[e] * x[static_cast<size_t>(linha[e])];
    }
    x[static_cast<size_t>(j)] = s;
  }
  for (int k = 1; k <= n; ++k) X[static_cast<size_t>(ordem[static_cast<size_t>(k)])] = -x[static_cast<size_t>(k)];
  return true;
}

bool FactorGuardadoEmUso(int n) { return GuardadoServe(n); }

void EsqueceFactorGuardado() { Guardado().Esquece(); }
