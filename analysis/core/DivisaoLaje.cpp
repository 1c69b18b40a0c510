// Floor division into a grillage: spacing prompt, contour and interior pieces,
// strip properties, section turning and insertion into the calculation list.
#include "analysis/core/DivisaoLaje.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/LargurasGrelha.h"
#include "analysis/core/Nervuras.h"
#include "analysis/core/Vectores.h"
#include "analysis/core/VerificaEstrutura.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EixosLaje.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/IndiceExtremos.h"
#include "workspace/core/IndiceRegistos.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/MedidaLaje.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <unordered_map>

namespace {

bool Finito(const Ponto& p) { return IndiceExtremos::Finito(p); }
// Crossings that computation puts this close together are one point.
constexpr double kMesmoPonto = 1e-9;
// The analysis takes points this close as one node: its merge distance (0.001 m),
// with a margin for the rounding of the coordinates, so that a piece about as long
// as the merge distance never has both ends in one node.
constexpr double kJuntaNo = 0.001 + 1e-9;
// No segment is cut into more pieces than this (a guard against absurd sizes).
constexpr std::size_t kMaxCruzamentos = 2000000;
// A floor is refused with an edge longer than this (m, as bars are), with less
// area than this (m2), or when its grid would hold more pieces than this.
constexpr double kLadoMaximo = 1000.0;
constexpr double kAreaMinima = 1e-6;
constexpr double kPecasMaximas = 2e6;
// A floor's modulus E above this (kN/m2, ten times diamond's) is refused.
constexpr double kModuloMaximo = 1e10;

void AcrescentaGrelha(const Apontar& r) {
  if (!FimListaGrelha || FimListaGrelha->Next) FimListaGrelha = FimDaLista(ListaGrelha);
  FimListaGrelha = AcrescentaNoFim(FimListaGrelha, r);
}

}  // namespace

// The values of a floor that the division divides by or builds its bars from,
// checked before anything is added: a zero (or not a number) stops the division,
// and so does a thickness, a stiffness EI or a modulus E below zero, a modulus
// beyond any material, a number of directions other than 1 or 2, or a weight
// below zero (which would lift what the floor carries).
bool VerificaDivisores() {
  std::set<std::string> vistas;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Lajes || !vistas.insert(p->Texto[1].latin1()).second) continue;
    enum class Regra { Positivo, Direccoes, NaoNegativo };
    struct Valor {
      double v;
      const char* nome;
      Regra regra;
      double maximo = HUGE_VAL;
    };
    std::vector<Valor> valores = {{p->Int[5], "weight", Regra::NaoNegativo}};
    // An allocating floor's pieces never become bars.
    if (!(p->Texto[5] == "1"))
      valores.insert(valores.begin(), {{p->Int[1], "thickness", Regra::Positivo},
                                       {p->Int[7], "EI", Regra::Positivo},
                                       {p->Int[8], "E", Regra::Positivo, kModuloMaximo},
                                       {p->Int[2], "mesh directions", Regra::Direccoes}});
    for (const Valor& v : valores) {
      const bool zero = !(std::fabs(v.v) > 1e-12) || !std::isfinite(v.v);
      bool errado = false;
      switch (v.regra) {
        case Regra::Positivo: errado = zero || v.v < 0 || v.v > v.maximo; break;
        case Regra::Direccoes: errado = !(v.v == 1 || v.v == 2); break;
        case Regra::NaoNegativo: errado = !std::isfinite(v.v) || v.v < 0; break;
      }
      if (!errado) continue;
      MensagemNomeada(IconeCaixa::Erro,
                      QStringLiteral("Error on plate %1, ") + QLatin1String(v.nome) + QStringLiteral(" = ") +
                          (zero && std::isfinite(v.v) ? QStringLiteral("0") : QString::number(v.v, 'g', 6)) +
                          QStringLiteral(" !"),
                      {p->Texto[1].toQString()});
      return false;
    }
  }
  return true;
}

bool VerificaGeometriaLajes(double DeltaPedido) {
  std::vector<std::string> nomes;
  std::unordered_map<std::string, std::vector<Aponta>> lados;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Lajes) continue;
    auto& v = lados[p->Texto[1].latin1()];
    if (v.empty()) nomes.push_back(p->Texto[1].latin1());
    v.push_back(p);
  }
  const auto numero = [](double v) { return QString::number(v, 'g', 6); };
  const auto ponto = [&](const Ponto& p) { return numero(p.x) + "," + numero(p.y) + "," + numero(p.z); };
  for (const std::string& nome : nomes) {
    const std::vector<Aponta>& v = lados[nome];
    const QStringList laje{QString::fromLatin1(nome.c_str())};
    const Ponto O = v.front()->Pontos1;
    Ponto S{0, 0, 0};
    double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (Aponta e : v) {
      const double L = Distancia(e->Pontos1, e->Pontos2);
      if (!Finito(e->Pontos1) || !Finito(e->Pontos2) || !(L <= kLadoMaximo)) {
        MensagemNomeada(IconeCaixa::Erro,
                        QStringLiteral("The plate %1 has an edge (") + ponto(e->Pontos1) + QStringLiteral(")-(") +
                            ponto(e->Pontos2) +
                            QStringLiteral(") longer than 1000 m or not a number, it cannot be divided!"),
                        laje);
        return false;
      }
      S = Mais(S, Vectorial(Menos(e->Pontos1, O), Menos(e->Pontos2, O)));
    }
    if (!(0.5 * Norma(S) >= kAreaMinima)) {
      MensagemNomeada(IconeCaixa::Erro, QStringLiteral("The plate %1 has no area, it cannot be divided!"), laje);
      return false;
    }
    if (v.front()->Texto[5] == "1") continue;  // no grillage
    const PlanoLaje plano = PlanoDaNormal(S.x, S.y, S.z);
    for (Aponta e : v)
      for (const Ponto& p : {e->Pontos1, e->Pontos2}) {
        double u, w;
        CoordenadasPlano(plano, p, u, w);
        lo[0] = std::min(lo[0], u), hi[0] = std::max(hi[0], u);
        lo[1] = std::min(lo[1], w), hi[1] = std::max(hi[1], w);
      }
    const double Delta = VerificaDeltaLaje(*v.front(), DeltaPedido);
    const double pecas = 2.0 * ((hi[0] - lo[0]) / Delta + 2) * ((hi[1] - lo[1]) / Delta + 2);
    if (!(Delta >= 0.001) || !(pecas <= kPecasMaximas)) {
      MensagemNomeada(IconeCaixa::Erro,
                      QStringLiteral("The plate %1 is too large for the grid spacing ") + numero(Delta) +
                          QStringLiteral(", it cannot be divided!"),
                      laje);
      return false;
    }
  }
  return true;
}

// The spacing prompt; false when it ends the command.
bool PedeDelta(double& Delta) {
  const QString defeito = QString::number(DeltaLaje, 'f', 2);
  QString texto = defeito;
  for (;;) {
    const auto r = caixas().Entrada(QStringLiteral("Indicate value for delta?"), QStringLiteral("Delta"), texto);
    if (!r) return false;
    double v = 0.0;
    if (!LerNumero(*r, v)) return false;
    if (v == 0.0) {
      texto = *r;
      continue;
    }
    if (v < 0.30 || v > 1.0) {
      if (caixas().Pergunta(IconeCaixa::Informacao, QString(), QStringLiteral("Value for delta must be at [0.30,1.0]"),
                            BotoesCaixa::Ok) != RespostaCaixa::Ok)
        return false;
      texto = defeito;
      continue;
    }
    Delta = v;
    return true;
  }
}

