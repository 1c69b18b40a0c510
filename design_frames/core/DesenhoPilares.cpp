// Column cross-sections on the design sheets and the walk up a column stack.
#include "design_frames/core/DesenhoPilares.h"

#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/TextoValor.h"
#include "workspace/core/VistaRegistos.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Vectores.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

double Escalar(const Ponto& a, const MTX3D& E, int i) { return a.x * E[i][1] + a.y * E[i][2] + a.z * E[i][3]; }
double Eixo1(const MTX3D& A, const MTX3D& B) { return A[1][1] * B[1][1] + A[1][2] * B[1][2] + A[1][3] * B[1][3]; }

MTX3D Eixos(const Apontar& r) { return EixosOuZero(r); }

bool PilarBetao(const Apontar& r) { return r.Tipos == Elmnt && r.Texto[2] == "RC Column"; }

// The next line to fill on the current sheet; a frame sheet's head line is never
// drawn, so it is left empty.
LineApo2D NovaLinhaFolha(ListaFolhas& L) {
  FolhaDesenho* f = L.FolhaActual;
  if (L.Convencao == ConvencaoFolha::Portico && f->LinhaActual == f->PrimeiraLinha) NovaLinha2D(f->LinhaActual);
  return f->LinhaActual;
}
void Fecha(ListaFolhas& L) { NovaLinha2D(L.FolhaActual->LinhaActual); }

void Alarga(ListaFolhas& L, double x, double y) {
  ActualizaLimitesFolha(L, x, L.Convencao == ConvencaoFolha::Portico ? -y : y);
}

void Linha(ListaFolhas& L, LinhaTipo t, double x1, double y1, double x2, double y2, bool alarga) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  LineApo2D l = NovaLinhaFolha(L);
  l->LineType = t;
  l->Pontos = {x1, y1, x2, y2};
  if (alarga) {
    Alarga(L, x1, y1);
    Alarga(L, x2, y2);
  }
  Fecha(L);
}

void Texto(ListaFolhas& L, const QString& t, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  LineApo2D l = NovaLinhaFolha(L);
  l->LineType = Dados;
  l->Texto = t.left(40);
  l->TexPos = {x, y};
  Fecha(L);
}

// Section coordinates (along axis 2, along axis 3) of a point, from the member's axis.
void Local(const Ponto& Q, const Apontar& M, const MTX3D& E, double& l2, double& l3) {
  const Ponto q = Menos(Q, M.Pontos1);
  l2 = Escalar(q, E, 2);
  l3 = Escalar(q, E, 3);
}

// Bottom and top of a column piece: its lower end along its axis 1.
Ponto Base(const Apontar& r) { return Eixos(r)[1][3] > 0 ? r.Pontos1 : r.Pontos2; }
Ponto Topo(const Apontar& r) { return Eixos(r)[1][3] > 0 ? r.Pontos2 : r.Pontos1; }

// What a frame design press keeps for the stack walks: the column pieces by their
// bottom ends and by both ends, and the bar numbers. Rebuilt when the press or the
// calculation list changes.
struct IndicePilares {
  std::uint64_t geracao = ~0ULL;
  Aponta lista = nullptr;
  std::optional<GrelhaPontos<std::pair<int, Aponta>>> bases, extremos;
  std::optional<NumeracaoBarras> numeros;

  void Actualiza() {
    if (geracao == GeracaoDimensionamento && lista == ListaCalculo && numeros) return;
    geracao = GeracaoDimensionamento;
    lista = ListaCalculo;
    bases.emplace(0.001);
    extremos.emplace(0.001);
    numeros.emplace(ListaCalculo);
    int i = 0;
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next, ++i) {
      if (!PilarBetao(*r)) continue;
      bases->Junta(Base(*r), {i, r});
      extremos->Junta(r->Pontos1, {i, r});
      extremos->Junta(r->Pontos2, {i, r});
    }
  }
  int Numero(const Apontar* r) const {
    try {
      return numeros->Numero(r);
    } catch (const FalhaNumerica&) {
      return 0;
    }
  }
};
IndicePilares& Indice() {
  static IndicePilares i;
  i.Actualiza();
  return i;
}

