// Mouse work on the main view without the window: cursor point, pixel classes,
// picking, box selection and the record that follows the cursor while drawing.
#include "workspace/core/Rato.h"

#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/VistaRegistos.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

bool ElementoIniciado = false;
double ArrastoX = 0.0, ArrastoY = 0.0;
bool BoxActiva = false;
QPoint CantoBox1, CantoBox2;
Aponta RegistoVivo = nullptr;
RegistoDesfazer* DesfazerVivo = nullptr;

void ReiniciaEstadoRato() {
  ElementoIniciado = false;
  ArrastoX = ArrastoY = 0.0;
  BoxActiva = false;
  CantoBox1 = CantoBox2 = QPoint();
  RegistoVivo = nullptr;
  DesfazerVivo = nullptr;
}

namespace {
bool EscalaValida() { return std::isfinite(EscalaDesenho) && EscalaDesenho > 0.0; }

bool MesmoPonto(const Ponto& a, const Ponto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

void EsqueceRegistoVivo() {
  ElementoIniciado = false;
  RegistoVivo = nullptr;
  DesfazerVivo = nullptr;
}

// The pixel's offset from the pan, divided by the scale, gives u and v; P is then the work-plane
// point plus the view origin plus u along row 2 of the view axes minus v along row 3, since pixel
// rows grow downward. Example: X = DeslocamentoX + 2 × EscalaDesenho gives u = 2.
bool PontoDoCursor(double X, double Y, Ponto& P, double& u, double& v) {
  if (!EscalaValida()) return false;
  MTX3D M;
  Eixos3D(M, Vista.H(), Vista.V(), 0.0);
  const double uu = (X - Vista.DeslocamentoX) / EscalaDesenho;
  const double vv = (Y - Vista.DeslocamentoY) / EscalaDesenho;
  if (!std::isfinite(uu) || !std::isfinite(vv)) return false;
  P.x = Vista.PlanoX + Vista.OrigemVista.x + uu * M[2][1] - vv * M[3][1];
  P.y = Vista.PlanoY + Vista.OrigemVista.y + uu * M[2][2] - vv * M[3][2];
  P.z = Vista.PlanoZ + Vista.OrigemVista.z + uu * M[2][3] - vv * M[3][3];
  u = uu;
  v = vv;
  return true;
}

// Only exact channel values count, and alpha is ignored: a smoothed or nearly black pixel is
// Outra.
CorPixel CorEm(const QImage& Imagem, int X, int Y) {
  if (!Imagem.valid(X, Y)) return CorPixel::Outra;
  const QRgb c = Imagem.pixel(X, Y);
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  if (r == 0 && g == 0 && b == 0) return CorPixel::Preto;
  if (r == 255 && g == 255 && b == 255) return CorPixel::Branco;
  if (r == 255 && g == 0 && b == 0) return CorPixel::Vermelho;
  return CorPixel::Outra;
}

// The search writes into copies of P's coordinates, so P itself changes only on a hit. Projecting
// uses flag 0, otherwise 1.
bool SnapNo(double u, double v, bool Projectando, Ponto& P) {
  double x = P.x, y = P.y, z = P.z;
  if (!EscalaValida()) return false;
  const bool achou = ProcuraNo(Vista.VectorVista1, Vista.OrigemVista, Vista.VectorVista3, Vista.VectorVista4,
                               ListaModelo, Vista.H(), Vista.V(), Vista.PlanoX, Vista.PlanoY, Vista.PlanoZ, u, v,
                               EscalaDesenho, x, y, z, Projectando ? 0 : 1);
  if (achou) P = Ponto{x, y, z};
  return achou;
}

bool ProcuraElmntProjectado(const Ponto& VectorVista1, const Ponto& OrigemVista, const Ponto& VectorVista3,
                            const Ponto& VectorVista4, Aponta Primeiro, double H, double V, double PlanoX,
                            double PlanoY, double PlanoZ, double u, double v, double& x1, double& x2,
                            double& y1, double& y2, Aponta& Fim, std::uint8_t flag) {
  // The library's search is the same walk (first match in list order, pick rule
  // on the projection, in-plane answer compared unless flag is 0).
  return ProcuraElmnt(VectorVista1, OrigemVista, VectorVista3, VectorVista4, Primeiro, H, V, PlanoX, PlanoY,
                      PlanoZ, u, v, x1, x2, y1, y2, Fim, flag);
}

// Points are compared exactly, with no tolerance: the same bar stored with its ends swapped does
// not match, and a NaN coordinate never matches.
bool JaSeleccionado(Aponta Primeiro, const Apontar* R) {
  if (!R) return false;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == R->Tipos && MesmoPonto(p->Pontos1, R->Pontos1) && MesmoPonto(p->Pontos2, R->Pontos2))
      return true;
  return false;
}

void LimpaSeleccao() { EsvaziaSeleccao(); }

// The outputs are zeroed first, so every early return leaves them at 0. A NaN or non-positive raio
// finds nothing.
Aponta ProcuraBarraPerto(double u, double v, double raio, std::uint8_t flag, double& x1, double& x2, double& y1,
                         double& y2) {
  x1 = x2 = y1 = y2 = 0.0;
  if (!(raio > 0) || !std::isfinite(u) || !std::isfinite(v)) return nullptr;
  Aponta melhor = nullptr;
  double distancia = raio;
  for (Aponta r = ListaModelo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !RegistoFinito(*r)) continue;
    if (!CamadaVisivel(r->Texto[2].toQString()) || !CamadaVisivel(r->Texto[4].toQString())) continue;
    double a1, a2, b1, b2, d1, d2;
    bool noPlano;
    InvertTo2D1(Vista.VectorVista1, Vista.OrigemVista, Vista.VectorVista3, Vista.VectorVista4, r, Vista.H(),
                Vista.V(), Vista.PlanoX, Vista.PlanoY, Vista.PlanoZ, a1, a2, b1, b2, d1, d2, noPlano);
    // Flag 0 keeps every bar. Otherwise the in-plane answer, taken as 1 or 0, must equal flag.
    if (flag != 0 && (noPlano ? 1 : 0) != flag) continue;
    // Distance from (u, v) to the projected segment.
    const double dx = a2 - a1, dy = b2 - b1, L2 = dx * dx + dy * dy;
    // t places the foot of the perpendicular on the segment, clamped to its ends; a zero-length
    // segment uses its first end. Example: segment (0,0)–(2,0) and point (3,1) give t = 1.5,
    // clamped to 1, so the nearest point is (2,0) and d = 1.
    const double t = L2 > 0 ? std::clamp(((u - a1) * dx + (v - b1) * dy) / L2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(u - (a1 + t * dx), v - (b1 + t * dy));
    // A bar is taken when it is strictly nearer than the best so far, or when nothing has been
    // found yet and d ≤ raio, so a bar exactly at raio still counts.
    if (!(d < distancia) && !(d <= raio && !melhor)) continue;  // ties keep the first in list order
    melhor = r;
    distancia = d;
    x1 = a1;
    x2 = a2;
    y1 = b1;
    y2 = b2;
  }
  if (!melhor) x1 = x2 = y1 = y2 = 0.0;
  return melhor;
}

Aponta PicaBarra(QImage& Imagem, double u, double v, bool Projectando) {
  if (!EscalaValida()) return nullptr;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // The pixel radius becomes metres by dividing by the scale: 3 px at 50 px per metre gives 0.06
  // m.
  const Aponta achada =
      ProcuraBarraPerto(u, v, RaioPicagemBarra / EscalaDesenho, Projectando ? 0 : 1, x1, x2, y1, y2);
  if (!achada) return nullptr;
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *achada);
  // AcrescentaNoFim wrote the copy into the old end record, so the new end's Last is the
  // selection's copy of the bar.
  Aponta r = FimListaSeleccao->Last;
  if (CamadaVisivel(r->Texto[2].toQString()) && CamadaVisivel(r->Texto[4].toQString())) {
    // Projected ends that are all exactly zero are not drawn, but the copy stays selected.
    if (!(x1 == 0.0 && x2 == 0.0 && y1 == 0.0 && y2 == 0.0)) {
      QPainter p(&Imagem);
      PreparaPintor(p);
      DesenhaElmnt(p, Vista, x1, x2, y1, y2, Cores::VerdeSeleccao, false, 0);
    }
    return r;
  }
  // A hidden layer: the copy becomes the selection's empty end record again.
  Aponta fim = FimListaSeleccao;
  // The copy is reset to an empty record that keeps its Last link, so it becomes the end record
  // again. The remembered end is forgotten before the fresh end record is deleted directly, so
  // FimLembrado never walks from freed memory.
  Apontar vazio;
  vazio.Last = r->Last;
  *r = vazio;
  EsqueceFimLembrado();
  delete fim;
  FimListaSeleccao = r;
  return nullptr;
}

