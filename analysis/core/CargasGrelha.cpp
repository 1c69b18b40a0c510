// Floor loads on the grillage bars, the loads of floors that only allocate them,
// and point supports along the continuous supports.
#include "analysis/core/CargasGrelha.h"

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/LargurasGrelha.h"
#include "analysis/core/Nervuras.h"
#include "analysis/core/Vectores.h"
#include "analysis/core/VerificaEstrutura.h"
#include "libraries/Desenho.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Cadeias.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/IndiceExtremos.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/MedidaLaje.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>

namespace {

bool Perto(const Ponto& a, const Ponto& b, double tol) { return IndiceExtremos::Perto(a, b, tol); }
bool Finito(const Ponto& p) { return IndiceExtremos::Finito(p); }

// Appends r to ListaCalculo and answers the record it became; fim follows the
// list's end record.
Aponta InsereCalculo(Apontar& r, Aponta& fim) {
  if (!fim || fim->Next) fim = FimDaLista(ListaCalculo);
  Aponta novo = fim;
  InsertPontos(ListaCalculo, &r, NivelDesfazer, false);
  fim = FimDaLista(novo);
  return novo;
}

// A floor load whose two points coincide is uniform; the user hears of it when its
// two pressures differ.
void AvisaPressaoUniforme(const Apontar& carga) {
  if (Distancia(carga.Pontos1, carga.Pontos2) <= 0.001 && carga.Int[1] != carga.Int[2])
    MensagemNomeada(IconeCaixa::Informacao,
                    QStringLiteral("The floor load %1 of plate %2 has its two points together: ") +
                        ValorToStr(carga.Int[1]) + QStringLiteral(" is taken over the whole floor!"),
                    {carga.Texto[2].toQString(), carga.Texto[1].toQString()});
}

double Pressao(const Apontar& carga, const Ponto& X) {
  return PressaoLaje(carga.Pontos1, carga.Pontos2, carga.Int[1], carga.Int[2], X);
}

// The distributed load named Nome lying on A-B, searched near A.
Aponta CargaNoSegmento(const IndiceExtremos& idx, const Ponto& A, const Ponto& B, const TextoProcurado& Nome) {
  return idx.Primeiro(A, 0.001, [&](const Apontar& r) {
    return r.Tipos == Cargas && Perto(r.Pontos1, A, 0.001) && Perto(r.Pontos2, B, 0.001) && Nome.Igual(r.Texto[1]);
  });
}

}  // namespace

double PressaoLaje(const Ponto& Q1, const Ponto& Q2, double q1, double q2, const Ponto& X) {
  const Ponto d = Menos(Q2, Q1);
  const double L2 = Escalar(d, d);
  if (!(std::sqrt(L2) > 0.001)) return q1;
  double t = Escalar(Menos(X, Q1), d) / L2;
  if (!std::isfinite(t)) {
    // Points so far apart that their squares overflow: the same along the line
    // measured in units of its largest coordinate difference.
    const double s = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    const Ponto u = Vezes(d, 1.0 / s);
    t = Escalar(Vezes(Menos(X, Q1), 1.0 / s), u) / Escalar(u, u);
    if (!std::isfinite(t)) return q1;
  }
  return q1 + (q2 - q1) * t;
}

bool ProcuraCargaSegmento(const Ponto& A, const Ponto& B, const QString& Nome, Aponta& Carga) {
  const TextoProcurado nome(Nome);
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Cargas && DeterminaDistancia(p->Pontos1, A) < 0.001 && DeterminaDistancia(p->Pontos2, B) < 0.001 &&
        nome.Igual(p->Texto[1])) {
      Carga = p;
      return true;
    }
  return false;
}

bool ExisteCargaSegmento(const Ponto& A, const Ponto& B, const QString& Nome) {
  Aponta c = nullptr;
  return ProcuraCargaSegmento(A, B, Nome, c);
}

// ---------------------------------------------------------------- floor loads

