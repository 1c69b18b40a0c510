// Entity list queries on small hand-built lists: counts, bar numbers, copies,
// searches by both ends and near a point.
#include "workspace/core/Consultas.h"

#include "support/ListaTeste.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {
// NaN coordinates and distances drive the FalhaNumerica test at the end.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Exact comparison: a copy is expected to carry the coordinates unchanged.
bool MesmoPonto(const Ponto& a, const Ponto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// On an empty list every count is 0, the index is 0, and every search returns false without moving
// p or writing into caller.
TEST(Consultas, EmptyListFindsNothing) {
  ListaTeste l;
  Apontar alvo = Registo(Elmnt, {0, 0, 0}, {1, 0, 0});
  Aponta Pont = &alvo;
  EXPECT_EQ(ContaElementos(l.cabeca) + ContaPilaresBetao(l.cabeca) + ContaApoios(l.cabeca) +
                ContaCombinacoes(l.cabeca) + ContaLajes(l.cabeca) + ContaCargas(l.cabeca) +
                ContaNomesLaje(l.cabeca),
            0);
  EXPECT_EQ(IndiceEntidade(l.cabeca, Pont, Elmnt), 0);

  Apontar caller;
  caller.Texto[1] = "mine";
  Aponta p = &caller;
  EXPECT_FALSE(ProcuraCopiaEntidade(l.cabeca, Pont, Elmnt, p));
  EXPECT_FALSE(ProcuraEntidade(l.cabeca, Pont, Elmnt, p));
  EXPECT_FALSE(ProcuraCopiaEntidadeExacta(l.cabeca, Pont, Elmnt, p));
  EXPECT_FALSE(ProcuraEntidadeIgual(l.cabeca, Pont, Elmnt, p));
  EXPECT_FALSE(ProcuraCopiaApoioContinuo(l.cabeca, Pont, p));
  EXPECT_FALSE(ExisteEntidadeNoPonto(l.cabeca, {0, 0, 0}, Elmnt, 1));
  EXPECT_FALSE(ProcuraEntidadeNoPonto(l.cabeca, {0, 0, 0}, Elmnt, 1, p));
  EXPECT_FALSE(ProcuraPilarNoPonto(l.cabeca, {0, 0, 0}, Elmnt, 1, p));
  EXPECT_FALSE(ProcuraApoioNaBarra(l.cabeca, Pont, p, 1));
  EXPECT_FALSE(ProcuraApoioNoPonto(l.cabeca, Pont, p, 1));
  EXPECT_FALSE(ProcuraApoioDaBarra(l.cabeca, "", p));
  EXPECT_FALSE(ProcuraLaje(l.cabeca, Lajes, p, ""));
  EXPECT_EQ(p, &caller);
  EXPECT_TRUE(caller.Texto[1] == "mine");

  // With no matching bar number, CopiaEntidadeN points p at the list's end record and leaves
  // caller alone.
  CopiaEntidadeN(l.cabeca, 1, Elmnt, p);
  EXPECT_EQ(p, l.fim);
  EXPECT_TRUE(caller.Texto[1] == "mine");
  EXPECT_EQ(l.fim->Next, nullptr);
}

TEST(Consultas, CountsByKind) {
  ListaTeste l;
  l.Junta(Elmnt, {}, {1, 0, 0}, {"", "RC Column"});
  l.Junta(Elmnt, {}, {1, 0, 0}, {"", "RC Beam"});
  // ContaPilaresBetao matches the text exactly, so "RC column" with a small c is not counted.
  l.Junta(Elmnt, {}, {1, 0, 0}, {"", "RC column"});  // texts compare exactly
  l.Junta(Apoio, {}, {});
  l.Junta(ApoC, {}, {1, 0, 0});
  l.Junta(Cargas, {}, {1, 0, 0});
  l.Junta(Pontual, {}, {});
  l.Junta(Pontual, {}, {});
  l.Junta(Comb, {}, {});
  l.Junta(Lajes, {}, {1, 0, 0}, {"A"});
  l.Junta(CargasLaje, {}, {});
  EXPECT_EQ(ContaElementos(l.cabeca), 3);
  EXPECT_EQ(ContaPilaresBetao(l.cabeca), 1);
  EXPECT_EQ(ContaApoios(l.cabeca), 1);
  EXPECT_EQ(ContaCombinacoes(l.cabeca), 1);
  EXPECT_EQ(ContaLajes(l.cabeca), 1);
  EXPECT_EQ(ContaCargas(l.cabeca), 3);
  EXPECT_EQ(ContaElementos(l.cabeca->Next), 2);  // the walk starts where it is told
}

// ContaNomesLaje counts runs of equal, non-empty names among Lajes records: A,A,B,B,A gives 3
// because A starts a new run; empty names never count, and the comparison is case-sensitive.
TEST(Consultas, FloorNamesCountRuns) {
  struct Caso {
    std::initializer_list<const char*> nomes;
    int floors;
  } casos[] = {
      {{"A", "A", "B", "B", "A"}, 3},
      {{"A", "A", "B", "B"}, 2},
      {{"", "A", "A"}, 1},
      {{"", ""}, 0},
      {{"A", "a"}, 2},
  };
  for (const auto& c : casos) {
    ListaTeste l;
    for (const char* n : c.nomes) {
      l.Junta(Lajes, {}, {1, 0, 0}, {n});
      l.Junta(Elmnt, {}, {1, 0, 0}, {"Z"});  // other kinds between the edges do not break a run
    }
    EXPECT_EQ(ContaNomesLaje(l.cabeca), c.floors);
  }
}

// A load and a continuous support on the ends (0,0,0)-(5,0,0); the searched segment
// is shifted and/or reversed.
TEST(Consultas, SearchesByEndsToleranceAndOrientation) {
  // Expected results per search. The loose searches accept a 0.0009 offset and a reversed segment
  // but not 0.001; the exact search allows only the 0.00009 offset. Igual and exacta need the same
  // orientation, and the continuous search takes a reversal but not a 0.0009 offset.
  struct Caso {
    const char* nome;
    Ponto a, b;
    bool copia, procura, igual, exacta, continuo;
    // IndiceEntidade gives 1 only for a match in the same orientation within the loose offset, and
    // 0 otherwise.
    int indice;
  } casos[] = {
      {"same", {0, 0, 0}, {5, 0, 0}, true, true, true, true, true, 1},
      {"reversed", {5, 0, 0}, {0, 0, 0}, true, true, false, false, true, 0},
      {"0.0009 off", {0.0009, 0, 0}, {5, 0, 0}, true, true, true, false, false, 1},
      {"0.0009 off reversed", {5, 0, 0}, {0, 0.0009, 0}, true, true, false, false, false, 0},
      {"0.00009 off", {0, 0, 0.00009}, {5, 0, 0}, true, true, true, true, true, 1},
      {"0.001 off", {0.001, 0, 0}, {5, 0, 0}, false, false, false, false, false, 0},
      {"0.001 off at the far end", {0, 0, 0}, {5, 0.001, 0}, false, false, false, false, false, 0},
  };
  ListaTeste l;
  // The Elmnt record comes first, so the Cargas searches must skip other kinds.
  l.Junta(Elmnt, {0, 0, 0}, {5, 0, 0});
  Aponta carga = l.Junta(Cargas, {0, 0, 0}, {5, 0, 0}, {"Q1"});
  Aponta apc = l.Junta(ApoC, {0, 0, 0}, {5, 0, 0}, {"ApoioCont"});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Apontar seg = Registo(Elmnt, c.a, c.b);
    Apontar destino;
    Aponta p = &destino;
    EXPECT_EQ(ProcuraCopiaEntidade(l.cabeca, &seg, Cargas, p), c.copia);
    EXPECT_EQ(ProcuraCopiaEntidadeExacta(l.cabeca, &seg, Cargas, p), c.exacta);
    EXPECT_EQ(ProcuraCopiaApoioContinuo(l.cabeca, &seg, p), c.continuo);
    EXPECT_EQ(p, &destino);  // the copying searches never redirect
    EXPECT_EQ(IndiceEntidade(l.cabeca, &seg, Cargas), c.indice);
    // p is cleared so the check below tells whether the search set it to the found record.
    p = nullptr;
    EXPECT_EQ(ProcuraEntidade(l.cabeca, &seg, Cargas, p), c.procura);
    EXPECT_EQ(p, c.procura ? carga : nullptr);
    p = nullptr;
    EXPECT_EQ(ProcuraEntidadeIgual(l.cabeca, &seg, Cargas, p), c.igual);
    EXPECT_EQ(p, c.igual ? carga : nullptr);
  }
  (void)apc;
}

