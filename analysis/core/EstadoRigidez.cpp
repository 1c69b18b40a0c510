// State of the stiffness step: node list, code numbers, equation count, T matrices.
#include "analysis/core/EstadoRigidez.h"

#include "analysis/core/Rigidez.h"

NoEstrutura* ListaNos = nullptr;
NoEstrutura* FimListaNos = nullptr;
MTRZ_Type1 NumerosCodigo;
int NumEquacoes = 0;
MTRZ_Type4 MatrizesT;
MTRZ RigidezGlobal;
int BarrasNumeradas = -1;
std::vector<std::pair<Ponto, Ponto>> ExtremosNumerados;
bool RigidezConcluida = false;

// Walks the bars in list order and compares each with the saved ends by exact coordinate equality.
// Example: three saved bars against a list with two gives i = 2 and false.
bool NumeracaoDaLista(Aponta Lista) {
  if (!RigidezConcluida) return false;
  size_t i = 0;
  // The record with no Next is the list's end record and is skipped, as in
  // GuardaExtremosFactorizados, so both walks count the same bars.
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    if (i >= ExtremosNumerados.size()) return false;
    const auto& [a, b] = ExtremosNumerados[i++];
    if (a.x != e->Pontos1.x || a.y != e->Pontos1.y || a.z != e->Pontos1.z || b.x != e->Pontos2.x ||
        b.y != e->Pontos2.y || b.z != e->Pontos2.z)
      return false;
  }
  return i == ExtremosNumerados.size();
}

void GuardaExtremosFactorizados(Aponta Lista) {
  ExtremosNumerados.clear();
  for (Aponta e = Lista; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) ExtremosNumerados.emplace_back(e->Pontos1, e->Pontos2);
}

void ReiniciaEstadoRigidez() {
  for (NoEstrutura* p = ListaNos; p;) {
    // Next is read before the delete, and the sentinel node is freed too.
    NoEstrutura* s = p->Next;
    delete p;
    p = s;
  }
  ListaNos = FimListaNos = nullptr;
  NumerosCodigo.clear();
  NumEquacoes = 0;
  MatrizesT.clear();
  RigidezGlobal.clear();
  // -1 matches no bar count, so the old numbering is never taken for the present list.
  BarrasNumeradas = -1;
  ExtremosNumerados.clear();
  RigidezConcluida = false;
  LimpaRigidezElementos();
  EsqueceFactorGuardado();
  MatrizGlobal() = MatrizEsparsa{};
  OrcamentoMemoriaSolver() = OrcamentoMemoriaInicial;
}
