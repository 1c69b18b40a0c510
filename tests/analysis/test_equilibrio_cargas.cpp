// Load balance of a prepared frame with floors: for the single case and every
// combination state, the support reactions and the loads the engineer gave
// (bar and nodal loads as drawn, floor loads and floor weight over each floor's
// area, the bars' own weight, the earthquake loads) sum to zero, forces and
// moments about the origin.
#include "analysis/core/CargasSismo.h"
#include "analysis/core/CombinacoesCarga.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/Envolvente.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Reaccoes.h"
#include "support/AnaliseTeste.h"
#include "support/CaixasTeste.h"
#include "support/ModeloTeste.h"
#include "support/ResultanteCarga.h"
#include "workspace/core/Auxiliares.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Laje {
  const char* nome;
  std::vector<Ponto> pts;
  double direccoes;
  Ponto centro;
};

// 2 x 2 bays of 3 x 2 m, 3 m high, fixed at the base; floors at z = 3: two-way,
// one-way and one drawn clockwise; a 3 m beam drawn over two shorter ones (one of
// them rolled) carrying a load at 60 degrees.
class EquilibrioCargas : public TesteAnalise {
 protected:
  static constexpr double H = 3, PesoLaje = 5, PressaoQ = 3;
  const std::vector<Laje> lajes = {
      {"L1", {{0, 0, H}, {3, 0, H}, {3, 2, H}, {0, 2, H}}, 2, {1.5, 1, H}},
      {"L2", {{3, 0, H}, {6, 0, H}, {6, 2, H}, {3, 2, H}}, 1, {4.5, 1, H}},
      {"L3", {{0, 2, H}, {0, 4, H}, {3, 4, H}, {3, 2, H}}, 2, {1.5, 3, H}},  // clockwise
  };

  static Apontar Barra(Ponto a, Ponto b, double A, double I2, double I3, double ang = 0) {
    Apontar e = RegistoModelo(Elmnt, a, b);
    e.Ang = ang;
    e.Int[2] = 0.3, e.Int[3] = 0.5, e.Int[4] = A, e.Int[5] = I2, e.Int[6] = I3;
    e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = 25;
    e.Texto[2] = "RC Beam";
    e.Texto[4] = "1";
    return e;
  }
  static void Viga(Ponto a, Ponto b, double ang = 0) { Poe(Barra(a, b, 0.15, 0.003125, 0.001125, ang)); }
  static Apontar Distribuida(Ponto a, Ponto b, const char* nome, const char* tipo, std::vector<double> q) {
    Apontar c = RegistoModelo(Cargas, a, b, nome);
    c.Texto[2] = tipo;
    for (std::size_t k = 0; k < q.size(); ++k) c.Int[k + 1] = q[k];
    return c;
  }
  static Apontar Nodal(Ponto p, const char* nome, const char* tipo, std::vector<double> f) {
    Apontar c = RegistoModelo(Pontual, p, p, nome);
    c.Texto[2] = tipo;
    for (std::size_t k = 0; k < f.size(); ++k) c.Int[k + 1] = f[k];
    return c;
  }