// A bar other than Barra (not both ends on Barra's) parallel to Eixos' axis 1.
bool OutroParalelo(const Apontar& r, const Apontar& Barra, const MTX3D& E) {
  const bool mesma = (Distancia(r.Pontos1, Barra.Pontos1) < 0.001 && Distancia(r.Pontos2, Barra.Pontos2) < 0.001) ||
                     (Distancia(r.Pontos1, Barra.Pontos2) < 0.001 && Distancia(r.Pontos2, Barra.Pontos1) < 0.001);
  return !mesma && std::fabs(Eixo1(Eixos(r), E)) > 0.99;
}

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
Ponto Soma(const Ponto& p, double m) { return {p.x + m, p.y + m, p.z + m}; }

// The longitudinal bars of Lista that may be cut inside the section of sides b, h
// centred on Q in the plane of axes 2 and 3 of E, in list order, from the design
// list index; false when there is none for Lista (the caller walks the list). A
// point outside the rectangle by e adds at least e min(b, h) to the four triangles
// of the inside test, which allows 0.001 m2; the cut point may lie 1.5 mm beyond
// a bar's end.
// BarrasPertoEntre gives them for every Q of the segment Qa..Qb at once.
bool BarrasPertoEntre(Armadura Lista, const MTX3D& E, const Ponto& Qa, const Ponto& Qb, double b, double h,
                      std::vector<Armadura>& saida) {
  const IndiceArmaduras* indice = IndicesDimensionamento::Armaduras(Lista);
  if (!indice || !Finito(Qa) || !Finito(Qb)) return false;
  // Orthonormal axes only: otherwise the rectangle is not the one measured.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      const double p = E[i][1] * E[j][1] + E[i][2] * E[j][2] + E[i][3] * E[j][3];
      if (!(std::fabs(p - (i == j ? 1.0 : 0.0)) < 1e-9)) return false;
    }
  const double menor = std::min(std::fabs(b), std::fabs(h));
  if (!(menor >= 0.01) || !std::isfinite(b + h)) return false;
  const double alcance = std::hypot(b, h) / 2 + 0.001 / menor + 0.002;
  const Ponto lo{std::min(Qa.x, Qb.x), std::min(Qa.y, Qb.y), std::min(Qa.z, Qb.z)};
  const Ponto hi{std::max(Qa.x, Qb.x), std::max(Qa.y, Qb.y), std::max(Qa.z, Qb.z)};
  return indice->Longitudinais(Soma(lo, -alcance), Soma(hi, alcance), saida);
}

bool BarrasPerto(Armadura Lista, const MTX3D& E, const Ponto& Q, double b, double h, std::vector<Armadura>& saida) {
  return BarrasPertoEntre(Lista, E, Q, Q, b, h, saida);
}

}  // namespace

double AreaTriangulo(const Ponto& A, const Ponto& B, const Ponto& C) {
  const Ponto u = Menos(B, A), v = Menos(C, A);
  return std::hypot(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x) / 2;
}

bool PontoDentroQuadrilatero(const Ponto& P, const Ponto& C1, const Ponto& C2, const Ponto& C3, const Ponto& C4,
                             double b, double h) {
  const double s = AreaTriangulo(P, C1, C2) + AreaTriangulo(P, C2, C3) + AreaTriangulo(P, C3, C4) +
                   AreaTriangulo(P, C4, C1);
  return std::fabs(s - b * h) < 0.001;
}

void ProjectaPontoFolha(const MTX3D&, double& x, double& y, double, double, double u, double v) {
  x = v / 2;
  y = u / 2;
}

bool ProcuraPilarAcima(Aponta Primeiro, const Ponto& P, const Apontar& Barra, Def_Car Tipo, const MTX3D& E) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos != Tipo || !(r->Texto[2] == "RC Column")) continue;
    if (Distancia(r->Pontos1, P) >= 0.001 && Distancia(r->Pontos2, P) >= 0.001) continue;
    if (OutroParalelo(*r, Barra, E)) return true;
  }
  return false;
}

// The bars a drawing looks at, in list order: the index's candidates, or every bar
// of the list when the index gave none.
static const std::vector<Armadura>& BarrasAVer(Armadura Lista, bool indexadas, std::vector<Armadura>& candidatas) {
  if (!indexadas) {
    candidatas.clear();
    for (Armadura a = Lista; a && a->Next; a = a->Next) candidatas.push_back(a);
  }
  return candidatas;
}

