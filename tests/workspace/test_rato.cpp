// Mouse on the main view: cursor point, bar picking, box selection, drawing bar
// chains and floor boundaries, panning, and the tool buttons involved.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/ui/Laje.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QAction>
#include <QListWidgetItem>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Start view (angles 0): pixel column = 200 + 40 y, row = 200 - 40 z.
class Rato : public ::testing::Test {
 protected:
  // Each test starts from a reset main window with an empty cursor label and scale 40. The
  // header's mapping (column = 200 + 40 y, row = 200 - 40 z) and every pixel position below depend
  // on this scale.
  void SetUp() override {
    RecomecaJanelaPrincipal();
    Form1->Label1->clear();
    EscalaDesenho = 40.0;
    Form1->Dispoe(877, 809);  // an 800 x 600 view
  }
  // The pointer returned by SoltaFerramentaLaje is set to null before the windows are restored, so
  // no floor tool from a LajeRato test is still held when the next test starts.
  void TearDown() override {
    SoltaFerramentaLaje() = nullptr;
    RepoeJanelas();
  }

  // Builds a record that is saved, visible and computed, with t4 as its Texto[4] layer key;
  // supports also get Int[1] to Int[3] set to 1. The record goes into ListaModelo through
  // InsertPontos, and the tests take FimListaModelo->Last to be the record just added.
  static Aponta Acrescenta(Def_Car tipo, Ponto a, Ponto b, const char* t4 = "") {
    Apontar r;
    r.Tipos = tipo;
    r.Gravar = r.Visivel = r.Calcular = true;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[4] = t4;
    if (tipo == Apoio) r.Int[1] = r.Int[2] = r.Int[3] = 1;
    InsertPontos(ListaModelo, &r, 1, false);
    return FimListaModelo->Last;
  }
  // Prime, Move and Larga call the view's mouse handlers directly with no keyboard modifiers. Move
  // holds no button by default, so a plain Move is a hover and Move(..., Qt::LeftButton) is a
  // drag.
  static void Prime(Qt::MouseButton b, int x, int y) { Form1->Image1MouseDown(b, {}, x, y); }
  static void Move(int x, int y, Qt::MouseButtons b = {}) { Form1->Image1MouseMove(b, {}, x, y); }
  static void Larga(Qt::MouseButton b, int x, int y) { Form1->Image1MouseUp(b, {}, x, y); }
  // Reads the raw pixel without masking, so it is compared with qRgb values, which carry full
  // alpha.
  static QRgb Pixel(int x, int y) { return Form1->Image1->Imagem().pixel(x, y); }
  // Copies every node that has a successor, so the blank end record the list finishes on is left
  // out; an empty list gives an empty vector.
  static std::vector<Apontar> Registos(Aponta l) {
    std::vector<Apontar> v;
    for (Aponta p = l; p && p->Next; p = p->Next) v.push_back(*p);
    return v;
  }
  // Checks each axis separately, so a failure names the coordinate that differs.
  static void Igual(const Ponto& p, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
    EXPECT_DOUBLE_EQ(p.z, z);
  }
};

TEST_F(Rato, CursorPointShownOnMoveAndNothingWithoutUsableScale) {
  Form1->ProjectaPontos();
  // The label prints x, y, z with three decimals.
  Move(280, 120);  // u = 80/40 = 2, v = -80/40 = -2 -> y = 2, z = 2
  EXPECT_EQ(Form1->Label1->text(), "0.000,2.000,2.000");
  Form1->ScrollBar1->setValue(90);  // H = 90: screen right is -x
  // LeVista is called after each scroll bar change so the next move uses the new angle. Pixel
  // (240, 200) is (240 - 200) / 40 = 1 m right of the origin, which reads as x = -1 at H = 90.
  Form1->LeVista();
  Move(240, 200);
  EXPECT_EQ(Form1->Label1->text(), "-1.000,0.000,0.000");
  Form1->ScrollBar1->setValue(0);
  Form1->LeVista();

  // For a zero, negative or NaN scale, a hover leaves the label alone and an element-tool press
  // adds no bar. The tool is switched off after each press, so every scale starts with a fresh
  // tool.
  for (double escala : {0.0, -40.0, std::nan("")}) {
    EscalaDesenho = escala;
    Form1->Label1->setText("x");
    Move(280, 120);
    EXPECT_EQ(Form1->Label1->text(), "x");
    Form1->ElemntButtonClick();
    Prime(Qt::LeftButton, 280, 120);
    EXPECT_TRUE(ListaVazia(ListaModelo));
    Form1->ElemntButtonClick();
  }
  EscalaDesenho = 40.0;
  Form1->ElemntButtonClick();
  // Both presses fall outside the 800 x 600 picture, so neither starts a bar nor leaves a chain
  // begun.
  Prime(Qt::LeftButton, -5, 100);    // outside the picture
  Prime(Qt::LeftButton, 100, 6000);
  EXPECT_TRUE(ListaVazia(ListaModelo));
  EXPECT_FALSE(ElementoIniciado);
}

