// Nodal-load dialog (Form5): the named loads at one node.
#pragma once

#include "properties/core/Pontuais.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TForm5 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);

  QComboBox* ComboBox1 = nullptr;  // "Name"
  QComboBox* ComboBox2 = nullptr;  // "Type"
  QLineEdit* Edit[7] = {};         // Edit1..Edit6 (index 0 unused)
  QLabel* Label1 = nullptr;        // "Load 1"
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* ApagarButton = nullptr;
  QPushButton* ApagarTdButton = nullptr;
  QLabel* Image1 = nullptr;

  // The node of the next opening.
  void IndicaValor(double xa1, double ya1, double za1) { IndicaValorPontual(xa1, ya1, za1); }
  static bool ProcuraPontual(const Ponto& P, const QString& Text, Aponta& PontAp) {
    return ::ProcuraPontual(P, Text, PontAp);
  }

  DialogoPontual LeControlos() const;
  void MostraControlos(const DialogoPontual& d);

 public slots:
  void FormActivate();
  void ComboBox1Click();
  void OkButtonClick();
  void ApagarButtonClick();
  void ApagarTdButtonClick();
  void CancelButtonClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  bool aEscolher = false;
};

extern TForm5* Form5;

// The node load tool's way in: the node, then the dialog over the disabled main window;
// the tool goes off.
void AbrePontual(double x, double y, double z);
