// The program folder from the program's settings.
#include "workspace/core/PastaPrograma.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

QString LePastaPrograma() {
  const QSettings definicoes(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Trelix"),
                             QStringLiteral("Trelix"));
  QString pasta = definicoes.value(QStringLiteral("Settings/Path")).toString();
  if (pasta.isEmpty()) {
    pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trelix");
    QDir().mkpath(pasta);
  }
  if (!pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  return pasta;
}
