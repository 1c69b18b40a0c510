// Joints, node connections and anchorages of the bars of a member run or slab
// strip, the smoothing walk of the stirrup demand and the crossing of two edges.
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "workspace/core/CelulaGrelha.h"

#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "workspace/core/Configuracao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <unordered_map>
#include <tuple>
#include <vector>

namespace {

constexpr double Graus = 180.0 / std::numbers::pi;

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Unit direction from a to b, the length taken as at least 0.001 m.
Ponto Direccao(const Ponto& a, const Ponto& b) {
  const double L = std::max(Distancia(a, b), 0.001);
  return Vezes(Menos(b, a), 1.0 / L);
}

// Arc cosine in degrees of a dot product, clamped to [-1, 1] first.
double AnguloGraus(double cosseno) { return std::acos(std::clamp(cosseno, -1.0, 1.0)) * Graus; }

bool EixosDaBarra(int NumBarra, MTX3D& T) {
  if (NumBarra < 1 || static_cast<std::size_t>(NumBarra) >= MatrizesT.size()) return false;
  const auto& m = MatrizesT[static_cast<std::size_t>(NumBarra)];
  T = MTX3D{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      T[i][j] = EntradaT(m, i, j);
      if (!std::isfinite(T[i][j])) return false;
    }
  return true;
}

void Preenche(ConcorreNo& R, const Ponto& PA, const Ponto& PB, const Ponto& No, double H, double B, int NumBarra,
              const Strng& Tipo) {
  R.Existe = true;
  R.H = H;
  R.B = B;
  const double L = Distancia(PA, PB);
  R.L = std::isfinite(L) ? L : 0.0;
  R.P = No;
  R.PA = PA;
  R.PB = PB;
  R.Ordem = NumBarra;
  R.Eixos = MTX3D{};
  EixosDaBarra(NumBarra, R.Eixos);
  R.Tipo = Tipo;
}

bool Entre(double v, double a, double b) { return v > a && v < b; }

// The kinds of node met, made once: a comparison with a literal would build a text each time.
const Strng TipoTerminal("Terminal"), TipoContinuo1("Continuo 1"), TipoContinuo2("Continuo 2"),
    TipoPerpendicular("Perpendicular");

void Classifica(const Apontar& Barra, const Apontar& C, const Ponto& No, ConcorreNo& R, int NumBarra, double Db,
                double Dh, double b, double h, double a11, double a21, double a31, double a33, bool Placas) {
  a11 = std::fabs(a11);
  a21 = std::fabs(a21);
  a31 = std::fabs(a31);
  a33 = std::fabs(a33);
  const auto preenche = [&](const char* tipo) {
    if (Placas)
      PreencheConcorreNoPlacas(R, C.Pontos1, C.Pontos2, No, h, b, NumBarra, tipo);
    else
      PreencheConcorreNo(R, C.Pontos1, C.Pontos2, No, h, b, Dh, Db, NumBarra, tipo);
  };
  if (Entre(a11, 179, 181)) {
    preenche("Terminal");
    return;
  }
  if (Entre(a21, 89, 91)) {
    if (Entre(a31, 89, 91)) {
      if (!Placas && (Barra.Int[2] > b || Barra.Int[3] > h))
        preenche("Terminal");
      else
        preenche("Continuo 1");
    }
    if (!(R.Tipo == TipoContinuo1) && ((a31 >= 1 && a31 <= 89) || (a31 >= 91 && a31 <= 179))) preenche("Continuo 2");
    if (!(R.Tipo == TipoContinuo1) && !(R.Tipo == TipoContinuo2) && (a31 > 179 || a31 < 1)) preenche("Terminal");
    return;
  }
  if (std::cos(a33 / Graus) > 0.99 && !(R.Tipo == TipoContinuo1) && !(R.Tipo == TipoContinuo2) &&
      !(R.Tipo == TipoTerminal))
    preenche("Perpendicular");
}

// ---- Anchorage helpers ----------------------------------------------------------

// A chain being built: its head and its empty end node. A point that is not finite
// spoils the chain, which then comes back empty.
struct NovaCadeia {
  Amarracao cabeca = NovaAmarracao();
  Amarracao fim = cabeca;
  bool valida = true;
  void Junta(const Ponto& P) {
    if (!Finito(P)) {
      valida = false;
      return;
    }
    fim->P = P;
    Amarracao n = NovaAmarracao();
    n->Last = fim;
    fim->Next = n;
    fim = n;
  }
  Amarracao Fecha() { return valida ? cabeca : NovaAmarracao(); }
};

// How the slab strips differ from the frame members.
struct Modo {
  bool Placas = false;
  double c = 0;  // slab cover, m; the frame's cover for beams and columns
  double Dh = 0, Db = 0;  // the run's section offsets (frames)
  // A frame run's anchorage: every leg kept the cover inside the concrete.
  bool Dentro = false;
};

// How far the line E + t u (t >= 0) runs on inside the concrete at the node of R:
// the run's own section up to the node's plane across u and on through the joint
// by the largest half width, seen along u, of the members met there; then on
// through each member met, a prism b x h about its axis moved by its Db, Dh, from
// the node to its far end, where the line lies at least Margem inside its sides.
double AlcanceNaJunta(const ConcorreNo& R, const Ponto& u, const Ponto& E, double Margem) {
  double junta = 0;
  for (const ConcorreNo::Prisma& p : R.Prismas)
    if (std::fabs(Escalar(u, p.e1)) < 0.99)
      junta = std::max(junta, std::fabs(Escalar(u, p.e2)) * p.b / 2 + std::fabs(Escalar(u, p.e3)) * p.h / 2);
  // A bar end already past the node's plane has that much less concrete ahead
  // (negative when it stands out of a free end).
  double t = Escalar(Menos(R.P, E), u) + junta;
  for (int passo = 0; passo < 100; ++passo) {
    bool cresce = false;
    for (const ConcorreNo::Prisma& p : R.Prismas) {
      const Ponto r0 = Menos(Mais(E, Vezes(u, t)), p.No);
      double t0 = -1e9, t1 = 1e9;
      bool dentro = true;
      for (const auto& [e, minimo, maximo] : {std::tuple{p.e1, 0.0, p.L}, std::tuple{p.e2, p.Db - p.b / 2 + Margem, p.Db + p.b / 2 - Margem},
                                              std::tuple{p.e3, p.Dh - p.h / 2 + Margem, p.Dh + p.h / 2 - Margem}}) {
        const double a = Escalar(r0, e), v = Escalar(u, e);
        if (std::fabs(v) < 1e-9) {
          if (a < minimo - 1e-9 || a > maximo + 1e-9) dentro = false;
          continue;
        }
        double x0 = (minimo - a) / v, x1 = (maximo - a) / v;
        if (x0 > x1) std::swap(x0, x1);
        t0 = std::max(t0, x0);
        t1 = std::min(t1, x1);
      }
      if (dentro && t0 <= 1e-9 && t1 > 1e-6 && std::isfinite(t1)) {
        t += t1;
        cresce = true;
      }
    }
    if (!cresce) break;
  }
  return std::isfinite(t) ? t : 0.0;
}

// Room along the outward direction u beyond a bar point E at the node of R for a
// bar of diameter Dn (mm) to stay the cover inside the concrete there: the member
// met at the node reaches its own length along u when it continues the run, else
// its half width seen along u. Frames only; 0 when there is no room.
double Folga(const ConcorreNo& R, const Ponto& u, const Ponto& E, double Dn, double c) {
  const double a1 = std::fabs(Escalar(u, Linha(R.Eixos, 1)));
  double alcance = a1 > 0.99 ? R.L
                             : std::fabs(Escalar(u, Linha(R.Eixos, 2))) * R.B / 2 +
                                   std::fabs(Escalar(u, Linha(R.Eixos, 3))) * R.H / 2;
  double r = alcance - c - Dn / 2000.0 - Escalar(Menos(E, R.P), u);
  // Out of the run: as far as the concrete met at the node reaches on the bar's
  // line (a free end has none), whichever member the node's class names.
  if (R.Medido && Escalar(u, R.Saida) > 0.999) r = AlcanceNaJunta(R, u, E, c + Dn / 2000.0) - c - Dn / 2000.0;
  return std::isfinite(r) && r > 0 ? r : 0.0;
}

// A leg of length t along u from E kept inside: shortened to the room there, never
// pushed out.
double Encurta(double t, const ConcorreNo& R, const Ponto& u, const Ponto& E, double Dn, const Modo& m) {
  if (!m.Dentro) return t;
  return std::min(t, Folga(R, u, E, Dn, m.c));
}

bool FaceB(TipoA1 t) { return t == T_P3 || t == T_N3; }
bool FaceH(TipoA1 t) { return t == T_P2 || t == T_N2; }

Ponto Combina(const Ponto& P, double a, const Ponto& u) { return Mais(P, Vezes(u, a)); }

// The run's outward unit direction at the node of ExtremoNo.
Ponto SaidaNo(const Ponto& ExtremoNo, const Ponto& OutroExtremo) { return Direccao(OutroExtremo, ExtremoNo); }

// How deep Q lies in the concrete at the node of R: the deepest of the members met
// there and the run's own piece (axis `dentro` from the node, section b x h about
// `centro`), each carried past the node by the largest half width, seen along its
// axis, of the others met there.
double ProfundidadeNaJunta(const ConcorreNo& R, const Ponto& Q, const Ponto& centro, const Ponto& dentro,
                           const MTX3D& Eixos, double b, double h) {
  std::vector<ConcorreNo::Prisma> v = R.Prismas;
  ConcorreNo::Prisma proprio;
  proprio.No = centro;
  proprio.e1 = dentro;
  proprio.e2 = Linha(Eixos, 2);
  proprio.e3 = Linha(Eixos, 3);
  proprio.L = 1e3;
  proprio.b = b;
  proprio.h = h;
  v.push_back(proprio);
  double melhor = -1e9;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const ConcorreNo::Prisma& p = v[i];
    double alem = 0;
    for (std::size_t j = 0; j < v.size(); ++j)
      if (j != i && std::fabs(Escalar(p.e1, v[j].e1)) < 0.99)
        alem = std::max(alem, std::fabs(Escalar(p.e1, v[j].e2)) * v[j].b / 2 +
                                  std::fabs(Escalar(p.e1, v[j].e3)) * v[j].h / 2);
    const Ponto d = Menos(Q, p.No);
    const double t = Escalar(d, p.e1);
    const double f = std::min({p.b / 2 - std::fabs(Escalar(d, p.e2) - p.Db), p.h / 2 - std::fabs(Escalar(d, p.e3) - p.Dh),
                               t + alem, p.L - t});
    melhor = std::max(melhor, f);
  }
  return std::isfinite(melhor) ? melhor : -1e9;
}

