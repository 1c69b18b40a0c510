// Holder of the installed boxes; without one installed, boxes are refused quietly.
#include "workspace/core/Caixas.h"

#include <algorithm>
#include <utility>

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
  bool AbrirUrl(const QString&) override { return false; }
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

JuntaMensagens::JuntaMensagens(std::function<void(const QString&)> l) : anterior(&caixas()), lista(std::move(l)) {
  DefineCaixas(this);
}

JuntaMensagens::~JuntaMensagens() {
  DefineCaixas(anterior);
  if (textos.isEmpty()) return;
  if (auto* fora = dynamic_cast<JuntaMensagens*>(anterior)) {
    for (qsizetype i = 0; i < textos.size(); ++i)
      for (int k = 0; k < vezes[i]; ++k) fora->Mensagem(icone, titulo, textos[i]);
    return;
  }
  // The window's list keeps every message of the press, so that what the box said
  // can be read again after it is closed.
  if (lista)
    for (qsizetype i = 0; i < textos.size(); ++i) lista(Linha(i));
  anterior->Mensagem(icone, titulo, TextoFinal());
}

QString JuntaMensagens::Linha(qsizetype i) const {
  return vezes[i] > 1 ? textos[i] + QStringLiteral(" (") + QString::number(vezes[i]) + QStringLiteral(" times)")
                      : textos[i];
}

namespace {
int Gravidade(IconeCaixa i) {
  switch (i) {
    case IconeCaixa::Erro: return 4;
    case IconeCaixa::Aviso: return 3;
    case IconeCaixa::Informacao: return 2;
    case IconeCaixa::Pergunta: return 1;
    default: return 0;
  }
}
}  // namespace

void JuntaMensagens::Mensagem(IconeCaixa i, const QString& t, const QString& texto) {
  ++total;
  if (Gravidade(i) > Gravidade(icone)) icone = i;
  if (titulo.isEmpty()) titulo = t;
  const qsizetype k = textos.indexOf(texto);
  if (k >= 0) {
    ++vezes[k];
    return;
  }
  textos << texto;
  vezes << 1;
}

QString JuntaMensagens::TextoFinal() const {
  if (textos.size() == 1 && vezes[0] == 1) return textos[0];
  QStringList linhas;
  const qsizetype mostradas = std::min<qsizetype>(textos.size(), MaximoLinhas);
  for (qsizetype i = 0; i < mostradas; ++i) linhas << Linha(i);
  if (textos.size() > mostradas)
    linhas << QStringLiteral("... and ") + QString::number(textos.size() - mostradas) +
                  (lista ? QStringLiteral(" more, all in the window's message list.") : QStringLiteral(" more."));
  return QString::number(total) + QStringLiteral(" messages:\n") + linhas.join(QLatin1Char('\n'));
}

RespostaCaixa JuntaMensagens::Pergunta(IconeCaixa i, const QString& t, const QString& texto, BotoesCaixa b) {
  return anterior->Pergunta(i, t, texto, b);
}
std::optional<QString> JuntaMensagens::Entrada(const QString& t, const QString& prompt, const QString& defeito) {
  return anterior->Entrada(t, prompt, defeito);
}
std::optional<QString> JuntaMensagens::Ficheiro(const PedidoFicheiro& pedido) { return anterior->Ficheiro(pedido); }
bool JuntaMensagens::AbrirUrl(const QString& url) { return anterior->AbrirUrl(url); }
