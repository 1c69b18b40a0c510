// Self-weight loads on regular frames of growing size: the search for a bar's
// existing load must not make the run quadratic in the number of bars.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/EstadoWorkspace.h"

#include <benchmark/benchmark.h>

namespace {

void PesoProprio(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0));
  ReiniciaEstadoWorkspace();
  for (auto _ : state) {
    state.PauseTiming();
    ReiniciaEstadoAnalise();
    GeraPortico(ListaCalculo, vaos, vaos, vaos);
    for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25.0;
    state.ResumeTiming();
    GeraCargasPesoProprio();
  }
  int barras = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) barras += e->Tipos == Elmnt;
  state.counters["bars"] = barras;
  ReiniciaEstadoAnalise();
}
BENCHMARK(PesoProprio)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
