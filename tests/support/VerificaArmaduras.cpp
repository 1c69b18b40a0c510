// Whole-frame check of the longitudinal steel of a frame design against the
// required areas, sample by sample and face by face, and the frames it runs on.
#include "support/VerificaArmaduras.h"

#include "design_frames/core/Armaduras.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/SeccaoBetao.h"
#include "support/CalculoTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <tuple>

namespace {

Ponto Menos(const Ponto& a, const Ponto& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Escalar(const Ponto& a, const Ponto& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Comprimento(const Ponto& a) { return std::sqrt(Escalar(a, a)); }
Ponto Eixo(const MTX3D& E, int i) { return {E[i][1], E[i][2], E[i][3]}; }

// The element's index in ListaCalculo; any exception from IndiceEntidade gives 0.
int Numero(const Apontar* r) {
  try {
    return IndiceEntidade(ListaCalculo, r, Elmnt);
  } catch (...) {
    return 0;
  }
}

// Areas in cm2 on the faces P3, N3, P2 and N2, indexed 0 to 3 in that order by Junta, n, somaD and
// maiorD.
struct Faces {
  double P3 = 0, N3 = 0, P2 = 0, N2 = 0;
  // Per face (P3, N3, P2, N2): the bars on it, the sum and the largest of their diameters (m).
  int n[4] = {};
  double somaD[4] = {}, maiorD[4] = {};
  void Junta(int f, double A, double D) {
    (f == 0 ? P3 : f == 1 ? N3 : f == 2 ? P2 : N2) += A;
    ++n[f];
    somaD[f] += D;
    maiorD[f] = std::max(maiorD[f], D);
  }
};

// The run's own longitudinal bars through M (with the legs of their anchorage that
// go on along their line), on the faces of bar C (section b x h about C's axis
// line moved by its Db and Dh), in cm2. A bar is on a face when its
// surface lies within 3 mm of the inner line of the run's largest hoop (dst, mm);
// bars of the other faces are further in by a bar and a clear spacing.
Faces Colocada(const Apontar& C, const Ponto& M, int nRun, int dst) {
  const MTX3D E = EixosOuZero(C);
  const Ponto e1 = Eixo(E, 1), e2 = Eixo(E, 2), e3 = Eixo(E, 3);
  const double b = C.Int[2], h = C.Int[3];
  // Distance from a section face to the inner line of the hoop, in m: the cover plus the hoop's
  // diameter (both mm). For example, 30 mm cover and an 8 mm hoop give 0.038.
  const double k = Recobrimento / 1000.0 + dst / 1000.0;
  Faces f;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    // Only this run's own bars count, and hoops (T_T) are left out.
    if (a->n != nRun || a->Tipo1 == T_T) continue;
    const Ponto d = Menos(a->P2, a->P1);
    const double L = Comprimento(d);
    if (!(L > 1e-6)) continue;
    const Ponto u{d.x / L, d.y / L, d.z / L};
    // Only bars parallel to the member count: within about 2.6 degrees of e1 (|cos| ≥ 0.999).
    if (std::fabs(Escalar(u, e1)) < 0.999) continue;
    // The straight part, with the legs of its anchorage that go on along its line.
    double t0 = 0, t1 = L;
    // Each anchorage chain is walked from its start. The walk stops at the first point more than 1
    // mm off the bar's line, and t0..t1 grows to take in the straight legs, so t0 goes negative
    // when a leg runs back past P1.
    for (Amarracao cadeia : {a->AmarrarP1, a->AmarrarP2})
      for (Amarracao c = cadeia; c && c->Next; c = c->Next) {
        const Ponto q = Menos(c->P, a->P1);
        const double s = Escalar(q, u);
        const Ponto fora{q.x - s * u.x, q.y - s * u.y, q.z - s * u.z};
        if (!(Comprimento(fora) < 0.001)) break;
        t0 = std::min(t0, s);
        t1 = std::max(t1, s);
      }
    const double t = Escalar(Menos(M, a->P1), u);
    // M must fall on the bar's straight extent, with 1 mm to spare at either end.
    if (t < t0 - 1e-3 || t > t1 + 1e-3) continue;
    const Ponto X{a->P1.x + t * u.x - M.x, a->P1.y + t * u.y - M.y, a->P1.z + t * u.z - M.z};
    // X goes from M to the bar's point at M's station. v and w are its section coordinates about
    // the axis moved by Int[13] along e2 and Int[14] along e3.
    const double v = Escalar(X, e2) - C.Int[13], w = Escalar(X, e3) - C.Int[14];
    if (std::fabs(v) > b / 2 || std::fabs(w) > h / 2) continue;
    // The area in cm2 from Dn in mm; Dn 16 gives 2.011 cm2.
    const double A = std::numbers::pi * (a->Dn / 10.0) * (a->Dn / 10.0) / 4;
    const double r = a->Dn / 2000.0, tol = 0.003, D = a->Dn / 1000.0;
    // A bar is on a face when its surface is within k + 3 mm of that face. A corner bar counts on
    // two faces. Example: h = 0.5, k = 0.038, Dn 16: the bar is on P3 when w > 0.25 − 0.008 −
    // 0.041 = 0.201.
    if (h / 2 - w - r < k + tol) f.Junta(0, A, D);
    if (h / 2 + w - r < k + tol) f.Junta(1, A, D);
    if (b / 2 + v - r < k + tol) f.Junta(2, A, D);
    if (b / 2 - v - r < k + tol) f.Junta(3, A, D);
  }
  return f;
}

void VerificaPonto(const Ponto& P, const Ponto& M, const Ponto& dir, int nRun, int dst, const Ponto& inicio,
                   int barraAmostra, VerificacaoArmaduras& r) {
  Aponta C = nullptr;
  // The sample's point P is looked up as the element through it that runs along dir; no such
  // element means nothing is checked.
  if (!ProcuraElementoParalelo(ListaCalculo, P, C, dir.x, dir.y, dir.z) || !C) return;
  const int n = Numero(C);
  const double x = Comprimento(Menos(P, C->Pontos1));
  Faces req;
  double w = 0;
  bool t = false, insuficiente = false;
  // The Dir2 envelope fills the N3/P3 requirements and the Dir3 envelope fills N2/P2, at distance
  // x from the element's first end. w and t are not used afterwards.
  EnvolventePilarDir2(n, *C, x, req.N3, req.P3, w, t, insuficiente);
  EnvolventePilarDir3(n, *C, x, req.N2, req.P2, w, insuficiente);
  r.insuficiente = r.insuficiente || insuficiente;
  const Faces tem = Colocada(*C, M, nRun, dst);
  // Faces P3 and N3 run across b (Int[2]), and P2 and N2 across h (Int[3]).
  const double livre[4] = {C->Int[2], C->Int[2], C->Int[3], C->Int[3]};
  const auto compara = [&](int f, const char* face, double pedida, double laid) {
    // A non-finite requirement is taken as nil, and its sign is dropped.
    pedida = std::isfinite(pedida) ? std::fabs(pedida) : 0.0;
    // Only faces short by more than 1e-6 cm2 are recorded.
    if (!(laid + 1e-6 < pedida)) return;
    // Room for one more bar of the face's largest diameter: n + 1 bars and n gaps
    // of max(D, 20 mm) between the inner faces of the hoop's legs.
    const double D = tem.maiorD[f];
    const double largura = livre[f] - 2 * (Recobrimento + dst) / 1000.0;
    // Example: b = 0.3 m, 30 mm cover, 8 mm hoop: 0.224 m are free. With two Dn16 bars laid, 0.032
    // + 0.016 + 2 × 0.0201 = 0.088 < 0.224, so there is room. With no bar on the face (D = 0)
    // there is never room.
    const bool cabe = D > 0 && tem.somaD[f] + D + tem.n[f] * (std::max(D, 0.02) + 1e-4) < largura;
    // The record holds the run's element, the bar the sample belongs to and the sample's start
    // point.
    r.curtas.push_back({n, barraAmostra, inicio, face, pedida, laid, cabe});
  };
  compara(0, "P3", req.P3, tem.P3);
  compara(1, "N3", req.N3, tem.N3);
  compara(2, "P2", req.P2, tem.P2);
  compara(3, "N2", req.N2, tem.N2);
}

// The largest hoop laid on each bar (by bar number), mm.
std::map<int, int> ArosPorBarra() {
  // A bar's entry starts at 0 on its first hoop, and the largest Dn is kept.
  std::map<int, int> m;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next)
    if (a->Tipo1 == T_T) m[a->n] = std::max(m[a->n], int(a->Dn));
  return m;
}

// Checks one run: the design's sample points are rebuilt along it, and the laid steel is compared
// with the envelope at both ends of each sample.
void VerificaCorrida(const InicioCorrida& inicio, const std::map<int, int>& aros, VerificacaoArmaduras& r) {
  Apontar primeira = PrimeiraBarraCorrida(inicio);
  const MTX3D E = EixosOuZero(primeira);
  const Ponto dir = Eixo(E, 1);
  const int nRun = Numero(inicio.Barra);
  // A new sample list with a fresh tail replaces the global one. VerificaArmaduras saves the old
  // one and puts it back afterwards.
  ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
  PontoDimensionamento* sentinela = ListaPontosDimensionamento;
  bool insuficiente = false;
  // The run's first bar is marked "Dim", so the loop in VerificaArmaduras, which starts runs only
  // at "Not Dim" members, does not start it again.
  inicio.Barra->Texto[6] = Strng("Dim");
  CalculaPontosSeccao(&primeira, sentinela, E, 0.1, E, insuficiente);
  // The bars lie inside the run's largest hoop: the section is checked on the depth
  // that leaves.
  int dst = DiametroMinimoEstribo;
  // The hoop size starts at DiametroMinimoEstribo and grows to the largest hoop of any bar the
  // samples cross.
  for (PontoDimensionamento* s = ListaPontosDimensionamento; s && s->Next; s = s->Next)
    if (const auto it = aros.find(s->NumBarra); it != aros.end()) dst = std::max(dst, it->second);
  const EstriboDaCorrida estribo(dst);
  for (PontoDimensionamento* s = ListaPontosDimensionamento; s && s->Next; s = s->Next) {
    ++r.amostras;
    // M, the sample's midpoint, fixes where the laid bars are looked for. The requirement is taken
    // at each end of the sample.
    const Ponto M{(s->PontoSeccao.x + s->PontoFim.x) / 2, (s->PontoSeccao.y + s->PontoFim.y) / 2,
                  (s->PontoSeccao.z + s->PontoFim.z) / 2};
    VerificaPonto(s->PontoSeccao, M, dir, nRun, dst, s->PontoSeccao, s->NumBarra, r);
    const bool ultima = !s->Next->Next;
    // Every sample's start is checked. Its end is checked only when another sample follows, so the
    // run's far end is left out.
    if (!ultima) VerificaPonto(s->PontoFim, M, dir, nRun, dst, s->PontoSeccao, s->NumBarra, r);
  }
}

}  // namespace

