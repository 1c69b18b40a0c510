// What the user reads of a command: a flood of one message box said a few times
// and then once as a count, and the main window's message list showing its newest
// line after each command that writes there.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/ui/Combinacoes.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "support/ModeloDimensionamento.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/PastaPrograma.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

// A box that names a record counts by its wording, whatever the names: floors named
// with letters, with digits or mixed are one flood, named by them in the count.
// Other wordings, and the same wording with other fixed numbers, stay apart.
TEST(ContaMensagens, MessagesNamingRecordsCountByTheirWordingWhateverTheNames) {
  const QString completa = QStringLiteral("The plate %1 is completed!");
  QStringList letras, mistos;
  for (int s = 1; s <= 3; ++s)
    for (char c = 'A'; c <= 'L'; ++c) letras << QStringLiteral("P%1-%2").arg(s).arg(QChar(c));
  for (int i = 0; i < 36; ++i) mistos << (i % 3 == 0 ? QStringLiteral("F%1").arg(111 + i) : i % 3 == 1 ? letras[i]
                                                                                                         : "Roof %");
  for (const QStringList& nomes : {letras, mistos}) {
    SCOPED_TRACE(nomes.join(' ').toStdString());
    CaixasTeste caixas;
    {
      ContaMensagens comando;
      for (const QString& n : nomes) MensagemNomeada(IconeCaixa::Informacao, completa, {n});
      MensagemNomeada(IconeCaixa::Informacao, QStringLiteral("Could be a point problem at plate %1 (inclination or concave)!"),
                      {nomes[0]});
      for (const char* q : {"Q1", "Live"})
        MensagemNomeada(IconeCaixa::Informacao,
                        QStringLiteral("The floor load %1 of plate %2 has its two points together: 3.000 is taken "
                                       "over the whole floor!"),
                        {q, nomes[1]});
    }
    const QStringList m = caixas.Mensagens();
    ASSERT_EQ(m.size(), 7) << m.join(" | ").toStdString();
    for (int i : {0, 1, 2}) EXPECT_EQ(m[i], "The plate " + nomes[i] + " is completed!");
    EXPECT_EQ(m[3], "Could be a point problem at plate " + nomes[0] + " (inclination or concave)!");
    EXPECT_EQ(m[4], "The floor load Q1 of plate " + nomes[1] + " has its two points together: 3.000 is taken over "
                    "the whole floor!");
    EXPECT_TRUE(m[5].startsWith("The floor load Live of plate "));
    QStringList dez;  // the first ten names, each once
    for (const QString& n : nomes)
      if (dez.size() < 10 && !dez.contains(n)) dez << n;
    EXPECT_EQ(m[6].toStdString(), ("The plate " + nomes[0] + " is completed!\n36 times in all, 3 shown one by one.\n"
                                   "The first: " + dez.join("; ") + "; ...").toStdString());
  }
  // The names go in whole, a '%' of their own included; the numbers of a wording
  // count as one, as in any text.
  EXPECT_EQ(TextoNomeado("Slab %1 joists %2 at %3", {"50%", "%1"}), "Slab 50% joists %1 at %3");
  CaixasTeste caixas;
  {
    ContaMensagens comando;
    for (int e = 1; e <= 4; ++e)
      MensagemNomeada(IconeCaixa::Erro,
                      "Slab %1 element " + QString::number(e) + " with insufficient section!",
                      {QStringLiteral("Ala %1").arg(QChar('A' + e))});
  }
  EXPECT_EQ(caixas.Mensagens().size(), 4);
  EXPECT_TRUE(caixas.Mensagens().last().endsWith("\nThe first: Ala B; Ala C; Ala D; Ala E."))
      << caixas.Mensagens().last().toStdString();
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

// A 4 x 3-bay, 3-storey frame with its 36 floors named with digits, with letters or
// with words: Prepare shows the same boxes whatever the names, three "completed" and
// one count, not one box per floor.
TEST_F(MensagensJanela, PrepareCountsFloorMessagesByTheirWordingWhateverTheFloorsAreNamed) {
  const std::function<QString(int, int)> nomes[] = {
      [](int s, int i) { return QStringLiteral("F%1%2%3").arg(s).arg(i / 4 + 1).arg(i % 4 + 1); },
      [](int s, int i) { return QStringLiteral("P%1-%2").arg(s).arg(QChar('A' + i)); },
      [](int s, int i) { return QStringLiteral("Storey %1 bay %2").arg(QChar('A' + s)).arg(QChar('a' + i)); },
  };
  std::vector<qsizetype> caixasPorNome;
  for (const auto& nome : nomes) {
    RecomecaJanelaPrincipal();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    PastaTemporaria = dir.path() + "/";
    GeraPorticoBetao(ListaModelo, 4, 3, 3);
    for (Aponta e = ListaModelo; e && e->Next; e = e->Next) e->Texto[4] = "1";  // a storey number
    GeraLajes(ListaModelo, 4, 3, 1, 3);
    FimListaModelo = FimDaLista(ListaModelo);
    for (Aponta e = ListaModelo; e && e->Next; e = e->Next)
      if (e->Tipos == Lajes) {
        const int k = e->Texto[1].toQString().mid(1).toInt() - 1;
        e->Texto[1] = Strng(nome(k / 12 + 1, k % 12));
      }
    caixas.Limpa();
    caixas.RespondeEntrada(QStringLiteral("1.0"));
    caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected floor edges
    Form1->PrepareButton->click();
    EXPECT_TRUE(EstruturaPreparada);
    const QStringList m = caixas.Mensagens();
    SCOPED_TRACE(m.join(" | ").toStdString());
    ASSERT_GE(m.size(), 4);
    for (int i : {0, 1, 2}) EXPECT_EQ(m[i], "The plate " + nome(1, i) + " is completed!");
    EXPECT_TRUE(m.last().startsWith("The plate " + nome(1, 0) + " is completed!\n36 times in all, 3 shown one by one."));
    caixasPorNome.push_back(m.size());
  }
  EXPECT_EQ(caixasPorNome, std::vector<qsizetype>(3, 4));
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

  // A live and a wind load: each row of factors under a name of its own, all of them
  // in the list, and the line counts them.
  for (const char* tipo : {"Live", "Wind"}) {
    Apontar c;
    c.Tipos = Pontual;
    c.Gravar = c.Visivel = c.Calcular = true;
    c.Pontos1 = c.Pontos2 = {4, 0, 0};
    c.Int[1] = 10;
    c.Texto[1] = Strng(QString::fromLatin1(tipo) + "1");
    c.Texto[2] = tipo;
    AcrescentaNoFim(FimDaLista(ListaCalculo), c);
  }
  for (Aponta e = ListaCalculo; e && e->Next;) e = e->Tipos == Comb ? RemoveRegisto(ListaCalculo, e) : e->Next;
  Form1->Combinacoes1->trigger();
  ASSERT_EQ(Form6->ListBox1->count(), 0);
  Form6->FundametalButton->click();
  const int nomes = Form6->ListBox1->count();
  EXPECT_EQ(nomes, 8);  // Base00, Wind001, Wind002, Wind0N2 and their four with the dead loads at 1.00
  EXPECT_EQ(nomes, ContaCombinacoes(ListaCalculo));
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            QStringLiteral("Standard Cb: %1 combinations added, 0 changed.").arg(nomes));
  Form6->OkButton->click();
}

