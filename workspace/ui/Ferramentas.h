// The tool buttons of the main window: a tool is on while its button is "flat",
// the test for another tool being on, and the view's hint for each tool.
#pragma once

#include <QString>

#include <array>

class QAbstractButton;
class QToolButton;
class TForm1;

// The toggle state of a tool button (shown pressed while on).
bool Flat(const QAbstractButton* b);
void DefineFlat(QAbstractButton* b, bool v);

// The ten tool buttons of Form1 in the order Insert, Erase, Copy, Move, Insert Node,
// Distance, Rotate, Extend, Support, Node Load (all null while Form1 is not made).
std::array<QToolButton*, 10> BotoesFerramenta();
// The same buttons of the window f (its constructor uses this: Form1 is set only after).
std::array<QToolButton*, 10> BotoesFerramenta(const TForm1& f);

// True when one of the ten tool buttons of Form1 other than B is on, tested in
// that order.
bool OutroBotaoActivo(const QAbstractButton* B);

// Sets the hint of the view for a tool ("Elmnt", "Erase", "Copy", "Move", "Extend",
// "Rotate", "InsertNode", "Distance", "Apoio", "Pontual"), or clears it for an empty
// key. Acts only while button hints are switched on in the options.
void MostraDica(const QString& Chave = QString());
// The hint text of a tool key (empty for an unknown key).
QString TextoDica(const QString& Chave);