// ---------------------------------------------------------------- grid crossings

void DeterminaPassoMalha(double& First1, double& First2, double& Step1, double& Step2, double U, double V,
                         double DU, double DV, double Delta, bool Avisa) {
  const auto familia = [Delta](double w, double dw, double& First, double& Step) {
    double G = 0.0;
    if (!(std::fabs(dw) < 0.001 || Delta < 0.001)) {
      const double t = std::fabs(w / Delta);
      const double i = std::floor(t), f = t - i;
      if (w / dw > 0) G = (i + 1) * Delta;
      else G = f <= 0.001 ? (i - 1) * Delta : i * Delta;
    }
    if (std::fabs(dw) > 0.001) {
      First = std::fabs(std::fabs(G) - std::fabs(w)) / dw;
      Step = Delta / dw;
    } else {
      First = Step = 0.0;
    }
  };
  familia(U, DU, First1, Step1);
  familia(V, DV, First2, Step2);
  if (std::fabs(Step1) < 1e-6 && std::fabs(Step2) < 1e-6) {
    if (Avisa)
      MensagemErro(QStringLiteral("errororororo D1 e D2 nulos, D1=") + ValorToStr(Step1) + QStringLiteral(",D2=") +
                   ValorToStr(Step2));
    First1 = First2 = 0.0;
  }
  if (std::fabs(First1) < 1e-6 && std::fabs(First2) < 1e-6) First1 = First2 = 0.0;
}

PlanoLaje PlanoDaNormal(double A, double B, double C) {
  A = std::fabs(A), B = std::fabs(B), C = std::fabs(C);
  if (C >= A && C >= B) return PlanoLaje::XY;
  if (A >= B && A >= C) return PlanoLaje::YZ;
  return PlanoLaje::XZ;
}

void CoordenadasPlano(PlanoLaje plano, const Ponto& P, double& u, double& v) {
  switch (plano) {
    case PlanoLaje::XY: u = P.x, v = P.y; break;
    case PlanoLaje::YZ: u = P.y, v = P.z; break;
    case PlanoLaje::XZ: u = P.x, v = P.z; break;
  }
}

namespace {
// While the contour division runs, the bars of the calculation list (which it leaves
// as they are) by the cells holding their ends.
const IndiceRegistos* barrasDoContorno = nullptr;
Aponta listaDoContorno = nullptr;

// Builds that index over the calculation list for as long as it lives.
struct BarrasDoContorno {
  const IndiceRegistos barras{ListaCalculo, Elmnt};
  BarrasDoContorno() { barrasDoContorno = &barras, listaDoContorno = ListaCalculo; }
  ~BarrasDoContorno() { barrasDoContorno = nullptr, listaDoContorno = nullptr; }
  BarrasDoContorno(const BarrasDoContorno&) = delete;
  BarrasDoContorno& operator=(const BarrasDoContorno&) = delete;
};
}  // namespace

bool ProcuraPropriedadesContorno(Aponta Primeiro, const Apontar& Edge, Apontar& Copy) {
  const double L = DeterminaDistancia(Edge.Pontos1, Edge.Pontos2);
  const auto sobre = [&](const Ponto& X) {
    return DeterminaDistancia(Edge.Pontos1, X) + DeterminaDistancia(X, Edge.Pontos2) - L < 0.001;
  };
  const auto serve = [&](Aponta p) {
    if (!(p->Tipos == Elmnt && sobre(p->Pontos1) && sobre(p->Pontos2))) return false;
    CopiaEntidade(Copy, *p, Elmnt);
    return true;
  };
  if (barrasDoContorno && Primeiro == listaDoContorno) {
    // Both ends of a bar on the edge lie in the ellipse about its ends, within
    // sqrt(0.0005 L) + 0.0005 m of the edge: the bars near it, in list order.
    for (int j : barrasDoContorno->Candidatos({Edge.Pontos1, Edge.Pontos2}, std::sqrt(0.001 * L) + 0.002))
      if (serve(barrasDoContorno->Registo(j))) return true;
    return false;
  }
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (serve(p)) return true;
  return false;
}

namespace {
// A bar lying along a floor edge: its stretch [s1, s2] of the edge (distances
// from the edge's Pontos1) and the bar.
struct BarraNaAresta {
  double s1, s2;
  Aponta barra;
};

// The bars of the calculation list lying along the edge P1-P2 (both ends off its
// line by less than 0.0001 m and within its length), by the start of their stretch.
std::vector<BarraNaAresta> BarrasNaAresta(const Ponto& P1, const Ponto& P2) {
  std::vector<BarraNaAresta> v;
  const double L = Distancia(P1, P2);
  if (!(L > 0.0) || !std::isfinite(L)) return v;
  const Ponto d = Vezes(Menos(P2, P1), 1.0 / L);
  const double tol = 0.0001;
  const auto abcissa = [&](const Ponto& X, double& s) {
    const Ponto w = Menos(X, P1);
    s = Escalar(w, d);
    const double fora = Norma(Vectorial(w, d));
    return std::isfinite(s) && fora < tol && s > -tol && s < L + tol;
  };
  const auto junta = [&](Aponta b) {
    double s1, s2;
    if (b->Tipos != Elmnt || !abcissa(b->Pontos1, s1) || !abcissa(b->Pontos2, s2)) return;
    if (s2 < s1) std::swap(s1, s2);
    if (s2 - s1 > tol) v.push_back({s1, s2, b});
  };
  if (barrasDoContorno && ListaCalculo == listaDoContorno) {
    for (int j : barrasDoContorno->Candidatos({P1, P2}, std::sqrt(0.001 * L) + 0.002)) junta(barrasDoContorno->Registo(j));
  } else {
    for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) junta(p);
  }
  std::stable_sort(v.begin(), v.end(), [](const BarraNaAresta& a, const BarraNaAresta& b) { return a.s1 < b.s1; });
  return v;
}
}  // namespace

