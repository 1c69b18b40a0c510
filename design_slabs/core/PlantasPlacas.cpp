// Slab plans and slab quantities drawn on the slab window's sheets.
#include "design_slabs/core/PlantasPlacas.h"

#include "analysis/core/Nervuras.h"

#include "design_frames/core/Armaduras.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/Vista3D.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"

#include <QRegularExpression>

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>
#include <unordered_map>

namespace {

bool Finito(double a, double b, double c, double d) {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}
bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// One line on the current slab sheet; its two ends widen the extents. A line with a
// number that is not finite is left out.
LineApo2D Traco(double x1, double y1, double x2, double y2, LinhaTipo tipo, LajeTipo laje = Base) {
  ListaFolhas& L = FolhasPlacas;
  if (!L.FolhaActual || !Finito(x1, y1, x2, y2)) return nullptr;
  if (tipo == Contorno && laje == Base)
    if (ContextoPlantas* c = ContextoPlantas::Activo(); c && !c->ContornoNovo(L.FolhaActual, x1, y1, x2, y2))
      return nullptr;  // the same outline line is on the sheet already
  LineApo2D& l = L.FolhaActual->LinhaActual;
  LineApo2D escrita = l;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = tipo;
  l->LajeType = laje;
  ActualizaLimitesFolha(L, x1, y1);
  ActualizaLimitesFolha(L, x2, y2);
  NovaLinha2D(l);
  return escrita;
}

// A text on the current slab sheet: a Dados line with both ends at the origin that
// carries the text at (x, y); the text position widens the extents.
void Texto(const QString& texto, double x, double y) {
  ListaFolhas& L = FolhasPlacas;
  if (!L.FolhaActual || !Finito(x, y, 0, 0)) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {};
  l->LineType = Dados;
  l->Texto = texto;
  l->TexPos = {x, y};
  ActualizaLimitesFolha(L, x, y);
  NovaLinha2D(l);
}

// The plan projection of one drawing.
struct Planta {
  explicit Planta(const Apontar& S) : P(0, 0) {
    double H = 0, V = 0;
    AngulosPlanta(S, H, V);
    P = Projeccao3D(H, V);
  }
  void Projecta(const Ponto& Q, double& x, double& y) const { P.Projecta(Q, x, y); }
  Projeccao3D P;
};

// A bar's ends moved by its section offsets (Int[13] along axis 2, Int[14] along
// axis 3), their projection, and its section outline at each projected end
// (corners 0..3).
struct Banda {
  Ponto E1, E2;
  Ponto2D P2D;
  std::array<Ponto2D_1, 4> Face1{}, Face2{};
  std::array<bool, 4> MinF1{}, MinF2{};  // corners moved onto a crossing
  double DLH = 0, DLV = 0;               // the bar's axis seen on the plan
  bool finita = false;
};

Banda FazBanda(const Planta& pl, const Apontar& barra, const Ponto& A, const Ponto& B) {
  Banda b;
  const MTX3D E = EixosBarra(barra);
  const Ponto d = Mais(Vezes(Linha(E, 2), barra.Int[13]), Vezes(Linha(E, 3), barra.Int[14]));
  b.E1 = Mais(A, d);
  b.E2 = Mais(B, d);
  pl.Projecta(b.E1, b.P2D.x1, b.P2D.y1);
  pl.Projecta(b.E2, b.P2D.x2, b.P2D.y2);
  const ComponentesEcra c = ComponentesMembro(pl.P, E);
  b.DLH = c.DLH;
  b.DLV = c.DLV;
  Seccao1 s1, s2;
  CalculaContornoRealPlacas(s1, b.P2D.x1, b.P2D.y1, c, barra.Int[3], barra.Int[2]);
  CalculaContornoRealPlacas(s2, b.P2D.x2, b.P2D.y2, c, barra.Int[3], barra.Int[2]);
  b.finita = Finito(b.P2D.x1, b.P2D.y1, b.P2D.x2, b.P2D.y2);
  for (std::size_t k = 0; k < 4; ++k) {
    b.Face1[k] = s1[k + 1];
    b.Face2[k] = s2[k + 1];
    b.finita = b.finita && Finito(s1[k + 1].x, s1[k + 1].y, s2[k + 1].x, s2[k + 1].y);
  }
  return b;
}

// Both end outlines (unless a corner of one was moved onto a crossing) and the four
// lines joining their corners.
void DesenhaBanda(const Banda& b) {
  if (!b.finita) return;
  const auto marcada = [](const std::array<bool, 4>& m) { return m[0] || m[1] || m[2] || m[3]; };
  const auto linha = [](double x1, double y1, double x2, double y2) {
    if (LineApo2D l = Traco(x1, y1, x2, y2, Contorno)) l->Apoio = true;
  };
  for (const auto* f : {&b.Face1, &b.Face2}) {
    if (marcada(f == &b.Face1 ? b.MinF1 : b.MinF2)) continue;
    for (std::size_t k = 0; k < 4; ++k) {
      const Ponto2D_1 &p = (*f)[k], &q = (*f)[(k + 1) % 4];
      linha(p.x, p.y, q.x, q.y);
    }
  }
  for (std::size_t k = 0; k < 4; ++k) linha(b.Face1[k].x, b.Face1[k].y, b.Face2[k].x, b.Face2[k].y);
}

QString TextoRotulo(const Strng& rotulo) {
  const QString r = rotulo.toQString();
  if (r.contains(QStringLiteral("Colmn"))) return r;
  return (QStringLiteral("Beam ") + r).left(30);
}

}  // namespace

