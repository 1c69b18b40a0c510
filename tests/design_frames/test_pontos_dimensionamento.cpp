// Design samples along a member run: point tests, bar searches, the walk every
// 0.1 m with its messages, the marks of the extremes, and the bar insertion.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/Armaduras.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "support/DimensionamentoTeste.h"
#include "support/ListaTeste.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const char* const Curta = "There is elements with more then 0,10m, could be problems at reinforcement!";
const char* const Desvios = "There is elements (Columns or Beams) continuous with diferent Db or Dh!";

void PontoIgual(const Ponto& p, double x, double y, double z, const char* onde = "") {
  EXPECT_NEAR(p.x, x, 1e-9) << onde;
  EXPECT_NEAR(p.y, y, 1e-9) << onde;
  EXPECT_NEAR(p.z, z, 1e-9) << onde;
}

TEST(PontosBetao, PointTestsCompareDistanceSums) {
  const Ponto A{0, 0, 0}, B{2, 0, 0};
  // P = (1, y): 2 sqrt(1 + y^2) = 2.001 -> y = 0.0316267; = 2.002 -> y = 0.0447325.
  EXPECT_TRUE(PontosAlinhados(A, B, {1, 0.0316267, 0}));
  EXPECT_TRUE(PontoNoSegmento(A, B, {1, 0.0316267, 0}));
  EXPECT_FALSE(PontosAlinhados(A, B, {1, 0.0447325, 0}));
  EXPECT_FALSE(PontoNoSegmento(A, B, {1, 0.0447325, 0}));
  // On the line just beyond B: on the line, not on the segment.
  EXPECT_TRUE(PontosAlinhados(A, B, {2.0005, 0, 0}));
  EXPECT_FALSE(PontoNoSegmento(A, B, {2.0005, 0, 0}));
  EXPECT_TRUE(PontosAlinhadosPlacas(A, B, {-3, 0, 0}));
  EXPECT_TRUE(PontoNoSegmentoPlacas(A, B, B));
  EXPECT_FALSE(PontoNoSegmento(A, B, {NAN, 0, 0}));
  // Comparisons answer a when the values are equal (+0 and -0 compare equal).
  EXPECT_FALSE(std::signbit(MaiorRealBetao(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(MenorRealBetao(-0.0, 0.0)));
  EXPECT_EQ(MenorRealBetao(3, 2), 2);
  EXPECT_EQ(MaiorRealPlacas(3, 4), 4);
  EXPECT_EQ(MaiorInteiroBetao(3, 7), 7);
}

class AmostrasBetao : public TesteDimensionamento {
 protected:
  // A bar of b 0.3, h 0.5, fsyd 400, fcd 20 on the calculation list.
  Aponta Barra(Ponto a, Ponto b, double largura = 0.3, double Db = 0, const char* texto3 = "") {
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Int[2] = largura;
    r.Int[3] = 0.5;
    r.Int[11] = 400;
    r.Int[12] = 20;
    r.Int[13] = Db;
    r.Texto[2] = "RC Beam";
    r.Texto[3] = texto3;
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  // One case, one column; bar k gets the constant moment Flector.Dir3 = -m[k].
  void Momentos(std::initializer_list<double> m) {
    NumCasos = NumColunas = 1;
    TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(m.size() + 1)));
    int k = 1;
    for (double v : m) TabelaEquacoes[1][1][std::size_t(k++)].Flector.Dir3.c = -v;
  }
  // Samples the run from E0 along its own axes; returns the samples.
  std::vector<PontoDimensionamento*> Amostra(Aponta E0) {
    IniciaListasDimensionamento();
    const Alinhamento a = PreparaAlinhamento(*E0);
    insuficiente = false;
    CalculaPontosSeccao(E0, FimListaPontosDimensionamento, a.Eixos, 0.1, a.Eixos, insuficiente);
    std::vector<PontoDimensionamento*> v;
    for (PontoDimensionamento* p = ListaPontosDimensionamento; p->Next; p = p->Next) v.push_back(p);
    return v;
  }
  int Linhas(const char* linha) const { return int(EstadoJanelaDim.ListBox1.count(linha)); }
  bool insuficiente = false;
};

TEST_F(AmostrasBetao, SearchesFollowDirectionSenseAndOutlineRules) {
  Aponta x = Barra({0, 0, 0}, {1, 0, 0});
  Aponta inversa = Barra({2, 0, 0}, {1, 0, 0});
  Aponta contorno = Barra({3, 0, 0}, {4, 0, 0}, 0.3, 0, "N Contorno");
  Barra({5, 0, 0}, {5.00005, 0, 0});  // too short
  Aponta r = nullptr;
  EXPECT_TRUE(ProcuraElementoParalelo(ListaCalculo, {1.5, 0, 0}, r, 1, 0, 0));
  EXPECT_EQ(r, inversa);
  r = nullptr;
  EXPECT_FALSE(ProcuraElementoSeguinte(ListaCalculo, {1.5, 0, 0}, r, 1, 0, 0));
  EXPECT_FALSE(ProcuraElementoContiguo({1.5, 0, 0}, r, 1, 0, 0));
  EXPECT_TRUE(ProcuraElementoContiguo({1.5, 0, 0}, r, -1, 0, 0));
  EXPECT_EQ(r, inversa);
  EXPECT_TRUE(ProcuraElementoSeguinte(ListaCalculo, {0.5, 0, 0}, r, 1, 0, 0));
  EXPECT_EQ(r, x);
  EXPECT_FALSE(ProcuraElementoSeguinte(ListaCalculo, {3.5, 0, 0}, r, 1, 0, 0));
  EXPECT_TRUE(ProcuraElementoParalelo(ListaCalculo, {3.5, 0, 0}, r, 1, 0, 0));
  EXPECT_EQ(r, contorno);
  EXPECT_FALSE(ProcuraElementoParalelo(ListaCalculo, {0.5, 0, 0}, r, 0, 1, 0));
  EXPECT_FALSE(ProcuraElementoParalelo(ListaCalculo, {5.00002, 0, 0}, r, 1, 0, 0));
  // At a point: 0.001 m, no direction, outline bars included.
  EXPECT_TRUE(ProcuraElementoNoPonto(ListaCalculo, {3.5, 0.0005, 0}, r));
  EXPECT_EQ(r, contorno);
  EXPECT_FALSE(ProcuraElementoNoPonto(ListaCalculo, {3.5, 0.05, 0}, r));
}

TEST_F(AmostrasBetao, PreparationReadsTheViewBoxesAndSetsTheViewBlocks) {
  Aponta e = Barra({0, 0, 0}, {0, 3, 0});
  EstadoJanelaDim.Edit1 = "90";
  EstadoJanelaDim.Edit2 = "0";
  const Alinhamento a = PreparaAlinhamento(*e);
  EXPECT_NEAR(a.Eixos[1][2], 1, 1e-12);  // the bar runs along +y
  EXPECT_NEAR(a.AnguloH, M_PI / 2, 1e-12);
  PontoIgual(EstadoJanelaDim.VistaDim, 0, 1, 0, "view 90");
  PontoIgual(EstadoJanelaDim.OrigemDim, 8, 0, 0);
  EXPECT_NEAR(a.Cossenos[1], 1, 1e-12);  // E2 . V2: both (-1, 0, 0)
  EstadoJanelaDim.Edit1 = "abc";
  PreparaAlinhamento(*e);
  PontoIgual(EstadoJanelaDim.VistaDim, 1, 0, 0, "no number reads 0");
}

TEST_F(AmostrasBetao, ALoneOneMetreBarGivesElevenSamples) {
  Aponta e = Barra({0, 0, 0}, {1, 0, 0});
  // d = 0.5 - (25 + 6 + 12.5) mm = 0.4565: mu = 150 / (0.3 x 0.4565^2 x 20000) = 0.119966;
  // mu (1 + mu) x 0.3 x 0.4565 x 20 / 400 = 9.20016 cm2 on T_P3
  Momentos({150});
  const auto s = Amostra(e);
  ASSERT_EQ(s.size(), 11u);
  for (std::size_t k = 0; k < s.size(); ++k) {
    PontoIgual(s[k]->PontoSeccao, 0.001 + 0.1 * double(k), 0, 0, "sample point");
    EXPECT_NEAR(s[k]->AsP3, 9.20016, 1e-5);
    EXPECT_EQ(s[k]->NumBarra, 1);
    EXPECT_DOUBLE_EQ(s[k]->Passo, 0.1);
    EXPECT_DOUBLE_EQ(s[k]->BBarra, 0.3);
  }
  PontoIgual(s[9]->PontoFim, 1, 0, 0, "tenth");
  PontoIgual(s[10]->PontoFim, 1, 0, 0, "snapped back");
  EXPECT_EQ(FimListaPontosDimensionamento, s[10]->Next);
  EXPECT_EQ(FimListaPontosDimensionamento->Next, nullptr);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());
}

