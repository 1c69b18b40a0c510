// Headless part of the bar properties dialog.
#include "properties/core/PropriedadesBarras.h"

#include "properties/core/CatalogoPerfis.h"
#include "workspace/core/Auxiliares.h"

#include <algorithm>
#include <cmath>

// Supports the bar properties dialog without widgets: it formats and reads its seventeen number
// fields, computes solid-rectangle section constants and writes field values into the model's
// bars. Fields map onto a bar by one index rule. Edit1 is Ang, Edit16 and Edit17 are Int[15] and
// Int[16], Edit15 is the story text in Texto[4], and every other field is Int[k]. That rule is
// repeated in ValorDoCampo, GuardaCampo, ValorLido and LeCamposGravacao, so all four must change
// together. A save reads with LeCamposGravacao and then writes with GravaBarras, and both take
// their field set from CamposDaGravacao. FormataDecimais drops the sign of a negative zero, so
// -0.0004 at 3 decimals shows as 0.000.
QString FormataDecimais(double v, int decimais) {
  QString s = QString::number(v, 'f', decimais);
  // "-0.000" reads as a negative number to the user; show it without the sign.
  if (s.startsWith(QLatin1Char('-')) && s.mid(1).count(QLatin1Char('0')) + 1 == s.size() - 1) s.remove(0, 1);
  return s;
}

QString FormataCampo(double v, int largura, int decimais) { return FormataDecimais(v, decimais).rightJustified(largura); }

bool LeCampo(const QString& texto, double& valor) {
  // An empty text has count 0 equal to size 0, so it reads as zero, as does an all-blank one.
  if (texto.count(QLatin1Char(' ')) == texto.size()) {
    valor = 0;
    return true;
  }
  return LerNumero(texto, valor);
}

bool NumeroInteiro(const QString& texto) {
  qsizetype i = 0;
  if (i < texto.size() && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) ++i;
  // An empty text or a lone sign is refused.
  if (i == texto.size()) return false;
  for (; i < texto.size(); ++i)
    if (texto[i] < QLatin1Char('0') || texto[i] > QLatin1Char('9')) return false;
  return true;
}

bool TeclaNumericaAceite(QChar c, const QString& texto, bool aceitaMenos) {
  if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
  // A second point is refused wherever the cursor is.
  if (c == QLatin1Char('.')) return !texto.contains(QLatin1Char('.'));
  if (c == QLatin1Char('-')) return aceitaMenos;
  return false;
}

double TorcaoRectangulo(double b, double h) {
  const double a = std::max(b, h);
  const double c = std::min(b, h);
  // Both sides zero gives 0 instead of dividing by zero; a single zero side gives r = 0 and a
  // factor c = 0.
  if (a == 0) return 0;
  const double r = c / a;
  // Example b = 0.3, h = 0.5: a = 0.5, c = 0.3, r = 0.6, r^4/12 = 0.0108, bracket 1/3 -
  // 0.21*0.6*0.9892 = 0.2087, J = 0.0135*0.2087 ≈ 0.00282 m4.
  return a * c * c * c * (1.0 / 3.0 - 0.21 * r * (1 - r * r * r * r / 12));
}

Rectangulo PropriedadesRectangulo(double b, double h) {
  Rectangulo r;
  r.A = b * h;
  // Example b = 0.3, h = 0.5: I2 = 0.3*0.125/12 = 0.003125, I3 = 0.5*0.027/12 = 0.001125.
  r.I2 = b * h * h * h / 12;
  r.I3 = h * b * b * b / 12;
  r.J = TorcaoRectangulo(b, h);
  return r;
}

int VerificaDesvios(double b, double h, double Db, double Dh, bool magnitudes) {
  if (magnitudes) {
    Db = std::fabs(Db);
    Dh = std::fabs(Dh);
  }
  // Db is tested first, so when both offsets are too large 1 is returned; an offset equal to half
  // the side passes.
  if (b / 2 < Db) return 1;
  if (h / 2 < Dh) return 2;
  return 0;
}

bool MesmasExtremidades(const Apontar& a, const Apontar& b) {
  // Exact comparison, so a bar whose ends are stored in reverse order does not match.
  return a.Pontos1.x == b.Pontos1.x && a.Pontos1.y == b.Pontos1.y && a.Pontos1.z == b.Pontos1.z &&
         a.Pontos2.x == b.Pontos2.x && a.Pontos2.y == b.Pontos2.y && a.Pontos2.z == b.Pontos2.z;
}

Aponta RegistoReferencia(Aponta seleccao, Aponta modelo) {
  if (!seleccao || !seleccao->Next) return nullptr;
  Aponta ref = seleccao;
  // Floor edges and floor loads are their own reference, with no bar search.
  if (seleccao->Tipos == Lajes || seleccao->Tipos == CargasLaje) return ref;
  // Only the first selected record is matched against the model.
  for (Aponta m = modelo; m && m->Next; m = m->Next)
    if (m->Tipos == Elmnt && MesmasExtremidades(*seleccao, *m)) return m;
  return ref;
}

