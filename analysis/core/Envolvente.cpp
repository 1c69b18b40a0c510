// The envelope over the load combinations.
#include "analysis/core/Envolvente.h"

#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/Esforcos.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Progresso.h"
#include "analysis/core/Reaccoes.h"
#include "analysis/core/Rigidez.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/VistaRegistos.h"

#include <array>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {

using Chave = std::array<double, 6>;
// Mixes the 64-bit pattern of each of the six coordinates into the hash in turn: xor with the
// running value, then multiply by a fixed odd constant. Equal keys give equal hashes only because
// ChaveDe has already made -0 and +0 into one bit pattern.
struct DispersaoChave {
  std::size_t operator()(const Chave& c) const noexcept {
    std::size_t h = 1469598103934665603ull;
    for (double v : c) {
      std::uint64_t b;
      std::memcpy(&b, &v, sizeof b);
      h = (h ^ b) * 1099511628211ull;
    }
    return h;
  }
};
// Exact coordinates (-0 and +0 alike).
Chave ChaveDe(const Ponto& a, const Ponto& b) {
  // Adding 0.0 turns -0.0 into +0.0. Without it, two ends that compare equal could hash
  // differently and count as two positions.
  return {a.x + 0.0, a.y + 0.0, a.z + 0.0, b.x + 0.0, b.y + 0.0, b.z + 0.0};
}

// Distinct load positions, numbered from 1 in list order: one per distinct pair of ends for
// distributed loads, one per distinct point for nodal loads. The maps give each key its number.
std::vector<PosicaoCarga> PosicoesDistribuidas, PosicoesNodais;
std::unordered_map<Chave, int, DispersaoChave> MapaDistribuidas, MapaNodais;

// The loads gathered by PreparaCombinacoes.
struct CargaBarra {
  // Points into the calculation list, so it is valid only until LibertaCombinacoes or a change of
  // the list.
  const Apontar* carga;
  int barra;  // 0: no bar with these ends
  int posicao;
};
struct CargaNo {
  const Apontar* carga;
  const NoEstrutura* no;  // nullptr: at no node, skipped
  int posicao;
};
std::vector<CargaBarra> Distribuidas;
std::vector<CargaNo> Nodais;
// Lets DefineEquacoes_CargaFS reach a bar's loads without scanning every distributed load.
std::vector<std::vector<int>> CargasDaBarra;  // per bar number: indices into Distribuidas
std::vector<const Apontar*> Barras;           // per bar number (0 unused)
std::vector<const Apontar*> Combinacoes;      // per combination number (0 unused)

// Adds the coefficients term by term. The polynomials of separate contributions can be summed
// because they are linear.
void Soma(Polinomio& a, const Polinomio& b) {
  a.c += b.c;
  a.a1 += b.a1;
  a.a2 += b.a2;
  a.a3 += b.a3;
  a.a4 += b.a4;
  a.a5 += b.a5;
}

}  // namespace

// Rebuilds both position tables from scratch and answers their total count. Two distributed loads
// with the same ends and one nodal load give 1 + 1 = 2. The loop stops before the record with no
// Next, so that record is never read.
int ListaPosicoesCargas(Aponta Lista) {
  PosicoesDistribuidas.clear();
  PosicoesNodais.clear();
  MapaDistribuidas.clear();
  MapaNodais.clear();
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos == Cargas) {
      // try_emplace inserts only the first time a pair of ends is seen, so a repeated load reuses
      // its number.
      auto [it, novo] = MapaDistribuidas.try_emplace(ChaveDe(e->Pontos1, e->Pontos2), 0);
      if (novo) {
        PosicoesDistribuidas.push_back({e->Pontos1, e->Pontos2, static_cast<int>(PosicoesDistribuidas.size()) + 1});
        it->second = PosicoesDistribuidas.back().Link;
      }
    } else if (e->Tipos == Pontual) {
      // A nodal load has one point, so it is keyed as a pair of equal ends.
      auto [it, novo] = MapaNodais.try_emplace(ChaveDe(e->Pontos1, e->Pontos1), 0);
      if (novo) {
        PosicoesNodais.push_back({e->Pontos1, e->Pontos1, static_cast<int>(PosicoesNodais.size()) + 1});
        it->second = PosicoesNodais.back().Link;
      }
    }
  }
  return static_cast<int>(PosicoesDistribuidas.size() + PosicoesNodais.size());
}

