// What each grillage line of a floor carries, for floors drawn anywhere on the
// plan: the pressure over its true strip (halfway to the neighbouring line or the
// floor's edge on each side); and the reactions and earthquake weights of seeded
// floors against their hand totals.
#include "analysis/core/CargasSismo.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Vectores.h"
#include "support/AnaliseTeste.h"
#include "support/GeraLajes.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using namespace gera_lajes;

struct Resultado {
  bool preparada = false;
  double reaccoes = NAN, massas = NAN;
  // A bar a few millimetres long (a joint drawn 1-2 mm from a grid crossing) stands
  // in the stiffness up to 1e14 times a column's sway: the solve then balances the
  // loads to about 1e-6 of them (the loads themselves, read by the earthquake
  // weights, stay exact).
  bool milimetrica = false;
  QStringList mensagens, perguntas;
};

// The positions across a family of one floor: its two edges and its interior lines
// (the grillage bars of the floor running along the family).
std::vector<double> Posicoes(const Laje& l, bool aoLongoY) {
  std::vector<double> v = aoLongoY ? std::vector<double>{l.x0, l.x1} : std::vector<double>{l.y0, l.y1};
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt || p->Texto[1].latin1() != l.nome) continue;
    if (aoLongoY && std::fabs(p->Pontos1.x - p->Pontos2.x) < 1e-9) v.push_back(p->Pontos1.x);
    if (!aoLongoY && std::fabs(p->Pontos1.y - p->Pontos2.y) < 1e-9) v.push_back(p->Pontos1.y);
  }
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return b - a < 1e-9; }), v.end());
  return v;
}

// Half the distance to the neighbouring line or edge on each side of position w.
double Largura(const std::vector<double>& v, double w) {
  const auto it = std::min_element(v.begin(), v.end(), [w](double a, double b) { return std::fabs(a - w) < std::fabs(b - w); });
  const std::size_t i = std::size_t(it - v.begin());
  EXPECT_LT(std::fabs(v[i] - w), 1e-9) << "a loaded bar at " << w << " on no line of its floor";
  const double antes = i > 0 ? (v[i] - v[i - 1]) / 2 : 0.0;
  const double depois = i + 1 < v.size() ? (v[i + 1] - v[i]) / 2 : 0.0;
  return antes + depois;
}

// Every live load a meshed floor put on a bar is its pressure times the true width
// of the line the bar lies on (by the family's share), and the floor's loads add
// up to its pressure over its area (the pressure at its centroid, when it varies
// linearly, over its true area when it slopes).
void VerificaLinhas(const Caso& c) {
  std::map<std::string, double> total;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Cargas || !p->Texto[1].latin1().starts_with("QL")) continue;
    const std::string nome = p->Texto[1].latin1().substr(1);
    const auto l = std::find_if(c.lajes.begin(), c.lajes.end(), [&](const Laje& x) { return x.nome == nome; });
    ASSERT_NE(l, c.lajes.end());
    if (l->aloca) continue;
    const Ponto A = p->Pontos1, B = p->Pontos2;
    // The pressure across the floor at each end: along axes 3 and 2.
    total[nome] += (std::hypot(p->Int[1], p->Int[3]) + std::hypot(p->Int[2], p->Int[4])) / 2 * Distancia(A, B);
    if (!l->contorno.empty()) continue;  // by hand for rectangles only
    const bool aoLongoY = std::fabs(A.x - B.x) < 1e-9;
    ASSERT_TRUE(aoLongoY || std::fabs(A.y - B.y) < 1e-9) << "a floor load on a slanted bar";
    const bool activa = l->malha == 2 || (aoLongoY ? !l->troca : l->troca);
    const double largura = activa ? Largura(Posicoes(*l, aoLongoY), aoLongoY ? A.x : A.y) / l->malha : 0.0;
    SCOPED_TRACE(nome + " bar " + PontoCurto(A) + " - " + PontoCurto(B));
    EXPECT_NEAR(p->Int[1], l->Pressao(A) * largura, 1e-9);
    EXPECT_NEAR(p->Int[2], l->Pressao(B) * largura, 1e-9);
    EXPECT_EQ(p->Int[3], 0.0);
    EXPECT_EQ(p->Int[4], 0.0);
  }
  for (const Laje& l : c.lajes) {
    if (l.aloca) continue;
    // A floor drawn off its nodes may keep a corner where it is drawn (a beam bent
    // through it): out of its plane by less than 1 mm.
    const bool fora = l.acima.z != 0 || !l.foraCanto.empty();
    const double q = l.PressaoMedia() * l.Area();
    EXPECT_NEAR(total[l.nome], q, (fora ? 1e-6 : 1e-9) * q) << l.nome;
  }
  // Every interior line of a rectangle is designed on that same width (Int[2]), its
  // strip's middle off the line by half the difference of its two sides (Int[1],
  // along the bar's axis 2).
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt || !(p->Texto[3] == "N Contorno")) continue;
    const std::string nome = p->Texto[1].latin1();
    const auto l = std::find_if(c.lajes.begin(), c.lajes.end(), [&](const Laje& x) { return x.nome == nome; });
    if (l == c.lajes.end() || l->aloca || !l->contorno.empty()) continue;
    const Ponto A = p->Pontos1, B = p->Pontos2;
    const bool aoLongoY = std::fabs(A.x - B.x) < 1e-9;
    const std::vector<double> v = Posicoes(*l, aoLongoY);
    const double w = aoLongoY ? A.x : A.y;
    const std::size_t i = std::size_t(std::lower_bound(v.begin(), v.end(), w - 1e-9) - v.begin());
    ASSERT_TRUE(i > 0 && i + 1 < v.size());
    const double antes = (v[i] - v[i - 1]) / 2, depois = (v[i + 1] - v[i]) / 2;
    SCOPED_TRACE(nome + " interior bar " + PontoCurto(A) + " - " + PontoCurto(B));
    EXPECT_NEAR(p->Int[2], antes + depois, 1e-9);
    const MTX3D e = EixosBarra(*p);
    EXPECT_NEAR(p->Int[1], (depois - antes) / 2 * (aoLongoY ? e[2][1] : e[2][2]), 1e-9);
  }
}

