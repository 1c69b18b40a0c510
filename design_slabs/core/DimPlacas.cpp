// Strip design and the slab window's design run.
#include "design_slabs/core/DimPlacas.h"

#include "design_frames/core/Armaduras.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Progresso.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/NumeracaoVigas.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/PlantasPlacas.h"
#include "design_slabs/core/TextosPlanta.h"
#include "design_slabs/core/VigotasLaje.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const Strng NotDim("Not Dim");
const Strng Dim("Dim");
const Strng NContorno("N Contorno");

bool Positivo(double v) { return std::isfinite(v) && v > 0; }

// An interior bar the design can work on: a section, strengths and finite ends.
bool BarraDimensionavel(const Apontar& r) {
  return Positivo(r.Int[2]) && Positivo(r.Int[3]) && Positivo(r.Int[11]) && Positivo(r.Int[12]) &&
         DadosFinitos(r);
}

// Moves the strip's bar list to the end of the slab-wide list (also when empty).
void JuntaListaFaixa(Armadura& Lista, Armadura& Fim) {
  EntregaArmaduras(Lista, Fim, ListaArmadurasCorrente, FimListaArmadurasCorrente);
}

int ContaArmaduras(Armadura a) {
  int n = 0;
  for (; a && a->Next; a = a->Next) ++n;
  return n;
}

// The interior bars with an end at P (0.001 m) that are not pieces of the strip
// A-B, in list order.
std::vector<Aponta> ConcorrentesNoExtremo(const Ponto& A, const Ponto& B, const Ponto& P) {
  std::vector<Aponta> candidatos, v;
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    c->Candidatos(P, true, candidatos);
  } else {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt && r->Texto[3] == NContorno) candidatos.push_back(r);
  }
  const double AB = DeterminaDistancia(A, B);
  for (Aponta r : candidatos) {
    const double excesso = AB - DeterminaDistancia(r->Pontos1, A) - DeterminaDistancia(B, r->Pontos2) -
                           DeterminaDistancia(r->Pontos1, r->Pontos2);
    if (std::fabs(excesso) <= 0.001) continue;  // a piece of the strip itself
    if (DeterminaDistancia(r->Pontos1, P) < 0.001 || DeterminaDistancia(r->Pontos2, P) < 0.001) v.push_back(r);
  }
  return v;
}

// The end record of the strip S at node P: the interior bar met there that carries
// the strip on along its line ("Continuo 1"), whichever bars across it are met
// first; else classified by the bars met until one sets a class; "Terminal" with S's
// own section when none does.
void ClassificaExtremo(const Apontar& S, int NS, const MTX3D& A, const Ponto& P, const Ponto& Inicio,
                       const Ponto& Fim, ConcorreNo& R) {
  R = ConcorreNo{};
  const Strng continuo1("Continuo 1"), continuo2("Continuo 2"), perpendicular("Perpendicular"), nada("Nada");
  const std::vector<Aponta> concorrentes = ConcorrentesNoExtremo(Inicio, Fim, P);
  const auto classifica = [&](Aponta C, ConcorreNo& X) {
    const int nC = NumeroBarraPlacas(C);
    double a11 = 0, a21 = 0, a31 = 0, a33 = 0;
    AngulosConcorrenciaPlacas(A, nC, a11, a21, a31, a33);
    ClassificaConcorrenciaPlacas(S, *C, P, X, nC, C->Int[2], C->Int[3], a11, a21, a31, a33);
  };
  for (Aponta C : concorrentes) {
    ConcorreNo X{};
    classifica(C, X);
    if (X.Tipo == continuo1) {
      R = X;
      return;
    }
  }
  for (Aponta C : concorrentes) {
    if (R.Tipo == continuo1 || R.Tipo == continuo2 || R.Tipo == perpendicular) break;
    classifica(C, R);
  }
  if (R.Tipo == nada) PreencheConcorreNoPlacas(R, S.Pontos1, S.Pontos2, P, S.Int[3], S.Int[2], NS, "Terminal");
}

// The thinnest floor piece a bar running on past the strip end P along `fora` meets
// within `alcance` (m): the piece met at P may be a short last piece of the strip's
// own floor (an edge off the mesh), and the floor beyond the support thinner. H
// keeps its value where nothing thinner lies within reach.
void EspessuraNoAlcance(const Ponto& P, const Ponto& fora, double alcance, double& H) {
  Ponto Q = P;
  for (int passos = 0; passos < 1000; ++passos) {
    const double andado = Escalar(Menos(Q, P), fora);
    if (!(andado < alcance)) return;
    Aponta r = nullptr;
    if (!ProcuraElementoLaje(Mais(Q, Vezes(fora, 0.001)), r, fora) || !r) return;
    if (std::isfinite(r->Int[3]) && r->Int[3] > 0) H = std::min(H, r->Int[3]);
    const Ponto& longe = Escalar(Menos(r->Pontos2, r->Pontos1), fora) >= 0 ? r->Pontos2 : r->Pontos1;
    if (!(Escalar(Menos(longe, Q), fora) > 1e-6)) return;
    Q = longe;
  }
}

// How far (m) the concrete reaches beyond the strip end P along the outward
// direction `fora`, less the cover: unbounded (a large number) when a floor's
// interior bar goes on beyond P; otherwise half the width of the widest edge bar
// through P that crosses the strip, or nothing when there is none.
double MeiaLarguraApoio(const Ponto& P, const Ponto& fora);

double BetaoAlemDoExtremo(const Ponto& P, const Ponto& fora, double c) {
  const Ponto alem = Mais(P, Vezes(fora, 0.02));
  Aponta continua = nullptr;
  if (ProcuraElementoLaje(alem, continua, fora)) return 1e9;
  return MeiaLarguraApoio(P, fora) - c;
}

// Half the width of the widest edge bar through P that crosses the direction `fora`
// (nothing when there is none).
double MeiaLarguraApoio(const Ponto& P, const Ponto& fora) {
  std::vector<Aponta> candidatos;
  if (ContextoFaixas* k = ContextoFaixas::Activo()) {
    k->Candidatos(P, false, candidatos);
  } else {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt && !(r->Texto[3] == NContorno)) candidatos.push_back(r);
  }
  double meia = 0;
  for (Aponta r : candidatos) {
    if (r->Tipos != Elmnt || r->Texto[3] == NContorno) continue;
    const double L = DeterminaDistancia(r->Pontos1, r->Pontos2);
    if (!(L > 0.001) || L - DeterminaDistancia(r->Pontos1, P) - DeterminaDistancia(P, r->Pontos2) < -0.0012) continue;
    const Ponto u = Vezes(Menos(r->Pontos2, r->Pontos1), 1 / L);
    if (std::fabs(Escalar(u, fora)) > 0.99) continue;  // along the strip: carries nothing across it
    if (std::isfinite(r->Int[2]) && r->Int[2] > 0) meia = std::max(meia, r->Int[2] / 2);
  }
  return meia;
}

