// The structure check run by "Prepare Structure": duplicate and covered bars with
// their loads carried over, descriptions and Abort, mid-span connections,
// supports and restraints, lengths, offsets and floor edges.
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/VerificaEstrutura.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/ModeloTeste.h"
#include "support/ResultanteCarga.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const QString Seek = QStringLiteral("Seek for elements that intersect boundary of surfaces with no connection?");
const QString Coincidente = QStringLiteral("Coincident element... will be erase by program");
const QString Restricoes = QStringLiteral("Need restrictions on supports (could origin error)");

// A concrete bar as the properties dialog leaves it, story "1".
Apontar Barra(Ponto a, Ponto b, double ang = 0.0) {
  Apontar e = RegistoModelo(Elmnt, a, b);
  e.Ang = ang;
  e.Int[2] = 0.3;     // b
  e.Int[3] = 0.5;     // h
  e.Int[4] = 0.15;    // area
  e.Int[5] = 0.001125;
  e.Int[6] = 0.003125;
  e.Int[7] = 30;      // E
  e.Int[8] = 12.5;    // G
  e.Int[9] = 0.0016;  // J
  e.Int[10] = 25;     // specific weight
  e.Texto[2] = "RC Beam";
  e.Texto[4] = "1";
  return e;
}

Apontar Carga(Ponto a, Ponto b, const char* nome, const char* tipo, double q31, double q32, double q21 = 0,
              double q22 = 0) {
  Apontar c = RegistoModelo(Cargas, a, b, nome);
  c.Texto[2] = tipo;
  c.Int[1] = q31;
  c.Int[2] = q32;
  c.Int[3] = q21;
  c.Int[4] = q22;
  c.Int[7] = c.Int[8] = 90;
  return c;
}

Apontar Suporte(Ponto p, std::vector<double> r = {1, 1, 1, 1, 1, 1}) {
  Apontar s = RegistoModelo(Apoio, p, p);
  for (int k = 1; k <= 6; ++k) s.Int[k] = r[static_cast<std::size_t>(k - 1)];
  return s;
}

class VerificaEstrutura : public TesteAnalise {
 protected:
  // The calculation list's records of one kind, in list order.
  static std::vector<Aponta> Calculo(Def_Car tipo) {
    std::vector<Aponta> v;
    for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
      if (p->Tipos == tipo) v.push_back(p);
    return v;
  }
  // "x1,y1,z1-x2,y2,z2" of each record of a kind in the calculation list.
  static std::vector<std::string> Ends(Def_Car tipo) {
    std::vector<std::string> v;
    for (Aponta p : Calculo(tipo)) v.push_back(PontoCurto(p->Pontos1) + "-" + PontoCurto(p->Pontos2));
    return v;
  }
  // The load of that name lying on a-b (same orientation), or nullptr.
  static Aponta CargaEm(Ponto a, Ponto b, const char* nome) {
    for (Aponta p : Calculo(Cargas))
      if (p->Texto[1] == nome && DeterminaDistancia(p->Pontos1, a) < 1e-9 && DeterminaDistancia(p->Pontos2, b) < 1e-9)
        return p;
    return nullptr;
  }
  static void ExpectValores(Aponta c, std::vector<double> q) {
    ASSERT_NE(c, nullptr);
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(c->Int[k], q[static_cast<std::size_t>(k - 1)], 1e-9) << "slot " << k;
  }
  CaixasTeste caixas;
};

Apontar Peca(Ponto a, Ponto b, double ang = 0) {
  Apontar s = Registo(Elmnt, a, b);
  s.Ang = ang;
  return s;
}

// The loads CargasTransferidas gives each piece, as records on the pieces.
std::vector<Apontar> Transfere(const Apontar& A, const Apontar& carga, const std::vector<Apontar>& pecas) {
  std::vector<Apontar> v;
  for (const Apontar& s : pecas)
    for (const ValoresCarga& q : CargasTransferidas(A, carga, s)) {
      Apontar c = Registo(Cargas, s.Pontos1, s.Pontos2);
      c.Ang = s.Ang;
      for (int k = 1; k <= 8; ++k) c.Int[k] = q[static_cast<std::size_t>(k)];
      v.push_back(c);
    }
  return v;
}

