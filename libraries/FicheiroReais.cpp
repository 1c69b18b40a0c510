// Files of 8-byte reals addressed by record number, through positioned POSIX I/O.
#include "libraries/FicheiroReais.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FicheiroReais::~FicheiroReais() { Fecha(); }

// Keeps the message and answers false, so that a caller can end with return Falha(...).
bool FicheiroReais::Falha(const QString& razao) {
  erro = QStringLiteral("File %1: %2").arg(caminho, razao);
  return false;
}

bool FicheiroReais::Abre(const QString& c, bool escrita) {
  // Closing first keeps an earlier descriptor from leaking. The path is set before open so that an
  // error names this file.
  Fecha();
  caminho = c;
  fd = ::open(c.toLocal8Bit().constData(), (escrita ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return Falha(QString::fromLocal8Bit(std::strerror(errno)));
  return true;
}

bool FicheiroReais::Cria(const QString& c, std::int64_t registos) {
  Fecha();
  caminho = c;
  fd = ::open(c.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Falha(QString::fromLocal8Bit(std::strerror(errno)));
  // Sets the size to registos * 8 bytes: for example, 1000 records give 8000 unwritten bytes that
  // read as zero.
  if (::ftruncate(fd, static_cast<off_t>(registos) * 8) != 0) {
    // errno is saved because the close inside Fecha may change it.
    const int e = errno;
    Fecha();
    return Falha(QString::fromLocal8Bit(std::strerror(e)));
  }
  return true;
}

bool FicheiroReais::Reescreve(const QString& c) {
  Fecha();
  caminho = c;
  // There is no O_TRUNC: the old contents stay until they are overwritten, and Trunca then cuts
  // the rest.
  fd = ::open(c.toLocal8Bit().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Falha(QString::fromLocal8Bit(std::strerror(errno)));
  return true;
}

bool FicheiroReais::Trunca(std::int64_t registos) {
  // With no file open, the reason given is the text of EBADF.
  if (fd < 0) return Falha(QString::fromLocal8Bit(std::strerror(EBADF)));
  if (::ftruncate(fd, static_cast<off_t>(registos) * 8) != 0) return Falha(QString::fromLocal8Bit(std::strerror(errno)));
  return true;
}

void FicheiroReais::Fecha() {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

std::int64_t FicheiroReais::Registos() {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) {
    Falha(QString::fromLocal8Bit(std::strerror(fd < 0 ? EBADF : errno)));
    return -1;
  }
  // Integer division drops a trailing partial record, so 8003 bytes count as 1000 records.
  return static_cast<std::int64_t>(st.st_size) / 8;
}

bool FicheiroReais::Le(std::int64_t inicio, double* v, std::int64_t n) {
  char* p = reinterpret_cast<char*>(v);
  std::int64_t falta = n * 8;
  off_t pos = static_cast<off_t>(inicio) * 8;
  while (falta > 0) {
    // pread may read less than asked, so the loop goes on from the advanced offset. An interrupted
    // call is retried.
    const ssize_t r = ::pread(fd, p, static_cast<size_t>(falta), pos);
    if (r < 0) {
      if (errno == EINTR) continue;
      return Falha(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // The file ended before all n records were read; without this check the loop would never end.
    if (r == 0) return Falha(QStringLiteral("the file is shorter than expected (damaged)"));
    p += r;
    pos += r;
    falta -= r;
  }
  return true;
}

bool FicheiroReais::Escreve(std::int64_t inicio, const double* v, std::int64_t n) {
  const char* p = reinterpret_cast<const char*>(v);
  std::int64_t falta = n * 8;
  off_t pos = static_cast<off_t>(inicio) * 8;
  while (falta > 0) {
    const ssize_t r = ::pwrite(fd, p, static_cast<size_t>(falta), pos);
    if (r < 0) {
      if (errno == EINTR) continue;
      return Falha(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // A write of zero bytes is reported as no space left, so the loop cannot spin.
    if (r == 0) return Falha(QString::fromLocal8Bit(std::strerror(ENOSPC)));
    p += r;
    pos += r;
    falta -= r;
  }
  return true;
}
