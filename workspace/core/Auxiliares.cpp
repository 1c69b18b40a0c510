// Geometry and number helpers: distances, angles, number texts, entry parser.
#include "workspace/core/Auxiliares.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
bool AlgumNaN(const Ponto& a, const Ponto& b) {
  return std::isnan(a.x) || std::isnan(a.y) || std::isnan(a.z) || std::isnan(b.x) || std::isnan(b.y) ||
         std::isnan(b.z);
}

// The differences and squares are taken in long double, which has at least the range of double.
// Each caller then decides what a NaN or non-finite root means.
long double SomaQuadrados(const Ponto& a, const Ponto& b) {
  const long double dx = static_cast<long double>(b.x) - a.x;
  const long double dy = static_cast<long double>(b.y) - a.y;
  const long double dz = static_cast<long double>(b.z) - a.z;
  return dx * dx + dy * dy + dz * dz;
}

void ExigeNumero(double v, const char* onde) {
  if (std::isnan(v)) throw FalhaNumerica(onde);
}
}  // namespace

// This variant throws on a non-finite root (an overflowing sum) but returns 0 for a NaN
// coordinate.
double DeterminaDistanciaSemGuarda(const Ponto& a, const Ponto& b) {
  if (AlgumNaN(a, b)) return 0.0;
  const double d = static_cast<double>(std::sqrt(std::fabs(SomaQuadrados(a, b))));
  if (!std::isfinite(d)) throw FalhaNumerica("distance");
  return d;
}

double DeterminaDistancia(const Ponto& a, const Ponto& b) {
  if (AlgumNaN(a, b)) return 0.0;
  const double d = static_cast<double>(std::sqrt(std::fabs(SomaQuadrados(a, b))));
  // Instead of throwing on overflow, it returns a tiny non-zero length, so callers that divide by
  // it or compare it still get a number.
  return std::isfinite(d) ? d : 0.000001;
}

double DistanciaPontos(const Ponto& a, const Ponto& b) {
  // A NaN coordinate gives NaN here, which is returned as it is. Only a non-finite result from
  // finite coordinates throws.
  const double d = static_cast<double>(std::sqrt(SomaQuadrados(a, b)));
  if (!std::isfinite(d) && !AlgumNaN(a, b)) throw FalhaNumerica("distance");
  return d;
}

QString ValorToStr(long double v) {
  if (std::isnan(v)) throw FalhaNumerica("number text");
  // Magnitudes below 0.00001 print as zero, and magnitudes beyond 1e18 print as 1e9.
  if (std::fabs(v) < 0.00001L) v = 0;
  if (std::fabs(v) > 1e18L) v = 1e9L;
  // A zero never gets a minus sign, even when it is -0.
  const bool negativo = std::signbit(v) && v != 0;
  char buf[64];
  // "%.17Le" writes 18 significant digits: buf[0], a point, 17 digits at buf+2, then 'e' at
  // buf[19], so the signed exponent starts at buf+20.
  std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(v));
  // buf: d.ddddddddddddddddde[+-]XX
  std::string digitos;
  digitos += buf[0];
  digitos.append(buf + 2, 17);
  const int E = std::atoi(buf + 20);
  // Returns the digit at place 10^k of the expansion, or 0 outside its 18 digits.
  auto digito = [&](int k) -> int {  // digit at 10^k
    const int i = E - k;
    return (i >= 0 && i < 18) ? digitos[static_cast<std::size_t>(i)] - '0' : 0;
  };
  std::string s;  // |v| * 1000, truncated
  // Example: 12.3456 has E=1, so s collects places 10^1..10^-3 as "12345". digito(-4)=6 rounds
  // this up to "12346", which is printed as "12.346".
  for (int k = std::max(E, 0); k >= -3; --k) s += static_cast<char>('0' + digito(k));
  // A carry runs through trailing nines. Example: 9.9996 gives "9999", the carry turns it into
  // "0000", and a '1' is prepended to make "10.000".
  if (digito(-4) >= 5) {
    int i = static_cast<int>(s.size()) - 1;
    while (i >= 0 && s[static_cast<std::size_t>(i)] == '9') s[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0)
      ++s[static_cast<std::size_t>(i)];
    else
      s.insert(s.begin(), '1');
  }
  std::string inteiro = s.substr(0, s.size() - 3);
  const std::size_t nz = inteiro.find_first_not_of('0');
  // The integer part loses its leading zeros, and an empty or all-zero part becomes "0" (|v|<1
  // still yields four digits in s).
  inteiro = nz == std::string::npos ? "0" : inteiro.substr(nz);
  std::string texto = (negativo ? "-" : "") + inteiro + "." + s.substr(s.size() - 3);
  return QString::fromLatin1(texto.c_str());
}

