// Random buildings (spans, storeys, sections, missing beams, X-braces, band beams,
// cantilevers, rolled columns, setbacks, secondary beams on beams, a transfer beam
// under a planted column, short bays beside long ones) designed in three drawing
// orders: the steel carries every sample (or its member is named short of section,
// with no room for another bar), every bar point keeps the cover inside the concrete,
// hooks anchor their length, bars keep their clear spacing, ties wrap bars, hoops start at the faces,
// sheets show what is laid with no text over their title, a line or another text,
// and every order lays the very same bars.
// TRELIX_SOAK_PORTICOS=N runs seeds 1..N
// of larger buildings (TRELIX_SOAK_DESDE=k: seeds k..k+N-1) and prints the
// findings per kind; TRELIX_SOAK_ENVOLVENTE=1 designs them for the envelope of two
// combinations of the load (1.35 + 1.5 and 1.0 + 1.0 times it). The soak also says
// how many buildings drew each of the later shapes and how many of those were clean.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "support/CalculoTeste.h"
#include "support/PorticoAleatorio.h"
#include "support/VerificaArmaduras.h"
#include "support/VerificaFolhas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The findings of one building, by kind, each with its first examples.
struct Achados {
  std::map<std::string, int> total;
  std::map<std::string, QStringList> exemplos;
  void Junta(const std::string& tipo, const QString& texto) {
    ++total[tipo];
    if (exemplos[tipo].size() < 4) exemplos[tipo] << texto;
  }
  void Junta(const std::string& tipo, const std::vector<QString>& l, const QString& ordem) {
    for (const QString& t : l) Junta(tipo, ordem + ": " + t);
  }
  int Soma() const {
    int s = 0;
    for (const auto& [k, n] : total) s += n;
    return s;
  }
  std::string Texto() const {
    std::string r;
    for (const auto& [k, n] : total)
      r += k + " " + std::to_string(n) + " (" + exemplos.at(k).join(QStringLiteral("; ")).toStdString() + ")\n";
    return r;
  }
};

class PorticosAleatorios : public CalculoTeste {
 protected:
  void SetUp() override {
    CalculoTeste::SetUp();
    Limpa();
  }
  void TearDown() override {
    Limpa();
    CalculoTeste::TearDown();
  }
  void Limpa() {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaConfiguracao();
    ReiniciaEstadoWorkspace();
    PastaTemporaria = dir.path() + "/";
  }

