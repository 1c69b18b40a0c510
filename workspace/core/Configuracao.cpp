// The user's settings: start values, validation, the folder check, and reading and
// writing "config.ini" (25 lines, one value each, in a fixed order).
#include "workspace/core/Configuracao.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Documento.h"
#include "workspace/core/PastaPrograma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Filled by LeConfig from LePastaPrograma before the file is read. TestarPath joins it straight to
// "Tempfiles", so the folder question and its answers rely on it ending in "/".
QString PastaPrograma;

// These start values match what ReiniciaConfiguracao sets, except PastaTemporaria, which starts
// empty here and becomes the system temporary folder there.
bool MostraEixos = true;
int DimensaoApoio = 20;
int DimensaoEixos = 35;
int DimensaoMaxPontual = 50;
int DimensaoMaxDistribuida = 50;
int NumDecimais = 3;
int FactorDeformada = 100;
double DeltaLaje = 1.0;
double EscalaDesenho = 40.0;
QString PastaTemporaria;
int DiametroMaximo = 25;
int DiametroMinimo = 10;
int DiametroMinimoEstribo = 6;
int EspacamentoMinimoEstribo = 75;
int Recobrimento = 25;
int DiametroMaximoLaje = 25;
int DiametroMinimoLaje = 10;
int EspacamentoMinimoLaje = 75;
int RecobrimentoLaje = 25;
int DiametroMaximoSapata = 25;
int DiametroMinimoSapata = 10;
int EspacamentoMaximoSapata = 250;
int RecobrimentoSapata = 25;
bool MostraDicas = true;
int EscalaDiagrama = 50;

