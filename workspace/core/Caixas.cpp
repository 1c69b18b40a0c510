// Holder of the installed boxes; without one installed, boxes are refused quietly.
#include "workspace/core/Caixas.h"

#include <algorithm>
#include <utility>

namespace {
// These are silent boxes. Messages are dropped, questions get the refusing button except OkAbort,
// which gets Ok, entries and file choices give nothing, and no link opens.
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
// actuais is never null, because DefineCaixas maps a null argument to the silent boxes.
Caixas* actuais = &mudas;
}  // namespace

Caixas& caixas() { return *actuais; }

// The previous boxes are returned so the caller can restore them. Holders below install themselves
// on construction and restore on destruction, so they must be destroyed in reverse order of
// creation.
Caixas* DefineCaixas(Caixas* c) {
  Caixas* antes = actuais;
  actuais = c ? c : &mudas;
  return antes;
}

JuntaMensagens::JuntaMensagens(std::function<void(const QString&)> l) : anterior(&caixas()), lista(std::move(l)) {
  // From here on, every message goes to this collector until it is destroyed.
  DefineCaixas(this);
}

JuntaMensagens::~JuntaMensagens() {
  // The outer boxes are restored first, so the final message below reaches them and not this
  // collector again.
  DefineCaixas(anterior);
  if (textos.isEmpty()) return;
  // Inside another collector, each text is replayed as many times as it was seen. The outer
  // collector's counts stay exact, and only the outermost one fills the window's list.
  if (auto* fora = dynamic_cast<JuntaMensagens*>(anterior)) {
    for (qsizetype i = 0; i < textos.size(); ++i)
      for (int k = 0; k < vezes[i]; ++k) fora->Mensagem(icone, titulo, textos[i]);
    return;
  }
  // The window's list keeps every message of the press, so that what the box said
  // can be read again after it is closed.
  if (lista)
    for (qsizetype i = 0; i < textos.size(); ++i) lista(Linha(i));
  // An outer holder that is not a collector gets one combined box, carrying the strongest icon
  // seen and the first title given.
  anterior->Mensagem(icone, titulo, TextoFinal());
}

QString JuntaMensagens::Linha(qsizetype i) const {
  // Example: a text seen three times becomes "text (3 times)".
  return vezes[i] > 1 ? textos[i] + QStringLiteral(" (") + QString::number(vezes[i]) + QStringLiteral(" times)")
                      : textos[i];
}

namespace {
// This ranks icons so the strongest one seen wins, with Erro highest and unlisted icons lowest.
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
  // total counts every call, including repeats of an existing text.
  ++total;
  if (Gravidade(i) > Gravidade(icone)) icone = i;
  // The title is taken from the first call that supplies a non-empty one.
  if (titulo.isEmpty()) titulo = t;
  // Repeats are found by exact text. Texts that differ in any character are kept as separate
  // lines.
  const qsizetype k = textos.indexOf(texto);
  if (k >= 0) {
    ++vezes[k];
    return;
  }
  textos << texto;
  vezes << 1;
}

QString JuntaMensagens::TextoFinal() const {
  // A single message seen once is shown unchanged. Example: A twice and B once gives "3
  // messages:\nA (2 times)\nB", with lines beyond MaximoLinhas summarised.
  if (textos.size() == 1 && vezes[0] == 1) return textos[0];
  QStringList linhas;
  const qsizetype mostradas = std::min<qsizetype>(textos.size(), MaximoLinhas);
  for (qsizetype i = 0; i < mostradas; ++i) linhas << Linha(i);
  if (textos.size() > mostradas)
    linhas << QStringLiteral("... and ") + QString::number(textos.size() - mostradas) +
                  (lista ? QStringLiteral(" more, all in the window's message list.") : QStringLiteral(" more."));
  return QString::number(total) + QStringLiteral(" messages:\n") + linhas.join(QLatin1Char('\n'));
}

