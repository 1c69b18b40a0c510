// Edit operations on the selection: copy, erase, move, distance, split, rotate and
// extend, with their undo groups.
#include "support/ModeloTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "support/CaixasTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {
Apontar Barra(Ponto a, Ponto b) {
  Apontar r = RegistoModelo(Elmnt, a, b);
  r.Texto[2] = Strng("RC Beam");
  r.Int[2] = 0.3;
  r.Int[3] = 0.5;
  r.Int[4] = 0.15;
  r.Ang = 12;
  return r;
}

using Linhas = std::vector<std::string>;

QStringList Mensagens(const CaixasTeste& c) {
  QStringList l;
  for (const auto& ch : c.Chamadas()) l << ch.texto;
  return l;
}

class Edicao : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoVista();
    ReiniciaEstadoEdicao();
    EscalaDesenho = 40.0;
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoVista();
    ReiniciaEstadoEdicao();
  }
  // A plan view: looking along z.
  void VistaPlanta() {
    Vista.AnguloH = 0;
    Vista.AnguloV = -90;
    Vista.VectorVista1 = {0, 0, 1};
  }
  CaixasTeste caixas;
};

TEST_F(Edicao, CopySelectionMovesOnFromTheLastTarget) {
  const Apontar coluna = Barra({0, 0, 0}, {0, 0, 3});
  InsereGrupo({coluna});
  Selecciona(coluna);
  const int nivel = NivelDesfazer;
  CopiaSeleccao(5, 0, 0);
  EXPECT_TRUE(PontoBaseDado);
  PontoBase = {5, 0, 0};
  CopiaSeleccao(10, 0, 0);
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,0,3", "0:@5,0,0-5,0,3", "0:@10,0,0-10,0,3"}));
  EXPECT_EQ(NivelDesfazer, nivel + 2);
  // The copies keep the bar's data.
  const Aponta ultimo = FimListaModelo->Last;
  EXPECT_EQ(ultimo->Texto[2], "RC Beam");
  EXPECT_DOUBLE_EQ(ultimo->Int[3], 0.5);
  EXPECT_DOUBLE_EQ(ultimo->Ang, 12);
  EXPECT_TRUE(ultimo->Gravar && ultimo->Visivel && ultimo->Calcular);
  // One Undo takes back the second copy only.
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,0,3", "0:@5,0,0-5,0,3"}));
}

TEST_F(Edicao, CopyOfANodalLoadNeedsANodeAtItsTurn) {
  const Apontar coluna = Barra({0, 0, 0}, {0, 0, 3});
  const Apontar carga = RegistoModelo(Pontual, {0, 0, 3}, {0, 0, 3}, "P");
  InsereGrupo({coluna, carga});

  // Bar first: its copy is the load's node.
  Selecciona(coluna);
  Selecciona(carga);
  CopiaSeleccao(5, 0, 0);
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,0,3", "4:P@0,0,3-0,0,3", "0:@5,0,0-5,0,3", "4:P@5,0,3-5,0,3"}));
  EXPECT_TRUE(caixas.Chamadas().empty());

  // Load first, to a place with no node yet: refused, the bar still goes.
  EsvaziaLista(ListaSeleccao, FimListaSeleccao);
  Selecciona(carga);
  Selecciona(coluna);
  CopiaSeleccao(20, 0, 0);
  EXPECT_EQ(Mensagens(caixas), QStringList{"Copy of a Load without Node!"});
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Informacao);
  EXPECT_EQ(Modelo().back(), "0:@20,0,0-20,0,3");
  EXPECT_EQ(Modelo().size(), 5u);

  // Onto a load of its name: refused.
  caixas.Limpa();
  EsvaziaLista(ListaSeleccao, FimListaSeleccao);
  Selecciona(carga);
  CopiaSeleccao(5, 0, 0);
  EXPECT_EQ(Mensagens(caixas), QStringList{"Node Load already exists!"});
  EXPECT_EQ(Modelo().size(), 5u);
}

TEST_F(Edicao, EraseAnswerDecidesWhetherLoadsGo) {
  for (bool todos : {true, false}) {
    SCOPED_TRACE(todos);
    ReiniciaEstadoWorkspace();
    const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
    InsereGrupo({viga, RegistoModelo(Cargas, {0, 0, 0}, {4, 0, 0}, "Q"), Barra({4, 0, 0}, {8, 0, 0})});
    Selecciona(viga);
    ApagaSeleccao(todos);
    if (todos)
      EXPECT_EQ(Modelo(), (Linhas{"0:@4,0,0-8,0,0"}));
    else
      EXPECT_EQ(Modelo(), (Linhas{"3:Q@0,0,0-4,0,0", "0:@4,0,0-8,0,0"}));
  }
}

