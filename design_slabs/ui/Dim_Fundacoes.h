// Footing design window (Form13).
#pragma once

#include <QWidget>

class TForm13 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm13(QWidget* parent = nullptr);
};

extern TForm13* Form13;
