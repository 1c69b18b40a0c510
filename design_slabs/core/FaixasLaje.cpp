// Slab strips: searches, the strip walk with its envelopes, and the zone marks.
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"

#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/SeccaoBetao.h"
#include "design_frames/core/VistaDimensionamento.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "workspace/core/EixosLaje.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

bool FaixaInsuficiente = false;

namespace {

ContextoFaixas* activo = nullptr;

const Strng NContorno("N Contorno");
const Strng NotDim("Not Dim");
const Strng Dim("Dim");

Ponto Soma(const Ponto& a, const Ponto& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Ponto Vezes(double k, const Ponto& a) { return {k * a.x, k * a.y, k * a.z}; }
bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Unit direction of a bar; a bar shorter than `minimo` is taken with length 1.
Ponto Direccao(const Apontar& r, double minimo) {
  const Ponto d = Menos(r.Pontos2, r.Pontos1);
  double L = std::sqrt(Escalar(d, d));
  if (!(L >= minimo)) L = 1;
  return Vezes(1 / L, d);
}

bool Interior(const Apontar& r) { return r.Texto[3] == NContorno; }

// The tests of ProcuraElementoLaje / ProcuraElementoBordo on one bar.
bool BarraServe(const Apontar& r, const Ponto& P, const Ponto& d, bool interiores) {
  if (r.Tipos != Elmnt || Interior(r) != interiores) return false;
  if (!Finito(r.Pontos1) || !Finito(r.Pontos2)) return false;
  const double ud = Escalar(Direccao(r, interiores ? 1e-12 : 0.001), d);
  if (interiores ? !(std::fabs(ud) > 0.998) : !(ud > 0.998)) return false;
  return PontoNoSegmentoPlacas(r.Pontos1, r.Pontos2, P);
}

// `laje`, when given, keeps the search to the bars of that floor.
bool ProcuraBarra(const Ponto& P, Aponta& Barra, const Ponto& d, bool interiores, const Strng* laje = nullptr) {
  if (!Finito(P) || !Finito(d)) return false;
  const auto serve = [&](const Apontar& r) { return BarraServe(r, P, d, interiores) && (!laje || r.Texto[1] == *laje); };
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    std::vector<Aponta> v;
    c->Candidatos(P, interiores, v);
    for (Aponta r : v)
      if (serve(*r)) {
        Barra = r;
        return true;
      }
    return false;
  }
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (serve(*r)) {
      Barra = r;
      return true;
    }
  return false;
}

MTX3D EixosDe(const Apontar& r) {
  try {
    return EixosLocais(r);
  } catch (const FalhaNumerica&) {
    MTX3D M;
    Eixos3D(M, 0, 0, 0);
    return M;
  }
}

}  // namespace

MTX3D EixosLajeFaixa(const QString& Nome) {
  if (ContextoFaixas* c = ContextoFaixas::Activo()) return c->EixosLaje(Nome);
  MTX3D M;
  try {
    DeterminaEixosLaje(ListaCalculo, Nome, M);
  } catch (const FalhaNumerica&) {
    Eixos3D(M, 0, 0, 0);
  }
  return M;
}

