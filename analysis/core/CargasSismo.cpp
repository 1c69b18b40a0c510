// Earthquake loads: lumped weights, lateral solve, Rayleigh frequencies, forces.
#include "analysis/core/CargasSismo.h"

#include "analysis/core/CargasAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "analysis/core/EstadoRigidez.h"
#include "analysis/core/GrelhaPontos.h"
#include "analysis/core/Numeracao.h"
#include "analysis/core/Rigidez.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/IndiceExtremos.h"
#include "workspace/core/InsertPontos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Gravity in m/s2, used both for the Rayleigh frequency and to turn the accelerations into force
// factors in step 6.
constexpr double g = 9.8;
// Marks the generated loads: CargaSismo knows them by this name, so any nodal load named so is
// removed and rebuilt on each run.
const char* const NomeSismo = "Sism~1";

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool CargaSismo(const Apontar& r) { return r.Tipos == Pontual && r.Texto[1] == NomeSismo; }

// Input box asked until its text is a number (Cancel takes the default); with
// semZero a 0 is asked again too.
// Asks until the answer is a number in [minimo, maximo]; an answer outside it is
// refused with a box that names the field.
double PedeNumero(const QString& titulo, const QString& prompt, const QString& defeito, bool semZero,
                  const QString& campo, double minimo, double maximo) {
  // Asks again until an answer is accepted, so the default must parse and lie within [minimo,
  // maximo] (every call below gives one that does), or Cancel would never leave the loop.
  for (;;) {
    const auto r = caixas().Entrada(titulo, prompt, defeito);
    double v = 0.0;
    // Cancel falls back on the default; text that is not a number, or a zero when semZero, is
    // asked again without a message.
    if (!LerNumero((r ? *r : defeito).trimmed(), v) || (semZero && v == 0.0)) continue;
    if (v >= minimo && v <= maximo) return v;
    MensagemErro(QStringLiteral("%1 must lie between %2 and %3!")
                     .arg(campo, QString::number(minimo), QString::number(maximo)));
  }
}

// One "Sism~1" load with the node it stands on and that node's displacements.
struct MassaSismo {
  // Points into the list, to the load whose weights are replaced by forces in step 6; dx, dy are
  // read from the solution through the node's equation numbers.
  Aponta carga;
  double dx = 0.0, dy = 0.0;
};

// Removing the loads first leaves no half-built "Sism~1" load behind whatever step failed.
void Falha(Aponta& Lista, const QString& texto) {
  RemoveCargasSismo(Lista);
  MensagemErro(texto);
}

}  // namespace

double FactorSismo(const Strng& tipo) {
  if (tipo == "Dead") return 1.0;
  if (tipo == "Live") return 0.2;
  return 0.0;
}

std::vector<PesoNodal> PesosCarga(const Apontar& c) { return PesosCarga(c, c); }

// Distributed loads are matched to the bar whose ends lie within 0.001 m of theirs, so the bar's
// roll angle is used; others read in their own axes.
std::vector<PesoNodal> PesosLista(Aponta Lista) {
  IndiceExtremos barras;
  barras.JuntaLista(Lista, [](const Apontar& r) { return r.Tipos == Elmnt; });
  std::vector<PesoNodal> pesos;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    const Aponta barra = e->Tipos == Cargas ? barras.Segmento(e->Pontos1, e->Pontos2, Elmnt, 0.001, false) : nullptr;
    for (const PesoNodal& p : PesosCarga(*e, barra ? *barra : *e)) pesos.push_back(p);
  }
  return pesos;
}

