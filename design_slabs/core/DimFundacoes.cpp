// Footing design: reactions, sizing, foundation beams, continuous supports,
// reinforcement, types, the Sapata records, the footing bars and the sheets.
#include "design_slabs/core/DimFundacoes.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Progresso.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Reaccoes.h"
#include "design_frames/core/Recorte.h"
#include "design_frames/core/Vista3D.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/TextosPlanta.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <unordered_map>

std::vector<SapataCalculo> ListaSapatas;
Armadura ListaArmadurasFundacoes = nullptr;

namespace {

constexpr double PesoBetao = 25.0;      // kN/m3
constexpr double LadoMaximo = 20.0;     // m
constexpr double EspacamentoMaximo = 0.25;
// The longest continuous support a footing is designed along (as long as a bar may be).
constexpr double ComprimentoMaximoApoioContinuo = 1000.0;
// More bars than this in one layer of one footing come from no real geometry.
constexpr double BarrasMaximasCamada = 1.0e5;
const QString TituloFundacoes = QStringLiteral("Foundation");
const QString TextoErroResultados = QStringLiteral("Please Press Effort or Envelope!");

double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

// ---- Bars at the supports ----

// The supports of a list and the bars with an end at each (0.001 m), in list order.
struct IndiceApoios {
  std::vector<const Apontar*> apoios;             // ordinal - 1
  std::vector<std::vector<const Apontar*>> barras;  // per support, list order
  GrelhaPontos<int> grelha{0.001};

  explicit IndiceApoios(Aponta lista) {
    for (Aponta e = lista; e && e->Next; e = e->Next)
      if (e->Tipos == Apoio) {
        grelha.Junta(e->Pontos1, static_cast<int>(apoios.size()));
        apoios.push_back(e);
      }
    barras.resize(apoios.size());
    if (apoios.empty()) return;
    for (Aponta e = lista; e && e->Next; e = e->Next) {
      if (e->Tipos != Elmnt) continue;
      auto junta = [&](int k) {
        auto& v = barras[static_cast<size_t>(k)];
        if (v.empty() || v.back() != e) v.push_back(e);
      };
      grelha.ParaCada(e->Pontos1, junta);
      grelha.ParaCada(e->Pontos2, junta);
    }
  }
  // The first support within 0.0001 m of P; -1 when none.
  int ApoioEm(const Ponto& P) const {
    const int* k = grelha.ProcuraCom(P, [&](const Ponto& Q) { return DeterminaDistancia(P, Q) < 0.0001; });
    return k ? *k : -1;
  }
};

// What the eccentricity of a footing depends on besides its sizes.
struct DadosExcentricidade {
  bool apoio = false;
  bool f9 = false, f10 = false, f11 = false, f12 = false;
  bool grelha = false;
  double b = 0, h = 0, Db = 0, Dh = 0;
  double a2x = 0, a2y = 0, a3x = 0, a3y = 0;
};

DadosExcentricidade DadosDe(const IndiceApoios& I, const Ponto& centro) {
  DadosExcentricidade d;
  const int k = I.ApoioEm(centro);
  if (k < 0) return d;
  d.apoio = true;
  const Apontar& A = *I.apoios[static_cast<size_t>(k)];
  d.f9 = A.Int[9] == 1;
  d.f10 = A.Int[10] == 1;
  d.f11 = A.Int[11] == 1;
  d.f12 = A.Int[12] == 1;
  // The column: the last "RC Column" at the support, else the last bar.
  const Apontar* pilar = nullptr;
  for (const Apontar* b : I.barras[static_cast<size_t>(k)])
    if (b->Texto[2] == "RC Column") pilar = b;
  if (!pilar && !I.barras[static_cast<size_t>(k)].empty()) pilar = I.barras[static_cast<size_t>(k)].back();
  if (!pilar) return d;
  d.grelha = pilar->Texto[3] == "Contorno" || pilar->Texto[3] == "N Contorno";
  if (!d.grelha) {
    d.b = Finito(pilar->Int[2]);
    d.h = Finito(pilar->Int[3]);
    d.Db = Finito(pilar->Int[13]);
    d.Dh = Finito(pilar->Int[14]);
  }
  MTX3D E;
  try {
    E = EixosLocais(*pilar);
  } catch (const FalhaNumerica&) {
    return d;
  }
  d.a2x = E[2][1];
  d.a2y = E[2][2];
  d.a3x = E[3][1];
  d.a3y = E[3][2];
  return d;
}

// One direction of the eccentricity: flags (+) and (-), footing side B and the
// components of the column's local axes 2 and 3 along that direction.
double ExcentricidadeDireccao(const DadosExcentricidade& d, bool mais, bool menos, double B, double a2, double a3) {
  if (!mais && !menos) return (d.Db != 0 || d.Dh != 0) ? d.Db * a2 + d.Dh * a3 : 0.0;
  double e = d.grelha ? std::fabs(a3) * (B / 2 - d.h / 2)
                      : B / 2 - std::fabs(a2) * d.b / 2 - std::fabs(a3) * d.h / 2;
  if (menos) e = -e;
  return d.Db * a2 + e + d.Dh * a3;
}

void Excentricidade(const DadosExcentricidade& d, double bx, double by, double& ex, double& ey) {
  ex = ey = 0;
  if (!d.apoio) return;
  ex = ExcentricidadeDireccao(d, d.f9, d.f10, bx, d.a2x, d.a3x);
  ey = ExcentricidadeDireccao(d, d.f11, d.f12, by, d.a2y, d.a3y);
}

// ---- The columns' sections on a footing ----

// A corner this close outside a footing's side, or a footing's side this close
// beyond a property line, is on it (m).
constexpr double ToleranciaCantos = 1e-9;

// The plan corners of the sections of the members standing on support point P: every
// bar with an end there that rises or falls from it at least as steeply as it runs
// along the plan (a column, upright or leaning), but the floor grillage's; its section
// b along its local axis 2 and h along axis 3, offset by Db and Dh, as the plans draw it.
void CantosPilares(const std::vector<const Apontar*>& barras, const Ponto& P, std::vector<Ponto>& cantos) {
  for (const Apontar* b : barras) {
    if (b->Texto[3] == "Contorno" || b->Texto[3] == "N Contorno") continue;
    const double dz = std::fabs(b->Pontos2.z - b->Pontos1.z);
    if (!(dz > 0.001) || !(dz >= std::hypot(b->Pontos2.x - b->Pontos1.x, b->Pontos2.y - b->Pontos1.y))) continue;
    MTX3D E;
    try {
      E = EixosLocais(*b);
    } catch (const FalhaNumerica&) {
      continue;
    }
    const double B = Finito(b->Int[2]), H = Finito(b->Int[3]), Db = Finito(b->Int[13]), Dh = Finito(b->Int[14]);
    std::array<Ponto, 4> q;
    bool finitos = true;
    size_t k = 0;
    for (const double sb : {-1.0, 1.0})
      for (const double sh : {-1.0, 1.0}) {
        const double w = Db + sb * B / 2, u = Dh + sh * H / 2;
        q[k] = Ponto{P.x + w * E[2][1] + u * E[3][1], P.y + w * E[2][2] + u * E[3][2], P.z};
        finitos = finitos && std::isfinite(q[k].x) && std::isfinite(q[k].y);
        ++k;
      }
    if (finitos) cantos.insert(cantos.end(), q.begin(), q.end());
  }
}

// The column faces a footing's depth and ties are measured from: bmin along bx and
// hmin across, lowered to the narrowest width of its columns' sections along and
// across it where that is less (a 0.3 x 0.6 column turned square is 0.3 wide across
// its footing's by).
void AjustaFacesPilares(SapataCalculo& s) {
  const std::vector<Ponto>& c = s.cantosPilares;
  for (size_t i = 0; i + 4 <= c.size(); i += 4) {
    double u0 = std::numeric_limits<double>::max(), u1 = -u0, v0 = u0, v1 = -u0;
    for (size_t k = i; k < i + 4; ++k) {
      const double u = c[k].x * s.ux + c[k].y * s.uy, v = -c[k].x * s.uy + c[k].y * s.ux;
      u0 = std::min(u0, u);
      u1 = std::max(u1, u);
      v0 = std::min(v0, v);
      v1 = std::max(v1, v);
    }
    if (u1 - u0 < s.bmin - ToleranciaCantos) s.bmin = u1 - u0;
    if (v1 - v0 < s.hmin - ToleranciaCantos) s.hmin = v1 - v0;
  }
}

// How far the furthest corner stands beyond the sides of a footing centred on C, bx
// along (ux, uy) and by across: along bx (u) and across (v), 0 or less when inside.
struct ForaSapata {
  double u = -std::numeric_limits<double>::max(), v = -std::numeric_limits<double>::max();
  bool Dentro() const { return u <= ToleranciaCantos && v <= ToleranciaCantos; }
};
ForaSapata CantosFora(const std::vector<Ponto>& cantos, const Ponto& C, double ux, double uy, double bx, double by) {
  ForaSapata f;
  for (const Ponto& Q : cantos) {
    const double dx = Q.x - C.x, dy = Q.y - C.y;
    f.u = std::max(f.u, std::fabs(dx * ux + dy * uy) - bx / 2);
    f.v = std::max(f.v, std::fabs(-dx * uy + dy * ux) - by / 2);
  }
  if (!std::isfinite(f.u) || !std::isfinite(f.v)) f.u = f.v = std::numeric_limits<double>::max();
  return f;
}

// The sides bx (along u) and by of a footing grown 0.1 m at a time until they hold
// every corner, its centre at centro(bx, by); a side whose growth brings no corner
// nearer (a column beyond the edge a property line keeps) stays as it is. Sizes
// that hold them already are kept.
template <class Centro>
void CresceAteConter(const std::vector<Ponto>& cantos, double ux, double uy, double& bx, double& by,
                     double maximoX, Centro centro) {
  ForaSapata f = CantosFora(cantos, centro(bx, by), ux, uy, bx, by);
  while (!f.Dentro() && bx - maximoX <= LadoMaximo && by <= LadoMaximo) {
    const double nbx = f.u > ToleranciaCantos ? bx + 0.1 : bx, nby = f.v > ToleranciaCantos ? by + 0.1 : by;
    const ForaSapata g = CantosFora(cantos, centro(nbx, nby), ux, uy, nbx, nby);
    bool cresceu = false;
    if (nbx != bx && g.u < f.u - 1e-12) {
      bx = nbx;
      cresceu = true;
    }
    if (nby != by && g.v < f.v - 1e-12) {
      by = nby;
      cresceu = true;
    }
    if (!cresceu) break;
    f = CantosFora(cantos, centro(bx, by), ux, uy, bx, by);
  }
}

// The outermost of two property lines on one side (below: the smaller); a side
// without a line (infinite) takes the other's.
double LinhaExterior(double a, double b, bool abaixo) {
  if (!std::isfinite(a)) return b;
  if (!std::isfinite(b)) return a;
  return abaixo ? std::min(a, b) : std::max(a, b);
}

// ---- Foundation beams ----

struct VigaEquilibrio {
  int n = 0;  // bar number
  const Apontar* barra = nullptr;
  double L = 0, E = 0, I2 = 0, k = 0, kx = 0, ky = 0;
};

struct VigasSapata {
  std::vector<VigaEquilibrio> x, outras;  // beams along x; the others
  bool fx = false, fy = false;
  double Sx = 0, Sy = 0;
  QStringList avisos;  // beams with a vertical axis 2
};

// The beams among `barras` (bars with an end at the centre): exactly "RC Beam".
VigasSapata ProcuraVigas(const std::vector<std::pair<int, const Apontar*>>& barras) {
  VigasSapata v;
  for (const auto& [n, b] : barras) {
    if (!(b->Texto[2] == "RC Beam")) continue;
    const double dx = std::fabs(b->Pontos2.x - b->Pontos1.x), dy = std::fabs(b->Pontos2.y - b->Pontos1.y);
    VigaEquilibrio e;
    e.n = n;
    e.barra = b;
    std::vector<VigaEquilibrio>* lista = nullptr;
    if (dx > 0.0001 && dy < 0.0001) {
      lista = &v.x;
      v.fx = true;
    } else if (dy > 0.0001) {
      lista = &v.outras;
      v.fy = true;
      if (dx > 0.0001) v.fx = true;
    }
    if (!lista) continue;
    e.L = DeterminaDistancia(b->Pontos1, b->Pontos2);
    e.E = Finito(b->Int[7]);
    e.I2 = Finito(b->Int[5]);
    e.k = e.L > 0 ? 6 * e.E * e.I2 / e.L : 0.0;
    MTX3D Ax;
    try {
      Ax = EixosLocais(*b);
    } catch (const FalhaNumerica&) {
      continue;
    }
    if (std::fabs(Ax[2][3]) > 0.1) {
      v.avisos << QStringLiteral("Found a beam ") + QString::number(NumeroVistaBarra(b)) +
                      QStringLiteral(" with the axis 2 with vertical direction, not considered!");
      continue;
    }
    e.kx = std::fabs(Ax[2][1]) * e.k;
    e.ky = std::fabs(Ax[2][2]) * e.k;
    v.Sx += e.kx;
    v.Sy += e.ky;
    lista->push_back(e);
  }
  return v;
}

// One beam's share of the balancing moment at the footing centre, applied to one
// pair of end-force and end-displacement rows.
void CorrigeLinhas(const VigaEquilibrio& e, const Ponto& centro, double Sy, double Sx, double Mex, double Mey,
                   std::array<double, 13>& F, std::array<double, 13>& D) {
  double Mx = std::fabs(Sx) <= 0.00001 ? 0.0 : Mey * e.kx / Sx;
  double My = std::fabs(Sy) <= 0.00001 ? 0.0 : Mex * e.ky / Sy;
  const Apontar& b = *e.barra;
  if (b.Pontos2.y < b.Pontos1.y) Mx = -Mx;
  if (b.Pontos2.x < b.Pontos1.x) My = -My;
  const double M = Mx + My;
  if (M == 0 || e.L <= 0) return;
  const bool extremo1 = DeterminaDistancia(b.Pontos1, centro) < 0.0001;
  if (extremo1) F[5] += M;
  else F[11] += M;
  F[3] -= M / e.L;
  F[9] -= M / e.L;
  const double EI = 6 * e.E * 1000000 * e.I2;
  if (EI != 0) {
    if (extremo1) D[5] += 2 * M * e.L / EI;
    else D[5] -= M * e.L / EI;
  }
}

// ---- The end forces the last run corrected ----

// Rows of the corrected bars: original and corrected end forces and displacements
// per slot (the single case, or each combination and state).
struct LinhasBarra {
  std::vector<std::array<double, 13>> F0, D0, F1, D1;
};
struct CopiaCorreccao {
  bool envolvente = false;
  size_t combinacoes = 0, barras = 0;
  std::map<int, LinhasBarra> linhas;
} Copia;

// Slots of the store: the single case, or (c, s) for every combination and state.
struct Ranhura {
  MTRZ_Type2* F;
  MTRZ_Type2* D;
  int c, s;
};
std::vector<Ranhura> Ranhuras(bool envolvente) {
  std::vector<Ranhura> r;
  if (!envolvente) {
    r.push_back({&EsforcosBarras, &DeslocamentosBarras, 0, 0});
    return r;
  }
  const size_t nC = std::min(EsforcosCombinacoes.size(), DeslocamentosCombinacoes.size());
  for (size_t c = 1; c < nC; ++c)
    for (size_t s = 1; s <= 2 && s < EsforcosCombinacoes[c].size() && s < DeslocamentosCombinacoes[c].size(); ++s)
      r.push_back({&EsforcosCombinacoes[c][s], &DeslocamentosCombinacoes[c][s], static_cast<int>(c),
                   static_cast<int>(s)});
  return r;
}

bool TemLinha(const Ranhura& r, int n) {
  return n >= 0 && static_cast<size_t>(n) < r.F->size() && static_cast<size_t>(n) < r.D->size();
}

// Context of one run.
struct Corrida {
  bool envolvente = false;
  std::vector<Ranhura> ranhuras;
  std::vector<const Apontar*> combinacoes;  // ordinal - 1
  bool avisoMostrado = false;
  QStringList* mensagens = nullptr;
  std::set<int> corrigidas;
};

// The loads of the combinations gathered for rebuilding polynomials while it lives.
struct CombinacoesPreparadas {
  explicit CombinacoesPreparadas(bool activa) : activa(activa) {
    if (activa) PreparaCombinacoes(ListaCalculo, MatrizesT);
  }
  ~CombinacoesPreparadas() {
    if (activa) LibertaCombinacoes();
  }
  CombinacoesPreparadas(const CombinacoesPreparadas&) = delete;
  CombinacoesPreparadas& operator=(const CombinacoesPreparadas&) = delete;
  bool activa;
};

// Rebuilds the polynomials of bar n in every combination and state.
void RefazPolinomiosComb(const Corrida& k, const Apontar& barra, int n) {
  const double L = DeterminaDistancia(barra.Pontos1, barra.Pontos2);
  for (const Ranhura& r : k.ranhuras) {
    if (static_cast<size_t>(r.c) > k.combinacoes.size()) continue;
    DefineEquacoes_XELM(barra, r.c, r.s, n, L);
    DefineEquacoes_CargaFS(barra, *k.combinacoes[static_cast<size_t>(r.c) - 1], n, r.c, r.s, L);
  }
}

// Puts back the end forces of the previous run's corrections when the store is
// still the one that run left; otherwise (a new analysis) forgets them.
void RepoeCopia(const Corrida& k, const std::vector<const Apontar*>& barras) {
  const size_t nb = barras.size();
  bool igual = Copia.envolvente == k.envolvente && Copia.barras == nb &&
               Copia.combinacoes == EsforcosCombinacoes.size() && !Copia.linhas.empty();
  for (auto it = Copia.linhas.begin(); igual && it != Copia.linhas.end(); ++it) {
    const LinhasBarra& l = it->second;
    if (l.F1.size() != k.ranhuras.size()) igual = false;
    for (size_t i = 0; igual && i < k.ranhuras.size(); ++i) {
      const Ranhura& r = k.ranhuras[i];
      if (!TemLinha(r, it->first) || (*r.F)[static_cast<size_t>(it->first)] != l.F1[i] ||
          (*r.D)[static_cast<size_t>(it->first)] != l.D1[i])
        igual = false;
    }
  }
  if (igual) {
    for (const auto& [n, l] : Copia.linhas) {
      for (size_t i = 0; i < k.ranhuras.size(); ++i) {
        (*k.ranhuras[i].F)[static_cast<size_t>(n)] = l.F0[i];
        (*k.ranhuras[i].D)[static_cast<size_t>(n)] = l.D0[i];
      }
      if (k.envolvente && n >= 1 && static_cast<size_t>(n) <= nb) RefazPolinomiosComb(k, *barras[static_cast<size_t>(n) - 1], n);
    }
  }
  Copia = CopiaCorreccao{};
  Copia.envolvente = k.envolvente;
  Copia.barras = nb;
  Copia.combinacoes = EsforcosCombinacoes.size();
}

// Keeps bar n's rows before its first correction of the run.
void GuardaOriginal(const Corrida& k, int n) {
  if (Copia.linhas.count(n)) return;
  LinhasBarra& l = Copia.linhas[n];
  for (const Ranhura& r : k.ranhuras) {
    l.F0.push_back(TemLinha(r, n) ? (*r.F)[static_cast<size_t>(n)] : std::array<double, 13>{});
    l.D0.push_back(TemLinha(r, n) ? (*r.D)[static_cast<size_t>(n)] : std::array<double, 13>{});
  }
}

// After the run: the corrected rows, to recognise the store the run leaves.
void GuardaCorrigidas(const Corrida& k) {
  for (auto& [n, l] : Copia.linhas) {
    l.F1.clear();
    l.D1.clear();
    for (const Ranhura& r : k.ranhuras) {
      l.F1.push_back(TemLinha(r, n) ? (*r.F)[static_cast<size_t>(n)] : std::array<double, 13>{});
      l.D1.push_back(TemLinha(r, n) ? (*r.D)[static_cast<size_t>(n)] : std::array<double, 13>{});
    }
  }
}

// The notice of the first foundation-beam search of a run.
void AvisoExcentricidade(Corrida& k) {
  if (k.avisoMostrado) return;
  k.avisoMostrado = true;
  MensagemInfo(QStringLiteral(
      "In case of excentricity of foundations will be necessary recalculate the reinforcement! (The deflection of "
      "foundation beams couldnt be identical to structure for excentricity)!"));
}

// The correction of one footing's beams in every slot of the store; the single
// case's polynomials are rebuilt by the caller, the combinations' here.
void CorrigeVigas(Corrida& k, const VigasSapata& v, const Ponto& centro, double Mex, double Mey) {
  for (const auto* lista : {&v.x, &v.outras})
    for (const VigaEquilibrio& e : *lista) {
      GuardaOriginal(k, e.n);
      k.corrigidas.insert(e.n);
      for (const Ranhura& r : k.ranhuras)
        if (TemLinha(r, e.n))
          CorrigeLinhas(e, centro, v.Sy, v.Sx, Mex, Mey, (*r.F)[static_cast<size_t>(e.n)],
                        (*r.D)[static_cast<size_t>(e.n)]);
      if (k.envolvente) RefazPolinomiosComb(k, *e.barra, e.n);
    }
}

// ---- Prompts ----

// A positive number asked until it is one; Cancel gives the default. Each answer
// refused is said why at once, before the prompt comes again.
double PedeNumeroPositivo(const QString& prompt, const QString& defeito) {
  for (;;) {
    const auto t = caixas().Entrada(TituloFundacoes, prompt, defeito);
    const QString texto = (t ? *t : defeito).trimmed();
    double v = 0;
    if (!LerNumero(texto, v)) {
      RecusaResposta(QStringLiteral("Value is not a number: ") + texto);
      continue;
    }
    if (v > 0) return v;
    RecusaResposta(prompt.section(QLatin1Char('['), 0, 0).trimmed() + QStringLiteral(" must be positive!"));
  }
}

double PedeRelacao(double N, double Mx, double My) {
  const QString prompt = QStringLiteral("N(") + ValorToStr(std::fabs(N)) + QStringLiteral(" kN) ") +
                         QStringLiteral("relation between Mx(") + ValorToStr(std::fabs(Mx)) +
                         QStringLiteral(" kNm) and My(") + ValorToStr(std::fabs(My)) + QStringLiteral(" kNm) ");
  for (;;) {
    const auto t = caixas().Entrada(
        QStringLiteral("Define relation on foundation between bx and by, value accepted between [1,2] ?"), prompt,
        QStringLiteral("1"));
    const QString texto = (t ? *t : QStringLiteral("1")).trimmed();
    double r = 0;
    if (!LerNumero(texto, r))
      RecusaResposta(QStringLiteral("Value is not a number: ") + texto);
    else if (r >= 1 && r <= 2)
      return r;
    else
      RecusaResposta(QStringLiteral("The relation between bx and by must lie between 1 and 2!"));
  }
}

// ---- Texts ----

// Appends to a footing's labels, at most 25 characters in all.
void JuntaRotulo(Strng& destino, const QString& texto) { destino = (destino.toQString() + texto).left(Strng::Max); }
QString JuntaRotulos(const Strng& a, const Strng& b) {
  if (a.empty()) return b.toQString();
  if (b.empty()) return a.toQString();
  return a.toQString() + QStringLiteral(", ") + b.toQString();
}

// A number in fixed notation, at least `largura` characters, left-padded with blanks.
QString Numero(double v, int largura, int decimais) {
  return QStringLiteral("%1").arg(Finito(v), largura, 'f', decimais);
}

double AlturaSapata(double bx, double by, double bmin, double hmin) {
  return std::max(0.3, std::max((bx - bmin) / 2, (by - hmin) / 2) / 2);
}

// ---- Footing bars ----

void AcrescentaBarra(Armadura& fim, const Ponto& P1, const Ponto& P2, int Dn) {
  fim->P1 = P1;
  fim->P2 = P2;
  fim->Tipo1 = T_P3;
  fim->Tipo2 = T_Calculo;
  fim->Dn = Dn;
  fim->AmarrarP1 = new AmarracaoP();
  fim->AmarrarP2 = new AmarracaoP();
  auto* n = new ArmaduraP();
  n->Last = fim;
  fim->Next = n;
  fim = n;
}

}  // namespace