namespace {
// Calls f(bar, cut point) for each longitudinal bar of Lista along the member
// (|cos| > 0.99) that crosses the plane normal to it at Corte from its Pontos1
// inside the section; in column mode (Viga false) a calculation bar only when it
// is cut between 0.3 and 0.7 of its length, unless Todas.
// The centre of M's section at Corte from its Pontos1 (the point the bars near a cut
// are looked up around).
Ponto CentroCorte(const Apontar& M, const MTX3D& E, double Corte) {
  const Ponto C0{M.Pontos1.x + Corte * E[1][1], M.Pontos1.y + Corte * E[1][2], M.Pontos1.z + Corte * E[1][3]};
  const double Db = M.Int[13], Dh = M.Int[14];
  return Ponto{C0.x + Db * E[2][1] + Dh * E[3][1], C0.y + Db * E[2][2] + Dh * E[3][2],
               C0.z + Db * E[2][3] + Dh * E[3][3]};
}

// A bar cut within this of one of its ends (m) stops at the cut.
constexpr double NaPonta = 0.0015;
struct Cortada {
  Armadura a;
  Ponto X;
  bool acima;  // a bar stopping at the cut: it lies beyond the cut along axis 1
};

// With daPeca, the bars near every cut of the piece (BarrasPertoEntre), of which a
// bar is tried only when its ends along axis 1 reach the cut within 0.01 m: a bar
// cut inside its length (within 1.5 mm beyond an end) always does.
template <class F>
void BarrasNoCorte(Armadura Lista, const Apontar& M, const MTX3D& E, bool Viga, bool Todas, double Corte, F f,
                   const std::vector<Armadura>* daPeca = nullptr) {
  const Ponto C0{M.Pontos1.x + Corte * E[1][1], M.Pontos1.y + Corte * E[1][2], M.Pontos1.z + Corte * E[1][3]};
  const double b = M.Int[2], h = M.Int[3], Db = M.Int[13], Dh = M.Int[14];
  const auto canto = [&](double s2, double s3) {
    return Ponto{C0.x + s2 * E[2][1] + s3 * E[3][1], C0.y + s2 * E[2][2] + s3 * E[3][2],
                 C0.z + s2 * E[2][3] + s3 * E[3][3]};
  };
  const Ponto K1 = canto(Db + b / 2, Dh - h / 2), K2 = canto(Db + b / 2, Dh + h / 2),
              K3 = canto(Db - b / 2, Dh + h / 2), K4 = canto(Db - b / 2, Dh - h / 2);
  std::vector<Armadura> candidatas;
  const bool indexadas = daPeca || BarrasPerto(Lista, E, canto(Db, Dh), b, h, candidatas);
  std::vector<Cortada> atravessam, naPonta;
  for (Armadura a : daPeca ? *daPeca : BarrasAVer(Lista, indexadas, candidatas)) {
    if (a->Tipo1 != T_P3 && a->Tipo1 != T_N3 && a->Tipo1 != T_P2 && a->Tipo1 != T_N2) continue;
    if (daPeca) {
      const double s1 = Escalar(Menos(a->P1, M.Pontos1), E, 1), s2 = Escalar(Menos(a->P2, M.Pontos1), E, 1);
      if (std::isfinite(s1) && std::isfinite(s2) &&
          (Corte < std::min(s1, s2) - 0.01 || Corte > std::max(s1, s2) + 0.01))
        continue;
    }
    const Ponto d = Menos(a->P2, a->P1);
    const double den = Escalar(d, E, 1);
    if (!(std::fabs(den) >= 1e-5)) continue;  // parallel to the cut
    // The member's own bars run along it; a member crossing it (the other diagonal
    // of an X) passes its bars through this concrete, but they are its own.
    if (!(std::fabs(den) > 0.99 * Distancia(a->P1, a->P2))) continue;
    const double t = Escalar(Menos(C0, a->P1), E, 1) / den;
    const Ponto X{a->P1.x + t * d.x, a->P1.y + t * d.y, a->P1.z + t * d.z};
    const double Lb = Distancia(a->P1, a->P2), d1 = Distancia(X, a->P1), d2 = Distancia(X, a->P2);
    if (!(std::fabs(d1 + d2 - Lb) < 0.003)) continue;
    if (!PontoDentroQuadrilatero(X, K1, K2, K3, K4, b, h)) continue;
    if (!Viga && !Todas && a->Tipo2 == T_Calculo &&
        !(d1 > 0.3 * Lb && d1 < 0.7 * Lb && d2 > 0.3 * Lb && d2 < 0.7 * Lb))
      continue;
    if (std::min(d1, d2) < NaPonta) {
      // The bar stops at the cut: which side of it the bar lies on.
      const Ponto& longe = d1 < d2 ? a->P2 : a->P1;
      naPonta.push_back({a, X, Escalar(Menos(longe, C0), E, 1) > 0});
      continue;
    }
    atravessam.push_back({a, X, false});
    f(a, X);
  }
  // A bar that stops at the cut crosses it only with the bar that goes on from the
  // same place on the other side: the pair is one bar of the section.
  const auto mesmoLugar = [](const Cortada& p, const Cortada& q) {
    return Distancia(p.X, q.X) < std::max(p.a->Dn, q.a->Dn) / 1000.0;
  };
  std::vector<char> contada(naPonta.size(), 0);
  for (std::size_t i = 0; i < naPonta.size(); ++i) {
    const Cortada& p = naPonta[i];
    if (contada[i] || std::any_of(atravessam.begin(), atravessam.end(), [&](const Cortada& q) { return mesmoLugar(p, q); }))
      continue;
    for (std::size_t j = i + 1; j < naPonta.size(); ++j) {
      if (contada[j] || naPonta[j].acima == p.acima || !mesmoLugar(p, naPonta[j])) continue;
      contada[i] = contada[j] = 1;
      f(p.a, p.X);
      break;
    }
  }
}

// Longitudinal steel cut at Corte (every bar cut), cm2; daPeca as for BarrasNoCorte.
double AreaNoCorte(Armadura Lista, const Apontar& M, const MTX3D& E, double Corte, bool Todas,
                   const std::vector<Armadura>* daPeca = nullptr) {
  double A = 0;
  BarrasNoCorte(
      Lista, M, E, false, Todas, Corte,
      [&](Armadura a, const Ponto&) { A += std::numbers::pi * (a->Dn / 10.0) * (a->Dn / 10.0) / 4; }, daPeca);
  return A;
}

// The label kind of a cut bar: 0 construction, 1 T_P3 / T_N3, 2 T_P2 / T_N2.
int Classe(const ArmaduraP& a) {
  return a.Tipo2 == T_Construtiva ? 0 : (a.Tipo1 == T_P3 || a.Tipo1 == T_N3) ? 1 : 2;
}

// What a section at Corte cuts, counted only.
BarrasCortadas ContaCortadas(Armadura Lista, const Apontar& M, const MTX3D& E, double Corte) {
  BarrasCortadas c;
  BarrasNoCorte(Lista, M, E, false, true, Corte, [&](Armadura a, const Ponto&) { ++c.porDiametro[Classe(*a)][a->Dn]; });
  return c;
}

BarrasCortadas DesenhaCortadas(Armadura Lista, const Apontar& M, const MTX3D& E, bool Viga, bool Todas, double Corte,
                               const PosicaoSeccao& pos) {
  BarrasCortadas c;
  ListaFolhas& L = FolhasDimensionamento;
  BarrasNoCorte(Lista, M, E, Viga, Todas, Corte, [&](Armadura a, const Ponto& X) {
    double l2 = 0, l3 = 0;
    Local(X, M, E, l2, l3);
    // A CFlex point stands for the sheet point (-x1, -y1).
    const double x1 = -(pos.ox + l2), y1 = -(pos.Y + pos.oy + l3);
    if (!std::isfinite(x1) || !std::isfinite(y1)) return;
    LineApo2D l = NovaLinhaFolha(L);
    l->LineType = CFlex;
    l->Dn_CFlex = a->Dn;
    l->Pontos = {x1, y1, 0, 0};
    Fecha(L);
    ++c.porDiametro[Classe(*a)][a->Dn];
    if (a->Tipo2 == T_Construtiva) {
      ++c.nC;
      c.DMaxC = std::max(c.DMaxC, int(a->Dn));
      c.DUltC = a->Dn;
    } else if (a->Tipo1 == T_P3 || a->Tipo1 == T_N3) {
      ++c.n3;
      c.D3 = a->Dn;
    } else {
      ++c.n2;
      c.D2 = a->Dn;
    }
  });
  return c;
}

// The lines of a label: its pieces joined by "," into lines of at most 40
// characters (a piece longer than that stands alone, cut).
QStringList LinhasRotulo(const QStringList& pecas) {
  QStringList linhas;
  QString actual;
  for (const QString& p : pecas) {
    const QString junto = actual.isEmpty() ? p : actual + QStringLiteral(",") + p;
    if (junto.size() <= 40 || actual.isEmpty()) {
      actual = junto.left(40);
      continue;
    }
    linhas << actual + QStringLiteral(",");
    actual = p.left(40);
  }
  if (!actual.isEmpty()) linhas << actual;
  return linhas;
}

// Texts one under the other, from (x, y) down by a text height and a gap.
void TextosAbaixo(ListaFolhas& L, const QStringList& linhas, double x, double y) {
  for (int i = 0; i < linhas.size(); ++i) Texto(L, linhas[i], x, y - 0.07 * i);
}

// The height of a text on the sheet and the least gap between texts one above the
// other, m; the gap between an outline and the texts above and below it.
constexpr double AlturaTexto = 0.05, FolgaTextos = 0.05, FolgaContorno = 0.01;
// How far below a section's centre its bars label starts: 0.7 h, or lower where
// the label would reach the outline, whose bottom stands h/2 - Dh below the centre
// (a section less than 0.25 m deep, or moved down by its offset).
double DescidaRotulo(double h, double Dh) { return std::max(0.7 * h, h / 2 - Dh + AlturaTexto + FolgaContorno); }
// How far above the centre the name stands: 0.7 h, or higher, clear of the
// outline's top (h/2 + Dh above the centre).
double SubidaNome(double h, double Dh) { return std::max(0.7 * h, h / 2 + Dh + FolgaContorno); }
}  // namespace

