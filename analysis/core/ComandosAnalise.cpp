// The analysis commands of the main window, headless.
#include "analysis/core/ComandosAnalise.h"

#include "workspace/core/Rato.h"

#include "analysis/core/CargasGrelha.h"
#include "analysis/core/CargasSismo.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Rigidez.h"
#include "analysis/core/ToleranciaGeometria.h"
#include "analysis/core/VerificaEstrutura.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/core/Rato.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace {
PassosAnalise PassosIniciais() {
  PassosAnalise p;
  p.DividirLaje = [] { return DividirLaje(); };
  p.VerificaEstrutura = [] { return VerificaEstrutura1Click(); };
  p.GeraCargasPesoProprio = [] { GeraCargasPesoProprio(); };
  p.CalculaSismo = [] { CalculaSismo(ListaCalculo, MatrizesT); };
  return p;
}
bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool RegistoFinito(const Apontar& r) {
  if (!Finito(r.Pontos1) || !Finito(r.Pontos2) || !std::isfinite(r.Ang)) return false;
  for (double x : r.Int)
    if (!std::isfinite(x)) return false;
  return true;
}

// The first record of the calculation list that holds a number that is not finite,
// named for the message; empty when there is none. One walk of the list.
const char* const TiposRegisto[] = {"element", "support", "continuous support", "load", "node load",
                                    "combination", "floor", "floor load", "header", "footing"};

// The bars merged into their neighbours, for the one message that names them.
QString TextoBarrasFundidas(const std::vector<int>& n) {
  constexpr std::size_t kNomeadas = 20;
  QStringList nomes;
  for (std::size_t i = 0; i < n.size() && i < kNomeadas; ++i) nomes << QString::number(n[i]);
  if (n.size() > kNomeadas) nomes << QStringLiteral("%1 more").arg(n.size() - kNomeadas);
  const QString mm = QString::number(ToleranciaGeometria * 1000, 'g', 3);
  return n.size() == 1 ? QStringLiteral("Element %1 is shorter than %2 mm, the distance within which points are one "
                                        "node: it is merged into its neighbours!")
                             .arg(nomes.front(), mm)
                       : QStringLiteral("Elements %1 are shorter than %2 mm, the distance within which points are "
                                        "one node: they are merged into their neighbours!")
                             .arg(nomes.join(QStringLiteral(", ")), mm);
}

QString RegistoNaoFinito() {
  const auto& tipos = TiposRegisto;
  int registo = 0, elemento = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    ++registo;
    if (e->Tipos == Elmnt) ++elemento;
    if (RegistoFinito(*e)) continue;
    if (e->Tipos == Elmnt) return QStringLiteral("Element %1").arg(elemento);
    const QString tipo = e->Tipos <= Sapata ? QString::fromLatin1(tipos[e->Tipos]) : QStringLiteral("record");
    return QStringLiteral("The %1 \"%2\" (record %3 of the calculation list)")
        .arg(tipo, e->Texto[1].toQString())
        .arg(registo);
  }
  return {};
}

// The first load of the calculation list with a value beyond all reason, named for
// the message; empty when there is none. Such a value would overflow the solution,
// or be cleared to 0 on its way to the grillage and lose the load unsaid.
QString CargaAbsurda() {
  int registo = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    ++registo;
    int n = 0;
    double maximo = 0;
    const char* unidade = "";
    if (e->Tipos == Cargas || e->Tipos == Pontual) {
      n = 6, maximo = CargaMaxima, unidade = e->Tipos == Cargas ? "kN/m" : "kN";
    } else if (e->Tipos == CargasLaje) {
      n = 2, maximo = PressaoLajeMaxima, unidade = "kN/m2";
    }
    for (int k = 1; k <= n; ++k) {
      const double v = e->Int[k];
      if (std::isfinite(v) && std::fabs(v) <= maximo) continue;
      // A floor load carries its floor's name first and its own name second.
      const QString nome = e->Tipos == CargasLaje ? QStringLiteral("\"%1\" on the floor \"%2\"")
                                                        .arg(e->Texto[2].toQString(), e->Texto[1].toQString())
                                                  : QStringLiteral("\"%1\"").arg(e->Texto[1].toQString());
      return QStringLiteral("The %1 %2 (record %3 of the calculation list) holds %4, beyond %5 %6: "
                            "check its values! The structure is not prepared.")
          .arg(QString::fromLatin1(TiposRegisto[e->Tipos]), nome)
          .arg(registo)
          .arg(QString::number(v, 'g', 6), QString::number(maximo, 'g', 6), QString::fromLatin1(unidade));
    }
  }
  return {};
}
}  // namespace

PassosAnalise& passosAnalise() {
  static PassosAnalise p = PassosIniciais();
  return p;
}

void ReiniciaPassosAnalise() { passosAnalise() = PassosIniciais(); }

