// The ten edit tools and the command box: switching, refusals and hints, right
// presses on nodes, typed points with Enter, Esc, keywords, typed bars and the
// floor-load node pick.
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "support/ListaTeste.h"
#include "analysis/core/ComandosAnalise.h"
#include "analysis/core/EstadoAnalise.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Geometria.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/Desfazer.h"
#include "workspace/core/Edicao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/Glifos.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/core/Rato.h"
#include "workspace/ui/Ferramentas.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {
bool Perto(const Ponto& a, const Ponto& b) {
  return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9 && std::fabs(a.z - b.z) < 1e-9;
}

// Start view (angles 0), 40 pixels per metre: pixel column = 200 + 40 y, row = 200 - 40 z.
class Ferramentas : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelaPrincipal();
    MostraDicas = false;
    Form1->Image1->setToolTip(QString());
    EscalaDesenho = 40.0;
    Form1->Dispoe(877, 809);  // an 800 x 600 view
  }
  void TearDown() override {
    SoltaFerramentaLaje() = nullptr;
    RepoeJanelas();
  }

  static Aponta Acrescenta(Def_Car tipo, Ponto a, Ponto b, const char* nome = "") {
    Apontar r = RegistoModelo(tipo, a, b, nome);
    if (tipo == Apoio) r.Int[1] = r.Int[2] = r.Int[3] = 1;
    ++NivelDesfazer;
    InsertPontos(ListaModelo, &r, NivelDesfazer, false);
    return FimListaModelo->Last;
  }
  static void Selecciona(Ponto a, Ponto b) {
    FimListaSeleccao = AcrescentaNoFim(FimListaSeleccao, RegistoModelo(Elmnt, a, b));
  }
  static std::vector<Apontar> Registos(Aponta l) {
    std::vector<Apontar> v;
    for (Aponta p = l; p && p->Next; p = p->Next) v.push_back(*p);
    return v;
  }
  static bool Tem(Def_Car tipo, Ponto a, Ponto b) {
    for (const Apontar& r : Registos(ListaModelo))
      if (r.Tipos == tipo && Perto(r.Pontos1, a) && Perto(r.Pontos2, b)) return true;
    return false;
  }
  // A fresh model of these bars, the first one selected, and Move on.
  static void MoveSobre(std::initializer_list<std::pair<Ponto, Ponto>> barras) {
    EsvaziaModelo();
    ReiniciaDesfazer();
    ReiniciaEstadoEdicao();
    for (const auto& [a, b] : barras) Acrescenta(Elmnt, a, b);
    LimpaSeleccao();
    Selecciona(barras.begin()->first, barras.begin()->second);
    Form1->ProjectaPontos();
    Form1->MoveButtonClick();
  }
  static void DireitoEm(int x, int y) { Form1->Image1MouseDown(Qt::RightButton, {}, x, y); }
  static void Tecla(QChar k) { Form1->ComboBox1KeyPress(Form1->ComboBox1, k); }
  static void Escreve(const QString& t) {
    Form1->ComboBox1->setEditText(t);
    Tecla(QChar(13));
  }
  static QStringList Historico() {
    QStringList l;
    for (int i = 0; i < Form1->ComboBox1->count(); ++i) l << Form1->ComboBox1->itemText(i);
    return l;
  }
  static QString Caixa() { return Form1->ComboBox1->currentText(); }
};

TEST_F(Ferramentas, AnotherToolOnRefusesWithTheToolsOwnTextAndKeepsBoth) {
  struct Caso {
    QToolButton* ligado;
    void (TForm1::*clique)(QObject*);
    QToolButton* clicado;
    const char* texto;
  };
  const Caso casos[] = {
      {Form1->MoveButton, &TForm1::CopyButtonClick, Form1->CopyButton, "Remove Button Selected!"},
      {Form1->CopyButton, &TForm1::MoveButtonClick, Form1->MoveButton, "Remove Selected Button!"},
      {Form1->EraseButton, &TForm1::PontuaisButtonClick, Form1->PontuaisButton, "Remove button selected!"},
      {Form1->ElemntButton, &TForm1::ApoioButtonClick, Form1->ApoioButton, "Remove Selected Button!"},
      {Form1->DistanceButton, &TForm1::ElemntButtonClick, Form1->ElemntButton, "Remove Selected Button!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    for (QToolButton* b : BotoesFerramenta()) DefineFlat(b, false);
    DefineFlat(c.ligado, true);
    CaixasTeste cx;
    (Form1->*c.clique)(c.clicado);
    EXPECT_EQ(cx.Mensagens(), QStringList{c.texto});
    EXPECT_EQ(cx.Chamadas().at(0).icone, IconeCaixa::Erro);
    EXPECT_TRUE(Flat(c.ligado));
    EXPECT_FALSE(Flat(c.clicado));
  }
}

TEST_F(Ferramentas, TheActiveToolsButtonSwitchesItOffAndCopyOffEmptiesTheSelection) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});
  Selecciona({0, 0, 0}, {0, 1, 0});
  Form1->ComboBox1->setEditText("1,2,3");
  Form1->MoveButtonClick();
  EXPECT_TRUE(Flat(Form1->MoveButton));
  EXPECT_TRUE(Form1->BotaoSeleccionado());
  EXPECT_EQ(Caixa(), "");
  PontoBaseDado = SegundoPontoDado = true;
  Form1->MoveButtonClick();
  EXPECT_FALSE(Flat(Form1->MoveButton));
  EXPECT_FALSE(Form1->BotaoSeleccionado());
  EXPECT_FALSE(PontoBaseDado);
  EXPECT_FALSE(SegundoPontoDado);
  EXPECT_FALSE(ListaVazia(ListaSeleccao));  // Move off keeps the selection

  Form1->CopyButtonClick();
  Form1->CopyButtonClick();
  EXPECT_FALSE(Flat(Form1->CopyButton));
  EXPECT_TRUE(ListaVazia(ListaSeleccao));

  // Erase and Insert Node leave the point flags alone.
  PontoBaseDado = true;
  Form1->EraseButtonClick();
  Form1->EraseButtonClick();
  Form1->InsertButtonClick();
  EXPECT_TRUE(PontoBaseDado);
}

