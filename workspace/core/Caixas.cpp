// Holder of the installed boxes; without one installed, boxes are refused quietly.
#include "workspace/core/Caixas.h"

namespace {
class CaixasMudas : public Caixas {
 public:
  void Mensagem(IconeCaixa, const QString&, const QString&) override {}
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString&, BotoesCaixa b) override {
    if (b == BotoesCaixa::OkAbort) return RespostaCaixa::Ok;  // nobody to ask: go on
    return b == BotoesCaixa::OkCancel ? RespostaCaixa::Cancel : RespostaCaixa::No;
  }
  std::optional<QString> Entrada(const QString&, const QString&, const QString&) override { return std::nullopt; }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  void AbrirUrl(const QString&) override {}
};

CaixasMudas mudas;
Caixas* actuais = &mudas;
}  // namespace

Caixas& caixas() { return *actuais; }

Caixas* DefineCaixas(Caixas* c) {
  Caixas* antes = actuais;
  actuais = c ? c : &mudas;
  return antes;
}
