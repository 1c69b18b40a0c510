// What the user reads of a command: a flood of one message box said a few times
// and then once as a count, and the main window's message list showing its newest
// line after each command that writes there.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/ui/Combinacoes.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/PastaPrograma.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

const QString Coincidente = QStringLiteral("Coincident element... will be erase by program");
const QString Propriedades = QStringLiteral("Error on Surface division (error on properties)");
const QString Geometria = QStringLiteral("Error on some geometry elements");

// ---- The count of one command's boxes ----

TEST(ContaMensagens, AFloodOfOneTextIsShownAFewTimesThenCountedInOneBoxAtTheEnd) {
  CaixasTeste caixas;
  caixas.RespondePergunta(RespostaCaixa::Ok);
  {
    ContaMensagens comando;
    for (int i = 1; i <= 20000; ++i) {
      MensagemSobre(IconeCaixa::Informacao, Coincidente, QStringLiteral("bar %1").arg(i));
      // A question in the middle still reaches the user, in its place.
      if (i == 5) {
        EXPECT_EQ(::caixas().Pergunta(IconeCaixa::Informacao, QString(), "Go on?", BotoesCaixa::OkCancel),
                  RespostaCaixa::Ok);
      }
    }
    MensagemErro(QStringLiteral("Another message"));
    EXPECT_EQ(caixas.Chamadas().size(), 5u);  // the count waits for the command's end
  }
  const auto& c = caixas.Chamadas();
  ASSERT_EQ(c.size(), 6u);
  for (int i : {0, 1, 2}) EXPECT_EQ(c[i].texto, Coincidente);
  EXPECT_EQ(c[3].tipo, ChamadaCaixa::Pergunta);
  EXPECT_EQ(c[4].texto, "Another message");
  EXPECT_EQ(c[5].tipo, ChamadaCaixa::Mensagem);
  EXPECT_EQ(c[5].icone, IconeCaixa::Informacao);
  EXPECT_EQ(c[5].texto, Coincidente + "\n20000 times in all, 3 shown one by one.\n"
                                      "The first: bar 1; bar 2; bar 3; bar 4; bar 5; bar 6; bar 7; bar 8; "
                                      "bar 9; bar 10; ...");
}

// Texts that differ only in their numbers are one text; the numbers name the records.
// A few boxes of a text (three or fewer) are all shown and nothing is added.
TEST(ContaMensagens, TextsDifferingInTheirNumbersAreOneTextNamedByThem) {
  struct Caso {
    QStringList textos;
    QStringList mostradas;
    QString resumo;
  };
  const auto elemento = [](int n) {
    return QStringLiteral("Element %1 with no properties or undifined geometry!").arg(n);
  };
  const auto apoio = [](const char* p) { return QStringLiteral("Two Supports Nodes at %1, erase support!").arg(p); };
  const Caso casos[] = {
      {{elemento(1), elemento(2), elemento(3), elemento(14), elemento(15)},
       {elemento(1), elemento(2), elemento(3)},
       elemento(1) + "\n5 times in all, 3 shown one by one.\nThe first: 1; 2; 3; 14; 15."},
      {{apoio("0.000,0.000,0.000"), apoio("-1.500,2.000,0.000"), apoio("1.500,2.000,0.000"),
        apoio("3.000,2.000,0.000")},
       {apoio("0.000,0.000,0.000"), apoio("-1.500,2.000,0.000"), apoio("1.500,2.000,0.000")},
       apoio("0.000,0.000,0.000") + "\n4 times in all, 3 shown one by one.\n"
                                    "The first: 0.000,0.000,0.000; -1.500,2.000,0.000; 1.500,2.000,0.000; "
                                    "3.000,2.000,0.000."},
      {{"The plate L1 is completed!", "The plate L2 is completed!", "Check influence area!"},
       {"The plate L1 is completed!", "The plate L2 is completed!", "Check influence area!"},
       QString()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textos.join(" | ").toStdString());
    CaixasTeste caixas;
    {
      ContaMensagens comando;
      for (const QString& t : c.textos) MensagemErro(t);
      EXPECT_EQ(comando.TextoResumo(), c.resumo);
    }
    QStringList esperadas = c.mostradas;
    if (!c.resumo.isEmpty()) esperadas << c.resumo;
    EXPECT_EQ(caixas.Mensagens(), esperadas);
  }
}

