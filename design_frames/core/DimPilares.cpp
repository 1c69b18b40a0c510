// Column runs: slenderness, design into results, and the bars of a run.
#include "design_frames/core/DimPilares.h"

#include "design_frames/core/Armaduras.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/EscolhaVaroes.h"
#include "design_frames/core/Estribos.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/ResultadosPilares.h"
#include "design_frames/core/SeccaoBetao.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

double Finito(double v) { return std::isfinite(v) ? v : 0.0; }


// What one press keeps for the column runs: the ends of every bar, the bar
// numbers and the bar count, and the results by bar number. Rebuilt for a new
// press or list; the results when the result list has grown.
struct IndiceDim {
  std::uint64_t geracao = ~0ULL;
  Aponta lista = nullptr;
  std::optional<GrelhaPontos<std::pair<int, Aponta>>> extremos;  // (position, bar) at both ends
  std::optional<NumeracaoBarras> numeros;
  int barras = 0;
  std::vector<Aponta> porNumero;  // the bars in list order: bar number k at k - 1
  ApontaS fimResultados = nullptr;
  std::unordered_map<QString, std::vector<ApontaS>> resultados;

  void Actualiza() {
    if (geracao != GeracaoDimensionamento || lista != ListaCalculo || !numeros) {
      geracao = GeracaoDimensionamento;
      lista = ListaCalculo;
      extremos.emplace(0.09999);
      numeros.emplace(ListaCalculo);
      barras = ContaElementos(ListaCalculo);
      porNumero.clear();
      fimResultados = nullptr;
      int i = 0;
      for (Aponta r = ListaCalculo; r && r->Next; r = r->Next, ++i) {
        if (r->Tipos != Elmnt) continue;
        porNumero.push_back(r);
        extremos->Junta(r->Pontos1, {i, r});
        extremos->Junta(r->Pontos2, {i, r});
      }
    }
    if (fimResultados != FimListaResultadosPilares) {
      fimResultados = FimListaResultadosPilares;
      resultados.clear();
      for (ApontaS r = ListaResultadosPilares; r && r->Next; r = r->Next) resultados[r->Texto[1]].push_back(r);
    }
  }
  Aponta Barra(int n) const { return n >= 1 && std::size_t(n) <= porNumero.size() ? porNumero[std::size_t(n - 1)] : nullptr; }
  int Numero(const Apontar* r) const {
    try {
      return numeros->Numero(r);
    } catch (const FalhaNumerica&) {
      return 0;
    }
  }
  // The first bar in list order with an end strictly within 0.09999 m of P that passes f.
  template <class F>
  Aponta Primeira(const Ponto& P, F f) const {
    std::pair<int, Aponta> achado{0, nullptr};
    extremos->ParaCada(P, [&](const std::pair<int, Aponta>& c) {
      if (achado.second && achado.first <= c.first) return;
      if (f(*c.second)) achado = c;
    });
    return achado.second;
  }
};
IndiceDim& Indice() {
  static IndiceDim i;
  i.Actualiza();
  return i;
}

// P on the bar (detour below 0.0001 m) and a "RC Column" bar.
bool PilarPorP(const Apontar& r, const Ponto& P) {
  return r.Texto[2] == "RC Column" &&
         std::fabs(Distancia(r.Pontos1, r.Pontos2) - Distancia(P, r.Pontos1) - Distancia(P, r.Pontos2)) < 0.0001;
}

// A run being designed or reinforced.
struct Corrida {
  Apontar primeira;    // the first bar as the run reads it
  Aponta B = nullptr;  // &primeira
  int n = 0;
  Alinhamento al;
  PontoDimensionamento* primeiro = nullptr;
  PontoDimensionamento* ultimo = nullptr;
  double A1 = 0, A2 = 0, A3 = 0, A4 = 0;  // run maxima of AsN3, AsP3, AsN2, AsP2 (cm2)
  double b = 0, h = 0, c = 0, dst = 0;
  int nBarras = 0, D = 0;                 // corner bars of every face
  int ni[4] = {}, D2[4] = {};             // face bars of T_P3, T_N3, T_P2, T_N2
  std::vector<AreasFaces> pedidas;        // what the samples ask, before any raise
  qsizetype linhasAntes = 0;              // the design window's messages before the run's bars
};

