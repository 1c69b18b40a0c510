// Slab plans and quantities: the general plan of a floor with its carrying beams and
// their labels, the strip plan with supports, titles and labelled bars, the line
// kinds behind the bar check boxes and the DXF layers, and the quantity table.
#include "analysis/core/Vectores.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/Plantas.h"
#include "design_frames/core/Vista3D.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/PlantasPlacas.h"
#include "design_slabs/core/TextosPlanta.h"
#include "support/AnaliseTeste.h"
#include "workspace/core/Configuracao.h"
#include "support/CaixasTeste.h"
#include "support/LeitorDxf.h"
#include "support/ListaTeste.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <numbers>
#include <set>
#include <tuple>
#include <gtest/gtest.h>

namespace {

// A bar record as the grillage and the frame design leave it.
Apontar Barra(Ponto a, Ponto b, const char* papel, const char* rotulo, double B = 0.3, double H = 0.5,
              const char* laje = "L1") {
  Apontar r = Registo(Elmnt, a, b);
  r.Visivel = true;
  r.Int[2] = B;
  r.Int[3] = H;
  r.Texto[1] = laje;
  r.Texto[2] = "RC Beam";
  r.Texto[3] = papel;
  r.Texto[5] = rotulo;
  return r;
}

Apontar Aresta(Ponto a, Ponto b, const char* nome, double h = 0.2, double piso = 3, const char* tipo = "Maciça") {
  Apontar r = Registo(Lajes, a, b);
  r.Visivel = true;
  r.Int[1] = h;
  r.Int[6] = piso;
  r.Texto[1] = nome;
  r.Texto[3] = tipo;
  return r;
}

// Bars of a strip kept by the test: each with its chains, ending in an empty record.
struct BarrasTeste {
  std::deque<ArmaduraP> barras;
  std::deque<AmarracaoP> nos;
  BarrasTeste() { barras.emplace_back(); }
  Amarracao Cadeia(std::initializer_list<Ponto> pts) {
    Amarracao cabeca = &nos.emplace_back();  // the end node when there are no points
    Amarracao fim = cabeca;
    for (const Ponto& p : pts) {
      fim->P = p;
      Amarracao novo = &nos.emplace_back();
      novo->Last = fim;
      fim->Next = novo;
      fim = novo;
    }
    return cabeca;
  }
  ArmaduraP& Junta(int n, Ponto p1, Ponto p2, int dn, TipoA1 t1, TipoA2 t2, std::initializer_list<Ponto> c1 = {},
                   std::initializer_list<Ponto> c2 = {}) {
    ArmaduraP& a = barras.back();
    a.n = n;
    a.P1 = p1;
    a.P2 = p2;
    a.Dn = dn;
    a.Tipo1 = t1;
    a.Tipo2 = t2;
    a.AmarrarP1 = Cadeia(c1);
    a.AmarrarP2 = Cadeia(c2);
    ArmaduraP& fim = barras.emplace_back();
    fim.Last = &a;
    a.Next = &fim;
    return a;
  }
  Armadura Primeira() { return &barras.front(); }
};

class PlantasPlacas : public TesteAnalise {
 protected:
  void SetUp() override {
    TesteAnalise::SetUp();
    ListaArmadurasPlacas = FimListaArmadurasPlacas = nullptr;
    ReiniciaEstadoPlacas();
    NovaFolha(FolhasPlacas, 1, QString());
  }
  void TearDown() override {
    ListaArmadurasPlacas = FimListaArmadurasPlacas = nullptr;
    ReiniciaEstadoPlacas();
    TesteAnalise::TearDown();
  }
  Aponta Calc(const Apontar& r) {
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  void Modelo(const Apontar& r) { AcrescentaNoFim(FimDaLista(ListaModelo), r); }

  // The 5 m x 4 m floor L1 in the plane z = 0 with its edges in both lists, each edge
  // carried by two halves of a beam labelled by `rotulos`.
  void Rectangulo(const char* const rotulos[4]) {
    const Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      Calc(Aresta(c[i], c[i + 1], "L1"));
      Modelo(Aresta(c[i], c[i + 1], "L1"));
    }
    for (int i = 0; i < 4; ++i) {
      const Ponto m{(c[i].x + c[i + 1].x) / 2, (c[i].y + c[i + 1].y) / 2, 0};
      Calc(Barra(c[i], m, "Contorno", rotulos[i]));
      Calc(Barra(m, c[i + 1], "Contorno", rotulos[i]));
    }
  }

  // An interior bar along x at y = 2: the floor's normal is +z.
  Apontar Faixa() { return Barra({0, 2, 0}, {0.5, 2, 0}, "N Contorno", "", 0.5, 0.2); }

