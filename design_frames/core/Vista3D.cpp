// The 3D view of the design windows: boxes and steel profiles of the members,
// effort and steel-area diagrams, laid bars, slab and column edge bands.
#include "design_frames/core/Vista3D.h"

#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Vectores.h"
#include "libraries/FalhaNumerica.h"
#include "properties/core/CatalogoPerfis.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QPolygon>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// Cinzento fills members whose Texto[2] lacks "Steel", Azulado fills steel members, Vermelho marks
// diagram pixels, steel-area lines and the chains from P2, and Verde marks the chains from P1.
const QColor Cinzento(128, 128, 128);
const QColor Azulado(0, 128, 128);
const QColor Vermelho(255, 0, 0);
const QColor Verde(0, 128, 0);

// Pixel coordinates past this are not handed to the painter.
constexpr double LimitePixel = 1e7;

// Rejects NaN, infinities and any coordinate of magnitude 1e7 or more. Later int conversions and
// painter calls then only see bounded values.
bool Desenhavel(double x, double y) {
  return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < LimitePixel && std::fabs(y) < LimitePixel;
}

// NaN, zero, negatives and anything below 0.00001 become 65 pixels per metre. For example, 0 gives
// 65 and 150 stays 150.
double EscalaUsada(double escala) { return escala < 0.00001 || !std::isfinite(escala) ? 65.0 : escala; }

// Componentwise a + k·b. For example, a = (1,0,0), b = (0,1,0) and k = 2 give (1,2,0).
Ponto Soma(const Ponto& a, const Ponto& b, double k) { return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z}; }

// Pixel position of a model point.
QPointF Pixel(const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& Q) {
  // Projects Q to view-plane metres, then scales and pans. For example, x = 0.5 m with scale 150
  // and panX 10 gives pixel 85.
  double x, y;
  P.Projecta(Q, x, y);
  // Applies the same floor as DesenhaEstrutura3D, so a view whose escala was never set still maps
  // points at 65 px/m here.
  const double s = EscalaUsada(v.escala);
  return {x * s + v.panX, y * s + v.panY};
}

bool Desenhavel(QPointF q) { return Desenhavel(q.x(), q.y()); }

// Fills a polygon in `cor` combined by AND with the picture, its outline in the
// black pen combined the same way.
void FaceMascara(QPainter& p, const QPoint* pts, int n, const QColor& cor) {
  // With the AND raster op, white picture pixels take the fill colour while dark lines already
  // drawn stay dark. Edges behind a face therefore still show through it.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QBrush(cor, Qt::SolidPattern));
  p.drawPolygon(pts, n);
  // Restores normal compositing and drops the brush. Without this, every later line, point and
  // text would also be ANDed and filled.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setBrush(Qt::NoBrush);
}

void Face(QPainter& p, QPoint a, QPoint b, QPoint c, QPoint d, const QColor& cor) {
  const QPoint q[4] = {a, b, c, d};
  FaceMascara(p, q, 4, cor);
}

void Aresta(QPainter& p, QPoint a, QPoint b) {
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(a, b);
}

// Rounds the half-sum of each coordinate. For example, (1,0) and (2,0) give lround(1.5) = 2, so
// the midpoint is (2,0).
QPoint Meio(QPoint a, QPoint b) {
  return {int(std::lround((a.x() + b.x()) / 2.0)), int(std::lround((a.y() + b.y()) / 2.0))};
}

// Both outlines inside the range the painter is given.
bool SeccaoDesenhavel(const Seccao& s) {
  // Checks all six entries, including the copies of corner 1. Corners that Arredonda pushed to
  // ±10000001 fail here, so the whole member is skipped.
  for (const QPoint& q : s)
    if (std::abs(q.x()) > 10000000 || std::abs(q.y()) > 10000000) return false;
  return true;
}

// The faces along outline sides 1..lados, then in black each end's outline through
// those sides and the four long edges.
void Lados(QPainter& p, const Seccao& s1, const Seccao& s2, std::size_t lados, const QColor& cor) {
  // Side k needs entry k+1. With lados 4, the last face uses entry 5, which is corner 1, so the
  // box closes. With lados 3 (UNP), the side from corner 4 back to corner 1 stays open.
  for (std::size_t k = 1; k <= lados; ++k) Face(p, s1[k], s1[k + 1], s2[k + 1], s2[k], cor);
  p.setPen(QPen(Qt::black, 1));
  // Draws lados+1 points from entry 1. For lados 4 this is corners 1, 2, 3, 4, 1.
  p.drawPolyline(&s1[1], int(lados) + 1);
  p.drawPolyline(&s2[1], int(lados) + 1);
  // All four long edges are drawn even when only three sides are filled.
  for (std::size_t k = 1; k <= 4; ++k) p.drawLine(s1[k], s2[k]);
}

