// Distributed loads on bars and loads at nodes: searches, name choice, Ok and Erase.
#include "support/ModeloTeste.h"
#include "support/CaixasTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/core/Carga.h"
#include "properties/core/Pontuais.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Apontar Barra(Ponto a, Ponto b, double ang = 0.0) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Ang = ang;
  for (int k = 1; k <= 16; ++k) r.Int[k] = 100.0 + k;  // section values, distinct per slot
  r.Texto[2] = "RC Beam";
  return r;
}

Apontar CargaEm(const Apontar& barra, const char* nome, const char* tipo, double q31) {
  Apontar r;
  r.Tipos = Cargas;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = barra.Pontos1;
  r.Pontos2 = barra.Pontos2;
  r.Texto[1] = nome;
  r.Texto[2] = tipo;
  r.Int[1] = q31;
  r.Int[7] = r.Int[8] = 90.0;
  return r;
}

Apontar PontualEm(Ponto p, const char* nome, const char* tipo, double fz) {
  Apontar r;
  r.Tipos = Pontual;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = r.Pontos2 = p;
  r.Texto[1] = nome;
  r.Texto[2] = tipo;
  r.Int[3] = fz;
  return r;
}

// Appends straight into a list (no journal), as a document read would.

class Cargas_ : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoPontuais();
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  CaixasTeste cx;
  // Two bars, the second drawn from its far end back.
  Apontar b1 = Barra({0, 0, 0}, {5, 0, 0}, 30.0);
  Apontar b2 = Barra({5, 4, 3}, {5, 0, 3}, -15.0);

  DialogoCarga Dialogo(const char* nome, const char* tipo) {
    DialogoCarga d;
    d.Nome = QString::fromUtf8(nome);
    d.Tipo = QString::fromUtf8(tipo);
    LimpaCamposCarga(d);
    return d;
  }
};

TEST_F(Cargas_, NumberFormatOfTheLoadFields) {
  EXPECT_EQ(FormataValorCarga(0.0), "  0.000000");
  EXPECT_EQ(FormataValorCarga(90.0), " 90.000000");
  EXPECT_EQ(FormataValorCarga(-12.5), "-12.500000");
  DialogoCarga d;
  LimpaCamposCarga(d);
  EXPECT_EQ(d.Edit[1], "  0.000000");
  EXPECT_EQ(d.Edit[6], "  0.000000");
  EXPECT_EQ(d.Edit[7], " 90.000000");
  EXPECT_EQ(d.Edit[8], " 90.000000");
}

TEST_F(Cargas_, OkWithANewNameAddsOneLoadPerBarEachItsOwnUndoGroup) {
  Poe(b1);
  Poe(b2);
  Selecciona(b1);
  Selecciona(b2);
  NivelDesfazer = 4;
  MarcaFlags();
  DialogoCarga d = Dialogo("Sobrecarga", "Live");
  d.Edit[1] = "-5";
  d.Edit[2] = " -7.5 ";
  d.Edit[3] = "";  // empty reads 0
  d.Edit[5] = "1e-1";
  d.Edit[7] = "60";
  ASSERT_TRUE(OkCarga(d));
  EXPECT_TRUE(cx.Mensagens().isEmpty());

  auto cargas = Registos(Cargas);
  ASSERT_EQ(cargas.size(), 2u);
  const Apontar* barras[2] = {&b1, &b2};
  for (int i = 0; i < 2; ++i) {
    const Apontar& c = *cargas[i];
    const Apontar& b = *barras[i];
    EXPECT_TRUE(c.Gravar && c.Visivel && c.Calcular);
    EXPECT_EQ(c.Pontos1.y, b.Pontos1.y);  // the bar's own orientation
    EXPECT_EQ(c.Pontos2.y, b.Pontos2.y);
    EXPECT_EQ(c.Ang, b.Ang);
    EXPECT_EQ(c.Int[1], -5.0);
    EXPECT_EQ(c.Int[2], -7.5);
    EXPECT_EQ(c.Int[3], 0.0);
    EXPECT_EQ(c.Int[4], 0.0);
    EXPECT_DOUBLE_EQ(c.Int[5], 0.1);
    EXPECT_EQ(c.Int[7], 60.0);
    EXPECT_EQ(c.Int[8], 90.0);
    for (int k = 9; k <= 16; ++k) EXPECT_EQ(c.Int[k], 100.0 + k) << k;
    EXPECT_EQ(c.Texto[1], "Sobrecarga");
    EXPECT_EQ(c.Texto[2], "Live");
    EXPECT_TRUE(c.Texto[3].empty());
  }
  // Two groups, one per load: an Undo of group 6 takes back only the second.
  EXPECT_EQ(NivelDesfazer, 6);
  RegistoDesfazer* j = UltimoDesfazer();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->NumUndo, 6);
  EXPECT_EQ(j->Pontos1.y, 4.0);
  ASSERT_NE(j->Last, nullptr);
  EXPECT_EQ(j->Last->NumUndo, 5);
  EXPECT_EQ(j->Last->Pontos1.y, 0.0);
  EXPECT_FALSE(EstruturaPreparada);

  DesfazerUltimoGrupo();
  cargas = Registos(Cargas);
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0]->Pontos1.y, 0.0);  // the load of b1 stays
}

