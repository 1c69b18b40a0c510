// The lookups a design press builds once: every search through them gives the
// answer of the walk of the list it replaces.
#include "design_frames/core/DesenhoPilares.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "support/DimensionamentoTeste.h"
#include "support/ModeloDimensionamento.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/VistaRegistos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

class IndicesTeste : public TesteDimensionamento {};

// Appends a record of kind tipo from a to b, with papel in Texto[3], at the end of the calculation
// list, and returns the node FimDaLista gave before the append.
Aponta Junta(Ponto a, Ponto b, Def_Car tipo = Elmnt, const char* papel = "") {
  Apontar r;
  r.Tipos = tipo;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[3] = papel;
  Aponta fim = FimDaLista(ListaCalculo);
  AcrescentaNoFim(fim, r);
  return fim;
}

// Bars along a few lines (random lengths, gaps, overlaps, reversed, slightly
// tilted, zero-length, grillage bars), bars across them, loads on the same ends,
// a bar with an end that is not a number and one far out of any grid.
std::vector<Aponta> Barras(std::mt19937& g) {
  std::uniform_real_distribution<double> U(0, 1);
  std::vector<Aponta> v;
  for (int linha = 0; linha < 5; ++linha) {
    double x = -3;
    const double y = 0.7 * linha, z = linha % 2 ? 3.0 : 0.0;
    for (int i = 0; i < 12; ++i) {
      // About one bar in ten has zero length; the rest are 0.05 to 3.05 m long.
      const double L = U(g) < 0.1 ? 0.0 : 0.05 + 3.0 * U(g);
      // One bar in five has its far end moved up to 3 mm in y, so it is slightly off the line.
      const double desvio = U(g) < 0.2 ? 0.003 * U(g) : 0.0;
      Ponto a{x, y, z}, b{x + L, y + desvio, z};
      if (U(g) < 0.25) std::swap(a, b);
      const double t = U(g);
      // The two ranges of t never meet, so a load never gets the grillage role "N Contorno".
      v.push_back(Junta(a, b, t < 0.1 ? Cargas : Elmnt, t > 0.8 ? "N Contorno" : ""));
      // The next bar starts where this one ends, after a gap of up to 2 mm one time in five, or
      // overlapping it by 0.3 L one time in ten: for L = 2, the next start is 1.4 m on.
      x += L + (U(g) < 0.2 ? 0.002 * U(g) : 0.0) - (U(g) < 0.1 ? 0.3 * L : 0.0);
    }
    v.push_back(Junta({0.5 * linha, -1, z}, {0.5 * linha, 4, z}));
    v.push_back(Junta({0.5 * linha, y, 0}, {0.5 * linha, y, 3}));
  }
  // A NaN end, which no comparison with a grid cell can place.
  v.push_back(Junta({std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 0, 0}));
  v.push_back(Junta({-1e12, 0, 0}, {1e12, 0, 0}));
  v.push_back(Junta({0, 0, 0}, {60, 40, 3}));  // a long bar over many cells
  return v;
}

// The defaulted == compares the bar pointers themselves, so both searches must return the same
// record, not an equal one.
struct Resposta {
  bool achou;
  Aponta barra;
  bool operator==(const Resposta&) const = default;
};
struct Respostas {
  std::vector<Resposta> procuras;
  std::vector<int> numeros;
  bool operator==(const Respostas&) const = default;
};

}  // namespace