int Arredonda(double v) {
  // Out-of-range and non-finite values map just past the limit so that SeccaoDesenhavel rejects
  // them. NaN fails v < 0 and so becomes +10000001.
  if (!std::isfinite(v) || std::fabs(v) > LimitePixel) return v < 0 ? -int(LimitePixel) - 1 : int(LimitePixel) + 1;
  return int(std::lround(v));
}

// Local axes E1..E3 of bar n from its transformation block; false outside the store.
bool EixosDaBarra(int n, MTX3D& E) {
  // MatrizesT is indexed by the bar number itself, so entry 0 is never read. EntradaT takes
  // 1-based row and column.
  if (n < 1 || std::size_t(n) >= MatrizesT.size()) return false;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) E[i][j] = EntradaT(MatrizesT[std::size_t(n)], i, j);
  return true;
}

// The polynomials of bar n for a case and column; null outside the store.
const Equacoes* Equacao(int caso, int coluna, int n) {
  // TabelaEquacoes is indexed [case][column][bar], each level 1-based and bounds-checked. Any
  // missing level yields null, and callers skip that case.
  if (n < 1 || caso < 1 || coluna < 1 || std::size_t(caso) >= TabelaEquacoes.size()) return nullptr;
  const auto& c = TabelaEquacoes[std::size_t(caso)];
  if (std::size_t(coluna) >= c.size()) return nullptr;
  const auto& b = c[std::size_t(coluna)];
  if (std::size_t(n) >= b.size()) return nullptr;
  return &b[std::size_t(n)];
}

// Horner form of c + a1·x + a2·x². For example, c = 1, a1 = 2, a2 = 3 at x = 2 gives 1 + 2·(2 +
// 2·3) = 17.
double Quadratico(const Polinomio& q, double x) { return q.c + x * (q.a1 + x * q.a2); }
double Cubico(const Polinomio& q, double x) { return q.c + x * (q.a1 + x * (q.a2 + x * q.a3)); }

// Every case and column of bar n: value of `valor` / divisor along axis `eixo`.
template <class F>
void DiagramaPorCaso(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r, double x,
                     double L, double divisor, double x1, double y1, double x2, double y2, int eixo, F valor) {
  // Every diagram point starts at abscissa x along E1 from the record's first end. It is then
  // pushed along axis `eixo` by the effort over the divisor, one point per case and column.
  MTX3D E;
  if (!EixosDaBarra(n, E)) return;
  const Ponto E1 = Linha(E, 1), Ee = Linha(E, eixo);
  const Ponto base = Soma(r.Pontos1, E1, x);
  for (int caso = 1; caso <= NumCasos; ++caso)
    for (int col = 1; col <= NumColunas; ++col) {
      const Equacoes* q = Equacao(caso, col, n);
      if (!q) continue;
      // With the divisor 50 used by the caller, an effort of 100 is drawn 2 m off the bar.
      const double w = valor(*q) / divisor;
      if (!std::isfinite(w)) continue;
      DesenhaPontoDiagrama(p, P, v, Soma(base, Ee, w), true, x, L, x1, y1, x2, y2);
    }
}

// Substring search within the first len characters, so "Steel" anywhere in the text counts.
bool ContemAco(const Strng& s) { return std::string_view(s.c, s.len).find("Steel") != std::string_view::npos; }