bool CargasLajeGrelha(double DeltaPedido) {
  IndiceExtremos barras, cargas;
  barras.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt; });
  cargas.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Cargas; });
  std::unordered_map<std::string, std::vector<Aponta>> pecas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt) pecas[p->Texto[1].latin1()].push_back(p);
  std::vector<Aponta> cargasLaje;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == CargasLaje) cargasLaje.push_back(p);

  std::unordered_map<std::string, std::vector<SegmentoLaje>> arestas;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes) arestas[p->Texto[1].latin1()].push_back({p->Pontos1, p->Pontos2});

  Aponta fim = FimDaLista(ListaCalculo);
  std::unordered_map<std::string, DadosLaje> lajes;
  std::unordered_map<std::string, Ponto> normais;
  struct Faixa {
    Aponta peca, barra;
    FaixaLinha faixa;
  };
  std::unordered_map<std::string, std::vector<Faixa>> faixasLaje;
  for (Aponta R : cargasLaje) {
    const std::string chave = R->Texto[1].latin1();
    auto it = lajes.find(chave);
    if (it == lajes.end()) {
      it = lajes.emplace(chave, LeLaje(R->Texto[1], DeltaPedido)).first;
      normais[chave] = NormalCargasLaje(R->Texto[1]);
    }
    const DadosLaje& laje = it->second;
    if (!laje.existe || laje.AreaInf) continue;
    const int m = laje.N_Malha;
    if (m != 1 && m != 2) continue;
    const Ponto n = normais[chave];
    AvisaPressaoUniforme(*R);
    const TextoProcurado nomeCarga(R->Texto[2]);

    // The pieces with their bars and the strip each stands for: from halfway to
    // the neighbouring line or the floor's edge on each side. Found at the
    // floor's first load; a piece without a bar (no barra) is asked about at every
    // load, and its strip goes unloaded.
    auto [emCache, nova] = faixasLaje.try_emplace(chave);
    std::vector<Faixa>& todas = emCache->second;
    if (nova) {
      std::vector<SegmentoLaje> linhas;
      for (Aponta P : pecas[chave]) {
        Aponta barra = barras.Segmento(P->Pontos1, P->Pontos2, Elmnt, 1e-4, false);
        if (!barra) barra = barras.Segmento(P->Pontos2, P->Pontos1, Elmnt, 1e-4, false);
        todas.push_back({P, barra, {}});
        linhas.push_back({P->Pontos1, P->Pontos2});
      }
      const std::vector<FaixaLinha> f = FaixasLinhas(linhas, arestas[chave], m, laje.Troca_Dir);
      for (std::size_t i = 0; i < todas.size(); ++i) todas[i].faixa = f[i];
    }
    std::vector<const Faixa*> faixas;
    faixas.reserve(todas.size());
    for (const Faixa& f : todas) {
      if (!f.barra) {
        if (caixas().Pergunta(IconeCaixa::Erro, QString(),
                              QStringLiteral("The contour of plate ") + R->Texto[1].toQString() +
                                  QStringLiteral(" not defined, missed bars could produced error, Abort?"),
                              BotoesCaixa::OkCancel) == RespostaCaixa::Ok)
          return false;
        continue;
      }
      faixas.push_back(&f);
    }

    for (const Faixa* f : faixas) {
      const Aponta barra = f->barra, P = f->peca;
      if (!(f->faixa.Area > 0.0)) continue;
      Apontar c;
      CopiaEntidade(c, *barra, Cargas);
      c.Gravar = barra->Gravar;
      c.Visivel = barra->Visivel;
      c.Calcular = barra->Calcular;
      const MTX3D e = EixosBarra(*barra);
      const double cs = std::clamp(Escalar(n, Linha(e, 3)), -1.0, 1.0);
      const double sn = std::sqrt(1.0 - cs * cs);
      for (int i = 1; i <= 12; ++i) c.Int[i] = 0.0;
      // The pressure over the piece's strip as a trapezoid of the same force and
      // moment, read at the bar's ends.
      double qa = 0.0, qb = 0.0;
      ParTrapezio(f->faixa.Area * Pressao(*R, f->faixa.CentroArea),
                  f->faixa.Momento * Pressao(*R, f->faixa.CentroMomento), Distancia(P->Pontos1, P->Pontos2), qa, qb);
      const bool contra = Distancia(barra->Pontos1, P->Pontos1) > Distancia(barra->Pontos1, P->Pontos2);
      if (contra) std::swap(qa, qb);
      c.Int[1] = cs * qa;
      c.Int[2] = cs * qb;
      c.Int[3] = sn * qa;
      c.Int[4] = sn * qb;
      c.Int[7] = c.Int[8] = 90.0;
      c.Texto[1] = R->Texto[2];
      c.Texto[2] = R->Texto[3];
      c.Texto[3] = R->Texto[1];
      if (Escalar(n, Linha(e, 2)) < 0) {
        c.Int[3] = -c.Int[3];
        c.Int[4] = -c.Int[4];
      }
      Aponta existente = CargaNoSegmento(cargas, P->Pontos1, P->Pontos2, nomeCarga);
      if (!existente) existente = CargaNoSegmento(cargas, P->Pontos2, P->Pontos1, nomeCarga);
      if (existente) {
        // Added end to end: a load lying against the bar takes the pair the other way.
        const bool inverso = Distancia(existente->Pontos1, barra->Pontos1) > Distancia(existente->Pontos1, barra->Pontos2);
        existente->Int[1] += c.Int[inverso ? 2 : 1];
        existente->Int[2] += c.Int[inverso ? 1 : 2];
        existente->Int[3] += c.Int[inverso ? 4 : 3];
        existente->Int[4] += c.Int[inverso ? 3 : 4];
      } else {
        cargas.Junta(InsereCalculo(c, fim));
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------- floor self weight

namespace {
// The bars lying on the segment A-B one after the other from A (each starting
// where the last ended, within 1e-4 m, and ending farther along it), up to B or
// to the first gap.
std::vector<Aponta> BarrasAoLongo(const IndiceExtremos& barras, const Ponto& A, const Ponto& B) {
  std::vector<Aponta> v;
  const double L = Distancia(A, B);
  if (!(L > 1e-4) || !std::isfinite(L)) return v;
  const Ponto t = Vezes(Menos(B, A), 1.0 / L);
  const auto abcissa = [&](const Ponto& X) { return Escalar(Menos(X, A), t); };
  const auto naRecta = [&](const Ponto& X) {
    const double s = abcissa(X);
    return Distancia(Mais(A, Vezes(t, s)), X) < 1e-4;
  };
  Ponto cur = A;
  double pos = 0.0;
  const auto outra = [&](const Apontar& b) { return Perto(b.Pontos1, cur, 1e-4) ? b.Pontos2 : b.Pontos1; };
  while (pos < L - 1e-4) {
    const Aponta r = barras.Primeiro(cur, 1e-4, [&](const Apontar& b) {
      const Ponto X = outra(b);
      const double sx = abcissa(X);
      return sx > pos + 1e-4 && sx < L + 1e-4 && naRecta(X);
    });
    if (!r) break;
    v.push_back(r);
    cur = outra(*r);
    pos = abcissa(cur);
  }
  return v;
}
}  // namespace

PesoProprioLajes PesoLajesGrelha(const std::function<double(const Apontar&)>&) {
  PesoProprioLajes r;
  IndiceExtremos barras;
  barras.JuntaLista(ListaCalculo, [](const Apontar& b) { return b.Tipos == Elmnt; });
  std::unordered_map<std::string, std::vector<SegmentoLaje>> lados;
  std::unordered_map<std::string, Aponta> primeiro;
  std::vector<std::string> nomes;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos != Lajes) continue;
    auto& v = lados[p->Texto[1].latin1()];
    if (v.empty()) {
      nomes.push_back(p->Texto[1].latin1());
      primeiro[p->Texto[1].latin1()] = p;
    }
    v.push_back({p->Pontos1, p->Pontos2});
  }
  // The lines of each floor's grillage as the division made them.
  std::unordered_map<std::string, std::vector<Aponta>> pecas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt && !(p->Texto[3] == "Influencia")) pecas[p->Texto[1].latin1()].push_back(p);

  // The floors that only allocate their loads: their weight by the shares of the
  // latest division, on the bars along each share's bar.
  for (const PesoAlocado& a : PesoLajesAlocadas)
    for (Aponta b : BarrasAoLongo(barras, a.P1, a.P2)) r.bordo[b] += a.q;
  for (const std::string& nome : nomes) {
    const auto itPecas = pecas.find(nome);
    if (itPecas == pecas.end()) continue;
    // The floor's properties stand in its first edge.
    const Apontar& lado = *primeiro[nome];
    const double malha = lado.Int[2];
    if (lado.Texto[5] == "1" || (malha != 1 && malha != 2)) continue;
    const double porArea = lado.Int[5];
    if (!std::isfinite(porArea)) continue;
    std::vector<SegmentoLaje> linhas;
    for (Aponta P : itPecas->second) linhas.push_back({P->Pontos1, P->Pontos2});
    const std::vector<FaixaLinha> faixas = FaixasLinhas(linhas, lados[nome], int(malha), lado.Int[4] == 1);
    // The interior bars' own weight gives way to the weight of their strips.
    r.factorInterior[nome] = 0.0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
      const double L = Distancia(linhas[i].P1, linhas[i].P2);
      if (!(faixas[i].Area > 0.0) || !(L > 1e-4)) continue;
      const double q = porArea * faixas[i].Area / L;
      // The bars standing for the piece, one after the other along it.
      for (Aponta b : BarrasAoLongo(barras, linhas[i].P1, linhas[i].P2)) r.bordo[b] += q;
    }
  }
  return r;
}

