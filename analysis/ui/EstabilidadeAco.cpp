// "Steel Stability" of the main window: asks which bars, lists the check of every
// steel bar, colours each checked bar by its utilisation and offers "List.txt".
#include "workspace/ui/Teste3d.h"

#include "analysis/core/EstabilidadeAco.h"
#include "analysis/core/EstadoAnalise.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QListWidget>
#include <QPainter>
#include <cmath>
#include <optional>

void TForm1::VerificaEstabilidadeAco() {
  ListBox1->clear();
  MensagemInfo(QStringLiteral("STABILITY ANALYSIS: Buckling, Lateral Buckling And Torsional at direction z-z"));
  const bool todos = caixas().Pergunta(IconeCaixa::Informacao, QString(),
                                       QStringLiteral("View all elements, Yes | Only selected, No?"),
                                       BotoesCaixa::YesNo) == RespostaCaixa::Yes;
  LeVista();
  const double passo = EscalaDesenho > 0 && std::isfinite(EscalaDesenho) ? 1.0 / EscalaDesenho : 0.0;
  const NumeracaoBarras numeros(ListaCalculo);
  // The list names a bar by the number the view shows for it.
  const NumeracaoVista numerosVista(ListaModelo, ListaCalculo);
  CorridaAco corrida;
  bool algumaVerificada = false;
  std::optional<QPainter> p;
  if (!ImagemDesenho.isNull()) p.emplace(&ImagemDesenho);
  for (Aponta e = todos ? ListaCalculo : ListaSeleccao; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    int numero = 0;
    try {
      numero = numeros.Numero(e);
    } catch (const FalhaNumerica&) {
      continue;  // a bar without finite ends has no results
    }
    if (numero < 1) continue;
    const ResultadoAco r = VerificaBarraAco(*e, numero, passo, corrida, numerosVista.Numero(e));
    algumaVerificada = algumaVerificada || r.Verificada;
    ListBox1->addItems(r.Linhas);
    if (r.Colorir && p) DesenhaUtilizacao(*p, *e, 100, 100 * r.u);
  }
  p.reset();
  if (!algumaVerificada) {
    // Nothing to list and nothing to save.
    MensagemInfo(QStringLiteral("No steel members with a catalogue section"));
    MostraDesenho();
    return;
  }
  ListBox1->addItems(FechoVerificacaoAco(corrida));
  if (caixas().Pergunta(IconeCaixa::Informacao, QString(),
                        QStringLiteral("Create file with values of analysis [List.txt] ?"),
                        BotoesCaixa::NoOk) == RespostaCaixa::Ok) {
    QStringList linhas;
    for (int i = 0; i < ListBox1->count(); ++i) linhas << ListBox1->item(i)->text();
    GravaListaAco(linhas);
  }
  MostraDesenho();
}
