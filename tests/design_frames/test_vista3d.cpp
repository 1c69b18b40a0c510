// The 3D view of the design windows rendered off screen: boxes, steel profiles,
// effort and steel-area diagrams, laid bars and the slab view's bands and bars.
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "design_frames/core/Vista3D.h"
#include "properties/core/CatalogoPerfis.h"
#include "support/AnaliseTeste.h"
#include "support/ListaTeste.h"

#include <QImage>
#include <cstring>
#include <limits>
#include <tuple>
#include <gtest/gtest.h>

namespace {

const QRgb Branco = qRgb(255, 255, 255), Preto = qRgb(0, 0, 0), Cinza = qRgb(128, 128, 128),
           Teal = qRgb(0, 128, 128), Vermelho = qRgb(255, 0, 0), Azul = qRgb(0, 0, 255), Verde = qRgb(0, 128, 0);

QImage Branca(int w = 100, int h = 100) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(Qt::white);
  return im;
}

// A visible member of section b x h (m).
Apontar Membro(Ponto a, Ponto b, double largura, double altura, const char* funcao = "RC Beam") {
  Apontar r = RegistoModelo(Elmnt, a, b);
  r.Int[2] = largura;
  r.Int[3] = altura;
  r.Texto[2] = funcao;
  return r;
}

// Views from angles (0, 0): a point (x, y, z) goes to (y, -z) m, and at 10 px/m
// with the pan (20, 80) to the pixel (20 + 10 y, 80 - 10 z). A bar along global Y
// has E2 = -X (seen end on) and E3 = +Z (up the screen).
VistaEstrutura3D Vista(double escala = 10, double px = 20, double py = 80) {
  VistaEstrutura3D v;
  v.escala = escala;
  v.panX = px;
  v.panY = py;
  return v;
}

bool TemCor(const QImage& im, QRgb cor) {
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x)
      if (im.pixel(x, y) == cor) return true;
  return false;
}

TEST(Vista3D, ConcreteBoxFacesEdgesAndOffsets) {
  ListaTeste lista;
  Apontar r = Membro({0, 0, 0}, {0, 4, 0}, 0.4, 0.6);
  lista.Junta(r);
  QImage im = Branca();
  VistaEstrutura3D v = Vista();
  ExtensaoVista ext;
  DesenhaEstrutura3D(im, lista.cabeca, v, ext);
  // The side face spans 20..60 across and 80 -/+ 3 (h / 2 = 0.3 m) up and down.
  EXPECT_EQ(im.pixel(40, 80), Cinza);
  for (auto [x, y] : {std::pair{40, 77}, {40, 83}, {20, 80}, {60, 80}}) EXPECT_EQ(im.pixel(x, y), Preto) << x << "," << y;
  EXPECT_EQ(im.pixel(40, 75), Branco);
  EXPECT_EQ(im.pixel(40, 85), Branco);
  EXPECT_EQ(im.pixel(65, 80), Branco);
  EXPECT_DOUBLE_EQ(ext.XMin, 0);
  EXPECT_DOUBLE_EQ(ext.XMax, 4);
  EXPECT_DOUBLE_EQ(ext.YMin, 0);
  EXPECT_DOUBLE_EQ(ext.YMax, 0);

  // Offsets: 0.5 m along E2 (seen end on) and 1 m along E3 lift the box 10 px;
  // the extents hold the moved ends.
  ListaTeste movida;
  r.Int[13] = 0.5;
  r.Int[14] = 1.0;
  movida.Junta(r);
  QImage im2 = Branca();
  DesenhaEstrutura3D(im2, movida.cabeca, v, ext);
  EXPECT_EQ(im2.pixel(40, 70), Cinza);
  EXPECT_EQ(im2.pixel(40, 67), Preto);
  EXPECT_EQ(im2.pixel(40, 80), Branco);
  EXPECT_DOUBLE_EQ(ext.YMin, -1);
  EXPECT_DOUBLE_EQ(ext.YMax, -1);
}

TEST(Vista3D, HiddenEdgesShowThroughWhateverTheOrder) {
  const Apontar a = Membro({0, 0, 0}, {0, 4, 0}, 0.4, 0.6);
  const Apontar b = Membro({-5, 2, -1}, {-5, 2, 1}, 0.4, 0.4);  // upright, behind: 38..42 across, 70..90 up
  QImage im[2] = {Branca(), Branca()};
  for (int ordem = 0; ordem < 2; ++ordem) {
    ListaTeste lista;
    lista.Junta(ordem == 0 ? a : b);
    lista.Junta(ordem == 0 ? b : a);
    VistaEstrutura3D v = Vista();
    ExtensaoVista ext;
    DesenhaEstrutura3D(im[ordem], lista.cabeca, v, ext);
  }
  EXPECT_EQ(im[0], im[1]);
  EXPECT_EQ(im[0].pixel(40, 77), Preto);  // edge of the first box inside the second's face
  EXPECT_EQ(im[0].pixel(38, 80), Preto);  // edge of the second inside the first's face
  EXPECT_EQ(im[0].pixel(40, 80), Cinza);  // grey AND grey
  EXPECT_EQ(im[0].pixel(40, 72), Cinza);
}

