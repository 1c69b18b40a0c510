// The one exception for an invalid floating-point operation (a NaN compared, a
// distance that overflows): the command ends in the error box.
#pragma once

#include <stdexcept>
#include <string>

struct FalhaNumerica : std::runtime_error {
  explicit FalhaNumerica(const std::string& onde)
      : std::runtime_error("Invalid floating point operation (" + onde + ")") {}
};