TEST_F(Edicao, MoveLosesTheUnselectedLoadOfAMovedBar) {
  const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
  InsereGrupo({viga, RegistoModelo(Cargas, {0, 0, 0}, {4, 0, 0}, "Q")});
  Selecciona(viga);
  MovePrimeiroPonto();
  EXPECT_TRUE(Modelo().empty());
  CopiaSeleccao(0, 2, 0);
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,2,0-4,2,0"}));
}

TEST_F(Edicao, DistanceFromTheBasePoint) {
  const int nivel = NivelDesfazer;
  EXPECT_EQ(TextoDistancia(3, 4, 0), "5.000");
  PontoBase = {1, 1, 1};
  EXPECT_EQ(TextoDistancia(3, 4, 7), "7.000");  // sqrt(4 + 9 + 36)
  EXPECT_EQ(NivelDesfazer, nivel);
  EXPECT_TRUE(Modelo().empty());
}

TEST_F(Edicao, InsertNodeSplitsAtTheDistanceFromThePickedEnd) {
  struct Caso {
    Ponto picado;
    double x;
    Linhas esperado;
  };
  const Linhas intacto{"0:@0,0,0-4,0,0"};
  // Zoom 40: the margin is 0.125 m.
  const Caso casos[] = {
      {{4, 0, 0}, 1.0, {"0:@0,0,0-3,0,0", "0:@3,0,0-4,0,0"}},
      {{0, 0, 0}, 1.0, {"0:@0,0,0-1,0,0", "0:@1,0,0-4,0,0"}},
      {{4, 0, 0}, 0.1, intacto},
      {{4, 0, 0}, 3.9, intacto},
      {{4, 0, 0}, 0.125, intacto},
      {{4, 0, 0}, 4.5, intacto},
      {{2, 0, 0}, 1.0, intacto},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.x);
    ReiniciaEstadoWorkspace();
    ReiniciaDesfazer();
    const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
    InsereGrupo({viga});
    Selecciona(viga);
    PontoBase = c.picado;
    InsereNoElemento(c.x);
    EXPECT_EQ(Modelo(), c.esperado);
    if (c.esperado.size() == 2) {
      for (Aponta p = ListaModelo; p->Next; p = p->Next) {
        EXPECT_EQ(p->Texto[2], "RC Beam");
        EXPECT_DOUBLE_EQ(p->Int[2], 0.3);
        EXPECT_DOUBLE_EQ(p->Ang, 12);
      }
      DesfazerUltimoGrupo();
      EXPECT_EQ(Modelo(), intacto);
    }
  }
}

TEST_F(Edicao, InsertNodeSplitsOnlyTheFirstBarAndCarriesNamedLoads) {
  const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
  const Apontar outra = Barra({0, 0, 0}, {0, 4, 0});
  Apontar q = RegistoModelo(Cargas, {0, 0, 0}, {4, 0, 0}, "Q");
  q.Int[1] = q.Int[2] = 2;  // uniform 2 kN/m
  q.Int[3] = 0;
  q.Int[4] = 4;  // q2 from 0 to 4 kN/m
  InsereGrupo({viga, outra, q});
  Selecciona(viga);
  Selecciona(outra);
  PontoBase = {4, 0, 0};
  InsereNoElemento(1.0);
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,4,0", "0:@0,0,0-3,0,0",
                              "0:@3,0,0-4,0,0", "3:Q@0,0,0-3,0,0", "3:Q@3,0,0-4,0,0"}));
  // Values at M = 3 m of 4: q3 stays 2, q2 is 3 there.
  Aponta p1 = ListaModelo->Next->Next->Next, p2 = p1->Next;
  EXPECT_DOUBLE_EQ(p1->Int[1], 2);
  EXPECT_DOUBLE_EQ(p1->Int[2], 2);
  EXPECT_DOUBLE_EQ(p2->Int[1], 2);
  EXPECT_DOUBLE_EQ(p1->Int[3], 0);
  EXPECT_DOUBLE_EQ(p1->Int[4], 3);
  EXPECT_DOUBLE_EQ(p2->Int[3], 3);
  EXPECT_DOUBLE_EQ(p2->Int[4], 4);
  // The selection is untouched.
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 2);
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-4,0,0", "0:@0,0,0-0,4,0", "3:Q@0,0,0-4,0,0"}));
}

