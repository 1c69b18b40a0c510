// Start-up: the opening window's picture sequence, centring, the credits window,
// the one-running-copy rule between real processes and the program started on a
// document.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "app/Creditos.h"
#include "app/InstanciaUnica.h"
#include "app/Intro.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Documento.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {
int pausas = 0;
int fechaNaPausa = 0;  // closes the opening window during this pause (0: never)

void PausaContada() {
  ++pausas;
  if (pausas == fechaNaPausa) Form15->close();
}

class Abertura : public ::testing::Test {
 protected:
  void SetUp() override {
    CriaJanelas();
    RepoeJanelas();
    // A fresh opening window: the sequence runs on its first activation only.
    anterior_ = Form15;
    Form15 = new TForm15();
    pausas = 0;
    fechaNaPausa = 0;
    TForm15::Pausa = PausaContada;
  }
  void TearDown() override {
    TForm15::Pausa = PausaMeioSegundo;
    delete Form15;
    Form15 = anterior_;
    RepoeJanelas();
  }
  TForm15* anterior_ = nullptr;
};

TEST(Arredondamento, HalvesGoToEven) {
  EXPECT_EQ(ArredondaPar(209.5), 210);
  EXPECT_EQ(ArredondaPar(208.5), 208);
  EXPECT_EQ(ArredondaPar(2.5), 2);
  EXPECT_EQ(ArredondaPar(3.5), 4);
  EXPECT_EQ(ArredondaPar(-0.5), 0);
  EXPECT_EQ(ArredondaPar(7.4), 7);
}

TEST_F(Abertura, EightPausesThenEveryPictureAndContinue) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
  EXPECT_EQ(Form15->size(), QSize(381, 383));
  EXPECT_FALSE(Form15->ContinuarButton->isVisible());
  Form15->FormActivate();
  EXPECT_EQ(pausas, 8);
  EXPECT_EQ(Form15->windowTitle(), "Intro");
  EXPECT_TRUE(Form15->isVisible());
  // 800 / 2 - 381 / 2 = 209.5 -> 210; 800 / 2 - 383 / 2 = 208.5 -> 208.
  EXPECT_EQ(Form15->pos(), QPoint(210, 208));
  for (int i = 1; i <= 8; ++i) {
    EXPECT_TRUE(Form15->Imagem(i)->isVisible()) << i;
    EXPECT_EQ(Form15->Imagem(i)->geometry(), QRect(15, 15, 350, 320)) << i;
  }
  // The last picture covers the others.
  EXPECT_EQ(Form15->childAt(190, 175), Form15->Image8);
  EXPECT_TRUE(Form15->ContinuarButton->isVisible());
  EXPECT_EQ(Form15->ContinuarButton->text(), "Continue");
  // A second activation does not run the sequence again.
  Form15->FormActivate();
  EXPECT_EQ(pausas, 8);
}

TEST_F(Abertura, ContinueShowsTheMainWindowMaximisedAndEnabled) {
  Form1->setEnabled(false);
  Form15->FormActivate();
  Form15->ContinuarButton->click();
  EXPECT_FALSE(Form15->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_TRUE(Form1->isMaximized());
  EXPECT_EQ(Form1->windowTitle(), "Trelix");
  EXPECT_FALSE(ProgramaTerminado);
  EXPECT_TRUE(EsperaActiva(Form1));
}

TEST_F(Abertura, ClosingMidSequenceEndsTheRunAndStopsThePictures) {
  fechaNaPausa = 3;
  Form15->FormActivate();
  EXPECT_EQ(pausas, 3);
  EXPECT_TRUE(ProgramaTerminado);
  EXPECT_FALSE(Form15->isVisible());
  EXPECT_FALSE(Form15->ContinuarButton->isVisible());
  EXPECT_FALSE(Form1->isVisible());
}

TEST(Pausa, LastsAtMostAboutHalfASecond) {
  QElapsedTimer t;
  t.start();
  PausaMeioSegundo();
  EXPECT_LT(t.elapsed(), 650);
}

TEST(Creditos, ActivationCentresTheWindowAndSetsItsCaption) {
  CriaJanelas();
  Form16->setWindowTitle("x");
  Form16->FormActivate();
  EXPECT_EQ(Form16->windowTitle(), "Creditos");
  const QSize s = Form16->frameGeometry().size();
  EXPECT_EQ(Form16->pos(), QPoint(ArredondaPar(400 - s.width() / 2.0), ArredondaPar(400 - s.height() / 2.0)));
  EXPECT_FALSE(Form16->isVisible());
  EXPECT_EQ(Form16->OkButton->text(), "Ok");
}

// ---- One running copy, between real processes ----

QString Programa() { return QCoreApplication::applicationDirPath() + "/../trelix"; }

QProcessEnvironment Ambiente(const QTemporaryDir& d) {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("TRELIX_LOCK_DIR", d.path() + "/lock");
  e.insert("XDG_DATA_HOME", d.path() + "/data");
  e.insert("XDG_CONFIG_HOME", d.path() + "/config");
  return e;
}

bool Espera(const std::function<bool()>& f, int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    if (f()) return true;
    QThread::msleep(20);
  }
  return f();
}