  std::vector<LineApo2D> Linhas() const {
    std::vector<LineApo2D> v;
    for (LineApo2D l = FolhasPlacas.FolhaActual->PrimeiraLinha; l && l->Next; l = l->Next) v.push_back(l);
    return v;
  }
  std::vector<LineApo2D> Textos() const {
    std::vector<LineApo2D> v;
    for (LineApo2D l : Linhas())
      if (!l->Texto.isEmpty()) v.push_back(l);
    return v;
  }
  static bool TemLinha(const std::vector<LineApo2D>& ls, LinhaTipo t, double x1, double y1, double x2, double y2) {
    auto perto = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    for (LineApo2D l : ls) {
      if (l->LineType != t) continue;
      const Ponto2D& p = l->Pontos;
      if ((perto(p.x1, x1) && perto(p.y1, y1) && perto(p.x2, x2) && perto(p.y2, y2)) ||
          (perto(p.x1, x2) && perto(p.y1, y2) && perto(p.x2, x1) && perto(p.y2, y1)))
        return true;
    }
    return false;
  }
  CaixasTeste caixas;
};

// The plan looks down the floor's normal; a level floor from above, x to the right
// and y up on the y-down sheet.
TEST_F(PlantasPlacas, PlanViewLooksAlongTheFloorNormal) {
  double H, V;
  AngulosPlanta(Faixa(), H, V);
  const Projeccao3D laje(H, V);
  for (const Ponto& p : {Ponto{1, 0, 0}, Ponto{0, 1, 0}, Ponto{3, -2, 0}}) {
    double x1, y1;
    laje.Projecta(p, x1, y1);
    EXPECT_NEAR(x1, p.x, 1e-12);
    EXPECT_NEAR(y1, -p.y, 1e-12);
  }
  // A wall floor in the plane x = 2: the strip runs along y, its normal is along x.
  Apontar parede = Barra({2, 0, 0}, {2, 0.5, 0}, "N Contorno", "");
  parede.Ang = 90;
  AngulosPlanta(parede, H, V);
  Projeccao3D P(H, V);
  double x, y;
  P.Projecta({2, 1, 3}, x, y);
  double x0, y0;
  P.Projecta({7, 1, 3}, x0, y0);  // moving along the normal does not move the point
  EXPECT_NEAR(x, x0, 1e-9);
  EXPECT_NEAR(y, y0, 1e-9);
}

TEST_F(PlantasPlacas, GeneralPlanDrawsEachEdgeBandWithItsBeamLabel) {
  const char* const rotulos[4] = {"1", "2", "3", "4"};
  Rectangulo(rotulos);
  ASSERT_TRUE(DesenhaPlantaGeral(Faixa(), QStringLiteral("L1")));
  const auto ls = Linhas();
  // Each edge: two outlines of four lines and four joining lines.
  int contornos = 0;
  for (LineApo2D l : ls) contornos += l->LineType == Contorno;
  EXPECT_EQ(contornos, 4 * 12);
  // The band of the first edge, 0.3 m wide, around (0,0)-(5,0) on the sheet (seen
  // from above on the y-down sheet: sheet x is the model's x, sheet y the model's -y).
  EXPECT_TRUE(TemLinha(ls, Contorno, 0, 0.15, 5, 0.15));
  EXPECT_TRUE(TemLinha(ls, Contorno, 0, -0.15, 5, -0.15));
  // The right edge (5,0)-(5,4) runs down the sheet at x = 5 +- 0.15.
  EXPECT_TRUE(TemLinha(ls, Contorno, 4.85, 0, 4.85, -4));
  // Labels at the middle of each beam, as texts on lines of no length.
  const struct {
    const char* texto;
    double x, y;
  } esperados[4] = {{"Beam 1", 2.5, 0}, {"Beam 2", 5, -2}, {"Beam 3", 2.5, -4}, {"Beam 4", 0, -2}};
  for (const auto& e : esperados) {
    int n = 0;
    for (LineApo2D l : Textos()) {
      if (l->Texto != QLatin1String(e.texto)) continue;
      ++n;
      EXPECT_NEAR(l->TexPos.x, e.x, 1e-9) << e.texto;
      EXPECT_NEAR(l->TexPos.y, e.y, 1e-9) << e.texto;
      EXPECT_EQ(l->LineType, Dados);
      EXPECT_EQ(l->Pontos.x1, 0);
      EXPECT_EQ(l->Pontos.y2, 0);
    }
    EXPECT_GE(n, 1) << e.texto;
  }
  // The beams are numbered (the frame design ran): no box asks for that design.
  const QString pedeNumeracao =
      QStringLiteral("To proceed by numeration of beams press first the Reinforcement at Design menu!");
  EXPECT_EQ(caixas.Mensagens().count(pedeNumeracao), 0);
  // The sheet's extents hold the bands.
  EXPECT_NEAR(FolhasPlacas.LimitesActuais->YMin, -4.15, 1e-9);
  EXPECT_NEAR(FolhasPlacas.LimitesActuais->XMax, 5.15, 1e-9);
}

// Before the frame design has numbered the beams, the plan says so once, not at
// every edge.
TEST_F(PlantasPlacas, UnnumberedBeamsAskForTheFrameDesignOnce) {
  const char* const rotulos[4] = {"", "", "", ""};
  Rectangulo(rotulos);
  ASSERT_TRUE(DesenhaPlantaGeral(Faixa(), QStringLiteral("L1")));
  EXPECT_EQ(caixas.Mensagens().count(
                QStringLiteral("To proceed by numeration of beams press first the Reinforcement at Design menu!")),
            1);
}

TEST_F(PlantasPlacas, ColumnGroupLabelStandsWithoutBeamPrefix) {
  const char* const rotulos[4] = {"1", "Colmn 2", "3", "4"};
  Rectangulo(rotulos);
  ASSERT_TRUE(DesenhaPlantaGeral(Faixa(), QStringLiteral("L1")));
  QStringList textos;
  for (LineApo2D l : Textos()) textos << l->Texto;
  EXPECT_TRUE(textos.contains(QStringLiteral("Colmn 2")));
  for (const QString& t : textos) EXPECT_FALSE(t.startsWith(QStringLiteral("Beam Colmn")));
}

TEST_F(PlantasPlacas, EdgeWithoutCarryingBarEndsThePlan) {
  const Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) Calc(Aresta(c[i], c[i + 1], "L1"));
  // Only the first edge is carried.
  Calc(Barra(c[0], {2.5, 0, 0}, "Contorno", "1"));
  Calc(Barra({2.5, 0, 0}, c[1], "Contorno", "1"));
  EXPECT_FALSE(DesenhaPlantaGeral(Faixa(), QStringLiteral("L1")));
  int contornos = 0;
  for (LineApo2D l : Linhas()) contornos += l->LineType == Contorno;
  EXPECT_EQ(contornos, 12);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());  // the beam is numbered: nothing to ask for
  EXPECT_EQ(EstadoJanelaPlacas.ListBox1, QStringList{QStringLiteral("Slab not found")});
}