// The floors' outlines of a design run, for the bars that end at a side not square
// to their strip: each floor's sides, and the floors whose box meets each cell of a
// coarse grid.
class ContornosLajes {
 public:
  struct Laje {
    QString nome;
    std::vector<std::pair<Ponto, Ponto>> lados;
    Ponto min, max;
    double h = 0;  // thickness (0: not known)
  };
  explicit ContornosLajes(const std::vector<Aponta>& arestas) {
    std::unordered_map<QString, std::size_t> indice;
    for (Aponta r : arestas) {
      if (!r || r->Tipos != Lajes || !Finito(r->Pontos1) || !Finito(r->Pontos2)) continue;
      const QString nome = r->Texto[1].toQString();
      const auto [it, nova] = indice.emplace(nome, lajes.size());
      if (nova) lajes.push_back({nome, {}, r->Pontos1, r->Pontos1});
      Laje& l = lajes[it->second];
      l.lados.emplace_back(r->Pontos1, r->Pontos2);
      if (std::isfinite(r->Int[1]) && r->Int[1] > 0) l.h = r->Int[1];
      for (const Ponto& P : {r->Pontos1, r->Pontos2}) {
        l.min = {std::min(l.min.x, P.x), std::min(l.min.y, P.y), std::min(l.min.z, P.z)};
        l.max = {std::max(l.max.x, P.x), std::max(l.max.y, P.y), std::max(l.max.z, P.z)};
      }
    }
    for (std::size_t i = 0; i < lajes.size(); ++i) {
      porNome.emplace(lajes[i].nome, i);
      long long a[3], b[3];
      if (!Celula(lajes[i].min, -margem, a) || !Celula(lajes[i].max, margem, b)) continue;
      // A floor too large for the cells is looked at everywhere.
      if ((b[0] - a[0] + 1) * (b[1] - a[1] + 1) * (b[2] - a[2] + 1) > 100000) {
        todas.push_back(i);
        continue;
      }
      for (long long x = a[0]; x <= b[0]; ++x)
        for (long long y = a[1]; y <= b[1]; ++y)
          for (long long z = a[2]; z <= b[2]; ++z) celulas[Chave(x, y, z)].push_back(i);
    }
  }
  const Laje* Nome(const QString& nome) const {
    const auto it = porNome.find(nome);
    return it == porNome.end() ? nullptr : &lajes[it->second];
  }
  // The floor of the plane at `nivel` along its normal e3 whose outline holds P,
  // seen in the plane's axes a and e2 (empty when none).
  QString Contem(const Ponto& P, const Ponto& a, const Ponto& e2, const Ponto& e3, double nivel) const {
    std::vector<const Laje*> v;
    Em(Mais(P, Vezes(e3, nivel - Escalar(P, e3))), v);
    const double u = Escalar(P, a), t = Escalar(P, e2);
    for (const Laje* l : v) {
      bool plana = true, dentro = false;
      for (const auto& [P1, P2] : l->lados) {
        plana = plana && std::fabs(Escalar(P1, e3) - nivel) < 0.001 && std::fabs(Escalar(P2, e3) - nivel) < 0.001;
        const double t1 = Escalar(P1, e2), t2 = Escalar(P2, e2);
        if ((t1 > t) == (t2 > t)) continue;
        const double u1 = Escalar(P1, a), u2 = Escalar(P2, a);
        if (u < u1 + (t - t1) * (u2 - u1) / (t2 - t1)) dentro = !dentro;
      }
      if (plana && dentro) return l->nome;
    }
    return QString();
  }
  // The floors whose box, widened by a centimetre, holds P.
  void Em(const Ponto& P, std::vector<const Laje*>& saida) const {
    saida.clear();
    long long k[3];
    std::vector<std::size_t> v = todas;
    if (Celula(P, 0, k)) {
      const auto it = celulas.find(Chave(k[0], k[1], k[2]));
      if (it != celulas.end()) v.insert(v.end(), it->second.begin(), it->second.end());
    }
    for (std::size_t i : v) {
      const Laje& l = lajes[i];
      if (P.x >= l.min.x - margem && P.x <= l.max.x + margem && P.y >= l.min.y - margem && P.y <= l.max.y + margem &&
          P.z >= l.min.z - margem && P.z <= l.max.z + margem)
        saida.push_back(&l);
    }
  }

 private:
  static constexpr double lado = 2.0, margem = 0.01;
  static bool Finito(const Ponto& P) { return std::isfinite(P.x) && std::isfinite(P.y) && std::isfinite(P.z); }
  static bool Celula(const Ponto& P, double d, long long* k) {
    for (int i = 0; i < 3; ++i) {
      const double v = (i == 0 ? P.x : i == 1 ? P.y : P.z) + d;
      if (!(std::fabs(v) < 1e6)) return false;
      k[i] = static_cast<long long>(std::floor(v / lado));
    }
    return true;
  }
  static std::uint64_t Chave(long long x, long long y, long long z) {
    return (std::uint64_t(x + 1000000) << 42) ^ (std::uint64_t(y + 1000000) << 21) ^ std::uint64_t(z + 1000000);
  }
  std::vector<Laje> lajes;
  std::unordered_map<QString, std::size_t> porNome;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> celulas;
  std::vector<std::size_t> todas;
};

// The outlines of the run being designed (null outside a run).
const ContornosLajes* contornosDaCorrida = nullptr;

// The floors' outlines of the running design, or (outside a run) made from the list
// into `proprios`.
const ContornosLajes* ContornosDaCorrida(std::unique_ptr<ContornosLajes>& proprios) {
  if (contornosDaCorrida) return contornosDaCorrida;
  std::vector<Aponta> arestas;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes) arestas.push_back(r);
  proprios = std::make_unique<ContornosLajes>(arestas);
  return proprios.get();
}

// Where the concrete ends along a strip bar's own line, beyond the strip's end in the
// direction `fora` (row 1 of the strip axes A, or its opposite): the bar's line, at
// its place across the strip, leaves its floor through a side; where another floor
// of the plane lies beyond that side it runs on in that floor, and so on to the
// first side with no floor beyond, whose support's concrete reaches half its width
// past it. Limite: that side's point on the line, Normal: its outward normal in the
// floor's plane; Largura: how far past the side the concrete reaches, less the
// cover. Obliquo: some side on the way is not square to the strip. False when the
// line cannot be followed (no side met, the bar off its floor). A floor beyond a side
// carries the line on only where its depth holds the point: `fundo` (m) is how far
// the point's surface lies from the plane's middle, against half that floor's
// thickness less the cover (a thinner floor does not hold a bar at a thicker one's
// depth).
struct FimDoBetao {
  Ponto Limite, Normal;
  double Largura = 0;
  bool Obliquo = false;
  // Where (along a from S.Pontos1) the line leaves its own floor, and whether it runs
  // on there into another floor of the plane.
  double Saida = NAN;
  bool Seguiu = false;
  // Near a corner of the floor the bar also meets the next side's support just past
  // the first: each such side's point on the line, outward normal and reach.
  std::vector<std::tuple<Ponto, Ponto, double>> Proximos;
  // How far (m, along fora) a point of a bar of radius r lies past the concrete.
  double Excesso(const Ponto& Q, double r, const Ponto& fora) const {
    double e = (Escalar(Menos(Q, Limite), Normal) - (Largura - r)) / Escalar(Normal, fora);
    for (const auto& [L, n, w] : Proximos) e = std::max(e, (Escalar(Menos(Q, L), n) - (w - r)) / Escalar(n, fora));
    return e;
  }
};
// The line runs along a through Q; e2 lies across it in the floor's plane, e3
// through its thickness; s0 and s1 bound the bar along a from S.Pontos1.
bool FimDoBetaoNaLinha(const ContornosLajes& contornos, const QString& Nome, const Apontar& S, const Ponto& a,
                       const Ponto& e2, const Ponto& e3, const Ponto& Q, double s0, double s1, const Ponto& fora,
                       double c, FimDoBetao& r, double fundo = 0) {
  const double sentido = Escalar(fora, a) > 0 ? 1 : -1;
  const double tb = Escalar(Menos(Q, S.Pontos1), e2), nivel = Escalar(S.Pontos1, e3);
  const auto ponto = [&](double s) { return Mais(S.Pontos1, Mais(Vezes(a, s), Vezes(e2, tb))); };
  // The stretches of the line inside a floor: its sides' crossings (s along a from
  // S.Pontos1), each with its side's direction, in pairs.
  struct Corte {
    double s;
    Ponto d;
  };
  const auto cortes = [&](const ContornosLajes::Laje& l, std::vector<Corte>& v) {
    v.clear();
    for (const auto& [P1, P2] : l.lados) {
      const double t1 = Escalar(Menos(P1, S.Pontos1), e2), t2 = Escalar(Menos(P2, S.Pontos1), e2);
      if ((t1 > tb) == (t2 > tb)) continue;
      const double u1 = Escalar(Menos(P1, S.Pontos1), a), u2 = Escalar(Menos(P2, S.Pontos1), a);
      v.push_back({u1 + (tb - t1) * (u2 - u1) / (t2 - t1), Menos(P2, P1)});
    }
    std::sort(v.begin(), v.end(), [](const Corte& p, const Corte& q) { return p.s < q.s; });
    return v.size() % 2 == 0 && !v.empty();
  };
  const ContornosLajes::Laje* laje = contornos.Nome(Nome);
  if (!laje) return false;
  std::vector<Corte> v;
  if (!cortes(*laje, v)) return false;
  // The stretch that holds most of the bar, or the nearest (a bar of a short strip
  // at a skew side's end may lie over the support alone).
  std::size_t melhor = v.size();
  double sobre = -HUGE_VAL;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    const double d = std::min(s1, v[i + 1].s) - std::max(s0, v[i].s);
    if (d > sobre) {
      sobre = d;
      melhor = i;
    }
  }
  if (melhor == v.size()) return false;
  Corte saida = sentido > 0 ? v[melhor + 1] : v[melhor];
  r.Saida = saida.s;
  std::vector<const ContornosLajes::Laje*> perto;
  for (int passos = 0; passos < 8; ++passos) {
    const Ponto d = saida.d;
    const double Ld = std::sqrt(Escalar(d, d));
    if (!(Ld > 1e-9)) return false;
    // Square to the strip when the side runs along row 2.
    if (std::fabs(Escalar(d, a)) / Ld > 1e-9) r.Obliquo = true;
    // Another floor of the plane beyond the side?
    const Ponto alem = ponto(saida.s + sentido * 0.02);
    contornos.Em(alem, perto);
    const ContornosLajes::Laje* outra = nullptr;
    for (const ContornosLajes::Laje* l : perto) {
      if (l == laje || (l->h > 0 && l->h / 2 - c < fundo - 1e-6)) continue;
      bool plana = true;
      for (const auto& [P1, P2] : l->lados)
        plana = plana && std::fabs(Escalar(P1, e3) - nivel) < 0.001 && std::fabs(Escalar(P2, e3) - nivel) < 0.001;
      if (!plana || !cortes(*l, v)) continue;
      for (std::size_t i = 0; i + 1 < v.size() && !outra; i += 2)
        if (v[i].s < saida.s + sentido * 0.02 && v[i + 1].s > saida.s + sentido * 0.02) {
          outra = l;
          saida = sentido > 0 ? v[i + 1] : v[i];
        }
      if (outra) break;
    }
    if (outra) {
      laje = outra;
      r.Seguiu = true;
      continue;
    }
    // The side's outward normal in the floor's plane, and its support.
    Ponto n = Menos(Vezes(e2, Escalar(d, a) / Ld), Vezes(a, Escalar(d, e2) / Ld));
    if (Escalar(n, fora) < 0) n = Vezes(n, -1);
    r.Limite = ponto(saida.s);
    r.Normal = n;
    r.Largura = MeiaLarguraApoio(r.Limite, fora) - c;
    if (!(Escalar(n, fora) > 0.1)) return false;
    // The floor's other sides that the line meets outwards within the support's reach
    // past this one, near their own ends (a corner): their supports bound it too.
    const double alcance = std::max(0.0, r.Largura + c) / Escalar(n, fora);
    for (const auto& [P1, P2] : laje->lados) {
      const Ponto dl = Menos(P2, P1);
      const double Ll = std::sqrt(Escalar(dl, dl));
      if (!(Ll > 1e-9)) continue;
      Ponto nl = Menos(Vezes(e2, Escalar(dl, a) / Ll), Vezes(a, Escalar(dl, e2) / Ll));
      if (Escalar(nl, fora) < 0) nl = Vezes(nl, -1);
      if (!(Escalar(nl, fora) > 0.1)) continue;
      // Where the side's line meets the bar's, along a from S.Pontos1.
      const double t1 = Escalar(Menos(P1, S.Pontos1), e2), t2 = Escalar(Menos(P2, S.Pontos1), e2);
      if (!(std::fabs(t2 - t1) > 1e-12)) continue;
      const double u1 = Escalar(Menos(P1, S.Pontos1), a), u2 = Escalar(Menos(P2, S.Pontos1), a);
      const double sl = u1 + (tb - t1) * (u2 - u1) / (t2 - t1);
      const double passo = sentido * (sl - saida.s);
      if (passo < 1e-9 || passo > alcance) continue;
      // Its nearest point on the side, within the support's reach of the line.
      const Ponto X = ponto(sl);
      const double k = std::clamp(Escalar(Menos(X, P1), dl) / (Ll * Ll), 0.0, 1.0);
      const Ponto perto = Mais(P1, Vezes(dl, k));
      if (Distancia(perto, X) > alcance + c) continue;
      r.Proximos.emplace_back(X, nl, MeiaLarguraApoio(perto, fora) - c);
    }
    return true;
  }
  return false;
}

