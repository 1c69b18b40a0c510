// Whole buildings through the slab design, as the engineer who signs the floors
// would check them: joists on every joist floor, every sample of every strip (its
// ends included) covered by the steel laid through it, each bar counted once, no two
// bars of one layer lying on or against each other, and overloaded floors named.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Vista3D.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/PlantasPlacas.h"
#include "design_slabs/core/VigotasLaje.h"
#include "properties/core/TiposLaje.h"
#include "support/CalculoTeste.h"
#include "support/RotulosPlanta.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

struct Piso {
  const char* tipo = "Maciça";
  const char* produto = "";
  double h = 0.18, direccoes = 2;
  int outra = 0;       // Int[4]: a one-way mesh in the floor's second axis
  double peso = 4.5;   // own weight, kN/m2
};

// A bay (i, j) cut at its corner `canto` (0 to 3 at (x0, y0), (x1, y0), (x1, y1),
// (x0, y1)) by a skew beam from A, da along its side along x, to B, db along its side
// along y: both pieces floors (modo 0), the bay less the corner piece (1) or the
// corner piece alone (2, a bay that otherwise has no floor).
struct Corte {
  int i = 0, j = 0, canto = 0;
  double da = 0, db = 0;
  int modo = 0;
};

// A frame on the grid lines xs by ys, `andares` stories of 3 m: a floor on every
// bay that `piso` gives (story from 1, bay i along x, j along y), beams on every
// grid segment beside a floor, columns at every node beside a floor except on the
// last y line when it is a cantilever's tip. Floors carry a dead and a live load;
// with vento, a lateral load at every node of the face x = xs[0].
struct Edificio {
  std::vector<double> xs, ys;
  int andares = 1;
  double bPilar = 0.3, hPilar = 0.4;
  bool consola = false;
  std::function<const Piso*(int, int, int)> piso;
  double G = 2, Q = 5, vento = 0;
  double sInferior = 0.2, sSuperior = 0.2;  // the floors' standard 8 mm bars, m apart
  // Bays cut by skew beams (the same on every story), drawn by GeraEdificioCortado.
  std::vector<Corte> cortes;
};

Aponta Barra(Aponta fim, Ponto a, Ponto b, double B, double H, bool pilar) {
  Apontar e;
  e.Tipos = Elmnt;
  e.Pontos1 = a;
  e.Pontos2 = b;
  e.Gravar = e.Visivel = e.Calcular = true;
  e.Texto[2] = pilar ? "RC Column" : "RC Beam";
  e.Texto[4] = "1";
  e.Int[2] = B;
  e.Int[3] = H;
  e.Int[4] = B * H;
  e.Int[5] = H * B * B * B / 12;
  e.Int[6] = B * H * H * H / 12;
  e.Int[7] = 30.0;
  e.Int[8] = 12.5;
  e.Int[9] = std::min(B, H) * std::min(B, H) * std::min(B, H) * std::max(B, H) / 3;
  e.Int[10] = 25;
  e.Int[11] = 400;
  e.Int[12] = 20;
  return AcrescentaNoFim(fim, e);
}

Aponta CargaLaje(Aponta fim, const Strng& nome, Ponto a, Ponto b, const char* carga, const char* tipo, double v) {
  Apontar q;
  q.Tipos = CargasLaje;
  q.Gravar = q.Visivel = q.Calcular = true;
  q.Pontos1 = a;
  q.Pontos2 = b;
  q.Texto[1] = nome;
  q.Texto[2] = carga;
  q.Texto[3] = tipo;
  q.Int[1] = q.Int[2] = v;
  return AcrescentaNoFim(fim, q);
}

void GeraEdificioCortado(const Edificio& E);

void GeraEdificio(const Edificio& E) {
  if (!E.cortes.empty()) return GeraEdificioCortado(E);
  Aponta fim = FimDaLista(ListaModelo);
  const int nx = int(E.xs.size()) - 1, ny = int(E.ys.size()) - 1;
  const auto tem = [&](int s, int i, int j) { return i >= 0 && j >= 0 && i < nx && j < ny && E.piso(s, i, j); };
  const auto no = [&](int s, int i, int j) {
    return tem(s, i - 1, j - 1) || tem(s, i, j - 1) || tem(s, i - 1, j) || tem(s, i, j);
  };
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  int k = 0;
  for (int s = 1; s <= E.andares; ++s) {
    const double z0 = 3.0 * (s - 1), z1 = 3.0 * s;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        if (!no(s, i, j) || (E.consola && j == ny)) continue;
        fim = Barra(fim, {E.xs[i], E.ys[j], z0}, {E.xs[i], E.ys[j], z1}, E.bPilar, E.hPilar, true);
        if (s == 1) fim = AcrescentaApoio(fim, {E.xs[i], E.ys[j], 0}, fixo);
      }
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i < nx; ++i)
        if (tem(s, i, j - 1) || tem(s, i, j))
          fim = Barra(fim, {E.xs[i], E.ys[j], z1}, {E.xs[i + 1], E.ys[j], z1}, 0.3, 0.5, false);
    for (int i = 0; i <= nx; ++i)
      for (int j = 0; j < ny; ++j)
        if (tem(s, i - 1, j) || tem(s, i, j))
          fim = Barra(fim, {E.xs[i], E.ys[j], z1}, {E.xs[i], E.ys[j + 1], z1}, 0.3, 0.5, false);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const Piso* p = E.piso(s, i, j);
        if (!p) continue;
        const Strng nome(QStringLiteral("L%1").arg(++k));
        const Ponto c[4] = {{E.xs[i], E.ys[j], z1}, {E.xs[i + 1], E.ys[j], z1}, {E.xs[i + 1], E.ys[j + 1], z1},
                            {E.xs[i], E.ys[j + 1], z1}};
        for (int a = 0; a < 4; ++a) {
          Apontar e;
          e.Tipos = Lajes;
          e.Gravar = e.Visivel = e.Calcular = true;
          e.Pontos1 = c[a];
          e.Pontos2 = c[(a + 1) % 4];
          e.Texto[1] = nome;
          e.Int[13] = e.Int[15] = 8;
          e.Int[14] = E.sInferior;
          e.Int[16] = E.sSuperior;
          if (a == 0) {
            // Int[3] is the connection factor (0 to 1), a note the analysis does not read.
            e.Int[1] = p->h, e.Int[2] = p->direccoes, e.Int[3] = 1, e.Int[4] = p->outra, e.Int[5] = p->peso;
            e.Int[6] = s, e.Int[7] = 6000, e.Int[8] = 3e7, e.Int[11] = 435, e.Int[12] = 20;
            e.Texto[3] = p->tipo;
            e.Texto[4] = p->produto;
            e.Texto[5] = "0";
          }
          fim = AcrescentaNoFim(fim, e);
        }
        fim = CargaLaje(fim, nome, c[0], c[2], "G", "Dead", E.G);
        fim = CargaLaje(fim, nome, c[0], c[2], "Q", "Live", E.Q);
      }
    if (E.vento > 0)
      for (int j = 0; j <= ny; ++j)
        if (no(s, 0, j) && !(E.consola && j == ny))
          fim = AcrescentaNoFim(fim, CargaNodal({E.xs[0], E.ys[j], z1}, "W", "Wind", {E.vento, 0, 0, 0, 0, 0}));
  }
  FimListaModelo = fim;
}

// A floor's outline, one polygon per floor of each story.
struct Contorno2D {
  std::vector<std::pair<double, double>> v;
};

// The floors of one story of E with its cuts: each bay a rectangle, or the pieces
// its cut leaves.
std::vector<std::pair<const Piso*, Contorno2D>> PisosCortados(const Edificio& E, int s) {
  std::vector<std::pair<const Piso*, Contorno2D>> r;
  const int nx = int(E.xs.size()) - 1, ny = int(E.ys.size()) - 1;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const Corte* corte = nullptr;
      for (const Corte& c : E.cortes)
        if (c.i == i && c.j == j) corte = &c;
      const Piso* p = E.piso(s, i, j);
      if (!p && corte && corte->modo == 2) p = E.piso(s, 0, 0) ? E.piso(s, 0, 0) : E.piso(s, nx - 1, 0);
      if (!p) continue;
      const std::array<std::pair<double, double>, 4> k{{{E.xs[i], E.ys[j]}, {E.xs[i + 1], E.ys[j]},
                                                        {E.xs[i + 1], E.ys[j + 1]}, {E.xs[i], E.ys[j + 1]}}};
      if (!corte) {
        r.push_back({p, {{k.begin(), k.end()}}});
        continue;
      }
      const int c = corte->canto;
      const double hx = c == 0 || c == 3 ? 1 : -1, vy = c <= 1 ? 1 : -1;
      const std::pair<double, double> C = k[std::size_t(c)], A{C.first + hx * corte->da, C.second},
                                      B{C.first, C.second + vy * corte->db};
      // Counter-clockwise: the side before an even corner runs along y.
      const bool par = c % 2 == 0;
      Contorno2D resto, canto;
      for (int m = 0; m < 4; ++m) {
        if (m != c) {
          resto.v.push_back(k[std::size_t(m)]);
          continue;
        }
        resto.v.push_back(par ? B : A);
        resto.v.push_back(par ? A : B);
      }
      canto.v = par ? std::vector{C, A, B} : std::vector{C, B, A};
      if (corte->modo != 2) r.push_back({p, resto});
      if (corte->modo != 1) r.push_back({p, canto});
    }
  return r;
}

// E with its cuts: the floors of PisosCortados, a column at every corner of a floor
// (but a cantilever's tip), a beam on every piece of a floor's side between those
// corners, the loads and wind as GeraEdificio gives them.
void GeraEdificioCortado(const Edificio& E) {
  Aponta fim = FimDaLista(ListaModelo);
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  const auto chave = [](double x, double y) { return std::pair{std::llround(x * 1e6), std::llround(y * 1e6)}; };
  const double yPonta = E.ys.back();
  int k = 0;
  for (int s = 1; s <= E.andares; ++s) {
    const double z0 = 3.0 * (s - 1), z1 = 3.0 * s;
    const auto pisos = PisosCortados(E, s);
    std::map<std::pair<long long, long long>, std::pair<double, double>> vertices;
    for (const auto& [p, c] : pisos)
      for (const auto& v : c.v) vertices.emplace(chave(v.first, v.second), v);
    for (const auto& [ch, v] : vertices) {
      if (E.consola && std::fabs(v.second - yPonta) < 1e-9) continue;
      fim = Barra(fim, {v.first, v.second, z0}, {v.first, v.second, z1}, E.bPilar, E.hPilar, true);
      if (s == 1) fim = AcrescentaApoio(fim, {v.first, v.second, 0}, fixo);
    }
    // Every floor side cut at the corners lying on it, each piece once.
    std::set<std::array<long long, 4>> vigas;
    for (const auto& [p, c] : pisos)
      for (std::size_t m = 0; m < c.v.size(); ++m) {
        const auto a = c.v[m], b = c.v[(m + 1) % c.v.size()];
        const double L = std::hypot(b.first - a.first, b.second - a.second);
        std::vector<std::pair<double, std::pair<double, double>>> pontos{{0, a}, {L, b}};
        for (const auto& [ch, v] : vertices) {
          const double t = ((v.first - a.first) * (b.first - a.first) + (v.second - a.second) * (b.second - a.second)) / L;
          const double d = std::fabs((v.first - a.first) * (b.second - a.second) - (v.second - a.second) * (b.first - a.first)) / L;
          if (d < 1e-7 && t > 1e-6 && t < L - 1e-6) pontos.push_back({t, v});
        }
        std::sort(pontos.begin(), pontos.end());
        for (std::size_t q = 0; q + 1 < pontos.size(); ++q) {
          auto u = chave(pontos[q].second.first, pontos[q].second.second), w = chave(pontos[q + 1].second.first, pontos[q + 1].second.second);
          if (w < u) std::swap(u, w);
          if (!vigas.insert({u.first, u.second, w.first, w.second}).second) continue;
          fim = Barra(fim, {pontos[q].second.first, pontos[q].second.second, z1},
                      {pontos[q + 1].second.first, pontos[q + 1].second.second, z1}, 0.3, 0.5, false);
        }
      }
    for (const auto& [p, c] : pisos) {
      const Strng nome(QStringLiteral("L%1").arg(++k));
      const std::size_t n = c.v.size();
      double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
      for (std::size_t a = 0; a < n; ++a) {
        Apontar e;
        e.Tipos = Lajes;
        e.Gravar = e.Visivel = e.Calcular = true;
        e.Pontos1 = {c.v[a].first, c.v[a].second, z1};
        e.Pontos2 = {c.v[(a + 1) % n].first, c.v[(a + 1) % n].second, z1};
        x0 = std::min(x0, c.v[a].first), x1 = std::max(x1, c.v[a].first);
        y0 = std::min(y0, c.v[a].second), y1 = std::max(y1, c.v[a].second);
        e.Texto[1] = nome;
        e.Int[13] = e.Int[15] = 8;
        e.Int[14] = E.sInferior;
        e.Int[16] = E.sSuperior;
        if (a == 0) {
          e.Int[1] = p->h, e.Int[2] = p->direccoes, e.Int[3] = 1, e.Int[4] = p->outra, e.Int[5] = p->peso;
          e.Int[6] = s, e.Int[7] = 6000, e.Int[8] = 3e7, e.Int[11] = 435, e.Int[12] = 20;
          e.Texto[3] = p->tipo;
          e.Texto[4] = p->produto;
          e.Texto[5] = "0";
        }
        fim = AcrescentaNoFim(fim, e);
      }
      fim = CargaLaje(fim, nome, {x0, y0, z1}, {x1, y1, z1}, "G", "Dead", E.G);
      fim = CargaLaje(fim, nome, {x0, y0, z1}, {x1, y1, z1}, "Q", "Live", E.Q);
    }
    if (E.vento > 0)
      for (const auto& [ch, v] : vertices)
        if (std::fabs(v.first - E.xs[0]) < 1e-9 && !(E.consola && std::fabs(v.second - yPonta) < 1e-9))
          fim = AcrescentaNoFim(fim, CargaNodal({v.first, v.second, z1}, "W", "Wind", {E.vento, 0, 0, 0, 0, 0}));
  }
  FimListaModelo = fim;
}

