// Stirrups of a beam or column run: the diameter and spacing chosen stretch by
// stretch from the required shear steel, laid as closed hoops (with the cross ties
// of a column's intermediate bars in column mode).
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"

// The hoop spacings (m) and diameters (mm) offered, from index 1.
inline constexpr double EspacamentosEstribo[8] = {0, 0.25, 0.2, 0.15, 0.125, 0.1, 0.075, 0.05};
inline constexpr int DiametrosEstribo[7] = {0, 6, 8, 10, 12, 16, 20};

// The first pair, diameters from the one equal to DiamMin (mm) upward and for each
// the spacings from 0.25 m down to the smallest not below EspMin (mm) by 1 mm or
// more, whose bar area per metre exceeds Asw (m2/m) with s < smax and s > 0.07 m.
// False when none qualifies (also for a minimum diameter not in the table).
bool EscolheEstribo(double Asw, double smax, int DiamMin, int EspMin, int& d, double& s);

// A hoop point: Base + O Direccao + (e3/2 + Dh - c3 - d3/1000) E3 + (e2/2 + Db - c2 -
// d2/1000) E2. A point over 100 m from the origin adds "Reinforcement point with
// error!" to the message list (the point is kept).
void VerificaPontoArmadura(const Ponto& Base, const MTX3D& Eixos, Ponto& P, double c3, double d3, double c2,
                           double d2, double O, double dx, double dy, double dz, double e3, double e2, double Dh,
                           double Db);

// Lays the hoops of the run whose samples start at Primeiro into the bar list
// Lista (after its end record), from the required shear steel AswReq of each
// sample. Lengths in m, Ost and OL in mm, fcd and fsyd in MPa. In column mode each
// hoop carries the ties of the intermediate bars, counted from the run's column
// result or, without one, from nb, nh with OL as their diameter.
void DimensionaEstribos(const MTX3D& Eixos, PontoDimensionamento* Primeiro, Armadura Lista, double Dh, double Db,
                        double c, double Ost, double fcd, double fsyd, double b, double h, bool Pilar, double nb,
                        double nh, int OL);
