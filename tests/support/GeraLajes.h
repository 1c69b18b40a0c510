// Seeded floors for the floor-division tests: rectangular floors side by side on
// columns and edge beams, placed anywhere on the plan, their beams drawn whole or
// in pieces, with the hand totals of what they weigh and carry; and the boxes of
// a user who answers every question OK (or the search for unconnected bars as
// told) and the spacing prompt with a given value.
#pragma once

#include "support/ModeloTeste.h"
#include "workspace/core/Caixas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

class CaixasSempreOk : public Caixas {
 public:
  // A check that keeps asking gets Cancel after kMaximo questions, so that the test
  // ends and fails.
  static constexpr int kMaximo = 400;
  CaixasSempreOk(QString delta, RespostaCaixa procura, bool todas = false)
      : delta(std::move(delta)), procura(procura), todas(todas) {
    anterior = DefineCaixas(this);
  }
  ~CaixasSempreOk() override { DefineCaixas(anterior); }
  void Mensagem(IconeCaixa, const QString&, const QString& t) override { mensagens << t; }
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString& t, BotoesCaixa) override {
    perguntasFeitas << t;
    if (++perguntas > kMaximo) return RespostaCaixa::Cancel;
    return todas || t.startsWith("Seek for elements") ? procura : RespostaCaixa::Ok;
  }
  std::optional<QString> Entrada(const QString&, const QString& prompt, const QString& defeito) override {
    return prompt == "Delta" ? delta : defeito;
  }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  bool AbrirUrl(const QString&) override { return false; }

  QStringList mensagens, perguntasFeitas;
  int perguntas = 0;

 private:
  QString delta;
  RespostaCaixa procura;
  bool todas;  // every question gets `procura`, not only the search
  Caixas* anterior = nullptr;
};

namespace gera_lajes {

constexpr double H = 3, Gama = 25, APilar = 0.09, AViga = 0.15;

// One floor [x0, x1] x [y0, y1] at z = H.
struct Laje {
  std::string nome;
  double x0, y0, x1, y1;
  int malha = 2;            // mesh directions
  bool troca = false;       // one direction: bars along x
  bool nervurada = false;   // ribbed: its own rib grid
  bool aloca = false;       // allocates its loads only
  double peso = 5, viva = 3;
  // Another shape: its corners in order (the box above then only names it).
  std::vector<Ponto> contorno;
  // Where it is drawn off its corners (each corner, or all of them by `acima`): by
  // less than the analysis's node distance, the floor is the one of its corners.
  Ponto acima{0, 0, 0};
  std::vector<Ponto> foraCanto;
  std::vector<Ponto> CantosDesenhados() const {
    std::vector<Ponto> c = Cantos();
    for (std::size_t i = 0; i < c.size(); ++i) {
      c[i] = {c[i].x + acima.x, c[i].y + acima.y, c[i].z + acima.z};
      if (i < foraCanto.size()) c[i] = {c[i].x + foraCanto[i].x, c[i].y + foraCanto[i].y, c[i].z + foraCanto[i].z};
    }
    return c;
  }
  std::vector<Ponto> Cantos() const {
    if (!contorno.empty()) return contorno;
    return {{x0, y0, H}, {x1, y0, H}, {x1, y1, H}, {x0, y1, H}};
  }
  // Its area, on a sloped plane too, and the area of its plan.
  double Area() const {
    const std::vector<Ponto> c = Cantos();
    double a[3] = {0, 0, 0};
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Ponto& p = c[i];
      const Ponto& q = c[(i + 1) % c.size()];
      a[0] += p.y * q.z - p.z * q.y;
      a[1] += p.z * q.x - p.x * q.z;
      a[2] += p.x * q.y - q.x * p.y;
    }
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) / 2;
  }
  double AreaPlanta() const {
    const std::vector<Ponto> c = Cantos();
    double a = 0;
    for (std::size_t i = 0; i < c.size(); ++i) a += c[i].x * c[(i + 1) % c.size()].y - c[(i + 1) % c.size()].x * c[i].y;
    return std::fabs(a) / 2;
  }
};

// A beam from a to b drawn in pieces joined at the given abscissas from a, each
// joint drawn off its point by foraJunta (when given, one per joint).
struct Viga {
  Ponto a, b;
  std::vector<double> juntas;
  std::vector<Ponto> foraJunta = {};
};

