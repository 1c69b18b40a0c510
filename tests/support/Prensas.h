// The presses of the analysis toolbar and of the design windows, driven as the
// windows drive them: the gate first, then the command, then the stage flag the
// window sets when it succeeds; so that a test reaches what the user reaches. Each
// answers whether the command ran (a refused press answers false).
#pragma once

#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoAnalise.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/DimPlacas.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Janelas.h"

#include <QStringList>

// "Prepare Structure": a new calculation copy forgets the designs of the last one.
inline bool PremePreparar() {
  if (ContaElementos(ListaModelo) > 0) EsqueceDimensionamentos();
  const SeleccaoGuardada seleccao;
  return PreparaEstrutura();
}

// "Rigidity".
inline bool PremeRigidez() {
  if (!PortaoBotao(BotaoAnalise::Rigidez)) return false;
  if (!ExecutaRigidez()) return false;
  RigidezCalculada = true;
  return true;
}

// "Effort".
inline bool PremeEsforcos() {
  if (!PortaoBotao(BotaoAnalise::Esforcos)) return false;
  if (!CalculaEsforcosCasoUnico()) return false;
  EsforcosCalculados = true;
  return true;
}

// "Envelope": the number of combinations solved; 0 without combinations, -1 when
// refused or failed.
inline int PremeEnvolvente() {
  if (!PortaoBotao(BotaoAnalise::Envolvente)) return -1;
  const int n = Envolvente();
  if (n >= 0) EnvolventeCalculada = true;
  return n;
}

// The frame design window's press.
inline bool PremePortico(JanelaPortico& janela, ResultadoDimensionamentoPortico& r) {
  if (!EsforcosCalculados && !EnvolventeCalculada) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return false;
  }
  r = DimensionaPortico(janela);
  return !r.recusado;
}

// The slab design window's press; the sheets it lists in `folhas`.
inline bool PremePlacas(double escala, QStringList& folhas) {
  if (!ResultadosPlacasDisponiveis()) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return false;
  }
  folhas = DimensionaPlacas(escala);
  return true;
}

// The footing design window's press; its messages in `mensagens`.
inline bool PremeFundacoes(double escala, QStringList& mensagens) {
  if (!EsforcosCalculados && !EnvolventeCalculada) {
    MensagemErro(QStringLiteral("Please Press Effort or Envelope!"));
    return false;
  }
  return DimensionaFundacoes(escala, mensagens);
}
