// "Plot Properties": the geometry and section values of every bar of the
// calculation list and the restraints of every support, as "PropElm.txt" in the
// working folder.
#pragma once

#include "workspace/core/Registos.h"

#include <QStringList>

// The lines of the file for the list: four per bar, an empty line, four per
// support (continuous supports are not written).
QStringList LinhasPropriedades(Aponta Lista);
// Writes PastaTemporaria + "PropElm.txt" from ListaCalculo; false after an error box.
bool ExportaPropriedades();
