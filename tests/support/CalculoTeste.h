// Tests of the analysis on a hand-built calculation list: the analysis fixture with
// scripted boxes and list helpers, and builders of distributed and nodal load records.
#pragma once

#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"

#include <initializer_list>

// A distributed load on the ends a -> b: Int[1..] from v, angles in Int[7], Int[8].
inline Apontar CargaDistribuida(Ponto a, Ponto b, const char* nome, const char* tipo, std::initializer_list<double> v,
                                double ang1 = 90, double ang2 = 90) {
  Apontar c;
  c.Tipos = Cargas;
  c.Pontos1 = a;
  c.Pontos2 = b;
  int k = 1;
  for (double x : v) c.Int[k++] = x;
  c.Int[7] = ang1;
  c.Int[8] = ang2;
  c.Texto[1] = nome;
  c.Texto[2] = tipo;
  return c;
}

// A nodal load at p: Int[1..6] from v.
inline Apontar CargaNodal(Ponto p, const char* nome, const char* tipo, std::initializer_list<double> v) {
  Apontar c;
  c.Tipos = Pontual;
  c.Pontos1 = c.Pontos2 = p;
  int k = 1;
  for (double x : v) c.Int[k++] = x;
  c.Texto[1] = nome;
  c.Texto[2] = tipo;
  return c;
}

class CalculoTeste : public TesteAnalise {
 protected:
  Aponta Fim() { return FimDaLista(ListaCalculo); }
  void Junta(const Apontar& r) { AcrescentaNoFim(Fim(), r); }
  void Apoio_(Ponto p, const double r[6]) { AcrescentaApoio(Fim(), p, r); }
  CaixasTeste caixas;
};

// The same with the results, the frame design and the slab design starting clean, the
// options at their defaults and the solver's files in the fixture's folder.
class CalculoPlacasTeste : public CalculoTeste {
 protected:
  void SetUp() override {
    CalculoTeste::SetUp();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoPlacas();
    ReiniciaConfiguracao();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaEstadoPlacas();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoEsforcos();
    CalculoTeste::TearDown();
  }
};
