// Supports at a node and continuous supports along floor edges: activation, the
// exclusive eccentricity flags, OK and Erase.
#include "support/ModeloTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/core/Apoios.h"
#include "support/CaixasTeste.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both ends sit at p. Box k's value goes to slot SlotCaixaApoio(k), so valores must hold ten
// entries, with entry k-1 for box k.
Apontar ApoioEm(Ponto p, std::vector<double> valores) {  // Int[1..6], Int[9..12]
  Apontar r = RegistoModelo(Apoio, p, p);
  r.Texto[1] = "ApoioSimples";
  for (int k = 1; k <= 10; ++k) r.Int[SlotCaixaApoio(k)] = valores[k - 1];
  return r;
}

// After MarcaFlags, the tests expect the four analysis flags either all still set or all cleared,
// never a mix.
bool FlagsMarcadas() { return EstruturaPreparada && RigidezCalculada && EsforcosCalculados && EnvolventeCalculada; }
bool FlagsLimpas() { return !EstruturaPreparada && !RigidezCalculada && !EsforcosCalculados && !EnvolventeCalculada; }

class Apoios_ : public ::testing::Test {
 protected:
  // Every test starts from a reset workspace, analysis and support state. TearDown resets only the
  // first two.
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoApoios();
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  // Collects the message boxes raised during a test. Tests read them through Mensagens and
  // Chamadas and empty them with Limpa.
  CaixasTeste cx;
};

// A bar ending at (2,3,4) gives a node with no support. The dialog opens with boxes 1 to 6 ticked,
// and Ok adds one journalled support in undo group 4 that clears every flag.
TEST_F(Apoios_, NodeModeWithDefaultsAddsOneSimpleSupport) {
  Poe(RegistoModelo(Elmnt, {2, 3, 0}, {2, 3, 4}));
  IndicaValorApoio(2, 3, 4, false);
  NivelDesfazer = 3;
  MarcaFlags();
  DialogoApoio d;
  ActivaApoio(d);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(d.Caixa[k]) << k;
  for (int k = 7; k <= 10; ++k) EXPECT_FALSE(d.Caixa[k]) << k;
  OkApoio(d);

  auto apoios = Registos(Apoio);
  ASSERT_EQ(apoios.size(), 1u);
  const Apontar& a = *apoios[0];
  EXPECT_TRUE(a.Gravar && a.Visivel && a.Calcular);
  for (const Ponto& p : {a.Pontos1, a.Pontos2}) {
    EXPECT_EQ(p.x, 2.0);
    EXPECT_EQ(p.y, 3.0);
    EXPECT_EQ(p.z, 4.0);
  }
  EXPECT_EQ(a.Texto[1], "ApoioSimples");
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(a.Int[i], 1.0) << i;
  for (int i = 7; i <= 16; ++i) EXPECT_EQ(a.Int[i], 0.0) << i;
  EXPECT_EQ(a.Ang, 0.0);
  EXPECT_EQ(NivelDesfazer, 4);
  EXPECT_EQ(RegistosDiario(), 1);
  EXPECT_EQ(UltimoDesfazer()->NumUndo, 4);
  EXPECT_EQ(UltimoDesfazer()->Tipos, Apoio);
  EXPECT_TRUE(FlagsLimpas());
  EXPECT_TRUE(cx.Mensagens().isEmpty());
}

