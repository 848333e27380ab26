/*
 * Turns the program's arguments into a CommandLine and builds the text of --help. Parsing is one
 * pass from left to right after the language option has been dealt with, and the first fault ends
 * it with a usageError result. Rules that depend on more than one option, such as a laboratory
 * setting without --lab, wait until the pass is over, so the order of the options does not matter
 * to them. The messages and explanations come from the word catalogue, while option names and the
 * synopsis are written here.
 */
#include "hosts/shared/command_line.h"

#include <array>
#include <charconv>
#include <string_view>

#include "hosts/shared/language_choice.h"
#include "laboratory/lab_keys.h"
#include "presentation/presentation_key_table.h"
#include "story/scene_table.h"
#include "words/catalogue.h"
#include "words/formatted.h"
#include "words/help_layout.h"
#include "words/quoted.h"

namespace pendulums {

namespace {

// Starts from a fresh CommandLine, so whatever was parsed before the fault is dropped and only the
// action and the message reach the caller.
CommandLine usageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::usageError;
  line.error = formatted(words().programs.usageErrorFormat, message.c_str());
  return line;
}

// The whole text must be a number from 0 to sceneCount - 1: "3x" stops short of the end, and empty
// or overflowing text sets ec. A number out of range has already been stored in scene when false
// is returned, so the caller must not use it then.
bool parseScene(std::string_view text, int& scene) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, scene);
  return ec == std::errc{} && stop == end && scene >= 0 && scene < sceneCount;
}

// The laboratory's settings, each --NAME VALUE or --NAME=VALUE.
constexpr std::string_view labOptions[] = {"links",  "a",        "w",  "c",  "tilt",   "spin",
                                           "length", "portrait", "a2", "w2", "stop-at"};

// Which of the laboratory's options arg is, or an empty view.
std::string_view labOption(std::string_view arg) {
  for (const std::string_view name : labOptions) {
    if (!arg.starts_with("--") || !arg.substr(2).starts_with(name)) continue;
    const std::string_view rest = arg.substr(2 + name.size());
    // The name must be followed by nothing or by "=". Thus "--a2" is not taken for "a" with "2"
    // left over, and the order of labOptions does not matter.
    if (rest.empty() || rest.front() == '=') return name;
  }
  return {};
}

// The presentation's keys in one sentence, a row's help after another.
std::string presentationKeysParagraph() {
  std::string text = words().programs.keysParagraph;
  // Empty until a row has been added, so rows without help leave no stray separator.
  const char* between = "";
  for (const PresentationKeyRow& row : presentationKeyRows()) {
    const std::string_view help = wordsOf(row.button).help;
    if (help.empty()) continue;
    text.append(between).append(help);
    between = "; ";
  }
  return text + words().programs.keysEnd;
}

constexpr std::size_t usageWidth = 80;
// Where the options' explanations start.
constexpr std::size_t optionColumn = 14;

// The words of text in lines of at most `width` columns, each line ended.
std::string wrapped(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    const std::size_t used = columnsOf(std::string_view(out).substr(lineStart));
    // The 1 is the space before the word: at width 80, a line of 75 columns still takes a word of
    // 4 but not one of 5. A word wider than the whole line is not cut and stands on a line of its
    // own. Widths are in columns, while lineStart is a byte offset.
    if (used > 0 && used + 1 + columnsOf(word) > width) {
      out += '\n';
      lineStart = out.size();
    } else if (out.size() > lineStart) {
      out += ' ';
    }
    out += word;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return out + "\n";
}

// The options given so far, by name ("--a" for --a=1 too), so that each is given once, as the
// tools take theirs.
class GivenOptions {
 public:
  // False when `option` was given before.
  bool take(std::string_view option) {
    for (std::size_t k = 0; k < count_; ++k) {
      if (names_[k] == option) return false;
    }
    // The options passed in are --lab, --window, --scene and the eleven settings, 14 in all, so
    // the 16 places do not run out. The names are views into argv or literals, which outlive the
    // parse.
    if (count_ < names_.size()) names_[count_++] = option;
    return true;
  }

