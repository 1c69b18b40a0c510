// Framing plans per story and the quantity table of the frame design.
#include "design_frames/core/Plantas.h"
#include "design_frames/core/Recorte.h"

#include "design_frames/core/DesenhoViga.h"
#include "design_frames/core/Vista3D.h"
#include "design_frames/core/VistaDimensionamento.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/NumeracaoBarras.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

const Strng VigaBetao("RC Beam");
const Strng PilarBetao("RC Column");
const Strng NaoContorno("N Contorno");
const Strng NaoDimensionado("Not Dim");
const Strng Dimensionado("Dim");

// Drawn on a plan: a concrete beam or column that is not an interior grillage bar.
bool MembroPlanta(const Apontar& r) {
  return (r.Texto[2] == VigaBetao || r.Texto[2] == PilarBetao) && !(r.Texto[3] == NaoContorno);
}

// Starts the plan of its story: an undrawn concrete beam bar.
bool IniciaPlanta(const Apontar& r) {
  return r.Tipos == Elmnt && r.Texto[2] == VigaBetao && !(r.Texto[3] == NaoContorno) && r.Texto[6] == NaoDimensionado;
}

bool Finito(const Ponto& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool Finito(const Ponto2D_1& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A member as seen on the plan: its projected (moved) ends and the section outline
// at each end.
struct MembroProjectado {
  Ponto2D_1 E1, E2;
  Seccao1 S1, S2;
};

// False when a number the drawing needs is not finite.
bool ProjectaMembro(const Apontar& m, const Projeccao3D& P, MembroProjectado& e) {
  const double b = m.Int[2], h = m.Int[3], Db = m.Int[13], Dh = m.Int[14];
  if (!Finito(m.Pontos1) || !Finito(m.Pontos2) || !std::isfinite(m.Ang) || !std::isfinite(b) ||
      !std::isfinite(h) || !std::isfinite(Db) || !std::isfinite(Dh))
    return false;
  const MTX3D E = EixosLocais(m);
  const auto move = [&](const Ponto& p) {
    return Ponto{p.x + Db * E[2][1] + Dh * E[3][1], p.y + Db * E[2][2] + Dh * E[3][2],
                 p.z + Db * E[2][3] + Dh * E[3][3]};
  };
  Apontar t;
  t.Pontos1 = move(m.Pontos1);
  t.Pontos2 = move(m.Pontos2);
  InvertTo2D2(EstadoJanelaDim.VistaDim, EstadoJanelaDim.OrigemDim, &t, AnguloPlantaH, AnguloPlantaV(true), e.E1.x, e.E2.x,
              e.E1.y, e.E2.y);
  const ComponentesEcra c = ComponentesMembro(P, E);
  CalculaContornoReal(e.S1, e.E1.x, e.E1.y, c, h, b);
  CalculaContornoReal(e.S2, e.E2.x, e.E2.y, c, h, b);
  if (!Finito(e.E1) || !Finito(e.E2)) return false;
  for (std::size_t i = 1; i <= 4; ++i)
    if (!Finito(e.S1[i]) || !Finito(e.S2[i])) return false;
  return true;
}

// The two end outlines and the four long edges, as Contorno lines.
void DesenhaPrisma(ListaFolhas& F, const MembroProjectado& e) {
  const auto linha = [&](const Ponto2D_1& a, const Ponto2D_1& b) { EscreveLinhaFolha(F, Contorno, a.x, a.y, b.x, b.y); };
  for (std::size_t i = 1; i <= 4; ++i) linha(e.S1[i], e.S1[i + 1]);
  for (std::size_t i = 1; i <= 4; ++i) linha(e.S2[i], e.S2[i + 1]);
  for (std::size_t i = 1; i <= 4; ++i) linha(e.S1[i], e.S2[i]);
}

// The free places of a plan for its labels: the lines of its outlines by cells of
// 1 m, and the texts written so far. A text stands on its point, centred across,
// 0.05 m high and LarguraTextoFolha wide.
class LugaresPlanta {
 public:
  void Linha(const Ponto2D_1& a, const Ponto2D_1& b) {
    const int n = int(linhas.size());
    linhas.push_back({a.x, a.y, b.x, b.y});
    ParaCadaCelula(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y),
                   [&](std::int64_t i, std::int64_t j) { celulas[Chave(i, j)].push_back(n); });
  }
  // Whether the text t at (x, y) stays clear of every line and text (1 mm slack).
  bool Livre(const QString& t, double x, double y) {
    const double w = LarguraTextoFolha(t);
    const Caixa c{x - w / 2 + Folga, y + Folga, x + w / 2 - Folga, y + Altura - Folga};
    for (const Caixa& o : textos)
      if (c.x0 < o.x1 && o.x0 < c.x1 && c.y0 < o.y1 && o.y0 < c.y1) return false;
    bool livre = true;
    ++volta;
    ParaCadaCelula(c.x0, c.y0, c.x1, c.y1, [&](std::int64_t i, std::int64_t j) {
      const auto it = celulas.find(Chave(i, j));
      if (!livre || it == celulas.end()) return;
      for (int n : it->second) {
        if (vista.size() <= std::size_t(n)) vista.resize(linhas.size(), 0);
        if (vista[std::size_t(n)] == volta) continue;
        vista[std::size_t(n)] = volta;
        if (Corta(c, linhas[std::size_t(n)])) {
          livre = false;
          return;
        }
      }
    });
    return livre;
  }
  // Writes t at the first free place of the list, else at the first place.
  void Escreve(ListaFolhas& F, const QString& t, const std::vector<Ponto2D_1>& lugares) {
    if (lugares.empty()) return;
    Ponto2D_1 p = lugares.front();
    for (const Ponto2D_1& q : lugares)
      if (Livre(t, q.x, q.y)) {
        p = q;
        break;
      }
    const double w = LarguraTextoFolha(t);
    textos.push_back({p.x - w / 2, p.y, p.x + w / 2, p.y + Altura});
    EscreveTextoFolha(F, t, p.x, p.y);
  }
  static constexpr double Altura = 0.05, Folga = 0.001;

 private:
  struct Caixa {
    double x0, y0, x1, y1;
  };
  static std::uint64_t Chave(std::int64_t i, std::int64_t j) {
    return (std::uint64_t(i) << 32) ^ (std::uint64_t(j) & 0xffffffffu);
  }
  template <class F>
  static void ParaCadaCelula(double x0, double y0, double x1, double y1, F f) {
    if (!std::isfinite(x0 + y0 + x1 + y1) || std::fabs(x0) > 1e6 || std::fabs(x1) > 1e6 || std::fabs(y0) > 1e6 ||
        std::fabs(y1) > 1e6 || (x1 - x0) * (y1 - y0) > 1e6)
      return;
    for (std::int64_t i = std::int64_t(std::floor(x0)); i <= std::int64_t(std::floor(x1)); ++i)
      for (std::int64_t j = std::int64_t(std::floor(y0)); j <= std::int64_t(std::floor(y1)); ++j) f(i, j);
  }
  static bool Corta(const Caixa& b, const std::array<double, 4>& s) {
    return SegmentoEntraCaixa(b.x0, b.y0, b.x1, b.y1, s);
  }
  std::vector<std::array<double, 4>> linhas;
  std::unordered_map<std::uint64_t, std::vector<int>> celulas;
  std::vector<Caixa> textos;
  std::vector<std::uint32_t> vista;
  std::uint32_t volta = 0;
};

// One story: its plan members in list order, and whether a beam starts its plan.
struct Andar {
  std::vector<Aponta> membros;
  bool iniciado = false;
};

// The plan of one story on the current sheet: every member's outline, a column's
// label at each column and a beam's label once, at the middle of the whole beam
// (its bars in any order in the list and drawn in either sense), written after
// the beam's last bar.
void DesenhaAndar(ListaFolhas& F, const Andar& andar, const Projeccao3D& P) {
  struct Viga {
    Ponto2D_1 a{}, b{};  // the two ends of the beam seen so far
    std::size_t ultimo = 0;  // its last member on the plan
  };
  std::vector<MembroProjectado> projectados(andar.membros.size());
  std::vector<char> visivel(andar.membros.size(), 0);
  std::unordered_map<QString, Viga> vigas;
  const auto d2 = [](const Ponto2D_1& p, const Ponto2D_1& q) { return std::hypot(p.x - q.x, p.y - q.y); };
  const auto coluna = [](const Apontar& m) { return m.Texto[5].toQString().contains(QStringLiteral("Colmn")); };
  for (std::size_t i = 0; i < andar.membros.size(); ++i) {
    const Apontar& m = *andar.membros[i];
    if (!ProjectaMembro(m, P, projectados[i])) continue;
    visivel[i] = 1;
    if (coluna(m)) continue;
    const MembroProjectado& e = projectados[i];
    const auto [it, novo] = vigas.try_emplace(m.Texto[5].toQString(), Viga{e.E1, e.E2, i});
    Viga& v = it->second;
    v.ultimo = i;
    if (novo) continue;
    for (const Ponto2D_1& p : {e.E1, e.E2}) {
      const double ab = d2(v.a, v.b), pa = d2(p, v.a), pb = d2(p, v.b);
      if (pa > ab && pa >= pb)
        v.b = p;
      else if (pb > ab)
        v.a = p;
    }
  }
  // Every line of the plan, for the labels to keep clear of.
  LugaresPlanta lugares;
  for (std::size_t i = 0; i < andar.membros.size(); ++i) {
    if (!visivel[i]) continue;
    const MembroProjectado& e = projectados[i];
    for (std::size_t k = 1; k <= 4; ++k) {
      lugares.Linha(e.S1[k], e.S1[k + 1]);
      lugares.Linha(e.S2[k], e.S2[k + 1]);
      lugares.Linha(e.S1[k], e.S2[k]);
    }
  }
  const double H = LugaresPlanta::Altura, g = 0.05;
  for (std::size_t i = 0; i < andar.membros.size(); ++i) {
    Aponta m = andar.membros[i];
    m->Texto[6] = Dimensionado;
    if (!visivel[i]) continue;
    const MembroProjectado& e = projectados[i];
    DesenhaPrisma(F, e);
    const QString L = m->Texto[5].toQString();
    if (coluna(*m)) {
      // 0.25 left of and below the column, or else clear of its outline at one of
      // its corners, or further out.
      double x0 = e.E1.x, x1 = e.E1.x, y0 = e.E1.y, y1 = e.E1.y;
      for (std::size_t k = 1; k <= 4; ++k)
        for (const Ponto2D_1& c : {e.S1[k], e.S2[k]}) {
          x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        }
      const double w = LarguraTextoFolha(L);
      std::vector<Ponto2D_1> sitios{{e.E1.x - 0.25, e.E1.y - 0.25}};
      for (double d = g; d < 1.0; d += 0.15)
        for (const Ponto2D_1& q : {Ponto2D_1{x0 - d - w / 2, y0 - d - H}, Ponto2D_1{x0 - d - w / 2, y1 + d},
                                   Ponto2D_1{x1 + d + w / 2, y0 - d - H}, Ponto2D_1{x1 + d + w / 2, y1 + d}})
          sitios.push_back(q);
      lugares.Escreve(F, L, sitios);
      continue;
    }
    const Viga& v = vigas.at(L);
    if (v.ultimo != i) continue;
    // A beam across the sheet is labelled 0.25 above its middle; any other beam
    // beside its middle, to the right, so that the labels of two beams crossing
    // at their middles stay apart. Where that place is taken (a beam crossing
    // there, a column), the label moves along the beam, to either side.
    const QString texto = QStringLiteral("Beam ") + L;
    const double w = LarguraTextoFolha(texto);
    const double dx = v.b.x - v.a.x, dy = v.b.y - v.a.y;
    const bool deitada = std::fabs(dy) <= 0.2 * std::fabs(dx);
    std::vector<Ponto2D_1> sitios;
    for (double d : {0.25, 0.45, 0.65})
      for (double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9}) {
        const double mx = v.a.x + t * dx, my = v.a.y + t * dy;
        if (deitada) {
          sitios.push_back({mx, my + d});
          sitios.push_back({mx, my - d - H});
        } else {
          sitios.push_back({mx + d + w / 2, my});
          sitios.push_back({mx - d - w / 2, my});
        }
      }
    lugares.Escreve(F, texto, sitios);
  }
}

