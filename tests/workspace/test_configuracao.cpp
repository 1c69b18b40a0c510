// Reading, checking and writing the settings file, and the folder check.
#include "support/CaixasTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {
QByteArray Le(const QString& nome) {
  QFile f(nome);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void Escreve(const QString& nome, const QByteArray& bytes) {
  QFile f(nome);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

class Configuracao : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ReiniciaEstadoWorkspace();
    // The folder ends in a slash, so expected paths such as PastaPrograma + "Tempfiles/" are built
    // by plain concatenation; the Cancel cases expect PastaPrograma + "/", which with this fixture
    // ends in two slashes.
    PastaPrograma = dir.path() + "/";
    ficheiro = PastaPrograma + "config.ini";
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/scratch"));
    scratch = dir.path() + "/scratch/";
  }
  void TearDown() override { ReiniciaEstadoWorkspace(); }

  // A valid file whose values all differ from the start defaults; line n (1-based)
  // replaced by texto when n > 0.
  QStringList Linhas(int n = 0, const QString& texto = {}) const {
    QStringList l = {"FALSE", "100", "120", "60", "70", "4",  "200", "0.500", "80", scratch, "32", "12", "8",
                     "100",   "30",  "20",  "8",  "125", "35", "16", "12",  "200", "40", "FALSE", "80"};
    // n counts from 1, hence l[n - 1]; n == 0 leaves the valid file untouched.
    if (n > 0) l[n - 1] = texto;
    return l;
  }
  void Grava(const QStringList& l, const char* fim = "\r\n") {
    Escreve(ficheiro, (l.join(fim) + fim).toUtf8());
  }

  QTemporaryDir dir;
  QString ficheiro, scratch;
  // As the tests use it, cx records every box shown (Chamadas), the texts of the non-question
  // boxes (Mensagens), and answers questions from the answers queued with RespondePergunta.
  CaixasTeste cx;
};

// With no file the reader asks one Ok/Cancel folder question; answering Ok creates Tempfiles in
// the program folder and uses it, and the start defaults are what GravaConfig then writes.
TEST_F(Configuracao, NoFileGivesStartDefaultsAsksOnceAndWritesTheFile) {
  cx.RespondePergunta(RespostaCaixa::Ok);
  LeFicheiroConfig(ficheiro);
  ASSERT_EQ(cx.Chamadas().size(), 1u);
  EXPECT_EQ(cx.Chamadas()[0].tipo, ChamadaCaixa::Pergunta);
  EXPECT_EQ(cx.Chamadas()[0].botoes, BotoesCaixa::OkCancel);
  EXPECT_EQ(cx.Chamadas()[0].texto,
            "Main folder (none chosen yet) is incorrect or invalid, change the value on option!\n(Ok for maintain " + PastaPrograma +
                "Tempfiles , Cancel to use the Trelix)\nNote: Dont use remote disk. Space should be bigger then 1GB.");
  EXPECT_TRUE(QFileInfo(PastaPrograma + "Tempfiles").isDir());
  EXPECT_EQ(PastaTemporaria, PastaPrograma + "Tempfiles/");

  ASSERT_TRUE(GravaConfig());
  const QByteArray esperado = "TRUE\r\n20\r\n35\r\n50\r\n50\r\n3\r\n100\r\n1.000\r\n40\r\n" +
                              (PastaPrograma + "Tempfiles/").toUtf8() +
                              "\r\n25\r\n10\r\n6\r\n75\r\n25\r\n25\r\n10\r\n75\r\n25\r\n25\r\n10\r\n250\r\n25\r\nTRUE\r\n50\r\n";
  EXPECT_EQ(Le(ficheiro), esperado);
  // Still one box: writing a good file shows nothing.
  EXPECT_EQ(cx.Chamadas().size(), 1u);
}

TEST_F(Configuracao, CancelToTheQuestionUsesTheProgramFolder) {
  cx.RespondePergunta(RespostaCaixa::Cancel);
  LeFicheiroConfig(ficheiro);
  // Cancel takes the program folder itself, and no Tempfiles folder is made.
  EXPECT_EQ(PastaTemporaria, PastaPrograma + "/");
  EXPECT_FALSE(QFileInfo(PastaPrograma + "Tempfiles").exists());
}