TEST_F(AmostrasBetao, ARunOfTwoEqualBarsCoversBothAndKeepsTheLargerArea) {
  // The second bar is listed first: the end of sample 9, at the node, is read on
  // the bar the sample lies on and on the bar beyond, which carries the run on.
  Aponta segunda = Barra({1, 0, 0}, {2, 0, 0});
  Aponta primeira = Barra({0, 0, 0}, {1, 0, 0});
  Momentos({300, 150});  // bar 1 (the second): mu 0.239932 -> 20.37128 cm2; bar 2: 9.20016 cm2
  const auto s = Amostra(primeira);
  ASSERT_EQ(s.size(), 21u);
  EXPECT_EQ(primeira->Texto[6], "Dim");
  EXPECT_EQ(segunda->Texto[6], "Dim");
  EXPECT_NEAR(s[0]->AsP3, 9.20016, 1e-5);
  EXPECT_NEAR(s[8]->AsP3, 9.20016, 1e-5);
  EXPECT_NEAR(s[9]->AsP3, 20.37128, 1e-5);  // its end, the node, is also the second bar's start
  EXPECT_NEAR(s[10]->AsP3, 20.37128, 1e-5);
  EXPECT_EQ(s[10]->NumBarra, 1);
  PontoIgual(s[20]->PontoFim, 2, 0, 0);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());
}

