// Reinforced-concrete columns: slenderness, the design of a column line into
// results, the grouping, the bars of a run, the stack and group sections, and a
// whole column line taken through the design steps of a press.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/DesenhoPilares.h"
#include "design_frames/core/DimPilares.h"
#include "design_frames/core/ResultadosPilares.h"
#include "support/CaixasTeste.h"
#include "support/DimensionamentoTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

class Pilares : public TesteDimensionamento {
 protected:
  void DepoisDeLimpar() override {
    Recobrimento = 25;
    DiametroMinimoEstribo = 6;
    EspacamentoMinimoEstribo = 75;
    DiametroMinimo = 10;
    DiametroMaximo = 25;
    IniciaDimensionamentoPortico();
  }
  // A column bar of b x h from a to b on the calculation list, fsyd 348, fcd 13.3.
  static Aponta Coluna(Ponto a, Ponto b, double largura, double altura, const char* piso = "0", double ang = 0,
                       const char* nome = "P1") {
    Apontar r;
    r.Tipos = Elmnt;
    r.Visivel = true;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Ang = ang;
    r.Int[2] = largura;
    r.Int[3] = altura;
    r.Int[4] = largura * altura;
    r.Int[5] = altura * std::pow(largura, 3) / 12;
    r.Int[6] = largura * std::pow(altura, 3) / 12;
    r.Int[11] = 348;
    r.Int[12] = 13.3;
    r.Texto[1] = nome;
    r.Texto[2] = "RC Column";
    r.Texto[4] = piso;
    r.Texto[6] = "Not Dim";
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  // One case, one column: every bar in compression N (kN).
  static void Compressao(int barras, double N) {
    NumCasos = NumColunas = 1;
    TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(barras + 1)));
    EsforcosBarras.assign(barras + 1, {});
    for (int k = 1; k <= barras; ++k) {
      TabelaEquacoes[1][1][std::size_t(k)].Axial.c = -N;
      EsforcosBarras[std::size_t(k)][1] = N;
      EsforcosBarras[std::size_t(k)][7] = -N;
    }
  }
  static void NaoDim() {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) r->Texto[6] = "Not Dim";
  }
  static std::vector<ApontaS> Resultados() {
    std::vector<ApontaS> v;
    for (ApontaS r = ListaResultadosPilares; r && r->Next; r = r->Next) v.push_back(r);
    return v;
  }
  static int Linhas(const QString& l) { return int(EstadoJanelaDim.ListBox1.count(l)); }
  Armadura lista = nullptr, fim = nullptr;
  int contador = 0;
  FolhaDesenho* folha = nullptr;
};

// ---- Slenderness -------------------------------------------------------------------

TEST_F(Pilares, SlendernessLimitsFollowTheEndMomentRatioInEachDirection) {
  // 0.3 x 0.3: i = 0.3 / sqrt(12) = 0.086603 m; L 3.0 gives lambda 34.64, 3.1 gives
  // 35.80, 4.2 gives 48.50.
  const double A = 0.09, I = 0.3 * std::pow(0.3, 3) / 12;
  const auto falha = [](FalhaEsbeltezaPilar f) { return std::pair{f.Dir2, f.Dir3}; };
  const std::pair<bool, bool> nenhuma{false, false}, ambas{true, true};
  EsforcosPilar iguais;  // equal end moments: limit 50 - 15 = 35
  iguais.N = 1000;
  iguais.M2 = iguais.M3 = iguais.M2a = iguais.M2b = iguais.M3a = iguais.M3b = 10;
  EXPECT_EQ(falha(FalhasEsbelteza(3.0, A, I, I, 0.3, 0.3, iguais)), nenhuma);
  // 35.8 > 35 both ways, and 3.5 h = 1.05 > M / N = 0.01: both fail.
  EXPECT_EQ(falha(FalhasEsbelteza(3.1, A, I, I, 0.3, 0.3, iguais)), ambas);
  EXPECT_EQ(falha(FalhasEsbelteza(4.2, A, I, I, 0.3, 0.3, iguais)), ambas);
  // One end moment 0.001 against 100: limit 50 - 0.00015, so 48.5 passes.
  EsforcosPilar umaPonta = iguais;
  umaPonta.M2a = umaPonta.M3a = 100;
  umaPonta.M2b = umaPonta.M3b = 0.001;
  EXPECT_EQ(falha(FalhasEsbelteza(4.2, A, I, I, 0.3, 0.3, umaPonta)), nenhuma);
  // lambda2 = 6 / sqrt(0.01) = 60 over the limit 35, lambda3 = 30 within it: the
  // weak direction fails on its own; exchanged inertias, the other one.
  EXPECT_EQ(falha(FalhasEsbelteza(6, 1, 0.01, 0.04, 0.3, 0.3, iguais)), std::pair(true, false));
  EXPECT_EQ(falha(FalhasEsbelteza(6, 1, 0.04, 0.01, 0.3, 0.3, iguais)), std::pair(false, true));
  // Only direction 3 has unequal end moments (limit near 50): lambda 48.5 fails
  // direction 2 alone.
  EsforcosPilar mistos = iguais;
  mistos.M3a = 100;
  mistos.M3b = 0.001;
  EXPECT_EQ(falha(FalhasEsbelteza(4.2, A, I, I, 0.3, 0.3, mistos)), std::pair(true, false));
  // lambda 80 both ways over 35, below 140, and 3.5 x 0.3 x 80 / 70 = 1.2 is not
  // above M / N = 100 / 10: no eccentricity failure either.
  EsforcosPilar grandes = iguais;
  grandes.N = 10;
  grandes.M2 = grandes.M3 = 100;
  EXPECT_EQ(falha(FalhasEsbelteza(8, 1, 0.01, 0.01, 0.3, 0.3, grandes)), nenhuma);
  EXPECT_EQ(falha(FalhasEsbelteza(14, 1, 0.01, 0.01, 0.3, 0.3, grandes)), ambas);  // lambda 140
  // No section: it fails, with no division by zero reaching a result.
  EXPECT_EQ(falha(FalhasEsbelteza(3, 0, 0, 0, 0.3, 0.3, iguais)), ambas);
  EXPECT_EQ(falha(FalhasEsbelteza(3, 0.09, NAN, I, 0.3, 0.3, iguais)), ambas);
}

