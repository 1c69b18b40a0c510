// Supports dialog (Form3).
#include "properties/ui/Apoios.h"

#include "workspace/core/EstadoWorkspace.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[3]); }
