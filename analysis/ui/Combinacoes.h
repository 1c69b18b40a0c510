// Load combinations dialog (Form6): the combinations of the calculation list,
// their four factors and the live, wind and seismic loads they name.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class TForm6 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm6(QWidget* parent = nullptr);

  QListWidget* ListBox1 = nullptr;  // combination names
  QComboBox* ComboBox1 = nullptr;   // "Name": cleared and disabled
  QLineEdit* Edit1 = nullptr;       // "Dead Load"
  QLineEdit* Edit2 = nullptr;       // "Live Load"
  QLineEdit* Edit3 = nullptr;       // "Wind"
  QLineEdit* Edit4 = nullptr;       // "Earthquake"
  QComboBox* ComboBox2 = nullptr;   // live loads
  QComboBox* ComboBox3 = nullptr;   // wind loads
  QComboBox* ComboBox4 = nullptr;   // seismic loads
  QPushButton* NewButton = nullptr;
  QPushButton* DeleteButton = nullptr;
  QPushButton* GravarButton = nullptr;      // "Save"
  QPushButton* FundametalButton = nullptr;  // "Standard Cb"
  QPushButton* OkButton = nullptr;

 public slots:
  void FormActivate();
  void NewButtonClick();
  void ListBox1Click();
  void GravarButtonClick();
  void DeleteButtonClick();
  void FundametalButtonClick();
  void OkButtonClick();
  void FormClose();

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  void ActivaEdicao(bool activa);
  void LimpaEdicao();
  QStringList Listados() const;
  bool lembreteMostrado = false;  // the earthquake reminder, once per opening
};

extern TForm6* Form6;
