// Beam numbering, the beam detail sheet with its geometry routines, the design of
// beam runs and the frame design press.
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/DesenhoViga.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/DimensionamentoViga.h"
#include "design_frames/core/NumeracaoVigas.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "support/DimensionamentoTeste.h"
#include "support/CaixasTeste.h"
#include "support/ListaTeste.h"
#include "support/VerificaArmaduras.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <set>

namespace {

// The walk along a beam line exactly as the probe moves: 1 cm steps, one search of
// the whole list per step for a bar along the line in either sense (the one first
// in the list when both senses hold the probe).
void AlinhamentosPasso(Aponta Primeiro) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (!(p->Texto[2] == "RC Beam") || p->Texto[3] == "N Contorno") continue;
    const double L = std::hypot(p->Pontos2.x - p->Pontos1.x, p->Pontos2.y - p->Pontos1.y, p->Pontos2.z - p->Pontos1.z);
    if (!(L > 0)) continue;
    const Ponto u{(p->Pontos2.x - p->Pontos1.x) / L, (p->Pontos2.y - p->Pontos1.y) / L,
                  (p->Pontos2.z - p->Pontos1.z) / L};
    const Ponto d{0.01 * u.x, 0.01 * u.y, 0.01 * u.z};
    for (double sentido : {1.0, -1.0}) {
      const Ponto Q0{p->Pontos2.x + sentido * d.x, p->Pontos2.y + sentido * d.y, p->Pontos2.z + sentido * d.z};
      for (long k = 0;; ++k) {
        const double t = sentido * double(k);
        const Ponto Q{Q0.x + t * d.x, Q0.y + t * d.y, Q0.z + t * d.z};
        Aponta E = nullptr, R = nullptr;
        const bool mesmo = ProcuraElementoSeguinte(Primeiro, Q, E, u.x, u.y, u.z);
        const bool oposto = ProcuraElementoSeguinte(Primeiro, Q, R, -u.x, -u.y, -u.z);
        if (!mesmo && !oposto) break;
        if (!mesmo) E = R;
        else if (oposto)
          for (Aponta r = Primeiro; r && r->Next; r = r->Next)
            if (r == E || r == R) {
              E = r;
              break;
            }
        E->Texto[5] = p->Texto[5];
      }
    }
  }
}

QStringList Etiquetas(Aponta Primeiro) {
  QStringList r;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) r << p->Texto[5].toQString();
  return r;
}

Apontar Viga(Ponto a, Ponto b, const char* funcao = "RC Beam", const char* papel = "") {
  Apontar r = Registo(Elmnt, a, b);
  r.Visivel = true;
  r.Texto[2] = funcao;
  r.Texto[3] = papel;
  r.Int[2] = 0.3;
  r.Int[3] = 0.5;
  r.Int[11] = 400;
  r.Int[12] = 20;
  return r;
}

TEST(NumeracaoVigas, TheGridWalkGivesTheLabelsOfTheOneCentimetreWalk) {
  // Lines along x at a few y, bars of random length with gaps of 0.5 to 1.5
  // steps, reversed bars, overlaps, slight tilts and grillage bars.
  std::mt19937 gerador(7);
  std::uniform_real_distribution<double> U(0, 1);
  for (int ensaio = 0; ensaio < 6; ++ensaio) {
    ListaTeste rapida, passo;
    int numero = 0;
    for (int linha = 0; linha < 4; ++linha) {
      double x = 0;
      for (int i = 0; i < 8; ++i) {
        const double L = 0.3 + 2.5 * U(gerador);
        const double sorte = U(gerador);
        double salto = 0;
        if (sorte < 0.2) salto = 0.005 + 0.012 * U(gerador);  // a gap near one step
        else if (sorte < 0.3) salto = -0.5 * L;                // overlap
        Ponto a{x + salto, linha * 1.0, 3}, b{x + salto + L, linha * 1.0 + (U(gerador) < 0.2 ? 0.03 : 0), 3};
        if (U(gerador) < 0.2) std::swap(a, b);
        Apontar r = Viga(a, b, U(gerador) < 0.15 ? "Steel Beam" : "RC Beam", U(gerador) < 0.1 ? "N Contorno" : "");
        r.Texto[5] = Strng(QString::number(++numero));
        rapida.Junta(r);
        passo.Junta(r);
        x = std::max(a.x, b.x);
      }
    }
    NumeraVigasAlinhamentos(rapida.cabeca);
    AlinhamentosPasso(passo.cabeca);
    EXPECT_EQ(Etiquetas(rapida.cabeca), Etiquetas(passo.cabeca)) << ensaio;
  }
}

