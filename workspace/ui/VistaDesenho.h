// The main view's picture control: holds its own copy of the drawing and paints it,
// sizing itself to the picture; reports mouse presses, moves, releases and clicks.
#pragma once

#include <QImage>
#include <QWidget>

class VistaDesenho : public QWidget {
  Q_OBJECT
 public:
  explicit VistaDesenho(QWidget* parent = nullptr);
  // Takes a copy of the picture and resizes itself to it.
  void DefineImagem(const QImage& imagem);
  const QImage& Imagem() const { return imagem_; }
  QSize sizeHint() const override { return imagem_.size(); }

 signals:
  void RatoPremido(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y);
  void RatoMovido(Qt::MouseButtons botoes, Qt::KeyboardModifiers teclas, int x, int y);
  void RatoLargado(Qt::MouseButton botao, Qt::KeyboardModifiers teclas, int x, int y);
  void Clique();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage imagem_;
  bool premido_ = false;
};
