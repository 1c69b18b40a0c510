// Deletion of matching records from an entity list, journaled on the model list.
#include "workspace/core/Apagar.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/EstadoWorkspace.h"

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

  for (const Apontar& s : seleccao) {
    std::int32_t posicao = 0;
    for (Aponta p = Primeiro_Aux; p && p->Next;) {
      if (ExtremosCoincidem(*p, s) && PassaTipo(*p, Tipo, Todos, nome)) {
        if (journal) JournalApagado(*p, grupo, posicao);
        p = RemoveRegisto(Primeiro_Aux, p);
        if (modelo) ListaModelo = Primeiro_Aux;
        if (calculo) ListaCalculo = Primeiro_Aux;
      } else {
        p = p->Next;
        ++posicao;
      }
    }
  }
  ModeloAlterado();
}
