// The bar properties window offscreen: catalogue and grade handlers, activation
// with grey fields and preselected sections, formulas, key filter and writers.
#include "properties/ui/Geometria.h"

#include "properties/core/PropriedadesBarras.h"

#include "support/CaixasTeste.h"
#include "workspace/core/EstadoWorkspace.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
class Geometria : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciaEstadoWorkspace(); }

  // Builds an element with width Int[2] = b, height Int[3] = 0.5 and function Texto[2], appends it
  // to the model list and returns the node the tests then read back to see what the dialog wrote.
  Aponta JuntaBarra(Ponto p1, Ponto p2, double b, const char* funcao = "RC Beam") {
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos1 = p1;
    r.Pontos2 = p2;
    r.Int[2] = b;
    r.Int[3] = 0.5;
    r.Texto[2] = funcao;
    Aponta novo = FimListaModelo;
    FimListaModelo = AcrescentaNoFim(FimListaModelo, r);
    return novo;
  }
  // Appends the bar's record to the selection list, the list FormActivate reads.
  void Selecciona(Aponta r) { FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, *r); }
  // Exact, case-sensitive search; a fatal failure inside this helper ends only the helper, so the
  // test carries on.
  static void Escolhe(QComboBox* c, const QString& texto) {
    const int i = c->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
  }
  // Sets the function box, then calls its selection handler with the new index, as a user's choice
  // would.
  void EscolheFuncao(const QString& f) {
    Escolhe(f_.ComboBox1, f);
    f_.ComboBox1Select(f_.ComboBox1->currentIndex());
  }
  // Key code 0 with the character as text, so the dialog's key filter decides on the character
  // alone.
  static void Tecla(QLineEdit* e, QChar c) {
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &k);
  }
  // The form is never shown, so isVisible would be false for every child; isHidden tells which
  // images were switched on.
  static bool Visivel(QWidget* w) { return !w->isHidden(); }

  CaixasTeste caixas_;
  TForm2 f_;
};
}  // namespace

TEST_F(Geometria, FamiliaHeaEscolheSegundaSeccao) {
  f_.FormActivate();
  Escolhe(f_.ComboBox4, QStringLiteral("HEA"));
  // HEA has 24 rows and the second, HEA-120, is preselected, filling h = 0.114.
  EXPECT_EQ(f_.ComboBox5->count(), 24);
  EXPECT_EQ(f_.ComboBox5->currentText(), QStringLiteral("HEA-120"));
  EXPECT_EQ(f_.Edit3->text(), QStringLiteral("0.114000"));
  EXPECT_TRUE(Visivel(f_.Image4));
  for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10}) EXPECT_FALSE(Visivel(f_.Image(k))) << k;
  // With a catalogue family chosen only two functions are offered, Info and the length box are
  // enabled and the dimension boxes are locked.
  EXPECT_EQ(f_.ComboBox1->count(), 2);
  EXPECT_TRUE(f_.Info->isEnabled());
  EXPECT_TRUE(f_.Edit16->isEnabled());
  EXPECT_FALSE(f_.Edit2->isEnabled());

  // Back to no family: one empty entry, Image1, boxes editable, four functions.
  Escolhe(f_.ComboBox4, QString());
  EXPECT_EQ(f_.ComboBox5->count(), 1);
  EXPECT_TRUE(f_.ComboBox5->currentText().isEmpty());
  EXPECT_TRUE(Visivel(f_.Image1));
  EXPECT_TRUE(f_.Edit2->isEnabled());
  // Clearing the family unlocks the boxes but leaves their values as they were.
  EXPECT_EQ(f_.Edit3->text(), QStringLiteral("0.114000"));  // values left as they were
  EXPECT_EQ(f_.ComboBox1->count(), 4);
  EXPECT_FALSE(f_.Info->isEnabled());
}