// Samples, extremes and clean-up of a run (steps common to both passes).
bool Amostra(Corrida& r, const QString& semSeccao, const QString& erroBarra, bool grupo) {
  NovaListaPontosDimensionamento();
  r.primeiro = ListaPontosDimensionamento;
  bool insuficiente = false;
  std::vector<Aponta> curtas;
  PontoDimensionamento* sentinela = FimListaPontosDimensionamento;
  CalculaPontosSeccao(r.B, sentinela, r.al.Eixos, 0.1, r.al.Eixos, insuficiente, &curtas);
  // The stirrup demand smoothed both ways and the largest hoop it asks for: the
  // bars lie inside it, so a hoop thicker than the option's minimum has the run
  // designed again on the depth that leaves.
  const auto ultimaAmostra = [&] {
    PontoDimensionamento* u = nullptr;
    for (PontoDimensionamento* s = r.primeiro; s && s->Next; s = s->Next) u = s;
    return u;
  };
  SuavizaEsforcoTransverso(r.primeiro, ultimaAmostra());
  const double fcd = r.B->Int[12], fsyd = r.B->Int[11];
  r.dst = DiametroEstriboCorrida(r.primeiro, fcd, fsyd, r.b, r.h);
  if (r.dst > DiametroMinimoEstribo) {
    const EstriboDaCorrida estribo(int(r.dst));
    const QStringList linhas = EstadoJanelaDim.ListBox1;
    const auto mostra = MostraMensagemDimensionamento;
    MostraMensagemDimensionamento = nullptr;
    NovaListaPontosDimensionamento();
    r.primeiro = ListaPontosDimensionamento;
    sentinela = FimListaPontosDimensionamento;
    CalculaPontosSeccao(r.B, sentinela, r.al.Eixos, 0.1, r.al.Eixos, insuficiente, &curtas);
    EstadoJanelaDim.ListBox1 = linhas;  // its lines were given by the first sampling
    MostraMensagemDimensionamento = mostra;
    SuavizaEsforcoTransverso(r.primeiro, ultimaAmostra());
  }
  if (insuficiente) AvisaSeccaoCurta(curtas, r.B, semSeccao);
  r.pedidas = AreasPedidas(r.primeiro);
  r.linhasAntes = EstadoJanelaDim.ListBox1.size();
  IndiceDim& indice = Indice();
  if (grupo) {
    // Each sample near a bar end is raised to its group's provided steel less 0.3 cm2.
    for (PontoDimensionamento* s = r.primeiro; s && s->Next; s = s->Next) {
      const Ponto P = s->PontoSeccao;
      Aponta barra = indice.Primeira(P, [&](const Apontar& e) { return PilarPorP(e, P); });
      if (!barra) continue;
      const auto it = indice.resultados.find(QString::number(indice.Numero(barra)));
      if (it == indice.resultados.end()) continue;
      for (ApontaS R : it->second) {
        const auto prov = [&](int k) {
          const double pi = std::numbers::pi;
          return (R->Int[4] * pi * std::pow(R->Int[5] / 1000, 2) / 4 +
                  R->Int[k] * pi * std::pow(R->Int[k + 1] / 1000, 2) / 4) * 10000;
        };
        ElevaAreaAoGrupo(s->AsN3, prov(8));
        ElevaAreaAoGrupo(s->AsP3, prov(6));
        ElevaAreaAoGrupo(s->AsN2, prov(12));
        ElevaAreaAoGrupo(s->AsP2, prov(10));
      }
    }
  }
  double MaxP3 = 0, MaxN3 = 0, MaxP2 = 0, MaxN2 = 0;
  MarcaExtremosArea(r.primeiro, r.ultimo, MaxP3, MaxN3, MaxP2, MaxN2);
  r.A1 = MaxN3;
  r.A2 = MaxP3;
  r.A3 = MaxN2;
  r.A4 = MaxP2;
  for (PontoDimensionamento* s = r.primeiro; s && s->Next; s = s->Next) {
    for (double* v : {&s->AsN3, &s->AsP3, &s->AsN2, &s->AsP2, &s->AswReq, &s->Reservado[0]}) *v = Finito(*v);
    if (s->NumBarra > indice.barras) MensagemDimensionamento(erroBarra);
  }
  return r.ultimo != nullptr;
}

