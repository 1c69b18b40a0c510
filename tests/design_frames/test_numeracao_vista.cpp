// One bar numbering: once a floor is divided into a grillage the calculation list
// numbers its bars apart from the view, yet the diagram list, the frame design's
// messages and its sheets name every bar by the number the main view shows.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/ListagemPolinomio.h"
#include "analysis/core/VerificaEstrutura.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Plantas.h"
#include "support/CaixasTeste.h"
#include "support/DimensionamentoTeste.h"
#include "support/ModeloDimensionamento.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QRegularExpression>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace {

class NumeracaoVistaTeste : public TesteDimensionamento {
 protected:
  void DepoisDeLimpar() override {
    // 2 x 1 bays, 2 stories, floors on the first story divided at 1 m, then the
    // check of "Prepare Structure", which drops the beams the floor edges cut.
    ASSERT_TRUE(GeraPorticoComLajes(2, 1, 2, 1, 1, "1"));
    CaixasModelo respostas("1");
    Caixas* antes = DefineCaixas(&respostas);
    const bool verificada = VerificaEstrutura1Click();
    DefineCaixas(antes);
    ASSERT_TRUE(verificada);
  }
  // The model's bars of a function with their view numbers and the numbers the
  // calculation list gives the same bars (0: the calculation list has no such bar).
  struct Numeros {
    int vista, calculo;
    Aponta modelo;
  };
  static std::vector<Numeros> Barras(const char* funcao) {
    std::vector<Numeros> r;
    int n = 0;
    for (Aponta e = ListaModelo; e && e->Next; e = e->Next) {
      if (e->Tipos != Elmnt) continue;
      ++n;
      if (e->Texto[2] == funcao) r.push_back({n, IndiceEntidade(ListaCalculo, e, Elmnt), e});
    }
    return r;
  }
  // The first bar of a function whose two numbers differ.
  static Numeros Deslocada(const char* funcao) {
    for (const Numeros& b : Barras(funcao))
      if (b.calculo > 0 && b.calculo != b.vista) return b;
    return {0, 0, nullptr};
  }
  static Aponta BarraCalculo(int n) {
    int k = 0;
    for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
      if (e->Tipos == Elmnt && ++k == n) return e;
    return nullptr;
  }
  CaixasTeste caixas;
};

TEST_F(NumeracaoVistaTeste, ViewNumberOfModelBarsAndGrillageBars) {
  const Numeros b = Deslocada("RC Beam");
  ASSERT_NE(b.modelo, nullptr) << "the division must number the two lists apart";
  const NumeracaoVista v(ListaModelo, ListaCalculo);
  EXPECT_EQ(v.Numero(BarraCalculo(b.calculo)), b.vista);
  EXPECT_EQ(v.NumeroDoCalculo(b.calculo), b.vista);
  EXPECT_EQ(NumeroVistaBarra(b.modelo), b.vista);
  // A piece the floor's edge cut from a beam is named as that beam.
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[3] == "Contorno" && e->Pontos1.x == 1 && e->Pontos1.y == 0) {
      // (1,0,3)-(2,0,3) lies on the model beam (0,0,3)-(5,0,3).
      int m = 0, esperado = 0;
      for (Aponta r = ListaModelo; r && r->Next; r = r->Next)
        if (r->Tipos == Elmnt && (++m, r->Pontos1.x == 0 && r->Pontos1.y == 0 && r->Pontos1.z == 3 &&
                                         r->Pontos2.x == 5 && r->Pontos2.y == 0 && r->Pontos2.z == 3))
          esperado = m;
      ASSERT_GT(esperado, 0);
      EXPECT_EQ(v.Numero(e), esperado);
      EXPECT_EQ(v.NumeroNoModelo(e), esperado);
      break;
    }
  // A grillage bar, which the model does not hold, keeps its calculation number.
  int n = 0, grelha = 0;
  for (Aponta e = ListaCalculo; e && e->Next && !grelha; e = e->Next)
    if (e->Tipos == Elmnt && (++n, e->Texto[3] == "N Contorno")) grelha = n;
  ASSERT_GT(grelha, 0);
  EXPECT_EQ(v.NumeroDoCalculo(grelha), grelha);
  EXPECT_EQ(v.Numero(BarraCalculo(grelha)), grelha);
}

