// Main window (Form1): building its menus, toolbars and view controls, its life
// cycle (create, activate, resize, close) and the Restart, Help, Credits, Option
// and frame-design commands.
#include "workspace/ui/Teste3d.h"

#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DivisaoLaje.h"

#include "analysis/core/EstadoAnalise.h"
#include "app/Creditos.h"
#include "app/Intro.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/ui/Dim_Betao.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/ComandosVista.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/PastaPrograma.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/ListaMensagens.h"
#include "workspace/ui/Opcoes.h"
#include "workspace/ui/VistaDesenho.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

// Null until the main window is stored here. The floor-division hook set in FormCreate checks it
// before use.
TForm1* Form1 = nullptr;
// Read by FormCreate through DocumentoDaLinhaComando; only its first element is looked at.
QStringList ArgumentosPrograma;
// When empty, Ajuda1Click looks for the help page beside the executable instead.
QString PastaInstalacao;

std::optional<QString> DocumentoDaLinhaComando(const QStringList& argumentos) {
  // An empty list, or a first argument of exactly "s", names no document.
  if (argumentos.isEmpty() || argumentos.first() == QLatin1String("s")) return std::nullopt;
  const QString& argumento = argumentos.first();
  // A path to an existing file is taken as typed; otherwise the first character is
  // a launcher's prefix ("xplans/a.trx" names "plans/a.trx").
  if (QFileInfo(argumento).isFile()) return argumento;
  QString resto = argumento.mid(1);
  // A one-character argument that is not a file is only a prefix and names nothing.
  if (resto.isEmpty()) return std::nullopt;
  return resto;
}

namespace {
// Small drawn icon for a toolbar button: a short label on a coloured tile.
QIcon IconeBotao(const QString& sigla, const QColor& cor) {
  // A 24x24 transparent pixmap drawn once; Botao shows it at 18x18, so Qt scales it down.
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setBrush(cor);
  g.setPen(cor.darker(160));
  // The 1.5 inset puts the outline inside the 24-pixel square with antialiasing, leaving a
  // half-pixel margin at each edge.
  g.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
  QFont f = g.font();
  // Labels of up to 2 characters get 10-pixel text and longer ones 8; for example "SA" gets 10.
  f.setPixelSize(sigla.size() > 2 ? 8 : 10);
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, sigla);
  return QIcon(p);
}

// The new action is stored through the reference, so the caller's member points at it. The object
// name, not the caption, identifies it.
QAction* Item(QMenu* menu, QAction*& membro, const char* nome, const QString& caption) {
  membro = menu->addAction(caption);
  membro->setObjectName(QLatin1String(nome));
  return membro;
}

// A toolbar button whose pressed look is only what its handler sets (DefineFlat):
// a click never toggles it by itself.
class BotaoBarra : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void nextCheckState() override {}
};

// The button is stored through the reference and added to the bar. Its look when pressed is set
// only by its handler, through BotaoBarra.
QToolButton* Botao(QToolBar* barra, QToolButton*& membro, const char* nome, const QString& dica,
                   const QString& sigla, const QColor& cor) {
  membro = new BotaoBarra(barra);
  membro->setObjectName(QLatin1String(nome));
  membro->setToolTip(dica);
  membro->setAutoRaise(true);
  membro->setIcon(IconeBotao(sigla, cor));
  membro->setIconSize(QSize(18, 18));
  barra->addWidget(membro);
  return membro;
}

// Fixed bars with 18-pixel icons, placed in ControlBar1's rows rather than in the main window's
// toolbar areas.
QToolBar* Barra(QWidget* pai, const char* nome) {
  auto* b = new QToolBar(pai);
  b->setObjectName(QLatin1String(nome));
  b->setIconSize(QSize(18, 18));
  b->setMovable(false);
  return b;
}

// Layout of the controls whose place does not follow the window size.
constexpr int kTopoVista = 50;
// The view's left edge; the horizontal bar and the command box are aligned to it as well.
constexpr int kEsquerdaVista = 8;
}  // namespace

// The order matters. CriaControlos sets the central widget that CriaBarras parents ControlBar1 to.
// LigaComandos needs every menu item, button and control to exist. FormCreate comes last because
// it sets check boxes, the view image and geometry that trigger the connected handlers.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  CriaMenus();
  CriaControlos();
  CriaBarras();
  LigaComandos();
  LigaTeclas();
  FormCreate();
}

