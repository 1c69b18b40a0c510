// Floors whose edge beams are drawn in pieces, the structure check that must end,
// and what a floor weighs: prepared, solved and weighed against hand totals.
#include "analysis/core/CargasSismo.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "support/AnaliseTeste.h"
#include "support/ModeloTeste.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Documento.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Boxes of a user who answers every question OK (or the search for unconnected
// bars as told) and the spacing prompt with Delta. A check that keeps asking gets
// Cancel after kMaximo questions, so that the test ends and fails.
class SempreOk : public Caixas {
 public:
  static constexpr int kMaximo = 200;
  SempreOk(QString delta, RespostaCaixa procura) : delta(std::move(delta)), procura(procura) {
    anterior = DefineCaixas(this);
  }
  ~SempreOk() override { DefineCaixas(anterior); }
  void Mensagem(IconeCaixa, const QString&, const QString& t) override { mensagens << t; }
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString& t, BotoesCaixa) override {
    if (++perguntas > kMaximo) return RespostaCaixa::Cancel;
    return t.startsWith("Seek for elements") ? procura : RespostaCaixa::Ok;
  }
  std::optional<QString> Entrada(const QString&, const QString& prompt, const QString& defeito) override {
    return prompt == "Delta" ? delta : defeito;
  }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  bool AbrirUrl(const QString&) override { return false; }

  QStringList mensagens;
  int perguntas = 0;

 private:
  QString delta;
  RespostaCaixa procura;
  Caixas* anterior = nullptr;
};

struct Resultado {
  bool preparada = false;
  int perguntas = 0;
  double segundos = 0;  // of Prepare
  double reaccoes = NAN, massas = NAN;
  QStringList mensagens;
};

// Prepare, Rigidity and Self Weight on the model in place, then the single case:
// the vertical support reactions and the weights the earthquake lumps at the nodes.
Resultado Analisa(const char* delta, RespostaCaixa procura) {
  Resultado r;
  SempreOk caixas(delta, procura);
  QElapsedTimer relogio;
  relogio.start();
  r.preparada = PreparaEstrutura();
  r.segundos = relogio.nsecsElapsed() / 1e9;
  r.perguntas = caixas.perguntas;
  r.mensagens = caixas.mensagens;
  if (!r.preparada || !ExecutaRigidez()) return r;
  CalculaPesoProprio();
  if (!CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras)) return r;
  const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false);
  r.reaccoes = 0;
  for (std::size_t k = 1; k < R.size(); ++k) r.reaccoes += R[k][3];
  r.massas = 0;
  for (const PesoNodal& p : PesosLista(ListaCalculo)) r.massas += p.W;
  return r;
}

void LeCaso(const char* ficheiro) {
  // The fixture's own working folder stays: tests running side by side must not share
  // the solver's files.
  const QString pasta = PastaTemporaria;
  ReiniciaEstadoWorkspace();
  PastaTemporaria = pasta;
  ReiniciaEstadoAnalise();
  LeituraDocumento l = LeDocumento(QStringLiteral(TRELIX_TESTS_DIR "/analysis/dados/") + ficheiro);
  ASSERT_TRUE(l.ok) << l.causa.toStdString();
  LibertaLista(ListaModelo);
  ListaModelo = l.lista;
  FimListaModelo = FimDaLista(ListaModelo);
}

class BordosLaje : public TesteAnalise {};