// Nodal positions are numbered after all distributed ones. With 3 distributed positions, the
// second nodal point gets 3 + 2 = 5. A load whose key is not in the maps, or of another type, gets
// 0.
void IndicePosicaoCarga(const Apontar& Carga, int& Posicao) {
  Posicao = 0;
  if (Carga.Tipos == Cargas) {
    auto it = MapaDistribuidas.find(ChaveDe(Carga.Pontos1, Carga.Pontos2));
    if (it != MapaDistribuidas.end()) Posicao = it->second;
  } else if (Carga.Tipos == Pontual) {
    auto it = MapaNodais.find(ChaveDe(Carga.Pontos1, Carga.Pontos1));
    if (it != MapaNodais.end()) Posicao = static_cast<int>(PosicoesDistribuidas.size()) + it->second;
  }
}

// Sets rows 1 and 2 to the state values 1 and 2 for positions 1..n. The rows only grow and row 0
// is left as it is.
void IniciaEstadosCombinacao(int n) {
  if (EstadosCombinacao.size() < 3) EstadosCombinacao.resize(3);
  for (int s = 1; s <= 2; ++s) {
    auto& linha = EstadosCombinacao[static_cast<size_t>(s)];
    if (static_cast<int>(linha.size()) < n + 1) linha.resize(static_cast<size_t>(n) + 1, 0.0);
    for (int p = 1; p <= n; ++p) linha[static_cast<size_t>(p)] = s;
  }
}

// Dead loads are in every combination. Any other load is in one only when its Texto[1] matches one
// of the combination's non-empty Texto[4..6].
bool ParticipaCombinacao(const Apontar& Carga, const Apontar& C) {
  if (Carga.Texto[2] == "Dead") return true;
  for (int k = 4; k <= 6; ++k)
    if (!C.Texto[k].empty() && Carga.Texto[1] == C.Texto[k]) return true;
  return false;
}

// The state is read from EstadosCombinacao[Estado][Posicao] when both indices are in range,
// otherwise Estado itself is used. State 1 keeps dead loads alone, at factor 1. State 2 takes the
// combination's Int for the load type. For example, a Live load with C.Int[2] = 1.5 gets 0 in
// state 1 and 1.5 in state 2. An unknown type always gets 0.
double FactorCombinacao(const Apontar& Carga, const Apontar& C, int Estado, int Posicao) {
  double estado = Estado;
  if (Estado >= 0 && static_cast<size_t>(Estado) < EstadosCombinacao.size()) {
    const auto& linha = EstadosCombinacao[static_cast<size_t>(Estado)];
    if (Posicao >= 1 && static_cast<size_t>(Posicao) < linha.size()) estado = linha[static_cast<size_t>(Posicao)];
  }
  int tipo = 0;
  if (Carga.Texto[2] == "Dead") tipo = 1;
  else if (Carga.Texto[2] == "Live") tipo = 2;
  else if (Carga.Texto[2] == "Wind") tipo = 3;
  else if (Carga.Texto[2] == "Seismic") tipo = 4;
  if (tipo == 0) return 0.0;
  if (estado == 1.0) return tipo == 1 ? 1.0 : 0.0;
  if (estado == 2.0) return C.Int[tipo];
  return 0.0;
}

