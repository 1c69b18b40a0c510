// Effort diagrams and the deformed shape.
#include "analysis/core/Diagramas.h"

#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// Rows 1 to 3 of the bar's matrix become the axes a[1] to a[3]. T is indexed by the bar number
// itself, and a number outside T answers a default EixosBarra.
EixosBarra EixosDaBarra(const MTRZ_Type4& T, int barra) {
  EixosBarra e;
  if (barra < 0 || static_cast<size_t>(barra) >= T.size()) return e;
  const auto& t = T[static_cast<size_t>(barra)];
  for (int r = 1; r <= 3; ++r) e.a[r] = {EntradaT(t, r, 1), EntradaT(t, r, 2), EntradaT(t, r, 3)};
  return e;
}

namespace {
// Both are Horner evaluations; the quadratic ignores a3.
double Quadratica(const Polinomio& p, double x) { return p.c + x * (p.a1 + x * p.a2); }
double Cubica(const Polinomio& p, double x) { return p.c + x * (p.a1 + x * (p.a2 + x * p.a3)); }
}  // namespace

double ValorDiagrama(const Equacoes& e, int tipo, double x) {
  switch (tipo) {
    case DiagramaEsforcoAxial: return Quadratica(e.Axial, x);
    case DiagramaEsforcoTransverso2: return Quadratica(e.Transv.Dir2, x);
    case DiagramaEsforcoTransverso3: return Quadratica(e.Transv.Dir3, x);
    // The bending moments are drawn with the sign of the cubic reversed; the other efforts keep
    // their sign.
    case DiagramaMomentoFlector2: return -Cubica(e.Flector.Dir2, x);
    case DiagramaMomentoFlector3: return -Cubica(e.Flector.Dir3, x);
    case DiagramaMomentoTorsor: return Quadratica(e.Torcao, x);
    default: return 0.0;
  }
}

// The shear and the moment along direction 2 are offset along axis 2; every other type, axial and
// torsion included, is offset along axis 3.
int EixoDiagrama(int tipo) {
  return tipo == DiagramaEsforcoTransverso2 || tipo == DiagramaMomentoFlector2 ? 2 : 3;
}

// The point lies x along axis 1 from P1 and v/escala along the chosen axis; for example x = 2, v =
// 10 and escala = 5 put it 2 along a[1] and 2 along a[2] or a[3].
Ponto PontoDiagrama(const Ponto& P1, const EixosBarra& e, int eixo, double x, double v, double escala) {
  const double d = v / escala;
  const Ponto& a1 = e.a[1];
  const Ponto& ad = e.a[eixo == 2 ? 2 : 3];
  return {P1.x + x * a1.x + d * ad.x, P1.y + x * a1.y + d * ad.y, P1.z + x * a1.z + d * ad.z};
}

// Displacements are scaled by k; the axial displacement u is added to the abscissa x, while v and
// w give the offsets along axes 2 and 3.
Ponto PontoDeformada(const Ponto& P1, const EixosBarra& e, double x, double u, double v, double w, double k) {
  const double s1 = x + k * u, s2 = k * v, s3 = k * w;
  return {P1.x + s1 * e.a[1].x + s2 * e.a[2].x + s3 * e.a[3].x, P1.y + s1 * e.a[1].y + s2 * e.a[2].y + s3 * e.a[3].y,
          P1.z + s1 * e.a[1].z + s2 * e.a[2].z + s3 * e.a[3].z};
}

// Samples are taken at 0, p, 2p and so on, up to and including L; for example L = 5 and p = 2 give
// 0, 2, 4, and L = 0 gives only 0. A non-finite or negative L, or a step that is not finite and
// positive, gives no samples.
std::vector<double> AbscissasDiagrama(double L, double p) {
  std::vector<double> xs;
  if (!std::isfinite(L) || L < 0 || !std::isfinite(p) || p <= 0) return xs;
  // When the bar would need more than MaxAmostras steps, the step is stretched to L/MaxAmostras,
  // which caps the sample count.
  if (L / p > MaxAmostras) p = L / MaxAmostras;
  for (long s = 0;; ++s) {
    const double x = static_cast<double>(s) * p;
    if (x > L) break;
    xs.push_back(x);
  }
  return xs;
}

