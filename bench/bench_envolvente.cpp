// The envelope and the envelope reactions of regular frames of growing size with
// three combinations: the loop must stay linear in bars x combinations beyond the
// solves themselves.
#include "../tests/support/GeraPortico.h"
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Reaccoes.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Prepara(int vaos) {
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, vaos, vaos, vaos);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) e->Int[10] = 25.0;
  GeraCargasPesoProprio();
  Aponta fim = FimDaLista(ListaCalculo);
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) {
    if (e->Tipos != Elmnt || e->Pontos1.z != e->Pontos2.z) continue;
    Apontar q;
    q.Tipos = Cargas;
    q.Pontos1 = e->Pontos1;
    q.Pontos2 = e->Pontos2;
    q.Int[1] = q.Int[2] = 5;
    q.Int[7] = q.Int[8] = 90;
    q.Texto[1] = "Q";
    q.Texto[2] = "Live";
    fim = AcrescentaNoFim(fim, q);
  }
  GeraCombinacoesPadrao({}, {"Q"}, {}, {});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C3", {"1", "0", "0", "0"}, {"", "", ""}});
}

void Envolvente(benchmark::State& state) {
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoWorkspace();
  Prepara(static_cast<int>(state.range(0)));
  ExecutaRigidez();
  for (auto _ : state) benchmark::DoNotOptimize(::Envolvente());
  state.counters["bars"] = ContaElementos(ListaCalculo);
  ReiniciaEstadoAnalise();
}
BENCHMARK(Envolvente)->Arg(3)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

void ReaccoesDaEnvolvente(benchmark::State& state) {
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoWorkspace();
  Prepara(static_cast<int>(state.range(0)));
  ExecutaRigidez();
  ::Envolvente();
  for (auto _ : state) benchmark::DoNotOptimize(ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes));
  state.counters["bars"] = ContaElementos(ListaCalculo);
  ReiniciaEstadoAnalise();
}
BENCHMARK(ReaccoesDaEnvolvente)->Arg(3)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