void ExpectMesmoTorsor(const Torsor& a, const Torsor& b, const char* nome) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(a.F[k], b.F[k], 1e-9) << nome << " force " << k;
    EXPECT_NEAR(a.M[k], b.M[k], 1e-9) << nome << " moment " << k;
  }
}

TEST(CargasTransferidas, PiecesOfTheSameAxesReadThePairsAtTheirEndsAndKeepTheAngles) {
  const Apontar A = Registo(Elmnt, {0, 0, 0}, {6, 0, 0});
  struct Caso {
    const char* nome;
    Apontar peca;
    std::vector<double> q, esperado;  // Int[1..8]
  } casos[] = {
      // Trapezoid 0 -> 12 on 6 m read at 2 m and 4 m.
      {"middle piece", Peca({2, 0, 0}, {4, 0, 0}), {0, 12, 0, 0, 0, 0, 90, 90}, {4, 8, 0, 0, 0, 0, 90, 90}},
      // At 60 degrees, both pairs and a torque: angles and torque as drawn.
      {"angled", Peca({0, 0, 0}, {3, 0, 0}), {10, 10, 0, 6, 2, 4, 60, 120}, {10, 10, 0, 3, 2, 3, 60, 120}},
      // Drawn backwards: q3 keeps its sense (axis 3 stays up), q2 and the torque turn with axes 2 and 1.
      {"reversed piece", Peca({6, 0, 0}, {4, 0, 0}), {0, 12, 3, 3, 2, 2, 90, 90}, {12, 8, -3, -3, -2, -2, 90, 90}},
      // Rolled by 90 degrees: axis 2 of the piece is axis 3 of the beam, so q3 becomes q2.
      {"rolled piece", Peca({0, 0, 0}, {3, 0, 0}, 90), {10, 10, 0, 0, 0, 0, 90, 90}, {0, 0, 10, 10, 0, 0, 90, 90}},
  };
  for (const Caso& c : casos) {
    Apontar carga = Registo(Cargas, A.Pontos1, A.Pontos2);
    for (int k = 1; k <= 8; ++k) carga.Int[k] = c.q[static_cast<std::size_t>(k - 1)];
    const auto v = CargasTransferidas(A, carga, c.peca);
    ASSERT_EQ(v.size(), 1u) << c.nome;
    for (int k = 1; k <= 8; ++k)
      EXPECT_NEAR(v[0][static_cast<std::size_t>(k)], c.esperado[static_cast<std::size_t>(k - 1)], 1e-9)
          << c.nome << " slot " << k;
  }
}

TEST(CargasTransferidas, PiecesTogetherApplyTheForceAndMomentOfTheLoadWhateverTheirAxes) {
  struct Caso {
    const char* nome;
    Apontar A;
    std::vector<double> q;  // Int[1..8]
    std::vector<Apontar> pecas;
  } casos[] = {
      {"60 degrees, pieces rolled and reversed", Peca({0, 0, 0}, {6, 0, 0}), {10, 10, 0, 0, 0, 0, 60, 90},
       {Peca({0, 0, 0}, {2, 0, 0}, 30), Peca({4, 0, 0}, {2, 0, 0}), Peca({4, 0, 0}, {6, 0, 0}, 90)}},
      {"both pairs, trapezoids and torque", Peca({0, 0, 0}, {4, 0, 3}, 15), {2, 8, 3, -1, 1, 5, 120, 45},
       {Peca({0, 0, 0}, {2, 0, 1.5}, 60), Peca({4, 0, 3}, {2, 0, 1.5}, -20)}},
      {"only the q2 pair, its axial part counted", Peca({0, 0, 0}, {0, 5, 0}), {0, 0, 4, 6, 0, 0, 90, 30},
       {Peca({0, 0, 0}, {0, 2, 0}, 45), Peca({0, 5, 0}, {0, 2, 0})}},
      // A column's self weight: negative values along the axis, at 180 degrees.
      {"column self weight", Peca({0, 0, 0}, {0, 0, 4}), {-2.25, -2.25, -2.25, -2.25, 0, 0, 180, 180},
       {Peca({0, 0, 4}, {0, 0, 1}, 10), Peca({0, 0, 0}, {0, 0, 1})}},
  };
  for (const Caso& c : casos) {
    Apontar carga = Registo(Cargas, c.A.Pontos1, c.A.Pontos2);
    carga.Ang = c.A.Ang;
    for (int k = 1; k <= 8; ++k) carga.Int[k] = c.q[static_cast<std::size_t>(k - 1)];
    Torsor soma;
    for (const Apontar& r : Transfere(c.A, carga, c.pecas)) soma += ResultanteCarga(r);
    ExpectMesmoTorsor(soma, ResultanteCarga(carga), c.nome);
  }
}

