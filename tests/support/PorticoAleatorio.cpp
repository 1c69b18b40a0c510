// Random concrete buildings drawn from a seed, in three drawing orders.
#include "support/PorticoAleatorio.h"

#include "support/CalculoTeste.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <algorithm>
#include <cmath>
#include <random>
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
  return QStringLiteral("%1 x %2 bays, %3 storeys, %4 bars, %5 beams left out, %6 braces, %7 cantilevers%8%9")
      .arg(nx)
      .arg(ny)
      .arg(andares)
      .arg(barras)
      .arg(vigasRetiradas)
      .arg(travamentos)
      .arg(consolas)
      .arg(rodados ? QStringLiteral(", columns rolled") : QString())
      .arg(faixa ? QStringLiteral(", band beams") : QString());
}

PorticoSorteado GeraPorticoAleatorio(unsigned semente, OrdemDesenho ordem, const LimitesPortico& limites) {
  std::mt19937 gerador(semente);
  const auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  const auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
  const auto sorte = [&](double p) { return real(0, 1) < p; };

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

  std::vector<Membro> membros;
  for (int k = 1; k <= s.andares; ++k) {
    const double z0 = zs[std::size_t(k - 1)], z1 = zs[std::size_t(k)];
    for (std::size_t j = 0; j < ys.size(); ++j)
      for (std::size_t i = 0; i < xs.size(); ++i) {
        auto [b, h] = seccao[i][j];
        if (k >= troca[i][j]) h = std::max(0.3, h - 0.1), b = std::max(0.25, b - 0.05);
        membros.push_back({{xs[i], ys[j], z0}, {xs[i], ys[j], z1}, b, h, rolo, 0, k});
      }
    for (std::size_t j = 0; j < ys.size(); ++j) {
      const bool banda = s.faixa && int(j) == linhaFaixa;
      for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        if (!banda && sorte(0.1)) {
          ++s.vigasRetiradas;
          continue;
        }
        const auto [b, h] = banda ? std::pair{0.6, 0.3} : viga(xs[i + 1] - xs[i]);
        membros.push_back({{xs[i], ys[j], z1}, {xs[i + 1], ys[j], z1}, b, h, 0, 1, k, true});
      }
      if (consola) {
        const auto [b, h] = banda ? std::pair{0.6, 0.3} : std::pair{0.25, 0.4};
        membros.push_back({{xs.back(), ys[j], z1}, {xs.back() + 1.5, ys[j], z1}, b, h, 0, 1, k, true});
        ++s.consolas;
      }
    }
    for (std::size_t i = 0; i < xs.size(); ++i)
      for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        if (sorte(0.1)) {
          ++s.vigasRetiradas;
          continue;
        }
        const auto [b, h] = viga(ys[j + 1] - ys[j]);
        membros.push_back({{xs[i], ys[j], z1}, {xs[i], ys[j + 1], z1}, b, h, 0, 2, k, true});
      }
    if (travado) {
      const double x0 = xs[std::size_t(vaoTravado)], x1 = xs[std::size_t(vaoTravado + 1)];
      const double y = ys[std::size_t(linhaTravada)];
      membros.push_back({{x0, y, z0}, {x1, y, z1}, 0.25, 0.3, 0, 3, k});
      membros.push_back({{x1, y, z0}, {x0, y, z1}, 0.25, 0.3, 0, 3, k});
      s.travamentos += 2;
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
  for (std::size_t k = 1; k < zs.size(); ++k)
    for (double y : ys)
      for (double x : xs) fim = AcrescentaNoFim(fim, CargaNodal({x, y, zs[k]}, "L1", "Live", {f, f, 0, 0, 0, 0}));
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  for (double y : ys)
    for (double x : xs) fim = AcrescentaApoio(fim, {x, y, 0.0}, fixo);
  return s;
}
