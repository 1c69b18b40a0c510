// Steel member stability check of one bar against the store's cases, and the
// utilisation colours.
#include "analysis/core/EstabilidadeAco.h"

#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/FicheiroTexto.h"
#include "properties/core/CatalogoPerfis.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/Glifos.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// GamaM1 divides every design resistance below. C1 enters the lateral-torsional slenderness as
// √C1.
constexpr double GamaM1 = 1.1;
constexpr double C1 = 1.2;

// A negative index or one beyond the store gives nullptr, which the callers turn into a zero
// extreme.
const Equacoes* EquacoesDe(int caso, int coluna, int barra) {
  if (caso < 0 || coluna < 0 || barra < 0) return nullptr;
  const auto c = static_cast<size_t>(caso), j = static_cast<size_t>(coluna), b = static_cast<size_t>(barra);
  if (c >= TabelaEquacoes.size() || j >= TabelaEquacoes[c].size() || b >= TabelaEquacoes[c][j].size()) return nullptr;
  return &TabelaEquacoes[c][j][b];
}

// Quadratica ignores a3 and beyond, so it suits only the axial, shear and torsion polynomials.
double Quadratica(const Polinomio& p, double x) { return p.c + p.a1 * x + p.a2 * x * x; }
double Cubica(const Polinomio& p, double x) { return p.c + p.a1 * x + p.a2 * x * x + p.a3 * x * x * x; }

// Calls f(x) at x = 0, s, 2s ... while x < L; never more than a million points.
template <class F>
void Amostra(double passo, double L, F f) {
  // If the step is not positive or not finite, s becomes L and only x = 0 is sampled. The L/1e6
  // floor caps the count. x is k·s rather than a running sum, so no error accumulates. L itself is
  // never sampled: for example, step 0.3 with L = 1 gives 0, 0.3, 0.6 and 0.9.
  if (!(L > 0) || !std::isfinite(L)) return;
  double s = passo > 0 && std::isfinite(passo) ? passo : L;
  s = std::max(s, L / 1e6);
  for (long k = 0;; ++k) {
    const double x = static_cast<double>(k) * s;
    if (!(x < L)) break;
    f(x);
  }
}

// Value of largest magnitude of valor(e, x) along the bar, from 0.
template <class V>
double MaiorModulo(int caso, int coluna, int barra, double passo, double L, V valor) {
  // The sign is kept and ties keep the earlier point. With no store entry or no samples the result
  // is 0.
  double m = 0.0;
  const Equacoes* e = EquacoesDe(caso, coluna, barra);
  if (!e) return m;
  Amostra(passo, L, [&](double x) {
    const double v = valor(*e, x);
    if (std::fabs(v) > std::fabs(m)) m = v;
  });
  return m;
}

double Limita(double v, double lo, double hi) { return std::min(std::max(v, lo), hi); }

// Reduction of a plate of slenderness lp; stocky plates are fully effective.
double Rho(double lp) {
  // From 0.673 upward the formula is returned as it is; for example, lp = 1 gives 0.78. Below
  // that, the result is 1 unless the formula gives a finite value above 1. For example, lp = 0.3
  // gives 0.889, which becomes 1.
  const double r = (lp - 0.22) / (lp * lp);
  if (lp >= 0.673) return r;
  return std::isfinite(r) && r > 1.0 ? r : 1.0;
}

// Effective width of width w, thickness t and buckling factor k.
double LarguraEfectiva(double w, double t, double k, double e) { return Rho((w / t) / (24.8 * e * std::sqrt(k))) * w; }

// Filled by VerificaBarraAco from the bar's values and the section catalogue. e is √(235/fy) and
// classe comes from ClasseSeccao.
struct Seccao {
  QString tipo;
  double b, h, A, I2, I3, E, J, fy, Le2, Le3, tf, tw, e, classe;
};

// Effective widths 1 (b - tw over tw) and 2 (h - tf over tf) for factors k1, k2.
void Larguras(const Seccao& s, double k1, double k2, double& beff1, double& beff2) {
  beff1 = LarguraEfectiva(s.b - s.tw, s.tw, k1, s.e);
  beff2 = LarguraEfectiva(s.h - s.tf, s.tf, k2, s.e);
}