TEST_F(AmostrasBetao, TheSampleEndingAtANodeHoldsBothBarsThereInAnyOrderAndSense) {
  // The bar beyond the node asks 300 kNm at its start only (20.37128 cm2), 3 kNm
  // 1 mm further on; the bar before asks 150 kNm (9.20016 cm2). The node lies in
  // sample 9 alone: it holds the larger, however the bars were listed or drawn.
  for (bool segundaPrimeiro : {false, true})
    for (bool invertida : {false, true}) {
      Limpa();
      const Ponto p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 0, 0};
      Aponta primeira = nullptr, segunda = nullptr;
      if (segundaPrimeiro) segunda = invertida ? Barra(p2, p1) : Barra(p1, p2);
      primeira = Barra(p0, p1);
      if (!segundaPrimeiro) segunda = invertida ? Barra(p2, p1) : Barra(p1, p2);
      const int nPrimeira = segundaPrimeiro ? 2 : 1, nSegunda = segundaPrimeiro ? 1 : 2;
      NumCasos = NumColunas = 1;
      TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(3)));
      TabelaEquacoes[1][1][std::size_t(nPrimeira)].Flector.Dir3.c = -150;
      // M(x) = 300 - 297000 x from the node (x = L - x' when drawn towards it).
      Polinomio& m = TabelaEquacoes[1][1][std::size_t(nSegunda)].Flector.Dir3;
      m.c = invertida ? -(300 - 297000.0) : -300;
      m.a1 = invertida ? -297000.0 : 297000.0;
      const auto s = Amostra(primeira);
      ASSERT_EQ(s.size(), 21u) << segundaPrimeiro << invertida;
      EXPECT_EQ(segunda->Texto[6], "Dim");
      const auto maior = [](const PontoDimensionamento* p) { return std::max(std::fabs(p->AsP3), std::fabs(p->AsN3)); };
      EXPECT_NEAR(maior(s[8]), 9.20016, 1e-5) << segundaPrimeiro << invertida;
      EXPECT_NEAR(maior(s[9]), 20.37128, 1e-5) << segundaPrimeiro << invertida;
    }
}