TEST_F(PlantasPlacas, StripPlanWritesTitlesAndLabelledBarsOfEachKind) {
  const char* const rotulos[4] = {"1", "2", "3", "4"};
  Rectangulo(rotulos);
  const Apontar S = Faixa();
  BarrasTeste b;
  // A bottom base bar 4.00 m long of 12 mm with chains of 0.30 m and 0.25 m.
  b.Junta(5, {0.5, 1, -0.07}, {4.5, 1, -0.07}, 12, T_P3, T_Construtiva, {{0.2, 1, -0.07}},
          {{4.75, 1, -0.07}});
  // An added top bar and a joist (not drawn).
  b.Junta(5, {1, 1.5, 0.07}, {3, 1.5, 0.07}, 10, T_N3, T_Calculo);
  b.Junta(5, {0, 3, 0}, {5, 3, 0}, 0, T_VG, T_Construtiva);
  DesenhaPlantaLaje(S, b.Primeira(), QStringLiteral("L1"));

  const auto ls = Linhas();
  const auto textos = Textos();
  auto texto = [&](const QString& t) -> LineApo2D {
    for (LineApo2D l : textos)
      if (l->Texto == t) return l;
    return nullptr;
  };
  // Titles at the projected centroid (2.5, 2) -> (2.5, -2) and 0.1 m above it.
  LineApo2D t1 = texto(QStringLiteral("Laje : L1, h : 0.200"));
  LineApo2D t2 = texto(QStringLiteral("Laje Piso : 3, Maciça"));
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t2, nullptr);
  EXPECT_NEAR(t1->TexPos.x, 2.5, 1e-9);
  EXPECT_NEAR(t1->TexPos.y, -2, 1e-9);
  EXPECT_NEAR(t2->TexPos.y, -2.1, 1e-9);
  EXPECT_EQ(t1->LineType, Dados);

  LineApo2D inferior = texto(QStringLiteral("1f12 L(Lt)=4.000(4.550)"));
  ASSERT_NE(inferior, nullptr);
  EXPECT_EQ(inferior->LineType, FlexaoLP);
  EXPECT_EQ(inferior->LajeType, Base);
  EXPECT_NEAR(inferior->Pontos.x1, 0.5, 1e-9);
  EXPECT_NEAR(inferior->Pontos.x2, 4.5, 1e-9);
  EXPECT_NEAR(inferior->TexPos.x, 2.5, 1e-9);
  EXPECT_NEAR(inferior->TexPos.y, -1, 1e-9);
  // Its chains come first, with the bar's kind.
  EXPECT_TRUE(TemLinha(ls, FlexaoLP, 0.5, -1, 0.2, -1));
  EXPECT_TRUE(TemLinha(ls, FlexaoLP, 4.5, -1, 4.75, -1));

  LineApo2D superior = texto(QStringLiteral("1f10 L(Lt)=2.000(2.000)"));
  ASSERT_NE(superior, nullptr);
  EXPECT_EQ(superior->LineType, FlexaoLN);
  EXPECT_EQ(superior->LajeType, Reforco);
  // The joist is not drawn.
  for (LineApo2D l : ls) EXPECT_FALSE(l->Texto.startsWith(QStringLiteral("1f0")));
  EXPECT_FALSE(TemLinha(ls, FlexaoLP, 0, -3, 5, -3));
  EXPECT_FALSE(TemLinha(ls, FlexaoLN, 0, -3, 5, -3));
}

TEST_F(PlantasPlacas, StripPlanDrawsTheSupportsOnTheStripLineOnly) {
  // Edge pieces of the left and right edges meet the line y = 2; the bottom edge does not.
  Calc(Barra({0, 0, 0}, {0, 2, 0}, "Contorno", ""));
  Calc(Barra({0, 2, 0}, {0, 4, 0}, "Contorno", ""));
  Calc(Barra({5, 0, 0}, {5, 2, 0}, "Contorno", ""));
  Calc(Barra({0, 0, 0}, {5, 0, 0}, "Contorno", ""));
  Apontar escondida = Barra({5, 2, 0}, {5, 4, 0}, "Contorno", "");
  escondida.Visivel = false;
  Calc(escondida);
  Calc(Barra({0, 2, 0}, {0, 2, 3}, "", ""));  // a column: not an edge bar
  BarrasTeste b;
  DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("L1"));
  const auto ls = Linhas();
  // The run's lookup context draws the same lines, each outline line once (the two
  // pieces of the left edge share their end outline at y = 2).
  {
    const std::size_t n = ls.size();
    ContextoPlantas contexto;
    DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("L1"));
    const auto todas = Linhas();
    ASSERT_GT(todas.size(), n);
    const auto segmentos = [](auto de, auto ate) {
      std::multiset<std::tuple<int, double, double, double, double, QString>> m;
      for (auto i = de; i != ate; ++i) {
        const Ponto2D& p = (*i)->Pontos;
        const bool troca = std::tie(p.x2, p.y2) < std::tie(p.x1, p.y1);
        m.emplace(int((*i)->LineType), troca ? p.x2 : p.x1, troca ? p.y2 : p.y1, troca ? p.x1 : p.x2,
                  troca ? p.y1 : p.y2, (*i)->Texto);
      }
      return m;
    };
    const auto simples = segmentos(ls.begin(), ls.end());
    const auto comContexto = segmentos(todas.begin() + std::ptrdiff_t(n), todas.end());
    const std::set<std::tuple<int, double, double, double, double, QString>> distintas(simples.begin(), simples.end());
    EXPECT_LT(comContexto.size(), simples.size());
    EXPECT_EQ(std::set(comContexto.begin(), comContexto.end()), distintas);
    for (const auto& l : comContexto) {
      if (std::get<0>(l) == Contorno) {
        EXPECT_EQ(comContexto.count(l), 1u);
      }
    }
  }
  EXPECT_EQ(ContextoPlantas::Activo(), nullptr);
  EXPECT_TRUE(TemLinha(ls, Contorno, -0.15, 0, -0.15, -2));
  EXPECT_TRUE(TemLinha(ls, Contorno, 0.15, -2, 0.15, -4));
  EXPECT_TRUE(TemLinha(ls, Contorno, 4.85, 0, 4.85, -2));
  EXPECT_FALSE(TemLinha(ls, Contorno, 0, -0.15, 5, -0.15));   // bottom edge
  EXPECT_FALSE(TemLinha(ls, Contorno, 4.85, -2, 4.85, -4));  // not visible
  for (LineApo2D l : ls) {
    if (l->LineType == Contorno) {
      EXPECT_LE(l->Pontos.y1, 1e-9);
    }
  }
}

// Floors L1 (0..5) and L2 (5..10) side by side along x, their edge beams in two
// pieces, L2's strips on the line y = 2 through both floors. Each strip draws the
// supports on its line within its own floor (within the reach of the alignment
// test, a bar 10 m on along a strip only 0.5 m long also counts as on its line);
// the strips of one line draw each outline line on the sheet once.
TEST_F(PlantasPlacas, StripSupportsStayInTheirFloorAndEachOutlineLineIsDrawnOnce) {
  for (double x0 : {0.0, 5.0}) {
    const char* nome = x0 == 0 ? "L1" : "L2";
    const Ponto c[5] = {{x0, 0, 0}, {x0 + 5, 0, 0}, {x0 + 5, 4, 0}, {x0, 4, 0}, {x0, 0, 0}};
    for (int i = 0; i < 4; ++i) Modelo(Aresta(c[i], c[i + 1], nome));
  }
  for (double x : {0.0, 5.0, 10.0}) {
    Calc(Barra({x, 0, 0}, {x, 2, 0}, "Contorno", ""));
    Calc(Barra({x, 2, 0}, {x, 4, 0}, "Contorno", ""));
  }
  // Beyond L2 on its line, a beam 20 m away with an end 0.6 m off the line.
  Calc(Barra({30, 2.6, 0}, {30, 5, 0}, "Contorno", ""));
  BarrasTeste b;
  ContextoPlantas contexto;
  for (double x : {5.0, 6.0, 7.0}) {
    Apontar S = Faixa();
    S.Pontos1.x = x;
    S.Pontos2.x = x + 0.5;
    DesenhaPlantaLaje(S, b.Primeira(), QStringLiteral("L2"));
  }
  const auto ls = Linhas();
  // The supports at x = 5 and x = 10 (sheet y is -y), none of L1's at x = 0 nor the far beam.
  EXPECT_TRUE(TemLinha(ls, Contorno, 4.85, 0, 4.85, -2));
  EXPECT_TRUE(TemLinha(ls, Contorno, 10.15, -2, 10.15, -4));
  int repetidas = 0;
  std::set<std::tuple<double, double, double, double>> vistas;
  for (LineApo2D l : ls) {
    if (l->LineType != Contorno) continue;
    const Ponto2D& p = l->Pontos;
    EXPECT_GT(std::min(p.x1, p.x2), 4.8 - 1e-9);
    EXPECT_LT(std::max(p.x1, p.x2), 10.2 + 1e-9);
    const bool troca = std::tie(p.x2, p.y2) < std::tie(p.x1, p.y1);
    repetidas += !vistas.emplace(troca ? p.x2 : p.x1, troca ? p.y2 : p.y1, troca ? p.x1 : p.x2, troca ? p.y1 : p.y2)
                       .second;
  }
  EXPECT_EQ(repetidas, 0);
}

