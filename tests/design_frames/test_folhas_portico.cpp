// The frame design's sheets read as the engineer reads them: beam numbers per run
// and the labels of what continues a beam, group numbers of any length, the
// section of each member of an X-brace, the bars a section cut at a bar end
// crosses, and short members named where they are short.
#include "analysis/core/Esforcos.h"
#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/DesenhoFolhas.h"
#include "design_frames/core/DesenhoPilares.h"
#include "design_frames/core/DimensionamentoPortico.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/IndicesDimensionamento.h"
#include "design_frames/core/NumeracaoVigas.h"
#include "design_frames/core/Plantas.h"
#include "design_frames/core/PontosDimensionamento.h"
#include "design_frames/core/VistaDimensionamento.h"
#include "design_frames/core/Dxf.h"
#include "support/CalculoTeste.h"
#include "support/LeitorDxf.h"
#include "support/TextosSobrepostosDxf.h"
#include "support/VerificaFolhas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace {

class FolhasPortico : public CalculoTeste {
 protected:
  void SetUp() override {
    CalculoTeste::SetUp();
    Limpa();
    PastaTemporaria = dir.path() + "/";
  }
  void TearDown() override {
    Limpa();
    CalculoTeste::TearDown();
  }
  static void Limpa() {
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaConfiguracao();
  }
  // A bar b x h from a to c on the calculation list, of function `funcao`, storey `piso`.
  static Aponta Membro(const char* funcao, Ponto a, Ponto c, double b, double h, const char* piso = "0") {
    Aponta r = AcrescentaBarra(FimDaLista(ListaCalculo), a, c, b * h, b * h * h * h / 12, h * b * b * b / 12, 0.003)->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(funcao);
    r->Texto[4] = Strng(piso);
    r->Texto[6] = "Not Dim";
    r->Int[2] = b;
    r->Int[3] = h;
    r->Int[11] = 348;
    r->Int[12] = 13.3;
    return r;
  }
  static void Fixo(Ponto p) {
    const double fixo[6] = {1, 1, 1, 1, 1, 1};
    AcrescentaApoio(FimDaLista(ListaCalculo), p, fixo);
  }
  static void Carga(Ponto p, std::initializer_list<double> v) {
    AcrescentaNoFim(FimDaLista(ListaCalculo), CargaNodal(p, "L1", "Live", v));
  }
  void Dimensiona() {
    ASSERT_TRUE(ExecutaRigidez());
    ASSERT_TRUE(CalculaEsforcosCasoUnico());
    JanelaPortico janela;
    EXPECT_FALSE(DimensionaPortico(janela).recusado);
  }
  // Sheets fitted as the frame window fits a sheet chosen, or after "Extents View",
  // on a 1000 x 700 picture: what of a sheet falls off the picture (its title and
  // texts as the window draws them, capitals above and descent below the baseline,
  // and its lines). `soLinhas`: fitted on the extents record of the lines alone.
  static std::vector<QString> ForaDaImagem(bool soLinhas = false) {
    std::vector<QString> fora;
    const ListaFolhas& L = FolhasDimensionamento;
    for (FolhaDesenho* f = L.PrimeiraFolha; f && f->Next; f = f->Next) {
      LimitesFolha r;
      if (soLinhas) {
        const LimitesFolha* p = ProcuraLimites(L, f->NumFolha);
        if (!p) continue;
        r = *p;
      } else if (!LimitesParaAjuste(L, f->NumFolha, r)) {
        continue;
      }
      double e = 150, px = 0, py = 0;
      AjustaExtensao(r.XMin, r.XMax, r.YMin, r.YMax, 1000, 700, e, px, py);
      const auto ve = [&](double x, double y) {  // file metres, y up
        const double sx = px + x * e, sy = py - y * e;
        return sx >= -0.5 && sx <= 1000.5 && sy >= -0.5 && sy <= 700.5;
      };
      const auto texto = [&](const TextoFicheiro& t) {
        const double w = LarguraTextoFolha(t.texto) / 0.05 * t.altura, a = t.angulo * std::numbers::pi / 180;
        for (double u : {0.0, w})
          for (double v : {-0.3 * t.altura, t.altura})
            if (!ve(t.x + u * std::cos(a) - v * std::sin(a), t.y + u * std::sin(a) + v * std::cos(a))) {
              fora.push_back(QStringLiteral("sheet %1: \"%2\"").arg(f->NumFolha).arg(t.texto));
              return;
            }
      };
      if (!f->Titulo.isEmpty()) texto(TituloNoFicheiro(*f));
      const EscritaTextos escrita = EscritaTextosFolha(*f, JanelaDxf::Portico);
      TextoFicheiro t;
      for (LineApo2D l = PrimeiraLinhaDesenhada(*f, ConvencaoFolha::Portico); l && l->Next; l = l->Next) {
        if (l->LineType != CFlex && TextoNoFicheiro(*l, escrita, LarguraTextoDxfPadrao, t)) texto(t);
        const Ponto2D& q = l->Pontos;
        if (l->LineType != CFlex && l->LineType != Dados && !(ve(q.x1, q.y1) && ve(q.x2, q.y2)))
          fora.push_back(QStringLiteral("sheet %1: a line").arg(f->NumFolha));
      }
    }
    return fora;
  }
  static QString Juntos(const std::vector<QString>& v) {
    QStringList l;
    for (std::size_t i = 0; i < v.size() && i < 4000; ++i) l << v[i];
    return QString::number(v.size()) + QStringLiteral(":\n") + l.join(QStringLiteral("\n"));
  }
  // The texts of every sheet of the press.
  static QStringList TextosDasFolhas(const FolhaDesenho* so = nullptr) {
    QStringList t;
    for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next) {
      if (!f->PrimeiraLinha || (so && f != so)) continue;
      for (const TextoFolha& x : TextosFolha(*f)) t << x.texto;
    }
    return t;
  }
};

