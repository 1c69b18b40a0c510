// Not a timing: writes the DXF files of every sheet and a listing of every bar of
// the frame design and of the slab design of small generated models into a folder,
// so that two builds can be compared byte for byte (cmp -r). With "loaded", the same for
// the frame design of the loaded frame of bench_dim_portico (bays x bays, stories).
//   build/bench/bench_folhas_referencia <folder>
//   build/bench/bench_folhas_referencia <folder> loaded <bays> <stories>
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/ModeloCarregado.h"
#include "bench/SaidaReferencia.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

void Limpa() {
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  ReiniciaEstadoEsforcos();
  ReiniciaEstadoDimensionamento();
  ReiniciaEstadoPlacas();
  ReiniciaConfiguracao();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString pasta = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(pasta);
  Limpa();
  if (argc == 5 && QByteArray(argv[2]) == "loaded") {
    const int vaos = QByteArray(argv[3]).toInt(), andares = QByteArray(argv[4]).toInt();
    QTemporaryDir dir;
    PastaTemporaria = dir.path() + "/";
    GeraPorticoBetao(ListaCalculo, vaos, vaos, andares);
    CargasUtilizador(ListaCalculo);
    if (vaos < 1 || andares < 1 || !EnvolventeUtilizador()) return 1;
    JanelaPortico janela;
    DimensionaPortico(janela);
    const bool ok = FolhasDxfReferencia(pasta, "portico", FolhasDimensionamento, JanelaDxf::Portico) &&
                    GravaReferencia(pasta + "/portico_barras.txt", ListaBarrasReferencia(ListaArmaduras)) &&
                    GravaReferencia(pasta + "/portico_mensagens.txt", EstadoJanelaDim.ListBox1.join('\n').toUtf8());
    Limpa();
    return ok ? 0 : 1;
  }
  GeraPorticoBetao(ListaCalculo, 3, 2, 4);
  EsforcosInventados();
  JanelaPortico janela;
  DimensionaPortico(janela);
  bool ok = FolhasDxfReferencia(pasta, "portico", FolhasDimensionamento, JanelaDxf::Portico) &&
            GravaReferencia(pasta + "/portico_barras.txt", ListaBarrasReferencia(ListaArmaduras)) &&
            GravaReferencia(pasta + "/portico_mensagens.txt", EstadoJanelaDim.ListBox1.join('\n').toUtf8());
  Limpa();
  ok = ok && GeraPorticoComLajes(2, 2, 3, 1, 2, "1.0");
  EsforcosInventados();
  DimensionaPlacas(150);
  ok = ok && FolhasDxfReferencia(pasta, "placas", FolhasPlacas, JanelaDxf::Placas) &&
       GravaReferencia(pasta + "/placas_barras.txt", ListaBarrasReferencia(ListaArmadurasPlacas)) &&
       GravaReferencia(pasta + "/placas_mensagens.txt", EstadoJanelaPlacas.ListBox1.join('\n').toUtf8());
  Limpa();
  return ok ? 0 : 1;
}