std::vector<PesoNodal> PesosCarga(const Apontar& c, const Apontar& barra) {
  std::vector<PesoNodal> pesos;
  // Records other than loads, and load types with factor 0 (any but "Dead" and "Live"), give no
  // weight.
  if (c.Tipos != Cargas && c.Tipos != Pontual) return pesos;
  const double f = FactorSismo(c.Texto[2]);
  if (f == 0.0 || !Finito(c.Pontos1) || !Finito(c.Pontos2)) return pesos;
  const auto junta = [&](const Ponto& P, double W) {
    if (W != 0.0 && std::isfinite(W)) pesos.push_back({P, W});
  };
  if (c.Tipos == Pontual) {
    // A downward nodal force is negative, so the weight comes out positive: Int[3] = -10 kN gives
    // 10 kN if "Dead", 2 kN if "Live".
    junta(c.Pontos1, -f * c.Int[3]);
    return pesos;
  }
  // The load's end forces as the analysis applies them (minus the fixed-end
  // forces), read along the downward vertical: axial, both transverse pairs and
  // any angle, sign or shape.
  std::array<double, 13> FL{};
  // FL holds the six forces and moments of the first end at 1..6 and of the second at 7..12.
  SomaForcasFixasLocais(c, FL);
  const double rad = std::numbers::pi / 180.0;
  double A1 = 0.0, A2 = 0.0;
  DeterminaAng(c.Pontos1, c.Pontos2, A1, A2);
  MTX3D M;
  // The roll comes from the bar in degrees, so a load on a rolled bar is read as the analysis
  // reads it.
  Eixos3D(M, A1, A2, barra.Ang * rad);
  // Projects three local force components onto the global z through the third entries of M's rows;
  // k = 1 is the first end, k = 7 the second.
  const auto vertical = [&](int k) { return FL[k] * M[1][3] + FL[k + 1] * M[2][3] + FL[k + 2] * M[3][3]; };
  junta(c.Pontos1, f * vertical(1));
  junta(c.Pontos2, f * vertical(7));
  return pesos;
}

double FrequenciaRayleigh(double A, double B) {
  // The negated test also catches a NaN B.
  if (!(std::fabs(B) > 0.0)) return 0.0;
  // For A = 1 and B = 0.01: sqrt(1 × 9.8 / 0.01) = 31.3, over 2π gives about 4.98 Hz.
  return std::sqrt(std::fabs(std::fabs(A) * g / B)) / (2 * std::numbers::pi);
}

bool DireccaoRigida(double B, double W, double Tamanho) {
  if (!(W > 0.0) || !(std::fabs(B) > 0.0)) return true;
  // Mean displacement of the masses, weighted by them, against the model's size.
  return std::sqrt(std::fabs(B) / W) <= 1e-12 * std::max(Tamanho, 1.0);
}

double TamanhoModelo(const NoEstrutura* Nos) {
  // Nodes with a coordinate that is not finite are skipped; algum stays false when every node was
  // skipped, giving 0.
  double lo[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  bool algum = false;
  for (const NoEstrutura* no = Nos; no && no->Next; no = no->Next) {
    const double c[3] = {no->x, no->y, no->z};
    if (!std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2])) continue;
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
    algum = true;
  }
  if (!algum) return 0.0;
  return std::hypot(hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]);
}

bool RemoveCargasSismo(Aponta& Lista) {
  bool removeu = false;
  for (Aponta e = Lista; e && e->Next;) {
    if (CargaSismo(*e)) {
      // RemoveRegisto gives the record that follows, so the walk does not advance here; Lista is
      // updated when the head goes.
      e = RemoveRegisto(Lista, e);
      removeu = true;
    } else {
      e = e->Next;
    }
  }
  if (removeu) InvalidaCalculo();
  return removeu;
}