TEST_F(Pilares, EndForceEnvelopeReadsTheCaseOrEveryCombination) {
  NumCasos = 1;
  EsforcosBarras.assign(2, {});
  auto& F = EsforcosBarras[1];
  F[1] = -500;
  F[7] = 480;
  F[5] = 10;
  F[11] = -30;
  F[6] = 4;
  F[12] = 0;
  EsforcosPilar e = EsforcosExtremosPilar(1);
  EXPECT_DOUBLE_EQ(e.N, 500);
  EXPECT_DOUBLE_EQ(e.M2, 30);
  EXPECT_DOUBLE_EQ(e.M2a, 30);
  EXPECT_DOUBLE_EQ(e.M2b, 10);
  EXPECT_DOUBLE_EQ(e.M3a, 4);
  EXPECT_DOUBLE_EQ(e.M3b, 0.001);
  e = EsforcosExtremosPilar(7);  // past the rows: the floors
  EXPECT_DOUBLE_EQ(e.N, 0.001);
  EXPECT_DOUBLE_EQ(e.M2a, 0.001);

  // Envelope: the largest signed max(F1, F7) over combinations and states.
  NumCasos = 3;
  EsforcosCombinacoes.assign(2, std::vector<MTRZ_Type2>(3, MTRZ_Type2(2)));
  EsforcosCombinacoes[1][1][1][1] = -800;
  EsforcosCombinacoes[1][1][1][7] = 200;
  EsforcosCombinacoes[1][2][1][1] = 350;
  EsforcosCombinacoes[1][2][1][7] = NAN;
  EsforcosCombinacoes[1][2][1][5] = -45;
  e = EsforcosExtremosPilar(1);
  EXPECT_DOUBLE_EQ(e.N, 350);
  EXPECT_DOUBLE_EQ(e.M2, 45);
  EXPECT_DOUBLE_EQ(e.M2a, 45);
  EXPECT_DOUBLE_EQ(e.M2b, 0.001);
}

TEST_F(Pilares, NodeFacesGetAtLeastTruncWOver03PlusTwoBars) {
  // 0.6 m face, corners 2 x 12 mm (2.262 cm2), c 0.025, 6 mm stirrups, 10 mm the
  // smallest bar: 2.5 cm2 needs one 10 mm bar (s = 0.252 m, 3.047 cm2 > 2.5), fewer
  // than trunc(0.6 / 0.3) = 2, so the face takes 4 bars of 10 mm: 3.1416 cm2.
  double As = 2.5;
  MinimoBarrasNo(As, 0.6, 2, 12, 0.025, 6);
  EXPECT_NEAR(As, 4 * std::numbers::pi / 4, 1e-12);
  // 3.5 cm2 needs two bars: kept.
  As = 3.5;
  MinimoBarrasNo(As, 0.6, 2, 12, 0.025, 6);
  EXPECT_DOUBLE_EQ(As, 3.5);
  // A 0.3 m face needs one: 0.5 cm2 (no bar) becomes 3 bars of 10 mm.
  As = 0.5;
  MinimoBarrasNo(As, 0.3, 2, 12, 0.025, 6);
  EXPECT_NEAR(As, 3 * std::numbers::pi / 4, 1e-12);
  // Corners 2 x 25 mm (9.817 cm2) and 10.588 cm2 asked at a roof node: one 10 mm
  // bar (10.603 cm2), fewer than 2, but 4 bars of 10 mm (3.142 cm2) are less than
  // the node asks: the face keeps its 10.588.
  As = 10.588;
  MinimoBarrasNo(As, 0.6, 2, 25, 0.025, 6);
  EXPECT_DOUBLE_EQ(As, 10.588);
}

// ---- Grouping ----------------------------------------------------------------------

// A result for bar k with n bars of D and no face bars.
void Resultado(Aponta barra, int k, double n, double D) { GuardaResultadoPilar(*barra, k, n, D, 0, 0, 0, 0, 0, 0, 0, 0); }

