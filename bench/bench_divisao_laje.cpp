// Floor division of a 30 x 30 m floor at a 0.3 m spacing (about 20,000 grillage
// bars and as many floor loads): it must stay well under two seconds.
#include "../tests/support/ListaTeste.h"
#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "bench/CaixasBanco.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <benchmark/benchmark.h>

namespace {

// A 30 x 30 m floor on four edge beams, a continuous support along one edge and a
// floor load.
void Modelo(double lado) {
  const Ponto c[4] = {{0, 0, 3}, {lado, 0, 3}, {lado, lado, 3}, {0, lado, 3}};
  Aponta fim = FimDaLista(ListaModelo);
  for (int i = 0; i < 4; ++i) {
    Apontar v = RegistoModelo(Elmnt, c[i], c[(i + 1) % 4]);
    v.Int[2] = 0.3, v.Int[3] = 0.6, v.Int[4] = 0.18, v.Int[7] = 30, v.Int[8] = 12.5, v.Int[10] = 25;
    v.Texto[2] = "RC Beam";
    fim = AcrescentaNoFim(fim, v);
  }
  for (int i = 0; i < 4; ++i) {
    Apontar e = RegistoModelo(Lajes, c[i], c[(i + 1) % 4], "L1");
    if (i == 0) {
      e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3e7;
      e.Texto[3] = "Maciça";
      e.Texto[5] = "0";
    }
    fim = AcrescentaNoFim(fim, e);
  }
  Apontar apc = RegistoModelo(ApoC, c[0], c[1]);
  apc.Int[1] = apc.Int[2] = apc.Int[3] = 1;
  fim = AcrescentaNoFim(fim, apc);
  Apontar q = RegistoModelo(CargasLaje, c[0], c[1], "L1");
  q.Texto[2] = "Live";
  q.Texto[3] = "Live";
  q.Int[1] = q.Int[2] = 3;
  fim = AcrescentaNoFim(fim, q);
  FimListaModelo = fim;
}

void DivisaoLaje(benchmark::State& state) {
  CaixasBanco caixas(QStringLiteral("0.3"));  // the spacing prompt
  Caixas* antes = DefineCaixas(&caixas);
  ReiniciaEstadoWorkspace();
  Modelo(static_cast<double>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    CopiaEstrutura();
    state.ResumeTiming();
    benchmark::DoNotOptimize(DividirLaje());
  }
  int barras = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) barras += e->Tipos == Elmnt;
  state.counters["bars"] = barras;
  ReiniciaEstadoAnalise();
  ReiniciaEstadoWorkspace();
  DefineCaixas(antes);
}
BENCHMARK(DivisaoLaje)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