// Bar number of a drawn record; 0 for a footing or when the numbering fails.
int NumeroBarra(const std::optional<NumeracaoBarras>& num, const Apontar* r) {
  // Footings and the case without a numbering give 0. A FalhaNumerica from the numbering also
  // becomes 0, and the caller then draws no diagrams for that record.
  if (!num || r->Tipos != Elmnt) return 0;
  try {
    return num->Numero(r);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

// Moves the ends of a record by d2 along E2 and d3 along E3.
void Desloca(Apontar& r, const MTX3D& E, double d2, double d3) {
  // d = d2·E2 + d3·E3 is added to both ends, so the member moves parallel to itself.
  const Ponto d = Soma(Vezes(Linha(E, 2), d2), Linha(E, 3), d3);
  r.Pontos1 = Mais(r.Pontos1, d);
  r.Pontos2 = Mais(r.Pontos2, d);
}

template <class F>
void DesenhaAreaAco(QImage& imagem, PontoDimensionamento* lista, const VistaEstrutura3D& v, int eixo, F areas) {
  if (imagem.isNull() || !lista) return;
  QPainter p(&imagem);
  p.setPen(QPen(Qt::black, 1));
  const Projeccao3D P(v.H, v.V);
  Apontar segmento;
  Apontar achado;
  // Each run stops at a node with no Next, so the last node acts as a terminator and is not drawn.
  // The other list loops here do the same.
  for (PontoDimensionamento* a = lista; a && a->Next; a = a->Next) {
    segmento.Pontos1 = a->PontoSeccao;
    segmento.Pontos2 = a->PontoFim;
    Aponta pa = &achado;
    // ProcuraElementoContendo fills `achado` through pa. The offset axis then comes from that
    // bar's local axes, not from the segment.
    if (!ProcuraElementoContendo(&segmento, pa)) continue;
    const Ponto Ee = Linha(EixosBarra(achado), eixo);
    double mais, menos;
    areas(*a, mais, menos);
    // Areas are scaled by 10/50, so 5 cm² is drawn 1 m off. The negative area is negated so that
    // it lies on the opposite side along Ee.
    for (double w : {mais * 10.0 / 50.0, -menos * 10.0 / 50.0}) {
      if (!std::isfinite(w)) continue;
      DesenhaPontoAreaAco(p, P, v, a->PontoSeccao, a->PontoFim, Soma(a->PontoSeccao, Ee, w),
                          Soma(a->PontoFim, Ee, w));
    }
  }
}

// Treats `canto` as the top-left corner. drawText takes a baseline, so the ascent is added to make
// the text hang below the point.
void Texto(QPainter& p, QPointF canto, const QString& t) {
  const QFontMetrics fm(p.font());
  p.drawText(QPointF(canto.x(), canto.y() + fm.ascent()), t);
}

// Draws a polyline from the bar-end pixel through each chain point in turn, in colour `cor`.
void Cadeia(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, QPointF origem, Amarracao c,
            const QColor& cor) {
  p.setPen(QPen(cor, 1));
  QPointF anterior = origem;
  for (Amarracao a = c; a && a->Next; a = a->Next) {
    const QPointF q = Pixel(P, v, a->P);
    if (!Desenhavel(q)) return;  // the rest of the chain has no place to start from
    p.drawLine(anterior, q);
    anterior = q;
  }
}

}  // namespace

// Projects the three unit axes from the origin once. Because the projection is linear, Projecta
// then reduces to dot products with these images.
Projeccao3D::Projeccao3D(double H, double V) {
  const Ponto zero{};
  const Ponto eixos[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) ProjectaDeslocamento(H, V, zero, eixos[i], ax[i], ay[i]);
}

void Projeccao3D::Projecta(const Ponto& P, double& x, double& y) const {
  x = P.x * ax[0] + P.y * ax[1] + P.z * ax[2];
  y = P.x * ay[0] + P.y * ay[1] + P.z * ay[2];
}

// Rows 2, 3 and 1 of E are the local b, h and L directions. Each is projected as an offset, not as
// a point.
ComponentesEcra ComponentesMembro(const Projeccao3D& P, const MTX3D& E) {
  ComponentesEcra c;
  P.Desloca(Linha(E, 2), c.DbH, c.DbV);
  P.Desloca(Linha(E, 3), c.DhH, c.DhV);
  P.Desloca(Linha(E, 1), c.DLH, c.DLV);
  return c;
}

// Builds the outline in metres around the origin, then scales and offsets it and rounds with
// Arredonda. For example, a corner at 0.1 m with escala 150 around x = 300 lands at 315.
void CalculaContornoPixel(Seccao& s, double x, double y, const ComponentesEcra& c, double h, double b, double escala,
                          double db, double dh) {
  Seccao1 m;
  CalculaContornoReal(m, 0, 0, c, h, b, db, dh);
  for (int i = 0; i < 6; ++i) s[std::size_t(i)] = QPoint(Arredonda(x + m[std::size_t(i)].x * escala),
                                                         Arredonda(y + m[std::size_t(i)].y * escala));
}

void CalculaContornoReal(Seccao1& s, double x, double y, const ComponentesEcra& c, double h, double b, double db,
                         double dh) {
  // Entries 1 to 4 of the sign tables give (+h,+b), (+h,−b), (−h,−b) and (−h,+b); entry 0 is
  // unused. For example, h = 0.4 and b = 0.2 put corner 1 at 0.2 along E3 and 0.1 along E2.
  const double sh[5] = {0, +1, +1, -1, -1}, sb[5] = {0, +1, -1, -1, +1};
  for (int k = 1; k <= 4; ++k) {
    const double u = dh + sh[k] * h / 2, w = db + sb[k] * b / 2;
    s[std::size_t(k)] = {x + u * c.DhH + w * c.DbH, y + u * c.DhV + w * c.DbV};
  }
  // Copying corner 1 into entries 0 and 5 lets loops pair k with k+1 and close the ring.
  s[0] = s[5] = s[1];
}

void DeslocaPonto(bool extremo1, bool extremo2, double& X, double& Y, double u, double v, double c, double x,
                  double y) {
  // When both flags or neither are set, X and Y keep the caller's values. For example, with only
  // the first flag, c = 1, u = 0.1, v = 0.2, x = 2 and y = 3 give X = 2.1 and Y = 2.8.
  if (extremo1 && !extremo2) {
    X = x + c * u;
    Y = y - c * v;
  } else if (extremo2 && !extremo1) {
    X = x - c * u;
    Y = y + c * v;
  }
}

// The floor also replaces NaN and infinity, so Labio never divides by zero.
double DistanciaMinima(QPointF a, QPointF b) {
  const double d = std::hypot(a.x() - b.x(), a.y() - b.y());
  return std::isfinite(d) && d > 0.000001 ? d : 0.000001;
}

// Fills both end caps first, then sides and edges through Lados. The member is skipped whole when
// any corner is out of range.
void DesenhaTela(QPainter& p, double x1, double y1, double x2, double y2, const ComponentesEcra& c, double h,
                 double b, double escala, const QColor& cor) {
  Seccao s1, s2;
  CalculaContornoPixel(s1, x1, y1, c, h, b, escala);
  CalculaContornoPixel(s2, x2, y2, c, h, b, escala);
  if (!SeccaoDesenhavel(s1) || !SeccaoDesenhavel(s2)) return;
  FaceMascara(p, &s1[1], 4, cor);
  FaceMascara(p, &s2[1], 4, cor);
  Lados(p, s1, s2, 4, cor);
}

// Three sides following corners 1 to 4, leaving the side from 4 to 1 open.
void DesenhaPerfilUNP(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) { Lados(p, s1, s2, 3, cor); }

// Draws two flanges on sides 1–2 and 3–4 and a web joining their midpoints. Black edges are drawn
// only on the flanges and along the four corners. HEA and HEB use this same shape.
void DesenhaPerfilIPE(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) {
  const QPoint a1 = Meio(s1[1], s1[2]), b1 = Meio(s1[3], s1[4]), a2 = Meio(s2[1], s2[2]), b2 = Meio(s2[3], s2[4]);
  Face(p, s1[1], s1[2], s2[2], s2[1], cor);
  Face(p, a1, b1, b2, a2, cor);
  Face(p, s1[3], s1[4], s2[4], s2[3], cor);
  for (const Seccao* s : {&s1, &s2}) {
    Aresta(p, (*s)[1], (*s)[2]);
    Aresta(p, (*s)[3], (*s)[4]);
  }
  for (std::size_t k = 1; k <= 4; ++k) Aresta(p, s1[k], s2[k]);
}

// Two legs meeting at corner 1, along sides 1–2 and 1–4. Corner 3 gets no long edge.
void DesenhaPerfilLNP(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) {
  Face(p, s1[1], s1[2], s2[2], s2[1], cor);
  Face(p, s1[1], s1[4], s2[4], s2[1], cor);
  for (const Seccao* s : {&s1, &s2}) {
    Aresta(p, (*s)[2], (*s)[1]);
    Aresta(p, (*s)[1], (*s)[4]);
  }
  for (std::size_t k : {1u, 2u, 4u}) Aresta(p, s1[k], s2[k]);
}

// Splits each side into thirds, giving eight points o[1..8]; o[0] is unused. For example, side 1
// gives o[1] and o[2], and side 4 gives o[7] and o[8], using entry 5 as corner 1. Faces wrap from
// point 8 back to 1, and only FaceMascara's outline draws edges.
void DesenhaPerfilDN(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor) {
  auto octogono = [](const Seccao& s, std::array<QPoint, 9>& o) {
    for (std::size_t k = 1; k <= 4; ++k) {
      const QPoint a = s[k], b = s[k + 1];
      for (int t = 1; t <= 2; ++t)
        o[2 * k - 2 + std::size_t(t)] = QPoint(int(std::lround(a.x() + (b.x() - a.x()) * t / 3.0)),
                                               int(std::lround(a.y() + (b.y() - a.y()) * t / 3.0)));
    }
  };
  std::array<QPoint, 9> o1, o2;
  octogono(s1, o1);
  octogono(s2, o2);
  for (std::size_t k = 1; k <= 8; ++k) {
    const std::size_t j = k == 8 ? 1 : k + 1;
    Face(p, o1[k], o1[j], o2[j], o2[k], cor);
  }
}

namespace {
// L3 x scale pixels along the unit screen direction from corner 1 to corner 4 of end 1.
QPoint Labio(const Seccao& s1, double labio) {
  // Returns the screen direction from corner 1 to corner 4, normalised and multiplied by labio.
  // For example, corners 30 px apart along x with labio 6 give (6,0).
  const QPointF d = s1[4] - s1[1];
  const double n = DistanciaMinima(s1[1], s1[4]);
  const double lx = d.x() / n * labio, ly = d.y() / n * labio;
  return {Arredonda(lx), Arredonda(ly)};
}
}  // namespace

// Draws sides 1 to 4 as a U. The lips point inward: at corner 1 towards corner 4 (+l), and at
// corner 4 towards corner 1 (−l).
void DesenhaPerfilC(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor, double labio) {
  for (std::size_t k = 1; k <= 3; ++k) Face(p, s1[k], s1[k + 1], s2[k + 1], s2[k], cor);
  const QPoint l = Labio(s1, labio);
  Face(p, s1[1], s2[1], s2[1] + l, s1[1] + l, cor);
  Face(p, s1[4], s2[4], s2[4] - l, s1[4] - l, cor);
}

// The web joins midpoints M and N of sides 1–2 and 3–4. The flanges leave M by w (corner 3 to
// corner 4) and N by −w, and each flange tip carries a lip of opposite sign.
void DesenhaPerfilZ(QPainter& p, const Seccao& s1, const Seccao& s2, const QColor& cor, double labio) {
  const QPoint w = s1[4] - s1[3];
  const QPoint l = Labio(s1, labio);
  const QPoint M1 = Meio(s1[1], s1[2]), N1 = Meio(s1[3], s1[4]), M2 = Meio(s2[1], s2[2]), N2 = Meio(s2[3], s2[4]);
  const QPoint Q1 = M1 + w, Q2 = M2 + w, P1 = N1 - w, P2 = N2 - w;
  Face(p, M1, M2, N2, N1, cor);
  Face(p, M1, M2, Q2, Q1, cor);
  Face(p, N1, N2, P2, P1, cor);
  Face(p, Q1, Q2, Q2 + l, Q1 + l, cor);
  Face(p, P1, P2, P2 - l, P1 - l, cor);
}

// Returns true even when the outline is out of range and nothing is drawn, so the caller does not
// fall back to a box. It returns false only for an unknown family. L1 is passed as h and L2 as b.
bool DesenhaPerfil(QPainter& p, const QString& tipo, double L1, double L2, double L3, double x1, double y1,
                   double x2, double y2, const ComponentesEcra& c, double escala, const QColor& cor) {
  Seccao s1, s2;
  CalculaContornoPixel(s1, x1, y1, c, L1, L2, escala);
  CalculaContornoPixel(s2, x2, y2, c, L1, L2, escala);
  if (!SeccaoDesenhavel(s1) || !SeccaoDesenhavel(s2)) return true;
  // A non-finite lip becomes zero length, so lip faces collapse instead of carrying NaN.
  const double labio = std::isfinite(L3 * escala) ? L3 * escala : 0.0;
  if (tipo == QLatin1String("UNP")) DesenhaPerfilUNP(p, s1, s2, cor);
  else if (tipo == QLatin1String("IPE")) DesenhaPerfilIPE(p, s1, s2, cor);
  else if (tipo == QLatin1String("HEA")) DesenhaPerfilHEA(p, s1, s2, cor);
  else if (tipo == QLatin1String("HEB")) DesenhaPerfilHEB(p, s1, s2, cor);
  else if (tipo == QLatin1String("LNP")) DesenhaPerfilLNP(p, s1, s2, cor);
  else if (tipo == QLatin1String("DN")) DesenhaPerfilDN(p, s1, s2, cor);
  else if (tipo == QLatin1String("Z")) DesenhaPerfilZ(p, s1, s2, cor, labio);
  else if (tipo == QLatin1String("C")) DesenhaPerfilC(p, s1, s2, cor, labio);
  else return false;
  return true;
}

// FindSectionSteel fills tipo and the dimensions. When it finds no row, or DesenhaPerfil does not
// know the family, a box of the record's own h and b is drawn instead.
void DesenhaElementoMetalico(QPainter& p, double A, double I2, double I3, double x1, double y1, double x2, double y2,
                             const ComponentesEcra& c, double h, double b, double escala, const QColor& cor) {
  QString tipo;
  double L1 = 0, L2 = 0, L3 = 0, Tf = 0, Tw = 0;
  if (FindSectionSteel(A, I2, I3, tipo, L1, L2, L3, Tf, Tw) &&
      DesenhaPerfil(p, tipo, L1, L2, L3, x1, y1, x2, y2, c, escala, cor))
    return;
  DesenhaTela(p, x1, y1, x2, y2, c, h, b, escala, cor);
}

// 1/s is one pixel in metres. The red dot appears while at least a pixel of bar remains; for
// example, with s = 150 and L = 3, that means x < 2.9933. The first sample (x = 0) joins end 1,
// and samples within a pixel of the end join end 2.
void DesenhaPontoDiagrama(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& Q, bool fecho,
                          double x, double L, double x1, double y1, double x2, double y2) {
  const double s = EscalaUsada(v.escala);
  const QPointF q = Pixel(P, v, Q);
  if (!Desenhavel(q)) return;
  // Saves the caller's pen around the red dot, so the closing lines use the caller's pen.
  const QPen caneta = p.pen();
  if (x + 1.0 / s < L) {
    p.setPen(QPen(Vermelho, 1));
    p.drawPoint(QPoint(int(std::lround(q.x())), int(std::lround(q.y()))));
    p.setPen(caneta);
  }
  if (!fecho) return;
  if (x == 0) {
    // x1 and y1 are view-plane metres, so they get the same scale and pan as Pixel applies.
    const QPointF a(x1 * s + v.panX, y1 * s + v.panY);
    if (Desenhavel(a)) p.drawLine(a, q);
  }
  if (std::fabs(x + 1.0 / s) > L) {
    const QPointF b(x2 * s + v.panX, y2 * s + v.panY);
    if (Desenhavel(b)) p.drawLine(b, q);
  }
}

void DesenhaDiagramaAxial(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                          double x, double L, double divisor, double x1, double y1, double x2, double y2) {
  // Axial and torsor values are offset along E3, transverse along E2.
  DiagramaPorCaso(p, P, v, n, r, x, L, divisor, x1, y1, x2, y2, 3,
                  [x](const Equacoes& q) { return Quadratico(q.Axial, x); });
}

void DesenhaDiagramaTransverso(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                               double x, double L, double divisor, double x1, double y1, double x2, double y2) {
  DiagramaPorCaso(p, P, v, n, r, x, L, divisor, x1, y1, x2, y2, 2,
                  [x](const Equacoes& q) { return Quadratico(q.Transv.Dir2, x); });
}

void DesenhaDiagramaTorsor(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                           double x, double L, double divisor, double x1, double y1, double x2, double y2) {
  DiagramaPorCaso(p, P, v, n, r, x, L, divisor, x1, y1, x2, y2, 3,
                  [x](const Equacoes& q) { return Quadratico(q.Torcao, x); });
}

// Draws only the envelope: the largest and smallest of −Dir3 over all cases and columns. Both
// start at 0, so the envelope always reaches the bar. For example, values 2, −1 and 3 give 3 and
// −1, while 2 and 3 alone give 3 and 0.
void DesenhaDiagramaMomento(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                            double x, double L, double divisor, double x1, double y1, double x2, double y2) {
  MTX3D E;
  if (!EixosDaBarra(n, E)) return;
  double maior = 0, menor = 0;
  bool algum = false;
  for (int caso = 1; caso <= NumCasos; ++caso)
    for (int col = 1; col <= NumColunas; ++col) {
      const Equacoes* q = Equacao(caso, col, n);
      if (!q) continue;
      algum = true;
      const double m = -Cubico(q->Flector.Dir3, x);
      if (!std::isfinite(m)) continue;
      if (m > maior) maior = m;
      if (m < menor) menor = m;
    }
  // When every case has the bar but all values are non-finite, both points still get drawn at zero
  // offset.
  if (!algum) return;  // the bar is not in the store
  const Ponto base = Soma(r.Pontos1, Linha(E, 1), x), E3 = Linha(E, 3);
  DesenhaPontoDiagrama(p, P, v, Soma(base, E3, maior / divisor), true, x, L, x1, y1, x2, y2);
  DesenhaPontoDiagrama(p, P, v, Soma(base, E3, menor / divisor), true, x, L, x1, y1, x2, y2);
}

// Displacements are multiplied by `factor`, and u1 is added to the abscissa along E1. With fecho
// false only red dots are drawn, and the divisor is ignored.
void DesenhaDeformada(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, int n, const Apontar& r,
                      double x, double L, double, double x1, double y1, double x2, double y2, double factor) {
  MTX3D E;
  if (!EixosDaBarra(n, E)) return;
  const Ponto E1 = Linha(E, 1), E2 = Linha(E, 2), E3 = Linha(E, 3);
  for (int caso = 1; caso <= NumCasos; ++caso)
    for (int col = 1; col <= NumColunas; ++col) {
      const Equacoes* q = Equacao(caso, col, n);
      if (!q) continue;
      const double u1 = q->Deform.Dir1.Valor(x) * factor, u2 = q->Deform.Dir2.Valor(x) * factor,
                   u3 = q->Deform.Dir3.Valor(x) * factor;
      if (!std::isfinite(u1) || !std::isfinite(u2) || !std::isfinite(u3)) continue;
      const Ponto Q = Soma(Soma(Soma(r.Pontos1, E1, x + u1), E2, u2), E3, u3);
      DesenhaPontoDiagrama(p, P, v, Q, false, x, L, x1, y1, x2, y2);
    }
}

// Writes the floored scale back into v. The extents are still gathered when the picture is null
// and no painter is active.
void DesenhaEstrutura3D(QImage& imagem, Aponta lista, VistaEstrutura3D& v, ExtensaoVista& ext) {
  ext = ExtensaoVista{};
  v.escala = EscalaUsada(v.escala);
  const double s = v.escala;
  const Projeccao3D P(v.H, v.V);
  QPainter p;
  if (!imagem.isNull()) p.begin(&imagem);
  const bool diagramas = v.axial || v.transverso || v.momento || v.torsor || v.deformada;
  std::optional<NumeracaoBarras> numeracao;
  // The numbering is built only when some diagram is checked and painting is possible.
  if (diagramas && p.isActive()) numeracao.emplace(lista);
  for (Aponta r = lista; r && r->Next; r = r->Next) {
    // Bars need Visivel and must not be "N Contorno". Footings pass whatever their Visivel flag.
    const bool barra = r->Tipos == Elmnt && r->Visivel && !(r->Texto[3] == "N Contorno");
    if (!barra && r->Tipos != Sapata) continue;
    const MTX3D E = EixosBarra(*r);
    Apontar copia;
    copia.Pontos1 = r->Pontos1;
    copia.Pontos2 = r->Pontos2;
    // Int[13] moves a copy of the record along E2 and Int[14] along E3. L is measured on the
    // unmoved ends.
    Desloca(copia, E, r->Int[13], r->Int[14]);
    double x1, y1, x2, y2;
    P.Projecta(copia.Pontos1, x1, y1);
    P.Projecta(copia.Pontos2, x2, y2);
    const double L = Distancia(r->Pontos1, r->Pontos2);
    if (!Desenhavel(x1, y1) || !Desenhavel(x2, y2) || !std::isfinite(L)) continue;
    // Extents are in view-plane metres, before scale and pan.
    ext.Alarga(x1, y1);
    ext.Alarga(x2, y2);
    if (!p.isActive()) continue;
    const ComponentesEcra c = ComponentesMembro(P, E);
    const double px1 = x1 * s + v.panX, py1 = y1 * s + v.panY, px2 = x2 * s + v.panX, py2 = y2 * s + v.panY;
    if (!Desenhavel(px1, py1) || !Desenhavel(px2, py2)) continue;
    // Int[3] is used as depth and Int[2] as width. Steel members use Int[4..6] as area and
    // inertias, and are left out entirely while calcular is set.
    if (!ContemAco(r->Texto[2])) {
      DesenhaTela(p, px1, py1, px2, py2, c, r->Int[3], r->Int[2], s, Cinzento);
    } else if (!v.calcular) {
      DesenhaElementoMetalico(p, r->Int[4], r->Int[5], r->Int[6], px1, py1, px2, py2, c, r->Int[3], r->Int[2], s,
                              Azulado);
    }
    // Gives diagrams a black pen for their closing lines.
    p.setPen(QPen(Qt::black, 1));
    const int n = NumeroBarra(numeracao, r);
    if (n < 1 || !diagramas) continue;
    // Samples one point per pixel, x = k/s. For example, s = 150 and L = 3 give k = 0 to 450.
    // Writing !(x <= L) also ends the loop when L or x is NaN.
    for (long k = 0;; ++k) {
      const double x = double(k) / s;
      if (!(x <= L)) break;
      if (v.axial) DesenhaDiagramaAxial(p, P, v, n, *r, x, L, 50, x1, y1, x2, y2);
      if (v.transverso) DesenhaDiagramaTransverso(p, P, v, n, *r, x, L, 50, x1, y1, x2, y2);
      if (v.momento) DesenhaDiagramaMomento(p, P, v, n, *r, x, L, 50, x1, y1, x2, y2);
      if (v.torsor) DesenhaDiagramaTorsor(p, P, v, n, *r, x, L, 50, x1, y1, x2, y2);
      if (v.deformada) DesenhaDeformada(p, P, v, n, *r, x, L, 50, x1, y1, x2, y2, 100);
    }
  }
}

// Leaves the pen black even when a point fails and nothing is drawn.
void DesenhaPontoAreaAco(QPainter& p, const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& A,
                         const Ponto& B, const Ponto& A1, const Ponto& B1) {
  const QPointF a = Pixel(P, v, A), b = Pixel(P, v, B), a1 = Pixel(P, v, A1), b1 = Pixel(P, v, B1);
  if (Desenhavel(a) && Desenhavel(b) && Desenhavel(a1) && Desenhavel(b1)) {
    p.drawLine(a, a1);
    p.setPen(QPen(Vermelho, 1));
    p.drawLine(a1, b1);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(b, b1);
  }
  // Each segment therefore starts from a black pen for its A to A' line.
  p.setPen(QPen(Qt::black, 1));
}

void DesenhaAreaAco3(QImage& imagem, PontoDimensionamento* lista, const VistaEstrutura3D& v) {
  DesenhaAreaAco(imagem, lista, v, 3, [](const PontoDimensionamento& a, double& mais, double& menos) {
    mais = a.AsP3;
    menos = a.AsN3;
  });
}

void DesenhaAreaAco2(QImage& imagem, PontoDimensionamento* lista, const VistaEstrutura3D& v) {
  DesenhaAreaAco(imagem, lista, v, 2, [](const PontoDimensionamento& a, double& mais, double& menos) {
    mais = a.AsP2;
    menos = a.AsN2;
  });
}

void DesenhaArmaduras3D(QImage& imagem, Armadura lista, const VistaEstrutura3D& v) {
  if (imagem.isNull() || !lista) return;
  QPainter p(&imagem);
  const Projeccao3D P(v.H, v.V);
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    const QPointF q1 = Pixel(P, v, a->P1), q2 = Pixel(P, v, a->P2);
    if (!Desenhavel(q1) || !Desenhavel(q2)) continue;
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(q1, q2);
    // Labels the bar at its first end with its diameter.
    Texto(p, q1, QString::number(a->Dn));
    Cadeia(p, P, v, q1, a->AmarrarP1, Verde);
    Cadeia(p, P, v, q2, a->AmarrarP2, Vermelho);
  }
}