// Where the line at tb across the strip S (along a from S.Pontos1, e2 across) leaves
// the floor l along a (sentido 1) or against it, from the stretch inside the floor
// that holds most of [p0, p1] along a; NaN when the line crosses no side there.
double SaidaDaLaje(const ContornosLajes::Laje& l, const Apontar& S, const Ponto& a, const Ponto& e2, double tb,
                   double p0, double p1, double sentido) {
  std::vector<double> v;
  for (const auto& [P1, P2] : l.lados) {
    const double t1 = Escalar(Menos(P1, S.Pontos1), e2), t2 = Escalar(Menos(P2, S.Pontos1), e2);
    if ((t1 > tb) == (t2 > tb)) continue;
    const double u1 = Escalar(Menos(P1, S.Pontos1), a), u2 = Escalar(Menos(P2, S.Pontos1), a);
    v.push_back(u1 + (tb - t1) * (u2 - u1) / (t2 - t1));
  }
  if (v.empty() || v.size() % 2 != 0) return std::nan("");
  std::sort(v.begin(), v.end());
  std::size_t melhor = v.size();
  double sobre = -HUGE_VAL;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
    const double d = std::min(p1, v[i + 1]) - std::max(p0, v[i]);
    if (d > sobre) sobre = d, melhor = i;
  }
  return melhor == v.size() ? std::nan("") : sentido > 0 ? v[melhor + 1] : v[melhor];
}

// Whether each end of the strip S from Inicio to Fim lies where the strip's line
// leaves its floor (a strip may end inside its floor, where the next piece of its
// line has another section).
std::array<bool, 2> FinsNoLado(const ContornosLajes& contornos, const Apontar& S, const Ponto& a, const Ponto& e2,
                               const Ponto& Inicio, const Ponto& Fim) {
  const ContornosLajes::Laje* l = contornos.Nome(S.Texto[1].toQString());
  if (!l) return {false, false};
  const double s0 = Escalar(Menos(Inicio, S.Pontos1), a), s1 = Escalar(Menos(Fim, S.Pontos1), a);
  const double p0 = std::min(s0, s1), p1 = std::max(s0, s1);
  return {std::fabs(SaidaDaLaje(*l, S, a, e2, 0, p0, p1, s0 <= s1 ? -1 : 1) - s0) < 0.002,
          std::fabs(SaidaDaLaje(*l, S, a, e2, 0, p0, p1, s0 <= s1 ? 1 : -1) - s1) < 0.002};
}

// Pulls every point of the strip's bars and anchorages back inside the concrete:
// no bar surface within the cover of the slab's faces, nor beyond the support at a
// strip end where the floor stops. A straight anchorage cut short there bends into
// the slab's depth for the length it lost.
void DentroDoBetao(const Apontar& S, const MTX3D& A, const Ponto& Inicio, const Ponto& Fim, double c, double h) {
  const Ponto a = Linha(A, 1), e3 = Linha(A, 3);
  const Ponto fora0 = Vezes(a, -1), fora1 = a;
  const double alem0 = BetaoAlemDoExtremo(Inicio, fora0, c), alem1 = BetaoAlemDoExtremo(Fim, fora1, c);
  // The outlines, for the bars whose own line leaves the floor through a side not
  // square to the strip: such a bar ends at the cover from that side's support, where
  // it lies across the strip, not where the strip's line ends.
  std::unique_ptr<ContornosLajes> proprios;
  const ContornosLajes* contornos = ContornosDaCorrida(proprios);
  const QString nome = S.Texto[1].toQString();
  for (Armadura s = ListaArmadurasCorrente; s && s->Next; s = s->Next) {
    if (s->Dn <= 0 || (s->Tipo1 != T_P3 && s->Tipo1 != T_N3)) continue;
    const double r = s->Dn / 2000.0;
    const double fundo = h / 2 - c - r;
    double cortado = 0;
    // Each end's limit: square to the strip at the strip's end, or along the side the
    // bar's own line meets; beyond it, the floors whose depth holds the point (a crank
    // into a thinner floor runs on in it, the bar at its own floor's depth does not),
    // found once for each depth of the bar's points.
    struct Limites {
      long chave;
      FimDoBetao fins[2];
      bool seguido[2] = {false, false}, obliquo[2] = {false, false};
    };
    std::vector<Limites> limites;
    const double p1 = Escalar(Menos(s->P1, S.Pontos1), a), p2 = Escalar(Menos(s->P2, S.Pontos1), a);
    const double fimFaixa[2] = {Escalar(Menos(Inicio, S.Pontos1), a), Escalar(Menos(Fim, S.Pontos1), a)};
    const auto limitesEm = [&](const Ponto& Q) -> const Limites& {
      const double t = std::clamp(Escalar(Menos(Q, S.Pontos1), e3), -std::max(0.0, fundo), std::max(0.0, fundo));
      const long chave = std::lround((std::fabs(t) + r) * 1e4);
      for (const Limites& l : limites)
        if (l.chave == chave) return l;
      Limites& l = limites.emplace_back();
      l.chave = chave;
      for (int k = 0; k < 2; ++k) {
        l.seguido[k] = FimDoBetaoNaLinha(*contornos, nome, S, a, Linha(A, 2), e3, s->P1, std::min(p1, p2),
                                         std::max(p1, p2), k == 0 ? fora0 : fora1, c, l.fins[k], chave / 1e4);
        l.obliquo[k] = l.seguido[k] && l.fins[k].Obliquo;
      }
      return l;
    };
    limites.reserve(8);
    const auto acerta = [&](Ponto& Q) {
      double perdido = 0;
      int k = 0;
      const Limites& lim = limitesEm(Q);
      const auto& fins = lim.fins;
      const auto& seguido = lim.seguido;
      const auto& obliquo = lim.obliquo;
      for (const auto& [No, fora, alem] : {std::tuple{Inicio, fora0, alem0}, std::tuple{Fim, fora1, alem1}}) {
        // Square to the strip, the bar also ends inside the support its own line
        // meets (a strip that stops short of the floor's side, another of the floor
        // running on, leaves it no limit of its own).
        const FimDoBetao& f = fins[k];
        const double proprio = seguido[k] ? f.Excesso(Q, r, fora) : 0.0;
        // Where the bar's own line leaves its floor at the strip's end and runs on
        // there into another floor (beside a floor cut skew, the strip's line may
        // meet the support where nothing lies beyond it), its own line bounds it.
        const bool passa = seguido[k] && f.Seguiu && std::fabs(f.Saida - fimFaixa[k]) < 0.002;
        const double excesso = obliquo[k] || passa ? proprio
                               : seguido[k] ? std::max(proprio, Escalar(Menos(Q, No), fora) - (alem - r))
                                            : Escalar(Menos(Q, No), fora) - (alem - r);
        ++k;
        if (excesso > 0) {
          Q = Mais(Q, Vezes(fora, -excesso));
          perdido = std::max(perdido, excesso);
        }
      }
      const double t = Escalar(Menos(Q, S.Pontos1), e3);
      if (t > fundo) Q = Mais(Q, Vezes(e3, fundo - t));
      if (t < -fundo) Q = Mais(Q, Vezes(e3, -fundo - t));
      return perdido;
    };
    acerta(s->P1);
    acerta(s->P2);
    for (Amarracao* cadeia : {&s->AmarrarP1, &s->AmarrarP2}) {
      if (!*cadeia) continue;
      int pontos = 0;
      cortado = 0;
      Amarracao ultimo = nullptr;
      for (Amarracao m = *cadeia; m && m->Next; m = m->Next) {
        ++pontos;
        cortado = std::max(cortado, acerta(m->P));
        ultimo = m;
      }
      // A straight extension cut at the support bends into the depth.
      if (pontos == 1 && cortado > 1e-6 && ultimo && ultimo->Next && s->AmarrarP1 != s->AmarrarP2) {
        const double perna = std::min(cortado, std::max(0.0, 2 * fundo));
        const double sinal = s->Tipo1 == T_P3 ? 1 : -1;
        Amarracao novo = NovaAmarracao();
        ultimo->Next->P = Mais(ultimo->P, Vezes(e3, sinal * perna));
        ultimo->Next->Next = novo;
        novo->Last = ultimo->Next;
      }
    }
  }
}