// One line of beams on three stories: whole at 3 m, its middle span missing at
// 6 m (two runs), whole again (drawn the other way) at 9 m; a steel beam goes on
// from the line at 3 m, a column stands under it, and loads lie on two beams.
TEST_F(FolhasPortico, SeparateRunsGetTheirOwnNumbersAndWhatContinuesABeamGetsItsLabel) {
  Aponta pilar = Membro("RC Column", {0, 0, 0}, {0, 0, 3}, 0.3, 0.3);
  pilar->Texto[5] = "Colmn 1";
  Aponta a1 = Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, 0.3, 0.5, "1");
  Aponta a2 = Membro("RC Beam", {5, 0, 3}, {10, 0, 3}, 0.3, 0.5, "1");
  Aponta a3 = Membro("RC Beam", {10, 0, 3}, {15, 0, 3}, 0.3, 0.5, "1");
  Aponta aco = Membro("Steel Beam", {15, 0, 3}, {20, 0, 3}, 0.1, 0.2, "1");
  Aponta b1 = Membro("RC Beam", {0, 0, 6}, {5, 0, 6}, 0.3, 0.5, "2");
  Aponta b3 = Membro("RC Beam", {10, 0, 6}, {15, 0, 6}, 0.3, 0.5, "2");
  Aponta c2 = Membro("RC Beam", {10, 0, 9}, {5, 0, 9}, 0.3, 0.5, "3");
  Aponta c1 = Membro("RC Beam", {5, 0, 9}, {0, 0, 9}, 0.3, 0.5, "3");
  Aponta c3 = Membro("RC Beam", {15, 0, 9}, {10, 0, 9}, 0.3, 0.5, "3");
  Aponta fim = FimDaLista(ListaCalculo);
  Aponta cargaB3 = AcrescentaNoFim(fim, CargaDistribuida({10, 0, 6}, {15, 0, 6}, "L1", "Live", {-10, -10}))->Last;
  Aponta cargaC3 = AcrescentaNoFim(FimDaLista(ListaCalculo),
                                   CargaDistribuida({10, 0, 9}, {15, 0, 9}, "L1", "Live", {-10, -10}))->Last;
  NumeraVigas();
  // Numbered by place: the whole line at 3 m (and the same line at 9 m) 1, the
  // runs at 6 m from x = 0 and from x = 10: 2 and 3.
  QStringList e;
  for (Aponta p : {a1, a2, a3, c1, c2, c3, b1, b3}) e << p->Texto[5].toQString();
  EXPECT_EQ(e, (QStringList{"1", "1", "1", "1", "1", "1", "2", "3"}));
  EXPECT_EQ(aco->Texto[5].toQString(), "1");
  EXPECT_EQ(cargaB3->Texto[5].toQString(), "3");
  EXPECT_EQ(cargaC3->Texto[5].toQString(), "1");
  EXPECT_EQ(pilar->Texto[5].toQString(), "Colmn 1");

  // The plan of the middle story labels both of its runs.
  NovaFolha(FolhasDimensionamento, 1, QString());
  int folhas = 1;
  DesenhaPlantas(folhas, FolhasDimensionamento);
  QStringList planta;
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next) {
    QStringList t;
    for (const TextoFolha& x : TextosFolha(*f)) t << x.texto;
    if (t.contains("Beam 2")) planta = t;
  }
  EXPECT_TRUE(planta.contains("Beam 3")) << planta.join(" | ").toStdString();
}

