// Main window's 3D view: its start values and the redraw that shows the model in
// Image1 and keeps the layer list CheckListBox1 in step with the view state.
#include "workspace/core/EstadoVista.h"
#include "workspace/core/Projeccao.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QListWidgetItem>
#include <QSignalBlocker>

namespace {
// The window's controls are what the engineer sets: their state goes into the view
// state before each redraw. A layer list that differs in length from the view's
// (the "Layer" switch empties it) replaces the view's.
void LeControlos(const TForm1& f) {
  Vista.AnguloH = f.ScrollBar1->value();
  Vista.AnguloV = f.ScrollBar2->value();
  Vista.Projectar = f.Projectar->isChecked();
  Vista.LayerButton = f.LayerButton->isChecked();
  const int n = f.CheckListBox1->count();
  if (static_cast<std::size_t>(n) != Vista.Camadas.size()) Vista.Camadas.clear();
  for (int i = 0; i < n; ++i) {
    const QListWidgetItem* item = f.CheckListBox1->item(i);
    const bool marcado = item->checkState() == Qt::Checked;
    if (static_cast<std::size_t>(i) < Vista.Camadas.size())
      Vista.Camadas[static_cast<std::size_t>(i)].Marcado = marcado;
    else
      Vista.Camadas.push_back(ItemCamada{item->text(), marcado});
  }
}

// Items that the redraw added are appended to the list control, unticked.
void MostraCamadas(const TForm1& f) {
  const QSignalBlocker bloqueio(f.CheckListBox1);
  for (std::size_t i = static_cast<std::size_t>(f.CheckListBox1->count()); i < Vista.Camadas.size(); ++i) {
    auto* item = new QListWidgetItem(Vista.Camadas[i].Texto, f.CheckListBox1);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Vista.Camadas[i].Marcado ? Qt::Checked : Qt::Unchecked);
  }
}
}  // namespace

void TForm1::IniciaVista() {
  const std::vector<ItemCamada> camadas = Vista.Camadas;
  Vista = EstadoVista{};
  Vista.Camadas = camadas;
  Vista.Projectar = Projectar->isChecked();
  Vista.LayerButton = LayerButton->isChecked();
}

void TForm1::LeVista() { LeControlos(*this); }

void TForm1::ProjectaPontos() {
  LeControlos(*this);
  ::ProjectaPontos(ImagemDesenho, ImagemDesenho.width(), ImagemDesenho.height());
  // Whatever is selected is drawn so: no redraw leaves a selection unseen.
  RealcaSeleccao(ImagemDesenho);
  MostraCamadas(*this);
  MostraDesenho();
}
