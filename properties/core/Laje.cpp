// Floors and floor loads over the floor dialog's plain values.
#include "properties/core/Laje.h"

#include "properties/core/Carga.h"
#include "properties/core/TiposLaje.h"
#include "workspace/core/Auxiliares.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QLocale>
#include <cmath>
#include <functional>

// VerificaDiametro accepts only text that exactly matches an entry here, so "8.0" or " 8" is
// refused even though it reads as 8.
const QStringList& DiametrosLaje() {
  static const QStringList d = {QStringLiteral("0"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
                                QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("25")};
  return d;
}

const QStringList& TiposCargaLaje() { return TiposCarga(); }

QString MostraValorLaje(double v, int decimais) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  const QString t = QString::number(v, 'f', decimais);
  double lido = 0.0;
  if (LerNumero(t, lido) && lido == v) return t;
  return QString::number(v, 'f', QLocale::FloatingPointShortest);
}

// Right-aligned in ten characters with three decimals; for example, 2.5 becomes "     2.500".
QString FormataLaje(double v) { return QString::asprintf("%10.3f", v); }

namespace {

const QString SolidSlab = QStringLiteral("Solid Slab");

bool NaLista(const QStringList& lista, const Strng& nome) {
  for (const QString& e : lista)
    if (Strng(e) == nome) return true;
  return false;
}

// These are the load boxes First Node, Last Node and Direction that InsereCargaLaje reads.
void LimpaValoresCarga(DialogoLaje& d) {
  d.Edit[4].clear();
  d.Edit[9].clear();
  d.Edit[10].clear();
}

// Removes the model records that pass; a removed first edge of the boundary
// being drawn hands its place to the model's end record, where the next edge goes.
void RemoveDoModelo(const std::function<bool(const Apontar&)>& passa) {
  // The loop stops at the record that has no Next, so the end record is never tested or removed.
  // RemoveRegisto returns the record to continue from, so p is not advanced after a removal.
  bool inicioRemovido = false;
  for (Aponta p = ListaModelo; p && p->Next;) {
    if (!passa(*p)) {
      p = p->Next;
      continue;
    }
    if (p == InicioLaje) inicioRemovido = true;
    p = RemoveRegisto(ListaModelo, p);
  }
  if (inicioRemovido) InicioLaje = FimDaLista(ListaModelo);
}

}  // namespace

// With Qualquer set, the floor name is ignored and a load of that name on any floor matches.
// Registo is left untouched when the result is false.
bool LocalizaCargaLaje(const QString& NomeLaje, const QString& NomeCarga, Aponta& Registo, bool Qualquer) {
  const Strng laje(NomeLaje), carga(NomeCarga);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != CargasLaje || !(p->Texto[2] == carga)) continue;
    if (!Qualquer && !(p->Texto[1] == laje)) continue;
    Registo = p;
    return true;
  }
  return false;
}

// The first Lajes record of a floor holds that floor's properties: GuardaPropriedadesLaje writes
// to it and EscolheLaje reads from it.
Aponta PrimeiraArestaLaje(const QString& NomeLaje) {
  const Strng nome(NomeLaje);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes && p->Texto[1] == nome) return p;
  return nullptr;
}

// Point boxes 11 and 12 are emptied when LerString returns 0 for them and kept otherwise. Nomes is
// rebuilt from scratch. Cargas is not cleared here, so load names are added to those already in
// it, without duplicates.
void ActivaLaje(DialogoLaje& d) {
  LimpaValoresCarga(d);
  for (int k : {11, 12}) {
    double v = 0.0, x = 0.0, y = 0.0, z = 0.0;
    if (LerString(d.Edit[k], v, x, y, z) == 0) d.Edit[k].clear();
  }
  d.Edit[1] = QStringLiteral("0.15");
  d.Edit[2] = QStringLiteral("2");
  d.Edit[3] = QStringLiteral("1");
  d.Edit[5] = QStringLiteral("3.75");
  d.Edit[6] = QStringLiteral("1");
  d.Edit[7] = QStringLiteral("7734.375");
  d.Edit[8] = QStringLiteral("27500000");
  d.Edit[13] = QStringLiteral("348");
  d.Edit[14] = QStringLiteral("13.3");
  d.Edit[15] = QStringLiteral("0.20");
  d.Edit[16] = QStringLiteral("0.20");
  d.DiametroPos = QStringLiteral("8");
  d.DiametroNeg = QStringLiteral("8");
  // The type shown is "Solid Slab"; its product list is left as it was, but its
  // fcd box is open as for any type but a steel plate.
  d.Tipo = SolidSlab;
  d.Edit14Activo = true;
  d.Nomes.clear();
  d.Nome.clear();
  d.SoCargas = false;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Lajes) {
      const QString n = p->Texto[1].toQString();
      if (!d.Nomes.contains(n)) d.Nomes.append(n);
    } else if (p->Tipos == CargasLaje) {
      const QString n = p->Texto[2].toQString();
      if (!d.Cargas.contains(n)) d.Cargas.append(n);
    }
  }
}