TEST(NumeracaoVigas, ConsecutiveNumbersKeepSharedLabelsAndSkipGrillageBars) {
  struct Caso {
    QStringList antes, depois;
  } casos[] = {{{"1", "2", "2", "3"}, {"1", "2", "2", "3"}},
               {{"1", "3", "3"}, {"1", "2", "2"}},
               {{"4", "2", "4", "9"}, {"1", "2", "1", "3"}},
               {{"2", "1"}, {"1", "1"}}};
  for (const Caso& c : casos) {
    ListaTeste l;
    for (int i = 0; i < c.antes.size(); ++i) {
      Apontar r = Viga({double(i), 0, 0}, {double(i) + 1, 0, 0});
      r.Texto[5] = Strng(c.antes[i]);
      l.Junta(r);
    }
    Apontar grelha = Viga({0, 5, 0}, {1, 5, 0}, "RC Beam", "N Contorno");
    grelha.Texto[5] = "7";
    l.Junta(grelha);
    NumeraVigasConsecutivas(l.cabeca);
    EXPECT_EQ(Etiquetas(l.cabeca), c.depois + QStringList{"7"}) << c.antes.join(",").toStdString();
  }
}

TEST(NumeracaoVigas, StoriesShareTheNumberOfBeamsWithTheSamePlanEnds) {
  ListaTeste l;
  Apontar a = Viga({0, 0, 3}, {5, 0, 3});
  a.Texto[5] = "1";
  Apontar acima = Viga({0, 0, 6}, {5, 0, 6});
  acima.Texto[5] = "2";
  Apontar trocada = Viga({5, 0, 9}, {0, 0, 9});  // ends swapped in plan
  trocada.Texto[5] = "3";
  Apontar carga = Registo(Cargas, {0, 0, 6}, {5, 0, 6});
  carga.Texto[5] = "x";
  l.Junta(a);
  l.Junta(acima);
  l.Junta(trocada);
  l.Junta(carga);
  NumeraVigasAndares(l.cabeca);
  EXPECT_EQ(Etiquetas(l.cabeca), (QStringList{"1", "1", "1", "1"}));
}

TEST(NumeracaoVigas, ALineWithBarsDrawnBothWaysGetsOneNumber) {
  // One beam line of three bars, the middle one drawn the other way, and a second
  // line beside it: two numbers, whichever sense the bars were drawn in.
  ListaTeste l;
  const Ponto pontos[][2] = {{{0, 0, 3}, {5, 0, 3}}, {{10, 0, 3}, {5, 0, 3}}, {{10, 0, 3}, {15, 0, 3}},
                             {{0, 5, 3}, {5, 5, 3}}};
  int numero = 0;
  for (const auto& e : pontos) {
    Apontar r = Viga(e[0], e[1]);
    r.Texto[5] = Strng(QString::number(++numero));
    l.Junta(r);
  }
  NumeraVigasAlinhamentos(l.cabeca);
  NumeraVigasAndares(l.cabeca);
  NumeraVigasConsecutivas(l.cabeca);
  EXPECT_EQ(Etiquetas(l.cabeca), (QStringList{"1", "1", "1", "2"}));
}

