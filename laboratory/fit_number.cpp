/*
 * Writes a number into a limited width by trying ever shorter forms until one fits: the style's
 * own, the style with fewer digits, an exponent form, and at last a row of '#'. Each try is
 * printed afresh from the value, so digits are rounded, not cut off.
 */
#include "laboratory/fit_number.h"

#include <cstdio>

namespace pendulums {

namespace {

constexpr int longest = 40;

int print(char (&text)[longest], char conversion, int digits, double value) {
  const char* format = conversion == 'f' ? "%.*f" : conversion == 'e' ? "%.*e" : "%.*g";
  const int n = std::snprintf(text, sizeof text, format, digits, value);
  return n < 0 || n >= longest ? longest : n;
}

// printf's 8.4e+05 as 8.4e5: no plus sign, no leading zeros in the exponent.
int compactExponent(char (&text)[longest], int length) {
  // Works in place, since the write position never passes the read position. The last exponent
  // digit always stays, so e+00 becomes e0.
  int e = 0;
  while (e < length && text[e] != 'e') ++e;
  if (e == length) return length;
  int from = e + 1, to = e + 1;
  if (text[from] == '+') {
    ++from;
  } else if (text[from] == '-') {
    text[to++] = text[from++];
  }
  while (from < length - 1 && text[from] == '0') ++from;
  while (from < length) text[to++] = text[from++];
  text[to] = 0;
  return to;
}

}  // namespace

int fitNumber(char* out, std::size_t size, double value, int room, NumberStyle style) {
  if (size == 0) return 0;
  if (room >= static_cast<int>(size)) room = static_cast<int>(size) - 1;
  char text[longest];
  int length = print(text, style.conversion, style.digits, value);
  // Fewer decimals, or fewer significant digits, as the style counts them.
  const int fewest = style.conversion == 'g' ? 1 : 0;
  // 840000 at four significant digits in a room of 5 prints as 8.4e+05, too long; the next try is
  // compacted to 8.4e5 and fits.
  for (int digits = style.digits - 1; length > room && digits >= fewest; --digits) {
    length = compactExponent(text, print(text, style.conversion, digits, value));
  }
  // Counts down from many digits, so the first fit keeps the most: 123456 in a room of 4 passes
  // 1.2e5 and ends at 1e5.
  for (int digits = longest / 2; length > room && digits >= 0; --digits) {
    length = compactExponent(text, print(text, 'e', digits, value));
  }
  if (length > room) {
    for (length = 0; length < room; ++length) text[length] = '#';
    text[length] = 0;
  }
  for (int i = 0; i <= length; ++i) out[i] = text[i];
  return length;
}

}  // namespace pendulums
