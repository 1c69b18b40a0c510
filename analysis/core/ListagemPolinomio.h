// Text listing of the polynomial of the diagram on screen for one bar: the
// polynomial line and one line per extreme along the bar, for every case and
// column of the result store.
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "workspace/core/Registos.h"

#include <QStringList>

// Lines for polynomial p of bar number `barra`, direction label d, bar length L,
// as TipoDiagrama shows it: at most six extremes found along the bar.
QStringList ListaPolinomio(const Polinomio& p, int barra, int d, double L);
// Lines for the bar of ListaCalculo with the ends of `barra` (same orientation).
QStringList ListaEquacoesElemento(const Apontar& barra);