namespace {
// The abscissas from P1 at which the grid of a floor (normal (A, B, C)) cuts the
// segment P1-P2 as the division cuts it, up to its length.
std::vector<double> CruzamentosGrelha(const Ponto& P1, const Ponto& P2, double A, double B, double C, double Delta,
                                      double N_Malha, bool Troca_Dir) {
  std::vector<double> t;
  const double L = Distancia(P1, P2);
  if (!(L > 0.0) || !std::isfinite(L)) return t;
  const Ponto d = Vezes(Menos(P2, P1), 1.0 / L);
  const PlanoLaje plano = PlanoDaNormal(A, B, C);
  double u0, v0, du, dv;
  CoordenadasPlano(plano, P1, u0, v0);
  CoordenadasPlano(plano, d, du, dv);
  double First1, First2, Step1, Step2;
  DeterminaPassoMalha(First1, First2, Step1, Step2, u0, v0, du, dv, Delta, false);
  if (std::nearbyint(N_Malha) == 1) {
    if (Troca_Dir && std::fabs(Step2) > 0.001) First1 = Step1 = 0.0;
    if (!Troca_Dir && std::fabs(Step1) > 0.001) First2 = Step2 = 0.0;
  }
  for (const auto& [First, Step] : {std::pair{First1, Step1}, std::pair{First2, Step2}}) {
    if (!(std::fabs(Step) > 0.001)) continue;
    for (double s = std::fabs(First) > 1e-5 ? std::fabs(First) : std::fabs(Step); s < L && t.size() < kMaxCruzamentos;
         s += std::fabs(Step))
      t.push_back(s);
  }
  // The two families' crossings closer than a node along the segment are one: the
  // first of them.
  std::sort(t.begin(), t.end());
  std::vector<double> u;
  for (double s : t)
    if (u.empty() ? s > kJuntaNo : s - u.back() > kJuntaNo) u.push_back(s);
  return u;
}
// Every floor edge record of the calculation list with the grid crossings of its
// floor along it (abscissas from its Pontos1), while the edge-bar search is set up:
// f(record, floor name, length, unit direction, crossings).
template <class F>
void ParaCadaArestaDeLaje(double DeltaPedido, F f) {
  const BarrasDoContorno contorno;
  std::unordered_map<std::string, DadosLaje> lajes;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Lajes) continue;
    auto it = lajes.find(r->Texto[1].latin1());
    if (it == lajes.end()) it = lajes.emplace(r->Texto[1].latin1(), LeLaje(r->Texto[1], DeltaPedido)).first;
    const DadosLaje& laje = it->second;
    if (laje.AreaInf || !Finito(r->Pontos1) || !Finito(r->Pontos2)) continue;
    const double L = Distancia(r->Pontos1, r->Pontos2);
    if (!(L > 0.002)) continue;
    const Ponto d = Vezes(Menos(r->Pontos2, r->Pontos1), 1.0 / L);
    f(r, it->first, L, d,
      CruzamentosGrelha(r->Pontos1, r->Pontos2, laje.N.x, laje.N.y, laje.N.z, laje.Delta, laje.N_Malha,
                        laje.Troca_Dir));
  }
}

}  // namespace

int DivideVigasPartilhadas(double DeltaPedido) {
  // Per bar along a floor edge, per floor, the crossings inside it (abscissas from
  // its Pontos1).
  std::unordered_map<Aponta, std::map<std::string, std::vector<double>>> cruzamentos;
  std::vector<Aponta> ordem;
  ParaCadaArestaDeLaje(DeltaPedido, [&](Aponta r, const std::string& nome, double, const Ponto& d,
                                        const std::vector<double>& cruza) {
    for (const BarraNaAresta& b : BarrasNaAresta(r->Pontos1, r->Pontos2)) {
      auto& porLaje = cruzamentos[b.barra];
      if (porLaje.empty()) ordem.push_back(b.barra);
      std::vector<double>& t = porLaje[nome];
      const Ponto X = Mais(r->Pontos1, Vezes(d, b.s1));
      const bool directa = Distancia(b.barra->Pontos1, X) < Distancia(b.barra->Pontos2, X);
      for (double c : cruza)
        if (c > b.s1 + kJuntaNo && c < b.s2 - kJuntaNo) t.push_back(directa ? c - b.s1 : b.s2 - c);
    }
  });
  // A crossing of some of the floors but not of all of them cuts the bar: the
  // contours of all then pass through it (where they all cross, each is cut there).
  std::vector<std::pair<Aponta, std::vector<double>>> v;
  for (Aponta b : ordem) {
    const auto& porLaje = cruzamentos[b];
    if (porLaje.size() < 2) continue;
    std::vector<double> cortes;
    for (const auto& [nome, t] : porLaje)
      for (double x : t) {
        const bool deTodas = std::all_of(porLaje.begin(), porLaje.end(), [x](const auto& o) {
          return std::any_of(o.second.begin(), o.second.end(), [x](double y) { return std::fabs(x - y) < 1e-6; });
        });
        if (!deTodas) cortes.push_back(x);
      }
    if (!cortes.empty()) v.emplace_back(b, cortes);
  }
  return DivideBarrasNosPontos(v);
}

namespace {
// Each joint J of the list moved onto its point Q, in order: every record end at J
// goes with it (the bars meeting there, their loads, a column, a support, a nodal
// load), as the analysis would merge the two points. A joint that an earlier move
// took away is left. Answers how many joints moved.
int MoveJuntas(const std::vector<std::pair<Ponto, Ponto>>& mover) {
  if (mover.empty()) return 0;
  IndiceExtremos idx(0.01);
  idx.JuntaLista(ListaCalculo, [](const Apontar&) { return true; });
  int movidas = 0;
  std::vector<Aponta> fechadas;
  for (const auto& [J, Q] : mover) {
    if (Distancia(J, Q) < kMesmoPonto) continue;
    bool moveu = false;
    for (Aponta p : idx.Todos(J, 1e-6, [](const Apontar&) { return true; })) {
      const bool aparte = Distancia(p->Pontos1, p->Pontos2) >= kMesmoPonto;
      for (Ponto* X : {&p->Pontos1, &p->Pontos2})
        if (Distancia(*X, J) < 1e-6) *X = Q, moveu = true;
      // A bar (or its load) both of whose ends went to the point is one point now.
      if (aparte && Distancia(p->Pontos1, p->Pontos2) < kMesmoPonto && (p->Tipos == Elmnt || p->Tipos == Cargas))
        fechadas.push_back(p);
    }
    movidas += moveu ? 1 : 0;
  }
  std::sort(fechadas.begin(), fechadas.end());
  fechadas.erase(std::unique(fechadas.begin(), fechadas.end()), fechadas.end());
  for (Aponta p : fechadas) RemoveRegisto(ListaCalculo, p);
  return movidas;
}
}  // namespace

int AjustaJuntasNaGrelha(double DeltaPedido) {
  // The moves: a joint and the grid crossing it goes to.
  std::vector<std::pair<Ponto, Ponto>> mover;
  ParaCadaArestaDeLaje(DeltaPedido, [&](Aponta r, const std::string&, double L, const Ponto& d,
                                        const std::vector<double>& cruza) {
    if (cruza.empty()) return;
    for (const BarraNaAresta& b : BarrasNaAresta(r->Pontos1, r->Pontos2))
      for (double t : {b.s1, b.s2}) {
        if (!(t > 0.0001 && t < L - 0.0001)) continue;
        for (double c : cruza)
          if (std::fabs(c - t) > kMesmoPonto && std::fabs(c - t) <= kJuntaNo && c > kJuntaNo && c < L - kJuntaNo) {
            const double t1 = Escalar(Menos(b.barra->Pontos1, r->Pontos1), d);
            const Ponto X = std::fabs(t1 - t) < std::fabs(Escalar(Menos(b.barra->Pontos2, r->Pontos1), d) - t)
                                ? b.barra->Pontos1
                                : b.barra->Pontos2;
            mover.emplace_back(X, Mais(r->Pontos1, Vezes(d, c)));
            break;
          }
      }
  });
  return MoveJuntas(mover);
}