TEST_F(Ferramentas, HintsFollowTheToolOnlyWhileHintsAreOn) {
  Form1->EraseButtonClick();
  EXPECT_EQ(Form1->Image1->toolTip(), "");
  Form1->EraseButtonClick();

  MostraDicas = true;
  Form1->EraseButtonClick();
  EXPECT_EQ(Form1->Image1->toolTip(), "Select Elements and Press Enter or Mouse Right Button");
  EXPECT_EQ(Form1->Image1->toolTipDuration(), 5000);
  Form1->EraseButtonClick();
  EXPECT_EQ(Form1->Image1->toolTip(), "");
  Form1->PontuaisButtonClick();
  EXPECT_EQ(Form1->Image1->toolTip(), "Click On Mouse Right Button on One Node");
}

TEST_F(Ferramentas, CopyByRightClicksOnNodesCopiesFromEachLastTargetAndStaysOn) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});  // the copied bar: nodes at (200,200), (240,200)
  Acrescenta(Elmnt, {0, 3, 0}, {0, 3, 2});  // nodes B at (320,200), C at (320,120)
  Selecciona({0, 0, 0}, {0, 1, 0});
  Form1->ProjectaPontos();
  Form1->CopyButtonClick();
  DireitoEm(200, 200);  // A
  EXPECT_EQ(Caixa(), "0.000,0.000,0.000");
  EXPECT_TRUE(PontoBaseDado);
  DireitoEm(320, 200);  // B: one copy by B - A
  DireitoEm(320, 120);  // C: one more, displaced by C - B from the last copy
  EXPECT_TRUE(Tem(Elmnt, {0, 3, 0}, {0, 4, 0}));
  EXPECT_TRUE(Tem(Elmnt, {0, 3, 2}, {0, 4, 2}));
  EXPECT_EQ(Registos(ListaModelo).size(), 4u);
  EXPECT_TRUE(Flat(Form1->CopyButton));
  EXPECT_FALSE(Form1->AutoPopup);
}

TEST_F(Ferramentas, TypedCopyMakesOneCopyAndSwitchesOff) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});
  Selecciona({0, 0, 0}, {0, 1, 0});
  Form1->CopyButtonClick();
  Escreve("0,0,0");
  EXPECT_EQ(Caixa(), "0,0,0");  // the first point stays in the box to be edited
  EXPECT_EQ(Form1->ComboBox1->lineEdit()->selectedText(), "0,0,0");  // and typing replaces it
  Escreve("0,5,1");
  EXPECT_TRUE(Tem(Elmnt, {0, 5, 1}, {0, 6, 1}));
  EXPECT_EQ(Registos(ListaModelo).size(), 2u);
  EXPECT_FALSE(Flat(Form1->CopyButton));
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
}

TEST_F(Ferramentas, MoveByClicksIsOneUndoGroupAndTypedIsTwo) {
  for (bool teclado : {false, true}) {
    SCOPED_TRACE(teclado ? "typed" : "clicked");
    MoveSobre({{{0, 0, 0}, {0, 1, 0}}, {{0, 3, 0}, {0, 3, 2}}});
    if (teclado) {
      Escreve("0,0,0");
      Escreve("0,3,0");
    } else {
      DireitoEm(200, 200);
      DireitoEm(320, 200);
    }
    EXPECT_FALSE(Flat(Form1->MoveButton));
    EXPECT_TRUE(ListaVazia(ListaSeleccao));
    EXPECT_FALSE(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Tem(Elmnt, {0, 3, 0}, {0, 4, 0}));
    Form1->UndoButtonClick();
    if (teclado) {  // first the insertion goes, then the deletion
      EXPECT_FALSE(Tem(Elmnt, {0, 3, 0}, {0, 4, 0}));
      EXPECT_FALSE(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}));
      Form1->UndoButtonClick();
    }
    EXPECT_TRUE(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(Tem(Elmnt, {0, 3, 0}, {0, 4, 0}));
    EXPECT_EQ(Registos(ListaModelo).size(), 2u);
  }
}