namespace {

double Finita(double v) { return std::isfinite(v) ? v : 0.0; }

// The rib width of a ribbed floor's bar (its own b for any other floor).
double LarguraNervura(const Apontar& C) {
  if (!TipoDeLaje(C.Texto[1].toQString()).contains(QLatin1String("Nervurada"))) return C.Int[2];
  double bw = C.Int[2], Delta = 0;
  VerificaDeltaFaixa(C, bw, Delta);
  return bw > 0 && bw < C.Int[2] ? bw : C.Int[2];
}

// The slab envelope of one direction at x: Dir3 takes Flector.Dir3 as stored,
// otherwise Flector.Dir2 with its sign turned.
void EnvolventeFaixa(int n, const Apontar& C, double x, bool Dir3, double& B, double& A, double& Asw,
                     double& Momento) {
  double Mmax = 0, Mmin = 0, Nmax = 0, Nmin = 0, Vmax = 0, Vmin = 0, Tmax = 0, Tmin = 0;
  const auto junta = [](double v, double& maior, double& menor) {
    maior = std::max(maior, v);
    menor = std::min(menor, v);
  };
  if (std::isfinite(x))
    ParaCadaCasoBarra(n, [&](const Equacoes& q) {
      // MomentoEm turns the sign of the polynomial.
      junta(Dir3 ? -MomentoEm(q.Flector.Dir3, x) : MomentoEm(q.Flector.Dir2, x), Mmax, Mmin);
      junta(EsforcoEm(q.Axial, x), Nmax, Nmin);
      junta(EsforcoEm(Dir3 ? q.Transv.Dir3 : q.Transv.Dir2, x), Vmax, Vmin);
      junta(EsforcoEm(q.Torcao, x), Tmax, Tmin);
    });
  Momento = std::max(std::fabs(Mmax), std::fabs(Mmin));
  // Each moment extreme is designed with the whole axial extremes and with none (the
  // envelope holds 0, and a compression can ask less tension steel than bending alone).
  double t1 = 0, c1 = 0, t2 = 0, c2 = 0;
  // A ribbed floor bends the other way on its ribs alone: in direction 3 the
  // hogging moment (Mmin) has its compression at the soffit, in the rib's width.
  Apontar Cw = C;
  if (Dir3) Cw.Int[2] = LarguraNervura(C);
  for (double N : {0.0, Nmax, Nmin}) {
    ArmaduraFlexaoComposta(C, t1, c1, Mmax, N, FaixaInsuficiente);
    ArmaduraFlexaoComposta(Cw, t2, c2, Mmin, N, FaixaInsuficiente);
  }
  if (Dir3) {
    A = std::max(t1, c2);
    B = std::max(c1, t2);
  } else {
    B = std::max(t1, c2);
    A = std::max(c1, t2);
  }
  const double V = std::max(Vmax, std::fabs(Vmin));
  const double T = std::max(Tmax, std::fabs(Tmin));
  double L = 0;
  ArmaduraTransversal(C, Dir3, V, T, Asw, L);
  const double b = C.Int[2];
  A = Finita((A + L * b) * 10000);
  B = Finita((B + L * b) * 10000);
  Asw = Finita(Asw);
  Momento = Finita(Momento);
}

// Keeps the stored value unless v has a strictly larger magnitude.
void MaiorModulo(double& guardado, double v) {
  if (std::fabs(v) > std::fabs(guardado)) guardado = v;
}

}  // namespace

// ---------------------------------------------------------------------------
// The run's searches.

struct ContextoFaixas::Grelha {
  static constexpr double Lado = 1.0;     // cell side, metres
  static constexpr double Margem = 0.002;  // box widening, metres
  struct Chave {
    std::int64_t i, j, k;
    bool operator==(const Chave&) const = default;
  };
  struct Dispersao {
    std::size_t operator()(const Chave& c) const noexcept {
      return std::size_t(c.i * 73856093) ^ std::size_t(c.j * 19349663) ^ std::size_t(c.k * 83492791);
    }
  };
  // Entries are ordinals into the run's bars (all bars of the list, in list order),
  // so that candidates sorted by ordinal are in list order across both grids. While
  // the grid is filled they wait in `pares`; Fecha() lays them out cell by cell:
  // cell c holds ordinais[first .. second - 1].
  std::vector<std::pair<Chave, int>> pares;
  std::unordered_map<Chave, std::pair<int, int>, Dispersao> celulas;
  std::vector<int> ordinais;
  std::vector<int> sempre;  // bars too large for the cells

  static bool Indexavel(double v) { return std::isfinite(v) && std::fabs(v) < 1e9; }
  static std::int64_t Celula(double v) { return std::int64_t(std::floor(v / Lado)); }

