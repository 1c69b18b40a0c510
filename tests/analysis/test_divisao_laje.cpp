// Floors divided into grillages at "Prepare Structure": grid crossings, interior
// lines and strip properties, floor loads (sums checked against pressure x area),
// allocated loads, point supports from continuous supports and the prompt.
#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DesenhoInfluencia.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "libraries/Desenho.h"
#include "support/CaixasTeste.h"
#include "support/ModeloTeste.h"
#include "support/ResultanteCarga.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/VistaRegistos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

struct Laje {
  double h = 0.20, direccoes = 2, ligacao = 1, outra = 0, peso = 5, andar = 1, EI = 6000, E = 3.0e7;
  const char* tipo = "Maciça";
  const char* soCargas = "0";
  const char* produto = "";
};

class DivisaoLaje : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaPassosAnalise();
    DeltaLaje = 1.0;
  }
  void TearDown() override {
    ReiniciaPassosAnalise();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }

  static Apontar Barra(Ponto a, Ponto b) {
    Apontar r = RegistoModelo(Elmnt, a, b);
    r.Int[2] = 0.3, r.Int[3] = 0.5, r.Int[4] = 0.15, r.Int[7] = 30, r.Int[8] = 12.5, r.Int[10] = 25;
    r.Texto[2] = "RC Beam";
    return r;
  }
  // A floor on the closed polygon `pts` (in that order), with a beam under each
  // edge drawn in the edge's direction unless `vigas` is false.
  static void PoeLaje(const std::vector<Ponto>& pts, const char* nome, const Laje& l = {}, bool vigas = true) {
    const std::size_t n = pts.size();
    if (vigas)
      for (std::size_t i = 0; i < n; ++i) Poe(Barra(pts[i], pts[(i + 1) % n]));
    for (std::size_t i = 0; i < n; ++i) {
      Apontar e = RegistoModelo(Lajes, pts[i], pts[(i + 1) % n], nome);
      if (i == 0) {
        e.Int[1] = l.h, e.Int[2] = l.direccoes, e.Int[3] = l.ligacao, e.Int[4] = l.outra, e.Int[5] = l.peso;
        e.Int[6] = l.andar, e.Int[7] = l.EI, e.Int[8] = l.E, e.Int[12] = 20;
        e.Texto[3] = l.tipo;
        e.Texto[4] = l.produto;
        e.Texto[5] = l.soCargas;
      }
      Poe(e);
    }
  }
  static void PoeCarga(const char* laje, Ponto q1, Ponto q2, double p1, double p2, const char* nome = "Live") {
    Apontar c = RegistoModelo(CargasLaje, q1, q2, laje);
    c.Texto[2] = nome;
    c.Texto[3] = "Live";
    c.Int[1] = p1, c.Int[2] = p2;
    Poe(c);
  }
  static std::vector<Aponta> Calculo(Def_Car tipo, const char* papel = nullptr) {
    std::vector<Aponta> v;
    for (Aponta p = ListaCalculo; p->Next; p = p->Next)
      if (p->Tipos == tipo && (!papel || p->Texto[3] == papel)) v.push_back(p);
    return v;
  }
  // Sum over the distributed loads named `nome` of mean intensity along axis 3 x length.
  static double SomaCargas(const char* nome = "Live") {
    double s = 0;
    for (Aponta c : Calculo(Cargas))
      if (c->Texto[1] == nome) s += (c->Int[1] + c->Int[2]) / 2 * DeterminaDistancia(c->Pontos1, c->Pontos2);
    return s;
  }
  // Copy and division with the spacing typed as `delta`.
  bool Divide(const char* delta) {
    CopiaEstrutura();
    caixas.RespondeEntrada(QString::fromUtf8(delta));
    return DividirLaje();
  }
  // Pieces of ListaGrelha as "x1,y1,z1-x2,y2,z2".
  static std::vector<std::string> Pecas() {
    std::vector<std::string> v;
    for (Aponta p = ListaGrelha; p->Next; p = p->Next)
      v.push_back(PontoCurto(p->Pontos1) + "-" + PontoCurto(p->Pontos2));
    return v;
  }
  CaixasTeste caixas;
};

const std::vector<Ponto> kRect = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}};  // counter-clockwise from above