// What the checks found over one press.
struct Achado {
  int amostras = 0, barras = 0, pares = 0, coincidentes = 0;
  int nomeadas = 0;  // strips named insufficient, not checked
  std::map<QString, int> vigotas;  // joists per floor
  QStringList curtas, juntas, insuficientes;
  QStringList fora;  // bars of a strip outside its floor (less the cover) across
  // Top bars that stop at the axis of a support shared with another floor, where the
  // hogging there needs steel.
  QStringList noApoio;
  int folhas = 0;  // bar lines of the plans not as the bars are laid, and bars or legs not drawn
  bool Limpo() const { return curtas.isEmpty() && pares == 0 && fora.isEmpty() && noApoio.isEmpty() && folhas == 0; }
  QString Resumo() const {
    return QStringLiteral("%1 short samples, %2 close pairs (%3 coincident), %4 bars outside their floor, %5 top "
                          "bars stopping at a shared support, %6 plan lines not as laid\n")
               .arg(curtas.size())
               .arg(pares)
               .arg(coincidentes)
               .arg(fora.size())
               .arg(noApoio.size())
               .arg(folhas) +
           (curtas.mid(0, 8) + juntas.mid(0, 8) + fora.mid(0, 8) + noApoio.mid(0, 8)).join('\n');
  }
};

// Length of an anchorage chain from the bar's end E.
double Cadeia(Ponto E, Amarracao c) {
  double L = 0;
  for (; c && c->Next; c = c->Next) {
    L += Distancia(E, c->P);
    E = c->P;
  }
  return L;
}

// How many bar lines of the slab plans differ from the bars of the slab-wide list as
// laid, each bar and each leg of its anchorages drawn once (a line the plan draws
// that no bar lays, or a bar or leg it leaves out, each counts one), for a building
// of level floors: every plan then looks from above alike.
int LinhasNaoComoLaidas() {
  std::multiset<std::array<long, 4>> desenhadas, laidas;
  const auto junta = [](std::multiset<std::array<long, 4>>& m, double x1, double y1, double x2, double y2) {
    std::array<long, 4> k{std::lround(x1 * 1000), std::lround(y1 * 1000), std::lround(x2 * 1000), std::lround(y2 * 1000)};
    if (std::make_pair(k[2], k[3]) < std::make_pair(k[0], k[1])) k = {k[2], k[3], k[0], k[1]};
    if (k[0] != k[2] || k[1] != k[3]) m.insert(k);
  };
  for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f && f->Next; f = f->Next)
    for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
      if (l->LineType == FlexaoLN || l->LineType == FlexaoLP)
        junta(desenhadas, l->Pontos.x1, l->Pontos.y1, l->Pontos.x2, l->Pontos.y2);
  Aponta S = ListaCalculo;
  while (S && S->Next && !(S->Tipos == Elmnt && S->Texto[3] == "N Contorno")) S = S->Next;
  if (!S || !S->Next) return int(desenhadas.size());
  double H = 0, V = 0;
  AngulosPlanta(*S, H, V);
  const Projeccao3D P(H, V);
  const auto linha = [&](const Ponto& A, const Ponto& B) {
    double x1, y1, x2, y2;
    P.Projecta(A, x1, y1);
    P.Projecta(B, x2, y2);
    junta(laidas, x1, y1, x2, y2);
  };
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
    if (a->Dn <= 0 || (a->Tipo1 != T_N3 && a->Tipo1 != T_P3)) continue;
    linha(a->P1, a->P2);
    for (const auto& [E, c] : {std::pair{a->P1, a->AmarrarP1}, std::pair{a->P2, a->AmarrarP2}}) {
      Ponto anterior = E;
      for (Amarracao m = c; m && m->Next; m = m->Next) {
        linha(anterior, m->P);
        anterior = m->P;
      }
    }
  }
  std::vector<std::array<long, 4>> diferentes;
  std::set_symmetric_difference(desenhadas.begin(), desenhadas.end(), laidas.begin(), laidas.end(),
                                std::back_inserter(diferentes));
  return int(diferentes.size());
}

// The concrete of each story in plan: its floors' outlines (whatever the direction of
// their sides) and the beams they sit on (each the rectangle of its width, on past its
// ends by half of it).
class BetaoDosNiveis {
 public:
  BetaoDosNiveis() {
    for (Aponta r = ListaModelo; r && r->Next; r = r->Next) {
      if (r->Tipos == Lajes)
        niveis[Nivel(r->Pontos1.z)].lajes[r->Texto[1].toQString()].push_back(
            {r->Pontos1.x, r->Pontos1.y, r->Pontos2.x, r->Pontos2.y});
      else if (r->Tipos == Elmnt && r->Texto[2] == "RC Beam" && std::fabs(r->Pontos1.z - r->Pontos2.z) < 1e-9)
        niveis[Nivel(r->Pontos1.z)].vigas.push_back({r->Pontos1.x, r->Pontos1.y, r->Pontos2.x, r->Pontos2.y, r->Int[2] / 2});
    }
  }
  // Whether the disc of radius raio about P lies in the concrete of P's story.
  bool Dentro(const Ponto& P, double raio) const {
    const auto it = niveis.find(Nivel(P.z));
    if (it == niveis.end()) return false;
    bool bem = Dentro(it->second, P.x, P.y);
    for (int k = 0; k < 32 && bem; ++k) {
      const double ang = 2 * std::numbers::pi * k / 32;
      bem = Dentro(it->second, P.x + raio * std::cos(ang), P.y + raio * std::sin(ang));
    }
    return bem;
  }
  bool TemNivel(double z) const { return niveis.count(Nivel(z)) > 0; }
  // The floor of P's story whose outline holds P (empty when none).
  QString LajeEm(const Ponto& P) const {
    const auto it = niveis.find(Nivel(P.z));
    if (it == niveis.end()) return QString();
    for (const auto& [nome, arestas] : it->second.lajes)
      if (Dentro(arestas, P.x, P.y)) return nome;
    return QString();
  }
  // How far (m, to a millimetre) the line from P along the level unit direction u
  // runs on over the story's floors, up to `ate`: where it leaves the last of them.
  double SobreLajes(const Ponto& P, const Ponto& u, double ate) const {
    const auto it = niveis.find(Nivel(P.z));
    if (it == niveis.end()) return 0;
    double t = 0;
    while (t < ate && Laje(it->second, P.x + u.x * (t + 0.001), P.y + u.y * (t + 0.001))) t += 0.001;
    return t;
  }

 private:
  struct Nivel_ {
    std::map<QString, std::vector<std::array<double, 4>>> lajes;
    std::vector<std::array<double, 5>> vigas;  // ends and half width
  };
  static long Nivel(double z) { return std::lround(z / 3.0); }
  static bool Dentro(const std::vector<std::array<double, 4>>& arestas, double x, double y) {
    bool d = false;
    for (const auto& e : arestas)
      if ((e[1] > y) != (e[3] > y) && x < (e[2] - e[0]) * (y - e[1]) / (e[3] - e[1]) + e[0]) d = !d;
    return d;
  }
  static bool Laje(const Nivel_& n, double x, double y) {
    for (const auto& [nome, arestas] : n.lajes)
      if (Dentro(arestas, x, y)) return true;
    return false;
  }
  static bool Dentro(const Nivel_& n, double x, double y) {
    if (Laje(n, x, y)) return true;
    for (const auto& v : n.vigas) {
      const double L = std::hypot(v[2] - v[0], v[3] - v[1]), ux = (v[2] - v[0]) / L, uy = (v[3] - v[1]) / L;
      const double s = (x - v[0]) * ux + (y - v[1]) * uy, t = -(x - v[0]) * uy + (y - v[1]) * ux;
      if (s >= -v[4] && s <= L + v[4] && std::fabs(t) <= v[4]) return true;
    }
    return false;
  }
  std::map<long, Nivel_> niveis;
};

// Every point of every bottom and top bar of the slab-wide list, its anchorages' too,
// inside the concrete of its story in plan with the cover to spare: a disc of the
// cover plus the bar's radius (less a millimetre) about it.
QStringList PontosForaDoBetao() {
  const BetaoDosNiveis betao;
  const double c = RecobrimentoLaje / 1000.0;
  QStringList fora;
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
    if (a->Dn <= 0 || (a->Tipo1 != T_N3 && a->Tipo1 != T_P3)) continue;
    if (!betao.TemNivel(a->P1.z)) continue;
    const double raio = c + a->Dn / 2000.0 - 0.001;
    std::vector<Ponto> pontos{a->P1, a->P2};
    for (Amarracao m : {a->AmarrarP1, a->AmarrarP2})
      for (; m && m->Next; m = m->Next) pontos.push_back(m->P);
    for (const Ponto& P : pontos) {
      const bool bem = betao.Dentro({P.x, P.y, a->P1.z}, raio);
      if (!bem)
        fora << QStringLiteral("a %1 mm %2 bar (strip %3) from (%4, %5) to (%6, %7): its point (%8, %9) not inside "
                               "the concrete at the cover")
                    .arg(a->Dn)
                    .arg(a->Tipo1 == T_P3 ? "bottom" : "top")
                    .arg(a->n)
                    .arg(a->P1.x)
                    .arg(a->P1.y)
                    .arg(a->P2.x)
                    .arg(a->P2.y)
                    .arg(P.x)
                    .arg(P.y);
    }
  }
  return fora;
}

// One straight bar of the slab-wide list, seen along its own direction.
struct Varao {
  Armadura a;
  int dir;                 // 0 along x, 1 along y
  double lado, prof;       // across (the other plan axis) and height
  double s0, s1;           // its extent along its direction
  double r;                // radius, m
  // The extent of the bar with the legs of its anchorages that carry it on along its
  // line, level or cranked at 45 degrees at most (a crank into another floor's level),
  // and whether a hook (a steeper leg) follows at its low and high ends.
  double a0, a1;
  bool gancho0, gancho1;
  double z0, z1;  // the lowest and highest points of that extent
};

// The bar a with its anchorages as one line of points, P1's chain reversed first.
std::vector<Ponto> Poligonal(Armadura a) {
  std::vector<Ponto> v;
  for (Amarracao m = a->AmarrarP1; m && m->Next; m = m->Next) v.push_back(m->P);
  std::reverse(v.begin(), v.end());
  v.push_back(a->P1);
  v.push_back(a->P2);
  for (Amarracao m = a->AmarrarP2; m && m->Next; m = m->Next) v.push_back(m->P);
  return v;
}

// A floor of the plan as drawn: its rectangle, level and thickness.
struct PlantaLaje {
  QString nome;
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY, z = 0, h = 0;
};
std::vector<PlantaLaje> PlantasLajes() {
  std::map<QString, PlantaLaje> m;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Lajes) continue;
    PlantaLaje& p = m[r->Texto[1].toQString()];
    p.nome = r->Texto[1].toQString();
    for (const Ponto& P : {r->Pontos1, r->Pontos2}) {
      p.x0 = std::min(p.x0, P.x), p.x1 = std::max(p.x1, P.x);
      p.y0 = std::min(p.y0, P.y), p.y1 = std::max(p.y1, P.y);
      p.z = P.z;
    }
    if (r->Int[1] > 0) p.h = r->Int[1];
  }
  std::vector<PlantaLaje> v;
  for (auto& [n, p] : m) v.push_back(p);
  return v;
}

// Half the width of the generated buildings' beams.
constexpr double MeiaViga = 0.15;

class EdificiosLajes : public CalculoPlacasTeste {
 protected:
  void SetUp() override {
    CalculoPlacasTeste::SetUp();
  }

  // Prepares, analyses and leaves the results of one case or of the envelope.
  void Analisa(bool envolvente) {
    if (!envolvente) {
      ASSERT_TRUE(CalculaEsforcosCasoUnico());
      EsforcosCalculados = true;
    } else {
      ASSERT_GT(Envolvente(), 0);
      EnvolventeCalculada = true;
    }
    ASSERT_TRUE(ResultadosPlacasDisponiveis());
  }
  void Prepara(const Edificio& E) {
    GeraEdificio(E);
    caixas.RespondeEntrada(QStringLiteral("0.5"));
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    ASSERT_TRUE(PreparaEstrutura());
    GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    GravaCombinacao({}, Combinacao{"C2", {"1.0", "0", "1.5", "0"}, {"", "W", ""}});
    GravaCombinacao({}, Combinacao{"C3", {"1.35", "1.05", "1.5", "0"}, {"Q", "W", ""}});
    ASSERT_TRUE(ExecutaRigidez());
    CalculaPesoProprio();
  }