TEST(Consultas, EntityCopyKeepsFlagsLinksAndOrientation) {
  ListaTeste l;
  Apontar carga = Registo(Cargas, {0, 0, 0}, {5, 0, 0});
  carga.Gravar = carga.Visivel = carga.Calcular = true;
  carga.Ang = 30;
  for (int i = 1; i <= 16; ++i) carga.Int[i] = i * 1.5;
  for (int i = 1; i <= 6; ++i) carga.Texto[i] = std::string(1, char('a' + i));
  l.Junta(carga);
  Apontar apc = carga;
  apc.Tipos = ApoC;
  apc.Gravar = false;  // flags True? False? True? to see them copied one by one
  apc.Calcular = true;
  apc.Visivel = false;
  l.Junta(apc);

  // Destination: the end record of another list.
  ListaTeste outra;
  // After the copy p->Last still points to antes and Next is null, so copying into a list's end
  // record keeps that record's links.
  Aponta antes = outra.Junta(Elmnt, {}, {1, 0, 0});
  Aponta p = outra.fim;
  Apontar invertida = Registo(Elmnt, {5, 0, 0}, {0, 0, 0});
  ASSERT_TRUE(ProcuraCopiaEntidade(l.cabeca, &invertida, Cargas, p));
  EXPECT_EQ(p, outra.fim);
  EXPECT_EQ(p->Tipos, Cargas);
  EXPECT_TRUE(MesmoPonto(p->Pontos1, {0, 0, 0}));  // the record's orientation, not the search's
  EXPECT_TRUE(MesmoPonto(p->Pontos2, {5, 0, 0}));
  EXPECT_EQ(p->Ang, 30);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(p->Int[i], i * 1.5);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(p->Texto[i] == carga.Texto[i]);
  EXPECT_FALSE(p->Gravar || p->Visivel || p->Calcular);
  EXPECT_EQ(p->Next, nullptr);
  EXPECT_EQ(p->Last, antes);

  // The continuous support brings its own kind and flags.
  Apontar destino;
  destino.Gravar = true;
  p = &destino;
  ASSERT_TRUE(ProcuraCopiaApoioContinuo(l.cabeca, &invertida, p));
  EXPECT_EQ(destino.Tipos, ApoC);
  EXPECT_FALSE(destino.Gravar);
  EXPECT_FALSE(destino.Visivel);
  EXPECT_TRUE(destino.Calcular);
  // 16 * 1.5 = 24, carried from carga through apc.
  EXPECT_EQ(destino.Int[16], 24.0);
  EXPECT_EQ(destino.Next, nullptr);
}

