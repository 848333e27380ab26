#include "laboratory/lab_address.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "laboratory/lab_settings.h"

namespace pendulums {

namespace {

// Appends to a bounded text; once anything did not fit, the whole text is refused.
struct Text {
  char* out;
  std::size_t size;
  std::size_t length = 0;
  bool fits = true;

  void add(const char* s) {
    for (; *s != 0; ++s) {
      if (length + 1 >= size) {
        fits = false;
        return;
      }
      out[length++] = *s;
    }
    out[length] = 0;
  }

  // The shortest text of %.1g to %.17g that strtod reads back exactly (%.17g always does):
  // "70" rather than the "7e+01" of the fewest digits.
  void addNumber(double v) {
    char best[32] = "";
    std::size_t bestLength = sizeof best;
    for (int precision = 1; precision <= 17; ++precision) {
      char digits[32];
      const int n = std::snprintf(digits, sizeof digits, "%.*g", precision, v);
      if (n <= 0 || static_cast<std::size_t>(n) >= bestLength) continue;
      if (std::strtod(digits, nullptr) != v) continue;
      std::memcpy(best, digits, static_cast<std::size_t>(n) + 1);
      bestLength = static_cast<std::size_t>(n);
    }
    add(best);
  }
};

bool isDefaultTilt(const std::array<double, maxLinks>& tilt, int links) {
  for (int i = 0; i < links; ++i) {
    if (tilt[static_cast<std::size_t>(i)] != defaultTilt) return false;
  }
  return true;
}

}  // namespace

std::size_t writeLabAddress(const ChainParams& params, const std::array<double, maxLinks>& tilt,
                            char* out, std::size_t size) {
  if (out == nullptr || size == 0) return 0;
  Text text{out, size};
  out[0] = 0;
  const int links = chainLinks(params);
  const char digit[2] = {static_cast<char>('0' + links), 0};
  text.add("links=");
  text.add(digit);
  text.add("&a=");
  text.addNumber(params.a);
  text.add("&w=");
  text.addNumber(params.w);
  text.add("&c=");
  text.addNumber(params.c);
  if (!isDefaultTilt(tilt, links)) {
    text.add("&tilt=");
    for (int i = 0; i < links; ++i) {
      if (i > 0) text.add(",");
      text.addNumber(tilt[static_cast<std::size_t>(i)]);
    }
  }
  if (!text.fits) {
    out[0] = 0;
    return 0;
  }
  return text.length;
}

}  // namespace pendulums
