// Stirrup choice along a run and the hoops with their cross ties.
#include "design_frames/core/Estribos.h"

#include "analysis/core/Vectores.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Most ties one face can carry; a count beyond it comes from a corrupt result.
constexpr double MaximoPassos = 1000;

// A count from a result record: 0 when it is not a usable number.
double Contagem(double n, double lado) {
  if (!std::isfinite(n) || n <= 0 || n > 1e6) return 0;
  return std::fabs(lado) / n < 0.001 ? 0 : n;
}

// What one hoop is built from.
struct Aro {
  Ponto Base{};
  MTX3D E{};
  Ponto u{};
  double Dh = 0, Db = 0, c = 0, Ost = 0, b = 0, h = 0, OL = 0;

  // How far the hoop reaches out round the main bars (mm): never more than its own
  // diameter, so that its centre line keeps at least the cover plus half its
  // diameter from the faces.
  double Envolve() const { return std::min(OL, Ost); }
  // Corner (sh, sb) at O.
  Ponto Canto(double O, double sh, double sb) const {
    Ponto P;
    VerificaPontoArmadura(Base, E, P, sh * c, sh * Ost, sb * c, sb * Ost, O, u.x, u.y, u.z,
                          sh * (h + Envolve() / 1000), sb * (b + Envolve() / 1000), Dh, Db);
    return P;
  }
  Ponto Ponto3(double O, double c3, double d3, double c2, double d2, double e3, double e2) const {
    Ponto P;
    VerificaPontoArmadura(Base, E, P, c3, d3, c2, d2, O, u.x, u.y, u.z, e3, e2, Dh, Db);
    return P;
  }
};

// The ties of one set. Largura: the side the ties are spaced along (b for the
// width set), Outro: the other side; Transposto: the legs run along e2 (depth set).
void Atilhos(const Aro& a, double O, double Largura, double Outro, double n, double Diam, bool Fecha,
             bool Transposto, std::vector<Ponto>& pontos) {
  const double W = Largura - 2 * a.c - a.Ost / 1000 - 2 * a.OL / 1000;
  if (!(std::fabs(Largura) > 0.4) || !(W > 0)) return;
  const double g = W / (n + 1);
  if (!(g > 0) || !std::isfinite(g)) return;
  double m = 1, passo = g;
  if (g < 0.15) {
    const double r = 0.15 / g;
    if (!(r < MaximoPassos)) return;
    m = std::trunc(r) + 1;
    passo = m * g;
  }
  const double razao = W / passo / 2;
  if (!std::isfinite(razao)) return;
  const int nt = static_cast<int>(std::min(std::trunc(razao), MaximoPassos));
  if (nt <= 0) return;
  const double outro = Outro + a.Envolve() / 1000;
  // A point with the term across the spacing direction `e` and along it `f`.
  const auto ponto = [&](double ce, double de, double e, double cf, double df, double f) {
    return Transposto ? a.Ponto3(O, cf, df, ce, de, f, e) : a.Ponto3(O, ce, de, cf, df, e, f);
  };
  double t = 1;
  for (int i = 1; i <= nt; ++i) {
    const double y = m * g * i + a.OL / 1000 - Diam / 1000;
    const double termo = (std::fabs(Largura) / 2 - y) * 2;
    pontos.push_back(ponto(a.c, a.Ost, outro, a.c, a.Ost, termo));
    pontos.push_back(ponto(-a.c, -a.Ost, -outro, a.c, a.Ost, termo));
    t = -1;
    if (2 * Diam / 1000 < Largura / 2 - a.c - y) {
      pontos.push_back(ponto(-a.c, -a.Ost, -outro, -a.c, -a.Ost, -termo));
      pontos.push_back(ponto(a.c, a.Ost, outro, -a.c, -a.Ost, -termo));
      t = 1;
    }
  }
  if (Fecha)
    pontos.push_back(ponto(t * a.c, t * a.Ost, t * outro, a.c, a.Ost, std::fabs(Largura) + a.Envolve() / 1000));
}

