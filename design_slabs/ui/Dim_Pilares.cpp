// Column window (Form12).
#include "design_slabs/ui/Dim_Pilares.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_slabs/core/DimPilares.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/ListaMensagens.h"

// Starts null.
TForm12* Form12 = nullptr;

namespace {
// The base window's settings here use Portuguese captions and start the second angle at 40. The
// angle, resize, sheet, middle-button pan and redraw-on-wheel/radio options are turned off, and
// sentidoRoda is 0.
JanelaDimensionamento::Configuracao ConfiguracaoForm12() {
  JanelaDimensionamento::Configuracao c;
  c.tituloEscala = QStringLiteral("Escala");
  c.promptEscala = QStringLiteral("Escala [pixeis/metro], Limite[10,500] ?");
  c.angulo2Inicial = QStringLiteral("40");
  c.angulos = false;
  c.resize = false;
  c.folhas = false;
  c.sentidoRoda = 0;
  c.meioArmaPan = false;
  c.meioPan = false;
  c.rodaRedesenha = false;
  c.radioRedesenha = false;
  return c;
}
}  // namespace

// The layout is fixed for an 880 by 660 window. Label2 to Label4 show the three rows of view axes
// written by DepoisDaEscala.
TForm12::TForm12(QWidget* parent) : JanelaDimensionamento(ConfiguracaoForm12(), parent) {
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(TitulosForms[12]);
  resize(880, 660);
  auto nomeia = [](QWidget* w, const char* nome) { w->setObjectName(QLatin1String(nome)); };
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  nomeia(Label3, "Label3");
  nomeia(Label4, "Label4");
  Label2->setGeometry(720, 130, 150, 20);
  Label3->setGeometry(720, 152, 150, 20);
  Label4->setGeometry(720, 174, 150, 20);
  RadioButton1->setText(QStringLiteral("Imagem 3D"));
  RadioButton2->setText(QStringLiteral("Imagem 2D"));
  // The angle scroll bars have no events here.
  ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
  ScrollBar2 = new QScrollBar(Qt::Vertical, this);
  nomeia(ScrollBar1, "ScrollBar1");
  nomeia(ScrollBar2, "ScrollBar2");
  ScrollBar1->setRange(-180, 180);
  ScrollBar2->setRange(-180, 180);
  ScrollBar1->setGeometry(8, 510, 700, 17);
  ScrollBar2->setGeometry(710, 8, 8, 500);
  // This overrides the earlier geometry of Label2, placing it under the horizontal scroll bar.
  Label2->setGeometry(8, 530, 400, 20);

  // This window builds and connects its own "Dimensiona" button.
  DimensionaButton = new QPushButton(QStringLiteral("Dimensiona"), this);
  nomeia(DimensionaButton, "DimensionaButton");
  DimensionaButton->setGeometry(812, 40, 60, 25);
  connect(DimensionaButton, &QPushButton::clicked, this, [this] { DimensionaButtonClick(); });
  ListBox2 = new QListWidget(this);
  nomeia(ListBox2, "ListBox2");
  ListBox2->setGeometry(720, 200, 150, 70);
  CheckBox8 = new QCheckBox(QStringLiteral("Armaduras Positivas"), this);
  CheckBox9 = new QCheckBox(QStringLiteral("Armaduras Negativas"), this);
  nomeia(CheckBox8, "CheckBox8");
  nomeia(CheckBox9, "CheckBox9");
  CheckBox8->setChecked(true);
  CheckBox9->setChecked(true);
  CheckBox8->setGeometry(720, 276, 150, 20);
  CheckBox9->setGeometry(720, 298, 150, 20);

  Plano = new QGroupBox(QStringLiteral("Plano"), this);
  nomeia(Plano, "Plano");
  Plano->setGeometry(720, 322, 150, 50);
  // The three buttons, 44 wide at steps of 48, start at x = 6, 54 and 102. None of them is
  // connected.
  int x = 6;
  for (const char* t : {"XOZ", "YOZ", "XOY"}) {
    auto* b = new QPushButton(QString::fromLatin1(t), Plano);
    b->setObjectName(QString::fromLatin1(t));
    b->setGeometry(x, 20, 44, 22);
    x += 48;
  }
  AnguloElemento1 = new QPushButton(QStringLiteral("Angulo Elemento"), this);
  AnguloElemento2 = new QPushButton(QStringLiteral("Angulo Elemento"), this);
  nomeia(AnguloElemento1, "AnguloElemento1");
  nomeia(AnguloElemento2, "AnguloElemento2");
  AnguloElemento1->setGeometry(720, 380, 150, 25);
  AnguloElemento2->setGeometry(720, 410, 150, 25);
  OkButton = new QPushButton(QStringLiteral("Ok"), this);
  nomeia(OkButton, "OkButton");
  OkButton->setGeometry(720, 450, 90, 25);

  Diagramas = new QGroupBox(this);
  nomeia(Diagramas, "Diagramas");
  Diagramas->setGeometry(8, 555, 862, 30);
  // The seven boxes, 120 wide at steps of 122, end at 856 inside the 862-wide group.
  x = 4;
  for (const char* t : {"Axial", "Transverso", "Flector", "Torsor", "Deformada", "Area Armadura 3",
                        "Area Armadura 2"}) {
    auto* c = new QCheckBox(QString::fromLatin1(t), Diagramas);
    c->setGeometry(x, 5, 120, 20);
    x += 122;
  }
  ListBox1 = new QListWidget(this);
  nomeia(ListBox1, "ListBox1");
  ListBox1->setGeometry(8, 590, 700, 60);
  SegueUltimaLinha(ListBox1);
}

