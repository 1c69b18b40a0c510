// Where the program keeps its own files (the configuration among them).
#pragma once

#include <QString>

// The program folder, ending in "/": the value "Settings/Path" of the settings of
// organisation and application "Trelix" (user file, then the system's), read only;
// when missing or empty, the user's data folder + "Trelix/", created.
QString LePastaPrograma();
