// Footing design window (Form13).
#include "design_slabs/ui/Dim_Fundacoes.h"

#include "workspace/core/EstadoWorkspace.h"

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[13]); }