void TForm1::CriaMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Creates a top-level menu, stores it in the member passed by reference and gives it its object
  // name.
  auto menu = [this](QMenu*& m, const char* nome, const QString& caption) {
    m = MainMenu1->addMenu(caption);
    m->setObjectName(QLatin1String(nome));
  };
  menu(Ficheiro1, "Ficheiro1", QStringLiteral("&File"));
  Item(Ficheiro1, Novo1, "Novo1", QStringLiteral("New"));
  Item(Ficheiro1, Abrir1, "Abrir1", QStringLiteral("Open"));
  Item(Ficheiro1, Guardar1, "Guardar1", QStringLiteral("Save"));
  Item(Ficheiro1, GuardarAs1, "GuardarAs1", QStringLiteral("Save As"));
  Ficheiro1->addSeparator();
  // Both numbered entries are connected to the same handler, Ler1Click.
  Item(Ficheiro1, Ler1, "Ler1", QStringLiteral("1."));
  Item(Ficheiro1, Ler2, "Ler2", QStringLiteral("2."));
  Ficheiro1->addSeparator();
  Item(Ficheiro1, Fechar1, "Fechar1", QStringLiteral("Close"));

  menu(Editar1, "Editar1", QStringLiteral("&Edit"));
  Item(Editar1, Reiniciar, "Reiniciar", QStringLiteral("Restart"));
  Editar1->addSeparator();
  Item(Editar1, Origem1, "Origem1", QStringLiteral("Origin"));
  Item(Editar1, Escala1, "Escala1", QStringLiteral("Scale"));
  Item(Editar1, Projectar1, "Projectar1", QStringLiteral("Projecting"));
  Item(Editar1, Layer1, "Layer1", QStringLiteral("Layer"));
  Editar1->addSeparator();
  Item(Editar1, Arrastar1, "Arrastar1", QStringLiteral("&Drag"));

  menu(Elemento1, "Elemento1", QStringLiteral("E&lement"));
  Item(Elemento1, Procurar, "Procurar", QStringLiteral("Find"));
  Item(Elemento1, FindSection1, "FindSection1", QStringLiteral("Find Section"));
  Elemento1->addSeparator();
  Item(Elemento1, Inserir1, "Inserir1", QStringLiteral("Insert"));
  Item(Elemento1, Eliminar1, "Eliminar1", QStringLiteral("Erase"));
  Item(Elemento1, Copiar1, "Copiar1", QStringLiteral("Copy"));
  Item(Elemento1, Mover1, "Mover1", QStringLiteral("Move"));
  Item(Elemento1, InserirNo1, "InserirNo1", QStringLiteral("Insert Node"));
  Item(Elemento1, Medir1, "Medir1", QStringLiteral("Distance"));
  Item(Elemento1, Rodar1, "Rodar1", QStringLiteral("Rotate"));
  Item(Elemento1, Extender1, "Extender1", QStringLiteral("Extend"));

  menu(Formatar1, "Formatar1", QStringLiteral("&Format"));
  Item(Formatar1, Apoios1, "Apoios1", QStringLiteral("Support"));
  Item(Formatar1, Geometria1, "Geometria1", QStringLiteral("Geometry"));
  Item(Formatar1, Cargas1, "Cargas1", QStringLiteral("Load Qi"));
  Item(Formatar1, CargasPontuais1, "CargasPontuais1", QStringLiteral("Load Pi"));
  Item(Formatar1, Lajes1, "Lajes1", QStringLiteral("Plates"));
  Formatar1->addSeparator();
  Item(Formatar1, Opcoes1, "Opcoes1", QStringLiteral("Option"));

  menu(Calcular1, "Calcular1", QStringLiteral("&Calculate"));
  Item(Calcular1, PreparaEstrutura1, "PreparaEstrutura1", QStringLiteral("Prepare Structure"));
  Item(Calcular1, Rigidez, "Rigidez", QStringLiteral("Rigidity"));
  Item(Calcular1, Esforcos1, "Esforcos1", QStringLiteral("Efforts"));
  Item(Calcular1, Reaccoes1, "Reaccoes1", QStringLiteral("Reactions"));
  Item(Calcular1, Combinacoes1, "Combinacoes1", QStringLiteral("Combinations"));
  Item(Calcular1, Envolvente1, "Envolvente1", QStringLiteral("Enveloping"));
  Item(Calcular1, PP1, "PP1", QStringLiteral("Calculate Self Weight"));
  Item(Calcular1, CalculaSismos1, "CalculaSismos1", QStringLiteral("Calculate Earthquake"));
  Item(Calcular1, ExportarPropriedades1, "ExportarPropriedades1", QStringLiteral("Plot Properties"));

  menu(Diagramas1, "Diagramas1", QStringLiteral("&Diagrams"));
  Item(Diagramas1, EsforcoAxial1, "EsforcoAxial1", QStringLiteral("Axial Effort"));
  Item(Diagramas1, EsforcoTransverso2, "EsforcoTransverso2", QStringLiteral("Transverse Effort 2"));
  Item(Diagramas1, EsforcoTransverso3, "EsforcoTransverso3", QStringLiteral("Transverse Effort 3"));
  Item(Diagramas1, MomentoFlector2, "MomentoFlector2", QStringLiteral("Flection Moment 2"));
  Item(Diagramas1, MomentoFlector3, "MomentoFlector3", QStringLiteral("Flection Moment 3"));
  Item(Diagramas1, MomentoTorsor1, "MomentoTorsor1", QStringLiteral("Torsion Moment"));
  Item(Diagramas1, Deformada1, "Deformada1", QStringLiteral("Deformed"));

  menu(Dimensionar1, "Dimensionar1", QStringLiteral("D&esign"));
  Item(Dimensionar1, EstabilidadeAco1, "EstabilidadeAco1", QStringLiteral("Steel Stability"));
  Item(Dimensionar1, BetaoArmado1, "BetaoArmado1", QStringLiteral("Reinforcement "));
  Item(Dimensionar1, PlacasBetao1, "PlacasBetao1", QStringLiteral("Concrete Surface"));
  Item(Dimensionar1, Fundaoes1, "Fundaoes1", QStringLiteral("Foundation"));

  menu(Ajuda2, "Ajuda2", QStringLiteral("Help"));
  Item(Ajuda2, Ajuda1, "Ajuda1", QStringLiteral("Help"));
  Item(Ajuda2, Creditos1, "Creditos1", QStringLiteral("Credits"));
}

