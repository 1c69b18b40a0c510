// Slab design window (Form11).
#include "design_slabs/ui/Dim_Placas.h"

#include "workspace/core/EstadoWorkspace.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[11]); }