TEST_F(Apoios_, ASupportWithinTheBoxOfTheNodeIsShownAndChangedInPlace) {
  // 0.0009 m off in each of x, y and z: 0.00156 m away, yet inside the box test.
  Aponta perto = Poe(ApoioEm({1.0009, 0.9991, 3.0009}, {1, 1, 0, 0.5, 1, 1, 1, 0, 0, 1}));
  // The last argument false selects node mode; the continuous fixture passes true.
  IndicaValorApoio(1, 1, 3, false);
  DialogoApoio d;
  d.Caixa[9] = true;  // left over from an earlier use
  ActivaApoio(d);
  // The support's values map to boxes 1 to 10 in order, so the leftover box 9 is cleared because
  // its slot holds 0.
  const bool esperado[11] = {false, true, true, false, false, true, true, true, false, false, true};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.Caixa[k], esperado[k]) << k;  // 0.5 shows unticked

  // Boxes 7 to 10 write to slots 9 to 12. Box 7 unticked gives Int[9] = 0, box 8 ticked gives
  // Int[10] = 1, and box 10 keeps Int[12] = 1.
  MarcaFlags();
  d.Caixa[1] = false;
  d.Caixa[7] = false;
  d.Caixa[8] = true;
  OkApoio(d);
  EXPECT_EQ(Registos(Apoio).size(), 1u);
  EXPECT_EQ(perto->Int[1], 0.0);
  EXPECT_EQ(perto->Int[3], 0.0);
  EXPECT_EQ(perto->Int[4], 0.0);  // written back from its unticked box
  EXPECT_EQ(perto->Int[9], 0.0);
  EXPECT_EQ(perto->Int[10], 1.0);
  EXPECT_EQ(perto->Int[12], 1.0);
  EXPECT_EQ(perto->Pontos1.x, 1.0009);
  // Changing an existing support in place adds no journal record and leaves the flags set.
  EXPECT_EQ(RegistosDiario(), 0);
  EXPECT_TRUE(FlagsMarcadas());

  // 0.002 m off in x alone: another node, another support.
  IndicaValorApoio(1.0029, 0.9991, 3.0009, false);
  // A fresh dialog shows defaults, because the picked point is outside the first support's box.
  DialogoApoio e;
  ActivaApoio(e);
  EXPECT_TRUE(e.Caixa[1]);  // not the support's values
  OkApoio(e);
  auto apoios = Registos(Apoio);
  ASSERT_EQ(apoios.size(), 2u);
  EXPECT_EQ(apoios[1]->Pontos1.x, 1.0029);
}

// Boxes 7 and 8 are "( + )" and "( - )" of direction 1, and boxes 9 and 10 are those of direction
// 2. A refusal clears both boxes of that direction and leaves the other direction and boxes 1 to 6
// untouched.
TEST_F(Apoios_, BothFlagsOfOneDirectionAreRefused) {
  DialogoApoio d;
  for (int k = 1; k <= 6; ++k) d.Caixa[k] = k % 2 == 0;
  d.Caixa[8] = true;   // "( - )" of direction 1 already ticked
  d.Caixa[10] = true;  // "( - )" of direction 2
  d.Caixa[7] = true;   // the user ticks "( + )" of direction 1
  EXPECT_FALSE(VerificaDireccao(d, 7));
  EXPECT_EQ(cx.Mensagens(), QStringList{"Not possible to check both on same direction!"});
  EXPECT_EQ(cx.Chamadas().at(0).icone, IconeCaixa::Erro);
  EXPECT_FALSE(d.Caixa[7]);
  EXPECT_FALSE(d.Caixa[8]);
  EXPECT_FALSE(d.Caixa[9]);
  EXPECT_TRUE(d.Caixa[10]);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(d.Caixa[k], k % 2 == 0) << k;

  // One flag per direction is fine, whichever box was clicked.
  cx.Limpa();
  d.Caixa[9] = true;
  d.Caixa[10] = false;
  EXPECT_TRUE(VerificaDireccao(d, 9));
  d.Caixa[7] = true;
  // The box passed only chooses the direction: with 7 ticked and 8 clear, direction 1 passes.
  EXPECT_TRUE(VerificaDireccao(d, 8));
  EXPECT_TRUE(cx.Mensagens().isEmpty());
  d.Caixa[10] = true;
  EXPECT_FALSE(VerificaDireccao(d, 10));
  EXPECT_FALSE(d.Caixa[9] || d.Caixa[10]);
  EXPECT_TRUE(d.Caixa[7]);

  // Left ticked, "( - )" of direction 2 carries over to the next opening.
  DialogoApoio e;
  e.Caixa[10] = true;
  IndicaValorApoio(0, 0, 0, false);
  // Activating at a node without a support leaves boxes 7 to 10 as they were, so box 10 reaches
  // slot 12.
  ActivaApoio(e);
  OkApoio(e);
  ASSERT_EQ(Registos(Apoio).size(), 1u);
  EXPECT_EQ(Registos(Apoio)[0]->Int[12], 1.0);
  EXPECT_EQ(Registos(Apoio)[0]->Int[11], 0.0);
}

