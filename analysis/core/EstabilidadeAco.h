// Stability check of steel members (ENV 1993-1-1 member rules): section class,
// effective widths, lateral-torsional and flexural buckling, combined axial
// force and bending, shear, web slenderness and torsion, for every result case
// and column of the store. Gives the list lines, the governing criterion and the
// utilisation of each bar, and the colour of that utilisation; no window.
#pragma once

#include "workspace/core/Registos.h"

class QPainter;

#include <QString>
#include <QStringList>

// Extreme efforts of a bar in one case and column: N, V2, V3, M2, M3, T, each
// sampled at x = 0, s, 2s ... while x < L (moments with the opposite sign of
// the store).
struct ExtremosAco {
  double N = 0.0, V2 = 0.0, V3 = 0.0, M2 = 0.0, M3 = 0.0, T = 0.0;
};
// The value of largest magnitude (from 0; a later one replaces it only when
// strictly larger). M3 is the larger in magnitude of the largest and the
// smallest value, the largest on a tie.
void MaximoAxial(int caso, int coluna, int barra, double& maximo, double passo, double L);
void MaximoTransverso2(int caso, int coluna, int barra, double& maximo, double passo, double L);
void MaximoTransverso3(int caso, int coluna, int barra, double& maximo, double passo, double L);
void MaximoFlector2(int caso, int coluna, int barra, double& maximo, double passo, double L);
void MaximoFlector3(int caso, int coluna, int barra, double& maximo, double passo, double L);
void MaximoTorcao(int caso, int coluna, int barra, double& maximo, double passo, double L);
ExtremosAco ExtremosCaso(int caso, int coluna, int barra, double passo, double L);

// The two questions of a run, each asked at most once, and the bars with web
// instability.
enum class RespostaCorrida { NaoPerguntada, Sim, Nao };
struct CorridaAco {
  RespostaCorrida BanzoReforcado = RespostaCorrida::NaoPerguntada;  // C and Z flanges
  RespostaCorrida AlmaInstavel = RespostaCorrida::NaoPerguntada;
  QString BarrasAlma;  // " | n" per bar with a slender web
};

// Cross-section class 1..4 into classe (which holds the starting class), with
// d = h - 3 tf. The C and Z flange question is asked here the first time.
void ClasseSeccao(const QString& familia, double& classe, double h, double b, double tf, double tw, double d,
                  double fy, CorridaAco& corrida);
// Imperfection factor about axis 2 or 3.
void FactorImperfeicao(const QString& familia, double& alfa, int eixo, double h, double b, double tf);
// Reduction factor of a buckling curve.
double FactorReducao(double lambdaBarra, double alfa);

// Resistances of a bar (kN, kNm) and its section values.
struct ResistenciasAco {
  double classe = 1.0;
  double Aeff = 0.0, Ieff = 0.0, Ieffz = 0.0;
  double Wpl = 0.0, Wplz = 0.0;
  double chiLT = 0.0, chiLT2 = 0.0;
  double MbRd3 = 0.0, MbRd2 = 0.0, sLT3 = 0.0, sLT2 = 0.0;
  double betaA = 0.0, NbRd = 0.0, NtRd = 0.0;
};

// Result of one bar.
struct ResultadoAco {
  bool Verificada = false;  // false: not steel or no catalogue section; nothing listed
  bool Colorir = false;     // the check ran to its end
  QStringList Linhas;
  double u = 0.0;
  int Caso = 0, Coluna = 0;
  QString Criterio;
  ExtremosAco Efeitos;  // of the governing case and column
  ResistenciasAco R;
};

// Checks bar number `numero` (record `barra`) against every case and column of
// the store; passo is the sampling step along the bar (m). The lines name the bar
// NumeroVista when it is positive (the number the main view shows), else numero.
ResultadoAco VerificaBarraAco(const Apontar& barra, int numero, double passo, CorridaAco& corrida,
                             int NumeroVista = 0);
// Lines closing a run: an empty line, "Bars with Web Instability :" and the bars,
// when there are any.
QStringList FechoVerificacaoAco(const CorridaAco& corrida);

struct CorRGB {
  int r = 0, g = 0, b = 0;
  bool operator==(const CorRGB&) const = default;
};
// Colour of the utilisation `valor` against `limite` (both in %).
CorRGB CorUtilizacao(double limite, double valor);
// Draws the bar on the view picture in that colour, pen width 2, from the pixel
// of its end 2 to that of its end 1; the pen width is back to 1 afterwards.
void DesenhaUtilizacao(QPainter& p, const Apontar& barra, double limite, double valor);

// Writes the lines to PastaTemporaria + "List.txt"; false after an error box.
bool GravaListaAco(const QStringList& linhas);