double AreaEfectiva(const Seccao& s, double beff1, double beff2) {
  double a = s.A;
  if (s.tipo != QLatin1String("DN"))
    a = (s.tipo == QLatin1String("LNP") ? 1.0 : 2.0) * beff1 * s.tf + beff2 * s.tw;
  return std::min(a, s.A);
}

double LambdaLT(const Seccao& s, double Iw, double W, double a) {
  return (s.Le3 / std::pow(std::min(s.I2, s.I3) * Iw / (W * W), 0.25)) /
         (std::sqrt(C1) * std::pow(1 + std::pow(s.Le3 / a, 2) / 25.66, 0.25));
}

// Three passes of effective widths with different buckling-factor pairs: (4, 23.9) about the
// strong axis, (23.9, 4) about the weak axis, and (4, 4) for flexural buckling. Classes 1 and 2
// use the gross inertias instead of the effective ones.
ResistenciasAco Resistencias(const Seccao& s) {
  ResistenciasAco r;
  r.classe = s.classe;
  const double lambda1 = 93.9 * s.e;
  const double banzos = s.tipo == QLatin1String("LNP") ? 1.0 : 2.0;
  const bool plastica = s.classe <= 2;
  double alfa2 = 0.34;
  FactorImperfeicao(s.tipo, alfa2, 2, s.h, s.b, s.tf);
  double beff1 = 0, beff2 = 0;

  // Lateral-torsional buckling about the strong axis.
  Larguras(s, 4.0, 23.9, beff1, beff2);
  const double Iw = std::pow(s.h - s.tf, 2) * s.I3 / 4;
  r.Wpl = s.b * s.h * s.h / 4 - std::pow(s.h - 2 * s.tf, 2) * (s.b - s.tw) / 4;
  const double a = std::sqrt(Iw / s.J);
  double Ieff = s.tipo == QLatin1String("DN")
                    ? s.I2
                    : banzos * beff1 * s.tf * std::pow((s.h - s.tf) / 2, 2) + s.tw * std::pow(beff2, 3) / 12;
  Ieff = std::min(Ieff, s.I2);
  r.Ieff = plastica ? s.I2 : Ieff;
  const double Weff = r.Ieff / (s.h / 2);
  const double lb3 = std::sqrt(Weff / r.Wpl) * LambdaLT(s, Iw, r.Wpl, a) / lambda1;
  r.chiLT = FactorReducao(lb3, alfa2);
  // MbRd3 is converted back to a stress at the outer fibre, which the interaction at the first
  // criterion divides by.
  r.MbRd3 = r.chiLT * r.Wpl * s.fy * 1000 / GamaM1;
  r.sLT3 = std::fabs(r.MbRd3) / s.I2 * s.h / 2 / 1000;

  // The same about the weak axis.
  Larguras(s, 23.9, 4.0, beff1, beff2);
  r.Wplz = s.b * s.b * s.tf / 2 + s.tw * s.tw * (s.h - 2 * s.tf) / 4;
  const double z = (s.b * banzos * s.tf * s.b / 2 + s.b * (s.h - 2 * s.tf) * s.tw) / s.A;
  double Ieffz = s.tipo == QLatin1String("DN")
                     ? s.I3
                     : std::pow(s.b - z, 2) * beff2 * s.tw + banzos * s.tf * std::pow(beff1, 3) / 12;
  Ieffz = std::min(Ieffz, s.I3);
  r.Ieffz = plastica ? s.I3 : Ieffz;
  // In the plastic case the weak-axis modulus divides I3 by h/2. Otherwise it divides Ieffz by
  // b/2.
  const double Weffz = plastica ? s.I3 / (s.h / 2) : Ieffz / (s.b / 2);
  const double lb2 = std::sqrt(Weffz / r.Wplz) * LambdaLT(s, Iw, r.Wplz, a) / lambda1;
  r.chiLT2 = FactorReducao(lb2, alfa2);
  r.MbRd2 = r.chiLT2 * r.Wplz * s.fy * 1000 / GamaM1;
  r.sLT2 = std::fabs(r.MbRd2) / s.I3 * s.b / 2 / 1000;

  // Flexural buckling.
  Larguras(s, 4.0, 4.0, beff1, beff2);
  r.Aeff = AreaEfectiva(s, beff1, beff2);
  r.betaA = r.Aeff / s.A;
  const double i2 = std::sqrt(s.I2 / s.A), i3 = std::sqrt(s.I3 / s.A);
  const double lb = std::sqrt(r.betaA) * std::max(s.Le3 / i3, s.Le2 / i2) / lambda1;
  double alfa = 0.34;
  // The imperfection factor for flexural buckling is picked on the axis of the larger inertia.
  FactorImperfeicao(s.tipo, alfa, s.I2 >= s.I3 ? 2 : 3, s.h, s.b, s.tf);
  r.NbRd = FactorReducao(lb, alfa) * r.betaA * s.A * s.fy * 1000 / GamaM1;
  r.NtRd = s.A * s.fy * 1000;
  // Floors so the first interaction criterion never divides by zero.
  if (r.sLT2 < 0.000001) r.sLT2 = 0.0001;
  if (r.sLT3 < 0.000001) r.sLT3 = 0.0001;
  return r;
}

