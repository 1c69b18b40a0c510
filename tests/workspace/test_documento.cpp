// The ".trx" document: byte layout, all-or-nothing reading, safe writing and the
// File commands with their questions, caption and recent items.
#include "support/CaixasTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Documento.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {
using Bytes = std::vector<std::uint8_t>;

Apontar Barra(Ponto a, Ponto b) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[2] = Strng("RC Beam");
  r.Texto[4] = Strng("1");
  r.Int[2] = 0.3;
  r.Int[3] = 0.5;
  return r;
}

void Insere(Apontar r) { InsertPontos(ListaModelo, &r, ++NivelDesfazer, false); }

Bytes LeBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray a = f.readAll();
  return Bytes(a.begin(), a.end());
}

void EscreveBytes(const QString& path, const Bytes& b) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(reinterpret_cast<const char*>(b.data()), qint64(b.size()));
}

void PoeTexto(Bytes& b, std::size_t off, const char* t) {
  b[off] = std::uint8_t(std::strlen(t));
  std::memcpy(&b[off + 1], t, std::strlen(t));
}

// The header and the bar (0,0,0)-(0,0,3) of Barra(), laid out by hand.
Bytes DocumentoEsperado() {
  Bytes b(720, 0);
  b[0] = 8;
  PoeTexto(b, 56, "Versao");
  PoeTexto(b, 82, "versao2012.a");
  const std::size_t r = 360;
  b[r + 0] = 0;
  b[r + 1] = b[r + 2] = b[r + 3] = 1;
  const std::uint8_t tres[8] = {0, 0, 0, 0, 0, 0, 0x08, 0x40};  // 3.0 = 0x4008000000000000
  std::memcpy(&b[r + 48], tres, 8);                              // Pontos2.z
  PoeTexto(b, r + 82, "RC Beam");                                 // Texto[2]
  PoeTexto(b, r + 134, "1");                                      // Texto[4]
  const std::uint8_t zero3[8] = {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0xD3, 0x3F};  // 0.3
  std::memcpy(&b[r + 232], zero3, 8);                                             // Int[2]
  const std::uint8_t meio[8] = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};                    // 0.5
  std::memcpy(&b[r + 240], meio, 8);                                              // Int[3]
  return b;
}

class Documento : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ASSERT_TRUE(dir.isValid());
    j.Titulo = TitulosForms[1];
  }
  void TearDown() override {
    EXPECT_TRUE(caixa.SemRespostas());
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  QString Caminho(const QString& nome) const { return dir.filePath(nome); }
  void GuardaComo(const QString& path) {
    caixa.RespondeFicheiro(path);
    ASSERT_TRUE(ComandoGuardarComo(j));
  }

  QTemporaryDir dir{QDir::tempPath() + "/docXXXXXX"};
  CaixasTeste caixa;
  JanelaDocumento j;
};

TEST_F(Documento, SaveAsWritesTheHandBuiltImageAndSaveOpenSaveIsStable) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  EXPECT_EQ(j.Titulo, p);
  EXPECT_EQ(LeBytes(p), DocumentoEsperado());
  EXPECT_EQ(caixa.Chamadas().at(0).pedido.filtro, "Trelix files (*.trx)");
  EXPECT_TRUE(caixa.Chamadas().at(0).pedido.gravar);

  ASSERT_TRUE(ComandoAbrir(j, p));
  ASSERT_EQ(ContaRegistos(ListaModelo), 2);  // the header stays as a record
  EXPECT_EQ(ListaModelo->Tipos, Versao);
  EXPECT_FALSE(ListaModelo->Gravar);
  const QString q = Caminho("b.trx");
  QFile::copy(p, q);
  j.Titulo = q;
  caixa.RespondePergunta(RespostaCaixa::Ok);
  ASSERT_TRUE(ComandoGuardar(j));
  EXPECT_EQ(caixa.Chamadas().back().texto, "Confirm Saving File ");
  EXPECT_EQ(LeBytes(q), DocumentoEsperado());
}