namespace {
// The dialog's property boxes read into the slots of a floor edge (Int, Texto[2..5]);
// false after an error box naming the box that is not a number.
bool LePropriedadesLaje(const DialogoLaje& d, Apontar& r) {
  // Each entry ties a slot of the edge record to its box text and to the label used in the error.
  // Slots 11 and 12 come from boxes 13 and 14, and slots 13 and 15 come from the diameter texts.
  struct Campo {
    int slot;
    const QString& texto;
    const char* rotulo;
  };
  const Campo campos[] = {
      {1, d.Edit[1], "h [m]"},
      {2, d.Edit[2], "Directions"},
      {3, d.Edit[3], "Connection"},
      {5, d.Edit[5], "Weigth [kN/m2]"},
      {6, d.Edit[6], "Story"},
      {7, d.Edit[7], "E I [kN m2 / m]"},
      {8, d.Edit[8], "E [kN/m2]"},
      {11, d.Edit[13], "Steel [Mpa]"},
      {12, d.Edit[14], "Concrete, fcd [Mpa]"},
      {13, d.DiametroPos, "Standard Bars Pos"},
      {14, d.Edit[15], "Standard Bars Pos [m]"},
      {15, d.DiametroNeg, "Standard Bars Neg"},
      {16, d.Edit[16], "Standard Bars Neg [m]"},
  };
  // Every box is read into v before anything is written, so a refused box leaves r unchanged. v
  // has 17 entries because slot numbers go up to 16.
  double v[17] = {};
  for (const Campo& c : campos) {
    if (!LeValorCampo(c.texto, v[c.slot])) {
      MensagemErro(QStringLiteral("Value is not a number: ") + QLatin1String(c.rotulo));
      return false;
    }
  }
  for (const Campo& c : campos) r.Int[c.slot] = v[c.slot];
  // The check box is stored as 1 or 0; EscolheLaje restores it by testing for equality with 1.
  r.Int[4] = d.OutraDireccao ? 1.0 : 0.0;
  r.Texto[2] = Strng(d.Carga);
  r.Texto[3] = Strng(TipoLajeInterno(d.Tipo));
  r.Texto[4] = Strng(d.Produto);
  r.Texto[5] = d.SoCargas ? Strng("1") : Strng("0");
  return true;
}
}  // namespace

// No record is written here: the name must be non-empty and new, both in the dialog list and in
// the model. The blank check refuses only when thickness, directions and connection are all empty.
bool InserirLaje(const DialogoLaje& d) {
  if (d.Nome.isEmpty()) {
    MensagemErro(QStringLiteral("Insert floor name"));
    return false;
  }
  const Strng nome(d.Nome);
  if (NaLista(d.Nomes, nome) || PrimeiraArestaLaje(d.Nome)) {
    MensagemErro(QStringLiteral("Floor already exists"));
    return false;
  }
  if (d.Edit[1].trimmed().isEmpty() && d.Edit[2].trimmed().isEmpty() && d.Edit[3].trimmed().isEmpty()) {
    MensagemErro(QStringLiteral("Problems with the data [Thichness,Directions,Connection] !"));
    return false;
  }
  // The edges about to be drawn take the values shown now; a floor without a
  // thickness or a modulus would carry no weight and no stiffness.
  Apontar propriedades;
  if (!LePropriedadesLaje(d, propriedades)) return false;
  // The negated comparisons also refuse NaN.
  if (!(propriedades.Int[1] > 0.0) || !(propriedades.Int[8] > 0.0)) {
    MensagemErro(QStringLiteral("The floor needs a thickness h and a modulus E above zero!"));
    return false;
  }
  // The name and values are staged in globals, and InicioLaje points to the end record, where the
  // first edge of the boundary will be placed.
  PropriedadesNovaLaje = propriedades;
  NomeNovaLaje = nome;
  InicioLaje = FimDaLista(ListaModelo);
  return true;
}