// ---- Public pieces ----

double MaiorRealFundacoes(double a, double b) { return b >= a ? b : a; }

PressoesBordo PressoesCaso(const CasoSapata& c, double ux, double uy, double bx, double by, double h, double mu,
                           double mv) {
  PressoesBordo p;
  const double A = bx * by;
  if (!(A > 0)) return p;
  // The moment about the footing's axis across bx bends the soil along bx.
  p.Mu = std::fabs(c.My * ux - c.Mx * uy) + mu;
  p.Mv = std::fabs(c.Mx * ux + c.My * uy) + mv;
  const double s0 = (PesoBetao * h * A + c.N) / A;
  p.su = 6 * p.Mu / (A * bx);
  p.sv = 6 * p.Mv / (A * by);
  p.maxima = s0 + p.su + p.sv;
  p.minima = s0 - p.su - p.sv;
  return p;
}

void EscolheArmaduraSapata(int a, int& n, int& D, double& s, double B, double As, double c, double smax) {
  static const int diametros[] = {6, 8, 10, 12, 16, 20, 25, 32};
  n = 0;
  D = 0;
  s = 0;
  const double A = std::fabs(Finito(As)) / 10000;
  for (int d : diametros) {
    if (d < DiametroMinimoSapata || d > DiametroMaximoSapata) continue;
    const double Dm = d / 1000.0, barra = std::numbers::pi * Dm * Dm / 4;
    // A count beyond a million bars cannot fit any footing: it stays there.
    n = static_cast<int>(std::min(std::trunc(A / barra + 1), 1.0e6));
    n = std::max(n, 2);
    const double w = B - 2 * c - 2 * a / 1000.0 - n * Dm;
    s = w / (n - 1);
    if (s > smax) {
      s = smax;
      n = static_cast<int>(std::clamp(std::trunc(w / smax) + 2, 2.0, 1.0e6));
    }
    D = d;
    const double fornecida = n * barra;
    if (s > std::max(Dm, 0.02) && fornecida > A && s > 0.072) return;
  }
}

bool ProcuraSapataIgual(const std::vector<SapataCalculo>& lista, size_t i, QString& Nome) {
  if (i >= lista.size()) return false;
  const Apontar& F = lista[i].F;
  for (size_t j = 0; j < i; ++j) {
    const Apontar& G = lista[j].F;
    if (std::fabs(G.Int[7] - F.Int[7]) < 0.001 && std::fabs(G.Int[8] - F.Int[8]) < 0.001 &&
        std::fabs(G.Int[9] - F.Int[9]) < 0.001) {
      Nome = G.Texto[2].toQString();
      return true;
    }
  }
  return false;
}

void DeterminaExcentricidade(double& ex, double& ey, const Apontar& F, QStringList& mensagens) {
  const IndiceApoios I(ListaCalculo);
  const DadosExcentricidade d = DadosDe(I, F.Pontos1);
  if (!d.apoio) mensagens << QStringLiteral("Erro na procura de apoio!");
  Excentricidade(d, F.Int[7], F.Int[8], ex, ey);
}

bool VigasDeEquilibrio(const Apontar& F, bool& fx, bool& fy, double Mey, double Mex, bool Final,
                       QStringList& mensagens) {
  std::vector<std::pair<int, const Apontar*>> barras;
  int n = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++n;
    if (DeterminaDistancia(e->Pontos1, F.Pontos1) < 0.0001 || DeterminaDistancia(e->Pontos2, F.Pontos1) < 0.0001)
      barras.emplace_back(n, e);
  }
  const VigasSapata v = ProcuraVigas(barras);
  mensagens << v.avisos;
  fx = v.fx;
  fy = v.fy;
  if (Final) {
    Corrida k;
    k.envolvente = NumCasos > 1;
    k.ranhuras = Ranhuras(k.envolvente);
    for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
      if (e->Tipos == Comb) k.combinacoes.push_back(e);
    const CombinacoesPreparadas preparadas(k.envolvente);
    CorrigeVigas(k, v, F.Pontos1, -Mex, -Mey);
    if (!k.envolvente) CalculaEqu();
  }
  return !v.x.empty() || !v.outras.empty();
}

void ReiniciaEstadoFundacoes() {
  ListaSapatas.clear();
  LibertaArmaduras(ListaArmadurasFundacoes);
  Copia = CopiaCorreccao{};
}

// ---- The run ----

namespace {
// The steps of a footing run, in the order DimensionaFundacoes takes them.

// 1. The bars of the calculation list; its combinations and result slots go to k.
std::vector<const Apontar*> IniciaCorrida(Corrida& k) {
  std::vector<const Apontar*> barras;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos == Elmnt) barras.push_back(e);
    else if (e->Tipos == Comb) k.combinacoes.push_back(e);
  }
  k.ranhuras = Ranhuras(k.envolvente);
  return barras;
}

// The footing records of the previous run leave the calculation list.
void RetiraSapatasAnteriores() {
  for (Aponta e = ListaCalculo; e && e->Next;) e = e->Tipos == Sapata ? RemoveRegisto(ListaCalculo, e) : e->Next;
  ListaSapatas.clear();
  LibertaArmaduras(ListaArmadurasFundacoes);
}

// 2. The support reactions of every case: the present one, or every combination
// and state of the envelope. Per support (ordinal - 1) its reaction rows.
std::vector<std::vector<LinhaReaccao>> ReaccoesFundacoes(bool envolvente, size_t apoios) {
  std::vector<std::vector<LinhaReaccao>> R(apoios);
  auto junta = [&](const std::vector<LinhaReaccao>& Rc) {
    for (size_t a = 0; a < apoios; ++a) R[a].push_back(a + 1 < Rc.size() ? Rc[a + 1] : LinhaReaccao{});
  };
  if (!envolvente) {
    junta(ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false));
    return R;
  }
  MensagemInfo(QStringLiteral("Reactions from envelope (only maximum values)"));
  const std::vector<const Apontar*> combinacoes = CombinacoesDaLista(ListaCalculo);
  const size_t nC = std::min(combinacoes.size(), EsforcosCombinacoes.size());
  for (size_t c = 1; c < nC; ++c)
    for (size_t s = 1; s <= 2 && s < EsforcosCombinacoes[c].size(); ++s)
      junta(ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosCombinacoes[c][s], false, combinacoes[c],
                           static_cast<int>(s)));
  return R;
}

// The bar ends by bar number (from 1), for the foundation beams.
GrelhaPontos<int> ExtremosDasBarras(const std::vector<const Apontar*>& barras) {
  GrelhaPontos<int> extremos(0.0001);
  for (size_t i = 0; i < barras.size(); ++i) {
    extremos.Junta(barras[i]->Pontos1, static_cast<int>(i) + 1);
    extremos.Junta(barras[i]->Pontos2, static_cast<int>(i) + 1);
  }
  return extremos;
}

// Int[3] the most compressive N, Int[4] and Int[5] the moments of largest
// magnitude with their signs, and the most tensile N, from the footing's cases.
void ResumeCasos(SapataCalculo& s) {
  double N = s.casos.empty() ? 0.0 : -std::numeric_limits<double>::max(), Mx = 0, My = 0, T = 0;
  for (const CasoSapata& c : s.casos) {
    N = std::max(N, c.N);
    T = std::min(T, c.N);
    if (std::fabs(c.Mx) > std::fabs(Mx)) Mx = c.Mx;
    if (std::fabs(c.My) > std::fabs(My)) My = c.My;
  }
  s.F.Int[3] = N;
  s.F.Int[4] = Mx;
  s.F.Int[5] = My;
  s.traccao = T;
}

