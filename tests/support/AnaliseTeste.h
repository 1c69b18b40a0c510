// Fixtures of the analysis tests: a clean workspace and analysis state, the
// analysis steps as the program installs them, and a working folder of its own;
// and the same for commands run from the main window.
#pragma once

#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Configuracao.h"
#include "support/Janelas16.h"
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

// The windows made once; each test starts from a fresh main window and state.
class TesteAnaliseJanela : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CriaJanelas(); }
  void SetUp() override {
    RecomecaJanelaPrincipal();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  QTemporaryDir dir;
};
