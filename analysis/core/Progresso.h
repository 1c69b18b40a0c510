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
  // After the loop, however it ended: bar hidden, progress hidden.
  virtual void Termina() = 0;
  // Offers the user a way to stop the job (a press that can end early asks for it
  // after Inicia; Termina takes it away).
  virtual void OfereceParar() {}
  // Whether the user asked to stop since Inicia.
  virtual bool PedidoParar() const { return false; }
};

// The reports in use (a silent one until a window installs itself).
ProgressoCalculo& progresso();
// Installs p (not owned; nullptr puts the silent one back); returns the previous one.
ProgressoCalculo* DefineProgresso(ProgressoCalculo* p);

// Progress of a press that is usually short (the design presses): the reports open
// only once the press has run longer than the delay, then follow the work done at
// most once per interval (each report lets the window handle its pending events);
// they close when the object goes, however the press ended.
class ProgressoPrensa {
 public:
  // `paravel`: the press checks Parado() and ends early when asked; the window then
  // offers its stop button.
  explicit ProgressoPrensa(double total, bool paravel = false);
  ~ProgressoPrensa();
  ProgressoPrensa(const ProgressoPrensa&) = delete;
  ProgressoPrensa& operator=(const ProgressoPrensa&) = delete;
  // The work done so far (0..total; values beyond are clamped).
  void Avanca(double feito);
  // Adds one unit of work.
  void Passo() { Avanca(feito_ + 1); }
  bool Mostrado() const { return mostrado_; }
  // Whether the user asked from the progress window to stop the press (only once it
  // is shown); the press then ends after the item in hand.
  bool Parado() const { return paravel_ && mostrado_ && progresso().PedidoParar(); }

 private:
  double total_, feito_ = 0.0, t0_, ultimo_ = 0.0;
  bool paravel_, mostrado_ = false;
};

// Seconds before a press shows its progress, and between two reports.
struct RitmoProgresso {
  double atraso = 1.0;
  double intervalo = 0.1;
};
RitmoProgresso& RitmoPrensas();

// Monotonic clock in days (differences x 24 x 60 are minutes).
double AgoraDias();

// Texts of the remaining and elapsed time of an elimination report, or empty
// texts when step k reports no times (k neither 1 nor a multiple of 10).
struct TemposProgresso {
  bool mostra = false;
  QString resta;   // "Remaining <minutes> minute(s)..."
  QString tempo;   // "Time = <minutes> minute(s)..."
  double feito = 0.0;
};
TemposProgresso CalculaTempos(int n, int k, double n_oper, double t0, double agora);
TemposProgresso CalculaTemposEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0, double agora);
