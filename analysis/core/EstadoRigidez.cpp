// State of the stiffness step: node list, code numbers, equation count, T matrices.
#include "analysis/core/EstadoRigidez.h"

NoEstrutura* ListaNos = nullptr;
NoEstrutura* FimListaNos = nullptr;
MTRZ_Type1 NumerosCodigo;
int NumEquacoes = 0;
MTRZ_Type4 MatrizesT;
MTRZ RigidezGlobal;
int BarrasNumeradas = -1;

void ReiniciaEstadoRigidez() {
  for (NoEstrutura* p = ListaNos; p;) {
    NoEstrutura* s = p->Next;
    delete p;
    p = s;
  }
  ListaNos = FimListaNos = nullptr;
  NumerosCodigo.clear();
  NumEquacoes = 0;
  MatrizesT.clear();
  RigidezGlobal.clear();
  BarrasNumeradas = -1;
  LimpaRigidezElementos();
  PerfilGlobal() = PerfilRigidez{};
}