// A second point that would carry the bar to infinity is refused with the
// command's box; Move keeps waiting and a sound point then ends it as usual.
TEST_F(Ferramentas, AMoveToAnOverflowingPointIsRefusedAndWaitsForAnother) {
  for (bool teclado : {false, true}) {
    SCOPED_TRACE(teclado ? "typed" : "clicked");
    MoveSobre({{{0, 0, 0}, {0, 1, 0}}});
    auto ponto = [&](const char* t) {
      if (teclado) {
        Escreve(t);
      } else {
        Form1->ComboBox1->setEditText(t);
        DireitoEm(600, 500);  // blank: the box's point is taken
      }
    };
    ponto("-1e308,0,0");
    const int nivel = NivelDesfazer;
    {
      CaixasTeste cx;
      ponto("1e308,0,0");  // displacement 2e308
      EXPECT_EQ(cx.Mensagens(), QStringList{"Value Error!"});
      EXPECT_EQ(cx.Chamadas().at(0).titulo, "Move");
    }
    EXPECT_TRUE(Flat(Form1->MoveButton));
    EXPECT_EQ(NivelDesfazer, nivel);
    EXPECT_TRUE(Registos(ListaModelo).empty());  // the first point took the bar out
    ponto("-1e308,3,0");
    EXPECT_FALSE(Flat(Form1->MoveButton));
    EXPECT_TRUE(Tem(Elmnt, {0, 3, 0}, {0, 4, 0}));
    Form1->UndoButtonClick();
    if (teclado) Form1->UndoButtonClick();
    EXPECT_TRUE(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(Registos(ListaModelo).size(), 1u);
  }
}

TEST_F(Ferramentas, DistanceMeasuresBetweenTwoRightClicksOrFromTheBoxsLastPoint) {
  Acrescenta(Elmnt, {0, 0, 0}, {3, 4, 0});  // ends at pixels (200,200) and (360,200)
  Form1->ProjectaPontos();
  Form1->DistanceButtonClick();
  DireitoEm(200, 200);
  DireitoEm(360, 200);
  // The result is said in the message list and kept in the history; the box is
  // left empty for the next entry.
  EXPECT_EQ(Caixa(), "");
  EXPECT_EQ(Historico().value(0), "5.000");
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            "Distance from 0.000,0.000,0.000 to 3.000,4.000,0.000: 5.000");
  EXPECT_FALSE(Flat(Form1->DistanceButton));

  // A press beside the nodes uses the point the box still holds.
  Form1->DistanceButtonClick();
  DireitoEm(200, 200);
  ASSERT_EQ(Form1->Image1->Imagem().pixel(600, 500), qRgb(255, 255, 255));
  DireitoEm(600, 500);
  EXPECT_EQ(Historico().value(0), "0.000");

  // Typed points measure too (|(2,3,7) - (1,1,1)| = sqrt(1 + 4 + 36) = 6.403); the
  // first stays selected in the box so that the second replaces it, and what is
  // typed next starts a new entry.
  Form1->DistanceButtonClick();
  Escreve("1,1,1");
  EXPECT_EQ(Caixa(), "1,1,1");
  EXPECT_TRUE(Form1->ComboBox1->lineEdit()->hasSelectedText());
  Escreve("2,3,7");
  EXPECT_FALSE(Flat(Form1->DistanceButton));
  EXPECT_EQ(Caixa(), "");
  EXPECT_EQ(Historico().mid(0, 2), (QStringList{"6.403", "2,3,7"}));
  EXPECT_EQ(Form1->ListBox1->item(Form1->ListBox1->count() - 1)->text(),
            "Distance from 1.000,1.000,1.000 to 2.000,3.000,7.000: 6.403");
}

// A typed text that is no point, no keyword and meets no tool is said to be unknown.
TEST_F(Ferramentas, AnUnknownTypedCommandIsSaid) {
  Form1->ListBox1->clear();
  Escreve("rotate90");
  ASSERT_EQ(Form1->ListBox1->count(), 1);
  EXPECT_EQ(Form1->ListBox1->item(0)->text(), "Unknown command: rotate90");
  EXPECT_EQ(Historico().value(0), "rotate90");
  // A keyword or a point is no unknown command.
  Form1->ListBox1->clear();
  Escreve("1,2,3");
  EXPECT_EQ(Form1->ListBox1->count(), 0);
}

// After a dialog hands the window back, Esc empties the selection wherever the
// focus went (the window itself, a toolbar button), not only in the command box.
TEST_F(Ferramentas, EscAfterADialogEmptiesTheSelection) {
  Acrescenta(Elmnt, {0, 0, 0}, {3, 0, 0});
  Selecciona({0, 0, 0}, {3, 0, 0});
  AbreJanelaA(Form2);
  FechaGeometria();
  ASSERT_FALSE(ListaVazia(ListaSeleccao));
  for (QWidget* alvo : std::initializer_list<QWidget*>{Form1, Form1->EraseButton}) {
    Selecciona({0, 0, 0}, {3, 0, 0});
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(alvo, &esc);
    EXPECT_TRUE(ListaVazia(ListaSeleccao)) << alvo->objectName().toStdString();
  }
}

TEST_F(Ferramentas, ARightPressWithoutAPointIsRefusedAndWithoutAToolOpensTheMenu) {
  Form1->ProjectaPontos();
  DireitoEm(600, 500);
  EXPECT_TRUE(Form1->AutoPopup);

  Form1->DistanceButtonClick();
  CaixasTeste cx;
  DireitoEm(600, 500);
  EXPECT_EQ(cx.Mensagens(), QStringList{"Insert a point"});
  EXPECT_FALSE(Form1->AutoPopup);
  EXPECT_TRUE(Flat(Form1->DistanceButton));
  EXPECT_FALSE(PontoBaseDado);
}

TEST_F(Ferramentas, InsertNodeAndRotateStayOnUntilTheyGetANumber) {
  Acrescenta(Elmnt, {0, 0, 0}, {4, 0, 0});
  struct Caso {
    void (TForm1::*clique)(QObject*);
    QToolButton* botao;
    const char* titulo;
    const char* prompt;
  };
  for (const Caso& c : {Caso{&TForm1::InsertButtonClick, Form1->InsertButton, "Distance ?",
                             "Insert the distance from joint :"},
                        Caso{&TForm1::RotateButtonClick, Form1->RotateButton, "Angle ?", "Insert the angle :"}}) {
    SCOPED_TRACE(c.titulo);
    LimpaSeleccao();
    Selecciona({0, 0, 0}, {4, 0, 0});
    (Form1->*c.clique)(nullptr);
    CaixasTeste cx;
    for (std::optional<QString> resposta : {std::optional<QString>("x"), std::optional<QString>(),
                                            std::optional<QString>("nan")}) {
      cx.RespondeEntrada(resposta);
      Form1->ComboBox1->setEditText("4,0,0");
      Form1->AccionaButton(0, 0, 0, 0, 0);
      EXPECT_TRUE(Flat(c.botao));
    }
    EXPECT_EQ(cx.Chamadas().at(0).titulo, c.titulo);
    EXPECT_EQ(cx.Chamadas().at(0).texto, c.prompt);
    EXPECT_EQ(cx.Chamadas().at(0).defeito, "1");
    EXPECT_EQ(Registos(ListaModelo).size(), 1u);
    (Form1->*c.clique)(nullptr);
  }

  // A number: the bar is split 1 m from the picked end and the tool goes off.
  Selecciona({0, 0, 0}, {4, 0, 0});
  Form1->InsertButtonClick();
  CaixasTeste cx;
  cx.RespondeEntrada(QString("1"));
  Escreve("4,0,0");
  EXPECT_FALSE(Flat(Form1->InsertButton));
  EXPECT_TRUE(Tem(Elmnt, {0, 0, 0}, {3, 0, 0}));
  EXPECT_TRUE(Tem(Elmnt, {3, 0, 0}, {4, 0, 0}));
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
}

