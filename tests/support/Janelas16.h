// Test helper: makes the sixteen windows once, as the program does, and waits for
// a window to become active.
#pragma once

#include <QWidget>

// Makes Form1..Form16 (once per test program, OK to the first start's folder
// question) and routes their close boxes.
void CriaJanelas();
// Hides every window, enables Form1 and clears the end-of-run mark.
void RepoeJanelas();
// Makes the windows (once), hides them and resets the workspace and analysis state.
void RecomecaJanelas();
// RecomecaJanelas, and the main window started afresh: every tool button off, the view at angles 0 with
// "Projecting" ticked and no layers, an empty message list and command box, no
// floor-load point being picked.
void RecomecaJanelaPrincipal();
// Processes events until w is the active window or the time runs out.
bool EsperaActiva(QWidget* w, int ms = 2000);
