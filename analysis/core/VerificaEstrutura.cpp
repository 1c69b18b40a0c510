// Check and repair of the calculation list: the eleven checks in their order,
// each walking ListaCalculo from its head.
#include "analysis/core/VerificaEstrutura.h"

#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "libraries/Desenho.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/CelulaGrelha.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/IndiceExtremos.h"
#include "workspace/core/IndiceRegistos.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {
// Same node (bars, supports, loads) and a point lying on a segment.
constexpr double ToleranciaNo = 0.001;
constexpr double ToleranciaExacta = 0.0001;
// Passes of the checks 1 to 5 at most (check 5 starts a new one when it connects).
constexpr int MaximoPassagens = 64;

// Plain distance below tol; a NaN or overflowing coordinate is never near.
bool Perto(const Ponto& a, const Ponto& b, double tol) {
  try {
    return DistanciaPontos(a, b) < tol;
  } catch (const FalhaNumerica&) {
    return false;
  }
}

bool MesmaOrientacao(const Apontar& r, const Apontar& s, double tol) {
  return Perto(r.Pontos1, s.Pontos1, tol) && Perto(r.Pontos2, s.Pontos2, tol);
}
bool Invertida(const Apontar& r, const Apontar& s, double tol) {
  return Perto(r.Pontos1, s.Pontos2, tol) && Perto(r.Pontos2, s.Pontos1, tol);
}

// "x,y,z" of a point for a message; a NaN coordinate reads "NAN".
QString TextoNo(const Ponto& p) {
  try {
    return TextoPonto(p);
  } catch (const FalhaNumerica&) {
    return QStringLiteral("NAN,NAN,NAN");
  }
}

// Half-width of the band around a segment of length L where the ends of a bar
// lying on it (detour below 0.0001 m) can be, with room to spare.
double MargemSobre(double L) { return std::sqrt(std::fabs(L) * 0.0001) + 0.001; }

// Ends of a record kept by the checks (replaced bars, carried loads).
struct Extremos {
  Ponto p1, p2;
};

// Puts one record per pair of ends into the selection and deletes what lies there.
void ApagaNosExtremos(const std::vector<Extremos>& extremos, Def_Car Tipo, bool Todos) {
  EsvaziaSeleccao();
  if (extremos.empty()) return;
  for (const Extremos& e : extremos) {
    Apontar r;
    r.Pontos1 = e.p1;
    r.Pontos2 = e.p2;
    FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, r);
  }
  Apagar(ListaCalculo, Tipo, Todos, QString());
}

// The load `carga` moved to the bar `destino` from `origem` (the bar it lies on,
// in the load's orientation): each part added to a load of the same name already
// on destino when the sum reads as the two apart, else appended as a new load.
// `cargas` indexes the loads of ListaCalculo and `fim` is its end record; both
// follow the append.
void CarregaPeca(const Apontar& origem, const Apontar& carga, const Apontar& destino, IndiceRegistos& cargas,
                 Aponta& fim) {
  for (const ValoresCarga& v : CargasTransferidas(origem, carga, destino)) {
    bool somada = false;
    for (int j : cargas.Candidatos({destino.Pontos1}, ToleranciaNo)) {
      const Aponta c = cargas.Registo(j);
      if (!(c->Texto[1] == carga.Texto[1]) || !MesmaOrientacao(*c, destino, ToleranciaNo)) continue;
      ValoresCarga existente{};
      for (int k = 1; k <= 8; ++k) existente[static_cast<std::size_t>(k)] = c->Int[k];
      if (!SomaEquivalente(existente, v)) continue;
      for (int k = 1; k <= 6; ++k) c->Int[k] += v[static_cast<std::size_t>(k)];
      LimpaValores(*c);
      somada = true;
      break;
    }
    if (somada) continue;
    Apontar nova;
    nova.Tipos = Cargas;
    nova.Gravar = false;
    nova.Visivel = carga.Visivel;
    nova.Calcular = carga.Calcular;
    nova.Pontos1 = destino.Pontos1;
    nova.Pontos2 = destino.Pontos2;
    nova.Ang = destino.Ang;
    nova.Texto[1] = carga.Texto[1];
    nova.Texto[2] = carga.Texto[2];
    for (int k = 1; k <= 8; ++k) nova.Int[k] = v[static_cast<std::size_t>(k)];
    ++NivelDesfazer;
    InsertPontos(ListaCalculo, &nova, NivelDesfazer, false);
    cargas.Junta(fim);  // the append filled the end record and put a new one behind it
    fim = fim->Next;
  }
}