QString AmostraCurta::Texto() const {
  // Areas to three decimals, and the room note only when cabeMais is set.
  return QStringLiteral("bar %1 at (%2, %3, %4) face %5: %6 of %7 cm2%8")
      .arg(barra)
      .arg(ponto.x)
      .arg(ponto.y)
      .arg(ponto.z)
      .arg(QLatin1String(face))
      .arg(colocada, 0, 'f', 3)
      .arg(requerida, 0, 'f', 3)
      .arg(cabeMais ? QStringLiteral(", room for another bar") : QString());
}

// Must equal the design window's warning word for word for FaceCurtaNomeada to find it. The second
// character of the face picks the text: P3/N3 name face b, P2/N2 name face h.
QString AvisoFaceCurta(int barra, const char* face) {
  return QStringLiteral("The element, ") + NomeMembroDimensionamento(barra) +
         (face[1] == '3' ? QStringLiteral(", at face b") : QStringLiteral(", at face h")) +
         QStringLiteral(", with not enought section!");
}

// The warning may name either the run's element or the bar the sample lay on; a sample bar of 0 is
// not tried.
bool FaceCurtaNomeada(const AmostraCurta& c, const QStringList& mensagens) {
  return mensagens.contains(AvisoFaceCurta(c.barra, c.face)) ||
         (c.barraAmostra > 0 && mensagens.contains(AvisoFaceCurta(c.barraAmostra, c.face)));
}

// The least ratio of placed to required area over the short samples, and 1 when there are none.
// For example, 2.0 of 4.0 cm2 gives 0.5.
double VerificacaoArmaduras::PiorRazao() const {
  double p = 1;
  for (const AmostraCurta& c : curtas) p = std::min(p, c.requerida > 0 ? c.colocada / c.requerida : 1.0);
  return p;
}

