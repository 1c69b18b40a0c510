// Bar numbers of the redraw's index against the list walk of IndiceEntidade.
#include "workspace/core/NumeracaoBarras.h"

#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {
void Junta(Def_Car t, Ponto a, Ponto b) {
  Apontar r;
  r.Tipos = t;
  r.Pontos1 = a;
  r.Pontos2 = b;
  FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
}

void ComparaComIndiceEntidade() {
  const NumeracaoBarras n(ListaModelo);
  for (Aponta r = ListaModelo; r->Next; r = r->Next) {
    if (r->Tipos == Elmnt) {
      ASSERT_EQ(n.Numero(r), IndiceEntidade(ListaModelo, r, Elmnt));
    }
  }
}
}  // namespace

TEST(NumeracaoBarras, IgualAIndiceEntidadeComPontasQuaseIguais) {
  ReiniciaEstadoWorkspace();
  // Ends on a coarse grid, nudged by up to +-0.0012 m around cell borders (0.002 m),
  // so that many pairs fall just inside or just outside the 0.001 m tolerance, with
  // other kinds of record in between.
  std::mt19937 g(7);
  std::uniform_int_distribution<int> grade(0, 3);
  std::uniform_real_distribution<double> toque(-0.0012, 0.0012);
  auto ponto = [&] { return Ponto{grade(g) * 0.002 + toque(g), grade(g) * 0.002 + toque(g), grade(g) * 0.002}; };
  for (int i = 0; i < 3000; ++i) Junta(i % 7 == 3 ? Cargas : Elmnt, ponto(), ponto());
  ComparaComIndiceEntidade();
  // Exact duplicates of the same bar in both orientations.
  Junta(Elmnt, {1, 2, 3}, {4, 5, 6});
  Junta(Elmnt, {4, 5, 6}, {1, 2, 3});
  Junta(Elmnt, {1.0009, 2, 3}, {4, 5, 6.0009});
  ComparaComIndiceEntidade();
}

TEST(NumeracaoBarras, CoordenadasGrandesOuNaoNumericasComoAListaAsTrata) {
  ReiniciaEstadoWorkspace();
  Junta(Elmnt, {0, 0, 0}, {1, 0, 0});
  Junta(Elmnt, {1e13, 0, 0}, {1e13, 1, 0});  // beyond the grid: walked
  Junta(Elmnt, {0, 0, 0}, {1, 0, 0});
  ComparaComIndiceEntidade();
  Junta(Elmnt, {std::numeric_limits<double>::quiet_NaN(), 0, 0}, {1, 0, 0});
  const NumeracaoBarras n(ListaModelo);
  EXPECT_EQ(n.Numero(ListaModelo), 1);
  // A bar after the NaN one: the walk meets the NaN first and throws.
  Aponta nan = FimListaModelo->Last;
  EXPECT_THROW(n.Numero(nan), FalhaNumerica);
}
