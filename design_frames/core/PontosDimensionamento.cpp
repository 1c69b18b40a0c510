// Design samples along a member run, the bar searches that follow a run and the
// marks of the extremes of the required steel.
#include "design_frames/core/PontosDimensionamento.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/SeccaoBetao.h"
#include "libraries/FalhaNumerica.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Distance, NaN when a coordinate is not finite (every comparison with it fails).
double Dist(const Ponto& a, const Ponto& b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  return std::isfinite(d) ? d : std::nan("");
}

double Produto(const MTX3D& A, int i, const MTX3D& B, int j) {
  return A[i][1] * B[j][1] + A[i][2] * B[j][2] + A[i][3] * B[j][3];
}

const Strng& Contorno() {
  static const Strng t("N Contorno");
  return t;
}

enum class Sentido { Qualquer, Mesmo };

bool Serve(const Apontar& r, const Ponto& P, double dx, double dy, double dz, Sentido sentido, bool SaltaContorno) {
  if (r.Tipos != Elmnt) return false;
  if (SaltaContorno && r.Texto[3] == Contorno()) return false;
  const double L = Dist(r.Pontos1, r.Pontos2);
  if (!(L > 1e-4)) return false;
  const double p =
      ((r.Pontos2.x - r.Pontos1.x) * dx + (r.Pontos2.y - r.Pontos1.y) * dy + (r.Pontos2.z - r.Pontos1.z) * dz) / L;
  if (!(sentido == Sentido::Qualquer ? std::fabs(p) > 0.998 : p > 0.998)) return false;
  return PontoNoSegmento(r.Pontos1, r.Pontos2, P);
}

bool Procura(Aponta Primeiro, const Ponto& P, Aponta& Barra, double dx, double dy, double dz, Sentido sentido,
             bool SaltaContorno) {
  if (const IndiceBarrasCalculo* indice = IndicesDimensionamento::Barras(Primeiro)) {
    Aponta r = indice->Primeira(P, [&](const Apontar& e) { return Serve(e, P, dx, dy, dz, sentido, SaltaContorno); });
    if (r) Barra = r;
    return r != nullptr;
  }
  for (Aponta r = Primeiro; r && r->Next; r = r->Next)
    if (Serve(*r, P, dx, dy, dz, sentido, SaltaContorno)) {
      Barra = r;
      return true;
    }
  return false;
}

bool NoPonto(const Apontar& r, const Ponto& P) {
  return r.Tipos == Elmnt &&
         std::fabs(Dist(r.Pontos1, r.Pontos2) - Dist(P, r.Pontos1) - Dist(P, r.Pontos2)) < 0.001;
}

Ponto Soma(const Ponto& p, const Ponto& v) { return {p.x + v.x, p.y + v.y, p.z + v.z}; }

int Numero(const NumeracaoBarras& numeros, const Apontar* barra) {
  try {
    return numeros.Numero(barra);
  } catch (const FalhaNumerica&) {
    return 0;
  }
}

double Numero(double v) { return std::isfinite(v) ? v : 0.0; }

MTX3D Eixos(const Apontar& r) { return EixosOuZero(r); }

double MaiorModulo(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }

// Face areas of a bar with axes B, taken to the faces of the run with axes A: a
// bar whose axis 2 (3) points against the run's has its faces of that pair swapped.
void FacesDaCorrida(const MTX3D& A, const MTX3D& B, double& N3, double& P3, double& N2, double& P2) {
  if (Produto(A, 3, B, 3) < 0) std::swap(N3, P3);
  if (Produto(A, 2, B, 2) < 0) std::swap(N2, P2);
}

// The offsets Db, Dh of bar r along the axes 2 and 3 of A: the same offset of the
// member whichever end it was drawn from (drawn the other way, an axis turns and
// the offset along it changes sign).
void DesviosNosEixos(const Apontar& r, const MTX3D& A, double& Db, double& Dh) {
  const MTX3D M = Eixos(r);
  Db = Produto(M, 2, A, 2) < 0 ? -r.Int[13] : r.Int[13];
  Dh = Produto(M, 3, A, 3) < 0 ? -r.Int[14] : r.Int[14];
}

// Longest run sampled, so that a bar of absurd length cannot make the walk endless.
constexpr int MaximoAmostras = 1000000;

}  // namespace

MTX3D EixosOuZero(const Apontar& r) {
  try {
    return EixosLocais(r);
  } catch (const FalhaNumerica&) {
    return MTX3D{};
  }
}