// The thickness of floor Nome (its first edge's), 0 when unknown.
double EspessuraLaje(const QString& Nome) {
  const Aponta aresta = PrimeiraArestaCalculo(Nome);
  return aresta && std::isfinite(aresta->Int[1]) && aresta->Int[1] > 0 ? aresta->Int[1] : 0.0;
}

// Whether the anchorage chain from E is a hook: some leg of it steeper than 45
// degrees through the slab's depth (e3) than along the bar (u).
bool CadeiaEmGancho(Ponto E, Amarracao c, const Ponto& u, const Ponto& e3) {
  for (; c && c->Next; c = c->Next) {
    const Ponto d = Menos(c->P, E);
    if (std::fabs(Escalar(d, e3)) > std::fabs(Escalar(d, u)) + 1e-9) return true;
    E = c->P;
  }
  return false;
}

// Where two floors meet over a support with their grids at other places (a side of
// one of them cut skew), no strip of the floor beyond carries a strip's line on, and
// the strip's top bars were hooked into the support. Each such top bar whose own line
// runs on over that support into another floor of the plane is carried on past the
// support's axis into that floor by its anchorage instead, as where a strip carries
// it on: from where its line meets the side, straight at its level into a floor as
// thick or thicker, cranked at 45 degrees within the support to a thinner floor's
// level of its top face. Only at a strip end on its floor's side.
void SegueParaLajeVizinha(const Apontar& S, const MTX3D& A, const Ponto& Inicio, const Ponto& Fim) {
  std::unique_ptr<ContornosLajes> proprios;
  const ContornosLajes* contornos = ContornosDaCorrida(proprios);
  const QString nome = S.Texto[1].toQString();
  const ContornosLajes::Laje* propria = contornos->Nome(nome);
  if (!propria) return;
  const Ponto a = Linha(A, 1), e2 = Linha(A, 2), e3 = Linha(A, 3);
  const double nivel = Escalar(S.Pontos1, e3);
  const double s0 = Escalar(Menos(Inicio, S.Pontos1), a), s1 = Escalar(Menos(Fim, S.Pontos1), a);
  const double h = S.Int[3], b = S.Int[2], fsyd = S.Int[11], fcd = S.Int[12];
  const double hPropria = EspessuraLaje(nome) > 0 ? EspessuraLaje(nome) : h;
  // The crossings (along a from S.Pontos1) of a floor's sides with the line at tb
  // across, sorted: the stretches inside it in pairs.
  const auto cortes = [&](const ContornosLajes::Laje& l, double tb, std::vector<double>& v) {
    v.clear();
    for (const auto& [P1, P2] : l.lados) {
      const double t1 = Escalar(Menos(P1, S.Pontos1), e2), t2 = Escalar(Menos(P2, S.Pontos1), e2);
      if ((t1 > tb) == (t2 > tb)) continue;
      const double u1 = Escalar(Menos(P1, S.Pontos1), a), u2 = Escalar(Menos(P2, S.Pontos1), a);
      v.push_back(u1 + (tb - t1) * (u2 - u1) / (t2 - t1));
    }
    std::sort(v.begin(), v.end());
    return !v.empty() && v.size() % 2 == 0;
  };
  const std::array<bool, 2> noLado = FinsNoLado(*contornos, S, a, e2, Inicio, Fim);
  if (!noLado[0] && !noLado[1]) return;
  std::vector<const ContornosLajes::Laje*> perto;
  for (Armadura s = ListaArmadurasCorrente; s && s->Next; s = s->Next) {
    if (s->Dn <= 0 || s->Tipo1 != T_N3) continue;
    const double q1 = Escalar(Menos(s->P1, S.Pontos1), a), q2 = Escalar(Menos(s->P2, S.Pontos1), a);
    for (const bool emP1 : {true, false}) {
      Ponto& E = emP1 ? s->P1 : s->P2;
      Amarracao& cadeia = emP1 ? s->AmarrarP1 : s->AmarrarP2;
      const double q = emP1 ? q1 : q2, outro = emP1 ? q2 : q1;
      // An end of the bar at an end of the strip, outwards along a or against it.
      double sentido = 0;
      if (std::fabs(q - s1) < 1e-6 && q > outro && noLado[1]) sentido = 1;
      if (std::fabs(q - s0) < 1e-6 && q < outro && noLado[0]) sentido = -1;
      if (sentido == 0) continue;
      const Ponto u = Vezes(a, sentido);
      if (!CadeiaEmGancho(E, cadeia, u, e3)) continue;
      // Where the bar's line leaves its floor that way (within the strip's width of
      // the strip's end: the same side, or the next one at a corner).
      const double tb = Escalar(Menos(E, S.Pontos1), e2);
      const double lado = SaidaDaLaje(*propria, S, a, e2, tb, std::min(q1, q2), std::max(q1, q2), sentido);
      if (!std::isfinite(lado) || std::fabs(lado - q) > b) continue;
      // The floor of the plane beyond that side, on the bar's line.
      const auto ponto = [&](double t) { return Mais(S.Pontos1, Mais(Vezes(a, t), Vezes(e2, tb))); };
      const double alem = lado + sentido * 0.02;
      contornos->Em(ponto(alem), perto);
      const ContornosLajes::Laje* outra = nullptr;
      for (const ContornosLajes::Laje* l : perto) {
        if (l == propria || outra) continue;
        bool plana = true;
        for (const auto& [P1, P2] : l->lados)
          plana = plana && std::fabs(Escalar(P1, e3) - nivel) < 0.001 && std::fabs(Escalar(P2, e3) - nivel) < 0.001;
        if (!plana) continue;
        std::vector<double> w;
        if (!cortes(*l, tb, w)) continue;
        for (std::size_t i = 0; i + 1 < w.size(); i += 2)
          if (w[i] < alem && w[i + 1] > alem) outra = l;
      }
      if (!outra) continue;
      // The anchorage length the strip's anchorage takes: lb = D |ratio| fsyd / (4
      // fbd) + 0.9 max(b, h), at most 40 D.
      const double razao = emP1 ? s->As_Calc_Efc1 : s->As_Calc_Efc2;
      const double fbd = 2.25 * (0.041548129 * fcd + 0.49313782);
      double lb = s->Dn / 1000.0 * std::fabs(razao) * fsyd / (4 * fbd) + 0.9 * std::max(b, h);
      lb = std::isfinite(lb) ? std::min(lb, 40.0 * s->Dn / 1000) : 40.0 * s->Dn / 1000;
      // Through the support and ten diameters into the other floor at least.
      lb = std::max(lb, MeiaLarguraApoio(Mais(E, Vezes(a, lado - q)), u) + 10 * s->Dn / 1000.0);
      const double hOutra = EspessuraLaje(outra->nome);
      // From or into a ribbed or joist floor only between floors of one product and
      // thickness: elsewhere a level may lie in the blocks, under the topping.
      const QString produto = TipoDeLaje(outra->nome), proprio = TipoDeLaje(nome);
      const auto macica = [](const QString& p) {
        return !p.contains(QLatin1Char('V')) && !p.contains(QLatin1String("Nervurada"));
      };
      if (!(macica(produto) && macica(proprio)) && (produto != proprio || std::fabs(hOutra - hPropria) > 1e-6))
        continue;
      const double desce = hOutra > 0 ? std::clamp((hPropria - hOutra) / 2, 0.0, lb) : 0.0;
      // The bar to the side's axis on its line, then on into the other floor.
      const Ponto X = Mais(E, Vezes(a, lado - q));
      const Ponto baixo = Vezes(e3, -1);
      Amarracao nova = NovaAmarracao(), fimCadeia = nova;
      const auto junta = [&](const Ponto& P) {
        fimCadeia->P = P;
        Amarracao n = NovaAmarracao();
        n->Last = fimCadeia;
        fimCadeia->Next = n;
        fimCadeia = n;
      };
      if (desce > 1e-9) junta(Mais(Mais(X, Vezes(u, desce)), Vezes(baixo, desce)));
      junta(Mais(Mais(X, Vezes(u, lb)), Vezes(baixo, desce)));
      E = X;
      cadeia = nova;
    }
  }
}

