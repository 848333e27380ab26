/*
 * Turns the command line into a StabilityArgs and builds the help text. The language is taken
 * first, since the messages come from the catalogue; then the words are split by the option table,
 * and readValue checks and stores them one by one. The first failure ends the parse with its
 * message in args.error. Values may already have been stored by then, so a caller must look at the
 * error before using the rest.
 */
#include "tools/stability/stability_args.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "hosts/shared/language_choice.h"
#include "laboratory/decimal_number.h"
#include "sim/small_matrix.h"
#include "tools/common/option_words.h"
#include "tools/common/whole_number.h"
#include "words/catalogue.h"
#include "words/formatted.h"
#include "words/help_layout.h"

namespace pendulums {

namespace {

constexpr int maxGridSide = 5000;
constexpr long maxPoints = 4'000'000;
// Each limit is itself allowed. The messages print them cast to int, so a fractional limit would
// be shown wrongly.
constexpr double maxA = 10, maxW = 10000, maxC = 100;

// A name added here needs its own branch in readValue, whose last lines treat whatever is not
// --png as --csv.
const std::vector<OptionName>& stabilityOptions() {
  static const std::vector<OptionName> options = {
      {"--links", true}, {"--a", true},     {"--w", true},   {"--grid", true}, {"--c", true},
      {"--png", true},   {"--scale", true}, {"--csv", true}, {"--lang", true}};
  return options;
}

// Returns false so that a check can store its message and give up in one statement.
bool fail(StabilityArgs& args, const std::string& message) {
  args.error = shownOnOneLine(message);
  return false;
}

bool parseDouble(const std::string& s, double& out) {
  return readDecimalNumber(s, out);
}

bool parseRange(const std::string& name, const std::string& value, double limit, double& lo,
                double& hi, StabilityArgs& args) {
  const auto colon = value.find(':');
  // Accepts 0 <= MIN < MAX <= limit: 0:0.5 passes, 0.5:0.5 does not. The negated comparisons also
  // refuse a NaN, for which every ordered comparison is false.
  if (colon == std::string::npos || !parseDouble(value.substr(0, colon), lo) ||
      !parseDouble(value.substr(colon + 1), hi) || !(lo >= 0) || !(lo < hi) || hi > limit) {
    return fail(args, name + ": " +
                          formatted(words().programs.notRangeFormat, ("'" + value + "'").c_str(),
                                    static_cast<int>(limit)));
  }
  return true;
}

bool parseGrid(const std::string& value, StabilityArgs& args) {
  const auto x = value.find('x');
  if (x == std::string::npos ||
      !parseWholeNumber(std::string_view(value).substr(0, x), 2, maxGridSide, args.grid.na) ||
      !parseWholeNumber(std::string_view(value).substr(x + 1), 2, maxGridSide, args.grid.nw)) {
    return fail(args, "--grid: " + formatted(words().programs.notGridFormat,
                                             ("'" + value + "'").c_str(), maxGridSide));
  }
  // Sides that pass one by one can still be too many together: 5000x800 is exactly 4,000,000 and
  // passes, 5000x801 is refused.
  if (static_cast<long>(args.grid.na) * args.grid.nw > maxPoints) {
    return fail(args,
                "--grid: " + formatted(words().programs.gridTooLargeFormat,
                                       ("'" + value + "'").c_str(), static_cast<int>(maxPoints)));
  }
  return true;
}

bool readValue(const std::string& name, const std::string& value, StabilityArgs& args) {
  if (name == "--lang") return true;  // taken before the other options
  if (name == "--a") return parseRange(name, value, maxA, args.grid.aMin, args.grid.aMax, args);
  if (name == "--w") return parseRange(name, value, maxW, args.grid.wMin, args.grid.wMax, args);
  if (name == "--grid") return parseGrid(value, args);
  if (name == "--links") {
    if (!parseWholeNumber(std::string_view(value), 1, maxLinks, args.links)) {
      return fail(args, "--links: " + formatted(words().programs.notWholeFormat,
                                                quoted(value).c_str(), maxLinks));
    }
    return true;
  }
  if (name == "--c") {
    if (!parseDouble(value, args.c) || !(args.c >= 0) || args.c > maxC) {
      return fail(args, "--c: " + formatted(words().programs.notDampingFormat,
                                            ("'" + value + "'").c_str(), static_cast<int>(maxC)));
    }
    return true;
  }
  if (name == "--scale") return readPictureScale(name, value, args.layout.scale, args.error);
  if (!checkOutputName(name, value, name == "--png" ? ".png" : ".csv", args.error)) return false;
  (name == "--png" ? args.png : args.csv) = value;
  return true;
}

}  // namespace

StabilityArgs parseStabilityArgs(int argc, const char* const* argv) {
  StabilityArgs args;
  if (!takeLanguageOption(argc, argv, args.error)) return args;
  // This local hides the function words(), hence the qualified pendulums::words() further down.
  std::vector<OptionWord> words;
  if (!readOptionWords(argc, argv, stabilityOptions(), words, args.error)) return args;
  // Help, then version, is answered before any value is checked, so --help works beside a bad --c.
  if (asksForHelp(words)) {
    args.help = true;
    return args;
  }
  if (asksForVersion(words)) {
    args.version = true;
    return args;
  }
  // Every word is read before --scale is checked against --png, so the two may come in either
  // order.
  for (const OptionWord& word : words) {
    if (!readValue(word.name, word.value, args)) return args;
  }
  // As the renderer: a scale is for a picture.
  if (asksFor(words, "--scale") && args.png.empty())
    fail(args, std::string("--scale: ") + pendulums::words().programs.onlyWithPng);
  return args;
}

// The text is built once, at the first call, in the language then in force; choose the language
// before. The string is static, so the pointer stays valid after the return.
const char* stabilityUsage() {
  static const std::string text = [] {
    const Catalogue::Programs& w = words().programs;
    // The longest option, --grid NAxNW, takes 14 characters with its indent of 2; a longer one
    // needs a larger column.
    constexpr std::size_t column = 16;
    const std::string synopsis = std::string(w.stabilityUsage) + " pendulums-stability ";
    // The second line is padded by the synopsis' width, so its options stand under the first
    // line's whatever the length of the translated word.
    std::string t = synopsis + "[--links N] [--a MIN:MAX] [--w MIN:MAX] [--grid NAxNW]\n" +
                    std::string(columnsOf(synopsis), ' ') +
                    "[--c C] [--png FILE] [--scale N] [--csv FILE]\n";
    t += optionRow(2, "--links N", w.stabilityLinksOption, column);
    t += optionRow(2, "--a MIN:MAX", w.stabilityAOption, column);
    t += optionRow(2, "--w MIN:MAX", w.stabilityWOption, column);
    t += optionRow(2, "--grid NAxNW", w.stabilityGridOption, column);
    t += optionRow(2, "--c C", w.stabilityCOption, column);
    t += optionRow(2, "--png FILE", w.stabilityPngOption, column);
    t += optionRow(2, "--scale N", w.stabilityScaleOption, column);
    t += optionRow(2, "--csv FILE", w.stabilityCsvOption, column);
    t += optionRow(2, "--lang CODE", w.stabilityLangOption, column);
    t += optionRow(2, "--version", w.toolVersionOption, column);
    t += optionRow(2, "-h, --help", w.toolHelpOption, column);
    return t + indented(w.stabilityEnd, 0);
  }();
  return text.c_str();
}

}  // namespace pendulums
