// Distributed loads of bars: searches and the effects of the loads dialog.
#include "properties/core/Carga.h"

#include "workspace/core/Apagar.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <cmath>

const QStringList& TiposCarga() {
  // Built once, at the first call; its order is the order of the type box.
  static const QStringList tipos = {QStringLiteral("Dead"), QStringLiteral("Live"), QStringLiteral("Wind"),
                                    QStringLiteral("Seismic")};
  return tipos;
}

// The match is exact, so an empty or differently cased type is refused.
bool TipoCargaValido(const QString& tipo) { return TiposCarga().contains(tipo); }

// For example, 2.5 becomes "  2.500000".
QString FormataValorCarga(double v) { return QString::asprintf("%10.6f", v); }

// On failure valor is left as it was; a text that parses to infinity or NaN is refused by the
// finiteness test.
bool LeValorCampo(const QString& texto, double& valor) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) {
    valor = 0.0;
    return true;
  }
  double v = 0.0;
  if (!LerNumero(t, v) || !std::isfinite(v)) return false;
  valor = v;
  return true;
}

Strng NomeGuardado(const QString& nome) { return Strng(nome); }

QStringList NomesDistintos(Aponta lista, Def_Car tipo) {
  // The list keeps the first appearance of each name, so the names come out in model order.
  QStringList nomes;
  for (Aponta p = lista; p && p->Next; p = p->Next) {
    if (p->Tipos != tipo) continue;
    const QString n = p->Texto[1].toQString();
    if (!nomes.contains(n)) nomes.append(n);
  }
  return nomes;
}

// Ponto is a record, and its two ends are compared in the same orientation, Pontos1 with Pontos1;
// the name must equal the stored form of Text.
bool ProcuraCarga(Aponta Ponto, const QString& Text, Aponta& PontAp) {
  const Strng nome = NomeGuardado(Text);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != Cargas) continue;
    if (DeterminaDistancia(p->Pontos1, Ponto->Pontos1) < 0.001 &&
        DeterminaDistancia(p->Pontos2, Ponto->Pontos2) < 0.001 && p->Texto[1] == nome) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

namespace {
bool MesmosPontos(const Ponto& a, const Ponto& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool MesmasPontas(const Apontar& a, const Apontar& b) {
  return MesmosPontos(a.Pontos1, b.Pontos1) && MesmosPontos(a.Pontos2, b.Pontos2);
}

// The text a pick-list box shows for a stored text: the entry equal to it, or none.
QString EntradaIgual(const QStringList& lista, const QString& texto) {
  return lista.contains(texto) ? texto : QString();
}
}  // namespace

// Unlike ProcuraCarga, the ends must be exactly equal; EscolheNomeCarga starts this from
// carga->Next to find a second load on the same record.
bool ProcuraOutraCarga(Aponta PontoFirst, Aponta Ponto, const QString& Text, Aponta& PontAp) {
  const Strng nome = NomeGuardado(Text);
  for (Aponta p = PontoFirst; p && p->Next; p = p->Next) {
    if (p->Tipos == Cargas && MesmasPontas(*p, *Ponto) && p->Texto[1] == nome) {
      PontAp = p;
      return true;
    }
  }
  return false;
}

QString RotuloCampoCarga(int k) {
  // Index 0 is unused, so the table is indexed by field number; any k outside 1..8 gives an empty
  // label.
  static const char* const rotulos[9] = {"", "q3,1", "q3,2", "q2,1", "q2,2", "q4,1", "q4,2", "Angle", "Angle"};
  return (k >= 1 && k <= 8) ? QString::fromLatin1(rotulos[k]) : QString();
}

void LimpaCamposCarga(DialogoCarga& d) {
  for (int k = 1; k <= 6; ++k) d.Edit[k] = FormataValorCarga(0.0);
  d.Edit[7] = d.Edit[8] = FormataValorCarga(90.0);
}

void MostraCarga(const Apontar& carga, DialogoCarga& d) {
  for (int k = 1; k <= 8; ++k) d.Edit[k] = FormataValorCarga(carga.Int[k]);
  d.Nome = EntradaIgual(d.Nomes, carga.Texto[1].toQString());
  d.Tipo = EntradaIgual(TiposCarga(), carga.Texto[2].toQString());
}

bool LeValoresCarga(const DialogoCarga& d, double v[9], QString& errado) {
  // The read stops at the first bad field; the entries of v before it have already been written.
  for (int k = 1; k <= 8; ++k) {
    if (!LeValorCampo(d.Edit[k], v[k])) {
      errado = RotuloCampoCarga(k);
      return false;
    }
  }
  return true;
}

void LeCamposCarga(const double v[9], const DialogoCarga& d, Apontar& r) {
  for (int k = 1; k <= 8; ++k) r.Int[k] = v[k];
  r.Texto[1] = NomeGuardado(d.Nome);
  r.Texto[2] = NomeGuardado(d.Tipo);
}

void ActivaCarga(DialogoCarga& d) {
  for (bool& c : d.Cinzento) c = false;
  for (int k = 1; k <= 6; ++k) d.Edit[k].clear();
  // Unlike LimpaCamposCarga, the edits are left blank and the angles are plain "90", not in the
  // number format.
  d.Edit[7] = d.Edit[8] = QStringLiteral("90");
  d.Nome.clear();
  d.Nomes = NomesDistintos(ListaModelo, Cargas);

  // Grey marks an edit whose value differs between the loads of the selected bars:
  // the first load shown is the reference.
  bool temReferencia = false;
  QString referencia[9];
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    // Each selected record scans the whole model, and each matching load overwrites the edits, so
    // they end on the last load found while grey is judged against the first.
    for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
      if (p->Tipos != Cargas || !MesmasPontas(*p, *s)) continue;
      MostraCarga(*p, d);
      if (!temReferencia) {
        temReferencia = true;
        for (int k = 1; k <= 8; ++k) referencia[k] = d.Edit[k];
      }
      for (int k = 1; k <= 8; ++k)
        if (d.Edit[k] != referencia[k]) d.Cinzento[k] = true;
    }
  }
}

