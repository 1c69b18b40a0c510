// Floors: slab types and products, saving and showing properties, field checks,
// floor loads, erasing, and the bars that cover a segment.
#include "support/ModeloTeste.h"
#include "support/CaixasTeste.h"
#include "support/ListaTeste.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/core/Laje.h"
#include "properties/core/TiposLaje.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/Rato.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Workspace and analysis state are reset before each test, and the workspace again afterwards, so
// model records, undo level and globals such as InicioLaje and NomeNovaLaje start empty.
class Laje : public ::testing::Test {
 protected:
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
  }
  void TearDown() override { ReiniciaEstadoWorkspace(); }
  CaixasTeste caixas;
};

// Appends straight into the model (no journal), as a document read would.

Aponta Aresta(const char* laje, Ponto a, Ponto b) {
  // A floor edge: Gravar and Visivel set, Texto[1] holding the floor name, the two end points as
  // given; the pointer to the appended record is returned.
  Apontar r;
  r.Tipos = Lajes;
  r.Gravar = r.Visivel = true;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[1] = laje;
  return Poe(r);
}

// A square floor of side 4 at z = 3.
void Quadrado(const char* laje) {
  // The four edges form one closed loop: each one starts where the previous one ends, and the last
  // returns to (0,0,3).
  Aresta(laje, {0, 0, 3}, {4, 0, 3});
  Aresta(laje, {4, 0, 3}, {4, 4, 3});
  Aresta(laje, {4, 4, 3}, {0, 4, 3});
  Aresta(laje, {0, 4, 3}, {0, 0, 3});
}

// A floor load spans the corners (0,0,3) to (4,4,3); Texto[1] is the floor, Texto[2] the load
// name, Texto[3] its type, and q goes to both Int[1] and Int[2].
Aponta CargaLaje(const char* laje, const char* nome, const char* tipo, double q) {
  Apontar r;
  r.Tipos = CargasLaje;
  r.Gravar = r.Calcular = true;
  r.Pontos1 = {0, 0, 3};
  r.Pontos2 = {4, 4, 3};
  r.Texto[1] = laje;
  r.Texto[2] = nome;
  r.Texto[3] = tipo;
  r.Int[1] = r.Int[2] = q;
  return Poe(r);
}

// Texto[1] and Texto[2] are free; the erase tests put "Laje" in Texto[1] and a floor name in
// Texto[2] to tie a bar to a floor.
Aponta Barra(Ponto a, Ponto b, const char* t1 = "", const char* t2 = "RC Beam") {
  Apontar r;
  r.Tipos = Elmnt;
  r.Pontos1 = a;
  r.Pontos2 = b;
  r.Texto[1] = t1;
  r.Texto[2] = t2;
  return Poe(r);
}

// A dialog freshly activated, so every box holds the defaults that ActivaLaje sets.
DialogoLaje Activo() {
  DialogoLaje d;
  ActivaLaje(d);
  return d;
}

// ---------------------------------------------------------------- types, products

TEST_F(Laje, TiposGuardadosEmPortugues) {
  // The six display names map both ways to the stored names; the split literal ends the hex escape
  // before the letter a, which would otherwise be read as part of it.
  const QStringList ecra = NomesTiposLaje();
  ASSERT_EQ(ecra.size(), 6);
  const char* guardados[] = {"Chapa Metalica", "Maci\xc3\xa7" "a",      "Vigota Simples",
                             "Vigota Dupla",   "Nervurada Bloco Perdido", "Nervurada Bloco Amovivel"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TipoLajeInterno(ecra[i]), QString::fromUtf8(guardados[i]));
    EXPECT_EQ(TipoLajeEcra(QString::fromUtf8(guardados[i])), ecra[i]);
  }
  EXPECT_EQ(ecra[1], "Solid Slab");
  // Lookups are exact: a different case or an unaccented spelling matches no type and gives an
  // empty string.
  EXPECT_EQ(TipoLajeInterno("solid slab"), "");
  EXPECT_EQ(TipoLajeEcra("Macica"), "");

  // The stored word is single-byte text: c-cedilla is the one byte 0xE7.
  const Strng macica(TipoLajeInterno("Solid Slab"));
  EXPECT_EQ(macica.len, 6);
  EXPECT_EQ(static_cast<unsigned char>(macica.c[4]), 0xE7);
  EXPECT_EQ(TipoLajeEcra(macica.toQString()), "Solid Slab");
}

TEST_F(Laje, CatalogoPorTipo) {
  // The four typed lists add up to the 48 products (19 + 10 + 4 + 15), and the solid slab and
  // steel plate types have none; the product lookup is case-sensitive.
  EXPECT_EQ(ProdutosLaje().size(), 48u);
  EXPECT_EQ(ProdutosDoTipo("One Sided Prestressed").size(), 19);
  EXPECT_EQ(ProdutosDoTipo("Double One Sided Prestressed").size(), 10);
  EXPECT_EQ(ProdutosDoTipo("One Sided Rib Block").size(), 4);
  EXPECT_EQ(ProdutosDoTipo("One Sided Rib No Block").size(), 15);
  EXPECT_TRUE(ProdutosDoTipo("Solid Slab").isEmpty());
  EXPECT_TRUE(ProdutosDoTipo("Steel Plate").isEmpty());
  EXPECT_EQ(ProdutosDoTipo("One Sided Prestressed").first(), "V1-48x12-15");
  EXPECT_EQ(ProdutosDoTipo("One Sided Prestressed").last(), "V4-13x25-30");
  EXPECT_EQ(ProdutosDoTipo("Double One Sided Prestressed").first(), "2V3-38x12-15");
  EXPECT_EQ(ProdutosDoTipo("One Sided Rib No Block").last(), "Nervurada BA68x40xN20xH45");
  EXPECT_EQ(ProcuraProdutoLaje("v1-48x12-15"), nullptr);
}

