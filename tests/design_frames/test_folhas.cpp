// Drawing sheets: building the lists, the table writers and the four renderers.
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/Folhas.h"

#include <QColor>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Folhas {
  ListaFolhas L;
  explicit Folhas(ConvencaoFolha c) { L.Convencao = c; }
  ~Folhas() { LibertaFolhas(L); }
  // Appends a line to the current sheet and returns it.
  LineApo2D Linha(LinhaTipo t, Ponto2D p, const QString& texto = {}, Ponto2D_1 pos = {}) {
    LineApo2D& l = L.FolhaActual->LinhaActual;
    LineApo2D feita = l;
    l->LineType = t;
    l->Pontos = p;
    l->Texto = texto;
    l->TexPos = pos;
    NovaLinha2D(l);
    return feita;
  }
};

int NaoBrancos(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(Folhas, SheetsAndExtentsAreMadeTogether) {
  Folhas f(ConvencaoFolha::Portico);
  NovaFolha(f.L, 1, QStringLiteral("A"));
  NovaFolha(f.L, 2, QStringLiteral("B"));
  ASSERT_NE(f.L.PrimeiraFolha, nullptr);
  EXPECT_EQ(f.L.PrimeiraFolha->Next, f.L.FolhaActual);
  EXPECT_EQ(f.L.FolhaActual->Last, f.L.PrimeiraFolha);
  EXPECT_EQ(f.L.FolhaActual->NumFolha, 2);
  EXPECT_EQ(f.L.FolhaActual->PrimeiraLinha, f.L.FolhaActual->LinhaActual);
  EXPECT_EQ(f.L.LimitesActuais->NumFolha, 2);
  EXPECT_EQ(f.L.LimitesActuais->XMin, 1000);
  EXPECT_EQ(f.L.LimitesActuais->XMax, -1000);
  // A new line is zero-filled and linked behind the old append point.
  LineApo2D antes = f.L.FolhaActual->LinhaActual;
  NovaLinha2D(f.L.FolhaActual->LinhaActual);
  LineApo2D nova = f.L.FolhaActual->LinhaActual;
  EXPECT_EQ(antes->Next, nova);
  EXPECT_EQ(nova->Last, antes);
  EXPECT_EQ(nova->Next, nullptr);
  EXPECT_EQ(nova->LineType, Flexao);
  EXPECT_EQ(nova->Dn_CFlex, 0);
  EXPECT_TRUE(nova->Texto.isEmpty());
  // The first point sets both ends of both axes.
  ActualizaLimitesFolha(f.L, 2, -3);
  EXPECT_EQ(f.L.LimitesActuais->XMin, 2);
  EXPECT_EQ(f.L.LimitesActuais->XMax, 2);
  EXPECT_EQ(f.L.LimitesActuais->YMin, -3);
  EXPECT_EQ(f.L.LimitesActuais->YMax, -3);
  // The last record (the sheet being filled) is never a fit's extents; a missing
  // number finds none, and a missing sheet number finds the last sheet.
  EXPECT_EQ(ProcuraLimites(f.L, 1), f.L.PrimeirosLimites);
  EXPECT_EQ(ProcuraLimites(f.L, 2), nullptr);
  EXPECT_EQ(ProcuraFolha(f.L, 1), f.L.PrimeiraFolha);
  EXPECT_EQ(ProcuraFolha(f.L, 7), f.L.FolhaActual);
  EXPECT_EQ(ProcuraFolha(ListaFolhas{}, 1), nullptr);
}

TEST(Folhas, TableRowRulingAndTextsKeepTheWindowsYConvention) {
  for (ConvencaoFolha c : {ConvencaoFolha::Portico, ConvencaoFolha::Placas}) {
    Folhas f(c);
    NovaFolha(f.L, 1, QString());
    DesenhaGrelhaQuadro(f.L, 2, 0.5);
    int n = 0;
    for (LineApo2D l = f.L.FolhaActual->PrimeiraLinha; l->Next; l = l->Next, ++n) EXPECT_EQ(l->LineType, Contorno);
    EXPECT_EQ(n, 9);
    const LineApo2D primeira = f.L.FolhaActual->PrimeiraLinha;
    EXPECT_EQ(primeira->Pontos.x1, 0);
    EXPECT_EQ(primeira->Pontos.y1, 1.0);
    EXPECT_EQ(primeira->Pontos.x2, 6);
    EXPECT_EQ(primeira->Next->Pontos.y1, 1.5);
    const LimitesFolha& r = *f.L.LimitesActuais;
    EXPECT_EQ(r.XMin, 0);
    EXPECT_EQ(r.XMax, 6);
    if (c == ConvencaoFolha::Portico) {
      EXPECT_EQ(r.YMin, -1.5);
      EXPECT_EQ(r.YMax, -1.0);
    } else {
      EXPECT_EQ(r.YMin, 1.0);
      EXPECT_EQ(r.YMax, 1.5);
    }
    LineApo2D texto = f.L.FolhaActual->LinhaActual;
    EscreveTextoQuadro(f.L, QStringLiteral("0123456789012345678901234567"), 7, 2);
    EXPECT_EQ(texto->Texto, QStringLiteral("012345678901234567890123"));
    EXPECT_EQ(texto->LineType, Dados);
    EXPECT_EQ(texto->Pontos.x1, 7);
    EXPECT_EQ(texto->Pontos.y2, 2);
    EXPECT_EQ(texto->TexPos.x, 7);
    EXPECT_EQ(r.XMax, 7);
    EXPECT_EQ(c == ConvencaoFolha::Portico ? r.YMin : r.YMax, c == ConvencaoFolha::Portico ? -2 : 2);
    EXPECT_EQ(f.L.FolhaActual->LinhaActual, texto->Next);
  }
}

// One line of each kind, 5 m long, one row apart; the pen colour each renderer
// gives it (kinds without a colour keep the one before).
TEST(Folhas, RenderersColourLinesByKindAndKeepThePreviousColour) {
  const QRgb azul = qRgb(0, 0, 255), roxo = qRgb(128, 0, 128), preto = qRgb(0, 0, 0), verde = qRgb(0, 128, 0),
             vermelho = qRgb(255, 0, 0);
  const LinhaTipo tipos[] = {Flexao, Transv, Contorno, Cotas, Dados, CFlex, FlexaoLP, FlexaoLN, Metalico};
  const struct {
    const char* nome;
    int r;  // 0 frame, 1 slab, 2 footing, 3 column
    QRgb cores[9];
  } casos[] = {
      {"frame", 0, {azul, roxo, preto, verde, vermelho, 0, azul, azul, azul}},
      {"slab", 1, {azul, roxo, preto, verde, vermelho, vermelho, vermelho, azul, azul}},
      {"footing", 2, {azul, roxo, preto, verde, vermelho, vermelho, vermelho, vermelho, vermelho}},
      {"column", 3, {azul, roxo, preto, verde, vermelho, vermelho, vermelho, vermelho, vermelho}},
  };
  for (const auto& c : casos) {
    Folhas f(c.r == 0 ? ConvencaoFolha::Portico : ConvencaoFolha::Placas);
    NovaFolha(f.L, 1, QString());
    if (c.r == 0) f.Linha(Cotas, {0, 8, 5, 8});  // the frame window's head is not drawn
    for (int k = 0; k < 9; ++k) f.Linha(tipos[k], {0, 0.5 * (k + 1), 5, 0.5 * (k + 1)});
    f.L.FolhaActual->LinhaActual->Pontos = {0, 6, 5, 6};  // the append point is never drawn
    QImage im(100, 200, QImage::Format_RGB32);
    QStringList mensagens;
    switch (c.r) {
      case 0: DesenhaFolha2D(f.L, 1, im, 10, 100, 10); break;
      case 1: DesenhaFolhaPlacas(f.L, 1, im, 10, 100, 10, true, true, mensagens); break;
      case 2: DesenhaFolhaFundacoes(f.L, 1, im, 10, 100, 10); break;
      case 3: DesenhaFolhaPilares(f.L, 1, im, 10, 100, 10); break;
    }
    const int sentido = c.r == 0 ? -1 : 1;  // the frame sheet's y is upward
    for (int k = 0; k < 9; ++k) {
      if (c.r == 0 && tipos[k] == CFlex) continue;  // a circle there
      EXPECT_EQ(QColor(im.pixel(35, 100 + sentido * 5 * (k + 1))).name(), QColor(c.cores[k]).name())
          << c.nome << " kind " << k;
    }
    EXPECT_EQ(im.pixel(35, 100 + sentido * 60), qRgb(255, 255, 255)) << c.nome;
    if (c.r == 0) {
      EXPECT_EQ(im.pixel(35, 100 - 80), qRgb(255, 255, 255));
    }
    EXPECT_TRUE(mensagens.isEmpty());
  }
}

TEST(Folhas, FrameRendererCirclesTextsAndMissingSheets) {
  Folhas f(ConvencaoFolha::Portico);
  NovaFolha(f.L, 1, QString());
  f.Linha(Contorno, {0, 0, 5, 0});  // the head: not drawn
  LineApo2D c = f.Linha(CFlex, {1, 1, 0, 0});
  c->Dn_CFlex = 400;  // 0.4 m: radius 2 px at 10 px/m
  QImage im(200, 200, QImage::Format_RGB32);
  DesenhaFolha2D(f.L, 1, im, 100, 100, 10);
  // Centre (pan x - x1 s, pan y + y1 s) = (90, 110): the outline, not the centre.
  EXPECT_EQ(im.pixel(90, 110), qRgb(255, 255, 255));
  int azuis = 0;
  for (int y = 105; y <= 115; ++y)
    for (int x = 85; x <= 95; ++x) azuis += im.pixel(x, y) == qRgb(0, 0, 255);
  EXPECT_GT(azuis, 4);
  EXPECT_EQ(NaoBrancos(im), azuis);  // nothing at (pan x + x1 s, pan y - y1 s)

  // Texts: 99 characters are drawn, 100 are not.
  for (int n : {99, 100}) {
    Folhas g(ConvencaoFolha::Portico);
    NovaFolha(g.L, 1, QString());
    NovaLinha2D(g.L.FolhaActual->LinhaActual);
    EscreveTextoQuadro(g.L, QString(), 0, 0);
    g.L.FolhaActual->LinhaActual->Last->Texto = QString(n, QLatin1Char('W'));
    QImage t(400, 200, QImage::Format_RGB32);
    DesenhaFolha2D(g.L, 1, t, 200, 100, 200);  // 10-point letters
    EXPECT_EQ(NaoBrancos(t) > 0, n == 99) << n;
  }

  // A number no sheet has shows the last sheet: here the empty one.
  NovaFolha(f.L, 2, QString());
  QImage ultima(200, 200, QImage::Format_RGB32);
  ultima.fill(Qt::black);
  DesenhaFolha2D(f.L, 0, ultima, 100, 100, 10);
  EXPECT_EQ(NaoBrancos(ultima), 0);
}

TEST(Folhas, RenderersSurviveEmptyListsAndSlabRendererReportsEmptySheets) {
  ListaFolhas vazia;
  QImage im(50, 50, QImage::Format_RGB32);
  im.fill(Qt::gray);
  const QImage antes = im;
  QStringList mensagens;
  DesenhaFolha2D(vazia, 1, im, 0, 0, 10);
  DesenhaFolhaPlacas(vazia, 1, im, 0, 0, 10, true, true, mensagens);
  DesenhaFolhaFundacoes(vazia, 1, im, 0, 0, 10);
  DesenhaFolhaPilares(vazia, 1, im, 0, 0, 10);
  EXPECT_EQ(im, antes);
  EXPECT_TRUE(mensagens.isEmpty());

  Folhas f(ConvencaoFolha::Placas);
  NovaFolha(f.L, 3, QString());
  DesenhaFolhaPlacas(f.L, 3, im, 0, 0, 10, true, true, mensagens);
  EXPECT_EQ(mensagens, QStringList{"No calculationd esign for the element 3 !"});
}

TEST(Folhas, SlabBarsShowOnlyWithTheirBoxes) {
  Folhas f(ConvencaoFolha::Placas);
  NovaFolha(f.L, 1, QString());
  f.Linha(FlexaoLP, {0, 1, 5, 1});
  f.Linha(FlexaoLN, {0, 2, 5, 2});
  QStringList m;
  for (int caso = 0; caso < 4; ++caso) {
    const bool inf = caso & 1, sup = caso & 2;
    QImage im(100, 100, QImage::Format_RGB32);
    DesenhaFolhaPlacas(f.L, 1, im, 10, 10, 10, inf, sup, m);
    EXPECT_EQ(im.pixel(30, 20) == qRgb(255, 0, 0), inf) << caso;
    EXPECT_EQ(im.pixel(30, 30) == qRgb(0, 0, 255), sup) << caso;
  }
}

// Sheets kept to the end of the program, as a design window keeps its own. Under
// AddressSanitizer (g++'s or clang's) every line is then its own allocation, so the
// leak check at exit reads the texts the lines hold: lines taken from the store's
// blocks, which it does not read, would have their texts reported as leaked.
ListaFolhas FolhasAteAoFim;

TEST(Folhas, SheetLinesKeptToTheEndKeepTheirTexts) {
  NovaFolha(FolhasAteAoFim, 1, QStringLiteral("Beam 1"));
  for (int i = 0; i < 200; ++i)
    EscreveTextoFolha(FolhasAteAoFim, QStringLiteral("2f16 L(Lt)=%1 on a heap of its own").arg(i), 0.1 * i, 0);
  int n = 0;
  for (LineApo2D l = FolhasAteAoFim.FolhaActual->PrimeiraLinha; l && l->Next; l = l->Next)
    n += l->Texto.endsWith(QLatin1String("on a heap of its own"));
  EXPECT_EQ(n, 200);
}

}  // namespace

