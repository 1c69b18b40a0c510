// The layout of a plan's texts: a bar label crowded out of the lines next to its bar
// is written further off, clear of every other text, rather than left off.
#include "design_frames/core/Folhas.h"
#include "design_slabs/core/TextosPlanta.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
