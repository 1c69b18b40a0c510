// Scripted boxes for tests: every call is recorded; answers come from a queue; an
// unscripted question, input or file dialog fails the test and answers "cancel".
#pragma once

#include "workspace/core/Caixas.h"

#include <deque>
#include <variant>
#include <vector>

struct ChamadaCaixa {
  enum Tipo { Mensagem, Pergunta, Entrada, Ficheiro, Url } tipo;
  IconeCaixa icone = IconeCaixa::Nenhum;
  BotoesCaixa botoes = BotoesCaixa::Ok;
  QString titulo;
  QString texto;  // message, question or prompt text; URL; dialog title
  QString defeito;
  PedidoFicheiro pedido;
};

class CaixasTeste : public Caixas {
 public:
  CaixasTeste();   // installs itself
  ~CaixasTeste() override;  // puts the previous boxes back

  // Scripted answers, consumed in order by the calls that need one.
  void RespondePergunta(RespostaCaixa r) { respostas.push_back(r); }
  void RespondeEntrada(std::optional<QString> texto) { respostas.push_back(Texto{texto.has_value(), texto.value_or(QString())}); }
  void RespondeFicheiro(std::optional<QString> caminho) { respostas.push_back(Caminho{caminho.has_value(), caminho.value_or(QString())}); }

  const std::vector<ChamadaCaixa>& Chamadas() const { return chamadas; }
  // Texts of the message boxes shown so far.
  QStringList Mensagens() const;
  void Limpa() { chamadas.clear(); }
  bool SemRespostas() const { return respostas.empty(); }

  void Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) override;
  RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa b) override;
  std::optional<QString> Entrada(const QString& titulo, const QString& prompt, const QString& defeito) override;
  std::optional<QString> Ficheiro(const PedidoFicheiro& pedido) override;
  bool AbrirUrl(const QString& url) override;
  // What AbrirUrl answers: true, as when a browser shows the page.
  bool urlAberto = true;

 private:
  // Answers are kept as a flag and a text (an optional QString upsets GCC's
  // uninitialised-use analysis).
  struct Texto {
    bool ok;
    QString s;
  };
  struct Caminho {
    bool ok;
    QString s;
  };
  std::deque<std::variant<RespostaCaixa, Texto, Caminho>> respostas;
  std::vector<ChamadaCaixa> chamadas;
  Caixas* anterior = nullptr;
};