TEST_F(Configuracao, ValidFileIsTakenAsWritten) {
  Grava(Linhas());
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_FALSE(MostraEixos);
  EXPECT_EQ(DimensaoApoio, 100);
  EXPECT_EQ(DimensaoEixos, 120);
  EXPECT_EQ(DimensaoMaxPontual, 60);
  EXPECT_EQ(DimensaoMaxDistribuida, 70);
  EXPECT_EQ(NumDecimais, 4);
  EXPECT_EQ(FactorDeformada, 200);
  EXPECT_DOUBLE_EQ(DeltaLaje, 0.5);
  EXPECT_DOUBLE_EQ(EscalaDesenho, 80.0);
  EXPECT_EQ(PastaTemporaria, scratch);
  EXPECT_EQ(DiametroMaximo, 32);
  EXPECT_EQ(DiametroMinimo, 12);
  EXPECT_EQ(DiametroMinimoEstribo, 8);
  EXPECT_EQ(EspacamentoMinimoEstribo, 100);
  EXPECT_EQ(Recobrimento, 30);
  EXPECT_EQ(DiametroMaximoLaje, 20);
  EXPECT_EQ(DiametroMinimoLaje, 8);
  EXPECT_EQ(EspacamentoMinimoLaje, 125);
  EXPECT_EQ(RecobrimentoLaje, 35);
  EXPECT_EQ(DiametroMaximoSapata, 16);
  EXPECT_EQ(DiametroMinimoSapata, 12);
  EXPECT_EQ(EspacamentoMaximoSapata, 200);
  EXPECT_EQ(RecobrimentoSapata, 40);
  EXPECT_FALSE(MostraDicas);
  EXPECT_EQ(EscalaDiagrama, 80);
  // Written back byte for byte.
  const QByteArray antes = Le(ficheiro);
  ASSERT_TRUE(GravaConfig());
  EXPECT_EQ(Le(ficheiro), antes);
}

TEST_F(Configuracao, ZeroBarSettingGivesStartDefaultsButKeepsValidBarLines) {
  Grava(Linhas(12, "0"));
  cx.RespondePergunta(RespostaCaixa::Cancel);
  LeFicheiroConfig(ficheiro);
  ASSERT_EQ(cx.Chamadas().size(), 1u);  // the folder question, for no folder at all
  EXPECT_TRUE(cx.Chamadas()[0].texto.startsWith("Main folder (none chosen yet) "));
  // Lines 1-7, 9, 10, 24, 25: start defaults, although the file held valid values.
  EXPECT_TRUE(MostraEixos);
  EXPECT_EQ(DimensaoApoio, 20);
  EXPECT_EQ(DimensaoEixos, 35);
  EXPECT_EQ(DimensaoMaxPontual, 50);
  EXPECT_EQ(DimensaoMaxDistribuida, 50);
  EXPECT_EQ(NumDecimais, 3);
  EXPECT_EQ(FactorDeformada, 100);
  EXPECT_DOUBLE_EQ(EscalaDesenho, 40.0);
  EXPECT_EQ(PastaTemporaria, PastaPrograma + "/");
  EXPECT_TRUE(MostraDicas);
  EXPECT_EQ(EscalaDiagrama, 50);
  // Lines 8, 11, 13-23 kept; line 12 takes its validation default.
  EXPECT_DOUBLE_EQ(DeltaLaje, 0.5);
  EXPECT_EQ(DiametroMaximo, 32);
  EXPECT_EQ(DiametroMinimo, 10);
  EXPECT_EQ(DiametroMinimoEstribo, 8);
  EXPECT_EQ(EspacamentoMinimoEstribo, 100);
  EXPECT_EQ(Recobrimento, 30);
  EXPECT_EQ(DiametroMaximoLaje, 20);
  EXPECT_EQ(DiametroMinimoLaje, 8);
  EXPECT_EQ(EspacamentoMinimoLaje, 125);
  EXPECT_EQ(RecobrimentoLaje, 35);
  EXPECT_EQ(DiametroMaximoSapata, 16);
  EXPECT_EQ(DiametroMinimoSapata, 12);
  EXPECT_EQ(EspacamentoMaximoSapata, 200);
  EXPECT_EQ(RecobrimentoSapata, 40);
}

