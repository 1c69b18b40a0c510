// Self-weight loads: components and angles for level, sloping and vertical bars,
// floors that divide the weight, loads that grow, and the bars left out.
#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "libraries/Desenho.h"
#include "libraries/Geometria.h"
#include "properties/core/CargasLajePP.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

class PesoProprio : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  void TearDown() override {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoWorkspace();
  }
};

Aponta Poe(const Apontar& r) {
  Aponta fim = FimDaLista(ListaCalculo);
  AcrescentaNoFim(fim, r);
  return fim;
}

Apontar Barra(Ponto a, Ponto b, double area, double g, double roll = 0.0, const char* funcao = "RC Beam") {
  Apontar r;
  r.Tipos = Elmnt;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Ang = roll;
  r.Int[4] = area;
  r.Int[10] = g;
  r.Int[1] = 7.0;  // other section values that must not leak into the load
  r.Int[12] = 9.0;
  r.Texto[2] = funcao;
  return r;
}

std::vector<Aponta> CargasPP() {
  std::vector<Aponta> v;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Cargas && p->Texto[1] == "PP") v.push_back(p);
  return v;
}

struct CasoPP {
  const char* nome;
  Ponto a, b;
  double area, g, roll;
  double q3, q2, ang3, ang2;  // worked by hand
};

// Bar (0,0,0)-(4,0,3): axis 1 = (0.8, 0, 0.6), axis 3 at roll 0 = (-0.6, 0, 0.8),
// so beta = asin 0.8 = 53.130 deg, cos beta = 0.6, w = 0.15 x 25 = 3.75.
//  roll 0:  gamma1 = beta, gamma2 = 0 -> q3 = +w, q2 = -0.6 w = -2.25.
//  roll 30: gamma1 = atan(0.8 cos30 / 0.6) = 49.107, gamma2 = atan(0.4 / 0.6) = 33.690,
//           f13 = sqrt(0.36 + 0.75 x 0.64) = sqrt 0.84, f12 = sqrt(0.36 + 0.25 x 0.64) = sqrt 0.52.
// Drawn backwards axis 1 points down (c1 = -0.6): the same shares, negative angles;
// the q2 pair (gamma2 = 0, negative values) lies along the bar pointing down, 180,
// whose supplement is 0, so that its axial share pulls down the bar as the q3 pair's.
// A vertical bar: beta = 0, both pairs -w; pointing down the angles are 180.
// A pair of negative values takes the supplement of its angle (0 -> 180, 180 -> 0),
// so that its axial share, read with the values' sign, still pulls down the bar.
// A level bar along x: axis 3 is vertical, beta = 90 deg; roll 90 turns the weight
// into the q2 pair.
const CasoPP casos[] = {
    {"sloping", {0, 0, 0}, {4, 0, 3}, 0.15, 25, 0, 3.75, -2.25, 53.130102, 180},
    {"sloping roll 30", {0, 0, 0}, {4, 0, 3}, 0.15, 25, 30, 3.75 * std::sqrt(0.84), 3.75 * std::sqrt(0.52), 49.106605,
     33.690068},
    {"sloping backwards", {4, 0, 3}, {0, 0, 0}, 0.15, 25, 0, 3.75, -2.25, -53.130102, 0},
    {"sloping backwards roll 30", {4, 0, 3}, {0, 0, 0}, 0.15, 25, 30, 3.75 * std::sqrt(0.84),
     3.75 * std::sqrt(0.52), -49.106605, -33.690068},
    {"vertical up", {1, 1, 0}, {1, 1, 3}, 0.09, 25, 0, -2.25, -2.25, 180, 180},
    {"vertical down", {1, 1, 3}, {1, 1, 0}, 0.09, 25, 0, -2.25, -2.25, 0, 0},
    {"vertical up roll 45", {1, 1, 0}, {1, 1, 3}, 0.09, 25, 45, -2.25, -2.25, 180, 180},
    {"level", {0, 0, 1}, {5, 0, 1}, 0.2, 25, 0, 5.0, 0.0, 90, 180},
    // The q3 pair is empty (cos 90 deg in doubles on both sides of the arctangent):
    // its angle carries nothing and is not checked.
    {"level roll 90", {0, 0, 1}, {5, 0, 1}, 0.2, 25, 90, 0.0, 5.0, NAN, 90},
    {"level along y", {0, 0, 1}, {0, 5, 1}, 0.2, 25, 0, 5.0, 0.0, 90, 180},
    {"no area", {0, 0, 0}, {4, 0, 3}, 0.0, 25, 0, 0.0, 0.0, 53.130102, 180},
};

