// Design of one run of collinear reinforced-concrete beam bars.
#include "design_frames/core/DimensionamentoViga.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/DesenhoViga.h"
#include "design_frames/core/DimPilares.h"
#include "design_frames/core/EscolhaVaroes.h"
#include "design_frames/core/Estribos.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/SeccaoBetao.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

double Produto(const MTX3D& A, int i, const MTX3D& B, int j) {
  return A[i][1] * B[j][1] + A[i][2] * B[j][2] + A[i][3] * B[j][3];
}

// Axes of a bar from its angles and its section rotation; false for a bar whose
// end is not a number.
bool EixosBarra(const Apontar& E, MTX3D& M) {
  double a1 = 0, a2 = 0;
  try {
    DeterminaAng(E.Pontos1, E.Pontos2, a1, a2);
  } catch (const FalhaNumerica&) {
    return false;
  }
  Eixos3D(M, a1, a2, E.Ang * std::numbers::pi / 180);
  return true;
}

bool MesmaSeccao(const Apontar& E, const Apontar& B) {
  return E.Int[2] == B.Int[2] && E.Int[3] == B.Int[3] && E.Int[13] == B.Int[13] && E.Int[14] == B.Int[14];
}

// Sections turned by other than 0 or 180 degrees about a common axis.
bool EixoRodado(const MTX3D& A, const MTX3D& B) { return !(std::fabs(Produto(A, 2, B, 2)) >= 0.99); }

QString Numero(int n) { return QString::number(n); }

// The largest beam side designed, m.
constexpr int SeccaoMaximaViga = 100;

// The pixel of a model point on the 3D picture.
QPointF Pixel(const Projeccao3D& P, const VistaEstrutura3D& v, const Ponto& Q) {
  double x = 0, y = 0;
  P.Projecta(Q, x, y);
  return {std::round(x * v.escala + v.panX), std::round(y * v.escala + v.panY)};
}

bool Desenhavel(QPointF q) {
  return std::isfinite(q.x()) && std::isfinite(q.y()) && std::fabs(q.x()) < 1e7 && std::fabs(q.y()) < 1e7;
}

// Every bar of the calculation list with an end at node No that is not a piece of the run P1-P2,
// with its bar number, in list order.
template <class F>
void ParaCadaMembroNoNo(const Ponto& P1, const Ponto& P2, const Ponto& No, F&& fn) {
  Apontar trabalho;
  Aponta achado = &trabalho;
  int k = 0;
  Aponta inicio = ListaCalculo;
  for (int i = 0; inicio && i < 1000000; ++i) {
    bool encontrado = false;
    try {
      encontrado = ProcuraEntidadeNoExtremo(inicio, P1, P2, No, Elmnt, achado, k);
    } catch (const FalhaNumerica&) {
      encontrado = false;
    }
    if (!encontrado) break;
    inicio = trabalho.Next;
    if (!PecaDaCorrida(trabalho, P1, P2)) fn(static_cast<const Apontar&>(trabalho), k);
  }
}

// The members met at one end of the run (P1-P2) classify the end; an end that
// meets nothing is free ("Terminal" with the run's own section).
void LigaExtremo(const Apontar& B, const Ponto& P1, const Ponto& P2, const Ponto& No, const MTX3D& E, ConcorreNo& R) {
  std::vector<std::pair<Apontar, int>> membros;
  ParaCadaMembroNoNo(P1, P2, No, [&](const Apontar& m, int k) { membros.emplace_back(m, k); });
  std::stable_sort(membros.begin(), membros.end(),
                   [](const auto& x, const auto& y) { return AntesNoNo(x.first, y.first); });
  for (auto& [m, numero] : membros) {
    double a11 = 0, a21 = 0, a31 = 0, a33 = 0;
    AngulosConcorrenciaNaLeitura(E, m, numero, a11, a21, a31, a33);
    ClassificaConcorrencia(B, m, No, R, numero, m.Int[13], m.Int[14], m.Int[2], m.Int[3], a11, a21, a31, a33);
  }
  const int k = membros.empty() ? 0 : membros.back().second;  // the pieces of the run passed over
  if (R.Tipo == "Nada") {
    PreencheConcorreNo(R, P1, P2, No, B.Int[3], B.Int[2], B.Int[14], B.Int[13], k, Strng("Terminal"));
    if (!membros.empty()) EixosNaLeitura(R, membros.back().first);
  }
  MedeAlcanceNo(R, No, Distancia(No, P1) < Distancia(No, P2) ? P2 : P1, membros);
}

