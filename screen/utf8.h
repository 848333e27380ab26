#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pendulums {

// What a malformed sequence decodes to: no code point has this value.
inline constexpr std::uint32_t notACodePoint = 0xFFFFFFFFu;

// Reads one code point from the front of `s` and drops its bytes, so that a loop over any input
// ends. A byte that begins no sequence, or a sequence cut off, gives notACodePoint and drops one
// byte; a whole sequence that is no character (an overlong form, a surrogate, a value past
// Unicode) gives notACodePoint and is dropped whole.
constexpr std::uint32_t nextCodePoint(std::string_view& s) {
  if (s.empty()) return notACodePoint;
  const auto b0 = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  std::uint32_t cp = 0;
  if (b0 < 0x80) {
    length = 1;
    cp = b0;
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1Fu;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0Fu;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07u;
  }
  if (length == 0 || s.size() < length) {
    s.remove_prefix(1);
    return notACodePoint;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0u) != 0x80u) {
      s.remove_prefix(1);
      return notACodePoint;
    }
    cp = (cp << 6) | (b & 0x3Fu);
  }
  s.remove_prefix(length);
  constexpr std::uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return notACodePoint;
  return cp;
}

// The cells a text takes on the screen, one a character as the screen prints it: a malformed
// byte takes one too.
constexpr int cellsOf(std::string_view s) {
  int cells = 0;
  while (!s.empty()) {
    nextCodePoint(s);
    ++cells;
  }
  return cells;
}

// How many bytes of `s` its first `cells` cells take: where to cut it so that no character is
// cut in two.
constexpr std::size_t bytesOfCells(std::string_view s, int cells) {
  const std::size_t size = s.size();
  for (; cells > 0 && !s.empty(); --cells) nextCodePoint(s);
  return size - s.size();
}

}  // namespace pendulums