// Loads of the removed duplicate `removida`, lying on it in its orientation, are
// turned to the orientation and axes (roll included) of the surviving bar; a part that needs a load of its
// own is appended at `fim`, the list's end record, which follows the append.
void ViraCargas(const Apontar& removida, const Apontar& sobrevivente, const IndiceRegistos& cargas, Aponta& fim) {
  for (int j : cargas.Candidatos({removida.Pontos1}, ToleranciaNo)) {
    const Aponta c = cargas.Registo(j);
    if (!MesmaOrientacao(*c, removida, ToleranciaNo)) continue;
    std::vector<ValoresCarga> v;
    try {
      v = CargasTransferidas(removida, *c, sobrevivente);
    } catch (const FalhaNumerica&) {
      continue;
    }
    const Apontar original = *c;
    // The values are in the surviving bar's axes: the load takes its roll.
    c->Pontos1 = sobrevivente.Pontos1;
    c->Pontos2 = sobrevivente.Pontos2;
    c->Ang = sobrevivente.Ang;
    for (std::size_t n = 0; n < std::max<std::size_t>(v.size(), 1); ++n) {
      Apontar parte = original;
      parte.Pontos1 = sobrevivente.Pontos1;
      parte.Pontos2 = sobrevivente.Pontos2;
      parte.Ang = sobrevivente.Ang;
      for (int k = 1; k <= 8; ++k)
        parte.Int[k] = n < v.size() ? v[n][static_cast<std::size_t>(k)] : (k >= 7 ? 90.0 : 0.0);
      LimpaValores(parte);
      if (n == 0) {
        for (int k = 1; k <= 8; ++k) c->Int[k] = parte.Int[k];
      } else {
        fim = AcrescentaNoFim(fim, parte);
      }
    }
  }
}

// 1. Coincident bars: the first of each group in list order stays. A bar that
// coincides with an earlier survivor would be a hit of that survivor's search.
void BarrasCoincidentes() {
  const IndiceRegistos barras(ListaCalculo, Elmnt);
  const IndiceRegistos cargas(ListaCalculo, Cargas);  // turning a load keeps its two end points
  Aponta fim = FimDaLista(ListaCalculo);
  std::vector<char> apagada(static_cast<std::size_t>(barras.Tamanho()), 0);
  for (int i = 0; i < barras.Tamanho(); ++i) {
    if (apagada[static_cast<std::size_t>(i)]) continue;
    const Aponta a = barras.Registo(i);
    for (int j : barras.Candidatos({a->Pontos1}, ToleranciaNo)) {
      if (j <= i || apagada[static_cast<std::size_t>(j)]) continue;
      const Aponta r = barras.Registo(j);
      const bool directa = MesmaOrientacao(*r, *a, ToleranciaNo);
      if (!directa && !Invertida(*r, *a, ToleranciaNo)) continue;
      MensagemSobre(IconeCaixa::Informacao, QStringLiteral("Coincident element... will be erase by program"),
                    QStringLiteral("(") + TextoNo(r->Pontos1) + QStringLiteral(")-(") + TextoNo(r->Pontos2) +
                        QStringLiteral(")"));
      if (!directa) ViraCargas(*r, *a, cargas, fim);
      RemoveRegisto(ListaCalculo, r);
      apagada[static_cast<std::size_t>(j)] = 1;
    }
  }
}

// 2. Bars covered by shorter bars: every load lying exactly on the bar (either
// orientation) is carried to the pieces; the bar and those loads are recorded.
void BarrasCobertas(std::vector<Extremos>& substituidas, std::vector<Extremos>& cargasRemover) {
  const IndiceRegistos barras(ListaCalculo, Elmnt);
  IndiceRegistos cargas(ListaCalculo, Cargas);
  Aponta fim = FimDaLista(ListaCalculo);
  // Longest first: a piece that is itself covered then passes on the loads it
  // has just received.
  std::vector<std::pair<double, int>> ordem;
  for (int i = 0; i < barras.Tamanho(); ++i)
    ordem.emplace_back(DeterminaDistancia(barras.Registo(i)->Pontos1, barras.Registo(i)->Pontos2), i);
  std::stable_sort(ordem.begin(), ordem.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  for (const auto& [L, i] : ordem) {
    const Aponta a = barras.Registo(i);
    if (L < ToleranciaExacta) continue;  // a bar shorter than the tolerance: left to the length check
    std::vector<Aponta> vizinhas;
    for (int j : barras.Candidatos({a->Pontos1, a->Pontos2}, MargemSobre(L))) vizinhas.push_back(barras.Registo(j));
    std::vector<Apontar> partes;
    if (!DecompoeEmElementosEntre(a, vizinhas, partes)) continue;
    const Apontar A = *a;
    Apontar inversa = A;
    std::swap(inversa.Pontos1, inversa.Pontos2);
    try {  // a bar whose axes cannot be formed (a NaN end) is not covered
      EixosLocais(A);
      for (const Apontar& s : partes) EixosLocais(s);
    } catch (const FalhaNumerica&) {
      continue;
    }
    substituidas.push_back({A.Pontos1, A.Pontos2});
    std::vector<std::pair<Apontar, bool>> naBarra;  // load, lies against A
    for (int j : cargas.Candidatos({A.Pontos1}, ToleranciaExacta)) {
      const Aponta c = cargas.Registo(j);
      if (MesmaOrientacao(*c, A, ToleranciaExacta))
        naBarra.emplace_back(*c, false);
      else if (Invertida(*c, A, ToleranciaExacta))
        naBarra.emplace_back(*c, true);
    }
    for (const auto& [carga, contra] : naBarra) {
      cargasRemover.push_back({carga.Pontos1, carga.Pontos2});
      for (const Apontar& s : partes) CarregaPeca(contra ? inversa : A, carga, s, cargas, fim);
    }
  }
}

// 3. Properties and descriptions; false on Abort. The bar number is its place
// among the bars (no two bars share their ends after check 1).
bool Propriedades() {
  int n = 0;
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    ++n;
    bool falta = false;
    for (int k = 4; k <= 10; ++k) falta = falta || !(a->Int[k] >= 1e-15);  // a NaN value counts as missing
    if (falta)
      MensagemErro(QStringLiteral("Element ") + QString::number(n) +
                   QStringLiteral(" with no properties or undifined geometry!"));
    bool inteiro = false;
    a->Texto[4].toQString().toInt(&inteiro);
    if (!inteiro &&
        caixas().Pergunta(IconeCaixa::Erro, QString(),
                          QStringLiteral("Description of element (") + QString::number(n) + QStringLiteral(") with error!"),
                          BotoesCaixa::OkAbort) == RespostaCaixa::Abort)
      return false;
  }
  return true;
}