TEST_F(PesoProprio, ComponentesEAngulosCalculadosAMao) {
  for (const CasoPP& c : casos) {
    SCOPED_TRACE(c.nome);
    ReiniciaEstadoAnalise();
    Poe(Barra(c.a, c.b, c.area, c.g, c.roll));
    GeraCargasPesoProprio();
    const auto pp = CargasPP();
    ASSERT_EQ(pp.size(), 1u);
    const Apontar& r = *pp[0];
    EXPECT_NEAR(r.Int[1], c.q3, 1e-9);
    EXPECT_NEAR(r.Int[2], c.q3, 1e-9);
    EXPECT_NEAR(r.Int[3], c.q2, 1e-9);
    EXPECT_NEAR(r.Int[4], c.q2, 1e-9);
    if (!std::isnan(c.ang3)) {
      EXPECT_NEAR(r.Int[7], c.ang3, 1e-5);
    }
    EXPECT_NEAR(r.Int[8], c.ang2, 1e-5);
  }
}

TEST_F(PesoProprio, RegistoDaCargaNova) {
  Poe(Barra({0, 0, 0}, {4, 0, 3}, 0.15, 25, 30));
  const int nivel = NivelDesfazer;
  EstruturaPreparada = true;
  GeraCargasPesoProprio();
  EXPECT_EQ(NivelDesfazer, nivel + 2);
  EXPECT_EQ(ListaDesfazer, FimListaDesfazer) << "the calculation list is not journalled";
  const auto pp = CargasPP();
  ASSERT_EQ(pp.size(), 1u);
  const Apontar& r = *pp[0];
  EXPECT_FALSE(r.Gravar);
  EXPECT_FALSE(r.Visivel);
  EXPECT_TRUE(r.Calcular);
  EXPECT_EQ(r.Texto[2], "Dead");
  for (int k = 3; k <= 6; ++k) EXPECT_TRUE(r.Texto[k].empty()) << k;
  EXPECT_EQ(r.Ang, 30.0);
  EXPECT_DOUBLE_EQ(r.Pontos2.x, 4.0);
  EXPECT_DOUBLE_EQ(r.Pontos2.z, 3.0);
  for (int k : {5, 6, 9, 10, 11, 12, 13, 14, 15, 16}) EXPECT_EQ(r.Int[k], 0.0) << k;
  EXPECT_EQ(ListaCalculo->Next->Next, FimDaLista(ListaCalculo)) << "appended after the bar";
}

TEST_F(PesoProprio, SoBarrasQueNaoSaoLaje) {
  Apontar laje = Barra({0, 0, 0}, {1, 0, 0}, 1, 1);
  laje.Texto[1] = "Laje";
  Poe(laje);
  laje.Pontos2 = {2, 0, 0};
  laje.Texto[1] = "laje";
  Poe(laje);
  laje.Pontos2 = {3, 0, 0};
  laje.Texto[1] = "Laje ";
  Poe(laje);
  Apontar apoio = Barra({0, 0, 0}, {0, 0, 0}, 1, 1);
  apoio.Tipos = Apoio;
  Poe(apoio);
  GeraCargasPesoProprio();
  const auto pp = CargasPP();
  ASSERT_EQ(pp.size(), 2u);
  EXPECT_DOUBLE_EQ(pp[0]->Pontos2.x, 2.0);
  EXPECT_DOUBLE_EQ(pp[1]->Pontos2.x, 3.0);
}

TEST_F(PesoProprio, LajeDivideENovaBarraSomaSemDividir) {
  Apontar laje;
  laje.Tipos = Lajes;
  laje.Texto[1] = "RC Beam";
  laje.Int[2] = 2;  // both directions
  Poe(laje);
  laje.Int[2] = 5;  // a later edge of the same name does not count
  Poe(laje);
  // Level bars: q3 = +w, q2 = -w cos 90 (practically 0).
  Poe(Barra({0, 0, 0}, {5, 0, 0}, 0.2, 25));                     // w 5, halved: 2.5
  Poe(Barra({0, 0, 0}, {5, 0, 0}, 0.1, 25));                     // same ends: + 2.5, not halved
  Poe(Barra({0, 0, 0}, {0, 4, 0}, 0.2, 25, 0, "RC Column"));     // no floor of that name: 5
  Poe(Barra({0, 0.0005, 0}, {0, 4.0009, 0}, 0.1, 25, 0, "RC Column"));  // within 0.001 m: + 2.5
  GeraCargasPesoProprio();
  const auto pp = CargasPP();
  ASSERT_EQ(pp.size(), 2u);
  EXPECT_NEAR(pp[0]->Int[1], 5.0, 1e-9);
  EXPECT_NEAR(pp[0]->Int[2], 5.0, 1e-9);
  EXPECT_NEAR(pp[0]->Int[7], 90.0, 1e-9);
  EXPECT_NEAR(pp[1]->Int[1], 7.5, 1e-9);
  EXPECT_NEAR(pp[1]->Int[3], 0.0, 1e-9);
}

