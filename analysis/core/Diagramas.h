// Effort diagrams and the deformed shape drawn over the main view: the value of a
// diagram along a bar, the 3D point of each sample and the walk over the bars,
// one sample per pixel of bar length for every case and column of the store.
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "libraries/Mat.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/Registos.h"

#include <QColor>
#include <vector>

class QPainter;

// Diagram kinds (TipoDiagrama).
enum TipoDiagramaEsforco {
  DiagramaNenhum = 0,
  DiagramaEsforcoAxial = 1,
  DiagramaEsforcoTransverso2 = 2,
  DiagramaEsforcoTransverso3 = 3,
  DiagramaMomentoFlector2 = 4,
  DiagramaMomentoFlector3 = 5,
  DiagramaMomentoTorsor = 6,
  DiagramaDeformadaBarra = 7,
};

// Local axes a1, a2, a3 of a bar in global coordinates (index 0 unused).
struct EixosBarra {
  Ponto a[4];
};
// Rows 1..3 of the bar's transformation matrix; zero axes when it has none.
EixosBarra EixosDaBarra(const MTRZ_Type4& T, int barra);

// The value drawn for kind 1..6 at x: the polynomial, negated for the moments.
double ValorDiagrama(const Equacoes& e, int tipo, double x);
// The local axis (2 or 3) along which kind 1..6 is drawn.
int EixoDiagrama(int tipo);
// Pontos1 + x a1 + (v / escala) a_eixo.
Ponto PontoDiagrama(const Ponto& P1, const EixosBarra& e, int eixo, double x, double v, double escala);
// Pontos1 + (x + k u) a1 + k v a2 + k w a3.
Ponto PontoDeformada(const Ponto& P1, const EixosBarra& e, double x, double u, double v, double w, double k);
// The sample abscissas: 0, p, 2p, ... while x <= L (p = one pixel length); none for
// a length or step that is not finite and positive (a zero length gives 0 alone).
// The step grows when a bar would have more than MaxAmostras samples.
inline constexpr int MaxAmostras = 200000;
std::vector<double> AbscissasDiagrama(double L, double p);

// Where and how the samples are drawn.
struct ContextoDiagrama {
  QPainter& pintor;
  const EstadoVista& vista;
  const MTRZ_Type4& T;
  QColor cor{255, 0, 0};
  double escala = 50.0;  // effort units per metre of offset
  double pixel = 0.01;   // one pixel length, metres
};

// Draws the sample P: its pixel when x + one pixel < L; with connectors, the
// line from end 1's pixel when x = 0 and from end 2's when L < x + one pixel.
void DesenhaPontoEsforco(ContextoDiagrama& ctx, const Ponto& P, bool conectores, double x, double L, double px1,
                         double py1, double px2, double py2);

// The sample at x of every case and column (for "Flection Moment 3" the largest
// and the smallest value, both from 0); maximo := the value of largest magnitude.
void DiagramaAxial(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                   double px1, double py1, double px2, double py2, bool desenha);
void DiagramaTransverso2(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x,
                         double L, double px1, double py1, double px2, double py2, bool desenha);
void DiagramaTransverso3(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x,
                         double L, double px1, double py1, double px2, double py2, bool desenha);
void DiagramaFlector2(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                      double px1, double py1, double px2, double py2, bool desenha);
void DiagramaFlector3(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                      double px1, double py1, double px2, double py2, bool desenha);
void DiagramaTorcao(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                    double px1, double py1, double px2, double py2, bool desenha);
// The deformed point of every case and column at x, magnified k times; no connectors.
void DiagramaDeformada(ContextoDiagrama& ctx, int barra, const Apontar& registo, double x, double L, double k,
                       double px1, double py1, double px2, double py2);

// Draws kind `tipo` for the bars of ListaCalculo (todos) or of the selection
// matched to their calculation copies. Answers how many bars were drawn.
int DesenhaDiagramas(ContextoDiagrama& ctx, int tipo, bool todos, double k);