// Prepare with the case's answers, the line loads checked, then Rigidity, Self
// Weight and the single case: the vertical reactions and the earthquake weights.
Resultado Analisa(const Caso& c) {
  Resultado r;
  CaixasSempreOk caixas(QString::number(c.delta), c.procuraOk ? RespostaCaixa::Ok : RespostaCaixa::Cancel,
                        c.todasIguais);
  r.preparada = PreparaEstrutura();
  r.mensagens = caixas.mensagens;
  r.perguntas = caixas.perguntasFeitas;
  if (!r.preparada) return r;
  VerificaLinhas(c);
  // What Rigidity and the single case said too.
  const auto fim = [&] {
    r.mensagens = caixas.mensagens;
    return r;
  };
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt && Distancia(p->Pontos1, p->Pontos2) < 0.003) r.milimetrica = true;
  if (!ExecutaRigidez()) return fim();
  CalculaPesoProprio();
  if (!CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras)) return fim();
  const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false);
  r.reaccoes = 0;
  for (std::size_t k = 1; k < R.size(); ++k) r.reaccoes += R[k][3];
  r.massas = 0;
  for (const PesoNodal& p : PesosLista(ListaCalculo)) r.massas += p.W;
  return fim();
}

// A message that names a floor of the case or a bar by its number.
bool NomeiaLajeOuBarra(const Caso& c, const QString& t) {
  for (const Laje& l : c.lajes)
    if (t.contains(QStringLiteral("plate ") + QString::fromStdString(l.nome))) return true;
  return t.contains(QRegularExpression(QStringLiteral("Elements? [0-9]")));
}

Resultado VerificaCaso(const Caso& c) {
  SCOPED_TRACE(c.descricao);
  // The fixture's own working folder stays: tests running side by side must not share
  // the solver's files.
  const QString pasta = PastaTemporaria;
  ReiniciaEstadoWorkspace();
  PastaTemporaria = pasta;
  ReiniciaEstadoAnalise();
  PoeCaso(c);
  const Resultado r = Analisa(c);
  // Drawn apart by more than the node distance where a floor needs its bar: a stop
  // that names the floor (or bar) is sound, and only that.
  if (c.podeParar && !r.preparada) {
    EXPECT_TRUE(std::any_of(r.mensagens.begin(), r.mensagens.end(),
                            [&](const QString& t) { return NomeiaLajeOuBarra(c, t); }))
        << r.mensagens.join(" | ").toStdString();
    for (const QString& t : r.mensagens)
      EXPECT_FALSE(t.contains("no properties") || t.contains("nstable")) << t.toStdString();
    return r;
  }
  EXPECT_TRUE(r.preparada) << r.mensagens.join(" | ").toStdString();
  if (!r.preparada) return r;
  for (const QString& t : r.mensagens)
    EXPECT_FALSE(t.contains("rror") || t.contains("without") || t.contains("no properties") ||
                 t.contains("No bar carries") || t.contains("nstable"))
        << t.toStdString() << " (asked: " << r.perguntas.join(" | ").toStdString() << ")";
  const double peso = c.Peso(), viva = c.Viva();
  EXPECT_NEAR(r.reaccoes, peso + viva, (r.milimetrica ? 1e-5 : 1e-6) * peso + c.Folga());
  EXPECT_NEAR(r.massas, peso + 0.2 * viva, 1e-6 * peso + c.Folga());
  return r;
}

class FaixasGrelha : public TesteAnalise {};

// One floor on its four columns and edge beams (whole), where users draw them.
Caso UmaLaje(double x0, double y0, double a, double b, double delta, int malha, bool nervurada = false) {
  Caso c;
  c.delta = delta;
  Laje l;
  l.nome = "L1";
  l.x0 = x0, l.y0 = y0, l.x1 = x0 + a, l.y1 = y0 + b;
  l.malha = malha;
  l.nervurada = nervurada;
  c.lajes = {l};
  const Ponto p[4] = {{l.x0, l.y0, H}, {l.x1, l.y0, H}, {l.x1, l.y1, H}, {l.x0, l.y1, H}};
  for (int i = 0; i < 4; ++i) {
    c.pilares.push_back(p[i]);
    c.vigas.push_back({p[i], p[(i + 1) % 4], {}});
  }
  c.descricao = "floor " + std::to_string(a) + " x " + std::to_string(b) + " at " + std::to_string(x0) + "," +
                std::to_string(y0) + (nervurada ? ", ribbed" : "");
  return c;
}

