// The layout of a plan's texts: a bar label crowded out of the lines next to its bar
// is written further off, clear of every other text, rather than left off; the
// rasters of full cells change only how fast a place is found, not which.
#include "design_frames/core/Folhas.h"
#include "design_slabs/core/TextosPlanta.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <utility>
#include <vector>

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

void Linha(ListaFolhas& L, double x1, double y1, double x2, double y2, LinhaTipo tipo, const QString& texto,
           double tx = 0, double ty = 0) {
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = tipo;
  l->Texto = texto;
  l->TexPos = {tx, ty};
  NovaLinha2D(l);
}

TEST(TextosPlanta, LabelCrowdedOutOfTheNearLinesIsWrittenFurtherOff) {
  ListaFolhas L;
  L.Convencao = ConvencaoFolha::Placas;
  NovaFolha(L, 1, QString());
  // A 15 m plan: texts 0.10 m high, 0.01 m clear around each, lines 0.13 m apart.
  LimitesFolha lim;
  lim.XMin = lim.YMin = 0;
  lim.XMax = lim.YMax = 15;
  // A bar 0.5 m long on y = 0, with titles 5.4 m wide filling every line from 12
  // lines below it to 12 lines above (their boxes reach 1.62 m either side).
  Linha(L, 0, 0, 0.5, 0, FlexaoLN, QStringLiteral("1f10 L(Lt)=0.500(0.850)"));
  for (int k = -12; k <= 12; ++k)
    Linha(L, 0, 0, 0, 0, Dados, QString(60, QLatin1Char('X')), 0.25, -k * 0.13);
  const ArranjoTextos r = ArrumaTextosPlanta(*L.PrimeiraFolha, lim);
  EXPECT_EQ(r.semLugar, 0);
  int rotulos = 0;
  for (LineApo2D l = L.PrimeiraFolha->PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->LineType != FlexaoLN) continue;
    ASSERT_EQ(l->Texto, QStringLiteral("1f10 L(Lt)=0.500(0.850)"));
    ++rotulos;
    // Its baseline (the file's y is the sheet's, upside down) beyond the titles' band.
    EXPECT_GE(std::fabs(l->TexPos.y), 1.62 - 1e-9);
    EXPECT_DOUBLE_EQ(l->TexAng, 0.0);
  }
  EXPECT_EQ(rotulos, 1);
  LibertaFolhas(L);
}