// Whether a bar of the index other than number i has an end strictly inside bar a
// (a NaN leaves the answer to the full search).
bool PontaDentro(const Apontar& a, const IndiceRegistos& barras, int i) {
  double L = 0;
  try {
    L = DistanciaPontos(a.Pontos1, a.Pontos2);
  } catch (const FalhaNumerica&) {
    return true;
  }
  for (int j : barras.Candidatos({a.Pontos1, a.Pontos2}, MargemSobre(L))) {
    if (j == i) continue;
    const Aponta r = barras.Registo(j);
    for (const Ponto& X : {r->Pontos1, r->Pontos2}) {
      try {
        const double d1 = DistanciaPontos(X, a.Pontos1), d2 = DistanciaPontos(X, a.Pontos2);
        if (std::isnan(d1) || std::isnan(d2) || std::isnan(L)) return true;
        if (std::fabs(L - d1 - d2) < 0.0001 && d1 > 0.00005 && d2 > 0.00005) return true;
      } catch (const FalhaNumerica&) {
        return true;
      }
    }
  }
  return false;
}

// The ends of the bars appended by check 5, to append each only once.
struct PecasLigadas {
  IndiceExtremos extremos{0.01};
  std::vector<std::unique_ptr<Apontar>> pecas;
  bool Tem(const Ponto& p1, const Ponto& p2) const {
    return extremos.Primeiro(p1, ToleranciaExacta, [&](const Apontar& r) {
      return (Perto(r.Pontos1, p1, ToleranciaExacta) && Perto(r.Pontos2, p2, ToleranciaExacta)) ||
             (Perto(r.Pontos1, p2, ToleranciaExacta) && Perto(r.Pontos2, p1, ToleranciaExacta));
    }) != nullptr;
  }
  void Junta(const Ponto& p1, const Ponto& p2) {
    auto r = std::make_unique<Apontar>();
    r->Pontos1 = p1;
    r->Pontos2 = p2;
    extremos.Junta(r.get());
    pecas.push_back(std::move(r));
  }
  // The answer given for each drawn bar (by its number in the model): the question
  // is asked once per bar and Prepare, and its answer holds for the bar's pieces.
  std::unordered_map<int, bool> respostas;
  // The bars asked about that name no drawn bar, by their ends.
  PecasLigadas* semNumero = nullptr;
};

// The number in the model of the drawn bar that the calculation bar a stands for:
// the bar with a's ends, else the one a lies within (a piece of it); 0 when none.
int NumeroDesenhado(const Apontar& a, const IndiceRegistos& modelo) {
  int m = IndiceEntidade(ListaModelo, &a, Elmnt);
  if (m > 0) return m;
  double L = 0;
  try {
    L = DistanciaPontos(a.Pontos1, a.Pontos2);
  } catch (const FalhaNumerica&) {
    return 0;
  }
  int melhor = 0;
  for (int j : modelo.Candidatos({a.Pontos1, a.Pontos2}, 0.01)) {
    const Aponta r = modelo.Registo(j);
    const double Lr = Distancia(r->Pontos1, r->Pontos2);
    const auto sobre = [&](const Ponto& X) {
      return std::fabs(Distancia(r->Pontos1, X) + Distancia(X, r->Pontos2) - Lr) < ToleranciaExacta;
    };
    if (Lr + ToleranciaExacta >= L && sobre(a.Pontos1) && sobre(a.Pontos2) && (melhor == 0 || j + 1 < melhor))
      melhor = j + 1;
  }
  return melhor;
}

