// The floor dialog among the program's windows: opened over the main window, its
// close box and "erase" from the main window hand the main window back.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "properties/ui/Laje.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"

#include <gtest/gtest.h>

namespace {

// Uses the program's real window set. RecomecaJanelas builds it before each test, and RepoeJanelas
// and a workspace reset undo it afterwards. The floor tool release hook only counts its calls.
class ProtocoloLaje : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelas();
    SoltaFerramentaLaje() = [this] { ++soltas; };
  }
  void TearDown() override {
    SoltaFerramentaLaje() = nullptr;
    RepoeJanelas();
    ReiniciaEstadoWorkspace();
  }
  CaixasTeste caixas;
  int soltas = 0;
};

TEST_F(ProtocoloLaje, CaixaDeFechoTerminaComoExit) {
  // While the floor dialog is open over it, Form1 is disabled. Closing by the close box re-enables
  // Form1, turns selection mode on and releases the tool once, the same as Exit.
  AbreJanelaA(Form7);
  ASSERT_TRUE(Form7->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  ModoSeleccao = false;
  Form7->close();
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_EQ(soltas, 1);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"The reference of the floor should coincide with the elements!"}));
}

TEST_F(ProtocoloLaje, ApagarPelaJanelaPrincipal) {
  Apontar r;
  r.Tipos = Lajes;
  r.Pontos2 = {4, 0, 0};
  r.Texto[1] = "L1";
  FimListaModelo = AcrescentaNoFim(FimDaLista(ListaModelo), r);
  Form7->ComboBox1->setEditText("L1");
  // With Form1 as sender the floor is erased without any message box call. Form1 stays enabled and
  // the tool is released once.
  Form7->ApagarButtonClick(Form1);
  EXPECT_EQ(ContaRegistos(ListaModelo), 0);
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_EQ(soltas, 1);
}

TEST_F(ProtocoloLaje, InserirEntregaAJanelaPrincipal) {
  AbreJanelaA(Form7);
  Form7->ComboBox1->setEditText("L1");
  // Insert gives Form1 back but keeps the floor tool, so soltas stays 0, and passes the floor name
  // on.
  Form7->InserirButton->click();
  EXPECT_FALSE(Form7->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
  EXPECT_EQ(soltas, 0) << "the floor tool stays down while the boundary is drawn";
  EXPECT_EQ(NomeNovaLaje, Strng("L1"));
}

}  // namespace
