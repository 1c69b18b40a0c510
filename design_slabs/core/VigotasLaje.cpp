// Joists and ribbed-floor blocks of a slab strip.
#include "design_slabs/core/VigotasLaje.h"

#include "analysis/core/Nervuras.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "workspace/core/Auxiliares.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One catalogue row: designation, resisting moment Mrd (kNm), joist spacing (m) and joists per
// rib.
struct Vigota {
  const char* designacao;
  double Mrd, espacamento;
  int porNervura;
};

// DadosVigota matches a designation against these entries exactly and case-sensitively. The
// entries with porNervura 2 lay two joists per rib.
constexpr Vigota Catalogo[] = {
    {"V1-48x12-15", 7.6, 0.60, 1},    {"V2-48x12-15", 13.2, 0.60, 1},   {"V3-48x12-15", 18.5, 0.60, 1},
    {"V4-48x12-15", 22.7, 0.60, 1},   {"V2-28x12-15", 19.3, 0.40, 1},   {"V3-28x12-15", 27.0, 0.40, 1},
    {"V4-28x12-15", 32.6, 0.40, 1},   {"V1-21x16-20", 20.3, 0.33, 1},   {"V2-21x16-20", 34.0, 0.33, 1},
    {"V3-21x16-20", 47.1, 0.33, 1},   {"V4-21x16-20", 57.7, 0.33, 1},   {"V1-13x20-25", 35.5, 0.25, 1},
    {"V2-13x20-25", 58.5, 0.25, 1},   {"V3-13x20-25", 80.5, 0.25, 1},   {"V4-13x20-25", 99.0, 0.25, 1},
    {"V1-13x25-30", 44.4, 0.25, 1},   {"V2-13x25-30", 72.9, 0.25, 1},   {"V3-13x25-30", 100.4, 0.25, 1},
    {"V4-13x25-30", 124.4, 0.25, 1},  {"2V3-38x12-15", 33.6, 0.62, 2},  {"2V4-38x12-15", 38.6, 0.62, 2},
    {"2V3-28x12-15", 38.2, 0.52, 2},  {"2V4-28x12-15", 42.9, 0.52, 2},  {"2V3-21x16-20", 66.1, 0.45, 2},
    {"2V4-21x16-20", 77.0, 0.45, 2},  {"2V3-13x20-25", 105.6, 0.37, 2}, {"2V4-13x20-25", 124.9, 0.37, 2},
    {"2V3-13x25-30", 132.6, 0.37, 2}, {"2V4-13x25-30", 161.4, 0.37, 2},
};

Ponto Mais(const Ponto& P, double k, const MTX3D& A, int linha) {
  return {P.x + k * A[linha][1], P.y + k * A[linha][2], P.z + k * A[linha][3]};
}

// Rejects NaN, infinities, zero and negatives, so that the steps and spacings that feed loops and
// divisions here are usable.
bool Positivo(double v) { return std::isfinite(v) && v > 0; }

// An interior grillage bar with ends a and b (0.001 m, either orientation).
bool BarraInterior(const Ponto& a, const Ponto& b) {
  // A record qualifies when it is an Elmnt whose Texto[3] equals this string and whose ends match
  // a and b within 0.001 m, in either order.
  const Strng NContorno("N Contorno");
  const auto serve = [&](const Apontar& r) {
    if (r.Tipos != Elmnt || !(r.Texto[3] == NContorno)) return false;
    return (DeterminaDistancia(r.Pontos1, a) < 0.001 && DeterminaDistancia(r.Pontos2, b) < 0.001) ||
           (DeterminaDistancia(r.Pontos1, b) < 0.001 && DeterminaDistancia(r.Pontos2, a) < 0.001);
  };
  // With an active strip context, only the candidates it returns for a are checked. Otherwise the
  // whole ListaCalculo is walked, and its tail node without Next is never examined.
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    std::vector<Aponta> v;
    c->Candidatos(a, true, v);
    return std::any_of(v.begin(), v.end(), [&](Aponta r) { return serve(*r); });
  }
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (serve(*r)) return true;
  return false;
}

}  // namespace