// 3. One footing per support: its reactions, the smallest section of its bars and its label.
void ListaDeSapatas(std::vector<SapataCalculo>& S, const IndiceApoios& I,
                    const std::vector<std::vector<LinhaReaccao>>& R) {
  S.resize(I.apoios.size());
  for (size_t a = 0; a < I.apoios.size(); ++a) {
    SapataCalculo& s = S[a];
    const Apontar& A = *I.apoios[a];
    s.apoio = &A;
    s.numeroApoio = static_cast<int>(a) + 1;
    s.F.Tipos = Sapata;
    s.F.Pontos1 = A.Pontos1;
    s.F.Texto[1] = A.Texto[1];
    s.pontosApoio = {A.Pontos1};
    s.casos.clear();
    for (const LinhaReaccao& linha : R[a]) {
      LinhaReaccao r;
      // Rounding residues of the analysis (a vertical column's moments of 1e-13 kNm)
      // would decide which side grows first: they count as 0.
      double maior = 0;
      for (size_t j = 1; j <= 6; ++j) {
        r[j] = Finito(linha[j]);
        maior = std::max(maior, std::fabs(r[j]));
      }
      for (size_t j = 1; j <= 6; ++j) {
        if (std::fabs(r[j]) <= 1e-10 * maior) r[j] = 0.0;
        if (j != 3 && j != 4 && j != 5 && std::fabs(r[j]) > std::fabs(s.F.Int[j])) s.F.Int[j] = r[j];
      }
      s.casos.push_back({r[3], r[4], r[5]});
    }
    ResumeCasos(s);
    s.cantosPilares.clear();
    CantosPilares(I.barras[a], A.Pontos1, s.cantosPilares);
    for (const Apontar* b : I.barras[a]) {
      s.bmin = std::min(s.bmin, Finito(b->Int[2]));
      s.hmin = std::min(s.hmin, Finito(b->Int[3]));
      const double fcd = Finito(b->Int[12]);
      if (fcd > 0 && (s.fcd <= 0 || fcd < s.fcd)) s.fcd = fcd;
      if (!s.F.Texto[5].empty()) JuntaRotulo(s.F.Texto[5], QStringLiteral(", "));
      if (b->Texto[2].toQString().contains(QStringLiteral("RC Beam"))) JuntaRotulo(s.F.Texto[5], QStringLiteral("Beam "));
      JuntaRotulo(s.F.Texto[5], b->Texto[5].toQString());
      s.F.Texto[4] = b->Texto[4];
    }
    AjustaFacesPilares(s);
  }
}

// A support named as the Reactions list numbers it, with its point.
QString NomeApoio(const SapataCalculo& s) {
  const Ponto P = s.apoio ? s.apoio->Pontos1 : s.F.Pontos1;
  return QStringLiteral("Support [") + QString::number(s.numeroApoio) + QStringLiteral("] (") + ValorToStr(P.x) +
         QStringLiteral(", ") + ValorToStr(P.y) + QStringLiteral(", ") + ValorToStr(P.z) + QStringLiteral(")");
}

// The supports a footing carries, as the messages name them.
QString NomesApoios(const SapataCalculo& s) { return s.nomesApoios.isEmpty() ? NomeApoio(s) : s.nomesApoios; }

// A support pulled in some case, or pushed in none, is named with that load.
void AvisosTraccao(const std::vector<SapataCalculo>& S, QStringList& mensagens) {
  for (const SapataCalculo& s : S) {
    if (s.traccao >= 0 && s.F.Int[3] > 0) continue;
    mensagens << QStringLiteral("Found one foundation with negative load or zero, please correct! ") + NomeApoio(s) +
                     QStringLiteral(": N = ") + ValorToStr(s.traccao < 0 ? s.traccao : s.F.Int[3]) +
                     QStringLiteral(" kN");
  }
}

// 6. The footings of the supports along one continuous support become one: centred
// at its middle, running along it, loaded by the sum of their reactions case by
// case with their moments about the new centre.
void JuntaApoiosContinuos(std::vector<SapataCalculo>& S) {
  std::vector<bool> removida(S.size(), false);
  std::vector<std::pair<double, size_t>> porX;  // support points by x
  for (size_t i = 0; i < S.size(); ++i) porX.emplace_back(S[i].F.Pontos1.x, i);
  std::sort(porX.begin(), porX.end());
  for (Aponta c = ListaCalculo; c && c->Next; c = c->Next) {
    if (c->Tipos != ApoC) continue;
    const Ponto P1 = c->Pontos1, P2 = c->Pontos2;
    const double x0 = std::min(P1.x, P2.x) - 0.001, x1 = std::max(P1.x, P2.x) + 0.001;
    std::vector<size_t> juntas;
    for (auto it = std::lower_bound(porX.begin(), porX.end(), std::make_pair(x0, size_t{0}));
         it != porX.end() && it->first <= x1; ++it) {
      const size_t i = it->second;
      if (!removida[i] && !S[i].continua && PontoEntrePontos(P1, P2, S[i].F.Pontos1)) juntas.push_back(i);
    }
    if (juntas.empty()) continue;
    std::sort(juntas.begin(), juntas.end());
    SapataCalculo& K = S[juntas[0]];
    const Ponto C{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2, (P1.z + P2.z) / 2};
    std::vector<CasoSapata> soma(K.casos.size());
    double R1 = 0, R2 = 0, R6 = 0;
    QString rotulos, nomes;
    for (size_t i : juntas) {
      const SapataCalculo& J = S[i];
      nomes += (nomes.isEmpty() ? QString() : QStringLiteral(", ")) + NomeApoio(J);
      const double dx = J.F.Pontos1.x - C.x, dy = J.F.Pontos1.y - C.y;
      for (size_t k = 0; k < soma.size() && k < J.casos.size(); ++k) {
        const CasoSapata& q = J.casos[k];
        soma[k].N += q.N;
        soma[k].Mx += q.Mx + q.N * dy;
        soma[k].My += q.My - q.N * dx;
      }
      R1 += J.F.Int[1];
      R2 += J.F.Int[2];
      R6 += J.F.Int[6];
      K.bmin = std::min(K.bmin, J.bmin);
      K.hmin = std::min(K.hmin, J.hmin);
      if (J.fcd > 0 && (K.fcd <= 0 || J.fcd < K.fcd)) K.fcd = J.fcd;
      rotulos = JuntaRotulos(Strng(rotulos.left(Strng::Max)), J.F.Texto[5]);
      if (i != juntas[0]) removida[i] = true;
    }
    std::vector<Ponto> pontos{P1, P2};
    for (size_t i : juntas) pontos.insert(pontos.end(), S[i].pontosApoio.begin(), S[i].pontosApoio.end());
    K.pontosApoio = std::move(pontos);
    std::vector<Ponto> cantos;
    for (size_t i : juntas) cantos.insert(cantos.end(), S[i].cantosPilares.begin(), S[i].cantosPilares.end());
    K.cantosPilares = std::move(cantos);
    std::vector<CargaApoio> cargas;
    for (size_t i : juntas) cargas.push_back({S[i].F.Pontos1, S[i].casos});
    K.cargas = std::move(cargas);
    K.casos = std::move(soma);
    ResumeCasos(K);
    K.F.Int[1] = R1;
    K.F.Int[2] = R2;
    K.F.Int[6] = R6;
    K.F.Texto[5] = rotulos.left(Strng::Max);
    K.nomesApoios = nomes;
    K.F.Pontos1 = C;
    K.F.Pontos2 = P2;
    K.continua = true;
    K.comprimento = std::hypot(P2.x - P1.x, P2.y - P1.y);
    if (K.comprimento > 0.001 && std::isfinite(K.comprimento)) {
      K.ux = (P2.x - P1.x) / K.comprimento;
      K.uy = (P2.y - P1.y) / K.comprimento;
    } else {
      K.comprimento = 0;
    }
    AjustaFacesPilares(K);
  }
  std::vector<SapataCalculo> restantes;
  for (size_t i = 0; i < S.size(); ++i)
    if (!removida[i]) restantes.push_back(std::move(S[i]));
  S = std::move(restantes);
}

// Every case of a footing at sizes bx, by, h with the eccentricity (ex, ey) of its
// centre, the eccentric moment N e added where no foundation beam takes it.
struct Avaliacao {
  bool passa = true;
  double maxima = 0, minima = 0;  // over the cases
  double excesso = -std::numeric_limits<double>::max();  // largest of max - soil and -min
  size_t pior = 0;                // the case with that excess
  PressoesBordo piores;
  bool traccaoFalha = false;       // a case pulling the footing fails
};

Avaliacao AvaliaCasos(const SapataCalculo& s, double bx, double by, double h, double ex, double ey, bool fx,
                      bool fy, double solo) {
  Avaliacao a;
  a.maxima = -std::numeric_limits<double>::max();
  a.minima = std::numeric_limits<double>::max();
  const bool excentrica = std::fabs(ex) > 0.001 || std::fabs(ey) > 0.001;
  for (size_t k = 0; k < s.casos.size(); ++k) {
    const CasoSapata& c = s.casos[k];
    const double mu = excentrica && !fx && ex != 0 ? std::fabs(c.N * ex) : 0.0;
    const double mv = excentrica && !fy && ey != 0 ? std::fabs(c.N * ey) : 0.0;
    const PressoesBordo p = PressoesCaso(c, s.ux, s.uy, bx, by, h, mu, mv);
    a.maxima = std::max(a.maxima, p.maxima);
    a.minima = std::min(a.minima, p.minima);
    const double excesso = std::max(p.maxima - solo, -p.minima);
    if (excesso > 0) {
      a.passa = false;
      if (c.N < 0) a.traccaoFalha = true;
    }
    if (excesso > a.excesso) {
      a.excesso = excesso;
      a.pior = k;
      a.piores = p;
    }
  }
  if (s.casos.empty()) a.maxima = a.minima = PesoBetao * h;
  return a;
}

// A footing pulled in some case that its own weight does not hold down (it stopped
// at the largest size) is named.
void AvisoPesoProprio(const SapataCalculo& s, const Avaliacao& a, QStringList& mensagens) {
  if (!a.traccaoFalha) return;
  const Apontar& F = s.F;
  const double peso = PesoBetao * F.Int[7] * F.Int[8] * F.Int[9];
  mensagens << NomeApoio(s) + QStringLiteral(": the foundation's own weight ") + ValorToStr(peso) +
                   QStringLiteral(" kN does not hold the tension ") + ValorToStr(-s.traccao) + QStringLiteral(" kN!");
}

double AlturaContinua(const SapataCalculo& s, double bx, double by) {
  return std::max(0.3, std::max((bx - s.comprimento - s.bmin) / 2, (by - s.hmin) / 2) / 2);
}

// A footing along a continuous support: the support's length plus a margin at
// each end, widened (or, when a case lifts an end, lengthened) 0.1 m a pass until
// every case stands on the soil within the allowed stress.
void DimensionaContinua(SapataCalculo& s, double solo, QStringList& mensagens) {
  Apontar& F = s.F;
  double bx = s.comprimento + std::max(s.bmin + 0.1, 0.4), by = std::max(s.hmin + 0.1, 0.5);
  CresceAteConter(s.cantosPilares, s.ux, s.uy, bx, by, s.comprimento, [&](double, double) { return F.Pontos1; });
  double h = AlturaContinua(s, bx, by);
  Avaliacao a = AvaliaCasos(s, bx, by, h, 0, 0, false, false, solo);
  for (bool fim = false; !fim;) {
    if (a.piores.minima < 0 && a.piores.su >= a.piores.sv) bx += 0.1;
    else by += 0.1;
    h = AlturaContinua(s, bx, by);
    a = AvaliaCasos(s, bx, by, h, 0, 0, false, false, solo);
    fim = a.passa;
    if (by > LadoMaximo || bx - s.comprimento > LadoMaximo) {
      mensagens << QStringLiteral("Found foundation with excentricity impossible, maximum dimension is 20m!");
      fim = true;
    }
  }
  F.Int[7] = bx;
  F.Int[8] = by;
  F.Int[9] = h;
  F.Int[10] = a.maxima;
  F.Int[15] = F.Int[16] = 0;
  AvisoPesoProprio(s, a, mensagens);
}

// 5. One footing grown until the soil takes every case, its eccentricity given to
// the beams.
// The foundation beams among the bars with an end at a footing's centre, taken in bar order.
VigasSapata VigasNoCentro(const Ponto& centro, const GrelhaPontos<int>& extremos,
                          const std::vector<const Apontar*>& barras) {
  std::vector<std::pair<int, const Apontar*>> noCentro;
  extremos.ParaCada(centro, [&](int n) {
    const Apontar* b = barras[static_cast<size_t>(n) - 1];
    if (DeterminaDistancia(b->Pontos1, centro) < 0.0001 || DeterminaDistancia(b->Pontos2, centro) < 0.0001)
      noCentro.emplace_back(n, b);
  });
  std::sort(noCentro.begin(), noCentro.end());
  noCentro.erase(std::unique(noCentro.begin(), noCentro.end()), noCentro.end());
  return ProcuraVigas(noCentro);
}

void DimensionaSapata(Corrida& k, SapataCalculo& s, const IndiceApoios& I, const GrelhaPontos<int>& extremos,
                      const std::vector<const Apontar*>& barras, double solo, bool pedeRelacao,
                      QStringList& mensagens) {
  if (s.continua) {
    DimensionaContinua(s, solo, mensagens);
    return;
  }
  Apontar& F = s.F;
  const double N = F.Int[3], Mx = F.Int[4], My = F.Int[5];
  const double r = pedeRelacao ? PedeRelacao(N, Mx, My) : 1.5;
  const DadosExcentricidade d = DadosDe(I, F.Pontos1);
  if (!d.apoio) mensagens << QStringLiteral("Erro na procura de apoio!");
  const VigasSapata vigas = VigasNoCentro(F.Pontos1, extremos, barras);

  double bx = std::max(s.bmin + 0.1, 0.4), by = std::max(s.hmin + 0.1, 0.5);
  // The whole section of its columns on it, however turned, from the first size on
  // (its edge at the column's face where a property line keeps it there).
  CresceAteConter(s.cantosPilares, 1, 0, bx, by, 0, [&](double bx1, double by1) {
    double ex1 = 0, ey1 = 0;
    Excentricidade(d, bx1, by1, ex1, ey1);
    return Ponto{F.Pontos1.x + ex1, F.Pontos1.y + ey1, F.Pontos1.z};
  });
  double h = AlturaSapata(bx, by, s.bmin, s.hmin);
  double ex = 0, ey = 0;
  Excentricidade(d, bx, by, ex, ey);
  Avaliacao a = AvaliaCasos(s, bx, by, h, ex, ey, vigas.fx, vigas.fy, solo);
  F.Int[7] = bx;
  F.Int[8] = by;
  F.Int[9] = h;
  bool fim = false;
  if (bx > LadoMaximo || by > LadoMaximo) {
    // Too large from the start (a support without bars): left at the first size.
    F.Int[10] = a.maxima;
    mensagens << QStringLiteral("Found foundation with excentricity impossible, maximum dimension is 20m!");
    fim = true;
  }
  // Each pass grows one side by 0.1 m, chosen by the case that fails most (at the
  // first pass the most loaded), then checks every case at the new sizes.
  while (!fim) {
    if (std::fabs(ex) > 0.001 || std::fabs(ey) > 0.001) AvisoExcentricidade(k);
    const double Nc = s.casos.empty() ? 0.0 : std::fabs(s.casos[a.pior].N);
    const double e1 = Nc > 0 ? a.piores.Mu / Nc : 0.0, e2 = Nc > 0 ? a.piores.Mv / Nc : 0.0;
    if ((e1 >= e2 && r * by > bx) || r * bx < by) bx += 0.1;
    else by += 0.1;
    Excentricidade(d, bx, by, ex, ey);
    h = AlturaSapata(bx, by, s.bmin, s.hmin);
    if (ex != 0) h = MaiorRealFundacoes(h, (std::fabs(ex) + bx - s.bmin) / 4);
    if (ey != 0) h = MaiorRealFundacoes(h, (std::fabs(ey) + by - s.hmin) / 4);
    a = AvaliaCasos(s, bx, by, h, ex, ey, vigas.fx, vigas.fy, solo);
    F.Int[7] = bx;
    F.Int[8] = by;
    F.Int[9] = h;
    F.Int[10] = a.maxima;
    F.Int[15] = ex;
    F.Int[16] = ey;
    fim = a.passa;
    if (bx > LadoMaximo || by > LadoMaximo) {
      mensagens << QStringLiteral("Found foundation with excentricity impossible, maximum dimension is 20m!");
      fim = true;
    }
  }
  AvisoPesoProprio(s, a, mensagens);
  // The final eccentricity; the foundation beams take the eccentric moment once the
  // footing is known to stand alone (CorrigeVigasSapatas).
  Excentricidade(d, bx, by, ex, ey);
  AvisoExcentricidade(k);
  mensagens << vigas.avisos;
  F.Int[15] = ex;
  F.Int[16] = ey;
  // The edge its column stands at is a property line.
  if (d.apoio && (d.f9 || d.f10)) {
    if (d.f10) s.linhaX1 = F.Pontos1.x + ex + bx / 2;
    else s.linhaX0 = F.Pontos1.x + ex - bx / 2;
  }
  if (d.apoio && (d.f11 || d.f12)) {
    if (d.f12) s.linhaY1 = F.Pontos1.y + ey + by / 2;
    else s.linhaY0 = F.Pontos1.y + ey - by / 2;
  }
}

