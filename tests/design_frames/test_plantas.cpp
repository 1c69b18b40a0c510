// Framing plans per story and the quantity table, on small hand-built frames with
// hand-computed positions, areas, volumes and masses.
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/Dxf.h"
#include "design_frames/core/Plantas.h"
#include "design_frames/ui/Dim_Betao.h"
#include "support/CaixasTeste.h"
#include "support/AnaliseTeste.h"
#include "support/GeraPortico.h"
#include "support/LeitorDxf.h"
#include "support/ListaTeste.h"
#include "support/VerificaFolhas.h"
#include "workspace/core/Configuracao.h"
#include "workspace/ui/Teste3d.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include "analysis/core/EstadoAnalise.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A concrete member of the calculation list.
Apontar Membro(const char* funcao, Ponto p1, Ponto p2, const char* andar, const char* rotulo, double b = 0.3,
               double h = 0.5, const char* papel = "Contorno") {
  Apontar r;
  r.Tipos = Elmnt;
  r.Visivel = true;
  r.Pontos1 = p1;
  r.Pontos2 = p2;
  r.Texto[2] = Strng(funcao);
  r.Texto[3] = Strng(papel);
  r.Texto[4] = Strng(andar);
  r.Texto[5] = Strng(rotulo);
  r.Texto[6] = Strng("Not Dim");
  r.Int[2] = b;
  r.Int[3] = h;
  r.Int[4] = b * h;
  return r;
}
Apontar Viga(Ponto p1, Ponto p2, const char* andar, const char* rotulo) {
  return Membro("RC Beam", p1, p2, andar, rotulo);
}
Apontar Pilar(Ponto p1, Ponto p2, const char* andar, const char* rotulo) {
  return Membro("RC Column", p1, p2, andar, rotulo, 0.3, 0.4);
}

// Sheets of one test, starting with sheet 1 as the driver leaves it.
struct Folhas {
  ListaFolhas L;
  int n = 1;
  Folhas() { NovaFolha(L, 1, QStringLiteral("Beam 7")); }
  ~Folhas() { LibertaFolhas(L); }
  std::vector<FolhaDesenho*> Todas() const {
    std::vector<FolhaDesenho*> v;
    for (FolhaDesenho* f = L.PrimeiraFolha; f; f = f->Next) v.push_back(f);
    return v;
  }
};

// The drawn lines of a sheet (between the empty head and the append point).
std::vector<LineApo2D> Linhas(const FolhaDesenho* f) {
  std::vector<LineApo2D> v;
  for (LineApo2D l = f->PrimeiraLinha->Next; l && l->Next; l = l->Next) v.push_back(l);
  return v;
}
int Contornos(const FolhaDesenho* f) {
  int n = 0;
  for (LineApo2D l : Linhas(f)) n += l->LineType == Contorno;
  return n;
}
std::vector<LineApo2D> Textos(const FolhaDesenho* f) {
  std::vector<LineApo2D> v;
  for (LineApo2D l : Linhas(f))
    if (!l->Texto.isEmpty()) v.push_back(l);
  return v;
}