TEST_F(Cargas_, EraseTakesTheNamedLoadsOfTheSelectedBarsOnly) {
  Poe(b1);
  Poe(b2);
  Apontar invertida = CargaEm(b1, "G", "Dead", 1.0);
  std::swap(invertida.Pontos1, invertida.Pontos2);
  Poe(invertida);                         // either orientation
  Poe(CargaEm(b1, "Q", "Live", 1.0));     // other name
  Poe(CargaEm(b2, "G", "Dead", 1.0));     // bar not selected
  Selecciona(b1);
  ApagaCarga(Dialogo("G", "Dead"));
  auto cargas = Registos(Cargas);
  ASSERT_EQ(cargas.size(), 2u);
  EXPECT_EQ(cargas[0]->Texto[1], "Q");
  EXPECT_EQ(cargas[1]->Pontos1.y, 4.0);
  ApagaCarga(Dialogo("Nenhuma", "Dead"));  // a name no bar carries: nothing goes
  EXPECT_EQ(Registos(Cargas).size(), 2u);
}

TEST_F(Cargas_, OkUpdatesAnExistingLoadInPlaceAndAddsOnlyWhereMissing) {
  Poe(b1);
  Poe(b2);
  Apontar apoio;
  apoio.Tipos = Apoio;
  apoio.Pontos1 = apoio.Pontos2 = b1.Pontos1;
  Poe(apoio);
  Apontar existente = CargaEm(b2, "G", "Dead", 3.0);
  existente.Pontos1.x += 0.0005;  // within 0.001 of the bar's end
  Aponta c2 = Poe(existente);
  Selecciona(b1);
  Selecciona(b2);
  Selecciona(apoio);  // a support gets nothing
  NivelDesfazer = 2;
  MarcaFlags();
  DialogoCarga d = Dialogo("G", "Dead");
  d.Edit[1] = "8";
  ASSERT_TRUE(OkCarga(d));
  auto cargas = Registos(Cargas);
  ASSERT_EQ(cargas.size(), 2u);
  EXPECT_EQ(cargas[0], c2);
  EXPECT_EQ(c2->Int[1], 8.0);
  EXPECT_EQ(c2->Pontos1.x, 5.0005);  // ends untouched
  EXPECT_EQ(cargas[1]->Pontos2.x, 5.0);  // the new one is on b1
  EXPECT_EQ(NivelDesfazer, 3);      // one group, for the new load only
  EXPECT_EQ(RegistosDiario(), 1);
  EXPECT_EQ(ContaRegistos(ListaModelo), 5);

  // Only updates: no journal, stage flags kept.
  MarcaFlags();
  d.Edit[1] = "9";
  ASSERT_TRUE(OkCarga(d));
  EXPECT_EQ(c2->Int[1], 9.0);
  EXPECT_EQ(RegistosDiario(), 1);
  EXPECT_TRUE(EstruturaPreparada && RigidezCalculada && EsforcosCalculados && EnvolventeCalculada);
}