TEST(Consultas, BarNumbersAndCopyByNumber) {
  ListaTeste l;
  l.Junta(Elmnt, {0, 0, 0}, {1, 0, 0});
  l.Junta(Cargas, {0, 0, 0}, {2, 0, 0});
  l.Junta(Apoio, {0, 0, 0}, {0, 0, 0});
  Aponta segunda = l.Junta(Elmnt, {0, 0, 0}, {2, 0, 0}, {"second"});
  l.Junta(Pontual, {3, 0, 0}, {3, 0, 0});
  l.Junta(Lajes, {0, 0, 0}, {3, 0, 0});
  l.Junta(Elmnt, {0, 0, 0}, {3, 0, 0}, {"third"});
  l.Junta(Elmnt, {0, 0, 0}, {2, 0, 0}, {"twin"});  // same ends as the second bar

  // IndiceEntidade numbers Elmnt records only: "third" is the third Elmnt although it is the
  // seventh record, and the twin shares ends with the second bar, so the first match, 2, is
  // returned.
  Apontar terceira = Registo(Elmnt, {0, 0, 0}, {3, 0, 0});
  EXPECT_EQ(IndiceEntidade(l.cabeca, &terceira, Elmnt), 3);
  Apontar dupla = Registo(Elmnt, {0, 0, 0}, {2, 0, 0});
  EXPECT_EQ(IndiceEntidade(l.cabeca, &dupla, Elmnt), 2);
  // From the middle of the list the earlier records are not seen.
  EXPECT_EQ(IndiceEntidade(segunda->Next, &terceira, Elmnt), 1);
  EXPECT_EQ(IndiceEntidade(segunda->Next, &dupla, Elmnt), 2);

  // Two equal bars: every search gives the first.
  Apontar destino;
  Aponta p = &destino;
  ASSERT_TRUE(ProcuraCopiaEntidade(l.cabeca, &dupla, Elmnt, p));
  EXPECT_TRUE(destino.Texto[1] == "second");
  ASSERT_TRUE(ProcuraCopiaEntidadeExacta(l.cabeca, &dupla, Elmnt, p));
  EXPECT_TRUE(destino.Texto[1] == "second");
  ASSERT_TRUE(ProcuraEntidade(l.cabeca, &dupla, Elmnt, p));
  EXPECT_EQ(p, segunda);
  p = nullptr;
  ASSERT_TRUE(ProcuraEntidadeIgual(l.cabeca, &dupla, Elmnt, p));
  EXPECT_EQ(p, segunda);

  struct Caso {
    int n;
    const char* texto;  // nullptr: nothing copied, PontAp goes to the end record
  } casos[] = {{2, "second"}, {3, "third"}, {4, "twin"}, {0, nullptr}, {5, nullptr}, {-1, nullptr}};
  for (const auto& c : casos) {
    Apontar meu;
    meu.Texto[1] = "mine";
    meu.Gravar = true;
    p = &meu;
    // For n = 2, 3, 4 the n-th Elmnt is copied into meu and p stays put; for 0, 5 and -1 p moves
    // to the end record and neither meu nor that record's first text is written.
    CopiaEntidadeN(l.cabeca, c.n, Elmnt, p);
    if (c.texto) {
      EXPECT_EQ(p, &meu);
      EXPECT_TRUE(meu.Texto[1] == c.texto) << c.n;
      EXPECT_TRUE(meu.Gravar);
    } else {
      EXPECT_EQ(p, l.fim) << c.n;
      EXPECT_TRUE(meu.Texto[1] == "mine");
      EXPECT_TRUE(l.fim->Texto[1].empty());
    }
  }
}

