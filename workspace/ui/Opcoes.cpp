// Options window (Form14).
#include "workspace/ui/Opcoes.h"

#include "workspace/core/EstadoWorkspace.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent) : QWidget(parent) { setWindowTitle(TitulosForms[14]); }
