// The program folder from the program's settings.
#include "workspace/core/PastaPrograma.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString LePastaPrograma() {
  const QSettings definicoes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trelix"),
                             QStringLiteral("Trelix"));
  QString pasta = definicoes.value(QStringLiteral("Settings/Path")).toString();
  // A missing key reads as an empty string, so it also takes the default; mkpath makes any missing
  // parent folders as well.
  if (pasta.isEmpty()) {
    pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trelix");
    QDir().mkpath(pasta);
  }
  // Added only when absent, so "x" and "x/" both give "x/".
  if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  return pasta;
}

QString CaminhoAjuda(const QString& pastaExecutavel) {
  const QString pagina = QStringLiteral("2012.d.Helper/index.en.htm");
  const QDir pasta(pastaExecutavel);
  const QString lugares[] = {pasta.filePath(pagina), pasta.filePath(QStringLiteral("../share/trelix/") + pagina)};
  for (const QString& l : lugares)
    if (QFileInfo(l).isFile()) return QDir::cleanPath(l);
  return QDir::cleanPath(lugares[0]);
}
