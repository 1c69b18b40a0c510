// Longitudinal bars of a beam or column run: bar choice per face, spacing checks,
// corner bars and the intermediate bars stopped around the maxima of a face.
#include "design_frames/core/EscolhaVaroes.h"

#include "design_frames/core/Armaduras.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/TextoValor.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;
// More intermediate bars than any face can hold; counts are capped here before
// they are converted, so a huge or infinite area only makes the layout fail.
constexpr int MaxIntermedios = 10000;
// A ratio this close to a whole number is that number, and a spacing must exceed
// its limit by more than this: a required area equal to a layout's provided area,
// or a spacing equal to its limit, does not fit whatever the rounding.
constexpr double Folga = 1e-9;

double AreaVarao(double Dm) { return Pi * Dm * Dm / 4; }

// Intermediate bars of D2 (m) that |As| (m2) needs beside nc bars of D1 (m).
int ContaIntermedios(int nc, double D1m, double D2m, double As) {
  const double a2 = AreaVarao(D2m);
  if (!(a2 > 0)) return 0;
  double x = (std::fabs(As) - nc * AreaVarao(D1m)) / a2 + 1;
  if (std::isnan(x) || x < 0) return 0;
  if (x >= MaxIntermedios) return MaxIntermedios;
  const double inteiro = std::round(x);
  if (std::fabs(x - inteiro) <= Folga * std::max(1.0, inteiro)) x = inteiro;
  return static_cast<int>(x);
}

struct Disposicao {
  int ni = 0;
  double s = 0;
  bool cabe = false;
};

// The layout rule with c and dst as given; ni is counted unless Fixo >= 0 gives it.
Disposicao Avalia(int nc, int D1, int D2, double As, double W, double c, double dst, int Fixo = -1) {
  const double D1m = D1 / 1000.0, D2m = D2 / 1000.0;
  Disposicao r;
  r.ni = Fixo >= 0 ? Fixo : ContaIntermedios(nc, D1m, D2m, As);
  const double livre = W - 2 * c - 2 * dst / 1000 - nc * D1m - r.ni * D2m;
  const int vaos = nc + r.ni - 1;
  r.s = vaos > 0 ? livre / vaos : livre;
  if (!std::isfinite(r.s)) r.s = 0;
  const double Ap = nc * AreaVarao(D1m) + r.ni * AreaVarao(D2m);
  r.cabe = r.s > std::max({D1m, D2m, 0.02}) + Folga && Ap > std::fabs(As);
  return r;
}

int IndiceDiametro(int D, bool acima) {
  const int n = int(std::size(DiametrosVaroes));
  if (acima) {
    for (int i = 0; i < n; ++i)
      if (DiametrosVaroes[i] >= D) return i;
    return n - 1;
  }
  for (int i = n - 1; i >= 0; --i)
    if (DiametrosVaroes[i] <= D) return i;
  return 0;
}

// The most intermediate bars of D2 that a face of width W holds beside nc bars of
// D1 side by side, with no clear gap at all; negative when not even the corners fit.
double BarrasQueCabem(int nc, int D1, int D2, double W, double c, double dst) {
  const double D1m = D1 / 1000.0, D2m = D2 / 1000.0;
  return (W - 2 * c - 2 * dst / 1000 - nc * D1m) / D2m;
}

// The member a face message names: the one under the sample where the layout is
// checked (a run of several members is short where that member is), the run's
// own number when the sample knows no bar.
QString MembroDaAmostra(const PontoDimensionamento* S, int nB) {
  return NomeMembroDimensionamento(S && S->NumBarra > 0 ? S->NumBarra : nB);
}

// The face layout of the most steel that keeps the clear spacing beside nc bars
// of D1: for each diameter, the most bars whose gaps all exceed max(D1, D2, 20 mm),
// and of those the largest area. False when not one bar fits.
bool MaisQueCabe(int nc, int D1, double W, double c, double dst, GrelhaFace& Grelha) {
  double melhor = 0;
  for (int D2 : GamaDiametros()) {
    const double D1m = D1 / 1000.0, D2m = D2 / 1000.0;
    const double minimo = std::max({D1m, D2m, 0.02}) + Folga;
    const double x = (W - 2 * c - 2 * dst / 1000 - nc * D1m - (nc - 1) * minimo) / (D2m + minimo);
    if (!std::isfinite(x) || x <= 1) continue;
    int n = int(std::min(std::ceil(x) - 1, double(MaxIntermedios)));
    while (n > 0 && !(Avalia(nc, D1, D2, 0, W, c, dst, n).s > minimo)) --n;
    if (n <= 0 || !(n * AreaVarao(D2m) > melhor)) continue;
    melhor = n * AreaVarao(D2m);
    Grelha = GrelhaFace{D2, n, Avalia(nc, D1, D2, 0, W, c, dst, n).s, true};
  }
  return melhor > 0;
}