// The sheet a plan or the table is drawn on: the current one (a new one when the
// list has none), its head line kept empty.
void IniciaFolha(int& NumFolha, ListaFolhas& F) {
  if (!F.FolhaActual) NovaFolha(F, ++NumFolha, QString());
  SaltaCabecaFolha(F);
}

// Adds v when the sum stays a finite number.
void Soma(double& s, double v) {
  const double t = s + v;
  if (std::isfinite(t)) s = t;
}

QString Numero(double v, int casas) { return QStringLiteral("%1").arg(v == 0 ? 0.0 : v, 3, 'f', casas); }

}  // namespace

void DesenhaPlantas(int& NumFolha, ListaFolhas& Folhas, Aponta lista) {
  // The stories with their members, gathered in one walk, in the order of their
  // first beam.
  std::vector<Andar> andares;
  std::unordered_map<std::string, std::size_t> indice;
  std::vector<std::size_t> ordem;
  for (Aponta r = lista; r && r->Next; r = r->Next) {
    if (!MembroPlanta(*r)) continue;
    const auto [it, novo] = indice.try_emplace(r->Texto[4].latin1(), andares.size());
    if (novo) andares.emplace_back();
    Andar& a = andares[it->second];
    a.membros.push_back(r);
    if (!a.iniciado && IniciaPlanta(*r)) {
      a.iniciado = true;
      ordem.push_back(it->second);
    }
  }
  const Projeccao3D P(AnguloPlantaH, AnguloPlantaV(true));
  for (std::size_t i : ordem) {
    IniciaFolha(NumFolha, Folhas);
    Folhas.FolhaActual->Titulo.clear();
    DesenhaAndar(Folhas, andares[i], P);
    NovaFolha(Folhas, ++NumFolha, QString());
  }
}