void TForm1::CriaBarras() {
  // Parented to the central widget, so CriaControlos must already have run. The two rows hold the
  // file, view and element bars, then the property and calculation bars.
  ControlBar1 = new QWidget(centralWidget());
  ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
  auto* linhas = new QVBoxLayout(ControlBar1);
  linhas->setContentsMargins(0, 0, 0, 0);
  linhas->setSpacing(0);
  auto* linha1 = new QHBoxLayout();
  auto* linha2 = new QHBoxLayout();
  linha1->setSpacing(6);
  linha2->setSpacing(6);
  linhas->addLayout(linha1);
  linhas->addLayout(linha2);

  // One tile colour per group of buttons, shared by every button of that bar. The design buttons
  // on the calculation bar use their own colour.
  const QColor ficheiro(0x2f, 0x5d, 0x8a), vista(0x4a, 0x7a, 0x3a), elementos(0x8a, 0x5a, 0x1f),
      propriedades(0x6a, 0x3d, 0x8a), calculo(0x9a, 0x2a, 0x2a), dimensiona(0x3a, 0x6a, 0x6a);

  ToolBarFicheiro = Barra(ControlBar1, "ToolBarFicheiro");
  Botao(ToolBarFicheiro, SpeedButton1, "SpeedButton1", QStringLiteral("New"), QStringLiteral("N"), ficheiro);
  Botao(ToolBarFicheiro, OpenButton, "OpenButton", QStringLiteral("Open"), QStringLiteral("O"), ficheiro);
  Botao(ToolBarFicheiro, SaveButton, "SaveButton", QStringLiteral("Save"), QStringLiteral("S"), ficheiro);
  Botao(ToolBarFicheiro, SaveAsButton, "SaveAsButton", QStringLiteral("Save As"), QStringLiteral("SA"), ficheiro);
  Botao(ToolBarFicheiro, HelpButton, "HelpButton", QStringLiteral("Help"), QStringLiteral("?"), ficheiro);

  ToolBarVista = Barra(ControlBar1, "ToolBarVista");
  Botao(ToolBarVista, Move_Tela_Button, "Move_Tela_Button", QStringLiteral("Drag"), QStringLiteral("Dr"), vista);
  Botao(ToolBarVista, Extents, "Extents", QStringLiteral("Extents View"), QStringLiteral("Ex"), vista);
  // The only button created with no tooltip.
  Botao(ToolBarVista, ViewButton, "ViewButton", QString(), QStringLiteral("3D"), vista);
  Botao(ToolBarVista, UndoButton, "UndoButton", QStringLiteral("Undo"), QStringLiteral("Un"), vista);

  ToolBarElementos = Barra(ControlBar1, "ToolBarElementos");
  Botao(ToolBarElementos, ElemntButton, "ElemntButton", QStringLiteral("Insert"), QStringLiteral("In"), elementos);
  Botao(ToolBarElementos, EraseButton, "EraseButton", QStringLiteral("Erase"), QStringLiteral("Er"), elementos);
  Botao(ToolBarElementos, CopyButton, "CopyButton", QStringLiteral("Copy"), QStringLiteral("Cp"), elementos);
  Botao(ToolBarElementos, MoveButton, "MoveButton", QStringLiteral("Move"), QStringLiteral("Mv"), elementos);
  Botao(ToolBarElementos, InsertButton, "InsertButton", QStringLiteral("Insert Node"), QStringLiteral("No"), elementos);
  Botao(ToolBarElementos, DistanceButton, "DistanceButton", QStringLiteral("Distance"), QStringLiteral("Di"), elementos);
  Botao(ToolBarElementos, RotateButton, "RotateButton", QStringLiteral("Rotate"), QStringLiteral("Ro"), elementos);
  Botao(ToolBarElementos, ExtendButton, "ExtendButton", QStringLiteral("Extend"), QStringLiteral("Et"), elementos);

  ToolBarPropriedades = Barra(ControlBar1, "ToolBarPropriedades");
  Botao(ToolBarPropriedades, ApoioButton, "ApoioButton", QStringLiteral("Support"), QStringLiteral("Ap"), propriedades);
  Botao(ToolBarPropriedades, GeometriaButton, "GeometriaButton", QStringLiteral("Geometry"), QStringLiteral("Ge"),
        propriedades);
  Botao(ToolBarPropriedades, CargaButton, "CargaButton", QStringLiteral("Distribuited Load"), QStringLiteral("Qi"),
        propriedades);
  Botao(ToolBarPropriedades, PontuaisButton, "PontuaisButton", QStringLiteral("Node Load"), QStringLiteral("Pi"),
        propriedades);
  Botao(ToolBarPropriedades, LajeButton, "LajeButton", QStringLiteral("Surface"), QStringLiteral("Sf"), propriedades);

  ToolBarCalculo = Barra(ControlBar1, "ToolBarCalculo");
  Botao(ToolBarCalculo, PrepareButton, "PrepareButton", QStringLiteral("Structure Prepare"), QStringLiteral("Pr"),
        calculo);
  Botao(ToolBarCalculo, RigidezButton, "RigidezButton", QStringLiteral("Rigidity"), QStringLiteral("K"), calculo);
  Botao(ToolBarCalculo, PesoButton, "PesoButton", QStringLiteral("Self Weight"), QStringLiteral("PP"), calculo);
  Botao(ToolBarCalculo, SismoButton, "SismoButton", QStringLiteral("Earthquake"), QStringLiteral("Eq"), calculo);
  Botao(ToolBarCalculo, EsforcosButton, "EsforcosButton", QStringLiteral("Effort"), QStringLiteral("Ef"), calculo);
  Botao(ToolBarCalculo, EnvolventeButton, "EnvolventeButton", QStringLiteral("Envelope"), QStringLiteral("En"),
        calculo);
  Botao(ToolBarCalculo, ReaccoesButton, "ReaccoesButton", QStringLiteral("Reactions"), QStringLiteral("R"), calculo);
  ToolBarCalculo->addSeparator();
  Botao(ToolBarCalculo, M3Button, "M3Button", QStringLiteral("Flection Moment 3"), QStringLiteral("M3"), calculo);
  Botao(ToolBarCalculo, M2Button, "M2Button", QStringLiteral("Flection Moment 2"), QStringLiteral("M2"), calculo);
  Botao(ToolBarCalculo, DeformadaButton, "DeformadaButton", QStringLiteral("Deformed"), QStringLiteral("Df"), calculo);
  ToolBarCalculo->addSeparator();
  Botao(ToolBarCalculo, BetaoButton, "BetaoButton", QStringLiteral("Reinforcement Dimension"), QStringLiteral("RC"),
        dimensiona);
  Botao(ToolBarCalculo, PlacaButton, "PlacaButton", QStringLiteral("Surfaces Reinforcement"), QStringLiteral("Sl"),
        dimensiona);
  Botao(ToolBarCalculo, FundacaoButton, "FundacaoButton", QStringLiteral("Foundation Reinforcement"),
        QStringLiteral("Ft"), dimensiona);

  linha1->addWidget(ToolBarFicheiro);
  linha1->addWidget(ToolBarVista);
  linha1->addWidget(ToolBarElementos);
  linha1->addStretch(1);
  linha2->addWidget(ToolBarPropriedades);
  linha2->addWidget(ToolBarCalculo);
  linha2->addStretch(1);
  // The width is only a start value: Dispoe sets it to W - 17 at each resize.
  ControlBar1->setGeometry(0, 0, 783, kTopoVista - 2);
}