// Each command through the error-box guard has its own count: two commands of three
// boxes each show all six, and a command run inside another's box counts its own.
TEST(ContaMensagens, EachGuardedCommandCountsItsOwnBoxes) {
  CaixasTeste caixas;
  for (int k = 0; k < 2; ++k)
    Guarda([] {
      for (int i = 0; i < 3; ++i) MensagemInfo("Three times");
    });
  EXPECT_EQ(caixas.Mensagens().size(), 6);

  caixas.Limpa();
  Guarda([] {
    MensagemInfo("Outer");
    Guarda([] {
      for (int i = 0; i < 5; ++i) MensagemInfo("Inner");
    });
    MensagemInfo("Outer");
    MensagemInfo("Outer");
    throw std::runtime_error("Outer");  // the guard's own box is one of the command's
  });
  const QString resumoInterior = "Inner\n5 times in all, 3 shown one by one.";
  const QString resumoExterior = "Outer\n4 times in all, 3 shown one by one.";
  EXPECT_EQ(caixas.Mensagens(), (QStringList{"Outer", "Inner", "Inner", "Inner", resumoInterior, "Outer", "Outer",
                                             resumoExterior}));
  // A command that asks until the answer is valid says why after each answer.
  caixas.Limpa();
  for (int i = 0; i < 5; ++i) caixas.RespondeEntrada(QStringLiteral("abc"));
  Guarda([] {
    for (int i = 0; i < 5; ++i) {
      ::caixas().Entrada("Scale", "Insert Scale :", "150");
      MensagemErro("Introduce value between [10..500]!");
    }
  });
  EXPECT_EQ(caixas.Mensagens(), QStringList(5, "Introduce value between [10..500]!"));
  // With the guard gone the boxes are plain again.
  caixas.Limpa();
  for (int i = 0; i < 5; ++i) MensagemInfo("Plain");
  EXPECT_EQ(caixas.Mensagens().size(), 5);
}

// ---- Prepare through the main window ----

Apontar Barra(Ponto a, Ponto b) {
  Apontar e;
  e.Tipos = Elmnt;
  e.Gravar = e.Visivel = e.Calcular = true;
  e.Pontos1 = a;
  e.Pontos2 = b;
  e.Int[2] = 0.3, e.Int[3] = 0.5, e.Int[4] = 0.15, e.Int[5] = 0.001125, e.Int[6] = 0.003125;
  e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = 25;
  e.Texto[2] = "RC Beam";
  e.Texto[4] = "1";
  return e;
}

void Poe(const Apontar& r) { FimListaModelo = AcrescentaNoFim(FimListaModelo, r); }

// Types t into the command box and presses Enter.
void Escreve(const QString& t) {
  Form1->ComboBox1->setEditText(t);
  QChar enter(13);
  Form1->ComboBox1KeyPress(Form1->ComboBox1, enter);
}

void PoeApoio(Ponto p) {
  Apontar s;
  s.Tipos = Apoio;
  s.Gravar = s.Visivel = s.Calcular = true;
  s.Pontos1 = s.Pontos2 = p;
  for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
  s.Texto[1] = "ApoioSimples";
  Poe(s);
}

double SegundosCpu() { return double(std::clock()) / CLOCKS_PER_SEC; }

QStringList Linhas(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}

