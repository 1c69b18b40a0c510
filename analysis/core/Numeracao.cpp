// Node and equation numbering.
#include "analysis/core/Numeracao.h"

#include "analysis/core/GrelhaPontos.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/VistaRegistos.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Tolerancia = 0.001;

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Grid of the nodes of ListaNos (first node in list order wins), for the list it
// was made for. Not valid when a coordinate is not finite: the searches then walk
// the list as they always did.
struct GrelhaNos {
  const NoEstrutura* cabeca = nullptr;
  bool valida = false;
  GrelhaPontos<NoEstrutura*> grelha{Tolerancia, true};
  void Limpa(const NoEstrutura* c) {
    cabeca = c;
    valida = true;
    grelha = GrelhaPontos<NoEstrutura*>(Tolerancia, true);
  }
  void Junta(NoEstrutura* n) {
    const Ponto P{n->x, n->y, n->z};
    if (!Finito(P)) valida = false;
    if (valida) grelha.Junta(P, n);
  }
  bool Serve(const Ponto& P) const { return valida && cabeca == ListaNos && ListaNos && Finito(P); }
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

// Among the nodes so far: the first within the tolerance of P (the node
// ProcuraNo finds, as no later node can come before it) and whether some node lies
// strictly closer than the tolerance.
struct Vizinhanca {
  NoEstrutura* primeiro = nullptr;
  bool perto = false;
};
Vizinhanca Procura(const Ponto& P) {
  Vizinhanca v;
  if (Grelha().Serve(P)) {
    std::uint64_t melhor = 0;
    Grelha().grelha.ParaCadaCandidato(P, [&](std::uint64_t ordem, const Ponto& Q, NoEstrutura* n) {
      const double d = DistanciaPontos(Q, P);
      if (d < Tolerancia) v.perto = true;
      if (d <= Tolerancia && (!v.primeiro || ordem < melhor)) {
        v.primeiro = n;
        melhor = ordem;
      }
    });
    return v;
  }
  for (NoEstrutura* n = ListaNos; n->Next; n = n->Next) {
    const double d = DistanciaPontos(PontoDoNo(n), P);
    if (d < Tolerancia) v.perto = true;
    if (d <= Tolerancia && !v.primeiro) v.primeiro = n;
  }
  return v;
}

// The nodes ProcuraNo finds for the ends of each bar (list order), as NumeraNos
// last found them.
std::vector<std::pair<NoEstrutura*, NoEstrutura*>>& NosDasBarras() {
  static std::vector<std::pair<NoEstrutura*, NoEstrutura*>> v;
  return v;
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
  auto& nos = NosDasBarras();
  nos.clear();
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    if (!ListaNos->Next) {
      AcrescentaNo(e->Pontos1);
      AcrescentaNo(e->Pontos2);
      conta += 2;
    }
    const Vizinhanca v1 = Procura(e->Pontos1), v2 = Procura(e->Pontos2);
    NoEstrutura* novo1 = nullptr;
    NoEstrutura* novo2 = nullptr;
    if (!v1.perto) {
      novo1 = FimListaNos;
      AcrescentaNo(e->Pontos1);
      ++conta;
    }
    if (!v2.perto) {
      novo2 = FimListaNos;
      AcrescentaNo(e->Pontos2);
      ++conta;
    }
    // A node made here comes after every node there was; of the two, the first end's.
    const auto serve = [](NoEstrutura* n, const Ponto& P) {
      return n && DistanciaPontos(PontoDoNo(n), P) <= Tolerancia ? n : nullptr;
    };
    NoEstrutura* n1 = v1.primeiro ? v1.primeiro : serve(novo1, e->Pontos1);
    NoEstrutura* n2 = v2.primeiro;
    if (!n2) n2 = serve(novo1, e->Pontos2) ? novo1 : serve(novo2, e->Pontos2);
    nos.emplace_back(n1, n2);
  }
  return conta;
}

NoEstrutura* ProcuraNo(const Ponto& P) {
  if (Grelha().Serve(P)) {
    NoEstrutura* const* n =
        Grelha().grelha.ProcuraCom(P, [&](const Ponto& Q) { return DistanciaPontos(Q, P) <= Tolerancia; });
    return n ? *n : nullptr;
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
  // NumeraNos above found every bar's end nodes, in list order.
  const auto& nos = NosDasBarras();
  size_t ordinal = 0;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    const auto [n1, n2] = nos[ordinal++];
    const int i = numeros.Numero(e);
    if (i < 1 || i > nbars) continue;
    auto& linha = NumerosCodigo[static_cast<size_t>(i)];
    for (int k = 1; k <= 6; ++k) {
      linha[static_cast<size_t>(k)] = n1 ? n1->NumEq[k] : 0;
      linha[static_cast<size_t>(k) + 6] = n2 ? n2->NumEq[k] : 0;
    }
  }
  NumEquacoes = contador - 1;
  BarrasNumeradas = nbars;
}

int ExtremosNoMesmoNo(int k) {
  const auto& nos = NosDasBarras();
  if (k < 1 || static_cast<size_t>(k) > nos.size()) return -1;
  const auto& [n1, n2] = nos[static_cast<size_t>(k) - 1];
  return n1 == n2 ? 1 : 0;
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
