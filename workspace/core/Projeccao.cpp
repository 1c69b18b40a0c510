// Full redraw of the main view.
#include "workspace/core/Projeccao.h"

#include "libraries/FalhaNumerica.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EixosLaje.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {
const QString CamadaApoios = QStringLiteral("Apoios");
const QString CamadaApoiosContinuos = QStringLiteral("ApoiosContinuos");
const QString CamadaPontual = QStringLiteral("Pontual");
const QString CamadaDistribuidas = QStringLiteral("Distribuidas");

template <typename F>
void ParaCada(F f) {
  for (Aponta r = ListaModelo; r && r->Next; r = r->Next) f(*r);
}

// The story of a floor edge as a layer key: a whole number without decimals.
QString AndarLaje(double v) {
  double r = std::nearbyint(v);
  if (r == 0) r = 0;
  return QString::number(r, 'f', 0);
}

// Projects r with the current view; true when the draw test passes.
bool Projecta(const Apontar& r, double& x1, double& x2, double& y1, double& y2) {
  if (!RegistoFinito(r)) return false;
  bool plano;
  ProjectaRegisto(Vista, r, x1, x2, y1, y2, plano);
  return Vista.Projectar || plano;
}

void DesenhaApoios(QPainter& p, Def_Car tipo, const QString& camada) {
  int contador = 0;
  ParaCada([&](const Apontar& r) {
    if (r.Tipos != tipo || !CamadaVisivel(camada)) return;
    ++contador;  // counts what passes the layer test, drawn or not
    double x1, x2, y1, y2;
    if (!Projecta(r, x1, x2, y1, y2)) return;
    if (tipo == Apoio)
      DesenhaApoio(p, Vista, r, x1, x2, y1, y2, Cores::Azul, contador);
    else
      DesenhaApoioC(p, Vista, r, x1, x2, y1, y2, Cores::Azul, contador, 5);
  });
}

// Normal mark and name of the floor of edge r, and the centroid's view-plane point.
void MarcaLaje(QPainter& p, const Apontar& r, double& xc, double& yc) {
  const QString nome = r.Texto[1].toQString();
  double Area = 0, L1 = 0, L2 = 0;
  Ponto G = r.Pontos1;  // kept when the floor encloses no area
  DeterminaXGYG(ListaModelo, Area, G.x, G.y, G.z, L1, L2, TextoProcurado(r.Texto[1]));
  Apontar centro;
  centro.Pontos1 = G;
  double x2, y2;
  bool plano;
  ProjectaRegisto(Vista, centro, xc, x2, yc, y2, plano);
  MTX3D eixos;
  DeterminaEixosLaje(ListaModelo, nome, eixos);
  DesenhaEixosLaje(p, Vista, eixos, nome, G.x, G.y, G.z);
}

// Whether the redraw draws r, a bar or a floor edge, through the layers: a bar by
// its function and story (visivel tests a layer name), an edge by its floor's story.
template <typename Visivel>
bool BarraOuLajeVisivel(const Apontar& r, Visivel visivel) {
  if (r.Tipos == Elmnt) return visivel(r.Texto[2]) && visivel(r.Texto[4]);
  if (r.Tipos == Lajes) return CamadaVisivel(AndarLaje(r.Int[6]));
  return false;
}

void DesenhaBarrasELajes(QPainter& p) {
  const NumeracaoBarras numeracao(ListaModelo);
  // The layer test of a text, looked up once per distinct text of this redraw.
  std::unordered_map<std::string_view, bool> camadas;  // views of the records' own texts
  auto visivel = [&](const Strng& texto) {
    if (!Vista.LayerButton) return true;
    auto [it, novo] = camadas.try_emplace(std::string_view(texto.c, texto.len), false);
    if (novo) it->second = CamadaVisivel(texto.toQString());
    return it->second;
  };
  bool haUltimoNome = false;  // the last floor name starts as none
  Strng ultimoNome;
  double xc = 0, yc = 0;
  bool centroValido = false;
  for (Aponta rp = ListaModelo; rp && rp->Next; rp = rp->Next) {
    const Apontar& r = *rp;
    if (!BarraOuLajeVisivel(r, visivel)) continue;
    double x1, x2, y1, y2;
    if (!Projecta(r, x1, x2, y1, y2)) continue;
    if (r.Tipos == Elmnt) {
      int numero = 0;
      try {
        numero = numeracao.Numero(rp);
      } catch (const FalhaNumerica&) {
        numero = 0;  // a record with a NaN coordinate earlier in the list
      }
      DesenhaElmnt(p, Vista, x1, x2, y1, y2, Cores::Preto, true, numero);
      DesenhaEixosElemento(p, Vista, r);
    } else {
      DesenhaElmnt(p, Vista, x1, x2, y1, y2, Cores::Azul, false, 0);
      if (MostraEixos && (!haUltimoNome || !(r.Texto[1] == ultimoNome))) {
        haUltimoNome = true;
        ultimoNome = r.Texto[1];
        try {
          MarcaLaje(p, r, xc, yc);
          centroValido = std::isfinite(xc) && std::isfinite(yc);
        } catch (const FalhaNumerica&) {
          centroValido = false;  // an edge of this floor has a coordinate that is not a number
        }
      }
      if (MostraEixos && centroValido) DesenhaElmnt(p, Vista, x1, xc, y1, yc, Cores::Cinzento, false, 0);
    }
    DesenhaNo(p, Vista, x1, y1);
    const bool ultimo = !rp->Next->Next;
    if (!(ultimo && !ModoSeleccao)) DesenhaNo(p, Vista, x2, y2);
  }
}
}  // namespace