// More than a hundred column groups: 110 free columns of one width and depths
// 0.30 to 1.39 m, each its own group. Every stack sheet names its column's group
// whole, and the group sheet draws each group once, from a column of that group.
TEST_F(FolhasPortico, GroupNumbersOfThreeDigitsAreReadWhole) {
  constexpr int n = 110;
  for (int k = 0; k < n; ++k) {
    const double x = 3.0 * k;
    Membro("RC Column", {x, 0, 0}, {x, 0, 3}, 0.25, 0.30 + 0.01 * k);
    Fixo({x, 0, 0});
    Carga({x, 0, 3}, {5, 0, -200});
  }
  Dimensiona();
  std::map<QString, int> grupos;
  for (Aponta r = ListaCalculo; r && r->Next; r = r->Next)
    if (r->Texto[2] == "RC Column") ++grupos[r->Texto[5].toQString()];
  ASSERT_EQ(grupos.size(), std::size_t(n));
  ASSERT_TRUE(grupos.contains("Colmn 110"));
  const QStringList grupo = TextosDasFolhas(FolhaPilares);
  for (const auto& [nome, k] : grupos) EXPECT_EQ(grupo.count(nome), 1) << nome.toStdString();
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_EQ(fo.grupos, n);
  EXPECT_GE(fo.seccoes, n);
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
  // Group 105 is the column 0.25 x 1.34; its stack section says so.
  const QStringList todos = TextosDasFolhas();
  EXPECT_EQ(todos.filter(QRegularExpression("^Colmn 105 \\(\\d+\\)Story\\[0\\]$")).size(), 1);
}

// One bay 5 x 3 m braced by two diagonals that cross at mid-height without a
// node: each diagonal's sheet draws its own section, named by its own number.
TEST_F(FolhasPortico, EachDiagonalOfAnXBraceShowsItsOwnSection) {
  Membro("RC Column", {0, 0, 0}, {0, 0, 3}, 0.3, 0.3);
  Membro("RC Column", {5, 0, 0}, {5, 0, 3}, 0.3, 0.3);
  Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, 0.3, 0.5);
  Aponta d1 = Membro("RC Beam", {0, 0, 0}, {5, 0, 3}, 0.2, 0.3);
  Aponta d2 = Membro("RC Beam", {5, 0, 0}, {0, 0, 3}, 0.2, 0.3);
  for (double x : {0.0, 5.0}) Fixo({x, 0, 0});
  Carga({0, 0, 3}, {120, 0, -50});
  Carga({5, 0, 3}, {0, 0, -50});
  Dimensiona();
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
  EXPECT_TRUE(fo.vigasSemSeccao.empty()) << Juntos(fo.vigasSemSeccao).toStdString();
  const QStringList t = TextosDasFolhas();
  for (Aponta d : {d1, d2}) {
    const QString nome = QStringLiteral("Beam %1 (%2)Story[0]").arg(d->Texto[5].toQString()).arg(NumeroVistaDimensionamento(d));
    EXPECT_EQ(t.count(nome), 1) << nome.toStdString();
  }
}