// The foundation beams of every footing that stands alone take its eccentric
// moment N e; a combined footing stands centred on its loads and hands none.
void CorrigeVigasSapatas(Corrida& k, const std::vector<SapataCalculo>& S, const GrelhaPontos<int>& extremos,
                         const std::vector<const Apontar*>& barras) {
  for (const SapataCalculo& s : S) {
    if (s.continua || s.combinada) continue;
    const Apontar& F = s.F;
    const VigasSapata vigas = VigasNoCentro(F.Pontos1, extremos, barras);
    CorrigeVigas(k, vigas, F.Pontos1, -F.Int[3] * F.Int[15], -F.Int[3] * F.Int[16]);
  }
}


// 7. Each footing shifted by its eccentricity.
void DesviaPelaExcentricidade(std::vector<SapataCalculo>& S) {
  for (SapataCalculo& s : S) {
    s.F.Pontos1.x += s.F.Int[15];
    s.F.Pontos1.y += s.F.Int[16];
    s.F.Pontos2.x += s.F.Int[15];
    s.F.Pontos2.y += s.F.Int[16];
  }
}

// ---- Footings that overlap ----

// A footing's outline on the plan: centre, direction u of bx, half sides a (along
// u) and b (across), and its box.
struct Contorno2D {
  double cx = 0, cy = 0, ux = 1, uy = 0, a = 0, b = 0;
  double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  bool finito = false;
};

// Before the footings are moved by their eccentricity, their outline stands moved
// by it from the centre; after, at the centre.
Contorno2D ContornoDe(const SapataCalculo& s, bool desviada = false) {
  Contorno2D c;
  const Apontar& F = s.F;
  c.cx = F.Pontos1.x + (desviada ? 0.0 : F.Int[15]);
  c.cy = F.Pontos1.y + (desviada ? 0.0 : F.Int[16]);
  c.ux = s.ux;
  c.uy = s.uy;
  c.a = F.Int[7] / 2;
  c.b = F.Int[8] / 2;
  const double ex = std::fabs(c.ux) * c.a + std::fabs(c.uy) * c.b, ey = std::fabs(c.uy) * c.a + std::fabs(c.ux) * c.b;
  c.x0 = c.cx - ex;
  c.x1 = c.cx + ex;
  c.y0 = c.cy - ey;
  c.y1 = c.cy + ey;
  c.finito = std::isfinite(c.x0) && std::isfinite(c.x1) && std::isfinite(c.y0) && std::isfinite(c.y1) && c.a >= 0 &&
             c.b >= 0;
  return c;
}

// Two outlines overlap when no side of either separates them; sides that only touch
// (within 1 mm) do not overlap.
bool Sobrepoem(const Contorno2D& p, const Contorno2D& q) {
  if (!p.finito || !q.finito) return false;
  const double dx = q.cx - p.cx, dy = q.cy - p.cy;
  const double eixos[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
  for (const auto& n : eixos) {
    const double raio = [&](const Contorno2D& c) {
      return c.a * std::fabs(c.ux * n[0] + c.uy * n[1]) + c.b * std::fabs(-c.uy * n[0] + c.ux * n[1]);
    }(p) + [&](const Contorno2D& c) {
      return c.a * std::fabs(c.ux * n[0] + c.uy * n[1]) + c.b * std::fabs(-c.uy * n[0] + c.ux * n[1]);
    }(q);
    if (std::fabs(dx * n[0] + dy * n[1]) >= raio - 0.001) return false;
  }
  return true;
}

// The outlines in square cells of the plan, each under every cell its box covers;
// the cell is about the size of a footing, so that an outline meets few others.
class GrelhaContornos {
 public:
  explicit GrelhaContornos(const std::vector<Contorno2D>& c) : contornos(c), visto(c.size(), 0) {
    double soma = 0, maior = 0;
    size_t n = 0;
    for (const Contorno2D& k : c) {
      if (!k.finito) continue;
      const double d = std::max(k.x1 - k.x0, k.y1 - k.y0);
      soma += d;
      maior = std::max(maior, d);
      ++n;
    }
    lado = std::max({n ? soma / static_cast<double>(n) : 1.0, maior / 64, 0.5});
    for (size_t i = 0; i < c.size(); ++i) Junta(i);
  }
  void Junta(size_t i) {
    const Contorno2D& k = contornos[i];
    if (!k.finito) return;
    for (long long x = Celula(k.x0); x <= Celula(k.x1); ++x)
      for (long long y = Celula(k.y0); y <= Celula(k.y1); ++y) celulas[Chave(x, y)].push_back(i);
  }
  // f(j) once for every outline j other than i that overlaps outline i.
  template <class F>
  void Sobrepostos(size_t i, F f) {
    const Contorno2D& k = contornos[i];
    if (!k.finito) return;
    ++marca;
    visto[i] = marca;
    for (long long x = Celula(k.x0); x <= Celula(k.x1); ++x)
      for (long long y = Celula(k.y0); y <= Celula(k.y1); ++y) {
        const auto it = celulas.find(Chave(x, y));
        if (it == celulas.end()) continue;
        for (size_t j : it->second) {
          if (visto[j] == marca) continue;
          visto[j] = marca;
          if (Sobrepoem(k, contornos[j])) f(j);
        }
      }
  }
  std::vector<Contorno2D> contornos;

 private:
  long long Celula(double v) const { return static_cast<long long>(std::floor(std::clamp(v / lado, -1e9, 1e9))); }
  static long long Chave(long long x, long long y) { return x * 4000000007LL + y; }
  double lado = 1;
  std::unordered_map<long long, std::vector<size_t>> celulas;
  std::vector<unsigned> visto;
  unsigned marca = 0;
};

// A footing already named as impossible (a side beyond 20 m, a support without
// bars): it joins no group of overlapping footings (its outline would reach every
// footing about it); only its nearest neighbours are offered to it
// (CombinaImpossiveis).
bool SapataImpossivel(const SapataCalculo& s) {
  return s.F.Int[7] - (s.continua ? s.comprimento : 0.0) > LadoMaximo || s.F.Int[8] > LadoMaximo;
}

// The pairs of footings whose outlines overlap (i < j), but those `separados`
// keeps apart, and the groups they join, each with two or more members in list
// order.
struct Sobreposicoes {
  std::vector<std::pair<size_t, size_t>> pares;
  std::vector<std::vector<size_t>> grupos;
};
template <class Separados>
Sobreposicoes GruposSobrepostos(const std::vector<SapataCalculo>& S, Separados separados) {
  std::vector<Contorno2D> c;
  c.reserve(S.size());
  for (const SapataCalculo& s : S) {
    c.push_back(ContornoDe(s));
    if (SapataImpossivel(s)) c.back().finito = false;
  }
  GrelhaContornos grelha(c);
  Sobreposicoes r;
  std::vector<size_t> pai(S.size());
  for (size_t i = 0; i < pai.size(); ++i) pai[i] = i;
  const auto raiz = [&](size_t i) {
    while (pai[i] != i) i = pai[i] = pai[pai[i]];
    return i;
  };
  for (size_t i = 0; i < S.size(); ++i)
    grelha.Sobrepostos(i, [&](size_t j) {
      if (j < i || separados(i, j)) return;
      r.pares.emplace_back(i, j);
      const size_t a = raiz(i), b = raiz(j);
      if (a != b) pai[std::max(a, b)] = std::min(a, b);
    });
  std::map<size_t, std::vector<size_t>> grupos;
  for (size_t i = 0; i < S.size(); ++i) grupos[raiz(i)].push_back(i);
  for (auto& [k, g] : grupos)
    if (g.size() > 1) r.grupos.push_back(std::move(g));
  return r;
}

double AlturaCombinada(const SapataCalculo& s, const Ponto& C, double bx, double by) {
  double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
  for (const Ponto& P : s.pontosApoio) {
    x0 = std::min(x0, P.x);
    x1 = std::max(x1, P.x);
    y0 = std::min(y0, P.y);
    y1 = std::max(y1, P.y);
  }
  // The longest overhang beyond the outermost support, less half the column.
  const double ox = std::max(x0 - (C.x - bx / 2), C.x + bx / 2 - x1) - s.bmin / 2;
  const double oy = std::max(y0 - (C.y - by / 2), C.y + by / 2 - y1) - s.hmin / 2;
  return std::max(0.3, std::max(ox, oy) / 2);
}

// ---- Bending of a combined footing ----

constexpr double AlturaMaximaCombinada = 3.0;  // m: a deeper footing is no footing
constexpr double PassoAltura = 0.05;           // m
constexpr double FcdOmissao = 13.3;            // MPa, when no concrete on the footing gives one
// Singly reinforced sections with the neutral axis at most 0.45 d: the rectangular
// stress block 0.8 x at 0.85 fcd gives mu = 0.68 (x/d) (1 - 0.4 x/d).
constexpr double BlocoTensoes = 0.68;
constexpr double MuLimite = BlocoTensoes * 0.45 * (1 - 0.4 * 0.45);
// A moment below this (kNm) is rounding, not bending: it needs no bars.
constexpr double MomentoDesprezavel = 1e-6;

double FcdSapata(const SapataCalculo& s) { return s.fcd > 0 ? s.fcd : FcdOmissao; }

// Depth from the compression face to the bars of the tension face: the layer next
// to it, or the one on that layer, for the largest bar the options allow.
double AlturaUtil(double h, double c, bool primeiraCamada) {
  const double Dm = std::clamp(DiametroMaximoSapata, 0, 32) / 1000.0;
  return h - c - (primeiraCamada ? Dm / 2 : 1.5 * Dm);
}

// Steel (cm2) across a width B (m) at depth d (m) for a moment M (kNm); -1 when the
// section cannot carry it singly reinforced.
double AreaFlexao(double M, double B, double d, double fcd, double fs) {
  if (!(M > MomentoDesprezavel)) return 0;
  if (!(d > 0) || !(B > 0) || !(fcd > 0) || !(fs > 0)) return -1;
  const double mu = M / (B * d * d * fcd * 1000);
  if (!(mu <= MuLimite)) return -1;
  const double k = 0.4 / BlocoTensoes;  // mu = omega (1 - k omega)
  const double omega = (1 - std::sqrt(1 - 4 * k * mu)) / (2 * k);
  return omega * B * d * fcd / fs * 10000;
}

// The bars a footing's layer gets across a width B (m), cover c (m): the count laid
// from the first bar, D beyond the cover, every spacing while within the far cover.
long BarrasNaLargura(double B, double c, double Dmm, double esp) {
  const double D = Dmm / 1000, vao = B - 2 * c - 1.5 * D;
  if (!(esp > 0) || !(vao >= 0)) return 0;
  const double n = vao / esp + 1e-9;
  return n < 1e5 ? static_cast<long>(std::floor(n)) + 1 : 0;
}

// Bars for As (cm2) across B: the footing's bar choice, closed up where the layer it
// lays would hold fewer bars than the area needs. False when none fits.
bool BarrasFlexao(double As, double B, double c, double& D, double& esp) {
  D = esp = 0;
  if (!(As > 0)) return true;
  int n = 0, Dn = 0;
  double s = 0;
  EscolheArmaduraSapata(8, n, Dn, s, B, As, c, EspacamentoMaximo);
  if (Dn <= 0) return false;
  const double Dm = Dn / 1000.0, barra = std::numbers::pi * Dm * Dm / 4 * 10000;
  const double precisas = std::ceil(As / barra - 1e-12);
  if (BarrasNaLargura(B, c, Dn, s) < precisas && precisas >= 2)
    s = (B - 2 * c - 1.5 * Dm) / (precisas - 1) * (1 - 1e-9);
  D = Dn;
  esp = s;
  return BarrasNaLargura(B, c, Dn, s) * barra >= As && s > std::max(Dm, 0.02) && s > 0.072;
}

// The four faces of a combined footing h deep: bottom and top along x (across by) and
// along y (across bx), the bars along x nearer the faces. False when a face cannot
// carry its moment.
struct FacesFlexao {
  double Dinf[2] = {0, 0}, sInf[2] = {0, 0}, Dsup[2] = {0, 0}, sSup[2] = {0, 0};
  double Mfalha = 0;  // the moment of a face that fails
};
bool ArmaFlexao(const SapataCalculo& K, double bx, double by, double h, double fs, double c, FacesFlexao& f) {
  const double fcd = FcdSapata(K);
  const MomentosFlexao* m[2] = {&K.flexaoX, &K.flexaoY};
  const double B[2] = {by, bx};
  bool ok = true;
  for (int d = 0; d < 2; ++d)
    for (int topo = 0; topo < 2; ++topo) {
      const double M = topo ? m[d]->negativo : m[d]->positivo;
      const double du = AlturaUtil(h, c, d == 0);
      double As = AreaFlexao(M, B[d], du, fcd, fs);
      const bool seccao = As >= 0;
      // Beyond the section, the steel of its limit (it is named); the base always
      // has its mesh.
      if (!seccao) {
        const double limite = MuLimite * B[d] * du * du * fcd * 1000 * (1 - 1e-9);
        As = std::max(0.0, AreaFlexao(limite, B[d], du, fcd, fs));
      }
      if (!topo) As = std::max(As, 1e-9);
      double& D = topo ? f.Dsup[d] : f.Dinf[d];
      double& esp = topo ? f.sSup[d] : f.sInf[d];
      if (!BarrasFlexao(As, B[d], c, D, esp) || !seccao) {
        ok = false;
        f.Mfalha = std::max(f.Mfalha, M);
      }
    }
  return ok;
}

// One footing for the members of a group: their cases summed, each member's moments
// carried from its own reference point (its support, or its support's middle) to
// the new centre; sized until every case passes, within the members' property
// lines, and deepened until its bending is carried. None when no size up to 20 m
// within the property lines takes every case: `razao` then says which of the two
// stopped it. What it has to say of itself waits in its `avisos`.
std::optional<SapataCalculo> CombinaGrupo(const std::vector<SapataCalculo>& S, const std::vector<size_t>& grupo,
                                          double solo, double fs, double c, QString& razao) {
  SapataCalculo K = S[grupo[0]];
  K.continua = false;
  K.combinada = true;
  K.ux = 1;
  K.uy = 0;
  K.comprimento = 0;
  K.pontosApoio.clear();
  K.cargas.clear();
  K.avisos.clear();
  K.cantosPilares.clear();
  K.linhaX0 = K.linhaY0 = -std::numeric_limits<double>::infinity();
  K.linhaX1 = K.linhaY1 = std::numeric_limits<double>::infinity();
  double R1 = 0, R2 = 0, R6 = 0;
  QString rotulos, nomes;
  size_t nCasos = S[grupo[0]].casos.size();
  for (size_t i : grupo) {
    const SapataCalculo& J = S[i];
    nCasos = std::min(nCasos, J.casos.size());
    K.pontosApoio.insert(K.pontosApoio.end(), J.pontosApoio.begin(), J.pontosApoio.end());
    if (J.cargas.empty()) K.cargas.push_back({J.F.Pontos1, J.casos});
    else K.cargas.insert(K.cargas.end(), J.cargas.begin(), J.cargas.end());
    K.bmin = std::min(K.bmin, J.bmin);
    K.hmin = std::min(K.hmin, J.hmin);
    if (J.fcd > 0 && (K.fcd <= 0 || J.fcd < K.fcd)) K.fcd = J.fcd;
    K.cantosPilares.insert(K.cantosPilares.end(), J.cantosPilares.begin(), J.cantosPilares.end());
    K.linhaX0 = LinhaExterior(K.linhaX0, J.linhaX0, true);
    K.linhaX1 = LinhaExterior(K.linhaX1, J.linhaX1, false);
    K.linhaY0 = LinhaExterior(K.linhaY0, J.linhaY0, true);
    K.linhaY1 = LinhaExterior(K.linhaY1, J.linhaY1, false);
    R1 += J.F.Int[1];
    R2 += J.F.Int[2];
    R6 += J.F.Int[6];
    rotulos = JuntaRotulos(Strng(rotulos.left(Strng::Max)), J.F.Texto[5]);
    nomes += (nomes.isEmpty() ? QString() : QStringLiteral(", ")) + NomesApoios(J);
  }
  // The cases about a centre C.
  const auto soma = [&](const Ponto& C) {
    std::vector<CasoSapata> r(nCasos);
    for (size_t i : grupo) {
      const SapataCalculo& J = S[i];
      const double dx = J.F.Pontos1.x - C.x, dy = J.F.Pontos1.y - C.y;
      for (size_t k = 0; k < nCasos; ++k) {
        const CasoSapata& q = J.casos[k];
        r[k].N += q.N;
        r[k].Mx += q.Mx + q.N * dy;
        r[k].My += q.My - q.N * dx;
      }
    }
    return r;
  };
  // The centre: where the most loaded case's load stands, kept within the box of
  // the supports (the middle of the box when no case pushes).
  double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0, z = 0;
  for (const Ponto& P : K.pontosApoio) {
    x0 = std::min(x0, P.x);
    x1 = std::max(x1, P.x);
    y0 = std::min(y0, P.y);
    y1 = std::max(y1, P.y);
    z = P.z;
  }
  Ponto C0{(x0 + x1) / 2, (y0 + y1) / 2, z};
  {
    const std::vector<CasoSapata> c0 = soma(C0);
    const CasoSapata* maior = nullptr;
    for (const CasoSapata& q : c0)
      if (q.N > 0 && (!maior || q.N > maior->N)) maior = &q;
    if (maior) {
      C0.x = std::clamp(C0.x - maior->My / maior->N, x0, x1);
      C0.y = std::clamp(C0.y + maior->Mx / maior->N, y0, y1);
    }
  }
  // The box of the columns' sections on it.
  const bool haCantos = !K.cantosPilares.empty();
  double cx0 = std::numeric_limits<double>::max(), cx1 = -cx0, cy0 = cx0, cy1 = -cx0;
  for (const Ponto& Q : K.cantosPilares) {
    cx0 = std::min(cx0, Q.x);
    cx1 = std::max(cx1, Q.x);
    cy0 = std::min(cy0, Q.y);
    cy1 = std::max(cy1, Q.y);
  }
  // A size bx x by: its centre, moved from C0 only as far as the property lines
  // and the columns' sections need, its depth (at least `alturaMinima`) and every
  // case at it.
  struct Tentativa {
    double bx = 0, by = 0, h = 0;
    Ponto C;
    Avaliacao a;
    bool cabe = true;
  };
  double alturaMinima = 0;
  const auto tenta = [&](double bx, double by) {
    Tentativa t;
    t.bx = bx;
    t.by = by;
    t.C = C0;
    const auto centra = [&](double& x, double lado, double l0, double l1, double c0, double c1) {
      if (lado > l1 - l0 + 1e-9) return false;
      if (x - lado / 2 < l0) x = l0 + lado / 2;
      if (x + lado / 2 > l1) x = l1 - lado / 2;
      if (!haCantos) return true;
      // Every section from c0 to c1 on it as well: no footing holds one beyond a line.
      const double lo = std::max(l0 + lado / 2, c1 - lado / 2), hi = std::min(l1 - lado / 2, c0 + lado / 2);
      if (!(lo <= hi + ToleranciaCantos)) return false;
      if (x < lo - ToleranciaCantos || x > hi + ToleranciaCantos) x = lo > hi ? (lo + hi) / 2 : std::clamp(x, lo, hi);
      return true;
    };
    t.cabe = centra(t.C.x, bx, K.linhaX0, K.linhaX1, cx0, cx1) && centra(t.C.y, by, K.linhaY0, K.linhaY1, cy0, cy1);
    t.h = std::max(AlturaCombinada(K, t.C, bx, by), alturaMinima);
    SapataCalculo T;
    T.casos = soma(t.C);
    t.a = AvaliaCasos(T, bx, by, t.h, 0, 0, false, false, solo);
    if (!t.cabe) {
      t.a.passa = false;
      t.a.excesso = std::numeric_limits<double>::max();
    }
    return t;
  };
  double bx0 = 2 * std::max(C0.x - x0, x1 - C0.x) + std::max(K.bmin + 0.1, 0.4);
  double by0 = 2 * std::max(C0.y - y0, y1 - C0.y) + std::max(K.hmin + 0.1, 0.5);
  // A first size that would not hold the columns' sections about C0 reaches 0.05 m
  // past the furthest face.
  if (haCantos && (C0.x - bx0 / 2 > cx0 + ToleranciaCantos || C0.x + bx0 / 2 < cx1 - ToleranciaCantos))
    bx0 = 2 * std::max(C0.x - cx0, cx1 - C0.x) + 0.1;
  if (haCantos && (C0.y - by0 / 2 > cy0 + ToleranciaCantos || C0.y + by0 / 2 < cy1 - ToleranciaCantos))
    by0 = 2 * std::max(C0.y - cy0, cy1 - C0.y) + 0.1;
  Tentativa t = tenta(bx0, by0);
  for (;;) {
    // Supports spread over more than 20 m make no footing, even one that would pass.
    for (;;) {
      if (t.bx > LadoMaximo || t.by > LadoMaximo) {
        razao = QStringLiteral("Found overlapping foundations that cannot be combined within 20m: ");
        return std::nullopt;
      }
      if (t.a.passa) break;
      // The side whose growth by 0.1 m leaves the smaller excess over every case grows
      // (the shorter one when both do as well).
      const Tentativa tx = tenta(t.bx + 0.1, t.by), ty = tenta(t.bx, t.by + 0.1);
      if (!tx.cabe && !ty.cabe) {
        razao = QStringLiteral("Found overlapping foundations that cannot be combined within their property lines: ");
        return std::nullopt;
      }
      const bool aoLongoX = tx.a.passa != ty.a.passa       ? tx.a.passa
                            : tx.a.excesso != ty.a.excesso ? tx.a.excesso < ty.a.excesso
                                                           : t.bx <= t.by;
      t = aoLongoX ? tx : ty;
    }
    // Its bending at this size; a deeper section where the bars cannot carry it.
    K.flexaoX = MomentosSapata(K.cargas, t.C, t.bx, t.by, true);
    K.flexaoY = MomentosSapata(K.cargas, t.C, t.bx, t.by, false);
    FacesFlexao f;
    if (ArmaFlexao(K, t.bx, t.by, t.h, fs, c, f)) break;
    double h = t.h;
    while (h <= AlturaMaximaCombinada && !ArmaFlexao(K, t.bx, t.by, h, fs, c, f)) h += PassoAltura;
    if (h > AlturaMaximaCombinada) {
      K.flexaoInsuficiente = true;
      const double funda = std::max(t.h, AlturaMaximaCombinada);
      K.avisos << QStringLiteral("Found combined foundation whose bars cannot carry its bending (M = ") +
                       ValorToStr(f.Mfalha) + QStringLiteral(" kNm) at depths up to %1m: ").arg(funda) + nomes;
      break;
    }
    alturaMinima = h;
    t = tenta(t.bx, t.by);
  }
  K.casos = soma(t.C);
  K.nomesApoios = nomes;
  ResumeCasos(K);
  K.F.Int[1] = R1;
  K.F.Int[2] = R2;
  K.F.Int[6] = R6;
  K.F.Texto[5] = rotulos.left(Strng::Max);
  K.F.Pontos1 = K.F.Pontos2 = t.C;
  K.F.Int[15] = K.F.Int[16] = 0;
  K.F.Int[7] = t.bx;
  K.F.Int[8] = t.by;
  K.F.Int[9] = t.h;
  K.F.Int[10] = t.a.maxima;
  AvisoPesoProprio(K, t.a, K.avisos);
  K.avisos << QStringLiteral("Overlapping foundations combined into one: ") + nomes;
  return K;
}

}  // namespace

