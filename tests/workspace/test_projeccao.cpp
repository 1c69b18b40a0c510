// Full redraw of the main view: exact pixels of the start view (scale 40, offsets
// 200, 640 x 480, default settings), the layer filter and the bad-input cases.
#include "support/ListaTeste.h"
#include "workspace/core/Projeccao.h"

#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr QRgb Branco = 0xFFFFFF, Preto = 0x000000, Vermelho = 0xFF0000, Azul = 0x0000FF,
               VerdeEscuro = 0x005000, Cinzento = 0x808080;

Apontar Barra(Ponto a, Ponto b, const char* funcao = "", const char* andar = "") {
  Apontar r = RegistoModelo(Elmnt, a, b);
  r.Texto[2] = funcao;
  r.Texto[4] = andar;
  return r;
}

Apontar ApoioEm(Ponto a, std::vector<std::pair<int, double>> restricoes) {
  Apontar r = RegistoModelo(Apoio, a, a);
  r.Texto[1] = "ApoioSimples";
  for (auto [i, v] : restricoes) r.Int[i] = v;
  return r;
}

Apontar Lado(const char* nome, Ponto a, Ponto b, double andar = 0) {
  Apontar r = RegistoModelo(Lajes, a, b);
  r.Calcular = false;
  r.Texto[1] = nome;
  r.Int[6] = andar;
  return r;
}

struct Pixel {
  int x, y;
  QRgb cor;
};

class Projeccao : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstadoWorkspace(); }
  void Junta(const Apontar& r) { FimListaModelo = AcrescentaNoFim(FimListaModelo, r); }
  void Redesenha(int w = 640, int h = 480) { ProjectaPontos(img, w, h); }
  QRgb Cor(int x, int y) const { return img.pixel(x, y) & 0xFFFFFF; }
  bool TodaBranca() const {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (Cor(x, y) != Branco) return false;
    return true;
  }
  // The picture of `texto` as EscreveTexto writes it at (x, y) on white.
  bool MostraTexto(int x, int y, const QString& texto) const {
    QImage ref(40, 20, QImage::Format_RGB32);
    ref.fill(Qt::white);
    {
      QPainter p(&ref);
      PreparaPintor(p);
      EscreveTexto(p, 0, 0, texto);
    }
    const int w = QFontMetrics(FonteDesenho()).horizontalAdvance(texto);
    for (int j = 1; j < 12; ++j)  // row 0 may be crossed by the bar line
      for (int i = 0; i < w; ++i)
        if ((ref.pixel(i, j) & 0xFFFFFF) != Cor(x + i, y + j)) return false;
    return true;
  }
  void Marca(const QString& item) {
    const int i = ProcuraCamada(item);
    ASSERT_GE(i, 0) << item.toStdString();
    Vista.Camadas[static_cast<std::size_t>(i)].Marcado = true;
  }
  QImage img;
};
}  // namespace

TEST_F(Projeccao, ModeloVazioDaImagemBrancaEAsQuatroCamadasFixas) {
  Redesenha();
  EXPECT_EQ(img.size(), QSize(640, 480));
  EXPECT_EQ(img.format(), QImage::Format_RGB32);
  EXPECT_TRUE(TodaBranca());
  ASSERT_EQ(Vista.Camadas.size(), 4u);
  const char* esperadas[] = {"Apoios", "ApoiosContinuos", "Pontual", "Distribuidas"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Vista.Camadas[i].Texto, QString(esperadas[i]));
    EXPECT_FALSE(Vista.Camadas[i].Marcado);
  }
}