// A beam line on columns at x = 0, 1.5, 9.5 and 13 m, drawn in pieces: 0-0.75-1.5
// (a short bay halved where a secondary beam would sit), 1.5-9.5, 9.5-10.1-13.
// Every piece shows its section on the run's sheet: the probe that jumped 2 m past
// a piece under 1 m, and 1.1 times a bar's length from its start, passed the
// second 0.75 m piece and the 0.6 m one beyond the 8 m span.
TEST_F(FolhasPortico, EveryPieceOfARunShowsItsSectionHoweverShort) {
  const double xs[] = {0, 0.75, 1.5, 9.5, 10.1, 13};
  std::vector<Aponta> pecas;
  for (int k = 0; k + 1 < 6; ++k) pecas.push_back(Membro("RC Beam", {xs[k], 0, 3}, {xs[k + 1], 0, 3}, 0.3, 0.6, "1"));
  for (double x : {0.0, 1.5, 9.5, 13.0}) {
    Membro("RC Column", {x, 0, 0}, {x, 0, 3}, 0.3, 0.3);
    Fixo({x, 0, 0});
  }
  for (int k = 0; k + 1 < 6; ++k)
    AcrescentaNoFim(FimDaLista(ListaCalculo),
                    CargaDistribuida({xs[k], 0, 3}, {xs[k + 1], 0, 3}, "L1", "Live", {-15, -15}));
  Dimensiona();
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
  EXPECT_TRUE(fo.vigasSemSeccao.empty()) << Juntos(fo.vigasSemSeccao).toStdString();
  const QStringList t = TextosDasFolhas();
  for (Aponta p : pecas) {
    const QString nome = QStringLiteral("Beam %1 (%2)Story[1]").arg(p->Texto[5].toQString()).arg(NumeroVistaDimensionamento(p));
    EXPECT_EQ(t.count(nome), 1) << nome.toStdString();
  }
}

// A beam 4 m long cut at 2 m: a bar through the cut (16 mm), a bar that stops at
// the cut (12 mm), and two 20 mm bars meeting end to end at the cut. The section
// shows what crosses it: the 16 and one 20, whatever the sense of the pair.
TEST_F(FolhasPortico, ASectionAtABarEndCountsOnlyTheBarsThatCrossIt) {
  Aponta M = Membro("RC Beam", {0, 0, 0}, {4, 0, 0}, 0.3, 0.5);
  NovaFolha(FolhasDimensionamento, 1, QString());
  NovaListaArmadurasCorrente();
  const auto barra = [](Ponto p1, Ponto p2, int Dn) {
    Armadura a = FimListaArmadurasCorrente;
    a->P1 = p1;
    a->P2 = p2;
    a->Tipo1 = T_P3;
    a->Tipo2 = T_Calculo;
    a->Dn = Dn;
    Armadura n = NovaArmadura();
    n->Last = a;
    a->Next = n;
    FimListaArmadurasCorrente = n;
  };
  barra({0.1, -0.1, -0.1}, {3.9, -0.1, -0.1}, 16);
  barra({0.1, 0.0, -0.1}, {2.0, 0.0, -0.1}, 12);
  barra({2.0, 0.1, -0.1}, {0.1, 0.1, -0.1}, 20);  // drawn from the cut back
  barra({2.0, 0.1, -0.1}, {3.9, 0.1, -0.1}, 20);
  const MTX3D E = EixosLocais(*M);
  const BarrasCortadas c = DesenhaSeccaoPilar(ListaArmadurasCorrente, *M, E, true, 2.0, 0, 0, PosicaoSeccao{});
  EXPECT_EQ(c.porDiametro[1], (std::map<int, int>{{16, 1}, {20, 1}}));
  // A hair either side of the cut the same bars are seen.
  for (double t : {1.9995, 2.0005}) {
    const BarrasCortadas d = DesenhaSeccaoPilar(ListaArmadurasCorrente, *M, E, true, t, 0, 0, PosicaoSeccao{});
    EXPECT_EQ(d.porDiametro[1], (std::map<int, int>{{16, 1}, {20, 1}})) << t;
  }
}