QStringList RotuloBarrasCortadas(const BarrasCortadas& c) {
  static const char* const nomes[3] = {"C=", "P3=", "P2="};
  QStringList pecas;
  for (int k = 0; k < 3; ++k) {
    if (c.porDiametro[k].empty()) continue;
    QString p = QLatin1String(nomes[k]);
    bool primeiro = true;
    // The largest diameter first.
    for (auto it = c.porDiametro[k].rbegin(); it != c.porDiametro[k].rend(); ++it) {
      if (!primeiro) p += QStringLiteral("+");
      primeiro = false;
      p += QString::number(it->second) + QStringLiteral(" Dn") + QString::number(it->first);
    }
    pecas << p;
  }
  return LinhasRotulo(pecas);
}

BarrasCortadas DesenhaSeccaoPilar(Armadura Lista, const Apontar& M, const MTX3D& E, bool Viga, double Corte, double,
                                  double, const PosicaoSeccao& pos) {
  return DesenhaCortadas(Lista, M, E, Viga, true, Corte, pos);
}

bool DesenhaEstribosPilar(Armadura Lista, const Apontar& M, const MTX3D& E, double, double, double, double b,
                          double h, const PosicaoSeccao& pos, Armadura& Estribo) {
  const Ponto meio{(M.Pontos1.x + M.Pontos2.x) / 2, (M.Pontos1.y + M.Pontos2.y) / 2,
                   (M.Pontos1.z + M.Pontos2.z) / 2};
  double menor = 1000;
  Estribo = nullptr;
  // Only a stirrup within max(b, h) of the mid-point is taken, so the index need
  // not be asked beyond that.
  std::vector<Armadura> candidatas;
  const IndiceArmaduras* indice = IndicesDimensionamento::Armaduras(Lista);
  const double alcance = std::max(b, h) + 0.001;
  const bool indexadas = indice && std::isfinite(alcance) && alcance < 1000 && Finito(meio) &&
                         indice->Estribos(Soma(meio, -alcance), Soma(meio, alcance), candidatas);
  for (Armadura a : BarrasAVer(Lista, indexadas, candidatas)) {
    if (a->Tipo1 != T_T || !a->AmarrarP2) continue;
    const Ponto& Q = a->AmarrarP2->P;
    const Ponto m{(a->P1.x + Q.x) / 2, (a->P1.y + Q.y) / 2, (a->P1.z + Q.z) / 2};
    const double d = Distancia(m, meio);
    if (d < menor) {
      menor = d;
      Estribo = a;
    }
  }
  if (!Estribo || !(std::max(b, h) >= menor)) {
    Estribo = nullptr;
    return false;
  }
  // Seen along the axis, the stirrup is its section coordinates.
  ListaFolhas& L = FolhasDimensionamento;
  const auto segmento = [&](const Ponto& A, const Ponto& B) {
    double a2, a3, b2, b3;
    Local(A, M, E, a2, a3);
    Local(B, M, E, b2, b3);
    Linha(L, Transv, pos.ox + a2, pos.Y + pos.oy + a3, pos.ox + b2, pos.Y + pos.oy + b3, false);
  };
  segmento(Estribo->P1, Estribo->P2);
  Ponto anterior = Estribo->P2;
  for (Amarracao c = Estribo->AmarrarP2; c && c->Next; c = c->Next) {
    segmento(anterior, c->P);
    anterior = c->P;
  }
  return true;
}