TEST_F(Ferramentas, EraseAsksWhetherToTakeTheRestAndActsOnClickOrEnter) {
  struct Caso {
    bool teclado;
    RespostaCaixa resposta;
    const char* pergunta;
    bool cargaFica;  // nothing goes on Cancel
  };
  for (const Caso& c : {Caso{false, RespostaCaixa::Ok, "Erase elements and others?", false},
                        Caso{true, RespostaCaixa::Ok, "Erase elemnts and others?", false},
                        Caso{false, RespostaCaixa::Cancel, "Erase elements and others?", true},
                        Caso{true, RespostaCaixa::Cancel, "Erase elemnts and others?", true}}) {
    SCOPED_TRACE(c.pergunta);
    EsvaziaModelo();
    Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});
    Acrescenta(Cargas, {0, 0, 0}, {0, 1, 0}, "Q1");
    LimpaSeleccao();
    Selecciona({0, 0, 0}, {0, 1, 0});
    Form1->EraseButtonClick();
    CaixasTeste cx;
    cx.RespondePergunta(c.resposta);
    if (c.teclado)
      Tecla(QChar(13));
    else
      DireitoEm(600, 500);  // anywhere
    EXPECT_EQ(cx.Chamadas().at(0).texto, c.pergunta);
    // Cancel leaves the model, and the selection, as they were.
    const bool cancelado = c.resposta == RespostaCaixa::Cancel;
    EXPECT_EQ(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}), cancelado);
    EXPECT_EQ(Tem(Cargas, {0, 0, 0}, {0, 1, 0}), c.cargaFica);
    EXPECT_FALSE(Flat(Form1->EraseButton));
    EXPECT_EQ(ListaVazia(ListaSeleccao), !cancelado);
  }
}

TEST_F(Ferramentas, TypedPointsDrawABarWithTheInsertTool) {
  Form1->ElemntButtonClick();
  Escreve("1,0,0");
  EXPECT_EQ(Historico(), (QStringList{"Insert second point", "1,0,0"}));
  EXPECT_EQ(Caixa(), "");
  ASSERT_EQ(Registos(ListaModelo).size(), 1u);
  EXPECT_TRUE(Tem(Elmnt, {1, 0, 0}, {0, 0, 0}));
  EXPECT_TRUE(ElementoIniciado);

  Escreve("1,0,3");
  EXPECT_EQ(Historico().mid(0, 2), (QStringList{"Element inserted", "1,0,3"}));
  EXPECT_TRUE(Tem(Elmnt, {1, 0, 0}, {1, 0, 3}));
  EXPECT_FALSE(ElementoIniciado);
  EXPECT_TRUE(Perto(UltimoDesfazer()->Pontos2, Ponto{1, 0, 3}));  // the journal follows
  EXPECT_TRUE(Flat(Form1->ElemntButton));

  // A largest difference of exactly 0.001 is only filed.
  Escreve("5,0,0");
  Escreve("5,0,0.001");
  EXPECT_EQ(Historico().at(0), "5,0,0.001");
  EXPECT_TRUE(ElementoIniciado);

  // Within 0.001 on every coordinate: the bar goes and Insert switches off.
  Escreve("5,0,0.0005");
  EXPECT_EQ(Registos(ListaModelo).size(), 1u);
  EXPECT_FALSE(Flat(Form1->ElemntButton));
  EXPECT_FALSE(ElementoIniciado);
  EXPECT_TRUE(ModoSeleccao);
}

// Each typed pair, and each mouse bar finished by a typed point, is a bar of its
// own: the model and the undo journal hold exactly these bars, one group each.
TEST_F(Ferramentas, TypedChainsMakeOneBarPerPair) {
  using Barra = std::pair<Ponto, Ponto>;
  auto confere = [](const std::vector<Barra>& barras) {
    const std::vector<Apontar> modelo = Registos(ListaModelo);
    std::vector<const RegistoDesfazer*> diario;
    for (const RegistoDesfazer* j = ListaDesfazer; j && j->Next; j = j->Next) diario.push_back(j);
    ASSERT_EQ(modelo.size(), barras.size());
    ASSERT_EQ(diario.size(), barras.size());
    for (size_t i = 0; i < barras.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(Perto(modelo[i].Pontos1, barras[i].first) && Perto(modelo[i].Pontos2, barras[i].second));
      EXPECT_EQ(diario[i]->Operacao, OperacaoInserido);
      EXPECT_TRUE(Perto(diario[i]->Pontos1, barras[i].first) && Perto(diario[i]->Pontos2, barras[i].second));
      EXPECT_EQ(diario[i]->NumUndo, diario[0]->NumUndo + static_cast<int>(i));
    }
  };

  Form1->ElemntButtonClick();
  for (const char* t : {"1,0,0", "1,0,3", "5,0,0", "5,0,3", "9,0,0", "9,0,3"}) Escreve(t);
  const std::vector<Barra> tres{{{1, 0, 0}, {1, 0, 3}}, {{5, 0, 0}, {5, 0, 3}}, {{9, 0, 0}, {9, 0, 3}}};
  confere(tres);
  // A fourth bar cancelled at its own start takes nothing else with it.
  Escreve("1,0,0");
  Escreve("1,0,0.0005");
  EXPECT_FALSE(Flat(Form1->ElemntButton));
  confere(tres);
  Form1->UndoButtonClick();  // the last bar alone goes
  confere({tres[0], tres[1]});

  // Mouse, then typed, then mouse: pixel column 200 + 40 y, row 200 - 40 z.
  RecomecaJanelaPrincipal();
  EscalaDesenho = 40.0;
  Form1->Dispoe(877, 809);
  Form1->ProjectaPontos();
  Form1->ElemntButtonClick();
  Form1->Image1MouseDown(Qt::LeftButton, {}, 240, 200);  // (0, 1, 0)
  Escreve("0,5,0");                                       // finishes the mouse bar
  Escreve("0,5,3");
  Escreve("0,1,3");
  Form1->Image1MouseDown(Qt::LeftButton, {}, 440, 200);  // (0, 6, 0): a new bar, not a move
  Form1->Image1MouseDown(Qt::LeftButton, {}, 440, 80);   // (0, 6, 3) ends it and starts the next
  Tecla(QChar(27));                                       // which goes
  confere({{{0, 1, 0}, {0, 5, 0}}, {{0, 5, 3}, {0, 1, 3}}, {{0, 6, 0}, {0, 6, 3}}});
}