TEST(NumeracaoVigas, TheSameNumbersWhateverTheOrderAndSenseOfTheBars) {
  // Two stories of a frame of 2 x 1 bays (10 x 5 m): two lines along x of two bars
  // each and three lines along y, shared by both stories: five numbers, given
  // from the bottom storey by y and x, the line along x first at a node.
  std::vector<std::pair<Ponto, Ponto>> barras;
  for (double z : {3.0, 6.0}) {
    for (double y : {0.0, 5.0})
      for (double x : {0.0, 5.0}) barras.push_back({{x, y, z}, {x + 5, y, z}});
    for (double x : {0.0, 5.0, 10.0}) barras.push_back({{x, 0, z}, {x, 5, z}});
  }
  // The number each bar must get, in the order above.
  const QStringList esperado = {"1", "1", "5", "5", "2", "3", "4", "1", "1", "5", "5", "2", "3", "4"};
  std::mt19937 gerador(11);
  for (int ensaio = 0; ensaio < 6; ++ensaio) {
    std::vector<std::size_t> ordem(barras.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    if (ensaio == 1) std::reverse(ordem.begin(), ordem.end());
    if (ensaio > 1) std::shuffle(ordem.begin(), ordem.end(), gerador);
    ListaTeste l;
    std::vector<Aponta> registo(barras.size());
    for (std::size_t i : ordem) {
      auto [a, b] = barras[i];
      if (ensaio > 1 && (gerador() & 1)) std::swap(a, b);
      Apontar r = Viga(a, b);
      r.Texto[5] = Strng(QString::number(i + 1));
      registo[i] = l.Junta(r);
    }
    const Aponta antes = ListaCalculo;
    ListaCalculo = l.cabeca;
    NumeraVigas();
    ListaCalculo = antes;
    QStringList r;
    for (Aponta p : registo) r << p->Texto[5].toQString();
    EXPECT_EQ(r, esperado) << ensaio << ": " << r.join(QLatin1Char(',')).toStdString();
  }
}

// ---- Detail sheet -----------------------------------------------------------------

class DesenhoVigaTeste : public TesteDimensionamento {
 protected:
  // A bar of the run's list (from the press's storage), appended after `fim`.
  static Armadura Barra(Armadura& fim, Ponto p1, Ponto p2, TipoA1 t1, TipoA2 t2, int Dn, double passo = 0) {
    Armadura a = fim;
    a->P1 = p1;
    a->P2 = p2;
    a->Tipo1 = t1;
    a->Tipo2 = t2;
    a->Dn = Dn;
    a->SarmT = passo;
    a->AmarrarP1 = NovaAmarracao();
    a->AmarrarP2 = NovaAmarracao();
    fim = NovaArmadura();
    a->Next = fim;
    fim->Last = a;
    return a;
  }
  static QStringList Textos(LinhaTipo t) {
    QStringList r;
    for (LineApo2D l = FolhasDimensionamento.FolhaActual->PrimeiraLinha; l; l = l->Next)
      if (l->LineType == t && !l->Texto.isEmpty()) r << l->Texto;
    return r;
  }
  CaixasTeste caixas;
};

TEST_F(DesenhoVigaTeste, GeometryRoutinesFollowTheirFormulas) {
  double r = -1;
  // d1 = 1, d2 = 3, L = 2: c = (1 - 9 - 4) / 4 = -3, e = 0, r = 0.45 x.
  PontoMedioVao({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, r, 0.5);
  EXPECT_NEAR(r, 0.225, 1e-12);
  // d1 = 3, d2 = 5, L = 4: c = -4, e = sqrt(25 - 16) = 3; x = 0 leaves 3.
  PontoMedioVao({0, 0, 0}, {0, 3, 0}, {4, 3, 0}, r, 0);
  EXPECT_NEAR(r, 3, 1e-12);
  PontoMedioVao({0, 0, 0}, {1, 0, 0}, {1.0005, 0, 0}, r, 0.5);
  EXPECT_EQ(r, 0);
  // Round-off below zero never becomes a NaN.
  PontoMedioVao({0, 0, 0}, {0.1, 0, 0}, {0.3, 0, 0}, r, 0.4444444444444444);
  EXPECT_TRUE(std::isfinite(r));

  Determinante4(r, 1, 2, 3, 4, 1, 4, 8, 10, 0, 0, 3, 7, 0, 0, 0, 4);  // row 2 = row 1 + (0 2 5 6)
  EXPECT_NEAR(r, 1 * 2 * 3 * 4, 1e-12);
  Determinante4(r, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);  // one swap
  EXPECT_NEAR(r, -1, 1e-12);

  MTX3D I{};
  I[1][1] = I[2][2] = I[3][3] = 1;
  Ponto V1, V2, V3, V4, Q;
  RectanguloCentrado({0, 0, 0}, I, V1, V2, V3, V4, 0.1, 0, 0.2, 0.4, 1);
  // s = a -+ d/2 along row 3, t = b -+ c/2 along row 2, after 1 along row 1.
  EXPECT_NEAR(V1.x, 1, 1e-12);
  EXPECT_NEAR(V1.z, -0.1, 1e-12);
  EXPECT_NEAR(V1.y, -0.1, 1e-12);
  EXPECT_NEAR(V3.z, 0.3, 1e-12);
  EXPECT_NEAR(V3.y, 0.1, 1e-12);
  EXPECT_NEAR(V2.z, 0.3, 1e-12);
  EXPECT_NEAR(V2.y, -0.1, 1e-12);
  EXPECT_NEAR(V4.z, -0.1, 1e-12);
  EXPECT_NEAR(V4.y, 0.1, 1e-12);
  SomaVector(I, {1, 2, 3}, Q, 2);
  EXPECT_NEAR(Q.x, 3, 1e-12);

  EXPECT_NEAR(VerificaPontoCalculo({0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 3, 0}), 0, 1e-12);
  EXPECT_NEAR(VerificaPontoCalculo({0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}), -1, 1e-12);
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.isEmpty());
  // A degenerate pair: reported, both lengths 1, so the plain scalar product.
  EXPECT_NEAR(VerificaPontoCalculo({0, 0, 0}, {0.005, 0, 0}, {0, 0, 0}, {3, 0, 0}), 0.015, 1e-12);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, QStringList{"Error on calculation design!"});
}

