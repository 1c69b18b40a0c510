// Edit operations on the selection (erase, move, copy, distance, split, rotate,
// extend) and the point protocol shared with the command box.
#include "workspace/core/Edicao.h"

#include "libraries/Desenho.h"
#include "properties/core/Pontuais.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <cmath>
#include <vector>

Ponto PontoBase;
bool PontoBaseDado = false;
bool SegundoPontoDado = false;

void ReiniciaEstadoEdicao() {
  PontoBase = Ponto{};
  PontoBaseDado = false;
  SegundoPontoDado = false;
}

namespace {
constexpr double MesmoPonto = 0.001;     // one and the same point, metres
constexpr double PontaNoLimite = 0.0001; // an end already on the limit, metres

Ponto Soma(const Ponto& a, const Ponto& b) { return Ponto{a.x + b.x, a.y + b.y, a.z + b.z}; }
Ponto Diferenca(const Ponto& a, const Ponto& b) { return Ponto{a.x - b.x, a.y - b.y, a.z - b.z}; }
Ponto Escala(const Ponto& a, double k) { return Ponto{a.x * k, a.y * k, a.z * k}; }
double Norma(const Ponto& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
double Produto(const Ponto& a, const Ponto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Ponto Linha(const MTX3D& M, int i) { return Ponto{M[i][1], M[i][2], M[i][3]}; }

// Runs Apagar on the model with a selection that holds only R, so that the rest of
// the selection is left alone.
void ApagaSo(const Apontar& R, Def_Car Tipo, bool Todos, const QString& Nome) {
  Aponta guardaInicio = ListaSeleccao, guardaFim = FimListaSeleccao;
  Aponta so = NovaLista();
  AcrescentaNoFim(so, R);
  ListaSeleccao = so;
  FimListaSeleccao = so->Next;
  Apagar(ListaModelo, Tipo, Todos, Nome);
  ListaSeleccao = guardaInicio;
  FimListaSeleccao = guardaFim;
  LibertaLista(so);
}

void Insere(Apontar r) { InsertPontos(ListaModelo, &r, NivelDesfazer, false); }

// Screen-plane coordinates (y upward) and depth of both ends of R.
void Projecta(const Apontar& R, double& x1, double& y1, double& d1, double& x2, double& y2, double& d2) {
  bool noPlano = false;
  InvertTo2D1(Vista.VectorVista1, Vista.OrigemVista, Vista.VectorVista3, Vista.VectorVista4, &R, Vista.H(),
              Vista.V(), Vista.PlanoX, Vista.PlanoY, Vista.PlanoZ, x1, x2, y1, y2, d1, d2, noPlano);
  y1 = -y1;
  y2 = -y2;
}
}  // namespace

void ApagaSeleccao(bool Todos) { Apagar(ListaModelo, Elmnt, Todos, QString()); }

void MovePrimeiroPonto() { Apagar(ListaModelo, Elmnt, true, QString()); }

void CopiaSeleccao(double X, double Y, double Z) {
  ++NivelDesfazer;
  const Ponto d = Diferenca(Ponto{X, Y, Z}, PontoBase);
  for (Aponta R = ListaSeleccao; R && R->Next; R = R->Next) {
    R->Pontos1 = Soma(R->Pontos1, d);
    R->Pontos2 = Soma(R->Pontos2, d);
    if (R->Tipos == Pontual) {
      if (!ExisteEntidadeNoPonto(ListaModelo, R->Pontos1, Elmnt, MesmoPonto)) {
        MensagemInfo(QStringLiteral("Copy of a Load without Node!"));
        continue;
      }
      Aponta existente = nullptr;
      if (ProcuraPontual(R->Pontos1, R->Texto[1].toQString(), existente)) {
        MensagemInfo(QStringLiteral("Node Load already exists!"));
        continue;
      }
    }
    Apontar copia;
    CopiaDadosEntidade(copia, *R);
    Insere(copia);
  }
  PontoBaseDado = true;
}

QString TextoDistancia(double x, double y, double z) {
  const double dx = PontoBase.x - x, dy = PontoBase.y - y, dz = PontoBase.z - z;
  return ValorToStr(std::sqrt(dx * dx + dy * dy + dz * dz));
}

void InsereNoElemento(double x) {
  if (!ListaSeleccao || !ListaSeleccao->Next) return;
  Apontar S;
  CopiaDadosEntidade(S, *ListaSeleccao);
  const double L = Norma(Diferenca(S.Pontos2, S.Pontos1));
  const double m = 5.0 / EscalaDesenho;
  // Written so that a NaN anywhere also leaves the bar alone.
  if (!(x + m < L) || !(m < x)) return;
  Ponto E;
  if (DeterminaDistancia(PontoBase, S.Pontos1) < MesmoPonto)
    E = S.Pontos2;
  else if (DeterminaDistancia(PontoBase, S.Pontos2) < MesmoPonto)
    E = S.Pontos1;
  else
    return;
  const Ponto PE = Diferenca(E, PontoBase);
  const Ponto M = Soma(PontoBase, Escala(PE, x / Norma(PE)));

  // Named distributed loads on S, to be split with it.
  std::vector<Apontar> cargas;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != Cargas || p->Texto[1].empty()) continue;
    const bool directa = DeterminaDistancia(p->Pontos1, S.Pontos1) < PontaNoLimite &&
                         DeterminaDistancia(p->Pontos2, S.Pontos2) < PontaNoLimite;
    const bool inversa = DeterminaDistancia(p->Pontos1, S.Pontos2) < PontaNoLimite &&
                         DeterminaDistancia(p->Pontos2, S.Pontos1) < PontaNoLimite;
    if (directa || inversa) {
      Apontar c;
      CopiaDadosEntidade(c, *p);
      cargas.push_back(c);
    }
  }