// 5. Bars met in mid-span; answers whether a piece was appended. A piece that an
// earlier pass appended is not appended again (the replaced bars of check 2 could
// otherwise be made and replaced without end).
bool LigacoesEmFalta(PecasLigadas& ligadas) {
  if (caixas().Pergunta(IconeCaixa::Informacao, QString(),
                        QStringLiteral("Seek for elements that intersect boundary of surfaces with no connection?"),
                        BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
    return false;
  bool acrescentou = false;
  const IndiceRegistos barras(ListaCalculo, Elmnt);
  const IndiceRegistos modelo(ListaModelo, Elmnt);
  int n = 0;
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    // A bar of the index with no other bar's end inside it is passed at once; the
    // pieces appended by this walk are searched in full.
    if (n < barras.Tamanho() && !PontaDentro(*a, barras, n++)) continue;
    Ponto P;
    bool falta1 = false, falta2 = false;
    int m = 0;
    try {
      // An end on the bar's line, as the cover of a bar by its pieces takes it: the
      // pieces made at an end some millimetres beside a long bar would never cover
      // it and would stand beside it.
      if (!ProcuraInterseccaoBarra(ListaCalculo, a, P, Elmnt, falta1, falta2, ToleranciaExacta)) continue;
      m = IndiceEntidade(ListaModelo, a, Elmnt);
    } catch (const FalhaNumerica&) {
      continue;
    }
    // An end within the node distance of the bar's own end is that end: the analysis
    // joins them, and no piece shorter than that distance is made.
    if (Perto(P, a->Pontos1, ToleranciaNo + 1e-9) || Perto(P, a->Pontos2, ToleranciaNo + 1e-9)) continue;
    // Named by the drawn bar it stands for, else by the drawn bar whose end it meets.
    if (m == 0) m = NumeroDesenhado(*a, modelo);
    if (m == 0) {
      for (int j : barras.Candidatos({P}, ToleranciaNo)) {
        const Aponta r = barras.Registo(j);
        if (r == a || !(Perto(r->Pontos1, P, ToleranciaNo) || Perto(r->Pontos2, P, ToleranciaNo))) continue;
        if ((m = NumeroDesenhado(*r, modelo)) > 0) break;
      }
    }
    bool ligar = false;
    if (m > 0 && ligadas.respostas.count(m)) {
      ligar = ligadas.respostas[m];
    } else if (m == 0 && ligadas.semNumero->Tem(a->Pontos1, a->Pontos2)) {
      continue;
    } else {
      const QString texto = QStringLiteral("The element ") + QString::number(m) +
                            QStringLiteral("  contain a element with no connection, try connection? Note: If use the "
                                           "command extend, should see manual the connection of points!");
      ligar = caixas().Pergunta(IconeCaixa::Informacao, QString(), texto, BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
      if (m > 0) ligadas.respostas[m] = ligar;
      else ligadas.semNumero->Junta(a->Pontos1, a->Pontos2);
    }
    if (!ligar) continue;
    const Apontar A = *a;  // appending may not move `a`, but the copy is what is inserted
    const auto acrescenta = [&](const Ponto& p1, const Ponto& p2) {
      if (ligadas.Tem(p1, p2)) return;
      ligadas.Junta(p1, p2);
      Apontar peca;
      CopiaDados(peca, A);
      peca.Pontos1 = p1;
      peca.Pontos2 = p2;
      InsertPontos(ListaCalculo, &peca, NivelDesfazer, false);
      acrescentou = true;
    };
    if (falta1) acrescenta(P, A.Pontos1);
    if (falta2) acrescenta(A.Pontos2, P);
  }
  return acrescentou;
}

// 6. A later support at an end of an earlier one goes.
void ApoiosDuplos() {
  const IndiceRegistos apoios(ListaCalculo, Apoio);
  std::vector<char> apagado(static_cast<std::size_t>(apoios.Tamanho()), 0);
  for (int i = 0; i < apoios.Tamanho(); ++i) {
    if (apagado[static_cast<std::size_t>(i)]) continue;
    const Aponta a = apoios.Registo(i);
    std::vector<int> perto = apoios.Candidatos({a->Pontos1}, ToleranciaNo);
    const std::vector<int> perto2 = apoios.Candidatos({a->Pontos2}, ToleranciaNo);
    perto.insert(perto.end(), perto2.begin(), perto2.end());
    std::sort(perto.begin(), perto.end());
    perto.erase(std::unique(perto.begin(), perto.end()), perto.end());
    for (int j : perto) {
      if (j <= i || apagado[static_cast<std::size_t>(j)]) continue;
      const Aponta r = apoios.Registo(j);
      if (!(Perto(r->Pontos1, a->Pontos1, ToleranciaNo) || Perto(r->Pontos1, a->Pontos2, ToleranciaNo))) continue;
      MensagemErro(QStringLiteral("Two Supports Nodes at ") + TextoNo(a->Pontos1) + QStringLiteral(", erase support!"));
      RemoveRegisto(ListaCalculo, r);
      apagado[static_cast<std::size_t>(j)] = 1;
    }
  }
}

// 7. Every direction restrained somewhere.
void Restricoes() {
  double maximo[7] = {};
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Apoio) continue;
    for (int k = 1; k <= 6; ++k)
      if (std::isfinite(a->Int[k])) maximo[k] = MaiorReal(maximo[k], a->Int[k]);
  }
  const QString texto = QStringLiteral("Need restrictions on supports (could origin error)");
  if (maximo[1] + maximo[2] + maximo[3] < 3) MensagemErro(texto);
  if (maximo[4] + maximo[5] + maximo[6] < 3) MensagemErro(texto);
}