struct Caso {
  std::string descricao;
  double delta = 0.5;
  std::vector<Laje> lajes;
  std::vector<Viga> vigas;
  std::vector<Ponto> pilares;  // tops at z = H
  bool procuraOk = false;
  // Every question of Prepare answered as the search is (not only the search).
  bool todasIguais = false;
  // Drawn with offsets beyond the node distance where a floor edge needs a bar: the
  // analysis may stop, naming the floor or the bar.
  bool podeParar = false;
  // By hand: the dead weight (columns, beams, floors) and the live load.
  double Peso() const {
    double p = 0;
    for (const Ponto& c : pilares) p += APilar * Gama * c.z;
    for (const Viga& v : vigas) p += Comprimento(v) * AViga * Gama;
    for (const Laje& l : lajes) p += l.Area() * l.peso;
    return p;
  }
  double Viva() const {
    double q = 0;
    for (const Laje& l : lajes) q += l.Area() * l.viva;
    return q;
  }
  // A beam's length as drawn, its joints where they are.
  static double Comprimento(const Viga& v) {
    const double L = Norma3(v.a, v.b);
    if (v.foraJunta.empty()) return L;
    const Ponto u{(v.b.x - v.a.x) / L, (v.b.y - v.a.y) / L, (v.b.z - v.a.z) / L};
    double s = 0;
    Ponto ini = v.a;
    for (std::size_t k = 0; k <= v.juntas.size(); ++k) {
      Ponto j = v.b;
      if (k < v.juntas.size()) {
        const double t = v.juntas[k];
        j = {v.a.x + u.x * t, v.a.y + u.y * t, v.a.z + u.z * t};
        if (k < v.foraJunta.size()) j = {j.x + v.foraJunta[k].x, j.y + v.foraJunta[k].y, j.z + v.foraJunta[k].z};
      }
      s += Norma3(ini, j);
      ini = j;
    }
    return s;
  }
  // What the joints drawn off their points may change the beams' weight by: the
  // analysis brings a joint within 1 mm of a line or corner onto it, or bends a
  // piece through a corner within 1 mm of it, each at most twice the joint's offset
  // of beam (a doubled or lost member or strip weighs orders more).
  double Folga() const {
    double f = 0;
    for (const Viga& v : vigas)
      for (const Ponto& o : v.foraJunta) f += 2 * Norma3(o, {0, 0, 0}) * AViga * Gama;
    return f;
  }
  static double Norma3(const Ponto& a, const Ponto& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
  }
};

inline Apontar Barra(Ponto p, Ponto q, double A) {
  Apontar e = RegistoModelo(Elmnt, p, q);
  e.Int[2] = 0.3, e.Int[3] = A / 0.3, e.Int[4] = A, e.Int[5] = e.Int[6] = 0.003;
  e.Int[7] = 30, e.Int[8] = 12.5, e.Int[9] = 0.0016, e.Int[10] = Gama;
  e.Texto[2] = "RC Beam";
  e.Texto[4] = "1";
  return e;
}

