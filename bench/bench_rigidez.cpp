// "Rigidity", one solve and single-case "Efforts" (self weight) on regular frames drawn story by story or all
// columns first (then beams, then loads, each group shuffled with a fixed seed): equations, time of each phase,
// peak memory, the disk the two stiffness files occupy, and CHOLMOD's own analyse + factor + solve of the same
// matrix on one thread (OpenMP and BLAS) as the reference. Run it plainly: the program sets its own threads.
// With --first[=N] it measures instead the first analysis of a fresh process: every row, N times, ours and
// CHOLMOD's each in a process of its own started for that one run, alternately (CHOLMOD's with glibc's heap as
// a program of CHOLMOD alone has it: "Rigidity" readies the heap of its own process).
#include "../tests/support/GeraPortico.h"
#include "../tests/support/MontaMatriz.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Rigidez.h"
#include "bench/Principal.h"
#include "libraries/PaginasGrandes.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <suitesparse/cholmod.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <ctime>

namespace {

double DiscoMB(const QString& caminho) {
  struct stat st {};
  if (::stat(caminho.toLocal8Bit().constData(), &st) != 0) return 0.0;
  return static_cast<double>(st.st_blocks) * 512.0 / (1024.0 * 1024.0);
}

double PicoMemoriaMB() {
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

double Segundos(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// CPU time of the whole process (every thread), in seconds.
double SegundosCpu() {
  timespec t {};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The records of the list again: columns, beams, then everything else, each group shuffled.
void ColunasPrimeiro(Aponta lista) {
  std::vector<Apontar> colunas, vigas, resto;
  for (Aponta e = lista; e && e->Next; e = e->Next) {
    if (e->Tipos == Elmnt && e->Pontos1.z != e->Pontos2.z) colunas.push_back(*e);
    else if (e->Tipos == Elmnt) vigas.push_back(*e);
    else resto.push_back(*e);
  }
  std::mt19937 g(20261213);
  std::shuffle(colunas.begin(), colunas.end(), g);
  std::shuffle(vigas.begin(), vigas.end(), g);
  std::shuffle(resto.begin(), resto.end(), g);
  LibertaLista(ListaCalculo);
  ListaCalculo = NovaLista();
  Aponta fim = ListaCalculo;
  for (auto* grupo : {&colunas, &vigas, &resto})
    for (const Apontar& r : *grupo) fim = AcrescentaNoFim(fim, r);
}

// The upper triangle of K on the full pattern of the node blocks: every pair of equations of the two ends of
// some bar, the exact zeros of the blocks kept (value 0). K itself leaves those zeros out.
MatrizEsparsa PadraoNos(const MatrizEsparsa& K, const MTRZ_Type1& codigos, int barras) {
  const int n = K.n;
  std::vector<std::vector<int>> colunas(static_cast<size_t>(n) + 1);
  for (int b = 1; b <= barras && b < static_cast<int>(codigos.size()); ++b)
    for (int a = 1; a <= 12; ++a)
      for (int c = 1; c <= 12; ++c) {
        const int i = codigos[static_cast<size_t>(b)][static_cast<size_t>(a)];
        const int j = codigos[static_cast<size_t>(b)][static_cast<size_t>(c)];
        if (i > 0 && j > 0 && i <= j) colunas[static_cast<size_t>(j)].push_back(i);
      }
  MatrizEsparsa P;
  P.n = n;
  P.inicio.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<double> denso(static_cast<size_t>(n) + 1, 0.0);
  for (int j = 1; j <= n; ++j) {
    auto& col = colunas[static_cast<size_t>(j)];
    std::sort(col.begin(), col.end());
    col.erase(std::unique(col.begin(), col.end()), col.end());
    for (std::int64_t e = K.inicio[static_cast<size_t>(j) - 1]; e < K.inicio[static_cast<size_t>(j)]; ++e)
      denso[static_cast<size_t>(K.linha[static_cast<size_t>(e)])] = K.valor[static_cast<size_t>(e)];
    for (int i : col) {
      P.linha.push_back(i);
      P.valor.push_back(denso[static_cast<size_t>(i)]);
    }
    for (std::int64_t e = K.inicio[static_cast<size_t>(j) - 1]; e < K.inicio[static_cast<size_t>(j)]; ++e)
      denso[static_cast<size_t>(K.linha[static_cast<size_t>(e)])] = 0.0;
    P.inicio[static_cast<size_t>(j)] = static_cast<std::int64_t>(P.linha.size());
    std::vector<int>().swap(col);
  }
  return P;
}

// CHOLMOD with its default orderings on an upper triangle, one solve; `entradas` is the number of entries of
// its factor.
double Referencia(const MatrizEsparsa& K, const MTRZ_Type3& B, std::vector<double>& x, double& cpu,
                  double& entradas) {
  UmFioNoSolver();
  cholmod_common c;
  cholmod_start(&c);
  const int n = K.n;
  cholmod_sparse* A = cholmod_allocate_sparse(n, n, K.valor.size(), 1, 1, 1, CHOLMOD_REAL, &c);
  for (int j = 0; j <= n; ++j) static_cast<int*>(A->p)[j] = static_cast<int>(K.inicio[static_cast<size_t>(j)]);
  for (size_t e = 0; e < K.valor.size(); ++e) {
    static_cast<int*>(A->i)[e] = K.linha[e] - 1;
    static_cast<double*>(A->x)[e] = K.valor[e];
  }
  cholmod_dense* b = cholmod_zeros(n, 1, CHOLMOD_REAL, &c);
  for (int i = 0; i < n; ++i) static_cast<double*>(b->x)[i] = B[static_cast<size_t>(i) + 1];
  const auto t = std::chrono::steady_clock::now();
  const double c0 = SegundosCpu();
  cholmod_factor* L = cholmod_analyze(A, &c);
  cholmod_factorize(A, L, &c);
  cholmod_dense* s = cholmod_solve(CHOLMOD_A, L, b, &c);
  const double tempo = Segundos(t);
  cpu = SegundosCpu() - c0;
  entradas = c.lnz;
  x.assign(static_cast<size_t>(n) + 1, 0.0);
  for (int i = 0; i < n; ++i) x[static_cast<size_t>(i) + 1] = -static_cast<double*>(s->x)[i];
  cholmod_free_dense(&s, &c);
  cholmod_free_dense(&b, &c);
  cholmod_free_factor(&L, &c);
  cholmod_free_sparse(&A, &c);
  cholmod_finish(&c);
  return tempo;
}

// Normwise relative difference of two solutions (slots 1..n).
double Diferenca(const MTRZ_Type3& X, const std::vector<double>& xr) {
  double d = 0.0, nr = 0.0;
  for (size_t i = 1; i < xr.size(); ++i) {
    d += (X[i] - xr[i]) * (X[i] - xr[i]);
    nr += xr[i] * xr[i];
  }
  return nr > 0 ? std::sqrt(d / nr) : 0.0;
}

void Rigidez(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0));
  const int andares = static_cast<int>(state.range(1));
  const bool colunas = state.range(2) != 0;
  QTemporaryDir dir;
  ReiniciaEstadoWorkspace();
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoAnalise();
  if (state.range(3) > 0) OrcamentoMemoriaSolver() = state.range(3) * 1024 * 1024;
  GeraPortico(ListaCalculo, vaos, vaos, andares);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25.0;
  GeraCargasPesoProprio();
  if (colunas) ColunasPrimeiro(ListaCalculo);
  // One "Rigidity" before the measured one, so that both it and the reference run on a grown heap; it is
  // the first in a fresh process, and its time is reported too.
  double primeira = 0.0, primeiraCpu = 0.0;
  {
    const auto t = std::chrono::steady_clock::now();
    const double c = SegundosCpu();
    DeterminaT(MatrizesT);
    CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT);
    primeira = Segundos(t);
    primeiraCpu = SegundosCpu() - c;
  }
  // Each figure below is the best of the iterations: on a shared machine the worst only measures the others.
  constexpr double Nada = 1e30;
  double rigidez = Nada, solucao = Nada, numeracao = Nada, esforcos = Nada, referencia = Nada, diferenca = 0.0;
  double rigidezCpuMin = Nada, referenciaCpu = Nada, referenciaEscalar = Nada, referenciaEscalarCpu = Nada;
  double primeiraBlocosCpu = 0.0, entradasBlocos = 0.0, entradasEscalar = 0.0;
  for (auto _ : state) {
    {
      const auto t = std::chrono::steady_clock::now();
      NumeraEquacoes(ListaCalculo);
      numeracao = std::min(numeracao, Segundos(t));
    }
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = SegundosCpu();
    DeterminaT(MatrizesT);
    if (!CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT)) state.SkipWithError("Rigidity failed");
    MTRZ_Type3 B(static_cast<size_t>(NumEquacoes) + 1, 0.0), X;
    for (size_t i = 3; i < B.size(); i += 6) B[i] = 10.0;
    const MTRZ_Type3 B0 = B;
    const auto t = std::chrono::steady_clock::now();
    if (!ReduzTermoIndependente(NumEquacoes, B) || !RetroSubstituicao(NumEquacoes, B, X))
      state.SkipWithError("solve failed");
    solucao = std::min(solucao, Segundos(t));
    benchmark::DoNotOptimize(X.data());
    rigidez = std::min(rigidez, Segundos(t1));
    rigidezCpuMin = std::min(rigidezCpuMin, SegundosCpu() - c1);
    const auto t2 = std::chrono::steady_clock::now();
    if (!CalculaEsforcosCasoUnico()) state.SkipWithError("efforts failed");
    esforcos = std::min(esforcos, Segundos(t2));
    // The references on the same matrix, on the full pattern of the node blocks and on the program's pattern
    // (exact zeros left out), and the normwise difference of the solutions. The first call of each is also the
    // first factor of its kind in the process.
    MontaMatrizGlobal();
    const MatrizEsparsa blocos = PadraoNos(MatrizGlobal(), NumerosCodigo, ContaRegistos(ListaCalculo));
    std::vector<double> xr;
    double cpu = 0.0;
    const double tb = Referencia(blocos, B0, xr, cpu, entradasBlocos);
    if (primeiraBlocosCpu == 0.0) primeiraBlocosCpu = cpu;
    referencia = std::min(referencia, tb);
    referenciaCpu = std::min(referenciaCpu, cpu);
    diferenca = std::max(diferenca, Diferenca(X, xr));
    const double te = Referencia(MatrizGlobal(), B0, xr, cpu, entradasEscalar);
    referenciaEscalar = std::min(referenciaEscalar, te);
    referenciaEscalarCpu = std::min(referenciaEscalarCpu, cpu);
    diferenca = std::max(diferenca, Diferenca(X, xr));
    MatrizGlobal() = MatrizEsparsa{};
  }
  state.counters["equations"] = NumEquacoes;
  state.counters["in_memory"] = FactorEmMemoria();
  state.counters["first_rigidity_s"] = primeira;
  state.counters["first_rigidity_cpu_s"] = primeiraCpu;
  state.counters["rigidity_and_solve_s"] = rigidez;
  state.counters["rigidity_and_solve_cpu_s"] = rigidezCpuMin;
  state.counters["solve_s"] = solucao;
  state.counters["numbering_s"] = numeracao;
  state.counters["efforts_s"] = esforcos;
  state.counters["reference_s"] = referencia;
  state.counters["ratio"] = referencia > 0 ? rigidez / referencia : 0.0;
  state.counters["reference_cpu_s"] = referenciaCpu;
  state.counters["ratio_cpu"] = referenciaCpu > 0 ? rigidezCpuMin / referenciaCpu : 0.0;
  state.counters["scalar_reference_s"] = referenciaEscalar;
  state.counters["scalar_reference_cpu_s"] = referenciaEscalarCpu;
  state.counters["ratio_scalar_cpu"] = referenciaEscalarCpu > 0 ? rigidezCpuMin / referenciaEscalarCpu : 0.0;
  state.counters["first_reference_cpu_s"] = primeiraBlocosCpu;
  state.counters["ratio_first_cpu"] = primeiraBlocosCpu > 0 ? primeiraCpu / primeiraBlocosCpu : 0.0;
  state.counters["reference_L_M"] = entradasBlocos / 1e6;
  state.counters["scalar_reference_L_M"] = entradasEscalar / 1e6;
  state.counters["rel_difference"] = diferenca;
  state.counters["peak_MB"] = PicoMemoriaMB();
  state.counters["Tempsas_disk_MB"] = DiscoMB(PastaTemporaria + "Tempsas.tmp");
  state.counters["TempsKM_disk_MB"] = DiscoMB(PastaTemporaria + "TempsKM.tmp");
  ReiniciaEstadoAnalise();
}


