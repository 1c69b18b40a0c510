// Support reactions and the freshness checks of the results.
#include "analysis/core/Reaccoes.h"

#include "analysis/core/Envolvente.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Numeracao.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// A bar end at a support: support ordinal, bar number, local rows 1..6 or 7..12.
struct Encontro {
  int apoio;
  int barra;
  int desvio;  // 0 at end 1, 6 at end 2
};

// A nodal load applied at a support's node.
struct CargaNoApoio {
  int apoio;
  const Apontar* carga;
};

// Every bar end within 0.001 m of a support, the nodal loads at each support's
// node, and which global directions of each support's node are restrained (row 0
// unused).
struct ApoiosDaLista {
  std::vector<Encontro> encontros;
  std::vector<CargaNoApoio> cargas;
  std::vector<std::array<bool, 7>> preso;
  int n = 0;
};

ApoiosDaLista Apoios(Aponta Lista, bool soPresas = true) {
  ApoiosDaLista a;
  GrelhaPontos<int> grelha(0.001);
  // The supports of each node, for the nodal loads the analysis applied there.
  std::unordered_map<const NoEstrutura*, std::vector<int>> apoiosDoNo;
  a.preso.push_back({});
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Apoio) continue;
    ++a.n;
    std::array<bool, 7> p{};
    const NoEstrutura* no = ProcuraNo(e->Pontos1);
    if (!soPresas) p.fill(true);
    else if (no)
      for (int j = 1; j <= 6; ++j) p[static_cast<size_t>(j)] = no->NumEq[j] == 0;
    if (no) apoiosDoNo[no].push_back(a.n);
    a.preso.push_back(p);
    grelha.Junta(e->Pontos1, a.n);
  }
  if (a.n == 0) return a;
  int i = 0;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos == Pontual && !apoiosDoNo.empty()) {
      // At the node the analysis put it on (a load at no node was not applied).
      const auto it = apoiosDoNo.find(ProcuraNo(e->Pontos1));
      if (it != apoiosDoNo.end())
        for (int k : it->second) a.cargas.push_back({k, e});
    }
    if (e->Tipos != Elmnt) continue;
    ++i;
    grelha.ParaCada(e->Pontos1, [&](int k) { a.encontros.push_back({k, i, 0}); });
    grelha.ParaCada(e->Pontos2, [&](int k) { a.encontros.push_back({k, i, 6}); });
  }
  return a;
}

// The factor of a nodal load in the solution read: 1 in the single case, else its
// factor in that state of the combination.
double FactorNodal(const Apontar& carga, const Apontar* Combinacao, int Estado) {
  if (!Combinacao) return 1.0;
  if (!ParticipaCombinacao(carga, *Combinacao)) return 0.0;
  return FactorCombinacao(carga, *Combinacao, Estado, 0);
}

void Soma(const ApoiosDaLista& a, const MTRZ_Type4& T, const MTRZ_Type2& F, std::vector<LinhaReaccao>& R,
          const Apontar* Combinacao, int Estado) {
  R.assign(static_cast<size_t>(a.n) + 1, LinhaReaccao{});
  // The node's equilibrium: the support gives what the bars take from the node less
  // what the loads applied at the node already give.
  for (const CargaNoApoio& c : a.cargas) {
    const double f = FactorNodal(*c.carga, Combinacao, Estado);
    if (f == 0.0) continue;
    auto& r = R[static_cast<size_t>(c.apoio)];
    const auto& preso = a.preso[static_cast<size_t>(c.apoio)];
    for (int j = 1; j <= 6; ++j)
      if (preso[static_cast<size_t>(j)]) r[static_cast<size_t>(j)] -= f * c.carga->Int[j];
  }
  for (const Encontro& e : a.encontros) {
    const size_t b = static_cast<size_t>(e.barra);
    if (b >= T.size() || b >= F.size()) continue;
    auto& r = R[static_cast<size_t>(e.apoio)];
    const auto& preso = a.preso[static_cast<size_t>(e.apoio)];
    for (int j = 1; j <= 6; ++j) {
      if (!preso[static_cast<size_t>(j)]) continue;
      double s = 0.0;
      for (int m = 1; m <= 6; ++m)
        s += EntradaT(T[b], m + e.desvio, j + e.desvio) * F[b][static_cast<size_t>(m + e.desvio)];
      r[static_cast<size_t>(j)] += s;
    }
  }
}

}  // namespace