void TForm1::CriaControlos() {
  auto* centro = new QWidget(this);
  centro->setObjectName(QStringLiteral("Centro"));
  setCentralWidget(centro);

  Image1 = new VistaDesenho(centro);
  Image1->setObjectName(QStringLiteral("Image1"));
  // Placed at the fixed view corner; FormCreate moves it there again after the first image is set.
  Image1->move(kEsquerdaVista, kTopoVista);
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);

  ScrollBar1 = new QScrollBar(Qt::Horizontal, centro);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar2 = new QScrollBar(Qt::Vertical, centro);
  ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
  for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
    // Both bars use the same range, -180 to 180, step 1, page 10; each value change calls its
    // handler with the bar as sender.
    s->setRange(-180, 180);
    s->setPageStep(10);
    s->setSingleStep(1);
  }

  ComboBox1 = new QComboBox(centro);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  // Editable, so a command can be typed; the items come only from the program.
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);  // only the program files entries
  // What is typed is what Enter takes: the history is shown under the box to be
  // picked from, never completed into the text.
  ComboBox1->setCompleter(nullptr);
  // Shares ComboBox1's model, so every entry of the box appears in this list with no copy to keep
  // in step. With no focus and no editing, clicking it never takes typing away from the box.
  HistoricoComboBox1 = new QListView(centro);
  HistoricoComboBox1->setObjectName(QStringLiteral("HistoricoComboBox1"));
  HistoricoComboBox1->setModel(ComboBox1->model());
  HistoricoComboBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  HistoricoComboBox1->setFocusPolicy(Qt::NoFocus);
  ListBox1 = new QListWidget(centro);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  SegueUltimaLinha(ListBox1);  // what a command says is seen without scrolling
  // A line longer than the list goes on below, so that its end is read in place.
  ListBox1->setWordWrap(true);
  // Adjust lays the items out again when the list is resized, so wrapped lines follow its new
  // width. With wrapping, a horizontal bar is never needed.
  ListBox1->setResizeMode(QListView::Adjust);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Label1 = new QLabel(centro);
  Label1->setObjectName(QStringLiteral("Label1"));
  LayerButton = new QCheckBox(QStringLiteral("Layer"), centro);
  LayerButton->setObjectName(QStringLiteral("LayerButton"));
  CheckListBox1 = new QListWidget(centro);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  Projectar = new QCheckBox(QStringLiteral("Projecting"), centro);
  Projectar->setObjectName(QStringLiteral("Projectar"));

  // Shown over the view by the customContextMenuRequested handler in LigaComandos.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Item(PopupMenu1, Teste1, "Teste1", QStringLiteral("Cut"));
  Item(PopupMenu1, Paste1, "Paste1", QStringLiteral("Copy"));
  Item(PopupMenu1, Cut1, "Cut1", QStringLiteral("Paste"));
  Item(PopupMenu1, Properties1, "Properties1", QStringLiteral("Properties"));
}