// ---------------------------------------------------------------- continuous supports

namespace {
// Support numbers of the supports of ListaCalculo, kept up to date as the point
// supports are appended.
struct NumerosApoio {
  IndiceExtremos idx{0.01};
  std::unordered_map<Aponta, int> numero;
  int conta = 0;
  void Junta(Aponta a) {
    numero[a] = ++conta;
    idx.Junta(a);
  }
  // IndiceEntidade of a support with these ends (same orientation, 0.001 m).
  int Numero(const Apontar& a) const {
    Aponta r = idx.Segmento(a.Pontos1, a.Pontos2, Apoio, 0.001, false);
    if (!r) return 0;
    const auto it = numero.find(r);
    return it == numero.end() ? 0 : it->second;
  }
};
NumerosApoio* numerosApoio = nullptr;
Aponta* fimApoios = nullptr;
}  // namespace

void InsereApoioContinuo(Apontar& Pont, Apontar& ApC, const Ponto& P) {
  Pont = Apontar{};
  Pont.Tipos = Apoio;
  Pont.Gravar = false;
  Pont.Visivel = true;
  Pont.Calcular = true;
  Pont.Ang = 0.0;
  Pont.Texto[1] = "ApoioContinuo";
  Pont.Pontos1 = P;
  Pont.Pontos2 = Ponto{};
  for (int i = 1; i <= 16; ++i) Pont.Int[i] = ApC.Int[i];
  if (fimApoios) {
    Aponta novo = InsereCalculo(Pont, *fimApoios);
    if (numerosApoio) numerosApoio->Junta(novo);
  } else {
    InsertPontos(ListaCalculo, &Pont, NivelDesfazer, false);
  }
}

