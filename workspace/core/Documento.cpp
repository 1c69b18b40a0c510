// Reading and writing the structure document, record by record and field by field.
#include "workspace/core/Documento.h"

#include "workspace/core/EstadoWorkspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <bit>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int OffTipos = 0;
constexpr int OffFlags = 1;
constexpr int OffPontos1 = 8;
constexpr int OffPontos2 = 32;
constexpr int OffTexto = 56;
constexpr int TamTexto = 26;
constexpr int OffAng = 216;
constexpr int OffInt = 224;

void PoeReal(std::uint8_t* b, int off, double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) b[off + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

double TiraReal(const std::uint8_t* b, int off) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(b[off + i]) << (8 * i);
  return std::bit_cast<double>(bits);
}

void PoePonto(std::uint8_t* b, int off, const Ponto& p) {
  PoeReal(b, off, p.x);
  PoeReal(b, off + 8, p.y);
  PoeReal(b, off + 16, p.z);
}

Ponto TiraPonto(const std::uint8_t* b, int off) { return {TiraReal(b, off), TiraReal(b, off + 8), TiraReal(b, off + 16)}; }
}  // namespace

ImagemRegisto EscreveImagem(const Apontar& r) {
  ImagemRegisto img{};
  std::uint8_t* b = img.data();
  b[OffTipos] = static_cast<std::uint8_t>(r.Tipos);
  b[OffFlags] = r.Gravar ? 1 : 0;
  b[OffFlags + 1] = r.Visivel ? 1 : 0;
  b[OffFlags + 2] = r.Calcular ? 1 : 0;
  PoePonto(b, OffPontos1, r.Pontos1);
  PoePonto(b, OffPontos2, r.Pontos2);
  for (int t = 1; t <= 6; ++t) {
    const int off = OffTexto + (t - 1) * TamTexto;
    const int n = std::min<int>(r.Texto[t].len, Strng::Max);
    b[off] = static_cast<std::uint8_t>(n);
    std::memcpy(b + off + 1, r.Texto[t].c, static_cast<std::size_t>(n));
  }
  PoeReal(b, OffAng, r.Ang);
  for (int i = 1; i <= 16; ++i) PoeReal(b, OffInt + (i - 1) * 8, r.Int[i]);
  return img;
}

bool ImagemValida(const std::uint8_t* b, QString& causa) {
  if (b[OffTipos] > Sapata) {
    causa = QStringLiteral("kind %1 is not a known kind").arg(b[OffTipos]);
    return false;
  }
  for (int f = 0; f < 3; ++f)
    if (b[OffFlags + f] > 1) {
      causa = QStringLiteral("flag byte %1 holds %2 (only 0 or 1 are valid)").arg(OffFlags + f).arg(b[OffFlags + f]);
      return false;
    }
  for (int t = 1; t <= 6; ++t) {
    const int n = b[OffTexto + (t - 1) * TamTexto];
    if (n > Strng::Max) {
      causa = QStringLiteral("text %1 has length %2 (at most 25)").arg(t).arg(n);
      return false;
    }
  }
  for (int off : {OffPontos1, OffPontos2})
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(TiraReal(b, off + 8 * k))) {
        causa = QStringLiteral("a coordinate is not a finite number");
        return false;
      }
  if (!std::isfinite(TiraReal(b, OffAng))) {
    causa = QStringLiteral("the angle is not a finite number");
    return false;
  }
  for (int i = 1; i <= 16; ++i)
    if (!std::isfinite(TiraReal(b, OffInt + (i - 1) * 8))) {
      causa = QStringLiteral("value %1 is not a finite number").arg(i);
      return false;
    }
  return true;
}

