/*
 * Cuts the help's texts into pages of at most labHelpRows lines and decides what a key does to the
 * page number. No page is stored: the count, title, lines and footer each walk the catalogue's
 * words afresh through forEachPage, so they number the pages alike. A key first becomes a
 * LabHelpTurn, which labHelpPageAfter then turns into a page, or -1 to leave.
 */
#include "laboratory/lab_help.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "laboratory/lab_key_table.h"
#include "words/catalogue.h"

namespace pendulums {

namespace {

constexpr std::uint8_t scanPageUp = 73, scanPageDown = 81;

// A run of lines that makes one page: a part's title, and lines first..first+count-1 of the part's
// page-long piece (the keys' lines when piece is null).
struct Page {
  const char* title = "";
  std::string_view piece;
  bool keys = false;
  int first = 0, count = 0;
};

// Counts separators plus one, so an empty text is one line and a final newline adds an empty one.
int lineCount(std::string_view text) {
  int n = 1;
  for (const char c : text) n += c == '\n' ? 1 : 0;
  return n;
}

std::string_view nthLine(std::string_view text, int n) {
  for (; n > 0; --n) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find('\n'));
}

// Calls `each` with every page in order until it returns true; the number of pages seen.
template <typename Each>
int forEachPage(Each each) {
  int pages = 0;
  auto split = [&](const char* title, std::string_view piece, bool keys, int lines) {
    // With 18 rows, 40 lines give pages of 18, 18 and 4.
    for (int first = 0; first < lines; first += labHelpRows) {
      const Page page{title, piece, keys, first, std::min(labHelpRows, lines - first)};
      if (each(pages++, page)) return true;
    }
    return false;
  };
  const Catalogue::Keys& k = words().keys;
  // The keys' lines are labHelpLine's after its title.
  if (split(k.labHelpTitle, {}, true, labHelpLineCount() - 1)) return pages;
  for (const auto& [title, text] : {std::pair{k.labHelpReadingTitle, k.labHelpReading},
                                    std::pair{k.labHelpWhyTitle, k.labHelpWhy}}) {
    std::string_view rest = text;
    // A form feed ends a page however short its piece is; one at the very end adds no page, since
    // nothing is left after it.
    while (!rest.empty()) {
      const std::size_t end = rest.find('\f');
      const std::string_view piece = rest.substr(0, end);
      if (split(title, piece, false, lineCount(piece))) return pages;
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
  }
  return pages;
}

// A number out of range gives the default Page, whose count of 0 makes every line empty.
Page pageAt(int n) {
  Page found;
  forEachPage([&](int i, const Page& page) {
    if (i != n) return false;
    found = page;
    return true;
  });
  return found;
}

}  // namespace

int labHelpPageCount() {
  return forEachPage([](int, const Page&) { return false; });
}

LabKeyText labHelpPageTitle(int page) {
  return labKeyText(pageAt(page).title);
}

int labHelpPageLineCount(int page) {
  return pageAt(page).count;
}

LabKeyText labHelpPageLine(int page, int i) {
  const Page p = pageAt(page);
  if (i < 0 || i >= p.count) return {};
  if (p.keys) return labHelpLine(1 + p.first + i);
  return labKeyText(nthLine(p.piece, p.first + i));
}

LabKeyText labHelpPageFooter(int page) {
  const Catalogue::Keys& k = words().keys;
  const int pages = labHelpPageCount();
  LabKeyText out;
  std::snprintf(out.text, sizeof out.text,
                page + 1 < pages ? k.labHelpPageFormat : k.labHelpLastPageFormat, page + 1, pages);
  return out;
}

LabHelpTurn labHelpTurnForKey(const KeyPress& key) {
  if (key.empty()) return LabHelpTurn::none;
  // A key without a character comes as a zero followed by its scan code.
  if (key.length == 2 && key.chars[0] == 0) {
    if (key.isExtended(scanF1) || key.isExtended(scanPageDown) || key.isExtended(scanRight)) {
      return LabHelpTurn::next;
    }
    if (key.isExtended(scanPageUp) || key.isExtended(scanLeft)) return LabHelpTurn::previous;
    return LabHelpTurn::leave;
  }
  if (key.length == 1 && (key.chars[0] == '?' || key.chars[0] == ' ')) return LabHelpTurn::next;
  return LabHelpTurn::leave;
}

int labHelpPageAfter(int page, LabHelpTurn turn) {
  switch (turn) {
    case LabHelpTurn::none:
      return page;
    case LabHelpTurn::next:
      return page + 1 < labHelpPageCount() ? page + 1 : -1;
    case LabHelpTurn::previous:
      // Turning back from the first page stays there, while turning on from the last one leaves.
      return std::max(0, page - 1);
    case LabHelpTurn::leave:
      return -1;
  }
  return -1;
}

}  // namespace pendulums