void ApoiosContinuos(double DeltaPedido, double DeltaDefeito) {
  IndiceExtremos barras;
  barras.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt; });
  NumerosApoio numeros;
  std::vector<Aponta> continuos, bordos;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    if (p->Tipos == Apoio) numeros.Junta(p);
    if (p->Tipos == ApoC) continuos.push_back(p);
    if (p->Tipos == Lajes) bordos.push_back(p);
  }
  Aponta fim = FimDaLista(ListaCalculo);
  numerosApoio = &numeros;
  fimApoios = &fim;
  struct Limpa {
    ~Limpa() {
      numerosApoio = nullptr;
      fimApoios = nullptr;
    }
  } limpa;

  for (Aponta R : continuos) {
    // The spacing of the floor whose edge the support lies on.
    double Delta = DeltaDefeito;
    for (Aponta b : bordos)
      if (PontoEntrePontos(b->Pontos1, b->Pontos2, R->Pontos1) && PontoEntrePontos(b->Pontos1, b->Pontos2, R->Pontos2)) {
        Delta = LeLaje(b->Texto[1], DeltaPedido).Delta;
        break;
      }
    const Ponto S = R->Pontos1;
    const double L = Distancia(R->Pontos1, R->Pontos2);
    if (!std::isfinite(L)) continue;
    const Ponto d = Vezes(Menos(R->Pontos2, R->Pontos1), 1.0 / (L < 0.001 ? 0.001 : L));
    Ponto pos[3] = {S, S, S};
    double dist[3] = {0, 0, 0}, passo[3] = {0, 0, 0};
    bool feito[3] = {false, false, false};
    bool repete = true, primeira = true;
    Apontar pont;
    Ponto ultimo = S;
    int numeroUltimo = 0;
    const auto apoio = [&](const Ponto& P) {
      InsereApoioContinuo(pont, *R, P);
      ultimo = P;
      numeroUltimo = numeros.Numero(pont);
      return numeroUltimo;
    };
    // Each round moves every walker at least 1e-4 m or ends the walk.
    const double maxVoltas = L / 1e-4 + 3;
    for (double volta = 0; !(feito[0] && feito[1] && feito[2]) && repete && volta < maxVoltas; ++volta) {
      repete = false;
      if (primeira) {
        primeira = false;
        double F1, F2, S1, S2, G1, G2, T1, T2;
        DeterminaPassoMalha(F1, F2, S1, S2, S.x, S.y, d.x, d.y, Delta, false);
        DeterminaPassoMalha(G1, G2, T1, T2, S.x, S.z, d.x, d.z, Delta, false);
        if (std::fabs(S1) < 1e-6 && std::fabs(S2) < 1e-6 && std::fabs(T2) < 1e-6)
          MensagemErro(QStringLiteral("errororororo D1 e D2 nulos, D1=") + ValorToStr(S1) + QStringLiteral(",D2=") +
                       ValorToStr(S2));
        if (std::fabs(F1 - F2) < 1e-4) F2 = 0.0;
        dist[0] = F1, dist[1] = F2, dist[2] = G2;
        passo[0] = S1, passo[1] = S2, passo[2] = T2;
        R->Int[7] = apoio(S);
      }
      for (int w = 0; w < 3; ++w) {
        pos[w] = Mais(pos[w], Vezes(d, std::fabs(dist[w])));
        const bool curto = Distancia(pos[w], S) < L - 0.001;
        if (curto && std::fabs(dist[w]) > 1e-4 && barras.NoPonto(pos[w], Elmnt, 0.001)) {
          apoio(pos[w]);
          repete = true;
        }
        if (std::fabs(dist[w]) < 1e-4 || !curto) feito[w] = true;
      }
      for (int w = 0; w < 3; ++w) dist[w] = passo[w];
    }
    if (Distancia(ultimo, S) < L - 0.001) apoio(R->Pontos2);
    R->Int[8] = numeroUltimo;
  }
}

// ---------------------------------------------------------------- allocating floors

double DivisorNaoNulo(double x) { return std::fabs(x) < 1e-4 ? 0.0001 : x; }

double DistanciaPontoSegmento(const Ponto& A, const Ponto& B, const Ponto& P) {
  double AB = Distancia(A, B);
  const Ponto u = Vezes(Menos(B, A), 1.0 / (AB == 0.0 ? 1e-6 : AB));
  double u2 = Escalar(u, u);
  if (u2 == 0.0) u2 = 0.00001;
  const double l = Norma(Vectorial(Menos(P, A), u)) / u2;
  double r = Distancia(P, A), s = Distancia(P, B);
  if (r == 0.0) r = 1e-6;
  if (s == 0.0) s = 1e-6;
  const auto angulo = [l](double h) {
    if (std::fabs(std::fabs(l) - std::fabs(h)) < 0.001) return 1.57;
    return std::asin(std::clamp(l / h, -1.0, 1.0));
  };
  const double tr = angulo(r), ts = angulo(s);
  if (std::fabs(AB - r * std::cos(tr) - s * std::cos(ts)) <= 0.001) return l;
  return 1e5;
}

