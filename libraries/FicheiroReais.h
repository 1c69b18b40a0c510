// Files of 8-byte reals addressed by record number (the stiffness and multiplier
// files of the working folder): positioned reads and writes of spans, sparse
// creation, and errors as texts that name the file and the system's reason.
#pragma once

#include <QString>
#include <cstdint>

class FicheiroReais {
 public:
  FicheiroReais() = default;
  ~FicheiroReais();
  FicheiroReais(const FicheiroReais&) = delete;
  FicheiroReais& operator=(const FicheiroReais&) = delete;

  // Opens an existing file for reading (and writing when escrita).
  bool Abre(const QString& caminho, bool escrita);
  // Creates the file anew, empty, with `registos` records of holes (reading 0).
  bool Cria(const QString& caminho, std::int64_t registos);
  // Opens the file for writing over what it holds (creating it when missing): a
  // file rewritten whole from its start, then cut with Trunca, reuses the pages
  // the system holds for it instead of freeing and taking them again.
  bool Reescreve(const QString& caminho);
  // Cuts (or extends with holes) the file to `registos` records.
  bool Trunca(std::int64_t registos);
  void Fecha();
  bool Aberto() const { return fd >= 0; }

  // Number of whole records the file holds, -1 on error.
  std::int64_t Registos();
  // Reads `n` records from record `inicio` into v; a file that ends first is an error.
  bool Le(std::int64_t inicio, double* v, std::int64_t n);
  bool Escreve(std::int64_t inicio, const double* v, std::int64_t n);

  // Last error: "File <path>: <reason>".
  const QString& Erro() const { return erro; }
  const QString& Caminho() const { return caminho; }

 private:
  bool Falha(const QString& razao);
  int fd = -1;
  QString caminho;
  QString erro;
};