// Choosing a product overwrites the geometry boxes with 10-character, 3-decimal texts and the Mrd
// label, but leaves the connection box Edit[3] and the modulus Edit[8] as they were.
TEST_F(Laje, ProdutoMostraOsSeusValores) {
  DialogoLaje d = Activo();
  d.Edit[3] = "0.5";
  d.Tipo = "One Sided Prestressed";
  MudaTipoLaje(d);
  ASSERT_EQ(d.Produtos.size(), 19);
  d.Produto = "V1-48x12-15";
  MudaProdutoLaje(d);
  EXPECT_EQ(d.Edit[1], "     0.150");
  EXPECT_EQ(d.Edit[2], "     1.000");
  EXPECT_EQ(d.Edit[5], "     2.010");
  EXPECT_EQ(d.Edit[7], "  3323.000");
  EXPECT_EQ(d.Mrd, "Mrd=      7.600 kN/m");
  EXPECT_EQ(d.Edit[3], "0.5") << "connection untouched";
  EXPECT_EQ(d.Edit[8], "27500000");

  // Ribbed: second moment x E; 0.000403 x 27500000 = 11082.5.
  d.Tipo = "One Sided Rib No Block";
  MudaTipoLaje(d);
  // A change of type clears the chosen product, so the product must be chosen again from the new
  // list.
  EXPECT_EQ(d.Produto, "");
  d.Produto = "Nervurada BA68x20xN12xH25";
  MudaProdutoLaje(d);
  EXPECT_EQ(d.Edit[7], " 11082.500");
  EXPECT_EQ(d.Edit[2], "     2.000");
  EXPECT_EQ(d.Mrd, "Mrd=      0.000 kN/m");
  // With the modulus box empty the modulus reads as zero, so Edit[7] becomes 0 times the second
  // moment.
  d.Edit[8] = "";
  MudaProdutoLaje(d);
  EXPECT_EQ(d.Edit[7], "     0.000");

  // A text that names no product changes nothing.
  d.Edit[1] = "0.3";
  // This name differs from a real product by one character; because the lookup is exact, no box is
  // rewritten.
  d.Produto = "Nervurada BA68x20xN12xH2";
  MudaProdutoLaje(d);
  EXPECT_EQ(d.Edit[1], "0.3");
}

TEST_F(Laje, MudancaDeTipo) {
  DialogoLaje d = Activo();
  d.Tipo = "One Sided Prestressed";
  MudaTipoLaje(d);
  d.Produto = "V2-48x12-15";
  // Steel plate keeps the list and the product, and closes the fcd box.
  d.Tipo = "Steel Plate";
  MudaTipoLaje(d);
  EXPECT_FALSE(d.Edit14Activo);
  EXPECT_EQ(d.Produtos.size(), 19);
  EXPECT_EQ(d.Produto, "V2-48x12-15");
  // A text that is no type selects "Solid Slab" and touches nothing else.
  d.Tipo = "Wood";
  MudaTipoLaje(d);
  EXPECT_EQ(d.Tipo, "Solid Slab");
  EXPECT_EQ(d.Produto, "V2-48x12-15");
  EXPECT_FALSE(d.Edit14Activo);
  // Solid slab empties the list.
  MudaTipoLaje(d);
  EXPECT_TRUE(d.Edit14Activo);
  EXPECT_TRUE(d.Produtos.isEmpty());
  EXPECT_EQ(d.Produto, "");
}

// ---------------------------------------------------------------- activation, insert

TEST_F(Laje, ActivacaoPoeOsValoresIniciais) {
  Quadrado("L1");
  CargaLaje("L1", "Sobrecarga", "Live", 2);
  Aresta("L2", {0, 0, 6}, {4, 0, 6});
  CargaLaje("L2", "Revestimento", "Dead", 1);
  CargaLaje("L2", "Sobrecarga", "Live", 2);

  // The dialog is filled with stale values first, to show which of them activation resets and
  // which it keeps.
  DialogoLaje d;
  d.Cargas = {"Anterior"};
  d.Nomes = {"Velha"};
  d.Nome = "Velha";
  d.Edit[4] = "5";
  d.Edit[11] = "1,2,3";
  d.Edit[12] = "abc";
  d.Produtos = {"V1-48x12-15"};
  d.Produto = "V1-48x12-15";
  d.Tipo = "Steel Plate";
  d.Edit14Activo = false;
  d.SoCargas = true;
  d.OutraDireccao = true;
  ActivaLaje(d);

  // Floor names are rebuilt from the edges, one entry per floor in model order; the stale chosen
  // name is cleared.
  EXPECT_EQ(d.Nomes, QStringList({"L1", "L2"}));
  EXPECT_EQ(d.Nome, "");
  // The load list is not cleared: the old entry stays, and each load name is added once even
  // though "Sobrecarga" is stored on both floors.
  EXPECT_EQ(d.Cargas, QStringList({"Anterior", "Sobrecarga", "Revestimento"}));
  EXPECT_EQ(d.Edit[4], "");
  EXPECT_EQ(d.Edit[11], "1,2,3");
  // Edit[12] is cleared only because "abc" is not a number; Edit[11] and a numeric Edit[12]
  // survive activation.
  EXPECT_EQ(d.Edit[12], "");
  const int k[] = {1, 2, 3, 5, 6, 7, 8, 13, 14, 15, 16};
  // Edit[7]'s default equals 27500000 × 0.15³ / 12 = 7734.375, the modulus default times the
  // second moment of the default 0.15 thickness.
  const char* defeitos[] = {"0.15", "2", "1", "3.75", "1", "7734.375", "27500000", "348", "13.3", "0.20", "0.20"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(d.Edit[k[i]], defeitos[i]) << k[i];
  EXPECT_EQ(d.DiametroPos, "8");
  EXPECT_EQ(d.DiametroNeg, "8");
  EXPECT_EQ(d.Tipo, "Solid Slab");
  EXPECT_EQ(d.Produto, "V1-48x12-15") << "the product list stays";
  EXPECT_FALSE(d.SoCargas);
  EXPECT_TRUE(d.OutraDireccao) << "kept";
  EXPECT_TRUE(caixas.Mensagens().isEmpty());

  d.Edit[12] = "2.5";  // a number is kept too
  ActivaLaje(d);
  EXPECT_EQ(d.Edit[12], "2.5");
}

TEST_F(Laje, InserirComecaUmaLaje) {
  Quadrado("L1");
  DialogoLaje d = Activo();
  // The first refusal is for the empty name, the second because L1 already exists.
  EXPECT_FALSE(InserirLaje(d));
  d.Nome = "L1";
  EXPECT_FALSE(InserirLaje(d));
  // Longer than 25 characters: cut before it is compared.
  Quadrado("Floor with a very long na");
  d = Activo();
  d.Nome = "Floor with a very long name";
  EXPECT_FALSE(InserirLaje(d));
  d.Nome = "L3";
  d.Edit[1] = d.Edit[2] = d.Edit[3] = " ";
  EXPECT_FALSE(InserirLaje(d));
  // Every refusal is an error box, and no floor is started by any of them.
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Insert floor name", "Floor already exists", "Floor already exists",
                                             "Problems with the data [Thichness,Directions,Connection] !"}));
  for (const auto& c : caixas.Chamadas()) EXPECT_EQ(c.icone, IconeCaixa::Erro);

  d.Edit[1] = "0.2";  // connection or directions empty pass
  d.Edit[2] = "2";
  d.Nome = "Second floor of the north wing";
  ASSERT_TRUE(InserirLaje(d)) << caixas.Mensagens().join("|").toStdString();
  // The stored name is cut to its first 25 characters as well: "Second floor of the north" is
  // exactly 25.
  EXPECT_EQ(NomeNovaLaje, Strng("Second floor of the north"));
  // On success InicioLaje points at the model's end record, from which the first drawn edge will
  // grow.
  EXPECT_EQ(InicioLaje, FimDaLista(ListaModelo));
}

