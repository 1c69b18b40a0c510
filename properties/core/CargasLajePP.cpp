// Self-weight loads of the bars of the calculation list.
#include "properties/core/CargasLajePP.h"

#include "libraries/Desenho.h"
#include "workspace/core/Alteracoes.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

PesoBarraPP AnalisaPesoBarra(const Ponto& P1, const Ponto& P2, double AngGraus) {
  const double pi = std::numbers::pi;
  double Ang1 = 0.0, Ang2 = 0.0;
  DeterminaAng(P1, P2, Ang1, Ang2);
  MTX3D M;
  Eixos3D(M, Ang1, Ang2, 0.0);

  PesoBarraPP p;
  p.c1 = M[1][3];
  p.c3 = M[3][3];
  // Local axis 2 is level at roll 0, so c1 and c3 are the sine and cosine of one
  // angle: beta from both, which holds its precision where arccos(|c3|) would not
  // (a level bar would keep an axial share of 1.5e-8 of its weight).
  const double beta = pi / 2 - std::atan2(std::fabs(p.c1), std::fabs(p.c3));
  const double teta = AngGraus / 180.0 * pi;
  const double cb = std::cos(beta), sb = std::sin(beta);
  const double ct = std::cos(teta), st = std::sin(teta);
  p.gama1 = std::atan2(ct * sb, cb);
  p.gama2 = std::atan2(st * sb, cb);
  p.f13 = std::sqrt(cb * cb + ct * ct * sb * sb);
  p.f12 = std::sqrt(cb * cb + st * st * sb * sb);
  p.s1 = p.gama1 > 0 ? 1.0 : -1.0;
  p.s2 = p.gama2 > 0 ? 1.0 : -1.0;
  return p;
}

void ComponentesCargaPP(Apontar& Carga, const PesoBarraPP& p, double w, double D, bool Nova) {
  const double q3 = p.s1 * p.f13 * w;
  const double q2 = p.s2 * p.f12 * w;
  if (Nova) {
    Carga.Int[1] = Carga.Int[2] = q3 / D;
    Carga.Int[3] = Carga.Int[4] = q2 / D;
    return;
  }
  // A weight that is not a number adds nothing (a new load would hold 0 for it).
  if (std::isfinite(q3)) {
    Carga.Int[1] += q3;
    Carga.Int[2] += q3;
  }
  if (std::isfinite(q2)) {
    Carga.Int[3] += q2;
    Carga.Int[4] += q2;
  }
}

void AngulosCargaPP(Apontar& Carga, const PesoBarraPP& p) {
  const double graus = 180.0 / std::numbers::pi;
  // The sign of the angle gives the sense of the axial share: down the bar. A bar
  // that descends, however little, takes the negative angle; one whose pair lies
  // along it (an angle of 0, which has no negative) takes 180. Any tilt keeps its
  // transverse share, so that the weight is vertical for every direction.
  const bool desce = p.c1 < 0.0;
  auto angulo = [&](double gama) {
    const double a = std::fabs(gama) * graus;
    if (!desce) return a;
    return a == 0.0 ? 180.0 : -a;
  };
  Carga.Int[7] = angulo(p.gama1);
  Carga.Int[8] = angulo(p.gama2);
  // A pair of negative values pulls along the opposite of its angle's axial
  // direction: its angle turns to the supplement on the same side, so that the
  // weight keeps pulling down the bar.
  auto suplemento = [](double a) { return a >= 0 ? 180.0 - a : -180.0 - a; };
  if (p.s1 < 0) Carga.Int[7] = suplemento(Carga.Int[7]);
  if (p.s2 < 0) Carga.Int[8] = suplemento(Carga.Int[8]);
  // A q3 pair below 0.001 counts as empty, and the axial share is then read from the
  // q2 pair, which holds it whole: the q3 pair keeps only its transverse share, at
  // 90 degrees, so that the axial share is not read twice (a level bar rolled 90).
  const double q1 = Carga.Int[1], q2 = Carga.Int[2];
  if ((q1 != 0.0 || q2 != 0.0) && std::fabs(q1) < 0.001 && std::fabs(q2) < 0.001) {
    const double s = std::sin(std::fabs(Carga.Int[7]) / graus);
    Carga.Int[1] = s * q1;
    Carga.Int[2] = s * q2;
    Carga.Int[7] = 90.0;
  }
}

namespace {

bool PontoFinito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The "PP" loads of the calculation list by the cell of their first point, so that
// each bar looks only at the loads near its own first point. A load whose point is
// not finite can lie "within 0.001 m" of anything by the guarded distance, so it
// is looked at by every bar. The order number keeps "the first in list order".
class IndiceCargasPP {
 public:
  void Junta(Aponta carga) {
    const Entrada e{ordem++, carga};
    if (!PontoFinito(carga->Pontos1) || !PontoFinito(carga->Pontos2)) {
      quaisquer.push_back(e);
      return;
    }
    celulas[Chave(Celula(carga->Pontos1.x), Celula(carga->Pontos1.y), Celula(carga->Pontos1.z))].push_back(e);
  }

  // The first load, in list order, whose ends lie within 0.001 m of the bar's.
  Aponta Procura(const Apontar& barra) const {
    const Entrada* melhor = nullptr;
    auto considera = [&](const Entrada& e) {
      if (melhor && melhor->ordem < e.ordem) return;
      if (DeterminaDistancia(e.carga->Pontos1, barra.Pontos1) < 0.001 &&
          DeterminaDistancia(e.carga->Pontos2, barra.Pontos2) < 0.001)
        melhor = &e;
    };
    for (const Entrada& e : quaisquer) considera(e);
    const std::int64_t cx = Celula(barra.Pontos1.x), cy = Celula(barra.Pontos1.y), cz = Celula(barra.Pontos1.z);
    for (std::int64_t i = -1; i <= 1; ++i)
      for (std::int64_t j = -1; j <= 1; ++j)
        for (std::int64_t k = -1; k <= 1; ++k) {
          const auto it = celulas.find(Chave(cx + i, cy + j, cz + k));
          if (it == celulas.end()) continue;
          for (const Entrada& e : it->second) considera(e);
        }
    return melhor ? melhor->carga : nullptr;
  }