// The case into ListaModelo: columns fixed at their base, beams, floors with their
// weight and a live floor load "Q<name>" each.
inline void PoeCaso(const Caso& c) {
  for (const Ponto& p : c.pilares) {
    Poe(Barra({p.x, p.y, 0}, {p.x, p.y, p.z}, APilar));
    Apontar s = RegistoModelo(Apoio, {p.x, p.y, 0}, {p.x, p.y, 0});
    for (int k = 1; k <= 6; ++k) s.Int[k] = 1;
    Poe(s);
  }
  for (const Viga& v : c.vigas) {
    const double L = Caso::Norma3(v.a, v.b);
    const auto ponto = [&](double s) {
      return Ponto{v.a.x + (v.b.x - v.a.x) * s / L, v.a.y + (v.b.y - v.a.y) * s / L, v.a.z + (v.b.z - v.a.z) * s / L};
    };
    Ponto ini = v.a;
    for (std::size_t k = 0; k < v.juntas.size(); ++k) {
      Ponto j = ponto(v.juntas[k]);
      if (k < v.foraJunta.size()) j = {j.x + v.foraJunta[k].x, j.y + v.foraJunta[k].y, j.z + v.foraJunta[k].z};
      Poe(Barra(ini, j, AViga));
      ini = j;
    }
    Poe(Barra(ini, v.b, AViga));
  }
  for (const Laje& l : c.lajes) {
    const std::vector<Ponto> cantos = l.CantosDesenhados();
    for (std::size_t i = 0; i < cantos.size(); ++i) {
      Apontar e = RegistoModelo(Lajes, cantos[i], cantos[(i + 1) % cantos.size()], l.nome.c_str());
      if (i == 0) {
        e.Int[1] = 0.2, e.Int[2] = l.malha, e.Int[3] = 1, e.Int[4] = l.troca ? 1 : 0, e.Int[5] = l.peso;
        e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3.0e7, e.Int[11] = 400, e.Int[12] = 20;
        e.Texto[3] = l.nervurada ? "Nervurada" : "Maciça";
        e.Texto[4] = l.nervurada ? "BP 20x40x20" : "";
        e.Texto[5] = l.aloca ? "1" : "0";
      }
      Poe(e);
    }
    Apontar q = RegistoModelo(CargasLaje, cantos[0], cantos[2], l.nome.c_str());
    q.Texto[2] = Strng(("Q" + l.nome).c_str());
    q.Texto[3] = "Live";
    q.Int[1] = q.Int[2] = l.viva;
    Poe(q);
  }
}

// Offsets below (and a little beyond) the analysis's node distance of 1 mm.
enum class Desvio {
  Nenhum,
  LajeAcima,       // each floor 0.1-0.9 mm above its beams
  CantosFora,      // each floor corner 0.1-0.95 mm off its node, in 3D
  JuntasFora,      // joints 0.05-2 mm off their points, along, across and in 3D
  JuntasNaGrelha,  // joints added 0.05-2 mm from grid crossings, along the beam
  PecasCurtas,     // pieces 0.1-0.95 mm long, mid-span or at a floor corner
};
constexpr Desvio Desvios[] = {Desvio::LajeAcima, Desvio::CantosFora, Desvio::JuntasFora, Desvio::JuntasNaGrelha,
                              Desvio::PecasCurtas};
inline const char* NomeDesvio(Desvio d) {
  switch (d) {
    case Desvio::LajeAcima: return "floors above their beams";
    case Desvio::CantosFora: return "corners off their nodes";
    case Desvio::JuntasFora: return "joints off their points";
    case Desvio::JuntasNaGrelha: return "joints near grid crossings";
    case Desvio::PecasCurtas: return "short pieces";
    default: return "no offsets";
  }
}

// Features the generator may draw.
struct Opcoes {
  int lajesMax = 3;            // floors side by side along x
  bool juntasPertoGrelha = true;  // joints 0.5-1 mm off a grid line
  bool nervuradas = true;       // ribbed floors beside solid ones
  bool alocam = true;           // floors that only allocate their loads
  bool vigasPassamCantos = true;  // beams over several bays or on past the row's
                                  // ends, joined on or within 1 mm of a floor corner
  Desvio desvio = Desvio::Nenhum;
};

