// Entity records, the lists with their end record, and the insertion routine.
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
class Registos : public ::testing::Test {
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

TEST_F(Registos, StrngCutsAndKeepsLatin1) {
  Strng s(std::string(30, 'a'));
  EXPECT_EQ(s.size(), 25);
  Strng m("Maciça");
  EXPECT_EQ(m.size(), 6);
  EXPECT_EQ(static_cast<unsigned char>(m.c[4]), 0xE7);
  EXPECT_EQ(m.toQString(), QString::fromUtf8("Maciça"));
  EXPECT_TRUE(m == "Maciça");
  Strng g(QString::fromUtf8("a\u0394b"));  // Greek capital delta is outside Latin-1
  EXPECT_EQ(g.latin1(), "a?b");
  // A character outside the Basic Multilingual Plane (two UTF-16 units) is one
  // character too, also for the 25-character cut; a lone surrogate is one "?".
  EXPECT_EQ(Strng("a\U0001F600b").latin1(), "a?b");
  EXPECT_EQ(Strng(QString::fromUtf8("\U0001D11E").repeated(30)).latin1(), std::string(25, '?'));
  EXPECT_EQ(Strng(std::string(24, 'x') + "\U0001F600z").latin1(), std::string(24, 'x') + "?");
  EXPECT_EQ(Strng(QString(QChar(0xD83D)) + "b").latin1(), "?b");
}

TEST_F(Registos, InsertIntoEmptyListFillsTheEndRecord) {
  Aponta cabeca = ListaModelo;
  Apontar r;
  r.Tipos = Elmnt;
  r.Pontos2 = {0, 5, 0};
  EstruturaPreparada = RigidezCalculada = true;
  InsertPontos(ListaModelo, &r, 1, false);
  EXPECT_EQ(ListaModelo, cabeca);  // the head record became the entity
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  EXPECT_EQ(ListaModelo->Pontos2.y, 5.0);
  EXPECT_EQ(FimListaModelo->Last, ListaModelo);
  EXPECT_EQ(FimListaModelo->Next, nullptr);
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_FALSE(RigidezCalculada);
  RegistoDesfazer* j = UltimoDesfazer();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->Operacao, OperacaoInserido);
  EXPECT_EQ(j->NumUndo, 1);
  EXPECT_EQ(j->Pontos2.y, 5.0);
}

TEST_F(Registos, CleaningOfAngleAndValues) {
  Apontar r;
  r.Ang = 10000.5;
  r.Int[5] = 2e10;
  r.Int[6] = std::numeric_limits<double>::quiet_NaN();
  r.Int[7] = -std::numeric_limits<double>::infinity();
  r.Int[8] = 1e10;
  r.Texto[1] = Strng(std::string(30, 'x'));
  InsertPontos(ListaModelo, &r, 1, false);
  EXPECT_EQ(r.Ang, 0.0);
  EXPECT_EQ(r.Int[5], 0.0);
  EXPECT_EQ(r.Int[6], 0.0);
  EXPECT_EQ(r.Int[7], 0.0);
  EXPECT_EQ(r.Int[8], 1e10);
  EXPECT_EQ(ListaModelo->Ang, 0.0);
  EXPECT_EQ(ListaModelo->Int[5], 0.0);
  EXPECT_EQ(ListaModelo->Texto[1].size(), 25);
  Apontar k;
  k.Ang = 10000;
  LimpaValores(k);
  EXPECT_EQ(k.Ang, 10000);
  k.Ang = -10001;
  LimpaValores(k);
  EXPECT_EQ(k.Ang, 0);
}

TEST_F(Registos, InsertIntoCalculationListWritesNoJournalButClearsFlags) {
  Apontar r;
  EnvolventeCalculada = true;
  InsertPontos(ListaCalculo, &r, 1, false);
  EXPECT_EQ(UltimoDesfazer(), nullptr);
  EXPECT_FALSE(EnvolventeCalculada);
  EXPECT_EQ(FimListaModelo, ListaCalculo->Next);  // cursor left at the calculation list's end
  EXPECT_EQ(ContaRegistos(ListaCalculo), 1);
}

TEST_F(Registos, RemoveMovesTheHead) {
  Apontar r;
  for (int i = 0; i < 3; ++i) {
    r.Pontos1.x = i;
    InsertPontos(ListaModelo, &r, 1, false);
  }
  Aponta seguinte = RemoveRegisto(ListaModelo, ListaModelo);
  EXPECT_EQ(ListaModelo, seguinte);
  EXPECT_EQ(ListaModelo->Pontos1.x, 1.0);
  EXPECT_EQ(ListaModelo->Last, nullptr);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
}

// The remembered end survives a scratch list freed between two appends, and is forgotten with the list it
// belongs to (a new list at the same head is then walked again, never the freed end).
TEST_F(Registos, RememberedEndOutlivesOtherListsOnly) {
  Apontar r;
  for (int i = 0; i < 3; ++i) {
    r.Pontos1.x = i;
    InsertPontos(ListaCalculo, &r, 0, false);
    Aponta rascunho = NovaLista();
    AcrescentaNoFim(FimDaLista(rascunho), r);
    LibertaLista(rascunho);
  }
  EXPECT_EQ(ContaRegistos(ListaCalculo), 3);
  EXPECT_EQ(FimLembrado(ListaCalculo), FimDaLista(ListaCalculo));
  EXPECT_EQ(FimDaLista(ListaCalculo)->Last->Pontos1.x, 2.0);

  LibertaLista(ListaCalculo);
  ListaCalculo = NovaLista();
  r.Pontos1.x = 7;
  InsertPontos(ListaCalculo, &r, 0, false);
  EXPECT_EQ(ContaRegistos(ListaCalculo), 1);
  EXPECT_EQ(ListaCalculo->Pontos1.x, 7.0);
  EXPECT_EQ(FimLembrado(ListaCalculo), ListaCalculo->Next);
}

// Records made and freed by the thousand (several blocks of the store, freed rooms taken again) keep
// their own data and links.
TEST_F(Registos, ManyRecordsMadeAndFreedKeepTheirData) {
  Aponta lista = NovaLista();
  Aponta fim = lista;
  Apontar r;
  for (int i = 0; i < 12000; ++i) {
    r.Int[1] = i;
    r.Texto[1] = std::to_string(i);
    fim = AcrescentaNoFim(fim, r);
  }
  for (Aponta p = lista; p->Next;) p = RemoveRegisto(lista, p)->Next;  // every other record
  Aponta outra = NovaLista();
  Aponta fimOutra = outra;
  for (int i = 0; i < 9000; ++i) {
    r.Int[1] = -i;
    r.Texto[1] = std::to_string(-i);
    fimOutra = AcrescentaNoFim(fimOutra, r);
  }
  int n = 0;
  for (Aponta p = lista; p->Next; p = p->Next, ++n) {
    ASSERT_EQ(p->Int[1], 2 * n + 1);
    ASSERT_EQ(p->Texto[1], std::to_string(2 * n + 1));
    ASSERT_EQ(p->Next->Last, p);
  }
  EXPECT_EQ(n, 6000);
  n = 0;
  for (Aponta p = outra; p->Next; p = p->Next, ++n) ASSERT_EQ(p->Int[1], -n);
  EXPECT_EQ(n, 9000);
  LibertaLista(lista);
  LibertaLista(outra);
}
}  // namespace