TEST_F(Documento, OnlySavedRecordsAreWritten) {
  for (int i = 0; i < 3; ++i) Insere(Barra({double(i), 0, 0}, {double(i), 0, 3}));
  Apontar oculto = Barra({9, 0, 0}, {9, 0, 3});
  oculto.Gravar = false;
  Insere(oculto);
  Insere(oculto);
  GuardaComo(Caminho("n.trx"));
  EXPECT_EQ(LeBytes(Caminho("n.trx")).size(), 4u * 360u);
}

TEST_F(Documento, TextsAreLatin1AndCutLeftoversAreIgnored) {
  Apontar r = Barra({0, 0, 0}, {1, 0, 0});
  r.Texto[3] = Strng("Maciça");
  r.Texto[5] = Strng(std::string(25, 'x'));
  r.Texto[6] = Strng(QString::fromUtf8("a\u0394"));
  ImagemRegisto img = EscreveImagem(r);
  EXPECT_EQ(img[56 + 2 * 26], 6);
  EXPECT_EQ(img[56 + 2 * 26 + 5], 0xE7);
  EXPECT_EQ(img[56 + 5 * 26 + 2], '?');
  // Leftovers in the reserved bytes and past a text's length are not read.
  for (int i : {4, 5, 6, 7, 212, 215, 352, 359}) img[std::size_t(i)] = 0xAB;
  img[56 + 3 * 26 + 2] = 'Z';  // behind Texto[4] "1"
  Apontar lido;
  QString causa;
  ASSERT_TRUE(LeImagem(img.data(), lido, causa)) << causa.toStdString();
  EXPECT_EQ(lido.Texto[3].toQString(), QString::fromUtf8("Maciça"));
  EXPECT_EQ(lido.Texto[5].size(), 25);
  EXPECT_EQ(lido.Texto[4], "1");
  EXPECT_EQ(lido.Int[2], 0.3);
  EXPECT_EQ(lido.Pontos2.x, 1.0);
}

TEST_F(Documento, SaveAsNaming) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("trxdir"));
  struct Caso {
    QString escolhido, escrito;
  };
  const Caso casos[] = {{"model", "model.trx"}, {"m.TRX", "m.TRX.trx"}, {"trxdir/model", "trxdir/model"},
                        {"x.trx", "x.trx"}};
  for (const Caso& c : casos) {
    GuardaComo(Caminho(c.escolhido));
    EXPECT_EQ(j.Titulo, Caminho(c.escrito));
    EXPECT_TRUE(QFile::exists(Caminho(c.escrito))) << c.escrito.toStdString();
  }
}

