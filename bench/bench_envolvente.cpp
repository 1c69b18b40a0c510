// The envelope and the envelope reactions of regular frames of growing size with
// three combinations: the loop must stay linear in bars x combinations beyond the
// solves themselves. Then the 12 x 12 bay, 20-story frame (9,620 bars) with 9, 18
// and 36 combinations: time linear in the combinations and the peak memory of the
// process (run the 36 alone for the peak of a fresh process).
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
#include <sys/resource.h>

namespace {

void Prepara(int vaos, int andares = 0) {
  ReiniciaEstadoAnalise();
  GeraPortico(ListaCalculo, vaos, vaos, andares > 0 ? andares : vaos);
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
}

void TresCombinacoes() {
  GeraCombinacoesPadrao({}, {"Q"}, {}, {});
  GravaCombinacao({}, Combinacao{"C2", {"1", "1", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C3", {"1", "0", "0", "0"}, {"", "", ""}});
}

void Envolvente(benchmark::State& state) {
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoWorkspace();
  Prepara(static_cast<int>(state.range(0)));
  TresCombinacoes();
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
  TresCombinacoes();
  ExecutaRigidez();
  ::Envolvente();
  for (auto _ : state) benchmark::DoNotOptimize(ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes));
  state.counters["bars"] = ContaElementos(ListaCalculo);
  ReiniciaEstadoAnalise();
}
BENCHMARK(ReaccoesDaEnvolvente)->Arg(3)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

// The 9,620-bar frame with n combinations, each with its own dead and live factors.
void EnvolventeGrande(benchmark::State& state) {
  QTemporaryDir dir;
  PastaTemporaria = dir.path() + "/";
  ReiniciaEstadoWorkspace();
  Prepara(12, 20);
  const int n = static_cast<int>(state.range(0));
  for (int k = 1; k <= n; ++k)
    GravaCombinacao({}, Combinacao{QStringLiteral("C%1").arg(k),
                                   {QString::number(1.0 + 0.01 * k), QString::number(1.5 - 0.02 * k), "0", "0"},
                                   {"Q", "", ""}});
  ExecutaRigidez();
  int casos = 0;
  for (auto _ : state) casos = ::Envolvente();
  if (casos != n) state.SkipWithError("envelope failed");
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["bars"] = ContaElementos(ListaCalculo);
  state.counters["combinations"] = n;
  state.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
  ReiniciaEstadoAnalise();
}
BENCHMARK(EnvolventeGrande)->Arg(9)->Arg(18)->Arg(36)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