  static std::vector<Varao> Varoes() {
    std::vector<Varao> v;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Dn <= 0 || (a->Tipo1 != T_P3 && a->Tipo1 != T_N3)) continue;
      const double dx = std::fabs(a->P2.x - a->P1.x), dy = std::fabs(a->P2.y - a->P1.y);
      const int dir = dx >= dy ? 0 : 1;
      const double lado = dir == 0 ? a->P1.y : a->P1.x;
      const double s0 = dir == 0 ? a->P1.x : a->P1.y, s1 = dir == 0 ? a->P2.x : a->P2.y;
      Varao q{a, dir, lado, a->P1.z, std::min(s0, s1), std::max(s0, s1), a->Dn / 2000.0, 0, 0, false, false,
              a->P1.z, a->P1.z};
      q.a0 = q.s0, q.a1 = q.s1;
      const std::vector<Ponto> p = Poligonal(a);
      std::size_t k1 = 0;
      for (Amarracao m = a->AmarrarP1; m && m->Next; m = m->Next) ++k1;
      const auto em = [&](const Ponto& P) { return dir == 0 ? P.x : P.y; };
      const auto atraves = [&](const Ponto& P) { return dir == 0 ? P.y : P.x; };
      const auto aolongo = [&](const Ponto& A, const Ponto& B) {
        return std::fabs(atraves(A) - atraves(B)) < 1e-6 && std::fabs(A.z - B.z) <= std::fabs(em(A) - em(B)) + 1e-9;
      };
      std::size_t i = k1, j = k1 + 1;
      while (i > 0 && aolongo(p[i - 1], p[i])) --i;
      while (j + 1 < p.size() && aolongo(p[j], p[j + 1])) ++j;
      for (std::size_t k = i; k <= j; ++k) {
        q.a0 = std::min(q.a0, em(p[k])), q.a1 = std::max(q.a1, em(p[k]));
        q.z0 = std::min(q.z0, p[k].z), q.z1 = std::max(q.z1, p[k].z);
      }
      // The hook's side: the end of the line of points beyond the along run.
      const bool baixoNoInicio = em(p[i]) <= em(p[j]);
      (baixoNoInicio ? q.gancho0 : q.gancho1) = i > 0;
      (baixoNoInicio ? q.gancho1 : q.gancho0) = j + 1 < p.size();
      v.push_back(q);
    }
    return v;
  }

  static Achado Verifica(const QStringList& caixasVistas) {
    Achado ach;
    for (const QString& l : EstadoJanelaPlacas.ListBox1)
      if (l.contains(QLatin1String("nsufficient")) || l.contains(QLatin1String("nsuficiente"))) ach.insuficientes << l;
    std::vector<Aponta> barras{nullptr};
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt) barras.push_back(r);
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next)
      if (a->Tipo1 == T_VG && a->n > 0 && std::size_t(a->n) < barras.size())
        ++ach.vigotas[barras[std::size_t(a->n)]->Texto[1].toQString()];
    // Bars by direction, then across.
    std::vector<Varao> v = Varoes();
    ach.barras = int(v.size());
    ach.folhas = LinhasNaoComoLaidas();
    ach.fora << PontosForaDoBetao();
    std::sort(v.begin(), v.end(), [](const Varao& p, const Varao& q) {
      return p.dir != q.dir ? p.dir < q.dir : p.lado < q.lado;
    });
    // Pairs of one layer: clear less than max(D, 20 mm) over more than 0.3 m.
    for (std::size_t i = 0; i < v.size(); ++i)
      for (std::size_t j = i + 1; j < v.size() && v[j].dir == v[i].dir && v[j].lado - v[i].lado < 0.1; ++j) {
        const Varao &p = v[i], &q = v[j];
        if (p.a->Tipo1 != q.a->Tipo1 || std::fabs(p.prof - q.prof) > p.r + q.r) continue;
        const double junto = std::min(p.s1, q.s1) - std::max(p.s0, q.s0);
        const double livre = q.lado - p.lado - p.r - q.r;
        if (junto > 0.3 && livre < std::max({2 * p.r, 2 * q.r, 0.02}) - 1e-6) {
          ++ach.pares;
          ach.juntas << QStringLiteral("%1 mm bars (%6/%7, strips %8/%9) at %2 %3 and %4, %5 m along")
                            .arg(p.a->Dn)
                            .arg(p.dir ? "x" : "y")
                            .arg(p.lado)
                            .arg(q.lado)
                            .arg(junto)
                            .arg(int(p.a->Tipo2))
                            .arg(int(q.a->Tipo2))
                            .arg(p.a->n)
                            .arg(q.a->n);
        }
      }
    // Every sample of every designed strip against the bars of its layer that lie in
    // the strip's share of the floor and run through the sample's whole stretch,
    // each place across counted once.
    ContextoFaixas contexto(ListaCalculo);
    const BetaoDosNiveis betao;
    // How far the floors run on past a shared support along a bar's line.
    std::map<std::tuple<const Varao*, bool, long long>, double> alcances;
    const QStringList linhas = EstadoJanelaPlacas.ListBox1;
    // Strips named at the press's end as unable to carry their moment.
    std::set<int> nomeadas;
    for (const QString& l : caixasVistas)
      if (l.contains(QLatin1String(" element ")) && l.contains(QLatin1String(" with insufficient")))
        nomeadas.insert(l.section(QStringLiteral(" element "), 1).section(' ', 0, 0).toInt());
    for (const QString& l : linhas) {
      if (!l.startsWith(QStringLiteral("Elemento="))) continue;
      const int NS = l.section('=', 1, 1).section(',', 0, 0).toInt();
      if (nomeadas.count(NS)) {
        ++ach.nomeadas;
        continue;
      }
      Aponta S = barras.at(std::size_t(NS));
      const QString nome = S->Texto[1].toQString();
      MTX3D A;
      double H = 0, V = 0;
      ProjectaFaixa(*S, A, H, V);
      const Ponto a = Linha(A, 1), e2 = Linha(A, 2);
      const int dir = std::fabs(a.x) >= std::fabs(a.y) ? 0 : 1;
      const double b = S->Int[2], h = S->Int[3];
      // The strip's share of the floor across it, as the design takes it: half open
      // along row 2 of its axes, its true width (a strip beside an edge off the grid
      // lies off its line by Int[1]), reaching the floor's edge for an outer strip.
      const double u0 = Escalar(S->Pontos1, e2);
      double Min = u0, Max = u0;
      ExtensaoLaje(nome, e2, Min, Max);
      const double antes = b / 2 - S->Int[1], depois = b / 2 + S->Int[1];
      const double lo = u0 - Min <= 2 * antes + 1e-6 ? Min : u0 - antes;
      const double hi = Max - u0 <= 2 * depois + 1e-6 ? Max + 1e-9 : u0 + depois;
      std::vector<const Varao*> suas;
      for (const Varao& q : v) {
        const double u = Escalar(q.a->P1, e2);
        // (a bar cranked from another floor's level into this one counted where it lies in it)
        if (q.dir == dir && u >= lo - 1e-9 && u < hi - 1e-9 && q.z1 > S->Pontos1.z - h / 2 &&
            q.z0 < S->Pontos1.z + h / 2)
          suas.push_back(&q);
      }
      // Every bar of the strip lies across inside its floor, the cover from its
      // edges (a rib beside an edge stands inside it).
      {
        double borda0 = INFINITY, borda1 = -INFINITY;
        for (Aponta r : contexto.ArestasLaje(nome))
          for (const Ponto& P : {r->Pontos1, r->Pontos2}) {
            borda0 = std::min(borda0, Escalar(P, e2));
            borda1 = std::max(borda1, Escalar(P, e2));
          }
        const double c = RecobrimentoLaje / 1000.0;
        for (const Varao& q : v) {
          if (q.a->n != NS || q.dir != dir) continue;
          for (const Ponto& P : {q.a->P1, q.a->P2}) {
            const double u = Escalar(P, e2), excesso = std::max(borda0 + c - (u - q.r), (u + q.r) - (borda1 - c));
            if (excesso > 1e-6)
              ach.fora << QStringLiteral("%1 strip %2: a %3 mm %4 bar %5 mm outside the floor at (%6, %7)")
                              .arg(nome)
                              .arg(NS)
                              .arg(q.a->Dn)
                              .arg(q.a->Tipo1 == T_P3 ? "bottom" : "top")
                              .arg(excesso * 1000, 0, 'f', 1)
                              .arg(P.x)
                              .arg(P.y);
          }
        }
      }
      NovaListaPontosDimensionamento();
      PontoDimensionamento* sentinela = ListaPontosDimensionamento;
      PercorreFaixa(S, sentinela, A, 0.1, A);
      const double inicio = dir == 0 ? S->Pontos1.x : S->Pontos1.y;
      // Whether each end of the strip (its start, its last sample's end) is a
      // support shared with another floor: that floor's grillage goes on along the
      // strip's line beyond it.
      bool partilhado[2] = {false, false};
      QString vizinha[2];
      {
        PontoDimensionamento* ultima = ListaPontosDimensionamento;
        while (ultima && ultima->Next && ultima->Next->Next) ultima = ultima->Next;
        const Ponto fins[2] = {S->Pontos1, ultima && ultima->Next ? ultima->PontoFim : S->Pontos1};
        for (int k = 0; k < 2; ++k) {
          const double sentido = k == 0 ? -1 : 1;
          Aponta alem = nullptr;
          if (ProcuraElementoLaje(Mais(fins[k], Vezes(a, sentido * 0.05)), alem, a) && !(alem->Texto[1] == S->Texto[1])) {
            partilhado[k] = true;
            vizinha[k] = alem->Texto[1].toQString();
          }
        }
      }
      // At a side not square to the strip a bar's own line meets the side before the
      // strip's line does, on one side of it: such a bar's support, where it is
      // anchored, is there.
      const auto propria = [&](const Varao* q, double e, double fora) {
        double melhor = e, d = INFINITY;
        for (Aponta r : contexto.ArestasLaje(nome)) {
          const double s1 = dir == 0 ? r->Pontos1.x : r->Pontos1.y, u1 = dir == 0 ? r->Pontos1.y : r->Pontos1.x;
          const double s2 = dir == 0 ? r->Pontos2.x : r->Pontos2.y, u2 = dir == 0 ? r->Pontos2.y : r->Pontos2.x;
          if ((u1 > q->lado) == (u2 > q->lado)) continue;
          const double sq = s1 + (q->lado - u1) * (s2 - s1) / (u2 - u1);
          if (std::fabs(sq - e) < d) {
            d = std::fabs(sq - e);
            melhor = sq;
          }
        }
        return fora > 0 ? std::min(e, melhor) : std::max(e, melhor);
      };
      // A top bar over a support two floors share passes over it when it runs on past
      // its axis (e, along fora) by alem: through the beam and ten diameters into the
      // other floor; or, where the floors beyond along the bar's line end sooner, on
      // past the axis of their far support, anchored there as at a support with no
      // floor beyond.
      const auto passaOApoio = [&](const Varao* q, double e, double fora, double alem) {
        const double pedido = MeiaViga + 20 * q->r;
        if (alem >= pedido - 1e-9) return true;
        const auto chave = std::tuple{q, fora > 0, std::llround(e * 1e5)};
        auto it = alcances.find(chave);
        if (it == alcances.end()) {
          const Ponto P = dir == 0 ? Ponto{e, q->lado, q->a->P1.z} : Ponto{q->lado, e, q->a->P1.z};
          const Ponto u = dir == 0 ? Ponto{fora, 0, 0} : Ponto{0, fora, 0};
          it = alcances.emplace(chave, betao.SobreLajes(P, u, pedido)).first;
        }
        const double longe = it->second;
        return longe < pedido && alem > longe + 0.0015;
      };
      // No added bar of the strip stops just short of a strip end (within 0.15 m)
      // without an anchorage there: it has no room left to anchor before the support.
      {
        PontoDimensionamento* ultima = ListaPontosDimensionamento;
        while (ultima && ultima->Next && ultima->Next->Next) ultima = ultima->Next;
        const double fimFaixa = ultima && ultima->Next ? (dir == 0 ? ultima->PontoFim.x : ultima->PontoFim.y) : inicio;
        for (const Varao* q : suas) {
          if (q->a->n != NS || q->a->Tipo2 != T_Calculo) continue;
          for (const auto& [P, cadeia] : {std::pair{q->a->P1, q->a->AmarrarP1}, std::pair{q->a->P2, q->a->AmarrarP2}}) {
            const double s = dir == 0 ? P.x : P.y;
            for (double e : {inicio, fimFaixa}) {
              // Short of the end: on the strip's side of it (a bar that runs on past
              // the end into the support is not short of it, nor is the end of a bar
              // at the other end of a strip shorter than 0.15 m, nor a bar that runs on
              // past where its own line meets a side not square to the strip).
              const double outra = e == inicio ? fimFaixa : inicio;
              const double d = std::fabs(s - e), ep = propria(q, e, e > outra ? 1.0 : -1.0);
              const bool alemDaPropria = (e > outra ? s - ep : ep - s) > 0.0015;
              if ((s - e) * (outra - e) > 0 && d > 0.0015 && d < 0.15 && std::fabs(s - outra) > 0.0015 &&
                  !alemDaPropria && Cadeia(P, cadeia) < 0.001)
                ach.curtas << QStringLiteral("%1 strip %2: a %3 mm added bar stops %4 m short of its end at %5")
                                  .arg(nome)
                                  .arg(NS)
                                  .arg(q->a->Dn)
                                  .arg(d)
                                  .arg(e);
            }
          }
        }
      }
      // The strip's two ends, each with the direction out of the strip.
      struct Extremo {
        double e, fora;
        bool partilhado;
        QString vizinha;
      };
      Extremo finsFaixa[2];
      {
        PontoDimensionamento* ultima = ListaPontosDimensionamento;
        while (ultima && ultima->Next && ultima->Next->Next) ultima = ultima->Next;
        const double fimFaixa = ultima && ultima->Next ? (dir == 0 ? ultima->PontoFim.x : ultima->PontoFim.y) : inicio;
        const double foraInicio = inicio > fimFaixa ? 1.0 : -1.0;
        finsFaixa[0] = {inicio, foraInicio, partilhado[0], vizinha[0]};
        finsFaixa[1] = {fimFaixa, -foraInicio, partilhado[1], vizinha[1]};
      }
      // A strip end f as a bar's own support ep: a support two floors share when
      // another floor lies beyond it on the bar's line (at a side square to the strip,
      // the strip's end).
      const auto DaBarra = [&](const Varao* q, const Extremo& f, double ep) {
        if (std::fabs(ep - f.e) < 1e-9) return Extremo{ep, f.fora, f.partilhado, f.vizinha};
        const double s = ep + f.fora * 0.02;
        const QString alem = betao.LajeEm(dir == 0 ? Ponto{s, q->lado, q->a->P1.z} : Ponto{q->lado, s, q->a->P1.z});
        return Extremo{ep, f.fora, !alem.isEmpty() && alem != nome, alem};
      };
      for (PontoDimensionamento* p = ListaPontosDimensionamento; p && p->Next; p = p->Next) {
        ++ach.amostras;
        const double t0 = dir == 0 ? p->PontoSeccao.x : p->PontoSeccao.y, t1 = dir == 0 ? p->PontoFim.x : p->PontoFim.y;
        const double sa = std::min(t0, t1), sb = std::max(t0, t1);
        // At the strip's ends (its supports) a bar counts when it is anchored past
        // the end: it runs on, or has an anchorage there. A bar that meets another
        // end to end at the support is not anchored, whatever runs on beyond the
        // joint. Over a support shared with another floor a bar passes over it: it
        // runs on past the support's axis into the other floor by ten diameters at
        // least, or is anchored there.
        // (the way out of the strip is the strip's own: its last sample may start a
        // millimetre past its end)
        std::vector<Extremo> extremos;
        if (!p->Last) extremos.push_back(finsFaixa[0]);
        if (!p->Next->Next) extremos.push_back(finsFaixa[1]);
        // The ends a bar is anchored past for this sample: the strip's ends the sample
        // reaches, and the bar's own support where the sample runs on past it; and
        // the sample's stretch up to them.
        const auto finsDaBarra = [&](const Varao* q, double& qa, double& qb) {
          std::vector<Extremo> v;
          qa = sa, qb = sb;
          for (int k = 0; k < 2; ++k) {
            const Extremo& f = finsFaixa[k];
            const double ep = propria(q, f.e, f.fora);
            const bool extremo = k == 0 ? !p->Last : !p->Next->Next;
            if (!extremo && !(f.fora > 0 ? sb > ep + 1e-9 : sa < ep - 1e-9)) continue;
            if (f.fora > 0) qb = std::min(qb, ep);
            else qa = std::max(qa, ep);
            v.push_back(DaBarra(q, f, ep));
          }
          return v;
        };
        const auto ancorado = [&](const Varao* q) {
          double qa, qb;
          for (const auto& [e, fora, comum, outra] : finsDaBarra(q, qa, qb)) {
            const double alem = fora > 0 ? q->a1 - e : e - q->a0;
            // A top bar over a support two floors share: on past its axis, through the
            // beam and into the other floor by ten diameters at least (the least
            // anchorage). A bottom bar there: on past the axis or hooked.
            if (comum && q->a->Tipo1 == T_N3) {
              if (passaOApoio(q, e, fora, alem)) continue;
              return false;
            }
            // Elsewhere: on past the end, or hooked there.
            if (alem > 0.0015 || (fora > 0 ? q->gancho1 : q->gancho0)) continue;
            return false;
          }
          return true;
        };
        // No top bar of the strip's share stops at the axis of a shared support
        // where the hogging there needs steel.
        for (const Extremo& f : extremos) {
          if (!(p->AsP3 > 1e-6)) continue;
          for (const Varao* q : suas) {
            if (q->a->Tipo1 != T_N3) continue;
            const auto [e, fora, comum, outra] = DaBarra(q, f, propria(q, f.e, f.fora));
            if (!comum) continue;
            const double extremo = fora > 0 ? q->s1 : q->s0;
            if (std::fabs(extremo - e) > 0.0015 && std::fabs(extremo - f.e) > 0.0015) continue;
            if (passaOApoio(q, e, fora, fora > 0 ? q->a1 - e : e - q->a0)) continue;
            ach.noApoio << QStringLiteral("%1 strip %2: a %3 mm top bar (strip %4) stops at the axis %5 of a support "
                                          "shared with %6, where %7 cm2 are needed")
                               .arg(nome)
                               .arg(NS)
                               .arg(q->a->Dn)
                               .arg(q->a->n)
                               .arg(e)
                               .arg(outra)
                               .arg(p->AsP3);
          }
        }
        for (TipoA1 face : {T_P3, T_N3}) {
          double colocada = 0, ultimo = -1e9, aliUltimo = 0;
          for (const Varao* q : suas) {
            if (q->a->Tipo1 != face) continue;
            // The sample's stretch up to the bar's own support at the strip's ends.
            double qa = sa, qb = sb;
            finsDaBarra(q, qa, qb);
            if (q->a0 > qa + 0.0015 || q->a1 < qb - 0.0015 || !ancorado(q)) continue;
            // One place, one bar: the largest there (two floors' bars hooked on one
            // line from either side of their supports).
            const double area = std::numbers::pi * q->a->Dn * q->a->Dn / 400.0;
            if (q->lado - ultimo < 0.001) {
              if (area > aliUltimo) colocada += area - aliUltimo, aliUltimo = area;
              continue;
            }
            ultimo = q->lado, aliUltimo = area;
            colocada += area;
          }
          // The press takes a face's need under a thousandth of a cm2 as none (a
          // moment of the analysis' rounding, such as 3.7e-5 cm2 at a strip's first
          // millimetre on seed 1871): no bar is asked for there.
          const double requerida = face == T_P3 ? p->AsN3 : p->AsP3;
          if (requerida >= 0.001 && colocada + 1e-6 < requerida)
            ach.curtas << QStringLiteral("%1 strip %2 (%8) %3 at (%4, %5): needs %6, has %7")
                              .arg(nome)
                              .arg(NS)
                              .arg(face == T_P3 ? "bottom" : "top")
                              .arg(p->PontoSeccao.x)
                              .arg(p->PontoSeccao.y)
                              .arg(requerida)
                              .arg(colocada)
                              .arg(l + QStringLiteral(" from (%1, %2) b %3 h %4").arg(S->Pontos1.x).arg(S->Pontos1.y).arg(b).arg(h));
        }
      }
    }
    ach.fora += ForaDoBetao();
    return ach;
  }

  // Every point of every strip bar and of its anchorages (each leg walked every 0.02
  // m) that lies over a floor lies in concrete at the cover through the depth: over a
  // beam (within half its width of a floor's edge), or inside the floor at the cover
  // from both its faces.
  static QStringList ForaDoBetao() {
    QStringList v;
    const std::vector<PlantaLaje> lajes = PlantasLajes();
    const double c = RecobrimentoLaje / 1000.0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Dn <= 0 || (a->Tipo1 != T_P3 && a->Tipo1 != T_N3)) continue;
      const double r = a->Dn / 2000.0;
      const std::vector<Ponto> p = Poligonal(a);
      QString falta;
      const auto verifica = [&](const Ponto& P) {
        const PlantaLaje* sob = nullptr;
        for (const PlantaLaje& l : lajes) {
          if (std::fabs(P.z - l.z) > 0.5) continue;
          const double dx = std::max({l.x0 - P.x, P.x - l.x1, 0.0}), dy = std::max({l.y0 - P.y, P.y - l.y1, 0.0});
          const double aBorda = std::min({std::fabs(P.x - l.x0), std::fabs(P.x - l.x1), std::fabs(P.y - l.y0),
                                          std::fabs(P.y - l.y1)});
          if (std::hypot(dx, dy) <= MeiaViga + 1e-6 && (dx > 0 || dy > 0 || aBorda <= MeiaViga + 1e-6)) return true;
          if (dx == 0 && dy == 0) sob = &l;
        }
        if (!sob) return true;  // across a floor's outline: the bars inside their floor across, above
        const double acima = P.z + r - (sob->z + sob->h / 2 - c), abaixo = (sob->z - sob->h / 2 + c) - (P.z - r);
        if (acima > 1e-6 || abaixo > 1e-6) {
          falta = QStringLiteral("%1 mm %2 the cover of %3 (h %4) at (%5, %6)")
                      .arg(std::max(acima, abaixo) * 1000, 0, 'f', 1)
                      .arg(acima > 0 ? "above" : "below")
                      .arg(sob->nome)
                      .arg(sob->h)
                      .arg(P.x)
                      .arg(P.y);
          return false;
        }
        return true;
      };
      bool dentro = true;
      for (std::size_t k = 0; k + 1 < p.size() && dentro; ++k) {
        const double L = Distancia(p[k], p[k + 1]);
        const int n = std::max(1, int(std::ceil(L / 0.02)));
        for (int i = 0; i <= n && dentro; ++i) dentro = verifica(Mais(p[k], Vezes(Menos(p[k + 1], p[k]), double(i) / n)));
      }
      if (!dentro)
        v << QStringLiteral("a %1 mm %2 bar of strip %3: %4")
                 .arg(a->Dn)
                 .arg(a->Tipo1 == T_P3 ? "bottom" : "top")
                 .arg(a->n)
                 .arg(falta);
    }
    return v;
  }

  // Both states of one building: the figures of each press; depois, when given, runs
  // after each press with its state still standing (false for the case).
  std::vector<Achado> Dimensiona(const Edificio& E, const std::function<void(bool)>& depois = {}) {
    std::vector<Achado> r;
    Prepara(E);
    if (HasFatalFailure()) return r;
    for (bool envolvente : {false, true}) {
      Analisa(envolvente);
      if (HasFatalFailure()) return r;
      EstadoJanelaPlacas.ListBox1.clear();
      DimensionaPlacas(150);
      r.push_back(Verifica(caixas.Mensagens()));
      if (depois) depois(envolvente);
    }
    return r;
  }
};

