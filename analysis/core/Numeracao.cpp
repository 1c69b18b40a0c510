// Node and equation numbering.
#include "analysis/core/Numeracao.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

constexpr double Tolerancia = 0.001;
// Twice the tolerance: two points closer than it lie in the same or in
// neighbouring cells whatever the rounding of the division.
constexpr double Lado = 0.002;
constexpr double MaiorCoordenada = 1e12;

bool Indexavel(const Ponto& p) {
  return std::fabs(p.x) <= MaiorCoordenada && std::fabs(p.y) <= MaiorCoordenada && std::fabs(p.z) <= MaiorCoordenada;
}

struct Chave {
  std::int64_t i, j, k;
  bool operator==(const Chave&) const = default;
};
struct Dispersao {
  std::size_t operator()(const Chave& c) const noexcept {
    std::uint64_t h = static_cast<std::uint64_t>(c.i) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(c.j) + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(c.k) + 0x94D049BB133111EBULL + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};
Chave Celula(const Ponto& p) {
  return Chave{static_cast<std::int64_t>(std::floor(p.x / Lado)), static_cast<std::int64_t>(std::floor(p.y / Lado)),
               static_cast<std::int64_t>(std::floor(p.z / Lado))};
}

// Grid of the nodes of ListaNos (in list order within a cell), rebuilt when the
// list is not the one it was made for. Not valid when a coordinate cannot be
// indexed: the searches then walk the list.
struct GrelhaNos {
  const NoEstrutura* cabeca = nullptr;
  bool valida = false;
  std::vector<NoEstrutura*> nos;
  std::unordered_map<Chave, std::vector<int>, Dispersao> celulas;
  void Limpa(const NoEstrutura* c) {
    cabeca = c;
    valida = true;
    nos.clear();
    celulas.clear();
  }
  void Junta(NoEstrutura* n) {
    const Ponto P{n->x, n->y, n->z};
    if (!Indexavel(P)) valida = false;
    if (!valida) return;
    celulas[Celula(P)].push_back(static_cast<int>(nos.size()));
    nos.push_back(n);
  }
  // Index of the first node (list order) whose distance to P passes `perto`; -1 when none.
  template <class F>
  int Primeiro(const Ponto& P, F perto) const {
    const Chave c = Celula(P);
    int melhor = -1;
    for (std::int64_t di = -1; di <= 1; ++di)
      for (std::int64_t dj = -1; dj <= 1; ++dj)
        for (std::int64_t dk = -1; dk <= 1; ++dk) {
          const auto it = celulas.find(Chave{c.i + di, c.j + dj, c.k + dk});
          if (it == celulas.end()) continue;
          for (int i : it->second) {
            if (melhor != -1 && i >= melhor) break;
            const NoEstrutura* n = nos[static_cast<size_t>(i)];
            if (perto(DistanciaPontos(Ponto{n->x, n->y, n->z}, P))) {
              melhor = i;
              break;
            }
          }
        }
    return melhor;
  }
};

GrelhaNos& Grelha() {
  static GrelhaNos g;
  return g;
}

NoEstrutura* NovoNo() { return new NoEstrutura(); }

// Stores P in the sentinel and appends a new sentinel.
void AcrescentaNo(const Ponto& P) {
  NoEstrutura* novo = FimListaNos;
  FimListaNos->x = P.x;
  FimListaNos->y = P.y;
  FimListaNos->z = P.z;
  NoEstrutura* s = NovoNo();
  s->Last = FimListaNos;
  FimListaNos->Next = s;
  FimListaNos = s;
  Grelha().Junta(novo);
}

Ponto PontoDoNo(const NoEstrutura* n) { return Ponto{n->x, n->y, n->z}; }

// Whether some node so far lies strictly closer than the tolerance to P.
bool HaNoPerto(const Ponto& P) {
  const GrelhaNos& g = Grelha();
  if (g.valida && g.cabeca == ListaNos && Indexavel(P))
    return g.Primeiro(P, [](double d) { return d < Tolerancia; }) >= 0;
  bool perto = false;
  for (NoEstrutura* n = ListaNos; n->Next; n = n->Next)
    if (DistanciaPontos(PontoDoNo(n), P) < Tolerancia) perto = true;
  return perto;
}

}  // namespace

