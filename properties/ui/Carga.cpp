// Distributed-load dialog (Form4).
#include "properties/ui/Carga.h"

#include "workspace/core/EstadoWorkspace.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[4]); }
