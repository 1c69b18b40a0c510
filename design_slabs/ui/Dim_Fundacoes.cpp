// Footing design window (Form13).
#include "design_slabs/ui/Dim_Fundacoes.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"

TForm13* Form13 = nullptr;

namespace {
JanelaDimensionamento::Configuracao ConfiguracaoForm13() {
  JanelaDimensionamento::Configuracao c;
  c.titulo = QStringLiteral("Foundation");
  c.tituloEscala = QStringLiteral("Scale");
  c.promptEscala = QStringLiteral("Scale [pixeis/m, Limit[10,500] ?");
  c.angulos = false;
  c.radio = false;
  c.sentidoRoda = -1;
  c.erroExtensao = QStringLiteral("Extends error for view selected!");
  c.extensaoSoFolhas = true;
  c.colunaDxf = 96;
  c.dxf = JanelaDxf::Fundacoes;
  return c;
}
}  // namespace

TForm13::TForm13(QWidget* parent) : JanelaDimensionamento(ConfiguracaoForm13(), parent) {
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(TitulosForms[13]);
  DimensionaButton->setEnabled(true);
  connect(DimensionaButton, &QPushButton::clicked, this, [this] { DimensionaButtonClick(); });
  FormResize();
}

void TForm13::DimensionaButtonClick() {
  // The reactions must be those of the present model: every change since clears the flags.
  if (!EsforcosCalculados && !EnvolventeCalculada) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return;
  }
  QStringList mensagens;
  bool feito = false;
  const int antes = ListBox1->count();
  Prensa([&] { feito = DimensionaFundacoes(EscalaDimensionamento, mensagens); });
  if (!feito) return;
  // The design's own lines replace the list; the messages that overflowed the box
  // of this press stay after them.
  QStringList demais;
  for (int i = antes; i < ListBox1->count(); ++i) demais << ListBox1->item(i)->text();
  ListBox1->clear();
  ListBox1->addItems(mensagens);
  ListBox1->addItems(demais);
  ListBox2->clear();
  ListBox2->addItems(FolhasListadas(FolhasFundacoes));
  if (ListBox2->count() > 0) ListBox2->setCurrentRow(0);
  AtualizaTela();
  AjustaResultado();  // the first sheet seen whole, not at the scale asked on entry
}

void TForm13::Sai() { FechaDimensionamentoFundacoes(); }

const ListaFolhas* TForm13::Folhas() const { return &FolhasFundacoes; }

void TForm13::Desenha() {
  DesenhaFolhaFundacoes(FolhasFundacoes, FolhaEscolhida(), ImagemFolha, DeslocamentoXDim, DeslocamentoYDim,
                        EscalaDimensionamento);
  Mostra(ImagemFolha);
}
