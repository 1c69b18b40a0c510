// AutoCAD R12 DXF output: number and text forms, entity and layer writers, the
// structure's wire model and the sheet drawings.
#include "design_frames/core/Dxf.h"

#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Documento.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <numbers>

QString RealDxf(double v) {
  if (std::isnan(v)) return QString(20, QLatin1Char(' ')) + QStringLiteral("Nan");
  if (std::isinf(v)) return QString(19, QLatin1Char(' ')) + (v > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf"));
  if (v == 0.0) v = 0.0;  // -0 is written as 0
  char b[64];
  // The sign is written separately in the sign column, so only the magnitude is formatted here;
  // the mantissa is then the text before 'E'.
  std::snprintf(b, sizeof b, "%.14E", std::fabs(v));  // d.ddddddddddddddE+xx
  const char* e = std::strchr(b, 'E');
  const int expoente = std::atoi(e + 1);
  char r[64];
  // The exponent is parsed and printed again as %04d, which turns snprintf's two-or-three-digit
  // exponent into four digits. Zero gets '+'.
  std::snprintf(r, sizeof r, "%c%.*sE%c%04d", v < 0 ? '-' : ' ', int(e - b), b, expoente < 0 ? '-' : '+',
                std::abs(expoente));
  return QString::fromLatin1(r);
}

namespace {
// Windows-1252 bytes 0x80..0x9F (0 where the code page has no character).
constexpr char16_t kCp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Control characters, DEL and the C1 range become a space. ASCII and U+00A0..U+00FF map to the
// same byte value. Any other code point found in the table becomes 0x80 plus its index. Anything
// else becomes '?'.
char ByteCp1252(char32_t c) {
  if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return ' ';
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  // Zero entries are skipped, so no code point can map to a byte the code page leaves empty.
  for (int i = 0; i < 32; ++i)
    if (kCp1252Alto[i] && kCp1252Alto[i] == c) return char(0x80 + i);
  return '?';
}

// Each group code and each value takes its own line, ended by CR LF.
void Linha(QByteArray& f, const QByteArray& s) {
  f += s;
  f += "\r\n";
}
void Linha(QByteArray& f, const char* s) { Linha(f, QByteArray(s)); }
void Codigo(QByteArray& f, int codigo) { Linha(f, QByteArray::number(codigo)); }
// A real value is a group-code line followed by the 23-character form from RealDxf.
void Real(QByteArray& f, int codigo, double v) {
  Codigo(f, codigo);
  Linha(f, RealDxf(v).toLatin1());
}
void Inteiro(QByteArray& f, int codigo, int v) {
  Codigo(f, codigo);
  Linha(f, QByteArray::number(v));
}
// The text goes through TextoDxf, so characters outside the code page are written as a space or
// '?'.
void Texto(QByteArray& f, int codigo, const QString& s) {
  Codigo(f, codigo);
  Linha(f, TextoDxf(s));
}
// An empty layer name is written as layer "0".
void Camada(QByteArray& f, const QString& Layer) { Texto(f, 8, Layer.isEmpty() ? QStringLiteral("0") : Layer); }

// All entity writers check this before appending anything. A rejected entity therefore leaves no
// partial record and returns false so the caller can count it.
bool Finitos(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!std::isfinite(v)) return false;
  return true;
}
}  // namespace

// The result has one byte per code point, so a character outside the Basic Multilingual Plane
// counts once.
QByteArray TextoDxf(const QString& s) {
  QByteArray r;
  const QList<uint> cs = s.toUcs4();
  r.reserve(cs.size());
  for (uint c : cs) r += ByteCp1252(char32_t(c));
  return r;
}

// Writes a LINE with both ends in full 3D and no layer group 8.
bool InsereLinhaDxf_3D(QByteArray& FileStr, const Ponto& P1, const Ponto& P2) {
  if (!Finitos({P1.x, P1.y, P1.z, P2.x, P2.y, P2.z})) return false;
  Linha(FileStr, "0");
  Linha(FileStr, "LINE");
  Real(FileStr, 10, P1.x);
  Real(FileStr, 20, P1.y);
  Real(FileStr, 30, P1.z);
  Real(FileStr, 11, P2.x);
  Real(FileStr, 21, P2.y);
  Real(FileStr, 31, P2.z);
  return true;
}

