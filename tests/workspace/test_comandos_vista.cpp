// View commands of the main window: turning, wheel zoom, Extents, Origin, Scale,
// the "Layer" switch and the layer list, and the 3-D design view button.
#include "analysis/core/EstadoAnalise.h"
#include "design_frames/ui/Dim_Betao.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/ComandosVista.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// Appends a visible, computed and saved RC Beam element to the model list and moves FimListaModelo
// to the new end record.
void Barra(Ponto a, Ponto b) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[2] = "RC Beam";
  r.Texto[4] = "1";
  FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
}

void EsperaPonto(const Ponto& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
  EXPECT_NEAR(p.z, z, 1e-12);
}

// Resets the workspace and view state, so each test starts from the default view with an empty
// model.
class ComandosVistaCore : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoVista();
  }
};
}  // namespace

TEST_F(ComandosVistaCore, AngulosLevamOrigemEPlanoParaALinhaDeVistaPelaDistancia) {
  Vista.OrigemVista = {3, 4, 0};
  Vista.PlanoZ = -3;  // only the distance survives, not the side
  // Turning to H = 90 keeps only the origin's distance from the view point. |(3, 4, 0)| = 5 puts
  // the origin at (0, 5, 0) on the new line of sight, and |PlanoZ| = 3 moves into PlanoY.
  MudaAngulosVista(Vista, 90, 0);
  EsperaPonto(Vista.OrigemVista, 0, 5, 0);
  EXPECT_NEAR(Vista.PlanoX, 0, 1e-12);
  EXPECT_NEAR(Vista.PlanoY, 3, 1e-12);
  EXPECT_NEAR(Vista.PlanoZ, 0, 1e-12);
  EsperaPonto(Vista.VectorVista1, 0, 1, 0);
  EsperaPonto(Vista.VectorVista3, -1, 0, 0);
  EsperaPonto(Vista.VectorVista4, 0, 0, 1);
  EXPECT_EQ(Vista.AnguloH, 90);

  // Looking down 30 degrees: e1 = (cos 30, 0, sin 30).
  MudaAngulosVista(Vista, 0, -30);
  // The distance 5 is laid along the new e1 = (sqrt3/2, 0, 0.5). The angle text format is asserted
  // exactly, spacing included.
  EsperaPonto(Vista.OrigemVista, 5 * std::sqrt(3.0) / 2, 0, 2.5);
  EsperaPonto(Vista.VectorVista1, std::sqrt(3.0) / 2, 0, 0.5);
  EXPECT_EQ(TextoAngulos(90, -30), QStringLiteral("Angle_H =90, Angle_V = -30"));
}

TEST_F(ComandosVistaCore, RodaTemLimites) {
  // Each wheel step changes the scale by 2 within 10..1000: 11 goes down only to 10, and 999 goes
  // up only to 1000.
  EXPECT_EQ(EscalaRodaBaixo(50), 48);
  EXPECT_EQ(EscalaRodaBaixo(11), 10);
  EXPECT_EQ(EscalaRodaBaixo(10), 10);
  EXPECT_EQ(EscalaRodaCima(50), 52);
  EXPECT_EQ(EscalaRodaCima(999), 1000);
  EXPECT_EQ(EscalaRodaCima(1000), 1000);
}

TEST_F(ComandosVistaCore, ExtentsSemBarrasCentraAOrigemComEscala5) {
  double escala = 77;
  // With no bars the previous scale is ignored: the scale becomes 5 and the offsets are the
  // picture centre (250, 200).
  AjustaExtents(Vista, escala, 500, 400);
  EXPECT_EQ(escala, 5);
  EXPECT_EQ(Vista.DeslocamentoX, 250);
  EXPECT_EQ(Vista.DeslocamentoY, 200);
}

TEST_F(ComandosVistaCore, ExtentsDeUmaBarraVistaDePontaCentraOPontoA900) {
  Barra({0, 2, 1}, {4, 2, 1});  // along the line of sight: view-plane point (2, -1)
  double escala = 0;
  AjustaExtents(Vista, escala, 500, 400);
  // With zero extent the scale is 900. The column is DeslocamentoX + 2 * 900 = 250 and the row is
  // DeslocamentoY - 1 * 900 = 200, so the point lands on the picture centre.
  EXPECT_EQ(escala, 900);
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoX, 250 - 2 * 900.0);
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoY, 200 + 900.0);
}