// Each pass starts from reset state with an empty box record, so a value left from the previous
// pass cannot satisfy the checks.
TEST_F(Configuracao, ZeroViewScaleGivesStartDefaults) {
  // No leading number reads as 0, without an error; a scale the view cannot use
  // (negative, not a number, overflowing its arithmetic) counts as 0 too.
  for (const char* linha9 : {"abc", "-40", "nan", "inf", "1e308", "1e-300", "0"}) {
    ReiniciaEstadoWorkspace();
    PastaPrograma = dir.path() + "/";
    cx.Limpa();
    Grava(Linhas(9, linha9));
    cx.RespondePergunta(RespostaCaixa::Cancel);
    LeFicheiroConfig(ficheiro);
    // Mensagens stays empty although the folder question is asked and answered with Cancel, so a
    // bad scale brings no error box; the display lines reset (DimensaoApoio 20) while the bar
    // lines keep their values (DiametroMaximo 32).
    EXPECT_EQ(cx.Mensagens().size(), 0) << linha9;
    EXPECT_DOUBLE_EQ(EscalaDesenho, 40.0) << linha9;
    EXPECT_EQ(DimensaoApoio, 20) << linha9;
    EXPECT_EQ(DiametroMaximo, 32) << linha9;
  }
}

TEST_F(Configuracao, SmallViewScaleIsWrittenSoThatItReadsBackValid) {
  Grava(Linhas());
  LeFicheiroConfig(ficheiro);
  EscalaDesenho = 0.4;
  ASSERT_TRUE(GravaConfig());
  EXPECT_EQ(LinhasConfig(Le(ficheiro)).at(8), "1");
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty()) << "no folder question";
  EXPECT_DOUBLE_EQ(EscalaDesenho, 1.0);
  EXPECT_EQ(DimensaoApoio, 100) << "the display settings stay";
}

// Exactly one of inteiro and real is set; it picks the global checked after the read, and
// esperado, a double, holds both kinds of expected value.
struct CasoValidacao {
  int linha;
  const char* texto;
  int* inteiro;
  double* real;
  double esperado;
};

TEST_F(Configuracao, ValuesOutsideTheirRangeTakeTheValidationDefault) {
  const CasoValidacao casos[] = {
      {2, "600", &DimensaoApoio, nullptr, 30},       {3, "0", &DimensaoEixos, nullptr, 30},
      {2, "500", &DimensaoApoio, nullptr, 500},      {4, "501", &DimensaoMaxPontual, nullptr, 50},
      {6, "11", &NumDecimais, nullptr, 3},           {6, "10", &NumDecimais, nullptr, 10},
      {7, "-1", &FactorDeformada, nullptr, 100},     {25, "0", &EscalaDiagrama, nullptr, 50},
      {11, "7", &DiametroMaximo, nullptr, 25},       {13, "6", &DiametroMinimoEstribo, nullptr, 6},
      {14, "300", &EspacamentoMinimoEstribo, nullptr, 75}, {22, "50", &EspacamentoMaximoSapata, nullptr, 50},
      {15, "14", &Recobrimento, nullptr, 25},        {19, "15", &RecobrimentoLaje, nullptr, 15},
      {23, "51", &RecobrimentoSapata, nullptr, 25},  {23, "50", &RecobrimentoSapata, nullptr, 50},
      {8, "0.30", nullptr, &DeltaLaje, 0.30},        {8, "0.25", nullptr, &DeltaLaje, 1.0},
      {8, "1.5", nullptr, &DeltaLaje, 1.0},          {8, "1", nullptr, &DeltaLaje, 1.0},
      {8, "0.75m", nullptr, &DeltaLaje, 0.75},       {8, "", nullptr, &DeltaLaje, 1.0},
      {9, "12.5 px", nullptr, &EscalaDesenho, 12.5}, {9, "600", nullptr, &EscalaDesenho, 600},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "line " << c.linha << " \"" << c.texto << "\"");
    Grava(Linhas(c.linha, c.texto));
    LeFicheiroConfig(ficheiro);
    // A value out of range is replaced silently, with no box.
    EXPECT_TRUE(cx.Chamadas().empty());
    if (c.inteiro) {
      EXPECT_EQ(*c.inteiro, static_cast<int>(c.esperado));
    } else {
      EXPECT_DOUBLE_EQ(*c.real, c.esperado);
    }
    EXPECT_EQ(DimensaoMaxDistribuida, 70);  // the rest as read
    cx.Limpa();
  }
}

