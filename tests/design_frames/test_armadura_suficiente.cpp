// The longitudinal steel a design press lays is never short of the area its own
// section design asks: small runs that once fell short, and whole generated frames
// checked at every sample of every beam and column run, face by face.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/DimPilares.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/SeccaoBetao.h"
#include "support/CalculoTeste.h"
#include "support/GeraPortico.h"
#include "support/VerificaArmaduras.h"
#include "support/VerificaFolhas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

class ArmaduraSuficiente : public CalculoTeste {
 protected:
  void SetUp() override {
    CalculoTeste::SetUp();
    Limpa();
    // The options' reset empties the working folder: keep this test's own, so that
    // frames analysed side by side never share their temporary files.
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    Limpa();
    CalculoTeste::TearDown();
  }
  static void Limpa() {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaConfiguracao();
  }
  // A concrete bar b x h from a to c on the calculation list.
  static Aponta Membro(const char* funcao, Ponto a, Ponto c, double b, double h) {
    Aponta r = AcrescentaBarra(FimDaLista(ListaCalculo), a, c, b * h, b * h * h * h / 12, h * b * b * b / 12, 0.003)->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(funcao);
    r->Int[2] = b;
    r->Int[3] = h;
    r->Int[11] = 348;
    r->Int[12] = 13.3;
    return r;
  }
  // One case and one column of results for every bar, all efforts zero.
  static void ResultadosNulos() {
    NumCasos = NumColunas = 1;
    const std::size_t n = std::size_t(ContaElementos(ListaCalculo));
    TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(n + 1)));
    EsforcosBarras.assign(n + 1, {});
  }
  static Equacoes& Eq(int barra) { return TabelaEquacoes[1][1][std::size_t(barra)]; }
  // A press, then the check.
  VerificacaoArmaduras Dimensiona() {
    JanelaPortico janela;
    const ResultadoDimensionamentoPortico r = DimensionaPortico(janela);
    EXPECT_FALSE(r.recusado);
    return VerificaArmaduras();
  }
  // The sheets of the last press show what is laid: every section its bars, the
  // schedules every hoop, every beam a section, no two texts of a sheet
  // overlapping, nothing over a sheet's title and no text over a line; and the
  // beam numbers and column groups, member by member, and every text of the group
  // sheet where it stands (to the cm), are those of the first order checked (kept
  // in `rotulos`).
  static void Folhas(const char* nome, std::vector<std::string>& rotulos) {
    const auto primeiras = [](const std::vector<QString>& v) {
      QStringList l;
      for (std::size_t i = 0; i < v.size() && i < 8; ++i) l << v[i];
      return QString::number(v.size()) + QStringLiteral(": ") + l.join(QStringLiteral("; "));
    };
    const VerificacaoFolhas fo = VerificaFolhasPortico();
    EXPECT_GT(fo.seccoes, 50) << nome;
    EXPECT_GT(fo.grupos, 0) << nome;
    EXPECT_GT(fo.estribosLaidos, 100) << nome;
    EXPECT_TRUE(fo.erros.empty()) << nome << ": " << primeiras(fo.erros).toStdString();
    EXPECT_TRUE(fo.vigasSemSeccao.empty()) << nome << ": " << primeiras(fo.vigasSemSeccao).toStdString();
    EXPECT_TRUE(fo.sobreTitulo.empty()) << nome << ": " << primeiras(fo.sobreTitulo).toStdString();
    EXPECT_TRUE(fo.textosSobreLinhas.empty()) << nome << ": " << primeiras(fo.textosSobreLinhas).toStdString();
    std::vector<QString> sobrepostos;
    int folhas = 0;
    for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next, ++folhas) {
      if (!f->PrimeiraLinha) continue;
      const std::vector<QString> s = TextosSobrepostos(*f);
      sobrepostos.insert(sobrepostos.end(), s.begin(), s.end());
    }
    EXPECT_TRUE(sobrepostos.empty()) << nome << ": of " << folhas << " sheets, " << primeiras(sobrepostos).toStdString();
    std::vector<std::string> estes = fo.rotulos;
    if (FolhaPilares)
      for (const TextoFolha& t : TextosFolha(*FolhaPilares))
        estes.push_back(QStringLiteral("group sheet: %1 at %2, %3")
                            .arg(t.texto)
                            .arg(std::lround((t.x0 + t.x1) * 50))
                            .arg(std::lround((t.y0 + t.y1) * 50))
                            .toStdString());
    std::sort(estes.begin(), estes.end());
    if (rotulos.empty()) {
      rotulos = estes;
      return;
    }
    std::vector<std::string> dif;
    std::set_symmetric_difference(rotulos.begin(), rotulos.end(), estes.begin(), estes.end(), std::back_inserter(dif));
    EXPECT_TRUE(dif.empty()) << nome << ": " << dif.size() << " labels differ from the first order, e.g. "
                             << (dif.empty() ? "" : dif[0]) << " / " << (dif.size() > 1 ? dif[1] : "");
  }
  static QString Curtas(const VerificacaoArmaduras& v) {
    QStringList l;
    for (std::size_t i = 0; i < v.curtas.size() && i < 12; ++i) l << v.curtas[i].Texto();
    return QStringLiteral("%1 short, worst %2\n").arg(v.curtas.size()).arg(v.PiorRazao()) + l.join('\n');
  }
};

