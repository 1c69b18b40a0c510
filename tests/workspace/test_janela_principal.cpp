// Main window: menus and toolbars, layout on resize, closing, Restart, Help, the
// window protocol and the error-box guard.
#include "libraries/FalhaNumerica.h"
#include "support/CaixasTeste.h"
#include "support/Janelas16.h"
#include "support/GeraPortico.h"
#include "analysis/core/EstadoAnalise.h"
#include "app/Creditos.h"
#include "app/Intro.h"
#include "design_frames/core/Armaduras.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/ui/Dim_Betao.h"
#include "design_slabs/ui/Dim_Fundacoes.h"
#include "design_slabs/ui/Dim_Pilares.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/ui/Dim_Placas.h"
#include "analysis/ui/Combinacoes.h"
#include "properties/ui/Carga.h"
#include "properties/ui/Laje.h"
#include "properties/ui/Pontuais.h"
#include "properties/ui/Apoios.h"
#include "properties/ui/Geometria.h"
#include "workspace/core/ComandosDocumento.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/EstadoVista.h"
#include "workspace/core/PastaPrograma.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/InsertPontos.h"
#include "workspace/ui/Guarda.h"
#include "workspace/ui/Janelas.h"
#include "workspace/ui/Opcoes.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Fixture for the main-window tests. RecomecaJanelas starts each test from the windows' starting
// state and RepoeJanelas ends it, so a test can leave dialogs open, flags set or messages listed
// without affecting the next one.
class JanelaPrincipal : public ::testing::Test {
 protected:
  void SetUp() override {
    RecomecaJanelas();
    // The build puts the shipped files beside the program, one folder above the tests.
    PastaInstalacao = QCoreApplication::applicationDirPath() + "/..";
  }
  // PastaInstalacao is cleared here because SetUp points it at the shipped files only for the span
  // of one test; suites that do not derive from this fixture then see it empty.
  void TearDown() override {
    PastaInstalacao.clear();
    RepoeJanelas();
  }

  // Appends one bar ending at (3, 0, 0) to ListaModelo at undo level 1, with Gravar and Visivel
  // set. It is the smallest edit that makes the model non-empty, and the tests below use that to
  // make the exit, New and Restart questions appear.
  static void AcrescentaBarra() {
    Apontar r;
    r.Tipos = Elmnt;
    r.Gravar = r.Visivel = true;
    r.Pontos2 = {3, 0, 0};
    InsertPontos(ListaModelo, &r, 1, false);
  }
};

// Collects the captions of a menu's actions in menu order, leaving separators out, so a comparison
// does not depend on where the separators sit.
QStringList Captions(QMenu* m) {
  QStringList l;
  for (QAction* a : m->actions())
    if (!a->isSeparator()) l << a->text();
  return l;
}

// Shortcut ampersands and trailing spaces are part of the captions, so "&Drag" and "Reinforcement
// " must match exactly as written in the table below.
TEST_F(JanelaPrincipal, MenusHoldEveryCommandWithItsCaption) {
  struct Caso {
    QString menu;
    QStringList itens;
  };
  const Caso casos[] = {
      {"&File", {"New", "Open", "Save", "Save As", "1.", "2.", "Close"}},
      {"&Edit", {"Restart", "Origin", "Scale", "Projecting", "Layer", "&Drag"}},
      {"E&lement",
       {"Find", "Find Section", "Insert", "Erase", "Copy", "Move", "Insert Node", "Distance", "Rotate", "Extend"}},
      {"&Format", {"Support", "Geometry", "Load Qi", "Load Pi", "Plates", "Option"}},
      {"&Calculate",
       {"Prepare Structure", "Rigidity", "Efforts", "Reactions", "Combinations", "Enveloping",
        "Calculate Self Weight", "Calculate Earthquake", "Plot Properties"}},
      {"&Diagrams",
       {"Axial Effort", "Transverse Effort 2", "Transverse Effort 3", "Flection Moment 2", "Flection Moment 3",
        "Torsion Moment", "Deformed"}},
      {"D&esign", {"Steel Stability", "Reinforcement ", "Concrete Surface", "Foundation"}},
      {"Help", {"Help", "Credits"}},
  };
  QStringList menus;
  // Only the top-level actions are read here. They must equal the table's titles in the same
  // order, so adding, removing or moving a menu fails this check.
  for (QAction* a : Form1->MainMenu1->actions()) menus << a->text();
  QStringList esperados;
  for (const auto& c : casos) esperados << c.menu;
  EXPECT_EQ(menus, esperados);
  for (const auto& c : casos) {
    // Finds the submenu by its title. A title whose action has no submenu leaves m null and stops
    // this case at the assertion below.
    QMenu* m = nullptr;
    for (QAction* a : Form1->MainMenu1->actions())
      if (a->text() == c.menu) m = a->menu();
    ASSERT_NE(m, nullptr) << c.menu.toStdString();
    EXPECT_EQ(Captions(m), c.itens) << c.menu.toStdString();
  }
  // The context menu is checked separately because it is not part of the menu bar.
  EXPECT_EQ(Captions(Form1->PopupMenu1), QStringList({"Cut", "Copy", "Paste", "Properties"}));
}

TEST_F(JanelaPrincipal, FiveToolbarsHoldEveryButtonWithItsHint) {
  const std::pair<const char*, const char*> botoes[] = {
      {"SpeedButton1", "New"},
      {"OpenButton", "Open"},
      {"SaveButton", "Save"},
      {"SaveAsButton", "Save As"},
      {"HelpButton", "Help"},
      {"Move_Tela_Button", "Drag"},
      {"Extents", "Extents View"},
      {"ViewButton", ""},
      {"UndoButton", "Undo"},
      {"ElemntButton", "Insert"},
      {"EraseButton", "Erase"},
      {"CopyButton", "Copy"},
      {"MoveButton", "Move"},
      {"InsertButton", "Insert Node"},
      {"DistanceButton", "Distance"},
      {"RotateButton", "Rotate"},
      {"ExtendButton", "Extend"},
      {"ApoioButton", "Support"},
      {"GeometriaButton", "Geometry"},
      {"CargaButton", "Distribuited Load"},
      {"PontuaisButton", "Node Load"},
      {"LajeButton", "Surface"},
      {"PrepareButton", "Structure Prepare"},
      {"RigidezButton", "Rigidity"},
      {"PesoButton", "Self Weight"},
      {"SismoButton", "Earthquake"},
      {"EsforcosButton", "Effort"},
      {"EnvolventeButton", "Envelope"},
      {"ReaccoesButton", "Reactions"},
      {"M3Button", "Flection Moment 3"},
      {"M2Button", "Flection Moment 2"},
      {"DeformadaButton", "Deformed"},
      {"BetaoButton", "Reinforcement Dimension"},
      {"PlacaButton", "Surfaces Reinforcement"},
      {"FundacaoButton", "Foundation Reinforcement"},
  };
  // FindDirectChildrenOnly counts only toolbars placed directly in ControlBar1, which must be
  // exactly five. Toolbars nested deeper are not counted.
  EXPECT_EQ(Form1->ControlBar1->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly).size(), 5);
  for (const auto& [nome, dica] : botoes) {
    // findChild searches the whole subtree by object name, so this finds the button whichever of
    // the five toolbars holds it.
    auto* b = Form1->ControlBar1->findChild<QToolButton*>(QLatin1String(nome));
    ASSERT_NE(b, nullptr) << nome;
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(dica)) << nome;
    // qobject_cast gives null when the direct parent is not a QToolBar, so each button must sit
    // straight inside a toolbar rather than in some other container.
    EXPECT_NE(qobject_cast<QToolBar*>(b->parentWidget()), nullptr) << nome;
  }
}

