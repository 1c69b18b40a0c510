// The point index finds records by their ends wherever they lie, also far from
// the origin where the cell numbers are huge.
#include "support/ListaTeste.h"
#include "workspace/core/IndiceExtremos.h"

#include <gtest/gtest.h>

namespace {

TEST(IndiceExtremos, FindsEndsFarFromTheOrigin) {
  const double longe[] = {2e8, -2e8, 1e300, -1e300, 1.7e308};
  for (double celula : {0.001, 0.01}) {
    for (double x : longe) {
      SCOPED_TRACE(std::to_string(x) + " in cells of " + std::to_string(celula));
      Aponta lista = NovaLista();
      Apontar a = RegistoModelo(Elmnt, {x, 0, 0}, {x, 3, 0});
      Apontar b = RegistoModelo(Elmnt, {0, x, 3}, {x, x, x});
      Aponta fim = AcrescentaNoFim(lista, a);
      AcrescentaNoFim(fim, b);
      IndiceExtremos idx(celula);
      idx.JuntaLista(lista, [](const Apontar&) { return true; });
      EXPECT_EQ(idx.NoPonto({x, 0, 0}, Elmnt, 1e-4), lista);
      EXPECT_EQ(idx.Segmento({x, x, x}, {0, x, 3}, Elmnt, 1e-4, true), lista->Next);
      EXPECT_EQ(idx.NoPonto({x, 1, 0}, Elmnt, 1e-4), nullptr);
      LibertaLista(lista);
    }
  }
}

}  // namespace