namespace {
// AplicaLinhas reads exactly this many lines and ignores any after them. TextoConfig writes the
// same count, in the same order.
constexpr int NumLinhas = 25;
// A configuration file is a few hundred bytes; anything past this is not read.
constexpr qint64 TamanhoMaximo = 1 << 20;

// Only ASCII '0'..'9' count as digits, so digits from other scripts make the readers below stop or
// fail.
bool EhDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Every setting at zero, as before the first reading.
void ZeraConfiguracao() {
  // LeFicheiroConfig zeroes first, so any bar setting the reading never reaches stays 0.
  // AlgumaBarraZero then takes that 0 as an incomplete file.
  MostraEixos = false;
  DimensaoApoio = DimensaoEixos = DimensaoMaxPontual = DimensaoMaxDistribuida = 0;
  NumDecimais = FactorDeformada = 0;
  DeltaLaje = EscalaDesenho = 0.0;
  PastaTemporaria.clear();
  DiametroMaximo = DiametroMinimo = DiametroMinimoEstribo = EspacamentoMinimoEstribo = Recobrimento = 0;
  DiametroMaximoLaje = DiametroMinimoLaje = EspacamentoMinimoLaje = RecobrimentoLaje = 0;
  DiametroMaximoSapata = DiametroMinimoSapata = EspacamentoMaximoSapata = RecobrimentoSapata = 0;
  MostraDicas = false;
  EscalaDiagrama = 0;
}

// The integer settings in file order with their line numbers.
struct LinhaInteira {
  // The 1-based line of config.ini that holds the value.
  int linha;
  int* valor;
};
const LinhaInteira LinhasInteiras[] = {
    {2, &DimensaoApoio},        {3, &DimensaoEixos},          {4, &DimensaoMaxPontual},
    {5, &DimensaoMaxDistribuida}, {6, &NumDecimais},          {7, &FactorDeformada},
    {11, &DiametroMaximo},      {12, &DiametroMinimo},        {13, &DiametroMinimoEstribo},
    {14, &EspacamentoMinimoEstribo}, {15, &Recobrimento},     {16, &DiametroMaximoLaje},
    {17, &DiametroMinimoLaje},  {18, &EspacamentoMinimoLaje}, {19, &RecobrimentoLaje},
    {20, &DiametroMaximoSapata}, {21, &DiametroMinimoSapata}, {22, &EspacamentoMaximoSapata},
    {23, &RecobrimentoSapata},
};

// Linear search of the table; nullptr for a line that is not listed.
int* InteiroDaLinha(int linha) {
  for (const auto& l : LinhasInteiras)
    if (l.linha == linha) return l.valor;
  return nullptr;
}

// Takes the lines in order; false at the first line that is not a whole number
// where one is expected (the lines before it keep their values). Missing lines
// read as empty.
bool AplicaLinhas(const QStringList& linhas) {
  for (int n = 1; n <= NumLinhas; ++n) {
    const QString l = n <= linhas.size() ? linhas[n - 1] : QString();
    switch (n) {
      // Only the exact text "TRUE" turns the option on; "true", "1" or an empty line give false.
      case 1: MostraEixos = l == QLatin1String("TRUE"); break;
      case 24: MostraDicas = l == QLatin1String("TRUE"); break;
      // A line that is not a number reads as 0. TestarVariaveis later puts 1.0 in place of that 0.
      case 8: DeltaLaje = LerRealInicial(l); break;
      // A 0 or an unusable scale fails EscalaValida in LeFicheiroConfig, which then restores the
      // display defaults.
      case 9: EscalaDesenho = LerRealInicial(l); break;
      case 10:
        PastaTemporaria = l;
        // A final "/" is added so that later code can append file names. An empty folder stays
        // empty so that TestarPath asks for one.
        if (!PastaTemporaria.isEmpty() && !PastaTemporaria.endsWith(QLatin1Char('/')))
          PastaTemporaria += QLatin1Char('/');
        break;
      case 25:
        if (!LerInteiroConfig(l.isEmpty() ? QStringLiteral("50") : l, EscalaDiagrama)) return false;
        break;
      default:
        if (!LerInteiroConfig(l, *InteiroDaLinha(n))) return false;
    }
  }
  return true;
}

bool AlgumaBarraZero() {
  for (const auto& l : LinhasInteiras)
    if (l.linha >= 11 && *l.valor == 0) return true;
  return false;
}

// Only the display settings are reset. DeltaLaje, PastaTemporaria and the bar settings keep what
// the reading left, and LeFicheiroConfig fixes those afterwards.
void DefinicoesIniciais() {
  MostraEixos = true;
  DimensaoApoio = 20;
  DimensaoEixos = 35;
  DimensaoMaxPontual = 50;
  DimensaoMaxDistribuida = 50;
  EscalaDiagrama = 50;
  NumDecimais = 3;
  FactorDeformada = 100;
  EscalaDesenho = 40.0;
  MostraDicas = true;
}

// Line 9: the scale rounded to a whole number, halves away from zero; a positive
// scale below 0.5 is written as 1, since a 0 there resets the display settings
// at the next start.
QString TextoEscala(double v) {
  // A scale that is not finite is written as "0", which the next start rejects through
  // EscalaValida.
  if (!std::isfinite(v)) return QStringLiteral("0");
  double r = std::round(v);
  // std::round(-0.3) is -0.0, which equals 0.0. Since v is not positive, r becomes +0.0 and the
  // line reads "0". A value of 0.4 becomes 1.
  if (r == 0.0) r = v > 0.0 ? 1.0 : 0.0;  // no "-0" either
  return QString::number(r, 'f', 0);
}

// Line 8 with three decimals.
QString TextoDeltaLaje(double v) {
  // A DeltaLaje that is not finite is written as the start value.
  if (!std::isfinite(v)) return QStringLiteral("1.000");
  return ValorToStr(v);
}
}  // namespace

void ReiniciaConfiguracao() {
  DefinicoesIniciais();
  PastaPrograma.clear();
  DeltaLaje = 1.0;
  // The "/" keeps the rule that PastaTemporaria ends in a separator.
  PastaTemporaria = QDir::tempPath() + QLatin1Char('/');
  DiametroMaximo = 25;
  DiametroMinimo = 10;
  DiametroMinimoEstribo = 6;
  EspacamentoMinimoEstribo = 75;
  Recobrimento = 25;
  DiametroMaximoLaje = 25;
  DiametroMinimoLaje = 10;
  EspacamentoMinimoLaje = 75;
  RecobrimentoLaje = 25;
  DiametroMaximoSapata = 25;
  DiametroMinimoSapata = 10;
  EspacamentoMaximoSapata = 250;
  RecobrimentoSapata = 25;
}