std::vector<LinhaReaccao> ReaccoesApoios(Aponta Lista, const MTRZ_Type4& T, const MTRZ_Type2& Esforcos,
                                          bool soPresas, const Apontar* Combinacao, int Estado) {
  std::vector<LinhaReaccao> R;
  Soma(Apoios(Lista, soPresas), T, Esforcos, R, Combinacao, Estado);
  return R;
}

std::vector<const Apontar*> CombinacoesDaLista(Aponta Lista) {
  std::vector<const Apontar*> v{nullptr};
  for (Aponta e = Lista; e && e->Next; e = e->Next)
    if (e->Tipos == Comb) v.push_back(e);
  return v;
}

std::vector<LinhaReaccao> ReaccoesEnvolvente(Aponta Lista, const MTRZ_Type4& T,
                                              const std::vector<std::vector<MTRZ_Type2>>& EsforcosComb) {
  const ApoiosDaLista a = Apoios(Lista);
  const std::vector<const Apontar*> combinacoes = CombinacoesDaLista(Lista);
  std::vector<LinhaReaccao> max(static_cast<size_t>(a.n) + 1, LinhaReaccao{}), R;
  for (size_t c = 1; c < EsforcosComb.size() && c < combinacoes.size(); ++c)
    for (size_t s = 1; s < EsforcosComb[c].size() && s <= 2; ++s) {
      Soma(a, T, EsforcosComb[c][s], R, combinacoes[c], static_cast<int>(s));
      for (size_t k = 1; k < R.size(); ++k)
        for (size_t j = 1; j <= 6; ++j)
          if (std::fabs(R[k][j]) > std::fabs(max[k][j])) max[k][j] = R[k][j];
    }
  return max;
}

QString TextoReaccao(double v, int decimais) {
  decimais = std::clamp(decimais, 0, 15);
  if (!std::isfinite(v)) v = 0.0;
  QString t = QString::number(v, 'f', decimais);
  if (t.startsWith(u'-')) {
    bool zero = true;
    for (QChar ch : t.mid(1))
      if (ch != u'0' && ch != u'.') zero = false;
    if (zero) t.remove(0, 1);
  }
  return t;
}

QString LinhaReaccoes(int k, const LinhaReaccao& r, int decimais) {
  QString l = QStringLiteral("[") + QString::number(k) + QStringLiteral("]:=");
  for (int j = 1; j <= 6; ++j) l += QStringLiteral(" ") + TextoReaccao(r[static_cast<size_t>(j)], decimais) + ",";
  return l;
}

namespace {
bool LinhasBarras(const MTRZ_Type2& a, size_t n) { return a.size() >= n; }
}  // namespace

bool EsforcosActuais() {
  if (!NumeracaoDaLista(ListaCalculo)) return false;
  const size_t n = static_cast<size_t>(ContaElementos(ListaCalculo)) + 1;
  return LinhasBarras(EsforcosBarras, n) && LinhasBarras(DeslocamentosBarras, n);
}

bool EnvolventeActual() {
  if (!NumeracaoDaLista(ListaCalculo)) return false;
  const int nC = ContaCombinacoes(ListaCalculo);
  if (nC == 0 || EsforcosCombinacoes.size() != static_cast<size_t>(nC) + 1) return false;
  const size_t n = static_cast<size_t>(ContaElementos(ListaCalculo)) + 1;
  for (size_t c = 1; c < EsforcosCombinacoes.size(); ++c)
    for (size_t s = 1; s <= 2; ++s)
      if (EsforcosCombinacoes[c].size() < 3 || EsforcosCombinacoes[c][s].size() != n) return false;
  return true;
}

bool TabelaActual() {
  if (!NumeracaoDaLista(ListaCalculo)) return false;
  if (NumCasos < 1 || NumColunas < 1 || TabelaEquacoes.size() != static_cast<size_t>(NumCasos) + 1) return false;
  if (NumColunas == 2 && ContaCombinacoes(ListaCalculo) != NumCasos) return false;
  const size_t n = static_cast<size_t>(ContaElementos(ListaCalculo)) + 1;
  for (size_t c = 1; c < TabelaEquacoes.size(); ++c) {
    if (TabelaEquacoes[c].size() != static_cast<size_t>(NumColunas) + 1) return false;
    for (size_t m = 1; m < TabelaEquacoes[c].size(); ++m)
      if (TabelaEquacoes[c][m].size() != n) return false;
  }
  return true;
}
