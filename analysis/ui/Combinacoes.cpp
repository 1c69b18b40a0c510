// Load combinations dialog (Form6).
#include "analysis/ui/Combinacoes.h"

#include "workspace/core/EstadoWorkspace.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[6]); }
