#pragma once

#include <cstdint>

namespace pendulums {

// One key press as the program reads it: empty, one character, or the character 0 followed by a
// code for keys that have no character (the PC scan code).
struct KeyPress {
  std::uint8_t length = 0;
  char chars[2] = {0, 0};

  static constexpr KeyPress none() { return KeyPress{}; }
  static constexpr KeyPress character(char c) { return KeyPress{1, {c, 0}}; }
  static constexpr KeyPress extended(std::uint8_t code) {
    return KeyPress{2, {0, static_cast<char>(code)}};
  }

  bool empty() const { return length == 0; }
  bool is(char c) const { return length == 1 && chars[0] == c; }
  bool isExtended(std::uint8_t code) const {
    return length == 2 && chars[0] == 0 && static_cast<std::uint8_t>(chars[1]) == code;
  }
  friend bool operator==(const KeyPress& a, const KeyPress& b) {
    return a.length == b.length && (a.length < 1 || a.chars[0] == b.chars[0]) &&
           (a.length < 2 || a.chars[1] == b.chars[1]);
  }
};

}  // namespace pendulums
