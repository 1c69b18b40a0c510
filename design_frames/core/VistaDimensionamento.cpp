// View arithmetic of the design windows.
#include "design_frames/core/VistaDimensionamento.h"

#include "workspace/core/Auxiliares.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool LeEscalaDimensionamento(const QString& texto, double& escala) {
  double v;
  // A failed parse or a value outside [10, 500] returns false and leaves `escala` as it was. Both
  // bounds are accepted, so 10 and 500 pass.
  if (!LerNumero(texto, v) || v < EscalaMinimaDim || v > EscalaMaximaDim) return false;
  escala = v;
  return true;
}

QString RecusaEscalaDimensionamento(const QString& texto) {
  double v;
  // The text is parsed a second time only to pick the message: text that is not a number gets its
  // own line, and any number gets the range message.
  if (!LerNumero(texto, v)) return QStringLiteral("Value is not a number: ") + texto;
  return QStringLiteral("The scale must lie between %1 and %2 pixels per metre!")
      .arg(EscalaMinimaDim)
      .arg(EscalaMaximaDim);
}

double EscalaRoda(double escala, int passos) {
  // Each step adds 2 px/m, and the sum is clamped. For example, 499 with 3 steps gives 505, kept
  // at 500, and 11 with -1 step gives 9, kept at 10.
  return std::clamp(escala + 2.0 * passos, EscalaMinimaDim, EscalaMaximaDim);
}

int PassosRoda(int& resto, int delta) {
  resto += delta;
  // Division truncates toward zero, so a backward remainder stays negative. resto 0 with delta
  // -200 gives -1 step and resto -80. Two deltas of 60 give 0 steps, then 1.
  const int passos = resto / 120;
  resto -= passos * 120;
  return passos;
}

bool LeAnguloEdit(const QString& texto, int& graus) {
  bool ok = false;
  // No range check is made here: "250" is accepted and the caller clamps it.
  const int v = texto.trimmed().toInt(&ok);
  if (!ok) return false;
  graus = v;
  return true;
}

double AnguloEditRadianos(const QString& texto) {
  double v;
  if (!LerNumero(texto.trimmed(), v)) v = 0.0;
  // Degrees to radians: 90 gives pi/2, and text that is not a number gives 0.
  return v * std::numbers::pi / 180.0;
}

void ExtensaoVista::Alarga(double x, double y) {
  // The four tests are independent, not else-if, so the first point of a new record (minima 1000,
  // maxima -1000) sets both the minimum and the maximum of each axis.
  if (x < XMin) XMin = x;
  if (x > XMax) XMax = x;
  if (y < YMin) YMin = y;
  if (y > YMax) YMax = y;
}

void AjustaExtensao(double XMin, double XMax, double YMin, double YMax, int W, int H, double& escala, double& panX,
                    double& panY) {
  // Non-finite extents change neither the scale nor the pan.
  if (!std::isfinite(XMin) || !std::isfinite(XMax) || !std::isfinite(YMin) || !std::isfinite(YMax)) return;
  const bool vazia = XMin > XMax || YMin > YMax;
  // Each bound is halved before adding, so two huge extents cannot overflow in the sum.
  const double cx = vazia ? 0.0 : XMax / 2 + XMin / 2, cy = vazia ? 0.0 : YMax / 2 + YMin / 2;
  const double largura = XMax - XMin, altura = YMax - YMin;
  double nova = 0.0;
  if (!vazia) {
    // Example: W 800, H 600, x 0..10, y 0..5 gives ex 72 and ey 108, so the scale is 72. The
    // centre (5, 2.5) then gives pan (40, 120).
    const double ex = largura > 0 ? 0.9 * W / largura : 0.0, ey = altura > 0 ? 0.9 * H / altura : 0.0;
    // A zero width gives ex 0, so max() lets the height decide.
    if (ex > 0 && ey > 0) nova = std::min(ex, ey);
    else nova = std::max(ex, ey);
  }
  // For empty or single-point extents nova stays 0, and the old scale is kept. The result is not
  // clamped to [10, 500].
  if (nova > 0 && std::isfinite(nova)) escala = nova;
  const double px = W / 2.0 - cx * escala, py = H / 2.0 - cy * escala;
  if (!std::isfinite(px) || !std::isfinite(py)) return;  // extents too far out to centre
  panX = px;
  panY = py;
}
