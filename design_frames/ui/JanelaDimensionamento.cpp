// The design windows' shared framework: activation, redraw, pan, zoom, view
// angles, fit to extents and layout.
#include "design_frames/ui/JanelaDimensionamento.h"

#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/Folhas.h"
#include "design_frames/core/Vista3D.h"
#include "design_frames/core/VistaDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/ListaMensagens.h"
#include "workspace/ui/VistaDesenho.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QWheelEvent>

// Widgets are built according to cfg. Pointers to widgets not made stay null, and the methods
// below test ListBox1, ListBox2, RadioButton1, Extents, DxfButton, OkButton and ScrollBar1 before
// use.
JanelaDimensionamento::JanelaDimensionamento(const Configuracao& c, QWidget* parent) : QWidget(parent), cfg(c) {
  resize(1000, 700);
  Image1 = new VistaDesenho(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->move(8, 8);
  // The keyboard modifiers are dropped, and only the button and position reach the handlers.
  connect(Image1, &VistaDesenho::RatoPremido, this,
          [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) { Image1MouseDown(b, x, y); });
  connect(Image1, &VistaDesenho::RatoMovido, this,
          [this](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) { Image1MouseMove(b, x, y); });

  // The helper assigns through a reference to the member pointer, so each button lands in its own
  // field.
  auto botao = [this](QPushButton*& b, const char* nome, const char* texto) {
    b = new QPushButton(QString::fromLatin1(texto), this);
    b->setObjectName(QLatin1String(nome));
  };
  if (cfg.angulos) {
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar2 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
      // This range matches the clamp in AnguloSaida, so a typed angle always maps onto a bar
      // position.
      s->setRange(-180, 180);
      s->setPageStep(10);
    }
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
  }
  // A fixed layout needs Edit1 and Edit2 even without bars, because it places them and
  // FormActivate writes them. Their exit checks are connected only with bars, since AnguloSaida
  // moves a bar.
  if (cfg.angulos || !cfg.resize) {
    Edit1 = new QLineEdit(this);
    Edit2 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    if (cfg.angulos) {
      connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
      connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    }
  }
  Move_Tela_Button = new QToolButton(this);
  Move_Tela_Button->setObjectName(QStringLiteral("Move_Tela_Button"));
  Move_Tela_Button->setText(QStringLiteral("Pan"));
  connect(Move_Tela_Button, &QToolButton::clicked, this, [this] { Move_Tela_ButtonClick(); });
  if (cfg.folhas) {
    botao(DimensionaButton, "DimensionaButton", "Calculate");
    DimensionaButton->setEnabled(false);  // the design run comes with the window's design
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    // The arrow keys move the current row: the sheet shown follows it. A row the
    // mouse makes current is shown on the click; a row set by the program is not
    // the user's choice.
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int fila) {
      if (fila >= 0 && ListBox2->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) ListBox2Click();
    });
    botao(DxfButton, "DxfButton", "Dxf");
    connect(DxfButton, &QPushButton::clicked, this, [this] { DxfButtonClick(); });
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // One line per message, all of one height: the list is laid out without measuring
    // every line again each time a press's progress report lets it paint, which grew
    // with the square of the messages of a frame whose columns fail.
    ListBox1->setUniformItemSizes(true);
    SegueUltimaLinha(ListBox1);  // a press's or Dxf's last line is seen without scrolling
    // No handler is connected to Ok here.
    botao(OkButton, "OkButton", "Ok");
  }
  if (cfg.radio) {
    RadioButton1 = new QRadioButton(QStringLiteral("Image 3D"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Image 2D"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
  }
  // The Extents button exists only when there is an error text. ExtentsClick and AjustaEscolhida
  // return early in the same case.
  if (!cfg.erroExtensao.isEmpty()) {
    botao(Extents, "Extents", "Extents View");
    connect(Extents, &QPushButton::clicked, this, [this] { ExtentsClick(); });
  }
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  botao(CancelButton, "CancelButton", "Cancel");
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });

  if (!cfg.resize) {
    // A fixed layout.
    Image1->DefineImagem(QImage(700, 500, QImage::Format_RGB32));
    Edit1->setGeometry(720, 8, 64, 22);
    Edit2->setGeometry(792, 8, 64, 22);
    Move_Tela_Button->setGeometry(720, 40, 90, 25);
    if (RadioButton1) {
      RadioButton1->setGeometry(720, 72, 120, 20);
      RadioButton2->setGeometry(720, 96, 120, 20);
    }
    Label2->setGeometry(8, 520, 400, 20);
    CancelButton->setGeometry(720, 480, 90, 25);
  }
}