double IntersectaRectas3D(const Ponto& A, const Ponto& B, const Ponto& C, const Ponto& D) {
  const Ponto d1 = Menos(B, A), d2 = Menos(D, C), e = Menos(C, A);
  const auto g = [](double v) { return std::fabs(v) > 1e-4; };
  // Components (a, b) of the plane chosen: 0 = x, 1 = y, 2 = z.
  int a, b;
  if ((g(d1.x) && g(d2.y)) || (g(d2.x) && g(d1.y))) a = 1, b = 0;
  else if ((g(d1.z) && g(d2.y)) || (g(d2.z) && g(d1.y))) a = 1, b = 2;
  else if ((g(d1.z) && g(d2.x)) || (g(d2.z) && g(d1.x))) a = 0, b = 2;
  else return -1;
  const auto comp = [](const Ponto& p, int i) { return i == 0 ? p.x : i == 1 ? p.y : p.z; };
  const double d1a = DivisorNaoNulo(comp(d1, a)), d1b = DivisorNaoNulo(comp(d1, b));
  const double t = (comp(e, b) / d1b - comp(e, a) / d1a) /
                   DivisorNaoNulo(comp(d2, a) / d1a - comp(d2, b) / d1b);
  const Ponto P = Mais(C, Vezes(d2, t));
  if (std::fabs(Distancia(A, B) - Distancia(A, P) - Distancia(P, B)) < 1e-4) return Distancia(P, C);
  return -1;
}

bool ProcuraCargaLaje(Aponta Primeiro, Def_Car Tipo, Apontar* Pont2, const QString& Nome, int j) {
  const TextoProcurado nome(Nome);
  int conta = 0;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Tipo && nome.Igual(p->Texto[1]) && conta++ == j) {
      CopiaEntidade(*Pont2, *p, p->Tipos);
      return true;
    }
  return false;
}

namespace {
// The number a piece text holds, or `alternativa` when it is not fully a number.
double NumeroTexto(const Strng& t, double alternativa) {
  double v = 0.0;
  return LerNumero(t.toQString(), v) ? v : alternativa;
}
bool InteiroTexto(const Strng& t, int& k) {
  bool ok = false;
  k = t.toQString().toInt(&ok);
  return ok;
}
void Atribui(Apontar& peca, int n, double d) {
  peca.Texto[5] = Strng(QString::number(n));
  peca.Texto[6] = Strng(QString::number(d, 'g', 17));
}
}  // namespace

namespace {
// The floor edges that no single bar follows but bars drawn in pieces do: each
// stands in the share table as one column after the bar numbers, its pieces
// sharing what the whole beam would take. Column (bars + 1 + i) -> the bar numbers
// of chain i along its edge, in order.
std::vector<std::vector<int>> cadeiasAresta;
int barrasCadeias = 0;

// The column of the bars lying one after the other along the edge R from end to
// end, made once per edge (0 when they do not cover it).
int ColunaCadeia(const Apontar& R, const IndiceExtremos& barras, const std::unordered_map<Aponta, int>& numeros,
                 std::map<std::vector<int>, int>& feitas) {
  const std::vector<Aponta> v = BarrasAoLongo(barras, R.Pontos1, R.Pontos2);
  if (v.empty()) return 0;
  const Apontar& ultima = *v.back();
  if (!Perto(ultima.Pontos1, R.Pontos2, 1e-4) && !Perto(ultima.Pontos2, R.Pontos2, 1e-4)) return 0;
  std::vector<int> n;
  for (Aponta b : v) n.push_back(numeros.at(b));
  std::vector<int> chave = n;
  std::sort(chave.begin(), chave.end());
  const auto it = feitas.find(chave);
  if (it != feitas.end()) return it->second;
  cadeiasAresta.push_back(n);
  const int coluna = barrasCadeias + int(cadeiasAresta.size());
  feitas.emplace(chave, coluna);
  return coluna;
}
}  // namespace