// Runs the longitudinal check over every run of columns, then of beams, as the design numbers
// them. The elements' Texto[6] states, the window's messages and the global sample list are saved
// before and restored after, so the design's state is the same after as before.
VerificacaoArmaduras VerificaArmaduras() {
  VerificacaoArmaduras r;
  std::vector<std::pair<Aponta, Strng>> estados;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt) estados.emplace_back(p, p->Texto[6]);
  const QStringList mensagens = EstadoJanelaDim.ListBox1;
  PontoDimensionamento* lista = ListaPontosDimensionamento;
  PontoDimensionamento* fim = FimListaPontosDimensionamento;
  const std::map<int, int> aros = ArosPorBarra();

  for (const char* funcao : {"RC Column", "RC Beam"}) {
    // Each pass starts with every element unmarked, so runs are found afresh for columns and for
    // beams.
    for (auto& e : estados) e.first->Texto[6] = Strng("Not Dim");
    for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
      // Skipped: non-elements, "N Contorno" members, members of the other function, and members
      // already marked by a run met earlier in the pass.
      if (p->Tipos != Elmnt || p->Texto[3] == "N Contorno" || !(p->Texto[2] == funcao) ||
          !(p->Texto[6] == "Not Dim"))
        continue;
      const InicioCorrida inicio = ProcuraInicioCorrida(p);
      // A run whose previous member goes the same way but at another Ang is only marked, not
      // checked.
      if (AnteriorMesmoSentido(inicio) && inicio.Anterior->Ang != inicio.Barra->Ang)
        MarcaCorrida(inicio);
      else
        VerificaCorrida(inicio, aros, r);
    }
  }

  for (auto& e : estados) e.first->Texto[6] = e.second;
  EstadoJanelaDim.ListBox1 = mensagens;
  ListaPontosDimensionamento = lista;
  FimListaPontosDimensionamento = fim;
  return r;
}

// A regular grid frame. Storey s runs from (s−1)·altura to s·altura, with a column at each of the
// (nx+1)(ny+1) grid points and beams along x and y at its top. Example: nx = 2, ny = 1, one storey
// gives 6 columns, 4 beams along x and 3 along y, 13 bars in all.
void GeraPorticoBetao(const PorticoGerado& g) {
  struct Barra {
    Ponto a, b;
    bool pilar;
    int andar;
  };
  std::vector<Barra> barras;
  for (int s = 1; s <= g.andares; ++s) {
    const double z0 = (s - 1) * g.altura, z1 = s * g.altura;
    for (int j = 0; j <= g.ny; ++j)
      for (int i = 0; i <= g.nx; ++i) barras.push_back({{i * g.vao, j * g.vao, z0}, {i * g.vao, j * g.vao, z1}, true, s});
    for (int j = 0; j <= g.ny; ++j)
      for (int i = 0; i < g.nx; ++i)
        barras.push_back({{i * g.vao, j * g.vao, z1}, {(i + 1) * g.vao, j * g.vao, z1}, false, s});
    for (int i = 0; i <= g.nx; ++i)
      for (int j = 0; j < g.ny; ++j)
        barras.push_back({{i * g.vao, j * g.vao, z1}, {i * g.vao, (j + 1) * g.vao, z1}, false, s});
  }
  // One generator drives both the shuffle and the flips, so a seed always gives the same order and
  // the same flipped ends.
  std::mt19937 aleatorio(g.semente);
  if (g.Baralha) std::shuffle(barras.begin(), barras.end(), aleatorio);
  // The partition is stable, so columns and beams each keep their shuffled order.
  if (g.PilaresPrimeiro) std::stable_partition(barras.begin(), barras.end(), [](const Barra& x) { return x.pilar; });
  std::uniform_real_distribution<double> u(0, 1);
  // A draw is taken for every bar whatever the outcome, so each bar's chance of being drawn from
  // its second end is Inverte.
  for (Barra& x : barras)
    if (u(aleatorio) < g.Inverte) std::swap(x.a, x.b);

  Aponta fim = FimDaLista(ListaCalculo);
  for (const Barra& x : barras) {
    const double b = x.pilar ? g.bPilar : g.bViga, h = x.pilar ? g.hPilar : g.hViga;
    // Torsion constant 0.2·min³·max. A 0.3 × 0.5 section gives 0.2 × 0.027 × 0.5 = 0.0027.
    const double J = 0.2 * std::min(b, h) * std::min(b, h) * std::min(b, h) * std::max(b, h);
    // Area b·h, then b·h³/12 and h·b³/12 for the two bending axes.
    fim = AcrescentaBarra(fim, x.a, x.b, b * h, b * h * h * h / 12, h * b * b * b / 12, J);
    Aponta r = fim->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(x.pilar ? "RC Column" : "RC Beam");
    r->Texto[4] = Strng(QString::number(x.andar));  // the storey
    r->Int[2] = b;
    r->Int[3] = h;
    // Int[11] and Int[12] are the values gancho reads back, in VerificaGeometriaArmaduras, for the
    // anchorage length.
    r->Int[11] = 348;
    r->Int[12] = 13.3;
  }
  // Each beam gets one distributed load with both pairs at 90 degrees: the vertical pair and the
  // lateral pair, constant along the beam.
  for (const Barra& x : barras)
    if (!x.pilar)
      fim = AcrescentaNoFim(fim, CargaDistribuida(x.a, x.b, "L1", "Live",
                                                  {g.cargaVertical, g.cargaVertical, g.cargaLateralVigas,
                                                   g.cargaLateralVigas},
                                                  90, 90));
  // Every grid node of every floor gets forcaNos along x and along y, whether or not a bar reaches
  // it.
  for (int s = 1; s <= g.andares; ++s)
    for (int j = 0; j <= g.ny; ++j)
      for (int i = 0; i <= g.nx; ++i)
        fim = AcrescentaNoFim(fim, CargaNodal({i * g.vao, j * g.vao, s * g.altura}, "L1", "Live",
                                              {g.forcaNos, g.forcaNos, 0, 0, 0, 0}));
  // All six degrees of freedom are fixed at every base grid point.
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (int j = 0; j <= g.ny; ++j)
    for (int i = 0; i <= g.nx; ++i) fim = AcrescentaApoio(fim, {i * g.vao, j * g.vao, 0.0}, fixo);
}