TEST_F(Cargas_, OkOnASelectedLoadUpdatesItWhenItHasTheName) {
  Poe(b1);
  Aponta c = Poe(CargaEm(b1, "W", "Wind", 1.0));
  Selecciona(*c);  // taken by a box
  DialogoCarga d = Dialogo("W", "Wind");
  d.Edit[4] = "2.25";
  ASSERT_TRUE(OkCarga(d));
  EXPECT_EQ(c->Int[4], 2.25);
  EXPECT_EQ(Registos(Cargas).size(), 1u);
  // Another name: a selected load is not a bar, so nothing is added.
  ASSERT_TRUE(OkCarga(Dialogo("Other", "Wind")));
  EXPECT_EQ(Registos(Cargas).size(), 1u);
}

TEST_F(Cargas_, OkRefusesAMissingNameABadTypeAndANonNumber) {
  Poe(b1);
  Selecciona(b1);
  struct Caso {
    const char* nome;
    const char* tipo;
    int campo;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"", "Dead", 0, "", "Please insert a name for the load"},
      {"   ", "Dead", 0, "", "Please insert a name for the load"},
      {"G", "", 0, "", "Please insert a name for the load"},
      {"G", "dead", 0, "", "Please insert a name for the load"},
      {"G", "Dead", 1, "abc", "Value is not a number: q3,1"},
      {"G", "Dead", 4, "1,5", "Value is not a number: q2,2"},
      {"G", "Dead", 6, "inf", "Value is not a number: q4,2"},
      {"G", "Dead", 8, "nan", "Value is not a number: Angle"},
  };
  for (const Caso& c : casos) {
    cx.Limpa();
    DialogoCarga d = Dialogo(c.nome, c.tipo);
    if (c.campo) d.Edit[c.campo] = c.valor;
    EXPECT_FALSE(OkCarga(d)) << c.mensagem;
    EXPECT_EQ(cx.Mensagens(), QStringList{c.mensagem});
    EXPECT_EQ(cx.Chamadas().at(0).icone, IconeCaixa::Erro);
    EXPECT_TRUE(Registos(Cargas).empty());
    EXPECT_EQ(NivelDesfazer, 0);
  }
}

TEST_F(Cargas_, ALongNameIsCutBeforeEverySearch) {
  Poe(b1);
  Selecciona(b1);
  const char* longo = "Carga permanente do piso 1";  // 26 characters
  DialogoCarga d = Dialogo(longo, "Dead");
  d.Edit[1] = "1";
  ASSERT_TRUE(OkCarga(d));
  d.Edit[1] = "2";
  ASSERT_TRUE(OkCarga(d));
  auto cargas = Registos(Cargas);
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0]->Int[1], 2.0);
  EXPECT_EQ(cargas[0]->Texto[1].size(), 25);

  // The type lock and the name choice see it too.
  DialogoCarga e = Dialogo(longo, "Live");
  EscolheNomeCarga(e);
  EXPECT_FALSE(e.TipoActivo);
  EXPECT_EQ(e.Tipo, "Dead");
  EXPECT_EQ(e.Edit[1], "  2.000000");
}

