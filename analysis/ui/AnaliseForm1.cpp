// Analysis commands of the main window: the toolbar buttons with their stage
// gate and flag, the menu items, and the polynomial listing of a picked bar.
// The work is done by the analysis core; these handlers only call it.
#include "analysis/core/CargasGrelha.h"
#include "workspace/ui/Teste3d.h"

#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DesenhoInfluencia.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/ExportaPropriedades.h"
#include "analysis/core/ListagemPolinomio.h"
#include "analysis/ui/Combinacoes.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Janelas.h"

#include <QListWidget>

// ---- Menu "Calculate" ----
void TForm1::PreparaEstrutura1Click(QObject*) { PrepareButtonClick(); }
void TForm1::RigidezClick(QObject*) { ExecutaRigidez(); }
void TForm1::Esforcos1Click(QObject*) { CalculaEsforcosCasoUnico(); }
void TForm1::PP1Click(QObject*) {
  const SeleccaoGuardada seleccao;  // the command's scratch list is the selection's
  CalculaPesoProprio();
}
void TForm1::CalculaSismos1Click(QObject*) { CalculaSismos(); }
void TForm1::ExportarPropriedades1Click(QObject*) {
  if (caixas().Pergunta(IconeCaixa::Informacao, QString(), QStringLiteral("Create file with stress \\PropElm.txt ?"),
                        BotoesCaixa::OkCancel) == RespostaCaixa::Ok)
    ExportaPropriedades();
}
void TForm1::Combinacoes1Click(QObject*) { AbreJanelaA(Form6); }
void TForm1::CalculaEqu() { ::CalculaEqu(); }

// ---- Floor division (a step of "Prepare Structure") ----
void TForm1::DividirLajeClick(QObject*, bool& Comte) {
  ::DividirLajeClick(Comte, [this](const std::vector<TracoInfluencia>& tracos) {
    DesenhaInfluencia(ImagemDesenho, Vista, tracos);
    MostraDesenho();
  });
}

// ---- Toolbar ----
void TForm1::PrepareButtonClick(QObject*) {
  // A new calculation copy: designs of the earlier one no longer describe it.
  if (ContaElementos(ListaModelo) > 0) EsqueceDimensionamentos();
  const SeleccaoGuardada seleccao;  // the checks' scratch list is the selection's
  if (!PreparaEstrutura()) {
    ListBox1->addItem(QStringLiteral("Prepare: structure not prepared."));
    return;
  }
  const int lajes = ContaNomesLaje(ListaCalculo);
  ListBox1->addItem(lajes > 0 ? QStringLiteral("Prepare: %1 elements ready to calculate, %2 floors divided.")
                                    .arg(ContaElementos(ListaCalculo))
                                    .arg(lajes)
                              : QStringLiteral("Prepare: %1 elements ready to calculate.")
                                    .arg(ContaElementos(ListaCalculo)));
}

void TForm1::RigidezButtonClick(QObject*) {
  if (!PortaoBotao(BotaoAnalise::Rigidez)) return;
  if (ExecutaRigidez()) {
    RigidezCalculada = true;
    ListBox1->addItem(QStringLiteral("Rigidity: %1 equations of %2 elements factorised.")
                          .arg(NumEquacoes)
                          .arg(ContaElementos(ListaCalculo)));
  } else {
    ListBox1->addItem(QStringLiteral("Rigidity: not calculated."));
  }
}

void TForm1::PesoButtonClick(QObject*) { PP1Click(); }

void TForm1::SismoButtonClick(QObject*) {
  if (!PortaoBotao(BotaoAnalise::Sismo)) return;
  CalculaSismos1Click();
  const bool rigidez = RigidezCalculada;
  Combinacoes1Click();
  RigidezCalculada = rigidez;
}

void TForm1::EsforcosButtonClick(QObject*) {
  if (!PortaoBotao(BotaoAnalise::Esforcos)) return;
  if (CalculaEsforcosCasoUnico()) {
    EsforcosCalculados = true;
    ListBox1->addItem(QStringLiteral("Efforts: every load solved at once on %1 elements.")
                          .arg(ContaElementos(ListaCalculo)));
  } else {
    ListBox1->addItem(QStringLiteral("Efforts: not calculated."));
  }
}

void TForm1::ReaccoesButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::Reaccoes)) Reaccoes1Click();
}
void TForm1::M3ButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::M3)) EsforcoTransverso2Click(MomentoFlector3);
}
void TForm1::M2ButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::M2)) EsforcoTransverso2Click(MomentoFlector2);
}
void TForm1::DeformadaButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::Deformada)) EsforcoTransverso2Click(Deformada1);
}
void TForm1::BetaoButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::Betao)) BetaoArmado1Click();
}
void TForm1::PlacaButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::Placa)) PlacasBetao1Click();
}
void TForm1::FundacaoButtonClick(QObject*) {
  if (PortaoBotao(BotaoAnalise::Fundacao)) Fundaoes1Click();
}

// ---- Design windows ----
// Each window runs its activation once it is shown.
// Opened without results of the present model, they ask for the analysis first.
void TForm1::PlacasBetao1Click(QObject*) {
  AbreJanelaB(Form11);
  if (!Form11) return;
  Form11->FormActivate();
  DimensionamentoTemResultados();
}
void TForm1::Fundaoes1Click(QObject*) {
  AbreJanelaB(Form13);
  if (!Form13) return;
  Form13->FormActivate();
  DimensionamentoTemResultados();
}
void TForm1::Pilares1Click(QObject*) {
  AbreJanelaB(Form12);
  if (Form12) Form12->FormActivate();
}

// ---- Polynomial listing of a picked bar ----
void TForm1::ListaEquacoesElemento(const Apontar& barra) {
  const QStringList linhas = ::ListaEquacoesElemento(barra);
  ListBox1->addItems(linhas);
}
