// The README's and the manual page's key tables, read from the source folder, hold to the modes'
// key tables: the same keys in the same rows and order, and the settings' steps as the table
// has them. The laboratory's documents follow its help screen, a row for each help entry; the
// presentation's a row for each key.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "laboratory/lab_key_table.h"
#include "laboratory/lab_keys.h"
#include "presentation/presentation_key_table.h"

namespace pendulums::test {
namespace {

using Keys = std::set<std::string>;

// One documented entry: its keys, and what the document says it does.
struct Entry {
  Keys keys;
  std::string text;
};

std::string readSource(const std::string& path) {
  std::ifstream in(std::string(PENDULUMS_SOURCE_DIR) + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// ---- What the tables say ------------------------------------------------------------------

std::string nameOfCharacter(char c) {
  if (c == ' ') return "Space";
  if (c == '\x1b') return "Escape";
  return std::string(1, c);
}

std::string nameOfScanCode(std::uint8_t code) {
  if (code == scanF1) return "F1";
  if (code == scanLeft) return "Left";
  if (code == scanRight) return "Right";
  return "scan " + std::to_string(code);
}

std::string numberText(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The laboratory's help entries: a row with help text and the rows after it without.
struct LabEntry {
  Keys keys;
  std::set<std::string> steps;  // the settings' steps its rows move by
};

std::vector<LabEntry> labEntries() {
  std::vector<LabEntry> entries;
  for (const LabKeyRow& row : labKeyRows()) {
    if (*wordsOf(row.button).help != 0 || entries.empty()) entries.emplace_back();
    LabEntry& e = entries.back();
    for (const char* c = row.characters; *c != 0; ++c) e.keys.insert(nameOfCharacter(*c));
    if (row.scanCode != 0) e.keys.insert(nameOfScanCode(row.scanCode));
    if (row.command.action == LabAction::change) {
      e.steps.insert(numberText(std::abs(row.command.steps) * labSmallStep(row.command.setting)));
    }
  }
  return entries;
}

Keys presentationKeys(const PresentationKeyRow& row) {
  if (row.character != 0) return {std::string(1, row.character)};
  if (row.action == PresentationAction::goOn) return {"any key"};
  Keys keys;
  std::string rest = row.hostKeys;
  for (std::size_t at; (at = rest.find(" or ")) != std::string::npos; rest.erase(0, at + 4)) {
    keys.insert(rest.substr(0, at));
  }
  keys.insert(rest);
  return keys;
}

// The numbers a text names, as %g writes them.
std::set<std::string> numbersIn(const std::string& text) {
  std::set<std::string> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 (text[end] == '.' && end + 1 < text.size() &&
                                  std::isdigit(static_cast<unsigned char>(text[end + 1]))))) {
      ++end;
    }
    numbers.insert(numberText(std::stod(text.substr(i, end - i))));
    i = end;
  }
  return numbers;
}

// ---- What the README says ------------------------------------------------------------------

// The rows of the "| key | what it does |" table under the heading `section`.
std::vector<std::pair<std::string, std::string>> readmeTable(const std::string& section) {
  std::vector<std::pair<std::string, std::string>> rows;
  bool inSection = false, inTable = false;
  for (const std::string& line : linesOf(readSource("README.md"))) {
    if (line.starts_with("## ")) {
      if (inSection) break;
      inSection = line == "## " + section;
      continue;
    }
    if (!inSection) continue;
    if (line == "| key | what it does |") {
      inTable = true;
    } else if (inTable && line.starts_with("|---")) {
    } else if (inTable && line.starts_with("| ")) {
      const std::size_t bar = line.find(" | ", 2);
      rows.emplace_back(trimmed(line.substr(2, bar - 2)),
                        trimmed(line.substr(bar + 3, line.size() - bar - 5)));
    } else if (inTable) {
      break;
    }
  }
  return rows;
}

// The keys of a README cell: `x` for a character, Space, Escape, F1, Left and Right by name, and
// `0` to `9` for a run of characters.
Keys readmeKeys(const std::string& cell) {
  Keys keys;
  std::string last;
  bool range = false;
  for (std::size_t i = 0; i < cell.size();) {
    std::string key;
    if (cell[i] == '`') {
      const std::size_t end = cell.find('`', i + 1);
      key = cell.substr(i + 1, end - i - 1);
      i = end + 1;
    } else if (std::isalnum(static_cast<unsigned char>(cell[i]))) {
      std::size_t end = i;
      while (end < cell.size() && std::isalnum(static_cast<unsigned char>(cell[end]))) ++end;
      const std::string word = cell.substr(i, end - i);
      i = end;
      if (word == "to") range = true;
      if (word == "Space" || word == "Escape" || word == "F1" || word == "Left" ||
          word == "Right") {
        key = word;
      }
    } else {
      ++i;
    }
    if (key.empty()) continue;
    if (range && key.size() == 1 && last.size() == 1) {
      for (char c = last[0]; c <= key[0]; ++c) keys.insert(std::string(1, c));
    }
    keys.insert(key);
    last = key;
    range = false;
  }
  return keys;
}

// A presentation cell names its keys whole, apart by " or ".
Keys namedKeys(std::string cell) {
  std::string plain;
  for (const char c : cell) {
    if (c != '`') plain += c;
  }
  Keys keys;
  for (std::size_t at; (at = plain.find(" or ")) != std::string::npos; plain.erase(0, at + 4)) {
    keys.insert(plain.substr(0, at));
  }
  keys.insert(plain);
  return keys;
}

// ---- What the manual page says --------------------------------------------------------------

// The lines of the section .SH NAME, its \- (a minus sign) read as -.
std::vector<std::string> manSection(const std::string& name) {
  std::vector<std::string> lines;
  bool in = false;
  for (const std::string& line : linesOf(readSource("docs/man/pendulums.1.in"))) {
    if (line.starts_with(".SH ")) {
      if (in) break;
      in = line == ".SH " + name;
      continue;
    }
    if (!in) continue;
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '-') ++i;
      plain += line[i];
    }
    lines.push_back(plain);
  }
  return lines;
}

