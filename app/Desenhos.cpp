// The pictures of the opening and credits windows: simple structural drawings.
#include "app/Desenhos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace {
// Palette shared by all the pictures: background, ink, loads, second colour and concrete.
const QColor kFundo(0xf4, 0xf1, 0xe8);
const QColor kTinta(0x1d, 0x35, 0x57);
const QColor kVermelho(0xc0, 0x39, 0x2b);
const QColor kAzul(0x2e, 0x86, 0xc1);
const QColor kBetao(0xb8, 0xb8, 0xb0);

// The font and pen set here stay on the painter for whatever the caller draws next.
void Titulo(QPainter& g, const QRect& r, const QString& t) {
  QFont f = g.font();
  f.setPixelSize(15);
  f.setBold(true);
  g.setFont(f);
  g.setPen(kTinta);
  g.drawText(r, Qt::AlignHCenter | Qt::AlignTop, t);
}

// Fixed support: a hatched base under point p.
void Encastramento(QPainter& g, QPointF p) {
  g.setPen(QPen(kTinta, 2));
  g.drawLine(p + QPointF(-14, 0), p + QPointF(14, 0));
  g.setPen(QPen(kTinta, 1));
  // Hatch strokes start at i = -14, -9, -4, 1, 6, 11, which gives six ticks, each running 5 px
  // left and 6 px down.
  for (int i = -14; i < 14; i += 5) g.drawLine(p + QPointF(i, 0), p + QPointF(i - 5, 6));
}

// Pinned support: a triangle under point p.
void Rotula(QPainter& g, QPointF p) {
  g.setPen(QPen(kTinta, 2));
  g.setBrush(Qt::NoBrush);
  // The apex sits on p, the base is 18 px wide and 14 px lower, and the ground line lies 2 px
  // under the base.
  g.drawPolygon(QPolygonF({p, p + QPointF(-9, 14), p + QPointF(9, 14)}));
  g.drawLine(p + QPointF(-13, 16), p + QPointF(13, 16));
}

void Seta(QPainter& g, QPointF de, QPointF para, const QColor& cor) {
  g.setPen(QPen(cor, 2));
  g.drawLine(de, para);
  // a is the shaft's direction. The two head corners are 8 px back from the tip at ±0.4 rad, and
  // for a downward arrow a = π/2.
  const double a = std::atan2(para.y() - de.y(), para.x() - de.x());
  const QPointF p1 = para - QPointF(std::cos(a - 0.4) * 8, std::sin(a - 0.4) * 8);
  const QPointF p2 = para - QPointF(std::cos(a + 0.4) * 8, std::sin(a + 0.4) * 8);
  g.setBrush(cor);
  g.drawPolygon(QPolygonF({para, p1, p2}));
  // The brush is cleared so that later shapes are drawn unfilled.
  g.setBrush(Qt::NoBrush);
}

// Isometric projection of a model point (metres) for the frame pictures.
QPointF Iso(double x, double y, double z, QPointF o, double e) {
  // The x and y axes fall to the right and to the left at slopes 0.87 and 0.5, and z goes up, so
  // it is subtracted (screen y grows downward). For example, with e = 34, (1, 0, 0) maps to o +
  // (29.58, 17).
  return o + QPointF((x - y) * 0.87 * e, (x + y) * 0.5 * e - z * e);
}

void Portico(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Portal frame"));
  const QPointF a(90, 260), b(90, 110), c(260, 110), d(260, 260);
  g.setPen(QPen(kTinta, 4));
  g.drawPolyline(QPolygonF({a, b, c, d}));
  Encastramento(g, a);
  Encastramento(g, d);
  // x = 100..250 in steps of 25 gives seven load arrows, stopping 6 px above the beam. The line at
  // y = 70 joins their tails, and the blue arrow is a side load at beam level.
  for (int x = 100; x <= 250; x += 25) Seta(g, QPointF(x, 70), QPointF(x, 104), kVermelho);
  g.setPen(QPen(kVermelho, 1));
  g.drawLine(QPointF(100, 70), QPointF(250, 70));
  Seta(g, QPointF(30, 110), QPointF(84, 110), kAzul);
}

void VigaContinua(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Continuous beam"));
  g.setPen(QPen(kTinta, 4));
  g.drawLine(QPointF(30, 150), QPointF(320, 150));
  // Four pins split the 290 px beam into three spans of about 96.67 px.
  for (double x : {30.0, 127.0, 223.0, 320.0}) Rotula(g, QPointF(x, 152));
  QPainterPath m;
  m.moveTo(30, 230);
  for (int i = 0; i <= 290; ++i) {
    const double x = 30 + i;
    // vao is the position within the current span, from 0 to 1. The sine lifts the curve by up to
    // 40 px at mid-span, and within 0.05 of either end of a span the curve drops 28 px. For
    // example, i = 0 gives y = 258, and i = 48 gives y ≈ 190.
    const double vao = std::fmod(i, 96.67) / 96.67;
    const double y = 230 - 40 * std::sin(vao * M_PI) + 28 * (std::fabs(vao - 0.5) > 0.45 ? 1 : 0);
    m.lineTo(x, y);
  }
  g.setPen(QPen(kVermelho, 2));
  g.drawPath(m);
  g.setPen(QPen(kTinta, 1, Qt::DashLine));
  g.drawLine(QPointF(30, 230), QPointF(320, 230));
}