QString PidDoLock(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readLine()).trimmed();
}

TEST(InstanciaUnica, SecondStartEndsAtOnceAndAStaleLockDoesNotBlock) {
  if (!QFileInfo::exists(Programa())) GTEST_SKIP() << "program not built";
  QTemporaryDir d;
  const QString lock = d.path() + "/lock/Trelix.lock";
  QProcess primeiro;
  primeiro.setProcessEnvironment(Ambiente(d));
  primeiro.start(Programa(), {"s"});
  ASSERT_TRUE(primeiro.waitForStarted(5000));
  ASSERT_TRUE(Espera([&] { return PidDoLock(lock) == QString::number(primeiro.processId()); }, 15000));

  QProcess segundo;
  segundo.setProcessEnvironment(Ambiente(d));
  segundo.start(Programa(), {"s"});
  ASSERT_TRUE(segundo.waitForFinished(15000));
  EXPECT_EQ(segundo.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(segundo.exitCode(), 0);
  EXPECT_EQ(primeiro.state(), QProcess::Running);

  // Killed, the first leaves its lock file behind; the next start takes it over.
  primeiro.kill();
  primeiro.waitForFinished(5000);
  ASSERT_TRUE(QFileInfo::exists(lock));
  QProcess terceiro;
  terceiro.setProcessEnvironment(Ambiente(d));
  terceiro.start(Programa(), {"s"});
  ASSERT_TRUE(terceiro.waitForStarted(5000));
  EXPECT_TRUE(Espera([&] { return PidDoLock(lock) == QString::number(terceiro.processId()); }, 15000));
  EXPECT_EQ(terceiro.state(), QProcess::Running);
  terceiro.kill();
  terceiro.waitForFinished(5000);
}

TEST(InstanciaUnica, MissingLockFolderIsMadeAndAnUnusableOneDoesNotBlock) {
  QTemporaryDir d;
  {
    InstanciaUnica a(d.path() + "/new/folder");
    EXPECT_TRUE(a.Primeira());
    EXPECT_TRUE(QFileInfo::exists(d.path() + "/new/folder/Trelix.lock"));
  }
  // A file where the folder should be: no lock can be made, the start goes on.
  QFile f(d.path() + "/file");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  InstanciaUnica b(d.path() + "/file");
  EXPECT_TRUE(b.Primeira());
}

TEST(InstanciaUnica, ALaterStartAsksTheFirstToShowItsWindow) {
  if (!QFileInfo::exists(Programa())) GTEST_SKIP() << "program not built";
  QTemporaryDir d;
  InstanciaUnica a(d.path());
  ASSERT_TRUE(a.Primeira());
  int pedidos = 0;
  a.AoPedido = [&] { ++pedidos; };
  // The first copy is this test; the program started on the same lock is the second.
  QProcess segundo;
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("TRELIX_LOCK_DIR", d.path());
  segundo.setProcessEnvironment(e);
  segundo.start(Programa(), {"s"});
  ASSERT_TRUE(segundo.waitForStarted(5000));
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 15000 && (pedidos == 0 || segundo.state() != QProcess::NotRunning)) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_EQ(pedidos, 1);
  EXPECT_EQ(segundo.state(), QProcess::NotRunning);
  EXPECT_EQ(segundo.exitCode(), 0);
}
// The program started on a document: the window shows it, and a request to end
// (the desktop's session end) closes it like the close box, with exit status 0.
TEST(ArranqueComDocumento, ShowsTheDocumentInTheCaptionAndEndsCleanlyOnRequest) {
  if (!QFileInfo::exists(Programa())) GTEST_SKIP() << "program not built";
  QTemporaryDir d;
  // The program folder with its configuration, naming a working folder that exists.
  ASSERT_TRUE(QDir().mkpath(d.path() + "/data/Trelix"));
  ASSERT_TRUE(QDir().mkpath(d.path() + "/trabalho"));
  const QString pastaAntes = PastaTemporaria;
  PastaTemporaria = d.path() + "/trabalho/";
  ASSERT_TRUE(GravaFicheiroConfig(d.path() + "/data/Trelix/config.ini"));
  PastaTemporaria = pastaAntes;
  // A document of one bar.
  const QString doc = d.path() + "/portico.trx";
  {
    Aponta lista = NovaLista();
    Apontar barra;
    barra.Tipos = Elmnt;
    barra.Gravar = barra.Visivel = barra.Calcular = true;
    barra.Pontos2 = Ponto{0, 0, 3};
    AcrescentaNoFim(lista, barra);
    QString erro;
    ASSERT_TRUE(EscreveDocumento(doc, lista, erro)) << erro.toStdString();
    LibertaLista(lista);
  }

  QProcess programa;
  programa.setProcessEnvironment(Ambiente(d));
  programa.start(Programa(), {doc});
  ASSERT_TRUE(programa.waitForStarted(5000));
  const QString lock = d.path() + "/lock/Trelix.lock";
  ASSERT_TRUE(Espera([&] { return PidDoLock(lock) == QString::number(programa.processId()); }, 15000));

  // A later start brings the main window forward and prints its caption.
  QString resposta;
  Espera(
      [&] {
        if (programa.state() != QProcess::Running) return true;
        QProcess segundo;
        segundo.setProcessEnvironment(Ambiente(d));
        segundo.start(Programa(), {"s"});
        segundo.waitForFinished(10000);
        resposta = QString::fromLocal8Bit(segundo.readAllStandardOutput()).trimmed();
        return resposta.contains(doc);
      },
      30000);
  ASSERT_EQ(programa.state(), QProcess::Running) << "exit code " << programa.exitCode();
  EXPECT_EQ(resposta.toStdString(), ("Trelix is already running: " + doc).toStdString());

  ::kill(static_cast<pid_t>(programa.processId()), SIGTERM);
  ASSERT_TRUE(programa.waitForFinished(15000));
  EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(programa.exitCode(), 0);
  EXPECT_TRUE(QFileInfo::exists(d.path() + "/data/Trelix/config.ini"));
  EXPECT_EQ(QFileInfo(doc).size(), 2 * 360);  // nothing changed, nothing asked or written
}

