// Deleting by coinciding ends and taking operations back with the undo journal.
#include "support/ModeloTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {
Apontar Barra(Ponto a, Ponto b) {
  Apontar r = RegistoModelo(Elmnt, a, b);
  r.Texto[2] = Strng("RC Beam");
  r.Int[2] = 0.3;
  r.Int[3] = 0.5;
  return r;
}
Apontar Carga(Ponto a, Ponto b, const char* nome, double q) {
  Apontar r = RegistoModelo(Cargas, a, b, nome);
  r.Texto[2] = Strng("Dead");
  r.Int[1] = r.Int[2] = q;
  r.Ang = 30;
  return r;
}

bool AlgumaFlag() { return EstruturaPreparada || RigidezCalculada || EsforcosCalculados || EnvolventeCalculada; }

class ApagarDesfazer : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
};

const Ponto O{0, 0, 0}, A{0, 0, 3}, B{5, 0, 3}, C{5, 0, 0};

TEST_F(ApagarDesfazer, EndsMatchInEitherOrientationStrictlyWithinTolerance) {
  struct Caso {
    Ponto p1, p2;
    bool apaga;
  };
  const Caso casos[] = {
      {O, A, true},
      {A, O, true},                          // reversed
      {{0.00009, 0, 0}, A, true},
      {{0.0001, 0, 0}, A, false},            // 0.0001 itself does not match
      {A, {0, 0.00009, 0}, true},            // reversed and offset
      {A, {0, 0.0001, 0}, false},
      {O, B, false},
  };
  for (const Caso& c : casos) {
    ReiniciaEstadoWorkspace();
    InsereGrupo({Barra(c.p1, c.p2)});
    Selecciona(Barra(O, A));
    Apagar(ListaModelo, Elmnt, false, "");
    EXPECT_EQ(ContaRegistos(ListaModelo), c.apaga ? 0 : 1)
        << c.p1.x << "," << c.p1.y << "," << c.p1.z << " - " << c.p2.x << "," << c.p2.y << "," << c.p2.z;
  }
}

TEST_F(ApagarDesfazer, KindRule) {
  struct Caso {
    Def_Car tipo;
    bool todos;
    const char* nome;
    std::vector<std::string> fica;
  };
  const std::string bar = "0:@0,0,0-0,0,3", dead = "3:Dead@0,0,0-0,0,3", live = "3:Live@0,0,3-0,0,0",
                    node = "1:ApoioSimples@0,0,0-0,0,0", other = "0:@5,0,0-5,0,3";
  const Caso casos[] = {
      {Elmnt, true, "", {node, other}},              // every kind on those ends; a node support is not on them
      {Elmnt, false, "", {dead, live, node, other}},  // bars only
      {Cargas, false, "Live", {bar, dead, node, other}},
      {Cargas, false, "Liv", {bar, dead, live, node, other}},  // exact name
      {Cargas, true, "", {bar, node, other}},  // Tipo Cargas never takes other kinds
      {Apoio, false, "", {bar, dead, live, node, other}},
  };
  for (const Caso& c : casos) {
    ReiniciaEstadoWorkspace();
    InsereGrupo({Barra(O, A), Carga(O, A, "Dead", 1), Carga(A, O, "Live", 2), RegistoModelo(Apoio, O, O, "ApoioSimples"),
            Barra(C, B)});
    Selecciona(Barra(O, A));
    Apagar(ListaModelo, c.tipo, c.todos, c.nome);
    EXPECT_EQ(Modelo(), c.fica) << int(c.tipo) << " " << c.todos << " " << c.nome;
  }
}

TEST_F(ApagarDesfazer, SupportMatchesSupportAtSameNode) {
  InsereGrupo({RegistoModelo(Apoio, A, A, "ApoioSimples"), RegistoModelo(Apoio, O, O, "ApoioSimples")});
  Selecciona(RegistoModelo(Apoio, A, A));
  Apagar(ListaModelo, Apoio, false, "");
  EXPECT_EQ(Modelo(), std::vector<std::string>{"1:ApoioSimples@0,0,0-0,0,0"});
}

TEST_F(ApagarDesfazer, HeadVariableAndModelHeadMove) {
  InsereGrupo({Barra(O, A), Barra(A, B)});
  Aponta segundo = ListaModelo->Next;
  Aponta cabeca = ListaModelo;  // a copy of the head, as some callers pass
  Selecciona(Barra(O, A));
  Apagar(cabeca, Elmnt, false, "");
  EXPECT_EQ(cabeca, segundo);
  EXPECT_EQ(ListaModelo, segundo);
  EXPECT_EQ(ListaModelo->Last, nullptr);
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  EXPECT_EQ(NivelDesfazer, 2);  // the model list was recognised
}

