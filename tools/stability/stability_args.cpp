#include "tools/stability/stability_args.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "hosts/shared/language_choice.h"
#include "laboratory/decimal_number.h"
#include "sim/small_matrix.h"
#include "tools/common/option_words.h"
#include "tools/common/whole_number.h"

namespace pendulums {

namespace {

constexpr int maxGridSide = 5000;
constexpr long maxPoints = 4'000'000;
constexpr double maxA = 10, maxW = 10000, maxC = 100;

const std::vector<OptionName>& stabilityOptions() {
  static const std::vector<OptionName> options = {
      {"--links", true}, {"--a", true},     {"--w", true},   {"--grid", true}, {"--c", true},
      {"--png", true},   {"--scale", true}, {"--csv", true}, {"--lang", true}};
  return options;
}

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
  if (colon == std::string::npos || !parseDouble(value.substr(0, colon), lo) ||
      !parseDouble(value.substr(colon + 1), hi) || !(lo >= 0) || !(lo < hi) || hi > limit) {
    return fail(args, name + ": '" + value + "' is not MIN:MAX with 0 <= MIN < MAX <= " +
                          std::to_string(static_cast<int>(limit)));
  }
  return true;
}

bool parseGrid(const std::string& value, StabilityArgs& args) {
  const auto x = value.find('x');
  if (x == std::string::npos ||
      !parseWholeNumber(std::string_view(value).substr(0, x), 2, maxGridSide, args.grid.na) ||
      !parseWholeNumber(std::string_view(value).substr(x + 1), 2, maxGridSide, args.grid.nw)) {
    return fail(args, "--grid: '" + value + "' is not NAxNW with whole numbers from 2 to " +
                          std::to_string(maxGridSide));
  }
  if (static_cast<long>(args.grid.na) * args.grid.nw > maxPoints) {
    return fail(args,
                "--grid: '" + value + "' has more than " + std::to_string(maxPoints) + " points");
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
      return fail(args, "--links: " + quoted(value) + " is not a whole number from 1 to " +
                            std::to_string(maxLinks));
    }
    return true;
  }
  if (name == "--c") {
    if (!parseDouble(value, args.c) || !(args.c >= 0) || args.c > maxC) {
      return fail(args, "--c: '" + value + "' is not a damping from 0 to " +
                            std::to_string(static_cast<int>(maxC)));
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
  std::vector<OptionWord> words;
  if (!readOptionWords(argc, argv, stabilityOptions(), words, args.error)) return args;
  if (asksForHelp(words)) {
    args.help = true;
    return args;
  }
  if (asksForVersion(words)) {
    args.version = true;
    return args;
  }
  for (const OptionWord& word : words) {
    if (!readValue(word.name, word.value, args)) return args;
  }
  // As the renderer: a scale is for a picture.
  if (asksFor(words, "--scale") && args.png.empty()) fail(args, "--scale: only with --png");
  return args;
}

const char* stabilityUsage() {
  return "usage: pendulums-stability [--links N] [--a MIN:MAX] [--w MIN:MAX] [--grid NAxNW]\n"
         "                           [--c C] [--png FILE] [--scale N] [--csv FILE]\n"
         "  --links N     rods in the chain, 1 to 5 (default 3); the scenes' points belong to\n"
         "                the demonstration's three rods: marked and listed for 3 alone\n"
         "  --a MIN:MAX   vibration amplitudes, rod lengths (default 0:0.12)\n"
         "  --w MIN:MAX   vibration angular frequencies (default 0:160)\n"
         "  --grid NAxNW  points along a and along w (default 281x561, one per chart pixel)\n"
         "  --c C         damping (default 0.2)\n"
         "  --png FILE    the chart, 640 x 480 (the 640 x 350 raster stretched to 4:3)\n"
         "  --scale N     the chart at N x 640 x 480, each pixel repeated N times (1 to 8)\n"
         "  --csv FILE    one row per point: a,w,maxModulus,stable\n"
         "  --lang CODE   the language: en, fr, de, es or ru\n"
         "  --version     the version\n"
         "  -h, --help    this text\n"
         "An option's value may follow it as --option VALUE or --option=VALUE. Each file\n"
         "name ends in what is written there, .png or .csv, in either case.\n";
}

}  // namespace pendulums