namespace {
ContextoPlantas* ContextoActivo = nullptr;

// A visible edge bar ("Contorno") with finite ends.
bool BarraContorno(const Apontar& r) {
  return r.Tipos == Elmnt && r.Visivel && r.Texto[3] == "Contorno" && Finito(r.Pontos1) && Finito(r.Pontos2);
}

// Lados, when given, holds the model's floor edges by floor.
ContextoPlantas::Titulos LeTitulos(const QString& Nome, const LadosDasLajes* Lados = nullptr) {
  ContextoPlantas::Titulos t;
  if (Lados) {
    // The first of the floor's edges in the model, as the walk finds it.
    const std::vector<const Apontar*>& l = Lados->Lados(TextoProcurado(Nome));
    if (!l.empty()) CopiaEntidade(t.Laje, *l.front(), Lajes);
  } else {
    Aponta copia = &t.Laje;
    ProcuraLaje(ListaModelo, Lajes, copia, TextoProcurado(Nome));
  }
  double area = 0, L1 = 0, L2 = 0;
  try {
    if (Lados) DeterminaXGYG(Lados->Lados(TextoProcurado(Nome)), area, t.G.x, t.G.y, t.G.z, L1, L2);
    else DeterminaXGYG(ListaModelo, area, t.G.x, t.G.y, t.G.z, L1, L2, TextoProcurado(Nome));
  } catch (const FalhaNumerica&) {
    t.G = {};
  }
  if (!Finito(t.G)) t.G = {};
  return t;
}
}  // namespace

ContextoPlantas::ContextoPlantas() : lados(ListaModelo), anterior(ContextoActivo) {
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (BarraContorno(*r)) contorno.push_back(r);
  IndexaContorno();
  ContextoActivo = this;
}

namespace {
// Beyond this a coordinate is not indexed: the searches then take every edge bar.
constexpr double CoordenadaIndexada = 1e9;
}  // namespace

void ContextoPlantas::IndexaContorno() {
  GrelhaContorno& g = grelha;
  g = {};
  if (contorno.empty() || contorno.size() > std::size_t(std::numeric_limits<int>::max() / 4)) return;
  Ponto lo{HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (Aponta r : contorno)
    for (const Ponto* p : {&r->Pontos1, &r->Pontos2}) {
      if (!(std::fabs(p->x) <= CoordenadaIndexada && std::fabs(p->y) <= CoordenadaIndexada &&
            std::fabs(p->z) <= CoordenadaIndexada))
        return;
      lo = {std::min(lo.x, p->x), std::min(lo.y, p->y), std::min(lo.z, p->z)};
      hi = {std::max(hi.x, p->x), std::max(hi.y, p->y), std::max(hi.z, p->z)};
    }
  // Cells halved while there are at most four per end.
  const double limite = 64.0 + 8.0 * double(contorno.size());
  const auto celulas = [&](double lado) {
    return (std::floor((hi.x - lo.x) / lado) + 1) * (std::floor((hi.y - lo.y) / lado) + 1) *
           (std::floor((hi.z - lo.z) / lado) + 1);
  };
  double lado = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-3});
  for (int i = 0; i < 60 && lado > 1e-3 && celulas(lado / 2) <= limite; ++i) lado /= 2;
  g.minimo = lo;
  g.lado = lado;
  g.nx = int(std::floor((hi.x - lo.x) / lado)) + 1;
  g.ny = int(std::floor((hi.y - lo.y) / lado)) + 1;
  g.nz = int(std::floor((hi.z - lo.z) / lado)) + 1;
  const auto celula = [&](const Ponto& p) {
    const int i = std::min(g.nx - 1, int((p.x - lo.x) / lado));
    const int j = std::min(g.ny - 1, int((p.y - lo.y) / lado));
    const int k = std::min(g.nz - 1, int((p.z - lo.z) / lado));
    return (std::size_t(k) * std::size_t(g.ny) + std::size_t(j)) * std::size_t(g.nx) + std::size_t(i);
  };
  g.inicio.assign(std::size_t(g.nx) * std::size_t(g.ny) * std::size_t(g.nz) + 1, 0);
  for (Aponta r : contorno) {
    ++g.inicio[celula(r->Pontos1) + 1];
    ++g.inicio[celula(r->Pontos2) + 1];
  }
  for (std::size_t c = 1; c < g.inicio.size(); ++c) g.inicio[c] += g.inicio[c - 1];
  g.barras.resize(2 * contorno.size());
  std::vector<int> livre(g.inicio.begin(), g.inicio.end() - 1);
  for (std::size_t b = 0; b < contorno.size(); ++b) {
    g.barras[std::size_t(livre[celula(contorno[b]->Pontos1)]++)] = int(b);
    g.barras[std::size_t(livre[celula(contorno[b]->Pontos2)]++)] = int(b);
  }
  marca.assign(contorno.size(), 0);
  g.valida = true;
}

