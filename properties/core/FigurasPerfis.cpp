// Pictures of the bar properties dialog: section outlines with their local axes.
#include "properties/core/FigurasPerfis.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Draws the shaft, then a filled head at para that is 8 px long and 3.5 px wide to each side of
// the shaft. A zero-length arrow gets only the line.
void Seta(QPainter& p, QPointF de, QPointF para) {
  p.drawLine(de, para);
  const QPointF d = para - de;
  const double l = std::hypot(d.x(), d.y());
  if (l <= 0) return;
  // u is the unit direction of the arrow and n is u turned a quarter turn; n sets the two side
  // points of the head.
  const QPointF u = d / l, n(-u.y(), u.x());
  QPolygonF ponta;
  ponta << para << para - u * 8 + n * 3.5 << para - u * 8 - n * 3.5;
  // save and restore keep the caller's brush, so later outlines are not filled in the arrow's
  // colour.
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(ponta);
  p.restore();
}

// Local axes 2 (to the right) and 3 (up) through the centre c.
void Eixos(QPainter& p, QPointF c, double comprimento) {
  // Image y grows downward, so axis 3 is drawn toward c minus comprimento in y to point up. The
  // red pen is restored on return.
  p.save();
  p.setPen(QPen(QColor(200, 0, 0), 1.2));
  Seta(p, c, c + QPointF(comprimento, 0));
  Seta(p, c, c - QPointF(0, comprimento));
  p.drawText(c + QPointF(comprimento + 3, 4), QStringLiteral("2"));
  p.drawText(c - QPointF(4, comprimento + 4), QStringLiteral("3"));
  p.restore();
}

// Dimension line with a text beside it.
void Cota(QPainter& p, QPointF a, QPointF b, const QString& t, QPointF desvio) {
  // Two arrows run from the midpoint out to a and to b, so one dimension line shows both heads.
  // The text sits at the midpoint, moved by desvio.
  p.save();
  p.setPen(QPen(QColor(0, 0, 160), 1));
  Seta(p, (a + b) / 2, a);
  Seta(p, (a + b) / 2, b);
  p.drawText((a + b) / 2 + desvio, t);
  p.restore();
}

// Outline in units of the picture's scale, centred: points given with y upward.
QPolygonF Contorno(std::initializer_list<QPointF> pts, QPointF centro, double escala) {
  QPolygonF r;
  // The y value is negated because outline points have y up and the image has y down. For example,
  // with centro (100, 100) and escala 100, the point (0.35, 0.55) maps to (135, 45).
  for (const QPointF& q : pts) r << QPointF(centro.x() + q.x() * escala, centro.y() - q.y() * escala);
  return r;
}

// Gives every outline the same black 1.5 px edge and grey-blue fill, then restores the caller's
// pen and brush.
void Preenche(QPainter& p, const QPolygonF& contorno) {
  p.save();
  p.setPen(QPen(Qt::black, 1.5));
  p.setBrush(QColor(190, 200, 215));
  p.drawPolygon(contorno);
  p.restore();
}

// I or H section of width b, depth h, web tw, flanges tf (in picture units).
void SeccaoI(QPainter& p, QPointF c, double s, double b, double h, double tw, double tf) {
  // x, y and w are half the width, half the depth and half the web. The twelve vertices run
  // clockwise from the top-left corner of the top flange. The b dimension is drawn 12 px above the
  // top flange and the h dimension 14 px left of the flange tips.
  const double x = b / 2, y = h / 2, w = tw / 2;
  Preenche(p, Contorno({{-x, y}, {x, y}, {x, y - tf}, {w, y - tf}, {w, -y + tf}, {x, -y + tf}, {x, -y}, {-x, -y},
                        {-x, -y + tf}, {-w, -y + tf}, {-w, y - tf}, {-x, y - tf}},
                       c, s));
  Cota(p, c + QPointF(-x * s, -y * s - 12), c + QPointF(x * s, -y * s - 12), QStringLiteral("b"), {-3, -4});
  Cota(p, c + QPointF(-x * s - 14, -y * s), c + QPointF(-x * s - 14, y * s), QStringLiteral("h"), {-14, 4});
}

}  // namespace