// Whether the bend A and the leg on from it along w, of length t, keep the cover
// in the concrete at the node of R, for a bar of Dn (mm) in a run of section
// b x h leaving the node along `saida`. The leg runs at the bar's own offset from
// the member met, which may lie outside that member's section.
bool PernaNaJunta(const ConcorreNo& R, const Ponto& A, const Ponto& w, double t, const Ponto& saida,
                  const MTX3D& Eixos, double b, double h, double Dn, const Modo& m) {
  if (!m.Dentro || !R.Medido) return true;
  const Ponto centro = Mais(Mais(R.P, Vezes(Linha(Eixos, 3), m.Dh)), Vezes(Linha(Eixos, 2), m.Db));
  const Ponto dentro = Vezes(saida, -1);
  const double fundo = m.c + Dn / 2000.0 - 1e-9;
  for (double f : {0.0, 0.5, 1.0})
    if (ProfundidadeNaJunta(R, Combina(A, f * t, w), centro, dentro, Eixos, b, h) < fundo) return false;
  return true;
}

Amarracao Gancho(const ConcorreNo& R, const ArmaduraP& Barra, bool NoInicial, const MTX3D& Eixos, double lb,
                 double F, double b, double h, const Ponto& E, const Modo& m) {
  const double b0 = b, h0 = h;
  const Ponto M1 = Linha(Eixos, 1);
  Ponto M3 = Linha(Eixos, 3);
  // The centre of the run's section at the node.
  const Ponto centro = Mais(Mais(R.P, Vezes(Linha(Eixos, 3), m.Dh)), Vezes(Linha(Eixos, 2), m.Db));
  if (FaceH(Barra.Tipo1)) {  // rows 2 and 3 exchanged, and b with h
    M3 = Linha(Eixos, 2);
    h = b;
  }
  double perna = m.Placas ? h - 2 * m.c - 2 * Barra.Dn / 1000.0 : 0.81 * h;
  const double pernaInteira = perna;
  double N = 0.9 * std::fabs(Escalar(M1, Linha(R.Eixos, 2))) * R.B / 2 +
             0.9 * std::fabs(Escalar(M1, Linha(R.Eixos, 3))) * R.H / 2;
  if (!m.Placas && F == 0) N = 0;
  const double s1 = NoInicial ? -1 : 1;
  double s3 = (Barra.Tipo1 == T_P3 || Barra.Tipo1 == T_N2) ? -1 : 1;
  if (m.Placas) s3 = -s3;
  double avanco = F + N;
  if (m.Dentro) {
    // The bend stays the cover inside the member met at the node, and the leg
    // across stops the cover short of the run's opposite face.
    avanco = std::max(0.0, Encurta(avanco, R, Vezes(M1, s1), E, Barra.Dn, m));
    const double alem = s3 * Escalar(Menos(E, centro), M3);
    const double espaco = h / 2 - alem - m.c - Barra.Dn / 2000.0;
    perna = std::clamp(std::isfinite(espaco) ? espaco : 0.0, 0.0, perna);
  }
  double a = lb - F - perna;
  // The return leg only when clearly more than 0.1 m is missing; inside, it never
  // reaches out beyond the bend, which kept the cover.
  double volta = F - a;
  if (m.Dentro) volta = std::min(volta, avanco);
  if (m.Dentro && R.Medido) {
    // A member met at an angle (a brace at a column) leaves the leg's far end out of
    // the joint's concrete: the bend is drawn back towards the run, then the leg
    // shortened, until every point of the hook keeps the cover.
    const double fundo = m.c + Barra.Dn / 2000.0 - 1e-9;
    const Ponto dentro = Vezes(M1, -s1);
    const auto cabe = [&](double av, double pe) {
      const Ponto A = Combina(E, s1 * av, M1);
      if (ProfundidadeNaJunta(R, A, centro, dentro, Eixos, b0, h0) < fundo ||
          ProfundidadeNaJunta(R, Combina(A, s3 * pe, M3), centro, dentro, Eixos, b0, h0) < fundo)
        return false;
      const double falta = lb - F - pe;
      return !(falta > 0.1 + 1e-9) ||
             ProfundidadeNaJunta(R, Combina(Combina(E, s1 * std::min(F - falta, av), M1), s3 * pe, M3), centro,
                                 dentro, Eixos, b0, h0) >= fundo;
    };
    if (!cabe(avanco, perna) && cabe(0, 0)) {
      const double passo = 0.005;
      while (avanco > 0 && !cabe(avanco, perna)) avanco = std::max(0.0, avanco - passo);
      while (perna > 0 && !cabe(avanco, perna)) perna = std::max(0.0, perna - passo);
      a = lb - F - perna;
      volta = std::min(F - a, avanco);
    }
  }
  // A hook shortened to keep the cover anchors no less than its required length:
  // where the shorter bend and leg across leave it short, the leg back along the
  // run makes up what they lack (the run's own concrete holds it, at the leg's
  // place across the section).
  bool voltaInteira = a > 0.1 + 1e-9;
  const double ancorado = avanco + perna + (voltaInteira ? std::max(0.0, avanco - volta) : 0.0);
  if (m.Dentro && (avanco < F + N - 1e-9 || perna < pernaInteira - 1e-9) && ancorado < lb - 1e-6) {
    a = lb - avanco - perna;
    volta = avanco - a;
    voltaInteira = a > 1e-3;
    const double fundo = m.c + Barra.Dn / 2000.0 - 1e-9;
    if (voltaInteira && R.Medido &&
        ProfundidadeNaJunta(R, Combina(Combina(E, s1 * volta, M1), s3 * perna, M3), centro, Vezes(M1, -s1), Eixos,
                            b0, h0) < fundo)
      MensagemDimensionamento(QStringLiteral("The element, ") + NomeMembroDimensionamento(Barra.n) +
                              QStringLiteral(", with a hook shorter than its anchorage!"));
  }
  NovaCadeia cadeia;
  const Ponto A = Combina(E, s1 * avanco, M1);
  cadeia.Junta(A);
  cadeia.Junta(Combina(A, s3 * perna, M3));
  if (voltaInteira) cadeia.Junta(Combina(Combina(E, s1 * volta, M1), s3 * perna, M3));
  return cadeia.Fecha();
}