// LigaAccao connects a menu item and a toolbar button to one handler where both exist, so either
// one runs the same command.
void TForm1::LigaComandos() {
  // File
  LigaAccao(Novo1, this, &TForm1::Novo1Click);
  LigaAccao(SpeedButton1, this, &TForm1::Novo1Click);
  LigaAccao(Abrir1, this, &TForm1::LoadButtonClick);
  LigaAccao(OpenButton, this, &TForm1::LoadButtonClick);
  LigaAccao(Guardar1, this, &TForm1::SaveButtonClick);
  LigaAccao(SaveButton, this, &TForm1::SaveButtonClick);
  LigaAccao(GuardarAs1, this, &TForm1::GuardarAs1Click);
  LigaAccao(SaveAsButton, this, &TForm1::GuardarAs1Click);
  LigaAccao(Ler1, this, &TForm1::Ler1Click);
  LigaAccao(Ler2, this, &TForm1::Ler1Click);
  LigaAccao(Fechar1, this, &TForm1::Fechar1Click);
  // Help
  LigaAccao(Ajuda1, this, &TForm1::Ajuda1Click);
  LigaAccao(HelpButton, this, &TForm1::HelpButtonClick);
  LigaAccao(Creditos1, this, &TForm1::Creditos1Click);
  // Edit
  LigaAccao(Reiniciar, this, &TForm1::ReiniciarClick);
  LigaAccao(Origem1, this, &TForm1::Origem1Click);
  LigaAccao(Escala1, this, &TForm1::Escala1Click);
  LigaAccao(Projectar1, this, &TForm1::Projectar1Click);
  LigaAccao(Layer1, this, &TForm1::Layer1Click);
  LigaAccao(Arrastar1, this, &TForm1::Move_Tela_ButtonClick);
  LigaAccao(Move_Tela_Button, this, &TForm1::Move_Tela_ButtonClick);
  LigaAccao(Extents, this, &TForm1::ExtentsClick);
  LigaAccao(ViewButton, this, &TForm1::ViewButtonClick);
  LigaAccao(UndoButton, this, &TForm1::UndoButtonClick);
  // Element
  LigaAccao(Procurar, this, &TForm1::ProcurarClick);
  LigaAccao(FindSection1, this, &TForm1::FindSection1Click);
  LigaAccao(Inserir1, this, &TForm1::ElemntButtonClick);
  LigaAccao(ElemntButton, this, &TForm1::ElemntButtonClick);
  LigaAccao(Eliminar1, this, &TForm1::EraseButtonClick);
  LigaAccao(EraseButton, this, &TForm1::EraseButtonClick);
  LigaAccao(Copiar1, this, &TForm1::CopyButtonClick);
  LigaAccao(CopyButton, this, &TForm1::CopyButtonClick);
  LigaAccao(Mover1, this, &TForm1::MoveButtonClick);
  LigaAccao(MoveButton, this, &TForm1::MoveButtonClick);
  LigaAccao(InserirNo1, this, &TForm1::InsertButtonClick);
  LigaAccao(InsertButton, this, &TForm1::InsertButtonClick);
  LigaAccao(Medir1, this, &TForm1::DistanceButtonClick);
  LigaAccao(DistanceButton, this, &TForm1::DistanceButtonClick);
  LigaAccao(Rodar1, this, &TForm1::RotateButtonClick);
  LigaAccao(RotateButton, this, &TForm1::RotateButtonClick);
  LigaAccao(Extender1, this, &TForm1::ExtendButtonClick);
  LigaAccao(ExtendButton, this, &TForm1::ExtendButtonClick);
  // Format
  LigaAccao(Apoios1, this, &TForm1::ApoioButtonClick);
  LigaAccao(ApoioButton, this, &TForm1::ApoioButtonClick);
  LigaAccao(Geometria1, this, &TForm1::GeometriaButtonClick);
  LigaAccao(GeometriaButton, this, &TForm1::GeometriaButtonClick);
  LigaAccao(Cargas1, this, &TForm1::CargaButtonClick);
  LigaAccao(CargaButton, this, &TForm1::CargaButtonClick);
  LigaAccao(CargasPontuais1, this, &TForm1::PontuaisButtonClick);
  LigaAccao(PontuaisButton, this, &TForm1::PontuaisButtonClick);
  LigaAccao(Lajes1, this, &TForm1::LajeButtonClick);
  LigaAccao(LajeButton, this, &TForm1::LajeButtonClick);
  LigaAccao(Opcoes1, this, &TForm1::Opcoes1Click);
  // Calculate: a menu item with a toolbar button does exactly what the button does
  // (its stage check and the stage it records), so a result counts wherever it was
  // started.
  LigaAccao(PreparaEstrutura1, this, &TForm1::PreparaEstrutura1Click);
  // Rigidity, efforts, reactions, envelope, self weight and earthquake share their button's
  // handler; Prepare Structure and Combinations have handlers of their own.
  LigaAccao(Rigidez, this, &TForm1::RigidezButtonClick);
  LigaAccao(Esforcos1, this, &TForm1::EsforcosButtonClick);
  LigaAccao(Reaccoes1, this, &TForm1::ReaccoesButtonClick);
  LigaAccao(Combinacoes1, this, &TForm1::Combinacoes1Click);
  LigaAccao(Envolvente1, this, &TForm1::EnvolventeButtonClick);
  LigaAccao(PP1, this, &TForm1::PesoButtonClick);
  LigaAccao(CalculaSismos1, this, &TForm1::SismoButtonClick);
  LigaAccao(ExportarPropriedades1, this, &TForm1::ExportarPropriedades1Click);
  LigaAccao(PrepareButton, this, &TForm1::PrepareButtonClick);
  LigaAccao(RigidezButton, this, &TForm1::RigidezButtonClick);
  LigaAccao(PesoButton, this, &TForm1::PesoButtonClick);
  LigaAccao(SismoButton, this, &TForm1::SismoButtonClick);
  LigaAccao(EsforcosButton, this, &TForm1::EsforcosButtonClick);
  LigaAccao(EnvolventeButton, this, &TForm1::EnvolventeButtonClick);
  LigaAccao(ReaccoesButton, this, &TForm1::ReaccoesButtonClick);
  // Diagrams
  for (QAction* a : {EsforcoAxial1, EsforcoTransverso2, EsforcoTransverso3, MomentoFlector2, MomentoFlector3,
                     MomentoTorsor1, Deformada1, EstabilidadeAco1})
    LigaAccao(a, this, &TForm1::EsforcoTransverso2Click);
  // The diagram buttons have handlers of their own, apart from the menu items above.
  LigaAccao(M3Button, this, &TForm1::M3ButtonClick);
  LigaAccao(M2Button, this, &TForm1::M2ButtonClick);
  LigaAccao(DeformadaButton, this, &TForm1::DeformadaButtonClick);
  // Design
  LigaAccao(BetaoArmado1, this, &TForm1::BetaoArmado1Click);
  LigaAccao(BetaoButton, this, &TForm1::BetaoButtonClick);
  LigaAccao(PlacasBetao1, this, &TForm1::PlacasBetao1Click);
  LigaAccao(PlacaButton, this, &TForm1::PlacaButtonClick);
  LigaAccao(Fundaoes1, this, &TForm1::Fundaoes1Click);
  LigaAccao(FundacaoButton, this, &TForm1::FundacaoButtonClick);
  // View controls
  Liga(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(ScrollBar1); });
  Liga(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(ScrollBar2); });
  Liga(Projectar, &QCheckBox::toggled, this, [this] { ProjectarClick(Projectar); });
  Liga(LayerButton, &QCheckBox::toggled, this, [this] { LayerButtonClick(LayerButton); });
  Liga(CheckListBox1, &QListWidget::itemClicked, this, [this] { CheckListBox1Click(CheckListBox1); });
  LigaAccao(Teste1, this, &TForm1::Teste1Click);
  // The menu opens only while AutoPopup is set. The point is in view coordinates, so it is mapped
  // to the screen first.
  Liga(Image1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (AutoPopup) PopupMenu1->popup(Image1->mapToGlobal(p));
  });
  // Mouse on the view
  Liga(Image1, &VistaDesenho::RatoPremido, this,
       [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseDown(b, m, x, y); });
  Liga(Image1, &VistaDesenho::RatoMovido, this,
       [this](Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseMove(b, m, x, y); });
  Liga(Image1, &VistaDesenho::RatoLargado, this,
       [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { Image1MouseUp(b, m, x, y); });
  Liga(Image1, &VistaDesenho::Clique, this, [this] { Image1Click(Image1); });
}

