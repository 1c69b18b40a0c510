// Sheet renderers of the frame, slab, footing and column windows.
#include "design_frames/core/DesenhoFolhas.h"

#include "design_frames/core/Dxf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

bool CorDoTipo(RenderFolha r, LinhaTipo t, QRgb& cor) {
  switch (t) {
    case Flexao: cor = qRgb(0, 0, 255); return true;
    case Transv: cor = qRgb(128, 0, 128); return true;
    case Contorno: cor = qRgb(0, 0, 0); return true;
    case Cotas: cor = qRgb(0, 128, 0); return true;
    case Dados: cor = qRgb(255, 0, 0); return true;
    case CFlex:
      if (r != RenderFolha::Portico) return false;
      cor = qRgb(0, 0, 255);
      return true;
    case FlexaoLP:
      if (r != RenderFolha::Placas) return false;
      cor = qRgb(255, 0, 0);
      return true;
    case FlexaoLN:
      if (r != RenderFolha::Placas) return false;
      cor = qRgb(0, 0, 255);
      return true;
    case Metalico: return false;
  }
  return false;
}

namespace {
// Pixels beyond this are not drawn (and never converted to int).
constexpr double kLimitePixel = 1e7;

bool Pixel(double v, int& p) {
  if (!std::isfinite(v) || std::fabs(v) > kLimitePixel) return false;
  p = int(std::lround(v));
  return true;
}

// Draws a text of the file on the screen: its baseline starting at (x, y) pixels,
// turned `angulo` degrees counter-clockwise, its capitals `altura` pixels high as a
// file's text height is, and no longer than `largoMax` pixels (the room the sheet's
// layout gave it): letters wider than that are narrowed.
void PintaTexto(QPainter& p, const QString& texto, double x, double y, double altura, double angulo,
                double largoMax) {
  // Texts under a pixel high cannot be read; texts far larger than any screen, or
  // off it by more than their own length, are not drawn.
  if (!std::isfinite(altura) || altura < 0.5 || altura > 1e5 || !std::isfinite(angulo)) return;
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kLimitePixel || std::fabs(y) > kLimitePixel) return;
  const double alcance = largoMax + altura;
  const QRect r = p.window();
  if (x + alcance < r.left() || x - alcance > r.right() || y + alcance < r.top() || y - alcance > r.bottom()) return;
  static const QFont base = [] {
    QFont f;
    f.setPixelSize(64);
    return f;
  }();
  static const QFontMetricsF medida(base);
  const double maiuscula = medida.capHeight() > 0 ? medida.capHeight() : 0.7 * 64;
  const double k = altura / maiuscula;
  const double largo = medida.horizontalAdvance(texto) * k;
  const double kx = largo > largoMax && largo > 0 ? largoMax / largo : 1.0;
  p.save();
  p.setFont(base);
  p.translate(x, y);
  p.rotate(-angulo);
  p.scale(k * kx, k);
  p.drawText(QPointF(0, 0), texto);
  p.restore();
}

struct Opcoes {
  RenderFolha tipo;
  bool inferiores = true, superiores = true;
  QStringList* mensagens = nullptr;
};

