// Insertion of a reinforcing bar into the working bar list of the current run.
#include "design_frames/core/Armaduras.h"

#include "workspace/core/Auxiliares.h"

#include <cmath>

namespace {
// Gives 0 wherever the quotient is not finite, as for 0/0 or 5/0.
double Razao(double a, double b) {
  const double r = a / b;
  return std::isfinite(r) ? r : 0.0;
}
}  // namespace

Armadura InsereArmadura(const Ponto& P1, const Ponto& P2, int n, const MTX3D& Eixos, double d2, double d3,
                        double c2, double c3, double s2, double s3, double e2, double e3, TipoA2 Tipo2,
                        TipoA1 Tipo1, int Dn, double AsProv, double AsReqSample, double AsReqMax) {
  // The current list always ends in an empty end record; that record is filled here and a new one
  // is appended below.
  if (!FimListaArmadurasCorrente) NovaListaArmadurasCorrente();
  Armadura a = FimListaArmadurasCorrente;
  // Example: e2 = 0.5, s2 = 0, c2 = 0.03, d2 = 16 gives v = 0.25 - 0.03 - 0.016 = 0.204.
  const double v = e2 / 2 + s2 - c2 - d2 / 1000;
  const double u = e3 / 2 + s3 - c3 - d3 / 1000;
  const auto desloca = [&](const Ponto& p) {
    // Rows 3 and 2 of Eixos give the directions of the u and v offsets.
    return Ponto{p.x + u * Eixos[3][1] + v * Eixos[2][1], p.y + u * Eixos[3][2] + v * Eixos[2][2],
                 p.z + u * Eixos[3][3] + v * Eixos[2][3]};
  };
  a->P1 = desloca(P1);
  a->P2 = desloca(P2);
  a->n = n;
  a->Tipo1 = Tipo1;
  a->Tipo2 = Tipo2;
  a->Dn = Dn;
  // Because the test is negated, a NaN AsProv also gives zero ratios.
  if (!(std::fabs(AsProv) >= 0.001)) {
    a->As_Calc_Efc1 = a->As_Calc_Efc2 = 0;
  } else {
    a->As_Calc_Efc1 = Razao(AsReqMax, AsProv);
    a->As_Calc_Efc2 = Razao(AsReqSample, AsProv);
  }
  a->AmarrarP1 = NovaAmarracao();
  a->AmarrarP2 = NovaAmarracao();
  // The bar is kept even when the warning is given.
  if (DeterminaDistancia(a->P1, a->P2) > 100) MensagemDimensionamento("Podera existir erro na colocação de armaduras!");
  Armadura fim = NovaArmadura();
  fim->Last = a;
  a->Next = fim;
  FimListaArmadurasCorrente = fim;
  return a;
}

void EntregaArmaduras(Armadura& ListaArmaduras, Armadura& FimListaArmaduras, Armadura cabeca, Armadura fim) {
  if (!cabeca || !fim) return;
  // A list holding only its end record counts as empty; otherwise the run's head follows the last
  // filled record, and the old end record drops out of the chain.
  if (!ListaArmaduras || ListaArmaduras == FimListaArmaduras) {
    ListaArmaduras = cabeca;
  } else {
    Armadura ultimo = FimListaArmaduras->Last;
    if (ultimo) {
      ultimo->Next = cabeca;
      cabeca->Last = ultimo;
    }
  }
  FimListaArmaduras = fim;
}

double ComprimentoCadeia(const Ponto& origem, Amarracao c) {
  double L = 0;
  Ponto anterior = origem;
  for (Amarracao a = c; a && a->Next; a = a->Next) {
    const double dx = a->P.x - anterior.x, dy = a->P.y - anterior.y, dz = a->P.z - anterior.z;
    L += std::sqrt(dx * dx + dy * dy + dz * dz);
    anterior = a->P;
  }
  return std::isfinite(L) ? L : 0.0;
}
