// Taking back the newest group of the undo journal.
#include "workspace/core/Desfazer.h"

#include "workspace/core/EstadoWorkspace.h"

#include <cmath>

namespace {
bool MesmoValor(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool MesmoPonto(const Ponto& a, const Ponto& b) {
  return MesmoValor(a.x, b.x) && MesmoValor(a.y, b.y) && MesmoValor(a.z, b.z);
}

// Puts a deleted record back at its old place in the model list (at the end when
// the list has become shorter).
void RepoeApagado(const RegistoDesfazer& r) {
  Apontar dados;
  CopiaDados(dados, r);

  Aponta q = ListaModelo;
  for (std::int32_t i = 0; i < r.Posicao && q && q->Next; ++i) q = q->Next;
  if (r.Posicao < 0 || !q->Next) {
    AcrescentaNoFim(FimDaLista(ListaModelo), dados);
    return;
  }
  Aponta novo = new Apontar();
  CopiaDadosEntidade(*novo, dados);
  novo->Next = q;
  novo->Last = q->Last;
  if (q->Last) q->Last->Next = novo;
  q->Last = novo;
  if (q == ListaModelo) ListaModelo = novo;
}

// Removes the last record in list order of the journal record's kind whose ends
// equal its ends exactly, in the same orientation.
void RemoveInserido(const RegistoDesfazer& r) {
  Aponta ultimo = nullptr;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p->Tipos == r.Tipos && MesmoPonto(p->Pontos1, r.Pontos1) && MesmoPonto(p->Pontos2, r.Pontos2)) ultimo = p;
  if (ultimo) RemoveRegisto(ListaModelo, ultimo);
}

}  // namespace

void RetiraUltimoDesfazer() {
  RegistoDesfazer* r = UltimoDesfazer();
  if (!r) return;
  RegistoDesfazer* fim = FimListaDesfazer;
  fim->Last = r->Last;
  if (r->Last) r->Last->Next = fim;
  if (ListaDesfazer == r) ListaDesfazer = fim;
  delete r;
}

ResultadoDesfazer DesfazerUltimoGrupo() {
  ResultadoDesfazer res;
  res.linhas << QStringLiteral("1:=%1").arg(NivelDesfazer);
  if (NivelDesfazer <= 0) return res;
  RegistoDesfazer* r = UltimoDesfazer();
  if (r) res.linhas << QStringLiteral("1:=%1").arg(r->NumUndo);
  EsvaziaSeleccao();
  if (!ListaModelo) EsvaziaModelo();
  while (r && r->NumUndo > 0 && r->NumUndo == NivelDesfazer) {
    if (r->Operacao == OperacaoApagado)
      RepoeApagado(*r);
    else
      RemoveInserido(*r);
    RetiraUltimoDesfazer();
    r = UltimoDesfazer();
  }
  FimListaModelo = FimDaLista(ListaModelo);
  res.redesenhar = true;
  if (NivelDesfazer > 1) --NivelDesfazer;
  return res;
}