// A crowded 20 m plan: bars at six angles with their labels, and titles, most labels
// with no free place. Laid out twice, with the rasters of full cells and with every
// place tested against the placed boxes: the same texts at the same places and the
// same labels left off, and with the rasters a small part of the box tests.
TEST(TextosPlanta, RastersOfFullCellsLayOutTheSameTextsWithFewBoxTests) {
  for (std::uint32_t semente0 : {7u, 12345u, 99991u}) {
    SCOPED_TRACE(semente0);
    ListaFolhas folhas[2];
    LimitesFolha limites[2];
    ArranjoTextos r[2];
    for (int k = 0; k < 2; ++k) {
      ListaFolhas& L = folhas[k];
      L.Convencao = ConvencaoFolha::Placas;
      NovaFolha(L, 1, QString());
      std::uint32_t semente = semente0;
      const auto aleatorio = [&semente] {
        semente = semente * 1664525u + 1013904223u;
        return double(semente >> 8) / double(1u << 24);
      };
      for (int i = 0; i < 1500; ++i) {
        const double ang = (i % 6) * std::numbers::pi / 6, c = 0.5 + 4 * aleatorio();
        const double x = 2 + 16 * aleatorio(), y = 2 + 16 * aleatorio();
        if (i % 10 == 9)
          Linha(L, 0, 0, 0, 0, Dados, QStringLiteral("Laje : L%1, h : 0.200").arg(i), x, -y);
        else
          Linha(L, x, -y, x + c * std::cos(ang), -y - c * std::sin(ang), i % 2 ? FlexaoLP : FlexaoLN,
                QStringLiteral("1f%1 L(Lt)=%2(%3)").arg(8 + 2 * (i % 3)).arg(c, 0, 'f', 3).arg(c + 0.6, 0, 'f', 3));
      }
      limites[k].XMin = limites[k].YMin = 0;
      limites[k].XMax = limites[k].YMax = 20;
      r[k] = ArrumaTextosPlanta(*L.PrimeiraFolha, limites[k], k == 0);
    }
    EXPECT_GT(r[0].semLugar, 500);
    EXPECT_EQ(r[0].semLugar, r[1].semLugar);
    EXPECT_EQ(r[0].agrupados, r[1].agrupados);
    int postos = 0;
    for (LineApo2D a = folhas[0].PrimeiraFolha->PrimeiraLinha, b = folhas[1].PrimeiraFolha->PrimeiraLinha;
         a && b && a->Next; a = a->Next, b = b->Next) {
      ASSERT_EQ(a->Texto, b->Texto);
      if (a->Texto.isEmpty()) continue;
      ++postos;
      EXPECT_EQ(a->TexPos.x, b->TexPos.x);
      EXPECT_EQ(a->TexPos.y, b->TexPos.y);
      EXPECT_EQ(a->TexAng, b->TexAng);
    }
    EXPECT_GT(postos, 100);
    EXPECT_EQ(limites[0].XMax, limites[1].XMax);
    EXPECT_EQ(limites[0].YMin, limites[1].YMin);
    // Without the rasters each label left off is tested against every box about each
    // of its lines; with them a crowded line is passed over on its cells alone.
    EXPECT_LT(r[0].caixasTestadas * 5, r[1].caixasTestadas);
    LibertaFolhas(folhas[0]);
    LibertaFolhas(folhas[1]);
  }
}


// A plan of one floor with its edge beams' bands (two outline lines 0.3 m apart along
// each edge), groups of equal bars side by side, and title rows crowding the floor
// but for one free lane beside one bar of each group (and none past its ends): the
// plan of a T floor or a notched floor whose edges lie off the grid, crowded as a
// real plan is by its other labels.
struct PlantaApertada {
  struct Grupo {
    double x0, y0, x1, y1;  // the first bar
    double dx, dy;          // from one bar to the next
    int n;
    QString rotulo;
  };
  const char* nome;
  std::vector<std::pair<double, double>> contorno;  // the floor, sheet y down
  std::vector<Grupo> grupos;
  // Rectangles filled with title rows, and in each the lane kept free: x0, y0, x1, y1.
  std::vector<std::array<double, 4>> cheios, livres;
  std::vector<QString> esperados;  // the labels written
  bool nomeiaLaje = true;  // the sheet names the floor's outline, as a slab plan does
};

// Title rows 1.3 H apart filling x0..x1, y0..y1 (sheet y down), each row cut where
// it would meet a free lane.
void Enche(ListaFolhas& L, double H, const std::array<double, 4>& r, const std::vector<std::array<double, 4>>& livres) {
  for (double y = r[1] + 0.6 * H; y + 0.6 * H <= r[3] + 1e-9; y += 1.3 * H) {
    std::vector<std::pair<double, double>> partes{{r[0], r[2]}};
    for (const auto& g : livres) {
      if (y + 0.6 * H <= g[1] || y - 0.6 * H >= g[3]) continue;
      std::vector<std::pair<double, double>> cortadas;
      for (auto [a, b] : partes) {
        if (g[0] > a) cortadas.push_back({a, std::min(b, g[0])});
        if (g[2] < b) cortadas.push_back({std::max(a, g[2]), b});
      }
      partes = cortadas;
    }
    for (auto [a, b] : partes) {
      const int n = static_cast<int>(std::floor((b - a - 0.2 * H) / (LarguraCaracterPlanta * H)));
      if (n >= 1) Linha(L, 0, 0, 0, 0, Dados, QString(n, QLatin1Char('X')), (a + b) / 2, y);
    }
  }
}

