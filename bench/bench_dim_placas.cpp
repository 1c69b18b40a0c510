// The slab design run on square floors of growing size (a 0.5 m grillage with a
// moment on every bar), and on the 12 x 12 bay, 20 story concrete frame with a floor
// on every bay of 1, 2 and 4 stories (144 to 576 floors, a 1.0 m grillage), loaded as
// a user loads it (dead and live loads on every beam and floor, wind, self weight) with
// the envelope of nine combinations, or with one made-up result case: the run must stay
// linear in the bars of the calculation list and in the floors, and keep no more
// memory per floor than its sheets and bars.
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/CaixasBanco.h"
#include "bench/ModeloCarregado.h"
#include "bench/SaidaReferencia.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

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

double PicoMemoriaMB() {
  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

double MemoriaActualMB() {
  long paginas = 0, residentes = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
    std::fclose(f);
  }
  return static_cast<double>(residentes) * 4096.0 / (1024.0 * 1024.0);
}

// Lines of the sheets and bars with their anchorage nodes of the run, in MB: what
// the results themselves hold.
double ResultadosMB() {
  double linhas = 0, barras = 0, nos = 0;
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f; f = f->Next)
    for (LineApo2D l = f->PrimeiraLinha; l; l = l->Next) ++linhas;
  for (Armadura a = ListaArmadurasPlacas; a; a = a->Next) {
    ++barras;
    for (Amarracao m = a->AmarrarP1; m; m = m->Next) ++nos;
    for (Amarracao m = a->AmarrarP2; m; m = m->Next) ++nos;
  }
  return (linhas * sizeof(LineAponta2D) + barras * sizeof(ArmaduraP) + nos * sizeof(AmarracaoP)) / (1024.0 * 1024.0);
}

