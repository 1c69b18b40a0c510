// Queries over the entity lists: counts, numbering, copies and searches by ends or
// near a point. They only read the lists they walk.
#include "workspace/core/Consultas.h"

#include "workspace/core/Auxiliares.h"
#include "workspace/core/ComparaDistancias.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/MedidaLaje.h"

void TextoProcurado::Define(const QString& s) {
  // A name longer than Strng::Max, or one with any character above 0xFF, leaves valido false.
  // Igual checks valido first, so such a name matches no record.
  valido = s.size() <= Strng::Max;
  for (QChar ch : s)
    if (ch.unicode() > 0xFF) valido = false;
  if (valido) texto = Strng(s);
}

void CopiaEntidade(Apontar& d, const Apontar& o, Def_Car Tipo) {
  d.Tipos = Tipo;
  d.Pontos1 = o.Pontos1;
  d.Pontos2 = o.Pontos2;
  d.Ang = o.Ang;
  // Only indices 1..16 and 1..6 are copied; index 0 of each array in the destination is untouched.
  for (int i = 1; i <= 16; ++i) d.Int[i] = o.Int[i];
  for (int i = 1; i <= 6; ++i) d.Texto[i] = o.Texto[i];
}

namespace {
// Records of the walk from Primeiro, end record excluded.
template <typename F>
int ContaSe(Aponta Primeiro, F condicao) {
  int n = 0;
  // The walk stops at the record whose Next is null, so the end record is never counted. A null
  // Primeiro gives 0.
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (condicao(*p)) ++n;
  return n;
}

// Both tolerances are in metres and compared strictly: 0.001 for ordinary searches and 0.0001 for
// the exact ones.
constexpr double Tolerancia = 0.001;
constexpr double ToleranciaExacta = 0.0001;

// Ends of r against the ends of Pont: same orientation, then (when pedida) swapped.
bool MesmasPontas(const Apontar& r, const Apontar& Pont, double tol, bool ambas) {
  // The same orientation is tried first. A bar (0,0)-(5,0) matches a probe (5,0)-(0,0) only when
  // ambas is true.
  if (DistMenor(r.Pontos1, Pont.Pontos1, tol) && DistMenor(r.Pontos2, Pont.Pontos2, tol)) return true;
  return ambas && DistMenor(r.Pontos1, Pont.Pontos2, tol) && DistMenor(r.Pontos2, Pont.Pontos1, tol);
}

// First record of kind Tipo whose ends are Pont's; nullptr when none.
Aponta ProcuraPorPontas(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, double tol, bool ambas) {
  // A null probe finds nothing, so every search built on this returns false.
  if (!Pont) return nullptr;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Tipo && MesmasPontas(*p, *Pont, tol, ambas)) return p;
  return nullptr;
}

bool PontaPerto(const Apontar& r, const Ponto& P, double Dist) {
  return DistMenor(r.Pontos1, P, Dist) || DistMenor(r.Pontos2, P, Dist);
}

const Strng PilarBetao("RC Column");
}  // namespace

int ContaElementos(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Elmnt; });
}

int ContaPilaresBetao(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Elmnt && r.Texto[2] == PilarBetao; });
}

int ContaApoios(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Apoio; });
}

int ContaCombinacoes(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Comb; });
}

int ContaLajes(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Lajes; });
}

int ContaCargas(Aponta Primeiro) {
  return ContaSe(Primeiro, [](const Apontar& r) { return r.Tipos == Cargas || r.Tipos == Pontual; });
}

int ContaNomesLaje(Aponta Primeiro) {
  Strng anterior;
  int n = 0;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    // The name is compared with the previous floor edge, even across records of other kinds. Edges
    // named A, A, B, A count 3.
    if (p->Tipos != Lajes || p->Texto[1] == anterior) continue;
    ++n;
    anterior = p->Texto[1];
  }
  return n;
}

int IndiceEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo) {
  if (!Pont) return 0;
  int n = 0;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos != Tipo) continue;
    ++n;
    // The counter is raised before the test, so the first matching record of its kind returns 1.
    if (MesmasPontas(*p, *Pont, Tolerancia, false)) return n;
  }
  return 0;
}

void CopiaEntidadeN(Aponta Primeiro, int n, Def_Car Tipo, Aponta& PontAp) {
  int contador = 0;
  Aponta p = Primeiro;
  for (; p && p->Next; p = p->Next) {
    if (p->Tipos != Tipo) continue;
    if (++contador == n) {
      // When the n-th record is found, PontAp keeps its own value and only receives a copy.
      if (PontAp) CopiaEntidade(*PontAp, *p, Tipo);
      return;
    }
  }
  // When n is 0, negative or past the count, PontAp becomes the end record, or null if Primeiro
  // was null.
  PontAp = p;
}

bool ProcuraCopiaEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp) {
  // The copy variant uses either orientation at 0.001 m and writes only when PontAp is not null.
  Aponta r = ProcuraPorPontas(Primeiro, Pont, Tipo, Tolerancia, true);
  if (!r) return false;
  if (PontAp) CopiaEntidade(*PontAp, *r, Tipo);
  return true;
}

