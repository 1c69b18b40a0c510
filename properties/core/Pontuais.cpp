// Nodal loads: the search at a node and the effects of the node loads dialog.
#include "properties/core/Pontuais.h"

#include "properties/core/Carga.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

// Keeps the node of the nodal loads dialog in one global and turns the dialog's actions into edits
// of the Pontual records of ListaModelo. IndicaValorPontual sets the node before the dialog opens.
// ActivaPontual fills the name list. EscolheNomePontual shows the type of that name's first load
// and the values of its load at the node. OkPontual either overwrites that load in place or adds a
// new one under a fresh undo level. Both erase actions share one removal loop that differs only in
// its distance test.
Ponto PontoPontual;

void IndicaValorPontual(double xa1, double ya1, double za1) { PontoPontual = {xa1, ya1, za1}; }

void ReiniciaEstadoPontuais() { PontoPontual = {}; }

QString RotuloCampoPontual(int k) { return QStringLiteral("Load %1").arg(k); }

void ZeraCamposPontual(DialogoPontual& d) {
  for (int k = 1; k <= 6; ++k) d.Edit[k] = QStringLiteral("0.000");
}

void LimpaCamposPontual(DialogoPontual& d) {
  for (int k = 1; k <= 6; ++k) d.Edit[k].clear();
}

void MostraPontual(const Apontar& carga, DialogoPontual& d) {
  for (int k = 1; k <= 6; ++k) d.Edit[k] = FormataValorCarga(carga.Int[k]);
  const QString nome = carga.Texto[1].toQString();
  const QString tipo = carga.Texto[2].toQString();
  // A name missing from the box's list, or a type TipoCargaValido rejects, leaves its box empty
  // rather than showing text the box does not offer.
  d.Nome = d.Nomes.contains(nome) ? nome : QString();
  d.Tipo = TipoCargaValido(tipo) ? tipo : QString();
}

bool LeValoresPontual(const DialogoPontual& d, double v[7], QString& errado) {
  for (int k = 1; k <= 6; ++k) {
    // Stops at the first bad field, so only the lowest-numbered one is reported; v holds the
    // fields before it and nothing after.
    if (!LeValorCampo(d.Edit[k], v[k])) {
      errado = RotuloCampoPontual(k);
      return false;
    }
  }
  return true;
}

void LeCamposPontual(const double v[7], const DialogoPontual& d, Apontar& r) {
  for (int k = 1; k <= 6; ++k) r.Int[k] = v[k];
  r.Texto[1] = NomeGuardado(d.Nome);
  r.Texto[2] = NomeGuardado(d.Tipo);
}

void ActivaPontual(DialogoPontual& d) {
  d.Nome.clear();
  d.Nomes = NomesDistintos(ListaModelo, Pontual);
}

void EscolheNomePontual(DialogoPontual& d) {
  const QString escolhido = d.Nome;
  const Strng nome = NomeGuardado(escolhido);
  Aponta primeira = nullptr;
  // The loop needs p->Next, so the list's end record is never examined.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Pontual && p->Texto[1] == nome) {
      primeira = p;
      break;
    }
  }
  // No load has this name yet: the type box is enabled so the new name can be given a type.
  if (!primeira) {
    d.TipoActivo = true;
    return;
  }
  const QString tipo = primeira->Texto[2].toQString();
  d.Tipo = TipoCargaValido(tipo) ? tipo : QString();
  // Once a name exists, its type comes from its first load and the type box is locked.
  d.TipoActivo = false;
  Aponta aqui = nullptr;
  if (ProcuraPontual(PontoPontual, escolhido, aqui)) {
    ZeraCamposPontual(d);
    MostraPontual(*aqui, d);
  } else {
    LimpaCamposPontual(d);
  }
}

bool OkPontual(const DialogoPontual& d) {
  if (d.Nome.trimmed().isEmpty() || !TipoCargaValido(d.Tipo)) {
    MensagemErro(QStringLiteral("Please Insert Name on Load"));
    return false;
  }
  double v[7] = {};
  QString errado;
  if (!LeValoresPontual(d, v, errado)) {
    MensagemErro(QStringLiteral("Value is not a number: ") + errado);
    return false;
  }
  Aponta carga = nullptr;
  // A load of this name already at the node is overwritten in place and raises no undo level.
  if (ProcuraPontual(PontoPontual, d.Nome, carga)) {
    LeCamposPontual(v, d, *carga);
    return true;
  }
  Apontar nova;
  nova.Tipos = Pontual;
  nova.Gravar = nova.Visivel = nova.Calcular = true;
  nova.Pontos1 = nova.Pontos2 = PontoPontual;
  LeCamposPontual(v, d, nova);
  // Only a newly added load raises NivelDesfazer before InsertPontos puts it into ListaModelo.
  ++NivelDesfazer;
  InsertPontos(ListaModelo, &nova, NivelDesfazer, false);
  return true;
}

namespace {
// Unlinks and frees every nodal load of the name that passes perto; no journal,
// stage flags kept.
template <class Teste>
void RemovePontuais(const QString& texto, Teste perto) {
  const Strng nome = NomeGuardado(texto);
  Aponta p = ListaModelo;
  // A removed record is freed, so p takes RemoveRegisto's result instead of stepping through
  // p->Next.
  while (p && p->Next) {
    if (p->Tipos == Pontual && p->Texto[1] == nome && perto(*p))
      p = RemoveRegisto(ListaModelo, p);
    else
      p = p->Next;
  }
}
}  // namespace

void ApagaPontual(DialogoPontual& d) {
  d.RotuloLabel1 = d.Nome;
  // Distance is measured from the load's first point; loads of the name farther than 0.001 m from
  // the node stay.
  RemovePontuais(d.Nome, [](const Apontar& r) { return DeterminaDistancia(r.Pontos1, PontoPontual) < 0.001; });
}

void ApagaTodosPontual(const DialogoPontual& d) {
  RemovePontuais(d.Nome, [](const Apontar&) { return true; });
}
