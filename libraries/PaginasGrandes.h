// A hint for large arrays about to be filled: their memory in 2 MB pages, so
// that the first touch faults once per 2 MB instead of once per 4 KB.
#pragma once

#include <cstddef>

// Asks for transparent huge pages over the whole 2 MB pages inside [p, p + bytes)
// (nothing below 4 MB); only a hint, harmless when the system has none.
void AconselhaPaginasGrandes(const void* p, std::size_t bytes);
