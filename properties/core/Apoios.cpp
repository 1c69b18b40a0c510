// Supports: searches and the effects of the supports dialog.
#include "properties/core/Apoios.h"

#include "workspace/core/Alteracoes.h"
#include "workspace/core/Apagar.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <cmath>

// These two globals are the state every search and action below reads: the node that the
// simple-support path matches against, and whether the continuous path over ListaSeleccao is taken
// instead.
Ponto PontoApoio;
bool ModoApoioContinuo = false;

void IndicaValorApoio(double xa1, double ya1, double za1, bool ApoioCont) {
  PontoApoio = {xa1, ya1, za1};
  ModoApoioContinuo = ApoioCont;
}

void ReiniciaEstadoApoios() {
  PontoApoio = {};
  ModoApoioContinuo = false;
}

// Boxes 1..6 map straight to Int[1..6], and boxes 7..10 skip two slots to Int[9..12]; for example,
// k = 8 gives slot 10.
int SlotCaixaApoio(int k) { return k <= 6 ? k : k + 2; }

// The walk stops at a record with no Next, so that record is never tested; each coordinate is
// compared on its own with a 0.001 tolerance, and PontAp is left unchanged when nothing matches.
bool ProcuraApoioNo(Aponta& PontAp) {
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Apoio && std::fabs(p->Pontos1.x - PontoApoio.x) < 0.001 &&
        std::fabs(p->Pontos1.y - PontoApoio.y) < 0.001 && std::fabs(p->Pontos1.z - PontoApoio.z) < 0.001) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

bool BarraDeBordo(const Apontar* seleccionado, Apontar& bordo) {
  // Only a bar is looked up; the search writes its copy of the floor edge into bordo through
  // destino.
  if (seleccionado->Tipos != Elmnt) return false;
  Aponta destino = &bordo;
  return ProcuraCopiaEntidade(ListaModelo, seleccionado, Lajes, destino);
}

namespace {
bool Iguais(const Ponto& a, const Ponto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

bool ApoioContinuoDaBarra(const Apontar* barra, Aponta& PontAp) {
  Apontar copia;
  Aponta destino = &copia;
  // copia is only scratch for the search; the exact comparison below needs its ends to be the
  // model record's own.
  if (!ProcuraCopiaApoioContinuo(ListaModelo, barra, destino)) return false;
  // The search hands back a copy; the first support with exactly its ends is the
  // record it copied.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == ApoC && Iguais(p->Pontos1, copia.Pontos1) && Iguais(p->Pontos2, copia.Pontos2)) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

namespace {
void MostraValores(const Apontar& apoio, DialogoApoio& d) {
  // A box counts as ticked only when its slot holds exactly 1.0; all ten boxes are overwritten, so
  // in continuous mode the last bar with a support decides what is shown.
  for (int k = 1; k <= 10; ++k) d.Caixa[k] = apoio.Int[SlotCaixaApoio(k)] == 1.0;
}

void EscreveValores(const DialogoApoio& d, Apontar& apoio) {
  // Only 1.0 or 0.0 is written, and only to the ten slots of SlotCaixaApoio; Int[7] and Int[8] are
  // not touched.
  for (int k = 1; k <= 10; ++k) apoio.Int[SlotCaixaApoio(k)] = d.Caixa[k] ? 1.0 : 0.0;
}

Apontar NovoApoio(Def_Car tipo, const Ponto& p1, const Ponto& p2, const char* texto, const DialogoApoio& d) {
  Apontar r;
  r.Tipos = tipo;
  r.Gravar = r.Visivel = r.Calcular = true;
  r.Pontos1 = p1;
  r.Pontos2 = p2;
  r.Texto[1] = texto;
  EscreveValores(d, r);
  return r;
}
}  // namespace

void ActivaApoio(DialogoApoio& d) {
  // Boxes 7..10 keep whatever d already holds, and the six restraints stay ticked when no support
  // is found.
  for (int k = 1; k <= 6; ++k) d.Caixa[k] = true;
  if (!ModoApoioContinuo) {
    Aponta apoio = nullptr;
    if (ProcuraApoioNo(apoio)) MostraValores(*apoio, d);
    return;
  }
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Apontar bordo;
    Aponta apoio = nullptr;
    if (BarraDeBordo(s, bordo) && ApoioContinuoDaBarra(s, apoio)) MostraValores(*apoio, d);
  }
}

bool VerificaDireccao(DialogoApoio& d, int k) {
  // k only picks the pair: 7 or 8 tests Caixa[7] and Caixa[8], and 9 or 10 tests Caixa[9] and
  // Caixa[10]; when the pair is not both ticked, d is left as it is.
  const int mais = k <= 8 ? 7 : 9;
  if (!(d.Caixa[mais] && d.Caixa[mais + 1])) return true;
  MensagemErro(QStringLiteral("Not possible to check both on same direction!"));
  d.Caixa[mais] = d.Caixa[mais + 1] = false;
  return false;
}

void OkApoio(const DialogoApoio& d) {
  if (!ModoApoioContinuo) {
    Aponta apoio = nullptr;
    if (ProcuraApoioNo(apoio)) {
      EscreveValores(d, *apoio);
    } else {
      Apontar novo = NovoApoio(Apoio, PontoApoio, PontoApoio, "ApoioSimples", d);
      // The undo level is raised before each insertion, so each new support is an undo group of
      // its own; supports edited in place take no new level.
      ++NivelDesfazer;
      InsertPontos(ListaModelo, &novo, NivelDesfazer, false);
    }
    return;
  }
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Apontar bordo;
    // Selected records that are not floor-edge bars are skipped without a message.
    if (!BarraDeBordo(s, bordo)) continue;
    Aponta apoio = nullptr;
    if (ApoioContinuoDaBarra(s, apoio)) {
      EscreveValores(d, *apoio);
    } else {
      Apontar novo = NovoApoio(ApoC, bordo.Pontos1, bordo.Pontos2, "ApoioCont", d);
      ++NivelDesfazer;
      InsertPontos(ListaModelo, &novo, NivelDesfazer, false);
    }
  }
}

void ApagaApoio() {
  if (!ModoApoioContinuo) {
    Aponta apoio = nullptr;
    if (!ProcuraApoioNo(apoio)) {
      MensagemErro(QStringLiteral("Please select support first!"));
      return;
    }
    // Journaled as a deletion of its own group, so Undo puts it back.
    std::int32_t posicao = 0;  // its place in the model list, where Undo puts it back
    // apoio was found in this same list, so the count ends at it; the journal entry is written
    // before RemoveRegisto, while apoio still names the record.
    for (Aponta p = ListaModelo; p != apoio; p = p->Next) ++posicao;
    JournalApagado(*apoio, ++NivelDesfazer, posicao);
    RemoveRegisto(ListaModelo, apoio);
    ModeloAlterado();
    return;
  }
  int comApoio = 0;
  int semApoio = 0;
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Apontar bordo;
    if (!BarraDeBordo(s, bordo)) continue;
    Aponta apoio = nullptr;
    if (ApoioContinuoDaBarra(s, apoio))
      ++comApoio;
    else
      ++semApoio;
  }
  // Apagar is called once for all bars, not once per bar, and only when at least one bar had a
  // support; each bar without one gets its own error box.
  if (comApoio > 0) Apagar(ListaModelo, ApoC, false, QString());
  for (int i = 0; i < semApoio; ++i) MensagemErro(QStringLiteral("Please select continuous support!"));
}
