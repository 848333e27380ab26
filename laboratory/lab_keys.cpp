#include "laboratory/lab_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "laboratory/lab_key_table.h"
#include "screen/utf8.h"

namespace pendulums {

namespace {

// Where the help's text starts after its keys, and the text's indent under them.
constexpr int helpKeysWidth = 10;
constexpr const char* helpIndent = "  ";

std::string_view nthLine(std::string_view text, int n) {
  for (; n > 0; --n) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

int lineCount(std::string_view text) {
  int n = 1;
  for (const char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

// Characters that a line may hold, so that a line of characters of up to four bytes fits.
constexpr int lineCharacters = (sizeof LabKeyText{}.text - 1) / 4;

// "  KEYS      text", or the text under it for the lines after a row's first: the keys padded
// to their width in characters, not bytes, so that the text lines up under any keys' names.
LabKeyText keyedLine(const char* keys, std::string_view text, int line) {
  LabKeyText out;
  const char* shownKeys = line == 0 ? keys : "";
  const int padding = std::max(0, helpKeysWidth - cellsOf(shownKeys));
  const std::string_view cut = text.substr(0, bytesOfCells(text, lineCharacters));
  std::snprintf(out.text, sizeof out.text, "%s%s%*s%.*s", helpIndent, shownKeys, padding, "",
                static_cast<int>(cut.size()), cut.data());
  return out;
}

}  // namespace

LabKeyText labKeyText(std::string_view text) {
  LabKeyText out;
  const std::string_view cut = text.substr(0, bytesOfCells(text, lineCharacters));
  std::snprintf(out.text, sizeof out.text, "%.*s", static_cast<int>(cut.size()), cut.data());
  return out;
}

LabCommand labCommandForKey(const KeyPress& key) {
  if (key.empty()) return {};
  const bool extended = key.length == 2 && key.chars[0] == 0;
  for (const LabKeyRow& row : labKeyRows()) {
    if (extended) {
      if (row.scanCode != 0 && key.isExtended(row.scanCode)) return row.command;
      continue;
    }
    if (key.length != 1 || key.chars[0] == 0) continue;
    const char* at = std::strchr(row.characters, key.chars[0]);
    if (at == nullptr) continue;
    LabCommand command = row.command;
    if (command.action == LabAction::loadScene)
      command.scene = static_cast<int>(at - row.characters);
    return command;
  }
  return {};
}

LabKeyText labKeyLine() {
  LabKeyText out;
  std::size_t used = 0;
  for (const LabKeyRow& row : labKeyRows()) {
    const std::string_view part = wordsOf(row.button).keyLine;
    if (part.empty()) continue;
    const int n = std::snprintf(out.text + used, sizeof out.text - used, "%s%.*s",
                                used == 0 ? "" : " ", static_cast<int>(part.size()), part.data());
    used = std::min(sizeof out.text - 1, used + static_cast<std::size_t>(n));
  }
  return out;
}

int labHelpLineCount() {
  const Catalogue::Keys& k = words().keys;
  int n = 1 + lineCount(k.labPointer.help);
  for (const LabKeyRow& row : labKeyRows()) {
    const std::string_view help = wordsOf(row.button).help;
    if (!help.empty()) n += lineCount(help);
  }
  return n;
}

// The title, the rows in the table's order, then the pointer.
LabKeyText labHelpLine(int i) {
  const Catalogue::Keys& k = words().keys;
  if (i == 0) return labKeyText(k.labHelpTitle);
  int line = i - 1;
  for (const LabKeyRow& row : labKeyRows()) {
    const Catalogue::KeyWords& w = wordsOf(row.button);
    const std::string_view help = w.help;
    if (help.empty()) continue;
    const int lines = lineCount(help);
    if (line < lines) return keyedLine(w.helpKeys, nthLine(help, line), line);
    line -= lines;
  }
  const int pointerLines = lineCount(k.labPointer.help);
  if (line < pointerLines) {
    return keyedLine(k.labPointer.helpKeys, nthLine(k.labPointer.help, line), line);
  }
  return {};
}

}  // namespace pendulums
