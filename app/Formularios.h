// Creation of the sixteen windows, once each and hidden, in the program's order.
#pragma once

// Makes Form15, Form1, Form2 ... Form14, Form16 and routes their close boxes.
void CriaFormularios();
