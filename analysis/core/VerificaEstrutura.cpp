// Check and repair of the calculation list: the eleven checks in their order,
// each walking ListaCalculo from its head.
#include "analysis/core/VerificaEstrutura.h"

#include "analysis/core/EstadoAnalise.h"
#include "libraries/Desenho.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {
// Same node (bars, supports, loads) and a point lying on a segment.
constexpr double ToleranciaNo = 0.001;
constexpr double ToleranciaExacta = 0.0001;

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
// in the load's orientation): added to a load of the same name already on destino,
// else appended as a new load of its own.
void CarregaPeca(const Apontar& origem, const Apontar& carga, const Apontar& destino) {
  const std::array<double, 7> v = ValoresCargaTransferida(origem, carga.Int, destino);
  for (Aponta c = ListaCalculo; c && c->Next; c = c->Next) {
    if (c->Tipos != Cargas || !(c->Texto[1] == carga.Texto[1]) || !MesmaOrientacao(*c, destino, ToleranciaNo)) continue;
    for (int k = 1; k <= 6; ++k) c->Int[k] += v[static_cast<std::size_t>(k)];
    LimpaValores(*c);
    return;
  }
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
  for (int k = 1; k <= 6; ++k) nova.Int[k] = v[static_cast<std::size_t>(k)];
  nova.Int[7] = nova.Int[8] = 90.0;
  ++NivelDesfazer;
  InsertPontos(ListaCalculo, &nova, NivelDesfazer, false);
}

// A pair angle of a load whose bar was turned end for end: the axial part keeps
// its sense in space, the transverse part follows the projection (sign of c).
double AnguloVirado(double angulo, double c) { return c >= 0 ? 180.0 - angulo : angulo; }

// Loads of the removed duplicate `removida`, lying on it in its orientation, are
// turned to the orientation of the surviving bar.
void ViraCargas(const Apontar& removida, const Apontar& sobrevivente) {
  for (Aponta c = ListaCalculo; c && c->Next; c = c->Next) {
    if (c->Tipos != Cargas || !MesmaOrientacao(*c, removida, ToleranciaNo)) continue;
    std::array<double, 7> v;
    MTX3D a, b;
    try {
      v = ValoresCargaTransferida(removida, c->Int, sobrevivente);
      a = EixosLocais(removida);
      b = EixosLocais(sobrevivente);
    } catch (const FalhaNumerica&) {
      continue;
    }
    const auto produto = [&](int i, int j) { return a[i][1] * b[j][1] + a[i][2] * b[j][2] + a[i][3] * b[j][3]; };
    c->Pontos1 = sobrevivente.Pontos1;
    c->Pontos2 = sobrevivente.Pontos2;
    for (int k = 1; k <= 6; ++k) c->Int[k] = v[static_cast<std::size_t>(k)];
    c->Int[7] = AnguloVirado(c->Int[7], produto(3, 3));
    c->Int[8] = AnguloVirado(c->Int[8], produto(2, 2));
    LimpaValores(*c);
  }
}

// 1. Coincident bars: the first of each group in list order stays. A bar that
// coincides with an earlier survivor would be a hit of that survivor's search.
void BarrasCoincidentes() {
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    for (Aponta r = a->Next; r && r->Next;) {
      const bool directa = r->Tipos == Elmnt && MesmaOrientacao(*r, *a, ToleranciaNo);
      const bool inversa = r->Tipos == Elmnt && !directa && Invertida(*r, *a, ToleranciaNo);
      if (!directa && !inversa) {
        r = r->Next;
        continue;
      }
      MensagemInfo(QStringLiteral("Coincident element... will be erase by program"));
      if (inversa) ViraCargas(*r, *a);
      r = RemoveRegisto(ListaCalculo, r);
    }
  }
}