namespace {
// Only bars, supports and nodal loads get a highlight. Every other kind, including continuous
// supports, draws nothing, and supports are always drawn with number 1.
void Realca(QPainter& p, const Apontar& r) {
  double x1, x2, y1, y2;
  bool plano;
  ProjectaRegisto(Vista, r, x1, x2, y1, y2, plano);
  switch (r.Tipos) {
    case Elmnt: DesenhaElmnt(p, Vista, x1, x2, y1, y2, Cores::VerdeSeleccao, false, 0); break;
    case Apoio: DesenhaApoio(p, Vista, r, x1, x2, y1, y2, Cores::VerdeSeleccao, 1); break;
    case Pontual: DesenhaCargaPontual(p, Vista, r, Cores::VerdeCargaSeleccionada); break;
    default: break;
  }
}
}  // namespace

// Only the data records are copied, not the end record.
SeleccaoGuardada::SeleccaoGuardada() {
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) copias_.push_back(*s);
}

// The selection the command left is freed, and the copies are appended again in their saved order.
// Only their data is used, not their links.
SeleccaoGuardada::~SeleccaoGuardada() {
  EsvaziaSeleccao();
  for (const Apontar& r : copias_) FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, r);
}

void RealcaSeleccao(QImage& Imagem) {
  if (ListaVazia(ListaSeleccao) || Imagem.isNull()) return;
  QPainter p(&Imagem);
  PreparaPintor(p);
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next)
    if (RegistoFinito(*s)) Realca(p, *s);
}