TEST(Consultas, SearchesNearAPoint) {
  ListaTeste l;
  Aponta viga = l.Junta(Elmnt, {0, 0, 0}, {4, 0, 0}, {"", "RC Beam", "", "1"});
  Aponta pilar = l.Junta(Elmnt, {4, 0, 0}, {4, 0, 3}, {"", "RC Column", "", "2"});
  Aponta apoio1 = l.Junta(Apoio, {4, 0, 3}, {4, 0, 3});
  Aponta apoio2 = l.Junta(Apoio, {0, 0, 0}, {0, 0, 0});
  Aponta p = nullptr;

  // Strictly closer than Dist.
  EXPECT_TRUE(ExisteEntidadeNoPonto(l.cabeca, {4, 0, 0.0999}, Elmnt, 0.1));
  EXPECT_FALSE(ExisteEntidadeNoPonto(l.cabeca, {2, 0, 0.5}, Elmnt, 0.5));
  // (4,0,0) is an end of both the beam and the column; the beam, earlier in the list, is returned.
  EXPECT_TRUE(ProcuraEntidadeNoPonto(l.cabeca, {4, 0, 0}, Elmnt, 0.001, p));
  EXPECT_EQ(p, viga);
  EXPECT_TRUE(ProcuraEntidadeNoPonto(l.cabeca, {4, 0, 3}, Elmnt, 0.001, p));
  EXPECT_EQ(p, pilar);

  // Support at either end of a bar, or at its first point only.
  EXPECT_TRUE(ProcuraApoioNaBarra(l.cabeca, pilar, p, 0.001));
  EXPECT_EQ(p, apoio1);
  p = nullptr;
  // ProcuraApoioNoPonto looks only at Pontos1: the column starts at (4,0,0), where there is no
  // support, while the beam starts at (0,0,0), where apoio2 stands.
  EXPECT_FALSE(ProcuraApoioNoPonto(l.cabeca, pilar, p, 0.001));
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(ProcuraApoioNoPonto(l.cabeca, viga, p, 0.001));
  EXPECT_EQ(p, apoio2);

  // Support of a bar of a story: the first bar of that story with a support.
  p = nullptr;
  // The story is the fourth text of a bar: "2" picks the column, whose end holds apoio1, and "1"
  // picks the beam.
  EXPECT_TRUE(ProcuraApoioDaBarra(l.cabeca, "2", p));
  EXPECT_EQ(p, apoio1);
  EXPECT_TRUE(ProcuraApoioDaBarra(l.cabeca, "1", p));
  EXPECT_EQ(p, apoio2);
  p = nullptr;
  EXPECT_FALSE(ProcuraApoioDaBarra(l.cabeca, "3", p));
  EXPECT_FALSE(ProcuraApoioDaBarra(apoio1, "1", p));  // the bars lie before the start
  EXPECT_EQ(p, nullptr);
}

