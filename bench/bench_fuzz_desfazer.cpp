// Randomized edit and Undo check (not part of the test run): sequences of random
// insert, erase, copy, move, rotate, extend, insert node and undo on small models;
// every Undo gives back the model exactly as it was, and no edit throws a point
// beyond the model's own scale. Usage: bench_fuzz_desfazer [sequences] [seed].
#include "bench/CaixasBanco.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Imagem = std::vector<std::string>;

// Every field of every model record, the reals bit for bit, in list order.
Imagem ImagemModelo() {
  Imagem v;
  char b[64];
  // The walk stops at the record whose Next is null, so that final record never enters the image;
  // an empty model gives an empty image.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    std::string s = std::to_string(int(p->Tipos)) + (p->Gravar ? "g" : "-") + (p->Visivel ? "v" : "-") +
                    (p->Calcular ? "c" : "-");
    for (double x : {p->Pontos1.x, p->Pontos1.y, p->Pontos1.z, p->Pontos2.x, p->Pontos2.y, p->Pontos2.z, p->Ang}) {
      // %a writes the double in hexadecimal floating form, exact to the last bit, so an Undo that
      // only comes close to a value still fails the comparison.
      std::snprintf(b, sizeof b, " %a", x);
      s += b;
    }
    // Int and Texto are read from index 1 (1..16 and 1..6), as everywhere in this file.
    for (int i = 1; i <= 16; ++i) {
      std::snprintf(b, sizeof b, " %a", p->Int[i]);
      s += b;
    }
    for (int i = 1; i <= 6; ++i) s += "|" + std::string(p->Texto[i].latin1());
    v.push_back(std::move(s));
  }
  return v;
}

// The largest coordinate magnitude of the model (inf when one is not finite).
double Extensao() {
  // Starts at zero, so a model with no records has extent 0.
  double m = 0;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    for (double x : {p->Pontos1.x, p->Pontos1.y, p->Pontos1.z, p->Pontos2.x, p->Pontos2.y, p->Pontos2.z}) {
      if (!std::isfinite(x)) return INFINITY;
      m = std::max(m, std::fabs(x));
    }
  return m;
}

// Pointers into the live list, all records or only bars; each caller reads through them before the
// next edit.
std::vector<Aponta> Registos(bool soBarras) {
  std::vector<Aponta> v;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (!soBarras || p->Tipos == Elmnt) v.push_back(p);
  return v;
}