QString Elemento(int n) { return QStringLiteral("ELEMENT (%1)").arg(n); }

// All ten values must be finite. Otherwise the caller replaces the lines with the out-of-range
// message.
bool Finito(const ResultadoAco& r) {
  const double v[] = {r.u,         r.Efeitos.N,  r.Efeitos.M2, r.Efeitos.M3, r.R.NbRd,
                      r.R.NtRd,    r.R.MbRd2,    r.R.MbRd3,    r.R.sLT2,     r.R.sLT3};
  return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
}

}  // namespace

void MaximoAxial(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  maximo = MaiorModulo(caso, coluna, barra, passo, L, [](const Equacoes& e, double x) { return Quadratica(e.Axial, x); });
}
void MaximoTransverso2(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  maximo = MaiorModulo(caso, coluna, barra, passo, L,
                       [](const Equacoes& e, double x) { return Quadratica(e.Transv.Dir2, x); });
}
void MaximoTransverso3(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  maximo = MaiorModulo(caso, coluna, barra, passo, L,
                       [](const Equacoes& e, double x) { return Quadratica(e.Transv.Dir3, x); });
}
void MaximoFlector2(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  // The moment polynomials are negated before the extreme is taken, in both directions.
  maximo = MaiorModulo(caso, coluna, barra, passo, L,
                       [](const Equacoes& e, double x) { return -Cubica(e.Flector.Dir2, x); });
}
void MaximoFlector3(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  // The largest and smallest values are tracked separately, both starting at 0. The one of larger
  // magnitude wins, and a tie goes to the positive one. For example, samples 3 and -5 give -5.
  double maior = 0.0, menor = 0.0;
  if (const Equacoes* e = EquacoesDe(caso, coluna, barra))
    Amostra(passo, L, [&](double x) {
      const double v = -Cubica(e->Flector.Dir3, x);
      if (v > maior) maior = v;
      if (v < menor) menor = v;
    });
  maximo = std::fabs(maior) >= std::fabs(menor) ? maior : menor;
}
void MaximoTorcao(int caso, int coluna, int barra, double& maximo, double passo, double L) {
  maximo = MaiorModulo(caso, coluna, barra, passo, L, [](const Equacoes& e, double x) { return Quadratica(e.Torcao, x); });
}

// Each extreme is found on its own, so N, V2, V3, M2, M3 and T may come from different points of
// the bar.
ExtremosAco ExtremosCaso(int caso, int coluna, int barra, double passo, double L) {
  ExtremosAco x;
  MaximoAxial(caso, coluna, barra, x.N, passo, L);
  MaximoTransverso2(caso, coluna, barra, x.V2, passo, L);
  MaximoTransverso3(caso, coluna, barra, x.V3, passo, L);
  MaximoFlector2(caso, coluna, barra, x.M2, passo, L);
  MaximoFlector3(caso, coluna, barra, x.M3, passo, L);
  MaximoTorcao(caso, coluna, barra, x.T, passo, L);
  return x;
}