// The properties are read into a copy, so a refused box leaves the stored edge unchanged. Only the
// first edge is updated: slots 1 to 16 and texts 2 to 5.
bool GuardaPropriedadesLaje(const DialogoLaje& d) {
  Aponta p = PrimeiraArestaLaje(d.Nome);
  if (!p) {
    MensagemErro(QStringLiteral("Insert boundary of floor first"));
    return false;
  }
  Apontar r = *p;
  if (!LePropriedadesLaje(d, r)) return false;
  for (int i = 1; i <= 16; ++i) p->Int[i] = r.Int[i];
  for (int i = 2; i <= 5; ++i) p->Texto[i] = r.Texto[i];
  return true;
}

// Load names are rebuilt from every floor. If the floor has no edge yet, the property boxes keep
// what they showed.
void EscolheLaje(DialogoLaje& d) {
  d.Cargas.clear();
  d.Carga.clear();
  d.TipoCargaActivo = true;
  d.Produtos.clear();
  d.Produto.clear();
  LimpaValoresCarga(d);
  d.Edit[11].clear();
  d.Edit[12].clear();
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos != CargasLaje) continue;
    const QString n = p->Texto[2].toQString();
    if (!d.Cargas.contains(n)) d.Cargas.append(n);
  }

  const Aponta p = PrimeiraArestaLaje(d.Nome);
  if (!p) return;
  // The decimals differ by box: 4 for the thickness, 0 for counts and moduli, 5 for the weight, 9
  // for EI and 3 for the spacings.
  d.Edit[1] = MostraValorLaje(p->Int[1], 4);
  d.Edit[2] = MostraValorLaje(p->Int[2], 0);
  d.Edit[3] = MostraValorLaje(p->Int[3], 0);
  d.OutraDireccao = p->Int[4] == 1.0;
  d.Edit[5] = MostraValorLaje(p->Int[5], 5);
  d.Edit[6] = MostraValorLaje(p->Int[6], 0);
  d.Edit[7] = MostraValorLaje(p->Int[7], 9);
  d.Edit[8] = MostraValorLaje(p->Int[8], 0);
  d.Edit[13] = MostraValorLaje(p->Int[11], 0);
  d.Edit[14] = MostraValorLaje(p->Int[12], 0);
  d.DiametroPos = MostraValorLaje(p->Int[13], 0);
  d.Edit[15] = MostraValorLaje(p->Int[14], 3);
  d.DiametroNeg = MostraValorLaje(p->Int[15], 0);
  d.Edit[16] = MostraValorLaje(p->Int[16], 3);
  // A diameter box checks every change of its text.
  VerificaDiametro(d.DiametroPos);
  VerificaDiametro(d.DiametroNeg);
  MudaSoCargas(d, p->Texto[5] == "1");
  d.Tipo = TipoLajeEcra(p->Texto[3].toQString());
  // This must run after d.Tipo is set, because it refills Produtos and clears Produto. For an
  // unknown type, d.Tipo falls back to Solid Slab and the product list is left as it was.
  MudaTipoLaje(d);
  // The stored product is selected without applying its values.
  const QString produto = p->Texto[4].toQString();
  d.Produto = d.Produtos.contains(produto) ? produto : QString();
}