bool LerNumero(const QString& texto, double& valor) {
  const QByteArray b = texto.toLatin1();
  if (texto.size() != b.size()) return false;
  const char* p = b.constData();
  const char* fim = p + b.size();
  while (p < fim && *p == ' ') ++p;
  // n is a normalised copy passed to std::from_chars, which refuses a leading '+'. For that reason
  // only '-' is kept.
  std::string n;
  if (p < fim && (*p == '+' || *p == '-')) {
    if (*p == '-') n += '-';
    ++p;
  }
  int nd = 0, pontos = 0;
  while (p < fim && ((*p >= '0' && *p <= '9') || *p == '.')) {
    if (*p == '.') {
      if (++pontos > 1) return false;
    } else {
      ++nd;
    }
    n += *p++;
  }
  // At least one digit is required, so "-" or "." alone is refused, while ".5" and "5." pass.
  if (nd == 0) return false;
  if (p < fim && (*p == 'e' || *p == 'E')) {
    n += 'e';
    ++p;
    if (p < fim && (*p == '+' || *p == '-')) n += *p++;
    int ne = 0;
    while (p < fim && *p >= '0' && *p <= '9') {
      n += *p++;
      ++ne;
    }
    // An 'e' with no exponent digits, as in "1e", is refused.
    if (ne == 0) return false;
  }
  // Anything left over, trailing spaces included, refuses the whole text.
  if (p != fim) return false;
  double v = 0;
  const auto r = std::from_chars(n.data(), n.data() + n.size(), v, std::chars_format::general);
  // Overflow reports an error from from_chars. On any refusal, valor keeps its old value.
  if (r.ec != std::errc() || r.ptr != n.data() + n.size() || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

std::uint8_t LerString(const QString& s, double& Valor, double& x, double& y, double& z) {
  if (s.isEmpty()) return 0;
  const qsizetype virgulas = s.count(QLatin1Char(','));
  // Example: "5" reads as a number (2), "1,2,3" reads as a point (1), and "1,2" or "1,2,3,4" is
  // refused (0).
  if (virgulas > 2 || virgulas == 1) return 0;
  if (virgulas == 2) {
    const qsizetype a = s.indexOf(QLatin1Char(','));
    const qsizetype b = s.lastIndexOf(QLatin1Char(','));
    // The parts are read in order, so a refusal of y or z can leave x (and y) already overwritten.
    if (!LerNumero(s.left(a), x)) return 0;
    if (!LerNumero(s.mid(a + 1, b - a - 1), y)) return 0;
    if (!LerNumero(s.mid(b + 1), z)) return 0;
    return 1;
  }
  return LerNumero(s, Valor) ? 2 : 0;
}

double MenorReal(double a, double b) {
  // NaN is checked first because any comparison with NaN is false. On a tie the first argument is
  // returned.
  ExigeNumero(a, "MenorReal");
  ExigeNumero(b, "MenorReal");
  return a > b ? b : a;
}

double MaiorReal(double a, double b) {
  ExigeNumero(a, "MaiorReal");
  ExigeNumero(b, "MaiorReal");
  return a < b ? b : a;
}

bool PontoEntrePontos(const Ponto& P1, const Ponto& P2, const Ponto& P) {
  const double L = DeterminaDistancia(P1, P2);
  // P counts as lying on the segment when the path through it exceeds the length by less than
  // 0.0001. Guarded distances make a NaN point give 0 lengths rather than throw.
  return std::fabs(DeterminaDistancia(P1, P) + DeterminaDistancia(P2, P) - L) < 0.0001;
}

bool SegmentoDentroSegmento(const Apontar* A, const Apontar* B) {
  const double L = DeterminaDistancia(A->Pontos1, A->Pontos2);
  const double LB = DeterminaDistancia(B->Pontos1, B->Pontos2);
  return PontoEntrePontos(A->Pontos1, A->Pontos2, B->Pontos1) &&
         PontoEntrePontos(A->Pontos1, A->Pontos2, B->Pontos2) && std::fabs(L) > std::fabs(LB);
}

bool LerPonto(const QString& texto, Ponto& P) {
  double valor = 0, x = 0, y = 0, z = 0;
  // A plain number (answer 2) is refused here. Only a three-part point is accepted.
  if (LerString(texto, valor, x, y, z) != 1) return false;
  P = Ponto{x, y, z};
  return true;
}

QString TextoPonto(const Ponto& P) {
  return ValorToStr(P.x) + QLatin1Char(',') + ValorToStr(P.y) + QLatin1Char(',') + ValorToStr(P.z);
}
