// Node-level elimination orders of the solver.
#include "analysis/core/Ordenacao.h"

#include "analysis/core/EstadoRigidez.h"

#include <suitesparse/amd.h>
#include <suitesparse/cholmod.h>

#include <algorithm>
#include <cstdint>

namespace {

// Node graph (CSR, no self loops, each neighbour once) of the matrix pattern.
struct GrafoNos {
  int nos = 0;
  std::vector<int> inicio;  // [0..nos]
  std::vector<int> viz;
};

GrafoNos Grafo(const MatrizEsparsa& K, const std::vector<int>& grupo, int nos) {
  GrafoNos g;
  g.nos = nos;
  const size_t N = static_cast<size_t>(nos);
  // The equations of each node.
  std::vector<int> primeira(N + 1, 0), eqs(static_cast<size_t>(std::max(K.n, 0)));
  for (int c = 1; c <= K.n; ++c) ++primeira[static_cast<size_t>(grupo[static_cast<size_t>(c)]) + 1];
  for (size_t v = 0; v < N; ++v) primeira[v + 1] += primeira[v];
  {
    std::vector<int> pos(primeira.begin(), primeira.end() - 1);
    for (int c = 1; c <= K.n; ++c) eqs[static_cast<size_t>(pos[static_cast<size_t>(grupo[static_cast<size_t>(c)])]++)] = c;
  }
  // Each node's other nodes in its columns, once each (a node's equations repeat
  // every pair many times over); then both directions, sorted.
  std::vector<int> marca(N, -1);
  std::vector<std::pair<int, int>> arestas;
  for (int b = 0; b < nos; ++b)
    for (int k = primeira[static_cast<size_t>(b)]; k < primeira[static_cast<size_t>(b) + 1]; ++k) {
      const int c = eqs[static_cast<size_t>(k)];
      for (std::int64_t e = K.inicio[static_cast<size_t>(c) - 1]; e < K.inicio[static_cast<size_t>(c)]; ++e) {
        const int a = grupo[static_cast<size_t>(K.linha[static_cast<size_t>(e)])];
        if (a == b || marca[static_cast<size_t>(a)] == b) continue;
        marca[static_cast<size_t>(a)] = b;
        arestas.emplace_back(a, b);
      }
    }
  std::vector<int> grau(N + 1, 0);
  for (const auto& [a, b] : arestas) {
    ++grau[static_cast<size_t>(a) + 1];
    ++grau[static_cast<size_t>(b) + 1];
  }
  for (size_t v = 0; v < N; ++v) grau[v + 1] += grau[v];
  std::vector<int> viz(static_cast<size_t>(grau[N]));
  {
    std::vector<int> pos(grau.begin(), grau.end() - 1);
    for (const auto& [a, b] : arestas) {
      viz[static_cast<size_t>(pos[static_cast<size_t>(a)]++)] = b;
      viz[static_cast<size_t>(pos[static_cast<size_t>(b)]++)] = a;
    }
  }
  g.inicio.assign(N + 1, 0);
  g.viz.reserve(viz.size());
  for (size_t v = 0; v < N; ++v) {
    const auto ini = viz.begin() + grau[v], fim = viz.begin() + grau[v + 1];
    std::sort(ini, fim);
    const auto u = std::unique(ini, fim);
    g.viz.insert(g.viz.end(), ini, u);
    g.inicio[v + 1] = static_cast<int>(g.viz.size());
  }
  return g;
}

int NumeroGrupos(const std::vector<int>& grupo) {
  int m = -1;
  for (size_t i = 1; i < grupo.size(); ++i) m = std::max(m, grupo[i]);
  return m + 1;
}

std::vector<int> Expande(const std::vector<int>& ordemNos, const std::vector<int>& grupo, int nos) {
  std::vector<std::vector<int>> eqs(static_cast<size_t>(nos));
  for (size_t i = 1; i < grupo.size(); ++i) eqs[static_cast<size_t>(grupo[i])].push_back(static_cast<int>(i));
  std::vector<int> ordem;
  ordem.reserve(grupo.empty() ? 0 : grupo.size() - 1);
  for (int v : ordemNos)
    for (int e : eqs[static_cast<size_t>(v)]) ordem.push_back(e);
  return ordem;
}

}  // namespace

