// The analysis commands of the main window, headless.
#include "analysis/core/ComandosAnalise.h"

#include "workspace/core/Rato.h"

#include "analysis/core/CargasGrelha.h"
#include "analysis/core/CargasSismo.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Rigidez.h"
#include "analysis/core/VerificaEstrutura.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/core/Rato.h"

namespace {
PassosAnalise PassosIniciais() {
  PassosAnalise p;
  p.DividirLaje = [] { return DividirLaje(); };
  p.VerificaEstrutura = [] { return VerificaEstrutura1Click(); };
  p.GeraCargasPesoProprio = [] { GeraCargasPesoProprio(); };
  p.CalculaSismo = [] { CalculaSismo(ListaCalculo, MatrizesT); };
  return p;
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
