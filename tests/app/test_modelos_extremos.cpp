// The whole road, headless, on a few models with awkward numbers: Prepare,
// Rigidity, Effort, the combinations and the Envelope, reactions, the steel check,
// the frame, slab and footing presses and their DXF files. Each ends in seconds and
// leaves no number that is not finite in the lists, the results or the files.
#include "analysis/core/CargasGrelha.h"
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstabilidadeAco.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Reaccoes.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/DimFundacoes.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "support/AnaliseTeste.h"
#include "support/CalculoTeste.h"
#include "support/ModeloDimensionamento.h"
#include "support/Prensas.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoWorkspace.h"

#include "workspace/core/EstadoVista.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <cmath>
#include <ctime>
#include <functional>

namespace {

// CPU time of the whole process: a road that loops burns it, a busy machine does not add to it.
double SegundosCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Every message is kept, every question answered Ok, every prompt its default
// (the floor grid 0.5 m when there is none): the road as a user pressing Enter.
class CaixasEnter : public Caixas {
 public:
  CaixasEnter() { anterior = DefineCaixas(this); }
  ~CaixasEnter() override { DefineCaixas(anterior); }
  void Mensagem(IconeCaixa, const QString&, const QString& texto) override { mensagens << texto; }
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString&, BotoesCaixa) override { return RespostaCaixa::Ok; }
  std::optional<QString> Entrada(const QString&, const QString&, const QString& defeito) override {
    return defeito.isEmpty() ? QStringLiteral("0.5") : defeito;
  }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  bool AbrirUrl(const QString&) override { return false; }
  QStringList mensagens;

 private:
  Caixas* anterior = nullptr;
};

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// What is not finite in the record lists, the result store and the bar lists.
QStringList NaoFinitos() {
  QStringList v;
  for (Aponta l : {ListaModelo, ListaCalculo})
    for (Aponta e = l; e && e->Next; e = e->Next) {
      bool ok = Finito(e->Pontos1) && Finito(e->Pontos2) && std::isfinite(e->Ang);
      for (double x : e->Int) ok = ok && std::isfinite(x);
      if (!ok) v << QStringLiteral("record %1 %2").arg(int(e->Tipos)).arg(QString::fromStdString(e->Texto[1].latin1()));
    }
  for (const auto& caso : TabelaEquacoes)
    for (const auto& coluna : caso)
      for (const Equacoes& e : coluna)
        if (!EquacoesFinitas(e)) v << "polynomial";
  if (!ValoresFinitos(EsforcosBarras)) v << "end forces";
  if (!ValoresFinitos(DeslocamentosBarras)) v << "end displacements";
  if (!ValoresFinitos(Deslocamentos)) v << "displacements";
  for (const auto& l : {EsforcosCombinacoes, DeslocamentosCombinacoes})
    for (const auto& caso : l)
      for (const auto& estado : caso)
        if (!ValoresFinitos(estado)) v << "combination results";
  for (const auto& e : EstadosCombinacao)
    for (double x : e)
      if (!std::isfinite(x)) v << "combination factors";
  for (Armadura l : {ListaArmaduras, ListaArmadurasPlacas, ListaArmadurasFundacoes})
    for (Armadura a = l; a && a->Next; a = a->Next)
      if (!Finito(a->P1) || !Finito(a->P2) || !std::isfinite(a->SarmT) || !std::isfinite(a->As_Calc_Efc1) ||
          !std::isfinite(a->As_Calc_Efc2))
        v << "design bar";
  return v;
}

// Words of the written text files that stand for a number that is not finite.
QStringList NumerosNaoFinitosEmFicheiros(const QString& pasta) {
  QStringList v;
  const QStringList ficheiros = QDir(pasta).entryList({"*.dxf", "*.txt", "*.TXT"}, QDir::Files);
  for (const QString& nome : ficheiros) {
    QFile f(pasta + nome);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString texto = QString::fromLatin1(f.readAll());
    for (QString w : texto.split(QRegularExpression("[\\s,;:=()\\[\\]/]+"), Qt::SkipEmptyParts)) {
      w = w.toLower();
      if (w.startsWith('-') || w.startsWith('+')) w.remove(0, 1);
      if (w == "nan" || w == "inf" || w == "infinity" || w == "1.#inf" || w == "1.#ind") v << nome + ": " + w;
      bool ok = false;
      const double x = w.toDouble(&ok);
      if (ok && !std::isfinite(x)) v << nome + ": " + w;
    }
  }
  return v;
}

