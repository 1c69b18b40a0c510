// Seeded floors for the floor-division tests: rectangular floors side by side on
// columns and edge beams, placed anywhere on the plan, their beams drawn whole or
// in pieces (and, asked for, the other shapes, kinds, slopes and loads users draw),
// with the hand totals of what they weigh and carry; and the boxes of a user who
// answers every question OK (or the search for unconnected bars as told) and the
// spacing prompt with a given value.
#pragma once

#include "properties/core/TiposLaje.h"
#include "support/ModeloTeste.h"
#include "workspace/core/Caixas.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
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
  // Its kind as stored ("" for solid, or the ribbed test product when nervurada)
  // with the product and the values the product puts in the floor's boxes.
  std::string tipo, produto;
  double h = 0.2, ei = 6000, e = 3.0e7;
  // A live pressure varying linearly from q1 at Q1 to q2 at Q2 (else viva all over).
  bool varia = false;
  Ponto Q1{0, 0, 0}, Q2{0, 0, 0};
  double q1 = 0, q2 = 0;
  double Pressao(const Ponto& X) const {
    if (!varia) return viva;
    const Ponto d{Q2.x - Q1.x, Q2.y - Q1.y, Q2.z - Q1.z};
    const double t = ((X.x - Q1.x) * d.x + (X.y - Q1.y) * d.y + (X.z - Q1.z) * d.z) / (d.x * d.x + d.y * d.y + d.z * d.z);
    return q1 + (q2 - q1) * t;
  }
  // The live pressure over the floor on average: at the centroid (the plan's, the
  // pressure not varying up).
  double PressaoMedia() const {
    if (!varia) return viva;
    const std::vector<Ponto> c = Cantos();
    double a = 0, cx = 0, cy = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Ponto& p = c[i];
      const Ponto& q = c[(i + 1) % c.size()];
      const double k = p.x * q.y - q.x * p.y;
      a += k, cx += (p.x + q.x) * k, cy += (p.y + q.y) * k;
    }
    return Pressao({cx / (3 * a), cy / (3 * a), Q1.z});
  }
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
  // What the shapes' generator drew (the rows of rectangles unless it ran).
  std::string forma = "rectangles";
  // Loads at nodes: at a column's top or base, or at the joint of a beam in pieces
  // (viga >= 0: the joint at abscissa junta of that beam, where it is drawn).
  struct CargaNo {
    Ponto p;
    int viga = -1;
    double junta = 0;
    double F[7] = {0, 0, 0, 0, 0, 0, 0};  // Fx, Fy, Fz, Mx, My, Mz from F[1]
    bool viva = false;
  };
  std::vector<CargaNo> pontuais;
  // By hand: the dead weight (columns, beams, floors, dead nodal loads) and the live
  // load, downwards (a floor's live pressure acts across it: on a sloped floor its
  // plan area carries it downwards).
  double Peso() const {
    double p = 0;
    for (const Ponto& c : pilares) p += APilar * Gama * c.z;
    for (const Viga& v : vigas) p += Comprimento(v) * AViga * Gama;
    for (const Laje& l : lajes) p += l.Area() * l.peso;
    for (const CargaNo& n : pontuais)
      if (!n.viva) p -= n.F[3];
    return p;
  }
  double Viva() const {
    double q = 0;
    for (const Laje& l : lajes) q += l.AreaPlanta() * l.PressaoMedia();
    for (const CargaNo& n : pontuais)
      if (n.viva) q -= n.F[3];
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
  for (std::size_t i = 0; i < c.pontuais.size(); ++i) {
    const Caso::CargaNo& n = c.pontuais[i];
    Ponto p = n.p;
    if (n.viga >= 0) {
      // At the joint where it is drawn (its offset, if any, included).
      const Viga& v = c.vigas[std::size_t(n.viga)];
      const double L = Caso::Norma3(v.a, v.b);
      p = {v.a.x + (v.b.x - v.a.x) * n.junta / L, v.a.y + (v.b.y - v.a.y) * n.junta / L,
           v.a.z + (v.b.z - v.a.z) * n.junta / L};
      for (std::size_t k = 0; k < v.juntas.size() && k < v.foraJunta.size(); ++k)
        if (v.juntas[k] == n.junta) p = {p.x + v.foraJunta[k].x, p.y + v.foraJunta[k].y, p.z + v.foraJunta[k].z};
    }
    Apontar r = RegistoModelo(Pontual, p, p, ("N" + std::to_string(i + 1)).c_str());
    r.Texto[2] = n.viva ? "Live" : "Dead";
    for (int k = 1; k <= 6; ++k) r.Int[k] = n.F[k];
    Poe(r);
  }
  for (const Laje& l : c.lajes) {
    const std::vector<Ponto> cantos = l.CantosDesenhados();
    for (std::size_t i = 0; i < cantos.size(); ++i) {
      Apontar e = RegistoModelo(Lajes, cantos[i], cantos[(i + 1) % cantos.size()], l.nome.c_str());
      if (i == 0) {
        e.Int[1] = l.h, e.Int[2] = l.malha, e.Int[3] = 1, e.Int[4] = l.troca ? 1 : 0, e.Int[5] = l.peso;
        e.Int[6] = 1, e.Int[7] = l.ei, e.Int[8] = l.e, e.Int[11] = 400, e.Int[12] = 20;
        if (!l.tipo.empty()) {
          e.Texto[3] = l.tipo.c_str();
          e.Texto[4] = l.produto.c_str();
        } else {
          e.Texto[3] = l.nervurada ? "Nervurada" : "Maciça";
          e.Texto[4] = l.nervurada ? "BP 20x40x20" : "";
        }
        e.Texto[5] = l.aloca ? "1" : "0";
      }
      Poe(e);
    }
    Apontar q = RegistoModelo(CargasLaje, l.varia ? l.Q1 : cantos[0], l.varia ? l.Q2 : cantos[2], l.nome.c_str());
    q.Texto[2] = Strng(("Q" + l.nome).c_str());
    q.Texto[3] = "Live";
    q.Int[1] = l.varia ? l.q1 : l.viva;
    q.Int[2] = l.varia ? l.q2 : l.viva;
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
  bool vigasAtravessam = true;  // a beam across the floors on (or between) grid lines,
                                // running out past an edge (or both) to a column beyond
  Desvio desvio = Desvio::Nenhum;
  // The other shapes, kinds, slopes and loads (Formas), from a stream of their own.
  bool formas = false;
};

// A beam level and along x or y.
inline bool Recta(const Viga& v) {
  return v.a.z == v.b.z && (std::fabs(v.a.y - v.b.y) < 1e-9 || std::fabs(v.a.x - v.b.x) < 1e-9);
}
inline Ponto Direccao(const Viga& v) {
  const double L = Caso::Norma3(v.a, v.b);
  return {(v.b.x - v.a.x) / L, (v.b.y - v.a.y) / L, (v.b.z - v.a.z) / L};
}
// The abscissas from a (along the beam) at which a beam crosses, in plan, the grid
// lines x = k delta and y = k delta.
inline std::vector<double> CruzamentosGrelha(const Viga& v, double delta) {
  std::vector<double> t;
  const double L = Caso::Norma3(v.a, v.b);
  for (const auto& [a, b] : {std::pair{v.a.x, v.b.x}, std::pair{v.a.y, v.b.y}}) {
    if (std::fabs(b - a) < 1e-9) continue;
    for (double k = std::ceil(std::min(a, b) / delta); k * delta <= std::max(a, b); k += 1)
      t.push_back((k * delta - a) / (b - a) * L);
  }
  std::sort(t.begin(), t.end());
  return t;
}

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
          const bool recta = Recta(v);
          const bool aoLongoX = std::fabs(v.a.y - v.b.y) < 1e-9;
          const Ponto d = Direccao(v);
          const double hd = std::hypot(d.x, d.y);
          // Along the beam, across it in plan, up, or anywhere.
          Ponto u;
          switch (I(0, 3)) {
            case 0: u = !recta ? d : aoLongoX ? Ponto{1, 0, 0} : Ponto{0, 1, 0}; break;
            case 1: u = !recta ? Ponto{-d.y / hd, d.x / hd, 0} : aoLongoX ? Ponto{0, 1, 0} : Ponto{1, 0, 0}; break;
            case 2: u = {0, 0, 1}; break;
            default: u = direccao(); break;
          }
          const double t = tamanho(0.00005, maximo) * (I(0, 1) ? 1 : -1);
          v.foraJunta.resize(v.juntas.size(), {0, 0, 0});
          v.foraJunta[k] = {u.x * t, u.y * t, u.z * t};
          // How far off the beam's line: what is not along it.
          const double ao = (u.x * d.x + u.y * d.y + u.z * d.z) * t;
          const double fora = std::sqrt(std::max(0.0, t * t - ao * ao));
          if (fora > 0.001) c.podeParar = true;
        }
      break;
    }
    case Desvio::JuntasNaGrelha:
      for (Viga& v : c.vigas) {
        const double L = Caso::Norma3(v.a, v.b);
        double t;
        if (Recta(v)) {
          const bool aoLongoX = std::fabs(v.a.y - v.b.y) < 1e-9;
          const double a = aoLongoX ? v.a.x : v.a.y, b = aoLongoX ? v.b.x : v.b.y;
          const double w = std::round((std::min(a, b) + U(0, L)) / c.delta) * c.delta +
                           tamanho(0.00005, 0.002) * (I(0, 1) ? 1 : -1);
          t = std::fabs(w - a);
        } else {
          // A crossing of the beam (in plan) with a grid line, and off it along.
          const std::vector<double> x = CruzamentosGrelha(v, c.delta);
          if (x.empty()) continue;
          t = x[std::size_t(I(0, int(x.size()) - 1))] + tamanho(0.00005, 0.002) * (I(0, 1) ? 1 : -1);
        }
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

// The floors users draw besides rows of rectangles, from a stream of their own (the
// rows a seed drew before stay as they were, when it keeps them): L, T and U floors,
// skew quadrilaterals (edges at 30-60 degrees, one or two sharing an edge), 2 x 2
// floors round a column; about a third on a sloped plane z = H + a x + b y (columns
// of the height there); solid, ribbed, joist, double joist, steel deck and
// allocating floors with catalogue values; live pressures varying linearly on
// floors of square corners; loads at column tops, column bases and beam joints.
inline void Formas(Caso& c, unsigned semente) {
  std::seed_seq sementes{semente, 77u};
  std::mt19937 g(sementes);
  const auto U = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const double D = c.delta;
  const auto coordenada = [&](double perto) {
    if (I(0, 3) == 0) return std::round(perto / D) * D;
    for (;;) {
      const double x = std::round((perto + U(-D, D)) * 1000) / 1000;
      const double r = std::fabs(x / D - std::round(x / D)) * D;
      if (r > 0.02) return x;
    }
  };
  const auto eixo = [&](std::size_t n) {
    std::vector<double> v = {coordenada(U(-5, 5))};
    while (v.size() < n) {
      double x = coordenada(v.back() + U(1.2, 5));
      while (x < v.back() + 1.2) x = coordenada(x + 0.5);
      v.push_back(x);
    }
    return v;
  };
  const int forma = I(0, 5);
  static const char* const nomesForma[] = {"rectangles", "L floor", "T floor", "U floor", "skew floor(s)",
                                          "2 x 2 floors round a column"};
  std::string texto = std::string("; ") + nomesForma[forma];
  if (forma != 0) c.descricao = "delta " + std::to_string(D) + (c.procuraOk ? ", search OK" : ", search Cancel");
  // The new shapes: outlines in plan, lines of beams (points in order along each,
  // the beams' ends at the first and last), columns.
  std::vector<std::vector<Ponto>> contornos;
  std::vector<std::vector<Ponto>> linhas;
  // Whether a point of the plan lies inside one of the outlines (or on one).
  const auto dentro = [&](const Ponto& p) {
    for (const auto& c : contornos) {
      bool in = false;
      for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const Ponto &a = c[i], &b = c[j];
        const double cruz = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const double l = std::hypot(b.x - a.x, b.y - a.y);
        if (std::fabs(cruz) / l < 0.05 && (p.x - a.x) * (p.x - b.x) + (p.y - a.y) * (p.y - b.y) <= 0) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
      }
      if (in) return true;
    }
    return false;
  };
  const auto prolonga = [&](std::vector<Ponto>& linha) {
    // On past an end to a column 1.2-3 m beyond, where it runs outside the floors.
    for (int lado = 0; lado < 2; ++lado) {
      if (I(0, 4) != 0) continue;
      const Ponto a = lado ? linha[linha.size() - 2] : linha[1], b = lado ? linha.back() : linha.front();
      const double L = std::hypot(b.x - a.x, b.y - a.y), s = U(1.2, 3);
      const Ponto e{b.x + (b.x - a.x) / L * s, b.y + (b.y - a.y) / L * s, H};
      // Outside the floors and away from the other lines of beams.
      const auto longe = [&](const Ponto& p) {
        for (const auto& l : linhas)
          for (std::size_t k = 0; k + 1 < l.size(); ++k) {
            const Ponto &A = l[k], &B = l[k + 1];
            const double lx = B.x - A.x, ly = B.y - A.y;
            const double t = std::clamp(((p.x - A.x) * lx + (p.y - A.y) * ly) / (lx * lx + ly * ly), 0.0, 1.0);
            if (std::hypot(A.x + lx * t - p.x, A.y + ly * t - p.y) < 0.1) return false;
          }
        return true;
      };
      bool fora = true;
      for (double f : {0.1, 0.25, 0.5, 0.75, 1.0}) {
        const Ponto p{b.x + (e.x - b.x) * f, b.y + (e.y - b.y) * f, H};
        fora = fora && !dentro(p) && longe(p);
      }
      if (!fora) continue;
      if (lado) linha.push_back(e);
      else linha.insert(linha.begin(), e);
    }
  };
  if (forma >= 1 && forma <= 3) {
    const std::vector<double> X = eixo(forma == 1 ? 3 : 4), Y = eixo(3);
    std::vector<std::pair<int, int>> v;
    if (forma == 1) v = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    if (forma == 2) v = {{1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 2}, {0, 2}, {0, 1}, {1, 1}};
    if (forma == 3) v = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const bool vira = I(0, 1) == 1, espelha = I(0, 1) == 1;
    std::vector<Ponto> p;
    for (auto [i, j] : v) {
      double x = X[std::size_t(i)], y = Y[std::size_t(j)];
      if (espelha) y = Y.front() + Y.back() - y;
      if (vira) std::swap(x, y);
      p.push_back({x, y, H});
    }
    contornos.push_back(p);
  } else if (forma == 4) {
    const double phi = I(0, 1) ? 0.0 : (I(0, 1) ? 1 : -1) * U(30, 60) * std::numbers::pi / 180;
    for (;;) {
      const Ponto P0{coordenada(U(-5, 5)), coordenada(U(-5, 5)), H};
      const double a = U(2.5, 6);
      const auto angulo = [&] { return (I(0, 1) ? U(30, 60) : U(120, 150)) * std::numbers::pi / 180; };
      const double t0 = angulo(), t1 = angulo(), h0 = U(2, 5), h1 = I(0, 1) ? h0 : U(2, 5);
      const auto roda = [&](double u, double w) {
        return Ponto{P0.x + u * std::cos(phi) - w * std::sin(phi), P0.y + u * std::sin(phi) + w * std::cos(phi), H};
      };
      std::vector<Ponto> p = {roda(0, 0), roda(a, 0), roda(a + h1 / std::tan(t1), h1), roda(h0 / std::tan(t0), h0)};
      // Convex, edges of 1 m at least, corners of 25 degrees at least.
      bool boa = true;
      for (std::size_t i = 0; i < 4; ++i) {
        const Ponto &A = p[i], &B = p[(i + 1) % 4], &C = p[(i + 2) % 4];
        const double ux = B.x - A.x, uy = B.y - A.y, wx = C.x - B.x, wy = C.y - B.y;
        const double lu = std::hypot(ux, uy), lw = std::hypot(wx, wy);
        const double seno = (ux * wy - uy * wx) / (lu * lw);
        if (lu < 1 || seno < std::sin(25 * std::numbers::pi / 180)) boa = false;
      }
      if (!boa) continue;
      contornos.push_back(p);
      if (I(0, 1) == 0) {
        // A second floor on the other side of the edge P1-P2.
        const double a2 = U(2, 5);
        const Ponto e{std::cos(phi) * a2, std::sin(phi) * a2, 0};
        contornos.push_back({p[1], {p[1].x + e.x, p[1].y + e.y, H}, {p[2].x + e.x, p[2].y + e.y, H}, p[2]});
      }
      break;
    }
  } else if (forma == 5) {
    const std::vector<double> X = eixo(3), Y = eixo(3);
    for (std::size_t i = 0; i < 2; ++i)
      for (std::size_t j = 0; j < 2; ++j)
        contornos.push_back({{X[i], Y[j], H}, {X[i + 1], Y[j], H}, {X[i + 1], Y[j + 1], H}, {X[i], Y[j + 1], H}});
    for (double x : X) {
      linhas.push_back({{x, Y[0], H}, {x, Y[1], H}, {x, Y[2], H}});
      prolonga(linhas.back());
    }
    for (double y : Y) {
      linhas.push_back({{X[0], y, H}, {X[1], y, H}, {X[2], y, H}});
      prolonga(linhas.back());
    }
  }
  if (forma >= 1 && forma <= 4) {
    // Every edge once (the edge two floors share too).
    for (std::size_t f = 0; f < contornos.size(); ++f)
      for (std::size_t i = 0; i < contornos[f].size(); ++i) {
        const Ponto a = contornos[f][i], b = contornos[f][(i + 1) % contornos[f].size()];
        if (f == 1 && i == 3) continue;  // the edge P2-P1 of the first
        linhas.push_back({a, b});
        prolonga(linhas.back());
      }
  }
  if (forma != 0) {
    c.vigas.clear();
    c.pilares.clear();
    const std::vector<Laje> antes = c.lajes;
    c.lajes.clear();
    for (std::size_t f = 0; f < contornos.size(); ++f) {
      Laje l = antes[f % antes.size()];
      l.nome = "L" + std::to_string(f + 1);
      std::vector<Ponto> p = contornos[f];
      if (I(0, 1)) std::reverse(p.begin(), p.end());
      std::rotate(p.begin(), p.begin() + I(0, int(p.size()) - 1), p.end());
      l.contorno = p;
      l.viva = std::round(U(1, 5) * 10) / 10;
      c.lajes.push_back(l);
    }
    // Columns at the floor corners and the lines' far ends (one in six left out).
    const auto pilar = [&](const Ponto& p) {
      for (const Ponto& q : c.pilares)
        if (std::hypot(q.x - p.x, q.y - p.y) < 1e-9) return;
      c.pilares.push_back(p);
    };
    if (forma == 5) pilar(contornos[0][2]);  // the column the four floors meet round
    for (const auto& p : contornos)
      for (const Ponto& q : p)
        if (c.pilares.empty() || I(0, 5) > 0) pilar(q);
    for (const auto& l : linhas) pilar(l.front()), pilar(l.back());
  }
  // The slope.
  if (I(0, 2) == 0) {
    double a = 0, b = 0;
    switch (I(0, 2)) {
      case 0: a = (I(0, 1) ? 1 : -1) * U(0.05, 0.25); break;
      case 1: b = (I(0, 1) ? 1 : -1) * U(0.05, 0.25); break;
      default: a = (I(0, 1) ? 1 : -1) * U(0.05, 0.2), b = (I(0, 1) ? 1 : -1) * U(0.05, 0.2); break;
    }
    double xc = 0, yc = 0;
    for (const Ponto& p : c.pilares) xc += p.x / double(c.pilares.size()), yc += p.y / double(c.pilares.size());
    const auto z = [&](Ponto p) { return Ponto{p.x, p.y, H + a * (p.x - xc) + b * (p.y - yc)}; };
    for (Ponto& p : c.pilares) p = z(p);
    for (auto& l : linhas)
      for (Ponto& p : l) p = z(p);
    for (Laje& l : c.lajes) {
      std::vector<Ponto> p = l.Cantos();
      for (Ponto& q : p) q = z(q);
      l.contorno = p;
    }
    for (Viga& v : c.vigas) {
      // The joints where they were in plan.
      const double L = Caso::Norma3(v.a, v.b);
      v.a = z(v.a), v.b = z(v.b);
      for (double& t : v.juntas) t *= Caso::Norma3(v.a, v.b) / L;
    }
    char s[96];
    std::snprintf(s, sizeof s, "; sloped z = 3 %+.4f (x - %.4f) %+.4f (y - %.4f)", a, xc, b, yc);
    texto += s;
  }
  // The beams of the new shapes: along each line one beam per stretch or beams over
  // several, each in 1-4 pieces joined on grid crossings, 0.5-1 mm off them, at
  // points typed to the mm, or on a floor corner it runs past or 0.1-1 mm off it.
  const auto juntas = [&](const Ponto& a, const Ponto& b, const std::vector<double>& cantos) {
    std::vector<double> j;
    const double L = Caso::Norma3(a, b);
    const std::vector<double> cruz = CruzamentosGrelha(Viga{a, b, {}}, D);
    const auto cruzamento = [&] { return cruz.empty() ? U(0, L) : cruz[std::size_t(I(0, int(cruz.size()) - 1))]; };
    const int pecas = I(0, 3) == 0 ? 1 : I(2, 4);
    for (int p = 1; p < pecas; ++p) {
      double t;
      if (!cantos.empty() && I(0, 1) == 0) {
        t = cantos[std::size_t(I(0, int(cantos.size()) - 1))];
        if (I(0, 2) > 0) t += (I(0, 1) ? 1 : -1) * U(0.0001, 0.001);
      } else {
        switch (I(0, 2)) {
          case 0: t = cruzamento(); break;
          case 1: t = std::round(U(0, L) * 1000) / 1000; break;
          default: t = cruzamento() + (I(0, 1) ? 1 : -1) * U(0.0005, 0.001); break;
        }
      }
      if (t > 0.05 && t < L - 0.05 && std::all_of(j.begin(), j.end(), [&](double x) { return std::fabs(t - x) > 0.05; }))
        j.push_back(t);
    }
    std::sort(j.begin(), j.end());
    return j;
  };
  for (const auto& l : linhas)
    for (std::size_t k = 0; k + 1 < l.size();) {
      const std::size_t m = I(0, 1) == 0 ? std::size_t(I(int(k) + 1, int(l.size()) - 1)) : k + 1;
      Viga v{l[k], l[m], {}};
      std::vector<double> cantos;
      for (std::size_t q = k + 1; q < m; ++q) cantos.push_back(Caso::Norma3(l[k], l[q]));
      if (I(0, 1)) {
        std::swap(v.a, v.b);
        for (double& t : cantos) t = Caso::Norma3(v.a, v.b) - t;
      }
      v.juntas = juntas(v.a, v.b, cantos);
      c.vigas.push_back(v);
      k = m;
    }
  for (const Viga& v : c.vigas)
    if (forma != 0) {
      texto += "; beam " + PontoCurto(v.a) + " - " + PontoCurto(v.b);
      for (double t : v.juntas) texto += (t == v.juntas.front() ? " joined at " : " ") + std::to_string(t);
    }
  for (const Laje& l : c.lajes)
    if (forma != 0) {
      texto += "; " + l.nome + " on";
      for (const Ponto& p : l.Cantos()) texto += " " + PontoCurto(p);
    }
  // The kinds (every floor of a new shape, and of half the rows of rectangles).
  const auto produto = [&](Laje& l, const char* ecra, const char* interno) {
    const QStringList nomes = ProdutosDoTipo(QString::fromUtf8(ecra));
    const ProdutoLaje* p = ProcuraProdutoLaje(nomes[I(0, int(nomes.size()) - 1)]);
    l.tipo = interno, l.produto = p->nome;
    l.h = p->h, l.malha = int(p->direccoes), l.peso = p->peso, l.ei = p->absoluto ? p->rigidez : p->rigidez * l.e;
  };
  const bool tipos = forma != 0 || I(0, 1) == 0;
  for (Laje& l : c.lajes) {
    if (tipos) {
      l.nervurada = l.aloca = l.troca = false;
      l.tipo.clear(), l.produto.clear();
      l.h = 0.2, l.ei = 6000, l.e = 3.0e7;
      l.peso = std::round(U(2, 7) * 10) / 10;
      switch (I(0, 7)) {
        case 0:
        case 1: l.malha = 2; break;
        case 2: l.malha = 1, l.troca = I(0, 1) == 1; break;
        case 3:
          if (I(0, 1)) produto(l, "One Sided Rib Block", "Nervurada Bloco Perdido");
          else produto(l, "One Sided Rib No Block", "Nervurada Bloco Amovivel");
          break;
        case 4: produto(l, "One Sided Prestressed", "Vigota Simples"), l.troca = I(0, 1) == 1; break;
        case 5: produto(l, "Double One Sided Prestressed", "Vigota Dupla"), l.troca = I(0, 1) == 1; break;
        case 6:
          l.tipo = "Chapa Metalica", l.h = 0.12, l.e = 2.1e8, l.ei = std::round(U(2000, 9000));
          l.malha = I(1, 2), l.troca = l.malha == 1 && I(0, 1) == 1, l.peso = std::round(U(1.8, 3) * 10) / 10;
          break;
        default: l.aloca = true, l.malha = I(1, 2); break;
      }
    }
    // A pressure varying across the floor, from its least to its most (floors of
    // square corners: the strips then add up to it exactly).
    if (forma != 4 && I(0, 1) == 0) {
      const double ang = U(0, 2 * std::numbers::pi);
      const Ponto d{std::cos(ang), std::sin(ang), 0};
      const std::vector<Ponto> p = l.Cantos();
      double smin = 1e18, smax = -1e18;
      for (const Ponto& q : p) smin = std::min(smin, q.x * d.x + q.y * d.y), smax = std::max(smax, q.x * d.x + q.y * d.y);
      l.varia = true;
      l.Q1 = {d.x * smin, d.y * smin, p[0].z};
      l.Q2 = {d.x * smax, d.y * smax, p[0].z};
      l.q1 = std::round(U(0.5, 6) * 10) / 10, l.q2 = std::round(U(0.5, 6) * 10) / 10;
    }
    texto += "; " + l.nome + " " + (l.aloca ? "allocating " : "") + (l.tipo.empty() ? (l.nervurada ? "ribbed" : "solid") : l.tipo) +
             " " + l.produto + (l.malha == 2 ? " two-way" : " one-way") + (l.troca ? " (other direction)" : "") +
             (l.varia ? " varying" : "");
  }
  // Loads at nodes.
  for (int n = I(0, 3); n > 0; --n) {
    Caso::CargaNo q;
    const Ponto p = c.pilares[std::size_t(I(0, int(c.pilares.size()) - 1))];
    std::vector<std::pair<int, double>> juntasVigas;
    for (std::size_t k = 0; k < c.vigas.size(); ++k)
      for (double t : c.vigas[k].juntas) juntasVigas.emplace_back(int(k), t);
    switch (I(0, 2)) {
      case 0: q.p = p; break;
      case 1: q.p = {p.x, p.y, 0}; break;
      default:
        if (juntasVigas.empty()) {
          q.p = p;
        } else {
          const auto [k, t] = juntasVigas[std::size_t(I(0, int(juntasVigas.size()) - 1))];
          q.viga = k, q.junta = t;
        }
        break;
    }
    q.F[3] = -std::round(U(2, 40));
    if (I(0, 1)) q.F[1] = std::round(U(-5, 5)), q.F[2] = std::round(U(-5, 5));
    if (I(0, 3) == 0) q.F[4] = std::round(U(-5, 5)), q.F[6] = std::round(U(-5, 5));
    q.viva = I(0, 1) == 1;
    c.pontuais.push_back(q);
    texto += "; nodal load " + std::to_string(q.F[3]) + (q.viga >= 0 ? " at a beam joint" : q.p.z == 0 ? " at a base" : " at a column top");
  }
  c.forma = std::string(nomesForma[forma]) + (texto.find("sloped") != std::string::npos ? ", sloped" : "");
  c.descricao += texto;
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
  // A beam across the floors, from a stream of its own (the rows above stay those of
  // the seed): in a third of the seeds, along y inside one floor or along x through
  // the row, on a grid line or between two, from a floor edge (or a column before it)
  // out past the far edge to a column 1.2-3 m beyond.
  if (o.vigasAtravessam) {
    std::seed_seq sementes{semente, 78u};
    std::mt19937 h(sementes);
    const auto Uh = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(h); };
    const auto Ih = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(h); };
    // A position inside (a, b), at least 0.1 m from both: on a grid line or at least
    // 2 cm off one (nan when none fits).
    const auto dentro = [&](double a, double b) -> double {
      std::vector<double> linhas;
      for (double k = std::ceil((a + 0.1) / c.delta); k * c.delta < b - 0.1; ++k) linhas.push_back(k * c.delta);
      if (!linhas.empty() && Ih(0, 2) > 0) return linhas[std::size_t(Ih(0, int(linhas.size()) - 1))];
      for (int tentativa = 0; tentativa < 20; ++tentativa) {
        const double x = std::round(Uh(a + 0.1, b - 0.1) * 1000) / 1000;
        if (std::fabs(x / c.delta - std::round(x / c.delta)) * c.delta > 0.02) return x;
      }
      return NAN;
    };
    if (Ih(0, 2) == 0) {
      const bool aoLongoY = Ih(0, 1) == 0;
      const std::size_t k = std::size_t(Ih(0, n - 1));
      const double w = aoLongoY ? dentro(xs[k], xs[k + 1]) : dentro(y0, y1);
      if (std::isfinite(w)) {
        const double ini = aoLongoY ? y0 : xs.front(), fim = aoLongoY ? y1 : xs.back();
        const auto ponto = [&](double t) { return aoLongoY ? Ponto{w, t, H} : Ponto{t, w, H}; };
        const bool antes = Ih(0, 1) == 1;
        Viga v{ponto(antes ? ini - std::round(Uh(1.2, 3) * 1000) / 1000 : ini),
               ponto(fim + std::round(Uh(1.2, 3) * 1000) / 1000), {}};
        if (antes) c.pilares.push_back(v.a);
        c.pilares.push_back(v.b);
        if (Ih(0, 1)) std::swap(v.a, v.b);
        c.vigas.push_back(v);
      }
    }
  }
  for (const Viga& v : c.vigas) {
    c.descricao += "beam (" + std::to_string(v.a.x) + "," + std::to_string(v.a.y) + ")-(" + std::to_string(v.b.x) + "," +
                   std::to_string(v.b.y) + ")";
    if (!v.juntas.empty()) c.descricao += " joined at";
    for (double t : v.juntas) c.descricao += " " + std::to_string(t);
    c.descricao += "; ";
  }
  c.descricao += "delta " + std::to_string(c.delta) + (c.procuraOk ? ", search OK" : ", search Cancel");
  if (o.formas) Formas(c, semente);
  AplicaDesvios(c, o.desvio, semente);
  return c;
}

}  // namespace gera_lajes
