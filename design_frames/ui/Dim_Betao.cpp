// Reinforced-concrete frame design window (Form10).
#include "design_frames/ui/Dim_Betao.h"

#include "workspace/core/EstadoWorkspace.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[10]); }
