// The window framework shared by the design windows (frame, slab, footing and
// column): picture with a 3D view or one drawing sheet, pan, wheel zoom, view
// angles, fit to extents, sheet list and the return to the main window. Each window
// configures what it has and what redraws, and draws its own content.
#pragma once

#include "design_frames/core/Dxf.h"
#include "design_frames/core/Vista3D.h"
#include "workspace/core/Registos.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>

class VistaDesenho;

class JanelaDimensionamento : public QWidget {
  Q_OBJECT
 public:
  // What a window has and does differently.
  struct Configuracao {
    QString titulo;          // caption set at activation; empty: not set
    QString tituloEscala;    // scale prompt
    QString promptEscala;
    QString angulo2Inicial;  // Edit2's text at activation ("-30" or "40")
    bool angulos = true;     // angle edits and scroll bars
    bool ajustaNaActivacao = false;  // scroll bars, fit and redraw after the prompt
    bool marcaImagem3D = true;       // "Image 3D" checked at activation
    int sentidoRoda = 1;             // +1: wheel up zooms in; -1 reversed; 0: no wheel
    QString erroAngulo;              // bad angle text; empty: silently 0
    QString erroExtensao;            // "Extents View" without the sheet's extents; empty: no button
    bool extensaoSoFolhas = false;   // "Extents View" fits sheets only
    bool meioArmaPan = true;         // the middle button switches pan mode on
    bool meioPan = true;             // the middle button pans
    bool radioRedesenha = true;      // "Image 3D"/"Image 2D" redraw
    bool listaRedesenha = true;      // a click in the sheet list redraws
    bool primeiraFolha2D = false;    // "Image 2D" with no sheet chosen chooses the first
    bool anguloRedesenha = true;     // the scroll bars redraw
    bool rodaRedesenha = true;
    bool resize = true;              // the window lays its controls out when resized
    bool folhas = true;              // sheet list, "Calculate", "Dxf", "Ok", messages
    bool radio = true;               // "Image 3D" / "Image 2D"
    int colunaDxf = 102;             // "Dxf" at W - colunaDxf
    std::optional<JanelaDxf> dxf;    // what "Dxf" writes; none: no DXF export
  };

  JanelaDimensionamento(const Configuracao& c, QWidget* parent = nullptr);

  // State.
  double EscalaDimensionamento = 150;
  double DeslocamentoXDim = 0, DeslocamentoYDim = 0;
  double AgarreX = 0, AgarreY = 0;
  QImage ImagemVista, ImagemFolha;
  double XMinVista = 1000, XMaxVista = -1000, YMinVista = 1000, YMaxVista = -1000;
  Ponto VistaDim, OrigemDim;

  // Controls (null when the window has none).
  VistaDesenho* Image1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QToolButton* Move_Tela_Button = nullptr;
  QPushButton* DimensionaButton = nullptr;  // "Calculate"
  QRadioButton* RadioButton1 = nullptr;     // "Image 3D"
  QRadioButton* RadioButton2 = nullptr;     // "Image 2D"
  QListWidget* ListBox2 = nullptr;          // sheet numbers
  QPushButton* DxfButton = nullptr;         // "Dxf"
  QPushButton* Extents = nullptr;           // "Extents View"
  QListWidget* ListBox1 = nullptr;          // design messages
  QLabel* Label2 = nullptr;                 // cursor coordinates
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;

  // Event handlers.
  void FormActivate();
  virtual void FormClose();
  void CancelButtonClick();
  void FormResize();
  void Move_Tela_ButtonClick();
  void Image1MouseDown(Qt::MouseButton botao, int X, int Y);
  void Image1MouseMove(Qt::MouseButtons botoes, int X, int Y);
  // A wheel turn of `delta` units (120 a step; positive is up).
  void FormMouseWheel(int delta);
  void FormMouseWheelDown();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Edit1Exit();
  void Edit2Exit();
  void ExtentsClick();
  // "Extents View" done for the result of a press: the view or the sheet shown
  // fitted to the picture, without a message when there is nothing to fit.
  void AjustaResultado();
  // "Image 3D", "Image 2D" and a click in the sheet list show the view chosen, fitted
  // (when it has extents); a sheet clicked in the list is shown in the sheet view.
  void RadioButton1Click();
  void RadioButton2Click();
  void ListBox2Click();
  // The view chosen fitted to its extents when it has some, then redrawn.
  void MostraEscolhida();
  // "Dxf": the window's files, entities left out reported in ListBox1.
  void DxfButtonClick();

  // The redraw: new bitmaps the picture's size, then the window's own drawing.
  void AtualizaTela();
  // Forgets what the window showed of an earlier document: messages, sheet list
  // and both bitmaps; the picture goes blank.
  void Esvazia();
  // Pan mode (the pan button's state).
  bool ModoPan() const;
  // The sheet number chosen in the list (selected index + 1; 0 with none).
  int FolhaEscolhida() const;
  // Horizontal and vertical view angle (radians) from the angle edits.
  double AnguloH() const;
  double AnguloV() const;

 protected:
  // Draws the window's content into the bitmaps and shows one of them.
  virtual void Desenha() = 0;
  // The window's sheet list (for "Extents View"); null when it has none.
  virtual const ListaFolhas* Folhas() const { return nullptr; }
  // Back to the main window.
  virtual void Sai() = 0;
  // After the scale prompt and before the framework's own activation steps.
  virtual void DepoisDaEscala() {}
  // Lays out controls that only this window has.
  virtual void ArrumaProprios(int, int) {}
  // The view state of a 3D drawing: angles, scale, pan and the "Calculate" state.
  VistaEstrutura3D Vista3D() const;
  // The diagrams a window shows along its members; none by default.
  virtual void MarcaDiagramas(VistaEstrutura3D&) const {}
  // Draws the structure in 3D into ImagemVista and keeps the extents.
  void DesenhaEstrutura();
  // After a 3D drawing: its scale, its extents and the view blocks.
  void GuardaVista(const VistaEstrutura3D& v, const ExtensaoVista& ext);
  // Shows a bitmap in the picture.
  void Mostra(const QImage& imagem);

  // Runs a press holding back the window's input and close requests: a long press shows
  // the progress window, which lets pending events through, and no second press or close
  // may start meanwhile.
  void Prensa(const std::function<void()>& corre);
  bool EmPrensa() const { return emPrensa_; }

  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

  Configuracao cfg;

 private:
  void AnguloSaida(QLineEdit* edit, QScrollBar* barra);
  void Ajusta(double xmin, double xmax, double ymin, double ymax);
  // Fits the view chosen (the 3D view, or the chosen sheet) to its extents; false when
  // it has none to fit.
  bool AjustaEscolhida();
  int restoRoda_ = 0;
  bool emPrensa_ = false;
};

