// Edit operations on the selection (erase, move, copy, distance, split, rotate,
// extend) and the point protocol shared with the command box.
#include "workspace/core/Edicao.h"

#include "libraries/Desenho.h"
#include "workspace/core/Alteracoes.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
// Farthest meeting point of Extend, in lengths of the longer bar or of the model.
constexpr double EncontroMaximo = 1e3;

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

// Diagonal of the box around every finite record end of the model, metres.
double ExtensaoModelo() {
  const double inf = std::numeric_limits<double>::infinity();
  Ponto lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    for (const Ponto* q : {&p->Pontos1, &p->Pontos2}) {
      if (!std::isfinite(q->x) || !std::isfinite(q->y) || !std::isfinite(q->z)) continue;
      lo = {std::min(lo.x, q->x), std::min(lo.y, q->y), std::min(lo.z, q->z)};
      hi = {std::max(hi.x, q->x), std::max(hi.y, q->y), std::max(hi.z, q->z)};
    }
  if (!(lo.x <= hi.x)) return 0.0;
  const double d = Norma(Diferenca(hi, lo));
  return std::isfinite(d) ? d : 0.0;
}

// An edit whose result would hold a number that is not finite is refused whole.
bool RecusaValor(const QString& comando) {
  caixas().Mensagem(IconeCaixa::Erro, comando, QStringLiteral("Value Error!"));
  return false;
}

bool TodosFinitos(const std::vector<Apontar>& rs) {
  for (const Apontar& r : rs)
    if (!DadosFinitos(r)) return false;
  return true;
}

// Deletes the given model records, journaled under the current undo group at the
// places they hold when each goes. One walk of the model.
void ApagaRegistos(const std::vector<Aponta>& registos) {
  std::int32_t posicao = 0;
  for (Aponta p = ListaModelo; p && p->Next;) {
    if (std::find(registos.begin(), registos.end(), p) != registos.end()) {
      JournalApagado(*p, NivelDesfazer, posicao);
      p = RemoveRegisto(ListaModelo, p);
    } else {
      p = p->Next;
      ++posicao;
    }
  }
  FimListaModelo = FimDaLista(ListaModelo);
  ModeloAlterado();
}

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

bool CopiaSeleccao(double X, double Y, double Z, const QString& Comando) {
  const Ponto d = Diferenca(Ponto{X, Y, Z}, PontoBase);
  for (Aponta R = ListaSeleccao; R && R->Next; R = R->Next) {
    Apontar deslocado = *R;
    deslocado.Pontos1 = Soma(R->Pontos1, d);
    deslocado.Pontos2 = Soma(R->Pontos2, d);
    if (!DadosFinitos(deslocado)) return RecusaValor(Comando);
  }
  ++NivelDesfazer;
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
  return true;
}

QString TextoDistancia(double x, double y, double z) {
  const double dx = PontoBase.x - x, dy = PontoBase.y - y, dz = PontoBase.z - z;
  return ValorToStr(std::sqrt(dx * dx + dy * dy + dz * dz));
}

bool InsereNoElemento(double x) {
  if (!ListaSeleccao || !ListaSeleccao->Next) return true;
  Apontar S;
  CopiaDadosEntidade(S, *ListaSeleccao);
  const double L = Norma(Diferenca(S.Pontos2, S.Pontos1));
  const double m = 5.0 / EscalaDesenho;
  // Written so that a NaN anywhere also leaves the bar alone.
  if (!(x + m < L) || !(m < x)) return true;
  Ponto E;
  if (DeterminaDistancia(PontoBase, S.Pontos1) < MesmoPonto)
    E = S.Pontos2;
  else if (DeterminaDistancia(PontoBase, S.Pontos2) < MesmoPonto)
    E = S.Pontos1;
  else
    return true;
  const Ponto PE = Diferenca(E, PontoBase);
  const Ponto M = Soma(PontoBase, Escala(PE, x / Norma(PE)));

  // The bar's own model record and the named distributed loads on it, which are
  // split with it. Both are found before anything is inserted and later removed as
  // those records: a search around S's ends after the split could also take a new
  // piece ending within the tolerance of them.
  Aponta barra = nullptr;
  std::vector<Aponta> velhas;
  std::vector<Apontar> novos;  // A, B, then the load pieces
  Apontar A, B;
  CopiaDadosEntidade(A, S);
  CopiaDadosEntidade(B, S);
  A.Tipos = B.Tipos = Elmnt;
  A.Pontos2 = M;
  B.Pontos1 = M;
  novos.push_back(A);
  novos.push_back(B);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (!barra && p->Tipos == Elmnt && ExtremosCoincidem(*p, S)) barra = p;
    if (p->Tipos != Cargas || p->Texto[1].empty() || !ExtremosCoincidem(*p, S)) continue;
    velhas.push_back(p);
    // Each named load becomes two, with its values taken linearly at M.
    const Apontar& c = *p;
    const double lc = Norma(Diferenca(c.Pontos2, c.Pontos1));
    const double t = lc > 0 ? Norma(Diferenca(M, c.Pontos1)) / lc : 0.0;
    Apontar c1, c2;
    CopiaDadosEntidade(c1, c);
    CopiaDadosEntidade(c2, c);
    c1.Pontos2 = M;
    c2.Pontos1 = M;
    for (int k : {1, 3, 5}) {
      const double vm = c.Int[k] + (c.Int[k + 1] - c.Int[k]) * t;
      c1.Int[k + 1] = vm;
      c2.Int[k] = vm;
    }
    novos.push_back(c1);
    novos.push_back(c2);
  }
  if (!TodosFinitos(novos)) return RecusaValor(QStringLiteral("Insert Node"));
  if (barra) velhas.push_back(barra);

  // Unnamed loads go (their own group), before the pieces exist.
  ApagaSo(S, Cargas, false, QString());

  ++NivelDesfazer;
  for (const Apontar& n : novos) Insere(n);
  ApagaRegistos(velhas);
  return true;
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

