// Drawing sheets: building the sheet and extents lists, and the table writers.
#include "design_frames/core/Folhas.h"
#include "design_frames/core/Recorte.h"

#include "workspace/core/ArmazemFixo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {
static_assert(sizeof(LineAponta2D) % alignof(LineAponta2D) == 0 && alignof(LineAponta2D) <= 4096);

// Never destroyed: lines freed by the destructors of other statics still return here.
ArmazemFixo& armazemLinhas() {
  static ArmazemFixo* a = new ArmazemFixo(sizeof(LineAponta2D));
  return *a;
}
}  // namespace

void* LineAponta2D::operator new(std::size_t n) { return armazemLinhas().Novo(n); }

void LineAponta2D::operator delete(void* p, std::size_t n) noexcept { armazemLinhas().Apaga(p, n); }

void LibertaFolhas(ListaFolhas& L) {
  for (FolhaDesenho* f = L.PrimeiraFolha; f;) {
    for (LineApo2D l = f->PrimeiraLinha; l;) {
      LineApo2D s = l->Next;
      delete l;
      l = s;
    }
    FolhaDesenho* s = f->Next;
    delete f;
    f = s;
  }
  for (LimitesFolha* r = L.PrimeirosLimites; r;) {
    LimitesFolha* s = r->Next;
    delete r;
    r = s;
  }
  L.PrimeiraFolha = L.FolhaActual = nullptr;
  L.PrimeirosLimites = L.LimitesActuais = nullptr;
}

void NovaFolha(ListaFolhas& L, int n, const QString& titulo) {
  auto* f = new FolhaDesenho();
  f->NumFolha = n;
  f->Titulo = titulo;
  f->PrimeiraLinha = f->LinhaActual = new LineAponta2D;
  f->Last = L.FolhaActual;
  if (L.FolhaActual) L.FolhaActual->Next = f;
  else L.PrimeiraFolha = f;
  L.FolhaActual = f;

  auto* r = new LimitesFolha();
  r->NumFolha = n;
  r->Last = L.LimitesActuais;
  if (L.LimitesActuais) L.LimitesActuais->Next = r;
  else L.PrimeirosLimites = r;
  L.LimitesActuais = r;
}

void NovaLinha2D(LineApo2D& linha) {
  auto* n = new LineAponta2D;  // every member has its initialiser: no zeroing first
  n->Last = linha;
  if (linha) linha->Next = n;
  linha = n;
}

void ActualizaLimitesFolha(ListaFolhas& L, double x, double y) {
  LimitesFolha* r = L.LimitesActuais;
  if (!r) return;
  if (x < r->XMin) r->XMin = x;
  if (x > r->XMax) r->XMax = x;
  if (y < r->YMin) r->YMin = y;
  if (y > r->YMax) r->YMax = y;
}

namespace {
// The y an extents record keeps for a sheet y.
double YLimites(const ListaFolhas& L, double y) { return L.Convencao == ConvencaoFolha::Portico ? -y : y; }
}  // namespace

void LinhaContornoFolha(ListaFolhas& L, double x1, double y1, double x2, double y2) {
  EscreveLinhaFolha(L, Contorno, x1, y1, x2, y2);
}

void SaltaCabecaFolha(ListaFolhas& L) {
  FolhaDesenho* f = L.FolhaActual;
  if (f && L.Convencao == ConvencaoFolha::Portico && f->LinhaActual == f->PrimeiraLinha) NovaLinha2D(f->LinhaActual);
}

void EscreveLinhaFolha(ListaFolhas& L, LinhaTipo t, double x1, double y1, double x2, double y2) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {x1, y1, x2, y2};
  l->LineType = t;
  ActualizaLimitesFolha(L, x1, YLimites(L, y1));
  ActualizaLimitesFolha(L, x2, YLimites(L, y2));
  NovaLinha2D(l);
}

void EscreveTextoFolha(ListaFolhas& L, const QString& texto, double x, double y) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->Pontos = {};
  l->LineType = Dados;
  l->Texto = texto;
  l->TexPos = {x, y};
  NovaLinha2D(l);
}

void DesenhaGrelhaQuadro(ListaFolhas& L, int n, double dy) {
  if (!L.FolhaActual) return;
  const double y0 = n * dy, y1 = n * dy + dy;
  EscreveLinhaFolha(L, Contorno, 0, y0, 6, y0);
  EscreveLinhaFolha(L, Contorno, 0, y1, 6, y1);
  for (int x = 0; x <= 6; ++x) EscreveLinhaFolha(L, Contorno, x, y0, x, y1);
}