TEST_F(Pilares, EqualColumnsShareAGroupAndOnePercentSplitsThem) {
  Aponta a = Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3);
  Aponta b = Coluna({5, 0, 0}, {5, 0, 3}, 0.3, 0.3);
  Aponta c = Coluna({10, 0, 0}, {10, 0, 3}, 0.3, 0.3);
  Aponta d = Coluna({15, 0, 0}, {15, 0, 3}, 0.3, 0.5);
  Resultado(a, 1, 4, 16);
  Resultado(b, 2, 4, 16);
  // (15.92 / 16)^2 = 0.990: 1 % less steel, not a partner.
  Resultado(c, 3, 4, 15.92);
  Resultado(d, 4, 4, 16);  // same bars, another h
  UniformizaPilares();
  EXPECT_EQ(a->Texto[5], "Colmn 1");
  EXPECT_EQ(b->Texto[5], "Colmn 1");
  EXPECT_EQ(c->Texto[5], "Colmn 2");
  EXPECT_EQ(d->Texto[5], "Colmn 3");
  const auto r = Resultados();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0]->Texto[5], "Colmn 1");
  EXPECT_EQ(r[1]->Texto[5], "Colmn 1");
  EXPECT_EQ(r[2]->Texto[5], "Colmn 2");
  EXPECT_DOUBLE_EQ(r[2]->Int[5], 15.92);
}

TEST_F(Pilares, AFollowerBeforeItsLeaderOpensAGroupWithTheLeadersBars) {
  // Bars 1 and 12 are columns (2 to 11 beams): bar 12 has 0.3 % more steel and
  // leads both; "1" is part of the entry ",12" but is no leader.
  Aponta um = Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3);
  for (int k = 2; k <= 11; ++k) {
    Aponta v = Coluna({double(k), 0, 3}, {double(k) + 1, 0, 3}, 0.3, 0.5);
    v->Texto[2] = "RC Beam";
  }
  Aponta doze = Coluna({20, 0, 0}, {20, 0, 3}, 0.3, 0.3);
  GuardaResultadoPilar(*um, 1, 4, 16, 1, 12, 1, 12, 0, 0, 0, 0);
  GuardaResultadoPilar(*doze, 12, 4, 16.024, 1, 12.01, 1, 12.01, 0, 0, 0, 0);
  Aponta so = Coluna({30, 0, 0}, {30, 0, 3}, 0.3, 0.3);  // no result: a group of its own
  // As3: 804.25 + 2 x 113.10 = 1030.44 against 806.66 + 2 x 113.28 = 1033.23 mm2,
  // ratio 0.9973; As2 804.25 / 806.66 = 0.9970: partners.
  UniformizaPilares();
  EXPECT_EQ(um->Texto[5], "Colmn 1");
  EXPECT_EQ(doze->Texto[5], "Colmn 2");
  const auto r = Resultados();
  EXPECT_DOUBLE_EQ(r[0]->Int[5], 16.024);  // the leader's bars
  EXPECT_DOUBLE_EQ(r[0]->Int[7], 12.01);
  EXPECT_DOUBLE_EQ(r[0]->Int[9], 12.01);
  EXPECT_EQ(r[0]->Texto[5], "Colmn 1");
  EXPECT_EQ(r[1]->Texto[5], "Colmn 2");

  EXPECT_EQ(so->Texto[5], "Colmn 3");
}

TEST_F(Pilares, GroupsAreTheSameWhateverTheOrderAndSenseTheColumnsAreDrawnIn) {
  // Two storeys of three 0.3 x 0.3 columns at x = 0, 5, 10, each with 4 bars of
  // 16 mm, but the lower middle one 16.02 mm ((16 / 16.02)^2 = 0.9975: a partner
  // with 0.25 % more steel, so it leads the other 16 mm columns) and the upper
  // right one 20 mm (no partner). Taken by place, the lower left column comes
  // before its leader and opens a group of its own (with the leader's bars); the
  // other three join the leader's: three groups in every order and sense.
  struct Lugar {
    double x, z, D;
  } const lugares[] = {{0, 0, 16}, {5, 0, 16.02}, {10, 0, 16}, {0, 3, 16}, {5, 3, 16}, {10, 3, 20}};
  struct Ordem {
    const char* nome;
    int indices[6];
    bool inverte;  // odd positions of the list drawn from the top down
  } const ordens[] = {{"storey by storey", {0, 1, 2, 3, 4, 5}, false},
                      {"top storey first, right to left", {5, 4, 3, 2, 1, 0}, false},
                      {"shuffled, half reversed", {4, 1, 5, 0, 3, 2}, true}};
  const std::map<std::pair<double, double>, QString> esperado = {
      {{0, 0}, "Colmn 1"}, {{5, 0}, "Colmn 2"}, {{10, 0}, "Colmn 2"},
      {{0, 3}, "Colmn 2"}, {{5, 3}, "Colmn 2"}, {{10, 3}, "Colmn 3"}};
  for (const Ordem& o : ordens) {
    Limpa();
    DepoisDeLimpar();
    std::vector<std::pair<Aponta, const Lugar*>> barras;
    for (int i = 0; i < 6; ++i) {
      const Lugar& c = lugares[o.indices[i]];
      Ponto a{c.x, 0, c.z}, b{c.x, 0, c.z + 3};
      if (o.inverte && i % 2 == 1) std::swap(a, b);
      barras.push_back({Coluna(a, b, 0.3, 0.3), &c});
    }
    for (std::size_t i = 0; i < barras.size(); ++i) Resultado(barras[i].first, int(i) + 1, 4, barras[i].second->D);
    UniformizaPilares();
    std::map<std::pair<double, double>, QString> grupos;
    for (const auto& [barra, c] : barras) {
      grupos[{c->x, c->z}] = barra->Texto[5].toQString();
      ApontaS r = nullptr;
      ASSERT_TRUE(ProcuraResultadoPilar(ListaResultadosPilares, *barra, Elmnt, r)) << o.nome;
      EXPECT_EQ(r->Texto[5], barra->Texto[5]) << o.nome;
      // Every 16 mm column gets the leader's bars.
      EXPECT_DOUBLE_EQ(r->Int[5], c->D == 20 ? 20 : 16.02) << o.nome << " at " << c->x << ", " << c->z;
    }
    EXPECT_EQ(grupos, esperado) << o.nome;
  }
}

