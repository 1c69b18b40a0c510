// Fixture of the analysis tests: a clean workspace and analysis state, the
// analysis steps as the program installs them, and a working folder of its own.
#pragma once

#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

class TesteAnalise : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaPassosAnalise();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaPassosAnalise();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  QTemporaryDir dir;
};
