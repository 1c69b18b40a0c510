// Progress reports of the long loops of the analysis (elimination, envelope).
// The progress window implements it; without one the reports go nowhere.
#pragma once

#include <QString>

class ProgressoCalculo {
 public:
  virtual ~ProgressoCalculo() = default;
  // Before the loop: main window hidden, progress shown, bar 0..total at 0,
  // the size of the job in the second label, the remaining time emptied.
  virtual void Inicia(double total, const QString& tamanho) = 0;
  // Step k of an n-step elimination of total work n_oper started at t0 (days).
  virtual void Mensagens(int n, int k, double n_oper, double n_oper0, double t0) = 0;
  // A loop of n_oper_totais operations with n_oper_k_faltam left, started at t0.
  virtual void MensagensEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0) = 0;
  // After the loop, however it ended: bar hidden, main window shown, progress hidden.
  virtual void Termina() = 0;
};

// The reports in use (a silent one until a window installs itself).
ProgressoCalculo& progresso();
// Installs p (not owned; nullptr puts the silent one back); returns the previous one.
ProgressoCalculo* DefineProgresso(ProgressoCalculo* p);

// Monotonic clock in days (differences x 24 x 60 are minutes).
double AgoraDias();

// Texts of the remaining and elapsed time of an elimination report, or empty
// texts when step k reports no times (k neither 1 nor a multiple of 10).
struct TemposProgresso {
  bool mostra = false;
  QString resta;   // "Resta <minutes> minuto(s)..."
  QString tempo;   // "Tempo = <minutes> minuto(s)..."
  double feito = 0.0;
};
TemposProgresso CalculaTempos(int n, int k, double n_oper, double t0, double agora);
TemposProgresso CalculaTemposEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0, double agora);
