// Main window: the File commands (New, Open, Save, Save As, recent documents) and
// Undo, copying the caption, the recent items and the message list in and out of
// the headless commands.
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/Desfazer.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <QAction>

namespace {
// A recent item's caption; "&" is doubled in the menu text so it shows as itself.
QString TextoItem(const QAction* a) { return a ? QString(a->text()).replace(QStringLiteral("&&"), QStringLiteral("&")) : QString(); }
void PoeItem(QAction* a, const QString& t) {
  if (a) a->setText(QString(t).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

JanelaDocumento LeJanela(const TForm1& f) {
  JanelaDocumento j;
  j.Titulo = f.windowTitle();
  j.Ler1 = TextoItem(f.Ler1);
  j.Ler2 = TextoItem(f.Ler2);
  return j;
}

void AplicaJanela(TForm1& f, const JanelaDocumento& j) {
  f.setWindowTitle(j.Titulo);
  PoeItem(f.Ler1, j.Ler1);
  PoeItem(f.Ler2, j.Ler2);
  if (j.LimparMensagens && f.ListBox1) f.ListBox1->clear();
  if (j.Redesenhar) f.ProjectaPontos();
}
}  // namespace

void TForm1::NovoDocumento() {
  SoltaFerramentas();
  EsqueceDimensionamentos();
}

void TForm1::MostraDocumentoLido() {
  // Before the window is shown (a document named at start) its picture does not yet
  // have its size: the fit waits for the window to be shown.
  if (isVisible() && !isMinimized()) {
    ExtentsClick(Extents);
    AjusteAoMostrar = false;
  } else {
    AjusteAoMostrar = true;
  }
}

void TForm1::Novo1Click(QObject*) {
  JanelaDocumento j = LeJanela(*this);
  if (ComandoNovo(j)) NovoDocumento();
  AplicaJanela(*this, j);
}

void TForm1::LoadButtonClick(QObject* Sender) {
  JanelaDocumento j = LeJanela(*this);
  bool lido = false;
  if (Sender && Sender == ComboBox1) {
    const std::optional<QString> caminho = DocumentoDaLinhaComando(ArgumentosPrograma);
    if (!caminho) return;
    lido = ComandoAbrir(j, caminho);
  } else {
    lido = ComandoAbrir(j);
  }
  if (lido) NovoDocumento();
  AplicaJanela(*this, j);
  if (lido) MostraDocumentoLido();
}

void TForm1::SaveButtonClick(QObject*) {
  JanelaDocumento j = LeJanela(*this);
  ComandoGuardar(j);
  AplicaJanela(*this, j);  // a save that went to another file (Save As) names it
}

bool TForm1::GuardarAs1Click(QObject*) {
  JanelaDocumento j = LeJanela(*this);
  const bool escrito = ComandoGuardarComo(j);
  AplicaJanela(*this, j);
  return escrito;
}

void TForm1::Ler1Click(QObject* Sender) {
  JanelaDocumento j = LeJanela(*this);
  const bool lido = ComandoLerRecente(j, Sender && Sender == Ler2 ? 2 : 1);
  if (lido) NovoDocumento();
  AplicaJanela(*this, j);
  if (lido) MostraDocumentoLido();
}

void TForm1::UndoButtonClick(QObject*) {
  const ResultadoDesfazer r = DesfazerUltimoGrupo();
  ListBox1->clear();
  ListBox1->addItems(r.linhas);
  if (r.redesenhar) ProjectaPontos();
}