TEST_F(PlantasPlacas, SupportBandsMeetingAtACornerAreTrimmed) {
  // A beam on the strip's line ending at the corner (0, 2) where an edge piece starts.
  Calc(Barra({-2, 2, 0}, {0, 2, 0}, "Contorno", ""));
  Calc(Barra({0, 2, 0}, {0, 0, 0}, "Contorno", ""));
  BarrasTeste b;
  DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("L1"));
  const auto ls = Linhas();
  // Sheet x is the model's x, sheet y its -y. Outer edges meet at the L's outer corner, inner
  // edges at its inner corner; the corner ends lose their outlines.
  auto perto = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  auto tem = [&](double x1, double y1, double x2, double y2) {
    for (LineApo2D l : ls) {
      const Ponto2D& p = l->Pontos;
      if (l->LineType == Contorno && perto(p.x1, x1) && perto(p.y1, y1) && perto(p.x2, x2) && perto(p.y2, y2))
        return true;
    }
    return false;
  };
  EXPECT_TRUE(tem(-2, -2.15, 0.15, -2.15));
  EXPECT_TRUE(tem(-2, -1.85, -0.15, -1.85));
  EXPECT_TRUE(tem(0.15, -2.15, 0.15, 0));
  EXPECT_TRUE(tem(-0.15, -1.85, -0.15, 0));
  for (LineApo2D l : ls) {
    for (auto [x, y] : {std::pair{l->Pontos.x1, l->Pontos.y1}, std::pair{l->Pontos.x2, l->Pontos.y2}}) {
      EXPECT_FALSE(perto(x, 0) && (perto(y, -1.85) || perto(y, -2.15)));
      EXPECT_FALSE(perto(std::abs(y), 0.15) && perto(x, -2));
    }
  }
}

// The edge bars found near a strip's line hold, in list order, every bar with an
// end that the line test takes: points just inside and just outside the test's
// reach between the ends, beyond them and far along the line, lines of several
// lengths and slopes; a line the grid cannot take gives every edge bar.
TEST_F(PlantasPlacas, EdgeBarsNearALineHoldEveryBarTheLineTestTakes) {
  struct Linha {
    Ponto A, B;
  };
  const std::vector<Linha> linhas = {{{0, 2, 0}, {1, 2, 0}},         {{3, 1, 3}, {3.05, 1, 3}},
                                     {{1, 1, 0}, {6, 4, 3}},          {{-2, 5, 1}, {-2, 4.5, 1}},
                                     {{0.3, 0.2, 0.1}, {0.8, 0.9, 0.4}}};
  // The excess of the two shorter sides over the longest, as the line test takes it.
  const auto excesso = [](const Ponto& A, const Ponto& B, const Ponto& P) {
    const double a = Distancia(A, B), b = Distancia(P, A), c = Distancia(P, B);
    return a + b + c - 2 * std::max({a, b, c});
  };
  std::vector<Ponto> pontos;
  for (const Linha& l : linhas) {
    const double L = Distancia(l.A, l.B);
    const Ponto u{(l.B.x - l.A.x) / L, (l.B.y - l.A.y) / L, (l.B.z - l.A.z) / L};
    // Two directions across the line.
    Ponto v = std::fabs(u.z) < 0.9 ? Ponto{-u.y, u.x, 0} : Ponto{0, -u.z, u.y};
    const double nv = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    v = {v.x / nv, v.y / nv, v.z / nv};
    const Ponto w{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    for (double t : {-9.0, -3.0, -0.2, 0.0, 0.4 * L, L, L + 0.1, L + 3, L + 9})
      for (const Ponto& d : {v, w, Ponto{-v.x, -v.y, -v.z}}) {
        // The offset where the excess reaches 0.0012 m, by halving.
        const auto em = [&](double h) {
          return Ponto{l.A.x + u.x * t + d.x * h, l.A.y + u.y * t + d.y * h, l.A.z + u.z * t + d.z * h};
        };
        double lo = 0, hi = 50;
        for (int i = 0; i < 200; ++i) {
          const double m = (lo + hi) / 2;
          (excesso(l.A, l.B, em(m)) < 0.0012 ? lo : hi) = m;
        }
        for (double f : {0.0, 0.5, 0.999, 0.99999, 1.0, 1.00001, 1.001, 1.5}) pontos.push_back(em(lo * f));
      }
  }
  // Clutter about the lines, enough to make the grid's cells small.
  std::uint64_t semente = 12345;
  const auto aleatorio = [&]() {
    semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(semente >> 11) / double(1ULL << 53);
  };
  for (int i = 0; i < 3000; ++i) pontos.push_back({aleatorio() * 24 - 10, aleatorio() * 24 - 10, aleatorio() * 14 - 5});
  std::vector<Aponta> barras;
  for (std::size_t i = 0; i < pontos.size(); ++i) {
    const Ponto outro = pontos[(i * 7 + 3) % pontos.size()];
    barras.push_back(Calc(Barra(i % 2 ? pontos[i] : outro, i % 2 ? outro : pontos[i], "Contorno", "")));
  }
  ContextoPlantas contexto;
  ASSERT_EQ(contexto.BarrasContorno(), barras);
  int tomadas = 0;
  for (const Linha& l : linhas)
    for (const auto& [A, B] : {std::pair{l.A, l.B}, std::pair{l.B, l.A}}) {
      std::vector<Aponta> esperadas, achadas;
      for (Aponta r : barras)
        if (PontosAlinhadosPlacas(A, B, r->Pontos1) || PontosAlinhadosPlacas(A, B, r->Pontos2))
          esperadas.push_back(r);
      const std::vector<Aponta>& junto = contexto.ContornoJuntoALinha(A, B);
      EXPECT_TRUE(std::is_sorted(junto.begin(), junto.end(), [&](Aponta a, Aponta b) {
        return std::find(barras.begin(), barras.end(), a) < std::find(barras.begin(), barras.end(), b);
      }));
      EXPECT_LT(junto.size(), barras.size());
      for (Aponta r : junto)
        if (PontosAlinhadosPlacas(A, B, r->Pontos1) || PontosAlinhadosPlacas(A, B, r->Pontos2)) achadas.push_back(r);
      EXPECT_EQ(achadas, esperadas);
      tomadas += int(esperadas.size());
    }
  EXPECT_GT(tomadas, 300);
  // A line with an end that is not a number, or too short for the grid: every edge bar.
  EXPECT_EQ(contexto.ContornoJuntoALinha({std::nan(""), 0, 0}, {1, 0, 0}), barras);
  EXPECT_EQ(contexto.ContornoJuntoALinha({0, 0, 0}, {0.01, 0, 0}), barras);
}

TEST_F(PlantasPlacas, MissingFloorGivesEmptyTitlesAndNoCrash) {
  BarrasTeste b;
  DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("Nowhere"));
  QStringList textos;
  for (LineApo2D l : Textos()) textos << l->Texto;
  EXPECT_EQ(textos, QStringList({QStringLiteral("Laje : , h : 0.000"), QStringLiteral("Laje Piso : 0, ")}));
}