TEST_F(Geometria, TextosDasSeccoes) {
  f_.FormActivate();
  f_.ComboBox5->setEditText(QStringLiteral("HEA-1000"));
  EXPECT_EQ(f_.Edit2->text(), QStringLiteral("0.300000"));
  EXPECT_EQ(f_.Edit3->text(), QStringLiteral("0.990000"));
  // Area shown with 6 decimals, inertias with 9 and J with 12: HEA-1000's 0.00553846 becomes
  // 0.005538460.
  EXPECT_EQ(f_.Edit4->text(), QStringLiteral("0.034680"));
  EXPECT_EQ(f_.Edit5->text(), QStringLiteral("0.005538460"));
  EXPECT_EQ(f_.Edit9->text(), QStringLiteral("0.000008220000"));
  f_.ComboBox5->setEditText(QStringLiteral("LNP-20x20x3"));
  // LNP-20x20x3's inertias, 3.92e-9, round to 9 decimals as 0.000000004.
  EXPECT_EQ(f_.Edit5->text(), QStringLiteral("0.000000004"));
  EXPECT_EQ(f_.Edit6->text(), QStringLiteral("0.000000004"));
  f_.ComboBox5->setEditText(QStringLiteral("DN-219.1x8.0"));
  // A tube has equal width and height and equal inertias.
  EXPECT_EQ(f_.Edit2->text(), f_.Edit3->text());
  EXPECT_EQ(f_.Edit5->text(), f_.Edit6->text());

  // Typed character by character: nothing until the name is complete, but the
  // boxes are disabled from the first character.
  f_.ComboBox5->setEditText(QString());
  EXPECT_TRUE(f_.Edit4->isEnabled());
  QString t;
  for (QChar c : QStringLiteral("IPE-200")) {
    t += c;
    f_.ComboBox5->setEditText(t);
    EXPECT_FALSE(f_.Edit4->isEnabled());
    if (t != QStringLiteral("IPE-200")) {
      // Partial names keep the previous tube's area, 0.005310, until "IPE-200" is complete and
      // 0.002850 replaces it.
      EXPECT_EQ(f_.Edit4->text(), QStringLiteral("0.005310"));
    }
  }
  EXPECT_EQ(f_.Edit4->text(), QStringLiteral("0.002850"));
}

TEST_F(Geometria, ZeCComAsSuasFiguras) {
  f_.FormActivate();
  Escolhe(f_.ComboBox4, QStringLiteral("Z-C"));
  // As with HEA, the second row of the family is preselected.
  EXPECT_EQ(f_.ComboBox5->currentText(), QStringLiteral("Z-170x60x2.0"));
  // Image10 belongs to Z sections and Image9 to C sections, swapped when the chosen row changes
  // type.
  EXPECT_TRUE(Visivel(f_.Image10));
  EXPECT_FALSE(Visivel(f_.Image9));
  EXPECT_EQ(f_.Edit6->text(), QStringLiteral("0.000000516"));
  Escolhe(f_.ComboBox5, QStringLiteral("C-200x65x2.0"));
  EXPECT_TRUE(Visivel(f_.Image9));
  EXPECT_FALSE(Visivel(f_.Image10));
  EXPECT_EQ(f_.Edit6->text(), QStringLiteral("0.000000412"));
}

TEST_F(Geometria, LinhaDeAjudaDasCantoneiras) {
  f_.FormActivate();
  auto linhas = [&] {
    return f_.ListBox1->findItems(QStringLiteral("J - value by formula I=1/3xSum(ei^3xhi)"), Qt::MatchExactly).size();
  };
  Escolhe(f_.ComboBox4, QStringLiteral("LNP-Le"));
  Escolhe(f_.ComboBox4, QStringLiteral("IPE"));
  Escolhe(f_.ComboBox4, QStringLiteral("LNP-Le"));
  Escolhe(f_.ComboBox4, QStringLiteral("LNP-Le"));
  // Choosing the same angle family twice still leaves one J help line, not two.
  EXPECT_EQ(linhas(), 1);
  Escolhe(f_.ComboBox4, QStringLiteral("IPE"));
  EXPECT_EQ(linhas(), 0);
  f_.ComboBox4->setEditText(QStringLiteral("LNP-Lex"));
  // The typed "LNP-Lex" is no family name, yet the 44 equal-leg rows remain listed while the help
  // line stays away.
  EXPECT_EQ(f_.ComboBox5->count(), 44);
  EXPECT_EQ(linhas(), 0);
}