// Gathers in one pass what every combination solve needs: the bars, the combinations, and each
// load with its bar or node and its position. The state rows are reset before loads are indexed.
void PreparaCombinacoes(Aponta Lista, const MTRZ_Type4& /*T*/) {
  const int nb = ContaElementos(Lista);
  const int nPos = ListaPosicoesCargas(Lista);
  EstadosCombinacao.assign(3, std::vector<double>(static_cast<size_t>(nPos) + 1, 0.0));
  IniciaEstadosCombinacao(nPos);
  const NumeracaoBarras numeros(Lista);
  Distribuidas.clear();
  Nodais.clear();
  CargasDaBarra.assign(static_cast<size_t>(nb) + 1, {});
  Barras.assign(1, nullptr);
  Combinacoes.assign(1, nullptr);
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    int p = 0;
    switch (e->Tipos) {
      case Elmnt:
        Barras.push_back(e);
        break;
      case Comb:
        Combinacoes.push_back(e);
        break;
      case Cargas: {
        IndicePosicaoCarga(*e, p);
        int i = numeros.Numero(e);
        // A bar number outside 1..nb becomes 0. Such a load stays in Distribuidas but is attached
        // to no bar's list.
        if (i < 0 || i > nb) i = 0;
        if (i > 0) CargasDaBarra[static_cast<size_t>(i)].push_back(static_cast<int>(Distribuidas.size()));
        Distribuidas.push_back({e, i, p});
        break;
      }
      case Pontual:
        IndicePosicaoCarga(*e, p);
        // ProcuraNo's answer is stored as is. CargasCombinacao skips a load whose node is null.
        Nodais.push_back({e, ProcuraNo(e->Pontos1), p});
        break;
      default:
        break;
    }
  }
}

// Drops every pointer into the list. SoltaCombinacoes calls it when a command ends.
void LibertaCombinacoes() {
  Distribuidas.clear();
  Nodais.clear();
  CargasDaBarra.clear();
  Barras.clear();
  Combinacoes.clear();
}

// Builds the loads of one combination in one state. Fixed-end forces start from zero rows, one per
// Barras entry. Each participating distributed load with a non-zero factor adds its fixed-end
// forces. Each nodal load then subtracts Int[k] times its factor from the equation of each of its
// node's six freedoms.
void CargasCombinacao(const Apontar& C, int Estado, const MTRZ_Type4& T) {
  const size_t linhas = Barras.size();
  ForcasFixasLocais.assign(linhas, std::array<double, 13>{});
  ForcasFixasGlobais.assign(linhas, std::array<double, 13>{});
  for (const CargaBarra& g : Distribuidas) {
    if (!ParticipaCombinacao(*g.carga, C)) continue;
    const double f = FactorCombinacao(*g.carga, C, Estado, g.posicao);
    if (f == 0.0) continue;
    ForcasFixasCargaBarra(g.barra, g.carga, T, f);
  }
  const int n = std::max(NumEquacoes, 0);
  VectorCargas.assign(static_cast<size_t>(n) + 1, 0.0);
  for (const CargaNo& g : Nodais) {
    if (!g.no || !ParticipaCombinacao(*g.carga, C)) continue;
    const double f = FactorCombinacao(*g.carga, C, Estado, g.posicao);
    for (int k = 1; k <= 6; ++k) {
      const int eq = g.no->NumEq[k];
      // Equation numbers outside 0..n are skipped.
      if (eq >= 0 && eq <= n) VectorCargas[static_cast<size_t>(eq)] -= g.carga->Int[k] * f;
    }
  }
}

