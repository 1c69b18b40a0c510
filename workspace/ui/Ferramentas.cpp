// Tool buttons of the main window: their toggle state, the exclusion test and hints.
#include "workspace/ui/Ferramentas.h"

#include "workspace/core/Configuracao.h"
#include "workspace/ui/Teste3d.h"
#include "workspace/ui/VistaDesenho.h"

#include <QAbstractButton>
#include <QVariant>

bool Flat(const QAbstractButton* b) { return b && b->property("Flat").toBool(); }

void DefineFlat(QAbstractButton* b, bool v) {
  if (!b) return;
  if (!b->isCheckable()) {
    // The button shows the tool's state and nothing else: a press on it toggles
    // nothing by itself, and after its handler has run (the handler was connected
    // first) the look is set back to the state, also when the handler refused to
    // change it.
    b->setCheckable(true);
    QObject::connect(b, &QAbstractButton::clicked, b, [b] { b->setChecked(Flat(b)); });
  }
  b->setProperty("Flat", v);
  b->setChecked(v);
}

std::array<QToolButton*, 10> BotoesFerramenta() {
  if (!Form1) return {};
  return BotoesFerramenta(*Form1);
}

std::array<QToolButton*, 10> BotoesFerramenta(const TForm1& f) {
  return {f.ElemntButton, f.EraseButton,  f.CopyButton,   f.MoveButton,  f.InsertButton,
          f.DistanceButton, f.RotateButton, f.ExtendButton, f.ApoioButton, f.PontuaisButton};
}

bool OutroBotaoActivo(const QAbstractButton* B) {
  if (!Form1) return false;
  for (const QAbstractButton* b : BotoesFerramenta())
    if (b != B && Flat(b)) return true;
  return false;
}

QString TextoDica(const QString& Chave) {
  if (Chave == QLatin1String("Elmnt"))
    return QStringLiteral(
        "Insert Points on the Canvas or on the Edition Box, Finish With ENTER and Start New Element with ESC key");
  if (Chave == QLatin1String("Erase")) return QStringLiteral("Select Elements and Press Enter or Mouse Right Button");
  if (Chave == QLatin1String("Copy") || Chave == QLatin1String("Move"))
    return QStringLiteral("Select Elements and at the End Click on Mouse Right Button and the Red Node");
  if (Chave == QLatin1String("Extend"))
    return QStringLiteral(
        "Select the Limit Element First, then the Remaining Elements and Click on Mouse Right Button");
  if (Chave == QLatin1String("Rotate"))
    return QStringLiteral("Select the Element(s) and at the End Click On Mouse Right Button");
  if (Chave == QLatin1String("InsertNode"))
    return QStringLiteral("Select the Element(s) and at the End Click On Mouse Right Button to insert Node");
  if (Chave == QLatin1String("Distance")) return QStringLiteral("Click On Mouse Right Button for the Two Nodes");
  if (Chave == QLatin1String("Apoio") || Chave == QLatin1String("Pontual"))
    return QStringLiteral("Click On Mouse Right Button on One Node");
  return QString();
}

void MostraDica(const QString& Chave) {
  if (!MostraDicas || !Form1 || !Form1->Image1) return;
  Form1->Image1->setToolTipDuration(5000);
  Form1->Image1->setToolTip(TextoDica(Chave));
}
