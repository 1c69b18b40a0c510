// Result commands of the main window: "Enveloping", "Reactions" and the Diagrams
// menu (with the "Steel Stability" entry it shares). The analysis core computes;
// these handlers ask, list and draw over the view.
#include "workspace/ui/Teste3d.h"

#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Diagramas.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Rigidez.h"
#include "analysis/ui/Combinacoes.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/Glifos.h"
#include "workspace/ui/Janelas.h"

#include <QLocale>
#include <QPainter>
#include <cmath>

namespace {
// Shared message for when the results a command needs are not current: the Reactions command and
// the diagrams both show it.
void PedeResultados() { MensagemErro(QStringLiteral("Please Press Effort or Envelope!")); }
}  // namespace

// ---- Envelope ----
void TForm1::Envolvente1Click(QObject*) {
  // The menu entry acts only when Envolvente returns zero, which opens Form6 so combinations can
  // be entered; other results are not listed here, unlike the button handler below.
  if (Envolvente() == 0) {
    AbreJanelaA(Form6);
    MensagemInfo(QStringLiteral("After introduce combinations press Envelope again!"));
  }
}

void TForm1::EnvolventeButtonClick(QObject*) {
  if (!PortaoBotao(BotaoAnalise::Envolvente)) return;
  // n has three meanings: zero means no combinations, a positive value is the number of
  // combinations solved, and a negative value means nothing was calculated. For example, n = 4
  // with 12 elements counted by ContaElementos lists "Envelope: 4 combinations solved on 12
  // elements."
  const int n = Envolvente();
  if (n == 0) {
    ListBox1->addItem(QStringLiteral("Envelope: no combination to solve."));
    AbreJanelaA(Form6);
    MensagemInfo(QStringLiteral("After introduce combinations press Envelope again!"));
  } else if (n > 0) {
    ListBox1->addItem(QStringLiteral("Envelope: %1 combinations solved on %2 elements.")
                          .arg(n)
                          .arg(ContaElementos(ListaCalculo)));
  } else {
    ListBox1->addItem(QStringLiteral("Envelope: not calculated."));
  }
  // Zero counts as calculated too; only a negative n leaves EnvolventeCalculada as it was.
  if (n >= 0) EnvolventeCalculada = true;
}

// ---- Reactions ----
void TForm1::Reaccoes1Click(QObject*) {
  ListBox1->clear();
  // OK picks the reactions of the current efforts; Cancel picks the envelope's reactions, of which
  // only the maximum is listed.
  const bool unico = caixas().Pergunta(IconeCaixa::Informacao, QString(),
                                       QStringLiteral("Effort Reactions PRESS OK, or Envelope Reactions PRESS CANCEL?"),
                                       BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
  if (!unico) MensagemInfo(QStringLiteral("Envelope Reactions (Only Maximum Value)"));
  // Each choice needs its own results to be current: EsforcosActuais for efforts, EnvolventeActual
  // for the envelope. Otherwise the user is only told to press Effort or Envelope.
  if (unico ? !EsforcosActuais() : !EnvolventeActual()) {
    PedeResultados();
    return;
  }
  // The envelope's reactions make it the results on hand (the footing design reads
  // the same choice).
  if (!unico && !TomaEnvolvente()) return;
  std::vector<LinhaReaccao> R;
  try {
    // A local set of transformation matrices serves this computation; MatrizesT is left untouched.
    MTRZ_Type4 T;
    DeterminaT(T);
    R = unico ? ReaccoesApoios(ListaCalculo, T, EsforcosBarras) : ReaccoesEnvolvente(ListaCalculo, T, EsforcosCombinacoes);
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return;
  }
  ListBox1->addItem(QStringLiteral("[i]:=R1, R2, R3, M1, M2, M3"));
  QPainter p(&ImagemDesenho);
  PreparaPintor(p);
  int k = 0;
  // k counts supports in list order and is incremented before indexing, so R[0] is never read and
  // the k-th support takes R[k]. With R.size() = 4, only supports 1 to 3 are drawn and listed. The
  // loop also stops at the node with no successor.
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Apoio) continue;
    ++k;
    if (static_cast<size_t>(k) >= R.size()) break;
    const LinhaReaccao& r = R[static_cast<size_t>(k)];
    Apontar seta;
    seta.Tipos = Pontual;
    seta.Pontos1 = seta.Pontos2 = e->Pontos1;
    // Int[1..6] receive R1, R2, R3, M1, M2, M3, the order of the header line, so the reaction is
    // drawn as a point load.
    for (int j = 1; j <= 6; ++j) seta.Int[j] = r[static_cast<size_t>(j)];
    DesenhaCargaPontual(p, Vista, seta, Cores::VerdeEscuro);
    ListBox1->addItem(LinhaReaccoes(k, r, NumDecimais));
  }
  // The painter is ended before MostraDesenho, so the drawing on ImagemDesenho is complete when it
  // is shown.
  p.end();
  MostraDesenho();
}