TEST_F(Rato, ProjectedBarPickFollowsTheDetourRuleAndListOrder) {
  Acrescenta(Elmnt, {0, -1, 0}, {0, 6, 0}, "first");
  Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0}, "second");
  const EstadoVista& w = Vista;
  double x1, x2, y1, y2;
  // Detour at (2.5, 0.04) on the bar 0..5: 2 sqrt(2.5^2 + 0.04^2) - 5 = 0.00064 < 0.001;
  // on the bar -1..6: sqrt(3.5^2+.04^2) + sqrt(3.5^2+.04^2) - 7 = 0.00046.
  EXPECT_TRUE(ProcuraElmntProjectado(w.VectorVista1, w.OrigemVista, w.VectorVista3, w.VectorVista4,
                                     ListaModelo->Next, 0, 0, 0, 0, 0, 2.5, 0.04, x1, x2, y1, y2,
                                     FimListaSeleccao, 0));
  // The search starts at ListaModelo->Next, which skips "first", so the match appended to the
  // selection is "second".
  EXPECT_EQ(ListaSeleccao->Texto[4], "second");
  // x1 and x2 return the picked bar's ends along the view's horizontal axis: y = 0 and y = 5 m.
  EXPECT_DOUBLE_EQ(x1, 0.0);
  EXPECT_DOUBLE_EQ(x2, 5.0);
  // (2.5, 0.06): 2 sqrt(6.2536) - 5 = 0.00144 > 0.001.
  EXPECT_FALSE(ProcuraElmntProjectado(w.VectorVista1, w.OrigemVista, w.VectorVista3, w.VectorVista4,
                                      ListaModelo->Next, 0, 0, 0, 0, 0, 2.5, 0.06, x1, x2, y1, y2,
                                      FimListaSeleccao, 0));
  // On a miss all four outputs are zeroed, so their sum is exactly 0.
  EXPECT_EQ(x1 + x2 + y1 + y2, 0.0);
  // Both bars match at (2.5, 0.02): the first of the list wins, not the nearest.
  EXPECT_TRUE(ProcuraElmntProjectado(w.VectorVista1, w.OrigemVista, w.VectorVista3, w.VectorVista4, ListaModelo,
                                     0, 0, 0, 0, 0, 2.5, 0.02, x1, x2, y1, y2, FimListaSeleccao, 0));
  // The earlier match is still selected, so this hit makes two records, and "first" is the newest,
  // just before the end record.
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 2);
  EXPECT_EQ(FimListaSeleccao->Last->Texto[4], "first");
}