// The plan maps a model point (X, Y, Z) to the sheet point (Y, -X).
TEST(Plantas, OnePlanPerStoryInTheOrderOfItsFirstBeam) {
  ListaTeste lista;
  Aponta soPilares = lista.Junta(Pilar({9, 9, 0}, {9, 9, 3}, "0", "Colmn 1"));
  lista.Junta(Viga({0, 0, 6}, {5, 0, 6}, "2", "1"));
  Aponta pilar = lista.Junta(Pilar({2, 1, 0}, {2, 1, 3}, "1", "Colmn 2"));
  lista.Junta(Viga({0, 0, 3}, {5, 0, 3}, "1", "2"));
  lista.Junta(Viga({0, 0, 3.5}, {0, 4, 3.5}, " 1", "5"));
  Aponta grelha = lista.Junta(Membro("RC Beam", {1, 0, 3}, {1, 4, 3}, "1", "6", 0.1, 0.2, "N Contorno"));
  lista.Junta(Registo(Apoio, {0, 0, 0}, {0, 0, 0}));

  Folhas f;
  DesenhaPlantas(f.n, f.L, lista.cabeca);
  EXPECT_EQ(f.n, 4);
  const auto folhas = f.Todas();
  ASSERT_EQ(folhas.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(folhas[std::size_t(i)]->NumFolha, i + 1);
    EXPECT_TRUE(folhas[std::size_t(i)]->Titulo.isEmpty()) << i;
  }
  // Story "2" (one beam), story "1" (the column listed before its beam, the
  // grillage bar left out), story " 1"; then an empty sheet.
  const struct {
    int contornos;
    std::vector<std::string> textos;
  } esperado[] = {{12, {"Beam 1"}}, {24, {"Colmn 2", "Beam 2"}}, {12, {"Beam 5"}}, {0, {}}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Contornos(folhas[i]), esperado[i].contornos) << i;
    std::vector<std::string> t;
    for (LineApo2D l : Textos(folhas[i])) {
      t.push_back(l->Texto.toStdString());
      EXPECT_EQ(l->LineType, Dados);
      EXPECT_EQ(l->Pontos.x1, 0);
      EXPECT_EQ(l->Pontos.y1, 0);
      EXPECT_EQ(l->Pontos.x2, 0);
      EXPECT_EQ(l->Pontos.y2, 0);
    }
    EXPECT_EQ(t, esperado[i].textos) << i;
  }
  // The column's group label 0.25 left of and below its first end (2, 1).
  const LineApo2D rotuloPilar = Textos(folhas[1])[0];
  EXPECT_NEAR(rotuloPilar->TexPos.x, 1.75, 1e-12);
  EXPECT_NEAR(rotuloPilar->TexPos.y, 0.75, 1e-12);
  // The beam of story "2" lies from (0, 0) to (5, 0), 0.3 wide: extents keep -y.
  const LimitesFolha* e = f.L.PrimeirosLimites;
  EXPECT_NEAR(e->XMin, 0, 1e-12);
  EXPECT_NEAR(e->XMax, 5, 1e-12);
  EXPECT_NEAR(e->YMin, -0.15, 1e-12);
  EXPECT_NEAR(e->YMax, 0.15, 1e-12);
  EXPECT_EQ(e->Next->NumFolha, 2);
  EXPECT_EQ(f.L.LimitesActuais->NumFolha, 4);
  EXPECT_EQ(f.L.LimitesActuais->XMin, 1000);

  EXPECT_TRUE(soPilares->Texto[6] == "Not Dim");
  EXPECT_TRUE(grelha->Texto[6] == "Not Dim");
  EXPECT_TRUE(pilar->Texto[6] == "Dim");
  for (Aponta r = lista.cabeca; r->Next; r = r->Next)
    if (r->Texto[2] == "RC Beam" && !(r->Texto[3] == "N Contorno")) {
      EXPECT_TRUE(r->Texto[6] == "Dim");
    }
}

TEST(Plantas, SectionOutlinesFollowTheMemberAxesAndOffsets) {
  // A column 0.3 wide (local axis 2 = global X) and 0.4 deep (axis 3 = global Y)
  // at the origin, and a beam moved 0.1 along its axis 2 (global Y).
  ListaTeste lista;
  lista.Junta(Viga({0, 0, 3}, {5, 0, 3}, "1", "1"));
  lista.cabeca->Int[13] = 0.1;
  lista.cabeca->Int[14] = 0.2;  // along the vertical: no change seen from above
  lista.Junta(Pilar({0, 0, 0}, {0, 0, 3}, "1", "Colmn 1"));
  Folhas f;
  DesenhaPlantas(f.n, f.L, lista.cabeca);
  const auto l = Linhas(f.L.PrimeiraFolha);
  ASSERT_EQ(l.size(), 12u + 1 + 12 + 1);
  // The beam's long edges: y = 0.1 +- 0.15 from x = 0 to x = 5.
  for (std::size_t i = 8; i < 12; ++i) {
    EXPECT_NEAR(std::fabs(l[i]->Pontos.y1 - 0.1), 0.15, 1e-12);
    EXPECT_NEAR(l[i]->Pontos.y2, l[i]->Pontos.y1, 1e-12);
    EXPECT_NEAR(l[i]->Pontos.x1, 0, 1e-12);
    EXPECT_NEAR(l[i]->Pontos.x2, 5, 1e-12);
  }
  // The column's bottom outline: corners (+-0.15 along X, +-0.2 along Y) seen as
  // x = X, y = Y, closed.
  const double cantos[5][2] = {{0.15, 0.2}, {-0.15, 0.2}, {-0.15, -0.2}, {0.15, -0.2}, {0.15, 0.2}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Ponto2D& p = l[13 + i]->Pontos;
    EXPECT_NEAR(p.x1, cantos[i][0], 1e-12) << i;
    EXPECT_NEAR(p.y1, cantos[i][1], 1e-12) << i;
    EXPECT_NEAR(p.x2, cantos[i + 1][0], 1e-12) << i;
    EXPECT_NEAR(p.y2, cantos[i + 1][1], 1e-12) << i;
    EXPECT_EQ(l[13 + i]->LineType, Contorno);
  }
}