TEST_F(DesenhoVigaTeste, NearestSupportGivesTheEndTheCosineAndTheDimension) {
  Apontar B = Viga({0, 0, 0}, {5, 0, 0});
  ArmaduraP barra;
  barra.P1 = {1, 0, 0};
  barra.P2 = {2, 0, 0};
  double d = 0, c = 0, e = 0;
  VerificaPontosCalculo({{0, 0, 0}, {5, 0, 0}}, B, barra, d, c, e, 0.5);
  // Nearest: (0,0,0) from P1, 1 + 1e-4. Cosine of (1,0,0) with P1 -> support: -1.
  // r = 0.225 (PontoMedioVao above), s = sqrt(2) 0.225.
  EXPECT_EQ(e, 1.0);
  EXPECT_NEAR(c, -1, 1e-12);
  EXPECT_NEAR(d, std::sqrt(1.0001 * 1.0001 - 2 * 0.225 * 0.225), 1e-9);
  VerificaPontosCalculo({{3, 0, 0}}, B, barra, d, c, e, 0.5);
  EXPECT_EQ(e, 2.0);  // 1 + 1.1e-4 from P2
  EXPECT_NEAR(c, 1, 1e-12);
}

TEST_F(DesenhoVigaTeste, FundeLinhas2DUnlinksTheLatestCoincidentLine) {
  NovaFolha(FolhasDimensionamento, 1, {});
  FolhaDesenho& f = *FolhasDimensionamento.FolhaActual;
  LineApo2D linhas[3];
  for (int i = 0; i < 3; ++i) {
    linhas[i] = f.LinhaActual;
    f.LinhaActual->Pontos = {0, double(i == 2 ? 0 : 1), 4, 1};
    NovaLinha2D(f.LinhaActual);
  }
  linhas[2]->Pontos = {0, 1, 4, 1.0005};
  std::vector<LineApo2D> soltas;
  FundeLinhas2D(f, f.LinhaActual, *linhas[0], soltas);
  ASSERT_EQ(soltas.size(), 1u);
  EXPECT_EQ(soltas[0], linhas[2]);  // the latest one within 1 mm
  EXPECT_EQ(linhas[1]->Next, f.LinhaActual);
  EXPECT_EQ(f.LinhaActual->Last, linhas[1]);
  LineAponta2D curta;
  curta.Pontos = {0, 1, 0.0005, 1};
  FundeLinhas2D(f, f.LinhaActual, curta, soltas);
  EXPECT_EQ(soltas.size(), 1u);
  for (LineApo2D l : soltas) delete l;
}

TEST_F(DesenhoVigaTeste, GroupedTopBarsAndStirrupZonesAreLabelled) {
  NovaFolha(FolhasDimensionamento, 1, {});
  Apontar B = Viga({0, 0, 3}, {5, 0, 3});
  B.Texto[4] = "2";
  ListaTeste l;
  l.Junta(B);
  IniciaListasDimensionamento();
  Armadura fim = NovaArmadura();
  Armadura cabeca = fim;
  // Three 16 mm top bars side by side across the width, one anchorage leg each.
  for (double y : {-0.1, 0.0, 0.1}) {
    Armadura a = Barra(fim, {0.05, y, 3.2}, {4.95, y, 3.2}, T_N3, T_Calculo, 16);
    a->AmarrarP1->P = {0.05, y, 2.9};
    Amarracao fimCadeia = NovaAmarracao();
    a->AmarrarP1->Next = fimCadeia;
    fimCadeia->Last = a->AmarrarP1;
  }
  // Stirrups: three at 0.15 m, then two at 0.25 m.
  for (double x : {0.1, 0.25, 0.4}) Barra(fim, {x, 0, 2.8}, {x, 0, 3.2}, T_T, T_Construtiva, 8, 0.15);
  for (double x : {0.65, 0.9}) Barra(fim, {x, 0, 2.8}, {x, 0, 3.2}, T_T, T_Construtiva, 8, 0.25);
  DesenhaViga(*l.cabeca, {5, 0, 3}, 7, cabeca, 150);

  EXPECT_EQ(FolhasDimensionamento.FolhaActual->Titulo, "2 RC Beam 7");
  // L = 4.9, one 0.3 m leg: Lt = 5.2; the three projections coincide: one line.
  EXPECT_EQ(Textos(Flexao).filter("f16"), (QStringList{"3f16 L(Lt)=4.900(5.200)"}));
  EXPECT_EQ(Textos(Transv), (QStringList{"8 at 0.150", "8 at 0.250"}));
  // The closing text of the last group (the stirrups), 0.4 m each.
  EXPECT_TRUE(Textos(Dados).contains("5f8 L=0.400"));
  // The offset top group gets its dimension line; the stirrups do not.
  EXPECT_EQ(Textos(Cotas).size(), 1);
  for (LineApo2D x = FolhasDimensionamento.FolhaActual->PrimeiraLinha; x; x = x->Next)
    EXPECT_TRUE(std::isfinite(x->Pontos.x1 + x->Pontos.y1 + x->Pontos.x2 + x->Pontos.y2 + x->TexPos.x + x->TexPos.y));
}

// ---- Beam runs and the press --------------------------------------------------------

