// Required reinforcement of a rectangular concrete section and its envelopes.
#include "design_frames/core/SeccaoBetao.h"

#include "analysis/core/EstadoEsforcos.h"
#include "workspace/core/Configuracao.h"

#include <algorithm>
#include <cmath>

namespace {

bool Positivo(double v) { return std::isfinite(v) && v > 0; }
double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

// The reduced moment beyond which bending needs compression steel.
constexpr double LimiteMuSimples = 0.31;

void ElevaSeMaior(double& area, double calculada) {
  if (calculada > area || std::isnan(area)) area = calculada;
}

// Bending of the section on its effective depth d = h - a (a from the face to the
// centre of the bars): tension area As and compression area Asc (m2) for the moment
// Md (kNm, not negative); fcd, fsyd in kPa. Sobrecarga when mu on d exceeds
// LimiteMu.
void AreasFlexao(double Md, double b, double h, double a, double fcd, double fsyd, double& As, double& Asc,
                 bool& Sobrecarga, double LimiteMu) {
  const double d = h - a;
  const double mu = Md / (b * d * d * fcd);
  const double k = b * d * fcd / fsyd;
  Sobrecarga = Sobrecarga || mu > LimiteMu;
  if (mu <= LimiteMuSimples) {
    As = mu * (1 + mu) * k;
    Asc = 0;
  } else {
    const double omega1 = (mu - LimiteMuSimples) / (1 - a / d);
    As = (0.41 + omega1) * k;
    Asc = omega1 * k;
  }
}

// Areas of the section (m2), the bars' centres at a (m) from the faces; false when
// the section has no size or strengths, no room for the bars, or the efforts are not
// numbers. nu = N / (b h fcd), compared with plain ratios:
// - tension (N > 0): all of it is taken by the steel. With |M| <= N zs (zs = h/2 - a,
//   the bars' lever about the centre) both faces are in tension, As = (N/2 + |M|/(2 zs))
//   / fsyd and Asc = (N/2 - |M|/(2 zs)) / fsyd; beyond that the moment about the tension
//   bars |M| - N zs is designed in bending on d and N / fsyd is added to As;
// - compression beyond |nu| > 0.1: symmetric steel from the mechanical ratio, the bars'
//   lever g = 0.5 - a / h;
// - otherwise bending on d, the small compression left aside (it only relieves the
//   tension steel).
// Sobrecarga: compression |nu| > 0.5, or mu on d above LimiteMu (1 unless given).
bool AreasSeccao(double M, double N, double b, double h, double a, double fcd, double fsyd, double& As,
                 double& Asc, bool& Sobrecarga, double LimiteMu = 1) {
  As = Asc = 0;
  Sobrecarga = false;
  if (!Positivo(b) || !Positivo(h) || !Positivo(fcd) || !Positivo(fsyd) || !std::isfinite(a) || a < 0) return false;
  // The two layers of bars need 20 mm between their centres at least.
  if (!(h - 2 * a >= 0.02)) return false;
  if (!std::isfinite(M) || !std::isfinite(N)) return false;
  const double fc = fcd * 1000, fs = fsyd * 1000;
  const double Mabs = std::fabs(M);
  const double nu = N / (b * h * fc);
  if (N > 0) {
    const double zs = h / 2 - a;
    if (Mabs <= N * zs) {
      As = (N / 2 + Mabs / (2 * zs)) / fs;
      Asc = (N / 2 - Mabs / (2 * zs)) / fs;
    } else {
      AreasFlexao(Mabs - N * zs, b, h, a, fc, fs, As, Asc, Sobrecarga, LimiteMu);
      As += N / fs;
    }
  } else if (std::fabs(nu) > 0.1) {
    const double mu = Mabs / (b * h * h * fc);
    const double g = 0.5 - a / h;
    const double w = std::fabs(std::fabs(nu) - 0.85);
    Sobrecarga = std::fabs(nu) > 0.5 || mu > 1;
    const double omega = std::fabs(nu) <= 0.85 ? (mu + 0.55 * std::fabs(nu) * w) / g : mu / g + w;
    As = Asc = omega * b * h * fc / fs / 2;
  } else {
    AreasFlexao(Mabs, b, h, a, fc, fs, As, Asc, Sobrecarga, LimiteMu);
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
};

void Junta(double v, double& maior, double& menor) {
  maior = std::max(maior, v);
  menor = std::min(menor, v);
}

// MomentoEm and EsforcoEm, in line.
inline double Momento(const Polinomio& p, double x) { return Finito(-(p.c + x * (p.a1 + x * (p.a2 + x * p.a3)))); }
inline double Esforco(const Polinomio& p, double x) { return Finito(p.c + x * (p.a1 + x * p.a2)); }

// ParaCadaCasoBarra with f called in line.
template <class F>
void PercorreCasosBarra(int n, F&& f) {
  if (n < 1) return;
  for (int caso = 1; caso <= NumCasos && caso < int(TabelaEquacoes.size()); ++caso) {
    const auto& colunas = TabelaEquacoes[std::size_t(caso)];
    for (int coluna = 1; coluna <= NumColunas && coluna < int(colunas.size()); ++coluna) {
      const auto& barras = colunas[std::size_t(coluna)];
      if (n < int(barras.size())) f(barras[std::size_t(n)]);
    }
  }
}

// Extremes over every case and column of bar n, in both directions at once (Dir2:
// bending in the local 1-3 plane, Dir3: in the 1-2 plane); a bar outside the store,
// or no case, reads as zero efforts.
void ExtremosBarra(int n, double x, Extremos& e2, Extremos& e3) {
  e2 = e3 = Extremos{};
  if (!std::isfinite(x)) return;
  PercorreCasosBarra(n, [&](const Equacoes& q) {
    const double N = Esforco(q.Axial, x);
    const double T = Esforco(q.Torcao, x);
    Junta(Momento(q.Flector.Dir3, x), e2.Mmax, e2.Mmin);
    Junta(Esforco(q.Transv.Dir3, x), e2.Vmax, e2.Vmin);
    Junta(Momento(q.Flector.Dir2, x), e3.Mmax, e3.Mmin);
    Junta(Esforco(q.Transv.Dir2, x), e3.Vmax, e3.Vmin);
    Junta(N, e2.Nmax, e2.Nmin);
    Junta(T, e2.Tmax, e2.Tmin);
  });
  e3.Nmax = e2.Nmax;
  e3.Nmin = e2.Nmin;
  e3.Tmax = e2.Tmax;
  e3.Tmin = e2.Tmin;
}

void SeccaoPilar(const Apontar& Barra, bool Pilar, double& As, double& Asc, double M, double N, double b, double h,
                 bool& Insuficiente);

// Steps shared by both directions: (b, h) of the section, Dir2 or Dir3; Face1
// receives max(A1, C2), Face2 max(C1, A2), both in cm2 with the torsion steel.
void Envolvente(const Extremos& e, const Apontar& Barra, bool Dir2, double& Face1, double& Face2, double& Asw,
                bool& Traccao, bool& Insuficiente) {
  const double b = Dir2 ? Barra.Int[2] : Barra.Int[3];
  const double h = Dir2 ? Barra.Int[3] : Barra.Int[2];
  // Each moment extreme with no axial force and with the whole of each axial
  // extreme; a tension the section cannot take is marked on its own.
  double A1 = 0, C1 = 0, A2 = 0, C2 = 0;
  Traccao = false;
  const double axiais[3] = {0.0, e.Nmax, e.Nmin};
  const bool pilar = Barra.Texto[2] == "RC Column";
  for (int k = 0; k < 3; ++k) {
    const double N = axiais[k];
    if (k > 0 && N == 0) continue;
    bool marca = false;
    SeccaoPilar(Barra, pilar, A1, C1, e.Mmax, N, b, h, marca);
    SeccaoPilar(Barra, pilar, A2, C2, e.Mmin, N, b, h, marca);
    if (marca && N > 0) Traccao = true;
    if (marca) Insuficiente = true;
  }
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

namespace {
int EstriboCorrida = 0;  // mm, 0: the option's minimum
}

EstriboDaCorrida::EstriboDaCorrida(int d) : anterior(EstriboCorrida) { EstriboCorrida = d > 0 && d < 1000 ? d : 0; }
EstriboDaCorrida::~EstriboDaCorrida() { EstriboCorrida = anterior; }

double RecobrimentoMecanico() {
  return (Recobrimento + std::max(DiametroMinimoEstribo, EstriboCorrida) + DiametroMaximo / 2.0) / 1000.0;
}
double RecobrimentoMecanicoLaje() { return (RecobrimentoLaje + DiametroMaximoLaje / 2.0) / 1000.0; }

void ParaCadaCasoBarra(int n, const std::function<void(const Equacoes&)>& f) { PercorreCasosBarra(n, f); }

double MomentoEm(const Polinomio& p, double x) { return Momento(p, x); }
double EsforcoEm(const Polinomio& p, double x) { return Esforco(p, x); }

void DimensionaSeccaoPilar(const Apontar& Barra, double& As, double& Asc, double M, double N, double b, double h,
                           bool& Insuficiente) {
  SeccaoPilar(Barra, Barra.Texto[2] == "RC Column", As, Asc, M, N, b, h, Insuficiente);
}

namespace {
void SeccaoPilar(const Apontar& Barra, bool Pilar, double& As, double& Asc, double M, double N, double b, double h,
                 bool& Insuficiente) {
  double a = 0, c = 0;
  bool sobrecarga = false;
  if (!AreasSeccao(M, N, b, h, RecobrimentoMecanico(), Barra.Int[12], Barra.Int[11], a, c, sobrecarga)) {
    Insuficiente = true;
    return;
  }
  if (sobrecarga) Insuficiente = true;
  if (Pilar) {
    ArredondaArmaduraPilar(a, b, h);
    ArredondaArmaduraPilar(c, h, b);
  }
  ElevaSeMaior(As, a);
  ElevaSeMaior(Asc, c);
}
}  // namespace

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
  bool insuficiente = false;
  ArmaduraFlexaoComposta(Barra, As, Asc, M, N, insuficiente);
}

void ArmaduraFlexaoComposta(const Apontar& Barra, double& As, double& Asc, double M, double N, bool& Insuficiente) {
  double a = 0, c = 0;
  bool sobrecarga = false;
  // A slab strip has no compression bars: a bending beyond the singly reinforced
  // limit (mu 0.31, where compression steel would start) asks more than its section.
  const bool feita = AreasSeccao(M, N, Barra.Int[2], Barra.Int[3], RecobrimentoMecanicoLaje(), Barra.Int[12],
                                 Barra.Int[11], a, c, sobrecarga, LimiteMuSimples);
  if ((!feita || sobrecarga) && (std::fabs(M) > 1e-6 || std::fabs(N) > 1e-6)) Insuficiente = true;
  ElevaSeMaior(As, a);
  ElevaSeMaior(Asc, c);
}

void EnvolventePilarDir2(int n, const Apontar& Barra, double x, double& AsN3, double& AsP3, double& Asw,
                         bool& Traccao, bool& Insuficiente) {
  Extremos e2, e3;
  ExtremosBarra(n, x, e2, e3);
  Envolvente(e2, Barra, true, AsP3, AsN3, Asw, Traccao, Insuficiente);
}

void EnvolventePilarDir3(int n, const Apontar& Barra, double x, double& AsN2, double& AsP2, double& Asw,
                         bool& Insuficiente) {
  Extremos e2, e3;
  ExtremosBarra(n, x, e2, e3);
  bool traccao = false;
  Envolvente(e3, Barra, false, AsN2, AsP2, Asw, traccao, Insuficiente);
}

void EnvolventePilar(int n, const Apontar& Barra, double x, double& AsN3, double& AsP3, double& Asw2, bool& Traccao,
                     double& AsN2, double& AsP2, double& Asw3, bool& Insuficiente) {
  Extremos e2, e3;
  ExtremosBarra(n, x, e2, e3);
  Envolvente(e2, Barra, true, AsP3, AsN3, Asw2, Traccao, Insuficiente);
  bool traccao = false;
  Envolvente(e3, Barra, false, AsN2, AsP2, Asw3, traccao, Insuficiente);
}