std::vector<int> GruposDasEquacoes(int n, std::vector<Ponto>* pontos) {
  if (pontos) pontos->clear();
  std::vector<int> grupo(static_cast<size_t>(std::max(n, 0)) + 1, -1);
  bool certo = true;
  int g = 0, vistas = 0;
  for (NoEstrutura* no = ListaNos; certo && no && no->Next; no = no->Next) {
    bool algum = false;
    for (int k = 1; k <= 6; ++k) {
      const int e = no->NumEq[k];
      if (e < 1) continue;
      if (e > n || grupo[static_cast<size_t>(e)] != -1) {
        certo = false;
        break;
      }
      grupo[static_cast<size_t>(e)] = g;
      algum = true;
      ++vistas;
    }
    if (algum) {
      ++g;
      if (pontos) pontos->push_back(Ponto{no->x, no->y, no->z});
    }
  }
  if (!certo || vistas != n) {
    for (int e = 1; e <= n; ++e) grupo[static_cast<size_t>(e)] = e - 1;
    if (pontos) pontos->clear();
  }
  return grupo;
}

namespace {

// The groups relabelled in point order (z, y, x) when the points are known, so
// that no order below depends on the order in which the bars were drawn.
std::vector<int> GruposPorPontos(const std::vector<int>& grupoDado, const std::vector<Ponto>& pontos, int nos) {
  // Nodes relabelled in point order (z, y, x) when the points are known.
  std::vector<int> rotulo(static_cast<size_t>(nos)), antigo(static_cast<size_t>(nos));
  for (int v = 0; v < nos; ++v) antigo[static_cast<size_t>(v)] = v;
  if (static_cast<int>(pontos.size()) == nos)
    std::stable_sort(antigo.begin(), antigo.end(), [&](int a, int b) {
      const Ponto &p = pontos[static_cast<size_t>(a)], &q = pontos[static_cast<size_t>(b)];
      if (p.z != q.z) return p.z < q.z;
      if (p.y != q.y) return p.y < q.y;
      return p.x < q.x;
    });
  for (int v = 0; v < nos; ++v) rotulo[static_cast<size_t>(antigo[static_cast<size_t>(v)])] = v;
  std::vector<int> grupo(grupoDado.size());
  for (size_t e = 1; e < grupo.size(); ++e) grupo[e] = rotulo[static_cast<size_t>(grupoDado[e])];
  return grupo;
}

// Minimum degree (AMD) of the node graph; the identity when it fails.
std::vector<int> MinimoGrau(const GrafoNos& g) {
  const int nos = g.nos;
  std::vector<int> P(static_cast<size_t>(nos));
  if (nos > 0 && amd_order(nos, g.inicio.data(), g.viz.empty() ? nullptr : g.viz.data(), P.data(), nullptr,
                           nullptr) >= AMD_OK)
    return P;
  for (int v = 0; v < nos; ++v) P[static_cast<size_t>(v)] = v;
  return P;
}

// A nested dissection of the nodes by METIS (through CHOLMOD), and the
// floating-point work of the factor of the node graph in the minimum degree order
// and in that one: the cheaper of the two (the minimum degree order on a tie or
// any failure). On a small graph, or where the minimum degree factor already
// costs little for each node (a slender frame, nearly a band), a dissection
// cannot pay for itself and is not made. METIS is given the pattern whole and
// dissects the graph of the nodes within two bars of each other (A A'): on the
// regular frames tried its order needs 4-17 % less work than one of the node
// graph itself, and 14 % less than CHOLMOD's constrained dissection at 52,000
// equations.
std::vector<int> MenorCusto(const GrafoNos& g, std::vector<int> amd) {
  const int nos = g.nos;
  constexpr int Minimo = 256;
  constexpr double TrabalhoPequeno = 1000.0;  // per node, in the node graph's factor
  if (nos < Minimo || g.viz.empty()) return amd;
  cholmod_common c;
  cholmod_start(&c);
  c.print = 0;
  c.error_handler = nullptr;
  struct Liberta {
    cholmod_common* c;
    cholmod_sparse* A = nullptr;
    cholmod_sparse* S = nullptr;
    ~Liberta() {
      if (A) cholmod_free_sparse(&A, c);
      if (S) cholmod_free_sparse(&S, c);
      cholmod_finish(c);
    }
  } r{&c};
  // The upper part of the pattern (the whole is read as symmetric from it).
  r.A = cholmod_allocate_sparse(static_cast<size_t>(nos), static_cast<size_t>(nos), g.viz.size(), 1, 1, 1,
                                CHOLMOD_PATTERN, &c);
  if (!r.A) return amd;
  std::copy(g.inicio.begin(), g.inicio.end(), static_cast<int*>(r.A->p));
  std::copy(g.viz.begin(), g.viz.end(), static_cast<int*>(r.A->i));
  c.nmethods = 1;
  c.method[0].ordering = CHOLMOD_GIVEN;
  c.supernodal = CHOLMOD_SIMPLICIAL;
  c.postorder = 1;
  const auto trabalho = [&](std::vector<int>& perm) {
    cholmod_factor* L = cholmod_analyze_p(r.A, perm.data(), nullptr, 0, &c);
    if (!L || c.status != CHOLMOD_OK) {
      if (L) cholmod_free_factor(&L, &c);
      return -1.0;
    }
    const double fl = c.fl;
    cholmod_free_factor(&L, &c);
    return fl;
  };
  const double fa = trabalho(amd);
  if (fa >= 0 && fa < TrabalhoPequeno * nos) return amd;
  // METIS reads the whole pattern, both triangles.
  r.S = cholmod_copy(r.A, 0, 0, &c);
  std::vector<int> nd(static_cast<size_t>(nos));
  if (!r.S || !cholmod_metis(r.S, nullptr, 0, 0, nd.data(), &c) || c.status != CHOLMOD_OK) return amd;
  const double fd = trabalho(nd);
  return fa >= 0 && fd >= 0 && fd < fa ? nd : amd;
}

}  // namespace