double Largura(const QString& s) { return 5.0 * s.size(); }

class ModelosExtremos : public TesteAnalise {
 protected:
  void SetUp() override {
    TesteAnalise::SetUp();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoPlacas();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    ReiniciaEstadoPlacas();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoEsforcos();
    TesteAnalise::TearDown();
  }
  static void Carga(Ponto a, Ponto b, const char* nome, const char* tipo, double q) {
    Apontar c = CargaDistribuida(a, b, nome, tipo, {q, q});
    c.Gravar = c.Visivel = c.Calcular = true;
    FimListaModelo = AcrescentaNoFim(FimDaLista(ListaModelo), c);
  }
  // A concrete portal: columns 0.3 x 0.3 at x = 0 and 5, a beam 0.3 x 0.5 at 3 m,
  // a dead and a live load of q and q/2 kN/m on the beam; and an IPE 200 steel
  // column standing free at x = 10 under a nodal load.
  static void Portico(double q, double fsyd = 400) {
    GeraPorticoBetao(ListaModelo, 1, 0, 1);
    for (Aponta e = ListaModelo; e->Next; e = e->Next)
      if (e->Tipos == Elmnt) e->Int[11] = fsyd;
    Aponta fim = AcrescentaBarra(FimDaLista(ListaModelo), {10, 0, 0}, {10, 0, 3}, 0.00285, 1.943e-05, 1.42e-06,
                                 6.98e-08);
    Aponta aco = fim->Last;
    aco->Gravar = aco->Visivel = aco->Calcular = true;
    aco->Texto[2] = "Steel Column";
    aco->Int[2] = 0.1, aco->Int[3] = 0.2, aco->Int[7] = 210, aco->Int[8] = 81, aco->Int[10] = 77, aco->Int[11] = 235;
    aco->Int[15] = aco->Int[16] = 3;
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    fim = AcrescentaApoio(fim, {10, 0, 0}, fixo);
    Apontar n = CargaNodal({10, 0, 3}, "G", "Dead", {5, 0, -50, 0, 0, 0});
    n.Gravar = n.Visivel = n.Calcular = true;
    AcrescentaNoFim(fim, n);
    FimListaModelo = FimDaLista(ListaModelo);
    Carga({0, 0, 3}, {5, 0, 3}, "G", "Dead", q);
    Carga({0, 0, 3}, {5, 0, 3}, "Q", "Live", q / 2);
  }

  // The road from Prepare to the last DXF file; `combinacoes` runs after Prepare.
  // Every step that refuses ends the road there; the checks follow in any case.
  void Estrada(const std::function<void()>& combinacoes = {}) {
    const double t0 = SegundosCpu();
    Corre(combinacoes);
    // Every solution reached opens the slab design to its press, as it does the user's.
    EXPECT_EQ(prensas.count("slabs"), passos.count("effort") + passos.count("envelope")) << prensas.join(",").toStdString();
    EXPECT_LT(SegundosCpu() - t0, 10.0);
    EXPECT_EQ(NaoFinitos().join(", ").toStdString(), "");
    EXPECT_EQ(NumerosNaoFinitosEmFicheiros(PastaTemporaria), QStringList());
    for (const QString& m : caixas.mensagens) EXPECT_FALSE(m.contains("nan", Qt::CaseInsensitive) && m.contains("inf", Qt::CaseInsensitive)) << m.toStdString();
  }