double MassaArmadura(const ArmaduraP& a) {
  double L, A1, A2;
  ComprimentoArmadura(a, L, A1, A2);
  L += A1 + A2;
  const double d = a.Dn / 1000.0;
  return d * d * L * 3.14 / 4 * 7700;
}

MapaDeQuantidades CalculaQuantidades(Aponta lista, Armadura barras, Aponta modelo) {
  MapaDeQuantidades q;
  // A beam of the model that the calculation copy cut into pieces counts its section
  // once, at its first piece.
  const NumeracaoVista pecas(modelo, lista);
  std::unordered_set<int> vigasContadas;
  for (Aponta r = lista; r && r->Next; r = r->Next) {
    const bool pilar = r->Texto[2] == PilarBetao;
    if (!pilar && !(r->Texto[2] == VigaBetao)) continue;
    // A floor's interior grillage bars are its slab, counted by the slab table; the
    // edge pieces stand for the beams they replaced and stay.
    if (!pilar && r->Texto[3] == NaoContorno) continue;
    const double L = DeterminaDistancia(r->Pontos1, r->Pontos2);
    const double b = r->Int[2], h = r->Int[3], A = r->Int[4];
    const double cofragem = pilar ? (b + h) * 2 * L : (2 * h + b) * L;
    if (!std::isfinite(A) || !std::isfinite(A * L) || !std::isfinite(cofragem)) continue;
    Quantidades& s = pilar ? q.Pilares : q.Vigas;
    const int viga = pilar || !modelo ? 0 : pecas.NumeroNoModelo(r);
    if (viga == 0 || vigasContadas.insert(viga).second) Soma(s.Seccoes, A);
    Soma(s.Volume, A * L);
    Soma(s.Cofragem, cofragem);
  }

  const int nb = ContaElementos(lista);
  std::vector<double> longitudinal(std::size_t(nb) + 1, 0.0), transversal(std::size_t(nb) + 1, 0.0);
  for (Armadura a = barras; a && a->Next; a = a->Next) {
    if (a->n < 1 || a->n > nb) continue;
    const double m = MassaArmadura(*a);
    if (!std::isfinite(m)) continue;
    Soma((a->Tipo1 == T_T ? transversal : longitudinal)[std::size_t(a->n)], m);
  }
  // Bar k is the k-th Elmnt record of the list.
  std::size_t k = 0;
  for (Aponta r = lista; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt) continue;
    ++k;
    Quantidades* s = r->Texto[2] == PilarBetao ? &q.Pilares : r->Texto[2] == VigaBetao ? &q.Vigas : nullptr;
    if (!s) continue;
    Soma(s->AcoLongitudinal, longitudinal[k]);
    Soma(s->AcoTransversal, transversal[k]);
  }
  return q;
}

