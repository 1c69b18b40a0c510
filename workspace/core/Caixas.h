// The one seam for message, question and input boxes, file dialogs and opening a
// URL: the program installs the Qt version, tests install a scripted one.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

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
  virtual void AbrirUrl(const QString& url) = 0;
};

// The boxes in use (never null once the program or a test has installed one).
Caixas& caixas();
// Installs c (not owned); returns the previous one.
Caixas* DefineCaixas(Caixas* c);

// Shorthands.
inline void MensagemErro(const QString& texto) { caixas().Mensagem(IconeCaixa::Erro, QString(), texto); }
inline void MensagemInfo(const QString& texto) { caixas().Mensagem(IconeCaixa::Informacao, QString(), texto); }