// Bar count and diameter of the run, the node rule and the face bars (laid with Coloca).
void Varoes(Corrida& r, bool Coloca, bool Resultados) {
  const double a1 = std::fabs(r.A1), a2 = std::fabs(r.A2), a3 = std::fabs(r.A3), a4 = std::fabs(r.A4);
  double AsPrimeira, AsSegunda;
  TipoA1 TPrimeira = T_N3, TSegunda = T_P3;
  if ((a1 > 0.001 || a2 > 0.001) && (a3 > 0.001 || a4 > 0.001)) {
    AsPrimeira = AsSegunda = std::max({a1, a2, a3, a4});
  } else if (a1 > 0.001 || a2 > 0.001) {
    AsPrimeira = r.A1;
    AsSegunda = r.A2;
  } else {
    AsPrimeira = r.A3;
    AsSegunda = r.A4;
    TPrimeira = T_N2;
    TSegunda = T_P2;
  }
  int D1a = 0, nca = 0, D1b = 0, ncb = 0;
  ArmaduraLongitudinal(r.primeiro, r.ultimo, r.al.Eixos, Coloca, false, D1a, nca, D1b, ncb, r.b, r.h, r.n, r.dst,
                       r.c, AsSegunda, AsPrimeira, TSegunda, TPrimeira);
  r.nBarras = std::max(nca, ncb);
  r.D = std::max(D1a, D1b);

  // Symmetry of the run.
  r.A1 = r.A2 = std::max(r.A1, r.A2);
  r.A3 = r.A4 = std::max(r.A3, r.A4);
  PontoDimensionamento* p = r.primeiro;
  p->AsN3 = r.A1;
  p->AsP3 = r.A2;
  p->AsN2 = r.A3;
  p->AsP2 = r.A4;
  p->MarcaMaxP3 = p->MarcaMaxN3 = p->MarcaMaxP2 = p->MarcaMaxN2 = true;

  // Nodes: at least trunc(w / 0.3) + 2 bars on a face there.
  IndiceDim& indice = Indice();
  for (PontoDimensionamento* s = p->Next; s && s->Next; s = s->Next) {
    s->MarcaMinP2 = s->MarcaMaxP2 = s->MarcaMaxP3 = s->MarcaMinP3 = false;
    s->MarcaMinN2 = s->MarcaMaxN2 = s->MarcaMaxN3 = s->MarcaMinN3 = false;
    if (!indice.Primeira(s->PontoSeccao, [](const Apontar&) { return true; })) continue;
    const auto no = [&](double& as, double w) { MinimoBarrasNo(as, w, r.nBarras, r.D, r.c, r.dst); };
    no(s->AsN3, s->BBarra);
    no(s->AsP3, s->BBarra);
    no(s->AsN2, s->HBarra);
    no(s->AsP2, s->HBarra);
    r.A1 = r.A2 = std::max({r.A1, r.A2, s->AsN3, s->AsP3});
    r.A3 = r.A4 = std::max({r.A3, r.A4, s->AsN2, s->AsP2});
    s->MarcaMinP2 = s->MarcaMaxP2 = s->MarcaMaxP3 = s->MarcaMinP3 = true;
    s->MarcaMinN2 = s->MarcaMaxN2 = s->MarcaMaxN3 = s->MarcaMinN3 = true;
  }
  for (PontoDimensionamento* s = p; s && s->Next; s = s->Next) {
    s->AsN3 = s->AsP3 = std::max(s->AsN3, s->AsP3);
    s->AsN2 = s->AsP2 = std::max(s->AsN2, s->AsP2);
  }

  // Face bars at the marked samples, and a result for each bar of the run. The bars
  // laid at a marked sample run on to the next sample with the face's minimum mark
  // (the next node) or to the run's end, so they are chosen for the largest area
  // of that stretch: steel that rises between nodes is laid from the node on.
  // The bars already given their result: each bar of the run gets one, at the first
  // sample near one of its ends, whichever way it was drawn.
  std::vector<const Apontar*> guardadas;
  const TipoA1 tipos[4] = {T_P3, T_N3, T_P2, T_N2};
  const double maximo[4] = {r.A2, r.A1, r.A4, r.A3};
  const auto areaFace = [](const PontoDimensionamento* s, int f) {
    const double a[4] = {s->AsP3, s->AsN3, s->AsP2, s->AsN2};
    return a[f];
  };
  const auto minimoFace = [](const PontoDimensionamento* s, int f) {
    const bool m[4] = {s->MarcaMinP3, s->MarcaMinN3, s->MarcaMinP2, s->MarcaMinN2};
    return m[f];
  };
  const auto maiorNoTrecho = [&](const PontoDimensionamento* s, int f) {
    double a = std::fabs(areaFace(s, f));
    for (const PontoDimensionamento* q = s->Next; q && q->Next && !minimoFace(q, f); q = q->Next)
      a = std::max(a, std::fabs(areaFace(q, f)));
    return a;
  };
  // Each face keeps the diameter and the lines of the layout its largest area needs
  // along the whole run (also a layout tighter than the clear spacing asks, when its
  // bars keep their room); a stretch lays as many of those lines as its own area needs.
  // The bars of consecutive stretches so continue on one line (and join) or lie a
  // full spacing apart, never lapping a few mm beside each other at a node.
  GrelhaFace grelha[4];
  bool comGrelha[4] = {};
  for (int f = 0; f < 4; ++f) {
    const TermosPosicao T = TermosPosicaoFace(tipos[f], r.b, r.h, r.c, r.dst);
    comGrelha[f] = std::fabs(maximo[f]) > 1e-5 && GrelhaDaFace(r.nBarras, r.D, std::fabs(maximo[f]) / 10000,
                                                              std::fabs(T.eFace), T.c, T.dFace, grelha[f]);
  }
  for (PontoDimensionamento* s = p; s && s->Next; s = s->Next) {
    const bool marca[4] = {s->MarcaMaxP3, s->MarcaMaxN3, s->MarcaMaxP2, s->MarcaMaxN2};
    double area[4] = {};
    for (int f = 0; f < 4; ++f) area[f] = marca[f] ? maiorNoTrecho(s, f) : areaFace(s, f);
    for (int f = 0; f < 4; ++f) {
      if (!marca[f] || !(std::fabs(maximo[f]) > 1e-5)) continue;
      double esp = 0;
      const TermosPosicao T = TermosPosicaoFace(tipos[f], r.b, r.h, r.c, r.dst);
      if (f < 2)
        ArmaduraFaceB(s, r.ultimo, tipos[f], Coloca, false, f % 2, r.al.Eixos, r.nBarras, r.D, r.ni[f], r.D2[f], esp,
                      T, r.n, area[f] / 10000, maximo[f], comGrelha[f] ? &grelha[f] : nullptr);
      else
        ArmaduraFaceH(s, r.ultimo, tipos[f], Coloca, false, f % 2, r.al.Eixos, r.nBarras, r.D, r.ni[f], r.D2[f], esp,
                      T, r.n, area[f] / 10000, maximo[f], comGrelha[f] ? &grelha[f] : nullptr);
    }
    if (!Resultados) continue;
    const Ponto P = s->PontoSeccao;
    Aponta barra = indice.Primeira(P, [&](const Apontar& e) {
      return PilarPorP(e, P) && e.Texto[6] == "Dim" &&
             std::find(guardadas.begin(), guardadas.end(), &e) == guardadas.end();
    });
    if (!barra) continue;
    GuardaResultadoPilar(*barra, indice.Numero(barra), r.nBarras, r.D, r.ni[0], r.D2[0], r.ni[1], r.D2[1], r.ni[2],
                         r.D2[2], r.ni[3], r.D2[3]);
    guardadas.push_back(barra);
  }
}