  void Junta(const Apontar& r, int ordinal) {
    const Ponto& a = r.Pontos1;
    const Ponto& b = r.Pontos2;
    for (double v : {a.x, a.y, a.z, b.x, b.y, b.z})
      if (!Indexavel(v)) return;  // such a bar matches no point
    const std::int64_t i0 = Celula(std::min(a.x, b.x) - Margem), i1 = Celula(std::max(a.x, b.x) + Margem);
    const std::int64_t j0 = Celula(std::min(a.y, b.y) - Margem), j1 = Celula(std::max(a.y, b.y) + Margem);
    const std::int64_t k0 = Celula(std::min(a.z, b.z) - Margem), k1 = Celula(std::max(a.z, b.z) + Margem);
    if ((i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > 512) {
      sempre.push_back(ordinal);
      return;
    }
    for (std::int64_t i = i0; i <= i1; ++i)
      for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t k = k0; k <= k1; ++k) pares.emplace_back(Chave{i, j, k}, ordinal);
  }

  void Fecha() {
    std::sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) {
      if (a.first.i != b.first.i) return a.first.i < b.first.i;
      if (a.first.j != b.first.j) return a.first.j < b.first.j;
      if (a.first.k != b.first.k) return a.first.k < b.first.k;
      return a.second < b.second;
    });
    ordinais.reserve(pares.size());
    for (std::size_t n = 0; n < pares.size();) {
      std::size_t m = n;
      while (m < pares.size() && pares[m].first == pares[n].first) ordinais.push_back(pares[m++].second);
      celulas.emplace(pares[n].first, std::pair{int(n), int(m)});
      n = m;
    }
    std::vector<std::pair<Chave, int>>().swap(pares);
  }

  // Adds the ordinals of the bars whose widened box meets the cells from lo to hi
  // (unsorted, repeated); false when that box spans too many cells.
  bool Junta(const Ponto& lo, const Ponto& hi, std::vector<int>& indices) const {
    const std::int64_t i0 = Celula(lo.x), i1 = Celula(hi.x);
    const std::int64_t j0 = Celula(lo.y), j1 = Celula(hi.y);
    const std::int64_t k0 = Celula(lo.z), k1 = Celula(hi.z);
    if ((i1 - i0 + 1) * (j1 - j0 + 1) * (k1 - k0 + 1) > 4096) return false;
    indices.insert(indices.end(), sempre.begin(), sempre.end());
    for (std::int64_t i = i0; i <= i1; ++i)
      for (std::int64_t j = j0; j <= j1; ++j)
        for (std::int64_t k = k0; k <= k1; ++k) {
          const auto it = celulas.find(Chave{i, j, k});
          if (it != celulas.end())
            indices.insert(indices.end(), ordinais.begin() + it->second.first, ordinais.begin() + it->second.second);
        }
    return true;
  }

  void Candidatos(const Ponto& P, const std::vector<Aponta>& barras, std::vector<Aponta>& saida) const {
    saida.clear();
    if (!Indexavel(P.x) || !Indexavel(P.y) || !Indexavel(P.z)) return;
    std::vector<int> indices = sempre;
    const auto it = celulas.find(Chave{Celula(P.x), Celula(P.y), Celula(P.z)});
    if (it != celulas.end())
      indices.insert(indices.end(), ordinais.begin() + it->second.first, ordinais.begin() + it->second.second);
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (int i : indices) saida.push_back(barras[std::size_t(i)]);
  }
};

ContextoFaixas::ContextoFaixas(Aponta Primeiro)
    : primeiro(Primeiro),
      numeros(Primeiro),
      interiores(std::make_unique<Grelha>()),
      outras(std::make_unique<Grelha>()),
      anterior(activo) {
  Aponta r = Primeiro;
  for (; r && r->Next; r = r->Next) {
    if (r->Tipos == Elmnt) {
      (Interior(*r) ? interiores : outras)->Junta(*r, int(barras.size()));
      barras.push_back(r);
    }
    if (r->Tipos == Elmnt && Interior(*r)) {
      auto [it, novo] = faixas.try_emplace(r->Texto[1].toQString(), r, r);
      if (!novo) it->second.second = r;
    } else if (r->Tipos == Lajes) {
      arestasLaje[r->Texto[1].toQString()].push_back(r);
      arestas.push_back(r);
    }
  }
  interiores->Fecha();
  outras->Fecha();
  fim = r;
  activo = this;
}

