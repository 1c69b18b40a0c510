// Sheet renderers of the frame, slab, footing and column windows.
#include "design_frames/core/DesenhoFolhas.h"

#include "design_frames/core/Dxf.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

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
  QFont fonte = p.font();
  if (portico) fonte.setPointSize(std::max(1, int(std::lround(std::clamp(0.05 * s, 0.0, 1000.0)))));
  p.setFont(fonte);
  const QFontMetrics metricas(fonte);
  const double sy = portico ? -s : s;  // screen y = pan y + sy * y
  const int maxTexto = portico ? 99 : 24;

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
    const qsizetype nt = l->Texto.size();
    if (nt < 1 || nt > maxTexto) continue;
    int tx, ty;
    if (!Pixel(panX + l->TexPos.x * s, tx) || !Pixel(panY + l->TexPos.y * sy, ty)) continue;
    if (portico) tx -= metricas.horizontalAdvance(l->Texto) / 2;
    p.drawText(tx, ty + metricas.ascent(), l->Texto);
  }
  p.end();
  bitmap = rascunho;
}
}  // namespace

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