// A top bar that runs on at its level (or cranked) past a strip end into another
// floor goes past the support's axis at least through the support and ten diameters
// into that floor, the least anchorage: a small need over a narrow strip asks less
// of its anchorage length than that. The last leg of its run-on is carried on.
void PassaOApoioPartilhado(const Apontar& S, const MTX3D& A, const Ponto& Inicio, const Ponto& Fim) {
  const Ponto a = Linha(A, 1), e3 = Linha(A, 3);
  const double s0 = Escalar(Menos(Inicio, S.Pontos1), a), s1 = Escalar(Menos(Fim, S.Pontos1), a);
  for (Armadura s = ListaArmadurasCorrente; s && s->Next; s = s->Next) {
    if (s->Dn <= 0 || s->Tipo1 != T_N3) continue;
    const double q1 = Escalar(Menos(s->P1, S.Pontos1), a), q2 = Escalar(Menos(s->P2, S.Pontos1), a);
    for (const bool emP1 : {true, false}) {
      const Ponto& E = emP1 ? s->P1 : s->P2;
      Amarracao cadeia = emP1 ? s->AmarrarP1 : s->AmarrarP2;
      const double q = emP1 ? q1 : q2, outro = emP1 ? q2 : q1;
      double sentido = 0;
      if (std::fabs(q - s1) < 1e-6 && q > outro) sentido = 1;
      if (std::fabs(q - s0) < 1e-6 && q < outro) sentido = -1;
      if (sentido == 0 || !cadeia || !cadeia->Next) continue;
      const Ponto u = Vezes(a, sentido);
      if (CadeiaEmGancho(E, cadeia, u, e3)) continue;
      // Another floor's strip carries the strip's line on beyond the end.
      const Ponto& No = sentido > 0 ? Fim : Inicio;
      Aponta alem = nullptr;
      if (!ProcuraElementoLaje(Mais(No, Vezes(u, 0.02)), alem, a) || !alem || alem->Texto[1] == S.Texto[1]) continue;
      Amarracao ultimo = cadeia;
      while (ultimo->Next && ultimo->Next->Next) ultimo = ultimo->Next;
      const double feito = Escalar(Menos(ultimo->P, E), u);
      if (!(feito > 1e-6)) continue;
      const double pedido = MeiaLarguraApoio(No, u) + 10 * s->Dn / 1000.0;
      if (feito < pedido) ultimo->P = Mais(ultimo->P, Vezes(u, pedido - feito));
    }
  }
}

// The strips of a design run whose bars are drawn on their plans once the bars of
// all strips are final: two floors' bars that run into each other over their common
// support become one bar only when the second floor is designed. Null outside a run.
struct FaixaPorDesenhar {
  Aponta S;
  FolhaDesenho* folha;
  LimitesFolha* limites;
  Ponto normal;  // through the slab's thickness (row 3 of the strip's axes)
};

// The bars of the list before the joins (Antes) keep the cover at their ends once
// joined: a joined bar may be thicker than the bar whose end and anchorage it took
// (DentroDoBetao laid them for that bar), so every point of a straight bottom or top
// bar and of its anchorages is drawn back along the bar to the cover, at its own
// radius, from the support where its line leaves the concrete.
void RecuaEngrossadas(Armadura Primeira, const std::unordered_map<const ArmaduraP*, int>& Antes,
                      const ContornosLajes& contornos, const std::function<const FaixaPorDesenhar*(int)>& Faixa) {
  const double c = RecobrimentoLaje / 1000.0;
  for (Armadura s = Primeira; s && s->Next; s = s->Next) {
    const auto it = Antes.find(s);
    if (it == Antes.end() || s->Dn <= 0 || (s->Tipo1 != T_P3 && s->Tipo1 != T_N3)) continue;
    const FaixaPorDesenhar* f = Faixa(s->n);
    if (!f || !f->S) continue;
    const Apontar& S = *f->S;
    const Ponto e3 = f->normal;
    Ponto a = Menos(s->P2, s->P1);
    const double L = std::sqrt(Escalar(a, a));
    if (!(L > 1e-9) || !std::isfinite(L)) continue;
    a = Vezes(a, 1 / L);
    const Ponto e2{e3.y * a.z - e3.z * a.y, e3.z * a.x - e3.x * a.z, e3.x * a.y - e3.y * a.x};
    if (!(std::fabs(Escalar(e2, e2) - 1) < 1e-6)) continue;
    const double r = s->Dn / 2000.0;
    // Each end from the floor that holds the bar half a metre in from it (a joined
    // bar may cross several floors and the supports between them).
    FimDoBetao fins[2];
    bool seguido[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
      const Ponto& E = k == 0 ? s->P1 : s->P2;
      const Ponto dentro = Mais(E, Vezes(a, (k == 0 ? 1 : -1) * std::min(0.5, L / 2)));
      const QString laje = contornos.Contem(dentro, a, e2, e3, Escalar(S.Pontos1, e3));
      if (laje.isEmpty()) continue;
      const double u = Escalar(Menos(dentro, S.Pontos1), a);
      seguido[k] = FimDoBetaoNaLinha(contornos, laje, S, a, e2, e3, s->P1, u, u, k == 0 ? Vezes(a, -1) : a, c, fins[k]);
    }
    const auto acerta = [&](Ponto& Q) {
      for (int k = 0; k < 2; ++k) {
        if (!seguido[k]) continue;
        const Ponto fora = k == 0 ? Vezes(a, -1) : a;
        const FimDoBetao& fim = fins[k];
        const double excesso = fim.Excesso(Q, r, fora);
        if (excesso > 0) Q = Mais(Q, Vezes(fora, -excesso));
      }
    };
    acerta(s->P1);
    acerta(s->P2);
    for (Amarracao cadeia : {s->AmarrarP1, s->AmarrarP2})
      for (Amarracao m = cadeia; m && m->Next; m = m->Next) acerta(m->P);
  }
}

// The joist check of a joist floor over its strips, told once at the end of the
// floor: the largest moments per joist, and those of the peaks that marked its
// joists " Insuficiente" on the plan, by face.
struct VerificacaoVigotas {
  QString Produto;
  double Mrd = 0, Negativo = 0;                  // kNm per joist
  double MarcadoPositivo = 0, MarcadoNegativo = 0;  // at the marked peaks (0: none)
};
std::unordered_map<QString, VerificacaoVigotas> vigotasDaLaje;

void AvisaVigotas(const QString& Nome) {
  const auto it = vigotasDaLaje.find(Nome);
  if (it == vigotasDaLaje.end()) return;
  const VerificacaoVigotas& v = it->second;
  const auto kNm = [](double m) { return QString::number(m, 'f', 1); };
  const QString laje = QStringLiteral("Slab %1 joists %2");
  const QStringList nomes{Nome, v.Produto};
  if (v.MarcadoPositivo > 0)
    MensagemNomeada(IconeCaixa::Erro,
                    laje + QStringLiteral(" insufficient in sagging: ") + kNm(v.MarcadoPositivo) +
                        QStringLiteral(" kNm per joist, Mrd ") + kNm(v.Mrd) + QStringLiteral(" kNm!"),
                    nomes);
  // Precast joists carry no hogging: the topping over the supports needs its own bars.
  if (v.MarcadoNegativo > 0)
    MensagemNomeada(IconeCaixa::Erro,
                    laje + QStringLiteral(" insufficient in hogging over the supports: ") + kNm(v.MarcadoNegativo) +
                        QStringLiteral(" kNm per joist, Mrd ") + kNm(v.Mrd) +
                        QStringLiteral(" kNm, carried by no top bars!"),
                    nomes);
  else if (v.Negativo >= 0.05)  // what reads as at least 0.1 kNm
    MensagemNomeada(IconeCaixa::Erro,
                    laje + QStringLiteral(": ") + kNm(v.Negativo) +
                        QStringLiteral(" kNm per joist hogging over the supports, top bars not designed!"),
                    nomes);
  vigotasDaLaje.erase(it);
}