void EscreveTextoQuadro(ListaFolhas& L, const QString& texto, double x, double y) {
  if (!L.FolhaActual) return;
  LineApo2D& l = L.FolhaActual->LinhaActual;
  l->TexPos = {x, y};
  l->Pontos = {x, y, x, y};
  l->LineType = Dados;
  ActualizaLimitesFolha(L, x, YLimites(L, y));
  l->Texto = texto.left(24);
  NovaLinha2D(l);
}

FolhaDesenho* ProcuraFolha(const ListaFolhas& L, int n) {
  FolhaDesenho* f = L.PrimeiraFolha;
  if (!f) return nullptr;
  while (f->NumFolha != n && f->Next) f = f->Next;
  return f;
}

LimitesFolha* ProcuraLimites(const ListaFolhas& L, int n) {
  for (LimitesFolha* r = L.PrimeirosLimites; r && r->Next; r = r->Next)
    if (r->NumFolha == n) return r;
  return nullptr;
}

LineApo2D PrimeiraLinhaDesenhada(const FolhaDesenho& f, ConvencaoFolha c) {
  if (c == ConvencaoFolha::Portico) return f.PrimeiraLinha ? f.PrimeiraLinha->Next : nullptr;
  return f.PrimeiraLinha;
}

QStringList FolhasListadas(const ListaFolhas& L) {
  QStringList l;
  for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) l << QString::number(f->NumFolha);
  return l;
}

namespace {
struct CaixaTexto {
  double x0, y0, x1, y1;
};
// Lines and texts of a sheet by cells of 0.5 m: a line or a text is looked at for a
// box when they share a cell. The lines, all given before the first question, are
// laid out once in flat arrays over blocks of 2^k x 2^k cells, k the least that keeps
// the blocks of the sheet's extent about as many as its lines; the texts placed one
// by one go to a map of cells.
class GrelhaFolha {
 public:
  static constexpr double Celula = 0.5;
  // Empty again, its room kept for the next sheet.
  void Limpa() {
    linhas.clear();
    arrumadas = false;
    inicio.clear();
    indices.clear();
    caixas.clear();
    textos.clear();
    vistoL.clear();
    vistoT.clear();
    volta = 0;
    travaL = travaT = SIZE_MAX;
  }
  void Junta(const std::array<double, 4>& s) {
    Linha l{s, std::min(s[0], s[2]), std::min(s[1], s[3]), std::max(s[0], s[2]), std::max(s[1], s[3]), {}};
    if (!Faixa(l.x0, l.y0, l.x1, l.y1, l.c)) return;  // in no cell: never looked at
    linhas.push_back(l);
    arrumadas = false;
  }
  void Junta(const CaixaTexto& b) {
    const int n = int(caixas.size());
    caixas.push_back(b);
    Celulas(b.x0, b.y0, b.x1, b.y1, [&](std::uint64_t c) { textos[c].push_back(n); });
  }
  bool Livre(const CaixaTexto& b) {
    std::array<std::int64_t, 4> f;
    if (!Faixa(b.x0, b.y0, b.x1, b.y1, f)) return true;
    if (!arrumadas) Arruma();
    // The places of one text are tried nearest first, and a line or text that stops
    // one place mostly stops the next: it is looked at first.
    if (travaL < linhas.size() && Corta(linhas[travaL], f, b)) return false;
    if (travaT < caixas.size() && Sobrepoe(caixas[travaT], b)) return false;
    ++volta;
    vistoL.resize(linhas.size(), 0);
    vistoT.resize(caixas.size(), 0);
    if (!linhas.empty()) {
      const std::int64_t i0 = std::max(f[0] >> k, I0), i1 = std::min(f[1] >> k, I0 + NX - 1);
      const std::int64_t j0 = std::max(f[2] >> k, J0), j1 = std::min(f[3] >> k, J0 + NY - 1);
      for (std::int64_t i = i0; i <= i1; ++i)
        for (std::int64_t j = j0; j <= j1; ++j) {
          const std::size_t c = std::size_t((i - I0) * NY + (j - J0));
          for (std::uint32_t e = inicio[c]; e < inicio[c + 1]; ++e) {
            const std::size_t n = indices[e];
            if (vistoL[n] == volta) continue;
            vistoL[n] = volta;
            if (Corta(linhas[n], f, b)) {
              travaL = n;
              return false;
            }
          }
        }
    }
    bool livre = true;
    Celulas(b.x0, b.y0, b.x1, b.y1, [&](std::uint64_t c) {
      if (!livre) return;
      if (const auto it = textos.find(c); it != textos.end())
        for (int n : it->second) {
          if (vistoT[std::size_t(n)] == volta) continue;
          vistoT[std::size_t(n)] = volta;
          if (Sobrepoe(caixas[std::size_t(n)], b)) {
            travaT = std::size_t(n);
            livre = false;
            return;
          }
        }
    });
    return livre;
  }