TEST_F(JanelaPrincipal, StartsWithItsCaptionEmptyListsAndTheViewControls) {
  EXPECT_EQ(Form1->windowTitle(), "Trelix");
  EXPECT_TRUE(Form1->Projectar->isChecked());
  EXPECT_FALSE(Form1->LayerButton->isChecked());
  EXPECT_EQ(Form1->ImagemDesenho.format(), QImage::Format_RGB32);
  // The view holds its own copy of the picture.
  EXPECT_EQ(Form1->Image1->Imagem().size(), Form1->ImagemDesenho.size());
  // Only the lower bound of ScrollBar1 and the upper bound of ScrollBar2 are checked, at -180 and
  // 180.
  EXPECT_EQ(Form1->ScrollBar1->minimum(), -180);
  EXPECT_EQ(Form1->ScrollBar2->maximum(), 180);
  EXPECT_FALSE(Form1->AutoPopup);
}

// This test checks that resetting the frame-design lists builds empty lists with their head nodes
// rather than null pointers, and that it does not walk the earlier bars one by one.
TEST_F(JanelaPrincipal, FormCreateMakesTheFrameDesignListsEmpty) {
  // Bars of an earlier design are released with its storage, not one by one.
  MTX3D eixos;
  Eixos3D(eixos, 0, 0, 0);
  // Puts one bar into the arena first, so the reset has something earlier to discard.
  InsereArmadura({0, 0, 0}, {1, 0, 0}, 1, eixos, 0, 0, 0, 0, 0, 0, 0, 0, T_Calculo, T_P3, 12, 1, 1, 1);
  IniciaListasDimensionamento();
  // The arena still holds the bar inserted above after the reset: the reset does not remove bars
  // from the arena entry by entry.
  EXPECT_EQ(Arena.Armaduras.size(), 1u);
  EXPECT_TRUE(Arena.Amarracoes.empty());
  // Each list is left as a single head node: the head is also the tail, and it has no next or
  // previous node. Code that appends at the tail relies on that tail existing.
  ASSERT_NE(ListaPontosDimensionamento, nullptr);
  EXPECT_EQ(ListaPontosDimensionamento, FimListaPontosDimensionamento);
  EXPECT_EQ(ListaPontosDimensionamento->Next, nullptr);
  EXPECT_EQ(ListaPontosDimensionamento->Last, nullptr);
  ASSERT_NE(ListaArmadurasCorrente, nullptr);
  EXPECT_EQ(ListaArmadurasCorrente, FimListaArmadurasCorrente);
  EXPECT_EQ(ListaArmadurasCorrente->Next, nullptr);
  EXPECT_EQ(ListaArmadurasCorrente->Last, nullptr);
}

TEST_F(JanelaPrincipal, ResizeTo800x600PlacesTheControls) {
  Form1->resize(800, 600);
  ASSERT_EQ(Form1->width(), 800);
  ASSERT_EQ(Form1->height(), 600);
  // The layout is run directly after the resize. The numbers below are what it computes for an 800
  // x 600 window; a change to the margins or the control rows changes them all together.
  Form1->FormResize();
  EXPECT_EQ(Form1->ImagemDesenho.size(), QSize(723, 391));
  EXPECT_EQ(Form1->Image1->size(), QSize(723, 391));
  EXPECT_EQ(Form1->ScrollBar1->y(), 441);
  EXPECT_EQ(Form1->ScrollBar1->width(), 723);
  EXPECT_EQ(Form1->ScrollBar2->x(), 750);
  EXPECT_EQ(Form1->ScrollBar2->height(), 391);
  // The layer combo, the message list and the layer button share one row at y = 465. The check
  // list, the Projectar box and the coordinates label stack below that row.
  for (QWidget* w : {static_cast<QWidget*>(Form1->ComboBox1), static_cast<QWidget*>(Form1->ListBox1),
                     static_cast<QWidget*>(Form1->LayerButton)})
    EXPECT_EQ(w->y(), 465) << w->objectName().toStdString();
  EXPECT_EQ(Form1->CheckListBox1->y(), 485);
  EXPECT_EQ(Form1->Projectar->y(), 515);
  EXPECT_EQ(Form1->Label1->y(), 548);  // the cursor's coordinates under the layers' list
  EXPECT_EQ(Form1->ControlBar1->width(), 783);
}

TEST_F(JanelaPrincipal, TinyWindowKeepsAOnePixelPicture) {
  // Sizes smaller than the layout's own margins must still leave a valid picture.
  Form1->Dispoe(50, 100);
  // A null image here would give the view nothing to draw into, so the picture is kept at 1 x 1
  // instead.
  EXPECT_FALSE(Form1->ImagemDesenho.isNull());
  EXPECT_EQ(Form1->ImagemDesenho.size(), QSize(1, 1));
  Form1->Dispoe(78, 209);
  EXPECT_EQ(Form1->ImagemDesenho.size(), QSize(1, 1));
}

// With nothing in the model, closing asks no question and sets ProgramaTerminado straight away.
TEST_F(JanelaPrincipal, ClosingWithAnEmptyModelAsksNothingAndEndsTheRun) {
  CaixasTeste caixas;
  Form1->show();
  Form1->close();
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_TRUE(ProgramaTerminado);
}

