// The envelope over the load combinations: which loads take part in each state of
// a combination and with what factor, one solve per combination and state against
// the stored factorisation, and the effort polynomials of every combination
// (case c, column 1 the dead loads alone, column 2 the combination).
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "libraries/Mat.h"
#include "workspace/core/Registos.h"

#include <vector>

// Distinct places of the loads: point pairs of the distributed loads, then points
// of the nodal loads; Link is the position's number.
struct PosicaoCarga {
  Ponto P1;
  Ponto P2;
  int Link = 0;
};

// Builds both position lists of the list's loads; returns their number.
int ListaPosicoesCargas(Aponta Lista);
// The position number of a load of that list (0 when it has none).
void IndicePosicaoCarga(const Apontar& Carga, int& Posicao);
// Rows 1 and 2 of EstadosCombinacao (1.0 and 2.0) for positions 1..n.
void IniciaEstadosCombinacao(int n);

// A load takes part in a combination when its type is "Dead" or its name is one
// of the combination's load names (an empty name slot names no load).
bool ParticipaCombinacao(const Apontar& Carga, const Apontar& Combinacao);
// The load's factor in that state: state 1 is 1.0 for "Dead" and 0 for "Live",
// "Wind" and "Seismic"; state 2 is the combination's factor by the load's type;
// any other type 0.
double FactorCombinacao(const Apontar& Carga, const Apontar& Combinacao, int Estado, int Posicao);

// The loads of the list with their bar or node, gathered once before the solves.
void PreparaCombinacoes(Aponta Lista, const MTRZ_Type4& T);
// Lets the gathered loads go (they point into the list).
void LibertaCombinacoes();
// ForcasFixasLocais/Globais and VectorCargas of combination c, state s.
void CargasCombinacao(const Apontar& Combinacao, int Estado, const MTRZ_Type4& T);
// The solves of nC combinations x 2 states: EsforcosCombinacoes and
// DeslocamentosCombinacoes. False after an error box (the previous envelope kept),
// "Numerical overflow: check loads and bar properties!" when a solve leaves a
// number that is not finite.
bool CalculaEnvolvente(Aponta Lista, int nC, const MTRZ_Type4& T);

// The end-value terms of case k, column m, bar i from its end forces and displacements.
void DefineEquacoes_XELM(const Apontar& Barra, int k, int m, int i, double L);
// Adds the terms of the bar's factored loads taking part in the combination.
void DefineEquacoes_CargaFS(const Apontar& Barra, const Apontar& Combinacao, int i, int k, int m, double L);
// Adds the terms of one load times Factor (the rule of the single case, linear in
// the load's values).
void AdicionaCargaEquacoes(const Apontar& Barra, const Apontar& Carga, int k, double L, int i, int m,
                           double Factor = 1.0);

// "Enveloping" without the window. Answers the number of combinations of
// ListaCalculo (NumCasos); 0 leaves the store as it was. -1 when the numbering
// is not that of the present list ("Calculate First the Rigidity!") or a solve
// failed; the store is then left as it was and EnvolventeCalculada cleared. A
// result polynomial that is not finite empties the store and clears both result
// flags after the overflow box.
int Envolvente();

// The envelope on hand becomes the result store, as the envelope reactions take
// it: NumCasos = the combinations of ListaCalculo, NumColunas = 2, and when the
// store held the single case its polynomials are rebuilt from the combinations'
// end forces. False without an envelope of the present list (the store unchanged)
// or after an error box.
bool TomaEnvolvente();
