// Slab design window (Form11): the 3D view of the structure, the slab sheets and
// their DXF export.
#pragma once

#include "design_frames/ui/JanelaDimensionamento.h"

class TForm11 : public JanelaDimensionamento {
  Q_OBJECT
 public:
  explicit TForm11(QWidget* parent = nullptr);

  QCheckBox* CheckBox1 = nullptr;  // "Bottom bars (+)"
  QCheckBox* CheckBox2 = nullptr;  // "Top bars (-)"

  // "Calculate": designs every floor of the calculation list strip by strip.
  void DimensionaButtonClick();

 protected:
  void Desenha() override;
  const ListaFolhas* Folhas() const override;
  void Sai() override;
  void ArrumaProprios(int W, int H) override;
};

extern TForm11* Form11;