TEST_F(AmostrasBetao, ANextBarWithAnotherOffsetOrWidthEndsTheRun) {
  for (bool outroDb : {true, false}) {
    Limpa();
    Aponta e = Barra({0, 0, 0}, {1, 0, 0});
    Aponta n = outroDb ? Barra({1, 0, 0}, {2, 0, 0}, 0.3, 0.05) : Barra({1, 0, 0}, {2, 0, 0}, 0.4);
    // The bar beyond the node decides, whichever is listed first: no sample on it.
    const auto s = Amostra(e);
    ASSERT_EQ(s.size(), 10u) << outroDb;
    PontoIgual(s.back()->PontoFim, 1, 0, 0, "ends at the node");
    EXPECT_NE(n->Texto[6], "Dim");
    EXPECT_EQ(Linhas(Desvios), outroDb ? 1 : 0);
    EXPECT_EQ(EstadoJanelaDim.ListBox1.size(), outroDb ? 1 : 0);
  }
}

TEST_F(AmostrasBetao, ShortBarsRepeatTheirLineAtEverySample) {
  Aponta e = Barra({0, 0, 0}, {0.05, 0, 0});
  auto s = Amostra(e);
  ASSERT_EQ(s.size(), 1u);
  PontoIgual(s[0]->PontoFim, 0.05, 0, 0);
  EXPECT_EQ(e->Texto[6], "Dim");
  EXPECT_EQ(Linhas(Curta), 1);

  // Four 0.05 m bars: samples at 0.001, 0.101 and 0.201 (the last one past the run).
  Limpa();
  e = Barra({0, 0, 0}, {0.05, 0, 0});
  Barra({0.05, 0, 0}, {0.1, 0, 0});
  Barra({0.1, 0, 0}, {0.15, 0, 0});
  Barra({0.15, 0, 0}, {0.2, 0, 0});
  s = Amostra(e);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(Linhas(Curta), 3);
}

TEST_F(AmostrasBetao, ATensionIsDesignedAndOneTheSectionCannotCarryNamesItsBar) {
  Barra({5, 5, 5}, {6, 5, 5});
  Aponta e = Barra({0, 0, 0}, {1, 0, 0});
  Barra({1, 0, 0}, {2, 0, 0});
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(4)));
  // 100 kN tension alone: all of it in the steel, half a face, 50 / 400000 m2 = 1.25 cm2.
  TabelaEquacoes[1][1][2].Axial.c = 100;
  auto s = Amostra(e);
  ASSERT_EQ(s.size(), 21u);
  EXPECT_NEAR(s[3]->AsP3, 1.25, 1e-9);
  EXPECT_NEAR(s[3]->AsN3, 1.25, 1e-9);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty()) << EstadoJanelaDim.ListBox1.join("|").toStdString();
  EXPECT_FALSE(insuficiente);
  // With 2000 kNm the moment about the tension bars, 2000 - 100 x 0.2065, is above
  // b d^2 fcd = 0.3 x 0.4565^2 x 20000 = 1250.4: the line names bar 2, not the last
  // bar evaluated (3).
  TabelaEquacoes[1][1][2].Flector.Dir3.c = -2000;
  EstadoJanelaDim.ListBox1.clear();
  Amostra(e);
  EXPECT_EQ(EstadoJanelaDim.ListBox1,
            QStringList{"The element2 as axial effort (tension), please analyse reinforcement!"});
  EXPECT_TRUE(insuficiente);
}

TEST_F(AmostrasBetao, BadInputEndsTheWalkWithoutNumbersLeaking) {
  // No section and a bar number past the store (store of one bar, run on bar 2).
  Barra({5, 5, 5}, {6, 5, 5});
  Aponta e = Barra({0, 0, 0}, {0.3, 0, 0}, 0);
  Momentos({100});
  const auto s = Amostra(e);
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(insuficiente);
  for (auto* p : s) EXPECT_EQ(p->AsP3 + p->AsN3 + p->AsP2 + p->AsN2 + p->AswReq, 0);
  // A step that cannot advance samples nothing.
  IniciaListasDimensionamento();
  const Alinhamento a = PreparaAlinhamento(*e);
  CalculaPontosSeccao(e, FimListaPontosDimensionamento, a.Eixos, 0, a.Eixos, insuficiente);
  CalculaPontosSeccao(e, FimListaPontosDimensionamento, a.Eixos, NAN, a.Eixos, insuficiente);
  EXPECT_EQ(ListaPontosDimensionamento->Next, nullptr);
  // A bar whose end is not a number: one sample of zero steel, no exception.
  Aponta nan = Barra({0, 0, 0}, {NAN, 0, 0});
  const auto v = Amostra(nan);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0]->AsP3, 0);
}

