// Load combinations: factor texts, the names offered, saving and the standard set.
#include "analysis/core/CombinacoesCarga.h"

#include "analysis/core/EstadoAnalise.h"
#include "workspace/core/Caixas.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"

#include <QLocale>
#include <QSet>
#include <cmath>

const QString TextoFactorInvalido =
    QStringLiteral("Invalid factor, use a decimal point! A factor lies between -1000 and 1000.");

bool ConverteFactor(const QString& texto, double& valor) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) {
    valor = 0.0;
    return true;
  }
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v) || std::fabs(v) > FactorMaximo) return false;
  valor = v;
  return true;
}

QStringList NomesCombinacoes(Aponta Lista) {
  QStringList nomes;
  QSet<QString> vistos;
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Comb) continue;
    const QString n = e->Texto[1].toQString();
    if (!vistos.contains(n)) {
      vistos.insert(n);
      nomes << n;
    }
  }
  return nomes;
}

void NomesCargasPorTipo(Aponta Lista, QStringList& Vivas, QStringList& Vento, QStringList& Sismo) {
  Vivas.clear();
  Vento.clear();
  Sismo.clear();
  QSet<QString> vistos[3];
  for (Aponta e = Lista; e && e->Next; e = e->Next) {
    if (e->Tipos != Cargas && e->Tipos != Pontual) continue;
    int k = -1;
    if (e->Texto[2] == "Live") k = 0;
    else if (e->Texto[2] == "Wind") k = 1;
    else if (e->Texto[2] == "Seismic") k = 2;
    if (k < 0) continue;
    const QString n = e->Texto[1].toQString();
    if (vistos[k].contains(n)) continue;
    vistos[k].insert(n);
    (k == 0 ? Vivas : k == 1 ? Vento : Sismo) << n;
  }
}

bool TemCargasSismo(Aponta Lista) {
  for (Aponta e = Lista; e && e->Next; e = e->Next)
    if (e->Tipos == Pontual && e->Texto[1] == "Sism~1") return true;
  return false;
}

Aponta ProcuraCombinacaoN(const QString& Nome, int n) {
  const TextoProcurado nome(Nome);
  int k = 0;
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Comb && nome.Igual(e->Texto[1]) && ++k == n) return e;
  return nullptr;
}

bool ProcuraCombinacao(Aponta& PontAp, const QString& Nome) {
  Aponta r = ProcuraCombinacaoN(Nome, 1);
  if (!r) return false;
  PontAp = r;
  return true;
}

std::vector<Combinacao> CombinacoesPadrao(const QStringList& Vivas, const QStringList& Vento,
                                          const QStringList& Sismo) {
  std::vector<Combinacao> v;
  // The load names last held for each kind; a name stored with factor 0 has no effect.
  QString li, wj, ej;
  auto junta = [&](const QString& nome, const char* d, const char* l, const char* w, const char* e) {
    Combinacao c;
    c.Nome = nome;
    c.Factores[0] = QLatin1String(d);
    c.Factores[1] = QLatin1String(l);
    c.Factores[2] = QLatin1String(w);
    c.Factores[3] = QLatin1String(e);
    c.Cargas[0] = li;
    c.Cargas[1] = wj;
    c.Cargas[2] = ej;
    v.push_back(c);
  };
  const auto nL = Vivas.size(), nW = Vento.size(), nE = Sismo.size();
  // Two numbers written one after the other read one way only while one of them has
  // a single digit: with more than ten loads of both kinds ("Base" 1 11 and "Base" 11 1)
  // a "_" stands between them.
  const auto entre = [&](qsizetype n) { return nL > 10 && n > 10 ? QStringLiteral("_") : QString(); };
  if (nL == 0 && nW == 0 && nE == 0) junta(QStringLiteral("Base0"), "1.35", "0", "0", "0");
  for (qsizetype i = 0; i < nL; ++i) {
    li = Vivas[i];
    if (nW == 0) {
      junta("Base" + QString::number(i) + "0", "1.35", "1.50", "0", "0");
    } else {
      for (qsizetype j = 0; j < nW; ++j) {
        wj = Vento[j];
        junta("Base" + QString::number(i) + entre(nW) + QString::number(j), "1.35", "1.50", "0.60", "0");
      }
    }
  }
  // Wind and earthquake rows: each load with every live load, then alone. With live
  // loads present the row alone is named "N2" (no live load), apart from the row
  // with live load 0 ("02").
  auto acidental = [&](const QStringList& cargas, QString& held, const char* prefixo, bool vento) {
    const QString separa = entre(cargas.size());
    for (qsizetype j = 0; j < cargas.size(); ++j) {
      held = cargas[j];
      const QString base = QLatin1String(prefixo) + QString::number(j);
      const char* w1 = vento ? "1.50" : "0";
      const char* w2 = vento ? "-1.50" : "0";
      const char* e1 = vento ? "0" : "1.50";
      const char* e2 = vento ? "0" : "-1.50";
      for (qsizetype i = 0; i < nL; ++i) {
        li = Vivas[i];
        junta(base + separa + QString::number(i) + "1", "1.35", "0.70", w1, e1);
        junta(base + separa + QString::number(i) + "2", "1.35", "0.70", w2, e2);
      }
      if (nL == 0) {
        junta(base + "01", "1.35", "0", w1, e1);
        junta(base + "02", "1.35", "0", w2, e2);
      } else {
        junta(base + "N2", "1.35", "0", w2, e2);
      }
    }
  };
  const size_t primeiraAcidental = v.size();
  acidental(Vento, wj, "Wind", true);
  acidental(Sismo, ej, "Earth", false);
  // The same wind and earthquake rows again with the dead loads at 1.00: where the
  // action lifts or pulls, less dead load is the worse case.
  const size_t ultimaAcidental = v.size();
  for (size_t k = primeiraAcidental; k < ultimaAcidental; ++k) {
    Combinacao c = v[k];
    const bool vento = c.Nome.startsWith(QLatin1String("Wind"));
    c.Nome = (vento ? QStringLiteral("WindU") : QStringLiteral("EarthU")) + c.Nome.mid(vento ? 4 : 5);
    c.Factores[0] = QStringLiteral("1.00");
    v.push_back(c);
  }
  // With live loads present the rows above hold no wind or earthquake of the first
  // sign with the dead loads at 1.00 and no live load holding the structure down:
  // each load gets it, named "N1".
  if (nL > 0) {
    auto semViva = [&](const QStringList& cargas, QString& held, const char* prefixo, bool vento) {
      for (qsizetype j = 0; j < cargas.size(); ++j) {
        held = cargas[j];
        junta(QLatin1String(prefixo) + QString::number(j) + "N1", "1.00", "0", vento ? "1.50" : "0",
              vento ? "0" : "1.50");
      }
    };
    semViva(Vento, wj, "WindU", true);
    semViva(Sismo, ej, "EarthU", false);
  }
  return v;
}