bool RodaSeleccao(double A) {
  if (!ListaSeleccao || !ListaSeleccao->Next) return true;
  Apontar base;
  base.Pontos1 = base.Pontos2 = PontoBase;
  double cx, cy, cd, x2, y2, d2;
  Projecta(base, cx, cy, cd, x2, y2, d2);
  std::vector<Apontar> novos;
  for (Aponta R = ListaSeleccao; R && R->Next; R = R->Next) {
    double u1, v1, d1, u2, v2, dd2;
    Projecta(*R, u1, v1, d1, u2, v2, dd2);
    RodaPonto2D(u1, v1, cx, cy, A);
    RodaPonto2D(u2, v2, cx, cy, A);
    Apontar novo;
    CopiaDadosEntidade(novo, *R);
    PontoEcraPara3D(novo.Pontos1.x, novo.Pontos1.y, novo.Pontos1.z, u1, v1, d1);
    PontoEcraPara3D(novo.Pontos2.x, novo.Pontos2.y, novo.Pontos2.z, u2, v2, dd2);
    novos.push_back(novo);
  }
  if (!TodosFinitos(novos)) return RecusaValor(QStringLiteral("Rotate"));
  ++NivelDesfazer;
  for (const Apontar& n : novos) Insere(n);
  return true;
}

QString EstendeElementos() {
  if (!ListaSeleccao || !ListaSeleccao->Next) return QString();
  if (ListaSeleccao->Tipos != Elmnt) {
    RemoveRegisto(ListaSeleccao, ListaSeleccao);
    if (!ListaSeleccao->Next) return QString();
  }
  const Aponta limite = ListaSeleccao;
  const Apontar dadosLimite = *limite;  // the record itself leaves the selection below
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
  // Lines parallel up to rounding (what a turn by a right angle leaves) meet
  // absurdly far away: a meeting point beyond this bound counts as none.
  const double extensao = ExtensaoModelo(), Ld = Norma(D);
  for (Aponta R = limite->Next; R && R->Next; R = R->Next) {
    if (R->Tipos != Elmnt) continue;
    // A bar on the limit's ends (within the tolerance of the deletion) is the
    // limit itself, drawn twice: it has no meeting point with it.
    if (ExtremosCoincidem(*R, dadosLimite)) return QStringLiteral("Elements are coplanar or parallel");
    const Ponto Q0 = R->Pontos1;
    const Ponto E = Diferenca(R->Pontos2, R->Pontos1);
    const double den = coord(E, a) * coord(D, b) - coord(E, b) * coord(D, a);
    // Parallel or identical lines have no meeting point: an identical bar would
    // otherwise "meet" the limit far down their common line.
    if (den == 0.0) return QStringLiteral("Elements are coplanar or parallel");
    const double t = ((coord(P0, a) - coord(Q0, a)) * coord(D, b) + (coord(Q0, b) - coord(P0, b)) * coord(D, a)) / den;
    const double s = ((coord(Q0, b) - coord(P0, b)) * coord(E, a) + (coord(P0, a) - coord(Q0, a)) * coord(E, b)) / den;
    const Ponto I = Soma(P0, Escala(D, s));
    const Ponto J = Soma(Q0, Escala(E, t));
    // Nearly parallel lines of huge bars can meet beyond the range of numbers.
    if (!std::isfinite(I.x) || !std::isfinite(I.y) || !std::isfinite(I.z)) {
      RecusaValor(QStringLiteral("Extend"));
      return QString();
    }
    if (!(std::fabs(I.x - J.x) <= MesmoPonto && std::fabs(I.y - J.y) <= MesmoPonto &&
          std::fabs(I.z - J.z) <= MesmoPonto))
      return QStringLiteral("Elements are coplanar or parallel");
    const double alcance = EncontroMaximo * std::max({Ld, Norma(E), extensao});
    if (!(DistanciaPontos(I, P0) <= alcance && DistanciaPontos(J, Q0) <= alcance))
      return QStringLiteral("Elements are coplanar or parallel");
    Apontar n;
    CopiaDadosEntidade(n, *R);
    const bool primeira = DistanciaPontos(R->Pontos1, I) < DistanciaPontos(R->Pontos2, I);
    const Ponto& velha = primeira ? R->Pontos1 : R->Pontos2;
    (primeira ? n.Pontos1 : n.Pontos2) = I;
    novos.push_back({R, n, DistanciaPontos(velha, I) >= PontaNoLimite});
  }

  // Insertions and deletions form one undo group, opened only when something changes.
  const RegistoDesfazer* antes = UltimoDesfazer();
  const std::int32_t grupo = ++NivelDesfazer;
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
  // Nothing left in the selection may lie on the limit's ends, so the deletion
  // below never takes the limit.
  for (Aponta p = ListaSeleccao; p && p->Next;)
    p = ExtremosCoincidem(*p, dadosLimite) ? RemoveRegisto(ListaSeleccao, p) : p->Next;
  FimListaSeleccao = FimDaLista(ListaSeleccao);
  --NivelDesfazer;
  Apagar(ListaModelo, Elmnt, true, QString());
  NivelDesfazer = UltimoDesfazer() != antes ? grupo : grupo - 1;
  return QString();
}
