// Global state of the structural analysis shared with the other subsystems.
#include "analysis/core/EstadoAnalise.h"

#include "analysis/core/CargasGrelha.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "workspace/core/Alteracoes.h"

Aponta ListaGrelha = NovaLista();
Aponta FimListaGrelha = ListaGrelha;
bool EstruturaPreparada = false;
bool RigidezCalculada = false;
bool EsforcosCalculados = false;
bool EnvolventeCalculada = false;
std::uint8_t TipoDiagrama = 0;
std::vector<PesoAlocado> PesoLajesAlocadas;

void InvalidaCalculo() {
  EstruturaPreparada = false;
  RigidezCalculada = false;
  EsforcosCalculados = false;
  EnvolventeCalculada = false;
}

namespace {
// Every change the model announces clears the stages. Registered at start-up, so
// that every program holding these flags (the main window, a test) listens.
const bool OuveModelo = (RegistaOuvinteModelo(InvalidaCalculo), true);
// The bars' self weight gives each meshed floor its whole weight through the grillage.
const bool PesoLajes = (RegistaPesoLajes(PesoLajesGrelha), true);
}  // namespace

FlagsCalculo GuardaFlags() { return {EstruturaPreparada, RigidezCalculada, EsforcosCalculados, EnvolventeCalculada}; }

void RepoeFlags(const FlagsCalculo& f) {
  EstruturaPreparada = f.preparada;
  RigidezCalculada = f.rigidez;
  EsforcosCalculados = f.esforcos;
  EnvolventeCalculada = f.envolvente;
}

void ReiniciaEstadoAnalise() {
  LibertaLista(ListaCalculo);
  ListaCalculo = NovaLista();
  EsvaziaLista(ListaGrelha, FimListaGrelha);
  PesoLajesAlocadas.clear();
  InvalidaCalculo();
  TipoDiagrama = 0;
  ReiniciaEstadoRigidez();
  ReiniciaEstadoEsforcos();
}
