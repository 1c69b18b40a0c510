// Empty window kept for the earthquake unit; never shown (Form8).
#include "analysis/ui/Sismo.h"

#include "workspace/core/EstadoWorkspace.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[8]); }