void Edificio(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("3D building frame"));
  const QPointF o(175, 190);
  const double e = 34;
  g.setPen(QPen(kTinta, 2));
  // Columns stand on a 3 x 2 grid at 1.6 m spacing across three 1.2 m storeys. Columns are drawn
  // for n < 3, while beams are drawn only at levels n > 0, so the ground level has no beams.
  for (int n = 0; n <= 3; ++n)
    for (int i = 0; i <= 2; ++i)
      for (int j = 0; j <= 1; ++j) {
        const double z = n * 1.2;
        if (n < 3) g.drawLine(Iso(i * 1.6, j * 1.6, z, o, e), Iso(i * 1.6, j * 1.6, z + 1.2, o, e));
        if (n > 0) {
          if (i < 2) g.drawLine(Iso(i * 1.6, j * 1.6, z, o, e), Iso((i + 1) * 1.6, j * 1.6, z, o, e));
          if (j < 1) g.drawLine(Iso(i * 1.6, j * 1.6, z, o, e), Iso(i * 1.6, (j + 1) * 1.6, z, o, e));
        }
      }
  // Every one of the six column bases gets a fixed support.
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 1; ++j) Encastramento(g, Iso(i * 1.6, j * 1.6, 0, o, e));
}

void Momentos(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Bending moments"));
  g.setPen(QPen(kTinta, 3));
  g.drawLine(QPointF(40, 120), QPointF(310, 120));
  Rotula(g, QPointF(40, 122));
  Rotula(g, QPointF(310, 122));
  QPolygonF p;
  p << QPointF(40, 120);
  for (int i = 0; i <= 270; i += 5) {
    const double t = i / 270.0;
    // The ordinate is 130·4t(1-t): zero at the supports and 130 px at mid-span (t = 0.5, y = 250).
    // The polygon closes back onto the beam.
    p << QPointF(40 + i, 120 + 130 * 4 * t * (1 - t));
  }
  p << QPointF(310, 120);
  g.setPen(QPen(kVermelho, 2));
  // The fill uses the red of the curve at alpha 60, so the hatching stays visible.
  g.setBrush(QColor(0xc0, 0x39, 0x2b, 60));
  g.drawPolygon(p);
  g.setBrush(Qt::NoBrush);
  // Ordinates every 18 px, from i = 0 to 270, give sixteen lines.
  for (int i = 0; i <= 270; i += 18) {
    const double t = i / 270.0;
    g.drawLine(QPointF(40 + i, 120), QPointF(40 + i, 120 + 130 * 4 * t * (1 - t)));
  }
  QFont f = g.font();
  f.setPixelSize(13);
  g.setFont(f);
  g.setPen(kTinta);
  g.drawText(QRectF(130, 260, 100, 20), Qt::AlignCenter, QStringLiteral("M = qL²/8"));
}

void Seccao(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Reinforced section"));
  const QRectF s(115, 60, 120, 220);
  g.setPen(QPen(kTinta, 2));
  g.setBrush(kBetao);
  g.drawRect(s);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(kAzul, 2));
  // The stirrup is inset 12 px inside the concrete outline.
  g.drawRoundedRect(s.adjusted(12, 12, -12, -12), 6, 6);
  g.setBrush(kTinta);
  g.setPen(Qt::NoPen);
  // Three bottom bars of radius 6 and two top bars of radius 5.
  for (double x : {132.0, 175.0, 218.0}) g.drawEllipse(QPointF(x, 259), 6, 6);
  for (double x : {132.0, 218.0}) g.drawEllipse(QPointF(x, 81), 5, 5);
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(kTinta, 1));
  // Dimension lines for height h, at the right, and width b, underneath.
  g.drawLine(QPointF(250, 60), QPointF(250, 280));
  g.drawText(QRectF(255, 160, 60, 20), Qt::AlignLeft, QStringLiteral("h"));
  g.drawLine(QPointF(115, 295), QPointF(235, 295));
  g.drawText(QRectF(170, 297, 20, 18), Qt::AlignCenter, QStringLiteral("b"));
}

