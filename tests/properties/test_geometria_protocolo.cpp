// The bar properties window among the program's windows: opened by the main
// window's Geometry command, handed back by Cancel, the close box and Ok.
#include "properties/ui/Geometria.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

namespace {
class ProtocoloGeometria : public ::testing::Test {
 protected:
  // Each test starts from RecomecaJanelas and ends by restoring the windows and then resetting the
  // workspace state, so the visibility, enabling and selection left by one test cannot leak into
  // the next.
  void SetUp() override {
    RecomecaJanelas();
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
  }
  // Builds a bar with end point (0,0,3), Int[2] = 0.35 and Texto[2] "RC Column", and appends the
  // same record to both the model list and the selection list, so the Geometry command finds
  // something selected.
  Aponta SeleccionaBarra() {
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos2 = {0, 0, 3};
    r.Int[2] = 0.35;
    r.Texto[2] = "RC Column";
    Aponta barra = FimListaModelo;
    FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
    FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, r);
    return barra;
  }
  // Collects every message box shown during the test and supplies the scripted answer to any
  // question.
  CaixasTeste caixas;
};
}  // namespace

TEST_F(ProtocoloGeometria, SemSeleccaoNaoAbre) {
  Form1->GeometriaButtonClick();
  // With nothing selected the command shows only this message; the properties window stays hidden
  // and the main window stays enabled.
  EXPECT_EQ(caixas.Mensagens(), QStringList{QStringLiteral("Select elements first!")});
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(ProtocoloGeometria, AbreCarregaEDevolve) {
  Aponta barra = SeleccionaBarra();
  Form1->GeometriaButtonClick();
  ASSERT_TRUE(Form2->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  // Int[2] is loaded into Edit2 with three decimals, so 0.35 is shown as "0.350".
  EXPECT_EQ(Form2->Edit2->text(), QStringLiteral("0.350"));
  EXPECT_EQ(Form2->windowTitle(), QStringLiteral("Geometry"));
  Form2->CancelButtonClick();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());

  // The close box closes without writing.
  Form1->GeometriaButtonClick();
  Form2->Edit2->setText(QStringLiteral("0.5"));
  // Closing through the close box discards the typed 0.5: Int[2] still reads 0.35 afterwards.
  Form2->close();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_EQ(barra->Int[2], 0.35);

  // "Ok" answered OK writes and hands back.
  Form1->GeometriaButtonClick();
  Form2->Edit2->setText(QStringLiteral("0.5"));
  Form2->Edit15->setText(QStringLiteral("1"));
  // The answer is queued before the click because Ok asks a question, and only an OK answer makes
  // it write.
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form2->OkButtonClick();
  EXPECT_FALSE(Form2->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_EQ(barra->Int[2], 0.5);
  // The text of Edit15 ends up in Texto[4] of the bar, next to the new Int[2].
  EXPECT_EQ(barra->Texto[4], "1");
}