void SeleccionaBoxImagem(QImage& Imagem, QPoint Box1, QPoint Box2, bool SoSeleccionados,
                         const std::function<void(const Apontar&)>& NovaCopia) {
  // A second corner of (0, 0) means the box has no second corner yet.
  if (Box2 == QPoint(0, 0)) return;
  QPainter p(&Imagem);
  PreparaPintor(p);
  // The selection is highlighted again first, so it stays visible. With SoSeleccionados set,
  // nothing more happens.
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next)
    if (RegistoFinito(*s)) Realca(p, *s);
  if (SoSeleccionados || !EscalaValida()) return;

  // The box corners become view-plane metres with y upward. This is why each projected y, which
  // grows downward, is negated when tested.
  const double bx1 = (Box1.x() - Vista.DeslocamentoX) / EscalaDesenho;
  const double by1 = (Vista.DeslocamentoY - Box1.y()) / EscalaDesenho;
  const double bx2 = (Box2.x() - Vista.DeslocamentoX) / EscalaDesenho;
  const double by2 = (Vista.DeslocamentoY - Box2.y()) / EscalaDesenho;
  auto dentro = [&](double x, double y) {
    // The comparisons are strict, so a point on the box edge is outside. Only drags along the
    // top-left to bottom-right diagonal, in either direction, select anything. A drag from
    // top-right to bottom-left satisfies neither clause.
    return (bx1 < x && x < bx2 && by2 < y && y < by1) || (bx2 < x && x < bx1 && by1 < y && y < by2);
  };
  for (Aponta r = ListaModelo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt && r->Tipos != Apoio && r->Tipos != ApoC && r->Tipos != Cargas && r->Tipos != Pontual)
      continue;
    if (!RegistoFinito(*r)) continue;
    // The layer test reads Texto[2] and Texto[4] for every kind here, supports and loads included.
    if (!CamadaVisivel(r->Texto[2].toQString()) || !CamadaVisivel(r->Texto[4].toQString())) continue;
    double x1, x2, y1, y2;
    bool plano;
    ProjectaRegisto(Vista, *r, x1, x2, y1, y2, plano);
    // One box orientation can hold at a time, so testing each end alone suffices.
    const bool ambos = dentro(x1, -y1) && dentro(x2, -y2);
    if (!ambos) continue;
    // Continuous supports are never taken, and records already selected are not added twice.
    if (r->Tipos == ApoC || JaSeleccionado(ListaSeleccao, r)) continue;
    Realca(p, *r);
    // The current end record is the one that receives the copy, so NovaCopia gets the selection's
    // own copy.
    Aponta copia = FimListaSeleccao;
    FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *r);
    if (NovaCopia) NovaCopia(*copia);
  }
}

