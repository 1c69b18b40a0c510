// Support reactions assembled from the global end forces of the bars that meet
// each support, for the last solution or as the envelope over the combinations,
// and their listing lines. Also the checks that the results on hand belong to the
// present calculation list.
#pragma once

#include "libraries/Mat.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <array>
#include <vector>

// R[1..6]: global Fx, Fy, Fz (kN), Mx, My, Mz (kNm) of one support.
using LinhaReaccao = std::array<double, 7>;

// Rows 1..supports of the list (row 0 unused), supports in list order
// (continuous-support points included). Component j of a support is, when global
// direction j of its node is restrained (else 0), the sum of the global end forces j
// of the bars meeting it within 0.001 m less the nodal loads applied at its node,
// so that the reactions balance every load; with soPresas false every direction
// counts. The nodal loads count with factor 1 (the single case), or with their
// factors in state Estado of Combinacao when the end forces are that solution's.
std::vector<LinhaReaccao> ReaccoesApoios(Aponta Lista, const MTRZ_Type4& T, const MTRZ_Type2& Esforcos,
                                          bool soPresas = true, const Apontar* Combinacao = nullptr,
                                          int Estado = 0);
// The Comb records of the list in order, from index 1 (index 0 empty): the
// combination of each row of EsforcosCombinacoes.
std::vector<const Apontar*> CombinacoesDaLista(Aponta Lista);
// Over every combination and state, the value of largest magnitude with its sign
// (a later one replaces the kept one only when strictly larger), from 0.
std::vector<LinhaReaccao> ReaccoesEnvolvente(Aponta Lista, const MTRZ_Type4& T,
                                              const std::vector<std::vector<MTRZ_Type2>>& EsforcosComb);

// A value in fixed notation with that many decimals; one that rounds to zero
// has no minus sign.
QString TextoReaccao(double v, int decimais);
// "[k]:= R1, R2, R3, M1, M2, M3," with `decimais` decimals.
QString LinhaReaccoes(int k, const LinhaReaccao& r, int decimais);

// The single-case end forces belong to the present calculation list.
bool EsforcosActuais();
// The envelope's end forces belong to the present list and its combinations.
bool EnvolventeActual();
// The polynomial store belongs to the present list (and, holding an envelope,
// to its combinations).
bool TabelaActual();