std::vector<TracoInfluencia> AtribuiInfluencia() {
  std::unordered_map<std::string, std::vector<Aponta>> pecas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) pecas[p->Texto[1].latin1()].push_back(p);

  // Bars by their ends and their numbers, for the edges drawn in pieces.
  cadeiasAresta.clear();
  IndiceExtremos barrasIdx;
  barrasIdx.JuntaLista(ListaCalculo, [](const Apontar& r) { return r.Tipos == Elmnt; });
  std::unordered_map<Aponta, int> numeros;
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt) numeros[p] = int(numeros.size()) + 1;
  barrasCadeias = int(numeros.size());
  std::map<std::vector<int>, int> feitas;

  // 1. Each piece to the nearest edge of its floor.
  Strng actual;
  bool umaDireccao = false;
  for (Aponta R = ListaCalculo; R && R->Next; R = R->Next) {
    if (R->Tipos != Lajes || !(R->Texto[5] == "1" || R->Texto[1] == actual)) continue;
    if (!(R->Texto[1] == actual)) {
      umaDireccao = R->Int[2] == 1;
      actual = R->Texto[1];
    }
    const auto it = pecas.find(actual.latin1());
    if (it == pecas.end()) continue;
    int n = 0;
    Apontar copia;
    Aponta destino = &copia;
    if (ProcuraCopiaEntidade(ListaCalculo, R, Elmnt, destino)) n = IndiceEntidade(ListaCalculo, &copia, Elmnt);
    else n = ColunaCadeia(*R, barrasIdx, numeros, feitas);
    for (Aponta P : it->second) {
      const double prev = std::fabs(NumeroTexto(P->Texto[6], 10000.0));
      if (SegmentoDentroSegmento(R, P)) {
        P->Texto[5] = "0";
        P->Texto[6] = "0";
        continue;
      }
      if (!umaDireccao) {
        const double d = DistanciaPontoSegmento(R->Pontos1, R->Pontos2, P->Pontos1);
        if (d < prev) Atribui(*P, n, d);
      } else {
        const double t = IntersectaRectas3D(R->Pontos1, R->Pontos2, P->Pontos1, P->Pontos2);
        if (t != -1 && t < prev) Atribui(*P, n, -t);
      }
    }
  }

  // 2. Pieces nearer to a bar ending on an influence piece (a column) than to their edge.
  std::vector<int> apoiantes;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) {
    if (!(p->Texto[3] == "Influencia")) continue;
    Apontar copia;
    Aponta destino = &copia;
    int n = 0;
    if (ProcuraEntidadeNoExtremoSemContorno(ListaCalculo, p->Pontos1, p->Pontos2, p->Pontos1, Elmnt, destino, n))
      apoiantes.push_back(n);
  }
  for (int n : apoiantes) {
    Apontar barra;
    Aponta destino = &barra;
    CopiaEntidadeN(ListaCalculo, n, Elmnt, destino);
    if (destino != &barra) continue;
    for (Aponta Q = ListaGrelha; Q && Q->Next; Q = Q->Next) {
      const double prev = NumeroTexto(Q->Texto[6], 10000.0);
      if (!(prev > 0)) continue;
      const double d1 = Distancia(Q->Pontos1, barra.Pontos1), d2 = Distancia(Q->Pontos1, barra.Pontos2);
      if (d1 < prev) Atribui(*Q, n, d1);
      if (d2 < prev) Atribui(*Q, n, d2);
    }
  }

  // 3. What to draw: the influence pieces given to a bar.
  std::vector<TracoInfluencia> tracos;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) {
    int k = 0;
    if (p->Texto[3] == "Influencia" && InteiroTexto(p->Texto[5], k)) tracos.push_back({p->Pontos1, p->Pontos2, k});
  }
  return tracos;
}

std::vector<AreaElmn> TabelaAreas() {
  std::unordered_map<std::string, std::vector<Aponta>> pecas;
  for (Aponta p = ListaGrelha; p && p->Next; p = p->Next) pecas[p->Texto[1].latin1()].push_back(p);
  const int barras = ContaElementos(ListaCalculo);
  std::vector<AreaElmn> tabela;
  for (Aponta R = ListaCalculo; R && R->Next; R = R->Next) {
    if (R->Tipos != Lajes || !(R->Texto[5] == "1")) continue;
    AreaElmn linha;
    linha.NomeLaje = R->Texto[1].toQString();
    int c = 0;
    for (Aponta P : pecas[R->Texto[1].latin1()]) {
      int k = 0;
      const int colunas = barras == barrasCadeias ? barras + int(cadeiasAresta.size()) : barras;
      if (!(P->Texto[5] == "0")) c = InteiroTexto(P->Texto[5], k) && k >= 1 && k <= colunas ? k : 0;
      ++linha.N_Elm_Ar[c];
      Ponto& centro = linha.Centros[c];
      centro = Mais(centro, Vezes(Mais(P->Pontos1, P->Pontos2), 0.5));
    }
    for (const auto& [coluna, n] : linha.N_Elm_Ar)
      if (coluna >= 1) linha.Area += n;
    double Area = 0, xg = 0, yg = 0, zg = 0, L1 = 0, L2 = 0;
    // Measured as the analysis holds it (its corners brought to the nodes they lie by).
    DeterminaXGYG(ListaCalculo, Area, xg, yg, zg, L1, L2, R->Texto[1]);
    linha.AreaR = std::fabs(Area);
    linha.G = {xg, yg, zg};
    tabela.push_back(linha);
  }
  return tabela;
}

