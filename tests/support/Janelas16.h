// Test helper: makes the sixteen windows once, as the program does, and waits for
// a window to become active.
#pragma once

#include <QWidget>

// Makes Form1..Form16 (once per test program) and routes their close boxes.
void CriaJanelas();
// Hides every window, enables Form1 and clears the end-of-run mark.
void RepoeJanelas();
// Processes events until w is the active window or the time runs out.
bool EsperaActiva(QWidget* w, int ms = 2000);
