// Redraw of the main view for frames of a few thousand bars: the rubber line
// redraws the whole picture on every mouse move.
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/Projeccao.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {
void Junta(const Apontar& r) { FimListaModelo = AcrescentaNoFim(FimListaModelo, r); }

// A frame of n x n bays and `andares` stories, 5 m bays and 3 m stories: columns,
// beams both ways, a support under every column of the ground and a distributed
// load on every beam. Returns the number of bars.
int Portico(int n, int andares) {
  ReiniciaEstadoWorkspace();
  int barras = 0;
  auto barra = [&](Ponto a, Ponto b, const char* funcao, int andar) {
    Apontar r;
    r.Tipos = Elmnt;
    r.Gravar = r.Visivel = r.Calcular = true;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[2] = funcao;
    r.Texto[4] = std::to_string(andar);
    Junta(r);
    ++barras;
    if (funcao[3] == 'B') {
      r.Tipos = Cargas;
      r.Int[1] = r.Int[2] = -20;
      Junta(r);
    }
  };
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      Apontar s;
      s.Tipos = Apoio;
      s.Pontos1 = s.Pontos2 = Ponto{5.0 * i, 5.0 * j, 0};
      for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
      Junta(s);
    }
  for (int a = 1; a <= andares; ++a)
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j) {
        const double x = 5.0 * i, y = 5.0 * j, z = 3.0 * a;
        barra({x, y, z - 3}, {x, y, z}, "RC Column", a);
        if (i < n) barra({x, y, z}, {x + 5, y, z}, "RC Beam", a);
        if (j < n) barra({x, y, z}, {x, y + 5, z}, "RC Beam", a);
      }
  Vista.AnguloH = 30;
  Vista.AnguloV = -20;
  EscalaDesenho = 8;
  Vista.DeslocamentoX = 300;
  Vista.DeslocamentoY = 500;
  return barras;
}

// One redraw, apart so that a profiler can be pointed at it.
[[gnu::noinline]] void Redesenha(QImage& imagem) {
  ProjectaPontos(imagem, 1200, 800);
  benchmark::DoNotOptimize(imagem.constBits());
}

// Redraws of a picture already drawn once (the rubber line of a drawing tool).
void BM_ProjectaPontos(benchmark::State& state) {
  const int barras = Portico(static_cast<int>(state.range(0)), 10);
  QImage imagem;
  ProjectaPontos(imagem, 1200, 800);
  for (auto _ : state) Redesenha(imagem);
  state.counters["barras"] = barras;
}
// 10 stories of 6 x 6 (1,330 bars), 10 x 10 (3,410 bars) and 18 x 18 bays (10,450 bars).
BENCHMARK(BM_ProjectaPontos)->Arg(6)->Arg(10)->Arg(18)->Unit(benchmark::kMillisecond);

// The bar numbers of one redraw: the index against a walk of the list per bar.
void BM_NumerosIndexados(benchmark::State& state) {
  Portico(10, 10);
  for (auto _ : state) {
    const NumeracaoBarras n(ListaModelo);
    long soma = 0;
    for (Aponta r = ListaModelo; r->Next; r = r->Next)
      if (r->Tipos == Elmnt) soma += n.Numero(r);
    benchmark::DoNotOptimize(soma);
  }
}
BENCHMARK(BM_NumerosIndexados)->Unit(benchmark::kMillisecond);

void BM_NumerosPorPercurso(benchmark::State& state) {
  Portico(10, 10);
  for (auto _ : state) {
    long soma = 0;
    for (Aponta r = ListaModelo; r->Next; r = r->Next)
      if (r->Tipos == Elmnt) soma += IndiceEntidade(ListaModelo, r, Elmnt);
    benchmark::DoNotOptimize(soma);
  }
}
BENCHMARK(BM_NumerosPorPercurso)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