// A press picks a bar within 3 pixels of its drawn line, on either side; 4 pixels
// off it starts a box instead.
TEST_F(Rato, PressWithinThreePixelsOfABarPicksIt) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0}, "1");  // pixels (200, 200) to (400, 200)
  Form1->ProjectaPontos();
  const struct {
    int x, y;
    bool pica;
  } casos[] = {{250, 199, true}, {250, 201, true}, {250, 203, true},
               {250, 197, true}, {250, 204, false}, {250, 196, false}};
  // Each case clears the selection, redraws and resets BoxActiva, so a box opened by the previous
  // miss cannot affect it.
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    LimpaSeleccao();
    Form1->ProjectaPontos();
    BoxActiva = false;
    Prime(Qt::LeftButton, c.x, c.y);
    EXPECT_EQ(ContaRegistos(ListaSeleccao), c.pica ? 1 : 0);
    // A miss starts a box instead, so BoxActiva is always the opposite of a pick.
    EXPECT_EQ(BoxActiva, !c.pica);
    // Releasing at the press point closes any box that was opened.
    Larga(Qt::LeftButton, c.x, c.y);
  }
  // Of two bars within reach, the nearer one.
  Acrescenta(Elmnt, {0, 0, 0.05}, {0, 5, 0.05}, "2");  // 2 pixels above
  LimpaSeleccao();
  Form1->ProjectaPontos();
  // The second bar is drawn at row 200 - 0.05 * 40 = 198. Row 197 is 1 px from it and 3 px from
  // bar "1", so both are in reach and the nearer one, "2", wins. ProcuraElmntProjectado above
  // instead kept list order.
  Prime(Qt::LeftButton, 250, 197);
  ASSERT_EQ(ContaRegistos(ListaSeleccao), 1);
  EXPECT_EQ(ListaSeleccao->Texto[4], "2");
  Larga(Qt::LeftButton, 250, 197);
}

TEST_F(Rato, PressOnBarSelectsItGreenAndAHiddenLayerDropsIt) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0}, "1");
  Form1->ProjectaPontos();
  // The bar must be black where the press lands, so the change to selection green below can be
  // seen.
  ASSERT_EQ(Pixel(250, 200), qRgb(0, 0, 0));
  Prime(Qt::LeftButton, 250, 200);
  ASSERT_EQ(ContaRegistos(ListaSeleccao), 1);
  Igual(ListaSeleccao->Pontos2, 0, 5, 0);
  EXPECT_EQ(Pixel(250, 200), qRgb(0, 128, 0));
  EXPECT_FALSE(BoxActiva);
  Prime(Qt::LeftButton, 250, 200);  // green now, and still picked: a second copy
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 2);
  EXPECT_FALSE(BoxActiva);
  Larga(Qt::LeftButton, 250, 200);

  // Layer "1" unticked: the pick is dropped and the end record left empty.
  LimpaSeleccao();
  // Layer on, with one unticked item "1" that matches the bar's Texto[4] key.
  Form1->LayerButton->setChecked(true);
  auto* item = new QListWidgetItem("1", Form1->CheckListBox1);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(Qt::Unchecked);
  // LeVista is called after the list change so that picking sees the unticked item.
  Form1->LeVista();
  // (2.5, 0) m lies on the bar, so the null result comes from the hidden layer, not from a miss.
  EXPECT_EQ(PicaBarra(ImagemDesenho, 2.5, 0.0, true), nullptr);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  EXPECT_EQ(ListaSeleccao, FimListaSeleccao);
  EXPECT_EQ(ListaSeleccao->Pontos2.y, 0.0);
  EXPECT_TRUE(ListaSeleccao->Texto[4].empty());
  // A box around the whole bar also leaves it out.
  Form1->SeleccionaBox({150, 150}, {450, 250}, false);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
}

// Places a bar, a support at the origin, a distributed load and a continuous support, the last two
// along the bar from y 0 to 5, then draws the view. Tipos lists the kinds of the selected records
// in selection order.
class BoxRato : public Rato {
 protected:
  void SetUp() override {
    Rato::SetUp();
    Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0});
    Acrescenta(Apoio, {0, 0, 0}, {0, 0, 0});
    Acrescenta(Cargas, {0, 0, 0}, {0, 5, 0});
    Acrescenta(ApoC, {0, 0, 0}, {0, 5, 0});
    Form1->ProjectaPontos();
  }
  static std::vector<Def_Car> Tipos() {
    std::vector<Def_Car> t;
    for (const Apontar& r : Registos(ListaSeleccao)) t.push_back(r.Tipos);
    return t;
  }
};

