// The structure document (".trx"): the 360-byte byte image of a record, reading a
// whole file into a new list, safe writing, and the naming and recent-item rules.
#pragma once

#include "workspace/core/Registos.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

constexpr int TamanhoRegisto = 360;
using ImagemRegisto = std::array<std::uint8_t, TamanhoRegisto>;

// Byte image of one record, field by field, little-endian; reserved bytes and the
// bytes past a text's length are zero.
ImagemRegisto EscreveImagem(const Apontar& r);
// Whether a record image is one the reader takes: false and the cause when the
// kind is above 9, a flag byte is not 0 or 1, a text length is above 25 or a real
// is not finite. Reserved bytes and bytes past a text's length are not looked at.
bool ImagemValida(const std::uint8_t* b, QString& causa);
// Reads one record image into r (links untouched). Returns false and the cause
// when ImagemValida refuses it.
bool LeImagem(const std::uint8_t* b, Apontar& r, QString& causa);

// The header record: kind Versao, Texto[1] "Versao", Texto[2] "versao2012.a".
Apontar RegistoCabecalho();
// Whole file image: one header, then every record of the list with Gravar True
// except headers read in with a document. False, no bytes and the cause ("Record
// n: ...", n counted in the file as the reader counts) when a record would make a
// file the reader refuses.
bool ImagemDocumento(Aponta cabeca, QByteArray& bytes, QString& causa);

// What a checked write achieved: nothing (the old file stays as it was), the new
// file under its name and on the disk, or the new file under its name with its
// folder not put on the disk (a power loss may still bring the old one back).
enum class ResultadoEscrita { Falhou, Escrito, SemPastaNoDisco };

// Writes bytes to path through a temporary file beside it
// ("<name>.trelix-<pid>-<machine>-<letters>.tmp"), renamed over the target only
// when every write, the sync of its data to the disk and its close succeeded; the
// folder is then synced so that the rename is on the disk too. On failure the
// system's reason; before the rename the old file stays as it was. A symbolic
// link, or a chain of them, is written through to the file at its end (ELOOP for
// a loop). The temporary files of this machine's writers that no longer run,
// left in that folder by a save killed mid-way, are removed first. Every file the
// program writes goes through here.
ResultadoEscrita EscreveFicheiro(const QString& path, const QByteArray& bytes, QString& erro);
// The same as a yes or no: true only when Escrito. SemPastaNoDisco is false with
// TextoSemSincronizacaoPasta as the reason.
bool EscreveFicheiroSeguro(const QString& path, const QByteArray& bytes, QString& erro);
// "The file was written, but its folder could not be put on the disk (reason)...".
QString TextoSemSincronizacaoPasta(const QString& razao);
// A file name of the checked write's temporary files whose writer ran on this
// machine and runs no more.
bool TemporarioAbandonado(const QString& nome);
// Removes from the folder the temporary files TemporarioAbandonado names that are
// regular files of this user; answers how many.
int RemoveTemporariosAbandonados(const QString& pasta);

// Removes the file at path (a link itself, never what it points at; a name already
// gone is no failure), then puts its folder on the disk. A folder of that name is
// not removed. On failure the system's reason.
bool RemoveFicheiroSeguro(const QString& path, QString& erro);

// The calls of the checked write that reach the disk. Tests replace them to fail
// as a failing disk does (-1 with errno set); the system's calls otherwise.
struct ChamadasDisco {
  int (*SincronizaDados)(int fd);   // fdatasync of the temporary file
  int (*Fecha)(int fd);             // close of the temporary file
  int (*SincronizaPasta)(int fd);   // fsync of the folder after the rename
};
ChamadasDisco& chamadasDisco();
// Puts the system's calls back.
void RepoeChamadasDisco();
// The document of the list (header + saved records); nothing is written when a
// record would make a file that cannot be read back.
bool EscreveDocumento(const QString& path, Aponta cabeca, QString& erro);
// The same with what the write achieved.
ResultadoEscrita EscreveDocumentoVerificado(const QString& path, Aponta cabeca, QString& erro);

// Result of reading a document into a new list.
struct LeituraDocumento {
  bool ok = false;
  QString causa;          // why the read failed
  Aponta lista = nullptr;  // the records read (owned by the caller when ok)
  int registos = 0;        // records read
  qint64 bytesIgnorados = 0;  // size of an incomplete record at the end
};
// Reads the whole file; all or nothing (on failure no list is returned).
LeituraDocumento LeDocumento(const QString& path);

// ".trx" appended when the name does not contain "trx" (case-sensitive, anywhere).
QString NomeComExtensao(const QString& nome);

// Recent-document items: captions "1." + path and "2." + path.
QString CaminhoDoItem(const QString& caption);  // path behind the "1."/"2." prefix
// After an Open of path: item 2 gets item 1's path, item 1 gets path.
void RodaRecentes(QString& ler1, QString& ler2, const QString& path);