namespace {

// The point is projected as a record with both ends at P, and only the first end is used.
void Pixel(const EstadoVista& vista, const Ponto& P, double& px, double& py) {
  Apontar r;
  r.Pontos1 = r.Pontos2 = P;
  double x1, x2, y1, y2;
  bool plano;
  ProjectaRegisto(vista, r, x1, x2, y1, y2, plano);
  px = Coluna(vista, x1);
  py = Linha(vista, y1);
}

QPoint Ponto2D(double x, double y) { return QPoint(ParaPixel(x), ParaPixel(y)); }

// Every case and column of the store for bar i: f(equations).
template <class F>
void PorCaso(int barra, F f) {
  // Bars, cases and columns count from 1. Each index is checked against the store's sizes, so a
  // missing case, column or bar is skipped without a call.
  if (barra < 1) return;
  for (int c = 1; c <= NumCasos && static_cast<size_t>(c) < TabelaEquacoes.size(); ++c) {
    const auto& caso = TabelaEquacoes[static_cast<size_t>(c)];
    for (int m = 1; m <= NumColunas && static_cast<size_t>(m) < caso.size(); ++m)
      if (static_cast<size_t>(barra) < caso[static_cast<size_t>(m)].size())
        f(caso[static_cast<size_t>(m)][static_cast<size_t>(barra)]);
  }
}

// Keeps the value of larger magnitude with its sign; on a tie the earlier value stays.
void Maior(double& maximo, double v) {
  if (std::fabs(v) > std::fabs(maximo)) maximo = v;
}

void Esforco(ContextoDiagrama& ctx, int tipo, int barra, const Apontar& registo, double& maximo, double x, double L,
             double px1, double py1, double px2, double py2, bool desenha) {
  // maximo is reset on each call, so it covers only this abscissa.
  maximo = 0.0;
  const EixosBarra e = EixosDaBarra(ctx.T, barra);
  const int eixo = EixoDiagrama(tipo);
  auto ponto = [&](double v) {
    if (desenha)
      DesenhaPontoEsforco(ctx, PontoDiagrama(registo.Pontos1, e, eixo, x, v, ctx.escala), true, x, L, px1, py1, px2,
                          py2);
  };
  // For the moment about axis 3 only the envelope is drawn, as the largest and the smallest value
  // over all cases. Both start at 0, so the envelope always includes zero.
  if (tipo == DiagramaMomentoFlector3) {
    double maior = 0.0, menor = 0.0;
    PorCaso(barra, [&](const Equacoes& q) {
      const double v = ValorDiagrama(q, tipo, x);
      maior = std::max(maior, v);
      menor = std::min(menor, v);
    });
    Maior(maximo, maior);
    Maior(maximo, menor);
    ponto(maior);
    ponto(menor);
    return;
  }
  // Every other type draws one point for each case and column.
  PorCaso(barra, [&](const Equacoes& q) {
    const double v = ValorDiagrama(q, tipo, x);
    Maior(maximo, v);
    ponto(v);
  });
}

}  // namespace

void DesenhaPontoEsforco(ContextoDiagrama& ctx, const Ponto& P, bool conectores, double x, double L, double px1,
                         double py1, double px2, double py2) {
  double px, py;
  Pixel(ctx.vista, P, px, py);
  ctx.pintor.setPen(QPen(ctx.cor, 1));
  const QPoint q = Ponto2D(px, py);
  // The point is skipped when the sample lies within one step of the bar's end. A connector runs
  // from the first end's pixel at x = 0, and from the second end's pixel at that last sample,
  // closing the diagram onto the bar.
  if (x + ctx.pixel < L) ctx.pintor.drawPoint(q);
  if (conectores && x == 0) ctx.pintor.drawLine(Ponto2D(px1, py1), q);
  if (conectores && L < x + ctx.pixel) ctx.pintor.drawLine(Ponto2D(px2, py2), q);
}