// z is written as the integer 0 (groups 30/31), not through RealDxf, and the line is put on
// `Layer`.
bool InsereLinhaDxf_2D(QByteArray& FileStr, const QString& Layer, double x1, double y1, double x2, double y2) {
  if (!Finitos({x1, y1, x2, y2})) return false;
  Linha(FileStr, "0");
  Linha(FileStr, "LINE");
  Real(FileStr, 10, x1);
  Real(FileStr, 20, y1);
  Inteiro(FileStr, 30, 0);
  Real(FileStr, 11, x2);
  Real(FileStr, 21, y2);
  Inteiro(FileStr, 31, 0);
  Camada(FileStr, Layer);
  return true;
}

bool InsereCirculoDxf_2D(QByteArray& FileStr, const QString& Layer, double x1, double y1, double raio) {
  if (!Finitos({x1, y1, raio})) return false;
  Linha(FileStr, "0");
  Linha(FileStr, "CIRCLE");
  Real(FileStr, 10, x1);
  Real(FileStr, 20, y1);
  Inteiro(FileStr, 30, 0);
  Real(FileStr, 40, raio);
  Camada(FileStr, Layer);
  return true;
}

// Group 50 (rotation) is written only for a nonzero angle. The text itself goes in group 1,
// converted by TextoDxf.
bool InsereTextoDxf(QByteArray& FileStr, const QString& Text, const QString& Layer, double h_text, double x1,
                    double y1, double z1, double angulo) {
  if (!Finitos({h_text, x1, y1, z1, angulo})) return false;
  Linha(FileStr, "0");
  Linha(FileStr, "TEXT");
  Real(FileStr, 10, x1);
  Real(FileStr, 20, y1);
  Real(FileStr, 30, z1);
  Real(FileStr, 40, h_text);
  if (angulo != 0) Real(FileStr, 50, angulo);
  Texto(FileStr, 1, Text);
  Camada(FileStr, Layer);
  return true;
}

// One LAYER table entry: flags 0, colour `Cor`, linetype "Continuous".
void InsereLayerDxf(QByteArray& FileStr, const QString& Layer, int Cor) {
  Linha(FileStr, "0");
  Linha(FileStr, "LAYER");
  Texto(FileStr, 2, Layer.isEmpty() ? QStringLiteral("0") : Layer);
  Inteiro(FileStr, 70, 0);
  Inteiro(FileStr, 62, Cor);
  Codigo(FileStr, 6);
  Linha(FileStr, "Continuous");
}

// The six layers shared by every window come first. The frame window adds "Metal" (7 in all); the
// other windows add the four slab layers (10 in all). DxfFolha writes this count as the table's
// group 70, so the header and the entries always agree.
std::vector<CamadaDxf> CamadasDxf(JanelaDxf j) {
  std::vector<CamadaDxf> c = {{"0", 0}, {"Contorno", 0}, {"Flexao", 172}, {"Transv", 30}, {"Cot", 120}, {"Data", 60}};
  if (j == JanelaDxf::Portico) {
    c.push_back({"Metal", 190});
  } else {
    c.insert(c.end(), {{"FlexaoP_Base", 152}, {"FlexaoP_Reforco", 152}, {"FlexaoN_Base", 192}, {"FlexaoN_Reforco", 192}});
  }
  return c;
}

namespace {
// This only opens a section. FimFicheiro closes the last one, so each writer must open a section
// before calling it.
void Seccao(QByteArray& f, const char* nome) {
  Linha(f, "0");
  Linha(f, "SECTION");
  Linha(f, "2");
  Linha(f, nome);
}
void FimFicheiro(QByteArray& f) {
  Linha(f, "0");
  Linha(f, "ENDSEC");
  Linha(f, "0");
  Linha(f, "EOF");
}
}  // namespace

