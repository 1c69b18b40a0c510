// The point index finds records by their ends wherever they lie, also far from
// the origin where the cell numbers are huge.
#include "support/ListaTeste.h"
#include "workspace/core/IndiceExtremos.h"

#include <gtest/gtest.h>

#include <random>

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

namespace {

// Searches near many records, on and just off the cell boundaries and the tolerance,
// give the earliest record a walk of the list gives, or all it gives in its order.
TEST(IndiceExtremos, SearchesMatchTheWalkAtCellEdgesAndTolerance) {
  std::mt19937 gerador(51);
  std::uniform_int_distribution<int> passo(0, 40);
  std::uniform_real_distribution<double> tremor(-2e-3, 2e-3);
  Aponta lista = NovaLista();
  Aponta fim = lista;
  std::vector<Ponto> pontos;
  for (int n = 0; n < 600; ++n) {  // ends on a 0.05 m grid (cell edges), some moved a little
    Ponto a{0.05 * passo(gerador), 0.05 * passo(gerador), 0.05 * passo(gerador)};
    Ponto b{0.05 * passo(gerador), 0.05 * passo(gerador), 0.05 * passo(gerador)};
    if (n % 3 == 0) a.x += tremor(gerador), b.z += tremor(gerador);
    fim = AcrescentaNoFim(fim, RegistoModelo(n % 4 == 0 ? Cargas : Elmnt, a, b));
    pontos.push_back(a);
    pontos.push_back(b);
  }
  for (double celula : {0.001, 0.01}) {
    IndiceExtremos idx(celula);
    idx.JuntaLista(lista, [](const Apontar&) { return true; });
    for (double tol : {1e-4, 0.001, 0.002}) {
      if (tol > celula) continue;
      const auto walk = [&](const Ponto& P) -> Aponta {
        for (Aponta p = lista; p->Next; p = p->Next)
          if (p->Tipos == Elmnt &&
              (IndiceExtremos::Perto(p->Pontos1, P, tol) || IndiceExtremos::Perto(p->Pontos2, P, tol)))
            return p;
        return nullptr;
      };
      int achados = 0;
      for (const Ponto& X : pontos)
        for (double d : {0.0, tol * (1 - 1e-9), -tol * (1 - 1e-9), tol * (1 + 1e-9), 0.5 * tol})
          for (const Ponto& P : {Ponto{X.x + d, X.y, X.z}, Ponto{X.x, X.y - d, X.z}, Ponto{X.x, X.y, X.z + d}}) {
            const Aponta esperado = walk(P);
            achados += esperado != nullptr;
            ASSERT_EQ(idx.NoPonto(P, Elmnt, tol), esperado)
                << celula << " " << tol << " " << P.x << "," << P.y << "," << P.z;
            std::vector<Aponta> todos;
            for (Aponta p = lista; p->Next; p = p->Next)
              if (p->Tipos == Cargas &&
                  (IndiceExtremos::Perto(p->Pontos1, P, tol) || IndiceExtremos::Perto(p->Pontos2, P, tol)))
                todos.push_back(p);
            ASSERT_EQ(idx.Todos(P, tol, [](const Apontar& r) { return r.Tipos == Cargas; }), todos);
          }
      EXPECT_GT(achados, 0);
    }
  }
  LibertaLista(lista);
}

}  // namespace