// Solves every combination in states 1 and 2 and keeps the bar end forces and displacements of
// each. Per solve, only the load vector is assembled, reduced and back-substituted.
bool CalculaEnvolvente(Aponta /*Lista*/, int nC, const MTRZ_Type4& T) {
  const int nb = static_cast<int>(Barras.size()) - 1;
  const int n = std::max(NumEquacoes, 0);
  const size_t linhas = static_cast<size_t>(nb) + 1;
  Deslocamentos.assign(static_cast<size_t>(n) + 1, 0.0);
  EsforcosBarras.assign(linhas, std::array<double, 13>{});
  DeslocamentosBarras.assign(linhas, std::array<double, 13>{});
  std::vector<std::vector<MTRZ_Type2>> esforcos(static_cast<size_t>(nC) + 1, std::vector<MTRZ_Type2>(3));
  std::vector<std::vector<MTRZ_Type2>> desloc(static_cast<size_t>(nC) + 1, std::vector<MTRZ_Type2>(3));

  // The progress weight is nC + 2. Fim ends the progress display on every return path.
  const double W = nC + 2;
  struct Fim {
    ~Fim() { progresso().Termina(); }
  } fim;
  progresso().Inicia(W, QString::number(W));
  const double t0 = AgoraDias();
  // Also stops at the gathered combinations, so a larger nC never indexes past Combinacoes.
  for (int c = 1; c <= nC && static_cast<size_t>(c) < Combinacoes.size(); ++c) {
    for (int s = 1; s <= 2; ++s) {
      CargasCombinacao(*Combinacoes[static_cast<size_t>(c)], s, T);
      MTRZ_Type3 F(static_cast<size_t>(n) + 1, 0.0);
      AssemblaCargas(ForcasFixasGlobais, VectorCargas, nb, n, NumerosCodigo, F);
      if (!ReduzTermoIndependente(n, F)) return false;
      if (!RetroSubstituicao(n, F, Deslocamentos)) return false;
      bool falta = false;  // a bar without stiffness keeps zero end forces here
      for (int i = 1; i <= nb; ++i)
        ESFORCOS(n, nb, i, NumerosCodigo, T, ForcasFixasGlobais, Deslocamentos, EsforcosBarras, DeslocamentosBarras,
                 falta, PastaTemporaria);
      // A non-finite value gives the overflow box and false. The per-combination results are
      // locals, so the previous EsforcosCombinacoes stay untouched.
      if (!ValoresFinitos(Deslocamentos) || !ValoresFinitos(EsforcosBarras) || !ValoresFinitos(DeslocamentosBarras)) {
        AvisaTransbordo();
        return false;
      }
      esforcos[static_cast<size_t>(c)][static_cast<size_t>(s)] = EsforcosBarras;
      desloc[static_cast<size_t>(c)][static_cast<size_t>(s)] = DeslocamentosBarras;
      progresso().MensagensEnvolvente(W - c - s, W, t0);
    }
  }
  // The stores are replaced only after every combination has solved.
  EsforcosCombinacoes = std::move(esforcos);
  DeslocamentosCombinacoes = std::move(desloc);
  return true;
}

// Clears the entry first. Then it takes the polynomials of bar i from its end forces and
// displacements in combination k, column m, with no load intensities. An index out of range reads
// a zero row, or leaves the table unchanged.
void DefineEquacoes_XELM(const Apontar& Barra, int k, int m, int i, double /*L*/) {
  ZeraEquacoes(k, m, i);
  const std::array<double, 13> zero{};
  auto linha = [&](const std::vector<std::vector<MTRZ_Type2>>& a) -> const std::array<double, 13>& {
    if (k < 0 || static_cast<size_t>(k) >= a.size()) return zero;
    const auto& c = a[static_cast<size_t>(k)];
    if (m < 0 || static_cast<size_t>(m) >= c.size()) return zero;
    const auto& b = c[static_cast<size_t>(m)];
    return i >= 0 && static_cast<size_t>(i) < b.size() ? b[static_cast<size_t>(i)] : zero;
  };
  if (k < 0 || static_cast<size_t>(k) >= TabelaEquacoes.size()) return;
  auto& col = TabelaEquacoes[static_cast<size_t>(k)];
  if (m < 0 || static_cast<size_t>(m) >= col.size()) return;
  auto& barras = col[static_cast<size_t>(m)];
  if (i < 0 || static_cast<size_t>(i) >= barras.size()) return;
  barras[static_cast<size_t>(i)] =
      PolinomiosBarra(Barra, linha(EsforcosCombinacoes), linha(DeslocamentosCombinacoes), IntensidadesBarra{});
}

