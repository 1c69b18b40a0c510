// The view arithmetic of the design windows: scale prompt and wheel limits, the
// angle edits and the fit to extents.
#pragma once

#include "workspace/core/Registos.h"

#include <QImage>
#include <QString>

inline constexpr double EscalaMinimaDim = 10.0;
inline constexpr double EscalaMaximaDim = 500.0;
inline constexpr double EscalaInicialDim = 150.0;

// A scale typed at the prompt: a number in [10, 500].
bool LeEscalaDimensionamento(const QString& texto, double& escala);
// Why the scale prompt refuses `texto` (asked again after it): not a number, or out
// of [10, 500].
QString RecusaEscalaDimensionamento(const QString& texto);
// The scale after `passos` wheel steps of 2 px/m each (negative steps zoom out),
// kept within [10, 500].
double EscalaRoda(double escala, int passos);
// Whole wheel steps in a wheel delta, 120 units a step; the remainder is kept in
// `resto` for the next event.
int PassosRoda(int& resto, int delta);
// An angle edit's text as an integer; false when it is not one.
bool LeAnguloEdit(const QString& texto, int& graus);
// An angle edit's text in radians for a redraw (0 when not a number).
double AnguloEditRadianos(const QString& texto);

// Projected extents of a drawing, metres on the view plane (y downward); a new
// record is empty (minima 1000, maxima -1000).
struct ExtensaoVista {
  double XMin = 1000, XMax = -1000, YMin = 1000, YMax = -1000;
  void Alarga(double x, double y);
};

// Fit of the extents to a W x H picture: scale = min(0.9 W / width, 0.9 H /
// height), pan = picture centre - extents centre x scale. With no width (or no
// height) the other axis decides; with neither, or with empty extents, the scale
// stays and only the centre moves. The scale stays positive and finite.
void AjustaExtensao(double XMin, double XMax, double YMin, double YMax, int W, int H, double& escala, double& panX,
                    double& panY);
