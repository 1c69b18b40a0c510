// Bar properties dialog (Form2).
#include "properties/ui/Geometria.h"

#include "workspace/core/EstadoWorkspace.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[2]); }
