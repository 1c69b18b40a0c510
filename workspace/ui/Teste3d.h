// Main window (Form1).
#pragma once

#include <QMainWindow>

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
};

extern TForm1* Form1;
