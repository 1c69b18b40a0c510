// Where the program keeps its own files (the configuration among them) and where
// the files shipped with it are.
#pragma once

#include <QString>

// The program folder, ending in "/": the value "Settings/Path" of the settings of
// organisation and application "Trelix" (user file, then the system's), read only;
// when missing or empty, the user's data folder + "Trelix/", created.
QString LePastaPrograma();

// The help page shipped with the program, "2012.d.Helper/index.en.htm" in the
// program's data folder: the executable's own folder in a build tree, "share/trelix"
// beside its "bin" once installed. The first of these that exists; when none does,
// the first place looked at.
QString CaminhoAjuda(const QString& pastaExecutavel);
