#include "laboratory/decimal_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace pendulums {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool readDecimalNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  bool digits = false, nonZero = false;
  auto mantissaDigits = [&] {
    for (; i < n && isDigit(text[i]); ++i) {
      digits = true;
      nonZero = nonZero || text[i] != '0';
    }
  };
  mantissaDigits();
  if (i < n && text[i] == '.') {
    ++i;
    mantissaDigits();
  }
  if (!digits) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponent = i;
    while (i < n && isDigit(text[i])) ++i;
    if (i == exponent) return false;
  }
  if (i != n) return false;
  // strtod on a terminated copy: not every library the page is built with reads floating point
  // otherwise. What was checked above is all it can read, so it reads all of it.
  const std::string copy(text);
  const double v = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(v) || (nonZero && v == 0)) return false;
  value = v;
  return true;
}

}  // namespace pendulums
