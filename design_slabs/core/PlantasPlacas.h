// Slab plans and slab quantities on the slab window's sheets: the general plan of a
// floor with the beams and columns that carry its edges, the plan of each strip with
// its supports, the floor titles and every bar with its label, and the quantity table.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"
#include "workspace/core/MedidaLaje.h"
#include "workspace/core/Registos.h"

#include <QString>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// What the plans of one slab design run look up again and again: the visible edge
// bars of the calculation list and each floor's titles. While one lives the plans
// read it; without one they walk the lists. Made by the design run after the lists
// are final; the lists must not change while it lives.
class ContextoPlantas {
 public:
  ContextoPlantas();
  ~ContextoPlantas();
  ContextoPlantas(const ContextoPlantas&) = delete;
  ContextoPlantas& operator=(const ContextoPlantas&) = delete;
  static ContextoPlantas* Activo();

  // A floor's first edge in the model list (zero record when none) and centroid.
  struct Titulos {
    Apontar Laje;
    Ponto G;
  };
  const Titulos& TitulosLaje(const QString& Nome);
  const std::vector<Aponta>& BarrasContorno() const { return contorno; }
  // The edge bars, in list order, that may have an end on the line through A and B:
  // every one with an end that PontosAlinhados puts on that line is among them,
  // with the others whose ends lie in the cells about the line that a search takes.
  // The list lives until the next call.
  const std::vector<Aponta>& ContornoJuntoALinha(const Ponto& A, const Ponto& B);
  // The same, of the ends inside the box lo-hi alone (the others may come too).
  const std::vector<Aponta>& ContornoJuntoALinha(const Ponto& A, const Ponto& B, const Ponto& lo, const Ponto& hi);
  // The box of floor Nome's edges in the model; false when it has none.
  bool CaixaLaje(const QString& Nome, Ponto& lo, Ponto& hi);
  // False when an outline line with these ends (either way round) is already on
  // sheet `folha`; otherwise remembers it and gives true. The strips of a plan draw
  // the bands of the supports along their lines again and again: the sheet keeps
  // each line once, so that its lines grow with the plan, not with its strips
  // times the length of their lines.
  bool ContornoNovo(const FolhaDesenho* folha, double x1, double y1, double x2, double y2);

 private:
  // The ends of the edge bars in a grid of cubic cells over their box: the bars with
  // an end in cell c are barras[inicio[c]] .. barras[inicio[c + 1] - 1].
  struct GrelhaContorno {
    bool valida = false;
    Ponto minimo{};
    double lado = 1;
    int nx = 0, ny = 0, nz = 0;
    std::vector<int> inicio, barras;
  };
  void IndexaContorno();

  std::vector<Aponta> contorno;
  GrelhaContorno grelha;
  std::vector<unsigned> marca;  // per edge bar: the last search that took it
  unsigned busca = 0;
  std::vector<int> achadas;
  std::vector<Aponta> junto;
  LadosDasLajes lados;  // the model's floor edges by floor
  std::unordered_map<QString, Titulos> titulos;
  struct Caixa {
    bool existe = false;
    Ponto lo{}, hi{};
  };
  std::unordered_map<QString, Caixa> caixasLajes;
  struct ChaveLinha {
    const FolhaDesenho* folha;
    double x1, y1, x2, y2;
    bool operator==(const ChaveLinha&) const = default;
  };
  struct HashLinha {
    std::size_t operator()(const ChaveLinha& c) const noexcept;
  };
  std::unordered_set<ChaveLinha, HashLinha> contornosDesenhados;
  ContextoPlantas* anterior;
};

// View angles (radians) of the plan of S's floor: the view looks along the floor's
// normal, row 3 of S's own axes; a level floor is seen from above, x to the right
// and y up, as the framing and footing plans see a story, so that the plans of one
// building overlay.
void AngulosPlanta(const Apontar& S, double& H, double& V);

// The general plan of floor NomeLaje on the current slab sheet, before its first
// strip S: for each edge of the floor in the calculation list, the band of the bar
// that carries it and that bar's label ("Beam " + number, or the column group).
// An edge without a carrying bar adds "Slab not found" to the window's messages and
// ends the plan (false).
bool DesenhaPlantaGeral(const Apontar& S, const QString& NomeLaje);

// The plan of one strip (first bar S, bars from Primeira up to its end record) on
// the current slab sheet: the supports on the strip's line, the floor titles at the
// floor's centroid and each bar with its anchorage and its label.
void DesenhaPlantaLaje(const Apontar& S, Armadura Primeira, const QString& NomeLaje);
// The same in two parts: the supports and the titles, and the bars given, each with
// its anchorage and its label. The design run draws the bars once the bars of all
// strips are final (two floors' bars joined over their common support).
void DesenhaApoiosPlantaLaje(const Apontar& S, const QString& NomeLaje);
void DesenhaArmadurasPlantaLaje(const Apontar& S, const std::vector<Armadura>& Barras);

// "1f" + Dn + " L(Lt)=" + straight length + "(" + length with both anchorages + ")".
QString RotuloArmaduraLaje(const ArmaduraP& a);
// Length of an anchorage chain that starts at the bar end E (its end node excluded).
double ComprimentoAmarracaoLaje(const Ponto& E, Amarracao c);
// Steel weight (kg) of a bar with its anchorages: 7700 kg/m3, pi taken as 3.14; 0
// when a number is not finite.
double PesoArmaduraLaje(const ArmaduraP& a);

// Concrete per square metre of a floor (m3/m2) from its first edge: its h (Int[1]);
// for a ribbed floor ("Nervurada", block "BAwxh" or "BPwxh" in cm) h less the
// blocks, which fill (Delta - bw) / Delta of each direction of the ribs (both
// directions unless the floor has one, Int[2] = 1); for a joist floor ("V2-48x12-15":
// blocks 48 x 12 cm between joists at the product's spacing) h less the blocks.
double EspessuraMediaLaje(const Apontar& Laje);

// One row of the slab quantity table.
struct QuantidadeLaje {
  QString Nome;
  double Area = 0, Volume = 0, Cofragem = 0;  // m2, m3, m2
  double AcoLongitudinal = 0, AcoTransversal = 0;  // kg
};
// The rows: one per floor name of the calculation list, in order of first
// appearance; areas and centroids from the model list; steel from the bars of the
// slab-wide list, by the floor of the interior bar each bar belongs to (a bar
// joined from several strips' bars shared among their floors by length).
std::vector<QuantidadeLaje> CalculaQuantidadesLajes(Aponta Calculo, Aponta Modelo, Armadura Barras);

// The quantity table on the current slab sheet at the window's scale (pixels per
// metre), then one more, empty sheet numbered ++ContaFolhas.
void QuantidadesLajes(int& ContaFolhas, double Escala);