bool DentroPoligono(const std::vector<std::pair<double, double>>& p, double x, double y) {
  bool dentro = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    if ((p[i].second > y) != (p[j].second > y) &&
        x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
      dentro = !dentro;
  return dentro;
}

bool Cortam(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const auto lado = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  const double d1 = lado(ax, ay, bx, by, cx, cy), d2 = lado(ax, ay, bx, by, dx, dy);
  const double d3 = lado(cx, cy, dx, dy, ax, ay), d4 = lado(cx, cy, dx, dy, bx, by);
  return d1 * d2 <= 0 && d3 * d4 <= 0;
}

// Bar labels of the plans of a T floor and of a notched floor, crowded: each label is
// written beside the bar it names, inside its floor, over no outline of its beams.
TEST(TextosPlanta, LabelsLieBesideTheirBarsInsideTheirFloor) {
  const PlantaApertada casos[] = {
      {"T floor",
       {{0, 0}, {9, 0}, {9, 3}, {6, 3}, {6, 10}, {3, 10}, {3, 3}, {0, 3}},
       {{0, 0.2, 9, 0.2, 0, 0.145, 19, QStringLiteral("1f8 L(Lt)=9.000(9.470)")},
        {3.2, 3, 3.2, 10, 0.2, 0, 14, QStringLiteral("1f8 L(Lt)=7.000(7.470)")}},
       // The flange but a lane under its middle bar, and the stem but a lane right of
       // its middle bar.
       {{0.15, -2, 8.85, 2.85}, {3.15, 3.15, 5.85, 9.8}},
       {{0.15, 1.50, 8.85, 1.64}, {4.60, 3.15, 4.74, 9.8}},
       {QStringLiteral("19f8 L(Lt)=9.000(9.470)"), QStringLiteral("14f8 L(Lt)=7.000(7.470)")}},
      {"notched floor",
       {{0, 0}, {5.37, 0}, {5.37, 2.41}, {8.13, 2.41}, {8.13, 6.29}, {0, 6.29}},
       {{6.0, 2.41, 6.0, 6.29, 0.2, 0, 10, QStringLiteral("1f8 L(Lt)=3.880(4.350)")}},
       {{5.52, 2.56, 7.98, 6.14}},
       {{7.00, 2.56, 7.14, 6.14}},
       {QStringLiteral("10f8 L(Lt)=3.880(4.350)")},
       false},  // without it, the bands alone keep the label in
  };
  for (const PlantaApertada& c : casos) {
    SCOPED_TRACE(c.nome);
    ListaFolhas L;
    L.Convencao = ConvencaoFolha::Placas;
    NovaFolha(L, 1, QString());
    LimitesFolha lim;
    lim.XMin = lim.YMin = -2;
    lim.XMax = lim.YMax = 13;  // a 15 m plan: texts 0.10 m high
    const double H = 0.1;
    // The bands: lines 0.15 m either side of each edge, run on 0.15 m past its ends.
    std::vector<std::array<double, 4>> bandas;
    const std::size_t nc = c.contorno.size();
    for (std::size_t i = 0; i < nc; ++i) {
      const auto [ax, ay] = c.contorno[i];
      const auto [bx, by] = c.contorno[(i + 1) % nc];
      const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
      for (double s : {-0.15, 0.15}) {
        const std::array<double, 4> b{ax - 0.15 * ux - s * uy, ay - 0.15 * uy + s * ux, bx + 0.15 * ux - s * uy,
                                      by + 0.15 * uy + s * ux};
        bandas.push_back(b);
        LineApo2D& linha = L.FolhaActual->LinhaActual;
        linha->Apoio = true;
        Linha(L, b[0], b[1], b[2], b[3], Contorno, QString());
      }
    }
    if (c.nomeiaLaje) {
      std::vector<Ponto2D> arestas;
      for (std::size_t i = 0; i < nc; ++i)
        arestas.push_back({c.contorno[i].first, c.contorno[i].second, c.contorno[(i + 1) % nc].first,
                           c.contorno[(i + 1) % nc].second});
      L.PrimeiraFolha->Lajes.push_back(arestas);
    }
    for (const auto& g : c.grupos)
      for (int k = 0; k < g.n; ++k)
        Linha(L, g.x0 + k * g.dx, g.y0 + k * g.dy, g.x1 + k * g.dx, g.y1 + k * g.dy, FlexaoLP, g.rotulo,
              (g.x0 + g.x1) / 2 + k * g.dx, (g.y0 + g.y1) / 2 + k * g.dy);
    for (const auto& r : c.cheios) Enche(L, H, r, c.livres);
    const ArranjoTextos r = ArrumaTextosPlanta(*L.PrimeiraFolha, lim);
    ASSERT_DOUBLE_EQ(L.PrimeiraFolha->AlturaTexto, H);
    EXPECT_EQ(r.semLugar, 0);
    QStringList escritos;
    for (LineApo2D l = L.PrimeiraFolha->PrimeiraLinha; l && l->Next; l = l->Next) {
      if (l->LineType != FlexaoLP || l->Texto.isEmpty()) continue;
      escritos << l->Texto;
      SCOPED_TRACE(l->Texto.toStdString());
      // The label's box in the sheet's axes (y down): from its baseline start along
      // its angle, H high to its left.
      const double ang = l->TexAng * std::numbers::pi / 180, ux = std::cos(ang), uy = -std::sin(ang);
      const double vx = uy, vy = -ux;  // the text's up, on a y-down sheet
      const double comprimento = LarguraCaracterPlanta * H * l->Texto.size();
      const double x0 = l->TexPos.x, y0 = l->TexPos.y;
      const double cantos[4][2] = {{x0, y0},
                                   {x0 + ux * comprimento, y0 + uy * comprimento},
                                   {x0 + ux * comprimento + vx * H, y0 + uy * comprimento + vy * H},
                                   {x0 + vx * H, y0 + vy * H}};
      for (const auto& p : cantos) EXPECT_TRUE(DentroPoligono(c.contorno, p[0], p[1])) << p[0] << ", " << p[1];
      int cruzadas = 0;
      for (const auto& b : bandas)
        for (int k = 0; k < 4; ++k)
          cruzadas += Cortam(b[0], b[1], b[2], b[3], cantos[k][0], cantos[k][1], cantos[(k + 1) % 4][0],
                             cantos[(k + 1) % 4][1]);
      EXPECT_EQ(cruzadas, 0);
      // Beside its bar: its middle across from a point of the bar, within two lines.
      const double mx = (cantos[0][0] + cantos[2][0]) / 2, my = (cantos[0][1] + cantos[2][1]) / 2;
      const double bx = l->Pontos.x2 - l->Pontos.x1, by = l->Pontos.y2 - l->Pontos.y1, bl = std::hypot(bx, by);
      const double ao = ((mx - l->Pontos.x1) * bx + (my - l->Pontos.y1) * by) / bl;
      const double atraves = std::fabs((mx - l->Pontos.x1) * by - (my - l->Pontos.y1) * bx) / bl;
      EXPECT_GE(ao, -1e-9);
      EXPECT_LE(ao, bl + 1e-9);
      EXPECT_LE(atraves, 2.6 * H);
    }
    escritos.sort();
    QStringList esperados(c.esperados.begin(), c.esperados.end());
    esperados.sort();
    EXPECT_EQ(escritos, esperados);
    LibertaFolhas(L);
  }
}

// Two floors side by side over a shared beam (band 4.85-5.15) and a top bar across it,
// 0.5 m one side and 0.6 m the other, its label 2.07 m long; the left floor and the
// right one from 7.35 m on crowded by other texts. Centred on the bar or just past
// its ends the label crosses the band or meets those texts: slid along the bar, it
// starts on the bar's right part, clear of the band, and runs on into the right floor.
TEST(TextosPlanta, ShortBarsLabelSlidesAlongItIntoItsFloor) {
  ListaFolhas L;
  L.Convencao = ConvencaoFolha::Placas;
  NovaFolha(L, 1, QString());
  LimitesFolha lim;
  lim.XMin = lim.YMin = -2;
  lim.XMax = lim.YMax = 13;  // a 15 m plan: texts 0.10 m high
  const double H = 0.1;
  const std::vector<std::pair<double, double>> esquerda{{0, 0}, {5, 0}, {5, 6}, {0, 6}},
      direita{{5, 0}, {10, 0}, {10, 6}, {5, 6}};
  std::vector<std::array<double, 4>> bandas;
  for (const auto* laje : {&esquerda, &direita}) {
    std::vector<Ponto2D> arestas;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto [ax, ay] = (*laje)[i];
      const auto [bx, by] = (*laje)[(i + 1) % 4];
      arestas.push_back({ax, ay, bx, by});
      const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
      for (double s : {-0.15, 0.15}) {
        const std::array<double, 4> b{ax - 0.15 * ux - s * uy, ay - 0.15 * uy + s * ux, bx + 0.15 * ux - s * uy,
                                      by + 0.15 * uy + s * ux};
        bandas.push_back(b);
        L.FolhaActual->LinhaActual->Apoio = true;
        Linha(L, b[0], b[1], b[2], b[3], Contorno, QString());
      }
    }
    L.PrimeiraFolha->Lajes.push_back(arestas);
  }
  const QString rotulo = QStringLiteral("1f10 L(Lt)=1.100(1.420)");
  Linha(L, 4.5, 3, 5.6, 3, FlexaoLP, rotulo, 5.05, 3);
  Enche(L, H, {0.15, 1.8, 4.8, 4.2}, {});
  Enche(L, H, {7.35, 1.8, 9.85, 4.2}, {});
  const ArranjoTextos r = ArrumaTextosPlanta(*L.PrimeiraFolha, lim);
  ASSERT_DOUBLE_EQ(L.PrimeiraFolha->AlturaTexto, H);
  EXPECT_EQ(r.semLugar, 0);
  EXPECT_EQ(r.sobreContornos, 0);
  EXPECT_EQ(r.longe, 0);
  int escritos = 0;
  for (LineApo2D l = L.PrimeiraFolha->PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->LineType != FlexaoLP || l->Texto.isEmpty()) continue;
    ++escritos;
    EXPECT_EQ(l->Texto, rotulo);
    EXPECT_DOUBLE_EQ(l->TexAng, 0.0);
    // Its box (y down: the text's up is -y): along the bar, starting on its right
    // part, clear of the band, and wholly inside the right floor.
    const double c = LarguraCaracterPlanta * H * l->Texto.size(), x0 = l->TexPos.x, y0 = l->TexPos.y;
    const double cantos[4][2] = {{x0, y0}, {x0 + c, y0}, {x0 + c, y0 - H}, {x0, y0 - H}};
    EXPECT_GT(x0, 5.15);
    EXPECT_LT(x0, 5.6);
    EXPECT_LE(std::fabs(y0 - 3), 2.6 * H);
    for (const auto& p : cantos) EXPECT_TRUE(DentroPoligono(direita, p[0], p[1])) << p[0] << ", " << p[1];
    int cruzadas = 0;
    for (const auto& b : bandas)
      for (int k = 0; k < 4; ++k)
        cruzadas += Cortam(b[0], b[1], b[2], b[3], cantos[k][0], cantos[k][1], cantos[(k + 1) % 4][0],
                           cantos[(k + 1) % 4][1]);
    EXPECT_EQ(cruzadas, 0);
  }
  EXPECT_EQ(escritos, 1);
  LibertaFolhas(L);
}