 private:
  std::array<std::string_view, 16> names_{};  // --lab, --window, --scene and the settings
  std::size_t count_ = 0;
};

CommandLine givenTwice(std::string_view option) {
  return usageError(std::string(option) + ": " + words().lab.givenTwice);
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  std::string languageError;
  if (!takeLanguageOption(argc, argv, languageError)) return usageError(languageError);
  CommandLine line;
  std::string_view firstLabOption;
  GivenOptions given;
  for (int i = 1; i < argc; ++i) {
    if (const int taken = languageOptionWords(argc, argv, i); taken > 0) {
      // The loop's own ++i steps over one word, so only the others are skipped here: an option of
      // two words adds 1.
      i += taken - 1;
      continue;
    }
    const std::string_view arg = argv[i];
    if (arg == "--lab") {
      if (!given.take(arg)) return givenTwice(arg);
      line.mode.lab = true;
      continue;
    }
    if (arg == "--compare") {
      line.mode.labSettings.compare = true;
      // Remembered like a setting that takes a value, so that --compare without --lab is refused
      // after the loop.
      if (firstLabOption.empty()) firstLabOption = arg;
      continue;
    }
    if (const std::string_view name = labOption(arg); !name.empty()) {
      // Cut before any "=", so that "--a 1" and "--a=1" count as the same option.
      const std::string_view option = arg.substr(0, 2 + name.size());
      if (!given.take(option)) return givenTwice(option);
      std::string_view value;
      if (arg.size() == 2 + name.size()) {
        if (i + 1 == argc)
          return usageError("--" + std::string(name) + " " + words().programs.needsValue);
        // The next word is the value whatever it looks like, so a negative number is not mistaken
        // for an option.
        value = argv[++i];
      } else {
        // The 3 covers the two dashes and the "=": for "--a=1.5" the value starts at 4. Nothing
        // after the "=" gives an empty value, which setLabValue gets to judge.
        value = arg.substr(3 + name.size());
      }
      std::string error;
      if (!setLabValue(line.mode.labSettings, name, value, error)) return usageError("--" + error);
      if (firstLabOption.empty()) firstLabOption = arg.substr(0, 2 + name.size());
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so later arguments are not looked at, while a fault before this one has
      // already been reported.
      line.action = CommandLine::Action::help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::version;
      return line;
    }
    if (arg == "--window") {
      if (!given.take(arg)) return givenTwice(arg);
      line.window = true;
      continue;
    }
    if (arg == "--palette" || arg.starts_with("--palette=")) {
      std::string_view value;
      if (arg == "--palette") {
        if (i + 1 == argc)
          return usageError("--palette " + formatted(words().programs.paletteNeedsNameFormat,
                                                     paletteChoices().c_str()));
        value = argv[++i];
      } else {
        value = arg.substr(std::string_view("--palette=").size());
      }
      if (!paletteNamed(value, line.palette)) {
        return usageError("--palette " + formatted(words().programs.paletteTakesFormat,
                                                   paletteChoices().c_str(),
                                                   quoted(value).c_str()));
      }
      continue;
    }
    if (arg == "--scene" || arg.starts_with("--scene=")) {
      if (!given.take("--scene")) return givenTwice("--scene");
      std::string_view value;
      if (arg == "--scene") {
        if (i + 1 == argc)
          return usageError(std::string("--scene ") + words().programs.sceneNeedsNumber);
        value = argv[++i];
      } else {
        value = arg.substr(std::string_view("--scene=").size());
      }
      if (!parseScene(value, line.mode.firstScene)) {
        return usageError("--scene " +
                          formatted(words().programs.sceneTakesFormat, quoted(value).c_str()));
      }
      continue;
    }
    // Reached only when no option above matched, so a flag given a value, such as "--window=1", is
    // refused here as unknown too.
    if (arg.starts_with("-")) {
      return usageError(formatted(words().programs.unknownOptionFormat, quoted(arg).c_str()));
    }
    return usageError(formatted(words().programs.unexpectedArgumentFormat, quoted(arg).c_str()));
  }
  // Asked only now because --lab may follow its settings: "--links 2 --lab" is accepted.
  if (!line.mode.lab && !firstLabOption.empty()) {
    return usageError(
        formatted(words().programs.onlyForLabFormat, std::string(firstLabOption).c_str()));
  }
  if (line.mode.lab) {
    // In the laboratory the scene belongs to its settings, so it moves there and firstScene
    // becomes -1. This comes before the check, which then sees the settings complete.
    line.mode.labSettings.scene = line.mode.firstScene;
    line.mode.firstScene = -1;
    std::string error;
    if (!checkLabSettings(line.mode.labSettings, error)) return usageError("--" + error);
  }
  return line;
}