TEST_F(ArmaduraSuficiente, WeakAxisMaximumAtEitherEndOfABeam) {
  // A lone 5 m beam 0.3 x 0.5 with only a weak-axis moment: growing to the end
  // (6x kNm), then the mirror image (largest at the start), on either face.
  struct Caso {
    double c, a1;
  } casos[] = {{0, 6}, {0, -6}, {30, -6}, {-30, 6}};
  for (const Caso& k : casos) {
    Limpa();
    ReiniciaEstadoWorkspace();
    Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, 0.3, 0.5);
    ResultadosNulos();
    Eq(1).Flector.Dir2.c = k.c;
    Eq(1).Flector.Dir2.a1 = k.a1;
    const VerificacaoArmaduras v = Dimensiona();
    EXPECT_GE(v.amostras, 50);
    EXPECT_TRUE(v.curtas.empty()) << k.c << " + " << k.a1 << "x: " << Curtas(v).toStdString();
  }
}

TEST_F(ArmaduraSuficiente, ColumnFaceSteelRisingBetweenNodes) {
  // Two stories of a 0.3 x 0.5 column; the upper bar has a weak-axis moment -10x
  // that grows up the story, away from the nodes where the faces are laid.
  Membro("RC Column", {0, 0, 0}, {0, 0, 3}, 0.3, 0.5);
  Membro("RC Column", {0, 0, 3}, {0, 0, 6}, 0.3, 0.5);
  ResultadosNulos();
  Eq(2).Flector.Dir2.a1 = -10;
  EsforcosBarras[2][11] = -30;
  const VerificacaoArmaduras v = Dimensiona();
  EXPECT_GE(v.amostras, 60);
  EXPECT_TRUE(v.curtas.empty()) << Curtas(v).toStdString();
}

TEST_F(ArmaduraSuficiente, BarDrawnTheOtherWayInsideABeamRun) {
  // A (0,0,3)->(5,0,3) and B (10,0,3)->(5,0,3): one run in A's axes; only B has a
  // weak-axis moment, of either sign.
  for (double a1 : {6.0, -6.0}) {
    Limpa();
    ReiniciaEstadoWorkspace();
    Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, 0.3, 0.5);
    Membro("RC Beam", {10, 0, 3}, {5, 0, 3}, 0.3, 0.5);
    ResultadosNulos();
    Eq(2).Flector.Dir2.a1 = a1;
    const VerificacaoArmaduras v = Dimensiona();
    EXPECT_GE(v.amostras, 100);
    EXPECT_TRUE(v.curtas.empty()) << a1 << ": " << Curtas(v).toStdString();
  }
}

TEST(GrupoPilares, GroupSteelRaisesASampleAndNeverLowersIt) {
  struct Caso {
    double propria, provida, esperada;
  } casos[] = {
      {5.0, 5.1522, 5.0},     // within 0.3 below the group's steel: keeps its own
      {4.0, 5.1522, 4.8522},  // further below: raised to the group's less 0.3
      {6.0, 5.1522, 6.0},     // above the group's steel
      {4.0, NAN, 4.0},
  };
  for (const Caso& c : casos) {
    double As = c.propria;
    ElevaAreaAoGrupo(As, c.provida);
    EXPECT_NEAR(As, c.esperada, 1e-12) << c.propria << " with " << c.provida;
  }
}

