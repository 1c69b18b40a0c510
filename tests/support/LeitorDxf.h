// Test helper: a small reader of ASCII DXF files as tag pairs. It checks what a
// strict reader needs (CR LF lines, integer group codes, values of the type their
// code asks for, balanced sections and tables, a final EOF) and lists the layers
// and entities it found.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <string>
#include <vector>

struct EntidadeDxf {
  std::string tipo;                              // "LINE", "TEXT", "CIRCLE"...
  std::multimap<int, std::string> valores;       // group code -> raw value, in order
  std::string Texto(int codigo) const;           // first value of the code ("" when none)
  double Real(int codigo) const;                 // first value of the code as a real (NaN when none)
};

struct CamadaLida {
  std::string nome;
  int cor = -1;
  std::string tipoLinha;
};

struct FicheiroDxf {
  QString erro;  // empty when the file is well formed
  std::vector<std::string> seccoes;  // section names in order
  std::vector<CamadaLida> camadas;   // LAYER table entries
  int camadasDeclaradas = -1;        // group 70 of the LAYER table head
  std::vector<EntidadeDxf> entidades;
  int linhas = 0;                    // text lines in the file
};

FicheiroDxf LeDxf(const QByteArray& bytes);

// Whether the file holds a LINE from (x1, y1) to (x2, y2), either way round, to
// within `tol`.
bool TemLinhaDxf(const FicheiroDxf& f, double x1, double y1, double x2, double y2, double tol = 1e-9);