  // The building of `semente` in the three orders, every check on each.
  Achados Verifica(unsigned semente, const LimitesPortico& limites, PorticoSorteado& sorteado) {
    Achados a;
    std::vector<std::vector<double>> referencia;
    for (OrdemDesenho ordem :
         {OrdemDesenho::PorAndar, OrdemDesenho::PilaresPrimeiro, OrdemDesenho::BaralhadaInvertida}) {
      const QString nome = ordem == OrdemDesenho::PorAndar          ? QStringLiteral("storey by storey")
                           : ordem == OrdemDesenho::PilaresPrimeiro ? QStringLiteral("columns first")
                                                                    : QStringLiteral("shuffled, reversed");
      Limpa();
      sorteado = GeraPorticoAleatorio(semente, ordem, limites);
      const bool envolvente = std::getenv("TRELIX_SOAK_ENVOLVENTE") != nullptr;
      if (envolvente) {
        GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"L1", "", ""}});
        GravaCombinacao({}, Combinacao{"C2", {"1.0", "1.0", "0", "0"}, {"L1", "", ""}});
      }
      if (!ExecutaRigidez() || (envolvente ? Envolvente() <= 0 : !CalculaEsforcosCasoUnico())) {
        a.Junta("analysis", nome);
        return a;
      }
      JanelaPortico janela;
      const ResultadoDimensionamentoPortico r = DimensionaPortico(janela);
      if (r.recusado) {
        a.Junta("refused", nome);
        return a;
      }
      const VerificacaoArmaduras v = VerificaArmaduras();
      // A face that carries less than its sample asks is named short of section,
      // and holds the most steel that fits: no room for another bar there.
      const QStringList& avisos = EstadoJanelaDim.ListBox1;
      for (const AmostraCurta& c : v.curtas) {
        if (!FaceCurtaNomeada(c, avisos)) a.Junta("short steel unnamed", nome + ": " + c.Texto());
        if (c.cabeMais) a.Junta("short steel with room", nome + ": " + c.Texto());
      }
      const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
      a.Junta("outside the concrete", geo.foraDoBetao, nome);
      a.Junta("bars on one another", geo.sobrepostas, nome);
      // Bars too close are a finding unless the design names their member.
      const QString mensagens = EstadoJanelaDim.ListBox1.join('\n');
      bool nomeadas = true;
      for (const QString& m : geo.membrosApertados) nomeadas = nomeadas && mensagens.contains(m);
      if (!nomeadas) a.Junta("bars too close", geo.juntas, nome);
      a.Junta("runs through one member", geo.duplicados, nome);
      a.Junta("bar outside its hoop", geo.foraDoAro, nome);
      a.Junta("hoop in the cover", geo.arosNoRecobrimento, nome);
      a.Junta("first hoop off the face", geo.facesSemAro, nome);
      a.Junta("hoops too far apart", geo.arosAfastados, nome);
      a.Junta("tie leg at no bar", geo.pernasSoltas, nome);
      a.Junta("hook short of anchorage", geo.ganchosCurtos, nome);
      const VerificacaoFolhas fo = VerificaFolhasPortico();
      a.Junta("sheet", fo.erros, nome);
      a.Junta("beam without a section", fo.vigasSemSeccao, nome);
      a.Junta("over a sheet title", fo.sobreTitulo, nome);
      a.Junta("text over a line", fo.textosSobreLinhas, nome);
      a.Junta("text over text", fo.textosSobrepostos, nome);
      // Every order lays the very same bars, to 1e-9 m.
      const std::vector<std::vector<double>> barras = BarrasEmNumeros();
      if (referencia.empty()) {
        referencia = barras;
        continue;
      }
      const DiferencaBarras d = ComparaBarras(referencia, barras);
      if (d.so1 + d.so2 > 0)
        a.Junta("bars differ from storey by storey",
                QStringLiteral("%1: %2 only storey by storey (%3), %4 only here (%5) of %6")
                    .arg(nome)
                    .arg(d.so1)
                    .arg(QString::fromStdString(d.primeira1))
                    .arg(d.so2)
                    .arg(QString::fromStdString(d.primeira2))
                    .arg(referencia.size()));
      for (std::size_t k = 0; k + 1 < std::max(d.so1, d.so2); ++k) ++a.total["bars differ from storey by storey"];
    }
    return a;
  }
};

