// Latin-1, CR LF text files of the analysis.
#include "analysis/core/FicheiroTexto.h"

#include "workspace/core/Caixas.h"
#include "workspace/core/Documento.h"

QByteArray BytesLinhas(const QStringList& linhas) {
  QByteArray b;
  for (const QString& l : linhas) {
    QString s = l;
    for (QChar& c : s)
      if (c.unicode() > 0xFF) c = QLatin1Char('?');
    b += s.toLatin1();
    // Every line, the last included, ends in CR LF; an empty list gives an empty file.
    b += "\r\n";
  }
  return b;
}

bool EscreveLinhasTexto(const QString& caminho, const QStringList& linhas) {
  QString erro;
  if (EscreveFicheiroSeguro(caminho, BytesLinhas(linhas), erro)) return true;
  MensagemErro(QStringLiteral("Error on writing %1!\n%2").arg(caminho, erro));
  return false;
}
