#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// How the programs' --help sets the catalogue's entries: an option's syntax, which is no word,
// and beside it its explanation, whose lines a language breaks where it likes.
namespace pendulums {

// The columns a UTF-8 text takes, one a code point.
inline std::size_t columnsOf(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return columns;
}

// Each line of text, its lines apart by '\n', after `indent` spaces, each line ended.
inline std::string indented(std::string_view text, std::size_t indent) {
  std::string out;
  while (true) {
    const std::size_t end = text.find('\n');
    out.append(indent, ' ').append(text.substr(0, end)).append("\n");
    if (end == std::string_view::npos) return out;
    text.remove_prefix(end + 1);
  }
}

// Where an option's syntax leaves its explanation: beside it from `column` (two spaces after a
// syntax that reaches that far), or from `column` on the line below.
enum class Beside { column, below };

// `indent` spaces, the syntax, then the explanation's lines, each after the first from `column`.
inline std::string optionRow(std::size_t indent, std::string_view syntax, std::string_view text,
                             std::size_t column, Beside beside = Beside::column) {
  std::string out(indent, ' ');
  out.append(syntax);
  if (beside == Beside::below) {
    out.append("\n").append(column, ' ');
  } else if (indent + syntax.size() + 1 > column) {
    out.append("  ");
  } else {
    out.append(column - indent - syntax.size(), ' ');
  }
  const std::size_t end = text.find('\n');
  out.append(text.substr(0, end)).append("\n");
  if (end != std::string_view::npos) out += indented(text.substr(end + 1), column);
  return out;
}

}  // namespace pendulums