// At a node a record whose text is "RC Column" wins whichever order; with two beams or two columns
// the later record is returned. The third record lies farther than 0.01, so it is never chosen
// although it is a column.
TEST(Consultas, ColumnAtANode) {
  struct Caso {
    const char* nome;
    const char* f1;
    const char* f2;
    int esperado;  // 1 or 2: which record
  } casos[] = {
      {"beam then column", "RC Beam", "RC Column", 2},
      {"column then beam", "RC Column", "RC Beam", 1},
      {"two beams", "RC Beam", "Steel Beam", 2},
      {"two columns", "RC Column", "RC Column", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ListaTeste l;
    Aponta r1 = l.Junta(Elmnt, {0, 0, 0}, {2, 0, 0}, {"", c.f1});
    Aponta r2 = l.Junta(Elmnt, {2, 0, 0}, {2, 0, 3}, {"", c.f2});
    l.Junta(Elmnt, {5, 0, 0}, {6, 0, 0}, {"", "RC Column"});  // elsewhere
    Aponta p = nullptr;
    ASSERT_TRUE(ProcuraPilarNoPonto(l.cabeca, {2, 0, 0}, Elmnt, 0.01, p));
    EXPECT_EQ(p, c.esperado == 1 ? r1 : r2);
  }
}

TEST(Consultas, FloorByName) {
  ListaTeste l;
  // An Elmnt with the same name comes first; only the Lajes kind is searched.
  l.Junta(Elmnt, {0, 0, 0}, {1, 0, 0}, {"Slab 1"});
  Apontar borda = Registo(Lajes, {0, 0, 0}, {1, 0, 0});
  borda.Texto[1] = "Slab 1";
  borda.Texto[3] = "Maciça";
  borda.Int[2] = 2;
  borda.Gravar = true;
  l.Junta(borda);
  l.Junta(Lajes, {1, 0, 0}, {1, 1, 0}, {"Slab 1"});
  const std::string longo(30, 'L');
  l.Junta(Lajes, {0, 0, 0}, {1, 0, 0}, {longo.c_str()});  // stored as its first 25 characters

  Apontar destino;
  destino.Calcular = true;
  Aponta p = &destino;
  // The first Lajes record named exactly "Slab 1" is copied with its points, Texto[3] and Int[2];
  // borda's Gravar does not reach destino, and destino keeps its own Calcular.
  ASSERT_TRUE(ProcuraLaje(l.cabeca, Lajes, p, "Slab 1"));
  EXPECT_EQ(p, &destino);
  EXPECT_EQ(destino.Tipos, Lajes);
  EXPECT_TRUE(MesmoPonto(destino.Pontos2, {1, 0, 0}));  // the first edge
  EXPECT_TRUE(destino.Texto[3] == "Maciça");
  EXPECT_EQ(destino.Int[2], 2.0);
  EXPECT_FALSE(destino.Gravar);
  EXPECT_TRUE(destino.Calcular);

  Apontar intacto;
  p = &intacto;
  // The match is exact and case-sensitive: a trailing space, a prefix or a 30-character name do
  // not match, while the stored 25-character truncation does; Strng and QString names also work.
  for (const std::string& nome : std::vector<std::string>{"slab 1", "Slab 1 ", "Slab", std::string(30, 'L')})
    EXPECT_FALSE(ProcuraLaje(l.cabeca, Lajes, p, nome)) << nome;
  EXPECT_TRUE(ProcuraLaje(l.cabeca, Lajes, p, std::string(25, 'L')));
  EXPECT_TRUE(ProcuraLaje(l.cabeca, Lajes, p, Strng("Slab 1")));
  EXPECT_TRUE(ProcuraLaje(l.cabeca, Lajes, p, QString("Slab 1")));
}

// A NaN coordinate or distance that reaches a comparison throws FalhaNumerica, and p is left
// unchanged; records of other kinds are skipped before any measurement, so they do not throw.
TEST(Consultas, NaNReachingAComparisonThrows) {
  ListaTeste l;
  l.Junta(Cargas, {nan, 0, 0}, {5, 0, 0});
  Apontar seg = Registo(Cargas, {0, 0, 0}, {5, 0, 0});
  Apontar destino;
  Aponta p = &destino;
  EXPECT_THROW(ProcuraCopiaEntidade(l.cabeca, &seg, Cargas, p), FalhaNumerica);
  EXPECT_THROW(ProcuraEntidadeIgual(l.cabeca, &seg, Cargas, p), FalhaNumerica);
  EXPECT_THROW(IndiceEntidade(l.cabeca, &seg, Cargas), FalhaNumerica);
  EXPECT_THROW(ExisteEntidadeNoPonto(l.cabeca, {0, 0, 0}, Cargas, 1), FalhaNumerica);
  EXPECT_THROW(ExisteEntidadeNoPonto(l.cabeca, {0, 0, 0}, Cargas, nan), FalhaNumerica);
  // Records of other kinds are never measured.
  EXPECT_FALSE(ExisteEntidadeNoPonto(l.cabeca, {0, 0, 0}, Elmnt, 1));
  EXPECT_EQ(p, &destino);

  // The continuous-support search measures a NaN as distance 0.
  ListaTeste c;
  c.Junta(ApoC, {nan, 0, 0}, {5, 0, 0});
  // Here the NaN end counts as distance 0, so the record matches and its NaN coordinate is copied.
  EXPECT_TRUE(ProcuraCopiaApoioContinuo(c.cabeca, &seg, p));
  EXPECT_TRUE(std::isnan(destino.Pontos1.x));
}
}  // namespace