// Resident memory now, in MB (the peak is PicoMemoriaMB).
double MemoriaActualMB() {
  std::ifstream f("/proc/self/statm");
  long paginas = 0, residentes = 0;
  f >> paginas >> residentes;
  return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double CargaMaquina() {
  std::ifstream f("/proc/loadavg");
  double l = 0.0;
  f >> l;
  return l;
}

// The frame of a row in ListaCalculo, with its self weight, in the order of the row.
void FramaDaLinha(int vaos, int andares, bool colunas, const QString& pasta) {
  ReiniciaEstadoWorkspace();
  PastaTemporaria = pasta + "/";
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, vaos, vaos, andares);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25.0;
  GeraCargasPesoProprio();
  if (colunas) ColunasPrimeiro(ListaCalculo);
}

// One run in this fresh process: "nosso" is "Rigidity" and one solve, anything else CHOLMOD's analyse, factor and
// solve on the node blocks of the same matrix (assembled before its clock starts). Prints
// "cpu_s base_MB peak_MB equations".
int CorridaFresca(const std::string& quem, int vaos, int andares, bool colunas) {
  // CHOLMOD's process keeps glibc's heap as a program of CHOLMOD alone would have it.
  if (quem != "nosso") DeixaMonteComoEsta();
  QTemporaryDir dir;
  FramaDaLinha(vaos, andares, colunas, dir.path());
  double cpu = 0.0, base = 0.0;
  if (quem == "nosso") {
    base = MemoriaActualMB();
    const double c = SegundosCpu();
    DeterminaT(MatrizesT);
    if (!CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT)) return 2;
    MTRZ_Type3 B(static_cast<size_t>(NumEquacoes) + 1, 0.0), X;
    for (size_t i = 3; i < B.size(); i += 6) B[i] = 10.0;
    if (!ReduzTermoIndependente(NumEquacoes, B) || !RetroSubstituicao(NumEquacoes, B, X)) return 2;
    cpu = SegundosCpu() - c;
  } else {
    // The program's numbering, element stiffness and assembly, as "Rigidity" does them before it factors.
    NumeraEquacoes(ListaCalculo);
    DeterminaT(MatrizesT);
    if (!MontaMatrizGlobal()) return 2;
    const MatrizEsparsa blocos = PadraoNos(MatrizGlobal(), NumerosCodigo, ContaRegistos(ListaCalculo));
    MatrizGlobal() = MatrizEsparsa{};
    LimpaRigidezElementos();
    MTRZ_Type3 B(static_cast<size_t>(NumEquacoes) + 1, 0.0);
    for (size_t i = 3; i < B.size(); i += 6) B[i] = 10.0;
    std::vector<double> xr;
    double entradas = 0.0;
    base = MemoriaActualMB();
    Referencia(blocos, B, xr, cpu, entradas);
  }
  std::printf("%.6f %.1f %.1f %d\n", cpu, base, PicoMemoriaMB(), NumEquacoes);
  ReiniciaEstadoAnalise();
  return 0;
}