// ---- Sections -------------------------------------------------------------------------

TEST(RotuloPilar, TheBarsLabelCountsEveryDiameterAndBreaksLongLabels) {
  struct Caso {
    std::vector<std::pair<int, std::pair<int, int>>> barras;  // kind (0 C, 1 P3, 2 P2), diameter, count
    QStringList esperado;
  } casos[] = {
      {{}, {}},
      {{{0, {16, 4}}}, {"C=4 Dn16"}},
      {{{0, {16, 4}}, {1, {12, 1}}}, {"C=4 Dn16,P3=1 Dn12"}},
      // Two diameters of one kind: both counted, the largest first.
      {{{0, {20, 2}}, {0, {25, 4}}, {2, {16, 6}}}, {"C=4 Dn25+2 Dn20,P2=6 Dn16"}},
      // Beyond 40 characters the label goes on on a second line, broken at a ",".
      {{{0, {25, 4}}, {0, {20, 2}}, {1, {20, 10}}, {1, {16, 12}}, {2, {16, 6}}, {2, {12, 2}}},
       {"C=4 Dn25+2 Dn20,P3=10 Dn20+12 Dn16,", "P2=6 Dn16+2 Dn12"}},
  };
  for (const Caso& c : casos) {
    BarrasCortadas b;
    for (const auto& [k, dn] : c.barras) b.porDiametro[k][dn.first] += dn.second;
    EXPECT_EQ(RotuloBarrasCortadas(b), c.esperado) << c.esperado.join('|').toStdString();
  }
}

TEST_F(Pilares, QuadrilateralTestAddsTheFourTriangles) {
  const Ponto C1{0, 0, 0}, C2{0.3, 0, 0}, C3{0.3, 0.5, 0}, C4{0, 0.5, 0};
  EXPECT_DOUBLE_EQ(AreaTriangulo(C1, C2, C3), 0.075);
  EXPECT_TRUE(PontoDentroQuadrilatero({0.1, 0.2, 0}, C1, C2, C3, C4, 0.3, 0.5));
  EXPECT_TRUE(PontoDentroQuadrilatero({0.3, 0.5, 0}, C1, C2, C3, C4, 0.3, 0.5));
  EXPECT_FALSE(PontoDentroQuadrilatero({0.32, 0.2, 0}, C1, C2, C3, C4, 0.3, 0.5));
  EXPECT_FALSE(PontoDentroQuadrilatero({0.1, 0.2, 0.05}, C1, C2, C3, C4, 0.3, 0.5));
}

// Bars of one storey of a column on the z axis (its e2 = x, e3 = y): four corner
// bars of 16 mm at 0.1 m from the axis both ways, one calculation bar
// and one hoop of 8 mm at 0.125 m at mid-height.
// Fills the end record of the working list with a bar and appends a new end record.
Armadura Barra(Ponto p1, Ponto p2, TipoA1 t1, TipoA2 t2, int Dn) {
  Armadura a = FimListaArmadurasCorrente;
  a->P1 = p1;
  a->P2 = p2;
  a->Tipo1 = t1;
  a->Tipo2 = t2;
  a->Dn = Dn;
  Armadura n = NovaArmadura();
  n->Last = a;
  a->Next = n;
  FimListaArmadurasCorrente = n;
  return a;
}

