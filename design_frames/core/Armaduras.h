// Insertion of a reinforcing bar into the working bar list of the current run.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"

// Fills the end record of the working list with one bar and appends a new end
// record. P1, P2 on the member axis are moved by u along axis 3 and v along axis 2,
// v = e2/2 + s2 - c2 - d2/1000, u = e3/2 + s3 - c3 - d3/1000 (d2, d3 in mm, the
// rest in m). The ratios are AsReqMax/AsProv and AsReqSample/AsProv, 0 when
// |AsProv| < 0.001. Returns the filled record.
Armadura InsereArmadura(const Ponto& P1, const Ponto& P2, int n, const MTX3D& Eixos, double d2, double d3,
                        double c2, double c3, double s2, double s3, double e2, double e3, TipoA2 Tipo2,
                        TipoA1 Tipo1, int Dn, double AsProv, double AsReqSample, double AsReqMax);

// Appends a run's bar list (head, end record) to a design-wide list, whose end
// record the run's records replace; an empty design list takes the run's list.
void EntregaArmaduras(Armadura& ListaArmaduras, Armadura& FimListaArmaduras, Armadura cabeca, Armadura fim);

// Length of an anchorage chain from the bar end origem through its points (the
// end record not counted); 0 when it is not a finite number.
double ComprimentoCadeia(const Ponto& origem, Amarracao c);
