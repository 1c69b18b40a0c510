// Main window (Form1): menus, toolbars, the view and its controls, and the handlers
// of every command. Slots run through the error-box guard (workspace/ui/Guarda.h).
//
// Handlers take the sender like the menu and button signals give it (the QAction or
// button); code may call them with nullptr. Each module defines its handlers in its
// own file.
#pragma once

#include "workspace/core/EstadoVista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <optional>

struct Apontar;

class VistaDesenho;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);

  // ---- Menus (MainMenu1) ----
  QMenuBar* MainMenu1 = nullptr;
  QMenu* Ficheiro1 = nullptr;   // "&File"
  QMenu* Editar1 = nullptr;     // "&Edit"
  QMenu* Elemento1 = nullptr;   // "E&lement"
  QMenu* Formatar1 = nullptr;   // "&Format"
  QMenu* Calcular1 = nullptr;   // "&Calculate"
  QMenu* Diagramas1 = nullptr;  // "&Diagrams"
  QMenu* Dimensionar1 = nullptr;  // "D&esign"
  QMenu* Ajuda2 = nullptr;      // "Help"
  // File
  QAction* Novo1 = nullptr;
  QAction* Abrir1 = nullptr;
  QAction* Guardar1 = nullptr;
  QAction* GuardarAs1 = nullptr;
  QAction* Ler1 = nullptr;  // "1." recent document
  QAction* Ler2 = nullptr;  // "2."
  QAction* Fechar1 = nullptr;
  // Help
  QAction* Ajuda1 = nullptr;
  QAction* Creditos1 = nullptr;
  // Edit
  QAction* Reiniciar = nullptr;
  QAction* Origem1 = nullptr;
  QAction* Escala1 = nullptr;
  QAction* Projectar1 = nullptr;
  QAction* Layer1 = nullptr;
  QAction* Arrastar1 = nullptr;  // "&Drag"
  // Element
  QAction* Procurar = nullptr;
  QAction* FindSection1 = nullptr;
  QAction* Inserir1 = nullptr;
  QAction* Eliminar1 = nullptr;
  QAction* Copiar1 = nullptr;
  QAction* Mover1 = nullptr;
  QAction* InserirNo1 = nullptr;
  QAction* Medir1 = nullptr;
  QAction* Rodar1 = nullptr;
  QAction* Extender1 = nullptr;
  // Format
  QAction* Apoios1 = nullptr;
  QAction* Geometria1 = nullptr;
  QAction* Cargas1 = nullptr;          // "Load Qi"
  QAction* CargasPontuais1 = nullptr;  // "Load Pi"
  QAction* Lajes1 = nullptr;           // "Plates"
  QAction* Opcoes1 = nullptr;          // "Option"
  // Calculate
  QAction* PreparaEstrutura1 = nullptr;
  QAction* Rigidez = nullptr;
  QAction* Esforcos1 = nullptr;
  QAction* Reaccoes1 = nullptr;
  QAction* Combinacoes1 = nullptr;
  QAction* Envolvente1 = nullptr;
  QAction* PP1 = nullptr;
  QAction* CalculaSismos1 = nullptr;
  QAction* ExportarPropriedades1 = nullptr;
  // Diagrams (all run EsforcoTransverso2Click, which tells them apart by the sender)
  QAction* EsforcoAxial1 = nullptr;
  QAction* EsforcoTransverso2 = nullptr;
  QAction* EsforcoTransverso3 = nullptr;
  QAction* MomentoFlector2 = nullptr;
  QAction* MomentoFlector3 = nullptr;
  QAction* MomentoTorsor1 = nullptr;
  QAction* Deformada1 = nullptr;
  // Design
  QAction* EstabilidadeAco1 = nullptr;  // "Steel Stability"
  QAction* BetaoArmado1 = nullptr;      // "Reinforcement "
  QAction* PlacasBetao1 = nullptr;      // "Concrete Surface"
  QAction* Fundaoes1 = nullptr;         // "Foundation"

  // ---- Toolbars (five, in ControlBar1) ----
  QWidget* ControlBar1 = nullptr;
  QToolBar* ToolBarFicheiro = nullptr;
  QToolBar* ToolBarVista = nullptr;
  QToolBar* ToolBarElementos = nullptr;
  QToolBar* ToolBarPropriedades = nullptr;
  QToolBar* ToolBarCalculo = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* OpenButton = nullptr;
  QToolButton* SaveButton = nullptr;
  QToolButton* SaveAsButton = nullptr;
  QToolButton* HelpButton = nullptr;
  QToolButton* Move_Tela_Button = nullptr;
  QToolButton* Extents = nullptr;
  QToolButton* ViewButton = nullptr;
  QToolButton* UndoButton = nullptr;
  QToolButton* ElemntButton = nullptr;
  QToolButton* EraseButton = nullptr;
  QToolButton* CopyButton = nullptr;
  QToolButton* MoveButton = nullptr;
  QToolButton* InsertButton = nullptr;
  QToolButton* DistanceButton = nullptr;
  QToolButton* RotateButton = nullptr;
  QToolButton* ExtendButton = nullptr;
  QToolButton* ApoioButton = nullptr;
  QToolButton* GeometriaButton = nullptr;
  QToolButton* CargaButton = nullptr;
  QToolButton* PontuaisButton = nullptr;
  QToolButton* LajeButton = nullptr;
  QToolButton* PrepareButton = nullptr;
  QToolButton* RigidezButton = nullptr;
  QToolButton* PesoButton = nullptr;
  QToolButton* SismoButton = nullptr;
  QToolButton* EsforcosButton = nullptr;
  QToolButton* EnvolventeButton = nullptr;
  QToolButton* ReaccoesButton = nullptr;
  QToolButton* M3Button = nullptr;
  QToolButton* M2Button = nullptr;
  QToolButton* DeformadaButton = nullptr;
  QToolButton* BetaoButton = nullptr;
  QToolButton* PlacaButton = nullptr;
  QToolButton* FundacaoButton = nullptr;

  // ---- The view and its controls ----
  // Off-screen drawing, RGB32, copied into Image1 to show: the view's one picture
  // (workspace/core/EstadoVista.h), which the analysis diagrams draw onto too.
  QImage& ImagemDesenho = ::ImagemDesenho;
  VistaDesenho* Image1 = nullptr;  // the view
  QScrollBar* ScrollBar1 = nullptr;  // horizontal view angle
  QScrollBar* ScrollBar2 = nullptr;  // vertical view angle
  QComboBox* ComboBox1 = nullptr;    // command box; its items are the history, newest first
  QListView* HistoricoComboBox1 = nullptr;  // the history always shown under the command box
  QListWidget* ListBox1 = nullptr;   // message list
  QLabel* Label1 = nullptr;          // cursor coordinates
  QCheckBox* LayerButton = nullptr;  // "Layer"
  QListWidget* CheckListBox1 = nullptr;  // layer list (checkable items)
  QCheckBox* Projectar = nullptr;    // "Projecting"
  // Context menu of the view; it opens on a right click only while AutoPopup is on.
  QMenu* PopupMenu1 = nullptr;
  QAction* Teste1 = nullptr;       // "Cut"
  QAction* Paste1 = nullptr;       // "Copy"
  QAction* Cut1 = nullptr;         // "Paste"
  QAction* Properties1 = nullptr;  // "Properties"
  bool AutoPopup = false;

  // Shows ImagemDesenho in the view (copies it into Image1).
  void MostraDesenho();
  // Places the controls for a window of W x H pixels and remakes ImagemDesenho
  // (W - 77 by H - 209, at least 1 x 1).
  void Dispoe(int W, int H);
  // A document was read before the window was shown: showing the window and the
  // resizes of its first second fit the view to it.
  bool AjusteAoMostrar = false;

  // Hooks of FormCreate and FormClose filled by the view and options modules.
  void IniciaVista();        // view state start values
  void LeConfiguracao();     // reads the configuration file
  void GravaConfiguracao();  // writes the configuration file
  // Writes the configuration file (bound to no control).
  void Button1Click(QObject* Sender = nullptr);

 public slots:
  // ---- Life cycle ----
  void FormCreate();
  void FormActivate();
  void FormResize();
  // Closing; false when the close was abandoned (Cancel, or the user's save did not
  // happen) or when a close is already asking.
  bool FormClose();

  // ---- File ----
  void Novo1Click(QObject* Sender = nullptr);
  void LoadButtonClick(QObject* Sender = nullptr);
  void SaveButtonClick(QObject* Sender = nullptr);
  // True when the file was written; false when cancelled or failed.
  bool GuardarAs1Click(QObject* Sender = nullptr);
  void Ler1Click(QObject* Sender = nullptr);
  void Fechar1Click(QObject* Sender = nullptr);
  // ---- Help ----
  void Ajuda1Click(QObject* Sender = nullptr);
  void HelpButtonClick(QObject* Sender = nullptr);
  void Creditos1Click(QObject* Sender = nullptr);
  // ---- Edit ----
  void ReiniciarClick(QObject* Sender = nullptr);
  void Origem1Click(QObject* Sender = nullptr);
  void Escala1Click(QObject* Sender = nullptr);
  void Projectar1Click(QObject* Sender = nullptr);
  void Layer1Click(QObject* Sender = nullptr);
  void Move_Tela_ButtonClick(QObject* Sender = nullptr);
  void ExtentsClick(QObject* Sender = nullptr);
  void ViewButtonClick(QObject* Sender = nullptr);
  void UndoButtonClick(QObject* Sender = nullptr);
  // Every tool off (the ten tools, the floor tool and the pan tool), select mode,
  // nothing being drawn or waiting for a point: a new document starts at rest.
  void SoltaFerramentas();
  // After New, Open, a recent document or Restart: tools off and no design of the
  // earlier document left in any list or picture.
  void NovoDocumento();
  // After Open or a recent document: the view fitted to the model read (at the
  // first resize when the window is not shown yet).
  void MostraDocumentoLido();
  // ---- Element ----
  void ProcurarClick(QObject* Sender = nullptr);
  void FindSection1Click(QObject* Sender = nullptr);
  void ElemntButtonClick(QObject* Sender = nullptr);
  void EraseButtonClick(QObject* Sender = nullptr);
  void CopyButtonClick(QObject* Sender = nullptr);
  void MoveButtonClick(QObject* Sender = nullptr);
  void InsertButtonClick(QObject* Sender = nullptr);
  void DistanceButtonClick(QObject* Sender = nullptr);
  void RotateButtonClick(QObject* Sender = nullptr);
  void ExtendButtonClick(QObject* Sender = nullptr);
  // ---- Format ----
  void ApoioButtonClick(QObject* Sender = nullptr);
  void GeometriaButtonClick(QObject* Sender = nullptr);
  void CargaButtonClick(QObject* Sender = nullptr);
  void PontuaisButtonClick(QObject* Sender = nullptr);
  void LajeButtonClick(QObject* Sender = nullptr);
  void Opcoes1Click(QObject* Sender = nullptr);
  // ---- Calculate ----
  void PreparaEstrutura1Click(QObject* Sender = nullptr);
  void RigidezClick(QObject* Sender = nullptr);
  void Esforcos1Click(QObject* Sender = nullptr);
  void Reaccoes1Click(QObject* Sender = nullptr);
  void Combinacoes1Click(QObject* Sender = nullptr);
  void Envolvente1Click(QObject* Sender = nullptr);
  void PP1Click(QObject* Sender = nullptr);
  void CalculaSismos1Click(QObject* Sender = nullptr);
  void ExportarPropriedades1Click(QObject* Sender = nullptr);
  void PrepareButtonClick(QObject* Sender = nullptr);
  void RigidezButtonClick(QObject* Sender = nullptr);
  void PesoButtonClick(QObject* Sender = nullptr);
  void SismoButtonClick(QObject* Sender = nullptr);
  void EsforcosButtonClick(QObject* Sender = nullptr);
  void EnvolventeButtonClick(QObject* Sender = nullptr);
  void ReaccoesButtonClick(QObject* Sender = nullptr);
  // ---- Diagrams ----
  void EsforcoTransverso2Click(QObject* Sender = nullptr);
  // "Steel Stability" (Design menu, through EsforcoTransverso2Click).
  void VerificaEstabilidadeAco();
  void M3ButtonClick(QObject* Sender = nullptr);
  void M2ButtonClick(QObject* Sender = nullptr);
  void DeformadaButtonClick(QObject* Sender = nullptr);
  // ---- Design ----
  void BetaoArmado1Click(QObject* Sender = nullptr);
  void Pilares1Click(QObject* Sender = nullptr);  // column window; bound to no control
  // Lists in ListBox1 the polynomial of the diagram on screen for the bar with these ends.
  void ListaEquacoesElemento(const Apontar& barra);
  // The floor division of "Prepare Structure"; draws the influence pieces of the
  // floors that only allocate their loads over the view.
  void DividirLajeClick(QObject* Sender, bool& Comte);
  // Rebuilds the single-case polynomials from the present end forces (no solve).
  void CalculaEqu();
  void BetaoButtonClick(QObject* Sender = nullptr);
  void PlacasBetao1Click(QObject* Sender = nullptr);
  void Fundaoes1Click(QObject* Sender = nullptr);
  void PlacaButtonClick(QObject* Sender = nullptr);
  void FundacaoButtonClick(QObject* Sender = nullptr);
  // ---- View controls ----
  void ScrollBar1Change(QObject* Sender = nullptr);
  void ScrollBar2Change(QObject* Sender = nullptr);
  void ProjectarClick(QObject* Sender = nullptr);
  void LayerButtonClick(QObject* Sender = nullptr);
  void CheckListBox1Click(QObject* Sender = nullptr);
  void FormMouseWheelDown(QObject* Sender = nullptr);
  void FormMouseWheelUp(QObject* Sender = nullptr);
  void Teste1Click(QObject* Sender = nullptr);  // "Cut" of the view's context menu
  // ---- Mouse on the view (X, Y pixels of Image1, y downward) ----
  void Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void Image1MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers Shift, int X, int Y);
  void Image1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void Image1Click(QObject* Sender = nullptr);

  // Redraws the model into ImagemDesenho and shows it.
  void ProjectaPontos();
  // Takes the state of the view's controls (angles, "Projecting", "Layer", the
  // layer ticks) into the view state, as a redraw does.
  void LeVista();

  // ---- Picking and drawing with the mouse ----
  // Box selection with two pixel corners; SoSeleccionados only re-highlights.
  void SeleccionaBox(QPoint Box1, QPoint Box2, bool SoSeleccionados);
  // Preview of the Copy and Move tools: the selection drawn at the cursor (pixels).
  void ArrastaElementos(double x, double y);
  // The clicked route of the tools: a right press in select mode (model point and pixels).
  // The point used is the one the command box holds.
  void AccionaButton(double x1, double y1, double z1, double x, double y);
  // ---- The ten edit tools and the command box ----
  // True when one of the ten tool buttons is on.
  bool BotaoSeleccionado();
  // The typed route: Esc (27) and Enter (13) from the command box and the view's
  // controls; other keys are left alone.
  void ComboBox1KeyPress(QObject* Sender, QChar& Key);
  // Puts a text at the top of the command box's history.
  void InsereHistorico(const QString& Texto);

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  // Esc and Enter that no control took (the focus on the window itself after a
  // dialog, or on a toolbar button) act as in the command box.
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool Fechando = false;  // FormClose is asking about unsaved changes
  void CriaMenus();
  void CriaBarras();
  void CriaControlos();
  void LigaComandos();
  // Tools: switching one on or off (refused while another is on).
  void MudaFerramenta(QToolButton* Botao, const QString& Dica, const QString& Recusa, bool LimpaPontos);
  // Endings of Enter: the box text to the history, then the selection emptied and
  // the view redrawn; or only the latter.
  void FimHistorico();
  void FimSeleccao();
  void TeclaEsc();
  void TeclaEnter();
  // A typed first point of Copy or Move stays in the box to be edited, selected
  // whole so that the second point typed replaces it.
  void PrimeiroPontoFica();
  // A point typed with the Insert tool on: first or second end of a bar.
  void BarraTeclada(const QString& Texto, const Ponto& P);
  // Routes Esc and Enter of the command box and the view's controls to ComboBox1KeyPress.
  void LigaTeclas();
};

extern TForm1* Form1;

// The document to open at start from the arguments left after Qt took its own
// (without the program name): none when there is none or the first is exactly "s";
// the first argument as given when it names an existing file; otherwise the first
// argument without its first character (none when nothing is left).
std::optional<QString> DocumentoDaLinhaComando(const QStringList& argumentos);
// The arguments the program was started with (without the program name); set by main.
extern QStringList ArgumentosPrograma;
// The folder the shipped files are looked for from (CaminhoAjuda); empty means the
// executable's folder. Tests point it at the build tree.
extern QString PastaInstalacao;
