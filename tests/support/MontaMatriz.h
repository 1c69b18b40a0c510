// The global stiffness of ListaCalculo assembled again after "Rigidity", for the
// tests and benchmarks that compare the solver with the matrix it factorised.
#pragma once

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "libraries/Mat.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

// Into MatrizGlobal as "Rigidity" assembles it, the bars' Ke made again ("Rigidity"
// gives them back once it has assembled them). Needs MatrizesT and the numbering.
inline bool MontaMatrizGlobal() {
  const int barras = ContaRegistos(ListaCalculo);
  ComecaRigidezElementos(barras);
  MTRZ w1, w2;
  int i = 0;
  for (Aponta e = ListaCalculo; e && e->Next && i < barras; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    ++i;
    if (!RGDELM(i, MatrizesT, NumerosCodigo, e->Int[4], e->Int[7], e->Int[5], e->Int[6], e->Int[8], e->Int[9],
                DistanciaPontos(e->Pontos1, e->Pontos2), w1, w2, PastaTemporaria))
      return false;
  }
  return RGDGLOBAL(NumEquacoes, i, NumerosCodigo, RigidezGlobal, PastaTemporaria);
}