TEST_F(BoxRato, BoxTakesWhatLiesStrictlyInsideForTheTwoDiagonals) {
  struct Caso {
    QPoint a, b;
    std::vector<Def_Car> tipos;
  };
  // Metres: x from (px - 200)/40, y up from (200 - py)/40. The bar spans x 0..5 at y 0.
  const Caso casos[] = {
      {{190, 190}, {410, 210}, {Elmnt, Apoio, Cargas}},
      {{410, 210}, {190, 190}, {Elmnt, Apoio, Cargas}},
      {{190, 210}, {410, 190}, {}},
      {{410, 190}, {190, 210}, {}},
      {{190, 190}, {400, 210}, {Apoio}},  // x = 5 lies on the edge
  };
  // The diagonals that select run top-left to bottom-right, in either direction; the other
  // diagonal selects nothing. ApoC appears in none of the expected lists.
  for (const Caso& c : casos) {
    LimpaSeleccao();
    Form1->SeleccionaBox(c.a, c.b, false);
    EXPECT_EQ(Tipos(), c.tipos) << c.a.x() << "," << c.a.y() << " -> " << c.b.x() << "," << c.b.y();
  }
  // A second box adds no duplicate; Box2 (0, 0) does nothing.
  Form1->SeleccionaBox({190, 190}, {410, 210}, false);
  Form1->SeleccionaBox({190, 190}, {410, 210}, false);
  EXPECT_EQ(Tipos(), (std::vector<Def_Car>{Apoio, Elmnt, Cargas}));
  Form1->SeleccionaBox({190, 190}, {0, 0}, false);
  // The count stays 3.
  EXPECT_EQ(Tipos().size(), 3u);
  // The selected bar is green where it was black.
  EXPECT_EQ(Pixel(250, 200), qRgb(0, 128, 0));
}

TEST_F(BoxRato, MouseDragDrawsAFrameAndSelectsOnRelease) {
  ASSERT_EQ(Pixel(150, 150), qRgb(255, 255, 255));
  // A press on white, away from every bar, opens a box.
  Prime(Qt::LeftButton, 150, 150);
  EXPECT_TRUE(BoxActiva);
  // A left drag draws the frame only; nothing is selected until release.
  Move(450, 250, Qt::LeftButton);
  EXPECT_EQ(Pixel(150, 150), qRgb(0, 0, 0));  // frame corner
  // (300, 250) lies on the frame's bottom edge.
  EXPECT_EQ(Pixel(300, 250), qRgb(0, 0, 0));
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  // The box spans x -1.25 to 6.25 m and z -1.25 to 1.25 m, so the release takes the bar, the
  // support and the load, which lie strictly inside it.
  Larga(Qt::LeftButton, 450, 250);
  EXPECT_FALSE(BoxActiva);
  EXPECT_EQ(Tipos(), (std::vector<Def_Car>{Elmnt, Apoio, Cargas}));
  // A press and release without a move selects nothing more.
  LimpaSeleccao();
  Prime(Qt::LeftButton, 150, 150);
  Larga(Qt::LeftButton, 150, 150);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
}

TEST(SeleccaoLista, DuplicateNeedsSameKindAndExactEndsInOrder) {
  ReiniciaEstadoWorkspace();
  Apontar a;
  a.Tipos = Elmnt;
  a.Pontos1 = {0, 0, 0};
  a.Pontos2 = {0, 5, 0};
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, a);
  // An identical copy counts as already selected.
  Apontar b = a;
  EXPECT_TRUE(JaSeleccionado(ListaSeleccao, &b));
  b.Tipos = Cargas;
  EXPECT_FALSE(JaSeleccionado(ListaSeleccao, &b));
  b = a;
  // Ends are compared in order, so swapping them makes a different record.
  std::swap(b.Pontos1, b.Pontos2);
  EXPECT_FALSE(JaSeleccionado(ListaSeleccao, &b));
  b = a;
  // A difference of 1e-7 m is enough to differ: the comparison is exact.
  b.Pontos2.y = 5.0000001;
  EXPECT_FALSE(JaSeleccionado(ListaSeleccao, &b));
  // Clearing leaves only the blank end record, so the list head and the end pointer coincide.
  LimpaSeleccao();
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  EXPECT_EQ(ListaSeleccao, FimListaSeleccao);
}

