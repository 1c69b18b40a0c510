// The File commands New, Open, Save, Save As and the recent documents, over the
// parts of the main window they read and change (caption, recent items, message
// list, redraw), so that the window only copies these in and out.
#pragma once

#include <QString>
#include <optional>

struct JanelaDocumento {
  QString Titulo;              // main window caption: the current document, or slot 1
  QString Ler1 = QStringLiteral("1.");  // recent items "1." + path, "2." + path
  QString Ler2 = QStringLiteral("2.");
  bool LimparMensagens = false;  // out: ListBox1 must be cleared
  bool Redesenhar = false;       // out: the view must be redrawn
};

// The filter of the document dialogs.
QString FiltroDocumentos();

// New: asks for a name (open dialog, any file), asks before replacing an existing
// file, writes an empty file and starts an empty model. True when done.
bool ComandoNovo(JanelaDocumento& j);
// Open: the path given (command line) or the open dialog. The file is read whole
// first; only a good read replaces the model, the journal, the caption, the recent
// items and the stage flags. True when a document was read.
bool ComandoAbrir(JanelaDocumento& j, const std::optional<QString>& caminho = std::nullopt);
// Save over the document named by the caption, after confirmation. True when written.
bool ComandoGuardar(JanelaDocumento& j);
// Save As: save dialog, ".trx" rule, write; the caption names the file written.
// True when the file was written.
bool ComandoGuardarComo(JanelaDocumento& j);
// Recent item 1 or 2: read its path after confirmation (same all-or-nothing read
// as Open); the items do not move. True when a document was read.
bool ComandoLerRecente(JanelaDocumento& j, int item);
