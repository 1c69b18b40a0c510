// The slab design run on square floors of growing size (a 0.5 m grillage with a
// moment on every bar): the run must stay linear in the bars of the calculation list.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <benchmark/benchmark.h>

namespace {

// A floor L x L m (k cells of 0.5 m a side) with its four edges and the interior
// grid lines as 0.5 m bars, and one result case.
void Prepara(int k) {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoPlacas();
  const double L = 0.5 * k;
  Aponta fim = FimDaLista(ListaCalculo);
  const Ponto c[4] = {{0, 0, 0}, {L, 0, 0}, {L, L, 0}, {0, L, 0}};
  for (int i = 0; i < 4; ++i) {
    Apontar e;
    e.Tipos = Lajes;
    e.Pontos1 = c[i];
    e.Pontos2 = c[(i + 1) % 4];
    e.Texto[1] = "L1";
    e.Int[13] = e.Int[15] = 10;
    e.Int[14] = e.Int[16] = 0.2;
    fim = AcrescentaNoFim(fim, e);
  }
  const auto barra = [&](Ponto a, Ponto b) {
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[1] = "L1";
    r.Texto[3] = "N Contorno";
    r.Int[2] = 0.5, r.Int[3] = 0.2, r.Int[11] = 435, r.Int[12] = 20;
    fim = AcrescentaNoFim(fim, r);
  };
  for (int i = 1; i < k; ++i)
    for (int j = 0; j < k; ++j) {
      barra({0.5 * i, 0.5 * j, 0}, {0.5 * i, 0.5 * (j + 1), 0});
      barra({0.5 * j, 0.5 * i, 0}, {0.5 * (j + 1), 0.5 * i, 0});
    }
  const int barras = ContaElementos(ListaCalculo);
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(std::size_t(barras + 1))));
  for (auto& q : TabelaEquacoes[1][1]) {
    q.Flector.Dir3.a1 = 40;
    q.Flector.Dir3.a2 = -80;  // from -5 kNm at the ends to 0 at mid-bar
    q.Flector.Dir3.c = -5;
  }
  EsforcosCalculados = true;
}

void DimensionaPlacasBench(benchmark::State& state) {
  Prepara(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DimensionaPlacas(150));
  state.counters["bars"] = ContaElementos(ListaCalculo);
  ReiniciaEstadoPlacas();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
}
BENCHMARK(DimensionaPlacasBench)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