void ActualizaLimites3DPlacas(ExtensaoVista& ext, double x, double y) { ext.Alarga(x, y); }

void ContornoBarraPlacas(double x, double y, const ComponentesEcra& c, double h, double escala, QPointF& a,
                         QPointF& b) {
  // Offsets only along E3 by ±h/2. For example, h = 0.3, DhH = 1, DhV = 0 and escala 100 give dx =
  // 15 px.
  const double dx = h / 2 * c.DhH * escala, dy = h / 2 * c.DhV * escala;
  a = QPointF(x + dx, y + dy);
  b = QPointF(x - dx, y - dy);
}

void DesenhaBarraLarguraPlacas(QPainter& p, double x1, double y1, double x2, double y2, const ComponentesEcra& c,
                               double h, double escala) {
  QPointF a1, b1, a2, b2;
  ContornoBarraPlacas(x1, y1, c, h, escala, a1, b1);
  ContornoBarraPlacas(x2, y2, c, h, escala, a2, b2);
  // Any undrawable corner drops the whole band.
  for (QPointF q : {a1, b1, a2, b2})
    if (!Desenhavel(q)) return;
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(a1, b1);
  p.drawLine(a2, b2);
  p.drawLine(a1, a2);
  p.drawLine(b1, b2);
}

namespace {
// Only Elmnt records with Texto[3] "Contorno" are drawn, at their own ends without the
// Int[13]/Int[14] offsets. `ext` may be null, as for the column view. The scale is written back
// into v.
void DesenhaBandas(QImage& imagem, Aponta lista, VistaEstrutura3D& v, ExtensaoVista* ext) {
  if (ext) *ext = ExtensaoVista{};
  v.escala = EscalaUsada(v.escala);
  const double s = v.escala;
  const Projeccao3D P(v.H, v.V);
  QPainter p;
  if (!imagem.isNull()) p.begin(&imagem);
  for (Aponta r = lista; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !(r->Texto[3] == "Contorno")) continue;
    double x1, y1, x2, y2;
    P.Projecta(r->Pontos1, x1, y1);
    P.Projecta(r->Pontos2, x2, y2);
    if (!Desenhavel(x1, y1) || !Desenhavel(x2, y2)) continue;
    if (ext) {
      ActualizaLimites3DPlacas(*ext, x1, y1);
      ActualizaLimites3DPlacas(*ext, x2, y2);
    }
    if (!p.isActive()) continue;
    const ComponentesEcra c = ComponentesMembro(P, EixosBarra(*r));
    const double px1 = x1 * s + v.panX, py1 = y1 * s + v.panY, px2 = x2 * s + v.panX, py2 = y2 * s + v.panY;
    // Records with a non-finite Int[3] still widen the extents but are not drawn.
    if (Desenhavel(px1, py1) && Desenhavel(px2, py2) && std::isfinite(r->Int[3]))
      DesenhaBarraLarguraPlacas(p, px1, py1, px2, py2, c, r->Int[3], s);
  }
}
}  // namespace