TEST_F(Rato, ElementToolDrawsAChainAndReleaseDropsTheDanglingBar) {
  Form1->ProjectaPontos();
  // Switching the tool on flattens its button and leaves selection mode.
  Form1->ElemntButtonClick();
  EXPECT_TRUE(Flat(Form1->ElemntButton));
  EXPECT_FALSE(ModoSeleccao);
  Prime(Qt::LeftButton, 200, 200);
  ASSERT_EQ(ContaRegistos(ListaModelo), 1);
  Igual(ListaModelo->Pontos2, 0, 0, 0);  // no move yet
  // The move drags the live bar's end; the press then fixes it at (0, 5, 0) and starts the next
  // bar there.
  Move(400, 200);
  Prime(Qt::LeftButton, 400, 200);
  Move(400, 80);
  Prime(Qt::RightButton, 400, 80);  // a right press draws like a left one
  Move(440, 80);
  // (440 - 200) / 40 = 6 and (200 - 80) / 40 = 3.
  EXPECT_EQ(Form1->Label1->text(), "0.000,6.000,3.000");
  // Two fixed bars plus the one following the cursor, with one undo group for each.
  EXPECT_EQ(ContaRegistos(ListaModelo), 3);
  EXPECT_EQ(NivelDesfazer, 3);
  // Switching off removes the live third bar and its undo group.
  Form1->ElemntButtonClick();
  EXPECT_FALSE(Flat(Form1->ElemntButton));
  EXPECT_TRUE(ModoSeleccao);
  const auto r = Registos(ListaModelo);
  ASSERT_EQ(r.size(), 2u);
  Igual(r[0].Pontos1, 0, 0, 0);
  Igual(r[0].Pontos2, 0, 5, 0);
  Igual(r[1].Pontos1, 0, 5, 0);
  Igual(r[1].Pontos2, 0, 5, 3);
  EXPECT_TRUE(r[0].Gravar && r[0].Visivel && r[0].Calcular);
  EXPECT_EQ(r[0].Tipos, Elmnt);
  EXPECT_EQ(NivelDesfazer, 2);
  ASSERT_NE(UltimoDesfazer(), nullptr);
  // The newest undo entry belongs to group 2 and holds the second bar's end.
  EXPECT_EQ(UltimoDesfazer()->NumUndo, 2);
  Igual(UltimoDesfazer()->Pontos2, 0, 5, 3);
}

TEST_F(Rato, ClickOnANodeSnapsToIt) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0});
  Form1->ProjectaPontos();
  Form1->ElemntButtonClick();
  // (403, 202) is inside the red disc of node (0, 5, 0), which sits at (400, 200).
  ASSERT_EQ(Pixel(403, 202), qRgb(255, 0, 0));
  // Without the snap the press would read (403 - 200) / 40 = 5.075 and (200 - 202) / 40 = -0.05.
  Prime(Qt::LeftButton, 403, 202);
  Igual(FimListaModelo->Last->Pontos1, 0, 5, 0);
  EXPECT_EQ(Form1->ComboBox1->currentText(), "0.000,5.000,0.000");
}

TEST_F(Rato, ClickOnADiscCoveredByTheRubberLineStillSnaps) {
  // The right node lies off the pixel grid: its disc centre is pixel (360, 80),
  // which reads as (0, 4, 3) without a snap.
  Acrescenta(Elmnt, {0, 0, 0}, {0, 0, 3});
  // This node falls at column 4.01 * 40 + 200 = 360.4 and row 200 - 3.005 * 40 = 79.8, so its disc
  // is centred on pixel (360, 80).
  Acrescenta(Elmnt, {0, 4.01, 0}, {0, 4.01, 3.005});
  Form1->ProjectaPontos();
  Form1->ElemntButtonClick();
  Prime(Qt::LeftButton, 200, 80);  // the left top disc
  Move(360, 80);
  ASSERT_EQ(Pixel(360, 80), qRgb(0, 0, 0));  // the rubber line now covers the disc centre
  // The press still snaps to the node, although the black line lies over the disc centre.
  Prime(Qt::LeftButton, 360, 80);
  Igual(FimListaModelo->Last->Pontos1, 0, 4.01, 3.005);
  EXPECT_EQ(Form1->ComboBox1->currentText(), "0.000,4.010,3.005");
  Form1->ElemntButtonClick();  // the bar that followed the cursor from there goes
  const auto r = Registos(ListaModelo);
  ASSERT_EQ(r.size(), 3u);
  // The third record is the bar from the first bar's top node to the snapped node.
  Igual(r[2].Pontos1, 0, 0, 3);
  Igual(r[2].Pontos2, 0, 4.01, 3.005);

  // Select mode: a press on a disc under a later bar's line snaps the command box too.
  Acrescenta(Elmnt, {0, -1, 3}, {0, 6, 3});
  Form1->ProjectaPontos();
  ASSERT_EQ(Pixel(200, 80), qRgb(0, 0, 0));
  Prime(Qt::RightButton, 200, 80);
  EXPECT_EQ(Form1->ComboBox1->currentText(), "0.000,0.000,3.000");
}

