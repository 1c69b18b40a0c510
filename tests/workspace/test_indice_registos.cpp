// The records of a kind by cells: the candidates near a box hold every record with
// an end within the margin of it, in list order, whatever the cell edges.
#include "support/ListaTeste.h"
#include "workspace/core/IndiceRegistos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>

namespace {

TEST(IndiceRegistos, CandidatesHoldEveryRecordNearTheBoxInListOrder) {
  std::mt19937 gerador(7);
  std::uniform_int_distribution<int> passo(-20, 20);
  std::uniform_real_distribution<double> tremor(-0.01, 0.01);
  Aponta lista = NovaLista();
  Aponta fim = lista;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int n = 0; n < 2000; ++n) {  // ends on a 0.25 m grid, some moved a little, one not a number
    Ponto a{0.25 * passo(gerador), 0.25 * passo(gerador), 0.25 * passo(gerador)};
    Ponto b{a.x + 0.25 * passo(gerador), a.y, a.z + (n % 5 == 0 ? tremor(gerador) : 0.0)};
    if (n == 700) b.y = nan;
    if (n == 900) a.x = 1e13;
    fim = AcrescentaNoFim(fim, RegistoModelo(n % 3 == 0 ? Cargas : Elmnt, a, b));
  }
  IndiceRegistos idx(lista, Elmnt);
  std::vector<Aponta> barras;
  for (Aponta p = lista; p->Next; p = p->Next)
    if (p->Tipos == Elmnt) barras.push_back(p);
  ASSERT_EQ(idx.Tamanho(), int(barras.size()));
  const auto perto = [](const Ponto& X, const Ponto& lo, const Ponto& hi, double m) {
    return X.x >= lo.x - m && X.x <= hi.x + m && X.y >= lo.y - m && X.y <= hi.y + m && X.z >= lo.z - m &&
           X.z <= hi.z + m;
  };
  int estreitas = 0;  // searches that left most records out
  for (int q = 0; q < 300; ++q) {
    const Ponto A{0.25 * passo(gerador), 0.25 * passo(gerador), 0.25 * passo(gerador)};
    const Ponto B{A.x + 0.25 * passo(gerador), A.y + (q % 2 ? 0.0 : 0.25 * passo(gerador)), A.z};
    const Ponto lo{std::min(A.x, B.x), std::min(A.y, B.y), std::min(A.z, B.z)};
    const Ponto hi{std::max(A.x, B.x), std::max(A.y, B.y), std::max(A.z, B.z)};
    for (double m : {0.0001, 0.001, 0.05}) {
      const std::vector<int> c = idx.Candidatos({A, B}, m);
      ASSERT_TRUE(std::is_sorted(c.begin(), c.end()));
      estreitas += 2 * c.size() < barras.size();
      ASSERT_EQ(std::adjacent_find(c.begin(), c.end()), c.end());
      for (int i = 0; i < idx.Tamanho(); ++i) {
        ASSERT_EQ(idx.Registo(i), barras[std::size_t(i)]);
        const Apontar& r = *barras[std::size_t(i)];
        const bool deve = perto(r.Pontos1, lo, hi, m) || perto(r.Pontos2, lo, hi, m) ||
                          !std::isfinite(r.Pontos2.y) || std::fabs(r.Pontos1.x) > 1e12;
        if (deve) {
          EXPECT_TRUE(std::binary_search(c.begin(), c.end(), i)) << i << " query " << q << " margin " << m;
        }
      }
    }
  }
  EXPECT_GT(estreitas, 300);
  LibertaLista(lista);
}

}  // namespace