TEST_F(Geometria, ActivacaoCinzentoNaDiscordancia) {
  Aponta a = JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30);
  Aponta b = JuntaBarra({4, 0, 0}, {8, 0, 0}, 0.25);
  Selecciona(a);
  Selecciona(b);
  f_.FormActivate();
  // With widths 0.30 and 0.25 the box shows 0.250 in grey; the height and the function agree and
  // stay black.
  EXPECT_EQ(f_.Edit2->text(), QStringLiteral("0.250"));
  EXPECT_TRUE(TForm2::Cinzento(f_.Edit2));
  EXPECT_FALSE(TForm2::Cinzento(f_.Edit3));
  EXPECT_FALSE(TForm2::Cinzento(f_.ComboBox1));
  EXPECT_EQ(f_.Edit3->text(), QStringLiteral("0.500"));
  EXPECT_EQ(f_.ComboBox1->currentText(), QStringLiteral("RC Beam"));
  EXPECT_EQ(f_.ListBox1->count(), 6);
  // A second activation starts black again.
  ReiniciaEstadoWorkspace();
  Selecciona(JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30));
  f_.FormActivate();
  // A bar that alone is selected shows its width in black: grey does not carry over from the last
  // activation.
  EXPECT_FALSE(TForm2::Cinzento(f_.Edit2));
}

TEST_F(Geometria, FuncaoForaDaListaRecusaOk) {
  // The function is matched regardless of case, so the list's own spelling is shown.
  Selecciona(JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30, "rc beam"));  // case differs: still recognised
  f_.FormActivate();
  EXPECT_EQ(f_.ComboBox1->currentText(), QStringLiteral("RC Beam"));
  ReiniciaEstadoWorkspace();
  Aponta barra = JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30, "Truss");
  Selecciona(barra);
  f_.FormActivate();
  EXPECT_TRUE(f_.ComboBox1->currentText().isEmpty());
  f_.Edit15->setText(QStringLiteral("1"));
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.OkButtonClick();
  // An unknown function leaves the box empty and Ok refuses with this message, writing nothing to
  // the bar.
  EXPECT_EQ(caixas_.Mensagens(), QStringList{QStringLiteral("Escolha funcao do elemento!")});
  EXPECT_EQ(barra->Texto[2], "Truss");
}

TEST_F(Geometria, SeleccaoSoDeUmNo) {
  Aponta barra = JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30);
  Apontar no;
  no.Tipos = Apoio;
  no.Pontos1 = no.Pontos2 = {0, 0, 0};
  FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, no);
  f_.Edit2->setText(QStringLiteral("9.9"));
  f_.FormActivate();
  // With only a node selected, activation loads nothing, keeps typed values and Ok writes nothing
  // to the bar.
  EXPECT_EQ(f_.Edit2->text(), QStringLiteral("9.9"));
  EscolheFuncao(QStringLiteral("Steel Beam"));
  f_.Edit15->setText(QStringLiteral("2"));
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.OkButtonClick();
  EXPECT_EQ(barra->Int[2], 0.30);
  EXPECT_EQ(barra->Texto[2], "RC Beam");
}