namespace {
// A column's bars are stopped and lapped by the nodes, so the section at
// mid-height may show less steel than is laid: the section with the most steel
// along the piece (every bar it cuts, each 0.05 m) is drawn beside it, with its
// outline and the height of the cut above the piece's bottom, whenever it holds
// more than the one drawn.
void DesenhaSeccaoMaisAco(Armadura Lista, const Apontar& M, const MTX3D& E, double comprimento, double desenhada,
                          const PosicaoSeccao& pos, double direita) {
  if (!(comprimento > 0.1) || !(comprimento < 1e4)) return;
  double melhor = desenhada, corte = -1;
  const int n = int(std::floor(comprimento / 0.05));
  const auto passo = [&](int i) { return std::clamp(0.05 * i, 0.005, comprimento - 0.005); };
  // The bars near the piece looked up once for all its cuts.
  std::vector<Armadura> daPeca;
  const bool peca = BarrasPertoEntre(Lista, E, CentroCorte(M, E, passo(0)), CentroCorte(M, E, passo(n)), M.Int[2],
                                     M.Int[3], daPeca);
  for (int i = 0; i <= n; ++i) {
    const double t = passo(i);
    const double A = AreaNoCorte(Lista, M, E, t, true, peca ? &daPeca : nullptr);
    if (A > melhor + 1e-6) {
      melhor = A;
      corte = t;
    }
  }
  if (corte < 0) return;
  ListaFolhas& L = FolhasDimensionamento;
  const double b = M.Int[2], h = M.Int[3], Db = M.Int[13], Dh = M.Int[14];
  const double altura = E[1][3] >= 0 ? corte : comprimento - corte;
  const QString em = QStringLiteral("Section at %1 m").arg(altura, 0, 'f', 2);
  // Beside the storey's section, clear of its texts (right edge `direita`).
  double meia = std::max(LarguraTextoFolha(em), std::fabs(Db) * 2 + b) / 2;
  for (const QString& t : RotuloBarrasCortadas(ContaCortadas(Lista, M, E, corte)))
    meia = std::max(meia, LarguraTextoFolha(t) / 2);
  PosicaoSeccao ao{std::max(pos.ox + b + 0.5, direita + 0.1 + meia), pos.oy, pos.Y};
  const BarrasCortadas c = DesenhaCortadas(Lista, M, E, false, true, corte, ao);
  const double cantos[4][2] = {{Db + b / 2, Dh - h / 2}, {Db + b / 2, Dh + h / 2}, {Db - b / 2, Dh + h / 2},
                               {Db - b / 2, Dh - h / 2}};
  for (int i = 0; i < 4; ++i) {
    const auto* p = cantos[i];
    const auto* q = cantos[(i + 1) % 4];
    Linha(L, Contorno, ao.ox + p[0], ao.Y + ao.oy + p[1], ao.ox + q[0], ao.Y + ao.oy + q[1], true);
  }
  const double x = ao.ox, y = ao.Y + ao.oy;
  TextosAbaixo(L, RotuloBarrasCortadas(c), x, y - DescidaRotulo(h, Dh));
  Texto(L, em, x, y + SubidaNome(h, Dh));
}
}  // namespace