QImage DesenhaFiguraPerfil(int n, int largura, int altura) {
  // The size is clamped to at least 1, so a zero or negative request still gives an image to paint
  // on.
  QImage img(std::max(largura, 1), std::max(altura, 1), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(largura / 2.0, altura / 2.0);
  // For example, a 200 by 300 picture gives s = 100, so the rectangle of case 1, with half-width
  // 0.35, spans 35 px on each side of the centre.
  const double s = std::min(largura, altura) / 2.0;  // the outlines fit in [-0.7, 0.7]
  // An unknown n reaches the default case and returns the blank white image.
  switch (n) {
    case 1: {  // rectangle with its offsets
      const double x = 0.35, y = 0.55;
      Preenche(p, Contorno({{-x, y}, {x, y}, {x, -y}, {-x, -y}}, c, s));
      Cota(p, c + QPointF(-x * s, y * s + 12), c + QPointF(x * s, y * s + 12), QStringLiteral("b"), {-3, 14});
      Cota(p, c + QPointF(-x * s - 14, -y * s), c + QPointF(-x * s - 14, y * s), QStringLiteral("h"), {-14, 4});
      // This point, left of and below the centre, is joined to the centre by a dashed line to show
      // the offset.
      const QPointF barra = c + QPointF(-0.15 * s, 0.2 * s);  // the bar's axis, offset by Db and Dh
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawLine(c, barra);
      p.setPen(Qt::black);
      p.drawEllipse(barra, 3, 3);
      p.drawText(barra + QPointF(-42, -6), QStringLiteral("Db,Dh"));
      Eixos(p, c, 0.5 * s);
      break;
    }
    case 2: {  // channel
      // The web starts at x0 = -0.2, so the picture centre, where the axes begin, lies right of
      // the web and between the flanges.
      const double b = 0.45, h = 1.1, tw = 0.08, tf = 0.11, x0 = -0.2;
      Preenche(p, Contorno({{x0, h / 2}, {x0 + b, h / 2}, {x0 + b, h / 2 - tf}, {x0 + tw, h / 2 - tf},
                            {x0 + tw, -h / 2 + tf}, {x0 + b, -h / 2 + tf}, {x0 + b, -h / 2}, {x0, -h / 2}},
                           c, s));
      Eixos(p, c, 0.45 * s);
      break;
    }
    // IPE, HEA and HEB share one drawing with different proportions: IPE is narrow and deep, HEA
    // is wide and a little shallower, and HEB is square with a thicker web and flanges.
    case 3: SeccaoI(p, c, s, 0.55, 1.1, 0.06, 0.09); Eixos(p, c, 0.45 * s); break;
    case 4: SeccaoI(p, c, s, 1.0, 0.95, 0.07, 0.1); Eixos(p, c, 0.45 * s); break;
    case 5: SeccaoI(p, c, s, 1.0, 1.0, 0.09, 0.14); Eixos(p, c, 0.45 * s); break;
    case 6:
    case 7: {  // angles: long leg up, short leg to the right
      // n 6 gives two legs of 1.1 and n 7 a horizontal leg of 0.7; both have thickness 0.12. The
      // outer corner sits at (x0, y0) = (-0.25, -0.5).
      const double h = 1.1, b = n == 6 ? 1.1 : 0.7, t = 0.12;
      const double x0 = -0.25, y0 = -0.5;
      Preenche(p, Contorno({{x0, y0 + h}, {x0 + t, y0 + h}, {x0 + t, y0 + t}, {x0 + b, y0 + t}, {x0 + b, y0}, {x0, y0}},
                           c, s));
      Eixos(p, c, 0.4 * s);
      break;
    }
    case 8: {  // tube
      p.setPen(QPen(Qt::black, 1.5));
      p.setBrush(QColor(190, 200, 215));
      // Both circles go into one path; its default odd-even fill leaves the inner disc white, so a
      // ring is drawn.
      QPainterPath anel;
      anel.addEllipse(c, 0.6 * s, 0.6 * s);
      anel.addEllipse(c, 0.5 * s, 0.5 * s);
      p.drawPath(anel);
      Cota(p, c + QPointF(-0.6 * s, 0.6 * s + 12), c + QPointF(0.6 * s, 0.6 * s + 12), QStringLiteral("D"), {-3, 14});
      Eixos(p, c, 0.4 * s);
      break;
    }
    case 9: {  // lipped C
      // The outline starts at the tip of the upper lip and runs around the outside, then back
      // along the inside at wall thickness t. l is the lip length.
      const double b = 0.5, h = 1.1, t = 0.05, l = 0.18, x0 = -0.2;
      Preenche(p, Contorno({{x0 + b, h / 2 - l}, {x0 + b, h / 2}, {x0, h / 2}, {x0, -h / 2}, {x0 + b, -h / 2},
                            {x0 + b, -h / 2 + l}, {x0 + b - t, -h / 2 + l}, {x0 + b - t, -h / 2 + t}, {x0 + t, -h / 2 + t},
                            {x0 + t, h / 2 - t}, {x0 + b - t, h / 2 - t}, {x0 + b - t, h / 2 - l}},
                           c, s));
      Eixos(p, c, 0.4 * s);
      break;
    }
    case 10: {  // lipped Z
      // The web, t wide, is centred on x = 0. The top flange runs left and ends in a downward lip;
      // the bottom flange runs right and ends in an upward lip.
      const double b = 0.5, h = 1.1, t = 0.05, l = 0.18;
      Preenche(p, Contorno({{-b, h / 2 - l},  {-b, h / 2},          {t / 2, h / 2},       {t / 2, -h / 2 + t},
                            {b, -h / 2 + t},  {b, -h / 2 + l},      {b + t, -h / 2 + l},  {b + t, -h / 2},
                            {-t / 2, -h / 2}, {-t / 2, h / 2 - t},  {-b + t, h / 2 - t},  {-b + t, h / 2 - l}},
                           c, s));
      Eixos(p, c, 0.4 * s);
      break;
    }
    case 11: {  // buckling lengths of a column
      // The column spans 10% to 90% of the height. The quadratic curve has its control point 0.3
      // of the width to the right, so its widest point lies at the midpoint of the curve, 0.15 of
      // the width right of the column.
      const double topo = altura * 0.1, base = altura * 0.9;
      p.setPen(QPen(Qt::black, 3));
      p.drawLine(QPointF(c.x(), topo), QPointF(c.x(), base));
      p.setPen(QPen(QColor(0, 0, 160), 1.2, Qt::DashLine));
      QPainterPath onda;
      onda.moveTo(c.x(), topo);
      onda.quadTo(c.x() + largura * 0.3, (topo + base) / 2, c.x(), base);
      p.drawPath(onda);
      p.setPen(Qt::black);
      // The dimension line is a quarter of the width left of the column and spans its full height.
      Cota(p, QPointF(c.x() - largura * 0.25, topo), QPointF(c.x() - largura * 0.25, base),
           QStringLiteral("Le 2 | Le 3"), {-30, 0});
      p.drawText(QPointF(largura * 0.05, altura * 0.06), QStringLiteral("Le = length between points of contraflexure"));
      break;
    }
    default: break;
  }
  return img;
}
