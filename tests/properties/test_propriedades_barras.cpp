// Bar properties without the window: formats, number and story reading, key
// filter, rectangle formulas, offsets, grade tables, matching, grey test and writers.
#include "properties/core/CatalogoPerfis.h"
#include "properties/core/PropriedadesBarras.h"
#include "properties/core/TabelasMateriais.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <cmath>

// FormataCampo(value, width, decimals) right-aligns in a minimum width: -0.200 grows to 6
// characters past width 5. A value that rounds to zero prints without a minus sign.
// FormataDecimais does no padding. The last case: 0.0028173708/1000 = 2.8173708e-6, which gives
// 0.000002817 at 9 decimals, 11 characters.
TEST(CamposGeometria, FormatosLarguraDecimais) {
  EXPECT_EQ(FormataCampo(0.15, 10, 6), QStringLiteral("  0.150000"));
  EXPECT_EQ(FormataCampo(0.003125, 18, 14), QStringLiteral("  0.00312500000000"));
  EXPECT_EQ(FormataCampo(0.3, 5, 3), QStringLiteral("0.300"));
  EXPECT_EQ(FormataCampo(12.5, 10, 3), QStringLiteral("    12.500"));
  EXPECT_EQ(FormataCampo(-0.2, 5, 3), QStringLiteral("-0.200"));
  EXPECT_EQ(FormataCampo(-0.0000001, 5, 3), QStringLiteral("0.000"));
  EXPECT_EQ(FormataDecimais(3.92e-9, 9), QStringLiteral("0.000000004"));
  EXPECT_EQ(FormataDecimais(0.2, 6), QStringLiteral("0.200000"));
  EXPECT_EQ(FormataCampo(0.0028173708 / 1000, 10, 9), QStringLiteral("0.000002817"));
}

TEST(CamposGeometria, LeituraEstrita) {
  struct Caso {
    const char* texto;
    bool ok;
    double valor;
  };
  // Empty or all-blank text reads as 0 and succeeds. Leading blanks, a plus sign and exponents are
  // accepted. Trailing blanks, a comma, nan, inf, overflow (1e400), hex, letters and a trailing
  // point are refused.
  const Caso casos[] = {
      {"", true, 0},        {"   ", true, 0},     {"  0.25", true, 0.25}, {"-0.20", true, -0.2},
      {"1e-3", true, 0.001}, {"+3", true, 3},      {"3,5", false, 0},      {"nan", false, 0},
      {"inf", false, 0},    {"1e400", false, 0},  {"C25", false, 0},      {"0.25.", false, 0},
      {"0x10", false, 0},   {"0.25 ", false, 0},
  };
  for (const Caso& c : casos) {
    // v starts at -99 and is compared only when the reading succeeds.
    double v = -99;
    EXPECT_EQ(LeCampo(QString::fromLatin1(c.texto), v), c.ok) << c.texto;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
  }
}

TEST(CamposGeometria, NumeroInteiroDoPiso) {
  // Only an optional sign followed by digits counts. Leading zeros are fine, but blanks, a bare
  // sign, a decimal point and an exponent are not.
  for (const char* s : {"3", "+3", "-12", "007"}) EXPECT_TRUE(NumeroInteiro(QString::fromLatin1(s))) << s;
  for (const char* s : {"", "3.5", " 3", "3 ", "3a", "-", "+", "1e3"})
    EXPECT_FALSE(NumeroInteiro(QString::fromLatin1(s))) << s;
}

TEST(CamposGeometria, FiltroDeTeclas) {
  // The third argument allows a minus. A point is refused once the text has one, and e and comma
  // are refused as well.
  EXPECT_TRUE(TeclaNumericaAceite(QLatin1Char('7'), QStringLiteral("0.2"), false));
  EXPECT_TRUE(TeclaNumericaAceite(QLatin1Char('.'), QStringLiteral("12"), false));
  EXPECT_FALSE(TeclaNumericaAceite(QLatin1Char('.'), QStringLiteral("0.25"), false));  // second point
  EXPECT_FALSE(TeclaNumericaAceite(QLatin1Char('-'), QString(), false));              // minus in b
  EXPECT_TRUE(TeclaNumericaAceite(QLatin1Char('-'), QString(), true));                // minus in Db
  EXPECT_FALSE(TeclaNumericaAceite(QLatin1Char('e'), QStringLiteral("1"), true));
  EXPECT_FALSE(TeclaNumericaAceite(QLatin1Char(','), QStringLiteral("1"), true));
}