// Each Elmnt record becomes a wire box of 12 lines: a rectangle at each end, spanning ±b/2 along
// axis 2 and ±h/2 along axis 3, plus four edges joining matching corners. The record whose Next is
// null is not visited. `omitidas` is added to, never reset.
QByteArray Dxf3D(Aponta lista, int& omitidas) {
  QByteArray f;
  Seccao(f, "ENTITIES");
  for (Aponta b = lista; b && b->Next; b = b->Next) {
    if (b->Tipos != Elmnt) continue;
    double a1, a2;
    DeterminaAng(b->Pontos1, b->Pontos2, a1, a2);
    MTX3D E;
    Eixos3D(E, a1, a2, RadianosRolo(b->Ang));
    const double mb = b->Int[2] / 2, mh = b->Int[3] / 2;
    // Corners C1..C4 around an end: (-b, -h), (-b, +h), (+b, +h), (+b, -h).
    const double sb[4] = {-1, -1, 1, 1}, sh[4] = {-1, 1, 1, -1};
    Ponto c[2][4];
    for (int k = 0; k < 2; ++k) {
      const Ponto& P = k == 0 ? b->Pontos1 : b->Pontos2;
      for (int i = 0; i < 4; ++i) {
        const double u = sb[i] * mb, w = sh[i] * mh;
        c[k][i] = {P.x + u * E[2][1] + w * E[3][1], P.y + u * E[2][2] + w * E[3][2], P.z + u * E[2][3] + w * E[3][3]};
      }
    }
    // The box is built in its own buffer. A bar with any non-finite corner is therefore left out
    // whole, rather than as a broken box, and counted once.
    QByteArray caixa;
    bool ok = true;
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < 4; ++i) ok = InsereLinhaDxf_3D(caixa, c[k][i], c[k][(i + 1) % 4]) && ok;
    for (int i = 0; i < 4; ++i) ok = InsereLinhaDxf_3D(caixa, c[0][i], c[1][i]) && ok;
    if (ok) f += caixa;
    else ++omitidas;
  }
  FimFicheiro(f);
  return f;
}

namespace {
// The layer of a line's kind; null keeps the layer of the line before.
const char* CamadaDoTipo(const LineAponta2D& l, JanelaDxf j) {
  // Metal lines on a slab window and slab bar lines on the frame window return null. DxfFolha then
  // draws them on whatever layer the previous line used.
  switch (l.LineType) {
    case Contorno: return "Contorno";
    case Flexao: return "Flexao";
    case Transv: return "Transv";
    case Cotas: return "Cot";
    case Dados: return "Data";
    case CFlex: return "Flexao";
    case Metalico: return j == JanelaDxf::Portico ? "Metal" : nullptr;
    case FlexaoLP:
      if (j == JanelaDxf::Portico) return nullptr;
      return l.LajeType == Reforco ? "FlexaoP_Reforco" : "FlexaoP_Base";
    case FlexaoLN:
      if (j == JanelaDxf::Portico) return nullptr;
      return l.LajeType == Reforco ? "FlexaoN_Reforco" : "FlexaoN_Base";
  }
  return nullptr;
}
}  // namespace