// Questions, entries, file choices, links and refusals are not collected. They go straight to the
// previous boxes.
RespostaCaixa JuntaMensagens::Pergunta(IconeCaixa i, const QString& t, const QString& texto, BotoesCaixa b) {
  return anterior->Pergunta(i, t, texto, b);
}
std::optional<QString> JuntaMensagens::Entrada(const QString& t, const QString& prompt, const QString& defeito) {
  return anterior->Entrada(t, prompt, defeito);
}
std::optional<QString> JuntaMensagens::Ficheiro(const PedidoFicheiro& pedido) { return anterior->Ficheiro(pedido); }
bool JuntaMensagens::AbrirUrl(const QString& url) { return anterior->AbrirUrl(url); }
void JuntaMensagens::Recusa(IconeCaixa i, const QString& t, const QString& texto) { anterior->Recusa(i, t, texto); }

namespace {
bool Digito(QChar c) { return c >= u'0' && c <= u'9'; }

// Where a number of t starts at i: a digit, or a minus sign before one that ends no word.
bool ComecaNumero(const QString& t, qsizetype i) {
  if (Digito(t[i])) return true;
  // A minus after a letter or digit is a hyphen. Example: "L-2" keeps '-' and changes only the 2,
  // while " -5" starts a number.
  return t[i] == u'-' && i + 1 < t.size() && Digito(t[i + 1]) && (i == 0 || !t[i - 1].isLetterOrNumber());
}

// The text with each run of digits (and a minus sign before it) as one '#'.
QString TextoSemNumeros(const QString& t) {
  QString k;
  k.reserve(t.size());
  // The decimal point is not a digit, so "1.5" becomes "#.#". Example: "Bar 12 at -3.5" becomes
  // "Bar # at #.#", so texts that differ only in their numbers share one key.
  for (qsizetype i = 0; i < t.size();) {
    if (!ComecaNumero(t, i)) {
      k += t[i++];
      continue;
    }
    ++i;
    while (i < t.size() && Digito(t[i])) ++i;
    k += u'#';
  }
  return k;
}

// What a text's numbers name: its words from the first with a digit to the last,
// without the punctuation that ends the sentence ("5", "L2", "(1.000,2.000,0.000)").
QString NomeNoTexto(const QString& t) {
  qsizetype a = 0, b = t.size() - 1;
  while (a < t.size() && !Digito(t[a])) ++a;
  if (a == t.size()) return {};
  while (!Digito(t[b])) --b;
  while (a > 0 && !t[a - 1].isSpace()) --a;
  while (b + 1 < t.size() && !t[b + 1].isSpace()) ++b;
  QString n = t.mid(a, b - a + 1);
  while (!n.isEmpty() && QStringLiteral(",;:!?.").contains(n.back())) n.chop(1);
  constexpr qsizetype Maximo = 80;
  if (n.size() > Maximo) n = n.left(Maximo) + QStringLiteral("...");
  return n;
}
}  // namespace

ContaMensagens::ContaMensagens() : anterior(&caixas()), destino(anterior) {
  while (auto* c = dynamic_cast<ContaMensagens*>(destino)) destino = c->destino;
  DefineCaixas(this);
}

ContaMensagens::~ContaMensagens() {
  DefineCaixas(anterior);
  const QString resumo = TextoResumo();
  if (resumo.isEmpty()) return;
  IconeCaixa icone = IconeCaixa::Nenhum;
  QString titulo;
  bool primeiro = true;
  for (const Tipo& t : tipos) {
    // The summary covers only kinds with more occurrences than were shown. Its icon is the
    // strongest among them, and its title comes from the first such kind.
    if (t.vezes == t.mostradas) continue;
    if (Gravidade(t.icone) > Gravidade(icone)) icone = t.icone;
    if (primeiro) titulo = t.titulo;
    primeiro = false;
  }
  try {
    destino->Mensagem(icone, titulo, resumo);
  } catch (...) {
    // The command has ended; a box that fails now must not end the program.
  }
}

void ContaMensagens::Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) {
  MensagemDe(icone, titulo, texto, QString());
}