bool PontosAlinhados(const Ponto& A, const Ponto& B, const Ponto& P) {
  const double dAB = Dist(A, B), dPA = Dist(P, A), dPB = Dist(P, B);
  if (std::isnan(dAB) || std::isnan(dPA) || std::isnan(dPB)) return false;
  if (dAB >= dPA && dAB >= dPB) return std::fabs(dAB - dPA - dPB) < 0.0012;
  if (dPA >= dPB) return std::fabs(dPA - dAB - dPB) < 0.0012;
  return std::fabs(dPB - dAB - dPA) < 0.0012;
}

bool PontoNoSegmento(const Ponto& A, const Ponto& B, const Ponto& P) {
  const double dAB = Dist(A, B), dPA = Dist(P, A), dPB = Dist(P, B);
  // An end reached by adding steps may lie a rounding error beyond the bar.
  const double arredondamento = 1e-9;
  return dAB + arredondamento >= dPA && dAB + arredondamento >= dPB && std::fabs(dAB - dPA - dPB) < 0.0012;
}

double MenorRealBetao(double a, double b) { return b < a ? b : a; }
double MaiorRealBetao(double a, double b) { return b > a ? b : a; }
double MaiorRealPlacas(double a, double b) { return MaiorRealBetao(a, b); }
int MaiorInteiroBetao(int a, int b) { return b > a ? b : a; }

bool ProcuraElementoParalelo(Aponta Primeiro, const Ponto& P, Aponta& Barra, double dx, double dy, double dz) {
  return Procura(Primeiro, P, Barra, dx, dy, dz, Sentido::Qualquer, false);
}

bool ProcuraElementoContiguo(const Ponto& P, Aponta& Barra, double dx, double dy, double dz) {
  return Procura(ListaCalculo, P, Barra, dx, dy, dz, Sentido::Mesmo, true);
}

bool ProcuraElementoSeguinte(Aponta Primeiro, const Ponto& P, Aponta& Barra, double dx, double dy, double dz) {
  return Procura(Primeiro, P, Barra, dx, dy, dz, Sentido::Mesmo, true);
}

bool ProcuraElementoNoPonto(Aponta Primeiro, const Ponto& P, Aponta& Barra) {
  if (const IndiceBarrasCalculo* indice = IndicesDimensionamento::Barras(Primeiro)) {
    Aponta r = indice->Primeira(P, [&](const Apontar& e) { return NoPonto(e, P); });
    if (r) Barra = r;
    return r != nullptr;
  }
  for (Aponta r = Primeiro; r && r->Next; r = r->Next)
    if (NoPonto(*r, P)) {
      Barra = r;
      return true;
    }
  return false;
}

namespace {

Ponto Unitario(const Apontar& r) {
  const double L = Dist(r.Pontos1, r.Pontos2);
  if (!(L > 1e-9)) return {};
  return {(r.Pontos2.x - r.Pontos1.x) / L, (r.Pontos2.y - r.Pontos1.y) / L, (r.Pontos2.z - r.Pontos1.z) / L};
}

// The sense in which a line's runs are read: upwards, else towards +x, else +y.
bool SentidoDaCorrida(const Ponto& u) {
  constexpr double t = 1e-6;
  if (std::fabs(u.z) > t) return u.z > 0;
  if (std::fabs(u.x) > t) return u.x > 0;
  return u.y > 0;
}

// The collinear bar (either sense, "N Contorno" bars skipped) 0.01 m beyond the end
// of C that the run's direction d leaves by (Frente) or enters by.
Aponta Vizinho(const Apontar& C, bool Frente) {
  const Ponto u = Unitario(C);
  const bool mesmo = SentidoDaCorrida(u);
  const Ponto d = mesmo ? u : Ponto{-u.x, -u.y, -u.z};
  const Ponto& extremo = (mesmo == Frente) ? C.Pontos2 : C.Pontos1;
  const double k = Frente ? 0.01 : -0.01;
  const Ponto Q{extremo.x + k * d.x, extremo.y + k * d.y, extremo.z + k * d.z};
  Aponta F = nullptr;
  if (!Procura(ListaCalculo, Q, F, d.x, d.y, d.z, Sentido::Qualquer, true) || F == &C) return nullptr;
  return F;
}

const Strng& Dimensionado() {
  static const Strng t("Dim");
  return t;
}

// Longest line followed, so that a corrupt list cannot make a search endless.
constexpr int MaximoBarrasCorrida = 1000000;

}  // namespace