TEST(Plantas, BeamLabelsMarkEachBeamOnce) {
  const auto rotulos = [](ListaTeste& lista) {
    Folhas f;
    DesenhaPlantas(f.n, f.L, lista.cabeca);
    std::vector<std::string> v;
    for (FolhaDesenho* fl = f.L.PrimeiraFolha; fl; fl = fl->Next)
      for (LineApo2D t : Textos(fl)) {
        char b[96];
        const auto mm = [](double v) { return std::round(v * 1000) / 1000 + 0.0; };
        std::snprintf(b, sizeof b, "%d:%s@%.3f,%.3f", fl->NumFolha, t->Texto.toStdString().c_str(), mm(t->TexPos.x),
                      mm(t->TexPos.y));
        v.push_back(b);
      }
    return v;
  };
  {
    // Three bars of beam 3 one after the other: one label 0.25 above the middle
    // of the whole beam, (3, 0).
    ListaTeste lista;
    lista.Junta(Viga({0, 0, 3}, {2, 0, 3}, "1", "3"));
    lista.Junta(Viga({2, 0, 3}, {4, 0, 3}, "1", "3"));
    lista.Junta(Viga({4, 0, 3}, {6, 0, 3}, "1", "3"));
    lista.Junta(Pilar({0, 0, 0}, {0, 0, 3}, "1", "Colmn 1"));
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Beam 3@3.000,0.250", "1:Colmn 1@-0.250,-0.250"}));
  }
  {
    // The same bars apart in the list, the second drawn the other way: still one
    // label, at the middle of the whole beam (2, 0), after its last bar.
    ListaTeste lista;
    lista.Junta(Viga({0, 0, 3}, {2, 0, 3}, "1", "3"));
    lista.Junta(Pilar({0, 0, 0}, {0, 0, 3}, "1", "Colmn 1"));
    lista.Junta(Viga({4, 0, 3}, {2, 0, 3}, "1", "3"));
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Colmn 1@-0.250,-0.250", "1:Beam 3@2.000,0.250"}));
  }
  {
    // Beam 4 on two stories, listed one after the other: each plan labels it once.
    ListaTeste lista;
    lista.Junta(Viga({0, 0, 3}, {4, 0, 3}, "1", "4"));
    lista.Junta(Viga({0, 0, 6}, {4, 0, 6}, "2", "4"));
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Beam 4@2.000,0.250", "2:Beam 4@2.000,0.250"}));
  }
  {
    // Each beam followed by its own load, which numbering gives the beam's label:
    // the load is no bar, so each beam keeps its label.
    ListaTeste lista;
    for (double y : {0.0, 5.0}) {
      const char* n = y == 0 ? "1" : "2";
      lista.Junta(Viga({0, y, 3}, {4, y, 3}, "1", n));
      Apontar carga = Registo(Cargas, {0, y, 3}, {4, y, 3});
      carga.Texto[4] = Strng("1");
      carga.Texto[5] = Strng(n);
      lista.Junta(carga);
    }
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Beam 1@2.000,0.250", "1:Beam 2@2.000,5.250"}));
  }
  {
    // Beam 1 of story 1, the same beam on story 2, then beam 2 of story 1: the
    // first run is held back for the next bar, which is on another story; it is
    // labelled when beam 2 starts.
    ListaTeste lista;
    lista.Junta(Viga({0, 0, 3}, {4, 0, 3}, "1", "1"));
    lista.Junta(Viga({0, 0, 6}, {4, 0, 6}, "2", "1"));
    lista.Junta(Viga({0, 5, 3}, {4, 5, 3}, "1", "2"));
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Beam 1@2.000,0.250", "1:Beam 2@2.000,5.250",
                                                        "2:Beam 1@2.000,0.250"}));
  }
  {
    // Two beams crossing at their middles: the one across the sheet labelled 0.25
    // above its middle, the one up the sheet beside it, apart.
    ListaTeste lista;
    lista.Junta(Viga({2, -2, 3}, {2, 2, 3}, "1", "1"));
    lista.Junta(Viga({0, 0, 3}, {4, 0, 3}, "1", "2"));
    EXPECT_EQ(rotulos(lista), (std::vector<std::string>{"1:Beam 1@2.355,0.000", "1:Beam 2@2.000,0.250"}));
  }
}