TEST_F(Documento, FailedReadsChangeNothing) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString bom = Caminho("bom.trx");
  GuardaComo(bom);
  const Bytes imagem = DocumentoEsperado();

  Bytes nanz = imagem;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(&nanz[360 + 16], &nan, 8);  // Pontos1.z
  Bytes tipo12 = imagem;
  tipo12[360] = 12;
  Bytes flag2 = imagem;
  flag2[360 + 2] = 2;
  Bytes texto26 = imagem;
  texto26[360 + 56] = 26;
  Bytes infinito = imagem;
  const double inf = std::numeric_limits<double>::infinity();
  std::memcpy(&infinito[360 + 224 + 15 * 8], &inf, 8);  // Int[16]
  const std::pair<const char*, Bytes> ficheiros[] = {
      {"empty.trx", {}}, {"kind12.trx", tipo12}, {"nan.trx", nanz}, {"flag.trx", flag2},
      {"text.trx", texto26}, {"inf.trx", infinito}, {"short.trx", Bytes(359, 0)}};
  QStringList caminhos{Caminho("missing.trx")};
  for (const auto& [nome, b] : ficheiros) {
    EscreveBytes(Caminho(nome), b);
    caminhos << Caminho(nome);
  }
  for (const QString& p : caminhos) {
    caixa.Limpa();
    EstruturaPreparada = true;
    j.LimparMensagens = j.Redesenhar = false;
    EXPECT_FALSE(ComandoAbrir(j, p)) << p.toStdString();
    ASSERT_EQ(caixa.Mensagens().size(), 1);
    const QStringList linhas = caixa.Mensagens()[0].split('\n');
    EXPECT_EQ(linhas[0], "Error on reading!");
    ASSERT_EQ(linhas.size(), 2) << "the cause is named";
    EXPECT_TRUE(linhas[1].startsWith(p + ": ")) << "and the path tried: " << linhas[1].toStdString();
    EXPECT_EQ(caixa.Chamadas()[0].icone, IconeCaixa::Erro);
    EXPECT_EQ(j.Titulo, bom);
    EXPECT_EQ(j.Ler1, "1.");
    EXPECT_FALSE(j.LimparMensagens);
    EXPECT_TRUE(EstruturaPreparada);
    ASSERT_EQ(ContaRegistos(ListaModelo), 1);
    EXPECT_EQ(ListaModelo->Pontos2.z, 3.0);
    EXPECT_EQ(NivelDesfazer, 1);
  }
  // A recent item that fails says so too, and nothing moves.
  caixa.Limpa();
  j.Ler2 = "2." + Caminho("kind12.trx");
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_FALSE(ComandoLerRecente(j, 2));
  EXPECT_EQ(caixa.Chamadas()[0].texto, "Read File " + Caminho("kind12.trx") + " ?");
  EXPECT_TRUE(caixa.Mensagens().at(0).startsWith("Error on reading!\n"));
  EXPECT_EQ(j.Titulo, bom);
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
}

TEST_F(Documento, PartialTrailingRecordIsReportedAndDropped) {
  Bytes b = DocumentoEsperado();
  b.resize(800, 0x5A);
  const QString p = Caminho("800.trx");
  EscreveBytes(p, b);
  ASSERT_TRUE(ComandoAbrir(j, p));
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  ASSERT_EQ(caixa.Mensagens().size(), 1);
  EXPECT_EQ(caixa.Chamadas()[0].icone, IconeCaixa::Informacao);
  EXPECT_TRUE(caixa.Mensagens()[0].contains("80 bytes")) << caixa.Mensagens()[0].toStdString();
}

TEST_F(Documento, FailedWritesKeepTheOldFileAndTheCaption) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  Insere(Barra({1, 0, 0}, {1, 0, 3}));

  // Save As onto a directory.
  ASSERT_TRUE(QDir(dir.path()).mkdir("pasta.trx"));
  caixa.Limpa();
  caixa.RespondeFicheiro(Caminho("pasta.trx"));
  EXPECT_FALSE(ComandoGuardarComo(j));
  EXPECT_TRUE(caixa.Mensagens().at(0).startsWith("Error on writing!\n" + Caminho("pasta.trx") + ": "));
  EXPECT_EQ(j.Titulo, p);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);

  // Save into a folder that no longer exists.
  caixa.Limpa();
  j.Titulo = Caminho("gone/a.trx");
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_FALSE(ComandoGuardar(j));
  EXPECT_TRUE(caixa.Mensagens().at(0).startsWith("Error on writing!\n" + Caminho("gone/a.trx") + ": "));
  EXPECT_EQ(LeBytes(p), DocumentoEsperado());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.trx"});  // no temporary left
}

TEST_F(Documento, SaveRefusals) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  EXPECT_FALSE(ComandoGuardar(j));
  EXPECT_EQ(caixa.Mensagens(), QStringList{"No file to Save!"});
  const QString p = Caminho("a.trx");
  EscreveBytes(p, {1, 2, 3});
  j.Titulo = p;
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_FALSE(ComandoGuardar(j));
  EXPECT_EQ(LeBytes(p), (Bytes{1, 2, 3}));
  caixa.RespondeFicheiro(std::nullopt);
  EXPECT_FALSE(ComandoGuardarComo(j));
  EXPECT_EQ(j.Titulo, p);
}

