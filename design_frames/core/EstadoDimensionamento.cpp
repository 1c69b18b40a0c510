// Working lists of the reinforced-concrete frame design, their storage, the design
// window's sheets and the window state read by the core.
#include "design_frames/core/EstadoDimensionamento.h"

#include <algorithm>

PontoDimensionamento* ListaPontosDimensionamento = nullptr;
PontoDimensionamento* FimListaPontosDimensionamento = nullptr;
Armadura ListaArmadurasCorrente = nullptr;
Armadura FimListaArmadurasCorrente = nullptr;
Armadura ListaArmaduras = nullptr;
Armadura FimListaArmaduras = nullptr;
ListaFolhas FolhasDimensionamento{ConvencaoFolha::Portico};
ArenaDimensionamento Arena;
ApontaS ListaResultadosPilares = nullptr;
ApontaS FimListaResultadosPilares = nullptr;
FolhaDesenho* FolhaPilares = nullptr;
LimitesFolha LimitesPilares;
std::vector<int> GruposDesenhados;
std::uint64_t GeracaoDimensionamento = 0;
namespace {
std::deque<ApontarS> ResultadosPilares;  // storage of the result list of the press
bool FolhaPilaresLigada = false;         // once linked, the sheet list owns it
}  // namespace
DadosJanelaDim EstadoJanelaDim;
std::function<void(const QString&)> MostraMensagemDimensionamento;

namespace {
// Reads Next before deleting each node, so the whole chain is freed; an empty chain (null) does
// nothing.
void LibertaAmarracao(Amarracao a) {
  while (a) {
    Amarracao s = a->Next;
    delete a;
    a = s;
  }
}
}  // namespace

// The arena's deques keep earlier records in place as new ones are appended, so pointers already
// linked into lists stay valid until the arena is replaced.
Armadura NovaArmadura() { return &Arena.Armaduras.emplace_back(); }
Amarracao NovaAmarracao() { return &Arena.Amarracoes.emplace_back(); }
PontoDimensionamento* NovoPontoDimensionamento() { return &Arena.Pontos.emplace_back(); }

void IniciaListasDimensionamento() {
  ListaArmaduras = FimListaArmaduras = nullptr;
  // The design list is cleared first because its records live in the arena being dropped here; the
  // new end records must be made after this reset, or they would go with it.
  Arena = ArenaDimensionamento{};
  ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
  NovaListaArmadurasCorrente();
}

namespace {
void LibertaFolhaPilares() {
  // A sheet already linked belongs to the sheet list and is freed by LibertaFolhas; only an
  // unlinked one is freed here, line by line.
  if (FolhaPilares && !FolhaPilaresLigada) {
    for (LineApo2D l = FolhaPilares->PrimeiraLinha; l;) {
      LineApo2D s = l->Next;
      delete l;
      l = s;
    }
    delete FolhaPilares;
  }
  // The pointer, flag and extents are reset even when nothing was freed.
  FolhaPilares = nullptr;
  FolhaPilaresLigada = false;
  LimitesPilares = LimitesFolha{};
}
}  // namespace

ApontaS NovoResultadoPilar() { return &ResultadosPilares.emplace_back(); }

void IniciaFolhaPilares(int n) {
  LibertaFolhaPilares();
  FolhaPilares = new FolhaDesenho;
  FolhaPilares->PrimeiraLinha = FolhaPilares->LinhaActual = new LineAponta2D;
  // Sized n + 1 so that group numbers index it directly: n = 3 gives four zeros, [0] unused; a
  // negative n gives one entry.
  GruposDesenhados.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
}

bool LigaFolhaPilares(int& Contador) {
  ListaFolhas& L = FolhasDimensionamento;
  FolhaDesenho* vazia = L.FolhaActual;
  // The head line is empty, so the sheet needs a second line to count as holding a drawing.
  if (!FolhaPilares || FolhaPilaresLigada || !vazia || !FolhaPilares->PrimeiraLinha->Next) return false;
  FolhaPilares->NumFolha = vazia->NumFolha;
  FolhaPilares->Last = vazia->Last;
  FolhaPilares->Next = nullptr;
  if (vazia->Last) vazia->Last->Next = FolhaPilares;
  else L.PrimeiraFolha = FolhaPilares;
  L.FolhaActual = FolhaPilares;
  // The empty sheet it replaces is freed with its lines; only its number and place in the list
  // survive.
  for (LineApo2D l = vazia->PrimeiraLinha; l;) {
    LineApo2D s = l->Next;
    delete l;
    l = s;
  }
  delete vazia;
  if (LimitesFolha* r = L.LimitesActuais) {
    r->XMin = LimitesPilares.XMin;
    r->XMax = LimitesPilares.XMax;
    r->YMin = LimitesPilares.YMin;
    r->YMax = LimitesPilares.YMax;
  }
  FolhaPilaresLigada = true;
  // A fresh sheet is appended so the list again ends in an empty current sheet.
  NovaFolha(L, ++Contador, QString());
  return true;
}

void IniciaDimensionamentoPortico() {
  ++GeracaoDimensionamento;
  IniciaListasDimensionamento();
  LibertaFolhaPilares();
  // Clearing the storage leaves the old list pointers dangling, so the new end record is made
  // right after.
  ResultadosPilares.clear();
  ListaResultadosPilares = FimListaResultadosPilares = NovoResultadoPilar();
  ListaArmaduras = FimListaArmaduras = NovaArmadura();
  GruposDesenhados.clear();
}

void NovaListaPontosDimensionamento() {
  // The head still points into the cleared storage until the next line replaces it.
  Arena.Pontos.clear();
  ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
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
  // The line is in the list before the window is told, so the window sees it already stored.
  EstadoJanelaDim.ListBox1.append(linha);
  if (MostraMensagemDimensionamento) MostraMensagemDimensionamento(linha);
}

void ReiniciaEstadoDimensionamento() {
  ++GeracaoDimensionamento;
  LibertaFolhaPilares();
  LibertaFolhas(FolhasDimensionamento);
  EstadoJanelaDim = DadosJanelaDim{};
  IniciaListasDimensionamento();
  ResultadosPilares.clear();
  // Null heads here, not the end record a press starts with.
  ListaResultadosPilares = FimListaResultadosPilares = nullptr;
  GruposDesenhados.clear();
}
