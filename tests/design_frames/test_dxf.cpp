// The DXF writer: the number form, the structure's wire model, the sheet files of
// the three windows read back by a tag-pair reader, and the "Dxf" press.
#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/Folhas.h"
#include "support/CaixasTeste.h"
#include "support/LeitorDxf.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Documento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <cerrno>
#include <limits>

namespace {

QByteArray Le(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixed text width for tests: 10 pixels a character.
double Largura10(const QString& s) { return 10.0 * s.size(); }

TEST(Dxf, RealsHaveTheFixedWidthForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    const char* texto;
  } casos[] = {
      {1.5, " 1.50000000000000E+0000"},
      {0.05, " 5.00000000000000E-0002"},
      {-2, "-2.00000000000000E+0000"},
      {0, " 0.00000000000000E+0000"},
      {-0.0, " 0.00000000000000E+0000"},
      {123456.789, " 1.23456789000000E+0005"},
      {-1.23456789012345678e-120, "-1.23456789012346E-0120"},
      {std::nan(""), "                    Nan"},
      {inf, "                   +Inf"},
      {-inf, "                   -Inf"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(RealDxf(c.v), QString::fromLatin1(c.texto)) << c.v;
    EXPECT_EQ(RealDxf(c.v).size(), 23);
  }
}

TEST(Dxf, TextValuesAreSingleLineWindows1252) {
  EXPECT_EQ(TextoDxf(QStringLiteral("a\r\nb\tc")), QByteArray("a  b c"));
  // é is 0xE9 in both Latin-1 and 1252; € and œ are 1252's own bytes; a CJK
  // character and an emoji (a surrogate pair) have no byte and become one "?" each.
  EXPECT_EQ(TextoDxf(QString::fromUtf8("é€œ中😀")), QByteArray("\xE9\x80\x9C??"));
  // A C1 control character is a blank too.
  EXPECT_EQ(TextoDxf(QString(QChar(0x85))), QByteArray(" "));
}

TEST(Dxf, StructureFileWithoutBarsIsOneEmptySection) {
  Aponta lista = NovaLista();
  int omitidas = 0;
  EXPECT_EQ(Dxf3D(lista, omitidas), QByteArray("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"));
  LibertaLista(lista);
}

TEST(Dxf, BarIsABoxOfTwelveLinesAroundItsAxis) {
  Aponta lista = NovaLista();
  Apontar b;
  b.Tipos = Elmnt;
  b.Pontos1 = {0, 0, 0};
  b.Pontos2 = {4, 0, 0};
  b.Int[2] = 0.3;
  b.Int[3] = 0.5;
  b.Int[13] = 1.0;  // offsets are not applied
  b.Int[14] = 1.0;
  AcrescentaNoFim(FimDaLista(lista), b);
  Apontar apoio;
  apoio.Tipos = Apoio;  // not a bar: no box
  AcrescentaNoFim(FimDaLista(lista), apoio);
  int omitidas = 0;
  const QByteArray bytes = Dxf3D(lista, omitidas);
  const FicheiroDxf f = LeDxf(bytes);
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  EXPECT_EQ(f.linhas, 176);
  ASSERT_EQ(f.entidades.size(), 12u);
  // Along x the width runs along y and the depth along z: every end of every edge
  // is a corner (x, +-0.15, +-0.25) with x 0 or 4; the four ring edges at each end
  // and four edges along x. No layer is named.
  int aoLongo = 0;
  for (const EntidadeDxf& e : f.entidades) {
    EXPECT_EQ(e.tipo, "LINE");
    EXPECT_EQ(e.valores.count(8), 0u);
    for (int c : {10, 11}) {
      const double x = e.Real(c), y = e.Real(c + 10), z = e.Real(c + 20);
      EXPECT_TRUE(std::fabs(x) < 1e-12 || std::fabs(x - 4) < 1e-12) << x;
      EXPECT_NEAR(std::fabs(y), 0.15, 1e-12);
      EXPECT_NEAR(std::fabs(z), 0.25, 1e-12);
    }
    if (std::fabs(e.Real(11) - e.Real(10)) > 1) {
      ++aoLongo;
      EXPECT_NEAR(e.Real(21), e.Real(20), 1e-12);
      EXPECT_NEAR(e.Real(31), e.Real(30), 1e-12);
    }
  }
  EXPECT_EQ(aoLongo, 4);
  // The first edge is C1-C2 at Pontos1: from (0, -0.15, -0.25) to (0, -0.15, +0.25).
  EXPECT_NEAR(f.entidades[0].Real(20), -0.15, 1e-12);
  EXPECT_NEAR(f.entidades[0].Real(30), -0.25, 1e-12);
  EXPECT_NEAR(f.entidades[0].Real(21), -0.15, 1e-12);
  EXPECT_NEAR(f.entidades[0].Real(31), 0.25, 1e-12);
  EXPECT_EQ(omitidas, 0);

  // A bar with a width that is not a number is left out whole.
  lista->Int[2] = std::nan("");
  const FicheiroDxf g = LeDxf(Dxf3D(lista, omitidas));
  EXPECT_TRUE(g.erro.isEmpty());
  EXPECT_TRUE(g.entidades.empty());
  EXPECT_EQ(omitidas, 1);
  LibertaLista(lista);
}

// A sheet with a title, an outline, a bar section, a text line and a dimension
// with its text, then the empty append point.
struct FolhaTeste {
  ListaFolhas L;
  explicit FolhaTeste(ConvencaoFolha c = ConvencaoFolha::Portico) {
    L.Convencao = c;
    NovaFolha(L, 1, QStringLiteral("Beam V1"));
    LineApo2D& l = L.FolhaActual->LinhaActual;
    if (c == ConvencaoFolha::Portico) NovaLinha2D(l);  // the frame window starts after the head
    l->LineType = Contorno;
    l->Pontos = {0, 0, 4, 0};
    NovaLinha2D(l);
    l->LineType = CFlex;
    l->Pontos = {0.05, 0.2, 0, 0};
    l->Dn_CFlex = 16;
    l->Texto = QStringLiteral("never written");
    NovaLinha2D(l);
    l->LineType = Dados;
    l->Pontos = {1, 1, 1, 1};
    l->Texto = QStringLiteral("2Ø16");
    l->TexPos = {1, 1};
    NovaLinha2D(l);
    l->LineType = Cotas;
    l->Pontos = {0, -0.5, 4, -0.5};
    l->Texto = QStringLiteral("4.00");
    l->TexPos = {2, -0.4};
    NovaLinha2D(l);
    NovaFolha(L, 2, QString());  // the empty sheet at the end
  }
  ~FolhaTeste() { LibertaFolhas(L); }
};

TEST(Dxf, FrameSheetFileReadsBackAsOneLayerTableAndItsEntities) {
  FolhaTeste t;
  QString camada;
  int omitidas = 0;
  const FicheiroDxf f = LeDxf(DxfFolha(*t.L.PrimeiraFolha, JanelaDxf::Portico, camada, Largura10, omitidas));
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  EXPECT_EQ(f.seccoes, (std::vector<std::string>{"TABLES", "ENTITIES"}));
  EXPECT_EQ(f.camadasDeclaradas, 7);
  const std::vector<std::pair<std::string, int>> esperadas = {{"0", 0},     {"Contorno", 0}, {"Flexao", 172},
                                                              {"Transv", 30}, {"Cot", 120},    {"Data", 60},
                                                              {"Metal", 190}};
  ASSERT_EQ(f.camadas.size(), esperadas.size());
  for (size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(f.camadas[i].nome, esperadas[i].first);
    EXPECT_EQ(f.camadas[i].cor, esperadas[i].second);
    EXPECT_EQ(f.camadas[i].tipoLinha, "Continuous");
  }
  // Title, outline, circle, the Dados text alone, the dimension line and its text.
  std::vector<std::string> sequencia;
  for (const auto& e : f.entidades) sequencia.push_back(e.tipo + "/" + e.Texto(8));
  EXPECT_EQ(sequencia, (std::vector<std::string>{"TEXT/Dados", "LINE/Contorno", "CIRCLE/Flexao", "TEXT/Data",
                                                 "LINE/Cot", "TEXT/Cot"}));
  const auto& titulo = f.entidades[0];
  EXPECT_EQ(titulo.Texto(1), "Beam V1");
  EXPECT_DOUBLE_EQ(titulo.Real(40), 0.1);
  const auto& circulo = f.entidades[2];
  EXPECT_DOUBLE_EQ(circulo.Real(10), -0.05);  // the sheet point (-x1, -y1), as on screen
  EXPECT_DOUBLE_EQ(circulo.Real(20), -0.2);
  EXPECT_DOUBLE_EQ(circulo.Real(40), 0.008);
  EXPECT_EQ(circulo.Texto(30), "0");
  // "2Ø16" in Windows-1252, 4 characters of 10 pixels: x = 1 - 0.004 x 40.
  const auto& dados = f.entidades[3];
  EXPECT_EQ(dados.Texto(1), "2\xD8" "16");
  EXPECT_DOUBLE_EQ(dados.Real(10), 1 - 0.16);
  EXPECT_DOUBLE_EQ(dados.Real(20), 1);
  EXPECT_DOUBLE_EQ(dados.Real(40), 0.05);
  EXPECT_DOUBLE_EQ(f.entidades[4].Real(20), -0.5);
  EXPECT_EQ(f.entidades[4].Texto(30), "0");
  EXPECT_DOUBLE_EQ(f.entidades[5].Real(10), 2 - 0.004 * 40);
  EXPECT_EQ(camada, "Cot");
  EXPECT_EQ(omitidas, 0);
}

TEST(Dxf, SlabAndFootingFilesHaveTenLayersAndTheirOwnLayerRules) {
  const std::vector<std::pair<std::string, int>> esperadas = {
      {"0", 0},   {"Contorno", 0}, {"Flexao", 172},       {"Transv", 30},       {"Cot", 120},
      {"Data", 60}, {"FlexaoP_Base", 152}, {"FlexaoP_Reforco", 152}, {"FlexaoN_Base", 192}, {"FlexaoN_Reforco", 192}};
  for (JanelaDxf j : {JanelaDxf::Placas, JanelaDxf::Fundacoes}) {
    FolhaTeste t(ConvencaoFolha::Placas);  // these windows draw from the head line itself
    LineApo2D& l = t.L.PrimeiraFolha->LinhaActual;
    l->LineType = FlexaoLP;
    l->LajeType = Reforco;
    l->Pontos = {0, 0, 1, 0};
    NovaLinha2D(l);
    l->LineType = Metalico;  // no layer of its own here: keeps the one before
    l->Pontos = {0, 1, 1, 1};
    l->Texto = QString(40, QLatin1Char('x'));  // too long: left out
    NovaLinha2D(l);
    l->LineType = FlexaoLN;
    l->Texto = QString(39, QLatin1Char('y'));
    NovaLinha2D(l);
    QString camada;
    int omitidas = 0;
    const FicheiroDxf f = LeDxf(DxfFolha(*t.L.PrimeiraFolha, j, camada, Largura10, omitidas));
    ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
    EXPECT_EQ(f.camadasDeclaradas, 10);
    ASSERT_EQ(f.camadas.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
      EXPECT_EQ(f.camadas[i].nome, esperadas[i].first);
      EXPECT_EQ(f.camadas[i].cor, esperadas[i].second);
    }
    std::vector<std::string> sequencia;
    for (const auto& e : f.entidades) sequencia.push_back(e.tipo + "/" + e.Texto(8));
    // The Dados line is a LINE here too.
    EXPECT_EQ(sequencia, (std::vector<std::string>{"TEXT/Dados", "LINE/Contorno", "CIRCLE/Flexao", "LINE/Data",
                                                   "TEXT/Data", "LINE/Cot", "TEXT/Cot", "LINE/FlexaoP_Reforco",
                                                   "LINE/FlexaoP_Reforco", "LINE/FlexaoN_Base", "TEXT/FlexaoN_Base"}));
  }
}

TEST(Dxf, FrameTextLimitEmptyLayerAndNonFiniteEntities) {
  ListaFolhas L;
  NovaFolha(L, 1, QStringLiteral("T"));
  LineApo2D& l = L.FolhaActual->LinhaActual;
  NovaLinha2D(l);
  l->LineType = FlexaoLP;  // no layer in the frame window, none before it: "0"
  l->Texto = QString(99, QLatin1Char('a'));
  NovaLinha2D(l);
  l->LineType = Contorno;
  l->Pontos = {0, 0, std::numeric_limits<double>::infinity(), 0};  // left out
  l->Texto = QString(100, QLatin1Char('b'));  // too long: left out
  NovaLinha2D(l);
  QString camada;
  int omitidas = 0;
  const FicheiroDxf f = LeDxf(DxfFolha(*L.PrimeiraFolha, JanelaDxf::Portico, camada, Largura10, omitidas));
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  std::vector<std::string> sequencia;
  for (const auto& e : f.entidades) sequencia.push_back(e.tipo + "/" + e.Texto(8));
  EXPECT_EQ(sequencia, (std::vector<std::string>{"TEXT/Dados", "LINE/0", "TEXT/0"}));
  EXPECT_EQ(omitidas, 1);
  LibertaFolhas(L);
}

class ComandoDxfTeste : public ::testing::Test {
 protected:
  // The calculation list of the test replaces the program's for its run only.
  void SetUp() override {
    PastaTemporaria = dir.path() + "/";
    anterior_ = ListaCalculo;
    ListaCalculo = NovaLista();
  }
  void TearDown() override {
    LibertaLista(ListaCalculo);
    ListaCalculo = anterior_;
  }
  Aponta anterior_ = nullptr;
  QStringList Ficheiros() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
  QTemporaryDir dir;
  CaixasTeste caixas;
  QStringList mensagens;
};

TEST_F(ComandoDxfTeste, BeforeAnyDesignOnlyTheStructureFileIsWritten) {
  ListaFolhas vazia;
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, vazia, Largura10, mensagens);
  ASSERT_EQ(caixas.Chamadas().size(), 2u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, "Make File With Structure 3D [FileProject01_3D.dxf]?");
  EXPECT_EQ(caixas.Chamadas()[1].texto, "Make File With Structure 2D?");
  EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::OkCancel);
  EXPECT_EQ(Ficheiros(), QStringList{"FileProject01_3D.dxf"});
  // Said as it is: the structure file written, no sheet.
  EXPECT_EQ(mensagens, (QStringList{"Written: " + PastaTemporaria + "FileProject01_3D.dxf", "No sheet to write."}));
}

