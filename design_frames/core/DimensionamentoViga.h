// Design of one run of collinear reinforced-concrete beam bars: sampling of the
// required steel, main, side and face bars, joints, end connections, anchorage,
// stirrups, the bars on the 3D view, the detail sheet and the hand-over of the
// run's bars to the bar list of the whole design.
#pragma once

#include "design_frames/core/Armaduras.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "design_frames/core/Vista3D.h"
#include "workspace/core/Registos.h"

#include <QImage>
#include <functional>

// What the frame design steps read from the design window and draw on it.
struct JanelaPortico {
  QImage* ImagemVista = nullptr;  // the 3D picture; null draws nothing
  VistaEstrutura3D Vista;         // its angles, scale and pan
  bool AreaAco3 = false;          // "Area Steel 3"
  bool AreaAco2 = false;          // "Area Steel 2"
  // Redraws the structure on the 3D picture (the window's own drawing); may be empty.
  std::function<void()> DesenhaEstrutura;
};

// Designs and draws the run that starts at B; nothing when B continues a run (a
// bar of the same section and axes 1 cm before it). Appends a new sheet after
// the detail and hands the run's bars over to the design list.
void DimensionaViga(Aponta B, Armadura& FimListaArmaduras, Armadura& ListaArmaduras, ListaFolhas& Folhas,
                    int& ContadorFolhas, const JanelaPortico& janela);

// The bars of a run on the 3D picture: blue with the diameter at the first end,
// the first anchorage chain green, the second red; a chain segment of 10 m or more
// is not drawn and is reported in the message list (run number nB).
void DesenhaArmadurasViga3D(QImage* imagem, const VistaEstrutura3D& v, Armadura lista, int nB);

// Side bars of a run whose first sample is at least 1 m deep: ns = trunc(h + 2)
// bars of the positive face's diameter Dp, As = ns pi (Dp/10)^2 / 4 cm2, laid on
// each direction-2 face whose largest area (AP2, AN2, cm2) is below As: the face
// takes As along the whole run, marked as a maximum at the first sample only.
void AplicaArmaduraPele(PontoDimensionamento* Primeiro, int Dp, double& AP2, double& AN2);