// The edges drawn after "Insert" carry the values the dialog showed, the defaults
// kept included; a floor without thickness or modulus, or with a box that is not a
// number, is not started.
TEST_F(Laje, ArestasDesenhadasLevamOsValoresMostrados) {
  DialogoLaje d = Activo();
  d.Nome = "L9";
  d.Edit[8] = "0";
  EXPECT_FALSE(InserirLaje(d));
  d.Edit[8] = "27500000";
  d.Edit[1] = "";
  EXPECT_FALSE(InserirLaje(d));
  d.Edit[1] = "0.1x";
  EXPECT_FALSE(InserirLaje(d));
  // A zero modulus and an empty thickness give the same message; a non-numeric box is named by its
  // label in the message.
  EXPECT_EQ(caixas.Mensagens(), QStringList({"The floor needs a thickness h and a modulus E above zero!",
                                             "The floor needs a thickness h and a modulus E above zero!",
                                             "Value is not a number: h [m]"}));
  EXPECT_TRUE(NomeNovaLaje.empty());

  d.Edit[1] = "0.15";
  ASSERT_TRUE(InserirLaje(d));
  const Ponto canto[] = {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 0, 3}};
  // Four clicks trace a triangle back to its first corner, which yields the three edges checked
  // below.
  for (const Ponto& p : canto) CliqueDesenho(true, p, false);
  RemoveRegistoVivo();  // the edge that would start after the outline closed
  const std::vector<Aponta> arestas = Registos(Lajes);
  ASSERT_EQ(arestas.size(), 3u);
  for (const Aponta p : arestas) {
    const Apontar& a = *p;
    EXPECT_EQ(a.Texto[1], Strng("L9"));
    EXPECT_DOUBLE_EQ(a.Int[1], 0.15);
    EXPECT_DOUBLE_EQ(a.Int[2], 2.0);
    EXPECT_DOUBLE_EQ(a.Int[3], 1.0);
    EXPECT_DOUBLE_EQ(a.Int[5], 3.75);
    EXPECT_DOUBLE_EQ(a.Int[7], 7734.375);
    EXPECT_DOUBLE_EQ(a.Int[8], 27500000.0);
    EXPECT_DOUBLE_EQ(a.Int[12], 13.3);
    // The edges store the internal, Portuguese type name, not the display name.
    EXPECT_EQ(a.Texto[3], Strng(TipoLajeInterno(d.Tipo)));
  }
}

// ---------------------------------------------------------------- save and show