bool AntesNoNo(const Apontar& a, const Apontar& b) {
  const auto chave = [](const Apontar& r) {
    const auto ponto = [](const Ponto& p) {
      const auto mm = [](double v) { return std::isfinite(v) ? std::llround(v * 1000) : 0LL; };
      return std::array<long long, 3>{mm(p.z), mm(p.x), mm(p.y)};
    };
    std::array<long long, 3> p = ponto(r.Pontos1), q = ponto(r.Pontos2);
    if (q < p) std::swap(p, q);
    return std::pair{p, q};
  };
  return chave(a) < chave(b);
}

bool PecaDaCorrida(const Apontar& m, const Ponto& A, const Ponto& B) {
  const double AB = Distancia(A, B), L = Distancia(m.Pontos1, m.Pontos2);
  const auto sobre = [&](const Ponto& p, const Ponto& q) {
    const double excesso = AB - Distancia(p, A) - Distancia(B, q) - L;
    return std::fabs(excesso) <= 0.001;
  };
  return std::isfinite(AB) && std::isfinite(L) && (sobre(m.Pontos1, m.Pontos2) || sobre(m.Pontos2, m.Pontos1));
}

bool ContinuaCorrida(const Apontar& C, const Apontar& N) {
  if (N.Int[2] != C.Int[2] || N.Int[3] != C.Int[3]) return false;
  const MTX3D EC = Eixos(C);
  double Db = 0, Dh = 0;
  DesviosNosEixos(N, EC, Db, Dh);
  if (Db != C.Int[13] || Dh != C.Int[14]) return false;
  return std::fabs(Produto(EC, 2, Eixos(N), 2)) >= 0.99;
}

InicioCorrida ProcuraInicioCorrida(Aponta B) {
  InicioCorrida r;
  if (!B) return r;
  Aponta C = B;
  for (int i = 0; i < MaximoBarrasCorrida; ++i) {
    Aponta F = Vizinho(*C, false);
    if (!F || F == B || F->Texto[6] == Dimensionado()) break;
    if (!ContinuaCorrida(*C, *F)) {
      r.Anterior = F;
      break;
    }
    C = F;
  }
  r.Barra = C;
  r.Invertida = !SentidoDaCorrida(Unitario(*C));
  return r;
}

bool AnteriorMesmoSentido(const InicioCorrida& I) {
  if (!I.Barra || !I.Anterior) return false;
  const Ponto a = Unitario(*I.Barra), b = Unitario(*I.Anterior);
  return a.x * b.x + a.y * b.y + a.z * b.z > 0;
}

Apontar PrimeiraBarraCorrida(const InicioCorrida& I) {
  Apontar r;
  if (!I.Barra) return r;
  CopiaDadosEntidade(r, *I.Barra);
  if (I.Invertida) {
    // Drawn the other way, the bar keeps its section's orientation: the roll
    // changes sign as its axis does, and so does an offset along an axis that turns.
    std::swap(r.Pontos1, r.Pontos2);
    r.Ang = -r.Ang;
    DesviosNosEixos(*I.Barra, Eixos(r), r.Int[13], r.Int[14]);
  }
  return r;
}

bool ContraALeitura(const Apontar& r) {
  const Ponto u = Unitario(r);
  return (u.x != 0 || u.y != 0 || u.z != 0) && !SentidoDaCorrida(u);
}

Apontar BarraNaLeitura(const Apontar& r) {
  Apontar c;
  CopiaDadosEntidade(c, r);
  if (ContraALeitura(r)) {
    std::swap(c.Pontos1, c.Pontos2);
    c.Ang = -c.Ang;
  }
  return c;
}

void MarcaCorrida(const InicioCorrida& I) {
  Aponta C = I.Barra;
  if (!C) return;
  C->Texto[6] = Dimensionado();
  for (int i = 0; i < MaximoBarrasCorrida; ++i) {
    Aponta F = Vizinho(*C, true);
    if (!F || F == I.Barra || F->Texto[6] == Dimensionado() || !ContinuaCorrida(*C, *F)) return;
    F->Texto[6] = Dimensionado();
    C = F;
  }
}

