/*
 * Writes the laboratory's settings and start as the name=value text of an address. writeLabAddress
 * appends the parts in a fixed order through Text, which guards the buffer's end and remembers
 * whether anything was lost. The links, a, w and c are written each time; the other parts appear
 * only where they differ from a default or are switched on, which keeps the address short.
 */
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
      // One place is kept for the terminating 0. fits never turns true again, so a later, shorter
      // piece that does go in cannot hide the loss.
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
      // The first text that reads back sets the length to beat, and a tie keeps the lower
      // precision. For 70, 7e+01 reads back at precision 1, then 70 at precision 2 replaces it.
      if (n <= 0 || static_cast<std::size_t>(n) >= bestLength) continue;
      if (std::strtod(digits, nullptr) != v) continue;
      std::memcpy(best, digits, static_cast<std::size_t>(n) + 1);
      bestLength = static_cast<std::size_t>(n);
    }
    add(best);
  }

  // "&NAME=V1,...,VN" of the start's angles (angularVelocities false) or angular velocities, one
  // per link.
  void addList(const char* name, const ChainState& start, int links, bool angularVelocities) {
    add(name);
    for (int i = 0; i < links; ++i) {
      if (i > 0) add(",");
      addNumber(angularVelocities ? start.omega(i) : start.theta(i));
    }
  }
};

// Compared exactly, and only over the rods in use: a tilt that differs in its last bit is written
// out.
bool anglesAreDefault(const ChainState& start, int links) {
  for (int i = 0; i < links; ++i) {
    if (start.theta(i) != defaultTilt) return false;
  }
  return true;
}

bool atRest(const ChainState& start, int links) {
  for (int i = 0; i < links; ++i) {
    if (start.omega(i) != 0) return false;
  }
  return true;
}

}  // namespace

std::size_t writeLabAddress(const ChainParams& params, const ChainState& start, char* out,
                            std::size_t size, const LabAddressExtras& extras) {
  if (out == nullptr || size == 0) return 0;
  Text text{out, size};
  out[0] = 0;
  const int links = chainLinks(params);
  // A single character holds the count, so this works for up to 9 links.
  const char digit[2] = {static_cast<char>('0' + links), 0};
  text.add("links=");
  text.add(digit);
  text.add("&a=");
  text.addNumber(params.a);
  text.add("&w=");
  text.addNumber(params.w);
  text.add("&c=");
  text.addNumber(params.c);
  if (!anglesAreDefault(start, links)) text.addList("&tilt=", start, links, false);
  if (!atRest(start, links)) text.addList("&spin=", start, links, true);
  if (extras.rodCentimetres != LabUnits{}.rodCentimetres) {
    text.add("&length=");
    text.addNumber(extras.rodCentimetres);
  }
  if (extras.portrait.fixed) {
    text.add("&scale=");
    text.addNumber(extras.portrait.angle);
    text.add(",");
    text.addNumber(extras.portrait.angularVelocity);
  }
  if (extras.scene >= 0 && extras.scene <= 9) {
    const char scene[2] = {static_cast<char>('0' + extras.scene), 0};
    text.add("&scene=");
    text.add(scene);
  }
  if (extras.compare) {
    text.add("&compare=1");
    // The second tower's a is left out at 0 and its w when equal to the first's: with w and w2
    // both 70 and a2 0.05, this adds &compare=1&a2=0.05.
    if (extras.a2 != 0) {
      text.add("&a2=");
      text.addNumber(extras.a2);
    }
    if (extras.w2 != params.w) {
      text.add("&w2=");
      text.addNumber(extras.w2);
    }
  }
  // Negative means no stop time; 0 is a time like any other and is written.
  if (extras.stopAt >= 0) {
    text.add("&stop=");
    text.addNumber(extras.stopAt);
  }
  // A cut text could still read as an address, with w=70 ending as w=7, so the caller gets an
  // empty text and 0 instead.
  if (!text.fits) {
    out[0] = 0;
    return 0;
  }
  return text.length;
}

}  // namespace pendulums