TEST_F(Cargas_, NameChoiceResetsTheValuesLocksTheTypeAndWarnsOnTwins) {
  Poe(b1);
  Poe(b2);
  Apontar perto = CargaEm(b2, "G", "Dead", 4.0);
  perto.Pontos2.z += 0.0007;  // matches by distance, not exactly
  Poe(perto);
  Poe(CargaEm(b1, "Q", "Live", 1.0));
  Selecciona(b1);
  Selecciona(b2);

  DialogoCarga d = Dialogo("G", "Wind");
  d.Edit[1] = "77";
  d.Edit[7] = "10";
  d.Cinzento[2] = true;
  EscolheNomeCarga(d);
  EXPECT_FALSE(d.TipoActivo);
  EXPECT_EQ(d.Tipo, "Dead");
  EXPECT_EQ(d.Edit[1], "  4.000000");  // the load on b2, the first bar that has one
  EXPECT_EQ(d.Edit[2], "  0.000000");
  EXPECT_EQ(d.Edit[7], " 90.000000");
  EXPECT_FALSE(d.Cinzento[2]);
  EXPECT_TRUE(cx.Mensagens().isEmpty());

  // A new name unlocks the type and leaves 0 and 90 in the edits.
  d.Nome = "Nova";
  d.Edit[1] = "77";
  EscolheNomeCarga(d);
  EXPECT_TRUE(d.TipoActivo);
  EXPECT_EQ(d.Edit[1], "  0.000000");
  EXPECT_EQ(d.Edit[8], " 90.000000");

  // A second load of the name on the same ends: a warning, nothing changed.
  Poe(CargaEm(b1, "Q", "Live", 2.0));
  const int antes = ContaRegistos(ListaModelo);
  d.Nome = "Q";
  EscolheNomeCarga(d);
  EXPECT_EQ(d.Edit[1], "  1.000000");
  EXPECT_EQ(cx.Mensagens(),
            QStringList{"There is at least other load with same name for this element, can produce error!"});
  EXPECT_EQ(cx.Chamadas().at(0).icone, IconeCaixa::Aviso);
  EXPECT_EQ(ContaRegistos(ListaModelo), antes);
}

TEST_F(Cargas_, ActivationShowsExactLoadsAndGreysWhatDiffersBetweenBars) {
  // Empty lists: nothing to show, no crash.
  DialogoCarga d;
  d.Tipo = "Wind";
  d.TipoActivo = false;
  ActivaCarga(d);
  EXPECT_TRUE(d.Nomes.isEmpty());
  EXPECT_EQ(d.Edit[1], "");
  EXPECT_EQ(d.Edit[7], "90");
  EXPECT_EQ(d.Tipo, "Wind");  // the type box keeps its state
  EXPECT_FALSE(d.TipoActivo);

  Apontar b3 = Barra({0, 0, 3}, {0, 0, 6});
  Poe(b1);
  Poe(b2);
  Poe(b3);
  Apontar c1 = CargaEm(b1, "G", "Dead", 4.0);
  c1.Int[2] = 6.0;
  Poe(c1);
  Poe(CargaEm(b2, "Q", "Live", 1.0));
  Apontar c2 = CargaEm(b2, "G", "Dead", 4.0);
  c2.Int[2] = 5.0;
  Poe(c2);
  Apontar quase = CargaEm(b3, "P", "Dead", 9.0);
  quase.Pontos1.z += 0.0005;  // not exactly on b3's ends
  Poe(quase);
  Selecciona(b1);
  Selecciona(b2);
  Selecciona(b3);
  d.Nome = "x";
  ActivaCarga(d);
  EXPECT_EQ(d.Nomes, (QStringList{"G", "Q", "P"}));
  // The last load shown stays: G on b2.
  EXPECT_EQ(d.Nome, "G");
  EXPECT_EQ(d.Tipo, "Dead");
  EXPECT_EQ(d.Edit[1], "  4.000000");
  EXPECT_EQ(d.Edit[2], "  5.000000");
  // Q on b2 differs from G on b1 in q3,1 and q3,2; the final G in q3,2 only.
  EXPECT_TRUE(d.Cinzento[1]);
  EXPECT_TRUE(d.Cinzento[2]);
  for (int k = 3; k <= 8; ++k) EXPECT_FALSE(d.Cinzento[k]) << k;

  // The near load on b3 shows after its name is chosen, not at activation.
  EsvaziaSeleccao();
  Selecciona(b3);
  ActivaCarga(d);
  EXPECT_EQ(d.Nome, "");
  EXPECT_EQ(d.Edit[1], "");
  d.Nome = "P";
  EscolheNomeCarga(d);
  EXPECT_EQ(d.Edit[1], "  9.000000");
}