TEST_F(DivisaoLaje, SegmentsAreCutAtTheGridLinesFromTheOrigin) {
  struct Caso {
    const char* nome;
    Ponto a, b;
    double malha;
    bool troca;
    std::vector<std::string> pecas;
  } casos[] = {
      {"along x", {0.2, 0, 0}, {1.7, 0, 0}, 2, false,
       {"0.2,0,0-0.5,0,0", "0.5,0,0-1,0,0", "1,0,0-1.5,0,0", "1.5,0,0-1.7,0,0"}},
      {"reversed", {1.7, 0, 0}, {0.2, 0, 0}, 2, false,
       {"1.7,0,0-1.5,0,0", "1.5,0,0-1,0,0", "1,0,0-0.5,0,0", "0.5,0,0-0.2,0,0"}},
      {"start on a grid line towards the origin", {1.0, 0, 0}, {0.2, 0, 0}, 2, false,
       {"1,0,0-0.5,0,0", "0.5,0,0-0.2,0,0"}},
      {"crossing within 0.001 of the end not used", {0.2, 0, 0}, {1.0005, 0, 0}, 2, false,
       {"0.2,0,0-0.5,0,0", "0.5,0,0-1.0005,0,0"}},
      {"nor within 0.001 of the start", {1.0009, 0, 0}, {0.2, 0, 0}, 2, false,
       {"1.0009,0,0-0.5,0,0", "0.5,0,0-0.2,0,0"}},
      {"diagonal through a grid node", {0, 0, 0}, {1, 1, 0}, 2, false, {"0,0,0-0.5,0.5,0", "0.5,0.5,0-1,1,0"}},
      {"diagonal, both families merged", {0.2, 0, 0}, {0.8, 0.6, 0}, 2, false,
       {"0.2,0,0-0.5,0.3,0", "0.5,0.3,0-0.7,0.5,0", "0.7,0.5,0-0.8,0.6,0"}},
      {"one-way keeps the family across the bars", {0.2, 0, 0}, {0.8, 0.6, 0}, 1, false,
       {"0.2,0,0-0.5,0.3,0", "0.5,0.3,0-0.8,0.6,0"}},
      {"one-way other direction", {0.2, 0, 0}, {0.8, 0.6, 0}, 1, true,
       {"0.2,0,0-0.7,0.5,0", "0.7,0.5,0-0.8,0.6,0"}},
      {"one-way edge parallel to the bars is cut at the other family", {0, 0.2, 0}, {0, 1.2, 0}, 1, false,
       {"0,0.2,0-0,0.5,0", "0,0.5,0-0,1,0", "0,1,0-0,1.2,0"}},
      {"zero length", {0.2, 0, 0}, {0.2, 0, 0}, 2, false, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    NovaListaGrelha();
    Apontar linha = Registo(Elmnt, c.a, c.b);
    Ponto ultimo;
    DivideElementos(linha, 0, 0, 1, 0.5, "L1", ultimo, false, c.malha, c.troca, false);
    EXPECT_EQ(Pecas(), c.pecas);
    for (Aponta p = ListaGrelha; p->Next; p = p->Next) EXPECT_EQ(p->Texto[3], "N Contorno");
  }
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
}

TEST_F(DivisaoLaje, InteriorPiecesTakeWeightPerVolumeAndEdgePiecesTheBeamsOrientation) {
  // Interior: 5 kN/m2 / connection 1 / 0.20 m / 2 directions = 12.5 kN/m3.
  Apontar linha = Registo(Elmnt, {0.5, 2, 0}, {0.5, 0, 0});
  linha.Int[3] = 0.20;
  linha.Int[10] = 5.0;
  Ponto ultimo;
  NovaListaGrelha();
  DivideElementos(linha, 0, 0, 1, 0.5, "L1", ultimo, false, 2, false, false);
  ASSERT_EQ(ContaRegistos(ListaGrelha), 4);
  EXPECT_DOUBLE_EQ(ListaGrelha->Int[10], 12.5);
  EXPECT_DOUBLE_EQ(ListaGrelha->Int[10] * 0.5 * 0.20, 1.25);  // kN/m of a strip

  // An edge drawn against its beam: the pieces run as the beam does and take its values.
  Apontar viga = Barra({0, 0, 0}, {1, 0, 0});
  viga.Ang = 30;
  Poe(viga);
  CopiaEstrutura();
  NovaListaGrelha();
  DivideElementos(Registo(Lajes, {1, 0, 0}, {0, 0, 0}), 0, 0, 1, 0.5, "L1", ultimo, true, 2, false, false);
  EXPECT_EQ(Pecas(), (std::vector<std::string>{"0.5,0,0-1,0,0", "0,0,0-0.5,0,0"}));
  EXPECT_EQ(ListaGrelha->Texto[3], "Contorno");
  EXPECT_EQ(ListaGrelha->Ang, 30);
  EXPECT_EQ(ListaGrelha->Int[10], 25);

  // An edge with no bar under it: the two messages and no piece.
  NovaListaGrelha();
  EXPECT_FALSE(
      DivideElementos(Registo(Lajes, {0, 1, 0}, {1, 1, 0}), 0, 0, 1, 0.5, "L1", ultimo, true, 2, false, false));
  EXPECT_EQ(caixas.Mensagens(),
            (QStringList{"Error on Surface division (error on properties)", "Error on some geometry elements"}));
  EXPECT_TRUE(ListaVazia(ListaGrelha));
}

TEST_F(DivisaoLaje, EdgeIsCutAtTheEndsOfTheBarsAlongIt) {
  // Two bars along the edge joined at x = 0.75, the second drawn against it with
  // another section and angle: each piece lies under one bar and takes it.
  Apontar a = Barra({0, 0, 0}, {0.75, 0, 0});
  Apontar b = Barra({2, 0, 0}, {0.75, 0, 0});
  b.Int[4] = 0.18, b.Ang = 30;
  Poe(a);
  Poe(b);
  Poe(Barra({0.75, 0, 0}, {0.75, 2, 0}));  // meets the edge at the joint, not along it
  CopiaEstrutura();
  NovaListaGrelha();
  Ponto ultimo;
  ASSERT_TRUE(DivideElementos(Registo(Lajes, {0, 0, 0}, {2, 0, 0}), 0, 0, 1, 0.5, "L1", ultimo, true, 2, false,
                              false));
  EXPECT_EQ(Pecas(), (std::vector<std::string>{"0,0,0-0.5,0,0", "0.5,0,0-0.75,0,0", "1,0,0-0.75,0,0",
                                                "1.5,0,0-1,0,0", "2,0,0-1.5,0,0"}));
  int k = 0;
  for (Aponta p = ListaGrelha; p->Next; p = p->Next, ++k) {
    EXPECT_EQ(p->Int[4], k < 2 ? 0.15 : 0.18) << k;
    EXPECT_EQ(p->Ang, k < 2 ? 0 : 30) << k;
  }

  // A joint within 0.0001 m of a grid crossing is that crossing: no sliver.
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  Poe(Barra({0, 0, 0}, {1.00005, 0, 0}));
  Poe(Barra({1.00005, 0, 0}, {2, 0, 0}));
  CopiaEstrutura();
  NovaListaGrelha();
  ASSERT_TRUE(DivideElementos(Registo(Lajes, {0, 0, 0}, {2, 0, 0}), 0, 0, 1, 0.5, "L1", ultimo, true, 2, false,
                              false));
  EXPECT_EQ(Pecas(), (std::vector<std::string>{"0,0,0-0.5,0,0", "0.5,0,0-1,0,0", "1,0,0-1.5,0,0",
                                                "1.5,0,0-2,0,0"}));
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
}

TEST_F(DivisaoLaje, StripPropertiesOfAFloor) {
  Apontar laje;
  laje.Int[1] = 0.20, laje.Int[3] = 1, laje.Int[5] = 5, laje.Int[6] = 2, laje.Int[7] = 6000, laje.Int[8] = 3.0e7;
  laje.Int[12] = 20;
  Apontar b;
  PropriedadesGrelha(laje, "RC Beam", b, 0.5);
  EXPECT_DOUBLE_EQ(b.Int[2], 0.5);
  EXPECT_DOUBLE_EQ(b.Int[3], 0.2);
  EXPECT_DOUBLE_EQ(b.Int[4], 0.1);
  EXPECT_DOUBLE_EQ(b.Int[5], 0.0001);
  EXPECT_DOUBLE_EQ(b.Int[6], 0.125 * 0.2 / 12);
  EXPECT_DOUBLE_EQ(b.Int[7], 30);
  EXPECT_DOUBLE_EQ(b.Int[8], 12.5);
  EXPECT_DOUBLE_EQ(b.Int[9], 0.001 * 0.2 * 0.125 / 3);
  EXPECT_DOUBLE_EQ(b.Int[10], 5);
  EXPECT_DOUBLE_EQ(b.Int[12], 20);
  EXPECT_EQ(b.Texto[2], "RC Beam");
  EXPECT_EQ(b.Texto[4], "2");

  laje.Texto[3] = "Chapa Metalica";
  PropriedadesGrelha(laje, "Steel Beam", b, 0.5);
  EXPECT_EQ(b.Texto[2], "Steel Beam");
  EXPECT_EQ(b.Int[12], 0);
  EXPECT_EQ(b.Int[8], 80);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  PropriedadesGrelha(laje, "Timber", b, 0.5);
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Material not defined!"});
  EXPECT_EQ(b.Int[8], 0);
  EXPECT_EQ(b.Int[9], 0);
}

TEST_F(DivisaoLaje, RectangularFloorGetsEachInteriorLineOnceWithBarFlags) {
  PoeLaje(kRect, "L1");
  ASSERT_TRUE(Divide("0.5"));
  EXPECT_EQ(caixas.Mensagens(), QStringList{"The plate L1 is completed!"});
  // Lines x = 0.5..2.5 (four pieces each) and y = 0.5..1.5 (six pieces each).
  std::multiset<std::string> linhas;
  const auto interiores = Calculo(Elmnt, "N Contorno");
  for (Aponta p : interiores) {
    const bool aoLongoY = std::fabs(p->Pontos1.x - p->Pontos2.x) < 1e-9;
    linhas.insert(aoLongoY ? "x=" + std::to_string(p->Pontos1.x).substr(0, 3)
                           : "y=" + std::to_string(p->Pontos1.y).substr(0, 3));
    EXPECT_NEAR(DeterminaDistancia(p->Pontos1, p->Pontos2), 0.5, 1e-9);
    EXPECT_FALSE(p->Gravar);
    EXPECT_TRUE(p->Visivel);
    EXPECT_TRUE(p->Calcular);
    EXPECT_EQ(p->Texto[1], "L1");
    EXPECT_DOUBLE_EQ(p->Int[10], 12.5);
    // Section height along the floor normal (up).
    MTX3D M;
    double a1, a2;
    DeterminaAng(p->Pontos1, p->Pontos2, a1, a2);
    Eixos3D(M, a1, a2, p->Ang * std::numbers::pi / 180);
    EXPECT_NEAR(M[3][3], 1.0, 1e-9);
  }
  EXPECT_EQ(interiores.size(), 38u);
  for (const char* x : {"x=0.5", "x=1.0", "x=1.5", "x=2.0", "x=2.5"}) EXPECT_EQ(linhas.count(x), 4u) << x;
  for (const char* y : {"y=0.5", "y=1.0", "y=1.5"}) EXPECT_EQ(linhas.count(y), 6u) << y;
  EXPECT_EQ(Calculo(Elmnt, "Contorno").size(), 20u);  // 10 m of edge in 0.5 m pieces
  EXPECT_EQ(Calculo(Elmnt, "Influencia").size(), 0u);
  EXPECT_DOUBLE_EQ(DeltaLaje, 0.5);
}

TEST_F(DivisaoLaje, InteriorLinesDoNotDependOnTheWayTheEdgeBeamsRun) {
  // A 4 x 3 m floor drawn clockwise from (0, 3): its first edge runs against its
  // beam when the beams are drawn the other way, and its pieces then start at the
  // far end. The interior pieces are the same either way.
  const std::vector<Ponto> pts = {{0, 3, 0}, {4, 3, 0}, {4, 0, 0}, {0, 0, 0}};
  const auto interiores = [&](double direccoes, bool contra) {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    Laje l;
    l.direccoes = direccoes;
    for (std::size_t i = 0; i < pts.size(); ++i)
      contra ? Poe(Barra(pts[(i + 1) % pts.size()], pts[i])) : Poe(Barra(pts[i], pts[(i + 1) % pts.size()]));
    PoeLaje(pts, "L1", l, false);
    EXPECT_TRUE(Divide("0.5"));
    std::set<std::string> v;
    for (Aponta p : Calculo(Elmnt, "N Contorno")) {
      const std::string a = PontoCurto(p->Pontos1), b = PontoCurto(p->Pontos2);
      v.insert(std::min(a, b) + "-" + std::max(a, b));
    }
    return v;
  };
  // One way: the lines x = 0.5 .. 3.5 of 6 pieces; two ways also y = 0.5 .. 2.5 of 8.
  for (const auto& [direccoes, pecas] : {std::pair{1.0, 42u}, std::pair{2.0, 82u}}) {
    SCOPED_TRACE(direccoes);
    const auto comElas = interiores(direccoes, false);
    EXPECT_EQ(comElas.size(), pecas);
    EXPECT_EQ(interiores(direccoes, true), comElas);
  }
}

TEST_F(DivisaoLaje, FloorLoadsSumToPressureTimesArea) {
  struct Caso {
    const char* nome;
    bool horario;
    double direccoes, outra;
    Ponto q1, q2;
  } casos[] = {
      {"two-way", false, 2, 0, {0, 0, 0}, {3, 0, 0}},
      {"two-way, points at opposite corners", false, 2, 0, {0, 0, 0}, {3, 2, 0}},
      {"one-way", false, 1, 0, {0, 0, 0}, {3, 0, 0}},
      {"one-way, other direction", false, 1, 1, {0, 0, 0}, {3, 0, 0}},
      {"two-way, clockwise", true, 2, 0, {0, 0, 0}, {3, 0, 0}},
      {"one-way, clockwise", true, 1, 0, {0, 0, 0}, {3, 2, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    std::vector<Ponto> pts = kRect;
    if (c.horario) pts = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
    Laje l;
    l.direccoes = c.direccoes;
    l.outra = c.outra;
    PoeLaje(pts, "L1", l);
    PoeCarga("L1", c.q1, c.q2, 5, 5);
    ASSERT_TRUE(Divide("0.5"));
    EXPECT_NEAR(SomaCargas(), 5.0 * 6.0, 1e-9);  // 3 x 2 m at 5 kN/m2
    for (Aponta q : Calculo(Cargas)) {
      EXPECT_GE(q->Int[1], 0.0);  // downward for either drawing order
      EXPECT_NEAR(q->Int[3], 0.0, 1e-12);
      EXPECT_EQ(q->Int[7], 90);
      EXPECT_EQ(q->Texto[3], "L1");
    }
  }
}

// Prepared with the spacing `delta` and the bars' own weight set to nothing: the
// downward force of the self-weight loads is the floors' weight on the grillage.
double PesoLajesPreparadas(CaixasTeste& caixas, const char* delta) {
  for (Aponta p = ListaModelo; p->Next; p = p->Next)
    if (p->Tipos == Elmnt) {
      p->Int[10] = 0;
      p->Texto[4] = "1";  // a story number, as the properties dialog writes it
    }
  caixas.RespondeEntrada(QString::fromUtf8(delta));
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected bars
  if (!PreparaEstrutura()) return NAN;
  GeraCargasPesoProprio();
  double peso = 0;
  for (Aponta c = ListaCalculo; c->Next; c = c->Next)
    if (c->Tipos == Cargas && c->Texto[1] == "PP") peso -= ResultanteCarga(*c).F[2];
  return peso;
}

TEST_F(DivisaoLaje, FloorSelfWeightOnTheGrillageIsAreaTimesWeight) {
  const std::vector<Ponto> horario = {{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}};
  const std::vector<Ponto> L = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
  const std::vector<Ponto> triangulo = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
  Laje umaDireccao, outraDireccao, nervurada, soCargas;
  umaDireccao.direccoes = outraDireccao.direccoes = 1;
  outraDireccao.outra = 1;
  nervurada.tipo = "Nervurada Bloco Perdido";
  nervurada.produto = "Aligeirada BP 30";  // ribs every 0.80 m
  soCargas.soCargas = "1";
  struct Caso {
    const char* nome;
    std::vector<Ponto> pts;
    Laje laje;
    const char* delta;
    double peso;  // kN: area x 5 kN/m2
  } casos[] = {
      {"two-way 3 x 2 at 0.5 (the edge half strips were missing: 23.75)", kRect, {}, "0.5", 30},
      {"one-way", kRect, umaDireccao, "0.5", 30},
      {"one-way, other direction", kRect, outraDireccao, "0.5", 30},
      {"clockwise", horario, {}, "0.5", 30},
      {"grid off the edges", kRect, {}, "0.4", 30},
      {"ribbed", kRect, nervurada, "0.5", 30},
      {"L-shaped", L, {}, "0.5", 60},
      {"triangle", triangulo, umaDireccao, "0.5", 30},
      {"allocates its loads only: its weight on its edge beams", kRect, soCargas, "0.5", 30},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    caixas.Limpa();
    PoeLaje(c.pts, "L1", c.laje);
    EXPECT_NEAR(PesoLajesPreparadas(caixas, c.delta), c.peso, 1e-9);
  }
}

TEST_F(DivisaoLaje, EdgeBeamsCarryTheHalfStripBesideThem) {
  // 3 x 2 at 0.5, 5 kN/m2: an interior strip of a two-way floor carries 0.5 x 5 / 2;
  // the edge beams half of that; one way, the beams along the strips a half strip
  // of 0.25 x 5 and those across them nothing.
  const auto porMetro = [](Ponto a, Ponto b) {  // on the bar a-b, drawn either way
    for (Aponta c = ListaCalculo; c->Next; c = c->Next)
      if (c->Tipos == Cargas && c->Texto[1] == "PP" &&
          ((Distancia(c->Pontos1, a) < 1e-9 && Distancia(c->Pontos2, b) < 1e-9) ||
           (Distancia(c->Pontos1, b) < 1e-9 && Distancia(c->Pontos2, a) < 1e-9)))
        return -ResultanteCarga(*c).F[2] / Distancia(a, b);
    return 0.0;
  };
  PoeLaje(kRect, "L1");
  ASSERT_NEAR(PesoLajesPreparadas(caixas, "0.5"), 30, 1e-9);
  EXPECT_NEAR(porMetro({0.5, 0, 0}, {1, 0, 0}), 0.625, 1e-12);
  EXPECT_NEAR(porMetro({0, 0.5, 0}, {0, 1, 0}), 0.625, 1e-12);
  EXPECT_NEAR(porMetro({1, 2, 0}, {1, 1.5, 0}), 1.25, 1e-12);

  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  Laje umaDireccao;
  umaDireccao.direccoes = 1;
  PoeLaje(kRect, "L1", umaDireccao);
  ASSERT_NEAR(PesoLajesPreparadas(caixas, "0.5"), 30, 1e-9);
  EXPECT_NEAR(porMetro({0.5, 0, 0}, {1, 0, 0}), 0, 1e-12);
  EXPECT_NEAR(porMetro({3, 0.5, 0}, {3, 1, 0}), 1.25, 1e-12);
}

TEST_F(DivisaoLaje, ThreeFloorsSharingBeamsWeighTheirAreas) {
  // 12 m2 each at 5 kN/m2: 180 kN (the interior strips alone gave 155).
  Laje umaDireccao;
  umaDireccao.direccoes = 1;
  PoeLaje({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, "L1");
  PoeLaje({{4, 0, 0}, {8, 0, 0}, {8, 3, 0}, {4, 3, 0}}, "L2", umaDireccao);
  PoeLaje({{0, 3, 0}, {4, 3, 0}, {4, 5, 0}, {2, 5, 0}, {2, 7, 0}, {0, 7, 0}}, "L3");
  EXPECT_NEAR(PesoLajesPreparadas(caixas, "0.5"), 180, 1e-9);
}

TEST_F(DivisaoLaje, PressureVariesLinearlyBetweenTheTwoPoints) {
  const Ponto q1{0, 0, 0}, q2{5, 0, 0};
  EXPECT_DOUBLE_EQ(PressaoLaje(q1, q2, 0, 10, {1, 0, 0}), 2);
  EXPECT_DOUBLE_EQ(PressaoLaje(q1, q2, 0, 10, {1.5, 0.7, 0}), 3);
  EXPECT_DOUBLE_EQ(PressaoLaje({0, 0, 0}, {3, 4, 0}, 5, 5, {3, 4, 0}), 5);  // not doubled
  EXPECT_DOUBLE_EQ(PressaoLaje({0, 0, 0}, {3, 4, 0}, 0, 10, {3, 0, 0}), 3.6);
  EXPECT_DOUBLE_EQ(PressaoLaje(q1, q1, 4, 4, {1, 1, 0}), 4);  // coinciding points: uniform

  // Rising 0 -> 10 kN/m2 over 5 m on a two-way floor at 0.5: the bar from x = 1 to
  // 1.5 gets 2 x 0.5 / 2 = 0.5 and 3 x 0.5 / 2 = 0.75 kN/m.
  PoeLaje({{0, 0, 0}, {5, 0, 0}, {5, 2, 0}, {0, 2, 0}}, "L1");
  PoeCarga("L1", q1, q2, 0, 10);
  ASSERT_TRUE(Divide("0.5"));
  bool achada = false;
  for (Aponta c : Calculo(Cargas))
    if (std::fabs(c->Pontos1.y - 1.0) < 1e-9 && std::fabs(c->Pontos2.y - 1.0) < 1e-9 &&
        std::fabs(std::min(c->Pontos1.x, c->Pontos2.x) - 1.0) < 1e-9 &&
        std::fabs(std::max(c->Pontos1.x, c->Pontos2.x) - 1.5) < 1e-9) {
      achada = true;
      EXPECT_NEAR(c->Pontos1.x < c->Pontos2.x ? c->Int[1] : c->Int[2], 0.5, 1e-12);
      EXPECT_NEAR(c->Pontos1.x < c->Pontos2.x ? c->Int[2] : c->Int[1], 0.75, 1e-12);
    }
  EXPECT_TRUE(achada);
  EXPECT_NEAR(SomaCargas(), 5.0 * 10.0, 1e-9);  // mean 5 kN/m2 over 10 m2
}

TEST_F(DivisaoLaje, TwoFloorsSharingABeamAddToOneLoadOnIt) {
  PoeLaje(kRect, "L1");
  PoeLaje({{3, 0, 0}, {6, 0, 0}, {6, 2, 0}, {3, 2, 0}}, "L2");
  PoeCarga("L1", {0, 0, 0}, {3, 0, 0}, 5, 5);
  PoeCarga("L2", {3, 0, 0}, {6, 0, 0}, 5, 5);
  ASSERT_TRUE(Divide("0.5"));
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The plate L1 is completed!", "The plate L2 is completed!"}));
  EXPECT_NEAR(SomaCargas(), 60.0, 1e-9);
  int naViga = 0;
  for (Aponta c : Calculo(Cargas))
    if (std::fabs(c->Pontos1.x - 3) < 1e-9 && std::fabs(c->Pontos2.x - 3) < 1e-9) {
      ++naViga;
      EXPECT_NEAR(c->Int[1], 1.25, 1e-12);  // two half strips
    }
  EXPECT_EQ(naViga, 4);
}

TEST_F(DivisaoLaje, SpacingPrompt) {
  PoeLaje(kRect, "L1");
  struct Caso {
    const char* nome;
    std::vector<const char*> respostas;  // typed texts; "!cancel" cancels, "?ok"/"?close" answer the range box
    bool comte;
    std::vector<const char*> defeitos;
    double delta;
  } casos[] = {
      {"lower bound", {"0.30"}, true, {"1.00"}, 0.30},
      {"upper bound", {"1.0"}, true, {"1.00"}, 1.0},
      {"zero asks again with the text", {"0", "0.5"}, true, {"1.00", "0"}, 0.5},
      {"below the range", {"0.29", "?ok", "0.4"}, true, {"1.00", "1.00"}, 0.4},
      {"above the range", {"1.01", "?ok", "0.6"}, true, {"1.00", "1.00"}, 0.6},
      {"range box closed", {"1.01", "?close"}, false, {"1.00"}, 1.0},
      {"not a number", {"abc"}, false, {"1.00"}, 1.0},
      {"cancel", {"!cancel"}, false, {"1.00"}, 1.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    DeltaLaje = 1.0;
    NivelDesfazer = 0;
    caixas.Limpa();
    CopiaEstrutura();
    const int registos = ContaRegistos(ListaCalculo);
    for (const char* r : c.respostas) {
      const std::string s = r;
      if (s == "!cancel") caixas.RespondeEntrada(std::nullopt);
      else if (s == "?ok") caixas.RespondePergunta(RespostaCaixa::Ok);
      else if (s == "?close") caixas.RespondePergunta(RespostaCaixa::Cancel);
      else caixas.RespondeEntrada(QString::fromUtf8(r));
    }
    EXPECT_EQ(DividirLaje(), c.comte);
    std::vector<std::string> defeitos;
    for (const auto& ch : caixas.Chamadas())
      if (ch.tipo == ChamadaCaixa::Entrada) {
        defeitos.push_back(ch.defeito.toStdString());
        EXPECT_EQ(ch.titulo, "Indicate value for delta?");
        EXPECT_EQ(ch.texto, "Delta");
      } else if (ch.tipo == ChamadaCaixa::Pergunta) {
        EXPECT_EQ(ch.texto, "Value for delta must be at [0.30,1.0]");
      }
    EXPECT_EQ(defeitos, std::vector<std::string>(c.defeitos.begin(), c.defeitos.end()));
    EXPECT_DOUBLE_EQ(DeltaLaje, c.delta);
    EXPECT_EQ(NivelDesfazer, c.comte ? 1 : 0);
    if (!c.comte) {
      EXPECT_EQ(ContaRegistos(ListaCalculo), registos);
    }
    EXPECT_TRUE(caixas.SemRespostas());
  }
}

TEST_F(DivisaoLaje, ModelWithoutFloorsIsLeftAloneAndPrepareRunsIt) {
  passosAnalise().VerificaEstrutura = [] { return true; };  // the structure check is tested on its own
  Poe(Barra({0, 0, 0}, {3, 0, 0}));
  ASSERT_TRUE(PreparaEstrutura());  // no prompt scripted: none may be asked
  EXPECT_EQ(ContaRegistos(ListaCalculo), 1);
  EXPECT_TRUE(caixas.Chamadas().empty());

  // With a floor, Prepare asks; a cancel leaves it unprepared.
  PoeLaje(kRect, "L1");
  EstruturaPreparada = false;
  caixas.RespondeEntrada(std::nullopt);
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Process incomplete...try again!"});
  EXPECT_FALSE(EstruturaPreparada);
}

// A thickness or modulus of zero, or below zero, stops the division naming the floor
// and its value, before any bar without section or stiffness is added.
TEST_F(DivisaoLaje, ZeroOrNegativeThicknessOrModulusStopsWithTheFloorsName) {
  // The connection factor divides nothing: a zero there is a floor like any other.
  const struct {
    double h, E;
    const char* mensagem;
  } casos[] = {
      {0, 3.0e7, "Error on plate L1, thickness = 0 !"},
      {-0.15, 3.0e7, "Error on plate L1, thickness = -0.15 !"},
      {0.2, 0, "Error on plate L1, E = 0 !"},
      {0.2, -3.0e7, "Error on plate L1, E = -3e+07 !"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    caixas.Limpa();
    Laje l;
    l.h = c.h, l.E = c.E;
    PoeLaje(kRect, "L1", l);
    EXPECT_FALSE(Divide("0.5"));
    EXPECT_EQ(caixas.Mensagens(), QStringList{c.mensagem});
    EXPECT_EQ(Calculo(Elmnt).size(), 4u);  // the beams only
    for (Aponta p : Calculo(Elmnt)) EXPECT_TRUE(std::isfinite(p->Int[10]) && p->Int[10] != 0);
  }
}

TEST_F(DivisaoLaje, FloorOnNoBarsReportsTheErrorAndIsNotCompleted) {
  // L1 stands on its beams, L2 (beside it) on none.
  PoeLaje(kRect, "L1");
  PoeLaje({{3, 0, 0}, {6, 0, 0}, {6, 2, 0}, {3, 2, 0}}, "L2", {}, false);
  PoeCarga("L2", {3, 0, 0}, {6, 0, 0}, 5, 5);
  // The division stops before anything is added: no floor goes on with part of its load.
  EXPECT_FALSE(Divide("1.0"));
  const QStringList m = caixas.Mensagens();
  EXPECT_TRUE(m.contains("Error on Surface division (error on properties)"));
  EXPECT_TRUE(m.contains("The plate L1 is completed!"));
  EXPECT_FALSE(m.contains("The plate L2 is completed!"));
  EXPECT_EQ(m.last(), "The plate L2 could not be divided: an edge has no bar along it!");
  EXPECT_EQ(Calculo(Elmnt).size(), 4u);  // L1's beams only
  EXPECT_TRUE(Calculo(Cargas).empty());

  // Prepare then leaves the structure unprepared.
  caixas.Limpa();
  caixas.RespondeEntrada("1.0");
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens().last(), "Process incomplete...try again!");
  EXPECT_FALSE(EstruturaPreparada);
}

TEST_F(DivisaoLaje, ContinuousSupportBecomesPointSupportsAtTheGrillageNodes) {
  PoeLaje(kRect, "L1");
  Apontar apc = RegistoModelo(ApoC, {0, 0, 0}, {3, 0, 0});
  for (int i = 1; i <= 6; ++i) apc.Int[i] = i % 2;
  apc.Texto[1] = "ApoioCont";
  Poe(apc);
  Apontar simples = RegistoModelo(Apoio, {9, 9, 0}, {9, 9, 0});
  Poe(simples);
  ASSERT_TRUE(Divide("0.5"));
  std::vector<double> xs;
  for (Aponta a : Calculo(Apoio)) {
    if (!(a->Texto[1] == "ApoioContinuo")) continue;
    xs.push_back(a->Pontos1.x);
    EXPECT_EQ(a->Pontos2.x + a->Pontos2.y + a->Pontos2.z, 0);
    EXPECT_FALSE(a->Gravar);
    EXPECT_TRUE(a->Calcular);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(a->Int[i], i % 2);
  }
  ASSERT_EQ(xs.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(xs[i], 0.5 * i, 1e-9);
  const Aponta r = Calculo(ApoC)[0];
  EXPECT_EQ(r->Int[7], 2);  // after the simple support
  EXPECT_EQ(r->Int[8], 8);

  // No grillage node along it: the two ends only.
  ReiniciaEstadoAnalise();
  InsertPontos(ListaCalculo, &apc, 0, false);
  ApoiosContinuos(0.5, 0.5);
  ASSERT_EQ(Calculo(Apoio).size(), 2u);
  EXPECT_EQ(Calculo(Apoio)[1]->Pontos1.x, 3);
}

TEST_F(DivisaoLaje, AllocatedLoadsAreSharedByPiecesPerBar) {
  // Beams 1..4 around a 4 x 3 m floor; 32 pieces given 10, 6, 10, 6 to them.
  const std::vector<Ponto> pts = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  Laje l;
  l.soCargas = "1";
  PoeLaje(pts, "L1", l);
  PoeCarga("L1", {0, 0, 0}, {4, 0, 0}, 5, 5);
  CopiaEstrutura();
  NovaListaGrelha();
  const int pecas[] = {10, 6, 10, 6};
  for (int b = 1; b <= 4; ++b)
    for (int k = 0; k < pecas[b - 1]; ++k) {
      Apontar p = Registo(Elmnt, {1, 1, 0}, {1.5, 1, 0});
      p.Texto[1] = "L1";
      p.Texto[3] = "Influencia";
      p.Texto[5] = Strng(std::to_string(b));
      FimListaGrelha = AcrescentaNoFim(FimListaGrelha, p);
    }
  const auto tabela = TabelaAreas();
  ASSERT_EQ(tabela.size(), 1u);
  EXPECT_EQ(tabela[0].Area, 32);
  EXPECT_DOUBLE_EQ(tabela[0].AreaR, 12);
  CargasAreaInfluencia(tabela);
  const auto cargas = Calculo(Cargas);
  ASSERT_EQ(cargas.size(), 4u);
  EXPECT_DOUBLE_EQ(cargas[0]->Int[1], 5.0 * 12 * 10 / 32 / 4);  // 4.6875 kN/m on the 4 m beam
  EXPECT_DOUBLE_EQ(cargas[0]->Int[2], 4.6875);
  EXPECT_NEAR(cargas[0]->Int[3], 0, 1e-12);
  EXPECT_DOUBLE_EQ(cargas[1]->Int[1], 5.0 * 12 * 6 / 32 / 3);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());

  // No piece given to a bar: one message, nothing distributed.
  ReiniciaEstadoAnalise();
  CopiaEstrutura();
  Apontar solta = Registo(Elmnt, {1, 1, 0}, {1.5, 1, 0});
  solta.Texto[1] = "L1";
  solta.Texto[3] = "Influencia";
  FimListaGrelha = AcrescentaNoFim(FimListaGrelha, solta);
  CargasAreaInfluencia(TabelaAreas());
  EXPECT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(Calculo(Cargas).empty());
}

TEST_F(DivisaoLaje, AllocatingFloorSendsItsWholeLoadToItsBeamsAndDrawsThePieces) {
  Laje l;
  l.soCargas = "1";
  PoeLaje(kRect, "L1", l);
  PoeCarga("L1", {0, 0, 0}, {3, 0, 0}, 5, 5);
  CopiaEstrutura();
  caixas.RespondeEntrada("0.5");
  std::vector<TracoInfluencia> desenhados;
  ASSERT_TRUE(DividirLaje([&](const std::vector<TracoInfluencia>& t) { desenhados = t; }));
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"The plate L1 is completed!", "Check influence area!"}));
  // 20 contour pieces (along an edge: 0, not drawn) and 38 interior ones.
  ASSERT_EQ(desenhados.size(), 58u);
  EXPECT_EQ(Calculo(Elmnt).size(), 4u);  // no grillage bar
  EXPECT_NEAR(SomaCargas(), 30.0, 1e-9);
  int dados = 0;
  for (const auto& t : desenhados) {
    EXPECT_TRUE(t.k >= 0 && t.k <= 4);
    dados += t.k > 0;
  }
  EXPECT_EQ(dados, 38);
}

TEST_F(DivisaoLaje, InfluencePiecesAreDrawnInTheirBarsColour) {
  EXPECT_EQ(CorInfluencia(3), QColor(150, 44, 30));
  EstadoVista vista;
  EscalaDesenho = 10;
  QImage img(500, 500, QImage::Format_RGB32);
  img.fill(Qt::white);
  DesenhaInfluencia(img, vista, {{{0, 0, 0}, {0, 10, 0}, 3}, {{0, 0, -5}, {0, 10, -5}, 0}});
  double x1, x2, y1, y2;
  Apontar r = Registo(Elmnt, {0, 5, 0}, {0, 5, 0});
  InvertTo2D2(vista.VectorVista1, vista.OrigemVista, &r, vista.H(), vista.V(), x1, x2, y1, y2);
  EXPECT_EQ(QColor(img.pixel(Coluna(vista, x1), Linha(vista, y1))), QColor(150, 44, 30));
  Apontar r0 = Registo(Elmnt, {0, 5, -5}, {0, 5, -5});
  InvertTo2D2(vista.VectorVista1, vista.OrigemVista, &r0, vista.H(), vista.V(), x1, x2, y1, y2);
  EXPECT_EQ(QColor(img.pixel(Coluna(vista, x1), Linha(vista, y1))), QColor(Qt::white));
}

TEST_F(DivisaoLaje, SlopingFloorBarsStandAlongItsNormal) {
  PoeLaje({{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 1}}, "L1");
  ASSERT_TRUE(Divide("0.5"));
  const auto interiores = Calculo(Elmnt, "N Contorno");
  ASSERT_FALSE(interiores.empty());
  const Ponto n{0, -1 / std::sqrt(5.0), 2 / std::sqrt(5.0)};
  for (Aponta p : interiores) {
    MTX3D M;
    double a1, a2;
    DeterminaAng(p->Pontos1, p->Pontos2, a1, a2);
    Eixos3D(M, a1, a2, p->Ang * std::numbers::pi / 180);
    EXPECT_NEAR(M[3][1] * n.x + M[3][2] * n.y + M[3][3] * n.z, 1.0, 1e-6);
  }
  EXPECT_FALSE(caixas.Mensagens().contains("Error on plate , L1 !"));
}

}  // namespace