TEST_F(PesoProprio, DivisorNuloContaComoUm) {
  Apontar laje;
  laje.Tipos = Lajes;
  laje.Texto[1] = "RC Beam";
  laje.Int[2] = 0;  // never saved
  Poe(laje);
  Poe(Barra({0, 0, 0}, {5, 0, 0}, 0.2, 25));
  GeraCargasPesoProprio();
  const auto pp = CargasPP();
  ASSERT_EQ(pp.size(), 1u);
  EXPECT_NEAR(pp[0]->Int[1], 5.0, 1e-9);
}

TEST_F(PesoProprio, CargaPPExistenteCresceNoMesmoSentido) {
  Apontar antiga;
  antiga.Tipos = Cargas;
  antiga.Texto[1] = "PP";
  antiga.Pontos1 = {5, 0, 0};  // the other orientation: not the bar's load
  antiga.Pontos2 = {0, 0, 0};
  antiga.Int[1] = 1.0;
  Poe(antiga);
  antiga.Pontos1 = {0, 0, 0};
  antiga.Pontos2 = {5, 0, 0};
  antiga.Int[7] = 12.0;
  Poe(antiga);
  Poe(Barra({0, 0, 0}, {5, 0, 0}, 0.2, 25));
  GeraCargasPesoProprio();
  const auto pp = CargasPP();
  ASSERT_EQ(pp.size(), 2u);
  EXPECT_EQ(pp[0]->Int[1], 1.0);
  EXPECT_NEAR(pp[1]->Int[1], 6.0, 1e-9);
  EXPECT_EQ(pp[1]->Int[7], 12.0) << "angles kept";

  // A second run without removing the loads adds the weight again.
  GeraCargasPesoProprio();
  EXPECT_NEAR(pp[1]->Int[1], 11.0, 1e-9);
  EXPECT_EQ(CargasPP().size(), 2u);
}

TEST_F(PesoProprio, ListaVaziaOuInexistente) {
  GeraCargasPesoProprio();
  EXPECT_EQ(ContaRegistos(ListaCalculo), 0);
  LibertaLista(ListaCalculo);
  const int nivel = NivelDesfazer;
  GeraCargasPesoProprio();
  EXPECT_EQ(ListaCalculo, nullptr);
  EXPECT_EQ(NivelDesfazer, nivel + 2);
}

// The weight of a bar in any direction and roll, read back as the analysis reads the
// load (its fixed-end forces, turned to global axes by the bar's own axes), is w L
// straight down: nothing horizontal. The sweep holds the directions around the bands
// where the sense of the axial share is decided: near vertical either way (a column
// 0.95 degrees out of plumb drawn top-down), and a hair below and above level.
TEST_F(PesoProprio, WeightIsVerticalForEveryDirectionAndRoll) {
  const double graus = std::numbers::pi / 180.0;
  const double elevacoes[] = {-90, -89.999, -89.9, -89.045, -88, -87.4, -75, -45, -10, -0.57, -0.3, -1e-4, 0,
                              1e-4, 0.3, 0.57, 10, 45, 87.4, 89.045, 89.9, 89.999, 90};
  const double rolos[] = {0, 30, 90, -45, 135, 180};
  const double area = 0.15, g = 25, L = 3.0;
  for (double az = 0; az < 360; az += 22.5)
    for (double el : elevacoes)
      for (double rolo : rolos) {
        const std::string caso =
            "azimuth " + std::to_string(az) + " elevation " + std::to_string(el) + " roll " + std::to_string(rolo);
        const Ponto a{1.3, -0.7, 2.0};
        const Ponto d{std::cos(el * graus) * std::cos(az * graus), std::cos(el * graus) * std::sin(az * graus),
                      std::sin(el * graus)};
        const Ponto b{a.x + L * d.x, a.y + L * d.y, a.z + L * d.z};
        ReiniciaEstadoAnalise();
        Poe(Barra(a, b, area, g, rolo));
        GeraCargasPesoProprio();
        const auto pp = CargasPP();
        ASSERT_EQ(pp.size(), 1u) << caso;
        std::array<double, 13> FL{};
        SomaForcasFixasLocais(*pp[0], FL);
        double A1 = 0, A2 = 0;
        DeterminaAng(a, b, A1, A2);
        MTX3D M;
        Eixos3D(M, A1, A2, RadianosRolo(rolo));
        // The load is minus the fixed-end forces of both ends.
        double F[3] = {};
        for (int i = 1; i <= 3; ++i)
          for (int k = 0; k < 3; ++k) F[k] -= (FL[static_cast<size_t>(i)] + FL[static_cast<size_t>(i) + 6]) * M[i][k + 1];
        const double peso = area * g * L;
        EXPECT_NEAR(F[0], 0, 1e-9 * peso) << caso;
        EXPECT_NEAR(F[1], 0, 1e-9 * peso) << caso;
        EXPECT_NEAR(F[2], -peso, 1e-9 * peso) << caso;
      }
}

}  // namespace
