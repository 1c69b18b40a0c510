// Standard and added bars of a slab strip.
#include "design_slabs/core/ArmadurasLaje.h"

#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Diametros[] = {6, 8, 10, 12, 16, 20, 25, 32};

Ponto Desloca(const Ponto& P, const MTX3D& A, double t3, double t2) {
  return {P.x + t3 * A[3][1] + t2 * A[2][1], P.y + t3 * A[3][2] + t2 * A[2][2], P.z + t3 * A[3][3] + t2 * A[2][3]};
}

double Eficiencia(double Ai, double A3) {
  if (!(std::fabs(A3) >= 0.001)) return 0;
  const double e = Ai / A3;
  return std::isfinite(e) ? std::min(e, 1.0) : 0.0;
}

// trunc(x + 1), 0 when negative; -1 when it is no count at all.
int Contagem(double x) {
  const double r = std::trunc(x + 1);
  if (!std::isfinite(r) || r > 1e6) return -1;
  return r < 0 ? 0 : int(r);
}

int PosicaoDiametro(int d) {
  for (int i = 0; i < int(std::size(Diametros)); ++i)
    if (Diametros[i] == d) return i;
  return -1;
}

}  // namespace

Armadura InsereArmaduraPlacas(const Ponto& P0, const Ponto& PE, int NS, const MTX3D& A, double X1, double X2,
                              double X3, double X4, double Y1, double Y2, TipoA1 Tipo1, TipoA2 Tipo2, int Dn,
                              double A1, double A2, double A3) {
  const double t3 = X1 / 2 - X3 - Y1 / 1000;
  const double t2 = X2 / 2 - X4 - Y2 / 1000;
  Armadura a = NovaArmaduraFaixa(Desloca(P0, A, t3, t2), Desloca(PE, A, t3, t2), NS, Tipo1, Tipo2, Dn);
  a->As_Calc_Efc1 = Eficiencia(A1, A3);
  a->As_Calc_Efc2 = Eficiencia(A2, A3);
  return a;
}

void LeArmaduraBase(bool Inferior, const QString& Nome, double& Diametro, double& Espacamento) {
  Aponta aresta = nullptr;
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    aresta = c->PrimeiraAresta(Nome);
  } else {
    const Strng nome(Nome);
    for (Aponta r = ListaCalculo; r && r->Next && !aresta; r = r->Next)
      if (r->Tipos == Lajes && r->Texto[1] == nome) aresta = r;
  }
  if (!aresta) return;
  Diametro = aresta->Int[Inferior ? 13 : 15];
  Espacamento = aresta->Int[Inferior ? 14 : 16];
}

bool CalculaArmaduraBase(bool Inferior, const QString& Nome, int& n, double L, double c, double d0, int& Dn,
                         double& s) {
  double D = 0, S = 0;
  LeArmaduraBase(Inferior, Nome, D, S);
  const double contagem = std::nearbyint(L / S + 1);
  if (!(S > 0) || !std::isfinite(contagem) || contagem > 1e5 || !std::isfinite(D)) {
    MensagemErro(QStringLiteral("No base bars on slab, please insert slab ") + Nome);
    return false;
  }
  n = std::max(0, int(contagem));
  Dn = std::isfinite(D) && std::fabs(D) < 1e4 ? int(std::lround(D)) : 0;
  s = n > 1 ? (L - 2 * c - 2 * d0 / 1000 - n * Dn / 1000.0) / (n - 1) : 0.0;
  if (!std::isfinite(s)) s = 0;
  return true;
}

void ColocaArmaduraBase(const Apontar& S, const QString& Nome, const PontoDimensionamento* Primeiro,
                        const PontoDimensionamento* Ultimo, const MTX3D& A, TipoA1 TipoSuperior,
                        TipoA1 TipoInferior, double c, int NS, double b, double h, int& nSup, int& DnSup,
                        int& nInf, int& DnInf) {
  const double d0 = 1;
  double bw = b, Delta = 0;
  VerificaDeltaFaixa(S, bw, Delta);
  double sSup = 0, sInf = 0;
  const bool sup = CalculaArmaduraBase(false, Nome, nSup, TipoSuperior == T_N3 ? bw : h, c, d0, DnSup, sSup);
  const bool inf = CalculaArmaduraBase(true, Nome, nInf, TipoInferior == T_P3 ? b : h, c, d0, DnInf, sInf);
  if (!Primeiro || !Ultimo) return;
  const Ponto P0 = Primeiro->PontoSeccao, PE = Ultimo->PontoFim;
  if (sup && TipoSuperior == T_N3) {
    const double At = Pi * nSup * DnSup * DnSup / 4;
    for (int i = 1; i <= nSup; ++i) {
      const double t2 = -b / 2 + c + 0.001 + (i - 1) * (DnSup / 1000.0 + sSup);
      InsereArmaduraPlacas(P0, PE, NS, A, h, 2 * t2, c, 0, 1, 0, T_N3, T_Construtiva, DnSup, At, At, At);
    }
  }
  if (inf && TipoInferior == T_P3) {
    const double Ab = Pi * nInf * DnInf * DnInf / 4;
    for (int i = 1; i <= nInf; ++i) {
      const double t2 = bw / 2 - c - 0.001 - (i - 1) * (DnInf / 1000.0 + sInf);
      InsereArmaduraPlacas(P0, PE, NS, A, -h, 2 * t2, -c, 0, -1, 0, T_P3, T_Construtiva, DnInf, Ab, Ab, Ab);
    }
  }
}