 private:
  struct Linha {
    std::array<double, 4> s;
    double x0, y0, x1, y1;          // its extent
    std::array<std::int64_t, 4> c;  // its cells: i0, i1, j0, j1
  };
  // Whether line l crosses the box b of cells f. Only a line sharing a cell with the
  // box; and one apart from it by more than the clip's rounding (coordinates within
  // 1e6 m) has no crossing.
  static bool Corta(const Linha& l, const std::array<std::int64_t, 4>& f, const CaixaTexto& b) {
    if (l.c[0] > f[1] || l.c[1] < f[0] || l.c[2] > f[3] || l.c[3] < f[2]) return false;
    if (l.x1 < b.x0 - 1e-7 || l.x0 > b.x1 + 1e-7 || l.y1 < b.y0 - 1e-7 || l.y0 > b.y1 + 1e-7) return false;
    return SegmentoEntraCaixa(b.x0, b.y0, b.x1, b.y1, l.s);
  }
  // Whether two text boxes overlap (two boxes that overlap share a cell).
  static bool Sobrepoe(const CaixaTexto& o, const CaixaTexto& b) {
    return b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1;
  }
  // The cells of a box; none for a box not finite, past 1e6 m or of more than 1e5 m2.
  static bool Faixa(double x0, double y0, double x1, double y1, std::array<std::int64_t, 4>& f) {
    if (!std::isfinite(x0 + y0 + x1 + y1) || std::fabs(x0) > 1e6 || std::fabs(x1) > 1e6 || std::fabs(y0) > 1e6 ||
        std::fabs(y1) > 1e6 || (x1 - x0) * (y1 - y0) > 1e5)
      return false;
    const auto k = [](double v) { return std::int64_t(std::floor(v / Celula)); };
    f = {k(x0), k(x1), k(y0), k(y1)};
    return f[0] <= f[1] && f[2] <= f[3];
  }
  template <class F>
  static void Celulas(double x0, double y0, double x1, double y1, F f) {
    std::array<std::int64_t, 4> c;
    if (!Faixa(x0, y0, x1, y1, c)) return;
    for (std::int64_t i = c[0]; i <= c[1]; ++i)
      for (std::int64_t j = c[2]; j <= c[3]; ++j) f((std::uint64_t(i) << 32) ^ (std::uint64_t(j) & 0xffffffffu));
  }
  // The lines by block: a count per block, then each line's number in its blocks.
  void Arruma() {
    arrumadas = true;
    if (linhas.empty()) return;
    std::int64_t a0 = linhas[0].c[0], a1 = linhas[0].c[1], b0 = linhas[0].c[2], b1 = linhas[0].c[3];
    for (const Linha& l : linhas) {
      a0 = std::min(a0, l.c[0]);
      a1 = std::max(a1, l.c[1]);
      b0 = std::min(b0, l.c[2]);
      b1 = std::max(b1, l.c[3]);
    }
    const std::int64_t maximo = std::max<std::int64_t>(1024, 2 * std::int64_t(linhas.size()));
    for (k = 0; ((a1 >> k) - (a0 >> k) + 1) * ((b1 >> k) - (b0 >> k) + 1) > maximo; ++k) {
    }
    I0 = a0 >> k;
    J0 = b0 >> k;
    NX = (a1 >> k) - I0 + 1;
    NY = (b1 >> k) - J0 + 1;
    const auto bloco = [&](std::int64_t i, std::int64_t j) { return std::size_t((i - I0) * NY + (j - J0)); };
    inicio.assign(std::size_t(NX * NY) + 1, 0);
    for (const Linha& l : linhas)
      for (std::int64_t i = l.c[0] >> k; i <= l.c[1] >> k; ++i)
        for (std::int64_t j = l.c[2] >> k; j <= l.c[3] >> k; ++j) ++inicio[bloco(i, j)];
    for (std::size_t c = 1; c < inicio.size(); ++c) inicio[c] += inicio[c - 1];
    indices.resize(inicio.back());
    // Filled from the end of each block back to its start.
    for (std::size_t n = linhas.size(); n-- > 0;) {
      const Linha& l = linhas[n];
      for (std::int64_t i = l.c[0] >> k; i <= l.c[1] >> k; ++i)
        for (std::int64_t j = l.c[2] >> k; j <= l.c[3] >> k; ++j) indices[--inicio[bloco(i, j)]] = std::uint32_t(n);
    }
  }
  std::vector<Linha> linhas;
  bool arrumadas = false;
  int k = 0;
  std::int64_t I0 = 0, J0 = 0, NX = 0, NY = 0;
  std::vector<std::uint32_t> inicio, indices;
  std::vector<CaixaTexto> caixas;
  std::unordered_map<std::uint64_t, std::vector<int>> textos;
  std::vector<std::uint32_t> vistoL, vistoT;
  std::uint32_t volta = 0;
  // The line and the text that last stopped a box.
  std::size_t travaL = SIZE_MAX, travaT = SIZE_MAX;
};
}  // namespace