void DiagramaAxial(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                   double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaEsforcoAxial, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}
void DiagramaTransverso2(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x,
                         double L, double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaEsforcoTransverso2, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}
void DiagramaTransverso3(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x,
                         double L, double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaEsforcoTransverso3, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}
void DiagramaFlector2(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                      double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaMomentoFlector2, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}
void DiagramaFlector3(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                      double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaMomentoFlector3, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}
void DiagramaTorcao(ContextoDiagrama& ctx, int barra, const Apontar& registo, double& maximo, double x, double L,
                    double px1, double py1, double px2, double py2, bool desenha) {
  Esforco(ctx, DiagramaMomentoTorsor, barra, registo, maximo, x, L, px1, py1, px2, py2, desenha);
}

void DiagramaDeformada(ContextoDiagrama& ctx, int barra, const Apontar& registo, double x, double L, double k,
                       double px1, double py1, double px2, double py2) {
  const EixosBarra e = EixosDaBarra(ctx.T, barra);
  PorCaso(barra, [&](const Equacoes& q) {
    const double u = Cubica(q.Deform.Dir1, x), v = q.Deform.Dir2.Valor(x), w = q.Deform.Dir3.Valor(x);
    DesenhaPontoEsforco(ctx, PontoDeformada(registo.Pontos1, e, x, u, v, w, k), false, x, L, px1, py1, px2, py2);
  });
}

int DesenhaDiagramas(ContextoDiagrama& ctx, int tipo, bool todos, double k) {
  // A type outside the diagram range draws nothing and answers 0.
  if (tipo < DiagramaEsforcoAxial || tipo > DiagramaDeformadaBarra) return 0;
  const NumeracaoBarras numeros(ListaCalculo);
  int desenhadas = 0, contador = 0;
  for (Aponta e = todos ? ListaCalculo : ListaSeleccao; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    const int barra = todos ? ++contador : numeros.Numero(e);
    // Skipped bars still advance the counter but are not counted in desenhadas.
    if (barra < 1 || !RegistoFinito(*e)) continue;
    const Apontar& registo = *e;
    const double L = DeterminaDistancia(registo.Pontos1, registo.Pontos2);
    double x1, x2, y1, y2;
    bool plano;
    ProjectaRegisto(ctx.vista, registo, x1, x2, y1, y2, plano);
    const double px1 = Coluna(ctx.vista, x1), py1 = Linha(ctx.vista, y1);
    const double px2 = Coluna(ctx.vista, x2), py2 = Linha(ctx.vista, y2);
    const std::vector<double> xs = AbscissasDiagrama(L, ctx.pixel);
    // A bar with more samples than allowed is sampled at a longer step.
    const double pixel = ctx.pixel;
    // ctx.pixel is set to the real step xs[1] so that DesenhaPontoEsforco's end tests match the
    // stretched sampling. It is restored after the bar's samples.
    if (xs.size() > 1) ctx.pixel = std::max(pixel, xs[1]);
    for (double x : xs) {
      double maximo = 0.0;
      switch (tipo) {
        case DiagramaEsforcoAxial: DiagramaAxial(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true); break;
        case DiagramaEsforcoTransverso2:
          DiagramaTransverso2(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true);
          break;
        case DiagramaEsforcoTransverso3:
          DiagramaTransverso3(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true);
          break;
        case DiagramaMomentoFlector2: DiagramaFlector2(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true); break;
        case DiagramaMomentoFlector3: DiagramaFlector3(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true); break;
        case DiagramaMomentoTorsor: DiagramaTorcao(ctx, barra, registo, maximo, x, L, px1, py1, px2, py2, true); break;
        // Every type in range that is not listed here, DiagramaDeformadaBarra among them, draws
        // the deformed shape. k is used only here.
        default: DiagramaDeformada(ctx, barra, registo, x, L, k, px1, py1, px2, py2); break;
      }
    }
    ctx.pixel = pixel;
    ++desenhadas;
    // TipoDiagrama changes only when at least one bar has been drawn.
    TipoDiagrama = static_cast<std::uint8_t>(tipo);
  }
  return desenhadas;
}
