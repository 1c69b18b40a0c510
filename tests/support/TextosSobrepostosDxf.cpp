// Test helper: text boxes of a DXF sheet file and their overlaps.
#include "support/TextosSobrepostosDxf.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

// Each TEXT entity gives its string (group 1), insertion point (10, 20), height (40) and rotation
// in degrees (50). A rotation that reads as NaN is taken as 0, and texts with an empty string are
// skipped. The length is LarguraCaracterDxf × height × the string's byte count, so four characters
// 0.25 m high make a box 0.9 m long.
std::vector<CaixaTextoDxf> CaixasTextosDxf(const FicheiroDxf& f) {
  std::vector<CaixaTextoDxf> v;
  for (const EntidadeDxf& e : f.entidades) {
    if (e.tipo != "TEXT") continue;
    CaixaTextoDxf c;
    c.texto = e.Texto(1);
    if (c.texto.empty()) continue;
    c.x = e.Real(10);
    c.y = e.Real(20);
    c.altura = e.Real(40);
    const double a = std::isnan(e.Real(50)) ? 0.0 : e.Real(50) * std::numbers::pi / 180;
    c.ux = std::cos(a);
    c.uy = std::sin(a);
    c.comprimento = LarguraCaracterDxf * c.altura * static_cast<double>(c.texto.size());
    v.push_back(c);
  }
  return v;
}

namespace {
// Centre and half sides of a box.
struct Caixa {
  double cx, cy, ux, uy, a, b;
};
// The box rises from the baseline along the normal (-uy, ux). Its centre is therefore half the
// length along the text and half the height up that normal.
Caixa DeTexto(const CaixaTextoDxf& t) {
  const double vx = -t.uy, vy = t.ux;
  return {t.x + t.ux * t.comprimento / 2 + vx * t.altura / 2, t.y + t.uy * t.comprimento / 2 + vy * t.altura / 2, t.ux,
          t.uy, t.comprimento / 2, t.altura / 2};
}
// Half the box's extent projected on the unit direction (nx, ny): a·|u·n| + b·|v·n|.
double Raio(const Caixa& c, double nx, double ny) {
  return c.a * std::fabs(c.ux * nx + c.uy * ny) + c.b * std::fabs(-c.uy * nx + c.ux * ny);
}
}  // namespace

// Separating-axis test on the four side directions of the two boxes. On any axis where the centres
// are at least the summed radii less `folga` apart, the boxes are apart. Example: two level boxes
// 1 m long with centres 0.9 m apart along x have radii 0.5 + 0.5 = 1 > 0.9, so they still overlap
// on that axis.
bool CaixasSobrepostas(const CaixaTextoDxf& ta, const CaixaTextoDxf& tb, double folga) {
  const Caixa p = DeTexto(ta), q = DeTexto(tb);
  const double dx = q.cx - p.cx, dy = q.cy - p.cy;
  const double eixos[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
  for (const auto& n : eixos)
    if (std::fabs(dx * n[0] + dy * n[1]) >= Raio(p, n[0], n[1]) + Raio(q, n[0], n[1]) - folga) return false;
  return true;
}

SobreposicaoTextos SobreposicaoTextosDxf(const FicheiroDxf& f) {
  const std::vector<CaixaTextoDxf> c = CaixasTextosDxf(f);
  SobreposicaoTextos r;
  r.textos = static_cast<int>(c.size());
  if (c.empty()) return r;
  r.alturaMinima = r.alturaMaxima = c[0].altura;
  // Counts, per text and insertion point rounded to the millimetre, how often each was seen; every
  // sighting after the first is a repeat.
  std::map<std::tuple<std::string, long long, long long>, int> vistos;
  // By the left end of each box, so that only boxes reaching each other are compared.
  std::vector<std::pair<double, size_t>> ordem;
  double maior = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    r.alturaMinima = std::min(r.alturaMinima, c[i].altura);
    r.alturaMaxima = std::max(r.alturaMaxima, c[i].altura);
    const auto chave = std::make_tuple(c[i].texto, std::llround(c[i].x * 1000), std::llround(c[i].y * 1000));
    if (vistos[chave]++ > 0) ++r.repetidos;
    // Length plus height is at least the box's diagonal, so the whole box lies within x ± raio
    // whatever its rotation.
    const double raio = c[i].comprimento + c[i].altura;
    maior = std::max(maior, raio);
    ordem.emplace_back(c[i].x - raio, i);
  }
  std::sort(ordem.begin(), ordem.end());
  std::vector<bool> sobre(c.size(), false);
  for (size_t k = 0; k < ordem.size(); ++k) {
    const size_t i = ordem[k].second;
    const double fim = c[i].x + c[i].comprimento + c[i].altura;
    // The list is sorted by left bound, so once a box starts beyond this box's right bound (x +
    // raio), no later box can reach it.
    for (size_t m = k + 1; m < ordem.size() && ordem[m].first <= fim; ++m) {
      const size_t j = ordem[m].second;
      if (CaixasSobrepostas(c[i], c[j])) {
        ++r.pares;
        sobre[i] = sobre[j] = true;
      }
    }
  }
  // A text is counted once, however many of the pairs it is in.
  r.sobrepostos = static_cast<int>(std::count(sobre.begin(), sobre.end(), true));
  (void)maior;
  return r;
}
