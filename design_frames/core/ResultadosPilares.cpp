// Column results and their grouping.
#include "design_frames/core/ResultadosPilares.h"

#include "design_frames/core/NumeracaoVigas.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Vectores.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/NumeracaoBarras.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

double A(double n, double D) { return n * std::numbers::pi * (D / 1000) * (D / 1000) / 4; }

bool Pilar(const Apontar& r) { return r.Tipos == Elmnt && r.Texto[2] == "RC Column"; }

// A bar number written as text; 0 when the text is not one.
int NumeroTexto(const QString& t) {
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? n : 0;
}

struct Areas {
  double As2 = 0, As3 = 0;
};


const auto areas = [](const ApontarS& R) { return Areas{AreaResultado2(R), AreaResultado3(R)}; };
// Results 1 and 2 are partners when each area of 1 is within -0.5 % and +0.001 %
// (+0.01 % for direction 2) of that of 2.
bool Parceiros(const Areas& a1, const Areas& a2) {
  const double r3 = a1.As3 / a2.As3, r2 = a1.As2 / a2.As2;
  return 0.995 < r3 && r3 <= 1.00001 && 0.995 < r2 && r2 <= 1.0001;
}

// The cell a row's scan takes: more steel in one direction and not less in the other.
int Lider(const std::vector<std::pair<int, Areas>>& linha) {
  Areas melhor;
  int lider = 0;
  for (const auto& [j, c] : linha)
    if ((c.As2 >= melhor.As2 && c.As3 > melhor.As3) || (c.As2 > melhor.As2 && c.As3 >= melhor.As3)) {
      melhor = c;
      lider = j;
    }
  return lider;
}

// The place of each result's column in the building, as a rank from 1: by
// ChaveLugar of its ends (a bar number met twice takes the lowest place of its
// results), then by bar number. numeroDe[rank] is the bar number.
std::vector<int> OrdemLugar(const std::vector<ApontaS>& resultados, std::vector<int>& numeroDe) {
  std::unordered_map<int, std::array<long long, 6>> lugar;
  for (ApontaS R : resultados) {
    const auto chave = ChaveLugar(R->Pontos1, R->Pontos2);
    const auto [it, novo] = lugar.emplace(NumeroTexto(R->Texto[1]), chave);
    if (!novo) it->second = std::min(it->second, chave);
  }
  std::vector<std::pair<std::array<long long, 6>, int>> ordem;
  for (const auto& [k, chave] : lugar) ordem.push_back({chave, k});
  std::sort(ordem.begin(), ordem.end());
  numeroDe.assign(1, 0);
  std::unordered_map<int, int> posto;
  for (const auto& [chave, k] : ordem) {
    posto[k] = int(numeroDe.size());
    numeroDe.push_back(k);
  }
  std::vector<int> r(resultados.size());
  for (std::size_t i = 0; i < resultados.size(); ++i) r[i] = posto[NumeroTexto(resultados[i]->Texto[1])];
  return r;
}

// The leader of every bar number with a result, 0 when its row elects none. The row
// of bar k holds k itself and every other result of k's section that is k's
// partner either way (a result whose direction-3 area is not above 0 has none),
// taken in the order of the columns' places (OrdemLugar), so that the choice does
// not depend on the order the columns were drawn in; the leader is the last cell
// of the row with more steel in one direction and not less in the other than
// every cell taken before it (among equal partners, the lowest placed column).
// Results with equal areas and section share their partners, so a row is made
// once for each such class (and scanned once when the class's members are
// partners of one another).
std::unordered_map<int, int> LideresTabela(const std::vector<ApontaS>& resultados, const std::vector<int>& k);