TEST_F(Cargas_, SearchesByEndsAndName) {
  Poe(b1);
  Apontar longe = CargaEm(b1, "G", "Dead", 1.0);
  longe.Pontos2.x += 0.002;  // beyond 0.001 m: not the same point
  Poe(longe);
  Apontar invertida = CargaEm(b1, "G", "Dead", 2.0);
  std::swap(invertida.Pontos1, invertida.Pontos2);
  Poe(invertida);
  Aponta boa = Poe(CargaEm(b1, "G", "Dead", 3.0));
  Aponta gemea = Poe(CargaEm(b1, "G", "Dead", 4.0));
  Aponta achada = nullptr;
  ASSERT_TRUE(ProcuraCarga(ListaModelo, "G", achada));  // the bar is the first record
  EXPECT_EQ(achada, boa);
  EXPECT_FALSE(ProcuraCarga(ListaModelo, "g", achada));
  ASSERT_TRUE(ProcuraOutraCarga(boa->Next, boa, "G", achada));
  EXPECT_EQ(achada, gemea);
  EXPECT_FALSE(ProcuraOutraCarga(gemea->Next, gemea, "G", achada));
}

// Nodal loads.

DialogoPontual DialogoNo(const char* nome, const char* tipo) {
  DialogoPontual d;
  d.Nome = QString::fromUtf8(nome);
  d.Tipo = QString::fromUtf8(tipo);
  return d;
}

TEST_F(Cargas_, NodalOkAddsUpdatesAndAddsAgainAtAnotherNode) {
  IndicaValorPontual(1, 2, 3);
  NivelDesfazer = 7;
  MarcaFlags();
  DialogoPontual d = DialogoNo("Vento", "Wind");
  d.Edit[1] = "10";
  d.Edit[6] = "-2.5";
  ASSERT_TRUE(OkPontual(d));
  auto cargas = Registos(Pontual);
  ASSERT_EQ(cargas.size(), 1u);
  Aponta c = cargas[0];
  EXPECT_TRUE(c->Gravar && c->Visivel && c->Calcular);
  EXPECT_EQ(c->Pontos1.z, 3.0);
  EXPECT_EQ(c->Pontos2.y, 2.0);
  EXPECT_EQ(c->Int[1], 10.0);
  EXPECT_EQ(c->Int[2], 0.0);
  EXPECT_EQ(c->Int[6], -2.5);
  for (int k = 7; k <= 16; ++k) EXPECT_EQ(c->Int[k], 0.0);
  EXPECT_EQ(c->Ang, 0.0);
  EXPECT_EQ(c->Texto[1], "Vento");
  EXPECT_EQ(c->Texto[2], "Wind");
  EXPECT_EQ(NivelDesfazer, 8);
  EXPECT_EQ(UltimoDesfazer()->NumUndo, 8);
  EXPECT_FALSE(EstruturaPreparada);

  MarcaFlags();
  d.Edit[1] = "11";
  ASSERT_TRUE(OkPontual(d));
  EXPECT_EQ(c->Int[1], 11.0);
  EXPECT_EQ(NivelDesfazer, 8);
  EXPECT_EQ(RegistosDiario(), 1);
  EXPECT_TRUE(EstruturaPreparada);

  IndicaValorPontual(1, 2, 6);
  ASSERT_TRUE(OkPontual(d));
  EXPECT_EQ(Registos(Pontual).size(), 2u);
  EXPECT_EQ(NivelDesfazer, 9);
}

TEST_F(Cargas_, NodalRefusals) {
  IndicaValorPontual(0, 0, 0);
  DialogoPontual vazio = DialogoNo("", "Dead");
  DialogoPontual tipo = DialogoNo("G", "Peso");
  DialogoPontual valor = DialogoNo("G", "Dead");
  valor.Edit[5] = "12a";
  EXPECT_FALSE(OkPontual(vazio));
  EXPECT_FALSE(OkPontual(tipo));
  EXPECT_FALSE(OkPontual(valor));
  EXPECT_EQ(cx.Mensagens(), (QStringList{"Please Insert Name on Load", "Please Insert Name on Load",
                                         "Value is not a number: Load 5"}));
  EXPECT_TRUE(ListaVazia(ListaModelo));
}