// The question offers Cancel, as New, Open and Restart do: Cancel keeps the
// program and the model, No ends without saving.
TEST_F(JanelaPrincipal, ClosingWithAModelAsksToSaveAndCanBeCancelled) {
  AcrescentaBarra();
  Form1->show();
  {
    CaixasTeste caixas;
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    // The File > Close action and the window's close box (below) must ask the same question with
    // the same three buttons.
    Form1->Fechar1->trigger();
    ASSERT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_EQ(caixas.Chamadas()[0].texto, "Save file before exit?");
    EXPECT_EQ(caixas.Chamadas()[0].botoes, BotoesCaixa::YesNoCancel);
    EXPECT_FALSE(ProgramaTerminado);
    // After Cancel the model keeps the bar.
    EXPECT_EQ(ContaRegistos(ListaModelo), 1);
    // The close box asks the same.
    caixas.RespondePergunta(RespostaCaixa::Cancel);
    // close() goes through the window's close handling, which asks again. That makes two recorded
    // calls in this scope.
    Form1->close();
    EXPECT_EQ(caixas.Chamadas().size(), 2u);
    EXPECT_FALSE(ProgramaTerminado);
  }
  {
    // A new CaixasTeste starts with an empty call list, so the count below covers only this No.
    CaixasTeste caixas;
    caixas.RespondePergunta(RespostaCaixa::No);
    Form1->Fechar1->trigger();
    EXPECT_EQ(caixas.Chamadas().size(), 1u);
    EXPECT_TRUE(ProgramaTerminado);
  }
}

namespace {
// Requests to end that arrive while the question is on screen (signals handled by
// the question's own event loop).
class CaixasComPedidos : public CaixasTeste {
 public:
  int pedidos = 0;
  // Before giving its scripted answer, this box sends `pedidos` further end requests while the
  // question is still open. Each of them must be refused without showing a second question.
  RespostaCaixa Pergunta(IconeCaixa icone, const QString& titulo, const QString& texto, BotoesCaixa b) override {
    // Counting down to zero means the nested requests happen only inside the first question. Any
    // later question answers normally.
    for (; pedidos > 0; --pedidos) EXPECT_FALSE(Form1->FormClose());
    return CaixasTeste::Pergunta(icone, titulo, texto, b);
  }
};
}  // namespace

// Three requests to end (SIGTERM, SIGHUP, ...) with unsaved changes ask one question.
TEST_F(JanelaPrincipal, FurtherRequestsToEndWhileAskingAreNotAskedAgain) {
  AcrescentaBarra();
  Form1->show();
  CaixasComPedidos caixas;
  // Two nested requests plus the outer FormClose make three end requests in all. Only one question
  // may be recorded, and its No still ends the run.
  caixas.pedidos = 2;
  caixas.RespondePergunta(RespostaCaixa::No);
  EXPECT_TRUE(Form1->FormClose());
  ASSERT_EQ(caixas.Chamadas().size(), 1u);
  EXPECT_EQ(caixas.Chamadas()[0].texto, "Save file before exit?");
  EXPECT_TRUE(ProgramaTerminado);
}

TEST_F(JanelaPrincipal, YesThenACancelledSaveKeepsTheProgramAndTheModel) {
  AcrescentaBarra();
  CaixasTeste caixas;
  caixas.RespondePergunta(RespostaCaixa::Yes);
  // Save As answers "not written" (its dialog cancelled) until the document commands exist;
  // afterwards the scripted dialog below is used.
  caixas.RespondeFicheiro(std::nullopt);
  Form1->show();
  // With no document name, Yes goes on to Save As. That dialog answers with no file, so the save
  // is treated as not written and the exit is given up: the program keeps running and the bar
  // stays.
  EXPECT_FALSE(Form1->FormClose());
  EXPECT_FALSE(ProgramaTerminado);
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
}

TEST_F(JanelaPrincipal, DisabledMainWindowRefusesToClose) {
  AcrescentaBarra();
  CaixasTeste caixas;
  // Opening a variant-A dialog disables the main window. Closing a disabled main window then
  // neither asks a question nor ends the run, even though the model has unsaved work.
  AbreJanelaA(Form2);
  Form1->close();
  EXPECT_TRUE(caixas.Chamadas().empty());
  EXPECT_FALSE(ProgramaTerminado);
  // Closes the Geometry dialog opened above so that the test ends with it no longer shown.
  FechaGeometria();
}

// Restart asks about unsaved work as New does: Cancel keeps everything; No empties
// the model, the journal, the stage flags and the messages, and leaves no document
// name, so that Save cannot write the empty model over the document.
TEST_F(JanelaPrincipal, RestartAsksAboutUnsavedWorkAndLeavesNoDocumentName) {
  QTemporaryDir pasta;
  const QString documento = pasta.path() + "/frame.trx";
  AcrescentaBarra();
  {
    CaixasTeste c;
    c.RespondeFicheiro(documento);
    // Saving gives the window a document name; that name is what Restart must later drop.
    ASSERT_TRUE(Form1->GuardarAs1Click());
  }
  // The size on disk is recorded so the final Save can be shown to write nothing.
  const qint64 tamanho = QFileInfo(documento).size();
  // Each of these lines sets state that Restart must clear: an unsaved bar, the undo level, all
  // four analysis flags and a message.
  AcrescentaBarra();  // unsaved
  NivelDesfazer = 3;
  EstruturaPreparada = RigidezCalculada = EsforcosCalculados = EnvolventeCalculada = true;
  Form1->ListBox1->addItem("message");
  {
    CaixasTeste c;
    c.RespondePergunta(RespostaCaixa::Cancel);
    Form1->Reiniciar->trigger();
    ASSERT_EQ(c.Chamadas().size(), 1u);
    // Restart asks the same question that New uses, built by PerguntaGuardarAntes.
    EXPECT_EQ(c.Chamadas()[0].texto, PerguntaGuardarAntes());
    EXPECT_EQ(ContaRegistos(ListaModelo), 2);
    EXPECT_EQ(Form1->windowTitle(), documento);
  }
  CaixasTeste c;
  c.RespondePergunta(RespostaCaixa::No);
  // With No, nothing is saved and everything is reset: the model, the undo journal and level, the
  // analysis flags, the messages and the caption.
  Form1->Reiniciar->trigger();
  EXPECT_TRUE(ListaVazia(ListaModelo));
  EXPECT_EQ(FimListaModelo, ListaModelo);
  EXPECT_EQ(UltimoDesfazer(), nullptr);
  EXPECT_EQ(NivelDesfazer, 0);
  // The analysis was of the model now gone.
  EXPECT_FALSE(EstruturaPreparada || RigidezCalculada || EsforcosCalculados || EnvolventeCalculada);
  EXPECT_EQ(Form1->ListBox1->count(), 0);
  EXPECT_EQ(Form1->windowTitle(), TitulosForms[1]);
  // With the caption back to the default title there is no document to save. Save shows "No file
  // to Save!" and leaves the earlier file at its recorded size.
  Form1->SaveButtonClick();
  EXPECT_EQ(c.Mensagens(), QStringList{"No file to Save!"});
  EXPECT_EQ(QFileInfo(documento).size(), tamanho);
}

