// Supports dialog (Form3): the six restraints and the four eccentricity flags of
// the support at a node, or of the continuous supports of selected floor edges.
#pragma once

#include "properties/core/Apoios.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);

  QGroupBox* BoxXOZ = nullptr;     // "  RESTRICTION   "
  QGroupBox* GroupBox1 = nullptr;  // "Excentricity"
  QGroupBox* GroupBox2 = nullptr;  // "Direction 1"
  QGroupBox* GroupBox3 = nullptr;  // "Direction 2"
  QCheckBox* CheckBox[11] = {};    // CheckBox1..CheckBox10 (index 0 unused)
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* ApagarButton = nullptr;

  // The node and the mode of the next opening.
  void IndicaValor(double xa1, double ya1, double za1, bool ApoioCont);

  // The boxes as plain values, and back.
  DialogoApoio LeCaixas() const;
  void MostraCaixas(const DialogoApoio& d);

 public slots:
  void FormActivate();
  void OKButtonClick();
  void ApagarButtonClick();
  void CancelButtonClick();
  void CheckBox7Click();  // CheckBox7 and CheckBox8
  void CheckBox9Click();  // CheckBox9 and CheckBox10

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void VerificaCaixa(int k);
};

extern TForm3* Form3;

// The support tool's way in: the node and the mode, then the dialog over the
// disabled main window; the Support tool goes off.
void AbreApoio(bool ApoioCont, double x, double y, double z);