void EscolheCargaLaje(DialogoLaje& d) {
  d.TipoCargaActivo = true;
  // A name already used by a general Cargas record is refused before any lookup.
  const Strng nome(d.Carga);
  if (!d.Carga.isEmpty()) {
    for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
      if (p->Tipos == Cargas && p->Texto[1] == nome) {
        MensagemErro(QStringLiteral("Name of Load already exists, please insert other name!"));
        return;
      }
    }
  }
  Aponta r = nullptr;
  // The first lookup, on any floor, fixes the type and locks its box. The box stays locked even
  // when the second lookup, on this floor only, finds nothing and the value boxes are cleared.
  if (!LocalizaCargaLaje(d.Nome, d.Carga, r, true)) {
    LimpaValoresCarga(d);
    return;
  }
  // One load name has one type on every floor.
  d.TipoCarga = r->Texto[3].toQString();
  d.TipoCargaActivo = false;
  if (!LocalizaCargaLaje(d.Nome, d.Carga, r, false)) {
    LimpaValoresCarga(d);
    return;
  }
  d.Edit[4] = FormataLaje(r->Int[1]);
  d.Edit[9] = FormataLaje(r->Int[2]);
  d.Edit[10] = FormataLaje(r->Int[3]);
  d.Edit[11] = TextoPonto(r->Pontos1);
  d.Edit[12] = TextoPonto(r->Pontos2);
}