TEST_F(JanelaPrincipal, HelpItemAndButtonOpenTheShippedHelpPage) {
  // cleanPath folds the "/.." that SetUp appended, so the comparison below works on one normal
  // form of the path.
  const QString pagina = QDir::cleanPath(PastaInstalacao + "/2012.d.Helper/index.en.htm");
  CaixasTeste caixas;
  Form1->Ajuda1->trigger();
  Form1->HelpButton->click();
  ASSERT_EQ(caixas.Chamadas().size(), 2u);
  // Both the menu item and the toolbar button ask to open a URL, and that URL converts back to the
  // local path of the page.
  for (const auto& c : caixas.Chamadas()) {
    EXPECT_EQ(c.tipo, ChamadaCaixa::Url);
    EXPECT_EQ(QUrl(c.texto).toLocalFile(), pagina) << c.texto.toStdString();
  }
  // The page tells how to draw, support, load and analyse, with the commands' names.
  QFile f(pagina);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  // Each command name must appear just before a closing bold tag. The later test checks the
  // opening tag as well.
  for (const char* nome : {"Insert", "Save As", "Geometry", "Support", "Supports", "Load Qi", "Load Pi",
                           "Node Load", "Prepare Structure", "Rigidity", "Efforts", "Calculate Self Weight"})
    EXPECT_TRUE(texto.contains(QString(nome) + "</b>")) << nome;

  // Nothing to show it with, or no page: a box gives the path.
  caixas.Limpa();
  // Simulates a system with nothing to open the URL with. The box must then give the page's path
  // on its last line.
  caixas.urlAberto = false;
  Form1->Ajuda1->trigger();
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  EXPECT_TRUE(caixas.Mensagens()[0].endsWith("\n" + pagina)) << caixas.Mensagens()[0].toStdString();
  caixas.Limpa();
  QTemporaryDir vazia;
  // A folder with no help page produces a message and no URL call. The path in the message is
  // built from the folder as given, not cleaned.
  PastaInstalacao = vazia.path();
  Form1->Ajuda1->trigger();
  ASSERT_EQ(caixas.Chamadas().size(), 1u);
  EXPECT_EQ(caixas.Chamadas()[0].tipo, ChamadaCaixa::Mensagem);
  EXPECT_TRUE(caixas.Mensagens()[0].endsWith("\n" + vazia.path() + "/2012.d.Helper/index.en.htm"));
}

TEST_F(JanelaPrincipal, ThrowingHandlerShowsItsTextAndTheNextCommandWorks) {
  CaixasTeste caixas;
  QPushButton b;
  // Liga wraps the handler. A FalhaNumerica becomes "Invalid floating point operation (<its
  // text>)" shown with the error icon; any other thrown value becomes "Unexpected error.".
  Liga(&b, &QPushButton::clicked, &b, [] { throw FalhaNumerica("DeterminaAng"); });
  QPushButton c;
  Liga(&c, &QPushButton::clicked, &c, [] { throw 42; });
  AcrescentaBarra();
  b.click();
  c.click();
  ASSERT_EQ(caixas.Mensagens().size(), 2);
  EXPECT_EQ(caixas.Mensagens()[0], "Invalid floating point operation (DeterminaAng)");
  EXPECT_EQ(caixas.Chamadas()[0].icone, IconeCaixa::Erro);
  EXPECT_EQ(caixas.Mensagens()[1], "Unexpected error.");
  // The failed handlers leave the model as it was. The next command, Help, still works normally.
  EXPECT_EQ(ContaRegistos(ListaModelo), 1);
  Form1->Ajuda1->trigger();
  EXPECT_EQ(caixas.Chamadas().back().tipo, ChamadaCaixa::Url);
}

TEST_F(JanelaPrincipal, VariantADialogKeepsTheMainWindowVisibleAndDisabled) {
  Form1->showMaximized();
  // EsperaActiva waits for the main window to become active and reports whether it did, so the
  // checks below start from an active window.
  ASSERT_TRUE(EsperaActiva(Form1));
  for (auto [janela, fecha] : {std::pair<QWidget*, void (*)()>{Form2, FechaGeometria}, {Form3, FechaApoio}}) {
    AbreJanelaA(janela);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_TRUE(janela->isVisible());
    // Closing through the close box must run the dialog's own closing routine: it hides the
    // dialog, re-enables the main window and gives it focus back.
    janela->close();  // the close box runs its routine
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(EsperaActiva(Form1)) << janela->objectName().toStdString();
    (void)fecha;
  }
}

TEST_F(JanelaPrincipal, EveryDialogOverTheMainWindowIsItsCentredChild) {
  Form1->setGeometry(100, 80, 1000, 760);
  Form1->show();
  // The result is not asserted here; the loop below holds whether or not the window became active
  // in time.
  EsperaActiva(Form1, 500);
  for (QWidget* janela : std::initializer_list<QWidget*>{Form2, Form3, Form4, Form5, Form6, Form7}) {
    const std::string nome = janela->objectName().toStdString();
    AbreJanelaA(janela);
    // Its own window, kept above the main window by the window manager.
    EXPECT_EQ(janela->parentWidget(), Form1) << nome;
    EXPECT_TRUE(janela->isWindow()) << nome;
    ASSERT_NE(janela->windowHandle(), nullptr) << nome;
    EXPECT_EQ(janela->windowHandle()->transientParent(), Form1->windowHandle()) << nome;
    // The main window is disabled, the dialog is not.
    EXPECT_FALSE(Form1->isEnabled()) << nome;
    EXPECT_TRUE(janela->isEnabled()) << nome;
    // The centres of the two frames may differ by at most 8 pixels measured as |dx| + |dy|. For
    // example, 3 pixels across and 4 down gives 7, which passes.
    const QPoint d = janela->frameGeometry().center() - Form1->frameGeometry().center();
    EXPECT_LE(d.manhattanLength(), 8) << nome;  // within the window frame's margins
    // Returning the dialog must re-enable the main window before the next dialog is opened.
    DevolveJanelaA(janela);
    EXPECT_TRUE(Form1->isEnabled()) << nome;
  }
}

