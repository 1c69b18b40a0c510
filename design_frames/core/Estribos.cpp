// Stirrup choice along a run and the hoops with their cross ties.
#include "design_frames/core/Estribos.h"

#include "analysis/core/Vectores.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"

#include "workspace/core/CelulaGrelha.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <cmath>
#include <numbers>
#include <vector>

// The column results by the cells (0.1 m) of their two ends while an index lives.
struct ResultadosPorLugar {
  static constexpr double Celula = 0.1;
  std::unordered_map<CelulaGrelha, std::vector<std::pair<int, const ApontarS*>>, DispersaoCelula> celulas;
  std::vector<std::pair<int, const ApontarS*>> sempre;  // ends too far out for the grid
  static bool Cela(const Ponto& p, CelulaGrelha& c) {
    if (!(std::fabs(p.x) < 1e12 && std::fabs(p.y) < 1e12 && std::fabs(p.z) < 1e12)) return false;
    c = {std::int64_t(std::floor(p.x / Celula)), std::int64_t(std::floor(p.y / Celula)),
         std::int64_t(std::floor(p.z / Celula))};
    return true;
  }
};

namespace {

// Most ties one face can carry; a count beyond it comes from a corrupt result.
constexpr double MaximoPassos = 1000;

// A count from a result record: 0 when it is not a usable number.
double Contagem(double n, double lado) {
  if (!std::isfinite(n) || n <= 0 || n > 1e6) return 0;
  return std::fabs(lado) / n < 0.001 ? 0 : n;
}

// What one hoop is built from. Ost is the largest hoop of the run: the main bars
// lie inside it, and every hoop of the run wraps them, its inner face at the
// cover plus Ost from the concrete face, so a hoop of that diameter keeps the
// cover exactly and a thinner one a little more.
struct Aro {
  Ponto Base{};
  MTX3D E{};
  Ponto u{};
  double Dh = 0, Db = 0, c = 0, Ost = 0, b = 0, h = 0, OL = 0;
  double d = 0;  // the diameter of the hoop being laid, mm

