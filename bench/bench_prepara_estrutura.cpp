// "Prepare Structure" on the 12 x 12 bay, 20-story frame with a floor on every bay of the first
// one, two or four stories (144, 288 or 576 floors meshed at 1.0 m), loaded as a user loads it
// (dead and live loads on every beam and every floor, wind at the nodes of one face) or bare: the
// grillage bars replace the beams under the floors, the beams' loads go onto them, and the time
// must grow no faster than the floors.
#include "../tests/support/GeraPortico.h"
#include "../tests/support/ListaTeste.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "bench/ModeloCarregado.h"
#include "bench/Principal.h"
#include "bench/CaixasBanco.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int Vaos = 12, Andares = 20;
constexpr double Vao = 5.0, Altura = 3.0;

// The frame in the model, then one floor (four edges, the first with the floor's data) per bay
// of the first `andaresComLaje` stories.
void Modelo(int andaresComLaje) {
  GeraPortico(ListaModelo, Vaos, Vaos, Andares, Vao, Altura);
  for (Aponta e = ListaModelo; e->Next; e = e->Next) {
    e->Gravar = e->Visivel = e->Calcular = true;
    if (e->Tipos != Elmnt) continue;
    e->Int[2] = 0.3;
    e->Int[3] = 0.5;
    e->Int[10] = 25.0;
    e->Texto[4] = "1";
  }
  Aponta fim = FimDaLista(ListaModelo);
  int n = 0;
  for (int s = 1; s <= andaresComLaje; ++s)
    for (int j = 0; j < Vaos; ++j)
      for (int i = 0; i < Vaos; ++i) {
        const double z = s * Altura, x0 = i * Vao, y0 = j * Vao;
        const Ponto c[4] = {{x0, y0, z}, {x0 + Vao, y0, z}, {x0 + Vao, y0 + Vao, z}, {x0, y0 + Vao, z}};
        const QByteArray nome = "L" + QByteArray::number(++n);
        for (int k = 0; k < 4; ++k) {
          Apontar e = RegistoModelo(Lajes, c[k], c[(k + 1) % 4], nome.constData());
          if (k == 0) {
            e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3e7;
            e.Texto[3] = "Maciça";
            e.Texto[5] = "0";
          }
          fim = AcrescentaNoFim(fim, e);
        }
      }
  FimListaModelo = fim;
}

void PreparaEstrutura(benchmark::State& state) {
  CaixasBanco caixas(QStringLiteral("1.0"));  // the spacing prompt
  Caixas* antes = DefineCaixas(&caixas);
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  Modelo(static_cast<int>(state.range(0)));
  if (state.range(1) != 0) {
    CargasUtilizador(ListaModelo);
    FimListaModelo = FimDaLista(ListaModelo);
  }
  bool ok = true;
  for (auto _ : state) ok = ::PreparaEstrutura();
  if (!ok) state.SkipWithError("Prepare Structure failed");
  int barras = 0;
  // A fingerprint of the prepared list (records in order, ends, values and texts), printed in full so
  // that two builds can be compared.
  double impressao = 0.0;
  std::size_t textos = 0, registos = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) {
    barras += e->Tipos == Elmnt;
    const double peso = static_cast<double>(++registos % 97 + 1);
    impressao += peso * (e->Tipos + 1) *
                 (e->Pontos1.x + 2 * e->Pontos1.y + 3 * e->Pontos1.z + 5 * e->Pontos2.x + 7 * e->Pontos2.y +
                  11 * e->Pontos2.z + 13 * e->Ang);
    for (int k = 1; k <= 16; ++k) impressao += peso * k * e->Int[k];
    for (int k = 1; k <= 6; ++k) textos = textos * 31 + std::hash<std::string>{}(e->Texto[k].latin1());
  }
  std::fprintf(stderr, "prepared list: %zu records, fingerprint %.17g / %zx\n", registos, impressao, textos);
  state.counters["floors"] = 144.0 * static_cast<double>(state.range(0));
  state.counters["bars_after"] = barras;
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_MB"] = static_cast<double>(ru.ru_maxrss) / 1024.0;
  ReiniciaEstadoAnalise();
  ReiniciaEstadoWorkspace();
  DefineCaixas(antes);
}
// Stories with floors (144, 288 and 576 floors), loaded (1) or bare (0).
BENCHMARK(PreparaEstrutura)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return CorreBenchmarks(argc, argv); }
