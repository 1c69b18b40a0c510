// Floor dialog (Form7): names a floor before its boundary is drawn, gives it a slab
// type, product and properties, enters and erases floor loads, and erases a floor.
// The work is done by properties/core/Laje.h over the boxes' values.
#pragma once

#include "properties/core/Laje.h"
#include "workspace/core/Consultas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

// A simple-style combo box: an edit line above a list that is always open. A
// click on an entry puts it into the edit line; every change of the line's text,
// typed or chosen, is reported by textChanged.
class CaixaListaSimples : public QWidget {
  Q_OBJECT
 public:
  explicit CaixaListaSimples(QWidget* parent = nullptr);
  QString text() const { return Edicao->text(); }
  void setText(const QString& t);
  QStringList items() const;
  void setItems(const QStringList& l);
  QLineEdit* Edicao = nullptr;
  QListWidget* Lista = nullptr;
 signals:
  void textChanged(const QString& t);
};

class TForm7 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm7(QWidget* parent = nullptr);

  // ---- Controls ----
  QComboBox* ComboBox1 = nullptr;  // "Name"
  QComboBox* ComboBox2 = nullptr;  // "Load"
  QComboBox* ComboBox3 = nullptr;  // load "Type"
  QComboBox* ComboBox4 = nullptr;  // "Standard Bars Pos"
  QComboBox* ComboBox5 = nullptr;  // "Standard Bars Neg"
  QComboBox* ComboBox6 = nullptr;  // slab "Type"
  CaixaListaSimples* ComboBox7 = nullptr;  // products
  QLineEdit* Edit[17] = {};        // Edit1..Edit16 (index 0 unused)
  QLineEdit*& Edit1 = Edit[1];
  QLineEdit*& Edit2 = Edit[2];
  QLineEdit*& Edit3 = Edit[3];
  QLineEdit*& Edit4 = Edit[4];
  QLineEdit*& Edit5 = Edit[5];
  QLineEdit*& Edit6 = Edit[6];
  QLineEdit*& Edit7 = Edit[7];
  QLineEdit*& Edit8 = Edit[8];
  QLineEdit*& Edit9 = Edit[9];
  QLineEdit*& Edit10 = Edit[10];
  QLineEdit*& Edit11 = Edit[11];
  QLineEdit*& Edit12 = Edit[12];
  QLineEdit*& Edit13 = Edit[13];
  QLineEdit*& Edit14 = Edit[14];
  QLineEdit*& Edit15 = Edit[15];
  QLineEdit*& Edit16 = Edit[16];
  QCheckBox* CheckBox1 = nullptr;  // "Other Direction"
  QCheckBox* CheckBox2 = nullptr;  // "Allocate Loads Only"
  QLabel* Label24 = nullptr;       // "Mrd= ..."
  QPushButton* InserirButton = nullptr;        // "Insert"
  QPushButton* ApagarButton = nullptr;         // "erase"
  QPushButton* ExitButton = nullptr;           // "Exit"
  QPushButton* GuardarPropButton = nullptr;    // "Save Properties"
  QPushButton* InserirCargaButton1 = nullptr;  // "Insert Load"
  QPushButton* ApagarCargaButton = nullptr;    // "Erase Load"
  QPushButton* Ponto1Button = nullptr;         // "Ponto1"
  QPushButton* Ponto2Button = nullptr;         // "Ponto2"

  // A load point is being picked in the main window, and which one.
  bool InsertNoCarga = false;
  bool ButtonP1 = false;
  bool ButtonP2 = false;

  // Area and centroid of the floor Nome of the model.
  void DeterminaXGYG(double& Area, double& XG, double& YG, double& ZG, double& L1, double& L2,
                     const TextoProcurado& Nome);
  // The main window has closed a boundary: the floor's measure is evaluated.
  void InsertLaje();
  // Bars of the model that cover Ponto's segment (see properties/core/Laje.h).
  bool ProcuraElmnt_NoElmnt(Aponta Ponto, Aponta& PontAp);

  // The main window ends a load point pick: with the picked point's text (Enter on
  // a node of the floor) it goes into Edit11 or Edit12 as ButtonP1/ButtonP2 say;
  // an empty text abandons the pick (Esc). The three pick flags are cleared, the
  // main window is disabled and the dialog shown again with every other box as
  // the user left it (typed values not yet saved included).
  void VoltaDoPontoCarga(const QString& TextoPonto);

  // The boxes as plain values, and back (without running any handler).
  DialogoLaje Le() const;
  void Escreve(const DialogoLaje& d);

 public slots:
  void FormActivate();
  void InserirButtonClick(QObject* Sender = nullptr);
  void GuardarPropButtonClick(QObject* Sender = nullptr);
  void ComboBox1Click(QObject* Sender = nullptr);
  void ComboBox2Click(QObject* Sender = nullptr);
  void InserirCargaButton1Click(QObject* Sender = nullptr);
  void Ponto1ButtonClick(QObject* Sender = nullptr);
  // Sender Form1: the main window erases the floor being drawn and nothing is asked.
  void ApagarButtonClick(QObject* Sender = nullptr);
  void ApagarCargaButtonClick(QObject* Sender = nullptr);
  void ExitButtonClick(QObject* Sender = nullptr);
  void FormClose();
  // Key typed into Edit1..Edit9, Edit15, Edit16: Key becomes 0 when it is dropped.
  void Edit1KeyPress(QObject* Sender, QChar& Key);
  void Edit2Exit();
  void Edit3Exit();
  void Edit15Exit();
  void Edit16Exit();
  void ComboBox4Change();
  void ComboBox5Change();
  void CheckBox2Click();
  void ComboBox6Change(QObject* Sender = nullptr);
  void ComboBox7Change(QObject* Sender = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  // Runs a change of the core values on the boxes.
  void Aplica(const std::function<void(DialogoLaje&)>& f);
  // Hands the main window the focus for a boundary or a point pick.
  void EntregaJanelaPrincipal();
};

extern TForm7* Form7;

// Closes the floor dialog through the window protocol (FechaLaje: hidden, the
// main window enabled with the focus, the view redrawn) and releases the floor tool.
void FechaLajeDialogo();
// The close box of the floor dialog: ends like "Exit".
void SaiLaje();

// Releases the main window's floor tool; installed by the module that owns the
// tool (until then closing the dialog releases nothing).
std::function<void()>& SoltaFerramentaLaje();
