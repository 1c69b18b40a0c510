// Footing design window (Form13): the footing sheets and their DXF export.
#pragma once

#include "design_frames/ui/JanelaDimensionamento.h"

class TForm13 : public JanelaDimensionamento {
  Q_OBJECT
 public:
  explicit TForm13(QWidget* parent = nullptr);

  // "Calculate": the footing design, its messages and its sheet list.
  void DimensionaButtonClick();

 protected:
  void Desenha() override;
  const ListaFolhas* Folhas() const override;
  void Sai() override;
};

extern TForm13* Form13;