TEST_F(Documento, NewAsksAboutTheFinalNameAndStartsEmpty) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("obra.trx");
  EscreveBytes(p, DocumentoEsperado());
  MarcaModeloGuardado();  // the model is the one in obra.trx: nothing to ask about
  EstruturaPreparada = true;

  caixa.RespondeFicheiro(Caminho("obra"));  // ".trx" added: it exists
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_FALSE(ComandoNovo(j));
  EXPECT_EQ(caixa.Chamadas().at(0).pedido.qualquer, true);
  EXPECT_EQ(caixa.Chamadas().at(1).texto, "Replace File " + p + " !");
  EXPECT_EQ(LeBytes(p), DocumentoEsperado());
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);

  caixa.RespondeFicheiro(Caminho("obra"));
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_TRUE(ComandoNovo(j));
  EXPECT_EQ(LeBytes(p).size(), 0u);
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(j.Titulo, p);
  EXPECT_TRUE(j.LimparMensagens && j.Redesenhar);
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
  EXPECT_EQ(NivelDesfazer, 0);
  EXPECT_EQ(UltimoDesfazer(), nullptr);
  EXPECT_FALSE(EstruturaPreparada);

  // A new name asks nothing.
  caixa.RespondeFicheiro(Caminho("nova"));
  EXPECT_TRUE(ComandoNovo(j));
  EXPECT_EQ(j.Titulo, Caminho("nova.trx"));
  EXPECT_EQ(caixa.Chamadas().back().tipo, ChamadaCaixa::Ficheiro);

  // The empty file cannot be opened, and the model on screen stays.
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  caixa.Limpa();
  EXPECT_FALSE(ComandoAbrir(j, p));
  EXPECT_EQ(caixa.Mensagens().at(0), "Error on reading!\n" + p + ": The file is empty.");
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
}

TEST_F(Documento, OpenReplacesModelJournalAndRotatesRecentItems) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString a = Caminho("a.trx");
  GuardaComo(a);
  Insere(Barra({0, 0, 3}, {5, 0, 3}));
  const QString b = Caminho("b.trx");
  GuardaComo(b);

  EstruturaPreparada = true;
  caixa.RespondeFicheiro(a);
  ASSERT_TRUE(ComandoAbrir(j));
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_EQ(NivelDesfazer, 0);
  EXPECT_EQ(UltimoDesfazer(), nullptr);
  EXPECT_TRUE(j.LimparMensagens && j.Redesenhar);
  ASSERT_TRUE(ComandoAbrir(j, b));
  EXPECT_EQ(j.Titulo, b);
  EXPECT_EQ(ContaRegistos(ListaModelo), 3);
  EXPECT_EQ(j.Ler1, "1." + b);
  EXPECT_EQ(j.Ler2, "2." + a);

  caixa.RespondePergunta(RespostaCaixa::Ok);
  ASSERT_TRUE(ComandoLerRecente(j, 2));
  EXPECT_EQ(j.Titulo, a);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
  EXPECT_EQ(j.Ler1, "1." + b);
  EXPECT_EQ(j.Ler2, "2." + a);

  // Cancelled question, empty item, cancelled dialog.
  caixa.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_FALSE(ComandoLerRecente(j, 1));
  EXPECT_EQ(j.Titulo, a);
  JanelaDocumento vazia;
  EXPECT_FALSE(ComandoLerRecente(vazia, 1));
  EstruturaPreparada = true;
  j.Redesenhar = false;
  caixa.RespondeFicheiro(std::nullopt);
  EXPECT_FALSE(ComandoAbrir(j));
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_TRUE(j.Redesenhar);
  EXPECT_EQ(j.Titulo, a);
  EXPECT_EQ(ContaRegistos(ListaModelo), 2);
}