bool InsereCargaLaje(DialogoLaje& d) {
  // The floor must be in Nomes, which ActivaLaje fills, and not merely typed in.
  if (d.Nome.isEmpty() || !NaLista(d.Nomes, Strng(d.Nome))) {
    MensagemErro(QStringLiteral("Insert floor or insert name of the floor!"));
    return false;
  }
  if (d.Carga.trimmed().isEmpty()) {
    MensagemErro(QStringLiteral("Insert load name"));
    return false;
  }
  const Strng nomeCarga(d.Carga);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next) {
    if (p->Tipos == Cargas && p->Texto[1] == nomeCarga) {
      MensagemErro(QStringLiteral("Name of Load already exists, please insert other name!"));
      return false;
    }
  }
  // The pressures at P1 and P2 are needed; "Direction" is kept with the load but
  // read by nothing, so it may be left empty (0). A refusal names its box.
  double q[3] = {};
  const struct {
    const QString& texto;
    const char* rotulo;
    bool precisa;
  } campos[3] = {{d.Edit[4], "First Node", true}, {d.Edit[9], "Last Node", true}, {d.Edit[10], "Direction", false}};
  // A blank optional box is skipped, so q[2] stays 0.
  for (int i = 0; i < 3; ++i) {
    const bool vazio = campos[i].texto.trimmed().isEmpty();
    if (vazio && !campos[i].precisa) continue;
    if (vazio || !LeValorCampo(campos[i].texto, q[i])) {
      MensagemErro(QStringLiteral("Error on Load Value ! ") + QLatin1String(campos[i].rotulo));
      return false;
    }
  }
  Ponto p1, p2;
  if (!LerPonto(d.Edit[11], p1) || !LerPonto(d.Edit[12], p2)) {
    MensagemErro(QStringLiteral("Error on Ponto1 or Ponto2!"));
    return false;
  }

  // Both paths use this lambda. A replaced load keeps its own Gravar, Visivel and Calcular flags;
  // only these fields are overwritten.
  auto escreve = [&](Apontar& r) {
    r.Pontos1 = p1;
    r.Pontos2 = p2;
    r.Int[1] = q[0];
    r.Int[2] = q[1];
    r.Int[3] = q[2];
    r.Texto[1] = Strng(d.Nome);
    r.Texto[2] = nomeCarga;
    r.Texto[3] = Strng(d.TipoCarga);
  };
  Aponta existente = nullptr;
  if (LocalizaCargaLaje(d.Nome, d.Carga, existente, false)) {
    if (caixas().Pergunta(IconeCaixa::Informacao, QString(), QStringLiteral("Replace Distribuited Load ?"),
                          BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
      return false;
    escreve(*existente);
  } else {
    Apontar nova;
    nova.Tipos = CargasLaje;
    nova.Gravar = true;
    nova.Visivel = false;
    nova.Calcular = true;
    escreve(nova);
    // registo is taken before the insertion and is the current end record. NivelDesfazer is raised
    // first, so the insertion gets its own undo level.
    const Aponta registo = FimDaLista(ListaModelo);
    ++NivelDesfazer;
    InsertPontos(ListaModelo, &nova, NivelDesfazer, false);
    // The record that was to be the next floor's first edge now holds the load.
    if (InicioLaje == registo) InicioLaje = FimDaLista(ListaModelo);
    // Cargas is emptied here; EscolheLaje at the end rebuilds it, new name included.
    d.Cargas.clear();
    d.Carga.clear();
  }
  LimpaValoresCarga(d);
  EscolheLaje(d);
  return true;
}

// Only records of this floor with this load name are removed; the same load name on other floors
// stays.
void ApagaCargaLaje(DialogoLaje& d) {
  const Strng laje(d.Nome), carga(d.Carga);
  RemoveDoModelo([&](const Apontar& r) { return r.Tipos == CargasLaje && r.Texto[1] == laje && r.Texto[2] == carga; });
  EscolheLaje(d);
}

// Removes the floor's edges, the "Laje" elements carrying its name, and the load records of this
// floor that match the selected load name. The result is true even when nothing matched.
bool ApagaLaje(const DialogoLaje& d, bool Pergunta) {
  if (Pergunta && caixas().Pergunta(IconeCaixa::Informacao, QString(),
                                    QStringLiteral("Erase Floor, ") + d.Nome + QStringLiteral(" ?"),
                                    BotoesCaixa::OkCancel) != RespostaCaixa::Ok)
    return false;
  const Strng laje(d.Nome), carga(d.Carga);
  RemoveDoModelo([&](const Apontar& r) {
    switch (r.Tipos) {
      case Lajes:
        return r.Texto[1] == laje;
      case CargasLaje:
        return r.Texto[1] == laje && r.Texto[2] == carga;
      case Elmnt:
        return r.Texto[1] == "Laje" && r.Texto[2] == laje;
      default:
        return false;
    }
  });
  return true;
}

// Any value other than 1 or 2 is reset to "2". The other-direction box changes only on the exact
// text "1" or "2", so a valid "2.0" leaves it as it was.
void VerificaDireccoes(DialogoLaje& d) {
  double v = 0.0;
  if (!LeValorCampo(d.Edit[2], v) || (v != 1.0 && v != 2.0)) {
    MensagemErro(QStringLiteral("Olnly directions 1 or 2!"));
    d.Edit[2] = QStringLiteral("2");
  }
  if (d.Edit[2] == QLatin1String("1")) d.OutraDireccaoActiva = true;
  if (d.Edit[2] == QLatin1String("2")) d.OutraDireccaoActiva = false;
}

// The bounds 0 and 1 are themselves accepted; any other value, or text that is not a number, is
// reset to "1".
void VerificaLigacao(DialogoLaje& d) {
  double v = 0.0;
  if (!LeValorCampo(d.Edit[3], v) || v < 0.0 || v > 1.0) {
    MensagemErro(QStringLiteral("Value of constraining between 0 and 1!"));
    d.Edit[3] = QStringLiteral("1");
  }
}

// The bounds 0.05 and 0.30 are themselves accepted; any other value, or text that is not a number,
// is reset to "0.20".
void VerificaEspacamento(QString& texto) {
  double v = 0.0;
  if (!LeValorCampo(texto, v) || v < 0.05 || v > 0.30) {
    MensagemErro(QStringLiteral("Out of range of [0.05,0.30]"));
    texto = QStringLiteral("0.20");
  }
}

void VerificaDiametro(QString& texto) {
  if (DiametrosLaje().contains(texto)) return;
  MensagemErro(QStringLiteral("Diameter out of range [8,25]"));
  texto = QStringLiteral("8");
}

// The warning appears only when the box is switched from off to on.
void MudaSoCargas(DialogoLaje& d, bool marcado) {
  if (marcado && !d.SoCargas) MensagemInfo(QStringLiteral("If allocate loads only, no self weight - Insert as a load!"));
  d.SoCargas = marcado;
}

// Boxes 10 to 14 take any key. The others take digits, minus and backspace, and a single dot,
// except boxes 2 and 6, which take no dot. Minus is accepted at any position.
bool AceitaTeclaLaje(int edit, QChar c, const QString& texto) {
  if (edit >= 10 && edit <= 14) return true;
  if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('\b')) return true;
  if (c == QLatin1Char('.')) return edit != 2 && edit != 6 && !texto.contains(QLatin1Char('.'));
  return false;
}