  // Unnamed loads go (their own group).
  ApagaSo(S, Cargas, false, QString());

  Apontar A, B;
  CopiaDadosEntidade(A, S);
  CopiaDadosEntidade(B, S);
  A.Tipos = B.Tipos = Elmnt;
  A.Pontos2 = M;
  B.Pontos1 = M;
  ++NivelDesfazer;
  Insere(A);
  Insere(B);

  // Each named load becomes two, with its values taken linearly at M.
  QStringList nomes;
  for (const Apontar& c : cargas) {
    const double lc = Norma(Diferenca(c.Pontos2, c.Pontos1));
    const double t = lc > 0 ? Norma(Diferenca(M, c.Pontos1)) / lc : 0.0;
    Apontar c1 = c, c2 = c;
    c1.Pontos2 = M;
    c2.Pontos1 = M;
    for (int k : {1, 3, 5}) {
      const double vm = c.Int[k] + (c.Int[k + 1] - c.Int[k]) * t;
      c1.Int[k + 1] = vm;
      c2.Int[k] = vm;
    }
    Insere(c1);
    Insere(c2);
    if (!nomes.contains(c.Texto[1].toQString())) nomes << c.Texto[1].toQString();
  }

  --NivelDesfazer;
  ApagaSo(S, Elmnt, false, QString());
  for (const QString& nome : nomes) {
    --NivelDesfazer;
    ApagaSo(S, Cargas, false, nome);
  }
}

void RodaPonto2D(double& X, double& Y, double CX, double CY, double A) {
  const double dx = X - CX, dy = Y - CY;
  double g;
  if (dx == 0.0 && dy == 0.0)
    g = 0.0;
  else if (dx == 0.0)
    g = M_PI / 2.0;
  else
    g = std::atan(dy / dx);
  if (dx < 0.0 || (dx == 0.0 && dy < 0.0)) g += M_PI;
  const double r = std::sqrt((CX - X) * (CX - X) + (CY - Y) * (CY - Y));
  g -= A * M_PI / 180.0;
  X = CX + r * std::cos(g);
  Y = CY + r * std::sin(g);
}

void PontoEcraPara3D(double& X, double& Y, double& Z, double U, double V, double D) {
  MTX3D M;
  Eixos3D(M, Vista.H(), Vista.V(), 0.0);
  const Ponto e1 = Linha(M, 1), e2 = Linha(M, 2), e3 = Linha(M, 3);
  const Ponto W{Vista.PlanoX + Vista.OrigemVista.x, Vista.PlanoY + Vista.OrigemVista.y,
                Vista.PlanoZ + Vista.OrigemVista.z};
  // The screen coordinates are measured from the global origin and the depth from
  // the work plane, so only W's share along the line of sight stays in the point.
  Ponto p = Soma(W, Soma(Escala(e2, U - Produto(e2, W)), Escala(e3, V - Produto(e3, W))));
  if (D != 0.0) p = Soma(p, Escala(e1, D));
  X = p.x;
  Y = p.y;
  Z = p.z;
}