// Runs f in a child process whose files cannot grow past limite bytes; SIGXFSZ is
// ignored there, so a write past the limit fails with EFBIG as on a full disk.
// Returns f's result (the child's exit status), or -1 when the child did not end
// normally.
int EmProcessoLimitado(rlim_t limite, const std::function<int()>& f) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = limite;
    if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(99);
    _exit(f());
  }
  int estado = 0;
  if (pid < 0 || waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado);
}

TEST_F(Documento, SaveOntoAFullDiskKeepsTheOldDocumentAndSaysWhy) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  const Bytes antes = LeBytes(p);
  ASSERT_EQ(antes, DocumentoEsperado());

  // 3 and 200 bars: images of 1,440 and 72,360 bytes, below and above the 16 KiB
  // that Qt keeps in its write buffer; limits from nothing free to most of the image.
  struct Caso {
    int barras;
    rlim_t limite;
  };
  const Caso casos[] = {{3, 0}, {3, 1000}, {200, 0}, {200, 8192}, {200, 16384}, {200, 40000}};
  const QString esperado = "Error on writing!\n" + p + ": " + QString::fromLocal8Bit(std::strerror(EFBIG));
  for (const Caso& c : casos) {
    ReiniciaEstadoWorkspace();
    for (int i = 0; i < c.barras; ++i) Insere(Barra({double(i), 0, 0}, {double(i), 0, 3}));
    const int r = EmProcessoLimitado(c.limite, [&] {
      caixa.RespondePergunta(RespostaCaixa::Ok);
      j.Titulo = p;
      if (ComandoGuardar(j)) return 1;  // reported success
      if (caixa.Mensagens() != QStringList{esperado}) {
        std::fprintf(stderr, "message: %s\n", qPrintable(caixa.Mensagens().join(" / ")));
        return 2;
      }
      if (caixa.Chamadas().back().icone != IconeCaixa::Erro) return 3;
      return 0;
    });
    const std::string caso = std::to_string(c.barras) + " bars, limit " + std::to_string(c.limite);
    EXPECT_EQ(r, 0) << caso << " (1: success reported, 2: other message, 3: not an error box)";
    EXPECT_EQ(LeBytes(p), antes) << caso;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.trx"}) << caso << ": no temporary left";
  }
  // Without the limit the same save goes through.
  caixa.RespondePergunta(RespostaCaixa::Ok);
  j.Titulo = p;
  EXPECT_TRUE(ComandoGuardar(j));
  EXPECT_EQ(LeBytes(p).size(), 201u * 360u);
}
}  // namespace

namespace {
TEST_F(Documento, AHeaderMarkedForSavingIsWrittenOnce) {
  Bytes marcado = DocumentoEsperado();
  marcado[1] = 1;  // the header's Gravar
  const QString p = Caminho("marcado.trx");
  EscreveBytes(p, marcado);
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_TRUE(ComandoAbrir(j, p));
    caixa.RespondePergunta(RespostaCaixa::Ok);
    ASSERT_TRUE(ComandoGuardar(j));
    EXPECT_EQ(LeBytes(p), DocumentoEsperado()) << "save " << vez + 1;
  }
}

TEST_F(Documento, SaveWritesNothingWhenARecordCouldNotBeReadBack) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  Insere(Barra({1, 0, 0}, {1, 0, 3}));
  Insere(Barra({2, 0, 0}, {2, 0, 3}));
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The third record of the file is the second bar.
  struct Caso {
    void (*estraga)(Apontar&, double, double);
    const char* causa;
  };
  const Caso casos[] = {
      {[](Apontar& r, double i, double) { r.Pontos2.x = i; }, "Record 3: a coordinate is not a finite number."},
      {[](Apontar& r, double, double n) { r.Int[5] = n; }, "Record 3: value 5 is not a finite number."},
      {[](Apontar& r, double i, double) { r.Ang = -i; }, "Record 3: the angle is not a finite number."},
  };
  for (const Caso& c : casos) {
    Aponta segunda = ListaModelo->Next;
    const Apontar antes = *segunda;
    c.estraga(*segunda, inf, nan);
    caixa.Limpa();
    caixa.RespondePergunta(RespostaCaixa::Ok);
    EXPECT_FALSE(ComandoGuardar(j));
    EXPECT_EQ(caixa.Mensagens(), QStringList{QString("Error on writing!\n") + p + ": " + c.causa});
    EXPECT_EQ(LeBytes(p), DocumentoEsperado());
    caixa.RespondeFicheiro(Caminho("b.trx"));
    EXPECT_FALSE(ComandoGuardarComo(j));
    EXPECT_FALSE(QFile::exists(Caminho("b.trx")));
    EXPECT_EQ(j.Titulo, p);
    CopiaDadosEntidade(*segunda, antes);
  }
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_TRUE(ComandoGuardar(j));
  EXPECT_EQ(LeBytes(p).size(), 4u * 360u);
}
}  // namespace