// Set kinds accept only listed members, so diameter 14 falls back to Defeito. An unknown Tipo
// leaves Valor as it is.
void ValidaOpcao(int Tipo, int& Valor, int Defeito) {
  bool valido = true;
  switch (Tipo) {
    case 1: {
      static const int d[] = {6, 8, 10, 12, 16, 20, 25, 32};
      valido = std::find(std::begin(d), std::end(d), Valor) != std::end(d);
      break;
    }
    case 2: {
      static const int e[] = {50, 75, 100, 125, 150, 200, 250};
      valido = std::find(std::begin(e), std::end(e), Valor) != std::end(e);
      break;
    }
    case 3: valido = Valor >= 15 && Valor <= 50; break;
    case 4:
    case 5:
    case 8: valido = Valor >= 1 && Valor <= 500; break;
    case 6: valido = Valor >= 1 && Valor <= 10; break;
    default: break;
  }
  if (!valido) Valor = Defeito;
}

void TestarVariaveis() {
  // An out-of-range DimensaoApoio or DimensaoEixos becomes 30 here, not its start value (20 and
  // 35).
  ValidaOpcao(8, DimensaoApoio, 30);
  ValidaOpcao(8, DimensaoEixos, 30);
  ValidaOpcao(4, DimensaoMaxPontual, 50);
  ValidaOpcao(4, DimensaoMaxDistribuida, 50);
  ValidaOpcao(4, EscalaDiagrama, 50);
  ValidaOpcao(6, NumDecimais, 3);
  ValidaOpcao(5, FactorDeformada, 100);
  // The zeros left by an unfinished reading are not in the diameter or spacing sets and are below
  // the cover range, so each one becomes its default here.
  ValidaOpcao(1, DiametroMaximo, 25);
  ValidaOpcao(1, DiametroMinimo, 10);
  ValidaOpcao(1, DiametroMinimoEstribo, 6);
  ValidaOpcao(2, EspacamentoMinimoEstribo, 75);
  ValidaOpcao(3, Recobrimento, 25);
  ValidaOpcao(1, DiametroMaximoLaje, 25);
  ValidaOpcao(1, DiametroMinimoLaje, 10);
  ValidaOpcao(2, EspacamentoMinimoLaje, 75);
  ValidaOpcao(3, RecobrimentoLaje, 25);
  ValidaOpcao(1, DiametroMaximoSapata, 25);
  ValidaOpcao(1, DiametroMinimoSapata, 10);
  ValidaOpcao(2, EspacamentoMaximoSapata, 250);
  ValidaOpcao(3, RecobrimentoSapata, 25);
  // The test is written in negated form so that NaN also becomes 1.0. For example, 0.25 becomes
  // 1.0 and 0.5 stays.
  if (!(DeltaLaje >= 0.30 && DeltaLaje <= 1.0)) DeltaLaje = 1.0;
}

QString TextoPerguntaPasta(const QString& Path) {
  // "Nada" only marks a configuration without a folder: it is not shown as a name.
  const bool nenhuma = Path.isEmpty() || Path == QLatin1String("Nada");
  return QStringLiteral("Main folder ") + (nenhuma ? QStringLiteral("(none chosen yet)") : Path) +
         QStringLiteral(" is incorrect or invalid, change the value on option!\n(Ok for maintain ") + PastaPrograma +
         QStringLiteral("Tempfiles , Cancel to use the Trelix)\nNote: Dont use remote disk. Space should be bigger then 1GB.");
}

void TestarPath(QString& Path) {
  const QFileInfo info(Path);
  // An existing absolute folder is kept as typed. A relative one, including the "Nada" marker,
  // always leads to the question.
  if (!Path.isEmpty() && info.isAbsolute() && info.isDir()) return;
  const RespostaCaixa r =
      caixas().Pergunta(IconeCaixa::Erro, QString(), TextoPerguntaPasta(Path), BotoesCaixa::OkCancel);
  if (r == RespostaCaixa::Ok) {
    const QString pasta = PastaPrograma + QStringLiteral("Tempfiles");
    // The folder is created only when it is not already a directory. When mkpath fails, an error
    // is shown and Path is still set to that folder.
    if (!QFileInfo(pasta).isDir() && !QDir().mkpath(pasta))
      MensagemErro(QStringLiteral("The folder ") + pasta +
                   QStringLiteral(" could not be created! Choose another folder on option."));
    Path = pasta + QLatin1Char('/');
  } else {
    Path = PastaPrograma + QLatin1Char('/');
  }
}