// Before the frame design has numbered the beams, the plans of the run carry the
// numbers it gives them (the same numbering); the list's labels are put back when
// the run ends, so that the frame design still finds its beams unnumbered.
class NumerosVigasDaCorrida {
 public:
  NumerosVigasDaCorrida() {
    const Strng viga("RC Beam");
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt && r->Texto[2] == viga && !(r->Texto[3] == NContorno) && r->Texto[5].len > 0) return;
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt) guardados.emplace_back(r, r->Texto[5]);
    NumeraVigas();
  }
  ~NumerosVigasDaCorrida() {
    for (auto& [r, texto] : guardados) r->Texto[5] = texto;
  }
  NumerosVigasDaCorrida(const NumerosVigasDaCorrida&) = delete;
  NumerosVigasDaCorrida& operator=(const NumerosVigasDaCorrida&) = delete;

 private:
  std::vector<std::pair<Aponta, Strng>> guardados;
};

std::vector<std::pair<int, FaixaPorDesenhar>>* faixasPorDesenhar = nullptr;

// The bars of the slab-wide list on the plans of their strips, strip after strip
// in design order, each on the sheet its strip was drawn on.
void DesenhaArmadurasDasFaixas(const std::vector<std::pair<int, FaixaPorDesenhar>>& faixas, Armadura Primeira) {
  std::unordered_map<int, std::vector<Armadura>> porFaixa;
  for (Armadura a = Primeira; a && a->Next; a = a->Next) porFaixa[a->n].push_back(a);
  FolhaDesenho* const folha = FolhasPlacas.FolhaActual;
  LimitesFolha* const limites = FolhasPlacas.LimitesActuais;
  for (const auto& [NS, f] : faixas) {
    const auto it = porFaixa.find(NS);
    if (it == porFaixa.end()) continue;
    FolhasPlacas.FolhaActual = f.folha;
    FolhasPlacas.LimitesActuais = f.limites;
    DesenhaArmadurasPlantaLaje(*f.S, it->second);
    porFaixa.erase(it);  // a strip designed twice draws its bars once
  }
  FolhasPlacas.FolhaActual = folha;
  FolhasPlacas.LimitesActuais = limites;
}

void NovaFolhaPlacas(int& Contador) {
  ++Contador;
  NovaFolha(FolhasPlacas, Contador, QString());
}

}  // namespace

bool ResultadosPlacasDisponiveis() {
  if (!EsforcosCalculados && !EnvolventeCalculada) return false;
  if (NumCasos < 1 || NumColunas < 1) return false;
  const std::size_t barras = std::size_t(ContaElementos(ListaCalculo));
  if (TabelaEquacoes.size() <= std::size_t(NumCasos)) return false;
  for (int caso = 1; caso <= NumCasos; ++caso) {
    const auto& colunas = TabelaEquacoes[std::size_t(caso)];
    if (colunas.size() <= std::size_t(NumColunas)) return false;
    for (int coluna = 1; coluna <= NumColunas; ++coluna)
      if (colunas[std::size_t(coluna)].size() <= barras) return false;
  }
  return true;
}

void DimensionaFaixa(Aponta S, Armadura& Lista, Armadura& Fim, double& di_VG) {
  // Joists are laid on the floor's own spacing, so no place carries from strip to strip.
  (void)di_VG;
  if (!S) return;
  const QString nome = S->Texto[1].toQString();
  // 1. Number, new sample list and strip bar list.
  const int NS = NumeroBarraPlacas(S);
  NovaListaPontosDimensionamento();
  NovaListaArmadurasCorrente();
  // 2. Strip axes.
  MTX3D A;
  double H = 0, V = 0;
  ProjectaFaixa(*S, A, H, V);
  const Ponto a = Linha(A, 1);
  // 3. A strip whose line continues a boundary bar of the same depth is the edge's:
  // not designed, and its first bar leaves the search.
  {
    const Ponto antes{S->Pontos1.x - 0.05 * a.x, S->Pontos1.y - 0.05 * a.y, S->Pontos1.z - 0.05 * a.z};
    Aponta bordo = nullptr;
    if (ProcuraElementoBordo(antes, bordo, a) && bordo->Int[3] == S->Int[3]) {
      S->Texto[6] = Dim;
      return;
    }
  }
  // 4. Walk and zones.
  PontoDimensionamento* sentinela = ListaPontosDimensionamento;
  FaixaInsuficiente = false;
  PercorreFaixa(S, sentinela, A, 0.1, A);
  const bool insuficiente = FaixaInsuficiente;
  S->Texto[6] = Dim;  // the search moves on whatever the walk met
  PontoDimensionamento* primeiro = ListaPontosDimensionamento;
  // The walk looks for the first bar 1 mm inside the strip; the strip, and the bars
  // laid from its first sample, start at the strip's own end (a 4 m span is 4.000 m,
  // not 3.999 m).
  if (primeiro && primeiro->Next) primeiro->PontoSeccao = S->Pontos1;
  PontoDimensionamento* Z = nullptr;
  double EN3 = 0, EP3 = 0, EN2 = 0, EP2 = 0;
  MarcaZonasMomento(primeiro, Z, EN3, EP3, EN2, EP2);
  if (!Z) {
    JuntaListaFaixa(Lista, Fim);
    return;
  }
  const double L = DeterminaDistancia(primeiro->PontoSeccao, Z->PontoFim);
  const double c = RecobrimentoLaje / 1000.0;
  const double b = S->Int[2], h = S->Int[3];
  // 5. Product.
  QString P = TipoDeLaje(nome);
  const Ponto across = Linha(A, 2);
  const double u0 = Escalar(S->Pontos1, across);
  // 6. Joist floors: joists only, along the floor's span, each checked against its
  // resisting moment with the strip's moment shared over the joists of its width.
  if (P.contains(QLatin1Char('V'))) {
    if (std::fabs(Escalar(a, DireccaoVaoLaje(nome))) > 0.99) {
      double Mrd = 0, espacamento = 1;
      int porNervura = 1;
      DadosVigota(P, Mrd, espacamento, porNervura);
      const double porVigota = b > 0 ? espacamento / b : 1.0;
      double Min = u0, Max = u0;
      ExtensaoLaje(nome, across, Min, Max);
      const std::vector<double> posicoes = PosicoesVigotas(u0, Min, Max, b, espacamento, S->Int[1]);
      VerificacaoVigotas& v = vigotasDaLaje[nome];
      v.Produto = P.left(25);
      v.Mrd = Mrd;
      // A strip whose share of the floor holds no joist marks none on the plan, and
      // the end of the press names only the joists the plan marks.
      VerificacaoVigotas semVigotas;
      VerificacaoVigotas& marcas = posicoes.empty() ? semVigotas : v;
      for (PontoDimensionamento* p = primeiro; p && p->Next; p = p->Next) {
        const bool pico = (p->MarcaMaxN3 && std::fabs(EN3) > 0.001) || (p->MarcaMaxP3 && std::fabs(EP3) > 0.001);
        const double m = std::fabs(p->MomentoFaixa3()) * porVigota;
        // The largest moment hogs where the top face needs the more steel, else sags.
        const bool hogging = p->AsP3 > 0.001 && p->AsP3 > p->AsN3;
        if (pico && m > Mrd) {
          if (P.size() <= 25) P += QStringLiteral(" Insuficiente");
          double& marcado = hogging ? marcas.MarcadoNegativo : marcas.MarcadoPositivo;
          marcado = std::max(marcado, m);
        }
        if (hogging) v.Negativo = std::max(v.Negativo, m);
      }
      DesenhaVigotasFaixa(h, posicoes, S->Pontos1, Z->PontoFim, A, NS, P.left(25));
    }
    JuntaListaFaixa(Lista, Fim);
    return;
  }
  // A section that cannot carry its moment gets no steel it could trust: named.
  if (insuficiente)
    MensagemNomeada(IconeCaixa::Erro,
                    QStringLiteral("Slab %1 element ") + QString::number(NS) + QStringLiteral(" with insufficient section!"),
                    {nome});
  // 7. Ribbed floors: the blocks of the strips that run across the floor's axis 3.
  double bw = b, Delta = 0;
  const bool nervurada = P.contains(QLatin1String("Nervurada"));
  if (nervurada) VerificaDeltaFaixa(*S, bw, Delta);
  if (!(bw > 0) || bw > b) bw = b;
  if (nervurada) {
    const MTX3D F = EixosLajeFaixa(nome);
    const Ponto d{S->Pontos2.x - S->Pontos1.x, S->Pontos2.y - S->Pontos1.y, S->Pontos2.z - S->Pontos1.z};
    const double Ld = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const double cosseno = Ld > 0 ? (F[2][1] * d.x + F[2][2] * d.y + F[2][3] * d.z) / Ld : 0.0;
    if (std::fabs(cosseno) > 0.99) {
      double passo3 = 0, passo2 = Delta;
      ReparteMomento(F, passo3, passo2);
      const Ponto inicio = S->Next && S->Next->Next ? S->Next->Pontos1 : S->Pontos1;
      DesenhaBlocos(inicio, Z->PontoFim, A, P, NS, passo3, passo2, bw, h);
    }
  }
  // 8. Standard bars along the whole strip: the top layer in the slab (the topping
  // of a ribbed floor) across b, the bottom layer across b or in the rib.
  CamadaFaixa superior, inferior;
  if (std::fabs(EN3) > 0.001 || std::fabs(EP3) > 0.001)
    ColocaArmaduraBase(*S, nome, primeiro, Z, A, c, NS, b, bw, h, superior, inferior);
  // 9-10. Added bars over each peak, between the standard bars of their layer.
  for (PontoDimensionamento* p = primeiro; p && p->Next; p = p->Next) {
    if (p->MarcaMaxN3 && std::fabs(EN3) > 0.001) {
      ZonaReforco z;
      z.Positiva = true, z.Camada = inferior, z.c = c, z.NS = NS, z.Tipo = T_P3;
      z.Largura = bw < b ? bw : p->BBarra, z.Extremo = EN3;
      ColocaArmaduraReforco(nome, p, Z, A, z, p->AsN3 / 10000);
    }
    if (p->MarcaMaxP3 && std::fabs(EP3) > 0.001) {
      ZonaReforco z;
      z.Positiva = false, z.Camada = superior, z.c = c, z.NS = NS, z.Tipo = T_N3;
      z.Largura = p->BBarra, z.Extremo = EP3;
      ColocaArmaduraReforco(nome, p, Z, A, z, p->AsP3 / 10000);
    }
  }
  // 11. The two halves of each added bar joined; bars side by side stay apart.
  JuntaBarrasFaixa(A);
  // What the zones left short (a peak on a strip of one sample, a need that runs on
  // past a zone's valley over a share with no standard bar) is covered over the
  // short stretch.
  {
    int postas = 0;
    if (std::fabs(EN3) > 0.001) {
      ZonaReforco z;
      z.Positiva = true, z.Camada = inferior, z.c = c, z.NS = NS, z.Tipo = T_P3, z.Extremo = EN3;
      postas += CompletaFaceFaixa(nome, primeiro, A, z);
    }
    if (std::fabs(EP3) > 0.001) {
      ZonaReforco z;
      z.Positiva = false, z.Camada = superior, z.c = c, z.NS = NS, z.Tipo = T_N3, z.Extremo = EP3;
      postas += CompletaFaceFaixa(nome, primeiro, A, z);
    }
    if (postas > 0) JuntaBarrasFaixa(A);
  }
  // 12. How the interior bars meeting each strip end continue it.
  ConcorreNo R1, R2;
  ClassificaExtremo(*S, NS, A, S->Pontos1, S->Pontos1, Z->PontoFim, R1);
  ClassificaExtremo(*S, NS, A, Z->PontoFim, S->Pontos1, Z->PontoFim, R2);
  // A bar running on past an end at its own level is cranked to the thinnest floor
  // it reaches: it runs on by 40 diameters at most.
  {
    int maior = 0;
    for (Armadura s = ListaArmadurasCorrente; s && s->Next; s = s->Next) maior = std::max(maior, int(s->Dn));
    const Strng continuo1("Continuo 1");
    const double alcance = 40.0 * maior / 1000;
    if (R1.Tipo == continuo1) EspessuraNoAlcance(S->Pontos1, Vezes(a, -1), alcance, R1.H);
    if (R2.Tipo == continuo1) EspessuraNoAlcance(Z->PontoFim, a, alcance, R2.H);
  }
  // 13. Anchorages.
  AmarracaoVaroesPlacas(S->Pontos1, S->Pontos2, R1, R2, A, NS, 1, c, S->Int[12], S->Int[11], L, b, h);
  // Top bars over a support shared with a floor whose grid meets it elsewhere run on
  // into that floor.
  SegueParaLajeVizinha(*S, A, S->Pontos1, Z->PontoFim);
  PassaOApoioPartilhado(*S, A, S->Pontos1, Z->PontoFim);
  // Every bar and anchorage kept inside the concrete with its cover.
  DentroDoBetao(*S, A, S->Pontos1, Z->PontoFim, c, h);
  // 14. The strip's bars on the window's 3D view.
  if (MostraArmadurasFaixa) MostraArmadurasFaixa(ListaArmadurasCorrente);
  // 15. The strip on the current sheet, and its report.
  if (faixasPorDesenhar) {
    DesenhaApoiosPlantaLaje(*S, nome);
    faixasPorDesenhar->push_back({NS, {S, FolhasPlacas.FolhaActual, FolhasPlacas.LimitesActuais, Linha(A, 3)}});
  } else {
    DesenhaPlantaLaje(*S, ListaArmadurasCorrente, nome);
  }
  MensagemPlacas(QStringLiteral("Elemento=") + QString::number(NS) + QStringLiteral(", N.º de Armaduras=") +
                 QString::number(ContaArmaduras(ListaArmadurasCorrente)));
  // 16. Into the slab-wide list.
  JuntaListaFaixa(Lista, Fim);
}