namespace {
// One width and decimal count per field, indexed by k; entries 0 and 15 are unused placeholders of
// width 0.
struct FormatoCampo {
  int largura, decimais;
};
// Formats of Edit1..Edit17 (Edit15, the story, is shown as stored).
constexpr FormatoCampo Formatos[18] = {{0, 0},  {10, 3}, {5, 3},  {5, 3},  {10, 6}, {18, 14},
                                       {18, 14}, {10, 3}, {10, 3}, {18, 14}, {10, 3}, {10, 3},
                                       {10, 3}, {5, 3},  {5, 3},  {0, 0},  {5, 3},  {5, 3}};

// The bar value shown in Edit<k> (k != 15).
double ValorDoCampo(const Apontar& r, int k) {
  // Edit16 and Edit17 sit one slot lower because Edit15 is text, so Int[15] holds Le 2 and Int[16]
  // holds Le 3.
  if (k == 1) return r.Ang;
  if (k == 16) return r.Int[15];
  if (k == 17) return r.Int[16];
  return r.Int[k];
}

void GuardaCampo(Apontar& r, int k, double v) {
  if (k == 1)
    r.Ang = v;
  else if (k == 16)
    r.Int[15] = v;
  else if (k == 17)
    r.Int[16] = v;
  else
    r.Int[k] = v;
}

double ValorLido(const ValoresGeometria& v, int k) {
  if (k == 1) return v.Ang;
  if (k == 16) return v.Int[15];
  if (k == 17) return v.Int[16];
  return v.Int[k];
}

// The number fields each writer stores.
QList<int> CamposDaGravacao(Gravacao g) {
  // No set contains 15, the story text. Propriedades leaves out the grades 11 and 12, which
  // Estrutura writes alone, and Descricao writes no numbers.
  switch (g) {
    case Gravacao::Tudo: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17};
    case Gravacao::Propriedades: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 16, 17};
    case Gravacao::Estrutura: return {11, 12};
    case Gravacao::Descricao: return {};
  }
  return {};
}
}  // namespace

QString NomeCampo(int k) {
  static const char* const Nomes[18] = {"",
                                        "a [\u00ba]",
                                        "b [m] - (Dir 2)",
                                        "h [m] - (Dir 3)",
                                        "Area [m2]",
                                        "Inercia, I2 [m4]",
                                        "Inercia, I3 [m4]",
                                        "E [Gpa]",
                                        "G [Gpa]",
                                        "J [m4]",
                                        "g [kN/m3]",
                                        "Steel, grade [Mpa]",
                                        "Concrete, grade [Mpa]",
                                        "Db [m]",
                                        "Dh [m]",
                                        "Description/Story",
                                        "Le 2",
                                        "Le 3"};
  // A k outside 1..17 gives an empty name.
  return (k >= 1 && k <= 17) ? QString::fromUtf8(Nomes[k]) : QString();
}

TextosGeometria TextosDaBarra(const Apontar& barra) {
  TextosGeometria t;
  for (int k = 1; k <= 17; ++k)
    if (k != 15) t.Edit[k] = FormataCampo(ValorDoCampo(barra, k), Formatos[k].largura, Formatos[k].decimais);
  t.Edit[15] = barra.Texto[4].toQString();
  t.Funcao = barra.Texto[2].toQString();
  return t;
}

bool BarraSemPropriedades(const Apontar& barra) {
  // Only bars qualify, and b, h, area and E must all be exactly zero.
  return barra.Tipos == Elmnt && barra.Int[2] == 0.0 && barra.Int[3] == 0.0 && barra.Int[4] == 0.0 &&
         barra.Int[7] == 0.0;
}

std::optional<TextosMaterial> MaterialDaFuncao(const QString& funcao) {
  // "Steel" is tested first, so a function containing both words gets the steel values.
  if (funcao.contains(QLatin1String("Steel")))
    return TextosMaterial{QStringLiteral("200.0"), QStringLiteral("80.0"), QStringLiteral("78.5")};
  if (funcao.contains(QLatin1String("RC")))
    return TextosMaterial{QStringLiteral("32.000"), QStringLiteral("12.000"), QStringLiteral("25.0")};
  return std::nullopt;
}

std::array<bool, 18> CamposDiferentes(const Apontar& barra, const Apontar& referencia) {
  std::array<bool, 18> d{};
  for (int k = 1; k <= 17; ++k)
    if (k != 15) d[static_cast<std::size_t>(k)] = ValorDoCampo(barra, k) != ValorDoCampo(referencia, k);
  // Slot 15 compares the story and slot 0 the function, both as stored text.
  d[15] = !(barra.Texto[4] == referencia.Texto[4]);
  d[0] = !(barra.Texto[2] == referencia.Texto[2]);
  return d;
}