TEST_F(Configuracao, DiagramScaleLine) {
  Grava(Linhas(25, ""));
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(EscalaDiagrama, 50);

  // Letters: the error box, the values read kept, and still validated.
  Grava(Linhas(25, "abc"));
  LeFicheiroConfig(ficheiro);
  EXPECT_EQ(cx.Mensagens(), QStringList{"Error reading the file Config.ini!"});
  EXPECT_EQ(cx.Chamadas()[0].icone, IconeCaixa::Erro);
  EXPECT_EQ(EscalaDiagrama, 50);
  EXPECT_FALSE(MostraDicas);
  EXPECT_EQ(DimensaoApoio, 100);
  EXPECT_EQ(RecobrimentoSapata, 40);
}

TEST_F(Configuracao, BadWholeNumberStopsTheReadingWithOneMessage) {
  // Texts rejected as whole numbers: empty, a fraction, surrounding spaces or tab, trailing
  // letters, hexadecimal, a value beyond int and a lone sign.
  for (const char* texto : {"", "1.5", " 25", "25 ", "2S", "0x19", "99999999999", "+", "25\t"}) {
    SCOPED_TRACE(texto);
    Grava(Linhas(5, texto));
    cx.RespondePergunta(RespostaCaixa::Cancel);  // the bar settings were never read: start defaults
    LeFicheiroConfig(ficheiro);
    EXPECT_EQ(cx.Mensagens(), QStringList{"Error reading the file Config.ini!"});
    EXPECT_EQ(DimensaoMaxPontual, 50);       // start default
    EXPECT_DOUBLE_EQ(DeltaLaje, 1.0);        // never read: 0, validated
    EXPECT_EQ(DiametroMaximo, 25);           // never read: 0, validated
    EXPECT_EQ(PastaTemporaria, PastaPrograma + "/");
    // The queued Cancel was used up, so the folder question was asked after the error.
    EXPECT_TRUE(cx.SemRespostas());
    cx.Limpa();
  }
}

TEST_F(Configuracao, ShortFileAndLateErrorKeepTheLinesBefore) {
  // A file cut after line 23: lines 24 and 25 read empty (False and 50), no error.
  QStringList l = Linhas();
  l.removeLast();
  l.removeLast();
  Grava(l);
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_FALSE(MostraDicas);
  EXPECT_EQ(EscalaDiagrama, 50);
  EXPECT_EQ(RecobrimentoSapata, 40);

  // An error on line 20: lines 20-25 never read, so a bar setting is 0.
  Grava(Linhas(20, "x"));
  cx.RespondePergunta(RespostaCaixa::Cancel);
  LeFicheiroConfig(ficheiro);
  EXPECT_EQ(cx.Mensagens(), QStringList{"Error reading the file Config.ini!"});
  EXPECT_EQ(RecobrimentoLaje, 35);      // read before the error
  EXPECT_EQ(DiametroMaximoSapata, 25);  // validation default
  EXPECT_EQ(DimensaoApoio, 20);         // start default
}