void AvisaFaceCurta(const PontoDimensionamento* S, bool FaceH, int nB) {
  MensagemDimensionamento(QStringLiteral("The element, ") % MembroDaAmostra(S, nB) %
                          (FaceH ? QStringLiteral(", at face h") : QStringLiteral(", at face b")) %
                          QStringLiteral(", with not enought section!"));
}

// A face that needs more intermediate bars than its clear width holds is short of
// section: it is reported and lays none, so absurd areas cannot flood the run with
// bars. A layout that fits but with a gap below the rule's keeps its warnings.
bool FaceSemSeccao(const PontoDimensionamento* S, bool FaceH, int nB, int nc, int D1, int ni, int D2, double W,
                   double c, double dst) {
  if (!(ni > BarrasQueCabem(nc, D1, D2, W, c, dst))) return false;
  AvisaFaceCurta(S, FaceH, nB);
  return true;
}

bool UltimaAmostra(const PontoDimensionamento* S, const PontoDimensionamento* Ultimo) {
  return S == Ultimo || !S->Next || !S->Next->Next;
}

// How the four walks differ.
struct Percurso {
  bool Frente;         // forward from S
  bool FaceH;          // faces of width h: AsP2/AsN2, HBarra, bars along local axis 3
  bool InicioNoFim;    // a stopped bar starts at S's PontoFim (else its PontoSeccao)
  bool ParaMinSempre;  // stops at a minimum mark even without the per-sample areas
  const char* Aviso;
};

constexpr Percurso FaceB_Espacamento{false, false, true, true, ", at face b, without regulamentary spacing bar!"};
constexpr Percurso FaceB_Varoes{true, false, false, true, ", at face b, without regulamentary bar spacing!"};
constexpr Percurso FaceH_Varoes{false, true, false, false, ", at face h, with main bar without correct spacing!"};
constexpr Percurso FaceH_Varoes2{true, true, false, true, ", at face h, with main bar without correct spacing!"};