Alinhamento PreparaAlinhamento(const Apontar& PrimeiraBarra) {
  Alinhamento r;
  try {
    DeterminaAng(PrimeiraBarra.Pontos1, PrimeiraBarra.Pontos2, r.Ang1, r.Ang2);
  } catch (const FalhaNumerica&) {
    r.Ang1 = r.Ang2 = 0;
  }
  r.Eixos = Eixos(PrimeiraBarra);
  double h = 0, v = 0;
  if (!LerNumero(EstadoJanelaDim.Edit1, h)) h = 0;
  if (!LerNumero(EstadoJanelaDim.Edit2, v)) v = 0;
  r.AnguloH = Radianos(h);
  r.AnguloV = Radianos(v);
  Eixos3D(r.Vista, r.AnguloH, r.AnguloV, 0.0);
  r.Vista2 = r.Vista;
  EstadoJanelaDim.VistaDim = {r.Vista[1][1], r.Vista[1][2], r.Vista[1][3]};
  EstadoJanelaDim.OrigemDim = {8, 0, 0};
  EstadoJanelaDim.VectorVista3Dim = {};
  EstadoJanelaDim.VectorVista4Dim = {};
  Apontar copia;
  CopiaDadosEntidade(copia, PrimeiraBarra);
  r.EixosBarra = Eixos(copia);
  const MTX3D& E = r.EixosBarra;
  const MTX3D& V = r.Vista;
  r.Cossenos[0] = -Produto(E, 2, V, 3);
  r.Cossenos[1] = Produto(E, 2, V, 2);
  r.Cossenos[2] = Produto(E, 3, V, 3);
  r.Cossenos[3] = Produto(E, 3, V, 2);
  r.Cossenos[4] = Produto(E, 1, V, 3);
  r.Cossenos[5] = Produto(E, 1, V, 2);
  return r;
}

// Where the sample Q falls along bar C from its first end, kept within the bar: a
// sample just past the run's end reads the end itself, whichever way the last bar
// was drawn.
namespace {
double PosicaoNaBarra(const Apontar& C, const Ponto& Q) {
  const double L = Dist(C.Pontos1, C.Pontos2);
  if (!(L > 0) || !std::isfinite(L)) return Dist(C.Pontos1, Q);
  const double x = Escalar(Menos(Q, C.Pontos1), Menos(C.Pontos2, C.Pontos1)) / L;
  return std::isfinite(x) ? std::clamp(x, 0.0, L) : 0.0;
}
}  // namespace

void AvisaSeccaoCurta(const std::vector<Aponta>& Curtas, const Apontar* Primeira, const QString& Texto) {
  const auto aviso = [&](const Apontar* barra) {
    bool ok = false;
    const int piso = barra->Texto[4].toQString().trimmed().toInt(&ok);
    MensagemErro(QStringLiteral("Element ") + QString::number(NumeroVistaDimensionamento(barra)) +
                 QStringLiteral(" (Story[") + (ok ? QString::number(piso) : QString()) + QStringLiteral("])") + Texto);
  };
  for (Aponta c : Curtas) aviso(c);
  if (Curtas.empty() && Primeira) aviso(Primeira);
}

