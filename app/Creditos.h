// Credits window (Form16).
#pragma once

#include <QWidget>

class TForm16 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm16(QWidget* parent = nullptr);
};

extern TForm16* Form16;
