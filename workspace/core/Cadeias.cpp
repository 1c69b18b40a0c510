// Bar chains along a segment: containing bar, next bar of a run, bars touched
// inside their length, and the cover of a segment by the bars lying on it.
#include "workspace/core/Cadeias.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/ComparaDistancias.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/IndiceExtremos.h"

#include <cmath>
#include <unordered_map>
#include <vector>

namespace {
// Detour through X on the record's segment, guarded lengths.
double DesvioGuardado(const Apontar& r, const Ponto& X) {
  return std::fabs(static_cast<long double>(DeterminaDistancia(r.Pontos1, X)) +
                   DeterminaDistancia(X, r.Pontos2) - DeterminaDistancia(r.Pontos1, r.Pontos2));
}

// Distance of X from the line through A and B (B distinct from A); a point whose
// distance cannot be formed (a NaN, an overflow) is far.
double ForaDaRecta(const Ponto& A, const Ponto& B, const Ponto& X) {
  const long double ux = static_cast<long double>(B.x) - A.x, uy = static_cast<long double>(B.y) - A.y,
                    uz = static_cast<long double>(B.z) - A.z;
  const long double vx = static_cast<long double>(X.x) - A.x, vy = static_cast<long double>(X.y) - A.y,
                    vz = static_cast<long double>(X.z) - A.z;
  const long double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  const long double L = std::sqrt(ux * ux + uy * uy + uz * uz);
  const long double d = std::sqrt(cx * cx + cy * cy + cz * cz) / L;
  return std::isfinite(static_cast<double>(d)) ? static_cast<double>(d) : HUGE_VAL;
}

const Strng Dimensionado("Dim");
const Strng Contorno("Contorno");
const Strng NContorno("N Contorno");

// Conditions shared by ProcuraElementoDim and ProcuraElementoComNome, in their order:
// P on the record, an end near P; Q (when given) at neither end; the function.
bool ElementoPorP(const Apontar& r, const Ponto& P, const Ponto* Q, const TextoProcurado& Nome, double Dist) {
  if (!(DesvioGuardado(r, P) < 0.0001)) return false;
  if (!(DistMenor(r.Pontos1, P, Dist) || DistMenor(r.Pontos2, P, Dist))) return false;
  if (Q && !(Maior(DistanciaPontos(r.Pontos1, *Q), 0.0001) && Maior(DistanciaPontos(r.Pontos2, *Q), 0.0001)))
    return false;
  return Nome.Igual(r.Texto[2]);
}

enum class Variante { Todos, SemContorno, NContorno };

// Whether bar r is the next of the run A-B at P for the variant (the test of the walk below).
bool ServeNoExtremo(Variante v, const Apontar& r, const Ponto& A, const Ponto& B, const Ponto& P, double AB) {
  if (v == Variante::SemContorno && (r.Texto[3] == Contorno || r.Texto[3] == NContorno)) return false;
  if (v == Variante::NContorno && !(r.Texto[3] == NContorno)) return false;
  const double excesso =
      AB - DistanciaPontos(r.Pontos1, A) - DistanciaPontos(B, r.Pontos2) - DistanciaPontos(r.Pontos1, r.Pontos2);
  if (MenorOuIgual(std::fabs(excesso), 0.001)) return false;  // a piece of the run already followed
  return DistMenor(r.Pontos1, P, 0.001) || DistMenor(r.Pontos2, P, 0.001);
}

}  // namespace

struct BarrasNosExtremos::Dados {
  bool usavel = true;                                   // every bar end a number within 1e9 m
  IndiceExtremos extremos;                             // the bars by their ends, in list order
  std::unordered_map<const Apontar*, int> barrasAntes;  // every record: the bars before it
};