// The floors users reported, on and off the grid from the origin: every middle
// line carries pressure x spacing, the line beside an off-grid edge and the edge
// beam their own widths (a 4.2 m floor, spacing 0.5: the line at 4.0 carries 0.35 m,
// the edge 0.1 m).
TEST_F(FaixasGrelha, EachLineCarriesThePressureOverItsTrueWidth) {
  const Caso casos[] = {
      UmaLaje(0, 0, 4.2, 6, 0.5, 1),   UmaLaje(0.25, 0, 4.0, 6, 0.5, 1), UmaLaje(0, 0, 1.01, 3, 0.5, 1),
      UmaLaje(0, 0, 6, 6, 0.5, 1, true), UmaLaje(0.13, -0.37, 4.2, 3.3, 0.5, 2), UmaLaje(-2.31, 1.07, 5, 3.9, 0.6, 2),
  };
  for (const Caso& c : casos) VerificaCaso(c);
  // The 4.2 m floor by hand: its lines at 0.5 ... 3.5 carry 3 x 0.5, the line at 4.0
  // carries 3 x (0.25 + 0.1) and the edge beam at 4.2 carries 3 x 0.1 kN/m.
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  PoeCaso(casos[0]);
  CaixasSempreOk caixas("0.5", RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  std::map<double, double> porX;
  for (Aponta p = ListaCalculo; p->Next; p = p->Next)
    if (p->Tipos == Cargas && p->Texto[1] == "QL1" && p->Pontos1.x == p->Pontos2.x) porX[p->Pontos1.x] = p->Int[1];
  EXPECT_NEAR(porX[2.0], 1.5, 1e-12);
  EXPECT_NEAR(porX[4.0], 1.05, 1e-12);
  EXPECT_NEAR(porX[4.2], 0.3, 1e-12);
  EXPECT_NEAR(porX[0.0], 0.75, 1e-12);
}

// A beam along a floor edge drawn in two pieces joined 0.5-1 mm off a grid line (or
// off a ribbed floor's rib grid), 1 mm included: the contour is cut at the joint,
// never into a piece as short as the node merge distance, and the analysis runs to
// the hand totals (a 4.2 x 3 m floor: 4 x 6.75 + 14.4 x 3.75 + 12.6 x 5 + 12.6 x 3 =
// 181.8 kN).
TEST_F(FaixasGrelha, JointNearAGridLineMakesNoPieceShorterThanTheMerge) {
  struct Junta {
    int viga;
    double s;
  } juntas[] = {{0, 1.0007}, {0, 0.9994}, {1, 2.0008}, {3, 3.0 - 1.5006}};
  for (const Junta& j : juntas) {
    Caso c = UmaLaje(0, 0, 4.2, 3, 0.5, 2);
    c.vigas[std::size_t(j.viga)].juntas = {j.s};
    c.descricao += ", joint at " + std::to_string(j.s) + " on beam " + std::to_string(j.viga);
    EXPECT_NEAR(c.Peso() + c.Viva(), 181.8, 1e-9);
    VerificaCaso(c);
  }
  Caso c = UmaLaje(0.3, 0, 6, 6, 0.5, 1, true);  // rib grid 0.8: a line at x = 0.8
  c.vigas[0].juntas = {0.5 - 0.0007};
  VerificaCaso(c);
  // 1 mm below the rib line y = 4.0 of a ribbed floor whose edge starts at y = 1.4
  // (as the division reckons it along the edge, a hair more than 1 mm).
  c = UmaLaje(-0.962, 1.4, 3.062, 4.375, 0.5, 1, true);
  c.vigas[3] = {{-0.962, 1.4, H}, {-0.962, 5.775, H}, {2.599}};
  VerificaCaso(c);
}

// A 2 x 3 m floor (or two side by side, sharing the corner) whose y = 0 edge beam runs
// on past the corner (xc, 0) to a column at (4, 0), drawn in two pieces joined up to
// 1 mm either side of the corner, on the grid or off it: the joint is the corner, the
// beam counts once and the analysis runs, whatever the answer to the search for
// unconnected bars. By hand, one floor: 5 columns x 6.75 + 12 m of beams x 3.75 +
// 6 m2 x (5 + 3) = 126.75 kN; two: 6 x 6.75 + 17 x 3.75 + 12 x 8 = 200.25 kN.
TEST_F(FaixasGrelha, JointNearAFloorCornerIsTheCorner) {
  for (double xc : {2.0, 2.137})
    for (double fora : {-0.0001, -0.0003, -0.0009, 0.0005, 0.001})
      for (int lajes : {1, 2})
        for (bool ok : {false, true}) {
          Caso c;
          c.delta = 0.5;
          c.procuraOk = ok;
          Laje l;
          l.nome = "L1";
          l.x0 = 0, l.y0 = 0, l.x1 = xc, l.y1 = 3;
          c.lajes = {l};
          c.vigas = {{{0, 0, H}, {4, 0, H}, {xc + fora}},
                     {{xc, 0, H}, {xc, 3, H}, {}},
                     {{xc, 3, H}, {0, 3, H}, {}},
                     {{0, 3, H}, {0, 0, H}, {}}};
          c.pilares = {{0, 0, H}, {xc, 0, H}, {xc, 3, H}, {0, 3, H}, {4, 0, H}};
          if (lajes == 2) {
            l.nome = "L2";
            l.x0 = xc, l.x1 = 4;
            c.lajes.push_back(l);
            c.vigas.push_back({{4, 0, H}, {4, 3, H}, {}});
            c.vigas.push_back({{4, 3, H}, {xc, 3, H}, {}});
            c.pilares.push_back({4, 3, H});
          }
          c.descricao = std::to_string(lajes) + " floor(s), corner at x = " + std::to_string(xc) + ", joint " +
                        std::to_string(fora * 1000) + " mm off it" + (ok ? ", search OK" : ", search Cancel");
          if (xc == 2.0) {
            EXPECT_NEAR(c.Peso() + c.Viva(), lajes == 1 ? 126.75 : 200.25, 1e-9);
          }
          VerificaCaso(c);
        }
}

// The live load of floor L1 on each of its four edges (kN): beside y0, x1, y1, x0.
std::vector<double> ForcaPorAresta(const Caso& c) {
  const QString pasta = PastaTemporaria;
  ReiniciaEstadoWorkspace();
  PastaTemporaria = pasta;
  ReiniciaEstadoAnalise();
  PoeCaso(c);
  CaixasSempreOk caixas(QString::number(c.delta), RespostaCaixa::Cancel);
  EXPECT_TRUE(PreparaEstrutura());
  const Laje& l = c.lajes[0];
  std::vector<double> f(4, 0.0);
  for (Aponta p = ListaCalculo; p->Next; p = p->Next) {
    if (p->Tipos != Cargas || !(p->Texto[1] == "QL1")) continue;
    const Ponto A = p->Pontos1, B = p->Pontos2;
    const double F = (p->Int[1] + p->Int[2]) / 2 * std::hypot(B.x - A.x, B.y - A.y);
    if (A.y == l.y0 && B.y == l.y0) f[0] += F;
    else if (A.x == l.x1 && B.x == l.x1) f[1] += F;
    else if (A.y == l.y1 && B.y == l.y1) f[2] += F;
    else if (A.x == l.x0 && B.x == l.x0) f[3] += F;
    else ADD_FAILURE() << "a load off the edges at " << PontoCurto(A);
  }
  return f;
}

// A floor that only allocates its loads, its edge beams whole or in pieces: each
// beam in pieces takes the share it takes whole, per metre alike, and the floor's
// whole load reaches the beams.
TEST_F(FaixasGrelha, AllocatingFloorSharesItsLoadAsIfEveryBeamWereWhole) {
  Caso inteiras = UmaLaje(0.37, 0.21, 4.6, 3.3, 0.5, 2);
  inteiras.lajes[0].aloca = true;
  inteiras.lajes[0].peso = 0;
  const std::vector<double> esperado = ForcaPorAresta(inteiras);
  EXPECT_NEAR(esperado[0] + esperado[1] + esperado[2] + esperado[3], 3 * 4.6 * 3.3, 1e-9);
  for (const std::vector<std::vector<double>>& juntas :
       {std::vector<std::vector<double>>{{1.83}, {}, {}, {}}, {{1.1}, {0.7, 2.0}, {2.2}, {1.9}}}) {
    Caso c = inteiras;
    for (std::size_t i = 0; i < 4; ++i) c.vigas[i].juntas = juntas[i];
    SCOPED_TRACE(juntas[1].empty() ? "one beam in pieces" : "every beam in pieces");
    const std::vector<double> f = ForcaPorAresta(c);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(f[i], esperado[i], 1e-9) << "edge " << i;
    VerificaCaso(c);
  }
  // Per metre alike along a beam in pieces.
  Caso c = inteiras;
  c.vigas[0].juntas = {1.83};
  ForcaPorAresta(c);
  std::vector<double> porMetro;
  for (Aponta p = ListaCalculo; p->Next; p = p->Next)
    if (p->Tipos == Cargas && p->Texto[1] == "QL1" && p->Pontos1.y == 0.21 && p->Pontos2.y == 0.21)
      porMetro.push_back(p->Int[1]);
  ASSERT_EQ(porMetro.size(), 2u);
  EXPECT_NEAR(porMetro[0], porMetro[1], 1e-12);
  EXPECT_NEAR(porMetro[0] * 4.6, esperado[0], 1e-9);
}

// An allocating floor's own weight reaches its edge beams, whole or in pieces: a
// 4.6 x 3.3 m floor of 5 kN/m2 on four columns (0.09 x 25 x 3 = 6.75 kN each) and
// edge beams (0.15 x 25 = 3.75 kN/m over 15.8 m) with live 3 kN/m2: 4 x 6.75 +
// 15.8 x 3.75 + 15.18 x 5 + 15.18 x 3 = 207.69 kN of reactions.
TEST_F(FaixasGrelha, AllocatingFloorWeighsOnItsEdgeBeams) {
  for (bool pecas : {false, true}) {
    Caso c = UmaLaje(0.37, 0.21, 4.6, 3.3, 0.5, 2);
    c.lajes[0].aloca = true;
    c.lajes[0].peso = 5;
    if (pecas) c.vigas[1].juntas = {0.7, 2.0};
    c.descricao += pecas ? ", allocating, a beam in pieces" : ", allocating";
    EXPECT_NEAR(c.Peso() + c.Viva(), 207.69, 1e-9);
    VerificaCaso(c);
  }
}

// A beam across a floor on a grid line, drawn in pieces (0 -> 1.83 -> 4 m): it stays a
// beam over its whole length, whatever the answer to the search for unconnected
// bars, carrying the strip of its grid line.
TEST_F(FaixasGrelha, BeamOnAGridLineDrawnInPiecesStaysABeam) {
  for (bool ok : {false, true}) {
    Caso c = UmaLaje(0, 0, 4, 4, 0.5, 2);
    c.procuraOk = ok;
    c.vigas.push_back({{2, 0, H}, {2, 4, H}, {1.83}});
    c.descricao += ok ? ", beam at x = 2, search OK" : ", beam at x = 2, search Cancel";
    VerificaCaso(c);
    // The beam's section all along x = 2.
    double L = 0;
    for (Aponta p = ListaCalculo; p->Next; p = p->Next)
      if (p->Tipos == Elmnt && p->Pontos1.x == 2 && p->Pontos2.x == 2 && p->Pontos1.y != p->Pontos2.y) {
        EXPECT_EQ(p->Int[4], AViga) << PontoCurto(p->Pontos1) << " - " << PontoCurto(p->Pontos2);
        L += std::fabs(p->Pontos2.y - p->Pontos1.y);
      }
    EXPECT_NEAR(L, 4, 1e-9);
  }
}

// A beam across a floor running past one of its edges (or both) to a column beyond,
// on a grid line, between two or a few millimetres beside one, along x or y, on
// one-way, two-way and ribbed floors and a skew one: it stands once, whatever the
// answer to the search for bars met in mid-span. By hand, the 6 x 5 m floor (spacing 0.6) with the beam on y = 3 from the
// x = 0 edge to a column at x = 7.2: 5 columns x 6.75 + (22 + 7.2) m of beams x 3.75
// + 30 m2 x (5 + 3) = 383.25 kN.
TEST_F(FaixasGrelha, BeamRunningPastAFloorEdgeCountsOnce) {
  struct Variante {
    const char* nome;
    Ponto a, b;      // the beam, its column(s) beyond the floor at the ends off it
    int malha = 2;
    bool troca = false;
    bool esconsa = false;
    bool nervurada = false;
    std::vector<double> juntas = {};  // drawn in pieces joined there (from a)
  } variantes[] = {
      {"on y = 3 past x = 6", {0, 3, H}, {7.2, 3, H}},
      {"on y = 3 past x = 6, one-way", {0, 3, H}, {7.2, 3, H}, 1},
      {"on y = 3 past x = 6, one-way along x", {0, 3, H}, {7.2, 3, H}, 1, true},
      {"on y = 2.7 (between lines) past x = 6", {0, 2.7, H}, {7.2, 2.7, H}},
      {"on y = 3 past both edges", {-1.3, 3, H}, {7.2, 3, H}},
      {"on y = 3 past x = 0, drawn from the column", {-1.5, 3, H}, {6, 3, H}},
      {"on x = 2.4 past y = 5", {2.4, 0, H}, {2.4, 6.8, H}},
      {"on x = 3.1 past both edges", {3.1, -1.2, H}, {3.1, 6.8, H}},
      {"on y = 3 past x = 6, skew floor", {0, 3, H}, {7.2, 3, H}, 2, false, true},
      {"on x = 2.4 past y = 5, ribbed along x", {2.4, 0, H}, {2.4, 6.8, H}, 1, true, false, true},
      {"on x = 2.55 past y = 5, ribbed along x", {2.55, 0, H}, {2.55, 6.8, H}, 1, true, false, true},
      {"on x = 2.55 past y = 5, ribbed along y", {2.55, 0, H}, {2.55, 6.8, H}, 1, false, false, true},
      {"on y = 3 past x = 6, ribbed along y", {0, 3, H}, {7.2, 3, H}, 1, false, false, true},
      // 4 mm beside a line: the grid's nodes there are not on the beam.
      {"on x = 2.404 past y = 5", {2.404, 0, H}, {2.404, 6.8, H}},
      {"on x = 2.404 past y = 5, ribbed along x", {2.404, 0, H}, {2.404, 6.8, H}, 1, true, false, true},
      // Joined 0.5 mm and 1.5 mm from grid crossings inside the floor.
      {"on x = 2.4 past y = 5, joined near crossings", {2.4, 0, H}, {2.4, 6.8, H}, 2, false, false, false,
       {1.8005, 3.0015}},
  };
  for (const Variante& v : variantes)
    for (bool ok : {false, true}) {
      Caso c = UmaLaje(0, 0, 6, 5, 0.6, v.malha, v.nervurada);
      c.lajes[0].troca = v.troca;
      if (v.esconsa) {
        // The x = 6 edge leans: (6, 0) to (6.5, 5); the beam crosses it at x = 6.3.
        const Ponto p[4] = {{0, 0, H}, {6, 0, H}, {6.5, 5, H}, {0, 5, H}};
        c.lajes[0].contorno.assign(p, p + 4);
        c.vigas.clear();
        c.pilares.clear();
        for (int i = 0; i < 4; ++i) {
          c.pilares.push_back(p[i]);
          c.vigas.push_back({p[i], p[(i + 1) % 4], {}});
        }
      }
      c.vigas.push_back({v.a, v.b, v.juntas});
      for (const Ponto& p : {v.a, v.b})
        if (p.x < 0 || p.y < 0 || p.y > 5 || p.x > (v.esconsa ? 6.5 : 6)) c.pilares.push_back(p);
      c.procuraOk = ok;
      c.descricao += std::string(", beam ") + v.nome + (ok ? ", search OK" : ", search Cancel");
      if (std::string(v.nome) == "on y = 3 past x = 6") {
        EXPECT_NEAR(c.Peso() + c.Viva(), 383.25, 1e-9);
      }
      VerificaCaso(c);
    }
}

// L-shaped floors, convex corner and re-entrant corner off the grid: every line's
// strip ends where the floor does, and the floor's loads add up to its pressure
// over its area; the reactions and weights to their hand totals.
TEST_F(FaixasGrelha, LShapedFloorCarriesItsLoadsWhereTheyFall) {
  for (int malha : {1, 2})
    for (bool ok : {false, true}) {
      Caso c;
      c.delta = 0.5;
      c.procuraOk = ok;
      Laje l;
      l.nome = "L1";
      l.malha = malha;
      l.contorno = {{0.13, 0.21, H}, {5.37, 0.21, H}, {5.37, 2.64, H}, {2.88, 2.64, H}, {2.88, 4.93, H}, {0.13, 4.93, H}};
      c.lajes = {l};
      for (std::size_t i = 0; i < l.contorno.size(); ++i) {
        c.pilares.push_back(l.contorno[i]);
        c.vigas.push_back({l.contorno[i], l.contorno[(i + 1) % l.contorno.size()], {}});
      }
      c.descricao = std::string("L-shaped floor, ") + (malha == 2 ? "two-way" : "one-way") + (ok ? ", OK" : ", Cancel");
      EXPECT_NEAR(l.Area(), 5.24 * 2.43 + 2.75 * 2.29, 1e-9);
      VerificaCaso(c);
    }
}

// A floor crossed by beams on grid lines: with OK to every question, each bar is
// asked about at most once, by the number of a bar the user drew.
TEST_F(FaixasGrelha, EachBarIsAskedAboutOnceByADrawnBarsNumber) {
  for (bool juntas : {false, true}) {
    Caso c = UmaLaje(0, 0, 10.5, 8.3, 0.5, 2);
    c.procuraOk = true;
    c.vigas.push_back({{5, 0, H}, {5, 8.3, H}, {}});
    c.vigas.push_back({{0, 4, H}, {10.5, 4, H}, {}});
    if (juntas) c.vigas.back().juntas = {5.0}, c.vigas[c.vigas.size() - 2].juntas = {2.31};
    const QString pasta = PastaTemporaria;
    ReiniciaEstadoWorkspace();
    PastaTemporaria = pasta;
    ReiniciaEstadoAnalise();
    PoeCaso(c);
    const Resultado r = Analisa(c);
    ASSERT_TRUE(r.preparada);
    QStringList elementos;
    for (const QString& t : r.perguntas)
      if (t.startsWith("The element ")) elementos << t;
    QStringList unicos = elementos;
    unicos.removeDuplicates();
    EXPECT_EQ(elementos.size(), unicos.size()) << elementos.join("\n").toStdString();
    for (const QString& t : elementos) EXPECT_FALSE(t.startsWith("The element 0 ")) << t.toStdString();
    EXPECT_NEAR(r.reaccoes, c.Peso() + c.Viva(), 1e-6 * c.Peso());
  }
}

// Floors side by side along x between y0 and y1, on columns at their corners and
// whole edge beams; kinds: 's' solid two-way, 'u' solid one-way, 'r' ribbed.
Caso Fila(const std::vector<double>& xs, double y0, double y1, const std::string& tipos, double delta, bool ok) {
  Caso c;
  c.delta = delta;
  c.procuraOk = ok;
  for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
    Laje l;
    l.nome = "L" + std::to_string(k + 1);
    l.x0 = xs[k], l.x1 = xs[k + 1], l.y0 = y0, l.y1 = y1;
    l.malha = tipos[k] == 's' ? 2 : 1;
    l.nervurada = tipos[k] == 'r';
    c.lajes.push_back(l);
    c.vigas.push_back({{xs[k], y0, H}, {xs[k + 1], y0, H}, {}});
    c.vigas.push_back({{xs[k + 1], y1, H}, {xs[k], y1, H}, {}});
  }
  for (double x : xs) {
    c.vigas.push_back({{x, y0, H}, {x, y1, H}, {}});
    c.pilares.push_back({x, y0, H});
    c.pilares.push_back({x, y1, H});
  }
  c.descricao = tipos + (ok ? ", search OK" : ", search Cancel");
  return c;
}

