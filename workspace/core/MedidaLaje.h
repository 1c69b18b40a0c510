// Measure of a floor from its boundary edges: signed area, centroid and the
// lengths of its first two edges.
#pragma once

#include "workspace/core/Consultas.h"
#include "workspace/core/Registos.h"

#include <string>
#include <unordered_map>
#include <vector>

// The floor is the Lajes records from Primeiro whose Texto[1] is Nome, in list
// order. When its edges enclose no area (or there are none) Area := 1e-7 and the
// other out values keep what they had. A floor with fewer than two edges gets 0
// for the missing length. A NaN or infinite sum or result throws FalhaNumerica.
void DeterminaXGYG(Aponta Primeiro, double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2,
                   const TextoProcurado& Nome);

// The edges of every floor of a list by name, in list order, found in one walk, so
// that measuring many floors does not walk the list once per floor.
class LadosDasLajes {
 public:
  explicit LadosDasLajes(Aponta Primeiro);
  // The edges of floor Nome; none for a name no record can carry.
  const std::vector<const Apontar*>& Lados(const TextoProcurado& Nome) const;

 private:
  std::unordered_map<std::string, std::vector<const Apontar*>> lados;
  std::vector<const Apontar*> nenhum;
};

// The same measure of the floor whose edges are Lados (in list order).
void DeterminaXGYG(const std::vector<const Apontar*>& Lados, double& Area, double& XG, double& YG, double& ZG,
                   double& L1, double& L2);

// The area vector of the floor Nome in the list from Primeiro (of the edges Lados):
// half the sum of the cross products of its corners taken from the first, in the
// edges' order. Its length is the floor's area and it is normal to the floor's
// plane, pointing as the edges wind, whatever shape the floor has. Zero for no edges.
Ponto VectorAreaLaje(Aponta Primeiro, const TextoProcurado& Nome);
Ponto VectorAreaLaje(const std::vector<const Apontar*>& Lados);

// While one lives, DeterminaXGYG by name on the list it was made for reads the edges found here in one
// walk (the same edges in the same order, so the same figures), and so do the searches of a floor's first
// edge there (ProcuraLaje, DeterminaEixosLaje): for a run that measures many floors of a list whose floor
// edges stay as they are meanwhile (the model during "Structure Prepare", the calculation list during the
// floor division). They nest.
class LadosDasLajesEmUso {
 public:
  explicit LadosDasLajesEmUso(Aponta Primeiro);
  ~LadosDasLajesEmUso();
  LadosDasLajesEmUso(const LadosDasLajesEmUso&) = delete;
  LadosDasLajesEmUso& operator=(const LadosDasLajesEmUso&) = delete;

 private:
  friend void DeterminaXGYG(Aponta, double&, double&, double&, double&, double&, double&, const TextoProcurado&);
  friend bool PrimeiroLadoEmUso(Aponta, const TextoProcurado&, const Apontar*&);
  friend Ponto VectorAreaLaje(Aponta, const TextoProcurado&);
  Aponta lista;
  LadosDasLajes lados;
  LadosDasLajesEmUso* anterior;
};

// While a LadosDasLajesEmUso lives for the list from Primeiro: true, with Lado := the first edge of floor
// Nome in list order (nullptr when it has none). False when none lives for that list: the caller walks it.
bool PrimeiroLadoEmUso(Aponta Primeiro, const TextoProcurado& Nome, const Apontar*& Lado);