void Desenha(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double s, const Opcoes& o) {
  const FolhaDesenho* f = ProcuraFolha(L, n);
  if (!f || bitmap.isNull()) return;
  const bool portico = o.tipo == RenderFolha::Portico;
  if (o.mensagens && (!f->PrimeiraLinha || !f->PrimeiraLinha->Next))
    o.mensagens->append(QStringLiteral("No calculationd esign for the element ") + QString::number(n) +
                        QStringLiteral(" !"));

  QImage rascunho(bitmap.size(), QImage::Format_RGB32);
  rascunho.fill(Qt::white);
  QPainter p(&rascunho);
  QRgb cor = qRgb(0, 0, 0);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  const double sy = portico ? -s : s;  // screen y = pan y + sy * y
  // Texts are drawn as the sheet's file writes them: placed, turned and as high as
  // there, the file's y (up) turned to the screen's.
  const JanelaDxf janela = portico ? JanelaDxf::Portico
                           : o.tipo == RenderFolha::Placas ? JanelaDxf::Placas
                                                           : JanelaDxf::Fundacoes;
  const EscritaTextos escrita = EscritaTextosFolha(*f, janela);
  const auto texto = [&](const TextoFicheiro& t) {
    const double largo = LarguraTextoFolha(t.texto) / 0.05 * t.altura * s;
    PintaTexto(p, t.texto, panX + t.x * s, panY - t.y * s, t.altura * s, t.angulo, largo);
  };
  p.setPen(QColor(qRgb(255, 0, 0)));  // the title, on the file's data layer
  if (!f->Titulo.isEmpty()) texto(TituloNoFicheiro(*f));
  TextoFicheiro t;

  for (LineApo2D l = PrimeiraLinhaDesenhada(*f, portico ? ConvencaoFolha::Portico : ConvencaoFolha::Placas);
       l && l->Next; l = l->Next) {
    QRgb c;
    if (CorDoTipo(o.tipo, l->LineType, c)) cor = c;
    if (o.tipo == RenderFolha::Placas && ((l->LineType == FlexaoLP && !o.inferiores) ||
                                          (l->LineType == FlexaoLN && !o.superiores)))
      continue;
    p.setPen(QColor(cor));
    const Ponto2D& q = l->Pontos;
    int x1, y1, x2, y2;
    if (portico && l->LineType == CFlex) {
      const CentrosCFlex cc = CentroCFlex(q.x1, q.y1, s, panX, panY);
      const double r = l->Dn_CFlex / 1000.0 / 2 * s;
      int rx, ry, rr;
      if (Pixel(cc.ecraX - r, rx) && Pixel(cc.ecraY - r, ry) && Pixel(2 * r, rr)) p.drawEllipse(rx, ry, rr, rr);
    } else if (Pixel(panX + q.x1 * s, x1) && Pixel(panY + q.y1 * sy, y1) && Pixel(panX + q.x2 * s, x2) &&
               Pixel(panY + q.y2 * sy, y2)) {
      // A line that only carries a text has both ends at one point: the text shows alone.
      if (x1 != x2 || y1 != y2 || l->Texto.isEmpty()) p.drawLine(x1, y1, x2, y2);
    }
    if (l->LineType != CFlex && TextoNoFicheiro(*l, escrita, LarguraTextoDxfPadrao, t)) texto(t);
  }
  p.end();
  bitmap = rascunho;
}
}  // namespace

bool LimitesParaAjuste(const ListaFolhas& L, int n, LimitesFolha& r) {
  const LimitesFolha* registo = ProcuraLimites(L, n);
  if (!registo) return false;
  r = *registo;
  r.Next = r.Last = nullptr;
  const FolhaDesenho* f = L.Convencao == ConvencaoFolha::Portico ? ProcuraFolha(L, n) : nullptr;
  if (!f || f->NumFolha != n) return true;
  const auto alarga = [&](double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    r.XMin = std::min(r.XMin, x);
    r.XMax = std::max(r.XMax, x);
    r.YMin = std::min(r.YMin, -y);  // the record keeps a frame sheet's y turned
    r.YMax = std::max(r.YMax, -y);
  };
  // A text as the window draws it: from the start of its baseline along its turn,
  // as long as its room (LarguraTextoFolha at its height), its capitals above and
  // its descent below.
  const auto texto = [&](const TextoFicheiro& t) {
    const double largo = LarguraTextoFolha(t.texto) / 0.05 * t.altura;
    const double a = t.angulo * std::numbers::pi / 180;
    const double ux = std::cos(a), uy = std::sin(a);
    for (double s : {0.0, largo})
      for (double h : {-0.3 * t.altura, t.altura}) alarga(t.x + s * ux - h * uy, t.y + s * uy + h * ux);
  };
  if (!f->Titulo.isEmpty()) texto(TituloNoFicheiro(*f));
  const EscritaTextos escrita = EscritaTextosFolha(*f, JanelaDxf::Portico);
  TextoFicheiro t;
  for (LineApo2D l = PrimeiraLinhaDesenhada(*f, ConvencaoFolha::Portico); l && l->Next; l = l->Next)
    if (l->LineType != CFlex && TextoNoFicheiro(*l, escrita, LarguraTextoDxfPadrao, t)) texto(t);
  return true;
}

void DesenhaFolha2D(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala) {
  Desenha(L, n, bitmap, panX, panY, escala, {RenderFolha::Portico});
}

void DesenhaFolhaPlacas(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala,
                        bool barrasInferiores, bool barrasSuperiores, QStringList& mensagens) {
  Desenha(L, n, bitmap, panX, panY, escala, {RenderFolha::Placas, barrasInferiores, barrasSuperiores, &mensagens});
}

void DesenhaFolhaFundacoes(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala) {
  Desenha(L, n, bitmap, panX, panY, escala, {RenderFolha::Fundacoes});
}

void DesenhaFolhaPilares(const ListaFolhas& L, int n, QImage& bitmap, double panX, double panY, double escala) {
  Desenha(L, n, bitmap, panX, panY, escala, {RenderFolha::Fundacoes});
}