TEST_F(Geometria, RectanguloRdEDesvios) {
  f_.FormActivate();
  f_.Edit2->setText(QStringLiteral("0.30"));
  f_.Edit3->setText(QStringLiteral("0.50"));
  f_.Edit13->setText(QStringLiteral("-0.20"));
  f_.Edit2Exit();
  // 0.30 by 0.50: A = 0.15, I2 = 0.3 x 0.5^3 / 12 = 0.003125, I3 = 0.5 x 0.3^3 / 12 = 0.001125.
  EXPECT_EQ(f_.Edit4->text(), QStringLiteral("  0.150000"));
  EXPECT_EQ(f_.Edit5->text(), QStringLiteral("  0.00312500000000"));
  EXPECT_EQ(f_.Edit6->text(), QStringLiteral("  0.00112500000000"));
  EXPECT_EQ(f_.Edit9->text(), QStringLiteral("  0.00281737080000"));
  EXPECT_TRUE(caixas_.Mensagens().isEmpty());  // signed test: -0.20 < 0.15 passes
  f_.Edit13Exit();
  // Leaving the offset box makes its own check, which refuses -0.20 and resets the box to 0.0.
  EXPECT_EQ(caixas_.Mensagens(), QStringList{QStringLiteral("Db has to be half of b!")});
  EXPECT_EQ(f_.Edit13->text(), QStringLiteral("0.0"));

  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.ReduzButtonClick();
  // Ok on the reduce question divides J by 1000: 0.0028173708 becomes 0.000002817, shown with 9
  // decimals.
  EXPECT_EQ(f_.Edit9->text(), QStringLiteral("0.000002817"));
  caixas_.RespondePergunta(RespostaCaixa::Cancel);
  f_.Edit9->setText(QStringLiteral("1"));
  f_.ReduzButtonClick();
  // Cancel leaves J as typed.
  EXPECT_EQ(f_.Edit9->text(), QStringLiteral("1"));

  // Letters pasted into h: read as 0.
  f_.Edit3->setText(QStringLiteral("abc"));
  f_.Edit2Exit();
  EXPECT_EQ(f_.Edit3->text(), QStringLiteral("0.0"));
  EXPECT_EQ(f_.Edit4->text(), QStringLiteral("  0.000000"));
  EXPECT_EQ(f_.Edit9->text(), QStringLiteral("  0.00000000000000"));
  // Offset check without a width.
  caixas_.Limpa();
  f_.Edit2->setText(QStringLiteral("x"));
  f_.Edit13->setText(QStringLiteral("0.1"));
  f_.Edit13Exit();
  // Without a readable width the offset cannot be checked; the message asks for b and the offset
  // is reset.
  EXPECT_EQ(caixas_.Mensagens(), QStringList{QStringLiteral("Insert first the width b!")});
  EXPECT_EQ(f_.Edit13->text(), QStringLiteral("0.0"));
}

TEST_F(Geometria, FiltroDeTeclas) {
  f_.Edit2->clear();
  for (QChar c : QStringLiteral("0.25.x-")) Tecla(f_.Edit2, c);
  // The width box takes digits and one point: the second point, the letter and the minus are
  // dropped.
  EXPECT_EQ(f_.Edit2->text(), QStringLiteral("0.25"));
  f_.Edit13->clear();
  for (QChar c : QStringLiteral("-0.2")) Tecla(f_.Edit13, c);
  // The offset box also takes a minus sign.
  EXPECT_EQ(f_.Edit13->text(), QStringLiteral("-0.2"));
  f_.Edit12->clear();
  for (QChar c : QStringLiteral("C25")) Tecla(f_.Edit12, c);
  EXPECT_EQ(f_.Edit12->text(), QStringLiteral("C25"));  // any key
}

TEST_F(Geometria, GrausEFuncoes) {
  f_.FormActivate();
  caixas_.RespondePergunta(RespostaCaixa::Cancel);  // the Rd question a concrete function asks
  EscolheFuncao(QStringLiteral("RC Beam"));
  // The concrete function asks its Rd question once, answered Cancel.
  EXPECT_EQ(caixas_.Chamadas().size(), 1u);
  EXPECT_EQ(f_.ComboBox2->count(), 6);
  EXPECT_EQ(f_.ComboBox3->count(), 12);
  EXPECT_TRUE(f_.ComboBox2->currentText().isEmpty());
  Escolhe(f_.ComboBox3, QStringLiteral("C25:30-16.7"));
  // The class "C25:30-16.7" fills the grade box with the number after its dash, 16.7, and sets E
  // 30.000 and G 13.0.
  EXPECT_EQ(f_.Edit12->text(), QStringLiteral("16.7"));
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("30.000"));
  EXPECT_EQ(f_.Edit8->text(), QStringLiteral("13.0"));
  // Leaving the function box keeps the class's E: the material did not change.
  f_.ComboBox1Exit();
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("30.000"));
  EXPECT_EQ(f_.Edit10->text(), QStringLiteral("25.0"));
  // Only an exact text sets the grade.
  f_.Edit11->setText(QStringLiteral("1.0"));
  f_.ComboBox2->setEditText(QStringLiteral("reinf Bar - A400"));
  // The case differs, so the typed text sets no grade and the earlier 1.0 remains.
  EXPECT_EQ(f_.Edit11->text(), QStringLiteral("1.0"));
  Escolhe(f_.ComboBox2, QStringLiteral("Reinf Bar - A400"));
  EXPECT_EQ(f_.Edit11->text(), QStringLiteral("348.0"));

  EscolheFuncao(QStringLiteral("Steel Column"));
  // A steel function locks the concrete class and grade boxes and clears the steel grade value.
  EXPECT_FALSE(f_.ComboBox3->isEnabled());
  EXPECT_FALSE(f_.Edit12->isEnabled());
  EXPECT_TRUE(f_.Edit11->text().isEmpty());
  ASSERT_EQ(f_.ComboBox2->count(), 3);
  Escolhe(f_.ComboBox2, QStringLiteral("Steel - S275"));
  EXPECT_EQ(f_.Edit11->text(), QStringLiteral("255.0"));
  f_.ComboBox1Exit();
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("200.0"));
  // Typing into the function box clears it.
  f_.ComboBox1->lineEdit()->setText(QStringLiteral("Ste"));
  // A partial function name is cleared by the change handler.
  f_.ComboBox1Change();
  EXPECT_TRUE(f_.ComboBox1->currentText().isEmpty());
}