// Appends samples with the given T_P3 areas (the other faces zero).
std::vector<PontoDimensionamento*> Lista(const std::vector<double>& p3) {
  IniciaListasDimensionamento();
  std::vector<PontoDimensionamento*> v;
  for (double a : p3) {
    PontoDimensionamento* s = FimListaPontosDimensionamento;
    s->AsP3 = a;
    s->MarcaMaxN3 = true;  // stale mark, cleared by the walk
    PontoDimensionamento* n = NovoPontoDimensionamento();
    n->Last = s;
    s->Next = n;
    FimListaPontosDimensionamento = n;
    v.push_back(s);
  }
  FimListaPontosDimensionamento = ListaPontosDimensionamento;
  return v;
}

TEST(ExtremosArea, MarksMaximaAndMinimaPerFace) {
  ReiniciaEstadoDimensionamento();
  auto v = Lista({1, 3, 2, 2, 0});
  PontoDimensionamento* ultimo = nullptr;
  double P3 = 0, N3 = 1, P2 = 1, N2 = 1;
  MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
  const bool max[] = {false, true, false, true, false};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(v[std::size_t(k)]->MarcaMaxP3, max[k]) << k;
    EXPECT_EQ(v[std::size_t(k)]->MarcaMinP3, !max[k]) << k;
    // The all-zero faces: min everywhere, both marks in the middle.
    const bool meio = k > 0 && k < 4;
    EXPECT_TRUE(v[std::size_t(k)]->MarcaMinN3) << k;
    EXPECT_EQ(v[std::size_t(k)]->MarcaMaxN3, meio) << k;
    EXPECT_EQ(v[std::size_t(k)]->MarcaMaxP2, meio) << k;
  }
  EXPECT_EQ(P3, 3);
  EXPECT_EQ(N3, 0);
  EXPECT_EQ(P2, 0);
  EXPECT_EQ(ultimo, v[4]);
  EXPECT_EQ(FimListaPontosDimensionamento, v[4]->Next);

  // Signs are kept; a lone sample is weighed against the zeroed end record.
  v = Lista({-4, 1});
  MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
  EXPECT_EQ(P3, -4);
  v = Lista({5});
  MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
  EXPECT_TRUE(v[0]->MarcaMaxP3);
  EXPECT_FALSE(v[0]->MarcaMinP3);
  EXPECT_EQ(ultimo, v[0]);
  // A value that is not a number reads 0.
  v = Lista({2, NAN, 1});
  MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
  EXPECT_TRUE(v[0]->MarcaMaxP3);
  EXPECT_TRUE(v[1]->MarcaMinP3);
  EXPECT_EQ(P3, 2);
  // An empty list.
  Lista({});
  MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
  EXPECT_EQ(ultimo, nullptr);
  EXPECT_EQ(P3, 0);
}

