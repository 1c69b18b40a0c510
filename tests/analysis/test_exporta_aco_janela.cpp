// "Plot Properties" and "Steel Stability" from the main window: the file
// "PropElm.txt" line by line, the stability list with its colours and
// "List.txt", and files that cannot be written.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/ExportaPropriedades.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Teste3d.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture over the main-window test base: each test adds records to the calculation list, runs a
// menu handler, and reads back the dialog calls, the list box rows and the files written under
// PastaTemporaria.
class ExportaAcoJanela : public TesteAnaliseJanela {
 protected:
  // Appends after the last record of the calculation list, so records keep the order of the calls.
  void Junta(const Apontar& r) { AcrescentaNoFim(FimDaLista(ListaCalculo), r); }
  QByteArray Le(const QString& nome) {
    QFile f(PastaTemporaria + nome);
    // A file that cannot be opened reads as "(none)", so a missing file fails every comparison,
    // even the one expecting only "\r\n".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
  }
  QStringList Lista() {
    QStringList l;
    // Row order of the list box, for comparing with the expected result lines.
    for (int i = 0; i < Form1->ListBox1->count(); ++i) l << Form1->ListBox1->item(i)->text();
    return l;
  }
  // Answers must be queued before the handler asks; the object also records each question, its
  // buttons and each message shown.
  CaixasTeste caixas;
};

TEST_F(ExportaAcoJanela, PropertiesFileOfOneBarAndOneSupport) {
  EXPECT_TRUE(Form1->ExportarPropriedades1->isEnabled());
  Apontar b;
  b.Tipos = Elmnt;
  b.Pontos1 = {0, 0, 0};
  b.Pontos2 = {6, 0, 0};
  const double v[] = {0, 0.2, 0.5, 0.0012, 0.00208333, 0.000333333, 30, 12.5, 0.0001, 25, 348, 20, 0, -0.05};
  // Int[k] takes v[k - 1], so Int[2] = 0.2 through Int[14] = -0.05 fill the columns after alfa,
  // and v[0] is never read; the file's first value, alfa, shows 0.000.
  for (int k = 2; k <= 14; ++k) b.Int[k] = v[k - 1];
  Junta(b);
  Apontar s;
  s.Tipos = Apoio;
  s.Pontos1 = s.Pontos2 = {0, 0, 0};
  s.Int[1] = s.Int[2] = s.Int[3] = 1;
  Junta(s);
  // Continuous supports and point loads share the support's values, yet only the bar and the plain
  // support reach the expected file below.
  Apontar c = s;  // continuous supports and loads are not written
  c.Tipos = ApoC;
  c.Pontos2 = {6, 0, 0};
  Junta(c);
  Apontar p = s;
  p.Tipos = Pontual;
  Junta(p);

  // The single Ok answers the one confirmation question asked before writing.
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form1->ExportarPropriedades1Click();
  ASSERT_EQ(caixas.Chamadas().size(), 1u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, QStringLiteral("Create file with stress \\PropElm.txt ?"));
  EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::OkCancel);
  // Each record is a heading, its end points, a property heading and its values, all ending in
  // CRLF; Area, I2, I3 and J carry 12 decimals, the rest 3.
  EXPECT_EQ(Le("PropElm.txt"),
            QByteArray("Nodes Definition\r\n"
                       "0.000,0.000,0.000) ,x2 (6.000,0.000,0.000)\r\n"
                       "Property of element: alfa,b[m],h[m],Area[m2],I2[m4],I3[m4],E[Gpa],G[Gpa],J[m4],Peso[kN/m3],"
                       "Fsyd[MPa],Fcd[MPa],Db[m],Dh[m]\r\n"
                       "0.000,0.200,0.500,0.001200000000,0.002083330000,0.000333333000,30.000,12.500,0.000100000000,"
                       "25.000,348.000,20.000,0.000,-0.050\r\n"
                       "\r\n"
                       "Definition of Support\r\n"
                       "0.000,0.000,0.000) ,x2 (0.000,0.000,0.000)\r\n"
                       "Property of support\r\n"
                       "1.000,1.000,1.000,0.000,0.000,0.000\r\n"));

  // Cancel writes nothing.
  QFile::remove(PastaTemporaria + "PropElm.txt");
  // The file was removed first, so its absence after Cancel shows that nothing was written.
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  Form1->ExportarPropriedades1Click();
  EXPECT_FALSE(QFile::exists(PastaTemporaria + "PropElm.txt"));
}