// Three stories of one column line 0.2 x 0.2 under 2500 kN: every storey is short
// of section, and each is named with its number and storey, not only the first.
TEST_F(FolhasPortico, EveryShortMemberIsNamedWhereItIsShort) {
  const Aponta p0 = Membro("RC Column", {0, 0, 0}, {0, 0, 3}, 0.2, 0.2, "0");
  const Aponta p1 = Membro("RC Column", {0, 0, 3}, {0, 0, 6}, 0.2, 0.2, "1");
  const Aponta p2 = Membro("RC Column", {0, 0, 6}, {0, 0, 9}, 0.2, 0.2, "2");
  Fixo({0, 0, 0});
  const double apoio[6] = {1, 1, 0, 0, 0, 0};
  AcrescentaApoio(FimDaLista(ListaCalculo), {0, 0, 9}, apoio);
  Carga({0, 0, 9}, {0, 0, -2500});
  Dimensiona();
  const QString ditas = (caixas.Mensagens() + EstadoJanelaDim.ListBox1).join('\n');
  int piso = 0;
  for (Aponta p : {p0, p1, p2}) {
    const QString l = QStringLiteral("Element %1 (Story[%2]) with not enought section!")
                          .arg(NumeroVistaDimensionamento(p))
                          .arg(piso++);
    EXPECT_TRUE(ditas.contains(l)) << l.toStdString() << "\n" << ditas.toStdString();
  }
}

// Two bays of 5 m in x and one of 4 m in y, three stories of 3 m: columns 0.25 x
// 0.80 (narrow and deep; turned 90 degrees on the last line), beams 0.20 x 0.50,
// an X-brace in the first bay of the ground story and a beam missing on the
// second story. No text of any sheet lies over another or over the drawing's
// lines, the quantity table's ruling included.
TEST_F(FolhasPortico, SheetsOfDeepNarrowColumnsAndBracesHaveNoTextOverTextOrLines) {
  for (int s = 0; s < 3; ++s) {
    const double z0 = 3.0 * s, z1 = z0 + 3;
    const char* piso = s == 0 ? "0" : s == 1 ? "1" : "2";
    for (double y : {0.0, 4.0})
      for (double x : {0.0, 5.0, 10.0}) Membro("RC Column", {x, y, z0}, {x, y, z1}, 0.25, 0.8, piso)->Ang = x == 10 ? 90 : 0;
    for (double y : {0.0, 4.0})
      for (double x : {0.0, 5.0}) {
        if (s == 1 && x == 5.0 && y == 4.0) continue;  // missing
        Membro("RC Beam", {x, y, z1}, {x + 5, y, z1}, 0.2, 0.5, piso);
      }
    for (double x : {0.0, 5.0, 10.0}) Membro("RC Beam", {x, 0, z1}, {x, 4, z1}, 0.2, 0.5, piso);
    if (s == 0) {
      Membro("RC Beam", {0, 0, 0}, {5, 0, 3}, 0.2, 0.3, piso);
      Membro("RC Beam", {5, 0, 0}, {0, 0, 3}, 0.2, 0.3, piso);
    }
  }
  for (double y : {0.0, 4.0})
    for (double x : {0.0, 5.0, 10.0}) {
      Fixo({x, y, 0});
      for (double z : {3.0, 6.0, 9.0}) Carga({x, y, z}, {8, 0, -60});
    }
  Dimensiona();
  std::vector<QString> sobre;
  int folhas = 0;
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f; f = f->Next) {
    if (!f->PrimeiraLinha) continue;
    ++folhas;
    for (const auto& v : {TextosSobrepostos(*f), TextosSobreLinhas(*f)})
      sobre.insert(sobre.end(), v.begin(), v.end());
  }
  if (FolhaPilares)
    for (const auto& v : {TextosSobrepostos(*FolhaPilares), TextosSobreLinhas(*FolhaPilares)})
      sobre.insert(sobre.end(), v.begin(), v.end());
  EXPECT_GT(folhas, 10);
  EXPECT_TRUE(sobre.empty()) << Juntos(sobre).toStdString();
  // Every sheet chosen shows its title, texts and lines whole; fitted on its lines
  // alone, some column sheet's title or last label falls off.
  const std::vector<QString> fora = ForaDaImagem();
  EXPECT_TRUE(fora.empty()) << Juntos(fora).toStdString();
  EXPECT_FALSE(ForaDaImagem(true).empty());
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
  EXPECT_TRUE(fo.vigasSemSeccao.empty()) << Juntos(fo.vigasSemSeccao).toStdString();
}