// Pan mode is the Flat state of the Pan button, toggled by Move_Tela_ButtonClick and set by the
// middle button.
bool JanelaDimensionamento::ModoPan() const { return Flat(Move_Tela_Button); }

// currentRow() is -1 with no row, so the result is a 1-based sheet number, with 0 meaning none.
int JanelaDimensionamento::FolhaEscolhida() const { return ListBox2 ? ListBox2->currentRow() + 1 : 0; }

double JanelaDimensionamento::AnguloH() const { return Edit1 ? AnguloEditRadianos(Edit1->text()) : 0.0; }
double JanelaDimensionamento::AnguloV() const { return Edit2 ? AnguloEditRadianos(Edit2->text()) : 0.0; }

void JanelaDimensionamento::FormActivate() {
  if (!cfg.titulo.isEmpty()) setWindowTitle(cfg.titulo);
  // Every activation restarts from 150 px/m with no pan, before the user is asked for a scale.
  EscalaDimensionamento = EscalaInicialDim;
  DeslocamentoXDim = DeslocamentoYDim = AgarreX = AgarreY = 0;
  if (cfg.resize) {
    // When the widget has no screen yet, the primary screen is used. With neither, the geometry
    // stays.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) setGeometry(QRect(QPoint(0, 0), s->size()));
  }
  ImagemVista = QImage(Image1->Imagem().size(), QImage::Format_RGB32);
  ImagemVista.fill(Qt::white);
  ImagemFolha = ImagemVista;
  // A cancelled prompt keeps 150. An unreadable or out-of-range answer is refused with its reason
  // and asked again, and only a valid one sets the scale.
  for (;;) {
    const auto texto = caixas().Entrada(cfg.tituloEscala, cfg.promptEscala, QStringLiteral("150"));
    if (!texto) break;  // the default stays
    if (LeEscalaDimensionamento(*texto, EscalaDimensionamento)) break;
    RecusaResposta(RecusaEscalaDimensionamento(*texto));
  }
  DepoisDaEscala();
  if (cfg.angulos || !cfg.resize) {
    Edit1->setText(QStringLiteral("20"));
    // The start angles are 20 and cfg.angulo2Inicial ("-30" for Form10).
    Edit2->setText(cfg.angulo2Inicial);
  }
  if (RadioButton1 && cfg.marcaImagem3D) RadioButton1->setChecked(true);
  if (!cfg.ajustaNaActivacao) return;
  // Both change events run even when a bar already stands there, so that the fit
  // below uses the extents of this structure.
  for (auto [barra, valor] : {std::pair{ScrollBar1, 20}, std::pair{ScrollBar2, -30}}) {
    // Signals are blocked so the bars move silently. Each change handler then runs exactly once
    // below, even when the value did not change.
    const QSignalBlocker bloqueio(barra);
    barra->setValue(valor);
  }
  ScrollBar1Change();
  ScrollBar2Change();
  // The fit comes after both redraws, so it uses the extents drawn at these angles.
  ExtentsClick();
}

void JanelaDimensionamento::FormClose() { Sai(); }
void JanelaDimensionamento::CancelButtonClick() { FormClose(); }

namespace {
// While a press runs, the window's input and close requests are dropped (the window
// is not disabled: that would move the focus and run the edits' checks).
class EntradaRetida : public QObject {
 public:
  // The filter is on the whole application, so it sees events sent to any child of the window. The
  // destructor removes it, so the hold lasts exactly as long as this object.
  explicit EntradaRetida(QWidget* janela) : janela_(janela) { qApp->installEventFilter(this); }
  ~EntradaRetida() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(alvo);
    // Events for widgets in other top-level windows pass through untouched.
    if (!w || w->window() != janela_) return false;
    switch (e->type()) {
      case QEvent::Close:
        // The close is ignored and consumed, so the window stays open during the run.
        e->ignore();
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
        // User input is swallowed, while paint and every other event pass, so the window can still
        // redraw progress.
        return true;
      default:
        return false;
    }
  }

 private:
  QWidget* janela_;
};
}  // namespace