TEST_F(ExportaAcoJanela, PropertiesBeforePrepareAndUnwritableFolder) {
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form1->ExportarPropriedades1Click();
  // With no records, Ok still writes a file holding only one empty line.
  EXPECT_EQ(Le("PropElm.txt"), QByteArray("\r\n"));

  // A folder that does not exist, so the write fails and a single message names the full path of
  // the file.
  PastaTemporaria = dir.path() + "/missing/";
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form1->ExportarPropriedades1Click();
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains(PastaTemporaria + "PropElm.txt"));
}

// The IPE-200 column in compression and bending (hand-worked in the core tests).
void ColunaIpe() {
  Apontar e;
  e.Tipos = Elmnt;
  e.Pontos1 = {0, 0, 0};
  e.Pontos2 = {0, 0, 3};
  // Int[k] takes v[k - 2]: the same IPE-200 as the core tests, with 78.5 in Int[10] and fy 235 in
  // Int[11].
  const double v[] = {0.1, 0.2, 0.00285, 1.943e-05, 1.42e-06, 210, 81, 6.98e-08, 78.5, 235};
  for (int k = 2; k <= 11; ++k) e.Int[k] = v[k - 2];
  e.Int[15] = e.Int[16] = 3;
  e.Texto[2] = "Steel Column";
  AcrescentaNoFim(FimDaLista(ListaCalculo), e);
  NumCasos = NumColunas = 1;
  // Two entries per level so that case 1, column 1, bar 1 can be indexed; index 0 of each level is
  // left unused.
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(2)));
  TabelaEquacoes[1][1][1].Axial.c = -150;
  TabelaEquacoes[1][1][1].Flector.Dir3.c = -20;
}

TEST_F(ExportaAcoJanela, SteelStabilityListsColoursAndSavesTheList) {
  ASSERT_TRUE(Form1->EstabilidadeAco1->isEnabled());
  ColunaIpe();
  // At 50 pixels per metre the 3 m column spans 150 pixels, so the point 1.5 x 50 above the pan
  // point lies on the bar.
  EscalaDesenho = 50;
  // A stale row: the expected list below holds only the new lines, so the handler must clear the
  // list box.
  Form1->ListBox1->addItem("old");
  // The two answers go to the scope question and the file question; the title box is called first,
  // yet SemRespostas shows it takes no answer.
  caixas.RespondePergunta(RespostaCaixa::Yes);  // all elements
  caixas.RespondePergunta(RespostaCaixa::Ok);   // write List.txt
  Form1->EsforcoTransverso2Click(Form1->EstabilidadeAco1);
  EXPECT_TRUE(caixas.SemRespostas());
  const auto& ch = caixas.Chamadas();
  ASSERT_EQ(ch.size(), 3u);
  EXPECT_EQ(ch[0].texto, QStringLiteral("STABILITY ANALYSIS: Buckling, Lateral Buckling And Torsional at direction z-z"));
  EXPECT_EQ(ch[1].texto, QStringLiteral("View all elements, Yes | Only selected, No?"));
  EXPECT_EQ(ch[2].texto, QStringLiteral("Create file with values of analysis [List.txt] ?"));
  EXPECT_EQ(ch[2].botoes, BotoesCaixa::NoOk);
  const QStringList esperado{"ELEMENT (1)", "Nsd | Nbrd | Ntrd = -150.000 | 224.519 | 669.750",
                             "Msd3-2| Mbrd3-2 = 20.000 - 0.000 | 31.152 - 9.290",
                             "Conditional Action/Comb = 1 | Nsd/Nrd+Msd/Mrd | Valor % = 131.011"};
  EXPECT_EQ(Lista(), esperado);
  // List.txt holds the same lines as the list box, each ending in CRLF, in Latin-1.
  EXPECT_EQ(Le("List.txt"), (esperado.join("\r\n") + "\r\n").toLatin1());
  // At view angles 0 the column runs up the screen from the pan point: red, over 131 %.
  const QPoint meio(qRound(Vista.DeslocamentoX), qRound(Vista.DeslocamentoY - 1.5 * EscalaDesenho));
  // Guards the pixel read from falling outside the drawing.
  ASSERT_TRUE(ImagemDesenho.rect().contains(meio));
  EXPECT_EQ(ImagemDesenho.pixel(meio), qRgb(200, 0, 0));
}

