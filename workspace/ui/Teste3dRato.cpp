// Main window: the mouse on the view (picking, box selection, drawing bars and
// floor boundaries, panning) and the element, floor and pan tools.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/ListagemPolinomio.h"
#include "libraries/Desenho.h"
#include "properties/ui/Laje.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"
#include "workspace/core/Projeccao.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace {
// The diagram listing of a selected bar goes to the message list.
// A clicked point written into the command box is selected whole, so that typing
// afterwards replaces it instead of running into its digits.
void PoeTextoClicado(QComboBox& caixa, const QString& texto) {
  caixa.setEditText(texto);
  if (caixa.lineEdit()) caixa.lineEdit()->selectAll();
}

void ListaEquacoes(TForm1& f, const Apontar& barra) { f.ListBox1->addItems(ListaEquacoesElemento(barra)); }

// Snaps P to the node whose disc lies under the cursor, wherever on the disc the
// cursor is and whatever has been drawn over it since; a red pixel that is no
// bar's disc (a support's) snaps by the node search.
bool SnapDisco(const QImage& imagem, int X, int Y, double u, double v, bool projectando, Ponto& P) {
  if (NoDoDisco(X, Y, P)) return true;
  return CorEm(imagem, X, Y) == CorPixel::Vermelho && SnapNo(u, v, projectando, P);
}
}  // namespace

void TForm1::Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  LeVista();
  Ponto P;
  double u = 0, v = 0;
  const bool valido = PontoDoCursor(X, Y, P, u, v);

  if (Button == Qt::MiddleButton) {
    DefineFlat(Move_Tela_Button, true);
    Image1->setCursor(Qt::PointingHandCursor);
  }
  if (Flat(Move_Tela_Button)) {
    ArrastoX = X - Vista.DeslocamentoX;
    ArrastoY = Y - Vista.DeslocamentoY;
    return;
  }
  // Outside the picture, or with no usable scale, nothing is picked or drawn.
  if (!valido || !Image1->Imagem().valid(X, Y)) return;
  const bool projectando = Projectar->isChecked();

  if (ModoSeleccao) {
    // A bar is picked within a few pixels of its line, whatever colour it is drawn in
    // (black, green when selected, under a diagram); a press on a node's disc is the
    // node's. A diagram on screen is drawn in red too: then only a node's disc is a node.
    Ponto no;
    const bool sobreNo =
        NoDoDisco(X, Y, no) || (TipoDiagrama == 0 && CorEm(Image1->Imagem(), X, Y) == CorPixel::Vermelho);
    bool picou = false;
    if (!sobreNo) {
      if (Aponta r = PicaBarra(ImagemDesenho, u, v, projectando)) {
        picou = true;
        MostraDesenho();
        if (TipoDiagrama != 0) ListaEquacoes(*this, *r);
      }
    }
    if (!picou && CorEm(Image1->Imagem(), X, Y) == CorPixel::Branco && Button == Qt::LeftButton) {
      BoxActiva = true;
      CantoBox1 = QPoint(X, Y);
      CantoBox2 = CantoBox1;  // a release without a move selects nothing
    }
    if (SnapDisco(Image1->Imagem(), X, Y, u, v, projectando, P) ||
        CorEm(Image1->Imagem(), X, Y) == CorPixel::Vermelho)
      PoeTextoClicado(*ComboBox1, TextoPonto(P));
    if (Button == Qt::RightButton) AccionaButton(P.x, P.y, P.z, X, Y);
    return;
  }

  const bool insereNoCarga = Form7 && Form7->InsertNoCarga;
  if (Flat(ElemntButton) || (Flat(LajeButton) && !insereNoCarga)) {
    AutoPopup = false;
    SnapDisco(Image1->Imagem(), X, Y, u, v, projectando, P);
    CliqueDesenho(!Flat(ElemntButton), P, LayerButton->isChecked());
    PoeTextoClicado(*ComboBox1, TextoPonto(P));
    return;
  }
  if (Flat(LajeButton) && insereNoCarga) {
    SnapDisco(Image1->Imagem(), X, Y, u, v, projectando, P);
    PoeTextoClicado(*ComboBox1, TextoPonto(P));
  }
}

void TForm1::Image1MouseMove(Qt::MouseButtons Buttons, Qt::KeyboardModifiers, int X, int Y) {
  Ponto P;
  double u = 0, v = 0;
  const bool valido = PontoDoCursor(X, Y, P, u, v);
  auto arrasta = [&] {
    Vista.DeslocamentoX = X - ArrastoX;
    Vista.DeslocamentoY = Y - ArrastoY;
    ProjectaPontos();
  };
  if ((Buttons & Qt::LeftButton) && Flat(Move_Tela_Button))
    arrasta();
  else if (valido)
    Label1->setText(TextoPonto(P));
  if ((Buttons & Qt::MiddleButton) && Flat(Move_Tela_Button)) arrasta();

  if (BoxActiva) {
    CantoBox2 = QPoint(X, Y);
    const QRect caixa(QPoint(std::min(CantoBox1.x(), X), std::min(CantoBox1.y(), Y)),
                      QPoint(std::max(CantoBox1.x(), X), std::max(CantoBox1.y(), Y)));
    QImage imagem = ImagemDesenho.copy();
    {
      QPainter p(&imagem);
      p.setPen(Qt::black);
      p.setBrush(Qt::NoBrush);
      p.drawRect(caixa.adjusted(0, 0, -1, -1));
    }
    Image1->DefineImagem(imagem);
  }

  if (ElementoIniciado && !ModoSeleccao && valido && Image1->Imagem().valid(X, Y)) {
    SnapDisco(Image1->Imagem(), X, Y, u, v, Projectar->isChecked(), P);
    if (MoveRegistoVivo(P)) {
      Label1->setText(TextoPonto(P));
      ProjectaPontos();
    }
  }

  if (Flat(CopyButton) || Flat(MoveButton)) ArrastaElementos(X, Y);
}

