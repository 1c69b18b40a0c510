// Tests of the analysis on a hand-built calculation list: a fixture that starts and
// ends from a clean state with a scratch working folder and scripted boxes, and
// builders of distributed and nodal load records.
#pragma once

#include "analysis/core/EstadoAnalise.h"
#include "support/CaixasTeste.h"
#include "support/GeraPortico.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

class CalculoTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  Aponta Fim() { return FimDaLista(ListaCalculo); }
  void Junta(const Apontar& r) { AcrescentaNoFim(Fim(), r); }
  void Apoio_(Ponto p, const double r[6]) { AcrescentaApoio(Fim(), p, r); }
  CaixasTeste caixas;
  QTemporaryDir dir;
};