// Typing after a click replaces the clicked node; an entry that is no point is told
// and stays to be mended (the next point is still the bar's second end); a bar whose
// second end is not given yet is neither saved nor analysed.
TEST_F(Ferramentas, TypedEntriesNeverShiftOrInventAPoint) {
  CaixasTeste caixas;
  Acrescenta(Elmnt, {0, 1, 0}, {0, 1, 3});
  Form1->ProjectaPontos();
  Form1->Image1MouseDown(Qt::LeftButton, {}, 240, 200);  // on the node (0, 1, 0)
  ASSERT_EQ(Caixa(), TextoPonto({0, 1, 0}));
  EXPECT_EQ(Form1->ComboBox1->lineEdit()->selectedText(), Caixa());
  QKeyEvent cinco(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
  QApplication::sendEvent(Form1->ComboBox1->lineEdit(), &cinco);
  EXPECT_EQ(Caixa(), "5");

  Form1->ElemntButtonClick();
  Escreve("1,0,0");
  Escreve("4.000,0.000,8,0,03.000");
  EXPECT_EQ(caixas.Mensagens(), QStringList{"Insert a point"});
  EXPECT_EQ(Caixa(), "4.000,0.000,8,0,03.000");
  EXPECT_EQ(Historico().at(0), "Insert second point");
  EXPECT_TRUE(ElementoIniciado);
  Escreve("1,0,3");
  EXPECT_TRUE(Tem(Elmnt, {1, 0, 0}, {1, 0, 3}));
  EXPECT_EQ(Registos(ListaModelo).size(), 2u);

  // A lone first point: the bar to the origin waits for its end, and only the two
  // finished bars are written (header + 2 records) or copied for the analysis.
  Escreve("2,0,0");
  ASSERT_TRUE(ElementoIniciado);
  QTemporaryDir d;
  JanelaDocumento j;
  j.Titulo = TitulosForms[1];
  caixas.RespondeFicheiro(d.filePath("a.trx"));
  ASSERT_TRUE(ComandoGuardarComo(j));
  EXPECT_EQ(QFile(d.filePath("a.trx")).size(), 3 * 360);
  EXPECT_FALSE(AlteracoesPorGuardar());
  CopiaEstrutura();
  EXPECT_EQ(ContaElementos(ListaCalculo), 2);
  // Finished, the bar is part of the document again.
  Escreve("2,0,3");
  EXPECT_TRUE(Tem(Elmnt, {2, 0, 0}, {2, 0, 3}));
  EXPECT_TRUE(AlteracoesPorGuardar());
}

// Restart empties the selection with the model: a later Erase finds nothing picked
// and leaves a bar drawn afresh on the old one's ends.
TEST_F(Ferramentas, RestartEmptiesTheSelectionSoEraseTakesNothing) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});
  Selecciona({0, 0, 0}, {0, 1, 0});
  {
    CaixasTeste cx;
    cx.RespondePergunta(RespostaCaixa::No);  // the unsaved bar goes
    Form1->Reiniciar->trigger();
  }
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  Acrescenta(Elmnt, {0, 0, 0}, {0, 1, 0});
  const int nivel = NivelDesfazer;
  Form1->EraseButtonClick();
  CaixasTeste cx;
  cx.RespondePergunta(RespostaCaixa::Ok);
  Tecla(QChar(13));
  EXPECT_TRUE(Tem(Elmnt, {0, 0, 0}, {0, 1, 0}));
  EXPECT_EQ(NivelDesfazer, nivel);
}

TEST_F(Ferramentas, EscKeepsInsertOnWithoutTheHalfDrawnBar) {
  Form1->ElemntButtonClick();
  Escreve("1,0,0");
  ASSERT_EQ(Registos(ListaModelo).size(), 1u);
  Tecla(QChar(27));
  EXPECT_TRUE(Registos(ListaModelo).empty());
  EXPECT_TRUE(Flat(Form1->ElemntButton));
  EXPECT_FALSE(ElementoIniciado);
  EXPECT_FALSE(ModoSeleccao);
  Escreve("2,0,0");  // starts a new bar
  EXPECT_TRUE(Tem(Elmnt, {2, 0, 0}, {0, 0, 0}));
}

TEST_F(Ferramentas, EscOtherwiseClearsDiagramMessagesSelectionAndBox) {
  TipoDiagrama = 3;
  Form1->ListBox1->addItem("line");
  Selecciona({0, 0, 0}, {0, 1, 0});
  PontoBaseDado = SegundoPontoDado = true;
  BoxActiva = true;
  CantoBox1 = CantoBox2 = QPoint(5, 5);
  Tecla(QChar(27));
  EXPECT_EQ(TipoDiagrama, 0);
  EXPECT_EQ(Form1->ListBox1->count(), 0);
  EXPECT_TRUE(ListaVazia(ListaSeleccao));
  EXPECT_FALSE(PontoBaseDado);
  EXPECT_TRUE(SegundoPontoDado);
  EXPECT_FALSE(BoxActiva);
  EXPECT_EQ(CantoBox2, QPoint(0, 0));
}

