// Options window (Form14): edits the settings of "config.ini" on four pages; every
// valid value is taken when its edit is left, a refused one keeps the focus.
#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TForm14 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm14(QWidget* parent = nullptr);

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabFiles = nullptr;
  QWidget* TabCanvas = nullptr;
  QWidget* TabBars = nullptr;
  QWidget* TabCalculation = nullptr;
  QGroupBox* GroupBox1 = nullptr;  // " Beams And Column Bars "
  QGroupBox* GroupBox2 = nullptr;  // " Floor Bars "
  QGroupBox* GroupBox3 = nullptr;  // " Foundation Bars "
  QGroupBox* GroupBox4 = nullptr;  // "Backup", disabled
  QCheckBox* CheckBox1 = nullptr;  // "Show Axe and Floor Reference"
  QCheckBox* CheckBox2 = nullptr;  // "Save Backup file", no function
  QCheckBox* CheckBox3 = nullptr;  // "Show Hints of Buttons"
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
            *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
            *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr;
  QPushButton* SairButton = nullptr;  // "Exit"

  // Caption, validation and the folder check; when Sender is the window itself
  // (it is being opened) also shows every setting in its control.
  void FormActivate(QObject* Sender);
  void TestarVariaveis();
  // Leaving Edit: stores a valid value in its setting; a refused one shows its
  // message and puts the focus back. True when the value was taken.
  bool EditExit(QLineEdit* Edit);
  void CheckBox1Click();
  void CheckBox3Click();
  void SairButtonClick();

 protected:
  bool eventFilter(QObject* alvo, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  QLineEdit* NovaEdicao(const char* nome, bool numerica);
};

extern TForm14* Form14;
