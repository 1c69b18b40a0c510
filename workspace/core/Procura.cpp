// Finding bars by number or section area, the green highlight of the selection, and
// the clipboard text of a record.
#include "workspace/core/Procura.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"

#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>

bool BarraEmCamadasVisiveis(const Apontar& r) {
  // A bar counts only when both the layer in Texto[2] and the one in Texto[4] are visible.
  return CamadaVisivel(r.Texto[2].toQString()) && CamadaVisivel(r.Texto[4].toQString());
}

bool LeNumeroBarra(const QString& texto, int& n) {
  double v = 0.0;
  if (!LerNumero(texto, v)) return false;
  // Only whole values in int range pass: 3.0 gives 3 and 2.5 fails; NaN fails the first test and
  // infinities fail the range.
  if (v != std::floor(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
    return false;
  n = int(v);
  return true;
}

bool CopiaBarraN(int n, Apontar& copia) {
  // n counts the Elmnt records of the model list from 1; past the last one, false is returned and
  // copia keeps what it had.
  if (n < 1) return false;
  int k = 0;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt) continue;
    if (++k == n) {
      CopiaDadosEntidade(copia, *p);
      return true;
    }
  }
  return false;
}

QStringList LinhasBarra(const Apontar& r) {
  auto ponto = [](const Ponto& p) {
    return ValorToStr(p.x) + QLatin1Char(',') + ValorToStr(p.y) + QLatin1Char(',') + ValorToStr(p.z) +
           QLatin1Char(')');
  };
  return {QStringLiteral("P1(x,y,z)=(") + ponto(r.Pontos1), QStringLiteral("P2(x,y,z)=(") + ponto(r.Pontos2),
          QStringLiteral("Function = ") + r.Texto[2].toQString(),
          QStringLiteral("b,h = ") + ValorToStr(r.Int[2]) + QLatin1Char(',') + ValorToStr(r.Int[3])};
}

int SeleccionaPorSeccao(double v) {
  int conta = 0;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != Elmnt) continue;
    // Int[4] values within 1e-7 of v match; each match is appended as a copy to the selection list
    // and counted.
    if (std::fabs(p->Int[4] - v) < 0.0000001 && BarraEmCamadasVisiveis(*p)) {
      ++conta;
      FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *p);
    }
  }
  return conta;
}

void DesenhaSeleccaoVerde(QImage& Imagem) {
  if (Imagem.isNull()) return;
  QPainter p(&Imagem);
  PreparaPintor(p);
  for (Aponta r = ListaSeleccao; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !RegistoFinito(*r)) continue;
    double x1, x2, y1, y2;
    bool noPlano = false;
    ProjectaRegisto(Vista, *r, x1, x2, y1, y2, noPlano);
    DesenhaElmnt(p, Vista, x1, x2, y1, y2, QColor(0, 128, 0), false, 0);
  }
}

QString NumeroCientifico(double v) {
  if (!std::isfinite(v)) return QString::number(v);
  if (v == 0.0) v = 0.0;  // -0 is written as 0
  char b[64];
  // 12.5 prints as 1.25000000000000E+01 and leaves as " 1.25000000000000E+0001"; the leading space
  // stands where a minus sign would, so every value has the same width.
  std::snprintf(b, sizeof b, "%.14E", v);
  // b = [-]d.ddddddddddddddE(+|-)dd[d]: widen the exponent to four digits.
  const char* e = std::strchr(b, 'E');
  const int expoente = std::atoi(e + 1);
  const std::string mantissa(b, std::size_t(e - b));
  char s[64];
  std::snprintf(s, sizeof s, "%s%sE%c%04d", v < 0 ? "" : " ", mantissa.c_str(), expoente < 0 ? '-' : '+',
                std::abs(expoente));
  return QString::fromLatin1(s);
}

QString TextoRegisto(const Apontar& r) {
  QStringList l;
  // Twenty-three lines: the kind, the x, y and z of both ends, then Int[1] to Int[16], one value
  // per line.
  l << QString::number(int(r.Tipos));
  for (const Ponto* p : {&r.Pontos1, &r.Pontos2}) l << NumeroCientifico(p->x) << NumeroCientifico(p->y) << NumeroCientifico(p->z);
  for (int i = 1; i <= 16; ++i) l << NumeroCientifico(r.Int[i]);
  return l.join(QLatin1Char('\n'));
}