// A beam shared by a solid and a ribbed floor (two grids) stands once in the
// grillage, whatever the answer to the search for unconnected bars.
TEST_F(FaixasGrelha, BeamSharedByFloorsOfTwoGridsCountsOnce) {
  for (bool ok : {false, true}) {
    VerificaCaso(Fila({0.13, 4.33, 10.21}, 0.07, 6.07, "sr", 0.5, ok));
    VerificaCaso(Fila({0.13, 4.33, 10.21, 13.9}, 0.07, 6.07, "rsu", 0.6, ok));
    VerificaCaso(Fila({0, 6, 12, 15.5}, 0, 6, "srs", 0.5, ok));
  }
}

// The drawings of sub-millimetre offsets users sent, each with every question
// answered OK, every one Cancel, or only the search for bars met in mid-span Cancel: every one ends with the reactions of its hand
// total (the drawing with the points within 1 mm brought together), or row 8 with
// the short piece merged and said once. The floor is 4 x 3 m on four columns
// (spacing 0.5, two-way, 5 + 3 kN/m2): 4 x 6.75 + 14 x 3.75 + 12 x 8 = 175.5 kN.
TEST_F(FaixasGrelha, SubMillimetreOffsetsReachTheSupportsOnce) {
  const auto base = [] {
    Caso c = UmaLaje(0, 0, 4, 3, 0.5, 2);
    for (Viga& v : c.vigas) v.juntas = {1.7};
    return c;
  };
  const auto fila = [] {
    Caso c;
    c.delta = 0.5;
    for (int k = 0; k < 2; ++k) {
      Laje l;
      l.nome = "L" + std::to_string(k + 1);
      l.x0 = k == 0 ? 0 : 4, l.x1 = k == 0 ? 4 : 7.5, l.y0 = 0, l.y1 = 3;
      c.lajes.push_back(l);
    }
    for (double x : {0.0, 4.0, 7.5}) c.pilares.push_back({x, 0, H}), c.pilares.push_back({x, 3, H});
    c.vigas = {{{0, 0, H}, {7.5, 0, H}, {1.3, 4.0, 5.2}, {{0, 0.0007, 0}, {0, -0.0004, 0.0003}, {0, 0.0001, 0}}},
               {{7.5, 3, H}, {0, 3, H}, {2.2}, {{0.0002, -0.0009, 0}}},
               {{0, 0, H}, {0, 3, H}, {1.1}, {{0.0006, 0, -0.0002}}},
               {{4, 0, H}, {4, 3, H}, {}, {}},
               {{7.5, 3, H}, {7.5, 0, H}, {0.4}, {{-0.0003, 0, 0}}}};
    c.lajes[0].foraCanto = {{0.0003, 0, 0}, {0, 0.0008, 0}, {-0.0002, 0.0002, 0.0004}, {0, 0, 0.0009}};
    c.lajes[1].foraCanto = {{0, -0.0001, 0.0005}, {0.0006, 0.0003, 0}, {0, 0, -0.0007}, {0.0004, 0, 0}};
    return c;
  };
  const auto U = [](double fundo, int malha) {
    Caso c;
    c.delta = 0.5;
    Laje l;
    l.nome = "L1";
    l.malha = malha;
    l.contorno = {{0, 0, H}, {6, 0, H}, {6, 5, H}, {4, 5, H}, {4, fundo, H}, {2, fundo, H}, {2, 5, H}, {0, 5, H}};
    c.lajes = {l};
    for (std::size_t i = 0; i < l.contorno.size(); ++i) {
      c.pilares.push_back(l.contorno[i]);
      c.vigas.push_back({l.contorno[i], l.contorno[(i + 1) % l.contorno.size()], {}, {}});
    }
    return c;
  };
  struct Linha {
    int n;
    const char* descricao;
    Caso c;
  };
  std::vector<Linha> linhas;
  {
    Caso c = base();
    c.lajes[0].acima = {0, 0, 0.0002};
    linhas.push_back({1, "floor 0.2 mm above its beams, each beam in two pieces", c});
  }
  for (double fora : {0.0001, 0.0005, 0.0009}) {
    Caso c = base();
    c.vigas[0].juntas = {2.137};
    c.vigas[0].foraJunta = {{0, fora, 0}};
    c.vigas[1].foraJunta = {{-0.8 * fora, 0, 0.6 * fora}};
    linhas.push_back({2, "edge-beam joints off the floor's edges", c});
  }
  {
    Caso c = base();
    c.lajes[0].acima = {0, 0, 0.0005};
    c.lajes[0].aloca = true;
    linhas.push_back({3, "allocating floor 0.5 mm above its beams", c});
  }
  linhas.push_back({4, "two floors in a row, joints off the beam lines, corners off the nodes", fila()});
  for (double x : {2.49991, 2.49995, 2.50007, 2.5009}) {
    Caso c = base();
    c.vigas[0].juntas = {x};
    c.vigas[1].juntas = {x - 1.0};
    linhas.push_back({5, "joints 0.05-0.9 mm from grid crossings", c});
  }
  for (double fundo : {2.0001, 2.0005, 2.0009})
    for (int malha : {1, 2}) linhas.push_back({6, "U floor, its notch edge inside a grid line", U(fundo, malha)});
  for (double fora : {0.0001, 0.0005, 0.0009}) {
    Caso c = base();
    c.vigas[0].juntas = {4 - fora};
    c.vigas[1].juntas = {fora};
    c.vigas[3].juntas = {1.7, 3 - fora};
    linhas.push_back({7, "edge-beam joints 0.1-0.9 mm from a floor corner", c});
  }
  for (double curta : {0.0001, 0.0005, 0.001}) {
    Caso c = base();
    c.vigas[0].juntas = {1.3, 1.3 + curta};
    c.vigas[2].juntas = {2.0, 2.0 + curta, 3.1};
    linhas.push_back({8, "pieces 0.1-1 mm long between two joints", c});
  }
  for (Linha& l : linhas)
    for (int resposta = 0; resposta < 3; ++resposta) {
      Caso c = l.c;
      c.procuraOk = resposta == 1;
      c.todasIguais = resposta == 2;
      c.descricao = "row " + std::to_string(l.n) + ": " + l.descricao +
                    (resposta == 0 ? ", search Cancel" : resposta == 1 ? ", every question OK" : ", every question Cancel");
      if (l.n <= 3 || l.n == 5 || l.n >= 7) {
        EXPECT_NEAR(c.Peso() + c.Viva(), 175.5, 1e-4) << c.descricao;  // joints drawn off: a hair longer
      }
      const Resultado r = VerificaCaso(c);
      if (std::getenv("TRELIX_LINHAS_TOLERANCIA"))
        std::printf("%s: sum %.6f against %.6f\n", c.descricao.c_str(), r.reaccoes, c.Peso() + c.Viva());
      if (l.n == 8) {
        // Said once, by the drawn bars' numbers (the short pieces are the 2nd and 6th bars).
        const QStringList ditas = r.mensagens.filter("merged into");
        ASSERT_EQ(ditas.size(), 1) << r.mensagens.join(" | ").toStdString();
        EXPECT_TRUE(ditas[0].contains("Elements 6, 11 ")) << ditas[0].toStdString();
      }
    }
}