void AfastaTextosFolha(FolhaDesenho& f, LineApo2D Desde) {
  if (!f.PrimeiraLinha) return;
  if (!Desde) Desde = f.PrimeiraLinha->Next;
  constexpr double altura = 0.05, folga = 0.001;
  // One grid for every sheet of the run of the program: a press lays out hundreds.
  static thread_local GrelhaFolha grelha;
  grelha.Limpa();
  static thread_local std::vector<LineApo2D> textos;
  textos.clear();
  bool dentro = false;
  for (LineApo2D l = f.PrimeiraLinha; l && l->Next; l = l->Next) {
    dentro = dentro || l == Desde;
    const Ponto2D& p = l->Pontos;
    // A line may carry a text of its own (a bar and its label).
    if (!l->Texto.isEmpty() && l->Texto.size() <= 99) {
      if (dentro) textos.push_back(l);
      else {
        const double w = LarguraTextoFolha(l->Texto);
        grelha.Junta(CaixaTexto{l->TexPos.x - w / 2, l->TexPos.y, l->TexPos.x + w / 2, l->TexPos.y + altura});
      }
    }
    if (l->LineType == Dados) continue;
    if (l->LineType != Contorno && l->LineType != Transv && l->LineType != CFlex && l->LineType != Flexao &&
        l->LineType != Metalico)
      continue;
    if (p.x1 == 0 && p.y1 == 0 && p.x2 == 0 && p.y2 == 0) continue;
    if (l->LineType == CFlex) {
      // A cut bar stands for the sheet point (-x1, -y1).
      const double x = -p.x1, y = -p.y1, m = l->Dn_CFlex / 2000.0;
      grelha.Junta(std::array<double, 4>{x - m, y - m, x + m, y - m});
      grelha.Junta(std::array<double, 4>{x + m, y - m, x + m, y + m});
      grelha.Junta(std::array<double, 4>{x + m, y + m, x - m, y + m});
      grelha.Junta(std::array<double, 4>{x - m, y + m, x - m, y - m});
    } else {
      grelha.Junta(std::array<double, 4>{p.x1, p.y1, p.x2, p.y2});
    }
  }
  // The places tried, nearest first: 0.05 m steps across, 0.035 m up and down, up
  // to 3 m across and 1.4 m up and down (past the depth of a deep beam's elevation,
  // whose hoops leave no room for a text between them).
  static const std::vector<std::pair<double, double>> desvios = [] {
    std::vector<std::pair<double, double>> d;
    for (int i = -60; i <= 60; ++i)
      for (int j = -40; j <= 40; ++j) d.push_back({0.05 * i, 0.035 * j});
    std::stable_sort(d.begin(), d.end(), [](const auto& a, const auto& b) {
      return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
    });
    return d;
  }();
  // The title, at the origin of the file, as the file may show it and each text.
  const CaixaFolha titulo = CaixaTituloFolha(f);
  for (LineApo2D l : textos) {
    const double w = LarguraTextoFolha(l->Texto);
    const auto caixa = [&](double x, double y) {
      return CaixaTexto{x - w / 2 + folga, y + folga, x + w / 2 - folga, y + altura - folga};
    };
    const double x = l->TexPos.x, y = l->TexPos.y;
    if (!std::isfinite(x) || !std::isfinite(y)) continue;
    const auto foraDoTitulo = [&](double px, double py) {
      if (!(titulo.x1 > titulo.x0)) return true;
      const CaixaFolha c = CaixaTextoFicheiro(l->Texto, px, py);
      return !(c.x0 < titulo.x1 + folga && c.x1 > titulo.x0 - folga && c.y0 < titulo.y1 + folga &&
               c.y1 > titulo.y0 - folga);
    };
    for (const auto& [dx, dy] : desvios)
      if (grelha.Livre(caixa(x + dx, y + dy)) && foraDoTitulo(x + dx, y + dy)) {
        l->TexPos.x = x + dx;
        l->TexPos.y = y + dy;
        break;
      }
    grelha.Junta(CaixaTexto{l->TexPos.x - w / 2, l->TexPos.y, l->TexPos.x + w / 2, l->TexPos.y + altura});
  }
}