// The stretch of the line X(t) = No + o + t u (t in m along u) inside the prism
// of member m (its section about its axis moved by its Db, Dh, endless along its
// axis); false when the line misses it.
bool TrechoNoMembro(const Apontar& m, const Ponto& No, const Ponto& o, const Ponto& u, double& t0, double& t1) {
  MTX3D M;
  if (!EixosBarra(m, M)) return false;
  const double b = m.Int[2], h = m.Int[3];
  if (!(b > 0) || !(h > 0) || !std::isfinite(b + h + m.Int[13] + m.Int[14])) return false;
  t0 = -1e9;
  t1 = 1e9;
  const Ponto r{No.x + o.x - m.Pontos1.x, No.y + o.y - m.Pontos1.y, No.z + o.z - m.Pontos1.z};
  // |(r + t u) . ek - offset| <= side / 2 for both section axes.
  const auto corta = [&](int k, double lado, double desvio) {
    const double a = r.x * M[k][1] + r.y * M[k][2] + r.z * M[k][3] - desvio;
    const double v = u.x * M[k][1] + u.y * M[k][2] + u.z * M[k][3];
    if (std::fabs(v) < 1e-9) return std::fabs(a) <= lado / 2;
    double x0 = (-lado / 2 - a) / v, x1 = (lado / 2 - a) / v;
    if (x0 > x1) std::swap(x0, x1);
    t0 = std::max(t0, x0);
    t1 = std::min(t1, x1);
    return t0 <= t1;
  };
  return corta(2, b, m.Int[13]) && corta(3, h, m.Int[14]);
}

// The stretches of the run (along it from the first sample's PontoSeccao) between
// the faces of the members that hold it: the columns at its nodes and what meets
// it across there (a beam it rests on, a band beam it runs through). Hoops stop at
// those faces; a run end that meets nothing is its own face.
std::vector<std::pair<double, double>> VaosEntreFaces(const Apontar& B, const MTX3D& E, PontoDimensionamento* Primeiro,
                                                      PontoDimensionamento* Ultima) {
  const Ponto u = Linha(E, 1);
  const Ponto Base = Primeiro->PontoSeccao;
  const Ponto PA = B.Pontos1, PB = Ultima->PontoFim;
  const auto ao = [&](const Ponto& X) { return (X.x - Base.x) * u.x + (X.y - Base.y) * u.y + (X.z - Base.z) * u.z; };
  const double fim = ao(PB);
  const Ponto o{B.Int[13] * E[2][1] + B.Int[14] * E[3][1], B.Int[13] * E[2][2] + B.Int[14] * E[3][2],
                B.Int[13] * E[2][3] + B.Int[14] * E[3][3]};
  // The nodes of the run: the ends of the bars under its samples.
  std::vector<Ponto> nos{PA, PB};
  int anterior = -1;
  for (PontoDimensionamento* s = Primeiro; s && s->Next; s = s->Next) {
    if (s->NumBarra == anterior) continue;
    anterior = s->NumBarra;
    Aponta C = nullptr;
    if (!ProcuraElementoParalelo(ListaCalculo, s->PontoSeccao, C, u.x, u.y, u.z) || !C) continue;
    for (const Ponto& X : {C->Pontos1, C->Pontos2})
      if (ao(X) > ao(PA) + 1e-3 && ao(X) < fim - 1e-3) nos.push_back(X);
  }
  std::vector<std::pair<double, double>> tapados;
  std::vector<double> vistos;
  for (const Ponto& No : nos) {
    const double x = ao(No);
    if (std::any_of(vistos.begin(), vistos.end(), [&](double v) { return std::fabs(v - x) < 1e-3; })) continue;
    vistos.push_back(x);
    double t0 = 0, t1 = 0;
    ParaCadaMembroNoNo(PA, PB, No, [&](const Apontar& trabalho, int) {
      MTX3D M;
      if (!EixosBarra(trabalho, M)) return;
      const double across = std::fabs(u.x * M[1][1] + u.y * M[1][2] + u.z * M[1][3]);
      if (!(trabalho.Texto[2] == "RC Column") && !(across < 0.1)) return;
      double a = 0, b = 0;
      if (!TrechoNoMembro(trabalho, No, o, u, a, b) || a > 1e-6 || b < -1e-6) return;
      t0 = std::min(t0, a);
      t1 = std::max(t1, b);
    });
    if (t1 > t0) tapados.push_back({x + t0, x + t1});
  }
  std::sort(tapados.begin(), tapados.end());
  std::vector<std::pair<double, double>> vaos;
  double desde = 0;
  for (const auto& [a, b] : tapados) {
    if (a > desde) vaos.push_back({desde, std::min(a, fim)});
    desde = std::max(desde, b);
  }
  if (desde < fim) vaos.push_back({desde, fim});
  if (vaos.empty()) vaos.push_back({0.0, 0.0});  // the run lies inside what holds it: no hoop
  return vaos;
}