TEST(Rectangulo, ViguetaTrintaPorCinquenta) {
  // For 0.30 by 0.50: A = 0.15, I2 = 0.30*0.50^3/12 and I3 = 0.50*0.30^3/12. J stays below their
  // sum.
  const Rectangulo r = PropriedadesRectangulo(0.30, 0.50);
  EXPECT_NEAR(r.A, 0.15, 1e-15);
  EXPECT_NEAR(r.I2, 0.30 * 0.125 / 12, 1e-15);  // 0.003125
  EXPECT_NEAR(r.I3, 0.50 * 0.027 / 12, 1e-15);  // 0.001125
  // a = 0.5, c = 0.3: 0.5 * 0.027 * (1/3 - 0.21 * 0.6 * (1 - 0.0081 / 0.75))
  EXPECT_NEAR(r.J, 0.0028173708, 1e-10);
  EXPECT_LT(r.J, r.I2 + r.I3);
  // Square: the exact constant is 0.1406 a^4.
  EXPECT_NEAR(TorcaoRectangulo(1, 1) / 0.1406, 1, 0.002);
  // Thin strip: J tends to a c^3 / 3.
  EXPECT_NEAR(TorcaoRectangulo(0.001, 1) / (1e-9 / 3), 1, 0.001);
  // J from PropriedadesRectangulo(0.30, 0.50) equals TorcaoRectangulo(0.5, 0.3) exactly. Zero
  // sizes give J 0, and one zero side gives a number, not NaN.
  EXPECT_EQ(TorcaoRectangulo(0.5, 0.3), r.J);
  const Rectangulo zero = PropriedadesRectangulo(0, 0);
  EXPECT_EQ(zero.J, 0);
  EXPECT_FALSE(std::isnan(PropriedadesRectangulo(0, 0.5).J));
}

TEST(Rectangulo, Desvios) {
  // Each offset is held to half of a size. The first is checked against 0.30/2 = 0.15 and the
  // second against 0.50/2 = 0.25. The result is the number of the first offset out of range, or 0.
  // The flag chooses a signed or a magnitude comparison.
  EXPECT_EQ(VerificaDesvios(0.30, 0.50, -0.20, 0, false), 0);  // signed: passes on leaving b
  EXPECT_EQ(VerificaDesvios(0.30, 0.50, -0.20, 0, true), 1);   // magnitude: refused on leaving Db
  EXPECT_EQ(VerificaDesvios(0.30, 0.50, 0.16, 0.3, false), 1);  // Db reported first
  EXPECT_EQ(VerificaDesvios(0.30, 0.50, 0.15, 0.26, true), 2);
  EXPECT_EQ(VerificaDesvios(0.30, 0.50, 0.15, 0.25, true), 0);  // exactly half passes
}

TEST(TabelasMateriais, EntradasEValores) {
  // Checks the count, the order and the exact text of each table entry.
  const auto e = GrausAcoEstrutural();
  ASSERT_EQ(e.size(), 3u);
  const char* estrutural[][2] = {{"Steel - S235", "215.0"}, {"Steel - S275", "255.0"}, {"Steel - S355", "355.0"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_STREQ(e[i].Entrada, estrutural[i][0]);
    EXPECT_STREQ(e[i].Valor, estrutural[i][1]);
  }
  const auto a = GrausAcoArmaduras();
  ASSERT_EQ(a.size(), 6u);
  const char* armaduras[][2] = {{"Reinf Bar - A235", "204.0"},    {"Reinf Bar - A400", "348.0"},
                                {"Reinf Bar - A500", "435.0"},    {"ACI Reinf Bar - G40", "275.0"},
                                {"ACI Reinf Bar - G60", "415.0"}, {"ACI Reinf Bar - G75", "515.0"}};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_STREQ(a[i].Entrada, armaduras[i][0]);
    EXPECT_STREQ(a[i].Valor, armaduras[i][1]);
  }
  const auto c = ClassesBetao();
  ASSERT_EQ(c.size(), 12u);
  const char* betoes[][4] = {
      {"C12:15-8.0", "8.0", "26.000", "11.0"},     {"C16:20-10.7", "10.7", "28.000", "12.0"},
      {"C20:25-13.3", "13.3", "30.000", "13.0"},   {"C25:30-16.7", "16.7", "30.000", "13.0"},
      {"C30:37-20.0", "20.0", "32.000", "14.0"},   {"C35:45-23.3", "23.3", "34.000", "15.0"},
      {"C40:50-26.7", "26.7", "35.000", "15.0"},   {"PSI 3000-21", "21.0", "32.000", "16.0"},
      {"PSI 4000-28", "28.0", "38.000", "17.0"},   {"PSI 6000-41", "41.0", "49.000", "21.0"},
      {"PSI 8000-55", "55.0", "60.000", "26.0"},   {"PSI 10000-69", "69.0", "69.000", "30.0"}};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_STREQ(c[i].Entrada, betoes[i][0]);
    EXPECT_STREQ(c[i].Valor, betoes[i][1]);
    EXPECT_STREQ(c[i].E, betoes[i][2]);
    EXPECT_STREQ(c[i].G, betoes[i][3]);
  }
}