int AjustaJuntasNosCantos() {
  const auto todos = [](const Apontar&) { return true; };
  IndiceExtremos cantos(0.01), barras(0.01);
  cantos.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Lajes; });
  barras.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt; });
  // The bar ends near a floor corner, each with the corner and how far off it lies.
  struct Junta {
    double d;
    Ponto J, C;
  };
  std::vector<Junta> juntas;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Lajes) continue;
    for (const Ponto& C : {r->Pontos1, r->Pontos2}) {
      if (!Finito(C)) continue;
      for (Aponta b : barras.Todos(C, 2 * kJuntaNo, todos))
        for (const Ponto& J : {b->Pontos1, b->Pontos2}) {
          const double d = Distancia(J, C);
          // A corner of another floor stays where it was drawn.
          if (d > kMesmoPonto && d <= kJuntaNo && !cantos.Primeiro(J, kMesmoPonto, todos))
            juntas.push_back({d, J, C});
        }
    }
  }
  // A joint near two corners goes to the nearer.
  std::stable_sort(juntas.begin(), juntas.end(), [](const Junta& a, const Junta& b) { return a.d < b.d; });
  std::vector<std::pair<Ponto, Ponto>> mover;
  for (const Junta& j : juntas) mover.emplace_back(j.J, j.C);
  return MoveJuntas(mover);
}

bool DivideElementos(const Apontar& Pont, double A, double B, double C, double Delta, const QString& NomeLaje,
                     Ponto& PontLast, bool Contorno, double N_Malha, bool Troca_Dir, bool AreaInf) {
  const Ponto P1 = Pont.Pontos1, P2 = Pont.Pontos2;
  PontLast = P1;
  if (!Finito(P1) || !Finito(P2)) return false;
  const double L = Distancia(P1, P2);
  if (!(L > 0.0)) return false;  // a point: nothing to cut

  Apontar props;
  if (Contorno) {
    // A floor with thousands of edges and no bars along them says each of these
    // once per edge: the command counts them by the edge they name.
    const auto aresta = [&] {
      return QStringLiteral("plate ") + NomeLaje + QStringLiteral(" (") + TextoPonto(P1) + QStringLiteral(")-(") +
             TextoPonto(P2) + QStringLiteral(")");
    };
    if (!ProcuraPropriedadesContorno(ListaCalculo, Pont, props))
      MensagemSobre(IconeCaixa::Erro, QStringLiteral("Error on Surface division (error on properties)"), aresta());
    const QString f = props.Texto[2].toQString();
    if (!f.contains(QLatin1String("RC")) && !f.contains(QLatin1String("Steel"))) {
      MensagemSobre(IconeCaixa::Erro, QStringLiteral("Error on some geometry elements"), aresta());
      return false;
    }
  } else {
    for (int i = 1; i <= 16; ++i) props.Int[i] = Pont.Int[i];
    props.Texto[2] = Pont.Texto[2];
    props.Texto[4] = Pont.Texto[4];
  }

  const Ponto d = Vezes(Menos(P2, P1), 1.0 / L);
  const PlanoLaje plano = PlanoDaNormal(A, B, C);
  double u0, v0, du, dv;
  CoordenadasPlano(plano, P1, u0, v0);
  CoordenadasPlano(plano, d, du, dv);
  double First1, First2, Step1, Step2;
  DeterminaPassoMalha(First1, First2, Step1, Step2, u0, v0, du, dv, Delta);

  if (std::nearbyint(N_Malha) == 1) {
    if (Troca_Dir && std::fabs(Step2) > 0.001) First1 = Step1 = 0.0;
    if (!Troca_Dir && std::fabs(Step1) > 0.001) First2 = Step2 = 0.0;
  }

  // Crossing chains, each running one step past P2.
  const auto cadeia = [&](double First, double Step) {
    std::vector<Ponto> c;
    double percorrido = 0.0;
    if (std::fabs(First) > 1e-5) {
      percorrido = std::fabs(First);
      c.push_back(Mais(P1, Vezes(d, percorrido)));
    }
    if (Step != 0.0)
      while (std::fabs(Step) + L > percorrido && c.size() < kMaxCruzamentos) {
        percorrido += std::fabs(Step);
        c.push_back(Mais(P1, Vezes(d, percorrido)));
      }
    return c;
  };
  const std::vector<Ponto> c1 = cadeia(First1, Step1), c2 = cadeia(First2, Step2);
  const bool activa1 = std::fabs(Step1) > 0.001, activa2 = std::fabs(Step2) > 0.001;
  std::size_t i1 = 0, i2 = 0;

  const QString papel = AreaInf ? QStringLiteral("Influencia") : Contorno ? QStringLiteral("Contorno")
                                                                           : QStringLiteral("N Contorno");
  // A floor edge is also cut at the ends of the bars lying along it, so that each
  // piece lies under one bar and takes that bar's values and sense: the pieces then
  // cover each bar exactly and replace it, and an edge drawn in several bars is
  // counted once.
  // An interior line is cut likewise where drawn bars lie along it (a beam on a grid
  // line, drawn in pieces): its pieces there take the bar's values as the contour's
  // do, and replace the bar piece by piece, the beam staying a beam.
  std::vector<BarraNaAresta> naAresta;
  if (Contorno || !AreaInf) naAresta = BarrasNaAresta(P1, P2);
  // A floor edge is carried by the bars lying along it end to end (what lay within
  // the node distance of it was brought onto it before): a bar a little farther off
  // is not under the edge, and would stand beside the edge's pieces.
  if (Contorno) {
    double coberto = 0.0;
    for (const BarraNaAresta& b : naAresta)
      if (b.s1 <= coberto + 0.0001) coberto = std::max(coberto, b.s2);
    if (coberto < L - 0.0001) {
      MensagemSobre(IconeCaixa::Erro, QStringLiteral("Error on Surface division (no bar along the edge)"),
                    QStringLiteral("plate ") + NomeLaje + QStringLiteral(" (") + TextoPonto(P1) +
                        QStringLiteral(")-(") + TextoPonto(P2) + QStringLiteral(")"));
      return false;
    }
  }
  std::vector<double> extremosBarras;
  for (const BarraNaAresta& b : naAresta)
    for (double t : {b.s1, b.s2})
      if (t > 0.0001 && t < L - 0.0001) extremosBarras.push_back(t);
  std::sort(extremosBarras.begin(), extremosBarras.end());
  std::size_t proximoExtremo = 0;
  // The bar under the stretch of the edge about the abscissa t, or nullptr.
  const auto barraEm = [&](double t) -> Aponta {
    // The last stretch starting before t; when it ends before t (bars overlapping,
    // or a gap), any that holds t.
    const auto it = std::upper_bound(naAresta.begin(), naAresta.end(), t,
                                     [](double x, const BarraNaAresta& b) { return x < b.s1; });
    if (it != naAresta.begin() && std::prev(it)->s2 >= t) return std::prev(it)->barra;
    for (const BarraNaAresta& b : naAresta)
      if (b.s1 <= t && t <= b.s2) return b.barra;
    return nullptr;
  };
  // One piece from PontLast to Q (nothing when they are one point).
  const auto Pedaco = [&](const Ponto& Q) {
    if (Distancia(Q, PontLast) < kMesmoPonto) return;
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos1 = PontLast;
    r.Pontos2 = Q;
    r.Texto[1] = Strng(NomeLaje);
    r.Texto[3] = Strng(papel);
    PontLast = Q;
    const Apontar* fonte = &props;
    Apontar daBarra;
    bool sobBarra = false;
    if (!naAresta.empty()) {
      const double meio = Escalar(Menos(Vezes(Mais(r.Pontos1, r.Pontos2), 0.5), P1), d);
      if (const Aponta b = barraEm(meio)) {
        CopiaEntidade(daBarra, *b, Elmnt);
        fonte = &daBarra;
        sobBarra = true;
        if (!Contorno) r.Texto[3] = "Contorno";
      }
    }
    r.Texto[2] = fonte->Texto[2];
    r.Texto[4] = fonte->Texto[4];
    for (int i = 1; i <= 16; ++i) r.Int[i] = fonte->Int[i];
    if (Contorno || sobBarra) {
      if (Escalar(Menos(r.Pontos2, r.Pontos1), Menos(fonte->Pontos2, fonte->Pontos1)) < 0)
        std::swap(r.Pontos1, r.Pontos2);
      r.Ang = fonte->Ang;
    } else {
      const double divisor = props.Int[3] * N_Malha;
      r.Int[10] = divisor != 0.0 && std::isfinite(divisor) ? props.Int[10] / divisor : 0.0;
      r.Ang = 0.0;
    }
    AcrescentaGrelha(r);
  };
  // The pieces up to the grid crossing Q, cut first at the bar ends before it (a bar
  // end within 0.0001 m of a crossing is that crossing).
  const auto MakeElmnts = [&](const Ponto& Q) {
    const double sQ = Distancia(Q, P1);
    for (; proximoExtremo < extremosBarras.size() && extremosBarras[proximoExtremo] < sQ + 0.0001; ++proximoExtremo) {
      const double t = extremosBarras[proximoExtremo];
      if (t > sQ - 0.0001 || t < Distancia(PontLast, P1) + 0.0001) continue;
      Pedaco(Mais(P1, Vezes(d, t)));
    }
    Pedaco(Q);
  };

  const auto antes = [&](bool activa, const std::vector<Ponto>& c, std::size_t i) {
    return activa && i < c.size() && Distancia(c[i], P1) < L - kJuntaNo;
  };
  // As at P2, a crossing within 0.001 m of P1 is P1: a piece shorter than that
  // would have both its ends in one node of the analysis.
  for (; i1 < c1.size() && Distancia(c1[i1], P1) <= kJuntaNo; ++i1) {}
  for (; i2 < c2.size() && Distancia(c2[i2], P1) <= kJuntaNo; ++i2) {}
  // A crossing of one family closer than a node to the crossing of the other just
  // cut is that crossing, and one as close to the end of a bar along the edge (a
  // cut another floor's grid made in a beam they share) is that end: the piece
  // between would have both ends in one node. (A floor that only allocates its loads
  // makes no bar: its pieces are areas, as short as they fall.)
  const auto juntoAExtremo = [&](double sQ) {
    for (auto it = std::lower_bound(extremosBarras.begin(), extremosBarras.end(), sQ - kJuntaNo);
         it != extremosBarras.end() && *it <= sQ + kJuntaNo; ++it)
      if (std::fabs(*it - sQ) > 0.0001) return true;
    return false;
  };
  double cortado = 0.0;
  while (antes(activa1, c1, i1) || antes(activa2, c2, i2)) {
    bool de1;
    if (!activa1) de1 = false;
    else if (!activa2) de1 = true;
    else {
      const double d1 = i1 < c1.size() ? Distancia(c1[i1], P1) : HUGE_VAL;
      const double d2 = i2 < c2.size() ? Distancia(c2[i2], P1) : HUGE_VAL;
      de1 = d1 <= d2;
    }
    const Ponto Q = de1 ? c1[i1++] : c2[i2++];
    const double sQ = Distancia(Q, P1);
    if (!AreaInf && (sQ - cortado <= kJuntaNo || juntoAExtremo(sQ))) continue;
    cortado = sQ;
    MakeElmnts(Q);
  }
  MakeElmnts(P2);
  return true;
}