TEST_F(ComandoDxfTeste, EverySheetButTheLastGetsAFileAndTheLayerCarriesOver) {
  ListaFolhas L;
  NovaFolha(L, 1, QStringLiteral("A"));
  LineApo2D& l = L.FolhaActual->LinhaActual;
  NovaLinha2D(l);
  l->LineType = Transv;
  NovaLinha2D(l);
  NovaFolha(L, 2, QStringLiteral("B"));
  LineApo2D& m = L.FolhaActual->LinhaActual;
  NovaLinha2D(m);
  m->LineType = FlexaoLN;  // keeps "Transv" from the sheet before
  m->Pontos.x1 = std::nan("");
  NovaLinha2D(m);
  m->LineType = FlexaoLN;
  NovaLinha2D(m);
  NovaFolha(L, 3, QString());
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no structure file, still the sheets
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, L, Largura10, mensagens);
  EXPECT_EQ(Ficheiros(), (QStringList{"FileProject01_2D_1.dxf", "FileProject01_2D_2.dxf"}));
  const FicheiroDxf f = LeDxf(Le(dir.filePath("FileProject01_2D_2.dxf")));
  ASSERT_TRUE(f.erro.isEmpty());
  ASSERT_EQ(f.entidades.size(), 2u);
  EXPECT_EQ(f.entidades[1].Texto(8), "Transv");
  // The line with a NaN is left out and reported once, naming its sheet.
  ASSERT_EQ(mensagens.size(), 2);
  EXPECT_TRUE(mensagens[0].startsWith("Sheet 2:")) << mensagens[0].toStdString();
  EXPECT_EQ(mensagens[1], "Written: " + PastaTemporaria + "FileProject01_2D_1.dxf to FileProject01_2D_2.dxf");
  LibertaFolhas(L);
}

