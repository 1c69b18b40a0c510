// Test helper: the progress window, installed for one test, recording what a press
// reports and what the windows look like while it runs.
#pragma once

#include "analysis/core/Progresso.h"
#include "analysis/ui/Form9_Unit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <vector>

// A left click on the middle of a button, as the mouse gives it (through the event filters).
inline void ClicaComRato(QAbstractButton* b) {
  const QPointF meio(b->width() / 2.0, b->height() / 2.0), global = b->mapToGlobal(meio);
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, meio, global, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(b, &e);
  }
}

class ProgressoVisto : public TForm9 {
 public:
  // Reports from the first moment on, each one (the usual delay and interval are put back after).
  ProgressoVisto() : ritmo(RitmoPrensas()) { RitmoPrensas() = RitmoProgresso{0.0, 0.0}; }
  ~ProgressoVisto() override { RitmoPrensas() = ritmo; }
  void Inicia(double total, const QString& tamanho) override {
    ++inicios;
    TForm9::Inicia(total, tamanho);
  }
  void MensagensEnvolvente(double faltam, double total, double t0) override {
    TForm9::MensagensEnvolvente(faltam, total, t0);
    feitos.push_back(total - faltam);
    vistoDurante = vistoDurante && isVisible();
    if (durante) durante();
  }
  void Termina() override {
    ++fins;
    TForm9::Termina();
  }
  bool Crescente() const {
    for (size_t i = 1; i < feitos.size(); ++i)
      if (feitos[i] < feitos[i - 1]) return false;
    return !feitos.empty();
  }
  int inicios = 0, fins = 0;
  bool vistoDurante = true;
  std::vector<double> feitos;
  std::function<void()> durante;  // run at each report, inside the press

 private:
  RitmoProgresso ritmo;
};
