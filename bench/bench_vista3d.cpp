// The frame design window's 3D redraw of 1,000 bars with the moment envelope of
// 20 combinations ticked: boxes plus one evaluation per pixel, case and bar.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/Vista3D.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Builds `barras` bars, each 3 long along x at height 3, 40 to a row with rows 3 apart: bar 45
// runs from (15, 3, 3) to (18, 3, 3). Each bar's axes go into MatrizesT at index i + 1, leaving
// slot 0 unused.
void Prepara(int barras, int casos) {
  ReiniciaEstadoAnalise();
  Aponta fim = FimDaLista(ListaCalculo);
  MatrizesT.assign(std::size_t(barras) + 1, {});
  for (int i = 0; i < barras; ++i) {
    Apontar r;
    r.Tipos = Elmnt;
    r.Visivel = true;
    const double x = (i % 40) * 3.0, y = (i / 40) * 3.0;
    r.Pontos1 = {x, y, 3.0};
    r.Pontos2 = {x + 3.0, y, 3.0};
    r.Int[2] = 0.3;
    r.Int[3] = 0.5;
    r.Texto[2] = "RC Beam";
    const MTX3D E = EixosBarra(r);
    for (int a = 1; a <= 3; ++a)
      for (int b = 1; b <= 3; ++b) EntradaT(MatrizesT[std::size_t(i) + 1], a, b) = E[a][b];
    fim = AcrescentaNoFim(fim, r);
  }
  NumCasos = casos;
  NumColunas = 1;
  // The table is indexed [case][column][bar] from 1, hence the extra slot in each; only column 1
  // is filled, NumColunas being 1.
  TabelaEquacoes.assign(std::size_t(casos) + 1,
                        std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(std::size_t(barras) + 1)));
  for (int c = 1; c <= casos; ++c)
    for (int b = 1; b <= barras; ++b) {
      Polinomio& m = TabelaEquacoes[std::size_t(c)][1][std::size_t(b)].Flector.Dir3;
      // The constant term differs per case, from -19 for case 1 to 0 for case 20, so no two cases
      // give the same curve.
      m.c = -20.0 + c;
      m.a1 = 15.0;
      m.a2 = -5.0;
    }
}

void RedesenhoMomento(benchmark::State& state) {
  ReiniciaEstadoWorkspace();
  Prepara(int(state.range(0)), 20);
  QImage im(1400, 900, QImage::Format_RGB32);
  for (auto _ : state) {
    // The picture, view and extents are fresh on each pass, so no pass draws on top of another's
    // result.
    im.fill(Qt::white);
    VistaEstrutura3D v;
    v.H = 0.35;
    v.V = -0.5;
    v.escala = 10;
    v.panX = 200;
    v.panY = 300;
    v.momento = true;
    ExtensaoVista ext;
    DesenhaEstrutura3D(im, ListaCalculo, v, ext);
    benchmark::DoNotOptimize(im.bits());
  }
  // Clears the bars and tables that Prepara added.
  ReiniciaEstadoAnalise();
}
BENCHMARK(RedesenhoMomento)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
