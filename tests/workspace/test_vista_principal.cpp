// The main window's redraw: the picture reaches Image1's own copy, and the layer
// list control and the view controls drive what is drawn.
#include "support/Janelas16.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace {
class VistaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelas();
    Form1->CheckListBox1->clear();
    Form1->LayerButton->setChecked(false);
    Form1->Projectar->setChecked(true);
    Form1->ScrollBar1->setValue(0);
    Form1->ScrollBar2->setValue(0);
    Form1->Dispoe(640 + 77, 480 + 209);  // a 640 x 480 picture
    Apontar r;
    r.Tipos = Elmnt;
    r.Gravar = r.Visivel = r.Calcular = true;
    r.Pontos2 = {0, 5, 0};
    r.Texto[2] = "RC Beam";
    r.Texto[4] = "1";
    FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
  }
  void TearDown() override {
    Form1->CheckListBox1->clear();
    Form1->LayerButton->setChecked(false);
    Form1->ScrollBar1->setValue(0);
    RepoeJanelas();
  }
  // Image1's own copy, which picking reads.
  QRgb Cor(int x, int y) const { return Form1->Image1->Imagem().pixel(x, y) & 0xFFFFFF; }
  void Marca(int i, bool m) { Form1->CheckListBox1->item(i)->setCheckState(m ? Qt::Checked : Qt::Unchecked); }
};
}  // namespace

TEST_F(VistaPrincipal, RedesenhoChegaAImage1EEnchaAListaDeCamadas) {
  Form1->ProjectaPontos();
  ASSERT_EQ(Form1->Image1->Imagem().size(), QSize(640, 480));
  EXPECT_EQ(Cor(250, 200), 0x000000u);
  EXPECT_EQ(Cor(200, 200), 0xFF0000u);
  QStringList itens;
  for (int i = 0; i < Form1->CheckListBox1->count(); ++i) {
    itens << Form1->CheckListBox1->item(i)->text();
    EXPECT_EQ(Form1->CheckListBox1->item(i)->checkState(), Qt::Unchecked);
  }
  EXPECT_EQ(itens, (QStringList{"1", "RC Beam", "Apoios", "ApoiosContinuos", "Pontual", "Distribuidas"}));
  // A second redraw adds nothing.
  Form1->ProjectaPontos();
  EXPECT_EQ(Form1->CheckListBox1->count(), 6);
}

TEST_F(VistaPrincipal, TicksDoControloEAnguloDaBarra) {
  Form1->ProjectaPontos();
  Form1->LayerButton->setChecked(true);
  Marca(1, true);  // "RC Beam" only: the bar needs its story too
  Form1->ProjectaPontos();
  EXPECT_EQ(Cor(250, 200), 0xFFFFFFu);
  Marca(0, true);
  Form1->ProjectaPontos();
  EXPECT_EQ(Cor(250, 200), 0x000000u);
  int andar = 0;
  EXPECT_TRUE(CamadaNumero(andar));
  EXPECT_EQ(andar, 1);

  // The "Layer" switch empties the control; the next redraw refills it unticked.
  Form1->CheckListBox1->clear();
  Form1->ProjectaPontos();
  EXPECT_EQ(Form1->CheckListBox1->count(), 6);
  EXPECT_EQ(Cor(250, 200), 0xFFFFFFu);

  // Seen along +y (H = 90) the bar is a point.
  Form1->LayerButton->setChecked(false);
  Form1->ScrollBar1->setValue(90);
  Form1->ProjectaPontos();
  EXPECT_EQ(Cor(250, 200), 0xFFFFFFu);
  EXPECT_EQ(Cor(200, 200), 0xFF0000u);
}