// The column design is started, the sheet list is refilled from FolhasPilares and the window is
// redrawn. No effort or envelope check is made here.
void TForm12::DimensionaButtonClick() {
  IniciaDimensionamentoPilares();
  ListBox2->clear();
  ListBox2->addItems(FolhasListadas(FolhasPilares));
  AtualizaTela();
}

void TForm12::Sai() { FechaDimensionamentoPilares(); }

void TForm12::DepoisDaEscala() {
  // The view axes of the reference element (the first record of the selection).
  MTX3D M;
  // The global axes are used unless the selection holds a record. For example, the first row then
  // reads "1,0,0" when Eixos3D with zero angles gives the global axes.
  Eixos3D(M, 0, 0, 0);
  if (Aponta r = ListaSeleccao; r && r->Next) M = EixosLocais(*r);
  QLabel* const linhas[] = {Label2, Label3, Label4};
  for (int i = 1; i <= 3; ++i)
    linhas[i - 1]->setText(ValorToStr(M[i][1]) + QStringLiteral(",") + ValorToStr(M[i][2]) + QStringLiteral(",") +
                           ValorToStr(M[i][3]));
}

void TForm12::Desenha() { RedesenhaVistaPilares(); }

void TForm12::RedesenhaVistaPilares() {
  // The structure is always drawn into ImagemVista, even when the sheet is the one shown.
  VistaEstrutura3D v = Vista3D();
  DesenhaEstruturaPilares(ImagemVista, ListaCalculo, v);
  // "Imagem 3D" adds the window's bars, filtered by the two check boxes, only when the list has
  // any. Otherwise the chosen sheet is drawn.
  if (RadioButton1->isChecked()) {
    if (ListaArmadurasPilares && ListaArmadurasPilares->Next)
      DesenhaArmadurasPilares(ImagemVista, ListaArmadurasPilares, v, CheckBox8->isChecked(), CheckBox9->isChecked());
    Mostra(ImagemVista);
  } else {
    DesenhaFolhaPilares(FolhasPilares, FolhaEscolhida(), ImagemFolha, DeslocamentoXDim, DeslocamentoYDim,
                        EscalaDimensionamento);
    Mostra(ImagemFolha);
  }
}
