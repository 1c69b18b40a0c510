// The explanatory pictures of the loads dialogs: a small oblique projection of a
// bar or a node with arrows, painted into an image.
#include "properties/core/Figuras.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Oblique projection: a1 to the right, a3 up, a2 back and up to the right.
struct Projeccao {
  QPointF origem;
  double escala;
  QPointF operator()(double a1, double a2, double a3) const {
    return {origem.x() + escala * (a1 + 0.5 * a2), origem.y() - escala * (a3 + 0.6 * a2)};
  }
};

void PontaSeta(QPainter& p, QPointF de, QPointF para, double tamanho) {
  const QPointF d = para - de;
  const double l = std::hypot(d.x(), d.y());
  if (l <= 0.0) return;
  const QPointF u = d / l;
  const QPointF n(-u.y(), u.x());
  QPolygonF ponta;
  ponta << para << para - u * tamanho + n * (tamanho * 0.45) << para - u * tamanho - n * (tamanho * 0.45);
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(ponta);
  p.restore();
}

void Seta(QPainter& p, QPointF de, QPointF para, double tamanho = 7.0) {
  p.drawLine(de, para);
  PontaSeta(p, de, para, tamanho);
}

// A curved arrow: the points of a polyline, with its head at the last point.
void SetaCurva(QPainter& p, const QPolygonF& pontos, double tamanho = 7.0) {
  if (pontos.size() < 2) return;
  p.drawPolyline(pontos);
  PontaSeta(p, pontos[pontos.size() - 2], pontos.back(), tamanho);
}

void Texto(QPainter& p, QPointF em, const QString& t) { p.drawText(em, t); }

QImage ImagemBranca(int largura, int altura) {
  QImage img(std::max(largura, 1), std::max(altura, 1), QImage::Format_RGB32);
  img.fill(Qt::white);
  return img;
}

}  // namespace

QImage DesenhaFiguraCarga(int largura, int altura) {
  QImage img = ImagemBranca(largura, altura);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(std::max(9, altura / 18));
  p.setFont(f);

  // Bar from end 1 at a1 = 0 to end 2 at a1 = L, in picture units.
  const double L = 6.0;
  const double escala = std::min(largura / 9.5, altura / 6.2);
  const Projeccao P{QPointF(largura * 0.19, altura * 0.60), escala};

  const QColor preto(0, 0, 0), azul(20, 70, 200), vermelho(200, 30, 30), verde(0, 130, 60), cinza(110, 110, 110);

  // q2 pair in the plane of axes 1-2, in front of the bar, pointing back at it.
  const double q21 = 1.0, q22 = 1.6;
  p.setPen(QPen(verde, 1.3));
  QPolygonF contorno2;
  contorno2 << P(0, 0, 0) << P(0, -q21, 0) << P(L, -q22, 0) << P(L, 0, 0);
  p.drawPolyline(contorno2);
  for (int i = 0; i <= 6; ++i) {
    const double a1 = L * i / 6.0;
    const double q = q21 + (q22 - q21) * i / 6.0;
    Seta(p, P(a1, -q, 0), P(a1, -0.05, 0), 6.0);
  }
  Texto(p, P(0, -q21, 0) + QPointF(-escala * 1.1, escala * 0.25), QStringLiteral("q2,1"));
  Texto(p, P(L, -q22, 0) + QPointF(escala * 0.15, escala * 0.3), QStringLiteral("q2,2"));

  // The bar.
  p.setPen(QPen(preto, 3.0));
  p.drawLine(P(0, 0, 0), P(L, 0, 0));
  p.setBrush(preto);
  p.drawEllipse(P(0, 0, 0), 3.0, 3.0);
  p.drawEllipse(P(L, 0, 0), 3.0, 3.0);
  p.setBrush(Qt::NoBrush);

  // q3 pair in the plane of axes 1-3, above the bar, pointing down at it.
  const double q31 = 1.2, q32 = 2.2;
  p.setPen(QPen(azul, 1.3));
  QPolygonF contorno3;
  contorno3 << P(0, 0, 0) << P(0, 0, q31) << P(L, 0, q32) << P(L, 0, 0);
  p.drawPolyline(contorno3);
  for (int i = 0; i <= 6; ++i) {
    const double a1 = L * i / 6.0;
    const double q = q31 + (q32 - q31) * i / 6.0;
    Seta(p, P(a1, 0, q), P(a1, 0, 0.06), 6.0);
  }
  Texto(p, P(0, 0, q31) + QPointF(-escala * 0.3, -escala * 0.2), QStringLiteral("q3,1"));
  Texto(p, P(L, 0, q32) + QPointF(-escala * 0.3, -escala * 0.2), QStringLiteral("q3,2"));

  // Torques q4 about the bar axis, near each end.
  p.setPen(QPen(vermelho, 1.5));
  for (int extremo = 0; extremo < 2; ++extremo) {
    const double a1 = extremo == 0 ? 0.9 : L - 0.9;
    QPolygonF arco;
    for (int i = 0; i <= 24; ++i) {
      const double t = (40.0 + 280.0 * i / 24.0) * std::numbers::pi / 180.0;
      arco << P(a1, 0.45 * std::cos(t), 0.45 * std::sin(t));
    }
    SetaCurva(p, arco, 6.0);
    Texto(p, P(a1, 0, 0.45) + QPointF(escala * 0.2, -escala * 0.05),
          extremo == 0 ? QStringLiteral("q4,1") : QStringLiteral("q4,2"));
  }

  // Local axes: axis 1 continues the bar past end 2; the triad in the corner
  // shows the three axes with the bar's own directions.
  p.setPen(QPen(cinza, 1.2));
  Seta(p, P(L, 0, 0), P(L + 1.3, 0, 0), 6.0);
  Texto(p, P(L + 1.3, 0, 0) + QPointF(2, -4), QStringLiteral("1"));
  const Projeccao T{QPointF(largura * 0.06, altura * 0.93), escala * 0.55};
  Seta(p, T(0, 0, 0), T(1.4, 0, 0), 5.0);
  Seta(p, T(0, 0, 0), T(0, 1.4, 0), 5.0);
  Seta(p, T(0, 0, 0), T(0, 0, 1.4), 5.0);
  Texto(p, T(1.4, 0, 0) + QPointF(2, 4), QStringLiteral("1"));
  Texto(p, T(0, 1.4, 0) + QPointF(3, 2), QStringLiteral("2"));
  Texto(p, T(0, 0, 1.4) + QPointF(3, 4), QStringLiteral("3"));
  // The sign the arrows show, as the analysis takes it.
  p.setPen(QPen(preto, 1.0));
  Texto(p, QPointF(largura * 0.02, altura * 0.08), QStringLiteral("q > 0 pushes against axis 3 (q3) and axis 2 (q2)"));
  p.end();
  return img;
}