TEST_F(Laje, GuardarEscreveSoAPrimeiraAresta) {
  Quadrado("L1");
  DialogoLaje d = Activo();
  d.Nome = "L1";
  d.Carga = "Sobrecarga";
  d.Edit[1] = "0.2";
  d.Edit[2] = "1";
  d.Edit[3] = "0.5";
  d.Edit[5] = "5";
  d.Edit[6] = "2";
  d.Edit[7] = "18333.333333";
  d.Edit[8] = "27500000";
  d.Edit[13] = "348";
  d.Edit[14] = "13.3";
  d.Edit[15] = "0.15";
  d.Edit[16] = "0.25";
  d.DiametroPos = "10";
  d.DiametroNeg = "12";
  d.OutraDireccao = true;
  d.SoCargas = true;
  d.Tipo = "One Sided Rib No Block";
  d.Produto = "Nervurada BA68x25xN12xH30";
  const auto arestas = Registos(Lajes);
  // These three fields are set by hand because saving does not write them; they must still read 9,
  // 10 and "seis" afterwards.
  arestas[0]->Int[9] = 9;
  arestas[0]->Int[10] = 10;
  arestas[0]->Texto[6] = "seis";
  EstruturaPreparada = RigidezCalculada = true;
  const int nivel = NivelDesfazer;
  const RegistoDesfazer* ultimo = UltimoDesfazer();

  ASSERT_TRUE(GuardaPropriedadesLaje(d));
  const Apontar& p = *arestas[0];
  // The later boxes and the diameters are stored shifted: Int[11] and Int[12] take Edit[13] and
  // Edit[14], Int[13] the positive diameter, Int[14] Edit[15], Int[15] the negative diameter and
  // Int[16] Edit[16].
  const double esperado[17] = {0, 0.2, 1, 0.5, 1, 5, 2, 18333.333333, 27500000, 9, 10, 348, 13.3, 10, 0.15, 12, 0.25};
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(p.Int[k], esperado[k]) << k;
  EXPECT_EQ(p.Texto[1], "L1");
  EXPECT_EQ(p.Texto[2], "Sobrecarga");
  EXPECT_EQ(p.Texto[3], "Nervurada Bloco Amovivel");
  EXPECT_EQ(p.Texto[4], "Nervurada BA68x25xN12xH30");
  EXPECT_EQ(p.Texto[5], "1");
  EXPECT_EQ(p.Texto[6], "seis");
  // Only the first edge of the floor carries the properties; the other three keep all zeros.
  for (int i = 1; i < 4; ++i)
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(arestas[i]->Int[k], 0.0) << "edge " << i;
  // Saving is not journalled: the undo level and the last undo record are unchanged.
  EXPECT_EQ(NivelDesfazer, nivel);
  EXPECT_EQ(UltimoDesfazer(), ultimo);
  EXPECT_TRUE(EstruturaPreparada && RigidezCalculada) << "stage flags kept";

  // Chosen again, every value comes back as it was stored.
  DialogoLaje e = Activo();
  e.Nome = "L1";
  // When a floor is chosen, Edit[1] is shown with 4 decimals, Edit[5] with 5 and Edit[7] with 9,
  // and the other boxes in their shortest form; because SoCargas is stored, its information
  // message is shown again.
  EscolheLaje(e);
  EXPECT_EQ(e.Edit[1], "0.2000");
  EXPECT_EQ(e.Edit[2], "1");
  EXPECT_EQ(e.Edit[3], "0.5");
  EXPECT_EQ(e.Edit[5], "5.00000");
  EXPECT_EQ(e.Edit[7], "18333.333333000");
  EXPECT_EQ(e.Edit[14], "13.3");
  EXPECT_EQ(e.Edit[15], "0.150");
  EXPECT_EQ(e.DiametroPos, "10");
  EXPECT_EQ(e.DiametroNeg, "12");
  EXPECT_TRUE(e.OutraDireccao);
  EXPECT_TRUE(e.SoCargas);
  EXPECT_EQ(e.Tipo, "One Sided Rib No Block");
  EXPECT_EQ(e.Produtos.size(), 15);
  EXPECT_EQ(e.Produto, "Nervurada BA68x25xN12xH30");
  EXPECT_EQ(e.Edit[8], "27500000") << "selecting the stored product applies nothing";
  EXPECT_EQ(caixas.Mensagens(), QStringList({"If allocate loads only, no self weight - Insert as a load!"}));

  // Saved again unchanged, nothing is lost.
  e.Carga = "Sobrecarga";
  // Saving what was just reloaded writes the same numbers, so the display formats lose no
  // precision for these values.
  ASSERT_TRUE(GuardaPropriedadesLaje(e));
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(p.Int[k], esperado[k]) << k;
}

TEST_F(Laje, GuardarRecusa) {
  DialogoLaje d = Activo();
  d.Nome = "L1";
  // With no edge of the floor in the model, saving is refused before any box is read.
  EXPECT_FALSE(GuardaPropriedadesLaje(d));
  Quadrado("L1");
  // A decimal comma is not a number here, and neither is a non-numeric diameter.
  d.Edit[14] = "13,3";
  EXPECT_FALSE(GuardaPropriedadesLaje(d));
  d.Edit[14] = "13.3";
  d.DiametroNeg = "x";
  EXPECT_FALSE(GuardaPropriedadesLaje(d));
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Insert boundary of floor first",
                                             "Value is not a number: Concrete, fcd [Mpa]",
                                             "Value is not a number: Standard Bars Neg"}));
  // No refusal leaves a partial write: every edge still has zero values and an empty type.
  for (Aponta a : Registos(Lajes)) {
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(a->Int[k], 0.0);
    EXPECT_TRUE(a->Texto[3].empty());
  }
  // An empty box stores 0.
  d.DiametroNeg = "8";
  d.Edit[6] = "";
  ASSERT_TRUE(GuardaPropriedadesLaje(d));
  EXPECT_EQ(Registos(Lajes)[0]->Int[6], 0.0);
  // With an empty box saved as 0, the default type is stored as the single-byte internal name.
  EXPECT_EQ(Registos(Lajes)[0]->Texto[3].latin1(), "Maci\xe7" "a");
}

TEST_F(Laje, LajeNuncaGuardadaOuTipoDesconhecido) {
  Quadrado("L1");
  DialogoLaje d = Activo();
  d.Nome = "L1";
  // Edges that were never saved show their zeros in the display formats, with no message; an empty
  // stored type shows as "Solid Slab", and a stored diameter of 0 is accepted.
  EscolheLaje(d);
  EXPECT_EQ(d.Edit[1], "0.0000");
  EXPECT_EQ(d.Edit[2], "0");
  EXPECT_EQ(d.DiametroPos, "0");
  EXPECT_EQ(d.Tipo, "Solid Slab");
  EXPECT_FALSE(d.SoCargas);
  EXPECT_TRUE(caixas.Mensagens().isEmpty());

  Registos(Lajes)[0]->Texto[3] = "Madeira";
  Registos(Lajes)[0]->Int[13] = 9;
  // An unknown stored type falls back to "Solid Slab"; the stored diameter 9 fails the diameter
  // check, so 8 is shown and the message appears.
  EscolheLaje(d);
  EXPECT_EQ(d.Tipo, "Solid Slab");
  EXPECT_EQ(d.DiametroPos, "8");
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Diameter out of range [8,25]"}));
}