void ClasseSeccao(const QString& familia, double& classe, double h, double b, double tf, double tw, double d,
                  double fy, CorridaAco& corrida) {
  // For example, fy = 355 gives e ≈ 0.814.
  const double e = std::sqrt(235.0 / fy);
  const bool cz = familia == QLatin1String("C") || familia == QLatin1String("Z");
  // The web ratio d/tw and the flange ratio c/tf are each graded 1 to 4, and the class is the
  // worse of the two. For example, with e = 1, rw = 60 gives 1 and rf = 12 gives 3, so the class
  // is 3. A family not listed here keeps the class it came with.
  if (cz || familia == QLatin1String("IPE") || familia == QLatin1String("HEA") || familia == QLatin1String("HEB")) {
    double c = b / 2;
    if (cz) {
      // The question about a reinforced flange is asked once per run and then reused through the
      // run's answers. A reinforced flange uses c = 0.02, otherwise the whole b.
      if (corrida.BanzoReforcado == RespostaCorrida::NaoPerguntada)
        corrida.BanzoReforcado =
            caixas().Pergunta(IconeCaixa::Informacao, QString(), QStringLiteral("C or Z bar with flange reforced [c=20mm]?"),
                              BotoesCaixa::YesNo) == RespostaCaixa::Yes
                ? RespostaCorrida::Sim
                : RespostaCorrida::Nao;
      c = corrida.BanzoReforcado == RespostaCorrida::Sim ? 0.02 : b;
    }
    const double rw = d / tw, rf = c / tf;
    const double alma = rw <= 72 * e ? 1 : rw < 83 * e ? 2 : rw < 124 * e ? 3 : 4;
    const double banzo = rf <= 10 * e ? 1 : rf <= 11 * e ? 2 : rf <= 15 * e ? 3 : 4;
    classe = std::max(alma, banzo);
  } else if (familia == QLatin1String("LNP")) {
    classe = h / tf <= 15 * e && (b + h) / (2 * tf) <= 11.5 * e ? 3 : 4;
  } else if (familia == QLatin1String("DN")) {
    const double r = d / tf, e2 = e * e;
    classe = r <= 50 * e2 ? 1 : r <= 70 * e2 ? 2 : r <= 90 * e2 ? 3 : 4;
  }
}

void FactorImperfeicao(const QString& familia, double& alfa, int eixo, double h, double b, double tf) {
  // The default is 0.34. A zero b is replaced so that h/b does not divide by zero. For h/b exactly
  // 1.2 neither branch runs and the value stays 0.34. For example, an HEB with h/b = 1 and tf ≤
  // 0.1 gets 0.34 about axis 3 and 0.49 about axis 2.
  alfa = 0.34;
  if (b == 0.0) b = 0.00001;
  const double r = h / b;
  if (familia == QLatin1String("IPE") || familia == QLatin1String("HEA") || familia == QLatin1String("HEB")) {
    if (eixo == 3) {
      if (r > 1.2) alfa = tf <= 0.04 ? 0.21 : 0.34;
      else if (r < 1.2) alfa = tf <= 0.1 ? 0.34 : 0.76;
    } else {
      if (r > 1.2) alfa = tf <= 0.04 ? 0.34 : 0.49;
      else if (r < 1.2) alfa = tf <= 0.1 ? 0.49 : 0.76;
    }
  } else if (familia == QLatin1String("DN")) {
    alfa = 0.21;
  } else if (familia == QLatin1String("LNP") || familia == QLatin1String("UNP") || familia == QLatin1String("C") ||
             familia == QLatin1String("Z")) {
    alfa = 0.49;
  }
}

double FactorReducao(double lb, double alfa) {
  // Capped at 1. For example, lb = 1 and α = 0.34 give φ = 1.136, √(φ² - lb²) = 0.539, and χ ≈
  // 0.597.
  const double phi = 0.5 * (1 + alfa * (lb - 0.2) + lb * lb);
  return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lb * lb)));
}