TEST_F(Cargas_, NodalEraseReachesFurtherThanOkFinds) {
  IndicaValorPontual(2, 0, 0);
  Aponta primeira = Poe(PontualEm({2.0005, 0, 0}, "G", "Dead", -3));  // head of the model list
  Poe(PontualEm({2, 0, 0}, "Q", "Live", -1));
  DialogoPontual d = DialogoNo("G", "Dead");
  d.Edit[3] = "-4";
  ASSERT_TRUE(OkPontual(d));  // not found at 0.0005: a new load at the node
  auto g = Registos(Pontual);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(primeira->Int[3], -3.0);
  EXPECT_EQ(g[2]->Pontos1.x, 2.0);

  MarcaFlags();
  const int diario = RegistosDiario();
  ApagaPontual(d);  // both G loads go, the head included
  auto resto = Registos(Pontual);
  ASSERT_EQ(resto.size(), 1u);
  EXPECT_EQ(resto[0]->Texto[1], "Q");
  EXPECT_EQ(ListaModelo, resto[0]);
  EXPECT_EQ(ListaModelo->Last, nullptr);
  EXPECT_EQ(d.RotuloLabel1, "G");
  EXPECT_EQ(RegistosDiario(), diario);
  EXPECT_TRUE(EstruturaPreparada);
}

TEST_F(Cargas_, NodalEraseAllKeepsTheOthersInOrder) {
  Poe(PontualEm({0, 0, 0}, "S", "Seismic", 1));
  Poe(PontualEm({1, 0, 0}, "A", "Dead", 2));
  Poe(PontualEm({2, 0, 0}, "S", "Seismic", 3));
  Poe(Barra({0, 0, 0}, {1, 0, 0}));
  Poe(PontualEm({3, 0, 0}, "B", "Dead", 4));
  Poe(PontualEm({3, 0, 0}, "S", "Seismic", 5));
  IndicaValorPontual(9, 9, 9);
  MarcaFlags();
  ApagaTodosPontual(DialogoNo("S", "Seismic"));
  std::vector<double> ordem;
  for (Aponta p = ListaModelo; p->Next; p = p->Next) ordem.push_back(p->Tipos == Pontual ? p->Int[3] : -1.0);
  EXPECT_EQ(ordem, (std::vector<double>{2, -1, 4}));
  EXPECT_EQ(ListaModelo->Last, nullptr);
  EXPECT_EQ(FimDaLista(ListaModelo)->Last->Int[3], 4.0);
  EXPECT_TRUE(EstruturaPreparada);
}

TEST_F(Cargas_, NodalNameChoice) {
  IndicaValorPontual(0, 0, 4);
  Poe(PontualEm({5, 0, 4}, "G", "Dead", -1));
  Poe(PontualEm({0, 0, 4}, "G", "Live", -2));  // same name, other type: the first sets the lock
  Poe(PontualEm({0, 0, 4}, "Q", "Live", -6));
  DialogoPontual d = DialogoNo("", "Wind");
  d.Edit[1] = "3";
  ActivaPontual(d);
  EXPECT_EQ(d.Nomes, (QStringList{"G", "Q"}));
  EXPECT_EQ(d.Edit[1], "3");  // activation keeps the values

  d.Nome = "G";
  IndicaValorPontual(7, 7, 7);  // no G here: the edits are emptied
  EscolheNomePontual(d);
  EXPECT_FALSE(d.TipoActivo);
  EXPECT_EQ(d.Tipo, "Dead");
  EXPECT_EQ(d.Edit[1], "");

  IndicaValorPontual(0, 0, 4.00005);  // within 1e-4 of the G at (0, 0, 4)
  EscolheNomePontual(d);
  EXPECT_FALSE(d.TipoActivo);
  EXPECT_EQ(d.Edit[1], "  0.000000");
  EXPECT_EQ(d.Edit[3], " -2.000000");
  EXPECT_EQ(d.Tipo, "Live");  // shown with the load's own type

  d.Nome = "Nova";
  d.Edit[2] = "8";
  EscolheNomePontual(d);
  EXPECT_TRUE(d.TipoActivo);
  EXPECT_EQ(d.Edit[2], "8");
  EXPECT_EQ(d.Tipo, "Live");  // left as it was
}

}  // namespace