// A bay of 5 m, two storeys of 3 m: columns 0.4 x 0.5 below and 0.3 x 0.4 above,
// beams 0.3 x 0.5 with a 1.5 m cantilever of 0.25 x 0.4 on at each floor, fixed
// at the base, 20 kN/m on the beams and 10 kN across at each floor node; the
// columns and the beams moved off their lines. Drawn in the lines' sense, storey by
// storey, or beams first with the lower columns drawn downwards and the beams of the
// bay from right to left: the same building (an offset along an axis that turns
// with the drawn sense, a column's axis 3 or a beam's axis 2, is entered with the
// other sign).
struct Desvios {
  double DbPilar = 0, DhPilar = 0, DbViga = 0;  // m
};
void PorticoDuasVezes(bool invertido, const Desvios& d) {
  struct Membro {
    Ponto a, b;
    double bs, hs;
    bool pilar;
  };
  std::vector<Membro> m;
  for (double z : {3.0, 6.0}) {
    for (double x : {0.0, 5.0})
      m.push_back({{x, 0, z - 3}, {x, 0, z}, z == 3 ? 0.4 : 0.3, z == 3 ? 0.5 : 0.4, true});
    m.push_back({{0, 0, z}, {5, 0, z}, 0.3, 0.5, false});
    m.push_back({{5, 0, z}, {6.5, 0, z}, 0.25, 0.4, false});
  }
  if (invertido) {
    std::stable_partition(m.begin(), m.end(), [](const Membro& x) { return !x.pilar; });
    for (Membro& x : m)
      if ((x.pilar && x.b.z == 3) || (!x.pilar && x.a.x == 0)) std::swap(x.a, x.b);
  }
  Aponta fim = FimDaLista(ListaCalculo);
  for (const Membro& x : m) {
    const double b = x.bs, h = x.hs;
    fim = AcrescentaBarra(fim, x.a, x.b, b * h, b * h * h * h / 12, h * b * b * b / 12, 0.2 * b * b * b * h, 0);
    Aponta r = fim->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(x.pilar ? "RC Column" : "RC Beam");
    r->Int[2] = b;
    r->Int[3] = h;
    r->Int[11] = 348;
    r->Int[12] = 13.3;
    const double sinal = x.a.z > x.b.z || x.a.x > x.b.x ? -1 : 1;
    r->Int[13] = x.pilar ? d.DbPilar : sinal * d.DbViga;
    r->Int[14] = x.pilar ? sinal * d.DhPilar : 0;
  }
  for (const Membro& x : m)
    if (!x.pilar) fim = AcrescentaNoFim(fim, CargaDistribuida(x.a, x.b, "L1", "Live", {20, 20, 0, 0}, 90, 90));
  for (double z : {3.0, 6.0})
    for (double x : {0.0, 5.0}) fim = AcrescentaNoFim(fim, CargaNodal({x, 0, z}, "L1", "Live", {10, 0, 0, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double x : {0.0, 5.0}) fim = AcrescentaApoio(fim, {x, 0, 0}, fixo);
}

TEST_F(PorticosAleatorios, OneFrameDrawnTwoWaysGetsTheSameBars) {
  // Moved columns: the top of a column met by a beam along its axis 2 only is
  // classified by nothing, and its record takes the column's own offset; a run
  // whose first bar was drawn the other way moves its bars by its offsets as the
  // line is read.
  const Desvios casos[] = {{}, {0.05, 0, 0}, {0, 0.05, 0}, {0, 0, 0.05}};
  for (const Desvios& desvios : casos) {
    std::vector<std::vector<double>> barras[2];
    for (int k = 0; k < 2; ++k) {
      Limpa();
      PorticoDuasVezes(k == 1, desvios);
      ASSERT_TRUE(ExecutaRigidez() && CalculaEsforcosCasoUnico());
      JanelaPortico janela;
      ASSERT_FALSE(DimensionaPortico(janela).recusado);
      EXPECT_TRUE(VerificaArmaduras().curtas.empty()) << k;
      const GeometriaArmaduras geo = VerificaGeometriaArmaduras();
      EXPECT_TRUE(geo.foraDoBetao.empty()) << k << ": " << (geo.foraDoBetao.empty() ? "" : qPrintable(geo.foraDoBetao[0]));
      barras[k] = BarrasEmNumeros();
    }
    ASSERT_GT(barras[0].size(), 40u);
    const DiferencaBarras d = ComparaBarras(barras[0], barras[1]);
    EXPECT_EQ(d.so1 + d.so2, 0u) << "offsets " << desvios.DbPilar << ", " << desvios.DhPilar << ", "
                                 << desvios.DbViga << ": " << d.so1
                                 << " bars only in the lines' sense, the first: " << d.primeira1 << "\n"
                                 << d.so2 << " only drawn the other way, the first: " << d.primeira2;
  }
}

// The kinds of finding that hold on every building today; the soak run reports
// every kind.
const char* const Garantidos[] = {"analysis",          "refused",          "short steel unnamed",  "outside the concrete",
                                  "tie leg at no bar", "bar outside its hoop", "hoop in the cover",
                                  "first hoop off the face", "hoops too far apart", "runs through one member",
                                  "bars on one another", "bars too close", "hook short of anchorage",
                                  "bars differ from storey by storey", "short steel with room", "sheet", "over a sheet title",
                                  "text over a line", "text over text"};

TEST_F(PorticosAleatorios, BarsInsideTheConcreteTiesAtBarsHoopsAtFacesInEveryDrawingOrder) {
  LimitesPortico maiores;
  maiores.maxVaosX = 4;
  maiores.maxVaosY = 3;
  maiores.maxAndares = 6;
  const struct {
    unsigned semente;
    LimitesPortico limites;
  } casos[] = {
      // Rolled columns and cantilevers; band beams; band beams with a cantilever bay,
      // beams running through them.
      {11, {}},
      {18, {}},
      {21, {}},
      // Set back from storey 3 over a transfer beam at level 3, a bay of 2 m beside
      // one of 9 m along y, cantilevers, rolled columns; secondary beams on beams in
      // a short bay beside a long one; set back along y from storey 2, secondary
      // beams, band beams and cantilevers.
      {23, {}},
      {140, {}},
      {190, {}},
      // Of the larger buildings: a beam's two end samples at its end column asked
      // areas 3e-14 cm2 apart across a billionth of a cm2, and the top bar there
      // ended at x = 18.500 drawn storey by storey, at 18.501 shuffled; a brace's
      // last sample, laid back from 1 mm past its end, lost 80 mm of its face bar
      // in the join (1.571 of 1.850 cm2); secondary beams whose hoops stand on a
      // half micrometre (the bars of two orders are paired by their numbers).
      {320, maiores},
      {582, maiores},
      {49, maiores},
      // A beam drawn in two pieces with nothing at the joint (a secondary beam's
      // support above a setback that took the secondary beam): every hoop went to
      // the first piece.
      {179, maiores},
      // A column face 0.3 m along a beam from the node, on the end of a sample,
      // read a rounding short of it in one drawing order: its first hoop stood
      // 37.5 mm off the face, 50 mm in the other order.
      {1076, maiores},
  };
  for (const auto& c : casos) {
    PorticoSorteado s;
    const Achados a = Verifica(c.semente, c.limites, s);
    for (const char* tipo : Garantidos)
      EXPECT_EQ(a.total.count(tipo) ? a.total.at(tipo) : 0, 0)
          << "seed " << c.semente << ", " << s.Texto().toStdString() << ", " << tipo << ":\n"
          << (a.exemplos.count(tipo) ? a.exemplos.at(tipo).join('\n').toStdString() : std::string());
  }
}

TEST_F(PorticosAleatorios, Soak) {
  const char* n = std::getenv("TRELIX_SOAK_PORTICOS");
  if (!n) GTEST_SKIP() << "set TRELIX_SOAK_PORTICOS=N to run seeds 1..N";
  // TRELIX_SOAK_DESDE=k starts at seed k (to look at one building again).
  const char* desde = std::getenv("TRELIX_SOAK_DESDE");
  const int primeira = desde ? std::max(1, std::atoi(desde)) : 1;
  const int sementes = std::atoi(n);
  LimitesPortico limites;
  limites.maxVaosX = 4;
  limites.maxVaosY = 3;
  limites.maxAndares = 6;
  std::map<std::string, int> total;
  // The buildings that drew each of the later shapes, and how many of them were clean.
  std::map<std::string, std::pair<int, int>> formas;
  int limpos = 0;
  for (int k = primeira; k < primeira + sementes; ++k) {
    PorticoSorteado s;
    const Achados a = Verifica(unsigned(k), limites, s);
    for (const auto& [tipo, m] : a.total) total[tipo] += m;
    if (a.Soma() == 0) ++limpos;
    else
      std::printf("seed %d, %s:\n%s", k, qPrintable(s.Texto()), a.Texto().c_str());
    const std::pair<const char*, bool> desenhadas[] = {{"set back", s.recuo > 0 || s.recuoY > 0},
                                                       {"secondary beams", s.secundarias > 0},
                                                       {"transfer beam", s.transicao > 0},
                                                       {"short bay beside a long one", s.vaoCurto || s.vaoCurtoY}};
    for (const auto& [forma, sim] : desenhadas)
      if (sim) ++formas[forma].first, formas[forma].second += a.Soma() == 0;
    std::fflush(stdout);
  }
  std::printf("%d of %d buildings without a finding\n", limpos, sementes);
  for (const auto& [tipo, m] : total) std::printf("  %s: %d\n", tipo.c_str(), m);
  for (const auto& [forma, n] : formas) std::printf("  %s: %d buildings, %d clean\n", forma.c_str(), n.first, n.second);
  EXPECT_EQ(limpos, sementes);
}

}  // namespace
