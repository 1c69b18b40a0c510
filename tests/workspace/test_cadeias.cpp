// Bar chains along a segment on small hand-built lists: containing bar, column
// searches, runs of bars, bars touched inside their length, covers of a segment.
#include "workspace/core/Cadeias.h"

#include "analysis/core/EstadoAnalise.h"
#include "libraries/FalhaNumerica.h"
#include "support/ListaTeste.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

bool MesmoPonto(const Ponto& a, const Ponto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

class Cadeias : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstadoAnalise(); }
  void TearDown() override { ReiniciaEstadoAnalise(); }

  // Appends to ListaCalculo and returns the record.
  static Aponta Calc(Def_Car tipo, Ponto p1, Ponto p2, double ang = 0) {
    Apontar r = Registo(tipo, p1, p2);
    r.Ang = ang;
    r.Texto[2] = "RC Beam";
    r.Int[2] = 0.3;
    r.Gravar = true;
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
};

TEST_F(Cadeias, BarContainingASegment) {
  Apontar seg = Registo(Elmnt, {2, 0, 0}, {5, 0, 0});
  Apontar destino;
  destino.Texto[1] = "mine";
  destino.Int[2] = 7;
  Aponta p = &destino;
  EXPECT_FALSE(ProcuraElementoContendo(&seg, p));  // empty calculation list
  Calc(Lajes, {0, 0, 0}, {10, 0, 0});
  EXPECT_FALSE(ProcuraElementoContendo(&seg, p));  // no bars
  Calc(Elmnt, {0, 0, 0}, {4, 0, 0});               // holds one end only
  Aponta barra = Calc(Elmnt, {10, 0, 0}, {0, 0, 0}, 30);
  ASSERT_TRUE(ProcuraElementoContendo(&seg, p));
  EXPECT_EQ(p, &destino);
  EXPECT_TRUE(MesmoPonto(destino.Pontos1, {10, 0, 0}));
  EXPECT_TRUE(MesmoPonto(destino.Pontos2, {0, 0, 0}));
  EXPECT_EQ(destino.Ang, 30);
  EXPECT_TRUE(destino.Texto[1] == "mine");  // nothing else is written
  EXPECT_TRUE(destino.Texto[2].empty());
  EXPECT_EQ(destino.Int[2], 7);
  EXPECT_FALSE(destino.Gravar);

  // The detour allowed is 0.001 m: 0.05 m beside the middle of the 10 m bar the
  // detour is 2 * (sqrt(25 + 0.0025) - 5) = 0.0005 m, at 0.08 m it is 0.00128 m.
  barra->Ang = 0;
  Apontar ao_lado = Registo(Elmnt, {5, 0.05, 0}, {1, 0, 0});
  EXPECT_TRUE(ProcuraElementoContendo(&ao_lado, p));
  ao_lado.Pontos1.y = 0.08;
  EXPECT_FALSE(ProcuraElementoContendo(&ao_lado, p));
}

TEST_F(Cadeias, ColumnsThroughAPoint) {
  ListaTeste l;
  Aponta baixo = l.Junta(Elmnt, {0, 0, 0}, {0, 0, 3}, {"", "RC Column", "", "", "", "Dim"});
  l.Junta(Elmnt, {0, 0, 3}, {4, 0, 3}, {"", "RC Beam", "", "", "", "Dim"});
  Aponta naoDim = l.Junta(Elmnt, {0, 0, 3}, {0, 0, 6}, {"", "RC Column", "", "", "", "Not Dim"});
  Aponta cima = l.Junta(Elmnt, {0, 0, 6}, {0, 0, 3}, {"", "RC Column", "", "", "", "Dim"});
  const Ponto Q = baixo->Pontos1;
  const double Dist = 0.09999;
  struct Caso {
    const char* nome;
    Ponto P;
    Aponta dim, comNome;  // nullptr: not found
  } casos[] = {
      {"at the joint", {0, 0, 3}, cima, baixo},
      {"0.05 m below the joint", {0, 0, 2.95}, nullptr, baixo},   // on the lower column only
      {"0.1 m below the joint", {0, 0, 2.9}, nullptr, nullptr},    // not closer than Dist to an end
      {"beside the column", {0.001, 0, 3}, nullptr, nullptr},     // off the line
      {"at the top", {0, 0, 6}, cima, naoDim},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Aponta p = nullptr;
    EXPECT_EQ(ProcuraElementoDim(l.cabeca, Q, c.P, Elmnt, "RC Column", Dist, p), c.dim != nullptr);
    EXPECT_EQ(p, c.dim);
    p = nullptr;
    EXPECT_EQ(ProcuraElementoComNome(l.cabeca, c.P, "RC Column", Elmnt, Dist, p), c.comNome != nullptr);
    EXPECT_EQ(p, c.comNome);
  }
  Aponta p = nullptr;
  EXPECT_TRUE(ProcuraElementoComNome(l.cabeca, {0, 0, 3}, "RC Beam", Elmnt, Dist, p));
  EXPECT_FALSE(ProcuraElementoComNome(l.cabeca, {0, 0, 3}, "RC Beam", Cargas, Dist, p));
}