TEST_F(Edicao, InsertNodeDeletesUnnamedLoadsAndIgnoresAnEmptySelection) {
  InsereNoElemento(1.0);
  EXPECT_TRUE(Modelo().empty());
  const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
  InsereGrupo({viga, RegistoModelo(Cargas, {4, 0, 0}, {0, 0, 0}, "")});
  Selecciona(viga);
  PontoBase = {0, 0, 0};
  InsereNoElemento(2.0);
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-2,0,0", "0:@2,0,0-4,0,0"}));
}

// At 100,000 px/m the five-pixel margin (5e-5 m) is below the 1e-4 m end tolerance,
// so a split 6e-5 m from an end leaves a long piece whose first end lies within that
// tolerance of the old bar's: it must stay, with its share of the load.
TEST_F(Edicao, InsertNodeKeepsBothPiecesAndTheirLoadsAtAnyZoom) {
  for (const auto& [escala, x] : {std::pair{40.0, 1.0}, std::pair{100000.0, 6e-5}}) {
    SCOPED_TRACE(escala);
    ReiniciaEstadoWorkspace();
    ReiniciaDesfazer();
    EscalaDesenho = escala;
    const Apontar viga = Barra({0, 0, 0}, {4, 0, 0});
    Apontar q = RegistoModelo(Cargas, {0, 0, 0}, {4, 0, 0}, "Q");
    q.Int[1] = q.Int[2] = 2;
    InsereGrupo({viga, q});
    Selecciona(viga);
    PontoBase = {0, 0, 0};
    InsereNoElemento(x);
    const std::string m = PontoCurto({x, 0, 0});
    EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-" + m, "0:@" + m + "-4,0,0", "3:Q@0,0,0-" + m, "3:Q@" + m + "-4,0,0"}));
    DesfazerUltimoGrupo();
    EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-4,0,0", "3:Q@0,0,0-4,0,0"}));
  }
}

// An edit whose result would hold an infinite or NaN coordinate changes nothing and
// says so in a box titled with the command.
TEST_F(Edicao, NonFiniteResultsAreRefusedBeforeAnyChange) {
  const double g = 1e308;
  struct Caso {
    const char* comando;
    std::vector<Apontar> modelo;  // all of it selected
    Ponto base;
    std::function<void()> faz;
  };
  const Caso casos[] = {
      // Copy by (2e308, 0, 0).
      {"Copy", {Barra({0, 0, 0}, {1, 0, 0})}, {-g, 0, 0}, [&] { CopiaSeleccao(g, 0, 0); }},
      // A bar 1e308 m long turned by 90 degrees: its radius overflows.
      {"Rotate", {Barra({0, 0, 0}, {0, g, 0})}, {0, 0, 0}, [] { RodaSeleccao(90); }},
      // A bar 2e308 m long: the split point is NaN.
      {"Insert Node", {Barra({-g, 0, 0}, {g, 0, 0})}, {-g, 0, 0}, [] { InsereNoElemento(1); }},
      // In plan, a bar 1e300 m long rising 1e-10 m across: it meets the limit's line
      // 1e310 m away.
      {"Extend", {Barra({0, 0, 0}, {0, 1, 0}), Barra({1, 0, 0}, {1 + 1e-10, 1e300, 0})}, {0, 0, 0},
       [this] {
         VistaPlanta();
         EstendeElementos();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    ReiniciaEstadoWorkspace();
    ReiniciaDesfazer();
    InsereGrupo(c.modelo);
    for (const Apontar& r : c.modelo) Selecciona(r);
    PontoBase = c.base;
    const Linhas antes = Modelo();
    const int nivel = NivelDesfazer;
    CaixasTeste cx;
    c.faz();
    ASSERT_EQ(cx.Chamadas().size(), 1u);
    EXPECT_EQ(cx.Chamadas()[0].titulo, c.comando);
    EXPECT_EQ(cx.Chamadas()[0].texto, "Value Error!");
    EXPECT_EQ(cx.Chamadas()[0].icone, IconeCaixa::Erro);
    EXPECT_EQ(Modelo(), antes);
    EXPECT_EQ(NivelDesfazer, nivel);
    EXPECT_EQ(PontoCurto(ListaSeleccao->Pontos1), PontoCurto(c.modelo[0].Pontos1));  // nothing displaced
  }
}

TEST_F(Edicao, RodaPonto2DTurnsClockwise) {
  struct Caso {
    double x, y, cx, cy, a, ex, ey;
  };
  const Caso casos[] = {
      {1, 0, 0, 0, 90, 0, -1},   {-1, 0, 0, 0, 90, 0, 1},  {0, -1, 0, 0, 90, -1, 0},
      {0, 2, 0, 0, 90, 2, 0},    {3, 1, 1, 1, 180, -1, 1}, {1, 1, 1, 1, 45, 1, 1},
      {2, 2, 1, 1, -90, 0, 2},
  };
  for (const Caso& c : casos) {
    double x = c.x, y = c.y;
    RodaPonto2D(x, y, c.cx, c.cy, c.a);
    EXPECT_NEAR(x, c.ex, 1e-12) << c.x << "," << c.y << " by " << c.a;
    EXPECT_NEAR(y, c.ey, 1e-12) << c.x << "," << c.y << " by " << c.a;
  }
}

TEST_F(Edicao, RotateBy90TurnsARightwardBarDownward) {
  // Default view: the screen's right is +y, up is +z, the depth runs along x.
  const Apontar viga = Barra({3, 0, 0}, {3, 2, 0});
  InsereGrupo({viga});
  Selecciona(viga);
  PontoBase = {3, 0, 0};
  RodaSeleccao(90);
  EXPECT_EQ(Modelo(), (Linhas{"0:@3,0,0-3,2,0", "0:@3,0,0-3,0,-2"}));
  EXPECT_EQ(FimListaModelo->Last->Texto[2], "RC Beam");
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), (Linhas{"0:@3,0,0-3,2,0"}));
}