bool RegistoVivoValido() {
  if (!ElementoIniciado) return false;
  // The remembered pointers must still be the model's last data record and the newest journal
  // record, with the same kind and first point. After an undo or a deletion they would point
  // elsewhere or at freed memory, so they are forgotten.
  const bool valido = RegistoVivo && DesfazerVivo && FimListaModelo && FimListaModelo->Last == RegistoVivo &&
                      UltimoDesfazer() == DesfazerVivo && RegistoVivo->Tipos == DesfazerVivo->Tipos &&
                      MesmoPonto(RegistoVivo->Pontos1, DesfazerVivo->Pontos1);
  if (!valido) EsqueceRegistoVivo();
  return valido;
}

void CliqueDesenho(bool Laje, const Ponto& P, bool ComCamadas) {
  // A click while drawing fixes the live record's second end at P before starting a new record at
  // P, so successive clicks chain edges. Each click is its own undo level.
  if (ElementoIniciado) MoveRegistoVivo(P);
  ElementoIniciado = true;
  ++NivelDesfazer;
  Apontar r;
  r.Tipos = Laje ? Lajes : Elmnt;
  r.Gravar = true;
  r.Visivel = true;
  r.Calcular = !Laje;
  r.Pontos1 = P;
  if (Laje) {
    r.Texto[1] = NomeNovaLaje;
    // Floor edges take Int[1..16] and Texto[2..5] from the new-floor properties, and Texto[1] from
    // NomeNovaLaje.
    for (int i = 1; i <= 16; ++i) r.Int[i] = PropriedadesNovaLaje.Int[i];
    for (int i = 2; i <= 5; ++i) r.Texto[i] = PropriedadesNovaLaje.Texto[i];
  } else if (ComCamadas) {
    QString tipo;
    // A layer text is written only when one is found; otherwise it stays empty.
    if (CamadaTipo(tipo)) r.Texto[2] = Strng(tipo);
    int numero = 0;
    if (CamadaNumero(numero)) r.Texto[4] = Strng(QString::number(numero));
  }
  InsertPontos(ListaModelo, &r, NivelDesfazer, false);
  // This relies on InsertPontos having put r just before the model's end record.
  RegistoVivo = FimListaModelo->Last;
  DesfazerVivo = UltimoDesfazer();
}

bool MoveRegistoVivo(const Ponto& P) {
  if (!RegistoVivoValido()) return false;
  RegistoVivo->Pontos2 = P;
  DesfazerVivo->Pontos2 = P;
  return true;
}

bool RemoveRegistoVivo() {
  if (!RegistoVivoValido()) return false;
  // The model record is unlinked first, then its journal record is dropped and the level lowered,
  // then the pointers are forgotten.
  RemoveRegisto(ListaModelo, RegistoVivo);
  RetiraUltimoDesfazer();
  --NivelDesfazer;
  EsqueceRegistoVivo();
  return true;
}

bool LajeFecha() {
  if (!RegistoVivoValido()) return false;
  bool presente = false;
  // InicioLaje is looked for in the list before it is read, so a removed floor start is never
  // dereferenced.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p == InicioLaje) {
      presente = true;
      break;
    }
  // E is the edge before the live one, the last finished edge, and its end must equal the start
  // exactly.
  const Aponta E = RegistoVivo->Last;
  if (!presente || !E) return false;
  return MesmoPonto(InicioLaje->Pontos1, E->Pontos2);
}