// A floor crowded by other texts but for one lane, 0.06 m above a 2 m bar B (its
// label's place beside it) and 1.04 m above an 8 m bar A, whose label, laid out
// first, finds no place on the lines beside A: the lane is B's, and A's label goes
// further off, where the texts leave room, not into B's one place.
TEST(TextosPlanta, LabelsBesideTheirBarsComeBeforeLabelsSentFurtherOff) {
  ListaFolhas L;
  L.Convencao = ConvencaoFolha::Placas;
  NovaFolha(L, 1, QString());
  LimitesFolha lim;
  lim.XMin = lim.YMin = -2;
  lim.XMax = lim.YMax = 13;  // a 15 m plan: texts 0.10 m high
  const double H = 0.1;
  const std::vector<std::pair<double, double>> laje{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  std::vector<Ponto2D> arestas;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto [ax, ay] = laje[i];
    const auto [bx, by] = laje[(i + 1) % 4];
    arestas.push_back({ax, ay, bx, by});
    const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
    for (double s : {-0.15, 0.15}) {
      L.FolhaActual->LinhaActual->Apoio = true;
      Linha(L, ax - 0.15 * ux - s * uy, ay - 0.15 * uy + s * ux, bx + 0.15 * ux - s * uy, by + 0.15 * uy + s * ux,
            Contorno, QString());
    }
  }
  L.PrimeiraFolha->Lajes.push_back(arestas);
  // Sheet y down: B at y = 3.96, A at y = 5; the lane just above B.
  const double yA = 5, yB = 3.96;
  Linha(L, 1, yA, 9, yA, FlexaoLP, QStringLiteral("1f8 L(Lt)=8.000(8.470)"), 5, yA);
  Linha(L, 4, yB, 6, yB, FlexaoLP, QStringLiteral("1f8 L(Lt)=2.000(2.470)"), 5, yB);
  Enche(L, H, {0.2, 2.5, 9.8, 7.5}, {{3.9, yB - 0.16, 6.1, yB}});
  const ArranjoTextos r = ArrumaTextosPlanta(*L.PrimeiraFolha, lim);
  ASSERT_DOUBLE_EQ(L.PrimeiraFolha->AlturaTexto, H);
  EXPECT_EQ(r.semLugar, 0);
  EXPECT_EQ(r.sobreContornos, 0);
  // A's label, beyond the eight lines of 1.3 H each side, stands more than 8 x 0.13 -
  // 0.1 = 0.94 m off A: counted as off its bar; B's, within 2.6 H = 0.26 m, is not.
  EXPECT_EQ(r.longe, 1);
  EXPECT_EQ(r.foraDoLugar, 1);
  int escritos = 0;
  for (LineApo2D l = L.PrimeiraFolha->PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->LineType != FlexaoLP || l->Texto.isEmpty()) continue;
    ++escritos;
    SCOPED_TRACE(l->Texto.toStdString());
    const double c = LarguraCaracterPlanta * H * l->Texto.size(), x0 = l->TexPos.x, y0 = l->TexPos.y;
    for (double x : {x0, x0 + c})
      for (double y : {y0, y0 - H}) EXPECT_TRUE(DentroPoligono(laje, x, y)) << x << ", " << y;
    if (l->Pontos.y1 == yB) {
      // Beside B, over its stretch.
      EXPECT_LE(std::fabs(y0 - yB), 2.6 * H);
      EXPECT_GE(x0 + c / 2, 4.0);
      EXPECT_LE(x0 + c / 2, 6.0);
    } else {
      // A's label on a far line, out of B's lane.
      EXPECT_GT(std::fabs(y0 - yA), 8 * 1.3 * H);
      EXPECT_GT(std::fabs(y0 - yB), 2.6 * H);
    }
  }
  EXPECT_EQ(escritos, 2);
  LibertaFolhas(L);
}

}  // namespace