// Choosing a function of another material fills E, G and the unit weight at once
// and says so; another function of the same material keeps the user's values and
// grades. Bars drawn without properties open on blank fields with the concrete
// defaults, not on the values of the dialog's last use.
TEST_F(Geometria, FuncaoEMaterialDaoEGEPeso) {
  f_.FormActivate();
  struct Caso {
    const char *funcao, *E, *G, *peso;
    bool outroMaterial;
  };
  // After activation no function is set, so RC Column comes from no material and gets concrete's
  // values; RC Beam keeps them; Steel Beam changes material; Steel Column keeps it.
  const Caso casos[] = {{"RC Column", "32.000", "12.000", "25.0", true},
                        {"RC Beam", "30", "13", "24", false},
                        {"Steel Beam", "200.0", "80.0", "78.5", true},
                        {"Steel Column", "30", "13", "24", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.funcao);
    const bool rc = QString(c.funcao).startsWith("RC");
    // Only a concrete function coming from another material asks the Rd question.
    if (rc && c.outroMaterial) caixas_.RespondePergunta(RespostaCaixa::Cancel);  // Rd
    f_.Edit7->setText(QStringLiteral("30"));
    f_.Edit8->setText(QStringLiteral("13"));
    f_.Edit10->setText(QStringLiteral("24"));
    if (!c.outroMaterial) Escolhe(rc ? f_.ComboBox3 : f_.ComboBox2, rc ? "C25:30-16.7" : "Steel - S275");
    const QString grau = f_.ComboBox2->currentText(), classe = f_.ComboBox3->currentText();
    if (!c.outroMaterial)
      for (QLineEdit* e : {f_.Edit7, f_.Edit8, f_.Edit10}) e->setText(e == f_.Edit7 ? "30" : e == f_.Edit8 ? "13" : "24");
    EscolheFuncao(QLatin1String(c.funcao));
    EXPECT_EQ(f_.Edit7->text(), QLatin1String(c.E));
    EXPECT_EQ(f_.Edit8->text(), QLatin1String(c.G));
    EXPECT_EQ(f_.Edit10->text(), QLatin1String(c.peso));
    // The last line of the help list says what Ok will write.
    const QString linha = f_.ListBox1->item(f_.ListBox1->count() - 1)->text();
    if (c.outroMaterial) {
      EXPECT_EQ(linha, QString(c.funcao) + ": E " + c.E + ", G " + c.G + ", g " + c.peso +
                           " of its material and no grade: choose the grades; Ok writes the values shown.");
    } else {
      EXPECT_EQ(f_.ComboBox2->currentText(), grau);
      EXPECT_EQ(f_.ComboBox3->currentText(), classe);
      EXPECT_EQ(linha, QString(c.funcao) + ": Ok writes the grades, E, G and g shown.");
    }
  }
  // A structural steel grade is the member's material.
  f_.Edit7->setText(QStringLiteral("30.000"));
  f_.ComboBox2->setCurrentIndex(-1);
  Escolhe(f_.ComboBox2, QStringLiteral("Steel - S275"));
  // Choosing S275 sets steel's E even when a concrete value is shown.
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("200.0"));
  // A concrete class gives its own E and G, and concrete's weight.
  caixas_.RespondePergunta(RespostaCaixa::Cancel);
  EscolheFuncao(QStringLiteral("RC Beam"));
  f_.Edit10->setText(QStringLiteral("1"));
  Escolhe(f_.ComboBox3, QStringLiteral("C25:30-16.7"));
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("30.000"));
  // The class writes its E and concrete's weight over the 1 just typed.
  EXPECT_EQ(f_.Edit10->text(), QStringLiteral("25.0"));

  // Used on a steel bar, then opened on a bar as drawn.
  Aponta aco = JuntaBarra({0, 0, 0}, {0, 0, 3}, 0.3, "Steel Column");
  aco->Int[7] = 200.0;
  Selecciona(aco);
  f_.FormActivate();
  ASSERT_EQ(f_.Edit2->text(), TextosDaBarra(*aco).Edit[2]);
  ReiniciaEstadoWorkspace();
  // A bar drawn without properties: zero width, zero height and no function.
  Aponta nua = JuntaBarra({5, 0, 0}, {5, 0, 3}, 0.0, "");
  nua->Int[3] = 0.0;
  Selecciona(nua);
  f_.FormActivate();
  Apontar branco;
  branco.Tipos = Elmnt;
  const TextosGeometria t = TextosDaBarra(branco);
  for (int k : {1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 16, 17})
    EXPECT_EQ(f_.Edit(k)->text(), t.Edit[k]) << k;
  EXPECT_EQ(f_.Edit7->text(), QStringLiteral("32.000"));
  EXPECT_EQ(f_.Edit8->text(), QStringLiteral("12.000"));
  EXPECT_EQ(f_.Edit10->text(), QStringLiteral("25.0"));
  EXPECT_TRUE(f_.ComboBox1->currentText().isEmpty());
}

