// The structure check on regular frames of growing size, every question answered
// OK (so the search for bars met in mid-span runs too): its searches must not grow
// with the square of the bars.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/VerificaEstrutura.h"
#include "bench/CaixasBanco.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <benchmark/benchmark.h>

namespace {

void Verificacao(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0));
  ReiniciaEstadoWorkspace();
  CaixasBanco ok;
  Caixas* antes = DefineCaixas(&ok);
  for (auto _ : state) {
    state.PauseTiming();
    ReiniciaEstadoAnalise();
    GeraPortico(ListaCalculo, vaos, vaos, vaos);
    for (Aponta e = ListaCalculo; e->Next; e = e->Next) {
      e->Int[10] = 25.0;
      e->Texto[4] = "1";
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(VerificaEstrutura1Click());
  }
  int barras = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) barras += e->Tipos == Elmnt;
  state.counters["bars"] = barras;
  DefineCaixas(antes);
  ReiniciaEstadoAnalise();
}
BENCHMARK(Verificacao)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
