// The column window's "Dimensiona": an empty design (one empty sheet, no bars) with
// every bar of the calculation list marked as not designed.
#pragma once

// New sheet list with sheet 1, a new empty bar list, Texto[6] "Not Dim" on every
// bar of the calculation list.
void IniciaDimensionamentoPilares();
