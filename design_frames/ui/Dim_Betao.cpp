// Reinforced-concrete frame design window (Form10).
#include "design_frames/ui/Dim_Betao.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/VistaDesenho.h"

#include <QPointer>


TForm10* Form10 = nullptr;

namespace {
// A non-empty erroExtensao makes the base window create the "Extents View" button.
// ajustaNaActivacao makes activation set the angle bars and fit, and dxf enables the portico
// export.
JanelaDimensionamento::Configuracao ConfiguracaoForm10() {
  JanelaDimensionamento::Configuracao c;
  c.titulo = QStringLiteral("Reinforcement Elements");
  c.tituloEscala = QStringLiteral("scale");
  c.promptEscala = QStringLiteral("Scale [pixeis/m], Limit[10,500] ?");
  c.angulo2Inicial = QStringLiteral("-30");
  c.ajustaNaActivacao = true;
  c.erroAngulo = QStringLiteral("Please introduce a value between [-180..180]!");
  c.erroExtensao = QStringLiteral("Extents error for view selected!");
  c.dxf = JanelaDxf::Portico;
  return c;
}
}  // namespace

TForm10::TForm10(QWidget* parent) : JanelaDimensionamento(ConfiguracaoForm10(), parent) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(TitulosForms[10]);
  // textos and caixas are parallel arrays: index i creates CheckBox(i+1) with its label.
  const char* textos[] = {"Axial", "Transverse", "Moment", "Torsor", "Deflection", "Area Steel 3", "Area Steel 2"};
  QCheckBox** caixas[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(QString::fromLatin1(textos[i]), this);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    *caixas[i] = c;
  }
  // Design messages are routed into ListBox1. Through the QPointer the callback does nothing once
  // this window is destroyed.
  MostraMensagemDimensionamento = [janela = QPointer<TForm10>(this)](const QString& linha) {
    if (janela && janela->ListBox1) janela->ListBox1->addItem(linha);
  };
  // The base constructor disables this button. Enabling it here also makes Vista3D() report
  // calcular, so the view treats this as the design window.
  DimensionaButton->setEnabled(true);
  connect(DimensionaButton, &QPushButton::clicked, this, [this] { DimensionaButtonClick(); });
  connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
  // Both steel-area boxes share one handler, which only warns that the design must be rerun.
  connect(CheckBox7, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
  // This call comes after the boxes exist, because FormResize calls ArrumaProprios, which places
  // all seven.
  FormResize();
}

QCheckBox* TForm10::CheckBox(int i) const {
  QCheckBox* const c[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
  // Numbers outside 1..7 give null. Every caller in this file loops only over 1..7.
  return (i >= 1 && i <= 7) ? c[i - 1] : nullptr;
}

void TForm10::ArrumaProprios(int W, int) {
  // The boxes are stacked 24 px apart, starting at y 250, just below ListBox2 (which ends at 124 +
  // 120 = 244).
  for (int i = 1; i <= 7; ++i) CheckBox(i)->setGeometry(W - 198, 250 + 24 * (i - 1), 140, 20);
}

void TForm10::Sai() { FechaDimensionamento(); }

void TForm10::FormClose() {
  Sai();
  // On leaving, the window restores the enabled state of Calculate, Dxf and the seven boxes.
  DimensionaButton->setEnabled(true);
  DxfButton->setEnabled(true);
  for (int i = 1; i <= 7; ++i) CheckBox(i)->setEnabled(true);
}

void TForm10::DimensionaButtonClick() {
  // The efforts must be those of the present model: every change since clears the flags.
  if (!EsforcosCalculados && !EnvolventeCalculada) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return;
  }
  // The angle texts are saved into the shared design state before the run reads them.
  EstadoJanelaDim.Edit1 = Edit1->text();
  EstadoJanelaDim.Edit2 = Edit2->text();
  JanelaPortico janela;
  janela.ImagemVista = &ImagemVista;
  janela.AreaAco3 = CheckBox6->isChecked();
  janela.AreaAco2 = CheckBox7->isChecked();
  janela.Vista = Vista3D();
  // The lambda holds `janela` by reference, so it is valid only during DimensionaPortico below. It
  // redraws into a fresh white image, then refreshes janela.Vista from the view just drawn.
  janela.DesenhaEstrutura = [this, &janela] {
    ImagemVista = QImage(Image1->Imagem().size(), QImage::Format_RGB32);
    ImagemVista.fill(Qt::white);
    DesenhaEstrutura();
    janela.Vista = Vista3D();
  };
  ResultadoDimensionamentoPortico r;
  // The run goes through Prensa, so window input is held and the run's messages are gathered. If a
  // press is already running, the run is skipped.
  Prensa([&] { r = DimensionaPortico(janela); });
  // After a refused run the sheet list keeps its previous rows.
  if (r.recusado) return;
  ListBox2->clear();
  ListBox2->addItems(r.folhas);
  // With both steel-area boxes checked the view is fully redrawn by Desenha. Otherwise the picture
  // the design left in ImagemVista is shown as is.
  if (CheckBox(6)->isChecked() && CheckBox(7)->isChecked()) AtualizaTela();
  else Mostra(ImagemVista);
}

void TForm10::CheckBox6Click() { MensagemInfo(QStringLiteral("Should recalculate reinforcement!")); }

// Only boxes 1 to 5 are diagram flags. Boxes 6 and 7 are read into JanelaPortico by Calculate.
void TForm10::MarcaDiagramas(VistaEstrutura3D& v) const {
  v.axial = CheckBox1->isChecked();
  v.transverso = CheckBox2->isChecked();
  v.momento = CheckBox3->isChecked();
  v.torsor = CheckBox4->isChecked();
  v.deformada = CheckBox5->isChecked();
}

const ListaFolhas* TForm10::Folhas() const { return &FolhasDimensionamento; }

void TForm10::Desenha() {
  DesenhaEstrutura();
  Mostra(ImagemVista);
  if (!ListaArmaduras) return;  // no design has run
  if (RadioButton1->isChecked()) {
    // The 3D view overlays the reinforcement only when ListaArmaduras->Next is set, then shows the
    // picture either way.
    if (ListaArmaduras->Next) DesenhaArmaduras3D(ImagemVista, ListaArmaduras, Vista3D());
    Mostra(ImagemVista);
  } else {
    // The 2D view draws the chosen sheet (1-based, 0 when no row) with the window's own pan and
    // scale.
    DesenhaFolha2D(FolhasDimensionamento, FolhaEscolhida(), ImagemFolha, DeslocamentoXDim, DeslocamentoYDim,
                   EscalaDimensionamento);
    Mostra(ImagemFolha);
  }
}
