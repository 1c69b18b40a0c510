// Computations of the main view's commands: turning the view, wheel zoom, fitting
// the model to the picture and the typed scale and origin.
#pragma once

#include "workspace/core/EstadoVista.h"

#include <optional>

// Turns the view to the angles H, V (degrees): the view vectors become the rows of
// Eixos3D(H, V, 0), and OrigemVista and the work-plane point keep only their
// distance from the global origin, moving to +distance along the new line of sight.
void MudaAngulosVista(EstadoVista& vista, int H, int V);

// The line of ListBox1 that shows the angles: "Angle_H =90, Angle_V = -30".
QString TextoAngulos(int H, int V);

// One wheel step of the zoom: down -2 (not below 10), up +2 (not above 1000).
double EscalaRodaBaixo(double escala);
double EscalaRodaCima(double escala);

// Fits every bar of ListaModelo into a picture of Largura x Altura pixels: the box
// of the projected ends is scaled to 0.9 of the picture (5..1000 pixels per metre)
// and centred. The box starts from the first bar's ends, so that a model far from
// the origin is fitted to itself. Without bars the scale becomes 5 and the
// view-plane origin goes to the centre. Bars with a coordinate that is not finite
// are passed over.
void AjustaExtents(EstadoVista& vista, double& escala, int Largura, int Altura);

// The scale as offered for editing: a whole number at least two wide (" 5").
QString TextoEscala(double escala);
// A typed scale: true and the value when it is a number the view can use
// (EscalaValida); otherwise false and the scale unchanged.
bool LerEscala(const QString& texto, double& escala);
// A typed origin coordinate: the number, or the default when the box was
// cancelled or the text is not a number; nothing when the number is beyond what
// the view can use (CoordenadaVistaValida).
std::optional<double> LerCoordenadaOrigem(const std::optional<QString>& texto, double defeito);
