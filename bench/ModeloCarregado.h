// The loads a user puts on the benchmarks' concrete frames: dead and live loads on every beam and every
// floor, wind at the nodes of one face, and an envelope of nine combinations solved for real.
#pragma once

#include "../tests/support/ListaTeste.h"
#include "../tests/support/ModeloDimensionamento.h"
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/Consultas.h"

#include <set>
#include <utility>

// Appends to `lista`: "G" (Dead, 8 kN/m) and "Q" (Live, 6 kN/m) on every beam, "G2" (Dead, 2 kN/m2) and "Q"
// (Live, 3 kN/m2) on every floor (one record each, over the floor's first edge), and "W" (Wind, 10 kN in x)
// at every node above the ground on the face y = 0.
inline void CargasUtilizador(Aponta lista) {
  Aponta fim = FimDaLista(lista);
  std::vector<Apontar> novos;
  std::set<QString> lajes;
  std::set<std::pair<double, double>> nosFace;  // (x, z) of the nodes on the face y = 0
  for (Aponta e = lista; e->Next; e = e->Next) {
    if (e->Tipos == Elmnt && e->Pontos1.z == e->Pontos2.z) {
      for (const auto& [nome, tipo, q] : {std::tuple{"G", "Dead", 8.0}, std::tuple{"Q", "Live", 6.0}}) {
        Apontar c = RegistoModelo(Cargas, e->Pontos1, e->Pontos2, nome);
        c.Texto[2] = tipo;
        c.Int[1] = c.Int[2] = q;
        c.Int[7] = c.Int[8] = 90;
        novos.push_back(c);
      }
    }
    if (e->Tipos == Elmnt && e->Pontos1.y == 0 && e->Pontos2.y == 0) {
      if (e->Pontos1.z > 0) nosFace.insert({e->Pontos1.x, e->Pontos1.z});
      if (e->Pontos2.z > 0) nosFace.insert({e->Pontos2.x, e->Pontos2.z});
    }
    if (e->Tipos == Lajes && lajes.insert(e->Texto[1].toQString()).second) {
      const QByteArray laje = e->Texto[1].toQString().toUtf8();
      for (const auto& [nome, tipo, p] : {std::tuple{"G2", "Dead", 2.0}, std::tuple{"Q", "Live", 3.0}}) {
        Apontar c = RegistoModelo(CargasLaje, e->Pontos1, e->Pontos2, laje.constData());
        c.Texto[2] = nome;
        c.Texto[3] = tipo;
        c.Int[1] = c.Int[2] = p;
        novos.push_back(c);
      }
    }
  }
  for (const auto& [x, z] : nosFace) {
    Apontar w = RegistoModelo(Pontual, {x, 0, z}, {x, 0, z}, "W");
    w.Texto[2] = "Wind";
    w.Int[1] = 10;
    novos.push_back(w);
  }
  for (const Apontar& c : novos) fim = AcrescentaNoFim(fim, c);
}

// Nine combinations of the dead loads (with "PP"), "Q" and "W" in ListaCalculo.
inline void NoveCombinacoes() {
  const char* f[9][3] = {{"1.35", "1.5", "0"},  {"1.35", "1.5", "0.9"}, {"1.35", "1.05", "1.5"},
                         {"1.35", "0", "1.5"},  {"1.0", "1.5", "0"},    {"1.0", "0", "1.5"},
                         {"1.0", "0", "-1.5"},  {"1.35", "1.5", "-0.9"}, {"1.0", "0.6", "0"}};
  for (int k = 0; k < 9; ++k)
    GravaCombinacao({}, Combinacao{QStringLiteral("C%1").arg(k + 1), {f[k][0], f[k][1], f[k][2], "0"}, {"Q", "W", ""}});
}

// "Self Weight", "Rigidity", the nine combinations and "Envelope" on the prepared ListaCalculo (the
// working folder must be set). False when a step fails.
inline bool EnvolventeUtilizador() {
  GeraCargasPesoProprio();
  if (!ExecutaRigidez()) return false;
  NoveCombinacoes();
  return Envolvente() == 9;
}