void BarrasDoPiso(double z0, double z1, int calculo = 0) {
  const double s[4][2] = {{0.1, 0.1}, {-0.1, 0.1}, {-0.1, -0.1}, {0.1, -0.1}};
  for (auto& q : s) Barra({-q[1], q[0], z0}, {-q[1], q[0], z1}, T_N3, T_Construtiva, 16);
  if (calculo) Barra({0, 0.1, z0 + calculo * 0.1}, {0, 0.1, z1}, T_P3, T_Calculo, 12);
  Armadura e = FimListaArmadurasCorrente;
  const double z = (z0 + z1) / 2;
  e->Tipo1 = T_T;
  e->Tipo2 = T_Calculo;
  e->Dn = 8;
  e->SarmT = 0.125;
  e->P1 = {-0.12, 0.12, z};
  e->P2 = {0.12, 0.12, z};
  Amarracao c = NovaAmarracao(), c2 = NovaAmarracao(), c3 = NovaAmarracao(), c4 = NovaAmarracao();
  c->P = {0.12, -0.12, z};
  c2->P = {-0.12, -0.12, z};
  c3->P = {-0.12, 0.12, z};
  c->Next = c2;
  c2->Next = c3;
  c3->Next = c4;
  e->AmarrarP2 = c;
  Armadura n = NovaArmadura();
  e->Next = n;
  n->Last = e;
  FimListaArmadurasCorrente = n;
}

// The lines of a sheet; those of a section drawn beside a storey's (its section
// with the most steel, right of x = 0.5 m) go to `mais`.
struct LinhasFolha {
  std::vector<LineApo2D> contorno, circulos, estribo, textos, mais;
  int zeros = 0;
};
LinhasFolha Le(const FolhaDesenho* f) {
  LinhasFolha r;
  for (LineApo2D l = f->PrimeiraLinha->Next; l && l->Next; l = l->Next) {
    const double x = l->LineType == Dados ? l->TexPos.x : l->LineType == CFlex ? -l->Pontos.x1 : l->Pontos.x1;
    if (l->LineType != Transv && x > 0.5) {
      r.mais.push_back(l);
      continue;
    }
    switch (l->LineType) {
      case Contorno: r.contorno.push_back(l); break;
      case CFlex: r.circulos.push_back(l); break;
      case Transv: r.estribo.push_back(l); break;
      case Dados: r.textos.push_back(l); break;
      default:
        if (l->Pontos.x1 == 0 && l->Pontos.y1 == 0 && l->Pontos.x2 == 0 && l->Pontos.y2 == 0) ++r.zeros;
    }
  }
  return r;
}