namespace {
// The box of the pixels that are neither white nor `fora` within x0..x1, y0..y1
// (inclusive); a null rectangle when there are none.
QRect Tinta(const QImage& im, int x0, int y0, int x1, int y1, QRgb fora) {
  int a = INT_MAX, b = INT_MIN, c = INT_MAX, d = INT_MIN;
  for (int y = std::max(0, y0); y <= std::min(im.height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(im.width() - 1, x1); ++x) {
      const QRgb p = im.pixel(x, y);
      if (p == qRgb(255, 255, 255) || p == fora) continue;
      a = std::min(a, x), b = std::max(b, x), c = std::min(c, y), d = std::max(d, y);
    }
  return a > b ? QRect() : QRect(a, c, b - a + 1, d - c + 1);
}
}  // namespace

// A laid-out slab plan with three bars 0.5 m apart, each labelled along it, turned a
// quarter: on screen each label runs up beside its own bar, as the file writes it,
// its capitals as high as the file's text height; none crosses a bar.
TEST(Folhas, SlabPlanLabelsTurnAlongTheirBarsAsInTheFile) {
  Folhas f(ConvencaoFolha::Placas);
  NovaFolha(f.L, 1, QString());
  f.L.FolhaActual->AlturaTexto = 0.1;
  for (int k = 0; k < 3; ++k) {
    const double x = 1 + 0.5 * k;
    // The baseline 0.015 m left of the bar, the text above it to the left, starting
    // 3.5 m down the sheet (y down) and running up the screen.
    LineApo2D l = f.Linha(FlexaoLP, {x, 0.5, x, 4.5}, QStringLiteral("1f8 L(Lt)=4.000(4.470)"), {x - 0.015, 3.5});
    l->TexAng = 90;
  }
  QImage im(300, 500, QImage::Format_RGB32);
  QStringList m;
  DesenhaFolhaPlacas(f.L, 1, im, 0, 0, 100, true, true, m);
  for (int k = 0; k < 3; ++k) {
    const int xb = 100 + 50 * k;
    EXPECT_EQ(im.pixel(xb, 100), qRgb(255, 0, 0)) << k;  // the bar
    // The label: between the bar and the one before, from 3.5 m up the screen.
    const QRect r = Tinta(im, xb - 40, 0, xb - 1, 499, qRgb(255, 255, 255));
    ASSERT_FALSE(r.isNull()) << k;
    EXPECT_GE(r.left(), xb - 13) << k;    // 0.1 m capitals left of a baseline 1.5 px off the bar
    EXPECT_GE(r.width(), 8) << k;         // capitals of the file's height
    EXPECT_GT(r.height(), 10 * r.width()) << k;  // it runs vertically
    EXPECT_LE(r.bottom(), 351) << k;
    EXPECT_GE(r.top(), 350 - 200 - 2) << k;  // no longer than the room laid out for it
  }
}

// A frame sheet's text stands on its point, as its file writes it: the baseline
// there, the letters above it, 0.05 m high, about centred on it.
TEST(Folhas, FrameSheetTextsStandOnTheirPointAsInTheFile) {
  Folhas f(ConvencaoFolha::Portico);
  NovaFolha(f.L, 1, QStringLiteral("Plan"));
  f.Linha(Contorno, {});  // the head: not drawn
  f.Linha(Dados, {}, QStringLiteral("Colmn 1"), {1, 1});
  QImage im(800, 400, QImage::Format_RGB32);
  DesenhaFolha2D(f.L, 1, im, 0, 600, 400);  // the point at (400, 200); the title far below
  const QRect r = Tinta(im, 0, 0, 799, 399, qRgb(255, 255, 255));
  ASSERT_FALSE(r.isNull());
  EXPECT_LE(r.bottom(), 201);
  EXPECT_GE(r.top(), 200 - 21);
  EXPECT_GE(r.height(), 17);  // 0.05 m at 400 px/m: 20 px capitals
  EXPECT_LT(r.left(), 400);
  EXPECT_GT(r.right(), 400);
  // The title, 0.1 m high at the origin, as in the file.
  QImage titulo(400, 400, QImage::Format_RGB32);
  DesenhaFolha2D(f.L, 1, titulo, 100, 300, 400);
  const QRect t = Tinta(titulo, 0, 0, 399, 399, qRgb(255, 255, 255));
  ASSERT_FALSE(t.isNull());
  EXPECT_NEAR(t.bottom(), 300, 1);
  EXPECT_GE(t.height(), 36);
  EXPECT_NEAR(t.left(), 100, 6);
}

// A stirrup note on a hoop of a 1.1 m deep beam's elevation: hoops every 0.25 m over
// 3.5 m either side (a 0.35 m text fits between none of them), the outline 17.95 to
// 19.05 with bars along it, and lines 0.04 m apart for 0.16 m above and below it
// (the room of no text). The nearest clear place is more than 0.6 m off the hoop's
// middle, beyond where the search once reached, when the note stayed on the hoop.
TEST(Folhas, ANoteOnADeepBeamsHoopMovesClearOfItsElevation) {
  Folhas f(ConvencaoFolha::Portico);
  NovaFolha(f.L, 1, QStringLiteral("1 RC Beam 7"));
  for (int k = -14; k <= 14; ++k) f.Linha(Flexao, {-3.2 + 0.25 * k, 17.978, -3.2 + 0.25 * k, 19.022});
  for (int k = 0; k <= 4; ++k)
    for (double y : {17.95 - 0.04 * k, 19.05 + 0.04 * k}) f.Linha(Contorno, {-7, y, 1, y});
  for (double y : {18.0, 19.0}) f.Linha(Flexao, {-6.9, y, 0.9, y});
  LineApo2D nota = f.Linha(Transv, {-3.2, 18.5, -3.2, 18.5}, QStringLiteral("6 at 0.250"), {-3.2, 18.5});
  AfastaTextosFolha(*f.L.FolhaActual);
  const double w = LarguraTextoFolha(nota->Texto), x = nota->TexPos.x, y = nota->TexPos.y;
  // Clear of the elevation: wholly above its top outline or below its bottom one.
  EXPECT_TRUE(y > 19.21 || y + 0.05 < 17.79) << x << ", " << y;
  EXPECT_LT(std::fabs(y - 18.5), 1.4);
  EXPECT_LT(std::fabs(x + 3.2), 3.0 + w);
}
