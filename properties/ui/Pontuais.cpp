// Nodal-load dialog (Form5).
#include "properties/ui/Pontuais.h"

#include "workspace/core/EstadoWorkspace.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[5]); }
