// Numbering plus fixed-end forces at 36,500 bars (a 24 x 24 bay frame of 20 stories with a load on
// every bar) and 20,000 appends to the model through the insertion routine: neither may grow faster than
// the number of records.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Rigidez.h"
#include "bench/Principal.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void NumeracaoEForcasFixas(benchmark::State& state) {
  // Builds a 24 × 24 bay, 20-story frame in ListaCalculo, then gives every bar a distributed load.
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, 24, 24, 20);
  int barras = 0;
  {
    Aponta fim = FimDaLista(ListaCalculo);
    // The loads are gathered first and appended after the walk, so the walk never meets records it
    // added itself and each bar gets exactly one load.
    std::vector<Apontar> cargas;
    for (Aponta e = ListaCalculo; e->Next; e = e->Next) {
      if (e->Tipos != Elmnt) continue;
      ++barras;
      Apontar c;
      c.Tipos = Cargas;
      c.Pontos1 = e->Pontos1;
      c.Pontos2 = e->Pontos2;
      c.Int[1] = c.Int[2] = -10;
      c.Int[7] = c.Int[8] = 90;
      cargas.push_back(c);
    }
    for (const Apontar& c : cargas) fim = AcrescentaNoFim(fim, c);
  }
  // Done once outside the loop; only numbering, fixed-end forces and the nodal load vector are
  // timed, three times over the same list.
  DeterminaT(MatrizesT);
  for (auto _ : state) {
    NumeraEquacoes(ListaCalculo);
    ForcasFixasCargas(ListaCalculo, MatrizesT);
    VectorCargasNodais(ListaCalculo);
  }
  state.counters["bars"] = barras;
  state.counters["equations"] = NumEquacoes;
  ReiniciaEstadoAnalise();
}
BENCHMARK(NumeracaoEForcasFixas)->Unit(benchmark::kMillisecond)->Iterations(3);

void Acrescentos(benchmark::State& state) {
  for (auto _ : state) {
    // The reset is left out of the timing, so each iteration times 20000 appends to an empty
    // model.
    state.PauseTiming();
    ReiniciaEstadoWorkspace();
    state.ResumeTiming();
    for (int i = 0; i < 20000; ++i) {
      Apontar r;
      r.Tipos = Elmnt;
      r.Pontos1 = {static_cast<double>(i), 0, 0};
      r.Pontos2 = {static_cast<double>(i), 0, 3};
      // Every append uses undo level 1.
      InsertPontos(ListaModelo, &r, 1, false);
    }
  }
  state.counters["records"] = 20000;
  ReiniciaEstadoWorkspace();
}
BENCHMARK(Acrescentos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return CorreBenchmarks(argc, argv); }