// A bar of the run under a compression the section design takes as a column's
// (beyond 0.1 fcd b h) is checked for slenderness as a column is; each failing
// direction is named once for the run.
void VerificaEsbeltezaComprimida(int nB, PontoDimensionamento* Primeiro) {
  bool falha2 = false, falha3 = false;
  int anterior = -1;
  for (PontoDimensionamento* s = Primeiro; s && s->Next; s = s->Next) {
    if (s->NumBarra == anterior) continue;
    anterior = s->NumBarra;
    const Ponto P = s->PontoSeccao, Q = s->PontoFim;
    const double L0 = Distancia(P, Q);
    if (!(L0 > 1e-9)) continue;
    Aponta C = nullptr;
    if (!ProcuraElementoParalelo(ListaCalculo, P, C, (Q.x - P.x) / L0, (Q.y - P.y) / L0, (Q.z - P.z) / L0) || !C)
      continue;
    const double L = Distancia(C->Pontos1, C->Pontos2), b = C->Int[2], h = C->Int[3], fcd = C->Int[12];
    double Nmin = 0;
    ParaCadaCasoBarra(s->NumBarra, [&](const Equacoes& q) {
      for (double x : {0.0, L / 2, L}) Nmin = std::min(Nmin, EsforcoEm(q.Axial, x));
    });
    if (!(-Nmin > 0.1 * fcd * 1000 * b * h)) continue;
    const FalhaEsbeltezaPilar f = FalhasEsbelteza(L, C->Int[4], C->Int[5], C->Int[6], b, h,
                                                  EsforcosExtremosPilar(s->NumBarra));
    falha2 = falha2 || f.Dir2;
    falha3 = falha3 || f.Dir3;
  }
  for (const auto& [falha, direccao] : {std::pair{falha2, "2"}, std::pair{falha3, "3"}})
    if (falha)
      MensagemDimensionamento(QStringLiteral("Element ") + Numero(NumeroVistaDimensionamento(nB)) +
                              QStringLiteral(" in compression not follows Art.61 for instability, please change it! "
                                             "(direction ") +
                              QLatin1String(direccao) + QStringLiteral(")"));
}

}  // namespace

