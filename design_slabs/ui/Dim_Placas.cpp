// Slab design window (Form11).
#include "design_slabs/ui/Dim_Placas.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"

#include <QPointer>

TForm11* Form11 = nullptr;

namespace {
JanelaDimensionamento::Configuracao ConfiguracaoForm11() {
  JanelaDimensionamento::Configuracao c;
  c.titulo = QStringLiteral("Reinforcement Surfaces");
  c.tituloEscala = QStringLiteral("Scale");
  c.promptEscala = QStringLiteral("Scale [pixeis/m], Limit[10,500] ?");
  c.angulo2Inicial = QStringLiteral("40");
  c.erroAngulo = QStringLiteral("Introduce value between [-180..180]!");
  c.erroExtensao = QStringLiteral("Extents error for view selected!");
  c.colunaDxf = 96;
  c.primeiraFolha2D = true;  // the sheet view shows a sheet, not the empty one after them
  c.dxf = JanelaDxf::Placas;
  return c;
}
}  // namespace

TForm11::TForm11(QWidget* parent) : JanelaDimensionamento(ConfiguracaoForm11(), parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(TitulosForms[11]);
  CheckBox1 = new QCheckBox(QStringLiteral("Bottom bars (+)"), this);
  CheckBox2 = new QCheckBox(QStringLiteral("Top bars (-)"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox1->setChecked(true);
  CheckBox2->setChecked(true);
  DimensionaButton->setEnabled(true);
  connect(DimensionaButton, &QPushButton::clicked, this, [this] { DimensionaButtonClick(); });
  MostraMensagemPlacas = [lista = QPointer<QListWidget>(ListBox1)](const QString& linha) {
    if (lista) lista->addItem(linha);
  };
  FormResize();
}

void TForm11::DimensionaButtonClick() {
  // The window opens from the menu without results; the design needs them.
  if (!ResultadosPlacasDisponiveis()) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return;
  }
  ListBox1->clear();
  EstadoJanelaPlacas.ListBox1.clear();
  EstadoJanelaPlacas.Edit1 = Edit1->text();
  EstadoJanelaPlacas.Edit2 = Edit2->text();
  // 1. The structure's 3D view, on which each strip's bars are drawn as it is designed.
  VistaEstrutura3D v = Vista3D();
  ExtensaoVista ext;
  DesenhaEstruturaPlacas(ImagemVista, ListaCalculo, v, ext);
  GuardaVista(v, ext);
  MostraArmadurasFaixa = [this, v](Armadura primeira) { DesenhaArmaduras3D(ImagemVista, primeira, v); };
  QStringList folhas;
  Prensa([&] { folhas = DimensionaPlacas(EscalaDimensionamento); });
  MostraArmadurasFaixa = nullptr;
  // 7. The sheet list, then 8. the redraw.
  ListBox2->clear();
  ListBox2->addItems(folhas);
  AtualizaTela();
  AjustaResultado();  // the result seen whole, not at the scale asked on entry
}

void TForm11::ArrumaProprios(int W, int) {
  CheckBox1->setGeometry(W - 190, 250, 140, 20);
  CheckBox2->setGeometry(W - 190, 274, 140, 20);
}

void TForm11::Sai() { FechaDimensionamentoPlacas(); }

const ListaFolhas* TForm11::Folhas() const { return &FolhasPlacas; }

void TForm11::Desenha() {
  VistaEstrutura3D v = Vista3D();
  ExtensaoVista ext;
  DesenhaEstruturaPlacas(ImagemVista, ListaCalculo, v, ext);
  GuardaVista(v, ext);
  if (!ListaArmadurasPlacas) return;  // nothing is shown until a slab design has run
  if (RadioButton1->isChecked()) {
    DesenhaArmadurasPlacas(ImagemVista, ListaArmadurasPlacas, v, CheckBox1->isChecked(), CheckBox2->isChecked());
    Mostra(ImagemVista);
    return;
  }
  QStringList mensagens;
  DesenhaFolhaPlacas(FolhasPlacas, FolhaEscolhida(), ImagemFolha, DeslocamentoXDim, DeslocamentoYDim,
                     EscalaDimensionamento, CheckBox1->isChecked(), CheckBox2->isChecked(), mensagens);
  ListBox1->addItems(mensagens);
  Mostra(ImagemFolha);
}