class VigasTeste : public DesenhoVigaTeste {
 protected:
  Aponta Junta(const Apontar& r) {
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  // One case and one column sized for every bar; a sagging moment on each beam.
  void Resultados(double momento = 60) {
    NumCasos = NumColunas = 1;
    const int n = ContaElementos(ListaCalculo);
    TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(std::size_t(n) + 1)));
    for (int k = 1; k <= n; ++k) TabelaEquacoes[1][1][std::size_t(k)].Flector.Dir3.c = -momento;
  }
  void Prepara() {
    IniciaDimensionamentoPortico();
    NovaFolha(FolhasDimensionamento, contador = 1, {});
    MarcaNaoDimensionados(ListaCalculo);
  }
  static int ContaLinhas(int folha) {
    int n = 0;
    for (LineApo2D l = ProcuraFolha(FolhasDimensionamento, folha)->PrimeiraLinha; l && l->Next; l = l->Next) ++n;
    return n;
  }
  void Desenha(Aponta B) { DimensionaViga(B, FimListaArmaduras, ListaArmaduras, FolhasDimensionamento, contador, janela); }
  // A run of two 2.5 m bars from (0, 0, 3) along x with two humps of moment over a
  // dip: -P q(x) on the first bar and -r P q'(2.5 - x) on the second, kNm, where
  // q(0) = 0, q(2) = 1 with q'(2) = 0 and q(2.5) = d (a cubic a x + b x^2 + c x^3),
  // and q' is that cubic for d / r: humps of P at 2 m and r P at 3 m, d P at 2.5 m.
  Aponta DuasBossas(double P, double r, double d) {
    Aponta a = Junta(Viga({0, 0, 3}, {2.5, 0, 3}));
    Junta(Viga({2.5, 0, 3}, {5, 0, 3}));
    Resultados();
    const auto cubica = [](double v) {
      const double c = (v - 0.9375) / 0.625;
      return std::array<double, 3>{1 + 4 * c, -0.25 - 4 * c, c};
    };
    Polinomio& M1 = TabelaEquacoes[1][1][1].Flector.Dir3;
    Polinomio& M2 = TabelaEquacoes[1][1][2].Flector.Dir3;
    const auto [a1, b1, c1] = cubica(d);
    M1 = Polinomio{};
    M1.a1 = -P * a1;
    M1.a2 = -P * b1;
    M1.a3 = -P * c1;
    const auto [a2, b2, c2] = cubica(d / r);
    const double L = 2.5;
    M2 = Polinomio{};
    M2.c = -P * r * (a2 * L + b2 * L * L + c2 * L * L * L);
    M2.a1 = -P * r * (-a2 - 2 * b2 * L - 3 * c2 * L * L);
    M2.a2 = -P * r * (b2 + 3 * c2 * L);
    M2.a3 = -P * r * (-c2);
    return a;
  }
  int contador = 0;
  JanelaPortico janela;
};

TEST_F(VigasTeste, RunStartRulesByPrecedingBar) {
  const char* angulo = "Beam with diferent angle at same aligment, please correct!";
  struct Caso {
    const char* nome;
    double largura, ang;
    int folhas;  // detail sheets drawn designing the second bar, then the first
    bool mensagem;
  } casos[] = {{"same section", 0.3, 0, 1, false},
               {"other section", 0.4, 0, 2, false},
               {"turned 180", 0.3, 180, 1, false},
               {"turned 90", 0.3, 90, 1, true}};
  for (const Caso& c : casos) {
    Limpa();
    caixas.Limpa();
    Aponta a = Junta(Viga({0, 0, 3}, {5, 0, 3}));
    Apontar r = Viga({5, 0, 3}, {10, 0, 3});
    r.Int[2] = c.largura;
    r.Ang = c.ang;
    Aponta b = Junta(r);
    Resultados();
    Prepara();
    // As the press does: a bar already designed by an earlier run is not handed over.
    Desenha(b);
    if (a->Texto[6] == "Not Dim") Desenha(a);
    if (b->Texto[6] == "Not Dim") Desenha(b);
    EXPECT_EQ(contador - 1, c.folhas) << c.nome;
    EXPECT_EQ(caixas.Mensagens().contains(angulo), c.mensagem) << c.nome;
  }
}

TEST_F(VigasTeste, TurnedBarMarkedBySamplingIsNamed) {
  // The turned bar comes first in the list and after the run's first bar.
  Apontar r = Viga({5, 0, 3}, {10, 0, 3});
  r.Ang = 90;
  Aponta t = Junta(r);
  Aponta a = Junta(Viga({0, 0, 3}, {5, 0, 3}));
  Resultados();
  Prepara();
  Desenha(t);
  Desenha(a);
  EXPECT_TRUE(caixas.Mensagens().contains("Beam with diferent angle at same aligment, please correct!"));
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.contains("Element 1 with diferent angle at same aligment, not designed!"));
}