// Adds the polynomial terms of one load, scaled by Factor, onto the bar's entry. Indices out of
// range change nothing.
void AdicionaCargaEquacoes(const Apontar& Barra, const Apontar& Carga, int k, double /*L*/, int i, int m,
                           double Factor) {
  if (k < 0 || static_cast<size_t>(k) >= TabelaEquacoes.size()) return;
  auto& col = TabelaEquacoes[static_cast<size_t>(k)];
  if (m < 0 || static_cast<size_t>(m) >= col.size()) return;
  auto& barras = col[static_cast<size_t>(m)];
  if (i < 0 || static_cast<size_t>(i) >= barras.size()) return;
  IntensidadesBarra q;
  SomaIntensidades(Carga, q, Factor);
  const std::array<double, 13> zero{};
  // The load terms alone: the polynomials are linear in end values and intensities.
  const Equacoes t = PolinomiosBarra(Barra, zero, zero, q);
  Equacoes& e = barras[static_cast<size_t>(i)];
  Soma(e.Axial, t.Axial);
  Soma(e.Transv.Dir2, t.Transv.Dir2);
  Soma(e.Transv.Dir3, t.Transv.Dir3);
  Soma(e.Flector.Dir2, t.Flector.Dir2);
  Soma(e.Flector.Dir3, t.Flector.Dir3);
  Soma(e.Torcao, t.Torcao);
  Soma(e.Deform.Dir1, t.Deform.Dir1);
  Soma(e.Deform.Dir2, t.Deform.Dir2);
  Soma(e.Deform.Dir3, t.Deform.Dir3);
}

// Column m is passed to FactorCombinacao as the state, so column 1 carries dead loads only and
// column 2 carries the factored loads.
void DefineEquacoes_CargaFS(const Apontar& Barra, const Apontar& C, int i, int k, int m, double L) {
  if (i < 1 || static_cast<size_t>(i) >= CargasDaBarra.size()) return;
  for (int g : CargasDaBarra[static_cast<size_t>(i)]) {
    const CargaBarra& cb = Distribuidas[static_cast<size_t>(g)];
    if (!ParticipaCombinacao(*cb.carga, C)) continue;
    AdicionaCargaEquacoes(Barra, *cb.carga, k, L, i, m, FactorCombinacao(*cb.carga, C, m, cb.posicao));
  }
}

namespace {
// The polynomials of nC combinations x 2 states from their end forces (the loads
// gathered by PreparaCombinacoes). False after the overflow box when one is not
// finite; the store is then empty (NumCasos = NumColunas = 0).
bool PolinomiosEnvolvente(int nC) {
  // The table is sized [nC + 1][3][nb + 1].
  const int nb = static_cast<int>(Barras.size()) - 1;
  // Case 0 and column 0 are never read: they hold no bars. The previous store
  // goes first, so that the two are never held at once.
  std::vector<std::vector<std::vector<Equacoes>>>().swap(TabelaEquacoes);
  TabelaEquacoes.resize(static_cast<size_t>(nC) + 1);
  for (int k = 1; k <= nC; ++k) {
    auto& colunas = TabelaEquacoes[static_cast<size_t>(k)];
    colunas.resize(3);
    for (int m = 1; m <= 2; ++m) colunas[static_cast<size_t>(m)].resize(static_cast<size_t>(nb) + 1);
  }
  NumCasos = nC;
  NumColunas = 2;
  for (int k = 1; k <= nC && static_cast<size_t>(k) < Combinacoes.size(); ++k) {
    const Apontar& C = *Combinacoes[static_cast<size_t>(k)];
    for (int i = 1; i <= nb; ++i) {
      const Apontar& b = *Barras[static_cast<size_t>(i)];
      const double L = DeterminaDistancia(b.Pontos1, b.Pontos2);
      for (int m = 1; m <= 2; ++m) {
        // This call must come first because it clears the entry. Adding the loads before it would
        // lose them.
        DefineEquacoes_XELM(b, k, m, i, L);
        DefineEquacoes_CargaFS(b, C, i, k, m, L);
        if (!EquacoesFinitas(TabelaEquacoes[static_cast<size_t>(k)][static_cast<size_t>(m)][static_cast<size_t>(i)])) {
          AvisaTransbordo();
          // The whole table goes, so no partly built envelope is read.
          TabelaEquacoes.clear();
          NumCasos = NumColunas = 0;
          return false;
        }
      }
    }
  }
  return true;
}

// Lets the gathered combination loads go (they point into the list) when a command ends.
struct SoltaCombinacoes {
  // Built in each command before its first gathering, so an exception still releases the gathered
  // loads.
  ~SoltaCombinacoes() { LibertaCombinacoes(); }
};

// The bars' transformations, with every combination's loads gathered through them.
MTRZ_Type4 TransformacoesECombinacoes() {
  MTRZ_Type4 T;
  // T is filled before the loads are gathered, since fixed-end forces go through it.
  DeterminaT(T);
  PreparaCombinacoes(ListaCalculo, T);
  return T;
}
}  // namespace

