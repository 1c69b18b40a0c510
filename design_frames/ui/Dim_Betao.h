// Reinforced-concrete frame design window (Form10).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class TForm10 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

  QPushButton* DimensionaButton = nullptr;  // "Calculate"
  QPushButton* DxfButton = nullptr;         // "Dxf"
  QRadioButton* RadioButton1 = nullptr;     // "Image 3D"
  QCheckBox* CheckBox1 = nullptr;           // "Axial"
  QCheckBox* CheckBox2 = nullptr;           // "Transverse"
  QCheckBox* CheckBox3 = nullptr;           // "Moment"
  QCheckBox* CheckBox4 = nullptr;           // "Torsor"
  QCheckBox* CheckBox5 = nullptr;           // "Deflection"
  QCheckBox* CheckBox6 = nullptr;           // "Area Steel 3"
  QCheckBox* CheckBox7 = nullptr;           // "Area Steel 2"
  // CheckBox1..CheckBox7 by number.
  QCheckBox* CheckBox(int i) const;
};

extern TForm10* Form10;