namespace {

BarrasNosExtremos* barrasEmUso = nullptr;
const BarrasNosExtremos::Dados* dadosEmUso = nullptr;

bool Moderado(const Ponto& p) {
  return IndiceExtremos::Finito(p) && std::fabs(p.x) <= 1e9 && std::fabs(p.y) <= 1e9 && std::fabs(p.z) <= 1e9;
}

bool NoExtremo(Variante v, Aponta Primeiro, const Ponto& A, const Ponto& B, const Ponto& P, Def_Car Tipo,
               Aponta& PontAp, int& n) {
  int contador = v == Variante::SemContorno ? 0 : n;
  const double AB = DistanciaPontos(A, B);
  Aponta achado = nullptr;
  const BarrasNosExtremos::Dados* d =
      Tipo == Elmnt && Moderado(A) && Moderado(B) && Moderado(P) ? dadosEmUso : nullptr;
  const auto inicio = d ? d->barrasAntes.find(Primeiro) : std::unordered_map<const Apontar*, int>::const_iterator{};
  if (d && inicio != d->barrasAntes.end()) {
    // Only the bars at P from Primeiro on: the earliest that serves is the walk's answer.
    const int antes = inicio->second;
    achado = d->extremos.Primeiro(P, 0.002, [&](const Apontar& r) {
      return d->barrasAntes.at(&r) >= antes && ServeNoExtremo(v, r, A, B, P, AB);
    });
    if (!achado) return false;
    contador += d->barrasAntes.at(achado) - antes + 1;
  } else {
    for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
      if (r->Tipos != Tipo) continue;
      ++contador;
      if (ServeNoExtremo(v, *r, A, B, P, AB)) {
        achado = r;
        break;
      }
    }
    if (!achado) return false;
  }
  if (PontAp) {
    CopiaEntidade(*PontAp, *achado, Tipo);
    PontAp->Next = achado->Next;
  }
  n = contador;
  return true;
}

enum class Decomposicao { Lista, Barra, BarraIgual };

// Walks the bars of ListaCalculo (or only the given ones, in list order); on a
// completed cover returns the bar that completed it and hands the pieces to
// `pecas` (when asked for: Pontos1, Pontos2, Ang and Int[1] of each, the rest as new).
Aponta Decompoe(const Apontar* Pont, Decomposicao modo, std::vector<Apontar>* pecas,
                const std::vector<Aponta>* so = nullptr) {
  if (!Pont) return nullptr;
  const Ponto p1 = Pont->Pontos1;
  const Ponto p2 = Pont->Pontos2;
  const double L = DeterminaDistancia(p1, p2);
  std::vector<Apontar> nova;  // gathered only when asked for
  double soma = 0;
  // Takes bar r into the cover; true once the cover is complete.
  const auto examina = [&](Aponta r) {
    const double a = DeterminaDistancia(p1, r->Pontos1);
    const double b = DeterminaDistancia(p2, r->Pontos1);
    const double c = DeterminaDistancia(p1, r->Pontos2);
    const double e = DeterminaDistancia(p2, r->Pontos2);
    // On the segment: a short detour through each end, and each end off its line by
    // less than the tolerance too (on a long segment a short detour alone lets a
    // parallel bar a centimetre away pass).
    const bool sobre = std::fabs(static_cast<long double>(a) + b - L) < 0.0001 &&
                       std::fabs(static_cast<long double>(c) + e - L) < 0.0001 &&
                       ForaDaRecta(p1, p2, r->Pontos1) < 0.0001 && ForaDaRecta(p1, p2, r->Pontos2) < 0.0001;
    const bool curta = modo == Decomposicao::BarraIgual ||
                       std::fabs(L) > std::fabs(DeterminaDistancia(r->Pontos1, r->Pontos2));
    if (sobre && curta) {
      soma = static_cast<double>(soma + std::fabs(static_cast<long double>(a) - c));
      if (pecas) {
        Apontar& peca = nova.emplace_back();
        peca.Pontos1 = r->Pontos1;
        peca.Pontos2 = r->Pontos2;
        peca.Ang = r->Ang;
        peca.Int[1] = static_cast<long double>(a) + e > L ? -1.0 : 1.0;
      }
    }
    if (!(std::fabs(soma - L) < 0.0001)) return false;
    if (pecas) *pecas = std::move(nova);
    return true;
  };
  if (so) {
    for (Aponta r : *so)
      if (r->Tipos == Elmnt && examina(r)) return r;
    return nullptr;
  }
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Tipos == Elmnt && examina(r)) return r;
  return nullptr;
}
}  // namespace

