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
#include <array>
#include <cstdint>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <numbers>
#include <unordered_set>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int Diametros[] = {6, 8, 10, 12, 16, 20, 25, 32};
// How far the straight anchorage of an added bar may carry it on beyond the sample
// where it stops, in bar diameters, for the clearance between two zones' bars.
constexpr double AlcanceAmarracao = 40;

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
  const Aponta aresta = PrimeiraArestaCalculo(Nome);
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
    if (avisadas.insert(Nome).second)
      MensagemNomeada(IconeCaixa::Erro, QStringLiteral("No base bars on slab, please insert slab %1"), {Nome});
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

namespace {
// The strip's width before and after its line across the floor.
void MeiasLarguras(double b, double Desvio, double& antes, double& depois) {
  if (!std::isfinite(Desvio) || !(std::fabs(Desvio) < b / 2)) Desvio = 0;
  antes = b / 2 - Desvio;
  depois = b / 2 + Desvio;
}
}  // namespace

CamadaFaixa CamadaGrelhaLaje(double u0, double Min, double Max, double b, double c, int Dn, double S, double Face,
                             double Desvio) {
  CamadaFaixa k;
  k.Dn = Dn;
  k.Face = Face;
  double antes, depois;
  MeiasLarguras(b, Desvio, antes, depois);
  // A floor narrower than the strip (or none) is taken as wide as the strip.
  if (!(Max - Min >= b)) {
    Min = std::min(Min, u0 - antes);
    Max = std::max(Max, u0 + depois);
  }
  k.FaceMin = Min + c - u0;
  k.FaceMax = Max - c - u0;
  // The outer strips reach the floor's edge: nothing lies between them and it (the
  // edge's own beam takes the half of the floor next to it).
  k.Inicio = u0 - Min <= 2 * antes + 1e-6 ? Min - u0 : -antes;
  k.Fim = Max - u0 <= 2 * depois + 1e-6 ? Max - u0 + 1e-9 : depois;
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

CamadaFaixa CamadaNervura(double bw, double c, int n, int Dn, double Face, double Centro) {
  CamadaFaixa k;
  k.Nervura = true;
  k.Dn = Dn;
  k.Face = Face;
  if (!std::isfinite(Centro)) Centro = 0;
  k.FaceMin = Centro - bw / 2 + c;
  k.FaceMax = Centro + bw / 2 - c;
  k.Inicio = k.FaceMin;
  k.Fim = k.FaceMax + 1e-9;
  const double r = Dn / 2000.0;
  const double a = k.FaceMin + r, e = k.FaceMax - r;
  if (n <= 0 || e < a - 1e-9) return k;
  if (n == 1) k.Base.push_back(Centro);
  for (int i = 0; n > 1 && i < n; ++i) k.Base.push_back(a + (e - a) * i / (n - 1));
  k.n = int(k.Base.size());
  return k;
}

double CentroNervura(double u0, double Min, double Max, double b, double Desvio, double bw) {
  double antes, depois;
  MeiasLarguras(b, Desvio, antes, depois);
  // The room across: to the floor's edge, and no farther than the share beside an
  // edge reaches (twice the strip's half there).
  const double lo = std::max(Min - u0, -2 * antes), hi = std::min(Max - u0, 2 * depois);
  if (!std::isfinite(lo) || !std::isfinite(hi) || !(bw > 0) || lo > 0 || hi < 0) return 0;
  if (hi - lo < bw) return (lo + hi) / 2;
  return std::clamp(0.0, lo + bw / 2, hi - bw / 2);
}

bool PosicoesReforco(const CamadaFaixa& Camada, int r, int d, std::vector<double>& Posicoes) {
  Posicoes.clear();
  if (r <= 0) return true;
  const double rd = d / 2000.0, Db = Camada.Dn / 1000.0;
  double folga = std::max({d / 1000.0, Db, 0.02});
  if (!Camada.Nervura) folga = std::max(folga, EspacamentoMinimoLaje / 1000.0);
  // Where the strip's share ends at a neighbouring strip's, the added bars keep half
  // the clear distance from that line: the neighbour's keep the other half, so two
  // strips' added bars never meet on it (nor lie both on it).
  const bool abaixo = Camada.Inicio > Camada.FaceMin + 1e-9, acima = Camada.Fim < Camada.FaceMax - 1e-9;
  const double lo = abaixo ? Camada.Inicio + rd + folga / 2 : std::max(Camada.Inicio, Camada.FaceMin + rd);
  const double hi = acima ? Camada.Fim - rd - folga / 2 + 2e-9 : std::min(Camada.Fim, Camada.FaceMax - rd);
  // The gaps: between the standard bars, and out to the cover where no bar stands.
  std::vector<double> marcos = Camada.Base;
  marcos.insert(marcos.end(), Camada.Vizinhas.begin(), Camada.Vizinhas.end());
  std::sort(marcos.begin(), marcos.end());
  std::vector<double> limites = marcos;
  for (const auto& [x, D] : Camada.Ocupadas) limites.push_back(x);
  limites.insert(limites.begin(), Camada.FaceMin + rd);
  limites.push_back(Camada.FaceMax - rd);
  std::sort(limites.begin(), limites.end());
  const auto longe = [&](double x) {
    for (double m : marcos)
      if (std::fabs(x - m) - rd - Db / 2 < folga - 1e-9) return false;
    for (const auto& [m, D] : Camada.Ocupadas)
      if (std::fabs(x - m) - rd - D / 2000.0 < std::max(folga, D / 1000.0) - 1e-9) return false;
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
  // The strip beside an edge off the grid is not centred on its line.
  const double desvio = S.Int[1];
  double antes, depois;
  MeiasLarguras(b, desvio, antes, depois);
  // A layer without standard bars still gives the added bars the strip's room.
  const auto vazia = [&](double Face) {
    CamadaFaixa k;
    k.Face = Face;
    k.FaceMin = -antes + c;
    k.FaceMax = depois - c;
    k.Inicio = -antes;
    k.Fim = depois;
    return k;
  };
  Superior = sup ? CamadaGrelhaLaje(u0, Min, Max, b, c, DnSup, Ssup, face, desvio) : vazia(face);
  if (nervurada)
    Inferior = CamadaNervura(bw, c, inf ? nInf : 0, inf ? DnInf : 0, -face, CentroNervura(u0, Min, Max, b, desvio, bw));
  else Inferior = inf ? CamadaGrelhaLaje(u0, Min, Max, b, c, DnInf, Sinf, -face, desvio) : vazia(-face);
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
  // The strip's end on this side, and its step.
  PontoDimensionamento* e = Z;
  while (Atras ? !primeira(e) : !ultima(e)) e = Atras ? e->Last : e->Next;
  const Ponto extremoFaixa = Atras ? e->PontoSeccao : e->PontoFim;
  const double passo = e->Passo > 0 && std::isfinite(e->Passo) ? e->Passo : 0.1;
  // The sense of this half's walk along the strip.
  const Ponto sentido = Vezes(Linha(A, 1), Atras ? -1.0 : 1.0);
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
    m = std::clamp(m, 0, restantes);
    const Ponto inicio = Atras ? Z->PontoFim : Z->PontoSeccao;
    const auto lanca = [&](int quantas, Ponto fim) {
      // A zone on the strip's last sample, when that is shorter than half a step (the
      // walk's last step starts a millimetre past the support when the strip is a
      // whole number of steps long), is the support's: its bars cover a whole step
      // from the support inwards, so that they stop, and are anchored, in the span.
      if (Escalar(Menos(fim, inicio), sentido) < passo / 2) {
        const double ate = std::min(passo, std::max(0.0, Escalar(Menos(extremoFaixa, inicio), sentido)));
        fim = Mais(inicio, Vezes(sentido, ate));
      }
      // A bar whose stop, with the straight anchorage it gets past it, comes within a
      // step and a half of the strip's end has no room left to anchor before the
      // support: it runs to the end and is anchored there.
      if (DeterminaDistancia(fim, extremoFaixa) < AlcanceAmarracao * d / 1000.0 + 1.5 * passo) fim = extremoFaixa;
      for (int j = 0; j < quantas; ++j, ++k)
        InsereArmaduraPlacas(inicio, fim, zona.NS, A, 2 * t3, 2 * zona.Posicoes[std::size_t(k - 1)], 0, 0, 0, 0,
                             zona.Tipo, T_Calculo, d, zona.Extremo, As, Ap);
    };
    if (extremo) {
      // The zone reaches the strip's end: its bars run to the end, where they are
      // anchored at the support; one stopped a step short would have no length
      // left to anchor in.
      lanca(restantes, Atras ? q->PontoSeccao : q->PontoFim);
      return;
    }
    if (vale) {
      // The zone ends here: the bars this sample does not need stop before it, the
      // others run through it.
      lanca(restantes - m, Atras ? anterior->PontoSeccao : anterior->PontoFim);
      lanca(m, Atras ? q->PontoSeccao : q->PontoFim);
      return;
    }
    if (m != restantes && ((restantes - m) % 2 == 0 || m == 0)) {
      lanca(restantes - m, Atras ? anterior->PontoSeccao : anterior->PontoFim);
      restantes = m;
    }
    if (restantes == 0) return;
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
  const Ponto a = Linha(A, 1), e2 = Linha(A, 2);
  // The strip's added bars of this face laid so far, and the last of the list.
  const auto doLado = [&](Armadura b) { return b->Tipo1 == zona.Tipo && b->Tipo2 == T_Calculo && b->Dn > 0; };
  Armadura antes = nullptr;
  for (Armadura b = ListaArmadurasCorrente; b && b->Next; b = b->Next) antes = b;
  // Along the strip, with the straight anchorage its ends may get later (40 bar
  // diameters) on either side.
  const auto extensao = [&](Armadura b) {
    const double s0 = Escalar(b->P1, a), s1 = Escalar(b->P2, a), l = AlcanceAmarracao * b->Dn / 1000.0;
    return std::pair{std::min(s0, s1) - l, std::max(s0, s1) + l};
  };
  const auto lado = [&](Armadura b) { return Escalar(Menos(b->P1, Z->PontoSeccao), e2); };
  for (int tentativa = 0; tentativa < 2; ++tentativa) {
    int d = 0, r = 0;
    std::vector<double> v;
    // A peak no bars can cover is named, with its strip, at the press's end too.
    if (!EscolheReforcoCamada(Nome, zona.Camada, As, d, r, v))
      MensagemNomeada(IconeCaixa::Erro,
                      QStringLiteral("Slab %1 element ") + QString::number(zona.NS) +
                          QStringLiteral(" with insufficient refinforcement!"),
                      {Nome});
    if (r <= 0 || int(v.size()) < r) return;
    // Outer pairs first: from either side of the layout in turn.
    zona.Posicoes.clear();
    for (std::size_t i = 0, j = v.size(); i < j;) {
      zona.Posicoes.push_back(v[i++]);
      if (i < j) zona.Posicoes.push_back(v[--j]);
    }
    ColocaReforcoPositivo(Z, A, zona, d, r);
    if (Z != Ultimo) ColocaReforcoNegativo(Z, A, zona, d, r);
    if (tentativa > 0) return;
    // The strip's other zones of this face whose bars, anchored, would run beside
    // this zone's: laid again clear of all of them, as of standard bars.
    Armadura novas = antes ? antes->Next : ListaArmadurasCorrente;
    std::vector<Armadura> estas, outras;
    for (Armadura b = novas; b && b->Next; b = b->Next)
      if (doLado(b)) estas.push_back(b);
    for (Armadura b = ListaArmadurasCorrente; b && b != novas && b->Next; b = b->Next)
      if (doLado(b)) outras.push_back(b);
    bool choca = false;
    std::vector<std::pair<double, int>> ocupadas;
    for (Armadura o : outras) {
      const auto [o0, o1] = extensao(o);
      bool junto = false;
      for (Armadura e : estas) {
        const auto [e0, e1] = extensao(e);
        if (std::min(o1, e1) - std::max(o0, e0) <= 0) continue;
        junto = true;
        const double livre = std::fabs(lado(o) - lado(e)) - (o->Dn + e->Dn) / 2000.0;
        if (livre < std::max({o->Dn, e->Dn, 20}) / 1000.0 - 1e-9) choca = true;
      }
      if (junto) ocupadas.emplace_back(lado(o), o->Dn);
    }
    if (!choca) return;
    for (Armadura e : estas) RetiraArmadura(e);
    zona.Camada.Ocupadas.insert(zona.Camada.Ocupadas.end(), ocupadas.begin(), ocupadas.end());
  }
}

int CompletaFaceFaixa(const QString& Nome, PontoDimensionamento* Primeiro, const MTX3D& A, const ZonaReforco& zona) {
  if (!Primeiro || !Primeiro->Next) return 0;
  const Ponto a = Linha(A, 1), e2 = Linha(A, 2);
  const Ponto O = Primeiro->PontoSeccao;
  const auto ao = [&](const Ponto& P) { return Escalar(Menos(P, O), a); };
  // The strip's bars of this face: across, along (with the straight anchorage an
  // added bar's end may get) and area, cm2.
  struct Barra {
    double lado, s0, s1, alcance, area;
    int Dn;
    bool calculo;
  };
  std::vector<Barra> barras;
  for (Armadura b = ListaArmadurasCorrente; b && b->Next; b = b->Next) {
    if (b->Tipo1 != zona.Tipo || b->Dn <= 0) continue;
    const double s0 = ao(b->P1), s1 = ao(b->P2), lado = Escalar(Menos(b->P1, O), e2);
    if (!std::isfinite(s0 + s1 + lado)) continue;
    barras.push_back({lado, std::min(s0, s1), std::max(s0, s1), AlcanceAmarracao * b->Dn / 1000.0,
                      Pi * b->Dn * b->Dn / 400.0, b->Dn, b->Tipo2 == T_Calculo});
  }
  std::sort(barras.begin(), barras.end(), [](const Barra& p, const Barra& q) { return p.lado < q.lado; });
  // Steel through the whole stretch of each sample, each place across counted once.
  std::vector<PontoDimensionamento*> amostras;
  std::vector<double> falta;
  for (PontoDimensionamento* p = Primeiro; p && p->Next; p = p->Next) {
    const double t0 = ao(p->PontoSeccao), t1 = ao(p->PontoFim), sa = std::min(t0, t1), sb = std::max(t0, t1);
    double tem = 0, ultimo = -1e18;
    for (const Barra& b : barras) {
      if (b.s0 > sa + 0.0015 || b.s1 < sb - 0.0015 || b.lado - ultimo < 0.001) continue;
      ultimo = b.lado;
      tem += b.area;
    }
    const double precisa = zona.Positiva ? p->AsN3 : p->AsP3;
    amostras.push_back(p);
    falta.push_back(std::isfinite(precisa) && precisa > tem + 1e-7 ? precisa - tem : 0.0);
  }
  const std::size_t n = amostras.size();
  const double passo = amostras.back()->Passo > 0 && std::isfinite(amostras.back()->Passo) ? amostras.back()->Passo : 0.1;
  const double inicioFaixa = ao(amostras.front()->PontoSeccao), fimFaixa = ao(amostras.back()->PontoFim);
  const int i0 = PosicaoDiametro(DiametroMinimoLaje), i1 = PosicaoDiametro(DiametroMaximoLaje);
  int postas = 0;
  for (std::size_t i = 0; i < n;) {
    if (!(falta[i] > 0)) {
      ++i;
      continue;
    }
    std::size_t j = i;
    double maior = 0, precisa = 0;
    for (; j < n && falta[j] > 0; ++j) {
      maior = std::max(maior, falta[j]);
      precisa = std::max(precisa, zona.Positiva ? amostras[j]->AsN3 : amostras[j]->AsP3);
    }
    Ponto P0 = amostras[i]->PontoSeccao, PE = amostras[j - 1]->PontoFim;
    bool posto = false;
    for (int k = i0; k >= 0 && i1 >= 0 && k <= i1 && !posto; ++k) {
      const int d = Diametros[k];
      const int r = Contagem(maior / (Pi * d * d / 400.0));
      if (r <= 0) continue;
      // A run that stops within its anchorage and a step and a half of the strip's
      // end runs on to the end, where it is anchored.
      const double alcance = AlcanceAmarracao * d / 1000.0 + 1.5 * passo;
      Ponto Q0 = P0, QE = PE;
      if (i > 0 && std::fabs(ao(Q0) - inicioFaixa) < alcance) Q0 = amostras.front()->PontoSeccao;
      if (j < n && std::fabs(fimFaixa - ao(QE)) < alcance) QE = amostras.back()->PontoFim;
      // A run shorter than half a step (the strip's last sample, a millimetre long)
      // gets bars a step long, from the strip's end it reaches or about its middle.
      if (std::fabs(ao(QE) - ao(Q0)) < passo / 2) {
        const double lo0 = std::min(inicioFaixa, fimFaixa), hi0 = std::max(inicioFaixa, fimFaixa);
        double lo = std::clamp(std::min(ao(Q0), ao(QE)), lo0, hi0), hi = std::clamp(std::max(ao(Q0), ao(QE)), lo0, hi0);
        if (j == n)
          lo = hi - passo;
        else if (i == 0)
          hi = lo + passo;
        else
          lo = (lo + hi - passo) / 2, hi = lo + passo;
        Q0 = Mais(O, Vezes(a, std::max(lo, lo0)));
        QE = Mais(O, Vezes(a, std::min(hi, hi0)));
      }
      const double q0 = std::min(ao(Q0), ao(QE)), q1 = std::max(ao(Q0), ao(QE));
      // Clear of the added bars that run beside the new ones, anchorages included.
      CamadaFaixa camada = zona.Camada;
      for (const Barra& b : barras)
        if (b.calculo && std::min(b.s1 + b.alcance, q1 + alcance) - std::max(b.s0 - b.alcance, q0 - alcance) > 0)
          camada.Ocupadas.emplace_back(b.lado, b.Dn);
      std::vector<double> posicoes;
      if (!PosicoesReforco(camada, r, d, posicoes) || int(posicoes.size()) < r) continue;
      const double t3 = camada.Profundidade(d);
      const double Ap = precisa - maior + r * Pi * d * d / 400.0;
      for (double x : posicoes)
        InsereArmaduraPlacas(Q0, QE, zona.NS, A, 2 * t3, 2 * x, 0, 0, 0, 0, zona.Tipo, T_Calculo, d, precisa, precisa, Ap);
      postas += r;
      posto = true;
    }
    if (!posto) {
      MensagemPlacas(QStringLiteral("Slab ") + Nome + QStringLiteral(" with insufficient refinforcement!"));
      MensagemNomeada(IconeCaixa::Erro,
                      QStringLiteral("Slab %1 element ") + QString::number(zona.NS) +
                          QStringLiteral(" with insufficient refinforcement!"),
                      {Nome});
    }
    i = j;
  }
  return postas;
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

namespace {
// Whether the anchorage at one end of bar a (its P1 end when emP1) is one straight
// leg that runs on along the bar's line (unit direction d through Q); alem is its
// length. A chain shared by both ends (an empty one) is none.
bool PernaRecta(Armadura a, bool emP1, const Ponto& d, const Ponto& Q, double& alem) {
  const Amarracao c = emP1 ? a->AmarrarP1 : a->AmarrarP2;
  if (!c || !c->Next || c->Next->Next || a->AmarrarP1 == a->AmarrarP2) return false;
  const Ponto& E = emP1 ? a->P1 : a->P2;
  const Ponto& O = emP1 ? a->P2 : a->P1;
  const double t = Escalar(Menos(c->P, Q), d);
  const Ponto fora = Menos(Menos(c->P, Q), Vezes(d, t));
  if (!(std::sqrt(Escalar(fora, fora)) < 1e-6)) return false;
  const double e = Escalar(Menos(E, Q), d), o = Escalar(Menos(O, Q), d);
  alem = (t - e) * (e >= o ? 1 : -1);
  return std::isfinite(alem) && alem > 0;
}
}  // namespace

bool DireccaoBarraLaje(Armadura a, Ponto& d) {
  if (a->Dn <= 0 || (a->Tipo1 != T_P3 && a->Tipo1 != T_N3)) return false;
  d = Menos(a->P2, a->P1);
  const double L = std::sqrt(Escalar(d, d));
  if (!(L > 1e-6) || !std::isfinite(L)) return false;
  d = Vezes(d, 1 / L);
  // One sense per direction: the first non-nil component positive.
  const double lider = std::fabs(d.x) > 1e-9 ? d.x : std::fabs(d.y) > 1e-9 ? d.y : d.z;
  if (lider < 0) d = Vezes(d, -1);
  return true;
}

namespace {
// Moves the bar a and its anchorages by w.
void MoveBarra(Armadura a, const Ponto& w) {
  a->P1 = Mais(a->P1, w);
  a->P2 = Mais(a->P2, w);
  for (Amarracao c : {a->AmarrarP1, a->AmarrarP2}) {
    if (c == a->AmarrarP2 && a->AmarrarP1 == a->AmarrarP2) break;
    for (Amarracao k = c; k && k->Next; k = k->Next) k->P = Mais(k->P, w);
  }
}

// Takes bar a out of the list that starts at Primeira (the head moves when it is a).
void DesligaBarra(Armadura& Primeira, Armadura a) {
  if (a == Primeira) {
    Primeira = a->Next;
    if (Primeira) Primeira->Last = nullptr;
    return;
  }
  if (a->Last) a->Last->Next = a->Next;
  if (a->Next) a->Next->Last = a->Last;
}
}  // namespace

namespace {
// A slab bar as a line: its unit direction (one sense per line), the axis's foot off
// the origin, and its extent along the direction with the straight anchorages that
// run on along its line (they are part of the bar for the joins).
struct LinhaBarra {
  Armadura a;
  Ponto d, Q;
  double s0, s1;
};
std::vector<LinhaBarra> LinhasDasBarras(Armadura Primeira) {
  std::vector<LinhaBarra> v;
  for (Armadura a = Primeira; a && a->Next; a = a->Next) {
    Ponto d;
    if (!DireccaoBarraLaje(a, d)) continue;
    const double t1 = Escalar(a->P1, d), t2 = Escalar(a->P2, d);
    LinhaBarra l{a, d, Menos(a->P1, Vezes(d, t1)), std::min(t1, t2), std::max(t1, t2)};
    const bool p2Alto = t2 >= t1;
    for (bool emP1 : {true, false}) {
      const bool alto = emP1 != p2Alto;
      double alem = 0;
      if (PernaRecta(a, emP1, l.d, l.Q, alem)) (alto ? l.s1 : l.s0) = (emP1 ? t1 : t2) + (alto ? alem : -alem);
    }
    v.push_back(l);
  }
  return v;
}
}  // namespace

int JuntaBarrasSobrepostas(Armadura& Primeira, const std::function<bool(int, Ponto&)>& Normal) {
  using Linha = LinhaBarra;
  std::vector<Linha> v = LinhasDasBarras(Primeira);
  if (v.empty()) return 0;
  // Candidates by cells of their direction and axis foot; a bar meets the bars of
  // its own and the neighbouring cells of the foot.
  constexpr double Celula = 0.07, Toca = 0.0015;
  const auto chave = [](const Linha& l, int i, int j, int k) {
    const auto c = [](double x) { return std::llround(std::floor(x / Celula)); };
    return std::make_tuple(int(l.a->Tipo1), std::lround(l.d.x * 1000), std::lround(l.d.y * 1000),
                           std::lround(l.d.z * 1000), c(l.Q.x) + i, c(l.Q.y) + j, c(l.Q.z) + k);
  };
  std::map<decltype(chave(v.front(), 0, 0, 0)), std::vector<std::size_t>> celulas;
  for (std::size_t i = 0; i < v.size(); ++i) celulas[chave(v[i], 0, 0, 0)].push_back(i);
  // Calls f(j) for every bar j in the cells about bar i's, until f says stop (true);
  // returns whether it stopped.
  const auto vizinhas = [&](std::size_t i, auto&& f) {
    for (int a = -1; a <= 1; ++a)
      for (int b = -1; b <= 1; ++b)
        for (int c = -1; c <= 1; ++c) {
          const auto it = celulas.find(chave(v[i], a, b, c));
          if (it == celulas.end()) continue;
          for (std::size_t j : it->second)
            if (f(j)) return true;
        }
    return false;
  };
  // Bars of different strips that run on into each other beside one another, closer
  // than bars of a layer may lie (the clear distance below the larger of their
  // diameters and 20 mm), as two floors' bars over their common support laid each on
  // its own floor's layout: they are laid on one line, the thickest one's, and become
  // one bar below. Bars of one strip that run beside each other are never put on one
  // line: the strip needs each of them.
  {
    std::vector<std::size_t> grupo(v.size());
    std::vector<std::vector<std::size_t>> membros(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) grupo[i] = i, membros[i] = {i};
    const auto raizG = [&](std::size_t i) {
      while (grupo[i] != i) i = grupo[i] = grupo[grupo[i]];
      return i;
    };
    const auto sobrepostas = [&](std::size_t i, std::size_t j) {
      return std::min(v[i].s1, v[j].s1) - std::max(v[i].s0, v[j].s0) > Toca;
    };
    bool junto = false;
    for (std::size_t i = 0; i < v.size(); ++i)
      vizinhas(i, [&](std::size_t j) {
        if (j >= i || v[j].a->n == v[i].a->n || std::fabs(Escalar(v[i].d, v[j].d)) < 1 - 1e-6 || !sobrepostas(i, j))
          return false;
        const Ponto e = Menos(v[i].Q, v[j].Q);
        const double afastado = std::sqrt(Escalar(e, e));
        const int Di = v[i].a->Dn, Dj = v[j].a->Dn;
        if (afastado < std::min(Di, Dj) / 1000.0) return false;  // on one line already
        // Bars of two floors of different thickness lie at depths a few millimetres
        // apart: where their depths overlap they stand in one layer, and their clear
        // distance is the one across it.
        double livre = afastado;
        Ponto n;
        if (Normal && Normal(v[i].a->n, n) && std::fabs(Escalar(e, n)) <= (Di + Dj) / 2000.0) {
          const Ponto t = Menos(e, Vezes(n, Escalar(e, n)));
          livre = std::sqrt(Escalar(t, t));
        }
        if (livre - (Di + Dj) / 2000.0 >= std::max({Di, Dj, 20}) / 1000.0 - 1e-9) return false;
        const std::size_t gi = raizG(i), gj = raizG(j);
        if (gi == gj) return false;
        bool mesmaFaixa = false;
        for (std::size_t p : membros[gi])
          for (std::size_t q : membros[gj]) mesmaFaixa = mesmaFaixa || (v[p].a->n == v[q].a->n && sobrepostas(p, q));
        if (mesmaFaixa) return false;
        const std::size_t fica = membros[gi].size() >= membros[gj].size() ? gi : gj, sai = fica == gi ? gj : gi;
        grupo[sai] = fica;
        membros[fica].insert(membros[fica].end(), membros[sai].begin(), membros[sai].end());
        membros[sai].clear();
        junto = true;
        return false;
      });
    if (junto) {
      // Across the layer, less the part through the slab's thickness when it is known.
      const auto atraves = [&](const Ponto& e, const Ponto* n) { return n ? Menos(e, Vezes(*n, Escalar(e, *n))) : e; };
      for (std::size_t g = 0; g < v.size(); ++g) {
        if (membros[g].size() < 2) continue;
        std::vector<std::size_t> ordem = membros[g];
        std::sort(ordem.begin(), ordem.end(), [&](std::size_t x, std::size_t y) {
          return v[x].a->Dn != v[y].a->Dn ? v[x].a->Dn > v[y].a->Dn : x < y;
        });
        // The line: the thickest bar's, unless the joined bar (of the largest diameter,
        // over the whole stretch) would lie there against a bar that is not of the
        // group; then another member's, moved across only (each bar keeps its depth,
        // so the thickest keeps its cover), when the thickness direction is known.
        Ponto normal{};
        const bool comNormal = Normal && Normal(v[ordem.front()].a->n, normal);
        const int Dmax = v[ordem.front()].a->Dn;
        double s0 = v[ordem.front()].s0, s1 = v[ordem.front()].s1;
        for (std::size_t m : ordem) s0 = std::min(s0, v[m].s0), s1 = std::max(s1, v[m].s1);
        const auto livre = [&](std::size_t c) {
          return !vizinhas(c, [&](std::size_t o) {
            if (raizG(o) == g || std::fabs(Escalar(v[o].d, v[c].d)) < 1 - 1e-6) return false;
            if (!(std::min(s1, v[o].s1) - std::max(s0, v[o].s0) > Toca)) return false;
            const Ponto e = atraves(Menos(v[o].Q, v[c].Q), comNormal ? &normal : nullptr);
            const double afastado = std::sqrt(Escalar(e, e));
            const int Do = v[o].a->Dn;
            if (afastado < std::min(Dmax, Do) / 1000.0) return false;  // joined below
            return afastado - (Dmax + Do) / 2000.0 < std::max({Dmax, Do, 20}) / 1000.0 - 1e-9;
          });
        };
        std::size_t t = ordem.front();
        if (comNormal && !livre(t))
          for (std::size_t c : ordem)
            if (c != t && livre(c)) {
              t = c;
              break;
            }
        // Bars of two floors of different thickness keep their depths: each its floor's.
        const bool soAtraves = comNormal;
        for (std::size_t m : membros[g]) {
          const Ponto desvio = atraves(Menos(v[t].Q, v[m].Q), soAtraves ? &normal : nullptr);
          if (m == t || !(Escalar(desvio, desvio) > 0)) continue;
          Armadura x = v[m].a;
          x->P1 = Mais(x->P1, desvio);
          x->P2 = Mais(x->P2, desvio);
          for (Amarracao c : {x->AmarrarP1, x->AmarrarP2}) {
            if (c == x->AmarrarP2 && x->AmarrarP1 == x->AmarrarP2) break;
            for (Amarracao k = c; k && k->Next; k = k->Next) k->P = Mais(k->P, desvio);
          }
          v[m].Q = Mais(v[m].Q, desvio);
        }
      }
      celulas.clear();
      for (std::size_t i = 0; i < v.size(); ++i) celulas[chave(v[i], 0, 0, 0)].push_back(i);
    }
  }
  // Chains of one line: each bar with the earlier ones it lies on or meets end to end.
  std::vector<std::size_t> pai(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) pai[i] = i;
  const auto raiz = [&](std::size_t i) {
    while (pai[i] != i) i = pai[i] = pai[pai[i]];
    return i;
  };
  for (std::size_t i = 0; i < v.size(); ++i)
    vizinhas(i, [&](std::size_t j) {
      if (j >= i || std::fabs(Escalar(v[i].d, v[j].d)) < 1 - 1e-6) return false;
      const Ponto e = Menos(v[i].Q, v[j].Q);
      const double afastado = std::sqrt(Escalar(e, e)), junto = std::min(v[i].s1, v[j].s1) - std::max(v[i].s0, v[j].s0);
      const int Di = v[i].a->Dn, Dj = v[j].a->Dn;
      // On one line, overlapping or end to end.
      if (afastado < std::min(Di, Dj) / 1000.0 && junto >= -Toca) pai[raiz(i)] = raiz(j);
      return false;
    });
  std::map<std::size_t, std::vector<std::size_t>> cadeias;
  for (std::size_t i = 0; i < v.size(); ++i) cadeias[raiz(i)].push_back(i);
  // The end of a bar at the low or the high side of its line: point, chain, ratio.
  const auto extremo = [](const Linha& l, bool alto) {
    const bool p2Alto = Escalar(l.a->P2, l.d) >= Escalar(l.a->P1, l.d);
    const bool emP2 = alto == p2Alto;
    return std::make_tuple(emP2 ? &l.a->P2 : &l.a->P1, emP2 ? &l.a->AmarrarP2 : &l.a->AmarrarP1,
                           emP2 ? &l.a->As_Calc_Efc2 : &l.a->As_Calc_Efc1);
  };
  const auto retira = [&](Armadura a) { DesligaBarra(Primeira, a); };
  int retiradas = 0;
  // The strips a joined bar is booked to: each one's stretch along the line.
  struct Troco {
    std::int32_t n;
    double s0, s1;
  };
  const auto reparte = [](const Linha& l, const std::vector<Troco>& trocos) {
    l.a->PorFaixa.clear();
    // (a bar that took in a thicker one lying within it keeps that one's number)
    if (trocos.empty() || (trocos.size() == 1 && trocos.front().n == l.a->n)) return;
    const bool p2Alto = Escalar(l.a->P2, l.d) >= Escalar(l.a->P1, l.d);
    for (const Troco& t : trocos) l.a->PorFaixa.emplace_back(t.n, t.s1 - t.s0);
    if (!p2Alto) std::reverse(l.a->PorFaixa.begin(), l.a->PorFaixa.end());
  };
  for (auto& [r, membros] : cadeias) {
    if (membros.size() < 2) continue;
    // Bars joined: their straight anchorages along the line become part of them.
    for (std::size_t i : membros) {
      const Linha& l = v[i];
      for (bool emP1 : {true, false}) {
        double alem = 0;
        if (!PernaRecta(l.a, emP1, l.d, l.Q, alem)) continue;
        Amarracao& c = emP1 ? l.a->AmarrarP1 : l.a->AmarrarP2;
        (emP1 ? l.a->P1 : l.a->P2) = c->P;
        c = NovaAmarracao();
      }
    }
    std::sort(membros.begin(), membros.end(), [&](std::size_t x, std::size_t y) { return v[x].s0 < v[y].s0; });
    Linha actual = v[membros.front()];
    std::vector<Troco> trocos{{actual.a->n, actual.s0, actual.s1}};
    for (std::size_t k = 1; k < membros.size(); ++k) {
      Linha q = v[membros[k]];
      if (q.s0 > actual.s1 + Toca) {  // apart along the line: a chain of its own
        reparte(actual, trocos);
        actual = q;
        trocos = {{q.a->n, q.s0, q.s1}};
        continue;
      }
      // One bar over both, also where two strips' bars run into each other over
      // their common support (a joint there, where the hogging is largest, would
      // leave neither bar anchored): the larger diameter on its own line, each end
      // of the whole with the anchorage of the bar that reached it. Each strip is
      // booked the stretch up to the middle of the overlap.
      if (q.s1 > actual.s1) {
        if (q.a->n == trocos.back().n) {
          trocos.back().s1 = q.s1;
        } else {
          const double J = (q.s0 + actual.s1) / 2;
          trocos.back().s1 = J;
          trocos.push_back({q.a->n, J, q.s1});
        }
      }
      Linha fica = q.a->Dn > actual.a->Dn ? q : actual, sai = q.a->Dn > actual.a->Dn ? actual : q;
      const double s0 = std::min(actual.s0, q.s0), s1 = std::max(actual.s1, q.s1);
      // Bars of one face of two floors of different thickness met on one line: the bar
      // at the level nearer the slab's middle (the thinner floor's), inside both
      // floors' concrete, with each anchorage taken on moved to it through the depth.
      Ponto normal{};
      // At one face level the legs of sai's anchorages along the layer (at sai's own level,
      // or a crank's leg running on outwards at another) move in to the joined bar's,
      // keeping its cover; a hook's foot and its return stay where they end.
      bool mesmaFace = false;
      if (Normal && Normal(fica.a->n, normal)) {
        if (fica.a->Tipo1 == T_P3) normal = Vezes(normal, -1);
        // Outwards: each bar's face (its surface towards the slab's face); the joined
        // bar, of fica's diameter, within the inner of the two.
        const double rf = fica.a->Dn / 2000.0, rs = sai.a->Dn / 2000.0;
        const double ff = Escalar(fica.Q, normal) + rf, fs = Escalar(sai.Q, normal) + rs;
        // (also on one level: an anchorage laid for a thinner bar, a crank to a thinner
        // floor's cover among them, moves in by the difference of their radii)
        mesmaFace = std::fabs(fs - ff) <= 1e-6;
        if (!mesmaFace || rf - rs > 1e-9) {
          const double alvo = std::min(ff, fs) - rf;
          if (alvo < ff - rf) {
            MoveBarra(fica.a, Vezes(normal, alvo - (ff - rf)));
            fica.Q = Mais(fica.Q, Vezes(normal, alvo - (ff - rf)));
          }
        }
      }
      // The anchorages taken from sai move with it onto the joined bar's line: through
      // the depth to its cover, and across by what sai lay beside it (bars within a
      // diameter of each other are on one line, and a crank left where sai lay would
      // jog across at the bar's end).
      const Ponto desvio = Menos(fica.Q, sai.Q);
      const double fundo = Escalar(desvio, normal);
      const Ponto lado = Menos(desvio, Vezes(normal, fundo));
      const double nivelSai = Escalar(sai.Q, normal);
      for (bool alto : {false, true}) {
        const double s = alto ? s1 : s0;
        const bool deSai = alto ? sai.s1 > fica.s1 : sai.s0 < fica.s0;
        auto [ponto, cadeia, razao] = extremo(fica, alto);
        if (deSai) {
          auto [pontoSai, cadeiaSai, razaoSai] = extremo(sai, alto);
          Amarracao c = *cadeiaSai;
          // A chain shared by both ends of the bar taken out: this end gets its own.
          if (c && sai.a->AmarrarP1 == sai.a->AmarrarP2 && c->Next == nullptr) c = NovaAmarracao();
          if (Escalar(desvio, desvio) > 0) {
            std::vector<Amarracao> pernas;
            for (Amarracao k = c; k && k->Next; k = k->Next) pernas.push_back(k);
            const auto nivel = [&](std::size_t i) { return Escalar(pernas[i]->P, normal); };
            const auto mesmo = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
            std::vector<Ponto> passo(pernas.size(), desvio);
            // a leg from point i to i + 1 at one level, running on away from the bar
            const auto segue = [&](std::size_t i) {
              return mesmo(nivel(i), nivel(i + 1)) &&
                     Escalar(Menos(pernas[i + 1]->P, pernas[i]->P), fica.d) * (alto ? 1 : -1) > 1e-9;
            };
            if (mesmaFace)
              for (std::size_t i = 0; i < pernas.size(); ++i) {
                const bool aoLongo = mesmo(nivel(i), nivelSai) || (i > 0 && segue(i - 1)) ||
                                     (i + 1 < pernas.size() && segue(i));
                if (!aoLongo) passo[i] = lado;
              }
            for (std::size_t i = 0; i < pernas.size(); ++i) pernas[i]->P = Mais(pernas[i]->P, passo[i]);
          }
          if (fica.a->AmarrarP1 == fica.a->AmarrarP2) {
            auto [p0, outra, r0] = extremo(fica, !alto);
            (void)p0, (void)r0;
            if (*outra == *cadeia) *outra = NovaAmarracao();
          }
          *cadeia = c;
          *razao = *razaoSai;
          (void)pontoSai;
        }
        *ponto = Mais(fica.Q, Vezes(fica.d, s));
      }
      fica.s0 = s0, fica.s1 = s1;
      retira(sai.a);
      ++retiradas;
      actual = fica;
    }
    reparte(actual, trocos);
  }
  return retiradas;
}

int JuntaBarrasDobradas(Armadura& Primeira) {
  using Linha = LinhaBarra;
  std::vector<Linha> v = LinhasDasBarras(Primeira);
  if (v.empty()) return 0;
  constexpr double Celula = 0.07, Toca = 0.0015;
  const auto chave = [](const Ponto& d, const Ponto& Q, int i, int j, int k) {
    const auto c = [](double x) { return std::llround(std::floor(x / Celula)); };
    return std::make_tuple(std::lround(d.x * 1000), std::lround(d.y * 1000), std::lround(d.z * 1000), c(Q.x) + i,
                           c(Q.y) + j, c(Q.z) + k);
  };
  std::map<decltype(chave(Ponto{}, Ponto{}, 0, 0, 0)), std::vector<std::size_t>> celulas;
  for (std::size_t i = 0; i < v.size(); ++i) celulas[chave(v[i].d, v[i].Q, 0, 0, 0)].push_back(i);
  // The crank at each end of each bar (0: P1, 1: P2), and the bar its leg lies on.
  struct Dobra {
    Ponto E, C;            // the bar's end and the foot of the crank
    Ponto Dentro;          // unit, through the depth towards the slab's middle
    std::size_t T = SIZE_MAX;
  };
  std::vector<std::array<Dobra, 2>> dobras(v.size());
  // Which end of each bar the crank of another reaches: that bar and its end.
  std::vector<std::array<std::size_t, 2>> recebe(v.size(), {SIZE_MAX, SIZE_MAX});
  bool alguma = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Linha& k = v[i];
    for (int lado = 0; lado < 2; ++lado) {
      const Amarracao c = lado == 0 ? k.a->AmarrarP1 : k.a->AmarrarP2;
      if (k.a->AmarrarP1 == k.a->AmarrarP2) break;
      if (!c || !c->Next || !c->Next->Next || c->Next->Next->Next) continue;
      const Ponto E = lado == 0 ? k.a->P1 : k.a->P2, O = lado == 0 ? k.a->P2 : k.a->P1;
      const Ponto C = c->P, F = c->Next->P;
      // Out along the bar, as far as down; then on along the bar's line.
      const double sentido = Escalar(Menos(E, O), k.d) >= 0 ? 1 : -1;
      const double avanco = Escalar(Menos(C, E), k.d) * sentido;
      const Ponto desvio = Menos(Menos(C, E), Vezes(k.d, avanco * sentido));
      const double desce = std::sqrt(Escalar(desvio, desvio));
      const Ponto perna = Menos(F, C);
      const double Lp = Escalar(perna, k.d) * sentido;
      const Ponto foraDaLinha = Menos(perna, Vezes(k.d, Lp * sentido));
      if (!(avanco > 1e-6) || std::fabs(desce - avanco) > 1e-6 || !(Lp > 1e-6) ||
          !(std::sqrt(Escalar(foraDaLinha, foraDaLinha)) < 1e-6))
        continue;
      const Ponto QC = Menos(C, Vezes(k.d, Escalar(C, k.d)));
      const double sC = Escalar(C, k.d);
      // The top bar of another strip on the leg's line that runs on from the crank.
      std::size_t melhor = SIZE_MAX;
      double maisPerto = INFINITY;
      for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
          for (int cc = -1; cc <= 1; ++cc) {
            const auto it = celulas.find(chave(k.d, QC, a, b, cc));
            if (it == celulas.end()) continue;
            for (std::size_t j : it->second) {
              const Linha& t = v[j];
              if (j == i || t.a->n == k.a->n || t.a->Tipo1 != k.a->Tipo1 || std::fabs(Escalar(t.d, k.d)) < 1 - 1e-6)
                continue;
              const Ponto e = Menos(t.Q, QC);
              const double afastado = std::sqrt(Escalar(e, e));
              if (!(afastado < std::min(t.a->Dn, k.a->Dn) / 1000.0) || afastado >= maisPerto) continue;
              // It reaches the crank and runs on from it, away from the bar.
              const bool cobre = t.s0 <= sC + Toca && t.s1 >= sC - Toca;
              const double alem = sentido > 0 ? t.s1 - sC : sC - t.s0;
              if (!cobre || !(alem > Lp - Toca)) continue;
              melhor = j;
              maisPerto = afastado;
            }
          }
      if (melhor == SIZE_MAX) continue;
      // The end of the other bar the crank meets: the one nearer the crank.
      const Linha& t = v[melhor];
      const double e1 = Escalar(t.a->P1, t.d), e2 = Escalar(t.a->P2, t.d);
      const int ladoT = std::fabs(e1 - sC) <= std::fabs(e2 - sC) ? 0 : 1;
      if (recebe[melhor][std::size_t(ladoT)] != SIZE_MAX) continue;
      // The crank's foot on the other bar's axis.
      const Ponto Ct = Mais(v[melhor].Q, Vezes(k.d, Escalar(C, k.d)));
      dobras[i][std::size_t(lado)] = {E, Ct, Vezes(desvio, 1 / desce), melhor};
      recebe[melhor][std::size_t(ladoT)] = i * 2 + std::size_t(lado);
      alguma = true;
    }
  }
  if (!alguma) return 0;
  // Each bar's neighbour across each end: (bar, its end), through a crank either way.
  std::vector<std::array<std::pair<std::size_t, int>, 2>> vizinho(v.size());
  for (auto& x : vizinho) x = {std::pair{SIZE_MAX, 0}, std::pair{SIZE_MAX, 0}};
  for (std::size_t t = 0; t < v.size(); ++t)
    for (int ladoT = 0; ladoT < 2; ++ladoT) {
      const std::size_t r = recebe[t][std::size_t(ladoT)];
      if (r == SIZE_MAX) continue;
      const std::size_t k = r / 2;
      const int ladoK = int(r % 2);
      // One link per end: a bar end both cranked and met keeps its crank's link.
      if (vizinho[k][std::size_t(ladoK)].first != SIZE_MAX || vizinho[t][std::size_t(ladoT)].first != SIZE_MAX) {
        dobras[k][std::size_t(ladoK)].T = SIZE_MAX;
        continue;
      }
      vizinho[k][std::size_t(ladoK)] = {t, ladoT};
      vizinho[t][std::size_t(ladoT)] = {k, ladoK};
    }
  const auto retira = [&](Armadura a) { DesligaBarra(Primeira, a); };
  const auto pontos = [](Amarracao c) {
    std::vector<Ponto> p;
    for (; c && c->Next; c = c->Next) p.push_back(c->P);
    return p;
  };
  const auto cadeia = [](const std::vector<Ponto>& p) {
    Amarracao cabeca = NovaAmarracao(), fim = cabeca;
    for (const Ponto& P : p) {
      fim->P = P;
      Amarracao n = NovaAmarracao();
      n->Last = fim;
      fim->Next = n;
      fim = n;
    }
    return cabeca;
  };
  std::vector<bool> visto(v.size(), false);
  int retiradas = 0;
  for (std::size_t i0 = 0; i0 < v.size(); ++i0) {
    if (visto[i0] || (vizinho[i0][0].first == SIZE_MAX && vizinho[i0][1].first == SIZE_MAX)) continue;
    // The chain's first bar: walk to a free end (a closed ring is left alone).
    std::size_t b = i0;
    int entrada = vizinho[b][0].first != SIZE_MAX ? 0 : 1;  // the end towards the walk's start
    {
      std::size_t passos = 0;
      while (vizinho[b][std::size_t(entrada)].first != SIZE_MAX && passos <= v.size()) {
        const auto [n, e] = vizinho[b][std::size_t(entrada)];
        b = n;
        entrada = 1 - e;
        ++passos;
      }
      if (passos > v.size()) {
        visto[i0] = true;
        continue;
      }
    }
    // The bars in order, each with the end it is entered by.
    std::vector<std::pair<std::size_t, int>> ordem;
    for (std::size_t x = b; x != SIZE_MAX && !visto[x];) {
      visto[x] = true;
      ordem.push_back({x, entrada});
      const auto [n, e] = vizinho[x][std::size_t(1 - entrada)];
      x = n;
      entrada = e;
    }
    if (ordem.size() < 2) continue;
    const auto ponta = [](Armadura a, int lado) { return lado == 0 ? a->P1 : a->P2; };
    const auto amarra = [](Armadura a, int lado) { return lado == 0 ? a->AmarrarP1 : a->AmarrarP2; };
    // The points of the whole bar, and where each bar's own straight piece lies in them.
    // Each point's bar (its place in ordem), and the direction towards the slab's middle.
    std::vector<Ponto> p;
    std::vector<std::size_t> dono;
    Ponto dentro{};
    std::vector<std::pair<std::size_t, std::size_t>> peca(ordem.size());
    {
      const auto [x0, e0] = ordem.front();
      std::vector<Ponto> c = pontos(amarra(v[x0].a, e0));
      p.assign(c.rbegin(), c.rend());
      p.push_back(ponta(v[x0].a, e0));
      dono.assign(p.size(), 0);
    }
    for (std::size_t k = 0; k < ordem.size(); ++k) {
      const auto [x, e] = ordem[k];
      peca[k].first = p.size() - 1;
      if (k + 1 == ordem.size()) {
        p.push_back(ponta(v[x].a, 1 - e));
        const std::vector<Ponto> c = pontos(amarra(v[x].a, 1 - e));
        peca[k].second = p.size() - 1;
        p.insert(p.end(), c.begin(), c.end());
        dono.resize(p.size(), k);
        break;
      }
      const auto [y, ey] = ordem[k + 1];
      // Across the joint: the crank of whichever bar is cranked there.
      const Dobra& dx = dobras[x][std::size_t(1 - e)];
      const bool deX = dx.T == y;
      const Dobra& d = deX ? dx : dobras[y][std::size_t(ey)];
      dentro = d.Dentro;
      p.push_back(deX ? d.E : d.C);
      peca[k].second = p.size() - 1;
      p.push_back(deX ? d.C : d.E);
      dono.push_back(k);
      dono.push_back(k + 1);
    }
    // The bar that stays: the longest straight piece, of the largest diameter.
    std::size_t fica = 0;
    int Dn = 0;
    for (std::size_t k = 0; k < ordem.size(); ++k) {
      Dn = std::max(Dn, v[ordem[k].first].a->Dn);
      if (Distancia(p[peca[k].first], p[peca[k].second]) > Distancia(p[peca[fica].first], p[peca[fica].second]))
        fica = k;
    }
    // A thinner bar's pieces take the larger one's depth: the same cover. Every piece
    // lies on the kept bar's line in plan (a leg found within a diameter of the other
    // bar's axis would leave a jog across the layer where the two met).
    for (std::size_t i = 0; i < p.size(); ++i) {
      Ponto lado = Menos(v[ordem[fica].first].Q, v[ordem[dono[i]].first].Q);
      lado = Menos(lado, Vezes(dentro, Escalar(lado, dentro)));
      p[i] = Mais(Mais(p[i], lado), Vezes(dentro, (Dn - v[ordem[dono[i]].first].a->Dn) / 2000.0));
    }
    Armadura a = v[ordem[fica].first].a;
    const std::size_t i1 = peca[fica].first, i2 = peca[fica].second;
    const Armadura primeira = v[ordem.front().first].a, ultima = v[ordem.back().first].a;
    const double razao0 = ordem.front().second == 0 ? primeira->As_Calc_Efc1 : primeira->As_Calc_Efc2;
    const double razao1 = ordem.back().second == 0 ? ultima->As_Calc_Efc2 : ultima->As_Calc_Efc1;
    // Kept in its sense: P1 towards the walk's start when it was entered by P1.
    const bool direito = ordem[fica].second == 0;
    std::vector<Ponto> antes(p.begin(), p.begin() + std::ptrdiff_t(i1)), depois(p.begin() + std::ptrdiff_t(i2) + 1, p.end());
    std::reverse(antes.begin(), antes.end());
    const std::int32_t n0 = primeira->n, n1 = ultima->n;
    const double L = Distancia(p[i1], p[i2]);
    a->P1 = direito ? p[i1] : p[i2];
    a->P2 = direito ? p[i2] : p[i1];
    a->AmarrarP1 = cadeia(direito ? antes : depois);
    a->AmarrarP2 = cadeia(direito ? depois : antes);
    a->As_Calc_Efc1 = direito ? razao0 : razao1;
    a->As_Calc_Efc2 = direito ? razao1 : razao0;
    a->Dn = Dn;
    // Booked: the bar's own straight piece to its strip, each anchorage to the strip
    // of the bar at that end.
    a->PorFaixa = {{direito ? n0 : n1, 0.0}, {a->n, L}, {direito ? n1 : n0, 0.0}};
    for (std::size_t k = 0; k < ordem.size(); ++k)
      if (k != fica) {
        retira(v[ordem[k].first].a);
        ++retiradas;
      }
  }
  return retiradas;
}
