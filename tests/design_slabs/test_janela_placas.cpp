// "Calculate" of the slab window as the user reaches it: refused without results,
// and with results the floors designed, the sheets listed and the bars drawn.
#include "workspace/ui/Teste3d.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "support/Janelas16.h"
#include "support/PlacasTeste.h"
#include "support/ProgressoVisto.h"
#include "workspace/ui/VistaDesenho.h"

#include <algorithm>
#include <cmath>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class JanelaPlacas : public TestePlacas {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelas();
    TestePlacas::SetUp();
    PastaTemporaria = dir.path() + "/";
    caixas.RespondeEntrada(std::nullopt);  // the scale prompt
    Form1->PlacasBetao1Click();
  }
  void TearDown() override {
    RepoeJanelas();
    Form11->ListBox1->clear();
    Form11->ListBox2->clear();
    TestePlacas::TearDown();
  }
  static QStringList Itens(QListWidget* l) {
    QStringList v;
    for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
    return v;
  }
  QTemporaryDir dir;
};

TEST_F(JanelaPlacas, CalculateRefusesWithoutResults) {
  ASSERT_TRUE(Form11->DimensionaButton->isEnabled());
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  caixas.Limpa();
  Form11->DimensionaButton->click();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
  EXPECT_EQ(Form11->ListBox2->count(), 0);
  EXPECT_EQ(ListaArmadurasPlacas, nullptr);
  EXPECT_TRUE(ListaCalculo->Texto[6].empty());  // the floor edge is not marked
}

TEST_F(JanelaPlacas, CalculateDesignsListsTheSheetsAndDrawsTheBars) {
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  Barra(1).Flector.Dir3.c = 10;
  Form11->Edit1->setText(QStringLiteral("abc"));  // reads as 0
  Form11->Edit2->setText(QStringLiteral("0"));
  Form11->RadioButton1->setChecked(true);
  caixas.Limpa();
  Form11->DimensionaButton->click();
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  EXPECT_EQ(Itens(Form11->ListBox2), QStringList({"1", "2"}));
  // Two bars a layer: the 10 mm bars at 0.2 m of a floor as wide as the 0.5 m strip.
  EXPECT_TRUE(Itens(Form11->ListBox1).contains(QStringLiteral("Elemento=1, N.º de Armaduras=4")));
  // The bars are drawn in blue over the view: looking from angle 0 along x the strip
  // shows its layers as points across y.
  const QImage& img = Form11->ImagemVista;
  int azuis = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == qRgb(0, 0, 255)) ++azuis;
  EXPECT_GT(azuis, 0);
  // The result is shown fitted: a fresh "Extents View" changes nothing.
  const double escala = Form11->EscalaDimensionamento, x = Form11->DeslocamentoXDim, y = Form11->DeslocamentoYDim;
  Form11->ExtentsClick();
  EXPECT_EQ(Form11->EscalaDimensionamento, escala);
  EXPECT_EQ(Form11->DeslocamentoXDim, x);
  EXPECT_EQ(Form11->DeslocamentoYDim, y);
}