TEST_F(JanelaPrincipal, NewOpenAndRestartForgetTheEarlierDesign) {
  QTemporaryDir pasta;
  const QString existente = pasta.path() + "/frame.trx";
  {
    AcrescentaBarra();
    CaixasTeste c;
    c.RespondeFicheiro(existente);
    ASSERT_TRUE(Form1->GuardarAs1Click());
  }
  struct Caso {
    const char* nome;
    std::function<void(CaixasTeste&)> corre;
  };
  // The cases run in this order and share one model. After the Save As above nothing is unsaved,
  // New leaves an empty model, and Open reads the saved file back unchanged. So none of the three
  // asks a question, and any answer left over would fail SemRespostas.
  const Caso casos[] = {
      {"New", [&](CaixasTeste& c) {
         c.RespondeFicheiro(pasta.path() + "/new.trx");
         Form1->Novo1->trigger();
       }},
      {"Open", [&](CaixasTeste& c) {
         c.RespondeFicheiro(existente);
         Form1->Abrir1->trigger();
       }},
      {"Restart", [&](CaixasTeste&) { Form1->Reiniciar->trigger(); }},
  };
  for (const Caso& caso : casos) {
    // A frame design and a slab design of the earlier document, shown in their windows.
    IniciaDimensionamentoPortico();
    NovaFolha(FolhasDimensionamento, 1, "sheet");
    ListaArmadurasPlacas = FimListaArmadurasPlacas = NovaArmadura();
    NovaFolha(FolhasPlacas, 1, "sheet");
    // Each design window's lists and images are filled. The images are made at least 4 x 4 and
    // painted black, so a reset to white shows at pixel (0, 0).
    for (JanelaDimensionamento* j : std::initializer_list<JanelaDimensionamento*>{Form10, Form11, Form12, Form13}) {
      if (j->ListBox1) j->ListBox1->addItem("message");
      if (j->ListBox2) j->ListBox2->addItem("1");
      QImage imagem(j->Image1->Imagem().size().expandedTo(QSize(4, 4)), QImage::Format_RGB32);
      imagem.fill(Qt::black);
      j->ImagemVista = j->ImagemFolha = imagem;
      j->Image1->DefineImagem(imagem);
    }
    CaixasTeste caixas;
    caso.corre(caixas);
    // SemRespostas fails if a scripted file answer was not used, so New and Open must each have
    // shown exactly one dialog.
    EXPECT_TRUE(caixas.SemRespostas()) << caso.nome;
    EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caso.nome << ": " << caixas.Mensagens().join("|").toStdString();
    EXPECT_EQ(ListaArmaduras, nullptr) << caso.nome;
    EXPECT_EQ(FolhasDimensionamento.PrimeiraFolha, nullptr) << caso.nome;
    EXPECT_EQ(ListaArmadurasPlacas, nullptr) << caso.nome;
    EXPECT_EQ(FolhasPlacas.PrimeiraFolha, nullptr) << caso.nome;
    for (JanelaDimensionamento* j : std::initializer_list<JanelaDimensionamento*>{Form10, Form11, Form12, Form13}) {
      const std::string nome = std::string(caso.nome) + " " + j->objectName().toStdString();
      if (j->ListBox1) {
        EXPECT_EQ(j->ListBox1->count(), 0) << nome;
      }
      if (j->ListBox2) {
        EXPECT_EQ(j->ListBox2->count(), 0) << nome;
      }
      // Pixel (0, 0) of the view and of both stored pictures must be white after the reset.
      for (const QImage& imagem : {j->Image1->Imagem(), j->ImagemVista, j->ImagemFolha})
        EXPECT_EQ(imagem.pixel(0, 0), qRgb(255, 255, 255)) << nome;
    }
  }
  // The last case leaves a caption behind; the default title is put back for the following tests.
  Form1->setWindowTitle(TitulosForms[1]);
}