const Piso Macica{};
const Piso Nervurada{"Nervurada Bloco Amovivel", "Nervurada BA68x25xN15xH30", 0.30, 2, 0, 2.38};
// One-way joist floors mesh along y, or along x when marked "Other Direction"; a
// two-way mesh spans x.
const Piso VigotaUma{"Vigota Simples", "V2-48x12-15", 0.15, 1, 0, 2.02};
const Piso VigotaOutra{"Vigota Simples", "V2-48x12-15", 0.15, 1, 1, 2.02};
const Piso VigotaDuas{"Vigota Simples", "V2-48x12-15", 0.15, 2, 0, 2.02};

// 3 x 2 bays of 5.5 x 7 m.
Edificio TresPorDois(const Piso* p) {
  Edificio E;
  E.xs = {0, 5.5, 11, 16.5};
  E.ys = {0, 7, 14};
  E.piso = [p](int, int, int) { return p; };
  return E;
}

QStringList Contendo(const QStringList& linhas, const char* texto) {
  QStringList v;
  for (const QString& l : linhas)
    if (l.contains(QLatin1String(texto))) v << l;
  return v;
}

// One joist line of a floor, per joist (0.6 m apart, the strip's moment times 0.6 / b):
// the moments at its two ends (hogging positive) and its largest sagging.
struct VaoVigota {
  double x = 0;  // across the span
  double A = 0, B = 0, M = 0;
  double comprimento = 0;  // walked
};

// The strips of floor `laje` running along y (emY) or x from the span's end a0 or
// a0 + L, each walked as the slab press walks it.
std::vector<VaoVigota> VaosPorVigota(const QString& laje, bool emY, double a0, double L) {
  std::vector<VaoVigota> v;
  std::set<long long> vistas;
  for (Aponta S = ListaCalculo; S && S->Next; S = S->Next) {
    if (S->Tipos != Elmnt || S->Texto[1].toQString() != laje || S->Texto[3] != "N Contorno") continue;
    const double s1 = emY ? S->Pontos1.y : S->Pontos1.x;
    const double t1 = emY ? S->Pontos1.x : S->Pontos1.y, t2 = emY ? S->Pontos2.x : S->Pontos2.y;
    if (std::fabs(t1 - t2) > 1e-6 || (std::fabs(s1 - a0) > 1e-6 && std::fabs(s1 - a0 - L) > 1e-6)) continue;
    if (!vistas.insert(std::llround(t1 * 1000)).second) continue;
    MTX3D A;
    double H = 0, V = 0;
    ProjectaFaixa(*S, A, H, V);
    NovaListaPontosDimensionamento();
    PontoDimensionamento* sentinela = ListaPontosDimensionamento;
    PercorreFaixa(S, sentinela, A, 0.1, A);
    const double porVigota = 0.6 / S->Int[2];
    VaoVigota r;
    r.x = t1;
    PontoDimensionamento *primeiro = ListaPontosDimensionamento, *ultimo = nullptr;
    const auto curvando = [&](const PontoDimensionamento* p) {
      return (p->AsP3 > p->AsN3 ? 1.0 : -1.0) * p->MomentoFaixa3() * porVigota;
    };
    for (PontoDimensionamento* p = primeiro; p && p->Next; p = p->Next) {
      if (p->AsN3 >= p->AsP3) r.M = std::max(r.M, p->MomentoFaixa3() * porVigota);
      ultimo = p;
    }
    if (!ultimo) continue;
    r.A = curvando(primeiro);
    r.B = curvando(ultimo);
    r.comprimento = Distancia(S->Pontos1, ultimo->PontoFim);
    v.push_back(r);
  }
  return v;
}

