// Empty window kept for the earthquake unit; never shown (Form8).
#pragma once

#include <QWidget>

class TForm8 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);
};

extern TForm8* Form8;