void ContaMensagens::MensagemDe(IconeCaixa icone, const QString& titulo, const QString& texto, const QString& nome,
                                const QString& molde) {
  // A wording is kept apart from the plain texts by a first character no text has.
  const QString chave = molde.isEmpty() ? TextoSemNumeros(texto) : QChar(u'\x1f') + TextoSemNumeros(molde);
  auto it = indice.constFind(chave);
  std::size_t i = 0;
  if (it == indice.cend()) {
    i = tipos.size();
    indice.insert(chave, int(i));
    // A new kind keeps the first text, icon and title it was seen with.
    Tipo novo;
    novo.texto = texto;
    novo.icone = icone;
    novo.titulo = titulo;
    tipos.push_back(std::move(novo));
  } else {
    i = std::size_t(*it);
  }
  Tipo& t = tipos[i];
  ++t.vezes;
  if (Gravidade(icone) > Gravidade(t.icone)) t.icone = icone;
  const QString n = nome.isEmpty() ? NomeNoTexto(texto) : nome;
  if (!n.isEmpty() && !t.vistos.contains(n)) {
    // Up to NomesDitos distinct names are kept for the summary. A further new name only sets
    // maisNomes.
    if (t.nomes.size() < NomesDitos) {
      t.nomes << n;
      t.vistos.insert(n);
    } else {
      t.maisNomes = true;
    }
  }
  // Each kind shows at most Mostradas messages per round. Later ones are only counted, for the
  // summary.
  if (t.nestaVolta >= Mostradas) return;
  ++t.nestaVolta;
  ++t.mostradas;
  destino->Mensagem(icone, titulo, texto);
}

void ContaMensagens::NovaVolta() {
  // This is called before each entry or file choice, so after every user input each kind may show
  // a fresh batch.
  for (Tipo& t : tipos) t.nestaVolta = 0;
}

QString ContaMensagens::TextoResumo() const {
  QStringList partes;
  for (const Tipo& t : tipos) {
    if (t.vezes == t.mostradas) continue;
    QString p = t.texto + QStringLiteral("\n") +
                QStringLiteral("%1 times in all, %2 shown one by one.").arg(t.vezes).arg(t.mostradas);
    if (!t.nomes.isEmpty())
      p += QStringLiteral("\nThe first: ") + t.nomes.join(QStringLiteral("; ")) +
           (t.maisNomes ? QStringLiteral("; ...") : QStringLiteral("."));
    partes << p;
  }
  return partes.join(QStringLiteral("\n\n"));
}

RespostaCaixa ContaMensagens::Pergunta(IconeCaixa i, const QString& t, const QString& texto, BotoesCaixa b) {
  return destino->Pergunta(i, t, texto, b);
}
std::optional<QString> ContaMensagens::Entrada(const QString& t, const QString& prompt, const QString& defeito) {
  NovaVolta();
  return destino->Entrada(t, prompt, defeito);
}
std::optional<QString> ContaMensagens::Ficheiro(const PedidoFicheiro& pedido) {
  NovaVolta();
  return destino->Ficheiro(pedido);
}
bool ContaMensagens::AbrirUrl(const QString& url) { return destino->AbrirUrl(url); }

void MensagemSobre(IconeCaixa icone, const QString& texto, const QString& nome) {
  // Under a counter the name is given explicitly. Otherwise the message is shown plainly.
  if (auto* c = dynamic_cast<ContaMensagens*>(&caixas()))
    c->MensagemDe(icone, QString(), texto, nome);
  else
    caixas().Mensagem(icone, QString(), texto);
}

QString TextoNomeado(const QString& molde, const QStringList& nomes) {
  QString t;
  t.reserve(molde.size() + 16 * nomes.size());
  for (qsizetype i = 0; i < molde.size(); ++i) {
    // %1..%9 take nomes[0..8]. Example: "Bar %1 meets %2" with {"L2"} gives "Bar L2 meets %2",
    // because a placeholder with no name stays literal.
    if (molde[i] == u'%' && i + 1 < molde.size() && molde[i + 1] >= u'1' && molde[i + 1] <= u'9') {
      const qsizetype k = molde[i + 1].unicode() - u'1';
      if (k < nomes.size()) {
        t += nomes[k];
        ++i;
        continue;
      }
    }
    t += molde[i];
  }
  return t;
}

void MensagemNomeada(IconeCaixa icone, const QString& molde, const QStringList& nomes) {
  const QString texto = TextoNomeado(molde, nomes);
  // The names, joined with " / ", form one name entry, and the wording is the key, so differing
  // names still count as one kind.
  if (auto* c = dynamic_cast<ContaMensagens*>(&caixas()))
    c->MensagemDe(icone, QString(), texto, nomes.join(QStringLiteral(" / ")), molde);
  else
    caixas().Mensagem(icone, QString(), texto);
}
