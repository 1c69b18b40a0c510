// Beam numbering on a 24 x 24 bay frame of 20 stories (about 36,000 bars, every
// bar a concrete beam) and on one line of 100 and 400 beams: over the frame the walk
// grows with the bars; along one line each beam walks the whole line.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/EstadoAnalise.h"
#include "bench/Principal.h"
#include "design_frames/core/NumeracaoVigas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

void Etiqueta(Aponta lista) {
  int k = 0;
  for (Aponta r = lista; r->Next; r = r->Next)
    if (r->Texto[2] == "RC Beam") r->Texto[5] = Strng(QString::number(++k));
}

// Times the numbering of ListaCalculo from fresh running numbers.
void Mede(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Etiqueta(ListaCalculo);
    state.ResumeTiming();
    NumeraVigas();
  }
  ReiniciaEstadoAnalise();
}

void NumeraPortico(benchmark::State& state) {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, 24, 24, 20);
  Mede(state);
}
BENCHMARK(NumeraPortico)->Unit(benchmark::kMillisecond);

void NumeraLinhaLonga(benchmark::State& state) {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  Aponta fim = FimDaLista(ListaCalculo);
  const double viga[4] = {0.15, 0.003125, 0.001125, 0.0016};
  for (int i = 0; i < state.range(0); ++i)
    fim = AcrescentaBarra(fim, {i * 1.0, 0, 3}, {i * 1.0 + 1.0, 0, 3}, viga[0], viga[1], viga[2], viga[3]);
  Mede(state);
}
BENCHMARK(NumeraLinhaLonga)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return CorreBenchmarks(argc, argv); }
