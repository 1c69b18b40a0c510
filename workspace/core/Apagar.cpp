// Deletion of matching records from an entity list, journaled on the model list.
#include "workspace/core/Apagar.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/CelulaGrelha.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {
constexpr double Tolerancia = 0.0001;
}  // namespace

bool ExtremosCoincidem(const Apontar& p, const Apontar& s) {
  const bool directo = DeterminaDistancia(p.Pontos1, s.Pontos1) < Tolerancia &&
                       DeterminaDistancia(p.Pontos2, s.Pontos2) < Tolerancia;
  if (directo) return true;
  return DeterminaDistancia(p.Pontos1, s.Pontos2) < Tolerancia &&
         DeterminaDistancia(p.Pontos2, s.Pontos1) < Tolerancia;
}

namespace {
bool PassaTipo(const Apontar& p, Def_Car Tipo, bool Todos, const Strng& nome) {
  if (p.Tipos != Tipo && !Todos) return false;
  if (p.Tipos == Cargas) return Todos || p.Texto[1] == nome;
  return Tipo != Cargas;
}

}  // namespace

void JournalApagado(const Apontar& p, std::int32_t grupo, std::int32_t posicao) {
  RegistoDesfazer j;
  j.Operacao = OperacaoApagado;
  CopiaDados(j, p);
  j.NumUndo = grupo;
  j.Posicao = posicao;
  AcrescentaDesfazer(j);
}

namespace {

// The selected records found by the 1 m cells that hold their first end: the
// records that may coincide with a record of the list are those with their first
// end in the cells around either end of it. A selected record with an end that is
// not a finite, moderate number (whose distances read "near" or cannot be placed
// in a cell) is a candidate for every record.
class IndiceSeleccao {
 public:
  explicit IndiceSeleccao(const std::vector<Apontar>& s) : seleccao(s) {
    for (int i = 0; i < static_cast<int>(s.size()); ++i) {
      Chave k;
      if (Colocavel(s[static_cast<size_t>(i)]) && Celula(s[static_cast<size_t>(i)].Pontos1, k))
        celulas[k].push_back(i);
      else
        sempre.push_back(i);
    }
  }
  // The first selected record (in selection order) whose ends coincide with p's; -1 when none.
  int Primeiro(const Apontar& p) const {
    int melhor = -1;
    auto experimenta = [&](int i) {
      if ((melhor < 0 || i < melhor) && ExtremosCoincidem(p, seleccao[static_cast<size_t>(i)])) melhor = i;
    };
    for (int i : sempre) experimenta(i);
    if (!Colocavel(p)) {
      for (int i = 0; i < static_cast<int>(seleccao.size()); ++i) experimenta(i);
      return melhor;
    }
    for (const Ponto& q : {p.Pontos1, p.Pontos2}) {
      const double m = 2 * Tolerancia;
      const std::int64_t x0 = Piso(q.x - m), x1 = Piso(q.x + m), y0 = Piso(q.y - m), y1 = Piso(q.y + m),
                         z0 = Piso(q.z - m), z1 = Piso(q.z + m);
      for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y)
          for (std::int64_t z = z0; z <= z1; ++z) {
            const auto c = celulas.find({x, y, z});
            if (c != celulas.end())
              for (int i : c->second) experimenta(i);
          }
    }
    return melhor;
  }

 private:
  using Chave = CelulaGrelha;
  using Dispersao = DispersaoCelula;
  static constexpr double Limite = 1e15;
  static bool Moderado(const Ponto& p) {
    return std::fabs(p.x) < Limite && std::fabs(p.y) < Limite && std::fabs(p.z) < Limite;
  }
  static bool Colocavel(const Apontar& r) { return Moderado(r.Pontos1) && Moderado(r.Pontos2); }
  static std::int64_t Piso(double v) { return static_cast<std::int64_t>(std::floor(v)); }
  static bool Celula(const Ponto& p, Chave& k) {
    if (!Moderado(p)) return false;
    k = {Piso(p.x), Piso(p.y), Piso(p.z)};
    return true;
  }
  const std::vector<Apontar>& seleccao;
  std::unordered_map<Chave, std::vector<int>, Dispersao> celulas;
  std::vector<int> sempre;
};

// Counts of deleted records before a position of the list as it was (a Fenwick tree).
class Contagem {
 public:
  explicit Contagem(int n) : t(static_cast<size_t>(n) + 1, 0) {}
  void Marca(int i) {
    for (++i; i < static_cast<int>(t.size()); i += i & -i) ++t[static_cast<size_t>(i)];
  }
  int Antes(int i) const {
    int s = 0;
    for (; i > 0; i -= i & -i) s += t[static_cast<size_t>(i)];
    return s;
  }

 private:
  std::vector<int> t;
};

}  // namespace

void Apagar(Aponta& Primeiro_Aux, Def_Car Tipo, bool Todos, const QString& TextCarga) {
  // Work on copies of the selection: the list worked on may hold the selected records.
  std::vector<Apontar> seleccao;
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Apontar c;
    CopiaDadosEntidade(c, *s);
    seleccao.push_back(c);
  }
  const bool modelo = Primeiro_Aux && Primeiro_Aux == ListaModelo;
  const bool calculo = Primeiro_Aux && Primeiro_Aux == ListaCalculo;
  const bool journal = modelo && !seleccao.empty();
  const std::int32_t grupo = journal ? ++NivelDesfazer : 0;
  const Strng nome(TextCarga);

  // One walk of the list finds, for every record that goes, the first selected
  // record it coincides with. The records go in the order of the selection and, for
  // one selected record, of the list, each journaled at its place in the list as it
  // then stands: as if the list were walked once per selected record.
  struct Alvo {
    int seleccionado = 0, posicao = 0;
    Aponta registo = nullptr;
  };
  std::vector<Alvo> alvos;
  if (!seleccao.empty()) {
    const IndiceSeleccao indice(seleccao);
    int posicao = 0;
    for (Aponta p = Primeiro_Aux; p && p->Next; p = p->Next, ++posicao) {
      if (!PassaTipo(*p, Tipo, Todos, nome)) continue;
      const int s = indice.Primeiro(*p);
      if (s >= 0) alvos.push_back({s, posicao, p});
    }
  }
  std::stable_sort(alvos.begin(), alvos.end(),
                   [](const Alvo& a, const Alvo& b) { return a.seleccionado < b.seleccionado; });
  int ultima = 0;
  for (const Alvo& a : alvos) ultima = std::max(ultima, a.posicao + 1);
  Contagem apagados(journal ? ultima : 0);
  for (const Alvo& a : alvos) {
    if (journal) {
      JournalApagado(*a.registo, grupo, a.posicao - apagados.Antes(a.posicao));
      apagados.Marca(a.posicao);
    }
    RemoveRegisto(Primeiro_Aux, a.registo);
    if (modelo) ListaModelo = Primeiro_Aux;
    if (calculo) ListaCalculo = Primeiro_Aux;
  }
  ModeloAlterado();
}