// Int[8] lies outside the slots the boxes write. The test checks that the deletion record keeps it
// and that undo restores it along with Int[11], which comes from box 9.
TEST_F(Apoios_, NodeErasePutsOneDeletionInItsOwnGroupAndUndoBringsItBack) {
  Poe(RegistoModelo(Elmnt, {0, 0, 0}, {0, 0, 3}));
  Apontar a = ApoioEm({0, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 1, 1, 0});
  a.Int[8] = 7.0;
  Poe(a);
  // Picking 0.0005 m off the node still finds the support.
  IndicaValorApoio(0.0005, 0, 0, false);
  NivelDesfazer = 5;
  MarcaFlags();
  ApagaApoio();
  EXPECT_TRUE(Registos(Apoio).empty());
  EXPECT_TRUE(FlagsLimpas());
  EXPECT_EQ(NivelDesfazer, 6);
  RegistoDesfazer* j = UltimoDesfazer();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->Operacao, OperacaoApagado);
  EXPECT_EQ(j->NumUndo, 6);
  EXPECT_EQ(j->Tipos, Apoio);
  EXPECT_EQ(j->Texto[1], "ApoioSimples");
  EXPECT_EQ(j->Int[8], 7.0);
  EXPECT_EQ(j->Int[10], 1.0);
  EXPECT_TRUE(cx.Mensagens().isEmpty());

  DesfazerUltimoGrupo();
  auto apoios = Registos(Apoio);
  ASSERT_EQ(apoios.size(), 1u);
  EXPECT_EQ(apoios[0]->Int[11], 1.0);
  EXPECT_EQ(apoios[0]->Int[8], 7.0);

  // Nothing at the node: the error, nothing removed, no journal.
  IndicaValorApoio(0, 0, 3, false);
  // The bar's top has no support.
  const int diario = RegistosDiario();
  ApagaApoio();
  EXPECT_EQ(cx.Mensagens(), QStringList{"Please select support first!"});
  EXPECT_EQ(Registos(Apoio).size(), 1u);
  EXPECT_EQ(RegistosDiario(), diario);
}