TEST(TabelasMateriais, SoTextoIgual) {
  // Lookups match the whole text exactly: a change of case, a trailing blank or a partial name
  // finds nothing (null).
  EXPECT_STREQ(ProcuraGrauAco(QStringLiteral("Steel - S275"))->Valor, "255.0");
  EXPECT_STREQ(ProcuraGrauAco(QStringLiteral("Reinf Bar - A500"))->Valor, "435.0");
  EXPECT_FALSE(ProcuraGrauAco(QStringLiteral("steel - S275")));
  EXPECT_FALSE(ProcuraGrauAco(QStringLiteral("Steel - S275 ")));
  EXPECT_STREQ(ProcuraClasseBetao(QStringLiteral("C25:30-16.7"))->G, "13.0");
  EXPECT_FALSE(ProcuraClasseBetao(QStringLiteral("C25")));
}

namespace {
// Two bars on one segment, a bar the other way round, a load on the segment, a
// bar elsewhere and a floor edge running along the segment.
class GravacaoBarras : public ::testing::Test {
 protected:
  // SetUp can run again in the middle of a test after a reset, which rebuilds every record and
  // handle. The last bar, on the floor edge's segment, is kept only as a model record.
  void SetUp() override {
    ReiniciaEstadoWorkspace();
    A = Junta(Barra(Elmnt, {0, 0, 0}, {5, 0, 0}, 0.3));
    B = Junta(Barra(Elmnt, {0, 0, 0}, {5, 0, 0}, 0.4));
    Invertida = Junta(Barra(Elmnt, {5, 0, 0}, {0, 0, 0}, 0.3));
    Carga = Junta(Barra(Cargas, {0, 0, 0}, {5, 0, 0}, 0));
    Outra = Junta(Barra(Elmnt, {0, 0, 0}, {0, 0, 3}, 0.3));
    Borda = Junta(Barra(Lajes, {0, 0, 3}, {5, 0, 3}, 0));
    Junta(Barra(Elmnt, {0, 0, 3}, {5, 0, 3}, 0.3));
  }
  // Sets Int[1] and Texto[1] as markers that no write should touch, and gives Int[2], Texto[2] and
  // Texto[4] starting values that a write can be seen to change.
  static Apontar Barra(Def_Car tipo, Ponto p1, Ponto p2, double b) {
    Apontar r;
    r.Tipos = tipo;
    r.Pontos1 = p1;
    r.Pontos2 = p2;
    r.Int[1] = 7;
    r.Int[2] = b;
    r.Texto[1] = "keep";
    r.Texto[2] = "RC Beam";
    r.Texto[4] = "1";
    return r;
  }
  // The record lands in the node FimListaModelo pointed to before the append, so that earlier end
  // is returned as the handle to the new record.
  Aponta Junta(const Apontar& r) {
    Aponta novo = FimListaModelo;
    FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
    return novo;
  }
  void Selecciona(Aponta r) { FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *r); }
  // Each Int[2..16] gets its own value, 100+k, so a test can see exactly which indices a write
  // copied.
  static ValoresGeometria Valores() {
    ValoresGeometria v;
    v.Ang = 30;
    for (int k = 2; k <= 16; ++k) v.Int[k] = 100 + k;
    v.Funcao = QStringLiteral("Steel Column");
    v.Piso = QStringLiteral("3");
    return v;
  }
  Aponta A{}, B{}, Invertida{}, Carga{}, Outra{}, Borda{};
};
}  // namespace