TEST_F(Laje, ValorMostradoLeDeVolta) {
  struct {
    double v;
    int dec;
    const char* texto;
  } casos[] = {{13.3, 0, "13.3"}, {13, 0, "13"},       {0.5, 0, "0.5"},    {0.15, 4, "0.1500"},
               {7734.375, 9, "7734.375000000"}, {0.123456, 4, "0.123456"}, {-2, 0, "-2"}};
  for (const auto& c : casos) EXPECT_EQ(MostraValorLaje(c.v, c.dec), c.texto) << c.v;
}

// ---------------------------------------------------------------- field checks, keys

TEST_F(Laje, VerificacoesDosCampos) {
  DialogoLaje d = Activo();
  struct {
    const char* texto;
    const char* fica;
  } espacos[] = {{"0.05", "0.05"}, {"0.30", "0.30"}, {"0.2", "0.2"}, {"0.049", "0.20"},
                 {"0.31", "0.20"}, {"", "0.20"},     {"-", "0.20"}};
  for (const auto& c : espacos) {
    QString t = c.texto;
    VerificaEspacamento(t);
    EXPECT_EQ(t, c.fica) << c.texto;
  }
  EXPECT_EQ(caixas.Mensagens().count("Out of range of [0.05,0.30]"), 4);
  caixas.Limpa();

  d.Edit[2] = "1";
  // A value of 1 enables the second-direction check box; any other value except 2 is replaced by
  // "2" and disables it, which here gives the one message.
  VerificaDireccoes(d);
  EXPECT_TRUE(d.OutraDireccaoActiva);
  d.Edit[2] = "3";
  VerificaDireccoes(d);
  EXPECT_EQ(d.Edit[2], "2");
  EXPECT_FALSE(d.OutraDireccaoActiva);
  d.Edit[2] = "1";
  VerificaDireccoes(d);
  d.Edit[2] = "     1.000";  // a product's text: accepted, the check box left alone
  d.OutraDireccaoActiva = false;
  VerificaDireccoes(d);
  EXPECT_FALSE(d.OutraDireccaoActiva);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Olnly directions 1 or 2!"}));
  caixas.Limpa();

  // The connection box accepts an empty text and any value from 0 to 1; above 1 it is clamped to
  // "1".
  for (const char* ok : {"", "0", "1", "0.35"}) {
    d.Edit[3] = ok;
    VerificaLigacao(d);
    EXPECT_EQ(d.Edit[3], ok);
  }
  d.Edit[3] = "1.5";
  VerificaLigacao(d);
  EXPECT_EQ(d.Edit[3], "1");
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Value of constraining between 0 and 1!"}));
  caixas.Limpa();

  // 0 passes the diameter check as well as 8, 12 and 25.
  for (const char* ok : {"0", "8", "12", "25"}) {
    QString t = ok;
    VerificaDiametro(t);
    EXPECT_EQ(t, ok);
  }
  QString t = "1";  // the first key of "12" typed
  VerificaDiametro(t);
  EXPECT_EQ(t, "8");
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Diameter out of range [8,25]"}));
  caixas.Limpa();

  // Of these three calls only one shows the information message: neither the repeated tick nor the
  // untick adds another.
  MudaSoCargas(d, true);
  MudaSoCargas(d, true);
  MudaSoCargas(d, false);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"If allocate loads only, no self weight - Insert as a load!"}));
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Informacao);
}

TEST_F(Laje, FiltroDeTeclas) {
  struct {
    int edit;
    char c;
    const char* texto;
    bool passa;
  } casos[] = {{1, '7', "", true},    {1, '-', "-", true},   {1, '.', "0", true},  {1, '.', "0.1", false},
               {1, 'a', "", false},   {1, ',', "1", false},  {1, '\b', "1", true}, {2, '.', "", false},
               {6, '.', "", false},   {9, '.', "", true},    {15, '.', "0", true}, {16, 'e', "", false},
               {10, 'x', "", true},   {11, ',', "1", true},  {13, 'a', "", true},  {14, '.', "1.", true}};
  for (const auto& c : casos)
    EXPECT_EQ(AceitaTeclaLaje(c.edit, QLatin1Char(c.c), c.texto), c.passa) << c.edit << " '" << c.c << "'";
}

// ---------------------------------------------------------------- floor loads

DialogoLaje ComCarga(const char* laje, const char* nome) {
  // Chooses the floor first, then fills a complete live load: pressures 2 and 3.5 in Edit[4] and
  // Edit[9], direction 1, and the two corners as comma-separated triples.
  DialogoLaje d = Activo();
  d.Nome = laje;
  EscolheLaje(d);
  d.Carga = nome;
  d.TipoCarga = "Live";
  d.Edit[4] = "2";
  d.Edit[9] = "3.5";
  d.Edit[10] = "1";
  d.Edit[11] = "0,0,3";
  d.Edit[12] = "4,4,3";
  return d;
}

