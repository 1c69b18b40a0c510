// Column window (Form12): the view axes of the reference element and the panned
// picture of the column drawings.
#pragma once

#include "design_frames/ui/JanelaDimensionamento.h"

class TForm12 : public JanelaDimensionamento {
  Q_OBJECT
 public:
  explicit TForm12(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;

 protected:
  void Desenha() override;
  void Sai() override;
  void DepoisDaEscala() override;
};

extern TForm12* Form12;