TEST_F(Geometria, SeccaoDoCatalogoVoltaAoReabrir) {
  // Angles, tubes and HEB, one row each, saved and reopened in turn from a fresh workspace.
  for (const char* const* caso : {(const char* const[]){"HEB", "HEB-200"}, (const char* const[]){"DN-TUBE", "DN-21.3x3.2"},
                                  (const char* const[]){"LNP-Le", "LNP-45x45x4.5"}}) {
    ReiniciaEstadoWorkspace();
    Aponta barra = JuntaBarra({0, 0, 0}, {0, 0, 3}, 0.3);
    Selecciona(barra);
    f_.FormActivate();
    Escolhe(f_.ComboBox4, QLatin1String(caso[0]));
    Escolhe(f_.ComboBox5, QLatin1String(caso[1]));
    EscolheFuncao(QStringLiteral("Steel Column"));
    f_.Edit15->setText(QStringLiteral("3"));
    caixas_.RespondePergunta(RespostaCaixa::Ok);
    f_.OkButtonClick();
    ASSERT_TRUE(caixas_.Mensagens().isEmpty()) << caixas_.Mensagens().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(barra->Texto[4], "3");
    EXPECT_EQ(barra->Texto[2], "Steel Column");
    // Reopened with another family showing: the bar's own section comes back.
    Escolhe(f_.ComboBox4, QStringLiteral("IPE"));
    f_.FormActivate();
    EXPECT_EQ(f_.ComboBox4->currentText(), QLatin1String(caso[0]));
    EXPECT_EQ(f_.ComboBox5->currentText(), QLatin1String(caso[1]));
    // The area box shows the bar's stored area with 6 decimals.
    EXPECT_EQ(f_.Edit4->text(), FormataDecimais(barra->Int[4], 6));
  }
}