// A disk that fails while the data is put on it: the save is reported failed, the
// model stays unsaved and no temporary file is left; the folder is synced once the
// new file has its name.
namespace {
int FalhaEio(int) {
  errno = EIO;
  return -1;
}
int FechaComEio(int fd) {
  ::close(fd);
  errno = EIO;
  return -1;
}
QString documentoVigiado;
Bytes vistoAoSincronizarPasta;
int sincronizacoesPasta = 0;
int SincronizaPastaVigiada(int fd) {
  ++sincronizacoesPasta;
  vistoAoSincronizarPasta = LeBytes(documentoVigiado);
  return ::fsync(fd);
}
struct DiscoDoSistemaNoFim {
  ~DiscoDoSistemaNoFim() { RepoeChamadasDisco(); }
};

TEST_F(Documento, ASaveIsDoneOnlyWhenTheDiskHasIt) {
  const DiscoDoSistemaNoFim repoe;
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  const Bytes antes = LeBytes(p);
  Insere(Barra({1, 0, 0}, {1, 0, 3}));
  ASSERT_TRUE(AlteracoesPorGuardar());

  const QString eio = QString::fromLocal8Bit(std::strerror(EIO));
  struct Caso {
    const char* falha;
    ChamadasDisco disco;
    bool antigoFica;  // the failure comes before the rename
  };
  const Caso casos[] = {
      {"fdatasync", {FalhaEio, ::close, ::fsync}, true},
      {"close", {::fdatasync, FechaComEio, ::fsync}, true},
  };
  for (const Caso& c : casos) {
    chamadasDisco() = c.disco;
    caixa.Limpa();
    caixa.RespondePergunta(RespostaCaixa::Ok);
    j.Titulo = p;
    EXPECT_FALSE(ComandoGuardar(j)) << c.falha;
    EXPECT_EQ(caixa.Mensagens(), QStringList{"Error on writing!\n" + p + ": " + eio}) << c.falha;
    if (c.antigoFica) {
      EXPECT_EQ(LeBytes(p), antes) << c.falha;
    }
    EXPECT_TRUE(AlteracoesPorGuardar()) << c.falha;
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.trx"}) << c.falha;
  }

  // The folder sync failing after the rename: the new file has the name, so the
  // model is saved, and the warning says what is in doubt.
  chamadasDisco() = {::fdatasync, ::close, FalhaEio};
  caixa.Limpa();
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_TRUE(ComandoGuardar(j));
  ASSERT_EQ(caixa.Chamadas().size(), 2u);  // the overwrite question, then the warning
  EXPECT_EQ(caixa.Chamadas()[1].icone, IconeCaixa::Aviso);
  EXPECT_EQ(caixa.Chamadas()[1].texto,
            p + ":\nThe file was written, but its folder could not be put on the disk (" + eio +
                "): the file may not survive a power loss. Save it again, or on another disk, to be sure.");
  EXPECT_EQ(LeBytes(p).size(), 3u * 360u);
  EXPECT_FALSE(AlteracoesPorGuardar());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.trx"});
  // Other files say it as their failure, with the same words.
  QString erro;
  EXPECT_FALSE(EscreveFicheiroSeguro(Caminho("b.txt"), "b", erro));
  EXPECT_TRUE(erro.startsWith("The file was written, but")) << erro.toStdString();
  EXPECT_EQ(LeBytes(Caminho("b.txt")), (Bytes{'b'}));
  QFile::remove(Caminho("b.txt"));
  Insere(Barra({2, 0, 0}, {2, 0, 3}));

  // The configuration likewise: a failed close leaves no file and says so.
  chamadasDisco() = {::fdatasync, FechaComEio, ::fsync};
  caixa.Limpa();
  const QString ini = Caminho("config.ini");
  EXPECT_FALSE(GravaFicheiroConfig(ini));
  EXPECT_EQ(caixa.Mensagens(), QStringList{"Error writing the file " + ini + "!\n" + eio});
  EXPECT_FALSE(QFile::exists(ini));

  // A sound disk: the folder is synced once, after the new file took the name.
  RepoeChamadasDisco();
  chamadasDisco().SincronizaPasta = SincronizaPastaVigiada;
  documentoVigiado = p;
  sincronizacoesPasta = 0;
  caixa.Limpa();
  caixa.RespondePergunta(RespostaCaixa::Ok);
  EXPECT_TRUE(ComandoGuardar(j));
  EXPECT_EQ(sincronizacoesPasta, 1);
  EXPECT_EQ(vistoAoSincronizarPasta.size(), 4u * 360u);
  EXPECT_FALSE(AlteracoesPorGuardar());
}

// A document reached through a link is written to the link's target.
TEST_F(Documento, SaveThroughALinkReplacesItsTarget) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString alvo = Caminho("alvo.trx"), ligacao = Caminho("ligacao.trx");
  EscreveBytes(alvo, {1, 2, 3});
  ASSERT_TRUE(QFile::link(alvo, ligacao));
  caixa.RespondePergunta(RespostaCaixa::Ok);
  j.Titulo = ligacao;
  ASSERT_TRUE(ComandoGuardar(j));
  EXPECT_TRUE(QFileInfo(ligacao).isSymLink());
  EXPECT_EQ(LeBytes(alvo), DocumentoEsperado());
}