TEST(Vista3D, NothingDrawableKeepsTheEmptyExtents) {
  ListaTeste lista;
  Apontar escondida = Membro({0, 0, 0}, {0, 4, 0}, 0.4, 0.6);
  escondida.Visivel = false;
  lista.Junta(escondida);
  Apontar contorno = Membro({0, 0, 0}, {0, 4, 0}, 0.4, 0.6);
  contorno.Texto[3] = "N Contorno";
  lista.Junta(contorno);
  lista.Junta(Registo(Cargas, {0, 0, 0}, {0, 4, 0}));
  Apontar infinita = Membro({0, 0, 0}, {0, std::numeric_limits<double>::infinity(), 0}, 0.4, 0.6);
  lista.Junta(infinita);
  QImage im = Branca();
  VistaEstrutura3D v = Vista();
  v.escala = 0;  // a scale of nothing is taken as 65
  ExtensaoVista ext;
  DesenhaEstrutura3D(im, lista.cabeca, v, ext);
  EXPECT_EQ(ext.XMin, 1000);
  EXPECT_EQ(ext.XMax, -1000);
  EXPECT_EQ(ext.YMin, 1000);
  EXPECT_EQ(ext.YMax, -1000);
  EXPECT_EQ(v.escala, 65);
  EXPECT_FALSE(TemCor(im, Preto));
}

// A steel member seen along its axis (a bar along global X from angles (0, 0):
// E2 runs right, E3 up) at 100 px/m around the pixel (50, 50).
struct Aco {
  const PerfilAco& perfil;
  int hb, hh;  // half width and half depth in pixels
  explicit Aco(const PerfilAco& p)
      : perfil(p), hb(int(std::lround(p.L2 * 50))), hh(int(std::lround(p.L1 * 50))) {}
};

const PerfilAco& Linha(const char* codigo) {
  for (const PerfilAco& p : CatalogoPerfis())
    if (std::strcmp(p.Codigo, codigo) == 0 && p.L1 > 0.15 && p.L1 < 0.5) return p;
  return CatalogoPerfis()[0];
}

QImage DesenhaAco(const PerfilAco* p, bool calcular, double A = 0, double I2 = 0, double I3 = 0) {
  ListaTeste lista;
  Apontar r = Membro({0, 0, 0}, {3, 0, 0}, 0.1, 0.2, "Steel Beam");
  if (p) {
    A = p->A;
    I2 = p->I2;
    I3 = p->I3;
  }
  r.Int[4] = A;
  r.Int[5] = I2;
  r.Int[6] = I3;
  lista.Junta(r);
  QImage im = Branca();
  VistaEstrutura3D v = Vista(100, 50, 50);
  v.calcular = calcular;
  ExtensaoVista ext;
  DesenhaEstrutura3D(im, lista.cabeca, v, ext);
  return im;
}

TEST(Vista3D, SteelMembersAsTheirProfile) {
  const Aco ipe(Linha("IPE"));
  ASSERT_STREQ(ipe.perfil.Codigo, "IPE");
  const QImage i = DesenhaAco(&ipe.perfil, false);
  // Flanges across the top and bottom, the web down the middle, no sides.
  EXPECT_EQ(i.pixel(50, 50), Preto);
  EXPECT_EQ(i.pixel(50 - ipe.hb + 1, 50 - ipe.hh), Preto);
  EXPECT_EQ(i.pixel(50 + ipe.hb - 1, 50 + ipe.hh), Preto);
  EXPECT_EQ(i.pixel(50 - ipe.hb, 50), Branco);
  EXPECT_EQ(i.pixel(50 + ipe.hb, 50), Branco);
  EXPECT_EQ(i.pixel(50 - ipe.hb / 2, 50), Branco);

  // Matching no row: a teal box of the member's own 0.1 x 0.2 m.
  const QImage caixa = DesenhaAco(nullptr, false, 1.0, 2.0, 3.0);
  EXPECT_EQ(caixa.pixel(45, 50), Preto);
  EXPECT_EQ(caixa.pixel(55, 50), Preto);
  EXPECT_EQ(caixa.pixel(50, 50), Teal);
  EXPECT_EQ(caixa.pixel(50, 38), Branco);

  // Opened for design ("Calculate" enabled): no steel member at all.
  EXPECT_EQ(DesenhaAco(&ipe.perfil, true), Branca());
}