TEST_F(JanelaPrincipal, HelpPageHasASectionForEveryMenuAndNamesEveryCommand) {
  QFile f(QDir::cleanPath(PastaInstalacao + "/2012.d.Helper/index.en.htm"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(f.readAll());
  QStringList seccoes;
  // The match is non-greedy and dot-all, so each heading's text is captured on its own even when
  // it spans several lines.
  const QRegularExpression h2(QStringLiteral("<h2[^>]*>(.*?)</h2>"), QRegularExpression::DotMatchesEverythingOption);
  for (auto m = h2.globalMatch(texto); m.hasNext();) seccoes << m.next().captured(1);
  // Removes shortcut ampersands and trims the ends, so "&Drag" is looked up as "Drag" and
  // "Reinforcement " as "Reinforcement".
  auto semAtalho = [](QString t) { return t.remove(QLatin1Char('&')).trimmed(); };
  for (QAction* menu : Form1->MainMenu1->actions()) {
    if (!menu->menu()) continue;
    const QString titulo = semAtalho(menu->text());
    bool temSeccao = false;
    // A menu counts as covered when any h2 heading contains "Menu " followed by its title without
    // ampersands, for example "Menu Edit" for "&Edit".
    for (const QString& s : seccoes) temSeccao = temSeccao || s.contains(QStringLiteral("Menu ") + titulo);
    EXPECT_TRUE(temSeccao) << "no section for the menu " << titulo.toStdString();
    for (QAction* item : menu->menu()->actions()) {
      const QString nome = semAtalho(item->text());
      // Ler1 and Ler2 are skipped because their captions hold the recent documents' paths.
      // Separators are skipped because they have no name.
      if (item->isSeparator() || item == Form1->Ler1 || item == Form1->Ler2) continue;  // recent documents
      EXPECT_TRUE(texto.contains("<b>" + nome + "</b>")) << titulo.toStdString() << " > " << nome.toStdString();
    }
  }
}

TEST_F(JanelaPrincipal, VariantBWindowsHideTheMainWindowAndComeBackMaximised) {
  struct Caso {
    std::function<void()> abre;
    QWidget* janela;
  };
  const Caso casos[] = {
      {[] { Form1->Opcoes1->trigger(); }, Form14},
      {[] { Form1->Creditos1->trigger(); }, Form16},
      {[] { Form1->BetaoArmado1->trigger(); }, Form10},
      {[] { AbreJanelaB(Form11); }, Form11},
      {[] { AbreJanelaB(Form12); }, Form12},
      {[] { AbreJanelaB(Form13); }, Form13},
  };
  for (const auto& c : casos) {
    // Starting from a normal (not maximised) window is what lets the isMaximized check at the end
    // show that returning from the window maximises the main window.
    Form1->showNormal();
    c.abre();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    EXPECT_TRUE(c.janela->isVisible());
    c.janela->close();
    EXPECT_FALSE(c.janela->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_TRUE(Form1->isMaximized());
  }
  // Hiding the main window behind a variant-B window must never end the run.
  EXPECT_FALSE(ProgramaTerminado);
}

TEST_F(JanelaPrincipal, CreditsOkReturnsLikeItsCloseBox) {
  Form1->Creditos1->trigger();
  EXPECT_EQ(Form16->windowTitle(), "Creditos");
  // The Ok button must do what the close box does: hide the credits and bring the main window back
  // enabled.
  Form16->OkButton->click();
  EXPECT_FALSE(Form16->isVisible());
  EXPECT_TRUE(Form1->isVisible());
  EXPECT_TRUE(Form1->isEnabled());
}

TEST_F(JanelaPrincipal, FrameDesignWindowHasItsControls) {
  EXPECT_EQ(Form10->windowTitle(), "Reinforcement Elements");
  EXPECT_EQ(Form10->DimensionaButton->text(), "Calculate");
  EXPECT_EQ(Form10->DxfButton->text(), "Dxf");
  EXPECT_EQ(Form10->RadioButton1->text(), "Image 3D");
  const char* textos[] = {"Axial", "Transverse", "Moment", "Torsor", "Deflection", "Area Steel 3", "Area Steel 2"};
  // CheckBox takes indices from 1 to 7, which match the seven captions in this order.
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(Form10->CheckBox(i)->text(), textos[i - 1]);
}

// These arguments do not name existing files, so only the dropping rule applies. The first
// character of the first argument is removed and the other arguments are ignored.
TEST(LinhaComando, FirstArgumentWithoutItsFirstCharacterNamesTheDocument) {
  EXPECT_EQ(DocumentoDaLinhaComando({}), std::nullopt);
  // An argument of one character leaves nothing to name a document, so there is no result.
  EXPECT_EQ(DocumentoDaLinhaComando({"s"}), std::nullopt);
  EXPECT_EQ(DocumentoDaLinhaComando({"s", "xa.trx"}), std::nullopt);
  EXPECT_EQ(DocumentoDaLinhaComando({"xplans/a.trx"}), QString("plans/a.trx"));
  EXPECT_EQ(DocumentoDaLinhaComando({"ss"}), QString("s"));
  // A leading quote is removed like any other first character, which keeps a path containing a
  // space whole.
  EXPECT_EQ(DocumentoDaLinhaComando({"\"/home/u/b c.trx", "other"}), QString("/home/u/b c.trx"));
  EXPECT_EQ(DocumentoDaLinhaComando({"x"}), std::nullopt);
}

// A document named as a shell passes it: relative to the current folder or absolute.
class LinhaComandoJanela : public JanelaPrincipal {
 protected:
  // Makes some/folder inside a temporary folder, makes the temporary folder current, and saves a
  // one-bar document at some/folder/doc.trx. Relative arguments then resolve to a real file.
  void SetUp() override {
    JanelaPrincipal::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The previous current folder is kept so TearDown can restore it. Otherwise later tests would
    // resolve relative paths inside a folder that has since been deleted.
    antes = QDir::currentPath();
    ASSERT_TRUE(QDir(dir.path()).mkpath("some/folder"));
    QDir::setCurrent(dir.path());
    AcrescentaBarra();
    caixas.RespondeFicheiro(dir.path() + "/some/folder/doc.trx");
    ASSERT_TRUE(Form1->GuardarAs1Click());
    // The caption and the model are reset after saving, so each test starts with the file on disk
    // but nothing opened.
    Form1->setWindowTitle(TitulosForms[1]);
    ReiniciaEstadoWorkspace();
    // Clears the call made by the Save As above, so the tests count only their own boxes.
    caixas.Limpa();
  }
  void TearDown() override {
    QDir::setCurrent(antes);
    // Start-up arguments are global, so they are cleared to keep them from being opened by later
    // tests.
    ArgumentosPrograma.clear();
    Form1->setWindowTitle(TitulosForms[1]);
    JanelaPrincipal::TearDown();
  }
  QTemporaryDir dir;
  QString antes;
  CaixasTeste caixas;
};

TEST_F(LinhaComandoJanela, AnExistingPathIsOpenedAsGivenElseTheFirstCharacterIsDropped) {
  EXPECT_EQ(DocumentoDaLinhaComando({"some/folder/doc.trx"}), QString("some/folder/doc.trx"));
  EXPECT_EQ(DocumentoDaLinhaComando({"xsome/folder/doc.trx"}), QString("some/folder/doc.trx"));
  // The folder exists, but it is not a document, so the first character is dropped: "some/folder"
  // becomes "ome/folder".
  EXPECT_EQ(DocumentoDaLinhaComando({"some/folder"}), QString("ome/folder")) << "a folder is not a document";
  const QString absoluto = dir.path() + "/some/folder/doc.trx";
  EXPECT_EQ(DocumentoDaLinhaComando({absoluto}), absoluto);

  for (const QString& argumento : {QString("some/folder/doc.trx"), "x" + absoluto}) {
    ReiniciaEstadoWorkspace();
    ArgumentosPrograma = {argumento};
    // With ComboBox1 as the sender, LoadButtonClick opens the document named by ArgumentosPrograma
    // instead of showing a dialog.
    Form1->LoadButtonClick(Form1->ComboBox1);
    EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caixas.Mensagens().join(' ').toStdString();
    EXPECT_EQ(ContaRegistos(ListaModelo), 2) << "header and bar";
    // The caption is the path that was opened. A relative argument stays relative, and "x"
    // followed by the absolute path gives the absolute path.
    EXPECT_EQ(Form1->windowTitle(), argumento.startsWith('x') ? absoluto : argumento);
  }
}

// The view is fitted when a fresh Extents View changes nothing.
bool VistaAjustada() {
  // The current scale and offsets are recorded, Extents is run, and the values are compared
  // exactly. A view that was already fitted comes out of Extents unchanged. The call also leaves
  // the view fitted either way.
  const double escala = EscalaDesenho, x = Vista.DeslocamentoX, y = Vista.DeslocamentoY;
  Form1->ExtentsClick();
  return escala == EscalaDesenho && x == Vista.DeslocamentoX && y == Vista.DeslocamentoY;
}

// The document opened is seen whole: opened at start (before the window is shown,
// fitted when it is) or with File > Open or a recent item in the shown window.
TEST_F(LinhaComandoJanela, TheDocumentOpenedIsFittedToTheView) {
  ArgumentosPrograma = {"some/folder/doc.trx"};
  // The document is opened while the window is hidden, so the fitting has to happen once the
  // window is shown.
  Form1->hide();
  Form1->LoadButtonClick(Form1->ComboBox1);
  Form1->show();
  // The timer starts on the first pass, and events are processed for 300 of its units so the
  // fitting triggered by showing the window can run before the check.
  for (QElapsedTimer t; !t.isValid() || t.elapsed() < 300;) {
    if (!t.isValid()) t.start();
    QApplication::processEvents();
  }
  EXPECT_TRUE(VistaAjustada());

  const QString caminho = dir.path() + "/some/folder/doc.trx";
  for (QAction* comando : {Form1->Abrir1, Form1->Ler1}) {
    // The view is moved far off on purpose, so only a fresh fit can pass the check below.
    EscalaDesenho = 3;
    Vista.DeslocamentoX = Vista.DeslocamentoY = 1e4;
    if (comando == Form1->Abrir1) caixas.RespondeFicheiro(caminho);
    else caixas.RespondePergunta(RespostaCaixa::Ok);  // "Read File ... ?"
    // Ler1 is the first recent item, which names the document just opened. It asks "Read File ...
    // ?" before reading, and the queued Ok answers that question.
    comando->trigger();
    EXPECT_TRUE(VistaAjustada()) << comando->text().toStdString();
  }
  EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caixas.Mensagens().join(' ').toStdString();
}

TEST_F(LinhaComandoJanela, AFailureNamesThePathTried) {
  ArgumentosPrograma = {"some/folder/missing.trx"};
  Form1->LoadButtonClick(Form1->ComboBox1);
  ASSERT_EQ(caixas.Mensagens().size(), 1);
  // The missing file does not exist, so its first character is dropped and the message names the
  // path actually tried.
  EXPECT_TRUE(caixas.Mensagens()[0].startsWith("Error on reading!\nome/folder/missing.trx: "))
      << caixas.Mensagens()[0].toStdString();
  EXPECT_EQ(Form1->windowTitle(), TitulosForms[1]);
}
}  // namespace

namespace {
// A frame and a slab design shown in the four design windows.
void DesenhoFeito() {
  // Builds a frame design and a slab design with one sheet each, and fills the list boxes of the
  // four design windows. DesenhoEsquecido checks each of these afterwards.
  IniciaDimensionamentoPortico();
  NovaFolha(FolhasDimensionamento, 1, "sheet");
  ListaArmadurasPlacas = FimListaArmadurasPlacas = NovaArmadura();
  NovaFolha(FolhasPlacas, 1, "sheet");
  for (JanelaDimensionamento* j : std::initializer_list<JanelaDimensionamento*>{Form10, Form11, Form12, Form13}) {
    if (j->ListBox1) j->ListBox1->addItem("message");
    if (j->ListBox2) j->ListBox2->addItem("1");
  }
}
// True only when every list box that a design window has is empty, and both design lists and both
// sheet chains are null.
bool DesenhoEsquecido() {
  for (JanelaDimensionamento* j : std::initializer_list<JanelaDimensionamento*>{Form10, Form11, Form12, Form13})
    if ((j->ListBox1 && j->ListBox1->count() > 0) || (j->ListBox2 && j->ListBox2->count() > 0)) return false;
  return ListaArmaduras == nullptr && FolhasDimensionamento.PrimeiraFolha == nullptr &&
         ListaArmadurasPlacas == nullptr && FolhasPlacas.PrimeiraFolha == nullptr;
}
}  // namespace

// After a design, "Prepare Structure" and any edit of the model drop it from every
// design window; after Restart the design windows' Calculate refuses until the
// efforts are worked out again.
TEST_F(JanelaPrincipal, PrepareAndEditsForgetTheDesignAndCalculateNeedsCurrentEfforts) {
  AcrescentaBarra();
  // The design windows have been used.
  AbreJanelaB(Form10);
  // Opening and closing the frame-design window first means the design windows have been used
  // before the design is dropped.
  FechaDimensionamento();

  DesenhoFeito();
  AcrescentaBarra();  // an edit
  EXPECT_TRUE(DesenhoEsquecido());

  DesenhoFeito();
  {
    CaixasTeste caixas;
    // Eight Ok answers are queued for the questions that Prepare Structure may show.
    for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Ok);
    Form1->PrepareButtonClick();
  }
  EXPECT_TRUE(DesenhoEsquecido());

  DesenhoFeito();
  // The flags are set by hand as after Effort or Envelope; Restart below must clear them.
  EsforcosCalculados = EnvolventeCalculada = true;
  {
    CaixasTeste c;
    c.RespondePergunta(RespostaCaixa::No);  // the unsaved bars go
    Form1->Reiniciar->trigger();
  }
  EXPECT_TRUE(DesenhoEsquecido());
  CaixasTeste caixas;
  Form10->DimensionaButtonClick();
  Form13->DimensionaButtonClick();
  // Both Calculate buttons refuse with the same message and do not rebuild the forgotten design.
  EXPECT_EQ(caixas.Mensagens(), QStringList({"Please Press Effort or Envelope!", "Please Press Effort or Envelope!"}));
  EXPECT_TRUE(DesenhoEsquecido());
}

namespace {
// Checks every pixel and returns false at the first one that is not white. An empty image counts
// as white.
bool TodaBranca(const QImage& imagem) {
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x)
      if (imagem.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}
}  // namespace

// After Restart, an edit, a new "Prepare Structure" or new self weights, nothing of
// the earlier calculation copy or its results is shown or used: the design windows
// opened from the menu draw no old structure and ask for the analysis first.
TEST_F(JanelaPrincipal, DesignWindowsAfterAChangeShowNothingOldAndAskForTheAnalysis) {
  AcrescentaBarra();
  {
    CaixasTeste caixas;
    for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Ok);
    Form1->PrepareButtonClick();
  }
  ASSERT_TRUE(EstruturaPreparada);
  // Set by hand, so the design window accepts the prepared structure without running the analysis.
  EsforcosCalculados = true;  // as after "Effort"
  {
    CaixasTeste caixas;
    // The design window asks for a scale; answering with nothing keeps the current scale.
    caixas.RespondeEntrada(std::nullopt);  // the scale stays
    Form1->BetaoArmado1->trigger();
    EXPECT_TRUE(caixas.Mensagens().isEmpty());
    // Something other than white was drawn, which shows the prepared structure appears before
    // anything is reset.
    EXPECT_FALSE(TodaBranca(Form10->Image1->Imagem()));  // the prepared structure
    Form10->close();
  }
  // A new calculation copy and new self weights leave no results to design from.
  {
    CaixasTeste caixas;
    for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Ok);
    // Rigidity is set beforehand so the check below proves that a new Prepare clears it along with
    // the efforts and the envelope.
    RigidezCalculada = true;
    Form1->PrepareButtonClick();
    EXPECT_TRUE(EstruturaPreparada);
    EXPECT_FALSE(RigidezCalculada || EsforcosCalculados || EnvolventeCalculada);
    RigidezCalculada = EsforcosCalculados = EnvolventeCalculada = true;
    // New self weights keep the prepared structure and its rigidity, but drop the efforts and the
    // envelope, which depended on the old loads.
    Form1->PesoButtonClick();
    EXPECT_TRUE(EstruturaPreparada && RigidezCalculada);
    EXPECT_FALSE(EsforcosCalculados || EnvolventeCalculada);
  }
  // Efforts are marked as calculated again, so the check after Restart shows that Restart clears
  // them too.
  EsforcosCalculados = true;
  {
    CaixasTeste caixas;
    caixas.RespondePergunta(RespostaCaixa::No);
    Form1->Reiniciar->trigger();
  }
  // Each menu item that opens a design window, paired with the window it opens. After Restart each
  // one must show the analysis message and an all-white view.
  const struct {
    QAction* item;
    JanelaDimensionamento* janela;
  } casos[] = {{Form1->BetaoArmado1, Form10}, {Form1->PlacasBetao1, Form11}, {Form1->Fundaoes1, Form13}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.janela->objectName().toStdString());
    CaixasTeste caixas;
    caixas.RespondeEntrada(std::nullopt);
    c.item->trigger();
    EXPECT_EQ(caixas.Mensagens(), QStringList{"Please Press Effort or Envelope!"});
    EXPECT_TRUE(TodaBranca(c.janela->Image1->Imagem()));
    c.janela->close();
  }
}

