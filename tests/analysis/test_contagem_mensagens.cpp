// Prepare on seeded floors named with letters and digits, with doubled bars, bars
// without properties and missing beams, run once with every box shown and once as
// one command that counts a flood: the same calculation list and questions, every
// message either shown or counted, and no wording shown more than three times.
#include "analysis/core/ComandosAnalise.h"
#include "support/AnaliseTeste.h"
#include "support/GeraLajes.h"
#include "workspace/core/Caixas.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>

namespace {

using namespace gera_lajes;

// The seed's case, up to six floors, each named as users name them: "L3", "P2-B",
// "Roof K", "AB7", "Ala Norte-C" (the names differ, letters or digits alike).
Caso CasoComNomes(unsigned semente) {
  gera_lajes::Opcoes o;
  o.lajesMax = 6;
  Caso c = GeraCaso(semente, o);
  std::mt19937 g(semente * 104729u + 7u);
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  const auto letra = [&] { return char('A' + I(0, 25)); };
  for (std::size_t k = 0; k < c.lajes.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    const char u = char('A' + k);  // tells the floors apart
    switch (I(0, 4)) {
      case 0: c.lajes[k].nome = "L" + n; break;
      case 1: c.lajes[k].nome = "P" + std::to_string(I(1, 9)) + "-" + u; break;
      case 2: c.lajes[k].nome = std::string("Roof ") + letra() + u; break;
      case 3: c.lajes[k].nome = std::string(1, letra()) + u + std::to_string(I(0, 99)); break;
      default: c.lajes[k].nome = std::string("Ala Norte-") + u; break;
    }
  }
  return c;
}

// The seed's case with its floods: some bars copied several times (some copies
// reversed, some without their specific weight) and, now and then, one edge beam
// left out (its floor then has edges with no bar along them).
void PoeComCheias(unsigned semente) {
  const Caso c = CasoComNomes(semente);
  Caso comFalta = c;
  std::mt19937 g(semente * 7919u + 1u);
  const auto I = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
  if (I(0, 3) == 0 && !comFalta.vigas.empty())
    comFalta.vigas.erase(comFalta.vigas.begin() + I(0, int(comFalta.vigas.size()) - 1));
  PoeCaso(comFalta);
  std::vector<Apontar> barras;
  for (Aponta p = ListaModelo; p && p->Next; p = p->Next)
    if (p->Tipos == Elmnt) barras.push_back(*p);
  for (const Apontar& b : barras) {
    if (I(0, 1) == 0) continue;
    for (int k = I(1, 6); k > 0; --k) {
      Apontar copia = b;
      if (I(0, 1)) std::swap(copia.Pontos1, copia.Pontos2);
      if (I(0, 5) == 0) copia.Int[10] = 0;  // "Element n with no properties ..."
      Poe(copia);
    }
  }
}

// Every record of the calculation list, exactly.
QStringList Calculo() {
  QStringList l;
  const auto n = [](double x) { return QString::number(x, 'g', 17); };
  for (Aponta p = ListaCalculo; p && p->Next; p = p->Next) {
    QString s = QString::number(int(p->Tipos)) + ' ' + n(p->Pontos1.x) + ',' + n(p->Pontos1.y) + ',' +
                n(p->Pontos1.z) + ' ' + n(p->Pontos2.x) + ',' + n(p->Pontos2.y) + ',' + n(p->Pontos2.z) + ' ' +
                n(p->Ang);
    for (int k = 1; k <= 16; ++k) s += ' ' + n(p->Int[k]);
    for (int k = 1; k <= 6; ++k) s += '|' + p->Texto[k].toQString();
    l << s;
  }
  return l;
}

struct Corrida {
  bool preparada = false;
  QStringList mensagens, perguntas, calculo;
};

struct Figuras {
  int casos = 0, preparados = 0, caixasAntes = 0, caixasDepois = 0, maisCaixasAntes = 0, maisCaixasDepois = 0;
};

class ContagemMensagens : public TesteAnalise {
 protected:
  void Compara(unsigned semente, Figuras& f);
  Corrida Prepara(unsigned semente, bool conta) {
    const QString pasta = PastaTemporaria;
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    PastaTemporaria = pasta;
    PoeComCheias(semente);
    const Caso c = CasoComNomes(semente);
    CaixasSempreOk caixas(QString::number(c.delta), c.procuraOk ? RespostaCaixa::Ok : RespostaCaixa::Cancel);
    Corrida r;
    {
      std::optional<ContaMensagens> comando;
      if (conta) comando.emplace();
      r.preparada = PreparaEstrutura();
    }
    r.mensagens = caixas.mensagens;
    r.perguntas = caixas.perguntasFeitas;
    r.calculo = Calculo();
    return r;
  }
};

// The counted run does what the plain one does; it shows the plain run's boxes in
// their order, none of one text more than three times, and one closing count whose
// figures add up with what was shown to every box of the plain run.
void ContagemMensagens::Compara(unsigned semente, Figuras& f) {
  const Caso caso = CasoComNomes(semente);
  std::string nomes;
  for (const Laje& l : caso.lajes) nomes += " \"" + l.nome + "\"";
  SCOPED_TRACE("seed " + std::to_string(semente) + ", floors" + nomes + ": " + caso.descricao);
  const Corrida antes = Prepara(semente, false);
  const Corrida depois = Prepara(semente, true);
  EXPECT_EQ(depois.preparada, antes.preparada);
  EXPECT_EQ(depois.perguntas, antes.perguntas);
  EXPECT_TRUE(depois.calculo == antes.calculo) << "the calculation lists differ";
  QStringList mostradas = depois.mensagens;
  QString resumo;
  static const QRegularExpression contagem(QStringLiteral("\n(\\d+) times in all, (\\d+) shown one by one\\."));
  if (!mostradas.isEmpty() && mostradas.last().contains(contagem)) resumo = mostradas.takeLast();
  // The shown boxes are the plain run's, in order.
  qsizetype j = 0;
  for (const QString& m : mostradas) {
    while (j < antes.mensagens.size() && antes.mensagens[j] != m) ++j;
    ASSERT_LT(j, antes.mensagens.size()) << "not a box of the plain run, or out of its order: " << m.toStdString();
    ++j;
  }
  // One wording, whatever the floor or load it names and whatever its numbers, is
  // shown three times at most (the delta prompt comes before any of them).
  std::vector<QRegularExpression> nomesLajes;
  for (const Laje& l : caso.lajes)
    for (const std::string& n : {l.nome, "Q" + l.nome})
      nomesLajes.emplace_back("(?<![A-Za-z0-9])" + QRegularExpression::escape(QString::fromStdString(n)) +
                              "(?![A-Za-z0-9])");
  static const QRegularExpression digitos(QStringLiteral("-?[0-9]+"));
  std::map<QString, int> vezes;
  for (const QString& m : mostradas) {
    QString w = m;
    for (const QRegularExpression& r : nomesLajes) w.replace(r, QStringLiteral("<name>"));
    w.replace(digitos, QStringLiteral("#"));
    EXPECT_LE(++vezes[w], 3) << m.toStdString();
  }
  int contadas = 0;
  for (auto it = contagem.globalMatch(resumo); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    contadas += m.captured(1).toInt() - m.captured(2).toInt();
  }
  EXPECT_EQ(int(mostradas.size()) + contadas, int(antes.mensagens.size()));
  std::map<QString, int> vezesAntes;
  int maisAntes = 0;
  for (const QString& m : antes.mensagens) maisAntes = std::max(maisAntes, ++vezesAntes[m]);
  if (maisAntes > 3) {
    EXPECT_FALSE(resumo.isEmpty());
  }
  ++f.casos;
  f.preparados += antes.preparada;
  f.caixasAntes += int(antes.mensagens.size());
  f.caixasDepois += int(depois.mensagens.size());
  f.maisCaixasAntes = std::max(f.maisCaixasAntes, int(antes.mensagens.size()));
  f.maisCaixasDepois = std::max(f.maisCaixasDepois, int(depois.mensagens.size()));
}

// A few seeds here; TRELIX_SOAK_CONTAGEM=N runs seeds 1..N and prints the figures.
TEST_F(ContagemMensagens, SeededFloodsAreCountedAndPrepareDoesTheSame) {
  int n = 12;  // seed 12 leaves a floor edge without its beam
  if (const char* soak = std::getenv("TRELIX_SOAK_CONTAGEM")) n = std::max(1, std::atoi(soak));
  Figuras f;
  for (int s = 1; s <= n; ++s) {
    Compara(unsigned(s), f);
    if (HasFatalFailure()) return;
  }
  std::printf("%d cases, %d prepared; boxes %d before, %d counted (most in one case: %d before, %d counted)\n",
              f.casos, f.preparados, f.caixasAntes, f.caixasDepois, f.maisCaixasAntes, f.maisCaixasDepois);
}

}  // namespace