MomentosFlexao MomentosSapata(const std::vector<CargaApoio>& cargas, const Ponto& C, double bx, double by,
                              bool porX) {
  MomentosFlexao r;
  if (cargas.empty() || !(bx > 0) || !(by > 0)) return r;
  // Along the direction: length L, the loads at u from the near edge; the moment
  // of a load about the axis across (sagging positive at a cut of the part before it).
  const double L = porX ? bx : by;
  size_t nCasos = cargas[0].casos.size();
  for (const CargaApoio& q : cargas) nCasos = std::min(nCasos, q.casos.size());
  std::vector<std::pair<double, size_t>> ordem;  // (u, load)
  for (size_t i = 0; i < cargas.size(); ++i) {
    const double u = porX ? cargas[i].P.x - (C.x - bx / 2) : cargas[i].P.y - (C.y - by / 2);
    ordem.emplace_back(std::clamp(u, 0.0, L), i);
  }
  std::sort(ordem.begin(), ordem.end());
  for (size_t k = 0; k < nCasos; ++k) {
    // The case: total load and its moment about the centre, across the direction.
    double N = 0, M = 0;
    std::vector<double> Ni(ordem.size()), Mi(ordem.size());
    for (size_t j = 0; j < ordem.size(); ++j) {
      const CargaApoio& q = cargas[ordem[j].second];
      const CasoSapata& c = q.casos[k];
      Ni[j] = c.N;
      // The column turns the footing by minus its reaction moment: about y along x,
      // about x (the other hand) along y.
      Mi[j] = porX ? c.My : -c.Mx;
      N += c.N;
      M += c.N * (ordem[j].first - L / 2) - Mi[j];
    }
    // Net soil pressure per unit length: w(u) = a + b u, in equilibrium with the loads
    // (its own weight and the footing's cancel).
    const double b = 12 * M / (L * L * L), a = N / L - b * L / 2;
    // Moment at u of everything before it; `ate` loads counted (those with u_j < u, or <= u).
    const auto momento = [&](double u, size_t ate) {
      double m = a * u * u / 2 + b * u * u * u / 6;
      for (size_t j = 0; j < ate; ++j) m -= Ni[j] * (u - ordem[j].first) + Mi[j];
      return m;
    };
    const auto conta = [&](double m) {
      if (!std::isfinite(m)) return;
      r.positivo = std::max(r.positivo, m);
      r.negativo = std::max(r.negativo, -m);
    };
    // Each stretch between loads: its ends and where its shear is nil.
    double S = 0;
    for (size_t j = 0; j <= ordem.size(); ++j) {
      const double u0 = j == 0 ? 0.0 : ordem[j - 1].first, u1 = j == ordem.size() ? L : ordem[j].first;
      conta(momento(u0, j));
      conta(momento(u1, j));
      // a u + b u^2 / 2 - S = 0
      const auto raiz = [&](double u) {
        if (std::isfinite(u) && u > u0 && u < u1) conta(momento(u, j));
      };
      if (std::fabs(b) < 1e-12 * (std::fabs(a) + 1)) {
        if (a != 0) raiz(S / a);
      } else {
        const double disc = a * a + 2 * b * S;
        if (disc >= 0) {
          raiz((-a + std::sqrt(disc)) / b);
          raiz((-a - std::sqrt(disc)) / b);
        }
      }
      if (j < ordem.size()) S += Ni[j];
    }
  }
  return r;
}

bool SapatasSobrepostas(const SapataCalculo& a, const SapataCalculo& b) {
  return Sobrepoem(ContornoDe(a, true), ContornoDe(b, true));
}

namespace {
// A footing that could not be sized alone (a column at a property line with no
// foundation beam to take its eccentric moment) is combined with the nearest of the
// footings it overlaps with which it fits on one footing: nearest supports first, at
// most four tried. True when any was.
bool CombinaImpossiveis(std::vector<SapataCalculo>& S, double solo, double fs, double c) {
  constexpr size_t Tentativas = 4;
  std::vector<Contorno2D> contornos;
  contornos.reserve(S.size());
  bool ha = false;
  for (const SapataCalculo& s : S) {
    contornos.push_back(ContornoDe(s));
    ha = ha || SapataImpossivel(s);
  }
  if (!ha) return false;
  GrelhaContornos grelha(contornos);
  std::vector<bool> sai(S.size(), false), tomada(S.size(), false);
  std::vector<std::optional<SapataCalculo>> novas(S.size());
  for (size_t i = 0; i < S.size(); ++i) {
    if (!SapataImpossivel(S[i]) || tomada[i] || !(S[i].F.Int[3] > 0)) continue;
    std::vector<std::pair<double, size_t>> vizinhas;
    grelha.Sobrepostos(i, [&](size_t j) {
      if (!tomada[j] && !SapataImpossivel(S[j]))
        vizinhas.emplace_back(DeterminaDistancia(S[i].F.Pontos1, S[j].F.Pontos1), j);
    });
    std::sort(vizinhas.begin(), vizinhas.end());
    for (size_t k = 0; k < vizinhas.size() && k < Tentativas; ++k) {
      const size_t j = vizinhas[k].second;
      QString razao;
      std::optional<SapataCalculo> K = CombinaGrupo(S, {std::min(i, j), std::max(i, j)}, solo, fs, c, razao);
      if (!K) continue;
      tomada[i] = tomada[j] = true;
      sai[std::max(i, j)] = true;
      novas[std::min(i, j)] = std::move(K);
      break;
    }
  }
  std::vector<SapataCalculo> restantes;
  restantes.reserve(S.size());
  bool combinou = false;
  for (size_t i = 0; i < S.size(); ++i) {
    if (sai[i]) continue;
    combinou = combinou || novas[i].has_value();
    restantes.push_back(novas[i] ? std::move(*novas[i]) : std::move(S[i]));
  }
  S = std::move(restantes);
  return combinou;
}
}  // namespace

bool CombinaSapatasSobrepostas(std::vector<SapataCalculo>& S, double solo, QStringList& mensagens, double fs,
                               double c) {
  bool combinou = CombinaImpossiveis(S, solo, fs, c);
  // Each footing of the list by a number of its own: a combined footing gets a new
  // one. Pairs found not to combine stay apart; groups found not to combine whole
  // are not tried whole again.
  std::vector<long> id(S.size());
  for (size_t i = 0; i < id.size(); ++i) id[i] = static_cast<long>(i);
  long proximoId = static_cast<long>(S.size());
  // A pair kept apart, with the reason it could not be combined.
  std::map<std::pair<long, long>, QString> separados;
  std::set<std::vector<long>> falhados;
  const auto par = [&](size_t i, size_t j) { return std::minmax(id[i], id[j]); };
  // Each pass combines footings (fewer are left) or keeps a pair apart for good, so
  // the passes end.
  for (;;) {
    const Sobreposicoes sob = GruposSobrepostos(S, [&](size_t i, size_t j) { return separados.count(par(i, j)) > 0; });
    if (sob.grupos.empty()) break;
    std::vector<std::optional<SapataCalculo>> novas(S.size());
    std::vector<bool> sai(S.size(), false);
    QString razao;
    const auto combina = [&](const std::vector<size_t>& g) {
      std::optional<SapataCalculo> K = CombinaGrupo(S, g, solo, fs, c, razao);
      if (!K) return false;
      for (size_t i : g) sai[i] = true;
      sai[g[0]] = false;
      novas[g[0]] = std::move(K);
      return true;
    };
    // The pairs of each group, nearest centres first.
    std::map<size_t, size_t> grupoDe;
    for (size_t k = 0; k < sob.grupos.size(); ++k)
      for (size_t i : sob.grupos[k]) grupoDe[i] = k;
    std::vector<std::vector<std::pair<double, std::pair<size_t, size_t>>>> pares(sob.grupos.size());
    for (const auto& [i, j] : sob.pares) {
      const Contorno2D a = ContornoDe(S[i]), b = ContornoDe(S[j]);
      pares[grupoDe[i]].push_back({std::hypot(a.cx - b.cx, a.cy - b.cy), {i, j}});
    }
    for (size_t k = 0; k < sob.grupos.size(); ++k) {
      const std::vector<size_t>& g = sob.grupos[k];
      std::vector<long> chave;
      for (size_t i : g) chave.push_back(id[i]);
      std::sort(chave.begin(), chave.end());
      if (!falhados.count(chave)) {
        if (combina(g)) continue;
        falhados.insert(chave);
        if (g.size() == 2) {
          separados[par(g[0], g[1])] = razao;
          continue;
        }
      }
      // A group that cannot stand on one footing: its nearest pairs, each footing in
      // one pair at most, combined in twos; a pair that cannot be is kept apart.
      std::sort(pares[k].begin(), pares[k].end());
      std::set<size_t> tomadas;
      for (const auto& [d, p] : pares[k]) {
        const auto [i, j] = p;
        if (tomadas.count(i) || tomadas.count(j)) continue;
        tomadas.insert(i);
        tomadas.insert(j);
        if (!combina({i, j})) separados[par(i, j)] = razao;
      }
    }
    std::vector<SapataCalculo> restantes;
    std::vector<long> ids;
    restantes.reserve(S.size());
    for (size_t i = 0; i < S.size(); ++i) {
      if (sai[i]) continue;
      if (novas[i]) {
        combinou = true;
        restantes.push_back(std::move(*novas[i]));
        ids.push_back(proximoId++);
      } else {
        restantes.push_back(std::move(S[i]));
        ids.push_back(id[i]);
      }
    }
    S = std::move(restantes);
    id = std::move(ids);
  }
  // What the combined footings have to say, once they are final, and the pairs of
  // final footings that could not be combined.
  std::map<long, size_t> posicao;
  for (size_t i = 0; i < S.size(); ++i) {
    mensagens << S[i].avisos;
    S[i].avisos.clear();
    posicao[id[i]] = i;
  }
  for (const auto& [p, razao] : separados) {
    const auto a = posicao.find(p.first), b = posicao.find(p.second);
    if (a != posicao.end() && b != posicao.end())
      mensagens << razao + NomesApoios(S[a->second]) + QStringLiteral(", ") + NomesApoios(S[b->second]);
  }
  return combinou;
}

