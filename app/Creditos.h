// Credits window (Form16).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TForm16 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm16(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QPushButton* OkButton = nullptr;

 public slots:
  // Caption from its slot, centred on the screen (on every activation).
  void FormActivate();
  void OkButtonClick();

 protected:
  bool event(QEvent* e) override;
};

extern TForm16* Form16;