TEST_F(VerificaEstrutura, CoincidentBarsLeaveTheFirstWithTheLaterOnesLoadsTurned) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Barra({6, 0, 0}, {0, 0, 0}));
  Poe(Carga({6, 0, 0}, {0, 0, 0}, "G1", "Dead", 2, 8, 3, 3));  // on the later bar, in its orientation
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(), QStringList{Coincidente});
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Informacao);
  EXPECT_EQ(Ends(Elmnt), std::vector<std::string>{"0,0,0-6,0,0"});
  // q3 (axis 3 up for both) swaps ends; q2 also changes sign (axis 2 turned).
  ExpectValores(CargaEm({0, 0, 0}, {6, 0, 0}, "G1"), {8, 2, -3, -3, 0, 0});
  EXPECT_EQ(Calculo(Cargas).size(), 1u);
  EXPECT_TRUE(EstruturaPreparada);
}

TEST_F(VerificaEstrutura, CoveredBeamIsReplacedByItsPiecesWithEveryLoadCarried) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Carga({0, 0, 0}, {6, 0, 0}, "G1", "Dead", 10, 10));
  Poe(Carga({0, 0, 0}, {6, 0, 0}, "Q1", "Live", 5, 5));
  Poe(Barra({0, 0, 0}, {3, 0, 0}));
  Poe(Barra({3, 0, 0}, {6, 0, 0}));
  std::vector<Apontar> modelo;
  for (Aponta p = ListaModelo; p->Next; p = p->Next) modelo.push_back(*p);
  const int nivel = NivelDesfazer;
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"0,0,0-3,0,0", "3,0,0-6,0,0"}));
  EXPECT_EQ(Calculo(Cargas).size(), 4u);  // none left at the 6 m beam's ends
  for (const Ponto& p1 : {Ponto{0, 0, 0}, Ponto{3, 0, 0}}) {
    const Ponto p2{p1.x + 3, 0, 0};
    Aponta g = CargaEm(p1, p2, "G1");
    ExpectValores(g, {10, 10, 0, 0, 0, 0});
    ExpectValores(CargaEm(p1, p2, "Q1"), {5, 5, 0, 0, 0, 0});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Texto[2], "Dead");
    EXPECT_EQ(g->Int[7], 90);
    EXPECT_EQ(g->Int[8], 90);
    EXPECT_FALSE(g->Gravar);
    EXPECT_TRUE(g->Visivel);
    EXPECT_EQ(CargaEm(p1, p2, "Q1")->Texto[2], "Live");
  }
  EXPECT_EQ(NivelDesfazer, nivel + 4);  // one step per new load
  // The drawn model is untouched, field for field.
  std::size_t i = 0;
  for (Aponta p = ListaModelo; p->Next; p = p->Next, ++i) {
    ASSERT_LT(i, modelo.size());
    const Apontar& m = modelo[i];
    EXPECT_EQ(p->Tipos, m.Tipos);
    EXPECT_EQ(p->Gravar, m.Gravar);
    EXPECT_EQ(p->Visivel, m.Visivel);
    EXPECT_EQ(p->Calcular, m.Calcular);
    EXPECT_EQ(PontoCurto(p->Pontos1) + PontoCurto(p->Pontos2), PontoCurto(m.Pontos1) + PontoCurto(m.Pontos2));
    EXPECT_EQ(p->Ang, m.Ang);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(p->Texto[k], m.Texto[k]);
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(p->Int[k], m.Int[k]);
  }
  EXPECT_EQ(i, modelo.size());
}