TEST_F(Ferramentas, KeywordsAskTheirValueAndGoToTheHistory) {
  CaixasTeste cx;
  cx.RespondeEntrada(QString("20"));
  Escreve("escala");
  ASSERT_EQ(cx.Chamadas().size(), 1u);
  EXPECT_EQ(cx.Chamadas()[0].titulo, "Scale");
  EXPECT_EQ(cx.Chamadas()[0].texto, "Insert Scale :");
  EXPECT_EQ(cx.Chamadas()[0].defeito, "40.000");
  EXPECT_EQ(EscalaDesenho, 20.0);
  EXPECT_EQ(Historico(), QStringList{"escala"});
  EXPECT_EQ(Caixa(), "");

  cx.Limpa();
  cx.RespondeEntrada(QString("0"));
  Escreve("escala");
  EXPECT_EQ(cx.Mensagens(), QStringList{"Value Error!"});
  EXPECT_EQ(EscalaDesenho, 20.0);

  cx.Limpa();
  cx.RespondeEntrada(QString("2.5"));
  Escreve("xoy");
  EXPECT_EQ(Form1->ScrollBar1->value(), 0);
  EXPECT_EQ(Form1->ScrollBar2->value(), -90);
  EXPECT_EQ(cx.Chamadas().at(0).titulo, "XoY Plane");
  EXPECT_EQ(cx.Chamadas().at(0).texto, "Input z :");
  EXPECT_EQ(cx.Chamadas().at(0).defeito, "0");
  EXPECT_EQ(Vista.PlanoZ, 2.5);

  // Turning the view carries the work-plane point along its line of sight; a
  // plane value that is not a number leaves it there.
  cx.Limpa();
  Vista.PlanoZ = 0;
  cx.RespondeEntrada(QString("abc"));
  Escreve("xoz");
  EXPECT_EQ(Form1->ScrollBar1->value(), 90);
  EXPECT_EQ(Form1->ScrollBar2->value(), 0);
  EXPECT_EQ(Vista.PlanoY, 0.0);

  // Only exact keywords: others are filed, and an empty box files nothing.
  cx.Limpa();
  Escreve("Escala");
  Escreve("XOY");
  Escreve("");
  EXPECT_TRUE(cx.Chamadas().empty());
  EXPECT_EQ(Historico(), (QStringList{"XOY", "Escala", "xoz", "xoy", "escala", "escala"}));

  // A plane distance the view's arithmetic cannot carry is refused and the plane stays.
  cx.Limpa();
  Vista.PlanoZ = 2.5;
  cx.RespondeEntrada(QString("1e200"));
  Escreve("xoy");
  EXPECT_EQ(cx.Mensagens(), QStringList{"Value Error!"});
  EXPECT_EQ(Vista.PlanoZ, 2.5);
}

TEST_F(Ferramentas, SupportAndNodeLoadOpenTheirDialogAndGoOff) {
  Form1->ApoioButtonClick();
  Escreve("1,2,3");
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_FALSE(Flat(Form1->ApoioButton));
  RepoeJanelas();

  Form1->PontuaisButtonClick();
  Form1->ComboBox1->setEditText("1,2,3");
  Form1->AccionaButton(0, 0, 0, 0, 0);
  EXPECT_TRUE(Form5->isVisible());
  EXPECT_FALSE(Flat(Form1->PontuaisButton));
}

TEST_F(Ferramentas, SupportOnAFloorEdgeOffersContinuousSupports) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 4, 0});
  Acrescenta(Lajes, {0, 4, 0}, {0, 0, 0}, "L1");  // the same edge, other way round
  Selecciona({0, 0, 0}, {0, 4, 0});
  Form1->ApoioButtonClick();
  CaixasTeste cx;
  cx.RespondePergunta(RespostaCaixa::Cancel);
  Form1->AccionaButton(0, 0, 0, 0, 0);
  ASSERT_EQ(cx.Chamadas().size(), 2u);
  EXPECT_EQ(cx.Chamadas()[0].texto, "Only elements of surface/floor boundary!");
  EXPECT_EQ(cx.Chamadas()[1].texto, "Insert Continous Support of a Floor Selected?");
  EXPECT_FALSE(Form3->isVisible());

  cx.Limpa();
  cx.RespondePergunta(RespostaCaixa::Ok);
  Tecla(QChar(13));
  ASSERT_EQ(cx.Chamadas().size(), 2u);
  EXPECT_EQ(cx.Chamadas()[0].texto, "Only insert continuous support of boundary surface!");
  EXPECT_EQ(cx.Chamadas()[1].texto, "Insert continuous supports of elements from surface selected?");
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_FALSE(Flat(Form1->ApoioButton));
}