// Joist floors meshed one way (either way) or two ways: joists along the span at the
// product's spacing, inside their floor; a moment per joist beyond the product's
// resisting moment and the hogging over the supports reported once per floor; the
// quantity row with the concrete of the joists and blocks.
TEST_F(EdificiosLajes, JoistFloorsGetJoistsAlongTheirSpanAndAreChecked) {
  Edificio E = TresPorDois(&VigotaUma);
  E.piso = [](int, int i, int) { return i == 0 ? &VigotaUma : i == 1 ? &VigotaOutra : &VigotaDuas; };
  std::map<QString, std::vector<VaoVigota>> vaos[2];
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    for (const char* laje : {"L1", "L4"})
      vaos[envolvente][laje] = VaosPorVigota(laje, true, QString(laje) == "L1" ? 0.0 : 7.0, 7.0);
  });
  ASSERT_EQ(r.size(), 2u);
  // Across the span: 5.5 m (span y) holds floor(5.5 / 0.6) = 9 joists, 7 m (span x) 11.
  const std::map<QString, int> esperadas{{"L1", 9}, {"L2", 11}, {"L3", 11}, {"L4", 9}, {"L5", 11}, {"L6", 11}};
  for (const Achado& a : r) EXPECT_EQ(a.vigotas, esperadas);
  std::vector<Aponta> barras{nullptr};
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) barras.push_back(e);
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
    if (a->Tipo1 != T_VG) continue;
    const QString laje = barras.at(std::size_t(a->n))->Texto[1].toQString();
    const int k = laje.mid(1).toInt() - 1, i = k % 3, j = k / 3;
    const double x0 = 5.5 * i, y0 = 7.0 * j;
    const bool emY = i == 0;
    EXPECT_NEAR(emY ? a->P1.x : a->P1.y, emY ? a->P2.x : a->P2.y, 1e-9) << qPrintable(laje);
    EXPECT_NEAR(std::fabs(emY ? a->P2.y - a->P1.y : a->P2.x - a->P1.x), emY ? 7.0 : 5.5, 1e-6) << qPrintable(laje);
    const double lado = emY ? a->P1.x - x0 : a->P1.y - y0;
    EXPECT_TRUE(lado > 0 && lado < (emY ? 5.5 : 7.0)) << qPrintable(laje) << " " << lado;
  }
  // L1 and L4 span 7 m in y from beam to beam, continuous over the beam at y = 7.
  // A one-way floor's interior strips each take the load of their own width, the
  // half strips beside the beams along the span go to those beams: per joist, 0.6 m
  // apart, w = 0.6 (2.02 + 2 + 5) = 5.41 kN/m for the case and 0.6 (1.35 (2.02 + 2) +
  // 1.5 x 5) = 7.76 kN/m for the envelope (no wind here, so C1 governs everywhere).
  // The outer edge beams are held against twisting by the columns, so the joists hog
  // at both ends; whatever the two end moments MA and MB, statics of the span gives
  // the largest sagging  M = wL^2/8 - (MA + MB)/2 + (MA - MB)^2 / (2 wL^2).  The
  // walk samples every 0.1 m (the peak read within w 0.05^2/2 < 0.01 kNm) from 1 mm
  // off the ends (< 0.03 kNm of shear x 1 mm): 0.05 kNm per joist.
  const QStringList caixa = caixas.Mensagens();
  const auto valores = [&](const char* laje, const char* depois) {
    std::vector<double> v;
    for (const QString& l : Contendo(caixa, depois))
      if (l.startsWith(QStringLiteral("Slab %1 joists").arg(laje)))
        v.push_back(l.section(QLatin1String(depois), 1).section(' ', 0, 0).toDouble());
    return v;
  };
  // The hogging per joist over the supports, told as beyond Mrd or not.
  const auto hogging = [&](const char* laje) {
    std::vector<double> v;
    const QString dito = QStringLiteral("Slab %1 joists V2-48x12-15: ").arg(laje);
    const QString alem = QStringLiteral("Slab %1 joists V2-48x12-15 insufficient in hogging over the supports: ").arg(laje);
    for (const QString& l : caixa) {
      if (l.startsWith(dito) && l.endsWith(QLatin1String(" kNm per joist hogging over the supports, top bars not designed!")))
        v.push_back(l.mid(dito.size()).section(' ', 0, 0).toDouble());
      else if (l.startsWith(alem) && l.endsWith(QLatin1String(" kNm, carried by no top bars!")))
        v.push_back(l.mid(alem.size()).section(' ', 0, 0).toDouble());
    }
    return v;
  };
  const double w[2] = {0.6 * (2.02 + 2 + 5), 0.6 * (1.35 * (2.02 + 2) + 1.5 * 5)};
  const double L = 7.0, Mrd = 13.2;  // "V2-48x12-15"
  for (const char* laje : {"L1", "L4"}) {
    const std::vector<double> positivo = valores(laje, "insufficient in sagging: ");
    const std::vector<double> negativo = hogging(laje);
    ASSERT_EQ(negativo.size(), 2u) << laje;
    std::size_t k = 0;  // the next "insufficient" line of this floor
    for (int e = 0; e < 2; ++e) {
      SCOPED_TRACE(std::string(laje) + (e ? " envelope" : " case"));
      const double M0 = w[e] * L * L / 8;
      ASSERT_EQ(vaos[e][laje].size(), 10u);  // joist lines at x = 0.5 ... 5.0
      double sag = 0, hog = 0;
      for (const VaoVigota& j : vaos[e][laje]) {
        EXPECT_NEAR(j.comprimento, L, 1e-6) << j.x;
        EXPECT_GT(j.A, 0) << j.x;
        EXPECT_GT(j.B, 0) << j.x;
        EXPECT_NEAR(j.M + (j.A + j.B) / 2 - (j.A - j.B) * (j.A - j.B) / (2 * w[e] * L * L), M0, 0.05)
            << j.x << ": " << j.A << " " << j.M << " " << j.B;
        sag = std::max(sag, j.M);
        hog = std::max({hog, j.A, j.B});
      }
      // The box tells the largest of them, to 0.1 kNm; "insufficient" beyond Mrd.
      EXPECT_NEAR(negativo[std::size_t(e)], hog, 0.05 + 1e-9);
      if (sag > Mrd) {
        ASSERT_LT(k, positivo.size()) << caixa.join('\n').toStdString();
        EXPECT_NEAR(positivo[k++], sag, 0.05 + 1e-9);
      }
    }
    EXPECT_EQ(k, positivo.size());
  }
  // L2 and L5, 5.5 m in x between the beams at x = 5.5 and 11, hog about wL^2 / 10
  // (16.4 and 23.5 kNm) over them.
  for (const char* laje : {"L2", "L5"}) {
    const std::vector<double> negativo = hogging(laje);
    ASSERT_EQ(negativo.size(), 2u) << laje;
    for (int e = 0; e < 2; ++e) EXPECT_GT(negativo[e], 0.8 * w[e] * 5.5 * 5.5 / 10) << laje << " " << e;
  }
  // Quantities: 0.15 less the blocks 0.12 high over 0.48 of every 0.6 m, 0.054 m3/m2.
  const std::vector<QuantidadeLaje> q = CalculaQuantidadesLajes(ListaCalculo, ListaModelo, ListaArmadurasPlacas);
  ASSERT_EQ(q.size(), 6u);
  for (const QuantidadeLaje& l : q) {
    EXPECT_NEAR(l.Area, 38.5, 1e-6) << qPrintable(l.Nome);
    EXPECT_NEAR(l.Volume, 38.5 * 0.054, 1e-6) << qPrintable(l.Nome);
  }
}

// A 0.08 m floor has no room for two layers of bars on its depth to the bars
// (0.025 m cover and half a 25 mm bar each side): under 40 + 40 kN/m2 every strip is
// named at the press's end, never given the standard bars alone in silence.
TEST_F(EdificiosLajes, ASlabThatCannotCarryItsMomentIsNamed) {
  Piso fino = Macica;
  fino.h = 0.08;
  Edificio E = TresPorDois(&fino);
  E.G = E.Q = 40;
  const std::vector<Achado> r = Dimensiona(E);
  ASSERT_EQ(r.size(), 2u);
  const QStringList v = Contendo(caixas.Mensagens(), " with insufficient section!");
  EXPECT_FALSE(v.isEmpty());
  int faixas = 0;
  for (const QString& l : EstadoJanelaPlacas.ListBox1) faixas += l.startsWith(QLatin1String("Elemento="));
  ASSERT_GT(faixas, 0);
  // Every strip of the last press named (the box counts repeated lines once).
  for (const QString& l : EstadoJanelaPlacas.ListBox1) {
    if (!l.startsWith(QLatin1String("Elemento="))) continue;
    const QString NS = l.section('=', 1, 1).section(',', 0, 0);
    EXPECT_FALSE(Contendo(v, (QStringLiteral(" element ") + NS + QStringLiteral(" with")).toLatin1()).isEmpty()) << NS.toStdString();
  }
}

// Solid and ribbed floors, an L with a cantilever bay, a wind frame and two levels of
// different floors, for one case and for the envelope: every sample of every strip,
// its ends included, covered by the bars laid through it (each place counted once),
// unless the strip was named at the press's end as one whose peak no bars can cover;
// no two bars of one layer on or against each other over more than 0.3 m.
TEST_F(EdificiosLajes, EveryStripSampleCoveredAndNoBarsStacked) {
  struct Caso {
    const char* nome;
    Edificio E;
  };
  std::vector<Caso> casos;
  casos.push_back({"solid 3 x 2", TresPorDois(&Macica)});
  {
    Edificio E = TresPorDois(&Macica);
    E.sSuperior = 0.5;
    casos.push_back({"solid 3 x 2, top bars 0.5 m apart", E});
  }
  casos.push_back({"ribbed 3 x 2", TresPorDois(&Nervurada)});
  {
    // An L: no floor on the far corner bay; a 2 m cantilever bay along the last line.
    Edificio E;
    E.xs = {0, 5, 10};
    E.ys = {0, 5, 10, 12};
    E.consola = true;
    E.piso = [](int, int i, int j) { return i == 1 && j >= 1 ? nullptr : &Macica; };
    casos.push_back({"L with a cantilever", E});
  }
  {
    Edificio E;
    E.xs = {0, 5, 10};
    E.ys = {0, 6};
    E.andares = 3;
    E.vento = 60;
    E.piso = [](int, int, int) { return &Macica; };
    casos.push_back({"wind frame", E});
  }
  {
    Edificio E = TresPorDois(&Macica);
    E.andares = 2;
    E.piso = [](int s, int, int) { return s == 1 ? &Macica : &Nervurada; };
    casos.push_back({"two levels", E});
  }
  {
    // Bays off the 0.5 m mesh: a strip of one short piece between the floor's edge and
    // the first grid line, its top over the support needing more than the standard
    // bars; a floor edge 0.9 mm off a grid line (no piece of the grillage shorter than
    // a node); and standard top bars 0.55 m apart, wider than a strip, which leave
    // some strips without one over their share of the floor.
    Edificio E;
    E.xs = {0, 5.47, 10.94, 16.41};
    E.ys = {0, 4.0009, 8.14};
    E.sSuperior = 0.55;
    Piso p = Macica;
    p.h = 0.14;
    E.piso = [p](int, int, int) { return &p; };
    casos.push_back({"solid bays off the mesh, top bars 0.45 m apart", E});
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    const std::vector<Achado> r = Dimensiona(c.E);
    ASSERT_EQ(r.size(), 2u);
    for (const Achado& a : r) {
      EXPECT_GT(a.amostras, 2000);
      // (the bars of floors side by side that meet over their common beams are
      // one bar each line: some 220 to 280 here)
      EXPECT_GT(a.barras, 200);
      EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
    }
  }
}

// The 3 x 2 bay solid building: L1 | L2 | L3 and L4 | L5 | L6 share the beams at x =
// 5.5 and 11, where they hog most. Over each the top bars of the two floors pass as
// one bar, anchored beyond the axis in the other floor, never two bars butted at
// the axis: the 35 standard 8 mm bars of each floor's 7 m (0.2 m apart, the first
// 0.1 m in) and the added bars all cross it by ten diameters at least, no top bar
// along x ends near it. The plans draw the bars as laid (checked with the rest), and
// the quantity table weighs them, each floor its share of the bars it shares.
TEST_F(EdificiosLajes, TopBarsPassOverTheBeamsTwoFloorsShare) {
  Edificio E = TresPorDois(&Macica);
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    for (double eixo : {5.5, 11.0}) {
      int padrao = 0, reforco = 0;
      for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
        if (a->Tipo1 != T_N3 || a->Dn <= 0 || std::fabs(a->P1.y - a->P2.y) > 1e-9) continue;
        // Its extent along x with the straight anchorages that run on along it.
        double x0 = std::min(a->P1.x, a->P2.x), x1 = std::max(a->P1.x, a->P2.x);
        const double D = a->Dn / 1000.0;
        for (Amarracao c : {a->AmarrarP1, a->AmarrarP2})
          for (Amarracao m = c; m && m->Next; m = m->Next)
            if (std::fabs(m->P.y - a->P1.y) < 1e-6 && std::fabs(m->P.z - a->P1.z) < 1e-6) {
              x0 = std::min(x0, m->P.x);
              x1 = std::max(x1, m->P.x);
            }
        EXPECT_FALSE(std::fabs(x0 - eixo) < 10 * D || std::fabs(x1 - eixo) < 10 * D)
            << a->Dn << " mm top bar at y " << a->P1.y << " from x " << x0 << " to " << x1;
        if (x0 < eixo - 10 * D && x1 > eixo + 10 * D) ++(a->Tipo2 == T_Construtiva ? padrao : reforco);
      }
      EXPECT_EQ(padrao, 70) << eixo;
      EXPECT_GT(reforco, 0) << eixo;
    }
    double peso = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next)
      if (a->Tipo1 == T_N3 || a->Tipo1 == T_P3) peso += PesoArmaduraLaje(*a);
    // Every floor booked some steel, all of it once.
    double tabela = 0;
    for (const QuantidadeLaje& q : CalculaQuantidadesLajes(ListaCalculo, ListaModelo, ListaArmadurasPlacas)) {
      EXPECT_GT(q.AcoLongitudinal, 0) << qPrintable(q.Nome);
      tabela += q.AcoLongitudinal;
    }
    EXPECT_NEAR(tabela, peso, 1e-6 * peso);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// A 6 x 6 m floor whose corner at (6, 6) is cut off by a 0.3 m beam from (6 - da, 6)
// to (6, 6 - db): a side at 45 degrees (x + y = 10 for da = db = 2) and one at 30
// degrees to x. A bar along x at y, of radius r, ends where its own line meets that
// side: its end and hook within the beam, the cover c = 25 mm from the beam's far
// face, 0.15 m past the axis across it: (x - x_side(y)) sin(angle) <= 0.15 - c - r.
// Along y alike. With a second floor on the corner (the cut bay's both pieces, the
// side at 44 degrees, off the mesh's nodes as the seeded buildings draw it), the bars
// crossing the skew beam run on inside that floor: every bar point of both floors
// inside the concrete at the cover, every top bar over the skew beam on into the
// other floor.
TEST_F(EdificiosLajes, BarsEndInsideTheBeamOfASkewSide) {
  struct Caso {
    double angulo;
    int modo;
  };
  for (const Caso& k : {Caso{45, 1}, Caso{30, 1}, Caso{44, 0}}) {
    SCOPED_TRACE(QStringLiteral("%1 degrees, mode %2").arg(k.angulo).arg(k.modo).toStdString());
    TearDown();
    SetUp();
    Edificio E;
    E.xs = {0, 6};
    E.ys = {0, 6};
    E.piso = [](int, int, int) { return &Macica; };
    Corte c;
    c.canto = 2;
    c.da = 2;
    c.db = 2 * std::tan(k.angulo * std::numbers::pi / 180);
    c.modo = k.modo;
    E.cortes = {c};
    const std::vector<Achado> r = Dimensiona(E);
    ASSERT_EQ(r.size(), 2u);
    for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
    // The side from A = (4, 6) to B = (6, 6 - db): its outward normal n, and a point's
    // distance past it (n . (P - A)).
    const double L = std::hypot(2, c.db), nx = c.db / L, ny = 2 / L;
    int cruzam = 0;
    for (Armadura b = ListaArmadurasPlacas; b && b->Next; b = b->Next) {
      if (b->Dn <= 0 || (b->Tipo1 != T_N3 && b->Tipo1 != T_P3)) continue;
      const double folga = 0.15 - 0.025 - b->Dn / 2000.0;
      std::vector<Ponto> pontos{b->P1, b->P2};
      for (Amarracao m : {b->AmarrarP1, b->AmarrarP2})
        for (; m && m->Next; m = m->Next) pontos.push_back(m->P);
      for (const Ponto& P : pontos) {
        const double alem = nx * (P.x - 4) + ny * (P.y - 6);
        // Only the corner floor lies past the side.
        if (k.modo == 0) {
          cruzam += alem > folga + 1e-9;
          continue;
        }
        EXPECT_LE(alem, folga + 1e-9) << b->Dn << " mm bar from (" << b->P1.x << ", " << b->P1.y << ") to ("
                                      << b->P2.x << ", " << b->P2.y << ") at (" << P.x << ", " << P.y << ")";
      }
    }
    // Top bars over the shared skew beam run on into the corner floor.
    if (k.modo == 0) {
      EXPECT_GT(cruzam, 0);
    }
  }
}