// 8. Absurd lengths; Cancel ends this check.
void Comprimentos() {
  for (Aponta a = ListaCalculo; a && a->Next;) {
    if (a->Tipos == Elmnt) {
      const double L = DeterminaDistancia(a->Pontos1, a->Pontos2);  // a NaN end reads 0
      if (L < 0.0001 || L > 1000) {
        if (caixas().Pergunta(IconeCaixa::Informacao, QString(),
                              QStringLiteral("Element with the length less of 0.00001m or bigger then 1000m, will be erase"),
                              BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
          return;
        a = RemoveRegisto(ListaCalculo, a);
        continue;
      }
    }
    a = a->Next;
  }
}

// 9. Offsets beyond half the section are set to zero.
void Excentricidades() {
  const Strng interior("N Contorno");
  bool aviso = false;
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    bool corrigida = false;
    for (const auto& [desvio, lado] : {std::pair{13, 2}, std::pair{14, 3}}) {
      double& d = a->Int[desvio];
      if (d != 0 && !(2 * std::fabs(d) <= std::fabs(a->Int[lado]))) {  // a NaN offset goes too
        d = 0;
        corrigida = true;
      }
    }
    if (corrigida && !(a->Texto[3] == interior)) aviso = true;
  }
  if (aviso) MensagemInfo(QStringLiteral("Error on element Db or Dh, value of Db ou Dh force to zero"));
}

// 10. Floor edges that no bars follow.
void ContornosLaje() {
  const IndiceRegistos barras(ListaCalculo, Elmnt);
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Lajes) continue;
    const double L = DeterminaDistancia(a->Pontos1, a->Pontos2);
    std::vector<Aponta> vizinhas;
    for (int j : barras.Candidatos({a->Pontos1, a->Pontos2}, MargemSobre(L))) vizinhas.push_back(barras.Registo(j));
    Aponta barra = nullptr;
    if (L >= ToleranciaExacta ? DecompoeEmElementos3Entre(a, vizinhas, barra) : DecompoeEmElementos3(a, barra)) continue;
    MensagemErro(QStringLiteral("Boundary element of surface (") + TextoNo(a->Pontos1) + QStringLiteral(")-(") +
                 TextoNo(a->Pontos2) + QStringLiteral(") + without boundary!"));
  }
}
}  // namespace

// ---------------------------------------------------------------- floor corners on bars

namespace {
// A distributed load split at the abscissas `cortes` (ascending, from its Pontos1,
// inside it): each stretch reads the pairs linearly at its ends.
void DivideCarga(Aponta c, const std::vector<double>& cortes, Aponta& fim) {
  const Apontar original = *c;
  const double L = DeterminaDistancia(original.Pontos1, original.Pontos2);
  const Ponto d = Menos(original.Pontos2, original.Pontos1);
  const auto ponto = [&](double s) { return s >= L ? original.Pontos2 : Mais(original.Pontos1, Vezes(d, s / L)); };
  const auto valor = [&](int k, double s) {
    const double q1 = original.Int[2 * k - 1], q2 = original.Int[2 * k];
    return q1 + (q2 - q1) * s / L;
  };
  std::vector<double> s = {0.0};
  s.insert(s.end(), cortes.begin(), cortes.end());
  s.push_back(L);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    Apontar parte = original;
    parte.Pontos1 = ponto(s[i]);
    parte.Pontos2 = ponto(s[i + 1]);
    for (int k = 1; k <= 3; ++k) {
      parte.Int[2 * k - 1] = valor(k, s[i]);
      parte.Int[2 * k] = valor(k, s[i + 1]);
    }
    if (i == 0) {  // the record keeps its place in the list
      c->Pontos2 = parte.Pontos2;
      for (int k = 1; k <= 6; ++k) c->Int[k] = parte.Int[k];
    } else {
      fim = AcrescentaNoFim(fim, parte);
    }
  }
}
}  // namespace

namespace {
// The bar a split at the abscissas `unicos` (ascending, inside it, apart): the first
// stretch stays in its record, the others are appended at `fim`; the distributed
// loads lying on it (either way) are split with it.
void DivideBarraEm(Aponta a, const std::vector<double>& unicos, const IndiceExtremos& cargas, Aponta& fim) {
  const Ponto A = a->Pontos1, B = a->Pontos2;
  const double L = Distancia(A, B);
  // The loads lying on the bar, either way, go with it, in list order.
  const std::vector<Aponta> naBarra = cargas.Todos(A, ToleranciaNo, [&](const Apontar& c) {
    return MesmaOrientacao(c, *a, ToleranciaNo) || Invertida(c, *a, ToleranciaNo);
  });
  const Apontar original = *a;
  std::vector<double> s = {0.0};
  s.insert(s.end(), unicos.begin(), unicos.end());
  s.push_back(L);
  const auto ponto = [&](double t) { return t >= L ? B : Mais(A, Vezes(Menos(B, A), t / L)); };
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (i == 0) {
      a->Pontos2 = ponto(s[1]);
      continue;
    }
    Apontar peca = original;
    peca.Pontos1 = ponto(s[i]);
    peca.Pontos2 = ponto(s[i + 1]);
    fim = AcrescentaNoFim(fim, peca);
  }
  for (Aponta c : naBarra) {
    const bool directa = MesmaOrientacao(*c, original, ToleranciaNo);
    std::vector<double> t;
    for (double u : unicos) t.push_back(directa ? u : L - u);
    std::sort(t.begin(), t.end());
    DivideCarga(c, t, fim);
  }
}
}  // namespace

int DivideBarrasNosPontos(const std::vector<std::pair<Aponta, std::vector<double>>>& cortes) {
  IndiceExtremos cargas(0.01);
  cargas.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Cargas; });
  Aponta fim = FimDaLista(ListaCalculo);
  int divididas = 0;
  for (const auto& [a, t] : cortes) {
    const double L = Distancia(a->Pontos1, a->Pontos2);
    std::vector<double> unicos;
    std::vector<double> v = t;
    std::sort(v.begin(), v.end());
    for (double x : v)
      if (x > 0.001 && x < L - 0.001 && (unicos.empty() || x - unicos.back() > 0.001)) unicos.push_back(x);
    if (unicos.empty()) continue;
    DivideBarraEm(a, unicos, cargas, fim);
    ++divididas;
  }
  return divididas;
}