  // The presses as the windows drive them (their gates and stage flags): a design
  // press reached is recorded in `prensas`, so that a test sees it ran.
  void Corre(const std::function<void()>& combinacoes) {
    if (!PremePreparar()) return;
    passos << "prepare";
    if (combinacoes) combinacoes();
    if (!PremeRigidez()) return;
    passos << "rigidity";
    if (PremeEsforcos()) {
      passos << "effort";
      EXPECT_TRUE(ValoresFinitos(EsforcosBarras));
      for (const LinhaReaccao& r : ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras))
        for (double x : r) EXPECT_TRUE(std::isfinite(x));
      Aco();
      Projecta();
    }
    if (PremeEnvolvente() > 0) {
      passos << "envelope";
      for (const LinhaReaccao& r : ReaccoesEnvolvente(ListaCalculo, MatrizesT, EsforcosCombinacoes))
        for (double x : r) EXPECT_TRUE(std::isfinite(x));
      Aco();
      Projecta();
    }
  }

  static void Aco() {
    CorridaAco corrida;
    QStringList linhas;
    int k = 0;
    for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
      if (e->Tipos == Elmnt) {
        const ResultadoAco r = VerificaBarraAco(*e, ++k, 0.02, corrida);
        EXPECT_TRUE(std::isfinite(r.u));
        linhas << r.Linhas;
      }
    linhas << FechoVerificacaoAco(corrida);
    GravaListaAco(linhas);
  }

  void Projecta() {
    QStringList m, folhas;
    JanelaPortico janela;
    ResultadoDimensionamentoPortico r;
    if (PremePortico(janela, r)) {
      prensas << "frame";
      ComandoDxf(JanelaDxf::Portico, ListaCalculo, FolhasDimensionamento, Largura, m);
    }
    if (PremePlacas(150, folhas)) {
      prensas << "slabs";
      ComandoDxf(JanelaDxf::Placas, ListaCalculo, FolhasPlacas, Largura, m);
    }
    if (PremeFundacoes(150, m)) {
      prensas << "footings";
      ComandoDxf(JanelaDxf::Fundacoes, ListaCalculo, FolhasFundacoes, Largura, m);
    }
    for (const QString& l : m) EXPECT_FALSE(l.contains("out of range")) << l.toStdString();
  }

  CaixasEnter caixas;
  QStringList passos;   // the steps that ran to their end
  QStringList prensas;  // the design presses that ran, after each solution
  const QStringList efforts{"prepare", "rigidity", "effort"};
  const QStringList ate_envolvente{"prepare", "rigidity", "effort", "envelope"};
};

