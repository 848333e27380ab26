#pragma once

#include <string>
#include <string_view>
#include <utility>

// How a name or value the user gave is echoed in a one-line message, by every program alike.
namespace pendulums {

// The same text with each control character shown as '?': an echoed argument cannot break the
// one-line message or reach the terminal.
inline std::string shownOnOneLine(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return text;
}

// 'text', for a name or value echoed in a message, its control characters shown as '?'.
// Appended piece by piece: GCC 12 misreads "'" + std::string as an overlapping copy.
inline std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out.append(1, '\'').append(text).append(1, '\'');
  return shownOnOneLine(std::move(out));
}

}  // namespace pendulums
