// Drawing library: axis matrices and the projection of points onto the view plane.
#include "libraries/Desenho.h"

#include <cmath>

// Row 3 is the cross product of row 1 and row 2. Both are unit and orthogonal, so the rows form a
// right-handed frame. At A1 = A2 = 0 the rows are (1,0,0), (0,1,0) and (0,0,1).
void Eixos3D(MTX3D& M, double A1, double A2, double alfa) {
  const double c1 = std::cos(A1), s1 = std::sin(A1), c2 = std::cos(A2), s2 = std::sin(A2);
  const double r1[3] = {c1 * c2, s1 * c2, -s2};
  const double r2[3] = {-s1, c1, 0.0};
  const double r3[3] = {r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
  const double ca = std::cos(alfa), sa = std::sin(alfa);
  // Cleared first, so that row 0 and column 0, which are never written below, read as zero.
  M = MTX3D{};
  for (int j = 0; j < 3; ++j) {
    M[1][j + 1] = r1[j];
    M[2][j + 1] = ca * r2[j] + sa * r3[j];
    M[3][j + 1] = -sa * r2[j] + ca * r3[j];
  }
}

namespace {
double Linha(const MTX3D& M, int i, const Ponto& p) { return M[i][1] * p.x + M[i][2] * p.y + M[i][3] * p.z; }
}  // namespace

const MTX3D& EixosVista(double H, double V) {
  // The NaN start values equal nothing, so the first call on each thread builds the matrix. The
  // signbit tests tell 0.0 from -0.0, which compare equal but give a differently signed sine.
  thread_local double ultimoH = std::nan(""), ultimoV = std::nan("");
  // The returned reference is overwritten by the next call on the same thread with other angles.
  thread_local MTX3D M;
  if (!(H == ultimoH && V == ultimoV && std::signbit(H) == std::signbit(ultimoH) &&
        std::signbit(V) == std::signbit(ultimoV))) {
    Eixos3D(M, H, V, 0.0);
    ultimoH = H;
    ultimoV = V;
  }
  return M;
}

void ProjectaPonto(const ParametrosVista& vista, const Ponto& p, double& x, double& y, double& d) {
  const MTX3D& M = EixosVista(vista.H, vista.V);
  const Ponto W{vista.OrigemVista.x + vista.PlanoX, vista.OrigemVista.y + vista.PlanoY,
                vista.OrigemVista.z + vista.PlanoZ};
  x = Linha(M, 2, p);
  y = -Linha(M, 3, p);
  // Only the depth is measured from W; x and y are not shifted by it.
  d = Linha(M, 1, Ponto{p.x - W.x, p.y - W.y, p.z - W.z});
}

void ProjectaPonto(double H, double V, const Ponto& p, double& x, double& y) {
  const MTX3D& M = EixosVista(H, V);
  x = Linha(M, 2, p);
  y = -Linha(M, 3, p);
}

bool NoPlanoTrabalho(double d) { return std::fabs(d) < ToleranciaPlano; }

bool PontoProximo(double px, double py, double u, double v, double EscalaDesenho) {
  // NaN or overflowing coordinates fail this test and are passed over.
  return std::hypot(px - u, py - v) <= RaioProcuraNo / EscalaDesenho;
}

bool PontoSobreBarraProjectada(double x1, double y1, double x2, double y2, double u, double v) {
  // Example: bar (0,0)-(4,0) and point (2,0.1) give d1 = d2 = 2.0025 and a detour of 0.005, so the
  // point is not on the bar. A point past either end also leaves a detour.
  const double L = std::hypot(x2 - x1, y2 - y1);
  const double d1 = std::hypot(u - x1, v - y1);
  const double d2 = std::hypot(x2 - u, y2 - v);
  return std::fabs(L - d1 - d2) < 0.001;  // false for NaN
}

void ProjectaDeslocamento(double H, double V, const Ponto& P, const Ponto& d, double& dx, double& dy) {
  double x1, y1, x2, y2;
  ProjectaPonto(H, V, P, x1, y1);
  ProjectaPonto(H, V, Ponto{P.x + d.x, P.y + d.y, P.z + d.z}, x2, y2);
  dx = x2 - x1;
  dy = y2 - y1;
}
