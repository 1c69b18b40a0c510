// Reinforced-concrete frame design window (Form10).
#include "design_frames/ui/Dim_Betao.h"

#include "workspace/core/EstadoWorkspace.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(TitulosForms[10]);
  resize(1000, 700);
  DimensionaButton = new QPushButton(QStringLiteral("Calculate"), this);
  DimensionaButton->setObjectName(QStringLiteral("DimensionaButton"));
  DimensionaButton->setGeometry(8, 8, 90, 25);
  DxfButton = new QPushButton(QStringLiteral("Dxf"), this);
  DxfButton->setObjectName(QStringLiteral("DxfButton"));
  DxfButton->setGeometry(104, 8, 90, 25);
  RadioButton1 = new QRadioButton(QStringLiteral("Image 3D"), this);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton1->setGeometry(8, 44, 120, 20);
  const char* textos[] = {"Axial", "Transverse", "Moment", "Torsor", "Deflection", "Area Steel 3", "Area Steel 2"};
  QCheckBox** caixas[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
  for (int i = 0; i < 7; ++i) {
    auto* c = new QCheckBox(QString::fromLatin1(textos[i]), this);
    c->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
    c->setGeometry(8, 70 + 24 * i, 140, 20);
    *caixas[i] = c;
  }
}

QCheckBox* TForm10::CheckBox(int i) const {
  QCheckBox* const c[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
  return (i >= 1 && i <= 7) ? c[i - 1] : nullptr;
}