int DivideBarrasNosCantosLaje() {
  // The floor corners, by the cells of a 1 m grid.
  std::unordered_map<CelulaGrelha, std::vector<Ponto>, DispersaoCelula> cantos;
  std::vector<Ponto> todos;
  const auto celula = [](const Ponto& p, CelulaGrelha& k) {
    constexpr double limite = 1e12;
    if (!(std::fabs(p.x) < limite && std::fabs(p.y) < limite && std::fabs(p.z) < limite)) return false;
    k = {static_cast<std::int64_t>(std::floor(p.x)), static_cast<std::int64_t>(std::floor(p.y)),
         static_cast<std::int64_t>(std::floor(p.z))};
    return true;
  };
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Lajes) continue;
    for (const Ponto& p : {r->Pontos1, r->Pontos2}) {
      CelulaGrelha k;
      if (!celula(p, k)) continue;
      auto& v = cantos[k];
      if (std::none_of(v.begin(), v.end(), [&](const Ponto& q) { return Perto(p, q, 1e-9); })) {
        v.push_back(p);
        todos.push_back(p);
      }
    }
  }
  if (todos.empty()) return 0;

  // The floor edges with the normal of their floor's plane (the polygon's area
  // vector), by the cells of a 1 m grid that their stretches of 1 m meet.
  struct Aresta {
    Ponto P, Q, n;
  };
  std::vector<Aresta> arestas;
  {
    std::unordered_map<std::string, Ponto> area;
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
      if (r->Tipos == Lajes) {
        Ponto& a = area[r->Texto[1].latin1()];
        a = Mais(a, Vectorial(r->Pontos1, r->Pontos2));
      }
    for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
      if (r->Tipos != Lajes) continue;
      const Ponto a = area[r->Texto[1].latin1()];
      const double na = Norma(a), Le = Distancia(r->Pontos1, r->Pontos2);
      if (!(na > 1e-12) || !std::isfinite(na) || !(Le > 2 * ToleranciaExacta) || !(Le <= 2000)) continue;
      arestas.push_back({r->Pontos1, r->Pontos2, Vezes(a, 1.0 / na)});
    }
  }
  std::unordered_map<CelulaGrelha, std::vector<int>, DispersaoCelula> celulasArestas;
  // f(cell) for the cells of 1 m that the stretch A-B (cut into stretches of 1 m)
  // meets, within the tolerance.
  const auto paraCadaCelula = [&](const Ponto& A, const Ponto& B, auto f) {
    const double L = Distancia(A, B);
    const int trocos = std::max(1, int(std::ceil(L)));
    const double m = ToleranciaExacta;
    for (int k = 0; k < trocos; ++k) {
      const Ponto a = Mais(A, Vezes(Menos(B, A), double(k) / trocos));
      const Ponto b = Mais(A, Vezes(Menos(B, A), double(k + 1) / trocos));
      CelulaGrelha lo, hi;
      if (!celula({std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::min(a.z, b.z) - m}, lo) ||
          !celula({std::max(a.x, b.x) + m, std::max(a.y, b.y) + m, std::max(a.z, b.z) + m}, hi))
        continue;
      for (std::int64_t x = lo.x; x <= hi.x; ++x)
        for (std::int64_t y = lo.y; y <= hi.y; ++y)
          for (std::int64_t z = lo.z; z <= hi.z; ++z) f(CelulaGrelha{x, y, z});
    }
  };
  for (std::size_t i = 0; i < arestas.size(); ++i)
    paraCadaCelula(arestas[i].P, arestas[i].Q, [&](const CelulaGrelha& k) {
      auto& v = celulasArestas[k];
      if (v.empty() || v.back() != int(i)) v.push_back(int(i));
    });

  std::vector<Aponta> barras;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt) barras.push_back(r);
  IndiceExtremos cargas(0.01);
  cargas.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Cargas; });
  Aponta fim = FimDaLista(ListaCalculo);
  int divididas = 0;
  for (Aponta a : barras) {
    const Ponto A = a->Pontos1, B = a->Pontos2;
    const double L = Distancia(A, B);
    if (!(L > 2 * ToleranciaExacta) || !std::isfinite(L)) continue;
    // The corners near the bar: those of the cells of its box, or all of them
    // when the box holds more cells than there are corners.
    const double m = ToleranciaExacta;
    CelulaGrelha lo, hi;
    std::vector<const Ponto*> perto;
    if (celula({std::min(A.x, B.x) - m, std::min(A.y, B.y) - m, std::min(A.z, B.z) - m}, lo) &&
        celula({std::max(A.x, B.x) + m, std::max(A.y, B.y) + m, std::max(A.z, B.z) + m}, hi) &&
        double(hi.x - lo.x + 1) * double(hi.y - lo.y + 1) * double(hi.z - lo.z + 1) <= double(todos.size()) + 64) {
      for (std::int64_t x = lo.x; x <= hi.x; ++x)
        for (std::int64_t y = lo.y; y <= hi.y; ++y)
          for (std::int64_t z = lo.z; z <= hi.z; ++z) {
            const auto it = cantos.find({x, y, z});
            if (it != cantos.end())
              for (const Ponto& p : it->second) perto.push_back(&p);
          }
    } else {
      for (const Ponto& p : todos) perto.push_back(&p);
    }
    std::vector<double> cortes;
    for (const Ponto* p : perto) {
      const double d1 = Distancia(*p, A), d2 = Distancia(*p, B);
      if (std::fabs(L - d1 - d2) < ToleranciaExacta && d1 > ToleranciaExacta && d2 > ToleranciaExacta)
        cortes.push_back(d1);
    }
    // Where the bar, lying in a floor's plane, crosses one of its edges (a beam running
    // on out of the floor past its edge): the stretch inside the floor is then a bar
    // of its own, which the floor's grid line it lies on replaces as it replaces a
    // beam drawn within the floor, and the stretch beyond stays.
    if (!celulasArestas.empty() && L <= 2000) {
      const Ponto u = Vezes(Menos(B, A), 1.0 / L);
      std::vector<int> vistas;
      paraCadaCelula(A, B, [&](const CelulaGrelha& k) {
        const auto it = celulasArestas.find(k);
        if (it == celulasArestas.end()) return;
        for (int i : it->second) {
          if (std::find(vistas.begin(), vistas.end(), i) != vistas.end()) continue;
          vistas.push_back(i);
          const Aresta& e = arestas[std::size_t(i)];
          // In the floor's plane, both ends.
          if (!(std::fabs(Escalar(Menos(A, e.P), e.n)) < ToleranciaExacta &&
                std::fabs(Escalar(Menos(B, e.P), e.n)) < ToleranciaExacta))
            continue;
          const double Le = Distancia(e.P, e.Q);
          const Ponto w = Vezes(Menos(e.Q, e.P), 1.0 / Le);
          const double c = Escalar(u, w);
          if (!(1.0 - c * c > 1e-8)) continue;  // along the edge: no crossing
          const Ponto d = Menos(A, e.P);
          const double s = (c * Escalar(d, w) - Escalar(d, u)) / (1.0 - c * c), t = Escalar(d, w) + s * c;
          const Ponto X = Mais(A, Vezes(u, s));
          if (Distancia(X, Mais(e.P, Vezes(w, t))) < ToleranciaExacta && s > ToleranciaExacta &&
              s < L - ToleranciaExacta && t > -ToleranciaExacta && t < Le + ToleranciaExacta)
            cortes.push_back(s);
        }
      });
    }
    if (cortes.empty()) continue;
    std::sort(cortes.begin(), cortes.end());
    std::vector<double> unicos;
    for (double t : cortes)
      if (unicos.empty() || t - unicos.back() > ToleranciaExacta) unicos.push_back(t);
    if (L - unicos.back() <= ToleranciaExacta) unicos.pop_back();
    if (unicos.empty()) continue;

    DivideBarraEm(a, unicos, cargas, fim);
    ++divididas;
  }
  return divididas;
}