namespace {

// 8-9. The bars of each footing in both directions for the bar tension fs (MPa),
// cover c (m). A footing along a continuous support is tied across it; along it
// it takes a fifth of the cross steel per metre.
void ArmaSapatas(std::vector<SapataCalculo>& S, double fs, double c) {
  for (SapataCalculo& s : S) {
    Apontar& F = s.F;
    if (s.combinada) {
      // Its bending: bottom and top bars both ways.
      FacesFlexao f;
      ArmaFlexao(s, F.Int[7], F.Int[8], F.Int[9], fs, c, f);
      F.Int[11] = f.Dinf[0];
      F.Int[12] = f.sInf[0];
      F.Int[13] = f.Dinf[1];
      F.Int[14] = f.sInf[1];
      s.DsupX = f.Dsup[0];
      s.sSupX = f.sSup[0];
      s.DsupY = f.Dsup[1];
      s.sSupY = f.sSup[1];
      continue;
    }
    const double bx = F.Int[7], by = F.Int[8], h = F.Int[9];
    const double P = F.Int[10] * bx * by;
    const double d = h - c;
    const double Ty = (by - s.hmin) * P / (std::fabs(F.Int[16]) > 0.001 ? 4 : 8);
    const double Ay = d != 0 ? Ty / d / fs / 1000 * 10000 : 0.0;
    double Ax;
    if (s.continua) {
      Ax = bx > 0 ? 0.2 * Ay * by / bx : 0.0;
    } else {
      const double Tx = (bx - s.bmin) * P / (std::fabs(F.Int[15]) > 0.001 ? 4 : 8);
      Ax = d != 0 ? Tx / d / fs / 1000 * 10000 : 0.0;
    }
    int n = 0, D = 0;
    double esp = 0;
    EscolheArmaduraSapata(8, n, D, esp, by, Ax, c, EspacamentoMaximo);
    F.Int[11] = D;
    F.Int[12] = esp;
    EscolheArmaduraSapata(8, n, D, esp, bx, Ay, c, EspacamentoMaximo);
    F.Int[13] = D;
    F.Int[14] = esp;
  }
}

// 10. Ordinal names.
void NumeraSapatas(std::vector<SapataCalculo>& S) {
  for (size_t i = 0; i < S.size(); ++i) S[i].F.Texto[2] = QString::number(i + 1);
}

// The largest edge pressure of a continuous footing at sizes bx, by, h with its
// centre moved by (dx, dy) from the support's middle; below 0 when a case fails.
double PressaoTipo(const SapataCalculo& s, double bx, double by, double h, double dx, double dy, double solo) {
  double maxima = -std::numeric_limits<double>::max();
  for (const CasoSapata& c : s.casos) {
    const CasoSapata m{c.N, c.Mx - c.N * dy, c.My + c.N * dx};
    const PressoesBordo p = PressoesCaso(m, s.ux, s.uy, bx, by, h);
    if (p.maxima > solo || p.minima < 0) return -1;
    maxima = std::max(maxima, p.maxima);
  }
  return s.casos.empty() ? PesoBetao * h : maxima;
}

// 11. Standard types for the footings of continuous supports. A footing takes a
// type, or makes a new one, only when every case still passes with its sizes.
void TiposApoiosContinuos(std::vector<SapataCalculo>& S, double solo) {
  std::vector<Apontar> tipos;
  const IndiceApoios Iapoios(ListaCalculo);
  // A footing takes a larger type only where it overlaps no other footing.
  std::vector<Contorno2D> contornos;
  for (const SapataCalculo& s : S) contornos.push_back(ContornoDe(s, true));
  GrelhaContornos grelha(contornos);
  const auto cabe = [&](size_t i, double bx, double by, double dx, double dy) {
    const Contorno2D antes = grelha.contornos[i];
    Contorno2D& c = grelha.contornos[i];
    c.cx += dx;
    c.cy += dy;
    const double ax = bx / 2 - c.a, ay = by / 2 - c.b;  // growth of the half sides
    c.a = bx / 2;
    c.b = by / 2;
    const double gx = std::fabs(c.ux) * ax + std::fabs(c.uy) * ay + std::fabs(dx);
    const double gy = std::fabs(c.uy) * ax + std::fabs(c.ux) * ay + std::fabs(dy);
    c.x0 -= gx;
    c.x1 += gx;
    c.y0 -= gy;
    c.y1 += gy;
    bool livre = true;
    grelha.Sobrepostos(i, [&](size_t) { livre = false; });
    if (livre) grelha.Junta(i);
    else c = antes;
    return livre;
  };
  for (size_t i = 0; i < S.size(); ++i) {
    SapataCalculo& s = S[i];
    Apontar& F = s.F;
    if (s.combinada || F.Int[15] != 0 || F.Int[16] != 0 || !(F.Texto[1] == "ApoioContinuo")) continue;
    bool achou = false;
    for (Apontar& T : tipos) {
      const double dbx = T.Int[7] - F.Int[7], dby = T.Int[8] - F.Int[8];
      if (!(dbx > 0 && dbx < 1 && dby > 0 && dby < 1)) continue;
      const double p = PressaoTipo(s, T.Int[7], T.Int[8], T.Int[9], 0, 0, solo);
      if (p < 0 || !cabe(i, T.Int[7], T.Int[8], 0, 0)) continue;
      achou = true;
      F.Int[7] = T.Int[7];
      F.Int[8] = T.Int[8];
      F.Int[9] = T.Int[9];
      F.Texto[2] = T.Texto[2];
      for (int j : {11, 13}) T.Int[j] = F.Int[j] = std::max(T.Int[j], F.Int[j]);
      for (int j : {12, 14}) T.Int[j] = F.Int[j] = std::min(T.Int[j], F.Int[j]);
      F.Int[10] = p;
    }
    if (achou) continue;
    double dx = 0, dy = 0;
    const Ponto centro{F.Pontos1.x - F.Int[15], F.Pontos1.y - F.Int[16], F.Pontos1.z};
    const int a = Iapoios.ApoioEm(centro);
    if (a >= 0) {
      const Apontar& A = *Iapoios.apoios[static_cast<size_t>(a)];
      if (A.Int[9] == 1) dx += 0.25;
      if (A.Int[10] == 1) dx -= 0.25;
      if (A.Int[11] == 1) dy += 0.25;
      if (A.Int[12] == 1) dy -= 0.25;
    }
    const double bx = F.Int[7] + 0.5, by = F.Int[8] + 0.5, h = F.Int[9] + 0.2;
    const double p = PressaoTipo(s, bx, by, h, dx, dy, solo);
    if (p < 0 || !cabe(i, bx, by, dx, dy)) continue;  // its own sizes stand
    F.Int[7] = bx;
    F.Int[8] = by;
    F.Int[9] = h;
    F.Int[15] += dx;
    F.Int[16] += dy;
    F.Pontos1.x += dx;
    F.Pontos1.y += dy;
    F.Pontos2.x += dx;
    F.Pontos2.y += dy;
    F.Int[10] = p;
    Apontar T;
    for (int j = 7; j <= 16; ++j) T.Int[j] = F.Int[j];
    T.Texto[2] = F.Texto[2];
    tipos.push_back(T);
  }
}

// 12. Final names: footings of the same size share one.
void NomesFinais(std::vector<SapataCalculo>& S) {
  int proximo = 0;
  GrelhaPontos<size_t> iguais(0.001);
  // A combined footing's bars follow its columns: it shares a name only with one of
  // the same sizes and the same bars in both layers.
  std::map<std::array<long long, 11>, QString> combinadas;
  const auto mm = [](double v) { return std::llround(std::clamp(v, -1e12, 1e12) * 1000); };
  for (size_t i = 0; i < S.size(); ++i) {
    Apontar& F = S[i].F;
    if (S[i].combinada) {
      const SapataCalculo& k = S[i];
      const std::array<long long, 11> chave{mm(F.Int[7]),  mm(F.Int[8]),  mm(F.Int[9]), mm(F.Int[11]),
                                            mm(F.Int[12]), mm(F.Int[13]), mm(F.Int[14]), mm(k.DsupX),
                                            mm(k.sSupX),   mm(k.DsupY),   mm(k.sSupY)};
      const auto [it, nova] = combinadas.try_emplace(chave, QString());
      if (nova) it->second = QString::number(++proximo);
      F.Texto[2] = it->second;
      continue;
    }
    const Ponto medidas{F.Int[7], F.Int[8], F.Int[9]};
    const size_t* j = iguais.ProcuraCom(medidas, [&](const Ponto& Q) {
      return std::fabs(Q.x - medidas.x) < 0.001 && std::fabs(Q.y - medidas.y) < 0.001 &&
             std::fabs(Q.z - medidas.z) < 0.001;
    });
    if (j) F.Texto[2] = S[*j].F.Texto[2];
    else F.Texto[2] = QString::number(++proximo);
    iguais.Junta(medidas, i);
  }
}

// A footing named by its type and the supports it carries.
QString NomeSapata(const SapataCalculo& s) {
  return QStringLiteral("Foundation ") + s.F.Texto[2].toQString() + QStringLiteral(" on ") + NomesApoios(s);
}

// Every footing left over the soil pressure is named with its pressure, and every
// footing that overlaps others with those it overlaps.
void AvisosSoloESobreposicoes(const std::vector<SapataCalculo>& S, double solo, QStringList& mensagens) {
  for (const SapataCalculo& s : S)
    if (!(s.F.Int[10] <= solo))
      mensagens << QStringLiteral("Found foundation with soil pressure over the maximum (t = ") +
                       ValorToStr(s.F.Int[10]) + QStringLiteral(" kPa > ") + ValorToStr(solo) +
                       QStringLiteral(" kPa): ") + NomeSapata(s);
  std::vector<Contorno2D> contornos;
  contornos.reserve(S.size());
  for (const SapataCalculo& s : S) contornos.push_back(ContornoDe(s, true));
  GrelhaContornos grelha(contornos);
  for (size_t i = 0; i < S.size(); ++i) {
    std::vector<size_t> outras;
    grelha.Sobrepostos(i, [&](size_t j) { outras.push_back(j); });
    if (outras.empty()) continue;
    std::sort(outras.begin(), outras.end());
    QString t = QStringLiteral("Found foundation overlapping other foundations: ") + NomeSapata(S[i]) +
                QStringLiteral(" overlaps ");
    for (size_t k = 0; k < outras.size(); ++k) t += (k ? QStringLiteral("; ") : QString()) + NomeSapata(S[outras[k]]);
    mensagens << t;
  }
}

// Every footing that does not hold the whole section of every column standing on it,
// or reaches past its property lines, is named.
void AvisosPilaresFora(const std::vector<SapataCalculo>& S, QStringList& mensagens) {
  for (const SapataCalculo& s : S) {
    const Apontar& F = s.F;
    const double bx = F.Int[7], by = F.Int[8];
    bool ok = CantosFora(s.cantosPilares, F.Pontos1, s.ux, s.uy, bx, by).Dentro();
    // The footing's box: its half extents along x and y.
    const double ex = std::fabs(s.ux) * bx / 2 + std::fabs(s.uy) * by / 2;
    const double ey = std::fabs(s.uy) * bx / 2 + std::fabs(s.ux) * by / 2;
    ok = ok && !(F.Pontos1.x - ex < s.linhaX0 - ToleranciaCantos) && !(F.Pontos1.x + ex > s.linhaX1 + ToleranciaCantos) &&
         !(F.Pontos1.y - ey < s.linhaY0 - ToleranciaCantos) && !(F.Pontos1.y + ey > s.linhaY1 + ToleranciaCantos);
    if (!ok)
      mensagens << QStringLiteral("Found foundation that cannot hold the whole section of its columns within its "
                                  "property lines: ") +
                       NomeSapata(s);
  }
}

// 13. The footings join the calculation list (the stage flags stay): Pontos1 and
// Pontos2 the ends of bx, Int[2] by, Int[3] h.
void AcrescentaAoCalculo(const std::vector<SapataCalculo>& S) {
  Aponta fim = FimDaLista(ListaCalculo);
  for (const SapataCalculo& s : S) {
    Apontar r;
    r.Tipos = Sapata;
    r.Gravar = false;
    r.Visivel = true;
    r.Calcular = false;
    const Apontar& F = s.F;
    const double a = F.Int[7] / 2;
    r.Pontos1 = Ponto{F.Pontos1.x - a * s.ux, F.Pontos1.y - a * s.uy, F.Pontos1.z};
    r.Pontos2 = Ponto{F.Pontos1.x + a * s.ux, F.Pontos1.y + a * s.uy, F.Pontos1.z};
    r.Int[2] = F.Int[8];
    r.Int[3] = F.Int[9];
    fim = AcrescentaNoFim(fim, r);
  }
}

// The first continuous support of the calculation list longer than a bar may be
// (its length not finite included), named as the Prepare messages name records;
// empty when there is none.
QString ApoioContinuoAbsurdo() {
  int registo = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    ++registo;
    if (e->Tipos != ApoC) continue;
    const double L = std::hypot(e->Pontos2.x - e->Pontos1.x, e->Pontos2.y - e->Pontos1.y, e->Pontos2.z - e->Pontos1.z);
    if (L <= ComprimentoMaximoApoioContinuo) continue;
    return QStringLiteral("The continuous support \"%1\" (record %2 of the calculation list)")
        .arg(e->Texto[1].toQString())
        .arg(registo);
  }
  return {};
}