// "Bottom bars (+)" and "Top bars (-)" hide the bars of their kind on the sheet.
TEST_F(PlantasPlacas, BarCheckBoxesHideTheirBarsOnTheSheet) {
  BarrasTeste b;
  b.Junta(1, {1, -0.5, 0}, {3, -0.5, 0}, 12, T_P3, T_Construtiva);  // sheet y 0.5, x 1..3
  b.Junta(1, {1, -1.5, 0}, {3, -1.5, 0}, 12, T_N3, T_Calculo);      // sheet y 1.5
  DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("L1"));
  // Scale 100, no pan: the bars run from x = 100 to 300 at y = 50 and 150.
  auto pinta = [&](bool inferiores, bool superiores) {
    QImage im(400, 300, QImage::Format_RGB32);
    QStringList m;
    DesenhaFolhaPlacas(FolhasPlacas, 1, im, 0, 0, 100, inferiores, superiores, m);
    return im;
  };
  const QImage ambas = pinta(true, true), semInferiores = pinta(false, true), semSuperiores = pinta(true, false);
  EXPECT_EQ(ambas.pixel(120, 50), qRgb(255, 0, 0));
  EXPECT_EQ(ambas.pixel(120, 150), qRgb(0, 0, 255));
  EXPECT_EQ(semInferiores.pixel(120, 50), qRgb(255, 255, 255));
  EXPECT_EQ(semInferiores.pixel(120, 150), qRgb(0, 0, 255));
  EXPECT_EQ(semSuperiores.pixel(120, 50), qRgb(255, 0, 0));
  EXPECT_EQ(semSuperiores.pixel(120, 150), qRgb(255, 255, 255));
}

TEST_F(PlantasPlacas, DxfPutsBarsOnTheirLayersAndKeepsAccentedTitles) {
  const char* const rotulos[4] = {"1", "2", "3", "4"};
  Rectangulo(rotulos);
  BarrasTeste b;
  b.Junta(5, {0.5, 1, -0.07}, {4.5, 1, -0.07}, 12, T_P3, T_Construtiva);
  b.Junta(5, {1, 1.5, 0.07}, {3, 1.5, 0.07}, 10, T_N3, T_Calculo);
  b.Junta(5, {1, 2.5, -0.07}, {4, 2.5, -0.07}, 10, T_P3, T_Calculo);
  b.Junta(5, {1, 3.5, 0.07}, {2, 3.5, 0.07}, 10, T_N3, T_Construtiva);
  DesenhaPlantaLaje(Faixa(), b.Primeira(), QStringLiteral("L1"));
  QString camada;
  int omitidas = 0;
  const QByteArray bytes = DxfFolha(*FolhasPlacas.FolhaActual, JanelaDxf::Placas, camada, {}, omitidas);
  const FicheiroDxf f = LeDxf(bytes);
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  EXPECT_EQ(omitidas, 0);
  std::map<std::string, std::string> camadaDoTexto;
  for (const EntidadeDxf& e : f.entidades)
    if (e.tipo == "TEXT") camadaDoTexto[e.Texto(1)] = e.Texto(8);
  EXPECT_EQ(camadaDoTexto["1f12 L(Lt)=4.000(4.000)"], "FlexaoP_Base");
  EXPECT_EQ(camadaDoTexto["1f10 L(Lt)=2.000(2.000)"], "FlexaoN_Reforco");
  EXPECT_EQ(camadaDoTexto["1f10 L(Lt)=3.000(3.000)"], "FlexaoP_Reforco");
  EXPECT_EQ(camadaDoTexto["1f10 L(Lt)=1.000(1.000)"], "FlexaoN_Base");
  // The floor type reaches the file in the single-byte code page.
  EXPECT_TRUE(bytes.contains(QByteArray("Laje Piso : 3, Maci\xE7" "a")));
}