TEST(Vista3D, ProfileFamilies) {
  // An oblique view so that every face shows.
  const Projeccao3D P(0.5, -0.4);
  MTX3D E;
  Eixos3D(E, 0.2, 0.1, 0.3);
  const ComponentesEcra c = ComponentesMembro(P, E);
  auto desenha = [&](const char* tipo) {
    QImage im = Branca(200, 200);
    QPainter p(&im);
    EXPECT_TRUE(DesenhaPerfil(p, QString::fromLatin1(tipo), 0.3, 0.15, 0.02, 60, 60, 140, 130, c, 200, QColor(0, 128, 128)));
    return im;
  };
  // The H sections use the I drawing: same lengths, same picture.
  const QImage ipe = desenha("IPE");
  EXPECT_EQ(desenha("HEB"), ipe);
  EXPECT_EQ(desenha("HEA"), ipe);
  // Every other family draws something of its own.
  QImage vistas[] = {ipe, desenha("UNP"), desenha("LNP"), desenha("DN"), desenha("Z"), desenha("C")};
  for (std::size_t i = 0; i < std::size(vistas); ++i) {
    EXPECT_TRUE(TemCor(vistas[i], Preto)) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(vistas[i], vistas[j]) << i << " " << j;
  }
  QImage im = Branca();
  QPainter p(&im);
  EXPECT_FALSE(DesenhaPerfil(p, QStringLiteral("XYZ"), 0.3, 0.15, 0, 10, 10, 20, 20, c, 100, Qt::red));
  EXPECT_EQ(DistanciaMinima(QPointF(3, 3), QPointF(3, 3)), 0.000001);
  EXPECT_DOUBLE_EQ(DistanciaMinima(QPointF(0, 0), QPointF(3, 4)), 5);
}

// A cantilever along global Y, 4 m, as bar 1 with a hand-made result store.
class Diagramas : public TesteAnalise {
 protected:
  void SetUp() override {
    TesteAnalise::SetUp();
    lista.Junta(Membro({0, 0, 0}, {0, 4, 0}, 0, 0));
    MatrizesT.assign(2, {});
    const double E[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EntradaT(MatrizesT[1], i, j) = E[i - 1][j - 1];
    NumCasos = 2;
    NumColunas = 1;
    TabelaEquacoes.assign(3, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(2)));
  }
  Equacoes& Caso(int k) { return TabelaEquacoes[std::size_t(k)][1][1]; }
  QImage Desenha(bool momento, bool deformada) {
    QImage im = Branca();
    VistaEstrutura3D v = Vista();
    v.momento = momento;
    v.deformada = deformada;
    ExtensaoVista ext;
    DesenhaEstrutura3D(im, lista.cabeca, v, ext);
    return im;
  }
  ListaTeste lista;
};

TEST_F(Diagramas, MomentEnvelopeOfTheCases) {
  // Case 1: M = -(-25 + 5 x + 1000 x^4) read to x^3: 25 - 5 x, 15 at x = 2 m, 0.3 m up.
  Caso(1).Flector.Dir3.c = -25;
  Caso(1).Flector.Dir3.a1 = 5;
  Caso(1).Flector.Dir3.a4 = 1000;
  // Case 2: M = -10, the smallest: 0.2 m down.
  Caso(2).Flector.Dir3.c = 10;
  QImage im = Desenha(true, false);
  EXPECT_EQ(im.pixel(40, 77), Vermelho);
  EXPECT_EQ(im.pixel(40, 82), Vermelho);
  EXPECT_EQ(im.pixel(40, 80), Preto);  // the member's line, no curve on it
  EXPECT_EQ(im.pixel(20, 77), Preto);  // opening line at x = 0 from the first end
  // All moments positive: the smallest stays 0 and its curve lies on the axis.
  Caso(2).Flector.Dir3.c = -10;
  im = Desenha(true, false);
  EXPECT_EQ(im.pixel(40, 77), Vermelho);
  EXPECT_EQ(im.pixel(40, 80), Vermelho);
  // Unticked: the member alone.
  EXPECT_FALSE(TemCor(Desenha(false, false), Vermelho));
}

