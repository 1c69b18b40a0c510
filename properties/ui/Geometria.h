// Bar properties dialog (Form2): rotation, rectangular or catalogue section,
// offsets, materials, buckling lengths, function, grades and story of the
// selected bars, written into the model by four buttons.
#pragma once

#include "properties/core/PropriedadesBarras.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Controls, named as everywhere in the program. Edit[0] and Image[0] unused.
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit8;
  QLineEdit* Edit9;
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QLineEdit* Edit12;
  QLineEdit* Edit13;
  QLineEdit* Edit14;
  QLineEdit* Edit15;
  QLineEdit* Edit16;
  QLineEdit* Edit17;
  QComboBox* ComboBox1;  // function
  QComboBox* ComboBox2;  // steel grade
  QComboBox* ComboBox3;  // concrete class
  QComboBox* ComboBox4;  // profile family
  QComboBox* ComboBox5;  // catalogue section
  QPushButton* OkButton;
  QPushButton* CancelButton;
  QPushButton* GravPropButton;
  QPushButton* GravEstruButton;
  QPushButton* DgButton;
  QPushButton* ReduzButton;
  QPushButton* CalculateL;
  QPushButton* Info;
  QListWidget* ListBox1;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* Image3;
  QLabel* Image4;
  QLabel* Image5;
  QLabel* Image6;
  QLabel* Image7;
  QLabel* Image8;
  QLabel* Image9;
  QLabel* Image10;
  QLabel* Image11;

  QLineEdit* Edit(int k) const;   // Edit1..Edit17
  QLabel* Image(int k) const;     // Image1..Image11
  // True when the field's text is drawn in the grey of disagreeing bars.
  static bool Cinzento(const QWidget* campo);

  // Handlers.
  void FormActivate();
  void OkButtonClick();
  void GravPropButtonClick();
  void GravEstruButtonClick();
  void DgButtonClick();
  void CancelButtonClick();
  void Edit2Exit();
  void Edit13Exit();
  void ReduzButtonClick();
  void CalculateLClick();
  void InfoClick();
  // Key filters: whether the printable character may be typed into the field
  // (Edit1..Edit11 without, Edit13 and Edit14 with the minus sign).
  bool Edit1KeyPress(const QLineEdit* campo, QChar tecla) const;
  bool Edit14KeyPress(const QLineEdit* campo, QChar tecla) const;
  void ComboBox1Change();
  void ComboBox1Select(int indice);
  void ComboBox1Exit();
  // E, G and the unit weight of the function's material into Edit7, Edit8, Edit10.
  void PoeMaterial(const QString& funcao);
  void ComboBox2Change();
  void ComboBox3Change();
  void ComboBox4Change();
  void ComboBox5Change();

  // Hides the dialog and gives the main window back (window protocol); no redraw.
  void FechaGeometria();

 protected:
  void showEvent(class QShowEvent* e) override;
  void closeEvent(class QCloseEvent* e) override;
  bool eventFilter(QObject* o, class QEvent* e) override;

 private:
  // The material family ("RC", "Steel" or none) of the function whose values the
  // boxes show: choosing a function of another family puts that material's values.
  QString MaterialMostrado;
  void ConstroiJanela();
  void PoeCor(QWidget* campo, bool cinzento);
  void EnchoFuncoes(const QStringList& funcoes);
  void EnchoLista(QComboBox* caixa, const QStringList& entradas);
  TextosGeometria LeTextos() const;
};

extern TForm2* Form2;