void AplicaArmaduraPele(PontoDimensionamento* Primeiro, int Dp, double& AP2, double& AN2) {
  if (!Primeiro || !Primeiro->Next) return;
  const double h1 = Primeiro->HBarra;
  if (!std::isfinite(h1) || h1 < 0 || h1 > 1e6) return;
  const int ns = int(std::trunc(h1 + 2));
  if (ns <= 2) return;
  const double As = ns * std::numbers::pi * (Dp / 10.0) * (Dp / 10.0) / 4;
  const auto aplica = [&](double PontoDimensionamento::*area, bool PontoDimensionamento::*maximo,
                          bool PontoDimensionamento::*minimo, double& maximoFace) {
    if (!(std::fabs(maximoFace) < As)) return;
    Primeiro->*area = As;
    Primeiro->*maximo = true;
    maximoFace = As;
    for (PontoDimensionamento* S = Primeiro->Next; S && S->Next; S = S->Next) {
      S->*area = As;
      S->*maximo = false;
      S->*minimo = false;
    }
  };
  aplica(&PontoDimensionamento::AsP2, &PontoDimensionamento::MarcaMaxP2, &PontoDimensionamento::MarcaMinP2, AP2);
  aplica(&PontoDimensionamento::AsN2, &PontoDimensionamento::MarcaMaxN2, &PontoDimensionamento::MarcaMinN2, AN2);
}

void DesenhaArmadurasViga3D(QImage* imagem, const VistaEstrutura3D& v, Armadura lista, int nB) {
  QPainter p;
  if (imagem && !imagem->isNull()) p.begin(imagem);
  const Projeccao3D P(v.H, v.V);
  // The warning is written only when a link is too long (most bars have none).
  const auto cadeia = [&](const Ponto& origem, Amarracao c, const QColor& cor, const auto& aviso) {
    if (p.isActive()) p.setPen(QPen(cor, 1));
    Ponto anterior = origem;
    for (Amarracao a = c; a && a->Next; a = a->Next) {
      const double L = Distancia(anterior, a->P);
      if (!(L < 10)) {
        MensagemDimensionamento(aviso());
      } else if (p.isActive()) {
        const QPointF q1 = Pixel(P, v, anterior), q2 = Pixel(P, v, a->P);
        if (Desenhavel(q1) && Desenhavel(q2)) p.drawLine(q1, q2);
      }
      anterior = a->P;
    }
  };
  for (Armadura a = lista; a && a->Next; a = a->Next) {
    if (p.isActive()) {
      const QPointF q1 = Pixel(P, v, a->P1), q2 = Pixel(P, v, a->P2);
      if (Desenhavel(q1) && Desenhavel(q2)) {
        p.setPen(QPen(Qt::blue, 1));
        p.drawLine(q1, q2);
        p.drawText(q1, QString::number(a->Dn));
      }
    }
    cadeia(a->P1, a->AmarrarP1, QColor(0, 128, 0), [] { return QStringLiteral("Could be a problem at bar tying"); });
    cadeia(a->P2, a->AmarrarP2, Qt::red, [&] {
      return "Could be a problem at bar tying for element " + Numero(NumeroVistaDimensionamento(nB)) + " !";
    });
    if (p.isActive()) p.setPen(QPen(Qt::black, 1));
  }
}