TEST_F(Configuracao, LineEndsByteOrderMarkAndEncoding) {
  Grava(Linhas());
  LeFicheiroConfig(ficheiro);
  const QByteArray crlf = TextoConfig();
  // Files ending lines with LF alone or CR alone read the same values as the CRLF file.
  for (const char* fim : {"\n", "\r"}) {
    Grava(Linhas(), fim);
    ReiniciaEstadoWorkspace();
    PastaPrograma = dir.path() + "/";
    LeFicheiroConfig(ficheiro);
    EXPECT_EQ(TextoConfig(), crlf);
  }
  // A UTF-8 byte order mark before the text changes neither the values nor the box record.
  Escreve(ficheiro, "\xEF\xBB\xBF" + crlf);
  ReiniciaEstadoWorkspace();
  PastaPrograma = dir.path() + "/";
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(TextoConfig(), crlf);
  // The mark does not stick to line 1, so "TRUE" after it is still True.
  Grava(Linhas(1, "TRUE"));
  QByteArray b = Le(ficheiro);
  Escreve(ficheiro, "\xEF\xBB\xBF" + b);
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(MostraEixos);

  // A folder with accents survives the round trip; a Latin-1 file is still read.
  const QString acentos = dir.path() + QString::fromUtf8("/Cálculo Ção/");
  ASSERT_TRUE(QDir().mkpath(acentos));
  Grava(Linhas(10, acentos));
  LeFicheiroConfig(ficheiro);
  EXPECT_EQ(PastaTemporaria, acentos);
  ASSERT_TRUE(GravaConfig());
  LeFicheiroConfig(ficheiro);
  EXPECT_EQ(PastaTemporaria, acentos);
  // toLatin1 stores each accented letter as a single byte, which is not UTF-8, and the path still
  // reads back the same.
  Escreve(ficheiro, (Linhas(10, acentos).join("\r\n") + "\r\n").toLatin1());
  LeFicheiroConfig(ficheiro);
  EXPECT_EQ(PastaTemporaria, acentos);
  EXPECT_TRUE(cx.Chamadas().empty());
}

// A folder without a trailing slash is accepted and gets one added.
TEST_F(Configuracao, FolderWithoutFinalSlashGetsOne) {
  Grava(Linhas(10, dir.path() + "/scratch"));
  LeFicheiroConfig(ficheiro);
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(PastaTemporaria, scratch);
}

// A folder that does not exist brings the question naming that path; Ok switches to Tempfiles, and
// the other lines keep what was read.
TEST_F(Configuracao, MissingFolderOnLineTenAsksTheQuestion) {
  const QString falta = dir.path() + "/missing/";
  Grava(Linhas(10, falta));
  cx.RespondePergunta(RespostaCaixa::Ok);
  LeFicheiroConfig(ficheiro);
  ASSERT_EQ(cx.Chamadas().size(), 1u);
  EXPECT_TRUE(cx.Chamadas()[0].texto.startsWith("Main folder " + falta + " is incorrect"));
  EXPECT_EQ(PastaTemporaria, PastaPrograma + "Tempfiles/");
  EXPECT_EQ(DimensaoApoio, 100);  // no start defaults for a bad folder alone
}

TEST_F(Configuracao, FolderCheck) {
  QString p = scratch;
  // TestarPath takes the path by reference and leaves an existing absolute folder unchanged, with
  // no box.
  TestarPath(p);
  EXPECT_EQ(p, scratch);
  EXPECT_TRUE(cx.Chamadas().empty());

  // Rejected: empty, a relative path, a bare name and a folder that does not exist; each asks the
  // question once, and Cancel gives the program folder.
  for (const QString& mau : {QString(), QString("scratch/"), QString("Nada"), scratch + "config.none/"}) {
    SCOPED_TRACE(mau.toStdString());
    p = mau;
    cx.RespondePergunta(RespostaCaixa::Cancel);
    TestarPath(p);
    EXPECT_EQ(p, PastaPrograma + "/");
    EXPECT_EQ(cx.Chamadas().size(), 1u);
    cx.Limpa();
  }

  // "Tempfiles" cannot be made (a file stands in the way): an error box naming it.
  Escreve(PastaPrograma + "Tempfiles", "x");
  p = "";
  cx.RespondePergunta(RespostaCaixa::Ok);
  TestarPath(p);
  EXPECT_EQ(p, PastaPrograma + "Tempfiles/");
  ASSERT_EQ(cx.Mensagens().size(), 1);
  EXPECT_TRUE(cx.Mensagens()[0].contains(PastaPrograma + "Tempfiles"));
}