namespace {
// A load pair read as the analysis reads it (sign of the angle, values with their
// sign) at one abscissa: its axial and transverse force per length.
void LePar(double q, double angulo, bool comAxial, double& axial, double& transversal) {
  const double r = angulo * std::numbers::pi / 180.0;
  axial = comAxial ? std::cos(r) * Sinal(r) * q : 0.0;
  transversal = std::sin(std::fabs(r)) * q;
}

// Values and angle of one pair that the analysis reads as the force per length
// (axial, transverse) at the two ends, both ends along one direction. The angle
// lies in [0, 180] and each value is its end's force along that direction; a
// transverse part below rounding gives 0 or 180 (axial only), an axial part below
// rounding gives 90 with the transverse values as they are.
void EscrevePar(const double axial[2], const double transversal[2], double escala, double& v1, double& v2,
                double& angulo) {
  const double r[2] = {std::hypot(axial[0], transversal[0]), std::hypot(axial[1], transversal[1])};
  const int ref = r[1] > r[0] ? 1 : 0;
  const double tol = 1e-12 * escala;
  if (!(r[ref] > tol)) {
    v1 = v2 = 0.0;
    angulo = 90.0;
    return;
  }
  const double a = axial[ref], t = transversal[ref];
  if (std::fabs(a) <= 1e-12 * r[ref]) {  // transverse only: the values as they are, of any sign
    angulo = 90.0;
    v1 = transversal[0];
    v2 = transversal[1];
    return;
  }
  // The direction (c, s) of the reference end, turned so that s >= 0.
  double c = 0.0, s = 0.0;
  if (std::fabs(t) <= 1e-12 * r[ref]) {
    c = a > 0 ? 1.0 : -1.0;
    angulo = a > 0 ? 0.0 : 180.0;
  } else {
    const double sinal = t < 0 ? -1.0 : 1.0;
    c = sinal * a / r[ref];
    s = sinal * t / r[ref];
    angulo = std::atan2(s, c) * 180.0 / std::numbers::pi;
  }
  v1 = axial[0] * c + transversal[0] * s;
  v2 = axial[1] * c + transversal[1] * s;
}

bool Igual(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); }
}  // namespace