// Row 9: a T floor on the sloped plane z = 3 + 0.15 x whose first edge runs along
// the line through its centroid (its stem 3.464 m long puts the centroid on y = 4):
// the floor's normal is that of its plane, (-0.15, 0, 1) / 1.0112, however its
// first edge runs. By hand, the live 3 kN/m2 presses along the normal: the sum of
// the reactions along x is -0.15 x 3 x the plan's area, along z the weights plus
// 3 x the plan's area; meshed one way, two ways, or allocating.
TEST_F(FaixasGrelha, SlopedFloorNormalIsItsPlanesWhateverItsFirstEdge) {
  const double h = std::sqrt(12.0);
  const auto z = [](double x) { return 3 + 0.15 * x; };
  const std::vector<std::pair<double, double>> planta = {{4, 4}, {6, 4}, {6, 6}, {0, 6}, {0, 4}, {2, 4}, {2, 4 - h}, {4, 4 - h}};
  for (int tipo = 0; tipo < 3; ++tipo)
    for (bool ok : {false, true}) {
      Caso c;
      c.delta = 0.5;
      c.procuraOk = ok;
      Laje l;
      l.nome = "F1";
      l.malha = tipo == 1 ? 1 : 2;
      l.aloca = tipo == 2;
      for (const auto& [x, y] : planta) l.contorno.push_back({x, y, z(x)});
      c.lajes = {l};
      for (std::size_t i = 0; i < l.contorno.size(); ++i) {
        c.pilares.push_back(l.contorno[i]);
        c.vigas.push_back({l.contorno[i], l.contorno[(i + 1) % l.contorno.size()], {}, {}});
      }
      c.descricao = std::string("sloped T floor, ") + (tipo == 2 ? "allocating" : tipo == 1 ? "one-way" : "two-way") +
                    (ok ? ", search OK" : ", search Cancel");
      EXPECT_NEAR(l.AreaPlanta(), 12 + 2 * h, 1e-9);
      // Its centroid lies on the line of its first edge.
      EXPECT_NEAR((12 * 5 + 2 * h * (4 - h / 2)) / (12 + 2 * h), 4.0, 1e-12);
      const QString pasta = PastaTemporaria;
      ReiniciaEstadoWorkspace();
      PastaTemporaria = pasta;
      ReiniciaEstadoAnalise();
      PoeCaso(c);
      SCOPED_TRACE(c.descricao);
      CaixasSempreOk caixas("0.5", ok ? RespostaCaixa::Ok : RespostaCaixa::Cancel);
      ASSERT_TRUE(PreparaEstrutura()) << caixas.mensagens.join(" | ").toStdString();
      ASSERT_TRUE(ExecutaRigidez()) << caixas.mensagens.join(" | ").toStdString();
      CalculaPesoProprio();
      ASSERT_TRUE(CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras));
      for (const QString& t : caixas.mensagens)
        EXPECT_FALSE(t.contains("rror") || t.contains("without") || t.contains("nstable")) << t.toStdString();
      const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false);
      double rx = 0, ry = 0, rz = 0;
      for (std::size_t k = 1; k < R.size(); ++k) rx += R[k][1], ry += R[k][2], rz += R[k][3];
      const double viva = l.viva * l.AreaPlanta();
      EXPECT_NEAR(rx, -0.15 * viva, 1e-6 * c.Peso());
      EXPECT_NEAR(ry, 0.0, 1e-6 * c.Peso());
      EXPECT_NEAR(rz, c.Peso() + viva, 1e-6 * c.Peso());
      if (std::getenv("TRELIX_LINHAS_TOLERANCIA"))
        std::printf("row 9, %s: Rx %.4f against %.4f, Ry %.4f, Rz %.4f against %.4f\n", c.descricao.c_str(), rx,
                    -0.15 * viva, ry, rz, c.Peso() + viva);
    }
}