TEST_F(Diagramas, DeflectionIncludesTheAxialTerm) {
  // u1 = 0.01 x 100 = 1 m along the bar, u3 = 0.005 x 100 = 0.5 m up.
  Caso(1).Deform.Dir1.c = 0.01;
  Caso(1).Deform.Dir3.c = 0.005;
  const QImage im = Desenha(false, true);
  EXPECT_EQ(im.pixel(40, 75), Vermelho);  // x = 1 m drawn at 1 + 1 m
  EXPECT_EQ(im.pixel(25, 75), Branco);    // nothing before 1 m
  EXPECT_EQ(im.pixel(20, 77), Branco);    // no opening line
}

TEST_F(Diagramas, BadBarNumbersAndZeroLength) {
  Caso(1).Flector.Dir3.c = -25;
  // Bar past the store: the member without diagrams, no read outside it.
  const auto T = MatrizesT;
  MatrizesT.assign(1, {});
  EXPECT_FALSE(TemCor(Desenha(true, true), Vermelho));
  MatrizesT = T;
  // More cases than the store holds, and a store without bar 1.
  NumCasos = 5;
  EXPECT_TRUE(TemCor(Desenha(true, false), Vermelho));
  const auto tabela = TabelaEquacoes;
  TabelaEquacoes.assign(3, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(1)));
  EXPECT_FALSE(TemCor(Desenha(true, true), Vermelho));
  TabelaEquacoes = tabela;
  NumCasos = 2;
  // A member of length 0: opening and closing lines at x = 0, no red pixel.
  ListaTeste curta;
  curta.Junta(Membro({0, 1, 0}, {0, 1, 0}, 0, 0));
  QImage im = Branca();
  VistaEstrutura3D v = Vista();
  v.momento = true;
  ExtensaoVista ext;
  DesenhaEstrutura3D(im, curta.cabeca, v, ext);
  EXPECT_FALSE(TemCor(im, Vermelho));
  EXPECT_EQ(im.pixel(30, 77), Preto);  // the line up to 0.5 m at x = 0
}

TEST_F(Diagramas, SteelAreasAlongTheBarHoldingTheSample) {
  AcrescentaNoFim(FimDaLista(ListaCalculo), Membro({0, 0, 0}, {0, 4, 0}, 0.3, 0.5));
  PontoDimensionamento fim;
  PontoDimensionamento a;
  a.PontoSeccao = {0, 1, 0};
  a.PontoFim = {0, 2, 0};
  a.AsP3 = 5;  // 5 x 10 / 50 = 1.0 m along +E3 (up)
  a.Next = &fim;
  QImage im = Branca();
  DesenhaAreaAco3(im, &a, Vista());
  EXPECT_EQ(im.pixel(35, 70), Vermelho);
  EXPECT_EQ(im.pixel(40, 75), Preto);  // from the second point up to its moved copy
  EXPECT_EQ(im.pixel(35, 80), Vermelho);  // AsN3 = 0: the lower side on the axis
  // Direction 2 of this bar is seen end on: both sides fall on the axis.
  QImage im2 = Branca();
  a.AsP2 = 5;
  DesenhaAreaAco2(im2, &a, Vista());
  EXPECT_EQ(im2.pixel(35, 80), Vermelho);
  EXPECT_EQ(im2.pixel(35, 70), Branco);
  // A sample on no bar is skipped.
  a.PontoSeccao = {5, 5, 5};
  a.PontoFim = {5, 6, 5};
  QImage vazia = Branca();
  DesenhaAreaAco3(vazia, &a, Vista());
  EXPECT_EQ(vazia, Branca());
}

TEST(Vista3D, LaidBarsWithTheirChains) {
  AmarracaoP fim1, fim2, c1, c2;
  c1.P = {0, 1, -0.5};
  c1.Next = &fim1;
  c2.P = {0, 3, -0.5};
  c2.Next = &fim2;
  ArmaduraP fim, a;
  a.P1 = {0, 1, 0};
  a.P2 = {0, 3, 0};
  a.Dn = 12;
  a.AmarrarP1 = &c1;
  a.AmarrarP2 = &c2;
  a.Next = &fim;
  QImage im = Branca();
  DesenhaArmaduras3D(im, &a, Vista());
  EXPECT_EQ(im.pixel(48, 80), Azul);
  EXPECT_EQ(im.pixel(30, 84), Verde);
  EXPECT_EQ(im.pixel(50, 84), Vermelho);
  bool rotulo = false;  // "12" below and right of P1
  for (int y = 81; y < 100; ++y)
    for (int x = 31; x < 48; ++x) rotulo = rotulo || im.pixel(x, y) != Branco;
  EXPECT_TRUE(rotulo);
  // A list holding only its end record draws nothing.
  QImage vazia = Branca();
  DesenhaArmaduras3D(vazia, &fim, Vista());
  EXPECT_EQ(vazia, Branca());
}