ResultadoAco VerificaBarraAco(const Apontar& barra, int numero, double passo, CorridaAco& corrida,
                             int NumeroVista) {
  // The result stays unverified when the bar's text has no "Steel" or the catalogue does not find
  // the section. Once the catalogue finds it, the bar counts as verified even if values are then
  // missing.
  ResultadoAco r;
  const int nome = NumeroVista > 0 ? NumeroVista : numero;  // the number the lines show
  if (!barra.Texto[2].toQString().contains(QLatin1String("Steel"))) return r;
  Seccao s{};
  s.b = barra.Int[2];
  s.h = barra.Int[3];
  s.A = barra.Int[4];
  s.I2 = barra.Int[5];
  s.I3 = barra.Int[6];
  s.E = barra.Int[7];
  s.J = barra.Int[9];
  s.fy = barra.Int[11];
  s.Le2 = barra.Int[15];
  s.Le3 = barra.Int[16];
  // Thicknesses used unless the catalogue lookup overwrites them.
  s.tf = s.tw = 0.002;
  double L1 = 0, L2 = 0, L3 = 0;
  if (!FindSectionSteel(s.A, s.I2, s.I3, s.tipo, L1, L2, L3, s.tf, s.tw)) return r;
  r.Verificada = true;

  QStringList faltam;
  // Each required value must be positive and finite. The missing ones are named together in a
  // single line.
  const std::pair<const char*, double> exigidos[] = {{"fy", s.fy}, {"E", s.E}, {"J", s.J}, {"b", s.b}, {"h", s.h}};
  for (const auto& [nome, v] : exigidos)
    if (!(v > 0) || !std::isfinite(v)) faltam << QLatin1String(nome);
  if (!faltam.isEmpty()) {
    r.Linhas << Elemento(nome) << QStringLiteral("Missing value: ") + faltam.join(QStringLiteral(", "));
    return r;
  }
  const QStringList foraDeGama{Elemento(nome), QStringLiteral("Section values out of range: check b, h and the buckling lengths")};

  try {
    const double L = DeterminaDistancia(barra.Pontos1, barra.Pontos2);
    s.e = std::sqrt(235.0 / s.fy);
    // The preset class is 4 for C and Z and 1 for the others. It is kept for any family
    // ClasseSeccao does not grade. The web depth is taken as h - 3tf.
    s.classe = s.tipo == QLatin1String("C") || s.tipo == QLatin1String("Z") ? 4 : 1;
    ClasseSeccao(s.tipo, s.classe, s.h, s.b, s.tf, s.tw, s.h - 3 * s.tf, s.fy, corrida);
    const ResistenciasAco R = Resistencias(s);
    r.R = R;

    const double A = s.A, fy = s.fy, b = s.b, h = s.h;
    const double i2 = std::sqrt(s.I2 / A), i3 = std::sqrt(s.I3 / A);
    const double hw = s.tipo == QLatin1String("LNP") ? h - s.tf : h - 2 * s.tf;
    const bool dn = s.tipo == QLatin1String("DN");
    // DN uses 2A/3.14 as its shear area. The other shapes use the area left after the flanges
    // (direction 3) or after the web (direction 2).
    const double VplRd3 = (dn ? 2 * A / 3.14 : A - 2 * b * s.tf + s.tw * s.tf) * fy * 1000 / std::sqrt(3.0);
    const double VplRd2 = (dn ? 2 * A / 3.14 : A - hw * s.tw) * fy * 1000 / std::sqrt(3.0);
    const double alma = (hw / s.tw) / (69 * s.e);
    bool almaListada = false;

    // Every case and column of the store is checked, starting from 1. The first pair seeds Caso,
    // Coluna and Efeitos, so the report has effects even if no criterion ever raises u.
    for (int i = 1; i <= NumCasos; ++i)
      for (int j = 1; j <= NumColunas; ++j) {
        const ExtremosAco x = ExtremosCaso(i, j, numero, passo, L);
        if (r.Caso == 0) {
          r.Caso = i;
          r.Coluna = j;
          r.Efeitos = x;
        }
        auto candidato = [&](double v, const QString& criterio) {
          // Only a strictly larger magnitude replaces the governing one, so ties keep the earlier
          // case and criterion.
          if (!(std::fabs(v) > std::fabs(r.u))) return;
          r.u = v;
          r.Caso = i;
          r.Coluna = j;
          r.Criterio = criterio;
          r.Efeitos = x;
        };
        const double N = x.N, aN = std::fabs(N), M2 = x.M2, M3 = x.M3;
        const double NRd = N >= 0 ? R.NtRd : R.NbRd;
        // The axial term reduces to |N|/NRd, using tension resistance for N ≥ 0 and buckling
        // resistance otherwise. The moment terms are outer-fibre stresses over the
        // lateral-torsional stresses sLT2 and sLT3.
        candidato(aN / A / 1000 / (NRd / A / 1000) + (b * std::fabs(M2) / s.I3 / 2 / 1000) / R.sLT2 +
                      (h * std::fabs(M3) / s.I2 / 2 / 1000) / R.sLT3,
                  QStringLiteral("Nsd/Nrd+Msd/Mrd"));

        // The buckling interactions run only under compression. ky and kz are clamped to 0..1.5
        // and kLT to 0..1.
        if (N < 0) {
          const double l1 = 3.14 * std::sqrt(s.E * 1000 / fy);
          const double lb2 = std::sqrt(R.betaA) * (s.Le2 / i2) / l1, lb3 = std::sqrt(R.betaA) * (s.Le3 / i3) / l1;
          const double chi2 = FactorReducao(lb2, 0.21), chi3 = FactorReducao(lb3, 0.21);
          const double chimin = std::min(chi2, chi3);
          const double Wely = s.I2 / (h / 2), Welz = s.I3 / (b / 2);
          const double muy = Limita(-0.4 * lb2 + (R.Wpl - Wely) / Wely, -0.9, 0.9);
          const double muz = Limita((2 * 1.3 - 4) * lb3 + (R.Wplz - Welz) / Welz, -0.9, 0.9);
          const double ky = Limita(1 - muy * aN / (chi2 * A * fy * 1000), 0, 1.5);
          const double kz = Limita(1 - muz * aN / (chi3 * A * fy * 1000), 0, 1.5);
          const double muLT = Limita(1.8 * 0.15 * lb3 - 0.15, 0, 0.9);
          const double kLT = Limita(1 - muLT * aN / (chi3 * A * fy * 1000), 0, 1);
          const double Rd = fy * 1000 / GamaM1;
          candidato(aN / (chimin * A * Rd) + ky * std::fabs(M3) / (R.Wpl * Rd) + kz * std::fabs(M2) / (R.Wplz * Rd),
                    QStringLiteral("EC-5.5.4(1)"));
          candidato(aN / (chi3 * A * Rd) + kLT * std::fabs(M3) / (R.chiLT * R.Wpl * Rd) +
                        kz * std::fabs(M2) / (R.Wplz * Rd),
                    QStringLiteral("EC-5.5.4(2)"));
          // Classes 3 and 4 add criteria with the eccentricities ey and ez, which are zero for a
          // nearly null axial force. Class 4 also uses the effective area and effective moduli.
          if (s.classe == 3 || s.classe == 4) {
            const bool c4 = s.classe == 4;
            const double ey = aN < 0.00001 ? 0 : std::fabs(M3) / std::fabs(A * fy * 1000);
            const double ez = aN < 0.00001 ? 0 : std::fabs(M2) / std::fabs(A * fy * 1000);
            const double Ax = c4 ? R.Aeff : A;
            const double Wy = c4 ? R.Ieff / (h / 2) : Wely, Wz = c4 ? R.Ieffz / (b / 2) : Welz;
            candidato(aN / (chimin * Ax * Rd) + ky * std::fabs(N * ey + M3) / (Wy * Rd) +
                          kz * std::fabs(N * ez + M2) / (Wz * Rd),
                      QLatin1String(c4 ? "EC-5.5.4(5)" : "EC-5.5.4(3)"));
            candidato(aN / (chi3 * Ax * Rd) + kLT * std::fabs(N * ey + M3) / (R.chiLT * Wy * Rd) +
                          kz * std::fabs(N * ez + M2) / (Wz * Rd),
                      QLatin1String(c4 ? "EC-5.5.4(6)" : "EC-5.5.4(4)"));
          }
        }

        // An exceeded shear writes a line and enters the ratio, which is then above 1, as a
        // candidate.
        if (std::fabs(x.V3) > VplRd3) {
          r.Linhas << Elemento(nome) << QStringLiteral("Vsd3 > VplRd = ") + ValorToStr(x.V3) + " > " + ValorToStr(VplRd3);
          candidato(std::fabs(x.V3) / VplRd3, QStringLiteral("EC-5.4.6-Dir.3"));
        }
        if (std::fabs(x.V2) > VplRd2) {
          r.Linhas << Elemento(nome) << QStringLiteral("Vsd2 > VplRd = ") + ValorToStr(x.V2) + " > " + ValorToStr(VplRd2);
          candidato(std::fabs(x.V2) / VplRd2, QStringLiteral("EC-5.4.6-Dir.2"));
        }

        // The web-instability question is asked once per run. Only a Yes answer makes the web
        // ratio a candidate, but the bar is listed either way, once per call.
        if (alma > 1) {
          if (corrida.AlmaInstavel == RespostaCorrida::NaoPerguntada)
            corrida.AlmaInstavel =
                caixas().Pergunta(IconeCaixa::Informacao, QString(),
                                  QStringLiteral("Elements with web instability, continue with analysis?"),
                                  BotoesCaixa::YesNo) == RespostaCaixa::Yes
                    ? RespostaCorrida::Sim
                    : RespostaCorrida::Nao;
          if (corrida.AlmaInstavel == RespostaCorrida::Sim) candidato(alma, QStringLiteral("EC-5.4.6(7)"));
          if (!almaListada) corrida.BarrasAlma += QStringLiteral(" | %1").arg(nome);
          almaListada = true;
        }

        // The torsion stress uses the thicker of flange and web.
        const double tau = std::max(s.tf, s.tw) * x.T / s.J;
        if (std::fabs(tau) > fy * 1000) {
          r.Linhas << Elemento(nome) << QStringLiteral("Tau > fy = ") + ValorToStr(tau) + " > " + ValorToStr(fy * 1000);
          candidato(std::fabs(tau) / (fy * 1000), QStringLiteral("Instability by Torsion"));
        }
      }

    // Checked after all cases, so one non-finite value anywhere discards the whole report of this
    // bar.
    if (!Finito(r)) {
      r.Linhas = foraDeGama;
      return r;
    }
    r.Linhas << Elemento(nome)
             << QStringLiteral("Nsd | Nbrd | Ntrd = ") + ValorToStr(r.Efeitos.N) + " | " + ValorToStr(R.NbRd) + " | " +
                    ValorToStr(R.NtRd)
             << QStringLiteral("Msd3-2| Mbrd3-2 = ") + ValorToStr(r.Efeitos.M3) + " - " + ValorToStr(r.Efeitos.M2) +
                    " | " + ValorToStr(R.MbRd3) + " - " + ValorToStr(R.MbRd2)
             << QStringLiteral("Conditional Action/Comb = %1 | ").arg(r.Caso) + r.Criterio +
                    QStringLiteral(" | Valor % = ") + ValorToStr(100 * r.u);
    // Colouring is allowed only after a complete run with finite results.
    r.Colorir = true;
  } catch (const FalhaNumerica&) {
    r.Linhas = foraDeGama;
    r.Colorir = false;
  }
  return r;
}

