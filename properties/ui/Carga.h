// Distributed-load dialog (Form4): the named loads of the selected bars.
#pragma once

#include "properties/core/Carga.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);

  QComboBox* ComboBox1 = nullptr;  // "Name"
  QComboBox* ComboBox2 = nullptr;  // "Type"
  QLineEdit* Edit[9] = {};         // Edit1..Edit8 (index 0 unused)
  QPushButton* OkButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* ApagaButton = nullptr;
  QLabel* Image1 = nullptr;

  // First distributed load on Ponto's ends with the name Text (see ProcuraCarga).
  static bool ProcuraCarga(Aponta Ponto, const QString& Text, Aponta& PontAp) {
    return ::ProcuraCarga(Ponto, Text, PontAp);
  }
  static bool ProcuraOutraCarga(Aponta PontoFirst, Aponta Ponto, const QString& Text, Aponta& PontAp) {
    return ::ProcuraOutraCarga(PontoFirst, Ponto, Text, PontAp);
  }

  // The controls as plain values, and back.
  DialogoCarga LeControlos() const;
  void MostraControlos(const DialogoCarga& d);

 public slots:
  void FormActivate();
  void ComboBox1Click();
  void OkButtonClick();
  void ApagaButtonClick();
  void CancelButtonClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  bool aEscolher = false;
};

extern TForm4* Form4;