TEST_F(IndicesTeste, IndexedBarSearchesAndNumbersGiveTheWalksAnswers) {
  std::mt19937 g(41);
  std::uniform_real_distribution<double> U(0, 1);
  const std::vector<Aponta> barras = Barras(g);
  // Probes on and near bar ends, inside bars, and off them by up to 3 cm.
  std::vector<std::pair<Ponto, Ponto>> sondas;  // point, direction
  for (int i = 0; i < 3000; ++i) {
    const Apontar& r = *barras[std::size_t(g() % barras.size())];
    // Three probes in ten fall within 1 mm of an end (t = 0 or 1); the rest fall anywhere from 10%
    // before the start to 10% past the end.
    const double t = U(g) < 0.3 ? (U(g) < 0.5 ? 0.0 : 1.0) + 0.002 * (U(g) - 0.5) : 1.2 * U(g) - 0.1;
    const double e = U(g) < 0.5 ? 0.0 : 0.03 * (U(g) - 0.5);
    const Ponto P{r.Pontos1.x + t * (r.Pontos2.x - r.Pontos1.x) + e, r.Pontos1.y + t * (r.Pontos2.y - r.Pontos1.y) - e,
                  r.Pontos1.z + t * (r.Pontos2.z - r.Pontos1.z)};
    // Every direction has unit length; the last one, (0, 0.6, 0.8), is tilted out of the plan.
    const Ponto d[4] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0.6, 0.8}};
    sondas.push_back({P, d[g() % 4]});
  }
  // Each search starts from a null b, so a search that sets no bar answers null, whatever the
  // previous search found.
  const auto pergunta = [&] {
    Respostas todas;
    std::vector<Resposta>& r = todas.procuras;
    for (const auto& [P, d] : sondas) {
      Aponta b = nullptr;
      bool a = ProcuraElementoParalelo(ListaCalculo, P, b, d.x, d.y, d.z);
      r.push_back({a, b});
      b = nullptr;
      a = ProcuraElementoContiguo(P, b, d.x, d.y, d.z);
      r.push_back({a, b});
      b = nullptr;
      a = ProcuraElementoSeguinte(ListaCalculo, P, b, d.x, d.y, d.z);
      r.push_back({a, b});
      b = nullptr;
      a = ProcuraElementoNoPonto(ListaCalculo, P, b);
      r.push_back({a, b});
    }
    for (Aponta b : barras) todas.numeros.push_back(NumeroBarraDimensionamento(b));
    return todas;
  };
  const Respostas passeio = pergunta();
  int achadas = 0;
  // There are 3000 probes and four searches each, so more than 3000 hits means more than one hit
  // per probe on average.
  for (const Resposta& r : passeio.procuras) achadas += r.achou && r.barra;
  EXPECT_GT(achadas, 3000);  // the probes do meet bars
  // The same questions are asked again while the index is alive; they must give exactly the walk's
  // answers.
  IndicesDimensionamento indices(ListaCalculo);
  EXPECT_TRUE(pergunta() == passeio);
}

TEST_F(IndicesTeste, ColumnSectionsCutTheSameBarsAndStirrupsFromTheIndex) {
  GeraPorticoBetao(ListaCalculo, 2, 1, 3);
  EsforcosInventados();
  JanelaPortico janela;
  ASSERT_FALSE(DimensionaPortico(janela).recusado);
  const auto corta = [] {
    std::vector<int> r;
    for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
      if (p->Tipos != Elmnt || !(p->Texto[2] == "RC Column")) continue;
      const MTX3D E = EixosLocais(*p);
      // Cuts near the foot, at mid-height and near the top of each column.
      for (double corte : {0.3, 1.5, 2.95}) {
        const BarrasCortadas c = DesenhaSeccaoPilar(ListaArmaduras, *p, E, false, corte, 0, 0, PosicaoSeccao{});
        r.insert(r.end(), {c.nC, c.DMaxC, c.DUltC, c.n3, c.D3, c.n2, c.D2});
      }
      Armadura estribo = nullptr;
      const bool achou =
          DesenhaEstribosPilar(ListaArmaduras, *p, E, 1.5, 0, 0, p->Int[2], p->Int[3], PosicaoSeccao{}, estribo);
      // The stirrup's diameter and its height in mm, or -1 twice when no stirrup is found at 1.5
      // m.
      r.push_back(achou ? estribo->Dn : -1);
      r.push_back(achou ? int(std::lround(estribo->P1.z * 1000)) : -1);
    }
    return r;
  };
  const std::vector<int> passeio = corta();
  int cortadas = 0;
  // Counts positive values; the list's last value is left out.
  for (std::size_t i = 0; i + 1 < passeio.size(); ++i) cortadas += passeio[i] > 0;
  EXPECT_GT(cortadas, 50);
  IndicesDimensionamento indices(ListaCalculo);
  // The bars are indexed as well, so both the bar search and the reinforcement search go through
  // the index.
  indices.IndexaArmaduras(ListaArmaduras);
  EXPECT_EQ(corta(), passeio);
}
