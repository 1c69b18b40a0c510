// The built-in material lists of the bar properties dialog: structural steel
// grades, reinforcing steel grades and concrete classes, with the texts they
// write into the dialog's fields.
#pragma once

#include <QString>
#include <optional>
#include <span>

struct GrauAco {
  const char* Entrada;  // list entry
  const char* Valor;    // design strength written into the steel grade field (MPa)
};

struct ClasseBetao {
  const char* Entrada;
  const char* Valor;  // design strength (MPa)
  const char* E;      // modulus E (GPa)
  const char* G;      // shear modulus G (GPa)
};

std::span<const GrauAco> GrausAcoEstrutural();
std::span<const GrauAco> GrausAcoArmaduras();
std::span<const ClasseBetao> ClassesBetao();

// The grade of either steel list whose entry equals the text exactly, if any.
std::optional<GrauAco> ProcuraGrauAco(const QString& texto);
// The concrete class whose entry equals the text exactly, if any.
std::optional<ClasseBetao> ProcuraClasseBetao(const QString& texto);