TEST_F(Pilares, AThreeStoreyStackGivesOneSheetAndOneGroupSection) {
  // Listed top storey first; the middle piece's storey is not a number.
  Aponta p3 = Coluna({0, 0, 6}, {0, 0, 9}, 0.3, 0.3, "2", 0, "P1");
  Aponta p2 = Coluna({0, 0, 3}, {0, 0, 6}, 0.3, 0.3, "x", 0, "P1");
  Aponta p1 = Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0", 0, "P1");
  for (Aponta p : {p1, p2, p3}) p->Texto[5] = "Colmn 1";
  BarrasDoPiso(0, 3, 1);  // the calculation bar runs 0.1 - 3: cut at 1.4 of 2.9
  BarrasDoPiso(3, 6, 9);  // 3.9 - 6: cut at 0.6 of 2.1, near its end, still drawn
  BarrasDoPiso(6, 9);
  Barra({0, 0.1, 6.1}, {0, 0.1, 7.0}, T_P3, T_Calculo, 12);  // lapped, short of mid-height
  NovaFolha(FolhasDimensionamento, 1, QString());
  IniciaFolhaPilares(ContaPilaresBetao(ListaCalculo));
  int contados = 0, naoUsado = 0;
  double X = 0;
  bool desenhado = true;
  for (Aponta p : {p3, p2}) {
    DesenhaPilares(p, EixosLocais(*p), ListaArmadurasCorrente, desenhado, naoUsado, contados, X);
    EXPECT_FALSE(desenhado);  // not the bottom of the stack
  }
  DesenhaPilares(p1, EixosLocais(*p1), ListaArmadurasCorrente, desenhado, naoUsado, contados, X);
  EXPECT_TRUE(desenhado);
  EXPECT_EQ(contados, 1);
  // The next group clear of this one's texts: the stirrup label's right end at
  // 0.375 + 0.175, then half a 40-character label (0.7) and 0.1.
  EXPECT_DOUBLE_EQ(X, 1.35);
  EXPECT_EQ(GruposDesenhados[1], 1);

  const LinhasFolha f = Le(FolhasDimensionamento.FolhaActual);
  ASSERT_EQ(f.contorno.size(), 12u);
  EXPECT_EQ(f.zeros, 1);  // the end of the stack
  // Sections 0.8 m apart: outline corners at (+-0.15, Y +-0.15), Y = 0, 0.8, 1.6.
  for (int s = 0; s < 3; ++s) {
    const Ponto2D& q = f.contorno[std::size_t(4 * s)]->Pontos;
    EXPECT_NEAR(q.x1, 0.15, 1e-12);
    EXPECT_NEAR(q.y1, 0.8 * s - 0.15, 1e-12);
    EXPECT_NEAR(q.x2, 0.15, 1e-12);
    EXPECT_NEAR(q.y2, 0.8 * s + 0.15, 1e-12);
  }
  // Each cut bar stands for the sheet point (-x1, -y1) inside its outline: the
  // first corner bar, at x = -0.1, y = 0.1, sits at (-0.1, 0.1).
  ASSERT_EQ(f.circulos.size(), 14u);  // 12 corner bars and the two calculation bars cut
  EXPECT_NEAR(-f.circulos[0]->Pontos.x1, -0.1, 1e-12);
  EXPECT_NEAR(-f.circulos[0]->Pontos.y1, 0.1, 1e-12);
  EXPECT_EQ(f.circulos[0]->Dn_CFlex, 16);
  for (LineApo2D c : f.circulos) {
    EXPECT_LT(std::fabs(-c->Pontos.x1), 0.15);
    const double y = -c->Pontos.y1;
    EXPECT_TRUE(std::fabs(y) < 0.15 || std::fabs(y - 0.8) < 0.15 || std::fabs(y - 1.6) < 0.15) << y;
  }
  EXPECT_EQ(f.estribo.size(), 12u);  // P1-P2 and the three chain segments, per section
  std::vector<QString> t;
  for (LineApo2D l : f.textos) t.push_back(l->Texto);
  const std::vector<QString> esperado = {
      "C=4 Dn16,P3=1 Dn12", "E 8//0.125", "Colmn 1 (3)Story[0]", "0.30 x 0.30",
      "C=4 Dn16,P3=1 Dn12", "E 8//0.125", "Colmn 1 (2)Story[]",  "0.30 x 0.30",
      "C=4 Dn16",           "E 8//0.125", "Colmn 1 (1)Story[2]", "0.30 x 0.30"};
  EXPECT_EQ(t, esperado);
  // Every bar cut at mid-height is drawn; only the top storey holds more steel
  // elsewhere (its lapped bar), so beside it (0.3 + 0.5 m to the right) comes its
  // section with the most steel, at the first cut that bar crosses: 0.15 m up the
  // storey (it starts at 0.1 m, where it crosses nothing yet).
  int contornos = 0, barras = 0;
  std::vector<QString> m;
  for (LineApo2D l : f.mais) {
    contornos += l->LineType == Contorno;
    barras += l->LineType == CFlex;
    if (l->LineType == Dados) m.push_back(l->Texto);
  }
  EXPECT_EQ(contornos, 4);
  EXPECT_EQ(barras, 5);
  EXPECT_EQ(m, (std::vector<QString>{"C=4 Dn16,P3=1 Dn12", "Section at 0.15 m"}));
  EXPECT_NEAR(f.textos[2]->TexPos.y, 0.21, 1e-12);   // name at 0.7 h
  EXPECT_NEAR(f.textos[7]->TexPos.y, 0.8 - 0.285, 1e-12);  // dimensions at -0.95 h
  // The stirrup label 0.05 clear of the outline (0.15 + 0.05 + half of its 0.35):
  // at + b (0.3) it would reach back over the outline.
  EXPECT_NEAR(f.textos[1]->TexPos.x, 0.375, 1e-12);

  // The group sheet: one section, without storey.
  const LinhasFolha g = Le(FolhaPilares);
  EXPECT_EQ(g.contorno.size(), 4u);
  ASSERT_EQ(g.textos.size(), 4u);
  EXPECT_EQ(g.textos[2]->Texto, "Colmn 1");
  EXPECT_DOUBLE_EQ(LimitesPilares.XMax, 0.15);

  // Next press: a stack of group 1, the first stack again (group 1 is drawn
  // already) and a stack of group 2, 0.3 + 1.0 m beside the first group section.
  Aponta q = Coluna({5, 0, 0}, {5, 0, 3}, 0.3, 0.3, "0");
  q->Texto[5] = "Colmn 1";
  Aponta r = Coluna({9, 0, 0}, {9, 0, 3}, 0.4, 0.3, "0");
  r->Texto[5] = "Colmn 2";
  IniciaDimensionamentoPortico();  // a new press rebuilds the stack index
  NovaFolha(FolhasDimensionamento, 2, QString());
  IniciaFolhaPilares(ContaPilaresBetao(ListaCalculo));
  contados = 0;
  X = 0;
  BarrasDoPiso(0, 3);
  for (Aponta p : {q, p1, r}) {
    // The same storey bars moved under each stack.
    const double dx = p->Pontos1.x;
    for (Armadura a = ListaArmadurasCorrente; a->Next; a = a->Next) {
      a->P1.x += dx;
      a->P2.x += dx;
      for (Amarracao c = a->AmarrarP2; c; c = c->Next) c->P.x += dx;
    }
    DesenhaPilares(p, EixosLocais(*p), ListaArmadurasCorrente, desenhado, naoUsado, contados, X);
    EXPECT_TRUE(desenhado);
    for (Armadura a = ListaArmadurasCorrente; a->Next; a = a->Next) {
      a->P1.x -= dx;
      a->P2.x -= dx;
      for (Amarracao c = a->AmarrarP2; c; c = c->Next) c->P.x -= dx;
    }
  }
  EXPECT_EQ(contados, 2);
  EXPECT_DOUBLE_EQ(X, 1.35 + 1.4);  // the second group 0.4 + 1.0 wide
  EXPECT_EQ(GruposDesenhados[1], 1);
  EXPECT_EQ(GruposDesenhados[2], 2);
  EXPECT_EQ(Le(FolhaPilares).contorno.size(), 8u);
}

