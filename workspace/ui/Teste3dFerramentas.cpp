// Main window: the ten edit tools and the command box. A tool is switched on and off
// with its button; it gets its points from right presses on the view (AccionaButton)
// or from points typed into the command box and Enter (ComboBox1KeyPress).
#include "analysis/core/EstadoAnalise.h"
#include "properties/core/Apoios.h"
#include "properties/core/Laje.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/ComandosVista.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <cmath>

namespace {
// An input box whose answer must be a number; nothing when cancelled or not a number.
std::optional<double> PedeNumero(const QString& titulo, const QString& prompt, const QString& defeito) {
  const auto texto = caixas().Entrada(titulo, prompt, defeito);
  double v = 0;
  if (!texto || !LerNumero(*texto, v)) return std::nullopt;
  return v;
}

std::optional<double> PedeDistancia() {
  return PedeNumero(QStringLiteral("Distance ?"), QStringLiteral("Insert the distance from joint :"),
                    QStringLiteral("1"));
}

std::optional<double> PedeAngulo() {
  return PedeNumero(QStringLiteral("Angle ?"), QStringLiteral("Insert the angle :"), QStringLiteral("1"));
}

// The Erase step: OK erases every record on the selected ends; Cancel erases
// nothing. True when it erased.
bool Apaga(const QString& pergunta) {
  if (caixas().Pergunta(IconeCaixa::Informacao, QString(), pergunta, BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
    return false;
  ApagaSeleccao(true);
  return true;
}

// Support with a selection: the first selected bar lying on a floor edge offers the
// continuous supports of the selection. True when such a bar was found.
bool ApoioContinuo(const QString& aviso, const QString& pergunta) {
  MensagemInfo(aviso);
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Apontar bordo;
    if (!BarraDeBordo(s, bordo)) continue;
    if (caixas().Pergunta(IconeCaixa::Informacao, QString(), pergunta, BotoesCaixa::OkCancel) == RespostaCaixa::Ok)
      AbreApoio(true, 0, 0, 0);
    return true;
  }
  return false;
}

// Insert Node at P: the distance asked, the bar split and the tool off. False, with
// the tool still on, when the answer is not a number or the split is refused.
bool NoNaBarra(TForm1& f, const Ponto& P) {
  PontoBase = P;
  const auto d = PedeDistancia();
  if (!d || !InsereNoElemento(*d)) return false;
  DefineFlat(f.InsertButton, false);
  return true;
}

// Rotate about P: as NoNaBarra with the angle.
bool RodaEm(TForm1& f, const Ponto& P) {
  PontoBase = P;
  const auto a = PedeAngulo();
  if (!a || !RodaSeleccao(*a)) return false;
  DefineFlat(f.RotateButton, false);
  return true;
}

// Extend: the tool off and the bars extended; a failure is told in the command box.
void Estende(TForm1& f) {
  DefineFlat(f.ExtendButton, false);
  const QString falha = EstendeElementos();
  if (!falha.isEmpty()) f.ComboBox1->setEditText(falha);
}

// Distance to P from the base point: said in the message list and kept in the
// history, the command box left empty for the next entry, the tool off.
void Mede(TForm1& f, const Ponto& P) {
  const QString d = TextoDistancia(P.x, P.y, P.z);
  auto ponto = [](const Ponto& q) { return ValorToStr(q.x) + "," + ValorToStr(q.y) + "," + ValorToStr(q.z); };
  f.ListBox1->addItem(QStringLiteral("Distance from ") + ponto(PontoBase) + QStringLiteral(" to ") + ponto(P) +
                      QStringLiteral(": ") + d);
  f.InsereHistorico(d);
  f.ComboBox1->clearEditText();
  DefineFlat(f.DistanceButton, false);
}

// The command box's keywords, compared with the whole text.
bool PalavraChave(const QString& t) {
  return t == QLatin1String("escala") || t == QLatin1String("xoy") || t == QLatin1String("xoz") ||
         t == QLatin1String("yoz");
}

// The largest coordinate difference of two points.
double MaiorDiferenca(const Ponto& a, const Ponto& b) {
  return std::max({std::fabs(a.x - b.x), std::fabs(a.y - b.y), std::fabs(a.z - b.z)});
}
}  // namespace

// ---- Switching the tools ----

bool TForm1::BotaoSeleccionado() { return OutroBotaoActivo(nullptr); }

void TForm1::MudaFerramenta(QToolButton* Botao, const QString& Dica, const QString& Recusa, bool LimpaPontos) {
  if (OutroBotaoActivo(Botao)) {
    MensagemErro(Recusa);
    return;
  }
  const bool liga = !Flat(Botao);
  DefineFlat(Botao, liga);
  if (liga) {
    MostraDica(Dica);
    Image1->setCursor(Qt::ArrowCursor);
  } else {
    MostraDica();
    if (Botao == CopyButton) {
      LimpaSeleccao();
      ProjectaPontos();
    }
  }
  ComboBox1->clearEditText();
  if (LimpaPontos) PontoBaseDado = SegundoPontoDado = false;
}

namespace {
const QString kRecusa = QStringLiteral("Remove Selected Button!");
}

void TForm1::EraseButtonClick(QObject*) { MudaFerramenta(EraseButton, QStringLiteral("Erase"), kRecusa, false); }
void TForm1::CopyButtonClick(QObject*) {
  MudaFerramenta(CopyButton, QStringLiteral("Copy"), QStringLiteral("Remove Button Selected!"), true);
}
void TForm1::MoveButtonClick(QObject*) { MudaFerramenta(MoveButton, QStringLiteral("Move"), kRecusa, true); }
void TForm1::ExtendButtonClick(QObject*) { MudaFerramenta(ExtendButton, QStringLiteral("Extend"), kRecusa, true); }
void TForm1::RotateButtonClick(QObject*) { MudaFerramenta(RotateButton, QStringLiteral("Rotate"), kRecusa, true); }
void TForm1::InsertButtonClick(QObject*) {
  MudaFerramenta(InsertButton, QStringLiteral("InsertNode"), kRecusa, false);
}
void TForm1::DistanceButtonClick(QObject*) {
  MudaFerramenta(DistanceButton, QStringLiteral("Distance"), kRecusa, true);
}
void TForm1::ApoioButtonClick(QObject*) { MudaFerramenta(ApoioButton, QStringLiteral("Apoio"), kRecusa, true); }
void TForm1::PontuaisButtonClick(QObject*) {
  MudaFerramenta(PontuaisButton, QStringLiteral("Pontual"), QStringLiteral("Remove button selected!"), true);
}

// ---- The clicked route: a right press on the view in select mode ----

void TForm1::AccionaButton(double, double, double, double, double) {
  if (!BotaoSeleccionado()) {
    AutoPopup = true;  // the context menu opens for this press
    return;
  }
  AutoPopup = false;

  if (Flat(EraseButton)) {
    // Cancelled, the tool goes off and the selection stays as it was.
    const bool apagou = Apaga(QStringLiteral("Erase elements and others?"));
    DefineFlat(EraseButton, false);
    if (apagou) FimSeleccao();
    return;
  }
  if (Flat(ExtendButton)) {
    Estende(*this);
    ProjectaPontos();
    return;
  }
  if (Flat(ApoioButton) && !ListaVazia(ListaSeleccao) &&
      ApoioContinuo(QStringLiteral("Only elements of surface/floor boundary!"),
                    QStringLiteral("Insert Continous Support of a Floor Selected?")))
    return;

  Ponto P;
  if (!LerPonto(ComboBox1->currentText(), P)) {
    MensagemErro(QStringLiteral("Insert a point"));
    return;
  }

  if (Flat(CopyButton)) {
    if (!PontoBaseDado) {
      PontoBase = P;
      PontoBaseDado = true;
    } else if (!SegundoPontoDado) {
      // Each further point copies again, displaced from the last target.
      if (!CopiaSeleccao(P.x, P.y, P.z)) return;
      ProjectaPontos();
      PontoBase = P;
    }
  } else if (Flat(MoveButton)) {
    if (!PontoBaseDado) {
      PontoBase = P;
      PontoBaseDado = true;
      MovePrimeiroPonto();
    } else if (!SegundoPontoDado) {
      --NivelDesfazer;  // the insertion joins the deletion's undo group
      if (!CopiaSeleccao(P.x, P.y, P.z, QStringLiteral("Move"))) {
        ++NivelDesfazer;  // refused: the tool waits for another second point
        return;
      }
      SegundoPontoDado = true;
      DefineFlat(MoveButton, false);
      FimSeleccao();
    }
  } else if (Flat(InsertButton)) {
    if (!NoNaBarra(*this, P)) return;
    FimSeleccao();
  } else if (Flat(DistanceButton)) {
    if (!PontoBaseDado) {
      PontoBase = P;
      PontoBaseDado = true;
    } else if (!SegundoPontoDado) {
      Mede(*this, P);
      FimSeleccao();
    }
  } else if (Flat(RotateButton)) {
    if (!RodaEm(*this, P)) return;
    FimSeleccao();
  } else if (Flat(ApoioButton)) {
    if (ListaVazia(ListaSeleccao)) AbreApoio(false, P.x, P.y, P.z);
  } else if (Flat(PontuaisButton)) {
    AbrePontual(P.x, P.y, P.z);
  }
}

// ---- The typed route: Esc and Enter in the command box and the view's controls ----

void TForm1::InsereHistorico(const QString& Texto) { ComboBox1->insertItem(0, Texto); }

void TForm1::FimSeleccao() {
  LimpaSeleccao();
  ProjectaPontos();
}

void TForm1::FimHistorico() {
  const QString texto = ComboBox1->currentText();
  if (!texto.isEmpty()) {
    InsereHistorico(texto);
    ComboBox1->clearEditText();
  }
  FimSeleccao();
}

void TForm1::ComboBox1KeyPress(QObject*, QChar& Key) {
  if (Key == QChar(27))
    TeclaEsc();
  else if (Key == QChar(13))
    TeclaEnter();
}

void TForm1::TeclaEsc() {
  const bool laje = Flat(LajeButton);
  if (laje && Form7 && Form7->InsertNoCarga) {
    MensagemInfo(QStringLiteral("Press Enter to assume the Node!"));
    Form7->VoltaDoPontoCarga(QString());
    ModoSeleccao = false;
    ElementoIniciado = false;
    return;
  }
  if (laje) {
    // The floor being drawn goes without a question; the tool stays on for a new one.
    if (Form7) Form7->ApagarButtonClick(this);
    if (ElementoIniciado) RemoveRegistoVivo();
    DefineFlat(LajeButton, true);
    InicioLaje = FimListaModelo;
    if (Form7) AbreJanelaA(Form7);
    ModoSeleccao = false;
    ElementoIniciado = false;
    ProjectaPontos();
    return;
  }
  if (Flat(ElemntButton)) {
    // Off and on again: the half-drawn bar goes, the next point starts a new one.
    ElemntButtonClick(ElemntButton);
    ElemntButtonClick(ElemntButton);
    return;
  }
  TipoDiagrama = 0;
  ListBox1->clear();
  PontoBaseDado = false;
  LimpaSeleccao();
  BoxActiva = false;
  CantoBox1 = CantoBox2 = QPoint(0, 0);
  ProjectaPontos();
}

void TForm1::TeclaEnter() {
  const QString texto = ComboBox1->currentText();
  Ponto P;
  const bool ponto = LerPonto(texto, P);

  if (Flat(LajeButton) && Form7 && Form7->InsertNoCarga) {
    if (!ponto) {
      MensagemErro(QStringLiteral("Insert Node on Edition Box"));
      return;
    }
    if (!PontoDaLaje(Form7->ComboBox1->currentText(), P)) {
      MensagemErro(QStringLiteral("The Node inserted does not contain a Surface Node, please select other!"));
      return;
    }
    Form7->VoltaDoPontoCarga(texto);
    ModoSeleccao = false;
    ElementoIniciado = false;
    return;
  }
  if (Flat(LajeButton)) {
    if (Form7) Form7->GuardarPropButton->click();
    LajeButtonClick(LajeButton);
    return;
  }

  // Keywords, compared with the whole text; the dispatch goes on below.
  if (texto == QLatin1String("escala")) {
    const auto r = caixas().Entrada(QStringLiteral("Scale"), QStringLiteral("Insert Scale :"),
                                    QString::asprintf("%5.3f", EscalaDesenho));
    if (r && !LerEscala(*r, EscalaDesenho)) MensagemErro(QStringLiteral("Value Error!"));
  } else if (texto == QLatin1String("xoy") || texto == QLatin1String("xoz") || texto == QLatin1String("yoz")) {
    const bool xoy = texto == QLatin1String("xoy"), xoz = texto == QLatin1String("xoz");
    ScrollBar1->setValue(xoz ? 90 : 0);
    ScrollBar2->setValue(xoy ? -90 : 0);
    const QString titulo = xoy ? QStringLiteral("XoY Plane") : xoz ? QStringLiteral("XoZ Plane") : QStringLiteral("YoZ Plane");
    const QString prompt = xoy ? QStringLiteral("Input z :") : xoz ? QStringLiteral("Input y :") : QStringLiteral("Input x :");
    if (const auto v = PedeNumero(titulo, prompt, QStringLiteral("0"))) {
      if (CoordenadaVistaValida(*v))
        (xoy ? Vista.PlanoZ : xoz ? Vista.PlanoY : Vista.PlanoX) = *v;
      else
        MensagemErro(QStringLiteral("Value Error!"));  // the view's arithmetic would overflow
    }
  }

  if (Flat(EraseButton)) {
    const bool apagou = Apaga(QStringLiteral("Erase elemnts and others?"));
    DefineFlat(EraseButton, false);
    if (apagou) FimSeleccao();
    return;
  }
  if (Flat(CopyButton) && ponto && !PontoBaseDado) {
    PontoBase = P;
    PontoBaseDado = true;
    PrimeiroPontoFica();
    return;
  }
  if (Flat(CopyButton) && ponto && !SegundoPontoDado) {
    if (!CopiaSeleccao(P.x, P.y, P.z)) return;
    SegundoPontoDado = true;
    DefineFlat(CopyButton, false);
    FimSeleccao();
    return;
  }
  if (Flat(MoveButton) && ponto && !PontoBaseDado) {
    PontoBase = P;
    PontoBaseDado = true;
    MovePrimeiroPonto();
    PrimeiroPontoFica();
    return;
  }
  if (Flat(MoveButton) && ponto && !SegundoPontoDado) {
    // A second undo group: Undo takes back the insertion, then the deletion.
    if (!CopiaSeleccao(P.x, P.y, P.z, QStringLiteral("Move"))) return;
    SegundoPontoDado = true;
    DefineFlat(MoveButton, false);
    FimSeleccao();
    return;
  }
  if (Flat(InsertButton) && ponto) {
    if (NoNaBarra(*this, P)) FimSeleccao();
    return;
  }
  if (Flat(DistanceButton) && ponto && !PontoBaseDado) {
    PontoBase = P;
    PontoBaseDado = true;
    PrimeiroPontoFica();
    return;
  }
  if (Flat(DistanceButton) && ponto && !SegundoPontoDado) {
    InsereHistorico(texto);
    Mede(*this, P);
    FimSeleccao();
    return;
  }
  if (Flat(RotateButton) && ponto) {
    if (RodaEm(*this, P)) FimSeleccao();
    return;
  }
  if (Flat(ExtendButton)) {
    Estende(*this);
    FimSeleccao();
    return;
  }
  if (Flat(ApoioButton) && !ListaVazia(ListaSeleccao) &&
      ApoioContinuo(QStringLiteral("Only insert continuous support of boundary surface!"),
                    QStringLiteral("Insert continuous supports of elements from surface selected?")))
    return;
  if (Flat(ApoioButton) && ListaVazia(ListaSeleccao) && ponto) {
    AbreApoio(false, P.x, P.y, P.z);
    FimSeleccao();
    return;
  }
  if (Flat(PontuaisButton) && ponto) {
    AbrePontual(P.x, P.y, P.z);
    FimSeleccao();
    return;
  }
  if (Flat(ElemntButton) && ponto) {
    BarraTeclada(texto, P);
    return;
  }
  if (Flat(ElemntButton) && !texto.trimmed().isEmpty() && !PalavraChave(texto)) {
    // Not a point: said, and left in the box to be mended, so that no later point
    // is taken as the other end of the wrong bar.
    MensagemErro(QStringLiteral("Insert a point"));
    return;
  }
  // A text that is neither a point nor a keyword is no command: said in the
  // message list (it still goes to the history, to be mended from there).
  if (!texto.trimmed().isEmpty() && !ponto && !PalavraChave(texto))
    ListBox1->addItem(QStringLiteral("Unknown command: ") + texto);
  FimHistorico();
}

void TForm1::PrimeiroPontoFica() {
  if (QLineEdit* l = ComboBox1->lineEdit()) l->selectAll();
}

void TForm1::BarraTeclada(const QString& Texto, const Ponto& P) {
  if (!RegistoVivoValido()) {
    InsereHistorico(Texto);
    ComboBox1->clearEditText();
    InsereHistorico(QStringLiteral("Insert second point"));
    // A bar from P to the origin in a new undo group; its second end follows the
    // cursor until it is typed. Nothing is being drawn, so no earlier bar moves.
    CliqueDesenho(false, P, false);
    FimHistorico();
    return;
  }
  const double d = MaiorDiferenca(P, RegistoVivo->Pontos1);
  if (d > 0.001) {
    MoveRegistoVivo(P);  // the record and its journal record
    EsqueceRegistoVivo();  // finished: the next typed point starts a bar of its own
    InsereHistorico(Texto);
    InsereHistorico(QStringLiteral("Element inserted"));
    ComboBox1->clearEditText();
    FimSeleccao();
  } else if (d < 0.001) {
    ElemntButtonClick(ElemntButton);  // the bar goes and the Insert tool switches off
  } else {
    FimHistorico();
  }
}

// ---- One key handler for the command box and the view's controls ----

void TForm1::LigaTeclas() {
  for (QObject* o : std::initializer_list<QObject*>{ComboBox1, ComboBox1->lineEdit(), HistoricoComboBox1, ScrollBar1,
                                                    ScrollBar2, ListBox1, Projectar, CheckListBox1, LayerButton})
    o->installEventFilter(this);
  // A history entry picked goes back into the edit line.
  Liga(HistoricoComboBox1, &QListView::clicked, this,
       [this](const QModelIndex& i) { ComboBox1->setEditText(i.data().toString()); });
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    QChar Key;
    if (k == Qt::Key_Escape)
      Key = QChar(27);
    else if (k == Qt::Key_Return || k == Qt::Key_Enter)
      Key = QChar(13);
    if (!Key.isNull()) {
      QObject* emissor = (o == ComboBox1->lineEdit() || o == HistoricoComboBox1) ? ComboBox1 : o;
      Guarda([&] { ComboBox1KeyPress(emissor, Key); });
      return true;
    }
  }
  return QMainWindow::eventFilter(o, e);
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  QChar Key;
  if (k == Qt::Key_Escape)
    Key = QChar(27);
  else if (k == Qt::Key_Return || k == Qt::Key_Enter)
    Key = QChar(13);
  if (Key.isNull()) {
    QMainWindow::keyPressEvent(e);
    return;
  }
  e->accept();
  Guarda([&] { ComboBox1KeyPress(ComboBox1, Key); });
}