void JanelaDimensionamento::Prensa(const std::function<void()>& corre) {
  // A second press while one runs does nothing: `corre` is not called.
  if (emPrensa_) return;
  // Fim clears the flag on any exit from this scope, including an exception from `corre`.
  struct Fim {
    bool& em;
    ~Fim() { em = false; }
  } fim{emPrensa_};
  emPrensa_ = true;
  // Locals are destroyed in reverse order: juntas first, then retida removes the filter, and fim
  // clears emPrensa_ last.
  EntradaRetida retida(this);
  // The press's messages are shown in one box at its end, however many members
  // failed; when they are more than the box lists, the window's list gets them all.
  JuntaMensagens juntas([lista = QPointer<QListWidget>(ListBox1)](const QString& linha) {
    if (lista) lista->addItem(linha);
  });
  corre();
}

void JanelaDimensionamento::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // Fixed-layout windows keep their geometry and skip FormResize.
  if (cfg.resize) FormResize();
}

void JanelaDimensionamento::FormResize() {
  const int W = width(), H = height();
  // The picture leaves 277 px on the right and 178 px below for the controls, with a minimum of 1.
  // For example, 1000 x 700 gives 723 x 522.
  const QSize imagem(std::max(1, W - 277), std::max(1, H - 178));
  QImage branca(imagem, QImage::Format_RGB32);
  branca.fill(Qt::white);
  Image1->DefineImagem(branca);
  ImagemVista = branca;
  ImagemFolha = branca;
  if (ScrollBar1) {
    // The horizontal bar sits under the picture, and the vertical bar at W - 238 sits just right
    // of it (the picture ends at W - 269).
    ScrollBar1->setGeometry(8, H - 147, std::max(1, W - 277), 17);
    ScrollBar2->setGeometry(W - 238, 8, 17, std::max(1, H - 178));
    Edit1->setGeometry(W - 198, 8, 64, 22);
    Edit2->setGeometry(W - 126, 8, 64, 22);
  }
  Label2->setGeometry(W - 330, H - 91, 300, 20);
  if (ListBox1) ListBox1->setGeometry(8, H - 115, std::max(1, W - 349), 100);
  if (DimensionaButton) DimensionaButton->setGeometry(W - 198, 40, 90, 25);
  Move_Tela_Button->setGeometry(W - 102, 40, 90, 25);
  if (RadioButton1) {
    RadioButton1->setGeometry(W - 190, 72, 120, 20);
    RadioButton2->setGeometry(W - 190, 96, 120, 20);
  }
  if (ListBox2) ListBox2->setGeometry(W - 198, 124, 186, 120);
  if (OkButton) OkButton->setGeometry(W - 198, 440, 90, 25);
  CancelButton->setGeometry(W - 102, 440, 90, 25);
  if (Extents) Extents->setGeometry(W - 198, 472, 90, 25);
  // The Dxf button's x offset comes from cfg, so each window can move it.
  if (DxfButton) DxfButton->setGeometry(W - cfg.colunaDxf, 472, 90, 25);
  // Derived windows place their own widgets, then the view is redrawn at the new size.
  ArrumaProprios(W, H);
  AtualizaTela();
}