// ---------------------------------------------------------------- interior lines

double AreaOrientada(const Ponto& Pa, const Ponto& Pb, const Ponto& Pc, bool& Valid) {
  const double Sxy = (Pa.x * Pb.y - Pb.x * Pa.y) + (Pb.x * Pc.y - Pc.x * Pb.y) + (Pc.x * Pa.y - Pa.x * Pc.y);
  const double Sxz = (Pa.x * Pb.z - Pb.x * Pa.z) + (Pb.x * Pc.z - Pc.x * Pb.z) + (Pc.x * Pa.z - Pa.x * Pc.z);
  const double Syz = (Pa.y * Pb.z - Pb.y * Pa.z) + (Pb.y * Pc.z - Pc.y * Pb.z) + (Pc.y * Pa.z - Pa.y * Pc.z);
  double area = 0.5 * std::sqrt(Sxy * Sxy + Sxz * Sxz + Syz * Syz);
  const double soma = Sxy + Sxz + Syz;
  if (std::fabs(soma) > 1e-5 && soma < 0) area = -area;
  Valid = !std::isnan(area);
  return area;
}

void DireccoesMalha(const Apontar& Floor, double& D1, double& D2, double Delta) {
  if (Floor.Int[2] == 2) {
    D1 = D2 = Delta;
  } else if (Floor.Int[2] == 1 && Floor.Int[4] == 0) {
    D1 = Delta;
    D2 = 0;
  } else if (Floor.Int[2] == 1 && Floor.Int[4] == 1) {
    D1 = 0;
    D2 = Delta;
  }
}

void SeccaoFaixa(const Apontar& Floor, Apontar& Bar, double b, bool Material) {
  const auto divide = [](double x, double y) { return y != 0.0 ? x / y : 0.0; };
  const double h = Floor.Int[1];
  Bar.Int[2] = b;
  Bar.Int[3] = h;
  Bar.Int[4] = b * h;
  Bar.Int[5] = divide(Floor.Int[7] * b, Floor.Int[8]);
  Bar.Int[6] = b * b * b * h / 12.0;
  const double menor = std::min(b, h), maior = std::max(b, h);
  Bar.Int[9] = Material ? 0.001 * menor * maior * maior * maior / 3.0 : 0.0;
}