int AfastaBarrasEngrossadas(Armadura Primeira, const std::unordered_map<const ArmaduraP*, int>& Antes) {
  struct Linha {
    Armadura a;
    Ponto Q, e;               // the axis's foot off the origin; the direction across
    double lado, fundo;       // across the layer and through its depth
    double s0, s1, r;         // extent along the line, radius (m)
  };
  // Bars by kind and direction (one sense per direction), each group sorted across.
  std::map<std::tuple<int, long, long, long>, std::vector<Linha>> grupos;
  for (Armadura a = Primeira; a && a->Next; a = a->Next) {
    Ponto d;
    if (!DireccaoBarraLaje(a, d)) continue;
    // Across: level where the bar is not upright.
    Ponto e{d.y, -d.x, 0};
    if (Escalar(e, e) < 0.01) e = {0, d.z, -d.y};
    e = Vezes(e, 1 / std::sqrt(Escalar(e, e)));
    const Ponto f{d.y * e.z - d.z * e.y, d.z * e.x - d.x * e.z, d.x * e.y - d.y * e.x};
    const double t1 = Escalar(a->P1, d), t2 = Escalar(a->P2, d);
    const Ponto Q = Menos(a->P1, Vezes(d, t1));
    grupos[{int(a->Tipo1), std::lround(d.x * 1000), std::lround(d.y * 1000), std::lround(d.z * 1000)}].push_back(
        {a, Q, e, Escalar(Q, e), Escalar(Q, f), std::min(t1, t2), std::max(t1, t2), a->Dn / 2000.0});
  }
  // Side by side over some length, in one layer; the clear distance they keep.
  const auto junto = [](const Linha& p, const Linha& q) {
    return std::min(p.s1, q.s1) - std::max(p.s0, q.s0) > 0.0015 && std::fabs(p.fundo - q.fundo) <= p.r + q.r + 0.002;
  };
  const auto afastamento = [](const Linha& p, const Linha& q) {
    return std::max({p.a->Dn, q.a->Dn, 20}) / 1000.0 + p.r + q.r;
  };
  int movidas = 0;
  for (auto& [chave, v] : grupos) {
    std::sort(v.begin(), v.end(), [](const Linha& p, const Linha& q) { return p.lado < q.lado; });
    for (std::size_t i = 0; i < v.size(); ++i) {
      // A bar made thicker by a join, or one bar joined from several strips' (it stands
      // over the stretch of a thinner one it took in).
      const auto it = Antes.find(v[i].a);
      const bool engrossada = it != Antes.end() && v[i].a->Dn > it->second;
      if (!engrossada && v[i].a->PorFaixa.size() < 2) continue;
      // The bars of this line, and the others of the layer within reach beside it.
      std::vector<std::size_t> linha, lado;
      const auto k0 = std::lower_bound(v.begin(), v.end(), v[i].lado - 0.15,
                                       [](const Linha& p, double x) { return p.lado < x; });
      for (std::size_t j = std::size_t(k0 - v.begin()); j < v.size() && v[j].lado <= v[i].lado + 0.15; ++j) {
        if (std::fabs(v[j].fundo - v[i].fundo) > 0.05) continue;  // another floor's layer
        const Ponto w = Menos(v[j].Q, v[i].Q);
        (std::sqrt(Escalar(w, w)) < 1e-6 ? linha : lado).push_back(j);
      }
      // What the line lacks from the bars on its lower and upper sides across, and
      // whether a bar stands beside it on each side.
      double abaixo = 0, acima = 0;
      bool vizinha[2] = {false, false};
      bool sobre = false;
      for (std::size_t m : linha)
        for (std::size_t n : lado) {
          if (!junto(v[m], v[n])) continue;
          const double dl = v[m].lado - v[n].lado;  // > 0: n below
          if (std::fabs(dl) < 1e-6) sobre = true;
          vizinha[dl < 0] = true;
          const double falta = afastamento(v[m], v[n]) - std::fabs(dl);
          double& lado_ = dl > 0 ? abaixo : acima;
          if (falta > 0) lado_ = std::max(lado_, falta);
        }
      // Nothing lacking, a bar on the line itself, or crowded on both sides.
      if (sobre || (abaixo > 0) == (acima > 0)) continue;
      const double delta = abaixo > 0 ? abaixo + 1e-6 : -(acima + 1e-6);
      // Only towards a bar of the layer: a line with none on that side may be the
      // floor's outermost, at the cover.
      if (!vizinha[delta > 0]) continue;
      bool cabe = true;
      for (std::size_t m : linha)
        for (std::size_t n : lado)
          if (junto(v[m], v[n]) && (v[n].lado - v[m].lado) * delta > 0 &&
              std::fabs(v[m].lado + delta - v[n].lado) < afastamento(v[m], v[n]) - 1e-9)
            cabe = false;
      if (!cabe) continue;
      const Ponto passo = Vezes(v[i].e, delta);
      std::unordered_set<const AmarracaoP*> vistos;
      for (std::size_t m : linha) {
        Armadura a = v[m].a;
        a->P1 = Mais(a->P1, passo);
        a->P2 = Mais(a->P2, passo);
        for (Amarracao c : {a->AmarrarP1, a->AmarrarP2})
          for (; c && c->Next && vistos.insert(c).second; c = c->Next) c->P = Mais(c->P, passo);
        v[m].Q = Mais(v[m].Q, passo);
        v[m].lado += delta;
      }
      ++movidas;
    }
  }
  return movidas;
}