void JanelaDimensionamento::Move_Tela_ButtonClick() {
  DefineFlat(Move_Tela_Button, !ModoPan());
  Image1->setCursor(ModoPan() ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void JanelaDimensionamento::Image1MouseDown(Qt::MouseButton botao, int X, int Y) {
  // With meioArmaPan, the middle button switches pan mode on, and it stays on until the Pan button
  // is pressed again.
  if (botao == Qt::MiddleButton && cfg.meioArmaPan) {
    DefineFlat(Move_Tela_Button, true);
    Image1->setCursor(Qt::OpenHandCursor);
  }
  if (ModoPan()) {
    // The grab stores the cursor minus the current pan. Later moves keep the grabbed point under
    // the cursor: with pan 40 and a press at 100 the grab is 60, and a move to 130 gives pan 70.
    AgarreX = X - DeslocamentoXDim;
    AgarreY = Y - DeslocamentoYDim;
  }
}

void JanelaDimensionamento::Image1MouseMove(Qt::MouseButtons botoes, int X, int Y) {
  if (ModoPan()) {
    // vezes counts the held left button and, with meioPan, the middle one. With both held the same
    // pan is applied and redrawn twice.
    int vezes = (botoes & Qt::LeftButton) ? 1 : 0;
    if (cfg.meioPan && (botoes & Qt::MiddleButton)) ++vezes;
    for (int i = 0; i < vezes; ++i) {
      DeslocamentoXDim = X - AgarreX;
      DeslocamentoYDim = Y - AgarreY;
      AtualizaTela();
    }
  }
  // The label shows model coordinates, (cursor - pan) / scale. For example, x 400 with pan 40 at
  // 72 px/m reads 5.
  Label2->setText(ValorToStr((X - DeslocamentoXDim) / EscalaDimensionamento) + QStringLiteral(",") +
                  ValorToStr((Y - DeslocamentoYDim) / EscalaDimensionamento));
}

void JanelaDimensionamento::wheelEvent(QWheelEvent* e) {
  // The wheel is accepted so it does not also scroll a parent widget.
  e->accept();
  FormMouseWheel(e->angleDelta().y());
}

void JanelaDimensionamento::FormMouseWheel(int delta) {
  // A zero direction disables the wheel. Otherwise each forward step adds 2 * sentidoRoda px/m and
  // each backward step subtracts it. With sentidoRoda 1, a delta of 240 gives 2 steps, +4 px/m.
  if (cfg.sentidoRoda == 0) return;
  const int passos = PassosRoda(restoRoda_, delta);
  for (int i = 0; i < passos; ++i) {
    EscalaDimensionamento = EscalaRoda(EscalaDimensionamento, cfg.sentidoRoda);
    if (cfg.rodaRedesenha) AtualizaTela();
  }
  for (int i = 0; i < -passos; ++i) FormMouseWheelDown();
}

void JanelaDimensionamento::FormMouseWheelDown() {
  if (cfg.sentidoRoda == 0) return;
  EscalaDimensionamento = EscalaRoda(EscalaDimensionamento, -cfg.sentidoRoda);
  if (cfg.rodaRedesenha) AtualizaTela();
}

void JanelaDimensionamento::ScrollBar1Change() {
  // QLineEdit::setText does not emit editingFinished, so the bar and the edit do not call each
  // other back.
  Edit1->setText(QString::number(ScrollBar1->value()));
  if (cfg.anguloRedesenha) AtualizaTela();
}

void JanelaDimensionamento::ScrollBar2Change() {
  Edit2->setText(QString::number(ScrollBar2->value()));
  if (cfg.anguloRedesenha) AtualizaTela();
}

void JanelaDimensionamento::AnguloSaida(QLineEdit* edit, QScrollBar* barra) {
  int v = 0;
  // Text that is not an integer shows the configured error (if any) and resets to 0. A number
  // outside the range is clamped on the bar, so "250" sets 180.
  if (!LeAnguloEdit(edit->text(), v)) {
    if (!cfg.erroAngulo.isEmpty()) MensagemErro(cfg.erroAngulo);
    edit->setText(QStringLiteral("0"));
    v = 0;
  }
  barra->setValue(std::clamp(v, -180, 180));
}

void JanelaDimensionamento::Edit1Exit() {
  if (ScrollBar1) AnguloSaida(Edit1, ScrollBar1);
}
void JanelaDimensionamento::Edit2Exit() {
  if (ScrollBar2) AnguloSaida(Edit2, ScrollBar2);
}

void JanelaDimensionamento::Ajusta(double xmin, double xmax, double ymin, double ymax) {
  // The fit uses the current picture size and writes the window's scale and pan directly.
  const QSize s = Image1->Imagem().size();
  AjustaExtensao(xmin, xmax, ymin, ymax, s.width(), s.height(), EscalaDimensionamento, DeslocamentoXDim,
                 DeslocamentoYDim);
}

void JanelaDimensionamento::ExtentsClick() {
  if (cfg.erroExtensao.isEmpty()) return;
  // In the 3D view the fit uses the extents recorded by the last DesenhaEstrutura. Otherwise it
  // uses the chosen sheet's limits.
  if (!cfg.extensaoSoFolhas && RadioButton1 && RadioButton1->isChecked()) {
    Ajusta(XMinVista, XMaxVista, YMinVista, YMaxVista);
  } else {
    const ListaFolhas* L = Folhas();
    LimitesFolha r;
    // With no sheet list, or when LimitesParaAjuste finds no limits for the chosen sheet, the
    // error is shown and nothing moves.
    if (!L || !LimitesParaAjuste(*L, FolhaEscolhida(), r)) {
      MensagemErro(cfg.erroExtensao);
      return;
    }
    Ajusta(r.XMin, r.XMax, r.YMin, r.YMax);
  }
  AtualizaTela();
}

// This makes the same choice as ExtentsClick but shows no error, and reports whether a fit was
// made.
bool JanelaDimensionamento::AjustaEscolhida() {
  if (cfg.erroExtensao.isEmpty()) return false;
  if (!cfg.extensaoSoFolhas && RadioButton1 && RadioButton1->isChecked()) {
    Ajusta(XMinVista, XMaxVista, YMinVista, YMaxVista);
    return true;
  }
  const ListaFolhas* L = Folhas();
  LimitesFolha r;
  if (!L || !LimitesParaAjuste(*L, FolhaEscolhida(), r)) return false;
  Ajusta(r.XMin, r.XMax, r.YMin, r.YMax);
  return true;
}

void JanelaDimensionamento::AjustaResultado() {
  // The view is redrawn only after a successful fit, whereas MostraEscolhida always redraws.
  if (AjustaEscolhida()) AtualizaTela();
}

void JanelaDimensionamento::MostraEscolhida() {
  AjustaEscolhida();
  AtualizaTela();
}

void JanelaDimensionamento::RadioButton1Click() {
  if (cfg.radioRedesenha) MostraEscolhida();
}
void JanelaDimensionamento::RadioButton2Click() {
  if (!cfg.radioRedesenha) return;
  // With primeiraFolha2D, choosing 2D while no row is chosen selects the first sheet.
  if (cfg.primeiraFolha2D && ListBox2 && FolhaEscolhida() == 0 && ListBox2->count() > 0) ListBox2->setCurrentRow(0);
  MostraEscolhida();
}
void JanelaDimensionamento::ListBox2Click() {
  if (!cfg.listaRedesenha) return;
  // A sheet chosen in the list is what the user wants to see: the sheet view.
  if (RadioButton2 && FolhaEscolhida() > 0) RadioButton2->setChecked(true);
  MostraEscolhida();
}

void JanelaDimensionamento::AtualizaTela() {
  // Every redraw starts from blank pictures at the current picture size, then calls the window's
  // Desenha.
  ImagemVista = QImage(Image1->Imagem().size(), QImage::Format_RGB32);
  ImagemVista.fill(Qt::white);
  ImagemFolha = ImagemVista;
  Desenha();
}

void JanelaDimensionamento::Esvazia() {
  if (ListBox1) ListBox1->clear();
  if (ListBox2) ListBox2->clear();
  // Both lists and both pictures are cleared, and the blank picture is shown.
  ImagemVista = QImage(Image1->Imagem().size(), QImage::Format_RGB32);
  ImagemVista.fill(Qt::white);
  ImagemFolha = ImagemVista;
  Mostra(ImagemVista);
}

VistaEstrutura3D JanelaDimensionamento::Vista3D() const {
  VistaEstrutura3D v;
  v.H = AnguloH();
  v.V = AnguloV();
  v.escala = EscalaDimensionamento;
  v.panX = DeslocamentoXDim;
  v.panY = DeslocamentoYDim;
  // calcular marks the design window, where the Calculate button exists and is enabled.
  v.calcular = DimensionaButton && DimensionaButton->isEnabled();
  return v;
}

void JanelaDimensionamento::DesenhaEstrutura() {
  VistaEstrutura3D v = Vista3D();
  MarcaDiagramas(v);
  ExtensaoVista ext;
  // Opened for design (not as the viewer), the window draws the calculation copy
  // only while it is the model's: after a change of the model it is an old one.
  DesenhaEstrutura3D(ImagemVista, v.calcular && !EstruturaPreparada ? nullptr : ListaCalculo, v, ext);
  // The extents are stored for the 3D fit in ExtentsClick and AjustaEscolhida.
  GuardaVista(v, ext);
}

void JanelaDimensionamento::GuardaVista(const VistaEstrutura3D& v, const ExtensaoVista& ext) {
  EscalaDimensionamento = v.escala;
  XMinVista = ext.XMin;
  XMaxVista = ext.XMax;
  YMinVista = ext.YMin;
  YMaxVista = ext.YMax;
  MTX3D M;
  // The first row of the axes matrix for these angles is stored as VistaDim.
  Eixos3D(M, v.H, v.V, 0.0);
  VistaDim = Ponto{M[1][1], M[1][2], M[1][3]};
  OrigemDim = Ponto{8, 0, 0};
}

void JanelaDimensionamento::Mostra(const QImage& imagem) { Image1->DefineImagem(imagem); }

void JanelaDimensionamento::DxfButtonClick() {
  const ListaFolhas* L = Folhas();
  // Without a DXF kind or a sheet list, Dxf does nothing. The export's messages are appended to
  // ListBox1.
  if (!cfg.dxf || !L) return;
  QStringList mensagens;
  ComandoDxf(*cfg.dxf, ListaCalculo, *L, LarguraTextoDxfPadrao, mensagens);
  if (ListBox1) ListBox1->addItems(mensagens);
}

