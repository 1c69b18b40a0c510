// "Rigidity", one solve and single-case "Efforts" (self weight) on regular frames drawn story by story: time, peak
// memory and the disk the two stiffness files occupy.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Rigidez.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/stat.h>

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

void Rigidez(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0));
  const int andares = static_cast<int>(state.range(1));
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoWorkspace();
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, vaos, vaos, andares);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25.0;
  GeraCargasPesoProprio();
  double rigidez = 0.0, solucao = 0.0, numeracao = 0.0, esforcos = 0.0;
  for (auto _ : state) {
    {
      const auto t = std::chrono::steady_clock::now();
      NumeraEquacoes(ListaCalculo);
      numeracao = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    }
    const auto t1 = std::chrono::steady_clock::now();
    DeterminaT(MatrizesT);
    if (!CalculaRigidez(ContaRegistos(ListaCalculo), MatrizesT)) state.SkipWithError("Rigidity failed");
    MTRZ_Type3 B(static_cast<size_t>(NumEquacoes) + 1, 0.0), X;
    for (size_t i = 3; i < B.size(); i += 6) B[i] = 10.0;
    const auto t = std::chrono::steady_clock::now();
    if (!ReduzTermoIndependente(NumEquacoes, B) || !RetroSubstituicao(NumEquacoes, B, X))
      state.SkipWithError("solve failed");
    solucao = std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    benchmark::DoNotOptimize(X.data());
    rigidez = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    const auto t2 = std::chrono::steady_clock::now();
    if (!CalculaEsforcosCasoUnico()) state.SkipWithError("efforts failed");
    esforcos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t2).count();
  }
  state.counters["equations"] = NumEquacoes;
  state.counters["rigidity_and_solve_s"] = rigidez;
  state.counters["solve_s"] = solucao;
  state.counters["numbering_s"] = numeracao;
  state.counters["efforts_s"] = esforcos;
  state.counters["peak_MB"] = PicoMemoriaMB();
  state.counters["Tempsas_disk_MB"] = DiscoMB(PastaTemporaria + "Tempsas.tmp");
  state.counters["TempsKM_disk_MB"] = DiscoMB(PastaTemporaria + "TempsKM.tmp");
  ReiniciaEstadoAnalise();
}

}  // namespace

// About 6,000 and 20,000 equations (13 x 13 or 7 x 7 columns a story).
BENCHMARK(Rigidez)->Args({6, 20})->Args({12, 20})->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