namespace {

// The concrete block of one element. ext1 and ext2 are how far the concrete goes on beyond Pontos1
// and Pontos2 along e1.
struct Prisma {
  const Apontar* m;
  Ponto P1, e1, e2, e3;  // the section centre at Pontos1, the axes
  double L, b, h, ext1 = 0, ext2 = 0;
};

// Half the extent of o's section measured along u. For a 0.3 × 0.5 column with u along e2, it is
// 0.15.
double MeiaLargura(const Prisma& o, const Ponto& u) {
  return std::fabs(Escalar(u, o.e2)) * o.b / 2 + std::fabs(Escalar(u, o.e3)) * o.h / 2;
}

// The concrete of every element with a positive b and h. P1 is Pontos1 moved by Int[13] along e2
// and Int[14] along e3, and each end is extended by what meets it there.
std::vector<Prisma> Prismas() {
  std::vector<Prisma> v;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !(r->Int[2] > 0) || !(r->Int[3] > 0)) continue;
    const MTX3D E = EixosOuZero(*r);
    Prisma p{r, {}, Eixo(E, 1), Eixo(E, 2), Eixo(E, 3), Comprimento(Menos(r->Pontos2, r->Pontos1)), r->Int[2],
             r->Int[3]};
    p.P1 = {r->Pontos1.x + r->Int[13] * p.e2.x + r->Int[14] * p.e3.x,
            r->Pontos1.y + r->Int[13] * p.e2.y + r->Int[14] * p.e3.y,
            r->Pontos1.z + r->Int[13] * p.e2.z + r->Int[14] * p.e3.z};
    v.push_back(p);
  }
  // A node on a support stands on its footing: concrete below it (1 m taken).
  std::vector<Ponto> apoios;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Apoio) apoios.push_back(r->Pontos1);
  for (Prisma& p : v)
    for (const Ponto& a : apoios) {
      // Ends within 1 mm of a support get at least 1 m.
      if (Comprimento(Menos(p.m->Pontos1, a)) < 1e-3) p.ext1 = std::max(p.ext1, 1.0);
      if (Comprimento(Menos(p.m->Pontos2, a)) < 1e-3) p.ext2 = std::max(p.ext2, 1.0);
    }
  // Whether o's section holds the whole section of p (both seen along p's axis).
  const auto cobre = [](const Prisma& o, const Prisma& p) {
    // All four corners of p's section at its P1 must lie inside o's section, with 1e-6 to spare.
    for (double sb : {-1.0, 1.0})
      for (double sh : {-1.0, 1.0}) {
        const Ponto C{p.P1.x + sb * p.b / 2 * p.e2.x + sh * p.h / 2 * p.e3.x,
                      p.P1.y + sb * p.b / 2 * p.e2.y + sh * p.h / 2 * p.e3.y,
                      p.P1.z + sb * p.b / 2 * p.e2.z + sh * p.h / 2 * p.e3.z};
        const Ponto d = Menos(C, o.P1);
        if (std::fabs(Escalar(d, o.e2)) > o.b / 2 + 1e-6 || std::fabs(Escalar(d, o.e3)) > o.h / 2 + 1e-6) return false;
      }
    return true;
  };
  for (Prisma& p : v)
    for (const Prisma& o : v) {
      if (&o == &p) continue;
      // A member going on along p's axis with a section that holds p's carries p's
      // concrete on (a column line through a node no beam meets).
      const bool continua = std::fabs(Escalar(o.e1, p.e1)) > 0.999 && cobre(o, p);
      for (int k = 0; k < 2; ++k) {
        const Ponto& n = k == 0 ? p.m->Pontos1 : p.m->Pontos2;
        // At an end p shares with o, the extension is o's full length when o goes on along p's
        // line and holds p's section. Otherwise it is o's half-width along p's axis: a beam into a
        // 0.4 m column gains 0.2 m. The largest over all such members is kept.
        if (Comprimento(Menos(n, o.m->Pontos1)) < 1e-3 || Comprimento(Menos(n, o.m->Pontos2)) < 1e-3)
          (k == 0 ? p.ext1 : p.ext2) = std::max(k == 0 ? p.ext1 : p.ext2, continua ? o.L : MeiaLargura(o, p.e1));
      }
    }
  return v;
}

// How deep Q lies inside the concrete (the deepest of the prisms).
double Profundidade(const std::vector<Prisma>& prismas, const Ponto& Q) {
  double melhor = -1e9;
  for (const Prisma& p : prismas) {
    const Ponto d = Menos(Q, p.P1);
    const double t = Escalar(d, p.e1), v = Escalar(d, p.e2), w = Escalar(d, p.e3);
    const double f = std::min({p.b / 2 - std::fabs(v), p.h / 2 - std::fabs(w), t + p.ext1, p.L + p.ext2 - t});
    melhor = std::max(melhor, f);
  }
  return melhor;
}

// Millimetres, the halves nudged up by a micrometre: a point laid exactly on a half
// millimetre (a hoop 37.5 mm off a face) rounds the same way in every drawing order.
long Mm(double v) { return std::lround(v * 1000 + 1e-3); }

// A list of numbers to the micrometre, to sort bars by.
std::vector<long long> ChaveMicrometros(const std::vector<double>& v) {
  std::vector<long long> k;
  k.reserve(v.size());
  // Non-finite values key as 0.
  for (double x : v) k.push_back(std::isfinite(x) ? std::llround(x * 1e6) : 0);
  return k;
}

// The stretch t0..t1 of the line X + t u inside the section of prism o (endless
// along its axis); false when the line misses it.
bool NaSeccao(const Prisma& o, const Ponto& X, const Ponto& u, double& t0, double& t1) {
  t0 = -1e9;
  t1 = 1e9;
  const Ponto r = Menos(X, o.P1);
  for (const auto& [e, lado] : {std::pair{o.e2, o.b}, std::pair{o.e3, o.h}}) {
    const double a = Escalar(r, e), v = Escalar(u, e);
    if (std::fabs(v) < 1e-9) {
      if (std::fabs(a) > lado / 2) return false;
      continue;
    }
    double x0 = (-lado / 2 - a) / v, x1 = (lado / 2 - a) / v;
    if (x0 > x1) std::swap(x0, x1);
    t0 = std::max(t0, x0);
    t1 = std::min(t1, x1);
  }
  return t0 <= t1;
}

QString Onde(const Ponto& P) {
  return QStringLiteral("(%1, %2, %3)").arg(P.x, 0, 'f', 3).arg(P.y, 0, 'f', 3).arg(P.z, 0, 'f', 3);
}

