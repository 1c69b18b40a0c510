// Message lists that show their newest line: the main window's and the design
// windows' lists are brought to their end each time a line is added.
#pragma once

class QListWidget;

// From now on each line added to `lista` brings it to its end, and so does every
// later change of its height (its window shown or resized) until the user scrolls
// away from the end. The list is laid out when Qt lays it out: adding lines one by
// one costs no more than before.
void SegueUltimaLinha(QListWidget* lista);