// ValidaOpcao replaces the value with its third argument when it is outside the accepted values
// for its kind. The table shows kinds 1 and 2 are not plain intervals (kind 1 takes 6 and 32 but
// not 7 or 14; kind 2 takes 50 and 250 but not 80); kind 3 accepts 15-50, kind 4 accepts 1-500 and
// kind 6 accepts 1-10.
TEST(ValidaOpcao, KindsAndBounds) {
  struct Caso {
    int tipo, valor, esperado;
  };
  const Caso casos[] = {
      {1, 6, 6},     {1, 32, 32},   {1, 7, -1},    {1, 14, -1},  {1, 0, -1},
      {2, 50, 50},   {2, 250, 250}, {2, 300, -1},  {2, 80, -1},
      {3, 14, -1},   {3, 15, 15},   {3, 50, 50},   {3, 51, -1},
      {4, 0, -1},    {4, 1, 1},     {4, 500, 500}, {4, 501, -1}, {5, 501, -1}, {8, -3, -1}, {8, 500, 500},
      {6, 0, -1},    {6, 10, 10},   {6, 11, -1},
  };
  for (const auto& c : casos) {
    int v = c.valor;
    ValidaOpcao(c.tipo, v, -1);
    EXPECT_EQ(v, c.esperado) << "kind " << c.tipo << " value " << c.valor;
  }
}

// LerInteiroConfig accepts a sign and the full int range and fails on overflow or a lone sign.
// LerRealInicial reads a leading number, skipping leading spaces; an exponent without digits is
// dropped ("1e" gives 1), and hexadecimal, inf, nan and overflow (1e999) all give 0.
TEST(LeituraNumeros, WholeAndLeadingNumbers) {
  int v = 0;
  EXPECT_TRUE(LerInteiroConfig("+25", v));
  EXPECT_EQ(v, 25);
  EXPECT_TRUE(LerInteiroConfig("-2147483648", v));
  // Written as -2147483647 - 1 because 2147483648 does not fit in an int literal.
  EXPECT_EQ(v, -2147483647 - 1);
  EXPECT_TRUE(LerInteiroConfig("2147483647", v));
  EXPECT_FALSE(LerInteiroConfig("2147483648", v));
  EXPECT_FALSE(LerInteiroConfig("-", v));

  struct Caso {
    const char* texto;
    double valor;
  };
  for (const Caso& c : {Caso{"0.3abc", 0.3}, {"abc", 0}, {"inf", 0}, {"nan", 0}, {"0x10", 0}, {"1e2x", 100},
                        {"1e", 1}, {"  2.5", 2.5}, {"-1.5", -1.5}, {"1e999", 0}, {".5", 0.5}, {"3.", 3},
                        {"1.2.3", 1.2}, {"", 0}})
    EXPECT_DOUBLE_EQ(LerRealInicial(c.texto), c.valor) << c.texto;

  // LerInteiroEdicao reads leading digits, drops a fraction (7.9 gives 7), gives 0 for a negative
  // and clamps overflow to 2147483647.
  for (const Caso& c : {Caso{"12ab", 12}, {"", 0}, {"-5", 0}, {"7.9", 7}, {"99999999999999", 2147483647}})
    EXPECT_EQ(LerInteiroEdicao(c.texto), static_cast<int>(c.valor)) << c.texto;
  // LerRealEdicao gives 0 for a negative or a bare point, stops at a second point and does not
  // read an exponent ("1e3" gives 1).
  for (const Caso& c : {Caso{"0.45x", 0.45}, {"", 0}, {".", 0}, {"-0.5", 0}, {"1.2.3", 1.2}, {"40", 40}, {" 40", 40}, {"1e3", 1}})
    EXPECT_DOUBLE_EQ(LerRealEdicao(c.texto), c.valor) << c.texto;
}