  void Modelo() {
    for (double x : {0.0, 3.0, 6.0})
      for (double y : {0.0, 2.0, 4.0}) {
        Poe(Barra({x, y, 0}, {x, y, H}, 0.09, 0.000675, 0.000675));
        Apontar s = RegistoModelo(Apoio, {x, y, 0}, {x, y, 0});
        for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
        Poe(s);
      }
    for (double y : {0.0, 2.0}) Viga({0, y, H}, {3, y, H}), Viga({3, y, H}, {6, y, H});
    Viga({0, 4, H}, {3, 4, H});
    for (double x : {0.0, 3.0, 6.0}) Viga({x, 0, H}, {x, 2, H}), Viga({x, 2, H}, {x, 4, H});
    // Drawn over two pieces, one of them rolled.
    Viga({3, 4, H}, {6, 4, H});
    Viga({3, 4, H}, {4.5, 4, H});
    Viga({4.5, 4, H}, {6, 4, H}, 30);
    Poe(Distribuida({3, 4, H}, {6, 4, H}, "G1", "Dead", {10, 10, 0, 0, 0, 0, 60, 90}));
    Poe(Distribuida({0, 4, H}, {3, 4, H}, "G2", "Dead", {0, 10, 0, 0, 1, 2, 90, 90}));  // an edge beam of L3
    Poe(Distribuida({0, 0, 0}, {0, 0, H}, "W", "Wind", {0, 0, 2, 4, 0, 0, 90, 90}));
    Poe(Nodal({6, 4, H}, "Q", "Live", {0, 0, -20}));
    Poe(Nodal({0, 4, H}, "W", "Wind", {5, 0, 0, 0, 0, 1}));
    for (const Laje& l : lajes) {
      for (std::size_t i = 0; i < l.pts.size(); ++i) {
        Apontar e = RegistoModelo(Lajes, l.pts[i], l.pts[(i + 1) % l.pts.size()], l.nome);
        if (i == 0) {
          e.Int[1] = 0.2, e.Int[2] = l.direccoes, e.Int[3] = 1, e.Int[4] = 0, e.Int[5] = PesoLaje;
          e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3.0e7, e.Int[12] = 20;
          e.Texto[3] = "Maciça";
          e.Texto[5] = "0";
        }
        Poe(e);
      }
      Apontar q = RegistoModelo(CargasLaje, l.pts[0], l.pts[1], l.nome);
      q.Texto[2] = "Q";
      q.Texto[3] = "Live";
      q.Int[1] = q.Int[2] = PressaoQ;
      Poe(q);
    }
  }

  // The loads as given, each times factor(type, name).
  Torsor Aplicadas(const std::function<double(const Strng&, const Strng&)>& factor, double& escala) const {
    Torsor t;
    escala = 0;
    const auto junta = [&](const Torsor& c, double f) {
      t += c * f;
      for (double v : c.F) escala += std::fabs(f * v);
    };
    for (Aponta p = ListaModelo; p->Next; p = p->Next)
      if (p->Tipos == Cargas || p->Tipos == Pontual) junta(ResultanteCarga(*p), factor(p->Texto[2], p->Texto[1]));
    const double pp = factor(Strng("Dead"), Strng("PP"));
    for (const Laje& l : lajes) {
      junta(ForcaEm(l.centro, {0, 0, -PressaoQ * 6}), factor(Strng("Live"), Strng("Q")));
      junta(ForcaEm(l.centro, {0, 0, -PesoLaje * 6}), pp);
    }
    // The bars' own weight: every bar of the prepared structure but the floor strips.
    for (Aponta b = ListaCalculo; b->Next; b = b->Next)
      if (b->Tipos == Elmnt && !(b->Texto[3] == "N Contorno")) {
        const Ponto m{(b->Pontos1.x + b->Pontos2.x) / 2, (b->Pontos1.y + b->Pontos2.y) / 2,
                      (b->Pontos1.z + b->Pontos2.z) / 2};
        junta(ForcaEm(m, {0, 0, -b->Int[4] * b->Int[10] * DeterminaDistancia(b->Pontos1, b->Pontos2)}), pp);
      }
    for (Aponta p = ListaCalculo; p->Next; p = p->Next)
      if (p->Tipos == Pontual && p->Texto[1] == "Sism~1") junta(ResultanteCarga(*p), factor(p->Texto[2], p->Texto[1]));
    return t;
  }

  void ExpectEquilibrio(const MTRZ_Type2& esforcos, const std::function<double(const Strng&, const Strng&)>& factor,
                        const std::string& que) {
    double escala = 0;
    Torsor soma = Aplicadas(factor, escala);
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, esforcos, false);
    int k = 0;
    for (Aponta a = ListaCalculo; a->Next; a = a->Next) {
      if (a->Tipos != Apoio) continue;
      const auto& r = R[static_cast<std::size_t>(++k)];
      soma += ForcaEm(a->Pontos1, {r[1], r[2], r[3]});
      for (int j = 0; j < 3; ++j) soma.M[j] += r[4 + j];
    }
    ASSERT_GT(escala, 100.0) << que;
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(soma.F[j], 0, 1e-9 * escala) << que << " force " << j;
      EXPECT_NEAR(soma.M[j], 0, 1e-9 * escala * 10) << que << " moment " << j;
    }
  }
  CaixasTeste caixas;
};