TEST_F(ComandoDxfTeste, SlabAndFootingAskOnceAndNameTheirFiles) {
  const struct {
    JanelaDxf j;
    const char* pergunta;
    const char* ficheiro;
  } casos[] = {{JanelaDxf::Placas, "Make Structure 2D", "FileProject01_Plate_2D_1.dxf"},
               {JanelaDxf::Fundacoes, "Make Structure 2D?", "FileProject01_Fund_2D_1.dxf"}};
  for (const auto& c : casos) {
    FolhaTeste t(ConvencaoFolha::Placas);
    caixas.Limpa();
    caixas.RespondePergunta(RespostaCaixa::Ok);
    ComandoDxf(c.j, ListaCalculo, t.L, Largura10, mensagens);
    ASSERT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_EQ(caixas.Chamadas()[0].texto, c.pergunta);
    EXPECT_TRUE(QFile::exists(dir.filePath(c.ficheiro))) << c.ficheiro;
  }
  EXPECT_EQ(Ficheiros().size(), 2);
}

TEST_F(ComandoDxfTeste, AFailedWriteNamesTheFileAndKeepsTheFilesBefore) {
  FolhaTeste t;
  // Sheet 1's file cannot be made: a folder holds its name.
  ASSERT_TRUE(QDir(dir.path()).mkdir("FileProject01_2D_1.dxf"));
  caixas.RespondePergunta(RespostaCaixa::Ok);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, t.L, Largura10, mensagens);
  EXPECT_EQ(Ficheiros(), QStringList{"FileProject01_3D.dxf"});
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains(dir.filePath("FileProject01_2D_1.dxf")));

  // A working folder that does not exist: one error box, no question after it.
  PastaTemporaria = dir.filePath("missing") + "/";
  caixas.Limpa();
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, t.L, Largura10, mensagens);
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].contains("FileProject01_3D.dxf"));
  EXPECT_EQ(caixas.Chamadas().size(), 2u);
  EXPECT_TRUE(caixas.SemRespostas());
}