TEST_F(Configuracao, NumbersAreWrittenRoundedWithAPoint) {
  struct Caso {
    double delta, escala;
    const char* linha8;
    const char* linha9;
  };
  const Caso casos[] = {
      {0.3, 40.5, "0.300", "41"}, {0.3125, 39.4, "0.313", "39"}, {1.0, -0.4, "1.000", "0"},
      {0.4445, 2.5, "0.445", "3"}, {1.0, 0.4, "1.000", "1"}, {1.0, 1e-6, "1.000", "1"},
  };
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  for (const auto& c : casos) {
    DeltaLaje = c.delta;
    EscalaDesenho = c.escala;
    const QStringList l = QString::fromUtf8(TextoConfig()).split("\r\n");
    EXPECT_EQ(l[7], c.linha8);
    EXPECT_EQ(l[8], c.linha9);
  }
  // Restores the C locale so later tests format numbers as before.
  QLocale::setDefault(QLocale::c());
}

TEST_F(Configuracao, FailedWriteKeepsThePreviousFile) {
  Grava(Linhas());
  const QByteArray antes = Le(ficheiro);
  MostraEixos = true;

  // A file-size limit makes the writes fail even for root.
  rlimit velho{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &velho), 0);
  auto sinal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit novo = velho;
  novo.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &novo), 0);
  const bool ok = GravaConfig();
  // Limit and signal are restored right after the write, before any expectation, so a failing
  // check cannot leave them in place.
  setrlimit(RLIMIT_FSIZE, &velho);
  std::signal(SIGXFSZ, sinal);

  EXPECT_FALSE(ok);
  EXPECT_EQ(Le(ficheiro), antes);
  EXPECT_EQ(cx.Mensagens(),
            QStringList{"Error writing the file " + ficheiro + "!\n" + QString::fromLocal8Bit(std::strerror(EFBIG))});
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"config.ini"});  // no leftovers

  // A folder that does not exist: one box too.
  cx.Limpa();
  // A target in a folder that does not exist fails with a single box.
  EXPECT_FALSE(GravaFicheiroConfig(dir.path() + "/none/config.ini"));
  EXPECT_EQ(cx.Mensagens().size(), 1);
}

TEST(PastaPrograma, FromTheSettingsOrTheDataFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The user and system scopes of QSettings and the XDG data folder are pointed into the temporary
  // folder, so the real settings are neither read nor changed.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path() + "/config");
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path() + "/system");
  qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());

  // With no stored path, the data folder plus Trelix/ is returned, and that folder is created.
  EXPECT_EQ(LePastaPrograma(), dir.path() + "/data/Trelix/");
  EXPECT_TRUE(QFileInfo(dir.path() + "/data/Trelix").isDir());

  {
    // The inner block ends the QSettings object, whose destructor writes the value before
    // LePastaPrograma reads it.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, "Trelix", "Trelix");
    s.setValue("Settings/Path", dir.path() + "/prog");
  }
  EXPECT_EQ(LePastaPrograma(), dir.path() + "/prog/");

  // LeConfig reads the file in that folder.
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/prog"));
  ReiniciaEstadoWorkspace();
  QFile f(dir.path() + "/prog/config.ini");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(("TRUE\r\n21\r\n22\r\n23\r\n24\r\n5\r\n150\r\n0.400\r\n55\r\n" + dir.path().toUtf8() +
           "\r\n32\r\n8\r\n6\r\n50\r\n15\r\n32\r\n8\r\n50\r\n15\r\n32\r\n8\r\n50\r\n15\r\nTRUE\r\n500\r\n"));
  f.close();
  CaixasTeste cx;
  // LeConfig takes the program folder from LePastaPrograma and reads config.ini from it.
  LeConfig();
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(PastaPrograma, dir.path() + "/prog/");
  EXPECT_EQ(DimensaoMaxDistribuida, 24);
  EXPECT_EQ(PastaTemporaria, dir.path() + "/");
  EXPECT_EQ(EscalaDiagrama, 500);
  ReiniciaEstadoWorkspace();
}
}  // namespace
