// Progress window of the analysis (Form9).
#include "analysis/ui/Form9_Unit.h"

#include "workspace/core/EstadoWorkspace.h"

TForm9* Form9 = nullptr;

TForm9::TForm9(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[9]); }