namespace {

// Writes the name, the factors and the load names into a combination record.
void EscreveCombinacao(Apontar& r, const Combinacao& c, const double f[4]) {
  r.Texto[1] = Strng(c.Nome);
  for (int k = 0; k < 4; ++k) r.Int[k + 1] = f[k];
  for (int k = 0; k < 3; ++k) r.Texto[4 + k] = Strng(c.Cargas[k]);
}

void NovaCombinacao(const Combinacao& c, const double f[4]) {
  Apontar r;
  r.Tipos = Comb;
  r.Gravar = true;
  r.Visivel = false;
  r.Calcular = true;
  EscreveCombinacao(r, c, f);
  ++NivelDesfazer;
  InsertPontos(ListaCalculo, &r, NivelDesfazer, false);
}

bool PerguntaAlterar() {
  return caixas().Pergunta(IconeCaixa::Informacao, QString(),
                           QStringLiteral("The combinatian already exists, change it?"),
                           BotoesCaixa::OkCancel) == RespostaCaixa::Ok;
}

}  // namespace

void GravaCombinacaoDialogo(const QStringList& Listados, const Combinacao& c) {
  const bool listado = Listados.contains(c.Nome);
  if (listado && !PerguntaAlterar()) return;
  double f[4];
  for (int k = 0; k < 4; ++k)
    if (!ConverteFactor(c.Factores[k], f[k])) {
      MensagemErro(TextoFactorInvalido);
      return;
    }
  if (listado) {
    Aponta r = nullptr;
    if (ProcuraCombinacao(r, c.Nome)) EscreveCombinacao(*r, c, f);
    return;
  }
  const bool preparada = EstruturaPreparada, rigidez = RigidezCalculada;
  NovaCombinacao(c, f);
  EstruturaPreparada = preparada;
  RigidezCalculada = rigidez;
}

CombinacaoGravada GravaCombinacao(const QStringList& Listados, const Combinacao& c, int ocorrencia) {
  double f[4];
  for (int k = 0; k < 4; ++k)
    if (!ConverteFactor(c.Factores[k], f[k])) f[k] = 0.0;
  if (Listados.contains(c.Nome)) {
    if (!PerguntaAlterar()) return CombinacaoGravada::Nenhuma;
    if (Aponta r = ProcuraCombinacaoN(c.Nome, std::max(ocorrencia, 1))) {
      EscreveCombinacao(*r, c, f);
      return CombinacaoGravada::Alterada;
    }
  }
  NovaCombinacao(c, f);
  return CombinacaoGravada::Nova;
}

void GravaCombinacao(const QString& Nome, const QString& D, const QString& L, const QString& W, const QString& E,
                     const QString& /*NaoUsado*/, const QString& Viva, const QString& Vento, const QString& Sismo) {
  Combinacao c;
  c.Nome = Nome;
  c.Factores[0] = D;
  c.Factores[1] = L;
  c.Factores[2] = W;
  c.Factores[3] = E;
  c.Cargas[0] = Viva;
  c.Cargas[1] = Vento;
  c.Cargas[2] = Sismo;
  GravaCombinacao(NomesCombinacoes(ListaCalculo), c);
}

CombinacoesGravadas GeraCombinacoesPadrao(const QStringList& Listados, const QStringList& Vivas,
                                          const QStringList& Vento, const QStringList& Sismo) {
  // New combinations change neither the structure nor its stiffness.
  const bool preparada = EstruturaPreparada, rigidez = RigidezCalculada;
  CombinacoesGravadas feito;
  for (const Combinacao& c : CombinacoesPadrao(Vivas, Vento, Sismo))
    switch (GravaCombinacao(Listados, c)) {
      case CombinacaoGravada::Nova: ++(Listados.contains(c.Nome) ? feito.alteradas : feito.novas); break;
      case CombinacaoGravada::Alterada: ++feito.alteradas; break;
      case CombinacaoGravada::Nenhuma: break;
    }
  EstruturaPreparada = preparada;
  RigidezCalculada = rigidez;
  return feito;
}

void ApagaCombinacao(const QString& Nome) {
  const TextoProcurado nome(Nome);
  for (Aponta e = ListaCalculo; e && e->Next;) {
    if (e->Tipos == Comb && nome.Igual(e->Texto[1])) e = RemoveRegisto(ListaCalculo, e);
    else e = e->Next;
  }
}