QImage DesenhaFiguraPontual(int largura, int altura) {
  QImage img = ImagemBranca(largura, altura);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(std::max(9, altura / 16));
  p.setFont(f);

  // Global axes: x toward the viewer (down and left), y to the right, z up.
  auto projecta = [](QPointF origem, double escala, double x, double y, double z) {
    return QPointF(origem.x() + escala * (y - 0.55 * x), origem.y() - escala * (z - 0.40 * x));
  };
  const double escala = std::min(largura / 5.2, altura / 4.2);
  const QPointF no(largura * 0.42, altura * 0.55);
  auto P = [&](double x, double y, double z) { return projecta(no, escala, x, y, z); };

  const QColor preto(0, 0, 0), azul(20, 70, 200), vermelho(200, 30, 30);

  // Forces 1, 2, 3 along x, y, z.
  p.setPen(QPen(azul, 1.8));
  const double c = 1.5;
  Seta(p, P(0, 0, 0), P(c, 0, 0), 9.0);
  Seta(p, P(0, 0, 0), P(0, c, 0), 9.0);
  Seta(p, P(0, 0, 0), P(0, 0, c), 9.0);
  Texto(p, P(c, 0, 0) + QPointF(6, 12), QStringLiteral("1"));
  Texto(p, P(0, c, 0) + QPointF(6, 5), QStringLiteral("2"));
  Texto(p, P(0, 0, c) + QPointF(6, 0), QStringLiteral("3"));

  // Moments 4, 5, 6 about x, y, z: an arc around each axis near its force arrow.
  p.setPen(QPen(vermelho, 1.5));
  const double r = 0.28, d = 0.95;
  for (int eixo = 0; eixo < 3; ++eixo) {
    QPolygonF arco;
    for (int i = 0; i <= 24; ++i) {
      const double t = (30.0 + 290.0 * i / 24.0) * std::numbers::pi / 180.0;
      const double u = r * std::cos(t), v = r * std::sin(t);
      if (eixo == 0) arco << P(d, u, v);
      if (eixo == 1) arco << P(v, d, u);
      if (eixo == 2) arco << P(u, v, d);
    }
    SetaCurva(p, arco, 7.0);
    const QPointF rotulo = eixo == 0 ? P(d, -r, 0) + QPointF(-18, 4)
                         : eixo == 1 ? P(0, d, -r) + QPointF(-4, 18)
                                     : P(-r, 0, d) + QPointF(-16, 0);
    Texto(p, rotulo, QString::number(4 + eixo));
  }

  // The node.
  p.setPen(QPen(preto, 1.0));
  p.setBrush(preto);
  p.drawEllipse(P(0, 0, 0), 4.5, 4.5);
  p.setBrush(Qt::NoBrush);

  // Triad of the global axes in the lower right corner.
  const QPointF canto(largura * 0.80, altura * 0.86);
  auto T = [&](double x, double y, double z) { return projecta(canto, escala * 0.35, x, y, z); };
  p.setPen(QPen(preto, 1.2));
  Seta(p, T(0, 0, 0), T(1, 0, 0), 5.0);
  Seta(p, T(0, 0, 0), T(0, 1, 0), 5.0);
  Seta(p, T(0, 0, 0), T(0, 0, 1), 5.0);
  Texto(p, T(1, 0, 0) + QPointF(-10, 8), QStringLiteral("x"));
  Texto(p, T(0, 1, 0) + QPointF(3, 4), QStringLiteral("y"));
  Texto(p, T(0, 0, 1) + QPointF(3, 0), QStringLiteral("z"));
  p.end();
  return img;
}