double DesenhaPilar(const Ponto& P, int Grupo, Armadura Lista, bool ComPiso, bool Viga, const MTX3D& EM,
                    const MTX3D& EP, const Apontar& M, double Ang1, double Ang2, double Y, int nBarra) {
  ListaFolhas& L = FolhasDimensionamento;
  if (!L.FolhaActual) return 0;
  const double comprimento = Distancia(M.Pontos1, M.Pontos2);
  const double corte = Viga ? Distancia(M.Pontos1, P) : comprimento / 2;
  if (!(corte != 0) || !std::isfinite(corte)) return 0;
  // Placement: P seen with the angles 0 and Ang2 - pi/2.
  Apontar R;
  R.Pontos1 = R.Pontos2 = P;
  double x0, y0, xx, yy;
  InvertTo2D2(Ponto{}, Ponto{}, &R, 0.0, Ang2 - std::numbers::pi / 2, x0, xx, y0, yy);
  const double g = Eixo1(EM, EP);
  // A group section stands at its offset along the group sheet, to the left as
  // for a column drawn upwards, whatever the sense the column and its stack were
  // drawn in.
  PosicaoSeccao pos{Viga || ComPiso ? -x0 * g : -std::fabs(x0 * g), -y0, Y};
  const BarrasCortadas c = DesenhaSeccaoPilar(Lista, M, EM, Viga, corte, Ang1, Ang2, pos);
  const double b = M.Int[2], h = M.Int[3], Db = M.Int[13], Dh = M.Int[14];
  Armadura estribo = nullptr;
  if (!DesenhaEstribosPilar(Lista, M, EM, corte, Ang1, Ang2, b, h, pos, estribo)) return 0;

  const double cantos[4][2] = {{Db + b / 2, Dh - h / 2}, {Db + b / 2, Dh + h / 2}, {Db - b / 2, Dh + h / 2},
                               {Db - b / 2, Dh - h / 2}};
  for (int i = 0; i < 4; ++i) {
    const auto* p = cantos[i];
    const auto* q = cantos[(i + 1) % 4];
    double x1, y1, x2, y2;
    ProjectaPontoFolha(EM, x1, y1, Ang1, Ang2, 2 * p[1], 2 * p[0]);
    ProjectaPontoFolha(EM, x2, y2, Ang1, Ang2, 2 * q[1], 2 * q[0]);
    Linha(L, Contorno, pos.ox + x1, Y + pos.oy + y1, pos.ox + x2, Y + pos.oy + y2, true);
  }

  // Labels, from the section's own placement.
  const double x = pos.ox, y = Y + pos.oy;
  const QStringList rotulo = RotuloBarrasCortadas(c);
  const double descida = DescidaRotulo(h, Dh);
  if (rotulo.isEmpty()) Texto(L, QString(), x, y - descida);
  TextosAbaixo(L, rotulo, x, y - descida);
  const QString textoEstribo =
      QStringLiteral("E ") + QString::number(estribo->Dn) + QStringLiteral("//") + TextoValor(estribo->SarmT);
  // b to the right, or further when the text would reach back over the outline.
  const double xEstribo = std::max(b, Db + b / 2 + 0.05 + LarguraTextoFolha(textoEstribo) / 2);
  Texto(L, textoEstribo, x + xEstribo, y + 0.1 * h);
  QString nome = Viga ? QStringLiteral("Beam") + QStringLiteral(" ") + M.Texto[5].toQString()
                      : QStringLiteral("Colmn") + QStringLiteral(" ") + QString::number(Grupo);
  if (ComPiso) {
    const int n = NumeroVistaDimensionamento(nBarra > 0 ? nBarra : Indice().Numero(&M));
    bool ok = false;
    const int piso = M.Texto[4].toQString().trimmed().toInt(&ok);
    nome += QStringLiteral(" (") + QString::number(n) + QStringLiteral(")") + QStringLiteral("Story[") +
            (ok ? QString::number(piso) : QString()) + QStringLiteral("]");
  }
  Texto(L, nome, x, y + SubidaNome(h, Dh));
  // The dimensions under the bars label, however many lines it took.
  const QString medidas = QStringLiteral("%1 x %2").arg(b, 4, 'f', 2).arg(h, 4, 'f', 2);
  Texto(L, medidas, x, std::min(y - 0.95 * h, y - descida - 0.07 * double(rotulo.size())));
  // The right edge of the section's outline and texts.
  double direita = std::max({Db + b / 2, xEstribo + LarguraTextoFolha(textoEstribo) / 2, LarguraTextoFolha(nome) / 2,
                             LarguraTextoFolha(medidas) / 2});
  for (const QString& t : rotulo) direita = std::max(direita, LarguraTextoFolha(t) / 2);
  if (!Viga && ComPiso)
    DesenhaSeccaoMaisAco(Lista, M, EM, comprimento, AreaNoCorte(Lista, M, EM, corte, true), pos, x + direita);
  return direita;
}