void TForm1::Image1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int, int) {
  if (BoxActiva) {
    SeleccionaBox(CantoBox1, CantoBox2, false);
    BoxActiva = false;
  }
  if (Button == Qt::MiddleButton) {
    DefineFlat(Move_Tela_Button, false);
    Image1->setCursor(Qt::ArrowCursor);
  }
}

void TForm1::Image1Click(QObject*) { ComboBox1->setFocus(); }

void TForm1::SeleccionaBox(QPoint Box1, QPoint Box2, bool SoSeleccionados) {
  if (Box2 == QPoint(0, 0)) return;
  LeVista();
  SeleccionaBoxImagem(ImagemDesenho, Box1, Box2, SoSeleccionados, [this](const Apontar& copia) {
    if (TipoDiagrama == 7) ListaEquacoes(*this, copia);
  });
  MostraDesenho();
}

void TForm1::ArrastaElementos(double x, double y) {
  if (!PontoBaseDado || SegundoPontoDado) return;
  ProjectaPontos();
  if (!std::isfinite(EscalaDesenho) || EscalaDesenho <= 0.0) return;
  Apontar base;
  base.Pontos1 = base.Pontos2 = PontoBase;
  double bx, bx2, by, by2;
  bool plano;
  ProjectaRegisto(Vista, base, bx, bx2, by, by2, plano);
  const double ox = (x + 5 - Vista.DeslocamentoX) / EscalaDesenho - bx - 2 / EscalaDesenho;
  const double oy = (y - Vista.DeslocamentoY) / EscalaDesenho - by - 2 / EscalaDesenho;
  {
    QPainter p(&ImagemDesenho);
    PreparaPintor(p);
    for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
      if (!RegistoFinito(*s)) continue;
      double x1, x2, y1, y2;
      ProjectaRegisto(Vista, *s, x1, x2, y1, y2, plano);
      DesenhaElmnt(p, Vista, x1 + ox, x2 + ox, y1 + oy, y2 + oy, Cores::Preto, false, 0);
    }
  }
  MostraDesenho();
}

void TForm1::ElemntButtonClick(QObject*) {
  if (OutroBotaoActivo(ElemntButton)) {
    MensagemErro(QStringLiteral("Remove Selected Button!"));
    return;
  }
  if (Flat(ElemntButton) && ElementoIniciado) RemoveRegistoVivo();
  const bool liga = !Flat(ElemntButton);
  MostraDica(liga ? QStringLiteral("Elmnt") : QString());
  DefineFlat(ElemntButton, liga);
  ModoSeleccao = !ModoSeleccao;
  if (ModoSeleccao) ProjectaPontos();
}

void TForm1::LajeButtonClick(QObject*) {
  if (!Flat(LajeButton)) {
    InicioLaje = FimListaModelo;
    SoltaFerramentaLaje() = [this] {
      if (ElementoIniciado) RemoveRegistoVivo();
      ElementoIniciado = false;
      DefineFlat(LajeButton, false);
      ModoSeleccao = true;
    };
    if (Form7) AbreJanelaA(Form7);
    DefineFlat(LajeButton, true);
    ModoSeleccao = false;
    return;
  }
  if (!ElementoIniciado || !RegistoVivoValido()) return;
  if (!LajeFecha()) {
    MensagemErro(QStringLiteral("Polyline end\u00B4s where it begins"));
    return;
  }
  RemoveRegistoVivo();
  DefineFlat(LajeButton, false);
  ModoSeleccao = true;
  if (Form7) Form7->InsertLaje();
  ProjectaPontos();
}

void TForm1::Move_Tela_ButtonClick(QObject*) {
  const bool liga = !Flat(Move_Tela_Button);
  DefineFlat(Move_Tela_Button, liga);
  Image1->setCursor(liga ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::SoltaFerramentas() {
  for (QToolButton* b : BotoesFerramenta(*this)) DefineFlat(b, false);
  DefineFlat(LajeButton, false);
  DefineFlat(Move_Tela_Button, false);
  Image1->setCursor(Qt::ArrowCursor);
  MostraDica();
  // The model the half-drawn record lived in is gone with the document.
  EsqueceRegistoVivo();
  ModoSeleccao = true;
  BoxActiva = false;
  PontoBaseDado = SegundoPontoDado = false;
  if (Form7) Form7->InsertNoCarga = false;
}