namespace {
// A 4 m level cantilever along x fixed at the origin (0.3 x 0.5 m, E 30 GPa) with the
// dead load "G" of q3 = -10 kN/m over its length, as drawn in the model.
void Consola() {
  const double fixo[6] = {1, 1, 1, 1, 1, 1};
  // The cantilever is appended after the model's current last record. FimListaModelo is updated at
  // the end to point at the load.
  Aponta fim = FimDaLista(ListaModelo);
  // The section numbers match the 0.3 x 0.5 m rectangle: 0.15 = 0.3 x 0.5, 0.003125 = 0.3 x 0.5^3
  // / 12 and 0.001125 = 0.5 x 0.3^3 / 12.
  fim = AcrescentaBarra(fim, {0, 0, 0}, {4, 0, 0}, 0.15, 0.003125, 0.001125, 0.0016);
  // A support at the origin that fixes all six degrees of freedom. This leaves the far end as the
  // only free node.
  fim = AcrescentaApoio(fim, {0, 0, 0}, fixo);
  Apontar g;
  g.Tipos = Cargas;
  g.Gravar = g.Visivel = g.Calcular = true;
  g.Pontos1 = {0, 0, 0};
  g.Pontos2 = {4, 0, 0};
  g.Int[1] = g.Int[2] = -10;
  g.Int[7] = g.Int[8] = 90;
  g.Texto[1] = "G";
  g.Texto[2] = "Dead";
  // The model's tail is moved to the load record, so anything appended afterwards goes after it.
  FimListaModelo = AcrescentaNoFim(fim, g);
}

// Texts of a list widget's rows, in order, so message lists can be compared as a whole.
QStringList Linhas(const QListWidget* l) {
  QStringList t;
  for (int i = 0; i < l->count(); ++i) t << l->item(i)->text();
  return t;
}
}  // namespace

