// Influence pieces drawn over the main view.
#include "analysis/core/DesenhoInfluencia.h"

#include "libraries/Desenho.h"
#include "workspace/core/VistaRegistos.h"

#include <QPainter>

QColor CorInfluencia(int k) {
  // Maps any value, negative ones too, into 0 to 255, so every k gives a valid colour; for example
  // k = -3 gives red -150, which becomes 106. The products are taken in long long so that a large
  // k cannot overflow int.
  const auto m = [](long long v) { return int(((v % 256) + 256) % 256); };
  return QColor(m(50LL * k), m(100LL * k), m(10LL * k));
}

void DesenhaInfluencia(QImage& imagem, const EstadoVista& vista, const std::vector<TracoInfluencia>& tracos) {
  if (imagem.isNull()) return;
  QPainter pintor(&imagem);
  for (const TracoInfluencia& t : tracos) {
    // Pieces with k = 0 belong to no bar and are not drawn.
    if (t.k == 0) continue;
    Apontar r;
    r.Pontos1 = t.P1;
    r.Pontos2 = t.P2;
    double x1, x2, y1, y2;
    InvertTo2D2(vista.VectorVista1, vista.OrigemVista, &r, vista.H(), vista.V(), x1, x2, y1, y2);
    const QPoint a(Coluna(vista, x1), Linha(vista, y1)), b(Coluna(vista, x2), Linha(vista, y2));
    if (t.k > 0) {
      pintor.setPen(QPen(CorInfluencia(t.k), 2));
      pintor.drawLine(a, b);
    } else {
      // The midpoint is taken in view coordinates before the pixel conversion, so each half covers
      // half the projected piece.
      const QPoint meio(Coluna(vista, (x1 + x2) / 2), Linha(vista, (y1 + y2) / 2));
      pintor.setPen(QPen(QColor(0, 0, 255), 2));
      pintor.drawLine(a, meio);
      pintor.setPen(QPen(QColor(0, 255, 0), 2));
      pintor.drawLine(meio, b);
    }
  }
}