// 14. The bars of every footing, cover c (m), in two layers on the base: the bars
// along bx below, those along by on them. Each bar lies inside the concrete with
// the cover on every side.
void BarrasSapatas(const std::vector<SapataCalculo>& S, double c, QStringList& mensagens) {
  ListaArmadurasFundacoes = new ArmaduraP();
  Armadura fimBarras = ListaArmadurasFundacoes;
  for (const SapataCalculo& s : S) {
    const Apontar& F = s.F;
    const double bx = F.Int[7], by = F.Int[8], x = F.Pontos1.x, y = F.Pontos1.y;
    const double ux = s.ux, uy = s.uy, vx = -uy, vy = ux;
    auto ponto = [&](double a, double b, double z) { return Ponto{x + a * ux + b * vx, y + a * uy + b * vy, z}; };
    const double base = F.Pontos1.z - F.Int[9] / 2;
    const double D1 = F.Int[11] / 1000, D2 = F.Int[13] / 1000;
    const QString nome = F.Texto[2].toQString();
    // Offsets from the first, D beyond the cover, every spacing while the bar's far
    // side stays within the cover of the other face.
    // The count comes from the width first, so that no width or spacing, however
    // absurd, lays bars without end.
    auto posicoes = [&](double largura, double D, double esp, auto&& lanca) {
      const double primeiro = -largura / 2 + c + D, ultimo = largura / 2 - c - D / 2 + 1e-9;
      const double vaos = (ultimo - primeiro) / esp;
      if (!(vaos >= 0) || !(vaos < BarrasMaximasCamada)) return;
      const long n = static_cast<long>(std::floor(vaos)) + 1;
      for (long i = 0; i < n; ++i) lanca(primeiro + static_cast<double>(i) * esp);
    };
    bool camada1 = false;
    if (F.Int[12] > 0) {
      const double z = base + c + D1 / 2;
      posicoes(by, D1, F.Int[12], [&](double b0) {
        camada1 = true;
        AcrescentaBarra(fimBarras, ponto(-bx / 2 + c, b0, z), ponto(bx / 2 - c, b0, z), static_cast<int>(F.Int[11]));
      });
    } else {
      mensagens << QStringLiteral("Foundation ") + nome + QStringLiteral(": no bar fits along x, no bars laid!");
    }
    if (F.Int[14] > 0) {
      const double z = base + c + (camada1 ? D1 : 0.0) + D2 / 2;
      posicoes(bx, D2, F.Int[14], [&](double a0) {
        AcrescentaBarra(fimBarras, ponto(a0, -by / 2 + c, z), ponto(a0, by / 2 - c, z), static_cast<int>(F.Int[13]));
      });
    } else {
      mensagens << QStringLiteral("Foundation ") + nome + QStringLiteral(": no bar fits along y, no bars laid!");
    }
    // The top bars of a footing that hogs: along x next to the top, along y under them.
    const double topo = F.Pontos1.z + F.Int[9] / 2;
    const double Dt1 = s.DsupX / 1000, Dt2 = s.DsupY / 1000;
    if (s.sSupX > 0) {
      const double z = topo - c - Dt1 / 2;
      posicoes(by, Dt1, s.sSupX, [&](double b0) {
        AcrescentaBarra(fimBarras, ponto(-bx / 2 + c, b0, z), ponto(bx / 2 - c, b0, z), static_cast<int>(s.DsupX));
      });
    }
    if (s.sSupY > 0) {
      const double z = topo - c - (s.sSupX > 0 ? Dt1 : 0.0) - Dt2 / 2;
      posicoes(bx, Dt2, s.sSupY, [&](double a0) {
        AcrescentaBarra(fimBarras, ponto(a0, -by / 2 + c, z), ponto(a0, by / 2 - c, z), static_cast<int>(s.DsupY));
      });
    }
  }
}
}  // namespace

bool DimensionaFundacoes(double escala, QStringList& mensagens) {
  // Results of the present calculation list, as many rows as bars: the single case
  // while the store holds at most one case, else the envelope's combinations.
  const bool envolvente = NumCasos > 1;
  const bool haResultados = envolvente ? EnvolventeActual() : EsforcosActuais();
  if (!haResultados) {
    MensagemErro(TextoErroResultados);
    return false;
  }
  // A continuous support beyond all reason (a point at 1e308) would give a footing
  // no bars could cover: the run is refused before anything changes.
  const QString absurdo = ApoioContinuoAbsurdo();
  if (!absurdo.isEmpty()) {
    MensagemErro(absurdo + QStringLiteral(" is longer than ") + QString::number(ComprimentoMaximoApoioContinuo) +
                 QStringLiteral(" m: correct it! No foundation is designed."));
    return false;
  }
  if (envolvente) {
    NumCasos = ContaCombinacoes(ListaCalculo);
    NumColunas = 2;
  }

  Corrida k;
  k.envolvente = envolvente;
  k.mensagens = &mensagens;
  MensagemInfo(QStringLiteral("The program calculates only vertical reactions on foundations!"));
  const std::vector<const Apontar*> barras = IniciaCorrida(k);
  const CombinacoesPreparadas preparadas(envolvente);
  RepoeCopia(k, barras);
  RetiraSapatasAnteriores();

  const IndiceApoios I(ListaCalculo);
  const std::vector<std::vector<LinhaReaccao>> R = ReaccoesFundacoes(envolvente, I.apoios.size());
  const NumeracaoBarras numeros(ListaCalculo);
  const GrelhaPontos<int> extremos = ExtremosDasBarras(barras);
  std::vector<SapataCalculo>& S = ListaSapatas;
  ListaDeSapatas(S, I, R);
  AvisosTraccao(S, mensagens);
  JuntaApoiosContinuos(S);

  // 4. Prompts.
  const double solo = PedeNumeroPositivo(QStringLiteral("Maximum Soil Compression [kPa] :"), QStringLiteral("200"));
  const bool pedeRelacao =
      caixas().Pergunta(IconeCaixa::Informacao, TituloFundacoes,
                        QStringLiteral("Define the relation between bx e by of foundation, by default 1.5?"),
                        BotoesCaixa::OkCancel) == RespostaCaixa::Ok;

  // 5. Sizing, one unit of progress per footing (the prompts are behind).
  ProgressoPrensa prog(static_cast<double>(S.size()));
  for (SapataCalculo& s : S) {
    prog.Passo();
    DimensionaSapata(k, s, I, extremos, barras, solo, pedeRelacao, mensagens);
  }
  // The bar tension is asked before the overlapping footings combine: their depth
  // follows their bending.
  const double fs = PedeNumeroPositivo(QStringLiteral("Reinforcement bar tension [MPa] :"), QStringLiteral("435"));
  const double c = RecobrimentoSapata / 1000.0;
  CombinaSapatasSobrepostas(S, solo, mensagens, fs, c);
  CorrigeVigasSapatas(k, S, extremos, barras);
  if (!envolvente) CalculaEqu();
  GuardaCorrigidas(k);

  DesviaPelaExcentricidade(S);
  ArmaSapatas(S, fs, c);
  NumeraSapatas(S);
  TiposApoiosContinuos(S, solo);
  NomesFinais(S);
  AvisosSoloESobreposicoes(S, solo, mensagens);
  AvisosPilaresFora(S, mensagens);
  AcrescentaAoCalculo(S);
  BarrasSapatas(S, c, mensagens);
  DesenhaFolhasFundacoes(FolhasFundacoes, S, escala);
  return true;
}

// ---- Sheets ----

namespace {

void TextoFolha(ListaFolhas& L, const QString& t, double x, double y) { EscreveTextoQuadro(L, t, x, y); }

// One row of a footing table: a text for each of its six columns.
using LinhaQuadro = std::array<QString, 6>;

// A table of the footing sheets on the current sheet, row 1 at y = Q (the sheet's
// y downward), rows Q high. Each text stands inside its cell as the screen and the
// file show it: the sheet's texts are laid out (their baselines given) at a height
// that leaves room above and below in the row, and each column is as wide as its
// widest text, taken 0.9 of the height a character as a file viewer's font may
// draw it, with 0.2 m before it and 0.1 m after (1 m at least).
void DesenhaQuadroFundacoes(ListaFolhas& L, const std::vector<LinhaQuadro>& linhas, double Q) {
  if (!L.FolhaActual || linhas.empty()) return;
  const double h = std::min(0.05, 0.6 * Q), antes = 0.2, depois = 0.1;
  L.FolhaActual->AlturaTexto = h;
  std::array<double, 7> x{};  // the column lines
  for (std::size_t c = 0; c < 6; ++c) {
    double largo = 1.0;
    for (const LinhaQuadro& l : linhas) largo = std::max(largo, antes + 0.9 * h * double(l[c].size()) + depois);
    x[c + 1] = x[c] + largo;
  }
  for (std::size_t r = 0; r < linhas.size(); ++r) {
    const double y0 = double(r + 1) * Q, y1 = y0 + Q;
    EscreveLinhaFolha(L, Contorno, 0, y0, x[6], y0);
    EscreveLinhaFolha(L, Contorno, 0, y1, x[6], y1);
    for (double xc : x) EscreveLinhaFolha(L, Contorno, xc, y0, xc, y1);
    // The baseline a fifth of the row below its top line plus the text's height: the
    // descent stays above the row's bottom line.
    const double base = y0 + 0.2 * Q + h;
    for (std::size_t c = 0; c < 6; ++c) {
      if (linhas[r][c].isEmpty()) continue;
      EscreveTextoQuadro(L, QString(), x[c] + antes, base);
      L.FolhaActual->LinhaActual->Last->Texto = linhas[r][c];
    }
  }
}

void NovaFolhaFundacoes(ListaFolhas& L, int& n) { NovaFolha(L, ++n, QString()); }

// The plan projection: global (x, y, z) to the sheet, x to the right and y up.
const Projeccao3D& ProjeccaoPlanta() {
  static const Projeccao3D P(AnguloPlantaH, AnguloPlantaV(false));
  return P;
}

void Poligono(ListaFolhas& L, const Ponto2D_1* p, int n) {
  for (int i = 0; i < n; ++i) LinhaContornoFolha(L, p[i].x, p[i].y, p[(i + 1) % n].x, p[(i + 1) % n].y);
}

// "Dn D // s" of a layer; "no bars" when none was laid.
QString TextoBarrasSapata(double D, double esp) {
  if (!(esp > 0)) return QStringLiteral("no bars");
  return QStringLiteral("Dn ") + Numero(D, 3, 0) + QStringLiteral(" // ") + Numero(esp, 3, 3);
}

// A footing's outline and its name on the plan: bx along its direction (along a
// continuous support, else x).
void DesenhaSapataPlanta(ListaFolhas& L, const SapataCalculo& s) {
  const Projeccao3D& P = ProjeccaoPlanta();
  const Apontar& F = s.F;
  double ux = s.ux, uy = s.uy;
  if (!std::isfinite(ux) || !std::isfinite(uy) || std::fabs(std::hypot(ux, uy) - 1) > 1e-6) {
    ux = 1;
    uy = 0;
  }
  const double a = F.Int[7] / 2, b = F.Int[8] / 2;
  const double cantos[4][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
  Ponto2D_1 q[4];
  for (int i = 0; i < 4; ++i) {
    const Ponto G{F.Pontos1.x + cantos[i][0] * ux - cantos[i][1] * uy,
                  F.Pontos1.y + cantos[i][0] * uy + cantos[i][1] * ux, F.Pontos1.z};
    P.Projecta(G, q[i].x, q[i].y);
  }
  Poligono(L, q, 4);
  TextoFolha(L, QStringLiteral("Foundation ") + F.Texto[2].toQString(), q[0].x, q[0].y);
}

// ---- The bars of combined footings on the plan ----

// A box on the plan (x right, y up, as the sheet is written).
struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Whether segment (x1, y1)-(x2, y2) meets box r (its sides included).
bool SegmentoNaCaixa(double x1, double y1, double x2, double y2, const Rect& r) {
  return SegmentoEntraCaixa(r.x0, r.y0, r.x1, r.y1, {x1, y1, x2, y2});
}

// What a bar label of a plan must keep off: every outline and bar line, and the box
// of every text, kept in square cells of the plan.
class ObstaculosPlanta {
 public:
  explicit ObstaculosPlanta(double lado) : lado(lado) {}
  void Segmento(double x1, double y1, double x2, double y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    const size_t k = segmentos.size();
    segmentos.push_back({x1, y1, x2, y2});
    Celulas({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}, k);
  }
  void Caixa(const Rect& r) {
    if (!std::isfinite(r.x0) || !std::isfinite(r.y0) || !std::isfinite(r.x1) || !std::isfinite(r.y1)) return;
    const size_t k = caixas.size();
    caixas.push_back(r);
    Celulas(r, k | BitCaixa);
  }
  bool Livre(const Rect& r) const {
    bool livre = true;
    ParaCada(r, [&](size_t k) {
      if (k & BitCaixa) {
        const Rect& c = caixas[k & ~BitCaixa];
        if (c.x0 < r.x1 && r.x0 < c.x1 && c.y0 < r.y1 && r.y0 < c.y1) livre = false;
      } else {
        const Rect& g = segmentos[k];
        if (SegmentoNaCaixa(g.x0, g.y0, g.x1, g.y1, r)) livre = false;
      }
    });
    return livre;
  }

 private:
  static constexpr size_t BitCaixa = size_t(1) << (sizeof(size_t) * 8 - 1);
  long long Celula(double v) const { return static_cast<long long>(std::floor(std::clamp(v / lado, -1e9, 1e9))); }
  static long long Chave(long long x, long long y) { return x * 4000000007LL + y; }
  void Celulas(const Rect& r, size_t k) {
    for (long long x = Celula(r.x0); x <= Celula(r.x1); ++x)
      for (long long y = Celula(r.y0); y <= Celula(r.y1); ++y) celulas[Chave(x, y)].push_back(k);
  }
  template <class F>
  void ParaCada(const Rect& r, F f) const {
    for (long long x = Celula(r.x0); x <= Celula(r.x1); ++x)
      for (long long y = Celula(r.y0); y <= Celula(r.y1); ++y) {
        const auto it = celulas.find(Chave(x, y));
        if (it != celulas.end())
          for (size_t k : it->second) f(k);
      }
  }
  double lado;
  std::vector<Rect> segmentos;  // ends (x0, y0) and (x1, y1)
  std::vector<Rect> caixas;
  std::unordered_map<long long, std::vector<size_t>> celulas;
};

// A bar's label as the plan layout writes one: along the bar, beside it (above a bar
// along x, left of one along y) by 0.15 of the text height, with a tenth of the
// height kept clear around it.
constexpr double AfastamentoRotulo = 0.15, FolgaRotulo = 0.1;

// The box a written text of sheet f keeps clear: from its baseline's start along its
// angle, the height to its left, taken square to the plan.
Rect CaixaTextoEscrito(const LineAponta2D& l, double H) {
  const double n = static_cast<double>(l.Texto.size()), comprimento = LarguraCaracterPlanta * H * n;
  const double ang = l.TexAng * std::numbers::pi / 180, ux = std::cos(ang), uy = std::sin(ang);
  const double x = l.TexPos.x, y = -l.TexPos.y, folga = FolgaRotulo * H;
  Rect r{x, y, x, y};
  for (const auto& [p, q] : {std::pair{comprimento, 0.0}, {0.0, H}, {comprimento, H}}) {
    const double cx = x + p * ux - q * uy, cy = y + p * uy + q * ux;
    r.x0 = std::min(r.x0, cx);
    r.x1 = std::max(r.x1, cx);
    r.y0 = std::min(r.y0, cy);
    r.y1 = std::max(r.y1, cy);
  }
  return {r.x0 - folga, r.y0 - folga, r.x1 + folga, r.y1 + folga};
}

// A line appended to sheet f (not the current one): within the extents it has.
LineApo2D LinhaNaFolha(FolhaDesenho& f, LinhaTipo t, double x1, double y1, double x2, double y2) {
  LineApo2D& l = f.LinhaActual;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = t;
  LineApo2D escrita = l;
  NovaLinha2D(l);
  return escrita;
}

// A combined footing shows one bar of each layer with its label: the line across
// the footing, placed where its label, beside it, lies inside the footing and meets
// no outline, no other bar line and no text (the bottom ones sought from a quarter
// of the way across, the top ones from three quarters, each label from the bar's
// middle out). Where the whole label finds no such place, the bars alone ("Dn 10 //
// 0.250", the line's kind telling the face, as on the slab plans); where neither
// does, the line goes without a label, the type table giving its bars.
void DesenhaBarrasCombinada(FolhaDesenho& f, const SapataCalculo& s, double H, ObstaculosPlanta& obstaculos) {
  const Projeccao3D& P = ProjeccaoPlanta();
  const Apontar& F = s.F;
  const double a = F.Int[7] / 2, b = F.Int[8] / 2;
  const double cx = F.Pontos1.x, cy = F.Pontos1.y;
  if (!(a > 0) || !(b > 0) || !std::isfinite(cx) || !std::isfinite(cy) || !(H > 0)) return;
  const double camadas[4][4] = {{F.Int[11], F.Int[12], 0, -0.5}, {s.DsupX, s.sSupX, 0, 0.5},
                                {F.Int[13], F.Int[14], 1, -0.5}, {s.DsupY, s.sSupY, 1, 0.5}};
  const double folga = FolgaRotulo * H, perto = AfastamentoRotulo * H;
  const Rect sapata{cx - a, cy - b, cx + a, cy + b};
  std::vector<Rect> rotulos;  // the labels of this footing placed so far
  std::vector<std::array<double, 4>> linhas;
  for (const auto& k : camadas) {
    if (!(k[1] > 0)) continue;
    const bool aoLongoX = k[2] == 0;
    const bool superior = k[3] > 0;
    const QString barras = TextoBarrasSapata(k[0], k[1]);
    // Along the bar (u) and across it (t): the footing's centre and half sides.
    const double ao = aoLongoX ? a : b, atraves = aoLongoX ? b : a;
    const double centroU = aoLongoX ? cx : cy, centroT = aoLongoX ? cy : cx;
    const double u0 = centroU - 0.9 * ao, u1 = centroU + 0.9 * ao;  // the bar's ends
    // The box of a label n characters long centred at u along the bar, the line at t
    // across: above it along x, left of it along y.
    const auto caixa = [&](double u, double t, int n) {
      const double meioTexto = LarguraCaracterPlanta * H * n / 2 + folga;
      const double c0 = aoLongoX ? t + perto - folga : t - perto - H - folga;
      const double c1 = c0 + H + 2 * folga;
      return aoLongoX ? Rect{u - meioTexto, c0, u + meioTexto, c1} : Rect{c0, u - meioTexto, c1, u + meioTexto};
    };
    const auto linha = [&](double t) {
      return aoLongoX ? std::array<double, 4>{u0, t, u1, t} : std::array<double, 4>{t, u0, t, u1};
    };
    // The places across, a quarter of the text height apart, the preferred first; along,
    // half a text height apart from the middle out, the label's centre on the bar (on a
    // footing of many text heights, at most a hundred places each way).
    const double passo = std::max(H / 4, atraves / 50), passoU = std::max(H / 2, ao / 50);
    const double preferido = centroT + k[3] * atraves;
    std::vector<double> ts, us{centroU};
    for (double t = centroT - atraves + passo; t < centroT + atraves; t += passo) ts.push_back(t);
    std::stable_sort(ts.begin(), ts.end(),
                     [&](double p, double q) { return std::fabs(p - preferido) < std::fabs(q - preferido); });
    for (double d = passoU; d < 0.9 * ao; d += passoU) {
      us.push_back(centroU - d);
      us.push_back(centroU + d);
    }
    double tEscolhido = preferido, uEscolhido = centroU;
    QString texto;
    for (const QString& t0 : {(superior ? QStringLiteral("Top ") : QStringLiteral("Bottom ")) + barras, barras}) {
      const int n = static_cast<int>(t0.size());
      for (double t : ts) {
        if (!texto.isEmpty()) break;
        // The line of this layer crosses no label of the footing already placed.
        const std::array<double, 4> g = linha(t);
        bool cruza = false;
        for (const Rect& o : rotulos) cruza = cruza || SegmentoNaCaixa(g[0], g[1], g[2], g[3], o);
        if (cruza) continue;
        for (double u : us) {
          const Rect r = caixa(u, t, n);
          if (r.x0 <= sapata.x0 || r.x1 >= sapata.x1 || r.y0 <= sapata.y0 || r.y1 >= sapata.y1) continue;
          if ((aoLongoX ? r.x0 : r.y0) < u0 || (aoLongoX ? r.x1 : r.y1) > u1) continue;  // along its bar
          if (!obstaculos.Livre(r)) continue;
          tEscolhido = t;
          uEscolhido = u;
          texto = t0;
          break;
        }
      }
      if (!texto.isEmpty()) break;
    }
    const std::array<double, 4> g = linha(tEscolhido);
    linhas.push_back(g);
    Ponto2D_1 q1, q2;
    P.Projecta(Ponto{g[0], g[1], F.Pontos1.z}, q1.x, q1.y);
    P.Projecta(Ponto{g[2], g[3], F.Pontos1.z}, q2.x, q2.y);
    LineApo2D l = LinhaNaFolha(f, superior ? FlexaoLN : FlexaoLP, q1.x, q1.y, q2.x, q2.y);
    if (texto.isEmpty()) continue;
    const Rect r = caixa(uEscolhido, tEscolhido, static_cast<int>(texto.size()));
    rotulos.push_back(r);
    obstaculos.Caixa(r);
    // The label on its line, its baseline's start on the sheet (y down): reading along
    // x from its left end, along y upwards from its lower end.
    const double meio = LarguraCaracterPlanta * H * static_cast<double>(texto.size()) / 2;
    l->Texto = texto;
    if (aoLongoX) {
      l->TexPos = {uEscolhido - meio, -(tEscolhido + perto)};
      l->TexAng = 0;
    } else {
      l->TexPos = {tEscolhido - perto, -(uEscolhido - meio)};
      l->TexAng = 90;
    }
  }
  // The lines keep the labels of the footings drawn later off them.
  for (const auto& g : linhas) obstaculos.Segmento(g[0], g[1], g[2], g[3]);
}

// The bars of the combined footings of plan sheet f, once its texts are laid out:
// their labels keep off every outline and every text as written.
void DesenhaBarrasCombinadas(FolhaDesenho& f, const std::vector<SapataCalculo>& sapatas,
                             const std::vector<size_t>& combinadas) {
  const double H = f.AlturaTexto;
  if (combinadas.empty() || !(H > 0)) return;
  ObstaculosPlanta obstaculos(std::max(1.0, 8 * H));
  // The sheet's y runs down; the plan's up.
  for (LineApo2D l = f.PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->LineType == Contorno || l->LineType == FlexaoLN || l->LineType == FlexaoLP)
      obstaculos.Segmento(l->Pontos.x1, -l->Pontos.y1, l->Pontos.x2, -l->Pontos.y2);
    if (!l->Texto.isEmpty()) obstaculos.Caixa(CaixaTextoEscrito(*l, H));
  }
  for (size_t i : combinadas) DesenhaBarrasCombinada(f, sapatas[i], H, obstaculos);
}

// The section outline of bar r at end P, projected on the plan.
void ContornoSeccao(const Apontar& r, const MTX3D& E, const Ponto& P, Seccao1& s) {
  const Projeccao3D& Pr = ProjeccaoPlanta();
  double x, y;
  Pr.Projecta(P, x, y);
  CalculaContornoRealFundacoes(s, x, y, ComponentesMembro(Pr, E), Finito(r.Int[3]), Finito(r.Int[2]),
                               Finito(r.Int[13]), Finito(r.Int[14]));
}

}  // namespace