void Sapata(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Footing"));
  g.setPen(QPen(QColor(0x8d, 0x6e, 0x4c), 1));
  for (int x = 10; x < 340; x += 12) g.drawLine(QPointF(x, 300), QPointF(x + 10, 290));
  g.setPen(QPen(kTinta, 2));
  g.setBrush(kBetao);
  // A 50 x 170 column stands on a 210 x 55 footing that sits just above the ground hatch.
  g.drawRect(QRectF(150, 60, 50, 170));
  g.drawRect(QRectF(70, 230, 210, 55));
  g.setBrush(Qt::NoBrush);
  g.setPen(QPen(kAzul, 2));
  // A U-shaped bottom mat, with the column bars running down into the footing to y = 270.
  g.drawLine(QPointF(80, 275), QPointF(270, 275));
  g.drawLine(QPointF(80, 275), QPointF(80, 245));
  g.drawLine(QPointF(270, 275), QPointF(270, 245));
  for (double x : {160.0, 190.0}) g.drawLine(QPointF(x, 65), QPointF(x, 270));
  Seta(g, QPointF(175, 30), QPointF(175, 56), kVermelho);
}

void Laje(QPainter& g) {
  Titulo(g, QRect(0, 10, 350, 20), QStringLiteral("Slab grillage"));
  const QPointF o(175, 150);
  const double e = 30;
  g.setPen(QPen(kTinta, 1));
  for (int i = 0; i <= 8; ++i) {
    // Nine lines each way, 0.5 m apart, cover a 4 m square.
    g.drawLine(Iso(i * 0.5, 0, 0, o, e), Iso(i * 0.5, 4, 0, o, e));
    g.drawLine(Iso(0, i * 0.5, 0, o, e), Iso(4, i * 0.5, 0, o, e));
  }
  g.setPen(QPen(kTinta, 3));
  g.drawPolygon(QPolygonF({Iso(0, 0, 0, o, e), Iso(4, 0, 0, o, e), Iso(4, 4, 0, o, e), Iso(0, 4, 0, o, e)}));
  for (double x : {0.0, 4.0})
    for (double y : {0.0, 4.0}) g.drawLine(Iso(x, y, 0, o, e), Iso(x, y, -2.2, o, e));
}

// "Trelix" fills the upper three quarters, and the subtitle starts at mid-height at a quarter of
// the title size but no less than 10 px: 56 gives 14 and 72 gives 18.
void Marca(QPainter& g, const QRect& r, int tamanho) {
  QLinearGradient gr(r.topLeft(), r.bottomRight());
  gr.setColorAt(0, QColor(0x1d, 0x35, 0x57));
  gr.setColorAt(1, QColor(0x2e, 0x86, 0xc1));
  g.fillRect(r, gr);
  QFont f = g.font();
  f.setPixelSize(tamanho);
  f.setBold(true);
  g.setFont(f);
  g.setPen(Qt::white);
  g.drawText(r.adjusted(0, 0, 0, -r.height() / 4), Qt::AlignCenter, QStringLiteral("Trelix"));
  f.setPixelSize(std::max(10, tamanho / 4));
  f.setBold(false);
  g.setFont(f);
  g.drawText(r.adjusted(10, r.height() / 2, -10, -10), Qt::AlignHCenter | Qt::AlignTop,
             QStringLiteral("3D frame analysis and\nreinforced-concrete design"));
}
}  // namespace

QImage DesenhoIntro(int n) {
  QImage img(350, 320, QImage::Format_RGB32);
  img.fill(kFundo);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing);
  // Pictures 1 to 7 are drawings; 8, or any other n, gives the title card.
  switch (n) {
    case 1: Portico(g); break;
    case 2: VigaContinua(g); break;
    case 3: Edificio(g); break;
    case 4: Momentos(g); break;
    case 5: Seccao(g); break;
    case 6: Sapata(g); break;
    case 7: Laje(g); break;
    default: Marca(g, img.rect(), 56); break;
  }
  return img;
}

QImage DesenhoCreditos() {
  QImage img(641, 480, QImage::Format_RGB32);
  img.fill(kFundo);
  QPainter g(&img);
  g.setRenderHint(QPainter::Antialiasing);
  Marca(g, QRect(0, 0, 641, 260), 72);
  // Picture 3 is reused, scaled to fit 300 x 200 with its 350:320 shape kept, which comes to
  // roughly 218 x 200.
  QImage quadro = DesenhoIntro(3).scaled(300, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  g.drawImage(QPointF(20, 270), quadro);
  QFont f = g.font();
  f.setPixelSize(14);
  g.setFont(f);
  g.setPen(kTinta);
  g.drawText(QRectF(340, 290, 280, 170), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
             QStringLiteral("Structural analysis by the direct stiffness method, "
                            "six degrees of freedom per node.\n\n"
                            "Design of reinforced-concrete beams, columns, slabs and footings."));
  return img;
}