TEST_F(ComandosVistaCore, ExtentsAjustaACaixaDasBarras) {
  // 10 m along y and 4 m up: sx = 500 / 10 = 50, sy = 400 / 4 = 100, scale 0.9 * 50.
  Barra({0, 0, 0}, {0, 10, 0});
  Barra({0, 0, 0}, {0, 0, 4});
  double escala = 0;
  AjustaExtents(Vista, escala, 500, 400);
  EXPECT_DOUBLE_EQ(escala, 45);
  // The box centre (5, -2) in view-plane units is mapped to (250, 200).
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoX, 250 - 5 * 45.0);
  EXPECT_DOUBLE_EQ(Vista.DeslocamentoY, 200 + 2 * 45.0);  // y runs 0..-4 on the screen
}

TEST_F(ComandosVistaCore, ExtentsDeUmModeloLongeDaOrigemAjustaComoPertoDela) {
  // EscalaDesenho is global, so it is saved here and restored at the end.
  const double guardada = EscalaDesenho;
  Barra({2000, 5000, 0}, {2000, 5010, 0});
  AjustaExtents(Vista, EscalaDesenho, 500, 500);
  EXPECT_DOUBLE_EQ(EscalaDesenho, 45);
  // The scale matches a 10 m bar near the origin (0.9 * 500 / 10 = 45). The bar spans 250 ± 225 on
  // screen whatever its distance from the origin.
  EXPECT_EQ(Coluna(Vista, 5000), 25);
  EXPECT_EQ(Coluna(Vista, 5010), 475);
  EXPECT_EQ(Linha(Vista, 0), 250);
  EscalaDesenho = guardada;
}

TEST_F(ComandosVistaCore, EscalaTextoELeitura) {
  // Scale text is rounded to a whole number and padded to two characters.
  EXPECT_EQ(TextoEscala(5), QStringLiteral(" 5"));
  EXPECT_EQ(TextoEscala(5.6), QStringLiteral(" 6"));
  EXPECT_EQ(TextoEscala(40), QStringLiteral("40"));
  EXPECT_EQ(TextoEscala(123.4), QStringLiteral("123"));
  struct Caso {
    const char* texto;
    bool aceite;
    double valor;
  };
  // LerEscala accepts only finite values from 1e-6 to 1e6; on refusal e keeps its 99.
  for (const Caso& c : {Caso{"12.5", true, 12.5}, Caso{" 5", true, 5}, Caso{"abc", false, 0}, Caso{"0", false, 0},
                        Caso{"-3", false, 0}, Caso{"nan", false, 0}, Caso{"inf", false, 0}, Caso{"", false, 0},
                        Caso{"1e-300", false, 0}, Caso{"1e-7", false, 0}, Caso{"1e-6", true, 1e-6},
                        Caso{"1e6", true, 1e6}, Caso{"1.1e6", false, 0}, Caso{"1e308", false, 0}}) {
    double e = 99;
    EXPECT_EQ(LerEscala(QString::fromLatin1(c.texto), e), c.aceite) << c.texto;
    EXPECT_EQ(e, c.aceite ? c.valor : 99) << c.texto;
  }
  // A cancel (nullopt) or a text that is not a number returns the default given. Values of
  // magnitude up to 1e12 are returned, while 1e200 and -1.5e12 give nullopt.
  EXPECT_EQ(LerCoordenadaOrigem(std::nullopt, 1), 1);
  EXPECT_EQ(LerCoordenadaOrigem(QStringLiteral("x"), 1), 1);
  EXPECT_EQ(LerCoordenadaOrigem(QStringLiteral("-2.5"), 1), -2.5);
  EXPECT_EQ(LerCoordenadaOrigem(QStringLiteral("-1e12"), 1), -1e12);
  EXPECT_EQ(LerCoordenadaOrigem(QStringLiteral("1e200"), 1), std::nullopt);
  EXPECT_EQ(LerCoordenadaOrigem(QStringLiteral("-1.5e12"), 0), std::nullopt);
}

namespace {
class ComandosVistaJanela : public ::testing::Test {
 protected:
  // The window fixture starts from a fresh main window, keeps the global scale for TearDown and
  // draws one 5 m bar along y.
  void SetUp() override {
    RecomecaJanelaPrincipal();
    escala = EscalaDesenho;
    Form1->Dispoe(500 + 77, 400 + 209);  // a 500 x 400 picture
    Vista.OrigemVista = {};
    Barra({0, 0, 0}, {0, 5, 0});
  }
  void TearDown() override {
    // TearDown undoes the list, layer button, scroll bars and scale that tests change, so later
    // tests see the default window.
    Form1->CheckListBox1->clear();
    Form1->LayerButton->setChecked(false);
    Form1->ScrollBar1->setValue(0);
    Form1->ScrollBar2->setValue(0);
    EscalaDesenho = escala;
    RepoeJanelas();
  }
  double escala = 0;
};
}  // namespace