// Whether the next member does not carry the run's section on: the hook then.
bool SeccaoDiferente(const ConcorreNo& R, TipoA1 tipo, double b, double h) {
  return b > R.B || (FaceB(tipo) && R.H != h);
}

// Unit direction from the node into the concurrent bar: towards its first end, or
// its second when the first lies at the node; none when both do.
bool DireccaoDobra(const ConcorreNo& R, Ponto& w) {
  Ponto alvo = R.PA;
  if (!(Distancia(alvo, R.P) >= 0.01)) alvo = R.PB;
  const double d = Distancia(alvo, R.P);
  if (!(d >= 0.01) || !std::isfinite(d)) return false;
  w = Vezes(Menos(alvo, R.P), 1.0 / d);
  return true;
}

// The bend turns back along the run when it points into it.
bool DobraParaDentro(bool NoInicial, const Ponto& w, const Ponto& A1) {
  const double p = Escalar(w, A1);
  return (NoInicial && p > 0) || (!NoInicial && p < 0);
}

Amarracao Terminal(const ConcorreNo& R, const ArmaduraP& Barra, bool NoInicial, const MTX3D& Eixos, double lb,
                   double F, double b, double h, const Ponto& E, const Ponto& u, const Modo& m) {
  // A slab's bar where the next floor's strip carries on along its line, of any width
  // or thickness: on past the support into that floor by lb. Into a thicker floor it
  // runs at its own level (inside it); into a thinner one it is cranked at 45 degrees
  // within the support, towards the slab's middle, to that floor's level of its face
  // and runs on there.
  const auto alemDoNo = [&] {  // the strip met runs on beyond the node
    const Ponto& longe = Distancia(R.PA, R.P) >= Distancia(R.PB, R.P) ? R.PA : R.PB;
    return Escalar(Menos(longe, R.P), u) > 0.001;
  };
  if (m.Placas && (Barra.Tipo1 == T_N3 || Barra.Tipo1 == T_P3) &&
      std::fabs(Escalar(Linha(Eixos, 2), Linha(R.Eixos, 2))) >= 0.99 && std::isfinite(R.H) && R.H > 0 &&
      std::isfinite(h) && alemDoNo()) {
    const double desce = std::clamp((h - R.H) / 2, 0.0, lb);
    const Ponto baixo = Vezes(Linha(Eixos, 3), Barra.Tipo1 == T_N3 ? -1 : 1);
    NovaCadeia cadeia;
    if (desce > 1e-9) cadeia.Junta(Combina(Combina(E, desce, u), desce, baixo));
    cadeia.Junta(Combina(Combina(E, lb, u), desce, baixo));
    return cadeia.Fecha();
  }
  if (std::fabs(Escalar(Linha(Eixos, 2), Linha(R.Eixos, 2))) < 0.99 || SeccaoDiferente(R, Barra.Tipo1, b, h))
    return Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, m);
  NovaCadeia cadeia;
  cadeia.Junta(Combina(E, Encurta(lb, R, u, E, Barra.Dn, m), u));
  return cadeia.Fecha();
}

Amarracao Continuo(const ConcorreNo& R, const ArmaduraP& Barra, bool NoInicial, const MTX3D& Eixos, double lb,
                   double F, double b, double h, const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo,
                   double Dh, const Modo& m) {
  Ponto w;
  if (std::fabs(Escalar(Linha(Eixos, 2), Linha(R.Eixos, 2))) < 0.99 || SeccaoDiferente(R, Barra.Tipo1, b, h) ||
      !DireccaoDobra(R, w))
    return Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, m);
  const Ponto A1 = Linha(Eixos, 1), A3 = Linha(Eixos, 3);
  const double teta = std::acos(std::clamp(std::fabs(Escalar(A1, Linha(R.Eixos, 1))), 0.0, 1.0));
  const double d = m.Placas ? h / 2 : h / 2 + Dh;
  double x1 = std::sin(teta) == 0 ? 1.0 : 0.9 * std::fabs(2 * d * std::cos(teta) / std::sin(teta));
  double x2 = std::cos(teta / 2) == 0 ? 0.45 * h : 0.9 * std::fabs(d * std::sin(teta / 2) / std::cos(teta / 2));
  if (DobraParaDentro(NoInicial, w, A1) != (Escalar(w, A3) < 0)) std::swap(x1, x2);
  double x = Barra.Tipo1 == T_P3 ? x1 : Barra.Tipo1 == T_N3 ? x2 : std::min(x1, x2);
  const Ponto saida = SaidaNo(ExtremoNo, OutroExtremo);
  if (m.Dentro) x = std::max(0.0, Encurta(x, R, saida, E, Barra.Dn, m));
  const Ponto A = Combina(E, x, saida);
  const double perna = m.Dentro ? std::min(lb, std::max(0.0, R.L - m.c)) : lb;
  // A leg that would leave the member met (a bar off its section) turns as a hook
  // inside the joint instead.
  if (!PernaNaJunta(R, A, w, perna, saida, Eixos, b, h, Barra.Dn, m))
    return Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, m);
  NovaCadeia cadeia;
  cadeia.Junta(A);
  cadeia.Junta(Combina(A, perna, w));
  return cadeia.Fecha();
}

Amarracao Perpendicular(const ConcorreNo& R, const ArmaduraP& Barra, bool NoInicial, const MTX3D& Eixos,
                        double lb, double F, double b, double h, const Ponto& E, const Ponto& ExtremoNo,
                        const Ponto& OutroExtremo, const Modo& m) {
  Ponto w;
  if (SeccaoDiferente(R, Barra.Tipo1, b, h) || !DireccaoDobra(R, w))
    return Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, m);
  double g = F + 0.9 * b / 4;
  const Ponto saida = SaidaNo(ExtremoNo, OutroExtremo);
  const bool paraDentro = DobraParaDentro(NoInicial, w, Linha(Eixos, 1));
  // The leg into the member met stays the cover inside it.
  if (m.Dentro) g = std::max(0.0, Encurta(g, R, paraDentro ? Vezes(saida, -1) : saida, E, Barra.Dn, m));
  if (paraDentro) g = -g;
  const Ponto A = Combina(E, g, saida);
  const double perna = m.Dentro ? std::min(lb, std::max(0.0, R.L - m.c)) : lb;
  if (!PernaNaJunta(R, A, w, perna, saida, Eixos, b, h, Barra.Dn, m))
    return Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, m);
  NovaCadeia cadeia;
  cadeia.Junta(A);
  cadeia.Junta(Combina(A, perna, w));
  return cadeia.Fecha();
}

// Available length at the node of R; Dentro applies the inside-the-run rule.
double Disponivel(const Ponto& PA, const Ponto& PB, const Ponto& P1, const Ponto& P2, TipoA1 Tipo1,
                  const ConcorreNo& R, double u3, double u2, double Dh, double Db, const MTX3D& Eixos, bool Dentro) {
  Ponto e3 = Linha(Eixos, 3), e2 = Linha(Eixos, 2);
  const Ponto Q = Mais(Mais(Mais(Mais(R.P, Vezes(Linha(R.Eixos, 3), R.Dh)), Vezes(Linha(R.Eixos, 2), R.Db)),
                            Vezes(e3, Dh)),
                       Vezes(e2, Db));
  if (Tipo1 == T_N3) {
    u3 = -u3;
  } else if (FaceH(Tipo1)) {
    std::swap(e2, e3);
    const double v3 = u3, v2 = u2;
    u3 = Tipo1 == T_N2 ? v2 : -v2;
    u2 = v3;
  }
  const auto X = [&](double t) { return Mais(Mais(Q, Vezes(e3, u3)), Vezes(e2, t)); };
  const double d1 = Distancia(P1, X(u2)), d2 = Distancia(P2, X(u2));
  double F = std::min(d1, d2);
  const Ponto ref = d1 <= d2 ? P1 : P2;
  // Slide across the width in 0.01 m steps while the end keeps coming nearer; the
  // step count is bounded so that a huge section cannot hold the walk up.
  double anterior = INFINITY;
  for (long k = 0;; ++k) {
    const double t = u2 - 0.01 * double(k);
    const double d = Distancia(ref, X(t));
    if (!(d < anterior) || !(t > -u2) || k >= 1000000) {
      if (d < F) F = d;
      break;
    }
    anterior = d;
  }
  if (Dentro) {
    const double L = Distancia(PA, PB);
    // Strictly inside: a node at an end of the run is never inside.
    if (Distancia(Q, PA) < L - 1e-6 && Distancia(Q, PB) < L - 1e-6) F = 0;
  }
  return std::isfinite(F) ? F : 0.0;
}