// The title the file writes at the origin of a beam sheet (0.1 m high, up to 0.09
// m a character) and each sheet's sections: two frames 5 m apart of a 2.4 m and a
// 5 m bay, two storeys of 3.5 m, columns and beams 0.5 x 0.6, 20 kN/m on the
// beams. The section of the short bay's beam lands at the sheet's origin (its
// middle 2.4 / 2 = 1.2 m = 2 h along the run), and the ground storey's columns
// rise from the origin of the elevation: nothing of a sheet, text or line, lies
// in its title's box, in the sheet or in its file, and every section's texts
// stay off its outline.
TEST_F(FolhasPortico, NothingOfASheetLiesOverItsTitle) {
  const double xs[] = {0, 2.4, 7.4}, ys[] = {0, 5}, zs[] = {0, 3.5, 7};
  for (int k = 1; k <= 2; ++k) {
    const char* piso = k == 1 ? "1" : "2";
    for (double y : ys)
      for (double x : xs) Membro("RC Column", {x, y, zs[k - 1]}, {x, y, zs[k]}, 0.5, 0.6, piso);
    for (double y : ys)
      for (int i = 0; i < 2; ++i) Membro("RC Beam", {xs[i], y, zs[k]}, {xs[i + 1], y, zs[k]}, 0.5, 0.6, piso);
    for (double x : xs) Membro("RC Beam", {x, 0, zs[k]}, {x, 5, zs[k]}, 0.5, 0.6, piso);
  }
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Beam")
      AcrescentaNoFim(FimDaLista(ListaCalculo), CargaDistribuida(e->Pontos1, e->Pontos2, "L1", "Live", {20, 20, 0, 0}));
  for (double y : ys)
    for (double x : xs) Fixo({x, y, 0});
  Dimensiona();
  std::vector<QString> sobre;
  int titulos = 0;
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f && f->Next; f = f->Next) {
    if (!f->PrimeiraLinha) continue;
    for (const auto& v : {SobreTituloFolha(*f), TextosSobreLinhas(*f), TextosSobrepostos(*f)})
      sobre.insert(sobre.end(), v.begin(), v.end());
    // The file: its first text is the title; no other text's box reaches it.
    QString camada;
    int omitidas = 0;
    const std::vector<CaixaTextoDxf> textos =
        CaixasTextosDxf(LeDxf(DxfFolha(*f, JanelaDxf::Portico, camada, LarguraTextoDxfPadrao, omitidas)));
    if (f->Titulo.isEmpty() || textos.empty()) continue;
    ++titulos;
    EXPECT_EQ(QString::fromStdString(textos[0].texto), f->Titulo);
    for (std::size_t i = 1; i < textos.size(); ++i)
      if (CaixasSobrepostas(textos[0], textos[i]))
        sobre.push_back(QStringLiteral("file of sheet %1 \"%2\": \"%3\" at (%4, %5)")
                            .arg(f->NumFolha)
                            .arg(f->Titulo)
                            .arg(QString::fromStdString(textos[i].texto))
                            .arg(textos[i].x, 0, 'f', 3)
                            .arg(textos[i].y, 0, 'f', 3));
  }
  EXPECT_GE(titulos, 10);
  EXPECT_TRUE(sobre.empty()) << Juntos(sobre).toStdString();
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
}