std::vector<int> OrdemMenorCusto(const MatrizEsparsa& K, const std::vector<int>& grupoDado,
                                 const std::vector<Ponto>& pontos) {
  const int nos = NumeroGrupos(grupoDado);
  const std::vector<int> grupo = GruposPorPontos(grupoDado, pontos, nos);
  GrafoNos g = Grafo(K, grupo, nos);
  // The node order depends on the node graph alone: the last one is kept with its
  // graph and serves again while the graph is the same (a new "Rigidity" of the
  // same frame with other sections or loads).
  struct Ultima {
    GrafoNos g;
    std::vector<int> ordem;
  };
  static Ultima ultima;
  if (g.nos != ultima.g.nos || g.inicio != ultima.g.inicio || g.viz != ultima.g.viz) {
    ultima.ordem = MenorCusto(g, MinimoGrau(g));
    ultima.g = std::move(g);
  }
  return Expande(ultima.ordem, grupo, nos);
}

std::vector<int> OrdemCuthillMcKee(const MatrizEsparsa& K, const std::vector<int>& grupo) {
  const int nos = NumeroGrupos(grupo);
  const GrafoNos g = Grafo(K, grupo, nos);
  auto grau = [&](int v) { return g.inicio[static_cast<size_t>(v) + 1] - g.inicio[static_cast<size_t>(v)]; };
  std::vector<int> nivel(static_cast<size_t>(nos), -1), ordem;
  ordem.reserve(static_cast<size_t>(nos));
  std::vector<char> visto(static_cast<size_t>(nos), 0);
  std::vector<int> fila;
  // Breadth-first levels from v inside its component; answers the last level's
  // node of least degree and the number of levels.
  auto niveis = [&](int v, int& longe) {
    fila.assign(1, v);
    nivel[static_cast<size_t>(v)] = 0;
    for (size_t h = 0; h < fila.size(); ++h) {
      const int u = fila[h];
      for (int e = g.inicio[static_cast<size_t>(u)]; e < g.inicio[static_cast<size_t>(u) + 1]; ++e) {
        const int w = g.viz[static_cast<size_t>(e)];
        if (nivel[static_cast<size_t>(w)] == -1) {
          nivel[static_cast<size_t>(w)] = nivel[static_cast<size_t>(u)] + 1;
          fila.push_back(w);
        }
      }
    }
    const int ult = nivel[static_cast<size_t>(fila.back())];
    longe = fila.back();
    for (int u : fila)
      if (nivel[static_cast<size_t>(u)] == ult && grau(u) < grau(longe)) longe = u;
    for (int u : fila) nivel[static_cast<size_t>(u)] = -1;
    return ult;
  };
  for (int s = 0; s < nos; ++s) {
    if (visto[static_cast<size_t>(s)]) continue;
    // A pseudo-peripheral start: move to the far end while the depth grows.
    int inicio = s, longe = s;
    int prof = niveis(inicio, longe);
    for (int volta = 0; volta < 8; ++volta) {
      int outro = longe;
      const int p = niveis(longe, outro);
      if (p <= prof) break;
      inicio = longe;
      prof = p;
      longe = outro;
    }
    const size_t base = ordem.size();
    ordem.push_back(inicio);
    visto[static_cast<size_t>(inicio)] = 1;
    std::vector<int> viz;
    for (size_t h = base; h < ordem.size(); ++h) {
      const int u = ordem[h];
      viz.clear();
      for (int e = g.inicio[static_cast<size_t>(u)]; e < g.inicio[static_cast<size_t>(u) + 1]; ++e) {
        const int w = g.viz[static_cast<size_t>(e)];
        if (!visto[static_cast<size_t>(w)]) {
          visto[static_cast<size_t>(w)] = 1;
          viz.push_back(w);
        }
      }
      std::stable_sort(viz.begin(), viz.end(), [&](int a, int b) { return grau(a) < grau(b); });
      ordem.insert(ordem.end(), viz.begin(), viz.end());
    }
  }
  std::reverse(ordem.begin(), ordem.end());
  return Expande(ordem, grupo, nos);
}