TEST_F(Ferramentas, FloorLoadPointMustBeANodeOfThatFloor) {
  Acrescenta(Lajes, {0, 0, 0}, {4, 0, 0}, "L1");
  Acrescenta(Lajes, {4, 0, 0}, {0, 0, 0}, "L1");
  DefineFlat(Form1->LajeButton, true);
  ModoSeleccao = false;
  Form7->ComboBox1->setEditText("L1");
  Form7->Edit11->clear();
  Form7->InsertNoCarga = Form7->ButtonP1 = true;

  CaixasTeste cx;
  Escreve("");
  Escreve("4,0,0.5");
  EXPECT_EQ(cx.Mensagens(), (QStringList{"Insert Node on Edition Box",
                                         "The Node inserted does not contain a Surface Node, please select other!"}));
  EXPECT_TRUE(Form7->InsertNoCarga);

  Escreve("4,0,0");
  EXPECT_EQ(Form7->Edit11->text(), "4,0,0");
  EXPECT_FALSE(Form7->InsertNoCarga);
  EXPECT_FALSE(Form7->ButtonP1);
  EXPECT_TRUE(Form7->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_FALSE(ModoSeleccao);
  EXPECT_EQ(Form7->ComboBox1->currentText(), "L1");

  // Esc abandons a pick.
  RepoeJanelas();
  Form7->InsertNoCarga = Form7->ButtonP2 = true;
  Form7->Edit12->setText("1,1,1");
  cx.Limpa();
  Tecla(QChar(27));
  EXPECT_EQ(cx.Mensagens(), QStringList{"Press Enter to assume the Node!"});
  EXPECT_EQ(Form7->Edit12->text(), "1,1,1");
  EXPECT_FALSE(Form7->InsertNoCarga);
  EXPECT_TRUE(Form7->isVisible());
}

// Floor tool on, the dialog has handed the window back for drawing "Floor 1".
class FerramentaLaje : public Ferramentas {
 protected:
  void SetUp() override {
    Ferramentas::SetUp();
    Acrescenta(Elmnt, {0, 10, 0}, {0, 12, 0});  // not part of the floor
    Form1->ProjectaPontos();
    Form1->LajeButtonClick();
    Form1->setEnabled(true);
    NomeNovaLaje = "Floor 1";
    Form7->ComboBox1->setEditText("Floor 1");
  }
  static void Prime(int x, int y) {
    Form1->Image1MouseMove({}, {}, x, y);
    Form1->Image1MouseDown(Qt::LeftButton, {}, x, y);
  }
};

TEST_F(FerramentaLaje, EscErasesTheFloorBeingDrawnAndStartsANewBoundary) {
  Prime(200, 200);
  Prime(400, 200);
  Form1->Image1MouseMove({}, {}, 400, 80);
  ASSERT_EQ(Registos(ListaModelo).size(), 3u);
  CaixasTeste cx;  // no question is asked
  Tecla(QChar(27));
  EXPECT_TRUE(cx.Chamadas().empty());
  ASSERT_EQ(Registos(ListaModelo).size(), 1u);
  EXPECT_EQ(ListaModelo->Tipos, Elmnt);
  EXPECT_TRUE(Flat(Form1->LajeButton));
  EXPECT_FALSE(ModoSeleccao);
  EXPECT_FALSE(ElementoIniciado);
  EXPECT_EQ(InicioLaje, FimListaModelo);
  EXPECT_TRUE(Form7->isVisible());
  EXPECT_FALSE(Form1->isEnabled());
}

TEST_F(FerramentaLaje, EnterWhileDrawingClosesTheBoundary) {
  Prime(200, 200);
  Prime(400, 200);
  Prime(400, 80);
  Prime(200, 80);
  Prime(203, 202);  // on the start node
  CaixasTeste cx;
  Tecla(QChar(13));
  EXPECT_FALSE(Flat(Form1->LajeButton));
  EXPECT_TRUE(ModoSeleccao);
  EXPECT_EQ(Registos(ListaModelo).size(), 5u);
  EXPECT_TRUE(Historico().isEmpty());
}

TEST_F(Ferramentas, KeysOfTheBoxAndTheViewControlsReachTheHandler) {
  Form1->ComboBox1->setEditText("abc");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
  QApplication::sendEvent(Form1->ComboBox1->lineEdit(), &enter);
  EXPECT_EQ(Historico(), QStringList{"abc"});
  EXPECT_EQ(Caixa(), "");

  QKeyEvent letra(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(Form1->ComboBox1->lineEdit(), &letra);
  EXPECT_EQ(Caixa(), "x");

  Form1->ListBox1->addItem("line");
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(Form1->ScrollBar2, &esc);
  EXPECT_EQ(Form1->ListBox1->count(), 0);

  // A history entry picked goes back into the edit line.
  emit Form1->HistoricoComboBox1->clicked(Form1->ComboBox1->model()->index(0, 0));
  EXPECT_EQ(Caixa(), "abc");
}

// Keys typed into the command box's line one by one, as the keyboard sends them.
void Digita(const QString& texto) {
  for (const QChar ch : texto) {
    const int tecla = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : ch == ',' ? Qt::Key_Comma : Qt::Key_Period;
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(Form1->ComboBox1->lineEdit(), &e);
  }
}
void Enter() {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(Form1->ComboBox1->lineEdit(), &e);
}

// Enter takes exactly the text typed: a history entry that begins with it is never
// completed into it, and a typed Copy's second point replaces the first in the box.
TEST_F(Ferramentas, EnterTakesExactlyTheTypedText) {
  Form1->InsereHistorico("3,0,0.5");
  Form1->ComboBox1->clearEditText();
  Form1->show();  // typing goes to the box that has the focus
  Form1->activateWindow();
  Form1->ComboBox1->lineEdit()->setFocus();
  Form1->ElemntButtonClick();
  QCoreApplication::processEvents();  // active, with the focus in the box
  ASSERT_TRUE(Form1->ComboBox1->lineEdit()->hasFocus());
  Digita("3,0,0");
  EXPECT_EQ(Caixa(), "3,0,0");
  Enter();
  Digita("3,0,3");
  Enter();
  EXPECT_TRUE(Tem(Elmnt, {3, 0, 0}, {3, 0, 3}));
  EXPECT_EQ(Registos(ListaModelo).size(), 1u);
  Form1->ElemntButtonClick();

  Selecciona({3, 0, 0}, {3, 0, 3});
  Form1->CopyButtonClick();
  Digita("3,0,0");
  Enter();
  Digita("5,0,0");
  EXPECT_EQ(Caixa(), "5,0,0");
  Enter();
  EXPECT_TRUE(Tem(Elmnt, {5, 0, 0}, {5, 0, 3}));
  EXPECT_EQ(Registos(ListaModelo).size(), 2u);
  EXPECT_FALSE(Flat(Form1->CopyButton));
}

// A point typed with no tool on is an answer like a command: the box is emptied,
// so the next point typed is not appended to it.
TEST_F(Ferramentas, APointTypedWithNoToolOnLeavesTheBoxEmpty) {
  Form1->ListBox1->clear();
  for (const char* p : {"0,0,0", "6,8,3", "0,0,0", "0,0,0", "6,8,3"}) {
    Digita(p);
    Enter();
    EXPECT_EQ(Caixa(), "") << p;
  }
  EXPECT_EQ(Historico().mid(0, 2), (QStringList{"6,8,3", "0,0,0"}));
  EXPECT_EQ(Form1->ListBox1->count(), 0);
}

// What is drawn selected is what is selected, after a dialog's Ok and Cancel alike.
TEST_F(Ferramentas, TheSelectionIsDrawnAfterEveryDialog) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 2, 0});  // pixels (200, 200) to (280, 200)
  Form1->ProjectaPontos();
  const auto verde = [] { return Form1->ImagemDesenho.pixel(240, 200) == Cores::VerdeSeleccao.rgb(); };
  struct Caso {
    const char* nome;
    std::function<void()> abre;
    std::function<void(CaixasTeste&)> fecha;
  };
  const Caso casos[] = {
      {"Geometry, Ok", [] { Form1->GeometriaButtonClick(); },
       [](CaixasTeste& cx) {
         cx.RespondePergunta(RespostaCaixa::Cancel);  // write nothing, only close
         Form2->OkButton->click();
       }},
      {"Geometry, Cancel", [] { Form1->GeometriaButtonClick(); }, [](CaixasTeste&) { Form2->CancelButton->click(); }},
      {"Load Qi, Cancel", [] { Form1->CargaButtonClick(); }, [](CaixasTeste&) { Form4->CancelButton->click(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    LimpaSeleccao();
    Form1->ProjectaPontos();
    Form1->Image1MouseDown(Qt::LeftButton, {}, 240, 200);  // picks the bar
    ASSERT_FALSE(ListaVazia(ListaSeleccao));
    EXPECT_TRUE(verde());
    c.abre();
    ASSERT_FALSE(Form1->isEnabled());
    CaixasTeste cx;
    c.fecha(cx);
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_FALSE(ListaVazia(ListaSeleccao));
    EXPECT_TRUE(verde());
    // Any later redraw shows it too, and Esc empties it and the drawing together.
    Form1->ScrollBar1->setValue(0);
    Form1->FormMouseWheelUp();
    Form1->FormMouseWheelDown();
    EXPECT_TRUE(verde());
    Tecla(QChar(27));
    EXPECT_TRUE(ListaVazia(ListaSeleccao));
    EXPECT_FALSE(verde());
  }
}

// Picking the two load points keeps everything typed in the floor dialog and not
// yet saved: the pressures at both points and an edited thickness.
TEST_F(Ferramentas, PickingFloorLoadPointsKeepsWhatWasTyped) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 2, 0});
  Acrescenta(Lajes, {0, 0, 0}, {0, 2, 0}, "L1");
  Acrescenta(Lajes, {0, 2, 0}, {0, 0, 0}, "L1");
  Form1->ProjectaPontos();
  Form1->LajeButtonClick();
  ASSERT_TRUE(Form7->isVisible());
  Form7->ComboBox1->setEditText("L1");
  Form7->ComboBox2->setEditText("Q");
  Form7->Edit1->setText("0.20");
  Form7->Edit4->setText("5");
  Form7->Edit9->setText("7");
  CaixasTeste cx;
  const struct {
    QPushButton* botao;
    int x;
    Ponto p;
  } picks[] = {{Form7->Ponto1Button, 200, {0, 0, 0}}, {Form7->Ponto2Button, 280, {0, 2, 0}}};
  for (const auto& k : picks) {
    k.botao->click();
    ASSERT_TRUE(Form1->isEnabled());
    Form1->Image1MouseDown(Qt::LeftButton, {}, k.x, 200);
    Enter();
    ASSERT_TRUE(Form7->isVisible());
  }
  EXPECT_EQ(Form7->Edit11->text(), TextoPonto({0, 0, 0}));
  EXPECT_EQ(Form7->Edit12->text(), TextoPonto({0, 2, 0}));
  EXPECT_EQ(Form7->Edit4->text(), "5");
  EXPECT_EQ(Form7->Edit9->text(), "7");
  EXPECT_EQ(Form7->Edit1->text(), "0.20");
  EXPECT_EQ(Form7->ComboBox1->currentText(), "L1");
  EXPECT_EQ(Form7->ComboBox2->currentText(), "Q");
}