// The run's column result: the last one starting at P along u, its bar drawn
// either way (from P along u, or ending at P against it).
const ApontarS* ResultadoDoTroco(const Ponto& P, const Ponto& u) {
  const ApontarS* achado = nullptr;
  for (const ApontarS* r = ListaResultadosPilares; r && r->Next; r = r->Next) {
    const double L = std::max(Distancia(r->Pontos1, r->Pontos2), 0.0001);
    const double cosseno = ((r->Pontos2.x - r->Pontos1.x) * u.x + (r->Pontos2.y - r->Pontos1.y) * u.y +
                            (r->Pontos2.z - r->Pontos1.z) * u.z) / L;
    const bool frente = cosseno > 0.999 && Distancia(r->Pontos1, P) < 0.0999;
    const bool tras = cosseno < -0.999 && Distancia(r->Pontos2, P) < 0.0999;
    if (frente || tras) achado = r;
  }
  return achado;
}

int Arredonda(double v) { return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(std::lround(v)) : 0; }

// A new end node of a chain, linked after `ultimo` (which may be null).
Amarracao Liga(Amarracao ultimo) {
  Amarracao n = NovaAmarracao();
  n->Last = ultimo;
  if (ultimo) ultimo->Next = n;
  return n;
}

}  // namespace

bool EscolheEstribo(double Asw, double smax, int DiamMin, int EspMin, int& d, double& s) {
  int kd = 0;
  for (int k = 1; k <= 6; ++k)
    if (DiametrosEstribo[k] == DiamMin) kd = k;
  int ks = 0;
  for (int k = 1; k <= 7; ++k)
    if (EspMin / 1000.0 - EspacamentosEstribo[k] < 0.001) ks = k;
  if (kd == 0 || !std::isfinite(Asw)) return false;
  for (int i = kd; i <= 6; ++i) {
    const double dd = DiametrosEstribo[i];
    const double a = std::numbers::pi * (dd / 1000) * (dd / 1000) / 4;
    for (int j = 1; j <= ks; ++j) {
      const double sj = EspacamentosEstribo[j];
      if (a / sj > Asw && sj < smax && dd <= 20 && sj > 0.07) {
        d = DiametrosEstribo[i];
        s = sj;
        return true;
      }
    }
  }
  return false;
}

void VerificaPontoArmadura(const Ponto& Base, const MTX3D& Eixos, Ponto& P, double c3, double d3, double c2,
                           double d2, double O, double dx, double dy, double dz, double e3, double e2, double Dh,
                           double Db) {
  const double k3 = e3 / 2 + Dh - c3 - d3 / 1000;
  const double k2 = e2 / 2 + Db - c2 - d2 / 1000;
  P.x = Base.x + O * dx + k3 * Eixos[3][1] + k2 * Eixos[2][1];
  P.y = Base.y + O * dy + k3 * Eixos[3][2] + k2 * Eixos[2][2];
  P.z = Base.z + O * dz + k3 * Eixos[3][3] + k2 * Eixos[2][3];
  if (!(Distancia(P, Ponto{}) <= 100)) MensagemDimensionamento(QStringLiteral("Reinforcement point with error!"));
}

