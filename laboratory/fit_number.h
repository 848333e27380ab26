#pragma once

#include <cstddef>

namespace pendulums {

// How a number is written when there is room: printf's %.{digits}f or %.{digits}g.
struct NumberStyle {
  char conversion = 'g';  // 'f' or 'g'
  int digits = 4;
};

// value in at most room characters (room + 1 <= size): as the style writes it when that fits;
// otherwise with fewer digits, and then as m.me5 or me-7 (8.4e5), keeping as many digits as fit.
// A room too small for even that is filled with '#'. Returns the text's length.
int fitNumber(char* out, std::size_t size, double value, int room, NumberStyle style);

}  // namespace pendulums
