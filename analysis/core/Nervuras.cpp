// Rib width and spacing of ribbed floors from their product name.
#include "analysis/core/Nervuras.h"

void VerificaDeltaLaje(const Apontar& S, double& Delta, double& b) {
  b = S.Int[2];
  const QString produto = S.Texto[4].toQString();
  if (produto.size() <= 8) return;
  struct Linha {
    const char* a;
    const char* n;  // nullptr: no second text
    double b, delta;
  };
  static const Linha tabela[] = {
      {"BP", nullptr, 0.10, 0.80}, {"BA", "N12", 0.12, 0.80}, {"BA", "N15", 0.15, 0.83}, {"BA", "N20", 0.20, 0.88}};
  for (const Linha& l : tabela)
    if (produto.contains(QLatin1String(l.a)) && (!l.n || produto.contains(QLatin1String(l.n)))) {
      b = l.b;
      Delta = l.delta;
    }
}

double VerificaDeltaLaje(const Apontar& S, double Delta) {
  double b = 0.0;
  VerificaDeltaLaje(S, Delta, b);
  return Delta;
}
