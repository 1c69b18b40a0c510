// The frame design press ("Calculate" of the frame design window) on regular
// concrete frames of 8 x 8 bays and 12 stories (2,700 bars) and of 12 x 12 bays and
// 20 stories (9,620 bars), loaded as a user loads them (dead and live loads on every
// beam, wind, self weight) with the envelope of nine combinations, or with one
// made-up result case: the time per bar must not grow with the frame.
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/ModeloCarregado.h"
#include "bench/Principal.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Configuracao.h"

#include <QTemporaryDir>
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
  const bool carregado = state.range(2) != 0;
  QTemporaryDir dir;
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoDimensionamento();
  ReiniciaConfiguracao();
  PastaTemporaria = dir.path() + "/";  // the solver's files, apart from other runs'
  GeraPorticoBetao(ListaCalculo, vaos, vaos, andares);
  if (!carregado) EsforcosInventados();
  else {
    CargasUtilizador(ListaCalculo);
    if (!EnvolventeUtilizador()) state.SkipWithError("envelope failed");
  }
  JanelaPortico janela;
  int folhas = 0;
  for (auto _ : state) folhas = static_cast<int>(DimensionaPortico(janela).folhas.size());
  int armaduras = 0;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) ++armaduras;
  state.counters["bars"] = ContaElementos(ListaCalculo);
  state.counters["cases"] = NumCasos;
  state.counters["sheets"] = folhas;
  state.counters["design_bars"] = armaduras;
  state.counters["peak_MB"] = PicoMemoriaMB();
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
}
// bays, stories, loaded with the envelope (1) or one made-up case (0).
BENCHMARK(DimensionaPorticoBench)
    ->Args({4, 6, 1})
    ->Args({8, 12, 1})
    ->Args({12, 20, 1})
    ->Args({12, 20, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return CorreBenchmarks(argc, argv); }