QStringList FechoVerificacaoAco(const CorridaAco& corrida) {
  // Without web-instability bars nothing is added. Otherwise the lines are a blank line, a header
  // and the collected list.
  if (corrida.BarrasAlma.isEmpty()) return {};
  return {QString(), QStringLiteral("Bars with Web Instability :"), corrida.BarrasAlma};
}

CorRGB CorUtilizacao(double f, double v) {
  const double o = (1 - std::fabs(v / f)) * 200;
  auto c = [](double x) { return std::isfinite(x) ? static_cast<int>(Limita(std::lround(x), 0, 255)) : 0; };
  if (v > f) return {200, 0, 0};
  if (v > f / 1.15) return {250, 150, 0};
  if (v > f / 1.5) return {0, c(2 * o), 0};
  if (v > f / 2) return {0, c(1.5 * o), 0};
  if (v <= f / 4) return {0, c(o), c(0.75 * o)};
  return {0, c(o), 0};
}

// Records that are not finite are skipped. The line is drawn from end 2 to end 1 at width 2, then
// the pen goes back to width 1, so later drawing with this painter keeps the narrow pen.
void DesenhaUtilizacao(QPainter& p, const Apontar& barra, double limite, double valor) {
  if (!RegistoFinito(barra)) return;
  double x1, x2, y1, y2;
  bool plano;
  ProjectaRegisto(Vista, barra, x1, x2, y1, y2, plano);
  const CorRGB c = CorUtilizacao(limite, valor);
  QPen pen(QColor(c.r, c.g, c.b));
  pen.setWidth(2);
  p.setPen(pen);
  p.drawLine(Coluna(Vista, x2), Linha(Vista, y2), Coluna(Vista, x1), Linha(Vista, y1));
  pen.setWidth(1);
  p.setPen(pen);
}

// Writes the lines to List.txt in the temporary folder and answers whether the writing succeeded.
bool GravaListaAco(const QStringList& linhas) {
  return EscreveLinhasTexto(PastaTemporaria + QStringLiteral("List.txt"), linhas);
}
