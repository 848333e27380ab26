#include "tools/render/render_args.h"

#include <algorithm>
#include <cstring>

#include "tools/common/whole_number.h"

namespace pendulums {

namespace {

// Which options have appeared so far; the outputs and --stretch show it by their own values.
struct Given {
  bool screen = false, scene = false, presentation = false, frames = false, keys = false;
};

// The error is one line whatever the user typed: control characters in an echoed argument are
// shown as '?'.
bool fail(RenderArgs& args, const std::string& name, const std::string& why) {
  args.error = name + ": " + why;
  for (char& c : args.error) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return false;
}

bool once(bool& given, RenderArgs& args, const std::string& name) {
  if (given) return fail(args, name, "given twice");
  given = true;
  return true;
}

std::string framesRange() {
  return "a whole number from 1 to " + std::to_string(RenderArgs::maxFrames);
}

bool readFrame(const std::string& text, long long& frame) {
  return parseWholeNumber(text, 1LL, RenderArgs::maxFrames, frame);
}

// KEY@F[,KEY@F...]; the key is one printable character, so ',' and '@' are keys like any other.
bool parseKeyList(const std::string& text, std::vector<RenderArgs::KeyAt>& keys, std::string& why) {
  std::size_t i = 0;
  while (true) {
    if (i >= text.size()) {
      why = "expected KEY@FRAME";
      return false;
    }
    const char key = text[i];
    if (key < 0x20 || key > 0x7E) {
      why = "a key must be one printable character";
      return false;
    }
    if (i + 1 >= text.size() || text[i + 1] != '@') {
      why = "expected KEY@FRAME with a single-character key";
      return false;
    }
    std::size_t end = text.find(',', i + 2);
    if (end == std::string::npos) end = text.size();
    long long frame = 0;
    if (!readFrame(text.substr(i + 2, end - (i + 2)), frame)) {
      why = "a frame must be " + framesRange();
      return false;
    }
    keys.push_back(RenderArgs::KeyAt{key, frame});
    if (end == text.size()) break;
    i = end + 1;
  }
  std::stable_sort(
      keys.begin(), keys.end(),
      [](const RenderArgs::KeyAt& a, const RenderArgs::KeyAt& b) { return a.frame < b.frame; });
  for (std::size_t k = 1; k < keys.size(); ++k) {
    if (keys[k].frame == keys[k - 1].frame) {
      why = "two keys after frame " + std::to_string(keys[k].frame);
      return false;
    }
  }
  return true;
}

bool takesValue(const std::string& name) {
  return name == "--screen" || name == "--scene" || name == "--frames" || name == "--keys" ||
         name == "--png" || name == "--trajectory" || name == "--gif";
}

bool isFlag(const std::string& name) {
  return name == "--stretch" || name == "--presentation";
}

bool readOutput(const std::string& name, const std::string& value, RenderArgs& args) {
  std::string& target = name == "--png" ? args.png : (name == "--gif" ? args.gif : args.trajectory);
  if (!target.empty()) return fail(args, name, "given twice");
  if (value.empty()) return fail(args, name, "needs a file name");
  if (value == "-" && name != "--trajectory") {
    return fail(args, name, "standard output is only for --trajectory");
  }
  target = value;
  return true;
}

bool readValue(const std::string& name, const std::string& value, RenderArgs& args, Given& given) {
  if (name == "--screen") {
    if (!once(given.screen, args, name)) return false;
    if (!parseScreenName(value, args.screen, args.screenIndex)) {
      return fail(args, name,
                  "'" + value + "' is not startup, title, panel-0..panel-9 or closing-1..3");
    }
  } else if (name == "--scene") {
    if (!once(given.scene, args, name)) return false;
    if (!parseWholeNumber(value, 0, 9, args.scene)) {
      return fail(args, name, "'" + value + "' is not 0 to 9");
    }
  } else if (name == "--frames") {
    if (!once(given.frames, args, name)) return false;
    if (!readFrame(value, args.frames)) {
      return fail(args, name, "'" + value + "' is not " + framesRange());
    }
  } else if (name == "--keys") {
    if (!once(given.keys, args, name)) return false;
    std::string why;
    if (!parseKeyList(value, args.keys, why)) return fail(args, name, "'" + value + "': " + why);
  } else {
    return readOutput(name, value, args);
  }
  return true;
}

bool readFlag(const std::string& name, RenderArgs& args, Given& given) {
  return name == "--stretch" ? once(args.stretch, args, name)
                             : once(given.presentation, args, name);
}

// The option at argv[i], and its value, which i then moves past.
bool readOption(int argc, const char* const* argv, int& i, RenderArgs& args, Given& given) {
  const std::string name = argv[i] != nullptr ? argv[i] : "";
  if (isFlag(name)) return readFlag(name, args, given);
  if (!takesValue(name)) {
    return fail(args, name.empty() ? std::string("''") : name, "unknown argument (see --help)");
  }
  if (i + 1 >= argc || argv[i + 1] == nullptr) return fail(args, name, "needs a value");
  return readValue(name, argv[++i], args, given);
}

bool checkScreen(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::screen;
  if (given.frames) return fail(args, "--frames", "only with --scene or --presentation");
  if (given.keys) return fail(args, "--keys", "only with --scene");
  if (!args.trajectory.empty()) return fail(args, "--trajectory", "only with --scene");
  if (!args.gif.empty()) return fail(args, "--gif", "only with --scene or --presentation");
  if (args.png.empty()) return fail(args, "--screen", "needs --png FILE");
  return true;
}

bool checkScene(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::scene;
  if (!given.frames) return fail(args, "--scene", "needs --frames N");
  if (args.png.empty() && args.trajectory.empty() && args.gif.empty()) {
    return fail(args, "--scene", "needs an output: --png, --trajectory or --gif");
  }
  if (!args.keys.empty() && args.keys.back().frame > args.frames) {
    return fail(args, "--keys",
                "frame " + std::to_string(args.keys.back().frame) + " is after the last frame " +
                    std::to_string(args.frames));
  }
  return true;
}

bool checkPresentation(RenderArgs& args, const Given& given) {
  args.mode = RenderArgs::Mode::presentation;
  if (!given.frames) args.frames = RenderArgs::defaultPresentationFrames;
  if (given.keys) return fail(args, "--keys", "only with --scene");
  if (!args.png.empty()) return fail(args, "--png", "only with --screen or --scene");
  if (!args.trajectory.empty()) return fail(args, "--trajectory", "only with --scene");
  if (args.gif.empty()) return fail(args, "--presentation", "needs --gif FILE");
  return true;
}

// Exactly one mode, and only the options that mode uses.
bool checkMode(RenderArgs& args, const Given& given) {
  const int modes = (given.screen ? 1 : 0) + (given.scene ? 1 : 0) + (given.presentation ? 1 : 0);
  if (modes == 0) {
    return fail(args, "no mode", "give --screen, --scene or --presentation (see --help)");
  }
  if (modes > 1) {
    return fail(args, given.presentation ? "--presentation" : "--scene",
                "only one of --screen, --scene and --presentation");
  }
  if (given.screen) return checkScreen(args, given);
  if (given.scene) return checkScene(args, given);
  return checkPresentation(args, given);
}

bool checkOutputsDiffer(RenderArgs& args) {
  const std::string* outputs[] = {&args.png, &args.gif, &args.trajectory};
  const char* names[] = {"--png", "--gif", "--trajectory"};
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      if (!outputs[a]->empty() && *outputs[a] == *outputs[b]) {
        return fail(args, names[b], "same file as " + std::string(names[a]));
      }
    }
  }
  return true;
}