// The first record put becomes ListaModelo. Erasing it makes the bar the head, with Last set to
// null.
TEST_F(Apoios_, ErasingTheHeadOfTheModelListMovesIt) {
  Aponta a = Poe(ApoioEm({4, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
  Poe(RegistoModelo(Elmnt, {4, 0, 0}, {4, 0, 3}));
  ASSERT_EQ(ListaModelo, a);
  IndicaValorApoio(4, 0, 0, false);
  ApagaApoio();
  EXPECT_EQ(ListaModelo->Tipos, Elmnt);
  EXPECT_EQ(ListaModelo->Last, nullptr);
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
}

// Bar 2 ends 0.0005 m past the edge corner and still counts as lying on edge 2. Support c3 runs
// opposite to edge 3. All four bars are selected, and the final true passes continuous mode.
class ApoiosContinuos : public Apoios_ {
 protected:
  // A floor of three edges; the bars lie on them, the second drawn the other way.
  // A fourth bar lies on no edge.
  Apontar bordos[3] = {RegistoModelo(Lajes, {0, 0, 3}, {6, 0, 3}), RegistoModelo(Lajes, {6, 0, 3}, {6, 5, 3}),
                       RegistoModelo(Lajes, {6, 5, 3}, {0, 0, 3})};
  Apontar barras[4] = {RegistoModelo(Elmnt, {0, 0, 3}, {6, 0, 3}), RegistoModelo(Elmnt, {6, 5.0005, 3}, {6, 0, 3}),
                       RegistoModelo(Elmnt, {6, 5, 3}, {0, 0, 3}), RegistoModelo(Elmnt, {0, 0, 0}, {0, 0, 3})};
  Aponta apC[2] = {};

  void SetUp() override {
    Apoios_::SetUp();
    for (auto& b : bordos) b.Texto[1] = "Piso1";
    for (const auto& b : barras) Poe(b);
    for (const auto& b : bordos) Poe(b);
    // Continuous supports on the first and third edges; the third drawn reversed.
    Apontar c1 = RegistoModelo(ApoC, {0, 0, 3}, {6, 0, 3});
    c1.Texto[1] = "ApoioCont";
    for (int i = 1; i <= 6; ++i) c1.Int[i] = 1.0;
    Apontar c3 = RegistoModelo(ApoC, {0, 0, 3}, {6, 5, 3});
    c3.Texto[1] = "ApoioCont";
    c3.Int[3] = 1.0;
    c3.Int[9] = 1.0;
    apC[0] = Poe(c1);
    apC[1] = Poe(c3);
    for (const auto& b : barras) Selecciona(b);
    IndicaValorApoio(0, 0, 0, true);
  }
};

// Box 3 and box 7 come from c3 (Int[3] and Int[9]), and the leftover box 8 is cleared.
TEST_F(ApoiosContinuos, ActivationShowsTheLastFloorEdgeBarWithASupport) {
  DialogoApoio d;
  d.Caixa[8] = true;
  ActivaApoio(d);
  const bool esperado[11] = {false, false, false, true, false, false, false, true, false, false, false};
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(d.Caixa[k], esperado[k]) << k;
}

// Both existing continuous supports are overwritten in place, keeping the same records. Bar 2 gets
// a new one, the undo level goes from 2 to 3, and there is a single journal record.
TEST_F(ApoiosContinuos, OkChangesTheTwoInPlaceAndAddsOneAlongTheEdge) {
  NivelDesfazer = 2;
  MarcaFlags();
  DialogoApoio d;
  for (int k = 1; k <= 3; ++k) d.Caixa[k] = true;
  d.Caixa[10] = true;
  OkApoio(d);
  auto apoios = Registos(ApoC);
  ASSERT_EQ(apoios.size(), 3u);
  EXPECT_EQ(apoios[0], apC[0]);
  EXPECT_EQ(apoios[1], apC[1]);
  for (Aponta a : apoios) {
    const double esperado[17] = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(a->Int[i], esperado[i]) << i;
    EXPECT_EQ(a->Texto[1], "ApoioCont");
  }
  // The new one follows the edge (6,0,3)->(6,5,3), not the bar drawn back.
  const Apontar& novo = *apoios[2];
  EXPECT_EQ(novo.Pontos1.y, 0.0);
  EXPECT_EQ(novo.Pontos2.y, 5.0);
  EXPECT_TRUE(novo.Gravar && novo.Visivel && novo.Calcular);
  EXPECT_EQ(NivelDesfazer, 3);
  EXPECT_EQ(RegistosDiario(), 1);
  EXPECT_TRUE(FlagsLimpas());
  EXPECT_TRUE(Registos(Apoio).empty());  // the bar off the floor got nothing
}

// Bar 2 has no continuous support, so the message names it while both existing ones are removed.
TEST_F(ApoiosContinuos, EraseRemovesTheTwoAndNamesTheBarWithout) {
  ApagaApoio();
  EXPECT_TRUE(Registos(ApoC).empty());
  EXPECT_EQ(cx.Mensagens(), QStringList{"Please select continuous support!"});
  EXPECT_EQ(Registos(Elmnt).size(), 4u);
  EXPECT_EQ(Registos(Lajes).size(), 3u);
}

// Activation, Ok and Erase each leave the model, the messages and the undo level unchanged.
TEST_F(ApoiosContinuos, ASelectionWithoutFloorEdgeBarsDoesNothing) {
  EsvaziaSeleccao();
  Selecciona(barras[3]);
  Selecciona(bordos[0]);  // a floor edge itself is not a bar
  const int antes = ContaRegistos(ListaModelo);
  DialogoApoio d;
  ActivaApoio(d);
  OkApoio(d);
  ApagaApoio();
  EXPECT_EQ(ContaRegistos(ListaModelo), antes);
  EXPECT_TRUE(cx.Mensagens().isEmpty());
  EXPECT_EQ(NivelDesfazer, 0);
}

}  // namespace
