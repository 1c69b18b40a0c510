// Opening window (Form15).
#pragma once

#include <QWidget>

class TForm15 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm15(QWidget* parent = nullptr);
};

extern TForm15* Form15;
