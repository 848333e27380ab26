#pragma once

#include <string_view>

namespace pendulums {

// A number as every option and the page's address take it: decimal, the whole text and nothing
// around it ([+-] digits [. digits] [e [+-] digits], a digit at least before the exponent), of
// any length, finite, and not so small that it would be read as 0 unless every digit is 0 (the
// least doubles, below the normal range, are kept: the address writes them). No hexadecimal, no
// inf or nan, no spaces.
bool readDecimalNumber(std::string_view text, double& value);

}  // namespace pendulums
