// Results of the analysis: load vectors, end forces and the polynomial store.
#include "analysis/core/EstadoEsforcos.h"

std::vector<std::vector<std::vector<Equacoes>>> TabelaEquacoes;
int NumCasos = 0;
int NumColunas = 0;
MTRZ_Type2 ForcasFixasLocais;
MTRZ_Type2 ForcasFixasGlobais;
MTRZ_Type3 VectorCargas;
MTRZ_Type3 Deslocamentos;
MTRZ_Type2 EsforcosBarras;
MTRZ_Type2 DeslocamentosBarras;
std::vector<std::vector<MTRZ_Type2>> EsforcosCombinacoes;
std::vector<std::vector<MTRZ_Type2>> DeslocamentosCombinacoes;
std::vector<std::vector<double>> EstadosCombinacao;

// Empties every result container and zeroes the case and column counts, so nothing is left to read
// until an analysis fills the store again; the four stage flags are not touched here.
void ReiniciaEstadoEsforcos() {
  TabelaEquacoes.clear();
  // Both counts go to zero with the emptied table, so loops bounded by them never index the
  // cleared TabelaEquacoes.
  NumCasos = NumColunas = 0;
  ForcasFixasLocais.clear();
  ForcasFixasGlobais.clear();
  VectorCargas.clear();
  Deslocamentos.clear();
  EsforcosBarras.clear();
  DeslocamentosBarras.clear();
  EsforcosCombinacoes.clear();
  DeslocamentosCombinacoes.clear();
  EstadosCombinacao.clear();
}
