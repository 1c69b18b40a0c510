// One distance for the geometry of the calculation copy: before the floors are
// divided and the structure checked, points closer than the node merge distance
// become one point, such points near a bar or a floor edge lie on it, and the bars
// left shorter than it go into their neighbours.
#pragma once

#include <vector>

// The analysis's one distance (m): nodes closer than this are one node, a point
// this close to a bar or a floor edge lies on it.
inline constexpr double ToleranciaGeometria = 0.001;

// Brings ListaCalculo (ListaModelo is never touched) to that distance:
// - a floor corner within it of two bars that cross where no node is (beams
//   running on past it) goes to their crossing, which is then a node as the end of
//   a bar is (a floor corner drawn on a bar, exactly, is one too);
// - the ends of bars, supports, loads and floor edges within it of one another
//   become one point: a point where bars, supports or nodal loads end is kept (one
//   that is a floor corner too first, then one that is more than the joint of two
//   bars in line (with or without a nodal load on it); among those, the one with
//   most ends of bars and supports, then the nearest to a floor corner drawn off
//   the nodes, then the one with most nodal loads besides, then the first in the
//   list), so a floor corner near a node is that node and a joint near a corner
//   the corner;
// - a point within it of a bar or a floor edge (and farther from its ends) is moved
//   onto it, as if drawn there: the later stages then read it as they read an exact
//   drawing (a floor corner on a bar splits the bar there, a bar end on a floor edge
//   cuts the edge there);
// - a bar left with its two ends together (drawn shorter than the distance) goes,
//   with the distributed loads on it, its neighbours then meeting at its node; a
//   floor edge left so goes too (the floor keeps its values).
// Answers the places among the bars of the list (1 = the first) of the bars that went.
std::vector<int> UneGeometria();
