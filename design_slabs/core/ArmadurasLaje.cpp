// Standard and added bars of a slab strip.
#include "design_slabs/core/ArmadurasLaje.h"

#include "design_frames/core/LigacoesVaroes.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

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

// The floors told in this design run that they have no standard bars.
std::unordered_set<QString> avisadas;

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
    if (avisadas.insert(Nome).second) MensagemErro(QStringLiteral("No base bars on slab, please insert slab ") + Nome);
    return false;
  }
  n = std::max(0, int(contagem));
  Dn = std::isfinite(D) && std::fabs(D) < 1e4 ? int(std::lround(D)) : 0;
  s = n > 1 ? (L - 2 * c - 2 * d0 / 1000 - n * Dn / 1000.0) / (n - 1) : 0.0;
  if (!std::isfinite(s)) s = 0;
  return true;
}

void EsqueceAvisosArmaduraBase() { avisadas.clear(); }

double CamadaFaixa::Profundidade(int Diametro) const {
  const double r = Diametro / 2000.0;
  return Face >= 0 ? Face - r : Face + r;
}

bool ExtensaoLaje(const QString& Nome, const Ponto& d, double& Min, double& Max) {
  bool algum = false;
  const auto junta = [&](const Apontar& r) {
    for (const Ponto& P : {r.Pontos1, r.Pontos2}) {
      const double u = P.x * d.x + P.y * d.y + P.z * d.z;
      if (!std::isfinite(u)) continue;
      Min = algum ? std::min(Min, u) : u;
      Max = algum ? std::max(Max, u) : u;
      algum = true;
    }
  };
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    for (Aponta r : c->ArestasLaje(Nome)) junta(*r);
  } else {
    const Strng nome(Nome);
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Lajes && r->Texto[1] == nome) junta(*r);
  }
  return algum;
}

CamadaFaixa CamadaGrelhaLaje(double u0, double Min, double Max, double b, double c, int Dn, double S, double Face) {
  CamadaFaixa k;
  k.Dn = Dn;
  k.Face = Face;
  // A floor narrower than the strip (or none) is taken as wide as the strip.
  if (!(Max - Min >= b)) {
    Min = std::min(Min, u0 - b / 2);
    Max = std::max(Max, u0 + b / 2);
  }
  k.FaceMin = Min + c - u0;
  k.FaceMax = Max - c - u0;
  // The outer strips reach the floor's edge: nothing lies between them and it.
  k.Inicio = u0 - Min <= b + 1e-6 ? Min - u0 : -b / 2;
  k.Fim = Max - u0 <= b + 1e-6 ? Max - u0 + 1e-9 : b / 2;
  if (!(S > 0) || !std::isfinite(S) || !((k.Fim - k.Inicio) / S < 1e5)) return k;
  const double r = Dn / 2000.0;
  // The floor's bars: as many as its width holds at S, centred in it (the first
  // S/2 to S from its edge), from the strip's line.
  const double W = Max - Min;
  const double nLaje = std::max(1.0, std::floor(W / S + 1e-9));
  const double origem = Min + (W - (nLaje - 1) * S) / 2 - u0;
  const auto dentro = [&](double x) { return x - r >= k.FaceMin - 1e-9 && x + r <= k.FaceMax + 1e-9; };
  const long k0 = long(std::ceil((k.Inicio - origem) / S - 1e-9));
  long i = k0;
  for (; origem + double(i) * S < k.Fim - 1e-9; ++i) {
    const double x = origem + double(i) * S;
    if (dentro(x)) k.Base.push_back(x);
  }
  for (double x : {origem + double(k0 - 1) * S, origem + double(i) * S})
    if (dentro(x)) k.Vizinhas.push_back(x);
  k.n = int(k.Base.size());
  return k;
}

