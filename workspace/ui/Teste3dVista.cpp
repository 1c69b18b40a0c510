// Main window's view commands: the angle scroll bars, wheel zoom, Extents, Origin,
// Scale, the "Projecting" and "Layer" switches, the layer list and the 3-D design view.
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "design_frames/ui/Dim_Betao.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/ComandosVista.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/Janelas.h"

#include "workspace/core/Rato.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {
void MudaAngulos(TForm1& f) {
  const int H = f.ScrollBar1->value();
  const int V = f.ScrollBar2->value();
  MudaAngulosVista(Vista, H, V);
  f.ListBox1->clear();
  f.ListBox1->addItem(TextoAngulos(H, V));
  f.ProjectaPontos();
  f.SeleccionaBox(CantoBox1, CantoBox2, true);
}
}  // namespace

void TForm1::ScrollBar1Change(QObject*) { MudaAngulos(*this); }
void TForm1::ScrollBar2Change(QObject*) { MudaAngulos(*this); }

void TForm1::FormMouseWheelDown(QObject*) {
  EscalaDesenho = EscalaRodaBaixo(EscalaDesenho);
  ProjectaPontos();
}

void TForm1::FormMouseWheelUp(QObject*) {
  EscalaDesenho = EscalaRodaCima(EscalaDesenho);
  ProjectaPontos();
}

void TForm1::ExtentsClick(QObject*) {
  AjustaExtents(Vista, EscalaDesenho, ImagemDesenho.width(), ImagemDesenho.height());
  ProjectaPontos();
}

void TForm1::Origem1Click(QObject*) {
  MensagemInfo(QStringLiteral(
      "Changing the origin allows, without projecting button, visualize only elements on the plane tangent "
      "from circunference given by the point of origin!"));
  const QString titulo = QStringLiteral("Insert");
  // A coordinate the view cannot use is refused at once, and Cancel on any prompt
  // ends the command: either way the origin stays.
  double xyz[3];
  const char* eixos[3] = {"Insert x :", "Insert y :", "Insert z :"};
  for (int i = 0; i < 3; ++i) {
    const double defeito = i == 0 ? 1 : 0;
    const auto texto = caixas().Entrada(titulo, QLatin1String(eixos[i]), QString::number(defeito));
    if (!texto) return;  // Cancel ends the command; the origin stays
    const auto v = LerCoordenadaOrigem(texto, defeito);
    if (!v) {
      MensagemErro(QStringLiteral("Value Error!"));
      return;
    }
    xyz[i] = *v;
  }
  Vista.OrigemVista = Ponto{xyz[0], xyz[1], xyz[2]};
  ScrollBar1Change(ScrollBar1);
  ScrollBar2Change(ScrollBar2);
  ProjectaPontos();
}

void TForm1::Escala1Click(QObject*) {
  const auto texto = caixas().Entrada(QStringLiteral("Scale"), QStringLiteral("Inser Scale:"), TextoEscala(EscalaDesenho));
  if (!texto) return;  // cancelled: the scale stays
  if (!LerEscala(*texto, EscalaDesenho)) MensagemErro(QStringLiteral("Value Error!"));
}

void TForm1::ProjectarClick(QObject*) { ProjectaPontos(); }
void TForm1::Projectar1Click(QObject*) { Projectar->setChecked(!Projectar->isChecked()); }

void TForm1::LayerButtonClick(QObject*) {
  CheckListBox1->clear();
  ProjectaPontos();
}
void TForm1::Layer1Click(QObject*) { LayerButton->setChecked(!LayerButton->isChecked()); }

void TForm1::CheckListBox1Click(QObject*) {
  if (LayerButton->isChecked()) ProjectaPontos();
  MensagemInfo(QStringLiteral("The elements only visible by story, need to select story and type of element!"));
}

void TForm1::ViewButtonClick(QObject*) {
  if (!EstruturaPreparada) {
    EsqueceDimensionamentos();  // the copy made here is not the one any design was made on
    CopiaEstrutura();
    passosAnalise().VerificaEstrutura();
  }
  if (Form10) {
    Form10->DimensionaButton->setEnabled(false);
    Form10->DxfButton->setEnabled(false);
    Form10->RadioButton1->setChecked(true);
    for (QCheckBox* c : {Form10->CheckBox1, Form10->CheckBox2, Form10->CheckBox3, Form10->CheckBox4,
                         Form10->CheckBox5, Form10->CheckBox6, Form10->CheckBox7})
      c->setEnabled(false);
  }
  BetaoArmado1Click(BetaoButton);
}