TEST_F(GravacaoBarras, TudoEscreveBarrasIguaisECargas) {
  Selecciona(A);
  // Three records are written: A and B, which share A's endpoints and direction, plus the load on
  // that segment. The load gets only Ang. The reversed bar and the vertical bar are left alone.
  EXPECT_EQ(GravaBarras(Gravacao::Tudo, Valores(), ListaSeleccao, ListaModelo), 3);
  for (Aponta r : {A, B}) {
    EXPECT_EQ(r->Ang, 30);
    for (int k = 2; k <= 16; ++k) EXPECT_EQ(r->Int[k], 100 + k) << k;
    EXPECT_EQ(r->Int[1], 7);
    EXPECT_EQ(r->Texto[1], "keep");
    EXPECT_EQ(r->Texto[2], "Steel Column");
    EXPECT_EQ(r->Texto[4], "3");
  }
  EXPECT_EQ(Carga->Ang, 30);
  EXPECT_EQ(Carga->Int[2], 0);
  EXPECT_EQ(Invertida->Int[2], 0.3);  // other orientation: not the same bar
  EXPECT_EQ(Outra->Int[2], 0.3);
}

TEST_F(GravacaoBarras, CadaBotaoEscreveSoOsSeus) {
  Selecciona(A);
  // Propriedades writes Int[10], Int[13], Int[16] and Ang (including the load's), but not Int[11],
  // Int[12] or the texts.
  GravaBarras(Gravacao::Propriedades, Valores(), ListaSeleccao, ListaModelo);
  EXPECT_EQ(A->Int[10], 110);
  EXPECT_EQ(A->Int[13], 113);
  EXPECT_EQ(A->Int[16], 116);
  EXPECT_EQ(A->Int[11], 0);
  EXPECT_EQ(A->Int[12], 0);
  EXPECT_EQ(A->Texto[2], "RC Beam");
  EXPECT_EQ(A->Texto[4], "1");
  EXPECT_EQ(Carga->Ang, 30);

  ReiniciaEstadoWorkspace();
  SetUp();
  Selecciona(A);
  ValoresGeometria v = Valores();
  v.Funcao = QString();
  // Estrutura writes Int[11], Int[12], the function and the storey, but not Int[2] or Ang. An
  // empty function is written as empty.
  GravaBarras(Gravacao::Estrutura, v, ListaSeleccao, ListaModelo);
  EXPECT_EQ(A->Int[11], 111);
  EXPECT_EQ(A->Int[12], 112);
  EXPECT_EQ(A->Int[2], 0.3);
  EXPECT_EQ(A->Ang, 0);
  EXPECT_EQ(A->Texto[2], "");  // no function chosen: written empty
  EXPECT_EQ(A->Texto[4], "3");
  EXPECT_EQ(Carga->Ang, 0);

  ReiniciaEstadoWorkspace();
  SetUp();
  Selecciona(A);
  v = Valores();
  v.Piso = QStringLiteral("12345678901234567890123456789");
  // Descricao writes only the storey, cut to 25 characters.
  GravaBarras(Gravacao::Descricao, v, ListaSeleccao, ListaModelo);
  EXPECT_EQ(A->Texto[4], "1234567890123456789012345");  // cut to 25
  EXPECT_EQ(A->Int[11], 0);
  EXPECT_EQ(A->Texto[2], "RC Beam");
}

TEST_F(GravacaoBarras, SeleccaoSemBarrasNaoMudaNada) {
  Apontar no;
  no.Tipos = Apoio;
  no.Pontos1 = no.Pontos2 = {0, 0, 0};
  // The selection holds only a support and a floor edge, so every mode writes 0 records.
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, no);
  Selecciona(Borda);  // a floor edge along a bar reaches no bar
  for (Gravacao g : {Gravacao::Tudo, Gravacao::Propriedades, Gravacao::Estrutura, Gravacao::Descricao})
    EXPECT_EQ(GravaBarras(g, Valores(), ListaSeleccao, ListaModelo), 0);
  // The loop stops before the list's end node, which holds no record.
  for (Aponta r = ListaModelo; r->Next; r = r->Next) {
    EXPECT_EQ(r->Ang, 0);
    EXPECT_EQ(r->Int[3], 0);
  }
}