ContextoFaixas::~ContextoFaixas() { activo = anterior; }

ContextoFaixas* ContextoFaixas::Activo() { return activo; }

int ContextoFaixas::Numero(const Apontar* barra) const {
  try {
    return numeros.Numero(barra);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

void ContextoFaixas::Candidatos(const Ponto& P, bool interior, std::vector<Aponta>& saida) const {
  (interior ? interiores : outras)->Candidatos(P, barras, saida);
}

bool ContextoFaixas::BarrasSobre(const Ponto& A, const Ponto& B, std::vector<Aponta>& saida) const {
  saida.clear();
  const double L = std::sqrt((B.x - A.x) * (B.x - A.x) + (B.y - A.y) * (B.y - A.y) + (B.z - A.z) * (B.z - A.z));
  if (!(L >= 0.001)) return false;
  // A bar lies on the segment when the distances from its ends to A and B add up to
  // L within 0.0001: its ends are then within sqrt(L * 0.0001) of the segment.
  const double folga = std::sqrt((L + 0.001) * 0.001) + 0.01;
  const Ponto lo{std::min(A.x, B.x) - folga, std::min(A.y, B.y) - folga, std::min(A.z, B.z) - folga};
  const Ponto hi{std::max(A.x, B.x) + folga, std::max(A.y, B.y) + folga, std::max(A.z, B.z) + folga};
  for (double v : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z})
    if (!Grelha::Indexavel(v)) return false;
  std::vector<int> indices;
  if (!interiores->Junta(lo, hi, indices) || !outras->Junta(lo, hi, indices)) return false;
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (int i : indices) saida.push_back(barras[std::size_t(i)]);
  return true;
}

Aponta ContextoFaixas::PrimeiraAresta(const QString& Nome) const {
  const std::vector<Aponta>& v = ArestasLaje(Nome);
  return v.empty() ? nullptr : v.front();
}

Aponta PrimeiraArestaCalculo(const QString& Nome) {
  if (ContextoFaixas* c = ContextoFaixas::Activo()) return c->PrimeiraAresta(Nome);
  const Strng nome(Nome);
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Lajes && r->Texto[1] == nome) return r;
  return nullptr;
}

const MTX3D& ContextoFaixas::EixosLaje(const QString& Nome) {
  auto it = eixos.find(Nome);
  if (it == eixos.end()) {
    MTX3D M;
    try {
      // The floor's first edge and its edges in the model, from the run's tables.
      const TextoProcurado nome(Nome);
      const Aponta lado = PrimeiraAresta(Nome);
      if (lado && nome.Igual(lado->Texto[1])) {
        if (!ladosModelo) ladosModelo = std::make_unique<LadosDasLajes>(ListaModelo);
        DeterminaEixosLaje(*lado, ladosModelo->Lados(nome), M);
      } else {
        DeterminaEixosLaje(primeiro, Nome, M);
      }
    } catch (const FalhaNumerica&) {
      Eixos3D(M, 0, 0, 0);
    }
    it = eixos.emplace(Nome, M).first;
  }
  return it->second;
}

Aponta& ContextoFaixas::CursorFaixa(const QString& Nome) {
  // Nothing before a floor's first interior bar can start one of its strips.
  const auto it = cursores.find(Nome);
  if (it != cursores.end()) return it->second;
  const auto f = faixas.find(Nome);
  return cursores.emplace(Nome, f == faixas.end() ? fim : f->second.first).first->second;
}

Aponta ContextoFaixas::UltimaFaixa(const QString& Nome) const {
  const auto f = faixas.find(Nome);
  return f == faixas.end() ? nullptr : f->second.second;
}