const std::vector<Aponta>& ContextoPlantas::ContornoJuntoALinha(const Ponto& A, const Ponto& B) {
  const Ponto lo{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, hi{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  return ContornoJuntoALinha(A, B, lo, hi);
}

bool ContextoPlantas::CaixaLaje(const QString& Nome, Ponto& lo, Ponto& hi) {
  auto i = caixasLajes.find(Nome);
  if (i == caixasLajes.end()) {
    Caixa c;
    c.lo = {HUGE_VAL, HUGE_VAL, HUGE_VAL};
    c.hi = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Apontar* e : lados.Lados(TextoProcurado(Nome)))
      for (const Ponto* p : {&e->Pontos1, &e->Pontos2}) {
        if (!Finito(*p)) continue;
        c.existe = true;
        c.lo = {std::min(c.lo.x, p->x), std::min(c.lo.y, p->y), std::min(c.lo.z, p->z)};
        c.hi = {std::max(c.hi.x, p->x), std::max(c.hi.y, p->y), std::max(c.hi.z, p->z)};
      }
    i = caixasLajes.emplace(Nome, c).first;
  }
  lo = i->second.lo;
  hi = i->second.hi;
  return i->second.existe;
}

const std::vector<Aponta>& ContextoPlantas::ContornoJuntoALinha(const Ponto& A, const Ponto& B, const Ponto& caixaLo,
                                                                 const Ponto& caixaHi) {
  const GrelhaContorno& g = grelha;
  const double L = Distancia(A, B);
  // A point P with sides L = |AB|, |PA|, |PB| passes when the two shorter sides
  // exceed the longest by less than 0.0012 m. By the triangle's area that excess
  // is at least L h^2 / ((2z + 0.0012) z) for a point h from the line, z the
  // longest side (at most L + |PA|): a passing point lies within
  // h < k (L + |PA|), k^2 = 0.00248 / L, so within k (L + |t|) / (1 - k) of the
  // line at t along it. k is taken a little wider, and the reach 1 cm more.
  const double k = L > 0 ? std::sqrt(0.0026 / L) : HUGE_VAL;
  const bool indexada = g.valida && Finito(A) && Finito(B) && std::fabs(A.x) <= CoordenadaIndexada &&
                        std::fabs(A.y) <= CoordenadaIndexada && std::fabs(A.z) <= CoordenadaIndexada &&
                        std::fabs(B.x) <= CoordenadaIndexada && std::fabs(B.y) <= CoordenadaIndexada &&
                        std::fabs(B.z) <= CoordenadaIndexada && L >= 0.02 && k < 0.5;
  if (!indexada) return contorno;
  if (++busca == 0) {  // the marks wrapped round: start them again
    std::fill(marca.begin(), marca.end(), 0u);
    busca = 1;
  }
  const Ponto u{(B.x - A.x) / L, (B.y - A.y) / L, (B.z - A.z) / L};
  const double c = g.lado;
  const Ponto hi{g.minimo.x + g.nx * c, g.minimo.y + g.ny * c, g.minimo.z + g.nz * c};
  // The stretch of the line over the grid's box, and over the box asked for.
  const auto trecho = [&](const Ponto& bl, const Ponto& bh, double& a, double& b) {
    a = HUGE_VAL;
    b = -HUGE_VAL;
    for (int m = 0; m < 8; ++m) {
      const Ponto q{m & 1 ? bh.x : bl.x, m & 2 ? bh.y : bl.y, m & 4 ? bh.z : bl.z};
      const double t = (q.x - A.x) * u.x + (q.y - A.y) * u.y + (q.z - A.z) * u.z;
      a = std::min(a, t);
      b = std::max(b, t);
    }
  };
  double t0 = HUGE_VAL, t1 = -HUGE_VAL;
  trecho(g.minimo, hi, t0, t1);
  if (Finito(caixaLo) && Finito(caixaHi)) {
    double a = 0, b = 0;
    trecho(caixaLo, caixaHi, a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  t0 -= c;
  t1 += c;
  const auto indice = [](double v, double origem, double lado, int n) {
    return int(std::clamp(std::floor((v - origem) / lado), 0.0, double(n - 1)));
  };
  achadas.clear();
  // Pieces of the line no shorter than their reach, each with the box of its reach.
  for (double a = t0; a < t1;) {
    const double alcance0 = k * (L + std::fabs(a)) / (1 - k) + 0.01;
    const double b = std::min(t1, a + std::max(c, alcance0));
    const double R = k * (L + std::max(std::fabs(a), std::fabs(b))) / (1 - k) + 0.01;
    const Ponto p{A.x + u.x * a, A.y + u.y * a, A.z + u.z * a}, q{A.x + u.x * b, A.y + u.y * b, A.z + u.z * b};
    const Ponto lo{std::min(p.x, q.x) - R, std::min(p.y, q.y) - R, std::min(p.z, q.z) - R};
    const Ponto up{std::max(p.x, q.x) + R, std::max(p.y, q.y) + R, std::max(p.z, q.z) + R};
    a = b;
    if (up.x < g.minimo.x || up.y < g.minimo.y || up.z < g.minimo.z || lo.x > hi.x || lo.y > hi.y || lo.z > hi.z)
      continue;
    const int i0 = indice(lo.x, g.minimo.x, c, g.nx), i1 = indice(up.x, g.minimo.x, c, g.nx);
    const int j0 = indice(lo.y, g.minimo.y, c, g.ny), j1 = indice(up.y, g.minimo.y, c, g.ny);
    const int k0 = indice(lo.z, g.minimo.z, c, g.nz), k1 = indice(up.z, g.minimo.z, c, g.nz);
    for (int kk = k0; kk <= k1; ++kk)
      for (int jj = j0; jj <= j1; ++jj) {
        const std::size_t linha = (std::size_t(kk) * std::size_t(g.ny) + std::size_t(jj)) * std::size_t(g.nx);
        for (int n = g.inicio[linha + std::size_t(i0)], fim = g.inicio[linha + std::size_t(i1) + 1]; n < fim; ++n) {
          const int barra = g.barras[std::size_t(n)];
          if (marca[std::size_t(barra)] == busca) continue;
          marca[std::size_t(barra)] = busca;
          achadas.push_back(barra);
        }
      }
  }
  std::sort(achadas.begin(), achadas.end());
  junto.clear();
  for (int b : achadas) junto.push_back(contorno[std::size_t(b)]);
  return junto;
}

ContextoPlantas::~ContextoPlantas() { ContextoActivo = anterior; }

ContextoPlantas* ContextoPlantas::Activo() { return ContextoActivo; }

std::size_t ContextoPlantas::HashLinha::operator()(const ChaveLinha& c) const noexcept {
  std::size_t h = std::hash<const void*>()(c.folha);
  for (double v : {c.x1, c.y1, c.x2, c.y2}) h ^= std::hash<double>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

bool ContextoPlantas::ContornoNovo(const FolhaDesenho* folha, double x1, double y1, double x2, double y2) {
  if (std::tie(x2, y2) < std::tie(x1, y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // -0.0 and 0.0 are one coordinate.
  const auto limpo = [](double v) { return v == 0 ? 0.0 : v; };
  return contornosDesenhados.insert(ChaveLinha{folha, limpo(x1), limpo(y1), limpo(x2), limpo(y2)}).second;
}

const ContextoPlantas::Titulos& ContextoPlantas::TitulosLaje(const QString& Nome) {
  auto i = titulos.find(Nome);
  if (i == titulos.end()) i = titulos.emplace(Nome, LeTitulos(Nome, &lados)).first;
  return i->second;
}

void AngulosPlanta(const Apontar& S, double& H, double& V) {
  const Ponto n = Linha(EixosBarra(S), 3);
  const double pi = std::numbers::pi;
  // A level floor is seen from above, x to the right and y up, as the framing and
  // footing plans see their stories, so that the plans of one building lie over one
  // another.
  if (std::fabs(n.z) >= 0.999 * std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z)) {
    H = AnguloPlantaH;
    V = AnguloPlantaV(false);
    return;
  }
  H = std::fabs(n.x) <= 0.001 ? pi / 2 : std::atan(n.y / n.x);
  if (n.x < -0.001) H -= pi;
  const double r = std::sqrt(n.x * n.x + n.y * n.y);
  V = r <= 0.001 ? -pi / 2 : -std::atan(n.z / r);
  if (n.z < -0.001) V -= pi;
  MTX3D M;
  Eixos3D(M, H, V, 0);
  if (std::fabs(Escalar(Linha(M, 3), n)) > 0.001) V = -V;
  if (!std::isfinite(H) || !std::isfinite(V)) H = V = 0;
}

namespace {
void TitulosLaje(const Planta& pl, const QString& NomeLaje);
}  // namespace

bool DesenhaPlantaGeral(const Apontar& S, const QString& NomeLaje) {
  EstadoJanelaPlacas.VistaDim = {0, 0, 1};
  const Planta pl(S);
  const TextoProcurado nome(NomeLaje);
  Strng rotulo;
  bool temRotulo = false, avisou = false;
  double sx = 0, sy = 0;  // projected start of the current label's run
  // The floor's edges in list order, from the slab run's searches when it has them.
  std::vector<Aponta> arestas;
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    for (Aponta R : c->ArestasLaje(NomeLaje))
      if (nome.Igual(R->Texto[1])) arestas.push_back(R);
  } else {
    for (Aponta R = ListaCalculo; R && R->Next; R = R->Next)
      if (R->Tipos == Lajes && nome.Igual(R->Texto[1])) arestas.push_back(R);
  }
  ContextoFaixas* contexto = ContextoFaixas::Activo();
  std::vector<Aponta> sobre;
  // The floor's outline on the sheet, for the layout of its labels.
  std::vector<Ponto2D> contorno;
  contorno.reserve(arestas.size());
  for (Aponta R : arestas) {
    Ponto2D e;
    pl.Projecta(R->Pontos1, e.x1, e.y1);
    pl.Projecta(R->Pontos2, e.x2, e.y2);
    if (Finito(e.x1, e.y1, e.x2, e.y2)) contorno.push_back(e);
  }
  if (FolhasPlacas.FolhaActual && !contorno.empty()) FolhasPlacas.FolhaActual->Lajes.push_back(std::move(contorno));
  for (Aponta R : arestas) {
    Aponta barra = nullptr;
    bool achou = false;
    try {
      // Only the bars that may lie on the edge can cover it.
      achou = contexto && contexto->BarrasSobre(R->Pontos1, R->Pontos2, sobre)
                  ? DecompoeEmElementos2Entre(R, sobre, barra)
                  : DecompoeEmElementos2(R, barra);
    } catch (const FalhaNumerica&) {
      achou = false;
    }
    if (!achou || !barra) {
      MensagemPlacas(QStringLiteral("Slab not found"));
      return false;
    }
    const Banda b = FazBanda(pl, *barra, R->Pontos1, R->Pontos2);
    DesenhaBanda(b);
    // The labels come from the frame design: without one, say once how to get them.
    if (barra->Texto[5].len == 0 && !avisou) {
      avisou = true;
      MensagemInfo(QStringLiteral("To proceed by numeration of beams press first the Reinforcement at Design menu!"));
    }

    if (!temRotulo || !(barra->Texto[5] == rotulo)) {
      rotulo = barra->Texto[5];
      temRotulo = true;
      sx = b.P2D.x1;
      sy = b.P2D.y1;
    }
    const QString texto = TextoRotulo(rotulo);
    const double mx = (sx + b.P2D.x2) / 2, my = (sy + b.P2D.y2) / 2;
    // The label's run ends where the bar after the carrying one carries another
    // label: its text goes to the middle of the run. Every edge then writes it there.
    if (barra->Next && !(barra->Next->Texto[5] == rotulo)) Texto(texto, mx, my);
    Texto(texto, mx, my);
  }
  // The titles with the plan, so that a floor whose strips draw nothing (joists) has
  // them too; the strips write them again at the same place, which the laid-out
  // sheet keeps once.
  TitulosLaje(pl, NomeLaje);
  return true;
}

double ComprimentoAmarracaoLaje(const Ponto& E, Amarracao c) { return ComprimentoCadeia(E, c); }

QString RotuloArmaduraLaje(const ArmaduraP& a) {
  const double L = Distancia(a.P1, a.P2);
  const double Lt = L + ComprimentoAmarracaoLaje(a.P1, a.AmarrarP1) + ComprimentoAmarracaoLaje(a.P2, a.AmarrarP2);
  return QStringLiteral("1f") + QString::number(a.Dn) + QStringLiteral(" L(Lt)=") + ValorToStr(L) +
         QStringLiteral("(") + ValorToStr(Lt) + QStringLiteral(")");
}

double PesoArmaduraLaje(const ArmaduraP& a) {
  const double L = Distancia(a.P1, a.P2) + ComprimentoAmarracaoLaje(a.P1, a.AmarrarP1) +
                   ComprimentoAmarracaoLaje(a.P2, a.AmarrarP2);
  const double d = a.Dn / 1000.0;
  const double p = d * d * L * 3.14 / 4 * 7700;
  return std::isfinite(p) ? p : 0.0;
}

namespace {

bool Perto(const Ponto& a, const Ponto& b) { return Distancia(a, b) < 0.01; }

// Where two bands meet (an end of one within 0.01 m of an end of the other), the
// long edges of each are cut at the long edges of the other. Each band meets only
// bands with an end near one of its own: those are found among the ends sorted along
// the axis on which the ends spread most, and taken in list order, as a walk over
// every pair takes them.
void AparaBandas(std::vector<Banda>& bandas) {
  struct Ponta {
    double v;
    std::size_t i;
  };
  Ponto lo{HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (const Banda& b : bandas)
    if (b.finita)
      for (const Ponto* p : {&b.E1, &b.E2}) {
        lo = {std::min(lo.x, p->x), std::min(lo.y, p->y), std::min(lo.z, p->z)};
        hi = {std::max(hi.x, p->x), std::max(hi.y, p->y), std::max(hi.z, p->z)};
      }
  const double ex = hi.x - lo.x, ey = hi.y - lo.y, ez = hi.z - lo.z;
  const auto eixo = [&](const Ponto& p) { return ex >= ey && ex >= ez ? p.x : ey >= ez ? p.y : p.z; };
  std::vector<Ponta> pontas;
  for (std::size_t i = 0; i < bandas.size(); ++i)
    if (bandas[i].finita) {
      pontas.push_back({eixo(bandas[i].E1), i});
      pontas.push_back({eixo(bandas[i].E2), i});
    }
  std::sort(pontas.begin(), pontas.end(), [](const Ponta& a, const Ponta& b) { return a.v < b.v; });
  // Wider than the meeting distance.
  constexpr double Janela = 0.02;
  std::vector<std::size_t> perto;
  for (std::size_t ia = 0; ia < bandas.size(); ++ia) {
    Banda& a = bandas[ia];
    if (!a.finita) continue;
    perto.clear();
    for (const Ponto* e : {&a.E1, &a.E2}) {
      const double v = eixo(*e);
      auto p = std::lower_bound(pontas.begin(), pontas.end(), v - Janela,
                                [](const Ponta& q, double x) { return q.v < x; });
      for (; p != pontas.end() && p->v <= v + Janela; ++p) perto.push_back(p->i);
    }
    std::sort(perto.begin(), perto.end());
    perto.erase(std::unique(perto.begin(), perto.end()), perto.end());
    for (std::size_t io : perto) {
      Banda& o = bandas[io];
      if (&a == &o || !a.finita || !o.finita) continue;
      const bool mesmas = (Perto(a.E1, o.E1) && Perto(a.E2, o.E2)) || (Perto(a.E1, o.E2) && Perto(a.E2, o.E1));
      const bool topo = std::fabs(o.DLH) <= 0.01 && std::fabs(o.DLV) <= 0.01;
      const bool tocam = Perto(o.E1, a.E1) || Perto(o.E1, a.E2) || Perto(o.E2, a.E1) || Perto(o.E2, a.E2);
      if (mesmas || topo || !tocam) continue;
      for (std::size_t k = 0; k < 4; ++k) {
        double X = 0, Y = 0;
        bool achou = false;
        CruzamentoVaroesPlacas(a.Face1[k], a.Face2[k], o.Face1, o.Face2, a.P2D, o.P2D, X, Y, achou, a.MinF1[k],
                               a.MinF2[k], o.MinF1, o.MinF2);
      }
    }
  }
}

// Where the supports of a floor's strips may end: the box of the floor's edges
// and this much about it.
constexpr double FolgaApoios = 0.05;

// The bands of the edge bars that meet the line of S within the floor's box,
// trimmed where two of them meet. The bars along that line beyond the floor are
// other floors' supports (their own plans draw them); the alignment test's reach
// also widens with the distance from S, so that far along a long line it would
// take bars off the line.
void DesenhaApoiosFaixa(const Planta& pl, const Apontar& S, const QString& NomeLaje) {
  std::vector<Aponta> apoios;
  Ponto lo{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}, hi{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  ContextoPlantas* c = ContextoPlantas::Activo();
  bool caixa = false;
  if (c) {
    Ponto a{}, b{};
    caixa = c->CaixaLaje(NomeLaje, a, b);
    if (caixa) lo = a, hi = b;
  } else {
    Ponto a{HUGE_VAL, HUGE_VAL, HUGE_VAL}, b{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (Aponta r = ListaModelo; r && r->Next; r = r->Next)
      if (r->Tipos == Lajes && r->Texto[1] == NomeLaje)
        for (const Ponto* p : {&r->Pontos1, &r->Pontos2})
          if (Finito(*p)) {
            caixa = true;
            a = {std::min(a.x, p->x), std::min(a.y, p->y), std::min(a.z, p->z)};
            b = {std::max(b.x, p->x), std::max(b.y, p->y), std::max(b.z, p->z)};
          }
    if (caixa) lo = a, hi = b;
  }
  if (caixa) {
    lo = {lo.x - FolgaApoios, lo.y - FolgaApoios, lo.z - FolgaApoios};
    hi = {hi.x + FolgaApoios, hi.y + FolgaApoios, hi.z + FolgaApoios};
  }
  const auto dentro = [&](const Ponto& p) {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  };
  const auto toma = [&](Aponta r) {
    if ((dentro(r->Pontos1) && PontosAlinhadosPlacas(S.Pontos1, S.Pontos2, r->Pontos1)) ||
        (dentro(r->Pontos2) && PontosAlinhadosPlacas(S.Pontos1, S.Pontos2, r->Pontos2)))
      apoios.push_back(r);
  };
  if (c) {
    // Only the bars with an end near the line, in the floor's box, can meet it there.
    for (Aponta r : caixa ? c->ContornoJuntoALinha(S.Pontos1, S.Pontos2, lo, hi)
                          : c->ContornoJuntoALinha(S.Pontos1, S.Pontos2))
      toma(r);
  } else {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (BarraContorno(*r)) toma(r);
  }
  std::vector<Banda> bandas;
  bandas.reserve(apoios.size());
  for (Aponta r : apoios) bandas.push_back(FazBanda(pl, *r, r->Pontos1, r->Pontos2));
  AparaBandas(bandas);
  for (const Banda& b : bandas) DesenhaBanda(b);
}

// Kind of the sheet line of a strip bar; false for bars that are not drawn (joists).
bool TipoLinhaArmadura(const ArmaduraP& a, LinhaTipo& tipo) {
  switch (a.Tipo1) {
    case T_P3:
    case T_P2: tipo = FlexaoLP; return true;
    case T_N3:
    case T_N2: tipo = FlexaoLN; return true;
    case T_NR: tipo = Contorno; return true;  // block outlines
    case T_T: tipo = Transv; return true;
    case T_VG: return false;
  }
  return false;
}

void DesenhaAmarracao(const Planta& pl, const Ponto& E, Amarracao c, LinhaTipo tipo, LajeTipo laje) {
  Ponto anterior = E;
  for (Amarracao a = c; a && a->Next; a = a->Next) {
    double x1, y1, x2, y2;
    pl.Projecta(anterior, x1, y1);
    pl.Projecta(a->P, x2, y2);
    Traco(x1, y1, x2, y2, tipo, laje);
    anterior = a->P;
  }
}

}  // namespace

namespace {
// The floor's titles at its centroid, from its first edge in the model.
void TitulosLaje(const Planta& pl, const QString& NomeLaje) {
  ContextoPlantas* c = ContextoPlantas::Activo();
  const ContextoPlantas::Titulos t = c ? c->TitulosLaje(NomeLaje) : LeTitulos(NomeLaje);
  const Apontar& laje = t.Laje;
  double xg = 0, yg = 0;
  pl.Projecta(t.G, xg, yg);
  const double piso = std::isfinite(laje.Int[6]) ? std::round(laje.Int[6]) : 0.0;
  Texto(QStringLiteral("Laje : ") + laje.Texto[1].toQString() + QStringLiteral(", h : ") + ValorToStr(laje.Int[1]),
        xg, yg);
  Texto(QStringLiteral("Laje Piso : ") + QString::number(piso, 'f', 0) + QStringLiteral(", ") +
            laje.Texto[3].toQString(),
        xg, yg - 0.1);
}
}  // namespace

namespace {
// One bar with its anchorages and its label on the current slab sheet.
void DesenhaArmaduraPlanta(const Planta& pl, const ArmaduraP& a) {
  LinhaTipo tipo;
  if (!TipoLinhaArmadura(a, tipo)) return;
  const LajeTipo lt = a.Tipo2 == T_Calculo ? Reforco : Base;
  DesenhaAmarracao(pl, a.P1, a.AmarrarP1, tipo, lt);
  DesenhaAmarracao(pl, a.P2, a.AmarrarP2, tipo, lt);
  double x1, y1, x2, y2;
  pl.Projecta(a.P1, x1, y1);
  pl.Projecta(a.P2, x2, y2);
  LineApo2D l = Traco(x1, y1, x2, y2, tipo, lt);
  if (l && a.Tipo1 != T_NR) {
    l->Texto = RotuloArmaduraLaje(a);
    l->TexPos = {(x1 + x2) / 2, (y1 + y2) / 2};
  }
}
}  // namespace

void DesenhaApoiosPlantaLaje(const Apontar& S, const QString& NomeLaje) {
  const Planta pl(S);
  DesenhaApoiosFaixa(pl, S, NomeLaje);
  TitulosLaje(pl, NomeLaje);
}

void DesenhaArmadurasPlantaLaje(const Apontar& S, const std::vector<Armadura>& Barras) {
  const Planta pl(S);
  for (Armadura a : Barras)
    if (a) DesenhaArmaduraPlanta(pl, *a);
}

void DesenhaPlantaLaje(const Apontar& S, Armadura Primeira, const QString& NomeLaje) {
  const Planta pl(S);
  DesenhaApoiosFaixa(pl, S, NomeLaje);
  TitulosLaje(pl, NomeLaje);
  for (Armadura a = Primeira; a && a->Next; a = a->Next) DesenhaArmaduraPlanta(pl, *a);
}

double EspessuraMediaLaje(const Apontar& Laje) {
  const double h = Laje.Int[1];
  const QString produto = Laje.Texto[4].toQString();
  if (!produto.contains(QLatin1String("Nervurada"))) {
    // A joist floor: "V2-48x12-15" has blocks 48 cm wide and 12 cm high between
    // joists at the product's spacing, along the span only.
    static const QRegularExpression vigota(QStringLiteral("V\\d-(\\d+)x(\\d+)-\\d+"));
    const QRegularExpressionMatch v = vigota.match(produto);
    if (!produto.contains(QLatin1Char('V')) || !v.hasMatch()) return h;
    double Mrd = 0, espacamento = 1;
    int porNervura = 1;
    DadosVigota(produto, Mrd, espacamento, porNervura);
    const double largura = v.captured(1).toDouble() / 100, altura = v.captured(2).toDouble() / 100;
    if (!(espacamento > 0) || !(largura < espacamento) || !(altura > 0) || !(altura < h)) return h;
    return h - altura * largura / espacamento;
  }
  // The block: "BA68x25" or "BP70x20", width and height in cm.
  static const QRegularExpression bloco(QStringLiteral("B[AP](\\d+)x(\\d+)"));
  const QRegularExpressionMatch m = bloco.match(produto);
  double Delta = 0, bw = 0;
  VerificaDeltaLaje(Laje, Delta, bw);
  if (!m.hasMatch() || !(Delta > 0) || !(bw > 0) || bw >= Delta) return h;
  const double hb = m.captured(2).toDouble() / 100;
  if (!(hb > 0) || !(hb < h)) return h;
  // Blocks fill (Delta - bw) of every Delta, both ways on a two-way floor.
  const double vazio = (Delta - bw) / Delta;
  const double fraccao = Laje.Int[2] == 1 ? vazio : vazio * vazio;
  return h - hb * fraccao;
}

std::vector<QuantidadeLaje> CalculaQuantidadesLajes(Aponta Calculo, Aponta Modelo, Armadura Barras) {
  std::vector<QuantidadeLaje> linhas;
  std::unordered_map<std::string, std::size_t> linhaDoNome;
  const LadosDasLajes lados(Modelo);
  for (Aponta r = Calculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Lajes) continue;
    const std::string chave = r->Texto[1].latin1();
    if (linhaDoNome.count(chave)) continue;
    linhaDoNome.emplace(chave, linhas.size());
    QuantidadeLaje q;
    q.Nome = r->Texto[1].toQString();
    double area = 0, XG = 0, YG = 0, ZG = 0, L1 = 0, L2 = 0;
    try {
      DeterminaXGYG(lados.Lados(TextoProcurado(r->Texto[1])), area, XG, YG, ZG, L1, L2);
    } catch (const FalhaNumerica&) {
      area = 0;
    }
    // A floor drawn clockwise has a negative signed area; 1e-7 says it encloses none.
    q.Area = std::isfinite(area) && area != 1e-7 ? std::fabs(area) : 0.0;
    q.Volume = q.Area * EspessuraMediaLaje(*r);
    if (!std::isfinite(q.Volume)) q.Volume = 0;
    q.Cofragem = q.Area;
    linhas.push_back(q);
  }

  // Steel per bar number, then per floor through the interior bar of that number.
  const int E = ContaElementos(Calculo);
  std::vector<double> longitudinal(std::size_t(E) + 1, 0.0), transversal(std::size_t(E) + 1, 0.0);
  for (Armadura a = Barras; a && a->Next; a = a->Next) {
    std::vector<double>& aco = a->Tipo1 == T_T ? transversal : longitudinal;
    const auto junta = [&](std::int32_t n, double peso) {
      if (n >= 1 && n <= E && std::isfinite(peso)) aco[std::size_t(n)] += peso;
    };
    const double peso = PesoArmaduraLaje(*a);
    // A bar joined from several strips' bars: each strip its stretch, the strips at
    // its two ends their anchorages; the weight shared by length.
    const double L = Distancia(a->P1, a->P2);
    const double c1 = ComprimentoAmarracaoLaje(a->P1, a->AmarrarP1), c2 = ComprimentoAmarracaoLaje(a->P2, a->AmarrarP2);
    const double total = L + c1 + c2;
    double partes = 0;
    for (const auto& [n, l] : a->PorFaixa) partes += l;
    if (a->PorFaixa.empty() || !(total > 0) || !std::isfinite(total) || !(partes > 0) || !std::isfinite(partes)) {
      junta(a->n, peso);
      continue;
    }
    for (std::size_t k = 0; k < a->PorFaixa.size(); ++k) {
      const auto& [n, l] = a->PorFaixa[k];
      const double metros = l / partes * L + (k == 0 ? c1 : 0.0) + (k + 1 == a->PorFaixa.size() ? c2 : 0.0);
      junta(n, peso * metros / total);
    }
  }
  int i = 0;
  for (Aponta r = Calculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    ++i;
    if (!(r->Texto[3] == "N Contorno")) continue;
    const auto k = linhaDoNome.find(r->Texto[1].latin1());
    if (k == linhaDoNome.end()) continue;
    linhas[k->second].AcoLongitudinal += longitudinal[std::size_t(i)];
    linhas[k->second].AcoTransversal += transversal[std::size_t(i)];
  }
  return linhas;
}

void QuantidadesLajes(int& ContaFolhas, double Escala) {
  const double s = std::isfinite(Escala) && Escala > 0 ? Escala : 150.0;
  const double d = 25 / s, o = 15 / s;
  const double xs[6] = {0.3, 1.2, 2.2, 3.2, 4.2, 5.2};
  auto linha = [&](int n, const QString (&textos)[6]) {
    DesenhaGrelhaQuadro(FolhasPlacas, n, d);
    for (int c = 0; c < 6; ++c) EscreveTextoQuadro(FolhasPlacas, textos[c], xs[c], n * d + o);
  };
  const QString cabecalho[6] = {QStringLiteral("REFERENCEA "), QStringLiteral(" SECTIONS "),
                                QStringLiteral(" VOLUME "),    QStringLiteral(" FORMWORK"),
                                QStringLiteral(" STEEL LONG"), QStringLiteral(" STEEL TRANS")};
  linha(1, cabecalho);
  const auto numero = [](double v, int casas) { return QString::asprintf("%3.*f", casas, v); };
  int k = 0;
  for (const QuantidadeLaje& q : CalculaQuantidadesLajes(ListaCalculo, ListaModelo, ListaArmadurasPlacas)) {
    ++k;
    const QString textos[6] = {q.Nome,
                               numero(q.Area, 3) + QStringLiteral(" m2 "),
                               numero(q.Volume, 3) + QStringLiteral(" m3 "),
                               numero(q.Cofragem, 3) + QStringLiteral(" m2"),
                               numero(q.AcoLongitudinal, 2) + QStringLiteral(" kg"),
                               numero(q.AcoTransversal, 2) + QStringLiteral(" kg")};
    linha(k + 1, textos);
  }
  NovaFolha(FolhasPlacas, ++ContaFolhas, QString());
}
