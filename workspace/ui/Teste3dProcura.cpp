// Main window: Find, Find Section and the "Cut" item of the view's context menu,
// thin calls into the headless find and clipboard functions.
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Procura.h"
#include "workspace/ui/Teste3d.h"

#include <QClipboard>
#include <QGuiApplication>

// Asks a bar's number, lists that bar in the message list, and adds its copy to the selection only
// when its layers are visible.
void TForm1::ProcurarClick(QObject*) {
  const auto resposta = caixas().Entrada(QStringLiteral("Search..."), QStringLiteral("Order of element?"),
                                         QStringLiteral("1"));
  if (!resposta) return;
  int n = 0;
  Apontar copia;
  // A text that is no bar number and a number with no bar both end here with one error.
  if (!LeNumeroBarra(*resposta, n) || !CopiaBarraN(n, copia)) {
    MensagemErro(QStringLiteral("Error value!"));
    return;
  }
  ListBox1->clear();
  ListBox1->addItems(LinhasBarra(copia));
  MensagemInfo(QStringLiteral("To select the element, should previous select layer!"));
  // A bar on a hidden layer stays listed but is neither selected nor drawn green.
  if (!BarraEmCamadasVisiveis(copia)) return;
  // AcrescentaNoFim returns the list's new end, kept for the next append.
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, copia);
  DesenhaSeleccaoVerde(ImagemDesenho);
  MostraDesenho();
}

void TForm1::FindSection1Click(QObject*) {
  const auto resposta =
      caixas().Entrada(QStringLiteral("Find..."), QStringLiteral("Section [m2]?"), QStringLiteral("0.04"));
  if (!resposta) return;
  double v = 0.0;
  if (!LerNumero(*resposta, v)) {
    MensagemErro(QStringLiteral("Value is incorrect!"));
    return;
  }
  // The count returned is shown even when it is zero.
  const int conta = SeleccionaPorSeccao(v);
  ListBox1->clear();
  ListBox1->addItem(QStringLiteral("Number of Elements = ") + QString::number(conta));
  DesenhaSeleccaoVerde(ImagemDesenho);
  MostraDesenho();
}

void TForm1::Teste1Click(QObject*) {
  // With nothing selected, or no last record, the clipboard keeps its text.
  if (!ListaSeleccao || !ListaSeleccao->Next) return;
  const Apontar* ultimo = FimListaSeleccao ? FimListaSeleccao->Last : nullptr;
  if (!ultimo) return;
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(TextoRegisto(*ultimo));
}