struct Medida {
  double cpu = 0, base = 0, pico = 0;
  int equacoes = 0;
};

bool Corre(const char* programa, const std::string& quem, const std::vector<int>& linha, Medida& m) {
  const std::string cmd = std::string("'") + programa + "' --fresh=" + quem + "," + std::to_string(linha[0]) + "," +
                          std::to_string(linha[1]) + "," + std::to_string(linha[2]);
  FILE* f = popen(cmd.c_str(), "r");
  if (!f) return false;
  const int lidos = std::fscanf(f, "%lf %lf %lf %d", &m.cpu, &m.base, &m.pico, &m.equacoes);
  return pclose(f) == 0 && lidos == 4;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0.0 : n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Every row, `vezes` times: ours and CHOLMOD's each in a fresh process, alternating which goes first.
int PrimeirasFrescas(const char* programa, int vezes) {
  // The slender tower (4 x 4 bays, 30 stories) first: few equations, a long narrow factor.
  const std::vector<std::vector<int>> linhas = {{4, 30, 0}, {8, 12, 0}, {8, 12, 1}, {12, 20, 0},
                                                {12, 20, 1}, {16, 30, 0}, {16, 30, 1}};
  std::printf("first analysis of a fresh process, %d runs a row, median CPU; load %.2f at the start\n", vezes,
              CargaMaquina());
  // One pair not counted first: the first processes after an idle spell meet memory the host has taken
  // back, whichever of the two they are.
  {
    Medida a, b;
    if (!Corre(programa, "nosso", linhas[0], a) || !Corre(programa, "cholmod", linhas[0], b)) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
  }
  std::printf("%-24s %9s %10s %10s %8s %8s %14s %14s\n", "frame", "equations", "ours_s", "cholmod_s", "ratio",
              "ratio_md", "peak ours MB", "peak chol. MB");
  for (const auto& linha : linhas) {
    std::vector<double> nos, ref, razoes, picoN, picoR, baseN, baseR;
    int equacoes = 0;
    for (int k = 0; k < vezes; ++k) {
      Medida a, b;
      const bool primeiroNosso = k % 2 == 0;
      const bool ok = primeiroNosso ? Corre(programa, "nosso", linha, a) && Corre(programa, "cholmod", linha, b)
                                    : Corre(programa, "cholmod", linha, b) && Corre(programa, "nosso", linha, a);
      if (!ok) {
        std::fprintf(stderr, "a run failed\n");
        return 1;
      }
      equacoes = a.equacoes;
      nos.push_back(a.cpu);
      ref.push_back(b.cpu);
      razoes.push_back(a.cpu / b.cpu);
      picoN.push_back(a.pico);
      picoR.push_back(b.pico);
      baseN.push_back(a.base);
      baseR.push_back(b.base);
    }
    const std::string nome = std::to_string(linha[0]) + "x" + std::to_string(linha[0]) + "x" +
                             std::to_string(linha[1]) + (linha[2] ? " columns first" : " story by story");
    const double mn = Mediana(nos), mr = Mediana(ref);
    std::printf("%-24s %9d %10.3f %10.3f %8.2f %8.2f %6.0f (+%4.0f) %6.0f (+%4.0f)\n", nome.c_str(), equacoes, mn, mr,
                mr > 0 ? mn / mr : 0.0, Mediana(razoes), Mediana(picoN), Mediana(picoN) - Mediana(baseN),
                Mediana(picoR), Mediana(picoR) - Mediana(baseR));
  }
  std::printf("load %.2f at the end\n", CargaMaquina());
  return 0;
}
}  // namespace