// A chain of links: two.trx -> one.trx -> ../real/doc.trx. The document at its end
// is replaced and both links stay links; a chain that loops writes nothing.
TEST_F(Documento, SaveThroughAChainOfLinksReplacesTheFileAtItsEnd) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  ASSERT_TRUE(QDir(dir.path()).mkpath("real") && QDir(dir.path()).mkpath("links"));
  const QString real = Caminho("real/doc.trx"), um = Caminho("links/one.trx"), dois = Caminho("links/two.trx");
  EscreveBytes(real, {1, 2, 3});
  ASSERT_EQ(::symlink("../real/doc.trx", QFile::encodeName(um).constData()), 0);
  ASSERT_EQ(::symlink("one.trx", QFile::encodeName(dois).constData()), 0);
  caixa.RespondePergunta(RespostaCaixa::Ok);
  j.Titulo = dois;
  ASSERT_TRUE(ComandoGuardar(j));
  EXPECT_EQ(LeBytes(real), DocumentoEsperado());
  EXPECT_TRUE(QFileInfo(um).isSymLink());
  EXPECT_TRUE(QFileInfo(dois).isSymLink());
  EXPECT_EQ(QFileInfo(dois).symLinkTarget(), um);
  EXPECT_EQ(QDir(Caminho("links")).entryList(QDir::Files | QDir::System), (QStringList{"one.trx", "two.trx"}));
  EXPECT_EQ(QDir(Caminho("real")).entryList(QDir::Files), QStringList{"doc.trx"});

  // A chain whose end does not exist yet: the file is made there.
  const QString novo = Caminho("links/novo.trx");
  ASSERT_EQ(::symlink("../real/novo.trx", QFile::encodeName(novo).constData()), 0);
  QString erro;
  ASSERT_TRUE(EscreveFicheiroSeguro(novo, "x", erro)) << erro.toStdString();
  EXPECT_EQ(LeBytes(Caminho("real/novo.trx")), (Bytes{'x'}));
  EXPECT_TRUE(QFileInfo(novo).isSymLink());

  // A loop: nothing written, the system's reason.
  const QString a = Caminho("links/a.trx"), b = Caminho("links/b.trx");
  ASSERT_EQ(::symlink("b.trx", QFile::encodeName(a).constData()), 0);
  ASSERT_EQ(::symlink("a.trx", QFile::encodeName(b).constData()), 0);
  EXPECT_FALSE(EscreveFicheiroSeguro(a, "y", erro));
  EXPECT_EQ(erro, QString::fromLocal8Bit(std::strerror(ELOOP)));
  EXPECT_TRUE(QFileInfo(a).isSymLink() && QFileInfo(b).isSymLink());
}