TEST_F(Projeccao, PixelsDaVistaInicial) {
  Apontar carga = RegistoModelo(Cargas, {0, 0, 0}, {0, 5, 0});
  carga.Int[1] = carga.Int[2] = 10;  // q3 = 10 kN/m: 0.7 / 50 * 10 = 0.14 m = 5.6 px
  carga.Int[7] = carga.Int[8] = 90;
  Apontar pontual = RegistoModelo(Pontual, {0, 0, 0}, {0, 0, 0});
  pontual.Int[3] = -50;  // 1 m = 40 px down
  struct Caso {
    const char* nome;
    std::vector<Apontar> registos;
    std::vector<Pixel> pixels;
  } casos[] = {
      // Line from (200, 200) to (400, 200), discs at both ends, l3 mark 35 px up
      // from the midpoint (l2 is the line of sight).
      {"barra em y", {Barra({0, 0, 0}, {0, 5, 0})},
       {{250, 200, Preto}, {200, 200, Vermelho}, {400, 200, Vermelho}, {300, 180, Preto}, {300, 220, Branco}}},
      // Column 0.0125 * 40 + 200 = 200.5 goes to 200 (halves to even).
      {"meio pixel", {Barra({0, 0.0125, 0}, {0, 0.0125, 3})}, {{200, 120, Preto}, {201, 120, Branco}}},
      // dy restraint: rectangle (220,200) (180,200) (180,220) (220,220) and a disc.
      {"apoio dy", {ApoioEm({0, 0, 0}, {{2, 1}})},
       {{220, 210, Azul}, {180, 210, Azul}, {200, 200, Vermelho}, {185, 215, Branco}}},
      // dx restraint of 0.5 counts: its rectangle is seen edge-on as a line down.
      {"apoio dx meio", {ApoioEm({0, 0, 0}, {{1, 0.5}})}, {{200, 215, Azul}, {190, 210, Branco}}},
      {"carga pontual", {pontual}, {{200, 220, VerdeEscuro}, {200, 230, VerdeEscuro}, {210, 220, Branco}}},
      // q3 outline 5.6 px above the bar, row 194; nothing below.
      {"carga distribuida", {Barra({0, 0, 0}, {0, 5, 0}), carga}, {{250, 194, Preto}, {250, 206, Branco}}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstadoWorkspace();
    for (const Apontar& r : c.registos) Junta(r);
    Redesenha();
    for (const Pixel& px : c.pixels)
      EXPECT_EQ(Cor(px.x, px.y), px.cor) << c.nome << " at " << px.x << "," << px.y;
  }
}

TEST_F(Projeccao, ExtremoLivreDaUltimaBarraSemDiscoEmModoDeDesenho) {
  Junta(Barra({0, 0, 0}, {0, 5, 0}));
  ModoSeleccao = false;
  Redesenha();
  EXPECT_EQ(Cor(200, 200), Vermelho);
  EXPECT_EQ(Cor(400, 200), Preto);
  EXPECT_EQ(Cor(402, 200), Branco);
  ModoSeleccao = true;
  Redesenha();
  EXPECT_EQ(Cor(402, 200), Vermelho);
}

TEST_F(Projeccao, NumerosDeApoiosEBarras) {
  // The first support lies out of the work plane: with "Projecting" off it is not
  // drawn but takes number 1, so the drawn one shows 2.
  Junta(ApoioEm({3, 0, 0}, {}));
  Junta(ApoioEm({0, 0, 0}, {}));
  // Bars 1 and 3 have the same ends and show the same number; bar 2 shows 2.
  Junta(Barra({0, 0, 2}, {0, 5, 2}));
  Junta(Barra({0, 0, 4}, {0, 5, 4}));
  Junta(Barra({0, 0, 2}, {0, 5, 2}));
  Vista.Projectar = false;
  Redesenha();
  EXPECT_TRUE(MostraTexto(205, 205, "2"));
  EXPECT_FALSE(MostraTexto(205, 205, "1"));
  EXPECT_TRUE(MostraTexto(300, 120, "1"));  // midpoint of bars 1 and 3, row 200 - 2 * 40
  EXPECT_TRUE(MostraTexto(300, 40, "2"));   // bar 2, row 200 - 4 * 40
}

TEST_F(Projeccao, FiltroDeCamadas) {
  Junta(Barra({0, 0, 0}, {0, 5, 0}, "RC Beam", "1"));
  Junta(Barra({0, 0, 2}, {0, 5, 2}, "rc beam", "1"));  // same keys, other case
  Junta(ApoioEm({0, 6, 0}, {{3, 1}}));
  Apontar pontual = RegistoModelo(Pontual, {0, 6, 2}, {0, 6, 2});
  pontual.Int[3] = -50;
  Junta(pontual);
  Redesenha();
  // Texto[4] then Texto[2] per bar, found without regard to case; then the four fixed items.
  std::vector<QString> itens;
  for (const ItemCamada& c : Vista.Camadas) itens.push_back(c.Texto);
  EXPECT_EQ(itens, (std::vector<QString>{"1", "RC Beam", "Apoios", "ApoiosContinuos", "Pontual", "Distribuidas"}));

  Vista.LayerButton = true;  // nothing ticked: nothing drawn
  Redesenha();
  EXPECT_TRUE(TodaBranca());

  Marca("RC BEAM");  // the function alone is not enough
  Redesenha();
  EXPECT_TRUE(TodaBranca());

  Marca("1");
  Redesenha();
  EXPECT_EQ(Cor(250, 200), Preto);
  EXPECT_EQ(Cor(250, 120), Preto);
  EXPECT_EQ(Cor(400, 200), Vermelho);
  EXPECT_EQ(Cor(440, 200), Branco);  // the support is hidden

  Marca("Apoios");
  Marca("Pontual");
  Redesenha();
  EXPECT_EQ(Cor(430, 200), Azul);
  EXPECT_EQ(Cor(440, 140), VerdeEscuro);

  // Items stay once added, ticks included, also when the model is emptied.
  EsvaziaModelo();
  Redesenha();
  EXPECT_EQ(Vista.Camadas.size(), 6u);
  EXPECT_TRUE(Vista.Camadas[0].Marcado);
}

TEST_F(Projeccao, CamadaNumeroETipo) {
  Vista.Camadas = {{"RC Beam", false}, {"1.5", true}, {"Steel Column", true}, {"-2", true}, {"3", true},
                   {"rc", true}};
  int n = 99;
  QString tipo;
  EXPECT_TRUE(CamadaNumero(n));
  EXPECT_EQ(n, -2);  // "1.5" is not a whole number and is passed over
  EXPECT_TRUE(CamadaTipo(tipo));
  EXPECT_EQ(tipo, "Steel Column");
  Vista.Camadas = {{"RC Beam", false}, {"rc", true}, {"1e2", true}, {"99999999999", true}};
  EXPECT_FALSE(CamadaNumero(n));
  EXPECT_FALSE(CamadaTipo(tipo));
  EXPECT_EQ(n, -2);
  // With "Layer" off everything is visible, named or not.
  EXPECT_TRUE(CamadaVisivel("nada"));
  Vista.LayerButton = true;
  EXPECT_FALSE(CamadaVisivel("nada"));
  EXPECT_TRUE(CamadaVisivel("RC"));
}

TEST_F(Projeccao, VisibilidadeDasCargas) {
  Junta(Barra({0, 0, 0}, {0, 5, 0}));
  Apontar carga = RegistoModelo(Cargas, {0, 0, 0}, {0, 5, 0});
  carga.Int[1] = carga.Int[2] = 10;
  carga.Visivel = false;
  Junta(carga);
  Apontar pontual = RegistoModelo(Pontual, {0, 0, 0}, {0, 0, 0});
  pontual.Int[3] = -50;
  pontual.Visivel = false;
  Junta(pontual);
  Redesenha();
  EXPECT_EQ(Cor(250, 194), Branco);       // distributed load not drawn
  EXPECT_EQ(Cor(200, 220), VerdeEscuro);  // nodal load drawn all the same
}

TEST_F(Projeccao, LajesMarcaNormalNomeERefencias) {
  // Horizontal floor at z = 0 seen edge-on: its edges lie along row 200 from column
  // 200 to 360, its centroid (2, 2, 0) at (280, 200). The first edge gives the
  // normal (-2,-2,0) x (-2,2,0) = (0,0,-8): the mark goes 32.5 px down.
  const Ponto q[5] = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) Junta(Lado("L1", q[i], q[i + 1], i == 0 ? 1 : 0));
  // A vertical floor in the plane x = 0, facing the viewer: centroid (0, 7, 1.5)
  // at (480, 140); the grey reference from its first corner (440, 200) passes
  // (460, 170); its normal is the line of sight.
  const Ponto v[5] = {{0, 6, 0}, {0, 8, 0}, {0, 8, 3}, {0, 6, 3}, {0, 6, 0}};
  for (int i = 0; i < 4; ++i) Junta(Lado("Parede", v[i], v[i + 1]));
  Redesenha();
  EXPECT_EQ(Cor(280, 220), Azul);
  EXPECT_EQ(Cor(280, 234), Branco);
  EXPECT_EQ(Cor(460, 170), Cinzento);
  EXPECT_EQ(Cor(440, 200), Vermelho);
  // The name at the centroid's pixel (the grey lines that end there cross it).
  int pretos = 0;
  for (int y = 140; y < 153; ++y)
    for (int x = 480; x < 520; ++x) pretos += Cor(x, y) == Preto;
  EXPECT_GT(pretos, 20);
  // No floor story keys are added to the layer list.
  EXPECT_EQ(Vista.Camadas.size(), 4u);

  MostraEixos = false;  // only the blue edges and the node discs
  Redesenha();
  EXPECT_EQ(Cor(280, 220), Branco);
  EXPECT_EQ(Cor(460, 170), Branco);
  EXPECT_EQ(Cor(480, 200), Azul);

  // With layers on, a floor edge needs its story written as a whole number; only
  // the first edge carries the story, the others are keyed "0".
  MostraEixos = true;
  Vista.LayerButton = true;
  Vista.Camadas.push_back({"1", true});
  Redesenha();
  EXPECT_EQ(Cor(280, 220), Azul);   // first edge, story 1: mark drawn
  EXPECT_EQ(Cor(480, 200), Branco);  // the wall's edges are keyed "0"
}

