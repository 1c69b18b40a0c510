// The error-box guard: every slot and event handler runs its work through it, so
// an exception ends the command in an error box and never crosses Qt's event loop.
//
// Use:
//   Guarda([&] { ...work... });                       // in an event handler override
//   Liga(botao, &QAbstractButton::clicked, this, [this] { Faz(); });  // a guarded connect
//   LigaAccao(accao, this, &TForm1::Novo1Click);      // menu item / button -> handler(QObject* Sender)
// The error box shows the exception's text (std::exception::what()); any other
// thrown object shows "Unexpected error.". Guarda returns false when it caught one.
// What runs through Guarda is one command for the message boxes: after a few boxes
// of one text the rest are counted and said in one box at its end (ContaMensagens).
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Runs f; an exception shows its text in an error box. True when f ran to its end.
bool Guarda(const std::function<void()>& f);

// The text the error box shows for the exception being handled (call inside a catch).
QString TextoExcepcao(std::exception_ptr e);

namespace detalhe_guarda {
// Runs f through Guarda with the signal's arguments, or with none when f takes none.
// A function template of its own, so that the branch not taken is never compiled
// (clang 14 checks a lambda inside a generic lambda before its arguments are known).
template <typename Funcao, typename... Args>
void ChamaGuardado(Funcao& f, Args&... args) {
  if constexpr (std::is_invocable_v<Funcao&, Args&...>)
    Guarda([&] { f(args...); });
  else
    Guarda([&] { f(); });
}
}  // namespace detalhe_guarda

// connect() whose slot runs through Guarda. The slot receives the signal's arguments
// (or fewer, as with a lambda in connect()).
template <typename Emissor, typename Sinal, typename Funcao>
QMetaObject::Connection Liga(Emissor* emissor, Sinal sinal, const QObject* contexto, Funcao f) {
  return QObject::connect(emissor, sinal, contexto, [f = std::move(f)](auto&&... args) mutable {
    detalhe_guarda::ChamaGuardado(f, args...);
  });
}

// A menu item or button running a handler that takes the sender, like
// TForm1::Novo1Click(QObject* Sender). The sender passed is the item itself.
template <typename Janela, typename R>
QMetaObject::Connection LigaAccao(QAction* accao, Janela* janela, R (Janela::*handler)(QObject*)) {
  return Liga(accao, &QAction::triggered, janela, [janela, handler, accao] { (janela->*handler)(accao); });
}
template <typename Janela, typename R>
QMetaObject::Connection LigaAccao(QAbstractButton* botao, Janela* janela, R (Janela::*handler)(QObject*)) {
  return Liga(botao, &QAbstractButton::clicked, janela, [janela, handler, botao] { (janela->*handler)(botao); });
}