CamadaFaixa CamadaNervura(double bw, double c, int n, int Dn, double Face) {
  CamadaFaixa k;
  k.Nervura = true;
  k.Dn = Dn;
  k.Face = Face;
  k.FaceMin = -bw / 2 + c;
  k.FaceMax = bw / 2 - c;
  k.Inicio = k.FaceMin;
  k.Fim = k.FaceMax + 1e-9;
  const double r = Dn / 2000.0;
  const double a = k.FaceMin + r, e = k.FaceMax - r;
  if (n <= 0 || e < a - 1e-9) return k;
  if (n == 1) k.Base.push_back(0);
  for (int i = 0; n > 1 && i < n; ++i) k.Base.push_back(a + (e - a) * i / (n - 1));
  k.n = int(k.Base.size());
  return k;
}

bool PosicoesReforco(const CamadaFaixa& Camada, int r, int d, std::vector<double>& Posicoes) {
  Posicoes.clear();
  if (r <= 0) return true;
  const double rd = d / 2000.0, Db = Camada.Dn / 1000.0;
  double folga = std::max({d / 1000.0, Db, 0.02});
  if (!Camada.Nervura) folga = std::max(folga, EspacamentoMinimoLaje / 1000.0);
  const double lo = std::max(Camada.Inicio, Camada.FaceMin + rd), hi = std::min(Camada.Fim, Camada.FaceMax - rd);
  // The gaps: between the standard bars, and out to the cover where no bar stands.
  std::vector<double> marcos = Camada.Base;
  marcos.insert(marcos.end(), Camada.Vizinhas.begin(), Camada.Vizinhas.end());
  std::sort(marcos.begin(), marcos.end());
  std::vector<double> limites = marcos;
  limites.insert(limites.begin(), Camada.FaceMin + rd);
  limites.push_back(Camada.FaceMax - rd);
  std::sort(limites.begin(), limites.end());
  const auto longe = [&](double x) {
    for (double m : marcos)
      if (std::fabs(x - m) - rd - Db / 2 < folga - 1e-9) return false;
    return true;
  };
  const auto cabe = [&](const std::vector<double>& v) {
    for (std::size_t i = 1; i < v.size(); ++i)
      if (v[i] - v[i - 1] - 2 * rd < folga - 1e-9) return false;
    return true;
  };
  for (int partes = 2; partes <= 5; ++partes) {
    std::vector<double> lugares;
    for (std::size_t i = 0; i + 1 < limites.size(); ++i) {
      const double a = limites[i], e = limites[i + 1];
      for (int j = 1; j < partes; ++j) {
        const double x = a + (e - a) * j / partes;
        if (x >= lo - 1e-9 && x < hi && longe(x)) lugares.push_back(x);
      }
    }
    std::sort(lugares.begin(), lugares.end());
    lugares.erase(std::unique(lugares.begin(), lugares.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                  lugares.end());
    if (int(lugares.size()) < r) continue;
    std::vector<double> v;
    for (int t = 0; t < r; ++t)
      v.push_back(lugares[std::size_t((double(t) + 0.5) * double(lugares.size()) / r)]);
    if (cabe(v)) {
      Posicoes = v;
      return true;
    }
  }
  return false;
}

void ColocaArmaduraBase(const Apontar& S, const QString& Nome, const PontoDimensionamento* Primeiro,
                        const PontoDimensionamento* Ultimo, const MTX3D& A, double c, int NS, double b, double bw,
                        double h, CamadaFaixa& Superior, CamadaFaixa& Inferior) {
  const double d0 = 1;
  const Ponto across = Linha(A, 2);
  const double u0 = S.Pontos1.x * across.x + S.Pontos1.y * across.y + S.Pontos1.z * across.z;
  double Min = u0, Max = u0;
  ExtensaoLaje(Nome, across, Min, Max);
  const bool nervurada = bw < b - 1e-9;
  int nSup = 0, DnSup = 0, nInf = 0, DnInf = 0;
  double sSup = 0, sInf = 0;
  // The count of the strip alone tells whether the floor has standard bars at all.
  const bool sup = CalculaArmaduraBase(false, Nome, nSup, b, c, d0, DnSup, sSup);
  const bool inf = CalculaArmaduraBase(true, Nome, nInf, nervurada ? bw : b, c, d0, DnInf, sInf);
  double D = 0, Ssup = 0, Sinf = 0;
  LeArmaduraBase(false, Nome, D, Ssup);
  LeArmaduraBase(true, Nome, D, Sinf);
  const double face = h / 2 - c;
  // A layer without standard bars still gives the added bars the strip's room.
  const auto vazia = [&](double Face) {
    CamadaFaixa k;
    k.Face = Face;
    k.FaceMin = -b / 2 + c;
    k.FaceMax = b / 2 - c;
    k.Inicio = -b / 2;
    k.Fim = b / 2;
    return k;
  };
  Superior = sup ? CamadaGrelhaLaje(u0, Min, Max, b, c, DnSup, Ssup, face) : vazia(face);
  if (nervurada) Inferior = CamadaNervura(bw, c, inf ? nInf : 0, inf ? DnInf : 0, -face);
  else Inferior = inf ? CamadaGrelhaLaje(u0, Min, Max, b, c, DnInf, Sinf, -face) : vazia(-face);
  if (!Primeiro || !Ultimo) return;
  const Ponto P0 = Primeiro->PontoSeccao, PE = Ultimo->PontoFim;
  for (const CamadaFaixa* k : {&Superior, &Inferior}) {
    const double area = Pi * k->n * k->Dn * k->Dn / 4;
    const double t3 = k->Profundidade(k->Dn);
    for (double x : k->Base)
      InsereArmaduraPlacas(P0, PE, NS, A, 2 * t3, 2 * x, 0, 0, 0, 0, k == &Superior ? T_N3 : T_P3, T_Construtiva,
                           k->Dn, area, area, area);
  }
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

bool EscolheReforcoCamada(const QString& Nome, const CamadaFaixa& Camada, double As, int& d, int& r,
                          std::vector<double>& Posicoes) {
  const int i0 = PosicaoDiametro(DiametroMinimoLaje), i1 = PosicaoDiametro(DiametroMaximoLaje);
  const double Ab = Pi * Camada.n * (Camada.Dn / 1000.0) * (Camada.Dn / 1000.0) / 4;
  if (i0 >= 0 && i1 >= 0 && std::isfinite(As)) {
    for (int i = i0; i <= i1; ++i) {
      const int D = Diametros[i];
      const double a1 = Pi * (D / 1000.0) * (D / 1000.0) / 4;
      const int R = Contagem((std::fabs(As) - Ab) / a1);
      if (R < 0) continue;
      const double At = Ab + R * a1;
      if (R == 0 || (At > std::fabs(As) && PosicoesReforco(Camada, R, D, Posicoes))) {
        if (R == 0) Posicoes.clear();
        d = D;
        r = R;
        return true;
      }
    }
  }
  MensagemPlacas(QStringLiteral("Slab ") + Nome + QStringLiteral(" with insufficient refinforcement!"));
  return false;
}

namespace {

// One half of a zone: from Z through Last (Atras) or Next. The added bars are
// numbered 1..r from the outside in, in pairs (zona.Posicoes holds them in that
// order). At each stopping sample all but the m bars still needed stop, counted on
// from k. Each bar keeps its place of the layout at the peak, between the standard
// bars, so that its two halves lie on one line and join.
void Meia(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r, bool Atras) {
  if (!Z || r <= 0 || int(zona.Posicoes.size()) < r) return;
  const auto primeira = [](const PontoDimensionamento* p) { return !p->Last; };
  const auto ultima = [](const PontoDimensionamento* p) { return !p->Next || !p->Next->Next; };
  if (Atras ? primeira(Z) : ultima(Z)) return;
  const double c = std::fabs(zona.c);
  const CamadaFaixa& camada = zona.Camada;
  const double Ap = (Pi * camada.Dn * camada.Dn * camada.n / 4 + Pi * d * d * r / 4.0) / 100;
  const double t3 = camada.Profundidade(d);
  int restantes = r, k = 1, m = r;
  PontoDimensionamento* q = Z;
  while (true) {
    PontoDimensionamento* anterior = q;
    q = Atras ? q->Last : q->Next;
    if (!q || !q->Next) return;
    const double As = zona.Positiva ? q->AsN3 : q->AsP3;
    double s = 0;
    NumeroBarrasReforco(camada.n, camada.Dn, d, 1, c, zona.Largura, As / 10000, m, s);
    const bool extremo = Atras ? primeira(q) : ultima(q);
    const bool vale = zona.Positiva ? q->MarcaMinN3 : q->MarcaMinP3;
    if (extremo || vale) m = 0;
    m = std::clamp(m, 0, restantes);
    if (m != restantes && ((restantes - m) % 2 == 0 || m == 0)) {
      const Ponto inicio = Atras ? Z->PontoFim : Z->PontoSeccao;
      const Ponto fim = Atras ? anterior->PontoSeccao : anterior->PontoFim;
      for (int j = 0; j < restantes - m; ++j, ++k)
        InsereArmaduraPlacas(inicio, fim, zona.NS, A, 2 * t3, 2 * zona.Posicoes[std::size_t(k - 1)], 0, 0, 0, 0,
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
                           const MTX3D& A, ZonaReforco zona, double As) {
  if (!Z) return;
  int d = 0, r = 0;
  std::vector<double> v;
  EscolheReforcoCamada(Nome, zona.Camada, As, d, r, v);
  if (r <= 0 || int(v.size()) < r) return;
  // Outer pairs first: from either side of the layout in turn.
  zona.Posicoes.clear();
  for (std::size_t i = 0, j = v.size(); i < j;) {
    zona.Posicoes.push_back(v[i++]);
    if (i < j) zona.Posicoes.push_back(v[--j]);
  }
  ColocaReforcoPositivo(Z, A, zona, d, r);
  if (Z != Ultimo) ColocaReforcoNegativo(Z, A, zona, d, r);
}

void JuntaBarrasFaixa(const MTX3D& A) {
  struct Peca {
    Armadura a;
    double l2, l3, s0, s1;  // across, through the depth, and the span along the strip
  };
  const Ponto a1 = Linha(A, 1), a2 = Linha(A, 2), a3 = Linha(A, 3);
  const auto em = [](const Ponto& P, const Ponto& e) { return P.x * e.x + P.y * e.y + P.z * e.z; };
  std::vector<Peca> pecas;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) {
    if (a->Tipo1 != T_P3 && a->Tipo1 != T_N3) continue;
    const double l2 = em(a->P1, a2), l3 = em(a->P1, a3);
    // Only bars along the strip: both ends on one line across and through.
    if (!(std::fabs(em(a->P2, a2) - l2) < 1e-7 && std::fabs(em(a->P2, a3) - l3) < 1e-7)) continue;
    const double s0 = em(a->P1, a1), s1 = em(a->P2, a1);
    if (!std::isfinite(s0) || !std::isfinite(s1)) continue;
    pecas.push_back({a, l2, l3, std::min(s0, s1), std::max(s0, s1)});
  }
  const auto chave = [](const Peca& p) { return std::make_tuple(int(p.a->Tipo1), int(p.a->Tipo2), p.a->Dn); };
  std::stable_sort(pecas.begin(), pecas.end(), [&](const Peca& x, const Peca& y) {
    if (chave(x) != chave(y)) return chave(x) < chave(y);
    if (std::fabs(x.l2 - y.l2) >= 1e-7) return x.l2 < y.l2;
    if (std::fabs(x.l3 - y.l3) >= 1e-7) return x.l3 < y.l3;
    return x.s0 < y.s0;
  });
  for (std::size_t i = 0; i < pecas.size();) {
    Peca& p = pecas[i];
    std::size_t j = i + 1;
    // Pieces of one line that overlap or touch become the first of them.
    for (; j < pecas.size(); ++j) {
      const Peca& q = pecas[j];
      if (chave(q) != chave(p) || std::fabs(q.l2 - p.l2) >= 1e-7 || std::fabs(q.l3 - p.l3) >= 1e-7) break;
      if (q.s0 > p.s1 + 1e-6) break;
      if (q.s1 > p.s1) {
        // p's far end along the strip moves to q's far end, with q's ratio there.
        EstendeAteFimDe(p.a, em(p.a->P2, a1) >= em(p.a->P1, a1), q.a, em(q.a->P2, a1) >= em(q.a->P1, a1));
        p.s1 = q.s1;
      }
      RetiraArmadura(q.a);
    }
    i = j;
  }
}