// Answers nC on success, 0 when there are no combinations, and -1 on any failure. A failure
// restores the last solve's end forces and displacements from the copies taken before.
int Envolvente() {
  const int nC = ContaCombinacoes(ListaCalculo);
  if (nC == 0) {
    NumCasos = 0;
    return 0;
  }
  if (!NumeracaoDaLista(ListaCalculo)) {
    MensagemErro(QStringLiteral("Calculate First the Rigidity!"));
    return -1;
  }
  MTRZ_Type2 esforcosAntes = EsforcosBarras, deslocAntes = DeslocamentosBarras;
  MTRZ_Type3 solucaoAntes = Deslocamentos;  // the last solve's nodal displacements
  // Declared after the copies and before anything is gathered, so the gathered pointers are
  // dropped on every exit, exceptions included.
  const SoltaCombinacoes solta;
  try {
    MTRZ_Type4 T = TransformacoesECombinacoes();
    if (!CalculaEnvolvente(ListaCalculo, nC, T)) {
      EnvolventeCalculada = false;
      EsforcosBarras = std::move(esforcosAntes);
      DeslocamentosBarras = std::move(deslocAntes);
      Deslocamentos = std::move(solucaoAntes);
      return -1;
    }
    // The transformations become current only once every combination has solved.
    MatrizesT = std::move(T);
    if (!PolinomiosEnvolvente(nC)) {
      // Nothing of an overflowing envelope is kept or read as a result.
      EsforcosCombinacoes.clear();
      DeslocamentosCombinacoes.clear();
      EsforcosCalculados = EnvolventeCalculada = false;
      EsforcosBarras = std::move(esforcosAntes);
      DeslocamentosBarras = std::move(deslocAntes);
      Deslocamentos = std::move(solucaoAntes);
      return -1;
    }
    return nC;
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
  } catch (const std::bad_alloc&) {
    MensagemErro(QStringLiteral("Not enough memory for the envelope of %1 combinations!").arg(nC));
  }
  // Reached only after one of the catches, and restores the same three results as the other
  // failure paths.
  EsforcosBarras = std::move(esforcosAntes);
  DeslocamentosBarras = std::move(deslocAntes);
  Deslocamentos = std::move(solucaoAntes);
  return -1;
}

// Makes the polynomial table match the current envelope. An up-to-date table with the right counts
// is used as is. Otherwise the polynomials are rebuilt from the stored end forces, with no new
// solve.
bool TomaEnvolvente() {
  if (!EnvolventeActual()) return false;
  const int nC = ContaCombinacoes(ListaCalculo);
  if (NumCasos == nC && NumColunas == 2 && TabelaActual()) return true;
  const SoltaCombinacoes solta;
  try {
    MatrizesT = TransformacoesECombinacoes();
    if (PolinomiosEnvolvente(nC)) return true;
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return false;
  } catch (const std::bad_alloc&) {
    TabelaEquacoes.clear();
    NumCasos = NumColunas = 0;
    MensagemErro(QStringLiteral("Not enough memory for the envelope of %1 combinations!").arg(nC));
  }
  // Reached after PolinomiosEnvolvente fails or memory runs out. A FalhaNumerica returns earlier
  // and leaves the flags as they were.
  EsforcosCalculados = EnvolventeCalculada = false;
  return false;
}