struct Comb {
  const char* nome;
  double d, l, w, e;
  const char *viva, *vento, *sismo;
};

TEST_F(EquilibrioCargas, ReactionsBalanceTheLoadsGivenInEveryCaseAndCombinationState) {
  Modelo();
  caixas.RespondeEntrada(QStringLiteral("0.5"));
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected bars
  ASSERT_TRUE(PreparaEstrutura());
  CalculaPesoProprio();
  ASSERT_TRUE(ExecutaRigidez());
  for (int i = 0; i < 4; ++i) caixas.RespondeEntrada(std::nullopt);  // the default coefficients
  CalculaSismo(ListaCalculo, MatrizesT);
  ASSERT_TRUE(caixas.SemRespostas());
  bool sismo = false;
  for (Aponta p = ListaCalculo; p->Next; p = p->Next) sismo = sismo || (p->Tipos == Pontual && p->Texto[1] == "Sism~1");
  ASSERT_TRUE(sismo);

  // The single case: every load at 1.
  ASSERT_TRUE(CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras));
  ExpectEquilibrio(EsforcosBarras, [](const Strng&, const Strng&) { return 1.0; }, "single case");

  const Comb combs[] = {
      {"C1", 1.35, 1.5, 0, 0, "Q", "", ""},
      {"C2", 1, 0.3, 0, 1, "Q", "", "Sism~1"},
      {"C3", 1, 0, 1.5, 0, "", "W", ""},
  };
  for (const Comb& c : combs) {
    const auto texto = [](double v) { return QString::number(v); };
    GravaCombinacao({},
                    Combinacao{c.nome, {texto(c.d), texto(c.l), texto(c.w), texto(c.e)}, {c.viva, c.vento, c.sismo}});
  }
  ASSERT_EQ(Envolvente(), 3);
  for (std::size_t i = 0; i < 3; ++i) {
    const Comb& c = combs[i];
    for (int s = 1; s <= 2; ++s) {
      const auto factor = [&](const Strng& tipo, const Strng& nome) {
        if (tipo == "Dead") return s == 1 ? 1.0 : c.d;
        if (s == 1) return 0.0;
        const bool nomeada = nome == c.viva || nome == c.vento || nome == c.sismo;
        if (!nomeada) return 0.0;
        return tipo == "Live" ? c.l : tipo == "Wind" ? c.w : tipo == "Seismic" ? c.e : 0.0;
      };
      ExpectEquilibrio(EsforcosCombinacoes[i + 1][static_cast<std::size_t>(s)], factor,
                       std::string(c.nome) + " state " + std::to_string(s));
    }
  }
}


// ---- Floors reaching the supports whole ----

struct CasoLaje {
  const char* nome;
  std::vector<Ponto> pts;  // the floor's corners in drawing order, at z = 3
  double direccoes = 2, outra = 0;
  const char* delta = "0.5";
  bool soCargas = false;  // allocates its loads only (no grillage, no weight)
  bool vigasContra = false;  // every beam drawn against its floor edge
  Ponto q1{0, 0, 0}, q2{1, 0, 0};
  double p1 = 3, p2 = 3;
  double area = 0, carga = 0;  // m2; kN of the floor load by hand
  // One beam along both bays under the first edge, the floor on the first bay and no
  // column at its corner on that beam.
  bool passaCanto = false;
};