TEST_F(Pilares, DegenerateStacksEndAndUnnumberedGroupsDrawNoGroupSection) {
  NovaFolha(FolhasDimensionamento, 1, QString());
  IniciaFolhaPilares(3);
  BarrasDoPiso(0, 3);
  // A piece of length 0 on top of a column, and two coincident bars drawn both ways.
  Aponta a = Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0");
  Aponta zero = Coluna({0, 0, 3}, {0, 0, 3}, 0.3, 0.3, "1");
  Aponta b = Coluna({4, 0, 0}, {4, 0, 3}, 0.3, 0.3, "0");
  Aponta c = Coluna({4, 0, 3}, {4, 0, 0}, 0.3, 0.3, "0");
  for (Aponta p : {a, zero, b, c}) p->Texto[5] = "Colmn xy";
  int contados = 0, naoUsado = 0;
  double X = 0;
  bool desenhado = false;
  DesenhaPilares(a, EixosLocais(*a), ListaArmadurasCorrente, desenhado, naoUsado, contados, X);
  EXPECT_TRUE(desenhado);
  DesenhaPilares(b, EixosLocais(*b), ListaArmadurasCorrente, desenhado, naoUsado, contados, X);
  EXPECT_EQ(contados, 0);  // "Colmn xy" has no group number
  EXPECT_EQ(FolhaPilares->PrimeiraLinha->Next, nullptr);
  int fim = 0;
  EXPECT_FALSE(LigaFolhaPilares(fim));  // an empty group sheet stays out of the list
}

}  // namespace

namespace {

// ---- A column line through the design steps ---------------------------------------------

class LinhaPilares : public Pilares {
 protected:
  // The column steps of a press: design, grouping, bars, drawings, group sheet.
  void Prensa() {
    IniciaDimensionamentoPortico();
    LibertaFolhas(FolhasDimensionamento);
    contador = 1;
    NovaFolha(FolhasDimensionamento, contador, QString());
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) r->Texto[5] = "";
    NaoDim();
    const auto coluna = [](Aponta r) {
      return r->Tipos == Elmnt && !(r->Texto[3] == "N Contorno") && r->Texto[2] == "RC Column" &&
             r->Texto[6] == "Not Dim";
    };
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (coluna(r)) {
        Aponta p = r;
        DimensionaPilar(p, ListaArmaduras, FimListaArmaduras, contador, folha);
      }
    UniformizaPilares();
    ListaArmaduras = FimListaArmaduras = NovaArmadura();
    NaoDim();
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (coluna(r)) {
        Aponta p = r;
        ArmaPilar(p, ListaArmaduras, FimListaArmaduras, contador, folha);
      }
    NaoDim();
    IniciaFolhaPilares(ContaPilaresBetao(ListaCalculo));
    double X = 0;
    int grupos = 0, naoUsado = 0;
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
      if (!(r->Texto[2] == "RC Column") || r->Tipos != Elmnt) continue;
      bool desenhado = false;
      DesenhaPilares(r, EixosLocais(*r), ListaArmaduras, desenhado, naoUsado, grupos, X);
      if (desenhado) NovaFolha(FolhasDimensionamento, ++contador, QString());
    }
    LigaFolhaPilares(contador);
  }
};

TEST_F(LinhaPilares, AThreeStoreyLineIsDesignedFromItsBottomBarAndDrawn) {
  CaixasTeste caixas;
  // Top bar first; 0.3 x 0.3 m, 3 m storeys: lambda = 34.64 under the limit 35.
  Coluna({0, 0, 6}, {0, 0, 9}, 0.3, 0.3, "2");
  Coluna({0, 0, 3}, {0, 0, 6}, 0.3, 0.3, "1");
  Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0");
  Compressao(3, 500);
  Prensa();
  EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caixas.Mensagens().join("|").toStdString();
  const auto r = Resultados();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0]->Texto[1], "3");
  EXPECT_EQ(r[1]->Texto[1], "2");
  EXPECT_EQ(r[2]->Texto[1], "1");
  for (ApontaS x : r) {
    EXPECT_EQ(x->Texto[5], "Colmn 1");
    EXPECT_GE(x->Int[4], 2);
    EXPECT_GE(x->Int[5], 10);
  }
  for (Aponta b = ListaCalculo; b->Next; b = b->Next) EXPECT_EQ(b->Texto[5], "Colmn 1");
  EXPECT_FALSE(EstadoJanelaDim.ListBox1.join("|").contains("Art.61"));

  // One run of bars: corner bars the whole 9 m and hoops up the line.
  int corner = 0, aros = 0;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_T) ++aros;
    if (a->Tipo2 == T_Construtiva && std::fabs(a->P2.z - a->P1.z) > 8.9) ++corner;
  }
  EXPECT_EQ(corner, 4);
  EXPECT_GT(aros, 30);  // at least every 0.25 m over 9 m
  bool relatorio = false;
  for (const QString& l : EstadoJanelaDim.ListBox1)
    relatorio = relatorio || l.startsWith(QStringLiteral("Element type Column = 3 calculated, N.º of bars ="));
  EXPECT_TRUE(relatorio) << EstadoJanelaDim.ListBox1.join("|").toStdString();

  // Sheets: the stack, the group sheet, the empty last one.
  FolhaDesenho* f1 = FolhasDimensionamento.PrimeiraFolha;
  ASSERT_TRUE(f1 && f1->Next && f1->Next->Next);
  EXPECT_EQ(Le(f1).contorno.size(), 12u);
  EXPECT_EQ(f1->Next, FolhaPilares);
  EXPECT_EQ(FolhaPilares->NumFolha, 2);
  EXPECT_EQ(Le(FolhaPilares).contorno.size(), 4u);
  EXPECT_EQ(f1->Next->Next->NumFolha, 3);
  EXPECT_EQ(f1->Next->Next->Next, nullptr);

  // A second press gives the same.
  Prensa();
  EXPECT_EQ(Resultados().size(), 3u);
  EXPECT_EQ(Le(FolhasDimensionamento.PrimeiraFolha).contorno.size(), 12u);
}

