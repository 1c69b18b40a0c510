// The design windows' framework as a user reaches it from the main window:
// activation, angles, wheel, pan, fit, sheet view, leaving and "Dxf".
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Rigidez.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/ui/Dim_Betao.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "support/CaixasTeste.h"
#include "support/CalculoTeste.h"
#include "support/GeraPortico.h"
#include "support/Janelas16.h"
#include "support/LeitorDxf.h"
#include "support/ModeloDimensionamento.h"
#include "support/ProgressoVisto.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

class JanelasDimensionamento : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelas();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoPlacas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    for (JanelaDimensionamento* j : Janelas()) {
      if (Flat(j->Move_Tela_Button)) j->Move_Tela_ButtonClick();
      if (j->ListBox2) j->ListBox2->clear();
      if (j->ListBox1) j->ListBox1->clear();
    }
  }
  static std::vector<JanelaDimensionamento*> Janelas() { return {Form10, Form11, Form12, Form13}; }
  // A bar of the calculation list.
  static void Barra(Ponto a, Ponto b) {
    Aponta fim = AcrescentaBarra(FimDaLista(ListaCalculo), a, b, 0.15, 0.003125, 0.001125, 0.0125);
    fim->Last->Int[2] = 0.3;
    fim->Last->Int[3] = 0.5;
    fim->Last->Visivel = true;
  }
  // A 0.3 x 0.3 column on a fixed support with 500 kN on top.
  static void PilarCarregado() {
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    Aponta fim = AcrescentaBarra(FimDaLista(ListaCalculo), {0, 0, 0}, {0, 0, 3}, 0.09, 0.000675, 0.000675, 0.00114);
    Aponta b = fim->Last;
    b->Texto[2] = "RC Column";
    b->Texto[4] = "Floor 1";
    b->Texto[5] = "Colmn 1";
    b->Texto[6] = "Dim";
    b->Int[2] = b->Int[3] = 0.3;
    b->Visivel = true;
    fim = AcrescentaApoio(fim, {0, 0, 0}, fixo);
    AcrescentaNoFim(fim, CargaNodal({0, 0, 3}, "G", "Dead", {0, 0, -500}));
  }
  // The calculation list stands for a prepared structure with its efforts worked out.
  static void Analisado() { EstruturaPreparada = EsforcosCalculados = true; }
  // Opens the frame design window over the analysed list, answering the scale prompt
  // with `escala`.
  void AbreForm10(std::optional<QString> escala = std::nullopt) {
    Analisado();
    caixas.RespondeEntrada(escala);
    Form1->BetaoArmado1Click();
  }
  // A design result: one untitled sheet with a horizontal outline 0..2 m at y = 1
  // (its extents are its line's), and the empty sheet after it.
  static void Desenho() {
    ListaArmaduras = FimListaArmaduras = NovaArmadura();
    NovaFolha(FolhasDimensionamento, 1, QString());
    LineApo2D& l = FolhasDimensionamento.FolhaActual->LinhaActual;
    NovaLinha2D(l);
    l->LineType = Contorno;
    l->Pontos = {0, 1, 2, 1};
    ActualizaLimitesFolha(FolhasDimensionamento, 0, -1);
    ActualizaLimitesFolha(FolhasDimensionamento, 2, -1);
    NovaLinha2D(l);
    NovaFolha(FolhasDimensionamento, 2, QString());
    Form10->ListBox2->addItem(QStringLiteral("1"));
  }
  QTemporaryDir dir;
  CaixasTeste caixas;
};