// All randomness of a sequence comes from this one generator, seeded per sequence, so a seed
// printed by Falha replays the same edits.
struct Gerador {
  std::mt19937_64 g;
  double U(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
  int I(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  bool Moeda(double p = 0.5) { return U(0, 1) < p; }
  // On a half-metre grid, now and then a hair off it or a rounding remnant.
  double Coord() {
    // Seven times in ten the value is a multiple of 0.5 in -6..6; k 0 adds up to 1e-4, k 1 up to
    // 1e-15, k 2 draws any real in [-6, 6). Every coordinate therefore stays below about 6.0001 in
    // magnitude, which the 6.1 in the limits below relies on.
    double x = 0.5 * I(-12, 12);
    const int k = I(0, 9);
    if (k == 0) x += U(-1e-4, 1e-4);
    if (k == 1) x += U(-1e-15, 1e-15);
    if (k == 2) x = U(-6, 6);
    return x;
  }
  Ponto P() { return {Coord(), Coord(), Coord()}; }
};

Apontar NovaBarra(Gerador& r) {
  Apontar e;
  e.Tipos = Elmnt;
  e.Gravar = e.Visivel = e.Calcular = true;
  e.Pontos1 = r.P();
  // The second end is drawn again until it differs from the first, so every bar has a nonzero
  // length.
  do e.Pontos2 = r.P();
  while (e.Pontos2.x == e.Pontos1.x && e.Pontos2.y == e.Pontos1.y && e.Pontos2.z == e.Pontos1.z);
  e.Int[2] = 0.3, e.Int[3] = 0.5, e.Int[4] = 0.15;
  e.Texto[2] = "RC Beam";
  return e;
}

// A record of another kind on a bar: a support or nodal load at an end, or a
// distributed load (named or not) along it.
Apontar NovoNaBarra(Gerador& r, const Apontar& b) {
  Apontar e;
  e.Gravar = e.Visivel = e.Calcular = true;
  // Each of the three kinds has probability 1/3; supports and point loads sit exactly on one end
  // of the bar.
  const int k = r.I(0, 2);
  if (k == 0) {
    e.Tipos = Apoio;
    e.Pontos1 = e.Pontos2 = r.Moeda() ? b.Pontos1 : b.Pontos2;
    for (int i = 1; i <= 6; ++i) e.Int[i] = 1;
    e.Texto[1] = "ApoioSimples";
  } else if (k == 1) {
    e.Tipos = Pontual;
    e.Pontos1 = e.Pontos2 = r.Moeda() ? b.Pontos1 : b.Pontos2;
    e.Int[3] = -10;
    e.Texto[1] = r.Moeda() ? "G" : "Q";
    e.Texto[2] = "Dead";
  } else {
    e.Tipos = Cargas;
    e.Pontos1 = b.Pontos1;
    e.Pontos2 = b.Pontos2;
    e.Int[1] = e.Int[2] = 10;
    e.Int[7] = e.Int[8] = 90;
    e.Texto[1] = r.Moeda() ? "" : "G";
    e.Texto[2] = "Dead";
  }
  return e;
}

// The level is raised once before the batch, so every record of one call shares an undo group and
// one Undo should remove them together.
void Insere(std::vector<Apontar> rs) {
  ++NivelDesfazer;
  for (auto& r : rs) InsertPontos(ListaModelo, &r, NivelDesfazer, false);
}

// Picks n records with replacement, so one record can enter the selection twice; on an empty model
// the selection stays empty.
void Selecciona(Gerador& r, bool soBarras, int n) {
  EsvaziaSeleccao();
  const std::vector<Aponta> v = Registos(soBarras);
  if (v.empty()) return;
  for (int i = 0; i < n; ++i)
    FimListaSeleccao = AcrescentaNoFim(FimDaLista(ListaSeleccao), *v[std::size_t(r.I(0, int(v.size()) - 1))]);
}

struct Desfeito {
  Imagem imagem;
  int nivel;
  const char* operacao;
};

struct Contagem {
  long sequencias = 0, operacoes = 0, mudancas = 0, desfeitos = 0, falhas = 0;
};

// Every fault is counted, but only the first 20 are printed.
void Falha(Contagem& c, unsigned long long semente, int passo, const char* o, const char* que) {
  if (++c.falhas <= 20) std::fprintf(stderr, "seed %llu step %d (%s): %s\n", semente, passo, o, que);
}

void Sequencia(unsigned long long semente, Contagem& c) {
  Gerador r{std::mt19937_64(semente)};
  // All shared state is reset, so a sequence depends only on its seed.
  ReiniciaEstadoWorkspace();
  ReiniciaDesfazer();
  ReiniciaEstadoVista();
  ReiniciaEstadoEdicao();
  EscalaDesenho = 40.0;
  const Ponto vistas[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  Vista.VectorVista1 = vistas[r.I(0, 2)];
  {
    std::vector<Apontar> inicio;
    for (int i = r.I(2, 6); i > 0; --i) inicio.push_back(NovaBarra(r));
    Insere(inicio);
  }
  // One snapshot per edit not yet undone, newest last.
  std::vector<Desfeito> pilha;
  const int passos = r.I(5, 40);
  for (int passo = 0; passo < passos; ++passo) {
    // Op 8 (one in nine) is an undo; 5 and 6 both extend, so extend is drawn twice as often.
    const int op = r.I(0, 8);
    if (op == 8) {  // undo of the newest operation still on the stack
      if (pilha.empty()) continue;
      const Desfeito d = pilha.back();
      pilha.pop_back();
      // Undoes groups until the level is back at the snapshot's, so an edit that opened several
      // groups is undone in full and one that opened none needs no call; the break stops the loop
      // if a call fails to lower the level.
      while (NivelDesfazer > d.nivel) {
        const int antes = NivelDesfazer;
        DesfazerUltimoGrupo();
        if (NivelDesfazer >= antes) break;
      }
      ++c.desfeitos;
      if (NivelDesfazer != d.nivel) Falha(c, semente, passo, d.operacao, "undo level");
      if (ImagemModelo() != d.imagem) Falha(c, semente, passo, d.operacao, "undo does not restore the model");
      continue;
    }
    // The snapshot is taken even when the edit later changes nothing; its undo then expects the
    // same image with no calls.
    Desfeito d{ImagemModelo(), NivelDesfazer, ""};
    const double antes = Extensao();
    double limite = 0;  // how far the edit may reach
    PontoBase = r.P();
    PontoBaseDado = true;
    // The largest magnitude of the random base point, below about 6.0001, used in the copy and
    // rotate limits.
    const double base = std::max({std::fabs(PontoBase.x), std::fabs(PontoBase.y), std::fabs(PontoBase.z)});
    switch (op) {
      case 0: {
        d.operacao = "insert";
        std::vector<Apontar> rs{NovaBarra(r)};
        const std::vector<Aponta> v = Registos(true);
        if (!v.empty() && r.Moeda()) rs.push_back(NovoNaBarra(r, *v[std::size_t(r.I(0, int(v.size()) - 1))]));
        if (r.Moeda()) rs.push_back(NovoNaBarra(r, rs[0]));
        Insere(rs);
        // New coordinates stay within 6.1, so the extent may rise to at most that.
        limite = std::max(antes, 6.1);
        break;
      }
      case 1:
        d.operacao = "erase";
        Selecciona(r, false, r.I(1, 3));
        ApagaSeleccao(r.Moeda());
        limite = antes;
        break;
      case 2:
      case 3: {
        d.operacao = op == 2 ? "copy" : "move";
        Selecciona(r, false, r.I(1, 3));
        const Ponto alvo = r.P();
        if (op == 3) MovePrimeiroPonto();
        CopiaSeleccao(alvo.x, alvo.y, alvo.z, op == 2 ? QStringLiteral("Copy") : QStringLiteral("Move"));
        // E.g. extent 6 and base 4 allow 6 + 2 × (4 + 6.1) = 26.2.
        limite = antes + 2 * (base + 6.1);
        break;
      }
      case 4: {
        d.operacao = "rotate";
        Selecciona(r, false, r.I(1, 3));
        const double a = r.Moeda() ? 90.0 * r.I(-4, 4) : r.U(-720, 720);
        RodaSeleccao(a);
        limite = 3 * (antes + base);
        break;
      }
      case 5:
      case 6:
        d.operacao = "extend";
        Selecciona(r, true, r.I(2, 4));
        EstendeElementos();
        limite = 2000 * std::max(antes, 1.0);
        break;
      case 7: {
        d.operacao = "insert node";
        limite = antes;
        Selecciona(r, true, 1);
        // Only the sentinel is left when the model has no bar, and nothing is inserted.
        if (!ListaSeleccao->Next) break;
        const Apontar& b = *ListaSeleccao;
        PontoBase = r.Moeda() ? b.Pontos1 : b.Pontos2;
        const double L = std::hypot(b.Pontos2.x - b.Pontos1.x, b.Pontos2.y - b.Pontos1.y, b.Pontos2.z - b.Pontos1.z);
        // The distance from the chosen end runs from −10% to 110% of the bar's length, so some
        // points lie outside the bar; the extent still may not grow.
        InsereNoElemento(r.U(-0.1, 1.1) * L);
        break;
      }
    }
    EsvaziaSeleccao();
    ++c.operacoes;
    // Counts edits that opened at least one undo group.
    if (NivelDesfazer > d.nivel) ++c.mudancas;
    const double depois = Extensao();
    // Written as a negation so that an infinite or NaN extent also fails; the bound allows a
    // relative and an absolute slack of 1e-9.
    if (!(depois <= limite * (1 + 1e-9) + 1e-9)) {
      char t[160];
      std::snprintf(t, sizeof t, "a point beyond the model's scale (%g before, %g after)", antes, depois);
      Falha(c, semente, passo, d.operacao, t);
    }
    if (NivelDesfazer < d.nivel) Falha(c, semente, passo, d.operacao, "undo level went down");
    pilha.push_back(std::move(d));
  }
  ++c.sequencias;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Defaults: 20000 sequences from seed 1; sequence i uses seed semente0 + i.
  const long n = argc > 1 ? std::atol(argv[1]) : 20000;
  const unsigned long long semente0 = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  CaixasBanco caixas;
  // DefineCaixas returns the object it replaced, which is put back after the run.
  Caixas* anterior = DefineCaixas(&caixas);
  Contagem c;
  for (long i = 0; i < n; ++i) Sequencia(semente0 + static_cast<unsigned long long>(i), c);
  DefineCaixas(anterior);
  ReiniciaEstadoWorkspace();
  ReiniciaDesfazer();
  std::printf("%ld sequences, %ld operations (%ld opened an undo group), %ld undos checked, %ld faults\n", c.sequencias,
              c.operacoes, c.mudancas, c.desfeitos, c.falhas);
  return c.falhas == 0 ? 0 : 1;
}