TEST_F(GravacaoBarras, CamposCinzentosETextos) {
  const auto iguais = CamposDiferentes(*A, *A);
  for (bool d : iguais) EXPECT_FALSE(d);
  B->Int[15] = 2.5;
  B->Texto[4] = "2";
  const auto d = CamposDiferentes(*B, *A);
  // Flags cover indices 0 to 17: 2 for the width (0.4 against 0.3), 15 for the storey text and 16
  // for Int[15]. TextosDaBarra shows the same indices: Edit[15] holds Texto[4] and Edit[16] holds
  // Int[15].
  for (int k = 0; k <= 17; ++k) EXPECT_EQ(d[static_cast<std::size_t>(k)], k == 2 || k == 15 || k == 16) << k;

  const TextosGeometria t = TextosDaBarra(*B);
  EXPECT_EQ(t.Edit[2], QStringLiteral("0.400"));
  EXPECT_EQ(t.Edit[4], QStringLiteral("  0.000000"));
  EXPECT_EQ(t.Edit[15], QStringLiteral("2"));
  EXPECT_EQ(t.Edit[16], QStringLiteral("2.500"));
  EXPECT_EQ(t.Funcao, QStringLiteral("RC Beam"));
}

TEST(LeituraGravacao, CampoQueNaoENumeroRecusa) {
  TextosGeometria t;
  t.Edit[12] = QStringLiteral("C25");
  t.Edit[2] = QStringLiteral(" 0.30");
  ValoresGeometria v;
  // Tudo reads field 12, so "C25" is refused with the field's name in the error text.
  const auto erro = LeCamposGravacao(Gravacao::Tudo, t, v);
  ASSERT_TRUE(erro);
  EXPECT_TRUE(erro->contains(QStringLiteral("Concrete, grade [Mpa]")));
  // "Save Properties" does not store the concrete grade, so it does not read it.
  ASSERT_FALSE(LeCamposGravacao(Gravacao::Propriedades, t, v));
  // With a leading blank " 0.30" still reads, and the empty field 3 reads as 0.
  EXPECT_EQ(v.Int[2], 0.30);
  EXPECT_EQ(v.Int[3], 0);  // empty field
  t.Edit[17] = QStringLiteral("1e999");
  // 1e999 overflows and is refused with the field's name.
  const auto fora = LeCamposGravacao(Gravacao::Propriedades, t, v);
  ASSERT_TRUE(fora);
  EXPECT_TRUE(fora->contains(QStringLiteral("Le 3")));
}

// Strengths and sizes outside physical ranges are refused naming the field; 0
// (not given) and the bounds themselves pass.
TEST(LeituraGravacao, ForaDaGamaFisicaRecusa) {
  // Field 11 accepts 0, 100 and 500 but refuses 0.01, 99, 1001 and -500. Field 12 accepts 30 but
  // refuses 4.9 and 121. The size fields refuse negatives, 1e-30 and 25. Each refusal names its
  // field through NomeCampo.
  struct Caso {
    int campo;
    const char* texto;
    bool aceite;
  };
  const Caso casos[] = {
      {11, "0.01", false}, {11, "99", false},   {11, "1001", false}, {11, "-500", false}, {11, "500", true},
      {11, "0", true},     {11, "100", true},   {12, "4.9", false},  {12, "121", false},  {12, "30", true},
      {2, "1e-30", false}, {2, "-0.3", false},  {2, "25", false},    {2, "0.3", true},    {3, "1e-30", false},
      {4, "-0.15", false}, {7, "-30", false},   {16, "-2", false},   {4, "0.15", true},
  };
  for (const Caso& c : casos) {
    TextosGeometria t;
    t.Edit[c.campo] = QString::fromLatin1(c.texto);
    ValoresGeometria v;
    const auto erro = LeCamposGravacao(Gravacao::Tudo, t, v);
    EXPECT_EQ(!erro, c.aceite) << c.campo << " " << c.texto;
    if (erro) {
      EXPECT_TRUE(erro->contains(NomeCampo(c.campo))) << erro->toStdString();
    }
  }
}