void DimensionaEstribos(const MTX3D& Eixos, PontoDimensionamento* Primeiro, Armadura Lista, double Dh, double Db,
                        double c, double Ost, double fcd, double fsyd, double b, double h, bool Pilar, double nb,
                        double nh, int OL) {
  if (!Primeiro || !Primeiro->Next || !Lista) return;
  Aro a;
  a.Base = Primeiro->PontoSeccao;
  a.E = Eixos;
  a.Dh = Dh;
  a.Db = Db;
  a.c = c;
  a.Ost = Ost;
  a.b = b;
  a.h = h;
  a.OL = OL;
  const double L0 = Distancia(Primeiro->PontoSeccao, Primeiro->PontoFim);
  if (L0 > 1e-9 && std::isfinite(L0))
    a.u = {(Primeiro->PontoFim.x - Primeiro->PontoSeccao.x) / L0, (Primeiro->PontoFim.y - Primeiro->PontoSeccao.y) / L0,
           (Primeiro->PontoFim.z - Primeiro->PontoSeccao.z) / L0};
  else
    a.u = {Eixos[1][1], Eixos[1][2], Eixos[1][3]};
  if (!(L0 > 1e-9) || !std::isfinite(L0)) return;  // a sample of no length lays nothing
  const double fctd = (0.041548129 * fcd + 0.49313782) * 1000;
  const double Vc = 0.6 * fctd * b * h;
  const double tau2 = 0.3 * fcd * 1000;
  double smax = std::min(0.6, h);

  // Ties of a column: the same for every hoop of the run.
  double nB = nb, nH = nh, Ob = OL, Oh = OL;
  if (Pilar) {
    if (const ApontarS* r = ResultadoDoTroco(a.Base, a.u)) {
      nB = std::max(Contagem(r->Int[6], h), Contagem(r->Int[8], h));
      Ob = Arredonda(r->Int[9]);
      nH = std::max(Contagem(r->Int[10], h), Contagem(r->Int[12], h));
      Oh = Arredonda(r->Int[11]);
    }
    nB = Contagem(nB, h);
    nH = Contagem(nH, h);
  }

  Armadura fim = Lista;
  while (fim->Next) fim = fim->Next;
  double O = 0, S = 0;
  for (PontoDimensionamento* p = Primeiro; p && p->Next; p = p->Next) {
    const double Asw = std::isfinite(p->AswReq) ? p->AswReq : 0.0;
    const double V = 0.9 * h * Asw * fsyd * 1000 + Vc;
    if (V <= tau2 * b * h / 6) smax = std::min({0.3, 0.9 * h, smax});
    else if (V <= 2.0 / 3.0 * tau2 * b * h) smax = std::min({0.25, 0.5 * h, smax});
    else smax = std::min({0.2, 0.3 * h, smax});
    int d = 0;
    double s = 0;
    if (!EscolheEstribo(Asw, smax, DiametroMinimoEstribo, EspacamentoMinimoEstribo, d, s)) {
      MensagemDimensionamento(QStringLiteral("Section of beam cant absorve Transverse Effort"));
      break;
    }
    S += L0;
    for (; O < S; O += s) {
      fim->n = p->NumBarra;
      fim->Tipo1 = T_T;
      fim->Tipo2 = T_Calculo;
      fim->Dn = d;
      fim->SarmT = s;
      fim->As_Calc_Efc1 = fim->As_Calc_Efc2 = 0;
      fim->P1 = a.Canto(O, 1, 1);
      fim->P2 = a.Canto(O, -1, 1);
      std::vector<Ponto> pontos{a.Canto(O, -1, -1), a.Canto(O, 1, -1), a.Canto(O, 1, 1)};
      if (Pilar) {
        Atilhos(a, O, b, h, nB, Ob, true, false, pontos);
        Atilhos(a, O, h, b, nH, Oh, false, true, pontos);
      }
      Amarracao cabeca = nullptr, ultimo = nullptr;
      for (const Ponto& q : pontos) {
        ultimo = Liga(ultimo);
        ultimo->P = q;
        if (!cabeca) cabeca = ultimo;
      }
      Amarracao fecho = Liga(ultimo);
      fim->AmarrarP2 = cabeca ? cabeca : fecho;
      fim->AmarrarP1 = NovaAmarracao();
      Armadura novo = NovaArmadura();
      novo->Last = fim;
      novo->AmarrarP1 = NovaAmarracao();
      novo->AmarrarP2 = NovaAmarracao();
      fim->Next = novo;
      fim = novo;
    }
  }
  if (Lista == ListaArmadurasCorrente) FimListaArmadurasCorrente = fim;
}