void CargasAreaInfluencia(const std::vector<AreaElmn>& tabela) {
  Aponta fim = FimDaLista(ListaCalculo);
  bool avisa = false;
  for (const AreaElmn& linha : tabela) {
    if (!(linha.Area > 0)) {
      MensagemNomeada(IconeCaixa::Erro, QStringLiteral("No bar carries the loads of plate %1, check influence area!"),
                      {linha.NomeLaje});
      continue;
    }
    const Strng nome(linha.NomeLaje);
    Apontar E;
    Aponta destino = &E;
    // The floor as the analysis holds it (its corners on the nodes): a bar's end is
    // in its plane by the nodes, not by the corners as drawn.
    if (!ProcuraLaje(ListaCalculo, Lajes, destino, nome)) continue;
    const Ponto n = NormalCargasLaje(nome);
    Apontar L;
    for (int k = 0; ProcuraCargaLaje(ListaModelo, CargasLaje, &L, linha.NomeLaje, k); ++k) AvisaPressaoUniforme(L);
    // Each piece stands for an equal part of the floor, at its midpoint; those
    // midpoints lie about a centre of their own, so the pressure is read as far from
    // them as that centre lies from the floor's centroid: the parts then add up to
    // the pressure over the floor (exact for a pressure varying linearly).
    Ponto soma{0, 0, 0};
    for (const auto& [j, centro] : linha.Centros)
      if (j >= 1) soma = Mais(soma, centro);
    Ponto desvio = Menos(linha.G, Vezes(soma, 1.0 / linha.Area));
    if (!(linha.AreaR > 1e-6) || !Finito(desvio)) desvio = {0, 0, 0};
    // The floor's own weight goes by the same shares, as kN/m on the bars in its
    // plane (the self weight lays it; a column's share goes to them too, so that
    // it reaches the column through them).
    struct Parte {
      Ponto P1, P2;
      double porMetro, L;
      bool noPlano;
    };
    std::vector<Parte> partes;
    for (const auto& [j, N] : linha.N_Elm_Ar) {
      if (j < 1 || N <= 0) continue;
      // The bars of the column: one bar, or the pieces of a beam along an edge,
      // which share what the whole beam would take, per metre alike.
      std::vector<int> numeros = {j};
      const std::size_t cadeia = std::size_t(j - barrasCadeias);
      if (j > barrasCadeias && cadeia <= cadeiasAresta.size()) numeros = cadeiasAresta[cadeia - 1];
      std::vector<Apontar> pecas;
      double Lt = 0.0;
      Ponto centroBarras{0, 0, 0};
      for (int nb : numeros) {
        Apontar barra;
        Aponta b = &barra;
        CopiaEntidadeN(ListaCalculo, nb, Elmnt, b);
        if (b != &barra) continue;
        const double Lb = Distancia(barra.Pontos1, barra.Pontos2);
        if (!(Lb > 0)) continue;
        Lt += Lb;
        centroBarras = Mais(centroBarras, Vezes(Mais(barra.Pontos1, barra.Pontos2), 0.5 * Lb));
        pecas.push_back(barra);
      }
      if (pecas.empty()) continue;
      centroBarras = Vezes(centroBarras, 1.0 / Lt);
      const double parte = linha.AreaR * N / linha.Area;
      const double porMetro = parte / Lt;
      for (std::size_t i = 0; i < pecas.size(); ++i)
        partes.push_back({pecas[i].Pontos1, pecas[i].Pontos2, porMetro, Distancia(pecas[i].Pontos1, pecas[i].Pontos2),
                          std::fabs(Escalar(n, Linha(EixosBarra(pecas[i]), 1))) <= 0.01});
      const auto centro = linha.Centros.find(j);
      const Ponto meio = centro == linha.Centros.end() ? centroBarras : Vezes(centro->second, 1.0 / N);
      for (const Apontar& barra : pecas) {
        const MTX3D e = EixosBarra(barra);
        const double c3 = Escalar(n, Linha(e, 3)), c2 = Escalar(n, Linha(e, 2));
        for (int k = 0; ProcuraCargaLaje(ListaModelo, CargasLaje, &L, linha.NomeLaje, k); ++k) {
          // The mean pressure over the part of the floor, and along the bars the
          // pressure's own change about their middle.
          const double media = Pressao(L, Mais(meio, desvio));
          const double pm = Pressao(L, centroBarras);
          const double qa = media + Pressao(L, barra.Pontos1) - pm, qb = media + Pressao(L, barra.Pontos2) - pm;
          Apontar c;
          c.Gravar = c.Visivel = c.Calcular = true;
          c.Texto[1] = L.Texto[2];
          c.Texto[2] = L.Texto[3];
          if (std::fabs(Escalar(n, Linha(e, 1))) <= 0.01) {
            double q[5] = {0, c3 * qa * porMetro, c3 * qb * porMetro, c2 * qa * porMetro, c2 * qb * porMetro};
            Aponta existente = nullptr;
            if (ProcuraCargaSegmento(barra.Pontos1, barra.Pontos2, L.Texto[2].toQString(), existente) ||
                ProcuraCargaSegmento(barra.Pontos2, barra.Pontos1, L.Texto[2].toQString(), existente)) {
              for (int i = 1; i <= 4; ++i) existente->Int[i] += q[i];
              avisa = true;
              continue;
            }
            c.Tipos = Cargas;
            c.Pontos1 = barra.Pontos1;
            c.Pontos2 = barra.Pontos2;
            c.Ang = barra.Ang;
            for (int i = 1; i <= 4; ++i) c.Int[i] = q[i];
            c.Int[7] = c.Int[8] = 90.0;
          } else {
            const auto noPlano = [&](const Ponto& X) { return std::fabs(Escalar(Menos(E.Pontos1, X), n)) < 1e-4; };
            c.Tipos = Pontual;
            if (noPlano(barra.Pontos1)) c.Pontos1 = barra.Pontos1;
            else if (noPlano(barra.Pontos2)) c.Pontos1 = barra.Pontos2;
            else {
              MensagemNomeada(IconeCaixa::Erro, QStringLiteral("Error at node slab load %1 !"), {linha.NomeLaje});
              c.Pontos1 = barra.Pontos1;
            }
            c.Pontos2 = c.Pontos1;
            const double forca = media * parte * Distancia(barra.Pontos1, barra.Pontos2) / Lt;
            c.Int[1] = -n.x * forca;
            c.Int[2] = -n.y * forca;
            c.Int[3] = -n.z * forca;
          }
          InsereCalculo(c, fim);
        }
      }
    }
    double noPlano = 0.0, todas = 0.0;
    for (const Parte& p : partes) {
      todas += p.porMetro * p.L;
      if (p.noPlano) noPlano += p.porMetro * p.L;
    }
    const double peso = E.Int[5];
    if (std::isfinite(peso) && peso != 0.0 && todas > 0.0)
      for (const Parte& p : partes) {
        if (noPlano > 0.0 && !p.noPlano) continue;
        PesoLajesAlocadas.push_back({p.P1, p.P2, peso * p.porMetro * (noPlano > 0.0 ? todas / noPlano : 1.0)});
      }
  }
  if (avisa) MensagemInfo(QStringLiteral("Could produced similiar loads by the plate, possible properties changed!"));
}