// Writes the layer table, then the title and each line of the sheet. `camada` is read and updated:
// it starts as the layer left by the previous sheet. A sheet whose first lines have no layer of
// their own inherits it. An empty start writes layer "0".
QByteArray DxfFolha(const FolhaDesenho& folha, JanelaDxf j, QString& camada, const LarguraTextoDxf& largura,
                    int& omitidas) {
  QByteArray f;
  const auto camadas = CamadasDxf(j);
  Seccao(f, "TABLES");
  Linha(f, "0");
  Linha(f, "TABLE");
  Linha(f, "2");
  Linha(f, "LAYER");
  Inteiro(f, 70, int(camadas.size()));
  for (const CamadaDxf& c : camadas) InsereLayerDxf(f, QLatin1String(c.nome), c.cor);
  Linha(f, "0");
  Linha(f, "ENDTAB");
  Linha(f, "0");
  Linha(f, "ENDSEC");

  Seccao(f, "ENTITIES");
  const TextoFicheiro titulo = TituloNoFicheiro(folha);
  if (!InsereTextoDxf(f, titulo.texto, QStringLiteral("Dados"), titulo.altura, titulo.x, titulo.y, 0)) ++omitidas;
  const bool portico = j == JanelaDxf::Portico;
  const ConvencaoFolha conv = portico ? ConvencaoFolha::Portico : ConvencaoFolha::Placas;
  const EscritaTextos e = EscritaTextosFolha(folha, j);
  const double sy = e.sy;
  TextoFicheiro t;
  // The loop stops at the record whose Next is null, as every list walk here does.
  for (LineApo2D l = PrimeiraLinhaDesenhada(folha, conv); l && l->Next; l = l->Next) {
    if (const char* c = CamadaDoTipo(*l, j)) camada = QLatin1String(c);
    const Ponto2D& p = l->Pontos;
    // A CFlex record is written only as a circle. Its radius is Dn_CFlex / 1000 / 2, and its
    // centre comes from CentroCFlex with scale 1 and no pan, with y turned by sy. It gets no line
    // and no text.
    if (l->LineType == CFlex) {
      const CentrosCFlex c = CentroCFlex(p.x1, p.y1, 1, 0, 0);
      if (!InsereCirculoDxf_2D(f, camada, c.dxfX, sy * c.dxfY, l->Dn_CFlex / 1000.0 / 2)) ++omitidas;
      continue;
    }
    // On frame sheets a Dados record draws no line but may still write its text below.
    if (!(portico && l->LineType == Dados))
      if (!InsereLinhaDxf_2D(f, camada, p.x1, sy * p.y1, p.x2, sy * p.y2)) ++omitidas;
    if (TextoNoFicheiro(*l, e, largura, t))
      if (!InsereTextoDxf(f, t.texto, camada, t.altura, t.x, t.y, 0, t.angulo)) ++omitidas;
  }
  FimFicheiro(f);
  return f;
}

// On frame sheets texts of up to 99 characters are kept; on other sheets, up to 39.
EscritaTextos EscritaTextosFolha(const FolhaDesenho& folha, JanelaDxf j) {
  EscritaTextos e;
  const bool portico = j == JanelaDxf::Portico;
  e.maxTexto = portico ? 99 : 39;
  // The file shows each sheet as its window does. Frame sheets are drawn y up, as
  // the file is; slab and footing sheets are drawn y down, so their y turns here,
  // and their texts, which hang below their point, stand one text height lower.
  e.sy = portico ? 1.0 : -1.0;
  // A sheet with texts laid out gives their height and each text's baseline start.
  e.arrumada = folha.AlturaTexto > 0 && std::isfinite(folha.AlturaTexto);
  e.altura = e.arrumada ? folha.AlturaTexto : 0.05;
  // Only slab and footing sheets without laid-out texts move texts down, by the default height of
  // 0.05.
  e.baixa = portico || e.arrumada ? 0.0 : e.altura;
  return e;
}

// An empty text, or one longer than maxTexto, is not written. When texts are not laid out, x moves
// left by 0.004 times the measured width; a width of 50 moves it 0.2.
bool TextoNoFicheiro(const LineAponta2D& l, const EscritaTextos& e, const LarguraTextoDxf& largura, TextoFicheiro& t) {
  const qsizetype n = l.Texto.size();
  if (n < 1 || n > e.maxTexto) return false;
  const double w = largura && !e.arrumada ? largura(l.Texto) : 0.0;
  t.texto = l.Texto;
  t.x = l.TexPos.x - 0.004 * w;
  t.y = e.sy * l.TexPos.y - e.baixa;
  t.altura = e.altura;
  t.angulo = l.TexAng;
  return true;
}

TextoFicheiro TituloNoFicheiro(const FolhaDesenho& folha) { return {folha.Titulo, 0, 0, 0.1, 0}; }