// The written plan shows the story from above, x to the right and y up: a model
// point (x, y) at (x, y), as on screen.
TEST(Plantas, WrittenPlanHasTheBeamCornersWhereTheyBelong) {
  ListaTeste lista;
  lista.Junta(Viga({0, 0, 3}, {4, 0, 3}, "1", "1"));  // along x, 0.3 wide
  lista.Junta(Viga({0, 0, 3}, {0, 2, 3}, "1", "2"));  // along y
  Folhas f;
  DesenhaPlantas(f.n, f.L, lista.cabeca);
  QTemporaryDir dir;
  const QString pasta = PastaTemporaria;
  PastaTemporaria = dir.path() + "/";
  CaixasTeste caixas;
  caixas.RespondePergunta(RespostaCaixa::Cancel);  // no structure file
  caixas.RespondePergunta(RespostaCaixa::Ok);
  QStringList mensagens;
  ComandoDxf(JanelaDxf::Portico, lista.cabeca, f.L, {}, mensagens);
  QFile ficheiro(PastaTemporaria + "FileProject01_2D_1.dxf");
  PastaTemporaria = pasta;
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  const FicheiroDxf d = LeDxf(ficheiro.readAll());
  ASSERT_TRUE(d.erro.isEmpty()) << d.erro.toStdString();
  EXPECT_TRUE(TemLinhaDxf(d, 0, 0.15, 4, 0.15));
  EXPECT_TRUE(TemLinhaDxf(d, 0.15, 0, 0.15, 2));
  EXPECT_FALSE(TemLinhaDxf(d, 0.15, 0, 0.15, 4));
}

TEST(Plantas, MembersWithNumbersThatAreNotFiniteAreLeftOff) {
  ListaTeste lista;
  lista.Junta(Viga({0, 0, 3}, {5, 0, 3}, "1", "1"));
  Aponta mau = lista.Junta(Viga({0, 0, 3}, {NAN, 0, 3}, "1", "2"));
  Aponta largo = lista.Junta(Viga({0, 4, 3}, {5, 4, 3}, "1", "3"));
  largo->Int[2] = INFINITY;
  Folhas f;
  DesenhaPlantas(f.n, f.L, lista.cabeca);
  EXPECT_EQ(f.n, 2);
  EXPECT_EQ(Contornos(f.L.PrimeiraFolha), 12);
  for (LineApo2D l : Linhas(f.L.PrimeiraFolha))
    for (double v : {l->Pontos.x1, l->Pontos.y1, l->Pontos.x2, l->Pontos.y2, l->TexPos.x, l->TexPos.y})
      EXPECT_TRUE(std::isfinite(v));
  EXPECT_TRUE(mau->Texto[6] == "Dim");
}

// ---- Quantity table ----