// bays, stories, columns first, memory budget in MB (0: the default).
// 5,832, 20,280 and 52,020 equations (9 x 9, 13 x 13 or 17 x 17 columns a story) in both orders, and the
// 20,280 streamed through the files with a 50 MB budget.
BENCHMARK(Rigidez)
    ->Args({8, 12, 0, 0})
    ->Args({8, 12, 1, 0})
    ->Args({12, 20, 0, 0})
    ->Args({12, 20, 1, 0})
    ->Args({16, 30, 0, 0})
    ->Args({16, 30, 1, 0})
    ->Args({12, 20, 1, 50})
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--fresh=", 0) == 0) {
      QCoreApplication app(argc, argv);
      char quem[16] = {};
      int vaos = 0, andares = 0, colunas = 0;
      if (std::sscanf(a.c_str() + 8, "%15[^,],%d,%d,%d", quem, &vaos, &andares, &colunas) != 4) return 1;
      return CorridaFresca(quem, vaos, andares, colunas != 0);
    }
    if (a == "--first" || a.rfind("--first=", 0) == 0) {
      const int vezes = a.size() > 8 ? std::max(1, std::atoi(a.c_str() + 8)) : 5;
      return PrimeirasFrescas(argv[0], vezes);
    }
  }
  return CorreBenchmarks(argc, argv);
}
