/*
 * Reads the arguments in one pass from left to right, gathering settings into a CommandLine. Help,
 * version and the first bad argument each end the pass at once, so whatever stands after them is
 * not looked at. Errors are not printed here: they go back as a finished one-line message under
 * their own action, and the caller prints it and picks the exit status.
 */
#include "hosts/sdl/command_line.h"

#include <charconv>
#include <string_view>

namespace pendulums {

namespace {

constexpr int sceneCount = 10;

// Starts from a fresh CommandLine, so settings read before the bad argument are not in the result.
CommandLine usageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::usageError;
  line.error = "pendulums: " + std::move(message) + "; see 'pendulums --help'";
  return line;
}

// Quoted for a one-line message: control characters would break the line or the terminal.
std::string quoted(std::string_view text) {
  std::string out = "'";
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8 text
  // would turn into question marks.
  for (const char c : text) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  return out + "'";
}

// The whole text must be the number: "3x" stops at the x and fails, as do "" and "+3". A number
// out of range is still stored, so "12" returns false with scene at 12; use scene only after true.
bool parseScene(std::string_view text, int& scene) {
  const char* end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, scene);
  return ec == std::errc{} && stop == end && scene >= 0 && scene < sceneCount;
}

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Action::help;
      return line;
    }
    if (arg == "--version") {
      line.action = CommandLine::Action::version;
      return line;
    }
    if (arg == "--window") {
      line.window = true;
      continue;
    }
    if (arg == "--scene" || arg.starts_with("--scene=")) {
      std::string_view value;
      if (arg == "--scene") {
        if (i + 1 == argc) return usageError("--scene needs a scene number from 0 to 9");
        // The next argument is taken whatever it looks like: "--scene --window" is refused with
        // '--window' as the bad scene number.
        value = argv[++i];
      } else {
        value = arg.substr(std::string_view("--scene=").size());
      }
      if (!parseScene(value, line.firstScene)) {
        return usageError("--scene takes a scene number from 0 to 9, not " + quoted(value));
      }
      continue;
    }
    if (arg.starts_with("-")) return usageError("unknown option " + quoted(arg));
    return usageError("unexpected argument " + quoted(arg));
  }
  return line;
}

const char* usageText() {
  return "Usage: pendulums [--scene K] [--window]\n"
         "The Upturned Tower of Pendulums: a narrated, animated demonstration in ten scenes.\n"
         "\n"
         "  --scene K   start at scene K's text panel (0 to 9) and go on from there\n"
         "  --window    start in a window rather than full screen\n"
         "  --version   the version, then exit\n"
         "  -h, --help  this text, then exit\n"
         "\n"
         "Keys: any key leaves the title, a panel or a closing screen and ends a scene;\n"
         "during a scene h doubles and k halves its speed; Alt+Enter switches between full\n"
         "screen and a window; Ctrl+C or Ctrl+Break stops the program.\n"
         "Exit status: 0 when the presentation ends or is stopped, 1 when no display can be\n"
         "opened, 2 for a bad argument.\n";
}

}  // namespace pendulums
