// Find by number, Find Section and the clipboard text of the last selected record.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Procura.h"
#include "workspace/ui/Teste3d.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {
// Builds a saved, visible, calculated bar. Texto[2] and Texto[4] act as its layer names, function
// and story, as the hidden-layer tests show. Int[2] and Int[3] are listed as b,h, and Int[4] is
// the area that Find Section compares.
Apontar Barra(Ponto a, Ponto b, double area, const char* andar = "1") {
  Apontar r;
  r.Tipos = Elmnt;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[2] = "RC Column";
  r.Texto[4] = andar;
  r.Int[2] = 0.3;
  r.Int[3] = 0.5;
  r.Int[4] = area;
  return r;
}
// Appends to the model list and moves FimListaModelo to the new end.
void NoModelo(const Apontar& r) { FimListaModelo = AcrescentaNoFim(FimListaModelo, r); }

QStringList Lista() {
  QStringList l;
  for (int i = 0; i < Form1->ListBox1->count(); ++i) l << Form1->ListBox1->item(i)->text();
  return l;
}
// Keeps only message calls. The input prompt of each search is also recorded, so it must be left
// out before comparing the messages.
QStringList Mensagens(const CaixasTeste& c) {
  QStringList l;
  for (const auto& ch : c.Chamadas())
    if (ch.tipo == ChamadaCaixa::Mensagem) l << ch.texto;
  return l;
}

class Procura : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelas();
    caixas = std::make_unique<CaixasTeste>();  // after the windows, whose making may ask about the folders
    // The fixture's model holds five records: one support and four bars.
    Form1->Dispoe(640 + 77, 480 + 209);
    ImagemDesenho.fill(Qt::white);
    Form1->ListBox1->clear();
    // A support before the bars: bar numbers count bars only.
    Apontar apoio;
    apoio.Tipos = Apoio;
    NoModelo(apoio);
    NoModelo(Barra({0, 0, 0}, {0, 0, 3}, 0.04));
    NoModelo(Barra({0, 5, 0}, {0, 5, 3}, 0.04, "2"));
    // Four bars have areas at or near 0.04, yet Find Section counts three of them.
    NoModelo(Barra({0, 0, 3}, {0, 5, 3}, 0.0400002));
    NoModelo(Barra({0, 10, 0}, {0, 10, 3}, 0.04));
  }
  void TearDown() override {
    caixas.reset();
    ReiniciaEstadoWorkspace();
    RepoeJanelas();
  }
  std::unique_ptr<CaixasTeste> caixas;
};

TEST_F(Procura, FindListsTheBarAndSelectsItInGreen) {
  caixas->RespondeEntrada(QStringLiteral("1"));
  Form1->ProcurarClick();
  ASSERT_GE(caixas->Chamadas().size(), 2u);
  EXPECT_EQ(caixas->Chamadas()[0].titulo, "Search...");
  EXPECT_EQ(caixas->Chamadas()[0].texto, "Order of element?");
  EXPECT_EQ(caixas->Chamadas()[0].defeito, "1");
  // Bar 1 is the first bar, not the support, and the listing gives its two ends, its function and
  // b,h with three decimals.
  EXPECT_EQ(Lista(), (QStringList{"P1(x,y,z)=(0.000,0.000,0.000)", "P2(x,y,z)=(0.000,0.000,3.000)",
                                  "Function = RC Column", "b,h = 0.300,0.500"}));
  EXPECT_EQ(Mensagens(*caixas), QStringList{"To select the element, should previous select layer!"});
  // The layer message is shown, yet the bar is still selected and keeps its saved, visible and
  // calculated flags.
  ASSERT_EQ(ContaRegistos(ListaSeleccao), 1);
  EXPECT_EQ(ListaSeleccao->Pontos2.z, 3);
  EXPECT_TRUE(ListaSeleccao->Gravar && ListaSeleccao->Visivel && ListaSeleccao->Calcular);
  // Default view: the column stands on the screen at column x = 0, rows -3..0.
  const QRgb c = ImagemDesenho.pixel(Coluna(Vista, 0), Linha(Vista, -1.5));
  EXPECT_EQ(qRed(c), 0);
  EXPECT_EQ(qGreen(c), 128);
  EXPECT_EQ(qBlue(c), 0);

  // Again: selected twice.
  caixas->RespondeEntrada(QStringLiteral("1"));
  Form1->ProcurarClick();
  // The same bar is appended again, so the selection is not kept free of duplicates.
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 2);
}

TEST_F(Procura, FindOnAHiddenLayerListsWithoutSelecting) {
  // With layers on and story "2" unticked, bar 2 is still listed but not selected.
  Vista.LayerButton = true;
  Vista.Camadas = {{"RC Column", true}, {"1", true}, {"2", false}};
  caixas->RespondeEntrada(QStringLiteral("2"));
  Form1->ProcurarClick();
  EXPECT_EQ(Lista().value(0), "P1(x,y,z)=(0.000,5.000,0.000)");
  EXPECT_EQ(Mensagens(*caixas), QStringList{"To select the element, should previous select layer!"});
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 0);
}

