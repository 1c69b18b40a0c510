// The "Image 3D" view of the design windows: members as shaded boxes or steel
// profiles, effort, deflection and steel-area diagrams along them, the laid bars,
// and the slab and column windows' edge bands and bars. Everything paints into a
// given picture with the window's view state passed in.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "design_frames/core/VistaDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Registos.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <array>
#include <numbers>

// One end outline: entries 1 to 4 are the corners, 0 and 5 repeat corner 1.
using Seccao = std::array<QPoint, 6>;    // whole pixels
using Seccao1 = std::array<Ponto2D_1, 6>;  // metres on the view plane

// The view a 3D drawing is made with.
struct VistaEstrutura3D {
  double H = 0, V = 0;  // view angles, radians
  double escala = 150;  // pixels per metre; below 0.00001 the drawing uses 65
  double panX = 0, panY = 0;
  bool calcular = false;  // "Calculate" enabled: steel members are left out
  // "Axial", "Transverse", "Moment", "Torsor", "Deflection".
  bool axial = false, transverso = false, momento = false, torsor = false, deformada = false;
};

// Projection of model points on the view plane of the angles H, V (metres, y
// downward), the same as the main view's; linear, so built once per drawing.
struct Projeccao3D {
  Projeccao3D(double H, double V);
  // The projection of P.
  void Projecta(const Ponto& P, double& x, double& y) const;
  // The screen movement of a model offset d (metres).
  void Desloca(const Ponto& d, double& dx, double& dy) const { Projecta(d, dx, dy); }
  double ax[3], ay[3];  // images of the global axes
};

// The view angles of every plan on a sheet (framing, slab and footing plans): the
// building seen from above with x to the right and y up, whichever way the sheet
// runs. Frame sheets are drawn y up; slab and footing sheets y down, so their plans
// look from above with the projected y turned.
inline constexpr double AnguloPlantaH = -std::numbers::pi / 2;
inline constexpr double AnguloPlantaV(bool folhaParaCima) {
  return folhaParaCima ? std::numbers::pi / 2 : -std::numbers::pi / 2;
}

// Screen components of a member's local axes: how one metre along E2 (b), E3 (h)
// and E1 (L) moves a projected point, in metres on the view plane.
struct ComponentesEcra {
  double DbH = 0, DbV = 0, DhH = 0, DhV = 0, DLH = 0, DLV = 0;
};
ComponentesEcra ComponentesMembro(const Projeccao3D& P, const MTX3D& E);

// Pixel outline of an h x b section around the projected point (x, y) (pixels):
// corners +h/2 E3 + b/2 E2, +h/2 E3 - b/2 E2, -h/2 E3 - b/2 E2, -h/2 E3 + b/2 E2,
// the whole section first moved by db along E2 and dh along E3; rounded.
void CalculaContornoPixel(Seccao& s, double x, double y, const ComponentesEcra& c, double h, double b, double escala,
                          double db = 0, double dh = 0);
// The same in metres, without scale, pan or rounding.
void CalculaContornoReal(Seccao1& s, double x, double y, const ComponentesEcra& c, double h, double b, double db = 0,
                         double dh = 0);
inline void CalculaContornoRealPlacas(Seccao1& s, double x, double y, const ComponentesEcra& c, double h, double b,
                                      double db = 0, double dh = 0) {
  CalculaContornoReal(s, x, y, c, h, b, db, dh);
}
inline void CalculaContornoRealFundacoes(Seccao1& s, double x, double y, const ComponentesEcra& c, double h,
                                         double b, double db = 0, double dh = 0) {
  CalculaContornoReal(s, x, y, c, h, b, db, dh);
}

// End trim of a drawn member: with only the first flag X = x + c u, Y = y - c v;
// with only the second X = x - c u, Y = y + c v; otherwise X, Y stay.
void DeslocaPonto(bool extremo1, bool extremo2, double& X, double& Y, double u, double v, double c, double x,
                  double y);
inline void AjustaExtremoPlacas(bool e1, bool e2, double& X, double& Y, double u, double v, double x, double y) {
  DeslocaPonto(e1, e2, X, Y, u, v, 1.0, x, y);
}
inline void AjustaExtremoPilares(bool e1, bool e2, double& X, double& Y, double u, double v, double x, double y) {
  DeslocaPonto(e1, e2, X, Y, u, v, 1.0, x, y);
}

// Distance of two screen points, never below 0.000001.
double DistanciaMinima(QPointF a, QPointF b);

// One member as a box of colour `cor` between the projected ends (x1, y1) and
// (x2, y2) (pixels): faces combined with the picture by AND, so that edges behind
// show through whatever the drawing order, then black edges.
void DesenhaTela(QPainter& p, double x1, double y1, double x2, double y2, const ComponentesEcra& c, double h,
                 double b, double escala, const QColor& cor);

// The profile shapes between the two end outlines.
void DesenhaPerfilUNP(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor);
void DesenhaPerfilIPE(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor);
inline void DesenhaPerfilHEA(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) {
  DesenhaPerfilIPE(p, s1, s2, cor);
}
inline void DesenhaPerfilHEB(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) {
  DesenhaPerfilIPE(p, s1, s2, cor);
}
void DesenhaPerfilLNP(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor);
void DesenhaPerfilDN(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor);
// `labio`: the lip length in pixels.
void DesenhaPerfilZ(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor, double labio);
void DesenhaPerfilC(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor, double labio);