void Percorre(const Percurso& P, int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca,
              bool PorAmostra, const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc, int nB,
              TipoA1 Tipo, double& s, double AsMax, int niLinhas) {
  if (!S) return;
  // A backward walk from the first sample checks nothing; a forward walk from the
  // last one lays its bars over that sample alone.
  if (!P.Frente && S->Last == nullptr) return;
  const auto area = [&](const PontoDimensionamento* q) {
    if (P.FaceH) return Lado == 0 ? q->AsP2 : q->AsN2;
    return Lado == 0 ? q->AsP3 : q->AsN3;
  };
  const auto minimo = [&](const PontoDimensionamento* q) {
    if (P.FaceH) return Lado == 0 ? q->MarcaMinP2 : q->MarcaMinN2;
    return Lado == 0 ? q->MarcaMinP3 : q->MarcaMinN3;
  };
  const auto maximo = [&](const PontoDimensionamento* q) {
    if (P.FaceH) return Lado == 0 ? q->MarcaMaxP2 : q->MarcaMaxN2;
    return Lado == 0 ? q->MarcaMaxP3 : q->MarcaMaxN3;
  };
  const double D1m = D1 / 1000.0, D2m = D2 / 1000.0;
  const double Ap = (nc * AreaVarao(D1m) + ni * AreaVarao(D2m)) * 10000;
  // Across the face a face bar lies on the stirrup: its centre the cover, the
  // stirrup and half its own diameter from the face, so it keeps the cover.
  const double dD = T.c < 0 ? -D2 : D2;
  const double dst = std::fabs(T.dFace);
  // The bars lie on the lines of the layout chosen at S; the spacing found at each
  // sample only feeds the check, so both walks from S put a bar on one line.
  const double sLayout = std::fabs(s);
  const Ponto inicio = P.InicioNoFim ? S->PontoFim : S->PontoSeccao;

  double AsCur = AsMax;
  double sVerificado = s;
  const PontoDimensionamento* verificada = nullptr;
  int r = 1;
  PontoDimensionamento* q = S;
  for (;;) {
    PontoDimensionamento* anterior = q;
    const bool alem = P.Frente && UltimaAmostra(q, Ultimo);
    int need = 0;
    bool cobre = false;
    const PontoDimensionamento* ate = q;  // the farthest sample the bars go on over
    if (!alem) {
      q = P.Frente ? q->Next : q->Last;
      if (PorAmostra) AsCur = area(q);
      double sq = 0;
      VerificaEspacamento(nc, D1, ni, AsCur / 10000, P.FaceH ? q->HBarra : q->BBarra, T.c, dst, need, D2, sq);
      sVerificado = sq;
      verificada = q;
      ate = q;
      if (q->Last == nullptr || minimo(q)) {
        // The bars stop here; where this sample needs bars of its own area, they
        // go on over it, so a minimum above the corner steel is not left bare.
        // Equal minima beyond it up to the run's end (a brace's first samples)
        // have no maximum of their own to lay bars from: the bars go on over
        // those that need bars too. Minima before another maximum get that
        // maximum's bars.
        cobre = PorAmostra && need > 0;
        need = 0;
        const PontoDimensionamento* plano = q;
        while (cobre) {
          PontoDimensionamento* alemDe = P.Frente ? (UltimaAmostra(plano, Ultimo) ? nullptr : plano->Next) : plano->Last;
          if (alemDe && (!minimo(alemDe) || maximo(alemDe))) break;
          int precisa = 0;
          double sa = 0;
          if (alemDe)
            VerificaEspacamento(nc, D1, ni, area(alemDe) / 10000, P.FaceH ? alemDe->HBarra : alemDe->BBarra, T.c,
                                dst, precisa, D2, sa);
          if (!alemDe || precisa <= 0) {
            ate = plano;
            break;
          }
          plano = alemDe;
        }
      }
    }
    // Only bars laid at S can stop, and only when fewer are needed.
    const int d = ni - need;
    if (d > 0 && (d % 2 == 0 || need == 0)) {
      const PontoDimensionamento* lugar = alem ? anterior : q;
      const Ponto fim = P.Frente ? (cobre ? ate->PontoFim : anterior->PontoFim)
                                 : (cobre ? ate->PontoSeccao : q->Next->PontoSeccao);
      for (int k = r; k <= d && Coloca; ++k) {
        const int j = k % 2 ? (k + 1) / 2 : std::max(ni, niLinhas) - k / 2 + 1;
        const double ao = T.eFace / 2 + (P.FaceH ? lugar->DhBarra : lugar->DbBarra) +
                          (std::fabs(T.c) + D1m + j * (D2m + sLayout) - D2m / 2) - T.dFace / 1000;
        const double atraves =
            T.eLado / 2 + (P.FaceH ? lugar->DbBarra : lugar->DhBarra) - (T.c + dD / 2000) - T.dLado / 1000;
        const double s2 = P.FaceH ? atraves : ao;
        const double s3 = P.FaceH ? ao : atraves;
        InsereArmadura(inicio, fim, nB, Eixos, 0, 0, 0, 0, s2, s3, 0, 0, T_Calculo, Tipo, D2, Ap, AsCur, AsMax);
      }
      r = std::max(r, d + 1);
    }
    if (alem) break;
    if (!P.Frente && q->Last == nullptr) break;
    if (minimo(q) && (P.ParaMinSempre || PorAmostra)) break;
  }
  if (!verificada) return;
  s = sVerificado;
  if (std::fabs(s) < 0.02 || std::fabs(s) < std::max(D1, D2) / 1000.0) {
    // A large frame writes tens of thousands of these: each line is put together
    // in one piece (operator %), not one text per part.
    MensagemDimensionamento(QStringLiteral("The element, ") % MembroDaAmostra(verificada, nB) % QLatin1String(P.Aviso));
    MensagemDimensionamento(QStringLiteral("[bxh] ") % TextoValor(verificada->BBarra) % QStringLiteral("x") %
                            TextoValor(verificada->HBarra) % (P.FaceH ? QStringLiteral(", Bars ") : QStringLiteral(", Bar ")) %
                            QString::number(nc) % QStringLiteral("Dn ") % QString::number(D1) % QStringLiteral(" + ") %
                            QString::number(ni) % QStringLiteral("Dn ") % QString::number(D2) %
                            QStringLiteral(", s = ") % TextoValor(s) % QStringLiteral(", AsMax=") % TextoValor(AsMax));
  }
}

}  // namespace

std::span<const int> GamaDiametros() {
  const int lo = std::min(DiametroMinimo, DiametroMaximo), hi = std::max(DiametroMinimo, DiametroMaximo);
  const int i = IndiceDiametro(lo, true);
  const int j = std::max(i, IndiceDiametro(hi, false));
  return std::span<const int>(DiametrosVaroes).subspan(i, j - i + 1);
}

bool EscolheVaroesFace(int& nc, int& D1, int& ni, double As, double W, double c, double dst, int& D2, double& s) {
  nc = 2;
  const auto gama = GamaDiametros();
  Disposicao ultima;
  for (int a : gama) {
    for (int b : gama) {
      ultima = Avalia(nc, a, b, As, W, std::fabs(c), std::fabs(dst));
      if (ultima.cabe && a >= b) {
        D1 = a;
        D2 = b;
        ni = ultima.ni;
        s = ultima.s;
        return true;
      }
    }
  }
  D1 = D2 = gama.back();
  ni = ultima.ni;
  s = ultima.s;
  return false;
}