std::unordered_map<int, int> Lideres(const std::vector<ApontaS>& resultados) {
  std::vector<int> numeroDe;
  const std::vector<int> k = OrdemLugar(resultados, numeroDe);
  // Rows and cells are kept by rank and given back by bar number.
  const auto porNumero = [&](const std::unordered_map<int, int>& porPosto) {
    std::unordered_map<int, int> lider;
    for (const auto& [p, l] : porPosto) lider[numeroDe[std::size_t(p)]] = l > 0 ? numeroDe[std::size_t(l)] : 0;
    return lider;
  };
  std::unordered_map<int, int> lider;
  std::vector<Areas> a(resultados.size());
  // A bar number met twice: its row joins both results' partners, one table after another.
  bool repetidos = false;
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    a[i] = areas(*resultados[i]);
    repetidos = repetidos || !lider.emplace(k[i], 0).second;
  }
  if (repetidos) return porNumero(LideresTabela(resultados, k));
  // Results of one section by direction-3 steel, and the classes of equal areas.
  std::map<std::pair<double, double>, std::vector<std::pair<double, std::size_t>>> seccoes;
  std::map<std::tuple<double, double, double, double>, std::vector<std::size_t>> classes;
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    const ApontarS& R = *resultados[i];
    seccoes[{R.Int[2], R.Int[3]}].push_back({a[i].As3, i});
    classes[{R.Int[2], R.Int[3], a[i].As2, a[i].As3}].push_back(i);
  }
  for (auto& [seccao, lista] : seccoes) std::sort(lista.begin(), lista.end());
  std::vector<std::pair<int, Areas>> linha;
  for (const auto& [chave, membros] : classes) {
    const Areas aC = a[membros.front()];
    const auto& lista = seccoes[{std::get<0>(chave), std::get<1>(chave)}];
    // The partners of the class, members included when they are partners of one another.
    std::vector<std::pair<int, Areas>> parceiros;
    if (aC.As3 > 0 && std::isfinite(aC.As3)) {
      auto it = std::lower_bound(lista.begin(), lista.end(),
                                 std::pair<double, std::size_t>{std::min(aC.As3 / 1.00002, aC.As3 * 0.9949), 0});
      const double ate = std::max(aC.As3 / 0.9949, aC.As3 * 1.00002);
      for (; it != lista.end() && it->first <= ate; ++it) {
        const std::size_t j = it->second;
        if (Parceiros(aC, a[j]) || (a[j].As3 > 0 && std::isfinite(a[j].As3) && Parceiros(a[j], aC)))
          parceiros.push_back({k[j], a[j]});
      }
    }
    std::sort(parceiros.begin(), parceiros.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    const bool entreSi = aC.As3 > 0 && std::isfinite(aC.As3) && Parceiros(aC, aC);
    const int comum = entreSi ? Lider(parceiros) : 0;
    for (std::size_t i : membros) {
      if (entreSi) {
        lider[k[i]] = comum;
        continue;
      }
      linha = parceiros;
      const auto pos = std::lower_bound(linha.begin(), linha.end(), k[i],
                                        [](const std::pair<int, Areas>& c, int n) { return c.first < n; });
      linha.insert(pos, {k[i], a[i]});
      lider[k[i]] = Lider(linha);
    }
  }
  return porNumero(lider);
}

// The same from the whole partner table, a sparse map of rows (rank k) to cells (rank j).
std::unordered_map<int, int> LideresTabela(const std::vector<ApontaS>& resultados, const std::vector<int>& ks) {
  std::unordered_map<int, std::map<int, Areas>> tabela;
  // Results of one section, by direction-3 steel, so that each result meets only
  // those whose ratio can pass.
  std::map<std::pair<double, double>, std::vector<std::pair<double, std::size_t>>> seccoes;
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    const ApontarS& R = *resultados[i];
    const int k = ks[i];
    tabela[k][k] = areas(R);
    seccoes[{R.Int[2], R.Int[3]}].push_back({areas(R).As3, i});
  }
  for (auto& [seccao, lista] : seccoes) {
    std::sort(lista.begin(), lista.end());
    for (const auto& [As3, i] : lista) {
      const ApontarS& R1 = *resultados[i];
      const int k1 = ks[i];
      const Areas a1 = areas(R1);
      if (!(As3 > 0) || !std::isfinite(As3)) continue;  // no ratio passes
      // r3 = As3 / As3(R2) in (0.995, 1.00001]: As3(R2) in [As3 / 1.00001, As3 / 0.995).
      auto it = std::lower_bound(lista.begin(), lista.end(), std::pair<double, std::size_t>{As3 / 1.00002, 0});
      for (; it != lista.end() && it->first < As3 / 0.9949; ++it) {
        const ApontarS& R2 = *resultados[it->second];
        const int k2 = ks[it->second];
        if (k2 == k1) continue;
        const Areas a2 = areas(R2);
        if (!Parceiros(a1, a2)) continue;
        tabela[k1][k2] = a2;
        tabela[k2][k1] = a1;
      }
    }
  }

  std::unordered_map<int, int> lider;
  for (const auto& [k, linha] : tabela) lider[k] = Lider(std::vector<std::pair<int, Areas>>(linha.begin(), linha.end()));
  return lider;
}
}  // namespace

