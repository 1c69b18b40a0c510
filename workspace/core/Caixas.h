// The one seam for message, question and input boxes, file dialogs and opening a
// URL: the program installs the Qt version, tests install a scripted one.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

enum class IconeCaixa { Nenhum, Erro, Informacao, Aviso, Pergunta };
enum class BotoesCaixa { Ok, OkCancel, YesNo, YesNoCancel, NoOk, OkAbort };
enum class RespostaCaixa { Ok, Cancel, Yes, No, Abort };

struct PedidoFicheiro {
  QString titulo;
  QString filtro;       // e.g. "Trelix files (*.trx)"
  QString pasta;        // starting folder or file
  bool gravar = false;  // save dialog
  bool qualquer = false;  // accept a name that does not exist (open dialog in any-file mode)
};

class Caixas {
 public:
  virtual ~Caixas() = default;
  // Message box with one OK button.
  virtual void Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) = 0;
  // Question with OK/Cancel, Yes/No, Yes/No/Cancel, No/OK or OK/Abort.
  virtual RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto,
                                 BotoesCaixa botoes) = 0;
  // Input box: the text typed, or nothing when cancelled.
  virtual std::optional<QString> Entrada(const QString& titulo, const QString& prompt,
                                         const QString& defeito) = 0;
  // Open or save file dialog: the chosen path, or nothing when cancelled.
  virtual std::optional<QString> Ficheiro(const PedidoFicheiro& pedido) = 0;
  // Shows url with the desktop's handler; false when nothing could show it.
  virtual bool AbrirUrl(const QString& url) = 0;
  // A box that refuses what the user has just typed or chosen, so that the prompt
  // asked again says why: shown at once, even where boxes are gathered.
  virtual void Recusa(IconeCaixa icone, const QString& titulo, const QString& texto) { Mensagem(icone, titulo, texto); }
};

// The boxes in use (never null once the program or a test has installed one).
Caixas& caixas();
// Installs c (not owned); returns the previous one.
Caixas* DefineCaixas(Caixas* c);

// Shorthands.
inline void MensagemErro(const QString& texto) { caixas().Mensagem(IconeCaixa::Erro, QString(), texto); }
inline void MensagemInfo(const QString& texto) { caixas().Mensagem(IconeCaixa::Informacao, QString(), texto); }
// The error box that says why a prompt's answer is refused, before it is asked again.
inline void RecusaResposta(const QString& texto) { caixas().Recusa(IconeCaixa::Erro, QString(), texto); }

// While one lives, the message boxes of a press are gathered instead of shown one
// after another (questions, inputs, file dialogs and the refusals of an answer
// still reach the user at once);
// when it goes they are shown once: a single message as it was, several in one box
// that lists them, each distinct text once with how many times it came. `lista` (a
// design window's message list), if given, receives them all as well, so that they
// stay readable after the box. One inside another hands its messages to the outer.
class JuntaMensagens final : public Caixas {
 public:
  explicit JuntaMensagens(std::function<void(const QString&)> lista = {});
  ~JuntaMensagens() override;
  JuntaMensagens(const JuntaMensagens&) = delete;
  JuntaMensagens& operator=(const JuntaMensagens&) = delete;

  void Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) override;
  RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa botoes) override;
  std::optional<QString> Entrada(const QString& titulo, const QString& prompt, const QString& defeito) override;
  std::optional<QString> Ficheiro(const PedidoFicheiro& pedido) override;
  bool AbrirUrl(const QString& url) override;
  void Recusa(IconeCaixa icone, const QString& titulo, const QString& texto) override;

  int Quantas() const { return int(textos.size()); }
  // The text of the one box for the messages gathered (empty when none).
  QString TextoFinal() const;

  // Distinct texts a box lists at most before it says how many more there were.
  static constexpr int MaximoLinhas = 20;

 private:
  QString Linha(qsizetype i) const;  // text i with its count
  Caixas* anterior;
  std::function<void(const QString&)> lista;
  QStringList textos;  // distinct texts in order of arrival
  QList<int> vezes;    // how many times each came
  IconeCaixa icone = IconeCaixa::Nenhum;
  QString titulo;
  int total = 0;
};

// One command's message boxes, so that a flood of one message is said once: the
// first `Mostradas` boxes of a text reach the user as they come, later boxes of
// that text are only counted, and when the command ends one box says, for each
// text, how many times it came and the first records it named. Texts that differ
// only in their numbers count as one text, and their numbers name the records; a
// box that names a record (MensagemNomeada) counts by its wording, whatever the name.
// Questions, inputs, file dialogs and URLs reach the user at once, and the order of
// what is shown is kept. A box that answers what the user typed or chose (an input
// box or a file dialog came since the last box of its text) is shown again, up to
// `Mostradas` more: a command that asks until the answer is valid says why each
// time. One made while another lives counts its own command's boxes and shows them
// past the other (a command run inside another's box).
class ContaMensagens final : public Caixas {
 public:
  ContaMensagens();
  ~ContaMensagens() override;
  ContaMensagens(const ContaMensagens&) = delete;
  ContaMensagens& operator=(const ContaMensagens&) = delete;

  void Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) override;
  // A box about one record (a bar, a floor edge): `nome` names it in the count. With
  // `molde`, the box counts with the others of that wording (see MensagemNomeada) rather
  // than with those of its text.
  void MensagemDe(IconeCaixa icone, const QString& titulo, const QString& texto, const QString& nome,
                  const QString& molde = QString());
  RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa botoes) override;
  std::optional<QString> Entrada(const QString& titulo, const QString& prompt, const QString& defeito) override;
  std::optional<QString> Ficheiro(const PedidoFicheiro& pedido) override;
  bool AbrirUrl(const QString& url) override;

  // The text of the closing box (empty when every box was shown).
  QString TextoResumo() const;

  static constexpr int Mostradas = 3;   // boxes of one text shown one by one
  static constexpr int NomesDitos = 10;  // distinct names the closing box gives per text

 private:
  struct Tipo {
    QString texto;  // the first text that came
    IconeCaixa icone = IconeCaixa::Nenhum;
    QString titulo;
    int vezes = 0;
    int mostradas = 0;   // shown in all
    int nestaVolta = 0;  // shown since the user last typed or chose
    QStringList nomes;     // the first distinct names
    QSet<QString> vistos;  // those names, to skip repeats
    bool maisNomes = false;  // a further distinct name came
  };
  void NovaVolta();  // the user typed or chose: boxes are shown again
  Caixas* anterior;
  Caixas* destino;  // the boxes shown: the first below that is not a counter
  std::vector<Tipo> tipos;
  QHash<QString, int> indice;  // text with its numbers masked, or its wording -> tipos
};

// A message box about one record of the command that runs (a bar, a floor edge):
// shows `texto`; `nome` names the record when a flood of this text is counted.
void MensagemSobre(IconeCaixa icone, const QString& texto, const QString& nome);
// A message box whose text names records (a floor, a bar, a support, a footing):
// `molde` is its fixed wording with %1, %2 ... where the names stand. A flood of it
// is counted by that wording whatever the names, which name the records in the count.
void MensagemNomeada(IconeCaixa icone, const QString& molde, const QStringList& nomes);
// The text of `molde` with its names in place (a name's own '%' is kept as it is).
QString TextoNomeado(const QString& molde, const QStringList& nomes);