TEST_F(VigasTeste, SideBarsFromOneMetreDepth) {
  for (double h : {0.99, 1.0}) {
    IniciaListasDimensionamento();
    PontoDimensionamento* p = ListaPontosDimensionamento;
    for (int i = 0; i < 3; ++i) {
      p->HBarra = h;
      p->AsP2 = 1;  // cm2, below the skin steel of three 16 mm bars
      p->AsN2 = 9;  // above it
      PontoDimensionamento* n = NovoPontoDimensionamento();
      p->Next = n;
      n->Last = p;
      p = n;
    }
    double AP2 = 1, AN2 = 9;
    AplicaArmaduraPele(ListaPontosDimensionamento, 16, AP2, AN2);
    const double As = 3 * std::numbers::pi * 1.6 * 1.6 / 4;  // 6.032 cm2
    if (h < 1) {
      EXPECT_EQ(AP2, 1) << h;
    } else {
      EXPECT_NEAR(AP2, As, 1e-12);
      EXPECT_NEAR(ListaPontosDimensionamento->Next->Next->AsP2, As, 1e-12);
      EXPECT_TRUE(ListaPontosDimensionamento->MarcaMaxP2);
      EXPECT_FALSE(ListaPontosDimensionamento->Next->MarcaMaxP2);
    }
    EXPECT_EQ(AN2, 9) << h;
  }
}

TEST_F(VigasTeste, TyingWarningsAndTheHandOver) {
  IniciaDimensionamentoPortico();
  Armadura fim = NovaArmadura(), cabeca = fim;
  Armadura a = Barra(fim, {0, 0, 0}, {5, 0, 0}, T_N3, T_Calculo, 16);
  a->AmarrarP1->P = {-12, 0, 0};  // a 12 m leg
  Amarracao f1 = NovaAmarracao();
  a->AmarrarP1->Next = f1;
  a->AmarrarP2->P = {5, 0, -0.3};
  Amarracao f2 = NovaAmarracao();
  a->AmarrarP2->Next = f2;
  f2->P = {20, 0, 0};
  Amarracao f3 = NovaAmarracao();
  f2->Next = f3;  // 15 m from (5, 0, -0.3)
  QImage imagem(200, 200, QImage::Format_RGB32);
  imagem.fill(Qt::white);
  DesenhaArmadurasViga3D(&imagem, janela.Vista, cabeca, 4);
  EXPECT_EQ(EstadoJanelaDim.ListBox1, (QStringList{"Could be a problem at bar tying",
                                                   "Could be a problem at bar tying for element 4 !"}));
  // Hand-over into a design list holding only its end record, then a second run.
  Armadura lista = ListaArmaduras, fimLista = FimListaArmaduras;
  EntregaArmaduras(lista, fimLista, cabeca, fim);
  EXPECT_EQ(lista, cabeca);
  EXPECT_EQ(fimLista, fim);
  Armadura fim2 = NovaArmadura(), cabeca2 = fim2;
  Barra(fim2, {5, 0, 0}, {9, 0, 0}, T_P3, T_Calculo, 12);
  EntregaArmaduras(lista, fimLista, cabeca2, fim2);
  EXPECT_EQ(a->Next, cabeca2);
  EXPECT_EQ(cabeca2->Last, a);
  EXPECT_EQ(fimLista, fim2);
}

TEST_F(VigasTeste, PressRefusesWithoutResultsForTheBars) {
  Junta(Viga({0, 0, 3}, {5, 0, 3}));
  Aponta b = Junta(Viga({5, 0, 3}, {10, 0, 3}));
  b->Texto[5] = "x";
  for (int linhas : {-1, 1}) {
    caixas.Limpa();
    if (linhas > 0) {
      Resultados();
      TabelaEquacoes[1][1].resize(2);  // one bar of two
    }
    const ResultadoDimensionamentoPortico r = DimensionaPortico(janela);
    EXPECT_TRUE(r.recusado);
    EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
    EXPECT_EQ(FolhasDimensionamento.PrimeiraFolha, nullptr);
    EXPECT_TRUE(b->Texto[5] == "x");
  }
}

TEST_F(VigasTeste, WithoutColumnsTheFirstBeamIsOnSheetOne) {
  Junta(Viga({0, 0, 3}, {5, 0, 3}));
  Resultados();
  const ResultadoDimensionamentoPortico r = DimensionaPortico(janela);
  EXPECT_EQ(r.folhas, (QStringList{"1", "2", "3"}));  // the detail, the plan, the quantities
  EXPECT_EQ(FolhasDimensionamento.PrimeiraFolha->Titulo, " RC Beam 1");
  EXPECT_GT(ContaLinhas(1), 0);
  EXPECT_EQ(FolhaPilares->PrimeiraLinha->Next, nullptr);  // the empty group sheet is not linked
}