bool LeImagem(const std::uint8_t* b, Apontar& r, QString& causa) {
  if (!ImagemValida(b, causa)) return false;
  Apontar novo;
  novo.Tipos = static_cast<Def_Car>(b[OffTipos]);
  novo.Gravar = b[OffFlags] == 1;
  novo.Visivel = b[OffFlags + 1] == 1;
  novo.Calcular = b[OffFlags + 2] == 1;
  novo.Pontos1 = TiraPonto(b, OffPontos1);
  novo.Pontos2 = TiraPonto(b, OffPontos2);
  for (int t = 1; t <= 6; ++t) {
    const int off = OffTexto + (t - 1) * TamTexto;
    novo.Texto[t].assignLatin1(std::string_view(reinterpret_cast<const char*>(b + off + 1), b[off]));
  }
  novo.Ang = TiraReal(b, OffAng);
  for (int i = 1; i <= 16; ++i) novo.Int[i] = TiraReal(b, OffInt + (i - 1) * 8);
  CopiaDadosEntidade(r, novo);
  return true;
}

Apontar RegistoCabecalho() {
  Apontar h;
  h.Tipos = Versao;
  h.Texto[1] = Strng("Versao");
  h.Texto[2] = Strng("versao2012.a");
  return h;
}

bool ImagemDocumento(Aponta cabeca, QByteArray& bytes, QString& causa) {
  bytes.clear();
  auto junta = [&bytes](const Apontar& r) {
    const ImagemRegisto img = EscreveImagem(r);
    bytes.append(reinterpret_cast<const char*>(img.data()), TamanhoRegisto);
  };
  junta(RegistoCabecalho());
  int n = 1;
  Aponta p = cabeca;
  for (; p && p->Next; p = p->Next) {
    // A header read in with a document stays in the list; the file gets one header.
    if (!p->Gravar || p->Tipos == Versao) continue;
    junta(*p);
    ++n;
    QString motivo;
    if (!ImagemValida(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + bytes.size() - TamanhoRegisto,
                      motivo)) {
      causa = QStringLiteral("Record %1: %2.").arg(n).arg(motivo);
      bytes.clear();
      return false;
    }
  }
  if (cabeca && cabeca == ListaModelo) FimListaModelo = p;
  return true;
}

bool EscreveDocumento(const QString& path, Aponta cabeca, QString& erro) {
  QByteArray bytes;
  return ImagemDocumento(cabeca, bytes, erro) && EscreveFicheiroSeguro(path, bytes, erro);
}

ResultadoEscrita EscreveDocumentoVerificado(const QString& path, Aponta cabeca, QString& erro) {
  QByteArray bytes;
  if (!ImagemDocumento(cabeca, bytes, erro)) return ResultadoEscrita::Falhou;
  return EscreveFicheiro(path, bytes, erro);
}

namespace {
ChamadasDisco ChamadasDoSistema() { return {::fdatasync, ::close, ::fsync}; }

QString Razao(int e) { return QString::fromLocal8Bit(std::strerror(e)); }

// A sync the file system cannot do (a special file, a folder on some systems) is
// no failure: there is nothing more to put on the disk.
bool SemSincronizacao(int e) { return e == EINVAL || e == ENOTSUP || e == EOPNOTSUPP; }

// A short mark of this machine, so that a temporary file is judged only by the
// machine whose processes wrote it (a folder may be shared over the network).
QByteArray MarcaMaquina() {
  char nome[256] = {};
  ::gethostname(nome, sizeof nome - 1);
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const char* c = nome; *c; ++c) h = (h ^ static_cast<std::uint8_t>(*c)) * 16777619u;
  return QByteArray::number(h, 16).rightJustified(8, '0');
}

// The temporary file beside the target, made new:
// "<name>.trelix-<pid>-<machine>-<six letters>.tmp". The writer's pid and machine
// tell, after a save killed mid-way, that no running program owns it any more.
int CriaTemporario(const QByteArray& alvo, QByteArray& nome) {
  static const char letras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const QByteArray dono = QByteArray::number(static_cast<qint64>(::getpid())) + '-' + MarcaMaquina() + '-';
  for (int tentativa = 0; tentativa < 100; ++tentativa) {
    nome = alvo + ".trelix-" + dono;
    for (int i = 0; i < 6; ++i)
      nome += letras[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(letras) - 1))];
    nome += ".tmp";
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// The end of a chain of symbolic links: the file the user's document is. A chain
// that loops or goes on past 40 links is ELOOP.
bool FimDasLigacoes(const QString& path, QString& destino, int& e) {
  destino = path;
  for (int i = 0; i < 40; ++i) {
    const QFileInfo info(destino);
    if (!info.isSymLink()) return true;
    destino = info.symLinkTarget();  // absolute, a relative link read from its own folder
  }
  e = ELOOP;
  return false;
}
}  // namespace