// Slenderness of every bar the run's samples lie on, each direction on its own; one
// line per direction that fails on any bar, naming the run by its first bar.
void VerificaEsbelteza(const Corrida& r) {
  const IndiceDim& indice = Indice();
  std::unordered_set<int> vistas;
  bool falha2 = false, falha3 = false;
  for (const PontoDimensionamento* s = r.primeiro; s && s->Next; s = s->Next) {
    if (!vistas.insert(s->NumBarra).second) continue;
    const Aponta B = indice.Barra(s->NumBarra);
    if (!B) continue;
    const FalhaEsbeltezaPilar f = FalhasEsbelteza(Distancia(B->Pontos1, B->Pontos2), B->Int[4], B->Int[5],
                                                  B->Int[6], B->Int[2], B->Int[3], EsforcosExtremosPilar(s->NumBarra));
    falha2 = falha2 || f.Dir2;
    falha3 = falha3 || f.Dir3;
  }
  for (const auto& [falha, direccao] : {std::pair{falha2, "2"}, std::pair{falha3, "3"}})
    if (falha)
      MensagemDimensionamento(QStringLiteral("Cloumn ") + QString::number(NumeroVistaDimensionamento(r.n)) +
                              QStringLiteral(" not follows Art.61 for instability, please change it! (direction ") +
                              QLatin1String(direccao) + QStringLiteral(")"));
}