const std::vector<Aponta>& ContextoFaixas::ArestasLaje(const QString& Nome) const {
  static const std::vector<Aponta> nenhuma;
  const auto it = arestasLaje.find(Nome);
  return it == arestasLaje.end() ? nenhuma : it->second;
}

int NumeroBarraPlacas(const Apontar* barra) {
  if (ContextoFaixas* c = ContextoFaixas::Activo()) return c->Numero(barra);
  try {
    return IndiceEntidade(ListaCalculo, barra, Elmnt);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

// ---------------------------------------------------------------------------
// Searches.

bool ProcuraFaixa(const QString& Nome, Aponta& S) {
  const TextoProcurado nome(Nome);
  // Within a run a bar only goes from "Not Dim" to "Dim", so a floor's search never
  // has to look again before the strip it found last.
  ContextoFaixas* c = ContextoFaixas::Activo();
  Aponta inicio = c ? c->CursorFaixa(Nome) : ListaCalculo;
  // With the run's searches, the walk ends after the floor's last interior bar.
  const Aponta ultima = c ? c->UltimaFaixa(Nome) : nullptr;
  for (Aponta r = inicio; r && r->Next && (!c || ultima); r = r->Next) {
    if (r->Tipos == Elmnt && nome.Igual(r->Texto[1]) && Interior(*r) && r->Texto[6] == NotDim) {
      S = r;
      if (c) c->CursorFaixa(Nome) = r;
      return true;
    }
    if (r == ultima) break;
  }
  if (c) c->CursorFaixa(Nome) = c->Fim();
  return false;
}

bool PontoNoPlano(const Apontar& A, const Apontar& B, const Ponto& n) {
  return std::fabs(Escalar(Menos(A.Pontos1, B.Pontos1), n)) < 0.001 &&
         std::fabs(Escalar(Menos(A.Pontos1, B.Pontos2), n)) < 0.001;
}

bool ProximaFaixa(const Apontar& S, Aponta& R) {
  const MTX3D FS = EixosLajeFaixa(S.Texto[1].toQString());
  const Ponto nS = Linha(FS, 1);
  const auto serve = [&](Aponta r) {
    if (r->Tipos != Lajes || r->Texto[1] == S.Texto[1] || !(r->Texto[6] == NotDim)) return false;
    if (!PontoNoPlano(S, *r, nS)) return false;
    const MTX3D FR = EixosLajeFaixa(r->Texto[1].toQString());
    return std::fabs(Escalar(nS, Linha(FR, 1))) > 0.99;
  };
  // The run's searches hold the floor edges of the list in list order.
  if (ContextoFaixas* c = ContextoFaixas::Activo()) {
    for (Aponta r : c->Arestas())
      if (serve(r)) return R = r, true;
    return false;
  }
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (serve(r)) return R = r, true;
  return false;
}

bool ProcuraElementoLaje(const Ponto& P, Aponta& Barra, const Ponto& d) { return ProcuraBarra(P, Barra, d, true); }

bool ProcuraElementoLaje(const Ponto& P, Aponta& Barra, const Ponto& d, const Strng& Laje) {
  return ProcuraBarra(P, Barra, d, true, &Laje);
}

bool ProcuraElementoBordo(const Ponto& P, Aponta& Barra, const Ponto& d) { return ProcuraBarra(P, Barra, d, false); }

void ProjectaFaixa(const Apontar& S, MTX3D& Eixos, double& AnguloH, double& AnguloV) {
  Eixos = EixosDe(S);
  AnguloH = AnguloEditRadianos(EstadoJanelaPlacas.Edit1);
  AnguloV = AnguloEditRadianos(EstadoJanelaPlacas.Edit2);
  MTX3D Vista;
  Eixos3D(Vista, AnguloH, AnguloV, 0);
  EstadoJanelaPlacas.VistaDim = Linha(Vista, 1);
  EstadoJanelaPlacas.OrigemDim = {8, 0, 0};
  EstadoJanelaPlacas.VectorVista3Dim = {};
  EstadoJanelaPlacas.VectorVista4Dim = {};
}

void EnvolventeFaixa3(int n, const Apontar& C, double x, double& B, double& A, double& Asw, double& Momento) {
  EnvolventeFaixa(n, C, x, true, B, A, Asw, Momento);
}

void EnvolventeFaixa2(int n, const Apontar& C, double x, double& B, double& A, double& Asw, double& Momento) {
  EnvolventeFaixa(n, C, x, false, B, A, Asw, Momento);
}

// ---------------------------------------------------------------------------
// The strip walk.

void PercorreFaixa(Aponta S, PontoDimensionamento*& Sentinela, const MTX3D& A, double Passo, const MTX3D& A2) {
  if (!S || !Sentinela || !(Passo > 0) || !std::isfinite(Passo)) return;
  const Ponto a = Linha(A, 1);
  const Ponto a2 = Linha(A2, 2);
  Ponto o1 = Vezes(0.001, a), o2{};
  Aponta C = S, Cp = S;
  // The bar the strip went on into at the end of the step before: a step whose start
  // lies just past the end of a last piece shorter than a step (a grid line within a
  // step of the floor's edge) is still on that piece, and the strip ends at its far
  // end, at the support, not at the piece before it.
  Aponta entrou = nullptr;
  MTX3D M = EixosDe(*S);
  const bool curta = !(DeterminaDistancia(S->Pontos1, S->Pontos2) >= 0.1);
  // A strip never holds more steps than its bars can carry; the bound only keeps
  // a corrupt list from running on.
  for (long passo = 0; passo < 10000000; ++passo) {
    PontoDimensionamento* T = Sentinela;
    o2 = Soma(o2, Vezes(Passo, a));
    T->PontoSeccao = Soma(S->Pontos1, o1);
    T->PontoFim = Soma(S->Pontos1, o2);

    Cp = C;
    // A strip stays on its own floor: a co-planar floor beyond its edge has its own.
    Aponta achada = nullptr;
    if (ProcuraElementoLaje(T->PontoSeccao, achada, a, S->Texto[1]))
      C = achada;
    else if (entrou)
      C = entrou;
    const int n = NumeroBarraPlacas(C);
    if (DeterminaDistancia(C->Pontos1, Cp->Pontos1) >= 0.001) M = EixosDe(*C);

    const double x = DeterminaDistancia(C->Pontos1, T->PontoSeccao);
    double B3 = 0, A3 = 0, B2 = 0, A2v = 0, m3 = 0, m2 = 0, asw = 0;
    EnvolventeFaixa3(n, *C, x, B3, A3, asw, m3);
    EnvolventeFaixa2(n, *C, x, B2, A2v, asw, m2);
    T->AsP3 = B3;
    T->AsN3 = A3;
    T->AsP2 = B2;
    T->AsN2 = A2v;
    T->MomentoFaixa3() = m3;
    T->MomentoFaixa2() = m2;
    T->AngBarra = C->Ang;
    T->BBarra = C->Int[2];
    T->HBarra = C->Int[3];
    T->NumBarra = n;
    T->Passo = Passo;

    Aponta N = nullptr;
    const bool achouN = ProcuraElementoLaje(T->PontoFim, N, a, S->Texto[1]);
    if (curta) {
      S->Texto[6] = Dim;
      MensagemPlacas(QStringLiteral("Founded slab elements with 0,10m, can produce error on element!"));
    }
    // The strip ends at the far end of its last bar: the bar of this sample when it
    // is one of the strip's (its section and axes), so that a short last piece at a
    // support is covered to the support; the bar of the step before otherwise.
    const bool eixosSeguem = std::fabs(Escalar(a2, Linha(M, 2))) >= 0.99;
    const auto encaixa = [&] {
      const Apontar& U = eixosSeguem && C->Int[3] == S->Int[3] && C->Int[2] == S->Int[2] ? *C : *Cp;
      T->PontoFim = Escalar(Menos(U.Pontos2, U.Pontos1), a) >= 0 ? U.Pontos2 : U.Pontos1;
    };
    bool fim = false;
    if ((achouN && (N->Int[3] != S->Int[3] || N->Int[2] != S->Int[2])) || !eixosSeguem) {
      encaixa();
      fim = true;
    } else {
      if (achouN) {
        N->Texto[6] = Dim;
        entrou = N;
      } else {
        N = C;
        encaixa();
        fim = true;
      }
      const int n2 = NumeroBarraPlacas(N);
      const double x2 = DeterminaDistancia(N->Pontos1, T->PontoFim);
      double b3 = 0, a3 = 0, b2 = 0, a2v = 0, mm3 = 0, mm2 = 0;
      EnvolventeFaixa3(n2, *N, x2, b3, a3, asw, mm3);
      EnvolventeFaixa2(n2, *N, x2, b2, a2v, asw, mm2);
      MaiorModulo(T->AsP3, b3);
      MaiorModulo(T->AsN3, a3);
      MaiorModulo(T->AsP2, b2);
      MaiorModulo(T->AsN2, a2v);
      MaiorModulo(T->MomentoFaixa3(), mm3);
      MaiorModulo(T->MomentoFaixa2(), mm2);
    }

    PontoDimensionamento* novo = NovoPontoDimensionamento();
    novo->Last = T;
    T->Next = novo;
    Sentinela = novo;
    FimListaPontosDimensionamento = novo;
    o1 = Soma(o1, Vezes(Passo, a));
    if (fim) return;
  }
}

// ---------------------------------------------------------------------------
// Zones.

namespace {

struct Serie {
  double PontoDimensionamento::*valor;
  bool PontoDimensionamento::*maximo;
  bool PontoDimensionamento::*minimo;
};

void MarcaSerie(PontoDimensionamento* Primeiro, const Serie& s, double& extremo) {
  extremo = 0;
  double D = 0;
  for (PontoDimensionamento* p = Primeiro; p && p->Next; p = p->Next) {
    const double v = p->*s.valor;
    const double seguinte = p->Next->Next ? p->Next->*s.valor : 0.0;
    bool& mx = p->*s.maximo;
    bool& mn = p->*s.minimo;
    mx = mn = false;
    if (p == Primeiro) {
      if (std::fabs(v) <= std::fabs(seguinte))
        mn = true;
      else
        mx = true;
      if (std::fabs(v) < 1e-7) mn = true;
      D = seguinte - v;
    } else if (!p->Next->Next) {
      if (D <= 0)
        mn = true;
      else
        mx = true;
      if (std::fabs(v) < 1e-7) mn = true;
      D = seguinte - v;
    } else {
      const double D1 = seguinte - v;
      if (D1 * D <= 0) {
        if (D < 0) mn = true;
        if (D > 0 && v > 0.01) mx = true;
      }
      D = D1;
    }
    MaiorModulo(extremo, v);
  }
}

}  // namespace

void MarcaZonasMomento(PontoDimensionamento* Primeiro, PontoDimensionamento*& Ultimo, double& EN3, double& EP3,
                       double& EN2, double& EP2) {
  using P = PontoDimensionamento;
  MarcaSerie(Primeiro, {&P::AsN3, &P::MarcaMaxN3, &P::MarcaMinN3}, EN3);
  MarcaSerie(Primeiro, {&P::AsP3, &P::MarcaMaxP3, &P::MarcaMinP3}, EP3);
  MarcaSerie(Primeiro, {&P::AsN2, &P::MarcaMaxN2, &P::MarcaMinN2}, EN2);
  MarcaSerie(Primeiro, {&P::AsP2, &P::MarcaMaxP2, &P::MarcaMinP2}, EP2);
  Ultimo = nullptr;
  PontoDimensionamento* p = Primeiro;
  while (p && p->Next) p = p->Next;
  if (p && p->Last && p != Primeiro) Ultimo = p->Last;
}