TEST_F(VerificaEstrutura, AnAngledLoadKeepsItsResultantOnThePieces) {
  Poe(Suporte({0, 0, 0}));
  Poe(Suporte({6, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Apontar g = Carga({0, 0, 0}, {6, 0, 0}, "G1", "Dead", 10, 10);
  g.Int[7] = 60;
  Poe(g);
  Poe(Barra({0, 0, 0}, {3, 0, 0}));
  Poe(Barra({3, 0, 0}, {6, 0, 0}));
  // As drawn: 60 kN at 60 degrees from the axis, -(30, 0, 51.96) kN.
  const Torsor antes = ResultanteCarga(g);
  EXPECT_NEAR(antes.F[0], -30, 1e-9);
  EXPECT_NEAR(antes.F[2], -60 * std::sqrt(3.0) / 2, 1e-9);
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  Torsor depois;
  for (Aponta c : Calculo(Cargas)) {
    EXPECT_EQ(c->Int[7], 60);
    depois += ResultanteCarga(*c);
  }
  EXPECT_EQ(Calculo(Cargas).size(), 2u);
  ExpectMesmoTorsor(depois, antes, "after Prepare");
}

TEST_F(VerificaEstrutura, TrapezoidIsCarriedToThreePiecesAddedToAnExistingLoadAndFromTheReverseOrientation) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Carga({0, 0, 0}, {6, 0, 0}, "G1", "Dead", 0, 12));
  Poe(Carga({6, 0, 0}, {0, 0, 0}, "W1", "Wind", 12, 0));  // the same trapezoid stored backwards
  Poe(Barra({0, 0, 0}, {2, 0, 0}));
  Poe(Barra({2, 0, 0}, {4, 0, 0}));
  Poe(Barra({6, 0, 0}, {4, 0, 0}));  // a piece drawn backwards
  Poe(Carga({2, 0, 0}, {4, 0, 0}, "G1", "Dead", 1, 1));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  ExpectValores(CargaEm({0, 0, 0}, {2, 0, 0}, "G1"), {0, 4, 0, 0, 0, 0});
  ExpectValores(CargaEm({2, 0, 0}, {4, 0, 0}, "G1"), {5, 9, 0, 0, 0, 0});
  ExpectValores(CargaEm({6, 0, 0}, {4, 0, 0}, "G1"), {12, 8, 0, 0, 0, 0});
  ExpectValores(CargaEm({0, 0, 0}, {2, 0, 0}, "W1"), {0, 4, 0, 0, 0, 0});
  ExpectValores(CargaEm({2, 0, 0}, {4, 0, 0}, "W1"), {4, 8, 0, 0, 0, 0});
  ExpectValores(CargaEm({6, 0, 0}, {4, 0, 0}, "W1"), {12, 8, 0, 0, 0, 0});
  EXPECT_EQ(Calculo(Cargas).size(), 6u);
  EXPECT_EQ(Calculo(Elmnt).size(), 3u);
}

TEST_F(VerificaEstrutura, LoadReachesThePiecesOfAPieceThatIsItselfCovered) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {3, 0, 0}));  // covered by the two below, listed before the 6 m beam
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Carga({0, 0, 0}, {6, 0, 0}, "G1", "Dead", 10, 10));
  Poe(Barra({3, 0, 0}, {6, 0, 0}));
  Poe(Barra({0, 0, 0}, {1.5, 0, 0}));
  Poe(Barra({1.5, 0, 0}, {3, 0, 0}));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"3,0,0-6,0,0", "0,0,0-1.5,0,0", "1.5,0,0-3,0,0"}));
  ExpectValores(CargaEm({3, 0, 0}, {6, 0, 0}, "G1"), {10, 10, 0, 0, 0, 0});
  ExpectValores(CargaEm({0, 0, 0}, {1.5, 0, 0}, "G1"), {10, 10, 0, 0, 0, 0});
  ExpectValores(CargaEm({1.5, 0, 0}, {3, 0, 0}, "G1"), {10, 10, 0, 0, 0, 0});
  EXPECT_EQ(Calculo(Cargas).size(), 3u);
}