// Bars inside their hoops, hoops outside the cover, and the hoops of every beam
// against the faces of the columns it meets.
void VerificaAros(const std::vector<Prisma>& prismas, const std::vector<Armadura>& longitudinais,
                  GeometriaArmaduras& g) {
  // Cover in m, from Recobrimento in mm.
  const double c = Recobrimento / 1000.0;
  std::map<int, const Prisma*> porNumero;
  for (const Prisma& p : prismas) porNumero[Numero(p.m)] = &p;
  std::map<int, std::vector<Armadura>> aros;
  std::map<int, int> maiorAro;
  // Hoops (T_T) are grouped by the bar they belong to, with the largest diameter of each.
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next)
    if (a->Tipo1 == T_T) {
      aros[a->n].push_back(a);
      maiorAro[a->n] = std::max(maiorAro[a->n], int(a->Dn));
    }
  // Clearance of a point from the faces of a prism's section.
  const auto folga = [](const Prisma& p, const Ponto& Q) {
    const Ponto d = Menos(Q, p.P1);
    return std::min(p.b / 2 - std::fabs(Escalar(d, p.e2)), p.h / 2 - std::fabs(Escalar(d, p.e3)));
  };

  // Each longitudinal bar is judged in the parallel prism whose span holds its midpoint and where
  // that midpoint has the most clearance.
  for (Armadura a : longitudinais) {
    const Ponto d = Menos(a->P2, a->P1);
    const double L = Comprimento(d);
    if (!(L > 1e-6)) continue;
    const Ponto u{d.x / L, d.y / L, d.z / L};
    const Ponto M{(a->P1.x + a->P2.x) / 2, (a->P1.y + a->P2.y) / 2, (a->P1.z + a->P2.z) / 2};
    const Prisma* melhor = nullptr;
    double f = -1e9;
    for (const Prisma& p : prismas) {
      if (std::fabs(Escalar(u, p.e1)) < 0.999) continue;
      const double t = Escalar(Menos(M, p.P1), p.e1);
      if (t < -1e-3 || t > p.L + 1e-3) continue;
      const double fp = folga(p, M);
      if (fp > f) {
        f = fp;
        melhor = &p;
      }
    }
    if (!melhor) continue;
    ++g.barrasVistas;
    const int n = Numero(melhor->m);
    // A bar with no hoops falls back on DiametroMinimoEstribo.
    const int aro = maiorAro.count(n) ? maiorAro[n] : DiametroMinimoEstribo;
    const double superficie = f - a->Dn / 2000.0;
    // The bar's surface must lie at least cover + hoop from the nearest face. With 30 mm and an 8
    // mm hoop, that is 38 mm.
    if (superficie < c + aro / 1000.0 - 1e-6)
      g.foraDoAro.push_back(QStringLiteral("Dn%1 of run %2 at %3: surface %4 mm from the face, hoop %5 mm")
                                .arg(a->Dn)
                                .arg(a->n)
                                .arg(Onde(M))
                                .arg(superficie * 1000, 0, 'f', 1)
                                .arg(aro));
  }

  for (const auto& [n, lista] : aros) {
    const auto it = porNumero.find(n);
    if (it == porNumero.end()) continue;
    const Prisma& p = *it->second;
    for (Armadura a : lista) {
      // A hoop's points are its two ends and the chain from P2. The hoop's surface at each point
      // must keep the cover.
      std::vector<Ponto> pontos{a->P1, a->P2};
      for (Amarracao q = a->AmarrarP2; q && q->Next; q = q->Next) pontos.push_back(q->P);
      for (const Ponto& Q : pontos) {
        const double s = folga(p, Q) - a->Dn / 2000.0;
        if (s < c - 1e-6)
          g.arosNoRecobrimento.push_back(
              QStringLiteral("hoop Dn%1 of bar %2 at %3: %4 mm cover").arg(a->Dn).arg(n).arg(Onde(Q)).arg(s * 1000, 0, 'f', 1));
      }
    }
  }

  for (const Prisma& p : prismas) {
    // Only beams have their end hoops and spacing checked.
    if (!(p.m->Texto[2] == "RC Beam")) continue;
    const int n = Numero(p.m);
    // The faces of the columns at each end, along the beam from its first end.
    double face[2] = {0, p.L};
    bool temFace[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
      const Ponto& no = k == 0 ? p.m->Pontos1 : p.m->Pontos2;
      // X is the beam's section centre at end k (P1 or P1 + L·e1).
      const Ponto X{p.P1.x + (k ? p.L : 0) * p.e1.x, p.P1.y + (k ? p.L : 0) * p.e1.y, p.P1.z + (k ? p.L : 0) * p.e1.z};
      for (const Prisma& o : prismas) {
        // Columns, and the members across the beam (a band beam it frames into).
        if (!(o.m->Texto[2] == "RC Column") && !(&o != &p && std::fabs(Escalar(o.e1, p.e1)) < 0.1)) continue;
        // The other member must meet the beam's node with one of its ends.
        if (Comprimento(Menos(no, o.m->Pontos1)) > 1e-3 && Comprimento(Menos(no, o.m->Pontos2)) > 1e-3) continue;
        double t0 = 0, t1 = 0;
        // The beam's end point X must lie inside o's section (t0 ≤ 0 ≤ t1).
        if (!NaSeccao(o, X, p.e1, t0, t1) || t0 > 1e-6 || t1 < -1e-6) continue;
        // At the start, the face is the far side of the column from X (t1). At the end, it is L +
        // t0. Several members keep the innermost face.
        face[k] = k == 0 ? std::max(face[k], t1) : std::min(face[k], p.L + t0);
        temFace[k] = true;
      }
    }
    std::vector<std::pair<double, Armadura>> ts;
    if (const auto it = aros.find(n); it != aros.end())
      for (Armadura a : it->second) {
        const double t = Escalar(Menos(a->P1, p.P1), p.e1);
        // Only hoops between the two faces, with 1 mm to spare, count, sorted along the beam.
        if (t > face[0] - 1e-3 && t < face[1] + 1e-3) ts.push_back({t, a});
      }
    std::sort(ts.begin(), ts.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (int k = 0; k < 2; ++k) {
      if (!temFace[k]) continue;
      ++g.faces;
      const QString qual = QStringLiteral("beam %1 %2 face at %3").arg(n).arg(k ? "end" : "start").arg(
          Onde(k ? p.m->Pontos2 : p.m->Pontos1));
      if (ts.empty()) {
        g.facesSemAro.push_back(qual + QStringLiteral(": no hoop"));
        continue;
      }
      // The first hoop from the start face, or the last from the end face.
      const auto& [t, a] = k == 0 ? ts.front() : ts.back();
      const double distancia = k == 0 ? t - face[0] : face[1] - t;
      // The limit is the larger of 50 mm and half the hoop's spacing: SarmT 0.15 allows 75 mm.
      if (distancia > std::max(0.05, a->SarmT / 2) + 1e-3)
        g.facesSemAro.push_back(qual + QStringLiteral(": first hoop %1 mm off, %2 at %3")
                                           .arg(distancia * 1000, 0, 'f', 1)
                                           .arg(a->Dn)
                                           .arg(a->SarmT));
    }
    for (std::size_t i = 1; i < ts.size(); ++i) {
      const double vao = ts[i].first - ts[i - 1].first;
      // Two successive hoops may be at most the larger of their laid spacings apart, plus 1 mm.
      if (vao > std::max(ts[i].second->SarmT, ts[i - 1].second->SarmT) + 1e-3)
        g.arosAfastados.push_back(QStringLiteral("beam %1 at %2: hoops %3 mm apart, laid at %4")
                                      .arg(n)
                                      .arg(Onde(ts[i].second->P1))
                                      .arg(vao * 1000, 0, 'f', 1)
                                      .arg(std::max(ts[i].second->SarmT, ts[i - 1].second->SarmT)));
    }
  }
}

