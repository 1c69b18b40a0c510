// One running copy per user: a lock file held for the run and a local server on
// which a second start asks the first to bring its window forward; the first
// answers with the caption of the window it shows.
#pragma once

#include <QLockFile>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class InstanciaUnica : public QObject {
  Q_OBJECT
 public:
  // pasta: folder of the lock file "Trelix.lock"; empty means the per-user runtime
  // folder (or the temporary folder when there is none).
  explicit InstanciaUnica(const QString& pasta = QString(), QObject* parent = nullptr);
  ~InstanciaUnica() override;

  // True for the first copy: the lock is taken (a stale lock of a dead process is
  // replaced) and the server listens. False when another copy holds the lock; it
  // has then been asked to show its window, and its answer (the caption of that
  // window) is in RespostaDaPrimeira. A lock that cannot be made at all never
  // stops the start.
  bool Primeira();
  QString RespostaDaPrimeira() const { return resposta_; }

  QString CaminhoLock() const { return caminho_; }
  QString NomeServidor() const { return servidor_nome_; }

  // Run in the first copy when a later start asks for its window.
  std::function<void()> AoPedido;
  // Run after AoPedido: the one line written back to the later start.
  std::function<QString()> Resposta;

  // The default lock folder.
  static QString PastaPorDefeito();

 private:
  QString caminho_;
  QString servidor_nome_;
  QString resposta_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* servidor_ = nullptr;
};

// Brings the program's visible window forward (restored, raised, activated).
void MostraJanelaVisivel();

// SIGTERM, SIGINT and SIGHUP (the desktop's session end, kill, Ctrl+C in a terminal)
// run f on the window thread, once per signal, instead of ending the process.
void PedidoDeFimPorSinal(std::function<void()> f);