TEST_F(ComandosVistaJanela, BarraDeAnguloMudaAVistaEEscreveOsAngulos) {
  Vista.OrigemVista = {3, 4, 0};
  // Moving the angle scroll bar runs the same view turn as MudaAngulosVista. ListBox1 keeps a
  // single line that is replaced on each change.
  Form1->ScrollBar1->setValue(90);
  EsperaPonto(Vista.OrigemVista, 0, 5, 0);
  ASSERT_EQ(Form1->ListBox1->count(), 1);
  EXPECT_EQ(Form1->ListBox1->item(0)->text(), QStringLiteral("Angle_H =90, Angle_V = 0"));
  Form1->ScrollBar2->setValue(-30);
  ASSERT_EQ(Form1->ListBox1->count(), 1);
  EXPECT_EQ(Form1->ListBox1->item(0)->text(), QStringLiteral("Angle_H =90, Angle_V = -30"));
}

TEST_F(ComandosVistaJanela, OrigemPerguntaTresValoresEGuardaSoADistancia) {
  CaixasTeste caixas;
  Form1->ScrollBar1->setValue(90);
  caixas.RespondeEntrada(QStringLiteral("1"));
  caixas.RespondeEntrada(QStringLiteral("0"));
  caixas.RespondeEntrada(QStringLiteral("0"));
  // Four calls are made: an explanatory message, then prompts for x, y and z with defaults. The
  // answer (1, 0, 0) is kept only as its distance along the line of sight.
  Form1->Origem1Click();
  EsperaPonto(Vista.OrigemVista, 0, 1, 0);  // (1, 0, 0): distance 1
  ASSERT_EQ(caixas.Chamadas().size(), 4u);
  EXPECT_TRUE(caixas.Chamadas()[0].texto.startsWith(QStringLiteral("Changing the origin allows")));
  EXPECT_EQ(caixas.Chamadas()[1].titulo, QStringLiteral("Insert"));
  EXPECT_EQ(caixas.Chamadas()[1].texto, QStringLiteral("Insert x :"));
  EXPECT_EQ(caixas.Chamadas()[1].defeito, QStringLiteral("1"));
  EXPECT_EQ(caixas.Chamadas()[3].texto, QStringLiteral("Insert z :"));
  EXPECT_EQ(caixas.Chamadas()[3].defeito, QStringLiteral("0"));

  // Cancel on the first prompt, or on a later one, ends the command: nothing more
  // is asked and the origin stays.
  for (int cancelado : {1, 2}) {
    CaixasTeste outras;
    if (cancelado == 2) outras.RespondeEntrada(QStringLiteral("7"));
    outras.RespondeEntrada(std::nullopt);
    outras.RespondeEntrada(QStringLiteral("9"));
    outras.RespondeEntrada(QStringLiteral("9"));
    Form1->Origem1Click();
    // Cancelling the first prompt stops after 2 calls (message and x); cancelling the second stops
    // after 3.
    EXPECT_EQ(outras.Chamadas().size(), static_cast<std::size_t>(1 + cancelado)) << cancelado;
    EsperaPonto(Vista.OrigemVista, 0, 1, 0);
  }

  // A text that is not a number takes its default: (1, 4, 0) is at distance sqrt(17).
  caixas.RespondeEntrada(QStringLiteral("abc"));
  caixas.RespondeEntrada(QStringLiteral("4"));
  caixas.RespondeEntrada(QStringLiteral("0"));
  // "abc" for x takes the default 1, giving (1, 4, 0).
  Form1->Origem1Click();
  EsperaPonto(Vista.OrigemVista, 0, std::sqrt(17.0), 0);

  // An answer beyond what the view can use is refused at once and the origin stays.
  caixas.Limpa();
  caixas.RespondeEntrada(QStringLiteral("1"));
  caixas.RespondeEntrada(QStringLiteral("1e200"));
  Form1->Origem1Click();
  EXPECT_EQ(caixas.Mensagens().back(), QStringLiteral("Value Error!"));
  EXPECT_EQ(caixas.Chamadas().size(), 4u) << "no z asked";
  EsperaPonto(Vista.OrigemVista, 0, std::sqrt(17.0), 0);
}