// Only an optional sign followed by digits is accepted; no spaces. For example, "+25" gives 25,
// while "-", " 25" and "" give false.
bool LerInteiroConfig(const QString& linha, int& valor) {
  qsizetype i = 0;
  bool negativo = false;
  if (i < linha.size() && (linha[i] == QLatin1Char('+') || linha[i] == QLatin1Char('-'))) {
    negativo = linha[i] == QLatin1Char('-');
    ++i;
  }
  if (i == linha.size()) return false;
  std::int64_t v = 0;
  for (; i < linha.size(); ++i) {
    if (!EhDigito(linha[i])) return false;
    v = v * 10 + (linha[i].unicode() - '0');
    // The limit is max+1 so that "-2147483648" (INT_MIN) gets through. The check also stops the
    // 64-bit sum from overflowing on long digit strings.
    if (v > std::int64_t{std::numeric_limits<int>::max()} + 1) return false;
  }
  if (negativo) v = -v;
  // "2147483648" gets past the loop but is rejected here because it is not negated.
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  valor = static_cast<int>(v);
  return true;
}

double LerRealInicial(const QString& texto) {
  qsizetype i = 0;
  const qsizetype n = texto.size();
  while (i < n && texto[i] == QLatin1Char(' ')) ++i;
  if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) ++i;
  int digitos = 0;
  bool ponto = false;
  // Only one point is taken, so "1.2.3" stops after "1.2".
  while (i < n && (EhDigito(texto[i]) || (texto[i] == QLatin1Char('.') && !ponto))) {
    if (texto[i] == QLatin1Char('.'))
      ponto = true;
    else
      ++digitos;
    ++i;
  }
  if (digitos == 0) return 0.0;
  // The exponent is kept only when digits follow it. "1.5e" reads as 1.5 and "2e+3x" as 2000.
  if (i < n && (texto[i] == QLatin1Char('e') || texto[i] == QLatin1Char('E'))) {
    qsizetype j = i + 1;
    if (j < n && (texto[j] == QLatin1Char('+') || texto[j] == QLatin1Char('-'))) ++j;
    const qsizetype inicio = j;
    while (j < n && EhDigito(texto[j])) ++j;
    if (j > inicio) i = j;
  }
  double v = 0.0;
  // LerNumero converts the prefix, leading spaces and sign included. When it rejects the prefix,
  // the result is 0.
  return LerNumero(texto.left(i), v) ? v : 0.0;
}

