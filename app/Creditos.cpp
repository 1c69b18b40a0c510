// Credits window (Form16).
#include "app/Creditos.h"

#include "workspace/core/EstadoWorkspace.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[16]); }
