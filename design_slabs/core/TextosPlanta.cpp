// Lays out the texts of a plan sheet so that none lies over another.
#include "design_slabs/core/TextosPlanta.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <vector>

double AlturaTextoPlanta(double lado) {
  if (!std::isfinite(lado) || lado < 0) lado = 0;
  return std::max(0.05, std::ceil(lado / 150 * 100 - 1e-9) / 100);
}

namespace {

// A text box in the written file's axes (y up): centre, direction u, half sides a
// along u and b across.
struct Caixa {
  double cx = 0, cy = 0, ux = 1, uy = 0, a = 0, b = 0;
  double x0() const { return cx - std::fabs(ux) * a - std::fabs(uy) * b; }
  double x1() const { return cx + std::fabs(ux) * a + std::fabs(uy) * b; }
  double y0() const { return cy - std::fabs(uy) * a - std::fabs(ux) * b; }
  double y1() const { return cy + std::fabs(uy) * a + std::fabs(ux) * b; }
};

double Raio(const Caixa& c, double nx, double ny) {
  return c.a * std::fabs(c.ux * nx + c.uy * ny) + c.b * std::fabs(-c.uy * nx + c.ux * ny);
}

bool Sobrepoem(const Caixa& p, const Caixa& q) {
  const double dx = q.cx - p.cx, dy = q.cy - p.cy;
  const double eixos[4][2] = {{p.ux, p.uy}, {-p.uy, p.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
  for (const auto& n : eixos)
    if (std::fabs(dx * n[0] + dy * n[1]) >= Raio(p, n[0], n[1]) + Raio(q, n[0], n[1])) return false;
  return true;
}

// The boxes placed so far, under every square cell their box covers. Cells of a few
// characters keep a free-place test to the few boxes about it, however large the plan.
class Ocupacao {
 public:
  explicit Ocupacao(double lado) : lado(std::max(lado, 0.01)) {}
  bool Livre(const Caixa& c) {
    if (!Finita(c)) return false;
    bool livre = true;
    Percorre(c.x0(), c.x1(), c.y0(), c.y1(), [&](std::size_t k) { return !(livre = !Sobrepoem(c, caixas[k])); });
    return livre;
  }
  void Junta(const Caixa& c) {
    if (!Finita(c)) return;
    const auto k = static_cast<std::uint32_t>(caixas.size());
    caixas.push_back(c);
    envolventes.push_back({c.x0(), c.x1(), c.y0(), c.y1()});
    visto.push_back(0);
    for (long long i = Celula(c.x0()); i <= Celula(c.x1()); ++i)
      for (long long j = Celula(c.y0()); j <= Celula(c.y1()); ++j) celulas[Chave(i, j)].push_back(k);
  }
  // The stretches of s, box c moved by s along (ux, uy) for s from s0 to s1, where
  // it surely lies over a placed box: each placed box near that sweep takes an
  // interval of s (the boxes are convex, so their overlap is one interval), narrowed
  // by a margin so that a place inside one needs no exact test. Sorted and merged.
  void Tapados(const Caixa& c, double ux, double uy, double s0, double s1, std::vector<std::pair<double, double>>& r) {
    r.clear();
    if (!Finita(c) || !(s1 >= s0) || !std::isfinite(s0) || !std::isfinite(s1)) return;
    const double x0 = std::min(c.x0() + ux * s0, c.x0() + ux * s1), x1 = std::max(c.x1() + ux * s0, c.x1() + ux * s1);
    const double y0 = std::min(c.y0() + uy * s0, c.y0() + uy * s1), y1 = std::max(c.y1() + uy * s0, c.y1() + uy * s1);
    const double margem = 1e-7 * (1 + lado + std::fabs(s0) + std::fabs(s1));
    Percorre(x0, x1, y0, y1, [&](std::size_t k) {
      const Caixa& q = caixas[k];
      const double eixos[4][2] = {{c.ux, c.uy}, {-c.uy, c.ux}, {q.ux, q.uy}, {-q.uy, q.ux}};
      double a = -HUGE_VAL, b = HUGE_VAL;
      for (const auto& n : eixos) {
        // Over this axis the boxes meet while |D - s B| < R.
        const double D = (q.cx - c.cx) * n[0] + (q.cy - c.cy) * n[1], B = ux * n[0] + uy * n[1];
        const double R = Raio(c, n[0], n[1]) + Raio(q, n[0], n[1]);
        if (std::fabs(B) < 1e-3) {
          // Nearly across the sweep: taken only when it holds all along it.
          if (std::max(std::fabs(D - s0 * B), std::fabs(D - s1 * B)) >= R - margem) return false;
          continue;
        }
        const double e0 = (D - R) / B, e1 = (D + R) / B;
        a = std::max(a, std::min(e0, e1));
        b = std::min(b, std::max(e0, e1));
      }
      if (b - a > 2 * margem) r.emplace_back(a + margem, b - margem);
      return false;
    });
    std::sort(r.begin(), r.end());
    std::size_t m = 0;
    for (const auto& i : r) {
      if (m > 0 && i.first <= r[m - 1].second)
        r[m - 1].second = std::max(r[m - 1].second, i.second);
      else
        r[m++] = i;
    }
    r.resize(m);
  }

 private:
  struct Envolvente {
    double x0, x1, y0, y1;
  };
  // Calls f(k) once for every placed box k whose extents meet (x0, x1) x (y0, y1),
  // until f gives true.
  template <class F>
  void Percorre(double x0, double x1, double y0, double y1, F&& f) {
    if (++consulta == 0) {  // the marks wrapped round: start them again
      std::fill(visto.begin(), visto.end(), 0u);
      consulta = 1;
    }
    const long long i0 = Celula(x0), i1 = Celula(x1), j0 = Celula(y0), j1 = Celula(y1);
    // A sweep over more cells than there are boxes looks at the boxes themselves.
    if (double(i1 - i0 + 1) * double(j1 - j0 + 1) > double(caixas.size()) + 16) {
      for (std::size_t k = 0; k < caixas.size(); ++k) {
        const Envolvente& e = envolventes[k];
        if (e.x1 <= x0 || e.x0 >= x1 || e.y1 <= y0 || e.y0 >= y1) continue;
        if (f(k)) return;
      }
      return;
    }
    for (long long i = i0; i <= i1; ++i)
      for (long long j = j0; j <= j1; ++j) {
        const auto it = celulas.find(Chave(i, j));
        if (it == celulas.end()) continue;
        for (std::uint32_t k : it->second) {
          if (visto[k] == consulta) continue;  // met in another cell
          visto[k] = consulta;
          const Envolvente& e = envolventes[k];
          if (e.x1 <= x0 || e.x0 >= x1 || e.y1 <= y0 || e.y0 >= y1) continue;
          if (f(k)) return;
        }
      }
  }
  static bool Finita(const Caixa& c) {
    return std::isfinite(c.cx) && std::isfinite(c.cy) && std::isfinite(c.a) && std::isfinite(c.b) &&
           std::fabs(c.cx) < 1e9 && std::fabs(c.cy) < 1e9 && c.a < 1e6 && c.b < 1e6;
  }
  long long Celula(double v) const { return static_cast<long long>(std::floor(v / lado)); }
  static long long Chave(long long i, long long j) { return i * 4000000007LL + j; }
  double lado;
  std::vector<Caixa> caixas;
  std::vector<Envolvente> envolventes;
  std::vector<std::uint32_t> visto;  // per box: the last search that met it
  std::uint32_t consulta = 0;
  std::unordered_map<long long, std::vector<std::uint32_t>> celulas;
};

// A sheet line with a text: a bar's label (the line is the bar) or a text of no length.
struct TextoFolha {
  LineApo2D linha;
};

bool SemComprimento(const LineAponta2D& l) { return l.Pontos.x1 == l.Pontos.x2 && l.Pontos.y1 == l.Pontos.y2; }

void Retira(FolhaDesenho& f, LineApo2D l) {
  if (l->Last) l->Last->Next = l->Next;
  if (l->Next) l->Next->Last = l->Last;
  if (f.PrimeiraLinha == l) f.PrimeiraLinha = l->Next;
  delete l;
}

// A bar's direction in the file, turned to read from left to right (or upwards).
void DireccaoLeitura(const LineAponta2D& l, double& ux, double& uy, double& L) {
  ux = l.Pontos.x2 - l.Pontos.x1;
  uy = -(l.Pontos.y2 - l.Pontos.y1);
  L = std::hypot(ux, uy);
  if (!(L > 1e-9) || !std::isfinite(L)) {
    ux = 1;
    uy = 0;
    L = 0;
    return;
  }
  ux /= L;
  uy /= L;
  if (ux < -1e-9 || (std::fabs(ux) <= 1e-9 && uy < 0)) {
    ux = -ux;
    uy = -uy;
  }
}

// The box of a text n characters long of height H with its baseline centred on
// (x, y), along u, raised by `acima` across it.
Caixa CaixaTexto(double x, double y, double ux, double uy, int n, double H, double acima, double folga) {
  Caixa c;
  const double vx = -uy, vy = ux;
  c.ux = ux;
  c.uy = uy;
  c.a = LarguraCaracterPlanta * H * n / 2 + folga;
  c.b = H / 2 + folga;
  c.cx = x + vx * (acima + H / 2);
  c.cy = y + vy * (acima + H / 2);
  return c;
}

// Writes a placed text back: its baseline start on the y-down sheet and its angle.
void Coloca(LineAponta2D& l, const Caixa& c, double H, double folga) {
  const double vx = -c.uy, vy = c.ux;
  const double a = c.a - folga, b = H / 2;
  const double x = c.cx - c.ux * a - vx * b, y = c.cy - c.uy * a - vy * b;
  l.TexPos = {x, -y};
  const double ang = std::atan2(c.uy, c.ux) * 180 / std::numbers::pi;
  l.TexAng = std::fabs(ang) < 1e-9 ? 0.0 : ang;
}

// True when s lies inside one of the sorted, disjoint stretches.
bool Tapado(const std::vector<std::pair<double, double>>& r, double s) {
  auto i = std::upper_bound(r.begin(), r.end(), s, [](double v, const std::pair<double, double>& p) {
    return v < p.first;
  });
  return i != r.begin() && s < std::prev(i)->second;
}

void Alarga(LimitesFolha& lim, const Caixa& c) {
  // The extents keep the sheet's y (down).
  lim.XMin = std::min(lim.XMin, c.x0());
  lim.XMax = std::max(lim.XMax, c.x1());
  lim.YMin = std::min(lim.YMin, -c.y1());
  lim.YMax = std::max(lim.YMax, -c.y0());
}

}  // namespace

ArranjoTextos ArrumaTextosPlanta(FolhaDesenho& f, LimitesFolha& limites) {
  ArranjoTextos r;
  if (!f.PrimeiraLinha) return r;
  const double lado = std::max(limites.XMax - limites.XMin, limites.YMax - limites.YMin);
  const double H = AlturaTextoPlanta(lado);
  const double folga = 0.1 * H;  // kept clear around every text

  // 1. Texts of no length repeated at the same point go.
  std::vector<TextoFolha> fixos, barras;
  std::map<std::tuple<QString, long long, long long>, bool> vistos;
  for (LineApo2D l = f.PrimeiraLinha; l && l->Next;) {
    LineApo2D seguinte = l->Next;
    if (!l->Texto.isEmpty()) {
      if (SemComprimento(*l)) {
        const auto chave = std::make_tuple(l->Texto, std::llround(l->TexPos.x * 1e4), std::llround(l->TexPos.y * 1e4));
        if (vistos.count(chave)) {
          ++r.repetidos;
          Retira(f, l);
        } else {
          vistos[chave] = true;
          fixos.push_back({l});
        }
      } else {
        barras.push_back({l});
      }
    }
    l = seguinte;
  }
  f.AlturaTexto = H;
  Ocupacao ocupado(4 * LarguraCaracterPlanta * H);  // cells of four characters

  // 2. Titles and member labels: centred on their point, or the nearest free line
  // above or below it.
  for (const TextoFolha& t : fixos) {
    LineAponta2D& l = *t.linha;
    const int n = static_cast<int>(l.Texto.size());
    const double x = l.TexPos.x, y = -l.TexPos.y;
    bool posto = false;
    for (int k = 0; k <= 40 && !posto; ++k) {
      for (int s : {1, -1}) {
        if (k == 0 && s < 0) continue;
        const Caixa c = CaixaTexto(x, y - H / 2, 1, 0, n, H, s * k * 1.3 * H, folga);
        if (!ocupado.Livre(c)) continue;
        ocupado.Junta(c);
        Coloca(l, c, H, folga);
        Alarga(limites, c);
        posto = true;
        break;
      }
    }
    if (!posto) {
      ++r.semLugar;
      l.Texto.clear();
    }
  }

  // 3. Bars with the same label, kind and stretch, side by side: one label for the run.
  struct Barra {
    LineApo2D l;
    double ux, uy, L, s0, s1, t;  // direction, length, stretch along u, offset across
  };
  std::map<std::tuple<QString, int, int, long long, long long, long long, long long>, std::vector<Barra>> grupos;
  for (const TextoFolha& t : barras) {
    Barra b{t.linha, 1, 0, 0, 0, 0, 0};
    DireccaoLeitura(*b.l, b.ux, b.uy, b.L);
    const double x1 = b.l->Pontos.x1, y1 = -b.l->Pontos.y1, x2 = b.l->Pontos.x2, y2 = -b.l->Pontos.y2;
    const double p1 = x1 * b.ux + y1 * b.uy, p2 = x2 * b.ux + y2 * b.uy;
    b.s0 = std::min(p1, p2);
    b.s1 = std::max(p1, p2);
    b.t = -x1 * b.uy + y1 * b.ux;
    const auto chave = std::make_tuple(b.l->Texto, int(b.l->LineType), int(b.l->LajeType), std::llround(b.ux * 1e4),
                                       std::llround(b.uy * 1e4), std::llround(b.s0 * 100), std::llround(b.s1 * 100));
    grupos[chave].push_back(b);
  }
  static const QRegularExpression contagem(QStringLiteral("^1f"));
  std::vector<std::vector<Barra>> corridas;
  for (auto& [chave, v] : grupos) {
    std::sort(v.begin(), v.end(), [](const Barra& a, const Barra& b) { return a.t < b.t; });
    std::vector<Barra> corrida;
    for (const Barra& b : v) {
      // Bars more than a metre apart are not side by side.
      if (!corrida.empty() && b.t - corrida.back().t > 1.0) {
        corridas.push_back(std::move(corrida));
        corrida.clear();
      }
      corrida.push_back(b);
    }
    if (!corrida.empty()) corridas.push_back(std::move(corrida));
  }
  // The longest labels first, where there is most room.
  std::sort(corridas.begin(), corridas.end(), [](const std::vector<Barra>& a, const std::vector<Barra>& b) {
    return a.front().L > b.front().L;
  });
  // Places along a bar, from its middle towards its ends and on past them by half
  // its length; beside it, then line by line further off: eight lines each side,
  // and where a crowded corner (a column with bars of four floors around it) has
  // none free, on out to forty lines before the label is left off.
  std::vector<double> fraccoes{0.5};
  for (int k = 1; k <= 20; ++k) {
    fraccoes.push_back(0.5 - 0.05 * k);
    fraccoes.push_back(0.5 + 0.05 * k);
  }
  const double fraccaoMin = *std::min_element(fraccoes.begin(), fraccoes.end());
  const double fraccaoMax = *std::max_element(fraccoes.begin(), fraccoes.end());
  std::vector<double> afastamentos;
  for (int k = 0; k < 40; ++k) {
    afastamentos.push_back((0.15 + 1.3 * k) * H);
    afastamentos.push_back(-(1.15 + 1.3 * k) * H);
  }
  std::vector<std::pair<double, double>> tapados;
  for (std::vector<Barra>& c : corridas) {
    QString texto = c.front().l->Texto;
    if (c.size() > 1 && texto.contains(contagem)) texto.replace(contagem, QString::number(c.size()) + QStringLiteral("f"));
    r.agrupados += static_cast<int>(c.size()) - 1;
    for (const Barra& b : c) b.l->Texto.clear();
    const int n = static_cast<int>(texto.size());
    // The bars from the middle outwards; along each, from its middle towards its ends.
    std::vector<size_t> ordem;
    const size_t meio = c.size() / 2;
    ordem.push_back(meio);
    for (size_t k = 1; k <= c.size(); ++k) {
      if (meio + k < c.size()) ordem.push_back(meio + k);
      if (k <= meio) ordem.push_back(meio - k);
    }
    bool posto = false;
    for (size_t a = 0; a < afastamentos.size(); ++a) {
      const double acima = afastamentos[a];
      // Beyond the eight lines each side only the middle bar of the run, and the
      // middle half of it, is tried: a label that far off is a crowded corner's,
      // and the tries stay bounded.
      const size_t barras = a < 16 ? ordem.size() : 1;
      for (size_t j = 0; j < barras; ++j) {
        const size_t i = ordem[j];
        if (posto) break;
        const Barra& b = c[i];
        const double x1 = b.l->Pontos.x1, y1 = -b.l->Pontos.y1;
        const double p1 = x1 * b.ux + y1 * b.uy;
        // Along the bar the places lie on one line: the placed boxes that surely
        // cover a place are found once for all of them.
        const double d = b.s1 - b.s0;
        const Caixa base = CaixaTexto(x1 + (b.s0 - p1) * b.ux, y1 + (b.s0 - p1) * b.uy, b.ux, b.uy, n, H, acima, folga);
        ocupado.Tapados(base, b.ux, b.uy, (a < 16 ? fraccaoMin : 0.25) * d, (a < 16 ? fraccaoMax : 0.75) * d, tapados);
        for (double f0 : fraccoes) {
          if (posto) break;
          if (a >= 16 && std::fabs(f0 - 0.5) > 0.25 + 1e-9) continue;
          const double s = b.s0 + f0 * (b.s1 - b.s0);
          if (Tapado(tapados, f0 * d)) continue;
          const double x = x1 + (s - p1) * b.ux, y = y1 + (s - p1) * b.uy;
          const Caixa cx = CaixaTexto(x, y, b.ux, b.uy, n, H, acima, folga);
          if (!ocupado.Livre(cx)) continue;
          ocupado.Junta(cx);
          b.l->Texto = texto;
          Coloca(*b.l, cx, H, folga);
          Alarga(limites, cx);
          posto = true;
        }
      }
      if (posto) break;
    }
    if (!posto) ++r.semLugar;
  }
  return r;
}

ArranjoTextos ArrumaTextosFolhas(ListaFolhas& L) {
  ArranjoTextos total;
  for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) {
    LimitesFolha* lim = ProcuraLimites(L, f->NumFolha);
    if (!lim || lim->XMin > lim->XMax) continue;
    const ArranjoTextos r = ArrumaTextosPlanta(*f, *lim);
    total.repetidos += r.repetidos;
    total.agrupados += r.agrupados;
    total.semLugar += r.semLugar;
  }
  return total;
}
