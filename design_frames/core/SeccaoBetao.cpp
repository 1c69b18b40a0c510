// Required reinforcement of a rectangular concrete section and its envelopes.
#include "design_frames/core/SeccaoBetao.h"

#include "analysis/core/EstadoEsforcos.h"

#include <algorithm>
#include <cmath>

namespace {

bool Positivo(double v) { return std::isfinite(v) && v > 0; }
double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

void ElevaSeMaior(double& area, double calculada) {
  if (calculada > area || std::isnan(area)) area = calculada;
}

// Areas of the section (m2); false when the section has no size or strengths or the
// efforts are not numbers. Sobrecarga: |nu| > 0.5 or |mu| > 1.
bool AreasSeccao(double M, double N, double b, double h, double fcd, double fsyd, double& As, double& Asc,
                 bool& Sobrecarga) {
  As = Asc = 0;
  Sobrecarga = false;
  if (!Positivo(b) || !Positivo(h) || h <= 0.04 || !Positivo(fcd) || !Positivo(fsyd)) return false;
  if (!std::isfinite(M) || !std::isfinite(N)) return false;
  const double nu = N / (b * h * fcd * 1000);
  const double mu = std::fabs(M) / (b * h * h * fcd * 1000);
  const double g = 0.5 - 0.02 / h;
  const double w = std::fabs(std::fabs(nu) - 0.85);
  Sobrecarga = std::fabs(nu) > 0.5 || mu > 1 || mu < -1;
  const double k = b * h * fcd / fsyd;
  if (std::fabs(nu) > 0.1 * fcd * b * h) {
    double omega = 0;
    if (nu > 0)
      omega = nu + mu / g;
    else if (nu < 0 && std::fabs(nu) <= 0.85)
      omega = (mu + 0.55 * std::fabs(nu) * w) / g;
    else if (nu < 0)
      omega = mu / g + w;
    As = Asc = omega * k / 2;
  } else if (mu <= 0.31) {
    As = mu * (1 + mu) * k;
  } else {
    const double omega1 = (mu - 0.31) / (1 - 0.02 / (0.9 * h));
    As = (0.41 + omega1) * k;
    Asc = omega1 * k;
  }
  if (!std::isfinite(As) || !std::isfinite(Asc)) {
    As = Asc = 0;
    return false;
  }
  return true;
}

// Shear and torsion steel; Placas: the slab strip rules.
void CorteTorcao(const Apontar& Barra, bool Direccao, double V, double T, bool Placas, double& Asw, double& Asl) {
  Asw = Asl = 0;
  const double b = Barra.Int[2], h = Barra.Int[3], fsyd = Barra.Int[11], fcd = Barra.Int[12];
  if (!Positivo(b) || !Positivo(h) || !Positivo(fcd) || !Positivo(fsyd)) return;
  if (!std::isfinite(V) || !std::isfinite(T)) return;
  const double fctd = (0.041548129 * fcd + 0.49313782) * 1000;
  const double tau1 = 0.6 * fctd;
  const double d = Direccao ? 0.9 * h : 0.9 * b;
  const double bw = Direccao ? b : h;
  const double hef = std::min(b, h) / 6;
  const double Aef = 0.9 * bw * d;
  const double uef = 1.8 * bw + 2 * d;
  const double tV = V / (bw * d);
  const double tT = T / (2 * hef * Aef);
  const double s = tV + tT;
  double VRc = 0, TRc = 0;
  if (std::fabs(s) < 1e-5) {
    VRc = TRc = 0;
  } else if (!Placas && std::fabs(s) > tau1) {
    VRc = tau1 * bw * d;
  } else {
    VRc = (tV / s) * tau1 * bw * d;
    TRc = 2 * tau1 * (tT / s) * hef * Aef;
  }
  double corte = 0, torcao = 0, longitudinal = 0;
  if (std::fabs(VRc) < std::fabs(V)) corte = (std::fabs(V) - std::fabs(VRc)) / (0.9 * d * fsyd * 1000);
  if (std::fabs(TRc) < std::fabs(T)) {
    const double t = std::fabs(T) - std::fabs(TRc);
    torcao = t / (2 * Aef * fsyd * 1000);
    longitudinal = Placas ? t / (2 * Aef) / uef / (fsyd * 1000) : t / (2 * Aef) * uef / (fsyd * 1000);
  }
  Asw = Finito(corte + torcao);
  Asl = Finito(longitudinal);
}

struct Extremos {
  double Mmax = 0, Mmin = 0, Nmax = 0, Nmin = 0, Vmax = 0, Vmin = 0, Tmax = 0, Tmin = 0;
  bool Traccao = false;
};

void Junta(double v, double& maior, double& menor) {
  maior = std::max(maior, v);
  menor = std::min(menor, v);
}

// Extremes over every case and column of bar n; a bar outside the store, or no
// case, reads as zero efforts.
Extremos ExtremosBarra(int n, double x, bool Dir2) {
  Extremos e;
  if (!std::isfinite(x)) return e;
  ParaCadaCasoBarra(n, [&](const Equacoes& q) {
    const double M = MomentoEm(Dir2 ? q.Flector.Dir3 : q.Flector.Dir2, x);
    const double N = EsforcoEm(q.Axial, x);
    const double V = EsforcoEm(Dir2 ? q.Transv.Dir3 : q.Transv.Dir2, x);
    const double T = EsforcoEm(q.Torcao, x);
    Junta(M, e.Mmax, e.Mmin);
    Junta(N, e.Nmax, e.Nmin);
    Junta(V, e.Vmax, e.Vmin);
    Junta(T, e.Tmax, e.Tmin);
    e.Traccao = N > 0;
  });
  return e;
}

// Steps shared by both directions: (b, h) of the section, Dir2 or Dir3; Face1
// receives max(A1, C2), Face2 max(C1, A2), both in cm2 with the torsion steel.
void Envolvente(int n, const Apontar& Barra, double x, bool Dir2, double& Face1, double& Face2, double& Asw,
                bool& Traccao, bool& Insuficiente) {
  const Extremos e = ExtremosBarra(n, x, Dir2);
  Traccao = e.Traccao;
  const double Nmais = e.Nmax / 2, Nmenos = e.Nmin / 2;
  const double b = Dir2 ? Barra.Int[2] : Barra.Int[3];
  const double h = Dir2 ? Barra.Int[3] : Barra.Int[2];
  double A1 = 0, C1 = 0, A2 = 0, C2 = 0;
  DimensionaSeccaoPilar(Barra, A1, C1, e.Mmax, Nmais, b, h, Insuficiente);
  if (Nmenos != 0) DimensionaSeccaoPilar(Barra, A1, C1, e.Mmax, Nmenos, b, h, Insuficiente);
  DimensionaSeccaoPilar(Barra, A2, C2, e.Mmin, Nmais, b, h, Insuficiente);
  if (Nmenos != 0) DimensionaSeccaoPilar(Barra, A2, C2, e.Mmin, Nmenos, b, h, Insuficiente);
  Face1 = std::max(A1, C2);
  Face2 = std::max(C1, A2);
  const double Vd = std::max(e.Vmax, std::fabs(e.Vmin));
  const double Td = std::max(e.Tmax, std::fabs(e.Tmin));
  double L = 0;
  VerificaCorteTorcaoPilar(Barra, Dir2, Vd, Td, Asw, L);
  const double lado = Dir2 ? Barra.Int[2] : Barra.Int[3];
  Face1 = Finito((Face1 + 0.9 * lado * L) * 10000);
  Face2 = Finito((Face2 + 0.9 * lado * L) * 10000);
}

}  // namespace