bool EscolheVaroesFace2(int nc, int D1, int& ni, double As, double W, double c, double dst, int& D2, double& s) {
  for (int b : GamaDiametros()) {
    const Disposicao d = Avalia(nc, D1, b, As, W, c, dst);
    D2 = b;
    ni = d.ni;
    s = d.s;
    if (d.cabe) return true;
  }
  return false;
}

bool VerificaEspacamento(int nc, int D1, int nFallback, double As, double W, double c, double dst, int& ni, int D2,
                         double& s) {
  const Disposicao d = Avalia(nc, D1, D2, As, W, std::fabs(c), std::fabs(dst), D2 == 0 ? 0 : -1);
  s = d.s;
  ni = d.cabe ? d.ni : nFallback;
  return d.cabe;
}

void ArmaduraLongitudinal(PontoDimensionamento* Primeiro, PontoDimensionamento* Ultimo, const MTX3D& Eixos, bool Coloca,
                          bool Independente, int& D1Primeira, int& ncPrimeira, int& D1Segunda, int& ncSegunda,
                          double b, double h, int nB, double dst, double c, double AsSegunda, double AsPrimeira,
                          TipoA1 TipoSegunda, TipoA1 TipoPrimeira) {
  int ni = 0, D2 = 0;
  double s = 0;
  EscolheVaroesFace(ncPrimeira, D1Primeira, ni, AsPrimeira / 10000, TipoPrimeira == T_N3 ? b : h, c, dst, D2, s);
  EscolheVaroesFace(ncSegunda, D1Segunda, ni, AsSegunda / 10000, TipoSegunda == T_P3 ? b : h, c, dst, D2, s);
  if (!Independente) D1Primeira = D1Segunda = std::max(D1Primeira, D1Segunda);
  if (!Coloca || !Primeiro || !Ultimo) return;

  // A corner bar lies in the corner of the stirrup: its centre the cover, the
  // stirrup and half its own diameter from both faces.
  const double k = c + dst / 1000;
  const double A1 = Pi * std::pow(D1Primeira / 10.0, 2) * ncPrimeira / 4;
  const double A2 = Pi * std::pow(D1Segunda / 10.0, 2) * ncSegunda / 4;
  const double Db = Primeiro->DbBarra, Dh = Primeiro->DhBarra;
  // The corner on the sides sy (axis 2) and sz (axis 3).
  const auto insere = [&](double sy, double sz, TipoA1 Tipo, int Dn, double As) {
    const double y = b / 2 - k - Dn / 2000.0, z = h / 2 - k - Dn / 2000.0;
    InsereArmadura(Primeiro->PontoSeccao, Ultimo->PontoFim, nB, Eixos, 0, 0, 0, 0, Db + sy * y, Dh + sz * z, 0, 0,
                   T_Construtiva, Tipo, Dn, As, As, As);
  };
  insere(1, -1, TipoPrimeira, D1Primeira, A1);
  if (TipoPrimeira == T_N3)
    insere(-1, -1, TipoPrimeira, D1Primeira, A1);
  else
    insere(1, 1, TipoPrimeira, D1Primeira, A1);
  insere(-1, 1, TipoSegunda, D1Segunda, A2);
  if (TipoSegunda == T_P3)
    insere(1, 1, TipoSegunda, D1Segunda, A2);
  else
    insere(-1, -1, TipoSegunda, D1Segunda, A2);
}

TermosPosicao TermosPosicaoFace(TipoA1 Tipo, double b, double h, double c, double dst) {
  const bool faceB = Tipo == T_P3 || Tipo == T_N3;
  const double sinal = (Tipo == T_P3 || Tipo == T_N2) ? 1.0 : -1.0;
  const double largura = faceB ? b : h, lado = faceB ? h : b;
  return TermosPosicao{-largura, sinal * lado, sinal * c, -dst, sinal * dst};
}

bool GrelhaDaFace(int nc, int D1, double As, double W, double c, double dst, GrelhaFace& Grelha) {
  Grelha = GrelhaFace{};
  int ni = 0, D2 = 0;
  double s = 0;
  if (!std::isfinite(As) || !std::isfinite(W)) return false;
  const bool cabe = EscolheVaroesFace2(nc, D1, ni, As, W, std::fabs(c), std::fabs(dst), D2, s);
  if (!cabe) {
    if (ni <= 0) return false;
    // Centre to centre: two face bars D2 + s apart, a face bar and a corner bar
    // (D1 + D2) / 2 + s.
    const double D1m = D1 / 1000.0, D2m = D2 / 1000.0;
    const double folga = std::max({D1m, D2m, 0.02});
    if (!(ni <= BarrasQueCabem(nc, D1, D2, W, std::fabs(c), std::fabs(dst))) || !std::isfinite(s) ||
        D2m + s < folga - Folga || (D1m + D2m) / 2 + s < folga - Folga)
      return MaisQueCabe(nc, D1, W, std::fabs(c), std::fabs(dst), Grelha);
  }
  Grelha = GrelhaFace{D2, ni, s};
  return true;
}

