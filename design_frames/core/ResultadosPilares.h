// Column results of a frame design: one record per designed column bar, the
// searches that relate results to bars, and the grouping of columns of equal
// section and practically equal steel under the name "Colmn " + group number.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"

// Fills the end record of ListaResultadosPilares for the bar numbered nBarra with
// the run's count n and diameter D and the (count, diameter) of the faces T_P3,
// T_N3, T_P2, T_N2, and appends a new end record.
void GuardaResultadoPilar(const Apontar& Barra, int nBarra, double n, double D, double nP3, double DP3, double nN3,
                          double DN3, double nP2, double DP2, double nN2, double DN2);
// The first record of kind Tipo from Primeiro whose ends lie within 0.001 m of the
// result's ends, same orientation.
bool ProcuraElementoIgual(Aponta Primeiro, const ApontarS& R, Def_Car Tipo, Aponta& Barra);
// The first result of kind Tipo whose ends match the bar's within 0.001 m, either way.
bool ProcuraResultadoPilar(ApontaS Primeiro, const Apontar& Barra, Def_Car Tipo, ApontaS& R);

// Provided steel of a result (m2): direction 3 the run's bars and faces T_P3, T_N3;
// direction 2 the run's bars and faces T_P2, T_N2.
double AreaResultado3(const ApontarS& R);
double AreaResultado2(const ApontarS& R);

// Groups the column results: partners of equal b and h whose provided steel agrees
// within 0.5 %, each column led by the partner of greatest steel (the lowest placed
// among equals), followers given their leader's bars, and every column of
// ListaCalculo and its result named "Colmn " + group number in Texto[5]. Columns
// are taken by place, not by list order, so the groups and their names are the
// same whatever the order and sense the columns were drawn in.
void UniformizaPilares();