void PropriedadesGrelha(const Apontar& Floor, const QString& Tipo, Apontar& Bar, double Delta) {
  Bar.Int[1] = 0.0;
  Bar.Int[7] = Floor.Int[8] / 1e6;
  Bar.Int[8] = 0.0;
  const bool aco = Tipo.contains(QLatin1String("Steel")), betao = Tipo.contains(QLatin1String("RC"));
  if (aco) Bar.Int[8] = 80.0;
  else if (betao) Bar.Int[8] = Bar.Int[7] / 2.0 / 1.2;
  SeccaoFaixa(Floor, Bar, Delta, aco || betao);
  if (!aco && !betao) MensagemErro(QStringLiteral("Material not defined!"));
  // The floor's weight whatever its connection factor (which tells how the floor is
  // held at its edges, not what it weighs).
  Bar.Int[10] = Floor.Int[5];
  Bar.Int[11] = Floor.Int[11];
  const bool chapa = Floor.Texto[3].toQString().contains(QLatin1String("Chapa Metalica"));
  Bar.Int[12] = chapa ? 0.0 : Floor.Int[12];
  Bar.Int[13] = Floor.Int[13];
  Bar.Int[14] = Floor.Int[14];
  Bar.Int[15] = Bar.Int[16] = 0.0;
  Bar.Texto[2] = chapa ? Strng("Steel Beam") : Strng("RC Beam");
  Bar.Texto[4] = Strng(QString::number(std::isfinite(Floor.Int[6]) ? std::llround(Floor.Int[6]) : 0));
  Bar.Ang = 0.0;
}

DadosLaje LeLaje(const Strng& Nome, double DeltaPedido) {
  DadosLaje d;
  Aponta destino = &d.lado;
  d.existe = ProcuraLaje(ListaCalculo, Lajes, destino, Nome);
  d.Delta = VerificaDeltaLaje(d.lado, DeltaPedido);
  d.G = d.lado.Pontos1;
  double L1 = 0, L2 = 0;
  // Measured as the analysis holds the floor (its corners brought to the nodes).
  DeterminaXGYG(ListaCalculo, d.Area, d.G.x, d.G.y, d.G.z, L1, L2, Nome);
  // The floor's plane from all its edges, on the side the first edge and the
  // centroid give (the sign of (P2 - P1) x (G - P1), as (P1 - G) x (P2 - G)).
  d.N = NormalLaje(d.lado, d.G, VectorAreaLaje(ListaCalculo, TextoProcurado(Nome)));
  d.N_Malha = std::isfinite(d.lado.Int[2]) ? int(std::nearbyint(std::clamp(d.lado.Int[2], -1e6, 1e6))) : 0;
  d.Troca_Dir = d.lado.Int[4] == 1;
  d.AreaInf = d.lado.Texto[5] == "1";
  return d;
}

Ponto NormalCargasLaje(const Strng& Nome) {
  MTX3D M;
  DeterminaEixosLaje(ListaCalculo, Nome.toQString(), M);
  Ponto n = Linha(M, 1);
  if (n.z < -1e-9) n = Vezes(n, -1.0);
  return n;
}

namespace {

// The searches that the interior lines make, each over the records near a point.
struct IndicesLinhas {
  IndiceExtremos interior, grelha, calculo;
};

// Whether a coordinate is a whole multiple of Delta, compared in units of
// Tol / 1000 m (the remainder keeps the sign of the dividend).
bool NaGrelha(double w, double Delta, double Tol) {
  const double a = w * 1000.0 / Tol, b = Delta * 1000.0 / Tol;
  if (!(std::fabs(a) < 9e18) || !(std::fabs(b) < 9e18)) return false;
  const long long m = std::llround(b);
  if (m == 0) return false;
  return std::llround(a) % m == 0;
}

// What every shot from one contour point Pm shares (Pprev and Pnext its neighbours
// along the contour, pontos the contour points of the floor): each other point
// with its distance and whether it may be aimed at (it lies on the floor's side
// of Pm, or the turn there is in doubt), and the doubt the last of them leaves.
struct Alvo {
  Ponto Pl;
  double dist;
  bool passa;
};
struct Mira {
  std::vector<Alvo> alvos;
  bool Flag = true;
};

void Mirar(const std::vector<Ponto>& pontos, const Ponto& Pm, const Ponto& Pprev, const Ponto& Pnext, double S,
           Mira& mira) {
  mira.alvos.clear();
  mira.Flag = true;
  bool v3 = false;
  const double a3 = AreaOrientada(Pprev, Pm, Pnext, v3);
  for (const Ponto& Pl : pontos) {
    const double dist = Distancia(Pl, Pm);
    if (!(dist > 0.0)) continue;
    bool v1, v2;
    const double a1 = AreaOrientada(Pprev, Pm, Pl, v1);
    const double a2 = AreaOrientada(Pm, Pnext, Pl, v2);
    mira.Flag = !(std::fabs(a3) > 1e-4 && (!v1 || !v2 || !v3));
    const double r1 = a1 / S, r2 = a2 / S, r3 = a3 / S;
    const bool dentro = (r3 >= 0 && r1 >= 0 && r2 >= 0) || (r3 < 0 && (r1 >= 0 || r2 >= 0));
    mira.alvos.push_back({Pl, dist, dentro || !mira.Flag});
  }
}

// The shot from Pm along (Vx, Vy, Vz): the nearest point it may aim at straight
// along a grid line, unless a line or bar already joins the two. The grid line
// runs along the other coordinate of the floor's plane (a floor sloped in the XY
// plane rises in z as it goes, but a point beside Pm only in z is not along it).
bool ProcuraPontoOposto(const Mira& mira, const Ponto& Pm, bool& Flag, const Strng& Nome, double Delta,
                        Apontar& Append, double Tol, double Vx, double Vy, double Vz, const IndicesLinhas& idx,
                        PlanoLaje plano) {
  const bool kx = NaGrelha(Pm.x, Delta, Tol), ky = NaGrelha(Pm.y, Delta, Tol), kz = NaGrelha(Pm.z, Delta, Tol);
  const double tol2 = Tol * Tol;
  double best = 1000.0;
  bool aceite = false;
  Ponto alvoAceite{0, 0, 0};
  Flag = mira.Flag;
  for (const Alvo& alvo : mira.alvos) {
    const Ponto& Pl = alvo.Pl;
    if (!alvo.passa || !(alvo.dist < best)) continue;
    // A contour point within the node distance of the grid line is on it: the line
    // ends across from it rather than running on beside an edge less than that away.
    const bool cx = std::fabs(Pl.x - Pm.x) <= kJuntaNo && std::fabs(Vx) > Tol && kx &&
                    Vx * (plano == PlanoLaje::XY ? Pl.y - Pm.y : Pl.z - Pm.z) > tol2;
    const bool cy = std::fabs(Pl.y - Pm.y) <= kJuntaNo && std::fabs(Vy) > Tol && ky &&
                    Vy * (plano == PlanoLaje::XY ? Pl.x - Pm.x : Pl.z - Pm.z) > tol2;
    const bool cz = std::fabs(Pl.z - Pm.z) <= kJuntaNo && std::fabs(Vz) > Tol && kz &&
                    Vz * (plano == PlanoLaje::YZ ? Pl.y - Pm.y : Pl.x - Pm.x) > tol2;
    if (cx || cy || cz) {
      Append.Pontos1 = Pm;
      // The line stays on its grid line: it ends across from the point, within the
      // node distance of it.
      Append.Pontos2 = Pl;
      if (cx) Append.Pontos2.x = Pm.x;
      else if (cy) Append.Pontos2.y = Pm.y;
      else Append.Pontos2.z = Pm.z;
      Append.Tipos = Elmnt;
      Append.Texto[1] = Nome;
      best = alvo.dist;
      aceite = true;
      alvoAceite = Pl;
    }
  }
  if (!aceite) return false;
  const Ponto A = Append.Pontos1, B = Append.Pontos2;
  if (idx.interior.Segmento(A, B, Elmnt, Tol, true)) return false;
  if (idx.calculo.Segmento(A, B, Lajes, Tol, false)) return false;
  if (idx.calculo.Segmento(B, A, Elmnt, Tol, false)) return false;
  if (idx.grelha.Segmento(A, B, Elmnt, Tol, true)) return false;
  // A point beside the line that the contour already joins to Pm (the next point
  // along an edge nearly on the grid line) is no line's end: the line would run
  // beside that edge.
  if (Distancia(B, alvoAceite) > kMesmoPonto &&
      (idx.grelha.Segmento(A, alvoAceite, Elmnt, Tol, true) || idx.calculo.Segmento(A, alvoAceite, Lajes, Tol, true)))
    return false;
  return true;
}

}  // namespace