// Two 7.00094 x 3 m bays side by side (off the 0.5 m mesh), the first cut at its
// corner (X, 0) = (7.00094, 0) by a 0.3 m beam at 45 degrees from (X - 2.361, 0) to
// (X, 2.361), both pieces floors: the corner piece meets the second bay over the beam
// at x = X, its grid lines along x (its mesh from its own corners) at other places
// than the second bay's, so that no strip of the second bay carries its strips on.
// Every top bar along x of the corner piece that reaches the beam runs on past its
// axis through the beam and ten diameters into the second bay (x >= X + 0.15 + 10 D),
// none hooked in the beam; every other check of the seeded buildings holds.
TEST_F(EdificiosLajes, TopBarsOfACornerPieceRunOnIntoTheFloorBeyondItsBeam) {
  constexpr double X = 7.00094, D = 2.361;  // the beam's axis; the cut's legs
  Edificio E;
  E.xs = {0, X, 2 * X};
  E.ys = {0, 3};
  E.piso = [](int, int, int) { return &Macica; };
  Corte c;
  c.canto = 1;
  c.da = c.db = D;
  c.modo = 0;
  E.cortes = {c};
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int passam = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Tipo1 != T_N3 || a->Dn <= 0 || std::fabs(a->P1.y - a->P2.y) > 1e-9) continue;
      const double y = a->P1.y;
      // In the corner piece: between its side along x and its skew side's end.
      if (y < 0.2 || y > D - 0.2) continue;
      const std::vector<Ponto> p = Poligonal(a);
      double x0 = INFINITY, x1 = -INFINITY;
      for (const Ponto& P : p) x0 = std::min(x0, P.x), x1 = std::max(x1, P.x);
      // From the corner piece (east of its skew side at x = X - D + y, a bar there ending
      // within that side's beam) to the beam.
      if (!(x0 < X - 0.15 && x0 > X - D + y - 0.3 && x1 > X - 0.15)) continue;
      double alem = -INFINITY;  // along x at the bar's level, past the axis
      for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const bool nivel = std::fabs(p[k].y - p[k + 1].y) < 1e-9 &&
                           std::fabs(p[k].z - p[k + 1].z) <= std::fabs(p[k].x - p[k + 1].x) + 1e-9;
        if (nivel) alem = std::max(alem, std::max(p[k].x, p[k + 1].x) - X);
        // no leg turned down within the beam
        if (std::fabs(p[k].x - p[k + 1].x) < 1e-9 && std::fabs(p[k].x - X) < 0.15)
          ADD_FAILURE() << a->Dn << " mm top bar at y " << y << " hooked in the beam at x " << p[k].x;
      }
      EXPECT_GE(alem, 0.15 + 10 * a->Dn / 1000.0 - 1e-9) << a->Dn << " mm top bar at y " << y;
      ++passam;
    }
    EXPECT_GT(passam, 3);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// A row along y of two 3.50345 x 3 m bays (off the 0.5 m mesh) and a 2.25 m
// cantilever, two stories of 0.21 and 0.14 m floors: over the beams at y = 3 and 6
// that two floors share, every top bar along y that ends at the axis from either side
// runs on past it at its level by 0.15 + 10 D at least (0.23 m for an 8 mm bar, 0.25 m
// for a 10 mm one) into the other floor, however little its anchorage length asks:
// for a small need on a narrow strip beside the floor's edge (b about 0.26 m) that length,
// 0.9 b, is about 0.24 m.
TEST_F(EdificiosLajes, TopBarsOverASharedBeamReachTenDiametersPastIt) {
  static const Piso Grossa{"Maciça", "", 0.21, 2, 0, 5.25};
  static const Piso Fina{"Maciça", "", 0.14, 2, 0, 3.5};
  Edificio E;
  E.xs = {0, 3.50345};
  E.ys = {0, 3, 6, 8.25};
  E.consola = true;
  E.G = 2.45;
  E.Q = 10;
  E.sInferior = 0.25;
  E.sSuperior = 0.47;
  E.andares = 2;
  E.piso = [](int s, int, int) { return s == 1 ? &Grossa : &Fina; };
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int passam = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Tipo1 != T_N3 || a->Dn <= 0 || std::fabs(a->P1.x - a->P2.x) > 1e-9) continue;
      const std::vector<Ponto> p = Poligonal(a);
      for (double eixo : {3.0, 6.0}) {
        const double y0 = std::min(a->P1.y, a->P2.y), y1 = std::max(a->P1.y, a->P2.y);
        passam += y0 < eixo - 1e-6 && y1 > eixo + 1e-6;  // one bar over both floors
        // A bar ending at the axis from either side: its reach past it at its level.
        for (const double fora : {1.0, -1.0}) {
          const double fim = fora > 0 ? y1 : y0;
          if (std::fabs(fim - eixo) > 1e-6 || (fora > 0 ? y0 : y1) * fora > eixo * fora) continue;
          double alem = 0;
          for (const Ponto& P : p)
            if (std::fabs(P.z - a->P1.z) < 0.03) alem = std::max(alem, (P.y - eixo) * fora);
          EXPECT_GE(alem, 0.15 + 10 * a->Dn / 1000.0 - 1e-9)
              << a->Dn << " mm top bar at x " << a->P1.x << " over the beam at y " << eixo;
          ++passam;
        }
      }
    }
    EXPECT_GT(passam, 0);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// Two 3.7 x 3 m bays side by side, the second cut at its corner (3.7, 3) by a 0.3 m
// beam at 45 degrees from (3.7, 0.4) to (6.3, 3), the corner dropped: over the beam
// at x = 3.7 the first bay meets the second only for y from 0 to 0.4, beyond that
// the void. A top bar along x of the first bay whose line meets the second bay
// beyond the beam (0.03 < y < 0.35) runs on past x = 3.7 at its level by 0.15 + 10 D
// at least, none turned down in the beam, though the line of the strip it belongs
// to may meet the beam where the void lies beyond; the others stay in the beam.
TEST_F(EdificiosLajes, TopBarsRunOnWhereTheFloorBeyondMeetsPartOfTheirBeam) {
  constexpr double X = 3.7, Y = 0.4;  // the shared beam's axis; where the skew beam meets it
  Edificio E;
  E.xs = {0, X, 2 * X};
  E.ys = {0, 3};
  E.piso = [](int, int, int) { return &Macica; };
  Corte c;
  c.i = 1;
  c.canto = 3;
  c.da = c.db = 3 - Y;
  c.modo = 1;
  E.cortes = {c};
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int passam = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Tipo1 != T_N3 || a->Dn <= 0 || std::fabs(a->P1.y - a->P2.y) > 1e-9) continue;
      const double y = a->P1.y;
      if (y < 0.03 || y > Y - 0.05) continue;
      const std::vector<Ponto> p = Poligonal(a);
      double x0 = INFINITY, x1 = -INFINITY;
      for (const Ponto& P : p) x0 = std::min(x0, P.x), x1 = std::max(x1, P.x);
      // From the first bay to the beam.
      if (!(x0 < X - 0.15 && x1 > X - 0.15)) continue;
      double alem = -INFINITY;  // along x at the bar's level, past the axis
      for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        if (std::fabs(p[k].z - p[k + 1].z) <= std::fabs(p[k].x - p[k + 1].x) + 1e-9)
          alem = std::max(alem, std::max(p[k].x, p[k + 1].x) - X);
        if (std::fabs(p[k].x - p[k + 1].x) < 1e-9 && std::fabs(p[k].x - X) < 0.15)
          ADD_FAILURE() << a->Dn << " mm top bar at y " << y << " turned down in the beam at x " << p[k].x;
      }
      EXPECT_GE(alem, 0.15 + 10 * a->Dn / 1000.0 - 1e-9) << a->Dn << " mm top bar at y " << y;
      ++passam;
    }
    EXPECT_GT(passam, 0);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// The 3 x 2 bay building with its first column of floors 0.20 m thick and the others
// 0.16 m: over the beam at x = 5.5 (L1 | L2 and L4 | L5) the top bars of both
// floors pass the axis into the other floor, as one bar cranked at 45 degrees over
// the beam: 8 mm bars at the cover, 25 mm, lie 0.10 - 0.025 - 0.004 = 0.071 m above
// the level in the 0.20 m floors and 0.08 - 0.029 = 0.051 m above it in the 0.16 m
// ones, the crank 0.02 m down over 0.02 m. The 35 standard 8 mm bars of each row's
// 7 m (0.2 m apart) cross it at both levels: 70 bars, as over the beam at x = 11
// between the 0.16 m floors, where they lie straight at 0.051 m. With the added
// bars, every sample's top need at the beam is covered by bars passing its axis
// into the other floor by ten diameters past the beam's face (the check of the
// seeded buildings), and every bar point lies at the cover inside its floor.
TEST_F(EdificiosLajes, TopBarsCrossABeamBetweenFloorsOfDifferentThickness) {
  static const Piso Grossa{"Maciça", "", 0.20, 2, 0, 5.0};
  static const Piso Fina{"Maciça", "", 0.16, 2, 0, 4.0};
  Edificio E = TresPorDois(&Fina);
  E.piso = [](int, int i, int) { return i == 0 ? &Grossa : &Fina; };
  const double zGrossa = 3 + 0.071, zFina = 3 + 0.051;
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int cruzam = 0, rectas = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Tipo1 != T_N3 || a->Dn != 8 || a->Tipo2 != T_Construtiva || std::fabs(a->P1.y - a->P2.y) > 1e-9) continue;
      const std::vector<Ponto> p = Poligonal(a);
      // Over x = 5.5: a piece from the thick level at the axis down to the thin one.
      for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const Ponto &A = p[k].x <= p[k + 1].x ? p[k] : p[k + 1], &B = p[k].x <= p[k + 1].x ? p[k + 1] : p[k];
        if (std::fabs(A.x - 5.5) < 1e-6 && std::fabs(B.x - 5.52) < 1e-6) {
          EXPECT_NEAR(A.z, zGrossa, 1e-9);
          EXPECT_NEAR(B.z, zFina, 1e-9);
          ++cruzam;
          // On either side, at its floor's level: 0.4 m each way at least.
          double x0 = INFINITY, x1 = -INFINITY;
          for (const Ponto& P : p) {
            if (P.x < 5.5 - 1e-9 && std::fabs(P.z - zGrossa) < 1e-9) x0 = std::min(x0, P.x);
            if (P.x > 5.52 + 1e-9 && std::fabs(P.z - zFina) < 1e-9) x1 = std::max(x1, P.x);
          }
          EXPECT_LT(x0, 5.1);
          EXPECT_GT(x1, 5.9);
        }
      }
      const double x0 = std::min(a->P1.x, a->P2.x), x1 = std::max(a->P1.x, a->P2.x);
      if (x0 < 11 - 0.4 && x1 > 11 + 0.4 && std::fabs(a->P1.z - zFina) < 1e-9 && std::fabs(a->P2.z - zFina) < 1e-9)
        ++rectas;
    }
    EXPECT_EQ(cruzam, 70);
    EXPECT_EQ(rectas, 70);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// A 0.16 m floor (x 0 .. 4.96) beside a 0.20 m one (4.96 .. 10.05) on a 0.5 m mesh:
// the thick floor's edge at 4.96 lies 0.04 m off the grid line at 5.0, and its strips
// along x, walked in 0.1 m steps from 10.05, step over that short last piece (5.05 ..
// 4.95) and end at 5.0. Their bars running on over the short piece into the thin
// floor are cranked to its level there: 8 mm top bars past the beam (x < 4.96 -
// 0.15) lie at 0.08 - 0.025 - 0.004 = 0.051 m above the level at most, bottom bars
// at -0.051 at least; every bar point inside its floor at the cover, every sample
// covered (the seeded buildings' checks).
TEST_F(EdificiosLajes, BarsRunningOnPastAShortLastPieceCrankToTheThinnerFloor) {
  static const Piso Grossa{"Maciça", "", 0.20, 2, 0, 5.0};
  static const Piso Fina{"Maciça", "", 0.16, 2, 0, 4.0};
  Edificio E;
  E.xs = {0, 4.96, 10.05};
  E.ys = {0, 6};
  E.piso = [](int, int i, int) { return i == 0 ? &Fina : &Grossa; };
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int cruzam = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if ((a->Tipo1 != T_N3 && a->Tipo1 != T_P3) || a->Dn <= 0 || std::fabs(a->P1.y - a->P2.y) > 1e-9) continue;
      const std::vector<Ponto> p = Poligonal(a);
      const double limite = 0.08 - 0.025 - a->Dn / 2000.0;
      bool entra = false, grossa = false;
      for (const Ponto& P : p) {
        grossa = grossa || P.x > 5.2;
        if (P.x >= 4.96 - 0.15) continue;
        entra = true;
        EXPECT_LE(std::fabs(P.z - 3), limite + 1e-9) << a->Dn << " mm bar at y " << a->P1.y << ": (" << P.x << ", "
                                                    << P.z << ")";
      }
      cruzam += entra && grossa;
    }
    EXPECT_GT(cruzam, 0);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
}