bool ProcuraElementoContendo(const Apontar* Pont, Aponta& PontAp) {
  if (!Pont) return false;
  const Ponto p1 = Pont->Pontos1;
  const Ponto p2 = Pont->Pontos2;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next) {
    if (r->Tipos != Elmnt || !(DesvioGuardado(*r, p1) < 0.001) || !(DesvioGuardado(*r, p2) < 0.001)) continue;
    if (PontAp) {
      PontAp->Pontos1 = r->Pontos1;
      PontAp->Pontos2 = r->Pontos2;
      PontAp->Ang = r->Ang;
    }
    return true;
  }
  return false;
}

bool ProcuraElementoDim(Aponta Primeiro, Ponto Q, Ponto P, Def_Car Tipo, const TextoProcurado& Nome, double Dist,
                        Aponta& PontAp) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos == Tipo && ElementoPorP(*r, P, &Q, Nome, Dist) && r->Texto[6] == Dimensionado) {
      PontAp = r;
      return true;
    }
  }
  return false;
}

bool ProcuraElementoComNome(Aponta Primeiro, Ponto P, const TextoProcurado& Nome, Def_Car Tipo, double Dist,
                            Aponta& PontAp) {
  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos == Tipo && ElementoPorP(*r, P, nullptr, Nome, Dist)) {
      PontAp = r;
      return true;
    }
  }
  return false;
}

bool ProcuraEntidadeNoExtremo(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo, Aponta& PontAp, int& n) {
  return NoExtremo(Variante::Todos, Primeiro, A, B, P, Tipo, PontAp, n);
}

bool ProcuraEntidadeNoExtremoSemContorno(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo,
                                         Aponta& PontAp, int& n) {
  return NoExtremo(Variante::SemContorno, Primeiro, A, B, P, Tipo, PontAp, n);
}

bool ProcuraEntidadeNoExtremoNContorno(Aponta Primeiro, Ponto A, Ponto B, Ponto P, Def_Car Tipo, Aponta& PontAp,
                                       int& n) {
  return NoExtremo(Variante::NContorno, Primeiro, A, B, P, Tipo, PontAp, n);
}

bool ProcuraInterseccaoBarra(Aponta Primeiro, const Apontar* Pont, Ponto& P, Def_Car Tipo, bool& Falta1,
                             bool& Falta2, double foraMaximo) {
  const Ponto p1 = Pont ? Pont->Pontos1 : Ponto{};
  const Ponto p2 = Pont ? Pont->Pontos2 : Ponto{};
  P = Ponto{};
  Falta1 = false;
  Falta2 = false;
  if (!Pont) return false;
  const double L = DistanciaPontos(p1, p2);

  // Whether a bar joins the point to each end of Pont; the flags only turn True.
  const auto testaPedacos = [&](const Ponto& X) {
    Apontar pedaco;
    Apontar copia;
    Aponta destino = &copia;
    pedaco.Pontos1 = X;
    pedaco.Pontos2 = p1;
    if (!ProcuraCopiaEntidade(Primeiro, &pedaco, Elmnt, destino)) Falta1 = true;
    pedaco.Pontos2 = p2;
    if (!ProcuraCopiaEntidade(Primeiro, &pedaco, Elmnt, destino)) Falta2 = true;
  };

  for (Aponta r = Primeiro; r && r->Next; r = r->Next) {
    if (r->Tipos != Tipo) continue;
    const Ponto r1 = r->Pontos1;
    const Ponto r2 = r->Pontos2;
    const double d11 = DistanciaPontos(r1, p1);
    const double d12 = DistanciaPontos(r1, p2);
    const double d21 = DistanciaPontos(r2, p1);
    const double d22 = DistanciaPontos(r2, p2);
    const double Lr = DistanciaPontos(r1, r2);
    if (MenorOuIgual(std::fabs(L - Lr - d11 - d22), 0.0001) || MenorOuIgual(std::fabs(L - Lr - d21 - d12), 0.0001))
      continue;  // lies inside Pont
    if (MenorOuIgual(d11, 0.0001) || MenorOuIgual(d12, 0.0001) || MenorOuIgual(d21, 0.0001) ||
        MenorOuIgual(d22, 0.0001))
      continue;  // shares an end with Pont
    // In the bar: a short detour through the end (and, when asked, the end off its
    // line by less than foraMaximo: on a long bar a short detour alone lets an end
    // some millimetres off pass).
    bool dentro = false;
    if (Menor(std::fabs(L - d11 - d12), 0.00001) && !(ForaDaRecta(p1, p2, r1) >= foraMaximo)) {
      P = r1;
      testaPedacos(r1);
      dentro = true;
    }
    if (Menor(std::fabs(L - d21 - d22), 0.00001) && !(ForaDaRecta(p1, p2, r2) >= foraMaximo)) {
      P = r2;
      testaPedacos(r2);
      dentro = true;
    }
    if (dentro) return true;
  }
  return false;
}