double AreaResultado3(const ApontarS& R) { return A(R.Int[4], R.Int[5]) + A(R.Int[6], R.Int[7]) + A(R.Int[8], R.Int[9]); }
double AreaResultado2(const ApontarS& R) {
  return A(R.Int[4], R.Int[5]) + A(R.Int[10], R.Int[11]) + A(R.Int[12], R.Int[13]);
}

void GuardaResultadoPilar(const Apontar& Barra, int nBarra, double n, double D, double nP3, double DP3, double nN3,
                          double DN3, double nP2, double DP2, double nN2, double DN2) {
  if (!FimListaResultadosPilares) IniciaDimensionamentoPortico();
  ApontarS* r = FimListaResultadosPilares;
  r->Tipos = Barra.Tipos;
  r->Gravar = Barra.Gravar;
  r->Visivel = Barra.Visivel;
  r->Calcular = Barra.Calcular;
  r->Pontos1 = Barra.Pontos1;
  r->Pontos2 = Barra.Pontos2;
  r->Texto[1] = QString::number(nBarra);
  r->Int[2] = Barra.Int[2];
  r->Int[3] = Barra.Int[3];
  const double v[] = {n, D, nP3, DP3, nN3, DN3, nP2, DP2, nN2, DN2};
  for (int i = 0; i < 10; ++i) r->Int[4 + i] = std::isfinite(v[i]) ? v[i] : 0.0;
  r->Int[14] = r->Int[15] = 0;
  ApontarS* s = NovoResultadoPilar();
  s->Last = r;
  r->Next = s;
  FimListaResultadosPilares = s;
}

bool ProcuraElementoIgual(Aponta Primeiro, const ApontarS& R, Def_Car Tipo, Aponta& Barra) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next)
    if (r->Tipos == Tipo && Distancia(r->Pontos1, R.Pontos1) < 0.001 && Distancia(r->Pontos2, R.Pontos2) < 0.001) {
      Barra = r;
      return true;
    }
  return false;
}

bool ProcuraResultadoPilar(ApontaS Primeiro, const Apontar& Barra, Def_Car Tipo, ApontaS& R) {
  for (ApontaS r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos != Tipo) continue;
    const bool mesmo = Distancia(r->Pontos1, Barra.Pontos1) < 0.001 && Distancia(r->Pontos2, Barra.Pontos2) < 0.001;
    const bool inverso = Distancia(r->Pontos1, Barra.Pontos2) < 0.001 && Distancia(r->Pontos2, Barra.Pontos1) < 0.001;
    if (mesmo || inverso) {
      R = r;
      return true;
    }
  }
  return false;
}