TEST_F(Laje, InserirCargaNovaFicaNoDiario) {
  Quadrado("L1");
  DialogoLaje d = ComCarga("L1", "Sobrecarga");
  EstruturaPreparada = true;
  const int nivel = NivelDesfazer;
  ASSERT_TRUE(InsereCargaLaje(d));
  const auto cargas = Registos(CargasLaje);
  ASSERT_EQ(cargas.size(), 1u);
  const Apontar& r = *cargas[0];
  // A new load is saved and calculated but not visible; only Int[1..3] and the second corner come
  // from the boxes.
  EXPECT_TRUE(r.Gravar);
  EXPECT_FALSE(r.Visivel);
  EXPECT_TRUE(r.Calcular);
  EXPECT_EQ(r.Texto[1], "L1");
  EXPECT_EQ(r.Texto[2], "Sobrecarga");
  EXPECT_EQ(r.Texto[3], "Live");
  EXPECT_EQ(r.Int[1], 2.0);
  EXPECT_EQ(r.Int[2], 3.5);
  EXPECT_EQ(r.Int[3], 1.0);
  for (int k = 4; k <= 16; ++k) EXPECT_EQ(r.Int[k], 0.0);
  EXPECT_EQ(r.Ang, 0.0);
  EXPECT_EQ(r.Pontos2.x, 4.0);
  EXPECT_EQ(r.Pontos2.y, 4.0);
  // A new load is journalled: the undo level rises by one, and the last undo record carries the
  // load type and the new level.
  EXPECT_EQ(NivelDesfazer, nivel + 1);
  ASSERT_NE(UltimoDesfazer(), nullptr);
  EXPECT_EQ(UltimoDesfazer()->Tipos, CargasLaje);
  EXPECT_EQ(UltimoDesfazer()->NumUndo, NivelDesfazer);
  // The dialog shows the floor again: load boxes empty, the new name listed.
  EXPECT_EQ(d.Carga, "");
  EXPECT_EQ(d.Cargas, QStringList({"Sobrecarga"}));
  EXPECT_EQ(d.Edit[4], "");
  EXPECT_EQ(d.Edit[11], "");

  // Chosen again: values with 3 decimals in 10 characters, points as typed texts.
  d.Carga = "Sobrecarga";
  EscolheCargaLaje(d);
  EXPECT_EQ(d.Edit[4], "     2.000");
  EXPECT_EQ(d.Edit[9], "     3.500");
  EXPECT_EQ(d.Edit[10], "     1.000");
  EXPECT_EQ(d.Edit[11], "0.000,0.000,3.000");
  EXPECT_EQ(d.Edit[12], "4.000,4.000,3.000");
  EXPECT_EQ(d.TipoCarga, "Live");
  // A stored load's type is shown but locked.
  EXPECT_FALSE(d.TipoCargaActivo);
}

TEST_F(Laje, SegundaCargaSubstituiSoComOk) {
  Quadrado("L1");
  Aresta("L2", {0, 0, 6}, {4, 0, 6});
  DialogoLaje d = ComCarga("L1", "Sobrecarga");
  ASSERT_TRUE(InsereCargaLaje(d));
  const int nivel = NivelDesfazer;

  d = ComCarga("L1", "Sobrecarga");
  d.Edit[4] = "7";
  // A load with the same name on the same floor needs confirmation; after Cancel the stored value
  // stays 2 and the dialog keeps the typed 7.
  caixas.RespondePergunta(RespostaCaixa::Cancel);
  EXPECT_FALSE(InsereCargaLaje(d));
  EXPECT_EQ(Registos(CargasLaje)[0]->Int[1], 2.0);
  EXPECT_EQ(d.Edit[4], "7") << "declined: the typed values stay";

  caixas.RespondePergunta(RespostaCaixa::Ok);
  d.Edit[12] = "4,0,3";
  d.TipoCarga = "Wind";
  ASSERT_TRUE(InsereCargaLaje(d));
  ASSERT_EQ(Registos(CargasLaje).size(), 1u);
  const Apontar& r = *Registos(CargasLaje)[0];
  EXPECT_EQ(r.Int[1], 7.0);
  EXPECT_EQ(r.Pontos2.y, 0.0);
  EXPECT_EQ(r.Texto[3], "Wind");
  EXPECT_FALSE(r.Visivel) << "flags kept";
  // After OK the record is overwritten in place, so there is still one record, its flags stay as
  // they were, and the undo level does not move.
  EXPECT_EQ(NivelDesfazer, nivel) << "a replacement is not journalled";
  const auto& perguntas = caixas.Chamadas();
  ASSERT_EQ(perguntas.size(), 2u);
  EXPECT_EQ(perguntas[0].texto, "Replace Distribuited Load ?");
  EXPECT_EQ(perguntas[0].botoes, BotoesCaixa::OkCancel);
  EXPECT_EQ(perguntas[0].icone, IconeCaixa::Informacao);

  // The same name on another floor is a second record.
  d = ComCarga("L2", "Sobrecarga");
  ASSERT_TRUE(InsereCargaLaje(d));
  EXPECT_EQ(Registos(CargasLaje).size(), 2u);
}

