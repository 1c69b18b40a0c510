// Random concrete buildings drawn from a seed, in three drawing orders.
#include "support/PorticoAleatorio.h"

#include "support/CalculoTeste.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

struct Membro {
  Ponto a, b;
  double bs = 0, hs = 0, ang = 0;
  int tipo = 0;  // 0 column, 1 beam along x, 2 beam along y, 3 brace
  int andar = 0;
  bool carga = false;
};

double Arredonda(double v, double passo) { return std::round(v / passo) * passo; }

// The roll that gives a column drawn from b to a the axes it has drawn from a to b.
double RoloInvertido(const Membro& m) {
  Apontar r;
  r.Tipos = Elmnt;
  r.Pontos1 = m.a;
  r.Pontos2 = m.b;
  r.Ang = m.ang;
  const MTX3D E = EixosLocais(r);
  std::swap(r.Pontos1, r.Pontos2);
  for (double ang : {m.ang, -m.ang, 180 - m.ang, 180 + m.ang, m.ang - 180}) {
    r.Ang = ang;
    const MTX3D F = EixosLocais(r);
    if (std::fabs(E[2][1] * F[2][1] + E[2][2] * F[2][2] + E[2][3] * F[2][3]) > 0.9999) return ang;
  }
  return m.ang;
}

}  // namespace

QString PorticoSorteado::Texto() const {
  QString formas;
  if (recuo) formas += QStringLiteral(", set back from storey %1").arg(recuo);
  if (secundarias) formas += QStringLiteral(", %1 secondary beams").arg(secundarias);
  if (transicao) formas += QStringLiteral(", transfer beam at level %1").arg(transicao);
  if (recuoY) formas += QStringLiteral(", set back along y from storey %1").arg(recuoY);
  if (vaoCurto) formas += QStringLiteral(", a short bay beside a long one");
  if (vaoCurtoY) formas += QStringLiteral(", a short bay beside a long one along y");
  return QStringLiteral("%1 x %2 bays, %3 storeys, %4 bars, %5 beams left out, %6 braces, %7 cantilevers%8%9")
             .arg(nx)
             .arg(ny)
             .arg(andares)
             .arg(barras)
             .arg(vigasRetiradas)
             .arg(travamentos)
             .arg(consolas)
             .arg(rodados ? QStringLiteral(", columns rolled") : QString())
             .arg(faixa ? QStringLiteral(", band beams") : QString()) +
         formas;
}