// Each case on columns 3 m high fixed at the base, solved twice: with the floor
// load alone and with the self weight added (the floor's 5 kN/m2 and the bars').
class LajesNosApoios : public TesteAnalise {
 protected:
  static constexpr double H = 3, PesoLaje = 5;
  static Apontar Barra(Ponto a, Ponto b, double A, double I) {
    Apontar e = RegistoModelo(Elmnt, a, b);
    e.Int[2] = 0.3, e.Int[3] = 0.5, e.Int[4] = A, e.Int[5] = I, e.Int[6] = I;
    e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = 25;
    e.Texto[2] = "RC Beam";
    e.Texto[4] = "1";
    return e;
  }
  void Modelo(const CasoLaje& c) {
    const std::size_t n = c.pts.size();
    const auto z = [](Ponto p) { return Ponto{p.x, p.y, H}; };
    std::vector<std::pair<Ponto, Ponto>> vigas;
    std::vector<Ponto> pilares = c.pts;
    for (std::size_t i = 0; i < n; ++i) {
      Ponto a = c.pts[i], b = c.pts[(i + 1) % n];
      if (c.vigasContra) std::swap(a, b);
      vigas.emplace_back(a, b);
    }
    if (c.passaCanto) {  // the floor 0..3 x 0..2, the second bay 3..6
      vigas = {{{0, 0, 0}, {6, 0, 0}}, {{0, 2, 0}, {3, 2, 0}}, {{3, 2, 0}, {6, 2, 0}},
               {{0, 0, 0}, {0, 2, 0}}, {{3, 0, 0}, {3, 2, 0}}, {{6, 0, 0}, {6, 2, 0}}};
      pilares = {{0, 0, 0}, {6, 0, 0}, {0, 2, 0}, {3, 2, 0}, {6, 2, 0}};
    }
    for (const Ponto& p : pilares) {
      Poe(Barra({p.x, p.y, 0}, z(p), 0.09, 0.000675));
      Apontar s = RegistoModelo(Apoio, {p.x, p.y, 0}, {p.x, p.y, 0});
      for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
      Poe(s);
    }
    for (const auto& [a, b] : vigas) Poe(Barra(z(a), z(b), 0.15, 0.003125));
    for (std::size_t i = 0; i < n; ++i) {
      Apontar e = RegistoModelo(Lajes, z(c.pts[i]), z(c.pts[(i + 1) % n]), "L1");
      if (i == 0) {
        e.Int[1] = 0.2, e.Int[2] = c.direccoes, e.Int[3] = 1, e.Int[4] = c.outra, e.Int[5] = PesoLaje;
        e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3.0e7, e.Int[12] = 20;
        e.Texto[3] = "Maciça";
        e.Texto[5] = c.soCargas ? "1" : "0";
      }
      Poe(e);
    }
    Apontar q = RegistoModelo(CargasLaje, z(c.q1), z(c.q2), "L1");
    q.Texto[2] = "Q";
    q.Texto[3] = "Live";
    q.Int[1] = c.p1, q.Int[2] = c.p2;
    Poe(q);
  }
  // Sum of the vertical support reactions of the single case.
  static double Reaccoes() {
    if (!CalculaEsforcos(ListaCalculo, MatrizesT, EsforcosBarras)) return NAN;
    const auto R = ReaccoesApoios(ListaCalculo, MatrizesT, EsforcosBarras, false);
    double s = 0;
    for (std::size_t k = 1; k < R.size(); ++k) s += R[k][3];
    return s;
  }
  // Own weight of the bars that are not floor strips.
  static double PesoBarras() {
    double s = 0;
    for (Aponta b = ListaCalculo; b->Next; b = b->Next)
      if (b->Tipos == Elmnt && !(b->Texto[3] == "N Contorno"))
        s += b->Int[4] * b->Int[10] * DeterminaDistancia(b->Pontos1, b->Pontos2);
    return s;
  }
  CaixasTeste caixas;
};