TEST_F(Edicao, RotateByZeroPutsEveryCopyOnItsRecord) {
  struct CasoVista {
    int h, v;
    Ponto origem, plano;
  };
  auto eixo = [](int h, int v, double r) {
    const double a = Radianos(h), b = Radianos(v);
    return Ponto{r * std::cos(a) * std::cos(b), r * std::sin(a) * std::cos(b), -r * std::sin(b)};
  };
  const CasoVista vistas[] = {
      {0, 0, {}, {}},
      {30, 20, eixo(30, 20, 5), eixo(30, 20, -2)},  // as the angle handlers leave them
      {0, -90, {}, {0, 0, 3}},                       // "xoy" with z = 3
      {-120, 65, {1, 2, 3}, {4, -5, 6}},             // any origin and plane point
  };
  for (const CasoVista& cv : vistas) {
    SCOPED_TRACE(cv.h);
    ReiniciaEstadoWorkspace();
    Vista.AnguloH = cv.h;
    Vista.AnguloV = cv.v;
    Vista.VectorVista1 = eixo(cv.h, cv.v, 1);
    Vista.OrigemVista = cv.origem;
    Vista.PlanoX = cv.plano.x;
    Vista.PlanoY = cv.plano.y;
    Vista.PlanoZ = cv.plano.z;
    const Apontar a = Barra({1.5, -2, 7}, {4, 3, -1});
    const Apontar b = RegistoModelo(Apoio, {1.5, -2, 7}, {1.5, -2, 7});
    Selecciona(a);
    Selecciona(b);
    PontoBase = {0.5, 0.25, 2};
    RodaSeleccao(0);
    ASSERT_EQ(ContaRegistos(ListaModelo), 2);
    Aponta p = ListaModelo;
    for (const Apontar* r : {&a, &b}) {
      EXPECT_EQ(p->Tipos, r->Tipos);
      for (auto [q, s] : {std::pair{p->Pontos1, r->Pontos1}, std::pair{p->Pontos2, r->Pontos2}}) {
        EXPECT_NEAR(q.x, s.x, 1e-9);
        EXPECT_NEAR(q.y, s.y, 1e-9);
        EXPECT_NEAR(q.z, s.z, 1e-9);
      }
      p = p->Next;
    }
  }
}

TEST_F(Edicao, EmptySelectionInsertsNothing) {
  CopiaSeleccao(1, 2, 3);
  RodaSeleccao(30);
  EXPECT_EQ(EstendeElementos(), QString());
  EXPECT_TRUE(Modelo().empty());
}