TEST_F(ModelosExtremos, PortalWithAHugeFactorThroughAListedCombination) {
  Portico(20);
  Estrada([] {
    GravaCombinacaoDialogo({}, Combinacao{"K1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    GravaCombinacaoDialogo({"K1"}, Combinacao{"K1", {"1e308", "1.5", "0", "0"}, {"Q", "", ""}});
  });
  EXPECT_TRUE(caixas.mensagens.contains(TextoFactorInvalido));
  EXPECT_EQ(passos, ate_envolvente);
}

// A document may still hold such a factor: the envelope overflows and says so.
TEST_F(ModelosExtremos, PortalWithAHugeFactorStoredInTheDocument) {
  Portico(20);
  Estrada([] {
    GravaCombinacaoDialogo({}, Combinacao{"K1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
    Aponta k = nullptr;
    ASSERT_TRUE(ProcuraCombinacao(k, "K1"));
    k->Int[1] = 1e308;
  });
  EXPECT_TRUE(caixas.mensagens.contains("Numerical overflow: check loads and bar properties!"));
  EXPECT_FALSE(EnvolventeCalculada);
  EXPECT_EQ(passos, efforts);
}

TEST_F(ModelosExtremos, BeamUnderTenThousandTimesItsLoad) {
  Portico(20e4);
  Estrada([] { GravaCombinacaoDialogo({}, Combinacao{"K1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}}); });
  EXPECT_EQ(passos, ate_envolvente);
  EXPECT_FALSE(EstadoJanelaDim.ListBox1.filter("with not enought section").isEmpty());
}

TEST_F(ModelosExtremos, SteelOfAHundredthOfAMegapascal) {
  Portico(20, 0.01);
  Estrada();
  EXPECT_EQ(passos, efforts);
}

// What Rotate by -90 degrees leaves: Extend refuses, and the frame still runs.
TEST_F(ModelosExtremos, ExtendOfBarsParallelUpToRounding) {
  const Ponto pes[] = {{5.2e-16, 0, 0}, {1.4e-15, 3, 0}, {3, 0, 0}, {3, 4, 0}};
  Aponta fim = FimDaLista(ListaModelo);
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (const Ponto& p : pes) {
    fim = AcrescentaBarra(fim, p, {p.x, p.y, 3}, 0.09, 0.000675, 0.000675, 0.00114);
    fim = AcrescentaApoio(fim, p, fixo);
  }
  const Ponto a1{5.2e-16, 0, 3}, a2{1.4e-15, 3, 3}, b1{3, 0, 3}, b2{3, 4, 3};
  fim = AcrescentaBarra(fim, a1, a2, 0.15, 0.003125, 0.001125, 0.0016);
  fim = AcrescentaBarra(fim, b1, b2, 0.15, 0.003125, 0.001125, 0.0016);
  for (Aponta e = ListaModelo; e->Next; e = e->Next) {
    e->Gravar = e->Visivel = e->Calcular = true;
    if (e->Tipos != Elmnt) continue;
    const bool pilar = e->Pontos1.z != e->Pontos2.z;
    e->Texto[2] = pilar ? "RC Column" : "RC Beam";
    e->Int[2] = 0.3, e->Int[3] = pilar ? 0.3 : 0.5, e->Int[10] = 25, e->Int[11] = 400, e->Int[12] = 20;
  }
  FimListaModelo = FimDaLista(ListaModelo);
  Carga(a1, a2, "G", "Dead", 20);
  Carga(b1, b2, "G", "Dead", 20);
  Vista.VectorVista1 = {0, 0, 1};
  for (Aponta e = ListaModelo; e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Pontos1.z == 3) FimListaSeleccao = AcrescentaNoFim(FimDaLista(ListaSeleccao), *e);
  EXPECT_EQ(EstendeElementos(), "Elements are coplanar or parallel");
  Estrada();
  EXPECT_EQ(passos, efforts);
}

// A floor frame with one bar reaching x = 2e8 m.
TEST_F(ModelosExtremos, FloorFrameWithABarEndFarAway) {
  GeraPorticoBetao(ListaModelo, 1, 1, 1);
  GeraLajes(ListaModelo, 1, 1, 1, 1);
  Aponta fim = AcrescentaBarra(FimDaLista(ListaModelo), {5, 5, 3}, {2e8, 5, 3}, 0.15, 0.003125, 0.001125, 0.0016);
  Aponta b = fim->Last;
  b->Gravar = b->Visivel = b->Calcular = true;
  b->Int[2] = 0.3, b->Int[3] = 0.5, b->Int[10] = 25, b->Int[11] = 400, b->Int[12] = 20;
  FimListaModelo = FimDaLista(ListaModelo);
  Carga({0, 0, 3}, {5, 0, 3}, "G", "Dead", 20);
  Estrada();
  EXPECT_EQ(passos, efforts);
}

// Documents with values beyond reason, as the program's users left them, with the
// options they ran under: each runs its road to the end in a moment, with no
// number that is not finite anywhere (a roll of 1.7e308 degrees, a floor load
// reaching y = 1.7e308, a beam 7.7e304 m high whose anchorage filled the memory).
TEST_F(ModelosExtremos, DocumentsWithValuesBeyondReason) {
  struct Caso {
    const char* documento;
    int dmax, dmin, estribo, recobrimento;
    const char* mensagem;  // expected among the messages (empty: none in particular)
  };
  const Caso casos[] = {
      {"prepare-nonfinite-a.trx", 25, 10, 6, 25, ""},
      {"prepare-nonfinite-b.trx", 32, 25, 12, 34, ""},
      {"design-anchorage-grows.trx", 20, 6, 6, 46, "Element 19 with a section side over 100 m, not designed!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    caixas.mensagens.clear();
    passos.clear();
    prensas.clear();
    DiametroMaximo = c.dmax, DiametroMinimo = c.dmin, DiametroMinimoEstribo = c.estribo, Recobrimento = c.recobrimento;
    JanelaDocumento j;
    j.Titulo = TitulosForms[1];
    ASSERT_TRUE(ComandoAbrir(j, QStringLiteral(TRELIX_TESTS_DIR "/support/casos/") + c.documento));
    const double t0 = SegundosCpu();
    Estrada();
    EXPECT_LT(SegundosCpu() - t0, 3.0);
    EXPECT_EQ(passos.mid(0, 3), efforts);
    if (*c.mensagem) {
      EXPECT_TRUE(caixas.mensagens.contains(c.mensagem)) << caixas.mensagens.join("\n").toStdString();
    }
  }
  DiametroMaximo = 25, DiametroMinimo = 10, DiametroMinimoEstribo = 6, Recobrimento = 25;
}

// A floor load of 1.7e308 kN/m2 would overflow on its way to the grillage: Prepare
// names the load and stops before, and no record is left holding it.
TEST_F(ModelosExtremos, PrepareStopsAtALoadThatOverflows) {
  JanelaDocumento j;
  j.Titulo = TitulosForms[1];
  ASSERT_TRUE(ComandoAbrir(j, QStringLiteral(TRELIX_TESTS_DIR "/support/casos/prepare-nonfinite-b.trx")));
  for (Aponta e = ListaModelo; e->Next; e = e->Next)
    if (e->Tipos == CargasLaje) {
      e->Pontos1.y = 0;
      e->Int[1] = e->Int[2] = 1.7e308;
    }
  Estrada();
  EXPECT_TRUE(passos.isEmpty());
  EXPECT_FALSE(EstruturaPreparada);
  const QStringList ditas = caixas.mensagens.filter(
      QRegularExpression("^The floor load \"Q\" on the floor \"L1\" \\(record \\d+ of the calculation list\\) holds 1\\.7e\\+308, beyond "
                         "1e\\+06 kN/m2: check its values! The structure is not prepared\\.$"));
  EXPECT_EQ(ditas.size(), 1) << caixas.mensagens.join("\n").toStdString();
}

// The pressure of a floor load between two points whose squared distance overflows,
// by hand: constant 3 kN/m2 stays 3; from 0 to 10 kN/m2 it is 10 at the second point
// and, half way along the line, 5.
TEST(PressaoLaje, PointsFarApartKeepTheLinearLaw) {
  const Ponto Q1{0, 1.7e308, 3}, Q2{5, 4, 3};
  EXPECT_EQ(PressaoLaje(Q1, Q2, 3, 3, {2, 2, 3}), 3.0);
  EXPECT_DOUBLE_EQ(PressaoLaje(Q1, Q2, 0, 10, Q2), 10.0);
  EXPECT_DOUBLE_EQ(PressaoLaje(Q1, Q2, 0, 10, {2.5, 0.85e308, 3}), 5.0);
}

// A beam typed 1e300 m wide: the frame design names it and goes on, in a moment.
TEST_F(ModelosExtremos, BeamOfAbsurdWidthIsNamedNotDesigned) {
  Portico(20);
  for (Aponta e = ListaModelo; e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Beam") e->Int[2] = 1e300;
  Estrada();
  EXPECT_EQ(passos, efforts);
  EXPECT_TRUE(caixas.mensagens.contains("Element 3 with a section side over 100 m, not designed!"))
      << caixas.mensagens.join("\n").toStdString();
}

// Every bar shorter than the check allows: Prepare erases them all and says so, and
// the structure is not prepared, so that Rigidity and Effort are refused.
TEST_F(ModelosExtremos, NoBarLeftAfterPrepare) {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  Aponta fim = AcrescentaBarra(FimDaLista(ListaModelo), {0, 0, 0}, {0, 0, 1e-6}, 0.09, 0.000675, 0.000675, 0.00114);
  fim = AcrescentaBarra(fim, {2, 0, 0}, {2, 0, 1e-6}, 0.09, 0.000675, 0.000675, 0.00114);
  AcrescentaApoio(fim, {0, 0, 0}, fixo);
  for (Aponta e = ListaModelo; e->Next; e = e->Next) e->Gravar = e->Visivel = e->Calcular = true;
  FimListaModelo = FimDaLista(ListaModelo);
  Estrada();
  EXPECT_TRUE(passos.isEmpty());
  EXPECT_TRUE(caixas.mensagens.contains("No element left to calculate: every bar was erased by Structure Prepare!"))
      << caixas.mensagens.join("\n").toStdString();
  EXPECT_FALSE(EstruturaPreparada);
  EXPECT_EQ(RecusaBotao(BotaoAnalise::Rigidez), "Please Press Prepare Structure!");
  EXPECT_EQ(RecusaBotao(BotaoAnalise::Esforcos), "Please Press Rigidity!");
}

}  // namespace