// Short heavy bays: 2.5 m bays in both directions, two storeys of 3 m, columns
// 0.2 x 0.2, beams 0.2 x 0.35 with 60 kN/m. A column section only 0.2 m deep has
// its bars label, 0.7 h = 0.14 m below its centre and 0.05 m high, reaching 0.01 m
// into the outline's bottom edge (0.1 m below the centre): the label goes under
// the outline instead, and every label counts the bars the section cuts.
TEST_F(FolhasPortico, SectionLabelsOfShallowSectionsStayOffTheirOutline) {
  for (int k = 1; k <= 2; ++k) {
    const char* piso = k == 1 ? "1" : "2";
    const double z0 = 3.0 * (k - 1), z1 = 3.0 * k;
    for (double y : {0.0, 2.5})
      for (double x : {0.0, 2.5, 5.0}) Membro("RC Column", {x, y, z0}, {x, y, z1}, 0.2, 0.2, piso);
    for (double y : {0.0, 2.5})
      for (double x : {0.0, 2.5}) Membro("RC Beam", {x, y, z1}, {x + 2.5, y, z1}, 0.2, 0.35, piso);
    for (double x : {0.0, 2.5, 5.0}) Membro("RC Beam", {x, 0, z1}, {x, 2.5, z1}, 0.2, 0.35, piso);
  }
  for (Aponta e = ListaCalculo; e && e->Next; e = e->Next)
    if (e->Tipos == Elmnt && e->Texto[2] == "RC Beam")
      AcrescentaNoFim(FimDaLista(ListaCalculo), CargaDistribuida(e->Pontos1, e->Pontos2, "L1", "Live", {60, 60, 0, 0}));
  for (double y : {0.0, 2.5})
    for (double x : {0.0, 2.5, 5.0}) Fixo({x, y, 0});
  Dimensiona();
  std::vector<QString> sobre;
  int folhas = 0;
  for (FolhaDesenho* f = FolhasDimensionamento.PrimeiraFolha; f && f->Next; f = f->Next) {
    if (!f->PrimeiraLinha) continue;
    ++folhas;
    for (const auto& v : {TextosSobreLinhas(*f), TextosSobrepostos(*f), SobreTituloFolha(*f)})
      sobre.insert(sobre.end(), v.begin(), v.end());
  }
  EXPECT_GT(folhas, 10);
  EXPECT_TRUE(sobre.empty()) << Juntos(sobre).toStdString();
  const VerificacaoFolhas fo = VerificaFolhasPortico();
  EXPECT_GT(fo.seccoes, 20);
  EXPECT_TRUE(fo.erros.empty()) << Juntos(fo.erros).toStdString();
}

}  // namespace

// Three stories of two column lines 5 m apart: 0.40 x 0.60 columns on the ground
// storey, far too small 0.20 x 0.20 ones above, beams 0.30 x 0.50, a heavy sway
// load at every floor. The face layouts that do not fit are named at the members
// of stories 1 and 2 where they are short, never at the ground storey's bar that
// starts each column line.
TEST_F(FolhasPortico, FaceLayoutsThatDoNotFitNameTheMemberWhereTheyAreShort) {
  std::vector<Aponta> pilares[3];
  for (int s = 0; s < 3; ++s) {
    const double z0 = 3.0 * s, z1 = z0 + 3;
    const char* piso = s == 0 ? "0" : s == 1 ? "1" : "2";
    for (double x : {0.0, 5.0})
      pilares[s].push_back(Membro("RC Column", {x, 0, z0}, {x, 0, z1}, s == 0 ? 0.4 : 0.2, s == 0 ? 0.6 : 0.2, piso));
    Membro("RC Beam", {0, 0, z1}, {5, 0, z1}, 0.3, 0.5, piso);
  }
  for (double x : {0.0, 5.0}) {
    Fixo({x, 0, 0});
    for (double z : {3.0, 6.0, 9.0}) Carga({x, 0, z}, {40, 0, -150});
  }
  Dimensiona();
  const QStringList faces = (caixas.Mensagens() + EstadoJanelaDim.ListBox1).filter(QStringLiteral(", at face "));
  ASSERT_FALSE(faces.isEmpty());
  for (int s = 1; s < 3; ++s)
    for (Aponta p : pilares[s]) {
      const QString nome = QStringLiteral("The element, %1 (Story[%2]), at face ").arg(NumeroVistaDimensionamento(p)).arg(s);
      EXPECT_FALSE(faces.filter(nome).isEmpty()) << nome.toStdString() << "\n" << faces.join('\n').toStdString();
    }
  for (Aponta p : pilares[0])
    EXPECT_TRUE(faces.filter(QStringLiteral("The element, %1 ").arg(NumeroVistaDimensionamento(p))).isEmpty());
}
