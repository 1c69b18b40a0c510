// The text exports of the analysis ("PropElm.txt", "List.txt"): lines in the
// single-byte Latin-1 code page, each ended by CR LF, written through the
// checked write of the document module.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The bytes of the lines, each followed by CR LF (characters outside Latin-1 as "?").
QByteArray BytesLinhas(const QStringList& linhas);
// Writes the lines to the file (created anew). On failure an error box names the
// path and the reason, any old file stays, and the answer is false.
bool EscreveLinhasTexto(const QString& caminho, const QStringList& linhas);