// With a strip context, its first edge of that name is used. Otherwise the first Lajes record
// whose Texto[1] equals Nome is used.
QString TipoDeLaje(const QString& Nome) {
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    const Aponta r = c->PrimeiraAresta(Nome);
    return r ? r->Texto[4].toQString() : QString();
  }
  const Strng nome(Nome);
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes && r->Texto[1] == nome) return r->Texto[4].toQString();
  return QString();
}

void DadosVigota(const QString& Designacao, double& Mrd, double& Espacamento, int& PorNervura) {
  // The defaults are set before the search, so an unknown designation returns Mrd 0, spacing 1.0
  // and 1 per rib.
  const QString d = Designacao.left(25);
  Mrd = 0;
  Espacamento = 1.0;
  PorNervura = 1;
  for (const Vigota& v : Catalogo)
    if (d == QLatin1String(v.designacao)) {
      Mrd = v.Mrd;
      Espacamento = v.espacamento;
      PorNervura = v.porNervura;
      return;
    }
}

Ponto DireccaoVaoLaje(const QString& Nome) {
  // The largest component of row 1 of the floor axes picks the two global axes left. z gives x and
  // y, x gives y and z, and otherwise x and z are used. Ties favour z, then x.
  const MTX3D F = EixosLajeFaixa(Nome);
  const double x = std::fabs(F[1][1]), y = std::fabs(F[1][2]), z = std::fabs(F[1][3]);
  Ponto e1{1, 0, 0}, e2{0, 1, 0};
  if (z >= x && z >= y) {
  } else if (x >= y && x >= z) {
    e1 = {0, 1, 0}, e2 = {0, 0, 1};
  } else {
    e2 = {0, 0, 1};
  }
  const Aponta aresta = PrimeiraArestaCalculo(Nome);
  // A floor without an edge falls back to the first axis.
  if (!aresta) return e1;
  const bool outra = aresta->Int[4] == 1;
  // A one-way floor is meshed along its span only: its grillage bars run along the
  // second axis, or along the first when it is marked "Other Direction".
  if (aresta->Int[2] == 1) return outra ? e1 : e2;
  return outra ? e2 : e1;
}

std::vector<double> PosicoesVigotas(double u0, double Min, double Max, double b, double Delta, double Desvio) {
  std::vector<double> v;
  // A deviation that is not finite, or that is at least half the strip, is ignored so that the
  // strip still holds its own line.
  if (!std::isfinite(Desvio) || !(std::fabs(Desvio) < b / 2)) Desvio = 0;
  const double antes = b / 2 - Desvio, depois = b / 2 + Desvio;
  // A floor narrower than one strip, or with NaN extents, is widened to cover the strip.
  if (!(Max - Min >= b)) {
    Min = std::min(Min, u0 - antes);
    Max = std::max(Max, u0 + depois);
  }
  const double W = Max - Min;
  if (!Positivo(Delta) || !std::isfinite(W) || !(W / Delta < 1e6)) return v;
  // The 1e-9 lets a width that is an exact multiple of Delta count its last joist.
  const long n = std::max(1L, long(std::floor(W / Delta + 1e-9)));
  const double primeira = Min + (W - double(n - 1) * Delta) / 2;
  // A strip whose line lies within twice its half-width of a floor edge reaches out to that edge.
  // The range is [inicio, fim), so a joist on a boundary shared with the next strip goes to only
  // one strip, and the Max + 1e-9 keeps a joist that sits at Max.
  const double inicio = u0 - Min <= 2 * antes + 1e-6 ? Min : u0 - antes;
  const double fim = Max - u0 <= 2 * depois + 1e-6 ? Max + 1e-9 : u0 + depois;
  for (long k = std::max(0L, long(std::ceil((inicio - primeira) / Delta - 1e-9))); k < n; ++k) {
    const double x = primeira + double(k) * Delta;
    if (x >= fim - 1e-9) break;
    if (x >= inicio - 1e-9) v.push_back(x - u0);
  }
  return v;
}