// A bar of the design list; its chain ends in an empty node.
struct Barras {
  ~Barras() {
    LibertaArmaduras(cabeca);
  }
  Armadura Junta(int n, TipoA1 tipo, int Dn, Ponto P1, Ponto P2, std::vector<Ponto> cadeia1 = {},
                 std::vector<Ponto> cadeia2 = {}) {
    Armadura a = fim;
    a->n = n;
    a->Tipo1 = tipo;
    a->Dn = Dn;
    a->P1 = P1;
    a->P2 = P2;
    a->AmarrarP1 = Cadeia(cadeia1);
    a->AmarrarP2 = Cadeia(cadeia2);
    fim = new ArmaduraP();
    fim->Last = a;
    a->Next = fim;
    return a;
  }
  static Amarracao Cadeia(const std::vector<Ponto>& pts) {
    Amarracao cab = new AmarracaoP(), c = cab;
    for (const Ponto& p : pts) {
      c->P = p;
      c->Next = new AmarracaoP();
      c->Next->Last = c;
      c = c->Next;
    }
    return cab;
  }
  Armadura cabeca = new ArmaduraP();
  Armadura fim = cabeca;
};

// The texts of the table rows -1, -2, -3 of the first sheet.
std::vector<std::string> TextosTabela(const Folhas& f) {
  std::vector<std::string> v;
  for (LineApo2D l : Textos(f.L.PrimeiraFolha)) v.push_back(l->Texto.toStdString());
  return v;
}

TEST(Quantidades, ConcreteOfColumnsAndBeamsAndTheSteelOfTheirBars) {
  ListaTeste lista;
  lista.Junta(Registo(Apoio, {0, 0, 0}, {0, 0, 0}));               // not a bar: bar 1 is the column
  lista.Junta(Membro("RC Column", {0, 0, 0}, {0, 0, 3}, "1", "Colmn 1", 0.3, 0.3));  // A 0.09
  lista.Junta(Membro("RC Beam", {0, 0, 3}, {5, 0, 3}, "1", "1", 0.3, 0.5));          // A 0.15
  Barras barras;
  // 16 mm, 10 m straight: 0.016^2 x 10 x 3.14 / 4 x 7700 = 15.47 kg.
  barras.Junta(1, T_P3, 16, {0, 0, 0}, {0, 0, 10});
  // A hoop of 8 mm: leg 0.25 and three chain points 0.75 more, 1.0 m = 0.39 kg.
  barras.Junta(1, T_T, 8, {0, 0, 1}, {0.25, 0, 1}, {{0, 0.25, 1}, {0.25, 0.25, 1}, {0.25, 0, 1}});
  // 12 mm, 5 m with a 0.3 m hook at its second end: 5.3 m = 4.61 kg.
  barras.Junta(2, T_N3, 12, {0, 0, 3}, {5, 0, 3}, {}, {{5, 0, 2.7}});
  // Numbers that are no bar of the list.
  barras.Junta(0, T_P3, 25, {0, 0, 0}, {0, 0, 10});
  barras.Junta(3, T_P3, 25, {0, 0, 0}, {0, 0, 10});

  Folhas f;
  MapaQuantidades(f.n, 150, f.L, lista.cabeca, barras.cabeca);
  EXPECT_EQ(TextosTabela(f),
            (std::vector<std::string>{"REFERENCE ", " SECTIONS ", " VOLUME ", " FORMWORK", " STEEL LONG",
                                      " STEEL TRANS", "COLUMNS ", "0.090 m2 ", "0.270 m3 ", "3.600 m2", "15.47 kg",
                                      "0.39 kg", "BEAMS ", "0.150 m2 ", "0.750 m3 ", "6.500 m2", "4.61 kg",
                                      "0.00 kg"}));
  EXPECT_EQ(f.n, 2);
  ASSERT_NE(f.L.PrimeiraFolha->Next, nullptr);
  EXPECT_EQ(f.L.FolhaActual->NumFolha, 2);
  EXPECT_EQ(f.L.FolhaActual->PrimeiraLinha, f.L.FolhaActual->LinhaActual);
  EXPECT_EQ(f.L.LimitesActuais->NumFolha, 2);

  // The floor's interior grillage bars are the slab, which the slab table counts:
  // they stay out of BEAMS. An edge piece that replaced a beam on the floor's edge
  // is that beam: 2 m of 0.3 x 0.5 adds 0.15, 0.3 and (1.0 + 0.3) x 2 = 2.6.
  Apontar grelha = Membro("RC Beam", {0, 0, 3}, {0, 2, 3}, "1", "", 0.5, 0.2, "N Contorno");
  grelha.Int[4] = 0.1;
  grelha.Texto[1] = Strng("L1");
  lista.Junta(grelha);
  Apontar bordo = Membro("RC Beam", {0, 2, 3}, {2, 2, 3}, "1", "2", 0.3, 0.5, "Contorno");
  bordo.Texto[1] = Strng("L1");
  lista.Junta(bordo);
  const MapaDeQuantidades q = CalculaQuantidades(lista.cabeca, barras.cabeca);
  EXPECT_NEAR(q.Vigas.Seccoes, 0.3, 1e-12);
  EXPECT_NEAR(q.Vigas.Volume, 1.05, 1e-12);
  EXPECT_NEAR(q.Vigas.Cofragem, 9.1, 1e-12);
  EXPECT_NEAR(q.Pilares.AcoLongitudinal, 0.016 * 0.016 * 10 * 3.14 / 4 * 7700, 1e-9);
}