void DesenhaPlantaFundacoes(ListaFolhas& L, const std::vector<SapataCalculo>& sapatas, int& nFolha,
                            std::map<int, std::vector<size_t>>* combinadasPorFolha) {
  // Stories having a bar with a support at one end, and the bars of each story.
  GrelhaPontos<int> apoios(0.001);
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Apoio) apoios.Junta(e->Pontos1, 1);
  std::set<QString> apoiados;
  std::map<QString, std::vector<Aponta>> porPiso;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    const QString piso = e->Texto[4].toQString();
    porPiso[piso].push_back(e);
    if (apoios.Procura(e->Pontos1) || apoios.Procura(e->Pontos2)) apoiados.insert(piso);
  }
  // Footings by the ends they stand at and by story.
  GrelhaPontos<size_t> centros(0.0001);
  std::map<QString, std::vector<size_t>> sapatasPorPiso;
  for (size_t i = 0; i < sapatas.size(); ++i) {
    centros.Junta(sapatas[i].F.Pontos1, i);
    sapatasPorPiso[sapatas[i].F.Texto[4].toQString()].push_back(i);
  }

  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt || e->Texto[3] == "N Contorno" || !(e->Texto[6] == "Not Dim")) continue;
    const QString piso = e->Texto[4].toQString();
    if (!apoiados.count(piso)) continue;
    // Each footing is drawn once on the plan: at the first bar of the story for the
    // footings of the story, at a bar end for the others.
    std::vector<bool> desenhada(sapatas.size(), false);
    std::vector<size_t> combinadas;
    bool doPiso = false;
    auto sapata = [&](size_t i) {
      if (desenhada[i]) return;
      desenhada[i] = true;
      DesenhaSapataPlanta(L, sapatas[i]);
      if (sapatas[i].combinada) combinadas.push_back(i);
    };
    // A run of bars with one label: its text at the middle of the first ends.
    QString rotulo;
    bool emCurso = false;
    Ponto2D_1 inicio{}, ultimo{};
    auto fechaRotulo = [&] {
      if (!emCurso) return;
      const QString t = rotulo.contains(QStringLiteral("Colmn")) ? rotulo : QStringLiteral("Beam ") + rotulo;
      TextoFolha(L, t, (inicio.x + ultimo.x) / 2, (inicio.y + ultimo.y) / 2);
      emCurso = false;
    };
    for (Aponta b : porPiso[piso]) {
      b->Texto[6] = "Dim";
      const bool betao = b->Texto[2] == "RC Beam" || b->Texto[2] == "RC Column";
      // The edge pieces of a floor stand for the beams they replaced: drawn; the
      // interior grillage bars are the slab: not.
      if (!betao || b->Texto[3] == "N Contorno") continue;
      MTX3D E;
      try {
        E = EixosLocais(*b);
      } catch (const FalhaNumerica&) {
        continue;
      }
      Seccao1 s1, s2;
      ContornoSeccao(*b, E, b->Pontos1, s1);
      ContornoSeccao(*b, E, b->Pontos2, s2);
      bool finita = true;
      for (int i = 0; i <= 5; ++i)
        finita = finita && std::isfinite(s1[i].x) && std::isfinite(s1[i].y) && std::isfinite(s2[i].x) &&
                 std::isfinite(s2[i].y);
      if (!finita) continue;
      for (int i = 1; i <= 4; ++i) {
        const int j = i == 4 ? 1 : i + 1;
        LinhaContornoFolha(L, s1[i].x, s1[i].y, s1[j].x, s1[j].y);
        LinhaContornoFolha(L, s2[i].x, s2[i].y, s2[j].x, s2[j].y);
        LinhaContornoFolha(L, s1[i].x, s1[i].y, s2[i].x, s2[i].y);
      }
      Ponto2D_1 p1;
      ProjeccaoPlanta().Projecta(b->Pontos1, p1.x, p1.y);
      const QString r = b->Texto[5].toQString();
      if (!emCurso || r != rotulo) {
        fechaRotulo();
        rotulo = r;
        inicio = p1;
        emCurso = true;
      }
      ultimo = p1;
      for (const Ponto& P : {b->Pontos1, b->Pontos2}) centros.ParaCada(P, sapata);
      if (!doPiso) {
        doPiso = true;
        for (size_t i : sapatasPorPiso[piso]) sapata(i);
      }
    }
    fechaRotulo();
    if (combinadasPorFolha && !combinadas.empty() && L.FolhaActual)
      (*combinadasPorFolha)[L.FolhaActual->NumFolha] = std::move(combinadas);
    NovaFolhaFundacoes(L, nFolha);
  }
}

void DesenhaFolhasFundacoes(ListaFolhas& L, const std::vector<SapataCalculo>& sapatas, double escala) {
  LibertaFolhas(L);
  if (!(escala > 0) || !std::isfinite(escala)) escala = 150;
  const double Q = 25 / escala;
  int nFolha = 0;
  NovaFolhaFundacoes(L, nFolha);

  // 1. The type table, under its header row.
  std::vector<LinhaQuadro> tipos{{QStringLiteral("FOUNDATION"), QStringLiteral("bx x by x h [m]"),
                                  QStringLiteral("PRESSURE"), QStringLiteral("BARS ALONG bx"),
                                  QStringLiteral("BARS ALONG by"), QStringLiteral("ON IT")}};
  int linhas = 0, extra = 0;  // rows written; rows of top bars among them
  for (const SapataCalculo& s : sapatas) {
    const Apontar& F = s.F;
    bool ok = false;
    const int tipo = F.Texto[2].toQString().toInt(&ok);
    if (!ok || tipo <= linhas - extra) continue;
    ++linhas;
    // No spacing: no bar fitted, and none was laid.
    const auto barras = TextoBarrasSapata;
    // The labels of the bars on it whole (up to 25 characters).
    tipos.push_back({QStringLiteral("Foundation ") + F.Texto[2].toQString(),
                     Numero(F.Int[7], 3, 3) + QStringLiteral(" x ") + Numero(F.Int[8], 3, 3) + QStringLiteral(" x ") +
                         Numero(F.Int[9], 3, 3),
                     QStringLiteral("t [kPa] = ") + Numero(F.Int[10], 3, 0), barras(F.Int[11], F.Int[12]),
                     barras(F.Int[13], F.Int[14]), F.Texto[5].toQString()});
    // A combined footing's top layer on a row of its own under it.
    if (s.combinada && (s.sSupX > 0 || s.sSupY > 0)) {
      ++linhas;
      ++extra;
      tipos.push_back({QStringLiteral("Foundation ") + F.Texto[2].toQString() + QStringLiteral(" top"), QString(),
                       QString(), barras(s.DsupX, s.sSupX), barras(s.DsupY, s.sSupY), QString()});
    }
  }
  DesenhaQuadroFundacoes(L, tipos, Q);

  // 2-3. The plans, their texts laid out so that none lies over another.
  NovaFolhaFundacoes(L, nFolha);
  const int primeiraPlanta = nFolha;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) e->Texto[6] = "Not Dim";
  std::map<int, std::vector<size_t>> combinadas;
  DesenhaPlantaFundacoes(L, sapatas, nFolha, &combinadas);
  for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next)
    if (f->NumFolha >= primeiraPlanta)
      if (LimitesFolha* lim = ProcuraLimites(L, f->NumFolha); lim && lim->XMin <= lim->XMax) {
        ArrumaTextosPlanta(*f, *lim);
        // The combined footings' bars once the plan's texts stand where they are written.
        if (const auto c = combinadas.find(f->NumFolha); c != combinadas.end())
          DesenhaBarrasCombinadas(*f, sapatas, c->second);
      }

  // 4. Quantities.
  double area = 0, cofragem = 0, volume = 0, aco = 0;
  const double kgBarra = std::numbers::pi / 4 * 7700;
  for (const SapataCalculo& s : sapatas) {
    const Apontar& F = s.F;
    const double bx = F.Int[7], by = F.Int[8], h = F.Int[9];
    area += bx * by;
    cofragem += (2 * bx + 2 * by) * h;
    volume += bx * by * h;
    double m = 0;
    if (F.Int[12] > 0) m += std::pow(F.Int[11] / 1000, 2) * kgBarra / F.Int[12];
    if (F.Int[14] > 0) m += std::pow(F.Int[13] / 1000, 2) * kgBarra / F.Int[14];
    if (s.sSupX > 0) m += std::pow(s.DsupX / 1000, 2) * kgBarra / s.sSupX;
    if (s.sSupY > 0) m += std::pow(s.DsupY / 1000, 2) * kgBarra / s.sSupY;
    aco += m * bx * by;
  }
  const std::vector<LinhaQuadro> quantidades{
      {QStringLiteral("FOUNDATIONS "), QStringLiteral("UNITS  "), QStringLiteral("SECTIONS  "),
       QStringLiteral("FORMWORK  "), QStringLiteral("VOLUME "), QStringLiteral("STEEL ")},
      {QStringLiteral("Total"), Numero(static_cast<double>(sapatas.size()), 3, 0) + QStringLiteral(" un"),
       Numero(area, 3, 3) + QStringLiteral(" m2"), Numero(cofragem, 3, 3) + QStringLiteral(" m2"),
       Numero(volume, 3, 3) + QStringLiteral(" m3"), Numero(aco, 3, 3) + QStringLiteral(" kg")}};
  DesenhaQuadroFundacoes(L, quantidades, Q);

  // 5. The last, empty sheet.
  NovaFolhaFundacoes(L, nFolha);
}