// Must follow every replacement of ImagemDesenho (FormCreate, Dispoe) for the view to show the new
// picture.
void TForm1::MostraDesenho() { Image1->DefineImagem(ImagemDesenho); }

// ---- Life cycle ----

void TForm1::FormCreate() {
  // 1. "Projecting" ticked, "Layer" unticked.
  Projectar->setChecked(true);
  LayerButton->setChecked(false);
  // 2. View state start values (origin, work-plane point, view vectors, pan offsets).
  IniciaVista();
  // 3. Empty model and selection lists, empty journal, empty frame-design work lists.
  EsvaziaModelo();
  EsvaziaSeleccao();
  ReiniciaDesfazer();
  IniciaListasDimensionamento();
  // The floor division of "Prepare Structure" draws over this window's view.
  passosAnalise().DividirLaje = [] {
    bool Comte = false;
    if (Form1) Form1->DividirLajeClick(nullptr, Comte);
    else ::DividirLajeClick(Comte);
    return Comte;
  };
  // 4. The off-screen drawing, 640 x 480, shown in the view at (0, 0).
  ImagemDesenho = QImage(640, 480, QImage::Format_RGB32);
  ImagemDesenho.fill(Qt::white);
  // Placed again at the fixed view corner after the image is given.
  Image1->move(kEsquerdaVista, kTopoVista);
  MostraDesenho();
  // 5. The whole screen.
  if (QScreen* ecra = QGuiApplication::primaryScreen()) setGeometry(0, 0, ecra->size().width(), ecra->size().height());
  // 6. Select mode on, no diagram.
  ModoSeleccao = true;
  TipoDiagrama = 0;
  // 7. The configuration, then the analysis is out of date.
  LeConfiguracao();
  // Runs after the configuration is read, so the program always starts with no valid analysis.
  InvalidaCalculo();
  // 8. Window captions.
  PreencheTitulos();
  setWindowTitle(TitulosForms[1]);
  // 9. A document named on the command line.
  if (DocumentoDaLinhaComando(ArgumentosPrograma)) LoadButtonClick(ComboBox1);
}