void ParaCadaCasoBarra(int n, const std::function<void(const Equacoes&)>& f) {
  if (n < 1) return;
  for (int caso = 1; caso <= NumCasos && caso < int(TabelaEquacoes.size()); ++caso) {
    const auto& colunas = TabelaEquacoes[std::size_t(caso)];
    for (int coluna = 1; coluna <= NumColunas && coluna < int(colunas.size()); ++coluna) {
      const auto& barras = colunas[std::size_t(coluna)];
      if (n < int(barras.size())) f(barras[std::size_t(n)]);
    }
  }
}

double MomentoEm(const Polinomio& p, double x) { return Finito(-(p.c + x * (p.a1 + x * (p.a2 + x * p.a3)))); }
double EsforcoEm(const Polinomio& p, double x) { return Finito(p.c + x * (p.a1 + x * p.a2)); }

void DimensionaSeccaoPilar(const Apontar& Barra, double& As, double& Asc, double M, double N, double b, double h,
                           bool& Insuficiente) {
  double a = 0, c = 0;
  bool sobrecarga = false;
  if (!AreasSeccao(M, N, b, h, Barra.Int[12], Barra.Int[11], a, c, sobrecarga)) {
    Insuficiente = true;
    return;
  }
  if (sobrecarga) Insuficiente = true;
  if (Barra.Texto[2] == "RC Column") {
    ArredondaArmaduraPilar(a, b, h);
    ArredondaArmaduraPilar(c, h, b);
  }
  ElevaSeMaior(As, a);
  ElevaSeMaior(Asc, c);
}

void ArredondaArmaduraPilar(double& Area, double P, double Q) {
  if (!std::isfinite(Area) || !Positivo(P) || !Positivo(Q)) return;
  const auto s = [&](double k) { return k * P * P * Q / (P + Q); };
  if (s(0.001) > std::fabs(Area)) return;
  for (double k : {0.01, 0.015, 0.02, 0.03, 0.04}) {
    if (s(k) > Area) {
      Area = s(k);
      return;
    }
  }
}

void VerificaCorteTorcaoPilar(const Apontar& Barra, bool Direccao, double V, double T, double& Asw,
                              double& AslTorcao) {
  CorteTorcao(Barra, Direccao, V, T, false, Asw, AslTorcao);
}

void ArmaduraTransversal(const Apontar& Barra, bool Direccao, double V, double T, double& Asw, double& AslTorcao) {
  CorteTorcao(Barra, Direccao, V, T, true, Asw, AslTorcao);
}

void ArmaduraFlexaoComposta(const Apontar& Barra, double& As, double& Asc, double M, double N) {
  double a = 0, c = 0;
  bool sobrecarga = false;
  AreasSeccao(M, N, Barra.Int[2], Barra.Int[3], Barra.Int[12], Barra.Int[11], a, c, sobrecarga);
  ElevaSeMaior(As, a);
  ElevaSeMaior(Asc, c);
}

void EnvolventePilarDir2(int n, const Apontar& Barra, double x, double& AsN3, double& AsP3, double& Asw,
                         bool& Traccao, bool& Insuficiente) {
  Envolvente(n, Barra, x, true, AsP3, AsN3, Asw, Traccao, Insuficiente);
}

void EnvolventePilarDir3(int n, const Apontar& Barra, double x, double& AsN2, double& AsP2, double& Asw,
                         bool& Insuficiente) {
  bool traccao = false;
  Envolvente(n, Barra, x, false, AsN2, AsP2, Asw, traccao, Insuficiente);
}
