// Opening window (Form15).
#include "app/Intro.h"

#include "workspace/core/EstadoWorkspace.h"

TForm15* Form15 = nullptr;

TForm15::TForm15(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[15]); }