TEST_F(Laje, InserirCargaRecusa) {
  Quadrado("L1");
  Barra({0, 0, 3}, {4, 0, 3});
  Apontar cb;
  cb.Tipos = Cargas;
  cb.Texto[1] = "Vento";
  // A bar load named "Vento" makes that name unavailable for floor loads.
  Poe(cb);

  struct {
    const char* caso;
    int campo;
    const char* texto;
    const char* mensagem;
  } casos[] = {
      {"no floor", 0, "L9", "Insert floor or insert name of the floor!"},
      {"no load name", 100, "", "Insert load name"},
      {"bar load name", 100, "Vento", "Name of Load already exists, please insert other name!"},
      {"empty pressure", 4, "", "Error on Load Value ! First Node"},
      {"not a number", 9, "2,5", "Error on Load Value ! Last Node"},
      {"direction not a number", 10, "x", "Error on Load Value ! Direction"},
      {"P2 a number", 12, "4", "Error on Ponto1 or Ponto2!"},
      {"P1 two numbers", 11, "1,2", "Error on Ponto1 or Ponto2!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    caixas.Limpa();
    DialogoLaje d = ComCarga("L1", "Sobrecarga");
    // Each case starts from a valid load and spoils exactly one field, so exactly one message is
    // expected and no record is written; field 0 is the floor name, 100 the load name, and each
    // corner must be three comma-separated numbers.
    if (c.campo == 0)
      d.Nome = c.texto;
    else if (c.campo == 100)
      d.Carga = c.texto;
    else
      d.Edit[c.campo] = c.texto;
    EXPECT_FALSE(InsereCargaLaje(d));
    EXPECT_EQ(caixas.Mensagens(), QStringList({c.mensagem}));
    EXPECT_TRUE(Registos(CargasLaje).empty());
  }
  // "Direction" is read by nothing: left empty, it does not stop the load.
  caixas.Limpa();
  DialogoLaje d = ComCarga("L1", "Sobrecarga");
  d.Edit[10] = " ";
  EXPECT_TRUE(InsereCargaLaje(d));
  EXPECT_TRUE(caixas.Mensagens().isEmpty());
  ASSERT_EQ(Registos(CargasLaje).size(), 1u);
  // The blank direction is stored as 0.
  EXPECT_EQ(Registos(CargasLaje)[0]->Int[3], 0.0);
}

TEST_F(Laje, NomeDeCargaEscolhido) {
  Quadrado("L1");
  Aresta("L2", {0, 0, 6}, {4, 0, 6});
  CargaLaje("L2", "Neve", "Snow", 1.5);
  Apontar cb;
  cb.Tipos = Cargas;
  cb.Texto[1] = "Vento";
  Poe(cb);

  DialogoLaje d = Activo();
  d.Nome = "L1";
  EscolheLaje(d);
  d.Edit[4] = "9";
  d.Carga = "Vento";
  d.TipoCargaActivo = false;
  // A name that belongs to a bar load is refused with the message, but the name stays chosen, the
  // type is unlocked and the typed pressure is kept.
  EscolheCargaLaje(d);
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Name of Load already exists, please insert other name!"}));
  EXPECT_EQ(d.Carga, "Vento");
  EXPECT_TRUE(d.TipoCargaActivo);
  EXPECT_EQ(d.Edit[4], "9") << "the load boxes are not filled";

  // Another floor's load: its type, locked; this floor has none, so the values clear.
  d.Carga = "Neve";
  // A name used only on another floor copies that load's type and locks it; because this floor has
  // no such load, the value boxes are cleared.
  EscolheCargaLaje(d);
  EXPECT_EQ(d.TipoCarga, "Snow");
  EXPECT_FALSE(d.TipoCargaActivo);
  EXPECT_EQ(d.Edit[4], "");

  d.Carga = "Nova";
  d.Edit[4] = "9";
  // A name not used anywhere unlocks the type and clears the boxes.
  EscolheCargaLaje(d);
  EXPECT_TRUE(d.TipoCargaActivo);
  EXPECT_EQ(d.Edit[4], "");
}

// ---------------------------------------------------------------- erasing

TEST_F(Laje, ApagarLaje) {
  Quadrado("L1");  // the first edge is the list head
  Aresta("L2", {0, 0, 6}, {4, 0, 6});
  CargaLaje("L1", "Sobrecarga", "Live", 2);
  CargaLaje("L1", "Revestimento", "Dead", 1);
  CargaLaje("L2", "Sobrecarga", "Live", 2);
  Barra({0, 0, 3}, {4, 0, 3}, "Laje", "L1");
  Barra({0, 0, 3}, {0, 4, 3}, "", "L1");
  Barra({0, 0, 3}, {0, 4, 3}, "Laje", "L2");
  DialogoLaje d = Activo();
  d.Nome = "L1";
  EscolheLaje(d);
  d.Carga = "Sobrecarga";

  caixas.RespondePergunta(RespostaCaixa::Cancel);
  // After Cancel all 11 records remain: 5 edges, 3 loads and 3 bars.
  EXPECT_FALSE(ApagaLaje(d, true));
  EXPECT_EQ(ContaRegistos(ListaModelo), 11);
  ASSERT_EQ(caixas.Chamadas().size(), 1u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, "Erase Floor, L1 ?");
  EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::OkCancel);

  caixas.RespondePergunta(RespostaCaixa::Ok);
  // After OK, L1's edges, L1's "Sobrecarga" load and the bar marked "Laje" for L1 are removed; the
  // L1 bar without the mark and L1's "Revestimento" load remain, leaving 5 records.
  ASSERT_TRUE(ApagaLaje(d, true));
  EXPECT_EQ(ListaModelo->Texto[1], "L2") << "the head moved";
  // The new head, L2's edge, no longer has a previous record.
  EXPECT_EQ(ListaModelo->Last, nullptr);
  ASSERT_EQ(Registos(Lajes).size(), 1u);
  const auto cargas = Registos(CargasLaje);
  ASSERT_EQ(cargas.size(), 2u);
  EXPECT_EQ(cargas[0]->Texto[2], "Revestimento");
  EXPECT_EQ(cargas[1]->Texto[1], "L2");
  const auto barras = Registos(Elmnt);
  ASSERT_EQ(barras.size(), 2u);
  EXPECT_EQ(barras[0]->Texto[1], "");
  EXPECT_EQ(barras[1]->Texto[2], "L2");
  EXPECT_EQ(ContaRegistos(ListaModelo), 5);

  // From the main window nothing is asked.
  d.Nome = "L2";
  caixas.Limpa();
  // With false the floor is erased without any question box.
  ASSERT_TRUE(ApagaLaje(d, false));
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_TRUE(Registos(Lajes).empty());
}

