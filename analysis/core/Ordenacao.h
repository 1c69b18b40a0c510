// Elimination order of the solver: the equations grouped by node (the six
// equations of a node move together) and a fill-reducing order of the nodes,
// minimum degree or a nested dissection for the in-memory factor, reverse Cuthill-McKee (a narrow
// profile) for the factor streamed through the working folder.
#pragma once

#include "libraries/Mat.h"
#include "workspace/core/Registos.h"

#include <vector>

// Node (0-based group) of each equation 1..n (slot 0 unused) from ListaNos;
// every equation its own group when the node list does not hold exactly 1..n.
// With `pontos`, also the point of each group (empty when the groups are single
// equations).
std::vector<int> GruposDasEquacoes(int n, std::vector<Ponto>* pontos = nullptr);

// Equations (1..n) in elimination order: the nodes in the order asked for, the
// equations of a node in increasing number. Given the nodes' points, the orders
// see the nodes sorted by z, y, x, so that they do not depend on the order in
// which the bars were drawn. OrdemMenorCusto: the cheaper (in the floating-point
// work of the node graph's factor) of minimum degree and a nested dissection by
// METIS, the latter tried only on graphs where minimum degree leaves much work; the
// node order of the last graph is kept and given again for the same graph.
std::vector<int> OrdemMenorCusto(const MatrizEsparsa& K, const std::vector<int>& grupo,
                                 const std::vector<Ponto>& pontos = {});
std::vector<int> OrdemCuthillMcKee(const MatrizEsparsa& K, const std::vector<int>& grupo);
