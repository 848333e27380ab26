#pragma once

#include <string>
#include <vector>

#include "laboratory/lab_settings.h"
#include "screen/palette.h"

namespace pendulums {

// What one run of the renderer is asked to do. Parsing never exits or prints: a bad argument
// leaves a one-line reason in error, naming the argument.
struct RenderArgs {
  enum class Mode { none, help, version, screen, scene, presentation, lab };
  enum class ScreenKind { startup, title, panel, closing };

  struct KeyAt {
    char key = 0;
    long long frame = 0;  // the key is the answer to the poll after this frame, counted from 1
  };

  // 46 hours of animation; far more would only fill a disk (a CSV row or a GIF frame a frame).
  static constexpr long long maxFrames = 10000000;
  static constexpr long long defaultPresentationFrames = 600;

  Mode mode = Mode::none;
  ScreenKind screen = ScreenKind::startup;
  int screenIndex = 0;  // panel 0 to 9, closing screen 1 to 3
  int scene = -1;
  LabSettings lab;  // --lab's --links, --a, --w, --c, --tilt, --spin, --length and --scene
  long long frames = 0;
  std::vector<KeyAt> keys;  // in order of frame, at most one per frame
  std::string png;
  bool stretch = false;
  int scale = 0;  // 1 to 8: the PNG (stretched) and the GIF at scale x 640 x 480; 0 when not given
  std::string trajectory;  // "-" for standard output
  std::string gif;
  PaletteName palette = PaletteName::standard;  // the PNG's and the GIF's colours
  std::string error;

  bool ok() const { return error.empty(); }
};

RenderArgs parseRenderArgs(int argc, const char* const* argv);

// Looks up a screen name such as "panel-3"; false when there is none of that name.
bool parseScreenName(const std::string& name, RenderArgs::ScreenKind& kind, int& index);

const char* renderUsage();

}  // namespace pendulums