// A beam of the model that the calculation copy cut into pieces (a floor's edge
// nodes) counts its section once; its volume and formwork stay the sum of the
// pieces. Two 4 m beams of 0.3 x 0.5 cut into 2 and 3 pieces: sections 2 x 0.15 =
// 0.3 m2 (not 5 x 0.15), volume 2 x 0.6 = 1.2 m3.
TEST(Quantidades, APieceOfAModelBeamCountsItsSectionOnce) {
  ListaTeste modelo, calculo;
  modelo.Junta(Membro("RC Beam", {0, 0, 3}, {4, 0, 3}, "1", "1"));
  modelo.Junta(Membro("RC Beam", {0, 5, 3}, {0, 9, 3}, "1", "2"));
  for (double x : {0.0, 2.0}) calculo.Junta(Membro("RC Beam", {x, 0, 3}, {x + 2, 0, 3}, "1", "1"));
  const double y[4] = {5, 6, 7.5, 9};
  for (int i = 0; i < 3; ++i) calculo.Junta(Membro("RC Beam", {0, y[i], 3}, {0, y[i + 1], 3}, "1", "2"));
  // A beam the model does not hold (drawn in the calculation list only) counts alone.
  const MapaDeQuantidades sem = CalculaQuantidades(calculo.cabeca, nullptr);
  EXPECT_NEAR(sem.Vigas.Seccoes, 5 * 0.15, 1e-12);
  const MapaDeQuantidades q = CalculaQuantidades(calculo.cabeca, nullptr, modelo.cabeca);
  EXPECT_NEAR(q.Vigas.Seccoes, 0.3, 1e-12);
  EXPECT_NEAR(q.Vigas.Volume, 1.2, 1e-12);
  EXPECT_NEAR(q.Vigas.Cofragem, 2 * (2 * 0.5 + 0.3) * 4, 1e-12);
}

TEST(Quantidades, AnEmptyDesignGivesZerosAndBadNumbersStayOut) {
  ListaTeste lista;
  Apontar mau = Membro("RC Column", {0, 0, 0}, {0, 0, 3}, "1", "Colmn 1");
  mau.Int[4] = NAN;
  lista.Junta(mau);
  Barras barras;
  barras.Junta(1, T_P3, 16, {0, 0, 0}, {0, 0, INFINITY});
  for (Armadura b : {barras.cabeca, Armadura(nullptr)}) {
    Folhas f;
    MapaQuantidades(f.n, 150, f.L, lista.cabeca, b);
    const auto t = TextosTabela(f);
    ASSERT_EQ(t.size(), 18u);
    for (std::size_t i : {7u, 13u}) EXPECT_EQ(t[i], "0.000 m2 ");
    for (std::size_t i : {8u, 14u}) EXPECT_EQ(t[i], "0.000 m3 ");
    for (std::size_t i : {9u, 15u}) EXPECT_EQ(t[i], "0.000 m2");
    for (std::size_t i : {10u, 11u, 16u, 17u}) EXPECT_EQ(t[i], "0.00 kg");
  }
}