// Three 5.61 x 8 m bays, the last 0.25 m thick and the others 0.22 m, the middle bay's
// corner at (11.22, 8) dropped by a 45-degree beam from (9.207, 8) to (11.22, 5.987).
// The thick floor's strip along y = 6 ends at the beam x = 11.22 where the dropped
// corner lies beyond it: its bars hook there. The bars of its share below 5.987 have
// the thin floor beyond the beam, which does not hold a bar at the thick floor's
// depth: their hooks stay within the beam, 0.15 - 0.025 - r past its axis at most,
// wherever they lie deeper than the thin floor's cover (0.11 - 0.025 = 0.085 m from
// the level).
TEST_F(EdificiosLajes, HooksBesideAThinnerFloorStayInTheBeam) {
  static const Piso Grossa{"Maciça", "", 0.25, 2, 0, 6.25};
  static const Piso Fina{"Maciça", "", 0.22, 2, 0, 5.5};
  Edificio E;
  E.xs = {0, 5.61, 11.22, 16.83};
  E.ys = {0, 8};
  E.piso = [](int, int i, int) { return i == 2 ? &Grossa : &Fina; };
  Corte c;
  c.i = 1, c.canto = 2, c.da = 2.013, c.db = 2.013, c.modo = 1;
  E.cortes = {c};
  const std::vector<Achado> r = Dimensiona(E, [&](bool envolvente) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    int perto = 0;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if ((a->Tipo1 != T_N3 && a->Tipo1 != T_P3) || a->Dn <= 0) continue;
      const double raio = a->Dn / 2000.0;
      const std::vector<Ponto> p = Poligonal(a);
      double x1 = -INFINITY;
      for (const Ponto& P : p) x1 = std::max(x1, P.x);
      if (x1 < 11.3) continue;  // not a bar of the thick floor
      for (const Ponto& P : p) {
        if (P.y > 5.987 || P.x >= 11.22 - (0.15 - 0.025 - raio) - 1e-9) continue;
        ++perto;
        EXPECT_LE(std::fabs(P.z - 3) + raio, 0.085 + 1e-9)
            << a->Dn << " mm bar of strip " << a->n << " at (" << P.x << ", " << P.y << ", " << P.z << ")";
      }
    }
    EXPECT_GT(perto, 0);
  });
  ASSERT_EQ(r.size(), 2u);
  for (const Achado& a : r) EXPECT_EQ(a.fora.size(), 0u) << a.Resumo().toStdString();
}

// Two 5 x 6 m bays (0.18 m) with a 1.8 m cantilever row drawn as one 0.16 m floor
// over both cantilever bays: the cantilever beam at x = 5 runs inside it, out from
// the column at (5, 6). The top steel the cantilever needs over the beam at y = 6 it
// shares with the floors behind runs on into them: every added top bar of the
// cantilever near x = 5 reaches past the beam's face, 0.15 m from its axis, by ten
// diameters at least (y <= 6 - 0.15 - 10 D), and the seeded buildings' checks hold.
TEST_F(EdificiosLajes, ACantileverOverACantileverBeamAnchorsItsTopBarsBehind) {
  static const Piso Consola{"Maciça", "", 0.16, 2, 0, 4.0};
  Edificio E;
  E.xs = {0, 5, 10};
  E.ys = {0, 6, 7.8};
  E.consola = true;
  E.Q = 20;
  E.piso = [](int, int, int j) { return j == 1 ? &Consola : &Macica; };
  GeraEdificio(E);
  // The two cantilever floors (L3, L4) become one, L3, over both bays.
  Apontar dados{};
  for (Aponta r = ListaModelo; r && r->Next;) {
    const Aponta seguinte = r->Next;
    if ((r->Tipos == Lajes || r->Tipos == CargasLaje) && (r->Texto[1] == "L3" || r->Texto[1] == "L4")) {
      if (r->Tipos == Lajes && r->Texto[1] == "L3" && r->Int[1] > 0) dados = *r;
      RemoveRegisto(ListaModelo, r);
    }
    r = seguinte;
  }
  ASSERT_GT(dados.Int[1], 0);
  Aponta fim = FimDaLista(ListaModelo);
  const Ponto c[4] = {{0, 6, 3}, {10, 6, 3}, {10, 7.8, 3}, {0, 7.8, 3}};
  for (int k = 0; k < 4; ++k) {
    Apontar e = dados;
    e.Next = e.Last = nullptr;
    e.Pontos1 = c[k];
    e.Pontos2 = c[(k + 1) % 4];
    fim = AcrescentaNoFim(fim, e);
  }
  fim = CargaLaje(fim, "L3", c[0], c[2], "G", "Dead", E.G);
  FimListaModelo = CargaLaje(fim, "L3", c[0], c[2], "Q", "Live", E.Q);
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura()) << caixas.Mensagens().join('\n').toStdString();
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  CalculaPesoProprio();
  for (bool envolvente : {false, true}) {
    SCOPED_TRACE(envolvente ? "envelope" : "case");
    Analisa(envolvente);
    EstadoJanelaPlacas.ListBox1.clear();
    DimensionaPlacas(150);
    const Achado a = Verifica(caixas.Mensagens());
    EXPECT_TRUE(a.Limpo()) << a.Resumo().toStdString();
    int sobreOPilar = 0;
    for (Armadura b = ListaArmadurasPlacas; b && b->Next; b = b->Next) {
      if (b->Tipo1 != T_N3 || b->Tipo2 != T_Calculo || std::fabs(b->P1.x - b->P2.x) > 1e-6 ||
          std::fabs(b->P1.x - 5) > 0.5)
        continue;
      double y0 = INFINITY, y1 = -INFINITY;
      for (const Ponto& P : Poligonal(b)) y0 = std::min(y0, P.y), y1 = std::max(y1, P.y);
      if (y1 < 6.5) continue;  // not the cantilever's
      ++sobreOPilar;
      EXPECT_LE(y0, 6 - 0.15 - 10 * b->Dn / 1000.0 + 1e-9) << b->Dn << " mm bar at x " << b->P1.x;
    }
    EXPECT_GT(sobreOPilar, 0);
  }
}

// Before the frame design, the slab plans carry the beams' numbers it will give
// them (the same numbering), and the list stays unnumbered for it.
TEST_F(EdificiosLajes, SlabPlansNumberTheBeamsBeforeTheFrameDesign) {
  Prepara(TresPorDois(&Macica));
  Analisa(false);
  const auto rotulos = [] {
    std::multiset<std::tuple<QString, long, long>> v;
    for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f && f->Next; f = f->Next)
      for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
        if (l->Texto.startsWith(QLatin1String("Beam")))
          v.insert({l->Texto, std::lround(l->TexPos.x * 1000), std::lround(l->TexPos.y * 1000)});
    return v;
  };
  DimensionaPlacas(150);
  const auto antes = rotulos();
  ASSERT_FALSE(antes.empty());
  for (const auto& [texto, x, y] : antes) EXPECT_GT(texto.mid(5).toInt(), 0) << texto.toStdString();
  EXPECT_EQ(caixas.Mensagens().count(
                QStringLiteral("To proceed by numeration of beams press first the Reinforcement at Design menu!")),
            0);
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos == Elmnt) {
      ASSERT_EQ(r->Texto[5].len, 0);
    }
  }
  JanelaPortico janela;
  ASSERT_FALSE(DimensionaPortico(janela).recusado);
  DimensionaPlacas(150);
  EXPECT_EQ(rotulos(), antes);
}

// A building drawn from a seed: 1 to 3 bays each way of 3 to 8 m with an aspect of
// 1 to 3, a rectangle, an L or a U, sometimes a cantilever row, one or two levels,
// each level of one floor kind (solid, ribbed or any joist product, meshed either
// way), loads, wind and standard bars at random.
struct Sorteio {
  Edificio E;
  QString descricao;
};

Sorteio SorteiaEdificio(unsigned semente, bool cortes = true) {
  std::mt19937 g(semente);
  const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  Sorteio r;
  Edificio& E = r.E;
  const int nx = inteiro(1, 3), ny = inteiro(1, 3);
  const double a = real(3, 8), aspecto = real(1, 3);
  const double bx = a, by = std::clamp(inteiro(0, 1) ? a * aspecto : a / aspecto, 3.0, 8.0);
  E.xs = {0};
  E.ys = {0};
  for (int i = 0; i < nx; ++i) E.xs.push_back(E.xs.back() + bx);
  for (int j = 0; j < ny; ++j) E.ys.push_back(E.ys.back() + by);
  E.consola = ny >= 2 && inteiro(0, 3) == 0;
  if (E.consola) E.ys.back() = E.ys[std::size_t(ny) - 1] + real(1.5, 2.5);
  const int planta = nx >= 3 && ny >= 2 ? inteiro(0, 2) : nx >= 2 && ny >= 2 ? inteiro(0, 1) : 0;  // rectangle, L, U
  E.andares = inteiro(1, 2);
  E.G = real(1, 3);
  E.Q = real(2, 10);
  E.vento = inteiro(0, 1) ? real(10, 60) : 0;
  E.sInferior = real(0.15, 0.5);
  E.sSuperior = real(0.15, 0.5);
  auto pisos = std::make_shared<std::vector<Piso>>();
  const std::vector<ProdutoLaje>& produtos = ProdutosLaje();
  for (int s = 0; s < E.andares; ++s) {
    Piso p;
    const int tipo = inteiro(0, 2);
    if (tipo == 0) {
      p.h = std::round(real(0.12, 0.25) * 100) / 100;
      p.peso = 25 * p.h;
      p.direccoes = 2;
    } else {
      std::vector<const ProdutoLaje*> v;
      for (const ProdutoLaje& q : produtos)
        if (QString::fromLatin1(q.nome).startsWith(QLatin1String("Nervurada")) == (tipo == 1)) v.push_back(&q);
      const ProdutoLaje& q = *v[std::size_t(inteiro(0, int(v.size()) - 1))];
      p.produto = q.nome;
      p.h = q.h;
      p.peso = q.peso;
      p.direccoes = tipo == 1 ? 2 : inteiro(1, 2);
      p.outra = inteiro(0, 1);
    }
    pisos->push_back(p);
  }
  std::vector<QByteArray> tipos;
  for (Piso& p : *pisos)
    tipos.push_back(p.produto[0] ? TipoLajeInterno(QString::fromLatin1(p.produto)).toUtf8() : QByteArray("Maciça"));
  auto nomesTipos = std::make_shared<std::vector<QByteArray>>(tipos);
  for (std::size_t k = 0; k < pisos->size(); ++k) (*pisos)[k].tipo = (*nomesTipos)[k].constData();
  // Floors of other thicknesses on a solid level, drawn from a generator of their own
  // so that the seeds draw what they drew before otherwise: in about four levels of
  // ten, a cantilever row 0.02-0.06 m thinner than the floor behind (0.12 m at least)
  // and, or else, one column of bays 0.01-0.06 m thicker or thinner (0.12-0.25 m).
  std::mt19937 g2(semente * 2654435761u + 78u);
  const auto real2 = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g2); };
  auto outras = std::make_shared<std::map<std::tuple<int, int, int>, Piso>>();
  QString espessuras;
  for (int s = 1; s <= E.andares; ++s) {
    const Piso& base = (*pisos)[std::size_t(s - 1)];
    const bool varia = real2(0, 1) < 0.4;
    const double consolaMais = real2(0.02, 0.06), colunaMais = real2(0.01, 0.06), sinal = real2(-1, 1);
    const int coluna = std::min(nx - 1, int(real2(0, nx))), modo = int(real2(0, 3));  // 0 both, 1 row, 2 column
    if (base.produto[0] || !varia) continue;
    const auto espessura = [&](double h) {
      Piso p = base;
      p.h = std::round(h * 100) / 100;
      p.peso = 25 * p.h;
      return p;
    };
    if (nx >= 2 && modo != 1) {
      const Piso p = espessura(std::clamp(base.h + (sinal < 0 ? -colunaMais : colunaMais), 0.12, 0.25));
      if (std::fabs(p.h - base.h) > 0.005) {
        for (int j = 0; j < ny; ++j) (*outras)[{s, coluna, j}] = p;
        espessuras += QStringLiteral(" level %1 bay column %2 h %3;").arg(s).arg(coluna).arg(p.h);
      }
    }
    if (E.consola && modo != 2) {
      const Piso p = espessura(std::max(0.12, base.h - consolaMais));
      if (std::fabs(p.h - base.h) > 0.005) {
        for (int i = 0; i < nx; ++i) (*outras)[{s, i, ny - 1}] = p;
        espessuras += QStringLiteral(" level %1 cantilever row h %2;").arg(s).arg(p.h);
      }
    }
  }
  E.piso = [pisos, nomesTipos, outras, planta, nx, ny](int s, int i, int j) -> const Piso* {
    if (planta == 1 && i == nx - 1 && j == ny - 1) return nullptr;  // an L: no far corner bay
    if (planta == 2 && i == 1 && j == ny - 1) return nullptr;       // a U: no middle bay on the far row
    const auto k = outras->find({s, i, j});
    if (k != outras->end()) return &k->second;
    return &(*pisos)[std::size_t(s - 1)];
  };
  r.descricao = QStringLiteral("seed %1: %2 x %3 bays of %4 x %5 m, %6%7, %8 level(s), wind %9, floors")
                    .arg(semente)
                    .arg(nx)
                    .arg(ny)
                    .arg(bx, 0, 'f', 2)
                    .arg(by, 0, 'f', 2)
                    .arg(planta == 0 ? "rectangle" : planta == 1 ? "L" : "U")
                    .arg(E.consola ? " with a cantilever row" : "")
                    .arg(E.andares)
                    .arg(E.vento, 0, 'f', 1);
  // Skew beams, from a generator of the seed's own: a seed draws the building it drew
  // before, and in about half of the seeds one or two of its bays are then cut at a
  // corner by a beam at 30 to 60 degrees (45 in half of them): both pieces floors, so
  // that three floors meet on a side, the corner piece dropped, or the corner of an L
  // or U's empty bay filled by a triangle, its edge against the re-entrant corner.
  std::seed_seq semeiaCortes{semente, 78u};
  std::mt19937 gCortes(semeiaCortes);
  const auto realCortes = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gCortes); };
  const auto inteiroCortes = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gCortes); };
  if (inteiroCortes(0, 1) && cortes) {
    std::vector<Corte> candidatos;
    const int ultima = E.consola ? ny - 1 : ny;  // no cut in a cantilever row
    for (int j = 0; j < ultima; ++j)
      for (int i = 0; i < nx; ++i) {
        const bool vazia = !E.piso(1, i, j);
        for (int canto = 0; canto < 4; ++canto) {
          Corte c;
          c.i = i, c.j = j, c.canto = canto;
          if (!vazia) {
            c.modo = inteiroCortes(0, 1);
            candidatos.push_back(c);
            continue;
          }
          // The corner of an empty bay at the re-entrant corner: a node of the floors
          // around it, with floors on both sides beside it.
          const int di = canto == 0 || canto == 3 ? -1 : 1, dj = canto <= 1 ? -1 : 1;
          const auto tem = [&](int a, int b) { return a >= 0 && b >= 0 && a < nx && b < ny && E.piso(1, a, b); };
          if (tem(i + di, j) && tem(i, j + dj)) {
            c.modo = 2;
            candidatos.push_back(c);
          }
        }
      }
    const int n = std::min(int(candidatos.size()), inteiroCortes(1, 2));
    for (int m = 0; m < n; ++m) {
      Corte c = candidatos[std::size_t(inteiroCortes(0, int(candidatos.size()) - 1))];
      bool usada = false;
      for (const Corte& o : E.cortes) usada = usada || (o.i == c.i && o.j == c.j);
      if (usada) continue;
      const double angulo = (inteiroCortes(0, 1) ? 45.0 : realCortes(30, 60)) * std::numbers::pi / 180;
      const double w = E.xs[std::size_t(c.i) + 1] - E.xs[std::size_t(c.i)], hy = E.ys[std::size_t(c.j) + 1] - E.ys[std::size_t(c.j)];
      c.da = realCortes(0.35, 0.9) * std::min(w, hy / std::tan(angulo));
      // The prompted 0.5 m mesh would cut the skew side into a piece under a
      // millimetre where it passes within one of a mesh node (a grillage the
      // analysis refuses, asking for another spacing): the side is moved off them.
      const double x0 = E.xs[std::size_t(c.i)], y0 = E.ys[std::size_t(c.j)];
      const double cx = c.canto == 0 || c.canto == 3 ? x0 : x0 + w, cy = c.canto <= 1 ? y0 : y0 + hy;
      const double hx = c.canto == 0 || c.canto == 3 ? 1 : -1, vy = c.canto <= 1 ? 1 : -1;
      for (int tentativa = 0; tentativa < 40; ++tentativa) {
        c.db = c.da * std::tan(angulo);
        const double ax = cx + hx * c.da, by = cy + vy * c.db;
        const auto longe = [](double v) { return std::fabs(v / 0.5 - std::round(v / 0.5)) * 0.5 > 0.003; };
        bool livre = longe(ax) && longe(by);
        const double L = std::hypot(c.da, c.db);
        for (double mx = std::ceil(std::min(cx, ax) / 0.5) * 0.5; livre && mx <= std::max(cx, ax); mx += 0.5)
          for (double my = std::ceil(std::min(cy, by) / 0.5) * 0.5; livre && my <= std::max(cy, by); my += 0.5)
            livre = std::fabs((mx - ax) * (by - cy) - (my - cy) * (cx - ax)) / L > 0.003;
        if (livre) break;
        c.da *= 0.993;
      }
      c.db = c.da * std::tan(angulo);
      E.cortes.push_back(c);
      r.descricao += QStringLiteral(" [bay %1,%2 cut at corner %3 by a beam at %4 degrees, %5 x %6 m, %7]")
                         .arg(c.i)
                         .arg(c.j)
                         .arg(c.canto)
                         .arg(angulo * 180 / std::numbers::pi, 0, 'f', 1)
                         .arg(c.da, 0, 'f', 3)
                         .arg(c.db, 0, 'f', 3)
                         .arg(c.modo == 0 ? "both pieces floors" : c.modo == 1 ? "the corner dropped" : "the corner filled");
    }
  }
  for (const Piso& p : *pisos)
    r.descricao += QStringLiteral(" [%1 %2 h %3 %4-way%5]")
                       .arg(QString::fromUtf8(p.tipo), QString::fromLatin1(p.produto))
                       .arg(p.h)
                       .arg(p.direccoes)
                       .arg(p.outra ? " other" : "");
  if (!espessuras.isEmpty()) r.descricao += QStringLiteral(", other thicknesses:") + espessuras;
  return r;
}