void ProjectaPontos(QImage& Imagem, int Largura, int Altura) {
  const QSize tamanho(std::max(1, Largura), std::max(1, Altura));
  // A new picture; the old buffer is reused when nothing else shares it.
  if (Imagem.size() != tamanho || Imagem.format() != QImage::Format_RGB32 || !Imagem.isDetached())
    Imagem = QImage(tamanho, QImage::Format_RGB32);
  Imagem.setDevicePixelRatio(1.0);
  Imagem.fill(Cores::Branco);

  // Each distinct text is looked up once; the lookup itself ignores letter case.
  std::unordered_set<std::string_view> vistos;  // views of the records' own texts
  auto acrescenta = [&](const Strng& texto) {
    if (vistos.insert(std::string_view(texto.c, texto.len)).second) AcrescentaCamada(texto.toQString());
  };
  ParaCada([&](const Apontar& r) {
    if (r.Tipos != Elmnt) return;
    acrescenta(r.Texto[4]);
    acrescenta(r.Texto[2]);
  });
  for (const QString& c : {CamadaApoios, CamadaApoiosContinuos, CamadaPontual, CamadaDistribuidas})
    AcrescentaCamada(c);

  QPainter p(&Imagem);
  PreparaPintor(p);
  DesenhaApoios(p, Apoio, CamadaApoios);
  DesenhaApoios(p, ApoC, CamadaApoiosContinuos);
  ParaCada([&](const Apontar& r) {
    if (r.Tipos == Cargas && r.Visivel && CamadaVisivel(CamadaDistribuidas)) DesenhaCargaDistribuida(p, Vista, r);
  });
  ParaCada([&](const Apontar& r) {
    if (r.Tipos == Pontual && CamadaVisivel(CamadaPontual)) DesenhaCargaPontual(p, Vista, r, Cores::VerdeEscuro);
  });
  DesenhaBarrasELajes(p);
}

namespace {
// True when pixel (X, Y) lies on the disc DesenhaNo draws at view-plane point (dx, dy).
bool NoDisco(int X, int Y, double dx, double dy) {
  const double cx = ColunaReal(Vista, dx), cy = LinhaReal(Vista, dy);
  if (!std::isfinite(cx) || !std::isfinite(cy)) return false;
  const int x1 = ParaPixel(cx - 5), y1 = ParaPixel(cy - 5), x2 = ParaPixel(cx + 5), y2 = ParaPixel(cy + 5);
  const double rx = (x2 - x1) / 2.0 + 0.5, ry = (y2 - y1) / 2.0 + 0.5;
  const double ex = (X + 0.5 - (x1 + x2) / 2.0) / rx, ey = (Y + 0.5 - (y1 + y2) / 2.0) / ry;
  return ex * ex + ey * ey <= 1.0;
}
}  // namespace

bool NoDoDisco(int X, int Y, Ponto& P) {
  if (!std::isfinite(EscalaDesenho) || EscalaDesenho <= 0.0) return false;
  bool achou = false;
  auto testa = [&](double dx, double dy, const Ponto& no) {
    if (NoDisco(X, Y, dx, dy)) {
      P = no;  // a later disc lies over an earlier one
      achou = true;
    }
  };
  // The same records, layer tests and order as the redraw.
  for (Def_Car tipo : {Apoio, ApoC}) {
    if (!CamadaVisivel(tipo == Apoio ? CamadaApoios : CamadaApoiosContinuos)) continue;
    ParaCada([&](const Apontar& r) {
      double x1, x2, y1, y2;
      if (r.Tipos == tipo && Projecta(r, x1, x2, y1, y2)) testa(x1, y1, r.Pontos1);
    });
  }
  for (Aponta rp = ListaModelo; rp && rp->Next; rp = rp->Next) {
    const Apontar& r = *rp;
    if (!BarraOuLajeVisivel(r, [](const Strng& t) { return !Vista.LayerButton || CamadaVisivel(t.toQString()); }))
      continue;
    double x1, x2, y1, y2;
    if (!Projecta(r, x1, x2, y1, y2)) continue;
    testa(x1, y1, r.Pontos1);
    const bool ultimo = !rp->Next->Next;
    if (!(ultimo && !ModoSeleccao)) testa(x2, y2, r.Pontos2);
  }
  return achou;
}
