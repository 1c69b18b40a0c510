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

// New, Open and the recent items first ask about unsaved changes (GuardaAntesDeLargar);
// the command line's document at start does not.
// New: asks for a name (open dialog, any file), asks before replacing an existing
// file, writes an empty file and starts an empty model. True when done.
bool ComandoNovo(JanelaDocumento& j);
// Restart: asks about unsaved changes as New does, then starts an empty model with
// no document name, so that a later Save cannot write it over the document left.
// True when done.
bool ComandoReiniciar(JanelaDocumento& j);
// Open: the path given (command line) or the open dialog. The file is read whole
// first; only a good read replaces the model, the journal, the caption, the recent
// items and the stage flags. True when a document was read.
bool ComandoAbrir(JanelaDocumento& j, const std::optional<QString>& caminho = std::nullopt);
// Save over the document named by the caption, after confirmation. True when written.
bool ComandoGuardar(JanelaDocumento& j);
// Save As: save dialog, ".trx" rule, a question before an existing file is replaced,
// write; the caption names the file written.
// True when the file was written.
bool ComandoGuardarComo(JanelaDocumento& j);
// Whether the model differs from the document last opened, saved or made new
// (a model with nothing to save never does). Compares what the file would hold,
// so edits made in place by the dialogs count as well.
bool AlteracoesPorGuardar();
// Takes the present model as the one on disk (after a read or a write).
void MarcaModeloGuardado();
// Before the model is replaced or the program ends: with unsaved changes, asks
// pergunta (Yes/No, or Yes/No/Cancel with podeCancelar); Yes saves to the current
// document, or through Save As when none is named. False when the user cancelled
// or the save failed or was cancelled: the caller keeps the model.
bool GuardaAntesDeLargar(JanelaDocumento& j, const QString& pergunta, bool podeCancelar);
// The question asked before New, Open or a recent document replaces unsaved work.
QString PerguntaGuardarAntes();

// Recent item 1 or 2: read its path after confirmation (same all-or-nothing read
// as Open); the items do not move. True when a document was read.
bool ComandoLerRecente(JanelaDocumento& j, int item);
