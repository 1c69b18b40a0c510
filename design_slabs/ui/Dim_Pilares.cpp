// Column window (Form12).
#include "design_slabs/ui/Dim_Pilares.h"

#include "design_frames/core/DesenhoFolhas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"

#include <numbers>

TForm12* Form12 = nullptr;

namespace {
JanelaDimensionamento::Configuracao ConfiguracaoForm12() {
  JanelaDimensionamento::Configuracao c;
  c.tituloEscala = QStringLiteral("Escala");
  c.promptEscala = QStringLiteral("Escala [pixeis/metro], Limite[10,500] ?");
  c.angulo2Inicial = QStringLiteral("40");
  c.angulos = false;
  c.resize = false;
  c.folhas = false;
  c.sentidoRoda = 0;
  c.meioArmaPan = false;
  c.meioPan = false;
  c.rodaRedesenha = false;
  c.radioRedesenha = false;
  return c;
}
}  // namespace

TForm12::TForm12(QWidget* parent) : JanelaDimensionamento(ConfiguracaoForm12(), parent) {
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(TitulosForms[12]);
  resize(880, 560);
  Label3 = new QLabel(this);
  Label4 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label4->setObjectName(QStringLiteral("Label4"));
  Label2->setGeometry(720, 130, 150, 20);
  Label3->setGeometry(720, 152, 150, 20);
  Label4->setGeometry(720, 174, 150, 20);
}

void TForm12::Sai() { FechaDimensionamentoPilares(); }

void TForm12::DepoisDaEscala() {
  // The view axes of the reference element (the first record of the selection).
  MTX3D M;
  Eixos3D(M, 0, 0, 0);
  if (Aponta r = ListaSeleccao; r && r->Next) {
    double a1, a2;
    DeterminaAng(r->Pontos1, r->Pontos2, a1, a2);
    Eixos3D(M, a1, a2, r->Ang * std::numbers::pi / 180.0);
  }
  QLabel* const linhas[] = {Label2, Label3, Label4};
  for (int i = 1; i <= 3; ++i)
    linhas[i - 1]->setText(ValorToStr(M[i][1]) + QStringLiteral(",") + ValorToStr(M[i][2]) + QStringLiteral(",") +
                           ValorToStr(M[i][3]));
}

void TForm12::Desenha() {
  DesenhaFolhaPilares(FolhasPilares, 1, ImagemFolha, DeslocamentoXDim, DeslocamentoYDim, EscalaDimensionamento);
  Mostra(ImagemFolha);
}