// A failure halfway through the sheets says which later sheets were not written;
// a failure at the last sheet has none to name.
TEST_F(ComandoDxfTeste, AFailedSheetNamesTheLaterSheetsNotWritten) {
  const struct {
    const char* bloqueado;
    const char* depois;  // nullptr: no later sheets
    int escritos;
  } casos[] = {{"FileProject01_2D_2.dxf", "The later sheets (3 to 4) were not written", 1},
               {"FileProject01_2D_3.dxf", "The later sheets (4) were not written", 2},
               {"FileProject01_2D_4.dxf", nullptr, 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bloqueado);
    QTemporaryDir pasta;
    PastaTemporaria = pasta.path() + "/";
    ASSERT_TRUE(QDir(pasta.path()).mkdir(c.bloqueado));
    ListaFolhas L;
    for (int n = 1; n <= 5; ++n) NovaFolha(L, n, QString());  // sheets 1 to 4 and the empty last
    caixas.Limpa();
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    caixas.RespondePergunta(RespostaCaixa::Ok);
    ComandoDxf(JanelaDxf::Portico, ListaCalculo, L, Largura10, mensagens);
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), c.escritos);
    ASSERT_EQ(caixas.Mensagens().size(), 1);
    const QString m = caixas.Mensagens()[0];
    EXPECT_TRUE(m.contains(c.bloqueado)) << m.toStdString();
    if (c.depois) EXPECT_TRUE(m.contains(c.depois)) << m.toStdString();
    else EXPECT_FALSE(m.contains("later sheets")) << m.toStdString();
    LibertaFolhas(L);
  }
}