TEST_F(VigasTeste, PressNumbersDesignsAndListsTheSheets) {
  // Story 1: a column, two collinear beams, a beam along y, a reversed beam on the
  // x line and a grillage bar; story 2: two beams over the first two.
  Apontar pilar = Viga({0, 0, 0}, {0, 0, 3}, "RC Column");
  Aponta col = Junta(pilar);
  Aponta x1 = Junta(Viga({0, 0, 3}, {5, 0, 3}));
  Aponta x2 = Junta(Viga({5, 0, 3}, {10, 0, 3}));
  Aponta y1 = Junta(Viga({0, 0, 3}, {0, 5, 3}));
  Aponta inv = Junta(Viga({15, 0, 3}, {10, 0, 3}));
  Aponta grelha = Junta(Viga({0, 5, 3}, {5, 5, 3}, "RC Beam", "N Contorno"));
  Aponta s1 = Junta(Viga({0, 0, 6}, {5, 0, 6}));
  Aponta s2 = Junta(Viga({5, 0, 6}, {10, 0, 6}));
  Resultados();
  (void)col;
  QStringList etiquetas;
  int barras = 0;
  for (int press = 0; press < 2; ++press) {
    const ResultadoDimensionamentoPortico r = DimensionaPortico(janela);
    ASSERT_FALSE(r.recusado);
    // Running numbers 1..7, then: one line (with its reversed bar) gets 1, the y
    // beam 2; the story above, a bar shorter in plan, is another beam: 3; the
    // grillage bar keeps its 5.
    QStringList e;
    for (Aponta p : {x1, x2, y1, inv, grelha, s1, s2}) e << p->Texto[5].toQString();
    EXPECT_EQ(e, (QStringList{"1", "1", "2", "1", "5", "3", "3"}));
    // The column stack (1), the group sheet (2), the runs x1-x2 (the sampling, in
    // either sense, goes on into the reversed bar of the same section), y1 and
    // s1-s2 (3 to 5), the plan of the one story text (6), the quantities (7); the
    // trailing empty sheet is not listed.
    EXPECT_EQ(r.folhas, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_GT(ContaLinhas(1), 0);
    EXPECT_GT(ContaLinhas(2), 0);
    EXPECT_EQ(ProcuraFolha(FolhasDimensionamento, 3)->Titulo, " RC Beam 2");
    EXPECT_EQ(ProcuraFolha(FolhasDimensionamento, 5)->Titulo, " RC Beam 7");
    EXPECT_GT(ContaLinhas(6), 0);
    EXPECT_EQ(ContaLinhas(8), 0);
    EXPECT_EQ(EstadoJanelaDim.ListBox1.filter("Element type beam =").size(), 3 * (press + 1));
    EXPECT_TRUE(caixas.Mensagens().isEmpty());
    int n = 0;
    for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) ++n;
    EXPECT_GT(n, 0);
    if (press == 1) {
      EXPECT_EQ(e, etiquetas);
      EXPECT_EQ(n, barras);
    }
    etiquetas = e;
    barras = n;
  }
}