// ---- Diagrams ----
void TForm1::EsforcoTransverso2Click(QObject* Sender) {
  // The "Steel Stability" entry shares this handler and is told apart only by its Sender.
  if (Sender && Sender == EstabilidadeAco1) {
    // As for a diagram, the bars' transformation matrices are rebuilt first, so that
    // they follow the calculation list for whatever reads them next.
    try {
      DeterminaT(MatrizesT);
    } catch (const FalhaNumerica& f) {
      MensagemErro(QString::fromStdString(f.what()));
      return;
    }
    VerificaEstabilidadeAco();
    return;
  }
  // Each menu entry maps to one diagram kind. Any other sender leaves DiagramaNenhum, and the
  // handler returns.
  int tipo = DiagramaNenhum;
  if (Sender == EsforcoAxial1) tipo = DiagramaEsforcoAxial;
  else if (Sender == EsforcoTransverso2) tipo = DiagramaEsforcoTransverso2;
  else if (Sender == EsforcoTransverso3) tipo = DiagramaEsforcoTransverso3;
  else if (Sender == MomentoFlector2) tipo = DiagramaMomentoFlector2;
  else if (Sender == MomentoFlector3) tipo = DiagramaMomentoFlector3;
  else if (Sender == MomentoTorsor1) tipo = DiagramaMomentoTorsor;
  else if (Sender == Deformada1) tipo = DiagramaDeformadaBarra;
  if (tipo == DiagramaNenhum) return;
  if (NumCasos == 0 && !TabelaEquacoes.empty()) return;  // an envelope without combinations
  if (!TabelaActual()) {
    PedeResultados();
    return;
  }
  try {
    DeterminaT(MatrizesT);
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return;
  }
  // k starts from FactorDeformada and stays local, so the stored factor does not change. The box
  // is asked again until it holds a finite number, and Cancel ends the command.
  double k = FactorDeformada;
  if (tipo == DiagramaDeformadaBarra) {
    for (;;) {
      const std::optional<QString> t = caixas().Entrada(QStringLiteral("Deformed"), QStringLiteral("Deformed factor"),
                                                         QString::number(k, 'f', 3));
      if (!t) return;
      bool ok = false;
      // The C locale always takes '.' as the decimal point: "1.5" is accepted, while "1,5" fails
      // and the box is asked again.
      const double v = QLocale::c().toDouble(t->trimmed(), &ok);
      if (ok && std::isfinite(v)) {
        k = v;
        break;
      }
    }
  }
  ListBox1->clear();
  const bool todos = caixas().Pergunta(IconeCaixa::Informacao, QString(),
                                       QStringLiteral("View all elements, Yes | Only selected, No?"),
                                       BotoesCaixa::YesNo) == RespostaCaixa::Yes;
  // pixel is 1/EscalaDesenho, so a scale that is zero, negative or NaN stops the command here; NaN
  // fails the "> 0" test.
  if (!(EscalaDesenho > 0) || !std::isfinite(EscalaDesenho)) return;
  LeVista();
  QPainter p(&ImagemDesenho);
  PreparaPintor(p);
  ContextoDiagrama ctx{p, Vista, MatrizesT};
  // A diagram scale that is not positive (NaN included) falls back to 50.
  ctx.escala = EscalaDiagrama > 0 ? EscalaDiagrama : 50;
  // One screen pixel in drawing units; for example, EscalaDesenho 20 gives 0.05.
  ctx.pixel = 1.0 / EscalaDesenho;
  try {
    DesenhaDiagramas(ctx, tipo, todos, k);
  } catch (const FalhaNumerica& f) {
    // The painter is closed before the error box, so no painter stays active on ImagemDesenho
    // while the box waits.
    p.end();
    MensagemErro(QString::fromStdString(f.what()));
    return;
  }
  p.setPen(QPen(Cores::Preto, 1));
  p.end();
  MostraDesenho();
}
