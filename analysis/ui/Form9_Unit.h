// Progress window of the analysis (Form9): shows the step, the size of the job,
// a bar and the remaining and elapsed minutes while a long loop runs; it has no
// close button and offers no command.
#pragma once

#include "analysis/core/Progresso.h"

#include <QWidget>

class QLabel;
class QProgressBar;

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

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  double escalaBarra = 1.0;  // work units per bar step (the bar holds an int)
  ProgressoCalculo* anterior = nullptr;
  bool devolvePrincipal = true;  // the main window was shown when the loop began
};

extern TForm9* Form9;