TEST_F(Cadeias, FollowingARun) {
  Calc(Elmnt, {0, 0, 0}, {1, 0, 0});
  Aponta b2 = Calc(Elmnt, {1, 0, 0}, {2, 0, 0}, 12);
  Aponta b3 = Calc(Elmnt, {2, 0, 0}, {3, 0, 0});
  Apontar trabalho;
  Aponta p = &trabalho;
  int n = 0;
  ASSERT_TRUE(ProcuraEntidadeNoExtremo(ListaCalculo, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, Elmnt, p, n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(p, &trabalho);
  EXPECT_TRUE(MesmoPonto(trabalho.Pontos1, b2->Pontos1));
  EXPECT_EQ(trabalho.Ang, 12);
  EXPECT_TRUE(trabalho.Texto[2] == "RC Beam");
  EXPECT_FALSE(trabalho.Gravar);
  EXPECT_EQ(trabalho.Next, b3);

  ASSERT_TRUE(ProcuraEntidadeNoExtremo(trabalho.Next, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, Elmnt, p, n));
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(MesmoPonto(trabalho.Pontos2, {3, 0, 0}));
  EXPECT_EQ(trabalho.Next, FimDaLista(ListaCalculo));

  // End of the run: n and the work record stay.
  Aponta fimRun = trabalho.Next;
  EXPECT_FALSE(ProcuraEntidadeNoExtremo(fimRun, {2, 0, 0}, {3, 0, 0}, {3, 0, 0}, Elmnt, p, n));
  EXPECT_FALSE(ProcuraEntidadeNoExtremo(ListaCalculo, {0, 0, 0}, {3, 0, 0}, {3, 0, 0}, Elmnt, p, n));
  EXPECT_EQ(n, 3);
  EXPECT_TRUE(MesmoPonto(trabalho.Pontos2, {3, 0, 0}));
  EXPECT_EQ(trabalho.Next, fimRun);
}

TEST_F(Cadeias, RunVariantsCountEveryRecordOfTheKind) {
  ListaTeste l;
  l.Junta(Cargas, {1, 0, 0}, {0, 0, 0});  // other kinds are not counted
  Aponta contorno = l.Junta(Elmnt, {0, 0, 0}, {1, 0, 0}, {"", "", "Contorno"});
  Aponta interior = l.Junta(Elmnt, {1, 0, 0}, {2, 0, 0}, {"", "", "N Contorno"});
  Aponta livre = l.Junta(Elmnt, {1, 0, 0}, {1, 1, 0}, {"", "", ""});
  const Ponto X{1, 0, 0};
  struct Caso {
    const char* nome;
    bool (*f)(Aponta, Ponto, Ponto, Ponto, Def_Car, Aponta&, int&);
    int nEntrada, nSaida;
    Aponta achado;
  } casos[] = {
      {"all", ProcuraEntidadeNoExtremo, 5, 6, contorno},
      {"without boundary", ProcuraEntidadeNoExtremoSemContorno, 50, 3, livre},
      {"interior", ProcuraEntidadeNoExtremoNContorno, 10, 12, interior},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Apontar trabalho;
    Aponta p = &trabalho;
    int n = c.nEntrada;
    // A = B = P: a degenerate segment; only a zero-length record at P would lie on it.
    ASSERT_TRUE(c.f(l.cabeca, X, X, X, Elmnt, p, n));
    EXPECT_EQ(n, c.nSaida);
    EXPECT_EQ(trabalho.Next, c.achado->Next);
    EXPECT_TRUE(trabalho.Texto[3] == c.achado->Texto[3]);
  }

  // A run from A to B skips the records lying on it in that direction only.
  Apontar trabalho;
  Aponta p = &trabalho;
  int n = 0;
  ASSERT_TRUE(ProcuraEntidadeNoExtremo(l.cabeca, {0, 0, 0}, {1, 0, 0}, X, Elmnt, p, n));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(trabalho.Next, interior->Next);
  n = 0;
  ASSERT_TRUE(ProcuraEntidadeNoExtremo(l.cabeca, {1, 0, 0}, {0, 0, 0}, X, Elmnt, p, n));
  EXPECT_EQ(n, 1);  // the record drawn 0 -> 1 does not run from A to B
}

// With the bars' ends indexed, every search from every record of the list gives the walk's record and count:
// a grid of bars with loads between them, runs along and across it, each variant, a list with a bar end
// that is not a number (walked), and a search from a record of another list (walked).
TEST_F(Cadeias, RunSearchesWithTheEndsIndexedMatchTheWalk) {
  ListaTeste l;
  const char* papeis[3] = {"", "Contorno", "N Contorno"};
  int k = 0;
  for (int i = 0; i <= 3; ++i)
    for (int j = 0; j <= 3; ++j) {
      const double x = i, y = j;
      l.Junta(Elmnt, {x, y, 0}, {x + 1, y, 0}, {"", "", papeis[k++ % 3]});
      l.Junta(Cargas, {x, y, 0}, {x + 1, y, 0});
      l.Junta(Elmnt, {x, y + 1, 0}, {x, y, 0}, {"", "", papeis[k++ % 3]});  // drawn against the axis
      l.Junta(Elmnt, {x + 0.5, y, 0}, {x + 0.5, y, 3}, {"", "", papeis[k++ % 3]});  // a column mid-bar
    }
  l.Junta(Elmnt, {1.0004, 1, 0}, {1.0004, 1, -2});  // an end within 0.001 of a node
  using Busca = bool (*)(Aponta, Ponto, Ponto, Ponto, Def_Car, Aponta&, int&);
  const Busca buscas[3] = {ProcuraEntidadeNoExtremo, ProcuraEntidadeNoExtremoSemContorno,
                           ProcuraEntidadeNoExtremoNContorno};
  struct Corrida {
    Ponto A, B, P;
  };
  const Corrida corridas[] = {{{0, 1, 0}, {2, 1, 0}, {2, 1, 0}}, {{0, 1, 0}, {2, 1, 0}, {0, 1, 0}},
                              {{1, 0, 0}, {1, 3, 0}, {1, 3, 0}}, {{1.5, 1, 0}, {1.5, 1, 3}, {1.5, 1, 0}},
                              {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}},   {{7, 7, 7}, {8, 8, 8}, {8, 8, 8}}};
  // Every answer of every search from every record, as (record found, count).
  const auto respostas = [&](Aponta lista) {
    std::vector<std::pair<Aponta, int>> r;
    for (Busca f : buscas)
      for (const Corrida& c : corridas)
        for (Aponta inicio = lista; inicio; inicio = inicio->Next) {
          Apontar trabalho;
          Aponta p = &trabalho;
          int n = 7;
          const bool achou = f(inicio, c.A, c.B, c.P, Elmnt, p, n);
          r.emplace_back(achou ? trabalho.Next : nullptr, n);
        }
    return r;
  };
  const auto andando = respostas(l.cabeca);
  int achadas = 0;
  for (const auto& [registo, n] : andando) achadas += registo != nullptr;
  EXPECT_GT(achadas, 100);
  {
    const BarrasNosExtremos indice(l.cabeca);
    EXPECT_EQ(respostas(l.cabeca), andando);
    ListaTeste outra;
    outra.Junta(Elmnt, {0, 1, 0}, {2, 1, 0});
    outra.Junta(Elmnt, {2, 1, 0}, {2, 2, 0});
    Apontar trabalho;
    Aponta p = &trabalho;
    int n = 0;
    ASSERT_TRUE(ProcuraEntidadeNoExtremo(outra.cabeca, {0, 1, 0}, {2, 1, 0}, {2, 1, 0}, Elmnt, p, n));
    EXPECT_EQ(n, 2);
  }
  Aponta estranha = l.Junta(Elmnt, {nan, 0, 0}, {1, 1, 0});
  {
    const BarrasNosExtremos indice(l.cabeca);
    Apontar trabalho;
    Aponta p = &trabalho;
    int n = 0;
    EXPECT_THROW(ProcuraEntidadeNoExtremo(estranha, {0, 1, 0}, {2, 1, 0}, {2, 1, 0}, Elmnt, p, n), FalhaNumerica);
  }
}

TEST_F(Cadeias, BarTouchedInsideItsLength) {
  const Apontar barra = Registo(Elmnt, {0, 0, 0}, {10, 0, 0});
  struct Caso {
    const char* nome;
    std::vector<Apontar> lista;
    Def_Car tipo;
    bool achado;
    Ponto P;
    bool falta1, falta2;
  } casos[] = {
      {"crossing bar", {barra, Registo(Elmnt, {4, 0, 0}, {4, 3, 0})}, Elmnt, true, {4, 0, 0}, true, true},
      {"first piece exists",
       {Registo(Elmnt, {0, 0, 0}, {4, 0, 0}), barra, Registo(Elmnt, {4, 0, 0}, {4, 3, 0})},
       Elmnt, true, {4, 0, 0}, false, true},
      {"second piece exists, reversed",
       {Registo(Elmnt, {4, 3, 0}, {4, 0, 0}), Registo(Elmnt, {10, 0, 0}, {4, 0, 0})},
       Elmnt, true, {4, 0, 0}, true, false},
      {"load touching, bar pieces looked for",
       {Registo(Cargas, {4, 3, 0}, {4, 0, 0}), Registo(Elmnt, {0, 0, 0}, {4, 0, 0})},
       Cargas, true, {4, 0, 0}, false, true},
      {"5 mm beside the line: detour 5.2e-6", {Registo(Elmnt, {4, 0.005, 0}, {4, 3, 0})}, Elmnt, true,
       {4, 0.005, 0}, true, true},
      {"10 mm beside the line: detour 2.1e-5", {Registo(Elmnt, {4, 0.01, 0}, {4, 3, 0})}, Elmnt, false,
       {0, 0, 0}, false, false},
      {"meets at an end only", {Registo(Elmnt, {10, 0, 0}, {10, 3, 0})}, Elmnt, false, {0, 0, 0}, false, false},
      {"lies inside", {Registo(Elmnt, {6, 0, 0}, {2, 0, 0})}, Elmnt, false, {0, 0, 0}, false, false},
      {"other kind", {Registo(Apoio, {4, 0, 0}, {4, 0, 0})}, Elmnt, false, {0, 0, 0}, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ListaTeste l;
    for (const Apontar& r : c.lista) l.Junta(r);
    Ponto P{7, 7, 7};
    bool f1 = true, f2 = true;
    EXPECT_EQ(ProcuraInterseccaoBarra(l.cabeca, &barra, P, c.tipo, f1, f2), c.achado);
    EXPECT_TRUE(MesmoPonto(P, c.P));
    EXPECT_EQ(f1, c.falta1);
    EXPECT_EQ(f2, c.falta2);
  }
}

TEST_F(Cadeias, CoverOfASegment) {
  const Apontar seg = Registo(Elmnt, {0, 0, 0}, {10, 0, 0});
  Calc(Lajes, {0, 0, 0}, {10, 0, 0});
  Calc(Elmnt, {0, 0, 0}, {4, 0, 0}, 15);
  Calc(Elmnt, {0, 0, 0}, {0, 5, 0});  // not on the segment
  Aponta seis = Calc(Elmnt, {10, 0, 0}, {4, 0, 0}, 20);

  Aponta pecas = nullptr;
  ASSERT_TRUE(DecompoeEmElementos(&seg, pecas));
  ASSERT_NE(pecas, nullptr);
  ASSERT_NE(pecas->Next, nullptr);
  ASSERT_NE(pecas->Next->Next, nullptr);
  EXPECT_EQ(pecas->Next->Next->Next, nullptr);  // two pieces and the end record
  EXPECT_EQ(pecas->Int[1], 1);
  EXPECT_EQ(pecas->Ang, 15);
  EXPECT_TRUE(MesmoPonto(pecas->Pontos2, {4, 0, 0}));
  EXPECT_EQ(pecas->Next->Int[1], -1);
  EXPECT_TRUE(MesmoPonto(pecas->Next->Pontos1, {10, 0, 0}));
  EXPECT_EQ(pecas->Next->Ang, 20);
  // A piece carries geometry and the mark only.
  EXPECT_TRUE(pecas->Texto[2].empty());
  EXPECT_EQ(pecas->Int[2], 0);
  EXPECT_FALSE(pecas->Gravar);
  LibertaLista(pecas);

  Aponta p = nullptr;
  ASSERT_TRUE(DecompoeEmElementos2(&seg, p));
  EXPECT_EQ(p, seis);
  p = nullptr;
  ASSERT_TRUE(DecompoeEmElementos3(&seg, p));
  EXPECT_EQ(p, seis);
}

// Which bars complete the 10 m segment (0,0,0)-(10,0,0), for each decomposition.
TEST_F(Cadeias, CoverCases) {
  const Apontar seg = Registo(Elmnt, {0, 0, 0}, {10, 0, 0});
  struct Caso {
    const char* nome;
    std::vector<Apontar> barras;
    int completa1, completa3;  // 1-based bar that completes the cover; 0: no cover
    int pecas;                 // pieces of the first decomposition
  } casos[] = {
      {"4 m and 5 m", {Registo(Elmnt, {0, 0, 0}, {4, 0, 0}), Registo(Elmnt, {4, 0, 0}, {9, 0, 0})}, 0, 0, 0},
      {"bar equal to the segment", {Registo(Elmnt, {10, 0, 0}, {0, 0, 0})}, 0, 1, 0},
      {"overlap pushes past", {Registo(Elmnt, {0, 0, 0}, {4, 0, 0}), Registo(Elmnt, {2, 0, 0}, {6, 0, 0}),
                               Registo(Elmnt, {6, 0, 0}, {10, 0, 0})}, 0, 0, 0},
      {"overlap after the cover", {Registo(Elmnt, {0, 0, 0}, {4, 0, 0}), Registo(Elmnt, {4, 0, 0}, {10, 0, 0}),
                                   Registo(Elmnt, {2, 0, 0}, {6, 0, 0})}, 2, 2, 2},
      {"pieces in list order", {Registo(Elmnt, {6, 0, 0}, {10, 0, 0}), Registo(Elmnt, {6, 0, 0}, {0, 0, 0})},
       2, 2, 2},
      {"no bars", {}, 0, 0, 0},
      // A parallel bar a centimetre away makes a detour of 2.4e-5 m only, but is not on it.
      {"parallel bar 1 cm away counts nothing",
       {Registo(Elmnt, {0, 0, 0}, {4, 0, 0}), Registo(Elmnt, {3, 0.01, 0}, {7, 0.01, 0}),
        Registo(Elmnt, {4, 0, 0}, {10, 0, 0})},
       3, 3, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoAnalise();
    std::vector<Aponta> barras;
    for (const Apontar& b : c.barras) barras.push_back(Calc(Elmnt, b.Pontos1, b.Pontos2));
    const auto esperado = [&](int i) { return i ? barras[i - 1] : nullptr; };

    Apontar anterior;
    Aponta lista = &anterior;  // stays on failure
    EXPECT_EQ(DecompoeEmElementos(&seg, lista), c.completa1 != 0);
    if (c.completa1) {
      EXPECT_EQ(ContaRegistos(lista), c.pecas);
      LibertaLista(lista);
    } else {
      EXPECT_EQ(lista, &anterior);
    }
    Aponta p = &anterior;
    EXPECT_EQ(DecompoeEmElementos2(&seg, p), c.completa1 != 0);
    EXPECT_EQ(p, c.completa1 ? esperado(c.completa1) : &anterior);
    p = &anterior;
    EXPECT_EQ(DecompoeEmElementos3(&seg, p), c.completa3 != 0);
    EXPECT_EQ(p, c.completa3 ? esperado(c.completa3) : &anterior);
  }
}

TEST_F(Cadeias, TinySegmentStopsAtTheFirstBar) {
  const Apontar seg = Registo(Elmnt, {0, 0, 0}, {0.00005, 0, 0});
  Calc(Cargas, {0, 0, 0}, {1, 0, 0});
  Aponta primeira = Calc(Elmnt, {5, 5, 5}, {6, 6, 6});
  Calc(Elmnt, {0, 0, 0}, {0.00005, 0, 0});
  Aponta lista = nullptr;
  ASSERT_TRUE(DecompoeEmElementos(&seg, lista));
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(lista->Next, nullptr);  // no pieces
  LibertaLista(lista);
  Aponta p = nullptr;
  ASSERT_TRUE(DecompoeEmElementos2(&seg, p));
  EXPECT_EQ(p, primeira);
}

TEST_F(Cadeias, NaNInAPlainComparisonThrows) {
  ListaTeste l;
  l.Junta(Elmnt, {nan, 0, 0}, {4, 3, 0});
  const Apontar barra = Registo(Elmnt, {0, 0, 0}, {10, 0, 0});
  Ponto P;
  bool f1, f2;
  EXPECT_THROW(ProcuraInterseccaoBarra(l.cabeca, &barra, P, Elmnt, f1, f2), FalhaNumerica);
  Apontar trabalho;
  Aponta p = &trabalho;
  int n = 0;
  EXPECT_THROW(ProcuraEntidadeNoExtremo(l.cabeca, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, Elmnt, p, n), FalhaNumerica);
  EXPECT_EQ(n, 0);
  // The guarded decompositions read a NaN as distance 0 and go on.
  Calc(Elmnt, {nan, 0, 0}, {4, 3, 0});
  EXPECT_FALSE(DecompoeEmElementos2(&barra, p));
}
}  // namespace