// A press of fewer sheets than the one before leaves none of the earlier set past
// its last: 12 sheets then 5 leave sheets 1 to 5 and the list says 7 were removed.
// What is not a file of the set's own name stays: other sets, other names, a number
// written otherwise, another extension. A press with no sheet removes the whole set.
TEST_F(ComandoDxfTeste, AShorterPressLeavesNoSheetOfAnEarlierDesignPastItsLast) {
  const auto prensa = [&](JanelaDxf j, int folhas) {
    ListaFolhas L;
    for (int n = 1; n <= folhas + 1; ++n) NovaFolha(L, n, QStringLiteral("sheet %1").arg(n));  // and the empty last
    caixas.Limpa();
    if (j == JanelaDxf::Portico) caixas.RespondePergunta(RespostaCaixa::Cancel);
    caixas.RespondePergunta(RespostaCaixa::Ok);
    mensagens.clear();
    ComandoDxf(j, ListaCalculo, L, Largura10, mensagens);
    LibertaFolhas(L);
  };
  const QStringList outros = {"FileProject01_2D_07.dxf", "FileProject01_2D_13.dxf.bak", "FileProject01_2D_x.dxf",
                              "FileProject01_2D_.dxf",   "FileProject01_2D_9.DXF",      "notes.txt"};
  for (const QString& n : outros) {
    QFile f(dir.filePath(n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const struct {
    JanelaDxf j;
    const char* prefixo;
  } janelas[] = {{JanelaDxf::Portico, "FileProject01_2D_"},
                 {JanelaDxf::Placas, "FileProject01_Plate_2D_"},
                 {JanelaDxf::Fundacoes, "FileProject01_Fund_2D_"}};
  for (const auto& w : janelas) prensa(w.j, 12);
  for (const auto& w : janelas) {
    SCOPED_TRACE(w.prefixo);
    prensa(w.j, 5);
    QStringList esperados = outros;
    for (const auto& v : janelas)
      for (int n = 1; n <= (&v <= &w ? 5 : 12); ++n) esperados << v.prefixo + QString::number(n) + ".dxf";
    esperados.sort();
    EXPECT_EQ(Ficheiros(), esperados);
    ASSERT_EQ(mensagens.size(), 2) << mensagens.join(" | ").toStdString();
    const QString p = QString::fromLatin1(w.prefixo);
    EXPECT_EQ(mensagens[1].toStdString(),
              ("Removed 7 sheet file(s) of an earlier design numbered past 5: " + p + "6.dxf to " + p + "12.dxf")
                  .toStdString());
    EXPECT_TRUE(caixas.Mensagens().isEmpty());
  }
  // Nothing to draw: no sheet of the set stays.
  prensa(JanelaDxf::Fundacoes, 0);
  EXPECT_EQ(mensagens, (QStringList{"No sheet to write.",
                                    "Removed 5 sheet file(s) of an earlier design numbered past 0: "
                                    "FileProject01_Fund_2D_1.dxf to FileProject01_Fund_2D_5.dxf"}));
  // The same number of sheets again: nothing to remove, nothing said of it.
  prensa(JanelaDxf::Placas, 5);
  EXPECT_EQ(mensagens.size(), 1);
}

// A file past the last sheet that cannot be removed for sure is named in an error
// box with the reason; the press still removes the others and counts them.
TEST_F(ComandoDxfTeste, AnOldSheetThatCannotBeRemovedIsNamed) {
  for (int n : {3, 4}) {
    QFile f(dir.filePath(QStringLiteral("FileProject01_2D_%1.dxf").arg(n)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A link past the last sheet is removed itself, never the file it points at.
  QFile alvo(dir.filePath("kept.dxf"));
  ASSERT_TRUE(alvo.open(QIODevice::WriteOnly));
  ASSERT_TRUE(QFile::link(alvo.fileName(), dir.filePath("FileProject01_2D_5.dxf")));
  static int chamadas = 0;
  chamadas = 0;
  // The folder's sync fails once (the second removal): that file is named.
  chamadasDisco().SincronizaPasta = [](int) {
    if (++chamadas == 3) {  // the write of sheet 1 is the first
      errno = EIO;
      return -1;
    }
    return 0;
  };
  ListaFolhas L;
  NovaFolha(L, 1, QStringLiteral("A"));
  NovaFolha(L, 2, QString());
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  ComandoDxf(JanelaDxf::Portico, ListaCalculo, L, Largura10, mensagens);
  RepoeChamadasDisco();
  LibertaFolhas(L);
  EXPECT_EQ(Ficheiros(), (QStringList{"FileProject01_2D_1.dxf", "kept.dxf"}));
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].startsWith("Error on removing " + dir.filePath("FileProject01_2D_4.dxf")))
      << caixas.Mensagens()[0].toStdString();
  ASSERT_EQ(mensagens.size(), 2);
  EXPECT_EQ(mensagens[1], "Removed 2 sheet file(s) of an earlier design numbered past 1: FileProject01_2D_3.dxf to "
                          "FileProject01_2D_5.dxf");
}

}  // namespace
