// Column window (Form12): the view axes of the reference element, the 3D view of
// the structure's edge bands with the window's bars, and its (empty) sheets.
#pragma once

#include "design_frames/ui/JanelaDimensionamento.h"

#include <QGroupBox>

class TForm12 : public JanelaDimensionamento {
  Q_OBJECT
 public:
  explicit TForm12(QWidget* parent = nullptr);

  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* CheckBox8 = nullptr;  // "Armaduras Positivas"
  QCheckBox* CheckBox9 = nullptr;  // "Armaduras Negativas"
  QGroupBox* Plano = nullptr;      // "XOZ", "YOZ", "XOY": no action
  QGroupBox* Diagramas = nullptr;  // diagram boxes: no action
  QPushButton* AnguloElemento1 = nullptr;  // "Angulo Elemento": no action
  QPushButton* AnguloElemento2 = nullptr;

  // "Dimensiona": an empty design, every bar "Not Dim", the sheet list emptied.
  void DimensionaButtonClick();
  // The window's redraw.
  void RedesenhaVistaPilares();

 protected:
  void Desenha() override;
  void Sai() override;
  void DepoisDaEscala() override;
};

extern TForm12* Form12;