// Absurd numbers (a load thousands of times too large, a steel strength of
// 0.01 MPa, a hair-thin beam) end the design of a run in bounded time: a face that
// needs more bars than its width holds by the spacing rule is reported as short of
// section and lays none.
TEST_F(VigasTeste, AbsurdNumbersEndTheDesignQuickly) {
  struct Caso {
    const char* nome;
    double momento, largura, fsyk;
    bool curta;  // reported short of section
  };
  const Caso casos[] = {
      {"ordinary", 60, 0.3, 400, false},     {"load x 1e4", 6e5, 0.3, 400, true},
      {"load x 3e4", 1.8e6, 0.3, 400, true}, {"load x 1e12", 6e13, 0.3, 400, true},
      {"steel 0.01 MPa", 60, 0.3, 0.01, true}, {"width 1e-30 m", 60, 1e-30, 400, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Limpa();
    caixas.Limpa();
    Apontar r = Viga({0, 0, 3}, {5, 0, 3});
    r.Int[2] = c.largura;
    r.Int[11] = c.fsyk;
    Aponta a = Junta(r);
    Resultados(c.momento);
    Prepara();
    const auto t0 = std::chrono::steady_clock::now();
    Desenha(a);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(s, 2.0);
    int n = 0;
    for (Armadura b = ListaArmaduras; b && b->Next; b = b->Next) ++n;
    EXPECT_LT(n, 200);
    const bool lista = !EstadoJanelaDim.ListBox1.filter("with not enought section").isEmpty();
    const bool caixa = !caixas.Mensagens().filter("with not enought section").isEmpty();
    EXPECT_EQ(lista || caixa, c.curta);
  }
}

// A run of two 5 m beams 0.3 x 0.5 (fsyd 400, fcd 20) under a hogging moment falling
// from 1000 kNm at its start to 850 at its end. Even 850 kNm asks more than
// M / (d fsyd) = 850 / (0.4565 x 400000) = 46.5 cm2 on the tension face, while the
// face's clear 0.3 - 2 (0.025 + 0.006) = 0.238 m holds at most nine 25 mm bars
// side by side, 44.2 cm2. Both members are short of steel along their whole
// length, and each is named short of section, not only the one holding the run's
// largest demand.
TEST_F(VigasTeste, EveryMemberOfARunShortOfSteelIsNamedShort) {
  Aponta a = Junta(Viga({0, 0, 3}, {5, 0, 3}));
  Junta(Viga({5, 0, 3}, {10, 0, 3}));
  Resultados();
  TabelaEquacoes[1][1][1].Flector.Dir3 = {};
  TabelaEquacoes[1][1][1].Flector.Dir3.c = -1000;
  TabelaEquacoes[1][1][1].Flector.Dir3.a1 = 15;
  TabelaEquacoes[1][1][2].Flector.Dir3 = {};
  TabelaEquacoes[1][1][2].Flector.Dir3.c = -925;
  TabelaEquacoes[1][1][2].Flector.Dir3.a1 = 15;
  Prepara();
  Desenha(a);
  const VerificacaoArmaduras v = VerificaArmaduras();
  std::set<int> curtas;
  for (const AmostraCurta& c : v.curtas) {
    curtas.insert(c.barraAmostra);
    EXPECT_GT(c.requerida, 46.5) << c.Texto().toStdString();
    EXPECT_LE(c.colocada, 9 * std::numbers::pi * 2.5 * 2.5 / 4 + 1e-9) << c.Texto().toStdString();
    EXPECT_FALSE(c.cabeMais) << c.Texto().toStdString();
    EXPECT_TRUE(FaceCurtaNomeada(c, EstadoJanelaDim.ListBox1)) << c.Texto().toStdString();
  }
  EXPECT_EQ(curtas, (std::set<int>{1, 2}));
  for (const char* linha : {"The element, 1 (Story[]), at face b, with not enought section!",
                            "The element, 2 (Story[]), at face b, with not enought section!"})
    EXPECT_EQ(EstadoJanelaDim.ListBox1.count(linha), 1) << linha;
}

// Two humps of moment (at 2 and 3 m) over a dip at 2.5 m: the added bars of the
// two humps stop a sample apart, and each piece is anchored 40 diameters (0.4 m
// for 10 mm) on past its ends, so the pieces of one line would lie on one another
// for 0.6 m. They become one bar: none on another, and every sample keeps its steel.
TEST_F(VigasTeste, AddedBarsAnchoredPastEachOtherBecomeOneBar) {
  for (double P : {40.0, 80.0, 120.0}) {
    SCOPED_TRACE(P);
    Limpa();
    Aponta a = DuasBossas(P, 1, 0.25);
    Prepara();
    Desenha(a);
    const GeometriaArmaduras g = VerificaGeometriaArmaduras();
    EXPECT_TRUE(g.sobrepostas.empty()) << g.sobrepostas.front().toStdString();
    EXPECT_TRUE(VerificaArmaduras().curtas.empty());
    // The added bars over the humps: each spans both humps in one piece.
    int sobreAsBossas = 0;
    for (Armadura b = ListaArmaduras; b && b->Next; b = b->Next) {
      if (b->Tipo2 != T_Calculo || b->Tipo1 == T_T || std::max(b->P1.x, b->P2.x) < 2.5) continue;
      if (std::min(b->P1.x, b->P2.x) > 2.5) continue;
      ++sobreAsBossas;
      EXPECT_LT(std::min(b->P1.x, b->P2.x), 2.0);
      EXPECT_GT(std::max(b->P1.x, b->P2.x), 3.0);
    }
    EXPECT_GT(sobreAsBossas, 0);
  }
}

// Two humps of moment of other heights (P at 2 m, r P at 3 m) over a shallower dip
// (d P at 2.5 m): each hump needs its own number of added bars and the stretches
// of the two meet at the dip. The bars of both lie on the lines of the face's
// largest layout: no two closer than max(D, 20 mm) centre to centre, and every
// sample keeps its steel.
TEST_F(VigasTeste, AddedBarsOfTwoMaximaShareTheFaceLines) {
  struct Caso {
    double P, r, d;
  } casos[] = {{60, 0.7, 0.3}, {100, 0.5, 0.3}, {140, 0.5, 0.3}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(testing::Message() << k.P << " " << k.r << " " << k.d);
    Limpa();
    Aponta a = DuasBossas(k.P, k.r, k.d);
    Prepara();
    Desenha(a);
    const GeometriaArmaduras g = VerificaGeometriaArmaduras();
    EXPECT_TRUE(g.juntas.empty()) << g.juntas.front().toStdString();
    EXPECT_TRUE(g.sobrepostas.empty()) << g.sobrepostas.front().toStdString();
    EXPECT_TRUE(VerificaArmaduras().curtas.empty());
  }
}

}  // namespace