void Amarra(const Ponto& PA, const Ponto& PB, const ConcorreNo& R1, const ConcorreNo& R2, double h, double b,
            double Dh, double Db, double fsyd, double fcd, const MTX3D& Eixos, double u3, double u2, const Modo& m) {
  const double fbd = 2.25 * (0.041548129 * fcd + 0.49313782);
  const Ponto A1 = Linha(Eixos, 1);
  for (Armadura s = ListaArmadurasCorrente; s && s->Next; s = s->Next) {
    if (!Finito(s->P1) || !Finito(s->P2)) {
      s->AmarrarP1 = NovaAmarracao();
      s->AmarrarP2 = NovaAmarracao();
      continue;
    }
    const Ponto u = Direccao(s->P2, s->P1);  // outward at P1
    const double F1 = Disponivel(PA, PB, s->P1, s->P2, s->Tipo1, R1, u3, u2, Dh, Db, Eixos, !m.Placas);
    const double F2 = Disponivel(PA, PB, s->P1, s->P2, s->Tipo1, R2, u3, u2, Dh, Db, Eixos, !m.Placas);
    double Ang1 = 0, Ang2 = 0;
    DeterminaAng(s->P1, s->P2, Ang1, Ang2);
    MTX3D eixosBarra;
    Eixos3D(eixosBarra, Ang1, Ang2, 0);
    const double t = Escalar(Linha(eixosBarra, 1), A1);
    const auto necessario = [&](double razao) {
      const double teto = 40.0 * s->Dn / 1000;
      // The ratio enters by its size: a face area stored with its sign needs as
      // much anchorage as its magnitude.
      const double lb = s->Dn / 1000.0 * std::fabs(razao) * fsyd / (4 * fbd) + 0.9 * std::max(b, h);
      return std::isfinite(lb) ? std::min(lb, teto) : teto;
    };
    const auto extremo = [&](Ponto& E, double lb, bool inicial, const Ponto& saida) -> Amarracao {
      const double F = inicial ? F1 : F2;
      const ConcorreNo& R = inicial ? R1 : R2;
      // Where the concrete ends short of the cover beyond the end (a free end) the
      // bar stops the cover inside.
      if (m.Dentro && R.Medido && Escalar(saida, R.Saida) > 0.999) {
        const double dentro = AlcanceNaJunta(R, saida, E, m.c + s->Dn / 2000.0);
        if (dentro < m.c) AvancaPonto(saida.x, saida.y, saida.z, dentro - m.c, E);
      }
      const Ponto& noRun = inicial ? PA : PB;
      const Ponto& outro = inicial ? PB : PA;
      if (lb <= F) {
        AvancaPonto(saida.x, saida.y, saida.z, std::max(0.0, Encurta(lb, R, saida, E, s->Dn, m)), E);
        return NovaAmarracao();
      }
      if (R.Tipo == TipoTerminal) return Gancho(R, *s, inicial, Eixos, lb, F, b, h, E, m);
      if (R.Tipo == TipoContinuo1) return Terminal(R, *s, inicial, Eixos, lb, F, b, h, E, saida, m);
      if (R.Tipo == TipoContinuo2) return Continuo(R, *s, inicial, Eixos, lb, F, b, h, E, noRun, outro, Dh, m);
      if (R.Tipo == TipoPerpendicular) return Perpendicular(R, *s, inicial, Eixos, lb, F, b, h, E, noRun, outro, m);
      return NovaAmarracao();
    };
    s->AmarrarP1 = extremo(s->P1, necessario(s->As_Calc_Efc1), t > 0, u);
    s->AmarrarP2 = extremo(s->P2, necessario(s->As_Calc_Efc2), t < 0, Vezes(u, -1));
  }
}

}  // namespace

void MedeAlcanceNo(ConcorreNo& R, const Ponto& No, const Ponto& Outro,
                   const std::vector<std::pair<Apontar, int>>& Membros) {
  R.Saida = Direccao(Outro, No);
  R.Medido = true;
  R.Prismas.clear();
  for (const auto& [m, numero] : Membros) {
    MTX3D M;
    if (!EixosDaBarra(numero, M)) continue;
    ConcorreNo::Prisma p;
    const bool noP1 = Distancia(m.Pontos1, No) <= Distancia(m.Pontos2, No);
    p.No = No;
    p.e1 = Vezes(Linha(M, 1), noP1 ? 1.0 : -1.0);  // from the node into the member
    p.e2 = Linha(M, 2);
    p.e3 = Linha(M, 3);
    p.L = Distancia(m.Pontos1, m.Pontos2);
    p.b = m.Int[2];
    p.h = m.Int[3];
    p.Db = m.Int[13];
    p.Dh = m.Int[14];
    if (std::isfinite(p.L + p.b + p.h + p.Db + p.Dh) && p.b > 0 && p.h > 0) R.Prismas.push_back(p);
  }
}

void EstendeAteFimDe(Armadura a, bool fimEmP2, Armadura b, bool fimDeBEmP2) {
  const Ponto fim = fimDeBEmP2 ? b->P2 : b->P1;
  const double razao = fimDeBEmP2 ? b->As_Calc_Efc2 : b->As_Calc_Efc1;
  if (fimEmP2) {
    a->P2 = fim;
    a->As_Calc_Efc2 = razao;
  } else {
    a->P1 = fim;
    a->As_Calc_Efc1 = razao;
  }
}

void RetiraArmadura(Armadura a) {
  if (a == ListaArmadurasCorrente) {
    ListaArmadurasCorrente = a->Next;
    if (ListaArmadurasCorrente) ListaArmadurasCorrente->Last = nullptr;
    return;
  }
  if (a->Last) a->Last->Next = a->Next;
  if (a->Next) a->Next->Last = a->Last;
}

// ---- Joining -------------------------------------------------------------------

namespace {

// The bars of the working list by the cells their segments pass through, so that
// the bars a bar's end may lie on are looked up instead of walked. A point that
// passes the join's end test of a bar q lies within sqrt(Lq e + e^2) / 2 of q's
// segment (e = 1e-4 m, Lq its length); the cell edge is at least 2.2 times that for
// the longest bar the joins can make, and segments are entered and looked up at
// steps of half a cell, so the 27 cells around the steps of a bar hold every bar
// that one of its ends may lie on, or that has an end on it. Bars are known by
// their position in the list (their order), which also keeps their direction and
// length and whether they were taken out.
class IndiceLinhas {
 public:
  // Indexes the list that starts at cabeca, in place of the one before.
  void Indexa(Armadura cabeca) {
    consulta = 0;
    proxima = 0;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0}, soma = 0;
    bool primeiro = true;
    barras.clear();
    celulas.Limpa();
    for (Armadura a = cabeca; a && a->Next; a = a->Next) {
      barras.push_back({a, {}, 0, false, 0});
      if (!Usavel(a)) continue;
      for (const Ponto* p : {&a->P1, &a->P2}) {
        const double c[3] = {p->x, p->y, p->z};
        for (int k = 0; k < 3; ++k) {
          lo[k] = primeiro ? c[k] : std::min(lo[k], c[k]);
          hi[k] = primeiro ? c[k] : std::max(hi[k], c[k]);
        }
        primeiro = false;
      }
      soma += Distancia(a->P1, a->P2);
    }
    const double diagonal = std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
    celula = std::max(0.05, 2.2 * std::sqrt(diagonal * 1e-4 + 1e-8) / 2);
    // At most a few million entries whatever the lengths. A cell of a metre holds
    // the bars of one member's section together: a bar is entered in few cells, a
    // query looks up few, and the candidates are hardly more than with smaller ones.
    celula = std::max({celula, 2 * soma / 4e6, 1.0});
    for (int n = 0; n < int(barras.size()); ++n) Junta(n);
  }