TEST_F(Rato, ElementToolRefusedWhileAnotherToolIsOn) {
  CaixasTeste caixa;
  DefineFlat(Form1->CopyButton, true);
  // The element tool is refused with a message while the copy button is flat; its button stays
  // raised and selection mode stays on.
  Form1->ElemntButtonClick();
  EXPECT_EQ(caixa.Mensagens(), QStringList{"Remove Selected Button!"});
  EXPECT_FALSE(Flat(Form1->ElemntButton));
  EXPECT_TRUE(ModoSeleccao);
}

TEST_F(Rato, LayerTicksGoIntoANewBar) {
  Form1->ElemntButtonClick();
  Prime(Qt::LeftButton, 200, 200);  // "Layer" unticked: no texts
  EXPECT_TRUE(FimListaModelo->Last->Texto[2].empty());
  EXPECT_TRUE(FimListaModelo->Last->Texto[4].empty());
  Form1->ElemntButtonClick();
  Form1->LayerButton->setChecked(true);  // switching it on empties the layer list
  for (const char* t : {"RC Beam", "2"}) {
    auto* item = new QListWidgetItem(t, Form1->CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  // The ticked function and number items are copied into the new bar, in Texto[2] and Texto[4].
  Form1->ElemntButtonClick();
  Prime(Qt::LeftButton, 200, 200);
  EXPECT_EQ(FimListaModelo->Last->Texto[2], "RC Beam");
  EXPECT_EQ(FimListaModelo->Last->Texto[4], "2");
}

TEST_F(Rato, MiddleDragPansAndPanToolBlocksPicking) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 5, 0});
  Form1->ProjectaPontos();
  // A middle press flattens the pan button whether or not it was flat before, and the release
  // raises it again.
  for (bool antes : {false, true}) {
    Vista.DeslocamentoX = Vista.DeslocamentoY = 200;
    DefineFlat(Form1->Move_Tela_Button, antes);
    Prime(Qt::MiddleButton, 300, 300);
    EXPECT_TRUE(Flat(Form1->Move_Tela_Button));
    // The move of (+20, -10) px from the press shifts the offsets by the same amounts.
    Move(320, 290, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(Vista.DeslocamentoX, 220);
    EXPECT_DOUBLE_EQ(Vista.DeslocamentoY, 190);
    Larga(Qt::MiddleButton, 320, 290);
    EXPECT_FALSE(Flat(Form1->Move_Tela_Button));
  }
  Vista.DeslocamentoX = Vista.DeslocamentoY = 200;
  Form1->ProjectaPontos();
  Form1->Move_Tela_ButtonClick();
  EXPECT_TRUE(Flat(Form1->Move_Tela_Button));
  // With the pan tool on, a left press neither picks the bar under it nor opens a box.
  Prime(Qt::LeftButton, 250, 200);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  EXPECT_FALSE(BoxActiva);
  Move(260, 210, Qt::LeftButton);  // a left drag pans
  // 200 + (260 - 250) = 210 and 200 + (210 - 200) = 210.
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoX, 210);
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoY, 210);
  Form1->ElemntButtonClick();
  // While the pan tool is on, a press after the element button adds no bar, so the model keeps its
  // one record.
  Prime(Qt::LeftButton, 300, 300);
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  Form1->Move_Tela_ButtonClick();
  EXPECT_FALSE(Flat(Form1->Move_Tela_Button));
}