// The tags of the section's .TP entries, with what follows each up to the next.
std::vector<Entry> manTaggedEntries(const std::string& section) {
  std::vector<Entry> entries;
  const std::vector<std::string> lines = manSection(section);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == ".PP") break;
    if (lines[i] != ".TP" || i + 1 == lines.size()) continue;
    std::string tag = lines[++i];
    if (tag.starts_with(".B ")) tag.erase(0, 3);
    entries.push_back({namedKeys(tag), ""});
  }
  return entries;
}

// "Its keys: KEYS what they do; KEYS what they do; ...": a part's keys are its first words while
// they are a character or Space, Escape, F1, "the arrows", joined by and, or and to.
std::vector<Entry> manLabEntries() {
  std::string text;
  for (const std::string& line : manSection("LABORATORY")) text += line + " ";
  const std::size_t start = text.find("Its keys: ");
  if (start == std::string::npos) return {};
  // The sentence runs to the section's end; its parts hold full stops of their own (the step key).
  text = text.substr(start + 10, text.rfind('.') - start - 10);
  std::vector<Entry> entries;
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find("; ", at);
    if (end == std::string::npos) end = text.size();
    Entry e;
    e.text = text.substr(at, end - at);
    std::istringstream words(e.text);
    std::string word, last;
    bool range = false;
    while (words >> word) {
      std::string w;
      for (const char c : word) {
        if (c != ',' && c != '(' && c != ')') w += c;
      }
      if (w == "and" || w == "or") continue;
      if (w == "to") {
        range = true;
        continue;
      }
      if (w == "the") {
        if (!(words >> word) || word != "arrows") break;
        e.keys.insert({"Left", "Right"});
        continue;
      }
      if (w.size() != 1 && w != "Space" && w != "Escape" && w != "F1") break;
      if (range && last.size() == 1) {
        for (char c = last[0]; c <= w[0]; ++c) e.keys.insert(std::string(1, c));
      }
      e.keys.insert(w);
      last = w;
      range = false;
    }
    entries.push_back(e);
    at = end + 2;
  }
  return entries;
}

// ---- The checks ---------------------------------------------------------------------------

void expectLabEntries(const std::vector<Entry>& documented, const char* where) {
  const std::vector<LabEntry> table = labEntries();
  ASSERT_EQ(documented.size(), table.size()) << where;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(documented[i].keys, table[i].keys)
        << where << ", entry " << i << ": " << documented[i].text;
    const std::set<std::string> numbers = numbersIn(documented[i].text);
    for (const std::string& step : table[i].steps) {
      EXPECT_TRUE(numbers.contains(step))
          << where << ": " << documented[i].text << " lacks " << step;
    }
  }
}

void expectPresentationEntries(const std::vector<Entry>& documented, const char* where) {
  const auto rows = presentationKeyRows();
  ASSERT_EQ(documented.size(), rows.size()) << where;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(documented[i].keys, presentationKeys(rows[i])) << where << ", row " << i;
  }
}

std::vector<Entry> readmeEntries(const std::string& section, Keys (*keysOf)(const std::string&)) {
  std::vector<Entry> entries;
  for (const auto& [cell, text] : readmeTable(section)) entries.push_back({keysOf(cell), text});
  return entries;
}

Keys readmeNamedKeys(const std::string& cell) {
  return namedKeys(cell);
}

TEST(KeyDocs, TheReadmesTablesAreTheKeyTables) {
  expectLabEntries(readmeEntries("The laboratory", readmeKeys), "README, the laboratory");
  expectPresentationEntries(readmeEntries("Keys", readmeNamedKeys), "README, Keys");
}

TEST(KeyDocs, TheManualPagesKeysAreTheKeyTables) {
  expectLabEntries(manLabEntries(), "pendulums.1, LABORATORY");
  expectPresentationEntries(manTaggedEntries("KEYS"), "pendulums.1, KEYS");
}

// The help screen's own entries say the steps too, and so does each settings button's tip.
TEST(KeyDocs, TheHelpAndTheButtonsSayTheSteps) {
  std::vector<Entry> help;
  for (const LabKeyRow& row : labKeyRows()) {
    const Catalogue::KeyWords& w = wordsOf(row.button);
    if (*w.help != 0 || help.empty()) help.push_back({{}, w.help});
    if (row.command.action != LabAction::change) continue;
    const double step = std::abs(row.command.steps) * labSmallStep(row.command.setting);
    EXPECT_TRUE(numbersIn(w.title).contains(numberText(step))) << w.title;
  }
  const std::vector<LabEntry> table = labEntries();
  ASSERT_EQ(help.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (const std::string& step : table[i].steps) {
      EXPECT_TRUE(numbersIn(help[i].text).contains(step)) << help[i].text;
    }
  }
}

}  // namespace
}  // namespace pendulums::test