 private:
  struct Entrada {
    std::uint64_t ordem;
    Aponta carga;
  };
  // Cells of 2 mm: two points closer than 1 mm lie in the same or neighbouring cells.
  static std::int64_t Celula(double v) {
    const double c = std::floor(v / 0.002);
    if (c > 4e15) return std::int64_t(4e15);
    if (c < -4e15) return -std::int64_t(4e15);
    return std::int64_t(c);
  }
  static std::string Chave(std::int64_t x, std::int64_t y, std::int64_t z) {
    std::string k(3 * sizeof(std::int64_t), '\0');
    std::copy_n(reinterpret_cast<const char*>(&x), sizeof x, k.data());
    std::copy_n(reinterpret_cast<const char*>(&y), sizeof y, k.data() + sizeof x);
    std::copy_n(reinterpret_cast<const char*>(&z), sizeof z, k.data() + 2 * sizeof x);
    return k;
  }
  std::uint64_t ordem = 0;
  std::unordered_map<std::string, std::vector<Entrada>> celulas;
  std::vector<Entrada> quaisquer;
};

bool CargaPP(const Apontar& r) { return r.Tipos == Cargas && r.Texto[1] == "PP"; }

// Divisor of a bar: the number of directions of the floor named like the bar's
// function, 1 when there is none or when that number is not positive.
double DivisorBarra(const Apontar& barra, std::unordered_map<std::string, double>& cache) {
  const std::string nome = barra.Texto[2].latin1();
  const auto it = cache.find(nome);
  if (it != cache.end()) return it->second;
  Apontar laje;
  Aponta copia = &laje;
  double D = 1.0;
  if (ProcuraLaje(ListaCalculo, Lajes, copia, barra.Texto[2])) D = laje.Int[2];
  if (!(D > 0.0) || !std::isfinite(D)) D = 1.0;
  cache.emplace(nome, D);
  return D;
}

}  // namespace

namespace {
CalculoPesoLajes calculoPesoLajes = nullptr;
}  // namespace

void RegistaPesoLajes(CalculoPesoLajes f) { calculoPesoLajes = f; }

void GeraCargasPesoProprio() {
  NivelDesfazer += 2;
  if (!ListaCalculo || !ListaCalculo->Next) return;

  IndiceCargasPP indice;
  Aponta fim = ListaCalculo;
  for (Aponta p = ListaCalculo; p->Next; p = p->Next) {
    if (CargaPP(*p)) indice.Junta(p);
    fim = p->Next;
  }

  std::unordered_map<std::string, double> divisores;
  // The meshed floors' own weight: their interior bars' strips scaled and the half
  // strips along their edges, so that each floor weighs its area times its weight.
  const PesoProprioLajes lajes = calculoPesoLajes ? calculoPesoLajes([&](const Apontar& b) {
    return b.Int[4] * b.Int[10] / DivisorBarra(b, divisores);
  })
                                                  : PesoProprioLajes{};
  bool acrescentou = false;
  // The loads appended during the walk are met again and skipped: they are not bars.
  for (Aponta b = ListaCalculo; b->Next; b = b->Next) {
    if (b->Tipos != Elmnt) continue;
    const auto itBordo = lajes.bordo.find(b);
    const double bordo = itBordo == lajes.bordo.end() ? 0.0 : itBordo->second;
    const bool propria = !(b->Texto[1] == "Laje");
    if (!propria && bordo == 0.0) continue;
    // A bar without a finite direction has no self weight to resolve.
    if (!PontoFinito(b->Pontos1) || !PontoFinito(b->Pontos2)) continue;
    double w = propria ? b->Int[4] * b->Int[10] : 0.0;
    if (b->Texto[3] == "N Contorno") {
      const auto f = lajes.factorInterior.find(b->Texto[1].latin1());
      if (f != lajes.factorInterior.end()) w *= f->second;
    }
    const PesoBarraPP p = AnalisaPesoBarra(b->Pontos1, b->Pontos2, b->Ang);

    if (Aponta existente = indice.Procura(*b)) {
      ComponentesCargaPP(*existente, p, w + bordo, 1.0, false);
      continue;
    }
    Apontar nova;
    nova.Tipos = Cargas;
    nova.Gravar = false;
    nova.Visivel = false;
    nova.Calcular = true;
    nova.Pontos1 = b->Pontos1;
    nova.Pontos2 = b->Pontos2;
    nova.Ang = b->Ang;
    nova.Texto[1] = "PP";
    nova.Texto[2] = "Dead";
    ComponentesCargaPP(nova, p, w, DivisorBarra(*b, divisores), true);
    if (bordo != 0.0) ComponentesCargaPP(nova, p, bordo, 1.0, false);
    AngulosCargaPP(nova, p);
    // As the insertion routine does for a list other than the model: values
    // cleaned, appended at the end, no journal. The end is kept here rather than
    // looked for again, and the model's end pointer is left alone.
    LimpaValores(nova);
    Aponta registo = fim;
    fim = AcrescentaNoFim(fim, nova);
    indice.Junta(registo);
    acrescentou = true;
  }
  if (acrescentou) ModeloAlterado();
}