// Steel Plate closes the fcd box and returns before the product list is reloaded, so Produtos
// keeps the previous type's list.
void MudaTipoLaje(DialogoLaje& d) {
  if (!NomesTiposLaje().contains(d.Tipo)) {
    d.Tipo = SolidSlab;
    return;
  }
  d.Edit14Activo = true;
  if (d.Tipo == QLatin1String("Steel Plate")) {
    d.Edit14Activo = false;
    return;
  }
  d.Produtos = ProdutosDoTipo(d.Tipo);
  d.Produto.clear();
}

void MudaProdutoLaje(DialogoLaje& d) {
  if (const ProdutoLaje* p = ProcuraProdutoLaje(d.Produto))
    MostraProdutoLaje(d, p->absoluto, p->h, p->direccoes, p->peso, p->rigidez, p->mrd);
}

// When Absoluto is false, Rigidez is scaled by E from box 8; for example, 0.0003 with E 27500000
// gives 8250. An unreadable E gives 0.
void MostraProdutoLaje(DialogoLaje& d, bool Absoluto, double h, double Direccoes, double Peso, double Rigidez,
                       double Mrd) {
  d.Edit[1] = FormataLaje(h);
  d.Edit[2] = FormataLaje(Direccoes);
  d.Edit[5] = FormataLaje(Peso);
  double valor = Rigidez;
  if (!Absoluto) {
    double E = 0.0;
    if (!LeValorCampo(d.Edit[8], E)) E = 0.0;
    valor = Rigidez * E;
  }
  d.Edit[7] = FormataLaje(valor);
  d.Mrd = QStringLiteral("Mrd= ") + FormataLaje(Mrd) + QStringLiteral(" kN/m");
}

// P counts as a vertex of the floor when it lies within 0.0001 of either end of any of the floor's
// edges.
bool PontoDaLaje(const QString& NomeLaje, const Ponto& P) {
  const Strng nome(NomeLaje);
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p->Tipos == Lajes && p->Texto[1] == nome &&
        (DeterminaDistancia(p->Pontos1, P) < 0.0001 || DeterminaDistancia(p->Pontos2, P) < 0.0001))
      return true;
  return false;
}

// Collects the Elmnt bars whose two ends both give distance sums exactly equal to L, that is, ends
// on the segment. Each bar is copied into a new list with its ends and roll.
bool ProcuraElmnt_NoElmnt(Aponta Ponto, Aponta& PontAp) {
  if (!Ponto) return false;
  const double L = DeterminaDistancia(Ponto->Pontos1, Ponto->Pontos2);
  double coberto = 0.0;
  Aponta lista = NovaLista();
  Aponta fim = lista;
  for (Aponta b = ListaModelo; b && b->Next; b = b->Next) {
    if (b->Tipos != Elmnt) continue;
    const double d11 = DeterminaDistancia(Ponto->Pontos1, b->Pontos1);
    const double d21 = DeterminaDistancia(Ponto->Pontos2, b->Pontos1);
    const double d12 = DeterminaDistancia(Ponto->Pontos1, b->Pontos2);
    const double d22 = DeterminaDistancia(Ponto->Pontos2, b->Pontos2);
    if (d11 + d21 == L && d12 + d22 == L) {
      Apontar peca;
      peca.Pontos1 = b->Pontos1;
      peca.Pontos2 = b->Pontos2;
      peca.Ang = b->Ang;
      // For example, with the segment from 0 to 10, a bar from 2 to 5 gives d11 + d22 = 7, which
      // is not above 10, so +1 (same direction). A bar from 5 to 2 gives 13, so -1.
      peca.Int[1] = d11 + d22 > L ? -1.0 : 1.0;
      fim = AcrescentaNoFim(fim, peca);
      // |d11 - d12| is the bar's length along the segment. The test runs after each bar, so bars
      // from 0 to 4 and from 4 to 10 reach 10 and return at once. On success the caller receives
      // the list.
      coberto += std::fabs(d11 - d12);
    }
    if (std::fabs(coberto - L) < 0.001) {
      PontAp = lista;
      return true;
    }
  }
  // When the bars do not cover L, the collected list is freed and PontAp is left untouched.
  LibertaLista(lista);
  return false;
}
