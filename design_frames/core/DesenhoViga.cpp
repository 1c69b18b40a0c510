// Beam detail sheet of a designed run and the small geometry routines of the
// detail and of the section cut.
#include "design_frames/core/DesenhoViga.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/Vectores.h"
#include "design_frames/core/DesenhoPilares.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/LigacoesVaroes.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/TextoValor.h"
#include "design_frames/core/Vista3D.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace {

Ponto Mais(const Ponto& a, const Ponto& b, double k) { return {a.x + k * b.x, a.y + k * b.y, a.z + k * b.z}; }

// sqrt of a difference of squares that round-off may take just below 0.
double RaizPositiva(double v) { return v > 0 && std::isfinite(v) ? std::sqrt(v) : 0.0; }
double DiferencaQuadrados(double a, double b) {
  const double p = std::max(a, b), q = std::min(a, b);
  return RaizPositiva(p * p - q * q);
}

bool Finitos(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

const Strng& TextoNContorno() {
  static const Strng t("N Contorno");
  return t;
}

// The line to write on the current sheet: the head of a frame design sheet stays
// empty, so a sheet's first line goes after it.
LineApo2D& LinhaEscrita() {
  SaltaCabecaFolha(FolhasDimensionamento);
  return FolhasDimensionamento.FolhaActual->LinhaActual;
}

// One line on the current sheet of the frame design window; a line with a value
// that is not a number is left out. Returns the line written, or null.
LineApo2D EscreveLinha(double x1, double y1, double x2, double y2, LinhaTipo tipo, const QString& texto = {},
                       bool limites = false) {
  ListaFolhas& F = FolhasDimensionamento;
  if (!F.FolhaActual || !F.FolhaActual->LinhaActual) return nullptr;
  if (!Finitos({x1, y1, x2, y2})) return nullptr;
  LineApo2D& l = LinhaEscrita();
  LineApo2D escrita = l;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = tipo;
  l->Texto = texto;
  l->TexPos = {(x1 + x2) / 2, (y1 + y2) / 2};
  if (limites) {
    ActualizaLimitesFolha(F, x1, -y1);
    ActualizaLimitesFolha(F, x2, -y2);
  }
  NovaLinha2D(l);
  return escrita;
}

// A member met by the run, on the elevation.
struct ApoPontos2D {
  Ponto P1_3D{}, P2_3D{};
  Ponto2D P_2D{};
  std::array<Ponto2D_1, 4> Face1{}, Face2{};  // the four corners, sheet coordinates
  std::array<bool, 4> MinF1{}, MinF2{};
  double H = 0, B = 0;
  double DhV = 0, DhH = 0, DbV = 0, DbH = 0, DLV = 0, DLH = 0;
  bool Det1 = false, Det2 = false;
  int Ordem = 0;
  QString Ordem2D;
  int Tipo = 0;  // 0 concrete, 1 steel
  bool Topo() const { return std::fabs(DLV) <= 0.01 && std::fabs(DLH) <= 0.01; }
};

// The elevation of the run: projection with B's plan angle + pi/2 and no tilt,
// sheet y upward.
struct Alcado {
  Alcado(double anguloPlanta, double elevacao) : P(anguloPlanta + std::numbers::pi / 2, elevacao) {}
  void Folha(const Ponto& Q, double& x, double& y) const {
    double u = 0, v = 0;
    P.Projecta(Q, u, v);
    x = u;
    y = -v;
  }
  Projeccao3D P;
};

// Bar of the run drawn with the group's offset.
struct Desvio {
  double cx = 0, cy = 0;
};

void Ponta(const Alcado& A, const Ponto& Q, const Desvio& d, double& x, double& y) {
  double u = 0, v = 0;
  A.P.Projecta(Q, u, v);
  x = u + d.cx;
  y = -(v + d.cy);
}

void DesenhaCadeia(const Alcado& A, const Ponto& origem, Amarracao c, const Desvio& d) {
  Ponto anterior = origem;
  for (Amarracao a = c; a && a->Next; a = a->Next) {
    double x1, y1, x2, y2;
    Ponta(A, anterior, d, x1, y1);
    Ponta(A, a->P, d, x2, y2);
    EscreveLinha(x1, y1, x2, y2, Flexao);
    anterior = a->P;
  }
}

double Sinal(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// False only when P cannot pass PontosAlinhados(A, B, P): for a triangle of sides
// a <= b <= c with a + b - c = e, Heron's formula bounds the square of twice its
// area, |AB x AP|^2, by c^2 (2c + e) e, and the test takes e below 1.2 mm (the
// bound is widened for rounding). Not finite: left to the test.
bool PodeEstarAlinhado(const Ponto& A, const Ponto& B, const Ponto& P) {
  const double ux = B.x - A.x, uy = B.y - A.y, uz = B.z - A.z;
  const double vx = P.x - A.x, vy = P.y - A.y, vz = P.z - A.z;
  const double wx = P.x - B.x, wy = P.y - B.y, wz = P.z - B.z;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  const double area2 = cx * cx + cy * cy + cz * cz;
  const double c2 = std::max({ux * ux + uy * uy + uz * uz, vx * vx + vy * vy + vz * vz, wx * wx + wy * wy + wz * wz});
  const double c = std::sqrt(c2);
  const double e = 0.0012 + 1e-9 * c;
  const double limite = c2 * (2 * c + e) * e * (1 + 1e-6) + 1e-9 * c2 * c2 + 1e-12;
  if (!std::isfinite(area2) || !std::isfinite(limite)) return true;
  return area2 <= limite;
}

// Members meeting the run's line and the support points on it, in list order; the
// press's index of the calculation list skips the records that are no bars and
// the bars that cannot meet the line.
void Membros(const Apontar& B, const MTX3D& EB, const Alcado& A, const MTX3D& Elev, int nB, std::vector<ApoPontos2D>& m,
             std::vector<Ponto>& apoios) {
  const Ponto E2 = Linha(EB, 2), E3 = Linha(EB, 3);
  const auto membro = [&](Aponta E) {
    if (E->Tipos != Elmnt || E->Texto[3] == TextoNContorno() || !E->Visivel) return;
    const bool d1 = PontosAlinhados(B.Pontos1, B.Pontos2, E->Pontos1);
    const bool d2 = PontosAlinhados(B.Pontos1, B.Pontos2, E->Pontos2);
    if (!d1 && !d2) return;
    if (d1 != d2) apoios.push_back(d1 ? E->Pontos1 : E->Pontos2);
    ApoPontos2D a;
    a.Det1 = d1;
    a.Det2 = d2;
    a.B = E->Int[2];
    a.H = E->Int[3];
    a.Ordem = nB;
    a.Ordem2D = E->Texto[5].toQString();
    a.Tipo = E->Texto[2].toQString().contains(QLatin1String("Steel")) ? 1 : 0;
    a.P1_3D = Mais(Mais(E->Pontos1, E2, E->Int[13]), E3, E->Int[14]);
    a.P2_3D = Mais(Mais(E->Pontos2, E2, E->Int[13]), E3, E->Int[14]);
    A.Folha(a.P1_3D, a.P_2D.x1, a.P_2D.y1);
    A.Folha(a.P2_3D, a.P_2D.x2, a.P_2D.y2);
    MTX3D EE{};
    try {
      EE = EixosLocais(*E);
    } catch (const FalhaNumerica&) {
      return;
    }
    const ComponentesEcra c = ComponentesMembro(A.P, EE);
    a.DbH = c.DbH, a.DbV = -c.DbV, a.DhH = c.DhH, a.DhV = -c.DhV, a.DLH = c.DLH, a.DLV = -c.DLV;
    Seccao1 s1, s2;
    double u1, v1, u2, v2;
    A.P.Projecta(a.P1_3D, u1, v1);
    A.P.Projecta(a.P2_3D, u2, v2);
    CalculaContornoReal(s1, u1, v1, c, a.H, a.B);
    CalculaContornoReal(s2, u2, v2, c, a.H, a.B);
    for (std::size_t k = 0; k < 4; ++k) {
      a.Face1[k] = {s1[k + 1].x, -s1[k + 1].y};
      a.Face2[k] = {s2[k + 1].x, -s2[k + 1].y};
    }
    (void)Elev;
    m.push_back(a);
  };
  if (const IndiceBarrasCalculo* indice = IndicesDimensionamento::Barras(ListaCalculo)) {
    // Each node asked once: a node ends several bars.
    static thread_local std::vector<char> pode;
    const std::vector<Ponto>& nos = indice->Nos();
    pode.resize(nos.size());
    for (std::size_t k = 0; k < nos.size(); ++k) pode[k] = PodeEstarAlinhado(B.Pontos1, B.Pontos2, nos[k]);
    for (const IndiceBarrasCalculo::Elemento& e : indice->Elementos())
      if (pode[e.No1] || pode[e.No2]) membro(e.registo);
    return;
  }
  for (Aponta E = ListaCalculo; E && E->Next; E = E->Next) membro(E);
}

// Members that meet at an end are trimmed where their long edges cross.
void CortaJuntas(std::vector<ApoPontos2D>& membros) {
  const auto perto = [](const Ponto& p, const Ponto& q) { return Distancia(p, q) < 0.01; };
  for (ApoPontos2D& a : membros)
    for (ApoPontos2D& o : membros) {
      if (&a == &o || o.Topo()) continue;
      if (perto(a.P1_3D, o.P1_3D) && perto(a.P2_3D, o.P2_3D)) continue;
      if (!perto(a.P1_3D, o.P1_3D) && !perto(a.P1_3D, o.P2_3D) && !perto(a.P2_3D, o.P1_3D) &&
          !perto(a.P2_3D, o.P2_3D))
        continue;
      for (std::size_t k = 0; k < 4; ++k) {
        double X = 0, Y = 0;
        bool achou = false;
        bool marcaA = a.MinF1[k], marcaB = a.MinF2[k];
        CruzamentoVaroes(a.Face1[k], a.Face2[k], o.Face1, o.Face2, a.P_2D, o.P_2D, X, Y, achou, marcaA, marcaB,
                         o.MinF1, o.MinF2);
        a.MinF1[k] = marcaA;
        a.MinF2[k] = marcaB;
      }
    }
}

void DesenhaMembros(const Apontar& B, const MTX3D& Elev, const std::vector<ApoPontos2D>& membros) {
  const Ponto R2 = Linha(Elev, 2);
  for (const ApoPontos2D& a : membros) {
    const LinhaTipo t = a.Tipo == 1 ? Metalico : Contorno;
    const auto lado = [&](const Ponto2D_1& p, const Ponto2D_1& q) { EscreveLinha(p.x, p.y, q.x, q.y, t, {}, true); };
    if (!a.Topo()) {
      for (std::size_t k = 0; k < 4; ++k) lado(a.Face1[k], a.Face2[k]);
      const bool livre1 = !(a.MinF1[0] || a.MinF1[1] || a.MinF1[2] || a.MinF1[3]);
      const bool livre2 = !(a.MinF2[0] || a.MinF2[1] || a.MinF2[2] || a.MinF2[3]);
      for (std::size_t k = 0; k < 3; ++k) {
        if (livre1) lado(a.Face1[k], a.Face1[k + 1]);
        if (livre2) lado(a.Face2[k], a.Face2[k + 1]);
      }
      continue;
    }
    const auto visivel = [&](const Ponto& P) {
      const Ponto d{B.Pontos1.x - P.x, B.Pontos1.y - P.y, B.Pontos1.z - P.z};
      return Escalar(d, R2) < 0.01;
    };
    const std::array<Ponto2D_1, 4>* face = nullptr;
    if (visivel(a.P1_3D)) face = &a.Face1;
    if (visivel(a.P2_3D)) face = &a.Face2;
    if (!face) continue;
    for (std::size_t k = 0; k < 4; ++k) lado((*face)[k], (*face)[(k + 1) % 4]);
  }
}

// The hoop schedule of a run: every hoop laid, counted by diameter and length
// (to the mm, with its chain), "count f diameter L=length", written under the
// middle hoop of its kind, 0.15 m below the lowest point of that hoop.
void EscalaEstribos(const Alcado& A, Armadura barras) {
  struct Tipo {
    int n = 0;
    std::vector<Armadura> estribos;
  };
  std::map<std::pair<int, long long>, Tipo> tipos;
  for (Armadura a = barras; a && a->Next; a = a->Next) {
    if (a->Tipo1 != T_T) continue;
    const double L = Distancia(a->P1, a->P2) + ComprimentoCadeia(a->P2, a->AmarrarP2) +
                     ComprimentoCadeia(a->P1, a->AmarrarP1);
    if (!std::isfinite(L) || !(L < 1e6)) continue;
    Tipo& t = tipos[{a->Dn, std::llround(L * 1000)}];
    ++t.n;
    t.estribos.push_back(a);
  }
  ListaFolhas& F = FolhasDimensionamento;
  for (const auto& [chave, t] : tipos) {
    const Armadura m = t.estribos[t.estribos.size() / 2];
    double x = 0, y = 1e300, xa, ya;
    const auto ve = [&](const Ponto& Q) {
      Ponta(A, Q, Desvio{}, xa, ya);
      x = xa;
      y = std::min(y, ya);
    };
    ve(m->P1);
    double xs = 0;
    int k = 0;
    for (Amarracao c = m->AmarrarP2; c && c->Next; c = c->Next, ++k) {
      ve(c->P);
      xs += xa;
    }
    ve(m->P2);
    x = (x + xs) / (k + 1);
    if (!Finitos({x, y})) continue;
    SaltaCabecaFolha(F);
    EscreveTextoFolha(F, QString::number(t.n) + "f" + QString::number(chave.first) + " L=" +
                             TextoValor(double(chave.second) / 1000), x, y - 0.15);
  }
}

// The section of bar E across the run, drawn in beam mode at E's middle.
void DesenhaSeccaoViga(const Apontar& E, const MTX3D& EB, Armadura barras) {
  double a1 = 0, a2 = 0;
  try {
    DeterminaAng(E.Pontos1, E.Pontos2, a1, a2);
  } catch (const FalhaNumerica&) {
    return;
  }
  MTX3D EE;
  Eixos3D(EE, a1, a2, E.Ang * std::numbers::pi / 180);
  const Ponto meio = Mais(E.Pontos1, Linha(EE, 1), Distancia(E.Pontos1, E.Pontos2) / 2);
  DesenhaPilar(meio, 0, barras, true, true, EE, EB, E, a1 + std::numbers::pi, a2, 2 * E.Int[3]);
  ListaFolhas& F = FolhasDimensionamento;
  if (F.FolhaActual && F.FolhaActual->LinhaActual) NovaLinha2D(F.FolhaActual->LinhaActual);
}

// Cross-sections of the bars met along the run: a probe starts at the middle of B
// and goes from each bar found to the bar in line just past it, else jumps to 1.1
// times its length (2 m for a bar under 1 m) from its end nearer the run's start
// along B, whichever sense the bar was drawn in; every bar met, except the one
// drawn last, is drawn.
void SeccoesViga(const Apontar& B, const MTX3D& EB, Armadura barras) {
  const Ponto e1 = Linha(EB, 1);
  Ponto sonda = Mais(B.Pontos1, e1, Distancia(B.Pontos1, B.Pontos2) / 2);
  double avanco = Escalar(sonda, e1);
  Aponta desenhada = nullptr;
  for (int passos = 0; passos < 100000; ++passos) {
    Aponta E = nullptr;
    if (!Finitos({sonda.x, sonda.y, sonda.z})) break;
    // A bar along the run first: where two members cross (the diagonals of an X),
    // the probe stands on both, and the section is the run's own.
    if (!ProcuraElementoParalelo(ListaCalculo, sonda, E, e1.x, e1.y, e1.z) &&
        !ProcuraElementoNoPonto(ListaCalculo, sonda, E))
      break;
    const double L = Distancia(E->Pontos1, E->Pontos2);
    if (E != desenhada) {
      DesenhaSeccaoViga(*E, EB, barras);
      desenhada = E;
    }
    const double t = 1.1 * L < 1.1 ? 2.0 : 1.1 * L;
    const bool invertida = Escalar(E->Pontos2, e1) < Escalar(E->Pontos1, e1);
    // The bar in line just past this one comes next, however short: the jump
    // would pass a piece under a tenth of the bar's length (2 m past a bar under
    // 1 m), and that piece had no section on any sheet. Where none is in line, the
    // jump looks on.
    const Ponto seguinte = Mais(invertida ? E->Pontos1 : E->Pontos2, e1, 0.01);
    Aponta N = nullptr;
    sonda = ProcuraElementoParalelo(ListaCalculo, seguinte, N, e1.x, e1.y, e1.z) && N != E
                ? seguinte
                : Mais(invertida ? E->Pontos2 : E->Pontos1, e1, t);
    const double a = Escalar(sonda, e1);
    if (!(a > avanco)) break;  // a bar across the run: the probe would not move on
    avanco = a;
  }
}

}  // namespace

void SomaVector(const MTX3D& Eixos, const Ponto& P, Ponto& Q, double x) { Q = Mais(P, Linha(Eixos, 1), x); }

double VerificaPontoCalculo(const Ponto& A, const Ponto& B, const Ponto& Q, const Ponto& S) {
  double l1 = Distancia(A, B), l2 = Distancia(Q, S);
  if (!(l1 >= 0.01) || !(l2 >= 0.01)) {
    MensagemDimensionamento(QStringLiteral("Error on calculation design!"));
    l1 = l2 = 1;
  }
  const double c = ((B.x - A.x) * (S.x - Q.x) + (B.y - A.y) * (S.y - Q.y) + (B.z - A.z) * (S.z - Q.z)) / (l1 * l2);
  return std::isfinite(c) ? c : 1.0;
}

void PontoMedioVao(const Ponto& A, const Ponto& P1, const Ponto& P2, double& r, double x) {
  const double d1 = Distancia(A, P1), d2 = Distancia(A, P2), L = Distancia(P1, P2);
  r = 0;
  if (!(L >= 0.001) || !Finitos({d1, d2, L, x})) return;
  const double c = (d1 * d1 - d2 * d2 - L * L) / (2 * L);
  const double e = DiferencaQuadrados(d2, c);
  const double k = 0.45 * x;
  r = DiferencaQuadrados(e, k);
}

void VerificaPontosCalculo(const std::vector<Ponto>& apoios, const Apontar& B, const ArmaduraP& barra,
                           double& distancia, double& cosseno, double& extremo, double x) {
  double guardado = -1;
  cosseno = 1;
  extremo = 1.0;
  const Ponto* maisPerto = nullptr;
  double aPerto = 0, bPerto = 0;
  for (const Ponto& p : apoios) {
    const double a = Distancia(p, barra.P2) + 1.1e-4, b = Distancia(p, barra.P1) + 1e-4;
    if (!Finitos({a, b})) continue;
    const double m = std::min(a, b);
    if (guardado < 0 || m < guardado) {
      guardado = m;
      maisPerto = &p;
      aPerto = a;
      bPerto = b;
    }
  }
  if (maisPerto) {
    if (std::fabs(guardado - bPerto) < 1e-4) {
      extremo = 1.0;
      cosseno = VerificaPontoCalculo(B.Pontos1, B.Pontos2, barra.P1, *maisPerto);
    }
    if (std::fabs(guardado - aPerto) < 1e-4) {
      extremo = 2.0;
      cosseno = VerificaPontoCalculo(B.Pontos1, B.Pontos2, barra.P2, *maisPerto);
    }
  }
  double r = 0;
  PontoMedioVao(B.Pontos1, barra.P1, barra.P2, r, x);
  const double s = RaizPositiva(r * r + 0.45 * x * 0.45 * x);
  distancia = DiferencaQuadrados(guardado, s);
}

void ComprimentoArmadura(const ArmaduraP& barra, double& L, double& A1, double& A2) {
  L = Distancia(barra.P1, barra.P2);
  if (!std::isfinite(L)) L = 0;
  A1 = ComprimentoCadeia(barra.P1, barra.AmarrarP1);
  A2 = ComprimentoCadeia(barra.P2, barra.AmarrarP2);
}

void FundeLinhas2D(FolhaDesenho& folha, LineApo2D inicio, const LineAponta2D& L, std::vector<LineApo2D>& soltas) {
  const Ponto2D& q = L.Pontos;
  if (!(std::hypot(q.x2 - q.x1, q.y2 - q.y1) >= 0.001)) return;
  const auto perto = [](double a, double b) { return std::fabs(a - b) < 0.001; };
  for (LineApo2D l = inicio; l && l != folha.PrimeiraLinha; l = l->Last) {
    const Ponto2D& p = l->Pontos;
    if (l->LineType != L.LineType || !perto(p.x1, q.x1) || !perto(p.y1, q.y1) || !perto(p.x2, q.x2) ||
        !perto(p.y2, q.y2))
      continue;
    LineApo2D antes = l->Last;
    if (!antes) return;
    antes->Next = l->Next;
    if (l->Next) l->Next->Last = antes;
    if (folha.LinhaActual == l) folha.LinhaActual = antes;
    l->Next = l->Last = nullptr;
    soltas.push_back(l);
    return;
  }
}

void RectanguloCentrado(const Ponto& P, const MTX3D& Eixos, Ponto& V1, Ponto& V2, Ponto& V3, Ponto& V4, double a,
                        double b, double c, double d, double e) {
  const Ponto Q = Mais(P, Linha(Eixos, 1), e);
  const Ponto R3 = Linha(Eixos, 3), R2 = Linha(Eixos, 2);
  const auto canto = [&](double s, double t) { return Mais(Mais(Q, R3, s), R2, t); };
  V1 = canto(a - d / 2, b - c / 2);
  V2 = canto(a + d / 2, b - c / 2);
  V3 = canto(a + d / 2, b + c / 2);
  V4 = canto(a - d / 2, b + c / 2);
}

void CopiaSegmento(const Ponto& P, const Ponto& Q, Ponto& A, Ponto& B) {
  A = P;
  B = Q;
}

void Determinante4(double& r, double a11, double a12, double a13, double a14, double a21, double a22, double a23,
                   double a24, double a31, double a32, double a33, double a34, double a41, double a42, double a43,
                   double a44) {
  const auto det3 = [](double b11, double b12, double b13, double b21, double b22, double b23, double b31, double b32,
                       double b33) {
    return b11 * (b22 * b33 - b23 * b32) - b12 * (b21 * b33 - b23 * b31) + b13 * (b21 * b32 - b22 * b31);
  };
  r = a11 * det3(a22, a23, a24, a32, a33, a34, a42, a43, a44) - a12 * det3(a21, a23, a24, a31, a33, a34, a41, a43, a44) +
      a13 * det3(a21, a22, a24, a31, a32, a34, a41, a42, a44) - a14 * det3(a21, a22, a23, a31, a32, a33, a41, a42, a43);
}

void DesenhaValorArea(const MTX3D& Eixos, const Ponto& P1, const Ponto& P2, double AnguloPlanta, double Elevacao,
                      double cx, double cy, double distancia, double cosseno, double extremo, double escala) {
  const Ponto fim = extremo == 1.0 ? P1 : P2;
  Ponto inicio;
  SomaVector(Eixos, fim, inicio, distancia * cosseno);
  const Alcado A(AnguloPlanta, Elevacao);
  const Ponto R3 = Linha(Eixos, 3);
  const double k = escala > 0 ? -15.0 / escala * Sinal(cy) : 0.0;
  Desvio d{cx + k * std::hypot(R3.x, R3.y), cy + k * std::fabs(R3.z)};
  double x1, y1, x2, y2;
  Ponta(A, inicio, d, x1, y1);
  Ponta(A, fim, d, x2, y2);
  EscreveLinha(x1, y1, x2, y2, Cotas, TextoValor(distancia));
}

void DesenhaViga(const Apontar& B, const Ponto& Fim, int nB, Armadura barras, double escala) {
  ListaFolhas& F = FolhasDimensionamento;
  if (!F.FolhaActual) return;
  double a1 = 0, a2 = 0;
  try {
    DeterminaAng(B.Pontos1, B.Pontos2, a1, a2);
  } catch (const FalhaNumerica&) {
    return;
  }
  MTX3D Elev, EB;
  Eixos3D(Elev, a1, 0.0, 0.0);
  Eixos3D(EB, a1, a2, B.Ang * std::numbers::pi / 180);
  EstadoJanelaDim.OrigemDim = {0, 0, 0};
  F.FolhaActual->Titulo =
      (B.Texto[4].toQString() + " " + B.Texto[2].toQString() + " " + QString::number(NumeroVistaDimensionamento(nB)))
          .left(25);
  (void)Fim;

  const Alcado A(a1, 0.0);
  std::vector<ApoPontos2D> membros;
  std::vector<Ponto> apoios;
  Membros(B, EB, A, Elev, nB, membros, apoios);
  CortaJuntas(membros);
  DesenhaMembros(B, Elev, membros);

  const double h = B.Int[3];
  const Ponto R3 = Linha(EB, 3), D = Linha(Elev, 1);
  std::vector<LineApo2D> soltas;
  double desvio = 0;
  Desvio grupo;
  int n = 0;
  Armadura anterior = nullptr;
  LineAponta2D primeiraDoGrupo;  // the line of the group's first record (kind and ends)
  double distancia = 0, cosseno = 1, extremo = 1;
  // Stirrup zones.
  Armadura inicioZona = nullptr;
  double passoZona = 0;

  const auto cota = [&](const ArmaduraP& a) {
    if (std::fabs(grupo.cy) > 0.01)
      DesenhaValorArea(EB, a.P1, a.P2, a1, 0.0, grupo.cx, grupo.cy, distancia, cosseno, extremo, escala);
  };
  const auto meio = [&](const ArmaduraP& a, double& x, double& y) {
    double x1, y1, x2, y2;
    A.Folha(a.P1, x1, y1);
    A.Folha(a.P2, x2, y2);
    x = (x1 + x2) / 2;
    y = (y1 + y2) / 2;
  };
  const auto zona = [&](const ArmaduraP& ate, int Dn) {
    double x1, y1, x2, y2;
    meio(*inicioZona, x1, y1);
    meio(ate, x2, y2);
    EscreveLinha(x1, y1, x2, y2, Transv, QString::number(Dn) + " at " + TextoValor(passoZona));
  };

  for (Armadura a = barras; a && a->Next; a = a->Next) {
    double L, A1, A2;
    ComprimentoArmadura(*a, L, A1, A2);
    const bool novo = !anterior || a->Tipo1 != anterior->Tipo1 || a->Dn != anterior->Dn ||
                      Distancia(a->P1, a->P2) != Distancia(anterior->P1, anterior->P2);
    if (novo) {
      if (anterior) cota(*anterior);
      n = 0;
      primeiraDoGrupo = LineAponta2D{};
      if (!anterior || a->Tipo1 != anterior->Tipo1) desvio = 0;
      if (a->Tipo2 == T_Calculo && a->Tipo1 == T_N3) desvio += h;
      if (a->Tipo2 == T_Calculo && a->Tipo1 == T_P3) desvio -= h;
      grupo.cy = std::fabs(R3.z) * desvio;
      grupo.cx = std::hypot(R3.x, R3.y) * desvio;
      if (Escalar(R3, D) < 0) grupo.cx = -grupo.cx;
    }
    ++n;
    if (L > 100) MensagemDimensionamento(QStringLiteral("Problems on reinforcement bars!"));
    if (a->Tipo1 != T_T) {
      if (!novo) FundeLinhas2D(*F.FolhaActual, F.FolhaActual->LinhaActual, primeiraDoGrupo, soltas);
      double x1, y1, x2, y2;
      Ponta(A, a->P1, grupo, x1, y1);
      Ponta(A, a->P2, grupo, x2, y2);
      const QString texto = QString::number(n) + "f" + QString::number(a->Dn) + " L(Lt)=" + TextoValor(L) + "(" +
                            TextoValor(L + A1 + A2) + ")";
      LineApo2D l = EscreveLinha(x1, y1, x2, y2, Flexao, texto);
      if (novo && l) primeiraDoGrupo = *l;
    } else {
      // A zone is one diameter at one spacing.
      if (inicioZona && (a->SarmT != passoZona || a->Dn != inicioZona->Dn)) {
        zona(*a, inicioZona->Dn);
        inicioZona = nullptr;
      }
      if (!inicioZona) {
        inicioZona = a;
        passoZona = a->SarmT;
      }
    }
    DesenhaCadeia(A, a->P1, a->AmarrarP1, grupo);
    DesenhaCadeia(A, a->P2, a->AmarrarP2, grupo);
    VerificaPontosCalculo(apoios, B, *a, distancia, cosseno, extremo, h);
    anterior = a;
  }
  if (anterior) {
    double L, A1, A2;
    ComprimentoArmadura(*anterior, L, A1, A2);
    double x1, y1, x2, y2;
    Ponta(A, anterior->P1, grupo, x1, y1);
    Ponta(A, anterior->P2, grupo, x2, y2);
    SaltaCabecaFolha(F);
    // The hoops are listed by the schedule below; a run ending in another bar
    // gets the total length of its last group.
    if (anterior->Tipo1 != T_T && Finitos({x1, y1, x2, y2}))
      EscreveTextoFolha(F, QString::number(n) + "f" + QString::number(anterior->Dn) + " L=" + TextoValor(L + A1 + A2),
                        (x1 + x2) / 2, (y1 + y2) / 2);
    cota(*anterior);
    if (inicioZona) {
      Armadura ultimoEstribo = nullptr;
      for (Armadura a = barras; a && a->Next; a = a->Next)
        if (a->Tipo1 == T_T) ultimoEstribo = a;
      if (ultimoEstribo) zona(*ultimoEstribo, ultimoEstribo->Dn);
    }
  }
  for (LineApo2D l : soltas) delete l;
  EscalaEstribos(A, barras);
  // Cross-sections of the bars along the run.
  SeccoesViga(B, EB, barras);
  // The drawing clear of the sheet's title, which the file writes at the origin;
  // then no text of it over its lines, over another text or over the title.
  AfastaDoTituloFolha(*F.FolhaActual, F.LimitesActuais);
  AfastaTextosFolha(*F.FolhaActual);
}