PorticoSorteado GeraPorticoAleatorio(unsigned semente, OrdemDesenho ordem, const LimitesPortico& limites) {
  std::mt19937 gerador(semente);
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
  const auto sorte = [&](double p) { return real(0, 1) < p; };
  // The later shapes, from a generator of their own.
  std::mt19937 gerador2(semente * 2654435761u + 97u);
  const auto inteiro2 = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador2); };
  const auto real2 = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador2); };
  const auto sorte2 = [&](double p) { return limites.formasIrregulares && real2(0, 1) < p; };

  PorticoSorteado s;
  s.nx = inteiro(1, std::max(1, limites.maxVaosX));
  s.ny = inteiro(1, std::max(1, limites.maxVaosY));
  s.andares = inteiro(2, std::max(2, limites.maxAndares));
  std::vector<double> xs{0}, ys{0}, zs{0};
  for (int i = 0; i < s.nx; ++i) xs.push_back(xs.back() + Arredonda(real(3, 7.5), 0.5));
  for (int j = 0; j < s.ny; ++j) ys.push_back(ys.back() + Arredonda(real(3, 7.5), 0.5));
  for (int k = 0; k < s.andares; ++k) zs.push_back(zs.back() + Arredonda(real(3, 4), 0.5));
  s.rodados = sorte(0.25);
  s.faixa = sorte(0.35);
  const int linhaFaixa = inteiro(0, s.ny);
  const bool consola = sorte(0.35);
  const bool travado = sorte(0.4);
  const int vaoTravado = inteiro(0, s.nx - 1), linhaTravada = inteiro(0, s.ny);
  const double rolo = s.rodados ? 30 : 0;

  // A short bay beside a long one; the upper storeys set back by the last bay along
  // x; beams along y carried at mid-span of the beams of one bay along x; an
  // interior column stopped at a transfer level, the beams of its two lines there
  // deep (girders, so that no shallow beam goes on from a transfer beam).
  const int nx = s.nx;
  if (sorte2(0.15) && nx >= 2) {
    s.vaoCurto = true;
    const int curto = inteiro2(0, nx - 1), longo = curto + 1 < nx ? curto + 1 : curto - 1;
    std::vector<double> vaos;
    for (int i = 0; i < nx; ++i) vaos.push_back(xs[std::size_t(i + 1)] - xs[std::size_t(i)]);
    vaos[std::size_t(curto)] = Arredonda(real2(1.5, 2.5), 0.5);
    vaos[std::size_t(longo)] = Arredonda(real2(8, 9), 0.5);
    for (int i = 0; i < nx; ++i) xs[std::size_t(i + 1)] = xs[std::size_t(i)] + vaos[std::size_t(i)];
  }
  if (sorte2(0.15) && nx >= 2 && s.andares >= 3) s.recuo = inteiro2(2, s.andares);
  int secI = -1, secJ = -1;
  if (sorte2(0.15)) secI = inteiro2(0, nx - 1), secJ = inteiro2(0, s.ny - 1);
  int transI = -1, transJ = -1;
  if (sorte2(0.15) && nx >= 2) {
    transI = inteiro2(1, nx - 1), transJ = inteiro2(0, s.ny);
    s.transicao = s.andares - 1;
  }
  // The same along y: a short bay beside a long one, the last bay set back, beams
  // along x carried at mid-span of the beams along y of one bay (not the bay whose
  // secondary beam runs along y: the two would cross with no node).
  const int ny = s.ny;
  if (sorte2(0.1) && ny >= 2) {
    s.vaoCurtoY = true;
    const int curto = inteiro2(0, ny - 1), longo = curto + 1 < ny ? curto + 1 : curto - 1;
    std::vector<double> vaos;
    for (int j = 0; j < ny; ++j) vaos.push_back(ys[std::size_t(j + 1)] - ys[std::size_t(j)]);
    vaos[std::size_t(curto)] = Arredonda(real2(1.5, 2.5), 0.5);
    vaos[std::size_t(longo)] = Arredonda(real2(8, 9), 0.5);
    for (int j = 0; j < ny; ++j) ys[std::size_t(j + 1)] = ys[std::size_t(j)] + vaos[std::size_t(j)];
  }
  if (sorte2(0.1) && ny >= 2 && s.andares >= 3) s.recuoY = inteiro2(2, s.andares);
  int secXI = -1, secXJ = -1;
  if (sorte2(0.1)) {
    secXI = inteiro2(0, nx - 1), secXJ = inteiro2(0, ny - 1);
    if (secXI == secI && secXJ == secJ) secXI = secXJ = -1;
  }
  const auto recuado = [&](int i, int j, int k) {
    return (s.recuo && k >= s.recuo && i == nx) || (s.recuoY && k >= s.recuoY && j == ny);
  };
  // The column of storey k at (i, j); the beams of level k along x in bay i at line
  // j, and along y in bay j at column line i.
  const auto temPilar = [&](int i, int j, int k) {
    return !recuado(i, j, k) && !(i == transI && j == transJ && k <= s.transicao);
  };
  const auto temVigaX = [&](int i, int j, int k) { return !recuado(i, j, k) && !recuado(i + 1, j, k); };
  const auto temVigaY = [&](int i, int j, int k) { return !recuado(i, j, k) && !recuado(i, j + 1, k); };
  const auto noTransicao = [&](int i, int j, int k) { return k <= s.transicao && i == transI && j == transJ; };

  // Column sections per column line, smaller above a storey of change.
  const double larguras[] = {0.25, 0.3, 0.35, 0.4}, alturas[] = {0.3, 0.4, 0.5, 0.6, 0.7};
  std::vector<std::vector<std::pair<double, double>>> seccao(xs.size(), std::vector<std::pair<double, double>>(ys.size()));
  std::vector<std::vector<int>> troca(xs.size(), std::vector<int>(ys.size()));
  for (auto& linha : seccao)
    for (auto& p : linha) p = {larguras[inteiro(1, 3)], alturas[inteiro(1, 4)]};
  for (auto& linha : troca)
    for (int& t : linha) t = inteiro(2, s.andares + 1);
  const auto viga = [&](double vao) {
    return std::pair{sorte(0.5) ? 0.25 : 0.3, std::clamp(Arredonda(vao / 10, 0.05), 0.4, 0.7)};
  };
  const std::pair<double, double> seccaoTransicao{0.5, 1.1};

  std::vector<Membro> membros;
  for (int k = 1; k <= s.andares; ++k) {
    const double z0 = zs[std::size_t(k - 1)], z1 = zs[std::size_t(k)];
    for (std::size_t j = 0; j < ys.size(); ++j)
      for (std::size_t i = 0; i < xs.size(); ++i) {
        auto [b, h] = seccao[i][j];
        if (k >= troca[i][j]) h = std::max(0.3, h - 0.1), b = std::max(0.25, b - 0.05);
        if (temPilar(int(i), int(j), k)) membros.push_back({{xs[i], ys[j], z0}, {xs[i], ys[j], z1}, b, h, rolo, 0, k});
      }
    for (std::size_t j = 0; j < ys.size(); ++j) {
      const bool banda = s.faixa && int(j) == linhaFaixa;
      for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (!temVigaX(int(i), int(j), k)) continue;
        // A beam carrying a secondary beam or a planted column is never left out.
        const bool carrega = (int(i) == secI && (int(j) == secJ || int(j) == secJ + 1)) ||
                             noTransicao(int(i), int(j), k) || noTransicao(int(i + 1), int(j), k);
        if (!banda && sorte(0.1) && !carrega) {
          ++s.vigasRetiradas;
          continue;
        }
        auto [b, h] = banda ? std::pair{0.6, 0.3} : viga(xs[i + 1] - xs[i]);
        if (k == s.transicao && int(j) == transJ) std::tie(b, h) = seccaoTransicao;
        if (int(i) == secI && (int(j) == secJ || int(j) == secJ + 1)) {
          const double xm = (xs[i] + xs[i + 1]) / 2;
          membros.push_back({{xs[i], ys[j], z1}, {xm, ys[j], z1}, b, h, 0, 1, k, true});
          membros.push_back({{xm, ys[j], z1}, {xs[i + 1], ys[j], z1}, b, h, 0, 1, k, true});
        } else {
          membros.push_back({{xs[i], ys[j], z1}, {xs[i + 1], ys[j], z1}, b, h, 0, 1, k, true});
        }
      }
      if (consola && !recuado(nx, int(j), k)) {
        const auto [b, h] = banda ? std::pair{0.6, 0.3} : std::pair{0.25, 0.4};
        membros.push_back({{xs.back(), ys[j], z1}, {xs.back() + 1.5, ys[j], z1}, b, h, 0, 1, k, true});
        ++s.consolas;
      }
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
      for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        if (!temVigaY(int(i), int(j), k)) continue;
        const bool transfere = noTransicao(int(i), int(j), k) || noTransicao(int(i), int(j + 1), k);
        // Split where a secondary beam meets it; above a setback that took the
        // secondary beam's other support, the beam stays in two pieces with a node
        // that nothing else meets (as a user may draw one).
        const bool secundaria = int(j) == secXJ && (int(i) == secXI || int(i) == secXI + 1);
        if (sorte(0.1) && !transfere && !secundaria) {
          ++s.vigasRetiradas;
          continue;
        }
        auto [b, h] = viga(ys[j + 1] - ys[j]);
        if (k == s.transicao && int(i) == transI) std::tie(b, h) = seccaoTransicao;
        if (secundaria) {
          const double ym = (ys[j] + ys[j + 1]) / 2;
          membros.push_back({{xs[i], ys[j], z1}, {xs[i], ym, z1}, b, h, 0, 2, k, true});
          membros.push_back({{xs[i], ym, z1}, {xs[i], ys[j + 1], z1}, b, h, 0, 2, k, true});
        } else {
          membros.push_back({{xs[i], ys[j], z1}, {xs[i], ys[j + 1], z1}, b, h, 0, 2, k, true});
        }
      }
    if (secI >= 0 && temVigaX(secI, secJ, k) && temVigaX(secI, secJ + 1, k)) {
      // On band beams the secondary beam is no deeper than they are.
      const bool banda = s.faixa && (linhaFaixa == secJ || linhaFaixa == secJ + 1);
      const double xm = (xs[std::size_t(secI)] + xs[std::size_t(secI + 1)]) / 2;
      membros.push_back({{xm, ys[std::size_t(secJ)], z1}, {xm, ys[std::size_t(secJ + 1)], z1}, 0.25, banda ? 0.3 : 0.4,
                         0, 2, k, true});
      ++s.secundarias;
    }
    if (secXI >= 0 && temVigaY(secXI, secXJ, k) && temVigaY(secXI + 1, secXJ, k)) {
      const double ym = (ys[std::size_t(secXJ)] + ys[std::size_t(secXJ + 1)]) / 2;
      membros.push_back({{xs[std::size_t(secXI)], ym, z1}, {xs[std::size_t(secXI + 1)], ym, z1}, 0.25, 0.4, 0, 1, k,
                         true});
      ++s.secundarias;
    }
    if (travado) {
      const double x0 = xs[std::size_t(vaoTravado)], x1 = xs[std::size_t(vaoTravado + 1)];
      const double y = ys[std::size_t(linhaTravada)];
      if (temPilar(vaoTravado, linhaTravada, k) && temPilar(vaoTravado + 1, linhaTravada, k)) {
        membros.push_back({{x0, y, z0}, {x1, y, z1}, 0.25, 0.3, 0, 3, k});
        membros.push_back({{x1, y, z0}, {x0, y, z1}, 0.25, 0.3, 0, 3, k});
        s.travamentos += 2;
      }
    }
  }

  // The loads are drawn before the order: shuffling draws from the generator too,
  // and every order must be the same building.
  const double q = Arredonda(real(12, 24), 1), f = Arredonda(real(4, 12), 1);
  if (ordem == OrdemDesenho::PilaresPrimeiro)
    std::stable_partition(membros.begin(), membros.end(), [](const Membro& m) { return m.tipo == 0; });
  if (ordem == OrdemDesenho::BaralhadaInvertida) {
    std::shuffle(membros.begin(), membros.end(), gerador);
    for (Membro& m : membros)
      if (sorte(0.5)) {
        if (m.ang != 0) m.ang = RoloInvertido(m);
        std::swap(m.a, m.b);
      }
  }

  Aponta fim = FimDaLista(ListaCalculo);
  for (const Membro& m : membros) {
    const double b = m.bs, h = m.hs;
    const double J = 0.2 * std::min(b, h) * std::min(b, h) * std::min(b, h) * std::max(b, h);
    fim = AcrescentaBarra(fim, m.a, m.b, b * h, b * h * h * h / 12, h * b * b * b / 12, J, m.ang);
    Aponta r = fim->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(m.tipo == 0 ? "RC Column" : "RC Beam");
    r->Texto[4] = Strng(QString::number(m.andar));
    r->Int[2] = b;
    r->Int[3] = h;
    r->Int[11] = 348;
    r->Int[12] = 13.3;
  }
  s.barras = int(membros.size());
  for (const Membro& m : membros)
    if (m.carga) fim = AcrescentaNoFim(fim, CargaDistribuida(m.a, m.b, "L1", "Live", {q, q, 0, 0}, 90, 90));
  // The nodes the bars reach, to the millimetre.
  const auto chave = [](const Ponto& p) {
    return std::array<long long, 3>{std::llround(p.x * 1000), std::llround(p.y * 1000), std::llround(p.z * 1000)};
  };
  std::set<std::array<long long, 3>> nos;
  for (const Membro& m : membros) nos.insert(chave(m.a)), nos.insert(chave(m.b));
  for (std::size_t k = 1; k < zs.size(); ++k)
    for (double y : ys)
      for (double x : xs)
        if (nos.count(chave({x, y, zs[k]})))
          fim = AcrescentaNoFim(fim, CargaNodal({x, y, zs[k]}, "L1", "Live", {f, f, 0, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double y : ys)
    for (double x : xs)
      if (nos.count(chave({x, y, 0.0}))) fim = AcrescentaApoio(fim, {x, y, 0.0}, fixo);
  return s;
}