void UniformizaPilares() {
  std::vector<ApontaS> resultados;
  for (ApontaS r = ListaResultadosPilares; r && r->Next; r = r->Next) resultados.push_back(r);

  // Passes 1 and 2: the leader of each bar's row of partners.
  const std::unordered_map<int, int> lider = Lideres(resultados);
  std::unordered_set<int> lideres;
  const NumeracaoBarras numeros(ListaCalculo);
  const auto numero = [&](const Apontar* r) {
    try {
      return numeros.Numero(r);
    } catch (const FalhaNumerica&) {
      return 0;
    }
  };
  for (Aponta E = ListaCalculo; E && E->Next; E = E->Next) {
    if (!Pilar(*E)) continue;
    const auto it = lider.find(numero(E));
    if (it == lider.end() || it->second == 0) {
      E->Texto[5] = Strng("");
    } else {
      E->Texto[5] = Strng(QString::number(it->second));
      lideres.insert(it->second);
    }
  }

  // Pass 3: followers take their leader's bars.
  GrelhaPontos<std::pair<int, Aponta>> barras(0.001);  // (list position, bar) at Pontos1
  int posicao = 0;
  for (Aponta E = ListaCalculo; E && E->Next; E = E->Next, ++posicao)
    if (E->Tipos == Elmnt) barras.Junta(E->Pontos1, {posicao, E});
  std::unordered_map<QString, std::vector<ApontaS>> porNumero;
  for (ApontaS R : resultados) porNumero[R->Texto[1]].push_back(R);
  for (ApontaS R : resultados) {
    // The first bar of the list with both ends on the result's (ProcuraElementoIgual).
    std::pair<int, Aponta> barra{0, nullptr};
    barras.ParaCada(R->Pontos1, [&](const std::pair<int, Aponta>& b) {
      if (Distancia(b.second->Pontos2, R->Pontos2) < 0.001 && (!barra.second || b.first < barra.first)) barra = b;
    });
    if (!barra.second || lideres.contains(NumeroTexto(R->Texto[1]))) continue;
    const auto it = porNumero.find(barra.second->Texto[5].toQString());
    if (it == porNumero.end()) continue;
    for (ApontaS L : it->second)
      for (int i = 4; i <= 15; ++i) R->Int[i] = L->Int[i];
  }

  // Pass 4: group names.
  std::unordered_map<int, int> grupoDoLider;  // bar number that opened a group -> group
  GrelhaPontos<std::pair<std::size_t, ApontaS>> porPonto(0.001);  // (list position, result) at both ends
  for (std::size_t i = 0; i < resultados.size(); ++i) {
    porPonto.Junta(resultados[i]->Pontos1, {i, resultados[i]});
    porPonto.Junta(resultados[i]->Pontos2, {i, resultados[i]});
  }
  // The columns are taken by place (lowest storey first, then y and x, whatever
  // the sense they were drawn in), list order only between columns on one place,
  // so that which columns share a group does not depend on the drawing order.
  std::vector<std::pair<std::array<long long, 6>, Aponta>> colunas;
  for (Aponta E = ListaCalculo; E && E->Next; E = E->Next)
    if (Pilar(*E)) colunas.push_back({ChaveLugar(*E), E});
  std::stable_sort(colunas.begin(), colunas.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int grupos = 0;
  std::vector<std::pair<Aponta, int>> grupoDe;
  std::vector<std::array<long long, 6>> lugar{{}};  // of each group, [0] unused
  for (const auto& [chave, E] : colunas) {
    const int k = numero(E);
    int g = 0;
    if (!lideres.contains(k)) {
      const int lider = NumeroTexto(E->Texto[5].toQString());
      if (auto it = grupoDoLider.find(lider); lider != 0 && it != grupoDoLider.end()) g = it->second;
    }
    if (g == 0) {
      g = ++grupos;
      grupoDoLider.emplace(k, g);
      lugar.push_back(chave);
    }
    lugar[std::size_t(g)] = std::min(lugar[std::size_t(g)], chave);
    grupoDe.push_back({E, g});
  }
  // The groups are numbered by the place of their lowest column, so that the
  // names do not depend on the order the columns were drawn in.
  std::vector<int> ordem(static_cast<std::size_t>(grupos));
  for (int g = 1; g <= grupos; ++g) ordem[std::size_t(g - 1)] = g;
  std::sort(ordem.begin(), ordem.end(), [&](int a, int b) { return lugar[std::size_t(a)] < lugar[std::size_t(b)]; });
  std::vector<int> nomeDo(std::size_t(grupos) + 1, 0);
  for (std::size_t i = 0; i < ordem.size(); ++i) nomeDo[std::size_t(ordem[i])] = int(i) + 1;
  for (const auto& par : grupoDe) {
    // Named, not a structured binding: a lambda below captures it.
    const Aponta E = par.first;
    const QString nome = QStringLiteral("Colmn ") + QString::number(nomeDo[std::size_t(par.second)]);
    E->Texto[5] = Strng(nome);
    // The first result matching the bar's ends either way (ProcuraResultadoPilar).
    std::pair<std::size_t, ApontaS> achado{0, nullptr};
    porPonto.ParaCada(E->Pontos1, [&](const std::pair<std::size_t, ApontaS>& c) {
      const ApontarS& R = *c.second;
      const bool mesmo = Distancia(R.Pontos1, E->Pontos1) < 0.001 && Distancia(R.Pontos2, E->Pontos2) < 0.001;
      const bool inverso = Distancia(R.Pontos1, E->Pontos2) < 0.001 && Distancia(R.Pontos2, E->Pontos1) < 0.001;
      if ((mesmo || inverso) && R.Tipos == Elmnt && (!achado.second || c.first < achado.first)) achado = c;
    });
    if (achado.second) achado.second->Texto[5] = nome;
  }
}