TEST_F(Projeccao, EntradasMasNaoFalham) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  Junta(Barra({nan, 0, 0}, {0, 5, 0}));
  Junta(Barra({0, 0, 0}, {0, inf, 0}));
  Junta(Barra({0, -1e300, 0}, {0, 1e300, 1e300}));
  Junta(Barra({0, 0, 0}, {0, 0, 0}));  // zero length
  Apontar carga = RegistoModelo(Cargas, {0, 0, 0}, {0, 0, 0});
  carga.Int[5] = carga.Int[6] = 4;
  Junta(carga);
  Apontar continuo = RegistoModelo(ApoC, {0, 1, 0}, {0, 1, 0});
  continuo.Int[3] = 1;
  Junta(continuo);
  Junta(Lado("Nula", {0, 2, 0}, {0, 3, 0}));  // encloses no area
  Junta(Lado("Nula", {0, 3, 0}, {0, 2, 0}));
  Junta(Barra({0, 0, 1}, {0, 5, 1}));
  Redesenha();
  EXPECT_EQ(Cor(250, 160), Preto);  // the sound bar is drawn
  EXPECT_EQ(Cor(230, 200), Azul);   // every repetition of the zero-length support at its point

  EscalaDesenho = 1e300;
  Redesenha();
  EscalaDesenho = 0;
  Redesenha();
  EscalaDesenho = -5;
  Redesenha();
  EscalaDesenho = 40;
  DimensaoMaxDistribuida = 0;
  DimensaoMaxPontual = 0;
  Redesenha(0, -3);  // a minimised window
  EXPECT_EQ(img.size(), QSize(1, 1));
}
