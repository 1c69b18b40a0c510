// The records of one kind of a list by the cells of a 1 m grid holding their ends.
#include "workspace/core/IndiceRegistos.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

IndiceRegistos::IndiceRegistos(Aponta Primeiro, Def_Car tipo) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next)
    if (r->Tipos == tipo) Junta(r);
}

bool IndiceRegistos::Celula(const Ponto& p, Chave& k) {
  constexpr double limite = 1e12;
  // The cell edges lie off the round coordinates models are drawn on (whole, half and
  // quarter metres, decimetres), so that a box about such points spans few cells.
  constexpr double desvio = 0.377;
  if (!(std::fabs(p.x) < limite && std::fabs(p.y) < limite && std::fabs(p.z) < limite)) return false;
  k = {static_cast<std::int64_t>(std::floor(p.x - desvio)), static_cast<std::int64_t>(std::floor(p.y - desvio)),
       static_cast<std::int64_t>(std::floor(p.z - desvio))};
  return true;
}

void IndiceRegistos::Acrescenta(const Chave& c, int numero) {
  if (elos.size() >= std::size_t(Nenhum)) throw std::length_error("IndiceRegistos: too many records");
  const auto n = std::uint32_t(elos.size());
  elos.push_back({numero, Nenhum});
  const std::uint32_t anterior = cadeias.Liga(c, n);
  if (anterior != Nenhum) elos[anterior].seguinte = n;
}

void IndiceRegistos::Junta(Aponta r) {
  const int i = static_cast<int>(registos.size());
  registos.push_back(r);
  Chave k1, k2;
  const bool c1 = Celula(r->Pontos1, k1), c2 = Celula(r->Pontos2, k2);
  if (c1) Acrescenta(k1, i);
  if (c2 && !(c1 && k1 == k2)) Acrescenta(k2, i);
  if (!c1 || !c2) fora.push_back(i);
}

std::vector<int> IndiceRegistos::Candidatos(std::initializer_list<Ponto> pontos, double margem) const {
  Ponto lo = *pontos.begin(), hi = lo;
  for (const Ponto& p : pontos) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  lo = {lo.x - margem, lo.y - margem, lo.z - margem};
  hi = {hi.x + margem, hi.y + margem, hi.z + margem};
  std::vector<int> v = fora;
  Chave a, b;
  const bool dentro = Celula(lo, a) && Celula(hi, b);
  const double celulasCaixa = dentro ? double(b.x - a.x + 1) * double(b.y - a.y + 1) * double(b.z - a.z + 1) : 0.0;
  if (!dentro || celulasCaixa > 4.0 * double(cadeias.Ocupadas()) + 64.0) {  // cheaper to take them all
    v.resize(registos.size());
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
    return v;
  }
  for (std::int64_t x = a.x; x <= b.x; ++x)
    for (std::int64_t y = a.y; y <= b.y; ++y)
      for (std::int64_t z = a.z; z <= b.z; ++z)
        for (std::uint32_t n = cadeias.Cabeca({x, y, z}); n != Nenhum; n = elos[n].seguinte) v.push_back(elos[n].numero);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}