bool EscolheArmaduraReforco(const QString& Nome, int nb, int Db, double d0, double c, double w, double As, double& s,
                            int& d, int& r) {
  const int i0 = PosicaoDiametro(DiametroMinimoLaje), i1 = PosicaoDiametro(DiametroMaximoLaje);
  const double Ab = Pi * nb * (Db / 1000.0) * (Db / 1000.0) / 4;
  if (i0 >= 0 && i1 >= 0 && std::isfinite(As)) {
    for (int i = i0; i <= i1; ++i) {
      const int D = Diametros[i];
      const double a1 = Pi * (D / 1000.0) * (D / 1000.0) / 4;
      const int R = Contagem((std::fabs(As) - Ab) / a1);
      if (R < 0) continue;
      s = nb + R == 1 ? w : (w - 2 * c - 2 * d0 / 1000 - nb * Db / 1000.0 - R * D / 1000.0) / (nb + R - 1);
      const double At = Ab + Pi * R * (D / 1000.0) * (D / 1000.0) / 4;
      if ((s > std::max(std::max(D, Db) / 1000.0, 0.02) && At > std::fabs(As) &&
           s >= EspacamentoMinimoLaje / 1000.0) ||
          R == 0) {
        d = D;
        r = R;
        return true;
      }
    }
  }
  MensagemPlacas(QStringLiteral("Slab ") + Nome + QStringLiteral(" with insufficient refinforcement!"));
  return false;
}

bool NumeroBarrasReforco(int nb, int Db, int d, double d0, double c, double w, double As, int& m, double& s) {
  const double Ab = Pi * nb * (Db / 1000.0) * (Db / 1000.0) / 4;
  int r = 0;
  if (d != 0) {
    r = Contagem((std::fabs(As) - Ab) / (Pi * (d / 1000.0) * (d / 1000.0) / 4));
    if (r < 0) return false;
  }
  s = (std::fabs(w) - 2 * std::fabs(c) - 2 * std::fabs(d0) / 1000 - r * d / 1000.0) / (r + 1);
  const double At = Ab + Pi * r * (d / 1000.0) * (d / 1000.0) / 4;
  if (s > std::max(std::max(Db, d) / 1000.0, 0.02) && std::fabs(As) < std::fabs(At)) {
    m = r;
    return true;
  }
  return false;
}

namespace {

// One half of a zone: from Z through Last (Atras) or Next. The added bars are
// numbered 1..r from the outside in, in pairs: odd ones from one edge, even ones
// from the other. At each stopping sample all but the m bars still needed stop,
// counted on from k. Each bar keeps the lateral place of the layout at the peak,
// so that its two halves lie on one line and join.
void Meia(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r, bool Atras) {
  if (!Z || r <= 0) return;
  const auto primeira = [](const PontoDimensionamento* p) { return !p->Last; };
  const auto ultima = [](const PontoDimensionamento* p) { return !p->Next || !p->Next->Next; };
  if (Atras ? primeira(Z) : ultima(Z)) return;
  const double dm = d / 1000.0;
  const double c = std::fabs(zona.c);
  const double sPico = (std::fabs(zona.Largura) - 2 * c - 2.0 / 1000 - r * dm) / (r + 1);
  const double Ap = (Pi * zona.Db * zona.Db * zona.nb / 4 + Pi * d * d * r / 4.0) / 100;
  const auto lateral = [&](int q) {
    if (q % 2 == 1) return c + ((q + 1) / 2) * (dm + sPico) - dm / 2;
    return c + (r - q / 2) * dm + dm / 2 + (r - q / 2 + 1) * sPico;
  };
  int restantes = r, k = 1, m = r;
  PontoDimensionamento* q = Z;
  while (true) {
    PontoDimensionamento* anterior = q;
    q = Atras ? q->Last : q->Next;
    if (!q || !q->Next) return;
    const double As = zona.Positiva ? q->AsN3 : q->AsP3;
    double s = 0;
    NumeroBarrasReforco(zona.nb, zona.Db, d, 1, c, zona.Largura, As / 10000, m, s);
    const bool extremo = Atras ? primeira(q) : ultima(q);
    const bool vale = zona.Positiva ? q->MarcaMinN3 : q->MarcaMinP3;
    if (extremo || vale) m = 0;
    m = std::clamp(m, 0, restantes);
    if (m != restantes && ((restantes - m) % 2 == 0 || m == 0)) {
      const Ponto inicio = Atras ? Z->PontoFim : Z->PontoSeccao;
      const Ponto fim = Atras ? anterior->PontoSeccao : anterior->PontoFim;
      for (int j = 0; j < restantes - m; ++j, ++k)
        InsereArmaduraPlacas(inicio, fim, zona.NS, A, zona.Altura, zona.Largura, zona.c, -lateral(k), zona.y, -1,
                             zona.Tipo, T_Calculo, d, zona.Extremo, As, Ap);
      restantes = m;
    }
    if (extremo || vale || restantes == 0) return;
  }
}

}  // namespace

void ColocaReforcoPositivo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r) {
  Meia(Z, A, zona, d, r, true);
}

void ColocaReforcoNegativo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r) {
  Meia(Z, A, zona, d, r, false);
}

void ColocaArmaduraReforco(const QString& Nome, PontoDimensionamento* Z, PontoDimensionamento* Ultimo,
                           const MTX3D& A, const ZonaReforco& zona, double As) {
  if (!Z) return;
  int d = 0, r = 0;
  double s = 0;
  EscolheArmaduraReforco(Nome, zona.nb, zona.Db, std::fabs(zona.y), std::fabs(zona.c), std::fabs(zona.Largura), As,
                         s, d, r);
  if (r <= 0) return;
  ColocaReforcoPositivo(Z, A, zona, d, r);
  if (Z != Ultimo) ColocaReforcoNegativo(Z, A, zona, d, r);
}
