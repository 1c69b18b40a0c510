// One running copy per user.
#include "app/InstanciaUnica.h"

#include "workspace/ui/Guarda.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

QString InstanciaUnica::PastaPorDefeito() {
  QString pasta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (pasta.isEmpty() || !QDir().mkpath(pasta)) pasta = QDir::tempPath();
  return pasta;
}

InstanciaUnica::InstanciaUnica(const QString& pasta, QObject* parent) : QObject(parent) {
  QString p = pasta.isEmpty() ? PastaPorDefeito() : pasta;
  QDir().mkpath(p);
  caminho_ = QDir(p).absoluteFilePath(QStringLiteral("Trelix.lock"));
  // The server's name follows the lock, so that each lock folder has its own.
  const QByteArray h = QCryptographicHash::hash(caminho_.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  servidor_nome_ = QStringLiteral("Trelix-") + QString::fromLatin1(h);
}

InstanciaUnica::~InstanciaUnica() {
  if (servidor_) servidor_->close();
  if (lock_) lock_->unlock();
}

bool InstanciaUnica::Primeira() {
  lock_ = std::make_unique<QLockFile>(caminho_);
  lock_->setStaleLockTime(0);  // stale only when its process is gone, never by age
  if (!lock_->tryLock(0)) {
    if (lock_->error() != QLockFile::LockFailedError) {
      // No lock can be made here (folder missing or read-only): run without one.
      lock_.reset();
      return true;
    }
    // Another copy holds the lock (tryLock has already replaced a stale one).
    QLocalSocket s;
    s.connectToServer(servidor_nome_);
    if (s.waitForConnected(1000)) {
      s.write("mostra\n");
      s.flush();
      s.waitForBytesWritten(1000);
      // A first copy that answers sends one line back; an older one sends nothing.
      if (s.canReadLine() || s.waitForReadyRead(2000))
        resposta_ = QString::fromUtf8(s.readLine()).trimmed();
      s.disconnectFromServer();
    }
    lock_.reset();
    return false;
  }
  servidor_ = new QLocalServer(this);
  servidor_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(servidor_nome_);  // a socket left by a copy that died
  servidor_->listen(servidor_nome_);
  connect(servidor_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* c = servidor_->nextPendingConnection()) {
      connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
      connect(c, &QLocalSocket::readyRead, this, [this, c] {
        c->readAll();
        if (AoPedido) Guarda(AoPedido);
        if (Resposta) {
          QString r;
          Guarda([&] { r = Resposta(); });
          r.replace(QLatin1Char('\n'), QLatin1Char(' '));
          c->write(r.toUtf8() + '\n');
          c->flush();
        }
      });
    }
  });
  return true;
}

void MostraJanelaVisivel() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
    w->activateWindow();
  }
}

namespace {
int tuboSinal[2] = {-1, -1};

void AoSinal(int) {
  // Only async-signal-safe work here: one byte down the pipe wakes the window thread.
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(tuboSinal[1], &c, 1);
}
}  // namespace

void PedidoDeFimPorSinal(std::function<void()> f) {
  if (tuboSinal[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, tuboSinal) != 0) return;
  auto* n = new QSocketNotifier(tuboSinal[0], QSocketNotifier::Read, qApp);
  QObject::connect(n, &QSocketNotifier::activated, n, [f = std::move(f)] {
    char c;
    [[maybe_unused]] const ssize_t lidos = ::read(tuboSinal[0], &c, 1);
    Guarda(f);
  });
  struct sigaction sa {};
  sa.sa_handler = AoSinal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &sa, nullptr);
}
