// Working lists of the reinforced-concrete frame design, their storage, the design
// window's sheets and the window state read by the core.
#include "design_frames/core/EstadoDimensionamento.h"

PontoDimensionamento* ListaPontosDimensionamento = nullptr;
PontoDimensionamento* FimListaPontosDimensionamento = nullptr;
Armadura ListaArmadurasCorrente = nullptr;
Armadura FimListaArmadurasCorrente = nullptr;
Armadura ListaArmaduras = nullptr;
Armadura FimListaArmaduras = nullptr;
ListaFolhas FolhasDimensionamento{ConvencaoFolha::Portico};
ArenaDimensionamento Arena;
DadosJanelaDim EstadoJanelaDim;
std::function<void(const QString&)> MostraMensagemDimensionamento;

namespace {
void LibertaAmarracao(Amarracao a) {
  while (a) {
    Amarracao s = a->Next;
    delete a;
    a = s;
  }
}
}  // namespace

Armadura NovaArmadura() { return &Arena.Armaduras.emplace_back(); }
Amarracao NovaAmarracao() { return &Arena.Amarracoes.emplace_back(); }
PontoDimensionamento* NovoPontoDimensionamento() { return &Arena.Pontos.emplace_back(); }

void IniciaListasDimensionamento() {
  ListaArmaduras = FimListaArmaduras = nullptr;
  Arena = ArenaDimensionamento{};
  ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
  NovaListaArmadurasCorrente();
}

void NovaListaArmadurasCorrente() { ListaArmadurasCorrente = FimListaArmadurasCorrente = NovaArmadura(); }

void LibertaArmaduras(Armadura& lista) {
  for (Armadura a = lista; a;) {
    Armadura s = a->Next;
    LibertaAmarracao(a->AmarrarP1);
    LibertaAmarracao(a->AmarrarP2);
    delete a;
    a = s;
  }
  lista = nullptr;
}

void MensagemDimensionamento(const QString& linha) {
  EstadoJanelaDim.ListBox1.append(linha);
  if (MostraMensagemDimensionamento) MostraMensagemDimensionamento(linha);
}

void ReiniciaEstadoDimensionamento() {
  LibertaFolhas(FolhasDimensionamento);
  EstadoJanelaDim = DadosJanelaDim{};
  IniciaListasDimensionamento();
}