TEST_F(VerificaEstrutura, AbortOnADescriptionEndsTheCheckAndUnpreparesTheStructure) {
  Poe(Suporte({0, 0, 0}));
  Poe(Suporte({0, 0, 0}));  // the check after the description would erase it
  Aponta barra = Poe(Barra({0, 0, 0}, {6, 0, 0}));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  ASSERT_TRUE(EstruturaPreparada);
  caixas.Limpa();

  barra->Texto[4] = "1a";
  Selecciona(*barra);
  caixas.RespondePergunta(RespostaCaixa::Abort);
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_EQ(RecusaBotao(BotaoAnalise::Rigidez), "Please Press Prepare Structure!");
  ASSERT_EQ(caixas.Chamadas().size(), 1u);  // no "Seek..." and no support message
  EXPECT_EQ(caixas.Chamadas()[0].texto, "Description of element (1) with error!");
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Erro);
  EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::OkAbort);
  EXPECT_EQ(Calculo(Apoio).size(), 2u);
  EXPECT_FALSE(ListaVazia(ListaSeleccao));  // the user's selection stays after Abort

  // OK goes on to the end.
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_TRUE(PreparaEstrutura());
  EXPECT_EQ(Calculo(Apoio).size(), 1u);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
}

TEST_F(VerificaEstrutura, MidSpanEndIsConnectedInANestedRun) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Barra({3, 0, 0}, {3, 4, 0}));
  caixas.RespondePergunta(RespostaCaixa::Ok);  // Seek...
  caixas.RespondePergunta(RespostaCaixa::Ok);  // connect element 1
  caixas.RespondePergunta(RespostaCaixa::Ok);  // Seek... of the nested run
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_TRUE(caixas.SemRespostas());
  ASSERT_EQ(caixas.Chamadas().size(), 3u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, Seek);
  EXPECT_EQ(caixas.Chamadas()[1].texto,
            "The element 1  contain a element with no connection, try connection? Note: If use the command extend, "
            "should see manual the connection of points!");
  EXPECT_EQ(caixas.Chamadas()[2].texto, Seek);
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"3,0,0-3,4,0", "3,0,0-0,0,0", "6,0,0-3,0,0"}));
  const Apontar copia = *Calculo(Elmnt)[1];
  EXPECT_EQ(copia.Int[4], 0.15);  // a copy of the beam
  EXPECT_EQ(copia.Texto[2], "RC Beam");
}

TEST_F(VerificaEstrutura, TwoMidSpanEndsOnOneBeamAreConnectedOneAfterTheOther) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Barra({2, 0, 0}, {2, 4, 0}));
  Poe(Barra({4, 0, 0}, {4, 4, 0}));
  for (int k = 0; k < 3; ++k) caixas.RespondePergunta(RespostaCaixa::Ok);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_TRUE(caixas.SemRespostas());
  // The piece appended by the first answer is part of the same drawn bar 1: the
  // answer holds for it, and the bar is asked about once.
  ASSERT_EQ(caixas.Chamadas().size(), 3u);
  EXPECT_TRUE(caixas.Chamadas()[1].texto.startsWith("The element 1  contain"));
  EXPECT_EQ(caixas.Chamadas()[2].texto, Seek);
  // 0-6 gives 2-0 and 6-2; the walk reaches 6-2, which gives 4-6 and 2-4.
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"2,0,0-2,4,0", "4,0,0-4,4,0", "2,0,0-0,0,0", "4,0,0-6,0,0",
                                                   "2,0,0-4,0,0"}));
}