void TForm1::FormActivate() {
  // Each activation maximises the window again if it is not already maximised.
  if (!isMaximized()) showMaximized();
}

void TForm1::FormResize() {
  // Skipped while minimised, so the picture and controls are not rebuilt for the minimised size.
  if (isMinimized()) return;
  Dispoe(width(), height());
  // While AjusteAoMostrar is set, that is in the second after the first show, every resize fits
  // the model to the new picture size.
  if (AjusteAoMostrar && isVisible())
    AjustaExtents(Vista, EscalaDesenho, ImagemDesenho.width(), ImagemDesenho.height());
  ProjectaPontos();
}

void TForm1::Dispoe(int W, int H) {
  // A new white picture on each call, so the drawing must be projected again; FormResize calls
  // ProjectaPontos after this. For a 1280x800 window the picture is 1203x591, and std::max keeps
  // each size at least 1 for tiny windows.
  ImagemDesenho = QImage(std::max(1, W - 77), std::max(1, H - 209), QImage::Format_RGB32);
  ImagemDesenho.fill(Qt::white);
  MostraDesenho();
  // For 1280x800: the horizontal bar at y = 641, as wide as the picture; the vertical bar at x =
  // 1230, as tall as the picture.
  ScrollBar1->setGeometry(kEsquerdaVista, H - 159, std::max(1, W - 77), 16);
  ScrollBar2->setGeometry(W - 50, kTopoVista, 16, std::max(1, H - 209));
  ComboBox1->move(kEsquerdaVista, H - 135);
  ComboBox1->resize(190, ComboBox1->sizeHint().height());
  // The history list sits just under the box, and together they are 100 pixels high, the height of
  // ListBox1.
  HistoricoComboBox1->setGeometry(kEsquerdaVista, H - 135 + ComboBox1->height(), 190,
                                  std::max(1, 100 - ComboBox1->height()));
  // The view's controls at the right, the message list as wide as the room left;
  // the cursor's coordinates under the layers.
  const int direita = std::max(545, W - 17 - 245);
  ListBox1->setGeometry(205, H - 135, direita - 10 - 205, 100);
  LayerButton->setGeometry(direita + 95, H - 135, 110, 18);
  CheckListBox1->setGeometry(direita + 95, H - 115, 110, 60);
  Projectar->setGeometry(direita, H - 85, 95, 18);
  Label1->setGeometry(direita, H - 52, 240, 18);
  ControlBar1->resize(std::max(1, W - 17), ControlBar1->height());
}