TEST_F(Edicao, ExtendInPlanMovesTheNearerEndOntoTheLimit) {
  VistaPlanta();
  struct Caso {
    Ponto a, b;
  };
  for (const Caso& c : {Caso{{2, 5, 0}, {4, 5, 0}}, Caso{{-2, 5, 0}, {4, 5, 0}}, Caso{{4, 5, 0}, {2, 5, 0}}}) {
    SCOPED_TRACE(c.a.x);
    ReiniciaEstadoWorkspace();
    ReiniciaDesfazer();
    VistaPlanta();
    const Apontar limite = Barra({0, 0, 0}, {0, 10, 0});
    const Apontar viga = Barra(c.a, c.b);
    InsereGrupo({limite, viga});
    Selecciona(limite);
    Selecciona(viga);
    EXPECT_EQ(EstendeElementos(), QString());
    const std::string nova = c.a.x == 4 ? "0:@4,5,0-0,5,0" : "0:@0,5,0-4,5,0";
    EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", nova}));
    DesfazerUltimoGrupo();
    EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "0:@" + PontoCurto(c.a) + "-" + PontoCurto(c.b)}));
  }
}

TEST_F(Edicao, ExtendRefusesABarThatMissesTheLimitAndChangesNothing) {
  VistaPlanta();
  const Apontar limite = Barra({0, 0, 0}, {0, 10, 0});
  const Apontar encontra = Barra({2, 5, 0}, {4, 5, 0});
  const Apontar paralela = Barra({2, 0, 0}, {2, 4, 0});
  const Apontar acima = Barra({2, 7, 1}, {4, 7, 1});
  for (const Apontar* falha : {&paralela, &acima}) {
    ReiniciaEstadoWorkspace();
    VistaPlanta();
    InsereGrupo({limite, encontra, *falha});
    const Linhas antes = Modelo();
    const int nivel = NivelDesfazer;
    Selecciona(limite);
    Selecciona(encontra);
    Selecciona(*falha);
    EXPECT_EQ(EstendeElementos(), "Elements are coplanar or parallel");
    EXPECT_EQ(Modelo(), antes);
    EXPECT_EQ(NivelDesfazer, nivel);
  }
}

// A bar on the limit's own line (identical, reversed, or a hair above it in plan)
// has no meeting point: the lines' parameters would otherwise meet far along the line
// and the limit would be erased.
TEST_F(Edicao, ExtendRefusesABarAlongTheLimitAndTheLimitAlwaysStays) {
  const Apontar limite = Barra({0, 0, 0}, {1, 0, 0});
  for (const Apontar& igual :
       {Barra({0, 0, 0}, {1, 0, 0}), Barra({1, 0, 0}, {0, 0, 0}), Barra({0, 0, 0.0005}, {1, 0, 0.0005})}) {
    ReiniciaEstadoWorkspace();
    VistaPlanta();
    InsereGrupo({limite, igual});
    const Linhas antes = Modelo();
    const int nivel = NivelDesfazer;
    Selecciona(limite);
    Selecciona(igual);
    EXPECT_EQ(EstendeElementos(), "Elements are coplanar or parallel");
    EXPECT_EQ(Modelo(), antes);
    EXPECT_EQ(NivelDesfazer, nivel);
  }

  // A load on the limit picked after the extended bar: limit and load stay.
  ReiniciaEstadoWorkspace();
  VistaPlanta();
  const Apontar eixo = Barra({0, 0, 0}, {0, 10, 0});
  const Apontar viga = Barra({2, 5, 0}, {4, 5, 0});
  const Apontar carga = RegistoModelo(Cargas, {0, 0, 0}, {0, 10, 0}, "Q");
  InsereGrupo({eixo, viga, carga});
  Selecciona(eixo);
  Selecciona(viga);
  Selecciona(carga);
  EXPECT_EQ(EstendeElementos(), QString());
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "3:Q@0,0,0-0,10,0", "0:@0,5,0-4,5,0"}));
}

