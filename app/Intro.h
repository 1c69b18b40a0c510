// Opening window (Form15): the eight pictures one after another, then "Continue".
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class TForm15 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm15(QWidget* parent = nullptr);

  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QLabel* Image6 = nullptr;
  QLabel* Image7 = nullptr;
  QLabel* Image8 = nullptr;
  QPushButton* ContinuarButton = nullptr;

  // Picture i, 1..8.
  QLabel* Imagem(int i) const;

  // The pause between pictures; PausaMeioSegundo unless a test replaces it.
  static void (*Pausa)();

 public slots:
  // The picture sequence; runs on the first activation only.
  void FormActivate();
  void ContinuarButtonClick();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool activado_ = false;
  bool fechado_ = false;
};

extern TForm15* Form15;

// Waits about half a second (less when a new second of the clock begins sooner),
// letting windows paint but not taking input.
void PausaMeioSegundo();

// Rounds v to the nearest whole number, halves to even.
int ArredondaPar(double v);
// Centres w on its screen: top and left rounded halves to even.
void CentraNoEcra(QWidget* w);
