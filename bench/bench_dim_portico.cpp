// The frame design press ("Calculate" of the frame design window) on regular
// concrete frames of 8 x 8 bays and 12 stories (2,700 bars) and of 12 x 12 bays and
// 20 stories (9,620 bars) with one made-up result case: the time per bar must not
// grow with the frame.
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/Principal.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Configuracao.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double PicoMemoriaMB() {
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

void DimensionaPorticoBench(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0)), andares = static_cast<int>(state.range(1));
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoDimensionamento();
  ReiniciaConfiguracao();
  GeraPorticoBetao(ListaCalculo, vaos, vaos, andares);
  EsforcosInventados();
  JanelaPortico janela;
  int folhas = 0;
  for (auto _ : state) folhas = static_cast<int>(DimensionaPortico(janela).folhas.size());
  int armaduras = 0;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) ++armaduras;
  state.counters["bars"] = ContaElementos(ListaCalculo);
  state.counters["sheets"] = folhas;
  state.counters["design_bars"] = armaduras;
  state.counters["peak_MB"] = PicoMemoriaMB();
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
}
BENCHMARK(DimensionaPorticoBench)
    ->Args({4, 6})
    ->Args({8, 12})
    ->Args({12, 20})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return CorreBenchmarks(argc, argv); }