  // The order of a, asked in list order: the list only loses bars, so each bar
  // asked lies after the one asked before. -1 for a bar the index does not hold.
  int Ordem(Armadura a) {
    for (int k = 0; k < 2; ++k, proxima = 0)
      for (; proxima < int(barras.size()); ++proxima)
        if (barras[std::size_t(proxima)].a == a) return proxima;
    return -1;
  }
  Armadura Barra(int n) const { return barras[std::size_t(n)].a; }
  // The unit direction (Direccao) and length of bar n's present segment.
  const Ponto& Direccao(int n) const { return barras[std::size_t(n)].u; }
  double Comprimento(int n) const { return barras[std::size_t(n)].L; }
  bool Retirada(int n) const { return barras[std::size_t(n)].retirada; }
  void Retira(int n) { barras[std::size_t(n)].retirada = true; }

  // Enters bar n's present segment (again after it grew).
  void Junta(int n) {
    Barra_& b = barras[std::size_t(n)];
    b.u = ::Direccao(b.a->P1, b.a->P2);
    b.L = Distancia(b.a->P1, b.a->P2);
    if (!Usavel(b.a)) return;
    PercorreSegmento(b.a, [&](const Chave& c) {
      auto& v = celulas.Lista(c);
      if (v.empty() || v.back() != n) v.push_back(n);
    });
  }

  // The orders of the bars that may hold an end of p or have an end on p, each
  // once, in no particular order.
  const std::vector<int>& Candidatos(Armadura p) {
    candidatos.clear();
    if (!Usavel(p)) return candidatos;
    if (++consulta == 0) {  // the marks wrapped: start them afresh
      for (Barra_& b : barras) b.consulta = 0;
      consulta = 1;
    }
    vizinhas.clear();
    proprias.clear();
    PercorreSegmento(p, [&](const Chave& c) { proprias.push_back(c); });
    if (!VizinhasDeUmaFila())
      for (const Chave& c : proprias)
        for (std::int64_t i = -1; i <= 1; ++i)
          for (std::int64_t j = -1; j <= 1; ++j)
            for (std::int64_t k = -1; k <= 1; ++k) vizinhas.push_back({c.x + i, c.y + j, c.z + k});
    // A cell met twice gives its bars twice: the marks keep one of each.
    for (const Chave& v : vizinhas) {
      const std::vector<int>* lista = celulas.Procura(v);
      if (!lista) continue;
      for (int n : *lista) {
        Barra_& b = barras[std::size_t(n)];
        if (b.consulta == consulta) continue;
        b.consulta = consulta;
        candidatos.push_back(n);
      }
    }
    return candidatos;
  }

 private:
  // Bars beyond any building are left out: they join nothing.
  static bool Usavel(Armadura a) {
    const auto ok = [](const Ponto& p) {
      return Finito(p) && std::fabs(p.x) < 1e9 && std::fabs(p.y) < 1e9 && std::fabs(p.z) < 1e9;
    };
    return ok(a->P1) && ok(a->P2);
  }
  using Chave = CelulaGrelha;
  using Dispersao = DispersaoCelula;
  // When the segment's cells form one unbroken row along an axis (a bar along x, y
  // or z), their neighbours are the row's box widened by one cell.
  bool VizinhasDeUmaFila() {
    if (proprias.empty()) return false;
    std::int64_t lo[3], hi[3];
    const auto coord = [](const Chave& c, int e) { return e == 0 ? c.x : e == 1 ? c.y : c.z; };
    for (int e = 0; e < 3; ++e) lo[e] = hi[e] = coord(proprias.front(), e);
    for (const Chave& c : proprias)
      for (int e = 0; e < 3; ++e) {
        lo[e] = std::min(lo[e], coord(c, e));
        hi[e] = std::max(hi[e], coord(c, e));
      }
    int variam = 0;
    std::int64_t comprimento = 1;
    for (int e = 0; e < 3; ++e)
      if (hi[e] != lo[e]) {
        ++variam;
        comprimento = hi[e] - lo[e] + 1;
      }
    // The walk enters each cell once in a row; along one axis it cannot come back,
    // so as many cells as the span means no gap.
    if (variam > 1 || comprimento != std::int64_t(proprias.size())) return false;
    for (std::int64_t i = lo[0] - 1; i <= hi[0] + 1; ++i)
      for (std::int64_t j = lo[1] - 1; j <= hi[1] + 1; ++j)
        for (std::int64_t k = lo[2] - 1; k <= hi[2] + 1; ++k) vizinhas.push_back({i, j, k});
    return true;
  }
  // The cells of a's segment at steps of half a cell, each once in a row.
  template <typename F>
  void PercorreSegmento(Armadura a, F f) const {
    const double L = Distancia(a->P1, a->P2);
    const int n = static_cast<int>(std::ceil(L / (celula / 2))) + 1;
    Chave anterior{};
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      const Chave c = ChaveDe(Ponto{a->P1.x + (a->P2.x - a->P1.x) * t, a->P1.y + (a->P2.y - a->P1.y) * t,
                                    a->P1.z + (a->P2.z - a->P1.z) * t});
      if (i > 0 && c == anterior) continue;
      anterior = c;
      f(c);
    }
  }
  Chave ChaveDe(const Ponto& p) const {
    return {std::int64_t(std::floor(p.x / celula)), std::int64_t(std::floor(p.y / celula)),
            std::int64_t(std::floor(p.z / celula))};
  }
  struct Barra_ {
    Armadura a;
    Ponto u;
    double L;
    bool retirada;
    unsigned consulta;  // the last query that gave it
  };
  // The cells' lists by open addressing; the lists keep their room from one join
  // to the next.
  class Celulas {
   public:
    void Limpa() {
      for (int k = 0; k < usadas; ++k) listas[std::size_t(k)].clear();
      usadas = 0;
      for (std::size_t i : ocupadas) posicoes[i] = -1;
      ocupadas.clear();
    }
    const std::vector<int>* Procura(const Chave& c) const {
      if (posicoes.empty()) return nullptr;
      for (std::size_t i = Inicio(c);; i = (i + 1) & mascara) {
        const int k = posicoes[i];
        if (k < 0) return nullptr;
        if (chaves[i] == c) return &listas[std::size_t(k)];
      }
    }
    std::vector<int>& Lista(const Chave& c) {
      if (2 * (usadas + 1) > int(posicoes.size())) Alarga();
      std::size_t i = Inicio(c);
      for (; posicoes[i] >= 0; i = (i + 1) & mascara)
        if (chaves[i] == c) return listas[std::size_t(posicoes[i])];
      if (usadas == int(listas.size())) listas.emplace_back();
      chaves[i] = c;
      posicoes[i] = usadas;
      ocupadas.push_back(i);
      return listas[std::size_t(usadas++)];
    }

   private:
    std::size_t Inicio(const Chave& c) const {
      std::uint64_t h = Dispersao{}(c);
      h ^= h >> 33;
      h *= 0xff51afd7ed558ccdULL;
      h ^= h >> 33;
      return std::size_t(h) & mascara;
    }
    void Alarga() {
      const std::size_t n = std::max<std::size_t>(1024, 2 * posicoes.size());
      std::vector<Chave> velhasChaves(n);
      std::vector<int> velhasPosicoes(n, -1);
      velhasChaves.swap(chaves);
      velhasPosicoes.swap(posicoes);
      mascara = n - 1;
      ocupadas.clear();
      for (std::size_t j = 0; j < velhasPosicoes.size(); ++j) {
        if (velhasPosicoes[j] < 0) continue;
        std::size_t i = Inicio(velhasChaves[j]);
        while (posicoes[i] >= 0) i = (i + 1) & mascara;
        chaves[i] = velhasChaves[j];
        posicoes[i] = velhasPosicoes[j];
        ocupadas.push_back(i);
      }
    }
    std::vector<Chave> chaves;
    std::vector<int> posicoes;  // into listas, -1 for an empty place
    std::vector<std::size_t> ocupadas;  // the places taken
    std::size_t mascara = 0;
    std::vector<std::vector<int>> listas;
    int usadas = 0;
  };

  double celula = 0.05;
  unsigned consulta = 0;
  int proxima = 0;
  std::vector<Barra_> barras;
  Celulas celulas;
  std::vector<Chave> vizinhas, proprias;
  std::vector<int> candidatos;
};