// The main window's bottom row as a user reads it: a line longer than the message
// list goes on below, so that its end is in sight without scrolling; the cursor's
// coordinates stand clear of the Layer box, its list, "Projecting" and the message
// list, whatever the window's width.
TEST_F(MensagensJanela, LongLinesWrapInSightAndTheCoordinatesStandClearOfTheLayerBox) {
  const QString longa =
      "Prepare: 96 elements ready to calculate, 36 floors divided into a grillage of 4,812 bars (delta 1.000 m).";
  const QString caminho = "Written: " + dir.path() + "/a_rather_long_folder_name_without_any_spaces_in_it/"
                          "FileProject01_2D_1.dxf to FileProject01_2D_12.dxf";
  for (const QSize s : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(s.width()));
    Form1->Dispoe(s.width(), s.height());
    QApplication::processEvents();
    const QWidget* outros[] = {Form1->LayerButton, Form1->CheckListBox1, Form1->Projectar, Form1->ListBox1};
    for (const QWidget* w : outros) EXPECT_FALSE(Form1->Label1->geometry().intersects(w->geometry())) << w->objectName().toStdString();
    EXPECT_FALSE(Form1->ListBox1->geometry().intersects(Form1->LayerButton->geometry()));
    EXPECT_FALSE(Form1->ListBox1->geometry().intersects(Form1->Projectar->geometry()));
    EXPECT_LE(Form1->Label1->geometry().right(), s.width());
    // The coordinates of a far point fit their label.
    const QString coordenadas = "-12345.678,-12345.678,-1234.567";
    EXPECT_LE(Form1->Label1->fontMetrics().horizontalAdvance(coordenadas), Form1->Label1->width());
    for (const QString& t : {longa, caminho}) {
      Form1->ListBox1->addItem(t);
      // The list lays its lines out again a moment after its width changes (a scroll
      // bar coming): as a user sees it, after that moment.
      QElapsedTimer espera;
      espera.start();
      while (espera.elapsed() < 250) QApplication::processEvents();
      QListWidgetItem* item = Form1->ListBox1->item(Form1->ListBox1->count() - 1);
      const QRect r = Form1->ListBox1->visualItemRect(item);
      const int largura = Form1->ListBox1->viewport()->width();
      // The text stands inside the line's margins: its end is within the list.
      const int margem = Form1->ListBox1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Form1->ListBox1) + 1;
      EXPECT_LE(r.right() - margem, largura) << t.toStdString();
      // As tall as the text wrapped to the list's width: every line of it shows.
      const QRect precisa = Form1->ListBox1->fontMetrics().boundingRect(
          QRect(0, 0, largura - 8, 10000), Qt::TextWordWrap | Qt::TextWrapAnywhere, t);
      EXPECT_GE(r.height(), precisa.height()) << t.toStdString();
      EXPECT_TRUE(MostraUltima(Form1->ListBox1));
    }
  }
  Form1->Dispoe(Form1->width(), Form1->height());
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
