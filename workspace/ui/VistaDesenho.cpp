// The main view's picture control.
#include "workspace/ui/VistaDesenho.h"

#include <QMouseEvent>
#include <QPainter>

VistaDesenho::VistaDesenho(QWidget* parent) : QWidget(parent) {
  // Tracking lets mouseMoveEvent, and so RatoMovido, fire even when no button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void VistaDesenho::DefineImagem(const QImage& imagem) {
  imagem_ = imagem.copy();
  resize(imagem_.size());
  update();
}

void VistaDesenho::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The widget is marked opaque, so every pixel must be painted here; white covers any area the
  // picture does not reach.
  p.fillRect(rect(), Qt::white);
  p.drawImage(0, 0, imagem_);
}

void VistaDesenho::mousePressEvent(QMouseEvent* e) {
  premido_ = true;
  const QPoint q = e->position().toPoint();
  emit RatoPremido(e->button(), e->modifiers(), q.x(), q.y());
}

void VistaDesenho::mouseMoveEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  emit RatoMovido(e->buttons(), e->modifiers(), q.x(), q.y());
}

void VistaDesenho::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  emit RatoLargado(e->button(), e->modifiers(), q.x(), q.y());
  // A click needs a left release inside the widget after a press here; premido_ is cleared
  // afterwards, so a release alone emits no Clique.
  if (premido_ && e->button() == Qt::LeftButton && rect().contains(q)) emit Clique();
  premido_ = false;
}