namespace {
// The contour point of every piece of ListaGrelha, in list order: the end it
// starts from along its floor's edges (the pieces of an edge drawn against its
// beam are turned to follow the beam, so their Pontos1 is the far end), found as
// the end it shares with the piece before it in its run (the run's last piece
// for the first one: the contour closes).
std::vector<Ponto> PontosContorno(const std::vector<Aponta>& pecas) {
  std::vector<Ponto> inicio(pecas.size());
  const auto afastamento = [](const Ponto& X, const Apontar& r) {
    return std::min(Distancia(X, r.Pontos1), Distancia(X, r.Pontos2));
  };
  for (std::size_t a = 0; a < pecas.size();) {
    std::size_t b = a + 1;
    while (b < pecas.size() && pecas[b]->Texto[1] == pecas[a]->Texto[1]) ++b;
    for (std::size_t i = a; i < b; ++i) {
      const Apontar& M = *pecas[i];
      const Apontar& antes = *pecas[i == a ? b - 1 : i - 1];
      inicio[i] = b - a > 1 && afastamento(M.Pontos2, antes) < afastamento(M.Pontos1, antes) ? M.Pontos2 : M.Pontos1;
    }
    a = b;
  }
  return inicio;
}
}  // namespace

Aponta LinhasInteriores(double DeltaPedido) {
  Aponta Interior = NovaLista();
  Aponta fimInterior = Interior;
  IndicesLinhas idx;
  idx.grelha.JuntaLista(ListaGrelha, [](const Apontar& r) { return r.Tipos == Elmnt; });
  idx.calculo.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt || r.Tipos == Lajes; });
  std::vector<Aponta> pecas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) pecas.push_back(p);
  const std::vector<Ponto> inicio = PontosContorno(pecas);
  std::unordered_map<std::string, std::vector<Ponto>> pontos;
  for (std::size_t i = 0; i < pecas.size(); ++i) pontos[pecas[i]->Texto[1].latin1()].push_back(inicio[i]);

  const double Tol = 1e-4;
  Mira mira;
  DadosLaje laje;
  bool primeira = true, duvidosa = false;
  Strng nome;
  std::size_t inicioCorrida = 0;
  for (std::size_t i = 0; i < pecas.size(); ++i) {
    const Aponta M = pecas[i];
    if (primeira || !(M->Texto[1] == nome)) {
      if (duvidosa)
        MensagemNomeada(IconeCaixa::Informacao,
                        QStringLiteral("Could be a point problem at plate %1 (inclination or concave)!"),
                        {nome.toQString()});
      duvidosa = false;
      primeira = false;
      nome = M->Texto[1];
      laje = LeLaje(nome, DeltaPedido);
      inicioCorrida = i;
      continue;  // the first contour piece of a floor shoots no line
    }
    if (M->Tipos != Elmnt) continue;
    double Dx = 0, Dy = 0, Dz = 0;
    const PlanoLaje plano = PlanoDaNormal(laje.N.x, laje.N.y, laje.N.z);
    switch (plano) {
      case PlanoLaje::XY: DireccoesMalha(laje.lado, Dx, Dy, laje.Delta); break;
      case PlanoLaje::YZ: DireccoesMalha(laje.lado, Dy, Dz, laje.Delta); break;
      case PlanoLaje::XZ: DireccoesMalha(laje.lado, Dx, Dz, laje.Delta); break;
    }
    const Ponto Pprev = inicio[i - 1];
    // The piece after the last of a run is the run's first: the contour closes.
    const bool ultima = i + 1 == pecas.size() || !(pecas[i + 1]->Texto[1] == nome);
    const Ponto Pnext = ultima ? inicio[inicioCorrida] : inicio[i + 1];
    const std::vector<Ponto>& candidatas = pontos[nome.latin1()];
    const double S = laje.Area != 0.0 ? laje.Area : 1e-7;
    const double D[3] = {Dx, Dy, Dz};
    if (std::fabs(Dx) > 0.001 || std::fabs(Dy) > 0.001 || std::fabs(Dz) > 0.001)
      Mirar(candidatas, inicio[i], Pprev, Pnext, S, mira);
    const auto dispara = [&](double sinal, bool comFlag) {
      for (int e = 0; e < 3; ++e) {
        if (!(std::fabs(D[e]) > 0.001)) continue;
        double V[3] = {0, 0, 0};
        V[e] = sinal * D[e];
        bool Flag = true;
        Apontar Append;
        const bool r =
            ProcuraPontoOposto(mira, inicio[i], Flag, nome, laje.Delta, Append, Tol, V[0], V[1], V[2], idx, plano);
        if (r && Flag == comFlag) {
          if (laje.existe) PropriedadesGrelha(laje.lado, M->Texto[2].toQString(), Append, laje.Delta);
          Aponta novo = fimInterior;
          fimInterior = AcrescentaNoFim(fimInterior, Append);
          idx.interior.Junta(novo);
        }
        if (!Flag) duvidosa = true;
      }
    };
    dispara(-1.0, true);
    dispara(+1.0, false);
  }
  if (duvidosa)
    MensagemNomeada(IconeCaixa::Informacao,
                    QStringLiteral("Could be a point problem at plate %1 (inclination or concave)! - SEE PLATE!"),
                    {nome.toQString()});
  return Interior;
}