class LajeRato : public Rato {
 protected:
  void SetUp() override {
    Rato::SetUp();
    Form1->ProjectaPontos();
    // Switches the floor tool on.
    Form1->LajeButtonClick();
    Form1->setEnabled(true);  // the dialog hands the window back once the floor is named
    // Gives the floor name, so closing the boundary can proceed without a name prompt.
    NomeNovaLaje = "Floor 1";
  }
  // Edges (0,0,0) -> (0,5,0) -> (0,5,3) -> (0,0,3) -> the last press.
  static void Contorno(int x, int y) {
    Prime(Qt::LeftButton, 200, 200);
    Move(400, 200);
    Prime(Qt::LeftButton, 400, 200);
    Move(400, 80);
    Prime(Qt::LeftButton, 400, 80);
    Move(200, 80);
    Prime(Qt::LeftButton, 200, 80);
    Move(x, y);
    Prime(Qt::LeftButton, x, y);
    // The last move leaves a live edge following the cursor, so after Contorno the model holds
    // four fixed edges and one live edge.
    Move(300, 300);
  }
};

TEST_F(LajeRato, BoundaryClosesOnlyOnItsStartNode) {
  CaixasTeste caixa;
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_FALSE(ModoSeleccao);
  Form1->LajeButtonClick();  // nothing drawn yet: nothing happens
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_TRUE(caixa.Mensagens().isEmpty());

  Contorno(210, 200);  // 10 pixels off the start: (0, 0.25, 0)
  Form1->LajeButtonClick();
  // Closing is refused with a message, the tool stays on, and all five records remain.
  EXPECT_EQ(caixa.Mensagens(), QStringList{QString::fromUtf8("Polyline end\u00B4s where it begins")});
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_EQ(ContaRegistos(ListaModelo), 5);
}

TEST_F(LajeRato, ClickOnTheStartDiscClosesTheFloor) {
  CaixasTeste caixa;
  // (203, 202) lies on the start node's disc and snaps to (0, 0, 0).
  Contorno(203, 202);
  // Closing succeeds: the live edge is dropped, the tool goes off and selection mode returns.
  Form1->LajeButtonClick();
  EXPECT_TRUE(caixa.Mensagens().isEmpty());
  EXPECT_FALSE(Flat(Form1->LajeButton));
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_FALSE(ElementoIniciado);
  const auto r = Registos(ListaModelo);
  ASSERT_EQ(r.size(), 4u);
  for (const Apontar& e : r) {
    EXPECT_EQ(e.Tipos, Lajes);
    // Floor edges are saved and visible but not computed, and each edge carries the name.
    EXPECT_TRUE(e.Gravar && e.Visivel && !e.Calcular);
    EXPECT_EQ(e.Texto[1], "Floor 1");
  }
  // The last edge ends on the start node, which closes the boundary.
  Igual(r[3].Pontos2, 0, 0, 0);
  // One undo group for each of the four edges.
  EXPECT_EQ(NivelDesfazer, 4);
}

TEST_F(LajeRato, ARefusedClosingLeavesTheButtonLookingOnAndNewSwitchesEveryToolOff) {
  CaixasTeste caixa;
  Contorno(210, 200);
  Form1->LajeButton->click();  // the button itself: pressed and released
  EXPECT_EQ(caixa.Mensagens(), QStringList{QString::fromUtf8("Polyline end\u00B4s where it begins")});
  // Look and state are one: still on, and shown on.
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_TRUE(Form1->LajeButton->isChecked());
  // A tool's button pressed by the mouse toggles only through its handler.
  Form1->LajeButton->click();
  EXPECT_EQ(Form1->LajeButton->isChecked(), Flat(Form1->LajeButton));

  // New switches every tool off: the next click in the view draws nothing.
  DefineFlat(Form1->CopyButton, true);
  QTemporaryDir pasta;
  caixa.RespondePergunta(RespostaCaixa::No);  // the floor drawn is not kept
  caixa.RespondeFicheiro(pasta.path() + "/new.trx");
  Form1->Novo1->trigger();
  // Every queued answer was used.
  EXPECT_TRUE(caixa.SemRespostas());
  for (QToolButton* b : BotoesFerramenta()) EXPECT_FALSE(Flat(b) || b->isChecked()) << b->objectName().toStdString();
  EXPECT_FALSE(Flat(Form1->LajeButton) || Form1->LajeButton->isChecked());
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_FALSE(ElementoIniciado);
  ASSERT_TRUE(ListaVazia(ListaModelo));
  // Press, move and press in the view, which would draw a bar if a tool were still on.
  Prime(Qt::LeftButton, 300, 300);
  Move(320, 300);
  Prime(Qt::LeftButton, 320, 300);
  EXPECT_TRUE(ListaVazia(ListaModelo));
  // Sets the window title back to TitulosForms[1] after New.
  Form1->setWindowTitle(TitulosForms[1]);
}