void MapaQuantidades(int& NumFolha, double escala, ListaFolhas& Folhas, Aponta lista, Armadura barras,
                     Aponta modelo) {
  const MapaDeQuantidades q = CalculaQuantidades(lista, barras, modelo);
  const double s = std::isfinite(escala) && escala > 0.00001 ? escala : EscalaInicialDim;
  // Rows of 25 pixels of the window, texts 15 pixels up; never so low that a text
  // (0.05 m high) reaches the ruling above it (a window zoomed in).
  const double c = std::max(25 / s, 0.15), d = c * 15 / 25;
  IniciaFolha(NumFolha, Folhas);
  const double xs[6] = {0.3, 1.2, 2.2, 3.2, 4.2, 5.2};
  // A text stands on its place in the cell unless its half width reaches over the
  // cell's left ruling; then it stands 5 mm clear of it, at most in the cell's middle.
  const auto lugar = [&](int i, const QString& t) {
    const double w = LarguraTextoFolha(t.left(24));
    return std::min(std::max(xs[i], i + w / 2 + 0.005), i + 0.5);
  };
  const auto linha = [&](int r, const QString (&textos)[6]) {
    DesenhaGrelhaQuadro(Folhas, r, c);
    for (int i = 0; i < 6; ++i) EscreveTextoQuadro(Folhas, textos[i], lugar(i, textos[i]), r * c + d);
  };
  const auto valores = [&](const QString& nome, const Quantidades& v, QString (&t)[6]) {
    t[0] = nome;
    t[1] = Numero(v.Seccoes, 3) + QStringLiteral(" m2 ");
    t[2] = Numero(v.Volume, 3) + QStringLiteral(" m3 ");
    t[3] = Numero(v.Cofragem, 3) + QStringLiteral(" m2");
    t[4] = Numero(v.AcoLongitudinal, 2) + QStringLiteral(" kg");
    t[5] = Numero(v.AcoTransversal, 2) + QStringLiteral(" kg");
  };
  const QString cabecalho[6] = {QStringLiteral("REFERENCE "), QStringLiteral(" SECTIONS "),
                                QStringLiteral(" VOLUME "),   QStringLiteral(" FORMWORK"),
                                QStringLiteral(" STEEL LONG"), QStringLiteral(" STEEL TRANS")};
  QString pilares[6], vigas[6];
  valores(QStringLiteral("COLUMNS "), q.Pilares, pilares);
  valores(QStringLiteral("BEAMS "), q.Vigas, vigas);
  linha(-1, cabecalho);
  linha(-2, pilares);
  linha(-3, vigas);
  NovaFolha(Folhas, ++NumFolha, QString());
}