// Every plan shows the building as seen from above, x to the right and y up: the
// corner (5, 4) of the floor, where beams 2 and 3 and a column on a footing meet,
// lands at (5, 4) in the written slab, framing and footing plans alike.
TEST_F(PlantasPlacas, OneCornerLandsAtTheSamePointOnTheSlabFramingAndFootingPlans) {
  const char* const rotulos[4] = {"1", "2", "3", "4"};
  Rectangulo(rotulos);
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    r->Texto[4] = "1";
    r->Texto[6] = "Not Dim";
  }
  Calc(Registo(Apoio, {5, 4, 0}, {5, 4, 0}));
  ASSERT_TRUE(DesenhaPlantaGeral(Faixa(), QStringLiteral("L1")));
  NovaFolha(FolhasPlacas, 2, QString());
  ListaFolhas portico;
  int n = 0;
  DesenhaPlantas(n, portico, ListaCalculo);
  std::vector<SapataCalculo> S(1);
  Apontar& F = S[0].F;
  F.Pontos1 = F.Pontos2 = {5, 4, 0};
  F.Int[7] = 1.0;
  F.Int[8] = 0.8;
  F.Int[9] = 0.3;
  F.Texto[2] = "1";
  F.Texto[4] = "1";
  DesenhaFolhasFundacoes(FolhasFundacoes, S, 150);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no structure file
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Placas, ListaCalculo, FolhasPlacas, {}, mensagens);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, portico, {}, mensagens);
  ComandoDxf(JanelaDxf::Fundacoes, ListaCalculo, FolhasFundacoes, {}, mensagens);
  LibertaFolhas(portico);
  for (const char* nome : {"FileProject01_Plate_2D_1.dxf", "FileProject01_2D_1.dxf", "FileProject01_Fund_2D_2.dxf"}) {
    SCOPED_TRACE(nome);
    QFile ficheiro(PastaTemporaria + nome);
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
    const FicheiroDxf f = LeDxf(ficheiro.readAll());
    ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
    // A line of the file along which the segment (x1, y1)-(x2, y2) lies (the slab
    // plan draws whole edges, the others the beams' halves).
    const auto cobre = [&](double x1, double y1, double x2, double y2) {
      for (const EntidadeDxf& e : f.entidades) {
        if (e.tipo != "LINE") continue;
        const double ax = e.Real(10), ay = e.Real(20), bx = e.Real(11), by = e.Real(21);
        const double L = std::hypot(bx - ax, by - ay);
        if (L < 1e-9) continue;
        const auto fora = [&](double px, double py) {
          return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / L;
        };
        const auto t = [&](double px, double py) { return ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / (L * L); };
        if (fora(x1, y1) < 1e-6 && fora(x2, y2) < 1e-6 && t(x1, y1) > -1e-9 && t(x1, y1) < 1 + 1e-9 &&
            t(x2, y2) > -1e-9 && t(x2, y2) < 1 + 1e-9)
          return true;
      }
      return false;
    };
    // Beam 3 along y = 4 (0.3 wide) ends at the corner with its end outline from
    // (5, 3.85) to (5, 4.15); its outer side runs at y = 4.15 towards x = 2.5.
    // Beam 2 along x = 5 has its inner side at x = 4.85 from y = 2 to 4.
    EXPECT_TRUE(TemLinhaDxf(f, 5, 3.85, 5, 4.15));
    EXPECT_TRUE(cobre(2.5, 4.15, 5, 4.15));
    EXPECT_TRUE(cobre(4.85, 2, 4.85, 4));
    EXPECT_FALSE(cobre(4.15, 5, 4.15, 2.5));  // the mirror image
  }
  // The footing, 1.0 along x and 0.8 along y, around the corner.
  QFile ficheiro(PastaTemporaria + "FileProject01_Fund_2D_2.dxf");
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  const FicheiroDxf f = LeDxf(ficheiro.readAll());
  EXPECT_TRUE(TemLinhaDxf(f, 4.5, 3.6, 5.5, 3.6));
  EXPECT_TRUE(TemLinhaDxf(f, 5.5, 3.6, 5.5, 4.4));
}

// ---- Quantities ----

TEST_F(PlantasPlacas, QuantitiesOfAFloorEitherWayRound) {
  for (bool horario : {false, true}) {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    if (horario) std::reverse(std::begin(c), std::end(c));
    for (int i = 0; i < 4; ++i) {
      Calc(Aresta(c[i], c[i + 1], "L1"));
      Modelo(Aresta(c[i], c[i + 1], "L1"));
    }
    Calc(Barra({0, 2, 0}, {0.5, 2, 0}, "N Contorno", "", 0.5, 0.2));  // bar 1
    BarrasTeste b;
    b.Junta(1, {0, 1, 0}, {4, 1, 0}, 12, T_P3, T_Construtiva);   // 3.4816 kg
    b.Junta(1, {0, 3, 0}, {5, 3, 0}, 0, T_VG, T_Construtiva);    // a joist weighs nothing
    b.Junta(1, {1, 1, 0}, {2, 1, 0}, 0, T_NR, T_Construtiva);    // nor a block outline
    const auto q = CalculaQuantidadesLajes(ListaCalculo, ListaModelo, b.Primeira());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].Nome, QStringLiteral("L1"));
    EXPECT_NEAR(q[0].Area, 20, 1e-9) << horario;
    EXPECT_NEAR(q[0].Volume, 4, 1e-9);
    EXPECT_NEAR(q[0].Cofragem, 20, 1e-9);
    EXPECT_NEAR(q[0].AcoLongitudinal, 0.012 * 0.012 * 4 * 3.14 / 4 * 7700, 1e-9);
    EXPECT_EQ(q[0].AcoTransversal, 0);
  }
}

// The concrete of a ribbed floor is its topping and ribs: "Nervurada BA68x25xN15xH30"
// (ribs 0.15 m every 0.83 m, blocks 0.25 m high) of h 0.30 on 20 m2 leaves the
// blocks (0.68 / 0.83) of each direction: two-way 0.30 - 0.25 x 0.8193^2 = 0.1322
// m3/m2 (2.644 m3), one-way 0.30 - 0.25 x 0.8193 = 0.0952 (1.904 m3); a solid floor
// of the same h 6.000 m3.
TEST_F(PlantasPlacas, RibbedFloorVolumeCountsToppingAndRibs) {
  struct Caso {
    const char* produto;
    double direccoes, volume;
  };
  const double v = 0.68 / 0.83;
  for (const Caso& k : {Caso{"Nervurada BA68x25xN15xH30", 2, 20 * (0.30 - 0.25 * v * v)},
                        Caso{"Nervurada BA68x25xN15xH30", 1, 20 * (0.30 - 0.25 * v)},
                        Caso{"", 2, 6.0}}) {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    const Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i) {
      Apontar a = Aresta(c[i], c[i + 1], "L1", 0.30);
      a.Texto[4] = k.produto;
      a.Int[2] = k.direccoes;
      Calc(a);
      Modelo(a);
    }
    BarrasTeste b;
    const auto q = CalculaQuantidadesLajes(ListaCalculo, ListaModelo, b.Primeira());
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].Volume, k.volume, 1e-9) << k.produto << " " << k.direccoes;
  }
  EXPECT_NEAR(20 * (0.30 - 0.25 * v * v), 2.644, 0.001);
}