namespace {
// The physical range of a number field: 0 (not given) or [minimo, maximo] for the
// sizes and strengths, [0, maximo] for the section and material constants; the
// angle and the offsets are free.
struct Gama {
  double minimo, maximo;
  bool zero;  // 0 allowed below minimo
};
std::optional<Gama> GamaDoCampo(int k) {
  // Acts as the upper bound of the section and material constants.
  const double grande = 1e12;
  switch (k) {
    case 2: case 3: return Gama{0.01, 20, true};       // b, h [m]
    case 11: return Gama{100, 1000, true};             // steel [MPa]
    case 12: return Gama{5, 120, true};                // concrete [MPa]
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 16: case 17:
      return Gama{0, grande, true};
    default: return std::nullopt;
  }
}
}  // namespace

std::optional<QString> LeCamposGravacao(Gravacao g, const TextosGeometria& t, ValoresGeometria& v) {
  for (int k : CamposDaGravacao(g)) {
    double x = 0;
    // Reading stops at the first failing field, leaving v partly filled.
    if (!LeCampo(t.Edit[k], x)) return QStringLiteral("The field \"%1\" does not hold a number!").arg(NomeCampo(k));
    // Accepted when zero is allowed and given, or when the value lies within the range. For
    // example, b = 0.005 is refused with "must be 0 or lie between 0.01 and 20", and an area of -1
    // is refused with "must not be negative".
    if (const auto r = GamaDoCampo(k); r && !((r->zero && x == 0) || (x >= r->minimo && x <= r->maximo))) {
      if (r->minimo == 0) return QStringLiteral("The field \"%1\" must not be negative!").arg(NomeCampo(k));
      return QStringLiteral("The field \"%1\" must be 0 or lie between %2 and %3!")
          .arg(NomeCampo(k), QString::number(r->minimo), QString::number(r->maximo));
    }
    if (k == 1)
      v.Ang = x;
    else
      v.Int[k == 16 ? 15 : k == 17 ? 16 : k] = x;
  }
  // Function and story are copied for every writer; GravaBarras decides which of them it stores.
  v.Funcao = t.Funcao;
  v.Piso = t.Edit[15];
  return std::nullopt;
}

int GravaBarras(Gravacao g, const ValoresGeometria& v, Aponta seleccao, Aponta modelo) {
  int n = 0;
  const QList<int> campos = CamposDaGravacao(g);
  // A bar reached by two selected records is written twice and counted twice.
  ParaCadaIgual(seleccao, modelo, Elmnt, [&](Aponta b) {
    for (int k : campos) GuardaCampo(*b, k, ValorLido(v, k));
    if (g == Gravacao::Tudo || g == Gravacao::Estrutura) b->Texto[2].assign(v.Funcao);
    // Every writer except Propriedades stores the story, so Descricao stores only that.
    if (g != Gravacao::Propriedades) b->Texto[4].assign(v.Piso);
    ++n;
  });
  // Loads take only the angle, and each one counts toward the returned total.
  if (g == Gravacao::Tudo || g == Gravacao::Propriedades)
    ParaCadaIgual(seleccao, modelo, Cargas, [&](Aponta c) {
      c->Ang = v.Ang;
      ++n;
    });
  return n;
}

ListaFamilia SeccoesDaFamilia(const QString& familia) {
  ListaFamilia l;
  // Indexed by the family's position in FamiliasCatalogo; an entry of 0 adds no picture.
  static const int Imagem[8] = {2, 3, 4, 5, 6, 7, 8, 0};  // UNP, IPE, HEA, HEB, LNP-Le, LNP-Ld, DN-TUBE, Z-C
  for (int f = 0; f < 8; ++f) {
    const QLatin1String nome(FamiliasCatalogo[f]);
    // A substring test, so one text can name several families; sections are listed family by
    // family in catalogue order.
    if (!familia.contains(nome)) continue;
    for (const PerfilAco& p : CatalogoPerfis())
      if (nome == QLatin1String(p.Familia)) l.Seccoes << QString::fromLatin1(p.Nome);
    if (Imagem[f]) l.Imagens << Imagem[f];
  }
  return l;
}

int PerfilDaSeccao(const QString& seccao) {
  int achado = -1;
  for (int i = 0; i < NumPerfis; ++i)
    if (seccao.contains(QLatin1String(CatalogoPerfis()[static_cast<std::size_t>(i)].Nome))) achado = i;
  return achado;
}

QString FamiliaDoPerfil(int indice) {
  if (indice < 0 || indice >= NumPerfis) return QString();
  const PerfilAco& p = CatalogoPerfis()[static_cast<std::size_t>(indice)];
  const QString codigo = QString::fromLatin1(p.Codigo);
  // LNP rows split by leg lengths: L1 == L2 gives "LNP-Le", otherwise "LNP-Ld".
  if (codigo == QLatin1String("LNP")) return p.L1 == p.L2 ? QStringLiteral("LNP-Le") : QStringLiteral("LNP-Ld");
  if (codigo == QLatin1String("DN")) return QStringLiteral("DN-TUBE");
  if (codigo == QLatin1String("Z") || codigo == QLatin1String("C")) return QStringLiteral("Z-C");
  // Any other code is already a family box entry and is returned unchanged.
  return codigo;
}