// No sign and no leading spaces are read: "12ab" gives 12 and " 5" gives 0. Anything above INT_MAX
// saturates to INT_MAX.
int LerInteiroEdicao(const QString& texto) {
  std::int64_t v = 0;
  for (qsizetype i = 0; i < texto.size() && EhDigito(texto[i]); ++i) {
    v = v * 10 + (texto[i].unicode() - '0');
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return static_cast<int>(v);
}

// No sign is accepted, so "-3" reads as 0.
double LerRealEdicao(const QString& texto) {
  qsizetype i = 0;
  bool ponto = false;
  int digitos = 0;
  // The window shows these right-aligned in three places (" 40").
  while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
  const qsizetype inicio = i;
  while (i < texto.size() && (EhDigito(texto[i]) || (texto[i] == QLatin1Char('.') && !ponto))) {
    if (texto[i] == QLatin1Char('.'))
      ponto = true;
    else
      ++digitos;
    ++i;
  }
  double v = 0.0;
  // Only the digits and point are converted, without the skipped spaces. A lone "." has no digits
  // and gives 0.
  return digitos > 0 && LerNumero(texto.mid(inicio, i - inicio), v) ? v : 0.0;
}

QByteArray TextoConfig() {
  const auto b = [](bool v) { return v ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
  const auto i = [](int v) { return QString::number(v); };
  // The order here must match the line numbers used by AplicaLinhas and LinhasInteiras. A swap
  // would load every later value into the wrong setting on the next start.
  const QStringList linhas = {
      b(MostraEixos),           i(DimensaoApoio),         i(DimensaoEixos),
      i(DimensaoMaxPontual),    i(DimensaoMaxDistribuida), i(NumDecimais),
      i(FactorDeformada),       TextoDeltaLaje(DeltaLaje), TextoEscala(EscalaDesenho),
      PastaTemporaria,          i(DiametroMaximo),        i(DiametroMinimo),
      i(DiametroMinimoEstribo), i(EspacamentoMinimoEstribo), i(Recobrimento),
      i(DiametroMaximoLaje),    i(DiametroMinimoLaje),    i(EspacamentoMinimoLaje),
      i(RecobrimentoLaje),      i(DiametroMaximoSapata),  i(DiametroMinimoSapata),
      i(EspacamentoMaximoSapata), i(RecobrimentoSapata),  b(MostraDicas),
      i(EscalaDiagrama),
  };
  QByteArray texto;
  for (const QString& l : linhas) {
    // A line end inside the folder name would shift every later line.
    QString s = l;
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    texto += s.toUtf8() + "\r\n";
  }
  return texto;
}

QStringList LinhasConfig(const QByteArray& bytes) {
  QByteArray b = bytes;
  if (b.startsWith("\xEF\xBB\xBF")) b.remove(0, 3);
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString texto = utf8.decode(b);
  // Any invalid UTF-8 byte makes the whole buffer decode as Latin-1, which maps every byte to a
  // character.
  if (utf8.hasError()) texto = QString::fromLatin1(b);
  // CR LF pairs are replaced before lone CRs. In the other order each CR LF would end two lines,
  // and the empty lines would shift every value after them.
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList linhas = texto.split(QLatin1Char('\n'));
  // The end of the last line leaves an empty piece behind it.
  if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
  return linhas;
}

void LeFicheiroConfig(const QString& nome) {
  ZeraConfiguracao();
  QFile f(nome);
  bool aberto = f.open(QIODevice::ReadOnly);
  if (aberto) {
    // At most TamanhoMaximo bytes are read; anything past that is ignored.
    const QByteArray bytes = f.read(TamanhoMaximo);
    // A read error is treated like a file that could not be opened: no message, and the start
    // defaults apply.
    aberto = f.error() == QFileDevice::NoError;
    f.close();
    // A line that is not a number gives one error box. The settings read before that line stay,
    // and the checks below decide what is kept.
    if (aberto && !AplicaLinhas(LinhasConfig(bytes)))
      MensagemErro(QStringLiteral("Error reading the file Config.ini!"));
  }
  if (!aberto || AlgumaBarraZero() || !EscalaValida(EscalaDesenho)) {
    DefinicoesIniciais();
    // "Nada" is relative and not a folder, so TestarPath asks for a folder, and the question shows
    // "(none chosen yet)".
    PastaTemporaria = QStringLiteral("Nada");
  }
  TestarPath(PastaTemporaria);
  TestarVariaveis();
}

bool GravaFicheiroConfig(const QString& nome) {
  const QByteArray texto = TextoConfig();
  // A failed attempt is tried once more at once (a file briefly held elsewhere).
  QString erro;
  const bool ok = EscreveFicheiroSeguro(nome, texto, erro) || EscreveFicheiroSeguro(nome, texto, erro);
  if (!ok) MensagemErro(QStringLiteral("Error writing the file ") + nome + QStringLiteral("!\n") + erro);
  return ok;
}

void LeConfig() {
  // PastaPrograma is set before the reading because TestarPath builds both of its answers from it.
  PastaPrograma = LePastaPrograma();
  LeFicheiroConfig(PastaPrograma + QStringLiteral("config.ini"));
}

bool GravaConfig() { return GravaFicheiroConfig(PastaPrograma + QStringLiteral("config.ini")); }