// 2. Bars covered by shorter bars: every load lying exactly on the bar (either
// orientation) is carried to the pieces; the bar and those loads are recorded.
void BarrasCobertas(std::vector<Extremos>& substituidas, std::vector<Extremos>& cargasRemover) {
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    Aponta pecas = nullptr;
    if (!DecompoeEmElementos(a, pecas)) continue;
    std::vector<Apontar> partes;
    for (Aponta s = pecas; s && s->Next; s = s->Next) partes.push_back(*s);
    LibertaLista(pecas);
    if (partes.empty()) continue;  // a bar shorter than the tolerance: left to the length check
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
    std::vector<std::pair<Apontar, bool>> cargas;  // load, lies against A
    for (Aponta c = ListaCalculo; c && c->Next; c = c->Next) {
      if (c->Tipos != Cargas) continue;
      if (MesmaOrientacao(*c, A, ToleranciaExacta))
        cargas.emplace_back(*c, false);
      else if (Invertida(*c, A, ToleranciaExacta))
        cargas.emplace_back(*c, true);
    }
    for (const auto& [carga, contra] : cargas) {
      cargasRemover.push_back({carga.Pontos1, carga.Pontos2});
      for (const Apontar& s : partes) CarregaPeca(contra ? inversa : A, carga, s);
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

// 5. Bars met in mid-span; answers whether a piece was appended.
bool LigacoesEmFalta() {
  if (caixas().Pergunta(IconeCaixa::Informacao, QString(),
                        QStringLiteral("Seek for elements that intersect boundary of surfaces with no connection?"),
                        BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
    return false;
  bool acrescentou = false;
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Elmnt) continue;
    Ponto P;
    bool falta1 = false, falta2 = false;
    int m = 0;
    try {
      if (!ProcuraInterseccaoBarra(ListaCalculo, a, P, Elmnt, falta1, falta2)) continue;
      m = IndiceEntidade(ListaModelo, a, Elmnt);
    } catch (const FalhaNumerica&) {
      continue;
    }
    const QString texto = QStringLiteral("The element ") + QString::number(m) +
                          QStringLiteral("  contain a element with no connection, try connection? Note: If use the "
                                         "command extend, should see manual the connection of points!");
    if (caixas().Pergunta(IconeCaixa::Informacao, QString(), texto, BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
      continue;
    const Apontar A = *a;  // appending may not move `a`, but the copy is what is inserted
    const auto acrescenta = [&](const Ponto& p1, const Ponto& p2) {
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
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Apoio) continue;
    for (Aponta r = a->Next; r && r->Next;) {
      if (r->Tipos != Apoio ||
          !(Perto(r->Pontos1, a->Pontos1, ToleranciaNo) || Perto(r->Pontos1, a->Pontos2, ToleranciaNo))) {
        r = r->Next;
        continue;
      }
      MensagemErro(QStringLiteral("Two Supports Nodes at ") + TextoNo(a->Pontos1) + QStringLiteral(", erase support!"));
      r = RemoveRegisto(ListaCalculo, r);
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
  for (Aponta a = ListaCalculo; a && a->Next; a = a->Next) {
    if (a->Tipos != Lajes) continue;
    Aponta barra = nullptr;
    if (DecompoeEmElementos3(a, barra)) continue;
    MensagemErro(QStringLiteral("Boundary element of surface (") + TextoNo(a->Pontos1) + QStringLiteral(")-(") +
                 TextoNo(a->Pontos2) + QStringLiteral(") + without boundary!"));
  }
}
}  // namespace

std::array<double, 7> ValoresCargaTransferida(const Apontar& origem, const double q[7], const Apontar& destino) {
  const MTX3D a = EixosLocais(origem);
  const MTX3D s = EixosLocais(destino);
  const auto c = [&](int i, int j) { return a[i][1] * s[j][1] + a[i][2] * s[j][2] + a[i][3] * s[j][3]; };
  const double L = DeterminaDistancia(origem.Pontos1, origem.Pontos2);
  const double x[2] = {DeterminaDistancia(origem.Pontos1, destino.Pontos1),
                       DeterminaDistancia(origem.Pontos1, destino.Pontos2)};
  // Pair k (1 = q3, 2 = q2, 3 = q4) at abscissa xi.
  const auto valor = [&](int k, double xi) {
    const double q1 = q[2 * k - 1], q2 = q[2 * k];
    return L > 0 ? q1 + (q2 - q1) * xi / L : q1;
  };
  std::array<double, 7> v{};
  for (int i = 0; i < 2; ++i) {
    const double q3 = valor(1, x[i]), q2 = valor(2, x[i]), q4 = valor(3, x[i]);
    // The force q2 e2 + q3 e3 and the torque q4 e1 of the origin seen in the destination's axes.
    v[static_cast<std::size_t>(1 + i)] = c(3, 3) * q3 + c(2, 3) * q2;
    v[static_cast<std::size_t>(3 + i)] = c(2, 2) * q2 + c(3, 2) * q3;
    v[static_cast<std::size_t>(5 + i)] = c(1, 1) * q4;
  }
  return v;
}

bool VerificaEstrutura1Click() {
  BarrasCoincidentes();
  std::vector<Extremos> substituidas, cargasRemover;
  BarrasCobertas(substituidas, cargasRemover);
  if (!Propriedades()) return false;
  // 4. The replaced bars and their carried loads go; other kinds at their ends stay.
  ApagaNosExtremos(cargasRemover, Cargas, true);
  ApagaNosExtremos(substituidas, Elmnt, false);
  EsvaziaSeleccao();
  // 5. New pieces: the whole check again, an Abort there ends this run too.
  if (LigacoesEmFalta() && !VerificaEstrutura1Click()) return false;
  ApoiosDuplos();
  Restricoes();
  Comprimentos();
  Excentricidades();
  ContornosLaje();
  EsvaziaSeleccao();  // 11.
  return true;
}
