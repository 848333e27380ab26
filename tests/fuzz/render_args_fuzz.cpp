// The renderer's argument parser on any argument list (the bytes split at each 0): a run it
// accepts is one the renderer can carry out, and one it refuses has a one-line reason naming it.

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/render/render_args.h"

namespace {

// Prints the broken rule with the parser's own error text, then aborts, which libFuzzer takes as a
// crash and keeps the input for. Being noreturn, it can end a switch case below without a break.
[[noreturn]] void fail(const char* what, const pendulums::RenderArgs& args) {
  std::fprintf(stderr, "render args fuzz: %s (error '%s')\n", what, args.error.c_str());
  std::abort();
}

// Empty (not asked for), standard output, or a name that does not say it holds another of the
// renderer's formats, nor is an extension alone.
bool namedFor(const std::string& path, const char* extension) {
  if (path.empty() || path == "-") return true;
  const std::size_t slash = path.rfind('/');
  // Only the last path component counts, so "out.png/frames" names no format.
  const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string::npos) return true;
  std::string own = last.substr(dot);
  // std::tolower is undefined for negative values, so a byte from 0x80 up must pass through
  // unsigned char.
  for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool aFormat = own == ".png" || own == ".gif" || own == ".csv";
  // For ".png", "a.PNG" passes, "a.gif" fails and "a.txt" passes. A bare ".png" fails because its
  // dot is at index 0.
  return !aFormat || (dot > 0 && own == extension);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using pendulums::RenderArgs;
  std::vector<std::string> words{"pendulums-render"};
  std::string word;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word.push_back(static_cast<char>(data[i]));
    }
  }
  // The last word has no 0 after it, so it is added here: 'a', 0 gives "a" and an empty argument,
  // while no bytes give no arguments.
  if (size > 0) words.push_back(word);
  std::vector<const char*> argv;
  // The pointers are taken only once words is complete, since a later push_back could move the
  // strings they point into.
  for (const std::string& w : words) argv.push_back(w.c_str());
  argv.push_back(nullptr);

  const RenderArgs args = pendulums::parseRenderArgs(static_cast<int>(words.size()), argv.data());
  if (!args.ok()) {
    if (args.error.find(": ") == std::string::npos) fail("refusal without a reason", args);
    for (const char c : args.error) {
      // Without the cast, UTF-8 bytes could be negative chars and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) fail("refusal not on one line", args);
    }
    return 0;
  }
  if (!namedFor(args.png, ".png") || !namedFor(args.gif, ".gif") ||
      !namedFor(args.trajectory, ".csv")) {
    fail("an output named for another format", args);
  }
  // Each comparison adds 0 or 1; two outputs on one stream would run into each other.
  if ((args.png == "-") + (args.gif == "-") + (args.trajectory == "-") > 1) {
    fail("two outputs on standard output", args);
  }
  if (args.scale < 0 || args.scale > 8) fail("scale out of range", args);
  const bool printsOnly =
      args.mode == RenderArgs::Mode::help || args.mode == RenderArgs::Mode::version;
  if (!printsOnly && args.scale != 0 && args.png.empty() && args.gif.empty()) {
    fail("scale without a picture", args);
  }
  switch (args.mode) {
    case RenderArgs::Mode::none:
      fail("accepted without a mode", args);
    case RenderArgs::Mode::help:
    case RenderArgs::Mode::version:
    case RenderArgs::Mode::screen:
      break;
    case RenderArgs::Mode::lab:
      // Written as !(x >= 0), the test also catches NaN, for which x < 0 would be false.
      if (args.lab.links < 1 || args.lab.links > 5 || !(args.lab.a >= 0) ||
          !std::isfinite(args.lab.a) || !std::isfinite(args.lab.w) || !std::isfinite(args.lab.c) ||
          (args.lab.tiltCount != 0 && args.lab.tiltCount != args.lab.links) ||
          args.lab.scene < -1 || args.lab.scene > 9 || !(args.lab.rodCentimetres >= 1) ||
          !(args.lab.rodCentimetres <= 500)) {
        fail("laboratory settings out of range", args);
      }
      // The laboratory shares the frame limit below; the scene test on the way checks the mode
      // again, so it skips args.scene here.
      [[fallthrough]];
    case RenderArgs::Mode::scene:
      if (args.mode == RenderArgs::Mode::scene && (args.scene < 0 || args.scene > 9)) {
        fail("scene out of range", args);
      }
      [[fallthrough]];
    case RenderArgs::Mode::presentation:
      if (args.frames < 1 || args.frames > RenderArgs::maxFrames) fail("frames out of range", args);
      break;
  }
  long long lastFrame = 0;
  for (const RenderArgs::KeyAt& k : args.keys) {
    if (k.key < 0x20 || k.key > 0x7E) fail("key not printable", args);
    // Starting from 0 makes the first frame at least 1, and two keys on the same frame fail.
    if (k.frame <= lastFrame || k.frame > args.frames) fail("keys out of order or range", args);
    lastFrame = k.frame;
  }
  return 0;
}