// The cross-tie legs of every hoop against the longitudinal bars of its member.
void VerificaPernas(const std::vector<Prisma>& prismas, const std::map<const Prisma*, std::vector<Armadura>>& barrasDe,
                    GeometriaArmaduras& g) {
  std::map<int, const Prisma*> porNumero;
  for (const Prisma& p : prismas) porNumero[Numero(p.m)] = &p;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    if (a->Tipo1 != T_T) continue;
    const auto it = porNumero.find(a->n);
    if (it == porNumero.end()) continue;
    const Prisma& p = *it->second;
    std::vector<Ponto> pontos{a->P1, a->P2};
    for (Amarracao q = a->AmarrarP2; q && q->Next; q = q->Next) pontos.push_back(q->P);
    // The first four points give the hoop's outline. Segments from the fifth point on are the
    // cross-tie legs, so a hoop with fewer than five points has none.
    if (pontos.size() < 5) continue;
    // Section coordinates (v along e2, w along e3) and the hoop's own lines.
    const double t = Escalar(Menos(a->P1, p.P1), p.e1);
    const auto vw = [&](const Ponto& Q) {
      const Ponto d = Menos(Q, p.P1);
      return std::pair{Escalar(d, p.e2), Escalar(d, p.e3)};
    };
    double vmax = 0, wmax = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto [v, w] = vw(pontos[k]);
      vmax = std::max(vmax, std::fabs(v));
      wmax = std::max(wmax, std::fabs(w));
    }
    // The bars through the hoop's plane.
    std::vector<std::tuple<double, double, double>> barras;  // v, w, D (m)
    // Only this member's bars whose extent covers the hoop's station t count, with 1 mm to spare.
    if (const auto b = barrasDe.find(&p); b != barrasDe.end())
      for (Armadura x : b->second) {
        const double t1 = Escalar(Menos(x->P1, p.P1), p.e1), t2 = Escalar(Menos(x->P2, p.P1), p.e1);
        if (t < std::min(t1, t2) - 1e-3 || t > std::max(t1, t2) + 1e-3) continue;
        const auto [v, w] = vw(x->P1);
        barras.push_back({v, w, x->Dn / 1000.0});
      }
    const double d = a->Dn / 1000.0;
    for (std::size_t k = 4; k + 1 < pontos.size(); ++k) {
      const auto [v1, w1] = vw(pontos[k]);
      const auto [v2, w2] = vw(pontos[k + 1]);
      // A leg along e3 at v (across the depth), or along e2 at w.
      const bool aoLongoDe3 = std::fabs(v1 - v2) < 1e-3 && std::fabs(v1) < vmax - 0.005 && std::fabs(w1 - w2) > 0.05;
      const bool aoLongoDe2 = std::fabs(w1 - w2) < 1e-3 && std::fabs(w1) < wmax - 0.005 && std::fabs(v1 - v2) > 0.05;
      if (!aoLongoDe3 && !aoLongoDe2) continue;
      ++g.pernas;
      const double pos = aoLongoDe3 ? v1 : w1;
      const double lo = aoLongoDe3 ? std::min(w1, w2) : std::min(v1, v2);
      const double hi = aoLongoDe3 ? std::max(w1, w2) : std::max(v1, v2);
      bool envolve = false;
      double perto = 1e9;
      for (const auto& [bv, bw, D] : barras) {
        const double ao = aoLongoDe3 ? bv : bw, ate = aoLongoDe3 ? bw : bv;
        // Bars beyond the leg's ends by more than their diameter are not tested.
        if (ate < lo - D || ate > hi + D) continue;
        // A leg holds a bar when the bar's centre lies (D + d)/2 from the leg, within 3 mm. A Dn16
        // bar and an 8 mm tie give 12 mm.
        const double folga = std::fabs(std::fabs(ao - pos) - (D + d) / 2);
        perto = std::min(perto, std::fabs(ao - pos));
        if (folga <= 0.003 + 1e-6) envolve = true;
      }
      if (!envolve)
        g.pernasSoltas.push_back(QStringLiteral("tie Dn%1 of bar %2 at %3: leg at %4 mm, nearest bar centre %5 mm off")
                                     .arg(a->Dn)
                                     .arg(a->n)
                                     .arg(Onde(pontos[k]))
                                     .arg(pos * 1000, 0, 'f', 1)
                                     .arg(perto * 1000, 0, 'f', 1));
    }
  }
}

}  // namespace

// Each bar as numbers: Tipo1, Tipo2, Dn, then its lower end, its other end, and each end's chain
// as a count followed by its points. The chains follow their ends when the ends are swapped, and
// sorting by the micrometre keys makes the list independent of drawing order.
std::vector<std::vector<double>> BarrasEmNumeros() {
  std::vector<std::vector<double>> r;
  // The lower end by z, x, y, each told apart beyond a micrometre: the two ends of a
  // level bar may differ in z by the rounding of the order it was drawn in.
  const auto abaixo = [](const Ponto& p, const Ponto& q) {
    if (std::fabs(p.z - q.z) > 1e-6) return p.z < q.z;
    if (std::fabs(p.x - q.x) > 1e-6) return p.x < q.x;
    return p.y < q.y;
  };
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    const bool troca = abaixo(a->P2, a->P1);
    std::vector<double> v{double(a->Tipo1), double(a->Tipo2), double(a->Dn)};
    const auto ponto = [&](const Ponto& p) { v.insert(v.end(), {p.x, p.y, p.z}); };
    const auto cadeia = [&](Amarracao c) {
      std::vector<Ponto> q;
      for (; c && c->Next; c = c->Next) q.push_back(c->P);
      v.push_back(double(q.size()));
      for (const Ponto& p : q) ponto(p);
    };
    ponto(troca ? a->P2 : a->P1);
    ponto(troca ? a->P1 : a->P2);
    cadeia(troca ? a->AmarrarP2 : a->AmarrarP1);
    cadeia(troca ? a->AmarrarP1 : a->AmarrarP2);
    r.push_back(std::move(v));
  }
  std::sort(r.begin(), r.end(), [](const auto& x, const auto& y) { return ChaveMicrometros(x) < ChaveMicrometros(y); });
  return r;
}

