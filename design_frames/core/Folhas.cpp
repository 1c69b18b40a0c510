// Drawing sheets: building the sheet and extents lists, and the table writers.
#include "design_frames/core/Folhas.h"

#include "workspace/core/ArmazemFixo.h"

namespace {
static_assert(sizeof(LineAponta2D) % alignof(LineAponta2D) == 0 && alignof(LineAponta2D) <= 4096);

// Never destroyed: lines freed by the destructors of other statics still return here.
ArmazemFixo& armazemLinhas() {
  static ArmazemFixo* a = new ArmazemFixo(sizeof(LineAponta2D));
  return *a;
}
}  // namespace

void* LineAponta2D::operator new(std::size_t n) { return armazemLinhas().Novo(n); }

void LineAponta2D::operator delete(void* p, std::size_t n) noexcept { armazemLinhas().Apaga(p, n); }

void LibertaFolhas(ListaFolhas& L) {
  for (FolhaDesenho* f = L.PrimeiraFolha; f;) {
    for (LineApo2D l = f->PrimeiraLinha; l;) {
      LineApo2D s = l->Next;
      delete l;
      l = s;
    }
    FolhaDesenho* s = f->Next;
    delete f;
    f = s;
  }
  for (LimitesFolha* r = L.PrimeirosLimites; r;) {
    LimitesFolha* s = r->Next;
    delete r;
    r = s;
  }
  L.PrimeiraFolha = L.FolhaActual = nullptr;
  L.PrimeirosLimites = L.LimitesActuais = nullptr;
}

void NovaFolha(ListaFolhas& L, int n, const QString& titulo) {
  auto* f = new FolhaDesenho();
  f->NumFolha = n;
  f->Titulo = titulo;
  f->PrimeiraLinha = f->LinhaActual = new LineAponta2D();
  f->Last = L.FolhaActual;
  if (L.FolhaActual) L.FolhaActual->Next = f;
  else L.PrimeiraFolha = f;
  L.FolhaActual = f;

  auto* r = new LimitesFolha();
  r->NumFolha = n;
  r->Last = L.LimitesActuais;
  if (L.LimitesActuais) L.LimitesActuais->Next = r;
  else L.PrimeirosLimites = r;
  L.LimitesActuais = r;
}

void NovaLinha2D(LineApo2D& linha) {
  auto* n = new LineAponta2D();
  n->Last = linha;
  if (linha) linha->Next = n;
  linha = n;
}

void ActualizaLimitesFolha(ListaFolhas& L, double x, double y) {
  LimitesFolha* r = L.LimitesActuais;
  if (!r) return;
  if (x < r->XMin) r->XMin = x;
  if (x > r->XMax) r->XMax = x;
  if (y < r->YMin) r->YMin = y;
  if (y > r->YMax) r->YMax = y;
}

namespace {
// The y an extents record keeps for a sheet y.
double YLimites(const ListaFolhas& L, double y) { return L.Convencao == ConvencaoFolha::Portico ? -y : y; }
}  // namespace

void LinhaContornoFolha(ListaFolhas& L, double x1, double y1, double x2, double y2) {
  EscreveLinhaFolha(L, Contorno, x1, y1, x2, y2);
}

void SaltaCabecaFolha(ListaFolhas& L) {
  FolhaDesenho* f = L.FolhaActual;
  if (f && L.Convencao == ConvencaoFolha::Portico && f->LinhaActual == f->PrimeiraLinha) NovaLinha2D(f->LinhaActual);
}

void EscreveLinhaFolha(ListaFolhas& L, LinhaTipo t, double x1, double y1, double x2, double y2) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = t;
  ActualizaLimitesFolha(L, x1, YLimites(L, y1));
  ActualizaLimitesFolha(L, x2, YLimites(L, y2));
  NovaLinha2D(l);
}

void EscreveTextoFolha(ListaFolhas& L, const QString& texto, double x, double y) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {};
  l->LineType = Dados;
  l->Texto = texto;
  l->TexPos = {x, y};
  NovaLinha2D(l);
}

void DesenhaGrelhaQuadro(ListaFolhas& L, int n, double dy) {
  if (!L.FolhaActual) return;
  const double y0 = n * dy, y1 = n * dy + dy;
  EscreveLinhaFolha(L, Contorno, 0, y0, 6, y0);
  EscreveLinhaFolha(L, Contorno, 0, y1, 6, y1);
  for (int x = 0; x <= 6; ++x) EscreveLinhaFolha(L, Contorno, x, y0, x, y1);
}

void EscreveTextoQuadro(ListaFolhas& L, const QString& texto, double x, double y) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->TexPos = {x, y};
  l->Pontos = {x, y, x, y};
  l->LineType = Dados;
  ActualizaLimitesFolha(L, x, YLimites(L, y));
  l->Texto = texto.left(24);
  NovaLinha2D(l);
}

FolhaDesenho* ProcuraFolha(const ListaFolhas& L, int n) {
  FolhaDesenho* f = L.PrimeiraFolha;
  if (!f) return nullptr;
  while (f->NumFolha != n && f->Next) f = f->Next;
  return f;
}

LimitesFolha* ProcuraLimites(const ListaFolhas& L, int n) {
  for (LimitesFolha* r = L.PrimeirosLimites; r && r->Next; r = r->Next)
    if (r->NumFolha == n) return r;
  return nullptr;
}

LineApo2D PrimeiraLinhaDesenhada(const FolhaDesenho& f, ConvencaoFolha c) {
  if (c == ConvencaoFolha::Portico) return f.PrimeiraLinha ? f.PrimeiraLinha->Next : nullptr;
  return f.PrimeiraLinha;
}

QStringList FolhasListadas(const ListaFolhas& L) {
  QStringList l;
  for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) l << QString::number(f->NumFolha);
  return l;
}