void DesenhaEstruturaPlacas(QImage& imagem, Aponta lista, VistaEstrutura3D& v, ExtensaoVista& ext) {
  DesenhaBandas(imagem, lista, v, &ext);
}

void DesenhaEstruturaPilares(QImage& imagem, Aponta lista, VistaEstrutura3D& v) {
  DesenhaBandas(imagem, lista, v, nullptr);
}

void DesenhaArmadurasPlacas(QImage& imagem, Armadura lista, const VistaEstrutura3D& v, bool positivas,
                            bool negativas) {
  if (imagem.isNull() || !lista) return;
  QPainter p(&imagem);
  const Projeccao3D P(v.H, v.V);
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    const TipoA1 t = a->Tipo1;
    // Types other than these four are always drawn.
    if ((t == T_P3 || t == T_P2) && !positivas) continue;
    if ((t == T_N3 || t == T_N2) && !negativas) continue;
    const QPointF q1 = Pixel(P, v, a->P1), q2 = Pixel(P, v, a->P2);
    if (!Desenhavel(q1) || !Desenhavel(q2)) continue;
    p.setPen(QPen(t == T_NR ? QColor(Qt::black) : QColor(Qt::blue), 1));
    p.drawLine(q1, q2);
    // T_VG and T_NR bars are labelled with their LajeTipo text, and all others with their
    // diameter.
    Texto(p, q1, t == T_VG || t == T_NR ? a->LajeTipo.toQString() : QString::number(a->Dn));
    Cadeia(p, P, v, q1, a->AmarrarP1, Verde);
    Cadeia(p, P, v, q2, a->AmarrarP2, Vermelho);
  }
}