bool DecompoeEmElementos(const Apontar* Pont, Aponta& Lista) {
  std::vector<Apontar> pecas;
  if (!Decompoe(Pont, Decomposicao::Lista, &pecas)) return false;
  // The pieces chained by Next, ending in an empty record.
  Lista = new Apontar();
  Aponta fim = Lista;
  for (const Apontar& p : pecas) {
    fim->Pontos1 = p.Pontos1;
    fim->Pontos2 = p.Pontos2;
    fim->Ang = p.Ang;
    fim->Int[1] = p.Int[1];
    fim->Next = new Apontar();
    fim = fim->Next;
  }
  return true;
}

bool DecompoeEmElementosEntre(const Apontar* Pont, const std::vector<Aponta>& barras, std::vector<Apontar>& Pecas) {
  return Decompoe(Pont, Decomposicao::Lista, &Pecas, &barras) != nullptr;
}

bool DecompoeEmElementos3Entre(const Apontar* Pont, const std::vector<Aponta>& barras, Aponta& PontAp) {
  Aponta r = Decompoe(Pont, Decomposicao::BarraIgual, nullptr, &barras);
  if (!r) return false;
  PontAp = r;
  return true;
}

bool DecompoeEmElementos2(const Apontar* Pont, Aponta& PontAp) {
  Aponta r = Decompoe(Pont, Decomposicao::Barra, nullptr);
  if (!r) return false;
  PontAp = r;
  return true;
}

bool DecompoeEmElementos2Entre(const Apontar* Pont, const std::vector<Aponta>& barras, Aponta& PontAp) {
  Aponta r = Decompoe(Pont, Decomposicao::Barra, nullptr, &barras);
  if (!r) return false;
  PontAp = r;
  return true;
}

bool DecompoeEmElementos3(const Apontar* Pont, Aponta& PontAp) {
  Aponta r = Decompoe(Pont, Decomposicao::BarraIgual, nullptr);
  if (!r) return false;
  PontAp = r;
  return true;
}

BarrasNosExtremos::BarrasNosExtremos(Aponta Primeiro) : dados(std::make_unique<Dados>()), anterior(barrasEmUso) {
  int barras = 0;
  for (Aponta r = Primeiro; r; r = r->Next) {
    dados->barrasAntes.emplace(r, barras);
    if (!r->Next || r->Tipos != Elmnt) continue;
    ++barras;
    dados->usavel = dados->usavel && Moderado(r->Pontos1) && Moderado(r->Pontos2);
    dados->extremos.Junta(r);
  }
  barrasEmUso = this;
  dadosEmUso = dados->usavel ? dados.get() : nullptr;
}

BarrasNosExtremos::~BarrasNosExtremos() {
  barrasEmUso = anterior;
  dadosEmUso = anterior && anterior->dados->usavel ? anterior->dados.get() : nullptr;
}