TEST_F(Geometria, Gravadores) {
  Aponta barra = JuntaBarra({0, 0, 0}, {4, 0, 0}, 0.30);
  Selecciona(barra);
  f_.FormActivate();
  EscolheFuncao(QStringLiteral("Steel Beam"));
  // Story 3.5 and an empty story block "Ok" after its question.
  for (const char* piso : {"3.5", ""}) {
    caixas_.Limpa();
    f_.Edit15->setText(QLatin1String(piso));
    caixas_.RespondePergunta(RespostaCaixa::Ok);
    f_.OkButtonClick();
    EXPECT_EQ(caixas_.Mensagens(),
              QStringList{QString::fromUtf8("Introduza um numero inteiro para a Designa\u00e7ao (Piso ou como Refer\u00eancia)!")});
  }
  // "C25" typed into the concrete grade: refused, nothing written.
  caixas_.Limpa();
  f_.Edit15->setText(QStringLiteral("4"));
  f_.Edit12->setText(QStringLiteral("C25"));
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.OkButtonClick();
  ASSERT_EQ(caixas_.Mensagens().size(), 1);
  EXPECT_TRUE(caixas_.Mensagens()[0].contains(QStringLiteral("Concrete, grade [Mpa]")));
  // The refused grade stops Ok before any field reaches the bar, the story included.
  EXPECT_TRUE(barra->Texto[4].empty());

  // "Save Structure": validation before the question, so no question is asked.
  caixas_.Limpa();
  f_.Edit12->clear();
  f_.Edit15->setText(QStringLiteral("x"));
  f_.GravEstruButtonClick();
  // Save Structure validates first, so the bad story gives one message and no question.
  ASSERT_EQ(caixas_.Chamadas().size(), 1u);
  EXPECT_EQ(caixas_.Chamadas()[0].tipo, ChamadaCaixa::Mensagem);
  // "DG": the question first, then the validation.
  caixas_.Limpa();
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.DgButtonClick();
  // DG asks first, then refuses the story.
  ASSERT_EQ(caixas_.Chamadas().size(), 2u);
  EXPECT_EQ(caixas_.Chamadas()[0].tipo, ChamadaCaixa::Pergunta);
  EXPECT_EQ(caixas_.Chamadas()[1].texto, QStringLiteral("Choose an integer number for Description (Story or a reference)!"));
  // "DG" answered OK with a whole number writes the story only.
  f_.Edit15->setText(QStringLiteral("-2"));
  f_.Edit2->setText(QStringLiteral("0.9"));
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.DgButtonClick();
  EXPECT_EQ(barra->Texto[4], "-2");
  // DG writes the story only; the width typed as 0.9 is not stored.
  EXPECT_EQ(barra->Int[2], 0.30);
  // "Save Properties" answered Cancel reloads the dialog from the bar.
  caixas_.RespondePergunta(RespostaCaixa::Cancel);
  f_.GravPropButtonClick();
  // Cancel reloads the boxes from the bar, whose width is still 0.30.
  EXPECT_EQ(f_.Edit2->text(), QStringLiteral("0.300"));
  // ... and answered OK writes the section.
  f_.Edit2->setText(QStringLiteral("0.45"));
  caixas_.RespondePergunta(RespostaCaixa::Ok);
  f_.GravPropButtonClick();
  EXPECT_EQ(barra->Int[2], 0.45);
  // Saving properties writes the width and keeps the story DG wrote.
  EXPECT_EQ(barra->Texto[4], "-2");
  // "Ok" answered Cancel closes without writing.
  f_.show();
  f_.Edit2->setText(QStringLiteral("0.6"));
  caixas_.RespondePergunta(RespostaCaixa::Cancel);
  f_.OkButtonClick();
  EXPECT_TRUE(f_.isHidden());
  EXPECT_EQ(barra->Int[2], 0.45);
}

TEST_F(Geometria, CalcularLEInfo) {
  Selecciona(JuntaBarra({0, 0, 0}, {3, 4, 0}, 0.3));
  f_.FormActivate();
  f_.CalculateLClick();
  // The bar runs from (0,0,0) to (3,4,0), so both length boxes get 5.000.
  EXPECT_EQ(f_.Edit16->text(), QStringLiteral("5.000"));
  EXPECT_EQ(f_.Edit17->text(), QStringLiteral("5.000"));
  EXPECT_FALSE(Visivel(f_.Image11));
  f_.InfoClick();
  EXPECT_TRUE(Visivel(f_.Image11));
  // Info toggles Image11: shown by the first click, hidden by the second.
  f_.InfoClick();
  EXPECT_FALSE(Visivel(f_.Image11));
}