TEST_F(ComandosVistaJanela, EscalaAceitaSoNumerosPositivos) {
  CaixasTeste caixas;
  EscalaDesenho = 5;
  caixas.RespondeEntrada(QStringLiteral("abc"));
  // The prompt's default is TextoEscala of the current scale. "abc", "0" and "1e-300" each show
  // "Value Error!", while a cancel shows nothing, hence three messages; only 40 is stored.
  Form1->Escala1Click();
  ASSERT_FALSE(caixas.Chamadas().empty());
  EXPECT_EQ(caixas.Chamadas()[0].titulo, QStringLiteral("Scale"));
  EXPECT_EQ(caixas.Chamadas()[0].texto, QStringLiteral("Inser Scale:"));
  EXPECT_EQ(caixas.Chamadas()[0].defeito, QStringLiteral(" 5"));
  EXPECT_EQ(caixas.Mensagens(), QStringList{QStringLiteral("Value Error!")});
  EXPECT_EQ(EscalaDesenho, 5);
  caixas.RespondeEntrada(QStringLiteral("0"));
  Form1->Escala1Click();
  EXPECT_EQ(EscalaDesenho, 5);
  caixas.RespondeEntrada(std::nullopt);
  Form1->Escala1Click();
  EXPECT_EQ(EscalaDesenho, 5);
  caixas.RespondeEntrada(QStringLiteral("1e-300"));
  Form1->Escala1Click();
  EXPECT_EQ(EscalaDesenho, 5);
  caixas.RespondeEntrada(QStringLiteral("40"));
  Form1->Escala1Click();
  EXPECT_EQ(EscalaDesenho, 40);
  EXPECT_EQ(caixas.Mensagens().size(), 3);
}

TEST_F(ComandosVistaJanela, RodaDaUmPassoPorEntalhe) {
  EscalaDesenho = 50;
  auto roda = [](int d) {
    QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, d), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form1, &e);
  };
  // One notch of 120 is one step of 2. Two deltas of 60 add up to a single step, and 240 is two
  // steps, 50 to 54.
  roda(-120);
  EXPECT_EQ(EscalaDesenho, 48);
  roda(60);
  EXPECT_EQ(EscalaDesenho, 48);
  roda(60);
  EXPECT_EQ(EscalaDesenho, 50);
  roda(240);
  EXPECT_EQ(EscalaDesenho, 54);
}

TEST_F(ComandosVistaJanela, ExtentsAjustaAImagem) {
  Form1->ExtentsClick();
  // A 5 m bar along y in 500 x 400: sx = 100, sy = 1000, scale 90, columns 25..475.
  EXPECT_DOUBLE_EQ(EscalaDesenho, 90);
  EXPECT_EQ(Coluna(Vista, 0), 25);
  EXPECT_EQ(Coluna(Vista, 5), 475);
}

TEST_F(ComandosVistaJanela, LayerDuasVezesDeixaAListaSemMarcas) {
  // ProjectaPontos fills the layer list. Toggling Layer on and off leaves six items, all unchecked
  // and unmarked in Vista.Camadas. A click on the list then only shows the story message.
  Form1->ProjectaPontos();
  ASSERT_GT(Form1->CheckListBox1->count(), 0);
  Form1->CheckListBox1->item(0)->setCheckState(Qt::Checked);
  Form1->Layer1Click();
  EXPECT_TRUE(Form1->LayerButton->isChecked());
  Form1->Layer1Click();
  EXPECT_FALSE(Form1->LayerButton->isChecked());
  ASSERT_EQ(Form1->CheckListBox1->count(), 6);
  for (int i = 0; i < Form1->CheckListBox1->count(); ++i)
    EXPECT_EQ(Form1->CheckListBox1->item(i)->checkState(), Qt::Unchecked);
  for (const ItemCamada& c : Vista.Camadas) EXPECT_FALSE(c.Marcado);

  CaixasTeste caixas;
  Form1->CheckListBox1Click();
  EXPECT_EQ(caixas.Mensagens(),
            QStringList{QStringLiteral("The elements only visible by story, need to select story and type of element!")});
}

TEST_F(ComandosVistaJanela, ProjectingPeloMenuVira) {
  // The menu item toggles the Projectar check box, whose handler updates Vista.Projectar; the
  // first click turns it off.
  Form1->Projectar1Click();
  EXPECT_FALSE(Form1->Projectar->isChecked());
  EXPECT_FALSE(Vista.Projectar);  // the redraw ran through the check box
  Form1->Projectar1Click();
  EXPECT_TRUE(Vista.Projectar);
}

TEST_F(ComandosVistaJanela, VistaDeDimensionamentoCopiaAEstruturaEAbreAJanela) {
  // The design view copies the model list into ListaCalculo record for record, then shows Form10
  // with its dimension and DXF buttons and CheckBox7 disabled.
  Form1->ViewButtonClick();
  EXPECT_EQ(ContaRegistos(ListaCalculo), ContaRegistos(ListaModelo));
  EXPECT_FALSE(Form10->DimensionaButton->isEnabled());
  EXPECT_FALSE(Form10->DxfButton->isEnabled());
  EXPECT_FALSE(Form10->CheckBox7->isEnabled());
  EXPECT_TRUE(Form10->isVisible());
}