bool ProcuraEntidade(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp) {
  Aponta r = ProcuraPorPontas(Primeiro, Pont, Tipo, Tolerancia, true);
  if (!r) return false;
  PontAp = r;
  return true;
}

bool ProcuraCopiaEntidadeExacta(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp) {
  // The exact variant uses only the same orientation and 0.0001 m.
  Aponta r = ProcuraPorPontas(Primeiro, Pont, Tipo, ToleranciaExacta, false);
  if (!r) return false;
  if (PontAp) CopiaEntidade(*PontAp, *r, Tipo);
  return true;
}

bool ProcuraEntidadeIgual(Aponta Primeiro, const Apontar* Pont, Def_Car Tipo, Aponta& PontAp) {
  Aponta r = ProcuraPorPontas(Primeiro, Pont, Tipo, Tolerancia, false);
  if (!r) return false;
  PontAp = r;
  return true;
}

bool ProcuraCopiaApoioContinuo(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp) {
  if (!Pont) return false;
  // DeterminaDistancia is used instead of DistMenor, so this search never throws FalhaNumerica.
  const auto perto = [](const Ponto& a, const Ponto& b) { return DeterminaDistancia(a, b) < ToleranciaExacta; };
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos != ApoC) continue;
    const bool igual = (perto(p->Pontos1, Pont->Pontos1) && perto(p->Pontos2, Pont->Pontos2)) ||
                       (perto(p->Pontos1, Pont->Pontos2) && perto(p->Pontos2, Pont->Pontos1));
    if (!igual) continue;
    if (PontAp) {
      // The copy takes the record's own kind (ApoC) and its Gravar, Visivel and Calcular flags,
      // which CopiaEntidade leaves alone.
      CopiaEntidade(*PontAp, *p, p->Tipos);
      PontAp->Gravar = p->Gravar;
      PontAp->Visivel = p->Visivel;
      PontAp->Calcular = p->Calcular;
    }
    return true;
  }
  return false;
}

bool ExisteEntidadeNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Tipo && PontaPerto(*p, P, Dist)) return true;
  return false;
}

bool ProcuraEntidadeNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist, Aponta& PontAp) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos == Tipo && PontaPerto(*p, P, Dist)) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

bool ProcuraPilarNoPonto(Aponta Primeiro, Ponto P, Def_Car Tipo, double Dist, Aponta& PontAp) {
  Aponta ultimo = nullptr;
  Aponta pilar = nullptr;
  // The whole list is walked. When ends near P belong to a plain bar, then a column, then another
  // bar, the column is returned.
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos != Tipo || !PontaPerto(*p, P, Dist)) continue;
    ultimo = p;
    if (p->Texto[2] == PilarBetao) pilar = p;
  }
  if (!ultimo) return false;
  PontAp = pilar ? pilar : ultimo;
  return true;
}

bool ProcuraApoioNaBarra(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp, double Dist) {
  if (!Pont) return false;
  const Ponto a = Pont->Pontos1;
  const Ponto b = Pont->Pontos2;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    // Only the support's Pontos1 is tested, against either end of the bar.
    if (p->Tipos == Apoio && (DistMenor(p->Pontos1, a, Dist) || DistMenor(p->Pontos1, b, Dist))) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

bool ProcuraApoioNoPonto(Aponta Primeiro, const Apontar* Pont, Aponta& PontAp, double Dist) {
  if (!Pont) return false;
  const Ponto a = Pont->Pontos1;
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos == Apoio && DistMenor(p->Pontos1, a, Dist)) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

bool ProcuraApoioDaBarra(Aponta Primeiro, const TextoProcurado& Nome, Aponta& PontAp) {
  for (Aponta p = Primeiro; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt && Nome.Igual(p->Texto[4]) && ProcuraApoioNaBarra(Primeiro, p, PontAp, Tolerancia))
      return true;
  return false;
}

bool ProcuraLaje(Aponta Primeiro, Def_Car Tipo, Aponta& Pont2, const TextoProcurado& Nome) {
  // For floor edges, PrimeiroLadoEmUso decides first. When it returns true, the answer is whether
  // it gave a record, and the scan below is skipped. When it returns false, the scan runs as for
  // any other kind.
  if (const Apontar* lado = nullptr; Tipo == Lajes && PrimeiroLadoEmUso(Primeiro, Nome, lado)) {
    if (lado && Pont2) CopiaEntidade(*Pont2, *lado, Tipo);
    return lado != nullptr;
  }
  for (Aponta p = Primeiro; p && p->Next; p = p->Next) {
    if (p->Tipos == Tipo && Nome.Igual(p->Texto[1])) {
      if (Pont2) CopiaEntidade(*Pont2, *p, Tipo);
      return true;
    }
  }
  return false;
}

bool ProcuraPontual(const Ponto& P, const QString& Text, Aponta& PontAp) {
  const Strng nome(Text);
  // Only ListaModelo is searched, whatever list the caller works on. The distance is tested before
  // the name, and it uses DeterminaDistancia, so this search does not throw.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Pontual && DeterminaDistancia(p->Pontos1, P) < 0.0001 && p->Texto[1] == nome) {
      PontAp = p;
      return true;
    }
  }
  return false;
}
