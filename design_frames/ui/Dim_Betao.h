// Reinforced-concrete frame design window (Form10): the 3D view of the calculation
// structure, the design's sheets and their DXF export.
#pragma once

#include "design_frames/ui/JanelaDimensionamento.h"

class TForm10 : public JanelaDimensionamento {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);

  QCheckBox* CheckBox1 = nullptr;  // "Axial"
  QCheckBox* CheckBox2 = nullptr;  // "Transverse"
  QCheckBox* CheckBox3 = nullptr;  // "Moment"
  QCheckBox* CheckBox4 = nullptr;  // "Torsor"
  QCheckBox* CheckBox5 = nullptr;  // "Deflection"
  QCheckBox* CheckBox6 = nullptr;  // "Area Steel 3"
  QCheckBox* CheckBox7 = nullptr;  // "Area Steel 2"
  // CheckBox1..CheckBox7 by number.
  QCheckBox* CheckBox(int i) const;

  // Leaving: back to the main window, "Dxf" and the seven boxes enabled again.
  void FormClose() override;
  // "Area Steel 3" / "Area Steel 2".
  void CheckBox6Click();
  // "Calculate": designs every RC column and beam and lists the sheets.
  void DimensionaButtonClick();

 protected:
  void Desenha() override;
  void MarcaDiagramas(VistaEstrutura3D& v) const override;
  const ListaFolhas* Folhas() const override;
  void Sai() override;
  void ArrumaProprios(int W, int H) override;
};

extern TForm10* Form10;