// A save killed mid-way leaves its temporary file; the next save in that folder
// removes those whose writer runs no more on this machine, and nothing else: a live
// writer's, another machine's, a link or a folder of that form, the user's files.
TEST_F(Documento, TheNextSaveRemovesTheTemporaryFilesOfKilledSaves) {
  Insere(Barra({0, 0, 0}, {0, 0, 3}));
  const QString p = Caminho("a.trx");
  GuardaComo(p);
  // A save killed in a child process, inside its write.
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    chamadasDisco().SincronizaDados = [](int) -> int {
      ::raise(SIGKILL);
      return 0;
    };
    QString erro;
    EscreveFicheiroSeguro(Caminho("a.trx"), QByteArray(1000, 'k'), erro);
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFSIGNALED(estado));
  const QStringList deixados = QDir(dir.path()).entryList({"a.trx.trelix-*.tmp"}, QDir::Files);
  ASSERT_EQ(deixados.size(), 1) << "the killed save's temporary file";
  const QString morto = deixados[0];
  EXPECT_TRUE(morto.startsWith("a.trx.trelix-" + QString::number(filho) + "-")) << morto.toStdString();
  EXPECT_TRUE(TemporarioAbandonado(morto));
  // The same form with a live writer (this process), another machine, as a link
  // and as a folder; the user's own files.
  const QString maquina = morto.section('-', 2, 2);
  const QString vivo = "a.trx.trelix-" + QString::number(::getpid()) + "-" + maquina + "-abc123.tmp";
  const QString outraMaquina = "a.trx.trelix-" + QString::number(filho) + "-0badf00d-abc123.tmp";
  const QString ligacao = "b.trx.trelix-" + QString::number(filho) + "-" + maquina + "-abc123.tmp";
  const QString pasta = "c.trx.trelix-" + QString::number(filho) + "-" + maquina + "-abc123.tmp";
  const QStringList doUtilizador = {"a.trx.abc123", "notes.tmp", "a.trx.trelix-12-" + maquina + "-abc123.tmp.bak"};
  for (const QString& f : QStringList{vivo, outraMaquina} + doUtilizador) EscreveBytes(Caminho(f), {7});
  ASSERT_EQ(::symlink("a.trx", QFile::encodeName(Caminho(ligacao)).constData()), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(pasta));
  EXPECT_FALSE(TemporarioAbandonado(vivo));
  EXPECT_FALSE(TemporarioAbandonado(outraMaquina));

  // A save of another file in the folder clears it.
  QString erro;
  ASSERT_TRUE(EscreveFicheiroSeguro(Caminho("outro.txt"), "o", erro));
  QStringList esperado = QStringList{"a.trx", "outro.txt", vivo, outraMaquina, ligacao} + doUtilizador;
  esperado.sort();
  QStringList ficam = QDir(dir.path()).entryList(QDir::Files | QDir::System);
  ficam.sort();
  EXPECT_EQ(ficam, esperado);
  EXPECT_TRUE(QFileInfo(Caminho(pasta)).isDir());
  EXPECT_EQ(LeBytes(p), DocumentoEsperado()) << "the link's target untouched";
}
}  // namespace