void EscolheNomeCarga(DialogoCarga& d) {
  LimpaCamposCarga(d);
  for (bool& c : d.Cinzento) c = false;
  d.TipoActivo = true;
  const QString escolhido = d.Nome;
  const Strng nome = NomeGuardado(escolhido);

  // A name in use keeps its type.
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Cargas && p->Texto[1] == nome) {
      d.Tipo = EntradaIgual(TiposCarga(), p->Texto[2].toQString());
      d.TipoActivo = false;
    }
  }

  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Aponta carga = nullptr;
    if (!ProcuraCarga(s, escolhido, carga)) continue;
    d.Tipo = EntradaIgual(TiposCarga(), carga->Texto[2].toQString());
    d.TipoActivo = false;
    MostraCarga(*carga, d);
    Aponta outra = nullptr;
    if (ProcuraOutraCarga(carga->Next, carga, escolhido, outra))
      caixas().Mensagem(IconeCaixa::Aviso, QString(),
                        QStringLiteral("There is at least other load with same name for this element, can produce error!"));
    // Only the first selected record that carries the name is shown and checked.
    break;
  }
}

bool OkCarga(const DialogoCarga& d) {
  // Everything is checked before anything is written, so a refusal leaves the model untouched.
  if (d.Nome.trimmed().isEmpty() || !TipoCargaValido(d.Tipo)) {
    MensagemErro(QStringLiteral("Please insert a name for the load"));
    return false;
  }
  double v[9] = {};
  QString errado;
  if (!LeValoresCarga(d, v, errado)) {
    MensagemErro(QStringLiteral("Value is not a number: ") + errado);
    return false;
  }

  // A load of that name is updated in place; otherwise only a bar gets a new load, with the bar's
  // angle and its Int[9..16], and records of other kinds are skipped.
  for (Aponta s = ListaSeleccao; s && s->Next; s = s->Next) {
    Aponta carga = nullptr;
    if (ProcuraCarga(s, d.Nome, carga)) {
      LeCamposCarga(v, d, *carga);
    } else if (s->Tipos == Elmnt) {
      Apontar nova;
      nova.Tipos = Cargas;
      nova.Gravar = nova.Visivel = nova.Calcular = true;
      nova.Pontos1 = s->Pontos1;
      nova.Pontos2 = s->Pontos2;
      nova.Ang = s->Ang;
      for (int k = 9; k <= 16; ++k) nova.Int[k] = s->Int[k];
      LeCamposCarga(v, d, nova);
      // Each new load is an undo group of its own; loads updated in place are not journaled here.
      ++NivelDesfazer;
      InsertPontos(ListaModelo, &nova, NivelDesfazer, false);
    }
  }
  return true;
}

void ApagaCarga(const DialogoCarga& d) { Apagar(ListaModelo, Cargas, false, d.Nome); }