void CalculaPontosSeccao(Aponta E0, PontoDimensionamento*& Sentinela, const MTX3D& A, double Passo,
                         const MTX3D& A2, bool& Insuficiente, std::vector<Aponta>* Curtas) {
  const auto semSeccao = [&](Aponta barra, bool aqui) {
    if (!aqui) return;
    Insuficiente = true;
    if (Curtas && std::find(Curtas->begin(), Curtas->end(), barra) == Curtas->end()) Curtas->push_back(barra);
  };
  if (!E0 || !Sentinela || !std::isfinite(Passo) || Passo < 0.001) return;
  std::optional<NumeracaoBarras> propria;
  const IndiceBarrasCalculo* indice = IndicesDimensionamento::Barras(ListaCalculo);
  const NumeracaoBarras& numeros = indice ? indice->Numeros() : propria.emplace(ListaCalculo);
  const double ax = A[1][1], ay = A[1][2], az = A[1][3];
  const auto multiplo = [&](double k) { return Ponto{k * ax, k * ay, k * az}; };
  double k1 = 0.001, k2 = 0;
  Aponta C = E0, Cant = E0;
  MTX3D M = Eixos(*E0);
  Aponta barraFaces = E0;
  MTX3D eixosFaces = M;  // axes of barraFaces, which places the faces of a sample
  const bool curta = Dist(E0->Pontos1, E0->Pontos2) < 0.1;
  int traccao = 0;  // the first bar with a tension its section cannot carry
  static const Strng dim("Dim");
  // The number of the bar last asked: the samples ask the same bar many times over.
  const Apontar* ultimaBarra = nullptr;
  int ultimoNumero = 0;
  const auto numero = [&](const Apontar* barra) {
    if (barra != ultimaBarra || !ultimaBarra) {
      ultimoNumero = Numero(numeros, barra);
      ultimaBarra = barra;
    }
    return ultimoNumero;
  };
  for (int amostra = 0; amostra < MaximoAmostras; ++amostra) {
    PontoDimensionamento* S = Sentinela;
    k2 += Passo;
    S->PontoSeccao = Soma(E0->Pontos1, multiplo(k1));
    S->PontoFim = Soma(E0->Pontos1, multiplo(k2));

    Cant = C;
    ProcuraElementoParalelo(ListaCalculo, S->PontoSeccao, C, ax, ay, az);
    const int n = numero(C);
    const Ponto& p1 = C->Pontos1;
    const Ponto& q1 = Cant->Pontos1;
    if (p1.x != q1.x || p1.y != q1.y || p1.z != q1.z) M = Eixos(*C);

    const double x = PosicaoNaBarra(*C, S->PontoSeccao);
    double W2 = 0, W3 = 0;
    bool t = false, curtaAqui = false;
    EnvolventePilar(n, *C, x, S->AsN3, S->AsP3, W2, t, S->AsN2, S->AsP2, W3, curtaAqui);
    semSeccao(C, curtaAqui);
    if (C != barraFaces) {
      barraFaces = C;
      eixosFaces = Eixos(*C);
    }
    FacesDaCorrida(A, eixosFaces, S->AsN3, S->AsP3, S->AsN2, S->AsP2);
    if (t && !traccao) traccao = n;
    S->AswReq = std::max(W2, W3);
    S->AngBarra = C->Ang;
    S->BBarra = C->Int[2];
    S->HBarra = C->Int[3];
    DesviosNosEixos(*C, A, S->DbBarra, S->DhBarra);
    S->NumBarra = n;
    S->Passo = Passo;

    if (curta) {
      E0->Texto[6] = dim;
      MensagemDimensionamento("There is elements with more then 0,10m, could be problems at reinforcement!");
    }

    // At a node the bar that goes on beyond it, whichever comes first in the list
    // and whichever way it was drawn; the bar ending there only at the run's end.
    Aponta N = nullptr;
    const bool existe = ProcuraElementoParalelo(ListaCalculo, Soma(S->PontoFim, multiplo(0.0001)), N, ax, ay, az) ||
                        ProcuraElementoParalelo(ListaCalculo, S->PontoFim, N, ax, ay, az);
    const bool mesmaSeccao = existe && N->Int[2] == E0->Int[2] && N->Int[3] == E0->Int[3];
    double DbN = 0, DhN = 0;
    if (existe) DesviosNosEixos(*N, A, DbN, DhN);
    const bool mesmosDesvios = existe && DbN == E0->Int[13] && DhN == E0->Int[14];
    const bool continua = mesmaSeccao && mesmosDesvios && std::fabs(Produto(A2, 2, M, 2)) >= 0.99;
    if (continua) {
      N->Texto[6] = dim;
      // The sample's end is read on the bar it lies on coming from the sample (at a
      // node the bar ending there), not on the bar beyond.
      Aponta V = N;
      ProcuraElementoParalelo(ListaCalculo, Soma(S->PontoFim, multiplo(-0.0001)), V, ax, ay, az);
      // The efforts at the sample's end read on `barra`, their faces on its axes:
      // each face keeps the larger of what it holds and what they ask; the shear
      // there is answered.
      const auto juntaFim = [&](Aponta barra, const MTX3D& eixosBarra) {
        const int nb = numero(barra);
        const double x = PosicaoNaBarra(*barra, S->PontoFim);
        double N3 = 0, P3 = 0, N2 = 0, P2 = 0, V2 = 0, V3 = 0;
        bool tb = false, curtaAli = false;
        EnvolventePilar(nb, *barra, x, N3, P3, V2, tb, N2, P2, V3, curtaAli);
        semSeccao(barra, curtaAli);
        FacesDaCorrida(A, eixosBarra, N3, P3, N2, P2);
        if (tb && !traccao) traccao = nb;
        const auto junta = [](double& guardado, double novo) {
          if (std::fabs(novo) > std::fabs(guardado)) guardado = novo;
        };
        junta(S->AsN3, N3);
        junta(S->AsP3, P3);
        junta(S->AsN2, N2);
        junta(S->AsP2, P2);
        return MaiorModulo(V2, V3);
      };
      S->AswReq = juntaFim(V, V == C ? eixosFaces : Eixos(*V));
      // A sample ending at a node also holds the end of the bar beyond: its
      // efforts there may ask more than the bar ending at the node.
      if (N != V) S->AswReq = std::max(S->AswReq, juntaFim(N, Eixos(*N)));
    } else {
      if (existe && !mesmosDesvios)
        MensagemDimensionamento("There is elements (Columns or Beams) continuous with diferent Db or Dh!");
      S->PontoFim = Dist(Cant->Pontos2, S->PontoSeccao) <= 0.2 ? Cant->Pontos2 : Cant->Pontos1;
    }

    PontoDimensionamento* novo = NovoPontoDimensionamento();
    novo->Last = S;
    S->Next = novo;
    Sentinela = novo;
    FimListaPontosDimensionamento = novo;
    k1 += Passo;
    if (!continua) break;
  }
  if (traccao)
    MensagemDimensionamento("The element" + QString::number(traccao) +
                            " as axial effort (tension), please analyse reinforcement!");
}