TEST_F(LinhaPilares, SlendernessIsCheckedOnEveryBarOfTheRunOncePerDirection) {
  CaixasTeste caixas;
  // 0.3 x 0.5 m, no end moments (limit 35 both ways): i2 = 0.3 / sqrt(12) = 0.0866,
  // i3 = 0.5 / sqrt(12) = 0.1443. The 3 m bars give lambda2 34.64; the 4.2 m middle
  // bar (not the run's first) gives lambda2 48.50 over the limit and lambda3 29.10
  // within it. The run starts at the bottom bar, listed third: the line names it.
  Coluna({0, 0, 7.2}, {0, 0, 10.2}, 0.3, 0.5, "2");
  Coluna({0, 0, 3}, {0, 0, 7.2}, 0.3, 0.5, "1");
  Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.5, "0");
  Compressao(3, 500);
  Prensa();
  const auto linhas = [] {
    QStringList esbeltez;
    for (const QString& l : EstadoJanelaDim.ListBox1)
      if (l.contains(QStringLiteral("Art.61"))) esbeltez << l;
    return esbeltez;
  };
  EXPECT_EQ(linhas(), QStringList{"Cloumn 3 not follows Art.61 for instability, please change it! (direction 2)"});
  EXPECT_EQ(Resultados().size(), 3u);  // the design is still made

  // Two bars of the column failing in direction 2 (4.2 m each): still one line for
  // the member and direction.
  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  EstadoJanelaDim.ListBox1.clear();
  Coluna({0, 0, 8.4}, {0, 0, 11.4}, 0.3, 0.5, "2");
  Coluna({0, 0, 4.2}, {0, 0, 8.4}, 0.3, 0.5, "1");
  Coluna({0, 0, 0}, {0, 0, 4.2}, 0.3, 0.5, "0");
  Compressao(3, 500);
  Prensa();
  EXPECT_EQ(linhas(), QStringList{"Cloumn 3 not follows Art.61 for instability, please change it! (direction 2)"});
}

TEST_F(LinhaPilares, AnotherSectionStartsARunAndAnotherAngleIsAnError) {
  CaixasTeste caixas;
  Coluna({0, 0, 6}, {0, 0, 9}, 0.3, 0.3, "2");
  Aponta meio = Coluna({0, 0, 3}, {0, 0, 6}, 0.3, 0.4, "1");
  Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0");
  Compressao(3, 500);
  Prensa();
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  EXPECT_EQ(Resultados().size(), 3u);  // three runs, one bar each

  ReiniciaEstadoWorkspace();
  ReiniciaEstadoAnalise();
  Coluna({0, 0, 3}, {0, 0, 6}, 0.3, 0.4, "1", 90);
  Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0");
  Compressao(2, 500);
  Prensa();
  EXPECT_EQ(caixas.Mensagens().count("Column with diferent angle at same vertical line, please correct!"), 2);
  EXPECT_EQ(Resultados().size(), 1u);  // the bottom bar only
  (void)meio;
}

}  // namespace

TEST_F(LinhaPilares, AreaDiagramsOfARunAreDrawnOnlyWhenAsked) {
  CaixasTeste caixas;
  Coluna({0, 0, 0}, {0, 0, 3}, 0.3, 0.3, "0");
  Compressao(1, 500);
  VistaEstrutura3D v;
  v.escala = 20;
  v.panX = 100;
  v.panY = 80;
  const auto desenha = [&](bool a3, bool a2) {
    QImage imagem(200, 120, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    IniciaDimensionamentoPortico();
    NaoDim();
    Aponta p = ListaCalculo;
    while (p->Tipos != Elmnt) p = p->Next;
    DimensionaPilar(p, ListaArmaduras, FimListaArmaduras, contador, folha, &imagem, &v, a3, a2);
    int marcados = 0;
    for (int y = 0; y < imagem.height(); ++y)
      for (int x = 0; x < imagem.width(); ++x) marcados += imagem.pixel(x, y) != QColor(Qt::white).rgb();
    return marcados;
  };
  EXPECT_EQ(desenha(false, false), 0);
  EXPECT_GT(desenha(true, false), 0);
  EXPECT_GT(desenha(false, true), 0);
}