TEST_F(Procura, FindRefusesAnythingButTheNumberOfABar) {
  // Refused inputs include a fraction, text, NaN, a comma decimal, 0, 5 (past the four bars) and a
  // negative. Each one raises "Error value!" with the error icon and leaves the list, the
  // selection and all five model records untouched.
  for (const char* resposta : {"2.5", "abc", "nan", "1,0", "0", "5", "-1"}) {
    SCOPED_TRACE(resposta);
    caixas->Limpa();
    Form1->ListBox1->clear();
    Form1->ListBox1->addItem(QStringLiteral("before"));
    caixas->RespondeEntrada(QString::fromLatin1(resposta));
    Form1->ProcurarClick();
    EXPECT_EQ(Mensagens(*caixas), QStringList{"Error value!"});
    EXPECT_EQ(caixas->Chamadas().back().icone, IconeCaixa::Erro);
    EXPECT_EQ(Lista(), QStringList{"before"});
    EXPECT_EQ(ContaRegistos(ListaSeleccao), 0);
    EXPECT_EQ(ContaRegistos(ListaModelo), 5);
  }
}

TEST_F(Procura, FindSectionCountsStrictlyCloseAreasOnVisibleLayers) {
  caixas->RespondeEntrada(QStringLiteral("0.04"));
  Form1->FindSection1Click();
  EXPECT_EQ(caixas->Chamadas()[0].titulo, "Find...");
  EXPECT_EQ(caixas->Chamadas()[0].texto, "Section [m2]?");
  EXPECT_EQ(caixas->Chamadas()[0].defeito, "0.04");
  EXPECT_EQ(Lista(), QStringList{"Number of Elements = 3"});
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 3);

  // Story 2 unticked: that bar neither counts nor joins; the selection keeps growing.
  Vista.LayerButton = true;
  Vista.Camadas = {{"RC Column", true}, {"1", true}, {"2", false}};
  caixas->RespondeEntrada(QStringLiteral("0.04"));
  Form1->FindSection1Click();
  EXPECT_EQ(Lista(), QStringList{"Number of Elements = 2"});
  EXPECT_EQ(ContaRegistos(ListaSeleccao), 5);

  caixas->Limpa();
  // A text that is not a number raises "Value is incorrect!" and leaves the previous count listed.
  caixas->RespondeEntrada(QStringLiteral("abc"));
  Form1->FindSection1Click();
  EXPECT_EQ(Mensagens(*caixas), QStringList{"Value is incorrect!"});
  EXPECT_EQ(Lista(), QStringList{"Number of Elements = 2"});
}

TEST_F(Procura, ScientificNumbersTakeTwentyThreeCharacters) {
  struct Caso {
    double v;
    const char* texto;
  };
  // Each text is a sign or a space, one digit, a point, 14 decimals, E, a signed four-digit
  // exponent: 1+1+1+14+1+1+4 = 23 characters. -0.0 comes out as positive zero.
  const Caso casos[] = {
      {1.5, " 1.50000000000000E+0000"},  {-0.25, "-2.50000000000000E-0001"}, {0.0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"}, {123456.789, " 1.23456789000000E+0005"}, {-3e-300, "-3.00000000000000E-0300"},
  };
  for (const Caso& c : casos) EXPECT_EQ(NumeroCientifico(c.v), c.texto) << c.v;
}

TEST_F(Procura, CutPutsTheLastSelectedRecordOnTheClipboard) {
  QClipboard* clip = QGuiApplication::clipboard();
  clip->setText(QStringLiteral("untouched"));
  // With nothing selected, the clipboard keeps its previous text.
  Form1->Teste1Click();  // empty selection
  EXPECT_EQ(clip->text(), "untouched");

  Apontar outro = Barra({9, 9, 9}, {9, 9, 9}, 1);
  outro.Tipos = Apoio;
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, outro);
  Apontar b = Barra({1.5, 0, 0}, {0, -0.25, 3}, 0.04);
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, b);
  Form1->Teste1Click();
  const QStringList l = clip->text().split(QLatin1Char('\n'));
  ASSERT_EQ(l.size(), 23);
  EXPECT_EQ(l[0], "0");
  for (int i = 1; i < 23; ++i) EXPECT_EQ(l[i].size(), 23) << i;
  EXPECT_EQ(l[1], " 1.50000000000000E+0000");
  EXPECT_EQ(l[5], "-2.50000000000000E-0001");
  EXPECT_EQ(l[6], " 3.00000000000000E+0000");
  EXPECT_EQ(l[8], " 3.00000000000000E-0001");   // Int[2] = b
  EXPECT_EQ(l[10], " 4.00000000000000E-0002");  // Int[4] = area

  // A damaged record is written as text.
  FimListaSeleccao->Last->Pontos1.x = std::numeric_limits<double>::quiet_NaN();
  // Even with a NaN coordinate, the record still yields 23 lines.
  Form1->Teste1Click();
  EXPECT_EQ(clip->text().split(QLatin1Char('\n')).size(), 23);
}
}  // namespace