// "Ponto1", a node of the floor picked with the mouse and Enter: the floor dialog
// comes back over the disabled main window and takes input.
TEST_F(Ferramentas, APickedFloorLoadPointReturnsToAnEnabledDialog) {
  Acrescenta(Elmnt, {0, 0, 0}, {0, 2, 0});
  Acrescenta(Lajes, {0, 0, 0}, {0, 2, 0}, "L1");
  Acrescenta(Lajes, {0, 2, 0}, {0, 0, 0}, "L1");
  Form1->ProjectaPontos();
  Form1->LajeButtonClick();
  ASSERT_TRUE(Form7->isVisible());
  Form7->ComboBox1->setEditText("L1");
  CaixasTeste cx;
  Form7->Ponto1Button->click();
  EXPECT_EQ(cx.Mensagens(), QStringList{"Warning : After select a point of plane/floor press Enter!"});
  ASSERT_TRUE(Form1->isEnabled());
  Form1->Image1MouseDown(Qt::LeftButton, {}, 280, 200);  // the node (0, 2, 0)
  ASSERT_EQ(Caixa(), TextoPonto({0, 2, 0}));
  Enter();
  EXPECT_EQ(Form7->Edit11->text(), TextoPonto({0, 2, 0}));
  EXPECT_TRUE(Form7->isVisible());
  EXPECT_TRUE(Form7->isEnabled());
  EXPECT_FALSE(Form1->isEnabled());
  EXPECT_EQ(cx.Mensagens().size(), 1);
}
}  // namespace