TEST_F(JanelasDimensionamento, FrameWindowActivationAsksTheScaleUntilValid) {
  for (const char* t : {"abc", "5", "600"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  AbreForm10(QStringLiteral("200"));
  // Each answer refused is said why before the prompt comes again.
  const QString fora = "The scale must lie between 10 and 500 pixels per metre!";
  const QStringList porque = {"Value is not a number: abc", fora, fora};
  ASSERT_EQ(caixas.Chamadas().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const ChamadaCaixa& c = caixas.Chamadas()[i];
    if (i % 2) {
      EXPECT_EQ(c.tipo, ChamadaCaixa::Mensagem);
      EXPECT_EQ(c.texto, porque[qsizetype(i / 2)]);
      continue;
    }
    EXPECT_EQ(c.tipo, ChamadaCaixa::Entrada);
    EXPECT_EQ(c.titulo, "scale");
    EXPECT_EQ(c.texto, "Scale [pixeis/m], Limit[10,500] ?");
    EXPECT_EQ(c.defeito, "150");
  }
  // Nothing drawn: the fit keeps the scale and centres the origin.
  EXPECT_EQ(Form10->EscalaDimensionamento, 200);
  EXPECT_TRUE(Form10->isVisible());
  EXPECT_FALSE(Form1->isVisible());
  EXPECT_EQ(Form10->windowTitle(), "Reinforcement Elements");
  EXPECT_EQ(Form10->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(Form10->size(), QGuiApplication::primaryScreen()->size());
  EXPECT_EQ(Form10->Edit1->text(), "20");
  EXPECT_EQ(Form10->Edit2->text(), "-30");
  EXPECT_EQ(Form10->ScrollBar1->value(), 20);
  EXPECT_EQ(Form10->ScrollBar2->value(), -30);
  EXPECT_TRUE(Form10->RadioButton1->isChecked());
  EXPECT_FALSE(Form10->RadioButton2->isChecked());
  const QSize s = Form10->Image1->Imagem().size();
  EXPECT_EQ(s, QSize(Form10->width() - 277, Form10->height() - 178));
  EXPECT_EQ(Form10->DeslocamentoXDim, s.width() / 2.0);

  // Cancelling keeps 150.
  RepoeJanelas();
  caixas.Limpa();
  AbreForm10();
  EXPECT_EQ(Form10->EscalaDimensionamento, 150);
}

TEST_F(JanelasDimensionamento, ActivationFitsTheStructureSeenAt20AndMinus30Degrees) {
  Barra({0, 0, 0}, {4, 0, 0});
  AbreForm10();
  // From H = 20 deg, V = -30 deg the end (4, 0, 0) projects to x = -4 sin 20,
  // y = 4 cos 20 sin 30 (downward); the origin to (0, 0).
  const double h = 20 * std::numbers::pi / 180;
  const double x = -4 * std::sin(h), y = 4 * std::cos(h) * 0.5;
  const QSize s = Form10->Image1->Imagem().size();
  const double escala = std::min(0.9 * s.width() / -x, 0.9 * s.height() / y);
  EXPECT_NEAR(Form10->EscalaDimensionamento, escala, 1e-9);
  EXPECT_NEAR(Form10->DeslocamentoXDim, s.width() / 2.0 - x / 2 * escala, 1e-9);
  EXPECT_NEAR(Form10->DeslocamentoYDim, s.height() / 2.0 - y / 2 * escala, 1e-9);
  EXPECT_NEAR(Form10->XMinVista, x, 1e-12);
  EXPECT_NEAR(Form10->YMaxVista, y, 1e-12);
  // The bar's box is drawn where the fit put it.
  const QImage& im = Form10->Image1->Imagem();
  EXPECT_NE(im.pixel(int(std::lround(Form10->DeslocamentoXDim)), int(std::lround(Form10->DeslocamentoYDim))),
            qRgb(255, 255, 255));
  // The view block: row 1 of the view axes, and (8, 0, 0).
  EXPECT_NEAR(Form10->VistaDim.z, 0.5, 1e-12);
  EXPECT_EQ(Form10->OrigemDim.x, 8);
}

// What each window does differently, one row per window.
TEST_F(JanelasDimensionamento, TheFourWindowsDifferences) {
  struct Caso {
    const char* nome;
    JanelaDimensionamento* janela;
    void (TForm1::*abre)(QObject*);
    const char* titulo;  // null: kept
    const char* tituloEscala;
    const char* prompt;
    const char* edit2;  // null: no angle edits set
    double escalaAposRodaCima;
    const char* erroAngulo;    // null: none
    const char* erroExtensao;  // null: no "Extents View"
    bool meioArmaPan;
  };
  const Caso casos[] = {
      {"frame", Form10, &TForm1::BetaoArmado1Click, "Reinforcement Elements", "scale",
       "Scale [pixeis/m], Limit[10,500] ?", "-30", 152, "Please introduce a value between [-180..180]!",
       "Extents error for view selected!", true},
      {"slab", Form11, &TForm1::PlacasBetao1Click, "Reinforcement Surfaces", "Scale",
       "Scale [pixeis/m], Limit[10,500] ?", "40", 152, "Introduce value between [-180..180]!",
       "Extents error for view selected!", true},
      {"footing", Form13, &TForm1::Fundaoes1Click, "Foundation", "Scale", "Scale [pixeis/m, Limit[10,500] ?", nullptr,
       148, nullptr, "Extends error for view selected!", true},
      {"column", Form12, &TForm1::Pilares1Click, nullptr, "Escala", "Escala [pixeis/metro], Limite[10,500] ?", "40",
       150, nullptr, nullptr, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    RepoeJanelas();
    caixas.Limpa();
    const QString tituloAntes = c.janela->windowTitle();
    Analisado();
    caixas.RespondeEntrada(std::nullopt);
    (Form1->*c.abre)(nullptr);
    EXPECT_TRUE(c.janela->isVisible());
    ASSERT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_EQ(caixas.Chamadas()[0].titulo, c.tituloEscala);
    EXPECT_EQ(caixas.Chamadas()[0].texto, c.prompt);
    EXPECT_EQ(c.janela->windowTitle(), c.titulo ? QString::fromLatin1(c.titulo) : tituloAntes);
    EXPECT_EQ(c.janela->EscalaDimensionamento, 150);
    if (c.edit2) {
      EXPECT_EQ(c.janela->Edit1->text(), "20");
      EXPECT_EQ(c.janela->Edit2->text(), c.edit2);
      EXPECT_TRUE(c.janela->RadioButton1->isChecked());
    } else {
      EXPECT_EQ(c.janela->Edit1, nullptr);
    }
    // Wheel one step up.
    c.janela->FormMouseWheel(120);
    EXPECT_EQ(c.janela->EscalaDimensionamento, c.escalaAposRodaCima);
    // A bad angle text.
    if (c.janela->ScrollBar1) {
      caixas.Limpa();
      c.janela->Edit1->setText(QStringLiteral("x"));
      c.janela->Edit1Exit();
      EXPECT_EQ(c.janela->Edit1->text(), "0");
      EXPECT_EQ(c.janela->ScrollBar1->value(), 0);
      EXPECT_EQ(caixas.Mensagens(), c.erroAngulo ? QStringList{c.erroAngulo} : QStringList{});
    }
    // "Extents View" in the sheet view with no sheet.
    caixas.Limpa();
    EXPECT_EQ(c.janela->Extents != nullptr, c.erroExtensao != nullptr);
    if (c.janela->Extents) {
      if (c.janela->RadioButton2) c.janela->RadioButton2->setChecked(true);
      c.janela->ExtentsClick();
      EXPECT_EQ(caixas.Mensagens(), QStringList{c.erroExtensao});
    }
    // The middle button arms panning.
    c.janela->Image1MouseDown(Qt::MiddleButton, 10, 10);
    EXPECT_EQ(c.janela->ModoPan(), c.meioArmaPan);
    if (c.janela->ModoPan()) c.janela->Move_Tela_ButtonClick();
    // Leaving hands back to the main window.
    c.janela->CancelButtonClick();
    EXPECT_FALSE(c.janela->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(caixas.SemRespostas());
  }
}

// The frame window's sheets as a user reads them: a sheet chosen, or fitted again by
// "Extents View", shows its title and its texts whole, not its lines only; and the
// arrow keys in the sheet list show the sheet they move to.
TEST_F(JanelasDimensionamento, ASheetFitsItsTextsAndFollowsTheArrowKeys) {
  Barra({0, 0, 0}, {4, 0, 0});
  AbreForm10();
  ListaFolhas& L = FolhasDimensionamento;
  // Sheet 1: a column's lines at y = 1 to 1.2, its title at the origin and a label
  // 0.5 m under them; sheet 2: one line at y = 5.
  const QString titulo = "Colmn 1 (22)Story[2]";
  NovaFolha(L, 1, titulo);
  LineApo2D& l = L.FolhaActual->LinhaActual;
  NovaLinha2D(l);
  for (double y : {1.0, 1.2}) {
    l->LineType = Contorno;
    l->Pontos = {0, y, 2, y};
    ActualizaLimitesFolha(L, 0, -y);  // a frame sheet's extents keep -y
    ActualizaLimitesFolha(L, 2, -y);
    NovaLinha2D(l);
  }
  l->LineType = Dados;
  l->Texto = "0.30 x 0.50";
  l->Pontos = {0.5, 0.5, 0.5, 0.5};
  l->TexPos = {0.5, 0.5};
  NovaLinha2D(l);
  NovaFolha(L, 2, QString());
  LineApo2D& m = L.FolhaActual->LinhaActual;
  NovaLinha2D(m);
  m->LineType = Contorno;
  m->Pontos = {0, 5, 3, 5};
  ActualizaLimitesFolha(L, 0, -5);
  ActualizaLimitesFolha(L, 3, -5);
  NovaLinha2D(m);
  NovaFolha(L, 3, QString());
  Form10->ListBox2->addItems({"1", "2"});

  // Chosen with the mouse: the title and the label are on the picture.
  Form10->ListBox2->setCurrentRow(0);
  Form10->ListBox2Click();
  const auto dentro = [](double x0, double y0, double x1, double y1) {  // file metres
    const QSize s = Form10->Image1->Imagem().size();
    const double e = Form10->EscalaDimensionamento, px = Form10->DeslocamentoXDim, py = Form10->DeslocamentoYDim;
    return px + x0 * e >= 0 && px + x1 * e <= s.width() && py - y1 * e >= 0 && py - y0 * e <= s.height();
  };
  const auto mostraTextos = [&] {
    EXPECT_TRUE(dentro(0, -0.03, 0.07 * double(titulo.size()), 0.1)) << "the title";
    TextoFicheiro t;
    ASSERT_TRUE(TextoNoFicheiro(*l->Last, EscritaTextosFolha(*ProcuraFolha(L, 1), JanelaDxf::Portico),
                                LarguraTextoDxfPadrao, t));
    EXPECT_TRUE(dentro(t.x, t.y - 0.015, t.x + LarguraTextoFolha(t.texto), t.y + 0.05)) << "the label";
    EXPECT_TRUE(dentro(0, 1, 2, 1.2)) << "the lines";
  };
  mostraTextos();
  // Panned away, then "Extents View": the same.
  Form10->DeslocamentoXDim += 5000;
  Form10->ExtentsClick();
  mostraTextos();

  // The arrow key in the list: sheet 2 shown and fitted, as a click on it shows it.
  Form10->show();
  Form10->activateWindow();
  Form10->ListBox2->setFocus();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Form10->ListBox2->hasFocus());
  QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(Form10->ListBox2, &baixo);
  ASSERT_EQ(Form10->FolhaEscolhida(), 2);
  const double escala = Form10->EscalaDimensionamento, x = Form10->DeslocamentoXDim, y = Form10->DeslocamentoYDim;
  const QImage mostrada = Form10->Image1->Imagem();
  EXPECT_TRUE(dentro(0, 5, 3, 5));
  Form10->DeslocamentoXDim = 0;
  Form10->ListBox2Click();
  EXPECT_EQ(Form10->EscalaDimensionamento, escala);
  EXPECT_EQ(Form10->DeslocamentoXDim, x);
  EXPECT_EQ(Form10->DeslocamentoYDim, y);
  EXPECT_TRUE(Form10->Image1->Imagem() == mostrada);
  // A row the program sets is not a choice of the user's: nothing is redrawn.
  Form10->ListBox2->clearFocus();
  Form10->DeslocamentoXDim = 7;
  Form10->ListBox2->setCurrentRow(0);
  EXPECT_EQ(Form10->DeslocamentoXDim, 7);
}

TEST_F(JanelasDimensionamento, AngleEditsAndWheelLimits) {
  AbreForm10();
  Form10->Edit1->setText(QStringLiteral("250"));
  Form10->Edit1Exit();
  EXPECT_EQ(Form10->ScrollBar1->value(), 180);
  EXPECT_EQ(Form10->Edit1->text(), "180");
  Form10->ScrollBar2->setValue(-45);
  EXPECT_EQ(Form10->Edit2->text(), "-45");
  EXPECT_TRUE(caixas.Mensagens().isEmpty());

  Form10->EscalaDimensionamento = 20;
  Form10->FormMouseWheel(-1200);
  EXPECT_EQ(Form10->EscalaDimensionamento, 10);
  Form13->EscalaDimensionamento = 20;
  for (int i = 0; i < 10; ++i) Form13->FormMouseWheel(120);
  EXPECT_EQ(Form13->EscalaDimensionamento, 10);
}

TEST_F(JanelasDimensionamento, PanningFollowsTheGrabAndShowsTheCursorPosition) {
  AbreForm10(QStringLiteral("100"));
  Form10->DeslocamentoXDim = Form10->DeslocamentoYDim = 0;
  Form10->Image1MouseDown(Qt::LeftButton, 100, 50);
  Form10->Image1MouseMove(Qt::LeftButton, 130, 70);
  EXPECT_EQ(Form10->DeslocamentoXDim, 0);  // not armed: no pan
  Form10->Move_Tela_ButtonClick();
  EXPECT_TRUE(Form10->ModoPan());
  Form10->Image1MouseDown(Qt::LeftButton, 100, 50);
  Form10->Image1MouseMove(Qt::LeftButton, 130, 70);
  EXPECT_EQ(Form10->DeslocamentoXDim, 30);
  EXPECT_EQ(Form10->DeslocamentoYDim, 20);
  // (130 - 30) / 100, (70 - 20) / 100
  EXPECT_EQ(Form10->Label2->text(), "1.000,0.500");
  Form10->Move_Tela_ButtonClick();
  EXPECT_FALSE(Form10->ModoPan());

  // The column window pans with the left button only.
  caixas.RespondeEntrada(std::nullopt);
  Form1->Pilares1Click();
  Form12->Move_Tela_ButtonClick();
  Form12->Image1MouseDown(Qt::MiddleButton, 0, 0);
  Form12->Image1MouseMove(Qt::MiddleButton, 40, 40);
  EXPECT_EQ(Form12->DeslocamentoXDim, 0);
  Form12->Image1MouseMove(Qt::LeftButton, 40, 40);
  EXPECT_EQ(Form12->DeslocamentoXDim, 40);
}

TEST_F(JanelasDimensionamento, SheetViewFitAndSteelAreaBoxes) {
  AbreForm10();
  Desenho();
  Form10->RadioButton2->setChecked(true);
  // No sheet selected: the empty last sheet, a blank picture.
  Form10->RadioButton2Click();
  const QImage& im = Form10->Image1->Imagem();
  EXPECT_TRUE(std::all_of(reinterpret_cast<const QRgb*>(im.constBits()),
                          reinterpret_cast<const QRgb*>(im.constBits()) + im.width() * im.height(),
                          [](QRgb p) { return p == qRgb(255, 255, 255); }));
  // Sheet 1 fitted: 0..2 m wide at y 1 (kept as -1): the line crosses the middle.
  Form10->ListBox2->setCurrentRow(0);
  Form10->ExtentsClick();
  const QSize s = Form10->Image1->Imagem().size();
  EXPECT_DOUBLE_EQ(Form10->EscalaDimensionamento, 0.9 * s.width() / 2);
  EXPECT_EQ(Form10->Image1->Imagem().pixel(s.width() / 2, s.height() / 2), qRgb(0, 0, 0));

  // "Area Steel 3" and "Area Steel 2" only inform, without a redraw.
  QImage marca(s, QImage::Format_RGB32);
  marca.fill(Qt::green);
  Form10->Image1->DefineImagem(marca);
  caixas.Limpa();
  Form10->CheckBox6Click();
  Form10->CheckBox7->click();
  EXPECT_EQ(caixas.Mensagens(),
            (QStringList{"Should recalculate reinforcement!", "Should recalculate reinforcement!"}));
  EXPECT_EQ(Form10->Image1->Imagem(), marca);
}

// Choosing a sheet in the list shows it, fitted and readable, whichever view was
// shown; "Image 3D" and "Image 2D" show their view fitted too.
TEST_F(JanelasDimensionamento, AChosenSheetIsShownFitted) {
  AbreForm10();
  Desenho();
  ASSERT_TRUE(Form10->RadioButton1->isChecked());
  const QSize s = Form10->Image1->Imagem().size();
  Form10->ListBox2->setCurrentRow(0);
  emit Form10->ListBox2->itemClicked(Form10->ListBox2->item(0));
  EXPECT_TRUE(Form10->RadioButton2->isChecked());
  EXPECT_DOUBLE_EQ(Form10->EscalaDimensionamento, 0.9 * s.width() / 2);  // the 2 m line across 90 %
  EXPECT_EQ(Form10->Image1->Imagem().pixel(s.width() / 2, s.height() / 2), qRgb(0, 0, 0));
  EXPECT_EQ(Form10->Image1->Imagem(), Form10->ImagemFolha);
  // Back to the 3D view: the structure fitted again, then the sheet again by its button.
  Form10->EscalaDimensionamento = 20;
  Form10->RadioButton1->click();
  EXPECT_EQ(Form10->Image1->Imagem(), Form10->ImagemVista);
  Form10->EscalaDimensionamento = 20;
  Form10->RadioButton2->click();
  EXPECT_DOUBLE_EQ(Form10->EscalaDimensionamento, 0.9 * s.width() / 2);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
}

TEST_F(JanelasDimensionamento, LeavingTheViewerEnablesDxfAndTheBoxesAgain) {
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // the structure check of an unprepared structure
  caixas.RespondeEntrada(std::nullopt);
  Form1->ViewButtonClick();
  EXPECT_TRUE(Form10->isVisible());
  EXPECT_FALSE(Form10->DxfButton->isEnabled());
  Form10->close();  // the close box
  EXPECT_FALSE(Form10->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form10->DxfButton->isEnabled());
  for (int i = 1; i <= 7; ++i) EXPECT_TRUE(Form10->CheckBox(i)->isEnabled()) << i;
  EXPECT_TRUE(Form10->DimensionaButton->isEnabled());  // "Calculate" comes back with the rest
}

TEST_F(JanelasDimensionamento, DxfButtonWritesTheStructureAndTheSheets) {
  Barra({0, 0, 0}, {4, 0, 0});
  AbreForm10();
  Desenho();
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form10->DxfButton->click();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
            (QStringList{"FileProject01_2D_1.dxf", "FileProject01_3D.dxf"}));
  QFile f(dir.filePath("FileProject01_2D_1.dxf"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const FicheiroDxf d = LeDxf(f.readAll());
  EXPECT_TRUE(d.erro.isEmpty()) << d.erro.toStdString();
  EXPECT_EQ(d.entidades.size(), 2u);
  // The window says what it wrote.
  ASSERT_EQ(Form10->ListBox1->count(), 2);
  EXPECT_EQ(Form10->ListBox1->item(0)->text(), "Written: " + PastaTemporaria + "FileProject01_3D.dxf");
  EXPECT_EQ(Form10->ListBox1->item(1)->text(), "Written: " + PastaTemporaria + "FileProject01_2D_1.dxf");
  // The window's text measure grows with the text.
  EXPECT_GT(LarguraTextoDxfPadrao(QStringLiteral("WWWW")), LarguraTextoDxfPadrao(QStringLiteral("W")));
}

// Whether the list shows its last line, its whole height.
bool MostraUltima(QListWidget* l) {
  const QRect r = l->visualItemRect(l->item(l->count() - 1));
  return !r.isEmpty() && r.top() >= 0 && r.bottom() <= l->viewport()->rect().bottom();
}

// Each design window's message list shows its newest line when one is added, also
// a list scrolled back to its top; Dxf's "Written: ..." lines are seen at once.
TEST_F(JanelasDimensionamento, MessageListsShowTheirNewestLine) {
  const auto cheia = [](QListWidget* l) {
    for (int i = 0; i < 60; ++i) l->addItem(QStringLiteral("earlier line %1").arg(i));
    QCoreApplication::processEvents();
    l->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(MostraUltima(l));
  };
  for (JanelaDimensionamento* j : Janelas()) {
    SCOPED_TRACE(j->objectName().toStdString());
    j->show();
    QCoreApplication::processEvents();
    cheia(j->ListBox1);
    j->ListBox1->addItem(QStringLiteral("newest"));
    EXPECT_TRUE(MostraUltima(j->ListBox1));
    j->hide();
  }
  Barra({0, 0, 0}, {4, 0, 0});
  AbreForm10();
  Desenho();
  cheia(Form10->ListBox1);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form10->DxfButton->click();
  EXPECT_EQ(Form10->ListBox1->item(Form10->ListBox1->count() - 1)->text(),
            "Written: " + PastaTemporaria + "FileProject01_2D_1.dxf");
  EXPECT_TRUE(MostraUltima(Form10->ListBox1));
}

TEST_F(JanelasDimensionamento, SlabAndFootingDxfButtonsWriteTheirSheets) {
  const struct {
    JanelaDimensionamento* janela;
    ListaFolhas* folhas;
    const char* ficheiro;
  } casos[] = {{Form11, &FolhasPlacas, "FileProject01_Plate_2D_4.dxf"},
               {Form13, &FolhasFundacoes, "FileProject01_Fund_2D_4.dxf"}};
  for (const auto& c : casos) {
    NovaFolha(*c.folhas, 4, QStringLiteral("Plan"));
    NovaFolha(*c.folhas, 5, QString());
    caixas.RespondePergunta(RespostaCaixa::Ok);
    c.janela->DxfButton->click();
    EXPECT_TRUE(QFile::exists(dir.filePath(c.ficheiro))) << c.ficheiro;
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// In every design window a refused answer is said why at once, between the answer
// and the prompt asked again, not held back to the box at the end of the press:
// the scale prompt of each window, and the footing press's soil pressure, ratio and
// bar stress prompts.
TEST_F(JanelasDimensionamento, ARefusedAnswerSaysWhyWhereItWasAsked) {
  const QString fora = "The scale must lie between 10 and 500 pixels per metre!";
  for (JanelaDimensionamento* j : {static_cast<JanelaDimensionamento*>(Form10), static_cast<JanelaDimensionamento*>(Form11),
                                   static_cast<JanelaDimensionamento*>(Form12),
                                   static_cast<JanelaDimensionamento*>(Form13)}) {
    SCOPED_TRACE(j->objectName().toStdString());
    RepoeJanelas();
    caixas.Limpa();
    Analisado();
    for (const char* t : {"x", "9", "120"}) caixas.RespondeEntrada(QString::fromLatin1(t));
    if (j == Form10) Form1->BetaoArmado1Click();
    else if (j == Form11) Form1->PlacasBetao1Click();
    else if (j == Form12) Form1->Pilares1Click();
    else Form1->Fundaoes1Click();
    const auto& c = caixas.Chamadas();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[1].texto, "Value is not a number: x");
    EXPECT_EQ(c[3].texto, fora);
    for (std::size_t i : {1u, 3u}) EXPECT_EQ(c[i].icone, IconeCaixa::Erro);
    EXPECT_EQ(j->EscalaDimensionamento, 120);
    j->CancelButtonClick();
  }

  // The footing press.
  RepoeJanelas();
  caixas.Limpa();
  caixas.RespondeEntrada(std::nullopt);  // scale
  Form1->Fundaoes1Click();
  PilarCarregado();
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EsforcosCalculados = true;
  for (const char* t : {"abc", "-5", "200"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  caixas.RespondePergunta(RespostaCaixa::Ok);  // a ratio for every footing
  for (const char* t : {"x", "3", "1.5"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  for (const char* t : {"0", "435"}) caixas.RespondeEntrada(QString::fromLatin1(t));
  caixas.Limpa();
  Form13->DimensionaButton->click();
  EXPECT_TRUE(caixas.SemRespostas());
  QStringList vistas;  // what the user met, in order: P prompt, Q question, the boxes' texts
  for (const ChamadaCaixa& c : caixas.Chamadas())
    vistas << (c.tipo == ChamadaCaixa::Entrada ? QStringLiteral("P") : c.tipo == ChamadaCaixa::Pergunta ? "Q" : c.texto);
  ASSERT_GE(vistas.size(), 13);
  EXPECT_EQ(vistas.mid(0, 13), (QStringList{"P", "Value is not a number: abc", "P",
                                            "Maximum Soil Compression must be positive!", "P", "Q", "P",
                                            "Value is not a number: x", "P",
                                            "The relation between bx and by must lie between 1 and 2!", "P", "P",
                                            "Reinforcement bar tension must be positive!"}));
  EXPECT_EQ(vistas.value(13), "P");
  // Said once, where asked: the box at the end and the window's list do not repeat them.
  for (const QString& v : vistas.mid(14)) EXPECT_FALSE(v.contains("must") || v.contains("not a number")) << v.toStdString();
  for (int i = 0; i < Form13->ListBox1->count(); ++i)
    EXPECT_FALSE(Form13->ListBox1->item(i)->text().contains("must be positive"));
}

TEST_F(JanelasDimensionamento, CalculateDesignsTheFootingsAndListsTheirSheets) {
  DiametroMinimoSapata = 10;
  DiametroMaximoSapata = 25;
  RecobrimentoSapata = 25;
  caixas.RespondeEntrada(std::nullopt);  // scale
  Form1->Fundaoes1Click();
  ASSERT_TRUE(Form13->DimensionaButton->isEnabled());
  // Without results: asked for on opening, refused by the press, nothing changed.
  Form13->ListBox1->addItem(QStringLiteral("kept"));
  Form13->DimensionaButton->click();
  EXPECT_EQ(caixas.Mensagens(), QStringList(2, "Please Press Effort or Envelope!"));
  EXPECT_EQ(Form13->ListBox1->count(), 1);
  EXPECT_EQ(Form13->ListBox2->count(), 0);

  PilarCarregado();
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EsforcosCalculados = true;  // as the "Effort" button leaves it
  caixas.RespondeEntrada(std::nullopt);
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondeEntrada(std::nullopt);
  caixas.Limpa();
  Form13->DimensionaButton->click();
  EXPECT_TRUE(caixas.SemRespostas());
  // What the end box said stays in the window's list.
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  QStringList lista;
  for (int i = 0; i < Form13->ListBox1->count(); ++i) lista << Form13->ListBox1->item(i)->text();
  QStringList caixa = caixas.Mensagens()[0].split('\n');
  if (caixa.size() > 1) caixa.removeFirst();  // "n messages:"
  EXPECT_EQ(lista, caixa);
  ASSERT_EQ(Form13->ListBox2->count(), 3);
  EXPECT_EQ(Form13->ListBox2->item(2)->text(), "3");
  EXPECT_EQ(Form13->FolhaEscolhida(), 1);
  // The type table is on the picture: some pixel is not white.
  const QImage img = Form13->Image1->Imagem();
  bool desenhado = false;
  for (int y = 0; y < img.height() && !desenhado; ++y)
    for (int x = 0; x < img.width() && !desenhado; ++x) desenhado = img.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(desenhado);
  // The first sheet is shown fitted: a fresh "Extents View" changes nothing.
  const double escala = Form13->EscalaDimensionamento, x = Form13->DeslocamentoXDim, y = Form13->DeslocamentoYDim;
  Form13->ExtentsClick();
  EXPECT_EQ(Form13->EscalaDimensionamento, escala);
  EXPECT_EQ(Form13->DeslocamentoXDim, x);
  EXPECT_EQ(Form13->DeslocamentoYDim, y);
  ASSERT_EQ(ListaSapatas.size(), 1u);
  EXPECT_NEAR(ListaSapatas[0].F.Int[7], 2.0, 1e-9);
}

TEST_F(JanelasDimensionamento, ColumnWindowDimensionaPreparesAnEmptyDesign) {
  PilarCarregado();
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
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) {
      EXPECT_EQ(e->Texto[6], "Not Dim");
    }
  ASSERT_NE(ListaArmadurasPilares, nullptr);
  EXPECT_EQ(ListaArmadurasPilares->Next, nullptr);
  // "Imagem 2D" shows the one empty sheet: a white picture.
  Form12->RadioButton2->setChecked(true);
  Form12->AtualizaTela();
  const QImage img = Form12->Image1->Imagem();
  for (int y = 0; y < img.height(); y += 7)
    for (int x = 0; x < img.width(); x += 7) ASSERT_EQ(img.pixel(x, y), qRgb(255, 255, 255));
  Form12->RadioButton1->setChecked(true);
  Form12->CancelButtonClick();
  EXPECT_TRUE(caixas.SemRespostas());
}

}  // namespace

TEST_F(JanelasDimensionamento, DesignMessagesShowInTheFrameWindowList) {
  MensagemDimensionamento(QStringLiteral("Podera existir erro na colocação de armaduras!"));
  ASSERT_EQ(Form10->ListBox1->count(), 1);
  EXPECT_EQ(Form10->ListBox1->item(0)->text(), QStringLiteral("Podera existir erro na colocação de armaduras!"));
  EXPECT_EQ(EstadoJanelaDim.ListBox1.size(), 1);
}

TEST_F(JanelasDimensionamento, CalculateRefusesBeforeResultsThenListsTheDesignSheets) {
  Barra({0, 0, 3}, {5, 0, 3});
  AbreForm10();
  ASSERT_TRUE(Form10->DimensionaButton->isEnabled());
  caixas.Limpa();
  Form10->DimensionaButton->click();
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
  EXPECT_EQ(Form10->ListBox2->count(), 0);
  // Results for the one bar: a beam detail, the plan and the quantities are listed.
  ListaCalculo->Int[11] = 400;
  ListaCalculo->Int[12] = 20;
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(2)));
  TabelaEquacoes[1][1][1].Flector.Dir3.c = -40;
  EsforcosCalculados = true;
  caixas.Limpa();
  Form10->DimensionaButton->click();
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  ASSERT_EQ(Form10->ListBox2->count(), 3);
  EXPECT_EQ(Form10->ListBox2->item(0)->text(), "1");
  EXPECT_TRUE(Form10->ListBox1->findItems("Element type beam =1 calculated", Qt::MatchStartsWith).size() == 1);
}

// A frame of 3 x 1 bays and 2 stories whose beams are far too small for their
// moments: every beam run fails its section.
void PorticoSubdimensionado() {
  GeraPorticoBetao(ListaCalculo, 3, 1, 2);
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Beam") {
      e->Int[2] = 0.05;
      e->Int[3] = 0.08;
    }
  EsforcosInventados();
}

// One press with many failing members shows one box, not one per member, that lists
// them.
TEST_F(JanelasDimensionamento, OnePressWithManyFailingMembersShowsOneBox) {
  PorticoSubdimensionado();
  AbreForm10();
  caixas.Limpa();
  Form10->DimensionaButton->click();
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Erro);
  const QStringList linhas = caixas.Mensagens()[0].split(QLatin1Char('\n'));
  const QRegularExpression falha(QStringLiteral("^Element \\d+ \\(Story\\[\\d*\\]\\) with not enought section!$"));
  EXPECT_GE(linhas.filter(falha).size(), 4) << caixas.Mensagens()[0].toStdString();
  EXPECT_TRUE(linhas[0].endsWith(QStringLiteral(" messages:"))) << linhas[0].toStdString();
  EXPECT_GT(Form10->ListBox2->count(), 0);
}

// More messages than a box lists: the box shows the first ones and says the rest
// are in the window's list, which gets them all.
TEST_F(JanelasDimensionamento, MessagesBeyondTheBoxGoToTheWindowsList) {
  QStringList lista;
  {
    JuntaMensagens juntas([&](const QString& l) { lista << l; });
    for (int i = 1; i <= 25; ++i) MensagemErro(QStringLiteral("Element %1 with not enought section!").arg(i));
    MensagemErro(QStringLiteral("Element 3 with not enought section!"));
    EXPECT_TRUE(caixas.Mensagens().isEmpty());  // nothing shown while the press runs
  }
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  const QStringList linhas = caixas.Mensagens()[0].split(QLatin1Char('\n'));
  ASSERT_EQ(linhas.size(), 1 + JuntaMensagens::MaximoLinhas + 1);
  EXPECT_EQ(linhas[0], "26 messages:");
  EXPECT_EQ(linhas[3], "Element 3 with not enought section! (2 times)");
  EXPECT_EQ(linhas.back(), "... and 5 more, all in the window's message list.");
  ASSERT_EQ(lista.size(), 25);
  EXPECT_EQ(lista[24], "Element 25 with not enought section!");
  // A single message is shown as it is, and stays in the list after the box.
  caixas.Limpa();
  lista.clear();
  {
    JuntaMensagens juntas([&](const QString& l) { lista << l; });
    MensagemInfo(QStringLiteral("Should recalculate reinforcement!"));
  }
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Should recalculate reinforcement!"});
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Informacao);
  EXPECT_EQ(lista, QStringList{"Should recalculate reinforcement!"});
}

// "Stop" in the progress window ends a frame design after the member in hand: one
// box says so, the sheets made so far stay listed, without the framing plans and
// the quantity table.
TEST_F(JanelasDimensionamento, StopInTheProgressWindowEndsTheFrameDesign) {
  PorticoSubdimensionado();
  AbreForm10();
  ProgressoVisto p;
  int relatos = 0;
  p.durante = [&] {
    EXPECT_TRUE(p.PararButton->isVisible());
    EXPECT_TRUE(Form10->isVisible());  // the design window stays shown
    if (++relatos == 2) ClicaComRato(p.PararButton);
  };
  caixas.Limpa();
  Form10->DimensionaButton->click();
  EXPECT_EQ(p.inicios, 1);
  EXPECT_EQ(p.fins, 1);
  EXPECT_LE(relatos, 3);  // the press ended at the report after the stop
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains(QStringLiteral("Design stopped"))) << caixas.Mensagens()[0].toStdString();
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(p.PararButton->isVisible());
}

TEST_F(JanelasDimensionamento, LongPressesShowTheProgressWindowAndKeepTheDesignWindowClosedToInput) {
  // Every press counts as long here: the progress window opens at its first step.
  PilarCarregado();
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EsforcosCalculados = true;  // as the "Effort" button leaves it
  struct Caso {
    const char* janela;
    std::function<void()> abre;
    JanelaDimensionamento* j;
    std::function<void()> respostas;
  };
  const std::vector<Caso> casos = {
      {"frame", [this] { AbreForm10(); }, Form10, [] {}},
      {"footing", [this] { caixas.RespondeEntrada(std::nullopt); Form1->Fundaoes1Click(); }, Form13,
       [this] {
         caixas.RespondeEntrada(std::nullopt);
         caixas.RespondePergunta(RespostaCaixa::Cancel);
         caixas.RespondeEntrada(std::nullopt);
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.janela);
    c.abre();
    ASSERT_TRUE(c.j->isVisible());
    ProgressoVisto p;
    bool fechou = true;
    int cliques = 0;
    const auto ligacao = QObject::connect(c.j->DimensionaButton, &QPushButton::clicked, [&] { ++cliques; });
    p.durante = [&] {
      ClicaComRato(c.j->DimensionaButton);  // a second press is not started
      fechou = c.j->close();                // nor is the window closed
    };
    c.respostas();
    c.j->DimensionaButton->click();
    QObject::disconnect(ligacao);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(p.inicios, 1);
    EXPECT_EQ(p.fins, 1);
    EXPECT_TRUE(p.vistoDurante);
    EXPECT_TRUE(p.Crescente());
    EXPECT_FALSE(fechou);
    // After it: the progress window gone, the design window still there with its sheets.
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(c.j->isVisible());
    EXPECT_GT(c.j->ListBox2->count(), 0);
    c.j->CancelButtonClick();
  }
}
