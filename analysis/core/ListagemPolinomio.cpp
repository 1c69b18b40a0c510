// Polynomial listing of a bar.
#include "analysis/core/ListagemPolinomio.h"

#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

QStringList ListaPolinomio(const Polinomio& p, int barra, int d, double L) {
  const bool deformada = TipoDiagrama == 7;
  // Only the deformation (TipoDiagrama 7) is scaled: metres times 1000 give the millimetres of the
  // polynomial line.
  const double s = deformada ? 1000.0 : 1.0;
  const bool momento = TipoDiagrama >= 4 && TipoDiagrama <= 6;
  const QString unidade = deformada ? QStringLiteral(" [mm]") : momento ? QStringLiteral(" [kNm]") : QStringLiteral(" [kN]");
  // The extreme values below are printed unscaled, hence metres for the deformation.
  const QString unidadeMax = deformada ? QStringLiteral(" [m]") : momento ? QStringLiteral(" [kNm]") : QStringLiteral(" [kN]");
  QStringList linhas;
  const QString etiqueta = QString::number(barra) + QStringLiteral(",Dir=") + QString::number(d);
  linhas << QStringLiteral("[") + etiqueta + QStringLiteral("]:=") + ValorToStr(p.a5 * s) + QStringLiteral("x5',") +
                ValorToStr(p.a4 * s) + QStringLiteral("x4',") + ValorToStr(p.a3 * s) + QStringLiteral("x3',") +
                ValorToStr(p.a2 * s) + QStringLiteral("x2',") + ValorToStr(p.a1 * s) + QStringLiteral("x',") +
                ValorToStr(p.c * s) + unidade;
  // A zero derivative marks an extreme only for a polynomial of degree two or more; a constant or
  // linear one can list an extreme only where its derivative changes sign.
  const bool curvo = p.a2 != 0.0 || p.a3 != 0.0 || p.a4 != 0.0 || p.a5 != 0.0;
  double Max[7] = {};  // abscissas of the extremes found, 1..6
  int achados = 0;
  // Samples x = 0, 0.01, 0.02, ... while x < L, so L = 1 gives 100 samples; a sign change of the
  // derivative between x and x + 0.01 puts the extreme at x.
  for (long k = 0;; ++k) {
    const double x = static_cast<double>(k) * 0.01;
    if (!(x < L)) break;
    const double d1 = p.Derivada(x), d2 = p.Derivada(x + 0.01);
    const bool muda = d1 != 0.0 && d2 != 0.0 && d1 / d2 < 0;
    const bool plano = (d1 == 0.0 || d2 == 0.0) && curvo;
    if (!(muda || plano)) continue;
    // The loop ends only when a seventh extreme is found, so six are listed at most.
    if (achados == 6) break;  // Max holds six; further extremes are not listed
    Max[++achados] = x;
  }
  for (int m = 1; m <= achados; ++m)
    linhas << QStringLiteral("Max[") + ValorToStr(Max[m]) + QStringLiteral(",Dir=") + QString::number(d) +
                  QStringLiteral("]:=") + ValorToStr(p.Valor(Max[m])) + unidadeMax;
  return linhas;
}

QStringList ListaEquacoesElemento(const Apontar& barra) {
  QStringList linhas;
  // An index below 1 means the bar is not among the bars of ListaCalculo, and the listing is
  // empty.
  const int i = IndiceEntidade(ListaCalculo, &barra, Elmnt);
  if (i < 1) return linhas;
  const double L = DeterminaDistancia(barra.Pontos1, barra.Pontos2);
  const int nome = NumeroVistaBarra(&barra);  // the lines name the bar as the view does
  // Cases and columns start at 1, and both are bounded by the counts and by the sizes of
  // TabelaEquacoes, so a table shorter than NumCasos or NumColunas just lists fewer entries.
  for (int caso = 1; caso <= NumCasos && static_cast<size_t>(caso) < TabelaEquacoes.size(); ++caso)
    for (int col = 1; col <= NumColunas && static_cast<size_t>(col) < TabelaEquacoes[static_cast<size_t>(caso)].size();
         ++col) {
      const auto& linha = TabelaEquacoes[static_cast<size_t>(caso)][static_cast<size_t>(col)];
      if (static_cast<size_t>(i) >= linha.size()) continue;
      const Equacoes& e = linha[static_cast<size_t>(i)];
      switch (TipoDiagrama) {
        case 1: linhas << ListaPolinomio(e.Axial, nome, 1, L); break;
        case 2: linhas << ListaPolinomio(e.Transv.Dir2, nome, 2, L); break;
        case 3: linhas << ListaPolinomio(e.Transv.Dir3, nome, 3, L); break;
        case 4: linhas << ListaPolinomio(e.Flector.Dir2, nome, 2, L); break;
        case 5: linhas << ListaPolinomio(e.Flector.Dir3, nome, 3, L); break;
        // Torsion is labelled with direction 0.
        case 6: linhas << ListaPolinomio(e.Torcao, nome, 0, L); break;
        case 7:
          // The deformation gives three polynomials, directions 1 to 3, for each case and column.
          linhas << ListaPolinomio(e.Deform.Dir1, nome, 1, L) << ListaPolinomio(e.Deform.Dir2, nome, 2, L)
                 << ListaPolinomio(e.Deform.Dir3, nome, 3, L);
          break;
        default: break;
      }
    }
  return linhas;
}