// Pairs each bar of a with an unused bar of b equal within `tolerancia` in every number and of the
// same length. It counts the bars left over on each side, and keeps the first leftover of each as
// text.
DiferencaBarras ComparaBarras(const std::vector<std::vector<double>>& a, const std::vector<std::vector<double>>& b,
                              double tolerancia) {
  const auto iguais = [&](const std::vector<double>& x, const std::vector<double>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k)
      if (!(std::fabs(x[k] - y[k]) <= tolerancia)) return false;
    return true;
  };
  const auto texto = [](const std::vector<double>& x) {
    std::string t;
    for (double v : x) {
      char c[32];
      std::snprintf(c, sizeof c, "%s%.6f", t.empty() ? "" : " ", v);
      t += c;
    }
    return t;
  };
  // The bars are paired by their numbers, not by their places in the sorted lists: two
  // bars equal within the tolerance may sort apart (a coordinate on a half
  // micrometre). Each bar of b is filed under its kind, origin, diameter and the
  // millimetre cell of its first point; a bar of a looks in the cells around its own.
  using Celula = std::array<long long, 6>;
  const auto celula = [](const std::vector<double>& x, int di, int dj, int dk) {
    Celula c{};
    // The first three numbers (kind, origin, diameter) are integers and are rounded. The first
    // point's coordinates are floored to whole millimetres and shifted by di, dj, dk, so 27 cells
    // are searched.
    for (std::size_t k = 0; k < 3 && k < x.size(); ++k) c[k] = std::llround(x[k]);
    const int d[3] = {di, dj, dk};
    for (std::size_t k = 3; k < 6 && k < x.size(); ++k)
      c[k] = (std::isfinite(x[k]) ? static_cast<long long>(std::floor(x[k] * 1000)) : 0) + d[k - 3];
    return c;
  };
  std::map<Celula, std::vector<std::size_t>> arquivo;
  for (std::size_t j = 0; j < b.size(); ++j) arquivo[celula(b[j], 0, 0, 0)].push_back(j);
  std::vector<bool> usado(b.size(), false);
  DiferencaBarras d;
  for (const std::vector<double>& x : a) {
    bool achado = false;
    for (int di = -1; di <= 1 && !achado; ++di)
      for (int dj = -1; dj <= 1 && !achado; ++dj)
        for (int dk = -1; dk <= 1 && !achado; ++dk) {
          const auto it = arquivo.find(celula(x, di, dj, dk));
          if (it == arquivo.end()) continue;
          for (std::size_t j : it->second)
            if (!usado[j] && iguais(x, b[j])) {
              // Each bar of b serves one bar of a, so duplicates must be matched one for one.
              usado[j] = achado = true;
              break;
            }
        }
    if (!achado && d.so1++ == 0) d.primeira1 = texto(x);
  }
  for (std::size_t j = 0; j < b.size(); ++j)
    if (!usado[j] && d.so2++ == 0) d.primeira2 = texto(b[j]);
  return d;
}