void DimensionaViga(Aponta Barra, Armadura& FimListaArmaduras, Armadura& ListaArmaduras, ListaFolhas& Folhas,
                    int& ContadorFolhas, const JanelaPortico& janela) {
  if (!Barra) return;
  // 3. Run start: the run through the bar, from the end of its line where it
  // starts whatever the sense of its bars; B is its first bar as the run reads it.
  const InicioCorrida inicio = ProcuraInicioCorrida(Barra);
  if (!inicio.Barra) return;
  if (AnteriorMesmoSentido(inicio) && inicio.Anterior->Ang != inicio.Barra->Ang) {
    MensagemErro(QStringLiteral("Beam with diferent angle at same aligment, please correct!"));
    MarcaCorrida(inicio);
    return;
  }
  Apontar primeira = PrimeiraBarraCorrida(inicio);
  primeira.Next = inicio.Barra->Next;
  primeira.Last = inicio.Barra->Last;
  Aponta B = inicio.Invertida ? &primeira : inicio.Barra;
  // 1. Start.
  NovaListaArmadurasCorrente();
  NovaListaPontosDimensionamento();
  const double c = Recobrimento / 1000.0;
  int nB = 0;
  try {
    nB = IndiceEntidade(ListaCalculo, inicio.Barra, Elmnt);
  } catch (const FalhaNumerica&) {
    nB = 0;
  }
  // 2. Axes and view.
  const Alinhamento al = PreparaAlinhamento(*B);
  const MTX3D& E = al.Eixos;
  const Ponto e1 = Linha(E, 1);
  const double b = B->Int[2], h = B->Int[3], fsyd = B->Int[11], fcd = B->Int[12];
  const double Db = B->Int[13], Dh = B->Int[14];
  if (!(b > 0) || !(h > 0) || !(fcd > 0) || !(fsyd > 0) || !std::isfinite(b + h + fcd + fsyd + Db + Dh)) {
    MensagemErro("Element " + Numero(NumeroVistaDimensionamento(nB)) + " without section or material strengths, not designed!");
    MarcaCorrida(inicio);
    return;
  }
  // A side of many metres is a typing slip; its bars and stirrups would fill the memory.
  if (std::max(b, h) > SeccaoMaximaViga) {
    MensagemErro("Element " + Numero(NumeroVistaDimensionamento(nB)) + " with a section side over " +
                 Numero(SeccaoMaximaViga) + " m, not designed!");
    MarcaCorrida(inicio);
    return;
  }
  // 4. Sampling; the first bar is designed here even when the walk passes it.
  bool insuficiente = false;
  std::vector<Aponta> curtas;
  PontoDimensionamento* sentinela = ListaPontosDimensionamento;
  inicio.Barra->Texto[6] = Strng("Dim");
  CalculaPontosSeccao(B, sentinela, E, 0.1, E, insuficiente, &curtas);
  // 5. Extremes.
  PontoDimensionamento* ultima = nullptr;
  double AP3 = 0, AN3 = 0, AP2 = 0, AN2 = 0;
  MarcaExtremosArea(ListaPontosDimensionamento, ultima, AP3, AN3, AP2, AN2);
  if (!ultima) {
    if (insuficiente) AvisaSeccaoCurta(curtas, B, QStringLiteral(" with not enought section!"));
    return;
  }
  // The stirrup demand smoothed both ways (it does not depend on the bars), and the
  // largest hoop it asks for: the main bars lie inside it. A hoop thicker than the
  // option's minimum moves the bars in, so the run is designed again on that depth.
  SuavizaEsforcoTransverso(ListaPontosDimensionamento, ultima);
  const int dst = DiametroEstriboCorrida(ListaPontosDimensionamento, fcd, fsyd, b, h);
  const EstriboDaCorrida estribo(dst);
  if (dst > DiametroMinimoEstribo) {
    const QStringList linhas = EstadoJanelaDim.ListBox1;
    const auto mostra = MostraMensagemDimensionamento;
    MostraMensagemDimensionamento = nullptr;
    NovaListaPontosDimensionamento();
    sentinela = ListaPontosDimensionamento;
    CalculaPontosSeccao(B, sentinela, E, 0.1, E, insuficiente, &curtas);
    EstadoJanelaDim.ListBox1 = linhas;  // its lines were given by the first sampling
    MostraMensagemDimensionamento = mostra;
    ultima = nullptr;
    AP3 = AN3 = AP2 = AN2 = 0;
    MarcaExtremosArea(ListaPontosDimensionamento, ultima, AP3, AN3, AP2, AN2);
    if (!ultima) return;
    SuavizaEsforcoTransverso(ListaPontosDimensionamento, ultima);
  }
  if (insuficiente) AvisaSeccaoCurta(curtas, B, QStringLiteral(" with not enought section!"));
  VerificaEsbeltezaComprimida(nB, ListaPontosDimensionamento);
  {
    // A bar of the same section turned about the run's axis ends the sampling
    // inside it after the sampling has already marked it designed.
    Aponta C = nullptr;
    MTX3D EC;
    if (ProcuraElementoParalelo(ListaCalculo, ultima->PontoSeccao, C, e1.x, e1.y, e1.z) && C != inicio.Barra &&
        MesmaSeccao(*C, *B) && EixosBarra(*C, EC) && EixoRodado(EC, E) && C->Texto[6] == "Dim") {
      MensagemDimensionamento("Element " + Numero(NumeroVistaDimensionamento(C)) +
                              " with diferent angle at same aligment, not designed!");
    }
  }
  // What the samples ask, before side bars raise it, and the messages from here
  // on: the steel laid is checked against both once the bars are anchored.
  const std::vector<AreasFaces> pedidas = AreasPedidas(ListaPontosDimensionamento);
  const qsizetype linhasAntes = EstadoJanelaDim.ListBox1.size();
  const Ponto P2 = ultima->PontoFim;
  const double Lr = Distancia(ListaPontosDimensionamento->PontoSeccao, P2);
  // 6. Diagrams.
  if (janela.ImagemVista && janela.AreaAco3) DesenhaAreaAco3(*janela.ImagemVista, ListaPontosDimensionamento, janela.Vista);
  if (janela.ImagemVista && janela.AreaAco2) DesenhaAreaAco2(*janela.ImagemVista, ListaPontosDimensionamento, janela.Vista);
  // 7. Main bars: the negative face first.
  const bool aco3 = std::fabs(AP3) > 0.001 || std::fabs(AN3) > 0.001;
  const bool aco2 = std::fabs(AP2) > 0.001 || std::fabs(AN2) > 0.001;
  int Dp = 0, np = 0, Dn = 0, nn = 0;
  if (aco3 && aco2) {
    const double A = std::max({std::fabs(AP3), std::fabs(AN3), std::fabs(AP2), std::fabs(AN2)});
    ArmaduraLongitudinal(ListaPontosDimensionamento, ultima, E, true, true, Dn, nn, Dp, np, b, h, nB, dst, c, A, A,
                         T_P3, T_N3);
  } else if (aco3) {
    ArmaduraLongitudinal(ListaPontosDimensionamento, ultima, E, true, true, Dn, nn, Dp, np, b, h, nB, dst, c, AP3, AN3,
                         T_P3, T_N3);
  } else {
    ArmaduraLongitudinal(ListaPontosDimensionamento, ultima, E, true, true, Dn, nn, Dp, np, b, h, nB, dst, c, AP2, AN2,
                         T_P2, T_N2);
  }
  // 8. Side bars of deep beams, on a direction-2 face whose own steel is below them.
  AplicaArmaduraPele(ListaPontosDimensionamento, Dp, AP2, AN2);
  // 9. Face checks at the extremes. Each face keeps the diameter and the lines of
  // the layout its largest area needs along the whole run, and each maximum lays
  // as many of those lines as its own area needs, from the edges in: the bars of
  // two maxima whose stretches meet lie on shared lines (and join), never a few mm
  // beside each other.
  const TipoA1 tiposFace[4] = {T_P3, T_N3, T_P2, T_N2};
  const double maximos[4] = {AP3, AN3, AP2, AN2};
  GrelhaFace grelha[4];
  bool comGrelha[4] = {};
  for (int f = 0; f < 4; ++f) {
    const bool positiva = f % 2 == 0;
    const TermosPosicao T = TermosPosicaoFace(tiposFace[f], b, h, c, dst);
    comGrelha[f] = std::fabs(maximos[f]) > 1e-5 &&
                   GrelhaDaFace(positiva ? np : nn, positiva ? Dp : Dn, std::fabs(maximos[f]) / 10000,
                                std::fabs(T.eFace), T.c, T.dFace, grelha[f]);
  }
  for (PontoDimensionamento* S = ListaPontosDimensionamento; S && S->Next; S = S->Next) {
    struct Face {
      TipoA1 tipo;
      double maximo;
      bool marca;
      double area;
    };
    const Face faces[4] = {{T_P3, AP3, S->MarcaMaxP3, S->AsP3},
                           {T_N3, AN3, S->MarcaMaxN3, S->AsN3},
                           {T_P2, AP2, S->MarcaMaxP2, S->AsP2},
                           {T_N2, AN2, S->MarcaMaxN2, S->AsN2}};
    for (int k = 0; k < 4; ++k) {
      const Face& f = faces[k];
      if (!(std::fabs(f.maximo) > 1e-5) || !f.marca) continue;
      const bool positiva = f.tipo == T_P3 || f.tipo == T_P2;
      const int lado = positiva ? 0 : 1;
      const int nc = positiva ? np : nn, D1 = positiva ? Dp : Dn;
      int ni = 0, D2 = 0;
      double sep = 0;
      const TermosPosicao T = TermosPosicaoFace(f.tipo, b, h, c, dst);
      if (f.tipo == T_P3 || f.tipo == T_N3)
        ArmaduraFaceB(S, ultima, f.tipo, true, true, lado, E, nc, D1, ni, D2, sep, T, nB, f.area / 10000, f.maximo,
                      comGrelha[k] ? &grelha[k] : nullptr);
      else
        ArmaduraFaceH(S, ultima, f.tipo, true, true, lado, E, nc, D1, ni, D2, sep, T, nB, f.area / 10000, f.maximo,
                      comGrelha[k] ? &grelha[k] : nullptr);
    }
  }
  // 10. Joints.
  JuntaBarrasColineares();
  // 11. End connections.
  ConcorreNo CN1, CN2;
  LigaExtremo(*B, B->Pontos1, P2, B->Pontos1, E, CN1);
  LigaExtremo(*B, B->Pontos1, P2, P2, E, CN2);
  // 12. Anchorage.
  AmarracaoVaroes(B->Pontos1, P2, CN1, CN2, h, b, Dh, Db, Lr, fsyd, fcd, nB, E);
  JuntaBarrasAmarradas();
  VerificaFolgaBarras(ListaPontosDimensionamento, ListaArmadurasCorrente, nB);
  VerificaAcoColocado(ListaPontosDimensionamento, pedidas, ListaArmadurasCorrente, E, c, dst, nB, linhasAntes);
  // 13. The stirrup demand was smoothed after the sampling.
  // 14. Stirrups, between the faces of the columns along the run and of what
  // meets its ends.
  DimensionaEstribos(E, ListaPontosDimensionamento, ListaArmadurasCorrente, Dh, Db, c, dst, fcd, fsyd, b, h, false, 0,
                     0, std::max(Dp, Dn), VaosEntreFaces(*B, E, ListaPontosDimensionamento, ultima));
  // 15. 3D view.
  DesenhaArmadurasViga3D(janela.ImagemVista, janela.Vista, ListaArmadurasCorrente, nB);
  // 16. Detail sheet.
  DesenhaViga(*B, P2, nB, ListaArmadurasCorrente, janela.Vista.escala);
  // 17. Next sheet.
  NovaFolha(Folhas, ++ContadorFolhas, QString());
  // 18. Report.
  int barras = 0;
  for (Armadura a = ListaArmadurasCorrente; a && a->Next; a = a->Next) ++barras;
  MensagemDimensionamento("Element type beam =" + Numero(NumeroVistaDimensionamento(B)) +
                          " calculated, N.º of bars =" + Numero(barras));
  // 19. Release of the samples (their records stay in the press's storage).
  NovaListaPontosDimensionamento();
  // 20. Hand-over.
  EntregaArmaduras(ListaArmaduras, FimListaArmaduras, ListaArmadurasCorrente, FimListaArmadurasCorrente);
  NovaListaArmadurasCorrente();
}