// The frame with floors on `andares` stories, loaded with the envelope or with one
// made-up case; false (with a message) when it cannot be prepared.
bool PreparaPortico(int andares, bool carregado, const QString& pasta, const char*& erro) {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoPlacas();
  ReiniciaConfiguracao();
  PastaTemporaria = pasta + "/";  // the solver's files, apart from other runs'
  if (!carregado) {
    if (!GeraPorticoComLajes(12, 12, 20, 1, andares, "1.0")) return erro = "floor division failed", false;
    EsforcosInventados();
    return true;
  }
  GeraPorticoBetao(ListaModelo, 12, 12, 20);
  GeraLajes(ListaModelo, 12, 12, 1, andares);
  CargasUtilizador(ListaModelo);
  FimListaModelo = FimDaLista(ListaModelo);
  CaixasModelo caixas("1.0");
  Caixas* antes = DefineCaixas(&caixas);
  CopiaEstrutura();
  const bool dividiu = DividirLaje();
  DefineCaixas(antes);
  if (!dividiu) return erro = "floor division failed", false;
  // The analysis's error boxes go to stderr, to tell why a preparation failed.
  struct CaixasErro : CaixasBanco {
    void Mensagem(IconeCaixa icone, const QString&, const QString& texto) override {
      if (icone == IconeCaixa::Erro) std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
  } erros;
  Caixas* anteriores = DefineCaixas(&erros);
  const bool envolvente = EnvolventeUtilizador();
  DefineCaixas(anteriores);
  if (!envolvente) return erro = "envelope failed", false;
  return true;
}

void DimensionaPlacasPortico(benchmark::State& state) {
  const int andares = static_cast<int>(state.range(0));
  const bool carregado = state.range(1) != 0;
  QTemporaryDir dir;
  const char* erro = "";
  if (!PreparaPortico(andares, carregado, dir.path(), erro)) state.SkipWithError(erro);
  const double antes = PicoMemoriaMB(), actual = MemoriaActualMB();
  QStringList folhas;
  struct rusage r0 {}, r1 {};
  getrusage(RUSAGE_SELF, &r0);
  for (auto _ : state) folhas = DimensionaPlacas(150);
  getrusage(RUSAGE_SELF, &r1);
  const auto segundos = [](const timeval& a, const timeval& b) {
    return double(b.tv_sec - a.tv_sec) + 1e-6 * double(b.tv_usec - a.tv_usec);
  };
  // User and system (page faults, mostly) time of the press apart.
  state.counters["user_s"] = segundos(r0.ru_utime, r1.ru_utime);
  state.counters["sys_s"] = segundos(r0.ru_stime, r1.ru_stime);
  int interiores = 0;
  for (Aponta e = ListaCalculo; e->Next; e = e->Next) interiores += e->Tipos == Elmnt && e->Texto[3] == "N Contorno";
  state.counters["floors"] = 144 * andares;
  state.counters["bars"] = ContaElementos(ListaCalculo);
  state.counters["grillage_bars"] = interiores;
  state.counters["cases"] = NumCasos;
  state.counters["sheets"] = folhas.size();
  state.counters["results_MB"] = ResultadosMB();
  state.counters["peak_growth_MB"] = PicoMemoriaMB() - antes;
  state.counters["kept_MB"] = MemoriaActualMB() - actual;
  ReiniciaEstadoPlacas();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoWorkspace();
}
// Stories with floors (144, 288 and 576 floors), loaded with the envelope (1) or one made-up case (0).
BENCHMARK(DimensionaPlacasPortico)
    ->Args({1, 1})
    ->Args({2, 1})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

// Floors on one plan: an N x N bay frame of 3 stories with a floor on every bay of
// the first (36, 144 and 576 floors), one made-up case. The press, its text layout and
// its sheet lines must grow as the plan, not faster.
void DimensionaPlacasUmaPlanta(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoPlacas();
  ReiniciaConfiguracao();
  PastaTemporaria = dir.path() + "/";
  if (!GeraPorticoComLajes(n, n, 3, 1, 1, "1.0")) state.SkipWithError("floor division failed");
  EsforcosInventados();
  const double antes = PicoMemoriaMB();
  QStringList folhas;
  for (auto _ : state) folhas = DimensionaPlacas(150);
  double linhas = 0;
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f; f = f->Next)
    for (LineApo2D l = f->PrimeiraLinha; l; l = l->Next) ++linhas;
  int semLugar = 0;
  for (const QString& m : EstadoJanelaPlacas.ListBox1)
    if (m.contains(QStringLiteral("found no free place"))) semLugar += m.section(' ', 0, 0).toInt();
  state.counters["floors"] = n * n;
  state.counters["sheet_lines"] = linhas;
  state.counters["labels_left_off"] = semLugar;
  state.counters["peak_growth_MB"] = PicoMemoriaMB() - antes;
  ReiniciaEstadoPlacas();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoWorkspace();
}
BENCHMARK(DimensionaPlacasUmaPlanta)
    ->Arg(6)
    ->Arg(12)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(1);

// --dump=<folder> [stories] [0|1]: no timing; runs the press once on the frame
// (4 stories of floors, loaded, unless told) and writes what it leaves (bar listing,
// every sheet as DXF and as a full line listing, the messages and the sheets listed)
// into the folder, so that two builds can be compared byte for byte.
int Despeja(const QString& pasta, int andares, bool carregado) {
  QDir().mkpath(pasta);
  QTemporaryDir dir;
  const char* erro = "";
  if (!PreparaPortico(andares, carregado, dir.path(), erro)) {
    std::fprintf(stderr, "%s\n", erro);
    return 1;
  }
  const QStringList folhas = DimensionaPlacas(150);
  const bool ok =
      FolhasDxfReferencia(pasta, "placas", FolhasPlacas, JanelaDxf::Placas) &&
      LinhasFolhasReferencia(pasta + "/placas_linhas.txt", FolhasPlacas) &&
      GravaReferencia(pasta + "/placas_barras.txt", ListaBarrasReferencia(ListaArmadurasPlacas)) &&
      GravaReferencia(pasta + "/placas_mensagens.txt",
                      (EstadoJanelaPlacas.ListBox1.join('\n') + "\n--\n" + folhas.join('\n')).toUtf8());
  ReiniciaEstadoPlacas();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoWorkspace();
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--dump=", 7) == 0)
    return Despeja(QString::fromLocal8Bit(argv[1] + 7), argc >= 3 ? std::atoi(argv[2]) : 4,
                   argc >= 4 ? std::atoi(argv[3]) != 0 : true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