TEST(Quantidades, RowsAndTextsScaleWithTheWindow) {
  ListaTeste lista;
  for (double escala : {150.0, 50.0}) {
    const double c = 25 / escala;  // 0.1667 m and 0.5 m
    Folhas f;
    MapaQuantidades(f.n, escala, f.L, lista.cabeca, nullptr);
    const auto l = Linhas(f.L.PrimeiraFolha);
    ASSERT_EQ(l.size(), 3u * 15);
    for (int r = 0; r < 3; ++r) {
      const double baixo = -(r + 1) * c;
      // The row's lower and upper rulings, 6 m long, then its seven verticals.
      EXPECT_NEAR(l[std::size_t(15 * r)]->Pontos.y1, baixo, 1e-12);
      EXPECT_NEAR(l[std::size_t(15 * r)]->Pontos.x2, 6, 1e-12);
      EXPECT_NEAR(l[std::size_t(15 * r + 1)]->Pontos.y1, baixo + c, 1e-12);
      // Each text 15 pixels (0.1 m at 150) above the lower ruling; " STEEL TRANS"
      // (0.42 m) stands 0.21 + 0.005 m in from its cell's left ruling.
      const double xs[6] = {0.3, 1.2, 2.2, 3.2, 4.2, r == 0 ? 5.215 : 5.2};
      for (int i = 0; i < 6; ++i) {
        const LineApo2D t = l[std::size_t(15 * r + 9 + i)];
        EXPECT_NEAR(t->TexPos.y - baixo, 15 / escala, 1e-12);
        EXPECT_NEAR(t->TexPos.x, xs[i], 1e-12);
      }
    }
    EXPECT_NEAR(f.L.PrimeirosLimites->YMax, 3 * c, 1e-12);  // extents keep -y
  }
}

// Every text of the table inside its cell, clear of the ruling, whatever its
// length and the window's scale: a column of 2 km (0.25 m2 x 2000 m = 500 m3,
// (0.5 + 0.5) x 2 x 2000 = 4000 m2) with 2 km of 32 mm bar, 0.032^2 x 2000 x
// 3.14 / 4 x 7700 = 12379.14 kg, the longest texts a table of a large building
// shows; at 150 pixels per metre, and zoomed in to 400 where 25 pixels (0.0625 m)
// would be lower than a text.
TEST(Quantidades, EveryTextStaysInsideItsCell) {
  ListaTeste lista;
  lista.Junta(Membro("RC Column", {0, 0, 0}, {0, 0, 2000}, "1", "Colmn 1", 0.5, 0.5));
  Barras barras;
  barras.Junta(1, T_P3, 32, {0, 0, 0}, {0, 0, 2000});
  barras.Junta(1, T_T, 32, {0, 0, 0}, {0, 0, 2000});
  for (double escala : {150.0, 400.0}) {
    Folhas f;
    MapaQuantidades(f.n, escala, f.L, lista.cabeca, barras.cabeca);
    const auto t = TextosTabela(f);
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[8], "500.000 m3 ");
    EXPECT_EQ(t[9], "4000.000 m2");
    EXPECT_EQ(t[10], "12379.14 kg");
    const std::vector<QString> sobre = TextosSobreLinhas(*f.L.PrimeiraFolha);
    EXPECT_TRUE(sobre.empty()) << escala << ": " << QStringList(sobre.begin(), sobre.end()).join('\n').toStdString();
    EXPECT_TRUE(TextosSobrepostos(*f.L.PrimeiraFolha).empty()) << escala;
  }
}

// ---- A design press ----