TEST(ExtremosArea, APlateauIsMarkedAlikeWhateverItsRounding) {
  // Samples on a plateau of the demand differ by the analysis' rounding only, which
  // another drawing order of the same building rounds otherwise: the marks are
  // those of the exact plateau. By hand, at the run's end {4.2, 4.6, 5.0, 5.4, 5.4}:
  // the rise stops at sample 3 (a maximum), and the last sample, no higher, is a
  // minimum; inside a run {1, 2, 2, 2, 1}: every sample of the plateau is a maximum.
  struct Caso {
    const char* nome;
    std::vector<double> areas;
    std::size_t ruidoso;  // the sample given the rounding
    std::vector<bool> maximos;
  } casos[] = {
      {"plateau at the run's end", {4.2467, 4.6253, 5.0249, 5.4463, 5.4463}, 4, {false, false, false, true, false}},
      {"plateau inside the run", {1, 2, 2, 2, 1}, 2, {false, true, true, true, false}},
      // A beam's top face at its end column, as the analysis of one drawing order
      // gave it: the two end samples read the same section 3e-14 cm2 apart, on either
      // side of a billionth of a cm2 (2.6550764265); rounded to billionths they
      // differed and the last one was marked, in another order the one before.
      {"plateau across a billionth", {1.8935400022787281, 2.2656968459285922, 2.6550764264999822, 2.6550764265000102},
       3, {false, false, true, false}},
  };
  for (const Caso& c : casos)
    for (double ruido : {0.0, 4e-15, -4e-15}) {
      ReiniciaEstadoDimensionamento();
      std::vector<double> a = c.areas;
      a[c.ruidoso] += ruido;
      const std::vector<PontoDimensionamento*> v = Lista(a);
      PontoDimensionamento* ultimo = nullptr;
      double P3 = 0, N3 = 0, P2 = 0, N2 = 0;
      MarcaExtremosArea(ListaPontosDimensionamento, ultimo, P3, N3, P2, N2);
      for (std::size_t k = 0; k < v.size(); ++k)
        EXPECT_EQ(v[k]->MarcaMaxP3, c.maximos[k]) << c.nome << ", rounding " << ruido << ", sample " << k;
      EXPECT_NEAR(P3, *std::max_element(c.areas.begin(), c.areas.end()), 1e-9) << c.nome;
    }
}

TEST(InsercaoArmadura, PlacesTheBarAndKeepsTheListDiscipline) {
  ReiniciaEstadoDimensionamento();
  MTX3D eixos;
  Eixos3D(eixos, 0, 0, 0);  // axes 1, 2, 3 = x, y, z
  Armadura cabeca = ListaArmadurasCorrente;
  // v = 0.3/2 + 0.01 - 0.025 - 10/1000 = 0.125; u = 0.5/2 + 0.02 - 0.03 - 8/1000 = 0.232
  Armadura a = InsereArmadura({0, 0, 0}, {5, 0, 0}, 7, eixos, 10, 8, 0.025, 0.03, 0.01, 0.02, 0.3, 0.5, T_Calculo,
                              T_P3, 16, 4, 2, 3);
  EXPECT_EQ(a, cabeca);
  PontoIgual(a->P1, 0, 0.125, 0.232);
  PontoIgual(a->P2, 5, 0.125, 0.232);
  EXPECT_EQ(a->n, 7);
  EXPECT_EQ(a->Tipo1, T_P3);
  EXPECT_EQ(a->Tipo2, T_Calculo);
  EXPECT_EQ(a->Dn, 16);
  EXPECT_DOUBLE_EQ(a->As_Calc_Efc1, 0.75);
  EXPECT_DOUBLE_EQ(a->As_Calc_Efc2, 0.5);
  ASSERT_NE(a->AmarrarP1, nullptr);
  EXPECT_NE(a->AmarrarP1, a->AmarrarP2);
  EXPECT_EQ(a->AmarrarP1->Next, nullptr);
  EXPECT_EQ(a->AmarrarP2->Next, nullptr);
  ASSERT_NE(a->Next, nullptr);
  EXPECT_EQ(a->Next, FimListaArmadurasCorrente);
  EXPECT_EQ(FimListaArmadurasCorrente->Last, a);
  EXPECT_EQ(FimListaArmadurasCorrente->Next, nullptr);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());

  Armadura b = InsereArmadura({0, 0, 0}, {101, 0, 0}, 1, eixos, 0, 0, 0, 0, 0, 0, 0, 0, T_Construtiva, T_N3, 10,
                              0.0005, 2, 3);
  EXPECT_EQ(b->As_Calc_Efc1, 0);
  EXPECT_EQ(b->As_Calc_Efc2, 0);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{"Podera existir erro na colocação de armaduras!"});
  EXPECT_EQ(a->Next, b);

  // A new run leaves the previous list's bars in place.
  NovaListaArmadurasCorrente();
  EXPECT_NE(ListaArmadurasCorrente, cabeca);
  EXPECT_EQ(a->Next, b);
  EXPECT_EQ(a->n, 7);
}

}  // namespace