const std::string& usageText() {
  // Built at the first call and kept, so the language must be settled before then; a later change
  // would not show in it.
  static const std::string text = [] {
    const Catalogue::Programs& w = words().programs;
    // The synopsis's later lines start under what follows "Usage:" in any language.
    const std::string under(columnsOf(w.usage) + 1, ' ');
    // The synopsis is fixed text apart from the rows below, so a new option needs an entry in
    // both.
    std::string t = std::string(w.usage) + " pendulums [--scene K] [--window] [--palette NAME]\n";
    t += under + "pendulums --lab [--links N] [--a A] [--w W] [--c C] [--tilt T1,...,TN]\n";
    t += under + "                [--spin W1,...,WN] [--length CM] [--portrait A,W]\n";
    t += under + "                [--scene K] [--window] [--compare [--a2 A] [--w2 W]]\n";
    t += under + "                [--stop-at T] [--palette NAME]\n";
    t += indented(w.about, 0) + "\n";
    t += optionRow(2, "--scene K", w.sceneOption, optionColumn);
    t += optionRow(2, "--window", w.windowOption, optionColumn);
    t += optionRow(2, "--palette NAME", w.paletteOption, optionColumn);
    t += optionRow(2, "--lang CODE", w.langOption, optionColumn);
    t += optionRow(2, "--version", w.versionOption, optionColumn);
    t += optionRow(2, "-h, --help", w.helpOption, optionColumn);
    t.append("\n").append(indented(w.labAbout, 0));
    t += optionRow(2, "--links N", w.linksOption, optionColumn);
    t += optionRow(2, "--a A", w.aOption, optionColumn);
    t += optionRow(2, "--w W", w.wOption, optionColumn);
    t += optionRow(2, "--c C", w.cOption, optionColumn);
    t += optionRow(2, "--tilt LIST", w.tiltOption, optionColumn);
    t += optionRow(2, "--spin LIST", w.spinOption, optionColumn);
    t += optionRow(2, "--length CM", w.lengthOption, optionColumn);
    t += optionRow(2, "--portrait A,W", w.portraitOption, optionColumn, Beside::below);
    t += optionRow(2, "--compare", w.compareOption, optionColumn);
    t += optionRow(2, "--a2 A", w.a2Option, optionColumn);
    t += optionRow(2, "--w2 W", w.w2Option, optionColumn);
    t += optionRow(2, "--stop-at T", w.stopAtOption, optionColumn);
    // The wrapped paragraph ends its own last line, so the further newline makes a blank one
    // before the laboratory's keys.
    t.append("\n").append(wrapped(presentationKeysParagraph(), usageWidth)).append("\n");
    const int lines = labHelpLineCount();
    for (int i = 0; i < lines; ++i) t.append(labHelpLine(i).text).append("\n");
    t.append("\n").append(indented(w.labQuit, 0)).append("\n").append(indented(w.exitStatus, 0));
    return t;
  }();
  return text;
}

}  // namespace pendulums