bool asksForHelp(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr && std::strcmp(argv[i], "--help") == 0) return true;
  }
  return false;
}

}  // namespace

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
  if (asksForHelp(argc, argv)) {
    args.mode = RenderArgs::Mode::help;
    return args;
  }
  Given given;
  for (int i = 1; i < argc; ++i) {
    if (!readOption(argc, argv, i, args, given)) return args;
  }
  if (!checkMode(args, given)) return args;
  if (args.stretch && args.png.empty()) {
    fail(args, "--stretch", "only with --png");
    return args;
  }
  checkOutputsDiffer(args);
  return args;
}

const char* renderUsage() {
  return "Usage: pendulums-render MODE [OPTIONS]\n"
         "Runs the presentation headless, exactly as the program runs it, and records it.\n"
         "Each poll of the keyboard counts as one refresh of the window, 1/60 s.\n"
         "\n"
         "  --screen NAME --png FILE [--stretch]\n"
         "      the raster while screen NAME waits for its key: startup (before the title\n"
         "      is printed), title, panel-0 .. panel-9, closing-1 .. closing-3\n"
         "  --scene K --frames N [--keys LIST] [--png FILE [--stretch]]\n"
         "          [--trajectory FILE|-] [--gif FILE]\n"
         "      N frames of scene K (0-9), started as the presentation starts it\n"
         "      --keys KEY@F,...  the poll after frame F answers KEY (one printable\n"
         "                        character); h and k change the step, any other key ends\n"
         "                        the scene and the outputs stop at that frame\n"
         "      --png             the raster after the last frame\n"
         "      --trajectory      CSV: step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
         "                        drawTime, one row before the first step and one after\n"
         "                        each Runge-Kutta step (- for standard output)\n"
         "      --gif             frames 1..N, 2 cs each, every sixth left out\n"
         "  --presentation [--frames N] --gif FILE\n"
         "      the whole run: title, panels and closing screens 4 s each, each scene N\n"
         "      frames (default 600)\n"
         "  --stretch   640 x 480, as the 4:3 screen shows it (the GIF always is)\n"
         "  --help      this text\n"
         "\n"
         "Files are written whole or not at all. Exit status: 0 done, 1 an output could\n"
         "not be written, 2 a bad argument.\n";
}

}  // namespace pendulums