// Every bar end and chain point must lie at least the cover inside the concrete. Hooks must reach
// their anchorage, hoops and ties are checked, and each member is cut every 0.1 m for bars too
// close together; the list of bars is also written as text.
GeometriaArmaduras VerificaGeometriaArmaduras() {
  GeometriaArmaduras g;
  const std::vector<Prisma> prismas = Prismas();
  const double c = Recobrimento / 1000.0;
  std::vector<std::pair<double, QString>> fora;
  const auto ponto = [&](const Ponto& Q, const ArmaduraP& a, const char* onde) {
    ++g.pontos;
    const double d = Profundidade(prismas, Q);
    g.menorProfundidade = std::min(g.menorProfundidade, d);
    // Points less than the cover deep are gathered with their depth, and reported shallowest
    // first.
    if (d < c - 1e-6)
      fora.push_back({d, QStringLiteral("run %1 bar Dn%2 %3 (%4, %5, %6): %7 mm inside")
                             .arg(a.n)
                             .arg(a.Dn)
                             .arg(QLatin1String(onde))
                             .arg(Q.x, 0, 'f', 3)
                             .arg(Q.y, 0, 'f', 3)
                             .arg(Q.z, 0, 'f', 3)
                             .arg(d * 1000, 0, 'f', 1)});
  };
  // The anchorage a hooked end needs, from the bar's run (its first bar, number n).
  std::vector<Aponta> porNumero;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt) porNumero.push_back(r);
  const auto gancho = [&](const ArmaduraP& a, const Ponto& E, Amarracao cadeia, double razao) {
    int pontos = 0;
    for (Amarracao q = cadeia; q && q->Next; q = q->Next) ++pontos;
    // A hook needs at least two chain points. The run is the a.n-th element of ListaCalculo,
    // counted from 1, and numbers outside that list are skipped.
    if (pontos < 2 || a.n < 1 || std::size_t(a.n) > porNumero.size()) return;
    const Apontar& B = *porNumero[std::size_t(a.n) - 1];
    const double fbd = 2.25 * (0.041548129 * B.Int[12] + 0.49313782);
    // The anchorage is Dn·|razao|·Int[11]/(4·fbd) + 0.9·max(b, h), capped at 40·Dn; for Dn 16 the
    // cap is 0.64 m. A chain is short only when it falls more than 0.1 m below that.
    const double lb = std::min(a.Dn / 1000.0 * std::fabs(razao) * B.Int[11] / (4 * fbd) + 0.9 * std::max(B.Int[2], B.Int[3]),
                               40.0 * a.Dn / 1000);
    const double tem = ComprimentoCadeia(E, cadeia);
    ++g.ganchos;
    if (std::isfinite(lb) && tem < lb - 0.1 - 1e-3)
      g.ganchosCurtos.push_back(QStringLiteral("run %1 bar Dn%2 hook at (%3, %4, %5): %6 of %7 mm")
                                    .arg(a.n)
                                    .arg(a.Dn)
                                    .arg(E.x, 0, 'f', 3)
                                    .arg(E.y, 0, 'f', 3)
                                    .arg(E.z, 0, 'f', 3)
                                    .arg(tem * 1000, 0, 'f', 0)
                                    .arg(lb * 1000, 0, 'f', 0));
  };
  std::vector<Armadura> longitudinais;
  for (Armadura a = ListaArmaduras; a && a->Next; a = a->Next) {
    if (a->Tipo1 != T_T) {
      gancho(*a, a->P1, a->AmarrarP1, a->As_Calc_Efc1);
      gancho(*a, a->P2, a->AmarrarP2, a->As_Calc_Efc2);
    }
    ponto(a->P1, *a, "end");
    ponto(a->P2, *a, "end");
    for (Amarracao q = a->AmarrarP1; q && q->Next; q = q->Next) ponto(q->P, *a, "chain");
    for (Amarracao q = a->AmarrarP2; q && q->Next; q = q->Next) ponto(q->P, *a, "chain");
    if (a->Tipo1 != T_T) longitudinais.push_back(a);
    // The list of bars, each end rounded to the millimetre, the lower end first.
    long e[2][3] = {{Mm(a->P1.x), Mm(a->P1.y), Mm(a->P1.z)}, {Mm(a->P2.x), Mm(a->P2.y), Mm(a->P2.z)}};
    // The ends are rounded to the millimetre and the lesser end comes first. The length is written
    // in whole centimetres: 3.4567 m gives Mm 3457, then 345.
    if (std::lexicographical_compare(e[1], e[1] + 3, e[0], e[0] + 3)) std::swap(e[0], e[1]);
    const double L = Comprimento(Menos(a->P2, a->P1)) + ComprimentoCadeia(a->P1, a->AmarrarP1) +
                     ComprimentoCadeia(a->P2, a->AmarrarP2);
    char t[160];
    std::snprintf(t, sizeof t, "%ld,%ld,%ld|%ld,%ld,%ld|%s|%d|%ld", e[0][0], e[0][1], e[0][2], e[1][0], e[1][1],
                  e[1][2], a->Tipo1 == T_T ? "T" : "L", int(a->Dn), Mm(L) / 10);
    g.barras.push_back(t);
  }
  std::sort(g.barras.begin(), g.barras.end());
  std::sort(fora.begin(), fora.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (const auto& f : fora) g.foraDoBetao.push_back(f.second);
  VerificaAros(prismas, longitudinais, g);

  // The longitudinal bars of each member: parallel to it, inside its section.
  std::map<const Prisma*, std::vector<Armadura>> barrasDe;
  for (const Prisma& p : prismas) {
    std::vector<Armadura>& aqui = barrasDe[&p];
    for (Armadura a : longitudinais) {
      const Ponto d = Menos(a->P2, a->P1);
      const double L = Comprimento(d);
      // A member's bars are the longitudinal bars parallel to it whose P1 lies inside its section.
      if (!(L > 1e-6) || std::fabs(Escalar(d, p.e1)) / L < 0.999) continue;
      const Ponto m = Menos(a->P1, p.P1);
      if (std::fabs(Escalar(m, p.e2)) > p.b / 2 || std::fabs(Escalar(m, p.e3)) > p.h / 2) continue;
      aqui.push_back(a);
    }
  }
  VerificaPernas(prismas, barrasDe, g);

  // Cuts of every member every 0.1 m, and at mid-length for the runs.
  for (const Prisma& p : prismas) {
    const std::vector<Armadura>& aqui = barrasDe[&p];
    const auto corte = [&](double t, std::vector<std::pair<Armadura, Ponto>>& r) {
      r.clear();
      for (Armadura a : aqui) {
        const double t1 = Escalar(Menos(a->P1, p.P1), p.e1), t2 = Escalar(Menos(a->P2, p.P1), p.e1);
        // Bars that do not span station t, or that have no extent along the axis, are left out.
        if (t < std::min(t1, t2) || t > std::max(t1, t2) || std::fabs(t2 - t1) < 1e-9) continue;
        const double s = (t - t1) / (t2 - t1);
        const Ponto X{a->P1.x + s * (a->P2.x - a->P1.x), a->P1.y + s * (a->P2.y - a->P1.y),
                      a->P1.z + s * (a->P2.z - a->P1.z)};
        // Within 10 mm of a bar's own end the bar is kept with a null pointer. It is then skipped
        // in the clearance test, so bars meeting end to end are not a clash.
        const bool junta = std::fabs(t - t1) < 0.01 || std::fabs(t - t2) < 0.01;
        r.push_back({junta ? nullptr : a, X});
      }
    };
    std::vector<std::pair<Armadura, Ponto>> r;
    // Stations at 0.05, 0.15, … up to just below L.
    for (double t = 0.05; t < p.L; t += 0.1) {
      ++g.cortes;
      corte(t, r);
      for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = i + 1; j < r.size(); ++j) {
          if (!r[i].first || !r[j].first) continue;
          const double d = Comprimento(Menos(r[i].second, r[j].second));
          const double livre = d - (r[i].first->Dn + r[j].first->Dn) / 2000.0;
          // The gap must be at least the larger diameter and at least 20 mm. Two Dn20 bars with
          // centres 35 mm apart leave 15 mm and fail.
          const double minimo = std::max({r[i].first->Dn / 1000.0, r[j].first->Dn / 1000.0, 0.02});
          if (livre < minimo - 1e-6) {
            bool ok = false;
            // The storey is taken from Texto[4] and left blank when it is not a number.
            // membrosApertados is a set, so each member's message appears once.
            const int piso = p.m->Texto[4].toQString().trimmed().toInt(&ok);
            g.membrosApertados.insert(QStringLiteral("The element, %1 (Story[%2]), with bars not fitting its section!")
                                          .arg(NumeroVistaDimensionamento(p.m))
                                          .arg(ok ? QString::number(piso) : QString()));
          }
          if (livre < minimo - 1e-6)
            (d < 0.001 ? g.sobrepostas : g.juntas).push_back(QStringLiteral("member (%1, %2, %3) at %4: Dn%5 and Dn%6 centres %7 mm apart")
                                   .arg(p.m->Pontos1.x)
                                   .arg(p.m->Pontos1.y)
                                   .arg(p.m->Pontos1.z)
                                   .arg(t, 0, 'f', 2)
                                   .arg(r[i].first->Dn)
                                   .arg(r[j].first->Dn)
                                   .arg(d * 1000, 0, 'f', 1));
        }
    }
    corte(p.L / 2, r);
    std::set<int> corridas;
    for (const auto& x : r)
      if (x.first) corridas.insert(x.first->n);
    // More than one run crossing a member at mid-length is reported.
    if (corridas.size() > 1)
      g.duplicados.push_back(QStringLiteral("member (%1, %2, %3)-(%4, %5, %6): %7 runs")
                                 .arg(p.m->Pontos1.x)
                                 .arg(p.m->Pontos1.y)
                                 .arg(p.m->Pontos1.z)
                                 .arg(p.m->Pontos2.x)
                                 .arg(p.m->Pontos2.y)
                                 .arg(p.m->Pontos2.z)
                                 .arg(corridas.size()));
  }
  return g;
}