TEST_F(NumeracaoVistaTeste, DiagramListNamesThePickedBarAsTheViewDoes) {
  EsforcosInventados();
  const Numeros b = Deslocada("RC Beam");
  ASSERT_NE(b.modelo, nullptr);
  TipoDiagrama = 5;
  const QStringList linhas = ListaEquacoesElemento(*b.modelo);
  ASSERT_FALSE(linhas.isEmpty());
  EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("[%1,Dir=3]:=").arg(b.vista))) << linhas[0].toStdString();
  TipoDiagrama = 0;
}

TEST_F(NumeracaoVistaTeste, DesignMessagesAndSheetsUseTheViewNumbers) {
  EsforcosInventados();
  // A beam of the upper story, away from the floors, without its section.
  Numeros semSeccao{0, 0, nullptr};
  for (const Numeros& b : Barras("RC Beam"))
    if (b.calculo > 0 && b.calculo != b.vista && b.modelo->Pontos1.z > 4) semSeccao = b;
  ASSERT_NE(semSeccao.modelo, nullptr);
  BarraCalculo(semSeccao.calculo)->Int[2] = 0;
  JanelaPortico janela;
  ASSERT_FALSE(DimensionaPortico(janela).recusado);

  // Messages: the box names the beam by its view number.
  const QString falta = QStringLiteral(" without section or material strengths, not designed!");
  EXPECT_TRUE(caixas.Mensagens().contains(QStringLiteral("Element %1").arg(semSeccao.vista) + falta))
      << caixas.Mensagens().join('\n').toStdString();
  EXPECT_FALSE(caixas.Mensagens().contains(QStringLiteral("Element %1").arg(semSeccao.calculo) + falta));
  // The beam reports of the list name only bars that the view numbers as beams.
  std::set<int> vigasVista;
  for (const Numeros& b : Barras("RC Beam")) vigasVista.insert(b.vista);
  const QRegularExpression relato(QStringLiteral("^Element type beam =(\\d+) calculated"));
  int relatos = 0;
  for (const QString& l : EstadoJanelaDim.ListBox1) {
    const auto m = relato.match(l);
    if (!m.hasMatch()) continue;
    ++relatos;
    EXPECT_TRUE(vigasVista.contains(m.captured(1).toInt())) << l.toStdString();
  }
  EXPECT_GT(relatos, 0);

  // Sheets: the column drawings label each column with its view number.
  std::map<int, int> colunas;  // view number -> calculation number
  for (const Numeros& c : Barras("RC Column")) colunas[c.vista] = c.calculo;
  bool algumaDeslocada = false;
  for (const auto& [vista, calculo] : colunas) algumaDeslocada = algumaDeslocada || vista != calculo;
  ASSERT_TRUE(algumaDeslocada) << "the columns must be numbered apart too";
  const QRegularExpression rotulo(QStringLiteral("^Colmn \\d+ \\((\\d+)\\)Story\\["));
  std::set<int> rotulados;
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next)
    for (LineApo2D l = f->PrimeiraLinha; l && l->Next; l = l->Next)
      if (const auto m = rotulo.match(l->Texto); m.hasMatch()) rotulados.insert(m.captured(1).toInt());
  std::set<int> esperados;
  for (const auto& [vista, calculo] : colunas) esperados.insert(vista);
  EXPECT_EQ(rotulados, esperados);
}

// The quantity table of the same model: 14 beams of 0.3 x 0.5 m are 14 x 0.15 =
// 2.1 m2 of sections, although the floor's edges cut the 7 beams of the first story
// into 1 m pieces (7 x 5 pieces, 5.25 m2 when each piece counted, 6.3 m2 in all).
TEST_F(NumeracaoVistaTeste, QuantityTableCountsEachModelBeamOnce) {
  EXPECT_NEAR(CalculaQuantidades(ListaCalculo, nullptr, ListaModelo).Vigas.Seccoes, 14 * 0.15, 1e-9);
  EXPECT_NEAR(CalculaQuantidades(ListaCalculo, nullptr).Vigas.Seccoes, (7 + 35) * 0.15, 1e-9);
  // The volume stays that of the 14 beams of 5 m.
  EXPECT_NEAR(CalculaQuantidades(ListaCalculo, nullptr, ListaModelo).Vigas.Volume, 14 * 0.15 * 5, 1e-9);
}

}  // namespace