CaixaFolha CaixaTituloFolha(const FolhaDesenho& f) {
  if (f.Titulo.isEmpty()) return {};
  return {0, 0, 0.09 * double(f.Titulo.size()), 0.1};
}

CaixaFolha CaixaTextoFicheiro(const QString& Texto, double x, double y) {
  return {x - LarguraTextoFolha(Texto) / 2, y, x + 0.035 * double(Texto.size()), y + 0.05};
}

bool AfastaDoTituloFolha(FolhaDesenho& f, LimitesFolha* Limites) {
  const CaixaFolha t = CaixaTituloFolha(f);
  if (!(t.x1 > t.x0) || !f.PrimeiraLinha) return false;
  const auto corta = [](const CaixaFolha& c, double px, double py, double qx, double qy) {
    return SegmentoEntraCaixa(c.x0, c.y0, c.x1, c.y1, {px, py, qx, qy});
  };
  const auto vazia = [](const Ponto2D& p) { return p.x1 == 0 && p.y1 == 0 && p.x2 == 0 && p.y2 == 0; };
  bool toca = false;
  double topo = -1e300;
  for (LineApo2D l = f.PrimeiraLinha->Next; l && l->Next; l = l->Next) {
    const Ponto2D& p = l->Pontos;
    if (l->LineType == CFlex) {
      // A cut bar stands for the sheet point (-x1, -y1).
      const double x = -p.x1, y = -p.y1, m = l->Dn_CFlex / 2000.0;
      if (!std::isfinite(x) || !std::isfinite(y)) continue;
      topo = std::max(topo, y + m);
      toca = toca || corta(t, x - m, y - m, x + m, y + m) || corta(t, x - m, y + m, x + m, y - m);
    } else if (!vazia(p) && l->LineType != Dados) {
      if (!std::isfinite(p.x1 + p.y1 + p.x2 + p.y2)) continue;
      topo = std::max({topo, p.y1, p.y2});
      toca = toca || corta(t, p.x1, p.y1, p.x2, p.y2);
    }
    if (!l->Texto.isEmpty() && std::isfinite(l->TexPos.x) && std::isfinite(l->TexPos.y)) {
      const CaixaFolha c = CaixaTextoFicheiro(l->Texto, l->TexPos.x, l->TexPos.y);
      topo = std::max(topo, c.y1);
      toca = toca || (c.x0 < t.x1 && c.x1 > t.x0 && c.y0 < t.y1 && c.y1 > t.y0);
    }
  }
  if (!toca) return false;
  const double dy = t.y0 - 0.05 - topo;
  for (LineApo2D l = f.PrimeiraLinha->Next; l && l->Next; l = l->Next) {
    Ponto2D& p = l->Pontos;
    if (l->LineType == CFlex) {
      p.y1 -= dy;
    } else if (!vazia(p)) {
      p.y1 += dy;
      p.y2 += dy;
    }
    l->TexPos.y += dy;
  }
  // Frame sheet extents keep -y.
  if (Limites && Limites->YMin <= Limites->YMax) {
    Limites->YMin -= dy;
    Limites->YMax -= dy;
  }
  return true;
}