// Measures at point size 5 against one scratch image, which is created on the first call only.
double LarguraTextoDxfPadrao(const QString& texto) {
  static const QImage rascunho(640, 480, QImage::Format_RGB32);
  QFont f;
  f.setPointSize(5);
  return QFontMetricsF(f, &rascunho).horizontalAdvance(texto);
}

QString NomeDxf3D() { return QStringLiteral("FileProject01_3D.dxf"); }

// The frame, slab and footing sets each have their own prefix, so cleaning one set never touches
// another set's files.
QString NomeDxfFolha(JanelaDxf j, int n) {
  const char* prefixo = j == JanelaDxf::Portico    ? "FileProject01_2D_"
                        : j == JanelaDxf::Placas   ? "FileProject01_Plate_2D_"
                                                   : "FileProject01_Fund_2D_";
  return QLatin1String(prefixo) + QString::number(n) + QStringLiteral(".dxf");
}

// chopped(5) removes "0.dxf" from the name of sheet 0, leaving the bare prefix. Numbers are 1 to 9
// digits with no leading zero, so toInt always fits in an int, and a name like "_07.dxf" is
// ignored. The result is ascending.
std::vector<int> FolhasAlem(JanelaDxf j, const QString& pasta, int ultima) {
  const QString prefixo = NomeDxfFolha(j, 0).chopped(5);  // "FileProject01_2D_"
  // Only the names the press writes: a number without leading zeros, ".dxf" as written.
  static const QRegularExpression numero(QStringLiteral("^[1-9][0-9]{0,8}$"));
  std::vector<int> n;
  const QDir d(pasta);
  for (const QString& nome : d.entryList({prefixo + QStringLiteral("*.dxf")}, QDir::Files | QDir::System | QDir::Hidden,
                                         QDir::NoSort)) {
    // The wildcard result is checked again with case-sensitive prefix and suffix tests.
    if (!nome.startsWith(prefixo) || !nome.endsWith(QStringLiteral(".dxf"))) continue;
    const QString meio = nome.mid(prefixo.size(), nome.size() - prefixo.size() - 4);
    if (!numero.match(meio).hasMatch()) continue;
    const int k = meio.toInt();
    if (k > ultima) n.push_back(k);
  }
  std::sort(n.begin(), n.end());
  return n;
}

// The first pair is the window pixel (x mirrored, scaled and panned); the second pair is both
// coordinates negated.
CentrosCFlex CentroCFlex(double x1, double y1, double escala, double panX, double panY) {
  return {panX - x1 * escala, panY + y1 * escala, -x1, -y1};
}

