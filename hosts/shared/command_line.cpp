#include "hosts/shared/command_line.h"

#include <array>
#include <charconv>
#include <string_view>

#include "hosts/shared/language_choice.h"
#include "laboratory/lab_keys.h"
#include "presentation/presentation_key_table.h"
#include "story/scene_table.h"
#include "words/catalogue.h"
#include "words/quoted.h"

namespace pendulums {

namespace {

CommandLine usageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::usageError;
  line.error = "pendulums: " + std::move(message) + "; see 'pendulums --help'";
  return line;
}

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
    if (rest.empty() || rest.front() == '=') return name;
  }
  return {};
}

// The presentation's keys in one sentence, a row's help after another.
std::string presentationKeysParagraph() {
  std::string text = "Keys: ";
  const char* between = "";
  for (const PresentationKeyRow& row : presentationKeyRows()) {
    const std::string_view help = wordsOf(row.button).help;
    if (help.empty()) continue;
    text.append(between).append(help);
    between = "; ";
  }
  return text + ".";
}

constexpr std::size_t usageWidth = 80;

// The words of text in lines of at most `width` columns, each line ended.
std::string wrapped(std::string_view text, std::size_t width) {
  std::string out;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > width) {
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
      if (firstLabOption.empty()) firstLabOption = arg;
      continue;
    }
    if (const std::string_view name = labOption(arg); !name.empty()) {
      const std::string_view option = arg.substr(0, 2 + name.size());
      if (!given.take(option)) return givenTwice(option);
      std::string_view value;
      if (arg.size() == 2 + name.size()) {
        if (i + 1 == argc) return usageError("--" + std::string(name) + " needs a value");
        value = argv[++i];
      } else {
        value = arg.substr(3 + name.size());
      }
      std::string error;
      if (!setLabValue(line.mode.labSettings, name, value, error)) return usageError("--" + error);
      if (firstLabOption.empty()) firstLabOption = arg.substr(0, 2 + name.size());
      continue;
    }
    if (arg == "--help" || arg == "-h") {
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
        if (i + 1 == argc) return usageError("--palette needs a name: " + paletteChoices());
        value = argv[++i];
      } else {
        value = arg.substr(std::string_view("--palette=").size());
      }
      if (!paletteNamed(value, line.palette)) {
        return usageError("--palette takes " + paletteChoices() + ", not " + quoted(value));
      }
      continue;
    }
    if (arg == "--scene" || arg.starts_with("--scene=")) {
      if (!given.take("--scene")) return givenTwice("--scene");
      std::string_view value;
      if (arg == "--scene") {
        if (i + 1 == argc) return usageError("--scene needs a scene number from 0 to 9");
        value = argv[++i];
      } else {
        value = arg.substr(std::string_view("--scene=").size());
      }
      if (!parseScene(value, line.mode.firstScene)) {
        return usageError("--scene takes a scene number from 0 to 9, not " + quoted(value));
      }
      continue;
    }
    if (arg.starts_with("-")) return usageError("unknown option " + quoted(arg));
    return usageError("unexpected argument " + quoted(arg));
  }
  if (!line.mode.lab && !firstLabOption.empty()) {
    return usageError(std::string(firstLabOption) + " is only for the laboratory (--lab)");
  }
  if (line.mode.lab) {
    line.mode.labSettings.scene = line.mode.firstScene;
    line.mode.firstScene = -1;
    std::string error;
    if (!checkLabSettings(line.mode.labSettings, error)) return usageError("--" + error);
  }
  return line;
}

const std::string& usageText() {
  static const std::string text = [] {
    std::string t =
        "Usage: pendulums [--scene K] [--window] [--palette NAME]\n"
        "       pendulums --lab [--links N] [--a A] [--w W] [--c C] [--tilt T1,...,TN]\n"
        "                       [--spin W1,...,WN] [--length CM] [--portrait A,W]\n"
        "                       [--scene K] [--window] [--compare [--a2 A] [--w2 W]]\n"
        "                       [--stop-at T] [--palette NAME]\n"
        "The Upturned Tower of Pendulums: a narrated, animated demonstration in ten scenes,\n"
        "and a laboratory to explore it in.\n"
        "\n"
        "  --scene K   start at scene K's text panel (0 to 9) and go on from there\n"
        "  --window    start in a window rather than full screen\n"
        "  --palette NAME  standard (the default), or projector: light backgrounds, dark\n"
        "              text and rods, for a projector in a lit room\n"
        "  --lang CODE the language: en, fr, de, es or ru (default: the system's)\n"
        "  --version   the version, then exit\n"
        "  -h, --help  this text, then exit\n"
        "\n"
        "The laboratory (--lab): a tower of 1 to 5 links on the vibrated pivot, its\n"
        "stability map, a phase portrait and the keys below. Without options it starts\n"
        "with scene 3's vibration (a 0.04, w 70, c 0.2), three links, each tilted 0.05 at\n"
        "rest. --scene K takes scene K's a, w, c, angles and angular velocities first;\n"
        "the others then apply.\n"
        "  --links N   1 to 5 rods\n"
        "  --a A       pivot amplitude, rod lengths, 0 to 1\n"
        "  --w W       pivot angular frequency, radians per time unit, 0 to 1000\n"
        "  --c C       damping, per time unit, 0 to 10\n"
        "  --tilt LIST the rods' angles from upright in radians, one per link, the pivot's\n"
        "              rod first: --tilt 0.1,0,-0.05; a reset returns to them\n"
        "  --spin LIST the rods' angular velocities at the start, radians per time unit,\n"
        "              one per link as for --tilt: --spin 0,0,1.5; a reset stills them\n"
        "  --length CM the rod length the readout and the map show values for, 1 to 500\n"
        "              centimetres (default 20); the motion is the same at any length\n"
        "  --portrait A,W\n"
        "              the phase portrait's scale fixed: A the angle's half range,\n"
        "              1/64 to 4, W the angular velocity's, 1/64 to 64, each a power of two:\n"
        "              --portrait 1/8,0.5; the f key switches it to automatic and back\n"
        "  --compare   two towers side by side from the same start, the second on a pivot\n"
        "              of its own a and w (key t turns it on and off, o chooses the tower\n"
        "              the a, w keys and the map set); a scene gives the second a = 0\n"
        "  --a2 A      the second tower's a, 0 to 1 (default 0: a still pivot)\n"
        "  --w2 W      the second tower's w, 0 to 1000 (default the first's)\n"
        "  --stop-at T pause at the first step that reaches model time T, 0 to 1e6, as\n"
        "              Space pauses; a reset (R) stops there again\n"
        "\n";
    t += wrapped(presentationKeysParagraph(), usageWidth) + "\n";
    const int lines = labHelpLineCount();
    for (int i = 0; i < lines; ++i) t.append(labHelpLine(i).text).append("\n");
    t += "\n"
         "Ctrl+Q and closing the window end the laboratory at once too; Pause does nothing\n"
         "there (Space pauses it).\n"
         "\n"
         "Exit status: 0 when the presentation or the laboratory ends or is stopped, 1 when\n"
         "no display can be opened, 2 for a bad argument.\n";
    return t;
  }();
  return text;
}

}  // namespace pendulums
