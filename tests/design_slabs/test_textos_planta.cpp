// The layout of a plan's texts: a bar label crowded out of the lines next to its bar
// is written further off, clear of every other text, rather than left off; the
// rasters of full cells change only how fast a place is found, not which.
#include "design_frames/core/Folhas.h"
#include "design_slabs/core/TextosPlanta.h"

#include <gtest/gtest.h>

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

}  // namespace