// What joining p with q does: nothing, or one of the four joins.
enum class Juncao { Nenhuma, RetiraMaisCurta, RetiraQ, EstendeP1, EstendeP2 };

// How far X lies from the line through A along the unit direction u.
double AfastamentoDaLinha(const Ponto& X, const Ponto& A, const Ponto& u) {
  const Ponto d = Menos(X, A);
  const Ponto v = Menos(d, Vezes(u, Escalar(d, u)));
  return std::sqrt(Escalar(v, v));
}

Juncao Decide(Armadura p, const Ponto& up, double Lp, Armadura q, const Ponto& uq, double Lq) {
  if (!(std::fabs(Escalar(up, uq)) > 0.99)) return Juncao::Nenhuma;
  // Only bars of one line join: on a long bar the end tests below also pass for a
  // parallel bar a few centimetres beside it, which would then be moved across the
  // section or dropped.
  if (!(AfastamentoDaLinha(p->P1, q->P1, uq) < 0.001) || !(AfastamentoDaLinha(p->P2, q->P1, uq) < 0.001))
    return Juncao::Nenhuma;
  const double d11 = Distancia(q->P1, p->P1), d21 = Distancia(q->P2, p->P1);
  const double d12 = Distancia(q->P1, p->P2), d22 = Distancia(q->P2, p->P2);
  const double e1 = std::fabs(Lq - d11 - d21), e2 = std::fabs(Lq - d12 - d22);
  if (e1 < 1e-5 && e2 < 1e-5) return Juncao::RetiraMaisCurta;
  // q lies within p: moving an end of p onto q would shorten p.
  if (std::fabs(Lp - d11 - d12) < 1e-5 && std::fabs(Lp - d21 - d22) < 1e-5) return Juncao::RetiraQ;
  if (e1 < 1e-4) return Juncao::EstendeP1;
  if (e2 < 1e-4) return Juncao::EstendeP2;
  return Juncao::Nenhuma;
}

// Each bar in list order meets the first bar in list order (the list's head never)
// that it overlaps, lies within or continues, and the two become one.
void Junta() {
  // One index for every join of the thread, so that its room is kept.
  thread_local IndiceLinhas indice;
  indice.Indexa(ListaArmadurasCorrente);
  Armadura p = ListaArmadurasCorrente;
  while (p && p->Next) {
    const int np = indice.Ordem(p);
    if (np < 0) break;
    const Ponto up = indice.Direccao(np);
    const double Lp = indice.Comprimento(np);
    int melhor = -1;
    Juncao juncao = Juncao::Nenhuma;
    for (int nq : indice.Candidatos(p)) {
      if (melhor >= 0 && nq > melhor) continue;
      const Armadura q = indice.Barra(nq);
      if (q == p || q == ListaArmadurasCorrente || indice.Retirada(nq)) continue;
      const Juncao j = Decide(p, up, Lp, q, indice.Direccao(nq), indice.Comprimento(nq));
      if (j == Juncao::Nenhuma) continue;
      melhor = nq;
      juncao = j;
    }
    if (melhor >= 0) {
      const Armadura q = indice.Barra(melhor);
      const auto retira = [&](Armadura a, int n) {
        indice.Retira(n);
        RetiraArmadura(a);
      };
      const double d11 = Distancia(q->P1, p->P1), d21 = Distancia(q->P2, p->P1);
      const double d12 = Distancia(q->P1, p->P2), d22 = Distancia(q->P2, p->P2);
      switch (juncao) {
        case Juncao::RetiraMaisCurta:
          if (Lp <= indice.Comprimento(melhor))
            retira(p, np);
          else
            retira(q, melhor);
          break;
        case Juncao::RetiraQ:
          retira(q, melhor);
          break;
        // The end moves to the end of q farther from p's other end, so that p grows
        // over q: a piece overlapping p's end by a millimetre and running back into
        // p (the last sample of a run, which starts past the run's end) has its
        // nearer end outside p.
        case Juncao::EstendeP1:
          p->P1 = d12 > d22 ? q->P1 : q->P2;
          p->As_Calc_Efc1 = q->As_Calc_Efc2;
          retira(q, melhor);
          indice.Junta(np);
          break;
        case Juncao::EstendeP2:
          if (d21 >= d11) {
            p->P2 = q->P2;
            p->As_Calc_Efc2 = q->As_Calc_Efc2;
          } else {
            p->P2 = q->P1;
            p->As_Calc_Efc2 = q->As_Calc_Efc1;
          }
          retira(q, melhor);
          indice.Junta(np);
          break;
        case Juncao::Nenhuma:
          break;
      }
    }
    p = p->Next;
  }
}

// Pieces of one face bar (same kind, diameter and line) that overlap or are
// separated by less than the sampling step become one bar: the face walks stop
// and start again at the samples by a node, and two pieces there would each be
// anchored past the other. Pieces on one line (directions within 1e-4, lines
// within 1 mm) are found through a grid of the lines' points nearest the origin
// and sorted along their line, so the work grows as n log n.
void JuntaPecas(double Passo) {
  struct Peca {
    Armadura a;
    Ponto u, f;       // the line's direction (one sense for a line) and its point nearest the origin
    double t1, t2;    // the two ends along u, t1 <= t2
    bool p1Primeiro;  // P1 is the end at t1
  };
  std::vector<Peca> pecas;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_T || !Finito(a->P1) || !Finito(a->P2)) continue;
    const double L = Distancia(a->P1, a->P2);
    if (!(L >= 0.001) || !(L < 1e7) || std::fabs(a->P1.x) + std::fabs(a->P1.y) + std::fabs(a->P1.z) > 1e7) continue;
    Ponto u = Vezes(Menos(a->P2, a->P1), 1.0 / L);
    // One sense for every bar of a line: upwards, else towards +x, else +y.
    const bool inverte = std::fabs(u.z) > 1e-6 ? u.z < 0 : std::fabs(u.x) > 1e-6 ? u.x < 0 : u.y < 0;
    if (inverte) u = Vezes(u, -1);
    const double t1 = Escalar(a->P1, u), t2 = Escalar(a->P2, u);
    pecas.push_back({a, u, Menos(a->P1, Vezes(u, t1)), std::min(t1, t2), std::max(t1, t2), t1 <= t2});
  }
  std::vector<std::size_t> raiz(pecas.size());
  for (std::size_t i = 0; i < raiz.size(); ++i) raiz[i] = i;
  const auto acha = [&](std::size_t i) {
    while (raiz[i] != i) i = raiz[i] = raiz[raiz[i]];
    return i;
  };
  const double celula = 0.004;
  const auto chave = [&](const Ponto& f) {
    return CelulaGrelha{std::int64_t(std::floor(f.x / celula)), std::int64_t(std::floor(f.y / celula)),
                        std::int64_t(std::floor(f.z / celula))};
  };
  std::unordered_map<CelulaGrelha, std::vector<std::size_t>, DispersaoCelula> grelha;
  for (std::size_t i = 0; i < pecas.size(); ++i) {
    const Peca& p = pecas[i];
    const CelulaGrelha c = chave(p.f);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto it = grelha.find({c.x + dx, c.y + dy, c.z + dz});
          if (it == grelha.end()) continue;
          for (std::size_t j : it->second) {
            const Peca& q = pecas[j];
            if (q.a->Tipo1 != p.a->Tipo1 || q.a->Tipo2 != p.a->Tipo2 || q.a->Dn != p.a->Dn) continue;
            if (!(Escalar(p.u, q.u) > 0.9999) || !(Distancia(p.f, q.f) < 0.001)) continue;
            raiz[acha(i)] = acha(j);
          }
        }
    grelha[c].push_back(i);
  }
  std::vector<std::size_t> ordem(pecas.size());
  for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
  std::vector<std::size_t> grupo(pecas.size());
  for (std::size_t i = 0; i < grupo.size(); ++i) grupo[i] = acha(i);
  std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t x, std::size_t y) {
    if (grupo[x] != grupo[y]) return grupo[x] < grupo[y];
    return pecas[x].t1 < pecas[y].t1;
  });
  for (std::size_t i = 0; i < ordem.size();) {
    std::size_t j = i + 1;
    Peca cur = pecas[ordem[i]];
    for (; j < ordem.size() && grupo[ordem[j]] == grupo[ordem[i]]; ++j) {
      const Peca& q = pecas[ordem[j]];
      if (q.t1 - cur.t2 >= Passo) {
        cur = q;
        continue;
      }
      if (q.t2 > cur.t2) {
        EstendeAteFimDe(cur.a, cur.p1Primeiro, q.a, q.p1Primeiro);
        // An anchored piece hands over the chain of the end it gives.
        (cur.p1Primeiro ? cur.a->AmarrarP2 : cur.a->AmarrarP1) = q.p1Primeiro ? q.a->AmarrarP2 : q.a->AmarrarP1;
        cur.t2 = q.t2;
      }
      RetiraArmadura(q.a);
    }
    i = j;
  }
}

}  // namespace

