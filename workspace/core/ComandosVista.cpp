// Computations of the main view's commands (see ComandosVista.h).
#include "workspace/core/ComandosVista.h"

#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"

#include <algorithm>
#include <cmath>

namespace {
double Norma(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }
}  // namespace

// Keeps the distances of the view origin and of the plane point from the world origin, and turns
// both onto the first axis of the new angles; rows 1, 2 and 3 of M (indexed from 1) become view
// vectors 1, 3 and 4.
void MudaAngulosVista(EstadoVista& vista, int H, int V) {
  const double r0 = Norma(vista.OrigemVista.x, vista.OrigemVista.y, vista.OrigemVista.z);
  const double rp = Norma(vista.PlanoX, vista.PlanoY, vista.PlanoZ);
  MTX3D M;
  Eixos3D(M, Radianos(H), Radianos(V), 0.0);
  const Ponto e1{M[1][1], M[1][2], M[1][3]};
  const Ponto e2{M[2][1], M[2][2], M[2][3]};
  const Ponto e3{M[3][1], M[3][2], M[3][3]};
  vista.AnguloH = H;
  vista.AnguloV = V;
  vista.OrigemVista = Ponto{r0 * e1.x, r0 * e1.y, r0 * e1.z};
  vista.PlanoX = rp * e1.x;
  vista.PlanoY = rp * e1.y;
  vista.PlanoZ = rp * e1.z;
  vista.VectorVista1 = e1;
  vista.VectorVista3 = e2;
  vista.VectorVista4 = e3;
}

QString TextoAngulos(int H, int V) {
  return QStringLiteral("Angle_H =") + QString::number(H) + QStringLiteral(", Angle_V = ") + QString::number(V);
}

// The wheel steps the scale by 2 within 10..1000: 11 goes down to 10, 999 goes up to 1000.
double EscalaRodaBaixo(double escala) { return std::max(escala - 2.0, 10.0); }
double EscalaRodaCima(double escala) { return std::min(escala + 2.0, 1000.0); }

void AjustaExtents(EstadoVista& vista, double& escala, int Largura, int Altura) {
  // Without bars the box is left inverted, which gives scale 5 about the origin.
  double Xmin = 1000, Ymin = 1000, Xmax = -1000, Ymax = -1000;
  bool primeiro = true;
  // The loop needs r->Next, so the last record of the list is never measured.
  for (Aponta r = ListaModelo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !RegistoFinito(*r)) continue;
    double x1, x2, y1, y2;
    bool plano;
    ProjectaRegisto(vista, *r, x1, x2, y1, y2, plano);
    // The first bar seeds the box, so the ±1000 starting values never widen it.
    if (primeiro) {
      Xmin = Xmax = x1;
      Ymin = Ymax = y1;
      primeiro = false;
    }
    Xmin = std::min({Xmin, x1, x2});
    Xmax = std::max({Xmax, x1, x2});
    Ymin = std::min({Ymin, y1, y2});
    Ymax = std::max({Ymax, y1, y2});
  }
  // A span under 0.001 (a single point, or bars seen end-on) takes 1000 instead of dividing by
  // nearly zero. For example, width 800 over x 0..10 and height 600 over y 0..5 give sx 80 and sy
  // 120, so the scale is 72 and DeslocamentoX is 400 − 5·72 = 40.
  const double sx = std::fabs(Xmax - Xmin) < 0.001 ? 1000.0 : Largura / (Xmax - Xmin);
  const double sy = std::fabs(Ymax - Ymin) < 0.001 ? 1000.0 : Altura / (Ymax - Ymin);
  escala = 0.9 * std::min(sx, sy);
  if (escala > 1000) escala = 1000;
  if (escala < 5) escala = 5;
  vista.DeslocamentoX = Largura / 2.0 - (Xmax + Xmin) / 2.0 * escala;
  vista.DeslocamentoY = Altura / 2.0 - (Ymax + Ymin) / 2.0 * escala;
}

QString TextoEscala(double escala) {
  // A non-finite scale shows as 0, and a rounded −0 becomes 0. The result is right-aligned in two
  // characters, so 7.4 gives " 7".
  const double r = std::isfinite(escala) ? std::round(escala) : 0.0;
  return QStringLiteral("%1").arg(QString::number(r == 0 ? 0.0 : r, 'f', 0), 2);
}

bool LerEscala(const QString& texto, double& escala) {
  double v;
  if (!LerNumero(texto, v) || !EscalaValida(v)) return false;
  escala = v;
  return true;
}

std::optional<double> LerCoordenadaOrigem(const std::optional<QString>& texto, double defeito) {
  double v;
  // Missing or unreadable text falls back to defeito; only a number read but out of range gives
  // nothing.
  if (!texto || !LerNumero(*texto, v)) return defeito;
  if (!CoordenadaVistaValida(v)) return std::nullopt;
  return v;
}
