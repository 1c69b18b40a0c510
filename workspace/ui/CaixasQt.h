// The program's boxes: Qt message, question and input boxes, file dialogs and the
// desktop's browser, behind the Caixas seam.
#pragma once

#include "workspace/core/Caixas.h"

class QFileDialog;

class CaixasQt : public Caixas {
 public:
  void Mensagem(IconeCaixa icone, const QString& titulo, const QString& texto) override;
  RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa botoes) override;
  std::optional<QString> Entrada(const QString& titulo, const QString& prompt, const QString& defeito) override;
  std::optional<QString> Ficheiro(const PedidoFicheiro& pedido) override;
  bool AbrirUrl(const QString& url) override;
};

// The file dialogs' own labels: accept "&Open" (or "&Save" for a save dialog),
// reject "&Cancel", and " Files Types", " Files", " Drives" for the file-type,
// file-name and look-in labels.
void RotulaDialogoFicheiro(QFileDialog& d, bool gravar);
