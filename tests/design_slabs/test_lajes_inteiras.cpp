// Whole floors checked as the engineer who signs them would: a concrete frame with a
// solid, a ribbed and a joist floor analysed for one case and for the envelope, then
// every sample of every designed strip against the steel laid through it, every bar
// inside its concrete with the cover, and every joist along the span inside its floor.
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Dxf.h"
#include "design_slabs/core/ArmadurasLaje.h"
#include "design_slabs/core/DimPlacas.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "design_slabs/core/VigotasLaje.h"
#include "support/CalculoTeste.h"
#include "support/LeitorDxf.h"
#include "support/TextosSobrepostosDxf.h"
#include "support/ModeloDimensionamento.h"
#include "support/ModeloTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

struct TipoLaje {
  const char* tipo;
  const char* produto;
  double h, direccoes;
};
// One floor of each kind on the bays of a 2 x 2 bay frame (5 m bays, 3 m story).
const TipoLaje Tipos[4] = {
    {"Maciça", "", 0.20, 2},
    {"Nervurada Bloco Amovivel", "Nervurada BA68x25xN15xH30", 0.30, 2},
    {"Vigota Simples", "V3-48x12-15", 0.20, 2},  // a two-way mesh: the joists still span one way
    {"Maciça", "", 0.20, 2},
};

// What the check found: samples short of steel, points outside the concrete.
struct Achado {
  int amostras = 0, barras = 0, reforcos = 0, vigotas = 0;
  QStringList curtas, fora, juntas;
};

class LajesInteiras : public CalculoPlacasTeste {
 protected:

