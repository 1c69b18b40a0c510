// The footing window's "Calculate" and the column window's "Dimensiona" as a user
// reaches them from the main window.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Rigidez.h"
#include "analysis/core/ComandosAnalise.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "support/Janelas16.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Windows are built once per suite and reset before each test; the temporary folder given to
// PastaTemporaria holds whatever the windows write during a test.
class JanelasFundacoes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelas();
    PastaTemporaria = dir.path() + "/";
  }
  // Windows are restored first, then the design, slab, workspace and analysis state are reset and
  // the three list boxes the windows fill are cleared, so no test sees another's results.
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoPlacas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    for (QListWidget* l : {Form13->ListBox1, Form13->ListBox2, Form12->ListBox2}) l->clear();
  }
  // A column on a fixed support with 500 kN on top, analysed.
  static void Pilar() {
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    // The section is 0.3 by 0.3: area 0.09 and second moment 0.3^4/12 = 0.000675 about both axes.
    Aponta fim = AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 0}, {0, 0, 3}, 0.09, 0.000675, 0.000675, 0.00114);
    // The bar just added is taken as the node before the returned end of the list.
    Aponta b = fim->Last;
    b->Texto[2] = "RC Column";
    b->Texto[4] = "Floor 1";
    b->Texto[5] = "Colmn 1";
    b->Texto[6] = "Dim";
    b->Int[2] = b->Int[3] = 0.3;
    b->Visivel = true;
    fim = AcrescentaApoio(fim, {0, 0, 0}, fixo);
    Apontar c;
    c.Tipos = Pontual;
    c.Pontos1 = c.Pontos2 = {0, 0, 3};
    // Int[3] at -500 is the 500 kN on top, pointing down.
    c.Int[3] = -500;
    c.Texto[2] = "Dead";
    AcrescentaNoFim(fim, c);
  }
  QTemporaryDir dir;
  CaixasTeste caixas;
};

TEST_F(JanelasFundacoes, CalculateDesignsTheFootingsAndListsTheirSheets) {
  DiametroMinimoSapata = 10;
  DiametroMaximoSapata = 25;
  RecobrimentoSapata = 25;
  // One answer is queued for the scale prompt shown when the window opens.
  caixas.RespondeEntrada(std::nullopt);  // scale
  Form1->Fundaoes1Click();
  ASSERT_TRUE(Form13->DimensionaButton->isEnabled());
  // Without results: refused, nothing changed.
  Form13->ListBox1->addItem(QStringLiteral("kept"));
  Form13->DimensionaButton->click();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
  EXPECT_EQ(Form13->ListBox1->count(), 1);
  EXPECT_EQ(Form13->ListBox2->count(), 0);

  Pilar();
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  // Three answers are queued in the order the calculation asks: an input cancelled, a question
  // cancelled, another input cancelled; SemRespostas later checks that all were used.
  caixas.RespondeEntrada(std::nullopt);
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondeEntrada(std::nullopt);
  Form13->DimensionaButton->click();
  EXPECT_TRUE(caixas.SemRespostas());
  EXPECT_EQ(Form13->ListBox1->count(), 0);
  // The single footing gives three listed sheets, labelled up to "3", and the first is chosen.
  ASSERT_EQ(Form13->ListBox2->count(), 3);
  EXPECT_EQ(Form13->ListBox2->item(2)->text(), "3");
  EXPECT_EQ(Form13->FolhaEscolhida(), 1);
  // The type table is on the picture: some pixel is not white.
  const QImage img = Form13->Image1->Imagem();
  bool desenhado = false;
  // The scan stops at the first pixel that is not white.
  for (int y = 0; y < img.height() && !desenhado; ++y)
    for (int x = 0; x < img.width() && !desenhado; ++x) desenhado = img.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(desenhado);
  // One supported column yields exactly one footing.
  ASSERT_EQ(ListaSapatas.size(), 1u);
  EXPECT_NEAR(ListaSapatas[0].F.Int[7], 2.0, 1e-9);
}

TEST_F(JanelasFundacoes, ColumnWindowDimensionaPreparesAnEmptyDesign) {
  Pilar();
  caixas.RespondeEntrada(std::nullopt);
  Form1->Pilares1Click();
  EXPECT_EQ(Form12->DimensionaButton->text(), "Dimensiona");
  EXPECT_EQ(Form12->RadioButton1->text(), "Imagem 3D");
  EXPECT_TRUE(Form12->CheckBox8->isChecked());
  EXPECT_TRUE(Form12->CheckBox9->isChecked());
  // Panning before "Dimensiona" shows the structure.
  Form12->Move_Tela_ButtonClick();
  Form12->Image1MouseDown(Qt::LeftButton, 0, 0);
  Form12->Image1MouseMove(Qt::LeftButton, 10, 10);
  Form12->Move_Tela_ButtonClick();
  Form12->DimensionaButton->click();
  EXPECT_EQ(Form12->ListBox2->count(), 0);
  // Each node with a successor is visited, so the last node is not checked; every element among
  // them must be marked "Not Dim".
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) {
      EXPECT_EQ(e->Texto[6], "Not Dim");
    }
  ASSERT_NE(ListaArmadurasPilares, nullptr);
  // The list exists but holds no entry after its head.
  EXPECT_EQ(ListaArmadurasPilares->Next, nullptr);
  // "Imagem 2D" shows the one empty sheet: a white picture.
  Form12->RadioButton2->setChecked(true);
  Form12->AtualizaTela();
  const QImage img = Form12->Image1->Imagem();
  // Every seventh pixel in each direction is sampled; any non-white one fails at once.
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255));
  Form12->RadioButton1->setChecked(true);
  // The 3D view is restored before the window is cancelled, and no queued answer may be left
  // afterwards.
  Form12->CancelButtonClick();
  EXPECT_TRUE(caixas.SemRespostas());
}

}  // namespace