void CalculaSismo(Aponta& Lista, const MTRZ_Type4&) {
  try {
    // 1. The loads of an earlier run go.
    RemoveCargasSismo(Lista);

    // 2. Weights, summed per point into one "Sism~1" load each.
    std::vector<PesoNodal> pesos;
    // All weights are read before any "Sism~1" load is appended, and those loads are of type
    // "Seismic" (factor 0), so they never weigh in.
    Aponta fim = FimDaLista(Lista);
    pesos = PesosLista(Lista);
    // Weights within 0.0001 m of each other are summed into one load, held at once in Int[1] for x
    // and Int[2] for y.
    GrelhaPontos<Aponta> sismos(0.0001);
    bool acrescentou = false;
    for (const PesoNodal& p : pesos) {
      if (const Aponta* s = sismos.Procura(p.P)) {
        (*s)->Int[1] += p.W;
        (*s)->Int[2] += p.W;
        continue;
      }
      Apontar n;
      n.Tipos = Pontual;
      n.Gravar = n.Visivel = n.Calcular = true;
      n.Pontos1 = n.Pontos2 = p.P;
      n.Texto[1] = NomeSismo;
      n.Texto[2] = "Seismic";
      n.Int[1] = n.Int[2] = p.W;
      LimpaValores(n);
      // The grid keeps the end record as it was before the append; the sums above write into that
      // record.
      Aponta registo = fim;
      fim = AcrescentaNoFim(fim, n);
      sismos.Junta(p.P, registo);
      acrescentou = true;
    }
    if (acrescentou) InvalidaCalculo();

    // 3. Lateral solve against the factorisation of the present bars.
    if (!NumeracaoDaLista(Lista)) {
      Falha(Lista, QStringLiteral("Calculate First the Rigidity!"));
      return;
    }
    // Same bars, but supports changed since: the factorisation is not this numbering's.
    const int nFactorizado = NumEquacoes;
    const MTRZ_Type1 codigosFactorizados = NumerosCodigo;
    NumeraEquacoes(Lista);
    if (NumEquacoes != nFactorizado || NumerosCodigo != codigosFactorizados) {
      RigidezConcluida = false;
      Falha(Lista, QStringLiteral("Calculate First the Rigidity!"));
      return;
    }
    // n is clamped at 0 so the vectors below keep at least their unused slot 0.
    const int n = std::max(NumEquacoes, 0);
    const int nb = ContaElementos(Lista);
    VectorCargasSismo(Lista);
    // No fixed-end forces, so F holds only the nodal terms VectorCargasSismo put in VectorCargas.
    const MTRZ_Type2 semFixas(static_cast<size_t>(nb) + 1, std::array<double, 13>{});
    MTRZ_Type3 F(static_cast<size_t>(n) + 1, 0.0);
    AssemblaCargas(semFixas, VectorCargas, nb, n, NumerosCodigo, F);
    MTRZ_Type3 d(static_cast<size_t>(n) + 1, 0.0);
    if (!ReduzTermoIndependente(n, F) || !RetroSubstituicao(n, F, d)) {
      RemoveCargasSismo(Lista);  // the solver has reported
      return;
    }
    // Equation numbers outside 1..n (restrained freedoms) give zero displacement.
    auto deslocamento = [&](int eq) { return eq >= 1 && eq <= n ? d[static_cast<size_t>(eq)] : 0.0; };

    // 4. Rayleigh frequencies from the loads that stand on a node.
    GrelhaPontos<const NoEstrutura*> nos(0.001, true);
    for (const NoEstrutura* no = ListaNos; no && no->Next; no = no->Next) nos.Junta(Ponto{no->x, no->y, no->z}, no);
    std::vector<MassaSismo> massas;
    double Ax = 0, Bx = 0, Ay = 0, By = 0, Wx = 0, Wy = 0;
    for (Aponta e = Lista; e && e->Next; e = e->Next) {
      if (!CargaSismo(*e)) continue;
      const NoEstrutura* const* no = nos.Procura(e->Pontos1);
      if (!no) continue;  // keeps its weight
      MassaSismo m{e, deslocamento((*no)->NumEq[1]), deslocamento((*no)->NumEq[2])};
      // Loads on a node with zero weight add nothing to A or B; W sums magnitudes so that
      // DireccaoRigida sees the mass.
      Ax += e->Int[1] * m.dx;
      Bx += e->Int[1] * m.dx * m.dx;
      Ay += e->Int[2] * m.dy;
      By += e->Int[2] * m.dy * m.dy;
      Wx += std::fabs(e->Int[1]);
      Wy += std::fabs(e->Int[2]);
      massas.push_back(m);
    }
    const double tamanho = TamanhoModelo(ListaNos);
    // A rigid direction gets frequency 0, which makes its forces 0 in step 6.
    const bool rigidaX = DireccaoRigida(Bx, Wx, tamanho), rigidaY = DireccaoRigida(By, Wy, tamanho);
    const double fx = rigidaX ? 0.0 : FrequenciaRayleigh(Ax, Bx), fy = rigidaY ? 0.0 : FrequenciaRayleigh(Ay, By);
    // A or B can overflow with extreme weights or displacements, giving a frequency that is not
    // finite.
    if (!std::isfinite(fx) || !std::isfinite(fy)) {
      Falha(Lista, QStringLiteral("The earthquake loads cannot be calculated: check supports and bar properties!"));
      return;
    }

    // A direction whose masses do not move has no frequency and takes no force.
    for (const auto& [rigida, eixo] : {std::pair{rigidaX && Wx > 0, "x"}, std::pair{rigidaY && Wy > 0, "y"}})
      if (rigida)
        MensagemInfo(QStringLiteral("The structure has no lateral flexibility along ") + QLatin1String(eixo) +
                     QStringLiteral(": no earthquake force is applied in that direction!"));

    // 5. The coefficients.
    const QString sismo = QStringLiteral("Earthquake");
    const double c = PedeNumero(sismo, QStringLiteral("Earthquake Coefficient [0..1] ?"), QStringLiteral("0.3"), false,
                                QStringLiteral("The earthquake coefficient"), 0, 1);
    const double q = PedeNumero(QStringLiteral("earthquake"),
                                QStringLiteral("Structure Behavior [Gantry-2.5|Main Wall-1.5|Wall-Gantry-2.0] ?"),
                                QStringLiteral("2.5"), true, QStringLiteral("The structure behaviour factor"), 1, 10);
    const double ax = PedeNumero(sismo,
                                 QStringLiteral("Insert Acceleration Sismic on Xx\u00B4s direction, for structure frequency ") +
                                     ValorToStr(fx) + QStringLiteral(", [m/s2] ?"),
                                 QStringLiteral("1.84"), false, QStringLiteral("The acceleration on Xx"), 0, 100);
    const double ay = PedeNumero(sismo,
                                 QStringLiteral("Insert Acceleration Sismic on Yy\u00B4s direction, for structure frequency ") +
                                     ValorToStr(fy) + QStringLiteral(", [m/s2] ?"),
                                 QStringLiteral("1.84"), false, QStringLiteral("The acceleration on Yy"), 0, 100);

    // 6. Forces, all checked before any is written.
    const double wx = 2 * std::numbers::pi * fx, wy = 2 * std::numbers::pi * fy;
    std::vector<std::pair<double, double>> forcas;
    forcas.reserve(massas.size());
    for (const MassaSismo& m : massas) {
      // Fx = w² ax / (g² q) c W dx; for f = 1 Hz, ax = 1.84, q = 2.5, c = 0.3, W = 10 and dx =
      // 0.01 this is about 0.009 kN.
      const double Fx = wx * wx * ax / g / g / q * c * m.carga->Int[1] * m.dx;
      const double Fy = wy * wy * ay / g / g / q * c * m.carga->Int[2] * m.dy;
      // Forces are kept apart until all are finite, so a failure removes the loads before any
      // weight was overwritten.
      if (!std::isfinite(Fx) || !std::isfinite(Fy)) {
        Falha(Lista, QStringLiteral("The earthquake loads are out of range: check the coefficients!"));
        return;
      }
      forcas.emplace_back(Fx, Fy);
    }
    for (size_t k = 0; k < massas.size(); ++k) {
      // The forces replace the weights in the same fields; loads that stand on no node were left
      // out of massas and keep their weights.
      massas[k].carga->Int[1] = forcas[k].first;
      massas[k].carga->Int[2] = forcas[k].second;
    }
  } catch (const FalhaNumerica& f) {
    // A numeric fault in any step also leaves no "Sism~1" load.
    Falha(Lista, QString::fromStdString(f.what()));
  }
}