// Row 10: values no floor can have (as typed, or read from a file) are refused at
// Prepare, naming the floor and the value, before anything is divided.
TEST_F(FaixasGrelha, FloorValuesNoFloorCanHaveAreRefusedByName) {
  const struct {
    int k;
    double v;
    bool aloca;
    const char* texto;
  } casos[] = {
      {7, 0, false, "Error on plate L1, EI = 0 !"},          {7, -6000, false, "Error on plate L1, EI = -6000 !"},
      {8, 1e20, false, "Error on plate L1, E = 1e+20 !"},     {5, -5, false, "Error on plate L1, weight = -5 !"},
      {5, -5, true, "Error on plate L1, weight = -5 !"},      {2, 3, false, "Error on plate L1, mesh directions = 3 !"},
      {2, 0, false, "Error on plate L1, mesh directions = 0 !"}, {1, -0.15, false, "Error on plate L1, thickness = -0.15 !"},
  };
  for (const auto& e : casos) {
    SCOPED_TRACE(e.texto);
    const QString pasta = PastaTemporaria;
    ReiniciaEstadoWorkspace();
    PastaTemporaria = pasta;
    ReiniciaEstadoAnalise();
    Caso c = UmaLaje(0, 0, 4, 3, 0.5, 2);
    c.lajes[0].aloca = e.aloca;
    PoeCaso(c);
    for (Aponta p = ListaModelo; p->Next; p = p->Next)
      if (p->Tipos == Lajes) {
        p->Int[e.k] = e.v;
        break;
      }
    CaixasSempreOk caixas("0.5", RespostaCaixa::Cancel);
    EXPECT_FALSE(PreparaEstrutura());
    EXPECT_TRUE(caixas.mensagens.contains(e.texto)) << caixas.mensagens.join(" | ").toStdString();
    for (const QString& t : caixas.mensagens) EXPECT_FALSE(t.contains("no properties") || t.contains("nstable"));
  }
  // The values of a sound floor pass (EI, E and weight as the dialog writes them).
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  PoeCaso(UmaLaje(0, 0, 4, 3, 0.5, 2));
  CaixasSempreOk caixas("0.5", RespostaCaixa::Cancel);
  EXPECT_TRUE(PreparaEstrutura()) << caixas.mensagens.join(" | ").toStdString();
}