void JuntaBarrasColineares() {
  Junta();
  JuntaPecas(0.1);
  // A face walk that starts and stops at one sample leaves a bar of no length: it
  // is no bar to lay, list or draw.
  for (Armadura a = ListaArmadurasCorrente; a && a->Next;) {
    Armadura seguinte = a->Next;
    if (a->Tipo1 != T_T && Distancia(a->P1, a->P2) < 0.001) RetiraArmadura(a);
    a = seguinte;
  }
}

void JuntaBarrasAmarradas() { JuntaPecas(0.0); }

void JuntaBarrasColinearesPlacas() { Junta(); }

// ---- Node connections ------------------------------------------------------------

void AngulosConcorrencia(const MTX3D& Eixos, int NumBarra, double& a11, double& a21, double& a31, double& a33) {
  MTX3D T;
  const Ponto E1 = Linha(Eixos, 1), E2 = Linha(Eixos, 2), E3 = Linha(Eixos, 3);
  if (!EixosDaBarra(NumBarra, T) || !Finito(E1) || !Finito(E2) || !Finito(E3)) {
    a11 = a21 = a31 = 0;
    a33 = 180;
    return;
  }
  const Ponto T1 = Linha(T, 1), T3 = Linha(T, 3);
  a11 = AnguloGraus(Escalar(E1, T1));
  a21 = AnguloGraus(Escalar(E2, T1));
  a31 = AnguloGraus(Escalar(E3, T1));
  a33 = AnguloGraus(Escalar(E3, T3));
}

void AngulosConcorrenciaPlacas(const MTX3D& Eixos, int NumBarra, double& a11, double& a21, double& a31,
                               double& a33) {
  AngulosConcorrencia(Eixos, NumBarra, a11, a21, a31, a33);
}

void AngulosConcorrenciaNaLeitura(const MTX3D& Eixos, const Apontar& Concorrente, int NumBarra, double& a11,
                                  double& a21, double& a31, double& a33) {
  AngulosConcorrencia(Eixos, NumBarra, a11, a21, a31, a33);
  if (!ContraALeitura(Concorrente)) return;  // drawn in its line's sense: its own axes
  const MTX3D T = EixosOuZero(BarraNaLeitura(Concorrente));
  const Ponto E1 = Linha(Eixos, 1), E2 = Linha(Eixos, 2), E3 = Linha(Eixos, 3);
  const Ponto T1 = Linha(T, 1), T3 = Linha(T, 3);
  if (!Finito(E1) || !Finito(E2) || !Finito(E3) || !Finito(T1) || !Finito(T3) || !(Escalar(T1, T1) > 0.5)) return;
  a11 = AnguloGraus(Escalar(E1, T1));
  a21 = AnguloGraus(Escalar(E2, T1));
  a31 = AnguloGraus(Escalar(E3, T1));
  a33 = AnguloGraus(Escalar(E3, T3));
}

void EixosNaLeitura(ConcorreNo& R, const Apontar& Membro) {
  if (!ContraALeitura(Membro)) return;
  const MTX3D T = EixosOuZero(BarraNaLeitura(Membro));
  for (int i = 1; i <= 3; ++i)
    if (!Finito(Linha(T, i))) return;
  R.Eixos = T;
}

void PreencheConcorreNo(ConcorreNo& R, const Ponto& PA, const Ponto& PB, const Ponto& No, double H, double B,
                        double Dh, double Db, int NumBarra, const Strng& Tipo) {
  Preenche(R, PA, PB, No, H, B, NumBarra, Tipo);
  R.Dh = Dh;
  R.Db = Db;
}

void PreencheConcorreNoPlacas(ConcorreNo& R, const Ponto& PA, const Ponto& PB, const Ponto& No, double H,
                              double B, int NumBarra, const Strng& Tipo) {
  Preenche(R, PA, PB, No, H, B, NumBarra, Tipo);
}

void ClassificaConcorrencia(const Apontar& Barra, const Apontar& Concorrente, const Ponto& No, ConcorreNo& R,
                            int NumBarra, double Db, double Dh, double b, double h, double a11, double a21,
                            double a31, double a33) {
  Classifica(Barra, Concorrente, No, R, NumBarra, Db, Dh, b, h, a11, a21, a31, a33, false);
}

void ClassificaConcorrenciaPlacas(const Apontar& Barra, const Apontar& Concorrente, const Ponto& No,
                                  ConcorreNo& R, int NumBarra, double b, double h, double a11, double a21,
                                  double a31, double a33) {
  Classifica(Barra, Concorrente, No, R, NumBarra, 0, 0, b, h, a11, a21, a31, a33, true);
}

// ---- Anchorage -------------------------------------------------------------------

void AmarracaoVaroes(const Ponto& PA, const Ponto& PB, const ConcorreNo& R1, const ConcorreNo& R2, double h,
                     double b, double Dh, double Db, double Comprimento, double fsyd, double fcd, int nB,
                     const MTX3D& Eixos) {
  (void)Comprimento;
  (void)nB;
  Amarra(PA, PB, R1, R2, h, b, Dh, Db, fsyd, fcd, Eixos, 0.9 * h / 2, 0.9 * b / 2,
         Modo{false, Recobrimento / 1000.0, Dh, Db, true});
}

void AmarracaoVaroesPlacas(const Ponto& PA, const Ponto& PB, const ConcorreNo& R1, const ConcorreNo& R2,
                           const MTX3D& Eixos, int NS, double Fator, double c, double fcd, double fsyd,
                           double Comprimento, double b, double h) {
  (void)NS;
  (void)Comprimento;
  Amarra(PA, PB, R1, R2, h, b, 0, 0, fsyd, fcd, Eixos, Fator * h / 2, Fator * b / 2, Modo{true, c});
}

void CalculaAmarracao(const Ponto& PA, const Ponto& PB, const Ponto& P1, const Ponto& P2, TipoA1 Tipo1,
                      const ConcorreNo& R, double u3, double u2, double Dh, double Db, double& F,
                      const MTX3D& Eixos) {
  F = Disponivel(PA, PB, P1, P2, Tipo1, R, u3, u2, Dh, Db, Eixos, true);
}

void ProlongaBarras(const Ponto& PA, const Ponto& PB, const Ponto& P1, const Ponto& P2, TipoA1 Tipo1,
                    const ConcorreNo& R, double u3, double u2, double Dh, double Db, double& F, const MTX3D& Eixos) {
  F = Disponivel(PA, PB, P1, P2, Tipo1, R, u3, u2, Dh, Db, Eixos, false);
}

void PontoAmarracao(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                    const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                    const Ponto&, const Ponto&) {
  Cadeia = Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, Modo{});
}

void AmarracaoTerminal(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                       const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                       const Ponto&, const Ponto&, const Ponto& u) {
  Cadeia = Terminal(R, Barra, NoInicial, Eixos, lb, F, b, h, E, u, Modo{});
}

void AmarracaoContinuo(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                       const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                       const Ponto& ExtremoNo, const Ponto& OutroExtremo, double, double Dh) {
  Cadeia = Continuo(R, Barra, NoInicial, Eixos, lb, F, b, h, E, ExtremoNo, OutroExtremo, Dh, Modo{});
}