// Whether the list shows its last line, its whole height (a line wider than the
// list is read with the horizontal scroll bar).
bool MostraUltima(QListWidget* l) {
  if (l->count() == 0) return true;
  const QRect r = l->visualItemRect(l->item(l->count() - 1));
  return !r.isEmpty() && r.top() >= 0 && r.bottom() <= l->viewport()->rect().bottom();
}

class MensagensJanela : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelaPrincipal();
    PastaTemporaria = dir.path() + "/";
    Form1->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  // Lines enough to fill the list, scrolled back to its top as a user reading it would.
  static void ListaCheia() {
    for (int i = 0; i < 60; ++i) Form1->ListBox1->addItem(QStringLiteral("earlier line %1").arg(i));
    QApplication::processEvents();
    Form1->ListBox1->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(MostraUltima(Form1->ListBox1));
  }
  QTemporaryDir dir;
  CaixasTeste caixas;
};

// 20,000 copies of one bar: three boxes and one count, not 20,000 boxes; the first
// bar stays and the command is quick.
TEST_F(MensagensJanela, PrepareOfTwentyThousandCoincidentBarsShowsThreeBoxesAndACount) {
  PoeApoio({0, 0, 0});
  for (int i = 0; i < 20000; ++i) Poe(Barra({0, 0, 0}, {5, 0, 0}));
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected floor edges
  const double t0 = SegundosCpu();
  Form1->PrepareButton->click();
  const double segundos = SegundosCpu() - t0;
  EXPECT_TRUE(EstruturaPreparada);
  EXPECT_EQ(ContaElementos(ListaCalculo), 1);
  const QStringList m = caixas.Mensagens();
  ASSERT_EQ(m.size(), 4) << m.join(" | ").toStdString();
  for (int i : {0, 1, 2}) EXPECT_EQ(m[i], Coincidente);
  EXPECT_TRUE(m[3].startsWith(Coincidente + "\n19999 times in all, 3 shown one by one.\n"
                                            "The first: (0.000,0.000,0.000)-(5.000,0.000,0.000)."))
      << m[3].toStdString();
  EXPECT_LT(segundos, 5.0);
  EXPECT_EQ(Linhas(Form1->ListBox1).value(Form1->ListBox1->count() - 1), "Prepare: 1 elements ready to calculate.");
}

// A floor of 10,000 corners on no bars: each edge gives two errors; each of them is
// shown three times, the floor's own message once, and the count names the first
// edges. The floor is not divided and the structure not prepared, as before.
TEST_F(MensagensJanela, PrepareOfAFloorOfTenThousandEdgesWithoutBarsCountsItsEdgeErrors) {
  PoeApoio({30, 30, 0});
  Poe(Barra({30, 30, 0}, {30, 30, 3}));
  const int n = 10000;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * std::numbers::pi * i / n, b = 2 * std::numbers::pi * (i + 1) / n;
    Apontar e;
    e.Tipos = Lajes;
    e.Gravar = e.Visivel = e.Calcular = true;
    e.Pontos1 = {5 * std::cos(a), 5 * std::sin(a), 3};
    e.Pontos2 = {5 * std::cos(b), 5 * std::sin(b), 3};
    e.Texto[1] = "L1";
    if (i == 0) {
      e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3e7;
      e.Int[12] = 20;
      e.Texto[3] = "Maciça";
      e.Texto[5] = "0";
    }
    Poe(e);
  }
  caixas.RespondeEntrada(QStringLiteral("1.0"));
  const double t0 = SegundosCpu();
  Form1->PrepareButton->click();
  const double segundos = SegundosCpu() - t0;
  EXPECT_FALSE(EstruturaPreparada);
  const QStringList m = caixas.Mensagens();
  ASSERT_EQ(m.size(), 9) << m.mid(0, 12).join(" | ").toStdString();
  EXPECT_EQ(m.mid(0, 6), (QStringList{Propriedades, Geometria, Propriedades, Geometria, Propriedades, Geometria}));
  EXPECT_EQ(m[6], "The plate L1 could not be divided: an edge has no bar along it!");
  EXPECT_EQ(m[7], "Process incomplete...try again!");
  EXPECT_TRUE(m[8].startsWith(Propriedades + "\n10000 times in all, 3 shown one by one.\n"
                                             "The first: plate L1 (5.000,0.000,3.000)-(5.000,0.003,3.000); "))
      << m[8].toStdString();
  EXPECT_TRUE(m[8].contains("\n\n" + Geometria + "\n10000 times in all, 3 shown one by one.\n"))
      << m[8].toStdString();
  EXPECT_LT(segundos, 10.0);
  EXPECT_EQ(Linhas(Form1->ListBox1).value(Form1->ListBox1->count() - 1), "Prepare: structure not prepared.");
}