// Seeded floors side by side, anywhere on the plan, with their beams in pieces.
// TRELIX_SOAK_GRELHA=n runs n seeds instead of the few of the test run, from the
// seed TRELIX_SEMENTE_GRELHA (1 unless given).
TEST_F(FaixasGrelha, SeededFloorsCarryTheirLoadsWhereTheyFall) {
  int sementes = 12, primeira = 1;
  if (const char* s = std::getenv("TRELIX_SOAK_GRELHA")) sementes = std::max(1, std::atoi(s));
  if (const char* s = std::getenv("TRELIX_SEMENTE_GRELHA")) primeira = std::max(1, std::atoi(s));
  Opcoes o;
  for (int s = primeira; s < primeira + sementes; ++s) {
    SCOPED_TRACE("seed " + std::to_string(s));
    VerificaCaso(GeraCaso(unsigned(s), o));
    if (HasFatalFailure()) return;
  }
}

// The seeded floors again, drawn with each kind of sub-millimetre offset, as rows of
// rectangles and as the other shapes, kinds, slopes and loads users draw: every
// building ends at its hand total, or stops naming the floor where a joint lies
// farther than 1 mm off its edge. TRELIX_SOAK_DESVIOS=n runs n seeds of each kind
// from TRELIX_SEMENTE_DESVIOS (1 unless given), of the rows only or the other
// shapes only with TRELIX_DESVIOS_FORMAS=0 or 1, and prints what it found by kind
// and shape.
TEST_F(FaixasGrelha, SeededFloorsWithSubMillimetreOffsets) {
  int sementes = 3, primeira = 1;
  const char* soak = std::getenv("TRELIX_SOAK_DESVIOS");
  if (soak) sementes = std::max(1, std::atoi(soak));
  if (const char* s = std::getenv("TRELIX_SEMENTE_DESVIOS")) primeira = std::max(1, std::atoi(s));
  std::vector<bool> formas = {false, true};
  if (const char* s = std::getenv("TRELIX_DESVIOS_FORMAS")) formas = {std::atoi(s) == 1};
  std::vector<Desvio> tipos(std::begin(Desvios), std::end(Desvios));
  if (const char* s = std::getenv("TRELIX_DESVIO")) tipos = {Desvio(std::atoi(s))};  // 0: none
  for (bool outras : formas)
    for (Desvio d : tipos) {
      Opcoes o;
      o.desvio = d;
      o.formas = outras;
      struct Contagem {
        int preparadas = 0, paradas = 0, falhadas = 0;
      };
      std::map<std::string, Contagem> porForma;
      int falhadas = 0;
      // The other shapes in CI: seeds that hold each shape, each floor kind and the
      // slopes (skew on a slope 1, U steel deck on a slope 2, 2 x 2 with double
      // joists and an allocating floor 3, T joists on a slope 9, rectangles ribbed
      // and allocating on a slope 14, skew steel deck 19, L joists on a slope 21,
      // skew ribbed on removable moulds 30, 2 x 2 on a slope 40, L ribbed on lost
      // blocks on a slope 45).
      std::vector<int> lista;
      for (int s = primeira; s < primeira + sementes; ++s) lista.push_back(s);
      if (outras && !soak) lista = {1, 2, 3, 9, 14, 19, 21, 30, 40, 45};
      for (int s : lista) {
        SCOPED_TRACE("seed " + std::to_string(s) + ", " + NomeDesvio(d));
        const int antes = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        Caso c = GeraCaso(unsigned(s), o);
        c.todasIguais = s % 2 == 0;  // every question answered as the search, in half the seeds
        if (c.todasIguais) c.descricao += ", every question so";
        const Resultado r = VerificaCaso(c);
        const bool falhou =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > antes;
        Contagem& k = porForma[c.forma];
        (falhou ? k.falhadas : r.preparada ? k.preparadas : k.paradas) += 1;
        if (falhou && ++falhadas > 20) break;
        if (falhou && soak) std::printf("FAILED seed %d, %s, %s\n", s, NomeDesvio(d), c.forma.c_str());
      }
      if (soak)
        for (const auto& [forma, k] : porForma)
          std::printf("%s, %s: %d seeds from %d, %d to their hand totals, %d stopped naming the floor, %d failed\n",
                      NomeDesvio(d), forma.c_str(), k.preparadas + k.paradas + k.falhadas, primeira, k.preparadas,
                      k.paradas, k.falhadas);
    }
}

}  // namespace