TEST_F(ApagarDesfazer, CounterAndFlags) {
  InsereGrupo({Barra(O, A)});
  // Empty selection: nothing deleted, counter unchanged, flags cleared.
  MarcaFlags();
  Apagar(ListaModelo, Elmnt, true, "");
  EXPECT_EQ(NivelDesfazer, 1);
  EXPECT_FALSE(AlgumaFlag());
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  // A selection that matches nothing still raises the counter.
  Selecciona(Barra(B, C));
  Apagar(ListaModelo, Elmnt, true, "");
  EXPECT_EQ(NivelDesfazer, 2);
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 1);  // the selection stays
  // The calculation list: deleted, no journal, counter unchanged, flags cleared.
  Apontar r = Carga(B, C, "PP", 1);
  InsertPontos(ListaCalculo, &r, 0, false);
  const RegistoDesfazer* ultimo = UltimoDesfazer();
  MarcaFlags();
  Apagar(ListaCalculo, Cargas, false, "PP");
  EXPECT_EQ(ContaRegistos(ListaCalculo), 0);
  EXPECT_EQ(UltimoDesfazer(), ultimo);
  EXPECT_EQ(NivelDesfazer, 2);
  EXPECT_FALSE(AlgumaFlag());
}

TEST_F(ApagarDesfazer, UndoAtZeroOnlyReports) {
  Selecciona(Barra(O, A));
  const ResultadoDesfazer r = DesfazerUltimoGrupo();
  EXPECT_EQ(r.linhas, QStringList{"1:=0"});
  EXPECT_FALSE(r.redesenhar);
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 1);
}

TEST_F(ApagarDesfazer, GroupsComeBackWholeNewestFirstAndCounterStopsAtOne) {
  InsereGrupo({Barra(O, A)});                // group 1
  InsereGrupo({Barra(A, B), Barra(B, C)});   // group 2
  Selecciona(Barra(O, A));
  MarcaFlags();
  ResultadoDesfazer r = DesfazerUltimoGrupo();
  EXPECT_EQ(r.linhas, (QStringList{"1:=2", "1:=2"}));
  EXPECT_TRUE(r.redesenhar);
  EXPECT_EQ(Modelo(), std::vector<std::string>{"0:@0,0,0-0,0,3"});
  EXPECT_EQ(NivelDesfazer, 1);
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 0);
  EXPECT_TRUE(EstruturaPreparada && EnvolventeCalculada);  // undo leaves the stage flags

  r = DesfazerUltimoGrupo();
  EXPECT_EQ(r.linhas, (QStringList{"1:=1", "1:=1"}));
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
  EXPECT_EQ(NivelDesfazer, 1);
  EXPECT_EQ(UltimoDesfazer(), nullptr);

  r = DesfazerUltimoGrupo();  // journal empty: only the level line
  EXPECT_EQ(r.linhas, QStringList{"1:=1"});
  EXPECT_EQ(NivelDesfazer, 1);

  InsereGrupo({Barra(C, O)});  // the next operation journals under 2
  EXPECT_EQ(UltimoDesfazer()->NumUndo, 2);
  DesfazerUltimoGrupo();
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
}

TEST_F(ApagarDesfazer, UndoOfInsertionRemovesOneExactRecord) {
  // Two loads on one bar, each its own group: undoing "Live" keeps "Dead".
  InsereGrupo({Barra(O, A)});
  InsereGrupo({Carga(O, A, "Dead", 1)});
  InsereGrupo({Carga(O, A, "Live", 2)});
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), (std::vector<std::string>{"0:@0,0,0-0,0,3", "3:Dead@0,0,0-0,0,3"}));

  // Two identical bars: undoing the second removes only the second (the last).
  ReiniciaEstadoWorkspace();
  Apontar primeira = Barra(O, B);
  primeira.Texto[4] = Strng("1");
  InsereGrupo({primeira});
  InsereGrupo({Barra(O, B)});
  DesfazerUltimoGrupo();
  ASSERT_EQ(ContaRegistos(ListaModelo), 1);
  EXPECT_EQ(ListaModelo->Texto[4], "1");

  // Orientation counts: undoing B->O leaves O->B.
  InsereGrupo({Barra(B, O)});
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), std::vector<std::string>{"0:@0,0,0-5,0,3"});
}

TEST_F(ApagarDesfazer, UndoOfEraseBringsBackEveryDeletedRecordWhole) {
  Apontar bar = Barra(O, A);
  bar.Ang = 15;
  bar.Int[16] = 2.5;
  bar.Texto[6] = Strng("Not Dim");
  InsereGrupo({Barra(C, B), bar, Carga(O, A, "Dead", 1.5), RegistoModelo(Apoio, O, O, "ApoioSimples"), Carga(A, O, "Live", 2)});
  const std::vector<std::string> antes = Modelo();
  // The bar picked twice: it must come back once.
  Selecciona(bar);
  Selecciona(bar);
  Apagar(ListaModelo, Elmnt, true, "");
  EXPECT_EQ(Modelo(), (std::vector<std::string>{"0:@5,0,0-5,0,3", "1:ApoioSimples@0,0,0-0,0,0"}));
  EXPECT_EQ(NivelDesfazer, 2);

  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), antes);  // bar and both loads back, in their places
  const Apontar& b = *ListaModelo->Next;
  EXPECT_EQ(b.Ang, 15);
  EXPECT_EQ(b.Int[16], 2.5);
  EXPECT_EQ(b.Int[2], 0.3);
  EXPECT_EQ(b.Texto[6], "Not Dim");
  EXPECT_TRUE(b.Gravar && b.Visivel && b.Calcular);
  const Apontar& live = *ListaModelo->Next->Next->Next->Next;
  EXPECT_EQ(live.Int[1], 2);
  EXPECT_EQ(live.Ang, 30);
  EXPECT_EQ(NivelDesfazer, 1);
}