TEST_F(Edicao, ExtendLeavesABarAlreadyOnTheLimit) {
  VistaPlanta();
  const Apontar limite = Barra({0, 0, 0}, {0, 10, 0});
  const Apontar encostada = Barra({0, 2, 0}, {3, 2, 0});
  const Apontar curta = Barra({2, 5, 0}, {4, 5, 0});
  InsereGrupo({limite, encostada, curta});
  Selecciona(limite);
  Selecciona(encostada);
  Selecciona(curta);
  EXPECT_EQ(EstendeElementos(), QString());
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "0:@0,2,0-3,2,0", "0:@0,5,0-4,5,0"}));
  // The selection now starts past the limit and holds only the extended bar.
  ASSERT_EQ(ContaRegistos(ListaSeleccao), 1);
  EXPECT_EQ(ListaSeleccao->Pontos1.x, 2);

  // Alone, such a bar leaves the model as it was.
  ReiniciaEstadoWorkspace();
  VistaPlanta();
  InsereGrupo({limite, encostada});
  Selecciona(limite);
  Selecciona(encostada);
  EXPECT_EQ(EstendeElementos(), QString());
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "0:@0,2,0-3,2,0"}));
}

TEST_F(Edicao, ExtendDropsALeadingNonBarOnce) {
  VistaPlanta();
  const Apontar limite = Barra({0, 0, 0}, {0, 10, 0});
  const Apontar viga = Barra({2, 5, 0}, {4, 5, 0});
  InsereGrupo({limite, viga});
  Selecciona(RegistoModelo(Apoio, {9, 9, 9}, {9, 9, 9}));
  Selecciona(limite);
  Selecciona(viga);
  EXPECT_EQ(EstendeElementos(), QString());
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "0:@0,5,0-4,5,0"}));
}
// Lines parallel up to rounding, or a bar that is the limit drawn a second time a
// hair away, have no meeting point worth the name: the refusal, and the model, the
// undo level and the journal as they were, in every view.
TEST_F(Edicao, ExtendRefusesAFarMeetingPointAndANearCopyOfTheLimit) {
  struct Caso {
    const char* nome;
    Apontar limite, barra;
  };
  const Caso casos[] = {
      // What Rotate by -90 degrees leaves of a bar along y.
      {"rounding", Barra({5.2e-16, 0, 3}, {1.4e-15, 3, 3}), Barra({3, 0, 3}, {3, 4, 3})},
      {"slight angle", Barra({0, 0, 0}, {0, 3, 0}), Barra({3, 0, 0}, {3 + 1e-6, 4, 0})},
      {"near copy", Barra({4.50005, 6, 5.99998}, {4.50005, 2, 8.99998}), Barra({4.5, 6, 6}, {4.5, 2, 9})},
      {"near copy reversed", Barra({4.5, 6, 6}, {4.5, 2, 9}), Barra({4.50005, 2, 8.99998}, {4.50005, 6, 5.99998})},
  };
  const Ponto vistas[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  for (const Caso& c : casos)
    for (const Ponto& v : vistas) {
      SCOPED_TRACE(std::string(c.nome) + " view " + PontoCurto(v));
      ReiniciaEstadoWorkspace();
      ReiniciaDesfazer();
      Vista.VectorVista1 = v;
      InsereGrupo({c.limite, c.barra});
      const Linhas antes = Modelo();
      const int nivel = NivelDesfazer;
      const RegistoDesfazer* ultimo = UltimoDesfazer();
      Selecciona(c.limite);
      Selecciona(c.barra);
      EXPECT_EQ(EstendeElementos(), "Elements are coplanar or parallel");
      EXPECT_EQ(Modelo(), antes);
      EXPECT_EQ(NivelDesfazer, nivel);
      EXPECT_EQ(UltimoDesfazer(), ultimo);
    }
}

// Extend and Undo: one group takes back every change, so a further Undo takes back
// the insertion of the bars themselves.
TEST_F(Edicao, UndoTakesBackAWholeExtend) {
  VistaPlanta();
  const Apontar limite = Barra({0, 0, 0}, {0, 10, 0});
  InsereGrupo({limite});
  InsereGrupo({Barra({2, 5, 0}, {4, 5, 0}), Barra({-2, 7, 0}, {-4, 7, 0})});
  const Linhas antes = Modelo();
  Selecciona(limite);
  Selecciona(Barra({2, 5, 0}, {4, 5, 0}));
  Selecciona(Barra({-2, 7, 0}, {-4, 7, 0}));
  ASSERT_EQ(EstendeElementos(), QString());
  EXPECT_EQ(Modelo(), (Linhas{"0:@0,0,0-0,10,0", "0:@0,5,0-4,5,0", "0:@0,7,0--4,7,0"}));
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), antes);
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), Linhas{"0:@0,0,0-0,10,0"});
}

}  // namespace
