// The frame design press ("Calculate" of the frame design window) on regular
// concrete frames of 8 x 8 bays and 12 stories (2,700 bars) and of 12 x 12 bays and
// 20 stories (9,620 bars), loaded as a user loads them (dead and live loads on every
// beam, wind, self weight) with the envelope of nine combinations, or with one
// made-up result case: the time per bar must not grow with the frame. The window
// rows run the same press from the frame design window itself (offscreen), with its
// progress window and message list, on the 12 x 12 x 20 frame with sound 0.30 m and
// failing 0.25 m columns: a failing frame must cost about what a sound one does.
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/ModeloCarregado.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "analysis/ui/Form9_Unit.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/ui/Dim_Betao.h"
#include "workspace/core/Configuracao.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double PicoMemoriaMB() {
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// A fresh calculation list of the concrete frame, its columns of side `pilar` (m),
// with its loads and envelope or one made-up result case.
void PreparaPortico(benchmark::State& state, const QTemporaryDir& dir, int vaos, int andares, bool carregado,
                    double pilar) {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoDimensionamento();
  ReiniciaConfiguracao();
  PastaTemporaria = dir.path() + "/";  // the solver's files, apart from other runs'
  GeraPorticoBetao(ListaCalculo, vaos, vaos, andares);
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Column") e->Int[2] = e->Int[3] = pilar;
  if (!carregado) EsforcosInventados();
  else {
    CargasUtilizador(ListaCalculo);
    if (!EnvolventeUtilizador()) state.SkipWithError("envelope failed");
  }
}

void DimensionaPorticoBench(benchmark::State& state) {
  const int vaos = static_cast<int>(state.range(0)), andares = static_cast<int>(state.range(1));
  const bool carregado = state.range(2) != 0;
  QTemporaryDir dir;
  PreparaPortico(state, dir, vaos, andares, carregado, state.range(3) / 100.0);
  JanelaPortico janela;
  int folhas = 0;
  for (auto _ : state) folhas = static_cast<int>(DimensionaPortico(janela).folhas.size());
  int armaduras = 0;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) ++armaduras;
  state.counters["bars"] = ContaElementos(ListaCalculo);
  state.counters["cases"] = NumCasos;
  state.counters["sheets"] = folhas;
  state.counters["design_bars"] = armaduras;
  state.counters["messages"] = static_cast<double>(EstadoJanelaDim.ListBox1.size());
  state.counters["peak_MB"] = PicoMemoriaMB();
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
}
// bays, stories, loaded with the envelope (1) or one made-up case (0), the columns'
// side in cm (0.25 m columns fail under the lower stories' loads).
BENCHMARK(DimensionaPorticoBench)
    ->Args({4, 6, 1, 30})
    ->Args({8, 12, 1, 30})
    ->Args({12, 20, 1, 30})
    ->Args({12, 20, 0, 30})
    ->Args({12, 20, 1, 25})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

// "Calculate" of the frame design window on the loaded 12 x 12 x 20 frame, columns
// of the given side (cm): the press with its progress window and message list.
void PrensaJanelaPortico(benchmark::State& state) {
  QTemporaryDir dir;
  PreparaPortico(state, dir, 12, 20, true, state.range(0) / 100.0);
  EnvolventeCalculada = true;
  TForm9 progresso;
  TForm10 janela;
  janela.resize(1200, 800);
  janela.show();
  for (auto _ : state) {
    janela.ListBox1->clear();
    janela.DimensionaButtonClick();
  }
  state.counters["messages"] = janela.ListBox1->count();
  janela.hide();
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
}
BENCHMARK(PrensaJanelaPortico)->Arg(30)->Arg(25)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->Iterations(1);

}  // namespace

// The window rows need a widget application; without a display it runs offscreen.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