void ArmaduraFaceB(PontoDimensionamento* S, PontoDimensionamento* Ultimo, TipoA1 Tipo, bool Coloca, bool Recua, int Lado,
                   const MTX3D& Eixos, int nc, int D1, int& ni, int& D2, double& s, const TermosPosicao& T, int nB,
                   double AsS, double AsMax, const GrelhaFace* Grelha) {
  ni = 0;
  GrelhaFace cabe;
  if (!Grelha && !EscolheVaroesFace2(nc, D1, ni, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), D2, s) &&
      FaceSemSeccao(S, false, nB, nc, D1, ni, D2, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace))) {
    // Named short, the face still gets the most steel that fits.
    ni = 0;
    if (!MaisQueCabe(nc, D1, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), cabe)) return;
    Grelha = &cabe;
  } else if (Grelha && Grelha->curta && !Avalia(nc, D1, Grelha->D2, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), Grelha->ni).cabe) {
    AvisaFaceCurta(S, false, nB);
  }
  if (Grelha) {
    D2 = Grelha->D2;
    ni = std::min(Grelha->ni, Avalia(nc, D1, D2, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace)).ni);
    s = Grelha->s;
  }
  if (ni == 0 || !S) return;
  double sw = s;
  if (Recua)
    VerificaFaceB_Espacamento(Lado, S, Ultimo, Coloca, Recua, Eixos, T, D2, ni, D1, nc, nB, Tipo, sw, AsMax, Grelha ? Grelha->ni : 0);
  sw = s;
  VerificaFaceB_Varoes(Lado, S, Ultimo, Coloca, Recua, Eixos, T, D2, ni, D1, nc, nB, Tipo, sw, AsMax, Grelha ? Grelha->ni : 0);
}

void ArmaduraFaceH(PontoDimensionamento* S, PontoDimensionamento* Ultimo, TipoA1 Tipo, bool Coloca, bool Recua, int Lado,
                   const MTX3D& Eixos, int nc, int D1, int& ni, int& D2, double& s, const TermosPosicao& T, int nB,
                   double AsS, double AsMax, const GrelhaFace* Grelha) {
  ni = 0;
  GrelhaFace cabe;
  if (!Grelha && !EscolheVaroesFace2(nc, D1, ni, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), D2, s) &&
      FaceSemSeccao(S, true, nB, nc, D1, ni, D2, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace))) {
    // Named short, the face still gets the most steel that fits.
    ni = 0;
    if (!MaisQueCabe(nc, D1, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), cabe)) return;
    Grelha = &cabe;
  } else if (Grelha && Grelha->curta && !Avalia(nc, D1, Grelha->D2, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace), Grelha->ni).cabe) {
    AvisaFaceCurta(S, true, nB);
  }
  if (Grelha) {
    D2 = Grelha->D2;
    ni = std::min(Grelha->ni, Avalia(nc, D1, D2, AsS, std::fabs(T.eFace), std::fabs(T.c), std::fabs(T.dFace)).ni);
    s = Grelha->s;
  }
  if (ni == 0 || !S) return;
  double sw = s;
  if (Recua)
    VerificaFaceH_Varoes(Lado, S, Ultimo, Coloca, Recua, Eixos, T, D2, ni, D1, nc, nB, Tipo, sw, AsMax, Grelha ? Grelha->ni : 0);
  sw = s;
  VerificaFaceH_Varoes2(Lado, S, Ultimo, Coloca, Recua, Eixos, T, D2, ni, D1, nc, nB, Tipo, sw, AsMax, Grelha ? Grelha->ni : 0);
}

void VerificaFaceB_Espacamento(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca,
                               bool PorAmostra, const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1,
                               int nc, int nB, TipoA1 Tipo, double& s, double AsMax, int niLinhas) {
  Percorre(FaceB_Espacamento, Lado, S, Ultimo, Coloca, PorAmostra, Eixos, T, D2, ni, D1, nc, nB, Tipo, s, AsMax, niLinhas);
}

void VerificaFaceB_Varoes(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca, bool PorAmostra,
                          const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc, int nB,
                          TipoA1 Tipo, double& s, double AsMax, int niLinhas) {
  Percorre(FaceB_Varoes, Lado, S, Ultimo, Coloca, PorAmostra, Eixos, T, D2, ni, D1, nc, nB, Tipo, s, AsMax, niLinhas);
}

void VerificaFaceH_Varoes(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca, bool PorAmostra,
                          const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc, int nB,
                          TipoA1 Tipo, double& s, double AsMax, int niLinhas) {
  Percorre(FaceH_Varoes, Lado, S, Ultimo, Coloca, PorAmostra, Eixos, T, D2, ni, D1, nc, nB, Tipo, s, AsMax, niLinhas);
}