void RodaSeleccao(double A) {
  if (!ListaSeleccao || !ListaSeleccao->Next) return;
  Apontar base;
  base.Pontos1 = base.Pontos2 = PontoBase;
  double cx, cy, cd, x2, y2, d2;
  Projecta(base, cx, cy, cd, x2, y2, d2);
  ++NivelDesfazer;
  for (Aponta R = ListaSeleccao; R && R->Next; R = R->Next) {
    double u1, v1, d1, u2, v2, dd2;
    Projecta(*R, u1, v1, d1, u2, v2, dd2);
    RodaPonto2D(u1, v1, cx, cy, A);
    RodaPonto2D(u2, v2, cx, cy, A);
    Apontar novo;
    CopiaDadosEntidade(novo, *R);
    PontoEcraPara3D(novo.Pontos1.x, novo.Pontos1.y, novo.Pontos1.z, u1, v1, d1);
    PontoEcraPara3D(novo.Pontos2.x, novo.Pontos2.y, novo.Pontos2.z, u2, v2, dd2);
    Insere(novo);
  }
}

QString EstendeElementos() {
  if (!ListaSeleccao || !ListaSeleccao->Next) return QString();
  if (ListaSeleccao->Tipos != Elmnt) {
    RemoveRegisto(ListaSeleccao, ListaSeleccao);
    if (!ListaSeleccao->Next) return QString();
  }
  const Aponta limite = ListaSeleccao;
  const Ponto P0 = limite->Pontos1;
  const Ponto D = Diferenca(limite->Pontos2, limite->Pontos1);

  // Projection plane from the viewing direction; later tests win ties.
  const Ponto& v = Vista.VectorVista1;
  const double ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
  auto coord = [](const Ponto& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; };
  int a = 0, b = 1;  // XY
  if (az >= ay && az >= ax) a = 0, b = 1;
  if (ay >= az && ay >= ax) a = 0, b = 2;
  if (ax >= az && ax >= ay) a = 1, b = 2;

  // Every bar is worked out before anything changes, so that one that misses the
  // limit leaves the model as it was.
  struct Novo {
    Aponta registo;
    Apontar dados;
    bool muda;
  };
  std::vector<Novo> novos;
  for (Aponta R = limite->Next; R && R->Next; R = R->Next) {
    if (R->Tipos != Elmnt) continue;
    const Ponto Q0 = R->Pontos1;
    const Ponto E = Diferenca(R->Pontos2, R->Pontos1);
    const double den = coord(E, a) * coord(D, b) - coord(E, b) * coord(D, a);
    double s = 1e7, t = 1e7;
    if (den != 0.0) {
      t = ((coord(P0, a) - coord(Q0, a)) * coord(D, b) + (coord(Q0, b) - coord(P0, b)) * coord(D, a)) / den;
      s = ((coord(Q0, b) - coord(P0, b)) * coord(E, a) + (coord(P0, a) - coord(Q0, a)) * coord(E, b)) / den;
    }
    const Ponto I = Soma(P0, Escala(D, s));
    const Ponto J = Soma(Q0, Escala(E, t));
    if (!(std::fabs(I.x - J.x) <= MesmoPonto && std::fabs(I.y - J.y) <= MesmoPonto &&
          std::fabs(I.z - J.z) <= MesmoPonto))
      return QStringLiteral("Elements are coplanar or parallel");
    Apontar n;
    CopiaDadosEntidade(n, *R);
    const bool primeira = DistanciaPontos(R->Pontos1, I) < DistanciaPontos(R->Pontos2, I);
    const Ponto& velha = primeira ? R->Pontos1 : R->Pontos2;
    (primeira ? n.Pontos1 : n.Pontos2) = I;
    novos.push_back({R, n, DistanciaPontos(velha, I) >= PontaNoLimite});
  }

  ++NivelDesfazer;
  for (Novo& n : novos)
    if (n.muda) Insere(n.dados);

  // The selection keeps the records from the first bar after the limit on, less
  // the bars that stayed as they were.
  while (ListaSeleccao->Next && (ListaSeleccao == limite || ListaSeleccao->Tipos != Elmnt))
    RemoveRegisto(ListaSeleccao, ListaSeleccao);
  for (Novo& n : novos)
    if (!n.muda && n.registo != limite) {
      for (Aponta p = ListaSeleccao; p && p->Next; p = p->Next)
        if (p == n.registo) {
          RemoveRegisto(ListaSeleccao, p);
          break;
        }
    }
  FimListaSeleccao = FimDaLista(ListaSeleccao);
  --NivelDesfazer;
  Apagar(ListaModelo, Elmnt, true, QString());
  return QString();
}