// The run through B, from the end of its column line where it starts whatever the
// sense of its bars; B becomes the run's first bar. False when there is nothing to
// design (the line's angle error, reported once for the line).
bool Prepara(Aponta& B, Corrida& r) {
  const InicioCorrida inicio = ProcuraInicioCorrida(B);
  if (!inicio.Barra) return false;
  if (AnteriorMesmoSentido(inicio) && inicio.Anterior->Ang != inicio.Barra->Ang) {
    MensagemErro(QStringLiteral("Column with diferent angle at same vertical line, please correct!"));
    MarcaCorrida(inicio);
    return false;
  }
  B = inicio.Barra;
  r.primeira = PrimeiraBarraCorrida(inicio);
  r.primeira.Next = B->Next;
  r.primeira.Last = B->Last;
  r.B = &r.primeira;
  r.al = PreparaAlinhamento(r.primeira);
  B->Texto[6] = Strng("Dim");
  r.n = Indice().Numero(B);
  r.b = B->Int[2];
  r.h = B->Int[3];
  r.c = Recobrimento / 1000.0;
  r.dst = DiametroMinimoEstribo;
  return true;
}

}  // namespace

EsforcosPilar EsforcosExtremosPilar(int n) {
  EsforcosPilar e;
  const auto linha = [&](const MTRZ_Type2& m, bool envolvente) {
    if (n < 1 || std::size_t(n) >= m.size()) return;  // past the rows: zero
    const auto& F = m[std::size_t(n)];
    const auto a = [&](int i) { return Finito(F[std::size_t(i)]); };
    e.N = std::max(e.N, envolvente ? std::max(a(1), a(7)) : std::max(std::fabs(a(1)), std::fabs(a(7))));
    e.M2 = std::max({e.M2, std::fabs(a(5)), std::fabs(a(11))});
    e.M3 = std::max({e.M3, std::fabs(a(6)), std::fabs(a(12))});
    e.M2a = std::max(e.M2a, std::max(std::fabs(a(5)), std::fabs(a(11))));
    e.M2b = std::max(e.M2b, std::min(std::fabs(a(5)), std::fabs(a(11))));
    e.M3a = std::max(e.M3a, std::max(std::fabs(a(6)), std::fabs(a(12))));
    e.M3b = std::max(e.M3b, std::min(std::fabs(a(6)), std::fabs(a(12))));
  };
  if (NumCasos == 1) {
    linha(EsforcosBarras, false);
  } else {
    for (const auto& comb : EsforcosCombinacoes)
      for (const MTRZ_Type2& estado : comb) linha(estado, true);
  }
  return e;
}

FalhaEsbeltezaPilar FalhasEsbelteza(double L, double A, double I2, double I3, double b, double h,
                                    const EsforcosPilar& e) {
  const double l2 = L / std::sqrt(I2 / A), l3 = L / std::sqrt(I3 / A);
  if (!std::isfinite(l2) || !std::isfinite(l3) || !(A > 0) || !(I2 > 0) || !(I3 > 0)) return {true, true};
  // One direction: over its limit, and then too slender outright or with an
  // eccentricity test failing.
  const auto falha = [&](double l, double Ma, double Mb, double lado, double M) {
    if (50 - 15 * Mb / Ma >= l) return false;
    if (l >= 140) return true;
    const double e0 = M / e.N;
    return l < 70 ? 3.5 * lado > e0 : 3.5 * lado * l / 70 > e0;
  };
  return {falha(l2, e.M2a, e.M2b, h, e.M2), falha(l3, e.M3a, e.M3b, b, e.M3)};
}