void LargurasLinhasInteriores(Aponta Interior, double DeltaPedido) {
  std::unordered_map<std::string, std::vector<Aponta>> linhas;
  std::vector<std::string> ordem;
  for (Aponta l = Interior; l && l->Next; l = l->Next) {
    if (l->Tipos != Elmnt) continue;
    auto& v = linhas[l->Texto[1].latin1()];
    if (v.empty()) ordem.push_back(l->Texto[1].latin1());
    v.push_back(l);
  }
  if (ordem.empty()) return;
  // The contour pieces (all ListaGrelha holds so far) and the edges of each floor.
  std::unordered_map<std::string, std::vector<SegmentoLaje>> contorno, arestas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt) contorno[p->Texto[1].latin1()].push_back({p->Pontos1, p->Pontos2});
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes) arestas[p->Texto[1].latin1()].push_back({p->Pontos1, p->Pontos2});
  for (const std::string& nome : ordem) {
    const Strng n(QString::fromLatin1(nome.c_str()));
    const DadosLaje laje = LeLaje(n, DeltaPedido);
    if (!laje.existe || laje.AreaInf || (laje.N_Malha != 1 && laje.N_Malha != 2)) continue;
    // The contour first: a line lying on an edge piece counts as that piece.
    std::vector<SegmentoLaje> segmentos = contorno[nome];
    const std::size_t n0 = segmentos.size();
    const std::vector<Aponta>& suas = linhas[nome];
    for (Aponta l : suas) segmentos.push_back({l->Pontos1, l->Pontos2});
    const std::vector<FaixaLinha> faixas = FaixasLinhas(segmentos, arestas[nome], laje.N_Malha, laje.Troca_Dir);
    const Ponto normal = NormalCargasLaje(n);
    for (std::size_t i = 0; i < suas.size(); ++i) {
      Apontar& l = *suas[i];
      const FaixaLinha& f = faixas[n0 + i];
      const double L = Distancia(l.Pontos1, l.Pontos2);
      // The strip's area is the family's share of the pressure over it.
      const double b = f.Area * laje.N_Malha / L;
      if (!(L > 0.0) || !std::isfinite(b) || !(b > 1e-6)) continue;
      SeccaoFaixa(laje.lado, l, b, l.Int[9] != 0.0);
      // Where the strip's middle lies off the line, along normal x line.
      Ponto t = Vectorial(normal, Menos(l.Pontos2, l.Pontos1));
      const double nt = Norma(t);
      const double e = nt > 0.0 ? Escalar(f.Desvio, t) / nt : 0.0;
      l.Int[1] = std::isfinite(e) && std::fabs(e) < b / 2 ? e : 0.0;
    }
  }
}

void DivisaoInterior(Aponta Interior, double DeltaPedido) {
  const BarrasDoContorno contorno;
  DadosLaje laje;
  bool primeira = true;
  Strng nome;
  for (Aponta l = Interior; l && l->Next; l = l->Next) {
    if (primeira || !(l->Texto[1] == nome)) {
      primeira = false;
      nome = l->Texto[1];
      laje = LeLaje(nome, DeltaPedido);
    }
    Ponto PontLast;
    DivideElementos(*l, laje.N.x, laje.N.y, laje.N.z, laje.Delta, nome.toQString(), PontLast, false, laje.N_Malha,
                    false, laje.AreaInf);
  }
}

void OrientaSeccoes() {
  bool primeira = true;
  Strng nome;
  Ponto n;
  bool avisoCurta = false, avisoErro = false;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) {
    if (primeira || !(p->Texto[1] == nome)) {
      primeira = false;
      nome = p->Texto[1];
      n = NormalCargasLaje(nome);
      avisoCurta = avisoErro = false;
    }
    // A floor that only allocates its loads adds no bar: its pieces (which may be as
    // short as a joint's distance from a grid crossing) stand for areas, not sections.
    if (p->Tipos != Elmnt || p->Texto[3] == "Contorno" || p->Texto[3] == "Influencia") continue;
    const double c = std::clamp(Escalar(n, Linha(EixosBarra(*p), 3)), -1.0, 1.0);
    if (Distancia(p->Pontos1, p->Pontos2) < 0.001 && !avisoCurta) {
      avisoCurta = true;
      MensagemNomeada(IconeCaixa::Informacao,
                      QStringLiteral("Mesh elements from slab or plate %1 too small, should change delta value!"),
                      {nome.toQString()});
    }
    if (std::fabs(c - 1.0) > 1e-4) {
      const double theta = c == 0.0 ? 90.0 : std::fabs(std::acos(c)) * 180.0 / std::numbers::pi * (c / std::fabs(c));
      const double original = p->Ang;
      p->Ang = original + theta;
      if (Escalar(n, Linha(EixosBarra(*p), 3)) < 0.999) p->Ang = original - theta;
    }
    // A strip off its line keeps it along axis 2 as turned (it was measured along
    // normal x line).
    if (p->Int[1] != 0.0 && !(Escalar(Linha(EixosBarra(*p), 2), Vectorial(n, Menos(p->Pontos2, p->Pontos1))) >= 0.0))
      p->Int[1] = -p->Int[1];
    const double c2 = std::clamp(Escalar(n, Linha(EixosBarra(*p), 3)), -1.0, 1.0);
    if (std::fabs(std::acos(c2)) > 0.1 && !avisoErro) {
      avisoErro = true;
      MensagemNomeada(IconeCaixa::Erro, QStringLiteral("Error on plate , %1 !"), {nome.toQString()});
    }
  }
}

void InsereGrelha() {
  IndiceExtremos idx(0.001);
  idx.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt || r.Tipos == Lajes; });
  Aponta fim = FimDaLista(ListaCalculo);
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) {
    p->Gravar = false;
    p->Visivel = true;
    p->Calcular = true;
    if (p->Texto[3] == "Influencia") continue;
    const bool existe = idx.Primeiro(p->Pontos1, 1e-4, [&](const Apontar& r) {
      if (r.Tipos != Elmnt && r.Tipos != Lajes) return false;
      return (IndiceExtremos::Perto(r.Pontos1, p->Pontos1, 1e-4) && IndiceExtremos::Perto(r.Pontos2, p->Pontos2, 1e-4)) ||
             (IndiceExtremos::Perto(r.Pontos2, p->Pontos1, 1e-4) && IndiceExtremos::Perto(r.Pontos1, p->Pontos2, 1e-4));
    });
    if (existe) continue;
    InsertPontos(ListaCalculo, p, NivelDesfazer, false);
    // The record written is the former end record.
    if (fim->Next) {
      idx.Junta(fim);
      fim = fim->Next;
    } else {
      fim = FimDaLista(ListaCalculo);
    }
  }
}

void NovaListaGrelha() { EsvaziaLista(ListaGrelha, FimListaGrelha); }

std::vector<QString> DivisaoContorno(double DeltaPedido) {
  std::vector<QString> falhadas;
  const BarrasDoContorno contorno;
  for (Aponta r = ListaCalculo; r && r->Next;) {
    if (r->Tipos != Lajes) {
      r = r->Next;
      continue;
    }
    const Strng nome = r->Texto[1];
    const DadosLaje laje = LeLaje(nome, DeltaPedido);
    Aponta q = r;
    bool falhou = false;  // an edge with a length that could not be cut (no bar under it)
    for (;;) {
      Ponto PontLast;
      const bool cortada = DivideElementos(*q, laje.N.x, laje.N.y, laje.N.z, laje.Delta, nome.toQString(), PontLast,
                                           true, laje.N_Malha, laje.Troca_Dir, laje.AreaInf);
      if (!cortada && Finito(q->Pontos1) && Finito(q->Pontos2) && Distancia(q->Pontos1, q->Pontos2) > 0.0)
        falhou = true;
      Aponta s = q->Next;
      if (s->Next && s->Tipos == Lajes && s->Texto[1] == nome && s->Visivel) q = s;
      else break;
    }
    if (!falhou)
      MensagemNomeada(IconeCaixa::Informacao, QStringLiteral("The plate %1 is completed!"), {nome.toQString()});
    else if (std::find(falhadas.begin(), falhadas.end(), nome.toQString()) == falhadas.end())
      falhadas.push_back(nome.toQString());
    r = q->Next;
  }
  return falhadas;
}
