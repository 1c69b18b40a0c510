// Progress reports: the silent default, the clock and the time texts.
#include "analysis/core/Progresso.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
// Do-nothing reports, in use whenever no window is installed; PedidoParar keeps the base answer,
// false.
class ProgressoMudo final : public ProgressoCalculo {
 public:
  void Inicia(double, const QString&) override {}
  void Mensagens(int, int, double, double, double) override {}
  void MensagensEnvolvente(double, double, double) override {}
  void Termina() override {}
};
ProgressoMudo mudo;
// Never null, since DefineProgresso puts mudo back when given nullptr.
ProgressoCalculo* actual = &mudo;

QString Minutos(double m) {
  // A non-finite value shows as 0 minutes; the cast drops any fraction.
  if (!std::isfinite(m)) m = 0.0;
  return QString::number(static_cast<long long>(m));
}

// The texts for work done and work left (operations) after the time since t0 (days).
TemposProgresso Tempos(double feito, double faltam, double t0, double agora) {
  TemposProgresso t;
  const double min = (agora - t0) * 24 * 60;
  t.mostra = true;
  t.feito = feito;
  // The remaining time extrapolates the rate so far: 10 minutes for 200 operations done with 600
  // left gives round(10 / 200 * 600) = 30; with nothing done it shows 0.
  t.resta = QStringLiteral("Remaining ") + Minutos(feito > 0 ? std::round(min / feito * faltam) : 0.0) +
            QStringLiteral(" minute(s)...");
  t.tempo = QStringLiteral("Time = ") + Minutos(std::trunc(min)) + QStringLiteral(" minute(s)...");
  return t;
}
}  // namespace

ProgressoCalculo& progresso() { return *actual; }

ProgressoCalculo* DefineProgresso(ProgressoCalculo* p) {
  // The silent default is returned as nullptr, so reinstalling the returned value also restores
  // the default.
  ProgressoCalculo* antes = actual == &mudo ? nullptr : actual;
  actual = p ? p : &mudo;
  return antes;
}

double AgoraDias() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count() / 86400.0;
}

TemposProgresso CalculaTempos(int n, int k, double n_oper, double t0, double agora) {
  // Only step 1 and every tenth step get times; the rest return mostra false.
  if (k % 10 != 0 && k != 1) return TemposProgresso{};
  // Work left taken as (n-k+1)(n-k)/2: n = 100, k = 10 gives 91 * 90 / 2 = 4095.
  const double faltam = (static_cast<double>(n) - k + 1) * (static_cast<double>(n) - k) / 2.0;
  return Tempos(n_oper - faltam, faltam, t0, agora);
}

TemposProgresso CalculaTemposEnvolvente(double n_oper_k_faltam, double n_oper_totais, double t0, double agora) {
  return Tempos(n_oper_totais - n_oper_k_faltam, n_oper_k_faltam, t0, agora);
}

RitmoProgresso& RitmoPrensas() {
  static RitmoProgresso r;
  return r;
}

ProgressoPrensa::ProgressoPrensa(double total, bool paravel)
    : total_(std::isfinite(total) && total > 0 ? total : 1.0), t0_(AgoraDias()), paravel_(paravel) {}

ProgressoPrensa::~ProgressoPrensa() {
  if (mostrado_) progresso().Termina();
}

void ProgressoPrensa::Avanca(double feito) {
  // Work done never goes back or past total_; a non-finite value keeps the last one.
  feito_ = std::isfinite(feito) ? std::clamp(feito, feito_, total_) : feito_;
  const double agora = AgoraDias();
  const double s = (agora - t0_) * 86400.0;
  if (!mostrado_) {
    // Nothing shows before the press has run atraso seconds; after that each report waits
    // intervalo seconds from the last.
    if (s < RitmoPrensas().atraso) return;
    mostrado_ = true;
    progresso().Inicia(total_, QString::number(std::llround(total_)));
    if (paravel_) progresso().OfereceParar();
  } else if (s - ultimo_ < RitmoPrensas().intervalo) {
    return;
  }
  ultimo_ = s;
  progresso().MensagensEnvolvente(total_ - feito_, total_, t0_);
}