namespace {
// `depois`: what the failure leaves unwritten besides this file (empty: nothing).
bool Grava(const QString& nome, const QByteArray& bytes, const QString& depois = QString()) {
  // Every file goes into PastaTemporaria. On failure the error box shows the path, the writer's
  // error text and `depois`.
  const QString caminho = PastaTemporaria + nome;
  QString erro;
  if (EscreveFicheiroSeguro(caminho, bytes, erro)) return true;
  MensagemErro(QStringLiteral("Error on writing ") + caminho + QStringLiteral("!\n") + erro + depois);
  return false;
}

bool Pergunta(const QString& texto) {
  return caixas().Pergunta(IconeCaixa::Informacao, QString(), texto, BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
}

// The set's files past the last sheet written, from an earlier and longer design, go:
// a plot of the set then holds this design only. A file that cannot be removed is
// named in an error box and the rest still go.
void RemoveFolhasAntigas(JanelaDxf j, int ultima, QStringList& mensagens) {
  // Only sheets numbered above `ultima` are removed. With 0, every numbered file of the set goes.
  const std::vector<int> antigas = FolhasAlem(j, PastaTemporaria, ultima);
  std::vector<int> removidas;
  for (int k : antigas) {
    const QString caminho = PastaTemporaria + NomeDxfFolha(j, k);
    QString erro;
    if (RemoveFicheiroSeguro(caminho, erro)) {
      removidas.push_back(k);
      continue;
    }
    MensagemErro(QStringLiteral("Error on removing ") + caminho + QStringLiteral("!\n") + erro +
                 QStringLiteral("\nIt is a sheet of an earlier design, not of this one."));
  }
  // The message gives the first and last removed numbers; the numbers between them need not be
  // contiguous.
  if (removidas.empty()) return;
  const QString primeira = NomeDxfFolha(j, removidas.front()), ultimaRemovida = NomeDxfFolha(j, removidas.back());
  mensagens.append(QStringLiteral("Removed %1 sheet file(s) of an earlier design numbered past %2: ")
                       .arg(removidas.size())
                       .arg(ultima) +
                   primeira + (removidas.size() > 1 ? QStringLiteral(" to ") + ultimaRemovida : QString()));
}
}  // namespace

// For the frame window, the 3D file is offered first. A failed 3D write ends the command before
// the 2D question. Cancelling the 2D question writes nothing and removes no old sheets.
void ComandoDxf(JanelaDxf j, Aponta lista, const ListaFolhas& L, const LarguraTextoDxf& largura,
                QStringList& mensagens) {
  QString pergunta2D = QStringLiteral("Make File With Structure 2D?");
  if (j == JanelaDxf::Portico) {
    if (Pergunta(QStringLiteral("Make File With Structure 3D [FileProject01_3D.dxf]?"))) {
      int omitidas = 0;
      if (!Grava(NomeDxf3D(), Dxf3D(lista, omitidas))) return;
      mensagens.append(QStringLiteral("Written: ") + PastaTemporaria + NomeDxf3D());
      if (omitidas > 0)
        mensagens.append(NomeDxf3D() + QStringLiteral(": %1 bar(s) with a number out of range left out").arg(omitidas));
    }
  } else {
    pergunta2D = j == JanelaDxf::Fundacoes ? QStringLiteral("Make Structure 2D?") : QStringLiteral("Make Structure 2D");
  }
  if (!Pergunta(pergunta2D)) {
    mensagens.append(QStringLiteral("No sheet written."));
    return;
  }
  QString camada;  // carried from one sheet to the next
  const FolhaDesenho* ultima = nullptr;  // the last sheet to write
  // The first pass finds the last sheet, which is needed for the "later sheets" note and the
  // summary. The list's final record, whose Next is null, is not a sheet.
  for (const FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) ultima = f;
  for (const FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) {
    int omitidas = 0;
    const QString nome = NomeDxfFolha(j, f->NumFolha);
    // A failure stops the press: the sheets after this one keep whatever files of
    // theirs an earlier press left, and the message says so.
    QString depois;
    if (f != ultima) {
      depois = QStringLiteral("\nThe later sheets (") + QString::number(f->Next->NumFolha) +
               (ultima != f->Next ? QStringLiteral(" to ") + QString::number(ultima->NumFolha) : QString()) +
               QStringLiteral(") were not written: their files, if any, are from an earlier press.");
    }
    // A failed sheet returns before RemoveFolhasAntigas, so no old file is deleted in a press that
    // did not complete.
    if (!Grava(nome, DxfFolha(*f, j, camada, largura, omitidas), depois)) return;
    if (omitidas > 0)
      mensagens.append(QStringLiteral("Sheet %1: %2 entities with a number out of range left out of ")
                           .arg(f->NumFolha)
                           .arg(omitidas) +
                       nome);
  }
  // With no sheets, every numbered file of this set is removed, so nothing from an earlier design
  // is left to plot.
  if (!ultima) {
    mensagens.append(QStringLiteral("No sheet to write."));
    RemoveFolhasAntigas(j, 0, mensagens);
    return;
  }
  const QString primeira = NomeDxfFolha(j, L.PrimeiraFolha->NumFolha);
  mensagens.append(QStringLiteral("Written: ") + PastaTemporaria + primeira +
                   (ultima != L.PrimeiraFolha ? QStringLiteral(" to ") + NomeDxfFolha(j, ultima->NumFolha) : QString()));
  // Files numbered above the last sheet written are removed. Files at or below it were just
  // overwritten.
  RemoveFolhasAntigas(j, ultima->NumFolha, mensagens);
}