std::vector<ValoresCarga> CargasTransferidas(const Apontar& origem, const Apontar& carga, const Apontar& destino) {
  const MTX3D a = EixosLocais(origem);
  const MTX3D s = EixosLocais(destino);
  const auto c = [&](int i, int j) { return a[i][1] * s[j][1] + a[i][2] * s[j][2] + a[i][3] * s[j][3]; };
  const double L = DeterminaDistancia(origem.Pontos1, origem.Pontos2);
  const double x[2] = {DeterminaDistancia(origem.Pontos1, destino.Pontos1),
                       DeterminaDistancia(origem.Pontos1, destino.Pontos2)};
  const double* q = carga.Int;
  // Pair k (1 = q3, 2 = q2, 3 = q4) at the abscissa of destino's end i.
  const auto valor = [&](int k, int i) {
    const double q1 = q[2 * k - 1], q2 = q[2 * k];
    return L > 0 ? q1 + (q2 - q1) * x[i] / L : q1;
  };
  ValoresCarga base{};
  // Same axes: the load keeps its angles and is read at the piece's ends.
  if (c(1, 1) > 1 - 1e-12 && c(2, 2) > 1 - 1e-12 && c(3, 3) > 1 - 1e-12) {
    for (int k = 1; k <= 3; ++k)
      for (int i = 0; i < 2; ++i) base[static_cast<std::size_t>(2 * k - 1 + i)] = valor(k, i);
    base[7] = q[7];
    base[8] = q[8];
    return {base};
  }
  // Other axes: the force of each pair, as the analysis reads it on origem, seen in
  // destino's axes; its axial and axis-3 parts go to a q3 pair, its axis-2 part to
  // a q2 pair at 90 degrees. The torque turns with axis 1.
  double escala = 0.0;
  for (int k = 1; k <= 6; ++k) escala = std::max(escala, std::fabs(q[k]));
  const bool primeiroVazio = std::fabs(q[1]) < 0.001 && std::fabs(q[2]) < 0.001;
  std::vector<ValoresCarga> v;
  for (int par = 1; par <= 2; ++par) {
    double ax[2], t2[2], t3[2];
    for (int i = 0; i < 2; ++i) {
      double axial = 0.0, transversal = 0.0;
      LePar(valor(par, i), q[6 + par], par == 1 || primeiroVazio, axial, transversal);
      const int eixo = par == 1 ? 3 : 2;  // origem's axis of the transverse part
      ax[i] = axial * c(1, 1) + transversal * c(eixo, 1);
      t2[i] = axial * c(1, 2) + transversal * c(eixo, 2);
      t3[i] = axial * c(1, 3) + transversal * c(eixo, 3);
    }
    ValoresCarga r{};
    EscrevePar(ax, t3, escala, r[1], r[2], r[7]);
    for (int i = 0; i < 2; ++i) r[static_cast<std::size_t>(3 + i)] = std::fabs(t2[i]) > 1e-12 * escala ? t2[i] : 0.0;
    r[8] = 90.0;
    if (par == 1)
      for (int i = 0; i < 2; ++i) r[static_cast<std::size_t>(5 + i)] = c(1, 1) * valor(3, i);
    bool vazio = true;
    for (int k = 1; k <= 6; ++k) vazio = vazio && r[static_cast<std::size_t>(k)] == 0.0;
    if (vazio) continue;
    if (!v.empty() && SomaEquivalente(v.front(), r)) {
      for (int k = 1; k <= 6; ++k) v.front()[static_cast<std::size_t>(k)] += r[static_cast<std::size_t>(k)];
      continue;
    }
    v.push_back(r);
  }
  return v;
}

bool SomaEquivalente(const ValoresCarga& a, const ValoresCarga& b) {
  if (!Igual(a[7], b[7]) || !Igual(a[8], b[8])) return false;
  const auto semAxial = [](double angulo) { return std::fabs(std::cos(angulo * std::numbers::pi / 180.0)) < 1e-12; };
  if (semAxial(a[8])) return true;
  // The q2 pair's axial part counts only while the q3 pair is empty: it must stay so, or stay not.
  const auto vazio = [](double u, double w) { return std::fabs(u) < 0.001 && std::fabs(w) < 0.001; };
  const bool va = vazio(a[1], a[2]), vb = vazio(b[1], b[2]), vs = vazio(a[1] + b[1], a[2] + b[2]);
  return va == vb && vb == vs;
}

bool VerificaEstrutura1Click() {
  PecasLigadas ligadas, semNumero;
  ligadas.semNumero = &semNumero;
  // Checks 1 to 5 run again while check 5 appends pieces; each piece is appended at
  // most once, and the passes are bounded besides.
  for (int passagem = 1;; ++passagem) {
    BarrasCoincidentes();
    std::vector<Extremos> substituidas, cargasRemover;
    BarrasCobertas(substituidas, cargasRemover);
    if (!Propriedades()) return false;
    // 4. The replaced bars and their carried loads go; other kinds at their ends stay.
    ApagaNosExtremos(cargasRemover, Cargas, true);
    ApagaNosExtremos(substituidas, Elmnt, false);
    EsvaziaSeleccao();
    // 5. New pieces: the checks again.
    if (!LigacoesEmFalta(ligadas)) break;
    if (passagem == MaximoPassagens) {
      MensagemErro(QStringLiteral("The connections of elements met in mid-span stop after ") +
                   QString::number(MaximoPassagens) + QStringLiteral(" passes, see the structure!"));
      break;
    }
  }
  ApoiosDuplos();
  Restricoes();
  Comprimentos();
  Excentricidades();
  ContornosLaje();
  EsvaziaSeleccao();  // 11.
  return true;
}
