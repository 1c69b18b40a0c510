// One running copy per user.
#include "app/InstanciaUnica.h"

#include "workspace/ui/Guarda.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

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