TEST_F(PlantasPlacas, SteelCountsBothAnchoragesAndGoesByBarNumber) {
  const Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) Calc(Aresta(c[i], c[i + 1], "L1"));
  Calc(Barra({0, 0, 0}, {5, 0, 0}, "Contorno", "1"));                       // bar 1: an edge
  Calc(Barra({0, 2, 0}, {0.5, 2, 0}, "N Contorno", "", 0.5, 0.2));          // bar 2: L1
  Calc(Barra({0, 2, 5}, {0.5, 2, 5}, "N Contorno", "", 0.5, 0.2, "L9"));    // bar 3: no such floor
  BarrasTeste b;
  // 10 mm, 2 m + 0.3 m + (0.4 + 0.3) m of anchorage = 3 m.
  b.Junta(2, {0, 1, 0}, {2, 1, 0}, 10, T_P3, T_Calculo, {{0, 1, 0.3}}, {{2, 1, 0.4}, {2.3, 1, 0.4}});
  b.Junta(2, {0, 1, 0}, {1, 1, 0}, 8, T_T, T_Calculo);  // transverse: 1 m of 8 mm
  b.Junta(1, {0, 1, 0}, {2, 1, 0}, 10, T_P3, T_Calculo);   // on an edge bar: no floor
  b.Junta(3, {0, 1, 0}, {2, 1, 0}, 10, T_P3, T_Calculo);   // floor without a row
  b.Junta(99, {0, 1, 0}, {2, 1, 0}, 10, T_P3, T_Calculo);  // beyond the bars
  b.Junta(-1, {0, 1, 0}, {2, 1, 0}, 10, T_P3, T_Calculo);
  const auto q = CalculaQuantidadesLajes(ListaCalculo, ListaModelo, b.Primeira());
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NEAR(q[0].AcoLongitudinal, 0.01 * 0.01 * 3 * 3.14 / 4 * 7700, 1e-9);
  EXPECT_NEAR(q[0].AcoTransversal, 0.008 * 0.008 * 1 * 3.14 / 4 * 7700, 1e-9);
  // No model floor: area 0.
  EXPECT_EQ(q[0].Area, 0.0);
}

TEST_F(PlantasPlacas, FloorSplitInTheListGetsOneRow) {
  // L1's edges with L2's between them.
  Calc(Aresta({0, 0, 0}, {5, 0, 0}, "L1"));
  Calc(Aresta({5, 0, 0}, {5, 4, 0}, "L1"));
  Calc(Aresta({10, 0, 0}, {12, 0, 0}, "L2", 0.3));
  Calc(Aresta({12, 0, 0}, {12, 1, 0}, "L2", 0.3));
  Calc(Aresta({12, 1, 0}, {10, 0, 0}, "L2", 0.3));
  Calc(Aresta({5, 4, 0}, {0, 4, 0}, "L1"));
  Calc(Aresta({0, 4, 0}, {0, 0, 0}, "L1"));
  for (Aponta r = ListaCalculo; r->Next; r = r->Next) Modelo(*r);
  Calc(Barra({0, 2, 0}, {0.5, 2, 0}, "N Contorno", "", 0.5, 0.2));   // bar 1
  Calc(Barra({1, 2, 0}, {1.5, 2, 0}, "N Contorno", "", 0.5, 0.2));   // bar 2
  BarrasTeste b;
  b.Junta(1, {0, 1, 0}, {4, 1, 0}, 12, T_P3, T_Construtiva);
  b.Junta(2, {0, 1, 0}, {4, 1, 0}, 12, T_N3, T_Construtiva);
  const auto q = CalculaQuantidadesLajes(ListaCalculo, ListaModelo, b.Primeira());
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].Nome, QStringLiteral("L1"));
  EXPECT_EQ(q[1].Nome, QStringLiteral("L2"));
  EXPECT_NEAR(q[0].Area, 20, 1e-9);
  EXPECT_NEAR(q[1].Area, 1, 1e-9);
  EXPECT_NEAR(q[1].Volume, 0.3, 1e-9);
  EXPECT_NEAR(q[0].AcoLongitudinal, 2 * 3.481632, 1e-9);
}

TEST_F(PlantasPlacas, QuantityTableRowsAndTrailingSheet) {
  const Ponto c[5] = {{0, 0, 0}, {5, 0, 0}, {5, 4, 0}, {0, 4, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    Calc(Aresta(c[i], c[i + 1], "L1"));
    Modelo(Aresta(c[i], c[i + 1], "L1"));
  }
  Calc(Barra({0, 2, 0}, {0.5, 2, 0}, "N Contorno", "", 0.5, 0.2));
  BarrasTeste b;
  b.Junta(1, {0, 1, 0}, {4, 1, 0}, 12, T_P3, T_Construtiva);
  ListaArmadurasPlacas = b.Primeira();
  FolhaDesenho* folha = FolhasPlacas.FolhaActual;
  int conta = 1;
  QuantidadesLajes(conta, 150);
  EXPECT_EQ(conta, 2);
  ASSERT_NE(FolhasPlacas.FolhaActual, folha);
  EXPECT_EQ(FolhasPlacas.FolhaActual->NumFolha, 2);
  EXPECT_EQ(FolhasPlacas.LimitesActuais->NumFolha, 2);
  EXPECT_EQ(FolhasPlacas.FolhaActual->PrimeiraLinha, FolhasPlacas.FolhaActual->LinhaActual);

  const double d = 25.0 / 150;
  std::vector<std::tuple<QString, double, double>> textos;
  int ruling = 0;
  for (LineApo2D l = folha->PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->Texto.isEmpty()) ++ruling;
    else textos.emplace_back(l->Texto, l->TexPos.x, l->TexPos.y);
  }
  EXPECT_EQ(ruling, 2 * 9);
  const QString esperados[12] = {"REFERENCEA ", " SECTIONS ", " VOLUME ", " FORMWORK", " STEEL LONG", " STEEL TRANS",
                                 "L1",          "20.000 m2 ", "4.000 m3 ", "20.000 m2", "3.48 kg",     "0.00 kg"};
  const double xs[6] = {0.3, 1.2, 2.2, 3.2, 4.2, 5.2};
  ASSERT_EQ(textos.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(std::get<0>(textos[i]), esperados[i]);
    EXPECT_NEAR(std::get<1>(textos[i]), xs[i % 6], 1e-12);
    // 0.1 m below the row's first ruling line; row 1 is the header.
    EXPECT_NEAR(std::get<2>(textos[i]), (i / 6 + 1) * d + 0.1, 1e-12);
  }
  EXPECT_NEAR(d, 0.1667, 1e-4);
  EXPECT_NEAR(FolhasPlacas.PrimeirosLimites->YMax, 3 * d, 1e-12);
}

TEST_F(PlantasPlacas, WithoutFloorsTheTableIsItsHeaderAndScaleSetsRowHeight) {
  int conta = 1;
  FolhaDesenho* folha = FolhasPlacas.FolhaActual;
  QuantidadesLajes(conta, 50);
  int textos = 0;
  double ymax = -1;
  for (LineApo2D l = folha->PrimeiraLinha; l && l->Next; l = l->Next) {
    textos += !l->Texto.isEmpty();
    if (!l->Texto.isEmpty()) EXPECT_NEAR(l->TexPos.y, 0.5 + 0.3, 1e-12);
    else ymax = std::max(ymax, std::max(l->Pontos.y1, l->Pontos.y2));
  }
  EXPECT_EQ(textos, 6);
  EXPECT_NEAR(ymax, 1.0, 1e-12);  // header row from 0.5 to 1.0 m at scale 50
  // A scale that is not a number does not reach the sheet.
  QuantidadesLajes(conta, std::nan(""));
  for (LineApo2D l = FolhasPlacas.FolhaActual->Last->PrimeiraLinha; l && l->Next; l = l->Next)
    EXPECT_TRUE(std::isfinite(l->Pontos.y1) && std::isfinite(l->TexPos.y));
}

}  // namespace

