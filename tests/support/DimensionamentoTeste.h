// Base of the design-step tests: each test starts and ends with the model, the
// analysis, the result store, the design state and the options cleared.
#pragma once

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

class TesteDimensionamento : public ::testing::Test {
 protected:
  void SetUp() override {
    Limpa();
    DepoisDeLimpar();
  }
  void TearDown() override { Limpa(); }
  // What a fixture sets after the clearing (options, lists).
  virtual void DepoisDeLimpar() {}
  static void Limpa() {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaConfiguracao();
  }
};