void AreasInfluencia(const DesenhoInfluencia& desenha) {
  bool alguma = false;
  for (Aponta p = ListaGrelha; p && p->Next && !alguma; p = p->Next) alguma = p->Texto[3] == "Influencia";
  if (!alguma) return;
  const std::vector<TracoInfluencia> tracos = AtribuiInfluencia();
  if (desenha) desenha(tracos);
  MensagemInfo(QStringLiteral("Check influence area!"));
  CargasAreaInfluencia(TabelaAreas());
}

void DividirLajeClick(bool& Comte, const DesenhoInfluencia& desenha) {
  Comte = false;
  PesoLajesAlocadas.clear();
  if (ContaLajes(ListaModelo) == 0) {
    Comte = true;
    return;
  }
  NovaListaGrelha();
  double Delta = 0.0;
  if (!PedeDelta(Delta)) return;
  DeltaLaje = Delta;
  ++NivelDesfazer;
  try {
    // The division adds no floor edge and removes none: each floor's edges are found once.
    const LadosDasLajesEmUso ladosCalculo(ListaCalculo);
    if (!VerificaDivisores() || !VerificaGeometriaLajes(Delta)) return;
    // A joint drawn beside a floor's corner is the corner; a beam running past a
    // floor's corner is split there, so that a bar runs along each edge, and so is a
    // beam running out of a floor past its edge, so that a bar ends on the edge.
    AjustaJuntasNosCantos();
    DivideBarrasNosCantosLaje();
    DivideVigasPartilhadas(Delta);
    AjustaJuntasNaGrelha(Delta);
    // A floor that cannot be divided would carry only part of its loads: the
    // division stops before anything is added.
    const std::vector<QString> falhadas = DivisaoContorno(Delta);
    for (const QString& nome : falhadas)
      MensagemNomeada(IconeCaixa::Erro,
                      QStringLiteral("The plate %1 could not be divided: an edge has no bar along it!"), {nome});
    if (!falhadas.empty()) return;
    Aponta Interior = LinhasInteriores(Delta);
    LargurasLinhasInteriores(Interior, Delta);
    DivisaoInterior(Interior, Delta);
    LibertaLista(Interior);
    OrientaSeccoes();
    AreasInfluencia(desenha);
    InsereGrelha();
    if (!CargasLajeGrelha(Delta)) return;
    // Continuous supports off every floor walk with the spacing of the last floor.
    Strng ultima;
    for (Aponta p = ListaCalculo; p && p->Next; p = p->Next)
      if (p->Tipos == Lajes) ultima = p->Texto[1];
    ApoiosContinuos(Delta, LeLaje(ultima, Delta).Delta);
  } catch (const FalhaNumerica& f) {
    MensagemErro(QString::fromStdString(f.what()));
    return;
  }
  Comte = true;
}

bool DividirLaje(const DesenhoInfluencia& desenha) {
  bool Comte = false;
  DividirLajeClick(Comte, desenha);
  return Comte;
}