TEST_F(ApagarDesfazer, EraseOfLoadsByNameCanBeUndone) {
  InsereGrupo({Barra(O, A), Carga(O, A, "Live", 2)});
  Selecciona(Barra(O, A));
  Apagar(ListaModelo, Cargas, false, "Live");
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  DesfazerUltimoGrupo();
  EXPECT_EQ(Modelo(), (std::vector<std::string>{"0:@0,0,0-0,0,3", "3:Live@0,0,0-0,0,3"}));
}

TEST_F(ApagarDesfazer, MoveIsOneGroup) {
  // A move: erase the bar and its load, then insert the moved copies, all under
  // the group the erase raised.
  InsereGrupo({Barra(O, A), Carga(O, A, "Dead", 1), Barra(A, B)});
  const std::vector<std::string> antes = Modelo();
  Selecciona(Barra(O, A));
  Apagar(ListaModelo, Elmnt, true, "");
  Apontar movida = Barra({1, 0, 0}, {1, 0, 3});
  Apontar carga = Carga({1, 0, 0}, {1, 0, 3}, "Dead", 1);
  InsertPontos(ListaModelo, &movida, NivelDesfazer, false);
  InsertPontos(ListaModelo, &carga, NivelDesfazer, false);
  EXPECT_EQ(NivelDesfazer, 2);
  ResultadoDesfazer r = DesfazerUltimoGrupo();
  EXPECT_EQ(r.linhas, (QStringList{"1:=2", "1:=2"}));
  EXPECT_EQ(Modelo(), antes);
  EXPECT_EQ(FimListaModelo, FimDaLista(ListaModelo));
  // The first group is still there and goes next.
  DesfazerUltimoGrupo();
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
}
}  // namespace

// Ends a hair either side of whole metres (where the search's cells meet), both
// orientations, a NaN end (which reads near everything) and an infinite one; the
// selection in the reverse order of the list. The records that go are exactly
// those the pair rule matches, and undo puts every one back in its place.
TEST_F(ApagarDesfazer, ManySelectedRecordsFollowThePairRuleAcrossWholeMetres) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  std::vector<Apontar> lista, seleccao;
  const double lados[] = {-0.00004, 0.0, 0.00004, 0.00012};
  for (int i = 0; i < 4; ++i)
    for (double d : lados) {
      const Ponto p{i + d, 1.0 - d, 3.0}, q{i + 1.0, 2.0 + d, 3.0 - d};
      lista.push_back(Barra(p, q));
      lista.push_back(Carga(q, p, "Live", 1));
    }
  lista.push_back(Barra({nan, 0, 0}, {1, 1, 1}));
  lista.push_back(Barra({7, 7, 7}, {8, 8, 8}));
  for (int i = 3; i >= 0; --i) {
    seleccao.push_back(Barra({i + 0.00003, 0.99997, 3.0}, {i + 1.00003, 2.0, 3.0}));
    seleccao.push_back(Barra({i + 1.0, 1.99996, 3.0}, {i - 0.00003, 1.00002, 3.0}));
  }
  seleccao.push_back(Barra({inf, 0, 0}, {2, 2, 2}));

  Aponta fim = FimDaLista(ListaModelo);
  for (const Apontar& r : lista) fim = AcrescentaNoFim(fim, r);
  FimListaModelo = fim;
  for (const Apontar& s : seleccao) Selecciona(s);
  auto foto = [] {
    std::vector<std::string> v;
    for (Aponta p = ListaModelo; p->Next; p = p->Next) {
      char b[200];
      std::snprintf(b, sizeof b, "%d %.17g %.17g %.17g %.17g %.17g %.17g", int(p->Tipos), p->Pontos1.x, p->Pontos1.y,
                    p->Pontos1.z, p->Pontos2.x, p->Pontos2.y, p->Pontos2.z);
      v.push_back(b);
    }
    return v;
  };
  const std::vector<std::string> antes = foto();
  std::vector<std::string> esperado;
  for (size_t k = 0; k < lista.size(); ++k) {
    bool vai = false;
    for (const Apontar& s : seleccao) vai = vai || ExtremosCoincidem(lista[k], s);
    if (!vai || lista[k].Tipos != Elmnt) esperado.push_back(antes[k]);
  }
  ASSERT_LT(esperado.size(), lista.size() - 4);  // the fixture deletes a good part of the list
  ASSERT_GT(esperado.size(), lista.size() / 2);

  Apagar(ListaModelo, Elmnt, false, "");
  EXPECT_EQ(foto(), esperado);
  DesfazerUltimoGrupo();
  EXPECT_EQ(foto(), antes);
}
