// Scripted boxes for tests.
#include "CaixasTeste.h"

#include <gtest/gtest.h>

// Installs this object through DefineCaixas and keeps the boxes it replaces, so the destructor can
// put them back; nested instances must end in reverse order for that to work.
CaixasTeste::CaixasTeste() { anterior = DefineCaixas(this); }
CaixasTeste::~CaixasTeste() { DefineCaixas(anterior); }

// Keeps, in call order, only the texts of message boxes; questions, inputs and file dialogs are
// left out.
QStringList CaixasTeste::Mensagens() const {
  QStringList l;
  for (const auto& c : chamadas)
    if (c.tipo == ChamadaCaixa::Mensagem) l << c.texto;
  return l;
}

void CaixasTeste::Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) {
  chamadas.push_back({ChamadaCaixa::Mensagem, icone, BotoesCaixa::Ok, titulo, texto, {}, {}});
}

RespostaCaixa CaixasTeste::Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa b) {
  // The question is recorded before the queue is checked, so it appears in Chamadas even when
  // unscripted.
  chamadas.push_back({ChamadaCaixa::Pergunta, icone, b, titulo, texto, {}, {}});
  // Answers only when the front of the queue is a question answer; an input or file answer there
  // stays queued and the question counts as unscripted.
  if (!respostas.empty() && std::holds_alternative<RespostaCaixa>(respostas.front())) {
    auto r = std::get<RespostaCaixa>(respostas.front());
    respostas.pop_front();
    return r;
  }
  ADD_FAILURE() << "unscripted question: " << texto.toStdString();
  // The test goes on after the failure: OkAbort gets Ok, OkCancel gets Cancel, any other button
  // set gets No.
  if (b == BotoesCaixa::OkAbort) return RespostaCaixa::Ok;
  return b == BotoesCaixa::OkCancel ? RespostaCaixa::Cancel : RespostaCaixa::No;
}

std::optional<QString> CaixasTeste::Entrada(const QString& titulo, const QString& prompt, const QString& defeito) {
  chamadas.push_back({ChamadaCaixa::Entrada, IconeCaixa::Nenhum, BotoesCaixa::OkCancel, titulo, prompt, defeito, {}});
  if (!respostas.empty() && std::holds_alternative<Texto>(respostas.front())) {
    const Texto r = std::get<Texto>(respostas.front());
    respostas.pop_front();
    // A scripted cancel, queued by RespondeEntrada with nullopt, has ok false; it is consumed and
    // answers nullopt.
    if (!r.ok) return std::nullopt;
    return r.s;
  }
  ADD_FAILURE() << "unscripted input box: " << prompt.toStdString();
  return std::nullopt;
}

std::optional<QString> CaixasTeste::Ficheiro(const PedidoFicheiro& pedido) {
  // The dialog title fills both titulo and texto, and the whole request is kept for inspection.
  chamadas.push_back({ChamadaCaixa::Ficheiro, IconeCaixa::Nenhum, BotoesCaixa::OkCancel, pedido.titulo, pedido.titulo,
                      {}, pedido});
  if (!respostas.empty() && std::holds_alternative<Caminho>(respostas.front())) {
    const Caminho r = std::get<Caminho>(respostas.front());
    respostas.pop_front();
    if (!r.ok) return std::nullopt;
    return r.s;
  }
  ADD_FAILURE() << "unscripted file dialog";
  return std::nullopt;
}

void CaixasTeste::AbrirUrl(const QString& url) {
  chamadas.push_back({ChamadaCaixa::Url, IconeCaixa::Nenhum, BotoesCaixa::Ok, {}, url, {}, {}});
}