class PressaoCalcular : public TesteAnaliseJanela {
 protected:
  void TearDown() override {
    TesteAnaliseJanela::TearDown();
    ReiniciaEstadoDimensionamento();
    Form10->ListBox2->clear();
    Form10->ListBox1->clear();
  }
  // A concrete bar of the calculation list on story `andar`.
  static void Barra(const char* funcao, Ponto a, Ponto b, const char* andar) {
    Aponta r = AcrescentaBarra(FimDaLista(ListaCalculo), a, b, 0.15, 0.003125, 0.001125, 0.0016)->Last;
    r->Visivel = true;
    r->Texto[2] = Strng(funcao);
    r->Texto[3] = Strng("Contorno");
    r->Texto[4] = Strng(andar);
    r->Int[2] = 0.3;
    r->Int[3] = 0.5;
    r->Int[11] = 435;
    r->Int[12] = 13.3;
  }
  CaixasTeste caixas;
};

TEST_F(PressaoCalcular, ListsThePlansAndTheTableButNotTheTrailingSheet) {
  // Two stories of one 5 m beam on two columns; every effort zero.
  for (int s = 1; s <= 2; ++s) {
    const double z0 = 3.0 * (s - 1), z1 = 3.0 * s;
    const char* andar = s == 1 ? "1" : "2";
    Barra("RC Column", {0, 0, z0}, {0, 0, z1}, andar);
    Barra("RC Column", {5, 0, z0}, {5, 0, z1}, andar);
    Barra("RC Beam", {0, 0, z1}, {5, 0, z1}, andar);
  }
  NumCasos = NumColunas = 1;
  TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(7)));
  EsforcosCalculados = true;  // as the "Effort" button leaves it
  caixas.RespondeEntrada(std::nullopt);
  Form1->BetaoArmado1Click();
  Form10->DimensionaButtonClick();

  const ListaFolhas& F = FolhasDimensionamento;
  std::vector<FolhaDesenho*> folhas;
  for (FolhaDesenho* f = F.PrimeiraFolha; f; f = f->Next) folhas.push_back(f);
  ASSERT_GE(folhas.size(), 4u);
  const std::size_t n = folhas.size();
  // Every sheet but the trailing empty one is listed, by number.
  ASSERT_EQ(std::size_t(Form10->ListBox2->count()), n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i)
    EXPECT_EQ(Form10->ListBox2->item(int(i))->text(), QString::number(folhas[i]->NumFolha));
  EXPECT_EQ(folhas[n - 1]->PrimeiraLinha->Next, nullptr);
  // The two plans (beam 1 with its two columns, seen from above), then the table.
  for (std::size_t i : {n - 4, n - 3}) {
    EXPECT_EQ(Contornos(folhas[i]), 36) << i;
    const auto t = Textos(folhas[i]);
    ASSERT_FALSE(t.empty()) << i;
    EXPECT_EQ(t.back()->Texto, QStringLiteral("Beam 1")) << i;
  }
  const auto tabela = Textos(folhas[n - 2]);
  ASSERT_EQ(tabela.size(), 18u);
  EXPECT_EQ(tabela[0]->Texto, QStringLiteral("REFERENCE "));
  EXPECT_EQ(tabela[8]->Texto, QStringLiteral("1.800 m3 "));   // four columns 0.15 x 3
  EXPECT_EQ(tabela[9]->Texto, QStringLiteral("19.200 m2"));   // (0.3 + 0.5) x 2 x 3, four times
  EXPECT_EQ(tabela[13]->Texto, QStringLiteral("0.300 m2 "));  // two beams of 0.15
  EXPECT_EQ(tabela[15]->Texto, QStringLiteral("13.000 m2"));  // (2 x 0.5 + 0.3) x 5, twice

  // "Dxf" writes the plans and the table, not the trailing sheet.
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  caixas.RespondePergunta(RespostaCaixa::Ok);
  Form10->DxfButtonClick();
  const auto nome = [&](std::size_t i) {
    return PastaTemporaria + QStringLiteral("FileProject01_2D_") + QString::number(folhas[i]->NumFolha) +
           QStringLiteral(".dxf");
  };
  QFile ficheiro(nome(n - 2));
  ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
  EXPECT_TRUE(ficheiro.readAll().contains("STEEL TRANS"));
  EXPECT_TRUE(QFile::exists(nome(n - 3)));
  EXPECT_FALSE(QFile::exists(nome(n - 1)));
}

}  // namespace
