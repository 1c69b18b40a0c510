// View arithmetic of the design windows and the line drawing of the structure.
#include "design_frames/core/VistaDimensionamento.h"

#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

bool LeEscalaDimensionamento(const QString& texto, double& escala) {
  double v;
  if (!LerNumero(texto, v) || v < EscalaMinimaDim || v > EscalaMaximaDim) return false;
  escala = v;
  return true;
}

double EscalaRoda(double escala, int passos) {
  return std::clamp(escala + 2.0 * passos, EscalaMinimaDim, EscalaMaximaDim);
}

int PassosRoda(int& resto, int delta) {
  resto += delta;
  const int passos = resto / 120;
  resto -= passos * 120;
  return passos;
}

bool LeAnguloEdit(const QString& texto, int& graus) {
  bool ok = false;
  const int v = texto.trimmed().toInt(&ok);
  if (!ok) return false;
  graus = v;
  return true;
}

double AnguloEditRadianos(const QString& texto) {
  double v;
  if (!LerNumero(texto.trimmed(), v)) v = 0.0;
  return v * std::numbers::pi / 180.0;
}

void ExtensaoVista::Alarga(double x, double y) {
  if (x < XMin) XMin = x;
  if (x > XMax) XMax = x;
  if (y < YMin) YMin = y;
  if (y > YMax) YMax = y;
}

void AjustaExtensao(double XMin, double XMax, double YMin, double YMax, int W, int H, double& escala, double& panX,
                    double& panY) {
  if (!std::isfinite(XMin) || !std::isfinite(XMax) || !std::isfinite(YMin) || !std::isfinite(YMax)) return;
  const bool vazia = XMin > XMax || YMin > YMax;
  const double cx = vazia ? 0.0 : XMax / 2 + XMin / 2, cy = vazia ? 0.0 : YMax / 2 + YMin / 2;
  const double largura = XMax - XMin, altura = YMax - YMin;
  double nova = 0.0;
  if (!vazia) {
    const double ex = largura > 0 ? 0.9 * W / largura : 0.0, ey = altura > 0 ? 0.9 * H / altura : 0.0;
    if (ex > 0 && ey > 0) nova = std::min(ex, ey);
    else nova = std::max(ex, ey);
  }
  if (nova > 0 && std::isfinite(nova)) escala = nova;
  const double px = W / 2.0 - cx * escala, py = H / 2.0 - cy * escala;
  if (!std::isfinite(px) || !std::isfinite(py)) return;  // extents too far out to centre
  panX = px;
  panY = py;
}

void DesenhaEstrutura3D(QImage& imagem, Aponta lista, double H, double V, double escala, double panX, double panY,
                        ExtensaoVista& ext) {
  ext = ExtensaoVista{};
  QPainter p;
  if (!imagem.isNull()) {
    p.begin(&imagem);
    p.setPen(Qt::black);
  }
  const Ponto zero{};
  for (Aponta b = lista; b && b->Next; b = b->Next) {
    if (b->Tipos != Elmnt) continue;
    double x1, x2, y1, y2;
    InvertTo2D2(zero, zero, b, H, V, x1, x2, y1, y2);
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) || !std::isfinite(y2)) continue;
    ext.Alarga(x1, y1);
    ext.Alarga(x2, y2);
    if (!p.isActive()) continue;
    const double px1 = x1 * escala + panX, py1 = y1 * escala + panY, px2 = x2 * escala + panX, py2 = y2 * escala + panY;
    constexpr double lim = 1e7;
    if (std::fabs(px1) > lim || std::fabs(py1) > lim || std::fabs(px2) > lim || std::fabs(py2) > lim) continue;
    p.drawLine(QPointF(px1, py1), QPointF(px2, py2));
  }
}