TEST_F(VerificaEstrutura, AbortInTheNestedRunEndsTheWholeCheck) {
  Poe(Suporte({0, 0, 0}));
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Apontar b = Barra({3, 0, 0}, {3, 4, 0});
  b.Texto[4] = "x";
  Poe(b);
  caixas.RespondePergunta(RespostaCaixa::Ok);     // description of bar 2: go on
  caixas.RespondePergunta(RespostaCaixa::Ok);     // Seek...
  caixas.RespondePergunta(RespostaCaixa::Ok);     // connect
  caixas.RespondePergunta(RespostaCaixa::Abort);  // description again, nested
  EXPECT_FALSE(PreparaEstrutura());
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_TRUE(caixas.SemRespostas());
  EXPECT_EQ(caixas.Chamadas().size(), 4u);
  EXPECT_EQ(Calculo(Apoio).size(), 2u);  // the outer run did not go on either
}

TEST_F(VerificaEstrutura, SupportsAndRestraints) {
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Suporte({0, 0, 0}, {0, 0, 1, 0, 0, 0}));
  Poe(Suporte({6, 0, 0}, {0, 0, 1, 0, 0, 0}));
  Poe(Suporte({0, 0, 0.0005}, {1, 1, 1, 1, 1, 1}));  // the same node: goes, and its restraints with it
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(),
            (QStringList{"Two Supports Nodes at 0.000,0.000,0.000, erase support!", Restricoes, Restricoes}));
  EXPECT_EQ(Ends(Apoio), (std::vector<std::string>{"0,0,0-0,0,0", "6,0,0-6,0,0"}));
}

TEST_F(VerificaEstrutura, LengthsAndOffsets) {
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {1200, 0, 0}));
  Apontar grelha = Barra({0, 5, 0}, {4, 5, 0});
  grelha.Texto[3] = "N Contorno";
  grelha.Int[13] = 0.2;  // Db beyond b / 2 = 0.15
  grelha.Int[14] = 0.25;  // Dh of exactly h / 2 stays
  Poe(grelha);
  const QString comprimento =
      QStringLiteral("Element with the length less of 0.00001m or bigger then 1000m, will be erase");

  caixas.RespondePergunta(RespostaCaixa::Cancel);  // Seek...
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // keep the 1200 m bar
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(caixas.Chamadas().back().texto, comprimento);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());  // an interior grillage bar is mended quietly
  ASSERT_EQ(Calculo(Elmnt).size(), 2u);
  EXPECT_EQ(Calculo(Elmnt)[1]->Int[13], 0);
  EXPECT_EQ(Calculo(Elmnt)[1]->Int[14], 0.25);

  // Any other bar is reported once; OK erases the long bar.
  Registos(Elmnt)[1]->Texto[3] = "Contorno";
  Apontar outra = Barra({0, 8, 0}, {4, 8, 0});
  outra.Int[14] = -0.3;
  Poe(outra);
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Error on element Db or Dh, value of Db ou Dh force to zero"});
  ASSERT_EQ(Calculo(Elmnt).size(), 2u);
  EXPECT_EQ(Calculo(Elmnt)[0]->Int[13], 0);
  EXPECT_EQ(Calculo(Elmnt)[1]->Int[14], 0);
}

TEST_F(VerificaEstrutura, FloorEdgeWithoutBarsIsReported) {
  passosAnalise().DividirLaje = [] { return true; };  // the edges reach the check as drawn
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {3, 0, 0}));
  Poe(Barra({0, 0, 0}, {0, 4.25, 0}));
  Poe(RegistoModelo(Lajes, {0, 0, 0}, {6, 0, 0}, "L1"));
  Poe(RegistoModelo(Lajes, {0, 0, 0}, {0, 4.25, 0}, "L1"));  // followed by a bar
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_EQ(caixas.Mensagens(),
            QStringList{"Boundary element of surface (0.000,0.000,0.000)-(6.000,0.000,0.000) + without boundary!"});
}

