// Marks of the main view: nodes, bars, supports, loads and axes.
#include "workspace/core/Glifos.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/VistaRegistos.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPolygon>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

namespace {
bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

double Linha3(const MTX3D& M, int i, double x, double y, double z) { return M[i][1] * x + M[i][2] * y + M[i][3] * z; }

MTX3D EixosVista(const EstadoVista& vista) {
  MTX3D M;
  Eixos3D(M, vista.H(), vista.V(), 0.0);
  return M;
}

QPoint PixelDe(const EstadoVista& vista, double x, double y) { return QPoint(Coluna(vista, x), Linha(vista, y)); }

void LarguraCaneta(QPainter& p, int largura) {
  if (p.pen().width() == largura) return;
  QPen caneta = p.pen();
  caneta.setWidth(largura);
  p.setPen(caneta);
}

void CorCaneta(QPainter& p, const QColor& cor, int largura) {
  const QPen& actual = p.pen();
  if (actual.width() == largura && actual.style() == Qt::SolidLine && actual.color() == cor) return;
  QPen caneta = p.pen();
  caneta.setColor(cor);
  caneta.setWidth(largura);
  caneta.setStyle(Qt::SolidLine);
  p.setPen(caneta);
}

// Cubic Bezier curve with the control points a, b, c, d, drawn as a polyline of
// short segments (a few pixels each); a curve whose control points coincide is a dot.
void Bezier(QPainter& p, QPoint a, QPoint b, QPoint c, QPoint d) {
  auto dist = [](QPoint u, QPoint v) { return std::hypot(double(u.x() - v.x()), double(u.y() - v.y())); };
  const double comprimento = dist(a, b) + dist(b, c) + dist(c, d);
  const int n = static_cast<int>(std::clamp(std::ceil(comprimento / 3.0), 1.0, 32.0));
  QLine segmentos[32];
  QPoint anterior = a;
  for (int i = 1; i <= n; ++i) {
    const double t = double(i) / n, s = 1 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    const QPoint ponto(ParaPixel(b0 * a.x() + b1 * b.x() + b2 * c.x() + b3 * d.x()),
                       ParaPixel(b0 * a.y() + b1 * b.y() + b2 * c.y() + b3 * d.y()));
    segmentos[i - 1] = QLine(anterior, ponto);
    anterior = ponto;
  }
  p.drawLines(segmentos, n);  // one call: the same segments, each stroked on its own
}

// Open line through the points, segment by segment (no joins to compute).
void Linhas(QPainter& p, std::initializer_list<QPoint> pontos) {
  QLine segmentos[8];
  int n = 0;
  const QPoint* anterior = nullptr;
  for (const QPoint& q : pontos) {
    if (anterior) segmentos[n++] = QLine(*anterior, q);
    anterior = &q;
    if (n == 8) {
      p.drawLines(segmentos, n);
      n = 0;
    }
  }
  if (n > 0) p.drawLines(segmentos, n);
}

// Projects a segment of two model points with InvertTo2D1 (in-plane answer ignored).
void ProjectaSegmento(const EstadoVista& vista, const Ponto& a, const Ponto& b, double& x1, double& x2, double& y1,
                      double& y2) {
  Apontar s;
  s.Pontos1 = a;
  s.Pontos2 = b;
  bool plano;
  ProjectaRegisto(vista, s, x1, x2, y1, y2, plano);
}

bool PassaTeste(const EstadoVista& vista, const Apontar& r) {
  double x1, x2, y1, y2;
  bool plano;
  ProjectaRegisto(vista, r, x1, x2, y1, y2, plano);
  return vista.Projectar || plano;
}

Ponto Soma(const Ponto& a, double f, const MTX3D& L, int linha) {
  return Ponto{a.x + f * L[linha][1], a.y + f * L[linha][2], a.z + f * L[linha][3]};
}

// Texts of loads: a whole number, halves to even, never "-0".
QString ValorInteiro(double v) {
  double r = std::nearbyint(v);
  if (r == 0) r = 0;
  return QString::number(r, 'f', 0);
}
}  // namespace

bool RegistoFinito(const Apontar& r) { return Finito(r.Pontos1) && Finito(r.Pontos2); }

