// Progress window of the analysis (Form9): shows the step, the size of the job,
// a bar and the remaining and elapsed minutes while a long loop runs, above the
// window that started it, and blocks the other windows meanwhile; it has no close
// button, and a design press offers its "Stop" button.
#pragma once

#include "analysis/core/Progresso.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class TForm9 : public QWidget, public ProgressoCalculo {
  Q_OBJECT
 public:
  explicit TForm9(QWidget* parent = nullptr);
  ~TForm9() override;

  void FormActivate();
  void Inicia(double total, const QString& tamanho) override;
  void Mensagens(int n, int k, double n_oper, double n_oper0, double t0) override;
  void MensagensEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0) override;
  void Termina() override;
  void OfereceParar() override;
  bool PedidoParar() const override { return parar; }

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* PararButton = nullptr;  // "Stop"

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  double escalaBarra = 1.0;  // work units per bar step (the bar holds an int)
  ProgressoCalculo* anterior = nullptr;
  bool parar = false;  // the user pressed "Stop" since Inicia
};

extern TForm9* Form9;