TEST_F(VerificaEstrutura, BarsAreSplitAtTheFloorCornersOnThemWithTheirLoads) {
  // A 6 m beam past both corners of a floor edge from x = 2 to 4, a trapezoid drawn
  // against it and a torque; a column whose end is on no corner stays whole.
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Barra({1, 0, -3}, {1, 0, 0}));
  Apontar q = Carga({6, 0, 0}, {0, 0, 0}, "G1", "Dead", 12, 0, 3, 3);
  q.Int[5] = 6, q.Int[6] = 0;
  Poe(q);
  for (const auto& [a, b] : std::vector<std::pair<Ponto, Ponto>>{
           {{2, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 2, 0}}, {{4, 2, 0}, {2, 2, 0}}, {{2, 2, 0}, {2, 0, 0}}})
    Poe(RegistoModelo(Lajes, a, b, "L1"));
  CopiaEstrutura();
  EXPECT_EQ(DivideBarrasNosCantosLaje(), 1);
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"0,0,0-2,0,0", "1,0,-3-1,0,0", "2,0,0-4,0,0", "4,0,0-6,0,0"}));
  EXPECT_EQ(Calculo(Cargas).size(), 3u);
  ExpectValores(CargaEm({6, 0, 0}, {4, 0, 0}, "G1"), {12, 8, 3, 3, 6, 4});
  ExpectValores(CargaEm({4, 0, 0}, {2, 0, 0}, "G1"), {8, 4, 3, 3, 4, 2});
  ExpectValores(CargaEm({2, 0, 0}, {0, 0, 0}, "G1"), {4, 0, 3, 3, 2, 0});
  EXPECT_EQ(DivideBarrasNosCantosLaje(), 0);  // nothing left to split
}

TEST_F(VerificaEstrutura, ALoadOnABarOfAFewCentimetresIsSplitOnce) {
  // Both ends of the 15 mm bar lie in neighbouring cells of the load search.
  Poe(Barra({0, 0, 0}, {0.015, 0, 0}));
  Poe(Carga({0, 0, 0}, {0.015, 0, 0}, "G1", "Dead", 3, 6));
  for (const auto& [a, b] : std::vector<std::pair<Ponto, Ponto>>{
           {{0.01, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {0.01, 1, 0}}, {{0.01, 1, 0}, {0.01, 0, 0}}})
    Poe(RegistoModelo(Lajes, a, b, "L1"));
  CopiaEstrutura();
  EXPECT_EQ(DivideBarrasNosCantosLaje(), 1);
  EXPECT_EQ(Calculo(Cargas).size(), 2u);
  ExpectValores(CargaEm({0, 0, 0}, {0.01, 0, 0}, "G1"), {3, 5, 0, 0, 0, 0});
  ExpectValores(CargaEm({0.01, 0, 0}, {0.015, 0, 0}, "G1"), {5, 6, 0, 0, 0, 0});
}

TEST_F(VerificaEstrutura, BadInputGivesMessagesNeverACrash) {
  // An empty calculation list: only the question and the restraint messages.
  caixas.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_TRUE(VerificaEstrutura1Click());
  EXPECT_EQ(caixas.Mensagens(), (QStringList{Restricoes, Restricoes}));

  // A bar with a NaN end, a bar without properties, a bar of no length.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Poe(Suporte({0, 0, 0}));
  Poe(Barra({0, 0, 0}, {6, 0, 0}));
  Poe(Barra({nan, 0, 0}, {6, 0, 0}));
  Apontar vazia = Barra({0, 0, 0}, {0, 0, 3});
  vazia.Int[10] = 0;
  Poe(vazia);
  Poe(Barra({2, 2, 0}, {2, 2, 0}));
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Ok);  // Seek...
  caixas.RespondePergunta(RespostaCaixa::Ok);  // erase the NaN bar
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // keep the point bar
  ASSERT_TRUE(PreparaEstrutura());
  EXPECT_TRUE(caixas.SemRespostas());
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Element 3 with no properties or undifined geometry!"});
  EXPECT_EQ(Ends(Elmnt), (std::vector<std::string>{"0,0,0-6,0,0", "0,0,0-0,0,3", "2,2,0-2,2,0"}));
  for (Aponta e : Calculo(Elmnt))
    for (int k = 1; k <= 16; ++k) EXPECT_TRUE(std::isfinite(e->Int[k]));
}

}  // namespace