TEST_F(Laje, ApagarCarga) {
  Quadrado("L1");
  Aresta("L2", {0, 0, 6}, {4, 0, 6});
  CargaLaje("L1", "Sobrecarga", "Live", 2);
  CargaLaje("L1", "Sobrecarga", "Live", 3);
  CargaLaje("L2", "Sobrecarga", "Live", 2);
  DialogoLaje d = Activo();
  d.Nome = "L1";
  d.Carga = "Sobrecarga";
  // Every record of the chosen load on the chosen floor goes, both copies here, without a
  // question; L2's load of the same name stays, so the name is still listed while the chosen name
  // is cleared.
  ApagaCargaLaje(d);
  const auto cargas = Registos(CargasLaje);
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_EQ(cargas[0]->Texto[1], "L2");
  EXPECT_EQ(d.Carga, "");
  EXPECT_EQ(d.Cargas, QStringList({"Sobrecarga"}));
  EXPECT_TRUE(caixas.Chamadas().empty());
}

// The floor tool goes down (the first edge will be the model's end record), a
// floor load is inserted and erased, then a new floor is started and drawn: its
// first edge is a live record of the new floor, so its boundary can be closed.
TEST_F(Laje, CargaInseridaEApagadaNaoEstragaAProximaLaje) {
  Quadrado("L1");
  // InicioLaje is set as the floor tool would set it, at the model's end record.
  InicioLaje = FimDaLista(ListaModelo);  // tool down
  DialogoLaje d = ComCarga("L1", "Sobrecarga");
  ASSERT_TRUE(InsereCargaLaje(d));
  // Inserting a load must not leave InicioLaje on the load record, which is removed right after.
  EXPECT_NE(InicioLaje->Tipos, CargasLaje);
  d.Carga = "Sobrecarga";
  ApagaCargaLaje(d);
  EXPECT_TRUE(Registos(CargasLaje).empty());

  d.Nome = "L3";
  d.Edit[1] = "0.2";  // L1's boxes, shown by EscolheLaje, were never saved
  d.Edit[8] = "30000000";
  ASSERT_TRUE(InserirLaje(d)) << caixas.Mensagens().join("|").toStdString();
  const Ponto canto[] = {{0, 0, 9}, {2, 0, 9}, {2, 2, 9}, {0, 0, 9}};
  // Each edge is inserted as the drawing would insert it: journalled at a new undo level and named
  // after NomeNovaLaje.
  for (int i = 0; i < 3; ++i) {
    Apontar aresta;
    aresta.Tipos = Lajes;
    aresta.Gravar = aresta.Visivel = true;
    aresta.Pontos1 = canto[i];
    aresta.Pontos2 = canto[i + 1];
    aresta.Texto[1] = NomeNovaLaje;
    ++NivelDesfazer;
    InsertPontos(ListaModelo, &aresta, NivelDesfazer, false);
  }
  // InicioLaje ends on L3's first edge, whose start equals the end of the last edge drawn, so the
  // outline can be closed.
  EXPECT_EQ(InicioLaje, PrimeiraArestaLaje("L3"));
  ASSERT_NE(InicioLaje->Next, nullptr);
  EXPECT_EQ(InicioLaje->Pontos1.x, FimListaModelo->Last->Pontos2.x);
  EXPECT_EQ(InicioLaje->Pontos1.z, FimListaModelo->Last->Pontos2.z);
}

TEST_F(Laje, ApagarOPrimeiroLadoDoContornoEmCurso) {
  InicioLaje = Aresta("L1", {0, 0, 0}, {1, 0, 0});
  Aresta("L1", {1, 0, 0}, {1, 1, 0});
  DialogoLaje d;
  d.Nome = "L1";
  // Erasing the floor whose first edge is InicioLaje moves InicioLaje to the model's end record,
  // here also the head.
  ASSERT_TRUE(ApagaLaje(d, false));
  EXPECT_EQ(InicioLaje, FimDaLista(ListaModelo));
  EXPECT_EQ(InicioLaje, ListaModelo);
}

TEST_F(Laje, PontoDaLaje) {
  Quadrado("L1");
  Aresta("L2", {9, 9, 9}, {8, 9, 9});
  EXPECT_TRUE(PontoDaLaje("L1", {4, 4, 3}));
  // Only edge end points count, matched within a tolerance: 0.00005 off still matches, 0.0001 does
  // not; a point along an edge or on another floor does not.
  EXPECT_TRUE(PontoDaLaje("L1", {0.00005, 0, 3}));
  EXPECT_FALSE(PontoDaLaje("L1", {0.0001, 0, 3}));
  EXPECT_FALSE(PontoDaLaje("L1", {2, 0, 3})) << "on an edge but not an end";
  EXPECT_FALSE(PontoDaLaje("L1", {9, 9, 9}));
}

// ---------------------------------------------------------------- covering bars

TEST_F(Laje, BarrasQueCobremUmSegmento) {
  Barra({0, 0, 0}, {1, 0, 0});
  Barra({0, 0, 0}, {0, 3, 0});  // not on the segment
  Apontar segmento = Registo(Elmnt, {0, 0, 0}, {2, 0, 0});
  Aponta lista = nullptr;
  // One bar covers only half the segment, so the search fails and leaves the list null.
  EXPECT_FALSE(ProcuraElmnt_NoElmnt(&segmento, lista));
  EXPECT_EQ(lista, nullptr);

  Aponta segunda = Barra({2, 0, 0}, {1, 0, 0});
  segunda->Ang = 30;
  // With both halves covered, the list holds one entry per covering bar in order: Int[1] is 1 for
  // a bar running the segment's way and -1 for the reversed one, and the angle is carried over.
  ASSERT_TRUE(ProcuraElmnt_NoElmnt(&segmento, lista));
  ASSERT_EQ(ContaRegistos(lista), 2);
  EXPECT_EQ(lista->Int[1], 1.0);
  EXPECT_EQ(lista->Pontos2.x, 1.0);
  EXPECT_EQ(lista->Next->Int[1], -1.0);
  EXPECT_EQ(lista->Next->Pontos1.x, 2.0);
  EXPECT_EQ(lista->Next->Ang, 30.0);
  // The caller frees the returned list.
  LibertaLista(lista);
}

}  // namespace