bool TemporarioAbandonado(const QString& nome) {
  static const QRegularExpression forma(QStringLiteral("^.+\\.trelix-([0-9]{1,10})-([0-9a-f]{8})-[a-z0-9]{6}\\.tmp$"));
  const QRegularExpressionMatch m = forma.match(nome);
  if (!m.hasMatch() || m.captured(2).toLatin1() != MarcaMaquina()) return false;
  bool ok = false;
  const qint64 pid = m.captured(1).toLongLong(&ok);
  if (!ok || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  // Alive (or another user's, EPERM): kept.
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

int RemoveTemporariosAbandonados(const QString& pasta) {
  int removidos = 0;
  const QDir d(pasta);
  for (const QString& nome : d.entryList({QStringLiteral("*.trelix-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System)) {
    if (!TemporarioAbandonado(nome)) continue;
    // Only a regular file of this user, never what a link points at.
    const QByteArray caminho = QFile::encodeName(d.filePath(nome));
    struct stat st {};
    if (::lstat(caminho.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) continue;
    if (::unlink(caminho.constData()) == 0) ++removidos;
  }
  return removidos;
}

QString TextoSemSincronizacaoPasta(const QString& razao) {
  return QStringLiteral("The file was written, but its folder could not be put on the disk (%1): the file may not "
                        "survive a power loss. Save it again, or on another disk, to be sure.")
      .arg(razao);
}

ChamadasDisco& chamadasDisco() {
  static ChamadasDisco c = ChamadasDoSistema();
  return c;
}

void RepoeChamadasDisco() { chamadasDisco() = ChamadasDoSistema(); }

ResultadoEscrita EscreveFicheiro(const QString& path, const QByteArray& bytes, QString& erro) {
  // A link, or a chain of them, is written through: the file at its end is
  // replaced, every link stays.
  QString destino;
  int eLigacao = 0;
  if (!FimDasLigacoes(path, destino, eLigacao)) {
    erro = Razao(eLigacao);
    return ResultadoEscrita::Falhou;
  }
  const QByteArray alvo = QFile::encodeName(destino);
  const ChamadasDisco& disco = chamadasDisco();
  const QString pastaDestino = QFileInfo(destino).absolutePath();
  // What saves killed mid-way left in this folder goes first.
  RemoveTemporariosAbandonados(pastaDestino);

  QByteArray temporario;
  const int fd = CriaTemporario(alvo, temporario);
  if (fd < 0) {
    erro = Razao(errno);
    return ResultadoEscrita::Falhou;
  }
  const auto desiste = [&](int e, bool aberto) {
    if (aberto) ::close(fd);
    ::unlink(temporario.constData());
    erro = Razao(e);
    return ResultadoEscrita::Falhou;
  };
  // Every write is checked; a short one is followed by another, which then fails
  // with the system's reason (a full disk).
  const char* dados = bytes.constData();
  qint64 escritos = 0;
  while (escritos < bytes.size()) {
    const ssize_t n = ::write(fd, dados + escritos, static_cast<size_t>(bytes.size() - escritos));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return desiste(errno, true);
    if (n == 0) return desiste(EIO, true);
    escritos += n;
  }
  // A file replaced keeps its permissions.
  struct stat antigo {};
  if (::stat(alvo.constData(), &antigo) == 0 && S_ISREG(antigo.st_mode)) ::fchmod(fd, antigo.st_mode & 07777);
  // The data must be on the disk before the name points at it.
  if (disco.SincronizaDados(fd) != 0 && !SemSincronizacao(errno)) return desiste(errno, true);
  if (disco.Fecha(fd) != 0) return desiste(errno, false);
  if (::rename(temporario.constData(), alvo.constData()) != 0) return desiste(errno, false);
  // The rename itself is on the disk once the folder is.
  const QByteArray pasta = QFile::encodeName(pastaDestino);
  const int fdPasta = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdPasta >= 0) {
    const bool ok = disco.SincronizaPasta(fdPasta) == 0 || SemSincronizacao(errno);
    const int e = errno;
    ::close(fdPasta);
    if (!ok) {
      // The new file has the name: only its surviving a power loss is in doubt.
      erro = Razao(e);
      return ResultadoEscrita::SemPastaNoDisco;
    }
  }
  return ResultadoEscrita::Escrito;
}

bool RemoveFicheiroSeguro(const QString& path, QString& erro) {
  const QByteArray caminho = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(caminho.constData(), &st) != 0) {
    if (errno == ENOENT) return true;
    erro = Razao(errno);
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    erro = Razao(EISDIR);
    return false;
  }
  if (::unlink(caminho.constData()) != 0) {
    if (errno == ENOENT) return true;
    erro = Razao(errno);
    return false;
  }
  const QByteArray pasta = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fdPasta = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdPasta >= 0) {
    const bool ok = chamadasDisco().SincronizaPasta(fdPasta) == 0 || SemSincronizacao(errno);
    const int e = errno;
    ::close(fdPasta);
    if (!ok) {
      erro = QStringLiteral("The file was removed, but its folder could not be put on the disk (%1): it may come "
                            "back after a power loss.")
                 .arg(Razao(e));
      return false;
    }
  }
  return true;
}

bool EscreveFicheiroSeguro(const QString& path, const QByteArray& bytes, QString& erro) {
  const ResultadoEscrita r = EscreveFicheiro(path, bytes, erro);
  if (r == ResultadoEscrita::SemPastaNoDisco) erro = TextoSemSincronizacaoPasta(erro);
  return r == ResultadoEscrita::Escrito;
}

LeituraDocumento LeDocumento(const QString& path) {
  LeituraDocumento res;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    res.causa = QStringLiteral("The file cannot be opened: %1").arg(f.errorString());
    return res;
  }
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    res.causa = QStringLiteral("The file cannot be read: %1").arg(f.errorString());
    return res;
  }
  if (bytes.isEmpty()) {
    res.causa = QStringLiteral("The file is empty.");
    return res;
  }
  const qsizetype n = bytes.size() / TamanhoRegisto;
  if (n == 0) {
    res.causa = QStringLiteral("The file holds no whole record.");
    return res;
  }
  Aponta cabeca = NovaLista();
  Aponta fim = cabeca;
  const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.constData());
  for (qsizetype i = 0; i < n; ++i) {
    Apontar r;
    QString causa;
    if (!LeImagem(b + i * TamanhoRegisto, r, causa)) {
      LibertaLista(cabeca);
      res.causa = QStringLiteral("Record %1: %2.").arg(i + 1).arg(causa);
      return res;
    }
    fim = AcrescentaNoFim(fim, r);
  }
  res.ok = true;
  res.lista = cabeca;
  res.registos = static_cast<int>(n);
  res.bytesIgnorados = bytes.size() - n * TamanhoRegisto;
  return res;
}

QString NomeComExtensao(const QString& nome) {
  if (nome.contains(QStringLiteral("trx"), Qt::CaseSensitive)) return nome;
  return nome + QStringLiteral(".trx");
}

QString CaminhoDoItem(const QString& caption) { return caption.mid(2); }

void RodaRecentes(QString& ler1, QString& ler2, const QString& path) {
  ler2 = QStringLiteral("2.") + CaminhoDoItem(ler1);
  ler1 = QStringLiteral("1.") + path;
}
