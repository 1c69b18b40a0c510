// Generated concrete frames with floors, and made-up efforts for every bar, for the
// design benchmarks and the comparison of design sheets between two builds.
#pragma once

#include "analysis/core/CargasGrelha.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/DivisaoLaje.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "GeraPortico.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"

#include <cmath>
#include <vector>

// Columns 0.3 x 0.3 m ("RC Column"), beams 0.3 x 0.5 m ("RC Beam"), fsyd 400,
// fcd 20, visible, on a regular frame (GeraPortico).
inline void GeraPorticoBetao(Aponta lista, int nx, int ny, int andares) {
  GeraPortico(lista, nx, ny, andares);
  for (Aponta e = lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Elmnt) continue;
    const bool pilar = e->Pontos1.z != e->Pontos2.z;
    e->Gravar = e->Visivel = e->Calcular = true;
    e->Texto[2] = pilar ? "RC Column" : "RC Beam";
    e->Int[2] = 0.3;
    e->Int[3] = pilar ? 0.3 : 0.5;
    e->Int[10] = 25;
    e->Int[11] = 400;
    e->Int[12] = 20;
  }
}

// A solid floor (0.2 m, both directions, fsyd 435, fcd 20, standard bars of 10 mm
// at 0.2 m) on every bay of the stories `de` to `ate` of a frame of GeraPortico with
// 5 m bays and 3 m stories, as four edge records each, named "L1", "L2", ...
inline void GeraLajes(Aponta lista, int nx, int ny, int de, int ate) {
  Aponta fim = FimDaLista(lista);
  int k = 0;
  for (int s = de; s <= ate; ++s)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const double z = 3.0 * s, x = 5.0 * i, y = 5.0 * j;
        const Ponto c[4] = {{x, y, z}, {x + 5, y, z}, {x + 5, y + 5, z}, {x, y + 5, z}};
        const Strng nome(QStringLiteral("L%1").arg(++k));
        for (int a = 0; a < 4; ++a) {
          Apontar e;
          e.Tipos = Lajes;
          e.Gravar = e.Visivel = e.Calcular = true;
          e.Pontos1 = c[a];
          e.Pontos2 = c[(a + 1) % 4];
          e.Texto[1] = nome;
          e.Int[13] = e.Int[15] = 10;
          e.Int[14] = e.Int[16] = 0.2;
          if (a == 0) {
            e.Int[1] = 0.2, e.Int[2] = 2, e.Int[3] = 1, e.Int[5] = 5, e.Int[6] = 1, e.Int[7] = 6000, e.Int[8] = 3e7;
            e.Int[11] = 435, e.Int[12] = 20;
            e.Texto[3] = "Maciça";
            e.Texto[5] = "0";
          }
          fim = AcrescentaNoFim(fim, e);
        }
      }
}

// Answers the grid spacing prompt of the floor division and lets messages pass.
class CaixasModelo : public Caixas {
 public:
  explicit CaixasModelo(const char* espacamento) : espacamento(espacamento) {}
  void Mensagem(IconeCaixa, const QString&, const QString&) override {}
  RespostaCaixa Pergunta(IconeCaixa, const QString&, const QString&, BotoesCaixa) override { return RespostaCaixa::Ok; }
  std::optional<QString> Entrada(const QString&, const QString&, const QString&) override {
    return QString(espacamento);
  }
  std::optional<QString> Ficheiro(const PedidoFicheiro&) override { return std::nullopt; }
  bool AbrirUrl(const QString&) override { return false; }

 private:
  const char* espacamento;
};

// One result case for every bar of the calculation list: beams hogging at the ends
// and sagging at mid-span, columns compressed and bent both ways; the values vary
// from bar to bar so that columns and beams fall into several groups.
inline void EsforcosInventados() {
  std::vector<Aponta> barras;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt) barras.push_back(e);
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(barras.size() + 1)));
  for (std::size_t n = 1; n <= barras.size(); ++n) {
    const Apontar& e = *barras[n - 1];
    const double L = std::sqrt((e.Pontos2.x - e.Pontos1.x) * (e.Pontos2.x - e.Pontos1.x) +
                               (e.Pontos2.y - e.Pontos1.y) * (e.Pontos2.y - e.Pontos1.y) +
                               (e.Pontos2.z - e.Pontos1.z) * (e.Pontos2.z - e.Pontos1.z));
    if (!(L > 0)) continue;
    const double f = 1.0 + 0.25 * double(n % 4);
    Equacoes& q = TabelaEquacoes[1][1][n];
    if (e.Texto[2] == "RC Column") {
      q.Axial.c = -300 * f;
      q.Flector.Dir3.c = 20 * f;
      q.Flector.Dir3.a1 = -40 * f / L;
      q.Flector.Dir2.c = -10 * f;
      q.Flector.Dir2.a1 = 20 * f / L;
      q.Transv.Dir2.c = 40 * f / L;
      q.Transv.Dir3.c = 20 * f / L;
    } else {
      // M(x) = M0 (-1 + 8 x / L - 8 x^2 / L^2): -M0 at the ends, +M0 at mid-span.
      const double M0 = 30 * f;
      q.Flector.Dir3.c = -M0;
      q.Flector.Dir3.a1 = 8 * M0 / L;
      q.Flector.Dir3.a2 = -8 * M0 / (L * L);
      q.Transv.Dir3.c = 8 * M0 / L;
      q.Transv.Dir3.a1 = -16 * M0 / (L * L);
      q.Axial.c = 5 * f;
    }
  }
  EsforcosCalculados = true;
}

// The frame of GeraPorticoBetao with the floors of GeraLajes drawn in the model,
// copied to the calculation list and divided into a grillage of `espacamento` m.
inline bool GeraPorticoComLajes(int nx, int ny, int andares, int lajeDe, int lajeAte, const char* espacamento) {
  GeraPorticoBetao(ListaModelo, nx, ny, andares);
  GeraLajes(ListaModelo, nx, ny, lajeDe, lajeAte);
  FimListaModelo = FimDaLista(ListaModelo);
  CaixasModelo caixas(espacamento);
  Caixas* antes = DefineCaixas(&caixas);
  CopiaEstrutura();
  const bool ok = DividirLaje();
  DefineCaixas(antes);
  return ok;
}
