/*
 * Turns the renderer's command line into a RenderArgs, or into a one-line error inside it.
 * parseRenderArgs splits the arguments into option words, readOption stores each value and marks
 * in Given what has appeared, and checkMode then picks the mode and refuses options that do not
 * fit it. Combinations are judged after the last word has been read, so options may come in any
 * order. The first failure ends the parse, and the caller learns of it through ok().
 */
#include "tools/render/render_args.h"

#include <algorithm>

#include "hosts/shared/language_choice.h"
#include "tools/common/option_words.h"
#include "tools/common/whole_number.h"
#include "words/catalogue.h"
#include "words/formatted.h"
#include "words/help_layout.h"
#include "words/quoted.h"

namespace pendulums {

namespace {

// Which modes and options have appeared; the outputs and --stretch show it by their own values.
struct Given {
  bool screen = false, scene = false, presentation = false, frames = false, keys = false;
  bool lab = false;
  // Kept so that checkMode can name the option when --lab is absent; empty means none was given.
  std::string labOption;  // the first of the laboratory's settings given, --links to --w2
};

// The flag tells whether the option takes a value. Each name needs its own branch in readOption,
// because the last one there passes what is left to readOutput, which stores anything but --png
// and --gif as the trajectory.
const std::vector<OptionName>& renderOptions() {
  static const std::vector<OptionName> options = {
      {"--screen", true},      {"--scene", true},    {"--presentation", false},
      {"--frames", true},      {"--keys", true},     {"--png", true},
      {"--stretch", false},    {"--scale", true},    {"--trajectory", true},
      {"--gif", true},         {"--lab", false},     {"--links", true},
      {"--a", true},           {"--w", true},        {"--c", true},
      {"--tilt", true},        {"--spin", true},     {"--length", true},
      {"--portrait", true},    {"--compare", false}, {"--a2", true},
      {"--w2", true},          {"--palette", true},  {"--stop-at", true},
      {"--map-filled", false}, {"--lang", true}};
  return options;
}

// Returns false whatever the reason, so a check can record its error and leave in one statement.
bool fail(RenderArgs& args, const std::string& name, const std::string& why) {
  args.error = shownOnOneLine(name + ": " + why);
  return false;
}

// Serves --frames and --keys alike. The upper bound of 10000000 also keeps the casts of frames to
// int in the messages within range.
bool readFrame(const std::string& text, long long& frame) {
  return parseWholeNumber(text, 1LL, RenderArgs::maxFrames, frame);
}

// KEY@F[,KEY@F...]; the key is one printable character, so ',' and '@' are keys like any other.
bool parseKeyList(const std::string& text, std::vector<RenderArgs::KeyAt>& keys, std::string& why) {
  // i stands at the start of an item on each turn. In "a@5,,@9" the first item ends at the comma
  // at index 3, so i becomes 4, where the comma is itself the key, pressed at frame 9.
  std::size_t i = 0;
  while (true) {
    // Reached for an empty list and after a trailing comma, as in "a@5,".
    if (i >= text.size()) {
      why = words().programs.expectedKeyAtFrame;
      return false;
    }
    const char key = text[i];
    // A byte of a multi-byte UTF-8 character fails here whether char is signed or not: it is
    // either below 0x20 or above 0x7E.
    if (key < 0x20 || key > 0x7E) {
      why = words().programs.keyNotPrintable;
      return false;
    }
    if (i + 1 >= text.size() || text[i + 1] != '@') {
      why = words().programs.expectedSingleKey;
      return false;
    }
    // The search starts past the '@', so a comma used as the key is not taken for the separator.
    std::size_t end = text.find(',', i + 2);
    if (end == std::string::npos) end = text.size();
    long long frame = 0;
    if (!readFrame(text.substr(i + 2, end - (i + 2)), frame)) {
      why = formatted(words().programs.frameMustBeFormat, static_cast<int>(RenderArgs::maxFrames));
      return false;
    }
    keys.push_back(RenderArgs::KeyAt{key, frame});
    if (end == text.size()) break;
    i = end + 1;
  }
  // Sorting puts equal frames side by side for the check below, and lets checkScene and checkLab
  // read the latest key from keys.back().
  std::stable_sort(
      keys.begin(), keys.end(),
      [](const RenderArgs::KeyAt& a, const RenderArgs::KeyAt& b) { return a.frame < b.frame; });
  for (std::size_t k = 1; k < keys.size(); ++k) {
    if (keys[k].frame == keys[k - 1].frame) {
      why = formatted(words().programs.twoKeysAtFormat, static_cast<int>(keys[k].frame));
      return false;
    }
  }
  return true;
}

// No output's name says it holds another format; "-" is standard output, for one of them.
bool readOutput(const std::string& name, const std::string& value, RenderArgs& args) {
  // Covers an earlier output of any of the three kinds; whichever takes "-" second is refused.
  if (value == "-" && (args.png == "-" || args.gif == "-" || args.trajectory == "-")) {
    return fail(args, name, words().programs.standardOutputTaken);
  }
  const char* extension = name == "--png" ? ".png" : (name == "--gif" ? ".gif" : ".csv");
  if (value != "-" && !checkOutputName(name, value, extension, args.error)) return false;
  (name == "--png" ? args.png : (name == "--gif" ? args.gif : args.trajectory)) = value;
  return true;
}

// Stores one option's value in args and notes its presence in given. It returns false with
// args.error set when the value is bad; whether the option suits the mode is left to checkMode and
// parseRenderArgs, since later words can still change that.
bool readOption(const OptionWord& word, RenderArgs& args, Given& given) {
  const std::string& name = word.name;
  const std::string& value = word.value;
  if (name == "--screen") {
    given.screen = true;
    if (!parseScreenName(value, args.screen, args.screenIndex)) {
      return fail(args, name, formatted(words().programs.notScreenFormat, quoted(value).c_str()));
    }
  } else if (name == "--scene") {
    given.scene = true;
    if (!parseWholeNumber(value, 0, 9, args.scene)) {
      return fail(args, name, formatted(words().programs.notSceneFormat, quoted(value).c_str()));
    }
  } else if (name == "--lab") {
    given.lab = true;
  } else if (name == "--lang") {
    // Taken before the other options.
  } else if (name == "--compare") {
    // An earlier setting is not overwritten, so the error names the one that came first on the
    // command line.
    if (given.labOption.empty()) given.labOption = name;
    args.lab.compare = true;
  } else if (name == "--map-filled") {
    if (given.labOption.empty()) given.labOption = name;
    args.lab.mapFilled = true;
  } else if (name == "--links" || name == "--a" || name == "--w" || name == "--c" ||
             name == "--tilt" || name == "--spin" || name == "--length" || name == "--portrait" ||
             name == "--a2" || name == "--w2" || name == "--stop-at") {
    if (given.labOption.empty()) given.labOption = name;
    std::string why;
    // setLabValue takes the name without its dashes, "tilt" for --tilt, and they are put back in
    // front of the reason for the message.
    if (!setLabValue(args.lab, name.substr(2), value, why)) {
      args.error = shownOnOneLine("--" + why);
      return false;
    }
  } else if (name == "--presentation") {
    given.presentation = true;
  } else if (name == "--frames") {
    given.frames = true;
    if (!readFrame(value, args.frames)) {
      return fail(args, name,
                  formatted(words().programs.notWholeFormat, quoted(value).c_str(),
                            static_cast<int>(RenderArgs::maxFrames)));
    }
  } else if (name == "--keys") {
    given.keys = true;
    std::string why;
    if (!parseKeyList(value, args.keys, why)) return fail(args, name, quoted(value) + ": " + why);
  } else if (name == "--stretch") {
    args.stretch = true;
  } else if (name == "--scale") {
    return readPictureScale(name, value, args.scale, args.error);
  } else if (name == "--palette") {
    if (!paletteNamed(value, args.palette)) {
      return fail(args, name,
                  formatted(words().programs.notPaletteFormat, quoted(value).c_str(),
                            paletteChoices().c_str()));
    }
  } else {
    return readOutput(name, value, args);
  }
  return true;
}

// A screen is a single still picture, so a PNG is required and the options for a run of frames are
// refused.
bool checkScreen(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::screen;
  if (given.frames) return fail(args, "--frames", words().programs.onlyWithSceneOrPresentation);
  if (given.keys) return fail(args, "--keys", words().programs.onlyWithScene);
  if (!args.trajectory.empty()) return fail(args, "--trajectory", words().programs.onlyWithScene);
  if (!args.gif.empty()) return fail(args, "--gif", words().programs.onlyWithSceneOrPresentation);
  if (args.png.empty()) return fail(args, "--screen", words().programs.needsPng);
  return true;
}

// A scene needs a length and at least one of the PNG, the trajectory and the GIF.
bool checkScene(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::scene;
  if (!given.frames) return fail(args, "--scene", words().programs.needsFrames);
  if (args.png.empty() && args.trajectory.empty() && args.gif.empty()) {
    return fail(args, "--scene", words().programs.needsOutput);
  }
  // keys is sorted, so the last one stands for the rest: with --frames 200 a key at 200 passes and
  // one at 201 fails.
  if (!args.keys.empty() && args.keys.back().frame > args.frames) {
    return fail(args, "--keys",
                formatted(words().programs.frameAfterLastFormat,
                          static_cast<int>(args.keys.back().frame), static_cast<int>(args.frames)));
  }
  return true;
}

// The frame count is optional here, 600 by default, and the GIF is the one output.
bool checkPresentation(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::presentation;
  if (!given.frames) args.frames = RenderArgs::defaultPresentationFrames;
  if (given.keys) return fail(args, "--keys", words().programs.onlyWithScene);
  if (!args.png.empty()) return fail(args, "--png", words().programs.onlyWithScreenOrScene);
  if (!args.trajectory.empty()) return fail(args, "--trajectory", words().programs.onlyWithScene);
  if (args.gif.empty()) return fail(args, "--presentation", words().programs.needsGif);
  return true;
}

// The laboratory takes the scene's outputs and keys; --scene K there loads scene K first.
bool checkLab(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::lab;
  // The scene number moves into the laboratory's settings before checkLabSettings sees them;
  // args.scene then goes back to -1, its default.
  args.lab.scene = given.scene ? args.scene : LabSettings::noScene;
  args.scene = -1;
  std::string why;
  if (!checkLabSettings(args.lab, why)) {
    args.error = shownOnOneLine("--" + why);
    return false;
  }
  if (!given.frames) return fail(args, "--lab", words().programs.needsFrames);
  if (args.png.empty() && args.trajectory.empty() && args.gif.empty()) {
    return fail(args, "--lab", words().programs.needsOutput);
  }
  if (!args.keys.empty() && args.keys.back().frame > args.frames) {
    return fail(args, "--keys",
                formatted(words().programs.frameAfterLastFormat,
                          static_cast<int>(args.keys.back().frame), static_cast<int>(args.frames)));
  }
  return true;
}

// Exactly one mode, and only the options that mode uses.
bool checkMode(RenderArgs& args, const Given& given) {
  // --lab is settled first because --scene beside it chooses what to load instead of being a
  // second mode.
  if (given.lab) {
    if (given.screen || given.presentation) {
      return fail(args, "--lab", words().programs.notWithScreenOrPresentation);
    }
    return checkLab(args, given);
  }
  if (!given.labOption.empty()) return fail(args, given.labOption, words().programs.onlyWithLab);
  // With --lab out of the way the three remaining modes exclude one another: --screen with --scene
  // counts 2, and the error names --scene.
  const int modes = (given.screen ? 1 : 0) + (given.scene ? 1 : 0) + (given.presentation ? 1 : 0);
  if (modes == 0) {
    return fail(args, words().programs.noMode, words().programs.giveMode);
  }
  if (modes > 1) {
    return fail(args, given.presentation ? "--presentation" : "--scene",
                words().programs.onlyOneMode);
  }
  if (given.screen) return checkScreen(args, given);
  if (given.scene) return checkScene(args, given);
  return checkPresentation(args, given);
}

}  // namespace

// The exact length is tested along with the prefix, so "panel-10", eight characters long, is
// refused, while "panel-3" gives the panel kind and index 3. On false, kind and index are left as
// they were.
bool parseScreenName(const std::string& name, RenderArgs::ScreenKind& kind, int& index) {
  using Kind = RenderArgs::ScreenKind;
  if (name == "startup" || name == "title") {
    kind = name == "startup" ? Kind::startup : Kind::title;
    index = 0;
    return true;
  }
  if (name.size() == 7 && name.compare(0, 6, "panel-") == 0 && name[6] >= '0' && name[6] <= '9') {
    kind = Kind::panel;
    index = name[6] - '0';
    return true;
  }
  if (name.size() == 9 && name.compare(0, 8, "closing-") == 0 && name[8] >= '1' && name[8] <= '3') {
    kind = Kind::closing;
    index = name[8] - '0';
    return true;
  }
  return false;
}

RenderArgs parseRenderArgs(int argc, const char* const* argv) {
  RenderArgs args;
  // Comes first so that later messages, taken from words(), are in the chosen language.
  if (!takeLanguageOption(argc, argv, args.error)) return args;
  std::vector<OptionWord> words;
  if (!readOptionWords(argc, argv, renderOptions(), words, args.error)) return args;
  // Help and version are answered before readOption looks at any value, so a bad value elsewhere
  // does not hide them.
  if (asksForHelp(words)) {
    args.mode = RenderArgs::Mode::help;
    return args;
  }
  if (asksForVersion(words)) {
    args.mode = RenderArgs::Mode::version;
    return args;
  }
  Given given;
  for (const OptionWord& word : words) {
    if (!readOption(word, args, given)) return args;
  }
  if (!checkMode(args, given)) return args;
  // These checks apply in whichever mode was chosen: --stretch acts on the PNG alone, the other
  // two on the GIF as well. The local variable words hides the function of that name, hence
  // pendulums::words().
  if (args.stretch && args.png.empty()) {
    fail(args, "--stretch", pendulums::words().programs.onlyWithPng);
  } else if (args.scale != 0 && args.png.empty() && args.gif.empty()) {
    fail(args, "--scale", pendulums::words().programs.onlyWithPngOrGif);
  } else if (args.palette != PaletteName::standard && args.png.empty() && args.gif.empty()) {
    fail(args, "--palette", pendulums::words().programs.onlyWithPngOrGif);
  }
  return args;
}

const char* renderUsage() {
  // Built on the first call and kept for the life of the program, so the returned pointer stays
  // valid. Its language is fixed at that call too, so the language option has to be taken before.
  static const std::string text = [] {
    const Catalogue::Programs& w = words().programs;
    constexpr std::size_t column = 14, modeColumn = 24;
    std::string t = std::string(w.usage) + " pendulums-render MODE [OPTIONS]\n";
    t += indented(w.renderAbout, 0) + "\n";
    t += "  --screen NAME --png FILE [--stretch] [--scale N]\n" + indented(w.renderScreen, 6);
    t += "  --scene K --frames N [--keys LIST] [--png FILE [--stretch]]\n"
         "          [--trajectory FILE|-] [--gif FILE] [--scale N]\n" +
         indented(w.renderScene, 6);
    t += optionRow(6, "--keys KEY@F,...", w.renderKeysOption, modeColumn);
    t += optionRow(6, "--png", w.renderPngOption, modeColumn);
    t += optionRow(6, "--trajectory", w.renderTrajectoryOption, modeColumn);
    t += optionRow(6, "--gif", w.renderGifOption, modeColumn);
    t += "  --presentation [--frames N] --gif FILE [--scale N]\n" +
         indented(w.renderPresentation, 6);
    t += "  --lab [--links N] [--a A] [--w W] [--c C] [--tilt T1,...,TN] [--scene K]\n"
         "      [--spin W1,...,WN] [--length CM] [--portrait A,W] --frames N\n"
         "      [--keys LIST] [--stop-at T] [--map-filled]\n"
         "      [--png FILE [--stretch]] [--trajectory FILE|-] [--gif FILE] [--scale N]\n" +
         indented(w.renderLab, 6);
    t += optionRow(2, "--stretch", w.renderStretchOption, column);
    t += optionRow(2, "--scale N", w.renderScaleOption, column);
    t += optionRow(2, "--palette NAME", w.renderPaletteOption, column);
    t += optionRow(2, "--lang CODE", w.renderLangOption, column);
    t += optionRow(2, "--version", w.toolVersionOption, column);
    t += optionRow(2, "-h, --help", w.toolHelpOption, column);
    return t.append("\n").append(indented(w.renderEnd, 0));
  }();
  return text.c_str();
}

}  // namespace pendulums