// What the seeded buildings showed, over every press.
struct FigurasSorteio {
  int edificios = 0, prensas = 0, faixas = 0, amostras = 0, lajesVigotas = 0, lajesMarcadas = 0, maisRepetida = 0;
  int prensasComFalta = 0, amostrasCurtas = 0;  // presses with a finding, and the samples short of steel
  int barrasFora = 0;  // strip bars outside their floor
  int noApoio = 0;     // top bars stopping at the axis of a support two floors share
  int recusados = 0;  // frames the analysis refused
  int rotulos = 0, rotulosSobreContorno = 0, rotulosOutroLado = 0;  // plan labels, and those astray
  int rotulosLonge = 0;  // plan labels more than 0.5 m off their bar
  int rotulosDitos = 0;  // labels the press said it wrote over a support or off their bar
  int espessuras = 0;    // buildings with floors of different thickness on a level
};

// One seeded building pressed for one case and for the envelope: every strip sample
// covered (its supports included, a bar there counted when anchored past it; over a
// support two floors share, when it passes over into the other floor) unless the
// strip is named, no top bar stopping at the axis of a shared support, no bars
// stacked, the floors whose joists are marked " Insuficiente" exactly those the box
// names as insufficient, and no message listed more than 20 times.
class EdificiosSorteados : public EdificiosLajes {
 protected:
  void Corre(unsigned semente, FigurasSorteio& f, bool cortes = true) {
    const Sorteio s = SorteiaEdificio(semente, cortes);
    SCOPED_TRACE(s.descricao.toStdString());
    // Every building drawn here is a frame that stands: one the analysis refuses is
    // a fault, counted and shown with the messages it got.
    GeraEdificio(s.E);
    caixas.RespondeEntrada(QStringLiteral("0.5"));
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    const auto recusa = [&] {
      ++f.recusados;
      ADD_FAILURE() << "refused by the analysis: " << caixas.Mensagens().join('\n').toStdString();
    };
    if (!PreparaEstrutura()) return recusa();
    GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    GravaCombinacao({}, Combinacao{"C2", {"1.0", "0", "1.5", "0"}, {"", "W", ""}});
    GravaCombinacao({}, Combinacao{"C3", {"1.35", "1.05", "1.5", "0"}, {"Q", "W", ""}});
    if (!ExecutaRigidez()) return recusa();
    CalculaPesoProprio();
    ++f.edificios;
    f.espessuras += s.descricao.contains(QLatin1String("other thicknesses"));
    for (bool envolvente : {false, true}) {
      Analisa(envolvente);
      if (HasFatalFailure()) return;
      EstadoJanelaPlacas.ListBox1.clear();
      caixas.Limpa();
      DimensionaPlacas(150);
      ++f.prensas;
      const QStringList caixa = caixas.Mensagens(), lista = EstadoJanelaPlacas.ListBox1;
      const Achado a = Verifica(caixa);
      f.amostras += a.amostras;
      f.amostrasCurtas += int(a.curtas.size());
      f.prensasComFalta += !a.Limpo();
      f.barrasFora += int(a.fora.size());
      f.noApoio += int(a.noApoio.size());
      EXPECT_TRUE(a.Limpo()) << (envolvente ? "envelope: " : "case: ") << a.Resumo().toStdString();
      // Each bar label of the plans over no outline of a support, inside its bar's
      // floor, within 0.5 m of its bar.
      const RotulosPlanta rp = VerificaRotulosPlanta(FolhasPlacas);
      f.rotulos += rp.rotulos;
      f.rotulosSobreContorno += rp.sobreContorno;
      f.rotulosOutroLado += rp.outroLado;
      f.rotulosLonge += rp.longe;
      // A label with no such place is counted in the window's list.
      int ditos = 0;
      for (const QString& l : lista)
        if (l.contains(QLatin1String(" bar label(s) found no free place"))) ditos += l.section(' ', 0, 0).toInt();
      f.rotulosDitos += ditos;
      EXPECT_LE(rp.foraOuLonge, ditos) << QStringList(rp.exemplos.begin(), rp.exemplos.end()).join('\n').toStdString();
      // Joist marks and messages.
      std::vector<Aponta> barras{nullptr};
      for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
        if (r->Tipos == Elmnt) barras.push_back(r);
      std::set<QString> comVigotas, marcadas, nomeadas;
      for (Armadura b = ListaArmadurasPlacas; b && b->Next; b = b->Next) {
        if (b->Tipo1 != T_VG || b->n <= 0 || std::size_t(b->n) >= barras.size()) continue;
        const QString laje = barras[std::size_t(b->n)]->Texto[1].toQString();
        comVigotas.insert(laje);
        if (b->LajeTipo.toQString().contains(QLatin1String("Insuficiente"))) marcadas.insert(laje);
      }
      for (const QString& l : caixa)
        if (l.startsWith(QLatin1String("Slab ")) && (l.contains(QLatin1String(" insufficient in sagging: ")) ||
                                                    l.contains(QLatin1String(" insufficient in hogging "))))
          nomeadas.insert(l.section(' ', 1, 1));
      EXPECT_EQ(marcadas, nomeadas) << caixa.join('\n').toStdString();
      f.lajesVigotas += int(comVigotas.size());
      f.lajesMarcadas += int(marcadas.size());
      for (const QString& l : lista) f.faixas += l.startsWith(QLatin1String("Elemento="));
      // No message listed more than 20 times, in the window's list or in the box.
      for (const QStringList* linhas : {&lista, &caixa}) {
        std::map<QString, int> vezes;
        for (const QString& l : *linhas) f.maisRepetida = std::max(f.maisRepetida, ++vezes[l]);
        for (const auto& [l, n] : vezes) EXPECT_LE(n, 20) << l.toStdString();
      }
    }
  }
};

// A few seeds here: 1 to 3, and those that showed a fault once (9: a ribbed floor
// with an edge rib whose grid line lies nearer the floor's edge than half the rib;
// 10: strips of one short piece at floor edges off the mesh; 39: a need past a
// zone's valley over a share with no standard bar; 67: a strip on a grid line 0.02 m
// inside the floor's edge ending where it steps over a short last piece, the piece
// across to the edge met before the one carrying it on; 77: three strips' bars run into
// each other on one line; 160: a floor edge 0.9 mm off a grid line; 321 and 660: a
// peak on a strip's last sample, a millimetre past the support, and with their
// cut bays a short strip's bar over a skew side's support alone (321) and a corner
// floor's bar whose strip stops short of the floor's side (660); 394: a ribbed
// floor's last grid line 0.08 m from the middle beam, its last step starting just
// past that short piece; 812: a cantilever's 10 mm top bar made 12 mm by the join
// with the next floor's, 19.7 mm clear of another bar of its strip).
// TRELIX_SOAK_LAJES=N runs N seeds from 1 (from k with TRELIX_SOAK_LAJES_DE=k) and
// prints the figures,
// TRELIX_SEMENTE_LAJES=k the seed k alone.
TEST_F(EdificiosSorteados, SeededBuildingsAreCoveredAndTheirJoistChecksSaid) {
  std::vector<unsigned> sementes{1, 2, 3, 9, 10, 39, 67, 77, 160, 321, 394, 660, 812};
  if (const char* soak = std::getenv("TRELIX_SOAK_LAJES")) {
    sementes.clear();
    const char* desde = std::getenv("TRELIX_SOAK_LAJES_DE");
    const int k0 = desde ? std::max(1, std::atoi(desde)) : 1;
    for (int k = k0; k < k0 + std::max(1, std::atoi(soak)); ++k) sementes.push_back(unsigned(k));
  }
  if (const char* uma = std::getenv("TRELIX_SEMENTE_LAJES")) sementes = {unsigned(std::max(1, std::atoi(uma)))};
  // 321 and 660 also as they were drawn before bays were cut.
  std::vector<unsigned> semCortes{321, 660};
  if (std::getenv("TRELIX_SOAK_LAJES") || std::getenv("TRELIX_SEMENTE_LAJES")) semCortes.clear();
  FigurasSorteio f;
  for (std::size_t k = 0; k < sementes.size() + semCortes.size(); ++k) {
    if (k > 0) {
      TearDown();
      SetUp();
    }
    const bool cortes = k < sementes.size();
    Corre(cortes ? sementes[k] : semCortes[k - sementes.size()], f, cortes);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(f.edificios, 0);
  std::printf("%d buildings, %d presses, %d strips, %d samples; %d joist floors pressed, %d marked; "
              "most repeated message %d times; %d presses with a fault, %d samples short, %d bars outside their "
              "floor, %d top bars stopping at a shared support's axis; %d frames refused by the analysis; %d plan "
              "labels, %d over a support's outline, %d outside their bar's floor, %d more than 0.5 m off their bar, %d said; "
              "%d buildings with floors of different thickness on a level\n",
              f.edificios, f.prensas, f.faixas, f.amostras, f.lajesVigotas, f.lajesMarcadas, f.maisRepetida,
              f.prensasComFalta, f.amostrasCurtas, f.barrasFora, f.noApoio, f.recusados, f.rotulos,
              f.rotulosSobreContorno, f.rotulosOutroLado, f.rotulosLonge, f.rotulosDitos, f.espessuras);
}

}  // namespace