void VerificaFaceH_Varoes2(int Lado, PontoDimensionamento* S, PontoDimensionamento* Ultimo, bool Coloca,
                           bool PorAmostra, const MTX3D& Eixos, const TermosPosicao& T, int D2, int ni, int D1, int nc,
                           int nB, TipoA1 Tipo, double& s, double AsMax, int niLinhas) {
  Percorre(FaceH_Varoes2, Lado, S, Ultimo, Coloca, PorAmostra, Eixos, T, D2, ni, D1, nc, nB, Tipo, s, AsMax, niLinhas);
}

bool VerificaFolgaBarras(const PontoDimensionamento* Primeiro, Armadura Lista, int nB) {
  (void)nB;
  struct Barra {
    Ponto A, u;
    double L, r;     // length, diameter (m)
    double lo, hi;   // where it may cross a cut, along the run (see below)
  };
  // Kept from call to call (a press makes thousands): their room serves again.
  static thread_local std::vector<Barra> barras;
  barras.clear();
  for (Armadura a = Lista; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_T) continue;
    const Ponto d{a->P2.x - a->P1.x, a->P2.y - a->P1.y, a->P2.z - a->P1.z};
    const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(L > 0.001) || !std::isfinite(L)) continue;
    barras.push_back({a->P1, {d.x / L, d.y / L, d.z / L}, L, a->Dn / 1000.0, 0, 0});
  }
  // The cuts, four along every sample's stretch, across the sample's direction.
  struct Corte {
    Ponto M, u;
    double v;  // along the run
    bool apertado;
  };
  static thread_local std::vector<Corte> cortes;
  cortes.clear();
  for (const PontoDimensionamento* s = Primeiro; s && s->Next; s = s->Next) {
    const Ponto P = s->PontoSeccao, Q = s->PontoFim;
    const Ponto d{Q.x - P.x, Q.y - P.y, Q.z - P.z};
    const double L = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(L > 1e-6) || !std::isfinite(L)) continue;
    const Ponto u{d.x / L, d.y / L, d.z / L};
    for (double f : {0.125, 0.375, 0.625, 0.875})
      cortes.push_back({{P.x + f * d.x, P.y + f * d.y, P.z + f * d.z}, u, 0, false});
  }
  if (cortes.empty()) return true;
  // A run is long and its bars many: each cut looks only at the bars that may reach
  // it. A bar crossing a cut's plane inside its length (the test below) crosses it at
  // a point X of the bar with (X - M).u = 0 (rounding apart); along the first cut's
  // direction r, X.r and M.r then differ by at most (M - X).(r -+ u) (samples may run
  // either way), so a bar whose span along r, widened by that bound, misses M.r
  // cannot cross the cut.
  const Ponto r = cortes.front().u;
  const auto escalar = [](const Ponto& a, const Ponto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const auto maior = [](const Ponto& a) { return std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}); };
  double X = 0, e = 0;
  for (const Barra& b : barras)
    X = std::max({X, maior(b.A), maior({b.A.x + b.L * b.u.x, b.A.y + b.L * b.u.y, b.A.z + b.L * b.u.z})});
  for (const Corte& c : cortes) {
    X = std::max(X, maior(c.M));
    e = std::max(e, std::min(std::fabs(r.x - c.u.x) + std::fabs(r.y - c.u.y) + std::fabs(r.z - c.u.z),
                             std::fabs(r.x + c.u.x) + std::fabs(r.y + c.u.y) + std::fabs(r.z + c.u.z)));
  }
  const double folgaR = 2.02 * X * e + 1e-9 * (1 + X);
  bool todas = !std::isfinite(folgaR);
  for (Barra& b : barras) {
    const double p = escalar(b.A, r), q = escalar({b.A.x + b.L * b.u.x, b.A.y + b.L * b.u.y, b.A.z + b.L * b.u.z}, r);
    b.lo = std::min(p, q) - folgaR;
    b.hi = std::max(p, q) + folgaR;
    todas = todas || !std::isfinite(b.lo) || !std::isfinite(b.hi);
  }
  for (Corte& c : cortes) {
    c.v = escalar(c.M, r);
    todas = todas || !std::isfinite(c.v);
  }
  // The cuts in order along r, the bars by where they start: a sweep keeps the bars
  // that span the cut's place.
  static thread_local std::vector<std::size_t> ordemCortes, ordemBarras, activas;
  ordemCortes.resize(cortes.size());
  ordemBarras.resize(barras.size());
  activas.clear();
  for (std::size_t i = 0; i < cortes.size(); ++i) ordemCortes[i] = i;
  for (std::size_t i = 0; i < barras.size(); ++i) ordemBarras[i] = i;
  if (!todas) {
    std::sort(ordemCortes.begin(), ordemCortes.end(), [&](std::size_t a, std::size_t b) { return cortes[a].v < cortes[b].v; });
    std::sort(ordemBarras.begin(), ordemBarras.end(), [&](std::size_t a, std::size_t b) { return barras[a].lo < barras[b].lo; });
  }
  std::size_t proxima = 0;
  static thread_local std::vector<std::pair<Ponto, double>> corte;
  for (std::size_t k : ordemCortes) {
    Corte& c = cortes[k];
    if (todas) activas = ordemBarras;
    else {
      while (proxima < ordemBarras.size() && barras[ordemBarras[proxima]].lo <= c.v) activas.push_back(ordemBarras[proxima++]);
      activas.erase(std::remove_if(activas.begin(), activas.end(), [&](std::size_t i) { return barras[i].hi < c.v; }),
                    activas.end());
    }
    const Ponto &M = c.M, &u = c.u;
    corte.clear();
    for (std::size_t i : activas) {
      const Barra& b = barras[i];
      const double cosseno = b.u.x * u.x + b.u.y * u.y + b.u.z * u.z;
      if (std::fabs(cosseno) < 0.999) continue;
      // Where the bar crosses the plane through M across the run.
      const double t = ((M.x - b.A.x) * u.x + (M.y - b.A.y) * u.y + (M.z - b.A.z) * u.z) / cosseno;
      if (t < 0.01 || t > b.L - 0.01) continue;
      corte.push_back({{b.A.x + t * b.u.x, b.A.y + t * b.u.y, b.A.z + t * b.u.z}, b.r});
    }
    bool apertado = false;
    for (std::size_t i = 0; i < corte.size() && !apertado; ++i)
      for (std::size_t j = i + 1; j < corte.size() && !apertado; ++j) {
        const Ponto& A = corte[i].first;
        const Ponto& B = corte[j].first;
        const double minimo = std::max({corte[i].second, corte[j].second, 0.02});
        const double d2 = (A.x - B.x) * (A.x - B.x) + (A.y - B.y) * (A.y - B.y) + (A.z - B.z) * (A.z - B.z);
        // Clearly apart: no need of the square root.
        const double limite = minimo + (corte[i].second + corte[j].second) / 2;
        if (d2 > limite * limite * 1.0001) continue;
        const double livre = std::sqrt(d2) - (corte[i].second + corte[j].second) / 2;
        apertado = livre < minimo - 1e-6;
      }
    c.apertado = apertado;
  }
  bool folga = true;
  std::vector<const Apontar*> nomeados;
  for (const Corte& c : cortes) {
    if (!c.apertado) continue;
    folga = false;
    // The member under the cut, named once with its storey.
    Aponta C = nullptr;
    if (!ProcuraElementoParalelo(ListaCalculo, c.M, C, c.u.x, c.u.y, c.u.z) || !C) continue;
    if (std::find(nomeados.begin(), nomeados.end(), C) != nomeados.end()) continue;
    nomeados.push_back(C);
    bool ok = false;
    const int piso = C->Texto[4].toQString().trimmed().toInt(&ok);
    MensagemDimensionamento(QStringLiteral("The element, ") + QString::number(NumeroVistaDimensionamento(C)) +
                            QStringLiteral(" (Story[") + (ok ? QString::number(piso) : QString()) +
                            QStringLiteral("]), with bars not fitting its section!"));
  }
  return folga;
}