void DimensionaPilar(Aponta& Barra, Armadura&, Armadura&, int&, FolhaDesenho*&, QImage* Imagem,
                     const VistaEstrutura3D* Vista, bool AreaAco3, bool AreaAco2) {
  if (!Barra) return;
  Corrida r;
  if (!Prepara(Barra, r)) return;
  const QString n = QString::number(NumeroVistaDimensionamento(r.n));
  if (!Amostra(r, QStringLiteral(" with not enought section!"),
               QStringLiteral("Find a element with error"), false))
    return;
  VerificaEsbelteza(r);
  if (Imagem && Vista && AreaAco3) DesenhaAreaAco3(*Imagem, ListaPontosDimensionamento, *Vista);
  if (Imagem && Vista && AreaAco2) DesenhaAreaAco2(*Imagem, ListaPontosDimensionamento, *Vista);
  Varoes(r, false, true);
  NovaListaPontosDimensionamento();
}

void ElevaAreaAoGrupo(double& As, double Provida) {
  if (std::isfinite(Provida) && Provida - 0.3 > As) As = Provida - 0.3;
}

void MinimoBarrasNo(double& As, double w, int nc, int D1, double c, double dst) {
  int ni = 0, D2 = 0;
  double esp = 0;
  if (!EscolheVaroesFace2(nc, D1, ni, As / 10000, w, c, dst, D2, esp)) D2 = 10;
  const double minimo = std::trunc(w / 0.3);
  // A floor on the face's steel: the node's own demand is never lowered by it.
  if (std::isfinite(minimo) && ni < minimo)
    As = std::max(As, std::trunc(w / 0.3 + 2) * std::numbers::pi * (D2 / 10.0) * (D2 / 10.0) / 4);
}

void SuavizaEsforcoTransverso(PontoDimensionamento* Primeiro, PontoDimensionamento* Ultimo) {
  if (!Primeiro || !Ultimo) return;
  double V = Primeiro->AswReq, K = Primeiro->AswReq, L = 0;
  for (PontoDimensionamento* s = Primeiro; s != Ultimo && s->Next && s->Next->Next; s = s->Next) {
    AjustaComprimentos(V, s->AswReq, K, s->PontoSeccao, s->PontoFim, L, s->Next->AswReq);
    V = s->AswReq;
  }
  V = K = Ultimo->AswReq;
  L = 0;
  for (PontoDimensionamento* s = Ultimo; s != Primeiro && s->Last; s = s->Last) {
    AjustaComprimentos(V, s->AswReq, K, s->PontoSeccao, s->PontoFim, L, s->Last->AswReq);
    V = s->AswReq;
  }
}

namespace {
// The run's bars on the picture; a chain segment of 10 m or more is reported, not drawn.
void DesenhaCorrida(Armadura lista, int n, QImage* imagem, const VistaEstrutura3D* vista) {
  std::optional<QPainter> p;
  std::optional<Projeccao3D> P;
  if (imagem && vista && !imagem->isNull()) {
    p.emplace(imagem);
    P.emplace(vista->H, vista->V);
  }
  const auto pixel = [&](const Ponto& q) {
    double x, y;
    P->Projecta(q, x, y);
    return QPointF(x * vista->escala + vista->panX, y * vista->escala + vista->panY);
  };
  const auto cadeia = [&](const Ponto& origem, Amarracao c, const QColor& cor, const QString& aviso) {
    Ponto anterior = origem;
    for (Amarracao a = c; a && a->Next; a = a->Next) {
      if (!(Distancia(anterior, a->P) < 10)) MensagemDimensionamento(aviso);
      else if (p) {
        p->setPen(QPen(cor, 1));
        p->drawLine(pixel(anterior), pixel(a->P));
      }
      anterior = a->P;
    }
  };
  const QString N = QString::number(NumeroVistaDimensionamento(n));
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    if (p) {
      p->setPen(QPen(Qt::blue, 1));
      p->drawLine(pixel(a->P1), pixel(a->P2));
      p->drawText(pixel(a->P1), QString::number(a->Dn));
    }
    cadeia(a->P1, a->AmarrarP1, QColor(0, 128, 0), QStringLiteral("Could be a problems on tying the element ") + N +
                                                QStringLiteral(" !"));
    cadeia(a->P2, a->AmarrarP2, Qt::red, QStringLiteral("Could be problems on tying the element ") + N +
                                             QStringLiteral(" !"));
    if (p) p->setPen(QPen(Qt::black, 1));
  }
}