bool TForm1::FormClose() {
  // Only unsaved changes are asked about; Yes saves to the current document (Save
  // As for an unnamed one), No ends without saving, Cancel keeps working. A
  // cancelled or failed save keeps the program running too.
  // A further request to end while the question is open (another signal, the
  // close box again) is the same request: it is not asked twice.
  if (Fechando) return false;
  {
    // Fim resets Fechando on every way out of this block, the early return included, so only a
    // question still open blocks a new request.
    Fechando = true;
    struct Fim {
      bool& f;
      ~Fim() { f = false; }
    } fim{Fechando};
    // The window title passes through the save, and whatever title the save leaves is shown again,
    // even when the save is refused.
    JanelaDocumento j;
    j.Titulo = windowTitle();
    const bool ok = GuardaAntesDeLargar(j, QStringLiteral("Save file before exit?"), true);
    setWindowTitle(j.Titulo);
    if (!ok) return false;
  }
  // Reached only when the work was saved or discarded: the settings are written and the design
  // window Form15 is closed if it exists.
  GravaConfiguracao();
  if (Form15) Form15->close();
  return true;
}

void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Only a change that leaves this window active runs FormActivate, which maximises it again.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Guarda([this] { FormActivate(); });
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // Every size change, the first show included, lays out again through FormResize.
  Guarda([this] { FormResize(); });
}

void TForm1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // A document read before the window was shown is fitted to the picture it now has,
  // and again to the size the window takes just after it is shown (maximised).
  if (!AjusteAoMostrar || isMinimized()) return;
  Guarda([this] { ExtentsClick(Extents); });
  // Ends the fitting on resize that FormResize does after a second, once the maximised size has
  // been taken.
  QTimer::singleShot(1000, this, [this] { AjusteAoMostrar = false; });
}

void TForm1::closeEvent(QCloseEvent* e) {
  // The window itself never closes: the program ends by closing the opening window.
  e->ignore();
  // While the window is disabled, the close request is dropped with no question.
  if (!isEnabled()) return;  // a dialog or design window is open
  Guarda([this] { FormClose(); });
}

void TForm1::wheelEvent(QWheelEvent* e) {
  // One zoom step per notch (120 units); finer wheels and touch pads add up.
  static int resto = 0;
  const int d = e->angleDelta().y();
  e->accept();
  if (d == 0) return;
  // For example, a remainder of 80 followed by -40 starts again from 0 and becomes -40, with no
  // zoom in between.
  if ((resto < 0) != (d < 0)) resto = 0;  // a change of direction starts afresh
  resto += d;
  // Negative movement zooms down and positive zooms up, one call for each 120 gathered.
  for (; resto <= -120; resto += 120) Guarda([this] { FormMouseWheelDown(this); });
  for (; resto >= 120; resto -= 120) Guarda([this] { FormMouseWheelUp(this); });
}

// ---- Commands of the main window ----

void TForm1::LeConfiguracao() { LeConfig(); }

void TForm1::GravaConfiguracao() { GravaConfig(); }

// Writes the configuration at once, without waiting for the program to end.
void TForm1::Button1Click(QObject*) { GravaConfig(); }

// close() always reaches closeEvent, which ignores it and asks about unsaved work through
// FormClose.
void TForm1::Fechar1Click(QObject*) { close(); }

void TForm1::ReiniciarClick(QObject*) {
  // As New, unsaved work is asked about first; the empty model that follows has no
  // document name.
  JanelaDocumento j;
  j.Titulo = windowTitle();
  // A cancelled or failed question leaves the title, the messages and the model as they were.
  if (!ComandoReiniciar(j)) return;
  setWindowTitle(j.Titulo);
  // The messages of the old model are cleared before the new one is made.
  ListBox1->clear();
  NovoDocumento();
  // The analysis and any design were of the model now gone: they must be redone.
  InvalidaCalculo();
  ProjectaPontos();
}

void TForm1::Ajuda1Click(QObject*) {
  // The page shipped with the program, shown by the desktop's browser.
  const QString pagina =
      CaminhoAjuda(PastaInstalacao.isEmpty() ? QCoreApplication::applicationDirPath() : PastaInstalacao);
  // Shown by the desktop only when the file exists and AbrirUrl succeeds. Otherwise the path is
  // given in the platform's separators so that it can be opened by hand.
  if (QFileInfo(pagina).isFile() && caixas().AbrirUrl(QUrl::fromLocalFile(pagina).toString())) return;
  MensagemInfo(QStringLiteral("The help page could not be shown here. Open this file in a web browser:\n") +
               QDir::toNativeSeparators(pagina));
}

void TForm1::HelpButtonClick(QObject* Sender) { Ajuda1Click(Sender); }

// Opens the credits window, Form16, through AbreJanelaB like the options window.
void TForm1::Creditos1Click(QObject*) { AbreJanelaB(Form16); }

void TForm1::Opcoes1Click(QObject*) { AbreJanelaB(Form14); }

void TForm1::BetaoArmado1Click(QObject*) {
  AbreJanelaB(Form10);
  // AbreJanelaB may leave Form10 null, and then nothing further is done.
  if (!Form10) return;
  // Activated here explicitly so that its state, the design button among it, is current before it
  // is read.
  Form10->FormActivate();
  if (Form10->DimensionaButton->isEnabled()) DimensionamentoTemResultados();  // not as the viewer
}