  static void Modelo() {
    GeraPorticoBetao(ListaModelo, 2, 2, 1);
    for (Aponta e = ListaModelo; e && e->Next; e = e->Next)
      if (e->Tipos == Elmnt) e->Texto[4] = "1";  // the story
    Aponta fim = FimDaLista(ListaModelo);
    int k = 0;
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        const TipoLaje& t = Tipos[k];
        const Strng nome(QStringLiteral("L%1").arg(++k));
        const double x = 5.0 * i, y = 5.0 * j;
        const Ponto c[4] = {{x, y, 3}, {x + 5, y, 3}, {x + 5, y + 5, 3}, {x, y + 5, 3}};
        for (int a = 0; a < 4; ++a) {
          Apontar e;
          e.Tipos = Lajes;
          e.Gravar = e.Visivel = e.Calcular = true;
          e.Pontos1 = c[a];
          e.Pontos2 = c[(a + 1) % 4];
          e.Texto[1] = nome;
          e.Int[13] = e.Int[15] = 10;
          e.Int[14] = e.Int[16] = 0.2;
          if (a == 0) {
            e.Int[1] = t.h, e.Int[2] = t.direccoes, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1;
            e.Int[7] = 6000, e.Int[8] = 3e7, e.Int[11] = 435, e.Int[12] = 20;
            e.Texto[3] = t.tipo;
            e.Texto[4] = t.produto;
            e.Texto[5] = "0";
          }
          fim = AcrescentaNoFim(fim, e);
        }
        Apontar q;
        q.Tipos = CargasLaje;
        q.Gravar = q.Visivel = q.Calcular = true;
        q.Pontos1 = c[0];
        q.Pontos2 = c[2];
        q.Texto[1] = nome;
        q.Texto[2] = "Q";
        q.Texto[3] = "Live";
        q.Int[1] = q.Int[2] = 40;  // heavy enough for added bars over the supports and spans
        fim = AcrescentaNoFim(fim, q);
      }
    FimListaModelo = fim;
  }

  // The n-th bar of the calculation list (its bar number).
  static std::vector<Aponta> Barras() {
    std::vector<Aponta> v{nullptr};
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt) v.push_back(r);
    return v;
  }

  // Strips named at the press's end as ones whose peak no bars can cover are not
  // checked for their steel.
  static Achado Verifica(const QStringList& caixa) {
    Achado ach;
    const std::vector<Aponta> barras = Barras();
    std::map<int, std::vector<Armadura>> porFaixa;
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) porFaixa[a->n].push_back(a);
    const double c = RecobrimentoLaje / 1000.0;
    // The building's outer faces: the edge beams (0.3 wide) around 0..10 m.
    const double bordaMin = -0.15 + c, bordaMax = 10.15 - c;
    ContextoFaixas contexto(ListaCalculo);
    // (A copy: walking a strip again may add its lines to the list.)
    const QStringList linhas = EstadoJanelaPlacas.ListBox1;
    for (const QString& l : linhas) {
      if (!l.startsWith(QStringLiteral("Elemento="))) continue;
      const int NS = l.section('=', 1, 1).section(',', 0, 0).toInt();
      if (caixa.contains(QStringLiteral("Slab %1 element %2 with insufficient refinforcement!")
                             .arg(barras.at(std::size_t(NS))->Texto[1].toQString())
                             .arg(NS)))
        continue;
      Aponta S = barras.at(std::size_t(NS));
      const QString produto = TipoDeLaje(S->Texto[1].toQString());
      double bw = S->Int[2], Delta = 0;
      if (produto.contains(QLatin1String("Nervurada"))) VerificaDeltaFaixa(*S, bw, Delta);
      MTX3D A;
      double H = 0, V = 0;
      ProjectaFaixa(*S, A, H, V);
      const Ponto a = Linha(A, 1), e2 = Linha(A, 2), e3 = Linha(A, 3);
      const std::vector<Armadura>& suas = porFaixa[NS];
      // The samples of the strip, as the design walked them.
      NovaListaPontosDimensionamento();
      PontoDimensionamento* sentinela = ListaPontosDimensionamento;
      PercorreFaixa(S, sentinela, A, 0.1, A);
      for (PontoDimensionamento* p = ListaPontosDimensionamento; p && p->Next; p = p->Next) {
        ++ach.amostras;
        // The middle of the sample's stretch; the stretch of 1 mm past the strip's
        // end is read at the end it snaps back to.
        const bool fim = Distancia(p->PontoSeccao, p->PontoFim) < 0.01;
        const double s = Escalar(fim ? p->PontoFim : Vezes(Mais(p->PontoSeccao, p->PontoFim), 0.5), a);
        const double folga = fim ? 1e-6 : -1e-9;
        double inferior = 0, superior = 0;
        for (Armadura b : suas) {
          if (b->Dn <= 0 || (b->Tipo1 != T_P3 && b->Tipo1 != T_N3)) continue;
          const double s1 = Escalar(b->P1, a), s2 = Escalar(b->P2, a);
          if (s <= std::min(s1, s2) - folga || s >= std::max(s1, s2) + folga) continue;
          const double area = std::numbers::pi * b->Dn * b->Dn / 400.0;
          (b->Tipo1 == T_P3 ? inferior : superior) += area;
        }
        const auto falta = [&](const char* face, double requerida, double colocada) {
          if (colocada + 1e-6 < requerida)
            ach.curtas << QStringLiteral("%1 bar %2 at (%3, %4): %5 needs %6, has %7")
                              .arg(S->Texto[1].toQString())
                              .arg(NS)
                              .arg(p->PontoSeccao.x)
                              .arg(p->PontoSeccao.y)
                              .arg(face)
                              .arg(requerida)
                              .arg(colocada);
        };
        falta("bottom", p->AsN3, inferior);
        falta("top", p->AsP3, superior);
      }
      // Two bars of one face overlapping along the strip stand at least max(D, 20 mm)
      // clear of each other across it, unless they lap on one line (the anchorages of
      // two zones' bars running into each other).
      for (std::size_t i = 0; i < suas.size(); ++i)
        for (std::size_t j = i + 1; j < suas.size(); ++j) {
          const Armadura p = suas[i], q = suas[j];
          if (p->Dn <= 0 || q->Dn <= 0 || p->Tipo1 != q->Tipo1 || (p->Tipo1 != T_P3 && p->Tipo1 != T_N3)) continue;
          const double p1 = Escalar(p->P1, a), p2 = Escalar(p->P2, a), q1 = Escalar(q->P1, a), q2 = Escalar(q->P2, a);
          if (std::min(std::max(p1, p2), std::max(q1, q2)) - std::max(std::min(p1, p2), std::min(q1, q2)) <= 1e-6)
            continue;
          const double lado = std::fabs(Escalar(Menos(p->P1, q->P1), e2));
          if (lado < 1e-6) continue;
          const double livre = lado - (p->Dn + q->Dn) / 2000.0;
          if (livre < std::max({p->Dn, q->Dn, 20}) / 1000.0 - 1e-9)
            ach.juntas << QStringLiteral("%1 bar %2: %3 and %4 mm bars %5 mm clear")
                              .arg(S->Texto[1].toQString())
                              .arg(NS)
                              .arg(p->Dn)
                              .arg(q->Dn)
                              .arg(livre * 1000);
        }
      // Every point of every bar inside the concrete, with the cover to its surface.
      const double h = S->Int[3];
      // A rib stands on its line, or against the floor's edge inside the floor where
      // that edge lies nearer than half the rib.
      double borda0 = INFINITY, borda1 = -INFINITY;
      for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
        if (r->Tipos == Lajes && r->Texto[1] == S->Texto[1])
          for (const Ponto& P : {r->Pontos1, r->Pontos2}) {
            borda0 = std::min(borda0, Escalar(P, e2));
            borda1 = std::max(borda1, Escalar(P, e2));
          }
      const double nervura = std::clamp(Escalar(S->Pontos1, e2), borda0 + bw / 2, borda1 - bw / 2);
      for (Armadura b : suas) {
        if (b->Dn <= 0 || (b->Tipo1 != T_P3 && b->Tipo1 != T_N3)) continue;
        ++ach.barras;
        ach.reforcos += b->Tipo2 == T_Calculo;
        const double r = b->Dn / 2000.0;
        std::vector<Ponto> pontos{b->P1, b->P2};
        for (Amarracao m : {b->AmarrarP1, b->AmarrarP2})
          for (; m && m->Next; m = m->Next) pontos.push_back(m->P);
        for (const Ponto& Q : pontos) {
          double excesso = std::fabs(Escalar(Menos(Q, S->Pontos1), e3)) + r - (h / 2 - c);
          for (double u : {Q.x, Q.y}) excesso = std::max({excesso, bordaMin - (u - r), (u + r) - bordaMax});
          // A ribbed floor's bottom bars lie in the rib.
          if (bw < S->Int[2] && b->Tipo1 == T_P3)
            excesso = std::max(excesso, std::fabs(Escalar(Q, e2) - nervura) + r - (bw / 2 - c));
          if (excesso > 1e-6)
            ach.fora << QStringLiteral("%1 bar %2 (%3 mm) point (%4, %5, %6) %7 mm out")
                            .arg(S->Texto[1].toQString())
                            .arg(NS)
                            .arg(b->Dn)
                            .arg(Q.x)
                            .arg(Q.y)
                            .arg(Q.z)
                            .arg(excesso * 1000);
        }
      }
    }
    // Joists: inside their floor, along its span (x), laid once each.
    for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
      if (a->Tipo1 != T_VG) continue;
      ++ach.vigotas;
      const double L = Distancia(a->P1, a->P2);
      const bool ao_longo = L > 0 && std::fabs(a->P2.x - a->P1.x) / L > 0.99;
      const bool dentro = std::min(a->P1.y, a->P2.y) > 5 && std::max(a->P1.y, a->P2.y) < 10 &&
                          std::min(a->P1.x, a->P2.x) > -1e-9 && std::max(a->P1.x, a->P2.x) < 5 + 1e-9;
      if (!ao_longo || !dentro)
        ach.fora << QStringLiteral("joist (%1, %2)-(%3, %4)").arg(a->P1.x).arg(a->P1.y).arg(a->P2.x).arg(a->P2.y);
    }
    return ach;
  }

  static QString Resumo(const Achado& a) {
    return QStringLiteral("%1 short, %2 out, %3 too close\n").arg(a.curtas.size()).arg(a.fora.size()).arg(a.juntas.size()) +
           (a.curtas.mid(0, 10) + a.fora.mid(0, 10) + a.juntas.mid(0, 10)).join('\n');
  }
};