void DesenhaVigotasFaixa(double H, const std::vector<double>& Posicoes, const Ponto& Pont0, const Ponto& PontF,
                         const MTX3D& EixosPont, int Ordem, const QString& VigotaTipo) {
  const QString tipo = VigotaTipo.left(25);
  for (double t2 : Posicoes) {
    // Both ends drop H/2 along row 3 and shift t2 along row 2. An empty list draws nothing.
    const Ponto P1 = Mais(Mais(Pont0, -H / 2, EixosPont, 3), t2, EixosPont, 2);
    const Ponto P2 = Mais(Mais(PontF, -H / 2, EixosPont, 3), t2, EixosPont, 2);
    NovaArmaduraFaixa(P1, P2, Ordem, T_VG, T_Calculo, 0, tipo);
  }
}

void ReparteMomento(const MTX3D& F, double& Passo3, double& Delta) {
  const double x = std::fabs(F[1][1]), y = std::fabs(F[1][2]), z = std::fabs(F[1][3]);
  // Unlike DireccaoVaoLaje, a tie between x and y falls to the last branch here.
  int i = 1, j = 2;  // x and y
  if (z >= std::max(x, y)) {
    i = 1, j = 2;
  } else if (x > y && x > z) {
    i = 2, j = 3;
  } else {
    i = 3, j = 1;
  }
  // The rib spacing is kept because Delta is overwritten after Passo3 has used it. For a level
  // floor with rows 2 and 3 along x and y, both steps equal the rib spacing.
  const double rib = Delta;
  Passo3 = rib / std::fabs(F[3][i] + F[3][j]);
  Delta = rib / std::fabs(F[2][i] + F[2][j]);
}

void InsereContornoBloco(const MTX3D& A, const Ponto& Q, int NS, const QString& Designacao, double a1, double b1,
                         double a2, double b2, double h) {
  const Ponto base = Mais(Q, -h / 2, A, 3);
  const Ponto P1 = Mais(Mais(base, b2, A, 1), -a2, A, 2);
  const Ponto P2 = Mais(Mais(base, b1, A, 1), -a1, A, 2);
  NovaArmaduraFaixa(P1, P2, NS, T_NR, T_Calculo, 0, Designacao);
}

void DesenhaBlocos(const Ponto& P, const Ponto& PE, const MTX3D& A, const QString& Designacao, int NS, double t,
                   double s, double bw, double h) {
  // Each cell gets a square inset bw/2 from Q, with sides from m to r. For example, s = 0.6 and bw
  // = 0.12 give 0.06 to 0.54, a side of 0.48. Only the first side carries the designation, so each
  // block is labelled once.
  if (!Positivo(s) || !Positivo(t)) return;
  const auto ao_longo = [&](const Ponto& Q) {
    return (PE.x - Q.x) * A[1][1] + (PE.y - Q.y) * A[1][2] + (PE.z - Q.z) * A[1][3];
  };
  const double m = bw / 2, r = s - bw / 2;
  // A side from (e, f) to (g, k) along a and c is asked with b2 = e, a2 = -f, b1 = g, a1 = -k.
  const auto lado = [&](const Ponto& Q, double e, double f, double g, double k, const QString& texto) {
    InsereContornoBloco(A, Q, NS, texto, -k, g, -f, e, h);
  };
  Ponto Q = P;
  // The walk stops within s + 0.01 of PE along row 1, and after a million steps at most.
  for (long passo = 0; ao_longo(Q) > s + 0.01 && passo < 1000000; ++passo) {
    const Ponto Qt = Mais(Q, t, A, 2);
    const Ponto Qs = Mais(Q, s, A, 1);
    const Ponto Qst = Mais(Qs, t, A, 2);
    // The sides across at Q and at Qs, and the side along at Qt, are tested. The side from Q to Qs
    // is not.
    if (BarraInterior(Q, Qt) && BarraInterior(Qs, Qst) && BarraInterior(Qt, Qst)) {
      lado(Q, m, m, r, m, Designacao);
      lado(Q, m, m, m, r, QString());
      lado(Q, r, m, r, r, QString());
      lado(Q, m, r, r, r, QString());
    }
    Q = Qs;
  }
}

void VerificaDeltaFaixa(const Apontar& S, double& bw, double& Delta) {
  // A scratch record carries only the floor kind Int[2] and the product in Texto[4]. Note that
  // Delta is passed before bw.
  Apontar lado;
  lado.Int[2] = S.Int[2];
  lado.Texto[4] = Strng(TipoDeLaje(S.Texto[1].toQString()));
  VerificaDeltaLaje(lado, Delta, bw);
}
