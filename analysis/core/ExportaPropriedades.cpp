// Bar and support values of the calculation list as a text file.
#include "analysis/core/ExportaPropriedades.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/FicheiroTexto.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"

#include <cmath>

namespace {

QString Pontos(const Apontar& r) {
  return ValorToStr(r.Pontos1.x) + "," + ValorToStr(r.Pontos1.y) + "," + ValorToStr(r.Pontos1.z) + ") ,x2 (" +
         ValorToStr(r.Pontos2.x) + "," + ValorToStr(r.Pontos2.y) + "," + ValorToStr(r.Pontos2.z) + ")";
}

// Section values keep their small digits: twelve decimals.
QString Doze(double v) {
  // Values that are not finite or exceed 1e18 in magnitude go through ValorToStr, since fixed
  // notation with twelve decimals would spell out every integer digit of a huge number.
  if (!std::isfinite(v) || std::fabs(v) > 1e18) return ValorToStr(v);
  return QString::number(v, 'f', 12);
}

}  // namespace

QStringList LinhasPropriedades(Aponta Lista) {
  QStringList l;
  // The loop needs e->Next, so the list's last record (the one with no Next) is never visited.
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    l << QStringLiteral("Nodes Definition") << Pontos(*e)
      << QStringLiteral("Property of element: alfa,b[m],h[m],Area[m2],I2[m4],I3[m4],E[Gpa],G[Gpa],J[m4],"
                        "Peso[kN/m3],Fsyd[MPa],Fcd[MPa],Db[m],Dh[m]");
    QStringList v{ValorToStr(e->Ang)};
    // Int[2..14] follow the angle in the header's order; k 4, 5, 6 and 9 are Area, I2, I3 and J,
    // which get twelve decimals.
    for (int k = 2; k <= 14; ++k) v << (k == 4 || k == 5 || k == 6 || k == 9 ? Doze(e->Int[k]) : ValorToStr(e->Int[k]));
    l << v.join(',');
  }
  // One empty line separates the bar block from the support block, even when either is empty.
  l << QString();
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Apoio) continue;
    QStringList v;
    for (int k = 1; k <= 6; ++k) v << ValorToStr(e->Int[k]);
    l << QStringLiteral("Definition of Support") << Pontos(*e) << QStringLiteral("Property of support") << v.join(',');
  }
  return l;
}

bool ExportaPropriedades() {
  QStringList linhas;
  try {
    linhas = LinhasPropriedades(ListaCalculo);
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return false;
  }
  return EscreveLinhasTexto(PastaTemporaria + QStringLiteral("PropElm.txt"), linhas);
}
