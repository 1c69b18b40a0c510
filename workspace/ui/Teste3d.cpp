// Main window (Form1).
#include "workspace/ui/Teste3d.h"

#include "workspace/core/EstadoWorkspace.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) { setWindowTitle(TitulosForms[1]); }