TEST_F(LajesNosApoios, SupportReactionsAddUpToTheFloorLoadsAndWeightAsDrawn) {
  const std::vector<Ponto> rect = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}};
  const std::vector<Ponto> horario = {{0, 3, 0}, {4, 3, 0}, {4, 0, 0}, {0, 0, 0}};
  const std::vector<Ponto> foraGrelha = {{0.23, 0.41, 0}, {3.53, 0.41, 0}, {3.53, 2.51, 0}, {0.23, 2.51, 0}};
  const std::vector<Ponto> L = {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}};
  const std::vector<Ponto> triangulo = {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}};
  const std::vector<CasoLaje> casos = {
      {.nome = "off the grid, 3.3 x 2.1 at 0.7", .pts = foraGrelha, .delta = "0.7", .area = 6.93, .carga = 20.79},
      {.nome = "3 x 2 at 0.7", .pts = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}, .delta = "0.7", .area = 6,
       .carga = 18},
      {.nome = "triangle at 0.4", .pts = triangulo, .delta = "0.4", .area = 6, .carga = 18},
      {.nome = "L at 0.45", .pts = L, .delta = "0.45", .area = 12, .carga = 36},
      {.nome = "one-way at 0.45", .pts = rect, .direccoes = 1, .delta = "0.45", .area = 12, .carga = 36},
      {.nome = "one-way, other direction, at 0.45", .pts = rect, .direccoes = 1, .outra = 1, .delta = "0.45",
       .area = 12, .carga = 36},
      // The first edge runs against its beam: its first piece is turned to follow it.
      {.nome = "clockwise on beams drawn against it, one-way", .pts = horario, .direccoes = 1, .vigasContra = true,
       .area = 12, .carga = 36},
      {.nome = "clockwise on beams drawn against it, two-way", .pts = horario, .vigasContra = true, .area = 12,
       .carga = 36},
      // 0 to 4 kN/m2 along x: the mean over the floor is the pressure at its centroid.
      {.nome = "off the grid, pressure 0 to 4 along x", .pts = foraGrelha, .delta = "0.7", .q1 = {0, 0, 0},
       .q2 = {4, 0, 0}, .p1 = 0, .p2 = 4, .area = 6.93, .carga = 6.93 * 1.88},
      // One beam along two bays, no column where the floor's corner lies on it.
      {.nome = "a beam past the corner", .pts = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}, .area = 6, .carga = 18,
       .passaCanto = true},
      {.nome = "allocating, a beam past the corner", .pts = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}},
       .soCargas = true, .area = 6, .carga = 18, .passaCanto = true},
      {.nome = "allocating, pressure 0 to 4 along x", .pts = rect, .soCargas = true, .q1 = {0, 0, 0},
       .q2 = {4, 0, 0}, .p1 = 0, .p2 = 4, .area = 12, .carga = 24},
      {.nome = "allocating L, pressure 0 to 4 along x", .pts = L, .soCargas = true, .q1 = {0, 0, 0},
       .q2 = {4, 0, 0}, .p1 = 0, .p2 = 4, .area = 12, .carga = 8 * 2.0 + 4 * 1.0},
      {.nome = "allocating triangle, pressure 0 to 4 along x", .pts = triangulo, .soCargas = true,
       .q1 = {0, 0, 0}, .q2 = {4, 0, 0}, .p1 = 0, .p2 = 4, .area = 6, .carga = 6 * 4.0 / 3},
  };
  for (const CasoLaje& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    Modelo(c);
    caixas.RespondeEntrada(QString::fromUtf8(c.delta));
    caixas.RespondePergunta(RespostaCaixa::Cancel);  // no search for unconnected bars
    ASSERT_TRUE(PreparaEstrutura());
    for (const QString& m : caixas.Mensagens())
      EXPECT_FALSE(m.contains("rror") || m.contains("without boundary")) << m.toStdString();
    ASSERT_TRUE(ExecutaRigidez());
    const double carga = Reaccoes();
    EXPECT_NEAR(carga, c.carga, 1e-9 * c.carga);
    CalculaPesoProprio();
    const double peso = Reaccoes() - carga - PesoBarras();
    // A floor that only allocates its loads weighs as much, on the bars that carry it.
    EXPECT_NEAR(peso, PesoLaje * c.area, 1e-9 * PesoLaje * c.area);
  }
}

}  // namespace
