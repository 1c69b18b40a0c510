// State of the slab design, footing design and column windows.
#include "design_slabs/core/EstadoPlacas.h"

#include "design_slabs/core/DimFundacoes.h"

#include <utility>

ListaFolhas FolhasPlacas{ConvencaoFolha::Placas};
ListaFolhas FolhasFundacoes{ConvencaoFolha::Placas};
ListaFolhas FolhasPilares{ConvencaoFolha::Placas};
Armadura ListaArmadurasPlacas = nullptr;
Armadura FimListaArmadurasPlacas = nullptr;
Armadura ListaArmadurasPilares = nullptr;
ArenaDimensionamento ArenaPlacas;
DadosJanelaDim EstadoJanelaPlacas;
std::function<void(const QString&)> MostraMensagemPlacas;
std::function<void(Armadura)> MostraArmadurasFaixa;

namespace {
// The innermost live AvisosDaLaje, or null; each one keeps the one it replaced in anterior, so
// gatherers nest and unwind like a stack.
AvisosDaLaje* avisosActivos = nullptr;

void ListaMensagem(const QString& linha) {
  EstadoJanelaPlacas.ListBox1.append(linha);
  if (MostraMensagemPlacas) MostraMensagemPlacas(linha);
}
}  // namespace

void MensagemPlacas(const QString& linha) {
  if (avisosActivos)
    avisosActivos->Junta(linha);
  else
    ListaMensagem(linha);
}

AvisosDaLaje::AvisosDaLaje(const QString& Nome) : nome(Nome), anterior(avisosActivos) { avisosActivos = this; }

// The previous gatherer is put back before the lines are sent on, so they reach the enclosing
// floor's gatherer or the list instead of coming back into this one; a line that came 3 times goes
// out once, with " (3 times on slab Nome)".
AvisosDaLaje::~AvisosDaLaje() {
  avisosActivos = anterior;
  for (qsizetype i = 0; i < linhas.size(); ++i)
    MensagemPlacas(vezes[i] > 1 ? linhas[i] + QStringLiteral(" (%1 times on slab %2)").arg(vezes[i]).arg(nome)
                                : linhas[i]);
}

void AvisosDaLaje::Junta(const QString& linha) {
  // The index is only stored when the line is new, and it equals the place the line takes in
  // linhas; a repeat only raises its count.
  const auto [it, nova] = indice.try_emplace(linha, linhas.size());
  if (!nova) {
    ++vezes[it->second];
    return;
  }
  linhas.append(linha);
  vezes.append(1);
}

// Swapping two deques moves their blocks, not their elements: every record keeps
// its address, now owned by the other arena.
UsaArenaPlacas::UsaArenaPlacas()
    : pontos(ListaPontosDimensionamento),
      fimPontos(FimListaPontosDimensionamento),
      corrente(ListaArmadurasCorrente),
      fimCorrente(FimListaArmadurasCorrente) {
  // The frame design's arena goes aside here and comes back in the destructor, which also restores
  // the four working lists saved above.
  std::swap(Arena, ArenaPlacas);
}

UsaArenaPlacas::~UsaArenaPlacas() {
  std::swap(Arena, ArenaPlacas);
  ListaPontosDimensionamento = pontos;
  FimListaPontosDimensionamento = fimPontos;
  ListaArmadurasCorrente = corrente;
  FimListaArmadurasCorrente = fimCorrente;
}

void ReiniciaEstadoPlacas() {
  LibertaFolhas(FolhasPlacas);
  LibertaFolhas(FolhasFundacoes);
  LibertaFolhas(FolhasPilares);
  ListaArmadurasPlacas = FimListaArmadurasPlacas = nullptr;
  ArenaPlacas = ArenaDimensionamento{};
  EstadoJanelaPlacas = DadosJanelaDim{};
  LibertaArmaduras(ListaArmadurasPilares);
  ReiniciaEstadoFundacoes();
}

Armadura NovaArmaduraFaixa(const Ponto& P1, const Ponto& P2, int NS, TipoA1 Tipo1, TipoA2 Tipo2, int Dn,
                           const QString& LajeTipo) {
  // The list's last record is always an empty end record; it is filled here and a fresh end record
  // is chained after it.
  if (!FimListaArmadurasCorrente) NovaListaArmadurasCorrente();
  Armadura a = FimListaArmadurasCorrente;
  a->n = NS;
  a->LajeTipo = Strng(LajeTipo);
  a->P1 = P1;
  a->P2 = P2;
  a->Tipo1 = Tipo1;
  a->Tipo2 = Tipo2;
  a->Dn = Dn;
  a->As_Calc_Efc1 = a->As_Calc_Efc2 = 0;
  // Both ends point at the same node, so an anchorage added through either end is seen from the
  // other.
  a->AmarrarP1 = a->AmarrarP2 = NovaAmarracao();
  Armadura fim = NovaArmadura();
  fim->Last = a;
  a->Next = fim;
  FimListaArmadurasCorrente = fim;
  return a;
}