// A profile of family `tipo` ("UNP", "IPE", "HEA", "HEB", "LNP", "DN", "Z", "C")
// of depth L1 (across E3), width L2 (across E2) and lip L3 (metres); false for an
// unknown family (nothing drawn).
bool DesenhaPerfil(QPainter& p, const QString& tipo, double L1, double L2, double L3, double x1, double y1,
                   double x2, double y2, const ComponentesEcra& c, double escala, const QColor& cor);
// A steel member: its catalogue profile when area A and inertias I2, I3 match a
// row, otherwise a box of its own h and b.
void DesenhaElementoMetalico(QPainter& p, double A, double I2, double I3, double x1, double y1, double x2, double y2,
                             const ComponentesEcra& c, double h, double b, double escala, const QColor& cor);

// The frame design window's structure: every visible bar of `lista` (not "N
// Contorno") and every footing, with the checked diagrams of the result store.
// `ext` is reset and widened by the projected ends; v.escala below 0.00001 is set
// to 65.
void DesenhaEstrutura3D(QImage& imagem, Aponta lista, VistaEstrutura3D& v, ExtensaoVista& ext);

// Effort diagrams of bar n (record r) at abscissa x, projected ends (x1, y1),
// (x2, y2) in metres. Nothing is drawn for a bar number outside the store.
void DesenhaDiagramaAxial(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                          double x, double L, double divisor, double x1, double y1, double x2, double y2);
void DesenhaDiagramaTransverso(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                               double x, double L, double divisor, double x1, double y1, double x2, double y2);
void DesenhaDiagramaMomento(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                            double x, double L, double divisor, double x1, double y1, double x2, double y2);
void DesenhaDiagramaTorsor(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                           double x, double L, double divisor, double x1, double y1, double x2, double y2);
void DesenhaDeformada(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                      double x, double L, double divisor, double x1, double y1, double x2, double y2, double factor);
// One diagram point Q: a red pixel while x + 1/s < L; with `fecho` a line in the
// current pen from (x1, y1) when x is 0 and from (x2, y2) when |x + 1/s| > L.
void DesenhaPontoDiagrama(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& Q, bool fecho,
                          double x, double L, double x1, double y1, double x2, double y2);

// Steel-area diagrams of a run of sample points (cm2, drawn at area x 10 / 50 m)
// along E3 (AsP3 up, AsN3 down) or E2 (AsP2, AsN2) of the bar of ListaCalculo
// holding each segment; a segment on no bar is skipped.
void DesenhaAreaAco3(QImage& imagem, PontoDimensionamento* lista, const VistaEstrutura3D& v);
void DesenhaAreaAco2(QImage& imagem, PontoDimensionamento* lista, const VistaEstrutura3D& v);
// One segment: current pen from A to A', red A' to B', black B to B'; pen left black.
void DesenhaPontoAreaAco(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& A,
                         const Ponto& B, const Ponto& A1, const Ponto& B1);

// The bars of a list: blue bar with its diameter, then each anchorage chain as a
// polyline through its points in turn, green from P1, red from P2.
void DesenhaArmaduras3D(QImage& imagem, Armadura lista, const VistaEstrutura3D& v);

// Slab and column windows: edge bars (Texto[3] "Contorno") as black bands of half
// depth Int[3] / 2 along E3; the slab view keeps the extents.
void DesenhaEstruturaPlacas(QImage& imagem, Aponta lista, VistaEstrutura3D& v, ExtensaoVista& ext);
void DesenhaEstruturaPilares(QImage& imagem, Aponta lista, VistaEstrutura3D& v);
void ActualizaLimites3DPlacas(ExtensaoVista& ext, double x, double y);
// The band's end edge at (x, y) pixels: from x - h/2 E3 to x + h/2 E3.
void ContornoBarraPlacas(double x, double y, const ComponentesEcra& c, double h, double escala, QPointF& a,
                         QPointF& b);
inline void ContornoBarraPilares(double x, double y, const ComponentesEcra& c, double h, double escala, QPointF& a,
                                 QPointF& b) {
  ContornoBarraPlacas(x, y, c, h, escala, a, b);
}
void DesenhaBarraLarguraPlacas(QPainter& p, double x1, double y1, double x2, double y2, const ComponentesEcra& c,
                               double h, double escala);
inline void DesenhaBarraLarguraPilares(QPainter& p, double x1, double y1, double x2, double y2,
                                       const ComponentesEcra& c, double h, double escala) {
  DesenhaBarraLarguraPlacas(p, x1, y1, x2, y2, c, h, escala);
}
// The bars of the last design: T_P3, T_P2 only with `positivas`, T_N3, T_N2 only
// with `negativas`, the others always; black for T_NR, blue otherwise; labelled
// LajeTipo for T_VG and T_NR, Dn otherwise; their anchorage chains as in
// DesenhaArmaduras3D.
void DesenhaArmadurasPlacas(QImage& imagem, Armadura lista, const VistaEstrutura3D& v, bool positivas,
                            bool negativas);
inline void DesenhaArmadurasPilares(QImage& imagem, Armadura lista, const VistaEstrutura3D& v, bool positivas,
                                    bool negativas) {
  DesenhaArmadurasPlacas(imagem, lista, v, positivas, negativas);
}