namespace {

// A press of the slab design over a 2 m x 1 m floor meshed at 1 m x 0.5 m: the first
// sheet holds the floor's plan, the second its quantities, and the trailing empty
// sheet is not listed.
TEST_F(PlantasPlacas, APressListsThePlanAndQuantitySheets) {
  ReiniciaEstadoPlacas();
  const Ponto c[5] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    Calc(Aresta(c[i], c[i + 1], "L1"));
    Modelo(Aresta(c[i], c[i + 1], "L1"));
  }
  const char* rotulos[4] = {"1", "2", "3", "4"};
  for (int i = 0; i < 4; ++i) {
    const Ponto m{(c[i].x + c[i + 1].x) / 2, (c[i].y + c[i + 1].y) / 2, 0};
    Calc(Barra(c[i], m, "Contorno", rotulos[i]));
    Calc(Barra(m, c[i + 1], "Contorno", rotulos[i]));
  }
  for (auto [a, b] : {std::pair<Ponto, Ponto>{{0, 0.5, 0}, {1, 0.5, 0}}, {{1, 0.5, 0}, {2, 0.5, 0}},
                      {{1, 0, 0}, {1, 0.5, 0}}, {{1, 0.5, 0}, {1, 1, 0}}}) {
    Apontar r = Barra(a, b, "N Contorno", "", 0.5, 0.2);
    r.Int[11] = 435;
    r.Int[12] = 20;
    Calc(r);
  }
  const QStringList folhas = DimensionaPlacas(150);
  EXPECT_EQ(folhas, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
  auto textos = [](int n) {
    QStringList t;
    for (FolhaDesenho* f = FolhasPlacas.PrimeiraFolha; f; f = f->Next)
      if (f->NumFolha == n)
        for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
          if (!l->Texto.isEmpty()) t << l->Texto;
    return t;
  };
  const QStringList planta = textos(1), quadro = textos(2);
  for (const char* t : {"Beam 1", "Beam 2", "Beam 3", "Beam 4", "Laje : L1, h : 0.200", "Laje Piso : 3, Maciça"})
    EXPECT_TRUE(planta.contains(QString::fromUtf8(t))) << t;
  EXPECT_EQ(quadro.mid(0, 12),
            QStringList({"REFERENCEA ", " SECTIONS ", " VOLUME ", " FORMWORK", " STEEL LONG", " STEEL TRANS", "L1",
                         "2.000 m2 ", "0.400 m3 ", "2.000 m2", "0.00 kg", "0.00 kg"}));
  EXPECT_TRUE(textos(3).isEmpty());
}

}  // namespace

namespace {

// Bars at six angles crossing a 20 m plan, three in four with a label, many with
// no free place: every label laid out meets no other text (its box of height H and
// 0.9 H a character along its angle, from its baseline start), also at the angles
// where the places along a bar are found by the boxes that surely cover them.
TEST_F(PlantasPlacas, LabelsOfBarsAtAnyAngleNeverLieOverEachOther) {
  FolhaDesenho& f = *FolhasPlacas.FolhaActual;
  std::uint32_t semente = 12345;
  const auto aleatorio = [&semente] {
    semente = semente * 1664525u + 1013904223u;
    return double(semente >> 8) / double(1u << 24);
  };
  int barras = 0;
  for (int i = 0; i < 600; ++i) {
    const double ang = (i % 6) * std::numbers::pi / 6, L = 1.5 + 3 * aleatorio();
    const double x = 2 + 16 * aleatorio(), y = 2 + 16 * aleatorio();
    LineApo2D& l = f.LinhaActual;
    l->Pontos = {x, y, x + L * std::cos(ang), y - L * std::sin(ang)};
    l->LineType = i % 2 ? FlexaoLP : FlexaoLN;
    if (i % 4 != 3) {
      l->Texto = QStringLiteral("1f%1 L(Lt)=%2(%3)").arg(8 + 2 * (i % 3)).arg(L, 0, 'f', 3).arg(L + 0.6, 0, 'f', 3);
      l->TexPos = {x, y};
      ++barras;
    }
    NovaLinha2D(l);
  }
  LimitesFolha limites;
  limites.XMin = limites.YMin = 0;
  limites.XMax = limites.YMax = 20;
  const ArranjoTextos r = ArrumaTextosPlanta(f, limites);
  const double H = f.AlturaTexto;
  EXPECT_NEAR(H, 0.14, 1e-12);  // 20 / 150, rounded up to the centimetre

  struct Caixa {
    double cx, cy, ux, uy, a, b;
  };
  std::vector<Caixa> postas;
  for (LineApo2D l = f.PrimeiraLinha; l && l->Next; l = l->Next) {
    if (l->Texto.isEmpty()) continue;
    const double ang = l->TexAng * std::numbers::pi / 180, c = std::cos(ang), s = std::sin(ang);
    const double comprimento = LarguraCaracterPlanta * H * l->Texto.size();
    const double x = l->TexPos.x, y = -l->TexPos.y;  // the written file's y, upwards
    postas.push_back({x + c * comprimento / 2 - s * H / 2, y + s * comprimento / 2 + c * H / 2, c, s, comprimento / 2,
                      H / 2});
  }
  ASSERT_GT(r.semLugar, 0);
  ASSERT_GT(postas.size(), 50u);
  EXPECT_EQ(int(postas.size()) + r.semLugar + r.agrupados, barras);
  const auto raio = [](const Caixa& k, double nx, double ny) {
    return k.a * std::fabs(k.ux * nx + k.uy * ny) + k.b * std::fabs(-k.uy * nx + k.ux * ny);
  };
  int sobrepostas = 0;
  for (std::size_t i = 0; i < postas.size(); ++i)
    for (std::size_t j = i + 1; j < postas.size(); ++j) {
      const Caixa &p = postas[i], &q = postas[j];
      const double eixos[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
      bool separadas = false;
      for (const auto& n : eixos)
        separadas = separadas || std::fabs((q.cx - p.cx) * n[0] + (q.cy - p.cy) * n[1]) >=
                                     raio(p, n[0], n[1]) + raio(q, n[0], n[1]) - 1e-9;
      sobrepostas += !separadas;
    }
  EXPECT_EQ(sobrepostas, 0);
}

}  // namespace