void AmarracaoPerpendicular(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                            const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                            const Ponto& ExtremoNo, const Ponto& OutroExtremo) {
  Cadeia = Perpendicular(R, Barra, NoInicial, Eixos, lb, F, b, h, E, ExtremoNo, OutroExtremo, Modo{});
}

void PontoAmarracaoPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                          const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                          const Ponto&, const Ponto&, double c) {
  Cadeia = Gancho(R, Barra, NoInicial, Eixos, lb, F, b, h, E, Modo{true, c});
}

void AmarracaoTerminalPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                             const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                             const Ponto&, const Ponto&, const Ponto& u, double c) {
  Cadeia = Terminal(R, Barra, NoInicial, Eixos, lb, F, b, h, E, u, Modo{true, c});
}

void AmarracaoContinuoPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                             const MTX3D& Eixos, double lb, double, double F, double b, double h, const Ponto& E,
                             const Ponto& ExtremoNo, const Ponto& OutroExtremo, double c) {
  Cadeia = Continuo(R, Barra, NoInicial, Eixos, lb, F, b, h, E, ExtremoNo, OutroExtremo, 0, Modo{true, c});
}

void AmarracaoPerpendicularPlacas(const ConcorreNo& R, const ArmaduraP& Barra, Amarracao& Cadeia, bool NoInicial,
                                  const MTX3D& Eixos, double lb, double, double F, double b, double h,
                                  const Ponto& E, const Ponto& ExtremoNo, const Ponto& OutroExtremo, double c) {
  Cadeia = Perpendicular(R, Barra, NoInicial, Eixos, lb, F, b, h, E, ExtremoNo, OutroExtremo, Modo{true, c});
}

void AvancaPonto(double ux, double uy, double uz, double t, Ponto& P) {
  P.x += t * ux;
  P.y += t * uy;
  P.z += t * uz;
}

void SomaVectorPlacas(double ux, double uy, double uz, double t, Ponto& P) { AvancaPonto(ux, uy, uz, t, P); }

// ---- Smoothing walk ----------------------------------------------------------------

void AjustaComprimentos(double& V, double& W, double& K, const Ponto& A, const Ponto& B, double& L, double x) {
  const double passo = DeterminaDistancia(A, B);
  // A drop of a millionth of a mm2 per m is the analysis' rounding, not a drop: the
  // same building drawn in another order rounds its efforts otherwise, and would
  // hold its hoops over other lengths.
  constexpr double Arredondamento = 1e-12;
  if (V - x > Arredondamento) {
    if (L == 0) K = W;
    if (L > 0.5 && std::fabs(W) < std::fabs(K) * 0.8 / 1.2) {
      K = 1.2 * std::fabs(W);
      L = 0;
    }
    W = K;
    L += passo;
  } else if (L > 0 && L < 0.5) {
    W = K;
    L += passo;
  } else {
    L = 0;
  }
}

void AjustaComprimentosPlacas(double& V, double& W, double& K, const Ponto& A, const Ponto& B, double& L,
                              double x) {
  AjustaComprimentos(V, W, K, A, B, L, x);
}

// ---- Plane geometry of the detail drawings ------------------------------------------

void InterseccaoRectas(double& x, double& y, bool& Encontrado, double a, double b, double c, double d, double e,
                       double f, double g, double h) {
  const double den = (h - f) * (c - a) - (d - b) * (g - e);
  Encontrado = false;
  if (!(std::fabs(den) >= 0.001)) return;
  const double m = h * e - f * g;
  const double o = a * d - c * b;
  const double xi = ((c - a) * m - (g - e) * o) / den;
  const double yi = ((d - b) * m - (h - f) * o) / den;
  if (!std::isfinite(xi) || !std::isfinite(yi)) return;
  x = xi;
  y = yi;
  Encontrado = true;
}

void InterseccaoRectasPlacas(double& x, double& y, bool& Encontrado, double a, double b, double c, double d,
                             double e, double f, double g, double h) {
  InterseccaoRectas(x, y, Encontrado, a, b, c, d, e, f, g, h);
}

namespace {
double Dist2D(const Ponto2D_1& a, const Ponto2D_1& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Crossing of the line p-q with the line through the two ends of a projected axis.
bool CruzaEixo(const Ponto2D_1& p, const Ponto2D_1& q, const Ponto2D& eixo, Ponto2D_1& X) {
  bool achou = false;
  InterseccaoRectas(X.x, X.y, achou, p.x, p.y, q.x, q.y, eixo.x1, eixo.y1, eixo.x2, eixo.y2);
  return achou;
}
}  // namespace

void CruzamentoVaroes(Ponto2D_1& A, Ponto2D_1& B, std::array<Ponto2D_1, 4>& Face1, std::array<Ponto2D_1, 4>& Face2,
                      const Ponto2D& Pa2D, const Ponto2D& Po2D, double& X, double& Y, bool& Encontrado,
                      bool& MarcaA, bool& MarcaB, std::array<bool, 4>& MinF1, std::array<bool, 4>& MinF2) {
  Encontrado = false;
  Ponto2D_1 P;
  for (std::size_t u = 0; u < 4; ++u) {
    const Ponto2D_1 C1 = Face1[u], C2 = Face2[u];
    Ponto2D_1 Xu;
    bool achou = false;
    InterseccaoRectas(Xu.x, Xu.y, achou, A.x, A.y, B.x, B.y, C1.x, C1.y, C2.x, C2.y);
    if (!achou) continue;
    const Ponto2D_1 l = Dist2D(A, Xu) >= Dist2D(B, Xu) ? A : B;
    const Ponto2D_1 M = Dist2D(C1, Xu) >= Dist2D(C2, Xu) ? C1 : C2;
    Ponto2D_1 X1, X2;
    // A crossing whose check points do not exist is not taken.
    if (!CruzaEixo(M, Xu, Pa2D, X1) || !CruzaEixo(l, Xu, Po2D, X2)) continue;
    const double e1 = Dist2D(M, Xu) - Dist2D(M, X1) - Dist2D(Xu, X1);
    const double e2 = Dist2D(l, Xu) - Dist2D(l, X2) - Dist2D(Xu, X2);
    const bool dentro = std::fabs(e1) < 0.01 && std::fabs(e2) < 0.01;
    const bool fora = std::fabs(e1) > 0.01 && std::fabs(e2) > 0.01;
    if (dentro || fora) {
      Encontrado = true;
      P = Xu;
    }
  }
  if (!Encontrado) return;
  X = P.x;
  Y = P.y;
  // The nearer end of a's edge moves onto the crossing.
  const double comprimento = Dist2D(A, B);
  if (Dist2D(A, P) <= Dist2D(B, P)) {
    if (!MarcaA || Dist2D(B, P) < comprimento) {
      A = P;
      MarcaA = true;
    }
  } else if (!MarcaB || Dist2D(A, P) < comprimento) {
    B = P;
    MarcaB = true;
  }
  // Every edge of o through the crossing is cut there at its nearer outline.
  for (std::size_t u = 0; u < 4; ++u) {
    Ponto2D_1& C1 = Face1[u];
    Ponto2D_1& C2 = Face2[u];
    const double area2 = std::fabs((C2.x - C1.x) * (P.y - C1.y) - (C2.y - C1.y) * (P.x - C1.x));
    if (!(area2 < 0.01)) continue;
    const double aresta = Dist2D(C1, C2);
    if (Dist2D(Face1[1], P) > Dist2D(Face2[1], P)) {
      if (!MinF2[u] || Dist2D(C1, P) < aresta) {
        C2 = P;
        MinF2[u] = true;
      }
    } else if (!MinF1[u] || Dist2D(C2, P) < aresta) {
      C1 = P;
      MinF1[u] = true;
    }
  }
}

void CruzamentoVaroesPlacas(Ponto2D_1& A, Ponto2D_1& B, std::array<Ponto2D_1, 4>& Face1,
                            std::array<Ponto2D_1, 4>& Face2, const Ponto2D& Pa2D, const Ponto2D& Po2D, double& X,
                            double& Y, bool& Encontrado, bool& MarcaA, bool& MarcaB, std::array<bool, 4>& MinF1,
                            std::array<bool, 4>& MinF2) {
  CruzamentoVaroes(A, B, Face1, Face2, Pa2D, Po2D, X, Y, Encontrado, MarcaA, MarcaB, MinF1, MinF2);
}