void ProjectaRegisto(const EstadoVista& vista, const Apontar& r, double& x1, double& x2, double& y1, double& y2,
                     bool& InPlane) {
  double d1, d2;
  InvertTo2D1(vista.VectorVista1, vista.OrigemVista, vista.VectorVista3, vista.VectorVista4, &r, vista.H(),
              vista.V(), vista.PlanoX, vista.PlanoY, vista.PlanoZ, x1, x2, y1, y2, d1, d2, InPlane);
}

QFont FonteDesenho() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(11);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

void PreparaPintor(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setPen(QPen(Cores::Preto, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Cores::Branco);
  p.setFont(FonteDesenho());
  p.setBackgroundMode(Qt::TransparentMode);
}

namespace {
// The white cell of a text in the view font, as QPainter draws it.
QImage CelulaDesenhada(const QFont& fonte, const QString& texto) {
  const QFontMetrics fm(fonte);
  QImage celula(std::max(1, fm.horizontalAdvance(texto)), std::max(1, fm.height()), QImage::Format_RGB32);
  celula.fill(Cores::Branco);
  {
    QPainter q(&celula);
    q.setRenderHint(QPainter::TextAntialiasing, false);
    q.setFont(fonte);
    q.setPen(Cores::Preto);
    q.drawText(0, fm.ascent(), texto);
  }
  return celula;
}

// Cells of the characters of numbers ("-0123456789"), from which the cell of any
// number is put together by copying pixels instead of laying the text out and
// drawing it. Only used when that gives the very pixels QPainter draws: every
// character and every pair of characters is checked once against a drawn cell
// (a font with kerning or fractional advances fails and numbers are drawn).
class CelulasNumeros {
 public:
  explicit CelulasNumeros(const QFont& fonte) {
    for (int c = 0; c < Quantos; ++c) celulas[c] = CelulaDesenhada(fonte, QString(QChar(Caracteres[c])));
    for (int a = 0; a < Quantos && valido; ++a)
      for (int b = 0; b < Quantos && valido; ++b) {
        const QString par = QString(QChar(Caracteres[a])) + QChar(Caracteres[b]);
        valido = Compoe(par) == CelulaDesenhada(fonte, par);
      }
  }
  bool Valido() const { return valido; }
  // The cell of a text made only of these characters.
  QImage Compoe(const QString& texto) const {
    int largura = 0, altura = 1;
    for (QChar ch : texto) {
      const QImage& c = celulas[Indice(ch)];
      largura += c.width();
      altura = std::max(altura, c.height());
    }
    QImage celula(std::max(1, largura), altura, QImage::Format_RGB32);
    celula.fill(Cores::Branco);
    int x = 0;
    for (QChar ch : texto) {
      const QImage& c = celulas[Indice(ch)];
      for (int y = 0; y < c.height(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(celula.scanLine(y)) + x, c.constScanLine(y),
                    sizeof(QRgb) * static_cast<std::size_t>(c.width()));
      x += c.width();
    }
    return celula;
  }

 private:
  static constexpr char Caracteres[] = "-0123456789";
  static constexpr int Quantos = 11;
  static int Indice(QChar ch) { return ch == u'-' ? 0 : ch.unicode() - u'0' + 1; }
  QImage celulas[Quantos];
  bool valido = true;
};

// Cells kept for the whole run (never destroyed after the application object).
const QFont& FonteCelulas() {
  static const QFont& fonte = *new QFont(FonteDesenho());
  return fonte;
}
const CelulasNumeros& Algarismos() {
  static const CelulasNumeros& c = *new CelulasNumeros(FonteCelulas());
  return c;
}
QHash<QString, QImage>& CelulasTextos() {
  static QHash<QString, QImage>& c = *new QHash<QString, QImage>();
  return c;
}
std::vector<QImage>& CelulasNumerosInteiros() {  // indexed by the number
  static std::vector<QImage>& c = *new std::vector<QImage>();
  return c;
}
constexpr int MaiorNumeroGuardado = 1 << 20;

bool SoAlgarismos(const QString& texto) {
  for (QChar ch : texto)
    if (!(ch == u'-' || (ch >= u'0' && ch <= u'9'))) return false;
  return true;
}

// A text in a font other than the view's: drawn on its white cell as it comes.
void EscreveTextoDirecto(QPainter& p, int x, int y, const QString& texto) {
  const QFontMetrics fm(p.font());
  const QRect celula(x, y, fm.horizontalAdvance(texto), fm.height());
  const QPen caneta = p.pen();
  p.fillRect(celula, Cores::Branco);
  p.setPen(Cores::Preto);
  p.drawText(x, y + fm.ascent(), texto);
  p.setPen(caneta);
}
}  // namespace

void EscreveTexto(QPainter& p, int x, int y, const QString& texto) {
  // The cells of the view font are made once and then copied: a redraw writes a
  // number for every bar.
  if (texto.isEmpty()) return;
  if (!(p.font() == FonteCelulas())) return EscreveTextoDirecto(p, x, y, texto);
  QHash<QString, QImage>& celulas = CelulasTextos();
  auto it = celulas.constFind(texto);
  if (it == celulas.constEnd()) {
    if (celulas.size() > 20000) celulas.clear();
    const bool compoe = SoAlgarismos(texto) && Algarismos().Valido();
    it = celulas.insert(texto, compoe ? Algarismos().Compoe(texto) : CelulaDesenhada(FonteCelulas(), texto));
  }
  p.drawImage(x, y, *it);
}

void EscreveNumero(QPainter& p, int x, int y, int numero) {
  if (numero < 0 || numero >= MaiorNumeroGuardado || !(p.font() == FonteCelulas()))
    return EscreveTexto(p, x, y, QString::number(numero));
  std::vector<QImage>& celulas = CelulasNumerosInteiros();
  const auto i = static_cast<std::size_t>(numero);
  if (i >= celulas.size()) celulas.resize(std::max<std::size_t>(i + 1, celulas.size() * 2));
  if (celulas[i].isNull()) {
    const QString texto = QString::number(numero);
    celulas[i] = Algarismos().Valido() ? Algarismos().Compoe(texto) : CelulaDesenhada(FonteCelulas(), texto);
  }
  p.drawImage(x, y, celulas[i]);
}

namespace {
// Node discs drawn once per pen and size and then copied: a redraw draws two for
// every bar. A disc is an aliased ellipse, so its picture is the same wherever it
// stands; each kept picture is checked once against discs drawn in place, and a
// pen or size whose copy would differ is drawn every time.
class DiscosNos {
 public:
  // Copies the disc of rect r with the painter's pen; false when it must be drawn.
  bool Desenha(QPainter& p, const QRect& r) {
    const QPen& caneta = p.pen();
    if (caneta.style() != Qt::SolidLine || caneta.brush().style() != Qt::SolidPattern || !p.transform().isIdentity() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || r.width() > 64 || r.height() > 64)
      return false;
    const Chave chave{caneta.color().rgba(), caneta.width(), caneta.capStyle(), caneta.joinStyle(), r.width(),
                      r.height()};
    auto it = discos.find(chave);
    if (it == discos.end()) {
      if (discos.size() > 256) discos.clear();
      it = discos.emplace(chave, Faz(caneta, r.size())).first;
    }
    if (it->second.isNull()) return false;
    p.drawImage(r.topLeft() - QPoint(Margem, Margem), it->second);
    return true;
  }

 private:
  static constexpr int Margem = 8;
  struct Chave {
    QRgb cor;
    int largura, ponta, juncao, w, h;
    bool operator<(const Chave& o) const {
      return std::tie(cor, largura, ponta, juncao, w, h) < std::tie(o.cor, o.largura, o.ponta, o.juncao, o.w, o.h);
    }
  };
  static void Disco(QPainter& q, const QPen& caneta, const QRect& r) {
    q.setRenderHint(QPainter::Antialiasing, false);
    q.setPen(caneta);
    q.setBrush(Cores::Vermelho);
    q.drawEllipse(r);
  }
  // The disc on a transparent picture, or a null picture when a copy of it does not
  // give the pixels of the disc drawn in place.
  static QImage Faz(const QPen& caneta, const QSize& tamanho) {
    if (caneta.width() > Margem - 2) return {};
    QImage disco(tamanho + QSize(2 * Margem, 2 * Margem), QImage::Format_ARGB32_Premultiplied);
    disco.fill(Qt::transparent);
    {
      QPainter q(&disco);
      Disco(q, caneta, QRect(QPoint(Margem, Margem), tamanho));
    }
    for (const QPoint canto : {QPoint(17, 23), QPoint(-3, 40), QPoint(31, -2)}) {
      QImage directo(64 + 2 * Margem + 40, 64 + 2 * Margem + 40, QImage::Format_RGB32), copia = directo;
      directo.fill(Cores::Branco);
      copia.fill(Cores::Branco);
      {
        QPainter q(&directo);
        Disco(q, caneta, QRect(canto, tamanho));
      }
      {
        QPainter q(&copia);
        q.drawImage(canto - QPoint(Margem, Margem), disco);
      }
      if (directo != copia) return {};
    }
    return disco;
  }
  std::map<Chave, QImage> discos;
};
}  // namespace

void DesenhaNo(QPainter& p, const EstadoVista& vista, double dx, double dy) {
  static DiscosNos& discos = *new DiscosNos();  // kept for the whole run
  const double cx = ColunaReal(vista, dx), cy = LinhaReal(vista, dy);
  const int x1 = ParaPixel(cx - 5), y1 = ParaPixel(cy - 5), x2 = ParaPixel(cx + 5), y2 = ParaPixel(cy + 5);
  const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  if (!discos.Desenha(p, r)) {
    p.setBrush(Cores::Vermelho);
    p.drawEllipse(r);
  }
  if (p.brush().style() != Qt::SolidPattern || p.brush().color() != Cores::Branco) p.setBrush(Cores::Branco);
}

void DesenhaElmnt(QPainter& p, const EstadoVista& vista, double dx1, double dx2, double dy1, double dy2,
                  const QColor& Cor, bool InsereNumber, int Number) {
  CorCaneta(p, Cor, p.pen().width());
  if (InsereNumber) {
    const double mx = (ColunaReal(vista, dx1) + ColunaReal(vista, dx2)) / 2;
    const double my = (LinhaReal(vista, dy1) + LinhaReal(vista, dy2)) / 2;
    EscreveNumero(p, ParaPixel(mx), ParaPixel(my), Number);
  }
  p.drawLine(PixelDe(vista, dx1, dy1), PixelDe(vista, dx2, dy2));
  CorCaneta(p, Cores::Preto, p.pen().width());
}

void FormaApoio(QPainter& p, int Tipo, int Eixo, const QColor& Cor, TipoApoio& Simbolo) {
  if ((Tipo != 1 && Tipo != 2) || Eixo < 1 || Eixo > 3) return;
  CorCaneta(p, Cor, 1);
  const double S = DimensaoApoio;
  // Corners A, B, C, D as (x, y, z) for each restraint.
  static const double cantos[2][3][4][3] = {
      {// translations: rectangles
       {{1, 0, 0}, {-1, 0, 0}, {1, 0, -1}, {-1, 0, -1}},
       {{0, 1, 0}, {0, -1, 0}, {0, 1, -1}, {0, -1, -1}},
       {{1, 0, 0}, {-1, 0, 0}, {1, -1, 0}, {-1, -1, 0}}},
      {// rotations: hourglasses
       {{1, 0, 0}, {-1, 0, -1}, {-1, 0, 0}, {1, 0, -1}},
       {{0, 1, 0}, {0, -1, -1}, {0, -1, 0}, {0, 1, -1}},
       {{1, 0, 0}, {-1, -1, 0}, {-1, 0, 0}, {1, -1, 0}}}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < 3; ++i) Simbolo[i + 1][c + 1] = S * cantos[Tipo - 1][Eixo - 1][c][i];
}

namespace {
// Draws the closed line A, B, D, C, A of a symbol at the node pixel (nx, ny).
void DesenhaSimbolo(QPainter& p, const MTX3D& M, const TipoApoio& s, int nx, int ny) {
  static const int ordem[5] = {1, 2, 4, 3, 1};
  QPolygon linha;
  for (int c : ordem) {
    const double u = Linha3(M, 2, s[1][c], s[2][c], s[3][c]);
    const double w = Linha3(M, 3, s[1][c], s[2][c], s[3][c]);
    linha << QPoint(nx + ParaPixel(u), ny + ParaPixel(-w));
  }
  p.drawPolyline(linha);
}

void NumeroApoio(QPainter& p, const EstadoVista& vista, double dx1, double dy1, int Number) {
  EscreveNumero(p, ParaPixel(ColunaReal(vista, dx1) + 5), ParaPixel(LinhaReal(vista, dy1) + 5), Number);
}
}  // namespace

void DesenhaApoio(QPainter& p, const EstadoVista& vista, const Apontar& Registo, double dx1, double, double dy1,
                  double, const QColor& Cor, int Number) {
  const MTX3D M = EixosVista(vista);
  const int nx = Coluna(vista, dx1), ny = Linha(vista, dy1);
  for (int i = 1; i <= 6; ++i) {
    if (Registo.Int[i] == 0) continue;
    TipoApoio s;
    FormaApoio(p, i <= 3 ? 1 : 2, i <= 3 ? i : i - 3, Cor, s);
    DesenhaSimbolo(p, M, s, nx, ny);
  }
  CorCaneta(p, Cor, 1);
  DesenhaNo(p, vista, dx1, dy1);
  NumeroApoio(p, vista, dx1, dy1, Number);
  CorCaneta(p, Cores::Preto, 1);
}

void DesenhaApoioC(QPainter& p, const EstadoVista& vista, const Apontar& Registo, double dx1, double dx2,
                   double dy1, double dy2, const QColor& Cor, int Number, int nApo) {
  const MTX3D M = EixosVista(vista);
  const double L = DeterminaDistancia(Registo.Pontos1, Registo.Pontos2);
  for (int i = 1; i <= 6; ++i) {
    if (Registo.Int[i] == 0) continue;
    TipoApoio s;
    FormaApoio(p, i <= 3 ? 1 : 2, i <= 3 ? i : i - 3, Cor, s);
    for (int k = 0; k < nApo; ++k) {
      double t = 0.0;  // zero length or a single repetition: at the first point
      if (L > 0 && nApo > 1) t = (k * L / (nApo - 1)) / L;
      DesenhaSimbolo(p, M, s, Coluna(vista, dx1 + (dx2 - dx1) * t), Linha(vista, dy1 + (dy2 - dy1) * t));
    }
  }
  CorCaneta(p, Cor, 1);
  DesenhaNo(p, vista, dx1, dy1);
  NumeroApoio(p, vista, dx1, dy1, Number);
  CorCaneta(p, Cores::Preto, 1);
}

namespace {
// The arrow points of EixosCarga for the load's axes L and the view axes M.
void EixosCargaEm(SetaTorsor& Resultado, const MTX3D& L, const MTX3D& M, double s, double q) {
  const double aq = std::fabs(q);
  const double pontos[6][3] = {{s, -q, 0}, {s, q, 0}, {s, -q, 1.5 * q}, {s, q, 1.5 * q}, {s, -aq, 0}, {s, -aq / 2, q / 2}};
  for (int j = 0; j < 6; ++j) {
    double g[3];
    for (int k = 1; k <= 3; ++k)
      g[k - 1] = pontos[j][0] * L[1][k] + pontos[j][1] * L[2][k] + pontos[j][2] * L[3][k];
    Resultado[1][j + 1] = Linha3(M, 2, g[0], g[1], g[2]);
    Resultado[2][j + 1] = Linha3(M, 3, g[0], g[1], g[2]);
  }
}
}  // namespace

void EixosCarga(SetaTorsor& Resultado, double A1, double A2, double alfa, double H, double V, double s, double q) {
  MTX3D L, M;
  Eixos3D(L, A1, A2, alfa);
  Eixos3D(M, H, V, 0.0);
  EixosCargaEm(Resultado, L, M, s, q);
}

void DesenhaCargaDistribuida(QPainter& p, const EstadoVista& vista, const Apontar& Registo) {
  if (DimensaoMaxDistribuida == 0 || !RegistoFinito(Registo)) return;
  const MTX3D L = EixosLocais(Registo);
  const double f = 0.7 / DimensaoMaxDistribuida;
  const Ponto t3a = Soma(Registo.Pontos1, f * Registo.Int[1], L, 3);
  const Ponto t3b = Soma(Registo.Pontos2, f * Registo.Int[2], L, 3);
  const Ponto t2a = Soma(Registo.Pontos1, f * Registo.Int[3], L, 2);
  const Ponto t2b = Soma(Registo.Pontos2, f * Registo.Int[4], L, 2);
  if (!PassaTeste(vista, Registo)) return;

  double x1, x2, y1, y2;
  InvertTo2D2(vista.VectorVista1, vista.OrigemVista, &Registo, vista.H(), vista.V(), x1, x2, y1, y2);
  const double comprimento = DeterminaDistancia(Registo.Pontos1, Registo.Pontos2);
  const MTX3D M = EixosVista(vista);  // L above holds the load's own axes

  LarguraCaneta(p, 2);
  if (comprimento > 0) {
    for (int i : {1, 3, 5, 7}) {
      const double s = comprimento * i / 8;
      const double q =
          0.7 * (Registo.Int[5] + (Registo.Int[6] - Registo.Int[5]) * s / comprimento) / DimensaoMaxDistribuida;
      SetaTorsor seta;
      EixosCargaEm(seta, L, M, s, q);
      QPoint pt[7];
      for (int j = 1; j <= 6; ++j) pt[j] = PixelDe(vista, x1 + seta[1][j], y1 - seta[2][j]);
      Bezier(p, pt[1], pt[3], pt[4], pt[2]);
      p.drawLine(pt[5], pt[6]);
    }
  }

  auto contorno = [&](const Ponto& a, const Ponto& b) {
    Apontar t;
    t.Pontos1 = a;
    t.Pontos2 = b;
    double u1, u2, v1, v2;
    InvertTo2D2(vista.VectorVista1, vista.OrigemVista, &t, vista.H(), vista.V(), u1, u2, v1, v2);
    Linhas(p, {PixelDe(vista, x1, y1), PixelDe(vista, u1, v1), PixelDe(vista, u2, v2), PixelDe(vista, x2, y2)});
  };
  contorno(t3a, t3b);
  LarguraCaneta(p, 1);
  contorno(t2a, t2b);
}

void DesenhaEixosElemento(QPainter& p, const EstadoVista& vista, const Apontar& Registo) {
  if (!(EscalaDesenho > 0) || !RegistoFinito(Registo)) return;
  const MTX3D L = EixosLocais(Registo);
  const double k = DimensaoEixos / EscalaDesenho;
  const Ponto m{(Registo.Pontos1.x + Registo.Pontos2.x) / 2, (Registo.Pontos1.y + Registo.Pontos2.y) / 2,
                (Registo.Pontos1.z + Registo.Pontos2.z) / 2};
  for (int eixo : {3, 2}) {
    double x1, x2, y1, y2;
    ProjectaSegmento(vista, m, Soma(m, k, L, eixo), x1, x2, y1, y2);
    LarguraCaneta(p, eixo == 3 ? 2 : 1);
    p.drawLine(PixelDe(vista, x1, y1), PixelDe(vista, x2, y2));
  }
  LarguraCaneta(p, 1);
}

void DesenhaEixosLaje(QPainter& p, const EstadoVista& vista, const MTX3D& Eixos, const QString& Nome, double XG,
                      double YG, double ZG) {
  if (!(EscalaDesenho > 0)) return;
  const Ponto G{XG, YG, ZG};
  if (!Finito(G)) return;
  double x1, x2, y1, y2;
  ProjectaSegmento(vista, G, Soma(G, 32.5 / EscalaDesenho, Eixos, 1), x1, x2, y1, y2);
  CorCaneta(p, Cores::Azul, 2);
  p.drawLine(PixelDe(vista, x1, y1), PixelDe(vista, x2, y2));
  CorCaneta(p, Cores::Preto, 1);
  EscreveTexto(p, Coluna(vista, x1), Linha(vista, y1), Nome);
}

void SetaCarga(TabelaCargaPontual& T, double ax, double My, double ay, double Mx, double az, double Mz) {
  auto sinal = [](double M) { return M > 0.1 ? 1 : (M < -0.1 ? -1 : 0); };
  // Per group: force, moment sign, axes n, m1, m2 and the arc plane (p, q), as
  // rows 1..3 = x, y, z.
  struct Grupo {
    double a;
    int sigma, n, m1, m2, p, q;
  } grupos[3] = {{ax, sinal(My), 1, 2, 3, 1, 3}, {ay, sinal(Mx), 2, 1, 3, 3, 2}, {az, sinal(Mz), 3, 2, 1, 2, 1}};
  static const double arcoPos[5][2] = {{1, 0.25}, {1, 2.0 / 3}, {2.0 / 3, 1}, {0.25, 1}, {9.0 / 8, 2.0 / 3}};
  static const double arcoNeg[5][2] = {{-0.25, -1}, {-2.0 / 3, -1}, {-1, -2.0 / 3}, {-1, -0.25}, {-2.0 / 3, -9.0 / 8}};
  for (int g = 0; g < 3; ++g) {
    const Grupo& G = grupos[g];
    const int c0 = 10 * g;
    for (int c = 1; c <= 10; ++c)
      for (int i = 1; i <= 3; ++i) T[i][c0 + c] = 0;
    T[G.n][c0 + 2] = G.a;
    T[G.n][c0 + 3] = 2 * G.a / 3;
    T[G.m1][c0 + 3] = G.a / 4;
    T[G.n][c0 + 4] = 2 * G.a / 3;
    T[G.n][c0 + 5] = 2 * G.a / 3;
    T[G.m2][c0 + 5] = G.a / 4;
    if (G.sigma == 0) continue;
    const auto& arco = G.sigma > 0 ? arcoPos : arcoNeg;
    for (int k = 0; k < 5; ++k) {
      T[G.p][c0 + 6 + k] = arco[k][0];
      T[G.q][c0 + 6 + k] = arco[k][1];
    }
  }
}

void DesenhaCargaPontual(QPainter& p, const EstadoVista& vista, const Apontar& Registo, const QColor& Cor) {
  if (DimensaoMaxPontual == 0 || !RegistoFinito(Registo)) return;
  const double D = DimensaoMaxPontual;
  TabelaCargaPontual T;
  SetaCarga(T, Registo.Int[1] / D, Registo.Int[5], Registo.Int[2] / D, Registo.Int[4], Registo.Int[3] / D,
            Registo.Int[6]);
  const Ponto& no = Registo.Pontos1;
  for (int c = 1; c <= 30; ++c) {
    T[1][c] += no.x;
    T[2][c] += no.y;
    T[3][c] += no.z;
  }
  const MTX3D M = EixosVista(vista);
  const double forca[3] = {Registo.Int[1], Registo.Int[2], Registo.Int[3]};
  const double momento[3] = {Registo.Int[5], Registo.Int[4], Registo.Int[6]};
  for (int g = 0; g < 3; ++g) {
    QPoint pt[11];
    for (int c = 1; c <= 10; ++c) {
      const int k = 10 * g + c;
      const double u = Linha3(M, 2, T[1][k], T[2][k], T[3][k]);
      const double w = Linha3(M, 3, T[1][k], T[2][k], T[3][k]);
      pt[c] = QPoint(ParaPixel(u * EscalaDesenho + vista.DeslocamentoX), ParaPixel(vista.DeslocamentoY - w * EscalaDesenho));
    }
    CorCaneta(p, Cor, 2);
    if (PassaTeste(vista, Registo)) {
      Linhas(p, {pt[1], pt[2], pt[3], pt[4], pt[5], pt[2]});
      Bezier(p, pt[6], pt[7], pt[8], pt[9]);
      p.drawLine(pt[6], pt[10]);
      if (std::fabs(forca[g]) >= 0.1) EscreveTexto(p, pt[2].x(), pt[2].y(), ValorInteiro(forca[g]));
      if (std::fabs(momento[g]) >= 0.1) EscreveTexto(p, pt[10].x(), pt[10].y(), ValorInteiro(momento[g]));
    }
    LarguraCaneta(p, 1);
  }
}