// The documents as the program's users drew them. Hand totals: columns 0.3 x 0.5 m,
// 3 m high, 25 kN/m3 (11.25 kN each); edge beams 0.3 x 0.6 m (4.5 kN/m); floors
// 5 kN/m2 with a live load of 3 kN/m2; the earthquake takes the dead weight and a
// fifth of the live load.
TEST_F(BordosLaje, CaseDocumentsEndWithTheirHandTotals) {
  struct Caso {
    const char* ficheiro;
    const char* delta;
    RespostaCaixa procura;
    double peso, viva;  // kN by hand; NAN: only the end is checked
  } casos[] = {
      // 2 x 1 m floor, its first edge beam joined at x = 0.75: 4 x 11.25 + 6 x 4.5 + 2 x 5, live 2 x 3.
      {"edge-beam-split.trx", "0.5", RespostaCaixa::Cancel, 45 + 27 + 10, 6},
      {"edge-beam-split.trx", "0.5", RespostaCaixa::Ok, 45 + 27 + 10, 6},
      // 3 x 1 m floor at y 0.41-1.41, its top beam joined at x = 0.6, the grid line
      // y = 1.4 a centimetre inside: 4 x 11.25 + 8 x 4.5 + 3 x 5, live 3 x 3.
      {"check-recursion.trx", "0.7", RespostaCaixa::Ok, 45 + 36 + 15, 9},
      {"check-recursion.trx", "0.7", RespostaCaixa::Cancel, 45 + 36 + 15, 9},
      // Two columns 1.7e308 m long among the bars: the check must end, nothing more.
      {"check-recursion-b.trx", "0.5", RespostaCaixa::Ok, NAN, NAN},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ficheiro) + (c.procura == RespostaCaixa::Ok ? ", search OK" : ", search Cancel"));
    LeCaso(c.ficheiro);
    const Resultado r = Analisa(c.delta, c.procura);
    EXPECT_LE(r.perguntas, 40);  // a few passes of the check (without end before)
    EXPECT_LT(r.segundos, 1.0);
    if (std::isnan(c.peso)) continue;
    ASSERT_TRUE(r.preparada);
    EXPECT_NEAR(r.reaccoes, c.peso + c.viva, 1e-6 * (c.peso + c.viva));
    EXPECT_NEAR(r.massas, c.peso + 0.2 * c.viva, 1e-6 * c.peso);
  }
}

// A rectangular floor a x b at z = 3 on four columns and edge beams, its first edge
// beam drawn as two bars joined at x = junta.
struct Portico {
  double a, b, junta, ligacao;
  double direccoes = 2;
};

constexpr double H = 3, Gama = 25, Peso = 5, Viva = 3;
constexpr double APilar = 0.09, AViga = 0.15;

Apontar Barra(Ponto p, Ponto q, double A) {
  Apontar e = RegistoModelo(Elmnt, p, q);
  e.Int[2] = 0.3, e.Int[3] = A / 0.3, e.Int[4] = A, e.Int[5] = e.Int[6] = 0.003;
  e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = Gama;
  e.Texto[2] = "RC Beam";
  e.Texto[4] = "1";
  return e;
}

void Modelo(const Portico& m) {
  const std::vector<Ponto> cantos = {{0, 0, H}, {m.a, 0, H}, {m.a, m.b, H}, {0, m.b, H}};
  for (const Ponto& p : cantos) {
    Poe(Barra({p.x, p.y, 0}, p, APilar));
    Apontar s = RegistoModelo(Apoio, {p.x, p.y, 0}, {p.x, p.y, 0});
    for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
    Poe(s);
  }
  Poe(Barra(cantos[0], {m.junta, 0, H}, AViga));
  Poe(Barra({m.junta, 0, H}, cantos[1], AViga));
  for (std::size_t i = 1; i < 4; ++i) Poe(Barra(cantos[i], cantos[(i + 1) % 4], AViga));
  for (std::size_t i = 0; i < 4; ++i) {
    Apontar e = RegistoModelo(Lajes, cantos[i], cantos[(i + 1) % 4], "L1");
    if (i == 0) {
      e.Int[1] = 0.2, e.Int[2] = m.direccoes, e.Int[3] = m.ligacao, e.Int[5] = Peso;
      e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3.0e7, e.Int[12] = 20;
      e.Texto[3] = "Maciça";
      e.Texto[5] = "0";
    }
    Poe(e);
  }
  Apontar q = RegistoModelo(CargasLaje, cantos[0], cantos[2], "L1");
  q.Texto[2] = "Q";
  q.Texto[3] = "Live";
  q.Int[1] = q.Int[2] = Viva;
  Poe(q);
}

