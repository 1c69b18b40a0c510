// Working lists of the reinforced-concrete frame design, their storage and the
// design window's state read by the core.
#include "design_frames/core/EstadoDimensionamento.h"

PontoDimensionamento* ListaPontosDimensionamento = nullptr;
PontoDimensionamento* FimListaPontosDimensionamento = nullptr;
Armadura ListaArmadurasCorrente = nullptr;
Armadura FimListaArmadurasCorrente = nullptr;
ArenaDimensionamento Arena;
JanelaDimensionamento EstadoJanelaDim;

Armadura NovaArmadura() { return &Arena.Armaduras.emplace_back(); }
Amarracao NovaAmarracao() { return &Arena.Amarracoes.emplace_back(); }
PontoDimensionamento* NovoPontoDimensionamento() { return &Arena.Pontos.emplace_back(); }

void IniciaListasDimensionamento() {
  Arena = ArenaDimensionamento{};
  ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
  NovaListaArmadurasCorrente();
}

void NovaListaArmadurasCorrente() { ListaArmadurasCorrente = FimListaArmadurasCorrente = NovaArmadura(); }

void MensagemDimensionamento(const QString& linha) {
  EstadoJanelaDim.ListBox1.append(linha);
  if (EstadoJanelaDim.AoAcrescentar) EstadoJanelaDim.AoAcrescentar(linha);
}

void ReiniciaEstadoDimensionamento() {
  EstadoJanelaDim = JanelaDimensionamento{};
  IniciaListasDimensionamento();
}