std::vector<AreasFaces> AreasPedidas(const PontoDimensionamento* Primeiro) {
  std::vector<AreasFaces> r;
  for (const PontoDimensionamento* s = Primeiro; s && s->Next; s = s->Next)
    r.push_back({s->AsP3, s->AsN3, s->AsP2, s->AsN2});
  return r;
}

bool VerificaAcoColocado(const PontoDimensionamento* Primeiro, const std::vector<AreasFaces>& Pedidas,
                         Armadura Lista, const MTX3D& Eixos, double c, int dst, int nB, qsizetype DesdeLinha) {
  if (!Primeiro) return true;
  const Ponto e1{Eixos[1][1], Eixos[1][2], Eixos[1][3]}, e2{Eixos[2][1], Eixos[2][2], Eixos[2][3]},
      e3{Eixos[3][1], Eixos[3][2], Eixos[3][3]};
  const auto escalar = [](const Ponto& a, const Ponto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
  const auto menos = [](const Ponto& a, const Ponto& b) { return Ponto{a.x - b.x, a.y - b.y, a.z - b.z}; };
  const Ponto base = Primeiro->PontoSeccao;
  // The longitudinal bars along the run, by where they start along it.
  struct Barra {
    double t0, t1;  // along the run from the base, m
    Ponto A, d;     // first end, and P2 - P1 per metre along the run
    double area, r;  // cm2, m
  };
  std::vector<Barra> barras;
  for (Armadura a = Lista; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_T) continue;
    const Ponto d = menos(a->P2, a->P1);
    const double L = std::sqrt(escalar(d, d));
    if (!(L > 1e-6) || !std::isfinite(L)) continue;
    const double ta = escalar(menos(a->P1, base), e1), tb = escalar(menos(a->P2, base), e1);
    if (!(std::fabs(tb - ta) >= 0.999 * L)) continue;
    const double Dm = a->Dn / 1000.0;
    Barra x{std::min(ta, tb), std::max(ta, tb), a->P1,
            {d.x / (tb - ta), d.y / (tb - ta), d.z / (tb - ta)}, AreaVarao(Dm) * 10000, Dm / 2};
    // An anchorage that goes on along the bar's line before it turns is the bar
    // going on.
    const Ponto u{d.x / L, d.y / L, d.z / L};
    for (Amarracao cadeia : {a->AmarrarP1, a->AmarrarP2})
      for (Amarracao c = cadeia; c && c->Next; c = c->Next) {
        const Ponto q = menos(c->P, a->P1);
        const double t = escalar(q, u);
        const Ponto fora{q.x - t * u.x, q.y - t * u.y, q.z - t * u.z};
        if (!(escalar(fora, fora) < 1e-6) || !std::isfinite(t)) break;
        const double tr = escalar(menos(c->P, base), e1);
        x.t0 = std::min(x.t0, tr);
        x.t1 = std::max(x.t1, tr);
      }
    barras.push_back(x);
  }
  std::sort(barras.begin(), barras.end(), [](const Barra& x, const Barra& y) { return x.t0 < y.t0; });
  const double k = c + dst / 1000.0, tolerancia = 0.003;
  const QStringList& linhas = EstadoJanelaDim.ListBox1;
  std::vector<QString> nomeados;
  // The run from 1 mm before its first sample to the end of its last; bars end the
  // cover short of a free end, so the steel is read at least the cover inside.
  double fim = 0;
  for (const PontoDimensionamento* s = Primeiro; s && s->Next; s = s->Next)
    fim = std::max(fim, escalar(menos(s->PontoFim, base), e1));
  std::vector<const Barra*> activas;
  std::size_t proxima = 0, i = 0;
  bool chega = true;
  for (const PontoDimensionamento* s = Primeiro; s && s->Next && i < Pedidas.size(); s = s->Next, ++i) {
    const Ponto meio{(s->PontoSeccao.x + s->PontoFim.x) / 2, (s->PontoSeccao.y + s->PontoFim.y) / 2,
                     (s->PontoSeccao.z + s->PontoFim.z) / 2};
    const double tm = std::clamp(escalar(menos(meio, base), e1), -0.001 + c, std::max(-0.001 + c, fim - c));
    if (!std::isfinite(tm)) continue;
    const Ponto M{base.x + tm * e1.x, base.y + tm * e1.y, base.z + tm * e1.z};
    while (proxima < barras.size() && barras[proxima].t0 - 1e-3 <= tm) activas.push_back(&barras[proxima++]);
    std::erase_if(activas, [&](const Barra* b) { return b->t1 + 1e-3 < tm; });
    const double b = s->BBarra, h = s->HBarra;
    AreasFaces tem{};
    for (const Barra* x : activas) {
      const double t = tm - escalar(menos(x->A, base), e1);
      const Ponto X{x->A.x + t * x->d.x - M.x, x->A.y + t * x->d.y - M.y, x->A.z + t * x->d.z - M.z};
      const double v = escalar(X, e2) - s->DbBarra, w = escalar(X, e3) - s->DhBarra;
      if (std::fabs(v) > b / 2 || std::fabs(w) > h / 2) continue;
      if (h / 2 - w - x->r < k + tolerancia) tem[0] += x->area;
      if (h / 2 + w - x->r < k + tolerancia) tem[1] += x->area;
      if (b / 2 + v - x->r < k + tolerancia) tem[2] += x->area;
      if (b / 2 - v - x->r < k + tolerancia) tem[3] += x->area;
    }
    for (int f = 0; f < 4; ++f) {
      const double pedida = std::isfinite(Pedidas[i][f]) ? std::fabs(Pedidas[i][f]) : 0.0;
      if (!(tem[f] + 1e-6 < pedida)) continue;
      chega = false;
      const QString texto = QStringLiteral("The element, ") + MembroDaAmostra(s, nB) +
                            (f < 2 ? QStringLiteral(", at face b") : QStringLiteral(", at face h")) +
                            QStringLiteral(", with not enought section!");
      if (std::find(nomeados.begin(), nomeados.end(), texto) != nomeados.end()) continue;
      nomeados.push_back(texto);
      bool dito = false;
      for (qsizetype l = std::max<qsizetype>(0, DesdeLinha); l < linhas.size() && !dito; ++l) dito = linhas[l] == texto;
      if (!dito) MensagemDimensionamento(texto);
    }
  }
  return chega;
}