TEST_F(BordosLaje, EdgeBeamInPiecesAndConnectionFactorLeaveTheWeightAsDrawn) {
  struct Caso {
    const char* nome;
    Portico m;
    const char* delta;
  } casos[] = {
      {"2 x 1, joint off the grid", {2, 1, 0.75, 1}, "0.5"},
      {"2 x 1, joint on the grid", {2, 1, 1.0, 1}, "0.5"},
      {"4.8 x 3.6, joint off the grid", {4.8, 3.6, 1.3, 1}, "0.5"},
      {"4.8 x 3.6, joint off the grid, one way", {4.8, 3.6, 2.15, 1, 1}, "0.6"},
      {"4.8 x 3.6, connection 0.5", {4.8, 3.6, 1.3, 0.5}, "0.5"},
      {"4.8 x 3.6, connection 0", {4.8, 3.6, 2.4, 0}, "0.6"},
      {"3 x 1, joint at 0.6, connection 0.5", {3, 1, 0.6, 0.5}, "0.7"},
  };
  for (const Caso& c : casos)
    for (RespostaCaixa procura : {RespostaCaixa::Cancel, RespostaCaixa::Ok}) {
      SCOPED_TRACE(std::string(c.nome) + (procura == RespostaCaixa::Ok ? ", search OK" : ", search Cancel"));
      ReiniciaEstadoWorkspace();
      ReiniciaEstadoAnalise();
      Modelo(c.m);
      const Resultado r = Analisa(c.delta, procura);
      ASSERT_TRUE(r.preparada);
      for (const QString& t : r.mensagens) EXPECT_FALSE(t.contains("rror") || t.contains("without")) << t.toStdString();
      const double area = c.m.a * c.m.b;
      const double peso = 4 * APilar * Gama * H + 2 * (c.m.a + c.m.b) * AViga * Gama + area * Peso;
      EXPECT_NEAR(r.reaccoes, peso + area * Viva, 1e-6 * peso);
      EXPECT_NEAR(r.massas, peso + 0.2 * area * Viva, 1e-6 * peso);
    }
}

// A floor that cannot be divided, or whose bars would have no section, is refused
// before anything is added, naming it.
TEST_F(BordosLaje, AbsurdFloorsAreRefusedNamingThem) {
  struct Caso {
    const char* nome;
    void (*muda)(Apontar&);
    const char* mensagem;
  } casos[] = {
      {"a corner at z = 1e100",
       [](Apontar& e) {
         for (Ponto* p : {&e.Pontos1, &e.Pontos2})
           if (p->x == 2 && p->y == 1) p->z = 1e100;
       },
       "The plate L1 has an edge (2,0,3)-(2,1,1e+100) longer than 1000 m or not a number, it cannot be divided!"},
      {"a corner not a number",
       [](Apontar& e) {
         for (Ponto* p : {&e.Pontos1, &e.Pontos2})
           if (p->x == 2 && p->y == 1) p->z = NAN;
       },
       nullptr},
      {"every edge of zero length", [](Apontar& e) { e.Pontos1 = e.Pontos2 = {0, 0, H}; },
       "The plate L1 has no area, it cannot be divided!"},
      {"all corners on one line", [](Apontar& e) { e.Pontos1.y = e.Pontos2.y = 0; },
       "The plate L1 has no area, it cannot be divided!"},
      // Not a box per grillage bar without section and then an unstable structure.
      {"a thickness of -0.15 m",
       [](Apontar& e) {
         if (e.Int[1] != 0) e.Int[1] = -0.15;
       },
       "Error on plate L1, thickness = -0.15 !"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    Modelo({2, 1, 0.75, 1});
    for (Aponta p = ListaModelo; p->Next; p = p->Next)
      if (p->Tipos == Lajes) c.muda(*p);
    const Resultado r = Analisa("0.5", RespostaCaixa::Ok);
    EXPECT_FALSE(r.preparada);
    EXPECT_LT(r.segundos, 1.0);
    ASSERT_EQ(r.mensagens.size(), 2);
    if (c.mensagem) {
      EXPECT_EQ(r.mensagens[0], c.mensagem);
    }
    EXPECT_TRUE(r.mensagens[0].contains(QRegularExpression("plate L1\\b"))) << r.mensagens[0].toStdString();
    EXPECT_EQ(r.mensagens[1], "Process incomplete...try again!");
  }
}

}  // namespace