// ---- The main window's message list ----

TEST_F(MensagensJanela, MessageListShowsItsNewestLineAfterEachCommand) {
  // A typed command that is not one.
  ListaCheia();
  Escreve("hello");
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(), "Unknown command: hello");
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));

  // Distance between two typed points: |(3,4,0) - (0,0,0)| = 5.
  ListaCheia();
  Form1->DistanceButton->click();
  for (const char* p : {"0,0,0", "3,4,0"}) Escreve(p);
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            "Distance from 0.000,0.000,0.000 to 3.000,4.000,0.000: 5.000");
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));

  // Lines added one by one while the window is not drawn: the list is at its end
  // when it is.
  ListaCheia();
  for (int i = 0; i < 3000; ++i) Form1->ListBox1->addItem(QStringLiteral("line %1").arg(i));
  QApplication::processEvents();
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));
  // A user scrolling up to read is left there until the next line.
  Form1->ListBox1->verticalScrollBar()->setValue(10);
  QApplication::processEvents();
  EXPECT_EQ(Form1->ListBox1->verticalScrollBar()->value(), 10);
  Form1->ListBox1->addItem(QStringLiteral("next"));
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));
}

// Prepare and Standard Cb say what they did, below the lines before them.
TEST_F(MensagensJanela, PrepareAndStandardCbSayWhatTheyDidInTheList) {
  PoeApoio({0, 0, 0});
  Poe(Barra({0, 0, 0}, {4, 0, 0}));
  Poe(Barra({4, 0, 0}, {8, 0, 0}));
  ListaCheia();
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form1->PrepareButton->click();
  ASSERT_TRUE(EstruturaPreparada);
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(), "Prepare: 2 elements ready to calculate.");
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));

  // No live, wind or earthquake load: the one "Base" row of dead loads.
  ListaCheia();
  Form1->Combinacoes1->trigger();
  ASSERT_TRUE(Form6->isVisible());
  Form6->FundametalButton->click();
  const int base = Form6->ListBox1->count();
  ASSERT_GT(base, 0);
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            QStringLiteral("Standard Cb: %1 combinations added, 0 changed.").arg(base));
  EXPECT_TRUE(MostraUltima(Form1->ListBox1));
  // Again: each is already there and the user is asked; one changed, the rest kept.
  caixas.RespondePergunta(RespostaCaixa::Ok);
  for (int i = 1; i < base; ++i) caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form6->FundametalButton->click();
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            "Standard Cb: 0 combinations added, 1 changed.");
  Form6->OkButton->click();
}

TEST_F(MensagensJanela, HelpSaysDistanceIsToldInTheMessageList) {
  QFile f(CaminhoAjuda(QCoreApplication::applicationDirPath() + "/.."));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString pagina = QString::fromUtf8(f.readAll()).simplified();
  const qsizetype d = pagina.indexOf("<b>Distance</b>:");
  ASSERT_GE(d, 0);
  const QString item = pagina.mid(d, pagina.indexOf("</li>", d) - d);
  EXPECT_TRUE(item.contains("message list")) << item.toStdString();
  EXPECT_FALSE(item.contains("appears in the command box")) << item.toStdString();
}

}  // namespace