double DescidaTextosPilar(Armadura Lista, const Apontar& M, const MTX3D& E) {
  const double h = M.Int[3];
  const double comprimento = Distancia(M.Pontos1, M.Pontos2);
  if (!std::isfinite(comprimento) || !std::isfinite(h)) return 0;
  const qsizetype linhas = RotuloBarrasCortadas(ContaCortadas(Lista, M, E, comprimento / 2)).size();
  return std::max(0.0, DescidaRotulo(h, M.Int[14]) + 0.07 * double(linhas) - 0.95 * h);
}

namespace {
// How far below a piece's centre its lowest text stands (the dimensions, under a
// bars label of several lines), m.
double FundoTextosPilar(Armadura Lista, const Apontar& M, const MTX3D& E) {
  const double h = M.Int[3];
  return 0.95 * h + DescidaTextosPilar(Lista, M, E);
}
}  // namespace

void DesenhaPilares(Aponta Barra, const MTX3D& E, Armadura Lista, bool& Desenhado, int&, int& GruposContados,
                    double& X) {
  Desenhado = false;
  ListaFolhas& L = FolhasDimensionamento;
  if (!Barra || !L.FolhaActual) return;
  IndicePilares& indice = Indice();
  const Ponto B = E[1][3] > 0 ? Barra->Pontos1 : Barra->Pontos2;
  // A column below ends at B: this bar is not the bottom of its stack.
  bool abaixo = false;
  indice.extremos->ParaCada(B, [&](const std::pair<int, Aponta>& p) {
    abaixo = abaixo || OutroParalelo(*p.second, *Barra, E);
  });
  if (abaixo) return;
  Desenhado = true;
  Ponto C = B;
  double Y = 0, topoTextos = 0;  // the top of the name of the piece drawn last
  Strng ultimo;
  std::unordered_set<const Apontar*> desenhados;
  for (;;) {
    // The first piece of the list standing on C.
    std::pair<int, Aponta> achado{0, nullptr};
    indice.bases->ParaCada(C, [&](const std::pair<int, Aponta>& p) {
      const Apontar& r = *p.second;
      if (achado.second && achado.first < p.first) return;
      if (r.Texto[3] == "N Contorno" || !r.Visivel || !(r.Texto[6] == "Not Dim")) return;
      if (!(std::fabs(Eixo1(Eixos(r), E)) > 0.99)) return;
      achado = p;
    });
    Aponta peca = achado.second;
    // A piece met again (a zero-length piece, two bars drawn both ways) ends the stack.
    if (!peca || desenhados.contains(peca)) break;
    desenhados.insert(peca);
    const Ponto topo = Topo(*peca);
    const bool move = Distancia(topo, C) >= 0.001;
    if (!(peca->Texto[3] == "Contorno" && peca->Texto[1] == ultimo)) {
      const QString rotulo = peca->Texto[5].toQString();
      bool ok = false;
      // The group number after "Colmn ", whole, however many digits it has.
      const int k = rotulo.startsWith(QStringLiteral("Colmn")) ? rotulo.mid(5).trimmed().toInt(&ok) : 0;
      const MTX3D EP = Eixos(*peca);
      double A1 = 0, A2 = 0;
      try {
        DeterminaAng(peca->Pontos1, peca->Pontos2, A1, A2);
      } catch (const FalhaNumerica&) {
      }
      const int n = indice.Numero(peca);
      // Room for a bars label of several lines above the piece below, and the
      // texts of a deep piece clear of the name of the one below (0.7 h above it).
      if (Y > 0)
        Y = std::max(Y + DescidaTextosPilar(Lista, *peca, EP),
                     topoTextos + FolgaTextos + FundoTextosPilar(Lista, *peca, EP));
      DesenhaPilar(Ponto{}, k, Lista, true, false, EP, E, *peca, A1, A2, Y, n);
      const int contados = std::max(GruposContados, 0);
      const std::size_t fimGrupos = std::min<std::size_t>(std::size_t(contados) + 1, GruposDesenhados.size());
      bool novo = ok;
      for (std::size_t i = 1; novo && i < fimGrupos; ++i) novo = GruposDesenhados[i] != k;
      if (novo && FolhaPilares) {
        FolhaDesenho* folha = L.FolhaActual;
        LimitesFolha* limites = L.LimitesActuais;
        L.FolhaActual = FolhaPilares;
        L.LimitesActuais = &LimitesPilares;
        const double direita = DesenhaPilar(Ponto{0, X, 0}, k, Lista, false, false, EP, E, *peca, A1, A2, 0, n);
        L.FolhaActual = folha;
        L.LimitesActuais = limites;
        GruposContados = contados + 1;
        // The next group clear of this one's texts (a label line is at most 40
        // characters, half of it to the left of the next section).
        X += std::max(peca->Int[2] + 1.0, direita + LarguraTextoFolha(QString(40, QLatin1Char('x'))) / 2 + 0.1);
        if (GruposDesenhados.size() <= std::size_t(GruposContados)) GruposDesenhados.resize(GruposContados + 1, 0);
        GruposDesenhados[GruposContados] = k;
      }
      topoTextos = Y + SubidaNome(peca->Int[3], peca->Int[14]) + AlturaTexto;
      Y += peca->Int[3] + 0.5;
    }
    ultimo = peca->Texto[1];
    if (!move) break;
    C = topo;
  }
  // The end of the stack: one line of zeros.
  NovaLinhaFolha(L);
  Fecha(L);
}