// After "Calculate", choosing "Image 2D" and a sheet shows that sheet fitted, in
// either order; "Image 3D" shows the structure again.
TEST_F(JanelaPlacas, AChosenSheetIsShownFitted) {
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  Barra(1).Flector.Dir3.c = 10;
  Form11->RadioButton1->setChecked(true);
  Form11->DimensionaButton->click();
  ASSERT_EQ(Itens(Form11->ListBox2), QStringList({"1", "2"}));
  const auto fitted = [](int folha) {
    const LimitesFolha* r = ProcuraLimites(FolhasPlacas, folha);
    if (!r) return false;
    const QSize s = Form11->Image1->Imagem().size();
    const double e = std::min(0.9 * s.width() / (r->XMax - r->XMin), 0.9 * s.height() / (r->YMax - r->YMin));
    return std::fabs(Form11->EscalaDimensionamento - e) < 1e-9 * e &&
           std::fabs(Form11->DeslocamentoXDim - (s.width() / 2.0 - (r->XMin + r->XMax) / 2 * e)) < 1e-6;
  };
  const auto escolhe = [](int linha) {
    Form11->ListBox2->setCurrentRow(linha);
    emit Form11->ListBox2->itemClicked(Form11->ListBox2->item(linha));
  };
  // "Image 2D" with no sheet chosen shows the first, then sheet 1 chosen again.
  Form11->ListBox1->clear();
  Form11->RadioButton2->click();
  EXPECT_EQ(Form11->FolhaEscolhida(), 1);
  EXPECT_TRUE(fitted(1));
  EXPECT_EQ(Form11->ListBox1->count(), 0);  // no "No calculationd esign for the element 0 !"
  escolhe(0);
  EXPECT_TRUE(fitted(1));
  EXPECT_EQ(Form11->Image1->Imagem(), Form11->ImagemFolha);
  EXPECT_NE(Form11->Image1->Imagem(), Form11->ImagemVista);
  // Back to 3D, then sheet 2 straight from the list.
  Form11->RadioButton1->click();
  EXPECT_EQ(Form11->Image1->Imagem(), Form11->ImagemVista);
  escolhe(1);
  EXPECT_TRUE(Form11->RadioButton2->isChecked());
  EXPECT_TRUE(fitted(2));
  EXPECT_EQ(Form11->Image1->Imagem(), Form11->ImagemFolha);
  // Sheet 1 again while the sheet view shows: fitted to it.
  Form11->EscalaDimensionamento = 10;
  escolhe(0);
  EXPECT_TRUE(fitted(1));
}

}  // namespace

TEST_F(JanelaPlacas, ALongPressShowsTheProgressWindowUntilItEnds) {
  Aresta({0, 0, 0}, {1, 0, 0});
  Interior({0, 0, 0}, {1, 0, 0});
  Resultados();
  Barra(1).Flector.Dir3.c = 10;
  ProgressoVisto p;  // every press counts as long here
  int cliques = 0;
  const QMetaObject::Connection conta =
      QObject::connect(Form11->DimensionaButton, &QPushButton::clicked, Form11, [&] { ++cliques; });
  p.durante = [&] { ClicaComRato(Form11->DimensionaButton); };  // no second press meanwhile
  Form11->DimensionaButton->click();
  QObject::disconnect(conta);  // only the count: the window's own handler stays
  EXPECT_EQ(cliques, 1);
  EXPECT_EQ(p.inicios, 1);
  EXPECT_EQ(p.fins, 1);
  EXPECT_TRUE(p.vistoDurante);
  EXPECT_TRUE(p.Crescente());
  EXPECT_EQ(p.feitos.back(), 2);  // the one floor edge and the quantity sheet
  EXPECT_FALSE(p.isVisible());
  EXPECT_GT(Form11->ListBox2->count(), 0);
}

// "Stop" in the progress window ends a slab design before the next floor: one box
// says so, the sheets of the floors designed stay listed, without the quantity table.
TEST_F(JanelaPlacas, StopInTheProgressWindowEndsTheSlabDesign) {
  for (double y : {0.0, 5.0}) {
    Aresta({0, y, 0}, {1, y, 0}, y == 0 ? "L1" : "L2");
    Interior({0, y, 0}, {1, y, 0}, 0.2, y == 0 ? "L1" : "L2");
  }
  Resultados();
  Barra(1).Flector.Dir3.c = 10;
  ProgressoVisto p;
  int relatos = 0;
  p.durante = [&] {
    EXPECT_TRUE(p.PararButton->isVisible());
    if (++relatos == 1) ClicaComRato(p.PararButton);
  };
  caixas.Limpa();
  Form11->DimensionaButton->click();
  EXPECT_EQ(p.inicios, 1) << caixas.Mensagens().join('|').toStdString();
  EXPECT_EQ(p.fins, 1);
  ASSERT_FALSE(p.feitos.empty());
  EXPECT_LT(p.feitos.back(), 3);  // neither the second floor nor the quantity sheet
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].startsWith(QStringLiteral("Design stopped"))) << caixas.Mensagens()[0].toStdString();
  EXPECT_FALSE(p.isVisible());
}