int NumeraNos(Aponta Lista) {
  for (NoEstrutura* p = ListaNos; p;) {
    NoEstrutura* s = p->Next;
    delete p;
    p = s;
  }
  ListaNos = FimListaNos = NovoNo();
  Grelha().Limpa(ListaNos);
  int conta = 0;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    if (!ListaNos->Next) {
      AcrescentaNo(e->Pontos1);
      AcrescentaNo(e->Pontos2);
      conta += 2;
    }
    const bool perto1 = HaNoPerto(e->Pontos1), perto2 = HaNoPerto(e->Pontos2);
    if (!perto1) {
      AcrescentaNo(e->Pontos1);
      ++conta;
    }
    if (!perto2) {
      AcrescentaNo(e->Pontos2);
      ++conta;
    }
  }
  return conta;
}

NoEstrutura* ProcuraNo(const Ponto& P) {
  const GrelhaNos& g = Grelha();
  if (g.valida && g.cabeca == ListaNos && ListaNos && Indexavel(P)) {
    const int i = g.Primeiro(P, [](double d) { return d <= Tolerancia; });
    return i >= 0 ? g.nos[static_cast<size_t>(i)] : nullptr;
  }
  for (NoEstrutura* n = ListaNos; n && n->Next; n = n->Next)
    if (DistanciaPontos(PontoDoNo(n), P) <= Tolerancia) return n;
  return nullptr;
}

void NumeraEquacoes(Aponta Lista) {
  NumeraNos(Lista);
  const int nbars = ContaElementos(Lista);
  NumerosCodigo.assign(static_cast<size_t>(nbars) + 1, std::array<int, 13>{});
  int contador = 1;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Apoio) continue;
    NoEstrutura* no = ProcuraNo(e->Pontos1);
    if (!no) continue;  // a support at no bar end numbers nothing
    bool todos = true;
    for (int k = 1; k <= 6; ++k) todos = todos && e->Int[k] == 1.0;
    if (todos)
      for (int k = 1; k <= 6; ++k) no->NumEq[k] = 0;
    for (int k = 1; k <= 6; ++k) {
      if (e->Int[k] != 0.0) continue;
      for (int j = 1; j < k; ++j)
        if (no->NumEq[j] == -1) no->NumEq[j] = 0;
      no->NumEq[k] = contador++;
      for (int j = k + 1; j <= 6; ++j) no->NumEq[j] = 0;
    }
  }
  for (NoEstrutura* n = ListaNos; n->Next; n = n->Next) {
    bool livre = false;
    for (int k = 1; k <= 6; ++k) livre = livre || n->NumEq[k] == -1;
    if (!livre) continue;
    for (int k = 1; k <= 6; ++k) n->NumEq[k] = contador++;
  }
  const NumeracaoBarras numeros(Lista);
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    const int i = numeros.Numero(e);
    if (i < 1 || i > nbars) continue;
    const NoEstrutura* n1 = ProcuraNo(e->Pontos1);
    const NoEstrutura* n2 = ProcuraNo(e->Pontos2);
    auto& linha = NumerosCodigo[static_cast<size_t>(i)];
    for (int k = 1; k <= 6; ++k) {
      linha[static_cast<size_t>(k)] = n1 ? n1->NumEq[k] : 0;
      linha[static_cast<size_t>(k) + 6] = n2 ? n2->NumEq[k] : 0;
    }
  }
  NumEquacoes = contador - 1;
  BarrasNumeradas = nbars;
}

NoEstrutura* NoDaEquacao(int eq, int& direccao) {
  for (NoEstrutura* n = ListaNos; n && n->Next; n = n->Next)
    for (int k = 1; k <= 6; ++k)
      if (n->NumEq[k] == eq) {
        direccao = k;
        return n;
      }
  direccao = 0;
  return nullptr;
}

QString NomeDireccao(int direccao) {
  static const char* nomes[] = {"", "dx", "dy", "dz", "rx", "ry", "rz"};
  return direccao >= 1 && direccao <= 6 ? QString::fromLatin1(nomes[direccao]) : QString();
}
