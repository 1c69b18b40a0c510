// Column window (Form12).
#include "design_slabs/ui/Dim_Pilares.h"

#include "workspace/core/EstadoWorkspace.h"

TForm12* Form12 = nullptr;

TForm12::TForm12(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[12]); }
