// Floor dialog (Form7).
#include "properties/ui/Laje.h"

#include "workspace/core/EstadoWorkspace.h"

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[7]); }