TEST_F(LajeRato, FirstEdgeLeavingTheModelRefusesTheClosing) {
  CaixasTeste caixa;
  Contorno(203, 202);
  RemoveRegisto(ListaModelo, InicioLaje);  // erased while drawing
  // The first edge is gone from the model, so the closing is refused even though the last press
  // landed on the start disc.
  Form1->LajeButtonClick();
  EXPECT_EQ(caixa.Mensagens(), QStringList{QString::fromUtf8("Polyline end\u00B4s where it begins")});
  EXPECT_TRUE(Flat(Form1->LajeButton));
}

TEST_F(Rato, LiveBarGoneAfterUndoIsNeitherDraggedNorRemoved) {
  Acrescenta(Apoio, {0, 0, 0}, {0, 0, 0});
  NivelDesfazer = 1;  // the support is group 1
  Form1->ProjectaPontos();
  Form1->ElemntButtonClick();
  // The press starts a live bar in a new undo group.
  Prime(Qt::LeftButton, 300, 300);
  Move(320, 300);
  DesfazerUltimoGrupo();  // takes the live bar away
  ASSERT_EQ(ContaRegistos(ListaModelo), 1);
  const int nivel = NivelDesfazer;
  // The bar is gone, so the move drags nothing: the support's end stays at the origin and the
  // chain is no longer started.
  Move(360, 260);
  Igual(ListaModelo->Pontos2, 0, 0, 0);
  EXPECT_FALSE(ElementoIniciado);
  // Switching off finds no live bar to remove, so the support and the undo level stay as they
  // were.
  Form1->ElemntButtonClick();
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  EXPECT_EQ(ListaModelo->Tipos, Apoio);
  EXPECT_EQ(NivelDesfazer, nivel);

  // An emptied model while drawing.
  Form1->ElemntButtonClick();
  Prime(Qt::LeftButton, 300, 300);
  EsvaziaModelo();
  // A move and a switch-off on an emptied model add nothing and leave the chain not started.
  Move(320, 300);
  Form1->ElemntButtonClick();
  EXPECT_TRUE(ListaVazia(ListaModelo));
  EXPECT_FALSE(ElementoIniciado);
}

TEST_F(Rato, TwoClicksWithoutAMoveChainTheBars) {
  Form1->ProjectaPontos();
  Form1->ElemntButtonClick();
  Prime(Qt::LeftButton, 200, 200);
  Igual(ListaModelo->Pontos2, 0, 0, 0);
  // The second press, with no move in between, puts the first bar's end at its own point, (0, 5,
  // 0).
  Prime(Qt::LeftButton, 400, 200);
  Igual(ListaModelo->Pontos2, 0, 5, 0);
  ASSERT_NE(ListaDesfazer, nullptr);
  // The head of the undo list holds the same end.
  Igual(ListaDesfazer->Pontos2, 0, 5, 0);
}

TEST_F(Rato, CopyPreviewPutsTheBasePointBesideTheCursor) {
  Apontar a;
  a.Tipos = Elmnt;
  a.Pontos1 = {0, 0, 0};
  a.Pontos2 = {0, 1, 0};
  // The selection holds one 1 m bar along y, with the base point given and the copy tool on.
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, a);
  PontoBase = {0, 0, 0};
  PontoBaseDado = true;
  DefineFlat(Form1->CopyButton, true);
  // Hovering draws the copy preview next to the cursor.
  Move(100, 100);
  // Base (0,0,0) at pixel (103, 98); the bar runs 40 pixels to the right.
  EXPECT_EQ(Pixel(103, 98), qRgb(0, 0, 0));
  EXPECT_EQ(Pixel(143, 98), qRgb(0, 0, 0));
  // 12 px below the base point is still white, because the preview runs only to the right.
  EXPECT_EQ(Pixel(103, 110), qRgb(255, 255, 255));
}
}  // namespace