TEST_F(ArmaduraSuficiente, ACompressedBraceIsCheckedAsAColumnAndItsBarsKeepTheirRoom) {
  // One bay 5 x 3 m: columns 0.3 x 0.3, a beam 0.3 x 0.5 and a brace "RC Beam"
  // 0.2 x 0.3 from the foot of the right column to the head of the left one
  // (5.83 m, L / i = 5.83 / (0.2 / sqrt 12) = 101 about its weak axis), pushed by
  // 260 kN at the top: the brace takes about 260 / cos 31 deg = 300 kN of
  // compression, far beyond 0.1 fcd b h = 80 kN.
  Membro("RC Column", {0, 0, 0}, {0, 0, 3}, 0.3, 0.3);
  Membro("RC Column", {5, 0, 0}, {5, 0, 3}, 0.3, 0.3);
  Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, 0.3, 0.5);
  Membro("RC Beam", {5, 0, 0}, {0, 0, 3}, 0.2, 0.3);
  Aponta fim = FimDaLista(ListaCalculo);
  fim = AcrescentaNoFim(fim, CargaNodal({0, 0, 3}, "L1", "Live", {260, 0, 0, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double x : {0.0, 5.0}) fim = AcrescentaApoio(fim, {x, 0, 0}, fixo);
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  double N = 0;
  ParaCadaCasoBarra(4, [&](const Equacoes& q) { N = std::min(N, EsforcoEm(q.Axial, 2.9)); });
  EXPECT_LT(N, -200);
  const VerificacaoArmaduras v = Dimensiona();
  EXPECT_TRUE(v.curtas.empty()) << Curtas(v).toStdString();
  const QString brace = QString::number(NumeroVistaDimensionamento(4));
  EXPECT_TRUE(EstadoJanelaDim.ListBox1.contains(
      "Element " + brace + " in compression not follows Art.61 for instability, please change it! (direction 3)"))
      << EstadoJanelaDim.ListBox1.join('\n').toStdString();
  // The beam above carries no such compression: it is not named.
  EXPECT_FALSE(EstadoJanelaDim.ListBox1.join('\n').contains(
      "Element " + QString::number(NumeroVistaDimensionamento(3)) + " in compression"));
  const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
  const auto todas = [](const std::vector<QString>& l) { return QStringList(l.begin(), l.end()).join("; ").toStdString(); };
  EXPECT_GT(geo.barrasVistas, 8);
  EXPECT_TRUE(geo.foraDoBetao.empty()) << todas(geo.foraDoBetao);
  EXPECT_TRUE(geo.foraDoAro.empty()) << todas(geo.foraDoAro);
  EXPECT_TRUE(geo.arosNoRecobrimento.empty()) << todas(geo.arosNoRecobrimento);
  EXPECT_TRUE(geo.sobrepostas.empty()) << todas(geo.sobrepostas);
  for (const QString& m : geo.membrosApertados)
    EXPECT_TRUE(EstadoJanelaDim.ListBox1.contains(m)) << m.toStdString() << ": " << todas(geo.juntas);
}

// A transfer beam under a planted column, designed for the envelope of 1.35 D +
// 1.5 L and D + L: two frames 6 m apart, bays of 5 m to x = 20 m, three storeys
// of 3.5 m; columns 0.5 x 0.6, beams 0.3 x 0.6 and 0.3 x 0.5 across, 50 kN/m on
// every beam. The column line at x = 5 m stops at level 2, where the beams along x
// are 0.5 x 1.1 and carry the planted column above, with 200 kN down at its foot
// and at its head. The level-2 line asks more steel at the planted column and at
// the next column than a 0.5 m face holds: every member whose laid steel falls
// short of a sample's need is named short of section on that face (the run names
// each, not only the member with its largest demand), and a short face is full.
TEST_F(ArmaduraSuficiente, EveryMemberOfATransferBeamShortOfSteelIsNamedShort) {
  ReiniciaEstadoWorkspace();
  PastaTemporaria = dir.path() + "/";
  const double xs[] = {0, 5, 10, 15, 20}, ys[] = {0, 6}, zs[] = {0, 3.5, 7, 10.5};
  const auto membro = [](const char* funcao, Ponto a, Ponto c, double b, double h, int andar) {
    Membro(funcao, a, c, b, h)->Texto[4] = Strng(QString::number(andar));
  };
  for (int k = 1; k <= 3; ++k) {
    for (double y : ys)
      for (double x : xs)
        if (x != 5 || k == 3) membro("RC Column", {x, y, zs[k - 1]}, {x, y, zs[k]}, 0.5, 0.6, k);
    for (double y : ys)
      for (int i = 0; i < 4; ++i)
        membro("RC Beam", {xs[i], y, zs[k]}, {xs[i + 1], y, zs[k]}, k == 2 ? 0.5 : 0.3, k == 2 ? 1.1 : 0.6, k);
    for (double x : xs) membro("RC Beam", {x, 0, zs[k]}, {x, 6, zs[k]}, 0.3, 0.5, k);
  }
  Aponta fim = FimDaLista(ListaCalculo);
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Beam")
      fim = AcrescentaNoFim(fim, CargaDistribuida(e->Pontos1, e->Pontos2, "L1", "Live", {50, 50, 0, 0}, 90, 90));
  for (double y : ys)
    for (double z : {zs[2], zs[3]}) fim = AcrescentaNoFim(fim, CargaNodal({5, y, z}, "L1", "Live", {0, 0, -200, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double y : ys)
    for (double x : xs)
      if (x != 5) fim = AcrescentaApoio(fim, {x, y, 0}, fixo);
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"L1", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1.0", "1.0", "0", "0"}, {"L1", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_EQ(Envolvente(), 2);
  const VerificacaoArmaduras v = Dimensiona();
  std::set<QString> curtos;
  for (const AmostraCurta& c : v.curtas) {
    curtos.insert(NomeMembroDimensionamento(c.barraAmostra));
    EXPECT_TRUE(FaceCurtaNomeada(c, EstadoJanelaDim.ListBox1)) << c.Texto().toStdString();
    EXPECT_FALSE(c.cabeMais) << c.Texto().toStdString();
  }
  // Both frames' transfer line, each on both sides of the planted column (and the
  // 10 m beams below it, which the missing column leaves unsupported too).
  EXPECT_GE(std::count_if(curtos.begin(), curtos.end(), [](const QString& m) { return m.endsWith("(Story[2])"); }), 4)
      << Curtas(v).toStdString();
}

TEST_F(ArmaduraSuficiente, RoofHooksAndCantileverEndsKeepTheCover) {
  // One bay 5 m, 3.5 m high: columns 0.4 x 0.7 under a roof beam 0.3 x 0.45 (the
  // only member over each column: its top 0.225 m above the node) and a 1.5 m
  // cantilever beyond the right column, pushed sideways and loaded down. The
  // columns' top hooks stay the cover (25 mm) under the beam's top, z 3.5 +
  // 0.225 - 0.025 = 3.700 at most, and the cantilever's bars stop the cover short
  // of its free end at x = 6.5.
  Membro("RC Column", {0, 0, 0}, {0, 0, 3.5}, 0.4, 0.7);
  Membro("RC Column", {5, 0, 0}, {5, 0, 3.5}, 0.4, 0.7);
  Membro("RC Beam", {0, 0, 3.5}, {5, 0, 3.5}, 0.3, 0.45);
  Membro("RC Beam", {5, 0, 3.5}, {6.5, 0, 3.5}, 0.3, 0.45);
  Aponta fim = FimDaLista(ListaCalculo);
  for (const auto& [a, b] : {std::pair<Ponto, Ponto>{{0, 0, 3.5}, {5, 0, 3.5}}, {{5, 0, 3.5}, {6.5, 0, 3.5}}})
    fim = AcrescentaNoFim(fim, CargaDistribuida(a, b, "L1", "Live", {30, 30, 0, 0}, 90, 90));
  fim = AcrescentaNoFim(fim, CargaNodal({0, 0, 3.5}, "L1", "Live", {60, 0, 0, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double x : {0.0, 5.0}) fim = AcrescentaApoio(fim, {x, 0, 0}, fixo);
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const VerificacaoArmaduras v = Dimensiona();
  EXPECT_TRUE(v.curtas.empty()) << Curtas(v).toStdString();
  double topo = -1, ponta = -1;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    if (a->Tipo1 == T_T) continue;
    std::vector<Ponto> pontos{a->P1, a->P2};
    for (Amarracao q = a->AmarrarP1; q && q->Next; q = q->Next) pontos.push_back(q->P);
    for (Amarracao q = a->AmarrarP2; q && q->Next; q = q->Next) pontos.push_back(q->P);
    for (const Ponto& p : pontos) {
      topo = std::max(topo, p.z);
      ponta = std::max(ponta, p.x);
    }
  }
  EXPECT_LE(topo, 3.5 + 0.225 - 0.025 + 1e-6);
  EXPECT_GT(topo, 3.6);  // the top bars and hooks do reach up into the beam
  EXPECT_LE(ponta, 6.5 - 0.025 + 1e-6);
  const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
  EXPECT_TRUE(geo.foraDoBetao.empty()) << geo.foraDoBetao.size() << ": "
                                       << (geo.foraDoBetao.empty() ? "" : geo.foraDoBetao[0].toStdString());
}

TEST_F(ArmaduraSuficiente, HooksOfAnXBraceStayTheCoverInsideTheJoint) {
  // Two storeys of 3.5 m over one bay of 5 m: columns 0.4 x 0.4, beams 0.3 x 0.5
  // and in each storey an X of two braces 0.2 x 0.3, pushed sideways. At the floor
  // a brace of the lower X meets one of the upper X at 2 x 35 degrees: a bar that
  // ends there and is anchored along the other brace runs at its own offset,
  // 130 mm off that brace's axis, 20 mm from its face. Every bar point keeps the
  // 25 mm cover.
  for (double z : {0.0, 3.5}) {
    Membro("RC Column", {0, 0, z}, {0, 0, z + 3.5}, 0.4, 0.4);
    Membro("RC Column", {5, 0, z}, {5, 0, z + 3.5}, 0.4, 0.4);
    Membro("RC Beam", {0, 0, z + 3.5}, {5, 0, z + 3.5}, 0.3, 0.5);
    Membro("RC Beam", {5, 0, z}, {0, 0, z + 3.5}, 0.2, 0.3);
    Membro("RC Beam", {0, 0, z}, {5, 0, z + 3.5}, 0.2, 0.3);
  }
  Aponta fim = FimDaLista(ListaCalculo);
  for (double z : {3.5, 7.0}) {
    fim = AcrescentaNoFim(fim, CargaDistribuida({0, 0, z}, {5, 0, z}, "L1", "Live", {30, 30, 0, 0}, 90, 90));
    fim = AcrescentaNoFim(fim, CargaNodal({0, 0, z}, "L1", "Live", {80, 0, 0, 0, 0, 0}));
  }
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double x : {0.0, 5.0}) fim = AcrescentaApoio(fim, {x, 0, 0}, fixo);
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const VerificacaoArmaduras v = Dimensiona();
  EXPECT_TRUE(v.curtas.empty()) << Curtas(v).toStdString();
  const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
  EXPECT_GT(geo.pontos, 40);
  EXPECT_TRUE(geo.foraDoBetao.empty()) << geo.foraDoBetao.size() << ": "
                                       << QStringList(geo.foraDoBetao.begin(), geo.foraDoBetao.end())
                                              .mid(0, 6)
                                              .join("; ")
                                              .toStdString();
}

TEST_F(ArmaduraSuficiente, ARolledColumnDrawnDownwardsGetsTheSameBars) {
  // A 0.3 x 0.6 column rolled 30 degrees, 3.5 m, under a 5 m beam to a plain
  // column, pushed sideways. Drawn from its top to its foot the same section
  // stands at roll -30 degrees: the bars lie inside its hoops either way, and are
  // the same bars.
  std::vector<std::string> barras[2];
  for (int k = 0; k < 2; ++k) {
    Limpa();
    ReiniciaEstadoWorkspace();
    PastaTemporaria = dir.path() + "/";
    Aponta rolada = k == 0 ? Membro("RC Column", {0, 0, 0}, {0, 0, 3.5}, 0.3, 0.6)
                           : Membro("RC Column", {0, 0, 3.5}, {0, 0, 0}, 0.3, 0.6);
    rolada->Ang = k == 0 ? 30 : -30;
    Membro("RC Column", {5, 0, 0}, {5, 0, 3.5}, 0.3, 0.3);
    Membro("RC Beam", {0, 0, 3.5}, {5, 0, 3.5}, 0.3, 0.5);
    Aponta fim = FimDaLista(ListaCalculo);
    fim = AcrescentaNoFim(fim, CargaDistribuida({0, 0, 3.5}, {5, 0, 3.5}, "L1", "Live", {20, 20, 0, 0}, 90, 90));
    fim = AcrescentaNoFim(fim, CargaNodal({0, 0, 3.5}, "L1", "Live", {40, 30, 0, 0, 0, 0}));
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    for (double x : {0.0, 5.0}) fim = AcrescentaApoio(fim, {x, 0, 0}, fixo);
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_TRUE(CalculaEsforcosCasoUnico());
    const VerificacaoArmaduras v = Dimensiona();
    EXPECT_TRUE(v.curtas.empty()) << k << ": " << Curtas(v).toStdString();
    const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
    EXPECT_TRUE(geo.foraDoAro.empty()) << k << ": " << geo.foraDoAro.size();
    EXPECT_TRUE(geo.arosNoRecobrimento.empty()) << k << ": " << geo.arosNoRecobrimento.size();
    EXPECT_TRUE(geo.foraDoBetao.empty()) << k << ": " << geo.foraDoBetao.size();
    barras[k] = geo.barras;
  }
  EXPECT_EQ(barras[0], barras[1]);
}

TEST_F(ArmaduraSuficiente, HoopsOfABeamRunningThroughABandBeamStartAtItsFaces) {
  // A beam 0.3 x 0.5 along y over three 0.3 x 0.3 columns at y = 0, 4, 8, crossed
  // at y = 4 by a band beam 0.6 x 0.3 along x to a fourth column at x = 5. The band
  // beam's faces stand at y = 4 -+ 0.3, beyond the column's (4 -+ 0.15): no hoop of
  // the beam lies inside the band beam, and the first hoop each side stands within
  // max(50 mm, s / 2) of its face.
  for (double y : {0.0, 4.0, 8.0}) Membro("RC Column", {0, y, 0}, {0, y, 3}, 0.3, 0.3);
  Membro("RC Column", {5, 4, 0}, {5, 4, 3}, 0.3, 0.3);
  Membro("RC Beam", {0, 0, 3}, {0, 4, 3}, 0.3, 0.5);
  Membro("RC Beam", {0, 4, 3}, {0, 8, 3}, 0.3, 0.5);
  Membro("RC Beam", {0, 4, 3}, {5, 4, 3}, 0.6, 0.3);
  Aponta fim = FimDaLista(ListaCalculo);
  for (const auto& [a, b] : {std::pair<Ponto, Ponto>{{0, 0, 3}, {0, 4, 3}}, {{0, 4, 3}, {0, 8, 3}}, {{0, 4, 3}, {5, 4, 3}}})
    fim = AcrescentaNoFim(fim, CargaDistribuida(a, b, "L1", "Live", {20, 20, 0, 0}, 90, 90));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (const Ponto& p : {Ponto{0, 0, 0}, Ponto{0, 4, 0}, Ponto{0, 8, 0}, Ponto{5, 4, 0}}) fim = AcrescentaApoio(fim, p, fixo);
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  Dimensiona();
  int aros = 0;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    // A hoop of the beam along y: its opposite corners across x on one cut y.
    if (a->Tipo1 != T_T || !a->AmarrarP2 || !a->AmarrarP2->Next) continue;
    const Ponto& oposto = a->AmarrarP2->P;
    if (std::fabs(a->P1.y - oposto.y) > 1e-6 || std::fabs(a->P1.x - oposto.x) < 0.1 || std::fabs(a->P1.z - 3) > 0.3)
      continue;
    ++aros;
    EXPECT_GT(std::fabs(a->P1.y - 4), 0.3) << "hoop at y " << a->P1.y;
  }
  EXPECT_GT(aros, 20);
  const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
  EXPECT_GE(geo.faces, 4);
  EXPECT_TRUE(geo.facesSemAro.empty()) << geo.facesSemAro.size() << ": "
                                       << (geo.facesSemAro.empty() ? "" : geo.facesSemAro[0].toStdString());
}

// ---- Whole frames ----

class PorticosGerados : public ArmaduraSuficiente, public ::testing::WithParamInterface<PorticoGerado> {};

TEST_P(PorticosGerados, NoSampleShortOfItsRequirement) {
  GeraPorticoBetao(GetParam());
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  const VerificacaoArmaduras v = Dimensiona();
  EXPECT_FALSE(v.insuficiente);
  EXPECT_GT(v.amostras, 1000);
  EXPECT_TRUE(v.curtas.empty()) << Curtas(v).toStdString();
}

PorticoGerado Portico(int nx, int ny, int andares, bool baralha, unsigned semente) {
  PorticoGerado g;
  g.nx = nx;
  g.ny = ny;
  g.andares = andares;
  g.Baralha = baralha;
  g.semente = semente;
  return g;
}

INSTANTIATE_TEST_SUITE_P(Ordens, PorticosGerados,
                         ::testing::Values(Portico(3, 2, 4, false, 1), Portico(3, 2, 4, true, 2),
                                           Portico(2, 3, 3, true, 7)),
                         [](const ::testing::TestParamInfo<PorticoGerado>& i) {
                           const PorticoGerado& g = i.param;
                           return std::to_string(g.nx) + "x" + std::to_string(g.ny) + "x" + std::to_string(g.andares) +
                                  (g.Baralha ? "Shuffled" : "StoryByStory") + std::to_string(g.semente);
                         });

// The same frames drawn in three orders: story by story; every column, then every
// beam; shuffled with 40 % of the bars drawn from their second end. Each gets
// steel on every sample, every bar point the cover inside the concrete, no two
// bars of a section with less clear space than max(D, 20 mm) away from a joint
// unless the member is named as not fitting, one run through each member, and the
// very same bars in every order.
struct FrameOrdens {
  PorticoGerado g;
  bool apertada = false;  // some faces need more bars than the clear spacing lets in
};

class TresOrdens : public ArmaduraSuficiente, public ::testing::WithParamInterface<FrameOrdens> {};

TEST_P(TresOrdens, SameBarsInsideTheConcreteWhateverTheDrawingOrder) {
  struct Ordem {
    const char* nome;
    bool baralha, pilares;
    double inverte;
  } ordens[] = {{"story by story", false, false, 0}, {"columns first", false, true, 0},
                {"shuffled, 40 % reversed", true, false, 0.4}};
  std::vector<std::string> referencia, rotulos;
  const auto primeiras = [](const std::vector<QString>& v) {
    QStringList l;
    for (std::size_t i = 0; i < v.size() && i < 8; ++i) l << v[i];
    return QString::number(v.size()) + QStringLiteral(": ") + l.join(QStringLiteral("; "));
  };
  for (const Ordem& o : ordens) {
    Limpa();
    ReiniciaEstadoWorkspace();
    PastaTemporaria = dir.path() + "/";
    PorticoGerado g = GetParam().g;
    g.Baralha = o.baralha;
    g.PilaresPrimeiro = o.pilares;
    g.Inverte = o.inverte;
    // The beams' load across them acts along their axis 2, which turns with the
    // sense they are drawn in: left out, so that every order is the same building.
    g.cargaLateralVigas = 0;
    GeraPorticoBetao(g);
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_TRUE(CalculaEsforcosCasoUnico());
    const VerificacaoArmaduras v = Dimensiona();
    EXPECT_GT(v.amostras, 1000) << o.nome;
    EXPECT_TRUE(v.curtas.empty()) << o.nome << ": " << Curtas(v).toStdString();
    const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
    EXPECT_GT(geo.pontos, 1000) << o.nome;
    EXPECT_GT(geo.cortes, 1000) << o.nome;
    EXPECT_TRUE(geo.duplicados.empty()) << o.nome << ": " << primeiras(geo.duplicados).toStdString();
    EXPECT_TRUE(geo.foraDoBetao.empty()) << o.nome << ": " << primeiras(geo.foraDoBetao).toStdString();
    EXPECT_TRUE(geo.sobrepostas.empty()) << o.nome << ": " << primeiras(geo.sobrepostas).toStdString();
    // Bars with less clear space than the rule lie only in members the design
    // names as not fitting, and it names no other.
    std::set<QString> nomeados;
    for (const QString& l : EstadoJanelaDim.ListBox1)
      if (l.contains("with bars not fitting its section!")) nomeados.insert(l);
    EXPECT_EQ(nomeados, geo.membrosApertados) << o.nome << ": " << primeiras(geo.juntas).toStdString();
    if (!GetParam().apertada) {
      EXPECT_TRUE(geo.juntas.empty()) << o.nome << ": " << primeiras(geo.juntas).toStdString();
    }
    Folhas(o.nome, rotulos);
    // Every bar inside its hoop and the cover, every hoop outside the cover, and a
    // hoop at every beam face at the spacing laid there.
    EXPECT_GT(geo.barrasVistas, 100) << o.nome;
    EXPECT_GT(geo.faces, 20) << o.nome;
    EXPECT_TRUE(geo.foraDoAro.empty()) << o.nome << ": " << primeiras(geo.foraDoAro).toStdString();
    EXPECT_TRUE(geo.arosNoRecobrimento.empty()) << o.nome << ": " << primeiras(geo.arosNoRecobrimento).toStdString();
    EXPECT_TRUE(geo.facesSemAro.empty()) << o.nome << ": " << primeiras(geo.facesSemAro).toStdString();
    EXPECT_TRUE(geo.arosAfastados.empty()) << o.nome << ": " << primeiras(geo.arosAfastados).toStdString();
    if (referencia.empty()) {
      referencia = geo.barras;
      continue;
    }
    std::vector<std::string> so1, so2;
    std::set_difference(referencia.begin(), referencia.end(), geo.barras.begin(), geo.barras.end(),
                        std::back_inserter(so1));
    std::set_difference(geo.barras.begin(), geo.barras.end(), referencia.begin(), referencia.end(),
                        std::back_inserter(so2));
    EXPECT_TRUE(so1.empty() && so2.empty())
        << o.nome << ": " << so1.size() << " bars only story by story (" << (so1.empty() ? "" : so1[0]) << "), "
        << so2.size() << " only here (" << (so2.empty() ? "" : so2[0]) << ") of " << referencia.size();
  }
}

FrameOrdens Seccoes(int nx, int ny, int andares, double bp, double hp, double bv, double hv) {
  FrameOrdens f{Portico(nx, ny, andares, false, 3)};
  f.g.bPilar = bp;
  f.g.hPilar = hp;
  f.g.bViga = bv;
  f.g.hViga = hv;
  return f;
}

// Long heavy bays: 7.5 m, 4.0 m stories, 28 kN/m on the beams: 8 mm hoops and 20 to
// 25 mm bars in places. The 0.25 m faces of the columns need more bars at their
// foot than the clear spacing allows: every stretch of such a face still lays its
// bars on that layout's lines, never a few mm beside (or on) the bars it laps, and
// the design names those columns as not fitting.
FrameOrdens VaosLongos(int nx, int ny, int andares) {
  FrameOrdens f = Seccoes(nx, ny, andares, 0.25, 0.6, 0.2, 0.5);
  f.apertada = true;
  f.g.vao = 7.5;
  f.g.altura = 4.0;
  f.g.cargaVertical = 28;
  return f;
}

// Bays of 7.5 m, slender columns 0.25 x 0.60 and a heavy beam load, drawn in the
// three orders of TresOrdens: its sheets, numbers and groups.
TEST_F(ArmaduraSuficiente, LongBaysSheetsShowWhatIsLaidWhateverTheDrawingOrder) {
  std::vector<std::string> rotulos;
  for (int ordem = 0; ordem < 3; ++ordem) {
    Limpa();
    ReiniciaEstadoWorkspace();
    PastaTemporaria = dir.path() + "/";
    PorticoGerado g = Portico(4, 3, 5, ordem == 2, 5);
    g.vao = 7.5;
    g.bPilar = 0.25;
    g.hPilar = 0.6;
    g.bViga = 0.2;
    g.hViga = 0.5;
    g.cargaVertical = 28;
    g.cargaLateralVigas = 0;
    g.PilaresPrimeiro = ordem == 1;
    g.Inverte = ordem == 2 ? 0.5 : 0;
    GeraPorticoBetao(g);
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_TRUE(CalculaEsforcosCasoUnico());
    Dimensiona();
    Folhas(ordem == 0 ? "story by story" : ordem == 1 ? "columns first" : "shuffled, half reversed", rotulos);
  }
}

const auto NomeFrame = [](const ::testing::TestParamInfo<FrameOrdens>& i) {
  const PorticoGerado& g = i.param.g;
  return std::to_string(g.nx) + "x" + std::to_string(g.ny) + "x" + std::to_string(g.andares) + "_" +
         std::to_string(i.index);
};

// A column face keeps one layout along its run, so no two bars of a section lie
// closer than that layout's spacing away from a joint.
INSTANTIATE_TEST_SUITE_P(Porticos, TresOrdens,
                         ::testing::Values(Seccoes(3, 2, 4, 0.4, 0.4, 0.3, 0.5), Seccoes(2, 3, 3, 0.3, 0.5, 0.25, 0.4),
                                           Seccoes(2, 2, 6, 0.3, 0.5, 0.3, 0.6), VaosLongos(4, 3, 5)),
                         NomeFrame);

}  // namespace

namespace {

// The geometry check's concrete at a node no beam meets: a column line of two
// storeys of 3.5 m, 0.4 x 0.4 below, and a hoop (6 mm, its corners at 25 + 3 mm
// from the lower column's faces) 10 mm above the node. The upper column carries
// the line's concrete on when its section holds the lower one's: the hoop is 200
// - 172 = 28 mm inside. Over a 0.3 x 0.3 upper column the hoop's corners stand
// 172 - 150 = 22 mm outside it and 10 mm above the lower column's top.
TEST_F(ArmaduraSuficiente, TheGeometryCheckCarriesAColumnLineThroughANodeNoBeamMeets) {
  for (const auto& [cima, fora] : {std::pair{0.4, false}, std::pair{0.5, false}, std::pair{0.3, true}}) {
    Limpa();
    Membro("RC Column", {0, 0, 0}, {0, 0, 3.5}, 0.4, 0.4);
    Membro("RC Column", {0, 0, 3.5}, {0, 0, 7}, cima, cima);
    ListaArmaduras = FimListaArmaduras = NovaArmadura();
    Armadura a = ListaArmaduras;
    a->n = 1;
    a->Tipo1 = T_T;
    a->Dn = 6;
    const double k = 0.2 - 0.028, z = 3.51;
    a->P1 = {k, k, z};
    a->P2 = {-k, k, z};
    a->AmarrarP1 = NovaAmarracao();
    a->AmarrarP2 = NovaAmarracao();
    Amarracao q = a->AmarrarP2;
    for (const Ponto& P : {Ponto{-k, -k, z}, Ponto{k, -k, z}, Ponto{k, k, z}}) {
      q->P = P;
      q->Next = NovaAmarracao();
      q->Next->Last = q;
      q = q->Next;
    }
    a->Next = FimListaArmaduras = NovaArmadura();
    a->Next->Last = a;
    const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
    EXPECT_EQ(geo.pontos, 5) << cima;
    EXPECT_EQ(!geo.foraDoBetao.empty(), fora) << cima << ": " << geo.menorProfundidade;
    EXPECT_NEAR(geo.menorProfundidade, fora ? -0.01 : 0.028, 1e-9) << cima;
  }
}

}  // namespace
