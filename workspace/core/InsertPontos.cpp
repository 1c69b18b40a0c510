// Insertion of a record into an entity list, with journal and flag clearing.
#include "workspace/core/InsertPontos.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/EstadoWorkspace.h"

#include <cmath>

void LimpaValores(Apontar& r) {
  if (std::isnan(r.Ang) || std::fabs(r.Ang) > 10000.0) r.Ang = 0.0;
  for (int i = 1; i <= 16; ++i)
    if (!std::isfinite(r.Int[i]) || std::fabs(r.Int[i]) > 1e10) r.Int[i] = 0.0;
}

void InsertPontos(Aponta Primeiro_Aux, Apontar* Pont, int NumUndo, bool InsertOnlyUndo) {
  LimpaValores(*Pont);
  // The list's end is remembered between appends: a run of them takes constant time each.
  FimListaModelo = FimLembrado(Primeiro_Aux);
  if (!InsertOnlyUndo) FimListaModelo = AcrescentaNoFim(FimListaModelo, *Pont);
  if (Primeiro_Aux == ListaModelo) {
    RegistoDesfazer j;
    j.Operacao = OperacaoInserido;
    j.Tipos = Pont->Tipos;
    j.Gravar = Pont->Gravar;
    j.Visivel = Pont->Visivel;
    j.Calcular = Pont->Calcular;
    j.NumUndo = NumUndo;
    if (FimListaModelo->Last) {
      j.Pontos1 = FimListaModelo->Last->Pontos1;
      j.Pontos2 = FimListaModelo->Last->Pontos2;
    }
    AcrescentaDesfazer(j);
  }
  ModeloAlterado();
}
