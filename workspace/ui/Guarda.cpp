// The error-box guard around slots and event handlers.
#include "workspace/ui/Guarda.h"

#include "workspace/core/Caixas.h"

#include <new>

QString TextoExcepcao(std::exception_ptr e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Out of memory.");
  } catch (const std::exception& ex) {
    QString t = QString::fromLocal8Bit(ex.what());
    return t.isEmpty() ? QStringLiteral("Unexpected error.") : t;
  } catch (...) {
    return QStringLiteral("Unexpected error.");
  }
}

bool Guarda(const std::function<void()>& f) {
  // Each command says a flood of one message once (its error box counted with the rest).
  const ContaMensagens umComando;
  try {
    f();
    return true;
  } catch (...) {
    const QString texto = TextoExcepcao(std::current_exception());
    try {
      MensagemErro(texto);
    } catch (...) {
      // A box that itself fails must not take the program down.
    }
    return false;
  }
}