TEST(CatalogoDialogo, FamiliasSeccoesEPerfis) {
  const ListaFamilia hea = SeccoesDaFamilia(QStringLiteral("HEA"));
  // HEA gives 24 sections, the second being HEA-120. An empty name gives none.
  ASSERT_EQ(hea.Seccoes.size(), 24);
  EXPECT_EQ(hea.Seccoes[1], QStringLiteral("HEA-120"));
  EXPECT_EQ(hea.Imagens, QList<int>{4});
  EXPECT_TRUE(SeccoesDaFamilia(QString()).Seccoes.isEmpty());
  EXPECT_EQ(SeccoesDaFamilia(QStringLiteral("LNP-Le")).Seccoes.size(), 44);
  EXPECT_EQ(SeccoesDaFamilia(QStringLiteral("Z-C")).Imagens, QList<int>{});
  // Several names: catalogue order, UNP before IPE.
  const ListaFamilia duas = SeccoesDaFamilia(QStringLiteral("IPE UNP"));
  // Several space-separated names give their sections in catalogue order, UNP-80 first.
  EXPECT_EQ(duas.Seccoes.size(), 34);
  EXPECT_EQ(duas.Seccoes[0], QStringLiteral("UNP-80"));
  EXPECT_EQ((duas.Imagens), (QList<int>{2, 3}));

  auto nome = [](int i) { return QString::fromLatin1(CatalogoPerfis()[static_cast<std::size_t>(i)].Nome); };
  // A section name is found even inside other text. HEA-100 and HEA-1000 never match each other,
  // and a bare prefix such as IPE-20 gives -1.
  EXPECT_EQ(nome(PerfilDaSeccao(QStringLiteral("HEA-1000"))), QStringLiteral("HEA-1000"));
  EXPECT_EQ(nome(PerfilDaSeccao(QStringLiteral("HEA-100"))), QStringLiteral("HEA-100"));
  EXPECT_EQ(nome(PerfilDaSeccao(QStringLiteral("my IPE-200 beam"))), QStringLiteral("IPE-200"));
  EXPECT_EQ(PerfilDaSeccao(QStringLiteral("IPE-20")), -1);

  // FamiliaDoPerfil maps a catalogue index back to its family name. Two angle sizes fall into
  // different families.
  EXPECT_EQ(FamiliaDoPerfil(PerfilDaSeccao(QStringLiteral("LNP-100x100x10"))), QStringLiteral("LNP-Le"));
  EXPECT_EQ(FamiliaDoPerfil(PerfilDaSeccao(QStringLiteral("LNP-100x50x8"))), QStringLiteral("LNP-Ld"));
  EXPECT_EQ(FamiliaDoPerfil(PerfilDaSeccao(QStringLiteral("DN-21.3x3.2"))), QStringLiteral("DN-TUBE"));
  EXPECT_EQ(FamiliaDoPerfil(PerfilDaSeccao(QStringLiteral("C-200x65x2.0"))), QStringLiteral("Z-C"));
  EXPECT_EQ(FamiliaDoPerfil(PerfilDaSeccao(QStringLiteral("HEB-200"))), QStringLiteral("HEB"));
}

TEST_F(GravacaoBarras, ReferenciaEABarraDoModelo) {
  // With nothing selected the result is null.
  EXPECT_EQ(RegistoReferencia(ListaSeleccao, ListaModelo), nullptr);
  Selecciona(A);
  A->Int[4] = 0.5;  // written after the selection was made
  // The result is the model record, not the selection copy, so a value written after selecting is
  // seen.
  Aponta ref = RegistoReferencia(ListaSeleccao, ListaModelo);
  ASSERT_EQ(ref, A);
  EXPECT_EQ(ref->Int[4], 0.5);
  ReiniciaEstadoWorkspace();
  SetUp();
  Selecciona(Borda);
  // If the selection reaches no bar, the head of the selection list itself is returned.
  EXPECT_EQ(RegistoReferencia(ListaSeleccao, ListaModelo), ListaSeleccao);
}