// Rigidity and Efforts from the Calculate menu count for the toolbar and the design
// windows as the buttons' results do; Standard Cb keeps the structure prepared; each
// calculation says what it did. The cantilever's reactions check the sign of q3: a
// positive q3 pushes against local axis 3 (up on a level bar), so q3 = -10 lifts the
// bar: 40 kN upward at x = 2 m, held by Fz = -40 kN and My = +80 kNm at the support.
TEST_F(JanelaPrincipal, CalculationsFromTheMenusCountLikeTheirButtonsAndSayWhatTheyDid) {
  Consola();
  {
    CaixasTeste caixas;
    for (int i = 0; i < 8; ++i) caixas.RespondePergunta(RespostaCaixa::Ok);
    Form1->PreparaEstrutura1->trigger();
  }
  ASSERT_TRUE(EstruturaPreparada);
  CaixasTeste caixas;
  // Messages from Prepare are cleared, so only the lines written by Rigidity and Efforts are
  // compared.
  Form1->ListBox1->clear();
  Form1->Rigidez->trigger();
  Form1->Esforcos1->trigger();
  EXPECT_TRUE(RigidezCalculada && EsforcosCalculados);
  // One free node, six equations.
  EXPECT_EQ(Linhas(Form1->ListBox1), (QStringList{"Rigidity: 6 equations of 1 elements factorised.",
                                                  "Efforts: every load solved at once on 1 elements."}));
  // The reactions command asks one question for the single load case; Ok answers it.
  caixas.RespondePergunta(RespostaCaixa::Ok);  // the single case's reactions
  Form1->ReaccoesButton->click();
  // The values follow the header line's order, so -40 is R3 and 80 is M2. Worked: 10 kN/m x 4 m =
  // 40 kN acting at 2 m, and 40 x 2 = 80 kNm at the support.
  EXPECT_EQ(Linhas(Form1->ListBox1), (QStringList{"[i]:=R1, R2, R3, M1, M2, M3",
                                                  "[1]:= 0.000, 0.000, -40.000, 0.000, 80.000, 0.000,"}));

  // Standard Cb: the structure stays prepared, so the Rigidity button runs.
  Form1->Combinacoes1->trigger();
  ASSERT_TRUE(Form6->isVisible());
  Form6->FundametalButton->click();
  Form6->OkButton->click();
  // Applying the standard combinations leaves the structure prepared and its rigidity calculated,
  // so the Rigidity button that follows runs again.
  EXPECT_TRUE(EstruturaPreparada && RigidezCalculada);
  Form1->ListBox1->clear();
  Form1->RigidezButton->click();
  Form1->Envolvente1->trigger();
  EXPECT_TRUE(EnvolventeCalculada);
  // The envelope reports one combination, the only one made by the standard button for the single
  // case.
  EXPECT_EQ(Linhas(Form1->ListBox1), (QStringList{"Rigidity: 6 equations of 1 elements factorised.",
                                                  "Envelope: 1 combinations solved on 1 elements."}));
  // The design window takes the results without asking for the analysis.
  caixas.RespondeEntrada(std::nullopt);  // the scale stays
  // The design window opens and finds current results, so it shows no "Please Press Effort or
  // Envelope!" message.
  Form1->BetaoArmado1->trigger();
  EXPECT_TRUE(Form10->isVisible());
  Form10->close();
  EXPECT_TRUE(caixas.Mensagens().isEmpty()) << caixas.Mensagens().join("; ").toStdString();
}

// The help says what the analysis does with the sign of a bar load.
TEST_F(JanelaPrincipal, HelpSaysAPositiveBarLoadPushesAgainstItsAxis) {
  // CaminhoAjuda builds the help page's path from PastaInstalacao, as the other help tests do by
  // hand.
  QFile f(CaminhoAjuda(PastaInstalacao));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString pagina = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(pagina.contains("a positive value pushes against local axis 3"));
  EXPECT_TRUE(pagina.contains("q3 = 10 is 10 kN/m down"));
  // An earlier wording that left the direction of the load open must not appear in the page.
  EXPECT_FALSE(pagina.contains("load along local axis 3"));
}