// The node record of a run end: what meets it, "Terminal" when nothing does.
ConcorreNo No(const Corrida& r, const Ponto& PA, const Ponto& PB, const Ponto& no) {
  ConcorreNo R;
  Apontar copia;
  Aponta cursor = ListaCalculo, achado = &copia;
  int k = 0;
  std::vector<std::pair<Apontar, int>> membros;
  while (cursor && ProcuraEntidadeNoExtremo(cursor, PA, PB, no, Elmnt, achado, k)) {
    if (!PecaDaCorrida(copia, PA, PB)) membros.emplace_back(copia, k);
    cursor = copia.Next;
    achado = &copia;
  }
  std::stable_sort(membros.begin(), membros.end(),
                   [](const auto& x, const auto& y) { return AntesNoNo(x.first, y.first); });
  for (auto& [m, numero] : membros) {
    double a11, a21, a31, a33;
    AngulosConcorrenciaNaLeitura(r.al.Eixos, m, numero, a11, a21, a31, a33);
    ClassificaConcorrencia(*r.B, m, no, R, numero, m.Int[13], m.Int[14], m.Int[2], m.Int[3], a11, a21, a31, a33);
  }
  k = membros.empty() ? 0 : membros.back().second;  // the pieces of the run passed over
  if (R.Tipo == "Nada") {
    PreencheConcorreNo(R, PA, PB, no, r.h, r.b, r.B->Int[14], r.B->Int[13], k, Strng("Terminal"));
    if (!membros.empty()) EixosNaLeitura(R, membros.back().first);
  }
  MedeAlcanceNo(R, no, Distancia(no, PA) < Distancia(no, PB) ? PB : PA, membros);
  return R;
}
}  // namespace

void ArmaPilar(Aponta& Barra, Armadura& Lista, Armadura& Fim, int&, FolhaDesenho*&, QImage* Imagem,
               const VistaEstrutura3D* Vista) {
  if (!Barra) return;
  NovaListaArmadurasCorrente();
  Corrida r;
  if (!Prepara(Barra, r)) return;
  const QString n = QString::number(NumeroVistaDimensionamento(Barra));
  if (!Amostra(r, QStringLiteral(" with no enough section!"),
               QStringLiteral("Found an error on element"), true))
    return;
  Varoes(r, true, false);
  JuntaBarrasColineares();

  const Apontar& B = *r.B;
  const Ponto PA = B.Pontos1, PB = r.ultimo->PontoFim;
  const ConcorreNo CN1 = No(r, PA, PB, PA), CN2 = No(r, PA, PB, PB);
  const double fsyd = B.Int[11], fcd = B.Int[12], Db = B.Int[13], Dh = B.Int[14];
  AmarracaoVaroes(PA, PB, CN1, CN2, r.h, r.b, Dh, Db, Distancia(PA, PB), fsyd, fcd, r.n, r.al.Eixos);
  JuntaBarrasAmarradas();
  VerificaFolgaBarras(r.primeiro, ListaArmadurasCorrente, r.n);
  VerificaAcoColocado(r.primeiro, r.pedidas, ListaArmadurasCorrente, r.al.Eixos, r.c, int(r.dst), r.n, r.linhasAntes);
  // (The stirrup demand was smoothed after the sampling.)
  const double nb = std::max(r.ni[0], r.ni[1]), nh = std::max(r.ni[2], r.ni[3]);
  DimensionaEstribos(r.al.Eixos, r.primeiro, ListaArmadurasCorrente, Dh, Db, r.c, r.dst, fcd, fsyd, r.b, r.h, true,
                     nb, nh, r.D);
  DesenhaCorrida(ListaArmadurasCorrente, r.n, Imagem, Vista);
  int barras = 0;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) ++barras;
  MensagemDimensionamento(QStringLiteral("Element type Column = ") + n + QStringLiteral(" calculated, N.º of bars =") +
                          QString::number(barras));
  NovaListaPontosDimensionamento();

  // Hand-over to the design list.
  Armadura fim = ListaArmadurasCorrente;
  while (fim && fim->Next) fim = fim->Next;
  EntregaArmaduras(Lista, Fim, ListaArmadurasCorrente, fim);
}