// A request to end while the first start still asks for the working folder ends
// the program there, with exit status 0, leaving neither a configuration nor a
// working folder behind (nothing was chosen).
TEST(PrimeiroArranque, ARequestToEndDuringTheFolderQuestionEndsTheProgram) {
  if (!QFileInfo::exists(Programa())) GTEST_SKIP() << "program not built";
  for (int sinal : {SIGTERM, SIGINT, SIGHUP}) {
    QTemporaryDir d;
    QProcess programa;
    programa.setProcessEnvironment(Ambiente(d));
    programa.start(Programa(), {"s"});
    ASSERT_TRUE(programa.waitForStarted(5000));
    const QString lock = d.path() + "/lock/Trelix.lock";
    ASSERT_TRUE(Espera([&] { return PidDoLock(lock) == QString::number(programa.processId()); }, 15000));
    QThread::msleep(1000);  // the question is up (a fresh home has no configuration)
    ASSERT_EQ(programa.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(programa.processId()), sinal);
    const bool terminou = programa.waitForFinished(10000);
    if (!terminou) {
      programa.kill();
      programa.waitForFinished(5000);
    }
    EXPECT_TRUE(terminou) << "signal " << sinal;
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit) << "signal " << sinal;
    EXPECT_EQ(programa.exitCode(), 0) << "signal " << sinal;
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/data/Trelix/config.ini")) << "signal " << sinal;
    EXPECT_FALSE(QFileInfo::exists(d.path() + "/data/Trelix/Tempfiles")) << "signal " << sinal;
  }
}
}  // namespace