// The offsets of kind d drawn into a case, from a stream of their own (the case
// itself stays the one of its seed). The hand totals stay those of the case: every
// offset is one that the analysis brings together (a joint off a floor edge by more
// than 1 mm may stop it, naming the floor).
inline void AplicaDesvios(Caso& c, Desvio d, unsigned semente) {
  std::mt19937 g(semente * 2654435761u + unsigned(d));
  const auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const auto direccao = [&] {
    for (;;) {
      const Ponto p{U(-1, 1), U(-1, 1), U(-1, 1)};
      const double n = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
      if (n > 0.1 && n <= 1) return Ponto{p.x / n, p.y / n, p.z / n};
    }
  };
  // A size in [a, b] away from the node distance itself (0.95-1.05 mm).
  const auto tamanho = [&](double a, double b) {
    for (;;) {
      const double t = U(a, b);
      if (t < 0.00095 || t > 0.00105) return t;
    }
  };
  const auto ordena = [](Viga& v) {
    std::vector<std::pair<double, Ponto>> j;
    for (std::size_t k = 0; k < v.juntas.size(); ++k)
      j.emplace_back(v.juntas[k], k < v.foraJunta.size() ? v.foraJunta[k] : Ponto{0, 0, 0});
    std::sort(j.begin(), j.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    v.juntas.clear(), v.foraJunta.clear();
    for (const auto& [t, f] : j) v.juntas.push_back(t), v.foraJunta.push_back(f);
  };
  std::string texto;
  switch (d) {
    case Desvio::Nenhum: return;
    case Desvio::LajeAcima:
      for (Laje& l : c.lajes) l.acima = {0, 0, U(0.0001, 0.0009)};
      break;
    case Desvio::CantosFora:
      for (Laje& l : c.lajes)
        for (std::size_t k = 0; k < l.Cantos().size(); ++k) {
          const Ponto u = direccao();
          const double t = U(0.0001, 0.00095);
          l.foraCanto.push_back({u.x * t, u.y * t, u.z * t});
        }
      break;
    case Desvio::JuntasFora: {
      // One building in four has joints up to 2 mm off; the others within 1 mm.
      const double maximo = I(0, 3) == 0 ? 0.002 : 0.00095;
      for (Viga& v : c.vigas)
        for (std::size_t k = 0; k < v.juntas.size(); ++k) {
          const bool aoLongoX = std::fabs(v.a.y - v.b.y) < 1e-9;
          // Along the beam, across it in plan, up, or anywhere.
          Ponto u;
          switch (I(0, 3)) {
            case 0: u = aoLongoX ? Ponto{1, 0, 0} : Ponto{0, 1, 0}; break;
            case 1: u = aoLongoX ? Ponto{0, 1, 0} : Ponto{1, 0, 0}; break;
            case 2: u = {0, 0, 1}; break;
            default: u = direccao(); break;
          }
          const double t = tamanho(0.00005, maximo) * (I(0, 1) ? 1 : -1);
          v.foraJunta.resize(v.juntas.size(), {0, 0, 0});
          v.foraJunta[k] = {u.x * t, u.y * t, u.z * t};
          const double fora = std::hypot(aoLongoX ? u.y * t : u.x * t, u.z * t);
          if (fora > 0.001) c.podeParar = true;
        }
      break;
    }
    case Desvio::JuntasNaGrelha:
      for (Viga& v : c.vigas) {
        const bool aoLongoX = std::fabs(v.a.y - v.b.y) < 1e-9;
        const double a = aoLongoX ? v.a.x : v.a.y, b = aoLongoX ? v.b.x : v.b.y;
        const double L = std::fabs(b - a);
        const double w = std::round((std::min(a, b) + U(0, L)) / c.delta) * c.delta +
                         tamanho(0.00005, 0.002) * (I(0, 1) ? 1 : -1);
        const double t = std::fabs(w - a);
        if (!(t > 0.05 && t < L - 0.05) ||
            std::any_of(v.juntas.begin(), v.juntas.end(), [&](double x) { return std::fabs(x - t) < 0.003; }))
          continue;
        v.foraJunta.resize(v.juntas.size(), {0, 0, 0});
        v.juntas.push_back(t);
        v.foraJunta.push_back({0, 0, 0});
        ordena(v);
      }
      break;
    case Desvio::PecasCurtas:
      for (Viga& v : c.vigas) {
        if (I(0, 1) == 0) continue;
        const double L = Caso::Norma3(v.a, v.b);
        const double curta = U(0.0001, 0.00095);
        // Beside a joint, a floor corner the beam ends on, or anywhere along it.
        double t;
        switch (I(0, 2)) {
          case 0: t = v.juntas.empty() ? U(0.1, L - 0.1) : v.juntas[std::size_t(I(0, int(v.juntas.size()) - 1))] + curta; break;
          case 1: t = I(0, 1) ? curta : L - curta; break;
          default: t = U(0.1, L - 0.1); break;
        }
        if (!(t > 0 && t < L) ||
            std::any_of(v.juntas.begin(), v.juntas.end(), [&](double x) { return std::fabs(x - t) < 0.00005; }))
          continue;
        v.foraJunta.resize(v.juntas.size(), {0, 0, 0});
        v.juntas.push_back(t);
        v.foraJunta.push_back({0, 0, 0});
        if (I(0, 1) == 0 && t > 0.1 && t < L - 0.1) {  // a second short piece beside it
          v.juntas.push_back(t + curta);
          v.foraJunta.push_back({0, 0, 0});
        }
        ordena(v);
      }
      break;
  }
  c.descricao += std::string("; ") + NomeDesvio(d);
}

// A case from a seed: floors of 1-6 m placed at random offsets from the grid (or
// with an edge on a grid line), one-way, two-way or ribbed, some allocating; every
// beam whole or in two or three pieces, joined on, near or off the grid lines, and
// beams running past floor corners (over two bays, or on to a column beyond the
// row) joined on a corner or less than 1 mm off it.
inline Caso GeraCaso(unsigned semente, const Opcoes& o = {}) {
  std::mt19937 g(semente);
  const auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  Caso c;
  const double deltas[] = {0.5, 0.6, 0.7, 0.75, 0.4};
  c.delta = deltas[I(0, 4)];
  c.procuraOk = I(0, 1) == 1;
  // A coordinate off the grid by at least 2 cm, or on a grid line.
  const auto coordenada = [&](double perto) {
    if (I(0, 3) == 0) return std::round(perto / c.delta) * c.delta;
    for (;;) {
      const double x = std::round((perto + U(-c.delta, c.delta)) * 1000) / 1000;
      const double r = std::fabs(x / c.delta - std::round(x / c.delta)) * c.delta;
      if (r > 0.02) return x;
    }
  };
  const int n = I(1, o.lajesMax);
  const double y0 = coordenada(U(-5, 5));
  const double y1 = coordenada(y0 + U(1.2, 6));
  std::vector<double> xs = {coordenada(U(-5, 5))};
  for (int k = 0; k < n; ++k) {
    double x = coordenada(xs.back() + U(1.2, 6));
    while (x < xs.back() + 1.0) x = coordenada(x + 0.5);
    xs.push_back(x);
  }
  for (int k = 0; k < n; ++k) {
    Laje l;
    l.nome = "L" + std::to_string(k + 1);
    l.x0 = xs[std::size_t(k)], l.x1 = xs[std::size_t(k) + 1], l.y0 = y0, l.y1 = y1;
    const int tipo = I(0, 9);
    if (o.alocam && tipo == 0) {
      l.aloca = true;
    } else if (o.nervuradas && tipo <= 2) {
      l.nervurada = true;
      l.malha = 1;
      l.troca = I(0, 1) == 1;
    } else {
      l.malha = I(1, 2);
      l.troca = l.malha == 1 && I(0, 1) == 1;
    }
    l.peso = std::round(U(2, 7) * 10) / 10;
    l.viva = std::round(U(1, 5) * 10) / 10;
    c.lajes.push_back(l);
    c.descricao += l.nome + (l.aloca ? " allocating" : l.nervurada ? " ribbed" : l.malha == 2 ? " two-way" : " one-way") +
                   (l.troca ? " (along x)" : "") + " [" + std::to_string(l.x0) + "," + std::to_string(l.x1) + "]x[" +
                   std::to_string(y0) + "," + std::to_string(y1) + "]; ";
  }
  for (double x : xs)
    for (double y : {y0, y1}) c.pilares.push_back({x, y, H});
  // Joints: on a grid line, 0.5-1 mm off one, or well off (at least 5 cm from the
  // beam's ends); on a floor corner the beam runs past, or 0.1-1 mm off it.
  // `cantos`: the abscissas from a of the floor corners inside the beam.
  const auto juntas = [&](const Ponto& a, const Ponto& b, const std::vector<double>& cantos) {
    std::vector<double> j;
    const double L = Caso::Norma3(a, b);
    const bool aoLongoX = std::fabs(a.y - b.y) < 1e-9;
    const double inicio = aoLongoX ? a.x : a.y;
    const double sentido = (aoLongoX ? b.x - a.x : b.y - a.y) > 0 ? 1.0 : -1.0;
    const int pecas = I(0, 3) == 0 ? 1 : I(2, 3);
    for (int p = 1; p < pecas; ++p) {
      const double s = U(0, L);
      double w = inicio + sentido * s;
      double t;
      if (!cantos.empty() && I(0, 1) == 0) {
        // Beside a corner the beam runs past: on it, or off it by less than a node.
        t = cantos[std::size_t(I(0, int(cantos.size()) - 1))];
        if (I(0, 2) > 0) t += (I(0, 1) ? 1 : -1) * U(0.0001, 0.001);
      } else {
        switch (I(0, o.juntasPertoGrelha ? 2 : 1)) {
          case 0: w = std::round(w / c.delta) * c.delta; break;
          case 1: w = std::round(w * 1000) / 1000; break;
          default: w = std::round(w / c.delta) * c.delta + (I(0, 1) ? 1 : -1) * U(0.0005, 0.001); break;
        }
        t = (w - inicio) * sentido;
      }
      if (t > 0.05 && t < L - 0.05 && std::all_of(j.begin(), j.end(), [&](double x) { return std::fabs(t - x) > 0.05; }))
        j.push_back(t);
    }
    std::sort(j.begin(), j.end());
    return j;
  };
  // A line of beams through the points `nos` (abscissas along it, ascending; those
  // from index `primeiro` to `ultimo` are floor corners): one beam per stretch, or,
  // with beams past the corners, beams over several stretches, each running past the
  // corners between its ends. `ponto` gives the point at an abscissa.
  const auto linha = [&](const std::vector<double>& nos, std::size_t primeiro, std::size_t ultimo, auto ponto) {
    for (std::size_t k = 0; k + 1 < nos.size();) {
      std::size_t m = k + 1;
      if (o.vigasPassamCantos && I(0, 1) == 0) m = std::size_t(I(int(k) + 1, int(nos.size()) - 1));
      Viga v{ponto(nos[k]), ponto(nos[m]), {}};
      std::vector<double> cantos;
      for (std::size_t q = k + 1; q < m; ++q)
        if (q >= primeiro && q <= ultimo) cantos.push_back(nos[q] - nos[k]);
      const bool inverte = I(0, 1) == 1;
      if (inverte) {
        std::swap(v.a, v.b);
        for (double& t : cantos) t = nos[m] - nos[k] - t;
      }
      v.juntas = juntas(v.a, v.b, cantos);
      c.vigas.push_back(v);
      k = m;
    }
  };
  // A beam past the row's end: on to a column 1-3 m beyond.
  const auto alem = [&](std::vector<double>& nos, std::size_t& primeiro, std::size_t& ultimo, auto ponto) {
    if (!o.vigasPassamCantos) return;
    if (I(0, 3) == 0) {
      nos.insert(nos.begin(), coordenada(nos.front() - U(1.2, 3)));
      ++primeiro, ++ultimo;
      c.pilares.push_back(ponto(nos.front()));
    }
    if (I(0, 3) == 0) {
      nos.push_back(coordenada(nos.back() + U(1.2, 3)));
      c.pilares.push_back(ponto(nos.back()));
    }
  };
  for (double x : xs) {
    std::vector<double> nos = {y0, y1};
    std::size_t primeiro = 0, ultimo = 1;
    const auto ponto = [&](double y) { return Ponto{x, y, H}; };
    alem(nos, primeiro, ultimo, ponto);
    linha(nos, primeiro, ultimo, ponto);
  }
  for (double y : {y0, y1}) {
    std::vector<double> nos = xs;
    std::size_t primeiro = 0, ultimo = xs.size() - 1;
    const auto ponto = [&](double x) { return Ponto{x, y, H}; };
    alem(nos, primeiro, ultimo, ponto);
    linha(nos, primeiro, ultimo, ponto);
  }
  for (const Viga& v : c.vigas) {
    c.descricao += "beam (" + std::to_string(v.a.x) + "," + std::to_string(v.a.y) + ")-(" + std::to_string(v.b.x) + "," +
                   std::to_string(v.b.y) + ")";
    if (!v.juntas.empty()) c.descricao += " joined at";
    for (double t : v.juntas) c.descricao += " " + std::to_string(t);
    c.descricao += "; ";
  }
  c.descricao += "delta " + std::to_string(c.delta) + (c.procuraOk ? ", search OK" : ", search Cancel");
  AplicaDesvios(c, o.desvio, semente);
  return c;
}

}  // namespace gera_lajes