TEST_F(LajesInteiras, EveryStripZoneCoveredAndEveryBarInsideItsConcrete) {
  Modelo();
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected crossings
  ASSERT_TRUE(PreparaEstrutura());
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  GravaCombinacao({}, Combinacao{"C2", {"1.0", "0", "0", "0"}, {"", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  for (const char* estado : {"single case", "envelope"}) {
    if (QString(estado) == "single case") {
      ASSERT_TRUE(CalculaEsforcosCasoUnico());
      EsforcosCalculados = true;  // as the toolbar's Effort records it
    } else {
      ASSERT_GT(Envolvente(), 0);
      EnvolventeCalculada = true;
    }
    ASSERT_TRUE(ResultadosPlacasDisponiveis());
    EstadoJanelaPlacas.ListBox1.clear();  // as the window's press starts its list
    DimensionaPlacas(150);
    const Achado a = Verifica(caixas.Mensagens());
    EXPECT_GT(a.amostras, 1000) << estado;
    EXPECT_GT(a.barras, 100) << estado;
    EXPECT_GT(a.reforcos, 0) << estado;
    // The joist floor L3 (x 0..5, y 5..10): joists 0.6 m apart along x only,
    // floor(5 / 0.6) = 8 of them.
    EXPECT_EQ(a.vigotas, 8) << estado;
    EXPECT_TRUE(a.curtas.isEmpty() && a.fora.isEmpty() && a.juntas.isEmpty()) << estado << ": " << Resumo(a).toStdString();
  }
}

// The written slab plan can be read: one title pair per floor, no text over another,
// and text high enough for the plan's size (a hundred and fiftieth of its larger side).
TEST_F(LajesInteiras, WrittenSlabPlanHasOneTitlePerFloorAndNoTextOverAnother) {
  Modelo();
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  GravaCombinacao({}, Combinacao{"C1", {"1.35", "1.5", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_GT(Envolvente(), 0);
  EnvolventeCalculada = true;
  ASSERT_TRUE(ResultadosPlacasDisponiveis());
  DimensionaPlacas(150);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Placas, ListaCalculo, FolhasPlacas, {}, mensagens);
  QFile ficheiro(PastaTemporaria + "FileProject01_Plate_2D_1.dxf");
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  const FicheiroDxf f = LeDxf(ficheiro.readAll());
  ASSERT_TRUE(f.erro.isEmpty()) << f.erro.toStdString();
  const SobreposicaoTextos t = SobreposicaoTextosDxf(f);
  std::map<std::string, int> titulos;
  int pisos = 0, rotulos = 0, contadas = 0;
  for (const CaixaTextoDxf& c : CaixasTextosDxf(f)) {
    if (c.texto.rfind("Laje : ", 0) == 0) ++titulos[c.texto];
    pisos += c.texto.rfind("Laje Piso : ", 0) == 0;
    if (c.texto.find("L(Lt)=") == std::string::npos) continue;
    ++rotulos;
    contadas += std::stoi(c.texto);  // "12f10 L(Lt)=...": twelve equal bars side by side
  }
  // Every bar drawn is counted by one label.
  int desenhadas = 0;
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next)
    desenhadas += a->Tipo1 == T_P3 || a->Tipo1 == T_P2 || a->Tipo1 == T_N3 || a->Tipo1 == T_N2;
  EXPECT_EQ(contadas, desenhadas);
  EXPECT_EQ(titulos.size(), 4u);  // "Laje : " and "Laje Piso : " once for each of the four floors
  for (const auto& [texto, n] : titulos) EXPECT_EQ(n, 1) << texto;
  EXPECT_EQ(pisos, 4);
  EXPECT_EQ(t.repetidos, 0);
  EXPECT_EQ(t.pares, 0);
  // The plan spans 10.3 m: text at least 10.3 / 150 = 0.069 m high.
  EXPECT_GE(t.alturaMinima, 10.3 / 150 - 1e-9);
  EXPECT_GT(rotulos, 20);
}

// A one-way floor off the grid: x 0.2..4.1, spanning 6 m along y between two lines of
// pinned supports, live 5 kN/m2 and no weight of its own, grid 0.5. Its lines stand
// at x = 0.5 .. 4.0: those inside carry strips 0.5 wide, the one at 0.5 a strip
// 0.15 + 0.25 = 0.40 wide, the one at 4.0 a strip 0.25 + 0.05 = 0.30 wide.
class FaixaForaDaGrelha : public CalculoPlacasTeste {
 protected:
  static constexpr double X0 = 0.2, X1 = 4.1, Y0 = 0.1, Y1 = 6.1, Z = 3, Q = 5;

  static void Modelo() {
    const Ponto c[4] = {{X0, Y0, Z}, {X1, Y0, Z}, {X1, Y1, Z}, {X0, Y1, Z}};
    for (int a = 0; a < 4; ++a) {
      // Edge beams that neither weigh nor twist: the strips span freely between the
      // supports.
      Apontar v = RegistoModelo(Elmnt, c[a], c[(a + 1) % 4]);
      v.Int[2] = 0.3, v.Int[3] = 0.5, v.Int[4] = 0.15, v.Int[5] = v.Int[6] = 0.003;
      v.Int[7] = 30, v.Int[8] = 12.5, v.Int[9] = 1e-9, v.Int[11] = 435, v.Int[12] = 20;
      v.Texto[2] = "RC Beam";
      v.Texto[4] = "1";
      Poe(v);
      Apontar e = RegistoModelo(Lajes, c[a], c[(a + 1) % 4], "L1");
      e.Int[13] = e.Int[15] = 10;
      e.Int[14] = e.Int[16] = 0.2;
      if (a == 0) {
        e.Int[1] = 0.2, e.Int[2] = 1, e.Int[3] = 1, e.Int[4] = 0, e.Int[5] = 0, e.Int[6] = 1;
        e.Int[7] = 6000, e.Int[8] = 3e7, e.Int[11] = 435, e.Int[12] = 20;
        e.Texto[3] = "Maciça";
        e.Texto[5] = "0";
      }
      Poe(e);
    }
    // The two edges across the span rest on pinned supports.
    for (double y : {Y0, Y1}) {
      Apontar a = RegistoModelo(ApoC, {X0, y, Z}, {X1, y, Z});
      a.Int[1] = a.Int[2] = a.Int[3] = 1;
      Poe(a);
    }
    Apontar q = RegistoModelo(CargasLaje, c[0], c[2], "L1");
    q.Texto[2] = "Q";
    q.Texto[3] = "Live";
    q.Int[1] = q.Int[2] = Q;
    Poe(q);
  }

  // The first bar of the strip on the line x: the interior bar leaving an edge
  // across the span.
  static Aponta Faixa(double x) {
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Elmnt && r->Texto[3] == "N Contorno" && std::fabs(r->Pontos1.x - x) < 1e-6 &&
          std::fabs(r->Pontos2.x - x) < 1e-6 && (std::fabs(r->Pontos1.y - Y0) < 1e-6 || std::fabs(r->Pontos1.y - Y1) < 1e-6))
        return r;
    return nullptr;
  }
};

TEST_F(FaixaForaDaGrelha, EachStripDesignedOnItsTrueWidthWithItsBarsInsideTheFloor) {
  RecobrimentoLaje = 25;
  DiametroMinimoLaje = 10;
  DiametroMaximoLaje = 25;
  EspacamentoMinimoLaje = 75;
  Modelo();
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  ASSERT_TRUE(PreparaEstrutura());
  GravaCombinacao({}, Combinacao{"C1", {"0", "1", "0", "0"}, {"Q", "", ""}});
  ASSERT_TRUE(ExecutaRigidez());
  ASSERT_TRUE(CalculaEsforcosCasoUnico());
  EsforcosCalculados = true;
  ASSERT_TRUE(ResultadosPlacasDisponiveis());

  // By hand, per metre of floor: M = q L^2 / 8 = 5 x 36 / 8 = 22.5 kNm/m; on d = 0.2 -
  // (25 + 25/2) mm = 0.1625 m, fcd 20 MPa, fsyd 435 MPa: mu = 22.5 / (0.1625^2 x
  // 20000) = 0.042604, As = mu (1 + mu) d fcd / fsyd = 3.3186 cm2/m.
  const double Mm = 22.5, Asm = 3.3186;
  struct Linha {
    double x, b;
  };
  for (const Linha& l : {Linha{0.5, 0.40}, Linha{1.0, 0.5}, Linha{2.5, 0.5}, Linha{4.0, 0.30}}) {
    SCOPED_TRACE("line x = " + std::to_string(l.x));
    Aponta S = Faixa(l.x);
    ASSERT_NE(S, nullptr);
    MTX3D A;
    double H = 0, V = 0;
    ProjectaFaixa(*S, A, H, V);
    NovaListaPontosDimensionamento();
    PontoDimensionamento* sentinela = ListaPontosDimensionamento;
    PercorreFaixa(S, sentinela, A, 0.1, A);
    double M = 0, As = 0, b = 0;
    for (PontoDimensionamento* p = ListaPontosDimensionamento; p && p->Next; p = p->Next) {
      M = std::max(M, p->MomentoFaixa3());
      As = std::max(As, p->AsN3);
      b = p->BBarra;
    }
    EXPECT_NEAR(b, l.b, 1e-9);
    EXPECT_NEAR(M / b, Mm, 0.01 * Mm);
    EXPECT_NEAR(As / b, Asm, 0.01 * Asm);
  }

  // Designed: every bottom bar inside the floor at the cover, the strips' standard
  // bars side by side at the floor's spacing, none twice, and each strip's bottom
  // steel at midspan at least what its width needs.
  DimensionaPlacas(150);
  const double c = RecobrimentoLaje / 1000.0;
  std::map<int, double> meioVao;
  std::vector<double> base;
  int n = 0;
  for (Armadura a = ListaArmadurasPlacas; a && a->Next; a = a->Next) {
    if (a->Dn <= 0 || a->Tipo1 != T_P3) continue;
    ++n;
    const double r = a->Dn / 2000.0;
    for (const Ponto& P : {a->P1, a->P2}) {
      EXPECT_GE(P.x - r, X0 + c - 1e-6) << "bar of strip " << a->n << " at x " << P.x;
      EXPECT_LE(P.x + r, X1 - c + 1e-6) << "bar of strip " << a->n << " at x " << P.x;
    }
    if (a->Tipo2 == T_Construtiva) base.push_back(a->P1.x);
    const double y = 0.5 * (Y0 + Y1);
    if (std::min(a->P1.y, a->P2.y) <= y && std::max(a->P1.y, a->P2.y) >= y)
      meioVao[a->n] += std::numbers::pi * a->Dn * a->Dn / 400.0;
  }
  EXPECT_GT(n, 8);
  std::sort(base.begin(), base.end());
  for (std::size_t i = 1; i < base.size(); ++i) EXPECT_NEAR(base[i] - base[i - 1], 0.2, 1e-6) << base[i];
  std::vector<Aponta> barras{nullptr};  // by bar number
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt) barras.push_back(r);
  for (const auto& [NS, area] : meioVao) {
    const double b = barras.at(std::size_t(NS))->Int[2];
    EXPECT_GE(area, Asm * b * 0.99) << "strip " << NS << " of width " << b;
  }
}

}  // namespace