void MarcaExtremosArea(PontoDimensionamento* Primeiro, PontoDimensionamento*& Ultimo, double& MaxP3, double& MaxN3,
                       double& MaxP2, double& MaxN2) {
  std::vector<PontoDimensionamento*> amostras;
  PontoDimensionamento* p = Primeiro;
  for (; p && p->Next; p = p->Next) amostras.push_back(p);
  if (p) FimListaPontosDimensionamento = p;
  Ultimo = amostras.empty() ? nullptr : amostras.back();
  const std::size_t K = amostras.size();

  // Two areas closer than a ten-millionth of a cm2 (relative, above 1 cm2) are one
  // area: samples on a plateau of the demand differ only by the analysis' rounding,
  // which another drawing order of the same building rounds otherwise. A tolerance,
  // not a rounding to a grid: two such areas on either side of a grid line would
  // still round apart.
  const auto diferenca = [](double a, double b) {
    const double d = a - b;
    return std::fabs(d) <= 1e-7 * std::max({1.0, std::fabs(a), std::fabs(b)}) ? 0.0 : d;
  };
  const auto marca = [&](double PontoDimensionamento::*campo, bool PontoDimensionamento::*mMax,
                         bool PontoDimensionamento::*mMin) {
    double maior = 0, D = 0;
    for (std::size_t k = 0; k < K; ++k) {
      PontoDimensionamento& s = *amostras[k];
      const double v = Numero(s.*campo);
      const double seguinte = k + 1 < K ? Numero(amostras[k + 1]->*campo) : 0.0;
      bool max = false, min = false;
      if (k == 0) {
        max = diferenca(std::fabs(v), std::fabs(seguinte)) > 0;
        min = !max || std::fabs(v) < 1e-5;
        D = diferenca(seguinte, v);
      } else if (k + 1 == K) {
        max = D > 0;
        min = !max || std::fabs(v) < 1e-5;
      } else {
        const double D1 = diferenca(std::fabs(seguinte), std::fabs(v));
        if (D1 * D <= 0) {
          const double anterior = std::fabs(Numero(amostras[k - 1]->*campo));
          min = diferenca(std::fabs(v), std::min(anterior, std::fabs(seguinte))) <= 0;
          max = diferenca(std::fabs(v), std::max(anterior, std::fabs(seguinte))) >= 0;
        }
        D = D1;
      }
      s.*mMax = max;
      s.*mMin = min;
      if (diferenca(std::fabs(v), std::fabs(maior)) > 0) maior = v;
    }
    return maior;
  };
  MaxP3 = marca(&PontoDimensionamento::AsP3, &PontoDimensionamento::MarcaMaxP3, &PontoDimensionamento::MarcaMinP3);
  MaxN3 = marca(&PontoDimensionamento::AsN3, &PontoDimensionamento::MarcaMaxN3, &PontoDimensionamento::MarcaMinN3);
  MaxP2 = marca(&PontoDimensionamento::AsP2, &PontoDimensionamento::MarcaMaxP2, &PontoDimensionamento::MarcaMinP2);
  MaxN2 = marca(&PontoDimensionamento::AsN2, &PontoDimensionamento::MarcaMaxN2, &PontoDimensionamento::MarcaMinN2);
}