QStringList DimensionaPlacas(double Escala) {
  // A new run drops every record of the previous one.
  ListaArmadurasPlacas = FimListaArmadurasPlacas = nullptr;
  ArenaPlacas = ArenaDimensionamento{};
  UsaArenaPlacas arena;
  // 2. Sheet 1 and its extents.
  LibertaFolhas(FolhasPlacas);
  int contador = 0;
  NovaFolhaPlacas(contador);
  // 3. The slab-wide bar list.
  ListaArmadurasPlacas = FimListaArmadurasPlacas = NovaArmadura();
  EsqueceAvisosArmaduraBase();
  vigotasDaLaje.clear();
  // 4. Every mark reset; interior bars without section or materials are left out,
  // one line per floor.
  std::vector<QString> semMateriais;
  std::unordered_set<QString> vistos, comFaixas;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    r->Texto[6] = NotDim;
    if (r->Texto[3] == NContorno) comFaixas.insert(r->Texto[1].toQString());
    if (r->Texto[3] == NContorno && !BarraDimensionavel(*r)) {
      r->Texto[6] = Dim;
      const QString nome = r->Texto[1].toQString();
      if (vistos.insert(nome).second) semMateriais.push_back(nome);
    }
  }
  int arestas = 0;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes) {
      r->Texto[6] = NotDim;
      ++arestas;
    }
  // One unit per floor edge designed, and the quantity sheet; the user may stop the
  // press between two floors.
  ProgressoPrensa prog(arestas + 1.0, true);
  for (const QString& nome : semMateriais)
    MensagemPlacas(QStringLiteral("Slab ") + nome +
                   QStringLiteral(" has elements without section or materials, not designed!"));

  ContextoFaixas contexto(ListaCalculo);
  const ContornosLajes contornos(contexto.Arestas());
  struct Contornos {
    explicit Contornos(const ContornosLajes* c) { contornosDaCorrida = c; }
    ~Contornos() { contornosDaCorrida = nullptr; }
    Contornos(const Contornos&) = delete;
    Contornos& operator=(const Contornos&) = delete;
  } usaContornos(&contornos);
  ContextoPlantas plantas;
  std::vector<std::pair<int, FaixaPorDesenhar>> porDesenhar;
  struct Desenhar {
    explicit Desenhar(std::vector<std::pair<int, FaixaPorDesenhar>>* v) { faixasPorDesenhar = v; }
    ~Desenhar() { faixasPorDesenhar = nullptr; }
    Desenhar(const Desenhar&) = delete;
    Desenhar& operator=(const Desenhar&) = delete;
  } desenhar(&porDesenhar);
  const NumerosVigasDaCorrida numerosVigas;
  double carga = 0;  // joist carry, across all floors of the run
  Aponta S = nullptr;
  // 5. Passes over the list while a pass jumped to a floor of the same plane.
  for (bool repete = true; repete && !prog.Parado();) {
    repete = false;
    QString anterior;
    for (Aponta R = ListaCalculo; R && R->Next && !prog.Parado(); R = R->Next) {
      if (R->Tipos != Lajes || !(R->Texto[6] == NotDim)) continue;
      while (true) {
        const QString actual = R->Texto[1].toQString();
        {
          // A warning that the floor's strips repeat is listed once, with its count.
          AvisosDaLaje avisos(actual);
          // A floor on no bars was not divided: it has nothing to design.
          if (!comFaixas.count(actual) && vistos.insert(actual).second)
            MensagemPlacas(QStringLiteral("Slab ") + actual + QStringLiteral(" has no strips, not designed!"));
          Aponta faixa = nullptr;
          while (ProcuraFaixa(actual, faixa)) {
            S = faixa;
            if (actual != anterior) DesenhaPlantaGeral(*S, actual);
            anterior = actual;
            DimensionaFaixa(S, ListaArmadurasPlacas, FimListaArmadurasPlacas, carga);
          }
          AvisaVigotas(actual);
        }
        // The floor's edges from R on are done; R stays on the last of them.
        const Strng nomeR = R->Texto[1];
        R->Texto[6] = Dim;
        prog.Passo();
        while (R->Next && R->Next->Next && R->Next->Tipos == Lajes && R->Next->Texto[1] == nomeR) {
          R = R->Next;
          R->Texto[6] = Dim;
          prog.Passo();
        }
        Aponta seguinte = nullptr;
        if (S && ProximaFaixa(*S, seguinte)) {
          R = seguinte;
          repete = true;
          continue;  // a floor of the same plane shares the sheet
        }
        NovaFolhaPlacas(contador);  // the next plane starts a fresh sheet
        break;
      }
    }
  }

  // Bars of neighbouring strips that run on into each other on one line are one bar.
  std::unordered_map<const ArmaduraP*, int> diametros;
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) diametros.emplace(a, a->Dn);
  {
    std::unordered_map<int, Ponto> normais;
    for (const auto& [NS, f] : porDesenhar) normais.emplace(NS, f.normal);
    JuntaBarrasSobrepostas(ListaArmadurasPlacas, [&](int n, Ponto& normal) {
      const auto it = normais.find(n);
      if (it == normais.end()) return false;
      normal = it->second;
      return std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z);
    });
  }
  // A top bar cranked into a thinner floor and that floor's bar on its leg are one bar.
  JuntaBarrasDobradas(ListaArmadurasPlacas);
  // A bar the joins made thicker keeps its clear distance from the bars beside it,
  // and its cover where it ends.
  AfastaBarrasEngrossadas(ListaArmadurasPlacas, diametros);
  {
    std::unordered_map<int, const FaixaPorDesenhar*> faixas;
    for (const auto& [NS, f] : porDesenhar) faixas.emplace(NS, &f);
    RecuaEngrossadas(ListaArmadurasPlacas, diametros, contornos, [&](int n) -> const FaixaPorDesenhar* {
      const auto it = faixas.find(n);
      return it == faixas.end() ? nullptr : it->second;
    });
  }
  // The strips' bars on their plans as they are now laid.
  DesenhaArmadurasDasFaixas(porDesenhar, ListaArmadurasPlacas);

  // The plans' texts laid out so that none lies over another.
  const ArranjoTextos arranjo = ArrumaTextosFolhas(FolhasPlacas);
  if (arranjo.semLugar > 0)
    MensagemPlacas(QString::number(arranjo.semLugar) +
                   QStringLiteral(" text(s) found no free place on the plans and were left off"));
  if (arranjo.foraDoLugar > 0)
    MensagemPlacas(QString::number(arranjo.foraDoLugar) +
                   QStringLiteral(" bar label(s) found no free place beside their bars inside their floor clear of "
                                  "its supports and were written over the supports or more than 0.5 m off their bars"));

  // 6. The quantity sheet: it fills the current sheet and appends one more, empty sheet.
  if (prog.Parado())
    MensagemErro(QStringLiteral("Design stopped: the floors not reached and the quantity table were not made."));
  else {
    QuantidadesLajes(contador, Escala);
    prog.Passo();
  }

  // 7. The sheets to list: all but the trailing empty one.
  QStringList folhas;
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f && f->Next; f = f->Next) folhas << QString::number(f->NumFolha);
  return folhas;
}