QString RecusaBotao(BotaoAnalise b) {
  switch (b) {
    case BotaoAnalise::Rigidez:
      return EstruturaPreparada ? QString() : QStringLiteral("Please Press Prepare Structure!");
    case BotaoAnalise::Sismo:
    case BotaoAnalise::Esforcos:
    case BotaoAnalise::Envolvente:
      return RigidezCalculada ? QString() : QStringLiteral("Please Press Rigidity!");
    default:
      return EsforcosCalculados || EnvolventeCalculada ? QString() : QStringLiteral("Please Press Effort or Envelope!");
  }
}

bool PortaoBotao(BotaoAnalise b) {
  const QString r = RecusaBotao(b);
  if (r.isEmpty()) return true;
  MensagemErro(r);
  return false;
}

void CopiaEstrutura() {
  LibertaLista(ListaCalculo);
  ListaCalculo = NovaLista();
  Aponta fim = ListaCalculo;
  // A bar being drawn, whose second end is not given yet, is no part of the structure.
  const Aponta vivo = RegistoVivoValido() ? RegistoVivo : nullptr;
  for (Aponta e = ListaModelo; e && e->Next; e = e->Next)
    if (e != vivo) fim = AcrescentaNoFim(fim, *e);
}

bool PreparaEstrutura() {
  if (ContaElementos(ListaModelo) == 0) {
    MensagemErro(QStringLiteral("Create structure!"));
    return false;
  }
  // A new calculation copy: no stiffness, effort or envelope of the earlier one holds.
  InvalidaCalculo();
  CopiaEstrutura();
  // A load beyond all reason is refused by name before anything is derived from it.
  const QString absurda = CargaAbsurda();
  if (!absurda.isEmpty()) {
    EstruturaPreparada = false;
    MensagemErro(absurda);
    return false;
  }
  // One distance for every stage after this one: points within it are one point,
  // on the bar or floor edge they lie that close to; the bars drawn shorter go.
  const std::vector<int> fundidas = UneGeometria();
  if (!fundidas.empty()) MensagemInfo(TextoBarrasFundidas(fundidas));
  // The division measures every floor of the model, which stays as drawn: its floor edges are found once.
  const LadosDasLajesEmUso ladosModelo(ListaModelo);
  if (!passosAnalise().DividirLaje()) {
    MensagemErro(QStringLiteral("Process incomplete...try again!"));
    return false;
  }
  if (!passosAnalise().VerificaEstrutura()) {
    EstruturaPreparada = false;  // an earlier Prepare no longer holds
    return false;
  }
  // The check may have erased every bar (all of them degenerate): nothing to solve.
  if (ContaElementos(ListaCalculo) == 0) {
    EstruturaPreparada = false;
    MensagemErro(QStringLiteral("No element left to calculate: every bar was erased by Structure Prepare!"));
    return false;
  }
  // Values of a document beyond all reason may still overflow on the way (a load
  // carried onto the grillage); nothing that is not a number goes further.
  const QString estragado = RegistoNaoFinito();
  if (!estragado.isEmpty()) {
    EstruturaPreparada = false;
    CopiaEstrutura();  // the drawn model again, with nothing spoilt in it
    MensagemErro(estragado + QStringLiteral(" holds a number that is not finite: check the values it comes from! "
                                            "The structure is not prepared."));
    return false;
  }
  EstruturaPreparada = true;
  return true;
}

bool ExecutaRigidez() {
  bool ok = false;
  try {
    DeterminaT(MatrizesT);
    ok = CalculaRigidez(ContaElementos(ListaCalculo), MatrizesT);
  } catch (const FalhaNumerica& f) {
    RigidezConcluida = false;
    ExtremosNumerados.clear();
    ApagaFicheirosRigidez();
    MensagemErro(QString::fromStdString(f.what()));
  }
  // A failed "Rigidity" leaves no factor to trust, whatever ran before it.
  if (!ok) RigidezCalculada = false;
  return ok;
}

void CalculaPesoProprio() {
  MensagemInfo(QStringLiteral("The Self Loads are not visible!"));
  EsvaziaSeleccao();
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    Apontar r;
    r.Pontos1 = e->Pontos1;
    r.Pontos2 = e->Pontos2;
    FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, r);
  }
  const FlagsCalculo flags = GuardaFlags();
  Apagar(ListaCalculo, Cargas, false, QStringLiteral("PP"));
  EsvaziaSeleccao();
  passosAnalise().GeraCargasPesoProprio();
  // The preparation and the stiffness still hold; efforts and envelope worked out
  // before lack these loads and must be redone.
  RepoeFlags({flags.preparada, flags.rigidez, false, false});
}

void CalculaSismos() {
  const bool rigidez = RigidezCalculada;
  try {
    DeterminaT(MatrizesT);
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    RigidezCalculada = rigidez;
    return;
  }
  MensagemInfo(QStringLiteral("The Loads of Earthquake are not visible!"));
  passosAnalise().CalculaSismo();
  RigidezCalculada = rigidez;
}
