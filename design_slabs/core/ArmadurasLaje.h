// Bars of a slab strip: the floor's standard bottom and top bars along the whole
// strip, the added bars over each peak of required steel and where they stop, and
// the record that every strip bar becomes.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QString>

// One strip bar from P0 to PE moved by t3 = X1/2 - X3 - Y1/1000 along row 3 of A and
// t2 = X2/2 - X4 - Y2/1000 along row 2; efficiencies A1/A3 and A2/A3, at most 1,
// both 0 when |A3| < 0.001.
Armadura InsereArmaduraPlacas(const Ponto& P0, const Ponto& PE, int NS, const MTX3D& A, double X1, double X2,
                              double X3, double X4, double Y1, double Y2, TipoA1 Tipo1, TipoA2 Tipo2, int Dn,
                              double A1, double A2, double A3);

// The standard bar of one layer of floor Nome (Int[13], Int[14] bottom; Int[15],
// Int[16] top); outputs unchanged when the floor has no edge.
void LeArmaduraBase(bool Inferior, const QString& Nome, double& Diametro, double& Espacamento);
// Count n = L/S + 1 rounded half to even, diameter Dn and clear spacing s of one
// layer over the width L with cover c (m) and d0 (mm). A spacing that is not a
// positive number shows "No base bars on slab, please insert slab " + Nome and
// returns false with the outputs unchanged. A layer of one bar has spacing 0.
bool CalculaArmaduraBase(bool Inferior, const QString& Nome, int& n, double L, double c, double d0, int& Dn,
                         double& s);
// Lays the standard layers of the strip S between the first and last samples.
void ColocaArmaduraBase(const Apontar& S, const QString& Nome, const PontoDimensionamento* Primeiro,
                        const PontoDimensionamento* Ultimo, const MTX3D& A, TipoA1 TipoSuperior,
                        TipoA1 TipoInferior, double c, int NS, double b, double h, int& nSup, int& DnSup,
                        int& nInf, int& DnInf);

// Chooses the added diameter d and count r over nb bars of Db for the area As (m2)
// on width w with cover c; false, with the insufficient line, when none fits.
bool EscolheArmaduraReforco(const QString& Nome, int nb, int Db, double d0, double c, double w, double As, double& s,
                            int& d, int& r);
// Added bars m of diameter d that the area As (m2) needs; false leaves m.
bool NumeroBarrasReforco(int nb, int Db, int d, double d0, double c, double w, double As, int& m, double& s);

// The added bars of the zone whose peak is Z. Positiva: the bottom face (AsN3,
// MarcaMinN3), otherwise the top face (AsP3, MarcaMinP3).
struct ZonaReforco {
  bool Positiva = true;
  int nb = 0, Db = 0;       // base layer under the added bars
  double y = 1, c = 0;      // sign and cover as the strip passes them
  int NS = 0;
  TipoA1 Tipo = T_P3;
  double Largura = 0, Altura = 0;
  double Extremo = 0;       // the strip's extreme of the face, cm2
};
void ColocaArmaduraReforco(const QString& Nome, PontoDimensionamento* Z, PontoDimensionamento* Ultimo,
                           const MTX3D& A, const ZonaReforco& zona, double As);
// The two halves of one zone with d, r chosen: towards the strip's start and end.
void ColocaReforcoPositivo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r);
void ColocaReforcoNegativo(PontoDimensionamento* Z, const MTX3D& A, const ZonaReforco& zona, int d, int r);
