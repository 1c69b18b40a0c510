// Boxes for the benchmarks: show nothing, answer OK to every question and give one
// fixed answer (or none) to every prompt.
#pragma once

#include "workspace/core/Caixas.h"

#include <optional>
#include <utility>

class CaixasBanco : public Caixas {
 public:
  explicit CaixasBanco(std::optional<QString> resposta = std::nullopt) : resposta_(std::move(resposta)) {}
  void Mensagem(IconeCaixa, const QString&, const QString&) override {}
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString&, BotoesCaixa) override { return RespostaCaixa::Ok; }
  std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return resposta_; }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  bool AbrirUrl(const QString&) override { return false; }

 private:
  std::optional<QString> resposta_;
};