// A bar from (0,1,0) to (0,3,0) (pixels (30,80) to (50,80)) with a two-point hook at
// each end, turned up away from the label: P1 -> (0,1,0.5) -> (0,1.5,0.5) (pixels
// (30,75), (35,75)), P2 -> (0,3,0.5) -> (0,2.5,0.5) (pixels (50,75), (45,75)).
struct BarraComGanchos {
  AmarracaoP fim1, fim2, a1, b1, a2, b2;
  ArmaduraP fim, barra;
  BarraComGanchos() {
    a1.P = {0, 1, 0.5};
    a1.Next = &b1;
    b1.P = {0, 1.5, 0.5};
    b1.Next = &fim1;
    a2.P = {0, 3, 0.5};
    a2.Next = &b2;
    b2.P = {0, 2.5, 0.5};
    b2.Next = &fim2;
    barra.P1 = {0, 1, 0};
    barra.P2 = {0, 3, 0};
    barra.Dn = 12;
    barra.Tipo1 = T_T;
    barra.AmarrarP1 = &a1;
    barra.AmarrarP2 = &a2;
    barra.Next = &fim;
  }
};

// The hook is a chain: the leg from the first to the second point is drawn, and no
// diagonal from the bar end to the second point. Every design window draws it.
TEST(Vista3D, HooksDrawnAsChainsInEveryWindow) {
  BarraComGanchos g;
  const auto verifica = [](const QImage& im, const char* janela) {
    SCOPED_TRACE(janela);
    EXPECT_EQ(im.pixel(30, 77), Verde);     // P1 up to A
    EXPECT_EQ(im.pixel(33, 75), Verde);     // leg A -> B, along y = 75
    EXPECT_EQ(im.pixel(50, 77), Vermelho);  // P2 up to A
    EXPECT_EQ(im.pixel(47, 75), Vermelho);  // leg A -> B
    // No diagonal from P1 to B (30,80)-(35,75) nor from P2 to B (50,80)-(45,75).
    EXPECT_EQ(im.pixel(32, 78), Branco);
    EXPECT_EQ(im.pixel(48, 78), Branco);
  };
  QImage quadro = Branca();
  DesenhaArmaduras3D(quadro, &g.barra, Vista());
  verifica(quadro, "frame design");
  QImage laje = Branca();
  DesenhaArmadurasPlacas(laje, &g.barra, Vista(), true, true);
  verifica(laje, "slab design");
  QImage pilares = Branca();
  DesenhaArmadurasPilares(pilares, &g.barra, Vista(), true, true);
  verifica(pilares, "column window");
}

TEST(Vista3D, SlabViewBandsAndBarsByTheTicks) {
  ListaTeste lista;
  Apontar borda = Membro({0, 0, 0}, {0, 4, 0}, 0, 0.6);
  borda.Visivel = false;  // not tested by the slab view
  borda.Texto[3] = "Contorno";
  lista.Junta(borda);
  lista.Junta(Membro({0, 0, 1}, {0, 4, 1}, 0, 0.6));  // not an edge bar
  QImage im = Branca();
  VistaEstrutura3D v = Vista();
  ExtensaoVista ext;
  DesenhaEstruturaPlacas(im, lista.cabeca, v, ext);
  EXPECT_EQ(im.pixel(40, 77), Preto);
  EXPECT_EQ(im.pixel(40, 83), Preto);
  EXPECT_EQ(im.pixel(20, 80), Preto);
  EXPECT_EQ(im.pixel(40, 80), Branco);
  EXPECT_EQ(im.pixel(40, 67), Branco);
  EXPECT_DOUBLE_EQ(ext.XMax, 4);
  EXPECT_DOUBLE_EQ(ext.YMin, 0);

  ArmaduraP fim, a;
  a.P1 = {0, 1, -1};
  a.P2 = {0, 3, -1};
  a.Tipo1 = T_P2;
  a.Next = &fim;
  for (auto [positivas, negativas, cor] :
       {std::tuple{true, false, Azul}, {false, true, Branco}, {true, true, Azul}}) {
    QImage b = Branca();
    DesenhaArmadurasPlacas(b, &a, v, positivas, negativas);
    EXPECT_EQ(b.pixel(48, 90), cor) << positivas << negativas;
  }
  a.Tipo1 = T_NR;  // always drawn, in black
  QImage b = Branca();
  DesenhaArmadurasPlacas(b, &a, v, false, false);
  EXPECT_EQ(b.pixel(48, 90), Preto);
}

}  // namespace