TEST_F(ExportaAcoJanela, SteelStabilityWithoutSteelMembersSaysSoAndWritesNoFile) {
  ColunaIpe();
  // A copy of the first record, the IPE column; an area of 0.5 matches no catalogue section.
  Apontar fora = *ListaCalculo;  // a steel bar whose section is in no catalogue
  fora.Int[4] = 0.5;
  Junta(fora);
  // Relabelling the first record leaves no bar that is both steel and in the catalogue.
  ListaCalculo->Texto[2] = "RC Column";  // the IPE column becomes a concrete one
  // Yes: every bar (none of them a steel member to check); No: the selection, empty.
  for (RespostaCaixa todos : {RespostaCaixa::Yes, RespostaCaixa::No}) {
    caixas.Limpa();
    caixas.RespondePergunta(todos);
    Form1->EsforcoTransverso2Click(Form1->EstabilidadeAco1);
    EXPECT_TRUE(caixas.SemRespostas());
    // Title, scope question and the message; with nothing listed there is no file question.
    ASSERT_EQ(caixas.Chamadas().size(), 3u);  // no question about the file
    EXPECT_EQ(caixas.Chamadas()[2].texto, QStringLiteral("No steel members with a catalogue section"));
    EXPECT_TRUE(Lista().isEmpty());
    EXPECT_FALSE(QFile::exists(PastaTemporaria + "List.txt"));
  }
}

TEST_F(ExportaAcoJanela, SteelStabilityNamesABarByItsNumberOnTheView) {
  // Meshing a floor changes the calculation list only: the column is bar 1 there and
  // bar 3 on the view, after two bars of the model that the calculation list lacks.
  ColunaIpe();
  // Both bars go only into the model list, ahead of the copy of the column added after them.
  for (double x : {5.0, 6.0}) {
    Apontar b;
    b.Tipos = Elmnt;
    b.Gravar = b.Visivel = b.Calcular = true;
    b.Pontos1 = {x, 0, 0};
    b.Pontos2 = {x, 0, 3};
    FimListaModelo = AcrescentaNoFim(FimDaLista(ListaModelo), b);
  }
  FimListaModelo = AcrescentaNoFim(FimDaLista(ListaModelo), *ListaCalculo);
  caixas.RespondePergunta(RespostaCaixa::Yes);
  // No to the file question, so only the list box is checked.
  caixas.RespondePergunta(RespostaCaixa::No);
  Form1->EsforcoTransverso2Click(Form1->EstabilidadeAco1);
  ASSERT_FALSE(Lista().isEmpty());
  EXPECT_EQ(Lista()[0], "ELEMENT (3)");
  // Row 3 is the summary line, so the bar is checked in full under its view number.
  EXPECT_EQ(Lista()[3], "Conditional Action/Comb = 1 | Nsd/Nrd+Msd/Mrd | Valor % = 131.011");
}

TEST_F(ExportaAcoJanela, SteelStabilityWithAnUnwritableList) {
  ColunaIpe();
  PastaTemporaria = dir.path() + "/missing/";
  caixas.RespondePergunta(RespostaCaixa::Yes);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form1->EsforcoTransverso2Click(Form1->EstabilidadeAco1);
  // The four result lines still appear although the file cannot be written.
  EXPECT_EQ(Lista().size(), 4);
  ASSERT_EQ(caixas.Mensagens().size(), 2);
  // The second message is the one that names the List.txt path.
  EXPECT_TRUE(caixas.Mensagens()[1].contains(PastaTemporaria + "List.txt"));
}

}  // namespace
