// State of the main 3D view (angles, pan, origin, work plane, switches, layer list
// and the off-screen picture) and the mapping of view-plane metres to pixels.
#pragma once

#include "workspace/core/Registos.h"

#include <QImage>
#include <QString>
#include <vector>

// One item of the layer list: a key and its tick.
struct ItemCamada {
  QString Texto;
  bool Marcado = false;
};

struct EstadoVista {
  int AnguloH = 0;  // position of ScrollBar1, degrees, -180..180
  int AnguloV = 0;  // position of ScrollBar2, degrees, -180..180
  double DeslocamentoX = 200.0;  // pan, pixels
  double DeslocamentoY = 200.0;
  Ponto OrigemVista;  // metres
  double PlanoX = 0.0, PlanoY = 0.0, PlanoZ = 0.0;  // work-plane point, metres
  Ponto VectorVista1{1, 0, 0};  // line of sight e1
  Ponto VectorVista3{0, 1, 0};  // screen right e2
  Ponto VectorVista4{0, 0, 1};  // screen up e3
  bool Projectar = true;    // "Projecting": off draws only what lies in the work plane
  bool LayerButton = false; // "Layer": filter by the layer list
  std::vector<ItemCamada> Camadas;  // the items of CheckListBox1, in order

  // The view angles in radians, as the drawing library takes them.
  double H() const;
  double V() const;
};

// The main window's view. The zoom EscalaDesenho and the glyph sizes are settings
// (Configuracao.h).
extern EstadoVista Vista;
// Picture of the last redraw (RGB32); the analysis draws its diagrams onto it.
extern QImage ImagemDesenho;

// Start values of the view; empties the layer list. The picture is the main
// window's to size and stays.
void ReiniciaEstadoVista();

// Pixel coordinates are kept within +-LimitePixel before they become integers, so
// that huge coordinates or zooms never overflow an int.
inline constexpr double LimitePixel = 1.0e6;
// Nearest whole pixel, halves to even; clamped; NaN gives -LimitePixel.
int ParaPixel(double p);
// Unrounded pixel column and row of a view-plane point (metres).
double ColunaReal(const EstadoVista& vista, double x);
double LinhaReal(const EstadoVista& vista, double y);
inline int Coluna(const EstadoVista& vista, double x) { return ParaPixel(ColunaReal(vista, x)); }
inline int Linha(const EstadoVista& vista, double y) { return ParaPixel(LinhaReal(vista, y)); }

// Layer list of Vista. Lookups are exact but without regard to letter case.
int ProcuraCamada(const QString& Nome);        // index, or -1
void AcrescentaCamada(const QString& Nome);    // added unticked when absent
// True when "Layer" is off; otherwise when Nome is an item and it is ticked.
bool CamadaVisivel(const QString& Nome);
// The first ticked item whose whole text is an integer (optional sign and digits
// only, within the int range) gives Numero; items such as "1.5" or "1e2" are passed
// over. False when there is none.
bool CamadaNumero(int& Numero);
// The first ticked item that contains "RC" or "Steel" (case-sensitive) gives Tipo.
bool CamadaTipo(QString& Tipo);
