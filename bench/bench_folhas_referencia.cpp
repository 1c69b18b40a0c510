// Not a timing: writes the DXF files of every sheet and a listing of every bar of
// the frame design and of the slab design of small generated models into a folder,
// so that two builds can be compared byte for byte (cmp -r). With "loaded", the same for
// the frame design of the loaded frame of bench_dim_portico (bays x bays, stories).
//   build/bench/bench_folhas_referencia <folder>
//   build/bench/bench_folhas_referencia <folder> loaded <bays> <stories>
#include "../tests/support/ModeloDimensionamento.h"
#include "bench/ModeloCarregado.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Configuracao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

bool Grava(const QString& caminho, const QByteArray& dados) {
  QFile f(caminho);
  return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}

QByteArray ListaBarras(Armadura lista) {
  QByteArray t;
  QTextStream s(&t);
  s.setRealNumberPrecision(17);
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    s << a->n << ' ' << int(a->Tipo1) << ' ' << int(a->Tipo2) << ' ' << a->Dn << ' ' << a->SarmT << ' '
      << a->P1.x << ' ' << a->P1.y << ' ' << a->P1.z << ' ' << a->P2.x << ' ' << a->P2.y << ' ' << a->P2.z;
    for (Amarracao m = a->AmarrarP1; m; m = m->Next) s << " a " << m->P.x << ' ' << m->P.y << ' ' << m->P.z;
    for (Amarracao m = a->AmarrarP2; m; m = m->Next) s << " b " << m->P.x << ' ' << m->P.y << ' ' << m->P.z;
    s << '\n';
  }
  s.flush();
  return t;
}

bool Folhas(const QString& pasta, const QString& prefixo, const ListaFolhas& L, JanelaDxf j) {
  QString camada;
  int omitidas = 0;
  const LarguraTextoDxf largura = [](const QString& texto) { return 5.0 * double(texto.size()); };
  for (FolhaDesenho* f = L.PrimeiraFolha; f; f = f->Next)
    if (!Grava(pasta + QStringLiteral("/%1_%2.dxf").arg(prefixo).arg(f->NumFolha),
               DxfFolha(*f, j, camada, largura, omitidas)))
      return false;
  return true;
}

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
    const bool ok = Folhas(pasta, "portico", FolhasDimensionamento, JanelaDxf::Portico) &&
                    Grava(pasta + "/portico_barras.txt", ListaBarras(ListaArmaduras)) &&
                    Grava(pasta + "/portico_mensagens.txt", EstadoJanelaDim.ListBox1.join('\n').toUtf8());
    Limpa();
    return ok ? 0 : 1;
  }
  GeraPorticoBetao(ListaCalculo, 3, 2, 4);
  EsforcosInventados();
  JanelaPortico janela;
  DimensionaPortico(janela);
  bool ok = Folhas(pasta, "portico", FolhasDimensionamento, JanelaDxf::Portico) &&
            Grava(pasta + "/portico_barras.txt", ListaBarras(ListaArmaduras)) &&
            Grava(pasta + "/portico_mensagens.txt", EstadoJanelaDim.ListBox1.join('\n').toUtf8());
  Limpa();
  ok = ok && GeraPorticoComLajes(2, 2, 3, 1, 2, "1.0");
  EsforcosInventados();
  DimensionaPlacas(150);
  ok = ok && Folhas(pasta, "placas", FolhasPlacas, JanelaDxf::Placas) &&
       Grava(pasta + "/placas_barras.txt", ListaBarras(ListaArmadurasPlacas)) &&
       Grava(pasta + "/placas_mensagens.txt", EstadoJanelaPlacas.ListBox1.join('\n').toUtf8());
  Limpa();
  return ok ? 0 : 1;
}
