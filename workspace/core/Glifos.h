// Marks of the main view drawn onto its off-screen picture: node discs, numbered
// bar lines, restraint symbols, distributed and nodal loads, local axes of bars and
// the normal mark of a floor. The redraw, the selection highlight, the drawing
// tools, the find commands and the reaction display all draw with these.
//
// Every routine draws with the painter's current state and leaves it as its
// comment says; antialiasing is off, so each pixel has one of the view's exact
// colours. View-plane points are metres; pixels follow Coluna/Linha (EstadoVista.h).
#pragma once

#include "libraries/Desenho.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/Registos.h"
#include "workspace/core/VistaRegistos.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;

// Exact colours of the view.
namespace Cores {
inline const QColor Branco{255, 255, 255};
inline const QColor Preto{0, 0, 0};
inline const QColor Vermelho{255, 0, 0};  // node discs
inline const QColor Azul{0, 0, 255};      // supports, floor edges, floor normal
inline const QColor Cinzento{128, 128, 128};  // floor reference lines
inline const QColor VerdeEscuro{0, 80, 0};    // nodal loads
inline const QColor VerdeSeleccao{0, 128, 0};
inline const QColor VerdeCargaSeleccionada{0, 160, 0};
}  // namespace Cores

// Restraint symbol: rows 1..3 = x, y, z and columns 1..4 = corners A, B, C, D, in
// pixels relative to the node along the global axes.
struct TipoApoio {
  double m[4][5] = {};
  double* operator[](int i) { return m[i]; }
  const double* operator[](int i) const { return m[i]; }
};

// Nodal-load arrows: rows 1..3 = x, y, z, columns 1..30 (three groups of ten), metres.
struct TabelaCargaPontual {
  double m[4][31] = {};
  double* operator[](int i) { return m[i]; }
  const double* operator[](int i) const { return m[i]; }
};

// Torque arrow offsets: [1][j] = u_j (e2 component), [2][j] = w_j (e3 component), j = 1..6.
struct SetaTorsor {
  double m[3][7] = {};
  double* operator[](int i) { return m[i]; }
  const double* operator[](int i) const { return m[i]; }
};

// Font of numbers and names: aliased, so that texts are pure black on white.
QFont FonteDesenho();
// Prepares a painter for the view: aliased drawing and text, black pen of width 1,
// white brush, the view font.
void PreparaPintor(QPainter& p);
// Writes a text in black on an opaque white cell whose top-left corner is (x, y);
// the pen stays.
void EscreveTexto(QPainter& p, int x, int y, const QString& texto);
// EscreveTexto of the decimal text of numero, without making the text each time.
void EscreveNumero(QPainter& p, int x, int y, int numero);

// Node disc: filled red circle of radius 5 around the unrounded pixel of (dx, dy),
// outlined with the current pen; the brush goes back to white.
void DesenhaNo(QPainter& p, const EstadoVista& vista, double dx, double dy);

// Line between the two ends in Cor; when InsereNumber, Number is written first at
// the midpoint of the unrounded pixel ends (the line crosses it). Pen back to black.
void DesenhaElmnt(QPainter& p, const EstadoVista& vista, double dx1, double dx2, double dy1, double dy2,
                  const QColor& Cor, bool InsereNumber, int Number);

// Restraint symbol of a translation (Tipo 1) or rotation (Tipo 2) along axis Eixo
// (1 x, 2 y, 3 z), with the half width DimensaoApoio; sets the pen to Cor, width 1.
// Any other kind or axis leaves the pen and the symbol untouched.
void FormaApoio(QPainter& p, int Tipo, int Eixo, const QColor& Cor, TipoApoio& Simbolo);

// Support: the symbol of every restraint slot Int[1..6] that is not 0, the node
// disc at (dx1, dy1) outlined in Cor, and Number 5 pixels right and below the node.
// Pen back to black, width 1.
void DesenhaApoio(QPainter& p, const EstadoVista& vista, const Apontar& Registo, double dx1, double dx2,
                  double dy1, double dy2, const QColor& Cor, int Number);
// Continuous support: each symbol nApo times, evenly from the first end to the
// second; disc and number at the first end. A support of zero length (or nApo 1)
// draws every repetition at its first point.
void DesenhaApoioC(QPainter& p, const EstadoVista& vista, const Apontar& Registo, double dx1, double dx2,
                   double dy1, double dy2, const QColor& Cor, int Number, int nApo);

// Distributed load: the q3 outline (width 2), the q2 outline (width 1) and four
// torque arches along the bar, in the current pen colour. Applies the draw test
// itself. A bar of zero length gets no arches; a load-size setting of 0 draws nothing.
void DesenhaCargaDistribuida(QPainter& p, const EstadoVista& vista, const Apontar& Registo);

// View-plane offsets of the six points of a torque arrow at the abscissa s (m) with
// the arrow size q (m), for a bar of angles A1, A2, alfa and the view angles H, V.
void EixosCarga(SetaTorsor& Resultado, double A1, double A2, double alfa, double H, double V, double s,
                double q);

// Local axes 3 (width 2) and 2 (width 1) of a bar from its midpoint, DimensaoEixos
// pixels long, in the current pen colour. Pen width back to 1.
void DesenhaEixosElemento(QPainter& p, const EstadoVista& vista, const Apontar& Registo);

// Floor normal mark (32.5 pixels, blue, width 2) from the centroid G, and the
// floor name at G's pixel. Pen back to black, width 1.
void DesenhaEixosLaje(QPainter& p, const EstadoVista& vista, const MTX3D& Eixos, const QString& Nome, double XG,
                      double YG, double ZG);

// Fills the nodal-load arrows for the forces ax, ay, az (metres, already divided by
// DimensaoMaxPontual) and the signs of the moments My, Mx, Mz (|M| > 0.1 counts).
void SetaCarga(TabelaCargaPontual& Tabela, double ax, double My, double ay, double Mx, double az, double Mz);

// Nodal load: forces and moments with their values in Cor, width 2. Applies the
// draw test itself. Pen width back to 1; the colour stays Cor. A load-size setting
// of 0 draws nothing.
void DesenhaCargaPontual(QPainter& p, const EstadoVista& vista, const Apontar& Registo, const QColor& Cor);

// True when every coordinate of both ends is finite; the view skips other records.
bool RegistoFinito(const Apontar& r);
// InvertTo2D1 with the view of `vista`.
void ProjectaRegisto(const EstadoVista& vista, const Apontar& r, double& x1, double& x2, double& y1, double& y2,
                     bool& InPlane);