  // How far the hoop's centre line lies outside the main bars' inner line (mm).
  double Envolve() const { return d; }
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

// An intermediate bar of the two faces a set of ties crosses: its place along
// the side the ties are spaced along (from the section centre) and its diameter,
// both in m.
struct BarraFace {
  double pos = 0, D = 0;
};

// The ties of one set. Largura: the side the ties are spaced along (b for the
// width set), Outro: the other side; Transposto: the legs run along e2 (depth set).
// Each leg is moved onto the intermediate bar of Barras nearest the place the
// count gives it, touching that bar on its inner side, so that it wraps the bar;
// two legs on one bar make one, and faces without intermediate bars get no
// legs. Without any bar laid through the hoop (Barras null) the legs stand at
// the counted places.
void Atilhos(const Aro& a, double O, double Largura, double Outro, double n, double Diam, bool Fecha,
             bool Transposto, const std::vector<BarraFace>* Barras, std::vector<Ponto>& pontos) {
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
  int nt = static_cast<int>(std::min(std::trunc(razao), MaximoPassos));
  if (nt <= 0) return;
  const double outro = Outro + a.Envolve() / 1000;
  // A point with the term across the spacing direction `e` and along it `f`.
  const auto ponto = [&](double ce, double de, double e, double cf, double df, double f) {
    return Transposto ? a.Ponto3(O, cf, df, ce, de, f, e) : a.Ponto3(O, ce, de, cf, df, e, f);
  };
  // The place (from the section centre, along the spacing) of each leg.
  const double d = a.Envolve() / 1000;
  const auto sobreBarra = [&](double x) {
    if (!Barras) return x;
    const BarraFace* melhor = &Barras->front();
    for (const BarraFace& b : *Barras)
      if (std::fabs(b.pos - x) < std::fabs(melhor->pos - x)) melhor = &b;
    const double lado = melhor->pos > 1e-9 ? -1.0 : 1.0;
    return melhor->pos + lado * (melhor->D + d) / 2;
  };
  if (Barras && Barras->empty()) nt = 0;
  std::vector<double> pernas;
  const auto junta = [&](double x) {
    x = sobreBarra(x);
    for (double p : pernas)
      if (std::fabs(p - x) < 0.001) return;
    pernas.push_back(x);
  };
  for (int i = 1; i <= nt; ++i) {
    const double y = m * g * i + a.OL / 1000 - Diam / 1000;
    const double lugar = std::fabs(Largura) / 2 - y - a.c - a.Ost / 1000;
    junta(lugar);
    if (2 * Diam / 1000 < Largura / 2 - a.c - y) junta(-lugar);
  }
  // Each leg from one face to the other, the next back, along the hoop between.
  double t = 1;
  for (double x : pernas) {
    pontos.push_back(ponto(t * a.c, t * a.Ost, t * outro, 0, 0, 2 * x));
    pontos.push_back(ponto(-t * a.c, -t * a.Ost, -t * outro, 0, 0, 2 * x));
    t = -t;
  }
  if (Fecha)
    pontos.push_back(ponto(t * a.c, t * a.Ost, t * outro, a.c, a.Ost, std::fabs(Largura) + a.Envolve() / 1000));
}

// The intermediate bars of the faces the ties of a set cross, at O along the run
// (every bar of Lista but the hoops, parallel to the run and through O). Largura:
// the side the ties are spaced along, Transposto as for Atilhos. Nenhuma: no bar
// at all passes through O.
std::vector<BarraFace> BarrasDasFaces(const Aro& a, Armadura Lista, double O, double Largura, double Outro,
                                      bool Transposto, bool& Nenhuma) {
  std::vector<BarraFace> r;
  Nenhuma = true;
  const Ponto e2{a.E[2][1], a.E[2][2], a.E[2][3]}, e3{a.E[3][1], a.E[3][2], a.E[3][3]};
  const Ponto centro{a.Base.x + O * a.u.x + a.Dh * e3.x + a.Db * e2.x, a.Base.y + O * a.u.y + a.Dh * e3.y + a.Db * e2.y,
                     a.Base.z + O * a.u.z + a.Dh * e3.z + a.Db * e2.z};
  const auto escalar = [](const Ponto& p, const Ponto& q) { return p.x * q.x + p.y * q.y + p.z * q.z; };
  for (Armadura b = Lista; b && b->Next; b = b->Next) {
    if (b->Tipo1 == T_T) continue;
    const Ponto d{b->P2.x - b->P1.x, b->P2.y - b->P1.y, b->P2.z - b->P1.z};
    const double L = std::sqrt(escalar(d, d));
    if (!(L > 1e-6) || std::fabs(escalar(d, a.u)) < 0.999 * L) continue;
    const Ponto q{centro.x - b->P1.x, centro.y - b->P1.y, centro.z - b->P1.z};
    const double t = escalar(q, d) / L;
    if (t < -1e-6 || t > L + 1e-6) continue;
    const Ponto rel{b->P1.x + t * d.x / L - centro.x, b->P1.y + t * d.y / L - centro.y, b->P1.z + t * d.z / L - centro.z};
    const double ao = escalar(rel, Transposto ? e3 : e2), atraves = escalar(rel, Transposto ? e2 : e3);
    Nenhuma = false;
    const double D = b->Dn / 1000.0;
    const double linha = a.c + a.Ost / 1000 + D / 2;  // a bar centre's distance from a face
    // On one of the two faces crossed, and not a corner bar of them.
    if (std::fabs(atraves) < std::fabs(Outro) / 2 - linha - 0.005) continue;
    if (std::fabs(ao) > std::fabs(Largura) / 2 - linha - 0.005) continue;
    r.push_back({ao, D});
  }
  return r;
}

// The run's column result: the last one starting at P along u, its bar drawn
// either way (from P along u, or ending at P against it).
bool ResultadoServe(const ApontarS& r, const Ponto& P, const Ponto& u) {
  const double L = std::max(Distancia(r.Pontos1, r.Pontos2), 0.0001);
  const double cosseno = ((r.Pontos2.x - r.Pontos1.x) * u.x + (r.Pontos2.y - r.Pontos1.y) * u.y +
                          (r.Pontos2.z - r.Pontos1.z) * u.z) / L;
  const bool frente = cosseno > 0.999 && Distancia(r.Pontos1, P) < 0.0999;
  const bool tras = cosseno < -0.999 && Distancia(r.Pontos2, P) < 0.0999;
  return frente || tras;
}

ResultadosPorLugar* ResultadosIndexados = nullptr;

const ApontarS* ResultadoDoTroco(const Ponto& P, const Ponto& u) {
  const ApontarS* achado = nullptr;
  if (!ResultadosIndexados) {
    for (const ApontarS* r = ListaResultadosPilares; r && r->Next; r = r->Next)
      if (ResultadoServe(*r, P, u)) achado = r;
    return achado;
  }
  // An end within 0.0999 m of P lies in P's cell or one beside it.
  int ultimo = -1;
  const auto tenta = [&](const std::pair<int, const ApontarS*>& e) {
    if (e.first > ultimo && ResultadoServe(*e.second, P, u)) {
      ultimo = e.first;
      achado = e.second;
    }
  };
  for (const auto& e : ResultadosIndexados->sempre) tenta(e);
  CelulaGrelha c;
  if (!ResultadosPorLugar::Cela(P, c)) return achado;
  for (std::int64_t i = -1; i <= 1; ++i)
    for (std::int64_t j = -1; j <= 1; ++j)
      for (std::int64_t k = -1; k <= 1; ++k) {
        const auto it = ResultadosIndexados->celulas.find(CelulaGrelha{c.x + i, c.y + j, c.z + k});
        if (it != ResultadosIndexados->celulas.end())
          for (const auto& e : it->second) tenta(e);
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

namespace {

// The stirrup pair of each sample along the run, in order, each over its stretch
// (from the end of the one before); stops at the first sample no pair serves.
struct TrocoEstribo {
  double x0 = 0, x1 = 0;  // along the run from the first sample's PontoSeccao, m
  int d = 0;
  double s = 0;
  int n = 0;  // the bar under the sample
};

std::vector<TrocoEstribo> EscolhaCorrida(PontoDimensionamento* Primeiro, const Ponto& Base, const Ponto& u, double fcd,
                                         double fsyd, double b, double h, bool& falhou) {
  std::vector<TrocoEstribo> v;
  falhou = false;
  const double fctd = (0.041548129 * fcd + 0.49313782) * 1000;
  const double Vc = 0.6 * fctd * b * h;
  const double tau2 = 0.3 * fcd * 1000;
  double smax = std::min(0.6, h);
  const auto x = [&](const Ponto& P) { return (P.x - Base.x) * u.x + (P.y - Base.y) * u.y + (P.z - Base.z) * u.z; };
  for (PontoDimensionamento* p = Primeiro; p && p->Next; p = p->Next) {
    const double Asw = std::isfinite(p->AswReq) ? p->AswReq : 0.0;
    const double V = 0.9 * h * Asw * fsyd * 1000 + Vc;
    if (V <= tau2 * b * h / 6) smax = std::min({0.3, 0.9 * h, smax});
    else if (V <= 2.0 / 3.0 * tau2 * b * h) smax = std::min({0.25, 0.5 * h, smax});
    else smax = std::min({0.2, 0.3 * h, smax});
    TrocoEstribo t;
    if (!EscolheEstribo(Asw, smax, DiametroMinimoEstribo, EspacamentoMinimoEstribo, t.d, t.s)) {
      falhou = true;
      break;
    }
    t.x0 = v.empty() ? 0.0 : v.back().x1;
    t.x1 = std::max(t.x0, x(p->PontoFim));
    if (!std::isfinite(t.x1)) t.x1 = t.x0;
    t.n = p->NumBarra;
    v.push_back(t);
  }
  return v;
}

// The stirrup pairs as they are laid. Stretches of one spacing are laid as one
// zone under the first pair's diameter: the zone takes the largest diameter asked
// along it. A stretch one spacing long or less between two closer ones would lay
// no hoop of its own and leave its whole spacing between theirs: it takes the
// wider of their spacings (with its own diameter, so no less steel than asked).
void AlisaTrocos(std::vector<TrocoEstribo>& v) {
  struct Zona {
    std::size_t i0 = 0, i1 = 0;
    double s = 0, x0 = 0, x1 = 0;
  };
  const auto zonas = [&] {
    std::vector<Zona> z;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!z.empty() && v[i].s == z.back().s) {
        z.back().i1 = i + 1;
        z.back().x1 = v[i].x1;
      } else {
        z.push_back({i, i + 1, v[i].s, v[i].x0, v[i].x1});
      }
    return z;
  };
  const std::vector<Zona> z = zonas();
  for (std::size_t k = 1; k + 1 < z.size(); ++k)
    if (z[k].x1 - z[k].x0 <= z[k].s + 1e-9 && z[k - 1].s < z[k].s && z[k + 1].s < z[k].s)
      for (std::size_t i = z[k].i0; i < z[k].i1; ++i) v[i].s = std::max(z[k - 1].s, z[k + 1].s);
  for (const Zona& x : zonas()) {
    int d = 0;
    for (std::size_t i = x.i0; i < x.i1; ++i) d = std::max(d, v[i].d);
    for (std::size_t i = x.i0; i < x.i1; ++i) v[i].d = d;
  }
}

}  // namespace

int DiametroEstriboCorrida(PontoDimensionamento* Primeiro, double fcd, double fsyd, double b, double h) {
  int maior = DiametroMinimoEstribo;
  if (!Primeiro || !Primeiro->Next || !(b > 0) || !(h > 0) || !(fcd > 0) || !(fsyd > 0)) return maior;
  bool falhou = false;
  for (const TrocoEstribo& t : EscolhaCorrida(Primeiro, Primeiro->PontoSeccao, {1, 0, 0}, fcd, fsyd, b, h, falhou))
    maior = std::max(maior, t.d);
  return maior;
}

std::vector<double> PosicoesEstribos(const std::vector<std::pair<double, double>>& Trocos,
                                     const std::vector<double>& Espacamentos, double Inicio, double Fim,
                                     bool FaceInicio, bool FaceFim, double c, std::vector<int>* Indices) {
  std::vector<double> xs;
  const std::size_t n = std::min(Trocos.size(), Espacamentos.size());
  if (n == 0 || !(Fim > Inicio) || !std::isfinite(Inicio) || !std::isfinite(Fim)) return xs;
  // The stretch holding x (the last one when x lies past them all).
  const auto em = [&](double x) {
    std::size_t k = 0;
    while (k + 1 < n && Trocos[k].second <= x) ++k;
    return k;
  };
  // The first hoop stands off a face by half its spacing, at most 50 mm, and never
  // nearer than the cover.
  const auto afasta = [&](double s) { return std::max(std::min(0.05, s / 2), c); };
  // Each face reads the spacing of the stretch the hoops lie in, a nanometre inside
  // it: a face on a sample's end (a column face 0.3 m from the node, the samples
  // every 0.1 m) lies a rounding either side of it, and the rounding differs with
  // the order the building was drawn in.
  const double a = Inicio + (FaceInicio ? afasta(Espacamentos[em(Inicio + 1e-9)]) : 0.0);
  const double b = Fim - (FaceFim ? afasta(Espacamentos[em(Fim - 1e-9)]) : 0.0);
  const auto junta = [&](double x, std::size_t k) {
    xs.push_back(x);
    if (Indices) Indices->push_back(int(k));
  };
  if (!(b > a)) {
    const double x = (Inicio + Fim) / 2;
    junta(x, em(x));
    return xs;
  }
  // Zones of one spacing over a..b; each is laid evenly, its spacing never above
  // the one asked, and a hoop stands at every change of spacing.
  std::size_t k = em(a);
  double z0 = a;
  junta(a, k);
  while (z0 < b - 1e-9) {
    std::size_t fimZona = k;
    while (fimZona + 1 < n && Trocos[fimZona].second < b && Espacamentos[fimZona + 1] == Espacamentos[k]) ++fimZona;
    const double z1 = std::min(b, fimZona + 1 < n ? Trocos[fimZona].second : b);
    const double s = Espacamentos[k];
    if (z1 > z0 + 1e-9) {
      const double passos = std::ceil((z1 - z0) / s - 1e-9);
      const int m = int(std::clamp(passos, 1.0, 1e6));
      for (int i = 1; i <= m; ++i) {
        const double x = i == m ? z1 : z0 + i * (z1 - z0) / m;
        // The hoop at a change of spacing takes the closer one.
        const std::size_t j = (i == m && fimZona + 1 < n && z1 < b) ? fimZona + 1 : k;
        junta(x, Espacamentos[j] < s ? j : k);
      }
    }
    z0 = z1;
    k = fimZona + 1 < n ? fimZona + 1 : fimZona;
    if (fimZona + 1 >= n) break;
  }
  return xs;
}

void DimensionaEstribos(const MTX3D& Eixos, PontoDimensionamento* Primeiro, Armadura Lista, double Dh, double Db,
                        double c, double Ost, double fcd, double fsyd, double b, double h, bool Pilar, double nb,
                        double nh, int OL, const std::vector<std::pair<double, double>>& Vaos) {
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

  bool falhou = false;
  std::vector<TrocoEstribo> trocos = EscolhaCorrida(Primeiro, a.Base, a.u, fcd, fsyd, b, h, falhou);
  if (falhou) MensagemDimensionamento(QStringLiteral("Section of beam cant absorve Transverse Effort"));
  AlisaTrocos(trocos);
  if (trocos.empty()) return;
  std::vector<std::pair<double, double>> limites;
  std::vector<double> espacamentos;
  for (const TrocoEstribo& t : trocos) {
    limites.push_back({t.x0, t.x1});
    espacamentos.push_back(t.s);
  }
  // The stretches between the faces of the members the run meets (the whole run
  // when none is given); the hoops stop where the stirrup choice failed, and that
  // end is not a face.
  const double fimEscolha = trocos.back().x1;
  std::vector<std::pair<double, double>> vaos = Vaos;
  if (vaos.empty()) vaos.push_back({0.0, fimEscolha});

  Armadura fim = Lista;
  while (fim->Next) fim = fim->Next;
  for (const auto& [inicio, fimVao] : vaos) {
    if (!(inicio < fimEscolha)) continue;
    const double ate = std::min(fimVao, fimEscolha);
    const bool face = !(falhou && fimVao > fimEscolha);
    std::vector<int> qual;
    const std::vector<double> xs = PosicoesEstribos(limites, espacamentos, std::max(0.0, inicio), ate, true, face, c, &qual);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      const double O = xs[i];
      const TrocoEstribo& t = trocos[std::size_t(qual[i])];
      // A hoop serves the steel between its neighbours (or the stretch's ends):
      // it takes the largest diameter any sample there asks, so a hoop where two
      // zones meet also carries the gap on the side of the zone it is not in.
      const double antes = i > 0 ? xs[i - 1] : std::max(0.0, inicio);
      const double depois = i + 1 < xs.size() ? xs[i + 1] : ate;
      int d = t.d;
      for (const TrocoEstribo& o : trocos)
        if (o.x0 < depois - 1e-9 && o.x1 > antes + 1e-9) d = std::max(d, o.d);
      a.d = d;
      // The hoop is of the bar under the sample it stands in: a zone of one spacing
      // may run on over a node into the run's next bar.
      const auto aqui = std::upper_bound(trocos.begin(), trocos.end(), O,
                                         [](double x, const TrocoEstribo& z) { return x < z.x1; });
      fim->n = aqui == trocos.end() ? trocos.back().n : aqui->n;
      fim->Tipo1 = T_T;
      fim->Tipo2 = T_Calculo;
      fim->Dn = d;
      fim->SarmT = t.s;
      fim->As_Calc_Efc1 = fim->As_Calc_Efc2 = 0;
      fim->P1 = a.Canto(O, 1, 1);
      fim->P2 = a.Canto(O, -1, 1);
      std::vector<Ponto> pontos{a.Canto(O, -1, -1), a.Canto(O, 1, -1), a.Canto(O, 1, 1)};
      if (Pilar) {
        bool nenhuma = true;
        const std::vector<BarraFace> largura = BarrasDasFaces(a, Lista, O, b, h, false, nenhuma);
        Atilhos(a, O, b, h, nB, Ob, true, false, nenhuma ? nullptr : &largura, pontos);
        const std::vector<BarraFace> altura = BarrasDasFaces(a, Lista, O, h, b, true, nenhuma);
        Atilhos(a, O, h, b, nH, Oh, false, true, nenhuma ? nullptr : &altura, pontos);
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

IndiceResultadosPilares::IndiceResultadosPilares() : indice(std::make_unique<ResultadosPorLugar>()) {
  ResultadosPorLugar* ind = indice.get();
  int n = 0;
  for (const ApontarS* r = ListaResultadosPilares; r && r->Next; r = r->Next, ++n) {
    CelulaGrelha a, b;
    if (!ResultadosPorLugar::Cela(r->Pontos1, a) || !ResultadosPorLugar::Cela(r->Pontos2, b)) {
      ind->sempre.push_back({n, r});
      continue;
    }
    ind->celulas[a].push_back({n, r});
    if (!(b == a)) ind->celulas[b].push_back({n, r});
  }
  anterior = ResultadosIndexados;
  ResultadosIndexados = ind;
}

IndiceResultadosPilares::~IndiceResultadosPilares() { ResultadosIndexados = anterior; }
